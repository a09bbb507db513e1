// The statements that take lists or walk the whole drawing: the origin
// statement (ZERO) over drawings of n and 10n objects, the show statement
// naming n and 10n points, and the corner relief of n and 10n rectangles.
#include <benchmark/benchmark.h>

#include <string>

#include "windows/app/main/estado_janela.h"
#include "statements/display/arvore_documento.h"
#include "bench/ambiente_bench.h"
#include "kernel/geometry/arvore_elementos.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "wiring/nova_sessao.h"

namespace {

constexpr ModoLinha semGravar = ModoLinha::executar;

// n points, n lines and n circles, and n / 10 rectangles, with the document
// tree the main window keeps, as on the desktop.
void desenhar(int32_t n) {
    arvoreDocumento = &estadoJanela().TreeView1;
    estadoJanela().montarTreeView = [] { zerarArvoreDocumento(estadoJanela().TreeView1); };
    iniciarNovaSessao();
    for (int32_t i = 1; i <= n; ++i) {
        const std::string k = std::to_string(i), x = std::to_string(i % 997), y = std::to_string((i * 7) % 991);
        executarLinha("P" + k + " = X" + x + ", Y" + y, semGravar);
        executarLinha("L" + k + " = P" + k + ", A30, D10", semGravar);
        executarLinha("C" + k + " = P" + k + ", R5", semGravar);
        if (i % 10 == 0) executarLinha("PF" + std::to_string(i / 10) + ", PFRET, B20, H10, X" + x + ", Y" + y, semGravar);
    }
}

void BM_ZeroDesenho(benchmark::State& estado) {
    ambiente_bench::instalar();
    const int32_t n = static_cast<int32_t>(estado.range(0));
    desenhar(n);
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarLinha("ZERO, P2, A1", semGravar).emDecimos();
    if (resultado != 0) estado.SkipWithError("ZERO failed");
    estado.SetComplexityN(n);
}
BENCHMARK(BM_ZeroDesenho)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_MostrarPontos(benchmark::State& estado) {
    ambiente_bench::instalar();
    const int32_t n = static_cast<int32_t>(estado.range(0));
    desenhar(n);
    std::string linha = "PLOT";
    for (int32_t i = 1; i <= n; ++i) linha += ", P" + std::to_string(i);
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarLinha(linha, semGravar).emDecimos();
    if (resultado != 0) estado.SkipWithError("PLOT failed");
    estado.SetComplexityN(n);
}
BENCHMARK(BM_MostrarPontos)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_AlivioPerfis(benchmark::State& estado) {
    ambiente_bench::instalar();
    const int32_t n = static_cast<int32_t>(estado.range(0));
    int32_t resultado = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        desenhar(10 * n);
        std::string linha = "CORNER3, OFF1";
        for (int32_t i = 1; i <= n; ++i) linha += ", PF" + std::to_string(i);
        linha += ", DEL";
        estado.ResumeTiming();
        resultado |= executarLinha(linha, semGravar).emDecimos();
    }
    if (resultado != 0) estado.SkipWithError("CORNER failed");
    estado.SetComplexityN(n);
}
BENCHMARK(BM_AlivioPerfis)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

// Growth of the line interpreter's everyday paths with the size of the
// drawing: many distinct variables, one long expression, and the pairwise
// trim-ends (CLIP4) and merge-overlaps (CLIP5) statements over many
// elements. Each runs at n and 10n (2n for the expression) so that the
// growth shows; it should stay near the growth of n.
#include <benchmark/benchmark.h>

#include <string>

#include "ambiente_bench.h"
#include "windows/editor/execucao_programa.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "wiring/nova_sessao.h"

namespace {

void executar(benchmark::State& estado, const std::string& linha) {
    if (executarLinha(linha, ModoLinha::executar) != 0 || ultimoErro.numeroErro != 0)
        estado.SkipWithError(("the line failed: " + linha.substr(0, 60)).c_str());
}

// A program of n lines "[Vk] = k", each defining a new variable, and a last
// line reading the first and the last (which costs no more than any other).
void BM_VariaveisDistintas(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string texto;
    for (int32_t k = 1; k <= n; ++k) texto += "[V" + std::to_string(k) + "] = " + std::to_string(k) + "\r\n";
    texto += "[SOMA] = (V1 + V" + std::to_string(n) + ")\r\n";
    const auto programa = ambiente_bench::instalar() / "variaveis.kvc";
    ambiente_bench::escrever(programa, texto);
    arquivosSessao().nomePROG = programa.string();
    for (auto _ : estado)
        if (executarPrograma(-1, false) != 0) estado.SkipWithError("the program failed");
    if (documentoAtual.numVariaveis() != n + 1) estado.SkipWithError("the variables were not all defined");
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_VariaveisDistintas)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One line "[Q] = (1+1+...+1)" of n terms.
void BM_ExpressaoLonga(benchmark::State& estado) {
    ambiente_bench::instalar();
    const int64_t n = estado.range(0);
    std::string linha = "[Q] = (1";
    for (int64_t k = 1; k < n; ++k) linha += "+1";
    linha += ")";
    for (auto _ : estado) {
        estado.PauseTiming();
        iniciarNovaSessao();
        estado.ResumeTiming();
        executar(estado, linha);
    }
    estado.SetBytesProcessed(estado.iterations() * static_cast<int64_t>(linha.size()));
}
BENCHMARK(BM_ExpressaoLonga)->Arg(16000)->Arg(80000)->Arg(160000)->Unit(benchmark::kMillisecond);

std::string numero(double v) {
    std::string texto = std::to_string(v);
    while (texto.back() == '0') texto.pop_back();
    if (texto.back() == '.') texto.pop_back();
    return texto;
}

// n elements in cells of four: a "#" of two horizontal and two vertical lines
// crossing each other near their ends (CLIP4 trims every end), or two pairs
// of overlapping lines on their own carriers (CLIP5 merges each pair). Every
// cell lies apart from the others.
void prepararCelulas(benchmark::State& estado, int32_t n, bool sobrepostas) {
    iniciarNovaSessao();
    int32_t lado = 1;
    while (lado * lado * 4 < n) ++lado;
    int32_t l = 0;
    for (int32_t c = 0; l < n; ++c) {
        const double x = (c % lado) * 20.0 + c * 0.01, y = (c / lado) * 20.0 + c * 0.01;
        auto reta = [&](double x1, double y1, double x2, double y2) {
            if (l >= n) return;
            executar(estado, "L" + std::to_string(++l) + " = X" + numero(x1) + ", Y" + numero(y1) + ", X" +
                                 numero(x2) + ", Y" + numero(y2));
        };
        if (sobrepostas) {
            reta(x, y, x + 6, y);
            reta(x + 4, y, x + 10, y);
            reta(x, y + 5, x, y + 11);
            reta(x, y + 9, x, y + 15);
        } else {
            reta(x - 1, y + 2, x + 7, y + 2);
            reta(x - 1, y + 4, x + 7, y + 4);
            reta(x + 2, y - 1, x + 2, y + 7);
            reta(x + 4, y - 1, x + 4, y + 7);
        }
    }
}

void BM_Clip(benchmark::State& estado, int32_t subtipo) {
    ambiente_bench::instalar();
    const int32_t n = static_cast<int32_t>(estado.range(0));
    const std::string linha = "CLIP" + std::to_string(subtipo) + ", L1, TO, L" + std::to_string(n);
    for (auto _ : estado) {
        estado.PauseTiming();
        prepararCelulas(estado, n, subtipo == 5);
        estado.ResumeTiming();
        executar(estado, linha);
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK_CAPTURE(BM_Clip, aparar_extremos, 4)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Clip, fundir_sobrepostos, 5)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

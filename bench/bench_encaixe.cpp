// The nesting summary over n placed parts, a program of n catalogued parts,
// one placing statement at the n points of a set (each destination tested
// against the parts placed before it), n apply statements and a repeat grid
// of n copies, each at n and 10n, and the test of a profile carried on the
// cursor against n stored ones, and the holes a list of n picked outlines
// takes with it: all should grow linearly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/ambiente_bench.h"
#include "kernel/profiles/perfis.h"
#include "language/funcoes_formula.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "statements/nesting/colisoes.h"
#include "statements/nesting/informacao_encaixe.h"
#include "windows/editor/execucao_programa.h"

namespace {

// The summary of a sheet with n copies of a part with a hole placed on it.
void BM_InformacaoEncaixe(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string programa = "P1 = X0, Y0\r\nPF1, PFRET, B20, H10, P1\r\nPF2, CIR, D4, (10,5)\r\n"
                           "BLANK, W20000, H20000, DP5\r\nPRT1, PF1, PF2, NP" + std::to_string(n) + "\r\n";
    for (int32_t k = 0; k < n; ++k)
        programa += "APL, (" + std::to_string(100 + 30 * (k % 500)) + "," + std::to_string(100 + 20 * (k / 500)) + "), PF1, PF2\r\n";
    ambiente_bench::Instalacao instalacao("informacao", programa);
    if (executarPrograma(-1, false) != 0 || documentoAtual.numEncaixes() != n) {
        estado.SkipWithError("the placements failed");
        return;
    }
    for (auto _ : estado) benchmark::DoNotOptimize(calcularInformacaoEncaixe());
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_InformacaoEncaixe)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A program of n lugs with their holes, each built from its catalogued
// statement at an origin of its own.
void BM_PerfisCatalogados(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string programa;
    for (int32_t k = 1; k <= n; ++k)
        programa += "O1 = X" + std::to_string(120 * (k % 50)) + ", Y" + std::to_string(120 * (k / 50)) +
                    "\r\nCPF = LUG, B100, H100, R20, ALTB20, D10, A0\r\n";
    ambiente_bench::Instalacao instalacao("catalogados", programa);
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the program failed");
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_PerfisCatalogados)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// n plates of 20 x 10, each with a hole, picked by their outlines alone: the
// list takes the n holes, each found among the profiles near its plate.
void BM_PerfisDentroDosContornos(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string programa, lista;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t x = 30 * (k % 100), y = 20 * (k / 100);
        programa += "PF" + std::to_string(2 * k + 1) + ", PFRET, B20, H10, (" + std::to_string(x) + "," +
                    std::to_string(y) + ")\r\nPF" + std::to_string(2 * k + 2) + ", CIR, D4, (" + std::to_string(x + 10) +
                    "," + std::to_string(y + 5) + ")\r\n";
        lista += (k ? ", PF" : "PF") + std::to_string(2 * k + 1);
    }
    ambiente_bench::Instalacao instalacao("internos", programa);
    if (executarPrograma(-1, false) != 0 || documentoAtual.maiorNumeroPerfil != 2 * n) {
        estado.SkipWithError("the program failed");
        return;
    }
    size_t tamanho = 0;
    for (auto _ : estado) {
        std::string l = lista;
        incluirPerfisInternos(l);
        tamanho = l.size();
    }
    if (tamanho <= lista.size()) estado.SkipWithError("no hole was taken");
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_PerfisDentroDosContornos)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// One NESTAPL at the n points of a set: each copy is tested for collisions
// with the sheet and every part placed before it, and (10 apart) for the
// sheet's distance between parts, 4.
void BM_ColocarNosPontosDeUmConjunto(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    const std::string programa = "P1 = X0, Y0\r\nPF1, PFRET, B20, H10, P1\r\nBLANK, W400000, H20000, DP5, DBP4\r\nPRT1, PF1\r\n"
                                 "SET1 = LIN, X50, Y50, NP" + std::to_string(n) + ", A0, D30\r\nNESTAPL 1, P1, SET1, A0, PF1\r\n";
    ambiente_bench::Instalacao instalacao("nestapl", programa);
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0 || documentoAtual.numEncaixes() != n) estado.SkipWithError("the placements failed");
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_ColocarNosPontosDeUmConjunto)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// n apply statements, each placing one copy of a part on a sheet, 10 from
// its neighbours where the sheet's distance between parts is 4.
void BM_AplicacoesUmaAUma(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string programa = "P1 = X0, Y0\r\nPF1, PFRET, B20, H10, P1\r\nBLANK, W400000, H20000, DP5, DBP4\r\nPRT1, PF1\r\n";
    for (int32_t k = 0; k < n; ++k)
        programa += "APL, (" + std::to_string(50 + 30 * (k % 1000)) + "," + std::to_string(50 + 20 * (k / 1000)) + "), PF1\r\n";
    ambiente_bench::Instalacao instalacao("aplicacoes", programa);
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0 || documentoAtual.numEncaixes() != n) estado.SkipWithError("the placements failed");
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_AplicacoesUmaAUma)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A profile carried on the cursor tested at one position against n stored
// rectangles, crossing only the last one: every profile's box is looked at
// once, so the test should grow linearly.
void BM_PerfilNoCursorCruzaPerfis(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string programa;
    for (int32_t k = 1; k <= n; ++k)
        programa += "PF" + std::to_string(k) + ", PFRET, B20, H10, (" + std::to_string(30 * (k % 1000)) + "," +
                    std::to_string(20 * (k / 1000)) + ")\r\n";
    ambiente_bench::Instalacao instalacao("cruzamentos", programa);
    if (executarPrograma(-1, false) != 0 || documentoAtual.maiorNumeroPerfil != n) {
        estado.SkipWithError("the profiles failed");
        return;
    }
    // A ring of radius 5 about the last rectangle's lower left corner.
    const Perfil& ultimo = documentoAtual.tabelaPerfis[static_cast<size_t>(n)];
    Perfil anel;
    Elemento c;
    c.tipo = tipoCirculo;
    c.x = ultimo.xMin;
    c.y = ultimo.yMin;
    c.raio = 5;
    c.fim = doisPiSistema;
    anel.elementos = {c};
    anel.elementosAtivos = 1;
    calcularCaixaPerfil(anel);
    modoMoverAplicar = 1;
    int32_t cruzado = 0;
    for (auto _ : estado) benchmark::DoNotOptimize(cruzado = testarPerfilCruzaPerfis(anel));
    if (cruzado != n) estado.SkipWithError("the crossing was not found");
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_PerfilNoCursorCruzaPerfis)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The grid an interactive repeat stores: one RAPL of n copies in rows of
// 100 (10 rows of 10 for n = 100), each copy tested against the sheet and
// the copies placed before it.
void BM_RepetirEmGrade(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    const int32_t colunas = std::min<int32_t>(n, 100), linhas = n / colunas;
    const std::string programa = "P1 = X0, Y0\r\nPF1, PFRET, B20, H10, P1\r\nBLANK, W400000, H20000, DP5, DBP4\r\n"
                                 "PRT1, PF1\r\nRAPL 1, (100,100), DX25, NX" + std::to_string(colunas) + ", DY15, NY" +
                                 std::to_string(linhas) + ", A0, MRG4, NR" + std::to_string(n) + ", PF1\r\n";
    ambiente_bench::Instalacao instalacao("grade", programa);
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0 || documentoAtual.numEncaixes() != n) estado.SkipWithError("the grid failed");
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_RepetirEmGrade)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

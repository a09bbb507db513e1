// The statements that take lists of positions, placed profiles and entry
// points, each run as a whole program at n and 10n: the apply statement at
// the points of a set, a repeated profile of n copies, the deletion of a placement of n profiles, and a cut
// of n profiles pre-pierced at their entry points.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ambiente_bench.h"
#include "windows/editor/execucao_programa.h"
#include "model/documento.h"

namespace {

std::string linhas(std::initializer_list<std::string> l) {
    std::string texto;
    for (const std::string& s : l) texto += s + "\r\n";
    return texto;
}

// n small squares side by side, the first corner of each a point.
std::string quadrados(int32_t n) {
    std::string texto;
    for (int32_t k = 1; k <= n; ++k) {
        const std::string x = std::to_string(30 * (k % 100)), y = std::to_string(30 * (k / 100));
        texto += "P" + std::to_string(k) + " = X" + x + ", Y" + y + "\r\n";
        texto += "PF" + std::to_string(k) + ", PFRET, B10, H10, P" + std::to_string(k) + "\r\n";
    }
    return texto;
}

void rodar(benchmark::State& estado, const std::string& nome, const std::string& programa) {
    ambiente_bench::Instalacao instalacao(nome, programa);
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the program failed");
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

// PUT at every point of a set of n points: n repetition lines.
void BM_AplicarNosPontosDeUmConjunto(benchmark::State& estado) {
    const std::string n = std::to_string(estado.range(0));
    rodar(estado, "aplicar",
          linhas({"P1 = X0, Y0", "PF1, PFRET, B10, H5, P1", "SET1 = LIN, X0, Y20, NP" + n + ", A0, D20",
                  "PUT, PF1, SET1, A0, AI1"}));
}
BENCHMARK(BM_AplicarNosPontosDeUmConjunto)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// A repeated profile of n copies of a two-line chain (PF, REP, RP n): the
// copies are joined end to end into one chain, copy by copy.
void BM_RepetirPerfil(benchmark::State& estado) {
    const std::string n = std::to_string(estado.range(0));
    rodar(estado, "repetir",
          linhas({"P1 = X0, Y0", "P2 = X10, Y10", "P3 = X20, Y0", "L1 = P1, P2", "L2 = P2, P3", "PF1, L1, L2",
                  "PF2, REP, PF1, RP" + n + ", DX20"}));
}
BENCHMARK(BM_RepetirPerfil)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

// A profile from a list of 2n elements: n half-turn arcs through three
// points, each followed by a line to the next one's start (the program
// builds the points and elements first).
void BM_PerfilDeArcosPorTresPontos(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string programa, perfil = "PF1";
    for (int32_t k = 0; k < n; ++k) {
        const auto num = [](int32_t v) { return std::to_string(v); };
        const int32_t p = 4 * k, x = 3 * k, y = 0;
        programa += linhas({"P" + num(p + 1) + " = X" + num(x) + ", Y" + num(y),
                            "P" + num(p + 2) + " = X" + num(x + 1) + ", Y" + num(y + 1),
                            "P" + num(p + 3) + " = X" + num(x + 2) + ", Y" + num(y),
                            "P" + num(p + 4) + " = X" + num(x + 3) + ", Y" + num(y),
                            "A" + num(k + 1) + " = P" + num(p + 1) + ", P" + num(p + 2) + ", P" + num(p + 3),
                            "L" + num(k + 1) + " = P" + num(p + 3) + ", P" + num(p + 4)});
        perfil += ", C" + num(k + 1) + ", L" + num(k + 1);
    }
    rodar(estado, "arcos_tres_pontos", programa + perfil + "\r\n");
}
BENCHMARK(BM_PerfilDeArcosPorTresPontos)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// One placement of n profiles, then deleted.
void BM_CancelarColocacao(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string perfis;
    for (int32_t k = 1; k <= n; ++k) perfis += ", PF" + std::to_string(k);
    rodar(estado, "colocacao",
          quadrados(n) + linhas({"P" + std::to_string(n + 1) + " = X0, Y-5000", "BLANK, W20000, H20000, DP5",
                                 "APL 1, P" + std::to_string(n + 1) + perfis, "DEL, APL1"}));
}
BENCHMARK(BM_CancelarColocacao)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// A cut of n profiles, each with its entry point, pre-pierced.
void BM_CortePrePerfurado(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string programa = quadrados(n) + linhas({"BLANK, W20000, H20000, DP5", "TOOL, D1, LASER"});
    std::string perfis;
    for (int32_t k = 1; k <= n; ++k) {
        const std::string x = std::to_string(30 * (k % 100) - 3), y = std::to_string(30 * (k / 100) + 5);
        programa += "P" + std::to_string(n + k) + " = X" + x + ", Y" + y + "\r\n";
        programa += "EP" + std::to_string(k) + ", P" + std::to_string(n + k) + ", PF" + std::to_string(k) +
                    ", R3, OFF0\r\n";
        perfis += ", PF" + std::to_string(k);
    }
    programa += "CUT1 = NOT" + perfis + ", RGT, LINE3, PREPIERC, DRIL1, TAQUE2\r\n";
    rodar(estado, "prefurar", programa);
}
BENCHMARK(BM_CortePrePerfurado)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

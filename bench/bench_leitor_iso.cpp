// Reading back an ISO program of 1,000,000 lines, as the writer lays it out
// (numbered blocks of lines and arcs, a contour comment every 1,000 lines):
// the word parser's pass alone, the lines already in the in-memory list, at
// n and 10n lines.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "statements/output/leitor_iso.h"

namespace {

void preencher(GrupoLinhasISO& g, int32_t n) {
    g = GrupoLinhasISO{};
    const auto numero = [](double v) {
        std::string t = std::to_string(std::round(v * 1000) / 1000);
        while (!t.empty() && t.back() == '0') t.pop_back();
        return t;
    };
    g.acrescentar("TOOLNAME PLASMA CODE  35 DIAM. 1.5 LENG. 50 F. 3000");
    std::string t;
    for (int32_t i = 1; i < n; ++i) {
        const std::string bloco = "N" + std::to_string(i * 10);
        const double a = i * 0.001, x = 100 + 80 * std::cos(a), y = 100 + 80 * std::sin(a);
        switch (i % 1000 == 0 ? 4 : i % 4) {
            case 0: t = bloco + " G00 X" + numero(x) + " Y" + numero(y); break;
            case 1: t = bloco + " G01 X" + numero(x) + " Y" + numero(y); break;
            case 2: t = bloco + " G03 X" + numero(x) + " Y" + numero(y) + " I100. J100."; break;
            case 3: t = bloco + " G01 X" + numero(x + 0.5) + " Y" + numero(y) + " M08"; break;
            default: t = "(Cut. " + std::to_string(i / 1000) + ")"; break;
        }
        g.acrescentar(t);
    }
}

void BM_LeituraISO(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
    preencher(g, n);
    DanoLeituraISO dano;
    for (auto _ : estado) {
        const double tempo = lerMovimentosISO(g, 10, dano);
        benchmark::DoNotOptimize(tempo);
    }
    if (dano.linhasDanificadas != 0) estado.SkipWithError("the program read as damaged");
    estado.SetItemsProcessed(estado.iterations() * n);
    // The memory the program in memory takes per line, texts included.
    estado.counters["bytes_per_line"] = static_cast<double>(g.bytesOcupados()) / n;
}
BENCHMARK(BM_LeituraISO)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Lines that meet at one point, as drawings write them, and a closed profile
// repeated: n spokes drawn from one point outwards, in a random order, their
// coordinates written in full, to six decimals or to four (an import with
// GPF); n lines drawn across each other through one point, written to six or
// four decimals, imported with GPF or trimmed by CLIP4; and n copies of a
// closed outline chained by PF2, PF1, RPn. Each at n and 10n, so that the
// growth shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "bench/ambiente_bench.h"
#include "bench/entidades_dxf_bench.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "platform/roteiro.h"
#include "texts/erros.h"
#include "windows/editor/execucao_programa.h"
#include "wiring/nova_sessao.h"

namespace {

using dxf_bench::par;

struct Reta {
    double x1, y1, x2, y2;
};

// A number as a file writes it: `decimais` places, or in full (0).
std::string escrito(double v, int decimais) {
    char b[40];
    if (decimais > 0) std::snprintf(b, sizeof b, "%.*f", decimais, v);
    else std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

struct Sorteio {
    uint32_t semente;
    double operator()() {
        semente = semente * 1664525u + 1013904223u;
        return (semente >> 8) / 16777216.0;
    }
};

// n lines about a point that is no round number: with `cruzadas`, each
// passes through it and goes 40 to 100 out either way, their directions
// spread over half a turn; otherwise each starts at it and goes 40 to 100
// out, their directions spread over the whole turn. Each direction is its
// own share of the turn moved by a fifth of a share at random, so that no
// two lines' far ends come within the joining tolerance; the lines are
// listed in a random order.
std::vector<Reta> retasDeUmPonto(int32_t n, bool cruzadas) {
    Sorteio sorteio{1357};
    const double cx = 250.123456789123, cy = 170.987654321987;
    const double volta = cruzadas ? M_PI : 2 * M_PI;
    // Past a thousand lines they grow in length as in number, so that the
    // ends of lines next in direction stay as far apart.
    const double escala = std::max(1.0, n / 1000.0);
    std::vector<Reta> retas;
    for (int32_t i = 0; i < n; ++i) {
        const double a = volta * (i + 0.4 + 0.2 * sorteio()) / n;
        const double p = (40 + 60 * sorteio()) * escala, q = (40 + 60 * sorteio()) * escala;
        const double ux = std::cos(a), uy = std::sin(a);
        if (cruzadas) retas.push_back({cx - p * ux, cy - p * uy, cx + q * ux, cy + q * uy});
        else retas.push_back({cx, cy, cx + q * ux, cy + q * uy});
    }
    for (size_t i = retas.size(); i > 1; --i)
        std::swap(retas[i - 1], retas[static_cast<size_t>(sorteio() * static_cast<double>(i))]);
    return retas;
}

std::string desenho(const std::vector<Reta>& retas, int decimais) {
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    for (const Reta& r : retas) {
        par(t, 0, "LINE");
        par(t, 8, "0");
        par(t, 10, escrito(r.x1, decimais));
        par(t, 20, escrito(r.y1, decimais));
        par(t, 11, escrito(r.x2, decimais));
        par(t, 21, escrito(r.y2, decimais));
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

// The import with GPF of the lines, once a run: every line is an outline of
// its own that cannot close, named in the import's box, none a profile.
void importar(benchmark::State& estado, const char* nome, const std::vector<Reta>& retas, int decimais) {
    const ambiente_bench::ImportacaoDXF importacao(nome, desenho(retas, decimais));
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the program failed");
    for (int32_t k = 1; k <= documentoAtual.maiorNumeroPerfil; ++k)
        if (documentoAtual.tabelaPerfis[static_cast<size_t>(k)].elementosAtivos > 0)
            estado.SkipWithError("a loose line became a profile");
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

// Spokes from one point; the second argument is the decimals (0: in full).
void BM_RaiosDeUmPontoGPF(benchmark::State& estado) {
    importar(estado, "raios_gpf", retasDeUmPonto(static_cast<int32_t>(estado.range(0)), false),
             static_cast<int>(estado.range(1)));
}
BENCHMARK(BM_RaiosDeUmPontoGPF)
    ->Args({1000, 0})->Args({10000, 0})->Args({1000, 6})->Args({10000, 6})->Args({1000, 4})->Args({10000, 4})
    ->Unit(benchmark::kMillisecond);

// Lines through one point; the second argument is the decimals.
void BM_EstrelaCruzadaGPF(benchmark::State& estado) {
    importar(estado, "estrela_gpf", retasDeUmPonto(static_cast<int32_t>(estado.range(0)), true),
             static_cast<int>(estado.range(1)));
}
BENCHMARK(BM_EstrelaCruzadaGPF)
    ->Args({1000, 6})->Args({10000, 6})->Args({1000, 4})->Args({10000, 4})
    ->Unit(benchmark::kMillisecond);

// The lines through one point defined as L1 to Ln, then trimmed at their
// crossings by CLIP4 (the statement alone is timed).
void BM_EstrelaCruzadaCLIP4(benchmark::State& estado) {
    ambiente_bench::instalar();
    const int32_t n = static_cast<int32_t>(estado.range(0));
    const int decimais = static_cast<int>(estado.range(1));
    const std::vector<Reta> retas = retasDeUmPonto(n, true);
    const std::string clip = "CLIP4, L1, TO, L" + std::to_string(n);
    for (auto _ : estado) {
        estado.PauseTiming();
        iniciarNovaSessao();
        for (int32_t k = 0; k < n; ++k) {
            const Reta& r = retas[static_cast<size_t>(k)];
            const std::string linha = "L" + std::to_string(k + 1) + " = X" + escrito(r.x1, decimais) + ", Y" +
                                      escrito(r.y1, decimais) + ", X" + escrito(r.x2, decimais) + ", Y" +
                                      escrito(r.y2, decimais);
            if (executarLinha(linha, ModoLinha::executar) != 0) {
                estado.SkipWithError("a line failed");
                return;
            }
        }
        estado.ResumeTiming();
        if (executarLinha(clip, ModoLinha::executar) != 0 || ultimoErro.numeroErro != 0)
            estado.SkipWithError("CLIP4 failed");
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_EstrelaCruzadaCLIP4)
    ->Args({1000, 6})->Args({10000, 6})->Args({1000, 4})->Args({10000, 4})
    ->Unit(benchmark::kMillisecond);

// A fresh session with PF1, a closed pentagon of five lines; false (the
// benchmark told) when a statement fails.
bool definirPentagono(benchmark::State& estado) {
    iniciarNovaSessao();
    for (const char* linha : {"P1 = X0, Y0", "P2 = X20, Y0", "P3 = X20, Y8", "P4 = X16, Y12", "P5 = X0, Y12",
                              "L1 = P1, P2", "L2 = P2, P3", "L3 = P3, P4", "L4 = P4, P5", "L5 = P5, P1",
                              "PF1, L1, L2, L3, L4, L5"})
        if (executarLinha(linha, ModoLinha::executar) != 0) {
            estado.SkipWithError(linha);
            return false;
        }
    return true;
}

// PF1 repeated by the statement `repetir` and then the lines `depois`, timed
// together from a fresh session each run.
void repetirPentagono(benchmark::State& estado, const std::string& repetir, std::initializer_list<const char*> depois) {
    ambiente_bench::instalar();
    for (auto _ : estado) {
        estado.PauseTiming();
        if (!definirPentagono(estado)) return;
        estado.ResumeTiming();
        if (executarLinha(repetir, ModoLinha::executar) != 0 || ultimoErro.numeroErro != 0)
            estado.SkipWithError("the repetition failed");
        for (const char* linha : depois) executarLinha(linha, ModoLinha::executar);
    }
    estado.counters["elementos"] = documentoAtual.tabelaPerfis[2].elementosAtivos;
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

// A closed outline of five lines (a plate with a corner cut), PF1, repeated n times 30 apart
// along X by PF2, PF1, RPn, DX30 (the statement alone is timed).
void BM_RepeticaoPerfilFechado(benchmark::State& estado) {
    repetirPentagono(estado, "PF2, PF1, RP" + std::to_string(estado.range(0)) + ", DX30", {});
}
BENCHMARK(BM_RepeticaoPerfilFechado)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same closed outline repeated n times turning 60 degrees about the
// origin (`PF2, PF1, RPn, A60`: every sixth copy lies on the first) and the
// result cut with a kerf: the kerf path of an outline whose pieces lie over
// each other many times, each trimmed against the pieces near it.
void BM_RepeticaoRodadaCortada(benchmark::State& estado) {
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    repetirPentagono(estado, "PF2, PF1, RP" + std::to_string(estado.range(0)) + ", A60",
                     {"BLANK, W500, H500, DP5", "TOOL, D2, LASER", "CUT1 = PF2, OFF1, RGT"});
}
BENCHMARK(BM_RepeticaoRodadaCortada)->Arg(100)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

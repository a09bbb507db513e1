// The profiles of an imported drawing (`DXF, "file", NDT, GPF`) made of
// segments shorter than the joining tolerance, at n and 10n strokes: the
// lettering of a drawing's frame, each letter's strokes drawn as LINEs 0.005
// to 0.011 long, every other stroke a small closed loop. Each piece's ends
// lie within the tolerance of its neighbours' both ends, so the chaining
// meets many ways on at every step; it must end in time and memory that
// grow with the drawing. Time, the heap the run leaves and the process's
// peak memory are reported.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "bench/ambiente_bench.h"
#include "bench/entidades_dxf_bench.h"
#include "model/documento.h"
#include "platform/roteiro.h"
#include "windows/editor/execucao_programa.h"

namespace {

using dxf_bench::linha;
using dxf_bench::numero;
using dxf_bench::par;

// n strokes on a grid 0.3 apart: open strokes of 12 pieces turning a little
// at each, and loops of 16 pieces round a circle of radius 0.02; the piece
// lengths and turns follow a fixed sequence, so every run draws the same.
std::string desenho(int32_t n) {
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    uint32_t semente = 12345;
    const auto proximo = [&semente] {
        semente = semente * 1664525u + 1013904223u;
        return (semente >> 8) / 16777216.0;
    };
    for (int32_t k = 0; k < n; ++k) {
        const double x0 = 0.3 * (k % 100), y0 = 0.3 * (k / 100);
        if (k % 2) {
            constexpr int lados = 16;
            double ax = x0 + 0.02, ay = y0;
            for (int i = 1; i <= lados; ++i) {
                const double a = 2 * M_PI * i / lados;
                const double bx = i == lados ? x0 + 0.02 : x0 + 0.02 * std::cos(a);
                const double by = i == lados ? y0 : y0 + 0.02 * std::sin(a);
                linha(t, ax, ay, bx, by);
                ax = bx, ay = by;
            }
            continue;
        }
        double x = x0, y = y0, direcao = proximo() * 2 * M_PI;
        for (int i = 0; i < 12; ++i) {
            const double comprimento = 0.005 + 0.006 * proximo();
            direcao += (proximo() - 0.5) * 0.8;
            const double nx = x + comprimento * std::cos(direcao), ny = y + comprimento * std::sin(direcao);
            linha(t, x, y, nx, ny);
            x = nx, y = ny;
        }
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

void BM_GPFSegmentosCurtos(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    const ambiente_bench::ImportacaoDXF importacao("letras", desenho(n));
    // The open strokes are named in the import's box, once a run.
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    int32_t resultado = 0;
    size_t retidos = 0;
    for (auto _ : estado) {
        const size_t antes = ambiente_bench::bytesEmUso();
        resultado |= executarPrograma(-1, false).emDecimos();
        retidos = ambiente_bench::bytesEmUso() - antes;
    }
    if (resultado != 0) estado.SkipWithError("the program failed");
    struct rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    estado.counters["perfis"] = documentoAtual.maiorNumeroPerfil;
    estado.counters["pecas"] = static_cast<double>(n / 2 * 12 + (n - n / 2) * 16);
    estado.counters["bytes_retidos_por_traco"] = static_cast<double>(retidos) / n;
    estado.counters["pico_processo_MB"] = static_cast<double>(uso.ru_maxrss) / 1024;
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_GPFSegmentosCurtos)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

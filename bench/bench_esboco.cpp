// Redraw of a large drawing on a 1600x1000 raster surface: 100,000 lines and
// arcs, and 10,000 profiles of 10 elements.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "kernel/nucleo/nucleo_construcoes.h"
#include "platform/widgets/superficie.h"
#include "principal_qt.h"
#include "model/documento.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "model/vistas.h"
#include "drawing/zoom.h"

namespace {

// Builds one of two synthetic drawings directly in the global document's tables, fits it into view
// 0 and times complete redraws on a raster surface. Both benchmarks go through redesenharTudo,
// which attaches the surface to the shared drawing context, resets the display switches and the
// view, and fills the document before fitting it, so only the redraw and one pixel read fall
// inside the timed loop. The random generator has a fixed seed, so runs of one build draw the same
// shapes.
constexpr double pi = 3.14159265358979;

// The line from (x1, y1) to (x2, y2), made by the kernel.
Elemento reta(double x1, double y1, double x2, double y2, int32_t numero) {
    Elemento p, q, l;
    p.tipo = q.tipo = tipoPonto;
    p.x = x1, p.y = y1, q.x = x2, q.y = y2;
    criarRetaPorDoisPontos(p, q, l);
    l.numero = numero;
    return l;
}

void prepararDesenho(bool perfis) {
    documentoAtual = Documento{};
    Documento& d = documentoAtual;
    d.layersUsados = 1;
    std::mt19937 gerador(7);
    std::uniform_real_distribution<double> pos(0, 1000), tam(1, 30);
    if (!perfis) {
        // Numbering starts at 1, so each table has one extra slot and entry 0 stays default; the
        // counts set below are 50,000, not 50,001.
        d.tabelaLinhas.resize(50001);
        d.tabelaCirculos.resize(50001);
        for (int k = 1; k <= 50000; ++k) {
            const double x = pos(gerador), y = pos(gerador) * 0.6;
            d.tabelaLinhas[k] = reta(x, y, x + tam(gerador), y + tam(gerador), k);
            Elemento& c = d.tabelaCirculos[k];
            // The arc shares the line's start point as its centre, with a radius from 1/3 to 10
            // and a sweep of 270 degrees.
            c.tipo = tipoCirculo, c.numero = k, c.x = x, c.y = y, c.raio = tam(gerador) / 3;
            c.inicio = 0, c.fim = pi * 1.5;
        }
        d.numLinhas = d.numCirculos = 50000;
        return;
    }
    d.tabelaPerfis.resize(10001);
    for (int k = 1; k <= 10000; ++k) {
        Perfil& p = d.tabelaPerfis[k];
        p.nome = "PF" + std::to_string(k);
        p.cor = 0x800080;
        p.elementosAtivos = 10;
        p.elementos.clear();
        const double x = pos(gerador), y = pos(gerador) * 0.6, r = tam(gerador) / 2;
        for (int i = 0; i < 5; ++i) {
            // Each step covers 72 degrees, a chord and then an arc. For i = 1 the chord runs from
            // 72 to 108 degrees and the arc from 108 to 144, where the next chord starts; the last
            // arc ends at 360, which closes the outline.
            const double a = 2 * pi * i / 5, b = 2 * pi * (i + 0.5) / 5;
            p.elementos.push_back(reta(x + r * std::cos(a), y + r * std::sin(a), x + r * std::cos(b), y + r * std::sin(b), 0));
            Elemento arco;
            arco.tipo = tipoCirculo, arco.x = x, arco.y = y, arco.raio = r, arco.inicio = b, arco.fim = 2 * pi * (i + 1) / 5;
            p.elementos.push_back(arco);
        }
    }
    d.maiorNumeroPerfil = 10000;
}

void redesenharTudo(benchmark::State& estado, bool perfis) {
    plataforma::SuperficieRaster superficie(1600, 1000);
    contextoDesenho().superficie = &superficie;
    botoesExibicao = BotoesExibicao{};
    botoesExibicao.sentidoPerfil = false;
    prepararDesenho(perfis);
    vistaAtual = 0;
    vistas[0] = Vista{};
    enquadrarTudo();
    for (auto _ : estado) {
        redesenhar();
        benchmark::DoNotOptimize(superficie.corPixel(800, 500));
    }
    // The surface dies with this function, so the shared context must let go of its pointer first.
    contextoDesenho().superficie = nullptr;
}

void BM_Redesenho100000LinhasEArcos(benchmark::State& estado) { redesenharTudo(estado, false); }
void BM_Redesenho10000Perfis(benchmark::State& estado) { redesenharTudo(estado, true); }

}  // namespace

BENCHMARK(BM_Redesenho100000LinhasEArcos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Redesenho10000Perfis)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    // The surface writes the grid's labels, which needs the application.
    return executarBenchmarksComAplicacao(argc, argv);
}

// The 3D view: building the scene's vertex lists from an ISO program of n
// moves (n and 10 n), and one frame of a 10,000-move program drawn by Mesa
// and read back. The frame needs a display that composes OpenGL: run under
// xvfb-run with QT_QPA_PLATFORM=xcb (and LIBGL_ALWAYS_SOFTWARE=1); elsewhere
// it reports that it was skipped.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/principal_qt.h"
#include "platform/widgets/vista_opengl.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "windows/view/cena_ogl.h"

namespace {

// n moves over a sheet: rows of short cuts and quarter arcs, a rapid move
// between every 50.
GrupoLinhasISO programa(int n) {
    GrupoLinhasISO g;
    double x = 0, y = 0;
    for (int i = 0; i < n; ++i) {
        std::string l;
        const double nx = (i % 100) * 10.0, ny = (i / 100) * 10.0;
        if (i % 50 == 0) {
            l = "N" + std::to_string(i) + " G00 X" + std::to_string(nx) + " Y" + std::to_string(ny);
        } else if (i % 2 == 0) {
            l = "N" + std::to_string(i) + " G01 X" + std::to_string(nx) + " Y" + std::to_string(ny);
        } else {
            // A half circle from (x, y) to (nx, ny) about their middle.
            l = "N" + std::to_string(i) + " G03 X" + std::to_string(nx) + " Y" + std::to_string(ny) + " I" +
                      std::to_string((x + nx) / 2) + " J" + std::to_string((y + ny) / 2);
        }
        x = nx;
        y = ny;
        g.acrescentar(l);
    }
    DanoLeituraISO dano;
    lerMovimentosISO(g, 5, dano);
    return g;
}

Perfil chapa() {
    Perfil p;
    p.elementosAtivos = 1;
    p.xMin = -10, p.yMin = -10, p.xMax = 1010, p.yMax = 1010;
    return p;
}

void BM_ModeloCena3D(benchmark::State& estado) {
    const GrupoLinhasISO g = programa(static_cast<int>(estado.range(0)));
    const Perfil c = chapa();
    for (auto _ : estado) {
        ModeloCena3D m;
        montarModeloCena3D(m, g, &c, 5, {}, 0xFFFF00);
        benchmark::DoNotOptimize(m.paredes->vertices.data());
    }
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_ModeloCena3D)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_QuadroOGL(benchmark::State& estado) {
    const GrupoLinhasISO g = programa(static_cast<int>(estado.range(0)));
    const Perfil c = chapa();
    ModeloCena3D m;
    montarModeloCena3D(m, g, &c, 5, {}, 0xFFFF00);
    Vista v;
    v.centroX = 500, v.centroY = 500, v.altura = 1100;
    v.perto = 1100, v.longe = 9900, v.distanciaOlho = 5500, v.aspecto = 800.0f / 600, v.perspectiva = 11.4f;
    for (auto _ : estado) benchmark::DoNotOptimize(montarQuadroOGL(v, 800, 600, {}, m, static_cast<int32_t>(estado.range(0)) / 2));
}
BENCHMARK(BM_QuadroOGL)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One frame of the whole program (n and 10 n moves) in four views, drawn and read back.
void BM_QuadroDesenhado(benchmark::State& estado) {
    plataforma::VistaOpenGL vista;
    if (!vista.disponivel()) {
        estado.SkipWithError("no OpenGL on this display (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
        return;
    }
    const GrupoLinhasISO g = programa(static_cast<int>(estado.range(0)));
    const Perfil c = chapa();
    auto m = std::make_shared<ModeloCena3D>();
    montarModeloCena3D(*m, g, &c, 5, {}, 0xFFFF00);
    definirLuzesPadrao(true);
    vista.montarQuadro = [m](int largura, int altura) {
        Vista v;
        v.centroX = 500, v.centroY = 500, v.altura = 1100, v.anguloB = -30, v.anguloA = 20;
        v.perto = 1100, v.longe = 9900, v.distanciaOlho = 5500;
        v.aspecto = static_cast<float>(largura) / static_cast<float>(altura), v.perspectiva = 11.4f;
        BotoesCenaOGL b;
        b.quatroVistas = true;
        b.fundo = true;
        return montarQuadroOGL(v, largura, altura, b, *m, -1);
    };
    vista.redimensionar(800, 600);
    vista.definirVisivel(true);
    for (auto _ : estado) benchmark::DoNotOptimize(vista.capturar().pixels.data());
}
BENCHMARK(BM_QuadroDesenhado)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) { return executarBenchmarksComAplicacao(argc, argv); }

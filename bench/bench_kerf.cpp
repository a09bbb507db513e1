// The cutting simulation's drawing on a 1600x1000 raster surface: the torch
// picture rendered for the view, and one painted step of the tool (the cut
// face through a 10 mm sheet in a tilted view, the kerf circle and axis, the
// torch composed over the refreshed rectangle).
#include <benchmark/benchmark.h>

#include "windows/app/simulation/desenho_kerf.h"
#include "windows/app/simulation/imagem_ferramenta.h"
#include "model/vistas.h"
#include "statements/output/leitor_iso.h"
#include "platform/widgets/superficie.h"
#include "principal_qt.h"
#include "statements/technology/estado_cl.h"
#include "drawing/caneta.h"
#include "drawing/transformacoes.h"

namespace {

void prepararVista0(plataforma::SuperficieRaster& superficie, float inclinacao) {
    contextoDesenho().superficie = &superficie;
    vistaAtual = 0;
    vistas[0] = Vista{};
    vistas[0].altura = 400;  // 0.4 mm per pixel
    vistas[0].anguloB = inclinacao;
    prepararVista();
}

void BM_ImagemDaTocha(benchmark::State& estado) {
    plataforma::SuperficieRaster superficie(1600, 1000);
    prepararVista0(superficie, static_cast<float>(estado.range(0)));
    for (auto _ : estado) {
        prepararImagemFerramenta();
        benchmark::DoNotOptimize(imagemFerramenta.pixels.data());
    }
    contextoDesenho().superficie = nullptr;
}

void BM_PassoDaFerramenta(benchmark::State& estado) {
    plataforma::SuperficieRaster superficie(1600, 1000);
    prepararVista0(superficie, 60);
    prepararImagemFerramenta();
    buffersProfundidade[0].recriar(1600, 1000);
    estadoCorte.espessuraChapa = 10;
    estadoCorte.diametroFerramenta = 4;
    estadoSaidaNC.simulacaoAtiva = true;
    PosicaoFerramenta p;
    p.zb = -10;
    double x = -100;
    for (auto _ : estado) {
        p.x = p.xb = x;
        x = x > 100 ? -100 : x + 0.2;
        desenharPosicaoFerramenta(p, 1);
    }
    estadoSaidaNC.simulacaoAtiva = false;
    contextoDesenho().superficie = nullptr;
}

}  // namespace

BENCHMARK(BM_ImagemDaTocha)->Arg(0)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassoDaFerramenta)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // The simulation window shows the tool's position, which needs the
    // application.
    return executarBenchmarksComAplicacao(argc, argv);
}

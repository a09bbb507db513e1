// A redraw of the sketch with the tool paths shown, over N parts on a sheet
// cut by one statement: the first redraw after new CL output (the paths made
// afresh for it) and a later redraw (the paths as they stand); and the
// making of the paths from the CL files alone.
#include <benchmark/benchmark.h>

#include <string>

#include "apoio_bench.h"
#include "statements/display/arvore_documento.h"
#include "bench/ambiente_bench.h"
#include "kernel/geometry/arvore_elementos.h"
#include "kernel/profiles/perfis.h"
#include "language/interpretador.h"
#include "model/vistas.h"
#include "platform/widgets/superficie.h"
#include "statements/output/fim_cl.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"
#include "windows/editor/editor_programa.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "drawing/zoom.h"
#include "wiring/nova_sessao.h"

namespace {

// N rectangles of 20 x 10 with a square hole, a row of 50 per 30 mm, cut by
// one typed statement after the tool.
bool cortarPecas(int32_t quantidade) {
    iniciarNovaSessao();
    editorPrograma().rtb.definirTexto("");
    if (executarLinha("BLANK, W2000, H2000, DP5", ModoLinha::gravarComando) != 0) return false;
    for (int32_t k = 0; k < quantidade; ++k) {
        const double x = 30.0 * (k % 50), y = 20.0 * (k / 50);
        Perfil p = poligonoBench({{x, y}, {x + 20, y}, {x + 20, y + 10}, {x, y + 10}});
        guardarPerfil(2 * k + 1, p, "PF");
        Perfil furo = poligonoBench({{x + 5, y + 2}, {x + 9, y + 2}, {x + 9, y + 6}, {x + 5, y + 6}});
        guardarPerfil(2 * k + 2, furo, "PF");
    }
    if (executarLinha("TOOL, D2, LASER", ModoLinha::gravarComando) != 0) return false;
    return executarLinha("CUT1 = ALL, NOT", ModoLinha::gravarComando) == 0 && estadoErroTecnologia.erroTecnologia == 0;
}

template <bool novaSaidaCL>
void BM_RedesenhoComPercursos(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("percursos_esboco", "");
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    plataforma::SuperficieRaster superficie(1600, 1000);
    if (!cortarPecas(quantidade)) {
        estado.SkipWithError("the cut failed");
        return;
    }
    // No document tree: every node reads as checked, the paths included.
    arvoreDocumento = nullptr;
    contextoDesenho().superficie = &superficie;
    botoesExibicao = BotoesExibicao{};
    vistaAtual = 0;
    vistas[0] = Vista{};
    enquadrarTudo();
    redesenhar();
    for (auto _ : estado) {
        if (novaSaidaCL) {
            // As after a statement that wrote CL records.
            estado.PauseTiming();
            estadoCorte.saidaCLAberta = true;
            estado.ResumeTiming();
        }
        redesenhar();
    }
    if (estadoSaidaNC.numPercursos() < 1) estado.SkipWithError("no tool path was drawn");
    contextoDesenho().superficie = nullptr;
    estado.SetComplexityN(quantidade);
}
void BM_PercursosDoCL(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("percursos_do_cl", "");
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    if (!cortarPecas(quantidade)) {
        estado.SkipWithError("the cut failed");
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        estadoCorte.saidaCLAberta = true;
        estado.ResumeTiming();
        atualizarPercursos();
    }
    if (estadoSaidaNC.numPercursos() < 1 && estadoSaidaNC.percursos[0].numElementos() < 1) estado.SkipWithError("no tool path was made");
    estado.SetComplexityN(quantidade);
}
BENCHMARK(BM_PercursosDoCL)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedesenhoComPercursos<true>)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedesenhoComPercursos<false>)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

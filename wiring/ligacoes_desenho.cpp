// The drawing's answers to the hooks of the subsystems below it.
#include "wiring/ligacoes_desenho.h"

#include "drawing/caneta.h"
#include "drawing/esboco_vista.h"
#include "drawing/percursos_vista.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/execucao_linhas.h"
#include "language/servicos_janelas.h"
#include "statements/display/servicos_vista.h"
#include "statements/technology/executor_tecnologia.h"

void ligarDesenho() {
    // A whole redraw reads the tree's checks: the changes still waiting in
    // the journal reach the tree first (their single drawings are left to it).
    servicosEsboco::redesenhar = [] {
        publicarAlteracoes(true);
        redesenhar();
    };
    servicosEsboco::atualizarSuperficie = [] {
        if (contextoDesenho().superficie) contextoDesenho().superficie->atualizar();
    };
    // The display statements' reach into the view.
    servicosVista::recalcularVista = [] { prepararVista(); };
    servicosVista::enquadrarDesenho = [] { enquadrarTudo(); };
    servicosVista::proporcaoSuperficie = [] {
        const plataforma::Superficie* s = contextoDesenho().superficie;
        if (s && s->largura() > 0 && s->altura() > 0) return static_cast<double>(s->largura()) / s->altura();
        return 4.0 / 3.0;
    };
    servicosGeometria::esboco = &esbocoDaVista();
    // The cutting routines' working marks go on the sketch.
    servicosTecnologia::desenharMarcasCorte = [](std::span<const Elemento> elementos, int32_t cor) {
        ::desenharMarcasCorteNaVista(elementos, cor);
    };
}

void observarComDesenho() {
    // After the tree, while there is a drawing surface and the line is not
    // part of a run that draws at its end.
    observarAlteracoes(desenharAlteracoes, [] { return contextoDesenho().superficie != nullptr && !desenhoAdiado(); });
}

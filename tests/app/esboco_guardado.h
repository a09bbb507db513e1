// What the tests of drawing away from the sketch share: the sketch's drawing
// state taken before, to be found again afterwards, and a printer whose page
// fails at a given line.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "model/vistas.h"
#include "platform/widgets/impressora.h"
#include "platform/widgets/superficie.h"
#include "drawing/caneta.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"

// The sketch's drawing state as it is when made: the context in use and
// what it holds, the current view, the sketch's view record, the drawing
// rectangle and the pick tolerance. `conferir` expects them all again, the
// context's clip to be made afresh (whatever drew elsewhere meanwhile).
class EsbocoGuardado {
public:
    EsbocoGuardado()
        : contexto_(&contextoDesenho()),
          esperado_(*contexto_),
          vistaAtual_(vistaAtual),
          vista_(vistas[0]),
          retangulo_(retanguloDesenho),
          tolerancia_(toleranciaSelecao) {
        esperado_.retanguloRecorte = {-1, -1, -1, -1};
    }
    void conferir(const std::string& caso) const {
        EXPECT_EQ(&contextoDesenho(), contexto_) << caso;
        EXPECT_TRUE(contextoDesenho() == esperado_) << caso;
        EXPECT_EQ(vistaAtual, vistaAtual_) << caso;
        EXPECT_TRUE(vistas[0] == vista_) << caso;
        EXPECT_EQ(retanguloDesenho, retangulo_) << caso;
        EXPECT_EQ(toleranciaSelecao, tolerancia_) << caso;
    }

private:
    const ContextoDesenho* contexto_;
    ContextoDesenho esperado_;
    int32_t vistaAtual_;
    Vista vista_;
    std::array<int32_t, 4> retangulo_;
    double tolerancia_;
};

// A recording page that throws at its `falharNa`-th line (never at 0), as a
// printer that goes away in the middle of a job; it counts the lines asked.
struct PaginaQueFalha : plataforma::SuperficieGravacao {
    PaginaQueFalha() : SuperficieGravacao(800, 1148) {}
    void linha(int x1, int y1, int x2, int y2) override {
        if (++linhas == falharNa) throw std::runtime_error("the printer went away");
        SuperficieGravacao::linha(x1, y1, x2, y2);
    }
    int linhas = 0, falharNa = 1;
};

// A 200 by 287 mm printer on such a page.
struct ImpressoraQueFalha : plataforma::ImpressoraDesenho {
    double larguraMm() const override { return 200; }
    double alturaMm() const override { return 287; }
    plataforma::Superficie& pagina() override { return pagina_; }
    void novaPagina() override {}
    bool terminar() override { return true; }
    PaginaQueFalha pagina_;
};

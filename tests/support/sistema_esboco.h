// The started system drawing on a recording surface of the sketch through
// view 0, for tests that follow what statements and runs draw down to the
// surface's pixels; the surface, the view and the work files are put back
// after each test.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "model/vistas.h"
#include "platform/arquivos_numerados.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "platform/widgets/superficie.h"
#include "support/sistema_teste.h"
#include "windows/editor/execucao_programa.h"
#include "drawing/caneta.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"

class SistemaComEsboco : public ::testing::Test {
public:
    using Pixel = std::pair<int, int>;

    // A surface of `largura` x `altura` pixels showing the world rectangle
    // (x1, y1)-(x2, y2).
    SistemaComEsboco(int largura, int altura, double x1, double y1, double x2, double y2)
        : superficie(largura, altura), janela_{x1, y1, x2, y2} {}

    // The world point on the surface, through view 0.
    static Pixel pixel(double x, double y) {
        double xs, ys, zs;
        rotacionarParaVista(x, y, 0, xs, ys, zs, 1);
        return {converterXParaTela(xs), converterYParaTela(ys)};
    }
    // Within a pixel of one of the points (the drawing rounds to pixels).
    static bool perto(Pixel p, const std::vector<Pixel>& pontos) {
        for (const Pixel& q : pontos)
            if (std::abs(p.first - q.first) <= 1 && std::abs(p.second - q.second) <= 1) return true;
        return false;
    }

protected:
    plataforma::SuperficieGravacao superficie;
    std::unique_ptr<SistemaTeste> sistema;

    void SetUp() override {
        plataforma::fecharTodosArquivosNumerados();
        sistema = std::make_unique<SistemaTeste>(2);
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
        contextoDesenho().superficie = &superficie;
        vistaAtual = 0;
        vistas[0] = Vista{};
        vistas[0].altura = 0;
        prepararVista();
        ampliarJanela(janela_[0], janela_[1], janela_[2], janela_[3]);
    }
    void TearDown() override {
        contextoDesenho().superficie = nullptr;
        // Every run ends keeping the view.
        manterVista = false;
        plataforma::fecharTodosArquivosNumerados();
        sistema.reset();
    }

private:
    double janela_[4];
};

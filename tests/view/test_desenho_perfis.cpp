// Drawing of profiles and cutting paths on the recording surface: what is
// skipped, the dotted styles, the depth copy, the white pen, path arcs.
#include <gtest/gtest.h>

#include <cmath>

#include "kernel/nucleo/nucleo_construcoes.h"
#include "platform/widgets/superficie.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "model/vistas.h"

namespace {

constexpr double pi = 3.14159265358979;

// The line from (x1, y1) to (x2, y2), made by the kernel.
Elemento reta(double x1, double y1, double x2, double y2, int32_t tipo = tipoReta) {
    Elemento p, q, l;
    p.tipo = q.tipo = tipoPonto;
    p.x = x1, p.y = y1, q.x = x2, q.y = y2;
    criarRetaPorDoisPontos(p, q, l);
    l.tipo = tipo;
    return l;
}

Elemento arco(double cx, double cy, double r, double a1, double a2) {
    Elemento a;
    a.tipo = tipoCirculo;
    a.x = cx, a.y = cy, a.raio = r, a.inicio = a1, a.fim = a2;
    return a;
}

class DesenhoPerfis : public ::testing::Test {
protected:
    plataforma::SuperficieGravacao superficie{800, 600};
    void SetUp() override {
        documentoAtual = Documento{};
        botoesExibicao = BotoesExibicao{};
        botoesExibicao.sentidoPerfil = false;
        opcoesCores = OpcoesCores{};
        contextoDesenho().superficie = &superficie;
        contextoDesenho().modoCaneta = plataforma::modoCopiar;
        vistaAtual = 0;
        vistas[0] = Vista{};
        vistas[0].altura = 0;
        prepararVista();
    }
    void TearDown() override { contextoDesenho().superficie = nullptr; }
    Perfil quadrado() {
        Perfil p;
        p.nome = "PF1";
        p.cor = 0x800080;
        p.elementos = {reta(0, 0, 20, 0), reta(20, 0, 20, 20), reta(20, 20, 0, 20), reta(0, 20, 0, 0)};
        p.elementosAtivos = 4;
        return p;
    }
};

TEST_F(DesenhoPerfis, BlankAndEmptyProfilesAreNotDrawnByTheTable) {
    Documento& d = documentoAtual;
    d.tabelaPerfis = {Perfil{}, quadrado(), quadrado(), Perfil{}};
    d.tabelaPerfis[2].nome = "BLANK";
    d.maiorNumeroPerfil = 3;
    desenhandoLayerAtual = true;
    desenharTabelaPerfis();
    EXPECT_EQ(superficie.linhas().size(), 4u);  // only PF1
}

TEST_F(DesenhoPerfis, DepthCopyOnlyInATiltedViewAndNeverInXor) {
    Perfil p = quadrado();
    p.zBase = -10;
    contextoDesenho().corCaneta = p.cor;
    desenharPerfilNaVista(p);
    EXPECT_EQ(superficie.linhas().size(), 4u);  // plan view: the copy would fall on the chain
    superficie.limpar();
    vistas[0].anguloB = 45;
    prepararVista();
    desenharPerfilNaVista(p);
    EXPECT_EQ(superficie.linhas().size(), 12u);  // chain, base copy, an edge at every end
    superficie.limpar();
    contextoDesenho().modoCaneta = plataforma::modoXor;
    desenharPerfilNaVista(p);
    EXPECT_EQ(superficie.linhas().size(), 4u);
    contextoDesenho().modoCaneta = plataforma::modoCopiar;
}

TEST_F(DesenhoPerfis, WhitePenStaysWhiteAndLevel99IsDotted) {
    opcoesCores.usarCoresSistema = false;  // the layer colour would replace others
    Perfil p = quadrado();
    contextoDesenho().corCaneta = 0xFFFFFF;
    desenharPerfilNaVista(p);
    for (const auto& l : superficie.linhas()) EXPECT_EQ(l.caneta.cor, 0xFFFFFF);
    EXPECT_EQ(contextoDesenho().corCaneta, 0xFFFFFF);
    EXPECT_EQ(contextoDesenho().larguraCaneta, 1);
    superficie.limpar();
    contextoDesenho().corCaneta = p.cor;
    desenharPerfilNaVista(p);
    for (const auto& l : superficie.linhas()) EXPECT_EQ(l.caneta.cor, parametrosSistema.coresLayers[0]);
    superficie.limpar();
    p.nivel = 99;
    desenharPerfilNaVista(p);
    for (const auto& l : superficie.linhas()) EXPECT_EQ(l.caneta.estilo, 2);
}

TEST_F(DesenhoPerfis, PathMovesLieAtZeroRapidsDottedAndLongArcsLeftOut) {
    vistas[0].anguloB = 60;  // tilted, so a z would show
    prepararVista();
    Perfil caminho;
    caminho.nome = "percurso";
    caminho.cor = 0x00FF00;
    Elemento rapido = reta(0, 0, 30, 0, 4);
    rapido.definirZ(50);
    Elemento corte = reta(30, 0, 30, 30);
    corte.definirZ(50);
    caminho.elementos = {rapido, corte, arco(0, 0, 30, 0, 1.5 * pi), arco(0, 0, 30, 0, 269 * pi / 180)};
    caminho.elementosAtivos = 4;
    contextoDesenho().corCaneta = 0xFF0000;
    desenharPercurso(caminho);
    const auto linhas = superficie.linhas();
    ASSERT_GE(linhas.size(), 3u);
    EXPECT_EQ(linhas[0].caneta.estilo, 2);
    EXPECT_EQ(linhas[0].caneta.cor, 0x00FF00);
    EXPECT_EQ(linhas[1].caneta.estilo, 0);
    // Both at z 0: the same rows as a plan point at y 0 in this tilt.
    double x, y, z;
    rotacionarParaVista(0, 0, 0, x, y, z, 1);
    EXPECT_EQ(linhas[0].y1, converterYParaTela(y));
    // The 270-degree arc draws nothing; the 269-degree one its chords, ending
    // at its end point.
    const auto& ultima = linhas.back();
    rotacionarParaVista(30 * std::cos(269 * pi / 180), 30 * std::sin(269 * pi / 180), 0, x, y, z, 1);
    EXPECT_EQ(ultima.x2, converterXParaTela(x));
    EXPECT_EQ(ultima.y2, converterYParaTela(y));
    EXPECT_GT(linhas.size() - 2, 3u);
    superficie.limpar();
    caminho.elementos = {arco(0, 0, 30, 0, 1.5 * pi)};
    caminho.elementosAtivos = 1;
    desenharPercurso(caminho);
    EXPECT_TRUE(superficie.linhas().empty());
}

}  // namespace

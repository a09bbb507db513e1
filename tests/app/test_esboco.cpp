// The sketch in the main window, driven as the user drives it: the view bar's
// commands, the mouse tools (zoom window, pan, rotate, dynamic zoom), the view
// keys, the cursor coordinates in the status bar, the controls switched off
// around modal work and the two-click rectangle request.
#include <stdexcept>
#include <gtest/gtest.h>

#include "statements/nesting/colisoes.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/janela_teste.h"
#include "kernel/geometry/formatacao.h"
#include "statements/geometry/entrada_pontos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "platform/widgets/aplicacao.h"
#include "texts/listas.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "platform/widgets/superficie.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

constexpr double grausPorRadiano = 57.29577951308232;

class EsbocoTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarEstado();
    }
    void TearDown() override {
        zerarEstado();
        JanelaTeste::TearDown();
    }
    static void zerarEstado() {
        estadoJanela().interacao.estadoFerramenta = estadoJanela().interacao.modoJanela = estadoJanela().interacao.estadoRetangulo = estadoJanela().interacao.estadoSelecao = estadoJanela().interacao.contadorVistasIso = 0;
        estadoJanela().interacao = InteracaoCroqui{};
        cursorElementos = {};
        elementoAtual = {};
        estadoJanela().interacao.historicoSelecao = {};
        estadoJanela().interacao.historicoEstadosSelecao = {};
        historicoVistas = {};
        vistas = {};
        vistaAtual = 0;
    }

    JanelaPrincipal& abrir(const std::string& programa = "") {
        JanelaPrincipal& j = iniciar(programa.empty() ? copiaDoExemplo("flange.kvc") : programa);
        plataforma::processarEventos();
        return j;
    }
    static plataforma::SuperficieImagem& area(JanelaPrincipal& j) { return j.janela.superficie(); }
    static void clicarVista(JanelaPrincipal& j, const std::string& chave) {
        const int i = j.tb(20).indice(chave);
        ASSERT_GT(i, 0) << chave;
        j.tb(20).clicar(i);
    }
    static bool pressionado(JanelaPrincipal& j, const std::string& chave) {
        return j.tb(20).valor(j.tb(20).indice(chave));
    }
    // A left drag from one pixel to another, as the hand gives it.
    static void arrastar(JanelaPrincipal& j, double x1, double y1, double x2, double y2, int shift = 0) {
        area(j).simularMouse(Evento::mover, 0, shift, x1, y1);
        area(j).simularMouse(Evento::pressionar, 1, shift, x1, y1);
        area(j).simularMouse(Evento::mover, 1, shift, x2, y2);
        area(j).simularMouse(Evento::soltar, 1, shift, x2, y2);
    }
    static size_t caixas37() {
        size_t n = 0;
        for (const auto& r : roteiro::registros())
            if (r.tipo == "caixa" && r.texto.find(obterMensagemGeral(37)) != std::string::npos) ++n;
        return n;
    }
};

// The world point of a pixel of a top view, from the view's centre and
// height and the surface size alone.
struct Ponto {
    double x, y;
};
Ponto mundoDoPixel(const Vista& v, double px, double py) {
    const double escala = v.altura / v.alturaPixels;
    return {v.centroX + escala * (px - v.larguraPixels / 2), v.centroY - escala * (py - v.alturaPixels / 2)};
}
// The view that shows the box (x1, y1)-(x2, y2) widened to the surface's
// proportions with a fifth more height.
Vista vistaDaJanela(const Vista& antes, double x1, double y1, double x2, double y2) {
    double dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
    if (dx / antes.larguraPixels > dy / antes.alturaPixels) dy = antes.alturaPixels * dx / antes.larguraPixels;
    Vista v = antes;
    v.altura = static_cast<float>(dy * 1.2);
    v.centroX = static_cast<float>((x1 + x2) / 2);
    v.centroY = static_cast<float>((y1 + y2) / 2);
    return v;
}
// The extents Zoom All found: the drawing's box.
void esperarLimites(const Vista& v, double xMin, double xMax, double yMin, double yMax) {
    EXPECT_NEAR(v.limiteXMin, xMin, 1e-3);
    EXPECT_NEAR(v.limiteXMax, xMax, 1e-3);
    EXPECT_NEAR(v.limiteYMin, yMin, 1e-3);
    EXPECT_NEAR(v.limiteYMax, yMax, 1e-3);
}
void esperarVista(const Vista& obtida, const Vista& esperada, const std::string& caso) {
    const double tolerancia = 1e-4 * std::max(1.0, static_cast<double>(esperada.altura));
    EXPECT_NEAR(obtida.altura, esperada.altura, tolerancia) << caso;
    EXPECT_NEAR(obtida.centroX, esperada.centroX, tolerancia) << caso;
    EXPECT_NEAR(obtida.centroY, esperada.centroY, tolerancia) << caso;
    EXPECT_NEAR(obtida.anguloA, esperada.anguloA, 1e-4) << caso;
    EXPECT_NEAR(obtida.anguloB, esperada.anguloB, 1e-4) << caso;
}

// ---------------------------------------------------------------- view bar

// Zoom All takes in a circle profile standing alone beside a rectangle, also
// when it was typed last: the view holds the whole circle.
TEST_F(EsbocoTeste, ZoomAllTakesInACircleProfileStandingAlone) {
    JanelaPrincipal& j = abrir(escreverPrograma("circulo.kvc", "P1 = X0, Y0\r\nPF1, PFRET, B100, H60, P1\r\n"));
    j.janela.caixaTeclado().digitarEConfirmar("PF2, CIR, D40, X100, Y30");
    clicarVista(j, "r4");
    const Vista& v = vistas[0];
    esperarLimites(v, 0, 120, 0, 60);
    // The circle's outermost points lie inside the surface.
    for (const auto& [x, y] : {std::pair{120.0, 30.0}, {80.0, 30.0}, {100.0, 50.0}, {100.0, 10.0}}) {
        const double px = converterXParaTela(x), py = converterYParaTela(y);
        EXPECT_GE(px, 0) << x << "," << y;
        EXPECT_LE(px, v.larguraPixels) << x << "," << y;
        EXPECT_GE(py, 0) << x << "," << y;
        EXPECT_LE(py, v.alturaPixels) << x << "," << y;
    }
}

// The emphasis of a profile picked in the tree does not outlive its
// program: after File > Open, Zoom All frames the new drawing, not the pick
// that is gone (it framed nothing at all, and the view stayed where it was).
TEST_F(EsbocoTeste, APickEmphasisedInTheLastProgramDoesNotSteerZoomAll) {
    JanelaPrincipal& j = abrir(escreverPrograma("longe.kvc", "P1 = X1000, Y1000\r\nPF1, PFRET, B100, H50, P1\r\n"));
    j.janela.arvore().clicarNo(estadoJanela().TreeView1.localizar("PF1"));
    ASSERT_NE(realceAtivo, 0);
    const std::string outro = escreverPrograma("perto.kvc", "P1 = X0, Y0\r\nPF1, PFRET, B120, H60, P1\r\n");
    roteiro::limpar();
    responderComoUsuario();
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, outro, nullptr});
    j.arquivoClick("r2");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(realceAtivo, 0);
    clicarVista(j, "r4");
    const Vista& v = vistas[0];
    esperarLimites(v, 0, 120, 0, 60);
}

// Zoom All frames the flange's ring (radius 80 about the origin) with a fifth
// more height; Zoom- shows twice the area; the one-shot buttons spring back
// and the end-point toggle keeps its state.
TEST_F(EsbocoTeste, ViewBarCommandsChangeTheViewAndTheirButtons) {
    JanelaPrincipal& j = abrir();
    const Vista inicio = vistas[0];
    Vista tudo = vistaDaJanela(inicio, -80, -80, 80, 80);
    struct Caso {
        const char* chave;
        bool fica;  // the button stays down afterwards
    };
    clicarVista(j, "r4");
    esperarVista(vistas[0], tudo, "Zoom All");
    // (The ring is drawn as chords of the view's single-precision record.)
    EXPECT_NEAR(vistas[0].limiteXMin, -80, 1e-3);
    EXPECT_NEAR(vistas[0].limiteYMax, 80, 1e-3);
    clicarVista(j, "r2");
    Vista menos = tudo;
    menos.altura = static_cast<float>(tudo.altura * std::sqrt(2.0));
    esperarVista(vistas[0], menos, "Zoom-");
    clicarVista(j, "r3");
    esperarVista(vistas[0], menos, "Redraw");
    for (const char* chave : {"r10", "r13"}) clicarVista(j, chave);
    for (const Caso& c : {Caso{"r2", false}, Caso{"r3", false}, Caso{"r4", false}, Caso{"r5", false},
                          Caso{"r10", false}, Caso{"r13", true}})
        EXPECT_EQ(pressionado(j, c.chave), c.fica) << c.chave;
    EXPECT_TRUE(botoesExibicao.extremidades);
    clicarVista(j, "r13");
    EXPECT_FALSE(botoesExibicao.extremidades);
    EXPECT_EQ(j.comandoVistaEmCurso, "");
    EXPECT_EQ(caixas37(), 0u);
    // Zoom- without end keeps a height every pixel conversion can take.
    for (int i = 0; i < 200; ++i) clicarVista(j, "r2");
    EXPECT_TRUE(std::isfinite(vistas[0].altura));
    EXPECT_LE(vistas[0].altura, 1e30f);
    EXPECT_GT(vistas[0].escala, 0);
    // Collision control is a switch the nesting's test follows.
    clicarVista(j, "r20");
    EXPECT_EQ(caixas37(), 0u);
    EXPECT_TRUE(pressionado(j, "r20"));
    EXPECT_TRUE(controleColisaoEncaixe);
    clicarVista(j, "r20");
    EXPECT_FALSE(pressionado(j, "r20"));
    EXPECT_FALSE(controleColisaoEncaixe);
}

// The isometric presets come round after seven presses; a plain view starts
// the cycle again.
TEST_F(EsbocoTeste, IsoViewsCycleAndPlainViewsRestartTheCycle) {
    JanelaPrincipal& j = abrir();
    const std::pair<float, float> presets[] = {{-30, -60}, {30, -60}, {150, -60}, {-150, -60},
                                               {0, -90},   {-90, -90}, {0, 0},     {-30, -60}};
    for (const auto& [a, b] : presets) {
        clicarVista(j, "r9");
        EXPECT_EQ(vistas[0].anguloA, a) << estadoJanela().interacao.contadorVistasIso;
        EXPECT_EQ(vistas[0].anguloB, b) << estadoJanela().interacao.contadorVistasIso;
    }
    const std::tuple<const char*, float, float> planas[] = {{"r10", 0, 0}, {"r11", 0, -90}, {"r12", -90, -90}};
    for (const auto& [chave, a, b] : planas) {
        clicarVista(j, "r9");
        clicarVista(j, chave);
        EXPECT_EQ(vistas[0].anguloA, a) << chave;
        EXPECT_EQ(vistas[0].anguloB, b) << chave;
        EXPECT_EQ(estadoJanela().interacao.contadorVistasIso, 0) << chave;
    }
    clicarVista(j, "r9");
    EXPECT_EQ(vistas[0].anguloA, -30);
}

// ---------------------------------------------------------------- mouse tools

// A rectangle given with two clicks, or dragged, becomes the view; the
// button comes up, the view is kept in the history and Previous view goes
// back to the view before the zoom.
TEST_F(EsbocoTeste, ZoomWindowByClicksOrDragAndPreviousView) {
    JanelaPrincipal& j = abrir();
    clicarVista(j, "r4");
    const Vista tudo = vistas[0];
    struct Caso {
        const char* nome;
        bool arrastando;
        double x1, y1, x2, y2;
    };
    for (const Caso& c : {Caso{"clicks", false, 100, 80, 260, 140}, Caso{"drag", true, 150, 150, 120, 230}}) {
        vistas[0] = tudo;
        clicarVista(j, "r4");
        const Vista antes = vistas[0];
        clicarVista(j, "r1");
        EXPECT_TRUE(pressionado(j, "r1")) << c.nome;
        EXPECT_EQ(estadoJanela().interacao.estadoFerramenta, 1) << c.nome;
        const Ponto a = mundoDoPixel(antes, c.x1, c.y1), b = mundoDoPixel(antes, c.x2, c.y2);
        if (c.arrastando) {
            arrastar(j, c.x1, c.y1, c.x2, c.y2);
        } else {
            area(j).simularMouse(Evento::pressionar, 1, 0, c.x1, c.y1);
            area(j).simularMouse(Evento::soltar, 1, 0, c.x1, c.y1);
            EXPECT_EQ(estadoJanela().interacao.estadoFerramenta, 2) << c.nome;
            area(j).simularMouse(Evento::mover, 0, 0, c.x2, c.y2);
            area(j).simularMouse(Evento::pressionar, 1, 0, c.x2, c.y2);
            area(j).simularMouse(Evento::soltar, 1, 0, c.x2, c.y2);
        }
        esperarVista(vistas[0], vistaDaJanela(antes, a.x, a.y, b.x, b.y), c.nome);
        EXPECT_FALSE(pressionado(j, "r1")) << c.nome;
        EXPECT_EQ(estadoJanela().interacao.estadoFerramenta, 0) << c.nome;
        EXPECT_EQ(estadoJanela().interacao.modoJanela, 0) << c.nome;
        EXPECT_EQ(historicoVistas[0][0], vistas[0]) << c.nome;
        clicarVista(j, "r5");
        esperarVista(vistas[0], antes, std::string(c.nome) + " previous");
    }
    // Nothing of it asked for a box.
    EXPECT_TRUE(roteiro::registros().empty());
}

// The left drag of each tool, by its shift bits: pan follows the pointer,
// rotation turns a radian per view-circle radius (the other way below the
// middle), dynamic zoom takes the drag's height off the view.
TEST_F(EsbocoTeste, ToolDragsPanRotateAndZoomByTheirShiftBits) {
    JanelaPrincipal& j = abrir();
    enum class Efeito { deslocar, girar, ampliar };
    struct Caso {
        const char* chave;
        int shift;
        Efeito efeito;
        double y;  // the row where the drag runs
    };
    const Caso casos[] = {
        {"r6", 0, Efeito::deslocar, 100}, {"r6", 1, Efeito::deslocar, 100}, {"r6", 2, Efeito::ampliar, 100},
        {"r7", 0, Efeito::girar, 100},    {"r7", 1, Efeito::deslocar, 100}, {"r7", 2, Efeito::ampliar, 100},
        {"r8", 0, Efeito::ampliar, 100},  {"r8", 1, Efeito::deslocar, 100}, {"r7", 0, Efeito::girar, -1},
    };
    const double largura = area(j).largura(), altura = area(j).altura();
    for (const Caso& c : casos) {
        clicarVista(j, "r4");
        const Vista antes = vistas[0];
        const double escala = antes.altura / antes.alturaPixels;
        const double y = c.y < 0 ? altura - 100 : c.y;
        // A rightward drag of one view-circle radius for the rotation,
        // a down-right drag for the others.
        const double raioPixels = circuloVista.raio / escala;
        const double dx = c.efeito == Efeito::girar ? raioPixels : 40, dy = c.efeito == Efeito::girar ? 0 : 30;
        clicarVista(j, c.chave);
        ASSERT_TRUE(pressionado(j, c.chave));
        arrastar(j, largura / 2, y, largura / 2 + dx, y + dy, c.shift);
        const std::string nome = std::string(c.chave) + " shift " + std::to_string(c.shift);
        Vista esperada = antes;
        switch (c.efeito) {
            case Efeito::deslocar:
                esperada.centroX = static_cast<float>(antes.centroX - dx * escala);
                esperada.centroY = static_cast<float>(antes.centroY + dy * escala);
                break;
            case Efeito::girar:
                esperada.anguloA = static_cast<float>(y > altura / 2 ? grausPorRadiano : -grausPorRadiano);
                break;
            case Efeito::ampliar:
                esperada.altura = static_cast<float>(antes.altura - dy * escala);
                break;
        }
        esperarVista(vistas[0], esperada, nome);
        // The tool stays until a right press ends it.
        EXPECT_TRUE(pressionado(j, c.chave)) << nome;
        area(j).simularMouse(Evento::pressionar, 2, 0, 10, 10);
        area(j).simularMouse(Evento::soltar, 2, 0, 10, 10);
        EXPECT_FALSE(pressionado(j, c.chave)) << nome;
        EXPECT_EQ(estadoJanela().interacao.estadoFerramenta, 0) << nome;
        EXPECT_EQ(estadoJanela().interacao.modoJanela, 0) << nome;
        vistas[0].anguloA = vistas[0].anguloB = 0;
    }
    EXPECT_TRUE(roteiro::registros().empty());
}

// ---------------------------------------------------------------- keys

// The view keys act about the cursor point; the arrows move the view by a
// tenth of its height; the space key magnifies and brings the view back.
TEST_F(EsbocoTeste, ViewKeysZoomCentreAndMoveAboutTheCursor) {
    JanelaPrincipal& j = abrir();
    clicarVista(j, "r4");
    const Vista tudo = vistas[0];
    struct Caso {
        int codigo;
        const char* caractere;
        double fator;        // of the height
        double puxar;        // how far the centre comes to the cursor: c' = m - (m - c) * puxar
        double passoX, passoY;  // then moved by these tenths of the height
    };
    const double f = 1.1;
    const Caso casos[] = {
        {'Z', "z", 1 / f, 1 / f, 0, 0}, {'Z', "Z", 1 / f, 1 / f, 0, 0}, {'X', "x", f, f, 0, 0},
        {'C', "c", 1, 0, 0, 0},         {0, "\\", 1, 0, 0, 0},          {37, "", 1, 1, 1, 0},
        {38, "", 1, 1, 0, -1},          {39, "", 1, 1, -1, 0},          {40, "", 1, 1, 0, 1},
    };
    for (const Caso& c : casos) {
        vistas[0] = tudo;
        area(j).simularMouse(Evento::mover, 0, 0, 180, 90);
        const Ponto m{cursorElementos[0].x, cursorElementos[0].y};
        const Ponto esperadoM = mundoDoPixel(tudo, 180, 90);
        EXPECT_NEAR(m.x, esperadoM.x, 1e-4);
        EXPECT_NEAR(m.y, esperadoM.y, 1e-4);
        area(j).simularTecla(c.codigo, 0, c.caractere);
        Vista esperada = tudo;
        esperada.altura = static_cast<float>(tudo.altura * c.fator);
        esperada.centroX = static_cast<float>(m.x - (m.x - tudo.centroX) * c.puxar + c.passoX * tudo.altura / 10);
        esperada.centroY = static_cast<float>(m.y - (m.y - tudo.centroY) * c.puxar + c.passoY * tudo.altura / 10);
        esperarVista(vistas[0], esperada, std::to_string(c.codigo) + c.caractere);
    }
    // "V" is Zoom All.
    vistas[0].altura = 50;
    area(j).simularTecla('V', 0, "v");
    esperarVista(vistas[0], tudo, "V");
    // The magnifier: a fifth of the height about the cursor, then back.
    area(j).simularMouse(Evento::mover, 0, 0, 200, 120);
    const Ponto m{cursorElementos[0].x, cursorElementos[0].y};
    area(j).simularTecla(32, 0, " ");
    Vista lupa = tudo;
    lupa.altura = tudo.altura / 5;
    lupa.centroX = static_cast<float>(m.x);
    lupa.centroY = static_cast<float>(m.y);
    esperarVista(vistas[0], lupa, "magnifier on");
    area(j).simularTecla(32, 0, " ");
    Vista volta = tudo;
    volta.centroX = lupa.centroX;
    volta.centroY = lupa.centroY;
    esperarVista(vistas[0], volta, "magnifier off");
    EXPECT_TRUE(roteiro::registros().empty());
}

// Keys of parts of the system that are not there say so; others do nothing.
TEST_F(EsbocoTeste, CommandKeysOfMissingToolsSayNotEnabled) {
    JanelaPrincipal& j = abrir();
    struct Caso {
        int codigo;
        const char* caractere;
        size_t caixas;
    };
    // "A", "L" and "P" open the sketch tools' menus, closed here unchosen;
    // "M" starts the nesting edit, whose pick is cancelled.
    const Caso casos[] = {{'A', "a", 0}, {'L', "l", 0}, {'P', "p", 0}, {'M', "m", 0}, {'H', "h", 0},
                          {'G', "g", 0}, {'5', "5", 0}, {13, "", 0}};
    for (const Caso& c : casos) {
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        roteiro::responderSempre("menu", {"menu", 0, "", nullptr});
        roteiro::responderSempre("selecao", {"selecao", 0, "", [&j] { area(j).simularTecla(27, 0); }});
        const Vista antes = vistas[0];
        area(j).simularTecla(c.codigo, 0, c.caractere);
        EXPECT_EQ(caixas37(), c.caixas) << c.codigo << c.caractere;
        EXPECT_EQ(vistas[0], antes) << c.codigo << c.caractere;
    }
    // While a pick waits, letters press the snap buttons (one snap kind at
    // a time) and do not move the view; Esc cancels the pick.
    estadoJanela().interacao.estadoSelecao = -1;
    struct Encaixe {
        const char* letra;
        const char* botao;
        const char* solto;  // the snap kind it released
    };
    for (const Encaixe& e : {Encaixe{"c", "r23", ""}, Encaixe{"n", "r35", "r23"}}) {
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        const Vista antes = vistas[0];
        area(j).simularTecla(std::toupper(e.letra[0]), 0, e.letra);
        EXPECT_EQ(caixas37(), 0u) << e.letra;
        EXPECT_TRUE(j.tb(8).valor(j.tb(8).indice(e.botao))) << e.letra;
        if (*e.solto) EXPECT_FALSE(j.tb(8).valor(j.tb(8).indice(e.solto))) << e.letra;
        EXPECT_EQ(vistas[0], antes) << e.letra;
    }
    area(j).simularTecla(27, 0);
    EXPECT_EQ(estadoJanela().interacao.estadoSelecao, 2);
    estadoJanela().interacao.estadoSelecao = 0;
    // Ctrl shows the modify-geometry bar and its release hides it.
    area(j).simularTecla(17, 2);
    EXPECT_FALSE(j.tb(10).visivel());
    j.teclaAbaixoNoEsboco(17, 2);
    EXPECT_TRUE(j.tb(10).visivel());
    j.teclaAcimaNoEsboco(17, 2);
    EXPECT_FALSE(j.tb(10).visivel());
}

// ---------------------------------------------------------------- cursor coordinates

// The labels show the cursor in world units relative to the origin in force
// (turned by its angle), to the display decimals.
TEST_F(EsbocoTeste, CursorCoordinatesShowTheWorldPointUnderThePointer) {
    struct Caso {
        const char* origem;  // "" none
        double ox, oy, graus;
    };
    for (const Caso& c : {Caso{"", 0, 0, 0}, Caso{"O1 = X10, Y5, A90\r\n", 10, 5, 90}}) {
        JanelaPrincipal& j = abrir(escreverPrograma("origem.kvc", std::string("P1 = X0, Y0\r\nC1 = P1, R50\r\n") + c.origem));
        const Vista v = vistas[0];
        struct Pixel {
            double x, y;
        };
        for (const Pixel p : {Pixel{0, 0}, Pixel{123, 77}, Pixel{v.larguraPixels - 1, v.alturaPixels - 1}}) {
            area(j).simularMouse(Evento::mover, 0, 0, p.x, p.y);
            const Ponto w = mundoDoPixel(v, p.x, p.y);
            const double a = c.graus / grausPorRadiano, dx = w.x - c.ox, dy = w.y - c.oy;
            const double u = dx * std::cos(a) + dy * std::sin(a), vv = dy * std::cos(a) - dx * std::sin(a);
            const double meiaCasa = 0.5 * std::pow(10.0, -casasDecimais) + 1e-9;
            const std::string tx = j.janela.textoCoordenadaX(), ty = j.janela.textoCoordenadaY();
            EXPECT_NEAR(std::strtod(tx.c_str(), nullptr), u, meiaCasa) << c.origem << p.x << " " << p.y << " " << tx;
            EXPECT_NEAR(std::strtod(ty.c_str(), nullptr), vv, meiaCasa) << c.origem << p.x << " " << p.y << " " << ty;
            EXPECT_EQ(cursorElementos[0].nome, "(" + tx + ", " + ty + ")");
        }
        destruirJanelaPrincipal();
    }
}

// A left press ends a waiting pick with the point under the pointer (a bare
// position unless the cursor is locked onto points); a right press cancels
// it; the middle button leaves it waiting.
TEST_F(EsbocoTeste, PressesEndOrCancelAWaitingPick) {
    JanelaPrincipal& j = abrir();
    struct Caso {
        int botao;
        char marca;
        int32_t estado;  // the pick state afterwards
        int32_t tipo;    // the picked kind (left press)
    };
    const Caso casos[] = {{1, 0, 0, 0}, {1, '+', 0, tipoPonto}, {2, 0, 2, -1}, {4, 0, -1, -1}};
    for (const Caso& c : casos) {
        estadoJanela().interacao.estadoSelecao = -1;
        elementoAtual = {};
        elementoAtual.tipo = -1;
        cursorElementos[0].tipo = tipoPonto;
        cursorElementos[0].marcaTrabalho = c.marca;
        area(j).simularMouse(Evento::pressionar, c.botao, 0, 150, 60);
        area(j).simularMouse(Evento::soltar, c.botao, 0, 150, 60);
        EXPECT_EQ(estadoJanela().interacao.estadoSelecao, c.estado) << c.botao << c.marca;
        if (c.botao != 1) continue;
        const Ponto p = mundoDoPixel(vistas[0], 150, 60);
        EXPECT_EQ(elementoAtual.tipo, c.tipo) << c.marca;
        EXPECT_NEAR(elementoAtual.x, p.x, 1e-4);
        EXPECT_NEAR(elementoAtual.y, p.y, 1e-4);
        // The picked position goes to the display decimals.
        EXPECT_NEAR(estadoJanela().interacao.xSelecao, p.x, 5e-4 + 1e-9);
    }
    estadoJanela().interacao.estadoSelecao = 0;
}

// ---------------------------------------------------------------- information grid

// A cell naming an element marks it on the screen; the next plain click on
// the sketch takes the mark away. A cell naming nothing marks nothing.
TEST_F(EsbocoTeste, GridCellNamingAnElementMarksItUntilTheNextClick) {
    JanelaPrincipal& j = abrir();
    plataforma::SuperficieRaster& s = *j.j0(0);
    const int32_t selecao = parametrosSistema.coresSistema[8];
    // The bolt hole's centre P7 (55, 0), away from the other marks.
    const int px = converterXParaTela(55), py = converterYParaTela(0);
    const auto marcado = [&] {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (s.corPixel(px + dx, py + dy) == selecao) return true;
        return false;
    };
    EXPECT_FALSE(marcado());
    plataforma::Grade& grade = j.janela.grade();
    grade.definirTexto(1, 1, "P7");
    grade.definirTexto(1, 2, "P7");
    grade.clicarCelula(1, 1);
    EXPECT_EQ(realceAtivo, 1);
    EXPECT_TRUE(marcado());
    EXPECT_TRUE(roteiro::registros().empty());
    area(j).simularMouse(Evento::pressionar, 1, 0, 20, 20);
    area(j).simularMouse(Evento::soltar, 1, 0, 20, 20);
    EXPECT_EQ(realceAtivo, 0);
    EXPECT_FALSE(marcado());
    // The click on empty sketch picked nothing and says nothing.
    EXPECT_EQ(j.janela.textoStatus(1), "");
    EXPECT_TRUE(roteiro::registros().empty());
    // An empty cell asks nothing; a word that names no element is reported.
    grade.definirTexto(2, 1, "");
    grade.clicarCelula(2, 1);
    EXPECT_TRUE(roteiro::registros().empty());
    grade.definirTexto(2, 1, "NOTHING9");
    grade.clicarCelula(2, 1);
    EXPECT_EQ(realceAtivo, 0);
    EXPECT_FALSE(roteiro::registros().empty());
}

// ---------------------------------------------------------------- controls and rectangle request

TEST_F(EsbocoTeste, ControlsComeBackOnlyWhenTheLastDisableIsGivenBack) {
    JanelaPrincipal& j = abrir();
    plataforma::BarraFerramentas& grupos = j.tb(0);
    const int i = grupos.indice("r1");
    ASSERT_GT(i, 0);
    const auto ligado = [&] { return grupos.habilitado(i); };
    EXPECT_EQ(j.habilitarControlesCroqui(true), 0);
    EXPECT_TRUE(ligado());
    EXPECT_EQ(j.habilitarControlesCroqui(false), 1);
    EXPECT_FALSE(ligado());
    EXPECT_EQ(j.habilitarControlesCroqui(false), 2);
    EXPECT_EQ(j.habilitarControlesCroqui(true), 1);
    EXPECT_FALSE(ligado());
    EXPECT_EQ(j.habilitarControlesCroqui(true), 0);
    EXPECT_TRUE(ligado());
    // The one row of the bar numbered below zero (the technology banks)
    // gives a button outside the groups: left as it is, off or on.
    for (int b = 1; b <= grupos.contar(); ++b)
        EXPECT_EQ(grupos.papelBotao(b), grupos.chave(b) == "r32" ? plataforma::PapelBotao::foraDeGrupo
                                                                  : plataforma::PapelBotao::comum)
            << grupos.chave(b);
    const int fora = grupos.indice("r32");
    ASSERT_GT(fora, 0);
    EXPECT_FALSE(grupos.habilitado(fora));
    grupos.definirHabilitado(fora, true);
    EXPECT_EQ(j.habilitarControlesCroqui(false), 1);
    EXPECT_FALSE(ligado());
    EXPECT_TRUE(grupos.habilitado(fora));
    grupos.definirHabilitado(fora, false);
    EXPECT_EQ(j.habilitarControlesCroqui(true), 0);
    EXPECT_TRUE(ligado());
    EXPECT_FALSE(grupos.habilitado(fora));
    // The view bar: every button but the last one.
    j.habilitarBarraVista(false);
    plataforma::BarraFerramentas& vista = j.tb(20);
    EXPECT_FALSE(vista.habilitado(1));
    EXPECT_TRUE(vista.habilitado(vista.contar()));
    j.habilitarBarraVista(true);
    EXPECT_TRUE(vista.habilitado(1));
}

// The rectangle request waits for two clicks on the sketch and gives the
// corners in click order; any other button cancels it.
TEST_F(EsbocoTeste, RectangleRequestTakesTwoCornersOrIsCancelled) {
    JanelaPrincipal& j = abrir();
    const Vista v = vistas[0];
    const auto clique = [&j](int botao, double x, double y) {
        return [&j, botao, x, y] {
            area(j).simularMouse(Evento::mover, 0, 0, x, y);
            area(j).simularMouse(Evento::pressionar, botao, 0, x, y);
            area(j).simularMouse(Evento::soltar, botao, 0, x, y);
        };
    };
    roteiro::acrescentar({"retangulo", 0, "", clique(1, 300, 40)});
    roteiro::acrescentar({"retangulo", 0, "", clique(1, 60, 200)});
    Elemento a, b;
    EXPECT_TRUE(pedirRetangulo(j.estadoProprio.interacao, a, b));
    const Ponto pa = mundoDoPixel(v, 300, 40), pb = mundoDoPixel(v, 60, 200);
    EXPECT_NEAR(a.x, pa.x, 1e-4);
    EXPECT_NEAR(a.y, pa.y, 1e-4);
    EXPECT_NEAR(b.x, pb.x, 1e-4);
    EXPECT_NEAR(b.y, pb.y, 1e-4);
    EXPECT_EQ(estadoJanela().interacao.estadoRetangulo, 0);
    EXPECT_EQ(estadoJanela().interacao.modoJanela, 0);
    // The view was left as it was.
    EXPECT_EQ(vistas[0].altura, v.altura);
    // A right press at the first or the second corner cancels.
    for (int clicksAntes : {0, 1}) {
        if (clicksAntes) roteiro::acrescentar({"retangulo", 0, "", clique(1, 100, 100)});
        roteiro::acrescentar({"retangulo", 0, "", clique(2, 150, 150)});
        EXPECT_FALSE(pedirRetangulo(j.estadoProprio.interacao, a, b)) << clicksAntes;
        EXPECT_EQ(estadoJanela().interacao.estadoRetangulo, 0);
        EXPECT_EQ(estadoJanela().interacao.modoJanela, 0);
        EXPECT_TRUE(roteiro::vazio());
    }
    // While it waits, key presses are ignored.
    roteiro::acrescentar({"retangulo", 0, "", [&] {
                              const Vista antes = vistas[0];
                              area(j).simularTecla(37, 0);
                              EXPECT_EQ(vistas[0], antes);
                              clique(2, 5, 5)();
                          }});
    EXPECT_FALSE(pedirRetangulo(j.estadoProprio.interacao, a, b));
    // A wait that fails at either corner reaches the caller and leaves the
    // sketch out of the request.
    for (int clicksAntes : {0, 1}) {
        if (clicksAntes) roteiro::acrescentar({"retangulo", 0, "", clique(1, 100, 100)});
        roteiro::acrescentar({"retangulo", 0, "", [] { throw std::runtime_error("the wait went away"); }});
        EXPECT_THROW(pedirRetangulo(j.estadoProprio.interacao, a, b), std::runtime_error) << clicksAntes;
        EXPECT_EQ(j.estadoProprio.interacao.estadoRetangulo, 0) << clicksAntes;
        EXPECT_EQ(j.estadoProprio.interacao.modoJanela, 0) << clicksAntes;
        EXPECT_EQ(cursorElementos[0].marca, 0) << clicksAntes;
        EXPECT_TRUE(roteiro::vazio());
    }
}

}  // namespace

// The preview that follows the cursor while a sketch tool waits for a pick:
// scripted picks and moves through the real window, the previewed element
// measured against the picks by plain formulas, the sketch's picture against
// reference pictures, and Ctrl's angle steps carried into the stored line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "app/medidas_perfis_teste.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "windows/app/main/selecao_janela.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "platform/widgets/aplicacao.h"
#include "statements/output/leitor_iso.h"
#include "support/imagem_referencia.h"
#include "windows/app/sketch/previa_cursor.h"
#include "windows/view/previa_forma.h"
#include "drawing/redesenho.h"
#include "windows/view/temporarios.h"
#include "drawing/transformacoes.h"
#include "platform/widgets/superficie.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

// L1 (10, 20)-(50, 20), C1 radius 5 about (50, 20), the lone point P12 (5, 5).
const char* const programa = "P1, X10, Y20\r\nP2, X50, Y20\r\nL1, P1, P2\r\nC1, P2, R5\r\nP12, X5, Y5\r\n";

class PreviaCursorTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
        passoAngular_ = parametrosSistema.passoAngular;
        parametrosSistema.passoAngular = 15;
    }
    void TearDown() override {
        parametrosSistema.passoAngular = passoAngular_;
        perfilEmDefinicao = Perfil{};
        previaAtiva = 0;
        textoAnguloPrevia.clear();
        elementoEmConstrucao = Elemento{};
        estadoSaidaNC.simulacaoAtiva = false;
        zerarSelecaoEVistas();
        JanelaTeste::TearDown();
    }
    // The window on the program, a fifth of a unit per pixel about (28, 15):
    // every pick and cursor position of the tests in sight.
    JanelaPrincipal& abrir() {
        JanelaPrincipal& j = iniciar(escreverPrograma("previa.kvc", programa));
        plataforma::processarEventos();
        Vista& v = vistas[0];
        v.centroX = 28;
        v.centroY = 15;
        v.altura = static_cast<float>(0.2 * v.alturaPixels);
        redesenhar();
        return j;
    }
    static void executar(JanelaPrincipal& j, const char* chave) {
        const int i = j.tb(1).indice(chave);
        ASSERT_GT(i, 0) << chave;
        j.tb(1).clicar(i);
    }
    static void mover(JanelaPrincipal& j, double x, double y, int shift = 0) {
        j.janela.superficie().simularMouse(Evento::mover, 0, shift, converterXParaTela(x), converterYParaTela(y));
    }
    static void esc(JanelaPrincipal& j) {
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    }
    double passoAngular_ = 15;
};

// What the preview shows after a move: its first element, whether one is
// drawn, and the sketch's picture kept for the comparison.
struct Previa {
    bool ativa = false;
    Elemento e;
    Elemento cursor;
};

Previa lerPrevia() {
    Previa p;
    p.ativa = previaAtiva != 0 && perfilEmDefinicao.elementosAtivos > 0;
    if (p.ativa) p.e = perfilEmDefinicao.elementos[0];
    p.cursor = cursorElementos[0];
    return p;
}

Elemento extremo(const Elemento& e, int qual) {
    Elemento p;
    obterPontoDoElemento(qual, e, p);
    return p;
}

double anguloGraus(const Elemento& l) {
    const Elemento a = extremo(l, 1), b = extremo(l, 2);
    return std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
}

// Every pick mode of the sketch tools: the picks before the preview, the
// cursor's move (with its keys), the element previewed checked by what the
// picks and the cursor define, and the picture of the sketch at that moment.
TEST_F(PreviaCursorTeste, EachPickModePreviewsWhatTheToolWouldBuild) {
    struct Caso {
        const char* nome;
        const char* chave;
        const char* digitado;  // the calculator's answer, "" for none
        std::vector<std::pair<double, double>> cliques;
        int shiftUltimoClique;  // keys held at the last click
        int escsDepois;         // Escs that end the tool after the preview's
        double x, y;            // where the cursor goes
        std::function<void(const Previa&)> verificar;
    };
    const Caso casos[] = {
        // `reta`: the line from the point picked to the cursor.
        {"reta", "r10", "", {{5, 5}}, 0, 0, 25, 15,
         [](const Previa& p) {
             ASSERT_TRUE(p.ativa);
             EXPECT_EQ(p.e.tipo, tipoReta);
             EXPECT_NEAR(extremo(p.e, 1).x, 5, 1e-9);
             EXPECT_NEAR(extremo(p.e, 1).y, 5, 1e-9);
             EXPECT_NEAR(extremo(p.e, 2).x, p.cursor.x, 1e-9);
             EXPECT_NEAR(extremo(p.e, 2).y, p.cursor.y, 1e-9);
         }},
        // `reta` from a circle: the tangent from C1 to the cursor.
        {"tangente", "r10", "", {{55, 20}}, 0, 0, 30, 5,
         [](const Previa& p) {
             ASSERT_TRUE(p.ativa);
             const Elemento a = extremo(p.e, 1), b = extremo(p.e, 2);
             EXPECT_NEAR(std::hypot(a.x - 50, a.y - 20), 5, 1e-6);
             // Tangency: the radius to the touching point is square to the line.
             EXPECT_NEAR((a.x - 50) * (b.x - a.x) + (a.y - 20) * (b.y - a.y), 0, 1e-6);
             EXPECT_NEAR(b.x, p.cursor.x, 1e-6);
         }},
        // `circulo`: the circle about the centre picked through the cursor,
        // its radius to the display decimals.
        {"circulo", "r15", "", {{5, 5}}, 0, 0, 12, 8,
         [](const Previa& p) {
             ASSERT_TRUE(p.ativa);
             EXPECT_EQ(p.e.tipo, tipoCirculo);
             EXPECT_NEAR(p.e.x, 5, 1e-9);
             EXPECT_NEAR(p.e.y, 5, 1e-9);
             EXPECT_NEAR(p.e.raio, std::round(std::hypot(p.cursor.x - 5, p.cursor.y - 5) * 1000) / 1000, 1e-9);
         }},
        // `elementoEmDefinicao`: the circle of the typed radius hangs on the cursor.
        {"raio", "r14", "4", {}, 0, 0, 20, 10,
         [](const Previa& p) {
             ASSERT_TRUE(p.ativa);
             EXPECT_EQ(p.e.tipo, tipoCirculo);
             EXPECT_NEAR(p.e.x, p.cursor.x, 1e-9);
             EXPECT_NEAR(p.e.y, p.cursor.y, 1e-9);
             EXPECT_NEAR(std::fabs(p.e.raio), 4, 1e-9);
         }},
        // `arcoTresPontos`: the arc of a polyline through its two picks and the cursor.
        {"arco", "r18", "", {{5, 5}, {15, 15}}, 1, 0, 25, 5,
         [](const Previa& p) {
             ASSERT_TRUE(p.ativa);
             EXPECT_EQ(p.e.tipo, tipoCirculo);
             const double r = std::fabs(p.e.raio);
             EXPECT_NEAR(std::hypot(p.e.x - 5, p.e.y - 5), r, 1e-6);
             // (the second pick is a bare position: its pixel's point)
             EXPECT_NEAR(std::hypot(p.e.x - 15, p.e.y - 15), r, 0.1);
             EXPECT_NEAR(std::hypot(p.e.x - p.cursor.x, p.e.y - p.cursor.y), r, 1e-6);
         }},
        // `fimDaReta`: the line at Y10 from its first limit to the cursor.
        {"eixo", "r4", "10", {{5, 5}}, 0, 0, 25, 12,
         [](const Previa& p) {
             ASSERT_TRUE(p.ativa);
             EXPECT_NEAR(extremo(p.e, 1).x, 5, 1e-9);
             EXPECT_NEAR(extremo(p.e, 1).y, 10, 1e-9);
             EXPECT_NEAR(extremo(p.e, 2).x, p.cursor.x, 1e-9);
             EXPECT_NEAR(extremo(p.e, 2).y, 10, 1e-9);
         }},
        // `polar`: the perpendicular to L1 from P12 follows the cursor up.
        {"polar", "r22", "", {{30, 20}, {5, 5}}, 0, 1, 8, 15,
         [](const Previa& p) {
             ASSERT_TRUE(p.ativa);
             EXPECT_NEAR(extremo(p.e, 1).x, 5, 1e-9);
             EXPECT_NEAR(extremo(p.e, 1).y, 5, 1e-9);
             EXPECT_NEAR(extremo(p.e, 2).x, 5, 1e-9);
             EXPECT_NEAR(extremo(p.e, 2).y, p.cursor.y, 1e-9);
         }},
    };
    const int32_t cor = parametrosSistema.coresSistema[8];
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir();
        if (*c.digitado) roteiro::acrescentar({"calculadora", 0, c.digitado, nullptr});
        for (size_t k = 0; k < c.cliques.size(); ++k) {
            const auto [x, y] = c.cliques[k];
            const int shift = k + 1 == c.cliques.size() ? c.shiftUltimoClique : 0;
            roteiro::acrescentar({"selecao", 0, "", [&j, x = x, y = y, shift] {
                                      const double px = converterXParaTela(x), py = converterYParaTela(y);
                                      plataforma::SuperficieImagem& area = j.janela.superficie();
                                      area.simularMouse(Evento::mover, 0, 0, px, py);
                                      area.simularMouse(Evento::pressionar, 1, shift, px, py);
                                      area.simularMouse(Evento::soltar, 1, shift, px, py);
                                  }});
        }
        Previa visto;
        bool naCor = false;
        roteiro::acrescentar({"selecao", 0, "", [&] {
                                  mover(j, c.x, c.y);
                                  visto = lerPrevia();
                                  // Drawn over the background, the preview takes the selection colour.
                                  if (visto.ativa) {
                                      const Elemento m = visto.e.tipo == tipoCirculo
                                                             ? criarPontoXY(visto.e.x, visto.e.y + std::fabs(visto.e.raio))
                                                             : extremo(visto.e, 2);
                                      naCor = corPerto(*j.j0(0), m.x, m.y, cor, 2);
                                  }
                                  compararComReferencia(*j.j0(0), std::string("previa_") + c.nome);
                                  if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                      j.janela.gravarCaptura(std::string(pasta) + "/previa_" + c.nome + ".png");
                                  j.janela.superficie().simularTecla(27, 0);
                              }});
        // The axis line asks its value again; a tool that loops takes another Esc.
        if (std::string(c.chave) == "r4") roteiro::acrescentar({"calculadora", 0, "", nullptr});
        for (int k = 0; k < c.escsDepois; ++k) esc(j);
        executar(j, c.chave);
        EXPECT_TRUE(roteiro::vazio());
        c.verificar(visto);
        EXPECT_TRUE(naCor);
        // The pick over, its preview goes.
        EXPECT_EQ(previaAtiva, 0);
        encerrarJanela();
        limparEditorPrograma();
        roteiro::limpar();
        responderComoUsuario();
    }
}

// Ctrl held turns the line to the nearest step of the angle step (15
// degrees, halves to the even step): the preview, the status bar and the
// stored line all take the stepped angle, measured from the line table.
TEST_F(PreviaCursorTeste, CtrlStepsTheLineAngleIntoTheStoredLine) {
    struct Caso {
        double graus;      // the cursor's direction from P12
        double esperado;   // the stepped angle
    };
    const Caso casos[] = {{52, 45}, {80, 75}, {-100, -105}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.graus);
        JanelaPrincipal& j = abrir();
        const double a = c.graus * M_PI / 180;
        // Far enough that the cursor's pixel keeps the angle to a hundredth of a degree.
        const double x = 5 + 200 * std::cos(a), y = 5 + 200 * std::sin(a);
        vistas[0].altura = static_cast<float>(1.0 * vistas[0].alturaPixels);
        vistas[0].centroX = 5;
        vistas[0].centroY = 5;
        redesenhar();
        std::string texto, status;
        Previa visto;
        roteiro::acrescentar({"selecao", 0, "", [&j] { clicarNoEsboco(j, 5, 5); }});
        roteiro::acrescentar({"selecao", 0, "", [&] {
                                  const double px = converterXParaTela(x), py = converterYParaTela(y);
                                  plataforma::SuperficieImagem& area = j.janela.superficie();
                                  area.simularMouse(Evento::mover, 0, 2, px, py);
                                  visto = lerPrevia();
                                  texto = textoAnguloPrevia;
                                  status = j.janela.textoStatus(4);
                                  area.simularMouse(Evento::pressionar, 1, 2, px, py);
                                  area.simularMouse(Evento::soltar, 1, 2, px, py);
                              }});
        esc(j);
        executar(j, "r10");
        EXPECT_TRUE(roteiro::vazio());
        const std::string palavra = "A" + formatarNumero(c.esperado, "...0..");
        EXPECT_EQ(texto, palavra);
        EXPECT_EQ(status, palavra);
        ASSERT_TRUE(visto.ativa);
        EXPECT_NEAR(anguloGraus(visto.e), c.esperado, 1e-6);
        const std::vector<std::string> linhas = linhasDoEditor();
        ASSERT_FALSE(linhas.empty());
        EXPECT_NE(linhas.back().find(", " + palavra), std::string::npos) << linhas.back();
        const Elemento& l = documentoAtual.tabelaLinhas.at(2);
        EXPECT_NEAR(extremo(l, 1).x, 5, 1e-9);
        EXPECT_NEAR(extremo(l, 1).y, 5, 1e-9);
        EXPECT_NEAR(anguloGraus(l), c.esperado, 1e-6);
        encerrarJanela();
        limparEditorPrograma();
        roteiro::limpar();
        responderComoUsuario();
    }
}

// Ties between two steps go to the even step: 52.5 degrees (3.5 steps) to
// 60, 37.5 (2.5 steps) to 30; the cursor put exactly on the direction.
TEST_F(PreviaCursorTeste, CtrlStepTiesGoToTheEvenStep) {
    JanelaPrincipal& j = abrir();
    const std::pair<double, double> casos[] = {{52.5, 60}, {37.5, 30}, {-7.5, 0}};
    for (const auto& [graus, esperado] : casos) {
        SCOPED_TRACE(graus);
        std::string texto;
        double angulo = 999;
        roteiro::acrescentar({"selecao", 0, "", [&, graus = graus] {
                                  cursorElementos[1] = criarPontoXY(5, 5);
                                  cursorElementos[0].x = 5 + 20 * std::cos(graus * M_PI / 180);
                                  cursorElementos[0].y = 5 + 20 * std::sin(graus * M_PI / 180);
                                  estadoJanela().interacao.teclasModificadoras = 2;
                                  atualizarPrevia(estadoJanela());
                                  texto = textoAnguloPrevia;
                                  if (previaAtiva != 0) angulo = anguloGraus(perfilEmDefinicao.elementos[0]);
                                  estadoJanela().interacao.teclasModificadoras = 0;
                                  j.janela.superficie().simularTecla(27, 0);
                              }});
        int32_t mascara = 129;
        pedirSelecao(estadoJanela(), mascara, ModoPrevia::reta);
        EXPECT_EQ(texto, "A" + formatarNumero(esperado, "...0.."));
        EXPECT_NEAR(angulo, esperado, 1e-9);
    }
}

// The preview reads the keys of the state it is handed, not the one state:
// Ctrl held in a state of its own snaps 52.5 degrees to 60, and Ctrl held
// only in the one state leaves the direction as it is.
TEST_F(PreviaCursorTeste, ThePreviewReadsTheKeysOfTheStateItIsHanded) {
    JanelaPrincipal& j = abrir();
    struct Caso {
        int32_t teclasProprias, teclasDaJanela;
        double esperado;
    };
    for (const Caso& c : {Caso{2, 0, 60}, Caso{0, 2, 52.5}}) {
        SCOPED_TRACE(c.esperado);
        double angulo = 999;
        roteiro::acrescentar({"selecao", 0, "", [&] {
                                  EstadoJanela proprio;
                                  proprio.interacao.teclasModificadoras = c.teclasProprias;
                                  estadoJanela().interacao.teclasModificadoras = c.teclasDaJanela;
                                  cursorElementos[1] = criarPontoXY(5, 5);
                                  cursorElementos[0].x = 5 + 20 * std::cos(52.5 * M_PI / 180);
                                  cursorElementos[0].y = 5 + 20 * std::sin(52.5 * M_PI / 180);
                                  atualizarPrevia(proprio);
                                  if (previaAtiva != 0) angulo = anguloGraus(perfilEmDefinicao.elementos[0]);
                                  estadoJanela().interacao.teclasModificadoras = 0;
                                  j.janela.superficie().simularTecla(27, 0);
                              }});
        int32_t mascara = 129;
        pedirSelecao(estadoJanela(), mascara, ModoPrevia::reta);
        EXPECT_NEAR(angulo, c.esperado, 1e-9);
    }
}

// The cases where nothing can be shown: the cursor on the centre of the
// circle being drawn, three positions on one line for the arc, and any move
// while the 2D simulation runs.
TEST_F(PreviaCursorTeste, NoPreviewWhereNothingCanBeBuilt) {
    JanelaPrincipal& j = abrir();
    const auto pedirCom = [&](ModoPrevia modo, const std::function<void()>& preparar) {
        bool ativa = true;
        roteiro::acrescentar({"selecao", 0, "", [&] {
                                  preparar();
                                  atualizarPrevia(estadoJanela());
                                  ativa = previaAtiva != 0;
                                  j.janela.superficie().simularTecla(27, 0);
                              }});
        int32_t mascara = 129;
        pedirSelecao(estadoJanela(), mascara, modo);
        return ativa;
    };
    // The circle, the cursor on the centre.
    EXPECT_FALSE(pedirCom(ModoPrevia::circulo, [] {
        cursorElementos[1] = criarPontoXY(5, 5);
        cursorElementos[0].x = 5;
        cursorElementos[0].y = 5;
    }));
    // The arc, three positions on one line.
    EXPECT_FALSE(pedirCom(ModoPrevia::arcoTresPontos, [] {
        cursorElementos[2] = criarPontoXY(0, 0);
        cursorElementos[1] = criarPontoXY(10, 10);
        cursorElementos[0].x = 20;
        cursorElementos[0].y = 20;
    }));
    // The line during the simulation.
    EXPECT_FALSE(pedirCom(ModoPrevia::reta, [] {
        estadoSaidaNC.simulacaoAtiva = true;
        cursorElementos[1] = criarPontoXY(5, 5);
        cursorElementos[0].x = 20;
        cursorElementos[0].y = 20;
    }));
    estadoSaidaNC.simulacaoAtiva = false;
}

// With "Macro search." pressed a pick with no preview shows a crosshair through
// the cursor across the whole view; released, none.
TEST_F(PreviaCursorTeste, MacroSearchShowsACrosshairAtTheCursor) {
    JanelaPrincipal& j = abrir();
    const int32_t cor = parametrosSistema.coresSistema[8];
    bool marcada = false, bordaEsquerda = false, bordaAlto = false, semBotao = true;
    roteiro::acrescentar({"selecao", 0, "", [&] {
                              // (the sketch's image is made anew when the snap bar shows)
                              plataforma::SuperficieRaster& s = *j.j0(0);
                              plataforma::BarraFerramentas& barra = j.tb(8);
                              barra.definirValor(barra.indice("r28"), true);
                              mover(j, 20, 10);
                              marcada = cruzCursor.marca != 0;
                              const int px = converterXParaTela(cursorElementos[0].x);
                              const int py = converterYParaTela(cursorElementos[0].y);
                              bordaEsquerda = s.corPixel(1, py) == cor;
                              bordaAlto = s.corPixel(px, 1) == cor;
                              barra.definirValor(barra.indice("r28"), false);
                              mover(j, 22, 12);
                              semBotao = cruzCursor.marca == 0 && s.corPixel(1, converterYParaTela(cursorElementos[0].y)) != cor;
                              j.janela.superficie().simularTecla(27, 0);
                          }});
    int32_t mascara = 129;
    pedirSelecao(estadoJanela(), mascara, ModoPrevia::nenhuma);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(marcada);
    EXPECT_TRUE(bordaEsquerda);
    EXPECT_TRUE(bordaAlto);
    EXPECT_TRUE(semBotao);
}

}  // namespace

namespace {

// A rectangle being placed: Shift moves its base point so that the corner
// stays under the cursor with the size kept; the stored rectangle starts at
// the moved base, named by its coordinate pair. Ctrl turns the shape so that
// its corner points at the cursor.
TEST_F(PreviaCursorTeste, ShapeKeysMoveTheBaseOrTurnTheShape) {
    JanelaPrincipal& j = abrir();
    const auto evento = [&j](Evento e, int botao, int shift, double x, double y) {
        j.janela.superficie().simularMouse(e, botao, shift, converterXParaTela(x), converterYParaTela(y));
    };
    double u = 0, v = 0, anguloGirado = 0;
    Elemento base;
    passoCliqueNoEsboco(j, 10, 5);
    roteiro::acrescentar({"selecao", 0, "", [&] {
                              evento(Evento::mover, 0, 0, 30, 15);
                              u = larguraForma, v = alturaForma;
                              // Ctrl: the corner (u, v) turns towards the cursor put a quarter turn on.
                              evento(Evento::mover, 0, 2, 10 - v, 5 + u);
                              anguloGirado = anguloForma * 180 / M_PI;
                              anguloForma = 0;
                              evento(Evento::mover, 0, 0, 30, 15);
                              evento(Evento::mover, 0, 1, 40, 30);
                              base = primeiraEscolhaDaForma();
                              evento(Evento::pressionar, 1, 1, 40, 30);
                              evento(Evento::soltar, 1, 1, 40, 30);
                          }});
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarOk(); }});
    esc(j);
    const int botao = j.tb(3).indice("r1");
    ASSERT_GT(botao, 0);
    j.tb(3).definirVisivel(true);
    j.tb(3).clicar(botao);
    EXPECT_TRUE(roteiro::vazio());
    // (to a pixel's angle at that distance)
    EXPECT_NEAR(anguloGirado, 90, 1);
    // The base moved by the cursor's step, the size kept.
    EXPECT_NEAR(base.x, 40 - u, 0.2 + 1e-3);
    EXPECT_NEAR(base.y, 30 - v, 0.2 + 1e-3);
    const std::string ultima = linhasDoEditor().back();
    EXPECT_NE(ultima.find("PFRET"), std::string::npos) << ultima;
    EXPECT_NE(ultima.find(base.nome), std::string::npos) << ultima << " " << base.nome;
    // The stored rectangle, measured from its elements, lies between the
    // moved base and the second click.
    const Perfil& p = documentoAtual.tabelaPerfis.at(static_cast<size_t>(documentoAtual.maiorNumeroPerfil));
    double xMin = 1e9, yMin = 1e9, xMax = -1e9, yMax = -1e9;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        for (int qual : {1, 2}) {
            const Elemento e = extremo(p.elementos[static_cast<size_t>(i)], qual);
            xMin = std::min(xMin, e.x), xMax = std::max(xMax, e.x);
            yMin = std::min(yMin, e.y), yMax = std::max(yMax, e.y);
        }
    }
    EXPECT_NEAR(xMin, base.x, 1e-3);
    EXPECT_NEAR(yMin, base.y, 1e-3);
    EXPECT_NEAR(xMax - xMin, u, 1e-3);
    EXPECT_NEAR(yMax - yMin, v, 1e-3);
}

}  // namespace

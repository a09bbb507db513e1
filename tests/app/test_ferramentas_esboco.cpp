// The sketch toolbar's tools through the real window: scripted picks on the
// sketch, the statement each tool stores, the element it made measured from
// the drawing, and Esc storing nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/sketch/ferramentas_esboco.h"
#include "app/janela_teste.h"
#include "app/medidas_perfis_teste.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "platform/widgets/aplicacao.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "drawing/transformacoes.h"
#include "statements/display/visibilidade.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

// The horizontal line L1 (10, 20)-(50, 20), the vertical L2 (30, 0)-(30, 40),
// the circle C1 of radius 5 about (50, 20) and the lone point P12 at (5, 5).
const char* const programa =
    "P1, X10, Y20\r\nP2, X50, Y20\r\nL1, P1, P2\r\nC1, P2, R5\r\nP12, X5, Y5\r\n"
    "P3, X30, Y0\r\nP4, X30, Y40\r\nL2, P3, P4\r\n";

class FerramentasEsbocoTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerar();
    }
    void TearDown() override {
        zerar();
        JanelaTeste::TearDown();
    }
    static void zerar() { zerarSelecaoEVistas(); }
    // The window on the program, a tenth of a unit per pixel about (30, 20).
    JanelaPrincipal& abrir(const std::string& texto = programa) {
        proprias_ = 0;
        for (char ch : texto) proprias_ += ch == '\n';
        JanelaPrincipal& j = iniciar(escreverPrograma("ferramentas.kvc", texto));
        ajustarVistaDeTeste(30, 20);
        return j;
    }
    static void clicar(JanelaPrincipal& j, double x, double y) { clicarNoEsboco(j, x, y); }
    // The user's picks while the tool waits, each a click at a world point,
    // then Esc to end the tool.
    static void roteirizar(JanelaPrincipal& j, const std::vector<std::pair<double, double>>& cliques, bool esc = true) {
        for (const auto& [x, y] : cliques)
            roteiro::acrescentar({"selecao", 0, "", [&j, x = x, y = y] { clicar(j, x, y); }});
        if (esc) roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    }
    // The sketch-toolbar button as the user clicks it.
    static void executar(JanelaPrincipal& j, const char* chave) {
        const int i = j.tb(1).indice(chave);
        ASSERT_GT(i, 0) << chave;
        j.tb(1).clicar(i);
    }
    // The statements stored after the program's own lines.
    std::vector<std::string> novasLinhas() const {
        const std::vector<std::string> linhas = linhasDoEditor();
        const size_t proprias = proprias_;
        return linhas.size() > proprias ? std::vector<std::string>(linhas.begin() + proprias, linhas.end())
                                        : std::vector<std::string>{};
    }
    size_t proprias_ = 0;
};

const Elemento& ponto(int n) { return documentoAtual.tabelaPontos.at(static_cast<size_t>(n)); }
const Elemento& linha(int n) { return documentoAtual.tabelaLinhas.at(static_cast<size_t>(n)); }
const Elemento& circulo(int n) { return documentoAtual.tabelaCirculos.at(static_cast<size_t>(n)); }

// Distance of (x, y) from the carrier through the line's two end points.
double foraDaLinha(const Elemento& l, double x, double y) {
    Elemento a, b;
    obterPontoDoElemento(1, l, a);
    obterPontoDoElemento(2, l, b);
    const double dx = b.x - a.x, dy = b.y - a.y;
    return std::fabs((x - a.x) * dy - (y - a.y) * dx) / std::hypot(dx, dy);
}

// Each tool: the picks, the statements stored, and the element checked by
// what the picks define.
TEST_F(FerramentasEsbocoTeste, EachToolStoresItsStatementAndBuildsTheElement) {
    struct Caso {
        const char* chave;
        const char* digitado;  // the calculator's answer, "" for none
        std::vector<std::pair<double, double>> cliques;
        std::vector<std::string> linhas;
        std::function<void()> verificar;
    };
    const double a = 3 * M_PI / 4;
    const Caso casos[] = {
        {"r1", "", {{5, 5}}, {"P5, P12"},
         [] { EXPECT_NEAR(ponto(5).x, 5, 1e-9); EXPECT_NEAR(ponto(5).y, 5, 1e-9); }},
        {"r2", "", {{10, 20}, {50, 20}}, {"P5, P1, P2"},
         [] { EXPECT_NEAR(ponto(5).x, 30, 1e-9); EXPECT_NEAR(ponto(5).y, 20, 1e-9); }},
        // Two crossing lines: the single crossing, written with the sign.
        {"r3", "", {{20, 20}, {30, 10}}, {"P5, -L1, L2"},
         [] { EXPECT_NEAR(ponto(5).x, 30, 1e-9); EXPECT_NEAR(ponto(5).y, 20, 1e-9); }},
        // Line and circle: the crossing nearer the second click.
        {"r3", "", {{40, 20}, {50 + 5 * std::cos(a), 20 + 5 * std::sin(a)}}, {},
         [] { EXPECT_NEAR(ponto(5).x, 45, 1e-9); EXPECT_NEAR(ponto(5).y, 20, 1e-9); }},
        // One point projected on two elements in turn.
        {"r25", "", {{5, 5}, {20, 20}, {30, 10}}, {"P5, P12, L1", "P6, P12, L2"},
         [] {
             EXPECT_NEAR(ponto(5).x, 5, 1e-9); EXPECT_NEAR(ponto(5).y, 20, 1e-9);
             EXPECT_NEAR(ponto(6).x, 30, 1e-9); EXPECT_NEAR(ponto(6).y, 5, 1e-9);
         }},
        {"r10", "", {{5, 5}, {30, 0}}, {"L3, P12, P3"},
         [] { EXPECT_NEAR(foraDaLinha(linha(3), 5, 5), 0, 1e-9); EXPECT_NEAR(foraDaLinha(linha(3), 30, 0), 0, 1e-9); }},
        // The bisector of the corner the clicks stand in: through (30, 20)
        // and (20, 30).
        {"r20", "", {{20, 20}, {30, 30}}, {"L3, -L1, L2"},
         [] { EXPECT_NEAR(foraDaLinha(linha(3), 30, 20), 0, 1e-9); EXPECT_NEAR(foraDaLinha(linha(3), 20, 30), 0, 1e-9); }},
        // A parallel on the clicked side: above L1, at y 25.
        {"r7", "5", {{20, 20.2}}, {"L3, L1, D-5"},
         [] { EXPECT_NEAR(foraDaLinha(linha(3), 0, 25), 0, 1e-9); EXPECT_NEAR(foraDaLinha(linha(3), 100, 25), 0, 1e-9); }},
        {"r14", "3", {{5, 5}}, {"C2, P12, R3"},
         [] { EXPECT_NEAR(circulo(2).x, 5, 1e-9); EXPECT_NEAR(circulo(2).y, 5, 1e-9); EXPECT_NEAR(std::fabs(circulo(2).raio), 3, 1e-9); }},
        {"r15", "", {{5, 5}, {20, 20}}, {"C2, P12, L1"},
         [] { EXPECT_NEAR(circulo(2).x, 5, 1e-9); EXPECT_NEAR(circulo(2).y, 5, 1e-9); EXPECT_NEAR(std::fabs(circulo(2).raio), 15, 1e-9); }},
        // A circle of radius 3 in the corner of L1 and L2 the clicks stand
        // in, as a circle and as a fillet.
        {"r12", "3", {{20, 20}, {30, 10}}, {"C2,L1,-L2,R-3"},
         [] { EXPECT_NEAR(circulo(2).x, 27, 1e-9); EXPECT_NEAR(circulo(2).y, 17, 1e-9); EXPECT_NEAR(std::fabs(circulo(2).raio), 3, 1e-9); }},
        {"r11", "3", {{20, 20}, {30, 10}}, {"C2,L1,-L2,R-3, CC"},
         [] { EXPECT_NEAR(circulo(2).x, 27, 1e-9); EXPECT_NEAR(circulo(2).y, 17, 1e-9); EXPECT_NEAR(std::fabs(circulo(2).raio), 3, 1e-9); }},
        // Through three points: the circumcentre of (5, 5), (10, 20), (30, 0).
        {"r21", "", {{5, 5}, {10, 20}, {30, 0}}, {"C2,P12,P1,P3, (18.686, 8.78)"},
         [] {
             const double ax = 5, ay = 5, bx = 10, by = 20, cx = 30, cy = 0;
             const double d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by));
             const double ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay) + (cx * cx + cy * cy) * (ay - by)) / d;
             const double uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx) + (cx * cx + cy * cy) * (bx - ax)) / d;
             EXPECT_NEAR(circulo(2).x, ux, 1e-9); EXPECT_NEAR(circulo(2).y, uy, 1e-9);
             EXPECT_NEAR(std::fabs(circulo(2).raio), std::hypot(ax - ux, ay - uy), 1e-9);
         }},
        // Three pieces from P12 by P3 and P2 back near the start: closed on
        // the answer Yes.
        {"r18", "", {{5, 5}, {30, 0}, {50, 20}, {10, 20}},
         {"L3, P12, P3", "L4, (pe, L3), P2", "L5, (pe, L4), P1", "L6, (pe, L5), (pi, L3)"},
         [] {
             EXPECT_NEAR(foraDaLinha(linha(6), 10, 20), 0, 1e-9);
             EXPECT_NEAR(foraDaLinha(linha(6), 5, 5), 0, 1e-9);
         }},
        // The arc through the same points takes the circle table's number.
        {"r13", "", {{5, 5}, {10, 20}, {30, 0}}, {"A2,P12,P1,P3, (18.686, 8.78)"},
         [] { EXPECT_NEAR(std::hypot(circulo(2).x - 5, circulo(2).y - 5), std::fabs(circulo(2).raio), 1e-9); }},
        // Square to L1 from P12 up to L1.
        {"r22", "", {{20, 20}, {5, 5}, {20, 20}}, {"L3, P12, L1, A90,L1"},
         [] { EXPECT_NEAR(foraDaLinha(linha(3), 5, 0), 0, 1e-9); EXPECT_NEAR(foraDaLinha(linha(3), 5, 100), 0, 1e-9); }},
        // From P12 at 30 degrees for 10.
        {"r9", "10|30", {{5, 5}}, {"L3, P12, A30, D10"},
         [] {
             EXPECT_NEAR(foraDaLinha(linha(3), 5, 5), 0, 1e-9);
             EXPECT_NEAR(foraDaLinha(linha(3), 5 + 10 * std::cos(M_PI / 6), 5 + 10 * std::sin(M_PI / 6)), 0, 1e-9);
         }},
        // A parallel to L1 through P12.
        {"r8", "", {{20, 20}, {5, 5}}, {"L3, L1, P12"},
         [] { EXPECT_NEAR(foraDaLinha(linha(3), 5, 5), 0, 1e-9); EXPECT_NEAR(foraDaLinha(linha(3), 100, 5), 0, 1e-9); }},
        // Side 5 and nothing else: 5 on both lines, from one click inside
        // the corner of L1 and L2.
        {"r6", "5", {{29.8, 20.2}}, {"L3, L1, D5, L2, D5"},
         [] { EXPECT_NEAR(foraDaLinha(linha(3), 25, 20), 0, 1e-9); EXPECT_NEAR(foraDaLinha(linha(3), 30, 25), 0, 1e-9); }},
        // Y 10 from the start of L2 to P12 (right to left), and X 40 from
        // L1, which it misses, to the circle's upper crossing.
        {"r4", "10", {{30, 10}, {5, 5}}, {"L3, -LX, Y10, L2, P12"},
         [] { EXPECT_NEAR(foraDaLinha(linha(3), 0, 10), 0, 1e-9); EXPECT_NEAR(foraDaLinha(linha(3), 100, 10), 0, 1e-9); }},
        {"r5", "48", {{20, 20}, {50 - 2, 20 + std::sqrt(21.0)}}, {"L3, -LY, X48, L1, C1"},
         [] {
             Elemento a, b;
             obterPontoDoElemento(1, linha(3), a);
             obterPontoDoElemento(2, linha(3), b);
             EXPECT_NEAR(a.x, 48, 1e-9); EXPECT_NEAR(b.x, 48, 1e-9);
             EXPECT_NEAR(std::min(a.y, b.y), 20, 1e-9);
             EXPECT_NEAR(std::max(a.y, b.y), 20 + std::sqrt(21.0), 1e-9);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        JanelaPrincipal& j = abrir();
        const std::string digitado = c.digitado;
        // The panels take their rows' texts, separated by "|".
        if (std::string(c.chave) == "r6" || std::string(c.chave) == "r9")
            roteiro::acrescentar({"parametros", 0, "", [digitado] {
                                      PainelParametros& p = painelParametros();
                                      const size_t barra = digitado.find('|');
                                      p.digitar(0, digitado.substr(0, barra));
                                      if (barra != std::string::npos) p.digitar(1, digitado.substr(barra + 1));
                                      p.pressionarOk();
                                  }});
        else if (!digitado.empty())
            roteiro::acrescentar({"calculadora", 0, digitado, nullptr});
        // The axis lines ask their value again: a cancelled one ends them.
        const bool eixo = std::string(c.chave) == "r4" || std::string(c.chave) == "r5";
        roteirizar(j, c.cliques, !eixo);
        if (eixo) roteiro::acrescentar({"calculadora", 0, "", nullptr});
        const bool polilinha = std::string(c.chave) == "r18";
        if (polilinha) roteiro::acrescentar({"caixa", plataforma::respostaSim, "", nullptr});
        executar(j, c.chave);
        EXPECT_TRUE(roteiro::vazio());
        const std::vector<std::string> linhas = novasLinhas();
        if (!c.linhas.empty()) EXPECT_EQ(linhas, c.linhas);
        else EXPECT_EQ(linhas.size(), 1u);
        // Only the polyline asks, whether to close it.
        EXPECT_EQ(caixasMostradas(), polilinha ? std::vector<std::string>{"Do I close polyline ?"} : std::vector<std::string>{});
        c.verificar();
        encerrarJanela();
        limparEditorPrograma();
        roteiro::limpar();
        responderComoUsuario();
    }
}

// The key "P" offers the point tools in a menu, with the rows' separator
// before the profiles; the chosen one runs.
TEST_F(FerramentasEsbocoTeste, ShortcutKeyMenuRunsTheChosenTool) {
    JanelaPrincipal& j = abrir();
    roteiro::acrescentar({"menu", 1, "", nullptr});
    roteirizar(j, {{5, 5}});
    j.janela.superficie().simularTecla('P', 0, "p");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(novasLinhas(), std::vector<std::string>{"P5, P12"});
    std::string menu;
    for (const auto& r : roteiro::registros())
        if (r.tipo == "menu") menu = r.texto;
    EXPECT_EQ(menu, "&Point\n&Intersection\n&XY\nP&rojection\n-\nPr&ofile\n&Stored profile\n");
}

// On the screen the key's menu is headed by its "ESC" entry, the bold
// default one: a real click on it closes the menu and starts no tool.
TEST_F(FerramentasEsbocoTeste, TheShortcutMenusEscEntryIsABoldEntryThatStartsNothing) {
    JanelaPrincipal& j = abrir();
    bool visto = false;
    plataforma::Temporizador relogio;
    relogio.aoDisparar = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        relogio.desligar();
        visto = true;
        const QList<QAction*> acoes = menu->actions();
        if (acoes.size() < 2) {
            ADD_FAILURE() << "the menu holds " << acoes.size() << " entries";
            menu->close();
            return;
        }
        QAction* cabeca = acoes[0];
        EXPECT_EQ(cabeca->text().toStdString(), "ESC");
        EXPECT_FALSE(cabeca->isSeparator());
        EXPECT_TRUE(cabeca->isEnabled());
        EXPECT_EQ(menu->defaultAction(), cabeca);
        EXPECT_TRUE(cabeca->font().bold());
        EXPECT_EQ(acoes[1]->text().toStdString(), "&Point");
        const QPointF centro = QRectF(menu->actionGeometry(cabeca)).center();
        for (const QEvent::Type tipo : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent evento(tipo, centro, menu->mapToGlobal(centro), tipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                               tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &evento);
        }
        // A head that is no entry leaves the menu open: closed here, so
        // that the test fails instead of waiting.
        if (menu->isVisible()) {
            ADD_FAILURE() << "a click on the head left the menu open";
            menu->close();
        }
    };
    relogio.ligar(50);
    roteiro::desativar();
    j.janela.superficie().simularTecla('P', 0, "p");
    roteiro::ativar();
    relogio.desligar();
    EXPECT_TRUE(visto);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(novasLinhas().empty());
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_EQ(j.janela.textoStatus(3), "");
    EXPECT_EQ(ultimoErro.numeroErro, 0);
}

// A click on empty space places a point there; a pair without crossing is
// reported and the tool waits for the next; the complement keeps the arc's
// name; keys of no tool do nothing.
TEST_F(FerramentasEsbocoTeste, FreeClicksFailedPairsComplementsAndOtherKeys) {
    JanelaPrincipal& j = abrir(std::string(programa) + "P6, X10, Y30\r\nP7, X50, Y30\r\nL3, P6, P7\r\nC2, P12, R4, A0, A90\r\n");
    roteirizar(j, {{20, 35}});
    executar(j, "r1");
    ASSERT_EQ(novasLinhas().size(), 1u);
    EXPECT_EQ(novasLinhas()[0].rfind("P5, ", 0), 0u) << novasLinhas()[0];
    // Within the pixel the click fell on.
    EXPECT_NEAR(ponto(5).x, 20, 0.1);
    EXPECT_NEAR(ponto(5).y, 35, 0.1);
    // L1 and L3 are parallel: message 22 names both, nothing is stored,
    // and the tool goes on to the next pair.
    roteirizar(j, {{20, 20}, {20, 30}, {20, 20}, {30, 10}});
    executar(j, "r3");
    EXPECT_TRUE(roteiro::vazio());
    const std::vector<std::string> linhas = novasLinhas();
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[1], "P8, -L1, L2");
    EXPECT_EQ(caixasMostradas(), std::vector<std::string>{"Parallel straight lines.\nL1\n\nL3"});
    // The quarter arc from 0 to 90 degrees becomes the three quarters from 90.
    roteirizar(j, {{5 + 4 * std::cos(M_PI / 4), 5 + 4 * std::sin(M_PI / 4)}});
    // The complement has no button of its own on this bar.
    executarBotaoCroqui(estadoJanela(), "r16");
    EXPECT_EQ(novasLinhas().back(), "C2, C2, COMP");
    EXPECT_NEAR(std::remainder(circulo(2).inicio - M_PI / 2, 2 * M_PI), 0, 1e-9);
    EXPECT_NEAR(std::remainder(circulo(2).fim, 2 * M_PI), 0, 1e-9);
    // A typed point, then the entry cancelled.
    roteiro::acrescentar({"xy", 1, "12\n34\n", nullptr});
    roteiro::acrescentar({"xy", 0, "", nullptr});
    executar(j, "r19");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(novasLinhas().back(), "P9, (12,34)");
    EXPECT_NEAR(ponto(9).x, 12, 1e-9);
    EXPECT_NEAR(ponto(9).y, 34, 1e-9);
    // Keys are compared exactly; unknown ones do nothing.
    const size_t antes = novasLinhas().size();
    for (const char* chave : {"R1", "r23", "r24", ""}) executarBotaoCroqui(estadoJanela(), chave);
    EXPECT_EQ(novasLinhas().size(), antes);
    EXPECT_EQ(caixasMostradas().size(), 1u);
}

// Esc at any pick stores nothing; keys of no tool do nothing.
TEST_F(FerramentasEsbocoTeste, EscStoresNothing) {
    struct Caso {
        const char* chave;
        std::vector<std::pair<double, double>> cliques;  // before the Esc
    };
    const Caso casos[] = {{"r1", {}}, {"r2", {{10, 20}}}, {"r3", {{20, 20}}}, {"r10", {{5, 5}}},
                          {"r25", {{5, 5}}}, {"r15", {{5, 5}}}, {"r20", {{20, 20}}}, {"r22", {{20, 20}}},
                          {"r8", {{20, 20}}}, {"r18", {{5, 5}}}, {"r13", {{5, 5}, {10, 20}}}};
    JanelaPrincipal& j = abrir();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        roteirizar(j, c.cliques);
        executar(j, c.chave);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(novasLinhas(), std::vector<std::string>{});
        EXPECT_EQ(documentoAtual.numPontos, 12);
        EXPECT_FALSE(selecaoDeFerramenta);
    }
}

}  // namespace

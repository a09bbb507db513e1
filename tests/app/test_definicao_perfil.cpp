// Profiles defined by picking elements on the sketch through the real
// window: the Profiles bar's Define profile (one pick per element, the popup
// menu on Esc) and Define profiles with macro (a selection chained into as
// many profiles as it forms); the stored statements read from the program
// and the profiles measured here by independent formulas.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "app/medidas_perfis_teste.h"
#include "texts/listas.h"
#include "kernel/profiles/perfis.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "windows/app/sketch/definicao_perfil.h"
#include "drawing/caneta.h"
#include "drawing/transformacoes.h"
#include "platform/widgets/superficie.h"
#include "support/janelas_teste.h"

namespace {

namespace roteiro = plataforma::roteiro;

std::string formatar(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.17g", v);
    return texto;
}

// A DXF drawing written entity by entity, on layer 0.
struct DesenhoDXF {
    std::string t = "0\nSECTION\n2\nENTITIES\n";
    void par(int codigo, double v) { t += std::to_string(codigo) + "\n" + formatar(v) + "\n"; }
    void linha(double x1, double y1, double x2, double y2) {
        t += "0\nLINE\n8\n0\n";
        par(10, x1), par(20, y1), par(11, x2), par(21, y2);
    }
    // An arc from a1 to a2 degrees; a full circle when a2 is not above a1.
    void arco(const char* tipo, double x, double y, double r, double a1, double a2) {
        t += std::string("0\n") + tipo + "\n8\n0\n";
        par(10, x), par(20, y), par(40, r);
        if (a2 > a1) par(50, a1), par(51, a2);
    }
    // A closed polyline through `vertices`, each with the bulge of the side
    // that leaves it.
    void poligonal(const std::vector<std::array<double, 3>>& vertices) {
        t += "0\nLWPOLYLINE\n8\n0\n";
        t += "90\n" + std::to_string(vertices.size()) + "\n70\n1\n";
        for (const auto& [x, y, bojo] : vertices) {
            par(10, x), par(20, y);
            if (bojo != 0) par(42, bojo);
        }
    }
    std::string texto() const { return t + "0\nENDSEC\n0\nEOF\n"; }
};

class DefinicaoPerfilTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
    }
    void TearDown() override {
        zerarSelecaoEVistas();
        JanelaTeste::TearDown();
    }
};

const Perfil& perfil(int32_t n) { return documentoAtual.tabelaPerfis.at(static_cast<size_t>(n)); }

// Every element starts where the one before ends, the last where the first starts.
bool fechado(const Perfil& p) {
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        double x1, y1, x2, y2, u1, v1, u2, v2;
        extremos(p.elementos[static_cast<size_t>(i)], x1, y1, x2, y2);
        extremos(p.elementos[static_cast<size_t>((i + 1) % p.elementosAtivos)], u1, v1, u2, v2);
        if (std::hypot(x2 - u1, y2 - v1) > 1e-6) return false;
    }
    return p.elementosAtivos > 0;
}

// The profiles of the table, every one closed: how many have the outline's
// area and how many the hole's (both anticlockwise); any other area fails.
std::pair<int, int> contarContornosEFuros(double areaContorno, double areaFuro) {
    int contornos = 0, furos = 0;
    for (int32_t n = 1; n <= documentoAtual.maiorNumeroPerfil; ++n) {
        const Perfil& p = documentoAtual.tabelaPerfis.at(static_cast<size_t>(n));
        if (p.elementosAtivos == 0) continue;
        SCOPED_TRACE(n);
        EXPECT_TRUE(fechado(p));
        const double area = areaComSinal(p);
        if (std::fabs(area - areaContorno) < 1e-6) ++contornos;
        else if (std::fabs(area - areaFuro) < 1e-3) ++furos;
        else ADD_FAILURE() << "area " << area;
    }
    return {contornos, furos};
}

// What the user does while the command waits: a click at a drawing point,
// Esc, or a choice of the popup menu with the calculator's answer.
struct Gesto {
    enum Tipo { clique, esc, menu, olhar, tecla, ok, arrasto, escNaCaixa, direito, acao } tipo;
    double x = 0, y = 0;
    int escolha = 0;
    std::string calculadora;
    double x2 = 0, y2 = 0;
    std::function<void()> fazer;
};
Gesto clique(double x, double y) { return {Gesto::clique, x, y, 0, ""}; }
Gesto esc() { return {Gesto::esc, 0, 0, 0, ""}; }
// Esc pressed in the statement box, shown and holding the keys.
Gesto escNaCaixa() { return {Gesto::escNaCaixa, 0, 0, 0, ""}; }
Gesto menu(int escolha, std::string calculadora = "") { return {Gesto::menu, 0, 0, escolha, std::move(calculadora)}; }
// While the next pick waits: the profile grown so far shows at (x, y) in the
// selection colour on the picture shown (saved as definicao.png when
// ORVANE_CAPTURA_DIR names a folder); then the click of the gesture after it.
Gesto olhar(double x, double y) { return {Gesto::olhar, x, y, 0, ""}; }
// A snap-bar key clicked while the next pick waits, before its click.
Gesto tecla(std::string chave) { return {Gesto::tecla, 0, 0, 0, std::move(chave)}; }
// The main window's confirm button clicked while a pick waits.
Gesto ok() { return {Gesto::ok, 0, 0, 0, ""}; }
// The left button pressed at (x, y), moved with it held and let go at (x2, y2).
Gesto arrasto(double x, double y, double x2, double y2) { return {Gesto::arrasto, x, y, 0, "", x2, y2}; }
// The right button clicked at (x, y) on the sketch while a pick waits.
Gesto direito(double x, double y) { return {Gesto::direito, x, y, 0, ""}; }
// Anything else the user does while a pick waits.
Gesto acao(std::function<void()> fazer) { return {Gesto::acao, 0, 0, 0, "", 0, 0, std::move(fazer)}; }

void arrastarNoEsboco(JanelaPrincipal& j, double x, double y, double x2, double y2) {
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    plataforma::SuperficieImagem& area = j.janela.superficie();
    const double px = converterXParaTela(x), py = converterYParaTela(y);
    const double qx = converterXParaTela(x2), qy = converterYParaTela(y2);
    area.simularMouse(Evento::mover, 0, 0, px, py);
    area.simularMouse(Evento::pressionar, 1, 0, px, py);
    for (int k = 1; k <= 4; ++k)
        area.simularMouse(Evento::mover, 1, 0, px + (qx - px) * k / 4, py + (qy - py) * k / 4);
    area.simularMouse(Evento::soltar, 1, 0, qx, qy);
}

int pixelsDeSelecao(double x, double y) {
    auto& s = dynamic_cast<plataforma::SuperficieRaster&>(*contextoDesenho().superficie);
    const int32_t cor = parametrosSistema.coresSistema[8];
    const int px = converterXParaTela(x), py = converterYParaTela(y);
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) n += s.corPixel(px + dx, py + dy) == cor ? 1 : 0;
    return n;
}

void roteirizar(JanelaPrincipal& j, const std::vector<Gesto>& gestos) {
    std::vector<std::string> teclas;
    for (size_t i = 0; i < gestos.size(); ++i) {
        const Gesto& g = gestos[i];
        if (g.tipo == Gesto::tecla) {
            teclas.push_back(g.calculadora);
        } else if (g.tipo == Gesto::clique && !teclas.empty()) {
            roteiro::acrescentar({"selecao", 0, "", [&j, g, teclas] {
                                      plataforma::BarraFerramentas& barra = j.tb(8);
                                      for (const std::string& t : teclas) barra.clicar(barra.indice(t));
                                      clicarNoEsboco(j, g.x, g.y);
                                  }});
            teclas.clear();
        } else if (g.tipo == Gesto::olhar && i + 1 < gestos.size()) {
            const Gesto proximo = gestos[++i];
            roteiro::acrescentar({"selecao", 0, "", [&j, g, proximo] {
                                      EXPECT_GT(pixelsDeSelecao(g.x, g.y), 0);
                                      if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                          dynamic_cast<plataforma::SuperficieRaster&>(*contextoDesenho().superficie)
                                              .salvarPng(std::string(pasta) + "/definicao.png");
                                      clicarNoEsboco(j, proximo.x, proximo.y);
                                  }});
        } else if (g.tipo == Gesto::clique) {
            passoCliqueNoEsboco(j, g.x, g.y);
        } else if (g.tipo == Gesto::esc) {
            roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        } else if (g.tipo == Gesto::escNaCaixa) {
            roteiro::acrescentar({"selecao", 0, "", [&j] {
                                      plataforma::CaixaLinha& caixa = j.janela.caixaTeclado();
                                      caixa.definirVisivel(true);
                                      caixa.darFoco();
                                      caixa.simularTecla(27, 0);
                                  }});
        } else if (g.tipo == Gesto::ok) {
            roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.botaoOk().clicar(); }});
        } else if (g.tipo == Gesto::direito) {
            passoCliqueNoEsboco(j, g.x, g.y, 2);
        } else if (g.tipo == Gesto::acao) {
            roteiro::acrescentar({"selecao", 0, "", g.fazer});
        } else if (g.tipo == Gesto::arrasto) {
            roteiro::acrescentar({"selecao", 0, "", [&j, g] { arrastarNoEsboco(j, g.x, g.y, g.x2, g.y2); }});
        } else {
            roteiro::acrescentar({"menu", g.escolha, "", nullptr});
            if (!g.calculadora.empty()) roteiro::acrescentar({"calculadora", 0, g.calculadora, nullptr});
        }
    }
}

// The command of the Profiles bar's key `chave` ("r1" Define profile, "r19"
// with macro) run with the user's `gestos`, each box answered OK and
// `respostas` giving the standing answers it adds; the lines it stored.
std::vector<std::string> executarComando(JanelaPrincipal& j, const char* chave, const std::vector<Gesto>& gestos,
                                         const std::function<void()>& respostas = nullptr) {
    const size_t antes = linhasDoEditor().size();
    roteiro::limpar();
    responderComoUsuario();
    if (respostas) respostas();
    roteirizar(j, gestos);
    plataforma::BarraFerramentas& barra = j.tb(2);
    barra.definirVisivel(true);
    barra.clicar(barra.indice(chave));
    EXPECT_TRUE(roteiro::vazio());
    const std::vector<std::string> linhas = linhasDoEditor();
    return {linhas.begin() + static_cast<long>(std::min(antes, linhas.size())), linhas.end()};
}

// A program of lines "Ln = Xa, Yb, Xc, Yd" written with points of its own.
std::string comPontos(const std::string& programa) {
    std::string saida;
    int ponto = 100;
    size_t inicio = 0;
    while (inicio < programa.size()) {
        size_t fim = programa.find("\r\n", inicio);
        if (fim == std::string::npos) fim = programa.size();
        const std::string linha = programa.substr(inicio, fim - inicio);
        inicio = fim + 2;
        double x1, y1, x2, y2;
        int n;
        if (std::sscanf(linha.c_str(), "L%d = X%lf, Y%lf, X%lf, Y%lf", &n, &x1, &y1, &x2, &y2) == 5) {
            const std::string a = "P" + std::to_string(ponto++), b = "P" + std::to_string(ponto++);
            saida += a + " = X" + formatar(x1) + ", Y" + formatar(y1) + "\r\n" + b + " = X" + formatar(x2) + ", Y" +
                     formatar(y2) + "\r\nL" + std::to_string(n) + " = " + a + ", " + b + "\r\n";
        } else {
            saida += linha + "\r\n";
        }
    }
    return saida;
}

struct Caso {
    const char* nome;
    const char* programa;
    const char* chave;  // "r1" or "r19" of the Profiles bar
    std::vector<Gesto> gestos;
    std::vector<std::string> linhas;  // stored after the program's own lines
    std::function<void()> verificar;
};

// Two squares of side 10: L1 to L4 anticlockwise from (0, 0), L5 to L8
// clockwise from (20, 0).
const char* const dosQuadrados =
    "L1 = X0, Y0, X10, Y0\r\nL2 = X10, Y0, X10, Y10\r\nL3 = X10, Y10, X0, Y10\r\nL4 = X0, Y10, X0, Y0\r\n"
    "L5 = X20, Y0, X20, Y10\r\nL6 = X20, Y10, X30, Y10\r\nL7 = X30, Y10, X30, Y0\r\nL8 = X30, Y0, X20, Y0\r\n";

// A square of side 10 whose bottom side is drawn twice (L5 over L1).
const char* const quadradoComLadoDuplo =
    "L1 = X0, Y0, X10, Y0\r\nL2 = X10, Y0, X10, Y10\r\nL3 = X10, Y10, X0, Y10\r\nL4 = X0, Y10, X0, Y0\r\n"
    "L5 = X10, Y0, X0, Y0\r\n";

// sqrt(200): the circle about (10, 20) through (20, 10) and (0, 10).
const double raioC1 = std::sqrt(200.0);

TEST_F(DefinicaoPerfilTeste, PicksAndSelectionsStoreTheirProfiles) {
    const double pi = piSistema;
    const std::vector<Caso> casos = {
        // Lines meeting end to end: one pick, the rest follows by itself and
        // the outline closes; Esc at the next first pick ends the command.
        {"closed outline by one pick",
         "L1 = X0, Y0, X20, Y0\r\nL2 = X20, Y0, X20, Y20\r\nL3 = X20, Y20, X0, Y20\r\nL4 = X0, Y20, X0, Y0\r\n", "r1",
         {clique(5, 0), esc()},
         {"PF1, PFC, L1, TO, L4"},
         [] {
             EXPECT_TRUE(fechado(perfil(1)));
             EXPECT_NEAR(areaComSinal(perfil(1)), 400, 1e-9);
         }},
        // Lines that cross and a circle: every junction is picked; the
        // circle is taken the short way below its centre, the last line
        // downwards, and the first line picked again closes the profile.
        {"crossing lines and an arc by picks",
         "L1 = X-5, Y0, X25, Y0\r\nL2 = X20, Y-5, X20, Y15\r\nP1 = X10, Y20\r\nC1 = P1, R(SQR(200))\r\n"
         "L3 = X0, Y-5, X0, Y25\r\n",
         "r1",
         {clique(2, 0), clique(20, 5), clique(10, 20 - raioC1), olhar(10, 20 - raioC1), clique(0, 5), clique(2, 0),
          esc()},
         {"PF1, PFC, L1, L2, -C1, -L3"},
         [pi] {
             const Perfil& p = perfil(1);
             ASSERT_EQ(p.elementosAtivos, 4);
             EXPECT_TRUE(fechado(p));
             EXPECT_NEAR(areaComSinal(p), 200 - 100 * (pi / 2 - 1), 1e-6);
         }},
        // An open chain ended from the popup menu with End.
        {"open chain ended from the menu", "L1 = X0, Y0, X5, Y5\r\nL2 = X5, Y5, X10, Y0\r\n", "r1",
         {clique(1, 1), esc(), menu(1), esc()},
         {"PF1, L1, L2"},
         [] {
             EXPECT_EQ(perfil(1).elementosAtivos, 2);
             EXPECT_NEAR(perimetroDe(perfil(1)), 2 * std::sqrt(50.0), 1e-9);
         }},
        // A full circle picked twice is a profile of its own.
        {"full circle picked twice", "P1 = X0, Y0\r\nC1 = P1, R5\r\n", "r1",
         {tecla("r27"), clique(5, 0), clique(0, 5), esc()},
         {"PF1, C1"},
         // (the statement draws a lone circle as two half circles joined by
         // short straight pieces)
         [pi] { EXPECT_NEAR(areaComSinal(perfil(1)), pi * 25, 1e-3); }},
        // The first line picked beside the corner where the second starts
        // is still kept whole, up to that corner.
        {"first line picked beside the corner", "L1 = X0, Y0, X10, Y0\r\nL2 = X10, Y0, X10, Y6\r\n", "r1",
         {clique(8, 0), clique(10, 4), ok(), esc()},
         {"PF1, L1, L2"},
         [] {
             ASSERT_EQ(perfil(1).elementosAtivos, 2);
             EXPECT_NEAR(perimetroDe(perfil(1)), 16, 1e-9);
         }},
        // A fillet chosen in the menu between two picked lines.
        {"fillet from the menu", "L1 = X0, Y0, X20, Y0\r\nL2 = X20, Y0, X20, Y20\r\n", "r1",
         {clique(2, 0), esc(), menu(4, "2"), clique(20, 15), esc(), menu(1), esc()},
         {"PF1, L1, R2, L2"},
         [pi] {
             const Perfil& p = perfil(1);
             ASSERT_EQ(p.elementosAtivos, 3);
             EXPECT_NEAR(perimetroDe(p), 18 + 18 + pi, 1e-6);
         }},
        // Esc at the first pick stores nothing.
        {"Esc at once", "L1 = X0, Y0, X20, Y0\r\n", "r1", {esc()}, {}, [] {}},
        // Esc in a chain opens the menu, and Esc there leaves the command
        // with nothing stored (no pick is asked again).
        {"Esc, then Esc on the menu", "L1 = X0, Y0, X5, Y5\r\nL2 = X5, Y5, X10, Y0\r\n", "r1",
         {clique(1, 1), esc(), menu(0)}, {}, [] { EXPECT_EQ(realceAtivo, 0); }},
        {"Esc in the statement box, then Esc on the menu", "L1 = X0, Y0, X5, Y5\r\nL2 = X5, Y5, X10, Y0\r\n", "r1",
         {clique(1, 1), escNaCaixa(), menu(0)}, {}, [] {}},
        // The confirm button ends a chain as End does, and at the first pick
        // of the next profile it ends the command: it picks nothing again.
        {"confirm button ends the chain, then the command", "L1 = X0, Y0, X5, Y5\r\nL2 = X5, Y5, X10, Y0\r\n",
         "r1", {clique(1, 1), ok(), ok()}, {"PF1, L1, L2"}, [] {}},
        {"confirm button after a closed outline",
         "L1 = X0, Y0, X20, Y0\r\nL2 = X20, Y0, X20, Y20\r\nL3 = X20, Y20, X0, Y20\r\nL4 = X0, Y20, X0, Y0\r\n", "r1",
         {clique(5, 0), ok()}, {"PF1, PFC, L1, TO, L4"}, [] {}},
        // The selection: two squares, the second drawn clockwise; each
        // becomes a profile, the clockwise one turned by its own statement.
        // The window key is released first: single picks.
        {"selection of two outlines",
         dosQuadrados,
         "r19",
         {tecla("r28"), clique(5, 0), clique(10, 5), clique(5, 10), clique(0, 5), clique(20, 5), clique(25, 10),
          clique(30, 5), clique(25, 0), esc(), esc()},
         {"PF1, PFC, L1, TO, L4", "PF2, PFC, L5, TO, L8", "PF2 = -PF2"},
         [] {
             EXPECT_NEAR(areaComSinal(perfil(1)), 100, 1e-9);
             EXPECT_NEAR(areaComSinal(perfil(2)), 100, 1e-9);
             EXPECT_TRUE(fechado(perfil(2)));
         }},
        // The selection starts as a window: two corners round both squares
        // take all eight lines.
        {"window round two outlines",
         dosQuadrados,
         "r19",
         {clique(-5, -5), clique(35, 15), esc(), esc()},
         {"PF1, PFC, L1, TO, L4", "PF2, PFC, L5, TO, L8", "PF2 = -PF2"},
         [] {
             EXPECT_NEAR(areaComSinal(perfil(1)), 100, 1e-9);
             EXPECT_NEAR(areaComSinal(perfil(2)), 100, 1e-9);
         }},
        // A window round the first square only, then the chain key and one
        // pick of the second square's top: the walk pulls in its three other
        // sides, whichever way they were drawn.
        {"window and chain",
         dosQuadrados,
         "r19",
         {clique(-5, -5), clique(15, 15), tecla("r27"), clique(25, 10), esc(), esc()},
         {"PF1, PFC, L1, TO, L4", "PF2, PFC, L6, TO, L8, L5", "PF2 = -PF2"},
         [] {
             EXPECT_NEAR(areaComSinal(perfil(1)), 100, 1e-9);
             EXPECT_NEAR(areaComSinal(perfil(2)), 100, 1e-9);
             EXPECT_TRUE(fechado(perfil(2)));
         }},
        // The window dragged round both squares, and the confirm button
        // ends the selection: the same two profiles.
        {"window dragged round two outlines, then the confirm button",
         dosQuadrados,
         "r19",
         {arrasto(-5, -5, 35, 15), ok(), esc()},
         {"PF1, PFC, L1, TO, L4", "PF2, PFC, L5, TO, L8", "PF2 = -PF2"},
         [] {
             EXPECT_NEAR(areaComSinal(perfil(1)), 100, 1e-9);
             EXPECT_NEAR(areaComSinal(perfil(2)), 100, 1e-9);
         }},
        // A circle and a line picked one by one, then the confirm button:
        // both stay in the selection; the circle is a profile, the line
        // alone closes none and is named once, not stored open.
        {"circle and line picked, then the confirm button",
         "P1 = X50, Y50\r\nC1 = P1, R5\r\nL1 = X0, Y0, X20, Y0\r\n",
         "r19",
         {tecla("r28"), clique(55, 50), clique(10, 0), ok(), esc()},
         {"PF1, C1"},
         [] {
             EXPECT_NEAR(areaComSinal(perfil(1)), piSistema * 25, 1e-3);
             const std::vector<std::string> caixas = JanelaTeste::caixasMostradas();
             ASSERT_EQ(caixas.size(), 1u);
             EXPECT_NE(caixas[0].find("L1"), std::string::npos) << caixas[0];
         }},
        // A square whose bottom side is drawn twice: one pick chains
        // through the duplicate and the outline closes; a pick on the
        // doubled side itself asks no choice between the two.
        {"outline with a side drawn twice, one pick",
         quadradoComLadoDuplo,
         "r1",
         {clique(10, 5), esc()},
         {"PF1, PFC, -L2, -L1, -L4, -L3"},
         [] { EXPECT_TRUE(fechado(perfil(1)) && std::fabs(areaComSinal(perfil(1)) + 100) < 1e-9); }},
        {"outline with a side drawn twice, the doubled side picked",
         quadradoComLadoDuplo,
         "r1",
         {clique(3, 0), esc()},
         {"PF1, PFC, L1, TO, L4"},
         [] {
             EXPECT_TRUE(fechado(perfil(1)) && std::fabs(areaComSinal(perfil(1)) - 100) < 1e-9);
             for (const auto& r : roteiro::registros()) EXPECT_NE(r.tipo, "escolha") << r.texto;
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        JanelaPrincipal& j = iniciar(escreverPrograma("definir.kvc", comPontos(caso.programa)));
        ajustarVistaDeTeste(10, 10);
        // A pick on an element the preview covers lists both: the element is
        // the first row.
        const std::vector<std::string> novas = executarComando(j, caso.chave, caso.gestos, [] {
            roteiro::responderSempre("escolha", {"escolha", 1, "", nullptr});
        });
        EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
        EXPECT_EQ(novas, caso.linhas);
        // The snap bar's continuation switches are released at the end.
        plataforma::BarraFerramentas& encaixe = j.tb(8);
        EXPECT_FALSE(encaixe.valor(encaixe.indice("r27")));
        EXPECT_FALSE(encaixe.valor(encaixe.indice("r29")));
        caso.verificar();
        encerrarJanela();
        limparEditorPrograma();
    }
}

// One line picked and closed with the menu's closing entry closes round no
// area: the profile statement refuses it with "Profile impossible." in a
// box, and nothing is stored.
TEST_F(DefinicaoPerfilTeste, OneLineClosedFromTheMenuIsRefusedWithABox) {
    const std::string impossivel = obterMensagemGeral(65);
    ASSERT_FALSE(impossivel.empty());
    for (const char* programa : {"L1 = X0, Y0, X20, Y0\r\n"}) {
        SCOPED_TRACE(programa);
        JanelaPrincipal& j = iniciar(escreverPrograma("definir.kvc", comPontos(programa)));
        ajustarVistaDeTeste(10, 10);
        const std::vector<std::string> novas = executarComando(j, "r1", {clique(5, 0), esc(), menu(8), esc()});
        EXPECT_TRUE(novas.empty()) << (novas.empty() ? "" : novas[0]);
        EXPECT_FALSE(existePerfil(1));
        const std::vector<std::string> caixas = JanelaTeste::caixasMostradas();
        EXPECT_TRUE(std::any_of(caixas.begin(), caixas.end(),
                                [&](const std::string& c) { return c.find(impossivel) != std::string::npos; }));
        encerrarJanela();
        limparEditorPrograma();
    }
}

// The profile's elements, each by its ends, are the path `pontos` walks
// from its first point to its last, corner by corner.
void esperarCaminho(const Perfil& p, const std::vector<std::array<double, 2>>& pontos, const std::string& linha) {
    ASSERT_EQ(p.elementosAtivos + 1, static_cast<int32_t>(pontos.size())) << linha;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        double x1, y1, x2, y2;
        extremos(p.elementos[static_cast<size_t>(i)], x1, y1, x2, y2);
        const auto& a = pontos[static_cast<size_t>(i)];
        const auto& b = pontos[static_cast<size_t>(i) + 1];
        EXPECT_NEAR(std::hypot(x1 - a[0], y1 - a[1]), 0, 1e-6) << linha << " element " << i;
        EXPECT_NEAR(std::hypot(x2 - b[0], y2 - b[1]), 0, 1e-6) << linha << " element " << i;
    }
}

// A line "Ln = ..." from a to b, or from b to a when `invertida`.
std::string linhaEntre(int n, std::array<double, 2> a, std::array<double, 2> b, bool invertida) {
    if (invertida) std::swap(a, b);
    return "L" + std::to_string(n) + " = X" + formatar(a[0]) + ", Y" + formatar(a[1]) + ", X" + formatar(b[0]) +
           ", Y" + formatar(b[1]) + "\r\n";
}

// Two lines meeting at a corner, each drawn either way, the first picked on
// either side of its middle and the second picked after it, then the confirm
// button: the profile is both lines, from the first one's far end through
// the corner to the second one's far end, whether the continuation had
// already added the second line (a first pick away from the corner) or the
// pick joined it. Corners, lengths and turns are drawn by a seeded generator.
TEST_F(DefinicaoPerfilTeste, TwoPicksAlongACornerStoreBothLinesWhicheverWayTheyRun) {
    std::mt19937 gerador(3681);
    std::uniform_real_distribution<double> canto(-6, 6), comprimento(14, 24), angulo(0, 2 * piSistema),
        giro(0.7, 2.4);
    for (int caso = 0; caso < 16; ++caso) {
        const bool primeiraInvertida = caso & 1, segundaInvertida = caso & 2, pertoDoCanto = caso & 4;
        const std::array<double, 2> c = {canto(gerador), canto(gerador)};
        const double l1 = comprimento(gerador), l2 = comprimento(gerador), a1 = angulo(gerador);
        const double a2 = a1 + (gerador() % 2 ? 1 : -1) * giro(gerador);
        const std::array<double, 2> longe1 = {c[0] - l1 * std::cos(a1), c[1] - l1 * std::sin(a1)};
        const std::array<double, 2> longe2 = {c[0] + l2 * std::cos(a2), c[1] + l2 * std::sin(a2)};
        // The first pick at 30% or 70% of the way from its far end to the corner.
        const double f = pertoDoCanto ? 0.7 : 0.3;
        const double x1 = longe1[0] + f * (c[0] - longe1[0]), y1 = longe1[1] + f * (c[1] - longe1[1]);
        const double x2 = c[0] + 0.6 * (longe2[0] - c[0]), y2 = c[1] + 0.6 * (longe2[1] - c[1]);
        const std::string programa = linhaEntre(1, longe1, c, primeiraInvertida) + linhaEntre(2, c, longe2, segundaInvertida);
        SCOPED_TRACE(programa + (pertoDoCanto ? "first pick near the corner" : "first pick away from the corner"));
        JanelaPrincipal& j = iniciar(escreverPrograma("canto.kvc", comPontos(programa)));
        ajustarVistaDeTeste(0, 0);
        const std::vector<std::string> novas = executarComando(j, "r1", {clique(x1, y1), clique(x2, y2), ok(), ok()}, [] {
            roteiro::responderSempre("escolha", {"escolha", 1, "", nullptr});
        });
        EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
        ASSERT_EQ(novas.size(), 1u) << ::testing::PrintToString(novas);
        esperarCaminho(perfil(1), {longe1, c, longe2}, novas[0]);
        EXPECT_NEAR(perimetroDe(perfil(1)), l1 + l2, 1e-6) << novas[0];
        encerrarJanela();
        limparEditorPrograma();
    }
}

// A chain that reaches a fork waits for the user's pick whenever more than
// one branch goes on, a branch straight ahead counting as one; a single way
// on, straight or turning, is taken by itself. The figure is turned by a
// seeded angle and every line drawn either way; the profile is measured by
// its corners.
TEST_F(DefinicaoPerfilTeste, AForkWaitsForAPickAndAStraightBranchCountsAsAWayOn) {
    struct Caso {
        const char* nome;
        std::vector<int> ramos;  // 2 turning up, 3 straight on, 4 turning down
        std::vector<int> escolhas;  // the branches picked after the first pick
        int esperado;            // the branch the profile ends with
    };
    const std::vector<Caso> casos = {
        {"a turning and a straight branch: the pick takes the straight one", {2, 3}, {3}, 3},
        {"a turning and a straight branch: the pick takes the turning one", {2, 3}, {2}, 2},
        {"two turning branches", {2, 4}, {4}, 4},
        {"three branches", {2, 3, 4}, {3}, 3},
        {"a straight branch alone is taken by itself", {3}, {}, 3},
        {"a turning branch alone is taken by itself", {2}, {}, 2},
    };
    std::mt19937 gerador(3682);
    std::uniform_real_distribution<double> angulo(0, 2 * piSistema);
    for (const Caso& caso : casos) {
        for (int volta = 0; volta < 4; ++volta) {
            const double a = angulo(gerador), co = std::cos(a), se = std::sin(a);
            const auto girar = [co, se](double x, double y) { return std::array<double, 2>{x * co - y * se, x * se + y * co}; };
            // The chain's line from (-20, 0) to the fork at (0, 0); the
            // branches go on 16 long.
            const std::array<double, 2> inicio = girar(-20, 0), garfo = girar(0, 0);
            const std::array<std::array<double, 2>, 5> pontas = {
                std::array<double, 2>{}, std::array<double, 2>{}, girar(0, 16), girar(16, 0), girar(0, -16)};
            std::string programa = linhaEntre(1, inicio, garfo, volta & 1);
            for (const int r : caso.ramos) programa += linhaEntre(r, garfo, pontas[static_cast<size_t>(r)], (volta & 2) && r != 4);
            SCOPED_TRACE(std::string(caso.nome) + "\n" + programa);
            JanelaPrincipal& j = iniciar(escreverPrograma("garfo.kvc", comPontos(programa)));
            ajustarVistaDeTeste(0, 0);
            // The first line picked at a quarter of its way from its start.
            const std::array<double, 2> p1 = girar(-15, 0);
            std::vector<Gesto> gestos = {clique(p1[0], p1[1])};
            for (const int r : caso.escolhas) {
                const std::array<double, 2>& b = pontas[static_cast<size_t>(r)];
                gestos.push_back(clique(0.6 * b[0] + 0.4 * garfo[0], 0.6 * b[1] + 0.4 * garfo[1]));
            }
            gestos.push_back(ok());
            gestos.push_back(ok());
            const std::vector<std::string> novas = executarComando(j, "r1", gestos, [] {
                roteiro::responderSempre("escolha", {"escolha", 1, "", nullptr});
            });
            EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
            ASSERT_EQ(novas.size(), 1u) << ::testing::PrintToString(novas);
            esperarCaminho(perfil(1), {inicio, garfo, pontas[static_cast<size_t>(caso.esperado)]}, novas[0]);
            EXPECT_NEAR(perimetroDe(perfil(1)), 36, 1e-6) << novas[0];
            encerrarJanela();
            limparEditorPrograma();
        }
    }
}

// An imported drawing of many plates, each written in its own order and
// with its sides drawn either way, chained by the import's GPF option: one
// profile per plate outline and one per hole, every one closed and turning
// anticlockwise, with the areas the drawing gives by hand (a plate 20 by 12
// with one corner rounded by 4: 240 - 16 + 4 pi; a hole of radius 2: 4 pi).
TEST_F(DefinicaoPerfilTeste, AnImportedDrawingOfManyPlatesBecomesOneProfilePerOutline) {
    const double pi = piSistema;
    DesenhoDXF dxf;
    const auto linha = [&dxf](double x1, double y1, double x2, double y2) { dxf.linha(x1, y1, x2, y2); };
    const auto arco = [&dxf](const char* tipo, double x, double y, double r, double a1, double a2) {
        dxf.arco(tipo, x, y, r, a1, a2);
    };
    constexpr int placas = 60;
    for (int k = 0; k < placas; ++k) {
        const double x = 30.0 * (k % 8), y = 20.0 * (k / 8);
        arco("CIRCLE", x + 10, y + 6, 2, 0, 0);
        switch (k % 3) {
            case 0:
                linha(x + 20, y + 8, x + 20, y), linha(x, y, x + 20, y), arco("ARC", x + 16, y + 8, 4, 0, 90);
                linha(x, y + 12, x + 16, y + 12), linha(x, y, x, y + 12);
                break;
            case 1:
                linha(x + 16, y + 12, x, y + 12), arco("ARC", x + 16, y + 8, 4, 0, 90), linha(x, y + 12, x, y);
                linha(x + 20, y, x + 20, y + 8), linha(x + 20, y, x, y);
                break;
            default:
                arco("ARC", x + 16, y + 8, 4, 0, 90), linha(x, y, x + 20, y), linha(x + 20, y, x + 20, y + 8);
                linha(x, y + 12, x, y), linha(x + 16, y + 12, x, y + 12);
                break;
        }
    }
    const std::string desenho = escreverPrograma("placas.dxf", dxf.texto());
    iniciar(escreverPrograma("placas.kvc", "DXF, \"" + desenho + "\", NDT, GPF\r\n"));
    EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
    const auto [contornos, furos] = contarContornosEFuros(224 + 4 * pi, 4 * pi);
    EXPECT_EQ(contornos, placas);
    EXPECT_EQ(furos, placas);
}

// An imported drawing of a plate with many holes, its left side drawn
// twice: "Define profiles with macro", one window dragged round it and the
// confirm button, makes every outline a closed profile in one action, each
// statement stored; no open profile is stored. The areas come from the
// drawing by hand: the plate 120 by 60, each hole of radius 3 (9 pi).
TEST_F(DefinicaoPerfilTeste, AWindowDraggedOverAnImportedPlateMakesEveryOutlineAProfile) {
    const double pi = piSistema;
    DesenhoDXF dxf;
    dxf.linha(0, 0, 120, 0), dxf.linha(120, 0, 120, 60), dxf.linha(120, 60, 0, 60), dxf.linha(0, 60, 0, 0);
    dxf.linha(0, 0, 0, 60);
    constexpr int furos = 10;
    for (int k = 0; k < furos; ++k) dxf.arco("CIRCLE", 12 + 24 * (k % 5), 15 + 30 * (k / 5), 3, 0, 0);
    const std::string desenho = escreverPrograma("placa.dxf", dxf.texto());
    JanelaPrincipal& j = iniciar(escreverPrograma("placa.kvc", "DXF, \"" + desenho + "\", NDT\r\n"));
    ASSERT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
    ajustarVistaDeTeste(60, 30);
    vistas[0].altura = static_cast<float>(0.4 * vistas[0].alturaPixels);
    redesenhar();
    const size_t antes = linhasDoEditor().size();
    roteiro::limpar();
    responderComoUsuario();
    roteiro::responderSempre("escolha", {"escolha", 1, "", nullptr});
    roteirizar(j, {arrasto(-10, -10, 130, 70), ok(), esc()});
    plataforma::BarraFerramentas& barra = j.tb(2);
    barra.definirVisivel(true);
    barra.clicar(barra.indice("r19"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
    if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
        j.janela.gravarCaptura(std::string(pasta) + "/placa_perfis.png");
    const std::vector<std::string> linhas = linhasDoEditor();
    const std::vector<std::string> novas(linhas.begin() + static_cast<long>(antes), linhas.end());
    int declaracoes = 0;
    for (const std::string& l : novas)
        if (l.find(" = -") == std::string::npos) ++declaracoes;
    const auto [contornos, buracos] = contarContornosEFuros(7200, 9 * pi);
    EXPECT_EQ(contornos, 1);
    EXPECT_EQ(buracos, furos);
    EXPECT_EQ(declaracoes, 1 + furos) << ::testing::PrintToString(novas);
    // The side drawn twice is chained through or named once.
    EXPECT_LE(caixasMostradas().size(), 1u);
}

// Closed polylines of eight sides, some rounded outwards and some inwards,
// imported without profiles: one pick on the bottom side chains all eight
// elements and the profile closes by itself, whichever way the polyline
// runs and however flat its arcs are. The areas are worked out by hand from
// the drawing (the polygon of the vertices, plus or minus each bulge's
// circular segment).
TEST_F(DefinicaoPerfilTeste, AnImportedClosedPolylineIsChainedWholeFromOnePick) {
    const double pi = piSistema;
    const double quarto = std::tan(pi / 8);
    // The segment between a chord and its arc, from the chord and the bulge.
    const auto segmento = [](double corda, double bojo) {
        const double teta = 4 * std::atan(std::fabs(bojo));
        const double r = corda / (2 * std::sin(teta / 2));
        return r * r * (teta - std::sin(teta)) / 2;
    };
    struct Placa {
        const char* nome;
        std::vector<std::array<double, 3>> vertices;
        double x, y;  // a point of the side picked
        double area;
    };
    const double plano = 0.1;
    const std::vector<Placa> placas = {
        {"two outward quarter arcs, one inward",
         {{10, 0, 0}, {60, 0, quarto}, {80, 20, 0}, {80, 50, quarto}, {60, 70, 0}, {20, 70, -quarto}, {0, 50, 0}, {0, 10, 0}},
         30, 0, 4750 + 100 * pi},
        {"the same drawn clockwise",
         {{0, 10, 0}, {0, 50, quarto}, {20, 70, 0}, {60, 70, -quarto}, {80, 50, 0}, {80, 20, -quarto}, {60, 0, 0}, {10, 0, 0}},
         30, 0, 4750 + 100 * pi},
        {"four flat arcs between chamfers",
         {{10, 0, plano}, {70, 0, 0}, {80, 10, plano}, {80, 50, 0}, {70, 60, plano}, {10, 60, 0}, {0, 50, plano}, {0, 10, 0}},
         40, -3, 4800 - 200 + 2 * segmento(60, plano) + 2 * segmento(40, plano)},
        {"four flat arcs bowed inwards",
         {{10, 0, -plano}, {70, 0, 0}, {80, 10, -plano}, {80, 50, 0}, {70, 60, -plano}, {10, 60, 0}, {0, 50, -plano}, {0, 10, 0}},
         40, 3, 4800 - 200 - 2 * segmento(60, plano) - 2 * segmento(40, plano)},
    };
    for (const Placa& placa : placas) {
        SCOPED_TRACE(placa.nome);
        DesenhoDXF dxf;
        dxf.poligonal(placa.vertices);
        const std::string desenho = escreverPrograma("chapa.dxf", dxf.texto());
        JanelaPrincipal& j = iniciar(escreverPrograma("chapa.kvc", "DXF, \"" + desenho + "\", NDT\r\n"));
        ASSERT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
        ASSERT_EQ(documentoAtual.numLinhas + documentoAtual.numCirculos, 8);
        ajustarVistaDeTeste(40, 35);
        vistas[0].altura = static_cast<float>(0.2 * vistas[0].alturaPixels);
        redesenhar();
        const size_t antes = linhasDoEditor().size();
        roteiro::limpar();
        responderComoUsuario();
        roteiro::responderSempre("escolha", {"escolha", 1, "", nullptr});
        roteirizar(j, {clique(placa.x, placa.y), esc()});
        plataforma::BarraFerramentas& barra = j.tb(2);
        barra.definirVisivel(true);
        barra.clicar(barra.indice("r1"));
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
        const std::vector<std::string> linhas = linhasDoEditor();
        const std::vector<std::string> novas(linhas.begin() + static_cast<long>(antes), linhas.end());
        ASSERT_EQ(novas.size(), 1u) << ::testing::PrintToString(novas);
        const Perfil& p = perfil(1);
        EXPECT_EQ(p.elementosAtivos, 8) << novas[0];
        EXPECT_TRUE(fechado(p)) << novas[0];
        EXPECT_NEAR(std::fabs(areaComSinal(p)), placa.area, 1e-6) << novas[0];
        encerrarJanela();
        limparEditorPrograma();
    }
}

// Another program opened through File > Open while a chain waits for its
// next pick ends the command: nothing of the chain is stored in the new
// program, its emphasis goes, and no pick is asked again.
TEST_F(DefinicaoPerfilTeste, OpeningAnotherProgramEndsTheDefinition) {
    JanelaPrincipal& j =
        iniciar(escreverPrograma("definir.kvc", comPontos("L1 = X0, Y0, X5, Y5\r\nL2 = X5, Y5, X10, Y0\r\n")));
    ajustarVistaDeTeste(10, 10);
    const std::string outro = escreverPrograma("outro.kvc", "P1, X0, Y0\r\nP2, X5, Y5\r\n");
    roteiro::limpar();
    responderComoUsuario();
    roteirizar(j, {clique(1, 1)});
    roteiro::acrescentar({"selecao", 0, "", [&j, &outro] {
                              roteiro::acrescentar({"arquivo", plataforma::respostaOk, outro, nullptr});
                              j.arquivoClick("r2");
                          }});
    plataforma::BarraFerramentas& barra = j.tb(2);
    barra.definirVisivel(true);
    barra.clicar(barra.indice("r1"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(linhasDoEditor(), (std::vector<std::string>{"P1, X0, Y0", "P2, X5, Y5"}));
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    EXPECT_EQ(realceAtivo, 0);
    plataforma::BarraFerramentas& encaixe = j.tb(8);
    EXPECT_FALSE(encaixe.valor(encaixe.indice("r27")));
    EXPECT_FALSE(estadoJanela().selecao.selecaoEmCurso);
}

// The statement composed from the entries and the names it takes off a
// pending list.
TEST(LinhaDefinicaoPerfil, EntriesComposeOneStatementAndLeaveThePendingList) {
    const auto reta = [](double x1, double y1, double x2, double y2, const std::string& nome) {
        Elemento e;
        e.tipo = tipoReta;
        const double c = x2 - x1, s = y2 - y1, l = std::hypot(c, s);
        e.y = c / l;
        e.x = s / l;
        e.raio = (x1 * s - y1 * c) / l;
        e.inicio = x1 * e.y + y1 * e.x;
        e.fim = x2 * e.y + y2 * e.x;
        e.nome = nome;
        return e;
    };
    const auto ponto = [](double x, double y, const std::string& nome) {
        Elemento e;
        e.tipo = tipoPonto;
        e.x = x;
        e.y = y;
        e.nome = nome;
        return e;
    };
    const EntradaDefinicaoPerfil cabeca{Elemento{}, "PF3"};
    struct Caso {
        std::vector<EntradaDefinicaoPerfil> entradas;
        const char* fechado;
        const char* linha;
    };
    const Caso casos[] = {
        // A line and a coincident one of another name, the second reversed: one reference.
        {{cabeca, {reta(0, 5, 10, 5, "L1"), ",L1"}, {reta(10, 5, 0, 5, "L7"), ",-L7"}}, "", "PF3,L1"},
        // Through the origin a line and its reversed copy both stay.
        {{cabeca, {reta(0, 0, 10, 10, "L1"), ",L1"}, {reta(10, 10, 0, 0, "L1"), ",-L1"}}, "", "PF3,L1,-L1"},
        // Two options in a row count once; the closing mark follows the header.
        {{cabeca, {reta(0, 0, 10, 0, "L1"), ",L1"}, {Elemento{}, ", R5"}, {Elemento{}, ", S"},
          {reta(10, 0, 10, 10, "L2"), ",L2"}},
         ", PFC", "PF3, PFC,L1, R5,L2"},
        // An element shorter than 0.001 before a point is left out.
        {{cabeca, {ponto(0, 0, "P1"), ",P1"}, {reta(5, 0, 5.0005, 0, "L2"), ",L2"}, {ponto(5, 5, "P2"), ",P2"}}, "",
         "PF3,P1,P2"},
        {{cabeca}, "", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(comporLinhaPerfil(c.entradas, c.fechado), c.linha);

    std::string pendentes = "L1,L11,L2";
    retirarUsados(pendentes, "PF3,L11,-L2");
    EXPECT_EQ(pendentes, "L1,");
    pendentes = "L2,C1,L3";
    retirarUsados(pendentes, "PF1, PFC, -C1, L2, SI, L9");
    EXPECT_EQ(pendentes, "L3");
}

}  // namespace

// The modify-geometry palette is put away while a profile is defined by
// picks: an open palette closes and its group button is released when the
// definition starts, and Ctrl on the sketch does not open it during a pick.
// After the definition it stays closed until its button opens it again.
TEST_F(DefinicaoPerfilTeste, ThePaletteIsPutAwayWhileAProfileIsDefined) {
    JanelaPrincipal& j = iniciar(escreverPrograma("definir.kvc", comPontos(dosQuadrados)));
    ajustarVistaDeTeste(10, 10);
    plataforma::BarraFerramentas& paleta = j.tb(10);
    plataforma::BarraFerramentas& grupos = j.tb(0);
    const int r10 = grupos.indice("r10");
    ASSERT_GT(r10, 0);
    grupos.clicar(r10);
    ASSERT_TRUE(paleta.visivel());
    roteiro::limpar();
    responderComoUsuario();
    bool visivelNaSelecao = true, pressionadoNaSelecao = true;
    roteiro::acrescentar({"selecao", 0, "", [&] {
                              visivelNaSelecao = paleta.visivel();
                              j.janela.superficie().simularTecla(17, 2);
                              visivelNaSelecao = visivelNaSelecao || paleta.visivel();
                              pressionadoNaSelecao = grupos.valor(r10);
                              j.janela.superficie().simularTecla(27, 0);
                          }});
    plataforma::BarraFerramentas& barra = j.tb(2);
    barra.definirVisivel(true);
    barra.clicar(barra.indice("r1"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_FALSE(visivelNaSelecao);
    EXPECT_FALSE(pressionadoNaSelecao);
    EXPECT_FALSE(paleta.visivel());
    EXPECT_FALSE(grupos.valor(r10));
    // Restored: its button opens it again, with its keys enabled.
    grupos.clicar(r10);
    EXPECT_TRUE(paleta.visivel());
    EXPECT_TRUE(grupos.valor(r10));
    EXPECT_TRUE(paleta.habilitado(paleta.indice("r2")));
    encerrarJanela();
}

namespace {

// Corners of two lines, each line drawn either way, in cells 40 apart; the
// first line is picked `fracao` of its length from the corner.
struct Canto {
    double cx, cy;            // the corner
    double ax, ay, bx, by;    // the first line's and the second line's far ends
    bool primeiraDoCanto, segundaDoCanto;  // drawn from the corner
    double fracao;
};

std::vector<Canto> cantosSorteados(uint32_t semente, int quantos) {
    std::mt19937 gerador(semente);
    std::uniform_real_distribution<double> volta(0, 2 * piSistema), abertura(piSistema / 3, 2 * piSistema / 3),
        comprimento(14, 18), perto(0.25, 0.45), longe(0.55, 0.8);
    std::bernoulli_distribution moeda(0.5);
    std::vector<Canto> cantos;
    for (int k = 0; k < quantos; ++k) {
        Canto c;
        c.cx = 40.0 * (k % 4);
        c.cy = 40.0 * (k / 4);
        const double a = volta(gerador), b = a + (moeda(gerador) ? 1 : -1) * abertura(gerador);
        const double la = comprimento(gerador), lb = comprimento(gerador);
        c.ax = c.cx + la * std::cos(a), c.ay = c.cy + la * std::sin(a);
        c.bx = c.cx + lb * std::cos(b), c.by = c.cy + lb * std::sin(b);
        c.primeiraDoCanto = moeda(gerador);
        c.segundaDoCanto = moeda(gerador);
        // Every other corner has its first line picked in the half next to
        // the corner.
        c.fracao = k % 2 == 0 ? perto(gerador) : longe(gerador);
        cantos.push_back(c);
    }
    return cantos;
}

}  // namespace

// Two lines meeting at a corner, picked one after the other (the automatic
// continuation released) and ended with the confirm button: the first line
// is kept whole up to the corner whichever side of its middle it was
// picked, the second from the corner on, whichever way each was drawn. The
// stored profile's ends are checked against the drawing's own points.
TEST_F(DefinicaoPerfilTeste, TheFirstLineKeepsThePieceItWasPickedOnUpToTheCorner) {
    const std::vector<Canto> cantos = cantosSorteados(84, 8);
    std::string programa;
    std::vector<Gesto> gestos;
    std::vector<std::string> esperadas;
    const auto linha = [&programa](int n, double x1, double y1, double x2, double y2) {
        programa += "L" + std::to_string(n) + " = X" + formatar(x1) + ", Y" + formatar(y1) + ", X" + formatar(x2) +
                    ", Y" + formatar(y2) + "\r\n";
    };
    for (size_t k = 0; k < cantos.size(); ++k) {
        const Canto& c = cantos[k];
        const int a = static_cast<int>(2 * k + 1), b = a + 1;
        if (c.primeiraDoCanto) linha(a, c.cx, c.cy, c.ax, c.ay);
        else linha(a, c.ax, c.ay, c.cx, c.cy);
        if (c.segundaDoCanto) linha(b, c.cx, c.cy, c.bx, c.by);
        else linha(b, c.bx, c.by, c.cx, c.cy);
        gestos.push_back(tecla("r27"));
        gestos.push_back(clique(c.cx + c.fracao * (c.ax - c.cx), c.cy + c.fracao * (c.ay - c.cy)));
        gestos.push_back(clique(c.cx + 0.6 * (c.bx - c.cx), c.cy + 0.6 * (c.by - c.cy)));
        gestos.push_back(ok());
        // The first line runs towards the corner, the second away from it.
        esperadas.push_back("PF" + std::to_string(k + 1) + ", " + (c.primeiraDoCanto ? "-L" : "L") +
                            std::to_string(a) + ", " + (c.segundaDoCanto ? "L" : "-L") + std::to_string(b));
    }
    gestos.push_back(esc());
    JanelaPrincipal& j = iniciar(escreverPrograma("cantos.kvc", comPontos(programa)));
    ajustarVistaDeTeste(60, 20);
    vistas[0].altura = static_cast<float>(0.2 * vistas[0].alturaPixels);
    redesenhar();
    EXPECT_EQ(executarComando(j, "r1", gestos), esperadas);
    EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
    for (size_t k = 0; k < cantos.size(); ++k) {
        SCOPED_TRACE(k);
        const Canto& c = cantos[k];
        const Perfil& p = perfil(static_cast<int32_t>(k + 1));
        ASSERT_EQ(p.elementosAtivos, 2);
        double x1, y1, x2, y2, u1, v1, u2, v2;
        extremos(p.elementos[0], x1, y1, x2, y2);
        extremos(p.elementos[1], u1, v1, u2, v2);
        EXPECT_NEAR(std::hypot(x1 - c.ax, y1 - c.ay), 0, 1e-6);
        EXPECT_NEAR(std::hypot(x2 - c.cx, y2 - c.cy), 0, 1e-6);
        EXPECT_NEAR(std::hypot(u1 - c.cx, v1 - c.cy), 0, 1e-6);
        EXPECT_NEAR(std::hypot(u2 - c.bx, v2 - c.by), 0, 1e-6);
    }
}

// A whole circle picked with the automatic continuation on closes by itself
// as the circle alone, as a loop of lines does; a circle that a line
// crosses waits for the user, and a second pick of it closes it.
TEST_F(DefinicaoPerfilTeste, AWholeCircleClosesByItselfWithTheContinuationOn) {
    struct CasoCirculo {
        const char* nome;
        const char* programa;
        std::vector<Gesto> gestos;
    };
    const std::vector<CasoCirculo> casos = {
        {"a circle alone", "P1 = X0, Y0\r\nC1 = P1, R5\r\n", {clique(5, 0), esc()}},
        {"a circle a line crosses", "P1 = X0, Y0\r\nC1 = P1, R5\r\nL1 = X-8, Y0, X8, Y0\r\n",
         {clique(0, 5), clique(0, -5), esc()}},
    };
    for (const CasoCirculo& caso : casos) {
        SCOPED_TRACE(caso.nome);
        JanelaPrincipal& j = iniciar(escreverPrograma("circulo.kvc", comPontos(caso.programa)));
        ajustarVistaDeTeste(0, 0);
        // A chain left waiting is abandoned at the menu, storing nothing.
        EXPECT_EQ(executarComando(j, "r1", caso.gestos,
                                  [] { roteiro::responderSempre("menu", {"menu", 3, "", nullptr}); }),
                  std::vector<std::string>{"PF1, C1"});
        EXPECT_NEAR(areaComSinal(perfil(1)), piSistema * 25, 1e-3);
        encerrarJanela();
        limparEditorPrograma();
    }
}

// The chain's statement shows in the statement line while the profile is
// defined, and goes with the command however it is left: Abandon, Esc or the
// right button and then Esc on the menu, End and then Esc, another program
// started or opened while a pick waits. Enter in the line afterwards
// stores nothing and says nothing: the program, the editor and the profiles
// stay as the command left them.
TEST_F(DefinicaoPerfilTeste, TheStatementLineKeepsNoTextOfTheCommand) {
    const char* const tresLados = "L1 = X0, Y0, X5, Y5\r\nL2 = X5, Y5, X10, Y0\r\nL3 = X10, Y0, X10, Y-5\r\n";
    struct Saida {
        const char* nome;
        // Done while the pick after the chain waits, then the steps after it.
        std::function<void(JanelaPrincipal&, const std::string& outro)> sair;
        std::vector<Gesto> depois;
        std::vector<std::string> guardadas;  // the lines the command stored
        bool outroPrograma;
    };
    const auto esc = [](JanelaPrincipal& j, const std::string&) { j.janela.superficie().simularTecla(27, 0); };
    const std::vector<Saida> saidas = {
        {"Abandon", esc, {menu(3)}, {}, false},
        {"Esc on the menu", esc, {menu(0)}, {}, false},
        {"right button, then Esc on the menu", [](JanelaPrincipal& j, const std::string&) { clicarNoEsboco(j, 3, 3, 2); },
         {menu(0)}, {}, false},
        {"End, then Esc", esc, {menu(1), ::esc()}, {"PF1, L1, TO, L3"}, false},
        {"File New", [](JanelaPrincipal& j, const std::string&) { j.arquivoClick("r1"); }, {}, {}, true},
        {"File Open",
         [](JanelaPrincipal& j, const std::string& outro) {
             roteiro::acrescentar({"arquivo", plataforma::respostaOk, outro, nullptr});
             j.arquivoClick("r2");
         },
         {}, {}, true},
    };
    for (const Saida& saida : saidas) {
        SCOPED_TRACE(saida.nome);
        const std::string programa = escreverPrograma("definir.kvc", comPontos(tresLados));
        const std::string outro = escreverPrograma("outro.kvc", "P1, X0, Y0\r\n");
        JanelaPrincipal& j = iniciar(programa);
        ajustarVistaDeTeste(5, 0);
        j.tb(21).clicar(j.tb(21).indice("r22"));
        plataforma::CaixaLinha& caixa = j.janela.caixaTeclado();
        ASSERT_TRUE(caixa.visivel());
        const std::vector<std::string> antes = linhasDoEditor();
        // One pick chains the three lines, which meet end to end.
        std::string mostrada;
        std::vector<Gesto> gestos{clique(1, 1), acao([&] {
                                      mostrada = caixa.texto();
                                      saida.sair(j, outro);
                                  })};
        gestos.insert(gestos.end(), saida.depois.begin(), saida.depois.end());
        executarComando(j, "r1", gestos);
        EXPECT_EQ(mostrada, "PF1,L1,L2,L3");
        EXPECT_EQ(caixa.texto(), "");
        const std::vector<std::string> depois = linhasDoEditor();
        if (!saida.outroPrograma) {
            std::vector<std::string> esperadas = antes;
            esperadas.insert(esperadas.end(), saida.guardadas.begin(), saida.guardadas.end());
            EXPECT_EQ(depois, esperadas);
        }
        const std::string arquivo = arquivosSessao().nomePROG;
        const std::string texto = lerArquivo(arquivo);
        const int32_t perfis = documentoAtual.maiorNumeroPerfil;
        // Enter in the emptied line.
        roteiro::limpar();
        responderComoUsuario();
        caixa.darFoco();
        caixa.simularTecla(13, 0);
        EXPECT_TRUE(caixasMostradas().empty());
        EXPECT_EQ(linhasDoEditor(), depois);
        EXPECT_EQ(lerArquivo(arquivo), texto);
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, perfis);
        encerrarJanela();
        limparEditorPrograma();
    }
    // A statement typed there and not entered names the last program's
    // elements: a program started or opened finds the line empty.
    for (const char* chave : {"r1", "r2"}) {
        SCOPED_TRACE(chave);
        JanelaPrincipal& j = iniciar(escreverPrograma("definir.kvc", comPontos(tresLados)));
        j.tb(21).clicar(j.tb(21).indice("r22"));
        plataforma::CaixaLinha& caixa = j.janela.caixaTeclado();
        caixa.definirTexto("PF6,-L3");
        roteiro::limpar();
        responderComoUsuario();
        roteiro::acrescentar({"arquivo", plataforma::respostaOk, escreverPrograma("outro.kvc", "P1, X0, Y0\r\n"), nullptr});
        j.arquivoClick(chave);
        EXPECT_EQ(caixa.texto(), "");
        encerrarJanela();
        limparEditorPrograma();
    }
}

// The pick-choice list met in a chain. The confirm button ends the chain
// without a list, though the pointer stands where two lines lie. Then the
// real list: the pointer passes over a row (its candidate shows) and back
// to "ESC", and Esc closes the list: the chain's preview shows as before the
// list, and the chain goes on. The right button on a row closes the list
// too, choosing nothing; the confirm button still ends the chain. The list
// is captioned with what it asks, and wide enough to show it.
TEST_F(DefinicaoPerfilTeste, TheChoiceListInAChainIsLeftWithEscOrTheRightButton) {
    JanelaPrincipal& j =
        iniciar(escreverPrograma("lista.kvc", comPontos("L1 = X0, Y0, X10, Y0\r\nL2 = X10, Y0, X10, Y10\r\n"
                                                        "L3 = X20, Y0, X30, Y0\r\nL4 = X30, Y0, X30, Y10\r\n")));
    ajustarVistaDeTeste(15, 5);
    // What the sketch shows while a pick waits: the emphasis on L4's middle
    // (the chain's preview), and the list met since.
    struct Visto {
        int pixelsDaPrevia = -1;
        int32_t elementosRealcados = -1;
        bool listaAbriu = false, listaFechou = false;
        // The list's caption, and whether its window is wide enough for it
        // beside the frame's buttons (a narrower title bar cuts it).
        std::string legenda;
        bool legendaCabe = false;
    };
    std::array<Visto, 3> vistos;  // before the lists, after Esc, after the right button
    const auto olhar = [](Visto& v) {
        v.pixelsDaPrevia = pixelsDeSelecao(30, 5);
        v.elementosRealcados = realceAtivo ? perfilRealcado.elementosAtivos : 0;
    };
    // A click at the corner, where both lines lie within the pick
    // tolerance, opens the real list, which `mexer` works.
    const auto naLista = [&j, &olhar](Visto& antes, Visto& depois, std::function<void(QListWidget&)> mexer) {
        return acao([&j, &olhar, &antes, &depois, mexer] {
            olhar(antes);
            roteiro::desativar();
            quandoAbrir("escolhaDaLista", [&depois, mexer](QDialog& d) {
                roteiro::ativar();
                depois.listaAbriu = true;
                depois.legenda = d.windowTitle().toStdString();
                depois.legendaCabe = d.width() >= d.fontMetrics().horizontalAdvance(d.windowTitle()) + 64;
                QListWidget* lista = d.findChild<QListWidget*>();
                ASSERT_NE(lista, nullptr);
                mexer(*lista);
                depois.listaFechou = !d.isVisible();
                // A list the gesture left open is closed here.
                if (d.isVisible()) d.reject();
            });
            clicarNoEsboco(j, 30, 0.5);
        });
    };
    const auto sobre = [](QListWidget& lista, int linha, QEvent::Type tipo, Qt::MouseButton botao) {
        const QPoint p = lista.visualItemRect(lista.item(linha)).center();
        QMouseEvent e(tipo, QPointF(p), lista.viewport()->mapToGlobal(QPointF(p)), botao,
                      tipo == QEvent::MouseButtonPress ? botao : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(lista.viewport(), &e);
    };
    // The confirm button with the pointer at the corner.
    const auto okNoCanto = [&j](double x, std::function<void()> antes) {
        return acao([&j, x, antes] {
            if (antes) antes();
            j.janela.superficie().simularMouse(plataforma::SuperficieImagem::EventoMouse::mover, 0, 0,
                                               converterXParaTela(x), converterYParaTela(0.5));
            // The button is there to be clicked while the pick waits, also
            // when it waits again after a list.
            plataforma::Botao& ok = j.janela.botaoOk();
            EXPECT_TRUE(ok.habilitado());
            if (ok.habilitado()) ok.clicar();
            else j.janela.superficie().simularTecla(27, 0);
        });
    };
    // One pick chains L1 and L2; the confirm button ends the chain. Then
    // one pick chains L3 and L4, and the lists are met at their corner.
    std::vector<Gesto> gestos{clique(2, 0), okNoCanto(10, nullptr), clique(22, 0)};
    gestos.push_back(naLista(vistos[0], vistos[1], [&sobre](QListWidget& lista) {
        sobre(lista, 1, QEvent::MouseMove, Qt::NoButton);
        sobre(lista, 0, QEvent::MouseMove, Qt::NoButton);
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&lista, &tecla);
    }));
    gestos.push_back(naLista(vistos[1], vistos[2], [&sobre](QListWidget& lista) {
        sobre(lista, 1, QEvent::MouseMove, Qt::NoButton);
        sobre(lista, 1, QEvent::MouseButtonPress, Qt::RightButton);
        sobre(lista, 1, QEvent::MouseButtonRelease, Qt::RightButton);
    }));
    gestos.push_back(okNoCanto(30, [&olhar, &vistos] { olhar(vistos[2]); }));
    gestos.push_back(esc());
    // A list met under the script (the confirm button's) records itself and
    // is cancelled; a chain left waiting is then abandoned at the menu.
    const std::vector<std::string> novas = executarComando(j, "r1", gestos, [] {
        roteiro::responderSempre("escolha", {"escolha", 0, "", nullptr});
        roteiro::responderSempre("menu", {"menu", 3, "", nullptr});
    });
    roteiro::ativar();
    for (size_t k = 0; k < vistos.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_GT(vistos[k].pixelsDaPrevia, 0);
        EXPECT_EQ(vistos[k].elementosRealcados, 2);
        if (k == 0) continue;
        EXPECT_TRUE(vistos[k].listaAbriu && vistos[k].listaFechou);
        // The caption says what the list is for, in the language in force.
        EXPECT_EQ(vistos[k].legenda, obterMensagemGeral(CodigoMensagem{3781}));
        EXPECT_NE(vistos[k].legenda, obterMensagemGeral(0));
        EXPECT_TRUE(vistos[k].legendaCabe);
    }
    for (const auto& r : roteiro::registros()) EXPECT_NE(r.tipo, "escolha") << r.texto;
    EXPECT_EQ(novas, (std::vector<std::string>{"PF1, L1, L2", "PF2, L3, L4"}));
}

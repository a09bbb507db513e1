// The hit test at the cursor, the notable points and the intersection of two
// picks, on a small drawing built through the interpreter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "statements/geometry/entrada_pontos.h"
#include "language/expressoes.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "platform/widgets/superficie.h"
#include "support/sistema_teste.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "drawing/transformacoes.h"

namespace {

// P1 (10, 20) and P2 (50, 20), the line L1 between them, the circle C1 of
// radius 5 about P2 and the lone point P12 (5, 5); the view about (30, 20),
// 40 units high on 300 pixels: the tolerance is 4/3 of a unit.
class SelecaoVista : public ::testing::Test {
protected:
    SistemaTeste sistema;
    plataforma::SuperficieGravacao superficie{400, 300};
    // The pick state the hit test and the notable-point searches fill.
    SelecaoCroqui selecao;
    void SetUp() override {
        for (const char* linha : {"P1 = X10, Y20", "P2 = X50, Y20", "L1 = P1, P2", "C1 = P2, R5", "P12 = X5, Y5"})
            ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
        contextoDesenho().superficie = &superficie;
        vistas = {};
        vistaAtual = 0;
        vistas[0].centroX = 30;
        vistas[0].centroY = 20;
        vistas[0].altura = 40;
        prepararVista();
        limparEstadoSelecao(selecao);
        referenciaSelecionada.clear();
    }
    void TearDown() override {
        limparEstadoSelecao(selecao);
        referenciaSelecionada.clear();
        cursorElementos = {};
        contextoDesenho().superficie = nullptr;
        vistas = {};
    }
    static std::string nomes(const std::vector<Elemento>& lista) {
        std::string t;
        for (const Elemento& e : lista) t += e.nome + "/" + std::to_string(e.marca) + " ";
        return t;
    }
};

TEST_F(SelecaoVista, HitTestTakesTheNearestWithinTheTolerance) {
    ASSERT_NEAR(toleranciaSelecao, 4.0 / 3, 1e-6);
    for (const char* linha : {"O1 = X70, Y5", "O0"}) ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    struct Caso {
        const char* nome;
        int32_t mascara;
        double x, y;
        BotoesCaptura botoes;
        const char* ultimaReferencia;
        const char* achado;  // "" nothing accepted
        const char* lista;   // names and rounded distances, nearest first
    };
    BotoesCaptura listar;
    listar.listar = true;
    BotoesCaptura xy;
    xy.xyNotaveis = true;
    BotoesCaptura macro;
    macro.macro = true;
    const Caso casos[] = {
        // A point within half the tolerance hides the line under it.
        {"point first", 7, 10.2, 20, {}, "", "P1", "P1/0 "},
        // With every find listed the line comes too, in the order found.
        {"list all", 7, 10.2, 20, listar, "", "P1", "P1/0 L1/0 "},
        // A plain line beyond half the tolerance is listed but not taken.
        {"line too far", 7, 30, 20.9, {}, "", "", ""},
        {"line", 2, 30, 20.3, {}, "", "L1", "L1/0 "},
        {"circle", 4, 55.3, 20, {}, "", "C1", "C1/0 "},
        // The last pick's reference is skipped: the line under it comes next.
        {"last pick skipped", 7, 10.2, 20, {}, "P1", "L1", "L1/0 "},
        // An origin only when nothing else is near, named by its point: a
        // defined origin and the absolute zero alike.
        {"defined origin", 1, 70.2, 5.1, {}, "", "(70, 5)", "(70, 5)/0 "},
        {"absolute origin", 1, 0.2, 0.1, {}, "", "(0, 0)", "(0, 0)/0 "},
        {"origin without the point bit", 6, 0.2, 0.1, {}, "", "", ""},
        {"xy of notable points", 7, 10.2, 20, xy, "", "", ""},
        {"macro search", 7, 10.2, 20, macro, "", "", ""},
        {"nothing wanted", 0, 10.2, 20, {}, "", "", ""},
    };
    for (const Caso& c : casos) {
        selecao.botoesCaptura = c.botoes;
        referenciaSelecionada = c.ultimaReferencia;
        selecao.mascaraTiposSelecao = c.mascara;
        cursorElementos[0].x = c.x;
        cursorElementos[0].y = c.y;
        const bool achou = procurarElementosNoCursor(selecao);
        EXPECT_EQ(achou, *c.achado != 0) << c.nome;
        EXPECT_EQ(achou ? selecao.elementosSobCursor.at(0).nome.str() : std::string(), c.achado) << c.nome;
        EXPECT_EQ(nomes(selecao.listaSelecao), c.lista) << c.nome;
    }
}

TEST_F(SelecaoVista, NotablePointsFollowTheModeText) {
    struct Caso {
        const char* modos;
        std::vector<std::string> nomes;
    };
    const Caso casos[] = {
        {"*", {}},
        {"*pipe", {"(pi,L1)", "(pe,L1)", "(pi,C1)", "(pe,C1)"}},
        // The second crossing (55, 20) lies beyond the line's end.
        {"*ps", {"(i,L1,C1)"}},
        {"*pcpt", {"(pc,C1)", "(t0,C1)", "(t1,C1)", "(t2,C1)", "(t3,C1)"}},
        {"", {"(i,L1,C1)", "(pi,L1)", "(pe,L1)", "(pm,L1)", "(pi,C1)", "(pe,C1)", "(pm,C1)", "(pc,C1)", "(t0,C1)",
              "(t1,C1)", "(t2,C1)", "(t3,C1)"}},
    };
    for (const Caso& c : casos) {
        double tolerancia = valorAusente;
        procurarPontosNotaveis(selecao, c.modos, tolerancia);
        EXPECT_GT(tolerancia, 0) << c.modos;
        EXPECT_LT(tolerancia, valorAusente) << c.modos;
        std::vector<std::string> achados;
        for (const Elemento& p : selecao.pontosNotaveis) achados.push_back(p.nome);
        EXPECT_EQ(achados, c.nomes) << c.modos;
    }
    // The crossing itself, from the two elements' equations.
    double tolerancia = valorAusente;
    procurarPontosNotaveis(selecao, "*ps", tolerancia);
    ASSERT_EQ(selecao.pontosNotaveis.size(), 1u);
    EXPECT_NEAR(selecao.pontosNotaveis[0].x, 45, 1e-9);
    EXPECT_NEAR(selecao.pontosNotaveis[0].y, 20, 1e-9);
}

// The points of named profiles: every one the profiles have, seen or not
// (PF12 lies beyond the view), matched by name anywhere in the text and
// without regard to case, so that naming PF12 also takes PF1. Each point
// sits where the language puts its reference.
TEST_F(SelecaoVista, NotablePointsOfNamedProfilesAreTheirs) {
    for (const char* linha : {"PF1, PFRET, B20, H10, X0, Y0", "PF12, CIR, D20, A0, (100,0)"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    const std::vector<std::string> retangulo = {"(pi,(e1,PF1))", "(pm,(e1,PF1))", "(pe,(e1,PF1))",
                                                "(pm,(e2,PF1))", "(pe,(e2,PF1))", "(pm,(e3,PF1))",
                                                "(pe,(e3,PF1))", "(pm,(e4,PF1))", "(pe,(e4,PF1))"};
    struct Caso {
        const char* nomes;
        size_t deRetangulo;  // the leading entries that are the rectangle's
        bool circulo;        // PF12's follow
    };
    const Caso casos[] = {{"PF1,P1", 9, false}, {"pf12", 9, true}, {"PF3, L1", 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nomes);
        procurarPontosNotaveisPerfis(selecao, c.nomes);
        std::vector<std::string> achados;
        for (const Elemento& p : selecao.pontosNotaveis) achados.push_back(p.nome);
        ASSERT_GE(achados.size(), c.deRetangulo);
        EXPECT_EQ(std::vector<std::string>(achados.begin(), achados.begin() + static_cast<long>(c.deRetangulo)),
                  std::vector<std::string>(retangulo.begin(), retangulo.begin() + static_cast<long>(c.deRetangulo)));
        const auto tem = [&achados](const std::string& n) {
            return std::find(achados.begin(), achados.end(), n) != achados.end();
        };
        if (c.circulo) {
            // The right half-arc holds only the quadrant point at 0 degrees
            // within its span; the left one the point at 180.
            EXPECT_TRUE(tem("(pi,(e1,PF12))"));
            EXPECT_TRUE(tem("(t0,(e2,PF12))"));
            EXPECT_TRUE(tem("(t2,(e4,PF12))"));
            EXPECT_FALSE(tem("(t2,(e2,PF12))"));
            EXPECT_FALSE(tem("(pi,(e2,PF12))"));  // only the first element gives its start
        } else {
            EXPECT_EQ(achados.size(), c.deRetangulo);
        }
        for (const Elemento& p : selecao.pontosNotaveis) {
            std::string x = "(xp, " + p.nome + ")", y = "(yp, " + p.nome + ")";
            ASSERT_EQ(avaliarExpressao(x, false), 0) << p.nome;
            ASSERT_EQ(avaliarExpressao(y, false), 0) << p.nome;
            EXPECT_NEAR(std::stod(x), p.x, 1e-6) << p.nome;
            EXPECT_NEAR(std::stod(y), p.y, 1e-6) << p.nome;
        }
    }
    // The rectangle's corners and middles, worked by hand.
    procurarPontosNotaveisPerfis(selecao, "PF1");
    ASSERT_EQ(selecao.pontosNotaveis.size(), 9u);
    const double esperados[9][2] = {{0, 0}, {10, 0}, {20, 0}, {20, 5}, {20, 10}, {10, 10}, {0, 10}, {0, 5}, {0, 0}};
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(selecao.pontosNotaveis[i].x, esperados[i][0], 1e-9) << i;
        EXPECT_NEAR(selecao.pontosNotaveis[i].y, esperados[i][1], 1e-9) << i;
    }
}

TEST_F(SelecaoVista, IntersectionOfTwoPicksNamesBothSolutions) {
    const Documento& d = documentoAtual;
    Elemento s1, s2;
    EXPECT_EQ(calcularIntersecaoSelecionada(d.tabelaLinhas[1], d.tabelaCirculos[1], s1, s2), 3);
    EXPECT_EQ(s1.nome, "(i,L1,C1)");
    EXPECT_EQ(s2.nome, "(i,-L1,C1)");
    // Both crossings, also the one beyond the line's end.
    EXPECT_NEAR(std::min(s1.x, s2.x), 45, 1e-9);
    EXPECT_NEAR(std::max(s1.x, s2.x), 55, 1e-9);
    // Two parallel lines never meet.
    ASSERT_EQ(executarLinha("L2 = P12, X50, Y5", ModoLinha::executar), 0);
    EXPECT_EQ(calcularIntersecaoSelecionada(d.tabelaLinhas[1], d.tabelaLinhas[2], s1, s2), 0);
}

}  // namespace

// The modify-geometry palette through the real window: the statement each
// tool stores from scripted picks and answers, and the geometry it leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "app/janela_teste.h"
#include "windows/app/sketch/modificar_janela.h"
#include "windows/editor/texto_programa.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "statements/nesting/aplicacao.h"
#include "statements/technology/estado_cl.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "model/selecao.h"
#include "model/vistas.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/janela_ajuda.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "drawing/transformacoes.h"
#include "statements/display/visibilidade.h"
#include "platform/widgets/superficie.h"
#include "texts/listas.h"

namespace {

namespace roteiro = plataforma::roteiro;

class ModificarTeste : public JanelaTeste {
protected:
    void SetUp() override {
        // A sheet of an earlier program leaves its distance between parts,
        // which grows the geometry the placing tools hang on the cursor.
        estadoCorte.margemColisao = 0;
        JanelaTeste::SetUp();
        zerar();
    }
    void TearDown() override {
        zerar();
        JanelaTeste::TearDown();
    }
    static void zerar() {
        zerarSelecaoEVistas();
        selecaoDeFerramenta = false;
        linhasDesfeitas.clear();
    }
    // The window on the sample program, a tenth of a unit per pixel about the line.
    JanelaPrincipal& abrir(const std::string& texto = programaExemplo) {
        JanelaPrincipal& j = iniciar(escreverPrograma("modificar.kvc", texto));
        ajustarVistaDeTeste(30, 20);
        return j;
    }
    static void clicar(JanelaPrincipal& j, double x, double y) { clicarNoEsboco(j, x, y); }
    static void passoClique(JanelaPrincipal& j, double x, double y) { passoCliqueNoEsboco(j, x, y); }
    static void passoEsc(JanelaPrincipal& j) {
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    }
    static void botao(JanelaPrincipal& j, const std::string& chave) {
        plataforma::BarraFerramentas& barra = j.tb(10);
        const int i = barra.indice(chave);
        ASSERT_GT(i, 0) << chave;
        j.tbButtonClick(10, i);
    }
    static std::string ultimaLinha() {
        const auto& p = documentoAtual.programa;
        return p.ultimaLinha > 0 ? p.linhas[static_cast<size_t>(p.ultimaLinha)].texto.str() : std::string();
    }
    // The program's statements, blank lines left out.
    static std::vector<std::string> textos() { return textosDoPrograma(); }
    static std::vector<std::string> caixas() {
        std::vector<std::string> t;
        for (const auto& r : roteiro::registros())
            if (r.tipo == "caixa") t.push_back(r.texto);
        return t;
    }
    // True when some stored line runs from (x1, y1) to (x2, y2).
    static bool existeLinha(double x1, double y1, double x2, double y2) {
        for (const Elemento& e : documentoAtual.tabelaLinhas) {
            if (e.tipo == 0 || e.numero == 0) continue;
            // A line keeps its direction (sin, cos), its signed distance from
            // the origin and the abscissas of its ends along the direction.
            const auto ponto = [&e](double t, double& x, double& y) {
                x = e.raio * e.x + t * e.y;
                y = -e.raio * e.y + t * e.x;
            };
            double ax, ay, bx, by;
            ponto(e.inicio, ax, ay);
            ponto(e.fim, bx, by);
            const auto perto = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
            if (perto(ax, x1) && perto(ay, y1) && perto(bx, x2) && perto(by, y2)) return true;
        }
        return false;
    }
};

// Delete: Yes stores the statement and the line is gone; No keeps the tool
// waiting for the next pick; Esc at the first pick stores nothing.
TEST_F(ModificarTeste, DeleteAsksBeforeStoringAndEscStoresNothing) {
    struct Caso {
        const char* nome;
        bool clicar;
        int resposta;
        const char* linha;  // the stored line, "" for none
    };
    const Caso casos[] = {
        {"yes", true, plataforma::respostaSim, "DEL, L1"},
        {"no", true, plataforma::respostaNao, ""},
        {"esc", false, 0, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir();
        roteiro::limpar();
        const std::vector<std::string> antes = textos();
        if (c.clicar) {
            passoClique(j, 30, 20);
            // Esc ends the list picked, a second Esc the tool.
            passoEsc(j);
            roteiro::responderCaixa(c.resposta);
        }
        passoEsc(j);
        botao(j, "r8");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_FALSE(selecaoDeFerramenta);
        std::vector<std::string> esperadas = antes;
        if (*c.linha) esperadas.push_back(c.linha);
        EXPECT_EQ(textos(), esperadas);
        EXPECT_EQ(existeLinha(10, 20, 50, 20), !*c.linha);
        if (*c.linha) {
            ASSERT_EQ(caixas().size(), 1u);
            EXPECT_NE(caixas()[0].find("L1"), std::string::npos) << caixas()[0];
        }
        encerrarJanela();
    }
}

// Mirror: the statement composed from the panel's answers (the geometry
// picked on the sketch) and the image of L1 (10,20)-(50,20) computed here by
// reflection.
TEST_F(ModificarTeste, MirrorComposesTheStatementAndMirrorsTheLine) {
    struct Caso {
        const char* espelho;
        const char* angulo;
        bool geometria;  // L1 picked for the geometry row
        bool cancelar;   // the delete flag set
        bool ok;
        const char* linha;  // "" for nothing stored
        double x1, y1, x2, y2;  // the expected image
        bool originalFica;
    };
    const Caso casos[] = {
        // About the vertical through P1 (10,20): x' = 20 - x.
        {"P1", "90", true, false, true, "MIRROR, P1, A90, L1", 10, 20, -30, 20, true},
        // About the horizontal through P12 (5,5), the angle defaulted: y' = 10 - y.
        {"P12", "", true, true, true, "MIRROR, P12, A0, L1, DEL", 10, -10, 50, -10, false},
        // Cancelled, nothing is stored.
        {"P1", "", true, false, false, "", 0, 0, 0, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        JanelaPrincipal& j = abrir();
        roteiro::limpar();
        const std::vector<std::string> antes = textos();
        const std::string espelho = c.espelho, angulo = c.angulo;
        const bool geometria = c.geometria, cancelar = c.cancelar, ok = c.ok;
        // The geometry row's click hands the sketch over for the list of
        // picks (L1, then Esc ends the list) while the panel steps aside.
        roteiro::acrescentar({"parametros", 0, "", [espelho, angulo, geometria, cancelar, ok] {
                                  PainelParametros& p = painelParametros();
                                  p.digitar(0, espelho);
                                  p.digitar(1, angulo);
                                  if (geometria) p.clicar(2);
                                  if (cancelar) p.clicar(3);
                                  ok ? p.pressionarOk() : p.pressionarEsc();
                              }});
        if (c.geometria) {
            passoClique(j, 30, 20);
            passoEsc(j);
        }
        botao(j, "r9");
        EXPECT_TRUE(roteiro::vazio());
        std::vector<std::string> esperadas = antes;
        if (*c.linha) esperadas.push_back(c.linha);
        EXPECT_EQ(textos(), esperadas);
        if (*c.linha) EXPECT_TRUE(existeLinha(c.x1, c.y1, c.x2, c.y2) || existeLinha(c.x2, c.y2, c.x1, c.y1));
        EXPECT_EQ(existeLinha(10, 20, 50, 20), c.originalFica);
        encerrarJanela();
    }
}

// Delete takes a list: two picks, or a crossing window drawn from right to
// left (which takes the line it cuts and the circle whose middle it holds),
// give one statement for both objects; the elements are gone.
TEST_F(ModificarTeste, DeleteTakesAListOfPicksOrAWindow) {
    struct Caso {
        const char* nome;
        bool janela;
    };
    const double a = 3 * M_PI / 4;
    for (const Caso& c : {Caso{"picks", false}, Caso{"window", true}}) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir();
        roteiro::limpar();
        if (c.janela) {
            roteiro::acrescentar({"selecao", 0, "", [&j] {
                                      plataforma::BarraFerramentas& encaixe = j.tb(8);
                                      encaixe.definirValor(encaixe.indice("r28"), true);
                                      clicar(j, 47, 25);
                                  }});
            passoClique(j, 12, 15);
        } else {
            passoClique(j, 30, 20);
            passoClique(j, 50 + 5 * std::cos(a), 20 + 5 * std::sin(a));
        }
        passoEsc(j);
        roteiro::responderCaixa(plataforma::respostaSim);
        passoEsc(j);
        botao(j, "r8");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(ultimaLinha(), "DEL, L1, C1");
        EXPECT_FALSE(existeLinha(10, 20, 50, 20));
        EXPECT_EQ(documentoAtual.tabelaCirculos.at(1).numero, 0);
        encerrarJanela();
    }
}

// The palette's Complementary arc stores the complement of the picked arc;
// its Calculator opens the information calculator.
TEST_F(ModificarTeste, ComplementaryArcAndCalculatorReachTheirTools) {
    JanelaPrincipal& j = abrir(std::string(programaExemplo) + "A2, P1, (30, 24), P2\r\n");
    roteiro::limpar();
    passoClique(j, 30, 24);
    passoEsc(j);
    botao(j, "r14");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimaLinha(), "C2, C2, " + palavraChave(kw::CIRC_COMP));
    // The complement runs round the rest of the circle: through the point
    // opposite the picked one across the chord's middle.
    const Elemento& arco = documentoAtual.tabelaCirculos.at(2);
    Elemento meio;
    obterPontoDoElemento(3, arco, meio);
    EXPECT_NEAR(meio.x, 30, 1e-6);
    EXPECT_LT(meio.y, 20);
    roteiro::acrescentar({"calculadora", 0, "", nullptr});
    botao(j, "r12");
    EXPECT_TRUE(roteiro::vazio());
    bool aberta = false;
    for (const auto& r : roteiro::registros()) aberta = aberta || r.tipo == "calculadora";
    EXPECT_TRUE(aberta);
}

// An applied part in the pick is refused with its name and nothing is deleted.
TEST_F(ModificarTeste, DeleteRefusesAnAppliedPart) {
    JanelaPrincipal& j = abrir(std::string(programaExemplo) + "PF1 = PFC, C1\r\n");
    ASSERT_GE(documentoAtual.tabelaPerfis.size(), 2u);
    documentoAtual.tabelaPerfis[1].ordem = 1;
    roteiro::limpar();
    const std::vector<std::string> antes = textos();
    const auto habilitados = [&j] {
        std::vector<bool> h;
        for (int i = 1; i <= j.tb(8).contar(); ++i) h.push_back(j.tb(8).habilitado(i));
        return h;
    };
    const std::vector<bool> antesEncaixe = habilitados();
    // The circle and its profile lie under the cursor: the list gives the profile.
    roteiro::acrescentar({"selecao", 0, "", [&j] {
                              plataforma::BarraFerramentas& encaixe = j.tb(8);
                              encaixe.definirValor(encaixe.indice("r30"), true);
                              clicar(j, 55, 20);
                          }});
    roteiro::acrescentar({"escolha", 3, "", nullptr});  // ESC, C1, (e2,PF1), PF1
    passoEsc(j);  // the list ends
    roteiro::responderCaixa(plataforma::respostaSim);
    botao(j, "r8");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(textos(), antes);
    ASSERT_EQ(caixas().size(), 1u);
    EXPECT_NE(caixas()[0].find("Nested part."), std::string::npos) << caixas()[0];
    EXPECT_NE(caixas()[0].find("PF1"), std::string::npos) << caixas()[0];
    EXPECT_FALSE(selecaoDeFerramenta);
    EXPECT_EQ(habilitados(), antesEncaixe);
}

// The zoom scale is the calculator's number without its sign; a cancelled
// calculator leaves the absent value.
TEST_F(ModificarTeste, ZoomScaleFromTheCalculator) {
    const std::pair<const char*, double> casos[] = {{"25", 25}, {"-4", 4}, {"", 999999}};
    JanelaPrincipal& j = abrir();
    for (const auto& [texto, escala] : casos) {
        roteiro::limpar();
        roteiro::acrescentar({"calculadora", 0, texto, nullptr});
        botao(j, "r16");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(j.escalaInstantanea, escala) << texto;
    }
}

// The zero panel comes back while its point is empty; cancelled, nothing is stored.
TEST_F(ModificarTeste, ZeroAsksAgainForAnEmptyPoint) {
    JanelaPrincipal& j = abrir();
    roteiro::limpar();
    const std::vector<std::string> antes = textos();
    roteiro::acrescentar({"parametros", 1, "", [] { painelParametros().digitar(1, "30"); }});
    roteiro::acrescentar({"parametros", 0, "", nullptr});
    botao(j, "r17");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(textos(), antes);
}

// The zero tool stores ZERO with the answered point and angle: P1 (10, 20)
// becomes the origin and the drawing turns 90 degrees about it, so P2
// (50, 20) goes to (0, 40) and the circle round P2 with it.
TEST_F(ModificarTeste, ZeroMovesAndTurnsTheDrawing) {
    JanelaPrincipal& j = abrir();
    roteiro::limpar();
    roteiro::acrescentar({"parametros", 1, "", [] {
                              painelParametros().digitar(0, "P1");
                              painelParametros().digitar(1, "90");
                              painelParametros().pressionarOk();
                          }});
    botao(j, "r17");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimaLinha(), "ZERO, P1, A90");
    const Documento& d = documentoAtual;
    EXPECT_NEAR(d.tabelaPontos[1].x, 0, 1e-9);
    EXPECT_NEAR(d.tabelaPontos[1].y, 0, 1e-9);
    EXPECT_NEAR(d.tabelaPontos[2].x, 0, 1e-9);
    EXPECT_NEAR(d.tabelaPontos[2].y, 40, 1e-9);
    EXPECT_NEAR(d.tabelaCirculos[1].x, 0, 1e-9);
    EXPECT_NEAR(d.tabelaCirculos[1].y, 40, 1e-9);
    // P12 (5, 5) is (-5, -15) from P1, turned: (15, -5).
    EXPECT_NEAR(d.tabelaPontos[12].x, 15, 1e-9);
    EXPECT_NEAR(d.tabelaPontos[12].y, -5, 1e-9);
}

// L1 (10,20)-(50,20) and L2 (30,0)-(30,10): L2's carrier crosses L1 at (30,20).
const std::string programaCruz = std::string(programaExemplo) + "P3, X30, Y0\r\nP4, X30, Y10\r\nL2, P3, P4\r\n";

// Join and extend: the stored statement from two picks, Esc at the first pick
// stores nothing, and the ends met at the crossing computed here.
TEST_F(ModificarTeste, JoinAndExtendMeetAtTheCrossing) {
    struct Caso {
        const char* chave;
        bool picks;
        const char* linha;  // "" for nothing stored
        std::vector<std::array<double, 4>> linhas;  // lines that must exist afterwards
    };
    // The crossing of y = 20 and x = 30.
    const double cx = 30, cy = 20;
    const Caso casos[] = {
        // L1 picked left of the crossing keeps its start; L2 picked below it grows up to it.
        {"r7", true, "CLIP2, L1, L2; CLIP2, L2, L1", {{10, 20, cx, cy}, {30, 0, cx, cy}}},
        {"r7", false, "", {{10, 20, 50, 20}, {30, 0, 30, 10}}},
        // L2's end nearer the pick moves to its limit L1; L1 stays.
        {"r6", true, "CLIP2, L2, L1", {{30, 0, cx, cy}, {10, 20, 50, 20}}},
        {"r6", false, "", {{10, 20, 50, 20}, {30, 0, 30, 10}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.chave) + " " + c.linha);
        JanelaPrincipal& j = abrir(programaCruz);
        roteiro::limpar();
        const std::vector<std::string> antes = textos();
        if (c.picks) {
            if (std::string(c.chave) == "r7") {
                passoClique(j, 15, 20);
                passoClique(j, 30, 5);
            } else {
                passoClique(j, 30, 8);
                passoClique(j, 45, 20);
            }
        }
        passoEsc(j);
        botao(j, c.chave);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_FALSE(selecaoDeFerramenta);
        std::vector<std::string> esperadas = antes;
        if (*c.linha) esperadas.push_back(c.linha);
        EXPECT_EQ(textos(), esperadas);
        for (const auto& l : c.linhas)
            EXPECT_TRUE(existeLinha(l[0], l[1], l[2], l[3]) || existeLinha(l[2], l[3], l[0], l[1]))
                << l[0] << "," << l[1] << " " << l[2] << "," << l[3];
        encerrarJanela();
    }
}

// L2 on x = 20 and L3 on x = 40, both from y = 10 to 30, cross L1.
const char* const cruzes =
    "P3, X20, Y10\r\nP4, X20, Y30\r\nL2, P3, P4\r\nP5, X40, Y10\r\nP6, X40, Y30\r\nL3, P5, P6\r\n";

// Cancel to intersection on L1 (10,20)-(50,20): between two crossings the
// middle goes and the far piece becomes the next free line; with a crossing
// behind the pick only (the circle about (50,20), radius 5, meets L1 at
// (45,20)) the line is cut back to it; Esc stores nothing.
TEST_F(ModificarTeste, CancelToIntersectionRemovesThePickedPiece) {
    struct Caso {
        const char* nome;
        const char* extra;  // lines added to the sample program
        double x;           // the pick on L1, 0 for Esc at once
        size_t linhas;      // statements stored
        std::vector<std::array<double, 4>> ficam, somem;
    };
    const Caso casos[] = {
        {"between", cruzes, 30, 2, {{10, 20, 20, 20}, {40, 20, 50, 20}}, {{10, 20, 50, 20}}},
        {"behind", "", 47, 1, {{10, 20, 45, 20}}, {{10, 20, 50, 20}}},
        {"esc", cruzes, 0, 0, {{10, 20, 50, 20}}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir(std::string(programaExemplo) + c.extra);
        roteiro::limpar();
        const std::vector<std::string> antes = textos();
        if (c.x != 0) passoClique(j, c.x, 20);
        passoEsc(j);
        botao(j, "r1");
        EXPECT_TRUE(roteiro::vazio());
        const std::vector<std::string> depois = textos();
        ASSERT_EQ(depois.size(), antes.size() + c.linhas);
        if (c.linhas == 2) EXPECT_EQ(depois[antes.size()].rfind("L4, CLIP1, L1, ", 0), 0u) << depois[antes.size()];
        if (c.linhas >= 1) EXPECT_EQ(depois.back().rfind("CLIP2, L1, ", 0), 0u) << depois.back();
        for (const auto& l : c.ficam)
            EXPECT_TRUE(existeLinha(l[0], l[1], l[2], l[3])) << l[0] << "," << l[1] << " " << l[2] << "," << l[3];
        for (const auto& l : c.somem) EXPECT_FALSE(existeLinha(l[0], l[1], l[2], l[3]));
        encerrarJanela();
    }
}

// A full circle crossed twice becomes the arc from the crossing after the
// pick to the one before it: the picked half goes, the far half stays.
TEST_F(ModificarTeste, CancelToIntersectionOnAFullCircleLeavesTheFarArc) {
    // C2 about (25,40), radius 8; L2 on x = 25 meets it at (25,32) and (25,48).
    JanelaPrincipal& j = abrir(std::string(programaExemplo) +
                             "P3, X25, Y40\r\nC2, P3, R8\r\nP4, X25, Y28\r\nP5, X25, Y52\r\nL2, P4, P5\r\n");
    roteiro::limpar();
    const size_t antes = textos().size();
    passoClique(j, 17, 40);
    passoEsc(j);
    botao(j, "r1");
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(textos().size(), antes + 1);
    EXPECT_EQ(textos().back().rfind("CLIP1, C2, ", 0), 0u) << textos().back();
    ASSERT_GT(documentoAtual.tabelaCirculos.size(), 2u);
    const Elemento& c = documentoAtual.tabelaCirculos[2];
    const auto ponto = [&c](double t) {
        return std::array<double, 2>{c.x + std::fabs(c.raio) * std::cos(t), c.y + std::fabs(c.raio) * std::sin(t)};
    };
    const auto perto = [](std::array<double, 2> p, double x, double y) {
        return std::fabs(p[0] - x) < 1e-6 && std::fabs(p[1] - y) < 1e-6;
    };
    const auto a = ponto(c.inicio), b = ponto(c.fim);
    EXPECT_TRUE((perto(a, 25, 32) && perto(b, 25, 48)) || (perto(a, 25, 48) && perto(b, 25, 32)))
        << a[0] << "," << a[1] << " " << b[0] << "," << b[1];
    // The arc runs over the angles from its start to its end: its middle is
    // on the far side from the pick.
    const auto m = ponto((c.inicio + c.fim) / 2);
    EXPECT_TRUE(perto(m, 33, 40)) << m[0] << "," << m[1] << " " << c.inicio << " " << c.fim;
}

// Split L1 (10,20)-(50,20) at two points picked out of order: the statements
// go from the last point along the line back, each naming the next free
// line, and the three pieces meet at the points.
TEST_F(ModificarTeste, SplitAtPickedPointsFromTheLastBack) {
    JanelaPrincipal& j = abrir(std::string(programaExemplo) + "P3, X20, Y20\r\nP4, X35, Y20\r\n");
    roteiro::limpar();
    const std::vector<std::string> antes = textos();
    passoClique(j, 27, 20);
    passoClique(j, 35, 20);
    passoClique(j, 20, 20);
    passoEsc(j);
    botao(j, "r5");
    EXPECT_TRUE(roteiro::vazio());
    std::vector<std::string> esperadas = antes;
    esperadas.push_back("L2, CLIP7, L1, P4");
    esperadas.push_back("L3, CLIP7, L1, P3");
    EXPECT_EQ(textos(), esperadas);
    for (const auto& l : {std::array<double, 4>{10, 20, 20, 20}, {20, 20, 35, 20}, {35, 20, 50, 20}})
        EXPECT_TRUE(existeLinha(l[0], l[1], l[2], l[3])) << l[0] << "," << l[1] << " " << l[2] << "," << l[3];
    EXPECT_FALSE(selecaoDeFerramenta);
}

// Adjust on every selectable line and circle: the stored line follows the
// chosen flags. The trim takes each end of L1 (10,20)-(50,20) to its nearest
// crossing: L2 at (20,20) and the circle about (50,20), radius 5, at (45,20);
// the summary names the change in a warning box of Cancel, Try Again and
// Continue, whose answer, any of the three, changes nothing.
TEST_F(ModificarTeste, AdjustWritesTheChosenCleanUp) {
    struct Caso {
        std::vector<int> marcas;  // panel rows clicked (flags)
        const char* tolerancia;
        const char* linha;  // "" for nothing stored
        int resposta;       // the summary's answer
    };
    const Caso casos[] = {
        {{0, 3}, "0.01", "CLIP4, L1, L2, L3, C1", plataforma::respostaCancelar},
        {{0, 2, 5}, "", "CLIP5, L1, L2, L3, C1, BD", plataforma::respostaContinuar},
        {{0, 2, 3}, "0.5", "CLIP5, D0.5, L1, L2, L3, C1; CLIP4, L1, L2, L3, C1", plataforma::respostaTentarNovamente},
        {{0, 3}, "0.01", "CLIP4, L1, L2, L3, C1", plataforma::respostaContinuar},
        {{0, 5}, "0.01", "", plataforma::respostaOk},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        JanelaPrincipal& j = abrir(std::string(programaExemplo) + cruzes);
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", c.resposta, "", nullptr});
        const std::vector<std::string> antes = textos();
        const std::vector<int> marcas = c.marcas;
        const std::string tolerancia = c.tolerancia;
        roteiro::acrescentar({"parametros", 0, "", [marcas, tolerancia] {
                                  PainelParametros& p = painelParametros();
                                  for (int linha : marcas) p.clicar(linha);
                                  p.digitar(4, tolerancia);
                                  p.pressionarOk();
                              }});
        botao(j, "r13");
        std::vector<std::string> esperadas = antes;
        if (*c.linha) esperadas.push_back(c.linha);
        EXPECT_EQ(textos(), esperadas);
        if (std::string(c.linha).find("CLIP4") != std::string::npos) {
            EXPECT_TRUE(existeLinha(20, 20, 45, 20));
            ASSERT_FALSE(caixas().empty());
            EXPECT_NE(caixas().back().find("Modified elements."), std::string::npos) << caixas().back();
            const auto& r = roteiro::registros();
            const auto caixa = std::find_if(r.rbegin(), r.rend(), [](const roteiro::Registro& x) { return x.tipo == "caixa"; });
            ASSERT_TRUE(caixa != r.rend());
            EXPECT_EQ(caixa->botoes, static_cast<int>(plataforma::Botoes::cancelarTentarContinuar));
            EXPECT_EQ(caixa->icone, static_cast<int>(plataforma::Icone::aviso));
            EXPECT_EQ(caixa->titulo, "Orvane");
            // Nothing more was stored or taken back after the box.
            EXPECT_EQ(textos().size(), esperadas.size());
        }
        EXPECT_FALSE(selecaoDeFerramenta);
        encerrarJanela();
    }
}

// Undo takes the last line back and redo stores it again; redo with nothing
// undone stores nothing.
TEST_F(ModificarTeste, UndoAndRedoTheLastLine) {
    JanelaPrincipal& j = abrir();
    const std::vector<std::string> antes = textos();
    ASSERT_FALSE(antes.empty());
    botao(j, "r2");
    EXPECT_EQ(textos(), std::vector<std::string>(antes.begin(), antes.end() - 1));
    EXPECT_EQ(linhasDesfeitas, std::vector<std::string>{antes.back()});
    botao(j, "r3");
    EXPECT_EQ(textos(), antes);
    EXPECT_TRUE(linhasDesfeitas.empty());
    botao(j, "r3");
    EXPECT_EQ(textos(), antes);
    // Backspace on the sketch is the same undo.
    j.janela.superficie().simularTecla(8, 0);
    EXPECT_EQ(textos(), std::vector<std::string>(antes.begin(), antes.end() - 1));
}

// The palette's own keys and mouse, through its bar: Ctrl+Z and Ctrl+R undo
// and redo with the palette left open; F1 shows the manual; "c", "C", Esc,
// letting Ctrl go and a right press on the palette each close it, and the
// group bar's "r10" follows the palette every time.
TEST_F(ModificarTeste, ThePaletteTakesItsOwnKeys) {
    JanelaPrincipal& j = abrir();
    const std::vector<std::string> antes = textos();
    ASSERT_FALSE(antes.empty());
    plataforma::BarraFerramentas& paleta = j.tb(10);
    plataforma::BarraFerramentas& grupos = j.tb(0);
    const int r10 = grupos.indice("r10");
    ASSERT_GT(r10, 0);
    const auto abrirPaleta = [&] {
        if (!paleta.visivel()) grupos.clicar(r10);
        ASSERT_TRUE(paleta.visivel());
        ASSERT_TRUE(grupos.valor(r10));
    };
    abrirPaleta();
    paleta.simularTecla(90, 2);
    EXPECT_EQ(textos(), std::vector<std::string>(antes.begin(), antes.end() - 1));
    EXPECT_TRUE(paleta.visivel());
    paleta.simularTecla(82, 2);
    EXPECT_EQ(textos(), antes);
    EXPECT_TRUE(paleta.visivel());
    EXPECT_TRUE(grupos.valor(r10));
    // Z and R without Ctrl do nothing.
    paleta.simularTecla(90, 0, "z");
    EXPECT_EQ(textos(), antes);
    plataforma::JanelaAjuda& manual = plataforma::JanelaAjuda::instancia();
    manual.fechar();
    paleta.simularTecla(112, 0);
    plataforma::processarEventos();
    EXPECT_TRUE(manual.visivel());
    manual.fechar();
    EXPECT_TRUE(paleta.visivel());
    struct Fecho {
        const char* nome;
        std::function<void()> gesto;
    };
    const Fecho fechos[] = {
        {"c", [&] { paleta.simularTecla(67, 0, "c"); }},
        {"C", [&] { paleta.simularTecla(67, 1, "C"); }},
        {"Esc", [&] { paleta.simularTecla(27, 0); }},
        {"Ctrl released", [&] { paleta.simularTecla(17, 2); }},
        {"right press", [&] { paleta.simularCliqueDireito(); }},
    };
    for (const Fecho& f : fechos) {
        SCOPED_TRACE(f.nome);
        abrirPaleta();
        f.gesto();
        EXPECT_FALSE(paleta.visivel());
        EXPECT_FALSE(grupos.valor(r10));
    }
    EXPECT_EQ(textos(), antes);
    EXPECT_TRUE(caixas().empty());
}

// The palette opened by its key on the group bar stands beside that key,
// as every command bar stands beside its own, wherever the pointer was last
// seen on the sketch.
TEST_F(ModificarTeste, ThePaletteOpensBesideItsKeyWhereverThePointerWas) {
    JanelaPrincipal& j = abrir();
    plataforma::BarraFerramentas& paleta = j.tb(10);
    plataforma::BarraFerramentas& grupos = j.tb(0);
    const int r10 = grupos.indice("r10");
    ASSERT_GT(r10, 0);
    plataforma::SuperficieImagem& area = j.janela.superficie();
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    std::vector<std::pair<int, int>> lugares;
    for (const auto& [fx, fy] : {std::pair{0.9, 0.9}, std::pair{0.5, 0.2}, std::pair{0.05, 0.6}}) {
        area.simularMouse(Evento::mover, 0, 0, fx * area.largura(), fy * area.altura());
        grupos.clicar(r10);
        ASSERT_TRUE(paleta.visivel());
        EXPECT_TRUE(grupos.valor(r10));
        lugares.emplace_back(paleta.esquerda(), paleta.topo());
        if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"); pasta && lugares.size() == 1)
            j.janela.gravarCaptura(std::string(pasta) + "/paleta.png");
        grupos.clicar(r10);
        EXPECT_FALSE(paleta.visivel());
    }
    for (const auto& [x, y] : lugares) {
        EXPECT_LE(x, 2);
        EXPECT_EQ(std::pair(x, y), lugares[0]);
    }
    EXPECT_LE(lugares[0].second, std::max(0, grupos.topoBotao(r10) - grupos.topoBotao(1)));
}

// Apply geometry: a confirmed panel stores one NEST statement about the
// objects' centre at the typed points; Esc on the panel ends the tool.
TEST_F(ModificarTeste, ApplyGeometryStoresOneRepetitionPerConfirmation) {
    const char* programa = "P1 = X0, Y0\r\nP2 = X50, Y20\r\nP3 = X10, Y40\r\nPF1, PFRET, B20, H10, P1\r\n";
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, std::string>> respostas;
        int passo;              // 0 none, 1 a click on P2, 2 Esc at the pick
        const char* linha;      // the stored line, "" for none
        const char* caixa;      // a box said, "" for none
    };
    const Caso casos[] = {
        {"points typed", {{1, "PF1"}, {3, "P2, P3"}}, 0, "NEST, (10, 5), P2, P3, A0, PF1", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir(programa);
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        const std::vector<std::string> antes = textos();
        const auto respostas = c.respostas;
        roteiro::acrescentar({"parametros", 0, "", [respostas] {
                                  PainelParametros& p = painelParametros();
                                  // Answer n is row n - 1; "x" ticks a flag row; the
                                  // geometry row's click hands the sketch over for
                                  // its picks.
                                  for (const auto& [linha, texto] : respostas)
                                      texto == "x" || linha == 1 ? p.clicar(linha - 1) : p.digitar(linha - 1, texto);
                                  p.pressionarOk();
                              }});
        // PF1 picked on its lower side (the profile, not its element, from the
        // choice), then Esc ends the list.
        passoClique(j, 10, 0);
        roteiro::acrescentar({"escolha", 2, "", nullptr});
        passoEsc(j);
        if (c.passo == 1) passoClique(j, 50, 20);
        // The first Esc releases the snap of notable points, the second ends the pick.
        if (c.passo == 2) passoEsc(j), passoEsc(j);
        roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
        botao(j, "r10");
        std::vector<std::string> esperadas = antes;
        if (*c.linha) esperadas.push_back(c.linha);
        const std::vector<std::string> ditas = caixas();
        EXPECT_EQ(textos(), esperadas) << (ditas.empty() ? "" : ditas.front());
        if (*c.caixa) {
            ASSERT_EQ(ditas.size(), 1u);
            EXPECT_NE(ditas[0].find(c.caixa), std::string::npos) << ditas[0];
        } else {
            EXPECT_TRUE(ditas.empty()) << ditas.front();
        }
        const std::string nome = c.nome;
        const Documento& d = documentoAtual;
        // The copies: the rectangle's centre (10, 5) brought to each point.
        if (nome == "points typed") {
            ASSERT_EQ(d.maiorNumeroPerfil, 3);
            EXPECT_NEAR(d.tabelaPerfis[2].xMin, 40, 1e-9);
            EXPECT_NEAR(d.tabelaPerfis[2].yMin, 15, 1e-9);
            EXPECT_NEAR(d.tabelaPerfis[3].xMin, 0, 1e-9);
            EXPECT_NEAR(d.tabelaPerfis[3].yMax, 45, 1e-9);
            if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                j.janela.gravarCaptura(std::string(pasta) + "/aplicar_geometria.png");
        } else if (nome == "point picked") {
            // Turned a quarter about its centre: 10 wide, 20 high about P2.
            ASSERT_EQ(d.maiorNumeroPerfil, 2);
            EXPECT_NEAR(d.tabelaPerfis[2].xMin, 45, 1e-9);
            EXPECT_NEAR(d.tabelaPerfis[2].xMax, 55, 1e-9);
            EXPECT_NEAR(d.tabelaPerfis[2].yMin, 10, 1e-9);
            EXPECT_NEAR(d.tabelaPerfis[2].yMax, 30, 1e-9);
        } else if (nome == "repeated") {
            // Moved: PF1 itself goes to P2 and two more copies follow, 30 apart.
            EXPECT_NEAR(d.tabelaPerfis[1].xMin, 50, 1e-9);
            EXPECT_NEAR(d.tabelaPerfis[1].yMin, 20, 1e-9);
            ASSERT_EQ(d.maiorNumeroPerfil, 3);
            EXPECT_NEAR(d.tabelaPerfis[2].xMin, 80, 1e-9);
            EXPECT_NEAR(d.tabelaPerfis[3].xMin, 110, 1e-9);
        } else {
            EXPECT_EQ(d.maiorNumeroPerfil, 1);
        }
        encerrarJanela();
    }
}

// Apply geometry with no application point: the objects, turned by the
// panel's angle, hang on the cursor by their centre while the point is
// picked, and the statement takes the picked point. The rectangle (0, 0) to
// (20, 10) turned a quarter about its centre is 10 wide and 20 high.
TEST_F(ModificarTeste, ApplyGeometryHangsTheObjectsOnTheCursor) {
    JanelaPrincipal& j = abrir("P1 = X0, Y0\r\nP2 = X50, Y20\r\nPF1, PFRET, B20, H10, P1\r\n");
    roteiro::limpar();
    const std::vector<std::string> antes = textos();
    roteiro::acrescentar({"parametros", 0, "", [] {
                              PainelParametros& p = painelParametros();
                              p.clicar(0);
                              p.digitar(3, "90");
                              p.pressionarOk();
                          }});
    passoClique(j, 10, 0);
    roteiro::acrescentar({"escolha", 2, "", nullptr});
    passoEsc(j);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool desenhado = false, fundoAntes = false;
    roteiro::acrescentar({"selecao", 0, "", [&] {
                              plataforma::SuperficieRaster& s = *j.j0(0);
                              const int32_t cor = parametrosSistema.coresSistema[8];
                              fundoAntes = !corPerto(s, 25, 20, cor, 1);
                              using Evento = plataforma::SuperficieImagem::EventoMouse;
                              j.janela.superficie().simularMouse(Evento::mover, 0, 0, converterXParaTela(30),
                                                                 converterYParaTela(20));
                              x1 = perfilEmMovimento.xMin, x2 = perfilEmMovimento.xMax;
                              y1 = perfilEmMovimento.yMin, y2 = perfilEmMovimento.yMax;
                              // Its left side, x = 25, is drawn where the cursor took it.
                              desenhado = corPerto(s, 25, 20, cor, 1);
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  j.janela.gravarCaptura(std::string(pasta) + "/aplicar_no_cursor.png");
                              clicarNoEsboco(j, 50, 20);
                          }});
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
    botao(j, "r10");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixas().empty()) << caixas().front();
    EXPECT_EQ(copiaMovelAtiva, 0);
    EXPECT_EQ(perfilEmMovimento.elementosAtivos, 0);
    // About the cursor at (30, 20), to the pixel.
    EXPECT_NEAR(x1, 25, 0.1);
    EXPECT_NEAR(x2, 35, 0.1);
    EXPECT_NEAR(y1, 10, 0.1);
    EXPECT_NEAR(y2, 30, 0.1);
    EXPECT_TRUE(fundoAntes);
    EXPECT_TRUE(desenhado);
    std::vector<std::string> esperadas = antes;
    esperadas.push_back("NEST, (10, 5), P2, A90, PF1");
    EXPECT_EQ(textos(), esperadas);
    // The copy: turned a quarter about its centre, brought to P2.
    const Documento& d = documentoAtual;
    ASSERT_EQ(d.maiorNumeroPerfil, 2);
    EXPECT_NEAR(d.tabelaPerfis[2].xMin, 45, 1e-9);
    EXPECT_NEAR(d.tabelaPerfis[2].xMax, 55, 1e-9);
    EXPECT_NEAR(d.tabelaPerfis[2].yMin, 10, 1e-9);
    EXPECT_NEAR(d.tabelaPerfis[2].yMax, 30, 1e-9);
}

// Apply geometry's turning keys while the objects hang on the cursor: Home
// turns them by the settings' angle step, Page Up with Shift back by a tenth
// of it, End mirrors them in X; the statement places what was shown. A
// mirrored copy keeps the profile's anticlockwise sense.
TEST_F(ModificarTeste, ApplyGeometryTurningKeysTurnAndMirrorTheObjects) {
    JanelaPrincipal& j = abrir("P1 = X0, Y0\r\nP2 = X50, Y20\r\nPF1, PFRET, B20, H10, P1\r\n");
    const double passo = parametrosSistema.passoAngular;
    parametrosSistema.passoAngular = 10;
    estadoAplicacao.passoAnguloAplicacao = 999999;
    roteiro::limpar();
    const std::vector<std::string> antes = textos();
    roteiro::acrescentar({"parametros", 0, "", [] {
                              PainelParametros& p = painelParametros();
                              p.clicar(0);
                              p.pressionarOk();
                          }});
    passoClique(j, 10, 0);
    roteiro::acrescentar({"escolha", 2, "", nullptr});
    passoEsc(j);
    double largura = 0, altura = 0;
    roteiro::acrescentar({"selecao", 0, "", [&] {
                              plataforma::SuperficieImagem& area = j.janela.superficie();
                              area.simularTecla(36, 0);
                              area.simularTecla(36, 0);
                              area.simularTecla(33, 1);
                              area.simularTecla(35, 0);
                              largura = perfilEmMovimento.xMax - perfilEmMovimento.xMin;
                              altura = perfilEmMovimento.yMax - perfilEmMovimento.yMin;
                              clicarNoEsboco(j, 50, 20);
                          }});
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
    botao(j, "r10");
    parametrosSistema.passoAngular = passo;
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixas().empty()) << caixas().front();
    // 10 + 10 - 1 degrees: the 20 x 10 rectangle's box, by plain formulas.
    const double a = 19 * std::acos(-1.0) / 180;
    const double l = 20 * std::cos(a) + 10 * std::sin(a), h = 20 * std::sin(a) + 10 * std::cos(a);
    EXPECT_NEAR(largura, l, 1e-6);
    EXPECT_NEAR(altura, h, 1e-6);
    std::vector<std::string> esperadas = antes;
    esperadas.push_back("NEST, (10, 5), P2, A19, MX, PF1");
    EXPECT_EQ(textos(), esperadas);
    const Documento& d = documentoAtual;
    ASSERT_EQ(d.maiorNumeroPerfil, 2);
    const Perfil& copia = d.tabelaPerfis[2];
    EXPECT_NEAR(copia.xMax - copia.xMin, l, 1e-6);
    EXPECT_NEAR(copia.yMax - copia.yMin, h, 1e-6);
    EXPECT_NEAR((copia.xMax + copia.xMin) / 2, 50, 1e-6);
    // The sense by the shoelace formula over the copy's corners.
    double area = 0;
    for (int32_t i = 0; i < copia.elementosAtivos; ++i) {
        const Elemento& e = copia.elementos[static_cast<size_t>(i)];
        Elemento p, q;
        obterPontoDoElemento(1, e, p);
        obterPontoDoElemento(2, e, q);
        area += p.x * q.y - q.x * p.y;
    }
    EXPECT_NEAR(area / 2, 200, 1e-6);
}

// Apply geometry's Ctrl + Page Up while the objects hang on the cursor: they
// turn until they touch a part (PRT1, the rectangle (10, 0) to (50, 20)) and
// end free, within 0.001 of it, the gap measured here from the corners by
// plain distances; the statement places them at the angle reached, which is
// the angle a plain formula gives for the bar's corner meeting the part's top.
// Where nothing is within reach a whole turn leaves them as they were.
TEST_F(ModificarTeste, ApplyGeometryCtrlTurnsTheObjectsUntilTheyTouchAPart) {
    struct Caso {
        const char* nome;
        double x, y;           // the cursor, on a point of the program
        const char* ponto;     // that point
        bool toca;
    };
    const Caso casos[] = {
        {"touches the part", 30, 25, "P3", true},
        {"nothing within reach", -5, 30, "P4", false},
    };
    using Ponto = std::array<double, 2>;
    // The part's corners, from the program's own numbers.
    const std::vector<Ponto> peca = {{10, 0}, {50, 0}, {50, 20}, {10, 20}};
    const auto distanciaAoSegmento = [](const Ponto& p, const Ponto& a, const Ponto& b) {
        const double dx = b[0] - a[0], dy = b[1] - a[1];
        const double t = std::clamp(((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
    };
    const auto dentro = [](const Ponto& p, const std::vector<Ponto>& poligono) {
        bool d = false;
        for (size_t i = 0, j = poligono.size() - 1; i < poligono.size(); j = i++) {
            const Ponto& a = poligono[i];
            const Ponto& b = poligono[j];
            if ((a[1] > p[1]) != (b[1] > p[1]) && p[0] < (b[0] - a[0]) * (p[1] - a[1]) / (b[1] - a[1]) + a[0]) d = !d;
        }
        return d;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir(
            "P1 = X10, Y0\r\nPF1, PFRET, B40, H20, P1\r\nPRT1, PF1\r\nP2 = X20, Y40\r\nPF2, PFRET, B20, H4, P2\r\n"
            "P3 = X30, Y25\r\nP4 = X-5, Y30\r\n");
        ajustarVistaDeTeste(25, 25);
        roteiro::limpar();
        const std::vector<std::string> antes = textos();
        roteiro::acrescentar({"parametros", 0, "", [] {
                                  PainelParametros& p = painelParametros();
                                  p.clicar(0);
                                  p.pressionarOk();
                              }});
        passoClique(j, 30, 40);
        roteiro::acrescentar({"escolha", 2, "", nullptr});
        passoEsc(j);
        std::vector<Ponto> copia;
        double xc = 0, yc = 0;
        roteiro::acrescentar({"selecao", 0, "", [&] {
                                  using Evento = plataforma::SuperficieImagem::EventoMouse;
                                  j.janela.superficie().simularMouse(Evento::mover, 0, 0, converterXParaTela(c.x),
                                                                     converterYParaTela(c.y));
                                  xc = cursorElementos[0].x;
                                  yc = cursorElementos[0].y;
                                  j.janela.superficie().simularTecla(33, 2);
                                  const Perfil& p = perfilEmMovimento;
                                  for (int32_t i = 0; i < p.elementosAtivos; ++i) {
                                      Elemento inicio;
                                      obterPontoDoElemento(1, p.elementos[static_cast<size_t>(i)], inicio);
                                      copia.push_back({inicio.x, inicio.y});
                                  }
                                  const char* pasta = std::getenv("ORVANE_CAPTURA_DIR");
                                  if (pasta && c.toca)
                                      j.janela.gravarCaptura(std::string(pasta) + "/aplicar_girar_ate_tocar.png");
                                  clicarNoEsboco(j, c.x, c.y);
                              }});
        roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
        botao(j, "r10");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(caixas().empty()) << caixas().front();
        ASSERT_EQ(copia.size(), 4u);
        EXPECT_NEAR(xc, c.x, 0.2);
        EXPECT_NEAR(yc, c.y, 0.2);
        // The gap between the two outlines, and no corner of one inside the other.
        double folga = 1e300;
        for (size_t i = 0; i < 4; ++i) {
            for (size_t k = 0; k < 4; ++k) {
                folga = std::min(folga, distanciaAoSegmento(copia[i], peca[k], peca[(k + 1) % 4]));
                folga = std::min(folga, distanciaAoSegmento(peca[i], copia[k], copia[(k + 1) % 4]));
            }
            EXPECT_FALSE(dentro(copia[i], peca)) << copia[i][0] << " " << copia[i][1];
            EXPECT_FALSE(dentro(peca[i], copia)) << peca[i][0] << " " << peca[i][1];
        }
        const std::string linha = textos().size() == antes.size() + 1 ? textos().back() : "";
        const std::string inicio = std::string("NEST, (30, 42), ") + c.ponto + ", A";
        ASSERT_EQ(linha.rfind(inicio, 0), 0u) << linha;
        const double angulo = std::atof(linha.substr(inicio.size()).c_str());
        if (c.toca) {
            EXPECT_LT(folga, 0.001);
            // Turned clockwise by a: the bar's lower right corner (10, -2)
            // about the cursor meets y = 20: 10 sin a + 2 cos a = yc - 20.
            const double h = yc - 20, r = std::hypot(10.0, 2.0);
            const double a = std::asin(h / r) - std::atan2(2.0, 10.0);
            EXPECT_NEAR(-angulo, a * 180 / std::acos(-1.0), 0.01) << linha;
        } else {
            EXPECT_GT(folga, 4);
            EXPECT_NEAR(std::fmod(angulo + 360, 360), 0, 1e-9) << linha;
            EXPECT_NEAR(copia[1][0] - copia[0][0], 20, 1e-9);
        }
        encerrarJanela();
    }
}

// A tool that is not built says so in a box and stores nothing.
// Every key of the palette has its tool now; a key of no tool changes
// nothing and says nothing.
TEST_F(ModificarTeste, KeyOfNoToolChangesNothing) {
    JanelaPrincipal& j = abrir();
    roteiro::limpar();
    const std::vector<std::string> antes = textos();
    executarBotaoModificar(j, "r99");
    EXPECT_TRUE(caixas().empty());
    EXPECT_EQ(textos(), antes);
}

// Repeat geometry (the palette's r11, also the Edit geometry menu's row):
// the dialog's answers compose one NEST statement, stored and run; the
// copies stand where the steps put them. Cancelled, nothing is stored.
TEST_F(ModificarTeste, RepeatGeometryStoresItsStatementFromThePalette) {
    const char* programa = "P1 = X0, Y0\r\nPF1, PFRET, B20, H10, P1\r\n";
    struct Caso {
        std::vector<std::pair<int, std::string>> respostas;  // empty: the dialog is cancelled
        const char* linha;                                    // the stored line, "" for none
        std::vector<double> xMin;                             // of PF1, PF2, ...
    };
    const Caso casos[] = {
        // Without an option the default angle stands before the geometry,
        // which the statement takes as objects only after an option.
        {{{1, "PF1"}}, "NEST,(0, 0),(0, 0),A0,PF1", {0, 0}},
        // No application: the reference again; the first of three copies
        // would lie on the object itself, so two more stand 50 and 100 along.
        {{{1, "PF1"}, {2, "(10,10)"}, {3, ""}, {4, "3"}, {8, "50"}}, "NEST,(10,10),(10,10),RP3,DX50,PF1", {0, 50, 100}},
        {{}, "", {0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        JanelaPrincipal& j = abrir(programa);
        roteiro::limpar();
        const std::vector<std::string> antes = textos();
        const auto respostas = c.respostas;
        roteiro::acrescentar({"parametros", 0, "", [respostas] {
                                  PainelParametros& p = painelParametros();
                                  if (respostas.empty()) return p.pressionarEsc();
                                  // The geometry row's click hands the sketch over for its picks.
                                  for (const auto& [linha, texto] : respostas)
                                      linha == 1 ? p.clicar(0) : p.digitar(linha - 1, texto);
                                  p.pressionarOk();
                              }});
        if (!respostas.empty()) {
            // PF1 picked on its lower side (the profile, not its element, from
            // the choice), then Esc ends the list.
            passoClique(j, 10, 0);
            roteiro::acrescentar({"escolha", 2, "", nullptr});
            passoEsc(j);
        }
        plataforma::BarraFerramentas& paleta = j.tb(10);
        ASSERT_GT(paleta.indice("r11"), 0);
        EXPECT_EQ(paleta.dica(paleta.indice("r11")), "Repeat geometry.");
        botao(j, "r11");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(caixas().empty()) << caixas().front();
        std::vector<std::string> esperadas = antes;
        if (*c.linha) esperadas.push_back(c.linha);
        EXPECT_EQ(textos(), esperadas);
        std::vector<double> xMin;
        for (int32_t n = 1; n <= documentoAtual.maiorNumeroPerfil; ++n)
            xMin.push_back(documentoAtual.tabelaPerfis[static_cast<size_t>(n)].xMin);
        EXPECT_EQ(xMin, c.xMin);
        encerrarJanela();
    }
}


// The delete asked for while another tool's pick waits (the split here)
// cannot have the sketch: it says why and changes nothing, where it used to
// end at once without a word and leave the user's pick and OK to the tool
// underneath. Once that tool is left the delete works, and the confirm and
// list buttons come back as the delete found them.
TEST_F(ModificarTeste, DeleteInsideAWaitingPickSaysWhyThenDeletes) {
    JanelaPrincipal& j = abrir();
    roteiro::limpar();
    responderComoUsuario();
    const std::vector<std::string> antes = textos();
    roteiro::acrescentar({"selecao", 0, "", [&j] {
                              botao(j, "r8");
                              j.janela.superficie().simularTecla(27, 0);
                          }});
    botao(j, "r5");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(textos(), antes);
    EXPECT_EQ(caixas().size(), 1u);
    if (!caixas().empty())
        EXPECT_NE(caixas()[0].find("A pick is already waiting"), std::string::npos) << caixas()[0];
    EXPECT_FALSE(estadoJanela().selecao.selecaoEmCurso);

    roteiro::limpar();
    responderComoUsuario();
    const bool ok = j.janela.botaoOk().habilitado(), listar = j.janela.botaoListar().habilitado();
    passoClique(j, 30, 20);
    roteiro::acrescentar({"selecao", 0, "", [&j] {
                              EXPECT_TRUE(j.janela.botaoOk().habilitado());
                              j.janela.botaoOk().clicar();
                          }});
    roteiro::responderCaixa(plataforma::respostaSim);
    passoEsc(j);
    botao(j, "r8");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimaLinha(), "DEL, L1");
    EXPECT_FALSE(existeLinha(10, 20, 50, 20));
    EXPECT_EQ(j.janela.botaoOk().habilitado(), ok);
    EXPECT_EQ(j.janela.botaoListar().habilitado(), listar);
}

// Delete works after every way the last tool or box ended: Esc or a right
// press in each pick tool of the palette, Undo and Redo, a refused delete's
// box, the tree's Edit given up. Each time the line picked and the OK button
// bring the question, and Yes deletes it.
TEST_F(ModificarTeste, DeleteAsksAndDeletesAfterEveryWayTheLastToolEnded) {
    struct Caso {
        std::string nome;
        std::function<void(JanelaPrincipal&)> antes;
        std::string programa = programaExemplo;
    };
    std::vector<Caso> casos;
    for (const char* ferramenta : {"r1", "r5", "r6", "r7", "r8", "r14"}) {
        const std::string f = ferramenta;
        casos.push_back({"esc in " + f, [f](JanelaPrincipal& j) {
                             passoEsc(j);
                             passoEsc(j);
                             botao(j, f);
                         }});
        casos.push_back({"right press in " + f, [f](JanelaPrincipal& j) {
                             for (int k = 0; k < 2; ++k)
                                 roteiro::acrescentar({"selecao", 0, "", [&j] { clicarNoEsboco(j, 0, 0, 2); }});
                             botao(j, f);
                         }});
        casos.push_back({"a pick on nothing in " + f, [f](JanelaPrincipal& j) {
                             passoClique(j, 30, 60);
                             passoEsc(j);
                             passoEsc(j);
                             botao(j, f);
                         }});
    }
    casos.push_back({"undo", [](JanelaPrincipal& j) { botao(j, "r2"); }});
    casos.push_back({"undo and redo", [](JanelaPrincipal& j) {
                         botao(j, "r2");
                         botao(j, "r3");
                     }});
    casos.push_back({"delete answered no", [](JanelaPrincipal& j) {
                         passoClique(j, 30, 20);
                         passoEsc(j);
                         roteiro::responderCaixa(plataforma::respostaNao);
                         passoEsc(j);
                         botao(j, "r8");
                     }});
    casos.push_back({"a refused delete's box", [](JanelaPrincipal& j) {
                         // C1's profile placed on a sheet: its delete is refused with a box.
                         ASSERT_GE(documentoAtual.tabelaPerfis.size(), 2u);
                         documentoAtual.tabelaPerfis[1].ordem = 1;
                         roteiro::acrescentar({"selecao", 0, "", [&j] {
                                                   plataforma::BarraFerramentas& encaixe = j.tb(8);
                                                   encaixe.definirValor(encaixe.indice("r30"), true);
                                                   clicar(j, 55, 20);
                                               }});
                         roteiro::acrescentar({"escolha", 3, "", nullptr});
                         passoEsc(j);
                         botao(j, "r8");
                         EXPECT_NE(caixas().size(), 0u);
                         plataforma::BarraFerramentas& encaixe = j.tb(8);
                         encaixe.definirValor(encaixe.indice("r30"), false);
                     },
                     std::string(programaExemplo) + "PF1 = PFC, C1\r\n"});
    casos.push_back({"tree edit given up", [](JanelaPrincipal& j) {
                         plataforma::Arvore& arvore = estadoJanela().TreeView1;
                         j.janela.arvore().clicarNo(arvore.localizar("L1"));
                         passoPainel({}, false);
                         j.janela.botaoOk().clicar();
                     }});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir(c.programa);
        roteiro::limpar();
        responderComoUsuario();
        c.antes(j);
        roteiro::limpar();
        responderComoUsuario();
        ASSERT_FALSE(estadoJanela().selecao.selecaoEmCurso);
        const std::vector<std::string> antes = textos();
        bool okHabilitado = false;
        passoClique(j, 30, 20);
        roteiro::acrescentar({"selecao", 0, "", [&j, &okHabilitado] {
                                  okHabilitado = j.janela.botaoOk().habilitado();
                                  j.janela.botaoOk().clicar();
                              }});
        roteiro::responderCaixa(plataforma::respostaSim);
        passoEsc(j);
        botao(j, "r8");
        EXPECT_TRUE(okHabilitado);
        EXPECT_TRUE(roteiro::vazio());
        ASSERT_EQ(caixas().size(), 1u);
        EXPECT_NE(caixas()[0].find("L1"), std::string::npos) << caixas()[0];
        std::vector<std::string> esperadas = antes;
        esperadas.push_back("DEL, L1");
        EXPECT_EQ(textos(), esperadas);
        EXPECT_FALSE(existeLinha(10, 20, 50, 20));
        encerrarJanela();
        zerar();
    }
}

// Esc in Delete ends the picks and asks about what was picked, with No the
// default, so that neither the Esc nor the next Space or Enter deletes
// anything: No stores nothing and the tool waits for the next picks, Esc
// there ends it.
TEST_F(ModificarTeste, EscInDeleteAsksWithNoTheDefaultAndNoKeepsEverything) {
    JanelaPrincipal& j = abrir(programaExemplo);
    roteiro::limpar();
    responderComoUsuario();
    const std::vector<std::string> antes = textos();
    passoClique(j, 30, 20);
    passoEsc(j);
    roteiro::responderCaixa(plataforma::respostaNao);
    passoEsc(j);
    botao(j, "r8");
    EXPECT_TRUE(roteiro::vazio());
    std::vector<roteiro::Registro> perguntas;
    for (const auto& r : roteiro::registros())
        if (r.tipo == "caixa") perguntas.push_back(r);
    ASSERT_EQ(perguntas.size(), 1u);
    EXPECT_NE(perguntas[0].texto.find("L1"), std::string::npos) << perguntas[0].texto;
    EXPECT_EQ(perguntas[0].botoes, static_cast<int>(plataforma::Botoes::simNaoPadraoNao));
    EXPECT_EQ(textos(), antes);
    EXPECT_TRUE(existeLinha(10, 20, 50, 20));
    EXPECT_FALSE(estadoJanela().selecao.selecaoEmCurso);
}

// Delete's OK acts on what the sketch shows picked, whatever road led to
// the wait: the question names the objects shown in the emphasis colour and
// Yes deletes them; with nothing shown picked OK says so, stores nothing and
// the tool waits for a pick. Between the picks and OK the pointer leaves the
// sketch for the button, as the user's hand does.
TEST_F(ModificarTeste, DeleteOkActsOnWhatIsShownPickedOrSaysNothingIs) {
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    struct Caso {
        std::string nome;
        std::function<void(JanelaPrincipal&)> antesDaFerramenta;  // on the idle window
        std::function<void(JanelaPrincipal&)> picks;              // scripted steps of the wait
    };
    // The snap bar's list button pressed, as the user clicks it.
    const auto pressionarLista = [](JanelaPrincipal& j) {
        plataforma::BarraFerramentas& barra = j.tb(8);
        const int i = barra.indice("r30");
        ASSERT_GT(i, 0);
        barra.definirValor(i, true);
        j.tbButtonClick(8, i);
    };
    // (45, 20) lies on L1 and on C1 (centre P2, radius 5): two candidates.
    const auto escolhaEntreDois = [pressionarLista](int linha) {
        return [pressionarLista, linha](JanelaPrincipal& j) {
            roteiro::acrescentar({"selecao", 0, "", [&j, pressionarLista] {
                                      pressionarLista(j);
                                      clicarNoEsboco(j, 45, 20);
                                  }});
            roteiro::acrescentar({"escolha", linha, "", nullptr});
        };
    };
    const std::vector<Caso> casos = {
        {"nothing picked", nullptr, [](JanelaPrincipal&) {}},
        {"the idle sketch's pick shown before the tool",
         [](JanelaPrincipal& j) { clicarNoEsboco(j, 30, 20); }, [](JanelaPrincipal&) {}},
        {"the tree's node shown before the tool",
         [](JanelaPrincipal& j) {
             plataforma::Arvore& arvore = estadoJanela().TreeView1;
             j.janela.arvore().clicarNo(arvore.localizar("C1"));
         },
         [](JanelaPrincipal&) {}},
        {"a choice list left on its first row", nullptr, escolhaEntreDois(0)},
        {"a choice list answered with the circle", nullptr, escolhaEntreDois(2)},
        {"a pick of the line", nullptr, [](JanelaPrincipal& j) { passoClique(j, 30, 20); }},
        {"a pick of the line given again", nullptr,
         [](JanelaPrincipal& j) {
             passoClique(j, 30, 20);
             passoClique(j, 30, 20);
         }},
        {"the idle pick, then the line picked in the tool",
         [](JanelaPrincipal& j) { clicarNoEsboco(j, 30, 20); },
         [](JanelaPrincipal& j) { passoClique(j, 30, 20); }},
    };
    const std::string nadaEscolhido = obterMensagemGeral(3860);
    ASSERT_FALSE(nadaEscolhido.empty());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = abrir();
        roteiro::limpar();
        responderComoUsuario();
        if (c.antesDaFerramenta) c.antesDaFerramenta(j);
        const std::vector<std::string> antes = textos();
        c.picks(j);
        std::vector<std::string> mostrados;
        roteiro::acrescentar({"selecao", 0, "", [&j, &mostrados] {
                                  // What the sketch shows picked as OK is pressed.
                                  if (realceAtivo)
                                      for (int32_t k = 0; k < perfilRealcado.elementosAtivos; ++k)
                                          mostrados.push_back(perfilRealcado.elementos[static_cast<size_t>(k)].nome);
                                  j.janela.superficie().simularMouse(Evento::mover, 0, 0, converterXParaTela(30),
                                                                     converterYParaTela(60));
                                  j.janela.botaoOk().clicar();
                              }});
        // The answer to the question, or the box that says nothing is picked.
        roteiro::acrescentar({"caixa", plataforma::respostaSim, "", nullptr});
        // The tool waits again after either: Esc ends it.
        passoEsc(j);
        botao(j, "r8");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_FALSE(estadoJanela().selecao.selecaoEmCurso);
        EXPECT_EQ(caixas().size(), 1u);
        const std::string caixa = caixas().empty() ? std::string() : caixas()[0];
        roteiro::limpar();
        std::vector<std::string> esperadas = antes;
        if (mostrados.empty()) {
            EXPECT_NE(caixa.find(nadaEscolhido), std::string::npos) << caixa;
        } else {
            std::string lista;
            for (const std::string& m : mostrados) {
                EXPECT_NE(caixa.find(m), std::string::npos) << m << " / " << caixa;
                lista += (lista.empty() ? "" : ", ") + m;
            }
            esperadas.push_back("DEL, " + lista);
        }
        EXPECT_EQ(textos(), esperadas) << caixa;
        encerrarJanela();
        zerar();
    }
}

}  // namespace

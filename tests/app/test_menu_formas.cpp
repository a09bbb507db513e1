// The standard-shapes bar through the real window: each key's picks on the
// sketch and dialog answers, the statement stored in the program, and the
// profile it built measured here by independent formulas; a stored shape
// line reopened in its dialog from the modify palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "app/medidas_perfis_teste.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/sketch/redefinicao.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/profiles/perfis.h"
#include "language/interpretador.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "model/parametros_sistema.h"
#include "windows/view/previa_forma.h"

namespace {

namespace roteiro = plataforma::roteiro;

// P1 and P2 give the two picks of most shapes (offset 30 along, 40 across,
// 50 apart); P3 a long thin offset for the slot key; PF20 an open straight
// profile the cam reads as its lift.
const char* const programa =
    "P1, X10, Y20\r\nP2, X40, Y60\r\nP3, X70, Y25\r\nP4, X0, Y0\r\nP5, X20, Y0\r\nP6, X30, Y10\r\n"
    "L1 = P4, X100, Y0\r\nPF20, L1\r\n";

class MenuFormasTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
    }
    void TearDown() override {
        zerarSelecaoEVistas();
        JanelaTeste::TearDown();
    }
    JanelaPrincipal& abrir() {
        JanelaPrincipal& j = iniciar(escreverPrograma("formas.kvc", programa));
        ajustarVistaDeTeste(40, 40);
        return j;
    }
    static std::vector<std::string> linhasDoPrograma() { return linhasDoEditor(); }
};

const Perfil& perfil(int32_t n) { return documentoAtual.tabelaPerfis.at(static_cast<size_t>(n)); }
void conferirInicioFim(const Perfil& p, double xi, double yi, double xf, double yf) {
    ASSERT_GT(p.elementosAtivos, 0);
    double x1, y1, x2, y2, x3, y3, x4, y4;
    extremos(p.elementos[0], x1, y1, x2, y2);
    extremos(p.elementos[static_cast<size_t>(p.elementosAtivos) - 1], x3, y3, x4, y4);
    EXPECT_NEAR(x1, xi, 1e-3);
    EXPECT_NEAR(y1, yi, 1e-3);
    EXPECT_NEAR(x4, xf, 1e-3);
    EXPECT_NEAR(y4, yf, 1e-3);
}

// The half moon's and sector's area: the circle less the caps beyond chords
// at distance d from the centre.
double calota(double r, double d) { return r * r * std::acos(d / r) - d * std::sqrt(r * r - d * d); }

struct CasoForma {
    const char* chave;
    std::vector<std::pair<double, double>> cliques;  // the two picks; none for a dialog-only shape
    std::vector<std::pair<int, std::string>> celulas;  // grid row and typed text
    std::string linha;  // the stored statement after its name
    std::function<void(const Perfil&)> verificar;
};

// Every key of the Standard profiles bar: the picks and answers the user
// gives, the exact statement stored, and the profile checked by its own
// formulas.
TEST_F(MenuFormasTeste, EveryStandardShapeKeyStoresItsStatementAndBuildsTheProfile) {
    const double pi = piSistema;
    const CasoForma casos[] = {
        {"r1", {{10, 20}, {40, 60}}, {}, ", PFRET, B30, H40, A0, P1",
         [](const Perfil& p) {
             EXPECT_EQ(p.elementosAtivos, 4);
             EXPECT_NEAR(areaDe(p), 1200, 1e-6);
             EXPECT_NEAR(perimetroDe(p), 140, 1e-6);
             conferirInicioFim(p, 10, 20, 10, 20);
         }},
        {"r14", {{10, 20}, {40, 60}}, {{4, "5"}}, ", RET, B60, H80, A0, P1, R5",
         [pi](const Perfil& p) {
             EXPECT_EQ(p.elementosAtivos, 8);
             EXPECT_NEAR(areaDe(p), 4800 - (4 - pi) * 25, 1e-6);
             EXPECT_NEAR(perimetroDe(p), 280 - 8 * 5 + 2 * pi * 5, 1e-6);
         }},
        // Two half circles on the centre joined by chords of 0.00008: the
        // circle's own area and length.
        {"r2", {{10, 20}, {40, 60}}, {}, ", CIR, D60, P1",
         [pi](const Perfil& p) {
             EXPECT_NEAR(areaDe(p), pi * 900, 1e-6);
             EXPECT_NEAR(perimetroDe(p), 60 * pi, 1e-6);
         }},
        // The offset is taller than long: the oblong stands along the height.
        {"r3", {{10, 20}, {40, 60}}, {}, ", SLOT, B20, D60, A90, P1",
         [pi](const Perfil& p) {
             EXPECT_NEAR(areaDe(p), 20 * 60 + pi * 900, 1e-6);
             EXPECT_NEAR(perimetroDe(p), 40 + 60 * pi, 1e-6);
         }},
        {"r4", {{10, 20}, {40, 60}}, {}, ", ELIP, B60, H80, A0, P1",
         [pi](const Perfil& p) { EXPECT_NEAR(areaDe(p), pi * 30 * 40, pi * 1200 * 0.005); }},
        {"r5", {}, {{0, "60"}, {2, "6"}}, ", POLIG, D60, NL6, (0, 0), A0",
         [](const Perfil& p) {
             EXPECT_EQ(p.elementosAtivos, 6);
             EXPECT_NEAR(areaDe(p), 1.5 * std::sqrt(3.0) * 900, 1e-6);
             EXPECT_NEAR(perimetroDe(p), 180, 1e-6);
         }},
        // A slot 10 wide and 50 long beyond a circle of radius 10: the
        // circle and the strip less their common part.
        {"r6", {{10, 20}, {70, 25}}, {}, ", CHIAVETA, D20, B50, H10, A0, P1",
         [pi](const Perfil& p) {
             const double comum = 5 * std::sqrt(75.0) + 100 * std::asin(0.5);
             EXPECT_NEAR(areaDe(p), pi * 100 + 60 * 10 - comum, 1e-6);
         }},
        {"r7", {{10, 20}, {40, 60}}, {}, ", MEZZALUNA, D100, B80, A0, P1",
         [pi](const Perfil& p) { EXPECT_NEAR(areaDe(p), pi * 2500 - calota(50, 30), 1e-6); }},
        {"r8", {{10, 20}, {40, 60}}, {}, ", SECTOR, D100, B60, A0, P1",
         [pi](const Perfil& p) { EXPECT_NEAR(areaDe(p), pi * 2500 - 2 * calota(50, 30), 1e-6); }},
        // Width 25 about a mean radius of 37.5 through the offset's direction.
        {"r9", {{10, 20}, {40, 60}}, {}, ", CIRSLOT, R37.5, D25, AB53.13, A0, P1",
         [pi](const Perfil& p) {
             const double ab = 53.13 * pi / 180;
             EXPECT_NEAR(areaDe(p), ab * 37.5 * 25 + pi * 12.5 * 12.5, 1e-6);
             EXPECT_NEAR(perimetroDe(p), 2 * 37.5 * ab + 2 * pi * 12.5, 1e-6);
         }},
        {"r10", {{10, 20}, {40, 60}}, {}, ", PFI, B30, H40, LB7.5, LH10, A0, P1",
         [](const Perfil& p) {
             EXPECT_EQ(p.elementosAtivos, 12);
             EXPECT_NEAR(areaDe(p), 2 * 30 * 10 + 7.5 * 20, 1e-6);
         }},
        {"r11", {{10, 20}, {40, 60}}, {}, ", PFT, B30, H40, LB7.5, LH10, A0, P1",
         [](const Perfil& p) { EXPECT_NEAR(areaDe(p), 30 * 10 + 7.5 * 30, 1e-6); }},
        {"r12", {{10, 20}, {40, 60}}, {}, ", PFL, B30, H40, LB7.5, LH10, A0, P1",
         [](const Perfil& p) { EXPECT_NEAR(areaDe(p), 30 * 10 + 7.5 * 30, 1e-6); }},
        // From one end through the apex at the first pick's base to the other.
        {"r13", {{10, 20}, {40, 60}}, {}, ", PARABOLA, B30, H40, A0, P1, NL16",
         [](const Perfil& p) {
             EXPECT_EQ(p.elementosAtivos, 31);
             conferirInicioFim(p, 10, 60, 40, 60);
         }},
        {"r15", {}, {{0, "10"}, {1, "60"}, {2, "0"}, {3, "1080"}, {4, "15"}}, ", SPI, IR10, RF60, AI0, AF1080, IA15, (0, 0)",
         [](const Perfil& p) { conferirInicioFim(p, 10, 0, 60, 0); }},
        {"r16", {}, {{0, "20"}, {1, "35"}, {2, "0"}, {3, "180"}, {4, "5"}}, ", TSINT, IR20, RF35, AI0, AF180, IA5, (0, 0)",
         [](const Perfil& p) { conferirInicioFim(p, 20, 0, -35, 0); }},
        // The curve of tangent circles, the form offered first, through the points in order.
        {"r17", {}, {{0, "P4, P5, P6, P2"}}, ", TCC, P4, P5, P6, P2",
         [](const Perfil& p) { conferirInicioFim(p, 0, 0, 40, 60); }},
        // Each contour of the text a profile of its own: "O" and "i" give two each.
        {"r18", {}, {{0, "Oi"}, {1, "20"}, {6, "P4"}, {7, "DejaVu Sans"}}, ", PFTXT, \"Oi\", TH20, P4, FN\"DejaVu Sans\"",
         [](const Perfil& p) {
             EXPECT_EQ(p.nome, "PFTXT");
             EXPECT_GT(areaDe(p), 0);
         }},
        // The lift of the straight profile PF20 wound from radius 50 over half a turn.
        {"r19", {}, {{0, "PF20"}, {1, "50"}, {2, "0"}, {3, "180"}}, ", CAME, PF20, IR50, AI0, AF180, (0, 0)",
         [](const Perfil& p) { conferirInicioFim(p, 50, 0, -50, 0); }},
    };
    JanelaPrincipal& j = abrir();
    plataforma::BarraFerramentas& barra = j.tb(3);
    for (const CasoForma& caso : casos) {
        SCOPED_TRACE(caso.chave);
        roteiro::limpar();
        responderComoUsuario();
        const std::string nome = gerarNomeAutomaticoElemento(6);
        const int32_t numero = static_cast<int32_t>(std::stod(nome.substr(2)));
        for (const auto& [x, y] : caso.cliques) passoCliqueNoEsboco(j, x, y);
        roteiro::acrescentar({"parametros", 0, "", [&caso] {
                                  PainelParametros& p = painelParametros();
                                  for (const auto& [linha, texto] : caso.celulas) p.digitar(linha, texto);
                                  if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                      p.salvarPng(std::string(pasta) + "/forma_" + caso.chave + ".png");
                                  p.pressionarOk();
                              }});
        // A placed shape asks for the next one until a pick is cancelled.
        if (!caso.cliques.empty())
            roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        barra.definirVisivel(true);
        const int botao = barra.indice(caso.chave);
        ASSERT_GT(botao, 0);
        barra.clicar(botao);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1 << " " << ultimoErro.textoErro2;
        for (const auto& r : roteiro::registros())
            EXPECT_NE(r.tipo, "caixa") << r.texto;
        ASSERT_EQ(linhasDoPrograma().back(), nome + caso.linha);
        ASSERT_TRUE(existePerfil(numero));
        caso.verificar(perfil(numero));
    }
}

// The modify palette's redefine opens the dialog of the last stored shape
// line with its values; the edited line keeps its name, point and comment,
// and the profile is built again from it. A PF0 line shows its check on.
TEST_F(MenuFormasTeste, RedefineReopensTheShapeDialogFromTheStoredLine) {
    struct Caso {
        const char* linha;
        std::vector<std::string> mostrado;  // the grid's values as the dialog opens
        std::pair<int, std::string> digitado;
        const char* resultado;
        double area;  // of profile 7, or 0 when the line makes none
    };
    const Caso casos[] = {
        {"PF7, PFRET, B40, H20, A0, P1 'base plate", {"40", "20", "0", "P1", "", "", ""}, {1, "30"},
         "PF7, PFRET, B40, H30, A0, P1 'base plate", 1200},
        {"PF7, CIR, D20, P2", {"20", "P2", ""}, {0, "10"}, "PF7, CIR, D10, P2", piSistema * 25},
        {"PF7, PARABOLA, B30, H40, A0, P2, NL4", {"30", "40", "0", "P2", "4", ""}, {1, "20"},
         "PF7, PARABOLA, B30, H20, A0, P2, NL4", 0},
        {"PF0, RET, B40, H20, A0, P1", {"40", "20", "0", "P1", "", "", "."}, {0, "50"}, "PF0, RET, B50, H20, A0, P1", 0},
        // Every other shape with an edit entry of its own.
        {"PF7, SLOT, B20, D60, A90, P1", {}, {0, "30"}, "PF7, SLOT, B30, D60, A90, P1", 0},
        {"PF7, ELIP, B60, H80, A0, P1", {}, {0, "50"}, "PF7, ELIP, B50, H80, A0, P1", 0},
        {"PF7, POLIG, D60, NL6, (0, 0), A0", {}, {0, "40"}, "PF7, POLIG, D40, NL6, (0, 0), A0", 0},
        {"PF7, CHIAVETA, D20, B50, H10, A0, P1", {}, {0, "30"}, "PF7, CHIAVETA, D30, B50, H10, A0, P1", 0},
        {"PF7, SPI, IR10, RF60, AI0, AF1080, IA15, (0, 0)", {}, {0, "20"},
         "PF7, SPI, IR20, RF60, AI0, AF1080, IA15, (0, 0)", 0},
        {"PF7, TSINT, IR20, RF35, AI0, AF180, IA5, (0, 0)", {}, {0, "25"},
         "PF7, TSINT, IR25, RF35, AI0, AF180, IA5, (0, 0)", 0},
        {"PF7, TCC, P4, P5, P6, P2", {}, {0, "P4, P5, P2"}, "PF7, TCC, P4, P5, P2", 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linha);
        JanelaPrincipal& j = iniciar(escreverPrograma("editar.kvc", std::string(programa) + caso.linha + "\r\n"));
        roteiro::limpar();
        responderComoUsuario();
        std::vector<std::string> mostrado;
        roteiro::acrescentar({"parametros", 0, "", [&] {
                                  PainelParametros& p = painelParametros();
                                  for (int i = 0; i < p.contar(); ++i) mostrado.push_back(p.linha(i).valor);
                                  p.digitar(caso.digitado.first, caso.digitado.second);
                                  p.pressionarOk();
                              }});
        plataforma::BarraFerramentas& paleta = j.tb(10);
        paleta.definirVisivel(true);
        paleta.clicar(paleta.indice("r4"));
        EXPECT_TRUE(roteiro::vazio());
        if (!caso.mostrado.empty()) EXPECT_EQ(mostrado, caso.mostrado);
        else EXPECT_FALSE(mostrado.empty());
        EXPECT_EQ(linhasDoPrograma().back(), caso.resultado);
        EXPECT_EQ(ultimoErro.numeroErro, 0);
        if (caso.area > 0) {
            ASSERT_TRUE(existePerfil(7));
            EXPECT_NEAR(areaDe(perfil(7)), caso.area, 1e-6);
        }
        encerrarJanela();
    }
}

// Every standard shape placed by X and Y words, as the manual writes them,
// opens in its own dialog from the redefine key: its point row shows the
// position, OK without a change keeps the line as written, and a changed
// measure keeps the X and Y words. A shape whose statement takes no X and Y
// words is left out (it fails as it opens); the class holds the rectangle
// and the circle at least.
TEST_F(MenuFormasTeste, EveryShapePlacedByXAndYWordsOpensInItsDialog) {
    struct Caso {
        const char* modelo;  // "@" stands for the position
        std::pair<int, std::string> digitado;
    };
    const Caso casos[] = {
        {"PF7, PFRET, B100, H50, @", {0, "90"}},
        {"PF7, PFRET, B40, H20, A0, @", {1, "30"}},
        {"PF7, RET, B40, H20, A0, @", {0, "50"}},
        {"PF7, CIR, D20, @", {0, "10"}},
        {"PF7, SLOT, B20, D60, A90, @", {0, "30"}},
        {"PF7, ELIP, B60, H80, A0, @", {0, "50"}},
        {"PF7, POLIG, D60, NL6, @, A0", {0, "40"}},
        {"PF7, CHIAVETA, D20, B50, H10, A0, @", {0, "30"}},
        {"PF7, MEZZALUNA, D100, B80, A0, @", {0, "90"}},
        {"PF7, SECTOR, D100, B60, A0, @", {0, "90"}},
        {"PF7, CIRSLOT, R37.5, D25, AB53.13, A0, @", {0, "40"}},
        {"PF7, PFI, B30, H40, LB7.5, LH10, A0, @", {0, "35"}},
        {"PF7, PFT, B30, H40, LB7.5, LH10, A0, @", {0, "35"}},
        {"PF7, PFL, B30, H40, LB7.5, LH10, A0, @", {0, "35"}},
        {"PF7, PARABOLA, B30, H40, A0, @, NL4", {1, "20"}},
        {"PF7, SPI, IR10, RF60, AI0, AF1080, IA15, @", {0, "20"}},
        {"PF7, TSINT, IR20, RF35, AI0, AF180, IA5, @", {0, "25"}},
        {"PF7, CAME, PF20, IR50, AI0, AF180, @", {1, "60"}},
        {"PF7, PFTXT, \"Oi\", TH20, @, FN\"DejaVu Sans\"", {1, "25"}},
    };
    const std::string posicao = "X-150, Y-100";
    std::vector<std::string> aplicaveis;
    for (const Caso& caso : casos) {
        std::string linha = caso.modelo;
        linha.replace(linha.find('@'), 1, posicao);
        SCOPED_TRACE(linha);
        roteiro::limpar();
        responderComoUsuario();
        JanelaPrincipal& j = iniciar(escreverPrograma("xy.kvc", std::string(programa) + linha + "\r\n"));
        if (!existePerfil(7)) {
            encerrarJanela();
            continue;
        }
        aplicaveis.push_back(caso.modelo);
        for (const bool mudar : {false, true}) {
            SCOPED_TRACE(mudar ? "changed" : "unchanged");
            roteiro::limpar();
            responderComoUsuario();
            // The line offered as its text instead is refused here, and said.
            bool comoTexto = false;
            roteiro::responderSempre("texto", {"texto", plataforma::respostaCancelar, "", [&comoTexto] { comoTexto = true; }});
            std::vector<std::string> mostrado;
            roteiro::acrescentar({"parametros", 0, "", [&] {
                                      PainelParametros& p = painelParametros();
                                      for (int i = 0; i < p.contar(); ++i) mostrado.push_back(aparar(p.linha(i).valor));
                                      if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"); pasta && !mudar)
                                          p.salvarPng(std::string(pasta) + "/forma_xy_" + std::to_string(aplicaveis.size()) + ".png");
                                      if (mudar) p.digitar(caso.digitado.first, caso.digitado.second);
                                      p.pressionarOk();
                                  }});
            plataforma::BarraFerramentas& paleta = j.tb(10);
            paleta.definirVisivel(true);
            paleta.clicar(paleta.indice("r4"));
            EXPECT_FALSE(comoTexto);
            EXPECT_TRUE(roteiro::vazio());
            EXPECT_NE(std::find(mostrado.begin(), mostrado.end(), "(-150, -100)"), mostrado.end());
            const std::string guardada = linhasDoPrograma().back();
            if (!mudar) EXPECT_EQ(guardada, linha);
            else {
                EXPECT_NE(guardada, linha);
                EXPECT_NE(guardada.find(", " + posicao), std::string::npos) << guardada;
            }
            EXPECT_EQ(ultimoErro.numeroErro, 0);
            EXPECT_TRUE(existePerfil(7));
        }
        encerrarJanela();
    }
    EXPECT_NE(std::find(aplicaveis.begin(), aplicaveis.end(), std::string(casos[0].modelo)), aplicaveis.end());
    EXPECT_NE(std::find(aplicaveis.begin(), aplicaveis.end(), std::string(casos[3].modelo)), aplicaveis.end());
}

// "Link" of the profile-operations bar: two open halves of a 20 by 10
// rectangle joined and closed; the originals go while "Cancel original
// profiles" is pressed (as at start), stay once it is let go; a list that
// fails brings the dialog back with what was typed.
TEST_F(MenuFormasTeste, LinkJoinsTheListedProfilesAndFollowsTheCancelSwitch) {
    const std::string quadrado =
        "P1 = X0, Y0\r\nP2 = X20, Y0\r\nP3 = X20, Y10\r\nP4 = X0, Y10\r\nL1 = P1, P2\r\nL2 = P2, P3\r\n"
        "L3 = P3, P4\r\nL4 = P4, P1\r\nPF30, L1, L2\r\nPF31, L3, L4\r\n";
    JanelaPrincipal& j = iniciar(escreverPrograma("unir.kvc", quadrado));
    plataforma::BarraFerramentas& barra = j.tb(5);
    const auto unir = [&](const std::string& lista) {
        roteiro::limpar();
        responderComoUsuario();
        roteiro::acrescentar({"parametros", 0, "", [lista] {
                                  PainelParametros& p = painelParametros();
                                  p.digitar(0, lista);
                                  p.clicar(1);
                                  p.pressionarOk();
                              }});
        barra.definirVisivel(true);
        barra.clicar(barra.indice("r10"));
    };
    // A profile that does not exist: refused, the dialog again, then left.
    std::string reaberto;
    roteiro::limpar();
    responderComoUsuario();
    roteiro::acrescentar({"parametros", 0, "", [] {
                              painelParametros().digitar(0, "PF30,PF99");
                              painelParametros().pressionarOk();
                          }});
    roteiro::acrescentar({"parametros", 0, "", [&reaberto] {
                              reaberto = painelParametros().linha(0).valor;
                              painelParametros().pressionarEsc();
                          }});
    barra.definirVisivel(true);
    barra.clicar(barra.indice("r10"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(reaberto, "PF30,PF99");
    EXPECT_EQ(linhasDoPrograma().back(), "PF31, L3, L4");

    unir("PF30,PF31");
    EXPECT_EQ(linhasDoPrograma().back(), "PF1, PFC, PF30,PF31, DEL");
    ASSERT_TRUE(existePerfil(1));
    EXPECT_NEAR(areaDe(perfil(1)), 200, 1e-6);
    EXPECT_NEAR(perimetroDe(perfil(1)), 60, 1e-6);
    EXPECT_FALSE(existePerfil(30));
    EXPECT_FALSE(existePerfil(31));

    // Let go, from the menu: the next link keeps its originals.
    const int item = j.itemMenuDaLinha("OPF", 8);
    ASSERT_GT(item, 0);
    EXPECT_TRUE(j.janela.menuMarcado(item));
    j.janela.escolherMenu(item);
    EXPECT_FALSE(j.janela.menuMarcado(item));
    EXPECT_FALSE(barra.valor(barra.indice("r8")));
    ASSERT_EQ(executarLinha("PF32, L1, L2", ModoLinha::gravar), 0);
    ASSERT_EQ(executarLinha("PF33, L3, L4", ModoLinha::gravar), 0);
    unir("PF32,PF33");
    EXPECT_EQ(linhasDoPrograma().back(), "PF2, PFC, PF32,PF33");
    EXPECT_TRUE(existePerfil(2));
    EXPECT_TRUE(existePerfil(32));
}

// While the second pick of a placed shape waits, the shape from the first
// pick to the cursor follows the cursor: the preview built at the cursor is
// the shape the dialog then offers (measured by the same formulas), it is
// drawn in the selection colour, and it goes when the pick ends.
TEST_F(MenuFormasTeste, ThePlacedShapeFollowsTheCursorUntilThePick) {
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    const double pi = piSistema;
    struct Caso {
        const char* chave;
        double x, y;  // the cursor, the first pick being P1 (10, 20)
        // The area from the cursor's offset (w along, h across).
        std::function<double(double w, double h)> area;
        double xBorda, yBorda;  // a point of the outline
    };
    const Caso casos[] = {
        {"r1", 40, 60, [](double w, double h) { return w * h; }, 25, 20},
        {"r14", 40, 60, [](double w, double h) { return 4 * w * h; }, 10, -20},
        {"r2", 40, 60, [pi](double w, double) { return pi * w * w; }, 40, 20},
        // Level with the centre: the circle has its radius all the same.
        {"r2", 40, 20, [pi](double w, double) { return pi * w * w; }, 10, 50},
        // Taller than long: the straight part along the height.
        {"r3", 40, 60, [pi](double w, double h) { return 2 * w * 2 * (h - w) + pi * w * w; }, 40, 20},
        // A polygon of 64 sides inscribed in the ellipse.
        {"r4", 40, 60, [pi](double w, double h) { return 32 * w * h * std::sin(2 * pi / 64); }, 40, 20},
        // Circle of radius 2h, a slot 2h wide from its edge to the cursor.
        {"r6", 70, 25,
         [pi](double w, double h) {
             const double r = 2 * h, m = h;
             const double comum = m * std::sqrt(r * r - m * m) + r * r * std::asin(m / r);
             return pi * r * r + w * 2 * m - comum;
         },
         70, 20},
        {"r7", 40, 60,
         [pi](double w, double h) {
             const double r = std::hypot(w, h);
             return pi * r * r - calota(r, w);
         },
         10, 20 - 50},
        {"r8", 40, 60,
         [pi](double w, double h) {
             const double r = std::hypot(w, h);
             return pi * r * r - 2 * calota(r, w);
         },
         10, 20 - 50},
        {"r9", 40, 60,
         [pi](double w, double h) {
             const double r = std::hypot(w, h);
             return std::atan2(h, w) * (3 * r / 4) * (r / 2) + pi * r * r / 16;
         },
         10 + 50, 20},
        {"r10", 40, 60, [](double w, double h) { return 2 * w * h / 4 + w / 4 * h / 2; }, 25, 20},
        {"r11", 40, 60, [](double w, double h) { return w * h / 4 + w / 4 * 3 * h / 4; }, 10, 60},
        {"r12", 40, 60, [](double w, double h) { return w * h / 4 + w / 4 * 3 * h / 4; }, 25, 20},
    };
    JanelaPrincipal& j = abrir();
    // The whole of every shape in sight.
    vistas[0].centroX = 30;
    vistas[0].centroY = 20;
    vistas[0].altura = static_cast<float>(0.3 * vistas[0].alturaPixels);
    redesenhar();
    const int32_t cor = parametrosSistema.coresSistema[8];
    plataforma::BarraFerramentas& barra = j.tb(3);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.chave);
        roteiro::limpar();
        responderComoUsuario();
        passoCliqueNoEsboco(j, 10, 20);
        double area = -1, esperada = 0;
        bool desenhada = false, ativa = false;
        roteiro::acrescentar({"selecao", 0, "", [&] {
                                  plataforma::SuperficieImagem& sup = j.janela.superficie();
                                  sup.simularMouse(Evento::mover, 0, 0, converterXParaTela(caso.x),
                                                   converterYParaTela(caso.y));
                                  // The shape goes to where the cursor stands (a pixel's world point).
                                  esperada = caso.area(cursorElementos[0].x - 10, cursorElementos[0].y - 20);
                                  ativa = previaAtiva != 0;
                                  area = areaDe(perfilEmDefinicao);
                                  // The sketch's image is made again when the snap bar takes the group bar's place.
                                  desenhada = corPerto(*j.j0(0), caso.xBorda, caso.yBorda, cor, 2);
                                  if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                      j.janela.gravarCaptura(std::string(pasta) + "/previa_" + caso.chave + ".png");
                                  clicarNoEsboco(j, caso.x, caso.y);
                              }});
        roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        barra.definirVisivel(true);
        barra.clicar(barra.indice(caso.chave));
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(ativa);
        EXPECT_NEAR(area, esperada, 1e-6 * esperada);
        EXPECT_TRUE(desenhada);
        // The placement over, nothing of it stays.
        EXPECT_EQ(previaAtiva, 0);
        EXPECT_FALSE(corPerto(*j.j0(0), caso.xBorda, caso.yBorda, cor, 2));
    }
}

// A shape command repeats until Esc: each profile it stores is in the tree
// the window shows while the next placement waits for its pick, not only
// when the command ends.
TEST_F(MenuFormasTeste, EachPlacedShapeShowsInTheTreeWhileTheCommandRepeats) {
    JanelaPrincipal& j = abrir();
    roteiro::limpar();
    responderComoUsuario();
    // The profile the last placement stored (the first item of the program's
    // last line) and whether the tree shows a row of it.
    std::vector<std::pair<std::string, bool>> vistos;
    const auto anotar = [&j, &vistos] {
        const std::string ultima = linhasDoPrograma().back();
        const std::string chave = ultima.substr(0, ultima.find(','));
        bool mostrado = false;
        for (std::string linha : j.janela.arvore().linhasMostradas()) {
            if (linha.size() > 2 && linha.compare(linha.size() - 2, 2, " <") == 0) linha.resize(linha.size() - 2);
            const std::string fim = "] " + chave;
            mostrado = mostrado || (linha.size() >= fim.size() && linha.compare(linha.size() - fim.size(), fim.size(), fim) == 0);
        }
        vistos.emplace_back(chave, mostrado);
    };
    passoCliqueNoEsboco(j, 10, 20);
    passoCliqueNoEsboco(j, 40, 20);
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarOk(); }});
    roteiro::acrescentar({"selecao", 0, "", [&j, &anotar] {
                              anotar();
                              clicarNoEsboco(j, 10, 20);
                          }});
    passoCliqueNoEsboco(j, 60, 20);
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarOk(); }});
    roteiro::acrescentar({"selecao", 0, "", [&j, &anotar] {
                              anotar();
                              j.janela.superficie().simularTecla(27, 0);
                          }});
    plataforma::BarraFerramentas& barra = j.tb(3);
    barra.definirVisivel(true);
    barra.clicar(barra.indice("r2"));
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(vistos.size(), 2u);
    EXPECT_NE(vistos[0].first, vistos[1].first);
    for (const auto& [chave, mostrado] : vistos) {
        EXPECT_EQ(chave.rfind("PF", 0), 0u) << chave;
        EXPECT_TRUE(mostrado) << chave;
    }
}

// The profile commands that pick profiles on the sketch: Invert turns the
// picked profile round, Offset goes outwards or inwards by the side of the
// click, and addition, subtraction and intersection combine the picked
// profiles in their place. Two 20 by 10 rectangles overlap by 10 by 5.
TEST_F(MenuFormasTeste, PickedProfilesAreInvertedOffsetAndCombined) {
    const std::string retangulos =
        "P1, X0, Y0\r\nP2, X10, Y5\r\nPF21, PFRET, B20, H10, A0, P1\r\nPF22, PFRET, B20, H10, A0, P2\r\n";
    const double pi = piSistema;
    struct Caso {
        int grupo;
        const char* chave;
        std::vector<std::pair<int, std::string>> celulas;  // the dialog, when the command has one
        std::vector<std::pair<double, double>> cliques;
        std::vector<std::string> linhas;  // stored, in order
        std::function<void()> verificar;
    };
    const Caso casos[] = {
        {2, "r6", {}, {{5, 0}}, {"INV, PF21"},
         [] { EXPECT_NEAR(areaComSinal(perfil(21)), -200, 1e-6); }},
        // Outside the bottom edge, then inside it: the typed sign does not count.
        {2, "r3", {{0, "-2"}}, {{5, -0.4}, {5, 0.4}}, {"PF1, OFF2, PF21", "PF2, OFF-2, PF21"},
         [pi] {
             // Rounded outer corners of radius 2, made within the offset's own tolerance.
             EXPECT_NEAR(areaDe(perfil(1)), 24 * 14 - (4 - pi) * 4, 1e-2);
             EXPECT_NEAR(areaDe(perfil(2)), 16 * 6, 1e-6);
         }},
        {5, "r1", {}, {{5, 0}, {25, 15}}, {"PF21, SUM, PF21, PF22, DEL"},
         [] {
             EXPECT_NEAR(areaDe(perfil(21)), 350, 1e-6);
             EXPECT_FALSE(existePerfil(22));
         }},
        {5, "r3", {}, {{5, 0}, {25, 15}}, {"PF21, SUM, PF21, -PF22, DEL"},
         [] { EXPECT_NEAR(areaDe(perfil(21)), 150, 1e-6); }},
        {5, "r5", {}, {{5, 0}, {25, 15}}, {"PF21, SUM, -PF21, -PF22, DEL"},
         [] { EXPECT_NEAR(areaDe(perfil(21)), 50, 1e-6); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.chave) + " of bar " + std::to_string(caso.grupo));
        JanelaPrincipal& j = iniciar(escreverPrograma("perfis.kvc", retangulos));
        ajustarVistaDeTeste(15, 7);
        const size_t antes = linhasDoPrograma().size();
        roteiro::limpar();
        responderComoUsuario();
        if (caso.grupo == 2 && std::string(caso.chave) == "r3")
            roteiro::acrescentar({"parametros", 0, "", [&caso] {
                                      for (const auto& [linha, texto] : caso.celulas) painelParametros().digitar(linha, texto);
                                      painelParametros().pressionarOk();
                                  }});
        // Each profile picked through the tree while the pick waits, the
        // cursor standing at the click's place on the sketch.
        for (const auto& [x, y] : caso.cliques)
            roteiro::acrescentar({"selecao", 0, "", [&j, x = x, y = y] {
                                      using Evento = plataforma::SuperficieImagem::EventoMouse;
                                      j.janela.superficie().simularMouse(Evento::mover, 0, 0, converterXParaTela(x),
                                                                         converterYParaTela(y));
                                      plataforma::Arvore& arvore = estadoJanela().TreeView1;
                                      const std::string no = x < 10 ? "PF21" : "PF22";
                                      j.janela.arvore().clicarNo(arvore.localizar(no));
                                  }});
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        plataforma::BarraFerramentas& barra = j.tb(caso.grupo);
        barra.definirVisivel(true);
        barra.clicar(barra.indice(caso.chave));
        EXPECT_TRUE(roteiro::vazio());
        for (const auto& r : roteiro::registros()) EXPECT_NE(r.tipo, "caixa") << r.texto;
        const std::vector<std::string> linhas = linhasDoPrograma();
        EXPECT_EQ(linhas.size(), antes + caso.linhas.size());
        if (linhas.size() != antes + caso.linhas.size()) {
            encerrarJanela();
            continue;
        }
        EXPECT_EQ(std::vector<std::string>(linhas.begin() + static_cast<long>(antes), linhas.end()), caso.linhas);
        caso.verificar();
        encerrarJanela();
    }
}

// The text shape's key: the font row opens the font dialog, whose face and
// bold come back into the dialog and the statement; every contour of the
// text is a profile of its own. The tree's OK on one of them reopens the
// dialog with the line's values, and a new height scales the outlines.
TEST_F(MenuFormasTeste, TextShapeTakesTheFontDialogsChoiceAndReopensFromTheTree) {
    JanelaPrincipal& j = abrir();
    roteiro::limpar();
    responderComoUsuario();
    const std::string nome = gerarNomeAutomaticoElemento(6);
    const int32_t primeiro = obterPrimeiroIndiceLivre(6);
    roteiro::acrescentar({"parametros", 0, "", [] {
                              PainelParametros& p = painelParametros();
                              p.digitar(0, "Oi");
                              p.digitar(1, "20");
                              p.digitar(6, "P4");
                              p.acionar(7);
                              p.pressionarOk();
                          }});
    roteiro::acrescentar({"fonte", plataforma::respostaOk, "DejaVu Sans;12;1;0", nullptr});
    plataforma::BarraFerramentas& barra = j.tb(3);
    barra.definirVisivel(true);
    barra.clicar(barra.indice("r18"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
    ASSERT_EQ(linhasDoPrograma().back(), nome + ", PFTXT, \"Oi\", TH20, P4, FN\"DejaVu Sans\", FB");
    // "O" and "i" make two contours each, from P4 (0, 0) to the right.
    const auto contornos = [primeiro] {
        std::vector<int32_t> r;
        for (int32_t n = primeiro; n <= documentoAtual.maiorNumeroPerfil; ++n)
            if (existePerfil(n) && perfil(n).nome == "PFTXT") r.push_back(n);
        return r;
    };
    const auto alturaMaxima = [](const std::vector<int32_t>& perfis) {
        double topo = -1e9;
        for (int32_t n : perfis)
            for (int32_t i = 0; i < perfil(n).elementosAtivos; ++i) {
                double x1, y1, x2, y2;
                extremos(perfil(n).elementos[static_cast<size_t>(i)], x1, y1, x2, y2);
                EXPECT_GE(x1, -0.5);
                topo = std::fmax(topo, std::fmax(y1, y2));
            }
        return topo;
    };
    const std::vector<int32_t> antes = contornos();
    ASSERT_EQ(antes.size(), 4u);
    const double topo = alturaMaxima(antes);
    EXPECT_GT(topo, 10);
    EXPECT_LT(topo, 20);

    roteiro::limpar();
    responderComoUsuario();
    std::vector<std::string> mostrado;
    roteiro::acrescentar({"parametros", 0, "", [&mostrado] {
                              PainelParametros& p = painelParametros();
                              for (int i : {0, 1, 6, 7}) mostrado.push_back(p.linha(i).valor);
                              mostrado.push_back(p.linha(8).marcada || !p.linha(8).valor.empty() ? "bold" : "");
                              p.digitar(1, "30");
                              p.pressionarOk();
                          }});
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    const int no = arvore.localizar("PF" + std::to_string(antes.front()));
    ASSERT_GE(no, 0);
    arvore.selecionar(no);
    j.ok1Click();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(mostrado, (std::vector<std::string>{"Oi", "20", "P4", "DejaVu Sans", "bold"}));
    EXPECT_EQ(linhasDoPrograma().back(), nome + ", PFTXT, \"Oi\", TH30, P4, FN\"DejaVu Sans\", FB");
    EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
    const std::vector<int32_t> depois = contornos();
    ASSERT_EQ(depois.size(), 4u);
    EXPECT_NEAR(alturaMaxima(depois), topo * 1.5, 1e-3);
    encerrarJanela();
}

// A shape's dialog given up and opened again never shows the mark of the
// cancel as a value: the first row of the next dialog stays empty, and
// OK after typing the other rows stores the statement without an error box.
TEST_F(MenuFormasTeste, AShapeDialogOpenedAgainAfterEscShowsNoMarkOfTheCancel) {
    JanelaPrincipal& j = abrir();
    plataforma::BarraFerramentas& barra = j.tb(3);
    barra.definirVisivel(true);
    for (const char* chave : {"r5", "r15", "r16", "r17", "r19"}) {
        SCOPED_TRACE(chave);
        std::vector<std::string> vistos;
        const auto ver = [&vistos] {
            const PainelParametros& p = painelParametros();
            for (int r = 0; r < p.contar(); ++r) vistos.push_back(p.linha(r).valor);
        };
        roteiro::limpar();
        responderComoUsuario();
        passoPainel({}, false, ver);
        barra.clicar(barra.indice(chave));
        vistos.clear();
        passoPainel({}, false, ver);
        barra.clicar(barra.indice(chave));
        EXPECT_TRUE(roteiro::vazio());
        ASSERT_FALSE(vistos.empty());
        for (const std::string& v : vistos) EXPECT_EQ(v.find('\x1b'), std::string::npos) << "a row shows the cancel's mark";
    }
    // The polygon typed in full after the cancel: its statement, no box.
    roteiro::limpar();
    responderComoUsuario();
    passoPainel({{1, "60"}, {3, "6"}}, true);
    barra.clicar(barra.indice("r5"));
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& r : roteiro::registros()) EXPECT_NE(r.tipo, "caixa") << r.texto;
    EXPECT_NE(linhasDoPrograma().back().find(", POLIG, D60, NL6, (0, 0), A0"), std::string::npos) << linhasDoPrograma().back();
}

}  // namespace

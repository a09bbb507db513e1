// The calculator through its real window under the test script: what the
// keys write into the line, evaluation, transfer and cancel, the undo
// history, the information keys picking on the sketch, and the callers that
// ask it for a value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "windows/app/calculator/calculadora.h"
#include "app/janela_teste.h"
#include "statements/geometry/entrada_pontos.h"
#include "language/funcoes_formula.h"
#include "model/vistas.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/formulario.h"
#include "platform/widgets/janela_ajuda.h"
#include "windows/app/calculator/janela_calculadora.h"
#include "windows/app/dialogs/janela_painel.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "drawing/transformacoes.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;
constexpr int D = teclaDigito, F = teclaFuncao;

JanelaCalculadora& jc() { return janelaCalculadora(); }

class CalculadoraTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        limparEstadoSelecao(estadoJanela().selecao);
        referenciaSelecionada.clear();
        vistas = {};
        vistaAtual = 0;
        JanelaPrincipal& j = iniciar(escreverPrograma("calc.kvc"));
        janela_ = &j;
        ajustarVistaDeTeste(30, 20);
    }
    void TearDown() override {
        limparEstadoSelecao(estadoJanela().selecao);
        referenciaSelecionada.clear();
        JanelaTeste::TearDown();
    }
    // Opens the calculator on `inicio` and runs `mao` while it is open;
    // returns what the calculator gave, the final line in `linha`.
    static std::string abrir(const std::string& inicio, std::function<void()> mao, std::string* linha = nullptr) {
        roteiro::acrescentar({"calculadora", 0, "", std::move(mao)});
        std::string texto = inicio;
        const std::string r = showCalculadora(texto);
        if (linha) *linha = texto;
        return r;
    }
    // A scripted click on the world point (x, y) for a pick the key waits for.
    void passoClique(double x, double y) {
        plataforma::SuperficieImagem* area = &janela_->janela.superficie();
        roteiro::acrescentar({"selecao", 0, "", [area, x, y] {
                                  const double px = converterXParaTela(x), py = converterYParaTela(y);
                                  area->simularMouse(Evento::mover, 0, 0, px, py);
                                  area->simularMouse(Evento::pressionar, 1, 0, px, py);
                                  area->simularMouse(Evento::soltar, 1, 0, px, py);
                              }});
    }
    void passoCancelar() {
        plataforma::SuperficieImagem* area = &janela_->janela.superficie();
        roteiro::acrescentar({"selecao", 0, "", [area] { area->simularTecla(27, 0); }});
    }
    JanelaPrincipal* janela_ = nullptr;
};

// Keys on a line: each case starts from a line with the caret (and a
// selection) placed, presses keys, and gives the line and caret after.
TEST_F(CalculadoraTeste, KeysEditTheLineAtTheCaret) {
    struct Caso {
        const char* inicio;
        int cursor, selecao;
        std::vector<int> teclas;
        const char* linha;
        int cursorDepois;
    };
    const std::vector<Caso> casos = {
        {"x+1", 1, 0, {F + 0}, "xSQR()+1", 5},            // a function opens between parentheses
        {"x+1", 0, 1, {F + 2}, "ABS()x+1", 4},            // ... and keeps the selection
        {"", 0, 0, {D + 8, D + 21, D + 14}, "1*3", 3},    // digits and operators
        {"abc", 1, 1, {D + 3}, "aPIc", 3},                // an operator replaces the selection
        {"abc", 2, 0, {8}, "ac", 1},                      // delete left of the caret
        {"abc", 0, 0, {8}, "abc", 0},                     // ... nothing at the start
        {"abcd", 1, 2, {8}, "ad", 1},                     // ... or the selection
        {"abcd", 1, 2, {9}, "ad", 1},                     // clear takes the selection
        {"abcd", 2, 0, {9}, "", 0},                       // ... or the whole line
        {"abc", 1, 0, {1}, "abc", 0},                     // caret to the start
        {"abc", 1, 0, {2}, "abc", 3},                     // caret to the end
        {"abc", 1, 0, {3, 3, 3}, "abc", 0},               // one left, never before 0
        {"abc", 2, 0, {4, 4, 4}, "abc", 3},               // one right, never past the end
        {"", 0, 0, {F + 10, D + 15, 4, D + 20, F + 11}, "mil(0)/pol()", 11},
    };
    for (const Caso& c : casos) {
        std::string linha;
        int cursor = -1;
        abrir(
            c.inicio,
            [&c, &cursor] {
                jc().definirCursor(c.cursor, c.selecao);
                for (int t : c.teclas) jc().pressionar(t);
                cursor = jc().posicaoCursor();
            },
            &linha);
        EXPECT_EQ(linha, c.linha) << c.inicio;
        EXPECT_EQ(cursor, c.cursorDepois) << c.inicio;
    }
    EXPECT_TRUE(roteiro::vazio());
}

// CALC shows the value; the values are computed here on their own.
TEST_F(CalculadoraTeste, CalcShowsTheValueAndKeepsABadLine) {
    struct Caso {
        const char* linha;
        double valor;
    };
    const std::vector<Caso> casos = {
        {"2*3", 6},
        {"SQR(16)+2^3", 12},
        {"SIN(30)", 0.5},
        {"ATN(1)*4", 180},
        {"(cl, L1)", 40},
        {"(r, C1)", 5},
        {"(xp, P12)+(yp, P2)", 25},
        {"(ds, P1, P12)", std::hypot(5.0, 15.0)},
        {"(cgeo, L1, C1)", std::round((40 + 2 * M_PI * 5) * 1000) / 1000},  // a length to three decimals
    };
    for (const Caso& c : casos) {
        std::string linha;
        abrir("", [&c] {
            jc().digitar(c.linha);
            jc().pressionar(0);
        }, &linha);
        EXPECT_NEAR(std::stod(linha), c.valor, 1e-6) << c.linha;
    }
    // An unclosed parenthesis is reported and the line stays.
    const size_t caixas = roteiro::registros().size();
    std::string linha;
    abrir("", [] {
        jc().digitar("(1+2");
        jc().pressionar(0);
    }, &linha);
    EXPECT_EQ(linha, "(1+2");
    EXPECT_GT(roteiro::registros().size(), caixas + 1);
}

// Transfer gives the expression, wrapped unless it is a number or already
// wrapped; Enter transfers; ESC and the close box give nothing.
TEST_F(CalculadoraTeste, TransferGivesTheExpressionAndCancelGivesNothing) {
    struct Caso {
        const char* linha;
        std::function<void()> fim;
        const char* resultado;
    };
    const std::vector<Caso> casos = {
        {"2*3", [] { jc().pressionar(5); }, "(2*3)"},
        {"12.5", [] { jc().pressionar(5); }, "12.5"},
        {"(1+2)", [] { jc().pressionar(5); }, "(1+2)"},
        {"2*3", [] { jc().teclaLinha(13); }, "(2*3)"},
        {"2*3", [] { jc().pressionarOk(); }, "(2*3)"},
        {"2*3", [] { jc().pressionarEsc(); }, ""},
        {"2*3", [] { jc().teclaLinha(27); }, ""},
    };
    for (const Caso& c : casos) {
        std::string linha;
        const std::string r = abrir("", [&c] {
            jc().digitar(c.linha);
            c.fim();
        }, &linha);
        EXPECT_EQ(r, c.resultado) << c.linha;
        EXPECT_EQ(modoCalculadora(), "");
    }
}

// The information calculator evaluates on Enter and transfer; Esc empties
// the line first and closes on the empty line; its caption comes back.
TEST_F(CalculadoraTeste, InformationCalculatorEvaluatesAndEscEmptiesFirst) {
    definirLegendaCalculadora("Value");
    std::string linha, modo, legenda;
    roteiro::acrescentar({"calculadora", 0, "", [&] {
                              modo = modoCalculadora();
                              legenda = jc().legenda();
                              jc().digitar("2*3");
                              jc().teclaLinha(13);
                              linha = jc().texto();
                              jc().digitar("+1");
                              jc().pressionar(5);
                              linha += " " + jc().texto();
                              jc().teclaLinha(27);
                              linha += " [" + jc().texto() + "]";
                              EXPECT_TRUE(jc().aberta());
                              jc().teclaLinha(27);
                              EXPECT_FALSE(jc().aberta());
                          }});
    std::string texto = "INFO";
    showCalculadora(texto);
    EXPECT_EQ(modo, "calinfo");
    EXPECT_EQ(legenda, "INFO");
    EXPECT_EQ(linha, "6 7 []");
    EXPECT_EQ(jc().legenda(), "Value");
    EXPECT_EQ(modoCalculadora(), "");
}

// Ten changes, then undo steps walk back to the oldest kept text and stay.
TEST_F(CalculadoraTeste, UndoWalksBackTheTenLatestTexts) {
    std::vector<std::string> vistos;
    abrir("", [&vistos] {
        jc().definirTexto("");
        for (int i = 1; i <= 12; ++i) jc().definirTexto(std::to_string(i));
        for (int i = 0; i < 11; ++i) {
            jc().pressionar(7);
            vistos.push_back(jc().texto());
        }
    });
    const std::vector<std::string> esperado = {"11", "10", "9", "8", "7", "6", "5", "4", "3", "3", "3"};
    EXPECT_EQ(vistos, esperado);
}

// The information keys pick on the sketch and insert the query at the caret;
// a cancelled pick inserts nothing, but the third point of "appp" is optional.
TEST_F(CalculadoraTeste, InformationKeysInsertTheirPicks) {
    struct Caso {
        int tecla;
        std::vector<std::pair<double, double>> cliques;  // NaN: the pick is cancelled
        const char* linha;
    };
    const double nao = std::nan("");
    const std::vector<Caso> casos = {
        {12, {{30, 20}}, "(cl, L1)"},
        {15, {{55, 20}}, "(r, C1)"},
        {18, {{5, 5}}, "(xp, P12)"},
        {17, {{10, 20}, {5, 5}}, "(ds, P1, P12)"},
        {17, {{10, 20}, {nao, nao}}, ""},
        {13, {{10, 20}, {50, 20}}, "(app, P1, P2)"},
        {25, {{5, 5}, {10, 20}, {50, 20}}, "(appp, P12, P1, P2)"},
        {25, {{10, 20}, {50, 20}, {nao, nao}}, "(appp, (0, 0),P1, P2)"},
        {24, {{30, 20}, {55, 20}, {nao, nao}}, "(cgeo, L1, C1)"},  // a list, ended by a cancel
        {24, {{30, 20}, {30, 20}, {nao, nao}}, ""},                // a second pick takes it out
        {24, {{nao, nao}}, ""},
    };
    for (const Caso& c : casos) {
        std::string linha;
        abrir("x", [this, &c] {
            jc().definirCursor(0, 1);
            for (const auto& [x, y] : c.cliques) {
                if (std::isnan(x)) passoCancelar();
                else passoClique(x, y);
            }
            jc().pressionar(c.tecla);
        }, &linha);
        EXPECT_EQ(linha, c.linha) << c.tecla;
        EXPECT_TRUE(roteiro::vazio()) << c.tecla;
        EXPECT_EQ(referenciaSelecionada, "");
    }
    // The value of a pick line, checked on its own: |P1 P12|.
    std::string linha;
    abrir("", [this] {
        passoClique(10, 20);
        passoClique(5, 5);
        jc().pressionar(17);
        jc().pressionar(0);
    }, &linha);
    EXPECT_NEAR(std::stod(linha), std::hypot(5.0, 15.0), 1e-6);
}

// Opened before any parameter dialog, the calculator's window bears the
// program's name, as the panel does when a dialog opens it first; and its
// page reads "INFO" every time the Geometry menu opens it.
TEST_F(CalculadoraTeste, TheCalculatorFirstUsedIsCaptionedAndReadsInfoEveryTime) {
    std::vector<std::string> titulos, legendas;
    for (int vez = 0; vez < 2; ++vez) {
        roteiro::acrescentar({"calculadora", 0, "", [&] {
                                  titulos.push_back(JanelaPainel::instancia().janela.titulo());
                                  legendas.push_back(painelParametros().legendaAba(PainelParametros::abaCalculadora));
                                  jc().pressionarEsc();
                              }});
        janela_->menuEscolhido(janela_->itemMenuDaLinha("G1", 8));
        EXPECT_TRUE(roteiro::vazio());
    }
    EXPECT_EQ(titulos, (std::vector<std::string>{"Orvane", "Orvane"}));
    EXPECT_EQ(legendas, (std::vector<std::string>{"INFO", "INFO"}));
}

// The calculator is the first page of the parameter panel's window: the
// Geometry menu opens it on its own under the caption "INFO", the rows' page
// shut; F1 on its line shows the manual; when it ends the tabs are as they were.
TEST_F(CalculadoraTeste, TheGeometryMenuOpensThePanelsCalculatorPage) {
    PainelParametros& p = painelParametros();
    const int antes = p.abaAtual();
    int aba = -1;
    bool linhas = true, calculadora = false, manual = false;
    std::string legenda, modo;
    roteiro::acrescentar({"calculadora", 0, "", [&] {
                              aba = p.abaAtual();
                              calculadora = p.abaHabilitada(PainelParametros::abaCalculadora);
                              linhas = p.abaHabilitada(PainelParametros::abaParametros);
                              legenda = p.legendaAba(PainelParametros::abaCalculadora);
                              modo = modoCalculadora();
                              jc().teclaLinha(112);
                              manual = plataforma::JanelaAjuda::instancia().visivel();
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  EXPECT_TRUE(jc().gravarCaptura(std::string(pasta) + "/calculadora_aba.png"));
                              jc().digitar("2*3");
                              jc().pressionar(5);
                          }});
    janela_->menuEscolhido(janela_->itemMenuDaLinha("G1", 8));
    plataforma::JanelaAjuda::instancia().fechar();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(aba, PainelParametros::abaCalculadora);
    EXPECT_TRUE(calculadora);
    EXPECT_FALSE(linhas);
    EXPECT_EQ(legenda, "INFO");
    EXPECT_EQ(modo, "cal");
    EXPECT_TRUE(manual);
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_EQ(p.abaAtual(), antes);
    EXPECT_TRUE(p.abaHabilitada(PainelParametros::abaParametros));
    EXPECT_EQ(modoCalculadora(), "");
}

// Opened on its own, from the Geometry menu or the Modify Geometry menu, the
// calculator's page takes the room of its line and keys in the window, also
// the first time, when its tab is the current one already: shown as the user
// sees it, the line and the key pad stand whole in the window, each of a
// real size.
TEST_F(CalculadoraTeste, OpenedOnItsOwnTheCalculatorHasRoomForItsLineAndKeys) {
    for (const auto& [secao, linha] : {std::pair<const char*, int32_t>{"G1", 8}, {"EDTGEO", 12}}) {
        SCOPED_TRACE(secao);
        JanelaPainel& painel = JanelaPainel::instancia();
        int largura = 0, altura = 0, larguraPagina = 1, alturaPagina = 1;
        plataforma::RetanguloTela linhaInteira, linhaVista, teclasInteiras, teclasVistas;
        roteiro::acrescentar({"calculadora", 0, "", [&] {
                                  largura = painel.janela.larguraSugerida();
                                  altura = painel.janela.alturaSugerida();
                                  larguraPagina = painel.paginaCalculadora.larguraSugerida();
                                  alturaPagina = painel.paginaCalculadora.alturaSugerida();
                                  // Shown as the modal wait shows it.
                                  painel.mostrarSeOculta();
                                  plataforma::processarEventos();
                                  linhaInteira = plataforma::retanguloNaTela(jc().controleLinha());
                                  linhaVista = plataforma::parteVisivelNaTela(jc().controleLinha());
                                  teclasInteiras = plataforma::retanguloNaTela(jc().controleTeclado());
                                  teclasVistas = plataforma::parteVisivelNaTela(jc().controleTeclado());
                                  painel.janela.esconder();
                              }});
        const int item = janela_->itemMenuDaLinha(secao, linha);
        ASSERT_NE(item, 0);
        janela_->janela.escolherMenu(item);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_GT(larguraPagina, 100);
        EXPECT_GE(largura, larguraPagina);
        EXPECT_GT(altura, alturaPagina);
        EXPECT_GT(linhaVista.largura, 100);
        EXPECT_GT(linhaVista.altura, 10);
        EXPECT_EQ(linhaVista, linhaInteira);
        EXPECT_GT(teclasVistas.largura, 300);
        EXPECT_GT(teclasVistas.altura, 100);
        EXPECT_EQ(teclasVistas, teclasInteiras);
    }
}

// The command language's value prompt and the simulation's corrector ask
// the calculator: keys typed and transferred give the value, a line that
// does not evaluate or a cancel gives none and keeps the old value.
TEST_F(CalculadoraTeste, CallersGetTheValueAndCancelKeepsTheOld) {
    ASSERT_TRUE(servicosExpressao::calculadora);
    roteiro::acrescentar({"calculadora", 0, "", [] {
                              EXPECT_EQ(jc().legenda(), "Distance");
                              EXPECT_EQ(jc().texto(), "4");
                              // The start text opens selected: the caret goes to its end first.
                              for (int t : {2, D + 21, D + 8, D + 16, D + 10}) jc().pressionar(t);  // 4*1.5
                              jc().pressionar(5);
                          }});
    EXPECT_DOUBLE_EQ(pedirValorCalculadora("4", "Distance"), 6);
    roteiro::acrescentar({"calculadora", 0, "", [] {
                              jc().digitar("(1+");
                              jc().pressionar(5);
                          }});
    EXPECT_EQ(pedirValorCalculadora("", "Distance"), 999999);
    roteiro::acrescentar({"calculadora", 0, "", [] { jc().pressionarEsc(); }});
    EXPECT_EQ(pedirValorCalculadora("4", "Distance"), 999999);
    EXPECT_TRUE(roteiro::vazio());
}

}  // namespace

// The variables through the real windows under the test script: the
// variables window opened by the Macro menu and by the tree's Edit, its
// edits written back into the program, the typing and key rules of its
// cells, and the variables page of the calculator and the parameter panel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "windows/app/calculator/calculadora.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "app/janela_teste.h"
#include "windows/app/dialogs/janela_variaveis.h"
#include "language/interpretador.h"
#include "language/variaveis.h"
#include "model/documento.h"
#include "windows/app/dialogs/janelas_valores.h"
#include "windows/app/calculator/janela_calculadora.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "windows/app/main/tabela_comandos.h"

namespace {

namespace roteiro = plataforma::roteiro;

JanelaGrade& gv() { return janelaVariaveis(); }

// A (one value), B (three values) and C (one value); P1 takes its x from A.
const char* const programaVariaveis = "[A] = 5\r\n[B] = 1, 2, 3\r\n[C] = 4\r\nP1, X(A), Y(B[2])\r\n";

class JanelaVariaveisTeste : public JanelaTeste {
protected:
    JanelaPrincipal& abrir(const char* texto = programaVariaveis) {
        return iniciar(escreverPrograma("variaveis.kvc", texto));
    }
    static std::string linhaPrograma(int n) {
        const Programa& p = documentoAtual.programa;
        return n >= 1 && n <= p.ultimaLinha ? p.linhas[static_cast<size_t>(n)].texto.str() : std::string();
    }
    static const Variavel* variavel(const std::string& nome) { return procurarVariavel(nome); }
    // The variables window opened on a grid of the program's variables, with
    // `mao` acting while it shows; the grid and whether it changed come back.
    static bool editar(std::function<void()> mao, std::vector<std::vector<std::string>>& grade) {
        roteiro::acrescentar({"grade", 1, "", std::move(mao)});
        return showVariaveis(grade);
    }
    // A double click on the name of row `linha`, answered in the input box.
    static void responderEntrada(int resposta, const char* texto, int linha) {
        roteiro::acrescentar({"entrada", resposta, texto, nullptr});
        gv().duploClique(linha, 0);
    }
    static std::vector<std::vector<std::string>> gradeDoPrograma() {
        return {{"", "1", "2", "3", ""}, {"A", "5", "", "", ""}, {"B", "1", "2", "3", ""},
                {"C", "4", "", "", ""},  {"", "", "", "", ""}};
    }
};

// The Macro menu's Variable command opens the window on every variable; a
// value changed in the calculator is written into the line that defined it
// and the program runs again, so the point that reads it moves.
TEST_F(JanelaVariaveisTeste, MenuCommandEditsAValueAndRunsTheProgramAgain) {
    JanelaPrincipal& j = abrir();
    ASSERT_NE(variavel("A"), nullptr);
    std::string mostrado;
    int32_t corIndexadaVista = -1, corLinhaUm = -1;
    roteiro::acrescentar({"grade", 1, "", [&] {
                              corIndexadaVista = gv().corFundo(1, 1);
                              corLinhaUm = gv().corFundo(1, 3);
                              gv().duploClique(1, 1);
                          }});
    roteiro::acrescentar({"calculadora", 0, "7", nullptr});
    j.executarFuncaoDoBotao(6, "r8");
    EXPECT_TRUE(roteiro::vazio());
    for (const auto& r : roteiro::registros())
        if (r.tipo == "grade") mostrado = r.texto;
    EXPECT_EQ(mostrado, "Name.\t1\t2\t3\t4\nA\t5\t\t\t\nB\t1\t2\t3\t\nC\t4\t\t\t\n\t\t\t\t");
    EXPECT_EQ(variaveisIndexadas(), 2);
    EXPECT_EQ(corIndexadaVista, corIndexada);
    EXPECT_EQ(corLinhaUm, corFaceBotao);
    EXPECT_EQ(linhaPrograma(1), "[A] = 7");
    EXPECT_EQ(linhaPrograma(2), "[B] = 1, 2, 3");
    ASSERT_NE(variavel("A"), nullptr);
    EXPECT_EQ(variavel("A")->valores.at(1), "7");
    EXPECT_DOUBLE_EQ(documentoAtual.tabelaPontos.at(1).x, 7);
    EXPECT_DOUBLE_EQ(documentoAtual.tabelaPontos.at(1).y, 2);
    EXPECT_TRUE(caixasMostradas().empty());
}

// The tree's Edit on a variable's node opens the same window; a variable
// typed into the spare row becomes a new stored definition line.
// Edit on a point's node opens the point's table.
TEST_F(JanelaVariaveisTeste, TreeEditOfAVariableAddsANewVariable) {
    JanelaPrincipal& j = abrir();
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    const int no = arvore.localizar("v2");
    ASSERT_GE(no, 0);
    arvore.selecionar(no);
    roteiro::acrescentar({"grade", 1, "", [] {
                              gv().digitar(4, 0, "D1");
                              gv().digitar(4, 1, "2.5");
                          }});
    j.ok1Click();
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_NE(variavel("D1"), nullptr);
    EXPECT_EQ(variavel("D1")->valores.at(1), "2.5");
    EXPECT_NE(editorPrograma().rtb.texto().find("[D1] = 2.5"), std::string::npos);
    EXPECT_TRUE(caixasMostradas().empty());

    // A point's node opens the point's own table instead.
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
    arvore.selecionar(arvore.localizar("P1"));
    j.ok1Click();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());

    // A double click on a node is the same command: the variable's node
    // opens the variables window, the point's node the point's table.
    roteiro::acrescentar({"grade", 1, "", [] {}});
    j.janela.arvore().duploClicarNo(arvore.localizar("v2"));
    EXPECT_TRUE(roteiro::vazio());
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
    j.janela.arvore().duploClicarNo(arvore.localizar("P1"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());
}

// Typed characters and keys on the cells: what each case types where, the
// cell's text after and whether the grid counts as changed, with its size.
TEST_F(JanelaVariaveisTeste, TypingRulesOfNameAndValueCells) {
    abrir();
    struct Caso {
        const char* descricao;
        std::function<void()> mao;
        int linha, coluna;
        const char* texto;
        bool variou;
        int linhas, colunas;
    };
    const std::vector<Caso> casos = {
        {"a new name, letter then digit", [] { gv().digitar(4, 0, "A1"); }, 4, 0, "A1", true, 6, 5},
        {"a name cannot begin with a digit", [] { gv().digitar(4, 0, "1"); }, 4, 0, "", false, 5, 5},
        {"a letter is no value", [] { gv().digitar(2, 1, "x"); }, 2, 1, "1", false, 5, 5},
        {"a lone minus is no value", [] { gv().digitar(3, 2, "-"); }, 3, 2, "", false, 5, 5},
        {"digits extend a value", [] { gv().digitar(2, 1, "5"); }, 2, 1, "15", true, 5, 5},
        {"no value in the spare row", [] { gv().digitar(4, 1, "5"); }, 4, 1, "", false, 5, 5},
        {"no value without a name", [] {
             gv().pressionarTecla(3, 0, 46);
             gv().digitar(3, 1, "5");
         }, 3, 1, "4", false, 5, 5},
        {"the last column grows", [] { gv().digitar(2, 4, "9"); }, 2, 4, "9", true, 5, 6},
        {"row 1 beyond column 1 goes back", [] { gv().digitar(1, 2, "9"); }, 1, 2, "", false, 5, 5},
        {"backspace is no change to apply", [] { gv().pressionarTecla(2, 3, 8); }, 2, 3, "", false, 5, 5},
        {"delete", [] { gv().pressionarTecla(2, 0, 46); }, 2, 0, "", false, 5, 5},
        {"escape keeps accepted edits", [] {
             gv().digitar(3, 1, "2");
             gv().pressionarEsc();
         }, 3, 1, "42", true, 5, 5},
    };
    for (const Caso& c : casos) {
        std::vector<std::vector<std::string>> grade = gradeDoPrograma();
        std::string texto;
        int linhas = 0, colunas = 0;
        const bool variou = editar(
            [&] {
                c.mao();
                texto = gv().texto(c.linha, c.coluna);
                linhas = gv().linhas();
                colunas = gv().colunas();
            },
            grade);
        EXPECT_EQ(texto, c.texto) << c.descricao;
        EXPECT_EQ(variou, c.variou) << c.descricao;
        EXPECT_EQ(linhas, c.linhas) << c.descricao;
        EXPECT_EQ(colunas, c.colunas) << c.descricao;
        EXPECT_EQ(grade.size(), static_cast<size_t>(c.linhas)) << c.descricao;
    }
    // A new column is headed by its index.
    std::vector<std::vector<std::string>> grade = gradeDoPrograma();
    editar([] { gv().digitar(2, 4, "9"); }, grade);
    EXPECT_EQ(grade[0][5], "5");
    EXPECT_EQ(grade[2][4], "9");
    EXPECT_TRUE(roteiro::vazio());
}

// The name cell's double click asks in the input box: a refused name keeps
// the cell and says why; a cancel on a named row empties the name.
TEST_F(JanelaVariaveisTeste, NameInputBoxRefusesANameWithoutALetter) {
    abrir();
    std::vector<std::vector<std::string>> grade = gradeDoPrograma();
    EXPECT_FALSE(editar([] { responderEntrada(plataforma::respostaOk, "9x", 2); }, grade));
    EXPECT_EQ(grade[2][0], "B");
    ASSERT_EQ(caixasMostradas().size(), 1u);
    EXPECT_NE(caixasMostradas()[0].find("9x"), std::string::npos);

    grade = gradeDoPrograma();
    EXPECT_TRUE(editar([] { responderEntrada(plataforma::respostaCancelar, "", 3); }, grade));
    EXPECT_EQ(grade[3][0], "");

    grade = gradeDoPrograma();
    EXPECT_TRUE(editar([] { responderEntrada(plataforma::respostaOk, "Z", 4); }, grade));
    EXPECT_EQ(grade[4][0], "Z");
    EXPECT_EQ(grade.size(), 6u);
    // A value of row 1 beyond column 1 opens nothing; the last row's value
    // cells take nothing.
    grade = gradeDoPrograma();
    EXPECT_FALSE(editar([] {
        gv().duploClique(1, 3);
        gv().duploClique(4, 2);
    }, grade));
    EXPECT_EQ(gv().colunaAtual(), 2);
    EXPECT_TRUE(roteiro::vazio());
}

// No variables: the window has two rows and two columns and nothing is
// indexed; the calculator's variables page is disabled.
TEST_F(JanelaVariaveisTeste, WithoutVariablesTheGridIsEmptyAndThePageDisabled) {
    abrir(programaExemplo);
    std::vector<std::vector<std::string>> grade = {{"", "1"}, {"", ""}};
    std::string mostrado;
    editar([] {}, grade);
    for (const auto& r : roteiro::registros())
        if (r.tipo == "grade") mostrado = r.texto;
    EXPECT_EQ(mostrado, "Name.\t1\n\t");
    EXPECT_EQ(variaveisIndexadas(), 0);
    std::vector<std::vector<std::string>> celulas;
    EXPECT_EQ(carregarListaVariaveis(celulas), 0);
    EXPECT_EQ(celulas, (std::vector<std::vector<std::string>>{{"Name.", "1"}, {"", ""}}));
    bool habilitada = true;
    roteiro::acrescentar({"calculadora", 0, "", [&] { habilitada = janelaCalculadora().abaVariaveisHabilitada(); }});
    std::string texto;
    showCalculadora(texto);
    EXPECT_FALSE(habilitada);
}

// What a click on each cell of the variables page inserts.
TEST(ReferenciaDaVariavel, IndexedReferencesFromTheSecondRow) {
    const std::vector<std::vector<std::string>> indexadas = {
        {"Name.", "1", "2", "3"}, {"I", "1", "", ""}, {"B", "1", "2", "3"}, {"C", "4", "", ""}};
    const std::vector<std::vector<std::string>> simples = {{"Name.", "1"}, {"I", "1"}, {"C", "4"}};
    struct Caso {
        const std::vector<std::vector<std::string>>* celulas;
        int32_t maior;
        int linha, coluna;
        const char* referencia;
    };
    for (const Caso& c : std::vector<Caso>{{&indexadas, 2, 0, 1, ""},
                                           {&indexadas, 2, 1, 1, "I"},
                                           {&indexadas, 2, 1, 0, "I"},
                                           {&indexadas, 2, 2, 2, "B[2]"},
                                           {&indexadas, 2, 2, 3, "B[3]"},
                                           {&indexadas, 2, 2, 0, "B[I]"},
                                           {&indexadas, 2, 3, 3, "C"},
                                           {&indexadas, 2, 4, 1, ""},
                                           {&simples, 0, 2, 1, "C"},
                                           {&simples, 0, 2, 0, "C"}}) {
        EXPECT_EQ(referenciaDaVariavel(*c.celulas, c.maior, c.linha, c.coluna), c.referencia)
            << c.linha << "," << c.coluna;
    }
}

// The calculator's variables page: a click inserts the reference at the
// caret in place of the selection and the keys show again; a click on the
// header inserts nothing and the page stays.
TEST_F(JanelaVariaveisTeste, CalculatorPageInsertsTheClickedVariable) {
    abrir();
    JanelaCalculadora& c = janelaCalculadora();
    int abaAposCabecalho = -1, abaAposClique = -1;
    bool habilitada = false;
    std::string celula;
    roteiro::acrescentar({"calculadora", 0, "", [&] {
                              habilitada = c.abaVariaveisHabilitada();
                              celula = c.textoVariavel(2, 3);
                              c.definirCursor(2, 1);
                              c.definirAbaAtual(1);
                              c.clicarVariavel(0, 1);
                              abaAposCabecalho = c.abaAtual();
                              c.clicarVariavel(2, 2);
                              abaAposClique = c.abaAtual();
                              c.pressionarOk();
                          }});
    std::string texto = "1+x*2";
    const std::string resultado = showCalculadora(texto);
    EXPECT_TRUE(habilitada);
    EXPECT_EQ(celula, "3");
    EXPECT_EQ(abaAposCabecalho, 1);
    EXPECT_EQ(abaAposClique, 0);
    EXPECT_EQ(resultado, "(1+B[2]*2)");
}

// The parameter panel's variables page: the clicked variable becomes the
// current row's value in parentheses, and the statement composed from the
// panel takes it.
TEST_F(JanelaVariaveisTeste, PanelPageWritesTheVariableIntoTheCurrentRow) {
    abrir();
    PainelParametros& p = painelParametros();
    roteiro::acrescentar({"parametros", 1, "", [&p] {
                              p.definirLinhaAtual(1);
                              p.definirAbaAtual(1);
                              p.clicarVariavel(2, 3);
                          }});
    std::vector<std::string> respostas(8);
    std::string chave = "LMA", mascara;
    ASSERT_TRUE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_EQ(respostas[2], "(B[3])");
    EXPECT_EQ(p.abaAtual(), PainelParametros::abaParametros);
}

// The tabs a row opens as it becomes current: a number row opens the
// calculator's tab under its label and, while the program has variables,
// the variables' tab; a flag or sub-table row shuts both and clears their
// captions (the sub-table row names its table on the nested tab); a colour
// row leaves the tabs as the row before left them. A shut variables tab
// cannot be shown.
TEST_F(JanelaVariaveisTeste, OnlyNumberRowsOpenTheCalculatorAndVariablesTabs) {
    abrir("P1 = X0, Y0\r\n");
    const int32_t nest = localizarTabelaParametros("NEST");
    ASSERT_NE(nest, 0);
    std::string tipoSubtabela, tituloSubtabela;
    for (const ItemSecao& item : tabelaComandos.secoes[static_cast<size_t>(nest)].itens)
        if (item.tipo.size() > 2 && item.tipo[1] == '*') tipoSubtabela = item.tipo;
    ASSERT_FALSE(tipoSubtabela.empty());
    const int32_t sub = localizarTabelaParametros(tipoSubtabela.substr(2));
    ASSERT_NE(sub, 0);
    tituloSubtabela = aparar(tabelaComandos.secoes[static_cast<size_t>(sub)].itens.at(0).rotulo);
    SecaoComandos& s = tabelaComandos.secoes[0];
    s = SecaoComandos{};
    s.itens = {{0, "Title", "", 0, 0, ""}, {1, "Number", " F", 0, 0, ""}, {2, "Colour", " k", 0, 0, ""},
               {3, "Flag", "  ", 0, 0, ""}, {4, "Sub", tipoSubtabela, 0, 0, ""}, {5, "Whole", " I", 0, 0, ""}};
    refazerPosicaoDoIndice(s);

    struct Abas {
        bool calculadora, variaveis;
        std::string legendaCalculadora, legendaVariaveis, legendaSubtabela;
        int abaAoPedirVariaveis;
        bool operator==(const Abas&) const = default;
    };
    using P = PainelParametros;
    const std::string variaveis = obterMensagemGeral(951);
    // Rows entered in turn, and the tabs each leaves.
    const std::vector<int> linhas = {0, 1, 2, 1, 3, 4};
    for (const bool comVariaveis : {false, true}) {
        if (comVariaveis) ASSERT_EQ(executarLinha("[A] = 5", ModoLinha::gravar), 0);
        ASSERT_EQ(documentoAtual.numVariaveis() > 0, comVariaveis);
        const std::string v = comVariaveis ? variaveis : "";
        const int abaV = comVariaveis ? P::abaVariaveis : P::abaParametros;
        const std::vector<Abas> esperado = {
            {true, comVariaveis, "Number", v, "", abaV},  {true, comVariaveis, "Number", v, "", abaV},
            {false, false, "", "", "", P::abaParametros}, {false, false, "", "", "", P::abaParametros},
            {false, false, "", "", tituloSubtabela, P::abaParametros}, {true, comVariaveis, "Whole", v, "", abaV},
        };
        std::vector<Abas> vistos;
        roteiro::acrescentar({"parametros", 0, "", [&] {
                                  P& p = painelParametros();
                                  for (const int r : linhas) {
                                      p.definirLinhaAtual(r);
                                      Abas a{p.abaHabilitada(P::abaCalculadora), p.abaHabilitada(P::abaVariaveis),
                                             p.legendaAba(P::abaCalculadora), p.legendaAba(P::abaVariaveis),
                                             p.legendaAba(P::abaAninhada), -1};
                                      p.definirAbaAtual(P::abaVariaveis);
                                      a.abaAoPedirVariaveis = p.abaAtual();
                                      if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR");
                                          pasta && comVariaveis && r == 0)
                                          EXPECT_TRUE(p.salvarPng(std::string(pasta) + "/variaveis_aba.png"));
                                      p.definirAbaAtual(P::abaParametros);
                                      vistos.push_back(a);
                                  }
                                  p.pressionarEsc();
                              }});
        std::vector<std::string> respostas(6);
        std::string chave, mascara;
        EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
        EXPECT_TRUE(roteiro::vazio());
        ASSERT_EQ(vistos.size(), esperado.size());
        for (size_t i = 0; i < esperado.size(); ++i) {
            const Abas& a = vistos[i];
            EXPECT_TRUE(a == esperado[i]) << "variables " << comVariaveis << ", step " << i << " (row " << linhas[i]
                                          << "): calculator " << a.calculadora << " \"" << a.legendaCalculadora
                                          << "\", variables " << a.variaveis << " \"" << a.legendaVariaveis
                                          << "\", sub-table \"" << a.legendaSubtabela << "\", tab "
                                          << a.abaAoPedirVariaveis;
        }
    }
}

}  // namespace

// The deferred line queue and the line-text routines.
#include <gtest/gtest.h>

#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/despacho.h"
#include "wiring/ligacao_instrucoes.h"
#include "language/utilitarios_linha.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "texts/ini_sistema.h"

namespace {

// The queue runs its lines through the real interpreter; the cutting
// language's entry point (which every unknown word reaches) records them.
class FilaLinhas : public ::testing::Test {
protected:
    void SetUp() override {
        numFilaLinhas = 0;
        registrarOutrasPalavras([this](LinhaPrograma& linha, ModoLinha modo) -> CodigoMensagem {
            executadas.emplace_back(linha.texto, static_cast<int32_t>(modo));
            if (aoExecutar) aoExecutar(linha.texto);
            return linha.texto == "FALHA" ? 5 : 0;
        });
    }
    void TearDown() override { restaurarManipuladores(); }
    // The texts of the program lines stored so far.
    static std::vector<std::string> guardadas() {
        std::vector<std::string> textos;
        const Programa& p = documentoAtual.programa;
        for (int32_t i = 1; i <= p.ultimaLinha; ++i) textos.push_back(p.linhas[i].texto);
        return textos;
    }
    SistemaTeste sistema;
    std::vector<std::pair<std::string, int32_t>> executadas;
    std::function<void(const std::string&)> aoExecutar;
};

const std::string separador = "'-------------------";

}  // namespace

TEST_F(FilaLinhas, QueueKeepsOneOfEachText) {
    enfileirarLinha("PC1, PF2", ModoLinha::gravar);
    enfileirarLinha("PC1, PF2", ModoLinha::executar);
    enfileirarLinha("pc1, pf2", ModoLinha::gravarComando);
    ASSERT_EQ(numFilaLinhas, 2);
    EXPECT_EQ(filaLinhas[0], "PC1, PF2");
    EXPECT_EQ(modosFilaLinhas[0], ModoLinha::gravar);
    EXPECT_EQ(filaLinhas[1], "pc1, pf2");
    EXPECT_EQ(modosFilaLinhas[1], ModoLinha::gravarComando);
}

TEST_F(FilaLinhas, FlushRunsEveryLineOnceWithOneSeparator) {
    enfileirarLinha("A1", ModoLinha::gravar);
    enfileirarLinha("FALHA", ModoLinha::gravarComando);
    enfileirarLinha("B2", ModoLinha::executar);
    registrarInstrucao(kw::ELEM_C, [this](LinhaPrograma& linha, ModoLinha modo) -> CodigoMensagem {  // "A" is the arc statement
        executadas.emplace_back(linha.texto, static_cast<int32_t>(modo));
        return 0;
    });
    descarregarFilaLinhas();
    const std::vector<std::pair<std::string, int32_t>> esperado = {{"A1", -1}, {"FALHA", 1}, {"B2", 0}};
    EXPECT_EQ(executadas, esperado);  // a failing line does not stop the rest
    EXPECT_EQ(numFilaLinhas, 0);
    // The separator comment and the one stored line that succeeded.
    EXPECT_EQ(guardadas(), (std::vector<std::string>{separador, "A1"}));
    EXPECT_TRUE(interpretador.separadorGravado);

    // The separator was stored: the next flush, even an empty one, adds none.
    descarregarFilaLinhas();
    EXPECT_EQ(guardadas().size(), 2u);
}

TEST_F(FilaLinhas, SeparatorOnlyOutsideRuns) {
    descarregarFilaLinhas();
    EXPECT_EQ(guardadas(), std::vector<std::string>{separador});  // an empty queue still writes it

    iniciarNovaSessao();
    linhaCorrente.executandoPrograma = true;
    enfileirarLinha("XA1", ModoLinha::gravar);
    descarregarFilaLinhas();
    linhaCorrente.executandoPrograma = false;
    EXPECT_TRUE(guardadas().empty());
    ASSERT_EQ(executadas.size(), 1u);
    EXPECT_EQ(executadas[0].first, "XA1");
}

TEST_F(FilaLinhas, LineQueuedDuringFlushWaitsForTheNext) {
    interpretador.separadorGravado = true;
    aoExecutar = [](const std::string& linha) {
        if (linha == "XA1") enfileirarLinha("XC3", ModoLinha::gravar);
    };
    enfileirarLinha("XA1", ModoLinha::gravar);
    enfileirarLinha("XB2", ModoLinha::gravar);
    descarregarFilaLinhas();
    ASSERT_EQ(executadas.size(), 2u);
    ASSERT_EQ(numFilaLinhas, 1);
    EXPECT_EQ(filaLinhas[0], "XC3");
    descarregarFilaLinhas();
    EXPECT_EQ(executadas.back().first, "XC3");
    EXPECT_EQ(numFilaLinhas, 0);
}

TEST(TextoDaLinha, LeadingWordAndTrimming) {
    struct Caso {
        const char* linha;
        int32_t cortar;
        bool maiusculas;
        const char* esperado;
    };
    const Caso casos[] = {
        {"pf12 = P1", 1, true, "PF"},   {"pf12 = P1", 0, true, "PF12"}, {"pf12 = P1", 0, false, "pf12"},
        {"  A-3, B", 1, true, "A"},     {"X(1), Y", 1, true, "X"},      {"P1 'a=b", 0, false, "P1"},
        {"\"a,b\" = c", 0, false, "\"a"}, {"", 1, true, ""},              {"12", 1, true, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(extrairTextoDaLinha(c.linha, c.cortar, c.maiusculas), c.esperado) << c.linha;

    EXPECT_EQ(apararBrancos("   "), "");
    EXPECT_EQ(apararBrancos(std::string("\tAB\0", 4)), "AB");
    EXPECT_EQ(apararBrancos(std::string("\0AB ", 4)), std::string("\0AB", 3));  // a leading NUL stays
    EXPECT_EQ(apararBrancos(std::string("\0", 1)), "");
    EXPECT_EQ(apararBrancos(" \t a b \t"), "a b");
}

TEST(TextoDaLinha, TextStatementsByLanguage) {
    struct Caso {
        const char* linha;
        bool portugues;
        bool ingles;
    };
    const Caso casos[] = {
        {"bm = G90", true, true}, {"ID=PECA", true, true},  {"RE, texto", true, true},
        {"MACRO1, X", true, true}, {"CO = nota", true, false}, {"CE = x", false, false},
        {"IDX = 1", false, false}, {"P1", false, false},       {"", false, false},
        {"  id-3 = x", true, true}, {"MACRO(1)", true, true},   {"BM\t= G90", true, true},
        {"I D = x", false, false}, {"'ID = x", false, false},   {"x'ID", false, false},
    };
    // Back to the first language as well: the words follow every build of the table.
    for (int32_t lingua : {0, 2, 0}) {
        idioma = lingua;
        montarTabelaPalavrasChave();
        for (const Caso& c : casos) {
            linhaCorrente.corLinhaEditor = 0;
            const bool esperado = lingua == 0 ? c.portugues : c.ingles;
            EXPECT_EQ(testarInstrucaoTexto(c.linha), esperado) << lingua << " " << c.linha;
            EXPECT_EQ(linhaCorrente.corLinhaEditor, esperado ? 128 : 0);
        }
    }
}

TEST(TextoDaLinha, FirstSeparatorOutsideQuotesAndParentheses) {
    constexpr size_t nenhum = std::string::npos;
    struct Caso {
        const char* linha;
        size_t inicio;
        size_t esperado;
    };
    const Caso casos[] = {
        {"P1, X10", 0, nenhum},           {"", 0, nenhum},
        {"P1;P2", 0, 2},                  {"P1;P2;P3", 3, 5},
        {"P1;P2", 3, nenhum},             {";", 0, 0},
        {"T=\"a;b\";P2", 0, 7},           {"T=\"a;b", 0, nenhum},  // an open quote runs to the end
        {"X=F(1;2);P2", 0, 8},            {"X=F(G(1;2);3);P2", 0, 13},
        {"X=F(\");P2", 0, 6},              // a quote inside parentheses quotes nothing
        {"X=(\"(\";P2", 0, nenhum},       // the "(" between quotes still opens
        {"X=1);P2", 0, nenhum},           // a stray ")" keeps the rest inside
        {"\"(\";P2", 0, 3},               {"'a;b", 0, 2},  // the comment is the divider's concern
    };
    for (const Caso& c : casos)
        EXPECT_EQ(primeiroSeparadorInstrucao(c.linha, c.inicio), c.esperado) << c.linha << " from " << c.inicio;
}

TEST(TextoDaLinha, LineSplitsIntoItsStatements) {
    const int32_t idiomaAntes = idioma;
    idioma = 0;
    montarTabelaPalavrasChave();
    // The pieces as the interpreter takes them: each statement up to its
    // ending ";", the next one beginning after it.
    auto pecas = [](const std::string& linha) {
        DivisorInstrucoes divisor(linha);
        std::vector<std::string> saida;
        size_t inicio = 0;
        for (;;) {
            const size_t p = divisor.fimDaInstrucao(inicio);
            if (p == std::string::npos) {
                saida.push_back(linha.substr(inicio));
                return saida;
            }
            saida.push_back(linha.substr(inicio, p - inicio));
            inicio = p + 1;
        }
    };
    using V = std::vector<std::string>;
    struct Caso {
        std::string linha;
        V esperado;
    };
    const Caso casos[] = {
        {"P1, X1", {"P1, X1"}},
        {"P1, X1; P2, X2;P3", {"P1, X1", " P2, X2", "P3"}},
        {"T = \"a;b\"; P2", {"T = \"a;b\"", " P2"}},
        {"X = F(1;2); P2", {"X = F(1;2)", " P2"}},
        {"P1 'a; b", {"P1 'a; b"}},                    // a ";" in the comment
        {"P1; P2 'a; b", {"P1", " P2 'a; b"}},
        {"ID = A;B; P2", {"ID = A;B; P2"}},            // a text statement keeps its text
        {"P1; RE, nota; P2", {"P1", " RE, nota; P2"}},
        {"P1;", {"P1", ""}},
    };
    for (const Caso& c : casos) EXPECT_EQ(pecas(c.linha), c.esperado) << c.linha;
    idioma = idiomaAntes;
    montarTabelaPalavrasChave();
}

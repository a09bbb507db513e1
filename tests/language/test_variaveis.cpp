// Bracket lines: defining and assigning variables, lists and indexed values,
// their errors, and the write-back of the variables window.
#include <string>
#include <vector>

#include "language/variaveis.h"
#include "language/ambiente_expressoes.h"
#include "language/expressoes.h"
#include "language/interpretador.h"

class Variaveis : public AmbienteExpressoes {
protected:
    // Executes a bracket line as the interpreter would: it is the line being executed.
    static bool executar(const std::string& linha) {
        interpretador.linhaEmExecucao.texto = linha;
        linhaCorrente.linhaAtual.texto = linha;
        std::string texto = linha;
        return executarColchete(texto);
    }
    static const Variavel& variavel(int32_t i) { return documentoAtual.tabelaVariaveis[i]; }
};

TEST_F(Variaveis, DefineThenAssign) {
    interpretador.numeroLinhaAtual = 4;
    EXPECT_TRUE(executar("[A] = 5"));
    ASSERT_EQ(documentoAtual.numVariaveis(), 1);
    EXPECT_EQ(variavel(1).valores, (std::vector<std::string>{"A", "5"}));
    EXPECT_EQ(variavel(1).numValores(), 1);
    EXPECT_EQ(variavel(1).linhaOrigem, 4);
    EXPECT_TRUE(executar("[A] = (A+1)"));
    EXPECT_EQ(variavel(1).valores[1], "6");
    EXPECT_EQ(documentoAtual.numVariaveis(), 1);
    EXPECT_TRUE(caixas().empty());
}

TEST_F(Variaveis, ReadInItsOwnDefiningLine) {
    EXPECT_TRUE(executar("[X] = (X+1)"));
    EXPECT_EQ(variavel(1).valores[1], "1");
}

TEST_F(Variaveis, ListsAndIndexedAssignment) {
    EXPECT_TRUE(executar("[A] = 2"));
    EXPECT_TRUE(executar("[L] = 1, (A*2), 3"));
    EXPECT_EQ(variavel(2).valores, (std::vector<std::string>{"L", "1", "4", "3"}));
    EXPECT_EQ(variavel(2).numValores(), 3);
    EXPECT_EQ(variavel(2).textoArvore, "L[A]");
    EXPECT_EQ(variavel(1).textoArvore, "A");
    EXPECT_TRUE(executar("[L[2]] = 7"));
    EXPECT_EQ(variavel(2).valores[2], "7");
    std::string texto = "(L[2]+L[3])";
    EXPECT_EQ(avaliarExpressao(texto, true), 0);
    EXPECT_EQ(texto, "10");
}

TEST_F(Variaveis, ListAssignedToExistingNameIsASyntaxError) {
    executar("[L] = 1, 2, 3");
    aceitarCaixas(1);
    EXPECT_FALSE(executar("[L] = 8, 9"));
    EXPECT_EQ(caixas(), std::vector<float>{113});
    EXPECT_EQ(ultimoErro.textoErro1, "[L] = 8, 9");
    EXPECT_EQ(variavel(1).valores, (std::vector<std::string>{"L", "1", "2", "3"}));
}

TEST_F(Variaveis, IndexOutsideTheValuesFails) {
    executar("[L] = 1, 2, 3");
    for (const char* linha : {"[L[4]] = 7", "[L[0]] = 7", "[L[-1]] = 7", "[L[99999999999]] = 7"}) {
        plataforma::roteiro::limpar();
        aceitarCaixas(1);
        EXPECT_FALSE(executar(linha)) << linha;
        EXPECT_EQ(caixas(), std::vector<float>{1}) << linha;
    }
    EXPECT_EQ(variavel(1).valores, (std::vector<std::string>{"L", "1", "2", "3"}));
}

TEST_F(Variaveis, MalformedLines) {
    // No separator: the line gives no value, and says so.
    for (const char* linha : {"[A]", "[X", "[", "[K"}) {
        plataforma::roteiro::limpar();
        aceitarCaixas(1);
        EXPECT_FALSE(executar(linha)) << linha;
        EXPECT_EQ(caixas(), std::vector<float>{113}) << linha;
    }
    // A value that does not evaluate.
    plataforma::roteiro::limpar();
    aceitarCaixas(1);
    EXPECT_FALSE(executar("[A] = (1/0)"));
    EXPECT_EQ(caixas(), std::vector<float>{92});
    // A name not closed by "]" before the separator.
    for (const char* linha : {"[A = 5", "[]=5", "[A]x = 5"}) {
        plataforma::roteiro::limpar();
        aceitarCaixas(1);
        EXPECT_FALSE(executar(linha)) << linha;
        EXPECT_EQ(caixas(), std::vector<float>{113}) << linha;
    }
    EXPECT_EQ(documentoAtual.numVariaveis(), 0);
}

TEST_F(Variaveis, TableGrowsAndDefinitionInsideMacroFile) {
    interpretador.executandoSubprograma = true;
    for (int i = 1; i <= 40; ++i) ASSERT_TRUE(executar("[V" + std::to_string(i) + "] = " + std::to_string(i)));
    interpretador.executandoSubprograma = false;
    EXPECT_EQ(documentoAtual.numVariaveis(), 40);
    EXPECT_EQ(variavel(40).valores[1], "40");
    EXPECT_EQ(variavel(40).linhaOrigem, -1);
}

TEST_F(Variaveis, WindowRowBecomesLine) {
    EXPECT_EQ(montarLinhaVariavel({"V", "5", " 6 ", ""}), "[V] = 5, 6");
    EXPECT_EQ(montarLinhaVariavel({"A", "1"}), "[A] = 1");
}

TEST_F(Variaveis, WindowWritesBackDefiningLines) {
    interpretador.numeroLinhaAtual = 1;
    executar("[A] = 5");
    interpretador.numeroLinhaAtual = 2;
    executar("[L] = 1, 2");
    std::vector<std::string> programa = {"", "[A] = 5", "[L] = 1, 2"};
    int execucoes = 0;
    servicosVariaveis::janelaVariaveis = [](std::vector<std::vector<std::string>>& grade) {
        EXPECT_EQ(grade.size(), 4u);
        EXPECT_EQ(grade[0][1], "1");
        EXPECT_EQ(grade[2][2], "2");
        grade[1][1] = "7";
        grade[3][0] = "N";  // a new variable typed into the spare row
        grade[3][1] = "9";
        grade.push_back(std::vector<std::string>(grade[0].size()));
        return true;
    };
    servicosVariaveis::textoLinhaPrograma = [&](int32_t n) { return programa.at(n); };
    servicosVariaveis::substituirLinhaDoPrograma = [&](int32_t n, const std::string& t) { programa.at(n) = t; };
    servicosVariaveis::executarPrograma = [&] { ++execucoes; };
    mostrarVariaveis();
    servicosVariaveis::janelaVariaveis = nullptr;
    EXPECT_EQ(programa[1], "[A] = 7");
    EXPECT_EQ(programa[2], "[L] = 1, 2");
    // The new row went through the interpreter in store mode: defined and stored.
    ASSERT_EQ(documentoAtual.numVariaveis(), 3);
    EXPECT_EQ(variavel(3).valores, (std::vector<std::string>{"N", "9"}));
    ASSERT_EQ(documentoAtual.programa.ultimaLinha, 1);
    EXPECT_EQ(documentoAtual.programa.linhas[1].texto, "[N] = 9");
    EXPECT_EQ(execucoes, 1);
}

// The name index answers as a walk of entries 1..numVariaveis() would: the first
// entry of a name, names compared as typed, entries added or taken away behind
// its back, and a new session.
TEST_F(Variaveis, SearchFindsTheFirstEntryOfANameWhateverChangedTheTable) {
    auto walk = [](const std::string& nome) -> const Variavel* {
        for (int32_t i = 1; i <= documentoAtual.numVariaveis(); ++i)
            if (!variavel(i).valores.empty() && variavel(i).valores[0] == nome) return &variavel(i);
        return nullptr;
    };
    auto acrescentar = [](const std::string& nome, const std::string& valor) {
        Variavel v;
        v.valores = {nome, valor};
        documentoAtual.tabelaVariaveis.push_back(v);
    };
    const std::vector<std::string> nomes = {"A", "a", "B", "A", "LARG", "larg", "B", "Z9"};
    auto conferir = [&] {
        for (const std::string& nome : nomes) EXPECT_EQ(procurarVariavel(nome), walk(nome)) << nome;
        EXPECT_EQ(procurarVariavel("NADA"), nullptr);
    };
    ASSERT_TRUE(executar("[A] = 1"));
    ASSERT_TRUE(executar("[a] = 2"));
    conferir();
    // Entries written straight into the table, duplicates among them.
    for (size_t k = 2; k < nomes.size(); ++k) acrescentar(nomes[k], std::to_string(k));
    conferir();
    EXPECT_EQ(procurarVariavel("A")->valores[1], "1");
    EXPECT_EQ(procurarVariavel("B")->valores[1], "2");
    // The table cut back: the entries beyond it are gone.
    documentoAtual.tabelaVariaveis.resize(4);
    conferir();
    EXPECT_EQ(procurarVariavel("LARG"), nullptr);
    // A new session forgets them all; new ones are found again.
    documentoAtual = Documento{};
    EXPECT_EQ(procurarVariavel("A"), nullptr);
    ASSERT_TRUE(executar("[B] = 5"));
    EXPECT_EQ(procurarVariavel("B"), &documentoAtual.tabelaVariaveis[1]);
    EXPECT_EQ(procurarVariavel("a"), nullptr);
}

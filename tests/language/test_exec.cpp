// The EXEC statement: placements, repetitions, temporary origins, renumbered
// references, nesting, recursion and failures.
#include <cmath>

#include "apoio_controle.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/origens.h"
#include "support/interacao_teste.h"

using namespace plataforma;

namespace {

// The point statement records what reaches it and stores point n at the
// position of its X and Y in the origin in force, as the real one would.
class Exec : public Controle {
protected:
    struct Ponto {
        std::string nome;
        double x, y;
    };

    void SetUp() override {
        registrarInstrucao(kw::ELEM_P, [this](LinhaPrograma& linha, ModoLinha) -> CodigoMensagem {
            const long n = std::lround(linha.token(1).valor);
            Elemento e = transformarPonto(linha.token(2).valor, linha.token(3).valor);
            e.marca = static_cast<int32_t>(n);
            guardarPonto(e, false);
            pontos.push_back({"P" + std::to_string(n), e.x, e.y});
            return 0;
        });
    }

    void escrever(const std::string& nome, const std::string& texto) {
        ASSERT_TRUE(gravarArquivoAtomico(sistema.arquivoNaPasta(1, nome), texto));
    }
    static void pontoExistente(double x, double y) {
        Elemento e = criarPontoXY(x, y);
        guardarPonto(e, false);
    }
    std::vector<std::string> nomes() const {
        std::vector<std::string> n;
        for (const Ponto& p : pontos) n.push_back(p.nome);
        return n;
    }
    static void esperarEstadoLivre() {
        EXPECT_FALSE(interpretador.executandoEXEC[0]);
        EXPECT_FALSE(interpretador.executandoEXEC[1]);
        EXPECT_EQ(nivelEXEC, 0);
        EXPECT_TRUE(pilhaEXEC.empty());
    }

    std::vector<Ponto> pontos;
};

using Nomes = std::vector<std::string>;

}  // namespace

TEST_F(Exec, OnlyTheFileNameRunsOnceInPlaceWithShiftedNumbers) {
    pontoExistente(1, 1);
    pontoExistente(2, 2);
    escrever("SUB", "P1, X10, Y0\r\nP2, X20, Y0\r\n");
    EXPECT_EQ(executarLinha("[Q]=1; EXEC, SUB", ModoLinha::gravar), 0);
    EXPECT_EQ(nomes(), (Nomes{"P3", "P4"}));
    EXPECT_EQ(pontos[1].x, 20);
    EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 0);
    esperarEstadoLivre();
    // The line is stored whole, like any other.
    EXPECT_EQ(documentoAtual.programa.linhas[documentoAtual.programa.ultimaLinha].texto, "[Q]=1; EXEC, SUB");
}

TEST_F(Exec, PlacementsAtPointsAndAtTheSetsPointsEachMakeTheirOwnElements) {
    pontoExistente(100, 0);
    pontoExistente(0, 50);
    documentoAtual.maiorNumeroConjunto = 1;
    documentoAtual.tabelaConjuntos.resize(2);
    ConjuntoPontos& conjunto = documentoAtual.tabelaConjuntos[1];
    conjunto.numPontos = 2;
    conjunto.pontos = {criarPontoXY(-5, 0), criarPontoXY(0, -5)};
    ASSERT_EQ(executarLinha("O3, X1, Y1", ModoLinha::gravar), 0);
    ASSERT_EQ(executarLinha("O0", ModoLinha::gravar), 0);
    escrever("SUB", "P1, X10, Y0");
    EXPECT_EQ(executarLinha("EXEC, SUB, P1, P2, SET1", ModoLinha::gravar), 0);
    EXPECT_EQ(nomes(), (Nomes{"P3", "P4", "P5", "P6"}));
    const double esperados[][2] = {{110, 0}, {10, 50}, {5, 0}, {10, -5}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(pontos[i].x, esperados[i][0], 1e-9) << i;
        EXPECT_NEAR(pontos[i].y, esperados[i][1], 1e-9) << i;
    }
    // The temporary origins are dropped and the origin in force is back.
    EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 3);
    EXPECT_EQ(documentoAtual.origemAtual, 0);
    EXPECT_EQ(documentoAtual.tabelaOrigens[3].x, 1);
    esperarEstadoLivre();
}

TEST_F(Exec, RepetitionsStepAlongTheOriginWithAGrowingAngle) {
    escrever("SUB", "P1, X10, Y0");
    EXPECT_EQ(executarLinha("EXEC, SUB, RP3, DX100, AI90", ModoLinha::gravar), 0);
    EXPECT_EQ(nomes(), (Nomes{"P1", "P2", "P3"}));
    // Origins at x 0, 100, 200 turned by 0, 90 and 180 degrees.
    const double esperados[][2] = {{10, 0}, {100, 10}, {190, 0}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(pontos[i].x, esperados[i][0], 1e-6) << i;
        EXPECT_NEAR(pontos[i].y, esperados[i][1], 1e-6) << i;
    }
    EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 0);
    EXPECT_EQ(documentoAtual.origemAtual, 0);
}

TEST_F(Exec, ReferencesAreShiftedByTheCountsOfTheirKind) {
    contagensAntesEXEC = {};
    contagensAntesEXEC[1] = 40;
    contagensAntesEXEC[2] = 12;
    contagensAntesEXEC[3] = 7;
    contagensAntesEXEC[6] = 3;
    contagensAntesEXEC[7] = 2;
    struct Caso {
        const char* texto;
        const char* parte;
        int32_t k;
        const char* esperado;
    };
    const Caso casos[] = {
        {"P3", "P3", 1, "P43"},
        {"P3", "p3", 2, "P43"},
        {"-L2", "-L2", 2, "-L14"},
        {"C1", "C1", 2, "C8"},
        {"A1", "A1", 1, "A8"},      // the arc statement
        {"A90", "A90", 3, "A90"},   // an angle
        {"PF2", "PF2", 2, "PF5"},
        {"-PF2", "-PF2", 2, "-PF5"},
        {"PFI1", "PFI1", 3, "PFI4"},
        {"SET1", "SET1", 2, "SET3"},
        {"SUR4", "SUR4", 2, "SUR4"},  // surfaces keep their numbers
        {"SP2", "SP2", 3, "SP42"},
        {"FPP2", "FPP2", 3, "FPP42"},
        {"P5", "P(2+3)", 2, "P45"},   // the value of an expression
        {"X10", "X10", 2, "X10"},
        {"PP5", "PP5", 2, "PP5"},
        {"P", "P", 2, "P"},
    };
    for (const Caso& c : casos) {
        std::string texto = c.texto;
        traduzirNumeroElemento(texto, c.parte, c.k);
        EXPECT_EQ(texto, c.esperado) << c.parte;
    }
}

TEST_F(Exec, FailuresOfTheStatementItself) {
    escrever("SUB", "P1, X0, Y0");
    pontoExistente(0, 0);
    struct Caso {
        const char* linha;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"EXEC, NONE", "File not existent."},
        {"EXEC, SUB, P9", "Point not existent."},
        {"EXEC, SUB, P99999999999", "Point not existent."},
        {"EXEC, SUB, SET3", "Point set not existent."},
        {"EXEC, SUB, Q5", "Syntax error."},
    };
    for (const Caso& c : casos) {
        roteiro::limpar();
        aceitarCaixas(1);
        EXPECT_EQ(executarLinha(c.linha, ModoLinha::gravar), 1) << c.linha;
        ASSERT_EQ(caixas().size(), 1u) << c.linha;
        EXPECT_NE(caixas()[0].find(c.mensagem), std::string::npos) << caixas()[0];
        esperarEstadoLivre();
    }
    EXPECT_TRUE(pontos.empty());
    // An empty name runs nothing and succeeds.
    EXPECT_EQ(executarLinha("EXEC, \"\"", ModoLinha::gravar), 0);
}

TEST_F(Exec, AFailingStatementEndsOnlyItsPass) {
    ASSERT_EQ(digitar({"[N]=0", "[M]=0"}), 0);
    escrever("SUB", "[N]=(N+1)\r\n[X]=(10/(2-N))\r\n[M]=(M+1)\r\n");
    aceitarCaixas(1);
    EXPECT_EQ(executarLinha("EXEC, SUB, RP3", ModoLinha::gravar), 0);
    EXPECT_EQ(numero("N"), 3);
    EXPECT_EQ(numero("M"), 2);
    EXPECT_EQ(caixas().size(), 1u);
    EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 0);
    esperarEstadoLivre();
}

TEST_F(Exec, RecursionFailsTheInnerStatementAndTheOuterPassesKeepRenumbering) {
    escrever("SUB", "P1, X0, Y0\r\nEXEC, SUB\r\nP2, X0, Y0\r\n");
    aceitarCaixas(2);
    EXPECT_EQ(executarLinha("EXEC, sub, RP2", ModoLinha::gravar), 0);
    ASSERT_EQ(caixas().size(), 2u);
    EXPECT_NE(caixas()[0].find("Recursion in the execution of external program."), std::string::npos);
    // The second pass is renumbered by its own counts, as the first.
    EXPECT_EQ(nomes(), (Nomes{"P1", "P2"}));
    esperarEstadoLivre();
}

TEST_F(Exec, NestedStatementsKeepTheirOwnReaderAndCounts) {
    ASSERT_EQ(digitar({"[S]=0"}), 0);
    escrever("OUTER", "[S]=(S*10+1)\r\nP1, X0, Y0\r\nEXEC, INNER\r\n[S]=(S*10+3)\r\nP2, X1, Y0\r\n");
    escrever("INNER", "[S]=(S*10+2)\r\nP1, X5, Y5\r\n[T]=0\r\n[U]=0\r\n");
    EXPECT_EQ(executarLinha("EXEC, OUTER", ModoLinha::gravar), 0);
    EXPECT_EQ(numero("S"), 123);
    // The outer text's P2 is its own second point, numbered from the counts
    // its pass began with.
    EXPECT_EQ(nomes(), (Nomes{"P1", "P2", "P2"}));
    esperarEstadoLivre();
}

TEST_F(Exec, TheSubProgramText) {
    struct Caso {
        const char* texto;
        double s;
    };
    const Caso casos[] = {
        // A loop repeats by reading the text again, also when its closing
        // statement is the last piece of the text.
        {"FOR, I1, 3\r\n[S]=(S*10+I)\r\nNEXT", 123},
        {"FOR, I1, 3\r\n[S]=(S*10+I)\r\nNEXT\r\n", 123},
        {"FOR, I1, 3\n[S]=(S*10+I)\nNEXT\n", 123},
        {"FOR, I1, 2\r\nFOR, J1, 2\r\n[S]=(S*10+J)\r\nNEXT\r\nNEXT\r\n", 1212},
        // ";" on the last line separates statements; "+" continues a line.
        {"[S]=1\r\n[S]=(S*10+2);[S]=(S*10+3)", 123},
        {"[S]=(1+\r\n+2) ' comment\r\n", 3},
        // A "/*" line ends the pass.
        {"[S]=1\r\n/* the rest is not read\r\n[S]=2\r\n", 1},
    };
    for (const Caso& c : casos) {
        ASSERT_EQ(digitar({"[S]=0"}), 0);
        escrever("SUB", c.texto);
        EXPECT_EQ(executarLinha("EXEC, SUB", ModoLinha::gravar), 0) << c.texto;
        EXPECT_EQ(numero("S"), c.s) << c.texto;
        EXPECT_EQ(profundidadeBlocos, 0) << c.texto;
    }
}

TEST_F(Exec, AQuotedNameWithBlanksAndAFullPath) {
    escrever("MY SUB.KVC", "P1, X0, Y0");
    EXPECT_EQ(executarLinha("EXEC, \"my sub.kvc\"", ModoLinha::gravar), 0);
    const std::string caminho = diretoriosSistema[1] + "/MY SUB.KVC";
    EXPECT_EQ(executarLinha("EXEC, \"" + caminho + "\"", ModoLinha::gravar), 0);
    EXPECT_EQ(nomes(), (Nomes{"P1", "P2"}));
}

TEST_F(Exec, BlocksAPassLeavesOpenEndWithThePass) {
    // The division fails on the second pass of the loop: the loop's entry,
    // which holds a position in this text, does not outlive the statement.
    escrever("SUB", "FOR, I1, 3\r\n[X]=(10/(2-I))\r\nNEXT\r\n");
    aceitarCaixas(2);
    EXPECT_EQ(executarLinha("EXEC, SUB, RP2", ModoLinha::gravar), 0);
    EXPECT_EQ(caixas().size(), 2u);
    EXPECT_EQ(profundidadeBlocos, 0);
    EXPECT_EQ(pilhaBlocos.size(), 1u);
}

TEST_F(Exec, ALoopOfTheProgramAroundTheStatement) {
    escrever("SUB", "[S]=(S*10+I)\r\n");
    EXPECT_EQ(executarComoPrograma({"[S]=0", "FOR, I1, 3", "EXEC, SUB", "NEXT"}), 0);
    EXPECT_EQ(numero("S"), 123);
    esperarEstadoLivre();
}

TEST_F(Exec, AConfirmedStopEndsTheStatement) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    escrever("SUB", "[A]=1\r\n[B]=1\r\n");
    definirTecla(teclaF10, true);
    // The interpreter's question before the statement (No), then the
    // sub-program reader's before its first statement (Yes).
    roteiro::responderCaixa(respostaNao);
    roteiro::acrescentar({"caixa", respostaSim, "", [] { definirTecla(teclaF10, false); }});
    EXPECT_EQ(executarLinha("EXEC, SUB", ModoLinha::executar), 1);
    EXPECT_EQ(ultimoErro.numeroErro, 1);
    EXPECT_EQ(valor("A"), "");
    EXPECT_TRUE(roteiro::vazio());
    esperarEstadoLivre();
}

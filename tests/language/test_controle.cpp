// Loops and conditional blocks: passes re-executing the stored lines, empty
// ranges, nesting, alternatives, unbalanced blocks, the stop key.
#include "apoio_controle.h"
#include "support/interacao_teste.h"

using namespace plataforma;

namespace {
using Linhas = std::vector<std::string>;
}  // namespace

TEST_F(Controle, LoopsInARunRepeatTheStoredLines) {
    struct Caso {
        Linhas corpo;   // between "[S]=0" and the end
        double s;       // S afterwards
        double i;       // the loop variable afterwards
    };
    const Caso casos[] = {
        // Start 1, end 3, step 1: three passes, the variable one beyond the end.
        {{"FOR, I1, 3, 1", "[S]=(S*10+I)", "NEXT"}, 123, 4},
        // The form the macro menu writes: names before the end and the step.
        {{"FOR, I1, TO3, STEP1", "[S]=(S*10+I)", "NEXT"}, 123, 4},
        // No step: its sign follows the range; an empty range step becomes 1.
        {{"FOR, I5, 1", "[S]=(S*10+I)", "NEXT"}, 54321, 0},
        {{"FOR, I2, 2", "[S]=(S*10+I)", "NEXT"}, 2, 3},
        // An empty range in a run skips the body up to its closing line.
        {{"FOR, I5, 1, 1", "[S]=(S*10+I)", "IF1", "[S]=99", "ENDIF", "NEXT", "[S]=(S*10+7)"}, 7, 6},
        // The body changes the variable: the next value follows from it.
        {{"FOR, I1, 3", "[S]=(S*10+I)", "[I]=10", "NEXT"}, 1, 11},
        // An expression as the start value.
        {{"[K]=2", "FOR, I(K-1), 2", "[S]=(S*10+I)", "NEXT"}, 12, 3},
        // A "+" continuation in the body is joined on every pass (the mark
        // itself is dropped).
        {{"FOR, I1, 3", "[S]=(S*10+", "+I)", "NEXT"}, 123, 4},
        // Statements joined by ";" on the opening and closing lines run in the
        // first pass only: the passes repeat the whole lines between them.
        {{"FOR, I1, 3; [S]=(S*10+9)", "[S]=(S*10+I)", "[S]=(S*10+8); NEXT"}, 91823, 4},
    };
    for (const Caso& c : casos) {
        Linhas linhas{"[S]=0"};
        linhas.insert(linhas.end(), c.corpo.begin(), c.corpo.end());
        EXPECT_EQ(executarComoPrograma(linhas), 0) << c.corpo[0];
        EXPECT_EQ(numero("S"), c.s) << c.corpo[0];
        EXPECT_EQ(numero("I"), c.i) << c.corpo[0];
        EXPECT_EQ(profundidadeBlocos, 0) << c.corpo[0];
        EXPECT_EQ(pilhaBlocos.size(), 1u) << c.corpo[0];
    }
}

TEST_F(Controle, NestedLoopsRepeatTheInnerBodyOnEveryOuterPass) {
    EXPECT_EQ(executarComoPrograma({"[N]=0", "[S]=0", "FOR, I1, 2", "FOR, J1, 3", "[N]=(N+1)", "[S]=(S*10+J)", "NEXT",
                                    "NEXT"}),
              0);
    EXPECT_EQ(numero("N"), 6);
    EXPECT_EQ(numero("S"), 123123);
    EXPECT_EQ(numero("I"), 3);
    EXPECT_EQ(numero("J"), 4);
    EXPECT_EQ(profundidadeBlocos, 0);
}

TEST_F(Controle, ConditionalBlocksChooseTheirLines) {
    struct Caso {
        Linhas corpo;
        double s;
    };
    const Caso casos[] = {
        {{"IF1", "[S]=(S*10+1)", "ELSE", "[S]=(S*10+2)", "ENDIF"}, 1},
        {{"IF0", "[S]=(S*10+1)", "ELSE", "[S]=(S*10+2)", "ENDIF"}, 2},
        // A second alternative inverts the block again.
        {{"IF0", "[S]=(S*10+1)", "ELSE", "[S]=(S*10+2)", "ELSE", "[S]=(S*10+3)", "ENDIF"}, 2},
        {{"IF1", "[S]=(S*10+1)", "ELSE", "[S]=(S*10+2)", "ELSE", "[S]=(S*10+3)", "ENDIF"}, 13},
        // A block inside a false block: its alternative and closing change nothing.
        {{"IF0", "IF1", "[S]=1", "ELSE", "[S]=2", "ENDIF", "[S]=3", "ENDIF", "[S]=(S*10+4)"}, 4},
        {{"IF1", "IF0", "[S]=1", "ELSE", "[S]=(S*10+2)", "ENDIF", "ENDIF"}, 2},
        // The condition is the keyword's own value: after a comma it is not read.
        {{"IF(1>2)", "[S]=5", "ENDIF"}, 0},
        {{"IF,(1>2)", "[S]=5", "ENDIF"}, 5},
        {{"IF", "[S]=5", "ENDIF"}, 5},
        // A conditional block inside a loop, on every pass.
        {{"FOR, I1, 4", "IF(I>2)", "[S]=(S*10+I)", "ELSE", "[S]=(S*10)", "ENDIF", "NEXT"}, 34},
    };
    for (const Caso& c : casos) {
        Linhas linhas{"[S]=0"};
        linhas.insert(linhas.end(), c.corpo.begin(), c.corpo.end());
        EXPECT_EQ(executarComoPrograma(linhas), 0) << c.corpo[0] << ' ' << c.corpo[1];
        EXPECT_EQ(numero("S"), c.s) << c.corpo[0] << ' ' << c.corpo[1];
        EXPECT_EQ(profundidadeBlocos, 0);
        EXPECT_EQ(profundidadeSaltoSE, 0);
    }
}

TEST_F(Controle, UnbalancedBlocksAreReportedAndLeaveTheStack) {
    struct Caso {
        Linhas abertura;
        const char* linha;
        const char* mensagem;
    };
    const Caso casos[] = {
        {{}, "NEXT", "For/Next open not existent."},
        {{"IF1"}, "NEXT", "Conditional execution open."},
        {{"FOR, I1, 2"}, "ENDIF", "Repeat open."},
        {{"FOR, I1, 2"}, "ELSE", "Repeat open."},
        {{}, "ENDIF", "Conditional execution open not existent.."},
        {{}, "ELSE", "Conditional execution open not existent.."},
    };
    for (const Caso& c : casos) {
        iniciarNovaSessao();
        roteiro::limpar();
        ASSERT_EQ(digitar(c.abertura), 0);
        const int32_t profundidade = profundidadeBlocos;
        aceitarCaixas(1);
        EXPECT_EQ(executarLinha(c.linha, ModoLinha::gravar), 1) << c.linha;
        ASSERT_EQ(caixas().size(), 1u);
        EXPECT_NE(caixas()[0].find(c.mensagem), std::string::npos) << caixas()[0];
        EXPECT_NE(caixas()[0].find(c.linha), std::string::npos) << "the line is named";
        EXPECT_EQ(profundidadeBlocos, profundidade);
        EXPECT_EQ(static_cast<int32_t>(pilhaBlocos.size()), profundidade + 1);
    }
}

TEST_F(Controle, TypedLoopRunsItsBodyAsEnteredAndRepeatsFromTheStore) {
    // Outside a run a loop always executes its lines once as they are typed,
    // even over an empty range; the closing line repeats the stored lines.
    EXPECT_EQ(digitar({"[S]=0", "FOR, I1, 3", "[S]=(S*10+I)", "NEXT"}), 0);
    EXPECT_EQ(numero("S"), 123);
    // Each stored line is indented by the blocks open after it ran.
    const Programa& programa = documentoAtual.programa;
    std::vector<std::string> guardadas;
    for (int32_t i = 1; i <= programa.ultimaLinha; ++i) guardadas.push_back(programa.linhas[i].texto);
    EXPECT_EQ(guardadas, (Linhas{"[S]=0", "FOR, I1, 3", "    [S]=(S*10+I)", "NEXT"}));
    EXPECT_EQ(digitar({"[T]=0", "FOR, J5, 1, 1", "[T]=(T*10+J)", "NEXT"}), 0);
    EXPECT_EQ(numero("T"), 5);
    EXPECT_EQ(numero("J"), 6);
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, 8);
    EXPECT_EQ(profundidadeBlocos, 0);

    // A false condition: the typed lines are stored without being executed.
    EXPECT_EQ(digitar({"IF0", "[S]=1", "ENDIF"}), 0);
    EXPECT_EQ(numero("S"), 123);
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, 11);
    EXPECT_EQ(documentoAtual.programa.linhas[10].texto, "    [S]=1");
}

TEST_F(Controle, AFailingRepeatedLineLeavesTheLoopOpenAtThatLine) {
    roteiro::responderCaixa(respostaOk);
    // The division fails on the second pass only.
    EXPECT_EQ(executarComoPrograma({"[S]=0", "FOR, I1, 3", "[S]=(S+1)", "[X]=(10/(2-I))", "NEXT", "[S]=99"}), 1);
    EXPECT_EQ(numero("S"), 2);
    EXPECT_EQ(numero("I"), 2);
    EXPECT_EQ(interpretador.numeroLinhaAtual, 4);
    EXPECT_EQ(profundidadeBlocos, 1);
    EXPECT_EQ(caixas().size(), 1u);
}

TEST_F(Controle, TheStopKeyIsAskedOncePerPassAndEndsTheLoop) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    ASSERT_EQ(digitar({"[S]=0", "FOR, I1, 5", "[S]=(S+1)"}), 0);
    definirTecla(teclaF10, true);
    // The interpreter asks before the closing line (No), then the loop before
    // its second pass (Yes): the loop ends normally, the variable unchanged.
    roteiro::responderCaixa(respostaNao);
    roteiro::acrescentar({"caixa", respostaSim, "", [] { definirTecla(teclaF10, false); }});
    EXPECT_EQ(executarLinha("NEXT", ModoLinha::gravar), 0);
    EXPECT_EQ(numero("S"), 1);
    EXPECT_EQ(numero("I"), 1);
    EXPECT_EQ(profundidadeBlocos, 0);
    EXPECT_TRUE(roteiro::vazio());
}

TEST(ControlePortugues, TheKeywordsOfTheLanguageInUse) {
    SistemaTeste sistema(0);
    linhaCorrente.executandoPrograma = true;
    for (const char* linha : {"[S]=0", "REP, I1, ATE3, INC1", "SE(I<>2)", "[S]=(S*10+I)", "SENAO", "[S]=(S*10)",
                              "FSE"}) {
        interpretador.numeroLinhaAtual = ++documentoAtual.programa.ultimaLinha;
        documentoAtual.programa.linhas.resize(static_cast<size_t>(interpretador.numeroLinhaAtual) + 1);
        documentoAtual.programa.definirTexto(documentoAtual.programa.linhas.size() - 1, linha);
        ASSERT_EQ(executarLinha(linha, ModoLinha::gravar), 0) << linha;
    }
    interpretador.numeroLinhaAtual = ++documentoAtual.programa.ultimaLinha;
    documentoAtual.programa.linhas.resize(static_cast<size_t>(interpretador.numeroLinhaAtual) + 1);
    EXPECT_EQ(executarLinha("FREP", ModoLinha::gravar), 0);
    linhaCorrente.executandoPrograma = false;
    std::string s = "S";
    ASSERT_EQ(substituirVariaveis(s), 0);
    EXPECT_EQ(lerValorDecimal(s), 103);
    EXPECT_EQ(profundidadeBlocos, 0);
}

TEST_F(Controle, ALoopWhoseVariableCannotBeAssignedEndsWithAFailure) {
    // Without a name the closing line could never advance the variable.
    aceitarCaixas(1);
    ASSERT_EQ(digitar({"FOR, 1, 3"}), 0);
    aceitarCaixas(1);
    EXPECT_EQ(executarLinha("NEXT", ModoLinha::gravar), 1);
    EXPECT_EQ(caixas().size(), 2u);
    EXPECT_EQ(profundidadeBlocos, 0);
}

TEST_F(Controle, LoopsThatCouldNeverEndFailInstead) {
    struct Caso {
        Linhas linhas;
        const char* mensagem;
        double passes;  // passes of the body before the failure
    };
    const Caso casos[] = {
        // A start no count holds (where a step would be lost against the
        // variable's magnitude, v + step == v) is refused as it opens.
        {{"FOR, I1e300, 1", "[S]=(S+1)", "NEXT"}, "Values impossible.", 0},
        {{"FOR, I-1e300, 1, 1", "[S]=(S+1)", "NEXT"}, "Values impossible.", 0},
        // A step below the digits the variable is written with.
        {{"FOR, I0, 1, 0.0000001", "[S]=(S+1)", "NEXT"}, "Increment null.", 1},
        // An end field left empty or left out is missing, not 999999.
        {{"FOR, I1, ", "[S]=(S+1)", "NEXT"}, "Parameters missing.", 0},
        {{"FOR, I1,", "[S]=(S+1)", "NEXT"}, "Parameters missing.", 0},
        {{"FOR, I1", "[S]=(S+1)", "NEXT"}, "Parameters missing.", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas[0]);
        roteiro::limpar();
        aceitarCaixas(1);
        Linhas linhas{"[S]=0"};
        linhas.insert(linhas.end(), c.linhas.begin(), c.linhas.end());
        EXPECT_NE(executarComoPrograma(linhas), 0);
        ASSERT_EQ(caixas().size(), 1u);
        EXPECT_NE(caixas()[0].find(c.mensagem), std::string::npos) << caixas()[0];
        EXPECT_EQ(numero("S"), c.passes);
        EXPECT_EQ(profundidadeBlocos, 0);
        EXPECT_EQ(pilhaBlocos.size(), 1u);
    }
}

// A loop inside a loop of the same variable sets that variable back on every
// pass of the outer loop, which would then never end: its opening is refused.
// The same variable in loops one after the other, or in a loop a loop of
// another variable holds, is fine.
TEST_F(Controle, ALoopOfTheVariableOfAnEnclosingLoopIsRefused) {
    struct Caso {
        Linhas linhas;
        bool recusado;
        double passes;  // passes of the innermost body run
    };
    const Caso casos[] = {
        {{"FOR, I1, 5", "FOR, I1, 2", "[S]=(S+1)", "NEXT", "NEXT"}, true, 0},
        {{"FOR, I1, 5", "FOR, J1, 2", "FOR, I1, 2", "[S]=(S+1)", "NEXT", "NEXT", "NEXT"}, true, 0},
        {{"FOR, I1, 5", "IF(I>1)", "FOR, I1, 2", "[S]=(S+1)", "NEXT", "ENDIF", "NEXT"}, true, 0},
        {{"FOR, I1, 3", "[S]=(S+1)", "NEXT", "FOR, I1, 2", "[S]=(S+1)", "NEXT"}, false, 5},
        {{"FOR, I1, 3", "FOR, J1, 2", "[S]=(S+1)", "NEXT", "NEXT"}, false, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas[1] + " " + c.linhas[2]);
        roteiro::limpar();
        if (c.recusado) aceitarCaixas(1);
        Linhas linhas{"[S]=0"};
        linhas.insert(linhas.end(), c.linhas.begin(), c.linhas.end());
        const CodigoMensagem resultado = executarComoPrograma(linhas);
        EXPECT_EQ(numero("S"), c.passes);
        if (!c.recusado) {
            EXPECT_EQ(resultado, 0);
            EXPECT_TRUE(caixas().empty());
            continue;
        }
        EXPECT_NE(resultado, 0);
        ASSERT_EQ(caixas().size(), 1u);
        EXPECT_NE(caixas()[0].find("Loop variable already in use by an enclosing loop."), std::string::npos)
            << caixas()[0];
        EXPECT_EQ(ultimoErro.numeroErro, (CodigoMensagem{17, 1}));
        EXPECT_EQ(ultimoErro.textoErro2, "I");
    }
}

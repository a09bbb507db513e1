// The MACRO statement: parameters, placeholders, the body run as a
// sub-program, END inside it, nesting, failures and the restored state.
#include <cmath>

#include "apoio_controle.h"
#include "language/macro.h"
#include "support/interacao_teste.h"

using namespace plataforma;

namespace {

// The point statement records the statements that reach it.
class Macro : public Controle {
protected:
    void SetUp() override {
        registrarInstrucao(kw::ELEM_P, [this](LinhaPrograma& linha, ModoLinha) -> CodigoMensagem {
            recebidas.push_back(linha.texto);
            return 0;
        });
    }
    void escrever(const std::string& nome, const std::string& texto) {
        ASSERT_TRUE(gravarArquivoAtomico(sistema.arquivoNaPasta(6, nome), texto));
    }
    static const Variavel* variavel(const std::string& nome) {
        for (int32_t v = 1; v <= documentoAtual.numVariaveis(); ++v)
            if (documentoAtual.tabelaVariaveis[static_cast<size_t>(v)].valores[0] == nome)
                return &documentoAtual.tabelaVariaveis[static_cast<size_t>(v)];
        return nullptr;
    }

    std::vector<std::string> recebidas;
};

using Textos = std::vector<std::string>;

const char* const macroCaixa =
    "Box of two points\r\n"
    "#L=100 'length of the side\r\n"
    "P_M\r\n"
    ">\r\n"
    "[A]=(L*2)\r\n"
    "P9, P_M, P_M\r\n"
    "P_M, X1\r\n";

}  // namespace

TEST_F(Macro, ParametersAndPlaceholdersReachTheBodyAndTheCallerStateComesBack) {
    escrever("BOX.MAC", macroCaixa);
    registrarOutrasPalavras(manipuladorRegistrado(kw::ELEM_P));
    ASSERT_EQ(digitar({"[Z]=1", "IF1"}), 0);
    const Programa antes = documentoAtual.programa;
    const int32_t profundidade = profundidadeBlocos;

    const std::string linha = "MACRO = BOX.MAC, L(5), P_M{P1,P2}";
    EXPECT_EQ(executarLinha(linha, ModoLinha::gravar), 0);
    EXPECT_EQ(numero("L"), 5);
    EXPECT_EQ(numero("A"), 10);
    // Every occurrence is replaced, except one at the start of a line.
    EXPECT_EQ(recebidas, (Textos{"P9,P1,P2,P1,P2", "P_M,X1"}));
    EXPECT_EQ(variavel("A")->linhaOrigem, -1);

    // The line store, the line number, the block stack and the flag are back;
    // the statement itself is stored after the caller's lines.
    EXPECT_FALSE(interpretador.executandoSubprograma);
    EXPECT_EQ(profundidadeBlocos, profundidade);
    EXPECT_EQ(pilhaBlocos.size(), static_cast<size_t>(profundidade) + 1);
    ASSERT_EQ(documentoAtual.programa.ultimaLinha, antes.ultimaLinha + 1);
    for (int32_t i = 1; i <= antes.ultimaLinha; ++i)
        EXPECT_EQ(documentoAtual.programa.linhas[i].texto, antes.linhas[i].texto);
    EXPECT_EQ(documentoAtual.programa.linhas[antes.ultimaLinha + 1].texto, "    " + linha);  // inside the IF
    EXPECT_EQ(interpretador.numeroLinhaAtual, antes.ultimaLinha + 1);
}

TEST_F(Macro, TheBodyStartsAfterTheMarkLine) {
    struct Caso {
        const char* texto;
        Textos recebidas;
    };
    const Caso casos[] = {
        {"Title\r\nP1\r\nP2\r\n", {}},                                   // no mark: nothing runs
        {"Title\r\n' made by Pentavo\r\nP1\r\n", {"P1"}},                // the drawing program's mark
        {"Title\r\n  > anything\r\nP1\r\n>\r\nP2", {"P1", "P2"}},         // a further mark is skipped
        {"Title\n>\nFOR, I1, 3\nP(I)\nNEXT\n", {"P(I)", "P(I)", "P(I)"}},  // a loop on the macro's lines
    };
    escrever("M.MAC", "");
    for (const Caso& c : casos) {
        recebidas.clear();
        escrever("M.MAC", c.texto);
        EXPECT_EQ(executarLinha("MACRO = M.MAC", ModoLinha::executar), 0) << c.texto;
        EXPECT_EQ(recebidas, c.recebidas) << c.texto;
        EXPECT_EQ(profundidadeBlocos, 0);
    }
}

TEST_F(Macro, EndInsideTheBodyDoesNothingAndNestedMacrosKeepTheOuterFlag) {
    escrever("OUTER.MAC", ">\r\nMACRO = INNER.MAC\r\n[Z]=1\r\nEND\r\n[W]=1\r\n");
    escrever("INNER.MAC", ">\r\nEND\r\n[Y]=1\r\n");
    EXPECT_EQ(executarLinha("MACRO = OUTER.MAC", ModoLinha::gravar), 0);
    EXPECT_EQ(valor("Y"), "1");
    EXPECT_EQ(valor("W"), "1");
    // After the inner macro the outer body still runs as a macro's lines.
    ASSERT_NE(variavel("Z"), nullptr);
    EXPECT_EQ(variavel("Z")->linhaOrigem, -1);
    EXPECT_FALSE(interpretador.executandoSubprograma);
}

TEST_F(Macro, BlocksLeftOpenByTheBodyEndWithIt) {
    escrever("OPEN.MAC", ">\r\nIF0\r\nFOR, I1, 2\r\n");
    EXPECT_EQ(executarLinha("MACRO = OPEN.MAC", ModoLinha::gravar), 0);
    EXPECT_EQ(profundidadeBlocos, 0);
    EXPECT_EQ(profundidadeSaltoSE, 0);
    EXPECT_EQ(executarLinha("[S]=4", ModoLinha::gravar), 0);
    EXPECT_EQ(valor("S"), "4");
}

TEST_F(Macro, Failures) {
    escrever("BOX.MAC", macroCaixa);
    struct Caso {
        const char* linha;
        int32_t resultado;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"MACRO = BOX.MAC, L(7), P_M{P}", 113, "Syntax error."},
        {"MACRO = BOX.MAC, P_M", 113, "Syntax error."},
        {"MACRO = BOX.MAC, L", 113, "Syntax error."},
        {"MACRO = NONE.MAC", 900, "Macro not existent."},
        {"MACRO = ", 900, "Macro not existent."},
    };
    for (const Caso& c : casos) {
        roteiro::limpar();
        aceitarCaixas(1);
        EXPECT_EQ(executarLinha(c.linha, ModoLinha::executar), c.resultado) << c.linha;
        ASSERT_EQ(caixas().size(), 1u) << c.linha;
        EXPECT_NE(caixas()[0].find(c.mensagem), std::string::npos) << caixas()[0];
    }
    // The parameters before the malformed one were assigned; nothing ran.
    EXPECT_EQ(valor("L"), "7");
    EXPECT_TRUE(recebidas.empty());
    EXPECT_FALSE(interpretador.executandoSubprograma);
}

TEST_F(Macro, AFailingBodyLineStopsTheMacro) {
    escrever("F.MAC", ">\r\n[A]=1\r\n[X]=(1/0)\r\n[B]=1\r\n");
    aceitarCaixas(1);
    EXPECT_EQ(executarLinha("MACRO = F.MAC", ModoLinha::executar), 1);
    EXPECT_EQ(valor("A"), "1");
    EXPECT_EQ(valor("B"), "");
    EXPECT_FALSE(interpretador.executandoSubprograma);
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, 0);
}

TEST_F(Macro, ALineStoppedByTheStopKeyStopsTheMacro) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    escrever("S.MAC", ">\r\n[A]=1\r\n[B]=1\r\n");
    definirTecla(teclaF10, true);
    // The question before the statement (No), then before its first body
    // line (Yes): that line fails and the rest of the body does not run.
    roteiro::responderCaixa(respostaNao);
    roteiro::acrescentar({"caixa", respostaSim, "", [] { definirTecla(teclaF10, false); }});
    EXPECT_EQ(executarLinha("MACRO = S.MAC", ModoLinha::executar), 1);
    EXPECT_EQ(valor("A"), "");
    EXPECT_EQ(valor("B"), "");
    EXPECT_FALSE(interpretador.executandoSubprograma);
    EXPECT_TRUE(roteiro::vazio());
}

TEST_F(Macro, AMacroCalledFromASubProgramRepeatsItsOwnLines) {
    registrarInstrucao(kw::ELEM_P, [this](LinhaPrograma& linha, ModoLinha) -> CodigoMensagem {
        recebidas.push_back(linha.token(1).nome + std::to_string(std::lround(linha.token(1).valor)));
        return 0;
    });
    ASSERT_EQ(digitar({"[S]=0", "[T]=1"}), 0);
    documentoAtual.numPontos = 5;  // a sub-program would shift point numbers by 5
    escrever("LOOP.MAC", ">\r\nFOR, I1, 3\r\n[S]=(S*10+I)\r\nNEXT\r\nP1\r\n");
    ASSERT_TRUE(gravarArquivoAtomico(sistema.arquivoNaPasta(1, "SUB"), "MACRO = LOOP.MAC\r\n[S]=(S*10+9)\r\n"));
    EXPECT_EQ(executarLinha("EXEC, SUB, RP1", ModoLinha::gravar), 0);
    EXPECT_EQ(numero("S"), 1239);
    // The macro's references are its own: not shifted by the sub-program.
    EXPECT_EQ(recebidas, (Textos{"P1"}));
    EXPECT_FALSE(interpretador.executandoEXEC[0]);
}

TEST_F(Macro, AMacroThatCallsItselfFailsInsteadOfNestingWithoutEnd) {
    escrever("SELF.MAC", ">\r\n[N]=(N+1)\r\nMACRO = self.mac\r\n[B]=1\r\n");
    ASSERT_EQ(digitar({"[N]=0"}), 0);
    aceitarCaixas(1);
    // The inner statement fails; as any failing body line it stops the body.
    EXPECT_EQ(executarLinha("MACRO = SELF.MAC", ModoLinha::executar), 1);
    ASSERT_EQ(caixas().size(), 1u);
    EXPECT_NE(caixas()[0].find("Recursion in the execution of external program."), std::string::npos);
    EXPECT_EQ(numero("N"), 1);
    EXPECT_EQ(valor("B"), "");
    // Once it has ended the file can run again.
    aceitarCaixas(1);
    EXPECT_EQ(executarLinha("MACRO = SELF.MAC", ModoLinha::executar), 1);
    EXPECT_EQ(numero("N"), 2);
}

TEST_F(Macro, ChainsOfSubProgramsAndMacrosDeeperThanTheLimitFailClearly) {
    // Chains of distinct files (the recursion guards do not see them), of
    // sub-programs, of macros and of both in turn, each file counting itself
    // in N and calling the next one; 50 levels more than the limit.
    const int32_t niveis = profundidadeMaximaChamadas + 50;
    for (const char* tipos : {"E", "M", "EM"}) {
        SCOPED_TRACE(tipos);
        const std::string ciclo = tipos;
        auto ehMacro = [&ciclo](int32_t k) { return ciclo[static_cast<size_t>(k) % ciclo.size()] == 'M'; };
        auto chamada = [&](int32_t k) {
            return ehMacro(k) ? "MACRO = M" + std::to_string(k) + ".MAC" : "EXEC, S" + std::to_string(k);
        };
        for (int32_t k = 1; k <= niveis; ++k) {
            std::string texto = std::string(ehMacro(k) ? ">\r\n" : "") + "[N]=(N+1)\r\n";
            if (k < niveis) texto += chamada(k + 1) + "\r\n";
            if (ehMacro(k)) escrever("M" + std::to_string(k) + ".MAC", texto);
            else ASSERT_TRUE(gravarArquivoAtomico(sistema.arquivoNaPasta(1, "S" + std::to_string(k)), texto));
        }
        ASSERT_EQ(digitar({"[N]=0"}), 0);
        roteiro::limpar();
        aceitarCaixas(1);
        const CodigoMensagem resultado = executarLinha(chamada(1), ehMacro(1) ? ModoLinha::executar : ModoLinha::gravar);
        // A macro passes its body's failure up; a sub-program's failing
        // statement ends only that pass.
        if (ehMacro(1)) EXPECT_NE(resultado, 0);
        ASSERT_EQ(caixas().size(), 1u);
        EXPECT_NE(caixas()[0].find("Too many sub-programs and macros running inside one another."), std::string::npos)
            << caixas()[0];
        EXPECT_EQ(numero("N"), profundidadeMaximaChamadas);
        EXPECT_EQ(profundidadeChamadas, 0);
        EXPECT_TRUE(pilhaEXEC.empty());
        EXPECT_EQ(nivelEXEC, 0);
        EXPECT_FALSE(interpretador.executandoSubprograma);
        EXPECT_TRUE(roteiro::vazio());
    }
    // A chain as deep as the limit runs to its end.
    for (int32_t k = 1; k <= profundidadeMaximaChamadas; ++k) {
        std::string texto = ">\r\n[N]=(N+1)\r\n";
        if (k < profundidadeMaximaChamadas) texto += "MACRO = L" + std::to_string(k + 1) + ".MAC\r\n";
        escrever("L" + std::to_string(k) + ".MAC", texto);
    }
    ASSERT_EQ(digitar({"[N]=0"}), 0);
    EXPECT_EQ(executarLinha("MACRO = L1.MAC", ModoLinha::executar), 0);
    EXPECT_EQ(numero("N"), profundidadeMaximaChamadas);
    EXPECT_EQ(profundidadeChamadas, 0);
}

// The parameter lines of a macro file: name, mandatory mark, default, hint,
// field type, and the 69 columns read when a line has no comment.
TEST_F(Macro, ParameterLinesGiveTheDialogFields) {
    const std::string semDica = "Macro variables. 'FLANGE.MAC'";
    const std::string longo(80, 'X');  // no "=" within the 69 columns read
    struct Caso {
        std::string linha;
        ParametroMacro esperado;
    };
    const Caso casos[] = {
        {"#L = 100 'length of the side", {"L", "100", "length of the side", "1F"}},
        {"L = 100 'length of the side", {"L", "100", "length of the side", " F"}},
        {"#L 'length", {"L", "", "length", "1F"}},
        {"R", {"R", "0", semDica, " F"}},
        {"#R", {"R", "", semDica, "1F"}},
        {"D = (2*R)", {"D", "(2*R)", semDica, " F"}},
        {"  # N  =  4  '  copies  ", {"N", "4", "copies", "1F"}},
        // the "=" of a hint is no default
        {"A 'angle = degrees", {"A", "0", "angle = degrees", " F"}},
        {"P_M", {"P_M", "", semDica, "1p"}},
        {"#PF_M = 3 'profiles", {"PF_M", "", "profiles", "1S"}},
        {"SET_M", {"SET_M", "", semDica, "1C"}},
        {"P_SET_M", {"P_SET_M", "", semDica, "1E"}},
        {"p_m", {"p_m", "0", semDica, " F"}},  // placeholders are compared case and all
        {"W = " + std::string(66, '1') + "23", {"W", std::string(65, '1'), semDica, " F"}},
        {longo + " = 5", {std::string(69, 'X'), "0", semDica, " F"}},
        {longo + " = 5 'hint", {longo, "5", "hint", " F"}},
    };
    for (const Caso& c : casos) {
        const ParametroMacro p = lerParametroMacro(c.linha, "FLANGE.MAC");
        EXPECT_EQ(p.nome, c.esperado.nome) << c.linha;
        EXPECT_EQ(p.padrao, c.esperado.padrao) << c.linha;
        EXPECT_EQ(p.dica, c.esperado.dica) << c.linha;
        EXPECT_EQ(p.tipo, c.esperado.tipo) << c.linha;
    }
}

TEST_F(Macro, HeaderReadsTitleAndParametersUpToTheMarker) {
    CabecalhoMacro c = lerCabecalhoMacro(
        "\r\n  Flange  \r\n#L = 100 'side\r\n' a remark\r\n\r\nP_M\r\n> run\r\nN = 5\r\n", "F.MAC");
    EXPECT_EQ(c.titulo, "Flange");
    EXPECT_TRUE(c.temMarcador);
    ASSERT_EQ(c.parametros.size(), 2u);
    EXPECT_EQ(c.parametros[0].nome, "L");
    EXPECT_EQ(c.parametros[1].tipo, "1p");
    // Without a ">" line the file has no parameters.
    c = lerCabecalhoMacro("Title\nA = 1\nB = 2", "F.MAC");
    EXPECT_EQ(c.titulo, "Title");
    EXPECT_FALSE(c.temMarcador);
    EXPECT_TRUE(c.parametros.empty());
    // A first line that is the marker is no title.
    c = lerCabecalhoMacro(">\nP1 = X0, Y0", "F.MAC");
    EXPECT_EQ(c.titulo, "");
    EXPECT_TRUE(c.temMarcador);
    EXPECT_TRUE(c.parametros.empty());
}

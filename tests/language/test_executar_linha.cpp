// The line interpreter: splitting, comments, prefixes, the statements it
// stores by itself, skipped blocks, early ends and the stop key.
#include <gtest/gtest.h>

#include <regex>

#include "windows/app/main/estado_janela.h"
#include "windows/editor/editor_programa.h"
#include "kernel/geometry/elementos.h"
#include "language/controle.h"
#include "language/despacho.h"
#include "vocabulary/palavras_chave.h"
#include "wiring/ligacao_instrucoes.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "language/servicos_janelas.h"
#include "language/sistema.h"
#include "windows/editor/texto_programa.h"
#include "platform/widgets/aplicacao.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"
#include "model/parametros_sistema.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "support/interacao_teste.h"

using namespace plataforma;

namespace {

// The system started in English, with the point, profile and cutting entry
// points recording what reaches them: the statement text, its mode, the
// barred flag and the line number new objects would record.
class Interpretador : public ::testing::Test {
protected:
    struct Chamada {
        std::string texto;
        ModoLinha modo;
        bool barrada;
        int32_t linhaDefinicao;
    };

    void SetUp() override {
        const ManipuladorInstrucao registrar = [this](LinhaPrograma& linha, ModoLinha modo) -> CodigoMensagem {
            chamadas.push_back({linha.texto, modo, interpretador.instrucaoBarrada, linhaCorrente.linhaDefinicao});
            if (aoExecutar) aoExecutar(linha);
            return linha.texto.rfind("FAIL", 0) == 0 ? 7 : 0;
        };
        registrarInstrucao(kw::ELEM_P, registrar);
        registrarInstrucao(kw::PFOP_DPF, registrar);
        registrarOutrasPalavras(registrar);
    }
    void TearDown() override {
        restaurarManipuladores();
        definirTecla(teclaF10, false);
    }

    static std::vector<std::string> guardadas() {
        std::vector<std::string> textos;
        const Programa& p = documentoAtual.programa;
        for (int32_t i = 1; i <= p.ultimaLinha; ++i) textos.push_back(p.linhas[i].texto);
        return textos;
    }
    std::vector<std::string> textosChamados() const {
        std::vector<std::string> textos;
        for (const Chamada& c : chamadas) textos.push_back(c.texto);
        return textos;
    }

    SistemaTeste sistema;
    std::vector<Chamada> chamadas;
    std::function<void(LinhaPrograma&)> aoExecutar;
};

using Textos = std::vector<std::string>;

}  // namespace

TEST_F(Interpretador, StatementsOfALineRunInOrderAndTheLineIsStoredOnce) {
    struct Caso {
        const char* linha;
        int32_t resultado;
        Textos executadas;
        Textos guardadas;
    };
    // The tokenizer reports its failure in a box: the one case with a box.
    const Caso casos[] = {
        {"P1; P2", 0, {"P1", "P2"}, {"P1; P2"}},
        {"  P1 ;P2;  ", 0, {"P1", "P2"}, {"P1 ;P2;"}},          // stored trimmed
        {"FAIL1; P2", 7, {"FAIL1"}, {}},                       // a failing statement ends the line
        {"P1; P2, X1Z", 2, {"P1"}, {}},                        // so does a tokenizer failure
        {"P1 'a; b", 0, {"P1 'a; b"}, {"P1 'a; b"}},           // no split inside a comment
        {"P1, \"a;b\"", 0, {"P1, \"a;b\""}, {"P1, \"a;b\""}},  // nor inside quotes
        // Nor in a text statement. An ID line goes to the head of the program
        // text and the program runs again: the store is the reloaded file.
        {"ID = A; B", 0, {"ID = A; B", "ID = A; B"}, {"ID = A; B", "", ""}},
        {"*P1; /P2", 0, {"P1", "P2"}, {"*P1; /P2"}},           // prefixes removed before tokenizing
    };
    for (const Caso& c : casos) {
        iniciarNovaSessao();
        editorPrograma().rtb.definirTexto("");
        chamadas.clear();
        roteiro::limpar();
        if (c.resultado == 2) roteiro::responderCaixa(respostaOk);
        EXPECT_EQ(executarLinha(c.linha, ModoLinha::gravar), c.resultado) << c.linha;
        EXPECT_EQ(textosChamados(), c.executadas) << c.linha;
        EXPECT_EQ(guardadas(), c.guardadas) << c.linha;
        EXPECT_FALSE(interpretador.executandoLinha);
    }
    // Both statements of a stored line record its number as their defining line.
    iniciarNovaSessao();
    executarLinha("P1", ModoLinha::gravar);
    chamadas.clear();
    executarLinha("P2; P3", ModoLinha::gravar);
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(chamadas[0].linhaDefinicao, 2);
    EXPECT_EQ(chamadas[1].linhaDefinicao, 2);
}

TEST_F(Interpretador, ModeZeroAndRunsStoreNothing) {
    EXPECT_EQ(executarLinha("P1; P2", ModoLinha::executar), 0);
    linhaCorrente.executandoPrograma = true;
    EXPECT_EQ(executarLinha("P3", ModoLinha::gravar), 0);
    linhaCorrente.executandoPrograma = false;
    EXPECT_EQ(chamadas.size(), 3u);
    EXPECT_TRUE(guardadas().empty());
}

TEST_F(Interpretador, RealHandlersDefineBothOriginsOfOneLine) {
    ASSERT_EQ(executarLinha("O1, X10, Y5; O2, X3", ModoLinha::gravar), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 2);
    EXPECT_EQ(documentoAtual.tabelaOrigens[1].x, 10);
    EXPECT_EQ(documentoAtual.tabelaOrigens[1].y, 5);
    EXPECT_EQ(documentoAtual.origemAtual, 2);
    EXPECT_EQ(guardadas(), Textos{"O1, X10, Y5; O2, X3"});
}

TEST_F(Interpretador, CommentsAreStoredButNotExecuted) {
    EXPECT_EQ(executarLinha("' a note; P1", ModoLinha::gravar), 0);
    EXPECT_TRUE(chamadas.empty());
    EXPECT_FALSE(interpretador.separadorGravado);
    EXPECT_EQ(executarLinha("'- placed parts", ModoLinha::executar), 0);  // not in store mode: no separator
    EXPECT_FALSE(interpretador.separadorGravado);
    EXPECT_EQ(executarLinha("'- placed parts", ModoLinha::gravar), 0);
    EXPECT_TRUE(interpretador.separadorGravado);
    EXPECT_EQ(executarLinha("P1; ' why", ModoLinha::gravar), 0);
    EXPECT_EQ(guardadas(), (Textos{"' a note; P1", "'- placed parts", "P1; ' why"}));
    EXPECT_EQ(textosChamados(), Textos{"P1"});
}

TEST_F(Interpretador, BarredStatementsAreStoredWithoutCuttingExecution) {
    EXPECT_EQ(executarLinha("/P1", ModoLinha::gravar), 0);
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].texto, "P1");
    EXPECT_TRUE(chamadas[0].barrada);
    EXPECT_EQ(executarLinha("P2", ModoLinha::gravar), 0);
    EXPECT_FALSE(chamadas[1].barrada);

    // A barred cutting statement is only stored; an unbarred one is executed
    // by the cutting language, which refuses a cut outside a cycle.
    restaurarManipuladores();
    EXPECT_EQ(executarLinha("/CUT3, X1", ModoLinha::gravar), 0);
    roteiro::responderCaixa(respostaOk);
    EXPECT_EQ(executarLinha("CUT3, X1", ModoLinha::gravar), 1);
    EXPECT_EQ(ultimoErro.numeroErro, 1);
    EXPECT_EQ(ultimoErro.textoErro1, "CUT3, X1");
    EXPECT_EQ(roteiro::registros().back().texto, "Syntax error.\nCUT3, X1\n");
    EXPECT_EQ(guardadas(), (Textos{"/P1", "P2", "/CUT3, X1"}));
}

TEST_F(Interpretador, UnitStatementPrecedesTheFirstLineOfAnInchProgram) {
    struct Caso {
        int lingua;
        double fator;
        Textos guardadas;
    };
    const Caso casos[] = {
        {2, 25.4, {"SYS, INCH", "P1", "P2"}},
        {0, 25.4, {"SIST, POL", "P1", "P2"}},
        {2, 1, {"P1", "P2"}},
    };
    for (const Caso& c : casos) {
        idioma = c.lingua;
        montarTabelaPalavrasChave();
        iniciarNovaSessao();
        interpretador.unidadeRegistrada = false;  // as after the File menu's New
        parametrosSistema.fatorUnidade = c.fator;
        executarLinha("P1", ModoLinha::gravar);
        executarLinha("P2", ModoLinha::gravar);
        EXPECT_EQ(guardadas(), c.guardadas) << c.lingua << " " << c.fator;
    }
    // A SIST statement counts as the unit stated.
    iniciarNovaSessao();
    interpretador.unidadeRegistrada = false;
    executarLinha("SYS, INCH", ModoLinha::gravar);
    executarLinha("P1", ModoLinha::gravar);
    EXPECT_EQ(guardadas(), (Textos{"SYS, INCH", "P1"}));
}

TEST_F(Interpretador, LayerStatementPrecedesALineMadeOnAnotherLayer) {
    documentoAtual.numeroLayerAtual = 3;
    EXPECT_EQ(executarLinha("P1", ModoLinha::gravar), 0);
    EXPECT_EQ(executarLinha("P2", ModoLinha::gravar), 0);
    EXPECT_EQ(guardadas(), (Textos{"LAYER3", "P1", "P2"}));
    EXPECT_EQ(layerDaUltimaLinha, 3);
    EXPECT_EQ(chamadas[0].linhaDefinicao, 2);
    EXPECT_EQ(documentoAtual.layersVisiveis, 1 | 1 << 3);
    // A layer statement written by hand makes the layer current.
    EXPECT_EQ(executarLinha("LAYER5", ModoLinha::gravar), 0);
    EXPECT_EQ(documentoAtual.numeroLayerAtual, 5);
    roteiro::responderCaixa(respostaOk);
    EXPECT_NE(executarLinha("LAYER16", ModoLinha::gravar), 0);
}

TEST_F(Interpretador, TraceStatementsEndTheLineAndAreNotStored) {
    EXPECT_EQ(executarLinha("TRON; P1", ModoLinha::gravar), 0);
    EXPECT_TRUE(logAtivo);
    EXPECT_TRUE(chamadas.empty());
    EXPECT_TRUE(guardadas().empty());
    EXPECT_EQ(executarLinha("P2", ModoLinha::gravar), 0);
    EXPECT_EQ(executarLinha("TROFF", ModoLinha::executar), 0);
    EXPECT_EQ(executarLinha("P3", ModoLinha::gravar), 0);
    EXPECT_FALSE(logAtivo);

    const auto linhas = plataforma::separarLinhas(lerArquivo(caminhoNativo(arquivoLog)));
    // The header, the marker, each line while tracing (TROFF's own among them).
    ASSERT_EQ(linhas.size(), 7u);
    EXPECT_TRUE(std::regex_match(linhas[3], std::regex("===> TRON: \\d\\d:\\d\\d:\\d\\d"))) << linhas[3];
    EXPECT_EQ(linhas[4], "P2");
    EXPECT_EQ(linhas[5], "TROFF");
    EXPECT_TRUE(std::regex_match(linhas[6], std::regex("===> TROFF: \\d\\d:\\d\\d:\\d\\d"))) << linhas[6];
    EXPECT_EQ(guardadas(), (Textos{"P2", "P3"}));
}

// An empty line and VER end the call; a statement whose first word has no
// name ("12, A", the process statement of the cutting language) goes to the
// technology, which reads it or refuses it: it is never passed over.
TEST_F(Interpretador, EmptyLinesEndTheCallAndNamelessStatementsGoToTheTechnology) {
    const struct {
        const char* linha;
        Textos chamadas;
    } casos[] = {
        {"", {}},
        {"VER; P1", {}},
        {"12, A", {"12, A"}},
        {"12, P1; P2", {"12, P1", "P2"}},
    };
    for (const auto& c : casos) {
        chamadas.clear();
        interpretador.instrucaoBarrada = true;
        EXPECT_EQ(executarLinha(c.linha, ModoLinha::gravar), 0) << c.linha;
        EXPECT_FALSE(interpretador.instrucaoBarrada);
        EXPECT_FALSE(interpretador.executandoLinha);
        EXPECT_EQ(textosChamados(), c.chamadas) << c.linha;
    }
}

TEST_F(Interpretador, WordsReachTheirHandlers) {
    EXPECT_EQ(executarLinha("DPF1, PF2", ModoLinha::executar), 0);  // DPF in English too
    EXPECT_EQ(executarLinha("TWOPF1, PF2", ModoLinha::executar), 0);
    EXPECT_EQ(executarLinha("END", ModoLinha::executar), 0);         // the end word goes to the cutting language
    EXPECT_EQ(textosChamados(), (Textos{"DPF1, PF2", "TWOPF1, PF2", "END"}));
    EXPECT_EQ(executarLinha("SUR1; TESTE", ModoLinha::executar), 0);  // empty statements
    EXPECT_EQ(executarLinha("PTEMP", ModoLinha::executar), 0);
    EXPECT_EQ(manterPontosTemporarios, -1);
    EXPECT_EQ(chamadas.size(), 3u);

    // An entry point left unconnected fails clearly.
    registrarInstrucao(kw::RODARSOBRA, nullptr);
    roteiro::responderCaixa(respostaOk);
    EXPECT_EQ(executarLinha("MIRRORBLANK", ModoLinha::gravar), 37);
    EXPECT_EQ(ultimoErro.textoErro2, "MIRRORBLANK");
    EXPECT_TRUE(guardadas().empty());
}

// The first word decides the handler in the keyword language of the moment:
// switching the language back and forth changes which words are statements.
TEST_F(Interpretador, EachKeywordLanguageSendsAWordToItsOwnHandler) {
    std::vector<std::string> alcancados;
    const auto alcancar = [&alcancados](std::string nome) {
        return [&alcancados, nome](LinhaPrograma&, ModoLinha) -> CodigoMensagem {
            alcancados.push_back(nome);
            return 0;
        };
    };
    registrarInstrucao(kw::ELEM_P, alcancar("point"));
    registrarInstrucao(kw::PFOP_DPF, alcancar("two profiles"));
    registrarOutrasPalavras(alcancar("cutting"));
    struct Caso {
        int lingua;
        const char* linha;
        const char* manipulador;
    };
    const Caso casos[] = {
        {2, "P1", "point"}, {2, "TWOPF1, PF2", "two profiles"}, {2, "DPF1, PF2", "two profiles"},
        {0, "P1", "point"}, {0, "DPF1, PF2", "two profiles"}, {0, "TWOPF1, PF2", "cutting"},
        {2, "TWOPF1, PF2", "two profiles"}, {2, "XYZ1", "cutting"}, {0, "p1", "point"},
    };
    for (const Caso& c : casos) {
        idioma = c.lingua;
        montarTabelaPalavrasChave();
        alcancados.clear();
        EXPECT_EQ(executarLinha(c.linha, ModoLinha::executar), 0) << c.lingua << " " << c.linha;
        EXPECT_EQ(alcancados, Textos{c.manipulador}) << c.lingua << " " << c.linha;
    }
    idioma = 2;
    montarTabelaPalavrasChave();
}

TEST_F(Interpretador, TheEndStatementWithoutCuttingWritesTheClosingLogLine) {
    restaurarManipuladores();
    // Without any cutting the end statement closes nothing, writes the log's
    // closing line and ends the program (the test's end throws).
    EXPECT_THROW(executarFIM(), plataforma::ProgramaEncerrado);
    EXPECT_EQ(ultimoErro.numeroErro, 0);
    const auto linhas = plataforma::separarLinhas(lerArquivo(caminhoNativo(arquivoLog)));
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_TRUE(std::regex_match(linhas[3], std::regex("\\d\\d:\\d\\d:\\d\\d-{43}"))) << linhas[3];
    // Inside a macro file the end statement does nothing: the log (now on)
    // gains the line's text only.
    interpretador.executandoSubprograma = true;
    EXPECT_EQ(executarLinha("END", ModoLinha::executar), 0);
    EXPECT_EQ(plataforma::separarLinhas(lerArquivo(caminhoNativo(arquivoLog))).back(), "END");
}

TEST_F(Interpretador, SkippedBlocksFollowTheirNestingAndEndAtTheirOwnKeyword) {
    // An IF block whose condition was false: the blocks opened inside it are
    // followed without running anything, and only its own ELSE runs, which
    // makes it active.
    reiniciarPilhaBlocos();
    ASSERT_EQ(executarLinha("IF(0)", ModoLinha::executar), 0);
    ASSERT_EQ(profundidadeBlocos, 1);
    ASSERT_FALSE(pilhaBlocos[1].ativo);
    for (const char* linha : {"P1", "IF(1)", "P2", "ELSE", "ENDIF", "FOR, I1, TO3", "P3", "NEXT", "ELSE", "P4"})
        EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    EXPECT_EQ(profundidadeBlocos, 1);
    EXPECT_TRUE(pilhaBlocos[1].ativo);
    EXPECT_EQ(textosChamados(), Textos{"P4"});
    EXPECT_EQ(profundidadeSaltoSE, 0);

    // A failing block keyword of the skipped block fails its line: ENDIF
    // inside an inactive loop (there is no IF to close).
    pilhaBlocos[1].tipo = blocoLaco;
    pilhaBlocos[1].ativo = false;
    roteiro::responderCaixa(respostaOk);
    EXPECT_EQ(executarLinha("ENDIF", ModoLinha::gravar), 1);
    reiniciarPilhaBlocos();
}

TEST_F(Interpretador, StoredTokensAreReusedDuringARun) {
    LinhaPrograma guardada;
    guardada.texto = "P9";
    guardada.estado = -1;
    guardada.tokensEmUso = 1;
    guardada.tokens.resize(10);
    guardada.tokens[1].nome = "P";
    guardada.tokens[1].valor = 9;
    documentoAtual.programa.linhas.resize(3);
    documentoAtual.programa.definirTexto(2, guardada.texto);
    documentoAtual.programa.guardarAnalise(2, guardada);
    documentoAtual.programa.ultimaLinha = 2;
    linhaCorrente.executandoPrograma = true;
    interpretador.numeroLinhaAtual = 2;
    executarLinha("P1", ModoLinha::gravar);
    executarLinha("P1", ModoLinha::executar);  // only a stored line in store mode
    linhaCorrente.executandoPrograma = false;
    EXPECT_EQ(textosChamados(), (Textos{"P9", "P1"}));
}

TEST_F(Interpretador, ConfirmedStopFailsTheLineWithNumberOne) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    struct Caso {
        bool duranteInstrucao;  // pressed during a long statement, else before the line
        int resposta;
        int32_t resultado;
    };
    for (const Caso& c : {Caso{false, respostaSim, 1}, Caso{true, respostaSim, 1}, Caso{true, respostaNao, 0}}) {
        iniciarNovaSessao();
        chamadas.clear();
        aoExecutar = [&](LinhaPrograma& linha) {
            if (c.duranteInstrucao && linha.texto == "P1") {
                definirTecla(teclaF10, true);
                atualizarProgresso(5, 10, false);  // a long statement polls through its progress
                definirTecla(teclaF10, false);
            }
        };
        definirTecla(teclaF10, !c.duranteInstrucao);
        roteiro::responderCaixa(c.resposta);
        EXPECT_EQ(executarLinha("P1; P2", ModoLinha::gravar), c.resultado);
        definirTecla(teclaF10, false);
        EXPECT_EQ(estadoParada.abortado, c.resposta == respostaSim);
        EXPECT_EQ(roteiro::registros().back().texto, "Confirm interrupt.");
        EXPECT_FALSE(interpretador.executandoLinha);
        if (c.resultado == 1) {
            EXPECT_EQ(ultimoErro.numeroErro, 1);
            EXPECT_EQ(ultimoErro.textoErro1, "P1; P2");
            EXPECT_TRUE(guardadas().empty());
            EXPECT_EQ(chamadas.size(), c.duranteInstrucao ? 1u : 0u);
        } else {
            EXPECT_EQ(guardadas(), Textos{"P1; P2"});
        }
    }
}

TEST_F(Interpretador, StopDuringARunNamesTheStoredLine) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    documentoAtual.programa.linhas.resize(5);
    documentoAtual.programa.definirTexto(4, "P1; P2 ' as in the file");
    linhaCorrente.executandoPrograma = true;
    interpretador.numeroLinhaAtual = 4;
    definirTecla(teclaF10, true);
    roteiro::responderCaixa(respostaSim);
    EXPECT_EQ(executarLinha("P1", ModoLinha::gravar), 1);
    linhaCorrente.executandoPrograma = false;
    EXPECT_EQ(ultimoErro.textoErro1, "P1; P2 ' as in the file");
}

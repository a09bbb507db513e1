// Program runs: the pass loop and its way out, line assembly, run modes, the
// loader's line positions and the view kept across runs.
#include "apoio_programa.h"
#include "support/arvore_teste.h"

#include "kernel/geometry/arvore_elementos.h"
#include "language/carga_programa.h"
#include "language/execucao_linhas.h"
#include "language/interrupcao.h"
#include "platform/arvore.h"
#include "platform/widgets/progresso.h"
#include "platform/widgets/teclado.h"

#include <sys/stat.h>

#include <filesystem>
#include <unistd.h>
#include "support/interacao_teste.h"
#include "wiring/sem_janelas.h"

using plataforma::roteiro::registros;
using Linhas = std::vector<std::string>;

TEST_F(ProgramaTeste, FailingLineStopsTheRunAndTheEditorOpensAtItUntilARunCompletes) {
    escreverPrograma("A1\r\nA2\r\nFALHA3\r\nA4\r\nA5\r\n");
    responderEditor(passoEditorFechar, [] {
        plataforma::TextoRico& rtb = editorPrograma().rtb;
        // The editor shows the failing statement selected, during the run.
        EXPECT_EQ(rtb.selText(), "FALHA3");
        EXPECT_TRUE(linhaCorrente.executandoPrograma);
        rtb.definirSelText("A3");
    });
    plataforma::roteiro::responderCaixa(plataforma::respostaSim);  // save the change

    // Every pass starts from a fresh session.
    std::vector<int32_t> cotasNoInicio;
    aoExecutar = [&](const std::string& linha) {
        if (linha == "A1") cotasNoInicio.push_back(documentoAtual.maiorNumeroCota);
        documentoAtual.maiorNumeroCota = 9;
    };
    const CodigoMensagem r = executarPrograma(-1, false);
    EXPECT_EQ(r, 5);  // the last failure of the call
    EXPECT_EQ(executadas, (Linhas{"A1", "A2", "FALHA3", "A1", "A2", "A3", "A4", "A5"}));
    EXPECT_EQ(cotasNoInicio, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(lerPrograma(), "A1\r\nA2\r\nA3\r\nA4\r\nA5\r\n");
    EXPECT_FALSE(linhaCorrente.executandoPrograma);
}

TEST_F(ProgramaTeste, EditorClosedWithoutAChangeEndsTheRunWithItsFailure) {
    escreverPrograma("A1\r\nFALHA2\r\nA3");
    responderEditor(passoEditorFechar);
    EXPECT_EQ(executarPrograma(0, false), 5);
    EXPECT_EQ(executadas, (Linhas{"A1", "FALHA2"}));
    EXPECT_FALSE(linhaCorrente.executandoPrograma);
    EXPECT_FALSE(desenhoSuspenso);
}

TEST_F(ProgramaTeste, RedefinitionGetsTheFailureBackWithoutTheEditor) {
    escreverPrograma("A1\r\nFALHA2\r\nA3");
    redefinicaoEmCurso = true;
    EXPECT_EQ(executarPrograma(-1, false), 5);
    EXPECT_EQ(executadas, (Linhas{"A1", "FALHA2"}));
    EXPECT_TRUE(registros().empty());
    EXPECT_FALSE(linhaCorrente.executandoPrograma);
}

TEST_F(ProgramaTeste, RunInProgressReturnsAtOnce) {
    escreverPrograma("A1\r\n");
    linhaCorrente.executandoPrograma = true;
    EXPECT_EQ(executarPrograma(-1, false), 0);
    EXPECT_TRUE(executadas.empty());
}

TEST_F(ProgramaTeste, LinesAreAssembledAndSplitIntoStatements) {
    struct Caso {
        std::string texto;
        int32_t modo;
        Linhas esperadas;
    };
    const Caso casos[] = {
        // "+" joins the trimmed texts with nothing between them.
        {"P1=X1 +\r\n  ,Y2\r\nP2+\r\n,Y3\r\nR +\r\nS", -1, {"P1=X1 ,Y2", "P2,Y3", "R S"}},
        // A last line ending in "+" never runs.
        {"A1\r\nA2+", -1, {"A1"}},
        // Block comments: only a mark at the start of a line counts.
        {"/*\r\nA1\r\n*/\r\nA2", -1, {"A2"}},
        {"/* x */\r\nA1\r\n  */ end\r\nA2", -1, {"A2"}},
        {"A0 ' /*\r\nA1", -1, {"A0 ' /*", "A1"}},
        // ";" pieces, outside quotes, parentheses and comments.
        {"A1; A2 ;A3", -1, {"A1", "A2", "A3"}},
        {"A1 ; A2 ' c; d", -1, {"A1", "A2 ' c; d"}},
        {"A1 ' c; d", -1, {"A1 ' c; d"}},
        {"T=\"a;b\"; A2", -1, {"T=\"a;b\"", "A2"}},
        // Text statements are never split.
        {"ID=A;B", -1, {"ID=A;B"}},
        {"BM,x;y", -1, {"BM,x;y"}},
        // Mode N: lines 1..N-1 only; N beyond the program runs all of it.
        {"A1\r\nA2\r\nA3\r\nA4\r\nA5", 4, {"A1", "A2", "A3"}},
        {"A1\r\nA2", 9, {"A1", "A2"}},
        {"A1\r\nA2", 1, {}},
        // A failing first piece stops the rest of the line.
        {"FALHA; A2\r\nA3", -1, {"FALHA"}},
    };
    redefinicaoEmCurso = true;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        escreverPrograma(caso.texto);
        executadas.clear();
        executarPrograma(caso.modo, false);
        EXPECT_EQ(executadas, caso.esperadas);
        // The language's pass alone, over the program loaded with no editor,
        // runs the same statements.
        executadas.clear();
        plataforma::TextoRico texto;
        ASSERT_EQ(carregarPrograma(arquivo(), documentoAtual.programa, texto), 0);
        executarLinhasPrograma(caso.modo);
        EXPECT_EQ(executadas, caso.esperadas);
        EXPECT_FALSE(desenhoSuspenso);
    }
}

// The run without windows: each run from a fresh session, the drawing left to
// the end, a failure ending the run with its code and the error record (no
// editor opens: the script holds no editor step, and a modal editor without
// one ends the test), the program file left as it was.
TEST_F(ProgramaTeste, RunWithoutWindowsEndsAtAFailureWithNoEditor) {
    const std::string programa = "A1\r\nFALHA2\r\nA3\r\n";
    escreverPrograma(programa);
    std::vector<int32_t> cotasNoInicio;
    std::vector<bool> adiado;
    aoExecutar = [&](const std::string& linha) {
        if (linha == "A1") cotasNoInicio.push_back(documentoAtual.maiorNumeroCota);
        documentoAtual.maiorNumeroCota = 9;
        adiado.push_back(desenhoAdiado());
    };
    for (int vez = 0; vez < 2; ++vez) EXPECT_EQ(executarProgramaSemJanelas(arquivo()), 5);
    EXPECT_EQ(executadas, (Linhas{"A1", "FALHA2", "A1", "FALHA2"}));
    EXPECT_EQ(cotasNoInicio, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(adiado, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(ultimoErro.textoErro1, "FALHA2");
    EXPECT_EQ(interpretador.numeroLinhaAtual, 2);
    EXPECT_FALSE(linhaCorrente.executandoPrograma);
    EXPECT_FALSE(desenhoAdiado());
    EXPECT_EQ(lerPrograma(), programa);
    EXPECT_TRUE(registros().empty());

    // A file that cannot be read is reported and runs nothing.
    executadas.clear();
    std::filesystem::remove(arquivo());
    std::filesystem::create_directories(arquivo());
    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    EXPECT_EQ(executarProgramaSemJanelas(arquivo()), 607);
    EXPECT_TRUE(executadas.empty());
    EXPECT_FALSE(linhaCorrente.executandoPrograma);
    ASSERT_EQ(registros().size(), 1u);
    EXPECT_NE(registros()[0].texto.find(arquivo()), std::string::npos);
}

TEST_F(ProgramaTeste, JoinedStatementCarriesItsFirstLineNumber) {
    escreverPrograma("A1\r\nB +\r\nC +\r\nD\r\nE");
    std::vector<int32_t> numeros;
    aoExecutar = [&](const std::string&) { numeros.push_back(interpretador.numeroLinhaAtual); };
    executarPrograma(-1, false);
    EXPECT_EQ(executadas, (Linhas{"A1", "B C D", "E"}));
    EXPECT_EQ(numeros, (std::vector<int32_t>{1, 2, 5}));
}

TEST_F(ProgramaTeste, LoaderGivesLinePositionsForCrLfAndLf) {
    struct Caso {
        std::string texto;
        Linhas linhas;
        std::vector<int32_t> posicoes;
    };
    const Caso casos[] = {
        {"a\r\nb\r\n", {"a", "b", ""}, {1, 4, 7}},
        {"a\nb\n", {"a", "b", ""}, {1, 3, 5}},
        {"\nxy\r\n\r\nz", {"", "xy", "", "z"}, {1, 2, 6, 8}},
        {"", {""}, {1}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        escreverPrograma(caso.texto);
        Programa programa;
        plataforma::TextoRico caixa;
        ASSERT_EQ(carregarPrograma(arquivo(), programa, caixa), 0);
        ASSERT_EQ(programa.ultimaLinha, static_cast<int32_t>(caso.linhas.size()));
        ASSERT_EQ(programa.linhas.size(), caso.linhas.size() + 1);
        for (size_t i = 0; i < caso.linhas.size(); ++i) {
            EXPECT_EQ(programa.linhas[i + 1].texto, caso.linhas[i]);
            EXPECT_EQ(programa.posicao(i + 1), caso.posicoes[i]);
            EXPECT_EQ(programa.analise(i + 1), nullptr);
        }
    }
    // No file: no lines.
    Programa programa;
    plataforma::TextoRico caixa;
    EXPECT_EQ(carregarPrograma(pasta / "nenhum.kvc", programa, caixa), 0);
    EXPECT_EQ(programa.ultimaLinha, 0);
    EXPECT_EQ(programa.linhas.size(), 1u);
}

TEST_F(ProgramaTeste, LoaderReadsRtfFirst) {
    plataforma::TextoRico origem;
    origem.definirTexto("P1\r\nP2\r\n");
    ASSERT_EQ(origem.salvarArquivo(arquivo(), plataforma::formatoRtf), 0);
    Programa programa;
    plataforma::TextoRico caixa;
    ASSERT_EQ(carregarPrograma(arquivo(), programa, caixa), 0);
    EXPECT_EQ(caixa.texto(), "P1\r\nP2\r\n");
    ASSERT_EQ(programa.ultimaLinha, 3);
    EXPECT_EQ(programa.linhas[2].texto, "P2");
    EXPECT_EQ(programa.posicao(2), 5);
}

TEST_F(ProgramaTeste, ViewAndTreeMarksComeBackAfterRunsThatKeepTheView) {
    plataforma::Arvore arvore;
    arvore.adicionar("", "p", "Points");
    arvore.adicionar("p", "P1", "P1");
    arvore.definirMarcado(arvore.localizar("P1"), true);
    usarArvoreDocumento(&arvore);
    escreverPrograma("A1\r\n");
    vistas[0].centroX = 5;
    documentoAtual.layersVisiveis = 0b101;
    manterVista = true;
    // The run zooms, hides layers and changes the marks, as statements would.
    aoExecutar = [&](const std::string&) {
        EXPECT_EQ(documentoAtual.layersVisiveis, 1);  // only layer 0 while running
        vistas[0].centroX = 99;
        arvore.definirMarcado(arvore.localizar("P1"), false);
        EXPECT_FALSE(arvore.visivel());
    };
    executarPrograma(-1, true);
    EXPECT_EQ(vistas[0].centroX, 5);
    EXPECT_TRUE(arvore.marcado(arvore.localizar("P1")));
    EXPECT_EQ(documentoAtual.layersVisiveis, 0b101);
    EXPECT_TRUE(arvore.visivel());

    // A second run that saves nothing never goes back to the view the first
    // one saved, which the user may have left since (a zoom all): the view
    // and the marks are left as the run leaves them.
    aoExecutar = [&](const std::string&) {
        vistas[0].centroX = 77;
        arvore.definirMarcado(arvore.localizar("P1"), false);
    };
    executarPrograma(-1, false);
    EXPECT_EQ(vistas[0].centroX, 77);
    EXPECT_FALSE(arvore.marcado(arvore.localizar("P1")));
    EXPECT_TRUE(manterVista);
    usarArvoreDocumento(nullptr);
}

TEST_F(ProgramaTeste, RunFromTheEditorDrawsAndClearsTheNotLoadedState) {
    escreverPrograma("A1\r\n");
    programaNaoCarregado = true;
    bool suspenso = true;
    aoExecutar = [&](const std::string&) { suspenso = desenhoSuspenso; };
    editorPrograma().modificado = true;
    EXPECT_EQ(executarDoEditor(false), 0);
    EXPECT_FALSE(suspenso);  // mode 0 draws
    EXPECT_FALSE(programaNaoCarregado);
    EXPECT_FALSE(editorPrograma().modificado);
    EXPECT_TRUE(manterVista);
}

// A program opened in the editor and run at once, as a program named at the
// start is: the run reads the file as it stands at the run, and the editor
// ends holding the file's text, whatever changed in between.
TEST_F(ProgramaTeste, OpenedProgramRunsWhatItsFileHoldsAtTheRun) {
    const std::string aberto = "A1\r\nA2\r\n";
    const struct {
        const char* caso;
        std::string arquivo;                  // the file at the run
        std::function<void()> noEditor;       // done in the editor before the run
        Linhas esperadas;
    } casos[] = {
        {"unchanged", aberto, nullptr, {"A1", "A2"}},
        {"rewritten, same length", "A1\r\nA7\r\n", nullptr, {"A1", "A7"}},
        {"a line added", aberto + "A3\r\n", nullptr, {"A1", "A2", "A3"}},
        {"typed, not saved", aberto,
         [] {
             plataforma::TextoRico& rtb = editorPrograma().rtb;
             rtb.definirSelStart(static_cast<int32_t>(rtb.texto().size()));
             rtb.definirSelText("A9\r\n");
         },
         {"A1", "A2"}},
    };
    for (const auto& c : casos) {
        escreverPrograma(aberto);
        std::string nome = arquivo();
        ASSERT_EQ(editorPrograma().abrirArquivo(nome), 0) << c.caso;
        ASSERT_EQ(editorPrograma().rtb.texto(), aberto) << c.caso;
        if (c.noEditor) c.noEditor();
        escreverPrograma(c.arquivo);
        executadas.clear();
        EXPECT_EQ(executarDoEditor(false), 0) << c.caso;
        EXPECT_EQ(executadas, c.esperadas) << c.caso;
        EXPECT_EQ(editorPrograma().rtb.texto(), c.arquivo) << c.caso;
        EXPECT_EQ(lerPrograma(), c.arquivo) << c.caso;
    }
}

namespace {
// F10 goes down while the origin statement `quando` runs (the real
// statement, before it (`antes`) or after it did its work).
void pararEm(const std::string& quando, bool antes = true) {
    const ManipuladorInstrucao origem = manipuladorRegistrado(kw::O);
    registrarInstrucao(kw::O, [quando, antes, origem](LinhaPrograma& linha, ModoLinha modo) {
        if (antes && linha.texto == quando) plataforma::definirTecla(plataforma::teclaF10, true);
        const CodigoMensagem resultado = origem(linha, modo);
        if (!antes && linha.texto == quando) plataforma::definirTecla(plataforma::teclaF10, true);
        return resultado;
    });
}
void responderParada(int resposta) {
    plataforma::roteiro::acrescentar({"caixa", resposta, {}, [] { plataforma::definirTecla(plataforma::teclaF10, false); }});
}
}  // namespace

TEST_F(ProgramaTeste, ConfirmedStopEndsTheRunWithItsFailure) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    escreverPrograma("O1, X1, Y1\r\nO2, X2, Y2\r\nO3, X3, Y3\r\n");
    pararEm("O2, X2, Y2");
    responderParada(plataforma::respostaSim);
    EXPECT_EQ(executarPrograma(-1, false), 1);
    EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 2);  // the stopped line did its work, the rest did not run
    EXPECT_EQ(ultimoErro.numeroErro, 1);
    EXPECT_FALSE(linhaCorrente.executandoPrograma);
    ASSERT_EQ(registros().size(), 1u);  // the question only: no editor
    EXPECT_EQ(registros()[0].texto, "Confirm interrupt.");
}

TEST_F(ProgramaTeste, StopSeenAtTheEndOfALineStopsTheRunThere) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    escreverPrograma("O1, X1, Y1\r\nO2, X2, Y2\r\nO3, X3, Y3\r\n");
    // F10 goes down when the first line has done its work: the poll at the
    // end of that line sees it, so the first line is the one stopped, its
    // work done, and the second never starts.
    pararEm("O1, X1, Y1", false);
    responderParada(plataforma::respostaSim);
    EXPECT_EQ(executarPrograma(-1, false), 1);
    EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 1);
    EXPECT_EQ(ultimoErro.numeroErro, 1);
    EXPECT_EQ(ultimoErro.textoErro1, "O1, X1, Y1");
    EXPECT_FALSE(linhaCorrente.executandoPrograma);
    EXPECT_EQ(registros().size(), 1u);

    // The next run is a real one.
    restaurarManipuladores();
    EXPECT_EQ(executarPrograma(-1, false), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 3);
}

TEST_F(ProgramaTeste, StopAnsweredNoLetsTheRunGoOn) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    escreverPrograma("O1, X1, Y1\r\nO2, X2, Y2\r\nO3, X3, Y3\r\n");
    pararEm("O2, X2, Y2");
    responderParada(plataforma::respostaNao);
    EXPECT_EQ(executarPrograma(-1, false), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroOrigem, 3);
}

TEST_F(ProgramaTeste, KeysPressedBeforeTheRunCountForNothing) {
    escreverPrograma("A1\r\nA2\r\n");
    plataforma::definirTecla(plataforma::teclaEspaco, true);
    plataforma::definirTecla(plataforma::teclaEspaco, false);
    executarPrograma(0, false);  // would wait for a key in step mode
    EXPECT_FALSE(interpretador.modoPasso);
    EXPECT_EQ(executadas.size(), 2u);
}

TEST_F(ProgramaTeste, StepModeStartsWithSpaceAndEnterLeavesIt) {
    escreverPrograma("A1\r\nA2\r\nA3\r\n");
    aoExecutar = [&](const std::string& linha) {
        // Space and Enter pressed during A1: the run pauses before A2 and
        // Enter lets it go on without pauses.
        if (linha == "A1")
            for (int tecla : {plataforma::teclaEspaco, plataforma::teclaEnter}) {
                plataforma::definirTecla(tecla, true);
                plataforma::definirTecla(tecla, false);
            }
    };
    EXPECT_EQ(executarPrograma(0, false), 0);
    EXPECT_EQ(executadas, (Linhas{"A1", "A2", "A3"}));
    EXPECT_FALSE(interpretador.modoPasso);
    EXPECT_FALSE(plataforma::lerTeclaAssincrona(plataforma::teclaEspaco));
    EXPECT_FALSE(plataforma::lerTeclaAssincrona(plataforma::teclaEnter));
}

TEST_F(ProgramaTeste, UnreadableProgramEndsTheRunAndLeavesNoRunFlag) {
    // A folder standing at the program's path cannot be read by anyone, the
    // super-user included; it is no empty program.
    std::filesystem::create_directories(arquivo());
    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    EXPECT_EQ(executarPrograma(-1, false), 607);
    EXPECT_FALSE(linhaCorrente.executandoPrograma);
    EXPECT_TRUE(executadas.empty());
    ASSERT_EQ(plataforma::roteiro::registros().size(), 1u);
    EXPECT_NE(plataforma::roteiro::registros()[0].texto.find(arquivo()), std::string::npos);
    // The next run, with the file readable in its place, really runs.
    std::filesystem::remove(arquivo());
    escreverPrograma("A1\r\n");
    EXPECT_EQ(executarPrograma(-1, false), 0);
    EXPECT_EQ(executadas, (Linhas{"A1"}));
}

// The progress display of a run goes from line to line without being
// cleared between them (each clearing was a change of the window's display
// twice a line), a statement's lock on it ends with its line, and the run
// clears it at its end.
TEST_F(ProgramaTeste, TheRunsProgressStaysBetweenLinesAndGoesAtItsEnd) {
    constexpr int linhas = 40;
    std::string texto;
    for (int k = 1; k <= linhas; ++k) texto += "A" + std::to_string(k) + "\r\n";
    escreverPrograma(texto);
    plataforma::SuperficieProgresso& progresso = plataforma::superficieProgresso();
    int mudancas = 0, vazios = 0;
    const auto antes = progresso.aoMudar;
    progresso.aoMudar = [&] {
        ++mudancas;
        // Cleared between two lines of the run.
        if (!executadas.empty() && executadas.size() < linhas && progresso.texto().empty()) ++vazios;
    };
    bool travadoNaLinhaSeguinte = true;
    aoExecutar = [&](const std::string& linha) {
        // A statement takes the display for itself; the next line finds it free.
        if (linha == "A5") atualizarProgresso(1, 3, true);
        if (linha == "A6") travadoNaLinhaSeguinte = progressoTravado;
    };
    EXPECT_EQ(executarPrograma(-1, false), 0);
    progresso.aoMudar = antes;
    EXPECT_EQ(executadas.size(), static_cast<size_t>(linhas));
    EXPECT_FALSE(travadoNaLinhaSeguinte);
    // One change a line at most (the display's text moves by a line's share),
    // the statement's own two, and the hiding at the end.
    EXPECT_LE(mudancas, linhas + 4);
    EXPECT_EQ(vazios, 0);
    EXPECT_TRUE(progresso.texto().empty());
}

// The redraws of a long run that draws at its end, over a simulated pass of
// 60 s whose lines are checked every 10 ms: the first comes a second in; a
// cheap redraw comes about every second; one that costs as much as the
// drawing has grown (a tenth of the time the pass has run) never takes more
// than a twentieth of the pass beyond the one redraw under way.
TEST(CadenciaRedesenhoTeste, RedrawsComeEachSecondWithinATwentiethOfTheRun) {
    using namespace std::chrono;
    struct Caso {
        const char* nome;
        double custoFixo;      // seconds a redraw takes
        double custoPorSegundo;  // plus this share of the time run so far
        int minimo, maximo;      // redraws expected
    };
    for (const Caso& caso : {Caso{"cheap", 0.001, 0, 57, 60}, Caso{"growing with the drawing", 0, 0.1, 3, 30}}) {
        SCOPED_TRACE(caso.nome);
        const steady_clock::time_point inicio{};
        CadenciaRedesenho cadencia(inicio);
        auto agora = inicio;
        const auto fimPasso = inicio + seconds(60);
        int redesenhos = 0;
        duration<double> gasto{0}, primeiro{-1}, maior{0};
        while (agora < fimPasso) {
            agora += milliseconds(10);
            if (!cadencia.redesenharAgora(agora)) continue;
            const duration<double> decorrido = agora - inicio;
            if (redesenhos++ == 0) primeiro = decorrido;
            const duration<double> custo{caso.custoFixo + caso.custoPorSegundo * decorrido.count()};
            const auto fim = agora + duration_cast<steady_clock::duration>(custo);
            cadencia.redesenhou(agora, fim);
            gasto += custo;
            maior = std::max(maior, custo);
            agora = fim;
        }
        EXPECT_NEAR(primeiro.count(), 1.0, 0.011);
        EXPECT_GE(redesenhos, caso.minimo);
        EXPECT_LE(redesenhos, caso.maximo);
        EXPECT_LE(gasto.count(), duration<double>(agora - inicio).count() / 20 + maior.count());
    }
}

// The program text: byte-exact appends, replacing lines, undo and redo, the
// first store after start-up, the search outside quotes and the boxes.
#include "apoio_programa.h"
#include "support/arvore_teste.h"

#include <filesystem>
#include <set>
#include <sys/stat.h>

#include "windows/editor/janela_texto.h"
#include "kernel/geometry/arvore_elementos.h"
#include "platform/arvore.h"
#include "platform/arquivos.h"

using plataforma::roteiro::registros;

namespace {

// Puts a text into the editor as the program's text, saved.
void definirTextoEditor(const std::string& texto) {
    editorPrograma().rtb.definirTexto(texto);
    ASSERT_EQ(salvarTextoPrograma(), 0);
}

}  // namespace

TEST_F(ProgramaTeste, AppendsGiveByteExactFiles) {
    struct Caso {
        std::string antes;
        int32_t profundidade;
        std::string linha;
        std::string depois;
    };
    const Caso casos[] = {
        {"", 0, "  P1=X0,Y0  ", "P1=X0,Y0\r\n"},
        {"A\r\n", 0, "B", "A\r\nB\r\n"},
        {"A\r\n\r\n\r\n", 0, "B", "A\r\nB\r\n"},   // trailing empty lines absorbed
        {"A", 0, "B", "A\r\nB\r\n"},               // a missing line end added
        {"A\n\n", 0, "B", "A\r\nB\r\n"},
        {"\r\n\r\n", 0, "B", "B\r\n"},
        {"A\r\n", 2, "B", "A\r\n        B\r\n"},   // 4 blanks per open block
        {"A\r\n", 2, "ELSE", "A\r\n    ELSE\r\n"}, // at the level of its IF
        {"A\r\n", 1, "ENDIF", "A\r\n    ENDIF\r\n"},
        {"A\r\n", 1, "FOR I=1 TO 3", "A\r\nFOR I=1 TO 3\r\n"},
        {"A\r\n", 1, "if", "A\r\n    if\r\n"},     // the block words match as written
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.antes + "|" + caso.linha);
        definirTextoEditor(caso.antes);
        profundidadeBlocos = caso.profundidade;
        acrescentarLinhaPrograma(caso.linha);
        EXPECT_EQ(lerPrograma(), caso.depois);
        EXPECT_EQ(editorPrograma().rtb.texto(), caso.depois);
        EXPECT_FALSE(editorPrograma().modificado);
    }
    EXPECT_TRUE(executadas.empty());
}

TEST_F(ProgramaTeste, AppendFillsTheLineRecordWithItsPlace) {
    editorPrograma().rtb.definirTexto("");
    executarPrograma(-1, false);  // no file: an empty program
    acrescentarLinhaPrograma("P1");
    acrescentarLinhaPrograma("P22");
    Programa& programa = documentoAtual.programa;
    ASSERT_EQ(programa.ultimaLinha, 2);
    EXPECT_EQ(programa.linhas[2].texto, "P22");
    EXPECT_EQ(programa.posicao(2), 5);
    EXPECT_GE(programa.linhas.size(), 5u);
    // Its place is good for a replacement without a run in between.
    std::string novo = "P3";
    substituirLinhaNoEditor(1, novo, false);
    EXPECT_EQ(lerPrograma(), "P3\r\nP22\r\n");
}

// Lines stored inside a save group reach the file once, when the group
// closes; a run started meanwhile reads them from the file all the same.
TEST_F(ProgramaTeste, AGroupSavesOnceAndARunFindsItsLines) {
    definirTextoEditor("A\r\n");
    abrirGrupoGravacao();
    acrescentarLinhaPrograma("B");
    acrescentarLinhaPrograma("C");
    EXPECT_EQ(lerPrograma(), "A\r\n");
    executarPrograma(-1, false);
    EXPECT_EQ(executadas, (std::vector<std::string>{"A", "B", "C"}));
    acrescentarLinhaPrograma("D");
    EXPECT_EQ(lerPrograma(), "A\r\nB\r\nC\r\n");
    fecharGrupoGravacao();
    EXPECT_EQ(lerPrograma(), "A\r\nB\r\nC\r\nD\r\n");
    EXPECT_EQ(editorPrograma().rtb.texto(), lerPrograma());
}

// Opening another program, or a new one, while a group holds lines back
// writes them to the program they were stored in, and only there.
TEST_F(ProgramaTeste, LeavingTheProgramKeepsTheLinesAGroupHeldBack) {
    for (const bool novo : {false, true}) {
        SCOPED_TRACE(novo ? "new" : "open");
        arquivosSessao().nomePROG = pasta / "prog.kvc";
        arquivosSessao().tipoDoArquivo = 1;
        definirTextoEditor("A\r\n");
        escreverArquivo(pasta / "outro.kvc", "X\r\n");
        abrirGrupoGravacao();
        acrescentarLinhaPrograma("B");
        std::string nome = pasta / "outro.kvc";
        if (novo) editorPrograma().novoArquivo();
        else editorPrograma().abrirArquivo(nome);
        fecharGrupoGravacao();
        EXPECT_EQ(lerArquivo(pasta / "prog.kvc"), "A\r\nB\r\n");
        EXPECT_EQ(lerArquivo(pasta / "outro.kvc"), "X\r\n");
    }
}

TEST_F(ProgramaTeste, NothingIsAppendedDuringARun) {
    definirTextoEditor("A\r\n");
    linhaCorrente.executandoPrograma = true;
    acrescentarLinhaPrograma("B");
    EXPECT_EQ(lerPrograma(), "A\r\n");
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, 0);
}

TEST_F(ProgramaTeste, IdLineGoesToTheTopAndTheProgramRunsAgain) {
    definirTextoEditor("P1\r\n");
    acrescentarLinhaPrograma("ID=Flange 12");
    EXPECT_EQ(lerPrograma(), "ID=Flange 12\r\n\r\nP1\r\n");
    EXPECT_EQ(executadas, (std::vector<std::string>{"ID=Flange 12", "P1"}));
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, 4);
    EXPECT_FALSE(editorPrograma().modificado);
}

TEST_F(ProgramaTeste, RtfAppendsKeepTheLineColour) {
    arquivosSessao().tipoDoArquivo = 0;
    definirTextoEditor("");
    linhaCorrente.corLinhaEditor = 0;
    acrescentarLinhaPrograma("P1");
    linhaCorrente.corLinhaEditor = 128;
    acrescentarLinhaPrograma("RE=note");

    plataforma::TextoRico esperado;
    // The second line replaces the final line end: that line end and the
    // new line take the new colour.
    esperado.definirTexto("P1\r\n");
    esperado.definirSelStart(2);
    esperado.definirSelLength(2);
    esperado.definirSelColor(128);
    esperado.definirSelText("\r\nRE=note\r\n");
    EXPECT_EQ(lerPrograma(), esperado.codigoRtf());

    plataforma::TextoRico lido;
    ASSERT_EQ(lido.carregarArquivo(arquivo(), plataforma::formatoRtf), 0);
    EXPECT_EQ(lido.texto(), "P1\r\nRE=note\r\n");
    EXPECT_EQ(lido.corEm(4), 128u);
    EXPECT_EQ(lido.corEm(1), 0u);
    EXPECT_EQ(lido.corEm(0), 0u);
}

TEST_F(ProgramaTeste, FirstStoreAfterStartUpReplacesAnOldFileOnlyByACompleteSave) {
    escreverPrograma("OLD1\r\nOLD2\r\n");
    programaNaoCarregado = true;
    editorPrograma().rtb.definirTexto("");
    acrescentarLinhaPrograma("P1");
    EXPECT_EQ(lerPrograma(), "P1\r\n");
    EXPECT_FALSE(programaNaoCarregado);
    // No temporary file is left beside it.
    int arquivos = 0;
    for ([[maybe_unused]] const auto& entrada : std::filesystem::directory_iterator(pasta.caminho())) ++arquivos;
    EXPECT_EQ(arquivos, 1);
}

TEST_F(ProgramaTeste, ReadOnlyProgramFileIsReportedAndKept) {
    escreverPrograma("OLD\r\n");
    chmod(arquivo().c_str(), 0444);
    programaNaoCarregado = true;
    editorPrograma().rtb.definirTexto("");
    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    acrescentarLinhaPrograma("P1");
    EXPECT_EQ(lerPrograma(), "OLD\r\n");
    EXPECT_TRUE(plataforma::somenteLeitura(arquivo()));
    ASSERT_EQ(registros().size(), 1u);
    EXPECT_NE(registros()[0].texto.find("Path/File access error."), std::string::npos);
    EXPECT_NE(registros()[0].texto.find(arquivo()), std::string::npos);
}

namespace {

// Every line of the store that has a place must stand there in the editor's
// text, and every non-empty line of the text must be some line's: checked
// against the text split by hand (CR LF or LF ends a line).
void conferirLugares(const std::string& passo) {
    SCOPED_TRACE(passo);
    const std::string& texto = editorPrograma().rtb.texto();
    std::set<std::pair<int32_t, std::string>> doTexto, doPrograma;
    for (size_t inicio = 0;;) {
        const size_t lf = texto.find('\n', inicio);
        std::string linha = texto.substr(inicio, lf == std::string::npos ? std::string::npos : lf - inicio);
        if (lf != std::string::npos && !linha.empty() && linha.back() == '\r') linha.pop_back();
        if (!linha.empty()) doTexto.emplace(static_cast<int32_t>(inicio) + 1, linha);
        if (lf == std::string::npos) break;
        inicio = lf + 1;
    }
    const Programa& programa = documentoAtual.programa;
    for (int32_t k = 1; k <= programa.ultimaLinha; ++k) {
        const std::string linha = programa.linhas[static_cast<size_t>(k)].texto;
        const int32_t p = programa.posicao(static_cast<size_t>(k));
        if (linha.empty()) continue;
        ASSERT_GT(p, 0) << "line " << k;
        doPrograma.emplace(p, linha);
    }
    EXPECT_EQ(doPrograma, doTexto);
}

}  // namespace

// The places of the lines follow the editor's text through a load (CR LF,
// LF, a line of 70,000 bytes), lines replaced before and after others,
// removed, typed at the end, the last line undone and redone, and a reload.
TEST_F(ProgramaTeste, EditsKeepEveryLineOnItsPlaceInTheText) {
    const std::string longa = "' " + std::string(70000, 'z');
    escreverPrograma("A = 1\r\nBB = 2\nC = 3\r\n" + longa + "\r\nD = 4\r\n\r\nE = 5\r\n");
    executarPrograma(-1, false);
    conferirLugares("loaded");
    struct Passo {
        int32_t linha;
        const char* texto;
    };
    for (const Passo& passo : {Passo{2, "BBBBBB = 22"}, Passo{5, "D=4"}, Passo{1, "A = 11"}, Passo{3, ""},
                               Passo{4, "' short"}, Passo{7, "E = 55555"}, Passo{2, ""}, Passo{4, "' long again"}}) {
        std::string texto = passo.texto;
        substituirLinhaNoEditor(passo.linha, texto, false);
        conferirLugares("line " + std::to_string(passo.linha) + " <- " + passo.texto);
    }
    acrescentarLinhaPrograma("F = 6");
    conferirLugares("typed");
    std::string texto = "D = 44";
    substituirLinhaNoEditor(5, texto, false);
    conferirLugares("after typed");
    editarUltimaLinha();
    conferirLugares("undone");
    ASSERT_EQ(refazerUltimaLinha(), 0);
    conferirLugares("redone");
    executarPrograma(-1, false);
    conferirLugares("reloaded");
    EXPECT_NE(editorPrograma().rtb.texto().find("D = 44"), std::string::npos);
}

TEST_F(ProgramaTeste, ReplacingALineMovesTheLaterPositions) {
    escreverPrograma("A\r\nBB\r\nC\r\n");
    executarPrograma(-1, false);
    Programa& programa = documentoAtual.programa;
    ASSERT_EQ(programa.posicao(3), 8);

    std::string texto = "  XYZ ";
    substituirLinhaNoEditor(2, texto, false);
    EXPECT_EQ(texto, "XYZ");
    EXPECT_EQ(lerPrograma(), "A\r\nXYZ\r\nC\r\n");
    EXPECT_EQ(programa.linhas[2].texto, "XYZ");
    EXPECT_EQ(programa.posicao(3), 9);

    // An empty text removes the line and its line end.
    texto.clear();
    substituirLinhaNoEditor(2, texto, false);
    EXPECT_EQ(lerPrograma(), "A\r\nC\r\n");
    EXPECT_EQ(programa.posicao(3), 4);
    EXPECT_EQ(programa.posicao(2), 0);

    // The moved position still finds its line.
    texto = "D";
    substituirLinhaNoEditor(3, texto, false);
    EXPECT_EQ(lerPrograma(), "A\r\nD\r\n");
}

TEST_F(ProgramaTeste, RemovingALineOfAnLfFileTakesOnlyItsOwnLineEnd) {
    escreverPrograma("A\nBB\nC\n");
    executarPrograma(-1, false);
    std::string texto;
    substituirLinhaNoEditor(2, texto, false);
    EXPECT_EQ(lerPrograma(), "A\nC\n");
    EXPECT_EQ(documentoAtual.programa.posicao(3), 3);
}

TEST_F(ProgramaTeste, ALineWithoutAValidPlaceChangesOnlyTheStore) {
    escreverPrograma("A\r\nB\r\n");
    executarPrograma(-1, false);
    Programa& programa = documentoAtual.programa;
    programa.definirPosicao(2, 1);  // stale: line 1 stands there
    std::string texto = "X";
    substituirLinhaNoEditor(2, texto, false);
    EXPECT_EQ(lerPrograma(), "A\r\nB\r\n");
    EXPECT_EQ(programa.linhas[2].texto, "X");
    programa.definirPosicao(2, 0);
    substituirLinhaNoEditor(2, texto, false);
    EXPECT_EQ(lerPrograma(), "A\r\nB\r\n");
    // A line number outside the program changes nothing.
    substituirLinhaNoEditor(7, texto, false);
    substituirLinhaNoEditor(0, texto, false);
    EXPECT_EQ(lerPrograma(), "A\r\nB\r\n");
}

TEST_F(ProgramaTeste, FormattedReplacementKeepsTheComment) {
    escreverPrograma("A\r\nB\r\nC\r\n");
    executarPrograma(-1, false);
    std::string texto = "PF1,L1,L2,L3 ' note";
    substituirLinhaNoEditor(1, texto, true);
    EXPECT_EQ(texto, "PF1, L1, TO, L3 ' note");
    texto = "PF1,L1,L2,L3";
    substituirLinhaNoEditor(2, texto, true);
    EXPECT_EQ(texto, "PF1, L1, TO, L3");
    // A variable line is only trimmed.
    texto = "  [A]=L1,L2,L3 ";
    substituirLinhaNoEditor(3, texto, true);
    EXPECT_EQ(texto, "[A]=L1,L2,L3");
    EXPECT_EQ(lerPrograma(), "PF1, L1, TO, L3 ' note\r\nPF1, L1, TO, L3\r\n[A]=L1,L2,L3\r\n");
}

TEST_F(ProgramaTeste, UndoAndRedoTheLastLine) {
    definirTextoEditor("");
    acrescentarLinhaPrograma("P1");
    acrescentarLinhaPrograma("P2");
    editarUltimaLinha();
    EXPECT_EQ(lerPrograma(), "P1\r\n");
    EXPECT_EQ(linhasDesfeitas, (std::vector<std::string>{"P2"}));
    EXPECT_EQ(executadas, (std::vector<std::string>{"P1"}));  // the program ran again

    editarUltimaLinha();
    EXPECT_EQ(lerPrograma(), "");
    EXPECT_EQ(linhasDesfeitas, (std::vector<std::string>{"P2", "P1"}));

    executadas.clear();
    EXPECT_EQ(refazerUltimaLinha(), 0);
    EXPECT_EQ(refazerUltimaLinha(), 0);
    EXPECT_EQ(executadas, (std::vector<std::string>{"P1", "P2"}));
    EXPECT_TRUE(linhasDesfeitas.empty());
    EXPECT_EQ(lerPrograma(), "P1\r\nP2\r\n");
    EXPECT_EQ(refazerUltimaLinha(), 0);  // nothing left to redo
}

TEST_F(ProgramaTeste, UndoCases) {
    struct Caso {
        std::string antes, depois, desfeita;
    };
    const Caso casos[] = {
        {"A\r\nB\r\n", "A\r\n", "B"},
        {"A\r\nB", "A", "B"},           // no final line end: the whole last line goes
        {"A\r\n\r\n", "A\r\n", ""},     // the empty last line
        {"A\r\n", "", "A"},
        {"A", "", "A"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.antes);
        escreverPrograma(caso.antes);
        executarPrograma(-1, false);
        linhasDesfeitas.clear();
        editarUltimaLinha();
        EXPECT_EQ(lerPrograma(), caso.depois);
        EXPECT_EQ(linhasDesfeitas, std::vector<std::string>{caso.desfeita});
    }
    // An empty program: nothing to undo.
    escreverPrograma("");
    executarPrograma(-1, false);
    linhasDesfeitas.clear();
    editarUltimaLinha();
    EXPECT_TRUE(linhasDesfeitas.empty());
}

TEST_F(ProgramaTeste, SearchOutsideQuotesAndParentheses) {
    struct Caso {
        std::string linha;
        int32_t inicio;
        int32_t posicao;
    };
    const Caso casos[] = {
        {"A;B", 0, 2},
        {"A;B;C", 3, 4},
        {"\"a;b\"", 0, 0},
        {"X=(1;2)", 0, 0},
        {"X=(\"a;b\");2", 0, 10},  // a quote inside parentheses opens nothing
        {"\"(\";1", 0, 4},         // a parenthesis inside quotes counts for nothing
        {"AB", 0, 0},
        {"", 0, 0},
        {"A;B", 9, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linha);
        EXPECT_EQ(localizarForaDeAspas(";", caso.linha, caso.inicio), caso.posicao);
    }
    EXPECT_EQ(localizarForaDeAspas("b", "a,B", 0), 3);  // letters in any case
}

TEST_F(ProgramaTeste, YesNoBoxes) {
    plataforma::roteiro::responderCaixa(plataforma::respostaSim);
    plataforma::roteiro::responderCaixa(plataforma::respostaNao);
    plataforma::roteiro::responderCaixa(plataforma::respostaSim);
    EXPECT_TRUE(perguntarSimNaoMensagens("m.mac"));
    EXPECT_FALSE(confirmarApagarArquivo("b.dat"));
    EXPECT_TRUE(perguntarMensagem(718));
    ASSERT_EQ(registros().size(), 3u);
    EXPECT_EQ(registros()[0].texto, "The file\nm.mac\nwas modified, do I save it ?");
    EXPECT_EQ(registros()[1].texto, "Delete file\nb.dat\n");
    EXPECT_EQ(registros()[2].texto, "Delete file");
    EXPECT_EQ(registros()[0].titulo, "Orvane");
    EXPECT_EQ(registros()[0].icone, static_cast<int>(plataforma::Icone::pergunta));
    EXPECT_EQ(registros()[0].botoes, static_cast<int>(plataforma::Botoes::simNao));
}

TEST_F(ProgramaTeste, EditLineSelectsTheOffendingWord) {
    ultimoErro = {2, "Q7", "PF1, Q7"};
    plataforma::roteiro::acrescentar({"texto", plataforma::respostaOk, {}, [] {
                                          JanelaDeTexto& janela = janelaDeTexto();
                                          EXPECT_EQ(janela.rtb.selText(), "Q7");
                                          janela.rtb.definirSelText("P3");
                                      }});
    std::string texto = "PF1, Q7";
    EXPECT_TRUE(editarLinha(texto));
    EXPECT_EQ(texto, "PF1, P3");

    // The line is edited spelled out and stored folded.
    plataforma::roteiro::acrescentar({"texto", plataforma::respostaOk, {}, [] {
                                          EXPECT_EQ(janelaDeTexto().rtb.texto(), "PF1, L1, L2, L3");
                                      }});
    texto = "PF1, L1, TO, L3";
    EXPECT_TRUE(editarLinha(texto));
    EXPECT_EQ(texto, "PF1, L1, TO, L3");

    plataforma::roteiro::acrescentar({"texto", plataforma::respostaCancelar, {}, [] {
                                          janelaDeTexto().rtb.definirTexto("changed");
                                      }});
    texto = "PF1, Q7";
    EXPECT_FALSE(editarLinha(texto));
    EXPECT_EQ(texto, "PF1, Q7");
}

TEST_F(ProgramaTeste, SaveAndSaveAs) {
    definirTextoEditor("");
    editorPrograma().rtb.definirTexto("P1\r\n");
    abrirArquivoPrograma(0);
    EXPECT_EQ(lerPrograma(), "P1\r\n");

    const std::string novo = pasta / "novo.kvc";
    plataforma::roteiro::acrescentar({"arquivo", plataforma::respostaOk, novo, {}});
    abrirArquivoPrograma(1);
    EXPECT_EQ(arquivosSessao().nomePROG, novo);
    EXPECT_EQ(lerArquivo(novo), "P1\r\n");
}

TEST_F(ProgramaTeste, ShowLineOfTheSelectedTreeNode) {
    escreverPrograma("A\r\nPF1, L1, TO, L3\r\n");
    executarPrograma(-1, false);
    plataforma::Arvore arvore;
    usarArvoreDocumento(&arvore);
    const int no = arvore.adicionar("", "PF1", "PF1");
    arvore.selecionar(no);
    arvore.definirVinculo(no, {plataforma::TipoNo::linhaGeometria, 2});
    plataforma::roteiro::acrescentar({"texto", plataforma::respostaCancelar, {}, {}});
    EXPECT_EQ(mostrarLinha(), 0);
    ASSERT_EQ(registros().size(), 1u);
    EXPECT_EQ(registros()[0].texto, "PF1, L1, L2, L3");  // spelled out
    EXPECT_FALSE(janelaDeTexto().okVisivel);                   // showing only

    // A link naming no line of the program shows nothing.
    using plataforma::TipoNo;
    for (const plataforma::VinculoNo v : {plataforma::VinculoNo{TipoNo::linhaGeometria, 9}, {TipoNo::linhaGeometria, 0},
                                          {TipoNo::linhaTecnologia, -2}, {TipoNo::ramoTecnologia, 0}, {}}) {
        arvore.definirVinculo(no, v);
        EXPECT_EQ(mostrarLinha(), 0);
    }
    EXPECT_EQ(registros().size(), 1u);
    usarArvoreDocumento(nullptr);
}

// A read-only program is never changed behind the file's back: the undo and
// the replacement of a line are reported and leave the text, the line store
// and the undo stack as they were.
TEST_F(ProgramaTeste, ReadOnlyProgramRefusesUndoAndReplacement) {
    definirTextoEditor("");
    acrescentarLinhaPrograma("P1");
    acrescentarLinhaPrograma("P2");
    editorPrograma().somenteLeitura = true;
    const std::string texto = editorPrograma().rtb.texto();
    const std::vector<std::string> desfeitas = linhasDesfeitas;

    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    editarUltimaLinha();
    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    std::string novo = "P9";
    substituirLinhaNoEditor(1, novo, false);

    EXPECT_EQ(editorPrograma().rtb.texto(), texto);
    EXPECT_EQ(lerPrograma(), "P1\r\nP2\r\n");
    EXPECT_EQ(documentoAtual.programa.linhas[1].texto, "P1");
    EXPECT_EQ(linhasDesfeitas, desfeitas);
    EXPECT_TRUE(executadas.empty());  // no run either
    ASSERT_EQ(registros().size(), 2u);
    for (const auto& registro : registros()) EXPECT_EQ(registro.texto, obterMensagemGeral(607) + "\n" + arquivo() + "\n\n");
    editorPrograma().somenteLeitura = false;
}

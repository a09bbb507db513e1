// The program editor: open, save question, save as, close and the new program.
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/regras_editor.h"
#include "platform/widgets/aplicacao.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/ambiente_teste.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"

using namespace plataforma;

namespace {

// Queues one answer for the file dialog. Answers are taken in the order they were queued, so this
// must come before the call that opens the dialog. A cancel needs no name.
void responderArquivo(int resposta, const std::string& nome = {}) {
    roteiro::acrescentar({"arquivo", resposta, nome, {}});
}

// Queues one command for the loop inside mostrarModal. The action runs while the editor is still
// shown and before the close or exit is handled, so edits made in it count for the save question.
void responderEditor(int resposta, std::function<void()> acao = {}) {
    roteiro::acrescentar({"editor", resposta, {}, std::move(acao)});
}

// Shared setup for the editor tests. GoogleTest builds a new fixture object for each test, but
// editorPrograma() and arquivosSessao() outlive it, so text, flags and format can carry over. A
// test has to set or open whatever it depends on.
class Editor : public ::testing::Test {
protected:
    void SetUp() override {
        idioma = 2;
        carregarMensagensIngles();
        diretorioPROG = pasta / "PROG";
        std::filesystem::create_directories(diretorioPROG);
        arquivoConfiguracao = pasta / "Sarpel.ini";
        // The text after the semicolon and the second line are there so that the open test can
        // show that only the folder value gets replaced.
        escreverArquivo(arquivoConfiguracao, "PROG Directory = old;Orvane program directory.\r\nX=1\r\n");
        arquivosSessao().diretorio0 = diretorioPROG + "/";
        editorPrograma();  // the one-time load
        // Empties both the pending steps and the records, because the tests count records from
        // zero.
        roteiro::limpar();
    }
    // A step left over means that a dialog or question the test expected never appeared.
    void TearDown() override { EXPECT_TRUE(roteiro::vazio()) << "unused scripted steps"; }

    // An RTF program file as the editor writes it.
    std::string arquivoRtf(const std::string& nome, const std::string& texto) {
        // Written through a separate TextoRico, so preparing a file leaves the editor's text,
        // flags and program name alone.
        TextoRico rtb;
        rtb.definirTexto(texto);
        rtb.salvarArquivo(pasta / nome, formatoRtf);
        return pasta / nome;
    }
    // Opens a file and answers nothing: a successful open shows no box.
    void abrir(std::string nome) { ASSERT_EQ(editorPrograma().abrirArquivo(nome), 0); }
    // Appends by replacing the empty selection at the end of the text. This keeps what is there
    // and marks the program as changed, which a later save needs before it writes.
    void editar(const std::string& texto) {
        editorPrograma().rtb.definirSelStart(static_cast<int32_t>(editorPrograma().rtb.texto().size()));
        editorPrograma().rtb.definirSelText(texto);
    }

    PastaTemporaria pasta;
};

// Checks the state left by the one-time load, so it needs an editor that no earlier test in the
// same process has used to open a file.
TEST_F(Editor, StartsUntitledInTheProgramFolder) {
    EXPECT_EQ(editorPrograma().semNome, diretorioPROG + "/NoName");
    EXPECT_EQ(arquivosSessao().nomePROG, diretorioPROG + "/NoName.kvc");
    EXPECT_EQ(editorPrograma().Caption, "Orvane - " + arquivosSessao().nomePROG);
    EXPECT_FALSE(editorPrograma().modificado);
}

TEST_F(Editor, OpensRtfThenPlainTextAfterInvalidFormat) {
    EditorPrograma& ed = editorPrograma();
    abrir(arquivoRtf("a.kvc", "P1=X0,Y0\r\n"));
    EXPECT_EQ(ed.rtb.texto(), "P1=X0,Y0\r\n");
    // Format 0 is RTF and 1 is plain text. The session keeps the value, and the next save follows
    // it.
    EXPECT_EQ(arquivosSessao().tipoDoArquivo, 0);
    EXPECT_EQ(arquivosSessao().nomePROG, pasta / "a.kvc");
    EXPECT_TRUE(ed.recemAberto);
    EXPECT_FALSE(ed.modificado);
    EXPECT_EQ(ed.Caption, "Orvane - " + (pasta / "a.kvc"));
    // The program folder is remembered, in memory and in the settings file.
    EXPECT_EQ(diretorioPROG, pasta.caminho());
    EXPECT_EQ(lerArquivo(arquivoConfiguracao),
              "PROG Directory = " + pasta.caminho() + ";Orvane program directory.\r\nX=1\r\n");

    // A plain file, named between quotes: loaded as text, the format moves to 1
    // and the next save writes plain text.
    escreverArquivo(pasta / "b.kvc", "L1=P1,A0\nC1=P1,R5\n");
    abrir("\"" + (pasta / "b.kvc") + "\"");
    EXPECT_EQ(ed.rtb.texto(), "L1=P1,A0\nC1=P1,R5\n");
    EXPECT_EQ(arquivosSessao().tipoDoArquivo, 1);
    EXPECT_EQ(arquivosSessao().nomePROG, pasta / "b.kvc");
    editar("P2=X1,Y1\n");
    ASSERT_TRUE(ed.SalvarArquivo(ModoSalvar::salvar));
    EXPECT_EQ(lerArquivo(pasta / "b.kvc"), "L1=P1,A0\nC1=P1,R5\nP2=X1,Y1\n");
    // The failed RTF attempt on the plain file is silent: falling back to text shows no box.
    EXPECT_TRUE(roteiro::registros().empty());
}

// abrirArquivo puts the format back to 0 before it knows whether there is a file to load. After a
// failed or cancelled open the old text and name remain, but the format no longer tells how that
// text was loaded.
TEST_F(Editor, MissingFileOrCancelledDialogChangesOnlyTheFormat) {
    EditorPrograma& ed = editorPrograma();
    // A plain file brings the format to 1, which makes the reset to 0 visible below.
    escreverArquivo(pasta / "t.kvc", "P1=X0,Y0\r\n");
    abrir(pasta / "t.kvc");
    editar("X");
    ASSERT_EQ(arquivosSessao().tipoDoArquivo, 1);

    std::string nome = pasta / "missing.kvc";
    EXPECT_EQ(ed.abrirArquivo(nome), 1);
    EXPECT_EQ(arquivosSessao().tipoDoArquivo, 0);
    EXPECT_EQ(ed.rtb.texto(), "P1=X0,Y0\r\nX");
    EXPECT_EQ(arquivosSessao().nomePROG, pasta / "t.kvc");
    // The edit above had already cleared this flag, and the failed open does not set it again.
    EXPECT_FALSE(ed.recemAberto);
    EXPECT_TRUE(roteiro::registros().empty());

    // Set back to 1 by hand, so that the cancelled dialog has a reset of its own to show.
    arquivosSessao().tipoDoArquivo = 1;
    responderArquivo(respostaCancelar);
    // An empty name is what makes abrirArquivo open the dialog.
    nome.clear();
    // A cancelled dialog returns 0, the same as a successful open, while a missing file returns 1.
    // The result alone does not tell a caller that a program was loaded.
    EXPECT_EQ(ed.abrirArquivo(nome), 0);
    EXPECT_EQ(arquivosSessao().tipoDoArquivo, 0);
    EXPECT_EQ(ed.rtb.texto(), "P1=X0,Y0\r\nX");
    EXPECT_EQ(arquivosSessao().nomePROG, pasta / "t.kvc");
    // The dialog offered the program folder, for opening.
    ASSERT_EQ(roteiro::registros().size(), 1u);
    // Its title: what is asked.
    EXPECT_EQ(roteiro::registros()[0].titulo, "Open: ");

    // A lone quote names no file: it never opens the dialog.
    nome = "\"";
    EXPECT_EQ(ed.abrirArquivo(nome), 1);
}

TEST_F(Editor, OpensTheFileChosenInTheDialog) {
    const std::string arquivo = arquivoRtf("d.kvc", "P9=X9,Y9\r\n");
    responderArquivo(respostaOk, arquivo);
    std::string nome;
    EXPECT_EQ(editorPrograma().abrirArquivo(nome), 0);
    EXPECT_EQ(editorPrograma().rtb.texto(), "P9=X9,Y9\r\n");
    EXPECT_EQ(arquivosSessao().nomePROG, arquivo);
}

// Yes writes and returns true but leaves modificado set; No returns true, writes nothing and
// clears it; Cancel returns false and keeps it. A true result therefore means "go on", not
// "saved".
TEST_F(Editor, SaveQuestionAnswers) {
    struct Caso {
        int resposta;
        bool resultado;
        bool escrito;
        bool modificadoDepois;
    };
    for (const Caso& caso : {Caso{respostaSim, true, true, true}, Caso{respostaNao, true, false, false},
                             Caso{respostaCancelar, false, false, true}}) {
        SCOPED_TRACE(caso.resposta);
        EditorPrograma& ed = editorPrograma();
        // Written afresh on each pass, since the Yes pass leaves the added line in the file.
        const std::string arquivo = arquivoRtf("q.kvc", "P1=X0,Y0\r\n");
        abrir(arquivo);
        roteiro::limpar();
        editar("L1=P1,A0\r\n");
        roteiro::responderCaixa(caso.resposta);
        EXPECT_EQ(ed.SalvarArquivo(ModoSalvar::perguntarSeModificado), caso.resultado);
        ASSERT_EQ(roteiro::registros().size(), 1u);
        EXPECT_EQ(roteiro::registros()[0].texto, "File\n\"" + arquivo + "\"\nmodified, save ?");
        EXPECT_EQ(roteiro::registros()[0].botoes, static_cast<int>(Botoes::simNaoCancelar));
        TextoRico lido;
        ASSERT_EQ(lido.carregarArquivo(arquivo, formatoRtf), 0);
        // Compares two booleans: the file must hold the added line exactly when the case says it
        // was written.
        EXPECT_EQ(lido.texto() == "P1=X0,Y0\r\nL1=P1,A0\r\n", caso.escrito);
        EXPECT_EQ(ed.modificado, caso.modificadoDepois);
    }
}

// After a save modificado stays true, yet neither mode writes or asks again until the text
// changes. The decision to save therefore cannot rest on modificado alone.
TEST_F(Editor, UnchangedTextIsNotWrittenAgain) {
    EditorPrograma& ed = editorPrograma();
    const std::string arquivo = arquivoRtf("u.kvc", "P1=X0,Y0\r\n");
    abrir(arquivo);
    EXPECT_TRUE(ed.SalvarArquivo(ModoSalvar::perguntarSeModificado));  // not modified: no question
    editar("A");
    ASSERT_TRUE(ed.SalvarArquivo(ModoSalvar::salvar));
    // With the file gone, any further write would create it again, so its absence at the end
    // proves that nothing was written.
    std::filesystem::remove(arquivo);
    EXPECT_TRUE(ed.SalvarArquivo(ModoSalvar::salvar));
    EXPECT_TRUE(ed.SalvarArquivo(ModoSalvar::perguntarSeModificado));
    EXPECT_FALSE(std::filesystem::exists(arquivo));
    EXPECT_TRUE(roteiro::registros().empty());
}

// pedirNome goes through up to three stages: the dialog, the overwrite question if the chosen file
// exists, then the write. The program name changes only once the write has succeeded.
TEST_F(Editor, SaveAsThroughTheDialogConfirmsAnOverwrite) {
    EditorPrograma& ed = editorPrograma();
    const std::string original = arquivoRtf("o.kvc", "P1=X0,Y0\r\n");
    abrir(original);
    escreverArquivo(pasta / "existe.kvc", "antigo");

    // Cancelled dialog, then No to the overwrite question: nothing written.
    responderArquivo(respostaCancelar);
    EXPECT_FALSE(ed.SalvarArquivo(ModoSalvar::pedirNome));
    responderArquivo(respostaOk, pasta / "existe.kvc");
    roteiro::responderCaixa(respostaNao);
    EXPECT_FALSE(ed.SalvarArquivo(ModoSalvar::pedirNome));
    EXPECT_EQ(lerArquivo(pasta / "existe.kvc"), "antigo");
    EXPECT_EQ(arquivosSessao().nomePROG, original);
    // Three records: the cancelled dialog, the second dialog and the overwrite question. That is
    // why the question is at index 2.
    ASSERT_EQ(roteiro::registros().size(), 3u);
    EXPECT_EQ(roteiro::registros()[0].titulo, "Save: ");
    // The dialog is offered the current program's full path as its starting name.
    EXPECT_EQ(roteiro::registros()[0].texto, pasta.caminho() + "/o.kvc");
    EXPECT_EQ(roteiro::registros()[2].texto,
              "File\n\"" + (pasta / "existe.kvc") + "\",\nallready exists, overwrite ?");
    EXPECT_EQ(roteiro::registros()[2].botoes, static_cast<int>(Botoes::simNao));

    // Yes: written there, and that is the program's name from now on.
    responderArquivo(respostaOk, pasta / "existe.kvc");
    roteiro::responderCaixa(respostaSim);
    EXPECT_TRUE(ed.SalvarArquivo(ModoSalvar::pedirNome));
    EXPECT_EQ(arquivosSessao().nomePROG, pasta / "existe.kvc");
    EXPECT_EQ(ed.Caption, "Orvane - " + (pasta / "existe.kvc"));

    // A new name asks nothing more; save as writes even an unchanged text.
    responderArquivo(respostaOk, pasta / "novo.kvc");
    EXPECT_TRUE(ed.SalvarArquivo(ModoSalvar::pedirNome));
    TextoRico lido;
    ASSERT_EQ(lido.carregarArquivo(pasta / "novo.kvc", formatoRtf), 0);
    EXPECT_EQ(lido.texto(), "P1=X0,Y0\r\n");
    EXPECT_EQ(arquivosSessao().nomePROG, pasta / "novo.kvc");
}

// Covers a plain save, a save as onto another read-only file and a save as to a free name. Only
// the last one succeeds and changes the program name.
TEST_F(Editor, ReadOnlyFileIsNeverReplaced) {
    EditorPrograma& ed = editorPrograma();
    const std::string arquivo = arquivoRtf("ro.kvc", "P1=X0,Y0\r\n");
    const std::string antes = lerArquivo(arquivo);
    // The mode is set before the open, because opening is when the notice appears.
    chmod(arquivo.c_str(), 0444);
    // Opening says once that the program is read-only and that changes need
    // save as; it does not clear the mark.
    roteiro::responderCaixa(respostaOk);
    abrir(arquivo);
    EXPECT_TRUE(somenteLeitura(arquivo));
    EXPECT_TRUE(ed.somenteLeitura);
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros().back().texto, arquivo + "\n" + obterMensagemGeral(608));

    editar("L1=P1,A0\r\n");
    // The order matters: Yes answers the save question, and the next step answers the error box
    // that the failed write brings up.
    roteiro::responderCaixa(respostaSim);
    roteiro::responderCaixa(respostaOk);  // the error box
    EXPECT_FALSE(ed.SalvarArquivo(ModoSalvar::perguntarSeModificado));
    EXPECT_EQ(roteiro::registros().back().texto, "Path/File access error.\n" + arquivo + "\n\n");
    EXPECT_EQ(lerArquivo(arquivo), antes);
    EXPECT_TRUE(ed.modificado);

    // Save as onto it fails the same way and keeps the old program name.
    const std::string outro = arquivoRtf("ro2.kvc", "X");
    chmod(outro.c_str(), 0444);
    // Three answers for one call: the name, Yes to overwriting, and OK to the error box.
    responderArquivo(respostaOk, outro);
    roteiro::responderCaixa(respostaSim);
    roteiro::responderCaixa(respostaOk);
    EXPECT_FALSE(ed.SalvarArquivo(ModoSalvar::pedirNome));
    EXPECT_EQ(arquivosSessao().nomePROG, arquivo);
    // The editor's text contains L1=P1 and this file did not, so finding it here would mean that
    // the refused save had reached the file.
    EXPECT_EQ(lerArquivo(outro).find("L1=P1"), std::string::npos);
    EXPECT_TRUE(ed.somenteLeitura);

    // Save as under a name that can be written ends the read-only state.
    responderArquivo(respostaOk, pasta / "livre.kvc");
    // No file has this name yet, so only the dialog needs an answer.
    EXPECT_TRUE(ed.SalvarArquivo(ModoSalvar::pedirNome));
    EXPECT_FALSE(ed.somenteLeitura);
    EXPECT_EQ(arquivosSessao().nomePROG, pasta / "livre.kvc");
}

TEST_F(Editor, FormatQuestionForColouredPlainText) {
    EditorPrograma& ed = editorPrograma();
    escreverArquivo(pasta / "p.kvc", "P1=X0,Y0\r\n");
    abrir(pasta / "p.kvc");
    editar("' nota\r\n");
    ASSERT_TRUE(ed.SalvarArquivo(ModoSalvar::salvar));  // no rich content yet: no question
    EXPECT_TRUE(roteiro::registros().empty());

    ed.textoColorido = true;
    // The edit is needed as well as the colour flag: the text was just saved, and an unchanged
    // text would not be written.
    editar("X");
    arquivosSessao().setarTipo();
    roteiro::responderCaixa(respostaSim);
    ASSERT_TRUE(ed.SalvarArquivo(ModoSalvar::salvar));
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros()[0].texto,
              "File \n\"" + (pasta / "p.kvc") + "\",\nwas in TXT format, change ?");
    // Yes turns the session to RTF before the write, so the format, the mark, the label and the
    // file's contents all agree.
    EXPECT_EQ(arquivosSessao().tipoDoArquivo, 0);
    EXPECT_TRUE(arquivosSessao().rtfMarcado);
    EXPECT_EQ(arquivosSessao().legendaRtf, "RTF");
    // rfind with position 0 can match only at the start, so a result of 0 means the file begins
    // with the RTF header.
    EXPECT_EQ(lerArquivo(pasta / "p.kvc").rfind("{\\rtf1", 0), 0u);
}

TEST_F(Editor, ChangesMarkTheTextModifiedAndNoLongerFreshlyOpened) {
    EditorPrograma& ed = editorPrograma();
    abrir(arquivoRtf("m.kvc", "P1=X0,Y0\r\n"));
    ASSERT_TRUE(ed.recemAberto);
    ed.rtb.definirSelStart(0);
    ed.rtb.definirSelLength(2);
    // Replaces "P1" with "P7". The length stays the same, so a comparison of sizes would miss this
    // change.
    ed.rtb.definirSelText("P7");
    EXPECT_TRUE(ed.modificado);
    EXPECT_FALSE(ed.recemAberto);
    ed.modificado = false;
    // Replacing the whole text from code marks it modified too, just like a change through the
    // selection.
    ed.rtb.definirTexto("Q");
    EXPECT_TRUE(ed.modificado);
}

// modificado is false after the open and true after the close, although nothing was typed and no
// question was asked.
TEST_F(Editor, ClosingRightAfterAnOpenAsksNothingAndMarksModified) {
    EditorPrograma& ed = editorPrograma();
    abrir(arquivoRtf("c.kvc", "P1=X0,Y0\r\nL1=P1,A0\r\n"));
    // The first line takes 10 characters with its CR LF, so position 10 starts the second line and
    // length 8 covers "L1=P1,A0". Closing must keep both numbers.
    ed.rtb.definirSelStart(10);
    ed.rtb.definirSelLength(8);
    responderEditor(passoEditorFechar);
    ed.mostrarModal();
    EXPECT_FALSE(ed.Visible);
    EXPECT_TRUE(ed.modificado);
    EXPECT_EQ(ed.ultimaPosicao, 10);
    EXPECT_EQ(ed.ultimoEvidenciado, 8);
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros()[0].tipo, "editor");
}

// One mostrarModal call goes through close, Cancel, close, Yes. Cancel returns to the loop, which
// takes the next queued editor step.
TEST_F(Editor, CancelAtTheSaveQuestionKeepsTheEditorOpen) {
    EditorPrograma& ed = editorPrograma();
    const std::string arquivo = arquivoRtf("e.kvc", "P1=X0,Y0\r\n");
    abrir(arquivo);
    ed.modificado = false;
    responderEditor(passoEditorFechar, [&] {
        editar("P2=X5,Y5\r\n");
        // Moved away from the end of the text, so that the 3 checked in the next step can only be
        // this caret.
        ed.rtb.definirSelStart(3);
    });
    roteiro::responderCaixa(respostaCancelar);
    responderEditor(passoEditorFechar, [&] {
        // Still shown, with the caret already kept.
        EXPECT_TRUE(ed.Visible);
        EXPECT_EQ(ed.ultimaPosicao, 3);
    });
    roteiro::responderCaixa(respostaSim);
    ed.mostrarModal();
    EXPECT_FALSE(ed.Visible);
    EXPECT_TRUE(ed.modificado);  // a save leaves it for the caller to run again
    TextoRico lido;
    ASSERT_EQ(lido.carregarArquivo(arquivo, formatoRtf), 0);
    EXPECT_EQ(lido.texto(), "P1=X0,Y0\r\nP2=X5,Y5\r\n");
}

// Cancel keeps the loop running. No lets the exit go on, and it leaves mostrarModal as a
// ProgramaEncerrado exception instead of a normal return.
TEST_F(Editor, ExitCommandEndsTheProgramOnlyAfterTheQuestion) {
    EditorPrograma& ed = editorPrograma();
    abrir(arquivoRtf("x.kvc", "P1=X0,Y0\r\n"));
    responderEditor(passoEditorSair, [&] { editar("Z"); });
    roteiro::responderCaixa(respostaCancelar);
    // The "Z" is still unsaved after the Cancel, so the second exit asks again without a new edit.
    responderEditor(passoEditorSair);
    roteiro::responderCaixa(respostaNao);
    EXPECT_THROW(ed.mostrarModal(), ProgramaEncerrado);
}

// A new program starts untitled under a name whose file holds nothing: an
// untitled program an earlier session left with lines stays, a blank one is
// taken (and removed).
TEST_F(Editor, NewProgramStartsUntitledAndKeepsAnUntitledProgramWithLines) {
    EditorPrograma& ed = editorPrograma();
    // Opening moves diretorioPROG to this file's folder, so it has to come before the untitled
    // files below are written there.
    abrir(arquivoRtf("n.kvc", "P1=X0,Y0\r\n"));
    ed.Visible = true;
    escreverArquivo(diretorioPROG + "/NoName.kvc", "velho");
    escreverArquivo(diretorioPROG + "/NoName1.kvc", "\r\n");
    // NoName.kvc holds "velho" and is passed over; NoName1.kvc holds only a line end, so its name
    // is taken and the file is removed.
    ed.novoArquivo();
    EXPECT_EQ(ed.rtb.texto(), "");
    EXPECT_FALSE(ed.Visible);
    // An empty new program counts as modified from the start.
    EXPECT_TRUE(ed.modificado);
    EXPECT_EQ(arquivosSessao().nomePROG, diretorioPROG + "/NoName1.kvc");
    EXPECT_EQ(ed.Caption, "Orvane - " + diretorioPROG + "/NoName1.kvc");
    EXPECT_FALSE(existeArquivo(arquivosSessao().nomePROG));
    EXPECT_EQ(lerArquivo(diretorioPROG + "/NoName.kvc"), "velho");
}

}  // namespace

namespace {

// Opening a file that is already in the list moves it to the top instead of adding it twice:
// antigo, c becomes c, antigo.
TEST_F(Editor, PlainTextOpenGoesOnTopOfTheRecentList) {
    // Must exist before the list is stored, and must stay alive until it has been read back.
    InstalacaoTeste instalacao;  // the per-user store lives in its Windows folder
    // If this stayed true, the plain save below could bring up the format question, for which no
    // answer is queued.
    editorPrograma().textoColorido = false;  // an earlier case may have typed a comment
    ASSERT_TRUE(gravarListaRecentes({"/x/antigo.kvc", pasta / "c.kvc"}));
    escreverArquivo(pasta / "c.kvc", "P1=X0,Y0\r\n");
    abrir(pasta / "c.kvc");
    EXPECT_EQ(arquivosSessao().tipoDoArquivo, formatoTexto);
    EXPECT_EQ(editorPrograma().Caption, "Orvane - " + (pasta / "c.kvc"));
    EXPECT_EQ(lerListaRecentes(), (ListaRecentes{pasta / "c.kvc", "/x/antigo.kvc"}));
    // A stored line appends and saves; the second save without a change writes nothing.
    editar("P2=X1,Y1\r\n");
    ASSERT_TRUE(editorPrograma().SalvarArquivo(ModoSalvar::salvar));
    EXPECT_EQ(lerArquivo(pasta / "c.kvc"), "P1=X0,Y0\r\nP2=X1,Y1\r\n");
    // Changed behind the editor's back: if "outside" survives the next save, that save wrote
    // nothing. It also shows that the editor does not notice the outside change.
    escreverArquivo(pasta / "c.kvc", "outside");
    ASSERT_TRUE(editorPrograma().SalvarArquivo(ModoSalvar::salvar));
    EXPECT_EQ(lerArquivo(pasta / "c.kvc"), "outside");
}

}  // namespace

// The program editor as the observer of the stored lines: a typed line joins
// its text and file at the end, a failing line and the lines a run executes
// add nothing, a line edited in the middle is replaced in place after the
// appends, and with no observer a stored line reaches no text.
#include "language/apoio_programa.h"
#include "language/publicacao_linhas.h"

TEST_F(ProgramaTeste, TheEditorKeepsTheStoredLinesItIsHanded) {
    escreverPrograma("P1\r\nP2\r\n");
    editorPrograma().rtb.definirTexto("P1\r\nP2\r\n");
    ASSERT_EQ(executarPrograma(-1, false), 0);
    EXPECT_EQ(executadas, (std::vector<std::string>{"P1", "P2"}));
    EXPECT_EQ(editorPrograma().rtb.texto(), "P1\r\nP2\r\n");

    EXPECT_EQ(executarLinha("P3", ModoLinha::gravar), 0);
    EXPECT_EQ(executarLinha("FALHA", ModoLinha::gravar), 5);
    EXPECT_EQ(executarLinha("C4", ModoLinha::gravar), 0);
    const std::string esperado = "P1\r\nP2\r\nP3\r\nC4\r\n";
    EXPECT_EQ(editorPrograma().rtb.texto(), esperado);
    EXPECT_EQ(lerPrograma(), esperado);
    ASSERT_EQ(documentoAtual.programa.ultimaLinha, 4);
    EXPECT_EQ(documentoAtual.programa.linhas[4].texto, "C4");

    std::string editada = "P20";
    substituirLinhaNoEditor(2, editada, false);
    EXPECT_EQ(editorPrograma().rtb.texto(), "P1\r\nP20\r\nP3\r\nC4\r\n");
    EXPECT_EQ(lerPrograma(), "P1\r\nP20\r\nP3\r\nC4\r\n");

    // Without the observer the line runs and no text hears of it.
    esquecerObservadoresLinhas();
    EXPECT_EQ(executarLinha("P5", ModoLinha::gravar), 0);
    ligarLinguagemAsJanelas();
    EXPECT_EQ(editorPrograma().rtb.texto(), "P1\r\nP20\r\nP3\r\nC4\r\n");
    EXPECT_EQ(executarLinha("P6", ModoLinha::gravar), 0);
    EXPECT_EQ(editorPrograma().rtb.texto(), "P1\r\nP20\r\nP3\r\nC4\r\nP6\r\n");
}

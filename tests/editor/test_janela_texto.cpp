// The text window: modes, OK and ESC through the test script.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "support/ambiente_teste.h"
#include "support/janelas_teste.h"

#include "windows/editor/janela_texto.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "model/parametros_sistema.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"

using namespace plataforma;

namespace {

// Checks the text window by setting its text, calling preparar with a mode, showing it modally and
// reading what the window object holds afterwards. Most showings are answered by a queued script
// step whose function types into the window; the last test turns the script off and sends Qt
// events to the real dialog. Every test works on the object janelaDeTexto() returns, so state can
// pass from one test to the next, and the tests that change height and colour set them again at
// the end. TearDown fails a test that leaves a queued step unused.
class JanelaTexto : public ::testing::Test {
protected:
    void SetUp() override {
        idioma = 2;
        carregarMensagensIngles();
        roteiro::limpar();
    }
    void TearDown() override { EXPECT_TRUE(roteiro::vazio()) << "unused scripted steps"; }

    // Must be called before mostrarModal, because the step waits in the script until the window is
    // shown. The lambda copies digitado, since the reference may point to a temporary that is gone
    // by then.
    static void responder(int resposta, const std::string& digitado) {
        roteiro::acrescentar({"texto", resposta, {}, [digitado] {
                                  TextoRico& rtb = janelaDeTexto().rtb;
                                  // Moves the caret to the end so that the insertion appends:
                                  // "P1=X0,Y0" has 8 characters, so ",Z5" goes in at 8.
                                  rtb.definirSelStart(static_cast<int32_t>(rtb.texto().size()));
                                  rtb.definirSelText(digitado);
                              }});
    }
};

TEST_F(JanelaTexto, CancelPutsBackTheShownTextAndConfirmKeepsTheTyping) {
    JanelaDeTexto& janela = janelaDeTexto();
    janela.rtb.definirTexto("P1=X0,Y0");
    // The lower-case name selects the same caption as a mode in capitals would, while modo keeps
    // the spelling it was given.
    janela.preparar("editarlinha");
    EXPECT_EQ(janela.modo, "editarlinha");
    EXPECT_EQ(janela.Caption, "Edit Orvane line.");

    responder(respostaCancelar, ",Z5");
    janela.mostrarModal();
    EXPECT_FALSE(janela.confirmada);
    EXPECT_EQ(janela.rtb.texto(), "P1=X0,Y0");
    EXPECT_FALSE(janela.modificado);
    EXPECT_FALSE(janela.Visible);
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros()[0].titulo, "Edit Orvane line.");
    EXPECT_EQ(roteiro::registros()[0].texto, "P1=X0,Y0");

    janela.preparar("EDITARLINHA");
    // Repeats the same typing on the restored text. Had the cancelled ",Z5" stayed, the result
    // would end in ",Z5,Z5".
    responder(respostaOk, ",Z5");
    janela.mostrarModal();
    EXPECT_TRUE(janela.confirmada);
    EXPECT_EQ(janela.rtb.texto(), "P1=X0,Y0,Z5");
    EXPECT_TRUE(janela.modificado);
}

TEST_F(JanelaTexto, ShowingALineOffersNoOk) {
    JanelaDeTexto& janela = janelaDeTexto();
    janela.rtb.definirTexto("L1=P1,A0");
    janela.preparar("MOSTRARLINHA");
    EXPECT_FALSE(janela.okVisivel);
    EXPECT_TRUE(janela.somenteLeitura);
    EXPECT_EQ(janela.Caption, "Orvane line.");
    // The script answers OK although the mode offers none, so confirmada must depend on the mode
    // as well as on the answer.
    responder(respostaOk, "");
    janela.mostrarModal();
    EXPECT_FALSE(janela.confirmada);
}

TEST_F(JanelaTexto, AnnotationModeStartsEmptyAndUnmodified) {
    JanelaDeTexto& janela = janelaDeTexto();
    janela.rtb.definirTexto("old");
    janela.preparar("MACRO");
    // MACRO keeps both the text and the modified flag, which makes the cleared flag after
    // APLICARTEXTO below an effect of that mode.
    EXPECT_TRUE(janela.modificado);
    EXPECT_EQ(janela.rtb.texto(), "old");
    janela.preparar("APLICARTEXTO");
    EXPECT_EQ(janela.rtb.texto(), "");
    EXPECT_FALSE(janela.modificado);
    EXPECT_EQ(janela.Caption, "Text.");
    janela.rtb.definirTexto("abc");
    EXPECT_TRUE(janela.modificado);
}

TEST_F(JanelaTexto, AppliedTextTakesTheSystemHeightAndColourOnlyWhenNoneIsSet) {
    JanelaDeTexto& janela = janelaDeTexto();
    // A full copy, put back at the end, because the parameters are global. The checks in between
    // are EXPECT, so a failing one still reaches the restore.
    const ParametrosSistema antes = parametrosSistema;
    parametrosSistema.fonteTexto.altura = 4.25;
    parametrosSistema.coresSistema[9] = 0x123456;
    // The height text decides for both values. "0" and "abc" give no usable height, so 4.25 and
    // the system colour replace even a colour of 7. " 2.5" counts as set and keeps its blank, and
    // its colour 0 stays: a zero colour alone does not bring in the default.
    const struct {
        const char* altura;
        uint32_t cor;
        const char* alturaDepois;
        uint32_t corDepois;
    } casos[] = {{"0", 7, "4.25", 0x123456}, {"abc", 7, "4.25", 0x123456}, {"5", 7, "5", 7}, {" 2.5", 0, " 2.5", 0}};
    for (const auto& caso : casos) {
        // Set anew in each round, since preparar may have overwritten both in the round before.
        janela.txtAltura = caso.altura;
        janela.corTexto = caso.cor;
        janela.preparar("APLICARTEXTO");
        EXPECT_EQ(janela.txtAltura, caso.alturaDepois) << caso.altura;
        EXPECT_EQ(janela.corTexto, caso.corDepois) << caso.altura;
    }
    parametrosSistema = antes;
    janela.txtAltura = "3.5";
    janela.corTexto = 0;
}

// F3 and Shift+F3: the next occurrence beginning after the selection's start,
// or the last one lying wholly before the selection less one character.
TEST_F(JanelaTexto, FindAgainTable) {
    // Offsets start at 0 and -1 means nothing found. Backward in "ababab" from 4, the match at 2
    // ends at 4, past the limit of 3, so 0 is the answer. "aaaa" shows that overlapping matches
    // count, "AB ab" that case matters, and an empty or overlong selection finds nothing.
    const struct {
        const char* texto;
        int32_t inicio, tamanho;
        bool paraTras;
        int32_t achado;
    } casos[] = {
        {"ab ab ab", 3, 2, false, 6}, {"ab ab ab", 6, 2, false, -1}, {"aaaa", 0, 2, false, 1},
        {"abab", 2, 2, true, -1},     {"ababab", 4, 2, true, 0},     {"xab ab", 4, 2, true, 1}, {"xabab", 3, 2, true, -1},
        {"ab ab", 1, 2, true, -1},    {"ab ab", 0, 0, false, -1},    {"AB ab", 3, 2, true, -1},
        {"ab", 0, 5, false, -1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(posicaoProcurarNovamente(c.texto, c.inicio, c.tamanho, c.paraTras), c.achado)
            << c.texto << " " << c.inicio << " " << c.paraTras;
}

// The window itself: typing, OK and ESC, F3, the modes' commands, the
// swatch and the File menu.
TEST_F(JanelaTexto, TheRealWindow) {
    PastaTemporaria pasta;
    JanelaDeTexto& t = janelaDeTexto();
    // With the script off, mostrarModal opens the real dialog. It is turned on again at the end of
    // the test, as the other tests depend on it.
    roteiro::desativar();
    // Expects the action to be visible before triggering it, so the hidden OK further down is
    // triggered without this helper.
    auto acao = [](QDialog& janela, const char* nome) {
        QAction* a = janela.findChild<QAction*>(nome);
        EXPECT_TRUE(a->isVisible()) << nome;
        a->trigger();
    };
    // Sends one key press per character. Only the line break needs a real key code; the other
    // characters travel as the event's text.
    auto digitar = [](QWidget* w, const QString& texto) {
        for (const QChar c : texto) {
            QKeyEvent tecla(QEvent::KeyPress, c == u'\n' ? Qt::Key_Return : 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(w, &tecla);
        }
    };
    // OK keeps the typing (lines CR LF), ESC puts the shown text back.
    for (const bool confirmar : {true, false}) {
        t.rtb.definirTexto("P1=X0");
        t.rtb.definirSelStart(5);
        t.preparar("TEXTO");
        // Cleared after preparar, so that the flag checked at the end comes from the dialog alone.
        t.modificado = false;
        // Registered before mostrarModal, which does not return until the dialog closes; the
        // callback therefore has to end with an action that closes it.
        quandoAbrir("janelaTexto", [&](QDialog& janela) {
            EXPECT_EQ(janela.windowTitle().toStdString(), "Text.");
            auto* texto = janela.findChild<QPlainTextEdit*>("texto");
            digitar(texto, ",Y1\nL1");
            acao(janela, confirmar ? "ok" : "esc");
        });
        t.mostrarModal();
        EXPECT_EQ(t.confirmada, confirmar);
        EXPECT_EQ(t.rtb.texto(), confirmar ? "P1=X0,Y1\r\nL1" : "P1=X0");
        EXPECT_EQ(t.modificado, confirmar);
        EXPECT_FALSE(t.Visible);
    }
    // F3 from the selection; a line shown takes no typing and offers no OK.
    t.rtb.definirTexto("ab\r\nab ab");
    t.rtb.definirSelStart(0);
    t.rtb.definirSelLength(2);
    t.preparar("MOSTRARLINHA");
    std::vector<int> selecoes;
    quandoAbrir("janelaTexto", [&](QDialog& janela) {
        auto* texto = janela.findChild<QPlainTextEdit*>("texto");
        EXPECT_TRUE(texto->isReadOnly());
        EXPECT_FALSE(janela.findChild<QAction*>("ok")->isVisible());
        // The edit control counts a line break as one character, so the matches lie at 0, 3 and 6,
        // not at 4 and 7 as in the CR LF text. F3 twice goes 0, 3, 6 and Shift+F3 returns to 3.
        for (const auto m : {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier}) {
            QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, m);
            QCoreApplication::sendEvent(texto, &f3);
            selecoes.push_back(texto->textCursor().selectionStart());
        }
        digitar(texto, "z");
        janela.findChild<QAction*>("ok")->trigger();  // hidden: nothing
        EXPECT_TRUE(janela.isVisible());
        acao(janela, "esc");
    });
    t.mostrarModal();
    EXPECT_EQ(selecoes, (std::vector<int>{3, 6, 3}));
    EXPECT_EQ(t.rtb.texto(), "ab\r\nab ab");
    EXPECT_FALSE(t.confirmada);

    // The annotation mode: the swatch's colour and the height come back with
    // OK; File, Save writes RTF that File, Open reads back.
    const std::string arquivo = pasta / "nota.rtf";
    t.txtAltura = "5";
    t.corTexto = 7;
    // The text is set after this call because the mode empties it. The height "5" is usable, so
    // colour 7 survives.
    t.preparar("APLICARTEXTO");
    t.rtb.definirTexto("nota");
    quandoAbrir("janelaTexto", [&](QDialog& janela) {
        EXPECT_TRUE(janela.findChild<QLabel*>("amostra")->isVisible());
        EXPECT_EQ(janela.findChild<QLabel*>("amostra")->text().toStdString(), "Color");
        // The script comes back on while the real window is open, so that the colour and file
        // dialogs opened from it are answered in the order queued: colour cancelled, colour 255,
        // save, open.
        roteiro::ativar();
        roteiro::acrescentar({"cor", respostaCancelar, "", {}});
        roteiro::acrescentar({"cor", respostaOk, "255", {}});
        roteiro::acrescentar({"arquivoComum", respostaOk, arquivo, {}});
        roteiro::acrescentar({"arquivoComum", respostaOk, arquivo, {}});
        QMouseEvent clique(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                           Qt::NoModifier);
        QCoreApplication::sendEvent(janela.findChild<QLabel*>("amostra"), &clique);  // cancelled
        QCoreApplication::sendEvent(janela.findChild<QLabel*>("amostra"), &clique);
        auto* altura = janela.findChild<QLineEdit*>("altura");
        EXPECT_EQ(altura->text().toStdString(), "5");
        altura->setText("2.5");
        acao(janela, "salvar");
        auto* texto = janela.findChild<QPlainTextEdit*>("texto");
        // Overwrites the text so that "nota" can only reappear by being read from the file.
        texto->setPlainText("other");
        acao(janela, "abrir");
        EXPECT_EQ(texto->toPlainText().toStdString(), "nota");
        roteiro::desativar();
        acao(janela, "ok");
    });
    t.mostrarModal();
    EXPECT_TRUE(t.confirmada);
    EXPECT_EQ(t.corTexto, 255u);
    EXPECT_EQ(t.txtAltura, "2.5");
    EXPECT_EQ(t.rtb.texto(), "nota");
    // Searching backwards from position 0 can match only there, so this tests how the file begins.
    EXPECT_EQ(lerArquivo(arquivo).rfind("{\\rtf1", 0), 0u);

    roteiro::ativar();
    t.txtAltura = "3.5";
    t.corTexto = 0;
}

}  // namespace

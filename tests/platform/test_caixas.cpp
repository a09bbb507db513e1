// Message boxes under the modal test script.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"

using namespace plataforma;

// The answer is queued before the box is asked for, and mostrarCaixa takes it from the script. The
// record keeps what a user would have read, and the closing vazio() shows that the one answer was
// used up.
TEST(Caixas, ScriptedAnswerIsReturnedAndBoxRecorded) {
    roteiro::limpar();
    roteiro::responderCaixa(respostaSim);
    EXPECT_EQ(mostrarCaixa("Continue?", Botoes::simNao, Icone::pergunta, "Orvane", true), respostaSim);
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros()[0].titulo, "Orvane");
    EXPECT_EQ(roteiro::registros()[0].texto, "Continue?");
    EXPECT_EQ(roteiro::registros()[0].icone, static_cast<int>(Icone::pergunta));
    EXPECT_TRUE(roteiro::vazio());
}

// EXPECT_DEATH runs the call in a child process, so the test program itself lives on, and matches
// the text against what the child wrote to its error output.
TEST(CaixasDeathTest, UnscriptedBoxFailsLoudly) {
    roteiro::limpar();
    EXPECT_DEATH(mostrarCaixa("Lost?", Botoes::ok, Icone::aviso, "Orvane"), "unscripted modal window");
}

// The end of the program arrives here as an exception, so the test process survives it.
TEST(Encerramento, ReplacedEndThrowsInTests) {
    EXPECT_THROW(encerrarPrograma(3), ProgramaEncerrado);
}

TEST(Caixas, StandingAnswerServesEveryUnqueuedBox) {
    roteiro::limpar();
    // The standing answer is set first, yet the queued one wins: box "a" gets respostaNao, then
    // "b" and "c" fall back to respostaOk.
    roteiro::responderSempre("caixa", {"caixa", respostaOk, {}, {}});
    roteiro::responderCaixa(respostaNao);
    EXPECT_EQ(mostrarCaixa("a", Botoes::simNao, Icone::pergunta, "Orvane"), respostaNao);
    EXPECT_EQ(mostrarCaixa("b", Botoes::ok, Icone::aviso, "Orvane"), respostaOk);
    EXPECT_EQ(mostrarCaixa("c", Botoes::ok, Icone::aviso, "Orvane"), respostaOk);
    EXPECT_EQ(roteiro::registros().size(), 3u);
}

// The pick-choice list opened with the pointer in a corner of the screen
// stands whole on the screen, and the pointer comes onto its first row.
TEST(Caixas, TheChoiceListStandsWholeOnTheScreen) {
    roteiro::limpar();
    roteiro::desativar();
    const QRect tela = QGuiApplication::primaryScreen()->availableGeometry();
    QCursor::setPos(tela.right() - 5, tela.bottom() - 5);
    QRect onde;
    QPoint ponteiro;
    // Armed before the list opens, because escolherDaLista blocks; the timer fires inside the
    // list's own event loop, measures it and then rejects it so that the call returns.
    QTimer::singleShot(20, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == "Choose") {
                onde = d->frameGeometry();
                ponteiro = QCursor::pos();
                d->reject();
            }
    });
    std::vector<std::string> linhas{"ESC"};
    for (int i = 1; i <= 12; ++i) linhas.push_back("L" + std::to_string(i));
    EXPECT_EQ(escolherDaLista("Choose", linhas, nullptr), 0);
    // The script goes back on before the checks, since a failing ASSERT leaves the test at once
    // and later tests rely on the script.
    roteiro::ativar();
    // An empty rectangle means the timer found no visible list, so the position checks would have
    // nothing to judge.
    ASSERT_FALSE(onde.isEmpty());
    EXPECT_TRUE(tela.contains(onde)) << onde.x() << "," << onde.y() << " " << onde.width() << "x" << onde.height();
    EXPECT_TRUE(onde.contains(ponteiro));
}

// A question whose Yes takes work away has No as its default: Enter, Space
// on the focused button and Esc all answer No; only Yes itself says yes.
TEST(Caixas, AQuestionWithNoAsItsDefaultAnswersNoToEnterSpaceAndEsc) {
    roteiro::limpar();
    roteiro::desativar();
    const auto responder = [](std::function<void(QMessageBox&)> fazer) {
        QTimer::singleShot(20, [fazer] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* caixa = qobject_cast<QMessageBox*>(w); caixa && caixa->isVisible()) fazer(*caixa);
        });
        return mostrarCaixa("cancel\nL1", Botoes::simNaoPadraoNao, Icone::pergunta, "Orvane");
    };
    // Press and release both go to the widget chosen before the press: a Qt button answers Space
    // on the release, while Enter and Esc act on the press.
    const auto tecla = [](int codigo) {
        return [codigo](QMessageBox& caixa) {
            QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : &caixa;
            QKeyEvent abaixo(QEvent::KeyPress, codigo, Qt::NoModifier, codigo == Qt::Key_Space ? " " : "");
            QKeyEvent acima(QEvent::KeyRelease, codigo, Qt::NoModifier, codigo == Qt::Key_Space ? " " : "");
            QApplication::sendEvent(alvo, &abaixo);
            QApplication::sendEvent(alvo, &acima);
        };
    };
    // Stays 0 if the action never ran, so a box that was not found differs from one with another
    // default button, which gives -1.
    int padrao = 0;
    EXPECT_EQ(responder([&padrao](QMessageBox& caixa) {
                  padrao = caixa.defaultButton() == caixa.button(QMessageBox::No) ? 1 : -1;
                  caixa.button(QMessageBox::No)->click();
              }),
              respostaNao);
    EXPECT_EQ(padrao, 1);
    EXPECT_EQ(responder(tecla(Qt::Key_Space)), respostaNao);
    EXPECT_EQ(responder(tecla(Qt::Key_Return)), respostaNao);
    EXPECT_EQ(responder(tecla(Qt::Key_Escape)), respostaNao);
    EXPECT_EQ(responder([](QMessageBox& caixa) { caixa.button(QMessageBox::Yes)->click(); }), respostaSim);
    roteiro::ativar();
}

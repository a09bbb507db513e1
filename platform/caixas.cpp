// Message boxes on QMessageBox and pop-up menus on QMenu, or on the test
// script when it is active.
#include "platform/caixas.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>

#include "platform/roteiro.h"

namespace plataforma {

// Asks the user something in a message box or a pop-up menu and hands back a plain number, with an
// optional bell. Both questions look at the test script first: when it is active they record what
// would have been shown, consume one step and answer from it, so neither a Qt window nor the bell
// is used. Otherwise Qt runs its own modal wait and the result is mapped to the callers' codes.
void emitirBip() {
    if (QApplication::instance()) QApplication::beep();
}

int mostrarCaixa(const std::string& texto, Botoes botoes, Icone icone,
                 const std::string& titulo, bool bip) {
    if (roteiro::ativo()) {
        roteiro::Registro registro{"caixa", titulo, texto, static_cast<int>(icone),
                                   static_cast<int>(botoes)};
        return roteiro::consumir("caixa", registro).resposta;
    }
    if (bip) emitirBip();
    QMessageBox caixa;
    caixa.setWindowTitle(QString::fromStdString(titulo));
    caixa.setText(QString::fromStdString(texto));
    switch (icone) {
        case Icone::critico: caixa.setIcon(QMessageBox::Critical); break;
        case Icone::pergunta: caixa.setIcon(QMessageBox::Question); break;
        case Icone::aviso: caixa.setIcon(QMessageBox::Warning); break;
        case Icone::informacao: caixa.setIcon(QMessageBox::Information); break;
        case Icone::nenhum: break;
    }
    switch (botoes) {
        case Botoes::ok: caixa.setStandardButtons(QMessageBox::Ok); break;
        case Botoes::okCancelar: caixa.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case Botoes::simNao: caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case Botoes::simNaoCancelar:
            caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    switch (caixa.exec()) {
        case QMessageBox::Ok: return respostaOk;
        case QMessageBox::Yes: return respostaSim;
        case QMessageBox::No: return respostaNao;
        // Cancel and any other result of the box end here, so a caller gets only the four codes of
        // the header.
        default: return respostaCancelar;
    }
}

int mostrarMenuFlutuante(const std::string& titulo, const std::vector<ItemMenuFlutuante>& itens) {
    if (roteiro::ativo()) {
        std::string texto;
        for (const auto& [numero, legenda] : itens) texto += legenda + "\n";
        const roteiro::Registro registro{"menu", titulo, texto, 0, 0};
        const int escolha = roteiro::consumir("menu", registro).resposta;
        // Only a number the menu offered counts as a choice.
        for (const auto& item : itens)
            if (item.first == escolha) return escolha;
        return 0;
    }
    QMenu menu;
    // The section title is an action without data, unlike the numbered items.
    if (!titulo.empty()) menu.addSection(QString::fromStdString(titulo));
    for (const auto& [numero, legenda] : itens) {
        QAction* acao = menu.addAction(QString::fromStdString(legenda));
        acao->setData(numero);
    }
    QAction* escolhida = menu.exec(QCursor::pos());
    // Null means the menu was dismissed, and an action with no data is not a choice either. Both
    // give 0, so an item numbered 0 could not be told from no choice.
    return escolhida && escolhida->data().isValid() ? escolhida->data().toInt() : 0;
}

}  // namespace plataforma

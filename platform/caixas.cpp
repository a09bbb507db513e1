// Message boxes on QMessageBox, or on the test script when it is active.
#include "platform/caixas.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/roteiro.h"

namespace plataforma {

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
        default: return respostaCancelar;
    }
}

}  // namespace plataforma

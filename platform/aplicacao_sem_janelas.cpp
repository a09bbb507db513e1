// The GUI application object of a program without windows.
#include "platform/aplicacao_sem_janelas.h"

#include <QGuiApplication>

namespace plataforma {

namespace {
// Deleted by finalizarAplicacaoSemJanelas, never at static destruction (Qt
// cannot tear down after its own statics are gone).
QGuiApplication* aplicacao = nullptr;
}  // namespace

void iniciarAplicacaoSemJanelas(int& argc, char** argv) {
    if (QCoreApplication::instance()) return;
    aplicacao = new QGuiApplication(argc, argv);
}

void finalizarAplicacaoSemJanelas() {
    delete aplicacao;
    aplicacao = nullptr;
}

}  // namespace plataforma

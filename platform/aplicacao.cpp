// The Qt application object behind plataforma::iniciarAplicacao.
#include "platform/aplicacao.h"

#include <QApplication>
#include <cstdlib>
#include <memory>

namespace plataforma {
namespace {
// Deleted by finalizarAplicacao, never at static destruction (Qt cannot
// tear down after its own statics are gone).
QApplication* aplicacao = nullptr;
std::function<void(int)> encerramentoSubstituto;
}  // namespace

void iniciarAplicacao(int& argc, char** argv) {
    if (QApplication::instance()) return;
    aplicacao = new QApplication(argc, argv);
}

void finalizarAplicacao() {
    delete aplicacao;
    aplicacao = nullptr;
}

bool aplicacaoIniciada() { return QApplication::instance() != nullptr; }

void processarEventos() {
    if (QApplication::instance()) QApplication::processEvents();
}

void encerrarPrograma(int codigo) {
    if (encerramentoSubstituto) encerramentoSubstituto(codigo);
    std::_Exit(codigo);
}

void substituirEncerramento(std::function<void(int)> substituto) {
    encerramentoSubstituto = std::move(substituto);
}

}  // namespace plataforma

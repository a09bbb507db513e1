// The end of the program at once.
#include "platform/encerramento.h"

#include <cstdlib>
#include <utility>

#include "platform/arquivos_numerados.h"

namespace plataforma {
namespace {
std::function<void(int)> encerramentoSubstituto;
}  // namespace

void encerrarPrograma(int codigo) {
    // The process ends without its destructors: the numbered files' held
    // records go to the disk here (a failure there was reported where the
    // program closed them; an end in mid-program keeps what it can).
    descarregarArquivosNumerados();
    if (encerramentoSubstituto) encerramentoSubstituto(codigo);
    std::_Exit(codigo);
}

void substituirEncerramento(std::function<void(int)> substituto) {
    encerramentoSubstituto = std::move(substituto);
}

}  // namespace plataforma

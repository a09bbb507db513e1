// The external nesting program of the installation: whether it is present.
#include "texts/nesting_externo.h"

#include "platform/arquivos.h"
#include "texts/ini_sistema.h"

bool existeProgramaNesting() {
    return !programaNesting.empty() && plataforma::existeArquivo(programaNesting);
}

// The version information compiled into the program.
#include "platform/versao.h"

#include "platform/textos_plataforma.h"

namespace plataforma {

InformacaoVersao informacaoVersao() {
    return {"Orvane", 1, textoPlataforma(TextoPlataforma::compilacao, __DATE__)};
}

}  // namespace plataforma

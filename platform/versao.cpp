// The version information compiled into the program.
#include "platform/versao.h"

namespace plataforma {

InformacaoVersao informacaoVersao() { return {"Orvane", 1, "Build " __DATE__}; }

}  // namespace plataforma

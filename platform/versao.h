// The program's own version information: product name, major version and
// the comments entry (the build date).
#pragma once
#include <string>

namespace plataforma {

struct InformacaoVersao {
    std::string produto;
    int versaoMaior = 0;
    std::string comentarios;
};
InformacaoVersao informacaoVersao();

}  // namespace plataforma

// The message boxes a test's script recorded, for tests that check what a
// run said.
#pragma once
#include <string>
#include <vector>

#include "platform/roteiro.h"

// The texts of the boxes shown since the script's record was last cleared,
// in order; the record is cleared.
inline std::vector<std::string> caixasRegistradas() {
    std::vector<std::string> r;
    for (const auto& registro : plataforma::roteiro::registros())
        if (registro.tipo == "caixa") r.push_back(registro.texto);
    plataforma::roteiro::limpar();
    return r;
}

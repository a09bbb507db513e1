// Building a profile element by element.
#include "kernel/profiles/montagem_perfis.h"

#include <algorithm>
#include <cstddef>

#include "kernel/nucleo/nucleo_construcoes.h"

void iniciarElementos(Perfil& perfil) {
    perfil.numElementos = 0;
    perfil.elementos.assign(1, Elemento{});
}

void anexarElemento(Perfil& perfil, const Elemento& e) {
    if (perfil.numElementos < 0) perfil.numElementos = 0;
    const size_t i = static_cast<size_t>(perfil.numElementos);
    if (perfil.elementos.size() <= i) perfil.elementos.resize(i + 1);
    perfil.elementos[i] = e;
    ++perfil.numElementos;
}

void normalizarArcosPerfil(Perfil& perfil) {
    const int32_t n = std::min<int32_t>(perfil.numElementos, static_cast<int32_t>(perfil.elementos.size()));
    for (int32_t i = 0; i < n; ++i) {
        Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoCirculo) normalizarAngulosArco(e);
    }
}

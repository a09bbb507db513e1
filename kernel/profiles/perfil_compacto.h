// A profile kept as a short run of bytes while it waits its turn: every field
// of the record and of each of its elements read back exactly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/perfil.h"

// A statement that makes many profiles before it stores them (a cut's kerf
// paths, all made before any is stored so that one that fails stores none)
// keeps each in this form: some 50 bytes for a line or an arc instead of
// the element's 136. Zero fields are left out, and so is an element's box wherever
// calcularCaixaElemento gives the same bits from its geometry; every other
// bit of every field, padding aside, comes back as it went in.
class PerfilCompacto {
public:
    PerfilCompacto() = default;
    explicit PerfilCompacto(const Perfil& perfil);
    // The profile as it was given.
    Perfil perfil() const;
    // The bytes held.
    size_t tamanho() const { return dados_.size(); }

private:
    std::vector<uint8_t> dados_;
};

// A profile kept as a short run of bytes while it waits its turn: every field
// of the record and of each of its elements read back exactly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/perfil.h"

// A statement that makes many profiles before it stores them (a cut's kerf
// paths, all made before any is stored so that one that fails stores none)
// keeps each in this form: some 50 bytes for a line or an arc instead of
// the element's 136. Zero fields are left out, and so is an element's box wherever
// calcularCaixaElemento gives the same bits from its geometry; a double met
// again among the last few written takes one byte; every other bit of every
// field, padding aside, comes back as it went in.
//
// The copies are held one after the other in a few large blocks owned by
// the holder, not in a block of their own each: a cut of many parts keeps
// thousands at once, and one small allocation per copy would cost more than
// the copy. Blocks never move, so a copy stays where it was written; the
// holder can be neither copied nor moved.
class PerfisCompactos {
public:
    PerfisCompactos() = default;
    PerfisCompactos(const PerfisCompactos&) = delete;
    PerfisCompactos& operator=(const PerfisCompactos&) = delete;

    // Room for `n` copies in the list of places, made ready at once.
    void reservar(size_t n);
    // Keeps `perfil` after the copies already held; its place, counting from 0.
    size_t guardar(const Perfil& perfil);
    // The profile kept at place `i`, as it was given.
    Perfil perfil(size_t i) const;
    // How many copies are held.
    size_t quantos() const { return trechos_.size(); }
    // The bytes the copy at place `i` takes.
    size_t tamanho(size_t i) const { return trechos_[i].tamanho; }
    // Lets go of every block that holds only copies before place `i`, for
    // a holder read in the order it was written: the memory serves what
    // is made from the copies read. A copy let go is no longer read
    // (perfil throws std::out_of_range).
    void soltarAntesDe(size_t i);

private:
    struct Trecho {
        const uint8_t* inicio;  // null once let go
        size_t tamanho;
    };
    struct Bloco {
        std::unique_ptr<uint8_t[]> bytes;
        size_t fim;  // the place after its last copy
    };
    std::vector<Bloco> blocos_;
    size_t primeiroVivo_ = 0;  // the first block not let go
    uint8_t* livre_ = nullptr;  // the first free byte of the last block
    size_t restante_ = 0;       // its free bytes
    uint8_t* preparadoAte_ = nullptr;  // the end of its pages made ready
    std::vector<Trecho> trechos_;
};

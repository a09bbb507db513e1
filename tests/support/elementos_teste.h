// Field-by-field comparison of two elements for the tests that prove two
// roads make the same element: numbers bit for bit, so a value that differs
// only in its last bit, or a NaN against a number, is caught.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "model/elemento.h"

namespace teste {

inline bool mesmosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every field but the construction text, whose rules differ between roads.
inline void esperarCamposIguais(const Elemento& a, const Elemento& b, const std::string& onde) {
    EXPECT_EQ(a.tipo, b.tipo) << onde;
    EXPECT_EQ(a.numero, b.numero) << onde;
    EXPECT_EQ(a.linhaOrigem, b.linhaOrigem) << onde;
    EXPECT_EQ(a.marca, b.marca) << onde;
    EXPECT_EQ(a.layer, b.layer) << onde;
    EXPECT_EQ(a.marcaTrabalho, b.marcaTrabalho) << onde;
    EXPECT_EQ(a.marcaEntrada, b.marcaEntrada) << onde;
    const double da[] = {a.x, a.y, a.raio, a.inicio, a.fim, a.z(), a.zFim(), a.valorAuxiliar(), a.xMin, a.xMax, a.yMin, a.yMax};
    const double db[] = {b.x, b.y, b.raio, b.inicio, b.fim, b.z(), b.zFim(), b.valorAuxiliar(), b.xMin, b.xMax, b.yMin, b.yMax};
    for (size_t k = 0; k < std::size(da); ++k)
        EXPECT_TRUE(mesmosBits(da[k], db[k])) << onde << " field " << k << ": " << da[k] << " vs " << db[k];
    EXPECT_EQ(a.nome, b.nome) << onde;
}

}  // namespace teste

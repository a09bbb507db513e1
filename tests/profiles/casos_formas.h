// The shape tests' case record and its checker: one statement and the profile
// it must build (number, element kinds, the first element's ends, area, name).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "apoio_perfis.h"
#include "geometry/nucleo.h"
#include "geometry/nucleo_perfis.h"

struct CasoForma {
    const char* instrucao;
    int32_t numero;
    std::vector<int32_t> tipos;
    double x1, y1, x2, y2;  // start and end of the first element
    double area;            // signed; arcs measured through their polygon
    const char* nome;
};

// The expected ends are written with five decimals; areas are exact formulas.
inline constexpr double toleranciaPontoForma = 1e-5;
inline constexpr double toleranciaAreaForma = 1e-6;

// The exact signed area of a closed profile (anticlockwise positive), measured
// here without the kernel: the polygon of the elements' chords plus, for each
// arc, the circular segment between chord and arc, whose sweep follows from
// the arc's start, middle and end points.
inline double areaExataPerfil(const Perfil& p) {
    double area = 0;
    for (int32_t i = 0; i < p.numElementos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        obterCoordenadasDoElemento(1, e, x1, y1);
        obterCoordenadasDoElemento(2, e, x2, y2);
        area += (x1 * y2 - x2 * y1) / 2;
        if (e.tipo != tipoCirculo) continue;
        double xm = 0, ym = 0;
        obterCoordenadasDoElemento(3, e, xm, ym);
        const double ux = x1 - e.x, uy = y1 - e.y, vx = xm - e.x, vy = ym - e.y;
        const double metade = std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy);
        const double varredura = 2 * metade, r = std::hypot(ux, uy);
        const double orientacao = (xm - x1) * (y2 - y1) - (ym - y1) * (x2 - x1);
        const double segmento = r * r / 2 * (varredura - std::sin(varredura));
        area += orientacao > 0 ? segmento : -segmento;
    }
    return area;
}

// Runs the case's statement on an empty profile table and checks the profile
// it built; `fechado` says whether the profile must be closed (its area is
// only checked then).
inline void conferirForma(const CasoForma& caso, bool fechado = true) {
    SCOPED_TRACE(caso.instrucao);
    documentoAtual.tabelaPerfis.clear();
    documentoAtual.tabelaPerfis.resize(1);
    documentoAtual.numPerfis = 0;
    ASSERT_EQ(executarLinha(caso.instrucao, 0), 0);
    ASSERT_TRUE(existePerfil(caso.numero));
    Perfil p = documentoAtual.tabelaPerfis[static_cast<size_t>(caso.numero)];
    ASSERT_EQ(p.numElementos, static_cast<int32_t>(caso.tipos.size()));
    for (size_t i = 0; i < caso.tipos.size(); ++i) EXPECT_EQ(p.elementos[i].tipo, caso.tipos[i]) << i;
    double x = 0, y = 0;
    obterCoordenadasDoElemento(1, p.elementos[0], x, y);
    EXPECT_NEAR(x, caso.x1, toleranciaPontoForma);
    EXPECT_NEAR(y, caso.y1, toleranciaPontoForma);
    obterCoordenadasDoElemento(2, p.elementos[0], x, y);
    EXPECT_NEAR(x, caso.x2, toleranciaPontoForma);
    EXPECT_NEAR(y, caso.y2, toleranciaPontoForma);
    EXPECT_EQ(testarPerfilFechado(p), fechado);
    if (fechado) EXPECT_NEAR(areaExataPerfil(p), caso.area, toleranciaAreaForma * (1 + std::fabs(caso.area)));
    EXPECT_EQ(p.nome, caso.nome);
}

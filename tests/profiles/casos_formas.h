// The shape tests' case records and their checkers: one statement and the
// profile it must build (number, element kinds, the first element's ends, area,
// name), or the failure it must report while leaving the tables as they were.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "platform/roteiro.h"
#include "texts/erros.h"
#include "support/codigos_teste.h"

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
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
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
    documentoAtual.maiorNumeroPerfil = 0;
    ASSERT_EQ(executarLinha(caso.instrucao, ModoLinha::executar), 0);
    ASSERT_TRUE(existePerfil(caso.numero));
    Perfil p = documentoAtual.tabelaPerfis[static_cast<size_t>(caso.numero)];
    ASSERT_EQ(p.elementosAtivos, static_cast<int32_t>(caso.tipos.size()));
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

struct CasoFalhaForma {
    const char* instrucao;
    int32_t mensagem;    // the message reported; 0: fails without a message, -1: some message
    const char* texto2;  // the message's second text; null: not checked
};

// The profile and element tables in one line: the counts, then each profile
// number's existence, element count and area, to the last digit.
inline std::string retratoTabelas() {
    const Documento& d = documentoAtual;
    std::string r = std::to_string(d.maiorNumeroPerfil) + " " + std::to_string(d.numPontos) + " " +
                    std::to_string(d.numLinhas) + " " + std::to_string(d.numCirculos);
    char area[32];
    for (int32_t i = 1; i <= d.maiorNumeroPerfil + 1; ++i) {
        if (!existePerfil(i)) {
            r += " | -";
            continue;
        }
        const Perfil& p = d.tabelaPerfis[static_cast<size_t>(i)];
        std::snprintf(area, sizeof area, "%.17g", calcularAreaPerfil(p));
        r += " | " + std::to_string(p.elementosAtivos) + " " + area;
    }
    return r;
}

// Runs the case's failing statement and checks its report and that the tables
// are as they were.
inline void conferirFalhaForma(const CasoFalhaForma& caso) {
    SCOPED_TRACE(caso.instrucao);
    const std::string antes = retratoTabelas();
    if (caso.mensagem != 0) plataforma::roteiro::responderCaixa(1);
    limparErro("");
    EXPECT_NE(executarLinha(caso.instrucao, ModoLinha::executar), 0);
    if (caso.mensagem > 0) EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(caso.mensagem));
    if (caso.mensagem < 0) EXPECT_NE(ultimoErro.numeroErro, 0);
    if (caso.mensagem == 0) EXPECT_EQ(ultimoErro.numeroErro, 0);
    if (caso.texto2) EXPECT_EQ(ultimoErro.textoErro2, caso.texto2);
    EXPECT_EQ(retratoTabelas(), antes);
}

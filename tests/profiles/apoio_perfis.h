// Test fixture of the profiles: the system started headless with an empty
// document, a document tree with its group nodes, a sketch that records the
// profiles it draws, and builders of lines, arcs and profiles.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "support/arvore_teste.h"
#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/geometry/origens.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/interpretador.h"
#include "platform/arvore.h"
#include "platform/roteiro.h"
#include "kernel/profiles/perfis.h"
#include "model/parametros_sistema.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "texts/erros.h"


// A line from (x1, y1) to (x2, y2).
inline Elemento reta(double x1, double y1, double x2, double y2) {
    Elemento e;
    e.tipo = tipoReta;
    const double a = std::atan2(y2 - y1, x2 - x1);
    e.x = std::sin(a);
    e.y = std::cos(a);
    e.raio = x1 * e.x - y1 * e.y;
    e.inicio = x1 * e.y + y1 * e.x;
    e.fim = x2 * e.y + y2 * e.x;
    return e;
}

// An arc around (cx, cy) with signed radius r (positive counter-clockwise)
// from angle a1 to a2, in degrees.
inline Elemento arco(double cx, double cy, double r, double a1, double a2) {
    Elemento e;
    e.tipo = tipoCirculo;
    e.x = cx;
    e.y = cy;
    e.raio = r;
    e.inicio = a1 * piSistema / 180;
    e.fim = a2 * piSistema / 180;
    return e;
}

inline Elemento pontoPerfil(double x, double y) {
    Elemento e;
    e.tipo = tipoPonto;
    e.x = x;
    e.y = y;
    return e;
}

inline Perfil perfilDe(const std::vector<Elemento>& elementos) {
    Perfil p;
    p.elementos = elementos;
    p.elementosAtivos = static_cast<int32_t>(elementos.size());
    if (p.elementos.empty()) p.elementos.resize(1);
    return p;
}

// The closed polyline through the points, in their order.
inline Perfil poligonoFechado(const std::vector<std::pair<double, double>>& v) {
    std::vector<Elemento> e;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        e.push_back(reta(a.first, a.second, b.first, b.second));
    }
    return perfilDe(e);
}

// Square of side `lado` with its lower left corner at (x, y); counter-
// clockwise unless `horario`.
inline Perfil quadrado(double x, double y, double lado, bool horario = false) {
    std::vector<std::pair<double, double>> v = {{x, y}, {x + lado, y}, {x + lado, y + lado}, {x, y + lado}};
    if (horario) std::reverse(v.begin(), v.end());
    return poligonoFechado(v);
}

// The signed area of a profile's loops, from the element end points alone
// (independent of the kernel's area): the shoelace sum of the chords plus,
// for each arc, its circular segment.
inline double areaExata(const Perfil& p) {
    double area = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        Elemento a, b;
        obterPontoDoElemento(1, e, a);
        obterPontoDoElemento(2, e, b);
        area += (a.x * b.y - b.x * a.y) / 2;
        if (e.tipo != tipoCirculo) continue;
        const double r = std::fabs(e.raio);
        const double a1 = std::atan2(a.y - e.y, a.x - e.x), a2 = std::atan2(b.y - e.y, b.x - e.x);
        double varredura = e.raio > 0 ? std::fmod(a2 - a1 + 4 * piSistema, 2 * piSistema) : -std::fmod(a1 - a2 + 4 * piSistema, 2 * piSistema);
        if (std::fabs(varredura) < 1e-9) varredura = e.raio > 0 ? 2 * piSistema : -2 * piSistema;
        area += r * r / 2 * (varredura - std::sin(varredura));
    }
    return area;
}

// A sketch that records the numbers of the profiles it draws.
struct EsbocoPerfis : servicosGeometria::Esboco {
    std::vector<int32_t> perfis;
    void desenharElemento(const Elemento&, int32_t) override {}
    void desenharPerfil(int32_t numero) override { perfis.push_back(numero); }
    void desenharConjunto(int32_t) override {}
    void desenharCota(int32_t) override {}
    void iniciarLimites() override {}
    void definirCalculandoLimites(bool) override {}
    void obterLimites(double& a, double& b, double& c, double& d) const override { a = b = c = d = 0; }
    void ampliarJanela(double, double, double, double) override {}
};

class AmbientePerfis : public ::testing::Test {
protected:
    void SetUp() override {
        sistema = std::make_unique<SistemaTeste>();
        documentoAtual = Documento{};
        iniciarTabelaOrigens();
        casasDecimais = 3;
        limparErro("");
        usarArvoreDocumento(&arvore);
        usarEsbocoDoTeste(&esboco);
        for (const char* grupo : {"p", "l", "c", "pf", "cnj", "d", "v"}) arvore.adicionar("", grupo, grupo);
    }
    void TearDown() override {
        usarEsbocoDoTeste(nullptr);
        usarArvoreDocumento(nullptr);
        servicosPerfis::desligarTodos();
        servicosConjuntos::espessuraChapa = nullptr;
        sistema.reset();
    }

    static const Perfil& perfil(int32_t n) { return documentoAtual.tabelaPerfis.at(static_cast<size_t>(n)); }
    static CodigoMensagem executar(const std::string& texto) { return executarLinha(texto, ModoLinha::executar); }

    std::unique_ptr<SistemaTeste> sistema;
    EsbocoPerfis esboco;
    plataforma::Arvore arvore;
};

// Clean-up of profile records: points, corner marker arcs and overlapping
// duplicates.
#include "kernel/profiles/limpeza.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/nucleo/nucleo.h"
#include "kernel/profiles/indice_caixas.h"
#include "kernel/profiles/perfis.h"

namespace {

// Replaces the record by an empty one holding the elements `manter` accepts.
template <typename F>
void reconstruir(Perfil& perfil, F&& manter) {
    Perfil novo;
    std::vector<Elemento>& velhos = perfil.elementos;
    const auto fim = velhos.begin() + emUso(perfil);
    if (std::all_of(velhos.begin(), fim, manter)) {
        // Every element stays: the list itself goes over, without a copy.
        velhos.erase(fim, velhos.end());
        novo.elementos = std::move(velhos);
    } else {
        novo.elementos.clear();
        novo.elementos.reserve(static_cast<size_t>(fim - velhos.begin()));
        // The old record is replaced whole, so its elements can be moved out.
        for (auto it = velhos.begin(); it != fim; ++it)
            if (manter(*it)) novo.elementos.push_back(std::move(*it));
    }
    novo.elementosAtivos = static_cast<int32_t>(novo.elementos.size());
    if (novo.elementos.empty()) novo.elementos.resize(1);
    perfil = std::move(novo);
}

// The value that places an element on its carrier, either way round: an
// arc's radius, a line's distance from the origin.
double valorDoSuporte(const Elemento& e) { return std::fabs(e.raio); }

}  // namespace

bool removerPontosPerfil(Perfil& perfil) {
    reconstruir(perfil, [](const Elemento& e) { return e.tipo != tipoPonto; });
    return encadearElementosPerfil(perfil, distanciaEncadeamento);
}

void removerCirculosMarcadores(Perfil& perfil) {
    reconstruir(perfil, [](const Elemento& e) { return !(e.tipo == tipoCirculo && std::fabs(e.raio) == raioArcoCanto); });
    encadearElementosPerfil(perfil, distanciaEncadeamento);
}

void limparElementosPerfil(Perfil& perfil) {
    removerElementosNulos(perfil);
    removerPontosPerfil(perfil);
}

void limparCantosPerfil(Perfil& perfil) {
    removerCirculosMarcadores(perfil);
    removerPontosPerfil(perfil);
}

void removerElementosSobrepostos(Perfil& perfil) {
    const int32_t n = emUso(perfil);
    std::vector<Elemento>& el = perfil.elementos;
    for (int32_t i = 0; i < n; ++i) el[static_cast<size_t>(i)].marcaTrabalho = '0';
    if (n <= 1) return;
    const double tol = toleranciaGeometrica;
    // Candidates share the kind and the carrier value and hold the element's
    // ends, so their boxes meet its box: a grid of the boxes keeps the search
    // near linear on long profiles, also where every element has the same
    // carrier value (the sides of a regular polygon about the origin).
    std::vector<CaixaIndice> caixas(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        Elemento c = el[static_cast<size_t>(i)];
        calcularCaixaElemento(c);
        caixas[static_cast<size_t>(i)] = {c.xMin - tol, c.yMin - tol, c.xMax + tol, c.yMax + tol};
    }
    IndiceCaixas indice(caixas);
    for (int32_t i = 0; i < n; ++i) {
        Elemento& a = el[static_cast<size_t>(i)];
        if (a.marcaTrabalho == 'x' || (a.tipo != tipoReta && a.tipo != tipoCirculo)) continue;
        // The middle too: the two halves of a circle hold each other's ends
        // without being duplicates.
        Elemento inicio, fim, meio;
        obterPontoDoElemento(1, a, inicio);
        obterPontoDoElemento(2, a, fim);
        obterPontoDoElemento(3, a, meio);
        const double v = valorDoSuporte(a);
        auto sobreposto = [&](int32_t j) {
            const Elemento& b = el[static_cast<size_t>(j)];
            if (j == i || b.marcaTrabalho == 'x' || b.tipo != a.tipo) return false;
            double d1 = 0, d2 = 0, d3 = 0;
            return testarPontoNoElemento(tol, inicio, b, d1) && std::fabs(d1) < tol &&
                   testarPontoNoElemento(tol, fim, b, d2) && std::fabs(d2) < tol &&
                   testarPontoNoElemento(tol, meio, b, d3) && std::fabs(d3) < tol;
        };
        bool achou = false;
        indice.consultar(caixas[static_cast<size_t>(i)], [&](int32_t j) {
            if (!achou && std::fabs(valorDoSuporte(el[static_cast<size_t>(j)]) - v) < tol) achou = sobreposto(j);
        });
        if (achou) a.marcaTrabalho = 'x';
    }
    std::vector<Elemento> mantidos;
    mantidos.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        if (el[static_cast<size_t>(i)].marcaTrabalho != 'x') mantidos.push_back(el[static_cast<size_t>(i)]);
    perfil.elementosAtivos = static_cast<int32_t>(mantidos.size());
    perfil.elementos = std::move(mantidos);
    if (perfil.elementos.empty()) perfil.elementos.resize(1);
}

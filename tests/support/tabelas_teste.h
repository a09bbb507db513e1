// Stores records straight into the document's profile and set tables, for
// tests that read them through the stores' own lookups.
#pragma once
#include <cstdint>
#include <vector>

#include "model/documento.h"

// Profile m holds `elementos` (all in use); the table is counted up to m.
inline void guardarPerfilTeste(int32_t m, const std::vector<Elemento>& elementos) {
    Documento& d = documentoAtual;
    if (d.tabelaPerfis.size() <= static_cast<size_t>(m)) d.tabelaPerfis.resize(static_cast<size_t>(m) + 1);
    Perfil& p = d.tabelaPerfis[static_cast<size_t>(m)];
    p.elementos = elementos;
    p.elementosAtivos = static_cast<int32_t>(elementos.size());
    if (d.maiorNumeroPerfil < m) d.maiorNumeroPerfil = m;
}

// Set m holds `pontos`; the table is counted up to m.
inline void guardarConjuntoTeste(int32_t m, const std::vector<Elemento>& pontos) {
    Documento& d = documentoAtual;
    if (d.tabelaConjuntos.size() <= static_cast<size_t>(m)) d.tabelaConjuntos.resize(static_cast<size_t>(m) + 1);
    ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(m)];
    c.pontos = pontos;
    c.numPontos = static_cast<int32_t>(pontos.size());
    if (d.maiorNumeroConjunto < m) d.maiorNumeroConjunto = m;
}

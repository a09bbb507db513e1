// What the number searches of one numbered table (points, lines, circles,
// profiles, sets) keep between calls, so that finding the first free number
// and sweeping the temporaries do not walk the whole table; and the growth
// step of the tables.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

struct NumeracaoTabela {
    // Every number from 1 up to this one, exclusive, is in use, so the first
    // free number is never below it. Raised by the searches; every road that
    // frees a slot lowers it (anotarNumeroLivre).
    int32_t livreAPartirDe = 1;
    // The numbers stored under the temporary mark since the last sweep of
    // that mark. A number may repeat, or have been overwritten or deleted
    // since: the sweep checks each slot's mark.
    std::vector<int32_t> temporarios;
    // False until the first sweep of the temporary mark, which walks the
    // whole table, so that a record put into a fresh table by hand is swept
    // as well.
    bool varrida = false;
};

// Slot `numero` became free (or may have).
inline void anotarNumeroLivre(NumeracaoTabela& n, int64_t numero) {
    if (numero >= 1 && numero < n.livreAPartirDe) n.livreAPartirDe = static_cast<int32_t>(numero);
}

// The smallest i from 1 to `fim` for which `livre(i)` holds, else `seNenhum`:
// the plain search from the first number, started at the first number that
// may be free.
template <class Livre>
int32_t procurarPrimeiroLivre(NumeracaoTabela& n, int32_t fim, int32_t seNenhum, Livre livre) {
    for (int32_t i = std::max<int32_t>(1, n.livreAPartirDe); i <= fim; ++i)
        if (livre(i)) {
            n.livreAPartirDe = i;
            return i;
        }
    // 1 to fim are all in use.
    n.livreAPartirDe = std::max<int32_t>(1, fim + 1);
    return seNenhum;
}

// The numbers noted as temporary, highest first and each once, and the note
// emptied: the order in which the sweeps free them, so that a run of freed
// slots at the top of a table lowers its highest number the way a walk from
// the top does.
inline std::vector<int32_t> retirarTemporarios(NumeracaoTabela& n) {
    std::vector<int32_t> lista;
    lista.swap(n.temporarios);
    std::sort(lista.begin(), lista.end(), [](int32_t a, int32_t b) { return a > b; });
    lista.erase(std::unique(lista.begin(), lista.end()), lista.end());
    return lista;
}

// Calls `visitar(i)` for the numbers of a table that may hold the mark being
// swept, from the highest (`fim`) down: for the temporary mark only the
// numbers noted since the last sweep, for any other mark every number, or,
// for a table that holds only some numbers, what `todos` visits (the
// numbers it holds, from the highest down).
template <class Visitar, class Todos>
void percorrerPorMarca(NumeracaoTabela& n, bool temporaria, int32_t fim, Visitar visitar, Todos todos) {
    if (temporaria && n.varrida) {
        // Most lines make no temporaries: nothing to sort or sweep.
        if (n.temporarios.empty()) return;
        for (int32_t i : retirarTemporarios(n))
            if (i <= fim) visitar(i);
        return;
    }
    if (temporaria) {
        n.varrida = true;
        n.temporarios.clear();
    }
    todos();
}
template <class Visitar>
void percorrerPorMarca(NumeracaoTabela& n, bool temporaria, int32_t fim, Visitar visitar) {
    percorrerPorMarca(n, temporaria, fim, visitar, [&] {
        for (int32_t i = fim; i >= 1; --i) visitar(i);
    });
}

// Makes room for `tamanho` entries. The storage doubles while the table is
// small and grows by a quarter past that: a large table holds at most a
// quarter more than it uses, and filling it moves each entry a bounded number
// of times (a fixed step would move a volume that grows with the square of
// the table).
template <class T>
void crescerTabela(std::vector<T>& tabela, size_t tamanho) {
    constexpr size_t limiteDobro = 65536;
    if (tamanho > tabela.capacity()) {
        const size_t atual = tabela.capacity();
        const size_t passo = atual < limiteDobro ? atual : std::max(limiteDobro, atual / 4);
        tabela.reserve(std::max(tamanho, atual + passo));
    }
    if (tamanho > tabela.size()) tabela.resize(tamanho);
}

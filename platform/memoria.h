// Fresh memory made ready in one step.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace plataforma {

// Asks the system to give every page [inicio, inicio + tamanho) runs into its
// memory now, in one call, rather than one page fault at a time as they are
// first written: a holder that is about to fill a large fresh block pays far
// less for it, in the system and in all. A range shorter than a page is
// left alone (its fault costs about what the call would). A system that
// cannot (an older kernel, memory short) leaves the pages to come as they
// are written, as they would have anyway: nothing about the memory's
// contents or use changes either way. True when the system made them ready
// (or there was nothing to ask for).
bool prepararPaginas(void* inicio, size_t tamanho);

// Room for `quantidade` elements in `v`, its fresh room made ready at once:
// a table about to be filled to that size takes one call for its pages,
// where it would take a page fault for each page as it grows into it (and
// a fault costs several times what the call costs a page). A table with
// room enough already is left as it is; what it holds is kept.
template <class T, class A>
void reservarPreparado(std::vector<T, A>& v, size_t quantidade) {
    if (quantidade <= v.capacity()) return;
    v.reserve(quantidade);
    prepararPaginas(v.data() + v.size(), (v.capacity() - v.size()) * sizeof(T));
}

// Empties a working list that is about to be written to `quantidade`
// entries: the room it has is kept (a list made again in the same memory),
// or it takes exactly that, made ready in one call.
template <class T, class A>
void esvaziarComEspaco(std::vector<T, A>& v, size_t quantidade) {
    v.clear();
    reservarPreparado(v, quantidade);
}

// The same list made `quantidade` copies of `valor` at once, in that room.
template <class T, class A>
void preencherComEspaco(std::vector<T, A>& v, size_t quantidade, const T& valor = T{}) {
    esvaziarComEspaco(v, quantidade);
    v.assign(quantidade, valor);
}

// In a block filled from its front, before the bytes up to `escritoAte` are
// written: makes ready the pages from `prontoAte` (the end of those made
// ready so far) to a stretch past `escritoAte`, never past the block's
// `fim`, and gives the new end made ready. One call for many pages, and a
// holder that writes little makes no more than a stretch ready.
inline constexpr size_t trechoAdiante = size_t{64} << 10;
template <class Byte>
Byte* prepararAdiante(Byte* prontoAte, Byte* escritoAte, Byte* fim) {
    static_assert(sizeof(Byte) == 1);
    if (escritoAte <= prontoAte) return prontoAte;
    Byte* const ate = static_cast<size_t>(fim - escritoAte) > trechoAdiante ? escritoAte + trechoAdiante : fim;
    prepararPaginas(prontoAte, static_cast<size_t>(ate - prontoAte));
    return ate;
}

// A long text that grows a little at a time (a statement written back for
// each of many parts): it takes its new room as a string would, twice what
// it had, and that room is made ready a stretch at a time ahead of what is
// written, one call for many pages instead of a fault for each. A short
// text grows as any string. Only the pages change: never the text.
class PreparoTexto {
public:
    // Before `texto` grows to `tamanho` bytes.
    void antesDeCrescer(std::string& texto, size_t tamanho);

private:
    const char* em_ = nullptr;  // the room made ready: its buffer
    size_t ate_ = 0;            // and how far
};

}  // namespace plataforma

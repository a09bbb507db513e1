// The storage of the point, line and circle tables: an indexed list of
// element records kept in blocks that never move. Growing the table adds
// blocks and never copies what it holds, so a table of a million elements
// holds one record per number plus at most one partly used block, and never
// its old and new storage at once (a single array would copy the whole table
// each time it grows and keep about a quarter more than it uses).
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "model/elemento.h"
#include "platform/memoria.h"

class TabelaElementos {
public:
    // The first blocks double from 16 records up to the full block size, so
    // that the small tables of a short program or a saved copy stay small.
    static constexpr size_t primeiroBloco = 16;
    static constexpr size_t blocoCheio = 4096;

    TabelaElementos() = default;
    explicit TabelaElementos(size_t n, const Elemento& valor = Elemento{}) { resize(n, valor); }
    TabelaElementos(std::initializer_list<Elemento> lista) {
        for (const Elemento& e : lista) push_back(e);
    }
    // A list of records made elsewhere (a test's or a saved table) taken as a table.
    TabelaElementos(const std::vector<Elemento>& lista) {  // NOLINT: as a vector is assigned
        for (const Elemento& e : lista) push_back(e);
    }
    TabelaElementos(const TabelaElementos& outra) { copiar(outra); }
    TabelaElementos(TabelaElementos&& outra) noexcept
        : blocos_(std::move(outra.blocos_)), tamanho_(outra.tamanho_) {
        outra.tamanho_ = 0;
    }
    TabelaElementos& operator=(const TabelaElementos& outra) {
        if (this != &outra) copiar(outra);
        return *this;
    }
    TabelaElementos& operator=(TabelaElementos&& outra) noexcept {
        if (this != &outra) {
            blocos_ = std::move(outra.blocos_);
            tamanho_ = outra.tamanho_;
            outra.tamanho_ = 0;
        }
        return *this;
    }

    size_t size() const { return tamanho_; }
    bool empty() const { return tamanho_ == 0; }
    // The records the allocated blocks hold.
    size_t capacity() const { return inicioDoBloco(blocos_.size()); }

    Elemento& operator[](size_t i) { return blocos_[bloco(i)][i - inicioDoBloco(bloco(i))]; }
    const Elemento& operator[](size_t i) const { return blocos_[bloco(i)][i - inicioDoBloco(bloco(i))]; }
    Elemento& at(size_t i) {
        if (i >= tamanho_) throw std::out_of_range("TabelaElementos::at");
        return (*this)[i];
    }
    const Elemento& at(size_t i) const {
        if (i >= tamanho_) throw std::out_of_range("TabelaElementos::at");
        return (*this)[i];
    }
    Elemento& front() { return (*this)[0]; }
    const Elemento& front() const { return (*this)[0]; }
    Elemento& back() { return (*this)[tamanho_ - 1]; }
    const Elemento& back() const { return (*this)[tamanho_ - 1]; }

    // As a vector's: new records are `valor`; records cut off are gone (a
    // later growth finds new empty ones), and whole blocks past the end are
    // given back.
    void resize(size_t n, const Elemento& valor = Elemento{}) {
        if (n < tamanho_) {
            for (size_t i = n; i < tamanho_; ++i) (*this)[i] = Elemento{};
            tamanho_ = n;
            const size_t usados = n == 0 ? 0 : bloco(n - 1) + 1;
            blocos_.resize(usados);
            return;
        }
        while (capacity() < n) acrescentarBloco();
        for (size_t i = tamanho_; i < n; ++i) (*this)[i] = valor;
        tamanho_ = n;
    }
    void assign(size_t n, const Elemento& valor) {
        clear();
        resize(n, valor);
    }
    void clear() { resize(0); }
    void push_back(const Elemento& valor) {
        if (capacity() <= tamanho_) acrescentarBloco();
        (*this)[tamanho_] = valor;
        ++tamanho_;
    }
    // Nothing to prepare: a block is added when it is needed, and nothing
    // ever moves.
    void reserve(size_t) {}

    template <bool Constante>
    class Iterador {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Elemento;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Constante, const Elemento*, Elemento*>;
        using reference = std::conditional_t<Constante, const Elemento&, Elemento&>;
        using Tabela = std::conditional_t<Constante, const TabelaElementos, TabelaElementos>;

        Iterador() = default;
        Iterador(Tabela* tabela, size_t i) : tabela_(tabela), i_(i) {}
        operator Iterador<true>() const { return Iterador<true>(tabela_, i_); }

        reference operator*() const { return (*tabela_)[i_]; }
        pointer operator->() const { return &(*tabela_)[i_]; }
        reference operator[](difference_type d) const { return (*tabela_)[i_ + static_cast<size_t>(d)]; }
        Iterador& operator++() { ++i_; return *this; }
        Iterador operator++(int) { Iterador c = *this; ++i_; return c; }
        Iterador& operator--() { --i_; return *this; }
        Iterador operator--(int) { Iterador c = *this; --i_; return c; }
        Iterador& operator+=(difference_type d) { i_ = static_cast<size_t>(static_cast<difference_type>(i_) + d); return *this; }
        Iterador& operator-=(difference_type d) { return *this += -d; }
        friend Iterador operator+(Iterador a, difference_type d) { return a += d; }
        friend Iterador operator+(difference_type d, Iterador a) { return a += d; }
        friend Iterador operator-(Iterador a, difference_type d) { return a -= d; }
        friend difference_type operator-(const Iterador& a, const Iterador& b) {
            return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
        }
        friend bool operator==(const Iterador& a, const Iterador& b) { return a.i_ == b.i_; }
        friend auto operator<=>(const Iterador& a, const Iterador& b) { return a.i_ <=> b.i_; }

    private:
        Tabela* tabela_ = nullptr;
        size_t i_ = 0;
    };
    using iterator = Iterador<false>;
    using const_iterator = Iterador<true>;
    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, tamanho_); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, tamanho_); }

private:
    // Blocks 0 and 1 hold 16 records each, block k (2 to 8) 2^(k+3), and
    // every block from 8 on the full 4096.
    static constexpr size_t blocosCrescentes = 9;  // blocks 0..8 end at 4096
    static size_t bloco(size_t i) {
        if (i < primeiroBloco) return 0;
        if (i < blocoCheio) return static_cast<size_t>(std::bit_width(i)) - 4;
        return blocosCrescentes - 1 + i / blocoCheio;
    }
    static size_t inicioDoBloco(size_t k) {
        if (k == 0) return 0;
        if (k < blocosCrescentes) return size_t{1} << (k + 3);
        return (k - blocosCrescentes + 1) * blocoCheio;
    }
    static size_t tamanhoDoBloco(size_t k) { return inicioDoBloco(k + 1) - inicioDoBloco(k); }

    // A full block is some 450 KB of fresh memory written whole at once:
    // its pages are made ready in one call before its records are made.
    void acrescentarBloco() {
        std::vector<Elemento> bloco;
        const size_t n = tamanhoDoBloco(blocos_.size());
        plataforma::reservarPreparado(bloco, n);
        bloco.resize(n);
        blocos_.push_back(std::move(bloco));
    }
    void copiar(const TabelaElementos& outra) {
        clear();
        while (capacity() < outra.tamanho_) acrescentarBloco();
        for (size_t i = 0; i < outra.tamanho_; ++i) (*this)[i] = outra[i];
        tamanho_ = outra.tamanho_;
    }

    std::vector<std::vector<Elemento>> blocos_;
    size_t tamanho_ = 0;
};

// Makes room for `tamanho` records, as for the other tables (numeracao.h):
// here nothing moves, so the table only takes the blocks it needs.
inline void crescerTabela(TabelaElementos& tabela, size_t tamanho) {
    if (tamanho > tabela.size()) tabela.resize(tamanho);
}

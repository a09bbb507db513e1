// A table numbered like a plain array (entry n for number n, a size that is
// the upper bound of the numbers) that holds only the entries written: a
// program may store one object under number 1,000,000 and the table then
// holds one entry, not a million empty ones. An entry never written reads as
// a default-made value.
//
// Reading an entry through a const table finds it or gives the shared empty
// value; reaching it through a non-const member makes it (the caller may
// write through the reference). Entries live in nodes that never move, so a
// reference to one stays good while others are added or removed. Walking the
// table (`begin`/`end`, `presentes`) visits the entries held, in number
// order: what a walk costs follows what the table holds, not the highest
// number.
//
// With `ComDiario` the table keeps a journal of the entries reached for
// writing since the journal was last taken, so that a total kept over every
// entry can follow the changes instead of reading the whole table after each
// of them. Any road that can change an entry goes through a non-const member,
// and every such member notes the entry (operator[], at, back, front) or the
// whole table (begin/end, presentes, resize down, clear, assign, copies and
// moves of the table). A read through a non-const table notes the entry too:
// the journal may say more than what changed, never less. An entry is noted
// once until the journal is taken. A reference kept from such a member is
// noted when it is taken, not when it is written through: take the journal
// only where no such reference is still to be written through.
#pragma once
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T, bool ComDiario = false>
class TabelaEsparsa {
    struct No {
        T valor{};
        bool marcado = false;  // in the journal
    };
    using Mapa = std::map<int32_t, No>;

public:
    using value_type = T;
    using size_type = size_t;

    // One entry held, with its number.
    template <bool Constante>
    struct Item {
        int32_t numero;
        std::conditional_t<Constante, const T&, T&> valor;
    };

    // Walks the held entries in number order; `Par` gives the number with
    // each, else the value alone.
    template <bool Constante, bool Par>
    class Iterador {
        using Base = std::conditional_t<Constante, typename Mapa::const_iterator, typename Mapa::iterator>;

    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::conditional_t<Par, Item<Constante>, T>;
        using reference = std::conditional_t<Par, Item<Constante>, std::conditional_t<Constante, const T&, T&>>;
        using pointer = std::conditional_t<Constante, const T*, T*>;

        Iterador() = default;
        explicit Iterador(Base it) : it_(it) {}
        reference operator*() const {
            if constexpr (Par) return reference{it_->first, it_->second.valor};
            else return it_->second.valor;
        }
        pointer operator->() const { return &it_->second.valor; }
        int32_t numero() const { return it_->first; }
        Iterador& operator++() {
            ++it_;
            return *this;
        }
        Iterador operator++(int) {
            Iterador c = *this;
            ++it_;
            return c;
        }
        Iterador& operator--() {
            --it_;
            return *this;
        }
        Iterador operator--(int) {
            Iterador c = *this;
            --it_;
            return c;
        }
        friend bool operator==(const Iterador& a, const Iterador& b) { return a.it_ == b.it_; }

    private:
        Base it_{};
    };

    template <bool Constante, bool Par>
    struct Faixa {
        Iterador<Constante, Par> inicio, fim;
        Iterador<Constante, Par> begin() const { return inicio; }
        Iterador<Constante, Par> end() const { return fim; }
    };

    using iterator = Iterador<false, false>;
    using const_iterator = Iterador<true, false>;

    TabelaEsparsa() = default;
    explicit TabelaEsparsa(size_t n) : tamanho_(n) {}
    TabelaEsparsa(std::initializer_list<T> lista) { acrescentarTodos(lista); }
    TabelaEsparsa(const TabelaEsparsa& outra) : mapa_(outra.mapa_), tamanho_(outra.tamanho_) { limparMarcas(); }
    TabelaEsparsa(TabelaEsparsa&& outra) noexcept : mapa_(std::move(outra.mapa_)), tamanho_(outra.tamanho_) {
        limparMarcas();
        outra.mapa_.clear();
        outra.tamanho_ = 0;
        outra.marcarTudo();
    }
    TabelaEsparsa& operator=(const TabelaEsparsa& outra) {
        if (this != &outra) {
            TabelaEsparsa copia(outra);
            substituir(std::move(copia));
        }
        return *this;
    }
    TabelaEsparsa& operator=(TabelaEsparsa&& outra) noexcept {
        if (this != &outra) {
            substituir(std::move(outra));
            outra.mapa_.clear();
            outra.tamanho_ = 0;
            outra.marcarTudo();
        }
        return *this;
    }
    TabelaEsparsa& operator=(std::initializer_list<T> lista) {
        clear();
        acrescentarTodos(lista);
        return *this;
    }

    // The upper bound of the numbers: one past the highest entry that may be
    // asked for.
    size_t size() const { return tamanho_; }
    bool empty() const { return tamanho_ == 0; }
    // How many entries the table holds.
    size_t guardadas() const { return mapa_.size(); }
    // Whether entry i is held (it may still be an empty value written there).
    bool guardada(size_t i) const { return i < tamanho_ && mapa_.count(static_cast<int32_t>(i)) != 0; }

    const T& operator[](size_t i) const {
        const auto it = i < tamanho_ ? mapa_.find(static_cast<int32_t>(i)) : mapa_.end();
        return it == mapa_.end() ? vazio() : it->second.valor;
    }
    T& operator[](size_t i) { return entrada(i); }
    const T& at(size_t i) const {
        if (i >= tamanho_) throw std::out_of_range("TabelaEsparsa::at");
        return (*this)[i];
    }
    T& at(size_t i) {
        if (i >= tamanho_) throw std::out_of_range("TabelaEsparsa::at");
        return entrada(i);
    }
    const T& front() const { return (*this)[0]; }
    T& front() { return entrada(0); }
    const T& back() const { return (*this)[tamanho_ - 1]; }
    T& back() { return entrada(tamanho_ - 1); }

    const_iterator begin() const { return const_iterator(mapa_.begin()); }
    const_iterator end() const { return const_iterator(mapa_.end()); }
    iterator begin() {
        marcarTudo();
        return iterator(mapa_.begin());
    }
    iterator end() {
        marcarTudo();
        return iterator(mapa_.end());
    }
    // The held entries with their numbers, in number order.
    Faixa<true, true> presentes() const {
        return {Iterador<true, true>(mapa_.begin()), Iterador<true, true>(mapa_.end())};
    }
    Faixa<false, true> presentes() {
        marcarTudo();
        return {Iterador<false, true>(mapa_.begin()), Iterador<false, true>(mapa_.end())};
    }
    // The held entries from number `de` to `ate`, both included, with their
    // numbers, in number order.
    Faixa<true, true> faixa(int64_t de, int64_t ate) const {
        const auto [a, b] = limites(mapa_, de, ate);
        return {Iterador<true, true>(a), Iterador<true, true>(b)};
    }
    Faixa<false, true> faixa(int64_t de, int64_t ate) {
        marcarTudo();
        const auto [a, b] = limites(mapa_, de, ate);
        return {Iterador<false, true>(a), Iterador<false, true>(b)};
    }
    // The highest number held up to `ate`, else -1.
    int32_t maiorGuardada(int64_t ate) const {
        if (ate < 0 || mapa_.empty()) return -1;
        auto it = mapa_.upper_bound(static_cast<int32_t>(std::min<int64_t>(ate, INT32_MAX)));
        if (it == mapa_.begin()) return -1;
        return std::prev(it)->first;
    }

    // As a vector's: a smaller table drops the entries past its end (which
    // notes everything); a larger one reads as empty entries until written.
    void resize(size_t n) {
        if (n < tamanho_) {
            marcarTudo();
            mapa_.erase(mapa_.lower_bound(static_cast<int32_t>(std::min<size_t>(n, INT32_MAX))), mapa_.end());
        }
        tamanho_ = n;
    }
    void resize(size_t n, const T& valor) {
        const size_t antes = tamanho_;
        resize(n);
        for (size_t i = antes; i < n; ++i) entrada(i) = valor;
    }
    // Room for numbers below `tamanho`: nothing is made.
    void crescer(size_t tamanho) {
        if (tamanho > tamanho_) tamanho_ = tamanho;
    }
    void clear() {
        marcarTudo();
        mapa_.clear();
        tamanho_ = 0;
    }
    void assign(size_t n, const T& valor) {
        clear();
        resize(n, valor);
    }
    void push_back(const T& valor) { entrada(tamanho_) = valor; }
    void push_back(T&& valor) { entrada(tamanho_) = std::move(valor); }
    template <class... A>
    T& emplace_back(A&&... a) {
        T& e = entrada(tamanho_);
        e = T(std::forward<A>(a)...);
        return e;
    }
    void pop_back() {
        if (tamanho_ > 0) resize(tamanho_ - 1);
    }
    // Gives entry i back: it reads as empty again and costs nothing.
    void apagar(size_t i) {
        if (i >= tamanho_) return;
        const auto it = mapa_.find(static_cast<int32_t>(i));
        if (it == mapa_.end()) return;
        marcarTudo();
        mapa_.erase(it);
    }

    // Takes the journal: whether the whole table may have changed, and if
    // not, the entries that may have (each once, in the order first reached).
    // The journal starts empty again.
    void tomarAlteracoes(bool& tudo, std::vector<int32_t>& entradas) {
        tudo = tudo_;
        entradas.swap(alteradas_);
        alteradas_.clear();
        for (const int32_t i : entradas) {
            const auto it = mapa_.find(i);
            if (it != mapa_.end()) it->second.marcado = false;
        }
        tudo_ = false;
        if (tudo) entradas.clear();
    }

private:
    template <class M>
    static auto limites(M& mapa, int64_t de, int64_t ate) {
        if (ate < de) return std::pair{mapa.end(), mapa.end()};
        const int32_t a = static_cast<int32_t>(std::clamp<int64_t>(de, INT32_MIN, INT32_MAX));
        const int32_t b = static_cast<int32_t>(std::clamp<int64_t>(ate, INT32_MIN, INT32_MAX));
        return std::pair{mapa.lower_bound(a), mapa.upper_bound(b)};
    }
    static const T& vazio() {
        static const T valor{};
        return valor;
    }
    T& entrada(size_t i) {
        if (i >= tamanho_) tamanho_ = i + 1;
        No& no = mapa_.try_emplace(static_cast<int32_t>(i)).first->second;
        if constexpr (ComDiario) {
            if (!tudo_ && !no.marcado) {
                no.marcado = true;
                alteradas_.push_back(static_cast<int32_t>(i));
            }
        }
        return no.valor;
    }
    void acrescentarTodos(std::initializer_list<T> lista) {
        for (const T& v : lista) push_back(v);
    }
    void limparMarcas() {
        if constexpr (ComDiario)
            for (auto& [n, no] : mapa_) no.marcado = false;
    }
    void marcarTudo() {
        if constexpr (ComDiario) {
            if (tudo_) return;
            tudo_ = true;
            for (const int32_t i : alteradas_) {
                const auto it = mapa_.find(i);
                if (it != mapa_.end()) it->second.marcado = false;
            }
            alteradas_.clear();
        }
    }
    void substituir(TabelaEsparsa&& outra) {
        marcarTudo();
        mapa_ = std::move(outra.mapa_);
        tamanho_ = outra.tamanho_;
        limparMarcas();
    }

    Mapa mapa_;
    size_t tamanho_ = 0;
    std::vector<int32_t> alteradas_;  // the journal's entries
    bool tudo_ = true;                // a new table is all new to its readers
};

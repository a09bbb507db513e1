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
// A lookup is a read or two, not a walk down a tree: the entries sit in
// pages of 256 numbers, found through a direct index of the pages while the
// numbers are dense (the index spans at most 64 + 4 slots a page held) and
// through an ordered map of the pages for the far ones. An entry alone on
// its page costs its node, the page's 48 bytes and a packed pointer; a page
// past 32 entries takes a pointer slot per number (2 KB), so memory stays
// within a small multiple of the entries held however high the numbers.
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
#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

template <class T, bool ComDiario = false>
class TabelaEsparsa {
    struct No {
        T valor{};
        bool marcado = false;  // in the journal
    };

    // The entries of 256 consecutive numbers, a bit per number held. While a
    // page holds few entries its node pointers sit packed in number order
    // (an entry's place is the count of bits below its own), so numbers far
    // apart cost a few words each; past `compacta` entries the page takes a
    // slot per number. A page exists only while it holds an entry.
    static constexpr int32_t bitsPagina = 8;
    static constexpr int32_t porPagina = 1 << bitsPagina;
    static constexpr int32_t compacta = 32;
    struct Pagina {
        std::array<uint64_t, porPagina / 64> ocupados{};
        No** nos = nullptr;  // packed, or by number once full
        int32_t contagem = 0;
        int32_t capacidade = 0;  // porPagina once full

        Pagina() = default;
        Pagina(const Pagina&) = delete;
        Pagina& operator=(const Pagina&) = delete;
        ~Pagina() {
            for (int32_t s = proximo(0); s < porPagina; s = proximo(s + 1)) delete no(s);
            delete[] nos;
        }
        bool tem(int32_t s) const { return (ocupados[static_cast<size_t>(s >> 6)] >> (s & 63)) & 1; }
        // How many entries the page holds below slot s.
        int32_t posicao(int32_t s) const {
            int32_t r = std::popcount(ocupados[static_cast<size_t>(s >> 6)] & ((uint64_t{1} << (s & 63)) - 1));
            for (int32_t w = 0; w < s >> 6; ++w) r += std::popcount(ocupados[static_cast<size_t>(w)]);
            return r;
        }
        No* no(int32_t s) const {
            if (!tem(s)) return nullptr;
            return nos[static_cast<size_t>(capacidade == porPagina ? s : posicao(s))];
        }
        // The first slot held from `s` on, else porPagina.
        int32_t proximo(int32_t s) const {
            for (int32_t w = s >> 6; w < porPagina / 64; ++w) {
                uint64_t bits = ocupados[static_cast<size_t>(w)];
                if (w == s >> 6) bits &= ~uint64_t{0} << (s & 63);
                if (bits != 0) return (w << 6) + std::countr_zero(bits);
            }
            return porPagina;
        }
        // The last slot held up to `s`, else -1.
        int32_t anterior(int32_t s) const {
            for (int32_t w = s >> 6; w >= 0; --w) {
                uint64_t bits = ocupados[static_cast<size_t>(w)];
                if (w == s >> 6 && (s & 63) != 63) bits &= (uint64_t{1} << ((s & 63) + 1)) - 1;
                if (bits != 0) return (w << 6) + 63 - std::countl_zero(bits);
            }
            return -1;
        }
        // Puts node `novo` (not held before) at slot s; a failed allocation
        // leaves the page as it was.
        void ocupar(int32_t s, No* novo) {
            if (capacidade == porPagina) {
                nos[static_cast<size_t>(s)] = novo;
            } else {
                const int32_t r = posicao(s);
                if (contagem == capacidade) {
                    const int32_t maior = contagem == compacta ? porPagina : std::max(2, 2 * capacidade);
                    No** outros = new No*[static_cast<size_t>(maior)]();
                    if (maior == porPagina) {
                        int32_t i = 0;
                        for (int32_t t = proximo(0); t < porPagina; t = proximo(t + 1)) outros[t] = nos[i++];
                        outros[s] = novo;
                    } else {
                        std::copy(nos, nos + r, outros);
                        outros[r] = novo;
                        std::copy(nos + r, nos + contagem, outros + r + 1);
                    }
                    delete[] nos;
                    nos = outros;
                    capacidade = maior;
                } else {
                    std::copy_backward(nos + r, nos + contagem, nos + contagem + 1);
                    nos[r] = novo;
                }
            }
            ocupados[static_cast<size_t>(s >> 6)] |= uint64_t{1} << (s & 63);
            ++contagem;
        }
        void liberar(int32_t s) {
            if (capacidade == porPagina) {
                delete nos[static_cast<size_t>(s)];
                nos[static_cast<size_t>(s)] = nullptr;
            } else {
                const int32_t r = posicao(s);
                delete nos[r];
                std::copy(nos + r + 1, nos + contagem, nos + r);
            }
            ocupados[static_cast<size_t>(s >> 6)] &= ~(uint64_t{1} << (s & 63));
            --contagem;
        }
    };
    // The pages in number order; a map node never moves, so the direct
    // index below may point into it.
    using Mapa = std::map<int32_t, Pagina>;

    static int32_t paginaDe(int32_t k) { return k >> bitsPagina; }
    static int32_t slotDe(int32_t k) { return k & (porPagina - 1); }
    static int32_t numeroDe(int32_t pagina, int32_t slot) {
        return static_cast<int32_t>((static_cast<uint32_t>(pagina) << bitsPagina) | static_cast<uint32_t>(slot));
    }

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
        using PMapa = std::conditional_t<Constante, const Mapa*, Mapa*>;

    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::conditional_t<Par, Item<Constante>, T>;
        using reference = std::conditional_t<Par, Item<Constante>, std::conditional_t<Constante, const T&, T&>>;
        using pointer = std::conditional_t<Constante, const T*, T*>;

        Iterador() = default;
        Iterador(PMapa mapa, Base pagina, int32_t slot) : mapa_(mapa), pagina_(pagina), slot_(slot) {}
        reference operator*() const {
            if constexpr (Par) return reference{numero(), valorAtual()};
            else return valorAtual();
        }
        pointer operator->() const { return &valorAtual(); }
        int32_t numero() const { return numeroDe(pagina_->first, slot_); }
        Iterador& operator++() {
            slot_ = pagina_->second.proximo(slot_ + 1);
            if (slot_ == porPagina) {
                ++pagina_;
                slot_ = pagina_ == mapa_->end() ? 0 : pagina_->second.proximo(0);
            }
            return *this;
        }
        Iterador operator++(int) {
            Iterador c = *this;
            ++*this;
            return c;
        }
        Iterador& operator--() {
            const int32_t s = pagina_ == mapa_->end() || slot_ == 0 ? -1 : pagina_->second.anterior(slot_ - 1);
            if (s >= 0) {
                slot_ = s;
            } else {
                --pagina_;
                slot_ = pagina_->second.anterior(porPagina - 1);
            }
            return *this;
        }
        Iterador operator--(int) {
            Iterador c = *this;
            --*this;
            return c;
        }
        friend bool operator==(const Iterador& a, const Iterador& b) {
            return a.pagina_ == b.pagina_ && a.slot_ == b.slot_;
        }

    private:
        auto& valorAtual() const { return pagina_->second.no(slot_)->valor; }

        PMapa mapa_ = nullptr;
        Base pagina_{};
        int32_t slot_ = 0;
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
    TabelaEsparsa(const TabelaEsparsa& outra) : tamanho_(outra.tamanho_) {
        for (const auto& [p, origem] : outra.paginas_) {
            Pagina& destino = paginas_.try_emplace(p).first->second;
            for (int32_t s = origem.proximo(0); s < porPagina; s = origem.proximo(s + 1)) {
                auto no = std::make_unique<No>(*origem.no(s));
                no->marcado = false;
                destino.ocupar(s, no.release());
            }
        }
        refazerDiretas();
    }
    TabelaEsparsa(TabelaEsparsa&& outra) noexcept
        : paginas_(std::move(outra.paginas_)), diretas_(std::move(outra.diretas_)),
          foraDiretas_(outra.foraDiretas_), guardadas_(outra.guardadas_), tamanho_(outra.tamanho_) {
        limparMarcas();
        outra.esvaziar();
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
            outra.esvaziar();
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
    size_t guardadas() const { return guardadas_; }
    // Whether entry i is held (it may still be an empty value written there).
    bool guardada(size_t i) const { return i < tamanho_ && achar(static_cast<int32_t>(i)) != nullptr; }

    const T& operator[](size_t i) const {
        const No* no = i < tamanho_ ? achar(static_cast<int32_t>(i)) : nullptr;
        return no == nullptr ? vazio() : no->valor;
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

    const_iterator begin() const { return inicio<true, false>(); }
    const_iterator end() const { return fim<true, false>(); }
    iterator begin() {
        marcarTudo();
        return inicio<false, false>();
    }
    iterator end() {
        marcarTudo();
        return fim<false, false>();
    }
    // The held entries with their numbers, in number order.
    Faixa<true, true> presentes() const { return {inicio<true, true>(), fim<true, true>()}; }
    Faixa<false, true> presentes() {
        marcarTudo();
        return {inicio<false, true>(), fim<false, true>()};
    }
    // The held entries from number `de` to `ate`, both included, with their
    // numbers, in number order.
    Faixa<true, true> faixa(int64_t de, int64_t ate) const { return limites<true>(de, ate); }
    Faixa<false, true> faixa(int64_t de, int64_t ate) {
        marcarTudo();
        return limites<false>(de, ate);
    }
    // The highest number held up to `ate`, else -1.
    int32_t maiorGuardada(int64_t ate) const {
        if (ate < 0 || guardadas_ == 0) return -1;
        auto it = desde<true, true>(std::min<int64_t>(ate, INT32_MAX) + 1);
        if (it == inicio<true, true>()) return -1;
        return (--it).numero();
    }

    // As a vector's: a smaller table drops the entries past its end (which
    // notes everything); a larger one reads as empty entries until written.
    void resize(size_t n) {
        if (n < tamanho_) {
            marcarTudo();
            apagarDesde(static_cast<int32_t>(std::min<size_t>(n, INT32_MAX)));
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
        esvaziar();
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
        const int32_t k = static_cast<int32_t>(i);
        Pagina* pagina = acharPagina(paginaDe(k));
        if (pagina == nullptr || !pagina->tem(slotDe(k))) return;
        marcarTudo();
        pagina->liberar(slotDe(k));
        --guardadas_;
        if (pagina->contagem == 0) soltarPagina(paginaDe(k));
    }

    // Takes the journal: whether the whole table may have changed, and if
    // not, the entries that may have (each once, in the order first reached).
    // The journal starts empty again.
    void tomarAlteracoes(bool& tudo, std::vector<int32_t>& entradas) {
        tudo = tudo_;
        entradas.swap(alteradas_);
        alteradas_.clear();
        for (const int32_t i : entradas)
            if (No* no = achar(i)) no->marcado = false;
        tudo_ = false;
        if (tudo) entradas.clear();
    }

private:
    template <bool Constante>
    using MapaDe = std::conditional_t<Constante, const Mapa, Mapa>;

    template <bool Constante, bool Par>
    Iterador<Constante, Par> fim() const {
        auto* mapa = const_cast<MapaDe<Constante>*>(&paginas_);
        return {mapa, mapa->end(), 0};
    }
    template <bool Constante, bool Par>
    Iterador<Constante, Par> inicio() const {
        auto* mapa = const_cast<MapaDe<Constante>*>(&paginas_);
        auto p = mapa->begin();
        return {mapa, p, p == mapa->end() ? 0 : p->second.proximo(0)};
    }
    // The first entry held whose number is `k` or more.
    template <bool Constante, bool Par>
    Iterador<Constante, Par> desde(int64_t k) const {
        auto* mapa = const_cast<MapaDe<Constante>*>(&paginas_);
        if (k > INT32_MAX) return {mapa, mapa->end(), 0};
        const int32_t n = static_cast<int32_t>(std::max<int64_t>(k, INT32_MIN));
        auto p = mapa->lower_bound(paginaDe(n));
        if (p == mapa->end()) return {mapa, p, 0};
        if (p->first == paginaDe(n)) {
            const int32_t s = p->second.proximo(slotDe(n));
            if (s < porPagina) return {mapa, p, s};
            if (++p == mapa->end()) return {mapa, p, 0};
        }
        return {mapa, p, p->second.proximo(0)};
    }
    template <bool Constante>
    Faixa<Constante, true> limites(int64_t de, int64_t ate) const {
        if (ate < de) return {fim<Constante, true>(), fim<Constante, true>()};
        const int64_t a = std::clamp<int64_t>(de, INT32_MIN, INT32_MAX);
        const int64_t b = std::clamp<int64_t>(ate, INT32_MIN, INT32_MAX);
        return {desde<Constante, true>(a), desde<Constante, true>(b + 1)};
    }
    static const T& vazio() {
        static const T valor{};
        return valor;
    }

    // A page by its number: one read from the direct index while the numbers
    // are dense, the ordered pages for one far away.
    Pagina* acharPagina(int32_t p) const {
        if (static_cast<uint32_t>(p) < diretas_.size()) return diretas_[static_cast<size_t>(p)];
        if (foraDiretas_ == 0) return nullptr;
        const auto it = paginas_.find(p);
        return it == paginas_.end() ? nullptr : const_cast<Pagina*>(&it->second);
    }
    No* achar(int32_t k) const {
        const Pagina* pagina = acharPagina(paginaDe(k));
        return pagina == nullptr ? nullptr : pagina->no(slotDe(k));
    }
    // The direct index spans the pages from 0 up, and grows to take in page
    // p only while it stays within a few slots per page held: a table whose
    // numbers are far apart keeps its far pages in the ordered map alone.
    size_t limiteDiretas() const { return 64 + 4 * paginas_.size(); }
    void estenderDiretas(size_t ate) {
        const size_t antes = diretas_.size();
        diretas_.resize(ate, nullptr);
        if (foraDiretas_ == 0) return;
        for (auto it = paginas_.lower_bound(static_cast<int32_t>(antes));
             it != paginas_.end() && static_cast<size_t>(it->first) < ate; ++it) {
            diretas_[static_cast<size_t>(it->first)] = &it->second;
            --foraDiretas_;
        }
    }
    Pagina& criarPagina(int32_t p) {
        const bool direta =
            p >= 0 && (static_cast<size_t>(p) < diretas_.size() || static_cast<size_t>(p) < limiteDiretas() + 4);
        if (direta && static_cast<size_t>(p) >= diretas_.size())
            estenderDiretas(std::max(static_cast<size_t>(p) + 1, std::min(2 * diretas_.size(), limiteDiretas() + 4)));
        Pagina& pagina = paginas_.try_emplace(p).first->second;
        if (direta) diretas_[static_cast<size_t>(p)] = &pagina;
        else ++foraDiretas_;
        return pagina;
    }
    void soltarPagina(int32_t p) {
        if (static_cast<uint32_t>(p) < diretas_.size()) diretas_[static_cast<size_t>(p)] = nullptr;
        else --foraDiretas_;
        paginas_.erase(p);
    }
    // Drops every entry numbered `k` or more.
    void apagarDesde(int32_t k) {
        auto it = paginas_.lower_bound(paginaDe(k));
        if (it != paginas_.end() && it->first == paginaDe(k)) {
            Pagina& pagina = it->second;
            for (int32_t s = pagina.proximo(slotDe(k)); s < porPagina; s = pagina.proximo(s + 1)) {
                pagina.liberar(s);
                --guardadas_;
            }
            if (pagina.contagem == 0) soltarPagina((it++)->first);
            else ++it;
        }
        while (it != paginas_.end()) {
            guardadas_ -= static_cast<size_t>(it->second.contagem);
            soltarPagina((it++)->first);
        }
    }
    void esvaziar() noexcept {
        paginas_.clear();
        std::vector<Pagina*>().swap(diretas_);
        foraDiretas_ = 0;
        guardadas_ = 0;
    }
    // Rebuilds the direct index over the pages held (after a copy).
    void refazerDiretas() {
        diretas_.clear();
        foraDiretas_ = paginas_.size();
        guardadas_ = 0;
        size_t ate = 0;
        for (const auto& [p, pagina] : paginas_) {
            guardadas_ += static_cast<size_t>(pagina.contagem);
            if (p >= 0 && static_cast<size_t>(p) < limiteDiretas()) ate = static_cast<size_t>(p) + 1;
        }
        estenderDiretas(ate);
    }

    T& entrada(size_t i) {
        if (i >= tamanho_) tamanho_ = i + 1;
        const int32_t k = static_cast<int32_t>(i);
        Pagina* pagina = acharPagina(paginaDe(k));
        No* no = pagina == nullptr ? nullptr : pagina->no(slotDe(k));
        if (no == nullptr) {
            auto novo = std::make_unique<No>();
            if (pagina == nullptr) pagina = &criarPagina(paginaDe(k));
            try {
                pagina->ocupar(slotDe(k), novo.get());
            } catch (...) {
                if (pagina->contagem == 0) soltarPagina(paginaDe(k));
                throw;
            }
            no = novo.release();
            ++guardadas_;
        }
        if constexpr (ComDiario) {
            if (!tudo_ && !no->marcado) {
                no->marcado = true;
                alteradas_.push_back(k);
            }
        }
        return no->valor;
    }
    void acrescentarTodos(std::initializer_list<T> lista) {
        for (const T& v : lista) push_back(v);
    }
    void limparMarcas() {
        if constexpr (ComDiario)
            for (auto& [p, pagina] : paginas_)
                for (int32_t s = pagina.proximo(0); s < porPagina; s = pagina.proximo(s + 1))
                    pagina.no(s)->marcado = false;
    }
    void marcarTudo() {
        if constexpr (ComDiario) {
            if (tudo_) return;
            tudo_ = true;
            for (const int32_t i : alteradas_)
                if (No* no = achar(i)) no->marcado = false;
            alteradas_.clear();
        }
    }
    void substituir(TabelaEsparsa&& outra) {
        marcarTudo();
        esvaziar();
        paginas_ = std::move(outra.paginas_);
        diretas_ = std::move(outra.diretas_);
        foraDiretas_ = outra.foraDiretas_;
        guardadas_ = outra.guardadas_;
        tamanho_ = outra.tamanho_;
        limparMarcas();
    }

    Mapa paginas_;
    std::vector<Pagina*> diretas_;  // pages 0 .. size-1 by number, or null
    size_t foraDiretas_ = 0;        // pages held in the map alone
    size_t guardadas_ = 0;
    size_t tamanho_ = 0;
    std::vector<int32_t> alteradas_;  // the journal's entries
    bool tudo_ = true;                // a new table is all new to its readers
};

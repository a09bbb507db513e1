// The profile table: the profiles by number, with a journal of the entries
// reached for writing since the journal was last taken, so that a total kept
// over every profile (the copies of each part on the sheet) can follow the
// changes instead of reading the whole table after each of them.
//
// Any road that can change an entry goes through a non-const member, and
// every such member notes the entry (operator[], at, back, front) or the
// whole table (begin/end, data, resize down, clear, assign, insert, erase,
// copies and moves of the table). A read through a non-const table notes the
// entry too: the journal may say more than what changed, never less. An entry
// is noted once until the journal is taken, so the journal never outgrows the
// table and taking it costs no more than the accesses it records.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/numeracao.h"
#include "model/perfil.h"

class TabelaPerfis {
public:
    using value_type = Perfil;
    using size_type = size_t;
    using iterator = std::vector<Perfil>::iterator;
    using const_iterator = std::vector<Perfil>::const_iterator;

    TabelaPerfis() = default;
    explicit TabelaPerfis(size_t n) : dados_(n), marcas_(n, 0) {}
    TabelaPerfis(std::initializer_list<Perfil> lista) : dados_(lista), marcas_(dados_.size(), 0) {}
    TabelaPerfis(const TabelaPerfis& outra) : dados_(outra.dados_), marcas_(dados_.size(), 0) {}
    TabelaPerfis(TabelaPerfis&& outra) noexcept : dados_(std::move(outra.dados_)), marcas_(dados_.size(), 0) {
        outra.marcarTudo();
        outra.marcas_.assign(outra.dados_.size(), 0);
    }
    TabelaPerfis& operator=(const TabelaPerfis& outra) {
        if (this != &outra) substituir(std::vector<Perfil>(outra.dados_));
        return *this;
    }
    TabelaPerfis& operator=(TabelaPerfis&& outra) noexcept {
        if (this != &outra) {
            substituir(std::move(outra.dados_));
            outra.marcarTudo();
            outra.marcas_.assign(outra.dados_.size(), 0);
        }
        return *this;
    }
    TabelaPerfis& operator=(std::initializer_list<Perfil> lista) {
        substituir(std::vector<Perfil>(lista));
        return *this;
    }

    size_t size() const { return dados_.size(); }
    bool empty() const { return dados_.empty(); }
    size_t capacity() const { return dados_.capacity(); }
    void reserve(size_t n) { dados_.reserve(n); }

    const Perfil& operator[](size_t i) const { return dados_[i]; }
    Perfil& operator[](size_t i) {
        marcar(i);
        return dados_[i];
    }
    const Perfil& at(size_t i) const { return dados_.at(i); }
    Perfil& at(size_t i) {
        Perfil& p = dados_.at(i);
        marcar(i);
        return p;
    }
    const Perfil& front() const { return dados_.front(); }
    Perfil& front() {
        marcar(0);
        return dados_.front();
    }
    const Perfil& back() const { return dados_.back(); }
    Perfil& back() {
        marcar(dados_.size() - 1);
        return dados_.back();
    }

    const_iterator begin() const { return dados_.begin(); }
    const_iterator end() const { return dados_.end(); }
    const_iterator cbegin() const { return dados_.cbegin(); }
    const_iterator cend() const { return dados_.cend(); }
    iterator begin() {
        marcarTudo();
        return dados_.begin();
    }
    iterator end() {
        marcarTudo();
        return dados_.end();
    }

    // The profiles as a plain list, for reading.
    const std::vector<Perfil>& lista() const { return dados_; }

    // New entries are empty profiles until written through a member that
    // notes them; a table made shorter drops entries, which notes everything.
    void resize(size_t n) {
        if (n < dados_.size()) marcarTudo();
        dados_.resize(n);
        marcas_.resize(n, 0);
    }
    void resize(size_t n, const Perfil& valor) {
        marcarTudo();
        dados_.resize(n, valor);
        marcas_.resize(n, 0);
    }
    // Room for `tamanho` entries, grown as the other numbered tables grow.
    void crescer(size_t tamanho) {
        crescerTabela(dados_, tamanho);
        marcas_.resize(dados_.size(), 0);
    }
    void clear() {
        marcarTudo();
        dados_.clear();
        marcas_.clear();
    }
    void assign(size_t n, const Perfil& valor) { substituir(std::vector<Perfil>(n, valor)); }
    void push_back(const Perfil& p) {
        dados_.push_back(p);
        marcas_.push_back(0);
        marcar(dados_.size() - 1);
    }
    void push_back(Perfil&& p) {
        dados_.push_back(std::move(p));
        marcas_.push_back(0);
        marcar(dados_.size() - 1);
    }
    template <class... A>
    Perfil& emplace_back(A&&... a) {
        dados_.emplace_back(std::forward<A>(a)...);
        marcas_.push_back(0);
        marcar(dados_.size() - 1);
        return dados_.back();
    }
    void pop_back() {
        marcarTudo();
        dados_.pop_back();
        marcas_.pop_back();
    }

    // Takes the journal: whether the whole table may have changed, and if
    // not, the entries that may have (each once, in the order first reached).
    // The journal starts empty again.
    void tomarAlteracoes(bool& tudo, std::vector<int32_t>& entradas) {
        tudo = tudo_;
        entradas.swap(alteradas_);
        alteradas_.clear();
        for (const int32_t i : entradas)
            if (static_cast<size_t>(i) < marcas_.size()) marcas_[static_cast<size_t>(i)] = 0;
        tudo_ = false;
        if (tudo) entradas.clear();
    }

private:
    void marcar(size_t i) {
        if (tudo_ || i >= marcas_.size() || marcas_[i]) return;
        marcas_[i] = 1;
        alteradas_.push_back(static_cast<int32_t>(i));
    }
    void marcarTudo() {
        if (tudo_) return;
        tudo_ = true;
        for (const int32_t i : alteradas_)
            if (static_cast<size_t>(i) < marcas_.size()) marcas_[static_cast<size_t>(i)] = 0;
        alteradas_.clear();
    }
    void substituir(std::vector<Perfil>&& novos) {
        marcarTudo();
        dados_ = std::move(novos);
        marcas_.assign(dados_.size(), 0);
    }

    std::vector<Perfil> dados_;
    std::vector<uint8_t> marcas_;     // 1 for an entry in the journal
    std::vector<int32_t> alteradas_;  // the journal's entries
    bool tudo_ = true;                // a new table is all new to its readers
};

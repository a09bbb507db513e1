// The program line store's texts: written into the program's arena, packed
// again when old texts fill it; and the token reading of the line being run.
#include "vocabulary/token.h"

#include <algorithm>

namespace {
// Below this the arena is never packed: a small program's dead texts cost little.
constexpr size_t bytesSemRevisao = size_t{1} << 20;
}  // namespace

const Token& LinhaPrograma::token(int32_t k) const {
    static const Token vazio{};
    if (k < 0 || k >= static_cast<int32_t>(tokens.size())) return vazio;
    return tokens[k];
}

Programa::Programa(const Programa& outro)
    : numLinhas(outro.numLinhas), linhas(outro.linhas), analises_(outro.analises_),
      deslocamentos_(outro.deslocamentos_) {
    textos_.adotarFonte(outro.textos_.fonte());
    for (size_t i = 0; i < linhas.size(); ++i) {
        const TextoLinha t = outro.linhas[i].texto;
        if (t.emBloco()) linhas[i].texto = textos_.guardar(t.vista(), ArenaTextos::posicaoNoBloco(t));
    }
}

Programa& Programa::operator=(const Programa& outro) {
    if (this != &outro) *this = Programa(outro);
    return *this;
}

void Programa::definirTexto(size_t n, std::string_view texto) {
    RegistroLinha& r = linhas.at(n);
    r.texto = textos_.guardar(texto, posicao(n));
    // Tokens of another text must never stand for this one.
    esquecerAnalise(n);
    if (textos_.bytesGuardados() >= proximaRevisao_) compactarSeVale();
}

RegistroLinha& Programa::acrescentarLinha(std::string_view texto, int32_t posicao) {
    linhas.emplace_back();
    linhas.back().texto = textos_.guardar(texto, posicao);
    ++numLinhas;
    if (textos_.bytesGuardados() >= proximaRevisao_) compactarSeVale();
    return linhas.back();
}

RegistroLinha& Programa::acrescentarLinhaDaFonte(std::string_view texto, int32_t posicao) {
    const std::optional<TextoLinha> vista = textos_.naFonte(texto);
    const size_t n = linhas.size();
    if (vista && posicaoNaFonte(n, textos_.inicioNaFonte(*vista)) == posicao) {
        linhas.emplace_back().texto = *vista;
        ++numLinhas;
        return linhas.back();
    }
    return acrescentarLinha(texto, posicao);
}

void Programa::esvaziar() {
    numLinhas = 0;
    linhas.assign(1, RegistroLinha{});
    textos_.esvaziar();
    analises_.clear();
    deslocamentos_.clear();
    proximaRevisao_ = 0;
}

int32_t Programa::posicaoNaFonte(size_t n, size_t inicio) const {
    int64_t p = static_cast<int64_t>(inicio) + 1;
    for (const Deslocamento& d : deslocamentos_)
        if (d.desde <= n) p += d.diferenca;
    return static_cast<int32_t>(p);
}

int32_t Programa::posicao(size_t n) const {
    const TextoLinha t = linhas.at(n).texto;
    return t.naFonte() ? posicaoNaFonte(n, textos_.inicioNaFonte(t)) : ArenaTextos::posicaoNoBloco(t);
}

void Programa::definirPosicao(size_t n, int32_t posicao) {
    RegistroLinha& r = linhas.at(n);
    if (r.texto.emBloco()) return ArenaTextos::definirPosicaoNoBloco(r.texto, posicao);
    if (posicao == this->posicao(n)) return;
    // A view whose place no longer follows from where it lies, or an empty
    // line given a place, takes a block that carries it.
    r.texto = textos_.guardar(r.texto.vista(), posicao);
    if (textos_.bytesGuardados() >= proximaRevisao_) compactarSeVale();
}

void Programa::deslocarPosicoes(size_t desde, int32_t diferenca) {
    if (diferenca == 0) return;
    bool vistas = false;
    for (size_t k = desde; k < linhas.size(); ++k) {
        const TextoLinha t = linhas[k].texto;
        vistas = vistas || t.naFonte();
        const int32_t p = ArenaTextos::posicaoNoBloco(t);
        if (p > 0) ArenaTextos::definirPosicaoNoBloco(t, p + diferenca);
    }
    if (vistas) deslocamentos_.push_back({desde, diferenca});
}

void Programa::guardarAnalise(size_t n, const LinhaPrograma& analisada) {
    (void)linhas.at(n);
    if (analisada.estado != 0) analises_[n] = analisada;
    else esquecerAnalise(n);
}

const LinhaPrograma* Programa::analise(size_t n) const {
    if (analises_.empty()) return nullptr;
    const auto achada = analises_.find(n);
    return achada == analises_.end() ? nullptr : &achada->second;
}

void Programa::esquecerAnalise(size_t n) {
    if (!analises_.empty()) analises_.erase(n);
}

// Counted when the arena has doubled since the last count, so a program
// that only grows is counted O(log n) times and a line rewritten over and
// over leaves at most as many dead bytes as live ones.
void Programa::compactarSeVale() {
    size_t vivos = 0;
    for (const RegistroLinha& r : linhas)
        if (r.texto.emBloco()) vivos += ArenaTextos::tamanhoGuardado(r.texto.size());
    if (textos_.bytesGuardados() > 2 * vivos + bytesSemRevisao) {
        // Written whole before any record moves over, so that running out
        // of memory halfway leaves every record on its old text.
        ArenaTextos nova;
        nova.adotarFonte(textos_.fonte());
        std::vector<TextoLinha> novos;
        novos.reserve(linhas.size());
        for (const RegistroLinha& r : linhas)
            novos.push_back(r.texto.emBloco() ? nova.guardar(r.texto.vista(), ArenaTextos::posicaoNoBloco(r.texto))
                                              : r.texto);
        for (size_t i = 0; i < linhas.size(); ++i) linhas[i].texto = novos[i];
        textos_ = std::move(nova);
    }
    proximaRevisao_ = 2 * std::max(textos_.bytesGuardados(), bytesSemRevisao);
}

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

Programa::Programa(const Programa& outro) : numLinhas(outro.numLinhas), linhas(outro.linhas), analises_(outro.analises_) {
    textos_.adotarFonte(outro.textos_.fonte());
    for (size_t i = 0; i < linhas.size(); ++i) {
        const TextoLinha t = outro.linhas[i].texto;
        linhas[i].texto = t.naFonte() ? t : textos_.guardar(t.vista());
    }
}

Programa& Programa::operator=(const Programa& outro) {
    if (this != &outro) *this = Programa(outro);
    return *this;
}

void Programa::definirTexto(size_t n, std::string_view texto) {
    RegistroLinha& r = linhas.at(n);
    r.texto = textos_.guardar(texto);
    // Tokens of another text must never stand for this one.
    if (r.estado != 0) {
        r.estado = 0;
        analises_.erase(n);
    }
    if (textos_.bytesGuardados() >= proximaRevisao_) compactarSeVale();
}

RegistroLinha& Programa::acrescentarLinha(std::string_view texto) {
    linhas.emplace_back();
    definirTexto(linhas.size() - 1, texto);
    ++numLinhas;
    return linhas.back();
}

RegistroLinha& Programa::acrescentarLinhaDaFonte(std::string_view texto) {
    linhas.emplace_back();
    linhas.back().texto = textos_.naFonte(texto);
    ++numLinhas;
    return linhas.back();
}

void Programa::esvaziar() {
    numLinhas = 0;
    linhas.assign(1, RegistroLinha{});
    textos_.esvaziar();
    analises_.clear();
    proximaRevisao_ = 0;
}

void Programa::guardarAnalise(size_t n, const LinhaPrograma& analisada) {
    RegistroLinha& r = linhas.at(n);
    analises_[n] = analisada;
    r.estado = static_cast<int8_t>(analisada.estado != 0 ? -1 : 0);
}

const LinhaPrograma* Programa::analise(size_t n) const {
    if (n >= linhas.size() || linhas[n].estado == 0) return nullptr;
    const auto achada = analises_.find(n);
    return achada == analises_.end() ? nullptr : &achada->second;
}

// Counted when the arena has doubled since the last count, so a program
// that only grows is counted O(log n) times and a line rewritten over and
// over leaves at most as many dead bytes as live ones.
void Programa::compactarSeVale() {
    size_t vivos = 0;
    for (const RegistroLinha& r : linhas)
        if (!r.texto.empty() && !r.texto.naFonte()) vivos += blocoTexto::tamanho(r.texto.size());
    if (textos_.bytesGuardados() > 2 * vivos + bytesSemRevisao) {
        // Written whole before any record moves over, so that running out
        // of memory halfway leaves every record on its old text.
        ArenaTextos nova;
        nova.adotarFonte(textos_.fonte());
        std::vector<TextoLinha> novos;
        novos.reserve(linhas.size());
        for (const RegistroLinha& r : linhas) novos.push_back(r.texto.naFonte() ? r.texto : nova.guardar(r.texto.vista()));
        for (size_t i = 0; i < linhas.size(); ++i) linhas[i].texto = novos[i];
        textos_ = std::move(nova);
    }
    proximaRevisao_ = 2 * std::max(textos_.bytesGuardados(), bytesSemRevisao);
}

// The program line store's texts: written into the program's arena, packed
// again when old texts fill it; and the token reading of the line being run.
#include "vocabulary/token.h"

#include <algorithm>
#include <climits>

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
    : ultimaLinha(outro.ultimaLinha), linhas(outro.linhas), analises_(outro.analises_),
      deslocamentos_(outro.deslocamentos_), deslocamentoTotal_(outro.deslocamentoTotal_) {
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
    r.texto = textos_.guardar(texto, codificarPosicao(n, posicao(n)));
    // Tokens of another text must never stand for this one.
    esquecerAnalise(n);
    if (textos_.bytesGuardados() >= proximaRevisao_) compactarSeVale();
}

RegistroLinha& Programa::acrescentarLinha(std::string_view texto, int32_t posicao) {
    const int32_t guardada = codificarPosicao(linhas.size(), posicao);
    linhas.emplace_back();
    linhas.back().texto = textos_.guardar(texto, guardada);
    ++ultimaLinha;
    if (textos_.bytesGuardados() >= proximaRevisao_) compactarSeVale();
    return linhas.back();
}

RegistroLinha& Programa::acrescentarLinhaDaFonte(std::string_view texto, int32_t posicao) {
    const std::optional<TextoLinha> vista = textos_.naFonte(texto);
    const size_t n = linhas.size();
    if (vista && posicaoNaFonte(n, textos_.inicioNaFonte(*vista)) == posicao) {
        linhas.emplace_back().texto = *vista;
        ++ultimaLinha;
        return linhas.back();
    }
    return acrescentarLinha(texto, posicao);
}

void Programa::esvaziar() {
    ultimaLinha = 0;
    linhas.assign(1, RegistroLinha{});
    textos_.esvaziar();
    analises_.clear();
    std::vector<uint32_t>().swap(deslocamentos_);
    deslocamentoTotal_ = 0;
    proximaRevisao_ = 0;
}

uint32_t Programa::deslocamentoAntes(size_t n) const noexcept {
    if (n >= deslocamentos_.size()) return deslocamentoTotal_;
    uint32_t soma = 0;
    for (size_t i = n + 1; i > 0; i &= i - 1) soma += deslocamentos_[i - 1];
    return soma;
}

void Programa::acrescentarDeslocamento(size_t desde, int32_t diferenca) {
    const size_t antes = deslocamentos_.size();
    if (desde >= antes) {
        // The first change allocates the tree for the lines there are; lines
        // added since a change make it grow at least twofold. Each new node
        // sums the changes already made over its range, which all lie
        // before the old end.
        const size_t nova = std::max(linhas.size(), 2 * antes);
        const auto somaAte = [&](size_t i) {
            return i == 0 ? 0u : i >= antes ? deslocamentoTotal_ : deslocamentoAntes(i - 1);
        };
        deslocamentos_.resize(nova);
        for (size_t i = antes + 1; i <= nova; ++i) deslocamentos_[i - 1] = somaAte(i) - somaAte(i & (i - 1));
    }
    const auto d = static_cast<uint32_t>(diferenca);
    for (size_t i = desde + 1; i <= deslocamentos_.size(); i += i & (~i + 1)) deslocamentos_[i - 1] += d;
    deslocamentoTotal_ += d;
}

// A block keeps 0 for a line without a place, and otherwise the place less
// the changes before the line, with 0 written as INT32_MIN (which no place
// of a text under 2 GiB reaches). Before any change that is the place itself.
int32_t Programa::codificarPosicao(size_t n, int32_t posicao) const noexcept {
    if (posicao == 0) return 0;
    const auto r = static_cast<int32_t>(static_cast<uint32_t>(posicao) - deslocamentoAntes(n));
    return r == 0 ? INT32_MIN : r;
}

int32_t Programa::decodificarPosicao(size_t n, int32_t guardada) const noexcept {
    if (guardada == 0) return 0;
    const uint32_t r = guardada == INT32_MIN ? 0 : static_cast<uint32_t>(guardada);
    return static_cast<int32_t>(r + deslocamentoAntes(n));
}

int32_t Programa::posicaoNaFonte(size_t n, size_t inicio) const {
    return static_cast<int32_t>(static_cast<uint32_t>(inicio + 1) + deslocamentoAntes(n));
}

int32_t Programa::posicao(size_t n) const {
    const TextoLinha t = linhas.at(n).texto;
    return t.naFonte() ? posicaoNaFonte(n, textos_.inicioNaFonte(t))
                       : decodificarPosicao(n, ArenaTextos::posicaoNoBloco(t));
}

void Programa::definirPosicao(size_t n, int32_t posicao) {
    RegistroLinha& r = linhas.at(n);
    if (r.texto.emBloco()) return ArenaTextos::definirPosicaoNoBloco(r.texto, codificarPosicao(n, posicao));
    if (posicao == this->posicao(n)) return;
    // A view whose place no longer follows from where it lies, or an empty
    // line given a place, takes a block that carries it.
    r.texto = textos_.guardar(r.texto.vista(), codificarPosicao(n, posicao));
    if (textos_.bytesGuardados() >= proximaRevisao_) compactarSeVale();
}

void Programa::deslocarPosicoes(size_t desde, int32_t diferenca) {
    // No line lies past the last one; a line added later takes the place
    // it is given.
    if (diferenca == 0 || desde >= linhas.size()) return;
    acrescentarDeslocamento(desde, diferenca);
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

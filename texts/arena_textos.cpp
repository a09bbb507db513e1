// Texts kept side by side in large blocks.
#include "texts/arena_textos.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

#include "platform/memoria.h"

TextoLinha ArenaTextos::guardar(std::string_view s, int32_t posicao) {
    TextoLinha t;
    if (s.empty() && posicao == 0) return t;
    if (s.size() > UINT32_MAX) throw std::length_error("ArenaTextos");
    const size_t precisa = tamanhoGuardado(s.size());
    char* destino;
    if (precisa > tamanhoBloco) {
        // Its own block, kept before the current one so that the current
        // block's free room stays in use.
        auto bloco = std::make_unique_for_overwrite<char[]>(precisa);
        destino = bloco.get();
        blocos_.insert(blocos_.empty() ? blocos_.end() : blocos_.end() - 1, std::move(bloco));
    } else {
        if (precisa > restante_) {
            blocos_.push_back(std::make_unique_for_overwrite<char[]>(tamanhoBloco));
            livre_ = blocos_.back().get();
            restante_ = tamanhoBloco;
            preparadoAte_ = livre_;
        }
        destino = livre_;
        livre_ += precisa;
        restante_ -= precisa;
        // The block's pages are made ready a stretch at a time, ahead of the
        // texts written into them.
        preparadoAte_ = plataforma::prepararAdiante(preparadoAte_, livre_, livre_ + restante_);
    }
    // The source is read before anything of this arena is freed or moved:
    // new room never moves the old blocks.
    // A block's address never uses the top bits that mark a view.
    if ((reinterpret_cast<uintptr_t>(destino) & ~TextoLinha::mascaraEndereco) != 0) throw std::bad_alloc();
    blocoTexto::escrever(destino + sizeof posicao, s);
    std::memcpy(destino, &posicao, sizeof posicao);
    guardados_ += precisa;
    t.v_ = reinterpret_cast<uintptr_t>(destino + sizeof posicao);
    return t;
}

int32_t ArenaTextos::posicaoNoBloco(TextoLinha t) noexcept {
    if (!t.emBloco()) return 0;
    int32_t posicao;
    std::memcpy(&posicao, reinterpret_cast<const char*>(t.v_) - sizeof posicao, sizeof posicao);
    return posicao;
}

void ArenaTextos::definirPosicaoNoBloco(TextoLinha t, int32_t posicao) noexcept {
    if (t.emBloco()) std::memcpy(reinterpret_cast<char*>(t.v_) - sizeof posicao, &posicao, sizeof posicao);
}

std::optional<TextoLinha> ArenaTextos::naFonte(std::string_view s) const noexcept {
    const auto endereco = reinterpret_cast<uintptr_t>(s.data());
    const auto inicioFonte = fonte_ ? reinterpret_cast<uintptr_t>(fonte_->data()) : 0;
    const bool dentro = fonte_ && endereco >= inicioFonte && s.size() <= fonte_->size() &&
                        endereco - inicioFonte <= fonte_->size() - s.size();
    const bool cabe = s.size() <= TextoLinha::maiorVista && (endereco & ~TextoLinha::mascaraEndereco) == 0;
    if (!dentro || !cabe) return std::nullopt;
    TextoLinha t;
    t.v_ = endereco | (uint64_t{s.size() + 1} << TextoLinha::bitsEndereco);
    return t;
}

void ArenaTextos::esvaziar() noexcept {
    blocos_.clear();
    livre_ = nullptr;
    preparadoAte_ = nullptr;
    restante_ = 0;
    guardados_ = 0;
    fonte_.reset();
}

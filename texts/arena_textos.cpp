// Texts kept side by side in large blocks.
#include "texts/arena_textos.h"

#include <cstdint>
#include <stdexcept>

TextoLinha ArenaTextos::guardar(std::string_view s) {
    TextoLinha t;
    if (s.empty()) return t;
    if (s.size() > UINT32_MAX) throw std::length_error("ArenaTextos");
    const size_t precisa = blocoTexto::tamanho(s.size());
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
        }
        destino = livre_;
        livre_ += precisa;
        restante_ -= precisa;
    }
    // The source is read before anything of this arena is freed or moved:
    // new room never moves the old blocks.
    blocoTexto::escrever(destino, s);
    guardados_ += precisa;
    t.b_ = destino;
    return t;
}

void ArenaTextos::esvaziar() noexcept {
    blocos_.clear();
    livre_ = nullptr;
    restante_ = 0;
    guardados_ = 0;
}

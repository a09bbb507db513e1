// Texts kept side by side in large blocks (the lines of a program): a text
// costs its bytes and one or five bytes of length, not a heap block of its
// own with the allocator's header and rounding.
#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "texts/leitura_texto.h"
#include "texts/texto_compacto.h"

// A text as a record holds it: the address of its block in the arena that
// keeps it, or none for the empty text. It reads as a text; it is written only
// through the owner of its arena, and it is valid as long as that owner keeps
// the arena (a copy of the field is no copy of the text).
class TextoLinha : public LeituraTexto<TextoLinha> {
public:
    std::string_view vista() const noexcept { return b_ ? blocoTexto::ler(b_) : std::string_view(); }
    bool empty() const noexcept { return b_ == nullptr; }

private:
    friend class ArenaTextos;
    const char* b_ = nullptr;
};
static_assert(sizeof(TextoLinha) == 8);

class ArenaTextos {
public:
    ArenaTextos() = default;
    ArenaTextos(ArenaTextos&&) noexcept = default;
    ArenaTextos& operator=(ArenaTextos&&) noexcept = default;
    ArenaTextos(const ArenaTextos&) = delete;
    ArenaTextos& operator=(const ArenaTextos&) = delete;

    // Keeps a copy of `s` (which may lie in this arena) and returns its
    // field; the empty text takes no room.
    TextoLinha guardar(std::string_view s);
    // Bytes handed out since the arena was made or emptied, live or not.
    size_t bytesGuardados() const noexcept { return guardados_; }
    // Frees every block: every field handed out becomes invalid.
    void esvaziar() noexcept;

private:
    // A block holds many texts; a text longer than a block gets one of its own.
    static constexpr size_t tamanhoBloco = size_t{1} << 20;
    std::vector<std::unique_ptr<char[]>> blocos_;
    char* livre_ = nullptr;   // next free byte of the last block
    size_t restante_ = 0;     // free bytes from livre_
    size_t guardados_ = 0;
};

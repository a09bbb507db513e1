// Texts kept side by side in large blocks (the lines of a program): a text
// costs its bytes and one or five bytes of length, not a heap block of its
// own with the allocator's header and rounding. Texts cut from one shared
// text (the lines of a loaded program, whose whole text the editor holds)
// cost nothing more: their fields view that text in place.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "texts/leitura_texto.h"
#include "texts/texto_compacto.h"

// A text as a record holds it: the address of its block in the arena that
// keeps it, or of its first byte in the arena's shared text with its length
// plus one in the word's top 16 bits (a user-space address never uses them),
// or none for the empty text without a place. It reads as a text; it is
// written only through the owner of its arena, and it is valid as long as
// that owner keeps the arena (a copy of the field is no copy of the text).
// A block also carries the line's place in the editor's text (four bytes
// before it), so that the record itself needs no field for it; a view's
// place follows from where it lies in the shared text.
class TextoLinha : public LeituraTexto<TextoLinha> {
public:
    std::string_view vista() const noexcept {
        if (v_ == 0) return {};
        const char* p = reinterpret_cast<const char*>(v_ & mascaraEndereco);
        const auto n = static_cast<size_t>(v_ >> bitsEndereco);
        return n == 0 ? blocoTexto::ler(p) : std::string_view(p, n - 1);
    }
    bool empty() const noexcept { return vista().empty(); }
    // The text lies in the arena's shared text, not in a block of its own.
    bool naFonte() const noexcept { return (v_ >> bitsEndereco) != 0; }
    // The text has a block of its own in the arena.
    bool emBloco() const noexcept { return v_ != 0 && !naFonte(); }

private:
    friend class ArenaTextos;
    static constexpr int bitsEndereco = 48;
    static constexpr uint64_t mascaraEndereco = (uint64_t{1} << bitsEndereco) - 1;
    // The longest view: its length plus one fills the top 16 bits.
    static constexpr size_t maiorVista = (size_t{1} << (64 - bitsEndereco)) - 2;
    uint64_t v_ = 0;
};
static_assert(sizeof(TextoLinha) == 8);

class ArenaTextos {
public:
    ArenaTextos() = default;
    ArenaTextos(ArenaTextos&&) noexcept = default;
    ArenaTextos& operator=(ArenaTextos&&) noexcept = default;
    ArenaTextos(const ArenaTextos&) = delete;
    ArenaTextos& operator=(const ArenaTextos&) = delete;

    // Keeps a copy of `s` (which may lie in this arena) with its place
    // `posicao` and returns its field; the empty text without a place (0)
    // takes no room.
    TextoLinha guardar(std::string_view s, int32_t posicao = 0);
    // The place a block carries (0 for the empty field), and a new one for
    // it. Not for views: their place is their owner's to work out.
    static int32_t posicaoNoBloco(TextoLinha t) noexcept;
    static void definirPosicaoNoBloco(TextoLinha t, int32_t posicao) noexcept;
    // The bytes a block of `n` bytes of text takes, its place included.
    static constexpr size_t tamanhoGuardado(size_t n) noexcept { return sizeof(int32_t) + blocoTexto::tamanho(n); }
    // Bytes handed out since the arena was made or emptied, live or not.
    size_t bytesGuardados() const noexcept { return guardados_; }
    // Frees every block and lets go of the shared text: every field handed
    // out becomes invalid.
    void esvaziar() noexcept;

    // Keeps `fonte` (a text that never changes while shared) for `naFonte`
    // to view; the text kept before, if any, is let go of, so that fields
    // viewing it become invalid.
    void adotarFonte(std::shared_ptr<const std::string> fonte) noexcept { fonte_ = std::move(fonte); }
    const std::shared_ptr<const std::string>& fonte() const noexcept { return fonte_; }
    // The field of `s`, which lies inside the shared text: a view of it in
    // place, or, when the field cannot hold its length or address, null
    // (the caller then keeps a copy with its place).
    std::optional<TextoLinha> naFonte(std::string_view s) const noexcept;
    // Where view `t` starts in the shared text.
    size_t inicioNaFonte(TextoLinha t) const noexcept {
        return static_cast<size_t>((t.v_ & TextoLinha::mascaraEndereco) - reinterpret_cast<uintptr_t>(fonte_->data()));
    }

private:
    // A block holds many texts; a text longer than a block gets one of its own.
    static constexpr size_t tamanhoBloco = size_t{1} << 20;
    std::vector<std::unique_ptr<char[]>> blocos_;
    char* livre_ = nullptr;   // next free byte of the last block
    char* preparadoAte_ = nullptr;  // the end of the last block's pages made ready
    size_t restante_ = 0;     // free bytes from livre_
    size_t guardados_ = 0;
    std::shared_ptr<const std::string> fonte_;
};

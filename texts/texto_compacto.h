// A text kept in eight bytes, for the fields that every element and every
// program line carries: a text of up to eight bytes (a name such as
// "P1000000", a construction code such as "PXY") is kept inside the field
// itself, a longer one in a block of its own that the field points to (a
// text written over a longer one may stay in that block: it reads the same). A
// std::string takes 32 bytes whether it is used or not, and the largest
// tables hold a million records.
//
// It reads as a std::string does where the code needs it (comparisons,
// concatenation, size, substr, find) and turns into one where a
// std::string is asked for; there is no c_str(), since a text of eight bytes
// kept inside has no room for its terminator: ask std::string(texto).
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "texts/leitura_texto.h"

// The block a text is kept in outside its field: one byte of length for a
// text of up to 254 bytes, else the byte 0xFF and a uint32_t length; then
// the bytes, no terminator. The program's line texts are kept in this form
// too, side by side.
namespace blocoTexto {
inline constexpr unsigned char marcaLongo = 0xFF;
// Bytes a block of a text of `n` bytes takes (n < 2^32).
constexpr size_t tamanho(size_t n) noexcept { return (n < marcaLongo ? 1 : 1 + sizeof(uint32_t)) + n; }
inline std::string_view ler(const char* b) noexcept {
    const auto curto = static_cast<unsigned char>(b[0]);
    if (curto != marcaLongo) return {b + 1, curto};
    uint32_t n;
    std::memcpy(&n, b + 1, sizeof n);
    return {b + 1 + sizeof n, n};
}
// Writes the block of `s` at `b`, which has tamanho(s.size()) bytes; `s` may
// lie in the block's own bytes (a short text shrinking in place).
inline void escrever(char* b, std::string_view s) noexcept {
    const auto n = static_cast<uint32_t>(s.size());
    if (n < marcaLongo) {
        std::memmove(b + 1, s.data(), s.size());
        b[0] = static_cast<char>(n);
        return;
    }
    std::memmove(b + 1 + sizeof n, s.data(), s.size());
    b[0] = static_cast<char>(marcaLongo);
    std::memcpy(b + 1, &n, sizeof n);
}
}  // namespace blocoTexto

class TextoCompacto : public LeituraTexto<TextoCompacto> {
public:
    TextoCompacto() noexcept = default;
    TextoCompacto(std::string_view s) { definir(s); }               // NOLINT: reads as a std::string
    TextoCompacto(const std::string& s) { definir(s); }             // NOLINT
    TextoCompacto(const char* s) { definir(std::string_view(s)); }  // NOLINT
    // A text kept inside is copied as its eight bytes: its form is the only
    // one those bytes can take.
    TextoCompacto(const TextoCompacto& outro) {
        if (outro.emBloco()) definir(outro.vista());
        else v_ = outro.v_;
    }
    TextoCompacto(TextoCompacto&& outro) noexcept : v_(outro.v_) { outro.v_ = 0; }
    // Most texts live inside the field: only a block is handed back, and
    // the test is made here, where a table's destruction reads it inline.
    ~TextoCompacto() {
        if (emBloco()) liberar();
    }

    TextoCompacto& operator=(const TextoCompacto& outro) {
        if (this == &outro) return *this;
        // A block of this text's own may take the other text's bytes.
        if (outro.emBloco() || (emBloco() && !outro.empty())) return atribuir(outro.vista());
        liberar();
        v_ = outro.v_;
        return *this;
    }
    TextoCompacto& operator=(TextoCompacto&& outro) noexcept {
        if (this != &outro) {
            liberar();
            v_ = outro.v_;
            outro.v_ = 0;
        }
        return *this;
    }
    TextoCompacto& operator=(std::string_view s) { return atribuir(s); }
    TextoCompacto& operator=(const std::string& s) { return atribuir(s); }
    TextoCompacto& operator=(const char* s) { return atribuir(std::string_view(s)); }
    TextoCompacto& operator=(char c) { return atribuir(std::string_view(&c, 1)); }

    std::string_view vista() const noexcept {
        if (emBloco()) return blocoTexto::ler(bloco());
        const char* c = reinterpret_cast<const char*>(&v_);
        size_t n = 0;
        while (n < sizeof v_ && c[n] != '\0') ++n;
        return {c, n};
    }

    bool empty() const noexcept { return v_ == 0; }
    void clear() noexcept {
        liberar();
        v_ = 0;
    }
    TextoCompacto& operator+=(std::string_view s) {
        std::string t(vista());
        t += s;
        return atribuir(t);
    }
    TextoCompacto& operator+=(char c) { return *this += std::string_view(&c, 1); }

private:
    // A text that does not fit inside: its length and bytes. The field holds
    // its address with the top byte set, which no address of the process has
    // and no text kept inside ends with.
    // Block layout: blocoTexto.
    static constexpr unsigned char marcaLongo = blocoTexto::marcaLongo;
    static constexpr uint64_t marcaBloco = uint64_t{0xFF} << 56;
    static_assert(std::endian::native == std::endian::little);

    bool emBloco() const noexcept { return (v_ & marcaBloco) == marcaBloco; }
    const char* bloco() const noexcept { return reinterpret_cast<const char*>(static_cast<uintptr_t>(v_ & ~marcaBloco)); }
    void liberar() noexcept;
    void definir(std::string_view s);
    // A record assigned a statement after statement (the line being run)
    // writes the new text into the block it has when the block holds it and
    // is not far larger: as a std::string keeps its room.
    TextoCompacto& atribuir(std::string_view s) {
        if (emBloco() && reescrever(s)) return *this;
        TextoCompacto novo(s);  // s may lie in this text's own block
        *this = std::move(novo);
        return *this;
    }
    bool reescrever(std::string_view s) noexcept;

    uint64_t v_ = 0;
};
static_assert(sizeof(TextoCompacto) == 8);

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
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

class TextoCompacto {
public:
    static constexpr size_t npos = std::string::npos;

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
        if (emBloco()) {
            const char* b = bloco();
            const auto curto = static_cast<unsigned char>(b[0]);
            if (curto != marcaLongo) return {b + 1, curto};
            uint32_t tamanho;
            std::memcpy(&tamanho, b + 1, sizeof tamanho);
            return {b + 1 + sizeof tamanho, tamanho};
        }
        const char* c = reinterpret_cast<const char*>(&v_);
        size_t n = 0;
        while (n < sizeof v_ && c[n] != '\0') ++n;
        return {c, n};
    }
    operator std::string_view() const noexcept { return vista(); }  // NOLINT
    operator std::string() const { return std::string(vista()); }   // NOLINT
    std::string str() const { return std::string(vista()); }

    bool empty() const noexcept { return v_ == 0; }
    size_t size() const noexcept { return vista().size(); }
    size_t length() const noexcept { return size(); }
    char operator[](size_t i) const noexcept { return vista()[i]; }
    char front() const noexcept { return vista().front(); }
    char back() const noexcept { return vista().back(); }
    const char* begin() const noexcept { return vista().data(); }
    const char* end() const noexcept { const auto v = vista(); return v.data() + v.size(); }
    void clear() noexcept {
        liberar();
        v_ = 0;
    }
    std::string substr(size_t pos = 0, size_t n = npos) const { return std::string(vista().substr(pos, n)); }
    size_t find(std::string_view s, size_t pos = 0) const noexcept { return vista().find(s, pos); }
    size_t find(char c, size_t pos = 0) const noexcept { return vista().find(c, pos); }
    size_t find(const char* s, size_t pos = 0) const noexcept { return vista().find(s, pos); }
    size_t rfind(std::string_view s, size_t pos = npos) const noexcept { return vista().rfind(s, pos); }
    size_t rfind(char c, size_t pos = npos) const noexcept { return vista().rfind(c, pos); }
    size_t rfind(const char* s, size_t pos = npos) const noexcept { return vista().rfind(s, pos); }
    size_t find_first_of(std::string_view s, size_t pos = 0) const noexcept { return vista().find_first_of(s, pos); }
    size_t find_last_of(std::string_view s, size_t pos = npos) const noexcept { return vista().find_last_of(s, pos); }
    int compare(std::string_view s) const noexcept { return vista().compare(s); }
    TextoCompacto& operator+=(std::string_view s) {
        std::string t(vista());
        t += s;
        return atribuir(t);
    }
    TextoCompacto& operator+=(char c) { return *this += std::string_view(&c, 1); }

    friend bool operator==(const TextoCompacto& a, const TextoCompacto& b) noexcept { return a.vista() == b.vista(); }
    friend bool operator==(const TextoCompacto& a, std::string_view b) noexcept { return a.vista() == b; }
    friend bool operator==(const TextoCompacto& a, const std::string& b) noexcept { return a.vista() == b; }
    friend bool operator==(const TextoCompacto& a, const char* b) noexcept { return a.vista() == b; }
    friend std::strong_ordering operator<=>(const TextoCompacto& a, const TextoCompacto& b) noexcept {
        return a.vista() <=> b.vista();
    }
    friend std::strong_ordering operator<=>(const TextoCompacto& a, std::string_view b) noexcept { return a.vista() <=> b; }
    friend std::strong_ordering operator<=>(const TextoCompacto& a, const std::string& b) noexcept {
        return a.vista() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const TextoCompacto& a, const char* b) noexcept {
        return a.vista() <=> std::string_view(b);
    }

    friend std::string operator+(const TextoCompacto& a, std::string_view b) { return juntar(a.vista(), b); }
    friend std::string operator+(std::string_view a, const TextoCompacto& b) { return juntar(a, b.vista()); }
    friend std::string operator+(const TextoCompacto& a, const std::string& b) { return juntar(a.vista(), b); }
    friend std::string operator+(const std::string& a, const TextoCompacto& b) { return juntar(a, b.vista()); }
    friend std::string operator+(const TextoCompacto& a, const char* b) { return juntar(a.vista(), b); }
    friend std::string operator+(const char* a, const TextoCompacto& b) { return juntar(a, b.vista()); }
    friend std::string operator+(const TextoCompacto& a, char b) { return juntar(a.vista(), std::string_view(&b, 1)); }
    friend std::string operator+(char a, const TextoCompacto& b) { return juntar(std::string_view(&a, 1), b.vista()); }
    friend std::string operator+(const TextoCompacto& a, const TextoCompacto& b) { return juntar(a.vista(), b.vista()); }
    friend std::ostream& operator<<(std::ostream& saida, const TextoCompacto& t);

private:
    // A text that does not fit inside: its length and bytes. The field holds
    // its address with the top byte set, which no address of the process has
    // and no text kept inside ends with.
    // Block layout: one byte of length for a text of up to 254 bytes, else
    // the byte 0xFF and a uint32_t length; then the bytes, no terminator.
    // A program line of some twenty bytes thus takes the smallest heap
    // chunk, as a std::string's own block of it would.
    static constexpr unsigned char marcaLongo = 0xFF;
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
    static std::string juntar(std::string_view a, std::string_view b) {
        std::string t;
        t.reserve(a.size() + b.size());
        t.append(a).append(b);
        return t;
    }

    uint64_t v_ = 0;
};
static_assert(sizeof(TextoCompacto) == 8);

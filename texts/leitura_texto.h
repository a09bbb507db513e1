// The reading side of a text field that is no std::string: everything a
// caller asks of a text it only reads (size, find, comparisons,
// concatenation, printing), built once on the field's `vista()`.
#pragma once
#include <compare>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

// Writes `t` to `saida` (kept out of line, so that a header of a text field
// needs no <ostream>).
std::ostream& escreverTexto(std::ostream& saida, std::string_view t);

// `Texto` derives from LeituraTexto<Texto> and gives `std::string_view
// vista() const noexcept`.
template <class Texto>
class LeituraTexto {
public:
    // The same value as std::string_view::npos, so the results of the searches below can be tested
    // against either.
    static constexpr size_t npos = std::string::npos;

    // Borrows the field's bytes without copying: the view is good only as long as the storage
    // behind vista(). The conversion to std::string below makes a copy that outlives it.
    operator std::string_view() const noexcept { return v(); }  // NOLINT: reads as a std::string
    operator std::string() const { return std::string(v()); }   // NOLINT
    std::string str() const { return std::string(v()); }

    size_t size() const noexcept { return v().size(); }
    size_t length() const noexcept { return size(); }
    // Unchecked, as in std::string_view: i must be below size(), and front() and back() need a
    // text that is not empty.
    char operator[](size_t i) const noexcept { return v()[i]; }
    char front() const noexcept { return v().front(); }
    char back() const noexcept { return v().back(); }
    // The bytes need not end in a zero, and the pointer may be null for an empty text, so use it
    // only together with end() or size().
    const char* begin() const noexcept { return v().data(); }
    const char* end() const noexcept { const auto t = v(); return t.data() + t.size(); }
    // Copies the part out. A pos equal to size() gives an empty string, a greater one throws
    // std::out_of_range, and n is cut to what remains.
    std::string substr(size_t pos = 0, size_t n = npos) const { return std::string(v().substr(pos, n)); }
    size_t find(std::string_view s, size_t pos = 0) const noexcept { return v().find(s, pos); }
    size_t find(char c, size_t pos = 0) const noexcept { return v().find(c, pos); }
    size_t find(const char* s, size_t pos = 0) const noexcept { return v().find(s, pos); }
    // Here pos is the last position where a match may start, not where the searched part ends;
    // npos searches the whole text.
    size_t rfind(std::string_view s, size_t pos = npos) const noexcept { return v().rfind(s, pos); }
    size_t rfind(char c, size_t pos = npos) const noexcept { return v().rfind(c, pos); }
    size_t rfind(const char* s, size_t pos = npos) const noexcept { return v().rfind(s, pos); }
    // Looks for any single character of s, not for s as a whole.
    size_t find_first_of(std::string_view s, size_t pos = 0) const noexcept { return v().find_first_of(s, pos); }
    size_t find_last_of(std::string_view s, size_t pos = npos) const noexcept { return v().find_last_of(s, pos); }
    int compare(std::string_view s) const noexcept { return v().compare(s); }

    // Equality is of the bytes, never of where they lie: two fields with the same text in
    // different places are equal. The language derives != and the swapped operand order from these
    // overloads, so they are not written out.
    friend bool operator==(const Texto& a, const Texto& b) noexcept { return a.vista() == b.vista(); }
    friend bool operator==(const Texto& a, std::string_view b) noexcept { return a.vista() == b; }
    friend bool operator==(const Texto& a, const std::string& b) noexcept { return a.vista() == b; }
    friend bool operator==(const Texto& a, const char* b) noexcept { return a.vista() == b; }
    // Orders by unsigned byte value, without regard to language or case: "Z" comes before "a", and
    // a text before any longer one that it begins. The operators <, <=, > and >= follow from this
    // one.
    friend std::strong_ordering operator<=>(const Texto& a, const Texto& b) noexcept { return a.vista() <=> b.vista(); }
    friend std::strong_ordering operator<=>(const Texto& a, std::string_view b) noexcept { return a.vista() <=> b; }
    friend std::strong_ordering operator<=>(const Texto& a, const std::string& b) noexcept {
        return a.vista() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const Texto& a, const char* b) noexcept {
        return a.vista() <=> std::string_view(b);
    }

    // Each form of + ends in juntar and returns a string with its own bytes, so the result stays
    // valid after the field's storage goes.
    friend std::string operator+(const Texto& a, std::string_view b) { return juntar(a.vista(), b); }
    friend std::string operator+(std::string_view a, const Texto& b) { return juntar(a, b.vista()); }
    friend std::string operator+(const Texto& a, const std::string& b) { return juntar(a.vista(), b); }
    friend std::string operator+(const std::string& a, const Texto& b) { return juntar(a, b.vista()); }
    friend std::string operator+(const Texto& a, const char* b) { return juntar(a.vista(), b); }
    friend std::string operator+(const char* a, const Texto& b) { return juntar(a, b.vista()); }
    // A lone char has no ending zero, hence the explicit length 1. The view points at the
    // parameter, which lives until juntar has copied it.
    friend std::string operator+(const Texto& a, char b) { return juntar(a.vista(), std::string_view(&b, 1)); }
    friend std::string operator+(char a, const Texto& b) { return juntar(std::string_view(&a, 1), b.vista()); }
    friend std::string operator+(const Texto& a, const Texto& b) { return juntar(a.vista(), b.vista()); }
    friend std::ostream& operator<<(std::ostream& saida, const Texto& t) { return escreverTexto(saida, t.vista()); }

private:
    // The derived type is known at compile time, so no virtual function is needed and the base
    // adds no pointer to the field: TextoLinha stays at 8 bytes. vista() is asked again at each
    // call and nothing is cached here.
    std::string_view v() const noexcept { return static_cast<const Texto&>(*this).vista(); }
    // Reserving the sum of both sizes first means at most one allocation for the joined text.
    static std::string juntar(std::string_view a, std::string_view b) {
        std::string t;
        t.reserve(a.size() + b.size());
        t.append(a).append(b);
        return t;
    }
};

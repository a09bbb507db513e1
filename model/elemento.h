// One geometry element (point, line, circle or arc): the record every table,
// profile and set of the system holds.
#pragma once
#include <bit>
#include <cstdint>
#include <memory>

#include "texts/texto_compacto.h"

// Kinds of element.
inline constexpr int32_t tipoVazio = 0;
inline constexpr int32_t tipoPonto = 1;
inline constexpr int32_t tipoReta = 2;
inline constexpr int32_t tipoCirculo = 3;

// The value that means absent, not given, or next free number.
inline constexpr double valorAusente = 999999.0;

// A whole number of the record kept in one byte: the kind (below 128) and
// the layer (0..15) never need more, and every element of every table
// carries them. It reads and is written as an int32_t, so that printing,
// comparing and switching on it work as on the other numbers; a value that
// does not fit (only a damaged file could give one) is refused by
// `cabeEmByte` where such values come in.
class InteiroByte {
public:
    constexpr InteiroByte(int32_t v = 0) noexcept : v_(static_cast<int8_t>(v)) {}  // NOLINT: reads as an int32_t
    constexpr operator int32_t() const noexcept { return v_; }                      // NOLINT
    constexpr InteiroByte& operator=(int32_t v) noexcept {
        v_ = static_cast<int8_t>(v);
        return *this;
    }
    static constexpr bool cabeEmByte(int64_t v) noexcept { return v >= INT8_MIN && v <= INT8_MAX; }

private:
    int8_t v_;
};

// The three values of an element that are zero for nearly every element of
// the tables (z, zFim, valorAuxiliar: heights of a 3D outline, a profile's
// loop or angle, a remnant's colour), kept in a block of their own that the
// record points to only while one of them is not zero (bit for bit: -0.0
// is kept). The block travels with every copy of the record, so a profile's,
// a bank's or a work file's copy keeps them as the table's record does.
class ComplementoElemento {
public:
    struct Valores {
        double z = 0;
        double zFim = 0;
        double valorAuxiliar = 0;
    };

    ComplementoElemento() noexcept = default;
    ComplementoElemento(const ComplementoElemento& outro)
        : v_(outro.v_ ? std::make_unique<Valores>(*outro.v_) : nullptr) {}
    ComplementoElemento(ComplementoElemento&&) noexcept = default;
    ComplementoElemento& operator=(const ComplementoElemento& outro) {
        if (!outro.v_) v_.reset();
        else if (v_) *v_ = *outro.v_;
        else v_ = std::make_unique<Valores>(*outro.v_);
        return *this;
    }
    ComplementoElemento& operator=(ComplementoElemento&&) noexcept = default;
    ~ComplementoElemento() = default;

    double ler(double Valores::*campo) const noexcept { return v_ ? (*v_).*campo : 0.0; }
    void definir(double Valores::*campo, double valor) {
        if (!v_) {
            if (std::bit_cast<uint64_t>(valor) == 0) return;
            v_ = std::make_unique<Valores>();
        }
        (*v_).*campo = valor;
        if (std::bit_cast<uint64_t>(v_->z) == 0 && std::bit_cast<uint64_t>(v_->zFim) == 0 &&
            std::bit_cast<uint64_t>(v_->valorAuxiliar) == 0)
            v_.reset();
    }
    // Whether a block is held (some value is not zero).
    bool presente() const noexcept { return v_ != nullptr; }

private:
    std::unique_ptr<Valores> v_;
};

// Only what the stores, the kernel and the profiles use: no spare bytes, the
// whole numbers that need no more in one byte each and the one-character
// marks beside them, so that the record of the largest tables stays small.
struct Elemento {
    InteiroByte tipo = 0;    // 0 empty, 1 point, 2 line, 3 circle/arc; 4 and >80 line variants, 81 point-like
    InteiroByte layer = 0;   // 0..15
    // One-character marks, '\0' when empty: kept as characters, not texts,
    // because every element of every table carries them.
    char marcaTrabalho = 0;  // working mark of walks and tools ('1' visited, '+' cursor state)
    char marcaEntrada = 0;   // set (e.g. 'G') on entry elements of a profile
    int32_t numero = 0;      // index in its table; negated in a profile when used reversed
    int32_t linhaOrigem = 0; // defining program line; in a profile: link to the previous element
    int32_t marca = 0;       // registration mark; in a profile: link to the next element
    double x = 0;            // point x; centre x; line: sin of direction
    double y = 0;            // point y; centre y; line: cos of direction
    double raio = 0;         // signed radius (+ counter-clockwise); line: signed distance from origin
    double inicio = 0;       // line: start abscissa; arc: start angle (radians)
    double fim = 0;          // line: end abscissa; arc: end angle (radians)
    double xMin = 0;
    double xMax = 0;
    double yMin = 0;
    double yMax = 0;
    // Texts of eight bytes or fewer are kept inside the record (a name up
    // to "P9999999", every construction code the statements make).
    TextoCompacto nome;      // kind keyword + number (P12), or a reference text before storing
    TextoCompacto definicao; // construction code ("PXY", "LPP", ...)

    // Start and end height of a 3D outline; an auxiliary value (a profile's
    // loop or angle, a remnant's colour, a lower level).
    // Zero for nearly every element: held aside (ComplementoElemento) only
    // while one of them is not zero.
    double z() const noexcept { return complemento_.ler(&ComplementoElemento::Valores::z); }
    double zFim() const noexcept { return complemento_.ler(&ComplementoElemento::Valores::zFim); }
    double valorAuxiliar() const noexcept { return complemento_.ler(&ComplementoElemento::Valores::valorAuxiliar); }
    void definirZ(double v) { complemento_.definir(&ComplementoElemento::Valores::z, v); }
    void definirZFim(double v) { complemento_.definir(&ComplementoElemento::Valores::zFim, v); }
    void definirValorAuxiliar(double v) { complemento_.definir(&ComplementoElemento::Valores::valorAuxiliar, v); }

private:
    ComplementoElemento complemento_;
};
static_assert(sizeof(Elemento) == 112);

// UTF-8 and code page 1252 conversions.
#include "platform/codificacao.h"

#include <cstdint>

namespace plataforma {
namespace {
// Code points of bytes 0x80..0x9F in code page 1252; 0 where the byte is unused.
const char32_t faixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Appends one code point as one to four bytes: the lead byte tells the length and each later byte
// carries six bits. 0x20AC gives 0xE0 | 2, 0x80 | 0x02 and 0x80 | 0x2C, that is E2 82 AC. The
// value itself is not checked here.
void acrescentarUtf8(std::string& saida, char32_t c) {
    if (c < 0x80) {
        saida += static_cast<char>(c);
    } else if (c < 0x800) {
        saida += static_cast<char>(0xC0 | (c >> 6));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        saida += static_cast<char>(0xE0 | (c >> 12));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        saida += static_cast<char>(0xF0 | (c >> 18));
        saida += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        saida += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        saida += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

bool utf8Valido(const std::string& bytes) {
    size_t i = 0;
    const size_t n = bytes.size();
    while (i < n) {
        const auto c = static_cast<uint8_t>(bytes[i]);
        size_t extra;
        char32_t minimo;
        char32_t valor;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { extra = 1; minimo = 0x80; valor = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; minimo = 0x800; valor = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; minimo = 0x10000; valor = c & 0x07; }
        else return false;
        for (size_t k = 1; k <= extra; ++k) {
            // A sequence cut off by the end of the text is invalid. An empty text never gets here
            // and is valid.
            if (i + k >= n) return false;
            const auto d = static_cast<uint8_t>(bytes[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            valor = (valor << 6) | (d & 0x3F);
        }
        // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. ED A0 80 decodes to
        // 0xD800, a surrogate, and F4 90 80 80 to 0x110000, past the last code point.
        if (valor < minimo || valor > 0x10FFFF || (valor >= 0xD800 && valor <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

std::string cp1252ParaUtf8(const std::string& bytes) {
    std::string saida;
    saida.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        const auto c = static_cast<uint8_t>(ch);
        // ASCII is copied as it is. An unused byte such as 0x81 keeps its own value as code point,
        // U+0081, which utf8ParaCp1252 turns back into 0x81. From 0xA0 up, byte and code point are
        // equal.
        if (c < 0x80) saida += ch;
        else if (c < 0xA0) acrescentarUtf8(saida, faixa80[c - 0x80] ? faixa80[c - 0x80] : c);
        else acrescentarUtf8(saida, c);
    }
    return saida;
}

std::string utf8ParaCp1252(const std::string& texto) {
    std::string saida;
    saida.reserve(texto.size());
    size_t i = 0;
    const size_t n = texto.size();
    while (i < n) {
        const auto c = static_cast<uint8_t>(texto[i]);
        char32_t valor;
        size_t extra;
        if (c < 0x80) { saida += static_cast<char>(c); ++i; continue; }
        if ((c & 0xE0) == 0xC0) { extra = 1; valor = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { extra = 2; valor = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { extra = 3; valor = c & 0x07; }
        else { saida += '?'; ++i; continue; }
        if (i + extra >= n + 1) { saida += '?'; break; }
        for (size_t k = 1; k <= extra && i + k < n; ++k)
            valor = (valor << 6) | (static_cast<uint8_t>(texto[i + k]) & 0x3F);
        i += extra + 1;
        // From 0xA0 to 0xFF the code point is the byte: C3 A7 decodes to 0xE7.
        if (valor >= 0xA0 && valor <= 0xFF) { saida += static_cast<char>(valor); continue; }
        char escolhido = '?';
        // The table is searched backwards, from value to byte: 0x20AC stands at index 0 and
        // becomes 0x80. A value found nowhere leaves one '?' for the whole character.
        for (int k = 0; k < 32; ++k)
            if (faixa80[k] == valor) { escolhido = static_cast<char>(0x80 + k); break; }
        if (valor >= 0x80 && valor < 0xA0 && faixa80[valor - 0x80] == 0) escolhido = static_cast<char>(valor);
        saida += escolhido;
    }
    return saida;
}

}  // namespace plataforma

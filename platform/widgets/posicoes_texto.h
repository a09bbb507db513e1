// The positions of a text document (byte offsets into UTF-8 with CR LF line
// ends) and those of a Qt text widget (UTF-16 characters, one per line end):
// the windows that show a document map between the two with these.
#pragma once
#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace plataforma::posicoes {

// The document's bytes and the widget's characters: a CR before an LF is not
// shown, a UTF-8 sequence is one character (two for one beyond the BMP).
// Counted without branches, so that a long text is scanned quickly.
// Eight bytes at a time: the high bit of each byte of the masks below marks
// a continuation byte, a lead byte beyond the BMP, or a byte equal to `c`.
inline constexpr uint64_t altos = 0x8080808080808080ULL, baixos7 = 0x7F7F7F7F7F7F7F7FULL;

inline uint64_t bytesIguais(uint64_t x, unsigned char c) {
    const uint64_t y = x ^ (0x0101010101010101ULL * c);
    const uint64_t t = (y & baixos7) + baixos7;
    return ~(t | y | baixos7);  // exact: high bit where the byte was c
}

// How many bytes of a mask have their high bit set (no popcount instruction needed).
inline int64_t contarAltos(uint64_t m) { return static_cast<int64_t>((((m & altos) >> 7) * 0x0101010101010101ULL) >> 56); }

inline int32_t caracteresEntre(const std::string& t, size_t inicio, size_t fim) {
    const auto* b = reinterpret_cast<const unsigned char*>(t.data());
    int64_t continuacoes = 0, astrais = 0, crlf = 0;
    size_t i = inicio;
    for (; i + 9 <= fim; i += 8) {
        uint64_t x, proximo;
        std::memcpy(&x, b + i, 8);
        std::memcpy(&proximo, b + i + 1, 8);
        continuacoes += contarAltos(x & ~(x << 1));
        astrais += contarAltos(x & (x << 1) & (x << 2) & (x << 3));
        crlf += contarAltos(bytesIguais(x, '\r') & bytesIguais(proximo, '\n'));
    }
    for (; i < fim; ++i) {
        continuacoes += (b[i] & 0xC0) == 0x80;
        astrais += b[i] >= 0xF0;
        crlf += b[i] == '\r' && i + 1 < t.size() && b[i + 1] == '\n';
    }
    return static_cast<int32_t>(static_cast<int64_t>(fim - inicio) - continuacoes + astrais - crlf);
}

inline int32_t posicaoNoWidget(const std::string& t, int32_t byte) {
    const auto fim = static_cast<size_t>(std::clamp<int32_t>(byte, 0, static_cast<int32_t>(t.size())));
    return caracteresEntre(t, 0, fim);
}

inline int32_t byteDoWidget(const std::string& t, int32_t posicao) {
    // Whole blocks first, then character by character in the last one.
    constexpr size_t bloco = 4096;
    size_t i = 0;
    int32_t pos = 0;
    while (i + bloco < t.size()) {
        // A block boundary must not split a CR LF or a UTF-8 sequence.
        size_t fim = i + bloco;
        while (fim < t.size() && ((static_cast<unsigned char>(t[fim]) & 0xC0) == 0x80 || t[fim] == '\n')) ++fim;
        const int32_t n = caracteresEntre(t, i, fim);
        if (pos + n > posicao) break;
        pos += n;
        i = fim;
    }
    for (; i < t.size() && pos < posicao; ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') continue;
        if ((c & 0xC0) == 0x80) continue;
        pos += c >= 0xF0 ? 2 : 1;
    }
    // Past the last counted character's continuation bytes.
    while (i < t.size() && (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) ++i;
    return static_cast<int32_t>(i);
}

inline std::string textoDoWidget(const QString& s) {
    QString copia = s;
    copia.replace(QChar(0x2029), QStringLiteral("\r\n"));
    return copia.toStdString();
}

// The text as the widget holds it: each CR LF becomes the LF alone (the runs
// between them copied whole).
inline std::string textoSemCr(const std::string& t) {
    std::string semCr;
    semCr.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        size_t cr = t.find("\r\n", i);
        if (cr == std::string::npos) cr = t.size();
        semCr.append(t, i, cr - i);
        i = cr == t.size() ? cr : cr + 1;
    }
    return semCr;
}

}  // namespace plataforma::posicoes

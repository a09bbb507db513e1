// A small TrueType reader of the tests' own, independent of the platform's
// font engine: the metrics and the simple glyphs of a font file, so that the
// outlines and widths the program takes from the installed fonts can be
// checked against the file itself.
#pragma once
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace teste {

// Coordinates are absolute and in font units, with the file's deltas already summed. A false
// `naCurva` marks a quadratic control point; the on-curve midpoint implied between two such
// neighbours is not inserted.
struct PontoTtf {
    double x = 0, y = 0;
    bool naCurva = true;
};

// `avanco` is filled even when `contornos` is empty. The box stays zero for a glyph without
// outline data, but is read for a composite one.
struct GlifoTtf {
    int16_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::vector<std::vector<PontoTtf>> contornos;
    uint16_t avanco = 0;
};

class LeitorTtf {
public:
    // A missing file or one under 12 bytes leaves `valido_` false. Table records are 16 bytes
    // after a 12-byte header, with the tag first and the offset at +8: record 2 starts at 44 and
    // its offset is read at 52.
    explicit LeitorTtf(const std::string& caminho) {
        std::ifstream f(caminho, std::ios::binary);
        dados_.assign(std::istreambuf_iterator<char>(f), {});
        if (dados_.size() < 12) return;
        const uint16_t n = u16(4);
        for (uint16_t i = 0; i < n; ++i) {
            const size_t r = 12 + 16u * i;
            tabelas_[std::string(dados_.begin() + static_cast<long>(r), dados_.begin() + static_cast<long>(r) + 4)] = u32(r + 8);
        }
        valido_ = tabelas_.count("head") && tabelas_.count("hhea") && tabelas_.count("cmap") && tabelas_.count("glyf") &&
                  tabelas_.count("loca") && tabelas_.count("hmtx");
    }
    // Check this before the other readers: they look tables up with `at()`, which throws when one
    // is absent.
    bool valido() const { return valido_; }
    uint16_t unidadesPorEm() const { return u16(tabelas_.at("head") + 18); }
    int16_t ascendente() const { return s16(tabelas_.at("hhea") + 4); }
    int16_t descendente() const { return s16(tabelas_.at("hhea") + 6); }

    // The glyph of a character below U+FFFF (cmap format 4), or 0.
    uint16_t indice(uint32_t codigo) const {
        const size_t cmap = tabelas_.at("cmap");
        const uint16_t n = u16(cmap + 2);
        for (uint16_t i = 0; i < n; ++i) {
            const size_t sub = cmap + u32(cmap + 4 + 8u * i + 4);
            if (u16(sub) != 4) continue;
            // The file stores twice the segment count.
            const uint16_t segmentos = u16(sub + 6) / 2;
            // Four parallel arrays of 16-bit values, with two padding bytes after the first. For 3
            // segments they start at `sub` + 14, 22, 28 and 34.
            const size_t fins = sub + 14, inicios = fins + 2u * segmentos + 2, deltas = inicios + 2u * segmentos,
                         desvios = deltas + 2u * segmentos;
            for (uint16_t s = 0; s < segmentos; ++s) {
                if (codigo > u16(fins + 2u * s) || codigo < u16(inicios + 2u * s)) continue;
                const uint16_t desvio = u16(desvios + 2u * s);
                // The sum wraps modulo 65536, which is how a delta lowers a code: 0x41 + 0xFFE3
                // gives glyph 0x24.
                if (desvio == 0) return static_cast<uint16_t>(codigo + u16(deltas + 2u * s));
                // The offset is in bytes counted from its own slot in `desvios`, not from the
                // start of the subtable.
                const size_t p = desvios + 2u * s + desvio + 2 * (codigo - u16(inicios + 2u * s));
                const uint16_t g = u16(p);
                return g == 0 ? 0 : static_cast<uint16_t>(g + u16(deltas + 2u * s));
            }
        }
        return 0;
    }

    GlifoTtf glifo(uint16_t indice) const {
        GlifoTtf g;
        const uint16_t metricas = u16(tabelas_.at("hhea") + 34);
        // Glyphs past the last full metric share its advance: with 100 metrics, glyph 150 reads
        // record 99.
        g.avanco = u16(tabelas_.at("hmtx") + 4u * (indice < metricas ? indice : metricas - 1));
        const bool longo = s16(tabelas_.at("head") + 50) != 0;
        const size_t loca = tabelas_.at("loca");
        // The short form stores offsets halved. The next entry marks where this glyph ends, so
        // equal entries mean no outline.
        const size_t inicio = longo ? u32(loca + 4u * indice) : 2u * u16(loca + 2u * indice);
        const size_t fim = longo ? u32(loca + 4u * indice + 4) : 2u * u16(loca + 2u * indice + 2);
        if (fim <= inicio) return g;  // no outline
        const size_t p0 = tabelas_.at("glyf") + inicio;
        const int16_t contornos = s16(p0);
        g.xMin = s16(p0 + 2), g.yMin = s16(p0 + 4), g.xMax = s16(p0 + 6), g.yMax = s16(p0 + 8);
        if (contornos <= 0) return g;  // composite glyphs are not read here
        std::vector<uint16_t> ultimos;
        for (int16_t c = 0; c < contornos; ++c) ultimos.push_back(u16(p0 + 10 + 2u * static_cast<size_t>(c)));
        const size_t pontos = ultimos.back() + 1u;
        size_t p = p0 + 10 + 2u * static_cast<size_t>(contornos);
        p += 2 + u16(p);  // instructions
        std::vector<uint8_t> flags;
        while (flags.size() < pontos) {
            const uint8_t f = dados_[p++];
            flags.push_back(f);
            // The byte after a repeating flag counts the extra copies, so 3 yields four equal
            // flags in all.
            if (f & 8) {
                const uint8_t r = dados_[p++];
                for (uint8_t k = 0; k < r; ++k) flags.push_back(f);
            }
        }
        std::vector<PontoTtf> todos(pontos);
        int32_t v = 0;
        for (size_t i = 0; i < pontos; ++i) {
            const uint8_t f = flags[i];
            // Bit 2 means a one-byte magnitude with its sign in bit 16. Without bit 2, a set bit
            // 16 repeats the previous x and consumes no bytes.
            if (f & 2) {
                const uint8_t d = dados_[p++];
                v += (f & 16) ? d : -d;
            } else if (!(f & 16)) {
                v += s16(p);
                p += 2;
            }
            todos[i].x = v;
            todos[i].naCurva = f & 1;
        }
        // The y deltas start again from 0, while `p` carries on because they follow all the x
        // deltas.
        v = 0;
        for (size_t i = 0; i < pontos; ++i) {
            const uint8_t f = flags[i];
            if (f & 4) {
                const uint8_t d = dados_[p++];
                v += (f & 32) ? d : -d;
            } else if (!(f & 32)) {
                v += s16(p);
                p += 2;
            }
            todos[i].y = v;
        }
        size_t primeiro = 0;
        for (const uint16_t u : ultimos) {
            // End indices are inclusive: ends 3 and 7 give points 0 to 3 and 4 to 7.
            g.contornos.emplace_back(todos.begin() + static_cast<long>(primeiro), todos.begin() + u + 1);
            primeiro = u + 1u;
        }
        return g;
    }

private:
    // Font files are big-endian, so values are built byte by byte whatever the host's order.
    uint16_t u16(size_t p) const { return static_cast<uint16_t>(dados_[p] << 8 | dados_[p + 1]); }
    int16_t s16(size_t p) const { return static_cast<int16_t>(u16(p)); }
    uint32_t u32(size_t p) const { return static_cast<uint32_t>(u16(p)) << 16 | u16(p + 2); }
    std::vector<uint8_t> dados_;
    std::map<std::string, size_t> tabelas_;
    bool valido_ = false;
};

inline const char* caminhoDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace teste

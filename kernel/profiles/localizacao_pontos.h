// Point location in an outline in about log m per point for an outline of m
// pieces: the pieces filed once by the band of heights each spans, so that a
// point is weighed only against the pieces its horizontal passes through
// instead of walking the whole outline.
//
// Two forms share the index:
//  - LocalizacaoDePontos: an outline of lines and arcs (drawn elements or
//    raw segments and arcs), answered inside / outside / on the boundary
//    by the crossings of the ray from the point towards +x, arcs split at
//    their highest and lowest points so that each part crosses a
//    horizontal once at most;
//  - LocalizacaoNoPoligono: the segment list of a profile's polygon table
//    (PoligonoPerfil), answered exactly as localizarPontoNoPoligono
//    answers it (that routine walks every side; this one does not).
// Both are built once and never change; build another when the outline
// changes. Both are read-only after construction and may be shared.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/elemento.h"
#include "model/perfil.h"

namespace localizacao {

// Heights filed as an interval tree (sorted by low end, each node keeping
// the highest end below it): the intervals that meet a band of heights are
// found in about log n plus their number.
class FaixasDeAltura {
public:
    // The intervals [baixo, alto] in any order; their numbers are their
    // places in the list.
    void indexar(std::vector<double> baixos, std::vector<double> altos);
    // Calls f(numero) for every interval that meets [de, ate].
    template <typename F>
    void consultar(double de, double ate, F&& f) const {
        if (!ordem_.empty()) visitar(0, ordem_.size(), de, ate, f);
    }
    bool vazio() const { return ordem_.empty(); }

private:
    template <typename F>
    void visitar(size_t l, size_t r, double de, double ate, F& f) const {
        while (l < r) {
            const size_t m = l + (r - l) / 2;
            if (maisAlto_[m] < de) return;
            visitar(l, m, de, ate, f);
            if (baixo_[m] > ate) return;
            if (alto_[m] >= de) f(ordem_[m]);
            l = m + 1;
        }
    }
    std::vector<uint32_t> ordem_;
    std::vector<double> baixo_, alto_, maisAlto_;
};

// Whether (x, y) lies within `tol` of the segment from a to b.
inline bool noSegmento(double x, double y, double ax, double ay, double bx, double by, double tol) {
    if (x < std::min(ax, bx) - tol || x > std::max(ax, bx) + tol || y < std::min(ay, by) - tol ||
        y > std::max(ay, by) + tol)
        return false;
    const double dx = bx - ax, dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(ax + t * dx - x, ay + t * dy - y) <= tol;
}

// The winding the edge from a to b adds round (x, y), counted where it
// crosses the point's horizontal to its right: +1 rising, -1 falling.
inline int32_t cruzamentoDaAresta(double x, double y, double ax, double ay, double bx, double by) {
    if (ay <= y) return by > y && (bx - ax) * (y - ay) - (x - ax) * (by - ay) > 0 ? 1 : 0;
    return by <= y && (bx - ax) * (y - ay) - (x - ax) * (by - ay) < 0 ? -1 : 0;
}

// The signed angle at (x, y) from a to b, in -pi to pi.
inline double anguloEm(double x, double y, double ax, double ay, double bx, double by) {
    const double ux = ax - x, uy = ay - y, vx = bx - x, vy = by - y;
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// Where (x, y) lies against the segment list p[0..n) (pairs of points, n
// rounded down to even) read as the closed path of its segments, walking
// every segment: 1 inside (the angle the path sweeps round the point is
// above pi in magnitude), -1 outside, 0 within `tol` of a segment. `caixa`
// is xMin, yMin, xMax, yMax; a point beyond it by more than `tol` lies
// outside (an inverted box is no bound).
int32_t localizarNosSegmentos(const std::array<double, 2>* p, int32_t n, const double caixa[4], double tol, double x,
                              double y);

}  // namespace localizacao

// An outline of lines and arcs (one closed loop or several) with its point
// location index.
class LocalizacaoDePontos {
public:
    // Empty: every point lies outside.
    LocalizacaoDePontos() = default;
    // The lines (tipoReta and kinds read as lines) and arcs (tipoCirculo,
    // full circles included) of `elementos`; other kinds are passed over.
    // `tolerancia` is the width of the boundary: a point within it of a
    // piece lies on the outline. With `juntas` above 0, the pieces' ends
    // that miss each other by at most it (a drawing's joints, an arc's end
    // against the line it meets, as each is computed) are paired, nearest
    // first, and each pair closed by a short bridge, so that the even-odd
    // rule counts the loop as closed: a ray through a joint that misses
    // would pass between its two ends and count neither. The bridges count
    // for localizarParidade only (they have no direction for the winding).
    LocalizacaoDePontos(const std::vector<const Elemento*>& elementos, double tolerancia, double juntas = 0);
    LocalizacaoDePontos(const std::vector<Elemento>& elementos, double tolerancia, double juntas = 0);

    // 1 inside (the outline winds round the point: its signed crossings of
    // the ray towards +x do not add up to 0), -1 outside, 0 within the
    // tolerance of a piece.
    int32_t localizar(double x, double y) const;
    // The even-odd rule instead: 1 where the ray towards +x crosses the
    // pieces an odd number of times, -1 where even, 0 on the boundary. For
    // outlines that neither cross themselves nor overlap it agrees with
    // localizar. Exact for every point off the outline, whatever the ray
    // passes through: each piece (each arc's part, cut at its highest and
    // lowest points) counts when its ends lie on either side of the point's
    // height, one end on it counting as above, so that the two pieces of a
    // vertex, a tangent arc's two parts and a horizontal side count as the
    // outline's crossing or touching there does; joints that miss are
    // bridged (`juntas`).
    int32_t localizarParidade(double x, double y) const;
    // The least distance from the point to the pieces, when it is at most
    // `limite` (else some value above `limite`).
    double distancia(double x, double y, double limite) const;

private:
    // A line, or an arc's part that rises or falls throughout.
    struct Parte {
        double ax, ay, bx, by;  // its ends, in the direction of the piece
        double cx = 0, cy = 0, raio = 0;  // an arc's centre and radius (raio 0 for a line)
        double de = 0, varre = 0;  // an arc part: start angle and signed sweep
        bool ponte = false;  // a bridge over a joint that misses (parity only)
    };
    void acrescentar(const Elemento& e);
    void acrescentarPartes(const Elemento& e);
    // The bridges between the ends that miss by at most `juntas`.
    void fecharJuntas(double juntas);
    void concluir();
    double distanciaA(const Parte& p, double x, double y) const;
    // The signed crossing of the ray from (x, y) towards +x with p (+1
    // rising, -1 falling, 0 none), ends counted as half-open in y.
    static int32_t cruzamento(const Parte& p, double x, double y);
    // Signed crossing sum and crossing count; false when on the boundary.
    bool contar(double x, double y, int32_t& soma, int32_t& quantos) const;

    std::vector<Parte> partes_;
    // Each piece's first and last part, while the pieces are added.
    std::vector<std::pair<size_t, size_t>> pecas_;
    localizacao::FaixasDeAltura faixas_;
    double tolerancia_ = 0;
    double xMin_ = 1, xMax_ = 0, yMin_ = 1, yMax_ = 0;
};

// The polygon table's segment list of a profile with its point location
// index: localizar gives what localizarPontoNoPoligono gives for the same
// polygon and point, in about log m instead of m.
class LocalizacaoNoPoligono {
public:
    LocalizacaoNoPoligono() = default;
    explicit LocalizacaoNoPoligono(const PoligonoPerfil& poligono);
    // 1 inside, -1 outside, 0 on a segment (within toleranciaGeometrica, as
    // read when the index was built).
    int32_t localizar(double x, double y) const;
    // The least distance from (x, y) to the segments, when it is at most
    // `limite` (else some value above `limite`).
    double distanciaAoContorno(double x, double y, double limite) const;
    int32_t numPontos() const { return n_; }

private:
    std::vector<std::array<double, 2>> pontos_;
    int32_t n_ = 0;
    double tol_ = 0;
    double caixa_[4] = {1, 1, 0, 0};  // xMin, yMin, xMax, yMax as the polygon holds them
    // Points that cannot be filed (not finite): every question walks the list.
    bool exato_ = false;
    // The segments (even k: the segment from point k to k + 1), filed with
    // the tolerance about their heights.
    localizacao::FaixasDeAltura segmentos_;
    // The steps between segments that are not zero: the step from point
    // 2j + 1 to the next segment's start (or to point 0 after the last).
    std::vector<int32_t> saltos_;
    localizacao::FaixasDeAltura faixasSaltos_;
    // The jumps whose angles the walk takes off (every step but the closing
    // one), filed as a tree of boxes by where they lie: each node keeps the
    // box of its jumps' ends and the sum of their lengths, which bounds the
    // angle its jumps can sweep round a point outside the box. A point opens
    // only the nodes whose bound could still carry the sum across the line
    // between inside and outside, mostly those near it.
    struct NoDeSaltos {
        double caixa[4];  // xMin, yMin, xMax, yMax of the jumps' ends
        double comprimento;  // the sum of the jumps' lengths
        uint32_t de, ate;  // its jumps: saltosAngulo_[de..ate)
        int32_t filhos[2];  // -1 in a leaf
    };
    int32_t montarArvoreDeSaltos(uint32_t de, uint32_t ate);
    double limiteDoNo(const NoDeSaltos& no, double x, double y) const;
    std::vector<int32_t> saltosAngulo_;
    std::vector<NoDeSaltos> arvoreSaltos_;
};

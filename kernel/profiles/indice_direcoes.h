// The elements of a drawing near one element: those that run near it (the
// near index), and lines of one direction found by their boxes grown by a
// margin. Lines of one direction, when many (the lines of a hatching, the
// sides of parts aligned in rows), are filed apart, each direction in a
// frame turned to it and shrunk along it, where the box of each line is as
// thin as the line: in the drawing's own frame the boxes of long slanted
// lines overlap those of every line near them, and a search over n of them
// met n^2 boxes.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/indice_caixas.h"
#include "kernel/profiles/indice_perto.h"
#include "model/elemento.h"

class IndicePorDirecoes {
public:
    // Files elements[k] for every k that `filar` leaves true (all when
    // empty), by its box grown by `margem`. The list must outlive the index.
    // With `cruzamentos`, lines that pass through one point, many of them,
    // well inside their length, are filed as a star of that point too,
    // whatever their order in the list.
    void indexar(const std::vector<const Elemento*>& elementos, double margem, const std::vector<bool>& filar = {},
                 bool cruzamentos = false);

    // How many lines are filed apart, by their direction.
    size_t linhasApartadas() const {
        size_t n = 0;
        for (const Familia& f : familias_) n += f.membros.size();
        return n;
    }

    // Whether the box of e can be asked (a box of finite corners).
    static bool consultavel(const Elemento& e);

    // Calls `visitar(k)` for every filed element k that may come within
    // twice the margin and the joining tolerance of e: a line of a
    // direction filed apart where its grown box in that direction's turned
    // frame meets e's, any other where it runs near e. Every element that
    // comes that near is among them, and few others. No order.
    template <class Visitar>
    void consultar(const Elemento& e, Visitar visitar) {
        consultarDe(fora, e, visitar, [](double, double) {});
    }

    // As consultar for the filed element k, save that a line drawn from a
    // point where many lines end (a star of spokes) does not meet the lines
    // that leave that point in another direction than its own: they meet it
    // only there, where both end (or cross, in a star filed with
    // `cruzamentos`). `noPonto(x, y)` is called once for each
    // such point where some of them were left out.
    template <class Visitar, class NoPonto>
    void consultarElemento(size_t k, Visitar visitar, NoPonto noPonto) {
        consultarDe(k, *(*elementos_)[k], visitar, noPonto);
    }

    // The stars of lines through one point filed with `cruzamentos`: the
    // one line k passes through (-1: none), and its point and lines. Two
    // lines of one star whose directions lie further apart than its
    // `aberturaDaEstrela` (either way round) are left out of each other's
    // answers, and meet only there, well inside both.
    int32_t estrelaCruzada(size_t k) const {
        const int32_t q = k < feixesDe_.size() ? feixesDe_[k][0] : -1;
        return q >= 0 && feixes_[static_cast<size_t>(q)].cruzada ? q : -1;
    }
    const std::vector<size_t>& linhasDaEstrela(int32_t q) const { return feixes_[static_cast<size_t>(q)].lista; }
    std::pair<double, double> pontoDaEstrela(int32_t q) const {
        return {feixes_[static_cast<size_t>(q)].x, feixes_[static_cast<size_t>(q)].y};
    }
    double aberturaDaEstrela(int32_t q) const { return feixes_[static_cast<size_t>(q)].abertura; }

private:
    static constexpr size_t fora = static_cast<size_t>(-1);

    // The lines that end at one point, many of them, filed by the direction
    // in which each leaves it: in the drawing's frame the box of every one
    // holds the point, and a search over n of them met n^2 boxes.
    struct Feixe {
        double x = 0, y = 0;
        std::vector<std::pair<double, size_t>> raios;  // (direction, element), in order of direction
        size_t membros = 0;
        double abertura = 0;  // two lines closer in direction than this may lie near each other away from the point
        CaixaIndice caixa;          // round its lines, grown by the margin
        bool cruzada = false;       // lines through the point, not ending there
        std::vector<size_t> lista;  // of a star of crossings, its lines
    };

    template <class Visitar, class NoPonto>
    void consultarDe(size_t proprio, const Elemento& e, Visitar visitar, NoPonto noPonto) {
        for (const size_t k : sempre_) visitar(k);
        const CaixaIndice c{e.xMin, e.yMin, e.xMax, e.yMax};
        // The others by where they run: the boxes of nested outlines, of
        // long slanted sides in many directions, all overlap. Measured
        // exactly, so that only those are answered.
        // A line filed apart got its answers when the index was built, from
        // the other side: asked of the drawing's index, a long slanted line
        // would read every cell along its length, however empty.
        if (proprio != fora && proprio < comLista_.size() && comLista_[proprio]) {
            for (const size_t k : geraisSempre_) visitar(k);
            for (size_t i = inicioGerais_[proprio]; i < inicioGerais_[proprio + 1]; ++i) visitar(geraisPerto_[i]);
        } else {
            const TrechoExato trecho = trechoExatoDoElemento(e);
            const double alcance = 2 * margem_ + toleranciaSistema;
            geral_.pertoDoTrecho(trecho, alcance, [&](size_t k) {
                if (pertoDoGeral(trecho, geral_.trecho(k), alcance)) visitar(posicoesGerais_[k]);
                return false;
            });
        }
        for (Familia& f : familias_) {
            const CaixaIndice g = girada(e, f, f.escala, 0);
            if (!finita(g)) continue;
            // The grid's frame is shrunk along the lines, so that lines far
            // apart along them (a star's beside a hatching, in line with
            // it) may share its cells: each is measured in the frame turned
            // as it is, and left out where the two lie farther apart across
            // or along than twice the margin and the joining tolerance.
            const double folga = margem_ + toleranciaSistema;
            const CaixaIndice proprio = girada(e, f, 1, folga);
            f.indice.consultar(g, [&](int32_t k) {
                const size_t membro = f.membros[static_cast<size_t>(k)];
                const CaixaIndice c = girada(*(*elementos_)[membro], f, 1, folga);
                if (finita(proprio) && finita(c) &&
                    (c.xMin > proprio.xMax || c.xMax < proprio.xMin || c.yMin > proprio.yMax || c.yMax < proprio.yMin))
                    return;
                visitar(membro);
            });
        }
        if (feixes_.empty()) return;
        if (++carimbo_ == 0) {
            std::fill(visto_.begin(), visto_.end(), 0u);
            carimbo_ = 1;
        }
        const auto ver = [&](size_t k) {
            if (k == proprio || visto_[k] == carimbo_) return;
            visto_[k] = carimbo_;
            visitar(k);
        };
        // Grown by a hair besides: a point on the box's edge (an end of e)
        // is taken as inside it, where the directions of its corners tell
        // nothing.
        const double folga = 2 * margem_ + 1e-6;
        const CaixaIndice grande{c.xMin - folga, c.yMin - folga, c.xMax + folga, c.yMax + folga};
        indiceFeixes_.consultar(grande, [&](int32_t q) {
            const Feixe& f = feixes_[static_cast<size_t>(q)];
            // The grid's cells may hold stars whose boxes lie apart.
            if (f.caixa.xMin > grande.xMax || f.caixa.xMax < grande.xMin || f.caixa.yMin > grande.yMax ||
                f.caixa.yMax < grande.yMin)
                return;
            if (proprio != fora && membroDe(proprio, static_cast<size_t>(q))) {
                // Its own point: only the lines along it, either way.
                const double a = direcaoDe(*(*elementos_)[proprio], f.x, f.y);
                size_t vistos = 0;
                const auto contar = [&](size_t k) {
                    if (k != proprio && visto_[k] != carimbo_) ++vistos;
                    ver(k);
                };
                if (f.abertura >= M_PI / 2) {
                    for (const auto& [d, k] : f.raios) contar(k);
                } else {
                    visitarFaixa(f, a - f.abertura, a + f.abertura, contar);
                    visitarFaixa(f, a + M_PI - f.abertura, a + M_PI + f.abertura, contar);
                }
                if (vistos + 1 < f.membros) noPonto(f.x, f.y);
                return;
            }
            // Another element: the lines whose directions pass through it
            // grown, as seen from the point; a line by the line itself (the
            // box of a long slanted line, of a hatching beside the star,
            // takes in nearly every direction from the point), another by
            // its box.
            if (e.tipo == tipoReta && visitarAoLongo(f, e, folga, ver)) return;
            if (f.x >= grande.xMin && f.x <= grande.xMax && f.y >= grande.yMin && f.y <= grande.yMax) {
                for (const auto& [d, k] : f.raios) ver(k);
                return;
            }
            const double meio = std::atan2((grande.yMin + grande.yMax) / 2 - f.y, (grande.xMin + grande.xMax) / 2 - f.x);
            double menor = 0, maior = 0;
            for (const double x : {grande.xMin, grande.xMax})
                for (const double y : {grande.yMin, grande.yMax}) {
                    const double d = std::remainder(std::atan2(y - f.y, x - f.x) - meio, 2 * M_PI);
                    menor = std::min(menor, d);
                    maior = std::max(maior, d);
                }
            visitarFaixa(f, meio + menor - 1e-9, meio + maior + 1e-9, ver);
        });
    }

    // The lines of f whose directions come within `folga` of line e, when
    // e passes farther than that from the point (false otherwise): those
    // between the directions of its ends, widened by the angle `folga`
    // takes at its nearest.
    template <class Visitar>
    static bool visitarAoLongo(const Feixe& f, const Elemento& e, double folga, Visitar visitar) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        obterCoordenadasDoElemento(1, e, x1, y1);
        obterCoordenadasDoElemento(2, e, x2, y2);
        const double ux = x2 - x1, uy = y2 - y1, l2 = ux * ux + uy * uy;
        const double t = l2 > 0 ? std::clamp(((f.x - x1) * ux + (f.y - y1) * uy) / l2, 0.0, 1.0) : 0;
        const double perto = std::hypot(x1 + t * ux - f.x, y1 + t * uy - f.y);
        if (!(perto > folga) || !std::isfinite(perto)) return false;
        const double a1 = std::atan2(y1 - f.y, x1 - f.x);
        const double d = std::remainder(std::atan2(y2 - f.y, x2 - f.x) - a1, 2 * M_PI);
        const double largura = std::asin(folga / perto) + 1e-9;
        const double de = a1 + std::min(0.0, d) - largura, ate = a1 + std::max(0.0, d) + largura;
        if (!(ate - de < 2 * M_PI)) return false;
        visitarFaixa(f, de, ate, visitar);
        return true;
    }

    // The lines of f whose direction lies between `de` and `ate` (radians,
    // `ate` - `de` less than a turn), round the turn where it wraps.
    template <class Visitar>
    static void visitarFaixa(const Feixe& f, double de, double ate, Visitar visitar) {
        const double volta = 2 * M_PI;
        double base = std::remainder(de, volta);
        double fim = base + (ate - de);
        const auto trecho = [&](double a, double b) {
            auto q = std::lower_bound(f.raios.begin(), f.raios.end(), std::pair{a, size_t{0}});
            for (; q != f.raios.end() && q->first <= b; ++q) visitar(q->second);
        };
        if (fim <= M_PI) {
            trecho(base, fim);
        } else {
            trecho(base, M_PI);
            trecho(-M_PI, fim - volta);
        }
    }

    // Whether the filed piece `outro` of the drawing's index answers a
    // question about `trecho`: it comes within `alcance`, measured exactly,
    // or either cannot be measured.
    static bool pertoDoGeral(const TrechoExato& trecho, const TrechoExato& outro, double alcance) {
        return trecho.tipo == 0 || outro.tipo == 0 ||
               (!longeAlemDoAlcance(trecho, outro, alcance) && distanciaEntreTrechosExatos(trecho, outro) <= alcance);
    }
    // For each line filed apart, the pieces of the drawing's index that
    // answer it (see pertoDoGeral), found by asking the families about each
    // of those pieces.
    void listarGeraisDosMembros();

    bool membroDe(size_t k, size_t feixe) const {
        return feixesDe_[k][0] == static_cast<int32_t>(feixe) || feixesDe_[k][1] == static_cast<int32_t>(feixe);
    }
    // The direction in which line e leaves its end at (x, y).
    static double direcaoDe(const Elemento& e, double x, double y);

    struct Familia {
        double cosseno = 1, seno = 0, escala = 1;
        std::vector<size_t> membros;
        IndiceCaixas indice;
    };
    static bool finita(const CaixaIndice& c);
    // The box of e in the family's frame (along its direction, across it),
    // its length times `escala`, grown by `margem`: a line's by its ends,
    // another element's by the corners of its box.
    static CaixaIndice girada(const Elemento& e, const Familia& f, double escala, double margem);

    std::vector<size_t> sempre_, posicoesGerais_;
    std::vector<Familia> familias_;
    IndicePerto geral_;
    const std::vector<const Elemento*>* elementos_ = nullptr;
    double margem_ = 0;
    std::vector<Feixe> feixes_;
    IndiceCaixas indiceFeixes_;
    std::vector<std::array<int32_t, 2>> feixesDe_;  // the stars each element belongs to (-1: none)
    std::vector<uint32_t> visto_;
    uint32_t carimbo_ = 0;
    // The answers of each element from the drawing's index, one run after
    // another (element k's from inicioGerais_[k] to inicioGerais_[k + 1]),
    // kept for the elements of `comLista_`; the others ask the index itself.
    std::vector<bool> comLista_;
    std::vector<size_t> inicioGerais_;
    std::vector<size_t> geraisPerto_;
    std::vector<size_t> geraisSempre_;  // pieces that cannot be measured: they answer every line
};

// Points filed by square cells of a side `raio`, in one list sorted by cell,
// so that the points within `raio` of a point are found by halving it in the
// nine cells about that point, however far apart the points lie (a grid of
// boxes holds a bounded number of cells across).
class IndicePontos {
public:
    // With `companhia`, each point's company is worked out too (see
    // acompanhado).
    void indexar(const std::vector<std::pair<double, double>>& pontos, double raio, bool companhia = false);

    // Calls `visitar(k)` for every filed point k that may lie within `raio`
    // of (x, y) (those of the nine cells about it; the caller tests the
    // distance), and for every point that could not be filed (not finite).
    template <class Visitar>
    void consultar(double x, double y, Visitar visitar) const {
        consultarAte(x, y, [&](size_t k) {
            visitar(k);
            return false;
        });
    }

    // The same, stopping at the first point for which `visitar(k)` returns
    // true (then true): a point where thousands of ends meet is answered by
    // the first of them that will do.
    template <class Visitar>
    bool consultarAte(double x, double y, Visitar visitar) const {
        for (const size_t k : sempre_)
            if (visitar(k)) return true;
        if (!std::isfinite(x) || !std::isfinite(y)) return false;
        const int64_t cx = celula(x), cy = celula(y);
        for (int64_t dx = -1; dx <= 1; ++dx) {
            const Entrada de{cx + dx, cy - 1, 0};
            for (auto q = std::lower_bound(entradas_.begin(), entradas_.end(), de, antes);
                 q != entradas_.end() && q->cx == cx + dx && q->cy <= cy + 1; ++q)
                if (visitar(q->k)) return true;
        }
        return false;
    }

    // Whether another point lies in point k's cell of a grid twice as
    // coarse, or of that grid shifted by half its cell: points that meet
    // (the ends of an outline's pieces at its corners) nearly always do; a
    // point alone in both may still lie near one.
    bool acompanhado(size_t k) const { return k < acompanhado_.size() && acompanhado_[k]; }

    // The cell (x, y) lies in: two points of one cell are asked about the
    // same nine cells, and get the same points.
    std::pair<int64_t, int64_t> celulaDe(double x, double y) const { return {celula(x), celula(y)}; }

private:
    struct Entrada {
        int64_t cx, cy;
        size_t k;
    };
    static bool antes(const Entrada& a, const Entrada& b) { return a.cx != b.cx ? a.cx < b.cx : a.cy < b.cy; }
    int64_t celula(double v) const;
    double lado_ = 1;
    std::vector<Entrada> entradas_;
    std::vector<size_t> sempre_;
    std::vector<bool> acompanhado_;
};

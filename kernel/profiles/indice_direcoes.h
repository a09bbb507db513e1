// The elements of a drawing near one element, found by their boxes grown by
// a margin. Lines of one direction, when many (the lines of a hatching, the
// sides of parts aligned in rows), are filed apart, each direction in a
// frame turned to it and shrunk along it, where the box of each line is as
// thin as the line: in the drawing's own frame the boxes of long slanted
// lines overlap those of every line near them, and a search over n of them
// met n^2 boxes.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "kernel/profiles/indice_caixas.h"
#include "model/elemento.h"

class IndicePorDirecoes {
public:
    // Files elements[k] for every k that `filar` leaves true (all when
    // empty), by its box grown by `margem`. The list must outlive the index.
    void indexar(const std::vector<const Elemento*>& elementos, double margem, const std::vector<bool>& filar = {});

    // Whether the box of e can be asked (a box of finite corners).
    static bool consultavel(const Elemento& e);

    // Calls `visitar(k)` once for every filed element k whose grown box, in
    // the drawing's frame or in its direction's turned frame, meets the box
    // of e in that frame: every element whose grown box meets that of e in
    // the drawing's frame is among them, and few others. No order.
    template <class Visitar>
    void consultar(const Elemento& e, Visitar visitar) {
        for (const size_t k : sempre_) visitar(k);
        const CaixaIndice c{e.xMin, e.yMin, e.xMax, e.yMax};
        geral_.consultar(c, [&](int32_t k) { visitar(posicoesGerais_[static_cast<size_t>(k)]); });
        for (Familia& f : familias_) {
            const CaixaIndice g = girada(e, f, f.escala, 0);
            if (!finita(g)) continue;
            f.indice.consultar(g, [&](int32_t k) { visitar(f.membros[static_cast<size_t>(k)]); });
        }
    }

private:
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
    IndiceCaixas geral_;
};

// Points filed by square cells of a side `raio`, in one list sorted by cell,
// so that the points within `raio` of a point are found by halving it in the
// nine cells about that point, however far apart the points lie (a grid of
// boxes holds a bounded number of cells across).
class IndicePontos {
public:
    void indexar(const std::vector<std::pair<double, double>>& pontos, double raio);

    // Calls `visitar(k)` for every filed point k that may lie within `raio`
    // of (x, y) (those of the nine cells about it; the caller tests the
    // distance), and for every point that could not be filed (not finite).
    template <class Visitar>
    void consultar(double x, double y, Visitar visitar) const {
        for (const size_t k : sempre_) visitar(k);
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        const int64_t cx = celula(x), cy = celula(y);
        for (int64_t dx = -1; dx <= 1; ++dx) {
            const Entrada de{cx + dx, cy - 1, 0};
            for (auto q = std::lower_bound(entradas_.begin(), entradas_.end(), de, antes);
                 q != entradas_.end() && q->cx == cx + dx && q->cy <= cy + 1; ++q)
                visitar(q->k);
        }
    }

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
};

// True curves worked out in the tests apart from the product's code: a curve
// as its point at each parameter, a NURBS evaluated by the Cox-de Boor
// recursion of its basis functions, and the area and length of a curve by
// fine sampling.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

namespace apoio {

struct P2 {
    double x = 0, y = 0;
};

// A curve: its point at each parameter over a range.
struct Curva {
    std::function<P2(double)> ponto;
    double t0 = 0, t1 = 1;
};

// A NURBS of degree p, knots U, control points C and weights W (empty: all
// 1), evaluated by its basis functions.
struct Nurbs {
    int p = 3;
    std::vector<double> U;
    std::vector<P2> C;
    std::vector<double> W;

    double base(size_t i, int k, double u) const {
        if (k == 0) return U[i] <= u && u < U[i + 1] ? 1.0 : 0.0;
        double r = 0;
        const size_t j = i + static_cast<size_t>(k);
        if (U[j] > U[i]) r += (u - U[i]) / (U[j] - U[i]) * base(i, k - 1, u);
        if (U[j + 1] > U[i + 1]) r += (U[j + 1] - u) / (U[j + 1] - U[i + 1]) * base(i + 1, k - 1, u);
        return r;
    }
    // The end of the range is taken a hair inside it, where the basis
    // functions (open on the right) still sum to 1.
    P2 em(double u) const {
        const double u0 = U[static_cast<size_t>(p)], u1 = U[C.size()];
        u = std::clamp(u, u0, u1 - 1e-13 * (u1 - u0));
        // Only the p + 1 basis functions of the knot span holding u are not
        // zero there.
        size_t k = static_cast<size_t>(p);
        while (k + 1 < C.size() && !(u < U[k + 1])) ++k;
        double x = 0, y = 0, w = 0;
        for (size_t i = k - static_cast<size_t>(p); i <= k; ++i) {
            const double n = base(i, p, u) * (W.empty() ? 1 : W[i]);
            x += n * C[i].x;
            y += n * C[i].y;
            w += n;
        }
        return {x / w, y / w};
    }
    // The curve over its range; it holds this record, which must outlive it.
    Curva curva() const {
        return {[this](double u) { return em(u); }, U[static_cast<size_t>(p)], U[C.size()]};
    }
};

// Half the integral of x dy - y dx along the curve (for a closed curve the
// area it encloses, signed), by a fine polygon refined once (Richardson).
// About the first point (or the origin given, common to the parts of one
// outline), so that far coordinates cancel nothing; the closing chord back
// to that point adds nothing then.
inline double areaDaCurva(const Curva& c, int n = 20000, const P2* origem = nullptr) {
    const P2 o = origem ? *origem : c.ponto(c.t0);
    auto poligono = [&](int m) {
        double a = 0;
        const P2 inicio = c.ponto(c.t0);
        P2 p{inicio.x - o.x, inicio.y - o.y};
        for (int i = 1; i <= m; ++i) {
            const P2 r = c.ponto(c.t0 + (c.t1 - c.t0) * i / m);
            const P2 q{r.x - o.x, r.y - o.y};
            a += p.x * q.y - q.x * p.y;
            p = q;
        }
        return a / 2;
    };
    const double a1 = poligono(n), a2 = poligono(2 * n);
    return a2 + (a2 - a1) / 3;
}

inline double comprimentoDaCurva(const Curva& c, int n = 4000) {
    double l = 0;
    P2 p = c.ponto(c.t0);
    for (int i = 1; i <= n; ++i) {
        const P2 q = c.ponto(c.t0 + (c.t1 - c.t0) * i / n);
        l += std::hypot(q.x - p.x, q.y - p.y);
        p = q;
    }
    return l;
}

}  // namespace apoio

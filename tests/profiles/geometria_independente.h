// Points and distances of profile elements worked out from their records
// alone, never by the kernel: the measure tests hold a result to.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/angulos.h"
#include "model/elemento.h"
#include "model/perfil.h"

namespace geometriaIndependente {

struct Ponto2 {
    double x, y;
};

// The point at the fraction t of a line or arc, from start (0) to end (1).
inline Ponto2 pontoEm(const Elemento& e, double t) {
    if (e.tipo == tipoCirculo) {
        const double a = e.inicio + (e.fim - e.inicio) * t;
        const double r = std::fabs(e.raio);
        return {e.x + r * std::cos(a), e.y + r * std::sin(a)};
    }
    const double s = e.inicio + (e.fim - e.inicio) * t;
    return {e.raio * e.x + s * e.y, -e.raio * e.y + s * e.x};
}

inline double distanciaSegmento(Ponto2 p, Ponto2 a, Ponto2 b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Distance from p to an arc: to its circle when the direction of p lies in
// the sweep, else to the nearer end.
inline double distanciaArco(Ponto2 p, const Elemento& e) {
    const double r = std::fabs(e.raio);
    const double a = std::atan2(p.y - e.y, p.x - e.x);
    const double varredura = e.fim - e.inicio;  // signed
    double delta = (varredura >= 0 ? a - e.inicio : e.inicio - a);
    delta = std::fmod(delta, 2 * piSistema);
    if (delta < 0) delta += 2 * piSistema;
    if (delta <= std::fabs(varredura) + 1e-12) return std::fabs(std::hypot(p.x - e.x, p.y - e.y) - r);
    const Ponto2 s = pontoEm(e, 0), f = pontoEm(e, 1);
    return std::min(std::hypot(p.x - s.x, p.y - s.y), std::hypot(p.x - f.x, p.y - f.y));
}

// Whether an element belongs to the contour (not to a lead).
inline bool doContorno(const Elemento& e) { return e.marcaEntrada == 0 || e.marcaEntrada == ' '; }

// Distance from p to the profile's elements in use; with `soContorno`, to
// its contour alone.
inline double distanciaAoPerfil(Ponto2 p, const Perfil& perfil, bool soContorno = false) {
    double menor = 1e300;
    for (int32_t i = 0; i < perfil.elementosAtivos; ++i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (soContorno && !doContorno(e)) continue;
        menor = std::min(menor, e.tipo == tipoCirculo ? distanciaArco(p, e)
                                                      : distanciaSegmento(p, pontoEm(e, 0), pontoEm(e, 1)));
    }
    return menor;
}

}  // namespace geometriaIndependente

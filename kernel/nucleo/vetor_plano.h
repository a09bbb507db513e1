// Plain vectors of the plane for constructions that work on coordinates
// rather than element records: sums, scaling, dot and cross products, length.
#pragma once
#include <cmath>

struct Vetor {
    double x = 0, y = 0;
};
inline Vetor operator+(Vetor a, Vetor b) { return {a.x + b.x, a.y + b.y}; }
inline Vetor operator-(Vetor a, Vetor b) { return {a.x - b.x, a.y - b.y}; }
inline Vetor operator*(double k, Vetor a) { return {k * a.x, k * a.y}; }
inline double escalar(Vetor a, Vetor b) { return a.x * b.x + a.y * b.y; }
inline double cruzado(Vetor a, Vetor b) { return a.x * b.y - a.y * b.x; }
inline double comprimento(Vetor a) { return std::hypot(a.x, a.y); }

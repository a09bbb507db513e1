// Geometric kernel, relations of a point or an element to an element: extent
// tests, intersections with named solutions, mirrors and small transforms.
#pragma once
#include <cstdint>

#include "kernel/nucleo/tolerancias.h"
#include "model/elemento.h"

// Whether the point falls within the element's extent; writes the signed
// distance (positive on the right of the direction of travel). With the
// "Extended geometry" toggle every line and arc counts as its whole carrier.
bool testarPontoNoElemento(double tolerancia, const Elemento& ponto, const Elemento& elemento,
                           double& distancia, bool geometriaEstendida = false,
                           const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
bool testarPontoNoSegmentoCoord(double tol, double px, double py, double x1, double y1, double x2,
                                double y2, double& dist, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
bool testarPontoNoArcoCoord(double tol, double px, double py, double cx, double cy, double raio,
                            double a1, double a2, double& dist, bool repetir,
                            const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
bool testarPontoNoSegmento(double tol, const Elemento& ponto, const Elemento& reta, double& dist,
                           const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
bool testarPontoNoArco(double tol, const Elemento& ponto, const Elemento& arco, double& dist,
                       const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Crossing of segment a-b with segment c-d (end points included, no tolerance).
Elemento calcularIntersecaoSegmentos(const Elemento& a, const Elemento& b, const Elemento& c,
                                     const Elemento& d, bool& achou);

// Bits of the on-element mask.
inline constexpr int32_t mascaraS1EmA = 1;
inline constexpr int32_t mascaraS2EmA = 2;
inline constexpr int32_t mascaraS1EmB = 4;
inline constexpr int32_t mascaraS2EmB = 8;

// Intersects a with b: returns 0, 1 or 2 solutions, named "(i,A,B)" and so on,
// in s1 and s2 (records other than a and b), and unless semTestes the
// on-element mask. Line and circle pairs replace a `tol` of 0 by the
// geometric tolerance handed in (see nucleo_intersecoes.h); a point is met only
// within `tol` as passed, so 0 asks for an exact hit. `semNomes` leaves the
// solutions' names empty, for callers that only want the points (the names
// cost more than the geometry on the short paths of a cut).
int32_t calcularIntersecaoDeElementos(const Elemento& a, const Elemento& b, Elemento& s1,
                                      Elemento& s2, int32_t& mascara, double& tol, bool semTestes,
                                      bool geometriaEstendida = false, bool semNomes = false,
                                      const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Where a circle built tangent to (or through) `e` meets it: the first
// intersection, else (a tangent missed by rounding) the foot of the circle's
// centre on `e`; `e` itself when it is a point.
Elemento calcularPontoDeEncontro(const Elemento& circulo, const Elemento& e,
                                 const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Mirror images about a point, line or circle.
void espelharPorTipo(const Elemento& elemento, const Elemento& espelho, Elemento& resultado,
                     const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
double espelharPonto(const Elemento& ponto, const Elemento& espelho, Elemento& resultado);
void espelharReta(const Elemento& reta, const Elemento& espelho, Elemento& resultado,
                  const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
void espelharCirculo(const Elemento& arco, const Elemento& espelho, Elemento& resultado,
                     const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// Mirror image about the vertical line through the origin (x becomes -x).
Elemento espelharNoEixoX(const Elemento& elemento, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Counter-clockwise rotation about the origin, then a move by (deslocamento.x, .y).
void girarTransladarPonto(Elemento& ponto, double angulo, const Elemento& deslocamento);
Elemento calcularPontoCurvaQuadratica(double t, const Elemento& p0, const Elemento& p1,
                                      const Elemento& p2);

// Geometric kernel, compound constructions: what is built on the
// intersections, projections and point tests below it: the arc tangent at one
// point through another, the bisector of two lines, the circle tangent to
// three elements, the nearest point among elements, and the turn sense of two
// elements at a point.
#pragma once
#include <cstdint>
#include <span>

#include "kernel/nucleo/tolerancias.h"
#include "model/elemento.h"
#include "texts/codigo_mensagem.h"

// Arc from p1, tangent there to the line `tangente`, through p2; a line when
// the radius would be above 10^6 or not above 0.01.
int32_t calcularArcoTangenteDoisPontos(const Elemento& p1, const Elemento& tangente,
                                       const Elemento& p2, Elemento& a,
                                       const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Bisector of two lines (the mean line of two parallel lines); an empty
// record when it cannot be built.
Elemento calcularBissetrizDeRetas(const Elemento& l1, const Elemento& l2,
                                  bool geometriaEstendida = false, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Circle tangent to three points, lines or circles, refined from the circle
// given in `circulo` (a circle with a negative `marca` is touched on its far
// side); 0 or 27.
CodigoMensagem calcularCirculoTangenteTresElementos(const Elemento& a, const Elemento& b, const Elemento& c,
                                                    Elemento& circulo,
                                                    const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Nearest start point or foot point among a profile's elements; `indice` the
// element, `distancia` the distance however large (999999, an empty record
// and `indice` -1 when none).
Elemento procurarPontoMaisProximo(const Elemento& ponto, std::span<const Elemento> elementos,
                                  double& distancia, int32_t& indice,
                                  bool geometriaEstendida = false, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Turn sense between the tangents of two elements at a point; when the
// tangents are parallel and `decidir` is set, probe points decide.
// `geometriaEstendida` is the display's "Extended geometry" toggle.
double obterSentidoTangentesNoPonto(const Elemento& ponto, const Elemento& primeiro,
                                    const Elemento& segundo, bool decidir,
                                    bool geometriaEstendida = false,
                                    const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Turn sense between two elements leaving a point, from probe points 0.01 along.
double obterSentidoElementosNoPonto(const Elemento& ponto, const Elemento& primeiro,
                                    const Elemento& segundo, bool geometriaEstendida = false,
                                    const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

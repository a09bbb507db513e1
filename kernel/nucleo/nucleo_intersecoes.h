// Geometric kernel, intersections, tangents and fillets: the three elementary
// intersections, the circles built on them and their plain-coordinate forms.
#pragma once
#include <cstdint>
#include <string>

#include "kernel/nucleo/tolerancias.h"
#include "model/elemento.h"
#include "texts/codigo_mensagem.h"

// Every `tol` below is a variable of the caller: 0 stands for the geometric
// tolerance handed in (`tolerancias.geometrica`) and is replaced by it in
// that variable.
//
// Selectors: line and circle, +1 the crossing met first along the line's
// direction, -1 the one after; two circles, +1 the crossing on the right of
// the line from the first centre to the second, -1 the one on its left.

// Centre of the circle of signed radius c.raio tangent to both lines (c.raio 0:
// the crossing point); 0, 22 or 35.
CodigoMensagem calcularIntersecaoRetas(const Elemento& l1, const Elemento& l2, Elemento& c, double& tol,
                                       const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
CodigoMensagem calcularIntersecaoRetaCirculo(int32_t sel, const Elemento& l, const Elemento& c, Elemento& p,
                                             double& tol, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
CodigoMensagem calcularIntersecaoCirculos(int32_t sel, const Elemento& a, const Elemento& b, Elemento& p,
                                          double& tol, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

CodigoMensagem criarCirculoCentroTangenteReta(const Elemento& p, const Elemento& l, Elemento& c);

// Fillet centres: r.raio holds the fillet radius on entry.
CodigoMensagem calcularConcordanciaRetaCirculo(int32_t& sel, const Elemento& l, const Elemento& c,
                                               Elemento& r, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
CodigoMensagem calcularConcordanciaCirculos(const Elemento& a, const Elemento& b, Elemento& r, double sel,
                                            const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// The fillet arc of radius `raio` between two points, lines or circles, from
// its tangent point on a to its tangent point on b (a point when raio is 0).
CodigoMensagem criarCirculoTangenteDoisElementos(const Elemento& a, const Elemento& b, Elemento& r,
                                                 double raio, double sel,
                                                 const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
CodigoMensagem criarCirculoTangenteTresRetas(const Elemento& a, const Elemento& b, const Elemento& c,
                                             Elemento& r, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Plain-coordinate forms for the cutting technology: lines as (sin, cos, d),
// circles as (x, y, signed radius). They return 1 on success and 0 on failure
// (the two-solution forms 2 when their points lie more than 0.001 apart), with
// the error code in `codigo`.
int32_t calcularIntersecaoRetasCoord(double raio, double s1, double c1, double d1, double s2,
                                     double c2, double d2, double& x, double& y, CodigoMensagem& codigo,
                                     const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
int32_t calcularRetaTangenteCoord(double xa, double ya, double ra, double xb, double yb, double rb,
                                  double& s, double& c, double& d, CodigoMensagem& codigo,
                                  const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
int32_t calcularConcordanciaCirculosCoord(double raio, double xa, double ya, double ra, double xb,
                                          double yb, double rb, double& x, double& y,
                                          CodigoMensagem& codigo, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
int32_t calcularConcordanciaRetaCirculoCoord(int32_t& sel, double raio, double s, double c, double d,
                                             double xc, double yc, double rc, double& x, double& y,
                                             CodigoMensagem& codigo,
                                             const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
int32_t calcularIntersecaoRetaCirculoCoord(int32_t sel, double s, double c, double d, double xc,
                                           double yc, double rc, double& x1, double& y1, double& x2,
                                           double& y2, CodigoMensagem& codigo,
                                           const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
int32_t calcularIntersecaoCirculosCoord(int32_t sel, double xa, double ya, double ra, double xb,
                                        double yb, double rb, double& x1, double& y1, double& x2,
                                        double& y2, CodigoMensagem& codigo,
                                        const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// The point of a point, the foot of the origin on a line, a circle's centre.
Elemento obterPontoDeReferencia(const Elemento& e);

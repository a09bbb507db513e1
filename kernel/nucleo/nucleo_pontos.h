// Geometric kernel, element level: points of elements, direction and tangent
// angles, turn senses, and the swap and reversal of element records.
#pragma once
#include <cmath>
#include <cstdint>

#include "model/angulos.h"
#include "kernel/nucleo/tolerancias.h"
#include "model/elemento.h"

// Kinds that the kernel takes the way it takes a line: 2, 4 and above 80.
inline bool tipoComoReta(int32_t tipo) { return tipo == 2 || tipo == 4 || tipo > 80; }

// Arc-angle normalisation every arc passes through.
// The whole turns of normalizarAngulos, which need no tolerance: the sweep
// brought within one turn its way round (raio > 0 counter-clockwise), then
// the angles within a turn of 0.
void ajustarVoltasArco(double& inicio, double& fim, double raio);
void normalizarAngulos(double& inicio, double& fim, double raio, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
void normalizarAngulosArco(Elemento& e, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
void normalizarAngulosCoord(double raio, double& inicio, double& fim,
                            const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
double calcularDiferencaAngular(double a, double b);
double calcularSentidoDeGiro(double a, double b);

// Coordinates of the start (qual 1), end (2) or middle (3) of a point, line
// or arc, as obterPontoDoElemento gives them but without building a record:
// the chaining and the polygons ask for them many times per element.
inline void obterCoordenadasDoElemento(int32_t qual, const Elemento& e, double& x, double& y) {
    if (e.tipo == tipoPonto) {
        x = e.x;
        y = e.y;
        return;
    }
    const double t = qual == 1 ? e.inicio : (qual == 2 ? e.fim : (e.inicio + e.fim) / 2);
    if (e.tipo == tipoCirculo) {
        const double r = e.raio < 0 ? -e.raio : e.raio;
        x = e.x + r * std::cos(t);
        y = e.y + r * std::sin(t);
    } else if (e.tipo == 2 || e.tipo == 4 || e.tipo > 80) {
        x = e.raio * e.x + t * e.y;
        y = -e.raio * e.y + t * e.x;
    } else {
        x = e.x;
        y = e.y;
    }
}

// Start (qual 1), end (2) or middle (3) point of an element, written into
// `ponto` with its reference name "(pi,L3)", "(pe,L3)" or "(pm,L3)"; a point
// element gives a full copy of itself. Fields not named keep their values.
void obterPontoDoElemento(int32_t qual, const Elemento& elemento, Elemento& ponto);

// Sets the start (qual 1) or the end (any other qual) of an element from a
// point: a line takes the abscissa of the point's foot, an arc the point's
// direction from the centre (then normalised when `normalizar`).
void ajustarLimiteDoElemento(int32_t qual, Elemento& elemento, const Elemento& ponto,
                             bool normalizar = false, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Direction angle of a vector, in (-pi, pi]; (0, 0) gives 0.
double calcularAnguloDoVetor(double dx, double dy, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
double calcularAnguloDePontoAPonto(const Elemento& de, const Elemento& para,
                                   const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Tangent direction of a line, or of a circle at a point, in its direction of
// travel; 0 for other kinds.
double calcularAnguloTangenteNoPonto(const Elemento& elemento, const Elemento& ponto,
                                     const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// An end of a segment.
enum class ExtremoTrecho { inicio, fim };
// Tangent direction at an end of a segment of the ISO writer: kind 2
// straight (d1 sin, d2 cos), kind 3 arc (d3 signed radius, d4 start angle,
// d5 end angle).
double calcularAnguloTangenteTrecho(int32_t tipo, double d1, double d2, double d3, double d4,
                                    double d5, ExtremoTrecho extremo,
                                    const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Signed angle at the vertex from the ray to a to the ray to b, in [-pi, pi].
double calcularAnguloEntreTresPontos(const Elemento& vertice, const Elemento& a, const Elemento& b,
                                     const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Turn sense of three points: +1 counter-clockwise, -1 clockwise, 0 collinear.
double obterSentidoTresPontos(const Elemento& p0, const Elemento& p1, const Elemento& p2);

// Turning angle from the first element to the second at the end of the first.
double calcularAnguloEntreElementos(const Elemento& primeiro, const Elemento& segundo,
                                    const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

void trocarElementos(Elemento& a, Elemento& b);

// Reverses an element in place (radius or distance, number, links, ends).
void inverterElemento(Elemento& elemento);

// Exchanges the start and end of an arc and normalises its angles: the
// complementary arc of the same circle, run the same way.
void inverterExtremos(Elemento& elemento, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Extends the start (`extremo` 1) or the end (any other value) of a line or
// arc by |distancia| along its direction of travel: a line grows by that
// length, an arc by the angle whose tangent is |distancia| / |radius|. Other
// kinds, and an arc of no radius, are left as they are.
void deslocarExtremo(int32_t extremo, Elemento& elemento, double distancia,
                     const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

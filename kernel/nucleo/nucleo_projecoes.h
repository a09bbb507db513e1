// Geometric kernel, projections, distances and travel along elements, and the
// iterative circle tangent to three elements.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "kernel/nucleo/tolerancias.h"
#include "model/elemento.h"
#include "texts/codigo_mensagem.h"

// Foot of a point on an element (lines infinite, circles full) into `pe`;
// returns the signed distance (right of a line positive, outside a
// counter-clockwise circle positive).
double projetarPontoNoElemento(const Elemento& ponto, const Elemento& elemento, Elemento& pe);

Elemento calcularPontoADistanciaNoElemento(const Elemento& elemento, const Elemento& ponto,
                                           double distancia, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// Signed distance along the element from p1 to p2 (positive ahead).
double calcularDistanciaNoElemento(const Elemento& elemento, const Elemento& p1, const Elemento& p2,
                                   const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
double calcularFracaoNoElemento(const Elemento& elemento, const Elemento& ponto,
                                const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
Elemento obterPontoNaFracaoDoElemento(const Elemento& elemento, double t);

// "-" when p2 lies behind p1 along the element, else an empty text.
std::string obterSinalDoSentido(const Elemento& elemento, const Elemento& p1, const Elemento& p2,
                                const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Makes a reference text positive (sinal > 0) or negative (sinal <= 0) by its
// leading "-". `avaliar` gives the value of the text (a variable holding a
// reference gives that reference); without it the text is its own value.
void ajustarSinalReferencia(std::string& referencia, int32_t sinal,
                            const std::function<std::string(const std::string&)>& avaliar = {});

double calcularDistanciaPontoElemento(const Elemento& ponto, const Elemento& elemento);
double calcularDistanciaEntreElementos(const Elemento& a, const Elemento& b, double& dx, double& dy,
                                       bool somenteSeparados, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Which side of a profile a point lies on: its signed distance from the
// outline with the corners rounded by the offset's junction arcs, the side
// test built on it, and an inner point for flood filling.
#pragma once
#include <functional>

#include "model/elemento.h"
#include "model/perfil.h"

// Signed distance of e (a point, or the middle of e) from the profile's
// outline; its sign against the profile's orientation tells inside from
// outside. 999999 when nothing projects.
double calcularDistanciaComLado(const Elemento& e, const Perfil& perfil, double sinal);

// Whether a point lies inside the profile, from the sign of its distance
// from the outline (calcularDistanciaComLado) against `sinal` (the
// profile's orientation when 0). On the outline (within
// toleranciaGeometrica) the result is `noContorno` as it came in and
// `noContorno` becomes true; elsewhere it becomes false. False with
// `noContorno` unchanged when nothing projects (distance 999999).
bool calcularLadoPontoPerfil(const Elemento& ponto, const Perfil& perfil, bool& noContorno, int32_t sinal,
                             double& distancia);

// A point inside the profile for flood filling: sought along the outline
// every `passo` (the length of 10 pixels of the view), at `deslocamento`
// (5 pixels) inside and at least that far from the outline, where `visivel`
// (the point falls on the sketch's picture) holds. An empty record (tipo 0)
// when none is found, when `visivel` is empty (no sketch to see it on) or
// the lengths are not usable.
Elemento calcularPontoInternoDoPerfil(const Perfil& perfil, double passo, double deslocamento,
                                      const std::function<bool(const Elemento& ponto)>& visivel);

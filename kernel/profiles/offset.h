// The parallel (offset) of a profile at a signed distance: corner arcs,
// trimming of the raw parallels, the clearance test against the source, the
// sharp-corner form; the corner loops and junction arcs of prepared contours.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/elemento.h"
#include "model/perfil.h"

// The most elements an offset takes: the work grows with them and every
// piece is kept in memory several times over.
inline constexpr int32_t limiteElementosOffset = 5000000;

// The parallel of `perfil` at `distancia` (positive to the right of travel:
// a counter-clockwise contour grows) into `resultado`, which may be the same
// record. Convex corners get arcs of radius |distancia| + 0.0001, or stay
// sharp with `semArredondamento` (chamfered between 99 and 178.2 degrees of
// turn). The result holds only its elements and the source's flags. True
// when the offset is impossible (no elements). Distance 0: a copy, false.
// Polls the stop key.
bool calcularPerfilParalelo(const Perfil& perfil, double distancia, Perfil& resultado, bool semArredondamento);

// The same offset split into its loops: a kerf wider than a neck of the
// outline parts the parallel into several closed loops, each a contour of
// its own in travel order (an open profile gives one list). The loops come
// in the order of their first pieces along the source; each carries the
// source's flags. True when the offset is impossible (no loop). Distance 0:
// the profile itself as the one loop, false.
bool calcularLacosParalelos(const Perfil& perfil, double distancia, std::vector<Perfil>& lacos,
                            bool semArredondamento);

// The bytes of working lists the calling thread keeps for its next offset:
// an offset lends them from the last one instead of allocating its own, and
// gives back what an outline far larger than the usual ones left (what
// stays is below 4 MB once an offset has returned).
size_t memoriaGuardadaOffset();

// The construction on a copy already known to be closed or open.
void calcularOffsetNucleo(const Perfil& perfil, double distancia, Perfil& resultado, bool fechado,
                          bool semArredondamento);

// Keeps points, lines longer than toleranciaGeometrica and arcs whose radius
// and length both exceed it.
void removerElementosCurtos(Perfil& perfil);
// The elements with a marker arc (mark 'Z', radius 0.0001 signed by the
// side) after every convex joint for the side of `distancia`; consecutive
// elements are made to meet at the joint.
Perfil inserirArcosCanto(const Perfil& perfil, double distancia, bool fechado);
// Chains at 0.1: false when an element other than the last, or the last
// contour element of a closed profile, has no successor.
bool testarCadeiaContinua(Perfil& perfil, bool fechado);

// Joins consecutive raw parallels `q` at their crossing, splits the
// parallels where any two cross far enough from the source `p`, and drops
// pieces of 0.01 or less. Polls the stop key once per parallel.
Perfil apararParalelas(const Perfil& q, const Perfil& p, double distancia, bool fechado);
// Consecutive pieces of a parallel on one carrier in one direction become
// one piece (the later one taking the earlier one's start), as long as the
// merged piece keeps to every piece it replaces; with `fechado`, the last
// piece may merge into the first.
void fundirPecasMesmoSuporte(std::vector<Elemento>& pecas, bool fechado);
// Splits `e` at the points that lie on it more than 0.001 from a piece's
// ends; the pieces (mark 'i') replace the element list of `resultado`.
void dividirElementoNosPontos(const Elemento& e, Perfil& resultado, const std::vector<Elemento>& pontos,
                              int32_t n);
// Whether the centre of the test circle `c` comes closer to the source `p`
// than |c.raio|: the index of the element it comes too close to, or -1.
// Entry elements never count.
int32_t procurarElementoNoRaio(const Elemento& c, const Perfil& p);
// Whether the circle of radius |raio| about any of the three points comes
// too close to `p`, as procurarElementoNoRaio answers for each: the
// clearance test of a piece's ends and middle, which walks the source once
// for all three.
bool algumPontoNoRaio(const Elemento (&pontos)[3], double raio, const Perfil& p);

// Corner loops for cutting: at every corner turning towards the kerf side
// (the sign of `lado`) by at least `anguloLimite` radians, both elements are
// extended by `distancia` past the corner and joined by a three-quarter loop
// arc (`tipo` 2) or a straight element. Where `cabe` is given, a corner
// gets its loop only where `cabe` takes what the loop adds to the path (the
// run of each side past the corner and the loop between them, in the path's
// order); a corner it refuses is left as it was. The count of corners left
// without their loop.
int32_t inserirElementosCanto(Perfil& perfil, double lado, int32_t tipo, double distancia, double anguloLimite,
                              const std::function<bool(const std::vector<Elemento>&)>& cabe = {});
// The junction arc of radius 0.0001 tangent to two consecutive elements at
// their meeting point; a record whose radius is 0 when there is none.
Elemento ligarElementos(const Elemento& a, const Elemento& b, int32_t minimoIntersecoes, bool centrarNoPonto);

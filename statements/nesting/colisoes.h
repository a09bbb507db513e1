// The nesting geometry of parts and the tests every placement asks: part
// boxes and polygons, collisions with the sheet and the placed parts, copies
// left to place and copies lying on the sheet.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/elemento.h"
#include "model/peca.h"
#include "model/perfil.h"

// The part being placed. Written by the nesting statement (saved and
// restored around each run of it) and by the interactive nesting.
extern GeometriaPeca pecaEncaixeAtual;
// The collision control of the interactive nesting (the key pad's box):
// while it is off only a forced test looks at the geometry. Off at start-up.
extern bool controleColisaoEncaixe;
// Written by the interactive nesting: the names of the profiles of the part
// being placed ("PF3,PF4") and its Move (0) / Apply choice, which keeps those
// profiles out of the tests.
extern std::string listaPerfisEncaixe;
extern int32_t modoMoverAplicar;
// The polygon point found inside the other part by testarColisaoPecas (kind
// 0 when none).
extern Elemento pontoColisao;

// Forgets where the placements of the document lay, which the placing test
// keeps between statements (every box a placement gets is made by
// calcularCaixaPeca, which tells it). Called when the document is replaced
// whole: by the new-session reset, and by a test that sets up placements
// without that routine.
void esquecerPecasEncaixadas();
// True when part entry n may still be placed: fewer placed than its
// quantity, or quantity 0 (no limit). False for an entry that does not exist.
bool testarPecaDisponivel(int32_t n);
// The box of all polygon points; unchanged when there are no contours.
void calcularCaixaPeca(GeometriaPeca& g);
// From contour `primeiro` (1-based) on: each contour replaced by its parallel
// at `distancia` (not 0; the contour's order value kept), boxed and turned
// into its polygon; then the part box.
void reconstruirContornosPeca(GeometriaPeca& g, int32_t primeiro, double distancia);
// Moves the part so that its reference point lies at (x, y): contours and
// polygons are translated, not rebuilt.
void deslocarPecaEncaixe(GeometriaPeca& g, double x, double y);
// 1 when a polygon point of one part lies inside the other (boxes that only
// touch still go on to the point tests), else 0.
int32_t testarColisaoPecas(const GeometriaPeca& a, const GeometriaPeca& b);
// The part being placed against the sheet, the part statements and the
// placements: 3 when a contour's part has no copy left, 1 on a collision (a
// polygon point of one inside the other, either way, or the part reaching
// past the sheet's frame), 0 free. Without `forcar` and with the collision control off: 0 untested.
int32_t testarColisaoEncaixe(bool forcar);
// Whether the part, grown by the clearance it must keep from the others,
// meets a part definition or a placement (the same tests as a collision; the
// sheet is not asked: its own margin keeps the parts off its edge).
bool testarPecaPertoDeOutras(const GeometriaPeca& crescida);
// The stored profile an outline carried on the cursor crosses (an element of
// one meets an element of the other, their boxes overlapping), the first by
// number; 0 when none. While the nesting moves profiles (Move, 0) the
// profiles of the part being moved are no obstacle to themselves.
int32_t testarPerfilCruzaPerfis(const Perfil& perfil);
// True when some element end lies strictly inside the sheet's box. False
// without a sheet.
bool testarPecaDentroChapa(const Perfil& perfil);
// The drilling values (Z top, base and counterbore, hole and counterbore
// radii) of set `origem` onto set `destino`; numbers that name no stored
// set change nothing.
void copiarFuracaoConjunto(int32_t origem, int32_t destino);
// The placed copies of part `peca` lying strictly inside the sheet's box:
// stored profiles with elements, a placement index, and order value `peca`.
int32_t contarCopiasNaChapa(int32_t peca);
// The same count for every part entry 0..numPecas at once (entry k of the
// result for part k), by one reading of the profiles.
std::vector<int32_t> contarCopiasNaChapaPorPeca();
// The sheet as a part: its two outlines (frame, then the sheet reversed), so
// that the frame's margin is the area the part may not touch. No contours
// without a sheet.
GeometriaPeca geometriaDaChapa();
// Whether the point lies in an area a part may not take: the sheet's margin
// (the sheet as a part, nothing excluded), a part definition, or a placed
// part (these two without the contours named in `exclusao`, as ",PF3,").
bool testarPontoEmAreas(const Elemento& ponto, const std::string& exclusao);

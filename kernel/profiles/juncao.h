// How two elements that are to follow each other in a profile meet: the join
// code of the second after the first and the points where they meet.
#pragma once
#include <cstdint>

#include "model/elemento.h"

// The join code of b following a, with the tolerance t:
//   0  no usable junction (same name, same element other than two arcs, a
//      point off the other element, carriers apart, or a crossing outside);
//   1, 2  b starts where a ends, at the first or the second point;
//   -1, -2  b ends where a ends (b is to be taken reversed); where both of
//      b's ends lie within t of a's end (b shorter than the tolerance), the
//      nearer one is where b joins;
//   3, 4  a crossing inside both elements at the first or the second point;
//   5  two arcs of one circle running the same way.
// `p1` and `p2` receive the intersection points (both the same when there is
// one); they are left as they were for the codes that have none.
// `pelasPontas`: where the carriers meet nowhere the computation can tell
// (two sides of a curve flattened so finely that they run parallel to within
// its precision, a tangent missed by rounding), b that starts (1) or ends
// (-1) within t of a's end still follows it, at the point halfway between
// the two ends. Where b starts within t of a's end and their carriers do
// cross, but farther from the ends than half the shorter element (nearly
// collinear neighbours whose ends are a little apart), trimming both there
// would turn one round: b follows a (1) where their ends meet, as above.
// The drawing import and the profile statement ask for it; a pick does not,
// so that such a gap still asks for a connecting segment.
int32_t calcularIntersecaoConcordancia(double t, const Elemento& a, const Elemento& b, Elemento& p1,
                                       Elemento& p2, bool pelasPontas = false);
// The join code of b after a as the profile statement takes it: with
// `pelasPontas`, save for two arcs of one circle (within the geometric
// tolerance), which keep their own joining (5: the second continues the
// first). Whoever marks a junction for that statement asks the same.
int32_t calcularJuncaoPerfil(double t, const Elemento& a, const Elemento& b, Elemento& p1, Elemento& p2);

// The most by which a profile may pass by an end of the pieces it is made of:
// twice the geometric tolerance (a millionth at the least: with no tolerance
// the rounding of the ends would count as misses). Ends that miss each other by more are kept
// where they lie, the profile bridging the miss (the offset draws the bridge
// as a line), so that a path kept clear of the profile is as clear of every
// piece as drawn; within it, ends are made to meet.
double folgaPontasPerfil();
// Whether joining b after a at `p` (a's end and b's start moved there along
// their carriers) keeps both drawn ends on the profile within
// folgaPontasPerfil(): each end lies on one of the joined pieces. A join that
// cuts a tail off either piece, or one that leaves the pieces stepping
// across the miss, does not.
bool juncaoGuardaPontas(const Elemento& a, const Elemento& b, const Elemento& p);

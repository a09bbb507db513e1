// The clearance test's "nearer than the radius by more than a margin",
// r - hypot(dx, dy) > margem, answered without the root where the square
// distance already settles it.
#pragma once
#include <cmath>

// Exactly `r - std::hypot(dx, dy) > margem`. When r - margem exceeds the
// margin, a square distance above the square of r - margem widened by 1e-9
// puts the distance above r - margem by more than every rounding of the
// squares, the root and the two subtractions (each within a unit in the
// last place, some 1e-16), so the answer is no; otherwise the distance
// itself decides.
inline bool pertoDoRaio(double dx, double dy, double r, double margem) {
    const double s = r - margem;
    if (s > margem && dx * dx + dy * dy > s * s * (1 + 1e-9)) return false;
    return r - std::hypot(dx, dy) > margem;
}

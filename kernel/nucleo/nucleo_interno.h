// Small helpers shared by the kernel's source files (not a public header).
#pragma once
#include <cmath>

namespace nucleo_interno {

inline double hipot2(double dx, double dy) { return std::sqrt(dx * dx + dy * dy); }

// Turn loops step by one full turn; a hostile value (1e300) would never end
// them. Above this many turns the value is first brought near its target by
// one multiplication, so ordinary input keeps the exact step-by-step result.
inline constexpr double voltasMaximasPorPasso = 1000.0;

}  // namespace nucleo_interno

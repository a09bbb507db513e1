// Pi and its multiples, with exactly the decimal digits the system uses for
// every degree/radian conversion, normalisation and comparison with a turn
// (on the model floor: record defaults use them), and the sign of a number.
#pragma once

inline constexpr double piSistema = 3.14159265358979;
inline constexpr double doisPiSistema = 6.28318530717958;
inline constexpr double meioPiSistema = 3.14159265358979 / 2;

// -1, 0 or 1 as v is negative, zero or positive.
inline constexpr double sinal(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// Equality of two numbers bit for bit: what a cache or a comparison of
// stored records needs where -0 and 0 differ and a NaN equals itself.
#pragma once

#include <bit>
#include <cstdint>

inline bool mesmosBits(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

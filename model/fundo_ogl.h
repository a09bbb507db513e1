// The corners of the 3D view's background gradient, a setting kept beside
// the settings record: the settings dialog edits them, the settings file
// keeps them, the 3D scene and its coloured-background lights read them.
#pragma once
#include <array>
#include <cstdint>

// CF1 to CF4: upper left, upper right, lower left, lower right; colours with
// red in the low byte. Written by the settings dialog, the settings file and
// the defaults (`coresFundoOGLPadrao`, put back with the other settings).
extern std::array<int32_t, 4> coresFundoOGL;

// Dark brown above, light peach below.
std::array<int32_t, 4> coresFundoOGLPadrao();

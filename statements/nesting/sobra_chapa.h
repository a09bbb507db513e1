// The remnant rotation and mirroring statements: a sheet taken from a profile
// or a stored remnant turned by an angle or mirrored before parts are nested
// on it.
#pragma once
#include <cstdint>

#include "vocabulary/token.h"

// RODARSOBRA / ROTBLANK degrees and REBATERSOBRA / MIRRORBLANK: every sheet
// outline is turned counter-clockwise by the angle (or mirrored left to right,
// keeping its orientation), then moved so that the box corner of the sheet's
// quadrant lies at the origin; the margin outline is rebuilt around the
// result. With no sheet nothing changes. 0, or 113 after reporting a rotation
// without an angle.
int32_t rodarRebaterSobra(const LinhaPrograma& linha);

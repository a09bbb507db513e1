// The remnant rotation and mirroring statements: a sheet taken from a profile
// or a stored remnant turned by an angle or mirrored before parts are nested
// on it; and the geometry of archiving what is left of a sheet as a remnant.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/perfil.h"
#include "vocabulary/token.h"
#include "texts/codigo_mensagem.h"

// RODARSOBRA / ROTBLANK degrees and REBATERSOBRA / MIRRORBLANK: every sheet
// outline is turned counter-clockwise by the angle (or mirrored left to right,
// keeping its orientation), then moved so that the box corner of the sheet's
// quadrant lies at the origin; the margin outline is rebuilt around the
// result. With no sheet nothing changes. 0, or 113 after reporting a rotation
// without an angle.
CodigoMensagem rodarRebaterSobra(const LinhaPrograma& linha);

// ---- Archiving what is left of the sheet as a remnant

// The name of the remnant the sheet stands for: the one the sheet
// statement took from the remnant bank, or the last one archived; "" for a
// plain sheet. Emptied by every sheet statement that takes no remnant.
extern std::string nomeSobraAtual;

// The counter-clockwise rectangle with the two picked points as opposite
// corners (four lines from its lower left corner).
Perfil montarRetanguloSobra(double x1, double y1, double x2, double y2);

// The polygon through the picked points (at least one), closed round the
// right of the sheet: from the last point level to 10 beyond the sheet's
// right edge `xMaxChapa`, down or up to the first point's height, and back to
// the first point.
Perfil fecharPoligonoSobra(const std::vector<std::pair<double, double>>& pontos, double xMaxChapa);

// The outline of a remnant from a profile of several loops: the loop of the
// greatest perimeter (all of them when several share it) and the loops whose
// middle lies inside it; loops outside and open chains are dropped. Each
// element kept holds its loop's perimeter in `valorAuxiliar`.
Perfil limparContornoSobra(Perfil perfil);

// The outline less every part on the sheet (each grown by 20 on every
// side), the sheet itself and parts far from the outline left out.
Perfil subtrairPecasDaSobra(const Perfil& contorno);

// The parameter text a stored remnant carries: machine, material, the
// remnant's name and twelve values of the sheet's thickness (thickness,
// offset, feed, power, warm-up, piercing, lead-in radius, margin, quadrant,
// part distance, weight per m², price per kg), comma-separated.
std::string textoParametrosSobra(const std::string& nome);

// Stores the outline as a new last entry of the remnant slot under `nome`
// (blanks trimmed), moved so that its box starts at (0, 0), with its
// parameter text, and writes the slot; false (after the writer's message)
// when the file could not be written.
bool guardarSobraNoBanco(Perfil contorno, const std::string& nome);

// What the interactive nesting writes: the placement statement of the part
// hanging on the cursor (APL, MOV, RAPL or a numbered NEST), its execution
// with the placement list, the margin kept between parts and the grid the
// repeat proposes from the part's size.
#pragma once
#include <cstdint>
#include <string>

// The distance kept between parts on the sheet: the sheet statement's own
// (DBP), else the technology's for the sheet's thickness (however the sheet
// was made), else 0.
double distanciaEntrePecasDaChapa();
// The clearance the interactive nesting keeps: the distance between parts
// above, else the sheet's margin, else (with `comReserva`) 1.
double margemEncaixeInterativo(bool comReserva);

// The placement statement of the apply state: its word, the number (0: the
// one after the last placement) or the catalogued name or the object text,
// the position, then the angle, scale and mirrors (a grid RAPL takes its
// option text instead), then the object list (not for PFCAT).
std::string montarComandoColocacao(int32_t numero);

// Records the placement at (x, y) with the current angle, then runs and
// stores its statement (an unknown placement word becomes NEST and the
// placement count). 0 on success; 1 when the statement failed, and the
// placement count goes back.
int32_t executarColocacaoPeca(double x, double y);

// The grid a repeat proposes for a part whose box (already grown by the
// margin m on each side) is given, picked at (px, py), on a sheet ending at
// xMaxChapa, yMaxChapa: steps of the box less 0.95 m, and the columns and
// rows that fit from half a step before the pick.
struct GradeEncaixe {
    double dx = 0, dy = 0;
    int32_t nx = 0, ny = 0, np = 0;
};
GradeEncaixe proporGradeEncaixe(double xMin, double yMin, double xMax, double yMax, double m, double px, double py,
                                double xMaxChapa, double yMaxChapa);

// The information grid beside the sketch, filled from one element record or by
// the timing comments of a program, and the centring of the current view on a
// named object or an element.
#pragma once
#include <string>

#include "model/elemento.h"
#include "windows/app/main/objeto_navegado.h"
#include "platform/widgets/controles.h"

// Clears the grid and fills it from `e`: row 0 the title, rows 1 to 6 label,
// value and (column 2) the reference text of the value. A tool-path movement
// (definition "percurso") shows its G word, end point and, for an arc, centre
// and radius. `marcarExtremos`: the end-point marking is on, so a profile
// element whose ends lie off the view makes the view show the whole drawing.
// A point of a set makes the set the object `navegado` the browser walks;
// `barra`, the browser's scroll bar beside the grid (none: left alone): an
// element of a profile or a point of a set sets its range for that object,
// and a set itself puts it on the summary.
void mostrarInfoElemento(plataforma::Grade& grade, ObjetoNavegado& navegado, const Elemento& e,
                         bool marcarExtremos, plataforma::BarraRolagem* barra = nullptr);

// Empties the grid when the stored object it shows (an element, the
// element of a profile or a set, a dimension) no longer exists: true when
// it did. A grid filled since by something else is left alone.
bool esquecerObjetoRemovidoNaGrade(plataforma::Grade& grade);

// Centres the current view on the representative point of the object `nome`
// names and redraws; false (the view as it was) when it names no point.
bool centrarVistaPorNome(const std::string& nome);
// Centres the current view on the middle point of `e` and redraws; scale and
// size stay.
void centrarVistaNoElemento(const Elemento& e);

// Makes dimension n the current dimension (`cotaAtual`, its mark 0 so that a
// temporary drawing of it shows its text as a frame) and lists it in the
// grid's row 1: its name, its text with the first "#" replaced by the value,
// and the name of its first element; the second element's name below that. Numbers outside the table clear the grid.
void mostrarInfoCota(plataforma::Grade& grade, int32_t numero);

// The timing comments of a program. "'<" writes the time of day into the
// grid's cell (1, 1) and starts the stopwatch; "'>" writes the seconds since
// that start into cell (2, 1) (since the program started, when no "'<" came
// before). Without a grid (no main window) the stopwatch still runs.
void iniciarCronometroNaGrade(plataforma::Grade* grade);
void mostrarTempoNaGrade(plataforma::Grade* grade);

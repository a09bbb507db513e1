// The new-session reset: the state of an empty program before a run or at
// start-up.
#pragma once
#include <functional>

struct Documento;

// What shows the session is emptied with it, at its place in the reset (after
// the stop state, before the units): on the desktop the sketch's highlighted
// points, the printed drawing's title block, the main window's current bar
// and its document tree; without windows the run's own document tree.
// Connected by the start-up (wiring/inicializacao.h); unconnected, nothing
// shows the session.
extern std::function<void()> limparSessaoNaExibicao;

// Clears the document and the interpreter's line position: every table back to
// its one entry, the absolute origin alone and in force, layer 0 current and
// the only visible layer, the default number of decimals 3.
void limparDocumento(Documento& documento);

// Clears the document and the language's block stack, deletes the point-set
// work files, puts back the defaults of a new program (millimetres, radius
// values, grid 10 by 10, calculation tolerance), writes the log header and
// reads the machine file again.
// Running it twice leaves the same state as running it once.
void iniciarNovaSessao();

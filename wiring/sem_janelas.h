// A program run with no window: the program file run from a fresh session as
// the editor's run makes it, without the editor, its script steps or any
// widget, for the test driver and any program that runs without windows.
#pragma once
#include <string>

#include "texts/codigo_mensagem.h"

// Runs the program file `arquivo` once, drawing at the end as the editor's run
// does (the run keeps no view): a new session, the work files set up again,
// the file loaded and every line run, then the end of a run (the layer tree
// refreshed, the line's temporaries deleted, the progress hidden, one
// redraw). A failing statement ends the run with its code (no editor opens
// at it); a file that cannot be read is reported and gives 607; a run already
// in progress gives 0 at once. The interpreter's error record names the
// failure, as after the editor's run.
CodigoMensagem executarProgramaSemJanelas(const std::string& arquivo);

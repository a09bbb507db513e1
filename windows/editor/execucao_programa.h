// The editor's program runs: the program file is reloaded and every line
// executed again from a fresh session; a failing statement opens the editor at
// it and the run starts again.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "texts/codigo_mensagem.h"

#include "language/execucao_linhas.h"

#include "vocabulary/token.h"
#include "language/carga_programa.h"
#include "platform/texto_rico.h"
#include "model/vistas.h"

// Set by the redefinition of an element and by the technology dialogs, which
// run the program in loops of their own: a failing run then returns its code
// at once instead of opening the editor. Written only by those callers.
extern bool redefinicaoEmCurso;
// Nothing has been run or stored since start-up: true from start-up, cleared by
// executarDoEditor and by the first stored line. While set, the editor is not
// reloaded from the file before it is shown. (Step mode, `interpretador.modoPasso`, is the
// interpreter's: language/interpretador.h.)
extern bool programaNaoCarregado;

// The view and tree check marks saved by a run that keeps the view, until
// that run puts them back at its end.
struct VistaGuardada {
    bool guardada = false;
    Vista vista;
    // Check mark of each document-tree node, by key (a rebuilt tree gets its
    // marks back node by node even when nodes were added or removed), and
    // whether it held nodes then: a branch that held nothing (no circles
    // yet) gets no mark back once the run has put objects under it.
    struct Marca {
        std::string chave;
        bool marcado = false;
        bool tinhaFilhos = false;
    };
    std::vector<Marca> marcas;
};
extern VistaGuardada vistaGuardada;

// Runs the program file: `modo` -1 all lines without drawing, 0 all lines
// drawing each statement, N >= 1 lines 1..N-1 without drawing. Returns 0 when
// no statement failed during the call, else the code of the last one that
// failed (also when a later pass completed), or 607 when the program file
// could not be read (reported); 0 at once when a run is already in progress. A failing pass opens the editor at
// the failing statement and runs again when the program file was changed;
// the run ends with the failure when the editor closes without a change of
// the file, when the stop key ended the pass, or at once while
// `redefinicaoEmCurso` is set.
CodigoMensagem executarPrograma(int32_t modo, bool guardarVista);

// Shows the program editor modally at the kept caret, or at the failing
// statement when an error is recorded; reloads it from the file first
// unless nothing was loaded since start-up.
void sincronizarEditor();

// The editor's run command: keep the view or not, then a full run that draws.
CodigoMensagem executarDoEditor(bool manter);
// The whole program run again in the view the user has now (System >
// Reprocess, the modify palette's Reprocess, the editor closed on a changed
// program): the view and the tree's marks saved as the run starts come back
// at its end.
CodigoMensagem reprocessarPrograma();
// A program just opened (from the menu, the recent files or the editor's
// own Open) run from its start and shown whole, never in the
// last program's view: fitted to its drawing, unless its statements set a view.
CodigoMensagem executarProgramaAberto();

// Drops the key presses made before a run (mouse buttons, Esc, Space, Enter,
// F2, F3, F10).
void limparTeclasPendentes();

// The step-mode pause before a statement of a run that draws.
void aguardarPasso();

// Saves (false) or restores (true) view 0 and the document tree's marks.
void guardarOuRestaurarVista(bool restaurar);
void restaurarVista();

// End-of-run hook of the run, the drawing import and the sketch window's
// controls; it has nothing to do.
void tratarFimDeExecucao(bool fim);

// The new-session reset a run starts with: the floor above owns it, since it
// clears the state of every floor, windows included.
namespace servicosExecucao {
extern std::function<void()> limparSessao;
}

// The program editor's window on the desktop: menus, keys and status panels
// around the editor's document, shown modally by EditorPrograma::mostrarModal.
#pragma once

#include "texts/codigo_mensagem.h"

namespace plataforma {
class JanelaEditor;
}

// The one editor window, built (menus and captions) on first use.
plataforma::JanelaEditor& janelaEditor();
// The window's menu item captioned by editor message `mensagem` (0 when none).
int itemDoMenuEditor(CodigoMensagem mensagem);
// Shows the editor window modally until the editor hides.
void mostrarJanelaEditor();
// What every showing does first: caption, document, panels in the program's
// language, place.
void prepararJanelaEditor();
// Where it shows: over the main window's drawing area, no larger than it.
void posicionarJanelaEditor();

// The connection of the line interpreter's entry points (language/despacho.h)
// to the statement handlers, and of its window hooks to the windows.
#pragma once

// The entry points as the program starts: what exists connected, the rest
// failing clearly. Start-up calls it; tests call it to undo their own
// connections.
void restaurarManipuladores();

// Connects what the interpreter and the drawing reader ask of the editor, the
// file dialog and the main window (servicosJanelas, language/servicos_janelas.h;
// servicosDXF, statements/exchange/leitor_dxf.h). Called at start-up.
void ligarLinguagemAsJanelas();

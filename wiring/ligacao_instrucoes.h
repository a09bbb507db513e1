// The statement families' registrations in the statement table
// (language/despacho.h), and the connection of the language's window hooks
// to the windows.
#pragma once

// The statement table as the program starts: each family's handlers
// registered, anything else failing clearly. Start-up calls it, with or
// without windows (defined with the start-up's part without windows,
// wiring/inicializacao_sem_janelas.cpp); tests call it to undo their own
// registrations.
void restaurarManipuladores();

// Connects what the interpreter and the drawing reader ask of the editor, the
// file dialog and the main window (servicosJanelas, language/servicos_janelas.h;
// servicosDXF, statements/exchange/leitor_dxf.h). Called at start-up.
void ligarLinguagemAsJanelas();

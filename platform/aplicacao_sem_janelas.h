// The application object of a program without windows: Qt's GUI application
// (installed fonts and glyph outlines, the event loop a process wait runs),
// with no widget, on the platform plugin the environment names.
#pragma once

namespace plataforma {

// Makes the application object unless one exists. `argc` must outlive it.
void iniciarAplicacaoSemJanelas(int& argc, char** argv);
// Deletes the object iniciarAplicacaoSemJanelas made (nothing otherwise).
void finalizarAplicacaoSemJanelas();

}  // namespace plataforma

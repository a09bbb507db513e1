// The application object, the event pump and the end of the program.
// Nothing above platform/ sees Qt; these are the only entry points to it.
#pragma once
#include <functional>
#include <string>

#include "platform/encerramento.h"

namespace plataforma {

// Creates the one application object. Tests call it with the offscreen
// platform chosen (QT_QPA_PLATFORM=offscreen) so that windows need no display.
void iniciarAplicacao(int& argc, char** argv);
// Destroys the application object; call before returning from main.
void finalizarAplicacao();
bool aplicacaoIniciada();

// Qt's own texts (the standard buttons of message boxes, the colour, file
// and printer dialogs, the context menu of text boxes) in the language of the
// locale `local` ("pt_BR", "it_IT", "es_ES", "en_US"): Qt's translations as
// the system installs them replace those an earlier call loaded. False where
// the system has none for that language (or no application object exists
// yet): Qt's texts are then its English ones, and nothing is reported, as
// the program's own texts are whole in every language either way.
bool traduzirTextosQt(const std::string& local);

// Lets pending window events run (the long loops of the system call it so the
// window stays alive and the stop key can be seen).
void processarEventos();
// The pump of loops that run many short steps (the lines of a program):
// pending events run when at least a few milliseconds of wall time have
// passed since the last pump, so the window and the stop key still answer
// within a frame while a step costs no more than a clock reading.
void processarEventosAoIntervalo();

// Esc pressed on the pop-up menu that is open (a menu bar's title opened),
// as the user closes it; false when none is open.
bool fecharMenuAberto();

// A modal wait: pumps events (sleeping while there are none) until
// `terminou` answers true or the application is closing down. Under the test
// script it takes the next step of kind `tipo` instead, runs its action (which
// sends the events the user would give) and, when the wait is still not over,
// reports `descricao` and ends the process with a failure. The condition is
// asked again at least every `despertarMs` milliseconds, so a wait that ends
// with the clock ends on time.
void esperarModal(const std::string& tipo, const std::string& descricao, const std::function<bool()>& terminou,
                  int despertarMs = 100);

}  // namespace plataforma

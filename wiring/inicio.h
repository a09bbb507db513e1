// The start of the program: a fresh machine's first start (system INI file
// and folders), the splash window, the single-instance guard and the
// hand-over to the main window.
#pragma once
#include <string>

// When no ORVANET.INI exists in the Windows folder: writes one with defaults
// (the language of the user's locale where it is one of the four, else
// English; the install folder "orvane" in the user's data folder) and creates
// the install folder with its edition folder. An existing INI is never
// rewritten. True when it wrote the INI; a failure to write leaves the
// start-up to report the missing file.
bool prepararPrimeiroInicio();

// The language number (0 Portuguese, 1 Italian, 2 English, 3 Spanish) of a
// locale's two-letter code.
int idiomaDoCodigo(const std::string& codigo);

// The command line as the system received it: the arguments joined by blanks.
std::string montarLinhaComando(int argc, char** argv);

// The whole program: returns the exit code.
int iniciarOrvane(int argc, char** argv);

// Start-up after the application object exists, up to and including the
// hand-over (window shown, program of the command line opened and run, or
// New): what iniciarOrvane runs before its event loop, and what the tests run.
// The splash window, when one shows, is hidden as soon as the main window is
// shown (its first resize), before the command line's program runs. On the
// first start of an installation (prepararPrimeiroInicio wrote the INI) the
// example machine file is installed when there is none.
namespace plataforma {
class JanelaAbertura;
}
void iniciarJanelas(const std::string& linhaComando, plataforma::JanelaAbertura* abertura = nullptr,
                    bool primeiroInicio = false);

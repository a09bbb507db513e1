// External programs: started by path with an argument vector (never through a
// shell), and waited for by the identifier their start returned.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plataforma {

// Starts `programa` (a path, Windows style accepted) with `argumentos` as its
// argument vector: each text reaches the program as one argument, unchanged,
// whatever blanks, quotes, ";" or "$" it holds. The program must be named by an
// absolute path to an executable file: there is no search of PATH, so only
// the folders the caller names are used. Returns true and the identifier of
// the started process in `identificador`; false when the program could not be
// started, with the reason in `motivo` (in the user's language, for the error box).
bool iniciarProcesso(const std::string& programa, const std::vector<std::string>& argumentos,
                     int32_t& identificador, std::string& motivo);

// Starts `programa` as iniciarProcesso does (absolute path, argument vector,
// no shell), detached: it is not waited for and outlives this program (a
// document viewer). False with the reason in `motivo` when it could not start.
bool iniciarProcessoIndependente(const std::string& programa, const std::vector<std::string>& argumentos,
                                 std::string& motivo);

// Waits, with no time-out, for the process `identificador` started by
// iniciarProcesso to end, and forgets it. While it waits the windows go on
// painting, but no input of the user is handled (it stays queued until the
// wait is over). Returns its exit code; -1 at once when no such process is
// known (never started here, or already waited for), and for a program that
// crashed.
// Under the test script the wait is a modal wait: it records a step
// "processo" (title the program, text its arguments one a line) and takes
// the next step of that kind, whose `acao` runs while the process is being
// waited for; the real process is then waited for as usual.
int32_t aguardarFimProcesso(int32_t identificador);

// As aguardarFimProcesso, but for at most `limiteMs` milliseconds: a process
// still running then is killed, waited for and forgotten, `esgotado` is set
// and the result is -1.
int32_t aguardarFimProcesso(int32_t identificador, int32_t limiteMs, bool& esgotado);

// As the one above, but Esc pressed on any of the program's windows ends the
// wait too: the process is killed, waited for and forgotten, `interrompido`
// is set and the result is -1. The user's other input is dropped meanwhile
// (not left queued), since it was given to a wait that only Esc can end.
int32_t aguardarFimProcesso(int32_t identificador, int32_t limiteMs, bool& esgotado, bool& interrompido);

// Opens the document at `caminho` with the program the desktop associates
// with its kind (the user's word processor for a text), through the desktop's
// opener: the path is handed over as a file address, never to a shell. Not
// waited for. False with the reason in `motivo` when the desktop has no
// program for it. Under the test script it records a step "documento" (text
// the path) and takes the next step of that kind instead: a non-zero answer
// fails with the step's text as the reason.
bool abrirDocumentoNoDesktop(const std::string& caminho, std::string& motivo);

// True while a process started by iniciarProcesso has not been waited for.
bool processoConhecido(int32_t identificador);

}  // namespace plataforma

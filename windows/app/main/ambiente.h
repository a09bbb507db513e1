// Small services of the environment: starting and waiting for an external
// program (post-processor, drawing program, nesting program), the main
// window's recent-file menu and the keyword row of a dialog section.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/editor/regras_editor.h"

// Starts an external program by its path with an argument vector (never
// through a shell; see plataforma::iniciarProcesso). True with the process
// identifier in `identificador`; false when it could not be started, after
// reporting message 606 ("Path/File access error.") with the program as first
// text and the reason as second, in a box.
bool iniciarProgramaExterno(const std::string& programa, const std::vector<std::string>& argumentos,
                            int32_t& identificador);

// Waits for the external program `identificador` (as iniciarProgramaExterno
// returned it) to end: the main window is minimised, the single UI thread
// blocks without processing events and without a time-out, and the window is
// maximised afterwards. An identifier of no known process (one that ended and
// was waited for already, or 0) does not wait. Returns the program's exit
// code, -1 when there was nothing to wait for or the program crashed.
int32_t aguardarProcesso(int32_t& identificador);

// Copies the editor's recent-file list into the main window's File menu:
// entry i is shown exactly when the editor's entry i is, with its caption;
// the separator is shown when any entry is.
void atualizarMenuArquivosRecentes();
// The same for `lista`, the list as the store holds it now (as
// lerListaRecentes would read it), for a caller that has it at hand.
void mostrarArquivosRecentes(const ListaRecentes& lista);

// The section index of the dialogs: rows 0 to numNomesComandos, each a
// section key and a keyword-table row (text). Built by
// montarIndiceNomesComandos at start-up; read-only afterwards.
inline constexpr int32_t numNomesComandos = 1000;
extern std::vector<std::array<std::string, 2>> indiceNomesComandos;
void montarIndiceNomesComandos();
// The keyword-table row stored for section key `chave` (exact, case-sensitive
// comparison); "" when the key is not in the index.
std::string buscarLinhaPalavraChave(const std::string& chave);

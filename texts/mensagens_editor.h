// The two small numbered tables of the program editor and of the system's own
// file dialogs, with their loaders and look-ups.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"

// Editor message lines ("NNN text"), stored whole. Appended by
// iniciarMensagensEditor each time the editor window loads; never cleared, so
// a second load leaves a second copy behind the first, which the look-up never
// reaches.
extern std::vector<std::string> mensagensEditor;
inline int32_t numMensagensEditor() { return static_cast<int32_t>(mensagensEditor.size()); }

// File-dialog message lines: entries 1 to 5 (entry 0 stays empty). Rebuilt
// whole by iniciarMensagensArquivos every time the file dialog loads.
extern std::vector<std::string> mensagensArquivos;

// Appends the 82 editor lines of a language: 0 Portuguese, 1 Italian,
// 3 Spanish, any other value English.
void iniciarMensagensEditor(int32_t lingua);
void acrescentarMensagemEditor(const std::string& linha);

// The text after the first blank of the first line whose number equals
// `numero`, untrimmed ("012  - Time: " gives " - Time: "); empty when absent.
std::string obterMensagemEditor(CodigoMensagem numero);

// Writes the file-dialog lines of the current language: Portuguese for
// `idioma` 0, English for every other language.
void iniciarMensagensArquivos();
std::string obterMensagemArquivos(CodigoMensagem numero);

// Loading a program file into the document's line records.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vocabulary/token.h"
#include "platform/texto_rico.h"

// Loads `nomeArquivo` into `caixaTexto` (RTF first, plain text otherwise) and
// splits its text into the line records of `programa`, with each line's
// 1-based position in the text; lines end with CR LF or LF. A missing file
// gives no lines. Returns 0, or the load error (no lines; the text box is
// left as it was).
int32_t carregarPrograma(const std::string& nomeArquivo, Programa& programa, plataforma::TextoRico& caixaTexto);

// Splits a program text into line records (the loader's second half): the
// records copy their texts. A shared text (the editor's, which copies itself
// before it changes while shared) is kept by the program instead, and its
// records view their lines in it.
void separarLinhasPrograma(const std::string& texto, Programa& programa);
void separarLinhasPrograma(std::shared_ptr<const std::string> texto, Programa& programa);

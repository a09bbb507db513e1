// Small text helpers shared by the whole system (trimming, case, numbers read
// the lenient way the tables and files are read).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Blanks are spaces and tabs.
std::string aparar(const std::string& texto);
// The same part of the text, seen in place.
std::string_view apararVista(std::string_view texto);
std::string maiusculas(const std::string& texto);

// Reads the leading decimal number of a text the lenient way: blanks are
// skipped, an optional sign, digits, a decimal point and digits; whatever
// follows is ignored; no number reads as 0.
double lerNumeroInicial(const std::string& texto);

// Rounds to the nearest whole number, a half going to the even neighbour.
long arredondarParaPar(double valor);

// A whole number from a statement's value: halves to the even neighbour,
// values beyond +-2e9 (and NaN) held at +-2e9, far past any table.
int32_t arredondarInteiroLimitado(double valor);

// Where the comment of a statement line begins: its first "'" outside double
// quotes, npos when it has none. An apostrophe inside a quoted text (the inch
// mark of a dimension's text) is part of the text. Every reader that parts a
// line from its comment asks this one routine, so that the line runs, is
// edited, coloured and written back with the same comment.
size_t posicaoComentario(std::string_view texto);

// Removes blanks and tabs outside quotes and drops a comment; a text without
// blanks or tabs is left as it is.
void removerEspacos(std::string& texto);

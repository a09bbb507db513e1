// The tokenizer of the command language and the text routines it rests on.
// Positions are 1-based, as the program text routines count them; 0 means none.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vocabulary/token.h"
#include "texts/texto.h"

// Splits linha.texto into tokens (unfolding ranges and evaluating parenthesised
// groups on the way). Result: 0 success; 1 a text statement without separator
// or a failed range unfolding; -1 a failed expression of a range line; k >= 1
// the index of the failing token. With `relatar` failures are reported.
int32_t analisarLinha(LinhaPrograma& linha, bool relatar);

// Token k of a statement, read from its part as written (`parte`, one
// argument of the split line) the way analisarLinha reads it: the name, the
// value, a parenthesised group evaluated now. False after a failure, reported
// with `textoLinha` when `relatar`. A statement kept to run later keeps the
// parts of its expressions and reads them again with this when it runs.
bool analisarArgumento(Token& token, const std::string& parte, int32_t k, const std::string& textoLinha, bool relatar);

// Splits `texto` at the separator characters (tried in their order; "" means
// ","), after turning the first "=" into "," and dropping a comment. Separators
// inside brackets or quotes do not split. Returns the index of the last part.
int32_t separarPartesLinha(const std::string& texto, std::vector<std::string>& partes,
                           std::string& separadores);

// Position of the closing double quote when `posicao` lies inside quotes, else 0.
int32_t localizarFimDasAspas(int32_t posicao, const std::string& texto);
// Position of the closing bracket when `posicao` lies inside "()", "{}" or "[]"
// (the length of the text when the group never closes), else 0.
int32_t localizarFimDoGrupo(int32_t posicao, const std::string& texto);

// Puts a blank after every comma outside quotes and drops a comment.
void inserirEspacoAposVirgula(std::string& texto);

// The value of a numeric literal of the language (decimal with an exponent
// letter "E" or "D", or hexadecimal "&H..."); 0 when nothing reads as a number.
double valorLiteralNumerico(const std::string& texto);

// Position (1-based) of the first `alvo` at or after `inicio` (0 means 1)
// outside double quotes and parentheses; 0 when none.
int32_t localizarForaDeAspas(const std::string& alvo, const std::string& linha, int32_t inicio);

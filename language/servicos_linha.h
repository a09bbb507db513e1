// Services the tokenizer and the line queue hand work to that belong to other
// parts of the interpreter (expression evaluator, range unfolding, EXEC
// renumbering). The evaluator and the range unfolding are called directly; the others call their installed hook, and until the
// owning part installs one they fail cleanly: a syntax error is reported (when
// asked to) and failure returned, never a pretended success.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "language/expressoes.h"
#include "language/intervalos.h"

// Renumbers an element reference of a token while a sub-program runs.
extern std::function<void(std::string& texto, const std::string& parte, int32_t k)>
    ganchoTraduzirNumeroElemento;

void traduzirNumeroElemento(std::string& texto, const std::string& parte, int32_t k);

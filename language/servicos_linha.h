// Services the tokenizer and the line queue hand work to that belong to other
// parts of the interpreter: the expression evaluator, the range unfolding and
// the renumbering of element references while an EXEC sub-program runs.
#pragma once
#include <cstdint>
#include <string>

#include "language/exec.h"
#include "language/expressoes.h"
#include "language/intervalos.h"

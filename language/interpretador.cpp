// The interpreter state shared with the tokenizer, the handlers and the
// cutting language.
#include "language/interpretador.h"

EstadoInterpretador interpretador;

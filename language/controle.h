// The block stack of loops and conditional blocks, read by the line
// interpreter to skip the lines of an inactive block, and the statement
// handler of the five block keywords (loop opening and closing, conditional
// opening, alternative and closing).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vocabulary/token.h"

struct BlocoControle {
    int32_t tipo = 0;         // 0 base entry, 1 loop, 2 conditional block
    bool ativo = true;        // the block's lines are executed (else skipped)
    int32_t posicaoInicio = 0;  // loops: line index of the opening, or inside an
                                // EXEC program the text position after it
    double incremento = 0;    // loops: the step, never 0
    double valorFinal = 0;    // loops: the end value
    std::string variavel;     // loops: the loop variable's name as typed
};

inline constexpr int32_t blocoBase = 0;
inline constexpr int32_t blocoLaco = 1;
inline constexpr int32_t blocoCondicional = 2;

// Entries 0..profundidadeBlocos; entry 0 is the base (tipo 0, active) and the
// last is the innermost open block. Written by the control statements (and put
// back by the MACRO statement and by each pass of an EXEC sub-program after
// they ran); reset by iniciarNovaSessao.
extern std::vector<BlocoControle> pilhaBlocos;
extern int32_t profundidadeBlocos;
// Blocks opened by lines skipped inside an inactive block; kept by the line
// interpreter, reset by iniciarNovaSessao.
extern int32_t profundidadeSaltoSE;

// Puts the stack back to the base entry alone.
void reiniciarPilhaBlocos();
// True when the innermost open block is inactive.
bool blocoAtualInativo();

// The five block keywords, recognised by the first token's name; any other
// first word returns 0 and changes nothing. The loop closing runs the further
// passes itself: it executes again the stored lines between the opening and
// the closing line (inside an EXEC sub-program it sends the sub-program's
// reader back instead). Returns 0, or 1 after the failure was reported (an
// unbalanced block, or a repeated line that failed: the loop then stays open).
int32_t executarControleMacro(LinhaPrograma& linha);

// The block stack of loops and conditional blocks, read by the line
// interpreter to skip the lines of an inactive block. The control statements
// push and pop it; the new-session reset empties it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct BlocoControle {
    int32_t tipo = 0;         // 0 base entry, 1 loop, 2 conditional block
    int16_t ativo = -1;       // -1 the block's lines are executed, 0 skipped
    int32_t posicaoInicio = 0;  // loops: line index (or EXEC text position) of the opening
    double incremento = 0;    // loops: the step, never 0
    double valorFinal = 0;    // loops: the end value
    std::string variavel;     // loops: the loop variable's name as typed
};

// Entries 0..profundidadeBlocos; entry 0 is the base (tipo 0, active) and the
// last is the innermost open block. Written by the control statements; reset
// by iniciarNovaSessao.
extern std::vector<BlocoControle> pilhaBlocos;
extern int32_t profundidadeBlocos;
// Blocks opened by lines skipped inside an inactive block; kept by the line
// interpreter, reset by iniciarNovaSessao.
extern int32_t profundidadeSaltoSE;

// Puts the stack back to the base entry alone.
void reiniciarPilhaBlocos();
// True when the innermost open block is inactive.
bool blocoAtualInativo();

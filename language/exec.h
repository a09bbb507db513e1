// The EXEC statement: a sub-program file run inside the current program, once
// or at placement points (with repetitions along a step), each placement in a
// temporary origin and with its element references renumbered so that every
// placement makes new elements.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"
#include "vocabulary/token.h"

// 1-based position in the text of the sub-program being read where its next
// piece starts. Each EXEC statement keeps its caller's value and gives it back
// when it ends, so nested sub-programs never move each other's reader; the
// loop closing sets it back to repeat lines. Written by executarEXEC and the
// loop statements.
extern int32_t posicaoTextoEXEC;
// Element counts when the current pass began: [1] points, [2] lines,
// [3] circles, [6] profiles, [7] sets; the other entries stay 0. Added to the
// element numbers of the sub-program's statements. Kept per nesting level like
// posicaoTextoEXEC.
extern std::array<int32_t, 11> contagensAntesEXEC;
// The number of EXEC statements in progress and their files (upper-cased full
// names, outermost first), the guard against recursion. Written by
// executarEXEC, which pops its own entry on every way out.
extern int32_t nivelEXEC;
extern std::vector<std::string> pilhaEXEC;
// EXEC sub-programs and MACRO files running inside one another, counted
// together: every level takes stack space, so a chain of distinct files
// (which the recursion guards do not see) is cut at
// profundidadeMaximaChamadas instead of overflowing the stack. Raised and
// lowered by the two statements' level guards.
extern int32_t profundidadeChamadas;
inline constexpr int32_t profundidadeMaximaChamadas = 200;
inline constexpr CodigoMensagem mensagemProfundidadeChamadas{912};
// Before a sub-program or macro file starts one more level: false, after
// message 912 with `texto` and `arquivo`, when that would pass the limit.
bool admitirChamadaAninhada(const std::string& texto, const std::string& arquivo);

// The EXEC statement: token 2 the file name (in double quotes it may hold
// blanks; without a folder it is taken from the PROG folder), then any of
// P n, CONJ n (SET n), A, AI, DX, DY, RP. Returns 0 (also when a statement of
// the sub-program failed: that pass ends and the next runs), or 1 after a
// reported failure (missing file 744, unknown argument 113, a placement point
// or set that does not exist 86 or 91, recursion 910) or a confirmed stop.
int32_t executarEXEC(LinhaPrograma& linha);

// Renumbers the element reference `texto` (the token as the tokenizer has
// rewritten it; `parte` the token as split, `k` its index in the statement)
// by the counts of the current pass: P3 in a pass that began with 40 points
// becomes P43; -L2 with 12 lines becomes -L14.
void traduzirNumeroElemento(std::string& texto, const std::string& parte, int32_t k);

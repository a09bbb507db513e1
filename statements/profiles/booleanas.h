// Booleans of closed profiles: union, difference and intersection by the
// signs of the operands, the SOMA form of PF, and the storing of a result
// that holds several loops as separate profiles.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vocabulary/token.h"
#include "model/perfil.h"
#include "texts/codigo_mensagem.h"

// The combination of a and b, each taken with the orientation it has and the
// sign given: (+,+) union, (+,-) and (-,+) difference, (-,-) intersection
// (the operands are expected oriented by their signs: a negative operand runs
// clockwise). The result holds its closed loops one after the other, holes
// clockwise; its element count may be 0. An operand without elements gives
// the other; an open one (area 0) gives the other, cleaned. Pure.
Perfil combinarDoisPerfis(const Perfil& a, const Perfil& b, int32_t sinalA, int32_t sinalB);

// One step of a list: the combination chained into `resultado` with a's
// colour, heights and box. An empty combination leaves `resultado` without
// elements and, with `mostrarErro`, reports 107, 108 or 109 by the signs and
// returns that number; otherwise 0.
CodigoMensagem aplicarOperacaoBooleana(const Perfil& a, const Perfil& b, Perfil& resultado, int32_t sinalA,
                                       int32_t sinalB, bool mostrarErro);

// An operand of a list, oriented by its sign (a negative one runs clockwise).
struct OperandoBooleano {
    Perfil perfil;
    int32_t sinal = 1;
};

// A list read as one step per operand from left to right, each step
// combining what came before (taken with the first operand's sign) with the
// next operand by aplicarOperacaoBooleana's rule: operands of the first's
// sign are joined to it, the others cut from it (or, after a negative first,
// the other way round). A run of operands of one sign is combined within
// itself first, pair by pair in a balanced tree, and then once with what came
// before, so a long list costs n log n steps' worth instead of n squared; the
// first operand joins the tree of its own run. The region is that of the
// steps one by one (a union of unions is one union, a difference of several
// is a difference of their union). 0, or the message (107, 108, 109) of the
// run whose combination leaves nothing, `resultado` then without elements.
CodigoMensagem combinarListaBooleana(const std::vector<OperandoBooleano>& operandos, Perfil& resultado);

// Splits a result into its closed loops (elements joined end to start within
// the chaining distance). False when some elements form no closed loop.
bool separarLacos(const Perfil& resultado, std::vector<Perfil>& lacos);

// The offset of each loop of `perfil` at `distancia`, the loops one after
// the other in `resultado`. False when some loop has no offset.
bool calcularParaleloDosLacos(const Perfil& perfil, double distancia, bool semArredondamento, Perfil& resultado);

// Stores every loop of `resultado`: the last loop under `alvo`, the others
// under the first free numbers. All or nothing: a result with an unclosed chain, or a loop
// the store would refuse, stores nothing and reports message 107. 0 on
// success, 1 after the report.
CodigoMensagem guardarContornosSeparados(int32_t alvo, const Perfil& resultado, const std::string& nome,
                                  const std::string& textoLinha);

// PF t, SOMA, PF a, [-]PF b, ... [, PFI n] [, CANC] [, OFFSET d] [, NA].
CodigoMensagem executarBooleanaPerfis(LinhaPrograma& linha);

// The set statement (CONJ n = generator, parts ...; SET in English): the check
// of its parts, the dispatch on the generator and the generators, from
// regular patterns (line, circle, rectangle, grid, points between two points,
// listed distances, arc) to combinations of points and sets (union,
// combination, repetition, mirror).
#pragma once
#include <cstdint>

#include "texts/codigo_mensagem.h"

#include "model/elemento.h"
#include "vocabulary/token.h"

// A whole circle as the sets count one: its end angle is a full turn and it
// starts at 0 or at a quarter turn.
bool circuloInteiro(const Elemento& c);

// The statement: 0 on success, otherwise the number of the message reported.
// A failed statement leaves the set table as it was. Removal parts (the
// removal keyword followed by plain numbers) leave those points out.
CodigoMensagem executarCONJ(LinhaPrograma& linha);

// Checks and converts every named part by keyword rows 171 to 175 (lengths by
// the unit factor); true when any part was refused (the messages are shown).
bool verificarPalavrasConjunto(LinhaPrograma& linha);

// The generators, each reading the checked statement and storing its set(s):
// 0 on success, otherwise the number of the message reported.
CodigoMensagem gerarConjuntoLinear(LinhaPrograma& linha);
CodigoMensagem gerarConjuntoCircular(LinhaPrograma& linha);
CodigoMensagem gerarConjuntoRetangular(LinhaPrograma& linha);
CodigoMensagem gerarConjuntoMatriz(LinhaPrograma& linha);
CodigoMensagem gerarConjuntoEntrePontos(LinhaPrograma& linha);
CodigoMensagem gerarConjuntoDistancias(LinhaPrograma& linha);
CodigoMensagem gerarConjuntoSetor(LinhaPrograma& linha);
CodigoMensagem gerarConjuntoSoma(LinhaPrograma& linha);
CodigoMensagem gerarConjuntoCombinado(LinhaPrograma& linha);
CodigoMensagem gerarConjuntoRepetido(LinhaPrograma& linha);
CodigoMensagem gerarConjuntoEspelhado(LinhaPrograma& linha);

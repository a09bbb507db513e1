// Standard shapes of the PF statement: the dispatcher of the shape keywords,
// the routines that append lines and arcs to a profile under construction,
// and the rectangle, circle and oblong shapes (executors, geometry builders
// and the composition of their statements from answer arrays).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"

#include "model/elemento.h"
#include "vocabulary/token.h"
#include "model/perfil.h"
#include "kernel/profiles/montagem_perfis.h"

// The shape forms of PF (second word a shape keyword): 0 for success,
// otherwise non-zero after a reported failure. A shape whose builder is not
// in this program fails with message 37; an unknown word (HIPERBOLE) with
// message 113. Nothing is stored when it fails.
CodigoMensagem executarFormaPadrao(LinhaPrograma& linha);

// Each grows the element list of `perfil` by exactly one element on success
// and leaves it unchanged on failure.
// The tangent line from e1 to e2 (points, or circles whose signed radius
// chooses the side); 0, or 27 when there is none (coincident points).
CodigoMensagem acrescentarRetaTangente(const Elemento& e1, const Elemento& e2, Perfil& perfil);
// The arc around `centro` from `inicio` to `fim`, the short way; returns 0.
CodigoMensagem acrescentarArcoPorCentro(const Elemento& centro, const Elemento& inicio, const Elemento& fim,
                                 Perfil& perfil);
// The arc from a through b to c; 0, or 26 when the points are aligned.
CodigoMensagem acrescentarArcoTresPontos(const Elemento& a, const Elemento& b, const Elemento& c, Perfil& perfil);

// Rectangle from corner `canto`: signed base along the direction `angulo`
// (radians, plus the current origin's angle), signed height across it,
// corners rounded by `raio` or, with `chanfro`, cut by legs of that length.
// Replaces the elements of `perfil`; returns the code of the last append (0,
// or 27 when the closing edge could not be built).
CodigoMensagem construirRetangulo(const Elemento& canto, double base, double altura, double raio, double angulo,
                           Perfil& perfil, bool chanfro);
// PF n, PFRET (corner) or RET (centre), B, H, A, P or X and Y, R or CH.
CodigoMensagem executarPFRET(LinhaPrograma& linha);

// Oblong of overall length `comprimento` (base + diameter) and width
// `diametro` around `centro`, straight edges along `angulo` (radians, plus
// the current origin's angle); a circle when there is no straight part: its
// two halves on the centre joined by chords of 0.00008. Always four
// elements; returns 0. `numero` is not used by the geometry.
CodigoMensagem construirCirculoOblongo(const Elemento& centro, double comprimento, double diametro, double angulo,
                                Perfil& perfil, int32_t numero);
// PF n, CIR or OBL (SLOT), with C, X, Y, P, B, D, A.
CodigoMensagem executarPFCIR(LinhaPrograma& linha);

// Answer arrays of the shape dialogs: index 0 the profile name (empty: the
// automatic name), index NN the text of row NN, index 20 "Do not generate
// PF" (any text: checked). The composition below is what the line builders
// write once the dialog has been answered; the array is grown to 21 entries
// and index 0 is set by the name rule.
// RET (variante 13) or PFRET (any other): B 1, H 2, A 3, point 4, R 5, CH 6.
std::string comporLinhaPFRET(std::vector<std::string>& respostas, int32_t variante);
// CIR: D 1, point 2.
std::string comporLinhaPFCIR(std::vector<std::string>& respostas);
// OBL: B 1, D 2, A 3, point 4.
std::string comporLinhaPFOBL(std::vector<std::string>& respostas);

// The statement of the profile-operations command "Link" once its dialog is
// answered: the automatic profile name, the close keyword when `fechar`, the
// profile list (with `segundaIntersecao` every comma followed by " SI,"),
// and the delete keyword when the original profiles are to be cancelled.
std::string comporLinhaCONCPF(const std::string& perfis, bool fechar, bool segundaIntersecao,
                              bool cancelarOriginais);

// The answer arrays of stored shape lines, as their edit entries open the
// dialog with them: index 0 the first token's text (PF12), index NN the text
// after the keyword of each mapped token, the point index the P token's
// whole text (the rectangle also "(X, Y)" from X and Y), index 20 "#" when
// the profile number is 0. Tokens of other keywords are ignored. Empty when
// the line does not tokenise. 21 entries.
std::vector<std::string> lerRespostasPFRET(const std::string& texto);
std::vector<std::string> lerRespostasPFCIR(const std::string& texto);
std::vector<std::string> lerRespostasPFOBL(const std::string& texto);


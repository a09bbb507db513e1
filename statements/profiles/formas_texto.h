// The text shape (PFTXT): a line of text turned into cuttable profiles, the
// outline of every character laid along a point, a line, an arc or a profile.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"
#include "model/parametros_sistema.h"
#include "model/perfil.h"

// PF n, PFTXT, "text", HT height, A angle, ET spacing, HB base-line distance,
// DI leading distance, P/L/C/PF base, FN"face", FB, FI. Each closed contour
// becomes a profile named "PFTXT" under the next free number (PF0: loose
// elements). 0, or 1 after a reported failure (nothing stored then).
CodigoMensagem executarPFTXT(LinhaPrograma& linha);

// Lays `texto` out along `base` (one point, line or arc, or the elements of
// a profile) and stores its contours: `numero` above 0 gives each contour the
// next free profile number, 0 loose elements, a negative number stores
// nothing (-1 shows the outlines: each element goes to the change journal as
// a figure, which the drawing draws when the line is published). 0, or 1
// after a reported failure.
CodigoMensagem construirPFTXT(const std::string& texto, const Fonte& fonte, double espacamento, double afastamento,
                       double distanciaInicial, double angulo, const Perfil& base, int32_t numero,
                       const std::string& textoLinha = "");

// Cuts a list of elements into its chains: the elements are linked at a
// distance of 0.1, and a chain ends after every element whose next link is
// not the element after it.
std::vector<Perfil> separarContornos(Perfil& elementos);

// The text dialog's answers (index 0 name, 1 text, 2 HT, 3 A, 4 ET, 5 HB,
// 6 DI, 7 base reference, 8 face name, 9 bold, 10 italic, 20 "Do not
// generate PF") composed into the statement, and read back from a stored
// line for its edit entry (the text and the face without their quotes).
std::string comporLinhaPFTXT(std::vector<std::string>& respostas);
std::vector<std::string> lerRespostasPFTXT(const std::string& texto);

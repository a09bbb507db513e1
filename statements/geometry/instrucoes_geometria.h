// The geometry statements P, L, C/A and CH: construction codes, the handlers
// that build and store one point, line or circle, the chamfer between two
// lines and the trimming of the elements a circle is tangent to.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "model/elemento.h"
#include "vocabulary/token.h"
#include "texts/codigo_mensagem.h"

// The construction code of a statement: the name prefixes of all its tokens
// joined in the order written (P5 = X10, Y20 gives PXY). Each prefix is looked
// up in keyword rows 120, 121 and 122 and its value checked (and converted in
// place) by the type of the first column that holds it; a value refused there
// is reported and the search goes on in the next row. A prefix found nowhere
// gives the empty code and records error 113 with the prefix.
std::string montarCodigoConstrucao(LinhaPrograma& linha);

// The statement handlers. Each returns 0 on success, else the number of the
// message that describes the failure (already reported), and leaves the
// element tables as they were on failure. On success `nomeGerado` receives
// the stored element's name (P12, L7, C4).
// `mostrarErro` false keeps the point statement's boxes hidden (the error is
// still recorded); `definicaoDada`, when not empty, becomes the definition.
CodigoMensagem definirPonto(LinhaPrograma& linha, std::string& nomeGerado, bool mostrarErro = true,
                   const std::string& definicaoDada = "");
CodigoMensagem definirReta(LinhaPrograma& linha, std::string& nomeGerado);
CodigoMensagem definirCirculo(LinhaPrograma& linha, std::string& nomeGerado);

// The chamfer L n = L a, D d1, L b, D d2 (code LLDLD) or L n = L a, D d1, L b,
// A ang (LLDLA): stores the corner line and trims lines a and b to it.
CodigoMensagem construirChanfroEntreRetas(const LinhaPrograma& linha, const std::string& codigo);

// The CH statement (SM in English): executes "L<first free number>," and the
// statement's arguments without storing it; its result is that line's.
CodigoMensagem executarCH(const LinhaPrograma& linha);

// The CLIP form of the L and C statements (L n = CLIPk, ...): the trimmed or
// split element is stored as element n (see operacoes_elementos.h).
CodigoMensagem executarCLIP(LinhaPrograma& linha);

// The settings button of the sketch: the settings window, then a redraw.
// While the window does not exist, message 37 ("Instruction not enabled.")
// says so and nothing is redrawn.
void mostrarConfiguracao();

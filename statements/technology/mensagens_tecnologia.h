// The message boxes of the cutting language and the signal that turns an
// error code of the CL interpreter into a box.
#pragma once
#include <cstdint>
#include <string>

#include "texts/codigo_mensagem.h"


// Shows cutting message `numero` (when above 0), a line feed and `texto` in a
// warning box; changes no state.
void mostrarAvisoTecnologia(CodigoMensagem numero, const std::string& texto);
// Shows cutting message `numero` (when above 0) and the two texts, each after a
// line feed, and records the error (erroTecnologia, the sub-code, ultimoErro).
void mostrarErroTecnologia(CodigoMensagem numero, const std::string& texto1, const std::string& texto2);
// 880 syntax error, 890 element not existent, 900 and 910 the message of the
// sub-code; every code ends with erroTecnologia set.
void sinalizarErroCL(int32_t codigo);

// The finest length the ISO program tells apart: a tool diameter, kerf or
// step below it cuts nothing a machine can follow.
inline constexpr double menorMedidaTecnologia = 0.0001;
// A tool diameter, kerf offset or step as a statement reads it: finite, and 0
// or of a magnitude between menorMedidaTecnologia and the largest stored
// coordinate. Otherwise general message 51 ("Values impossible.") is
// reported with the current line and `texto`, and the result is false.
bool aceitarMedidaTecnologia(double valor, const std::string& texto);
// Whether aceitarMedidaTecnologia takes the value, asked without a text: a
// caller whose text costs a formatting builds it only for a refusal.
bool medidaTecnologiaAceitavel(double valor);
// A value as a refusal names it: every digit that tells it apart ("4.9e-324").
std::string textoDeValor(double valor);

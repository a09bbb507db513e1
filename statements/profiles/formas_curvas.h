// The parabola, cam and t-sin(t) shapes of PF: their executors, and the
// composition of their statements from the dialogs' answer arrays.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"

// PF n, PARABOLA, B, H, A, P, NL: 2 NL - 1 tangent arcs from one end of the
// parabola through its apex to the other. 0 when stored; 1 after message
// 113 (unknown word), 86 (missing point), a type check, or 51 for a width or
// height of 0 or more arcs than a profile can hold. Also keeps the first arc
// and its three points as geometry.
CodigoMensagem criarPerfilParabola(LinhaPrograma& linha);
// Answers: 1 B, 2 H, 3 A, 4 point, 5 NL, 20 "Do not generate PF".
std::string comporLinhaPARABOLA(std::vector<std::string>& respostas);
// The answers of a stored line for its edit entry.
std::vector<std::string> lerRespostasPARABOLA(const std::string& texto);

// PF n, CAME, PFs, RI, AI, AF, P: the open profile s read as a lift diagram
// and wrapped around the point. 0 when stored; 1 after message 86 (no or a
// missing point) or 51 (source missing, empty or closed, or
// every image on one point).
CodigoMensagem executarPFCAME(LinhaPrograma& linha);
// Answers: 1 source profile, 2 RI, 3 AI, 4 AF, 5 point.
std::string comporLinhaPFCAME(std::vector<std::string>& respostas);
// The answers of a stored cam line (its source profile in index 1).
std::vector<std::string> lerRespostasPFCAME(const std::string& texto);

// PF n, TSINT, RI, RF, AI, AF, IA, P: the cycloidal rise r = R1 + (R2 - R1)
// (t - sin t) / 2 pi as a chain of arcs through three points each. 0 when
// stored; 1 after message 51 (no sweep, no increment, more steps than a
// profile can hold, or no curve).
CodigoMensagem executarTSINT(LinhaPrograma& linha);
// Answers: 1 RI, 2 RF, 3 AI, 4 AF, 5 IA, 6 point.
std::string comporLinhaTSINT(std::vector<std::string>& respostas);
std::vector<std::string> lerRespostasTSINT(const std::string& texto);

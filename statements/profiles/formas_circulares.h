// The circular oblong (OBLCIR), slot key (CHAVETA) and half moon / sector
// (MEIALUA, SETOR) shapes of the PF statement: executors and geometry builders.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"

#include "model/elemento.h"
#include "vocabulary/token.h"
#include "model/perfil.h"

// Slot of width `largura` along the arc of radius `raioMedio` about `centro`,
// from `angulo` (radians, plus the current origin's angle) through
// `abertura`, closed by half circles. Always four arcs; returns 0.
CodigoMensagem construirOBLCIR(const Elemento& centro, double raioMedio, double largura, double abertura, double angulo,
                        Perfil& perfil, int32_t numero);
// PF n, OBLCIR, R, D, AB, A, P.
CodigoMensagem executarOBLCIR(LinhaPrograma& linha);

// Circle of diameter `diametro` with a slot of signed length `comprimento`
// (negative: a tab into the circle) and width `largura` along `angulo`,
// outer corners rounded by `raioExterno`, corners at the circle by
// `raioInterno`. 4 to 8 elements; returns 0.
CodigoMensagem construirPFCHAV(const Elemento& centro, double diametro, double comprimento, double largura,
                        double raioExterno, double raioInterno, double angulo, Perfil& perfil, int32_t numero);
// PF n, CHAVETA, D, B, H, RE, RI, A, P.
CodigoMensagem executarPFCHAV(LinhaPrograma& linha);

// Circle cut by a chord (half moon) or by two chords symmetric about the
// centre (`setor`), corners rounded by `raio`. Returns 0.
CodigoMensagem construirMEIALUA(const Elemento& centro, double diametro, double comprimento, double raio, double angulo,
                         Perfil& perfil, int32_t numero, bool setor);
// PF n, MEIALUA or SETOR, D, B, R, A, P (the point required).
CodigoMensagem executarMeiaLua(LinhaPrograma& linha);

// Statements composed from the answer arrays of the shape dialogs (grown to
// 21 entries; index 0 set by the name rule, see comporLinhaPFRET).
// OBLCIR: R 1, D 2, AB 3 (empty: 90), A 4 (empty: 0), point 5; every item written.
std::string comporLinhaOBLCIR(std::vector<std::string>& respostas);
// CHAVETA: D 1, B 2, H 3 always; RE 4, RI 5, A 6 and the point 7 when not empty.
std::string comporLinhaPFCHAV(std::vector<std::string>& respostas);
// MEIALUA or SETOR (index 6, the keyword): D 1, B 2 always; R 3, A 4 and the
// point 5 when not empty.
std::string comporLinhaMeiaLua(std::vector<std::string>& respostas);
// The answer array of a stored CHAVETA line, as its edit entry opens the
// dialog with it (see lerRespostasPFRET).
std::vector<std::string> lerRespostasPFCHAV(const std::string& texto);
std::vector<std::string> lerRespostasOBLCIR(const std::string& texto);
// Index 6 the line's own keyword (MEIALUA or SETOR).
std::vector<std::string> lerRespostasMeiaLua(const std::string& texto);

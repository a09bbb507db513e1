// The curves through points of the PF statement: the multiarc and spline
// forms, and the polyline (POLILINE, and POL of the PF command).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"

#include "model/elemento.h"
#include "model/perfil.h"

#include "language/linha.h"

// The curve of tangent circles through the first `m` points: 0, 27 or 47,
// or 51 when an element's values lie beyond what the tables hold. On success
// the closing element is also stored as a loose element.
CodigoMensagem calcularCurvaCirculosTangentes(std::vector<Elemento> pontos, int32_t m, Perfil& perfil);
// The curve of tangent circles through the first `m` points stored as
// profile `numero` under `nome`; 0, or 1 after a reported error (the
// construction's code, quoting `textoLinha`, or the store's refusal).
CodigoMensagem construirCCT(std::vector<Elemento>& pontos, int32_t m, int32_t numero, const std::string& nome,
                     const std::string& textoLinha);
// Tangent circles (variant 0), multiarc (variant 2) or spline (variant 3) through the points of the
// statement's P and CONJ items; 0, or 1 after a reported error.
CodigoMensagem executarCCT(LinhaPrograma& linha, int32_t variante);
// Lines from point to point; 0, or 1 after a reported error.
CodigoMensagem criarPerfilPorPontos(LinhaPrograma& linha);

// The curve dialog's answers (index 0 name, 1 the P and CONJ items, 2 CCT,
// 3 POLILINE, 4 POLIARC, 5 FT, 6 SPLINE, 20 "Do not generate PF") composed
// into the statement: a line's own profile number is kept. Read back from a
// stored line for its edit entry.
std::string comporLinhaCCT(std::vector<std::string>& respostas);
std::vector<std::string> lerRespostasCCT(const std::string& texto);

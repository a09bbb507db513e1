// The expression evaluator of the command language: every parenthesised group
// of a text is replaced by the text of its value, innermost group first.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "model/elemento.h"
#include "texts/codigo_mensagem.h"

// A copy of the text last given to avaliarExpressao, the first text of the
// evaluator's error reports. Written by avaliarExpressao (nested evaluations
// of variable values and element references replace it); never reset.
extern std::string expressaoOriginal;

// Replaces every parenthesised group of `texto` by its value. Returns 0 when
// every group was evaluated (`texto` rewritten), else the number of the error
// reported (`texto` unchanged). `mostrarErrosConsulta` is handed to the
// geometric queries, which show their boxes only when it is set; every other
// error is always shown.
CodigoMensagem avaliarExpressao(std::string& texto, bool mostrarErrosConsulta);

// True when the parentheses of the text balance; a double quote inside a
// group makes it unbalanced, parentheses inside quoted text outside any group
// do not count.
bool verificarParenteses(const std::string& texto);

// Evaluates the content of one innermost group (without its parentheses) in
// place: a point name stays, a text with a comma is a geometric query,
// anything else goes through the operators. Returns 0 or the error code.
CodigoMensagem avaliarConteudo(std::string& conteudo, bool mostrarErrosConsulta);

// Replaces an operand (NAME, NAME[i], -NAME) by the variable's value. Returns
// 0 on success, 2 for an undeclared variable (message 417 reported), 113 for a
// nested index (reported by the caller).
CodigoMensagem substituirVariaveis(std::string& operando);

// The geometric query of a group content ("XP,P3", "P1@L2"): 0 on success with
// the answer in `texto` (or in `registro` when `comoRegistro`), 1 on failure
// (reported when `mostrarErros`); answered by the geometric queries
// (language/consultas_geometricas.h).
int32_t avaliarFuncaoGeometrica(std::string& texto, bool comoRegistro, Elemento& registro, bool mostrarErros);

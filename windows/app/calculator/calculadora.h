// The calculator of expressions and information functions: the keys, the
// line's history and undo, the transfer of the expression and the value
// prompt of the command language.
#pragma once
#include <string>

namespace plataforma {
class JanelaCalculadora;
}

// Shows the calculator modally with `texto` as its start line ("INFO": the
// information calculator, empty line). On return `texto` holds the final
// line; the result is that line, or "" when the user cancelled.
std::string showCalculadora(std::string& texto);

// The caption of the calculator's page (the caller's question).
void definirLegendaCalculadora(const std::string& legenda);

// Key ids of the window: command keys 0 to 25 as they are, digit and
// operator keys from `teclaDigito`, function keys from `teclaFuncao`.
constexpr int teclaDigito = 100;
constexpr int teclaFuncao = 200;
void c_Click(int indice);
void execUndo();
// One information function: the picks, then "(tag, references)" at the caret.
void processarTecla(const std::string& tag);

// The mode of the open calculator: "cal", "calinfo" or "" when closed.
const std::string& modoCalculadora();

// The one window, created on first use.
plataforma::JanelaCalculadora& janelaCalculadora();


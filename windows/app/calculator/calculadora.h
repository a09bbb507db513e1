// The calculator of expressions and information functions: the keys, the
// line's history and undo, the transfer of the expression and the value
// prompt of the command language.
#pragma once
#include <string>

class EstadoJanela;
class JanelaCalculadora;

// Shows the calculator modally with `texto` as its start line ("INFO": the
// information calculator, empty line). On return `texto` holds the final
// line; the result is that line, or "" when the user cancelled.
std::string showCalculadora(std::string& texto);
// Whether the last showing ended without the user's OK (Esc or closed), so
// that a caller can tell an empty answer from a cancel; read once (true
// again until the next showing ends with OK).
bool calculadoraCancelada();

// The caption of the calculator's page (the caller's question).
void definirLegendaCalculadora(const std::string& legenda);

// Key ids of the window: command keys 0 to 25 as they are, digit and
// operator keys from `teclaDigito`, function keys from `teclaFuncao`.
constexpr int teclaDigito = 100;
constexpr int teclaFuncao = 200;
void clicarTeclaCalculadora(EstadoJanela& estadoDaJanela, int indice);
void execUndo();
// One information function: the picks, then "(tag, references)" at the caret.
void processarTecla(EstadoJanela& estadoDaJanela, const std::string& tag);

// The mode of the panel's calculator: "cal", "calinfo" while it runs on its
// own, "par" while a parameter dialog shows (the calculator's tab then edits
// one number row and its transfer writes into that row), "" when closed.
const std::string& modoCalculadora();
void definirModoCalculadora(const std::string& modo);
// The line takes `texto`, all of it selected (the calculator's tab entered
// from a number row).
void carregarLinhaCalculadora(const std::string& texto);
// `texto` replaces the selection of the line, at the caret.
void inserirNaLinhaCalculadora(const std::string& texto);

// The one window, created on first use.
JanelaCalculadora& janelaCalculadora();


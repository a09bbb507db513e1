// The cutting language's statement executor: every statement whose first
// word the line interpreter does not handle itself, with the expansions of
// tool and end statements into cycles, of a parameter-set change, and the
// process statement.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "language/parametros.h"
#include "texts/codigo_mensagem.h"
#include "vocabulary/token.h"
#include "model/elemento.h"

// The statement executor connected to the line interpreter; 0 for success,
// 1 after a reported failure.
CodigoMensagem executarTecnologia(LinhaPrograma& linha);
// The same for a statement whose argument table is at hand (a statement a
// generator builds in code): `linha` gives its text for the messages.
CodigoMensagem executarInstrucaoTecnologia(LinhaPrograma& linha, ArgumentosCL& argumentos);
// Expands a tool or end statement held in `argumentos` (and in
// interpretador.comandoAtual) into the cycle statements it implies and leaves
// the statement to run next prepared in both.
void expandirComandoCorte(ArgumentosCL& argumentos);
// Takes the "FA" argument out of the statement and closes and calls the open
// cycle when the parameter set changes.
void expandirComandoMarcacao(ArgumentosCL& argumentos);
// A statement whose first argument is a bare number: puts the cut origin back.
void executarComandoProcesso(ArgumentosCL& argumentos);

// What the executor needs of the floors above it: the sketch and the main
// window.

namespace servicosTecnologia {
// The chain cut's working drawing on the sketch: the elements in the pen
// colour (RGB, red in the low byte) over the picture shown, as marks that the
// next redraw removes. Unconnected: nothing is drawn, there is no sketch to
// show them on; the cut does not depend on it.
extern std::function<void(std::span<const Elemento> elementos, int32_t cor)> desenharMarcasCorte;
// Shows the NC output commands' state (the flags `habilitarComandosSaidaNC`
// sets) in the main window's menus and post-processing bar. Unconnected
// (no window): the flags alone hold the state.
extern std::function<void(bool comandos, bool posProcessador)> mostrarComandosSaidaNC;
// Shows the cut-origin command's state (`estadoCorte.comandoOrigemCorteHabilitado`,
// set by `habilitarComandoOrigemCorte`) in the main window's technology menu and
// bar. Unconnected (no window): the switch alone holds the state.
extern std::function<void(bool habilitado)> mostrarComandoOrigemCorte;
void desligarTodos();
}  // namespace servicosTecnologia

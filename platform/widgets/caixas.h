// Message boxes: the icons and button sets the system uses, returning the
// button pressed with the classic codes (1 OK, 2 Cancel, 6 Yes, 7 No); and
// the pop-up menu of numbered commands shown at the mouse pointer.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/interacao.h"

namespace plataforma {

// Shows a modal box and waits for it to be closed. `bip` sounds the bell first
// (the Yes/No questions of the system do). Under the test script the box is
// not shown: it records itself and takes the next "caixa" step.
int mostrarCaixa(const std::string& texto, Botoes botoes, Icone icone,
                 const std::string& titulo, bool bip = false);

// A box with the buttons Cancel, Try Again and Continue, the last two
// captioned `tentar` and `continuar` (from the caller's text tables): the
// answer is respostaCancelar, respostaTentarNovamente or respostaContinuar.
// Under the test script it records itself with the buttons
// `Botoes::cancelarTentarContinuar` and takes the next "caixa" step.
int mostrarCaixaTentarContinuar(const std::string& texto, Icone icone, const std::string& titulo,
                                const std::string& tentar, const std::string& continuar, bool bip = false);

void emitirBip();

// One row of a pop-up menu: its number and caption. A number above 0 is a
// command; below 0 the row is shown disabled; 0 with the caption "-" is a
// separator.
using ItemMenuFlutuante = std::pair<int, std::string>;
// Shows a pop-up menu at the mouse pointer, headed by `titulo` (its escape
// entry: bold, the default, chosen like a row and choosing nothing), and
// waits for a choice: the chosen item's number, 0 when the menu is closed
// without one or on its head.
// Under the test script the menu is not shown: it records itself (type
// "menu", its rows one a line as the text: a command's caption, a disabled
// row's caption in parentheses, a separator "-") and takes the next "menu"
// step, whose answer is the number chosen (only a command's counts).
int mostrarMenuFlutuante(const std::string& titulo, const std::vector<ItemMenuFlutuante>& itens);

// A small modal list of rows near the pointer, for a choice among a few
// names: the pointer or the arrow keys on a row call `aoDestacar` with the
// row (from 0); a left click or Enter chooses the row under it; Esc, another
// button (which chooses no row) or closing the window give 0, as does the
// first row. The window is named "escolhaDaLista". Returns the
// row chosen. Under the test script the list is not shown: it records itself
// (type "escolha", its rows one a line as the text) and takes the next
// "escolha" step, whose answer is the row chosen; before that, the rows the
// step's text names (numbers, one a line) are passed over in order.
int escolherDaLista(const std::string& titulo, const std::vector<std::string>& linhas,
                    const std::function<void(int linha)>& aoDestacar);

}  // namespace plataforma

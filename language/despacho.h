// The statement table: one row per statement the line interpreter knows, in
// the order a line's first word is matched, each with the keyword cells that
// name it and who answers it (the interpreter's own routine, or the handler a
// statement family registers by the row's key cell). The words no row names go
// to the cutting technology's handler.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "language/modo_linha.h"
#include "texts/codigo_mensagem.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/token.h"

// A statement handler: the analysed statement and how its line is run; 0 for
// success, otherwise the failure's message code after it was reported.
using ManipuladorInstrucao = std::function<CodigoMensagem(LinhaPrograma& linha, ModoLinha modo)>;

// A handler that does not read the mode: `rotina(linha)`.
template <auto rotina>
CodigoMensagem semModo(LinhaPrograma& linha, ModoLinha) {
    return rotina(linha);
}

// Registers `manipulador` for the row whose key (first) cell is `chave`. A row
// holds one handler: registering again replaces the one it held, and an empty
// handler leaves the row unregistered. Returns false, changing nothing, when
// no row a family answers has `chave` for key (a cell that is not a row's first,
// a cell of no row, or a statement the interpreter answers itself).
bool registrarInstrucao(kw::Celula chave, ManipuladorInstrucao manipulador);
// The handler registered for the row keyed `chave`; empty when none is.
const ManipuladorInstrucao& manipuladorRegistrado(kw::Celula chave);
// The cutting technology: every first word no row names (the end statement
// among them); registering again replaces the handler.
void registrarOutrasPalavras(ManipuladorInstrucao manipulador);
const ManipuladorInstrucao& manipuladorDasOutrasPalavras();
// Every registered handler emptied (the interpreter's own rows stay): the
// state before the families register at start-up.
void esvaziarTabelaInstrucoes();

// The failure of a statement nothing answers: message 37 ("Instruction not
// enabled."), the statement as first text and its word as second text, so a
// statement is never taken as done when nothing did it.
CodigoMensagem instrucaoNaoDisponivel(const LinhaPrograma& linha);

// ---- For the line interpreter.

// How a line goes on after a row's statement: to its next statement, ended at
// once (VER: nothing more of the line is done), or ended for the trace switch
// (TRON, TROFF: the line's closing work is not done either).
enum class FimLinha { linha, imediato, tron };

struct RegraInstrucao {
    const char* palavraFixa = nullptr;  // a word of every keyword language, or nullptr
    std::vector<kw::Celula> celulas;    // keyword cells of the current language; the first is the key
    bool redesenhoCompleto = false;     // after the line the whole sketch is drawn again
    FimLinha fim = FimLinha::linha;
    // The interpreter's own routine; nullptr for a row a family registers.
    CodigoMensagem (*propria)(LinhaPrograma& linha, ModoLinha modo) = nullptr;
};

// The row that decides for a first word (the first row naming it in the
// current keyword language), or nullptr when none does.
const RegraInstrucao* regraDaPalavra(const std::string& palavra);
// Runs the row's statement: its own routine or its registered handler, or
// message 37 when none is registered.
CodigoMensagem executarRegra(const RegraInstrucao& regra, LinhaPrograma& linha, ModoLinha modo);
// The statement of the row keyed `chave`, as executarRegra runs it.
CodigoMensagem executarInstrucaoRegistrada(kw::Celula chave, LinhaPrograma& linha, ModoLinha modo);
// A statement whose first word no row names: the cutting technology's handler,
// or message 37.
CodigoMensagem executarOutrasPalavras(LinhaPrograma& linha, ModoLinha modo);

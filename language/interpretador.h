// State of the line interpreter shared with the tokenizer, the statement
// handlers and the cutting language, and the line interpreter's entry point.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/linha_corrente.h"
#include "texts/codigo_mensagem.h"
#include "vocabulary/token.h"
#include "language/modo_linha.h"

// The interpreter's state, one record; a default-constructed record is the
// state at start-up. Each line says who writes the field. The line being run
// (its statement, its defining line number, whether a run is in progress)
// is the record `linhaCorrente` (model/linha_corrente.h), which the floors
// below the interpreter read.
//
// The flags' life cycle: `executandoLinha` is set for the length of one call
// of executarLinha and cleared at every way out of it; `instrucaoBarrada` is
// set and cleared per statement by executarLinha. `executandoPrograma` spans a
// whole run (set by the run, cleared at its end), `executandoSubprograma` the
// lines of one macro file and `executandoEXEC` one EXEC sub-program; MACRO and
// EXEC save the caller's values and give them back on every way out, and the
// new-session reset clears `executandoSubprograma`. `modoPasso` lives for one
// pass of a run. `separadorGravado` is set once a separator comment was stored
// and stays set until the new-session reset; `unidadeRegistrada` is set once
// something was stored or SIST ran, and only the File menu (New, Open) clears it.
struct EstadoInterpretador {
    // executarLinha: text of the statement being executed, read by the cutting language.
    std::string instrucaoEmExecucao;
    // the cutting language fills it with the cutting statement being expanded; executarLinha empties it
    // at the end of every line.
    std::string comandoAtual;
    // executarLinha: the statement with the whole line's text as its text (the text appended to the
    // program; the line whose head names the variable a bracket line defines).
    LinhaPrograma linhaEmExecucao;
    // the run and executarLinha: number of the program line being executed.
    int32_t numeroLinhaAtual = 0;
    // executarLinha, once a comment beginning "'-" was executed in store mode.
    bool separadorGravado = false;
    // MACRO: the lines of a macro file are running.
    bool executandoSubprograma = false;
    // EXEC: both set while a sub-program runs; element 0 makes the tokenizer renumber element references.
    std::array<bool, 2> executandoEXEC{};
    // the run's step mode (space key held); cleared at the end of every pass.
    bool modoPasso = false;
    // executarLinha: a call is in progress (so the stop key is polled outside runs).
    bool executandoLinha = false;
    // executarLinha: the statement began with "/" (the cutting language then only marks its node); a
    // statement executed in mode 0 outside EXEC keeps the flag of the statement within which it runs.
    bool instrucaoBarrada = false;
    // executarLinha and SIST, once a line succeeded or a SIST statement ran since the program was made
    // new or opened. While clear and the unit is the inch, store mode writes a unit statement before
    // the next stored line.
    bool unidadeRegistrada = false;
    // PFUNI, before the union it rewrites itself into; cleared when any line ends: the union numbers
    // its result after the last profile in use instead of at the first free number.
    bool numerarAposUltimo = false;
    // A statement that stored, in store mode, the lines it stands for (the ISO import's lines and
    // arcs) sets it: the line that ran it is then not stored as well, or every rerun would make
    // its geometry once more. Cleared when any line ends.
    bool linhaSubstituida = false;
};

extern EstadoInterpretador interpretador;

// Executes one line of the command language: splits it into statements at
// ";", handles comments, prefixes and skipped blocks, tokenizes and dispatches
// each statement, and in store mode (`modo` not executar) outside a run appends the
// line to the program text. Returns 0 on success, else the failure code of
// the first failing statement (1 after a confirmed stop key).
CodigoMensagem executarLinha(const std::string& linha, ModoLinha modo);

// executarLinha for a line that a running statement composed (the copy
// statement, an import): the running statement's own state is given back
// afterwards, so that it is still stored as itself, after the lines it made.
CodigoMensagem executarLinhaComposta(const std::string& texto, ModoLinha modo);

// The dark red of text statements in the program text (Windows colour value).
inline constexpr int32_t corInstrucaoTexto = 128;

// The stop key (F10, confirmed by a question) and the one progress display of
// long operations, which polls the stop key on every call.
#pragma once
#include <cstdint>
#include <functional>
#include <stdexcept>

// The error a confirmed stop raises wherever the stop key is polled. It is the
// one error that crosses subsystems: executarLinha catches it and turns it into
// a failure (number 1) of the current line. A routine that catches errors of
// its own must let this one pass.
class ErroInterrupcao : public std::runtime_error {
public:
    static constexpr int64_t numero = 0x80040201;
    ErroInterrupcao() : std::runtime_error("F10") {}
};

// The stop state of runs, the interpreter's own. `abortado` is set by a
// confirmed stop (F10 answered Yes) and cleared by an answered No, at the
// start of every run and by the new-session reset; `jaPerguntou` records that
// the run asked its one question and is cleared with it.
struct EstadoParada {
    bool abortado = false;
    bool jaPerguntou = false;
    // A stop confirmed where it could not be raised (the busy timer's poll,
    // inside the window system's event handling): the run's next poll raises it.
    bool adiada = false;
};
extern EstadoParada estadoParada;

// True while the stop question is on screen; a second request then answers false.
extern bool perguntandoInterrupcao;
// True while an operation has taken the progress display (atualizarProgresso with
// `travar`); released by any call with a total below 1.
extern bool progressoTravado;
// The counters of the counting variant iniciarProgresso.
extern int32_t progressoTotal;
extern int32_t progressoAtual;

// True while F10 is down.
bool testarTeclaInterrupcao();
// When F10 is down, asks whether to stop; true when the user answers Yes
// (`abortado` is then set and the progress display reset).
bool perguntarInterrupcao();
// During a run or a statement, raises ErroInterrupcao when the stop is
// confirmed (now, or by the busy timer since the last poll); otherwise returns.
void verificarInterrupcao();
// The busy timer's poll of the stop key during a run: asks as
// verificarInterrupcao does, but leaves a confirmed stop to the run's next
// poll, since no error may cross the window system's event handling.
void verificarInterrupcaoAdiada();

// Shows `atual` of `total` on the progress display (a total below 1 hides it
// and releases the lock), polls the stop key and returns the stop state's
// `abortado`.
bool atualizarProgresso(int32_t atual, int32_t total, bool travar);

namespace servicosProgresso {
// The progress bar of the 3D simulation window: takes the percentage (below
// 0 hides the bar) and answers true when that window is shown and showed
// it, so the main window's display is left alone. Unconnected: false.
extern std::function<bool(int32_t percentual)> barraSimulacaoOGL;
}  // namespace servicosProgresso
// The counting variant: n >= 1 starts a count of n steps, 0 advances one step,
// n < 0 forgets the count. Returns the stop state's `abortado`.
bool iniciarProgresso(int32_t n);
// Hides the progress display.
void ocultarProgresso();
// Releases an operation's lock on the progress display and polls the stop
// key, leaving the display as it shows: the end of each line of a run, whose
// display stays until the run ends (hiding it at every line changed it twice
// a line).
void liberarProgresso();
// Gives the pointer back at the end of a statement: the pencil, or while a
// program runs the busy picture the run's timer turns, which must stay up
// from one line to the next for the user to see it turn.
void devolverCursor();

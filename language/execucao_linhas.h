// The pass of a program run over its lines: lines joined across a final "+",
// block comments left out, each assembled statement run piece by piece at its
// ";", the progress and the stop key between lines; and the run flags the
// drawing reads. It sits below the windows, so a program runs the same with
// the editor or without any window.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "texts/codigo_mensagem.h"

// Run flags, written only by `executarLinhasPrograma`.
// True while drawing is suppressed: set for a whole pass whose mode is not 0,
// cleared after its line loop.
extern bool desenhoSuspenso;
// True for a pass of mode 0 (a run that shows its drawing), cleared after its
// line loop: what the statements store is then drawn by whole redraws of the
// sketch, now and then during a long pass and once at the end, instead of
// object by object as it is stored, which drew everything twice.
extern bool desenhoNoFim;
// Whether an object stored now is left to the redraw: during a pass of mode 0
// outside step mode (which shows each statement's work as it is done).
bool desenhoAdiado();

// When a pass that leaves its drawing to the end shows what it has built so
// far, so that a long run is seen to grow: a second after the pass starts
// and a second after each such redraw, as long as the redraws so far took no
// more than a twentieth of the pass. A redraw costs as much as the drawing
// has grown, so a fixed interval would let redraws outweigh the run of a big
// program on a slow machine.
class CadenciaRedesenho {
public:
    using Instante = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::seconds intervalo{1};
    explicit CadenciaRedesenho(Instante inicioPasso);
    bool redesenharAgora(Instante agora) const;
    // A redraw ran from `inicio` to `fim`.
    void redesenhou(Instante inicio, Instante fim);

private:
    Instante inicioPasso_;
    Instante proximo_;
    std::chrono::steady_clock::duration gasto_{0};
};

// The pause of step mode before each statement of a pass that draws, which
// only a keyboard can end: the editor's run hands its own, a run without
// windows none.
using PausaPasso = std::function<void()>;

// One pass over the lines of the loaded program: `modo` -1 all lines without
// drawing, 0 all lines leaving the drawing to whole redraws (now and then and
// at the end), N >= 1 lines 1..N-1 without drawing. The lines run as a
// program's, never stored; the pass sets the run flags and clears them, and
// step mode, however it ends (a run it found in progress stays so). Returns 0,
// the code of the failing statement (the pass stops there), or 1 when the
// stop key was confirmed between lines (the failure of that line).
CodigoMensagem executarLinhasPrograma(int32_t modo, const PausaPasso& pausaPasso = {});

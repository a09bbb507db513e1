// The 3D simulation: its window (the bar of view commands, lights and run
// switches, the ISO box with its stop marks, the readouts, the speed), its
// shortcuts, the run that walks the ISO program line by line on the main
// window's 3D view, and the light-position dialog.
#pragma once
#include <cstdint>
#include <string>

#include "windows/app/simulation/caixa_iso.h"

class JanelaSimulacaoOGL;
namespace plataforma {
class DialogoLuzOGL;
}

// The window's state. `simulacaoOGLAtiva` is true while it is open;
// `eixoZVertical` true while its Z-vertical switch is pressed (a pan of the 3D
// view then moves along the world's z axis).
struct EstadoSimulacao3D {
    bool simulacaoOGLAtiva = false;
    bool eixoZVertical = false;
    CaixaISO caixa;
    int32_t linhaAtual = -1;  // the last line simulated; -1 none yet (the whole program shown)
    int32_t passos = 0;       // lines stepped since the window opened
};
EstadoSimulacao3D& estadoSimulacao3D();

// The one window, created on first use with its bar.
JanelaSimulacaoOGL& janelaSimulacaoOGL();
// Whether the bar's button of that key is pressed (false for a key it lacks).
bool botaoSimOGLPressionado(const char* chave);

// Opens the window over the main window, which shows its 3D view: the ISO
// program generated afresh, the model built from it, the box filled, the
// switches set (four views when asked). Without a move to show it says so.
void abrirSimulacaoOGL(bool quatroVistas);
// Closes it: the run stopped, the marks no longer counted, the main window
// back to the sketch.
void fecharSimulacaoOGL();

// A bar button clicked, as its click event (before the render pass).
void clicarBotaoSimOGL(const std::string& chave);
// The window's shortcuts: "Z" and "X" zoom, with Shift or Ctrl they turn.
void processarAtalhoOGL(const std::string& tecla, int32_t shift);
// One step of the run (the window's timer): the next line when Simulate is
// pressed; stops at a marked line and at the end.
void passoSimulacaoOGL();

// The light-position dialog, shown modally until its right button or close.
plataforma::DialogoLuzOGL& dialogoLuzOGL();
void mostrarDialogoLuzOGL();

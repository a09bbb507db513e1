// The 2D cutting simulation: its control window (switches, speed, keys,
// close request) and the engine that walks the in-memory ISO program on the
// sketch, painting the cut while the tool moves, until the window closes.
#pragma once
#include <cstdint>
#include <string>

class JanelaSimulacao;

// The window's values, kept between runs. `formAtivada` guards against a
// second activation while one runs the engine.
struct EstadoSimulacao2D {
    bool formAtivada = false;
    bool lento = false;         // slow mode: F3 inverts it
    bool sombreado = false;     // the cut face shaded by its normal (the second plot key), else painted flat
    double valorCorretor = 0;   // kept for the kerf compensation
};
EstadoSimulacao2D& estadoSimulacao2D();

// The one window, created on first use with its caption and the buttons of
// the simulation's row section (key "r" and the row number, its hint).
JanelaSimulacao& janelaSimulacao();

// A new speed: below 1 becomes 1, above 8 becomes 8, then truncated; the
// argument is changed in place and the slider shows it.
void atualizarPicSlider(float& velocidade);

// Whether the window's switch of that key ("r2", "r18", ...) is pressed.
bool botaoSimulacaoPressionado(const char* chave);
// The slider's speed, 1 to 8.
int32_t velocidadeSimulacao();

// The tool position: upper point, its normal, lower point, its normal.
struct PosicaoFerramenta {
    double x = 0, y = 0, z = 0, nx = 0, ny = 0, nz = 0;
    double xb = 0, yb = 0, zb = 0, nxb = 0, nyb = 0, nzb = 0;
};
// Where the tool is going and where it was last drawn (reset at every run).
extern PosicaoFerramenta posicaoAlvo;
extern PosicaoFerramenta posicaoAnterior;

// What the last runs did, for the windows that report on it and for tests.
struct ResumoSimulacao {
    int32_t execucoes = 0;        // runs started since the window opened
    int32_t linhasDesenhadas = 0; // program lines whose move was drawn in the last run
    int32_t passos = 0;           // painted steps of the last run
    bool concluida = false;       // the last run reached the program's end
};
extern ResumoSimulacao resumoSimulacao;

// True when the in-memory program (group 0) holds a move to draw.
bool programaISOTemMovimento();

// The plot's last steps: the window shown with the face shaded or not, the
// engine run inside it until the window is closed, then the window hidden
// and the sketch restored. Nothing when the window is already running a
// simulation.
void ativarSimulacao2D(bool sombreado);

// The engine: waits for Simulate, walks the program (line by line in step
// mode), and returns when the simulation is no longer active.
void simularCorte2D();

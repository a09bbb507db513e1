// The ISO text box of the 3D simulation window: stop marks toggled on its
// lines (kept as line texts, shown in red), its keys (steering the view and
// the run while it is read-only, upper-case typing while it is editable) and
// the Shift+Ctrl right click that lets it fill the window and back.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/texto_rico.h"

// The marked lines, each the whole text of its line with its closing line
// feed, in the order they were marked. A mark is its text: two equal lines
// share one mark.
extern std::vector<std::string> marcasParadaISO;

// The box and the controls of its window that its keys act on. The window
// that shows the box keeps these and shows them.
struct CaixaISO {
    plataforma::TextoRico texto;
    bool bloqueada = false;   // read-only: the keys steer the view and the run
    bool modificado = false;  // an Enter typed into the editable text
    // The run buttons (Simulate, Step by step): pressed from the keys
    // without a click event.
    bool simular = false, passoAPasso = false;
    // The speed scroll bar and the slow-motion switch.
    int32_t velocidade = 1, velocidadeMinima = 1, velocidadeMaxima = 10;
    bool lento = false;
    // The window's caption (a single blank while the box fills the window)
    // and the geometry in pixels: window left, top, width, height; box left,
    // top, width, height; and the window's inner width and height.
    std::string titulo;
    std::array<int32_t, 4> janela{}, caixa{};
    int32_t larguraInterna = 0, alturaInterna = 0;
    std::array<int32_t, 8> geometriaSalva{};
    // One render pass of the 3D view after the keys changed it.
    std::function<void()> renderizar;
};

// Toggles the stop mark of the line that holds the caret.
void marcarParada(CaixaISO& caixa);
// Every mark removed and the whole text black (when Step by step becomes
// pressed); the caret stays.
void limparMarcasParada(CaixaISO& caixa);

// A key pressed (classic key code; shift 1 Shift, 2 Ctrl): true when the box
// swallows it.
bool teclaBaixadaCaixaISO(CaixaISO& caixa, int32_t codigo, int32_t shift);
// A character typed: the character to insert, 0 when it is swallowed (the
// read-only box hands every character to the main window's shortcuts).
int32_t teclaDigitadaCaixaISO(CaixaISO& caixa, int32_t caractere);
// A mouse button pressed on the box (1 left, 2 right; shift as above).
void mouseBaixadoCaixaISO(CaixaISO& caixa, int32_t botao, int32_t shift);

// The check of a line typed into the editable ISO box: 0 accepts it, any
// other value swallows its Enter. Every line is accepted in this system.
int32_t validarLinhaISO(const std::string& linha, int16_t modo);

// The small value dialogs: the two-value entry (two numbers and a base
// point, each with its calculator or pick button), the list to pick one value
// from, and the picker of the catalogued shapes.
#pragma once
#include "windows/app/main/estado_janela.h"
#include <cstdint>
#include <string>
#include <vector>

#include "windows/app/dialogs/janelas_valores.h"

// The top-left corner of the main window's drawing area on the screen, in
// twips, where the small dialogs put themselves; (0, 0) without the window.
PosicaoJanela posicaoAreaTrabalho();

// The drawing area on the screen, in pixels; all 0 without the window.
struct AreaNaTela {
    int x = 0, y = 0, largura = 0, altura = 0;
};
AreaNaTela areaTrabalho();
// The top-left corner (screen pixels) of a window of that size wanted at
// (x, y), moved as little as needed to lie inside the drawing area, so that
// it never covers the menus and tool bars; a window larger than the area
// keeps its top-left corner in the area's. Unchanged without the window.
void manterNaAreaTrabalho(int& x, int& y, int largura, int altura);

// ---- The two-value entry

// The one window, created on first use; its caption is general message 000.
JanelaValores& janelaXY();
// The outcome: "" while open, "ok" confirmed, "esc" cancelled.
const std::string& tagOkXY();
// Where the window puts itself: its bottom-right corner one pixel beyond the
// pointer (`x`, `y` in screen pixels), in twips at 15 a pixel; never left of
// or above the screen's corner, and inside the drawing area when the main
// window is there.
PosicaoJanela posicaoJanelaXY(int x, int y, int largura, int altura);
// Shows the window modally until OK or ESC; the calculator and pick buttons
// hide it while they run and show it again. The base point is picked on
// `janela`.
void mostrarJanelaXY(EstadoJanela& janela);
// The typed entry's protocol on the window: captions and values in, the
// texts out (the entry the statements ask for through their hook).
struct DialogoXY;
void abrirDialogoXY(EstadoJanela& janela, DialogoXY& dialogo);
// A digit or minus sign typed on the sketch while a pick waits: it begins the
// first value, and the pick goes on as a typed point.
void comecarValorXY(char caractere);

// ---- The list of values

JanelaEscolha& janelaEscolha();
// Shows `lista` (entry 0 the text shown at first, entries 1 on the choices)
// under `titulo` (one blank when empty); the text of the list when
// confirmed, "" when cancelled.
std::string escolherValorInterno(const std::string& titulo, const std::vector<std::string>& lista);

// ---- The catalogued shapes

JanelaBotoesImagem& janelaFormasCatalogadas();
// Shows the ten shapes; the box chosen (0 to 9), -1 when none.
int escolherFormaCatalogada();
// The catalogued profile statement: the shape picked, then its parameter
// table (cutting tables); "" when either is left without a choice.
std::string cortarPerfilCatalogado(EstadoJanela& estado);


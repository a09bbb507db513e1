// Printing the drawing: the print window's page (the drawing at a chosen
// scale through a view of its own, a page frame and a title block), its
// preview, and the print job through the printer interface.
#pragma once
#include <cstdint>
#include <string>

#include "platform/widgets/impressora.h"
#include "platform/widgets/superficie.h"

// The state of the print window; kept for the whole run (the corner and the
// title block's body survive closing the window; the body is emptied by
// every new-session reset through `esquecerLegenda`).
struct EstadoImpressao {
    double w = 0, h = 0;          // printable page, millimetres
    double escala = 1;            // paper millimetres per drawing millimetre
    double anguloDoVideo = 0;     // the sketch view's rotation when opened, degrees
    bool paisagem = false;
    int32_t cantoLegenda = 3;     // 0 top left, 1 top right, 2 bottom left, 3 bottom right
    int32_t corLegenda = 0;
    double alturaTexto = 0;       // title block text height, paper millimetres
    bool negrito = false, italico = false;
    std::string textoEscala;      // the scale box as shown
    std::string textoLegenda;     // the body, lines ended by CR LF
    std::string linhaDataLegenda; // the last line: date, time and scale
    double larguraLegenda = 0, alturaLegenda = 0;  // the box, paper millimetres
    bool montando = false;
};
extern EstadoImpressao estadoImpressao;

// The scale box's text read as a scale: "a:b" is a / b (a alone when b is no
// positive number), a single number is itself. False when it gives no
// positive value or one beyond a million either way.
bool lerEscala(const std::string& texto, double& escala);
// The scale as the box shows it: "2.00:1" above 1, else "1:2.00".
std::string formatarEscala(double escala);

// The default body of the title block: product, cutting header, program.
std::string legendaPadrao();
// Body (when empty), date line and box size, from the current settings.
void prepararLegenda();
void esquecerLegenda();

// The title block's text advance and line pitch, as fractions of its height.
inline constexpr double avancoCaractereLegenda = 0.9, passoLinhaLegenda = 1.5;

// Draws the whole page on `superficie` (in its pixels, the paper's
// printable area): frame, drawing at `estadoImpressao.escala` through view 5,
// title block, with print widths when `imprimindo`. It draws through a
// drawing context of its own; the view in use is put back afterwards, also
// when the drawing fails.
void desenharPaginaImpressa(plataforma::Superficie& superficie, bool imprimindo = false);

// Prints the page on `impressora` (its own page size); false, with the
// printer or file that failed in `erro`, when the printer failed.
bool imprimirPaginaDesenho(plataforma::ImpressoraDesenho& impressora, std::string& erro);

// The main window's print command: opens the print window on the current
// sketch view and returns when it closes. View 0 is left as it was.
void showPrint();

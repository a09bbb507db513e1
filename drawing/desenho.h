// The drawers of the document's objects: points, lines, circles and origins,
// profiles and cutting paths with their direction arrows and hatching, sets
// of points, sheet outlines and the coloured fills, and the one colour rule
// they all share.
#pragma once
#include <cstdint>
#include <vector>

#include "model/elemento.h"
#include "model/perfil.h"
#include "statements/technology/estado_cl.h"

// The sheet outlines `contornosChapa` (statements/technology/estado_cl.h): 0 the frame
// around the sheet, 1 the sheet outline, further records drawn like 1.
// The top z of the sheet, at which direction arrows are drawn.
extern double zTopoChapa;

// Chooses the pen colour of an object of `layer` whose kind colour is
// `corTipo` (selection colour kept, inactive layers, system or layer colours)
// and applies the pen. Nothing during the extents pass.
void aplicarCorElemento(int32_t layer, int32_t corTipo);

void desenharTabelaPontos();
void desenharTabelaLinhas();
void desenharTabelaCirculos();
void desenharOrigens();
// Whether origin `i` is drawn as an object of its own (its axis stubs, its
// ring and its mark): a defined origin other than the drawing's absolute
// one, while the geometry and the axes are shown. The absolute origin 0 is
// no object of the drawing; a pick finds an origin only where it is drawn.
bool origemDesenhada(size_t i);
void desenharElementoPonto(const Elemento& ponto);
// `desenhado` becomes true; `naoEstender` keeps the stored ends even while
// extended geometry is shown.
void desenharElementoReta(const Elemento& reta, bool& desenhado, bool naoEstender);
void desenharRetaDaTabela(const Elemento& reta);
void desenharElementoCirculo(const Elemento& circulo);
// Zooms onto a line or arc (its box enlarged by half its size on each side)
// and redraws; a point, or an element shorter than the geometric tolerance,
// only becomes the view's centre.
void enquadrarElemento(const Elemento& elemento);
void desenharCirculoDaTabela(const Elemento& circulo);

void desenharTabelaPerfis();
// The profile in the pen colour through the colour rule (white stays white);
// the colour is put back and the width set to 1 afterwards.
void desenharPerfilNaVista(const Perfil& perfil);
// The chain with its depth copy, second contour or path moves.
class PercursoFerramenta;
void desenharPercurso(const Perfil& perfil);
// A tool path drawn as its profile would be, move by move.
void desenharPercurso(const PercursoFerramenta& percurso);
void desenharSentidoPerfil(const Perfil& perfil);
void desenharSeta(const Elemento& ponto, double angulo, int32_t tamanho);
void desenharHachuras();
void desenharHachuraPerfil(const Perfil& perfil);

void desenharTabelaConjuntos();
void desenharConjuntoNaVista(int32_t numero);
void desenharContornosChapa();
// Fills the sheet in a dark colour and every part in a random colour of its
// own (only in an unturned, untilted view).
void colorirPecasDaChapa();
// Outlines and fills one closed profile (unturned, untilted view only).
void preencherPerfil(const Perfil& perfil, int32_t cor);
int32_t gerarCorAleatoria();

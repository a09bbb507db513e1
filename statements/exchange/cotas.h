// Dimensions, notes and free texts: the DIM and TXT statements that build them,
// the statement written back from a record, the measured value and the text
// drawn, the deletion of a dimension, and the plane geometry the drawing of a
// dimension shares with its value.
#pragma once
#include <cstdint>
#include <string>

#include "kernel/nucleo/vetor_plano.h"
#include "vocabulary/token.h"
#include "model/cota.h"

// DIM<n>, kind, elements, placement values, "text" (and TXT, X, Y, "text",
// a note at a point): builds one dimension, gives it its tree node, stores it
// under its number and draws it. Result 0; 1 after reporting a kind outside
// 0..16 or an argument it does not know (message 113); nothing is stored then.
int32_t interpretarComandoCota(LinhaPrograma& linha);

// The DIM statement of a record, numbered one above the highest dimension:
// lengths with one decimal in the current unit, angles in degrees.
std::string formatarTextoDaCota(const Cota& cota);

// The measured value as text in the current unit (the text's "mm" or "'"
// switches it) with the dimension style's decimals; empty for a free text.
std::string obterValorDaCota(const Cota& cota);
// The text as drawn: "//" a line break, the first "#" the measured value; with
// the nominal-value option a text with parentheses has them evaluated.
std::string obterTextoExibidoDaCota(const Cota& cota);

// The family of a kind: the icon key of its tree node ("d1p", "d2p", "dr",
// "dd", "d2l", "dl", "dpf", "txt").
std::string familiaDaCota(int32_t tipo);

// Deletes dimension n: its name (the slot becomes free) and its tree node go,
// the record stays. Numbers outside the table are ignored.
void cancelarCota(int32_t numero);

// The DIM statement of dimension n with its elements written as the
// coordinates of their points, as a copy to another layer stores it; "" for a
// free slot or a number outside the table.
std::string instrucaoCotaPorCoordenadas(int32_t numero);

// The option of the dimension-text dialog that evaluates the parenthesised
// expressions of a text without "#" (a nominal value written as a formula).
// Written by that dialog; off at start.
extern bool cotaValorNominal;

// Connects the deletion hooks of the delete statement, the copy of a
// dimension by coordinates and the table of dimensions by mark.
void ligarCotas();

// ---- Plane geometry of a dimension ----
// A line record: (x, y) = (sin, cos) of its direction, `raio` its signed
// distance from the origin, points p with p·n = raio where n = (sin, -cos) is
// its right normal; abscissas run along the direction (cos, sin).
inline Vetor direcaoDaReta(const Elemento& l) { return {l.y, l.x}; }
inline Vetor normalDireitaDaReta(const Elemento& l) { return {l.x, -l.y}; }
inline Vetor pontoNaReta(const Elemento& l, double t) {
    return l.raio * normalDireitaDaReta(l) + t * direcaoDaReta(l);
}
// Signed distance of p from the line, positive on the right of its direction.
inline double distanciaComSinal(const Elemento& l, Vetor p) { return escalar(p, normalDireitaDaReta(l)) - l.raio; }
inline Vetor peNaReta(const Elemento& l, Vetor p) { return p - distanciaComSinal(l, p) * normalDireitaDaReta(l); }
// The crossing of the two lines moved parallel by da and db (their signed
// distances from the origin increased by them); false when they are parallel.
bool cruzarRetasDeslocadas(const Elemento& a, double da, const Elemento& b, double db, Vetor& p);
inline Vetor pontoDe(const Elemento& e) { return {e.x, e.y}; }

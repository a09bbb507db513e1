// The three element tables (points, lines, circles) of the document: the
// stores that number a record by its registration mark, the free-number and
// last-used searches, temporary elements, and deleting, drawing and framing
// every object of one mark.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/elemento.h"
#include "model/tabela_elementos.h"

// Registration marks besides a positive number (the number to give) and 0
// (the first free number).
inline constexpr int32_t marcaTemporaria = -2;  // after the highest number; no tree node, not drawn
inline constexpr int32_t marcaManterNumero = -3; // keeps the number in `numero`; no tree node, not drawn

// The highest element number a table accepts. Numbers come from program text;
// one far beyond any drawing would make the table grow until memory runs out.
// It admits 999999, the number a name written without one asks for.
inline constexpr int32_t limiteElementos = 1000000;

// The largest magnitude a stored coordinate, radius, distance or angle may
// have: a thousand kilometres, beyond any sheet, yet far enough from the
// range of a double that the squares and sums of the constructions stay
// finite and a micrometre is still told apart.
inline constexpr double limiteGrandezaGeometrica = 1e9;

// True when the record's numbers are finite and within
// limiteGrandezaGeometrica.
bool testarValoresGeometricos(const Elemento& e);
// The test every store (elements, profiles, sets) makes first: when
// testarValoresGeometricos fails, message 51 ("Values impossible.") is
// reported (shown) with the current line and `nome`, and the result is false.
bool aceitarValoresGeometricos(const Elemento& e, const std::string& nome);

// Entries 1 points, 2 lines, 3 circles: the highest number each store has
// raised its table to. Written by the stores; never reset.
extern std::array<int32_t, 4> maximosElementos;

// -1 once the PTEMP statement ran (for the rest of the session): a search for
// a free point number then keeps the temporary points.
extern int32_t manterPontosTemporarios;

// Store a record under the number its mark gives and return that number. The
// caller's record gets `tipo`, `numero`, `nome` and the box (points also `raio`
// 0, full circles their angles); its `layer` is left. A number outside 1 to
// `limiteElementos` stores nothing: message 2 is reported (shown) and the
// result is 0; so do values aceitarValoresGeometricos refuses (message 51).
// The store records the change in the journal (kernel/geometry/
// diario_alteracoes.h: made, or changed when the slot held an element; a
// record not temporary with its tree node, and `desenhar` asking the view to
// draw it) and calls no window.
int32_t guardarElemento(Elemento& elemento, bool desenhar);  // by `tipo` 1, 2, 3; other kinds: 0
int32_t guardarPonto(Elemento& elemento, bool desenhar);
int32_t guardarReta(Elemento& elemento, bool desenhar);
// A circle whose two angles are both 0 is stored as a full circle in the
// direction of its radius; `circuloCompleto` makes it one whatever the angles.
int32_t guardarCirculo(Elemento& elemento, bool circuloCompleto, bool desenhar);

// Kinds 1, 2, 3 and the registered tables 6 (profiles), 7 (sets), 8 (parts).
// The point search first deletes the temporary points unless PTEMP ran.
int32_t obterPrimeiroIndiceLivre(int32_t tipo);  // other kinds: 0
int32_t obterUltimoIndiceUsado(int32_t tipo);    // highest in use + 1; other kinds: 1
// The kind's keyword and its first free number (P13, L4, PF5, GR2); "" for other kinds.
std::string gerarNomeAutomaticoElemento(int32_t tipo);

// Frees every temporary point and lowers `numPontos` to the highest in use.
void limparElementosTemporarios();

// Frees slot `elemento` of table `tipo` (1, 2, 3): number and mark 0, its
// removal (and its tree node's) recorded in the journal. Every road that frees a slot of a table, or writes a freed
// record into one, tells the searches through this or anotarElementoLivre,
// and every road that gives a slot the temporary mark without the store
// through anotarElementoTemporario, so that the number searches and the
// sweeps, which do not walk the whole table, stay right.
void liberarElemento(int32_t tipo, Elemento& elemento);
void anotarElementoLivre(int32_t tipo, int64_t numero);
void anotarElementoTemporario(int32_t tipo, int32_t numero);

// The table of a kind (1 points, 2 lines, 3 circles) and its highest number;
// and slot n of a kind, or null for another kind, for 0, negative numbers and
// numbers beyond the highest or beyond the slots that exist.
TabelaElementos& tabelaDeElementos(int32_t tipo);  // other kinds: the circles
int32_t maiorNumeroDeElementos(int32_t tipo);             // other kinds: 0
Elemento* elementoDaTabela(int32_t tipo, int64_t numero);

// A copy of point (1), line (2) or circle (3) |numero|, reversed when `numero`
// is negative; an empty record (kind 0) when there is none (a deleted slot
// included), reported with message 1 when `mostrarErros`.
Elemento obterElementoPLC(int32_t tipoElemento, int32_t numero, bool mostrarErros);

// Deletes the objects of one mark (0 stands for -2) in every table (nothing
// is redrawn). Drawing and framing them is the sketch's side
// (kernel/geometry/desenho_esboco.h).
void apagarElementosDaLinha(int32_t marca);

// A point record at (x, y), every other field empty.
Elemento criarPontoXY(double x, double y);

// Records that a node of the document tree goes (the tree drops it when the
// change is published); a missing node is ignored.
void removerNoArvore(const std::string& chave);

// The box of an element: points the point itself; lines and arcs their end
// points, an arc widened to each axis extreme it passes.
void calcularCaixaParaGuardar(Elemento& elemento);

// An empty hook kept for the entry code of profiles.
inline int32_t depurarElemento(const Elemento&, const std::string&) { return 0; }

// Representative point of a reference text of the current document: a point
// itself, the middle of a line, the centre of a circle, the perimeter
// centroid of a profile (PF), the first point of a set (SET). An empty
// record (tipo 0) when it names nothing known; a dimension (DIM) gives the
// point where its text was last drawn.
Elemento obterPontoCentralDoElemento(const std::string& referencia);

// The mean of the representative points of a comma-separated list of
// references, as the text "(x, y)"; references that name nothing are left
// out, and an empty text is returned when none is known.
std::string calcularCentroDaLista(const std::string& lista);

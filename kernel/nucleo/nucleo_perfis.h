// Geometric kernel, profile measures and searches: perimeter, closure,
// signed area (positive counter-clockwise), centres and centroids, the chord
// count of an arc, and the nearest-element searches over a profile.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/tolerancias.h"
#include "model/elemento.h"
#include "vocabulary/token.h"
#include "model/perfil.h"

// The distance under which two element ends are chained.
inline constexpr double distanciaEncadeamento = 0.1;

// Rebuilds the previous and next links of every element (ends closer than
// `distancia` are joined); may reverse unmatched elements, and is false
// when it did.
bool encadearElementosPerfil(Perfil& perfil, double distancia);

// The links the chaining leaves in each element: the previous element's
// index in `linhaOrigem`, the next one's in `marca`, or these for none.
inline constexpr int32_t semElementoAnterior = -1;
inline constexpr int32_t semElementoSeguinte = -2;

// Whether the chaining joins two ends (closer than `distancia`).
bool pontasPerto(double ax, double ay, double bx, double by, double distancia);

// The forward pass of the chaining over the elements a..b-1 alone, as if
// they were the whole profile (each looks for its next and its previous
// among them, cyclically), the previous of element a given beforehand
// (`anteriorDoPrimeiro`, an index or semElementoAnterior); the links are
// indices into `el`. No element is turned round.
void encadearBlocoPerfil(std::vector<Elemento>& el, int32_t a, int32_t b, int32_t anteriorDoPrimeiro, double distancia);

// Recomputes the box from the elements (only the quadrant points an arc
// passes count).
void calcularCaixaPerfil(Perfil& perfil, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// The box of one element: a point's own coordinates; a line's end points; an
// arc's end points widened by the quadrant points it passes. Other kinds
// keep their box.
void calcularCaixaElemento(Elemento& elemento, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// The box calcularCaixaElemento gives an element, read without changing
// the element: false (and `caixa` untouched) for the kinds that keep theirs.
struct CaixaElemento {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
};
bool caixaDaGeometria(const Elemento& elemento, CaixaElemento& caixa,
                      const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

double calcularPerimetroDoPerfil(const Perfil& perfil, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Whether the elements in use are listed in their order, each end meeting
// the next start within 0.1 and the last end the first start (one element
// only as an arc): such an outline is closed, and chaining it links each
// element to the next and turns none round.
bool perfilListadoEmOrdem(const Perfil& perfil);

// Chains the profile in place (0.1) and tells whether it is closed: one full
// circle, or every element has a predecessor and a successor.
bool testarPerfilFechado(Perfil& perfil, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Signed area, positive counter-clockwise, 0 when open or below 0.001 in
// magnitude. Every loop of a profile with several loops is summed. The
// profile is left as it was: an outline listed in its order is read in
// place, any other is chained and walked on a copy.
double calcularAreaPerfil(const Perfil& perfil, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// The same walk with each arc measured whole (its chord and the circular
// segment beyond it) where the area above samples it by 32 chords: for what
// the user reads as an area, such as the nesting summary.
double calcularAreaExataPerfil(const Perfil& perfil, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// The same area at the outline's own scale: 0 when open or below a
// billionth of the square of its width, as a chain that runs out and back
// over itself gives, so that a closed outline smaller than 0.001 (a dot
// of a drawing, a hole of an island at a scale of a thousandth) keeps its
// area and its sense. It is measured about the outline's own first point:
// the gaps of an outline closed within the chaining distance weigh as
// little far off (a round hole's kerf path 1e7 away) as near the origin.
double calcularAreaPerfilEmEscala(const Perfil& perfil, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// Whether a profile is closed (`fechado`: its statement says so; or its
// ends meet within the system tolerance) round no area at all: no cut can
// go round it. A point alone closes nothing.
bool perfilFechadoSemArea(const Perfil& perfil, bool fechado, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// An element's kind, geometry, box, links and marks, without its texts
// (name, construction code) and heights: what the measures read, written
// over `c`'s without the block a long name takes.
inline void copiarGeometriaElemento(const Elemento& e, Elemento& c) {
    c.tipo = e.tipo;
    c.layer = e.layer;
    c.marcaTrabalho = e.marcaTrabalho;
    c.marcaEntrada = e.marcaEntrada;
    c.numero = e.numero;
    c.linhaOrigem = e.linhaOrigem;
    c.marca = e.marca;
    c.x = e.x;
    c.y = e.y;
    c.raio = e.raio;
    c.inicio = e.inicio;
    c.fim = e.fim;
    c.xMin = e.xMin;
    c.xMax = e.xMax;
    c.yMin = e.yMin;
    c.yMax = e.yMax;
}
inline Elemento copiarGeometriaElemento(const Elemento& e) {
    Elemento c;
    copiarGeometriaElemento(e, c);
    return c;
}
// The elements in use with their kind, geometry, box, links and marks, but
// without their texts (name, construction code) and heights: all that the
// closure test and the area read, copied without an allocation per element
// (a long name lives outside the record).
Perfil copiarGeometriaPerfil(const Perfil& perfil);
// Signed area of the elements in array order, without chaining; 0 when the
// first and last unmarked elements do not meet within 0.1.
double calcularAreaSemEncadear(const Perfil& perfil, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Recomputes the box and returns its centre as a point record.
Elemento calcularCentroDoPerfil(Perfil& perfil, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// Centroid of the outline; an empty record (tipo 0) when the outline has no
// length.
Elemento calcularBaricentroPerimetro(const Perfil& perfil, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// Centroid of the area ((0, 0) when the area sums to nothing).
Elemento calcularBaricentroArea(const Perfil& perfil, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// The stored profile of a number, or null when there is none: the caller
// hands over the table the numbers name.
using PerfilPorNumero = std::function<const Perfil*(int32_t numero)>;

// The combined centroid of the profiles a point statement names from its
// third token on (each token's value, absolute and rounded, a profile
// number looked up through `perfilPorNumero`): area centroids weighted by
// +|area| for a PF name, -|area| for a PFI name, else the signed area; or
// outline centroids weighted by the perimeters. 0 with c written, or 1 with
// c untouched when a token names no profile or the weights sum to nothing.
int32_t calcularBaricentroDosPerfis(const LinhaPrograma& linha, const PerfilPorNumero& perfilPorNumero, Elemento& c,
                                    const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
int32_t calcularBaricentroPerimetroDosPerfis(const LinhaPrograma& linha, const PerfilPorNumero& perfilPorNumero,
                                             Elemento& c, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Chords and polygon radius with which an arc of `raio` and sweep `angulo`
// is approximated within the deviation `desvio` (>= 0).
void calcularCordasDoArco(double desvio, double raio, double angulo, double& raioPoligono,
                          int32_t& numCordas);

// A line through p perpendicular to line e (pointing to e's left), or the
// line from a circle's centre to p; an empty record for other kinds.
Elemento calcularRetaNormal(const Elemento& e, const Elemento& p, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Nearest start point of the unmarked line and arc elements, signed by q's
// side; 999999 (indice untouched) when none.
double procurarInicioMaisProximo(const Elemento& q, const Perfil& perfil, int32_t& indice,
                                 const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// The same among the elements listed (in increasing order) only.
double procurarInicioMaisProximo(const Elemento& q, const Perfil& perfil, int32_t& indice,
                                 std::span<const int32_t> candidatos,
                                 const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// The nearest of the elements listed (in increasing order) by projection,
// as procurarElementoMaisProximo measures it along no ray: signed by q's
// side, 999999 when none or when a tie of sides is left last.
double procurarElementoProjetadoMaisProximo(const Elemento& q, const Perfil& perfil, int32_t& indice,
                                            std::span<const int32_t> candidatos,
                                            const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// Nearest element (by projection, or along a ray from q at `angulo` when it
// is below 999999), signed by q's side; 999999 when none or a tie of sides.
double procurarElementoMaisProximo(Elemento& q, const Perfil& perfil, int32_t& indice, double angulo,
                                   int32_t ignorar, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Signed distance of q from the outline, corners included (each corner is
// rounded by a fillet of radius `tolerancias.geometrica`); `fechado` joins the
// last element to the first. 999999 when nothing projects or q is equally
// far on both sides.
double testarPontoNoContorno(const Elemento& q, const Perfil& perfil, int32_t fechado, int32_t& indice,
                             const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// The corners testarPontoNoContorno reads of an outline: the fillet after
// each element that has one. They depend on the outline, `fechado` and the
// tolerances alone, so that many points measured against one outline have
// its corners made once.
struct CantosDoContorno {
    std::vector<bool> tem;
    std::vector<Elemento> concordancias;
};
CantosDoContorno prepararCantosDoContorno(const Perfil& perfil, int32_t fechado,
                                          const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// testarPontoNoContorno with the corners prepared for the same outline,
// `fechado` and tolerances: the same answer and index.
double testarPontoNoContorno(const Elemento& q, const Perfil& perfil, const CantosDoContorno& cantos, int32_t& indice,
                             const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

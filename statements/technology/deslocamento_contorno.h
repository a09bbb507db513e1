// The kerf offset of a contour on the element work file: the element-file
// geometry it needs (line abscissae, arc angles, closure) and the offset of
// a prepared cut range, appended to PRF3 as the new range.
#pragma once
#include <cstdint>
#include <vector>

#include "statements/technology/arquivos_trabalho.h"

// One element slot (upper A or lower B) of a PRF3 record, by reference.
struct ElementoArquivo {
    int16_t& tipo;
    int16_t& numero;
    double* p;    // P1..P5 as p[0]..p[4]
    double* ini;  // start x, y
    double* fim;  // end x, y
};
ElementoArquivo elementoSuperior(RegistroElementoPRF3& r);
ElementoArquivo elementoInferior(RegistroElementoPRF3& r);

// The abscissa of (x, y) along a line of sine s and cosine c.
double abscissaNaReta(double s, double c, double x, double y);
// A line's start and end abscissae from its points.
void calcularLadoCompensacao(ElementoArquivo e);
// An arc's start and end angles (radians) from its centre, signed radius and
// end points: counter-clockwise arcs run up from the start angle, clockwise
// ones down; equal end points make a full turn.
void calcularAngulosArco(ElementoArquivo e);
// True when the upper end of `ultimo` lies within 0.0001 of the upper start of
// `primeiro`.
bool testarPerfilFechado(const RegistroElementoPRF3& primeiro, const RegistroElementoPRF3& ultimo);
// The element reversed in place (lines: direction negated; lines and arcs:
// distance or radius negated, ends and parameters exchanged).
void inverterElementoArquivo(ElementoArquivo e);

// Offsets the records (in cut order) by the signed distance `d` (positive to
// the right of travel) and reconnects neighbours: line joins forward, corner
// arcs (number 0, offset radius |d|) collapsed onto the joint of their
// neighbours. The number of records never changes.
void deslocarRegistros(std::vector<RegistroElementoPRF3>& registros, double d);

// Kerf compensation of the prepared range primeiroRegistroContorno ..
// ultimoRegistroContorno of PRF3 (backwards when the first is the greater):
// appended in ascending cut order at proximoRegistroPRF3 and offset by `d`; the
// range variables then name the new range. A profile of two contours is
// copied without offset (message 99 when d is not 0). False after a file
// error (already reported). `faixa`, when given and holding as many records
// as the range, is the range as it was written (ascending) and is not read
// back; on success it holds the new range as written.
bool deslocarPerfil(double d, std::vector<RegistroElementoPRF3>* faixa = nullptr);

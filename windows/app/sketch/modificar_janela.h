// The modify-geometry palette's commands: the key of a button routed to its
// tool, and the tools that compose their statement from picks and answers.
#pragma once
#include "windows/app/main/estado_janela.h"
#include <cstdint>
#include <string>

#include "language/modo_linha.h"

class JanelaPrincipal;

// Routes a palette key ("r1".."r17") to its tool; any other key does
// nothing. The drawing surface takes the focus.
void executarBotaoModificar(JanelaPrincipal& janela, const std::string& chave);

// The mirror tool: the mirror and the elements asked in one panel, then
// "ESPEL, mirror[, A angle], elements[, CANC]" stored. Always 0.
int32_t pedirParametrosESPGEO(EstadoJanela& estado);
// The apply-geometry tool: the APGEO panel again and again until cancelled;
// each confirmation stores one NEST statement (copies of the objects at the
// typed points, or at a point picked with the objects hanging on the
// cursor). Several repetitions without a distance or a turn say message 14
// and store nothing.
int32_t aplicarGeometria(EstadoJanela& estado);
// A key while apply geometry waits for its point with the objects on the
// cursor: Home turns them by the angle step anticlockwise, Page Up
// clockwise (a tenth of the step with Shift, bit 0 of `shift`), Clear a
// quarter turn (an eighth with Shift), End mirrors them in X and Page Down in
// Y; the statement then takes that angle and those mirrors. True when the
// key was one of these and the tool was waiting.
bool teclaGeometriaAplicada(int32_t codigo, int32_t shift);
// The delete tool: picks one object after another, asks before each
// "DEL, reference" is stored; an applied part is refused. Always 0.
int32_t cancelarElementosInterativo(EstadoJanela& estado);
// Extend: an element, then its limit; the end on the far side of the limit
// from the first pick moves to it ("CLIPn, element, limit"). Always 0.
int32_t estenderExtremoInterativo(EstadoJanela& estado);
// Join: two elements trimmed or extended to their crossing, each keeping the
// side it was picked on. Always 0.
int32_t unirElementosInterativo(EstadoJanela& estado);
// Cancel to intersection: the piece of a picked line or circle between the
// nearest crossings on either side of the pick is removed. Always 0.
int32_t cancelarAteIntersecaoInterativo(EstadoJanela& estado);
// Split: a line or circle, then points on it, each a split point; the
// element keeps its emphasis. Always 1.
int32_t dividirElementoInterativo(EstadoJanela& estado);
// Adjust: the merge and the trim of the chosen lines and circles in one
// line stored in `modo`, and a summary of what changed. The list used.
std::string pedirParametrosDXF3(EstadoJanela& estado, ModoLinha modo);

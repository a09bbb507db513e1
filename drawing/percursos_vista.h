// The cutting result on the sketch: the sheet outlines, the tool paths made
// from the CL files of the last generation (the backplot), their hit test,
// and the plot of the tool path.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "model/elemento.h"

// The cutting routines' working marks, as a path in colour `cor` drawn over
// the picture shown (automatic redraw off), so that the next redraw takes
// them away; the pen is given back as it was. Nothing without a drawing area.
void desenharMarcasCorteNaVista(std::span<const Elemento> elementos, int32_t cor);

// The sheet outlines (shown while the tree's technology node is checked).
void desenharChapaTecnologia();
// The tool paths of records 1 on whose tree node is checked, after the
// paths were made again from new CL output (atualizarPercursos: no ISO
// program is written or read for a redraw).
void desenharPercursoNaVista();
// The path element nearest to the cursor (`cursorElementos` entry 0) strictly
// closer than `tolerancia`, among the paths whose tree node is checked: a
// copy goes to `achado` with its mark set to the path's record number and
// `tolerancia` becomes its distance. Nothing changes when none is closer.
void procurarPercursoNoCursor(double& tolerancia, Elemento& achado);
// The plot of the tool path: the program built again in memory and read
// back; the backplot itself is drawn by desenharBackplot.
void plotarPercursoFerramenta();
// Every path record, record 0 included, drawn over the sketch as screen
// marks (gone at the next redraw), whatever the tree shows.
void desenharBackplot();

// A technology node's tool paths made the emphasised profile, chosen by the
// node's text: the number after the length of the cut word ("CUT3" reads 3,
// a text without a number 0) picks every path whose key text reads as that
// number; each in turn goes to profile 0 (its first element named "PF0")
// and to the emphasis record and is shown, so the last one stays. The
// length, angle and offset words of the cut (English "L", "A", "OFF") pick
// nothing. Returns
// the perimeter of the last path shown, -1 when none was.
double localizarPerfilZero(const std::string& texto);
// The tool path whose key is exactly `chave` made the emphasised profile and
// shown; false (nothing changed) when no path has that key.
bool selecionarPerfilNome(const std::string& chave);

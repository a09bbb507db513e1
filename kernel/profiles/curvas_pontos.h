// Curves through an ordered list of points made only of arcs (and lines
// where an arc degenerates): the multiarc curve and the Bezier spline.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/elemento.h"
#include "model/perfil.h"
#include "texts/codigo_mensagem.h"

// The cubic with control points p0..p3 as one or two arcs (a flat piece
// becomes a line); the number of elements written (1 or 2).
int32_t calcularArcoPorPontos(const Elemento& p0, const Elemento& p1, const Elemento& p2, const Elemento& p3,
                              Elemento& primeiro, Elemento& segundo);

// Multiarc through the first `quantidade` points: 0, or 47 with fewer than
// three distinct points. A closed list (last point equal to the first) gets
// one more entry, a copy of the second point. `numero` below 0 hands the
// profile back in `perfil` and stores nothing; otherwise guardarPerfil.
CodigoMensagem construirPoliarc(std::vector<Elemento>& pontos, int32_t quantidade, int32_t numero, const std::string& nome,
                         Perfil& perfil);

// Spline whose control polygon is the points, in groups of three after the
// first: 0, or 47.1 with three points or less. Storing as construirPoliarc.
CodigoMensagem construirSpline(const std::vector<Elemento>& pontos, int32_t quantidade, int32_t numero,
                      const std::string& nome, Perfil& perfil);

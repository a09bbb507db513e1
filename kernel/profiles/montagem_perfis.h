// Building a profile element by element: an empty list, an element appended
// after the ones in use, the arcs' angles brought to their usual range, and
// a rectangle.
#pragma once

#include <vector>

#include "model/elemento.h"
#include "model/perfil.h"

// A profile holding exactly these elements (one spare record when none).
Perfil perfilComElementos(std::vector<Elemento> elementos);

// An empty element list (one spare record, none in use).
void iniciarElementos(Perfil& perfil);
// Appends at index elementosAtivos, growing the list when needed.
void anexarElemento(Perfil& perfil, const Elemento& e);
// Normalises the angles of every arc of the profile.
void normalizarArcosPerfil(Perfil& perfil);
// A rectangle of four lines, counter-clockwise from its lower-left corner
// (x0 - folga, y0 - folga), with its box.
void criarPerfilRetangulo(Perfil& perfil, double folga, double comprimento, double largura, double x0, double y0);

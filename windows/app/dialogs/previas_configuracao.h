// The settings dialog's previews: small pictures drawn with the sketch's own
// drawing routines (the grid and axes, a dimension style, the colours and
// widths of every kind, the whole drawing with its layer colouring) and the
// font sample, each redrawn as the user edits what it shows.
#pragma once
#include <cstdint>
#include <string>

#include "model/parametros_sistema.h"
#include "platform/widgets/superficie.h"

namespace plataforma {
class SuperficieImagem;
class SuperficieRaster;
}  // namespace plataforma

// pictureGrade is the grid and origin tab's picture; the others the dimension
// style, font, colour and layer tabs'.
enum class PreviaConfiguracao { pictureGrade, cotas, fonte, cores, layers };

// The picture box of a preview (its widget goes on the dialog's tab) and the
// surface it shows.
plataforma::SuperficieImagem& imagemPrevia(PreviaConfiguracao previa);
plataforma::SuperficieRaster& superficiePrevia(PreviaConfiguracao previa);

// The grid and axes as the sketch draws them with the grid button pressed,
// about an origin at (x, y) millimetres turned by `angulo` radians, with the
// steps (passoX, passoY). The sketch's origins, steps and buttons are left as
// they were.
void desenharConfigGrade(double x, double y, double angulo, double passoX, double passoY);
// Two points and three dimensions (true distance, radius, diameter) in the
// dimension style `estilo` and the dimension colour.
void desenharConfigCotas(const EstiloCota& estilo);
// Lines of the two sample messages, alternating from the top, in `fonte`
// (3.7 pixels a millimetre of its height) and the text colour. A height of 0
// or below draws nothing: the picture keeps what it showed.
void mostrarFonte(const FonteTexto& fonte);
// The grid and axes and one sample of each kind in its colour and width.
void desenharConfigCores();
// The whole drawing fitted into the picture, with the current layer,
// visibility and colouring rules.
void redesenharParametros();

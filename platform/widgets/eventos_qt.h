// Inside platform/ only (it names Qt types): a mouse event sent to a widget
// through the toolkit's own road, as the user gives it (for tests), and the
// frame the window system puts round a window.
#pragma once
#include <QWidget>

#include "platform/widgets/controles.h"

namespace plataforma {

// At (x, y) in the widget's pixels; for a move `botao` is the button held.
void enviarMouse(QWidget* w, SuperficieImagem::EventoMouse evento, int botao, int shift, double x, double y);

// The widths the frame of window `w` adds round its client area, each side
// (all 0 before it is first shown, or where the window system draws none).
void margensMoldura(const QWidget* w, int& esquerda, int& topo, int& direita, int& baixo);

}  // namespace plataforma

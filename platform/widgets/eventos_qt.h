// Inside platform/ only (it names Qt types): a mouse event sent to a widget
// through the toolkit's own road, as the user gives it (for tests).
#pragma once
#include <QWidget>

#include "platform/widgets/controles.h"

namespace plataforma {

// At (x, y) in the widget's pixels; for a move `botao` is the button held.
void enviarMouse(QWidget* w, SuperficieImagem::EventoMouse evento, int botao, int shift, double x, double y);

}  // namespace plataforma

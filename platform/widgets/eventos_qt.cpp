// Mouse events sent through the toolkit's road, and a window's frame.
#include "platform/widgets/eventos_qt.h"

#include <algorithm>

#include <QCoreApplication>
#include <QMouseEvent>

#include "platform/widgets/teclas_qt.h"

namespace plataforma {

// Turns a mouse action into a Qt event and delivers it before returning, and measures a window's
// frame as the gap between its outer and client rectangles. A null widget gives no event and four
// zeros.
void enviarMouse(QWidget* w, SuperficieImagem::EventoMouse evento, int botao, int shift, double x, double y) {
    if (!w) return;
    const QPointF local(x, y);
    QEvent::Type tipo = QEvent::MouseMove;
    Qt::MouseButton qual = botaoQt(botao);
    Qt::MouseButtons seguros = qual;
    switch (evento) {
        case SuperficieImagem::EventoMouse::pressionar: tipo = QEvent::MouseButtonPress; break;
        case SuperficieImagem::EventoMouse::soltar:
            tipo = QEvent::MouseButtonRelease;
            // The released button is the cause of the event, but no longer among those held.
            seguros = Qt::NoButton;
            break;
        case SuperficieImagem::EventoMouse::duploClique: tipo = QEvent::MouseButtonDblClick; break;
        // A move has no button as its cause; `botao` stays in the held set, which makes it a drag.
        case SuperficieImagem::EventoMouse::mover: qual = Qt::NoButton; break;
    }
    QMouseEvent e(tipo, local, w->mapToGlobal(local), qual, seguros, modificadores(shift));
    QCoreApplication::sendEvent(w, &e);
}

void margensMoldura(const QWidget* w, int& esquerda, int& topo, int& direita, int& baixo) {
    esquerda = topo = direita = baixo = 0;
    if (!w) return;
    const QRect g = w->geometry(), f = w->frameGeometry();
    esquerda = std::max(0, g.left() - f.left());
    topo = std::max(0, g.top() - f.top());
    direita = std::max(0, f.right() - g.right());
    baixo = std::max(0, f.bottom() - g.bottom());
}

}  // namespace plataforma

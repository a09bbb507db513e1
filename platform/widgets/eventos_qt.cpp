// Mouse events sent through the toolkit's road.
#include "platform/widgets/eventos_qt.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "platform/widgets/teclas_qt.h"

namespace plataforma {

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
            seguros = Qt::NoButton;
            break;
        case SuperficieImagem::EventoMouse::duploClique: tipo = QEvent::MouseButtonDblClick; break;
        case SuperficieImagem::EventoMouse::mover: qual = Qt::NoButton; break;
    }
    QMouseEvent e(tipo, local, w->mapToGlobal(local), qual, seguros, modificadores(shift));
    QCoreApplication::sendEvent(w, &e);
}

}  // namespace plataforma

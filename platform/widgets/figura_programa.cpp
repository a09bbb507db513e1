// The program's own picture drawn in code.
#include "platform/widgets/figura_programa.h"

#include <QPainter>
#include <QPen>

namespace plataforma {

// Paints on a fixed 64 by 64 transparent canvas, so the coordinates below are in that grid, and
// scales the result when `lado` differs.
QPixmap figuraDoPrograma(int lado) {
    QPixmap figura(64, 64);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 52, 70), 2));
    p.setBrush(QColor(150, 162, 178));
    p.drawRoundedRect(6, 10, 52, 44, 4, 4);
    p.setPen(QPen(QColor(255, 200, 0), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(26, 32), 11, 11);
    p.setPen(QPen(QColor(220, 40, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(42, 20), QPointF(52, 44));
    // The painter lets go of the pixmap here, before it is returned or scaled.
    p.end();
    return lado == 64 ? figura : figura.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace plataforma

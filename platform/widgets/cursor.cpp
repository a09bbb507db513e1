// The mouse pointer through Qt's override cursor, and its place.
#include "platform/widgets/cursor.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace plataforma {
namespace {
Cursor atual = Cursor::padrao;
int quadro = 0;  // the busy picture shown, 0 none

Qt::CursorShape forma(Cursor c) {
    switch (c) {
        case Cursor::ocupado: return Qt::WaitCursor;
        case Cursor::lapis: return Qt::CrossCursor;
        case Cursor::cruz: return Qt::CrossCursor;
        case Cursor::mao: return Qt::PointingHandCursor;
        case Cursor::mover: return Qt::SizeAllCursor;
        case Cursor::ampliar: return Qt::SizeVerCursor;
        case Cursor::girar: return Qt::ClosedHandCursor;
        case Cursor::vedado: return Qt::ForbiddenCursor;
        case Cursor::padrao: break;
    }
    return Qt::ArrowCursor;
}
// The picture shown changed in place: taking the override away and setting
// another would show, for an instant, the pointer of the window beneath.
void trocarPonteiro(const QCursor& novo) {
    if (QApplication::overrideCursor()) QApplication::changeOverrideCursor(novo);
    else QApplication::setOverrideCursor(novo);
}
}  // namespace

void definirCursor(Cursor cursor) {
    atual = cursor;
    // A busy picture stays while the pointer stays busy.
    if (cursor == Cursor::ocupado && quadro > 0) return;
    quadro = 0;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // Every statement of a run sets the pointer again: when the shape shown
    // is already that one, replacing it would only send the same request to
    // the window system once per statement.
    const QCursor* mostrado = QApplication::overrideCursor();
    if (cursor == Cursor::padrao ? !mostrado : mostrado && mostrado->shape() == forma(cursor)) return;
    if (cursor == Cursor::padrao) QApplication::restoreOverrideCursor();
    else trocarPonteiro(QCursor(forma(cursor)));
}

Cursor cursorAtual() { return atual; }

void definirQuadroCursorOcupado(int novo) {
    if (novo < 1 || novo > 12) return;
    atual = Cursor::ocupado;
    quadro = novo;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // A dial with its hand at the twelfth of a turn the picture stands for.
    QPixmap figura(32, 32);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    const double angulo = novo * 3.14159265358979 / 6;
    p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(16 + 10 * std::sin(angulo), 16 - 10 * std::cos(angulo)));
    p.end();
    trocarPonteiro(QCursor(figura, 16, 16));
}

int quadroCursorOcupado() { return quadro; }

PontoTela posicaoPonteiroTela() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void definirPosicaoPonteiroTela(const PontoTela& ponto) { QCursor::setPos(ponto.x, ponto.y); }

}  // namespace plataforma

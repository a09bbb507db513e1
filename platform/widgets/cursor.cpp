// The mouse pointer through Qt's override cursor, and its place.
#include "platform/widgets/cursor.h"

#include <QApplication>
#include <QCursor>

namespace plataforma {
namespace {
Cursor atual = Cursor::padrao;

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
}  // namespace

void definirCursor(Cursor cursor) {
    atual = cursor;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // Every statement of a run sets the pointer again: when the shape shown
    // is already that one, replacing it would only send the same request to
    // the window system once per statement.
    const QCursor* mostrado = QApplication::overrideCursor();
    if (cursor == Cursor::padrao ? !mostrado : mostrado && mostrado->shape() == forma(cursor)) return;
    QApplication::restoreOverrideCursor();
    if (cursor != Cursor::padrao) QApplication::setOverrideCursor(QCursor(forma(cursor)));
}

Cursor cursorAtual() { return atual; }

PontoTela posicaoPonteiroTela() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void definirPosicaoPonteiroTela(const PontoTela& ponto) { QCursor::setPos(ponto.x, ponto.y); }

}  // namespace plataforma

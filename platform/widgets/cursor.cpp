// The mouse pointer through Qt's override cursor, and its place.
#include "platform/widgets/cursor.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QWidget>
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

// A dial with its hand at the twelfth of a turn `numero` stands for.
QCursor mostrador(int numero) {
    QPixmap figura(32, 32);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 16), 13, 13);
    const double angulo = numero * 3.14159265358979 / 6;
    p.setPen(QPen(QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 16), QPointF(16 + 10 * std::sin(angulo), 16 - 10 * std::cos(angulo)));
    p.end();
    return QCursor(figura, 16, 16);
}

// The pointer of `atual` (and its busy picture) put on screen.
void mostrarAtual() {
    if (quadro > 0) {
        trocarPonteiro(mostrador(quadro));
        return;
    }
    // Every statement of a run sets the pointer again: when the shape shown
    // is already that one, replacing it would only send the same request to
    // the window system once per statement.
    const QCursor* mostrado = QApplication::overrideCursor();
    if (atual == Cursor::padrao ? !mostrado : mostrado && mostrado->shape() == forma(atual)) return;
    if (atual == Cursor::padrao) QApplication::restoreOverrideCursor();
    else trocarPonteiro(QCursor(forma(atual)));
}

// While a modal window waits for the user (a box during a run, a dialog)
// the pointer is the normal arrow: a busy clock over a question would say
// the program is still at work. The pointer the program sets meanwhile is
// kept and shown once the last modal window closes.
class EsperaDoUsuario : public QObject {
public:
    bool esperando() const { return !abertas_.isEmpty(); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if (tipo != QEvent::Show && tipo != QEvent::Hide) return false;
        auto* janela = qobject_cast<QWidget*>(objeto);
        if (!janela || !janela->isWindow()) return false;
        if (tipo == QEvent::Show && janela->isModal() && !abertas_.contains(janela)) {
            abertas_.insert(janela);
            if (abertas_.size() == 1 && QApplication::overrideCursor()) {
                QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
                setaPosta_ = true;
            }
        } else if (tipo == QEvent::Hide && abertas_.remove(janela) && abertas_.isEmpty() && setaPosta_) {
            setaPosta_ = false;
            QApplication::restoreOverrideCursor();
            mostrarAtual();
        }
        return false;
    }

private:
    QSet<QObject*> abertas_;
    bool setaPosta_ = false;
};

// Watches the application's windows from the first pointer the program sets.
// (A new application, as a test may make, gets a watcher of its own.)
EsperaDoUsuario* esperaDoUsuario() {
    static QPointer<EsperaDoUsuario> olho;
    if (!olho || olho->parent() != QCoreApplication::instance()) {
        olho = new EsperaDoUsuario;
        olho->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(olho);
    }
    return olho;
}
}  // namespace

void definirCursor(Cursor cursor) {
    atual = cursor;
    // A busy picture stays while the pointer stays busy.
    if (cursor == Cursor::ocupado && quadro > 0) return;
    quadro = 0;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (esperaDoUsuario()->esperando()) return;
    mostrarAtual();
}

Cursor cursorAtual() { return atual; }

void definirQuadroCursorOcupado(int novo) {
    if (novo < 1 || novo > 12) return;
    atual = Cursor::ocupado;
    quadro = novo;
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (esperaDoUsuario()->esperando()) return;
    trocarPonteiro(mostrador(novo));
}

int quadroCursorOcupado() { return quadro; }

PontoTela posicaoPonteiroTela() {
    const QPoint p = QCursor::pos();
    return {p.x(), p.y()};
}

void definirPosicaoPonteiroTela(const PontoTela& ponto) { QCursor::setPos(ponto.x, ponto.y); }

}  // namespace plataforma

// Qt implementation of the light-position dialog's window.
#include "platform/widgets/dialogo_luz_ogl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <array>

#include "platform/widgets/aplicacao.h"
#include "platform/widgets/eventos_qt.h"
#include "platform/widgets/teclas_qt.h"

namespace plataforma {

namespace {

// Draws a square view with four round markers and reports its mouse in a scale whose origin is the
// middle of the window. DialogoLuzOGL owns one WidgetLuz and passes its events on to the owner's
// callbacks; the owner answers by moving markers, whose corners the widget keeps in `cantos` and
// paints. mostrarModal and fechar share the flag `aberto`, and the modal wait ends once it is
// false. The close box only asks, so the owner has to call fechar. With a side of 300 the scale
// runs from -150 to 150.
constexpr int lado = 300;
// Diameters by marker index. paintEvent and ladoMarcador both read them, so the owner reckons with
// the sizes drawn.
constexpr std::array<int, 4> lados = {12, 8, 16, 8};

class WidgetLuz : public QWidget {
public:
    // A corner, not a centre: marker 1, 8 pixels wide, is centred on the origin at (-4, -4).
    std::array<QPointF, 4> cantos{};  // left, top of each marker in the scale
    std::function<void(SuperficieImagem::EventoMouse, int, double, double)> mouse;
    std::function<void()> ativar, desativar, fechar;
    bool aberto = false;

    WidgetLuz() {
        setFixedSize(lado, lado);
        // Without tracking, Qt sends moves only while a button is held.
        setMouseTracking(true);
    }
    // Widget to scale: (150, 150) becomes (0, 0) and (0, 300) becomes (-150, 150).
    QPointF escala(const QPointF& p) const { return p - QPointF(width() / 2.0, height() / 2.0); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(40, 48, 60));
        p.setPen(QColor(90, 100, 115));
        p.drawLine(width() / 2, 0, width() / 2, height());
        p.drawLine(0, height() / 2, width(), height() / 2);
        const QColor cores[4] = {QColor(120, 120, 120), QColor(255, 255, 255), QColor(255, 220, 60),
                                 QColor(255, 150, 40)};
        // Painting order is stacking order: marker 2 comes last and covers the others where they
        // overlap.
        for (int i : {0, 1, 3, 2}) {
            const QPointF c = cantos[static_cast<size_t>(i)] + QPointF(width() / 2.0, height() / 2.0);
            const int l = lados[static_cast<size_t>(i)];
            p.setBrush(cores[i]);
            p.setPen(Qt::black);
            p.drawEllipse(QRectF(c.x(), c.y(), l, l));
        }
    }
    void mousePressEvent(QMouseEvent* e) override { enviar(SuperficieImagem::EventoMouse::pressionar, e); }
    void mouseMoveEvent(QMouseEvent* e) override { enviar(SuperficieImagem::EventoMouse::mover, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { enviar(SuperficieImagem::EventoMouse::soltar, e); }
    void showEvent(QShowEvent*) override {
        if (ativar) ativar();
    }
    void hideEvent(QHideEvent*) override {
        if (desativar) desativar();
    }
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (fechar) fechar();
    }

private:
    void enviar(SuperficieImagem::EventoMouse evento, QMouseEvent* e) {
        if (!mouse) return;
        // A move event names no button of its own, so the held ones are taken, cut to the lowest
        // three bits.
        const int botao = evento == SuperficieImagem::EventoMouse::mover
                              ? botaoMouse(Qt::MouseButton(int(e->buttons()) & 7))
                              : botaoMouse(e->button());
        const QPointF p = escala(e->position());
        mouse(evento, botao, p.x(), p.y());
        update();
    }
};

}  // namespace

struct DialogoLuzOGL::Dados {
    WidgetLuz* janela = new WidgetLuz;
    // The window has no Qt parent that would delete it.
    ~Dados() { delete janela; }
};

DialogoLuzOGL::DialogoLuzOGL() : dados_(std::make_unique<Dados>()) {
    WidgetLuz* j = dados_->janela;
    j->setWindowFlags(Qt::Dialog);
    j->setWindowModality(Qt::ApplicationModal);
    // The lambdas look the callbacks up at each event, so the owner may set or replace them after
    // construction.
    j->mouse = [this](SuperficieImagem::EventoMouse e, int b, double x, double y) {
        if (aoMouse) aoMouse(e, b, x, y);
    };
    j->ativar = [this] {
        if (aoAtivar) aoAtivar();
    };
    j->desativar = [this] {
        if (aoDesativar) aoDesativar();
    };
    j->fechar = [this] {
        if (aoPedirFechar) aoPedirFechar();
    };
}
DialogoLuzOGL::~DialogoLuzOGL() = default;

void DialogoLuzOGL::definirTitulo(const std::string& titulo) {
    dados_->janela->setWindowTitle(QString::fromStdString(titulo));
}
std::string DialogoLuzOGL::titulo() const { return dados_->janela->windowTitle().toStdString(); }
int DialogoLuzOGL::larguraEscala() const { return dados_->janela->width(); }
int DialogoLuzOGL::alturaEscala() const { return dados_->janela->height(); }

int DialogoLuzOGL::ladoMarcador(int indice) const {
    return indice >= 0 && indice < 4 ? lados[static_cast<size_t>(indice)] : 0;
}
void DialogoLuzOGL::moverMarcador(int indice, double esquerda, double topo) {
    if (indice < 0 || indice >= 4) return;
    dados_->janela->cantos[static_cast<size_t>(indice)] = QPointF(esquerda, topo);
    dados_->janela->update();
}
void DialogoLuzOGL::posicaoMarcador(int indice, double& esquerda, double& topo) const {
    // A bad index leaves both outputs as they were, so the caller should give them a value first.
    if (indice < 0 || indice >= 4) return;
    esquerda = dados_->janela->cantos[static_cast<size_t>(indice)].x();
    topo = dados_->janela->cantos[static_cast<size_t>(indice)].y();
}

void DialogoLuzOGL::mostrarModal() {
    WidgetLuz* j = dados_->janela;
    // Set before show, which runs aoAtivar: a fechar called from there clears it again and the
    // wait finds its condition already met.
    j->aberto = true;
    j->show();
    j->raise();
    j->activateWindow();
    esperarModal("luz", "Light position: " + titulo(), [j] { return !j->aberto; });
    j->aberto = false;
    j->hide();
}
void DialogoLuzOGL::fechar() {
    dados_->janela->aberto = false;
    dados_->janela->hide();
}
bool DialogoLuzOGL::visivel() const { return dados_->janela->isVisible(); }

void DialogoLuzOGL::posicaoPonteiro(int& x, int& y) {
    const QPoint p = QCursor::pos();
    x = p.x();
    y = p.y();
}
void DialogoLuzOGL::moverPonteiroTela(int x, int y) { QCursor::setPos(x, y); }
// Scale back to screen, rounded to whole pixels: (-10.4, 0) is 139.6, 150 in the widget, so local
// point (140, 150).
void DialogoLuzOGL::moverPonteiro(double x, double y) {
    WidgetLuz* j = dados_->janela;
    const QPoint local(static_cast<int>(std::lround(x + j->width() / 2.0)),
                       static_cast<int>(std::lround(y + j->height() / 2.0)));
    QCursor::setPos(j->mapToGlobal(local));
}

// Adds the half size that `escala` takes off again: (20, -30) is sent at (170, 120) and reported
// as (20, -30).
void DialogoLuzOGL::simularMouse(SuperficieImagem::EventoMouse evento, int botao, double x, double y) {
    WidgetLuz* j = dados_->janela;
    enviarMouse(j, evento, botao, 0, x + j->width() / 2.0, y + j->height() / 2.0);
}

void DialogoLuzOGL::simularPedidoFechar() {
    // sendEvent delivers at once and does not take the event over, so it can live on the stack.
    QCloseEvent e;
    QApplication::sendEvent(dados_->janela, &e);
}
bool DialogoLuzOGL::gravarCaptura(const std::string& arquivo) const {
    return dados_->janela->grab().save(QString::fromStdString(arquivo), "PNG");
}

}  // namespace plataforma

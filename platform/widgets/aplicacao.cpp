// The Qt application object behind plataforma::iniciarAplicacao.
#include "platform/widgets/aplicacao.h"

#include <algorithm>

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QWidget>
#include <cstdio>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"

namespace plataforma {
namespace {
// Keeps the key state that the long loops poll, from every key event of the
// application, before any window sees it.
class FiltroTeclas : public QObject {
public:
    explicit FiltroTeclas(QObject* pai) : QObject(pai) {}

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            // Enter acts once a press: it opens or confirms a window, and
            // the key's repeats would reach the window that opens (or the
            // one it goes back to) and do it again, round and round for as
            // long as the key stays down (or its release is lost). Only a
            // text that takes line ends gets them.
            if (evento->type() == QEvent::KeyPress && tecla->isAutoRepeat() &&
                (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
                !qobject_cast<QTextEdit*>(alvo) && !qobject_cast<QPlainTextEdit*>(alvo)) {
                tecla->accept();
                return true;
            }
            if (!tecla->isAutoRepeat()) {
                const bool baixo = evento->type() == QEvent::KeyPress;
                const int codigo = codigoVirtual(tecla->key());
                if (codigo) definirTecla(codigo, baixo);
            }
        }
        return QObject::eventFilter(alvo, evento);
    }

    static int codigoVirtual(int chave) {
        if (chave >= Qt::Key_F1 && chave <= Qt::Key_F24) return teclaF1 + (chave - Qt::Key_F1);
        if (chave >= Qt::Key_A && chave <= Qt::Key_Z) return 'A' + (chave - Qt::Key_A);
        if (chave >= Qt::Key_0 && chave <= Qt::Key_9) return '0' + (chave - Qt::Key_0);
        switch (chave) {
            case Qt::Key_Escape: return teclaEsc;
            case Qt::Key_Return:
            case Qt::Key_Enter: return teclaEnter;
            case Qt::Key_Space: return teclaEspaco;
            case Qt::Key_Shift: return teclaShift;
            case Qt::Key_Control: return teclaControl;
            case Qt::Key_Alt: return teclaAlt;
            default: return 0;
        }
    }
};

// Every window opens wholly on the screen it opens on: a window whose
// contents ask for more than the screen's free area (a tool bar of many
// captioned buttons, a page sized to the paper) is made as large as that
// area and moved inside it, frame included. Done as the window is shown,
// before the window system maps it, so each window gets it without a word
// of its own.
class FiltroTela : public QObject {
public:
    explicit FiltroTela(QObject* pai) : QObject(pai) {}

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::Show && alvo->isWidgetType()) {
            auto* w = static_cast<QWidget*>(alvo);
            const Qt::WindowType tipo = w->windowType();
            if (w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog)) caberNaTela(w);
        }
        return QObject::eventFilter(alvo, evento);
    }

private:
    static void caberNaTela(QWidget* w) {
        const QRect g = w->geometry(), moldura = w->frameGeometry();
        QScreen* tela = QGuiApplication::screenAt(g.center());
        if (!tela) tela = w->screen();
        if (!tela) tela = QGuiApplication::primaryScreen();
        if (!tela) return;
        const QRect area = tela->availableGeometry();
        // Before its first showing the window system's frame is not known:
        // a title bar and thin borders are counted in its place.
        int esquerda = g.left() - moldura.left(), topo = g.top() - moldura.top();
        int direita = moldura.right() - g.right(), base = moldura.bottom() - g.bottom();
        if (moldura == g && !(w->windowFlags() & Qt::FramelessWindowHint)) {
            const int borda = 4;
            esquerda = direita = base = borda;
            topo = borda + w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
        }
        const int maxL = std::max(1, area.width() - esquerda - direita);
        const int maxA = std::max(1, area.height() - topo - base);
        if (g.width() > maxL || g.height() > maxA) {
            // The contents' own minimum gives way to the screen.
            const QSize minimo = w->minimumSize();
            if (minimo.width() > maxL || minimo.height() > maxA)
                w->setMinimumSize(std::min(minimo.width(), maxL), std::min(minimo.height(), maxA));
            w->resize(std::min(g.width(), maxL), std::min(g.height(), maxA));
        }
        // Moved only where the frame would reach past the area: a window
        // placed with care (under the 3D view) keeps its place. `move`
        // places the frame's corner, which is the window's own corner while
        // no frame is known.
        const QRect novo = w->frameGeometry();
        const int larguraToda = w->width() + esquerda + direita, alturaToda = w->height() + topo + base;
        const int x = std::clamp(novo.left(), area.left(), std::max(area.left(), area.right() - larguraToda + 1));
        const int y = std::clamp(novo.top(), area.top(), std::max(area.top(), area.bottom() - alturaToda + 1));
        if (x != novo.left() || y != novo.top()) w->move(x, y);
    }
};

// Deleted by finalizarAplicacao, never at static destruction (Qt cannot
// tear down after its own statics are gone).
QApplication* aplicacao = nullptr;
// Qt's own translations in force, owned by the application object.
QTranslator* tradutorQt = nullptr;
}  // namespace

void iniciarAplicacao(int& argc, char** argv) {
    if (QApplication::instance()) return;
    aplicacao = new QApplication(argc, argv);
    aplicacao->installEventFilter(new FiltroTeclas(aplicacao));
    // The offscreen platform's screen is a fixed 800 x 600 that no one sees:
    // windows drawn there keep the size their contents ask for.
    if (QGuiApplication::platformName() != "offscreen") aplicacao->installEventFilter(new FiltroTela(aplicacao));
}

void finalizarAplicacao() {
    delete aplicacao;
    aplicacao = nullptr;
    tradutorQt = nullptr;
}

bool traduzirTextosQt(const std::string& local) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    if (tradutorQt) {
        QCoreApplication::removeTranslator(tradutorQt);
        delete tradutorQt;
        tradutorQt = nullptr;
    }
    // The locale's languages are tried from the most to the least precise
    // ("qtbase_pt_BR", then "qtbase_pt"), in Qt's own translations folder.
    auto tradutor = std::make_unique<QTranslator>(app);
    if (!tradutor->load(QLocale(QString::fromStdString(local)), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    tradutorQt = tradutor.release();
    return QCoreApplication::installTranslator(tradutorQt);
}

bool aplicacaoIniciada() { return QApplication::instance() != nullptr; }

namespace {
// Well under a frame (16 ms at 60 Hz): the window answers as if pumped at
// every step.
constexpr auto intervaloEventos = std::chrono::milliseconds(5);
std::chrono::nanoseconds ultimoBombeamento{0};

// The monotonic clock at the kernel's tick (a few milliseconds): the pump
// asks it at every line of a run, and it costs a fraction of a precise
// reading, which took some percent of a run of short statements. A pump
// interval that varies by a tick stays well under a frame.
std::chrono::nanoseconds agoraGrosso() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}
}  // namespace

bool fecharMenuAberto() {
    QWidget* menu = QApplication::activePopupWidget();
    if (!menu) return false;
    QKeyEvent pressionar(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(menu, &pressionar);
    QKeyEvent soltar(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(menu, &soltar);
    return true;
}

void processarEventos() {
    ultimoBombeamento = agoraGrosso();
    if (QApplication::instance()) QApplication::processEvents();
}

void processarEventosAoIntervalo() {
    if (agoraGrosso() - ultimoBombeamento >= intervaloEventos) processarEventos();
}

void esperarModal(const std::string& tipo, const std::string& descricao, const std::function<bool()>& terminou,
                  int despertarMs) {
    if (roteiro::ativo()) {
        roteiro::consumir(tipo, {tipo, "", descricao, 0, 0});
        if (terminou()) return;
        std::fprintf(stderr, "\n*** modal wait \"%s\" not ended by its scripted step\n*** %s\n", tipo.c_str(),
                     descricao.c_str());
        std::fflush(stderr);
        std::abort();
    }
    if (!QApplication::instance()) return;
    QEventLoop laco;
    // A timer wakes the loop now and then, so that a condition changed
    // without an event of its own is seen.
    QTimer despertador;
    despertador.start(std::clamp(despertarMs, 1, 100));
    while (!terminou() && !QCoreApplication::closingDown()) {
        laco.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        ultimoBombeamento = agoraGrosso();
    }
}

}  // namespace plataforma

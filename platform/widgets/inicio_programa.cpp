// Qt implementation of the start-up services: event loop, single instance,
// user's language and data folder, splash window.
#include "platform/widgets/inicio_programa.h"
#include "platform/widgets/figura_programa.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdlib>

namespace plataforma {

int executarLacoEventos() { return QApplication::instance() ? QApplication::exec() : 0; }
void sairDoLaco(int codigo) {
    if (QApplication::instance()) QApplication::exit(codigo);
}
void aoIniciarLaco(std::function<void()> acao) { QTimer::singleShot(0, [acao = std::move(acao)] { acao(); }); }

bool garantirInstanciaUnica(const std::string& arquivoTrava) {
    // Kept for the whole process: the lock goes with it, also after a crash
    // (a stale lock of a dead process is taken over).
    static std::unique_ptr<QLockFile> trava;
    if (trava) return true;
    const QString caminho = QString::fromStdString(arquivoTrava);
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    auto nova = std::make_unique<QLockFile>(caminho);
    nova->setStaleLockTime(0);
    if (!nova->tryLock(0)) return false;
    trava = std::move(nova);
    return true;
}

std::string idiomaDoUsuario() {
    // LANGUAGE / LC_ALL / LC_MESSAGES / LANG as the C library reads them;
    // QLocale falls back to them too, but reads the environment only once.
    for (const char* variavel : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valor = std::getenv(variavel);
        if (valor && *valor && std::string(valor) != "C" && std::string(valor) != "POSIX")
            return std::string(valor).substr(0, 2);
    }
    return QLocale::system().name().left(2).toStdString();
}

std::string diretorioDadosUsuario() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg == '/') return xdg;
    const char* casa = std::getenv("HOME");
    return std::string(casa && *casa ? casa : QDir::homePath().toStdString().c_str()) + "/.local/share";
}

// ---------------------------------------------------------------- splash

namespace {
class WidgetAbertura : public QWidget {
public:
    QString titulo, data, endereco;
    double progresso = 64;
    WidgetAbertura() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) { setFixedSize(500, 289); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient fundo(0, 0, 0, height());
        fundo.setColorAt(0, QColor(40, 48, 64));
        fundo.setColorAt(1, QColor(12, 16, 24));
        p.fillRect(rect(), fundo);
        // The bar: black outline, the edition's dark shade inside.
        p.setPen(Qt::black);
        p.setBrush(QColor(136, 136, 0));
        p.drawRect(40, 116, 359, 9);
        QFont f("Arial");
        f.setBold(true);
        f.setPointSizeF(21.75);
        p.setFont(f);
        p.setPen(QColor(255, 255, 0));
        p.drawText(64, 176, titulo);
        f.setPointSizeF(9.75);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(64, 214, data);
        p.drawText(64, 232, endereco);
        p.setPen(QPen(QColor(255, 255, 0), 2));
        p.drawLine(48, 120, static_cast<int>(progresso) - 18, 120);
    }
    void mousePressEvent(QMouseEvent*) override { hide(); }
    void keyPressEvent(QKeyEvent*) override { hide(); }
};
}  // namespace

struct JanelaAbertura::Dados {
    QPointer<WidgetAbertura> widget;
    bool ponteiro = false;  // the pointer shows the program's picture
    qint64 figuraPonteiro = 0;  // that picture's key, to know it again
    int xPonteiro = 0;      // the pixel of the splash the pointer was last put on
};

namespace {
// Where the pointer stands on the splash: on the progress line's head.
constexpr int yPonteiro = 136;
}  // namespace

JanelaAbertura::JanelaAbertura() : dados_(std::make_unique<Dados>()) { dados_->widget = new WidgetAbertura; }
JanelaAbertura::~JanelaAbertura() {
    entregarPonteiro();
    delete dados_->widget.data();
}
void JanelaAbertura::definirTextos(const std::string& titulo, const std::string& data,
                                   const std::string& endereco) {
    if (!dados_->widget) return;
    dados_->widget->titulo = QString::fromStdString(titulo);
    dados_->widget->data = QString::fromStdString(data);
    dados_->widget->endereco = QString::fromStdString(endereco);
    dados_->widget->update();
}
void JanelaAbertura::mostrar() {
    WidgetAbertura* w = dados_->widget;
    if (!w) return;
    if (QScreen* tela = QGuiApplication::primaryScreen()) w->move(tela->geometry().center() - w->rect().center());
    w->show();
    w->repaint();
    // The start-up has the pointer: it shows the program's picture and
    // stands on the head of the progress line, which it leads across.
    if (!dados_->ponteiro) {
        const QPixmap figura = figuraDoPrograma(32);
        dados_->figuraPonteiro = figura.cacheKey();
        QApplication::setOverrideCursor(QCursor(figura, 16, 16));
        dados_->ponteiro = true;
    }
    dados_->xPonteiro = static_cast<int>(w->progresso);
    QCursor::setPos(w->mapToGlobal(QPoint(dados_->xPonteiro, yPonteiro)));
}
void JanelaAbertura::esconder() {
    if (dados_->widget) dados_->widget->hide();
}
void JanelaAbertura::entregarPonteiro() {
    if (!dados_->ponteiro) return;
    dados_->ponteiro = false;
    // Only the splash's own picture goes: a pointer the main window has set
    // since (its pencil) replaced it already.
    const QCursor* mostrado = QApplication::overrideCursor();
    if (mostrado && mostrado->pixmap().cacheKey() == dados_->figuraPonteiro) QApplication::restoreOverrideCursor();
}
bool JanelaAbertura::temPonteiro() const { return dados_->ponteiro; }
bool JanelaAbertura::visivel() const { return dados_->widget && dados_->widget->isVisible(); }
void JanelaAbertura::tique() {
    WidgetAbertura* w = dados_->widget;
    if (!w) return;
    // 0.1 pixel a tick; back to the start past the right edge.
    w->progresso += 0.1;
    if (w->progresso > w->width() - 40) w->progresso = 62;
    if (w->isVisible() && static_cast<int>(w->progresso * 10) % 20 == 0) w->repaint();
    // The pointer leads the line, a pixel at a time, while the splash has it.
    if (dados_->ponteiro && w->isVisible() && static_cast<int>(w->progresso) != dados_->xPonteiro) {
        dados_->xPonteiro = static_cast<int>(w->progresso);
        QCursor::setPos(w->mapToGlobal(QPoint(dados_->xPonteiro, yPonteiro)));
    }
}

}  // namespace plataforma

// Qt implementation of the form and its plain controls.
#include "platform/widgets/formulario.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QIcon>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QProgressBar>
#include <QShortcut>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTableWidget>
#include <QHeaderView>
#include <QBrush>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/widgets/aplicacao.h"
#include "platform/widgets/dialogo_interno.h"
#include "platform/widgets/eventos_qt.h"
#include "platform/widgets/teclas_qt.h"

namespace plataforma {

namespace {

// Puts Qt widgets behind classes that hand controls around as `void*`. The widget classes hold a
// QPointer, which turns null when Qt deletes the widget with its parent; their methods then do
// nothing or give an empty value. User actions travel from a Qt event or signal, through a lambda
// holding `this`, to the owner's `ao...` callback. A control placed in a form, panel or group
// belongs to that parent and may outlive its wrapper, so destructors cut the lambdas first and
// delete the widget only when it has no parent.
QString qs(const std::string& s) { return QString::fromStdString(s); }
// Red sits in the low byte: 0x0000FF is pure red and 0xFF0000 pure blue. Higher bits are dropped,
// so -1 would come out as white; a caller that uses a negative value for "no colour" must test for
// it first.
QColor corQt(int32_t cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }
// The cast is unchecked: the pointer must come from a `widget()` method. It was made from the
// derived class, so QWidget has to be the first base of any widget class handed round this way.
QWidget* comoWidget(void* controle) { return static_cast<QWidget*>(controle); }

// The classic code of a key pressed on a form: the numeric pad's + and -
// have codes of their own.
int codigoDoFormulario(const QKeyEvent* e) {
    if (e->modifiers() & Qt::KeypadModifier) {
        if (e->key() == Qt::Key_Plus) return 107;
        if (e->key() == Qt::Key_Minus) return 109;
    }
    // The main keyboard's + and - lack the keypad flag and take this road, so they can have other
    // codes than 107 and 109.
    return codigoTecla(e->key());
}

// The form's window takes no decisions: it passes events to these functions, which Formulario
// fills when built and empties before deleting the window. Hence each is tested before it is
// called.
class WidgetFormulario : public QWidget {
public:
    bool dialogo = true;
    std::function<void()> pedirFechar;
    std::function<void(int, int)> tecla;
    std::function<void()> mostrou, escondeu;

protected:
    void showEvent(QShowEvent* e) override {
        QWidget::showEvent(e);
        if (mostrou) mostrou();
    }
    void hideEvent(QHideEvent* e) override {
        QWidget::hideEvent(e);
        if (escondeu) escondeu();
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Escape alone asks a dialog or tool form to close and is not reported as a key. On a form
        // of type `janela`, or with a modifier held, it goes on to `tecla` like other keys.
        if (dialogo && e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
            if (pedirFechar) pedirFechar();
            return;
        }
        const int codigo = codigoDoFormulario(e);
        if (codigo && tecla) tecla(codigo, bitsShift(e->modifiers()));
    }
    void closeEvent(QCloseEvent* e) override {
        // The close is refused at Qt's level and left to the owner. If Qt hid the window by
        // itself, `emEspera` would stay true and a modal wait would not learn of it.
        e->ignore();
        if (pedirFechar) pedirFechar();
    }
};

// A widget with a parent is left to that parent, which deletes it in its turn.
void deletarSemPai(QWidget* w) {
    if (w && !w->parent()) delete w;
}

}  // namespace

// ---------------------------------------------------------------- form

struct Formulario::Dados {
    QPointer<WidgetFormulario> janela;
    // The column and its rows are plain pointers: they belong to the window and live only as long
    // as it does.
    QVBoxLayout* coluna = nullptr;
    // In order of creation, and none is ever taken out, so the number `adicionarLinha` returned
    // stays good for the form's life.
    std::vector<QHBoxLayout*> linhas;
    // True while `mostrarModal` waits; clearing it is what ends the wait.
    bool emEspera = false;
};

// The lambdas look up the owner's callbacks when they run, not now, so `aoTecla`, `aoMostrar` and
// the rest may be set or changed after the form is built.
Formulario::Formulario(Tipo tipo) : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    auto* j = new WidgetFormulario;
    j->dialogo = tipo != Tipo::janela;
    // CustomizeWindowHint switches off the default decorations, so the tool form has to ask for
    // its title and close button by name.
    j->setWindowFlags(tipo == Tipo::dialogo   ? Qt::Dialog
                      : tipo == Tipo::janela ? Qt::Window
                                             : Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                   Qt::WindowCloseButtonHint);
    d.janela = j;
    d.coluna = new QVBoxLayout(j);
    j->pedirFechar = [this] {
        // With an owner for the close box nothing else happens here: the form stays open until the
        // owner calls `fechar` or `esconder`.
        if (aoPedirFechar) {
            aoPedirFechar();
            return;
        }
        // No owner for the close box: it closes the form.
        fechar();
    };
    j->tecla = [this](int codigo, int shift) {
        if (aoTecla) aoTecla(codigo, shift);
    };
    j->mostrou = [this] {
        if (aoMostrar) aoMostrar();
    };
    j->escondeu = [this] {
        if (aoEsconder) aoEsconder();
    };
}

Formulario::~Formulario() {
    // The functions are emptied first because deleting a visible window also hides it, and
    // `hideEvent` would then call an owner through a form already being destroyed. The controls in
    // the window go with it, and their wrappers find a null QPointer afterwards.
    if (WidgetFormulario* j = dados_->janela) {
        j->pedirFechar = nullptr;
        j->tecla = nullptr;
        j->mostrou = j->escondeu = nullptr;
        delete j;
    }
}

void Formulario::definirTitulo(const std::string& titulo) {
    if (dados_->janela) dados_->janela->setWindowTitle(qs(titulo));
}
std::string Formulario::titulo() const {
    return dados_->janela ? dados_->janela->windowTitle().toStdString() : "";
}
void Formulario::usarIconeDoPrograma() {
    if (dados_->janela) dados_->janela->setWindowIcon(QApplication::windowIcon());
}
// Qt answers with the application's icon when the window has none of its own, so this is also true
// for a form that never called `usarIconeDoPrograma`, provided the application has an icon.
bool Formulario::temIcone() const { return dados_->janela && !dados_->janela->windowIcon().isNull(); }
// Qt ignores a change of modality while the window is visible: it counts from the next showing, so
// call this before `mostrar`.
void Formulario::definirModal(bool modal) {
    if (dados_->janela) dados_->janela->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
}
// The policy set here is also what `mostrar` reads to decide whether the form itself takes the
// keyboard focus.
void Formulario::definirRecebeFoco(bool recebe) {
    if (dados_->janela) dados_->janela->setFocusPolicy(recebe ? Qt::StrongFocus : Qt::NoFocus);
}

void Formulario::definirSempreAcima(bool acima) {
    // Changing a window flag makes Qt hide a visible window, so set this before showing the form,
    // or show it again afterwards.
    if (dados_->janela) dados_->janela->setWindowFlag(Qt::WindowStaysOnTopHint, acima);
}

void Formulario::definirMargens(int esquerda, int topo, int direita, int baixo) {
    dados_->coluna->setContentsMargins(esquerda, topo, direita, baixo);
}
void Formulario::definirEspacamento(int pixels) {
    dados_->coluna->setSpacing(pixels);
    // The column's spacing is the gap between rows; the loop sets the gap inside the rows already
    // there. A row added later has no spacing of its own and takes the column's.
    for (QHBoxLayout* l : dados_->linhas) l->setSpacing(pixels);
}
int Formulario::adicionarLinha() {
    auto* linha = new QHBoxLayout;
    dados_->coluna->addLayout(linha);
    dados_->linhas.push_back(linha);
    return static_cast<int>(dados_->linhas.size()) - 1;
}
void Formulario::adicionar(int linha, void* controle, int estica) {
    // A row number that was never given out, or a null control, is ignored without a sign to the
    // caller.
    if (linha < 0 || linha >= static_cast<int>(dados_->linhas.size()) || !controle) return;
    QWidget* w = comoWidget(controle);
    w->setParent(dados_->janela);
    dados_->linhas[static_cast<size_t>(linha)]->addWidget(w, std::max(0, estica));
    // A control that stretches across its row makes the row stretch in height too. With `estica` 2
    // the row gets two parts of the column's spare height against one for a row of factor 1; the
    // last positive value given in a row counts.
    if (estica > 0) dados_->coluna->setStretchFactor(dados_->linhas[static_cast<size_t>(linha)], estica);
    // Changing the parent hides a widget, so it is shown again. This also undoes an earlier
    // `definirVisivel(false)`: a control meant to start hidden must be hidden after it is placed.
    w->show();
}
void Formulario::adicionarEspaco(int linha, int estica) {
    if (linha < 0 || linha >= static_cast<int>(dados_->linhas.size())) return;
    // At least 1, because a gap of factor 0 would get no spare room beside a control that has a
    // factor.
    dados_->linhas[static_cast<size_t>(linha)]->addStretch(std::max(1, estica));
}
void Formulario::alinharAEsquerda(int linha) {
    if (linha < 0 || linha >= static_cast<int>(dados_->linhas.size())) return;
    // An aligned row keeps its suggested width at the left instead of being spread over the whole
    // column.
    dados_->linhas[static_cast<size_t>(linha)]->setAlignment(Qt::AlignLeft);
}

void Formulario::mover(int x, int y) {
    if (dados_->janela) dados_->janela->move(x, y);
}
void Formulario::redimensionar(int largura, int altura) {
    if (dados_->janela) dados_->janela->resize(largura, altura);
}
int Formulario::larguraSugerida() const { return dados_->janela ? dados_->janela->sizeHint().width() : 0; }
int Formulario::alturaSugerida() const { return dados_->janela ? dados_->janela->sizeHint().height() : 0; }
int Formulario::larguraMinima() const { return dados_->janela ? dados_->janela->minimumSizeHint().width() : 0; }
// A form never shown has not laid its controls out yet, and its layouts
// learn of a changed control through posted requests that a hidden form does
// not process: every control is polished and every size asked afresh.
static void disporDeNovo(QWidget* j) {
    j->ensurePolished();
    // Polishing applies style and font, which can change the size a control asks for;
    // `updateGeometry` then discards what its layout knew of it.
    for (QWidget* w : j->findChildren<QWidget*>()) {
        w->ensurePolished();
        w->updateGeometry();
    }
    // Nested layouts keep sizes of their own, so all of them are invalidated before the top one is
    // activated. Activating first would work from the old sizes.
    for (QLayout* l : j->findChildren<QLayout*>()) l->invalidate();
    if (QLayout* l = j->layout()) l->activate();
}

void Formulario::ajustarTamanho() {
    QWidget* j = dados_->janela;
    if (!j) return;
    // Laid out first, so that the first size is the one every later showing
    // gets (a window manager shows the form at the size asked for before it
    // is shown).
    disporDeNovo(j);
    j->adjustSize();
    // Qt holds `adjustSize` to two thirds of the screen, so a tall form can come out too small for
    // its controls. On a screen 1080 high, a form that asks for 900 gets 720 from it and is
    // brought back to 900 here.
    const QSize precisa = j->sizeHint().expandedTo(j->minimumSizeHint());
    if (j->width() < precisa.width() || j->height() < precisa.height()) j->resize(j->size().expandedTo(precisa));
}
void Formulario::definirTamanhoFixo(int largura, int altura) {
    // Fixes both the smallest and the largest size, so the user can't resize the form; negative
    // values count as 0.
    if (dados_->janela) dados_->janela->setFixedSize(std::max(largura, 0), std::max(altura, 0));
}
void Formulario::areaDaTela(int px, int py, int& x, int& y, int& largura, int& altura) {
    // A point on no screen, such as a corner dragged off the desktop, falls back to the primary
    // screen. With no screen at all an area of 1024 by 768 is assumed, so callers don't get an
    // empty one.
    const QScreen* tela = QGuiApplication::screenAt(QPoint(px, py));
    if (!tela) tela = QGuiApplication::primaryScreen();
    const QRect r = tela ? tela->availableGeometry() : QRect(0, 0, 1024, 768);
    x = r.x();
    y = r.y();
    largura = r.width();
    altura = r.height();
}
// Shrinks the form to the work area of the screen under its top left corner, then moves it wholly
// inside. Sizes here are those of the client area while positions are those of the frame, so the
// frame's extra width and height enter both steps.
void Formulario::manterNaTela() {
    QWidget* j = dados_->janela;
    if (!j) return;
    const QRect g = j->geometry();
    int ax = 0, ay = 0, al = 0, aa = 0;
    areaDaTela(g.x(), g.y(), ax, ay, al, aa);
    // The frame the window system puts round the form takes room too (none
    // is known before the first showing).
    const QRect moldura = j->frameGeometry();
    const int extraL = std::max(0, moldura.width() - g.width()), extraA = std::max(0, moldura.height() - g.height());
    // With a work area 1024 wide and 8 pixels of frame, a form 1100 wide becomes 1016. The floor
    // of 1 keeps the size positive even where the frame alone fills the area.
    const int largura = std::max(1, std::min(g.width(), al - extraL));
    const int altura = std::max(1, std::min(g.height(), aa - extraA));
    if (largura != g.width() || altura != g.height()) j->resize(largura, altura);
    // move() places the frame's corner.
    const int x = std::clamp(moldura.x(), ax, std::max(ax, ax + al - largura - extraL));
    // With a work area from 0 to 768, a form 300 high and 30 of frame, y may be at most 438, so
    // 500 becomes 438. The inner `std::max` keeps the upper limit from falling below the lower
    // one, which `std::clamp` forbids.
    const int y = std::clamp(moldura.y(), ay, std::max(ay, ay + aa - altura - extraA));
    if (x != moldura.x() || y != moldura.y()) j->move(x, y);
}
// From here on the layout holds the window at its suggested size and follows changes in its
// controls, so `redimensionar` no longer has a lasting effect.
void Formulario::fixarNoTamanhoSugerido() { dados_->coluna->setSizeConstraint(QLayout::SetFixedSize); }
namespace {
void lerRetangulo(const QRect& r, int& x, int& y, int& largura, int& altura) {
    x = r.x();
    y = r.y();
    largura = r.width();
    altura = r.height();
}
}  // namespace
void Formulario::posicao(int& x, int& y, int& largura, int& altura) const {
    // The client area without the frame, in screen coordinates; a window that is gone reads as
    // four zeros.
    lerRetangulo(dados_->janela ? dados_->janela->geometry() : QRect(), x, y, largura, altura);
}
void Formulario::posicaoComMoldura(int& x, int& y, int& largura, int& altura) const {
    lerRetangulo(dados_->janela ? dados_->janela->frameGeometry() : QRect(), x, y, largura, altura);
}
void Formulario::moldura(int& esquerda, int& topo, int& direita, int& baixo) const {
    margensMoldura(dados_->janela, esquerda, topo, direita, baixo);
}

void Formulario::mostrar(bool ativar) {
    QWidget* j = dados_->janela;
    if (!j) return;
    j->show();
    j->raise();
    // Without `ativar` the form comes to the front but does not ask for the keyboard, so that the
    // user can go on typing elsewhere.
    if (!ativar) return;
    j->activateWindow();
    // `setFocus` works whatever the focus policy says, so the policy is tested here to respect
    // `definirRecebeFoco(false)`.
    if (j->focusPolicy() != Qt::NoFocus) j->setFocus();
}
void Formulario::esconder() {
    if (dados_->janela) dados_->janela->hide();
}
bool Formulario::visivel() const { return dados_->janela && dados_->janela->isVisible(); }

void Formulario::mostrarModal(const std::string& tipo, const std::string& descricao) {
    Dados& d = *dados_;
    // Set before the form is shown: `aoMostrar` runs during `mostrar` and may already call
    // `fechar`. Set afterwards, this line would wipe out that request and the wait would go on.
    d.emEspera = true;
    mostrar();
    // The condition and the lines after it use `d`, so a handler that runs during the wait may
    // close the form but must not destroy it.
    esperarModal(tipo, descricao, [&d] { return !d.emEspera; });
    // Leaves the form closed and hidden whichever way the wait came back; after `fechar` both
    // steps are simply repeated.
    d.emEspera = false;
    esconder();
}
void Formulario::fechar() {
    // Cleared before hiding, so that an `aoEsconder` handler already sees `emEspera` false.
    dados_->emEspera = false;
    esconder();
}
bool Formulario::emEspera() const { return dados_->emEspera; }

void Formulario::simularPedidoFechar() {
    if (!dados_->janela) return;
    QCloseEvent evento;
    // Delivered at once through `closeEvent`, so it runs the same `pedirFechar` as the close box,
    // and the event is refused in the same way.
    QApplication::sendEvent(dados_->janela, &evento);
}
void Formulario::simularTecla(int codigo, int shift) {
    if (!dados_->janela) return;
    int chave = chaveDoCodigo(codigo);
    Qt::KeyboardModifiers mod = modificadores(shift);
    // The form tells the numeric pad's keys by the keypad flag, so it is added here: 107 becomes
    // Key_Plus with the flag, and `codigoDoFormulario` turns that back into 107. Without it the
    // key would arrive as the main keyboard's plus.
    if (codigo == 107) chave = Qt::Key_Plus, mod |= Qt::KeypadModifier;
    if (codigo == 109) chave = Qt::Key_Minus, mod |= Qt::KeypadModifier;
    if (!chave) return;
    QKeyEvent evento(QEvent::KeyPress, chave, mod);
    QApplication::sendEvent(dados_->janela, &evento);
}

void Formulario::definirAtalho(int codigo, std::function<void()> acao) {
    const int chave = chaveDoCodigo(codigo);
    if (!dados_->janela || !chave) return;
    // The shortcut belongs to the window and goes with it. Qt matches shortcuts before it sends
    // the key press, so a key taken here does not reach `aoTecla`. Give each key once per form:
    // two equal shortcuts are ambiguous to Qt and neither action would run.
    auto* atalho = new QShortcut(QKeySequence(chave), dados_->janela);
    atalho->setContext(Qt::WindowShortcut);
    QObject::connect(atalho, &QShortcut::activated, [acao = std::move(acao)] {
        if (acao) acao();
    });
}

bool Formulario::gravarCaptura(const std::string& arquivo) const {
    QWidget* j = dados_->janela;
    if (!j) return false;
    // A form never shown has no layout to draw yet, so it is laid out and enlarged to what its
    // controls need. It is only ever enlarged, and keeps the new size after the capture.
    if (!j->isVisible()) {
        disporDeNovo(j);
        j->resize(j->size().expandedTo(j->sizeHint()).expandedTo(j->minimumSizeHint()));
    }
    // `grab` draws the window into a picture even when it is hidden; the result is false when the
    // file can't be written.
    return j->grab().save(qs(arquivo), "PNG");
}
void* Formulario::widget() { return dados_->janela.data(); }

// ---------------------------------------------------------------- label

struct Rotulo::Dados {
    QPointer<RotuloClicavel> widget;
    // What the owner last asked for. Qt's `isVisible` can't stand in for it, as it is false for
    // each control of a form that is not on screen.
    bool visivel = true;
};

Rotulo::Rotulo() : dados_(std::make_unique<Dados>()) {
    auto* w = new RotuloClicavel;
    w->clicou = [this] {
        if (aoClicar) aoClicar();
    };
    dados_->widget = w;
}
Rotulo::~Rotulo() {
    if (dados_->widget) dados_->widget->clicou = nullptr;
    deletarSemPai(dados_->widget);
}
std::string Rotulo::texto() const { return dados_->widget ? dados_->widget->text().toStdString() : ""; }
void Rotulo::definirTexto(const std::string& texto) {
    if (dados_->widget) dados_->widget->setText(qs(texto));
}
void Rotulo::definirImagem(const Imagem& imagem) {
    // The number of pixels must be exactly width times height, or the old picture stays. The
    // product is taken in `size_t` so that large sides don't overflow an int.
    if (!dados_->widget || imagem.largura <= 0 || imagem.altura <= 0 ||
        imagem.pixels.size() != static_cast<size_t>(imagem.largura) * static_cast<size_t>(imagem.altura))
        return;
    // This QImage only borrows the caller's pixels, at four bytes each: a picture 10 wide has rows
    // of 40 bytes. The copy below frees the label's picture from the life of `imagem`.
    const QImage q(reinterpret_cast<const uchar*>(imagem.pixels.data()), imagem.largura, imagem.altura,
                   imagem.largura * 4, QImage::Format_ARGB32);
    dados_->widget->setPixmap(QPixmap::fromImage(q.copy()));
}
bool Rotulo::temImagem() const { return dados_->widget && !dados_->widget->pixmap().isNull(); }
void Rotulo::definirCorFundo(int32_t cor) {
    if (!dados_->widget) return;
    // A label leaves its background unpainted by default, so the palette colour would not show
    // without this.
    dados_->widget->setAutoFillBackground(true);
    QPalette p = dados_->widget->palette();
    p.setColor(QPalette::Window, corQt(cor));
    dados_->widget->setPalette(p);
}
void Rotulo::definirDica(const std::string& dica) {
    if (dados_->widget) dados_->widget->setToolTip(qs(dica));
}
std::string Rotulo::dica() const { return dados_->widget ? dados_->widget->toolTip().toStdString() : ""; }
bool Rotulo::visivel() const { return dados_->visivel; }
void Rotulo::definirVisivel(bool visivel) {
    dados_->visivel = visivel;
    // To be called once the label is placed: showing a widget that has no parent opens it as a
    // window of its own.
    if (dados_->widget) dados_->widget->setVisible(visivel);
}
void Rotulo::definirFonteFixa() {
    if (!dados_->widget) return;
    QFont fixa("Monospace");
    // The style hint lets Qt choose another fixed-width font where none called Monospace is
    // installed.
    fixa.setStyleHint(QFont::TypeWriter);
    dados_->widget->setFont(fixa);
}
void Rotulo::definirNegrito(bool negrito) {
    if (!dados_->widget) return;
    QFont fonte = dados_->widget->font();
    fonte.setBold(negrito);
    dados_->widget->setFont(fonte);
}
void Rotulo::definirAfundado() {
    if (!dados_->widget) return;
    dados_->widget->setFrameShape(QFrame::Panel);
    dados_->widget->setFrameShadow(QFrame::Sunken);
}
void Rotulo::definirLarguraMinima(int pixels) {
    if (dados_->widget) dados_->widget->setMinimumWidth(pixels);
}
void Rotulo::definirTransparenteAoMouse(bool transparente) {
    // Mouse events then pass through to whatever lies beneath, so the user's clicks no longer
    // reach `aoClicar`; `clicar` still does.
    if (dados_->widget) dados_->widget->setAttribute(Qt::WA_TransparentForMouseEvents, transparente);
}
void Rotulo::clicar() {
    // Calls the owner directly, without an event, so it works even when the label is hidden or its
    // widget is gone.
    if (aoClicar) aoClicar();
}
void* Rotulo::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- text box

namespace {
class WidgetCaixaTexto : public QLineEdit {
public:
    std::function<void()> clicou;
    std::function<bool(int, int)> tecla;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The box handles the press first, so that an `aoClicar` handler asking for
        // `posicaoCursor` gets the place just clicked.
        QLineEdit::mousePressEvent(e);
        if (clicou) clicou();
    }
    void keyPressEvent(QKeyEvent* e) override {
        const int codigo = codigoTeclaCompleto(e->key());
        // The owner sees the key before the box does. Answering true swallows it; otherwise, or
        // when the key has no code, the box edits as usual.
        if (codigo && tecla && tecla(codigo, bitsShift(e->modifiers()))) return;
        QLineEdit::keyPressEvent(e);
    }
};

// A key as the user gives it, sent to a widget.
void enviarTecla(QWidget* w, int codigo, int shift) {
    if (!w) return;
    const int chave = chaveDoCodigo(codigo);
    if (!chave) return;
    // The event carries no text, so it suits arrows, Enter and the like: a letter sent this way
    // would type nothing into a text line.
    QKeyEvent evento(QEvent::KeyPress, chave, modificadores(shift));
    QCoreApplication::sendEvent(w, &evento);
}
}  // namespace

struct CaixaTexto::Dados {
    QPointer<WidgetCaixaTexto> widget;
    bool visivel = true;
};

CaixaTexto::CaixaTexto() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetCaixaTexto;
    w->clicou = [this] {
        if (aoClicar) aoClicar();
    };
    w->tecla = [this](int codigo, int shift) { return aoTecla && aoTecla(codigo, shift); };
    // This signal comes for `definirTexto` as well as for typing, unlike the check box and slider,
    // which stay silent for changes by code. A handler that corrects the text therefore runs
    // again, and stops once it sets an equal text, for which Qt emits nothing.
    QObject::connect(w, &QLineEdit::textChanged, [this] {
        if (aoMudar) aoMudar();
    });
    dados_->widget = w;
}
CaixaTexto::~CaixaTexto() {
    if (WidgetCaixaTexto* w = dados_->widget) {
        // The lambda was connected without a receiver object, so nothing would cut it by itself.
        // The box may live on in its form, and its next change would call a wrapper that no longer
        // exists.
        QObject::disconnect(w, nullptr, nullptr, nullptr);
        w->clicou = nullptr;
        w->tecla = nullptr;
        deletarSemPai(w);
    }
}
std::string CaixaTexto::texto() const { return dados_->widget ? dados_->widget->text().toStdString() : ""; }
void CaixaTexto::definirTexto(const std::string& texto) {
    if (dados_->widget) dados_->widget->setText(qs(texto));
}
void CaixaTexto::definirSomenteLeitura(bool somenteLeitura) {
    if (dados_->widget) dados_->widget->setReadOnly(somenteLeitura);
}
void CaixaTexto::definirCorFundo(int32_t cor) {
    if (!dados_->widget) return;
    QPalette p = dados_->widget->palette();
    // A text line fills its inside with the Base colour, where the label uses Window.
    p.setColor(QPalette::Base, corQt(cor));
    dados_->widget->setPalette(p);
}
void CaixaTexto::definirDica(const std::string& dica) {
    if (dados_->widget) dados_->widget->setToolTip(qs(dica));
}
std::string CaixaTexto::dica() const { return dados_->widget ? dados_->widget->toolTip().toStdString() : ""; }
void CaixaTexto::definirTextoIndicativo(const std::string& texto) {
    if (dados_->widget) dados_->widget->setPlaceholderText(qs(texto));
}
std::string CaixaTexto::textoIndicativo() const {
    return dados_->widget ? dados_->widget->placeholderText().toStdString() : "";
}
bool CaixaTexto::visivel() const { return dados_->visivel; }
void CaixaTexto::definirVisivel(bool visivel) {
    dados_->visivel = visivel;
    if (dados_->widget) dados_->widget->setVisible(visivel);
}
void CaixaTexto::definirLarguraFixa(int pixels) {
    if (dados_->widget) dados_->widget->setFixedWidth(pixels);
}
int CaixaTexto::posicaoCursor() const {
    const QLineEdit* l = dados_->widget;
    if (!l) return 0;
    // With a selection this is its start, not the caret: in "abcdef" with "cd" selected from left
    // to right the caret stands at 4 and the answer is 2.
    return l->hasSelectedText() ? l->selectionStart() : l->cursorPosition();
}
int CaixaTexto::comprimentoSelecao() const {
    // Counted in UTF-16 units like the other positions here, not in the UTF-8 bytes of `texto()`:
    // an "é" counts 1 but takes two bytes there.
    return dados_->widget ? static_cast<int>(dados_->widget->selectedText().size()) : 0;
}
void CaixaTexto::selecionar(int posicao, int comprimento) {
    QLineEdit* l = dados_->widget;
    if (!l) return;
    const int n = static_cast<int>(l->text().size());
    posicao = std::clamp(posicao, 0, n);
    // Cut to the text that is left: in a text of 5, position 3 with length 10 selects 2. A
    // negative length becomes 0 and only places the caret.
    comprimento = std::clamp(comprimento, 0, n - posicao);
    if (comprimento > 0) {
        l->setSelection(posicao, comprimento);
    } else {
        l->deselect();
        l->setCursorPosition(posicao);
    }
    // Only when visible, because Qt remembers a focus request made to a hidden widget and would
    // honour it when the form appears.
    if (l->isVisible()) l->setFocus();
}
bool CaixaTexto::habilitada() const { return dados_->widget && dados_->widget->isEnabled(); }
void CaixaTexto::definirHabilitada(bool habilitada) {
    if (dados_->widget) dados_->widget->setEnabled(habilitada);
}
void CaixaTexto::definirPosicaoCursor(int posicao) {
    if (dados_->widget) dados_->widget->setCursorPosition(std::max(0, posicao));
}
void CaixaTexto::darFoco() {
    if (dados_->widget && dados_->widget->isVisible()) dados_->widget->setFocus();
}
// Replaces the whole text and so reports through `aoMudar`; it sends no key events, so `aoTecla`
// hears nothing.
void CaixaTexto::digitar(const std::string& texto) { definirTexto(texto); }
void CaixaTexto::inserir(const std::string& texto) {
    // Goes in at the caret and takes the place of the selected text, if there is any.
    if (dados_->widget) dados_->widget->insert(qs(texto));
}
void CaixaTexto::pressionarTecla(int codigo, int shift) {
    const int chave = chaveDoCodigo(codigo);
    if (!dados_->widget || !chave) return;
    QKeyEvent evento(QEvent::KeyPress, chave, modificadores(shift));
    // Passes through `keyPressEvent`, so `aoTecla` has the first say here too.
    QApplication::sendEvent(dados_->widget, &evento);
}
void CaixaTexto::clicar() {
    if (aoClicar) aoClicar();
}
void* CaixaTexto::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- panel

struct Painel::Dados {
    QPointer<QWidget> widget;
};

Painel::Painel() : dados_(std::make_unique<Dados>()) { dados_->widget = new QWidget; }
Painel::~Painel() { deletarSemPai(dados_->widget); }
void Painel::definirTamanhoFixo(int largura, int altura) {
    if (dados_->widget) dados_->widget->setFixedSize(largura, altura);
}
void Painel::colocar(void* controle, int esquerda, int topo, int largura, int altura) {
    if (!dados_->widget || !controle) return;
    QWidget* w = comoWidget(controle);
    // Changing the parent hides the control, so placing and showing it come after. The panel has
    // no layout: the rectangle stays as given, in the panel's own pixels.
    w->setParent(dados_->widget);
    w->setGeometry(esquerda, topo, largura, altura);
    // Where controls overlap, the one placed last lies on top.
    w->raise();
    w->show();
}
void Painel::colocarSobre(void* base, void* controle, int esquerda, int topo, int largura, int altura) {
    if (!base || !controle) return;
    QWidget* w = comoWidget(controle);
    // The control becomes a child of `base`, which need not be this panel: it moves, hides and is
    // deleted with `base`, and its position counts from the corner of `base`.
    w->setParent(comoWidget(base));
    w->setGeometry(esquerda, topo, largura, altura);
    w->raise();
    w->show();
}
void* Painel::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- group

struct Grupo::Dados {
    QPointer<QWidget> widget;
    // Belongs to `widget`, so it may be touched only after testing that `widget` is not null.
    QGridLayout* grade = nullptr;
    bool visivel = true;
};

Grupo::Grupo() : dados_(std::make_unique<Dados>()) {
    dados_->widget = new QWidget;
    dados_->grade = new QGridLayout(dados_->widget);
}
Grupo::~Grupo() { deletarSemPai(dados_->widget); }
void Grupo::definirMargens(int esquerda, int topo, int direita, int baixo) {
    if (dados_->widget) dados_->grade->setContentsMargins(esquerda, topo, direita, baixo);
}
void Grupo::definirEspacamento(int pixels) {
    if (dados_->widget) dados_->grade->setSpacing(pixels);
}
void Grupo::colocar(void* controle, int linha, int coluna, int linhas, int colunas) {
    if (!dados_->widget || !controle) return;
    QWidget* w = comoWidget(controle);
    // Spans below 1 become 1, including the -1 that Qt would read as "to the edge". Unlike
    // `Formulario::adicionar` there is no forced showing, so a control already hidden by its owner
    // stays hidden.
    dados_->grade->addWidget(w, linha, coluna, std::max(1, linhas), std::max(1, colunas));
}
void Grupo::definirEsticaLinha(int linha, int estica) {
    if (dados_->widget && linha >= 0) dados_->grade->setRowStretch(linha, std::max(0, estica));
}
void Grupo::definirEsticaColuna(int coluna, int estica) {
    if (dados_->widget && coluna >= 0) dados_->grade->setColumnStretch(coluna, std::max(0, estica));
}
bool Grupo::visivel() const { return dados_->visivel; }
void Grupo::definirVisivel(bool visivel) {
    dados_->visivel = visivel;
    if (dados_->widget) dados_->widget->setVisible(visivel);
}
void* Grupo::widget() { return dados_->widget.data(); }
int Grupo::larguraSugerida() const { return dados_->widget ? dados_->widget->sizeHint().width() : 0; }
int Grupo::alturaSugerida() const { return dados_->widget ? dados_->widget->sizeHint().height() : 0; }

// ---------------------------------------------------------------- check box

struct CaixaMarcacao::Dados {
    QPointer<QCheckBox> widget;
    // True while `definirMarcada` works, so that the signal it sets off is not reported as the
    // user's change.
    bool deCodigo = false;
};

CaixaMarcacao::CaixaMarcacao(const std::string& legenda) : dados_(std::make_unique<Dados>()) {
    auto* w = new QCheckBox(qs(legenda));
    QObject::connect(w, &QCheckBox::toggled, [this](bool v) {
        if (!dados_->deCodigo && aoMudar) aoMudar(v);
    });
    dados_->widget = w;
}
CaixaMarcacao::~CaixaMarcacao() {
    if (QCheckBox* w = dados_->widget) {
        QObject::disconnect(w, nullptr, nullptr, nullptr);
        deletarSemPai(w);
    }
}
bool CaixaMarcacao::marcada() const { return dados_->widget && dados_->widget->isChecked(); }
void CaixaMarcacao::definirMarcada(bool marcada) {
    if (!dados_->widget) return;
    dados_->deCodigo = true;
    // The signal is emitted inside this call, so having the flag up just around it is enough.
    dados_->widget->setChecked(marcada);
    dados_->deCodigo = false;
}
void CaixaMarcacao::clicar() {
    // Toggles as a user's click does, with `deCodigo` down, so `aoMudar` runs. A disabled box
    // ignores it.
    if (dados_->widget && dados_->widget->isEnabled()) dados_->widget->click();
}
void* CaixaMarcacao::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- timer

struct Temporizador::Dados {
    // Held by value, so destroying the wrapper destroys the timer and its connection with it.
    QTimer relogio;
};

Temporizador::Temporizador() : dados_(std::make_unique<Dados>()) {
    QObject::connect(&dados_->relogio, &QTimer::timeout, [this] {
        if (aoDisparar) aoDisparar();
    });
}
Temporizador::~Temporizador() { dados_->relogio.stop(); }
// At least 1 ms, since an interval of 0 would fire each time the event loop runs idle. The timer
// repeats until `desligar`, and calling this while it runs starts the interval afresh.
void Temporizador::ligar(int milissegundos) { dados_->relogio.start(std::max(milissegundos, 1)); }
void Temporizador::desligar() { dados_->relogio.stop(); }
bool Temporizador::ligado() const { return dados_->relogio.isActive(); }

// ---------------------------------------------------------------- command bar

namespace {
// The two flags keep what the owner asked for, and `clicar` decides by them rather than by the
// state of the Qt action.
struct ItemBarra {
    std::string dica;
    bool visivel = true;
    bool habilitado = true;
    QPointer<QAction> acao;
    bool controle = false;
};
}  // namespace

struct BarraComandos::Dados {
    QPointer<QToolBar> widget;
    std::map<std::string, ItemBarra> itens;
    std::vector<QPointer<QWidget>> controles;  // handed back on `limpar`
    // The pointer stays good while other keys are added, as a map doesn't move its entries, but
    // not beyond `limpar`.
    ItemBarra* achar(const std::string& chave) {
        auto it = itens.find(chave);
        return it == itens.end() ? nullptr : &it->second;
    }
};

BarraComandos::BarraComandos() : dados_(std::make_unique<Dados>()) { dados_->widget = new QToolBar; }
BarraComandos::~BarraComandos() {
    // Takes the owners' controls out first, so that they are not deleted along with the bar.
    limpar();
    deletarSemPai(dados_->widget);
}
void BarraComandos::limpar() {
    Dados& d = *dados_;
    // The controls stay their owners': out of the bar before it clears.
    for (QPointer<QWidget>& w : d.controles)
        if (w) w->setParent(nullptr);
    d.controles.clear();
    if (d.widget) d.widget->clear();
    d.itens.clear();
}
void BarraComandos::adicionarBotao(const std::string& chave, const std::string& legenda, const std::string& dica) {
    Dados& d = *dados_;
    if (!d.widget) return;
    // A key used before keeps its entry, with its flags, and the later calls for that key then act
    // on the newest button only.
    ItemBarra& item = d.itens[chave];
    item.dica = dica;
    item.acao = d.widget->addAction(qs(legenda));
    item.acao->setToolTip(qs(dica));
    const std::string k = chave;
    // The lambda carries its own copy of the key. Going through `clicar` puts a real click to the
    // same tests as one made by code.
    QObject::connect(item.acao, &QAction::triggered, [this, k] { clicar(k); });
}
void BarraComandos::adicionarControle(const std::string& chave, void* controle) {
    Dados& d = *dados_;
    if (!d.widget || !controle) return;
    ItemBarra& item = d.itens[chave];
    item.controle = true;
    item.acao = d.widget->addWidget(comoWidget(controle));
    d.controles.push_back(comoWidget(controle));
}
bool BarraComandos::existe(const std::string& chave) const { return dados_->itens.count(chave) != 0; }
std::string BarraComandos::legenda(const std::string& chave) const {
    const ItemBarra* item = dados_->achar(chave);
    // A control has no legend, so it gives an empty text, the same as an unknown key.
    return item && item->acao && !item->controle ? item->acao->text().toStdString() : "";
}
std::string BarraComandos::dica(const std::string& chave) const {
    const ItemBarra* item = dados_->achar(chave);
    return item ? item->dica : "";
}
void BarraComandos::definirDica(const std::string& chave, const std::string& dica) {
    ItemBarra* item = dados_->achar(chave);
    if (!item) return;
    item->dica = dica;
    // For a control only the recorded hint changes; the widget keeps the tooltip its owner gave
    // it.
    if (item->acao && !item->controle) item->acao->setToolTip(qs(dica));
}
bool BarraComandos::visivel(const std::string& chave) const {
    const ItemBarra* item = dados_->achar(chave);
    return item && item->visivel;
}
void BarraComandos::definirVisivel(const std::string& chave, bool visivel) {
    ItemBarra* item = dados_->achar(chave);
    if (!item) return;
    item->visivel = visivel;
    // For a control in a tool bar Qt wants the action shown or hidden, not the widget, so both
    // kinds of item go through the action.
    if (item->acao) item->acao->setVisible(visivel);
}
bool BarraComandos::habilitado(const std::string& chave) const {
    const ItemBarra* item = dados_->achar(chave);
    return item && item->habilitado;
}
void BarraComandos::definirHabilitado(const std::string& chave, bool habilitado) {
    ItemBarra* item = dados_->achar(chave);
    if (!item) return;
    item->habilitado = habilitado;
    if (item->acao) item->acao->setEnabled(habilitado);
}
bool BarraComandos::clicar(const std::string& chave) {
    const ItemBarra* item = dados_->achar(chave);
    // Unknown keys, controls, hidden and disabled items give false. True means that the click
    // counted, even if no `aoClicar` is set. `item` is not used after the callback, which may
    // therefore call `limpar`.
    if (!item || item->controle || !item->visivel || !item->habilitado) return false;
    if (aoClicar) aoClicar(chave);
    return true;
}
void* BarraComandos::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- slider

struct Deslizador::Dados {
    QPointer<QSlider> widget;
    bool deCodigo = false;
};

Deslizador::Deslizador(int minimo, int maximo) : dados_(std::make_unique<Dados>()) {
    auto* w = new QSlider(Qt::Horizontal);
    // An upper limit below the lower one leaves a single value: 5 and 3 give the range 5 to 5.
    w->setRange(minimo, std::max(minimo, maximo));
    // A click beside the handle moves it by one step, and without a focus policy the slider
    // doesn't take the keyboard from other controls.
    w->setPageStep(1);
    w->setFocusPolicy(Qt::NoFocus);
    w->setTickPosition(QSlider::TicksBelow);
    QObject::connect(w, &QSlider::valueChanged, [this](int v) {
        if (!dados_->deCodigo && aoMudar) aoMudar(v);
    });
    dados_->widget = w;
}
Deslizador::~Deslizador() {
    if (QSlider* w = dados_->widget) {
        QObject::disconnect(w, nullptr, nullptr, nullptr);
        deletarSemPai(w);
    }
}
int Deslizador::valor() const { return dados_->widget ? dados_->widget->value() : 0; }
void Deslizador::definirValor(int valor) {
    if (!dados_->widget) return;
    // Muted as in the check box: a value set by code does not come back through `aoMudar`.
    dados_->deCodigo = true;
    dados_->widget->setValue(valor);  // the slider keeps it inside its range
    dados_->deCodigo = false;
}
void Deslizador::definirLarguraFixa(int pixels) {
    if (dados_->widget) dados_->widget->setFixedWidth(pixels);
}
void Deslizador::mover(int valor) {
    // Left unmuted on purpose of the call: it stands for the user's drag, so `aoMudar` runs if the
    // value really changes.
    if (dados_->widget) dados_->widget->setValue(valor);
}
void* Deslizador::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- progress bar

struct BarraProgresso::Dados {
    QPointer<QProgressBar> widget;
    bool visivel = true;
};

BarraProgresso::BarraProgresso(bool comPercentual) : dados_(std::make_unique<Dados>()) {
    auto* w = new QProgressBar;
    // The bar counts in thousandths, so `fracao` returns a rounded value: 0.12345 is stored as 123
    // and read back as 0.123.
    w->setRange(0, 1000);
    w->setTextVisible(comPercentual);
    dados_->widget = w;
}
BarraProgresso::~BarraProgresso() { deletarSemPai(dados_->widget); }
void BarraProgresso::definirFracao(double fracao) {
    // Anything not finite gives an empty bar, plus infinity too. The test has to come first,
    // because `std::clamp` lets a NaN through and rounding it has no defined result.
    const double f = std::isfinite(fracao) ? std::clamp(fracao, 0.0, 1.0) : 0.0;
    if (dados_->widget) dados_->widget->setValue(static_cast<int>(std::lround(f * 1000)));
}
double BarraProgresso::fracao() const { return dados_->widget ? dados_->widget->value() / 1000.0 : 0; }
void BarraProgresso::definirLarguraFixa(int pixels) {
    if (dados_->widget) dados_->widget->setFixedWidth(pixels);
}
bool BarraProgresso::visivel() const { return dados_->visivel; }
void BarraProgresso::definirVisivel(bool visivel) {
    dados_->visivel = visivel;
    if (dados_->widget) dados_->widget->setVisible(visivel);
}
void* BarraProgresso::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- combo box

namespace {
// Hands the keys of the combo box and of its text line to the owner first.
class FiltroTeclas : public QObject {
public:
    std::function<bool(int, int)> tecla;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && tecla) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // Answering true ends the event here, so neither the list nor the text line reacts to
            // the key.
            if (tecla(codigoTeclaArea(k->key(), k->modifiers()), bitsShift(k->modifiers()))) return true;
        }
        return QObject::eventFilter(o, e);
    }
};
}  // namespace

struct CaixaCombinacao::Dados {
    QPointer<QComboBox> widget;
    FiltroTeclas filtro;
};

CaixaCombinacao::CaixaCombinacao() : dados_(std::make_unique<Dados>()) {
    auto* w = new QComboBox;
    // Only an editable combo box has a text line, and the methods below that reach for
    // `lineEdit()` depend on it.
    w->setEditable(true);
    dados_->filtro.tecla = [this](int codigo, int shift) { return aoTecla && aoTecla(codigo, shift); };
    w->installEventFilter(&dados_->filtro);
    // The line is a widget of its own, and a key sent straight to it, as `pressionarTecla` does,
    // would not pass the combo box's filter.
    if (w->lineEdit()) w->lineEdit()->installEventFilter(&dados_->filtro);
    dados_->widget = w;
}
CaixaCombinacao::~CaixaCombinacao() {
    dados_->filtro.tecla = nullptr;
    if (QComboBox* w = dados_->widget) {
        // The filter is part of this wrapper and dies with it, while the combo box may live on in
        // its form.
        w->removeEventFilter(&dados_->filtro);
        if (w->lineEdit()) w->lineEdit()->removeEventFilter(&dados_->filtro);
        deletarSemPai(w);
    }
}
void CaixaCombinacao::limpar() {
    if (dados_->widget) dados_->widget->clear();
}
void CaixaCombinacao::acrescentar(const std::string& item) {
    // Qt makes the first item added to an empty list the current one, which also fills the text
    // line. Set a text of your own after filling the list.
    if (dados_->widget) dados_->widget->addItem(qs(item));
}
std::vector<std::string> CaixaCombinacao::itens() const {
    std::vector<std::string> r;
    if (QComboBox* w = dados_->widget)
        for (int i = 0; i < w->count(); ++i) r.push_back(w->itemText(i).toStdString());
    return r;
}
std::string CaixaCombinacao::texto() const { return dados_->widget ? dados_->widget->currentText().toStdString() : ""; }
void CaixaCombinacao::definirTexto(const std::string& texto) {
    if (!dados_->widget) return;
    // Leaves no list item chosen. It must come before the text is set, because dropping the choice
    // empties the text line.
    dados_->widget->setCurrentIndex(-1);
    dados_->widget->setEditText(qs(texto));
}
void CaixaCombinacao::escolher(int indice) {
    if (dados_->widget && indice >= 0 && indice < dados_->widget->count()) dados_->widget->setCurrentIndex(indice);
}
void CaixaCombinacao::definirLarguraMinima(int pixels) {
    if (dados_->widget) dados_->widget->setMinimumWidth(pixels);
}
void CaixaCombinacao::darFoco() {
    if (dados_->widget) dados_->widget->setFocus();
}
void CaixaCombinacao::selecionarTudo() {
    if (dados_->widget && dados_->widget->lineEdit()) dados_->widget->lineEdit()->selectAll();
}
void CaixaCombinacao::pressionarTecla(int codigo, int shift) {
    QComboBox* w = dados_->widget;
    if (w) enviarTecla(w->lineEdit() ? static_cast<QWidget*>(w->lineEdit()) : w, codigo, shift);
}
void* CaixaCombinacao::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- tool button

namespace {
class WidgetBotaoFerramenta : public QToolButton {
public:
    std::function<bool(int, int, int, int)> pressionar;  // false: no owner for presses
    std::function<bool()> soltar;
    std::function<bool(int, int)> tecla;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // With an owner for presses the base class sees neither press nor release, so no `clicked`
        // signal comes and `aoClicar` stays silent. Without one the button behaves as Qt's own.
        if (pressionar && pressionar(botaoMouse(e->button()), bitsShift(e->modifiers()),
                                     static_cast<int>(e->position().x()), static_cast<int>(e->position().y()))) {
            // Gives the pressed look, which the base class would have given had it seen the press.
            setDown(true);
            return;
        }
        QToolButton::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (soltar && soltar()) return;
        QToolButton::mouseReleaseEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (tecla && tecla(codigoTeclaArea(e->key(), e->modifiers()), bitsShift(e->modifiers()))) return;
        QToolButton::keyPressEvent(e);
    }
};
}  // namespace

struct BotaoFerramenta::Dados {
    QPointer<WidgetBotaoFerramenta> widget;
    bool ligado = false;
};

BotaoFerramenta::BotaoFerramenta() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetBotaoFerramenta;
    w->pressionar = [this](int botao, int shift, int x, int y) {
        if (!aoPressionar) return false;
        aoPressionar(botao, shift, x, y);
        return true;
    };
    w->soltar = [this] {
        // The same test as for the press, so that both halves of a click take the same road.
        if (!aoPressionar) return false;
        if (dados_->widget) dados_->widget->setDown(false);
        if (aoSoltar) aoSoltar();
        return true;
    };
    w->tecla = [this](int codigo, int shift) { return aoTecla && aoTecla(codigo, shift); };
    // The on look is the owner's: a click puts back what the owner said.
    QObject::connect(w, &QToolButton::clicked, [this] {
        // Qt has already flipped a checkable button by now: one that the owner had on is off, and
        // this turns it on again. It comes before `aoClicar`, so a `definirLigado` made there has
        // the last word.
        if (dados_->widget && dados_->widget->isCheckable()) dados_->widget->setChecked(dados_->ligado);
        if (aoClicar) aoClicar();
    });
    dados_->widget = w;
}
BotaoFerramenta::~BotaoFerramenta() {
    if (WidgetBotaoFerramenta* w = dados_->widget) {
        QObject::disconnect(w, nullptr, nullptr, nullptr);
        w->pressionar = nullptr;
        w->soltar = nullptr;
        w->tecla = nullptr;
        deletarSemPai(w);
    }
}
std::string BotaoFerramenta::texto() const { return dados_->widget ? dados_->widget->text().toStdString() : ""; }
void BotaoFerramenta::definirTexto(const std::string& texto) {
    if (dados_->widget) dados_->widget->setText(qs(texto));
}
void BotaoFerramenta::definirImagem(const Imagem& imagem) {
    QToolButton* w = dados_->widget;
    if (!w || imagem.largura <= 0 || imagem.altura <= 0 ||
        imagem.pixels.size() != static_cast<size_t>(imagem.largura) * static_cast<size_t>(imagem.altura))
        return;
    const QImage q(reinterpret_cast<const uchar*>(imagem.pixels.data()), imagem.largura, imagem.altura,
                   imagem.largura * 4, QImage::Format_ARGB32);
    w->setIcon(QIcon(QPixmap::fromImage(q.copy())));
    // Without this the style's icon size would apply and the picture could be shrunk. With the
    // icon-only style the text is kept and `texto` still gives it, but it is not drawn.
    w->setIconSize(QSize(imagem.largura, imagem.altura));
    w->setToolButtonStyle(Qt::ToolButtonIconOnly);
}
bool BotaoFerramenta::temImagem() const { return dados_->widget && !dados_->widget->icon().isNull(); }
void BotaoFerramenta::definirDica(const std::string& dica) {
    if (dados_->widget) dados_->widget->setToolTip(qs(dica));
}
std::string BotaoFerramenta::dica() const { return dados_->widget ? dados_->widget->toolTip().toStdString() : ""; }
bool BotaoFerramenta::ligado() const { return dados_->ligado; }
void BotaoFerramenta::definirLigado(bool ligado) {
    dados_->ligado = ligado;
    if (!dados_->widget) return;
    // A button becomes checkable at the first call here; one that never gets it has no on state to
    // restore after a click.
    dados_->widget->setCheckable(true);
    dados_->widget->setChecked(ligado);
}
void BotaoFerramenta::definirAcinzentado(bool acinzentado) {
    // Only the look changes: the button stays enabled and its clicks still reach the owner.
    if (dados_->widget) dados_->widget->setStyleSheet(acinzentado ? QStringLiteral("color: gray") : QString());
}
void BotaoFerramenta::definirPlano(bool plano) {
    if (dados_->widget) dados_->widget->setAutoRaise(plano);
}
void BotaoFerramenta::definirTamanhoMinimo(int largura, int altura) {
    if (dados_->widget) dados_->widget->setMinimumSize(largura, altura);
}
void BotaoFerramenta::definirTamanhoImagem(int largura, int altura) {
    if (dados_->widget) dados_->widget->setIconSize(QSize(largura, altura));
}
void BotaoFerramenta::clicar(int shift) {
    QToolButton* w = dados_->widget;
    if (!w) return;
    const QPointF ponto(5, 5);
    // The release is queued before the press is sent, because a press handler may run an event
    // loop of its own, as a menu does, and would wait there for a release that came only later. Qt
    // takes ownership of the posted event. The point must lie inside the button, or Qt would not
    // count a click.
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, ponto, w->mapToGlobal(ponto),
                                                   Qt::LeftButton, Qt::NoButton, modificadores(shift)));
    QMouseEvent pressionar(QEvent::MouseButtonPress, ponto, w->mapToGlobal(ponto), Qt::LeftButton, Qt::LeftButton,
                           modificadores(shift));
    QCoreApplication::sendEvent(w, &pressionar);
    // The release is delivered now unless the owner's handler already pumped it.
    QCoreApplication::sendPostedEvents(w, QEvent::MouseButtonRelease);
}
void BotaoFerramenta::pressionarTecla(int codigo, int shift) { enviarTecla(dados_->widget, codigo, shift); }
PontoTela BotaoFerramenta::pontoNaTela(int x, int y) const {
    // The qualifier reaches the free function, which the method of the same name hides.
    return plataforma::pontoNaTela(dados_->widget.data(), x, y);
}
void* BotaoFerramenta::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- grid of texts

namespace {
class WidgetTabela : public QTableWidget {
public:
    std::function<bool(int, int)> tecla;
    std::function<void(int)> caractere;
    std::function<void()> duplo;
    std::function<void(int)> sobre;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // The owner gets the key first as a code, then as a character; only what is left moves the
        // table's current cell.
        if (tecla && tecla(codigoTeclaArea(e->key(), e->modifiers()), bitsShift(e->modifiers()))) return;
        const QString t = e->text();
        // One character from 32 to 255 goes to the owner: "é" (233) does, "€" (8364) is left to
        // the table. Handing it over also keeps the table from searching its cells for typed text.
        if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 256 && caractere) {
            caractere(t[0].unicode());
            return;
        }
        QTableWidget::keyPressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QTableWidget::mouseDoubleClickEvent(e);
        if (duplo) duplo();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        QTableWidget::mouseMoveEvent(e);
        // The row is -1 when the pointer is below the last one.
        if (sobre) sobre(rowAt(static_cast<int>(e->position().y())));
    }
};
}  // namespace

struct TabelaTextos::Dados {
    QPointer<WidgetTabela> widget;
    bool bloquear = false;  // the size is being set by code

    QTableWidgetItem* item(int l, int c) {
        QTableWidgetItem* i = widget->item(l, c);
        // Cells are made when first written, without the editable flag, and the table owns them
        // from `setItem` on. The caller must have checked that the widget exists and that row and
        // column are in range.
        if (!i) {
            i = new QTableWidgetItem;
            i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            widget->setItem(l, c, i);
        }
        return i;
    }
};

TabelaTextos::TabelaTextos() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetTabela;
    w->horizontalHeader()->setVisible(false);
    w->verticalHeader()->setVisible(false);
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without tracking, moves would arrive only while a button is held and `aoMoverSobre` would
    // miss plain hovering.
    w->setMouseTracking(true);
    w->tecla = [this](int codigo, int shift) { return aoTecla && aoTecla(codigo, shift); };
    w->caractere = [this](int c) {
        if (aoCaractere) aoCaractere(c);
    };
    w->duplo = [this] {
        if (aoDuploClique) aoDuploClique();
    };
    w->sobre = [this](int linha) {
        if (aoMoverSobre) aoMoverSobre(linha);
    };
    QObject::connect(w, &QTableWidget::currentCellChanged, [this](int l, int c, int, int) {
        // The row is -1 when the table is left without a current cell, which is not reported.
        if (!dados_->bloquear && aoMudarCelula && l >= 0) aoMudarCelula(l, c);
    });
    QObject::connect(w, &QTableWidget::cellClicked, [this](int l, int c) {
        if (aoClicar) aoClicar(l, c);
    });
    dados_->widget = w;
}
TabelaTextos::~TabelaTextos() {
    if (WidgetTabela* w = dados_->widget) {
        QObject::disconnect(w, nullptr, nullptr, nullptr);
        w->tecla = nullptr;
        w->caractere = nullptr;
        w->duplo = nullptr;
        w->sobre = nullptr;
        deletarSemPai(w);
    }
}
int TabelaTextos::linhas() const { return dados_->widget ? dados_->widget->rowCount() : 0; }
int TabelaTextos::colunas() const { return dados_->widget ? dados_->widget->columnCount() : 0; }
void TabelaTextos::definirTamanho(int linhas, int colunas) {
    if (!dados_->widget) return;
    // Removing rows or columns can move the current cell, and that must not look like the user's
    // choice.
    dados_->bloquear = true;
    dados_->widget->setRowCount(std::max(0, linhas));
    dados_->widget->setColumnCount(std::max(0, colunas));
    dados_->bloquear = false;
}
void TabelaTextos::limpar() {
    QTableWidget* t = dados_->widget;
    if (!t) return;
    // Empties texts and colours but keeps the size and the current cell. Cells never written have
    // no item and are passed over.
    for (int l = 0; l < t->rowCount(); ++l)
        for (int c = 0; c < t->columnCount(); ++c)
            if (QTableWidgetItem* i = t->item(l, c)) {
                i->setText(QString());
                i->setBackground(QBrush());
            }
}
std::string TabelaTextos::texto(int linha, int coluna) const {
    const QTableWidgetItem* i = dados_->widget ? dados_->widget->item(linha, coluna) : nullptr;
    return i ? i->text().toStdString() : std::string();
}
void TabelaTextos::definirTexto(int linha, int coluna, const std::string& texto) {
    if (!dados_->widget || linha < 0 || coluna < 0 || linha >= linhas() || coluna >= colunas()) return;
    dados_->item(linha, coluna)->setText(qs(texto));
}
int32_t TabelaTextos::corFundo(int linha, int coluna) const {
    const QTableWidgetItem* i = dados_->widget ? dados_->widget->item(linha, coluna) : nullptr;
    // A cell without a colour, or one never written, gives -1, the counterpart of the negative
    // value that `definirCorFundo` takes to clear it.
    if (!i || i->background().style() == Qt::NoBrush) return -1;
    const QColor c = i->background().color();
    // The reverse of `corQt`: red 255, green 128 and blue 0 give 255 + 128 * 256 = 33023.
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}
void TabelaTextos::definirCorFundo(int linha, int coluna, int32_t cor) {
    if (!dados_->widget || linha < 0 || coluna < 0 || linha >= linhas() || coluna >= colunas()) return;
    dados_->item(linha, coluna)->setBackground(cor < 0 ? QBrush() : QBrush(corQt(cor)));
}
int TabelaTextos::linhaAtual() const { return dados_->widget ? dados_->widget->currentRow() : -1; }
int TabelaTextos::colunaAtual() const { return dados_->widget ? dados_->widget->currentColumn() : -1; }
void TabelaTextos::definirCelulaAtual(int linha, int coluna) {
    if (!dados_->widget || linha < 0 || coluna < 0 || linha >= linhas() || coluna >= colunas()) return;
    // Not muted, so moving to another cell by code does reach `aoMudarCelula`.
    dados_->widget->setCurrentCell(linha, coluna);
}
int TabelaTextos::linhaTopo() const {
    // Height 0 is the top edge of the visible part, so the answer follows scrolling; an empty
    // table gives -1, turned into 0 below.
    const int r = dados_->widget ? dados_->widget->rowAt(0) : -1;
    return r < 0 ? 0 : r;
}
void TabelaTextos::definirTamanhoMinimo(int largura, int altura) {
    if (dados_->widget) dados_->widget->setMinimumSize(largura, altura);
}
void TabelaTextos::pressionarTecla(int codigo, int shift, const std::string& caractere) {
    QWidget* w = dados_->widget;
    const int chave = chaveDoCodigo(codigo);
    // A character is enough without a known key code: the event then has key 0 and reaches the
    // owner through its text.
    if (!w || (!chave && caractere.empty())) return;
    QKeyEvent evento(QEvent::KeyPress, chave, modificadores(shift), qs(caractere));
    QCoreApplication::sendEvent(w, &evento);
}
void* TabelaTextos::widget() { return dados_->widget.data(); }

PontoTela pontoNaTela(void* controle, int x, int y) {
    if (!controle) return {};
    const QPoint p = comoWidget(controle)->mapToGlobal(QPoint(x, y));
    return {p.x(), p.y()};
}

namespace {
RetanguloTela naTela(const QWidget* w, const QRect& r) {
    // Only the corner needs mapping; width and height are the same on the screen.
    const QPoint p = w->mapToGlobal(r.topLeft());
    return {p.x(), p.y(), r.width(), r.height()};
}
}  // namespace

RetanguloTela retanguloNaTela(void* controle) {
    if (!controle) return {};
    const QWidget* w = comoWidget(controle);
    // The full rectangle, even where parts are cut off by a holder or the control is hidden;
    // `parteVisivelNaTela` takes those into account.
    return naTela(w, w->rect());
}
RetanguloTela parteVisivelNaTela(void* controle) {
    if (!controle) return {};
    const QWidget* w = comoWidget(controle);
    if (!w->isVisible()) return {};
    // The control's rectangle in its own pixels, cut by each holder's.
    QRect parte = w->rect();
    for (const QWidget* h = w; h && !h->isWindow(); h = h->parentWidget()) {
        const QWidget* pai = h->parentWidget();
        if (!pai) break;
        // The holder's corner is expressed in the control's pixels. A control 80 wide placed at
        // -20 in a holder 100 wide sees that corner at 20, so columns 20 to 79 remain, 60 in all.
        // The window itself is the last holder to cut.
        parte &= QRect(w->mapFrom(pai, QPoint(0, 0)), pai->size());
    }
    // Nothing is left when the control lies wholly outside a holder. Siblings or other windows
    // lying over it are not taken into account.
    if (parte.isEmpty()) return {};
    return naTela(w, parte);
}

}  // namespace plataforma

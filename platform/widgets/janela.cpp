// Qt implementation of the main window, its menus, tool bars and status bar.
#include "platform/widgets/janela.h"
#include "platform/widgets/figura_programa.h"
#include "platform/widgets/eventos_qt.h"
#include "platform/widgets/menus_qt.h"
#include "platform/widgets/progresso.h"

#include "platform/widgets/teclas_qt.h"
#include "platform/widgets/vista_opengl.h"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace plataforma {

// ---------------------------------------------------------------- tool bar

namespace {
// Builds the program's main window and its tool bars on Qt widgets and offers them to callers as
// plain values and callbacks. A tool bar keeps a record of each button beside the QAction that
// shows it; setters write both, and user events travel from hooks in the widget subclasses to the
// public callbacks. The window owns its bars by index, stacks the drawing area and the 3D view in
// one column beside a fixed-width panel, and repaints its progress picture when the shared
// progress surface reports a change. Widgets that a Qt parent may delete first are held through
// QPointer and tested before use.
struct BotaoBarra {
    std::string chave, legenda, dica;
    PapelBotao papel = PapelBotao::comum;
    bool valor = false, habilitado = true, visivel = true;
    // Null when the bar's widget was already gone as the button was added; the record then answers
    // alone.
    QAction* acao = nullptr;
    // An own copy, so that `imagem` can hand out a pointer to it. The next accepted
    // `definirImagem` for this button replaces it, which ends pointers handed out before.
    std::unique_ptr<Imagem> imagem;
};

// A tool bar row that passes its raw events to replaceable hooks. An empty hook leaves the event
// to QToolBar, so a row works before the hooks are assigned. `passar` and `saiu` depend on hover
// events, which Qt sends only to widgets with WA_Hover; whoever creates a row must set that
// attribute.
class WidgetBarra : public QToolBar {
public:
    std::function<void(int)> soltar;
    std::function<void(int)> pressionar;
    std::function<void(QKeyEvent*)> tecla;
    std::function<void(QKeyEvent*)> soltarTecla;
    std::function<void(QPoint)> passar;
    std::function<void()> saiu;
    WidgetBarra() {
        setMouseTracking(true);
        setMovable(false);
        setFloatable(false);
    }

protected:
    // Presses come here when they fall beside the buttons or when a button widget ignores them, as
    // Qt's buttons do with the right mouse button. The hook gets 2 for the right button and 1 for
    // any other, the middle one included.
    void mousePressEvent(QMouseEvent* e) override {
        if (pressionar) pressionar(e->button() == Qt::RightButton ? 2 : 1);
        QToolBar::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (soltar) soltar(e->button() == Qt::RightButton ? 2 : 1);
        QToolBar::mouseReleaseEvent(e);
    }
    // With a hook in place the key stops here: QToolBar's own key handling is skipped, not run
    // afterwards.
    void keyPressEvent(QKeyEvent* e) override {
        if (tecla) tecla(e);
        else QToolBar::keyPressEvent(e);
    }
    // A held key makes Qt send repeated releases marked as auto-repeat. They are kept from the
    // hook, so it hears one release, when the key really goes up.
    void keyReleaseEvent(QKeyEvent* e) override {
        if (soltarTecla && !e->isAutoRepeat()) soltarTecla(e);
        else QToolBar::keyReleaseEvent(e);
    }
    bool event(QEvent* e) override {
        // The position is in the row's own pixels, which is what `actionAt` expects in the hooks.
        if (e->type() == QEvent::HoverMove && passar) passar(static_cast<QHoverEvent*>(e)->position().toPoint());
        if (e->type() == QEvent::HoverLeave && saiu) saiu();
        return QToolBar::event(e);
    }
};
}  // namespace

// State of one bar. A docked bar is just `widget`. A floating bar has `caixa` around a column of
// rows, with `widget` as the first row and `fileiras` as the rest. Buttons stay in one list
// whatever row shows them, so their indices do not change when the rows do.
struct BarraFerramentas::Dados {
    QPointer<WidgetBarra> widget;     // the first row (the whole bar when docked)
    QPointer<QWidget> caixa;          // a floating bar's frame holding its rows
    std::vector<QPointer<WidgetBarra>> fileiras;  // rows after the first
    int linhas = 1;
    std::vector<BotaoBarra> botoes;  // 0-based here, 1-based outside
    bool visivel = false;
    bool flutuante = true;
    // The widget to move, show or measure as the whole bar: the frame once there is one, else the
    // first row. Null when that widget has been deleted.
    QWidget* externo() const { return caixa ? caixa.data() : static_cast<QWidget*>(widget.data()); }
    // Looks through the extra rows only; an action found in none of them, null included, is
    // answered with the first row. So the answer is no proof that the action is there.
    WidgetBarra* fileiraDe(QAction* acao) const {
        for (const auto& f : fileiras)
            if (f && f->actions().contains(acao)) return f;
        return widget;
    }
    // Turns a public 1-based index into a record: 1 gives botoes[0], while 0 and size + 1 give
    // null. The pointer is good only until the list next grows or is cleared, so it is fetched
    // anew for each use.
    BotaoBarra* botao(int i) {
        return i >= 1 && i <= static_cast<int>(botoes.size()) ? &botoes[static_cast<size_t>(i - 1)] : nullptr;
    }
};

// Creates the first row, hidden, and ties its hooks to the public callbacks. The hooks look at the
// callbacks when an event arrives, so these may be assigned or changed after construction.
BarraFerramentas::BarraFerramentas() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetBarra;
    w->setAttribute(Qt::WA_Hover);
    w->setToolButtonStyle(Qt::ToolButtonTextOnly);
    w->soltar = [this](int b) {
        if (aoSoltarMouse) aoSoltarMouse(b);
    };
    w->pressionar = [this](int b) {
        if (aoPressionarMouse) aoPressionarMouse(b);
    };
    w->tecla = [this](QKeyEvent* e) {
        const int shift = bitsShift(e->modifiers());
        // The key code goes out before the character, and even when no character follows.
        if (aoTecla) aoTecla(codigoTeclaCompleto(e->key()), shift);
        if (!aoCaractere) return;
        const QString texto = e->text();
        int caractere = texto.size() == 1 ? texto[0].unicode() : 0;
        // Bit 2 of the mask with a letter key gives the control code by position in the alphabet:
        // C is 67 - 65 + 1 = 3. Otherwise only 27 and the printable range 32 to 126 survive, so
        // Enter (13), Tab (9) and accented letters send no character.
        if ((shift & 2) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) caractere = e->key() - Qt::Key_A + 1;
        else if (caractere != 27 && (caractere < 32 || caractere >= 127)) caractere = 0;
        // Set by key, so that Escape sends 27 even when its event carries no text.
        if (e->key() == Qt::Key_Escape) caractere = 27;
        if (caractere) aoCaractere(caractere);
    };
    w->soltarTecla = [this](QKeyEvent* e) {
        if (aoSoltarTecla) aoSoltarTecla(codigoTeclaCompleto(e->key()), bitsShift(e->modifiers()));
    };
    w->passar = [this](QPoint p) {
        if (!aoPassar) return;
        QAction* acao = dados_->widget->actionAt(p);
        // Over the bar but on no button the callback gets 0; on a button its 1-based index; on
        // leaving the bar -1, from `saiu`.
        int achado = 0;
        for (size_t i = 0; i < dados_->botoes.size(); ++i)
            if (acao && dados_->botoes[i].acao == acao) achado = static_cast<int>(i) + 1;
        aoPassar(achado);
    };
    w->saiu = [this] {
        if (aoPassar) aoPassar(-1);
    };
    w->hide();
    dados_->widget = w;
}
// Deletes only what no Qt parent owns. A frame without a parent takes its rows with it. A frame
// with a parent is left to that parent, and the second test then spares the first row too, because
// its parent is the frame.
BarraFerramentas::~BarraFerramentas() {
    if (dados_->caixa && !dados_->caixa->parent()) delete dados_->caixa;
    else if (dados_->widget && !dados_->widget->parent()) delete dados_->widget;
}

// Appends a button and returns its 1-based index. The action always joins the first row; a later
// `definirLinhas` with a different row count shares the buttons out again.
int BarraFerramentas::adicionar(const std::string& chave, const std::string& legenda, const std::string& dica,
                                const std::string& icone) {
    BotaoBarra b;
    b.chave = chave;
    b.legenda = legenda;
    b.dica = dica;
    if (dados_->widget) {
        QString texto = QString::fromStdString(legenda);
        // The '&' marks a mnemonic in the legend. It is taken from the text on the button, while
        // the record keeps the legend as given.
        texto.remove('&');
        b.acao = dados_->widget->addAction(texto);
        b.acao->setCheckable(true);
        b.acao->setToolTip(QString::fromStdString(dica));
        if (!icone.empty()) b.acao->setIcon(QIcon(QString::fromStdString(icone)));
        // The index the button will have after the push_back below. The handler captures this
        // number and not the record's address, because the vector moves its records as it grows.
        const int indice = static_cast<int>(dados_->botoes.size()) + 1;
        // `triggered` comes from a user's click but not from setChecked. That lets `definirValor`
        // and `clicar` change the mark without setting off this handler and a second `aoClicar`.
        QObject::connect(b.acao, &QAction::triggered, [this, indice](bool marcado) {
            // Qt has already flipped the checkable action; the record follows before the callback
            // runs, so the callback reads the new value.
            if (BotaoBarra* bb = dados_->botao(indice)) bb->valor = marcado;
            if (aoClicar) aoClicar(indice);
        });
    }
    dados_->botoes.push_back(std::move(b));
    return static_cast<int>(dados_->botoes.size());
}
void BarraFerramentas::limpar() {
    // Deleting an action also takes it out of the row that shows it. This must come before the
    // records go, as they hold the pointers.
    for (BotaoBarra& b : dados_->botoes) delete b.acao;
    dados_->botoes.clear();
}
int BarraFerramentas::contar() const { return static_cast<int>(dados_->botoes.size()); }
// The first button with the key wins when several share it; 0 means none, which the other methods
// treat as no button.
int BarraFerramentas::indice(const std::string& chave) const {
    for (size_t i = 0; i < dados_->botoes.size(); ++i)
        if (dados_->botoes[i].chave == chave) return static_cast<int>(i) + 1;
    return 0;
}
std::string BarraFerramentas::chave(int botao) const {
    const BotaoBarra* b = dados_->botao(botao);
    return b ? b->chave : "";
}
std::string BarraFerramentas::legenda(int botao) const {
    const BotaoBarra* b = dados_->botao(botao);
    return b ? b->legenda : "";
}
std::string BarraFerramentas::dica(int botao) const {
    const BotaoBarra* b = dados_->botao(botao);
    return b ? b->dica : "";
}
void BarraFerramentas::definirDica(int botao, const std::string& dica) {
    if (BotaoBarra* b = dados_->botao(botao)) {
        b->dica = dica;
        if (b->acao) b->acao->setToolTip(QString::fromStdString(dica));
    }
}
// Takes a picture of 32-bit pixels, and ignores the call unless the size is positive and the pixel
// count matches it: a 16 by 16 picture needs exactly 256 pixels. Without that check QImage would
// read past the vector's end.
void BarraFerramentas::definirImagem(int botao, const Imagem& imagem) {
    BotaoBarra* b = dados_->botao(botao);
    if (!b || imagem.largura <= 0 || imagem.altura <= 0 ||
        imagem.pixels.size() != static_cast<size_t>(imagem.largura) * static_cast<size_t>(imagem.altura))
        return;
    b->imagem = std::make_unique<Imagem>(imagem);
    if (!b->acao) return;
    // The QImage only borrows the stored pixels, at 4 bytes each, so a row of 16 pixels is 64
    // bytes. The copy below gives the icon pixels of its own, which outlive a replacement of the
    // stored picture.
    const QImage q(reinterpret_cast<const uchar*>(b->imagem->pixels.data()), imagem.largura, imagem.altura,
                   imagem.largura * 4, QImage::Format_ARGB32);
    b->acao->setIcon(QIcon(QPixmap::fromImage(q.copy())));
    // Once the bar shows icons only, the legend is no longer seen; it serves as the tip when the
    // button has none.
    if (b->dica.empty()) b->acao->setToolTip(QString::fromStdString(b->legenda).remove('&'));
    const QSize tamanho(imagem.largura, imagem.altura);
    // Style and icon size belong to a whole row, so one picture switches all the rows to icons,
    // and the last picture set decides the size for all buttons.
    std::vector<WidgetBarra*> todas{dados_->widget};
    for (const auto& f : dados_->fileiras) todas.push_back(f);
    for (WidgetBarra* f : todas) {
        if (!f) continue;
        f->setToolButtonStyle(Qt::ToolButtonIconOnly);
        f->setIconSize(tamanho);
    }
}
const Imagem* BarraFerramentas::imagem(int botao) const {
    const BotaoBarra* b = dados_->botao(botao);
    return b ? b->imagem.get() : nullptr;
}
PapelBotao BarraFerramentas::papelBotao(int botao) const {
    const BotaoBarra* b = dados_->botao(botao);
    return b ? b->papel : PapelBotao::comum;
}
void BarraFerramentas::definirPapelBotao(int botao, PapelBotao papel) {
    if (BotaoBarra* b = dados_->botao(botao)) b->papel = papel;
}
int BarraFerramentas::indiceDoPapel(PapelBotao papel) const {
    for (size_t i = 0; i < dados_->botoes.size(); ++i)
        if (dados_->botoes[i].papel == papel) return static_cast<int>(i) + 1;
    return 0;
}
bool BarraFerramentas::valor(int botao) const {
    const BotaoBarra* b = dados_->botao(botao);
    return b && b->valor;
}
void BarraFerramentas::definirValor(int botao, bool pressionado) {
    if (BotaoBarra* b = dados_->botao(botao)) {
        b->valor = pressionado;
        if (b->acao) b->acao->setChecked(pressionado);
    }
}
bool BarraFerramentas::habilitado(int botao) const {
    const BotaoBarra* b = dados_->botao(botao);
    return b && b->habilitado;
}
void BarraFerramentas::definirHabilitado(int botao, bool habilitado) {
    if (BotaoBarra* b = dados_->botao(botao)) {
        b->habilitado = habilitado;
        if (b->acao) b->acao->setEnabled(habilitado);
    }
}
// What the screen shows, read from the action itself, against `habilitado`, which reads the
// record. Without an action the record answers for both.
bool BarraFerramentas::habilitadoNaTela(int botao) const {
    const BotaoBarra* b = dados_->botao(botao);
    if (!b) return false;
    return b->acao ? b->acao->isEnabled() : b->habilitado;
}
bool BarraFerramentas::botaoVisivel(int botao) const {
    const BotaoBarra* b = dados_->botao(botao);
    return b && b->visivel;
}
void BarraFerramentas::definirBotaoVisivel(int botao, bool visivel) {
    if (BotaoBarra* b = dados_->botao(botao)) {
        b->visivel = visivel;
        if (b->acao) b->acao->setVisible(visivel);
    }
}
// The button widget's y is relative to its row. An extra row's own y in the frame is added, so a
// button at 2 in a row at 30 gives 32. It is 0 when the button has no widget on the row.
int BarraFerramentas::topoBotao(int botao) const {
    const BotaoBarra* b = dados_->botao(botao);
    if (!b || !b->acao || !dados_->widget) return 0;
    WidgetBarra* fileira = dados_->fileiraDe(b->acao);
    if (QWidget* w = fileira->widgetForAction(b->acao)) return w->y() + (fileira == dados_->widget ? 0 : fileira->y());
    return 0;
}
// The first button stands for all of them; its width is 0 when the bar is empty.
int BarraFerramentas::larguraBotao() const {
    if (!dados_->widget || dados_->botoes.empty() || !dados_->botoes[0].acao) return 0;
    QWidget* w = dados_->widget->widgetForAction(dados_->botoes[0].acao);
    return w ? w->width() : 0;
}
namespace {
// A fly-out bar lies whole inside the area it floats over: moved as little
// as needed, so that no button is cut off by the area's edge (a bar larger
// than the area keeps its top-left corner in it).
void manterDentroDoPai(QWidget* externo) {
    QWidget* pai = externo ? externo->parentWidget() : nullptr;
    // A parent without a size has not been laid out; clamping to it would throw the bar to the
    // corner.
    if (!pai || pai->width() <= 0 || pai->height() <= 0) return;
    // In an area 300 wide a bar of 80 placed at 250 moves to 220. A bar of 400 gives min(x, -100),
    // which the outer max turns into 0, so its left edge stays in view.
    const int x = std::max(0, std::min(externo->x(), pai->width() - externo->width()));
    const int y = std::max(0, std::min(externo->y(), pai->height() - externo->height()));
    if (x != externo->x() || y != externo->y()) externo->move(x, y);
}
}  // namespace

bool BarraFerramentas::visivel() const { return dados_->visivel; }
void BarraFerramentas::definirVisivel(bool visivel) {
    // The wish is recorded even when no widget is left, and `visivel` reports this and not Qt's
    // state, which would be false while the main window is hidden.
    dados_->visivel = visivel;
    QWidget* externo = dados_->externo();
    if (!externo) return;
    externo->setVisible(visivel);
    if (visivel && dados_->flutuante) {
        // The size is settled first, since the clamping uses it; the raise puts the bar above the
        // sibling widgets it lies over.
        externo->adjustSize();
        manterDentroDoPai(externo);
        externo->raise();
    }
}
void BarraFerramentas::definirVertical(bool vertical) {
    if (dados_->widget) dados_->widget->setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
}
// A floating bar may end elsewhere than asked, because it is pushed back inside its parent; read
// `esquerda` and `topo` for the real place. A docked bar is moved without that correction.
void BarraFerramentas::mover(int esquerda, int topo) {
    QWidget* externo = dados_->externo();
    if (!externo) return;
    externo->move(esquerda, topo);
    if (dados_->flutuante) manterDentroDoPai(externo);
}
int BarraFerramentas::altura() const {
    QWidget* externo = dados_->externo();
    if (!externo) return 0;
    // A floating bar sits in no layout that would size it, so it is fitted to its buttons before
    // being measured. This resizes the widget although the method is const.
    if (dados_->flutuante) externo->adjustSize();
    return externo->height();
}
int BarraFerramentas::esquerda() const {
    QWidget* externo = dados_->externo();
    return externo ? externo->x() : 0;
}
int BarraFerramentas::topo() const {
    QWidget* externo = dados_->externo();
    return externo ? externo->y() : 0;
}

// Puts the first row into a frame under `pai`, laid out as a column that can take more rows. It
// works once: a second call finds the frame and returns. Afterwards `widget` still gives the first
// row and `widgetExterno` the frame.
void BarraFerramentas::tornarFlutuante(void* pai) {
    if (dados_->caixa || !dados_->widget) return;
    auto* caixa = new QWidget(static_cast<QWidget*>(pai));
    caixa->setAutoFillBackground(true);
    auto* coluna = new QVBoxLayout(caixa);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    dados_->widget->setParent(caixa);
    coluna->addWidget(dados_->widget);
    // setParent hides a widget, so the row is shown again inside the frame. The frame itself is
    // hidden below, which keeps the bar out of sight until `definirVisivel`.
    dados_->widget->show();
    dados_->caixa = caixa;
    caixa->hide();
}

int BarraFerramentas::linhas() const { return dados_->linhas; }

// Spreads the buttons over the given number of rows. Docked bars, which have no frame, and counts
// below 1 are ignored, as is the count already in force. Rows are created when first needed and
// never destroyed: going from 3 to 2 only hides the third, ready for reuse.
void BarraFerramentas::definirLinhas(int linhas) {
    if (linhas < 1 || !dados_->caixa || linhas == dados_->linhas) return;
    dados_->linhas = linhas;
    auto* coluna = static_cast<QVBoxLayout*>(dados_->caixa->layout());
    while (static_cast<int>(dados_->fileiras.size()) < linhas - 1) {
        auto* f = new WidgetBarra;
        f->setToolButtonStyle(dados_->widget->toolButtonStyle());
        f->setIconSize(dados_->widget->iconSize());
        f->setAttribute(Qt::WA_Hover);
        // The hooks are copies of the first row's as they stand now. Only `passar` is written
        // anew, because it must look for the button in this row and in this row's coordinates.
        f->soltar = dados_->widget->soltar;
        f->pressionar = dados_->widget->pressionar;
        f->tecla = dados_->widget->tecla;
        f->soltarTecla = dados_->widget->soltarTecla;
        f->passar = [this, f](QPoint p) {
            if (!aoPassar) return;
            QAction* acao = f->actionAt(p);
            int achado = 0;
            for (size_t i = 0; i < dados_->botoes.size(); ++i)
                if (acao && dados_->botoes[i].acao == acao) achado = static_cast<int>(i) + 1;
            aoPassar(achado);
        };
        f->saiu = dados_->widget->saiu;
        // The layout gives the row to the frame, which deletes it; the list keeps a guarded
        // pointer.
        coluna->addWidget(f);
        dados_->fileiras.push_back(f);
    }
    // The visible buttons are shared out evenly, the first rows taking the
    // larger share; hidden ones stay with the button before them.
    std::vector<WidgetBarra*> todas{dados_->widget};
    for (const auto& f : dados_->fileiras) todas.push_back(f);
    // removeAction takes the action off the row without deleting it. All rows are emptied first,
    // so that each button ends in one row and in list order; `actions` returns a copy, which makes
    // removing inside the loop possible.
    for (WidgetBarra* f : todas)
        for (QAction* a : f->actions()) f->removeAction(a);
    int visiveis = 0;
    for (const BotaoBarra& b : dados_->botoes) visiveis += b.visivel ? 1 : 0;
    // Rounded up: 7 visible buttons in 3 rows give (7 + 2) / 3 = 3 per row, placed as 3, 3 and 1.
    const int porLinha = (visiveis + linhas - 1) / linhas;
    int contados = 0;
    for (const BotaoBarra& b : dados_->botoes) {
        // The row follows from the visible buttons counted so far. The limit matters for hidden
        // buttons at the end: with 6 visible in 3 rows, one after the sixth would get 6 / 2 = 3,
        // past the last row, and is held at 2. With nothing visible all go to row 0, and the
        // division is avoided.
        const int fileira = porLinha > 0 ? std::min(contados / porLinha, linhas - 1) : 0;
        if (b.acao) todas[static_cast<size_t>(fileira)]->addAction(b.acao);
        if (b.visivel) ++contados;
    }
    // Starts at 1 because the first row stays shown within the frame; hiding it would leave a bar
    // of one row empty.
    for (size_t i = 1; i < todas.size(); ++i) todas[i]->setVisible(static_cast<int>(i) < linhas);
    dados_->caixa->adjustSize();
}

int BarraFerramentas::largura() const {
    if (!dados_->widget) return 0;
    // The widest row, its layout brought up to date with the buttons just moved.
    int maior = 0;
    std::vector<WidgetBarra*> todas{dados_->widget};
    for (const auto& f : dados_->fileiras)
        if (f && f->isVisibleTo(dados_->caixa)) todas.push_back(f);
    for (WidgetBarra* f : todas) {
        if (f->layout()) {
            f->layout()->invalidate();
            f->layout()->activate();
        }
        maior = std::max(maior, f->sizeHint().width());
    }
    return maior;
}
void BarraFerramentas::darFoco() {
    if (dados_->widget && dados_->visivel) dados_->widget->setFocus();
}
void BarraFerramentas::definirRecebeFoco(bool recebe) {
    if (dados_->widget) dados_->widget->setFocusPolicy(recebe ? Qt::StrongFocus : Qt::NoFocus);
}
void BarraFerramentas::pedirLarguraInteira() {
    WidgetBarra* w = dados_->widget;
    if (!w) return;
    w->adjustSize();
    // A QToolBar given less than its hint hides the buttons that do not fit behind an extension
    // arrow. The minimum stops a layout from squeezing it that far. It is taken once, so call this
    // again after adding buttons.
    w->setMinimumWidth(w->sizeHint().width());
}
// Presses a button from code: the value flips and `aoClicar` runs once, as for a user's click.
// Hidden or disabled buttons do nothing. The callback comes last, so it sees the new value.
void BarraFerramentas::clicar(int botao) {
    BotaoBarra* b = dados_->botao(botao);
    if (!b || !b->habilitado || !b->visivel) return;
    b->valor = !b->valor;
    if (b->acao) b->acao->setChecked(b->valor);
    if (aoClicar) aoClicar(botao);
}
void* BarraFerramentas::widget() { return dados_->widget.data(); }
void* BarraFerramentas::widgetExterno() { return dados_->externo(); }

namespace {
// The button widget that shows a bar button's action, and its row.
QWidget* widgetDoBotao(WidgetBarra* fileira, QAction* acao) {
    return fileira && acao ? fileira->widgetForAction(acao) : nullptr;
}
// A left click at `ponto` of the widget, as the window system delivers one.
void cliqueEsquerdo(QWidget* w, QPointF ponto) {
    const QPointF global = w->mapToGlobal(ponto);
    QMouseEvent pressiona(QEvent::MouseButtonPress, ponto, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &pressiona);
    QMouseEvent solta(QEvent::MouseButtonRelease, ponto, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &solta);
}
}  // namespace

// Sends the hover to the row and not to the button, since the row's `event` is what reports it.
// The point is therefore the button's centre in the row's coordinates, taken from its geometry.
void BarraFerramentas::simularPassagem(int botao) {
    BotaoBarra* b = dados_->botao(botao);
    if (!b || !dados_->widget) return;
    WidgetBarra* fileira = dados_->fileiraDe(b->acao);
    QWidget* w = widgetDoBotao(fileira, b->acao);
    if (!w) return;
    const QPointF ponto = QRectF(w->geometry()).center();
    QHoverEvent evento(QEvent::HoverMove, ponto, ponto, ponto);
    QApplication::sendEvent(fileira, &evento);
}
// The first row is enough, because the extra rows carry a copy of the same `saiu` hook.
void BarraFerramentas::simularSaida() {
    if (!dados_->widget) return;
    QHoverEvent evento(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1), QPointF(-1, -1));
    QApplication::sendEvent(dados_->widget, &evento);
}
// Unlike `clicar`, this goes through the real button widget and needs it on screen and enabled.
// True says that the click was delivered, not that a callback ran.
bool BarraFerramentas::simularClique(int botao) {
    BotaoBarra* b = dados_->botao(botao);
    if (!b || !dados_->widget) return false;
    QWidget* w = widgetDoBotao(dados_->fileiraDe(b->acao), b->acao);
    if (!w || !w->isVisible() || !w->isEnabled()) return false;
    cliqueEsquerdo(w, QRectF(w->rect()).center());
    return true;
}

// The key goes straight to the first row, so it arrives whether or not the bar has the focus.
// Press and release are both sent before returning.
void BarraFerramentas::simularTecla(int codigo, int shift, const std::string& caractere) {
    QWidget* w = dados_->widget;
    if (!w) return;
    const QString texto = QString::fromStdString(caractere);
    QKeyEvent pressionar(QEvent::KeyPress, chaveDoCodigo(codigo), modificadores(shift), texto);
    QApplication::sendEvent(w, &pressionar);
    // A modifier let go no longer holds itself.
    Qt::KeyboardModifiers depois = modificadores(shift);
    if (codigo == 16) depois &= ~Qt::ShiftModifier;
    if (codigo == 17) depois &= ~Qt::ControlModifier;
    if (codigo == 18) depois &= ~Qt::AltModifier;
    QKeyEvent soltar(QEvent::KeyRelease, chaveDoCodigo(codigo), depois, texto);
    QApplication::sendEvent(w, &soltar);
}
void BarraFerramentas::simularCliqueDireito() {
    QWidget* w = dados_->widget;
    if (!w) return;
    const QPointF ponto(1, 1), global = w->mapToGlobal(ponto);
    QMouseEvent pressiona(QEvent::MouseButtonPress, ponto, global, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(w, &pressiona);
    QMouseEvent solta(QEvent::MouseButtonRelease, ponto, global, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &solta);
}

// ---------------------------------------------------------------- main window

namespace {
// Main window that turns closing and resizing into hooks. The resize hook runs after QMainWindow
// has handled the event.
class WidgetJanela : public QMainWindow {
public:
    std::function<void()> fechar;
    std::function<void()> redimensionar;

protected:
    void closeEvent(QCloseEvent* e) override {
        // The window never closes by itself: the program decides how it ends.
        e->ignore();
        if (fechar) fechar();
    }
    void resizeEvent(QResizeEvent* e) override {
        QMainWindow::resizeEvent(e);
        if (redimensionar) redimensionar();
    }
};

// The progress picture at the status bar's end: the percentage of long work
// printed over a white bar filled to it, painted from the one progress
// surface.
class WidgetProgresso : public QWidget {
public:
    WidgetProgresso() {
        setFixedWidth(160);
        setMinimumHeight(16);
        // A run reports progress every line; the picture is repainted a few
        // times a second, which the eye follows, and not at every event
        // pump, which would cost the run a repaint each.
        relogio_.setSingleShot(true);
        relogio_.setInterval(100);
        QObject::connect(&relogio_, &QTimer::timeout, this, [this] { update(); });
    }
    // Called at each change of the progress surface. Showing or hiding acts at once; other changes
    // start the timer, and only when it is idle. Restarting it each time would put the repaint off
    // for as long as changes came faster than 100 ms. Changes in between are not lost, since
    // painting reads the surface afresh.
    void avisar() {
        const bool visivel = superficieProgresso().visivel();
        // Compared relative to the parent, so that a hidden main window does not make the picture
        // look hidden.
        if (visivel != isVisibleTo(parentWidget())) {
            setVisible(visivel);
            update();
            return;
        }
        if (!relogio_.isActive()) relogio_.start();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const SuperficieProgresso& s = superficieProgresso();
        QPainter p(this);
        // Leaves room for the outline, which drawRect draws one pixel beyond the right and bottom:
        // a widget of 160 by 16 gives a box of 159 by 13.
        const QRect caixa = rect().adjusted(0, 1, -1, -2);
        p.fillRect(caixa, palette().color(QPalette::Base).darker(110));
        // A fraction that is not a number or is infinite counts as 0, because clamp cannot repair
        // a NaN; the rest is held to 0 to 1. At 0.25 the 159-pixel box fills lround(39.75) = 40
        // pixels.
        const double fracao = std::isfinite(s.fracao()) ? std::clamp(s.fracao(), 0.0, 1.0) : 0.0;
        const int cheio = static_cast<int>(std::lround(fracao * caixa.width()));
        if (cheio > 0) p.fillRect(QRect(caixa.left(), caixa.top(), cheio, caixa.height()), Qt::white);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(caixa);
        p.setPen(Qt::black);
        p.drawText(caixa, Qt::AlignCenter, QString::fromStdString(s.texto()));
    }

private:
    QTimer relogio_;
};

// The buttons held as the mask the windows read (1 left, 2 right, 4 middle).
int mascaraBotoes(Qt::MouseButtons botoes) {
    return (botoes & Qt::LeftButton ? 1 : 0) | (botoes & Qt::RightButton ? 2 : 0) |
           (botoes & Qt::MiddleButton ? 4 : 0);
}

// A small sunken status bar of one text, laid over the drawing area, that
// reports the mouse on it in its own pixels.
class WidgetBarraXY : public QLabel {
public:
    std::function<void(SuperficieImagem::EventoMouse, int botao, int shift, double x, double y)> mouse;

    WidgetBarraXY() {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setAutoFillBackground(true);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setContentsMargins(4, 0, 4, 0);
        setFixedSize(96, 20);
        setCursor(Qt::SizeAllCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        informar(SuperficieImagem::EventoMouse::pressionar, botaoMouse(e->button()), e);
    }
    // Without mouse tracking Qt sends moves only while a button is held, so the bar reports drags
    // and not mere passing.
    void mouseMoveEvent(QMouseEvent* e) override {
        informar(SuperficieImagem::EventoMouse::mover, mascaraBotoes(e->buttons()), e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        informar(SuperficieImagem::EventoMouse::soltar, botaoMouse(e->button()), e);
    }

private:
    void informar(SuperficieImagem::EventoMouse evento, int botao, QMouseEvent* e) {
        // Accepted so that the event ends here; otherwise Qt would offer it to the parent, the
        // drawing area, which would take the drag as its own.
        e->accept();
        if (mouse) mouse(evento, botao, bitsShift(e->modifiers()), e->position().x(), e->position().y());
    }
};

// Keeps a widget's small bars whole inside it whenever it takes a new size.
class FiltroTamanho : public QObject {
public:
    std::function<void()> redimensionado;

protected:
    // Runs before the watched widget handles the event, but Qt has set the new size by then, so
    // the hook can already measure it. The base answer lets the event go on to the widget.
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::Resize && redimensionado) redimensionado();
        return QObject::eventFilter(alvo, evento);
    }
};

// The right-hand panel: reports the pointer coming onto it (over any of its
// controls) and moving over its own background.
class WidgetPainel : public QWidget {
public:
    std::function<void()> passagem;

    // Tracking brings moves with no button held, which are the ones `mouseMoveEvent` reports.
    WidgetPainel() { setMouseTracking(true); }

protected:
    void enterEvent(QEnterEvent* e) override {
        QWidget::enterEvent(e);
        if (passagem) passagem();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        QWidget::mouseMoveEvent(e);
        if (passagem && e->buttons() == Qt::NoButton) passagem();
    }
};

}  // namespace

// What the window is made of. The bare pointers are widgets owned by the Qt window and are valid
// only as long as it lives; the guarded ones become null when it is deleted.
struct JanelaPrincipal::Dados {
    QPointer<WidgetJanela> janela;
    // Holds the drawing column and not the window's central widget, which also contains the
    // right-hand panel. Floating bars take it as parent and so stay clear of the panel.
    QWidget* central = nullptr;
    QPointer<WidgetPainel> painelDireito;
    // Held by unique_ptr, so that references given out by `barra` stay good as the map grows.
    std::map<int, std::unique_ptr<BarraFerramentas>> barras;
    MenusQt menus;
    QLabel* paineis[4] = {};
    QPointer<WidgetBarraXY> barrasXY[2];
    bool barrasXYMovidas = false;  // dragged by the user: until then they keep to the lower-left corner
    FiltroTamanho filtroArea;
    QPointer<WidgetProgresso> progresso;
    std::unique_ptr<SuperficieImagem> superficie = std::make_unique<SuperficieImagem>();
    std::unique_ptr<CaixaLinha> caixa = std::make_unique<CaixaLinha>();
    std::unique_ptr<VistaOpenGL> vistaOpenGL = std::make_unique<VistaOpenGL>();
    QLabel* rotuloOpenGL = nullptr;
    QWidget* rodapeOpenGL = nullptr;  // the room kept below the 3D view
    std::unique_ptr<VistaArvore> arvore;
    std::unique_ptr<Grade> grade = std::make_unique<Grade>(7, 3);
    std::unique_ptr<BarraRolagem> rolagem = std::make_unique<BarraRolagem>();
    std::unique_ptr<Botao> ok = std::make_unique<Botao>("OK");
    std::unique_ptr<Botao> listar = std::make_unique<Botao>("LIST");
    bool painelVisivel = true;
};

// Builds the whole window without showing it. Drawing area, caption, 3D view and footer share one
// column, where `mostrarVistaOpenGL` chooses which of them are seen. The window's hooks test the
// public callbacks at each event, so these can be set later.
JanelaPrincipal::JanelaPrincipal(Arvore& modeloArvore) : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetJanela;
    dados_->janela = w;
    w->fechar = [this] {
        if (aoPedirFechar) aoPedirFechar();
    };
    w->redimensionar = [this] {
        if (aoRedimensionar) aoRedimensionar();
    };
    w->resize(1024, 720);

    auto* central = new QWidget;
    auto* linha = new QHBoxLayout(central);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(2);
    auto* area = new QWidget;
    auto* coluna = new QVBoxLayout(area);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    coluna->addWidget(static_cast<QWidget*>(dados_->superficie->widget()), 1);
    // The 3D view takes the drawing area's place when shown, under a caption.
    dados_->rotuloOpenGL = new QLabel;
    dados_->rotuloOpenGL->hide();
    coluna->addWidget(dados_->rotuloOpenGL);
    coluna->addWidget(static_cast<QWidget*>(dados_->vistaOpenGL->widget()), 1);
    dados_->rodapeOpenGL = new QWidget;
    dados_->rodapeOpenGL->hide();
    coluna->addWidget(dados_->rodapeOpenGL);
    coluna->addWidget(static_cast<QWidget*>(dados_->caixa->widget()));
    // The stretch gives all spare width to the column; the panel keeps its fixed 280 pixels.
    linha->addWidget(area, 1);

    auto* painel = new WidgetPainel;
    painel->passagem = [this] {
        if (aoPassarPainelDireito) aoPassarPainelDireito();
    };
    // It holds the focus itself, so that keys typed while the pointer rests
    // on it reach neither the sketch nor a box outside it.
    painel->setFocusPolicy(Qt::ClickFocus);
    painel->setFixedWidth(280);
    auto* colunaPainel = new QVBoxLayout(painel);
    colunaPainel->setContentsMargins(2, 2, 2, 2);
    dados_->arvore = std::make_unique<VistaArvore>(modeloArvore);
    colunaPainel->addWidget(static_cast<QWidget*>(dados_->arvore->widget()), 3);
    auto* grade = static_cast<QWidget*>(dados_->grade->widget());
    // 7 * 24 + 6 = 174 pixels, a ceiling that leaves the rest of the panel's height to the tree.
    grade->setMaximumHeight(7 * 24 + 6);
    colunaPainel->addWidget(grade, 1);
    colunaPainel->addWidget(static_cast<QWidget*>(dados_->rolagem->widget()));
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(static_cast<QWidget*>(dados_->ok->widget()));
    botoes->addWidget(static_cast<QWidget*>(dados_->listar->widget()));
    colunaPainel->addLayout(botoes);
    linha->addWidget(painel);
    dados_->painelDireito = painel;
    dados_->central = area;
    w->setCentralWidget(central);

    for (int i = 0; i < 4; ++i) {
        dados_->paineis[i] = new QLabel;
        dados_->paineis[i]->setMinimumWidth(i == 0 ? 400 : 120);
        // Only the first panel stretches, so it takes the width left over by the other three and
        // the progress picture.
        w->statusBar()->addWidget(dados_->paineis[i], i == 0 ? 1 : 0);
    }
    auto* superficie = static_cast<QWidget*>(dados_->superficie->widget());
    for (int i = 0; i < 2; ++i) {
        auto* barra = new WidgetBarraXY;
        // A child of the drawing area and in no layout, so its place is set by hand in
        // `acomodarBarrasXY` whenever the area changes size.
        barra->setParent(superficie);
        barra->mouse = [this, i](SuperficieImagem::EventoMouse evento, int botao, int shift, double x, double y) {
            if (aoMouseBarraXY) aoMouseBarraXY(i, evento, botao, shift, x, y);
        };
        barra->show();
        dados_->barrasXY[i] = barra;
    }
    dados_->filtroArea.redimensionado = [this] { acomodarBarrasXY(); };
    superficie->installEventFilter(&dados_->filtroArea);
    dados_->progresso = new WidgetProgresso;
    w->statusBar()->addPermanentWidget(dados_->progresso);
    dados_->progresso->setVisible(superficieProgresso().visivel());
    // The surface is shared and has one `aoMudar`, so the window built last receives the notices.
    // The handler captures a guarded pointer to the picture and not the window, and does nothing
    // once the picture is deleted.
    superficieProgresso().aoMudar = [progresso = dados_->progresso] {
        if (progresso) progresso->avisar();
    };
}

// The notices stop first, so that no change reaches a window half taken down. The bars go while
// the window is alive: each sees that its widget has a parent and leaves the deletion to it.
JanelaPrincipal::~JanelaPrincipal() {
    superficieProgresso().aoMudar = nullptr;
    // The controls' widgets belong to the window; the controls go first.
    dados_->barras.clear();
    delete dados_->janela.data();
}

std::string JanelaPrincipal::titulo() const {
    return dados_->janela ? dados_->janela->windowTitle().toStdString() : "";
}
void JanelaPrincipal::definirTitulo(const std::string& titulo) {
    if (dados_->janela) dados_->janela->setWindowTitle(QString::fromStdString(titulo));
}
// With a file name only this window changes; with an empty one the program's drawn picture also
// becomes the icon of the whole application.
void JanelaPrincipal::definirIcone(const std::string& arquivo) {
    if (!dados_->janela) return;
    if (!arquivo.empty()) {
        dados_->janela->setWindowIcon(QIcon(QString::fromStdString(arquivo)));
        return;
    }
    // The program's own icon, drawn as its SVG file draws it.
    const QPixmap figura = figuraDoPrograma(64);
    dados_->janela->setWindowIcon(QIcon(figura));
    // Every other window of the program shows it too.
    QApplication::setWindowIcon(QIcon(figura));
}
void JanelaPrincipal::mostrar(bool maximizada) {
    if (!dados_->janela) return;
    if (maximizada) dados_->janela->showMaximized();
    else dados_->janela->show();
}
bool JanelaPrincipal::visivel() const { return dados_->janela && dados_->janela->isVisible(); }
bool JanelaPrincipal::habilitada() const { return dados_->janela && dados_->janela->isEnabled(); }
void JanelaPrincipal::definirHabilitada(bool habilitada) {
    if (dados_->janela) dados_->janela->setEnabled(habilitada);
}
// 1 minimises, 2 maximises and any other value restores; `estado` answers in the same codes.
void JanelaPrincipal::definirEstado(int estado) {
    if (!dados_->janela) return;
    if (estado == 1) dados_->janela->showMinimized();
    else if (estado == 2) dados_->janela->showMaximized();
    else dados_->janela->showNormal();
}
int JanelaPrincipal::estado() const {
    if (!dados_->janela) return 0;
    // Tested first because a window minimised from the maximised state carries both flags in Qt.
    if (dados_->janela->isMinimized()) return 1;
    return dados_->janela->isMaximized() ? 2 : 0;
}
// A maximised or minimised window is restored first, so that the size asked for applies; this also
// shows a hidden window. Waiting layout requests are then carried out, so that sizes read after
// the call are the new ones.
void JanelaPrincipal::redimensionar(int largura, int altura) {
    if (!dados_->janela) return;
    dados_->janela->showNormal();
    dados_->janela->resize(largura, altura);
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
int JanelaPrincipal::larguraInterna() const { return dados_->janela ? dados_->janela->width() : 0; }
int JanelaPrincipal::alturaInterna() const { return dados_->janela ? dados_->janela->height() : 0; }

// ---- menus

int JanelaPrincipal::adicionarMenu(int pai, const std::string& legenda, const std::string& tag) {
    return dados_->menus.adicionar(pai, legenda, tag, dados_->janela ? dados_->janela->menuBar() : nullptr, dados_->janela, [this](int id) {
        if (aoAbrirMenu) aoAbrirMenu(id);
    }, [this](int id) {
        if (aoEscolherMenu) aoEscolherMenu(id);
    });
}

int JanelaPrincipal::adicionarComandoTopo(const std::string& legenda, const std::string& tag) {
    return dados_->menus.adicionarComandoTopo(legenda, tag, dados_->janela ? dados_->janela->menuBar() : nullptr, [this](int id) {
        if (aoEscolherMenu) aoEscolherMenu(id);
    });
}

// Works only for items directly on the menu bar, whose parent is 0. It needs the item laid out,
// visible and enabled, and true means that the click was delivered.
bool JanelaPrincipal::simularCliqueNaBarraDeMenus(int item) {
    const ItemMenu* i = dados_->menus.item(item);
    if (!i || !i->acao || !dados_->janela || i->pai != 0) return false;
    QMenuBar* barra = dados_->janela->menuBar();
    const QRect lugar = barra->actionGeometry(i->acao);
    if (!lugar.isValid() || !barra->isVisible() || !i->acao->isVisible() || !i->acao->isEnabled()) return false;
    cliqueEsquerdo(barra, QRectF(lugar).center());
    return true;
}

// Removes everything below an item, deepest first, and keeps the item itself; 0 stands for the
// menu bar. The records stay in the list, marked with parent -1, because item numbers are
// positions in it and erasing one would renumber the later items.
void JanelaPrincipal::limparMenu(int pai) {
    ItemMenu* item = pai == 0 ? &dados_->menus.itens[0] : dados_->menus.item(pai);
    if (!item) return;
    for (int filho : item->filhos) {
        limparMenu(filho);
        ItemMenu& f = dados_->menus.itens[static_cast<size_t>(filho)];
        // An item with a submenu is removed by deleting the menu, one without by deleting its
        // action. Both pointers are then cleared, so that a stale number finds nothing to touch.
        if (f.menu) {
            delete f.menu;
        } else {
            delete f.acao;
        }
        f.acao = nullptr;
        f.menu = nullptr;
        f.pai = -1;
    }
    item->filhos.clear();
}
std::vector<int> JanelaPrincipal::itensMenu(int pai) const {
    return dados_->menus.filhos(pai);
}
// -1 both for an unknown number and for an item that `limparMenu` removed; 0 is the menu bar.
int JanelaPrincipal::paiMenu(int item) const {
    const ItemMenu* i = dados_->menus.item(item);
    return i ? i->pai : -1;
}
std::string JanelaPrincipal::legendaMenu(int item) const {
    return dados_->menus.legenda(item);
}
void JanelaPrincipal::definirLegendaMenu(int item, const std::string& legenda) {
    dados_->menus.definirLegenda(item, legenda);
}
std::string JanelaPrincipal::tagMenu(int item) const {
    return dados_->menus.tag(item);
}
void JanelaPrincipal::definirTagMenu(int item, const std::string& tag) {
    if (ItemMenu* i = dados_->menus.item(item)) i->tag = tag;
}
bool JanelaPrincipal::menuVisivel(int item) const {
    const ItemMenu* i = dados_->menus.item(item);
    return i && i->visivel;
}
void JanelaPrincipal::definirMenuVisivel(int item, bool visivel) {
    if (ItemMenu* i = dados_->menus.item(item)) {
        i->visivel = visivel;
        if (i->acao) i->acao->setVisible(visivel);
    }
}
bool JanelaPrincipal::menuHabilitado(int item) const {
    const ItemMenu* i = dados_->menus.item(item);
    return i && i->habilitado;
}
void JanelaPrincipal::definirMenuHabilitado(int item, bool habilitado) {
    if (ItemMenu* i = dados_->menus.item(item)) {
        i->habilitado = habilitado;
        habilitarAcaoMenu(*i);
    }
}
// Reads the action where there is one, while `menuVisivel` gives the value last asked for.
bool JanelaPrincipal::menuVisivelNaTela(int item) const {
    const ItemMenu* i = dados_->menus.item(item);
    if (!i) return false;
    return i->acao ? i->acao->isVisible() : i->visivel;
}
bool JanelaPrincipal::menuHabilitadoNaTela(int item) const {
    const ItemMenu* i = dados_->menus.item(item);
    if (!i) return false;
    return i->acao ? i->acao->isEnabled() : i->habilitado;
}
bool JanelaPrincipal::menuMarcado(int item) const {
    return dados_->menus.marcado(item);
}
void JanelaPrincipal::definirMenuMarcado(int item, bool marcado) {
    dados_->menus.definirMarcado(item, marcado);
}
// Chooses an item from code by calling the callback directly, without going through the QAction.
// Separators ("-") and items hidden or disabled themselves are ignored; the state of the menus
// above is not looked at.
void JanelaPrincipal::escolherMenu(int item) {
    const ItemMenu* i = dados_->menus.item(item);
    if (!i || !i->visivel || !i->habilitado || i->legenda == "-") return;
    if (aoEscolherMenu) aoEscolherMenu(item);
}

// ---- tool bars

BarraFerramentas& JanelaPrincipal::barra(int indice, EncaixeBarra encaixe) {
    auto achada = dados_->barras.find(indice);
    if (achada != dados_->barras.end()) return *achada->second;
    auto barra = std::make_unique<BarraFerramentas>();
    auto* w = static_cast<QToolBar*>(barra->widget());
    if (dados_->janela && w) {
        w->setObjectName(QString("barra%1").arg(indice));
        if (encaixe == EncaixeBarra::esquerda) {
            // Set before the bar is used, because a new bar counts as floating, and
            // `definirVisivel` or `mover` would fit and clamp it against the window's own layout.
            barra->dados_->flutuante = false;
            w->setOrientation(Qt::Vertical);
            dados_->janela->addToolBar(Qt::LeftToolBarArea, w);
        } else if (encaixe == EncaixeBarra::topo) {
            barra->dados_->flutuante = false;
            dados_->janela->addToolBar(Qt::TopToolBarArea, w);
        } else {
            // A fly-out bar over the drawing area, beside the group bar.
            barra->tornarFlutuante(dados_->central);
        }
        // A floating bar is already hidden through its frame. Hiding its row as well would make
        // the frame come up empty later.
        if (encaixe != EncaixeBarra::flutuante) w->hide();
    }
    BarraFerramentas& ref = *barra;
    dados_->barras.emplace(indice, std::move(barra));
    return ref;
}
bool JanelaPrincipal::existeBarra(int indice) const { return dados_->barras.count(indice) != 0; }

// ---- status bar

std::string JanelaPrincipal::textoStatus(int painel) const {
    if (painel < 1 || painel > 4 || !dados_->paineis[painel - 1]) return "";
    return dados_->paineis[painel - 1]->text().toStdString();
}
void JanelaPrincipal::definirTextoStatus(int painel, const std::string& texto) {
    if (painel < 1 || painel > 4 || !dados_->paineis[painel - 1]) return;
    dados_->paineis[painel - 1]->setText(QString::fromStdString(texto));
}

std::string JanelaPrincipal::textoCoordenadaX() const {
    return dados_->barrasXY[0] ? dados_->barrasXY[0]->text().toStdString() : "";
}
std::string JanelaPrincipal::textoCoordenadaY() const {
    return dados_->barrasXY[1] ? dados_->barrasXY[1]->text().toStdString() : "";
}
void JanelaPrincipal::definirCoordenadas(const std::string& x, const std::string& y) {
    if (dados_->barrasXY[0]) dados_->barrasXY[0]->setText(QString::fromStdString(x));
    if (dados_->barrasXY[1]) dados_->barrasXY[1]->setText(QString::fromStdString(y));
}

// ---- the small coordinate bars

int JanelaPrincipal::esquerdaBarraXY(int indice) const {
    return indice >= 0 && indice < 2 && dados_->barrasXY[indice] ? dados_->barrasXY[indice]->x() : 0;
}
int JanelaPrincipal::topoBarraXY(int indice) const {
    return indice >= 0 && indice < 2 && dados_->barrasXY[indice] ? dados_->barrasXY[indice]->y() : 0;
}
namespace {
// Kept whole inside the area, so that a bar dragged to an edge can always be
// taken back.
void colocarBarraXY(QWidget* barra, int esquerda, int topo) {
    const QWidget* area = barra->parentWidget();
    // Never below 0, as clamp needs its upper limit not to be under the lower one. An area 300
    // wide and a bar of 96 allow 0 to 204; an area narrower than the bar pins it to 0.
    const int maxEsquerda = std::max(0, area->width() - barra->width());
    const int maxTopo = std::max(0, area->height() - barra->height());
    barra->move(std::clamp(esquerda, 0, maxEsquerda), std::clamp(topo, 0, maxTopo));
}
}  // namespace

void JanelaPrincipal::moverBarraXY(int indice, int esquerda, int topo) {
    if (indice < 0 || indice > 1 || !dados_->barrasXY[indice]) return;
    // From here on the corner rule is off for both bars, also when only one was moved; later
    // resizes just keep them inside the area.
    dados_->barrasXYMovidas = true;
    colocarBarraXY(dados_->barrasXY[indice], esquerda, topo);
}
void JanelaPrincipal::acomodarBarrasXY() {
    WidgetBarraXY* b0 = dados_->barrasXY[0];
    WidgetBarraXY* b1 = dados_->barrasXY[1];
    // An area no taller than a bar has not been laid out yet, or has no room; placing the bars now
    // would lose their position.
    if (!b0 || !b1 || b0->parentWidget()->height() <= b0->height()) return;
    if (!dados_->barrasXYMovidas) {
        // Until the user drags them, they sit at the area's lower-left
        // corner, X then Y side by side, whatever size the window takes.
        const int topo = b0->parentWidget()->height() - b0->height() - 4;
        colocarBarraXY(b0, 4, topo);
        colocarBarraXY(b1, 4 + b0->width() + 2, topo);
        return;
    }
    for (QWidget* b : {static_cast<QWidget*>(b0), static_cast<QWidget*>(b1)}) colocarBarraXY(b, b->x(), b->y());
}
void JanelaPrincipal::simularMouseBarraXY(int indice, SuperficieImagem::EventoMouse evento, int botao, int shift,
                                          double x, double y) {
    if (indice >= 0 && indice < 2) enviarMouse(dados_->barrasXY[indice], evento, botao, shift, x, y);
}

// ---- panels

SuperficieImagem& JanelaPrincipal::superficie() { return *dados_->superficie; }
VistaOpenGL& JanelaPrincipal::vistaOpenGL() { return *dados_->vistaOpenGL; }
// Swaps the drawing area and the 3D view, which share one place in the column, so that one of them
// is shown. The view also gets the caption and the keyboard focus.
void JanelaPrincipal::mostrarVistaOpenGL(bool mostrar, const std::string& legenda) {
    static_cast<QWidget*>(dados_->superficie->widget())->setVisible(!mostrar);
    dados_->rotuloOpenGL->setText(QString::fromStdString(legenda));
    dados_->rotuloOpenGL->setVisible(mostrar);
    dados_->vistaOpenGL->definirVisivel(mostrar);
    // `reservarRodapeVistaOpenGL` fixes the footer's height, which also sets its maximum; a
    // reserved height of 0 therefore keeps it hidden here.
    dados_->rodapeOpenGL->setVisible(mostrar && dados_->rodapeOpenGL->maximumHeight() > 0);
    if (mostrar) dados_->vistaOpenGL->darFoco();
    // The layouts hear of the change through posted requests: taken now, so
    // that the view's size is the one it is shown at.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
// Sets the room below the 3D view, with negative heights taken as 0. It shows at once if the view
// is up; otherwise the height is remembered and `mostrarVistaOpenGL` shows it.
void JanelaPrincipal::reservarRodapeVistaOpenGL(int altura) {
    QWidget* r = dados_->rodapeOpenGL;
    r->setFixedHeight(std::max(0, altura));
    r->setVisible(altura > 0 && dados_->vistaOpenGL->visivel());
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}
// Gives the footer's corner in screen pixels. A height of 0 tells that it is not visible; the
// other values are filled in all the same.
void JanelaPrincipal::rodapeVistaOpenGLNaTela(int& x, int& y, int& largura, int& altura) const {
    const QWidget* r = dados_->rodapeOpenGL;
    const QPoint p = r->mapToGlobal(QPoint(0, 0));
    x = p.x();
    y = p.y();
    largura = r->width();
    altura = r->isVisible() ? r->height() : 0;
}
// All four margins are 0 while the window is not shown.
void JanelaPrincipal::moldura(int& esquerda, int& topo, int& direita, int& baixo) const {
    const QWidget* j = dados_->janela;
    if (j && j->isVisible()) margensMoldura(j, esquerda, topo, direita, baixo);
    else esquerda = topo = direita = baixo = 0;
}
CaixaLinha& JanelaPrincipal::caixaTeclado() { return *dados_->caixa; }
VistaArvore& JanelaPrincipal::arvore() { return *dados_->arvore; }
Grade& JanelaPrincipal::grade() { return *dados_->grade; }
BarraRolagem& JanelaPrincipal::barraRolagem() { return *dados_->rolagem; }
Botao& JanelaPrincipal::botaoOk() { return *dados_->ok; }
Botao& JanelaPrincipal::botaoListar() { return *dados_->listar; }
void JanelaPrincipal::mostrarPainelDireito(bool visivel) {
    dados_->painelVisivel = visivel;
    if (dados_->painelDireito) dados_->painelDireito->setVisible(visivel);
}
// Answers with the value last asked for, so it holds before the window is shown, when Qt would
// call the panel invisible.
bool JanelaPrincipal::painelDireitoVisivel() const { return dados_->painelVisivel; }
void JanelaPrincipal::darFocoPainelDireito() {
    WidgetPainel* painel = dados_->painelDireito;
    // Never takes the keys from a modal window open over the main window;
    // a control of the panel that has the focus keeps it.
    if (!painel || !painel->isVisible() || QApplication::activeModalWidget() || painelDireitoTemFoco()) return;
    painel->setFocus(Qt::MouseFocusReason);
}
// Asks the panel's own window for its focus widget, which Qt remembers even while another window
// is active. Focus on the panel or on anything inside it counts.
bool JanelaPrincipal::painelDireitoTemFoco() const {
    const WidgetPainel* painel = dados_->painelDireito;
    const QWidget* foco = painel ? painel->window()->focusWidget() : nullptr;
    return foco && (foco == painel || painel->isAncestorOf(foco));
}
void JanelaPrincipal::simularPassagemPainelDireito() {
    WidgetPainel* painel = dados_->painelDireito;
    if (!painel) return;
    // The pointer comes onto the panel's middle, as the window system tells it.
    const QPointF meio = QRectF(painel->rect()).center();
    QEnterEvent entrada(meio, meio, painel->mapToGlobal(meio));
    QApplication::sendEvent(painel, &entrada);
}

void JanelaPrincipal::pedirFechar() {
    if (aoPedirFechar) aoPedirFechar();
}

namespace {
// A widget's picture as shown, pixel by pixel.
Imagem capturarWidget(QWidget* w) {
    Imagem resultado;
    if (!w) return resultado;
    // Converted to one 32-bit value per pixel, so that the rows below can be copied as whole
    // numbers.
    const QImage q = w->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    resultado.largura = q.width();
    resultado.altura = q.height();
    resultado.pixels.resize(static_cast<size_t>(q.width()) * static_cast<size_t>(q.height()));
    for (int y = 0; y < q.height(); ++y) {
        const auto* linha = reinterpret_cast<const uint32_t*>(q.constScanLine(y));
        // Copied row by row, since a QImage row is reached through its scan line. Row y starts at
        // y * width: for a width of 160, row 2 begins at 320.
        std::copy(linha, linha + q.width(), resultado.pixels.begin() + static_cast<ptrdiff_t>(y) * q.width());
    }
    return resultado;
}
}  // namespace

Imagem JanelaPrincipal::capturar() const { return capturarWidget(dados_->janela.data()); }
// Relative to the window, so it tells whether the picture would be seen once the window is shown.
bool JanelaPrincipal::progressoVisivel() const {
    return dados_->progresso && dados_->progresso->isVisibleTo(dados_->janela.data());
}
Imagem JanelaPrincipal::capturarProgresso() const { return capturarWidget(dados_->progresso.data()); }
// Writes PNG whatever the file name ends in; false when the window is gone or the file could not
// be written.
bool JanelaPrincipal::gravarCaptura(const std::string& arquivo) const {
    return dados_->janela && dados_->janela->grab().save(QString::fromStdString(arquivo), "PNG");
}

}  // namespace plataforma

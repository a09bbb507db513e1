// Qt implementation of the controls for windows of pages: tab set, cell
// grid, picture with marks and key pad.
#include "platform/widgets/controles_paginas.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QCoreApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

namespace plataforma {

namespace {

// The bytes are read as UTF-8, so accented captions come through whole.
QString qs(const std::string& s) { return QString::fromStdString(s); }
// The low byte is red and the third one blue: 0x00FF8040 gives red 0x40, green 0x80, blue 0xFF.
// The top byte is ignored, so callers test for negative "no colour" values before coming here.
QColor corQt(int32_t cor) { return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }
// Takes a set of buttons, so it serves both the one button of a press and the buttons held during
// a move. Left wins when both are held; the middle button, like no button, gives 0.
int botaoDe(Qt::MouseButtons b) { return (b & Qt::LeftButton) ? 1 : (b & Qt::RightButton) ? 2 : 0; }

template <typename W>
void deletarSemPai(const QPointer<W>& w) {
    // The pointer is null when the toolkit has already destroyed the widget, and a widget with a
    // parent belongs to that parent. What is left, a widget that was not placed in a window, has
    // no other owner and is deleted here.
    if (w && !w->parent()) delete w.data();
}

}  // namespace

// ---------------------------------------------------------------- tab set

namespace {

// A tab set whose size leaves out the pages that ask for no room while out
// of sight (their size policy Ignored): the toolkit's own tab set measures
// every page, so a wide page once filled would keep the set wide for good.
class WidgetAbas : public QTabWidget {
public:
    QSize sizeHint() const override { return semPaginasIgnoradas(QTabWidget::sizeHint(), false); }
    QSize minimumSizeHint() const override { return semPaginasIgnoradas(QTabWidget::minimumSizeHint(), true); }

private:
    // Corrects the toolkit's own total instead of computing a new one, so that frame and tab bar
    // stay counted. The pages are measured twice, in full (`todas`) and with the Ignored
    // directions cut to the page's set minimum (`contadas`); the difference is taken off. With a
    // normal page 300 wide, an Ignored one 900 wide with minimum 0 and a total of 910, the result
    // is 910 - (900 - 300) = 310.
    QSize semPaginasIgnoradas(QSize total, bool minimo) const {
        QSize todas(0, 0), contadas(0, 0);
        for (int i = 0; i < count(); ++i) {
            const QWidget* w = widget(i);
            // A page skipped here is missing from both measures, so it leaves the difference
            // unchanged.
            if (!w || !isTabVisible(i)) continue;
            QSize ws = minimo ? w->minimumSizeHint() : w->sizeHint();
            ws = ws.expandedTo(w->minimumSize());
            todas = todas.expandedTo(ws);
            // The two directions are judged apart: a page may give up its width and still ask for
            // its height.
            if (w->sizePolicy().horizontalPolicy() == QSizePolicy::Ignored) ws.setWidth(w->minimumWidth());
            if (w->sizePolicy().verticalPolicy() == QSizePolicy::Ignored) ws.setHeight(w->minimumHeight());
            contadas = contadas.expandedTo(ws);
        }
        const QSize barra = tabBar() ? tabBar()->sizeHint() : QSize(0, 0);
        // The tab bar's own size is the floor, so that the correction cannot leave less room than
        // the tabs ask for.
        total.setWidth(std::max(total.width() - (todas.width() - contadas.width()), barra.width()));
        total.setHeight(std::max(total.height() - (todas.height() - contadas.height()), barra.height()));
        return total;
    }
};

}  // namespace

struct ConjuntoAbas::Dados {
    // Becomes null by itself when the window that holds the widget destroys it first; the methods
    // then answer with empty values.
    QPointer<QTabWidget> widget;
    int conhecida = -1;  // the tab shown, as the last change left it
    // The tab left by the last change, -1 until there was one to leave.
    int anterior = -1;
};

ConjuntoAbas::ConjuntoAbas() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetAbas;
    // The toolkit's signal carries just the new index, so the old one comes from `conhecida`.
    // Going from tab 0 to tab 2 reports (2, 0). Both fields are stored before the callback, so a
    // handler that asks `abaAnterior` already gets 0. The signal comes for changes from code as
    // well as for clicks.
    QObject::connect(w, &QTabWidget::currentChanged, [this](int nova) {
        Dados& d = *dados_;
        const int antes = d.conhecida;
        d.conhecida = nova;
        d.anterior = antes;
        if (aoMudar) aoMudar(nova, antes);
    });
    dados_->widget = w;
}
ConjuntoAbas::~ConjuntoAbas() {
    // The handler holds `this`, and a widget inside a window lives on after this object: without
    // the disconnect, a later tab change would call into freed memory.
    if (dados_->widget) QObject::disconnect(dados_->widget, nullptr, nullptr, nullptr);
    deletarSemPai(dados_->widget);
}
// `pagina` must be a pointer that was a QWidget* when it became void*, since the cast back does no
// adjustment. The tab set becomes the page's parent and so its owner. Returns the new tab's index,
// or -1 when there is no tab set or page.
int ConjuntoAbas::adicionarAba(void* pagina, const std::string& legenda) {
    if (!dados_->widget || !pagina) return -1;
    const int i = dados_->widget->addTab(static_cast<QWidget*>(pagina), qs(legenda));
    // Needed just when the change signal has not already recorded the first tab as the one shown.
    if (dados_->conhecida < 0) dados_->conhecida = dados_->widget->currentIndex();
    return i;
}
// Gives 0 once the widget is gone, so the range tests against `contar` in the other methods also
// keep them from using a null widget.
int ConjuntoAbas::contar() const { return dados_->widget ? dados_->widget->count() : 0; }
std::string ConjuntoAbas::legenda(int aba) const {
    return aba >= 0 && aba < contar() ? dados_->widget->tabText(aba).toStdString() : std::string();
}
void ConjuntoAbas::definirLegenda(int aba, const std::string& legenda) {
    if (aba < 0 || aba >= contar()) return;
    // A tab with nothing to say is not shown as an empty tab (the one in
    // front stays, whatever its caption). Its showing is settled before the
    // caption: the tab bar forgets a measure it owes a hidden window when
    // told again that a tab is shown, and the new caption would then show
    // in the width of the old one.
    const bool mostrar = !legenda.empty() || dados_->widget->currentIndex() == aba;
    if (dados_->widget->isTabVisible(aba) != mostrar) dados_->widget->setTabVisible(aba, mostrar);
    dados_->widget->setTabText(aba, qs(legenda));
}
bool ConjuntoAbas::mostrada(int aba) const { return aba >= 0 && aba < contar() && dados_->widget->isTabVisible(aba); }
bool ConjuntoAbas::legendaInteira(int aba) const {
    if (!mostrada(aba)) return false;
    const QTabBar* barra = dados_->widget->tabBar();
    QString texto = barra->tabText(aba);
    // An ampersand in a caption marks the shortcut letter and is not drawn itself: "&Abrir" is
    // measured as "Abrir".
    texto.remove('&');
    return barra->tabRect(aba).width() >= barra->fontMetrics().horizontalAdvance(texto);
}
bool ConjuntoAbas::habilitada(int aba) const { return aba >= 0 && aba < contar() && dados_->widget->isTabEnabled(aba); }
void ConjuntoAbas::definirHabilitada(int aba, bool habilitada) {
    if (aba >= 0 && aba < contar()) dados_->widget->setTabEnabled(aba, habilitada);
}
int ConjuntoAbas::atual() const { return dados_->widget ? dados_->widget->currentIndex() : -1; }
// A disabled or nonexistent tab is refused silently. Otherwise the change takes the same road as a
// click on the tab and reaches `aoMudar` through the toolkit's signal.
void ConjuntoAbas::definirAtual(int aba) {
    if (!habilitada(aba)) return;
    // The tab may have been hidden for its empty caption by `definirLegenda`; it is shown again
    // before its page comes to the front.
    dados_->widget->setTabVisible(aba, true);
    dados_->widget->setCurrentIndex(aba);
}
int ConjuntoAbas::abaAnterior() const { return dados_->anterior; }
void ConjuntoAbas::definirSemEspacoForaDeVista(int aba, bool semEspaco) {
    if (aba < 0 || aba >= contar()) return;
    QWidget* pagina = dados_->widget->widget(aba);
    // Ignored is the mark that `WidgetAbas` looks for when it measures. Which page is in front is
    // not examined here: the caller decides when a page gives up its room and when it asks for it
    // again.
    const QSizePolicy::Policy p = semEspaco ? QSizePolicy::Ignored : QSizePolicy::Preferred;
    // Both directions are set together below, so testing one is enough, and a repeated call costs
    // no new layout of the window.
    if (pagina->sizePolicy().horizontalPolicy() == p) return;
    pagina->setSizePolicy(p, p);
    // Every layout up to the window measures again, so that a window
    // brought to its size right after takes the new room.
    for (QWidget* w = dados_->widget; w; w = w->parentWidget()) {
        // Layouts keep the sizes they measured; without this they would answer with those from
        // before the policy changed.
        if (w->layout()) w->layout()->invalidate();
        if (w->isWindow()) {
            // The window's least size follows at once, not at the next event.
            if (w->layout()) w->layout()->activate();
            // A dialog may have a parent widget too, so the walk stops at the window itself and
            // leaves the window behind it alone.
            break;
        }
        w->updateGeometry();
    }
}
void ConjuntoAbas::clicarAba(int aba) { definirAtual(aba); }
void* ConjuntoAbas::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- cell grid

namespace {

class WidgetGradeCelulas : public QTableWidget {
public:
    // These hooks are filled in by `GradeCelulas` and tested before each call, so an empty one
    // leaves the key or the move to the toolkit's handling.
    std::function<void(int linha)> enter;
    std::function<void(int linha)> passou;
    std::function<void(int linha)> caractere;
    // Up and Down of the overlay mode, also while no editor is open.
    std::function<void(int tecla)> setas;
    // The view's `state` is protected, so the owner can learn about an open editor only through
    // this class.
    bool editando() const { return state() == QAbstractItemView::EditingState; }

protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        QTableWidget::mouseMoveEvent(e);
        // Below the last row `rowAt` gives -1, and that is passed on, which tells the owner that
        // the pointer has left the rows. Moves without a button held arrive only while mouse
        // tracking is on.
        if (passou) passou(rowAt(static_cast<int>(e->position().y())));
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Covers both the main Enter key and the keypad's. The key ends here: it does not go on to
        // the base class, nor to a dialog's default button.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !editando() && currentRow() >= 0) {
            if (enter) enter(currentRow());
            return;
        }
        if (setas && !editando() && currentRow() >= 0 && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
            // The same codes that `teclaDoEditor` gives, so the owner sees no difference between
            // an open and a closed editor. The current row is not moved here; that is left to the
            // owner.
            setas(e->key() == Qt::Key_Up ? 38 : 40);
            return;
        }
        // A character on a cell that is not edited goes to its owner.
        const QTableWidgetItem* atual = currentItem();
        // An editable cell is left to the base class, where typing may open its editor. The
        // printable test keeps out keys such as Escape and Backspace, whose text is a control
        // character.
        if (caractere && !editando() && atual && !(atual->flags() & Qt::ItemIsEditable) && !e->text().isEmpty() &&
            e->text().at(0).isPrint()) {
            caractere(currentRow());
            return;
        }
        QTableWidget::keyPressEvent(e);
    }
};

// The windows key code of the overlay editor's own keys; 0 any other key.
int teclaDoEditor(int chave) {
    // 0 means that the key stays with the text box, which handles it as usual.
    switch (chave) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Up: return 38;
        case Qt::Key_Down: return 40;
        default: return 0;
    }
}

// The overlay editor: each keystroke committed into the cell at once, and
// Enter, Escape, Up and Down handed to the grid's owner once the editor is
// closed with what it holds. A cell changed by code under the open editor
// shows in it, and the caret stays where it is when the text is the same.
class DelegadoSobreposto : public QStyledItemDelegate {
public:
    std::function<void(int tecla)> tecla;
    // Mutable because the toolkit's `createEditor` is const. It turns null when the view destroys
    // the editor, so a reader must test it first.
    mutable QPointer<QLineEdit> aberto;

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
        if (auto* linha = qobject_cast<QLineEdit*>(editor)) {
            aberto = linha;
            // Emitting a signal needs a non-const object, while this method is const by the
            // toolkit's interface.
            auto* eu = const_cast<DelegadoSobreposto*>(this);
            // `textEdited` comes from the user's typing and not from `setText`, so a text written
            // into the box by code starts no commit. Typing "ab" stores and reports "a", then
            // "ab". With the box as context, the connection ends when the box is destroyed.
            QObject::connect(linha, &QLineEdit::textEdited, linha, [eu, linha] { emit eu->commitData(linha); });
        }
        return editor;
    }
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
        const auto* linha = qobject_cast<QLineEdit*>(editor);
        // A commit changes the model, and the view answers by loading the cell back into the open
        // editor. Setting the text again would send the caret to the end: after an x typed inside
        // "ab", giving "axb", the next letter would land behind the b.
        if (linha && linha->text() == indice.data(Qt::EditRole).toString()) return;
        QStyledItemDelegate::setEditorData(editor, indice);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress && tecla) {
            const int k = teclaDoEditor(static_cast<QKeyEvent*>(evento)->key());
            auto* editor = qobject_cast<QWidget*>(objeto);
            if (k != 0 && editor) {
                // The order matters: the text goes into the cell, the editor closes, and then the
                // owner is told, so it can read the cell or open another editor. Escape commits as
                // well, where the toolkit's own delegate would drop the text. NoHint keeps the
                // view from moving to another cell by itself.
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                tecla(k);
                // Takes the key from the text box and from the base delegate, which would
                // otherwise close the editor a second time.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }
};

}  // namespace

struct GradeCelulas::Dados {
    QPointer<WidgetGradeCelulas> widget;
    QPointer<DelegadoSobreposto> sobreposto;  // the overlay editor's delegate, when asked for
    // Read by the `itemChanged` handler, which reports nothing to `aoEditar` while this is true.
    bool deCodigo = false;  // cells being written by code: not reported

    // The toolkit keeps no item for a cell that was never written, so one is made on first use and
    // handed to the widget, which owns it. Outside the grid the answer is null. Making the item is
    // itself a change, hence the flag around it.
    QTableWidgetItem* item(int linha, int coluna) {
        if (!widget || linha < 0 || coluna < 0 || linha >= widget->rowCount() || coluna >= widget->columnCount())
            return nullptr;
        QTableWidgetItem* i = widget->item(linha, coluna);
        if (!i) {
            deCodigo = true;
            widget->setItem(linha, coluna, i = new QTableWidgetItem);
            deCodigo = false;
        }
        return i;
    }
};

GradeCelulas::GradeCelulas() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetGradeCelulas;
    w->horizontalHeader()->hide();
    w->verticalHeader()->hide();
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    // No editor opens by the user's hand until `definirEdicaoDireta` allows it; `editarCelula`
    // works regardless, since opening from code does not depend on the triggers.
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The signal comes for a change of font, colour or flags too, not just of text, so code that
    // dresses a cell must raise `deCodigo` first. The callbacks are looked up at the moment of the
    // event, so the owner may set or replace them after construction.
    QObject::connect(w, &QTableWidget::itemChanged, [this](QTableWidgetItem* i) {
        if (dados_->deCodigo || !aoEditar) return;
        aoEditar(i->row(), i->column(), i->text().toStdString());
    });
    QObject::connect(w, &QTableWidget::cellClicked, [this](int l, int c) {
        if (aoClicar) aoClicar(l, c);
    });
    QObject::connect(w, &QTableWidget::cellDoubleClicked, [this](int l, int c) {
        if (aoDuploClique) aoDuploClique(l, c);
    });
    QObject::connect(w, &QTableWidget::currentCellChanged, [this](int l, int c, int, int) {
        if (aoMudarCelula) aoMudarCelula(l, c);
    });
    w->enter = [this](int linha) {
        if (aoEnter) aoEnter(linha);
    };
    w->passou = [this](int linha) {
        if (aoPassar) aoPassar(linha);
    };
    w->caractere = [this](int linha) {
        if (aoCaractereSemEditor) aoCaractereSemEditor(linha);
    };
    dados_->widget = w;
}
GradeCelulas::~GradeCelulas() {
    // A grid placed in a window outlives this object, and its signals, its hooks and the
    // delegate's `tecla` all hold `this`. They are cut before the widget is left to its parent; a
    // new hook must be cleared here too.
    if (WidgetGradeCelulas* w = dados_->widget) {
        QObject::disconnect(w, nullptr, nullptr, nullptr);
        w->enter = nullptr;
        w->passou = nullptr;
        w->caractere = nullptr;
        w->setas = nullptr;
        if (dados_->sobreposto) dados_->sobreposto->tecla = nullptr;
    }
    deletarSemPai(dados_->widget);
}

void GradeCelulas::redimensionar(int linhas, int colunas) {
    Dados& d = *dados_;
    if (!d.widget) return;
    d.deCodigo = true;
    // Even at an unchanged size the old cells are emptied, so the owner fills the grid again after
    // this call. Negative counts become 0.
    d.widget->clearContents();
    d.widget->setRowCount(std::max(0, linhas));
    d.widget->setColumnCount(std::max(0, colunas));
    d.deCodigo = false;
}
int GradeCelulas::linhas() const { return dados_->widget ? dados_->widget->rowCount() : 0; }
int GradeCelulas::colunas() const { return dados_->widget ? dados_->widget->columnCount() : 0; }

// Writes the whole cell, not a difference: whatever `c` leaves at its default replaces what the
// cell had. Outside the grid nothing happens.
void GradeCelulas::definirCelula(int linha, int coluna, const Celula& c) {
    Dados& d = *dados_;
    QTableWidgetItem* i = d.item(linha, coluna);
    if (!i) return;
    // Each setter below would otherwise be reported as an edit by the user.
    d.deCodigo = true;
    i->setText(qs(c.texto));
    // Starting from the grid's own font, and not the cell's, a cell that was bold returns to
    // normal when `negrito` is false.
    QFont fonte = d.widget->font();
    fonte.setBold(c.negrito);
    i->setFont(fonte);
    i->setTextAlignment((c.alinharDireita ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (c.corTexto >= 0) i->setForeground(corQt(c.corTexto));
    else i->setForeground(QBrush());
    // Three cases: a value from 0 up is a colour, `corFaceBotao` takes the palette's button colour
    // as it is at this moment, and other negative values clear the background. The order lets
    // `corFaceBotao` be tested only among the negative values.
    if (c.corFundo >= 0) i->setBackground(corQt(c.corFundo));
    else if (c.corFundo == corFaceBotao) i->setBackground(d.widget->palette().button());
    else i->setBackground(QBrush());
    // A cell that cannot be edited stays selectable, so it can be the current one and its typed
    // characters reach `aoCaractereSemEditor`.
    Qt::ItemFlags bandeiras = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (c.editavel) bandeiras |= Qt::ItemIsEditable;
    i->setFlags(bandeiras);
    i->setToolTip(qs(c.dica));
    d.deCodigo = false;
}
std::string GradeCelulas::texto(int linha, int coluna) const {
    // Reading does not create the item as `Dados::item` does; a cell never written gives an empty
    // text.
    const QTableWidgetItem* i =
        dados_->widget && linha >= 0 && coluna >= 0 ? dados_->widget->item(linha, coluna) : nullptr;
    return i ? i->text().toStdString() : std::string();
}
bool GradeCelulas::editavel(int linha, int coluna) const {
    const QTableWidgetItem* i =
        dados_->widget && linha >= 0 && coluna >= 0 ? dados_->widget->item(linha, coluna) : nullptr;
    return i && (i->flags() & Qt::ItemIsEditable);
}
void GradeCelulas::definirLarguraColuna(int coluna, int pixels) {
    if (dados_->widget) dados_->widget->setColumnWidth(coluna, pixels);
}
int GradeCelulas::larguraColuna(int coluna) const { return dados_->widget ? dados_->widget->columnWidth(coluna) : 0; }
// Measures the rows and columns as they are now and does not follow later changes, so call it
// after the grid is filled and its column widths are set. With a frame of 1 and three rows of 24
// the height is 2 + 2 + 72 = 76; with `alturaMaxima` 60 it becomes 60 and the rest is scrolled to.
// The width has no such limit.
void GradeCelulas::ajustarTamanhoMinimo(int alturaMaxima) {
    QTableWidget* w = dados_->widget;
    if (!w) return;
    // A grid never shown has not taken its style's frame and row heights
    // yet: measured before that, it would ask for a strip.
    w->ensurePolished();
    w->verticalHeader()->ensurePolished();
    w->horizontalHeader()->ensurePolished();
    int altura = 2 * w->frameWidth() + 2;
    for (int i = 0; i < w->rowCount(); ++i) altura += w->rowHeight(i);
    w->setMinimumHeight(std::min(altura, alturaMaxima));
    int largura = 4;
    for (int c = 0; c < w->columnCount(); ++c) largura += w->columnWidth(c);
    w->setMinimumWidth(largura);
}
void GradeCelulas::definirCorEdicao(int32_t cor) {
    if (!dados_->widget) return;
    // A negative colour removes the style sheet, and the grid goes back to its normal look.
    if (cor < 0) {
        dados_->widget->setStyleSheet(QString());
        return;
    }
    // `name` writes the colour as #rrggbb, the form a style sheet takes. The same colour goes to
    // the open editor and to the selected cell, so the two look alike.
    const QString c = corQt(cor).name();
    dados_->widget->setStyleSheet(QStringLiteral("QTableWidget QLineEdit { background: %1; color: black; }"
                                                 "QTableWidget::item:selected { background: %1; color: black; }")
                                      .arg(c));
}
void GradeCelulas::definirEdicaoDireta(bool direta) {
    if (!dados_->widget) return;
    // An editor opens when the current cell changes, on a click on the cell already selected and
    // on typing. Cells without the editable flag still open none.
    dados_->widget->setEditTriggers(direta ? QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                                                 QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
}

int GradeCelulas::linhaAtual() const { return dados_->widget ? dados_->widget->currentRow() : -1; }
int GradeCelulas::colunaAtual() const { return dados_->widget ? dados_->widget->currentColumn() : -1; }
void GradeCelulas::definirCelulaAtual(int linha, int coluna) {
    Dados& d = *dados_;
    if (!d.widget || linha < 0 || coluna < 0 || linha >= linhas() || coluna >= colunas()) return;
    d.deCodigo = true;
    d.widget->setCurrentCell(linha, coluna);
    d.deCodigo = false;
}
void GradeCelulas::editarCelula(int linha, int coluna) {
    Dados& d = *dados_;
    QTableWidgetItem* i = d.widget ? d.widget->item(linha, coluna) : nullptr;
    // A cell whose editor is open already keeps it.
    if (editando() && d.widget->currentRow() == linha && d.widget->currentColumn() == coluna) return;
    // Asks for an item that exists, a grid on view and the editable flag; if one is lacking the
    // call does nothing, so a caller that needs the editor checks `editando` afterwards.
    if (i && d.widget->isVisible() && (i->flags() & Qt::ItemIsEditable)) d.widget->editItem(i);
}
bool GradeCelulas::editando() const { return dados_->widget && dados_->widget->editando(); }
void GradeCelulas::encerrarEdicao() {
    // Taking the focus back commits the editor's text.
    if (editando()) dados_->widget->setFocus();
}
void GradeCelulas::darFoco() {
    if (dados_->widget) dados_->widget->setFocus();
}
void GradeCelulas::definirSeguirPonteiro(bool seguir) {
    // Without tracking, the toolkit sends moves only while a button is held, and `aoPassar` would
    // stay silent under a free pointer.
    if (dados_->widget) dados_->widget->setMouseTracking(seguir);
}

void GradeCelulas::definirEditorSobreposto(bool sobreposto) {
    Dados& d = *dados_;
    // Asking for the mode already in force does nothing, so an editor that is open keeps its
    // delegate.
    if (!d.widget || sobreposto == static_cast<bool>(d.sobreposto)) return;
    if (!sobreposto) {
        // The plain delegate is in place before the old one is deleted, so the view does not point
        // at a destroyed object in between.
        d.widget->setItemDelegate(new QStyledItemDelegate(d.widget));
        delete d.sobreposto.data();
        // With the hook empty, Up and Down move the current cell again as the toolkit does.
        d.widget->setas = nullptr;
        return;
    }
    auto* delegado = new DelegadoSobreposto;
    // The view does not take ownership of a delegate set on it; the parent makes it die with the
    // grid.
    delegado->setParent(d.widget);
    delegado->tecla = [this](int tecla) {
        // The row is read when the key arrives. The editor was closed without moving, so it is
        // still the row that was edited.
        if (aoTeclaEditor) aoTeclaEditor(linhaAtual(), tecla);
    };
    d.widget->setItemDelegate(delegado);
    d.sobreposto = delegado;
    // One function serves both roads: the arrows reach `aoTeclaEditor` from the open editor and
    // from the grid without one.
    d.widget->setas = delegado->tecla;
}
std::string GradeCelulas::textoEditor() const {
    const Dados& d = *dados_;
    if (!editando() || !d.sobreposto || !d.sobreposto->aberto) return "";
    return d.sobreposto->aberto->text().toStdString();
}

namespace {
// A key event as the keyboard sends it, to `alvo`.
void enviarTecla(QWidget* alvo, int chave, const QString& texto) {
    // `sendEvent` delivers before it returns, so the events may live on the stack, and the effects
    // of the key are complete when the caller goes on.
    QKeyEvent pressionada(QEvent::KeyPress, chave, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(alvo, &pressionada);
    QKeyEvent solta(QEvent::KeyRelease, chave, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(alvo, &solta);
}
}  // namespace

void GradeCelulas::teclarTexto(const std::string& texto) {
    // The target is chosen anew for each character, because a key can open or close an editor: the
    // first one sent to the grid may open it, and the following ones then go into the box. The
    // widget is tested again too, since a callback may have destroyed it.
    for (const QChar ch : qs(texto)) {
        Dados& d = *dados_;
        if (!d.widget) return;
        QWidget* alvo = editando() && d.sobreposto && d.sobreposto->aberto ? static_cast<QWidget*>(d.sobreposto->aberto.data())
                                                                            : static_cast<QWidget*>(d.widget.data());
        // The toolkit names letter keys by their capital: for "a" the key is that of "A", while
        // the text sent along stays "a".
        const int chave = ch.isLetter() ? ch.toUpper().unicode() : ch.unicode();
        enviarTecla(alvo, chave, QString(ch));
    }
}
void GradeCelulas::teclar(int tecla) {
    Dados& d = *dados_;
    if (!d.widget) return;
    // Accepts 13, 27, 38, 40 and 8 (Backspace); another code is ignored.
    const int chave = tecla == 13 ? Qt::Key_Return : tecla == 27 ? Qt::Key_Escape : tecla == 38 ? Qt::Key_Up
                      : tecla == 40 ? Qt::Key_Down : tecla == 8 ? Qt::Key_Backspace : 0;
    if (chave == 0) return;
    QWidget* alvo = editando() && d.sobreposto && d.sobreposto->aberto ? static_cast<QWidget*>(d.sobreposto->aberto.data())
                                                                        : static_cast<QWidget*>(d.widget.data());
    // Enter, Escape and Backspace carry their control character as from a real keyboard; the
    // arrows carry no text.
    const QString texto = tecla == 13 ? QStringLiteral("\r") : tecla == 27 ? QString(QChar(27)) : tecla == 8 ? QString(QChar(8)) : QString();
    enviarTecla(alvo, chave, texto);
}

void GradeCelulas::digitar(int linha, int coluna, const std::string& texto) {
    // Through the cell, as the editor commits a keystroke: the change is reported.
    QTableWidgetItem* i = dados_->widget && linha >= 0 && coluna >= 0 ? dados_->widget->item(linha, coluna) : nullptr;
    // `deCodigo` stays false on purpose, so that the change reaches `aoEditar` like a typed one. A
    // cell without an item is left alone.
    if (i) i->setText(qs(texto));
}
void GradeCelulas::clicar(int linha, int coluna) {
    if (linha < 0 || coluna < 0 || linha >= linhas() || coluna >= colunas()) return;
    // Changing the current cell from code emits no click, so `aoClicar` is called by hand
    // afterwards; a change of cell is thus reported before the click, as with the mouse.
    dados_->widget->setCurrentCell(linha, coluna);
    if (aoClicar) aoClicar(linha, coluna);
}
void GradeCelulas::duploClique(int linha, int coluna) {
    if (linha < 0 || coluna < 0 || linha >= linhas() || coluna >= colunas()) return;
    if (aoDuploClique) aoDuploClique(linha, coluna);
}
void GradeCelulas::passar(int linha) {
    if (aoPassar) aoPassar(linha);
}
void GradeCelulas::pressionarEnter() {
    // Keeps the same conditions as the grid's own Enter key: no open editor and a current row.
    if (!editando() && linhaAtual() >= 0 && aoEnter) aoEnter(linhaAtual());
}
void* GradeCelulas::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- picture with marks

namespace {

// A label that reports the mouse: the picture and each mark.
class RotuloMouse : public QLabel {
public:
    // `evento` is 0 for a press, 1 for a move, 2 for a release and 3 for a click. The position
    // counts from the top-left corner of the label itself, so on a mark it is relative to the mark
    // and not to the picture.
    std::function<void(int evento, int botao, int x, int y)> evento;
    explicit RotuloMouse(QWidget* pai = nullptr) : QLabel(pai) { setMouseTracking(true); }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The base class is not called and the event stays accepted, so a press on a mark is not
        // reported a second time by the picture beneath it.
        if (evento) evento(0, botaoDe(e->button()), static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        // A move has no button of its own, so the buttons held are given, 0 for none; this lets
        // the owner tell a drag from a plain move.
        if (evento) evento(1, botaoDe(e->buttons()), static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const int x = static_cast<int>(e->position().x()), y = static_cast<int>(e->position().y());
        if (!evento) return;
        evento(2, botaoDe(e->button()), x, y);
        // The toolkit sends the release to the label that was pressed, even when the pointer has
        // left it. Dragging out and letting go therefore gives a release without a click. On a
        // true click the release comes first.
        if (e->button() == Qt::LeftButton && rect().contains(x, y)) evento(3, 1, x, y);
    }
};

}  // namespace

struct FiguraMarcada::Dados {
    QPointer<QWidget> widget;  // the room given; the picture at its top-left
    // A child of `widget`, destroyed with it.
    RotuloMouse* figura = nullptr;
    // Children of `figura`, in the order they were given; the position here is the index used by
    // the methods and reported by `aoMouseMarca`.
    std::vector<RotuloMouse*> marcas;
    // Holds what the owner asked for, since the toolkit's own answer would also be false while the
    // window around it is hidden.
    bool visivel = true;
    RotuloMouse* marca(int i) const {
        return i >= 0 && i < static_cast<int>(marcas.size()) ? marcas[static_cast<size_t>(i)] : nullptr;
    }
};

FiguraMarcada::FiguraMarcada() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    d.widget = new QWidget;
    d.figura = new RotuloMouse(d.widget);
    d.figura->move(0, 0);
    // The width is ruled by the picture, while the layout may give more height; the extra room
    // stays empty below it.
    d.widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    d.figura->evento = [this](int evento, int botao, int x, int y) {
        if (aoMouseFigura) aoMouseFigura(evento, botao, x, y);
    };
}
FiguraMarcada::~FiguraMarcada() {
    Dados& d = *dados_;
    if (d.widget) {
        // The widget may stay alive in its window, and the hooks of the picture and of its marks
        // hold `this`.
        d.figura->evento = nullptr;
        for (RotuloMouse* m : d.marcas) m->evento = nullptr;
    }
    deletarSemPai(d.widget);
}

bool FiguraMarcada::carregar(const std::string& caminho) {
    Dados& d = *dados_;
    QPixmap imagem;
    // A file that cannot be loaded returns false before anything is touched, so the picture shown
    // until then remains.
    if (!d.widget || caminho.empty() || !imagem.load(qs(caminho))) return false;
    d.figura->setPixmap(imagem);
    // With the label exactly as large as the picture, a mouse position on it can be read as a
    // position in the picture.
    d.figura->setFixedSize(imagem.size());
    d.widget->setFixedWidth(imagem.width());
    d.widget->setMinimumHeight(imagem.height());
    d.widget->updateGeometry();
    return true;
}
bool FiguraMarcada::visivel() const { return dados_->visivel; }
void FiguraMarcada::definirVisivel(bool visivel) {
    dados_->visivel = visivel;
    if (dados_->widget) dados_->widget->setVisible(visivel);
}

void FiguraMarcada::definirMarcas(const std::vector<Marca>& marcas) {
    // The new set replaces the old one, and indices held from before now mean the new marks.
    limparMarcas();
    Dados& d = *dados_;
    if (!d.widget) return;
    for (size_t i = 0; i < marcas.size(); ++i) {
        // As a child of the picture the mark is placed in the picture's coordinates and drawn over
        // it.
        auto* m = new RotuloMouse(d.figura);
        m->setText(qs(marcas[i].texto));
        // Without this the label would be transparent and the colour set by `definirCorMarca`
        // would not show.
        m->setAutoFillBackground(true);
        m->setFrameShape(QFrame::Box);
        // Comes after the text and the frame, since both count in the size.
        m->adjustSize();
        m->move(marcas[i].x, marcas[i].y);
        m->setToolTip(qs(marcas[i].dica));
        // A child made when its parent is already on view stays hidden until it is told to show,
        // so this is needed for visible marks as well.
        m->setVisible(marcas[i].visivel);
        const int indice = static_cast<int>(i);
        m->evento = [this, indice](int evento, int botao, int x, int y) {
            if (aoMouseMarca) aoMouseMarca(indice, evento, botao, x, y);
        };
        d.marcas.push_back(m);
    }
}
void FiguraMarcada::limparMarcas() {
    for (RotuloMouse* m : dados_->marcas) delete m;
    dados_->marcas.clear();
}
int FiguraMarcada::contarMarcas() const { return static_cast<int>(dados_->marcas.size()); }
bool FiguraMarcada::marcaVisivel(int indice) const {
    const RotuloMouse* m = dados_->marca(indice);
    // Asks whether the mark itself was hidden, so a mark in a window not yet shown still counts as
    // visible.
    return m && !m->isHidden();
}
std::string FiguraMarcada::textoMarca(int indice) const {
    const RotuloMouse* m = dados_->marca(indice);
    return m ? m->text().toStdString() : std::string();
}
int FiguraMarcada::esquerdaMarca(int indice) const {
    const RotuloMouse* m = dados_->marca(indice);
    return m ? m->x() : 0;
}
int FiguraMarcada::topoMarca(int indice) const {
    const RotuloMouse* m = dados_->marca(indice);
    return m ? m->y() : 0;
}
void FiguraMarcada::moverMarca(int indice, int esquerda, int topo) {
    if (RotuloMouse* m = dados_->marca(indice)) m->move(esquerda, topo);
}
void FiguraMarcada::definirCorMarca(int indice, int32_t cor) {
    RotuloMouse* m = dados_->marca(indice);
    if (!m) return;
    QPalette cores = m->palette();
    // A negative colour gives the mark the picture label's background, which undoes an earlier
    // colour.
    cores.setColor(QPalette::Window, cor >= 0 ? corQt(cor) : dados_->figura->palette().color(QPalette::Window));
    m->setPalette(cores);
}
void* FiguraMarcada::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- key pad

struct TecladoBotoes::Dados {
    QPointer<QWidget> widget;
    // The buttons by key id; they are children of `widget`.
    std::map<int, QPushButton*> teclas;
};

TecladoBotoes::TecladoBotoes() : dados_(std::make_unique<Dados>()) { dados_->widget = new QWidget; }
TecladoBotoes::~TecladoBotoes() {
    for (auto& [id, b] : dados_->teclas) QObject::disconnect(b, nullptr, nullptr, nullptr);
    deletarSemPai(dados_->widget);
}

void TecladoBotoes::definirTeclas(const std::vector<Tecla>& teclas) {
    Dados& d = *dados_;
    if (!d.widget) return;
    for (auto& [id, b] : d.teclas) delete b;
    d.teclas.clear();
    // One factor for every button: a button too narrow for its caption
    // would cut it ("cgec" for "cgeco").
    double escala = 1;
    for (const Tecla& t : teclas) {
        // A throwaway button with the real ones' style sheet is measured, so that the font is the
        // one the keys will have.
        QPushButton medida(qs(t.legenda));
        medida.setStyleSheet(QStringLiteral("padding: 1px"));
        const QFontMetrics metrica = medida.fontMetrics();
        // The 8 and 6 pixels leave room round the text for padding and border.
        const int precisaLargura = metrica.horizontalAdvance(medida.text()) + 8;
        const int precisaAltura = metrica.height() + 6;
        // The largest need wins, and the factor does not go below 1: a caption needing 48 pixels
        // on a key 40 wide gives 1.2, and the whole pad grows by that. A size of 0 is left out, as
        // it would divide by zero.
        if (t.largura > 0) escala = std::max(escala, static_cast<double>(precisaLargura) / t.largura);
        if (t.altura > 0) escala = std::max(escala, static_cast<double>(precisaAltura) / t.altura);
    }
    const auto escalar = [escala](int pixels) { return static_cast<int>(std::lround(pixels * escala)); };
    int largura = 0, altura = 0;
    for (const Tecla& t : teclas) {
        auto* b = new QPushButton(qs(t.legenda), d.widget);
        b->setStyleSheet(QStringLiteral("padding: 1px"));
        // Positions are scaled with the sizes, so the arrangement and the proportions of the pad
        // are kept.
        b->setGeometry(escalar(t.esquerda), escalar(t.topo), escalar(t.largura), escalar(t.altura));
        b->setToolTip(qs(t.dica));
        // A click on a key leaves the keyboard focus where it was, so a text field being filled
        // keeps it.
        b->setFocusPolicy(Qt::NoFocus);
        // In a dialog, Enter would otherwise be able to press one of these keys as the default
        // button.
        b->setAutoDefault(false);
        const int id = t.id;
        // The mouse takes the same road as a call to `pressionar` from code. The id is captured by
        // value, as the loop variable is gone by then.
        QObject::connect(b, &QPushButton::clicked, [this, id] { pressionar(id); });
        d.teclas[id] = b;
        largura = std::max(largura, escalar(t.esquerda + t.largura));
        altura = std::max(altura, escalar(t.topo + t.altura));
    }
    // The pad is fixed to the furthest right and bottom edges of its keys, plus 8 pixels.
    d.widget->setFixedSize(largura + 8, altura + 8);
}
int TecladoBotoes::contar() const { return static_cast<int>(dados_->teclas.size()); }
std::string TecladoBotoes::dica(int id) const {
    const auto i = dados_->teclas.find(id);
    return i == dados_->teclas.end() ? std::string() : i->second->toolTip().toStdString();
}
// Measures the finished buttons with their actual font and size. It asks for 4 spare pixels of
// width where `definirTeclas` reserved 8, so rounding during scaling does not raise a false
// report.
std::vector<std::string> TecladoBotoes::legendasCortadas() const {
    std::vector<std::string> cortadas;
    for (const auto& [id, b] : dados_->teclas) {
        const QFontMetrics metrica = b->fontMetrics();
        if (metrica.horizontalAdvance(b->text()) + 4 > b->width() || metrica.height() > b->height())
            cortadas.push_back(b->text().toStdString());
    }
    return cortadas;
}
bool TecladoBotoes::pressionar(int id) {
    // False means that no key has this id; a known key gives true even when `aoPressionar` is not
    // set.
    if (dados_->teclas.find(id) == dados_->teclas.end()) return false;
    if (aoPressionar) aoPressionar(id);
    return true;
}
void* TecladoBotoes::widget() { return dados_->widget.data(); }

}  // namespace plataforma

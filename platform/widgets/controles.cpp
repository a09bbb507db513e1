// Qt implementation of the panel controls: tree view, grid, statement box,
// button and picture surface.
#include "platform/widgets/controles.h"
#include "platform/widgets/superficie_interna.h"

#include "platform/widgets/eventos_qt.h"
#include "platform/widgets/teclas_qt.h"

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegion>
#include <QScrollBar>
#include <QListWidget>
#include <QFocusEvent>
#include <QTableWidget>
#include <QAbstractItemModel>
#include <QTreeView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QWheelEvent>
#include <QWidget>

namespace plataforma {

namespace {
// Tree view that passes its events out through hooks set by VistaArvore. The context menu hook
// takes the place of the toolkit's own handling, while key and mouse presses still reach QTreeView
// afterwards unless the key hook claims the key.
class WidgetArvore : public QTreeView {
public:
    // True means the key was used: the view then does not act on it, so an arrow key leaves the
    // current row where it is.
    std::function<bool(QKeyEvent*)> tecla;
    std::function<void(QMouseEvent*)> mouse;
    std::function<void(QContextMenuEvent*)> menu;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override {
        if (menu) menu(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (tecla && tecla(e)) return;
        QTreeView::keyPressEvent(e);
    }
    // The hook runs before QTreeView sees the press, so an owner told of it still finds the row
    // that was current until then.
    void mousePressEvent(QMouseEvent* e) override {
        if (mouse) mouse(e);
        QTreeView::mousePressEvent(e);
    }

public:
    // The check box's place in the viewport, as the view's delegate finds it.
    QRect caixaDoIndice(const QModelIndex& indice) {
        QStyleOptionViewItem opcao;
        // Fills in the view's own font, palette and sizes; the style computes the check box's
        // place from these, so a bare option could give a place other than the painted one.
        initViewItemOption(&opcao);
        opcao.rect = visualRect(indice);
        // Without this feature the style reserves no room for a check box and the rectangle comes
        // back empty.
        opcao.features |= QStyleOptionViewItem::HasCheckIndicator;
        opcao.index = indice;
        return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opcao, this);
    }
};

// The nodes as the view shows them: a copy of the tree's shape, texts and
// checks taken at each refresh, read by the view only for the rows it
// paints. A tree of a hundred thousand nodes is then one walk and a few
// vectors, not a toolkit item per node. Entry 0 stands for the top.
class ModeloArvore : public QAbstractItemModel {
public:
    // Entries are numbered as they are made, and a node's children are made
    // together, so its children are the entries from `primeiroFilho` on and a
    // child's row is its distance from there; the texts lie end to end in the
    // same order, each up to the next one's start. A hundred thousand entries
    // are then a few megabytes made once.
    struct Entrada {
        // Entry 0 keeps -1 here, and recarregar passes that -1 to `primeiroFilho` to ask the tree
        // for its topmost nodes.
        int32_t no = -1;  // the tree's node id
        int32_t pai = 0;  // entry of the parent
        // For a leaf this is just the size of `entradas` when the leaf was visited, so it may
        // point at another node's child or past the end. Check `numFilhos` before using it.
        int32_t primeiroFilho = 0;
        // The count and the check share one 32-bit word, which leaves 31 bits for the children.
        uint32_t numFilhos : 31 = 0;
        uint32_t marcado : 1 = 0;
        uint32_t inicioTexto = 0;  // its text in `textos`
    };
    // Four 32-bit fields plus the shared word make 20 bytes. A field added without thought would
    // grow each entry of a big tree, and this stops the build.
    static_assert(sizeof(Entrada) == 20);
    // An entry's position in this vector is also the internal id of its QModelIndex, so entries
    // must not move or be renumbered outside a model reset.
    std::vector<Entrada> entradas;
    std::vector<int> entradaDoNo;     // node id -> entry (0 none)
    std::string textos;               // the texts of all entries, end to end
    // A check changed by the user through the view: the node and its state.
    std::function<void(int no, bool marcado)> aoMarcar;

    // Entry 0 is refused on purpose: it stands for the invisible root, which has no text, check or
    // row of its own.
    bool valida(int e) const { return e > 0 && e < static_cast<int>(entradas.size()); }
    // No bounds check: callers test the entry with `valida` or a range check first. The reference
    // dies when `entradas` grows or is refilled.
    const Entrada& em(int e) const { return entradas[static_cast<size_t>(e)]; }
    // The text ends where the next entry's begins, or at the end of `textos` for the last entry.
    // With texts "ab" and "cde" stored as "abcde", the starts are 0 and 2, and the second text
    // runs from 2 to 5. The view points into `textos` and holds only until the next recarregar.
    std::string_view texto(int e) const {
        const size_t inicio = em(e).inicioTexto;
        const size_t fim = e + 1 < static_cast<int>(entradas.size()) ? em(e + 1).inicioTexto : textos.size();
        return std::string_view(textos).substr(inicio, fim - inicio);
    }
    // If the parent's children start at entry 3, entry 4 is row 1. It holds only because siblings
    // are stored side by side; not for entry 0, which has no row.
    int linhaDe(int e) const { return e - em(em(e).pai).primeiroFilho; }

    // Takes the tree afresh. Depth first without recursion: a deep chain of
    // nodes must not exhaust the stack. The storage is sized once from the
    // node count: a big tree is not copied over while it grows.
    void recarregar(const Arvore& arvore) {
        // The reset tells the view to drop the indexes it holds, since their entry numbers mean
        // something else afterwards. The view's current row and open branches go with them, which
        // is why VistaArvore::atualizar restores both.
        beginResetModel();
        // One more than the node count, for entry 0.
        const size_t total = static_cast<size_t>(arvore.contar()) + 1;
        entradas.clear();
        entradas.reserve(total);
        entradas.push_back(Entrada{});
        // Emptied, not just overwritten: the resize below then fills new slots with 0, so an id
        // that has left the tree finds no entry instead of a stale one.
        entradaDoNo.clear();
        textos.clear();
        // Room for short texts, only touched as they come.
        textos.reserve(total * 8);
        // Entries whose children are still to be listed. For A with children A1 and A2, followed
        // by B, the root gives A=1 and B=2; A is taken next and gives A1=3 and A2=4; B comes last.
        // Each group of siblings stays contiguous although the walk goes down first.
        std::vector<int> pendentes{0};
        while (!pendentes.empty()) {
            const int e = pendentes.back();
            pendentes.pop_back();
            // The children about to be added start here, which is what `primeiroFilho` must
            // record.
            const int primeiro = static_cast<int>(entradas.size());
            for (int no = arvore.primeiroFilho(em(e).no); no >= 0; no = arvore.proximoIrmao(no)) {
                Entrada x;
                x.no = no;
                x.pai = e;
                x.marcado = arvore.marcado(no);
                // Taken before the text is appended, so it marks the start of this node's text;
                // acrescentarTexto must only add at the end of `textos`.
                x.inicioTexto = static_cast<uint32_t>(textos.size());
                arvore.acrescentarTexto(no, textos);
                // Node ids may have gaps and exceed the node count. With 3 nodes, `total` is 4: an
                // id of 2 sizes the vector to 4 at once, and a later id of 7 grows it to 8, the
                // slots between holding 0.
                if (static_cast<int>(entradaDoNo.size()) <= no) entradaDoNo.resize(std::max(total, static_cast<size_t>(no) + 1), 0);
                entradaDoNo[static_cast<size_t>(no)] = static_cast<int>(entradas.size());
                entradas.push_back(x);
            }
            const int quantos = static_cast<int>(entradas.size()) - primeiro;
            // Indexed anew rather than through a reference kept from before the loop: the
            // push_back calls above may have moved the storage if the tree gave more nodes than it
            // counted.
            entradas[static_cast<size_t>(e)].primeiroFilho = primeiro;
            entradas[static_cast<size_t>(e)].numFilhos = static_cast<uint32_t>(quantos);
            // Walked in reverse so that the entries come out in the tree's order.
            for (int k = quantos; k-- > 0;) pendentes.push_back(primeiro + k);
        }
        endResetModel();
    }

    // An invalid index is Qt's way of naming the root, so it maps to entry 0 and the methods below
    // can treat the root like any other parent.
    int entrada(const QModelIndex& indice) const { return indice.isValid() ? static_cast<int>(indice.internalId()) : 0; }
    // Entry 0 gives an invalid index, which is what Qt expects for the root.
    QModelIndex indiceDaEntrada(int e) const {
        if (!valida(e)) return {};
        return createIndex(linhaDe(e), 0, static_cast<quintptr>(e));
    }
    // An id that is negative, beyond the table or without an entry gives an invalid index. The
    // last case works because its slot holds 0, which `indiceDaEntrada` refuses.
    QModelIndex indiceDoNo(int no) const {
        if (no < 0 || no >= static_cast<int>(entradaDoNo.size())) return {};
        return indiceDaEntrada(entradaDoNo[static_cast<size_t>(no)]);
    }
    int noDoIndice(const QModelIndex& indice) const {
        const int e = entrada(indice);
        return valida(e) ? em(e).no : -1;
    }

    // A child's entry is its parent's `primeiroFilho` plus the row: with children starting at 3,
    // row 1 is entry 4. Any row outside the parent's count is refused, which also covers leaves,
    // whose `primeiroFilho` means nothing.
    QModelIndex index(int linha, int coluna, const QModelIndex& pai) const override {
        const int e = entrada(pai);
        if (coluna != 0 || e < 0 || e >= static_cast<int>(entradas.size())) return {};
        const Entrada& p = em(e);
        if (linha < 0 || linha >= static_cast<int>(p.numFilhos)) return {};
        return createIndex(linha, 0, static_cast<quintptr>(p.primeiroFilho + linha));
    }
    // For a topmost node the parent is entry 0, which comes out as an invalid index, so the view
    // takes the node as being at the root.
    QModelIndex parent(const QModelIndex& indice) const override {
        const int e = entrada(indice);
        if (!valida(e)) return {};
        return indiceDaEntrada(em(e).pai);
    }
    // By Qt's convention only column 0 has children; an invalid index is the root and gives the
    // number of topmost nodes.
    int rowCount(const QModelIndex& pai) const override {
        if (pai.isValid() && pai.column() != 0) return 0;
        const int e = entrada(pai);
        return e >= 0 && e < static_cast<int>(entradas.size()) ? static_cast<int>(em(e).numFilhos) : 0;
    }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex& indice, int papel) const override {
        const int e = entrada(indice);
        if (!valida(e)) return {};
        const Entrada& x = em(e);
        switch (papel) {
            case Qt::DisplayRole: {
                const std::string_view t = texto(e);
                // The length is passed because the text is a slice of `textos` with no terminator
                // after it; without it the following nodes' texts would be shown too.
                return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
            }
            case Qt::CheckStateRole: return x.marcado ? Qt::Checked : Qt::Unchecked;
            case Qt::UserRole: return x.no;
            default: return {};
        }
    }
    // Called by the view when the user toggles a check box. It updates the copy and repaints the
    // row, then reports through `aoMarcar`, whose handler carries the change to the real tree.
    // Roles other than the check are refused.
    bool setData(const QModelIndex& indice, const QVariant& valor, int papel) override {
        const int e = entrada(indice);
        if (papel != Qt::CheckStateRole || !valida(e)) return false;
        Entrada& x = entradas[static_cast<size_t>(e)];
        const bool marcado = static_cast<Qt::CheckState>(valor.toInt()) == Qt::Checked;
        // Nothing to change counts as success, but the handler is not called, so a repeated value
        // does not reach the tree as an edit.
        if (x.marcado == marcado) return true;
        x.marcado = marcado;
        // Announced before the handler runs, while `indice` still belongs to the current model
        // contents.
        dataChanged(indice, indice, {Qt::CheckStateRole});
        // The handler may refresh the whole model: nothing of this entry is
        // read after it.
        if (aoMarcar) aoMarcar(x.no, marcado);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& indice) const override {
        if (!indice.isValid()) return Qt::NoItemFlags;
        const Qt::ItemFlags comuns = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
        // The model changes only by a reset, so a leaf stays a leaf while its
        // index lives. Said so, the view neither opens nor remembers it: an
        // expand-all of a hundred thousand objects then walks the rows once
        // instead of keeping a persistent index for each.
        const int e = entrada(indice);
        // Entry 0 never reaches the leaf flag: it is no valid entry, and the root's invalid index
        // has already returned above.
        const bool folha = valida(e) && em(e).numFilhos == 0;
        return folha ? comuns | Qt::ItemNeverHasChildren : comuns;
    }
};
}  // namespace

// ---------------------------------------------------------------- tree view

struct VistaArvore::Dados {
    // Becomes null by itself when the toolkit deletes the widget along with its parent window, so
    // the methods test it before use.
    QPointer<WidgetArvore> widget;
    ModeloArvore* modelo = nullptr;  // owned by the widget
    // True while `atualizar` rebuilds the view. The signal handlers return at once then, so what
    // the toolkit emits during the rebuild is not taken for a user's click or check.
    bool construindo = false;
    // Starts at a value no ordinary version count reaches, so the first `atualizarSeMudou` fills
    // the view.
    uint64_t versaoMostrada = UINT64_MAX;  // the model's version the view last showed
};

VistaArvore::VistaArvore(Arvore& modelo) : modelo_(modelo), dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetArvore;
    dados_->widget = w;
    auto* m = new ModeloArvore;
    // As a child of the view the model is deleted with it, so nothing here has to free it.
    m->setParent(w);
    dados_->modelo = m;
    w->setModel(m);
    w->setHeaderHidden(true);
    // The view measures one row and uses that height for the rest; without it a large tree would
    // be measured row by row.
    w->setUniformRowHeights(true);
    // A check made in the view goes first into the tree, then to the owner, and only then is the
    // view rebuilt. The rebuild thus also shows whatever the tree or the owner's handler changed
    // on other nodes.
    m->aoMarcar = [this](int no, bool marcado) {
        if (dados_->construindo) return;
        // The model's copy has already changed at this point, so the comparison is with the tree
        // itself. If they agree there is nothing to report.
        if (modelo_.marcado(no) == marcado) return;
        modelo_.definirMarcado(no, marcado);
        if (aoMarcar) aoMarcar(no);
        atualizar();
    };
    QObject::connect(w, &QTreeView::clicked, [this](const QModelIndex& indice) {
        if (dados_->construindo) return;
        clicarNo(dados_->modelo->noDoIndice(indice));
    });
    QObject::connect(w, &QTreeView::doubleClicked, [this](const QModelIndex&) {
        if (aoDuploClique) aoDuploClique();
    });
    w->tecla = [this](QKeyEvent* e) {
        if (!aoTecla) return false;
        const QString texto = e->text();
        // Only a single printable character is passed on. Typing "a" gives 97; Enter, whose text
        // is the control character 13, and an arrow, which has no text, give 0.
        const int caractere = texto.size() == 1 && texto[0].unicode() >= 32 ? texto[0].unicode() : 0;
        return aoTecla(codigoTecla(e->key()), bitsShift(e->modifiers()), caractere);
    };
    w->mouse = [this](QMouseEvent* e) {
        if (aoPressionarMouse) aoPressionarMouse(botaoMouse(e->button()));
    };
    w->menu = [this](QContextMenuEvent* e) {
        if (dados_->construindo) return;
        WidgetArvore* arvore = dados_->widget;
        const QModelIndex indice = arvore ? arvore->indexAt(e->pos()) : QModelIndex();
        // A request over the empty area below the rows has no node and is ignored. Over a row, the
        // node is selected before the owner is told, so a menu opened there acts on it.
        if (indice.isValid()) clicarNoDireito(dados_->modelo->noDoIndice(indice));
    };
}

VistaArvore::~VistaArvore() {
    if (dados_->widget && !dados_->widget->parent()) delete dados_->widget;
}

// Copies the tree into the model again and restores what the reset loses: open branches and the
// current row. The flag and the suspended painting enclose the whole rebuild, so no handler reacts
// to it and no half-built state is painted.
void VistaArvore::atualizar() {
    WidgetArvore* w = dados_->widget;
    if (!w) return;
    dados_->construindo = true;
    w->setUpdatesEnabled(false);
    dados_->modelo->recarregar(modelo_);
    // Groups stay open so that what a run stored shows at once (a node
    // without children has nothing to open).
    w->expandAll();
    // The selection comes from the tree, not from the view, whose current row was lost in the
    // reset. With nothing selected the index is invalid and the view is left without a current
    // row.
    const QModelIndex selecionado = dados_->modelo->indiceDoNo(modelo_.selecionado());
    if (selecionado.isValid()) w->setCurrentIndex(selecionado);
    w->setUpdatesEnabled(true);
    dados_->construindo = false;
    // Read after the rebuild: what the toolkit wrote back is shown too.
    dados_->versaoMostrada = modelo_.versao();
}

// Does nothing while the tree's version is the one last shown, which makes it cheap to call often;
// a full rebuild walks each node.
void VistaArvore::atualizarSeMudou() {
    if (dados_->versaoMostrada != modelo_.versao()) atualizar();
}

// Toggles the check without going through the widget, with the same steps as a user's check: tree,
// owner, rebuild. A node with an empty key is left alone.
void VistaArvore::clicarMarca(int no) {
    if (modelo_.chave(no).empty()) return;
    modelo_.definirMarcado(no, !modelo_.marcado(no));
    if (aoMarcar) aoMarcar(no);
    atualizar();
}

// Common end of a click in the view and a click made by code. The tree's selection changes before
// `aoClicar` runs, so the handler can read it from the tree. The view's own current row is not
// moved here.
void VistaArvore::clicarNo(int no) {
    if (modelo_.chave(no).empty()) return;
    modelo_.selecionar(no);
    if (aoClicar) aoClicar(no);
}

void VistaArvore::clicarNoDireito(int no) {
    if (modelo_.chave(no).empty()) return;
    modelo_.selecionar(no);
    if (aoClicarDireito) aoClicarDireito(no);
}

// The click comes first, as with a real double click, so the node is already selected when
// `aoDuploClique`, which takes no node, is called.
void VistaArvore::duploClicarNo(int no) {
    if (modelo_.chave(no).empty()) return;
    clicarNo(no);
    if (aoDuploClique) aoDuploClique();
}

// Calls the handler directly. The view never sees the key, so an arrow sent this way does not move
// the current row.
bool VistaArvore::pressionarTecla(int codigo, int shift, int caractere) {
    return aoTecla ? aoTecla(codigo, shift, caractere) : false;
}

// Clicks the painted check box with a press and a release, so the change travels the user's road:
// view, `setData`, `aoMarcar`, tree. False means the node or its box could not be found; true
// means the events were sent, not that the check changed.
bool VistaArvore::clicarCaixaNaVista(int no) {
    WidgetArvore* w = dados_->widget;
    if (!w) return false;
    const QModelIndex indice = dados_->modelo->indiceDoNo(no);
    if (!indice.isValid()) return false;
    // A row outside the visible area has its rectangle outside the viewport; scrolling first puts
    // the click on it.
    w->scrollTo(indice);
    const QRect caixa = w->caixaDoIndice(indice);
    if (!caixa.isValid()) return false;
    QWidget* area = w->viewport();
    const QPoint c = caixa.center();
    enviarMouse(area, SuperficieImagem::EventoMouse::pressionar, 1, 0, c.x(), c.y());
    enviarMouse(area, SuperficieImagem::EventoMouse::soltar, 1, 0, c.x(), c.y());
    return true;
}

// Lists the rows as the view has them, read back from the widget rather than from the tree. Each
// level indents by two spaces: a checked, current node named X, one level down, gives "  [x] X <".
std::vector<std::string> VistaArvore::linhasMostradas() const {
    std::vector<std::string> linhas;
    const WidgetArvore* w = dados_->widget;
    if (!w) return linhas;
    const QAbstractItemModel* m = w->model();
    // indexBelow goes down the rows as displayed, entering open branches and skipping closed ones,
    // until it runs out.
    for (QModelIndex i = m->index(0, 0); i.isValid(); i = w->indexBelow(i)) {
        int nivel = 0;
        for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) ++nivel;
        std::string linha(static_cast<size_t>(2 * nivel), ' ');
        linha += m->data(i, Qt::CheckStateRole).toInt() == Qt::Checked ? "[x] " : "[ ] ";
        linha += m->data(i, Qt::DisplayRole).toString().toStdString();
        if (i == w->currentIndex()) linha += " <";
        linhas.push_back(linha);
    }
    return linhas;
}

void* VistaArvore::widget() { return dados_->widget.data(); }
void VistaArvore::darFoco() {
    if (dados_->widget) dados_->widget->setFocus();
}
bool VistaArvore::temFoco() const {
    const QWidget* arvore = dados_->widget.data();
    // Asks the window which widget holds its focus, not the application, so the answer can be true
    // while another window is active.
    return arvore && arvore->window()->focusWidget() == arvore;
}

// ---------------------------------------------------------------- grid

namespace {
class WidgetGrade : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // Called before the grid handles the key and without a say in it: the handler still sees the
    // old current cell, and the grid moves afterwards.
    std::function<void(QKeyEvent*)> tecla;
    std::function<void()> pressionar, mover, redimensionar;
    QPoint ultimoPonteiro{-1, -1};  // viewport position of the last mouse move

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (tecla) tecla(e);
        QTableWidget::keyPressEvent(e);
    }
    // Watches the events of the viewport, where the cells are, and always passes them on. The
    // press hook therefore runs before the grid changes its current cell.
    bool viewportEvent(QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress && pressionar) pressionar();
        if (e->type() == QEvent::MouseMove) {
            // Recorded even when no handler is set, since `colunaDoPonteiro` and `xDoPonteiro`
            // read it later.
            ultimoPonteiro = static_cast<QMouseEvent*>(e)->position().toPoint();
            if (mover) mover();
        }
        if (e->type() == QEvent::Resize && redimensionar) redimensionar();
        return QTableWidget::viewportEvent(e);
    }
};
}  // namespace

struct Grade::Dados {
    QPointer<WidgetGrade> widget;
    // Made at the first call of Grade::editor(); until then positioning it is a no-op.
    std::unique_ptr<CaixaEdicao> editor;
    bool deCodigo = false;  // the current cell is being set by code

    // The editor over the current cell, inside the cell's border.
    void posicionarEditor() {
        if (!editor || !widget) return;
        auto* e = static_cast<QWidget*>(editor->widget());
        if (!e) return;
        const QRect r = widget->visualRect(widget->currentIndex());
        // One pixel is left on each side for the grid lines: a cell of 80 by 22 at (0, 0) gets an
        // editor of 78 by 20 at (1, 1). With no current cell the rectangle is invalid and the
        // editor stays where it was.
        if (r.isValid()) e->setGeometry(r.adjusted(1, 1, -1, -1));
    }
};

Grade::Grade(int linhas, int colunas) : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetGrade(linhas, colunas);
    // Without tracking Qt reports mouse moves only while a button is held, and `aoMoverMouse`
    // would miss a pointer just passing over.
    w->setMouseTracking(true);
    w->tecla = [this](QKeyEvent* e) {
        if (aoTecla) aoTecla(codigoTeclaCompleto(e->key()), bitsShift(e->modifiers()));
    };
    w->pressionar = [this] {
        if (aoPressionarMouse) aoPressionarMouse();
    };
    w->mover = [this] {
        if (aoMoverMouse) aoMoverMouse();
    };
    QObject::connect(w, &QTableWidget::cellClicked, [this](int linha, int coluna) {
        if (aoClicar) aoClicar(linha, coluna);
    });
    // The editor moves before the handler runs, so a handler that shows or fills it finds it over
    // the new cell. Changes made through `definirCelulaAtual` move the editor but are not
    // reported.
    QObject::connect(w, &QTableWidget::currentCellChanged, [this](int linha, int coluna, int, int) {
        dados_->posicionarEditor();
        if (!dados_->deCodigo && aoMudarCelula) aoMudarCelula(linha, coluna);
    });
    w->redimensionar = [this] { dados_->posicionarEditor(); };
    // Scrolling or resizing a column moves the cells without changing the current one, so the
    // editor has to be placed again each time.
    QObject::connect(w->horizontalScrollBar(), &QScrollBar::valueChanged, [this] { dados_->posicionarEditor(); });
    QObject::connect(w->verticalScrollBar(), &QScrollBar::valueChanged, [this] { dados_->posicionarEditor(); });
    QObject::connect(w->horizontalHeader(), &QHeaderView::sectionResized, [this] { dados_->posicionarEditor(); });
    w->horizontalHeader()->hide();
    w->verticalHeader()->hide();
    // Keeps Qt from opening its own in-cell editor; cells are edited through the CaixaEdicao that
    // editor() gives.
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows as high as the text needs, so that the whole grid fits the
    // panel without scrolling.
    w->verticalHeader()->setMinimumSectionSize(1);
    // With a font 16 pixels high the rows are 22. The minimum section size set above would
    // otherwise hold them at the style's larger minimum.
    w->verticalHeader()->setDefaultSectionSize(w->fontMetrics().height() + 6);
    // Each cell gets an item at once, because `definirTexto` has no effect on a cell without one.
    for (int l = 0; l < linhas; ++l)
        for (int c = 0; c < colunas; ++c) w->setItem(l, c, new QTableWidgetItem);
    dados_->widget = w;
}
Grade::~Grade() {
    // With the editor gone, posicionarEditor returns at once should a scroll or resize signal
    // still come while the grid is taken down.
    dados_->editor.reset();
    if (dados_->widget) {
        QObject::disconnect(dados_->widget, nullptr, nullptr, nullptr);
        dados_->widget->tecla = nullptr;
        dados_->widget->pressionar = dados_->widget->mover = dados_->widget->redimensionar = nullptr;
        // A grid placed in a window belongs to that window and is deleted with it; only one
        // without a parent is deleted here.
        if (!dados_->widget->parent()) delete dados_->widget;
    }
}
int Grade::linhas() const { return dados_->widget ? dados_->widget->rowCount() : 0; }
int Grade::colunas() const { return dados_->widget ? dados_->widget->columnCount() : 0; }
// A cell outside the grid reads as empty text, the same as an empty cell.
std::string Grade::texto(int linha, int coluna) const {
    if (!dados_->widget) return "";
    QTableWidgetItem* item = dados_->widget->item(linha, coluna);
    return item ? item->text().toStdString() : std::string();
}
void Grade::definirTexto(int linha, int coluna, const std::string& texto) {
    if (!dados_->widget) return;
    if (QTableWidgetItem* item = dados_->widget->item(linha, coluna)) item->setText(QString::fromStdString(texto));
}
// Empties the texts only; the items, the size of the grid and the current cell stay.
void Grade::limpar() {
    for (int l = 0; l < linhas(); ++l)
        for (int c = 0; c < colunas(); ++c) definirTexto(l, c, "");
}
void Grade::definirLarguraColuna(int coluna, int pixels) {
    if (dados_->widget) dados_->widget->setColumnWidth(coluna, pixels);
}
int Grade::linhaAtual() const { return dados_->widget ? dados_->widget->currentRow() : -1; }
int Grade::colunaAtual() const { return dados_->widget ? dados_->widget->currentColumn() : -1; }
// Follows the order of a real click: press, change of cell, click. `aoMudarCelula` comes from
// setCurrentCell and so only when the cell differs from the current one; `aoClicar` comes either
// way. Cells outside the grid are ignored.
void Grade::clicarCelula(int linha, int coluna) {
    if (!dados_->widget || linha < 0 || coluna < 0 || linha >= linhas() || coluna >= colunas()) return;
    if (aoPressionarMouse) aoPressionarMouse();
    dados_->widget->setCurrentCell(linha, coluna);
    if (aoClicar) aoClicar(linha, coluna);
}
void Grade::definirLinhas(int linhas) {
    WidgetGrade* w = dados_->widget;
    if (!w || linhas < 0) return;
    const int antes = w->rowCount();
    w->setRowCount(linhas);
    // Only the new rows need items: going from 3 rows to 5 fills rows 3 and 4. When the grid
    // shrinks the loop does not run, and the toolkit has already removed the old items.
    for (int l = antes; l < linhas; ++l)
        for (int c = 0; c < w->columnCount(); ++c) w->setItem(l, c, new QTableWidgetItem);
}
void Grade::definirColunas(int colunas) {
    WidgetGrade* w = dados_->widget;
    if (!w || colunas < 0) return;
    // The old count is read before the change, so the loop below fills only the added columns and
    // keeps the texts of the others.
    const int antes = w->columnCount();
    w->setColumnCount(colunas);
    for (int l = 0; l < w->rowCount(); ++l)
        for (int c = antes; c < colunas; ++c) w->setItem(l, c, new QTableWidgetItem);
}
int Grade::larguraColuna(int coluna) const { return dados_->widget ? dados_->widget->columnWidth(coluna) : 0; }
// The width left for the columns, without the frame or a vertical scroll bar in view.
int Grade::larguraUtil() const { return dados_->widget ? dados_->widget->viewport()->width() : 0; }
void Grade::definirCelulaAtual(int linha, int coluna) {
    WidgetGrade* w = dados_->widget;
    if (!w || linha < 0 || coluna < 0 || linha >= linhas() || coluna >= colunas()) return;
    // Set around the call because currentCellChanged arrives before setCurrentCell returns;
    // `aoMudarCelula` is thereby left for changes made by the user or by `clicarCelula`.
    dados_->deCodigo = true;
    w->setCurrentCell(linha, coluna);
    dados_->deCodigo = false;
    // Placed again explicitly, since the toolkit sends no signal when the cell was already the
    // current one.
    dados_->posicionarEditor();
}
void Grade::definirSelecaoLinhas(bool linhasInteiras) {
    if (dados_->widget)
        dados_->widget->setSelectionBehavior(linhasInteiras ? QAbstractItemView::SelectRows
                                                            : QAbstractItemView::SelectItems);
}
void Grade::definirDica(const std::string& dica) {
    if (dados_->widget) dados_->widget->setToolTip(QString::fromStdString(dica));
}
void Grade::definirLinhasVisiveis(int linhas) {
    WidgetGrade* w = dados_->widget;
    if (!w || linhas < 1) return;
    // With rows of 22 pixels, a frame of 1 and a scroll bar of 14, ten rows need 220 + 2 + 14 =
    // 236. Room for the horizontal bar is counted even if it is not shown, so its appearing does
    // not hide a row. It is a minimum; a layout may still give more.
    w->setMinimumHeight(linhas * w->verticalHeader()->defaultSectionSize() + 2 * w->frameWidth() +
                        w->horizontalScrollBar()->sizeHint().height());
}
std::string Grade::dica() const { return dados_->widget ? dados_->widget->toolTip().toStdString() : ""; }
// Uses the place of the last mouse move, not the pointer's place now; -1 when no column lies
// there, as to the right of the last one.
int Grade::colunaDoPonteiro() const {
    return dados_->widget ? dados_->widget->columnAt(dados_->widget->ultimoPonteiro.x()) : -1;
}
int Grade::xDoPonteiro() const { return dados_->widget ? dados_->widget->ultimoPonteiro.x() : -1; }
// Measured from the left edge of the viewport, so a column scrolled out to the left gives a
// negative number. It shares this origin with `xDoPonteiro`, and the two can be subtracted.
int Grade::esquerdaColuna(int coluna) const {
    return dados_->widget ? dados_->widget->columnViewportPosition(coluna) : 0;
}
void Grade::moverPonteiroSobre(int linha, int coluna) {
    WidgetGrade* w = dados_->widget;
    if (!w) return;
    const QRect r = w->visualRect(w->model()->index(linha, coluna));
    const QPointF local = r.center();
    // Sends a move event to the viewport without moving the real pointer. It passes through
    // viewportEvent, so `ultimoPonteiro` is updated and `aoMoverMouse` called as for a user's
    // move.
    QMouseEvent e(QEvent::MouseMove, local, w->viewport()->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(w->viewport(), &e);
}
CaixaEdicao& Grade::editor() {
    if (!dados_->editor) {
        dados_->editor = std::make_unique<CaixaEdicao>();
        // The editor is a child of the viewport because cell rectangles are given in viewport
        // coordinates, and so that it is clipped to the cell area. From then on the toolkit
        // deletes its widget with the grid.
        if (dados_->widget) static_cast<QWidget*>(dados_->editor->widget())->setParent(dados_->widget->viewport());
        dados_->posicionarEditor();
    }
    return *dados_->editor;
}
void* Grade::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- statement box

namespace {
class WidgetLinha : public QLineEdit {
public:
    std::function<void(int, int)> tecla;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const int codigo = codigoTecla(e->key());
        // Enter goes to the hook alone; QLineEdit does not process it.
        if (codigo == 13) {
            if (tecla) tecla(13, bitsShift(e->modifiers()));
            return;
        }
        // The box takes other keys before the hook is told, so the handler reads the text with the
        // key already applied. A key for which codigoTecla gives 0 is not reported.
        QLineEdit::keyPressEvent(e);
        if (tecla && codigo) tecla(codigo, bitsShift(e->modifiers()));
    }
};
}  // namespace

struct CaixaLinha::Dados {
    QPointer<WidgetLinha> widget;
    // The visibility asked for, kept apart from the widget's own, which Qt reports as false while
    // the window around it is hidden.
    bool visivel = false;
};

CaixaLinha::CaixaLinha() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetLinha;
    w->tecla = [this](int codigo, int shift) {
        if (aoTecla) aoTecla(codigo, shift);
    };
    // Starts hidden, in step with `visivel`; an unparented widget shown now would open as a window
    // of its own.
    w->hide();
    dados_->widget = w;
}
CaixaLinha::~CaixaLinha() {
    if (dados_->widget && !dados_->widget->parent()) delete dados_->widget;
}
std::string CaixaLinha::texto() const { return dados_->widget ? dados_->widget->text().toStdString() : ""; }
void CaixaLinha::definirTexto(const std::string& texto) {
    if (dados_->widget) dados_->widget->setText(QString::fromStdString(texto));
}
bool CaixaLinha::visivel() const { return dados_->visivel; }
void CaixaLinha::definirVisivel(bool visivel) {
    dados_->visivel = visivel;
    if (dados_->widget) dados_->widget->setVisible(visivel);
}
void CaixaLinha::darFoco() {
    // A box never takes the keys from a modal window open over its own.
    if (dados_->widget && dados_->visivel && !QApplication::activeModalWidget()) dados_->widget->setFocus();
}
bool CaixaLinha::temFoco() const {
    const QWidget* caixa = dados_->widget.data();
    return caixa && caixa->window()->focusWidget() == caixa;
}
// Calls the handler with Enter directly instead of sending a key event, so it does not need focus
// or visibility.
void CaixaLinha::digitarEConfirmar(const std::string& texto) {
    definirTexto(texto);
    if (aoTecla) aoTecla(13, 0);
}
void CaixaLinha::simularTecla(int codigo, int shift) {
    if (!dados_->widget) return;
    // The event carries no text, so a letter's code reaches the handler but types nothing into the
    // box; keys such as the arrows and Backspace act as usual.
    QKeyEvent e(QEvent::KeyPress, chaveDoCodigo(codigo), modificadores(shift));
    QApplication::sendEvent(dados_->widget, &e);
}
void* CaixaLinha::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- scroll bar

namespace {
class WidgetRolagem : public QScrollBar {
public:
    WidgetRolagem() : QScrollBar(Qt::Horizontal) {}
    std::function<void(QKeyEvent*)> tecla;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Runs before the bar moves, so the handler still reads the old `valor()`; the new one is
        // announced by `aoMudar`.
        if (tecla) tecla(e);
        QScrollBar::keyPressEvent(e);
    }
};
}  // namespace

struct BarraRolagem::Dados {
    QPointer<WidgetRolagem> widget;
    bool visivel = false;
};

BarraRolagem::BarraRolagem() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetRolagem;
    // With minimum and maximum both 0, `definirValor` accepts nothing but 0 until the owner sets a
    // range.
    w->setRange(0, 0);
    w->setSingleStep(1);
    w->setPageStep(1);
    // Scroll bars take no focus by default, and without focus the key hook below would never run.
    w->setFocusPolicy(Qt::StrongFocus);
    // Fires for the user's moves and for `definirValor` alike, and also when a new range forces
    // the value inside it, but only if the value really changes.
    QObject::connect(w, &QScrollBar::valueChanged, [this](int) {
        if (aoMudar) aoMudar();
    });
    w->tecla = [this](QKeyEvent* e) {
        if (aoTecla) aoTecla(codigoTeclaCompleto(e->key()), bitsShift(e->modifiers()));
        const QString texto = e->text();
        // Only printable ASCII, 32 to 126, is passed on; control characters, Delete's 127 and
        // accented letters are not. The key's code has already gone to `aoTecla`.
        if (aoCaractere && texto.size() == 1 && texto[0].unicode() >= 32 && texto[0].unicode() < 127)
            aoCaractere(texto[0].unicode());
    };
    w->hide();
    dados_->widget = w;
}
BarraRolagem::~BarraRolagem() {
    if (dados_->widget) {
        // The signal handler and key hook refer to this object, and a bar placed in a window lives
        // on after it, so both are cut before the bar is deleted or left to its parent.
        QObject::disconnect(dados_->widget, nullptr, nullptr, nullptr);
        dados_->widget->tecla = nullptr;
        if (!dados_->widget->parent()) delete dados_->widget;
    }
}
int BarraRolagem::minimo() const { return dados_->widget ? dados_->widget->minimum() : 0; }
int BarraRolagem::maximo() const { return dados_->widget ? dados_->widget->maximum() : 0; }
int BarraRolagem::valor() const { return dados_->widget ? dados_->widget->value() : 0; }
void BarraRolagem::definirMinimo(int minimo) {
    // Qt keeps the range in order: a minimum above the current maximum raises the maximum with it,
    // and the value is moved inside the new range.
    if (dados_->widget) dados_->widget->setMinimum(minimo);
}
void BarraRolagem::definirMaximo(int maximo) {
    if (dados_->widget) dados_->widget->setMaximum(maximo);
}
bool BarraRolagem::definirValor(int valor) {
    // A value out of range is refused, not clamped: on a bar from 0 to 10, 11 returns false and
    // leaves the value as it was. Setting the present value returns true but calls no `aoMudar`.
    if (!dados_->widget || valor < minimo() || valor > maximo()) return false;
    dados_->widget->setValue(valor);
    return true;
}
bool BarraRolagem::habilitada() const { return dados_->widget && dados_->widget->isEnabled(); }
void BarraRolagem::definirHabilitada(bool habilitada) {
    if (dados_->widget) dados_->widget->setEnabled(habilitada);
}
bool BarraRolagem::visivel() const { return dados_->visivel; }
void BarraRolagem::definirVisivel(bool visivel) {
    dados_->visivel = visivel;
    if (dados_->widget) dados_->widget->setVisible(visivel);
}
void BarraRolagem::definirPassoPagina(int passo) {
    // A page step of 0 or less would leave clicks on the bar's track without effect or reversed,
    // so it is raised to 1.
    if (dados_->widget) dados_->widget->setPageStep(std::max(1, passo));
}
void BarraRolagem::definirLarguraMinima(int pixels) {
    if (dados_->widget) dados_->widget->setMinimumWidth(pixels);
}
void BarraRolagem::darFoco() {
    if (dados_->widget) dados_->widget->setFocus();
}
void BarraRolagem::passo(int sentido) {
    if (!dados_->widget || !dados_->widget->isEnabled()) return;
    // Acts as one press on an arrow of the bar: the value moves by the single step, stops at the
    // ends, and `aoMudar` follows if it changed. A `sentido` of 0 counts as forward.
    dados_->widget->triggerAction(sentido >= 0 ? QAbstractSlider::SliderSingleStepAdd
                                               : QAbstractSlider::SliderSingleStepSub);
}
void BarraRolagem::pressionarTecla(int codigo, int caractere) {
    if (!dados_->widget || !dados_->widget->isEnabled()) return;
    // With `caractere` 0 the event has no text, so the key reaches `aoTecla` but `aoCaractere` is
    // not called.
    const QString texto = caractere ? QString(QChar(caractere)) : QString();
    QKeyEvent evento(QEvent::KeyPress, chaveDoCodigo(codigo), Qt::NoModifier, texto);
    QCoreApplication::sendEvent(dados_->widget, &evento);
}
void* BarraRolagem::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- button

namespace {
// A push button that also reports a press of the right button.
class WidgetBotao : public QPushButton {
public:
    std::function<void()> direito;
    std::function<bool(int, int)> tecla;
    using QPushButton::QPushButton;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Reported on the press, not on the release, and not passed on to QPushButton. Without a
        // hook the event takes the normal road.
        if (e->button() == Qt::RightButton && direito) {
            direito();
            return;
        }
        QPushButton::mousePressEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        // When the hook returns true the button does not see the key, so a handler can keep Space
        // from pressing it.
        if (tecla && tecla(codigoTeclaArea(e->key(), e->modifiers()), bitsShift(e->modifiers()))) return;
        QPushButton::keyPressEvent(e);
    }
};
}  // namespace

struct Botao::Dados {
    QPointer<WidgetBotao> widget;
    bool visivel = true;
};

Botao::Botao(const std::string& legenda) : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetBotao(QString::fromStdString(legenda));
    QObject::connect(w, &QPushButton::clicked, [this] {
        if (aoClicar) aoClicar();
    });
    w->direito = [this] {
        if (aoClicarDireito) aoClicarDireito();
    };
    // Without a handler the answer is false and the key keeps its usual effect on the button.
    w->tecla = [this](int codigo, int shift) { return aoTecla && aoTecla(codigo, shift); };
    dados_->widget = w;
}
Botao::~Botao() {
    if (dados_->widget) {
        // The click handler and both hooks refer to this object; they are cut first because a
        // button with a parent survives it.
        QObject::disconnect(dados_->widget, nullptr, nullptr, nullptr);
        dados_->widget->direito = nullptr;
        dados_->widget->tecla = nullptr;
        if (!dados_->widget->parent()) delete dados_->widget;
    }
}
bool Botao::visivel() const { return dados_->visivel; }
void Botao::definirVisivel(bool visivel) {
    // The wish is stored even when it cannot be applied yet, so `visivel()` answers true for a
    // button still waiting for its window.
    dados_->visivel = visivel;
    // A button not yet placed on a window would show as a window of its own.
    if (dados_->widget && (dados_->widget->parent() || !visivel)) dados_->widget->setVisible(visivel);
}
void Botao::pressionarTecla(int codigo, int shift) {
    WidgetBotao* w = dados_->widget;
    const int chave = chaveDoCodigo(codigo);
    // A code for which chaveDoCodigo finds no key is dropped rather than sent as key 0.
    if (!w || !chave) return;
    QKeyEvent evento(QEvent::KeyPress, chave, modificadores(shift));
    QCoreApplication::sendEvent(w, &evento);
}
void Botao::clicarDireito() {
    if (aoClicarDireito) aoClicarDireito();
}
std::string Botao::legenda() const { return dados_->widget ? dados_->widget->text().toStdString() : ""; }
void Botao::definirLegenda(const std::string& legenda) {
    if (dados_->widget) dados_->widget->setText(QString::fromStdString(legenda));
}
bool Botao::habilitado() const { return dados_->widget && dados_->widget->isEnabled(); }
void Botao::definirHabilitado(bool habilitado) {
    if (dados_->widget) dados_->widget->setEnabled(habilitado);
}
void Botao::definirParadaTab(bool parada) {
    // Either way a mouse click can give the button focus; only the stop on the Tab key's round is
    // switched.
    if (dados_->widget) dados_->widget->setFocusPolicy(parada ? Qt::StrongFocus : Qt::ClickFocus);
}
// StrongFocus contains the TabFocus bit and ClickFocus does not, so the test gives back what
// `definirParadaTab` set.
bool Botao::paradaTab() const { return dados_->widget && (dados_->widget->focusPolicy() & Qt::TabFocus); }
void Botao::clicar() {
    // A disabled button, or one whose widget is gone, ignores the click, as it would the mouse.
    if (habilitado() && aoClicar) aoClicar();
}
void* Botao::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- picture surface

namespace {
class WidgetSuperficie : public QWidget {
public:
    QImage imagem;
    const SuperficieRaster* superficie = nullptr;  // shown instead of `imagem`
    std::function<void(QWheelEvent*)> roda;
    QColor fundo{192, 192, 192};
    std::function<void(SuperficieImagem::EventoMouse, QMouseEvent*)> mouse;
    std::function<void(int, int)> tamanho;
    std::function<void(QKeyEvent*)> tecla;
    QRect contorno;
    bool contornoVisivel = false;
    bool marcaFoco = false;

    WidgetSuperficie() {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(50, 50);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    // Paints in layers: back colour where the image does not reach, the image at the top left
    // corner unscaled, the outline, and the focus dots on top.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QImage& mostrada = superficie ? AcessoSuperficie::imagemMostrada(*superficie) : imagem;
        // Only the strip the image leaves uncovered takes the back colour.
        const QRegion resto = QRegion(rect()) - QRegion(0, 0, mostrada.width(), mostrada.height());
        // A 200 by 200 image in a 300 by 200 widget leaves one strip of 100 by 200 to fill; with
        // no image the whole widget takes the back colour. Leaving the image's own area out avoids
        // painting it twice.
        for (const QRect& r : resto) p.fillRect(r, fundo);
        if (!mostrada.isNull()) p.drawImage(0, 0, mostrada);
        if (contornoVisivel) {
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(Qt::NoBrush);
            // Qt draws a one-pixel outline across width + 1 by height + 1 pixels; taking one off
            // makes it cover exactly the size asked for.
            p.drawRect(contorno.adjusted(0, 0, -1, -1));
        }
        if (marcaFoco && hasFocus()) {
            p.setPen(QPen(Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    void focusInEvent(QFocusEvent* e) override {
        QWidget::focusInEvent(e);
        // The dotted frame depends on the focus, so gaining or losing it needs a repaint, but only
        // when the frame is in use.
        if (marcaFoco) update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        if (marcaFoco) update();
    }
    void wheelEvent(QWheelEvent* e) override {
        if (roda) roda(e);
        // Accepted even with no hook, so that the wheel over the picture does not scroll a panel
        // around it.
        e->accept();
    }
    void resizeEvent(QResizeEvent*) override {
        if (tamanho) tamanho(width(), height());
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (mouse) mouse(SuperficieImagem::EventoMouse::pressionar, e);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (mouse) mouse(SuperficieImagem::EventoMouse::mover, e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (mouse) mouse(SuperficieImagem::EventoMouse::soltar, e);
    }
    // Qt sends this in place of the second press, so a double click arrives as press, release,
    // double click, release.
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (mouse) mouse(SuperficieImagem::EventoMouse::duploClique, e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (tecla) tecla(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        // While a key is held some platforms send a release for each repeat; these are dropped, so
        // the owner hears only the real one.
        if (soltarTecla && !e->isAutoRepeat()) soltarTecla(e);
    }

public:
    std::function<void(QKeyEvent*)> soltarTecla;
};
}  // namespace

struct SuperficieImagem::Dados {
    QPointer<WidgetSuperficie> widget;
    Ponteiro ponteiro = Ponteiro::padrao;
    // Left, top, width and height, in that order. Kept here as well as in the widget, so
    // `contorno` answers even after the widget is gone.
    int contorno[4] = {0, 0, 0, 0};
    bool contornoVisivel = false;
    SuperficieRaster* superficie = nullptr;
    Imagem imagem;
    // The red is in the lowest byte, then green, then blue: 192 in each gives 12632256, the same
    // light grey as the widget's initial `fundo`.
    int32_t corFundo = 192 + 192 * 256 + 192 * 65536;
};

SuperficieImagem::SuperficieImagem() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetSuperficie;
    w->mouse = [this](EventoMouse evento, QMouseEvent* e) {
        if (!aoMouse) return;
        // A move event names no button of its own, so the buttons held are used instead; the mask
        // 7 keeps left (1), right (2) and middle (4). The other events report the button that
        // caused them.
        const int botao = evento == EventoMouse::mover ? botaoMouse(Qt::MouseButton(int(e->buttons()) & 7))
                                                        : botaoMouse(e->button());
        aoMouse(evento, botao, bitsShift(e->modifiers()), e->position().x(), e->position().y());
    };
    w->tamanho = [this](int l, int a) {
        if (aoRedimensionar) aoRedimensionar(l, a);
    };
    w->tecla = [this](QKeyEvent* e) {
        const int shift = bitsShift(e->modifiers());
        // The key's code goes out before its character, and the character follows whatever the
        // handler did, since `aoTecla` gives no answer here.
        if (aoTecla) aoTecla(codigoTeclaArea(e->key(), e->modifiers()), shift);
        if (!aoCaractere) return;
        const QString texto = e->text();
        int caractere = texto.size() == 1 ? texto[0].unicode() : 0;
        // Ctrl with a letter gives the control characters: Ctrl+A is 1 and Ctrl+Z 26. It is worked
        // out from the key, so it does not depend on the text the platform puts in the event.
        // Otherwise only 32 to 126 pass.
        if ((shift & 2) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z) caractere = e->key() - Qt::Key_A + 1;
        else if (caractere < 32 || caractere >= 127) caractere = 0;
        if (caractere) aoCaractere(caractere);
    };
    w->soltarTecla = [this](QKeyEvent* e) {
        if (aoSoltarTecla) aoSoltarTecla(codigoTeclaCompleto(e->key()), bitsShift(e->modifiers()));
    };
    w->roda = [this](QWheelEvent* e) {
        // 120 eighths of a degree make the usual notch of 15 degrees.
        const double passos = e->angleDelta().y() / 120.0;
        // A delta of 60 is half a step and is passed on as 0.5. A purely sideways turn has a
        // vertical part of 0 and is not reported.
        if (aoRoda && passos != 0) aoRoda(passos, bitsShift(e->modifiers()), e->position().x(), e->position().y());
    };
    dados_->widget = w;
}
SuperficieImagem::~SuperficieImagem() {
    // Takes the repaint hook off the surface being shown. That surface is written to here, so it
    // must still exist.
    mostrarSuperficie(nullptr);
    if (dados_->widget && !dados_->widget->parent()) delete dados_->widget;
}
// Shows a drawing surface instead of the image, or the image again when given null. Neither side
// owns the surface: the widget reads it at each paint, so it has to stay alive until another
// surface or null is set here.
void SuperficieImagem::mostrarSuperficie(SuperficieRaster* superficie) {
    // The surface left behind must no longer ask this widget for repaints. It has one
    // `aoMudarTela` only, so showing it elsewhere replaces the hook.
    if (dados_->superficie && dados_->superficie != superficie) dados_->superficie->aoMudarTela = nullptr;
    dados_->superficie = superficie;
    // The hook captures this guarded pointer by value, not the object, so a surface that changes
    // after the widget was deleted does nothing.
    QPointer<WidgetSuperficie> w = dados_->widget;
    if (superficie)
        superficie->aoMudarTela = [w] {
            if (w) w->update();
        };
    if (!w) return;
    w->superficie = superficie;
    w->update();
}
// Keeps a copy of the image for `imagem()` and gives the widget its own for painting. While a
// surface is shown it still has precedence, and the image waits behind it.
void SuperficieImagem::mostrarImagem(const Imagem& imagem) {
    dados_->imagem = imagem;
    if (!dados_->widget) return;
    // The pixel count must match the size exactly: 3 by 2 needs 6. Anything else would let QImage
    // read past the buffer, so it shows as no image, though `imagem()` still returns what was
    // given.
    if (imagem.largura > 0 && imagem.altura > 0 &&
        imagem.pixels.size() == static_cast<size_t>(imagem.largura) * static_cast<size_t>(imagem.altura)) {
        // This QImage only borrows the pixels, at 4 bytes each; the copy below is what makes the
        // widget's image independent of `dados_->imagem`, which the next call overwrites.
        QImage q(reinterpret_cast<const uchar*>(dados_->imagem.pixels.data()), imagem.largura, imagem.altura,
                 imagem.largura * 4, QImage::Format_ARGB32);
        dados_->widget->imagem = q.copy();
    } else {
        dados_->widget->imagem = QImage();
    }
    dados_->widget->update();
}
const Imagem& SuperficieImagem::imagem() const { return dados_->imagem; }
void SuperficieImagem::definirCorFundo(int32_t cor) {
    dados_->corFundo = cor;
    if (dados_->widget) {
        // Red is the lowest byte: 255 is pure red and 255 * 65536 pure blue.
        dados_->widget->fundo = QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
        dados_->widget->update();
    }
}
int32_t SuperficieImagem::corFundo() const { return dados_->corFundo; }
int SuperficieImagem::largura() const { return dados_->widget ? dados_->widget->width() : 0; }
int SuperficieImagem::altura() const { return dados_->widget ? dados_->widget->height() : 0; }
void SuperficieImagem::definirTamanhoFixo(int largura, int altura) {
    if (dados_->widget) dados_->widget->setFixedSize(largura, altura);
}
void SuperficieImagem::soltarTamanho(int largura, int altura) {
    if (!dados_->widget) return;
    // Undoes `definirTamanhoFixo`, which pins minimum and maximum to one size; without lifting
    // both, the resize below would be held to the old size. The constructor's minimum of 50 by 50
    // goes too.
    dados_->widget->setMinimumSize(0, 0);
    dados_->widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dados_->widget->resize(largura, altura);
}
bool SuperficieImagem::habilitada() const { return dados_->widget && dados_->widget->isEnabled(); }
void SuperficieImagem::definirHabilitada(bool habilitada) {
    if (dados_->widget) dados_->widget->setEnabled(habilitada);
}
void SuperficieImagem::darFoco() {
    if (dados_->widget) dados_->widget->setFocus();
}
void SuperficieImagem::definirDica(const std::string& dica) {
    if (dados_->widget) dados_->widget->setToolTip(QString::fromStdString(dica));
}
std::string SuperficieImagem::dica() const {
    return dados_->widget ? dados_->widget->toolTip().toStdString() : "";
}
void SuperficieImagem::definirMarcaFoco(bool marca) {
    if (!dados_->widget) return;
    dados_->widget->marcaFoco = marca;
    dados_->widget->update();
}
void SuperficieImagem::origemNaTela(int& x, int& y) const {
    // Without a widget the origin comes out as (0, 0), which a caller cannot tell from a real
    // position.
    const QPoint p = dados_->widget ? dados_->widget->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
    x = p.x();
    y = p.y();
}

void SuperficieImagem::moverPonteiro(double x, double y) {
    // Moves the user's real pointer, given in the widget's coordinates. Fractions are cut toward
    // zero: 10.9 goes to 10.
    if (dados_->widget) QCursor::setPos(dados_->widget->mapToGlobal(QPoint(static_cast<int>(x), static_cast<int>(y))));
}

void SuperficieImagem::definirPonteiro(Ponteiro ponteiro) {
    dados_->ponteiro = ponteiro;
    if (!dados_->widget) return;
    Qt::CursorShape forma = Qt::ArrowCursor;
    switch (ponteiro) {
        case Ponteiro::padrao: forma = Qt::ArrowCursor; break;
        case Ponteiro::mover: forma = Qt::SizeAllCursor; break;
        case Ponteiro::diagonalDescendo: forma = Qt::SizeFDiagCursor; break;
        case Ponteiro::diagonalSubindo: forma = Qt::SizeBDiagCursor; break;
        case Ponteiro::horizontal: forma = Qt::SizeHorCursor; break;
        case Ponteiro::vertical: forma = Qt::SizeVerCursor; break;
    }
    dados_->widget->setCursor(forma);
}
SuperficieImagem::Ponteiro SuperficieImagem::ponteiro() const { return dados_->ponteiro; }

// Sets only the place of the outline; it appears once `mostrarContorno` turns it on, and the two
// may be called in either order.
void SuperficieImagem::definirContorno(int esquerda, int topo, int largura, int altura) {
    dados_->contorno[0] = esquerda;
    dados_->contorno[1] = topo;
    dados_->contorno[2] = largura;
    dados_->contorno[3] = altura;
    if (!dados_->widget) return;
    dados_->widget->contorno = QRect(esquerda, topo, largura, altura);
    dados_->widget->update();
}
void SuperficieImagem::mostrarContorno(bool visivel) {
    dados_->contornoVisivel = visivel;
    if (!dados_->widget) return;
    dados_->widget->contornoVisivel = visivel;
    dados_->widget->update();
}
bool SuperficieImagem::contornoVisivel() const { return dados_->contornoVisivel; }
void SuperficieImagem::contorno(int& esquerda, int& topo, int& largura, int& altura) const {
    esquerda = dados_->contorno[0];
    topo = dados_->contorno[1];
    largura = dados_->contorno[2];
    altura = dados_->contorno[3];
}

void SuperficieImagem::simularMouse(EventoMouse evento, int botao, int shift, double x, double y) {
    enviarMouse(dados_->widget, evento, botao, shift, x, y);
}

void SuperficieImagem::simularTecla(int codigo, int shift, const std::string& caractere) {
    QWidget* w = dados_->widget;
    if (!w) return;
    const QString texto = QString::fromStdString(caractere);
    // The numeric pad's + and separator come from the pad.
    const Qt::KeyboardModifiers m =
        modificadores(shift) | (codigo == 107 || codigo == 108 ? Qt::KeypadModifier : Qt::NoModifier);
    // A full stroke, press and then release, so `aoTecla`, `aoCaractere` and `aoSoltarTecla` are
    // all reached as by a real key.
    QKeyEvent pressionar(QEvent::KeyPress, chaveDoCodigo(codigo), m, texto);
    QCoreApplication::sendEvent(w, &pressionar);
    QKeyEvent soltar(QEvent::KeyRelease, chaveDoCodigo(codigo), m, texto);
    QCoreApplication::sendEvent(w, &soltar);
}

void* SuperficieImagem::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- in-place editor

namespace {
class WidgetEdicao : public QLineEdit {
public:
    std::function<bool(int, int)> tecla;
    std::function<void()> duplo;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Insert is given its code 45 here, ahead of the table; `pressionarTecla` makes the same
        // exception the other way round.
        const int codigo = e->key() == Qt::Key_Insert ? 45 : codigoTeclaCompleto(e->key());
        // The owner sees the key before the text changes and can keep it by returning true. This
        // is the reverse of CaixaLinha, which changes the text first.
        if (codigo && tecla && tecla(codigo, bitsShift(e->modifiers()))) return;
        if (codigo == 13) return;  // Enter is never inserted
        QLineEdit::keyPressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        // QLineEdit goes first, so the word under the pointer is already selected when the hook
        // runs.
        QLineEdit::mouseDoubleClickEvent(e);
        if (duplo) duplo();
    }
};
}  // namespace

struct CaixaEdicao::Dados {
    QPointer<WidgetEdicao> widget;
    bool visivel = false;
    // True while `definirTexto` sets the text, so that `aoAlterar` is left for edits that count as
    // the user's.
    bool deCodigo = false;
};

CaixaEdicao::CaixaEdicao() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetEdicao;
    w->tecla = [this](int codigo, int shift) { return aoTecla && aoTecla(codigo, shift); };
    w->duplo = [this] {
        if (aoDuploClique) aoDuploClique();
    };
    QObject::connect(w, &QLineEdit::textChanged, [this] {
        if (!dados_->deCodigo && aoAlterar) aoAlterar();
    });
    w->hide();
    dados_->widget = w;
}
CaixaEdicao::~CaixaEdicao() {
    if (WidgetEdicao* w = dados_->widget) {
        // As an editor inside a grid or list the widget has a parent and outlives this object; its
        // signals and hooks refer to the object and are cut first.
        QObject::disconnect(w, nullptr, nullptr, nullptr);
        w->tecla = nullptr;
        w->duplo = nullptr;
        if (!w->parent()) delete w;
    }
}
std::string CaixaEdicao::texto() const { return dados_->widget ? dados_->widget->text().toStdString() : ""; }
void CaixaEdicao::definirTexto(const std::string& texto) {
    if (!dados_->widget) return;
    // textChanged arrives before setText returns, so the flag needs to cover just this call.
    // `digitar` does the same without the flag, and `aoAlterar` then runs if the text differs.
    dados_->deCodigo = true;
    dados_->widget->setText(QString::fromStdString(texto));
    dados_->deCodigo = false;
}
void CaixaEdicao::selecionarTudo() {
    if (dados_->widget) dados_->widget->selectAll();
}
int CaixaEdicao::posicaoCursor() const {
    // With a selection, its start: a selected text counts as the caret at its start.
    const WidgetEdicao* w = dados_->widget;
    if (!w) return 0;
    return w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
}
void CaixaEdicao::definirPosicaoCursor(int posicao) {
    if (dados_->widget) {
        // Clears the selection first; with one left, `posicaoCursor` would return its start and
        // not the position just set.
        dados_->widget->deselect();
        dados_->widget->setCursorPosition(posicao);
    }
}
// Counted in Qt's 16-bit units, like the caret position, not in the bytes of `texto()`: an "é"
// counts 1 here and takes 2 bytes there.
int CaixaEdicao::comprimento() const { return dados_->widget ? static_cast<int>(dados_->widget->text().size()) : 0; }
bool CaixaEdicao::visivel() const { return dados_->visivel; }
void CaixaEdicao::definirVisivel(bool visivel) {
    dados_->visivel = visivel;
    if (dados_->widget) {
        dados_->widget->setVisible(visivel);
        // Brought in front of its siblings, so nothing else lying on the same grid or list covers
        // it.
        if (visivel) dados_->widget->raise();
    }
}
void CaixaEdicao::darFoco() {
    // A hidden editor does not take the focus, so `definirVisivel(true)` has to come before this
    // call.
    if (dados_->widget && dados_->visivel) dados_->widget->setFocus();
}
void CaixaEdicao::digitar(const std::string& texto) {
    if (dados_->widget) dados_->widget->setText(QString::fromStdString(texto));
}
void CaixaEdicao::pressionarTecla(int codigo, int shift) {
    WidgetEdicao* w = dados_->widget;
    if (!w) return;
    const int chave = codigo == 45 ? static_cast<int>(Qt::Key_Insert) : chaveDoCodigo(codigo);
    if (!chave) return;
    QKeyEvent e(QEvent::KeyPress, chave, modificadores(shift));
    QCoreApplication::sendEvent(w, &e);
}
void CaixaEdicao::duploClique() {
    if (aoDuploClique) aoDuploClique();
}
void* CaixaEdicao::widget() { return dados_->widget.data(); }

// ---------------------------------------------------------------- list box

namespace {
class WidgetLista : public QListWidget {
public:
    std::function<void()> foco, redimensionar;

protected:
    void focusInEvent(QFocusEvent* e) override {
        // The list handles the focus before the owner hears of it, so a handler that passes the
        // focus on has the last word.
        QListWidget::focusInEvent(e);
        if (foco) foco();
    }
    void resizeEvent(QResizeEvent* e) override {
        QListWidget::resizeEvent(e);
        if (redimensionar) redimensionar();
    }
};
}  // namespace

struct ListaItens::Dados {
    QPointer<WidgetLista> widget;
    std::unique_ptr<CaixaEdicao> editor;
    // True while code fills the list or selects a row; the changes of current row this causes are
    // then not reported as clicks.
    bool deCodigo = false;

    void posicionarEditor() {
        if (!editor || !widget) return;
        auto* e = static_cast<QWidget*>(editor->widget());
        QListWidgetItem* item = widget->currentItem();
        if (!e || !item) return;
        // The editor covers the current row completely, in viewport coordinates. With no current
        // row it stays where it last was.
        e->setGeometry(widget->visualItemRect(item));
    }
};

ListaItens::ListaItens() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetLista;
    w->foco = [this] {
        if (aoReceberFoco) aoReceberFoco();
    };
    w->redimensionar = [this] { dados_->posicionarEditor(); };
    // A click is recognised by the change of current row, so choosing with the arrow keys calls
    // `aoClicar` too. The editor is moved first, and the handler finds it in place.
    QObject::connect(w, &QListWidget::currentRowChanged, [this](int linha) {
        dados_->posicionarEditor();
        if (!dados_->deCodigo && aoClicar) aoClicar(linha);
    });
    dados_->widget = w;
}
ListaItens::~ListaItens() {
    dados_->editor.reset();
    if (WidgetLista* w = dados_->widget) {
        QObject::disconnect(w, nullptr, nullptr, nullptr);
        w->foco = w->redimensionar = nullptr;
        if (!w->parent()) delete w;
    }
}
void ListaItens::definirItens(const std::vector<std::string>& itens) {
    WidgetLista* w = dados_->widget;
    if (!w) return;
    // Clearing the list takes away the current row, which would otherwise be reported as a click
    // on row -1.
    dados_->deCodigo = true;
    w->clear();
    for (const std::string& item : itens) w->addItem(QString::fromStdString(item));
    dados_->deCodigo = false;
}
void ListaItens::acrescentarItem(const std::string& item) {
    if (!dados_->widget) return;
    dados_->deCodigo = true;
    dados_->widget->addItem(QString::fromStdString(item));
    dados_->deCodigo = false;
}
int ListaItens::contar() const { return dados_->widget ? dados_->widget->count() : 0; }
// An index outside the list gives an empty string, as an empty item would.
std::string ListaItens::item(int indice) const {
    QListWidgetItem* i = dados_->widget ? dados_->widget->item(indice) : nullptr;
    return i ? i->text().toStdString() : "";
}
void ListaItens::definirItem(int indice, const std::string& texto) {
    if (QListWidgetItem* i = dados_->widget ? dados_->widget->item(indice) : nullptr)
        i->setText(QString::fromStdString(texto));
}
int ListaItens::selecionado() const { return dados_->widget ? dados_->widget->currentRow() : -1; }
void ListaItens::selecionar(int indice) {
    WidgetLista* w = dados_->widget;
    if (!w) return;
    dados_->deCodigo = true;
    // An index outside the list clears the current row instead of being ignored: in a list of 3, 3
    // and -1 both leave nothing selected.
    w->setCurrentRow(indice >= 0 && indice < w->count() ? indice : -1);
    dados_->deCodigo = false;
    // Needed when the row was already current: the toolkit then sends no signal, and the editor
    // would keep an older place.
    dados_->posicionarEditor();
}
void ListaItens::clicarItem(int indice) {
    WidgetLista* w = dados_->widget;
    if (!w || indice < 0 || indice >= w->count()) return;
    if (w->currentRow() == indice) {
        if (aoClicar) aoClicar(indice);  // a click on the selected item still reports
        return;
    }
    // The rest happens in the currentRowChanged handler, which moves the editor and calls
    // `aoClicar`; calling it here as well would report the click twice.
    w->setCurrentRow(indice);
}
void ListaItens::darFoco() {
    if (dados_->widget) dados_->widget->setFocus();
}
void ListaItens::definirDica(const std::string& dica) {
    if (dados_->widget) dados_->widget->setToolTip(QString::fromStdString(dica));
}
void ListaItens::definirLinhasVisiveis(int linhas) {
    WidgetLista* w = dados_->widget;
    if (!w || linhas < 1) return;
    // The row height is reckoned from the font, not measured, so it works on an empty list. With a
    // font of 15 and a frame of 1, five rows come to 5 * 17 + 2 + 4 = 91 pixels.
    const int linha = w->fontMetrics().height() + 2;
    w->setFixedHeight(linhas * linha + 2 * w->frameWidth() + 4);
}
CaixaEdicao& ListaItens::editor() {
    if (!dados_->editor) {
        dados_->editor = std::make_unique<CaixaEdicao>();
        // Placed in the viewport, whose coordinates visualItemRect uses, and from then on deleted
        // by the toolkit with the list. It stays hidden until the owner calls `definirVisivel`.
        if (dados_->widget) static_cast<QWidget*>(dados_->editor->widget())->setParent(dados_->widget->viewport());
        dados_->posicionarEditor();
    }
    return *dados_->editor;
}
void* ListaItens::widget() { return dados_->widget.data(); }

}  // namespace plataforma

// The window of a menu bar over a picture, on Qt widgets.
#include "platform/janela_menu_imagem.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/aplicacao.h"

namespace plataforma {

namespace {

class WidgetJanelaMenu : public QWidget {
public:
    std::function<void()> fechar, mostrada;
    WidgetJanelaMenu() : QWidget(nullptr, Qt::Window) {}

protected:
    // The user's close is only a request: the window stays up until the owner calls fechar from
    // its handler.
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (fechar) fechar();
    }
    // Runs at every showing, so a window hidden and shown again by definirVisivel reports itself
    // again.
    void showEvent(QShowEvent*) override {
        if (mostrada) mostrada();
    }
};

struct ItemMenu {
    // Id of the parent item; 0 stands for the bar itself.
    int pai = 0;
    std::string legenda, tag;
    bool marcado = false;
    std::vector<int> filhos;
    QAction* acao = nullptr;
    // Set only for items that open a menu; null marks a command or a separator.
    QMenu* menu = nullptr;
};

}  // namespace

struct JanelaMenuImagem::Dados {
    // Turns null if the window is destroyed elsewhere, hence the tests before each use. The bar is
    // the window's child and dies with it.
    QPointer<WidgetJanelaMenu> janela;
    QMenuBar* barra = nullptr;
    SuperficieImagem imagem;
    // Starts with one blank entry, slot 0, which holds the bar's own children. An id is an index
    // here, and entries are never removed, so ids stay valid.
    std::vector<ItemMenu> itens{1};
    bool aberta = false;
    // Gives null for 0 and for unknown ids. The pointer lasts only until the next item is added,
    // as the vector may move its entries.
    ItemMenu* item(int id) { return id >= 1 && id < static_cast<int>(itens.size()) ? &itens[id] : nullptr; }
    const ItemMenu* item(int id) const {
        return id >= 1 && id < static_cast<int>(itens.size()) ? &itens[id] : nullptr;
    }
};

JanelaMenuImagem::JanelaMenuImagem() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetJanelaMenu;
    dados_->janela = w;
    w->fechar = [this] {
        if (aoPedirFechar) aoPedirFechar();
    };
    w->mostrada = [this] {
        if (aoAtivar) aoAtivar();
    };
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    dados_->barra = new QMenuBar(w);
    // Keeps the bar inside the window on every platform, where simularCliqueNaBarraDeMenus can
    // find its items by position.
    dados_->barra->setNativeMenuBar(false);
    layout->setMenuBar(dados_->barra);
    auto* imagem = static_cast<QWidget*>(dados_->imagem.widget());
    imagem->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    imagem->setMinimumSize(1, 1);
    layout->addWidget(imagem, 0, Qt::AlignLeft | Qt::AlignTop);
    w->setWindowModality(Qt::ApplicationModal);
}

JanelaMenuImagem::~JanelaMenuImagem() {
    if (dados_->janela) {
        // The picture's widget belongs to its control, not to the window.
        if (auto* imagem = static_cast<QWidget*>(dados_->imagem.widget())) imagem->setParent(nullptr);
        delete dados_->janela;
    }
}

std::string JanelaMenuImagem::titulo() const {
    return dados_->janela ? dados_->janela->windowTitle().toStdString() : "";
}
void JanelaMenuImagem::definirTitulo(const std::string& titulo) {
    if (dados_->janela) dados_->janela->setWindowTitle(QString::fromStdString(titulo));
}

// Returns the new item's id, or 0 when the parent does not exist. Under parent 0 it makes a menu
// on the bar; under another item, a command or separator, turning that parent into a sub-menu if
// needed.
int JanelaMenuImagem::adicionarMenu(int pai, const std::string& legenda, const std::string& tag) {
    if (pai != 0 && !dados_->item(pai)) return 0;
    const int id = static_cast<int>(dados_->itens.size());
    ItemMenu novo;
    novo.pai = pai;
    novo.legenda = legenda;
    novo.tag = tag;
    // References to entries are taken only after this, since growing the vector would leave
    // earlier ones dangling. The first item added gets id 1, as slot 0 is taken.
    dados_->itens.push_back(novo);
    dados_->itens[static_cast<size_t>(pai)].filhos.push_back(id);
    const QString texto = QString::fromStdString(legenda);
    if (pai == 0) {
        ItemMenu& item = dados_->itens[static_cast<size_t>(id)];
        item.menu = dados_->barra->addMenu(texto);
        item.acao = item.menu->menuAction();
        // The handler keeps the id rather than a reference to the entry, which may move when items
        // are added. Only menus on the bar report their opening.
        QObject::connect(item.menu, &QMenu::aboutToShow, [this, id] {
            if (aoAbrirMenu) aoAbrirMenu(id);
        });
        return id;
    }
    ItemMenu& itemPai = dados_->itens[static_cast<size_t>(pai)];
    if (!itemPai.menu) {
        // An item that gets children becomes a sub-menu head.
        QMenu* sub = new QMenu(QString::fromStdString(itemPai.legenda), dados_->janela);
        // A command made by a menu has that menu as its action's parent. The sub-menu is inserted
        // before the old action and only then is that removed, so it keeps the same place;
        // deleting the action also drops its connection.
        if (auto* menuAvo = qobject_cast<QMenu*>(itemPai.acao ? itemPai.acao->parent() : nullptr)) {
            menuAvo->insertMenu(itemPai.acao, sub);
            menuAvo->removeAction(itemPai.acao);
            delete itemPai.acao;
        }
        itemPai.menu = sub;
        itemPai.acao = sub->menuAction();
    }
    ItemMenu& alvo = dados_->itens[static_cast<size_t>(id)];
    // A separator gets an id like any other item but no handler.
    if (legenda == "-") {
        alvo.acao = itemPai.menu->addSeparator();
    } else {
        alvo.acao = itemPai.menu->addAction(texto);
        QObject::connect(alvo.acao, &QAction::triggered, [this, id] {
            const ItemMenu* i = dados_->item(id);
            // The item is looked up when triggered, and one that has become a sub-menu head is not
            // reported as chosen.
            if (i && !i->menu && aoEscolherMenu) aoEscolherMenu(id);
        });
    }
    return id;
}

// Adds an item that sits directly on the bar and acts at once, without opening a menu.
int JanelaMenuImagem::adicionarComandoTopo(const std::string& legenda, const std::string& tag) {
    const int id = static_cast<int>(dados_->itens.size());
    ItemMenu novo;
    novo.legenda = legenda;
    novo.tag = tag;
    dados_->itens.push_back(novo);
    dados_->itens[0].filhos.push_back(id);
    QAction* acao = dados_->barra->addAction(QString::fromStdString(legenda));
    dados_->itens[static_cast<size_t>(id)].acao = acao;
    QObject::connect(acao, &QAction::triggered, [this, id] {
        if (dados_->item(id) && aoEscolherMenu) aoEscolherMenu(id);
    });
    return id;
}

// Lists the children in the order they were added; 0 asks for those of the bar, and an unknown id
// gives an empty list.
std::vector<int> JanelaMenuImagem::itensMenu(int pai) const {
    if (pai == 0) return dados_->itens[0].filhos;
    const ItemMenu* item = dados_->item(pai);
    return item ? item->filhos : std::vector<int>{};
}
std::string JanelaMenuImagem::legendaMenu(int item) const {
    const ItemMenu* i = dados_->item(item);
    return i ? i->legenda : "";
}
void JanelaMenuImagem::definirLegendaMenu(int item, const std::string& legenda) {
    if (ItemMenu* i = dados_->item(item)) {
        i->legenda = legenda;
        // For a head this is its menu's own action, so the title shown on the bar or in the parent
        // menu changes too.
        if (i->acao) i->acao->setText(QString::fromStdString(legenda));
    }
}
std::string JanelaMenuImagem::tagMenu(int item) const {
    const ItemMenu* i = dados_->item(item);
    return i ? i->tag : "";
}
bool JanelaMenuImagem::menuMarcado(int item) const {
    const ItemMenu* i = dados_->item(item);
    return i && i->marcado;
}
void JanelaMenuImagem::definirMenuMarcado(int item, bool marcado) {
    if (ItemMenu* i = dados_->item(item)) {
        i->marcado = marcado;
        // The mark is remembered for any item but shown only on those that open no menu; an action
        // becomes checkable at its first marking.
        if (i->acao && !i->menu) {
            i->acao->setCheckable(true);
            i->acao->setChecked(marcado);
        }
    }
}

// Goes through the action's trigger, so the handler runs as for a user's choice. Heads, separators
// and unknown ids do nothing.
void JanelaMenuImagem::escolherMenu(int item) {
    const ItemMenu* i = dados_->item(item);
    if (!i || !i->acao || i->menu || i->acao->isSeparator()) return;
    i->acao->trigger();
}

// Works only for items directly on the bar, and returns false if the item is not one or has no
// place there.
bool JanelaMenuImagem::simularCliqueNaBarraDeMenus(int item) {
    const ItemMenu* i = dados_->item(item);
    if (!i || !i->acao || i->pai != 0 || !dados_->janela) return false;
    QMenuBar* barra = dados_->barra;
    if (!barra->isVisible()) {
        // A hidden window's bar is not laid out: its action stands for the click.
        if (i->menu) emit i->menu->aboutToShow();
        else i->acao->trigger();
        return true;
    }
    const QRect lugar = barra->actionGeometry(i->acao);
    if (!lugar.isValid()) return false;
    const QPointF ponto = QRectF(lugar).center();
    const QPointF global = barra->mapToGlobal(ponto);
    // The button state is the one after the event: left is down at the press and nothing is at the
    // release.
    QMouseEvent pressiona(QEvent::MouseButtonPress, ponto, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(barra, &pressiona);
    QMouseEvent solta(QEvent::MouseButtonRelease, ponto, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(barra, &solta);
    // The press may have opened the menu; it is closed so that no popup stays on the screen.
    if (i->menu && i->menu->isVisible()) i->menu->hide();
    return true;
}

SuperficieImagem& JanelaMenuImagem::superficie() { return dados_->imagem; }

void JanelaMenuImagem::definirTamanhoImagem(int largura, int altura) {
    auto* imagem = static_cast<QWidget*>(dados_->imagem.widget());
    // Sizes below 1 become 1. The window then shrinks or grows to fit the picture and goes to the
    // top left corner.
    if (imagem) imagem->setFixedSize(std::max(1, largura), std::max(1, altura));
    if (!dados_->janela) return;
    dados_->janela->adjustSize();
    dados_->janela->move(0, 0);
}

// Falls back to 1024 by 768 when there is no screen or its size is empty.
void JanelaMenuImagem::tamanhoTela(int& largura, int& altura) {
    largura = 1024;
    altura = 768;
    const QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect r = tela->geometry();
    if (r.width() > 0 && r.height() > 0) {
        largura = r.width();
        altura = r.height();
    }
}

// Blocks until fechar clears the flag. A close by the user only reaches aoPedirFechar, so that
// handler has to call fechar for the wait to end.
void JanelaMenuImagem::mostrarModal(const std::string& tipo) {
    Dados& d = *dados_;
    d.aberta = true;
    if (d.janela) d.janela->show();
    esperarModal(tipo, "the window \"" + titulo() + "\" was left open", [this] { return !dados_->aberta; });
    d.aberta = false;
    if (d.janela) d.janela->hide();
}

void JanelaMenuImagem::fechar() {
    dados_->aberta = false;
    if (dados_->janela) dados_->janela->hide();
}

bool JanelaMenuImagem::aberta() const { return dados_->aberta; }

// Leaves aberta alone, so a window hidden this way is still open and mostrarModal goes on waiting.
void JanelaMenuImagem::definirVisivel(bool visivel) {
    if (dados_->janela) dados_->janela->setVisible(visivel);
}

bool JanelaMenuImagem::visivel() const { return dados_->janela && dados_->janela->isVisible(); }

void JanelaMenuImagem::simularPedidoFechar() {
    if (dados_->janela) dados_->janela->close();
}

bool JanelaMenuImagem::gravarCaptura(const std::string& arquivo) const {
    // Draws the widget itself rather than copying the screen. The result is false if the window is
    // gone or the file could not be written.
    return dados_->janela && dados_->janela->grab().save(QString::fromStdString(arquivo), "PNG");
}

}  // namespace plataforma

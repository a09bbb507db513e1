// The window of a menu bar over a picture, on Qt widgets.
#include "platform/widgets/janela_menu_imagem.h"
#include "platform/widgets/menus_qt.h"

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

#include "platform/widgets/aplicacao.h"

namespace plataforma {

namespace {

// A parentless top-level window that turns its close and show events into callbacks, so the owning
// object decides what they mean. Each callback is tested first, because calling an empty
// std::function throws.
class WidgetJanelaMenu : public QWidget {
public:
    std::function<void()> fechar, mostrada;
    WidgetJanelaMenu() : QWidget(nullptr, Qt::Window) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        // An accepted close event would let Qt hide the window while `aberta` stayed true, and the
        // modal wait would go on with nothing on the screen. Only the owner's `fechar` ends the
        // showing.
        e->ignore();
        if (fechar) fechar();
    }
    // Runs at every show, so `aoAtivar` fires again when `definirVisivel(true)` brings back a
    // hidden window.
    void showEvent(QShowEvent*) override {
        if (mostrada) mostrada();
    }
};

}  // namespace

struct JanelaMenuImagem::Dados {
    // Becomes null by itself if the widget is destroyed elsewhere, hence the tests before each
    // use.
    QPointer<WidgetJanelaMenu> janela;
    // A child of the window, deleted with it: use it only while `janela` is not null.
    QMenuBar* barra = nullptr;
    SuperficieImagem imagem;
    MenusQt menus;
    // The condition `mostrarModal` waits on; hiding the window does not change it.
    bool aberta = false;
};

JanelaMenuImagem::JanelaMenuImagem() : dados_(std::make_unique<Dados>()) {
    auto* w = new WidgetJanelaMenu;
    dados_->janela = w;
    // The lambda reads `aoPedirFechar` when the event comes, so the caller may set or replace it
    // after construction.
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
    // Keeps the bar inside the window even where Qt would hand it to the system's own menu bar, as
    // on macOS.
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

int JanelaMenuImagem::adicionarMenu(int pai, const std::string& legenda, const std::string& tag) {
    return dados_->menus.adicionar(pai, legenda, tag, dados_->barra, dados_->janela, [this](int id) {
        if (aoAbrirMenu) aoAbrirMenu(id);
    }, [this](int id) {
        if (aoEscolherMenu) aoEscolherMenu(id);
    });
}

int JanelaMenuImagem::adicionarComandoTopo(const std::string& legenda, const std::string& tag) {
    return dados_->menus.adicionarComandoTopo(legenda, tag, dados_->barra, [this](int id) {
        if (aoEscolherMenu) aoEscolherMenu(id);
    });
}

std::vector<int> JanelaMenuImagem::itensMenu(int pai) const {
    return dados_->menus.filhos(pai);
}
std::string JanelaMenuImagem::legendaMenu(int item) const {
    return dados_->menus.legenda(item);
}
void JanelaMenuImagem::definirLegendaMenu(int item, const std::string& legenda) {
    dados_->menus.definirLegenda(item, legenda);
}
std::string JanelaMenuImagem::tagMenu(int item) const {
    return dados_->menus.tag(item);
}
bool JanelaMenuImagem::menuMarcado(int item) const {
    return dados_->menus.marcado(item);
}
void JanelaMenuImagem::definirMenuMarcado(int item, bool marcado) {
    dados_->menus.definirMarcado(item, marcado);
}

void JanelaMenuImagem::escolherMenu(int item) {
    const ItemMenu* i = dados_->menus.item(item);
    if (!i || !i->acao || i->menu || i->acao->isSeparator()) return;
    i->acao->trigger();
}

bool JanelaMenuImagem::simularCliqueNaBarraDeMenus(int item) {
    const ItemMenu* i = dados_->menus.item(item);
    if (!i || !i->acao || i->pai != 0 || !dados_->janela) return false;
    QMenuBar* barra = dados_->barra;
    // Both branches raise what a real click would lead to, without needing a position.
    if (!barra->isVisible()) {
        // A hidden window's bar is not laid out: its action stands for the click.
        if (i->menu) emit i->menu->aboutToShow();
        else i->acao->trigger();
        return true;
    }
    const QRect lugar = barra->actionGeometry(i->acao);
    if (!lugar.isValid()) return false;
    // The centre is taken in floating point: a title at (0, 0) of 60 by 20 pixels is clicked at
    // (30, 10).
    const QPointF ponto = QRectF(lugar).center();
    const QPointF global = barra->mapToGlobal(ponto);
    QMouseEvent pressiona(QEvent::MouseButtonPress, ponto, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(barra, &pressiona);
    // The buttons argument is the state after the event, so the release carries none while the
    // press carries the left one.
    QMouseEvent solta(QEvent::MouseButtonRelease, ponto, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(barra, &solta);
    if (i->menu && i->menu->isVisible()) i->menu->hide();
    return true;
}

SuperficieImagem& JanelaMenuImagem::superficie() { return dados_->imagem; }

void JanelaMenuImagem::definirTamanhoImagem(int largura, int altura) {
    auto* imagem = static_cast<QWidget*>(dados_->imagem.widget());
    // Sizes below one pixel are raised to one: 0 by 600 becomes 1 by 600. This must come before
    // `adjustSize`, which fits the window to the new picture size.
    if (imagem) imagem->setFixedSize(std::max(1, largura), std::max(1, altura));
    if (!dados_->janela) return;
    dados_->janela->adjustSize();
    dados_->janela->move(0, 0);
}

// The 1024 by 768 default is replaced only when both screen measures are positive, so the two
// results never mix a default with a real value.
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

void JanelaMenuImagem::mostrarModal(const std::string& tipo) {
    Dados& d = *dados_;
    // Set before `show`, which can run `aoAtivar` at once: if that callback calls `fechar`, the
    // flag stays false and the wait finds its condition already met. Set afterwards, that close
    // would be lost.
    d.aberta = true;
    if (d.janela) d.janela->show();
    esperarModal(tipo, "the window \"" + titulo() + "\" was left open", [this] { return !dados_->aberta; });
    d.aberta = false;
    if (d.janela) d.janela->hide();
}

// Does not itself return from `mostrarModal`; it clears the flag that the wait there tests.
void JanelaMenuImagem::fechar() {
    dados_->aberta = false;
    if (dados_->janela) dados_->janela->hide();
}

bool JanelaMenuImagem::aberta() const { return dados_->aberta; }

// Leaves `aberta` alone, so the modal wait goes on while the window is hidden.
void JanelaMenuImagem::definirVisivel(bool visivel) {
    if (dados_->janela) dados_->janela->setVisible(visivel);
}

bool JanelaMenuImagem::visivel() const { return dados_->janela && dados_->janela->isVisible(); }

// Goes through `closeEvent`, so the window stays and only `aoPedirFechar` is raised.
void JanelaMenuImagem::simularPedidoFechar() {
    if (dados_->janela) dados_->janela->close();
}

// Draws the widget itself, without the system's title bar and frame. False when the window is gone
// or the file cannot be written.
bool JanelaMenuImagem::gravarCaptura(const std::string& arquivo) const {
    return dados_->janela && dados_->janela->grab().save(QString::fromStdString(arquivo), "PNG");
}

}  // namespace plataforma

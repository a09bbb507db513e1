// The menu tree a window keeps over its toolkit menu bar.
#include "platform/widgets/menus_qt.h"

namespace plataforma {

// Keeps a tree of menu items in a vector and, when a menu bar is given, the matching Qt menus and
// actions. An item's id is its index, and slot 0 is the root whose children are the top-level
// entries, so 0 also serves as the answer for a failed addition. Items start as plain actions and
// turn into sub-menus when they get their first child. Captions and ticks are read from the
// records, and the setters carry changes over to the Qt action where there is one.
void habilitarAcaoMenu(ItemMenu& item) {
    if (item.menu) item.menu->setEnabled(item.habilitado);
    if (item.acao) item.acao->setEnabled(item.habilitado);
}

int MenusQt::adicionar(int pai, const std::string& legenda, const std::string& tag, QMenuBar* barra, QWidget* dono,
                       const std::function<void(int)>& aoAbrir, const std::function<void(int)>& aoEscolher) {
    // An unknown parent adds nothing.
    if (pai != 0 && !item(pai)) return 0;
    const int id = static_cast<int>(itens.size());
    ItemMenu novo;
    novo.pai = pai;
    novo.legenda = legenda;
    novo.tag = tag;
    // This may move the whole vector, so references into it are taken only afterwards, and the
    // lambdas keep the id instead of a pointer.
    itens.push_back(novo);
    itens[static_cast<size_t>(pai)].filhos.push_back(id);
    // Without a bar the tree alone is kept.
    if (!barra) return id;

    const QString texto = QString::fromStdString(legenda);
    if (pai == 0) {
        ItemMenu& titulo = itens[static_cast<size_t>(id)];
        titulo.menu = barra->addMenu(texto);
        titulo.acao = titulo.menu->menuAction();
        QObject::connect(titulo.menu, &QMenu::aboutToShow, [aoAbrir, id] { aoAbrir(id); });
        return id;
    }
    ItemMenu& itemPai = itens[static_cast<size_t>(pai)];
    if (!itemPai.menu) {
        // An item that gets children becomes a sub-menu head.
        QMenu* sub = new QMenu(QString::fromStdString(itemPai.legenda), dono);
        // The new sub-menu goes in before the old action, which is then removed, so the entry
        // keeps its place among its siblings.
        if (auto* menuAvo = qobject_cast<QMenu*>(itemPai.acao ? itemPai.acao->parent() : nullptr)) {
            menuAvo->insertMenu(itemPai.acao, sub);
            menuAvo->removeAction(itemPai.acao);
            delete itemPai.acao;
        }
        itemPai.menu = sub;
        itemPai.acao = sub->menuAction();
        // The sub-menu has a fresh action, so the visible and enabled states must be applied again
        // from the record.
        itemPai.acao->setVisible(itemPai.visivel);
        habilitarAcaoMenu(itemPai);
    }
    ItemMenu& alvo = itens[static_cast<size_t>(id)];
    if (legenda == "-") {
        alvo.acao = itemPai.menu->addSeparator();
    } else {
        alvo.acao = itemPai.menu->addAction(texto);
        // Tested at the time of the click: an item that has become a sub-menu head is no longer a
        // command.
        QObject::connect(alvo.acao, &QAction::triggered, [this, aoEscolher, id] {
            const ItemMenu* i = item(id);
            if (i && !i->menu) aoEscolher(id);
        });
    }
    return id;
}

// Adds a command directly on the bar: a click runs it instead of opening a menu.
int MenusQt::adicionarComandoTopo(const std::string& legenda, const std::string& tag, QMenuBar* barra,
                                  const std::function<void(int)>& aoEscolher) {
    const int id = static_cast<int>(itens.size());
    ItemMenu novo;
    novo.legenda = legenda;
    novo.tag = tag;
    itens.push_back(novo);
    itens[0].filhos.push_back(id);
    if (!barra) return id;
    QAction* acao = barra->addAction(QString::fromStdString(legenda));
    itens[static_cast<size_t>(id)].acao = acao;
    QObject::connect(acao, &QAction::triggered, [this, aoEscolher, id] {
        if (item(id)) aoEscolher(id);
    });
    return id;
}

std::vector<int> MenusQt::filhos(int pai) const {
    // The root is read straight from its slot; an unknown id gives an empty list.
    if (pai == 0) return itens[0].filhos;
    const ItemMenu* i = item(pai);
    return i ? i->filhos : std::vector<int>{};
}
std::string MenusQt::legenda(int id) const {
    const ItemMenu* i = item(id);
    return i ? i->legenda : "";
}
void MenusQt::definirLegenda(int id, const std::string& legenda) {
    if (ItemMenu* i = item(id)) {
        // The record matters beyond the getter: adicionar takes the sub-menu's caption from it
        // when the item gets its first child.
        i->legenda = legenda;
        if (i->acao) i->acao->setText(QString::fromStdString(legenda));
    }
}
std::string MenusQt::tag(int id) const {
    const ItemMenu* i = item(id);
    return i ? i->tag : "";
}
bool MenusQt::marcado(int id) const {
    const ItemMenu* i = item(id);
    return i && i->marcado;
}
void MenusQt::definirMarcado(int id, bool marcado) {
    if (ItemMenu* i = item(id)) {
        i->marcado = marcado;
        // The record is changed in any case, but the tick is shown only on a plain item. The
        // action must be checkable before a tick can appear.
        if (i->acao && !i->menu) {
            i->acao->setCheckable(true);
            i->acao->setChecked(marcado);
        }
    }
}

}  // namespace plataforma

// Inside platform/ only (it names Qt types): the menu tree a window keeps
// over its toolkit menu bar. Items are numbered from 1 in the order they were
// added (0 is the bar itself); an item that gets children becomes a sub-menu
// head. The main window and the menu-and-picture windows share it.
#pragma once
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <string>
#include <vector>

namespace plataforma {

struct ItemMenu {
    int pai = 0;
    std::string legenda, tag;
    bool visivel = true, habilitado = true, marcado = false;
    std::vector<int> filhos;
    QAction* acao = nullptr;  // the item's action (a sub-menu's title action for heads)
    QMenu* menu = nullptr;    // created when the item gets children
};

// Puts the item's enabled state on its toolkit objects. A sub-menu head is
// disabled on its menu too: the toolkit enables a menu's title action again
// whenever the menu's owner window is enabled again (after a modal window),
// unless the menu itself was disabled.
void habilitarAcaoMenu(ItemMenu& item);

struct MenusQt {
    std::vector<ItemMenu> itens{1};  // 0 is the menu bar
    ItemMenu* item(int id) { return id >= 1 && id < static_cast<int>(itens.size()) ? &itens[id] : nullptr; }
    const ItemMenu* item(int id) const {
        return id >= 1 && id < static_cast<int>(itens.size()) ? &itens[id] : nullptr;
    }

    // Adds an item under `pai` (0: a title on the bar; "-": a separator).
    // Without a bar only the record is kept. `aoAbrir` is told when a title's
    // menu opens, `aoEscolher` when an item that is no sub-menu head is chosen.
    int adicionar(int pai, const std::string& legenda, const std::string& tag, QMenuBar* barra, QWidget* dono,
                  const std::function<void(int)>& aoAbrir, const std::function<void(int)>& aoEscolher);
    // A command on the bar itself, chosen with one click.
    int adicionarComandoTopo(const std::string& legenda, const std::string& tag, QMenuBar* barra,
                             const std::function<void(int)>& aoEscolher);

    std::vector<int> filhos(int pai) const;
    std::string legenda(int id) const;
    void definirLegenda(int id, const std::string& legenda);
    std::string tag(int id) const;
    bool marcado(int id) const;
    void definirMarcado(int id, bool marcado);
};

}  // namespace plataforma

// A window of its own over the program: a menu bar (drop-down menus with
// sub-menus, and commands of their own on the bar) above a picture surface
// of a fixed size. Shown modally until closed; a close request from the
// window system never closes it by itself.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/controles.h"

namespace plataforma {

class JanelaMenuImagem {
public:
    JanelaMenuImagem();
    ~JanelaMenuImagem();
    JanelaMenuImagem(const JanelaMenuImagem&) = delete;
    JanelaMenuImagem& operator=(const JanelaMenuImagem&) = delete;

    std::string titulo() const;
    void definirTitulo(const std::string& titulo);

    // ---- Menus (ids from 1; 0 is the bar) ----
    // Adds an item under `pai` (0: a title on the bar) and returns its id; an
    // item that gets children becomes a sub-menu. A caption "-" makes a
    // separator.
    int adicionarMenu(int pai, const std::string& legenda, const std::string& tag = "");
    // A command of its own on the bar: clicking it reports it at once.
    int adicionarComandoTopo(const std::string& legenda, const std::string& tag = "");
    std::vector<int> itensMenu(int pai) const;
    std::string legendaMenu(int item) const;
    void definirLegendaMenu(int item, const std::string& legenda);
    std::string tagMenu(int item) const;
    bool menuMarcado(int item) const;
    void definirMenuMarcado(int item, bool marcado);
    // An item or bar command chosen; a title of the bar opened.
    std::function<void(int item)> aoEscolherMenu;
    std::function<void(int titulo)> aoAbrirMenu;
    // Chooses an item as the user does (its action triggered; nothing for a
    // separator or a sub-menu head).
    void escolherMenu(int item);
    // A left click on a title or command of the bar, through the toolkit; a
    // drop-down that opens is closed again. False when it is not on the bar.
    bool simularCliqueNaBarraDeMenus(int item);

    // ---- The picture ----
    SuperficieImagem& superficie();
    // The picture's size in pixels; the window is placed at the top-left
    // corner of the screen, its client area holding the bar and the picture.
    void definirTamanhoImagem(int largura, int altura);
    // The screen's size in pixels (a common size when there is no screen).
    static void tamanhoTela(int& largura, int& altura);

    // ---- Showing ----
    // Shows the window modally and returns when `fechar` is called. Scripted:
    // the step `tipo` drives it and must close it.
    void mostrarModal(const std::string& tipo);
    void fechar();
    bool aberta() const;
    // Hides or shows the window again while its modal showing goes on.
    void definirVisivel(bool visivel);
    bool visivel() const;
    // The window was activated (shown or brought back to the front).
    std::function<void()> aoAtivar;
    // The window system asked to close it (close box, Alt+F4).
    std::function<void()> aoPedirFechar;
    void simularPedidoFechar();

    bool gravarCaptura(const std::string& arquivo) const;

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

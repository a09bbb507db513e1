// The main window's state that the command language and the model read and
// write (the keyboard box, the current sub-tool bar, the recent-file entries,
// the document tree's nodes) and the sketch's tool and pick states, which
// the window hands to its tools; the main window (janela_principal.h) shows
// it and follows it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/arvore.h"
#include "windows/view/ferramentas_vista.h"
#include "windows/view/selecao.h"

class EstadoJanela {
public:
    // The index of the current sub-tool bar; the reset puts it to 11.
    int32_t barrAtual = 0;

    // The keyboard box in which statements are typed. `aoFocar` gives the
    // window's box the focus: connected by the main window once it exists.
    struct CaixaTeclado {
        bool Visible = false;
        std::function<void()> aoFocar;
        void SetFocus() {
            if (Visible && aoFocar) aoFocar();
        }
    } txtTeclado;

    // The window state: 0 normal, 1 minimised, 2 maximised. Written through
    // definirEstado (the wait for an external program minimises the window
    // and maximises it afterwards); the window, once built, applies it
    // through `aoMudarEstado`.
    int32_t WindowState = 0;
    std::function<void(int32_t estado)> aoMudarEstado;
    void definirEstado(int32_t estado) {
        WindowState = estado;
        if (aoMudarEstado) aoMudarEstado(estado);
    }

    // One menu entry: shown or hidden, with its caption.
    struct ItemMenu {
        bool Visible = false;
        std::string Caption;
    };
    // The recent-file entries 1 to 8 of the File menu (0 unused) and the
    // separator above them; copied from the editor's list.
    std::array<ItemMenu, 9> mnuRecentFile{};
    ItemMenu s2;

    // The document tree's nodes (the tree view on the desktop shows them).
    plataforma::Arvore TreeView1;
    // Rebuilds the document tree at every new-session reset: connected by the
    // main window once it exists; while empty the model keeps no tree.
    std::function<void()> montarTreeView;

    // The sketch's pick state: what a pick accepts, the snap switches, the
    // hit test's results and the marks offered. The window's pick request,
    // its mouse and keys and the tools it starts hand it to the view's pick
    // routines; the refresh draws its marks.
    SelecaoCroqui selecao;
    // The sketch's tool state: the view tool and the rectangle request
    // running, the pick's answer, the pointer, the cursor's coordinate texts
    // and alignment, the pick history. The window's mouse, keys and view bar
    // and the tools it starts hand it to the view tools; the erasing of the
    // temporaries takes its guide lines away.
    InteracaoCroqui interacao;
};

// The one main window state, created on first use. Taken only where an
// event or a hook reaches the windows with nothing at hand (each such call
// says so in a line; DESIGN.md's "State" lists them); code the window
// starts is handed the window's state or the record it uses.
EstadoJanela& estadoJanela();


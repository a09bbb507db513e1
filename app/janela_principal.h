// The main window's state that the command language reads and writes (the
// stop flags, the keyboard box, the current sub-tool bar). It stands for the
// window until the window itself is built on it.
#pragma once
#include <cstdint>

class Tramela {
public:
    // Set by a confirmed stop (F10 answered Yes), cleared by an answered No,
    // at the start of every run and by the new-session reset.
    bool abortado = false;
    // The run asked its one question already; cleared with `abortado`.
    bool jaPerguntou = false;
    // The index of the current sub-tool bar; the reset puts it to 11.
    int32_t barrAtual = 0;

    // The keyboard box in which statements are typed.
    struct CaixaTeclado {
        bool Visible = false;
        bool temFoco = false;
        void SetFocus() {
            if (Visible) temFoco = true;
        }
    } txtTeclado;
};

// The one main window state, created on first use.
Tramela& tramela();

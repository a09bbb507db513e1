// The text window: a modal window that shows or takes a text in one of six
// modes, and whose rich-text box doubles as a hidden text buffer.
#pragma once
#include <cstdint>
#include <string>

#include "platform/texto_rico.h"

class FrmTexto {
public:
    FrmTexto();
    FrmTexto(const FrmTexto&) = delete;
    FrmTexto& operator=(const FrmTexto&) = delete;

    // The text. Every change of it (typed, loaded or set by a caller) sets
    // `modificado`; ESC and the mode "APLICARTEXTO" clear it.
    plataforma::TextoRico rtb;
    bool modificado = false;
    // After preparar the mode as passed; after OK "-1"; after ESC "0".
    std::string Tag;
    std::string Caption;

    // What the mode offers: the File menu, the OK command, typing.
    bool menuArquivoVisivel = true;
    bool okVisivel = true;
    bool somenteLeitura = false;
    // The attribute row of "APLICARTEXTO": text height and text colour.
    std::string txtAltura = "3.5";
    uint32_t corTexto = 0;

    // Lays the window out for a mode ("MOSTRARDIN", "MACRO", "TEXTO",
    // "EDITARLINHA", "MOSTRARLINHA", "APLICARTEXTO"; any letter case). Never
    // shows it.
    void preparar(const std::string& modo);

    // Shows the window modally; returns when OK or ESC closed it. Under the
    // test script it takes a step "texto" (recorded with the caption and the
    // text), whose `acao` may edit rtb: `resposta` plataforma::respostaOk is
    // OK (taken only when the mode offers OK), anything else ESC. Until the
    // window exists an unscripted showing ends as ESC.
    void mostrarModal();

    void confirmar();  // OK: Tag "-1", hidden
    void cancelar();   // ESC: Tag "0", the text as it was shown, modificado False, hidden

    bool Visible = false;

private:
    std::string textoAtivacao_;
};

// The one text window, created on first use.
FrmTexto& frmTexto();

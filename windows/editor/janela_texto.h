// The text window: a modal window that shows or takes a text in one of six
// modes, and whose rich-text box doubles as a hidden text buffer.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/texto_rico.h"

class JanelaDeTexto {
public:
    JanelaDeTexto();
    JanelaDeTexto(const JanelaDeTexto&) = delete;
    JanelaDeTexto& operator=(const JanelaDeTexto&) = delete;

    // The text. Every change of it (typed, loaded or set by a caller) sets
    // `modificado`; ESC and the mode "APLICARTEXTO" clear it.
    plataforma::TextoRico rtb;
    bool modificado = false;
    // The mode `preparar` laid the window out for, as passed; forgotten when
    // the window closes, so a showing not prepared again takes the plain
    // layout.
    std::string modo;
    // How the last showing closed: true by OK, false by ESC.
    bool confirmada = false;
    std::string Caption;
    // A new caption, shown at once when the window is open.
    void definirLegenda(const std::string& legenda);

    // What the mode offers: the File menu, the OK command, typing.
    bool menuArquivoVisivel = true;
    bool okVisivel = true;
    bool somenteLeitura = false;
    // The listing's own save command, offered on the menu bar while it is
    // set; every `preparar` clears it, so only the caller that set it after
    // preparing (the ISO listing) offers it.
    std::function<void()> salvarListagem;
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
    // OK (taken only when the mode offers OK), anything else ESC. Without the
    // script the window is shown (before the application exists an
    // unscripted showing ends as ESC).
    void mostrarModal();

    void confirmar();  // OK: confirmada, hidden
    void cancelar();   // ESC: not confirmada, the text as it was shown, modificado False, hidden

    // File, Open: a file chosen in the edition folder replaces the text (RTF,
    // else plain text); File, Save: the text written as RTF under a chosen
    // name. A cancelled dialog does nothing; a failed load or save is
    // reported and leaves the text as it was.
    void abrirArquivoTexto();
    void salvarArquivoTexto();
    // The swatch: the colour dialog, preset with corTexto; cancelling keeps it.
    void escolherCorTexto();
    // F3 on the selection (`paraTras` for Shift+F3): the next, or previous,
    // occurrence of the selected text becomes the selection; nothing found,
    // or nothing selected, leaves it.
    void procurarNovamente(bool paraTras);

    bool Visible = false;

private:
    std::string textoAtivacao_;
};

// The one text window, created on first use.
JanelaDeTexto& janelaDeTexto();

// F3 in the text window: the position of the next occurrence of the selected
// text `texto[inicio, inicio + tamanho)` that begins after `inicio`, or with
// `paraTras` the last one lying wholly within the first `inicio` - 1
// characters (only when `inicio` > 1); exact case. -1 when none.
int32_t posicaoProcurarNovamente(const std::string& texto, int32_t inicio, int32_t tamanho, bool paraTras);

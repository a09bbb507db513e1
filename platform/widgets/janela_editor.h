// The program editor's window: a menu bar, a rich-text area that shows and
// edits a TextoRico, and a status bar of six panels. The document stays the
// truth: typing is mirrored into it, and code that changes it pushes the
// change back (the whole text, one line's colours, or the selection).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/texto_rico.h"

namespace plataforma {

class JanelaEditor {
public:
    explicit JanelaEditor(TextoRico& documento);
    ~JanelaEditor();
    JanelaEditor(const JanelaEditor&) = delete;
    JanelaEditor& operator=(const JanelaEditor&) = delete;

    std::string titulo() const;
    void definirTitulo(const std::string& titulo);
    void definirGeometria(int largura, int altura);  // pixels
    // The window's outer top-left corner on the screen (pixels).
    void posicionar(int x, int y);
    int largura() const;  // pixels, the frame's
    int altura() const;
    int esquerda() const;  // the frame's top-left corner on the screen
    int topo() const;

    // Shows the window without waiting.
    void mostrar();
    // Shows the window and runs a nested event loop until `fecharModal`.
    void mostrarModal();
    void fecharModal();
    bool visivel() const;

    // ---- Menus (same shape as the main window's) ----
    int adicionarMenu(int pai, const std::string& legenda);
    void definirLegendaMenu(int item, const std::string& legenda);
    void definirMenuVisivel(int item, bool visivel);
    void definirMenuHabilitado(int item, bool habilitado);
    bool menuHabilitado(int item) const;
    std::function<void(int item)> aoEscolherMenu;
    std::function<void(int titulo)> aoAbrirMenu;
    void escolherMenu(int item);

    // ---- Status panels 1 to 6 ----
    // Panels 3 and 4 show the time and the date and keep them current
    // themselves; the others show what they are given.
    void definirTextoStatus(int painel, const std::string& texto);
    // The conventions the time and date panels write in: a locale name
    // ("pt_BR", "en_US", ...); empty, the system's. Shown at once.
    void definirLocalRelogio(const std::string& local);
    std::string textoStatus(int painel) const;
    void definirDicaStatus(int painel, const std::string& dica);
    std::string dicaStatus(int painel) const;
    // A click on a panel (1 to 6).
    std::function<void(int painel)> aoClicarPainel;
    void clicarPainel(int painel);  // as the user does (tests)

    // ---- The about panel, seen while the text is hidden ----
    // The logo and the lines under it (product, version, build, maker).
    void definirSobre(const std::vector<std::string>& linhas);
    std::vector<std::string> linhasSobre() const;
    bool textoVisivel() const;
    // A click on the logo, a line of the panel or the window's own surface.
    std::function<void()> aoClicarSobre;
    void clicarLogo();  // as the user does (tests)

    // ---- The text ----
    // The whole document into the widget (after an open, New, replace-all),
    // in the document's font.
    void carregarDocumento();
    // The colours of the document's line holding `posicao` into the widget.
    void atualizarCoresDaLinha(int32_t posicao);
    // The document's selection into the widget, and back.
    void mostrarSelecao();
    void lerSelecao();
    void darFocoAoTexto();
    // The text area's own undo (0), cut (1), copy (2) and paste (3).
    void editar(int acao);
    void definirTextoVisivel(bool visivel);
    // Tab stops every width of `amostra` in the text's font.
    void definirTabulacao(const std::string& amostra);

    // Before the widget handles a key: the classic key code with the shift
    // mask, then (for a character) the character itself.
    std::function<void(int codigo, int shift)> aoTecla;
    std::function<void(char caractere)> aoDigitar;
    std::function<void()> aoSoltarMouse;
    // The title-bar close: the handler decides.
    std::function<void()> aoPedirFechar;

    // Types text as the user does (tests): key handlers, then the widget.
    void digitar(const std::string& texto);
    void pressionarTecla(int codigo, int shift = 0);

    bool gravarCaptura(const std::string& arquivo) const;

private:
    void marcarHora();
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

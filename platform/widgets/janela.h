// The main window of the system: caption, menu bar with item menus, the
// tool bars (docked or floating beside the group bar), the status bar, the
// drawing area with its statement box below it, and the right-hand panel.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/controles.h"

namespace plataforma {

class VistaOpenGL;

// What a tool-bar button is to the code that reads the bar, beyond its key.
enum class PapelBotao : uint8_t {
    // An ordinary button.
    comum,
    // Offered disabled, outside the groups in use: switching the group bar's
    // controls off and on leaves it as it is.
    foraDeGrupo,
    // The 3D simulation's shadows switch.
    sombra,
};

// A tool bar whose buttons are check buttons addressed by Key or by a 1-based
// index, each with a role, a hint, a pressed state (Value), Enabled and
// Visible. The bar keeps these properties itself, so code reads them back
// whether or not the bar is shown.
class BarraFerramentas {
public:
    BarraFerramentas();
    ~BarraFerramentas();
    BarraFerramentas(const BarraFerramentas&) = delete;
    BarraFerramentas& operator=(const BarraFerramentas&) = delete;

    // Adds a button at the end; returns its index (1-based). `icone` is a
    // picture file (SVG or PNG) or "" for a text button.
    int adicionar(const std::string& chave, const std::string& legenda, const std::string& dica,
                  const std::string& icone = "");
    void limpar();
    int contar() const;
    int indice(const std::string& chave) const;  // 0 when no button carries the key
    std::string chave(int botao) const;
    std::string legenda(int botao) const;
    std::string dica(int botao) const;
    void definirDica(int botao, const std::string& dica);
    // A picture drawn by the program as the button's face (pixels 0xAARRGGBB,
    // alpha 0 transparent); from the first one on, the bar shows pictures
    // and the captions become tool tips where a button has no hint.
    void definirImagem(int botao, const Imagem& imagem);
    const Imagem* imagem(int botao) const;  // null without one
    PapelBotao papelBotao(int botao) const;  // comum when no such button
    void definirPapelBotao(int botao, PapelBotao papel);
    int indiceDoPapel(PapelBotao papel) const;  // the first button in that role; 0 when none
    bool valor(int botao) const;  // pressed
    void definirValor(int botao, bool pressionado);
    bool habilitado(int botao) const;
    void definirHabilitado(int botao, bool habilitado);
    // The button's enabled state as the user sees it on the screen.
    bool habilitadoNaTela(int botao) const;
    bool botaoVisivel(int botao) const;
    void definirBotaoVisivel(int botao, bool visivel);
    int topoBotao(int botao) const;  // pixels inside the bar
    int larguraBotao() const;

    bool visivel() const;
    void definirVisivel(bool visivel);
    // Horizontal (a row) or vertical (a column) bar.
    void definirVertical(bool vertical);
    // Places a floating bar (pixels in the window's drawing area); the bar
    // is kept whole inside the area.
    void mover(int esquerda, int topo);
    int esquerda() const;  // where it is, pixels in the area
    int topo() const;
    int altura() const;    // its height in its current rows (pixels)
    // A floating bar may lay its buttons out in several rows.
    void definirLinhas(int linhas);
    int linhas() const;
    // The width the bar needs (pixels) in its current rows.
    int largura() const;
    // Makes the bar a fly-out over the widget `pai` (the toolkit's widget).
    void tornarFlutuante(void* pai);
    // The bar's outer widget, to lay it in a form: the frame of its rows
    // once it floats, else the bar itself.
    void* widgetExterno();
    void darFoco();
    // Whether a click on the bar takes the keyboard focus (a window whose
    // keys are its own keeps the focus off its bar).
    void definirRecebeFoco(bool recebe);
    // Every shown button in the first row, never folded behind an overflow
    // mark: the bar asks for the width they take.
    void pedirLarguraInteira();

    // A button clicked: its pressed state is already toggled.
    std::function<void(int botao)> aoClicar;
    // The pointer moved over a button (0: over no button; -1: it left the bar).
    std::function<void(int botao)> aoPassar;
    // A mouse button released over the bar (1 left, 2 right).
    std::function<void(int botaoMouse)> aoSoltarMouse;
    // A mouse button pressed over the bar (1 left, 2 right).
    std::function<void(int botaoMouse)> aoPressionarMouse;
    // The keys while the bar has the focus: a key pressed (classic code and
    // shift mask), the character it types (Ctrl+letter as 1 to 26), and a
    // key released.
    std::function<void(int codigo, int shift)> aoTecla;
    std::function<void(int caractere)> aoCaractere;
    std::function<void(int codigo, int shift)> aoSoltarTecla;

    // Clicks a button as the mouse does (toggles, then reports); nothing when
    // the button is disabled or hidden.
    void clicar(int botao);
    // The user's own road, as the window system delivers it: the pointer
    // moved onto a button's middle, the pointer left the bar, a left click on
    // a shown button (false when it is not on the screen to be clicked).
    void simularPassagem(int botao);
    void simularSaida();
    bool simularClique(int botao);
    // A key pressed and released over the bar with the character it types
    // ("" none), and a right click on the bar away from its buttons.
    void simularTecla(int codigo, int shift, const std::string& caractere = "");
    void simularCliqueDireito();

    void* widget();

private:
    friend class JanelaPrincipal;
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// Where a bar sits: docked at the left or top edge, or floating over the
// drawing area beside the group bar.
enum class EncaixeBarra { esquerda, topo, flutuante };

class JanelaPrincipal {
public:
    // The document tree's nodes live in `modeloArvore`; the window shows them.
    explicit JanelaPrincipal(Arvore& modeloArvore);
    ~JanelaPrincipal();
    JanelaPrincipal(const JanelaPrincipal&) = delete;
    JanelaPrincipal& operator=(const JanelaPrincipal&) = delete;

    std::string titulo() const;
    void definirTitulo(const std::string& titulo);
    // A picture file, or "" for the program's own icon.
    void definirIcone(const std::string& arquivo);

    // Shows the window maximised (or normal) without waiting.
    void mostrar(bool maximizada);
    bool visivel() const;
    bool habilitada() const;
    void definirHabilitada(bool habilitada);
    // 0 normal, 1 minimised, 2 maximised.
    void definirEstado(int estado);
    int estado() const;
    // The window brought to normal state at that size (pixels, without its frame).
    void redimensionar(int largura, int altura);
    int larguraInterna() const;  // the client area, pixels
    int alturaInterna() const;

    // ---- Menus ----
    // Adds an item under `pai` (0: a top-level title of the menu bar) and
    // returns its id (>= 1). A caption "-" makes a separator.
    int adicionarMenu(int pai, const std::string& legenda, const std::string& tag = "");
    // A command of its own on the menu bar (no drop-down): choosing it runs
    // `aoEscolherMenu` with its id at once.
    int adicionarComandoTopo(const std::string& legenda, const std::string& tag = "");
    // A left click on a title or command of the menu bar as the user gives
    // it (false when it is not shown there to be clicked).
    bool simularCliqueNaBarraDeMenus(int item);
    // Removes every item below `pai` (the item itself stays).
    void limparMenu(int pai);
    std::vector<int> itensMenu(int pai) const;  // in order; 0 lists the titles
    int paiMenu(int item) const;
    std::string legendaMenu(int item) const;
    void definirLegendaMenu(int item, const std::string& legenda);
    std::string tagMenu(int item) const;
    void definirTagMenu(int item, const std::string& tag);
    bool menuVisivel(int item) const;
    void definirMenuVisivel(int item, bool visivel);
    bool menuHabilitado(int item) const;
    void definirMenuHabilitado(int item, bool habilitado);
    // What the user sees of the item on the screen: its toolkit action shown
    // and enabled (the record's state where the window has no menu bar).
    bool menuVisivelNaTela(int item) const;
    bool menuHabilitadoNaTela(int item) const;
    bool menuMarcado(int item) const;
    void definirMenuMarcado(int item, bool marcado);
    // An item chosen (a command item, not a sub-menu title).
    std::function<void(int item)> aoEscolherMenu;
    // A top-level title opened.
    std::function<void(int titulo)> aoAbrirMenu;
    // Chooses an item as the user does (nothing when disabled or hidden).
    void escolherMenu(int item);

    // ---- Tool bars ----
    // The bar with that index, created on first use where `encaixe` says.
    BarraFerramentas& barra(int indice, EncaixeBarra encaixe = EncaixeBarra::flutuante);
    bool existeBarra(int indice) const;

    // ---- Status bar: panels 1 to 4 ----
    std::string textoStatus(int painel) const;
    void definirTextoStatus(int painel, const std::string& texto);
    // The cursor's coordinates, in the two small bars below.
    std::string textoCoordenadaX() const;
    std::string textoCoordenadaY() const;
    void definirCoordenadas(const std::string& x, const std::string& y);

    // ---- The two small status bars over the drawing area: 0 shows the
    // cursor's X, 1 its Y. They start at the area's lower-left corner, side
    // by side, may be moved anywhere on it and are kept whole inside it.
    int esquerdaBarraXY(int indice) const;  // pixels in the drawing area
    int topoBarraXY(int indice) const;
    void moverBarraXY(int indice, int esquerda, int topo);
    // The mouse on bar `indice`: the event, the button (for a move the mask
    // of the buttons held: 1 left, 2 right, 4 middle), shift bits, and the
    // pointer in the bar's own pixels.
    std::function<void(int indice, SuperficieImagem::EventoMouse evento, int botao, int shift, double x, double y)>
        aoMouseBarraXY;
    // A mouse event on a bar through the toolkit's road, as the user gives it.
    void simularMouseBarraXY(int indice, SuperficieImagem::EventoMouse evento, int botao, int shift, double x,
                             double y);

    // ---- Panels ----
    SuperficieImagem& superficie();  // the drawing area
    // The 3D view, hidden in normal work; shown, it takes the drawing area's
    // place under a caption line.
    VistaOpenGL& vistaOpenGL();
    void mostrarVistaOpenGL(bool mostrar, const std::string& legenda = "");
    // Room kept clear below the 3D view while it is shown (pixels, 0 none):
    // a window laid there covers none of the view. The window's layout is
    // brought up to date at once, so the view's size reads true.
    void reservarRodapeVistaOpenGL(int altura);
    // That room on the screen (pixels; its height 0 while none is kept).
    void rodapeVistaOpenGLNaTela(int& x, int& y, int& largura, int& altura) const;
    // The widths the window system's frame adds round the client area, each
    // side (all 0 before the window is shown, or where it draws none).
    void moldura(int& esquerda, int& topo, int& direita, int& baixo) const;
    CaixaLinha& caixaTeclado();      // the statement box below it
    VistaArvore& arvore();           // the document tree, right-hand panel
    Grade& grade();                  // the information grid under the tree
    BarraRolagem& barraRolagem();    // the browser's scroll bar under the grid (hidden until shown)
    Botao& botaoOk();
    Botao& botaoListar();
    void mostrarPainelDireito(bool visivel);
    bool painelDireitoVisivel() const;
    // The pointer came onto the right-hand panel or moved over it.
    std::function<void()> aoPassarPainelDireito;
    // The keyboard focus to the panel itself; nothing while a modal window is
    // open or while one of the panel's controls has the focus.
    void darFocoPainelDireito();
    // The window's focus is on the panel or one of its controls.
    bool painelDireitoTemFoco() const;
    // The pointer comes onto the panel, as the window system reports it.
    void simularPassagemPainelDireito();

    // The close request (title-bar button, window menu): never closes the
    // window by itself; the handler decides how the program ends.
    std::function<void()> aoPedirFechar;
    std::function<void()> aoRedimensionar;
    // Asks to close, as the title-bar button does.
    void pedirFechar();

    // The window's picture as shown (what a screen shot would give).
    Imagem capturar() const;
    // The progress picture at the status bar's end: shown once long work
    // first reports progress, and its picture.
    bool progressoVisivel() const;
    Imagem capturarProgresso() const;
    // Writes the window's picture as PNG; false on failure.
    bool gravarCaptura(const std::string& arquivo) const;

private:
    // The bars' first place, once the area has a size; then kept inside it.
    void acomodarBarrasXY();
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

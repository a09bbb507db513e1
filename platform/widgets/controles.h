// The controls of the main window's panels: the tree view over the document
// tree's nodes, the information grid, the one-line statement box and the
// picture surface that shows a raster image and reports mouse and size.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/arvore.h"
#include "platform/widgets/superficie.h"

namespace plataforma {

// A raster image: `pixels` holds largura x altura colours, row by row from the
// top, each 0xAARRGGBB.
struct Imagem {
    int largura = 0;
    int altura = 0;
    std::vector<uint32_t> pixels;
};

// Shows an Arvore (the node model stays the truth): check boxes, icons by
// image key, selection. The view is rebuilt from the model by `atualizar`;
// a user's check click writes the model first and then reports the node.
class VistaArvore {
public:
    explicit VistaArvore(Arvore& modelo);
    ~VistaArvore();
    Arvore& modelo() { return modelo_; }
    // Rebuilds the shown nodes from the model (texts, checks, expansion,
    // selection). Cheap enough after each statement and run.
    void atualizar();
    // The same, only when the model changed since the view last showed it:
    // for the waits of a command that repeats, which may store nothing.
    void atualizarSeMudou();

    // Node checked or unchecked by the user (model already updated).
    std::function<void(int no)> aoMarcar;
    // Node clicked (selection already in the model).
    std::function<void(int no)> aoClicar;
    // Key pressed while the tree has the focus: the classic key code and the
    // shift bits (1 Shift, 2 Ctrl, 4 Alt); `caractere` the typed character
    // (0 none). Return true to swallow the key.
    std::function<bool(int codigo, int shift, int caractere)> aoTecla;
    std::function<void()> aoDuploClique;
    std::function<void(int botao)> aoPressionarMouse;
    // Node clicked with the right button (it is selected first, as the
    // toolkit selects it under the pointer).
    std::function<void(int no)> aoClicarDireito;

    // What a user does, for tests and scripted use: the same road as the mouse.
    void clicarMarca(int no);
    void clicarNo(int no);
    void clicarNoDireito(int no);
    // A double click on a node: its click (it is selected), then the double click.
    void duploClicarNo(int no);
    bool pressionarTecla(int codigo, int shift = 0, int caractere = 0);
    // A click of the left button on the node's check box as the view shows it
    // (the node scrolled into sight first); false when the view shows no row
    // for the node.
    bool clicarCaixaNaVista(int no);
    // The rows the view shows, top to bottom (the open groups' children
    // included): two blanks per level, "[x] " or "[ ] ", the text, and " <"
    // on the current row.
    std::vector<std::string> linhasMostradas() const;
    // The keyboard focus to the tree; whether the window's focus is on it.
    void darFoco();
    bool temFoco() const;

    void* widget();  // the toolkit's widget, for the window that holds it

private:
    struct Dados;
    Arvore& modelo_;
    std::unique_ptr<Dados> dados_;
};

// A one-line text box laid over a cell of a grid or an item of a list (the
// in-place editor): it follows its cell, reports each typed change and each
// key before the box handles it, so that the owner may take the key.
class CaixaEdicao {
public:
    CaixaEdicao();
    ~CaixaEdicao();
    std::string texto() const;
    void definirTexto(const std::string& texto);  // from code: no change reported
    void selecionarTudo();
    int posicaoCursor() const;  // the caret, in characters from the start
    void definirPosicaoCursor(int posicao);
    int comprimento() const;    // characters
    bool visivel() const;
    void definirVisivel(bool visivel);
    void darFoco();  // only while visible
    // Text changed by the user; a key pressed (classic codes, 45 Insert, 46
    // Delete, 37 to 40 the arrows, 13 Enter), before the box sees it: true
    // takes the key from the box. Enter is never inserted.
    std::function<void()> aoAlterar;
    std::function<bool(int codigo, int shift)> aoTecla;
    std::function<void()> aoDuploClique;
    // What a user's hand does, for drivers: the text replaced as typing
    // does, a key through the toolkit's road, a double click.
    void digitar(const std::string& texto);
    void pressionarTecla(int codigo, int shift = 0);
    void duploClique();
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A list box of text items with one selected item, and an in-place editor
// over the selected item.
class ListaItens {
public:
    ListaItens();
    ~ListaItens();
    // From code: none of these reports a click.
    void definirItens(const std::vector<std::string>& itens);
    void acrescentarItem(const std::string& item);
    void definirItem(int indice, const std::string& texto);
    void selecionar(int indice);  // -1 none
    int contar() const;
    std::string item(int indice) const;
    int selecionado() const;  // -1 none
    void definirDica(const std::string& dica);
    void definirLinhasVisiveis(int linhas);  // the box's height, in items
    void darFoco();
    // The user selected an item (mouse or keys); the list got the focus.
    std::function<void(int indice)> aoClicar;
    std::function<void()> aoReceberFoco;
    void clicarItem(int indice);  // as the mouse does
    CaixaEdicao& editor();        // hidden until shown by its owner
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A grid of text cells with fixed first row and column (the information grid).
class Grade {
public:
    Grade(int linhas, int colunas);
    ~Grade();
    int linhas() const;
    int colunas() const;
    std::string texto(int linha, int coluna) const;
    void definirTexto(int linha, int coluna, const std::string& texto);
    void limpar();  // empties every cell
    void definirLarguraColuna(int coluna, int pixels);
    // The current cell (the one clicked last).
    int linhaAtual() const;
    int colunaAtual() const;
    // A cell clicked (already current); a key pressed in the grid; a mouse
    // button pressed on it; the pointer moving over it.
    std::function<void(int linha, int coluna)> aoClicar;
    std::function<void(int codigo, int shift)> aoTecla;
    std::function<void()> aoPressionarMouse;
    std::function<void()> aoMoverMouse;
    // Clicks a cell as the mouse does (press, then the click).
    void clicarCelula(int linha, int coluna);
    void* widget();

    // Rows and columns added keep the cells there are, empty ones added.
    void definirLinhas(int linhas);
    void definirColunas(int colunas);
    int larguraColuna(int coluna) const;  // pixels
    int larguraUtil() const;              // the width the cells may take, pixels
    int esquerdaColuna(int coluna) const; // the column's left edge in the shown cells, pixels
    // The current cell set from code (not reported to aoMudarCelula).
    void definirCelulaAtual(int linha, int coluna);
    // The current cell changed by the user's hand (a click, the keys).
    std::function<void(int linha, int coluna)> aoMudarCelula;
    // A click selects its whole row (true) or the cell alone.
    void definirSelecaoLinhas(bool linhasInteiras);
    void definirDica(const std::string& dica);
    std::string dica() const;
    void definirLinhasVisiveis(int linhas);  // the grid's least height, in rows
    // The x and the column under the pointer at its last move over the cells (-1 none).
    int xDoPonteiro() const;
    int colunaDoPonteiro() const;
    // Moves the pointer over a cell's centre as the mouse does (aoMoverMouse).
    void moverPonteiroSobre(int linha, int coluna);
    // The in-place editor that follows the current cell; hidden until shown.
    CaixaEdicao& editor();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A horizontal scroll bar with a whole-number range. A change of its value,
// by the user's hand or from code, is reported once (nothing when the value
// stays); narrowing the range past the value moves the value into it.
class BarraRolagem {
public:
    BarraRolagem();
    ~BarraRolagem();
    int minimo() const;
    int maximo() const;
    int valor() const;
    void definirMinimo(int minimo);
    void definirMaximo(int maximo);
    // False (the value kept) when `valor` lies outside the range.
    bool definirValor(int valor);
    bool habilitada() const;
    void definirHabilitada(bool habilitada);
    bool visivel() const;
    void definirVisivel(bool visivel);
    std::function<void()> aoMudar;
    // A key pressed on the bar (classic code, shift bits) and the character
    // it typed (0 for none).
    std::function<void(int codigo, int shift)> aoTecla;
    std::function<void(int caractere)> aoCaractere;
    // The step of a click beside the handle (1 unless set).
    void definirPassoPagina(int passo);
    void definirLarguraMinima(int pixels);
    void darFoco();
    // One step to the right (+1) or left (-1), as a click on an arrow does.
    void passo(int sentido);
    // A key pressed on the bar as the user does (classic code; the
    // character is sent with it when not 0).
    void pressionarTecla(int codigo, int caractere = 0);
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A one-line text box that reports the keys pressed in it.
class CaixaLinha {
public:
    CaixaLinha();
    ~CaixaLinha();
    std::string texto() const;
    void definirTexto(const std::string& texto);
    bool visivel() const;
    void definirVisivel(bool visivel);
    void darFoco();
    // Whether the box is its window's focus (the one that takes the keys
    // while the window is active).
    bool temFoco() const;
    // Key pressed: classic key code (13 Enter) and shift bits; the box's own
    // editing has not seen the key yet when Enter arrives (Enter is never
    // inserted).
    std::function<void(int codigo, int shift)> aoTecla;
    // Types `texto` and presses Enter, as a user would.
    void digitarEConfirmar(const std::string& texto);
    // Key `codigo` (classic code) pressed on the box with the shift bits
    // `shift`, through its own key handling.
    void simularTecla(int codigo, int shift);
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A command button with a caption, enabled state and a click.
class Botao {
public:
    explicit Botao(const std::string& legenda);
    ~Botao();
    std::string legenda() const;
    void definirLegenda(const std::string& legenda);
    bool habilitado() const;
    void definirHabilitado(bool habilitado);
    bool visivel() const;
    void definirVisivel(bool visivel);
    // Whether Tab stops on the button (it takes the focus on a click all the same).
    void definirParadaTab(bool parada);
    bool paradaTab() const;
    std::function<void()> aoClicar;
    // A press of the right button (the button is not clicked by it).
    std::function<void()> aoClicarDireito;
    void clicar();  // as the mouse does (nothing while disabled)
    void clicarDireito();
    // A key pressed on the button goes to `aoTecla` first (the classic code
    // as the drawing area's keys give it, and the shift bits): true takes it.
    std::function<bool(int codigo, int shift)> aoTecla;
    void pressionarTecla(int codigo, int shift = 0);  // through the toolkit's road
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// The picture surface: paints the image handed to it (scaled 1:1 from the
// top left corner, the back colour around it) and reports the mouse and its
// size in pixels. Mouse buttons 1 left, 2 right, 4 middle; shift bits 1 Shift,
// 2 Ctrl, 4 Alt.
class SuperficieImagem {
public:
    SuperficieImagem();
    ~SuperficieImagem();
    void mostrarImagem(const Imagem& imagem);
    const Imagem& imagem() const;
    // Shows the shown image of a raster surface and follows it: each refresh
    // of the surface and each mark drawn on its screen image schedule one
    // repaint, and a repaint paints that image as it is, without redrawing
    // or copying it. Null goes back to the image handed to `mostrarImagem`.
    // The surface must outlive its showing (hand over null or another first).
    void mostrarSuperficie(SuperficieRaster* superficie);
    // 0x00BBGGRR, the system's colour value (red in the low byte).
    void definirCorFundo(int32_t cor);
    int32_t corFundo() const;
    int largura() const;  // pixels
    int altura() const;
    // Keeps the surface at this size in pixels whatever its layout offers.
    void definirTamanhoFixo(int largura, int altura);
    // Gives the size back to the layout, at this size until it lays the
    // surface out again.
    void soltarTamanho(int largura, int altura);
    // The surface's top-left corner on the screen, in pixels.
    void origemNaTela(int& x, int& y) const;
    bool habilitada() const;
    void definirHabilitada(bool habilitada);
    void darFoco();
    // A tool tip over the surface.
    void definirDica(const std::string& dica);
    std::string dica() const;
    // A dotted frame round the surface while it has the keyboard focus.
    void definirMarcaFoco(bool marca);

    enum class EventoMouse { pressionar, mover, soltar, duploClique };
    std::function<void(EventoMouse evento, int botao, int shift, double x, double y)> aoMouse;
    std::function<void(int largura, int altura)> aoRedimensionar;
    // A key pressed (the classic codes, arrows and Shift, Ctrl and Alt
    // included), then, for a key that gives one, its character (Ctrl with a
    // letter gives the control characters 1 to 26); a key released.
    std::function<void(int codigo, int shift)> aoTecla;
    std::function<void(int caractere)> aoCaractere;
    std::function<void(int codigo, int shift)> aoSoltarTecla;
    // The mouse wheel turned over the surface: notches (positive away from
    // the user, fractions from fine-grained wheels), shift bits, position.
    std::function<void(double passos, int shift, double x, double y)> aoRoda;
    // Moves the mouse pointer onto the pixel (x, y) of the surface.
    void moverPonteiro(double x, double y);
    // The pointer shown over the surface: the default arrow, the four-way
    // move, the resize pointers (diagonal from top-left to bottom-right, from
    // bottom-left to top-right, horizontal, vertical).
    enum class Ponteiro { padrao, mover, diagonalDescendo, diagonalSubindo, horizontal, vertical };
    void definirPonteiro(Ponteiro ponteiro);
    Ponteiro ponteiro() const;
    // A rectangle outline drawn over the image (pixels, one pixel wide,
    // black), hidden until shown.
    void definirContorno(int esquerda, int topo, int largura, int altura);
    void mostrarContorno(bool visivel);
    bool contornoVisivel() const;
    void contorno(int& esquerda, int& topo, int& largura, int& altura) const;
    // Events as the user gives them, through the toolkit's own road: a mouse
    // event (for a move, `botao` the buttons held), and a key pressed and
    // released with the character it types ("" none).
    void simularMouse(EventoMouse evento, int botao, int shift, double x, double y);
    void simularTecla(int codigo, int shift, const std::string& caractere = "");
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

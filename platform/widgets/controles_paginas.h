// More plain controls for the forms of platform/formulario.h, for windows
// made of pages: a set of tabs over pages, a grid of cells that each carry
// their own look and may be edited in place, a picture with small captions
// laid over it at pixel places, and a pad of buttons at fixed places. Like
// the form's controls they know nothing of what they show or what a click
// means: texts, colours and every reaction are their owner's.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plataforma {

// Tabs, each over a page (any control's widget; a `Grupo` for a page of
// several controls). A disabled tab cannot be chosen by the hand, and code
// cannot show it either.
class ConjuntoAbas {
public:
    ConjuntoAbas();
    ~ConjuntoAbas();
    ConjuntoAbas(const ConjuntoAbas&) = delete;
    ConjuntoAbas& operator=(const ConjuntoAbas&) = delete;

    // A new tab at the end over `pagina`; its index.
    int adicionarAba(void* pagina, const std::string& legenda);
    int contar() const;
    std::string legenda(int aba) const;  // "" beyond the tabs
    // A tab whose caption is empty is not shown, unless it is the one in front.
    void definirLegenda(int aba, const std::string& legenda);
    bool mostrada(int aba) const;  // its tab is shown on the bar
    // Its tab is shown and as wide as its whole caption (what a user reads).
    bool legendaInteira(int aba) const;
    bool habilitada(int aba) const;
    void definirHabilitada(int aba, bool habilitada);
    int atual() const;
    // Shows the tab; nothing when it is disabled or beyond the tabs.
    void definirAtual(int aba);
    // The tab shown before the last change.
    int abaAnterior() const;
    // A page that asks for no room while it is out of sight (the set then
    // takes the size of the pages that are shown).
    void definirSemEspacoForaDeVista(int aba, bool semEspaco);
    // Every change of the tab shown, by the hand or by code.
    std::function<void(int nova, int anterior)> aoMudar;
    // The tab chosen as the mouse does (nothing when disabled).
    void clicarAba(int aba);
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A grid of text cells without headers. Each cell has its own text, tool
// tip, weight, alignment and colours, and may be edited in place. Cells set
// from code are never reported; what the hand does is.
class GradeCelulas {
public:
    GradeCelulas();
    ~GradeCelulas();
    GradeCelulas(const GradeCelulas&) = delete;
    GradeCelulas& operator=(const GradeCelulas&) = delete;

    // Colour values are 0x00BBGGRR; these two stand for the toolkit's own.
    static constexpr int32_t corPadrao = -1;      // the grid's usual colour
    static constexpr int32_t corFaceBotao = -2;   // the colour of a button's face
    struct Celula {
        std::string texto;
        std::string dica;
        bool negrito = false;
        bool alinharDireita = false;  // else to the left
        int32_t corTexto = corPadrao;
        int32_t corFundo = corPadrao;
        bool editavel = false;
    };

    // Every cell emptied, then the grid given its size.
    void redimensionar(int linhas, int colunas);
    int linhas() const;
    int colunas() const;
    // A cell rewritten in place: a cell being edited keeps its editor.
    void definirCelula(int linha, int coluna, const Celula& celula);
    std::string texto(int linha, int coluna) const;  // "" beyond the grid
    bool editavel(int linha, int coluna) const;
    void definirLarguraColuna(int coluna, int pixels);
    int larguraColuna(int coluna) const;
    // The grid asks for the room its rows take (at most `alturaMaxima`
    // pixels) and its columns take.
    void ajustarTamanhoMinimo(int alturaMaxima);
    // The cell being edited, and the current cell, drawn on this back
    // colour in black (corPadrao: the toolkit's own selection).
    void definirCorEdicao(int32_t cor);
    // Editing starts when a cell becomes current, when the current cell is
    // clicked, or with any key (true), or only from code (false).
    void definirEdicaoDireta(bool direta);

    int linhaAtual() const;  // -1 none
    int colunaAtual() const;
    void definirCelulaAtual(int linha, int coluna);  // reported to aoMudarCelula
    // The editor opened over an editable cell (only while the grid shows).
    void editarCelula(int linha, int coluna);
    bool editando() const;
    // Ends an edit in progress, keeping what was typed.
    void encerrarEdicao();
    void darFoco();
    // The pointer's moves are reported (aoPassar).
    void definirSeguirPonteiro(bool seguir);
    // The editor laid over the cell being edited commits every keystroke at
    // once (each change reaches aoEditar; no key confirms a value), and its
    // Enter, Escape, Up and Down close it, keeping what was typed, and go to
    // `aoTeclaEditor` instead of their usual work; Up and Down go there also
    // while no editor is open.
    void definirEditorSobreposto(bool sobreposto);
    // The open editor's text ("" when none is open).
    std::string textoEditor() const;

    // A cell's text changed by the hand (typed in its editor).
    std::function<void(int linha, int coluna, const std::string& texto)> aoEditar;
    std::function<void(int linha, int coluna)> aoClicar;
    std::function<void(int linha, int coluna)> aoDuploClique;
    // The current cell changed, by the hand or by code.
    std::function<void(int linha, int coluna)> aoMudarCelula;
    // Enter on the current cell while no cell is edited: the grid does
    // nothing else with it.
    std::function<void(int linha)> aoEnter;
    // The pointer over a row (-1 below the last).
    std::function<void(int linha)> aoPassar;
    // A key of the overlay editor (above) on row `linha`: 13 Enter, 27
    // Escape, 38 Up, 40 Down.
    std::function<void(int linha, int tecla)> aoTeclaEditor;
    // A printable character typed while no editor is open on a cell that is
    // not edited: the grid does nothing else with it.
    std::function<void(int linha)> aoCaractereSemEditor;

    // What the hand does, for drivers: a cell's text typed (reported as
    // the editor reports it), a click, a double click, the pointer over a
    // row, Enter.
    void digitar(int linha, int coluna, const std::string& texto);
    void clicar(int linha, int coluna);
    void duploClique(int linha, int coluna);
    void passar(int linha);
    void pressionarEnter();
    // Keys as the hand presses them, into the open editor, else into the
    // grid: a text is typed character by character at the caret; a key is
    // 13 Enter, 27 Escape, 38 Up, 40 Down or 8 Backspace.
    void teclarTexto(const std::string& texto);
    void teclar(int tecla);
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A picture (from a file) with small framed captions, the marks, laid over
// it at pixel places, and the mouse on both reported. The picture keeps to
// the top-left corner of the room it is given.
class FiguraMarcada {
public:
    FiguraMarcada();
    ~FiguraMarcada();
    FiguraMarcada(const FiguraMarcada&) = delete;
    FiguraMarcada& operator=(const FiguraMarcada&) = delete;

    // False when the file cannot be read; the picture then stays as it was.
    bool carregar(const std::string& caminho);
    bool visivel() const;
    void definirVisivel(bool visivel);

    struct Marca {
        std::string texto;
        int x = 0, y = 0;  // pixels on the picture
        std::string dica;
        bool visivel = true;
    };
    // The marks, numbered from 0 in the order given (every old one goes).
    void definirMarcas(const std::vector<Marca>& marcas);
    void limparMarcas();
    int contarMarcas() const;
    bool marcaVisivel(int indice) const;
    std::string textoMarca(int indice) const;
    int esquerdaMarca(int indice) const;
    int topoMarca(int indice) const;
    void moverMarca(int indice, int esquerda, int topo);
    // The mark's back colour (0x00BBGGRR); -1 the picture's own.
    void definirCorMarca(int indice, int32_t cor);

    // The mouse: `evento` 0 pressed, 1 moved, 2 released, 3 clicked (a left
    // press released over the same control); `botao` 1 left, 2 right, 0 none
    // (for a move, the buttons held); (x, y) pixels inside the mark or the
    // picture.
    std::function<void(int indice, int evento, int botao, int x, int y)> aoMouseMarca;
    std::function<void(int evento, int botao, int x, int y)> aoMouseFigura;
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A pad of command buttons at fixed places (pixels). The buttons keep their
// places relative to each other, all enlarged by the one factor that lets
// every caption show whole in the font they are drawn with. They never take
// the keyboard focus.
class TecladoBotoes {
public:
    TecladoBotoes();
    ~TecladoBotoes();
    TecladoBotoes(const TecladoBotoes&) = delete;
    TecladoBotoes& operator=(const TecladoBotoes&) = delete;

    struct Tecla {
        int id = 0;  // what a press reports
        std::string legenda, dica;
        int esquerda = 0, topo = 0, largura = 27, altura = 24;
    };
    void definirTeclas(const std::vector<Tecla>& teclas);  // the old keys go
    int contar() const;
    std::string dica(int id) const;  // "" for a missing key
    // The captions that do not show whole on their buttons (none is the rule).
    std::vector<std::string> legendasCortadas() const;
    std::function<void(int id)> aoPressionar;
    // As the mouse clicks it: false for a missing key.
    bool pressionar(int id);
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

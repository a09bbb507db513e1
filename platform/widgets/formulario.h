// A window of the program's own making (a form) and the plain controls that
// are placed on it: labels, text boxes, a combo box, tool buttons, a grid of
// texts, a container of fixed-place controls, a bar of command buttons, a slider and a
// progress bar. They know nothing
// of what the windows built with them mean: captions, texts and what every
// click does are their owner's.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/widgets/controles.h"
#include "platform/widgets/cursor.h"

namespace plataforma {

// A top-level window. Its client area holds rows of controls, top to
// bottom, each row left to right (a control is any control's `widget()`).
// The close box never closes the form by itself when it has an owner for it
// (`aoPedirFechar`); without one, the close box hides the form and ends its
// modal wait.
class Formulario {
public:
    // A dialog (its owner's child window; Escape asks to close it), a window
    // of its own (Escape is a key like the others) or a small tool window (no
    // minimise or maximise box, not in the task bar; Escape as on a dialog).
    enum class Tipo { dialogo, janela, ferramenta };
    explicit Formulario(Tipo tipo = Tipo::dialogo);
    ~Formulario();
    Formulario(const Formulario&) = delete;
    Formulario& operator=(const Formulario&) = delete;

    void definirTitulo(const std::string& titulo);
    std::string titulo() const;
    // The program's own icon, as the main window gave it to the application.
    void usarIconeDoPrograma();
    bool temIcone() const;
    // While a modal form is shown, the program's other windows take no input.
    void definirModal(bool modal);
    // Whether the form itself takes the keyboard focus when shown.
    void definirRecebeFoco(bool recebe);
    // Kept above the program's other windows.
    void definirSempreAcima(bool acima);

    // ---- Layout ----
    // Pixels between the client area's edge and the rows; between controls.
    void definirMargens(int esquerda, int topo, int direita, int baixo);
    void definirEspacamento(int pixels);
    // A new row at the bottom; its index.
    int adicionarLinha();
    // A control at the end of a row; `estica` > 0 makes it take a share of
    // the room left in its row (and the row a share of the height left).
    void adicionar(int linha, void* controle, int estica = 0);
    // Empty room that takes a share of what is left in the row.
    void adicionarEspaco(int linha, int estica = 1);
    // The row's controls packed to its left at the size they ask for.
    void alinharAEsquerda(int linha);

    // ---- Place and size (pixels, screen) ----
    void mover(int x, int y);
    void redimensionar(int largura, int altura);
    // The size the controls ask for, and the form brought to it.
    int larguraSugerida() const;
    int alturaSugerida() const;
    int larguraMinima() const;  // the least width its controls accept
    void ajustarTamanho();
    // A size the user cannot change: the one given (pixels), or always the
    // size its controls ask for.
    void definirTamanhoFixo(int largura, int altura);
    void fixarNoTamanhoSugerido();
    void posicao(int& x, int& y, int& largura, int& altura) const;
    // The rectangle the form takes on the screen with the frame the window
    // system puts round it, and that frame's width on each side (0 before
    // the first showing, or where it draws none).
    void posicaoComMoldura(int& x, int& y, int& largura, int& altura) const;
    void moldura(int& esquerda, int& topo, int& direita, int& baixo) const;
    // The form moved (and narrowed or lowered where it must) so that it lies
    // whole inside the room the screen under it leaves to windows: a form
    // placed from another window's size never runs off the screen's edge.
    void manterNaTela();
    // The room the screen under the point leaves to windows (pixels, screen;
    // the whole screen where the window system says nothing of panels).
    static void areaDaTela(int px, int py, int& x, int& y, int& largura, int& altura);

    // ---- Shown ----
    // Shown without waiting and raised; activated (the keyboard's) unless
    // told otherwise.
    void mostrar(bool ativar = true);
    void esconder();
    bool visivel() const;
    // Shown modally: waits (the platform's modal wait of kind `tipo`,
    // described by `descricao` under the test script) until `fechar` or a
    // close box that has no owner; hidden afterwards.
    void mostrarModal(const std::string& tipo, const std::string& descricao);
    // Ends the modal wait (the form is hidden by it).
    void fechar();
    bool emEspera() const;

    // A key that acts wherever the focus is in the form (classic code, no
    // shift), before the control that has the focus sees it.
    void definirAtalho(int codigo, std::function<void()> acao);

    // The close box (and Escape on a dialog): the owner decides.
    std::function<void()> aoPedirFechar;
    // Each showing of the form (also a showing again after it was hidden),
    // and each hiding.
    std::function<void()> aoMostrar;
    std::function<void()> aoEsconder;
    // A key pressed on the form itself: the classic code (the numeric pad's
    // + and - are 107 and 109) and the shift bits (1 Shift, 2 Ctrl, 4 Alt).
    std::function<void(int codigo, int shift)> aoTecla;

    // The user's actions through the toolkit's own road, for drivers.
    void simularPedidoFechar();
    void simularTecla(int codigo, int shift = 0);

    // The form's picture as shown; a form never shown takes the size its
    // controls ask for first. False when the file cannot be written.
    bool gravarCaptura(const std::string& arquivo) const;
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A caption or a picture, with an optional back colour, a tool tip and a
// click.
class Rotulo {
public:
    Rotulo();
    ~Rotulo();
    std::string texto() const;
    void definirTexto(const std::string& texto);
    // A picture instead of the text (pixels 0xAARRGGBB, alpha 0 transparent).
    void definirImagem(const Imagem& imagem);
    bool temImagem() const;
    // The back colour (0x00BBGGRR) filled behind the caption.
    void definirCorFundo(int32_t cor);
    void definirDica(const std::string& dica);
    std::string dica() const;
    bool visivel() const;
    void definirVisivel(bool visivel);
    // A fixed-pitch font for the caption.
    void definirFonteFixa();
    void definirNegrito(bool negrito);
    // A sunken frame round the caption (a read-out).
    void definirAfundado();
    void definirLarguraMinima(int pixels);
    // Mouse clicks go to what lies beneath (a caption over a picture).
    void definirTransparenteAoMouse(bool transparente);
    std::function<void()> aoClicar;
    void clicar();  // as the mouse does
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A one-line text box: every change of its text is reported (also a change
// made from code, as a form's text box does), and a click on it.
class CaixaTexto {
public:
    CaixaTexto();
    ~CaixaTexto();
    std::string texto() const;
    void definirTexto(const std::string& texto);
    void definirSomenteLeitura(bool somenteLeitura);
    void definirCorFundo(int32_t cor);  // 0x00BBGGRR
    void definirDica(const std::string& dica);
    std::string dica() const;
    // The grey text an empty box shows (what the box counts as when left empty).
    void definirTextoIndicativo(const std::string& texto);
    std::string textoIndicativo() const;
    bool visivel() const;
    void definirVisivel(bool visivel);
    void definirLarguraFixa(int pixels);
    bool habilitada() const;
    void definirHabilitada(bool habilitada);
    // The caret at `posicao` (characters from the start), nothing selected;
    // the focus stays where it is.
    void definirPosicaoCursor(int posicao);
    // The caret and the selection, in characters from the start: the
    // selection's start (or the caret) and its length.
    int posicaoCursor() const;
    int comprimentoSelecao() const;
    // The caret at `posicao` with `comprimento` characters selected after it
    // (kept inside the text); the box takes the focus while it shows.
    void selecionar(int posicao, int comprimento = 0);
    void darFoco();
    std::function<void()> aoMudar;
    std::function<void()> aoClicar;
    // A key pressed in the box (classic code, shift bits), before the box
    // handles it: true takes the key from the box.
    std::function<bool(int codigo, int shift)> aoTecla;
    void digitar(const std::string& texto);  // replaces the text as typing does
    void inserir(const std::string& texto);  // typed at the caret, over the selection
    void pressionarTecla(int codigo, int shift = 0);  // through the toolkit's road
    void clicar();                           // as the mouse does
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A container of fixed size whose controls sit at fixed places (pixels),
// each placed later over those placed before.
class Painel {
public:
    Painel();
    ~Painel();
    void definirTamanhoFixo(int largura, int altura);
    void colocar(void* controle, int esquerda, int topo, int largura, int altura);
    // A control laid over another control placed here, at pixels inside it.
    void colocarSobre(void* base, void* controle, int esquerda, int topo, int largura, int altura);
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A container whose controls sit in the cells of a grid (a control may
// span several rows and columns), shown or hidden as one.
class Grupo {
public:
    Grupo();
    ~Grupo();
    void definirMargens(int esquerda, int topo, int direita, int baixo);
    void definirEspacamento(int pixels);
    void colocar(void* controle, int linha, int coluna, int linhas = 1, int colunas = 1);
    // The row's share of the height left over, the column's of the width
    // (0 none, the default).
    void definirEsticaLinha(int linha, int estica);
    void definirEsticaColuna(int coluna, int estica);
    bool visivel() const;
    void definirVisivel(bool visivel);
    void* widget();
    // The size its controls ask for (pixels).
    int larguraSugerida() const;
    int alturaSugerida() const;

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A check box with a caption. A change by the user's hand is reported; one
// made from code is not.
class CaixaMarcacao {
public:
    explicit CaixaMarcacao(const std::string& legenda);
    ~CaixaMarcacao();
    bool marcada() const;
    void definirMarcada(bool marcada);
    std::function<void(bool marcada)> aoMudar;
    void clicar();  // as the mouse does
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A timer: one tick every given number of milliseconds while it runs.
class Temporizador {
public:
    Temporizador();
    ~Temporizador();
    void ligar(int milissegundos);  // below 1 counts as 1
    void desligar();
    bool ligado() const;
    std::function<void()> aoDisparar;

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A bar of command buttons addressed by key: captions, tool tips, shown and
// enabled states, which the bar keeps whether or not it is shown. A control
// (any control's widget) may stand in the bar in place of a button.
class BarraComandos {
public:
    BarraComandos();
    ~BarraComandos();
    // Removes every button and control.
    void limpar();
    void adicionarBotao(const std::string& chave, const std::string& legenda, const std::string& dica);
    void adicionarControle(const std::string& chave, void* controle);
    bool existe(const std::string& chave) const;
    std::string legenda(const std::string& chave) const;  // "" for a control
    std::string dica(const std::string& chave) const;
    void definirDica(const std::string& chave, const std::string& dica);
    bool visivel(const std::string& chave) const;
    void definirVisivel(const std::string& chave, bool visivel);
    bool habilitado(const std::string& chave) const;
    void definirHabilitado(const std::string& chave, bool habilitado);
    // A button clicked by the mouse (never while hidden or disabled).
    std::function<void(const std::string& chave)> aoClicar;
    // As the mouse clicks it: false (nothing reported) while the button is
    // missing, hidden or disabled.
    bool clicar(const std::string& chave);
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A horizontal slider over a whole-number range with tick marks below. A
// move by the user's hand is reported; a value set from code is not.
class Deslizador {
public:
    Deslizador(int minimo, int maximo);
    ~Deslizador();
    int valor() const;
    void definirValor(int valor);  // kept inside the range
    void definirLarguraFixa(int pixels);
    std::function<void(int valor)> aoMudar;
    void mover(int valor);  // as the user's hand does
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A progress bar: the share (0 to 1) of the work done, with or without
// its percentage written on it.
class BarraProgresso {
public:
    explicit BarraProgresso(bool comPercentual = false);
    ~BarraProgresso();
    void definirFracao(double fracao);  // not a number counts as 0
    double fracao() const;
    void definirLarguraFixa(int pixels);
    bool visivel() const;
    void definirVisivel(bool visivel);
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A list of texts to choose from whose chosen text can also be typed.
class CaixaCombinacao {
public:
    CaixaCombinacao();
    ~CaixaCombinacao();
    void limpar();
    void acrescentar(const std::string& item);
    std::vector<std::string> itens() const;
    // The text shown: a chosen item or typed text.
    std::string texto() const;
    void definirTexto(const std::string& texto);  // no item chosen
    void escolher(int indice);                    // the item (from 0) becomes the text
    void definirLarguraMinima(int pixels);
    void darFoco();
    void selecionarTudo();  // the text selected: what is typed replaces it
    // A key pressed in the box, before it sees it (classic code, shift
    // bits): true takes it.
    std::function<bool(int codigo, int shift)> aoTecla;
    void pressionarTecla(int codigo, int shift = 0);  // through the toolkit's road
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A tool button: a caption or a picture and a tool tip, shown up or down
// ("on") as its owner says; a click never turns it over by itself.
class BotaoFerramenta {
public:
    BotaoFerramenta();
    ~BotaoFerramenta();
    std::string texto() const;
    void definirTexto(const std::string& texto);
    // A picture instead of the caption (pixels 0xAARRGGBB, alpha 0
    // transparent), shown at its own size.
    void definirImagem(const Imagem& imagem);
    bool temImagem() const;
    void definirDica(const std::string& dica);
    std::string dica() const;
    bool ligado() const;
    void definirLigado(bool ligado);
    // The caption half-toned; the button still answers.
    void definirAcinzentado(bool acinzentado);
    // Flat until the pointer is over it.
    void definirPlano(bool plano);
    void definirTamanhoMinimo(int largura, int altura);
    // The room kept for a picture, in pixels.
    void definirTamanhoImagem(int largura, int altura);

    // A click (press and release over the button).
    std::function<void()> aoClicar;
    // With an owner for the presses, the button reports each mouse press
    // (button 1 left, 2 right, 4 middle; shift bits; the point on the button
    // in pixels) and each release, is shown down between them, and reports
    // no click.
    std::function<void(int botao, int shift, int x, int y)> aoPressionar;
    std::function<void()> aoSoltar;
    // A key pressed on the button (the classic code as the drawing area's
    // keys give it, and the shift bits): true takes it.
    std::function<bool(int codigo, int shift)> aoTecla;

    // What a user's hand does: a left click through the toolkit's road, the
    // release queued before the press is delivered, so that an owner that
    // pumps events while the button is held sees the release come; a key.
    void clicar(int shift = 0);
    void pressionarTecla(int codigo, int shift = 0);
    // The screen point of the button's pixel (x, y).
    PontoTela pontoNaTela(int x, int y) const;
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// A grid of text cells without headers, one cell current, each cell with
// its own back colour (0x00BBGGRR, -1 the default). The cells are not
// edited in place: the keys and characters typed on the grid go to its owner.
class TabelaTextos {
public:
    TabelaTextos();
    ~TabelaTextos();
    int linhas() const;
    int colunas() const;
    // Keeps the texts that still fit; reports no change of the current cell.
    void definirTamanho(int linhas, int colunas);
    void limpar();  // every text empty, every colour the default
    std::string texto(int linha, int coluna) const;
    void definirTexto(int linha, int coluna, const std::string& texto);
    int32_t corFundo(int linha, int coluna) const;
    void definirCorFundo(int linha, int coluna, int32_t cor);
    int linhaAtual() const;
    int colunaAtual() const;
    void definirCelulaAtual(int linha, int coluna);
    int linhaTopo() const;  // the first row shown
    void definirTamanhoMinimo(int largura, int altura);

    // A key pressed on the grid (the classic code as the drawing area's keys
    // give it, and the shift bits): true takes it; a key not taken that types
    // a character from 32 to 255 gives that character instead of moving in
    // the grid. A double click; the pointer moved over a row (-1 none); the
    // current cell changed (by the user or from code); a cell clicked (it is
    // current already).
    std::function<bool(int codigo, int shift)> aoTecla;
    std::function<void(int caractere)> aoCaractere;
    std::function<void()> aoDuploClique;
    std::function<void(int linha)> aoMoverSobre;
    std::function<void(int linha, int coluna)> aoMudarCelula;
    std::function<void(int linha, int coluna)> aoClicar;
    // Through the toolkit's road: a key with the character it types ("" none).
    void pressionarTecla(int codigo, int shift = 0, const std::string& caractere = "");
    void* widget();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// The screen point of the pixel (x, y) of a control (any control's widget).
PontoTela pontoNaTela(void* controle, int x, int y);
// A rectangle on the screen (pixels).
struct RetanguloTela {
    int x = 0, y = 0, largura = 0, altura = 0;
    bool operator==(const RetanguloTela&) const = default;
};
// The control's rectangle on the screen, and the part of it that its window
// shows: clipped by every control that holds it, empty while it or one of
// them is hidden (what the user sees of it, whatever size it asked for).
RetanguloTela retanguloNaTela(void* controle);
RetanguloTela parteVisivelNaTela(void* controle);

}  // namespace plataforma

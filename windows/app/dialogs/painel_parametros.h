// The parameter panel's rows: two pages (the main page and the nested page
// of a sub-table) of the panel's window (janela_painel.h), each a title over
// a grid of label and value rows, with the section picture and its row
// markers beside them, shown modally; what the rows mean is the parameter
// dialog's (dialogo_parametros.h). The calculator
// (windows/app/calculator/janela_calculadora.h) is the window's first page.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class PainelParametros {
public:
    PainelParametros();
    ~PainelParametros();
    PainelParametros(const PainelParametros&) = delete;
    PainelParametros& operator=(const PainelParametros&) = delete;

    struct Linha {
        std::string rotulo;       // the label cell as shown (trailing blanks kept)
        std::string valor;        // the value cell's text
        std::string dica;         // tool tip of the row
        bool negrito = false;
        bool desabilitada = false;  // grey, never edited
        bool digitavel = true;      // the value is typed; otherwise a click asks the owner
        bool marcada = false;       // a tick shows in the value cell
        int32_t corValor = -1;      // text and back colour of the value cell (0xBBGGRR); -1 the default
    };

    // The page that the rows' calls below address (and whose grid answers
    // the hand): 0 the main page on tab 2, 1 the nested page on tab 3.
    void definirPagina(int kp);
    int pagina() const;

    // `nome` is the table's key (what the test script records as the title),
    // `legenda` the page title shown above the grid.
    void definir(const std::string& nome, const std::string& legenda, const std::vector<Linha>& linhas);
    void definirLinha(int linha, const Linha& dados);  // rows from 0
    int contar() const;
    const Linha& linha(int linha) const;
    int linhaAtual() const;
    void definirLinhaAtual(int linha);
    void definirOkHabilitado(bool habilitado);

    // What the user does. A typed value reaches `aoDigitar` at every change;
    // a click (or a key) on a value that is not typed reaches `aoClicar`; a
    // double click or Enter on a label reaches `aoAcao`.
    std::function<void(int linha, const std::string& texto)> aoDigitar;
    std::function<void(int linha)> aoClicar;
    std::function<void(int linha)> aoAcao;
    std::function<void(int linha)> aoEntrarLinha;  // another row became current
    std::function<void()> aoOk, aoEsc;  // ESC also for the close box
    // The window shown (also again after a pick) and hidden, for the owner
    // that puts the pointer on ESC and gives it back; ESC's widget.
    std::function<void()> aoAtivar, aoDesativar;
    void* controleEsc();
    // Under the test script: the step's answer text, handed to the owner
    // before the step's OK or ESC.
    std::function<void(const std::string& texto)> aoTextoRoteiro;

    // The window's pages: the calculator's, the variables' and the rows'.
    static constexpr int abaCalculadora = 0, abaVariaveis = 1, abaParametros = 2, abaAninhada = 3;
    // The variables page beside the parameter rows (tab 2, captioned
    // `legendaPagina`): tab 1, a grid of the variables (row 0 the header),
    // enabled only while there are variables; a click on a cell reaches
    // `aoClicarVariavel`. Tab 0, the calculator's, is enabled by its owner
    // for the rows it edits; tab 3 holds the nested page (`definirPagina`).
    void definirVariaveis(const std::vector<std::vector<std::string>>& celulas, const std::string& legendaPagina,
                          const std::string& legendaVariaveis);
    void definirAbaVariaveisHabilitada(bool habilitada);
    bool abaVariaveisHabilitada() const;
    int abaAtual() const;
    void definirAbaAtual(int aba);  // a disabled tab is not shown
    bool abaHabilitada(int aba) const;
    std::string legendaAba(int aba) const;
    bool abaMostrada(int aba) const;
    bool legendaAbaInteira(int aba) const;  // shown with its whole caption
    void definirAbaHabilitada(int aba, bool habilitada);  // a disabled tab cannot be clicked
    void definirLegendaAba(int aba, const std::string& legenda);
    int abaAnterior() const;  // the tab shown before the last change
    // Every change of the tab shown, by the hand or by code.
    std::function<void(int nova, int anterior)> aoMudarAba;
    std::string textoVariavel(int linha, int coluna) const;
    std::function<void(int linha, int coluna)> aoClicarVariavel;
    void clicarVariavel(int linha, int coluna);  // as the mouse does

    // What a user's hand does, for drivers: type into a row's value cell,
    // click a row's value, double-click its label, press OK or ESC.
    void digitar(int linha, const std::string& texto);
    void clicar(int linha);
    void acionar(int linha);
    void pressionarOk();
    void pressionarEsc();

    // The overlay editor `text3`(kp) of page kp, laid over the current value
    // cell on yellow while the panel shows: the text typed so far while it
    // is open (every keystroke is committed at once), else what the current
    // row holds ("#" for a set flag or a filled sub-table, whose cell shows
    // the tick). Its Enter opens the row's editor as a click on the label
    // does, Escape is ESC, Up and Down go to the next row that is not
    // disabled.
    std::string text3(int kp) const;
    bool text3Aberto(int kp) const;
    // Keys as the hand presses them on the current page: characters typed
    // (into the open overlay; on a row whose value is not typed, a click),
    // or a key: 13 Enter, 27 Escape, 38 Up, 40 Down, 8 Backspace.
    void teclarTexto(const std::string& texto);
    void teclar(int tecla);

    // Shows the window modally until `fechar`. Under the test script it
    // records the rows ("label<TAB>value" lines), takes the next step
    // "parametros" (its action runs as if the window were open), hands over
    // its text, and presses OK (a non-zero answer) or ESC unless the action
    // pressed one.
    void mostrarModal();
    void fechar();
    bool visivel() const;

    bool salvarPng(const std::string& caminho);  // the window as it shows, for a look

    // The section picture beside the pages, with one marker per row on it.
    // `carregarFigura` shows a picture file; false when it cannot be read,
    // and the box then keeps what it showed. Marker n (from 1) is captioned
    // with its number between two blanks, sits at (x, y) pixels on the
    // picture with the hint as tool tip, and shows only when x > 0.
    struct Marcador {
        int x = 0, y = 0;
        std::string dica;
    };
    bool carregarFigura(const std::string& caminho);
    void definirMarcadores(const std::vector<Marcador>& marcadores);
    void limparMarcadores();
    int contarMarcadores() const;
    bool marcadorVisivel(int n) const;
    std::string legendaMarcador(int n) const;
    int esquerdaMarcador(int n) const;
    int topoMarcador(int n) const;
    void moverMarcador(int n, int esquerda, int topo);
    // Marker n and the label cell of row n - 1 in yellow, every other marker
    // and label cell in their own colours; 0 marks none.
    void realcar(int n);
    int realcado() const;  // the marker shown in yellow, 0 none
    // The picture column beside the pages, and the "?" button that shows it.
    void definirFiguraVisivel(bool visivel);
    bool figuraVisivel() const;
    void definirAjudaVisivel(bool visivel);
    bool ajudaVisivel() const;
    // The window's title bar.
    void definirLegendaJanela(const std::string& legenda);
    std::string legendaJanela() const;
    // The heading over the rows of the page shown: its table's title.
    std::string legendaPagina() const;

    // The mouse on the picture and its markers, and the keys and buttons the
    // owner handles: `botao` 1 left, 2 right, 0 none; (x, y) pixels inside
    // the marker or the picture.
    std::function<void(int n, int botao, int x, int y)> aoMarcadorPressionado, aoMarcadorMovido, aoMarcadorSolto;
    std::function<void(int n)> aoClicarMarcador;
    std::function<void(int botao, int x, int y)> aoFiguraPressionada, aoFiguraMovida;
    std::function<void(int linha)> aoPassarLinha;  // the pointer over a grid row
    std::function<void()> aoAjuda;                 // the "?" button
    std::function<void()> aoF1;                    // F1 anywhere in the panel
    std::function<void()> aoOkDireito;             // a right click on OK

    // As the hand does, for drivers.
    void eventoMarcador(int n, int tipo, int botao, int x, int y);  // tipo 0 down, 1 move, 2 up, 3 click
    void eventoFigura(int tipo, int botao, int x, int y);           // tipo 0 down, 1 move
    void passarLinha(int linha);
    void pressionarAjuda();
    void pressionarF1();
    void pressionarOkDireito();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

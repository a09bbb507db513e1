// The calculator's window: the first page of the parameter panel's window (a
// caption, the expression line and a pad of keys laid out by its owner), with
// the panel's OK and ESC, shown modally on its own or over a parameter dialog
// that calls it from a row (the rows' page then waits, and shows again after);
// what the keys do is the calculator's rules (calculadora.h).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

class JanelaCalculadora {
public:
    JanelaCalculadora();
    ~JanelaCalculadora();
    JanelaCalculadora(const JanelaCalculadora&) = delete;
    JanelaCalculadora& operator=(const JanelaCalculadora&) = delete;

    // One key: `id` is what a press reports; the position in twips.
    struct Tecla {
        int id = 0;
        std::string legenda, dica;
        int esquerda = 0, topo = 0, largura = 405, altura = 360;
    };
    void definirTeclas(const std::vector<Tecla>& teclas);
    // The captions that do not show whole on their keys in the font the
    // keys are drawn with (none is the rule).
    std::vector<std::string> legendasCortadas() const;
    // The window's picture as shown, written as PNG; false on failure.
    bool gravarCaptura(const std::string& arquivo) const;
    void definirLegenda(const std::string& legenda);  // the title above the line
    std::string legenda() const;

    // The line, its caret and selection (characters from 0).
    void definirTexto(const std::string& texto);
    std::string texto() const;
    int posicaoCursor() const;
    int comprimentoSelecao() const;
    void definirCursor(int posicao, int comprimentoSelecao = 0);

    // A key pressed; every change of the line; a key of the line that the
    // owner handles (13 Enter, 27 Esc, 112 F1); OK; ESC and the close box.
    std::function<void(int id)> aoTecla;
    std::function<void(const std::string& texto)> aoMudar;
    std::function<void(int codigo)> aoTeclaLinha;
    std::function<void()> aoOk, aoEsc;

    // The variables page beside the keys (tab 0, captioned by the caption
    // given, else `legendaPagina`): tab 1, a grid of the variables (row 0 the
    // header), enabled only while there are variables; a click on a cell
    // reaches `aoClicarVariavel`. The tabs are set while the calculator shows
    // and put back as they were when it ends.
    void definirVariaveis(const std::vector<std::vector<std::string>>& celulas, const std::string& legendaPagina,
                          const std::string& legendaVariaveis);
    void definirAbaVariaveisHabilitada(bool habilitada);
    bool abaVariaveisHabilitada() const;
    int abaAtual() const;
    void definirAbaAtual(int aba);  // a disabled tab is not shown
    std::string textoVariavel(int linha, int coluna) const;
    std::function<void(int linha, int coluna)> aoClicarVariavel;
    void clicarVariavel(int linha, int coluna);  // as the mouse does

    // What a user's hand does, for drivers.
    void pressionar(int id);
    void digitar(const std::string& texto);  // typed at the caret
    void teclaLinha(int codigo);
    void pressionarOk();
    void pressionarEsc();

    // Shows the window modally until `fechar`. Under the test script it
    // records its caption and line, takes the next step "calculadora" (its
    // action runs as if the window were open) and, unless the action closed
    // it, puts the step's text (or its non-zero answer) into the line and
    // presses OK, or presses ESC when the step has neither.
    void mostrarModal();
    void fechar();
    // Hides the window for a while (a pick on the sketch) and shows it again.
    void ocultar();
    void reexibir();
    bool aberta() const;

    bool salvarPng(const std::string& caminho);
    // The line's and the key pad's controls, for drivers that look at what
    // the window shows of them.
    void* controleLinha();
    void* controleTeclado();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

// The small modal value windows, laid out of platform controls: three value
// boxes with a button beside each, a list to choose one value from, a row of
// picture buttons to choose one of, and a grid of cells edited in place; each
// with OK and ESC (the picture row with ESC only). What their keys and
// buttons mean is their owner's.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/controles.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/formulario.h"

// Window placement in twips (15 per pixel).
struct PosicaoJanela {
    int esquerda = 0, topo = 0;
};

// The mouse pointer kept on a window's ESC button while the window shows:
// where it was is put back when the window hides.
class PonteiroNoEsc {
public:
    void definir(int dx, int dy);
    void mover(void* esc);
    void devolver();

private:
    bool ativo_ = false;
    int dx_ = 0, dy_ = 0;
    plataforma::PontoTela salvo_;
    bool movido_ = false;
};

// How a value window shows modally and closes, the same for all four. It
// does not own the form: each window keeps its form last among its members,
// so that the form, which takes the controls' widgets with it, is destroyed
// before the controls.
class ExibicaoModal {
public:
    explicit ExibicaoModal(plataforma::Formulario& janela) : janela_(janela) {}

    // What one window adds to a showing.
    struct Modo {
        const char* tipo = "";  // the kind of step the test script gives it
        // Under the script, run first (the window's activation); may be empty.
        std::function<void()> ativar;
        // Under the script, what the step records as the window's text.
        std::function<std::string()> textoRegistrado;
        // Under the script, the step's answer and text, while the window is open.
        std::function<void(int resposta, const std::string& texto)> responder;
        // Before a real showing (size, focus); may be empty.
        std::function<void()> preparar;
        // The real showing's description, after `preparar`.
        std::function<std::string()> descricao;
    };

    // Shows the form modally until `fechar`. Under the test script nothing is
    // shown: the window activates, the step of its kind is taken (recording
    // the form's title and the window's text), its action runs while the
    // window counts as open, and unless the action closed it the answer is
    // given to the window.
    void mostrarModal(const Modo& modo);
    void fechar();
    void ocultar();  // out of sight while a pick or the calculator runs
    // Back, activated again by `ativar` under the script.
    void reexibir(const std::function<void()>& ativar);
    bool aberta() const { return aberta_; }
    // The form as it is drawn, written to a PNG file; false when it fails.
    bool gravarImagem(const std::string& arquivo) const;

private:
    plataforma::Formulario& janela_;
    bool aberta_ = false;
    bool roteiro_ = false;  // a scripted showing: nothing is shown
};

// Three value boxes, each with a button beside it, and OK and ESC.
class JanelaValores {
public:
    JanelaValores();
    ~JanelaValores();
    JanelaValores(const JanelaValores&) = delete;
    JanelaValores& operator=(const JanelaValores&) = delete;

    void definirLegendaJanela(const std::string& legenda);
    std::string valor(int i) const;  // boxes 0 to 2
    void definirValor(int i, const std::string& texto, bool cursorNoFim = true);
    std::string legenda(int i) const;  // the button beside box i
    void definirLegenda(int i, const std::string& legenda);
    void definirHabilitado(int i, bool habilitado);  // box i and its button
    // The grey text box i shows while empty: what the box counts as then.
    void definirIndicativo(int i, const std::string& texto);
    std::string indicativo(int i) const;
    bool habilitado(int i) const;
    void focar(int i);  // the focus into box i
    int caixaFocada() const;  // -1 when no box has the focus

    void posicionar(const PosicaoJanela& posicao);
    PosicaoJanela posicao() const;
    int largura() const;  // twips
    int altura() const;

    // The window became active (each showing, also after a pause); a button
    // pressed; the right mouse button pressed on a button; a key (13 Enter,
    // 27 Esc, 33 Page Up, 34 Page Down, 38 Up, 40 Down) in box or on button i;
    // OK; ESC and the close box.
    std::function<void()> aoAtivar;
    std::function<void(int i)> aoBotao;
    std::function<void(int i)> aoBotaoDireito;
    std::function<void(int i, int codigo)> aoTecla;
    std::function<void()> aoOk, aoEsc;

    // What a user's hand does, for drivers.
    void pressionarBotao(int i);  // nothing while disabled
    void pressionarBotaoDireito(int i);
    void pressionarTecla(int i, int codigo);
    void pressionarOk();
    void pressionarEsc();

    // Shows the window modally until `fechar`. Under the test script it takes
    // the next step "xy" (recording the three button captions, one a
    // line); its action runs while the window counts as open; then, unless
    // the action closed it, the step's text (one value a line) fills the
    // boxes and a non-zero answer presses OK, else ESC.
    void mostrarModal();
    void fechar();
    void ocultar();   // out of sight while a pick or the calculator runs
    void reexibir();  // back, activated again
    bool aberta() const;

    // The window as it is drawn, written to a PNG file; false when it fails.
    bool gravarImagem(const std::string& arquivo) const;

private:
    plataforma::Grupo grade_;
    std::array<std::unique_ptr<plataforma::Botao>, 3> botoes_;
    std::array<plataforma::CaixaTexto, 3> caixas_;
    plataforma::Botao ok_{"OK"}, esc_{"ESC"};
    int caixaFocada_ = -1;
    // After the controls: destroyed before them, it takes their widgets with it.
    plataforma::Formulario janela_;
    ExibicaoModal exibicao_{janela_};
};

// A list of values of which one is chosen (or typed), with OK and ESC.
class JanelaEscolha {
public:
    JanelaEscolha();
    ~JanelaEscolha();
    JanelaEscolha(const JanelaEscolha&) = delete;
    JanelaEscolha& operator=(const JanelaEscolha&) = delete;

    void definirLegendaJanela(const std::string& legenda);
    std::string legendaJanela() const;
    void limpar();
    void acrescentar(const std::string& item);
    std::vector<std::string> itens() const;
    std::string texto() const;
    void definirTexto(const std::string& texto);
    void escolher(int indice);  // the item (from 0) becomes the text
    void posicionar(const PosicaoJanela& posicao);
    // While the window shows, the mouse pointer rests on its ESC button,
    // `dx`, `dy` pixels from the button's corner, and goes back where it was
    // when the window hides.
    void definirPonteiroNoEsc(int dx, int dy);

    // A key in the list (13 Enter, 27 Esc); OK; ESC and the close box.
    std::function<void(int codigo)> aoTecla;
    std::function<void()> aoOk, aoEsc;

    void pressionarTecla(int codigo);
    void pressionarOk();
    void pressionarEsc();

    // Modal until `fechar`. Scripted: step "escolha" (recorded: the caption
    // as title, the items one a line); after its action, unless closed, a
    // non-empty step text becomes the list's text and a non-zero answer
    // presses OK, else ESC.
    void mostrarModal();
    void fechar();
    bool aberta() const;

    bool gravarImagem(const std::string& arquivo) const;

private:
    plataforma::CaixaCombinacao lista_;
    plataforma::Botao ok_{"OK"}, esc_{"ESC"};
    PonteiroNoEsc ponteiro_;
    // After the controls: destroyed before them, it takes their widgets with it.
    plataforma::Formulario janela_;
    ExibicaoModal exibicao_{janela_};
};

// A row of picture buttons of which one is chosen, and ESC. Each button has a
// value: 0 up, 1 down, 2 greyed.
class JanelaBotoesImagem {
public:
    explicit JanelaBotoesImagem(int quantidade);
    ~JanelaBotoesImagem();
    JanelaBotoesImagem(const JanelaBotoesImagem&) = delete;
    JanelaBotoesImagem& operator=(const JanelaBotoesImagem&) = delete;

    int quantidade() const;
    void definirLegendaJanela(const std::string& legenda);
    void definirBotao(int i, const std::string& legenda, const std::string& dica);
    std::string dica(int i) const;
    int valor(int i) const;
    void definirValor(int i, int valor);

    // The window became active; the mouse released over button i; Enter on
    // button i; ESC and the close box.
    std::function<void()> aoAtivar;
    std::function<void(int i)> aoSoltar;
    std::function<void(int i)> aoEnter;
    std::function<void()> aoEsc;

    void soltarSobre(int i);
    void enterEm(int i);
    void pressionarEsc();

    // Modal until `fechar`. Scripted: step "botoes" (recorded: the tips, one
    // a line); after its action, unless closed, an answer k from 1 releases
    // the mouse over button k - 1, any other answer presses ESC.
    void mostrarModal();
    void fechar();
    bool aberta() const;

    bool gravarImagem(const std::string& arquivo) const;

private:
    plataforma::Grupo grade_;
    std::vector<std::unique_ptr<plataforma::BotaoFerramenta>> botoes_;
    std::vector<int> valores_;
    plataforma::Botao esc_{"ESC"};
    // After the controls: destroyed before them, it takes their widgets with it.
    plataforma::Formulario janela_;
    ExibicaoModal exibicao_{janela_};
};

// A grid of text cells (row 0 the header) edited by its owner, with OK and
// ESC. Colours are 0x00BBGGRR, -1 the default.
class JanelaGrade {
public:
    JanelaGrade();
    ~JanelaGrade();
    JanelaGrade(const JanelaGrade&) = delete;
    JanelaGrade& operator=(const JanelaGrade&) = delete;

    void definirLegendaJanela(const std::string& legenda);
    int linhas() const;
    int colunas() const;
    void definirTamanho(int linhas, int colunas);  // keeps the texts that still fit
    void limpar();  // every text empty, every colour the default
    std::string texto(int linha, int coluna) const;
    void definirTexto(int linha, int coluna, const std::string& texto);
    int32_t corFundo(int linha, int coluna) const;
    void definirCorFundo(int linha, int coluna, int32_t cor);
    int linhaAtual() const;
    int colunaAtual() const;
    void definirCelulaAtual(int linha, int coluna);
    int linhaTopo() const;  // the first row shown below the header
    void posicionar(const PosicaoJanela& posicao);
    // While the window shows, the mouse pointer rests on its ESC button,
    // `dx`, `dy` pixels from the button's corner, and goes back where it was
    // when the window hides.
    void definirPonteiroNoEsc(int dx, int dy);

    // The window became active; a double click on the current cell; a
    // character typed on it; a key pressed on it (8 Backspace, 46 Delete,
    // 112 F1, ...; true when the owner took it); the current cell changed; the
    // pointer moved over row r; a click on a cell (already current); OK; ESC
    // and the close box.
    std::function<void()> aoAtivar;
    std::function<void()> aoDuploClique;
    std::function<void(int caractere)> aoCaractere;
    std::function<bool(int codigo)> aoTecla;
    std::function<void(int linha, int coluna)> aoEntrarCelula;
    std::function<void(int linha)> aoMoverSobre;
    std::function<void()> aoClicar;
    std::function<void()> aoOk, aoEsc;

    // What a user's hand does, for drivers: the cell becomes current first.
    void duploClique(int linha, int coluna);
    void digitar(int linha, int coluna, const std::string& caracteres);
    bool pressionarTecla(int linha, int coluna, int codigo);
    void clicar(int linha, int coluna);
    void moverSobre(int linha);
    void pressionarOk();
    void pressionarEsc();

    // Modal until `fechar`. Scripted: step "grade" (recorded: the caption as
    // title, the rows with their cells separated by tabs); after its action,
    // unless closed, a non-zero answer presses OK, else ESC.
    void mostrarModal();
    void fechar();
    void ocultar();
    void reexibir();
    bool aberta() const;

    bool gravarImagem(const std::string& arquivo) const;

private:
    plataforma::TabelaTextos tabela_;
    plataforma::Botao ok_{"OK"}, esc_{"ESC"};
    PonteiroNoEsc ponteiro_;
    // After the controls: destroyed before them, it takes their widgets with it.
    plataforma::Formulario janela_;
    ExibicaoModal exibicao_{janela_};
};

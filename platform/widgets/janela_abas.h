// A modal window of tabs over a row of command buttons; each tab holds rows of
// fields (text boxes, check boxes, colour swatches, lists, captions). What the
// fields mean is the owner's: the window reports every change and click.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plataforma {

class JanelaAbas {
public:
    JanelaAbas();
    ~JanelaAbas();
    JanelaAbas(const JanelaAbas&) = delete;
    JanelaAbas& operator=(const JanelaAbas&) = delete;

    enum class Tipo { texto, marca, cor, lista, rotulo };
    struct Campo {
        int aba = 0;
        Tipo tipo = Tipo::texto;
        std::string legenda;   // the caption beside the field (a check box's own caption)
        std::string dica;      // tool tip of caption and field
        std::string valor;     // text of a text box, a list's current text or a caption's text
        bool marcado = false;  // check box
        int32_t cor = 0;       // colour swatch (0x00BBGGRR)
        std::vector<std::string> itens;  // list entries
        bool aoLado = false;   // on the row of the tab's field before it, without a caption
        bool destaque = false; // an input shown on the light background of a field in use
    };

    // `nome` is what the test script records as the title.
    void definirTitulo(const std::string& nome, const std::string& legenda);
    // Captions and tool tips of the button row, from the left.
    void definirBotoes(const std::vector<std::pair<std::string, std::string>>& botoes);
    // Tabs with their captions; a tab's hint becomes the tab bar's tool tip while it is shown.
    void definirAbas(const std::vector<std::pair<std::string, std::string>>& abas);
    int acrescentarCampo(const Campo& campo);  // the field's number, from 0
    // A control of platform/controles.h (its widget()) as a row of a tab, with
    // a caption and tool tip beside it ("" none); the window holds it from now on.
    void acrescentarControle(int aba, void* controle, const std::string& legenda = "", const std::string& dica = "");
    int contarCampos() const;
    const Campo& campo(int numero) const;

    // From code: none of these reports a change to the owner.
    void definirValor(int numero, const std::string& valor);
    void definirMarcado(int numero, bool marcado);
    void definirCor(int numero, int32_t cor);
    void definirItens(int numero, const std::vector<std::string>& itens);  // a list's entries
    // An input's background: the light edge colour of raised controls when
    // `destaque` (the input counts), the button face colour otherwise.
    void definirDestaque(int numero, bool destaque);
    // The face of a field's text (a list whose entries are symbols of a face).
    void definirFonte(int numero, const std::string& face, bool negrito, bool italico);
    int abaAtual() const;
    void definirAbaAtual(int aba);
    // Tabs, buttons and fields shown or hidden (a hidden field hides its caption too).
    void definirAbaVisivel(int aba, bool visivel);
    bool abaVisivel(int aba) const;
    void definirBotaoVisivel(int botao, bool visivel);
    bool botaoVisivel(int botao) const;
    void definirCampoVisivel(int numero, bool visivel);
    bool campoVisivel(int numero) const;

    // A typed text, a check box clicked or a list entry chosen reaches
    // `aoAlterar` (the new state already in the field); a swatch or a caption
    // clicked reaches `aoClicar`; a button `aoBotao` (0 from the left); the
    // close box is button 0.
    std::function<void(int numero)> aoAlterar;
    std::function<void(int numero)> aoClicar;
    std::function<void(int botao)> aoBotao;
    std::function<void(int aba)> aoTrocarAba;
    // A double click on a text box or a caption field.
    std::function<void(int numero)> aoDuploClique;
    // Up (38) or Down (40) in a text box reaches `aoTeclaCampo` first; true
    // when the owner took the key (the box then never sees it).
    std::function<bool(int numero, int codigo)> aoTeclaCampo;
    // A text box takes the focus with its whole text selected.
    void focarCampo(int numero);
    int campoFocado() const;  // the field focarCampo named last, -1 none
    bool textoSelecionado(int numero) const;  // the whole text of a text box is selected

    // What a user's hand does, for drivers.
    void digitar(int numero, const std::string& texto);
    void alternar(int numero);  // a click on a check box
    void clicar(int numero);
    void duploClique(int numero);
    bool teclaCampo(int numero, int codigo);  // a key in a text box, as the filter hands it
    void pressionar(int botao);
    void escolherAba(int aba);

    // Shows the window modally until `fechar`. Under the test script it
    // records the tabs shown (a first line "tabs<TAB>" and their numbers,
    // blank-separated) and every field shown ("caption<TAB>value" lines, a
    // check box's value "1" or "0", a swatch's its colour), takes the next step "abas" (its action
    // runs as if the window were open) and presses button 1 (a non-zero
    // answer) or button 0 unless the action closed the window.
    void mostrarModal();
    void fechar();
    bool visivel() const;
    // The window's top-left corner on the screen, in pixels: where the next
    // showing puts it.
    void mover(int x, int y);
    void posicao(int& x, int& y) const;

    bool salvarPng(const std::string& caminho);  // the window as it shows, for a look

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

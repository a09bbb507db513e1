// The bank viewer's window: a tool bar with a page box, six picture cells in
// two rows of three, each with its name label, and above each cell a total
// box and a total label; shown modally. What the controls do is its owner's.
// Built of the platform's form, command bar, text boxes, labels and picture
// surfaces, placed where the window's twips put them.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/widgets/controles.h"
#include "platform/widgets/formulario.h"
#include "platform/widgets/superficie.h"

class JanelaBanco {
public:
    static constexpr int numCelulas = 6;

    JanelaBanco();
    ~JanelaBanco();
    JanelaBanco(const JanelaBanco&) = delete;
    JanelaBanco& operator=(const JanelaBanco&) = delete;

    void definirLegenda(const std::string& legenda);
    std::string legenda() const;

    // The tool bar: (key, tool tip) in order; the key "pagina" holds the
    // page box instead of a button. A button's caption is its tool tip's
    // text without the closing full stop (its key only when it has none).
    void definirBotoes(const std::vector<std::pair<std::string, std::string>>& botoes);
    void definirDica(const std::string& chave, const std::string& dica);
    std::string dica(const std::string& chave) const;
    std::string legendaBotao(const std::string& chave) const;
    void definirBotaoVisivel(const std::string& chave, bool visivel);
    bool botaoVisivel(const std::string& chave) const;
    void definirBotaoHabilitado(const std::string& chave, bool habilitado);
    bool botaoHabilitado(const std::string& chave) const;

    // The page box; every change of its text is reported (also a change made
    // through `definirPagina`, as the box of a form does).
    void definirPagina(const std::string& texto);
    std::string pagina() const;

    // Cell i (0 to 5): its surface (drawn on by the owner, shown as it is
    // refreshed), back colour (0x00BBGGRR), tool tip and name label.
    plataforma::SuperficieRaster& celula(int i);
    void definirCorCelula(int i, int32_t cor);
    int32_t corCelula(int i) const;
    void definirDicaCelula(int i, const std::string& dica);
    std::string dicaCelula(int i) const;
    void definirNomeCelula(int i, const std::string& nome);
    std::string nomeCelula(int i) const;

    // The total box and the total label above cell i.
    void definirTotal(int i, const std::string& texto);
    std::string total(int i) const;
    void definirTotalVisivel(int i, bool visivel);
    bool totalVisivel(int i) const;
    void definirCorTotal(int i, int32_t cor);
    int32_t corTotal(int i) const;
    void definirDicaTotal(int i, const std::string& dica);
    void definirAplicado(int i, const std::string& texto);
    std::string aplicado(int i) const;
    void definirAplicadoVisivel(int i, bool visivel);
    bool aplicadoVisivel(int i) const;
    void definirCorAplicado(int i, int32_t cor);
    int32_t corAplicado(int i) const;
    void definirDicaAplicado(int i, const std::string& dica);

    // Events: a tool bar button; the page box changed; a cell clicked or
    // double-clicked; a key pressed on a cell (classic codes: 13 Enter, 27
    // Esc, 37 to 40 the arrows) and the character it typed; a total box or
    // label clicked; the close box.
    std::function<void(const std::string& chave)> aoBotao;
    std::function<void()> aoMudarPagina;
    std::function<void(int i)> aoClicarCelula, aoDuploClique;
    std::function<void(int i, int codigo)> aoTecla;
    std::function<void(int i, int caractere)> aoCaractere;
    std::function<void(int i)> aoClicarTotal, aoClicarAplicado;
    std::function<void()> aoFechar;
    // Told each time the window becomes shown (after `mostrarModal` and
    // after `reexibir`).
    std::function<void()> aoAtivar;

    // What a user's hand does, for drivers: each goes through the owner's
    // event as the real control would (a hidden or disabled button does nothing).
    void clicarBotao(const std::string& chave);
    void digitarPagina(const std::string& texto);
    void clicarCelula(int i);
    void duploCliqueCelula(int i);
    void teclaCelula(int i, int codigo, int caractere = 0);
    void clicarTotal(int i);
    void clicarAplicado(int i);
    void fecharPelaCaixa();

    // Shows the window modally until `fechar`. Under the test script it
    // records its caption, takes the next step "visualizador" and runs its action
    // as if the window were open; a step that leaves it open closes it
    // through the close box.
    void mostrarModal();
    void fechar();
    bool aberta() const;
    // Hides the window for a while (a dialog of its own, picks on the
    // sketch) and shows it again.
    void ocultar();
    void reexibir();

    bool salvarPng(const std::string& caminho);

private:
    // The controls before the form: the form, destroyed first, takes their
    // widgets with it; the surfaces outlive the cells that show them.
    std::array<std::unique_ptr<plataforma::SuperficieRaster>, numCelulas> superficies_;
    plataforma::CaixaTexto pagina_;
    plataforma::BarraComandos barra_;
    std::array<plataforma::SuperficieImagem, numCelulas> celulas_;
    std::array<plataforma::Rotulo, numCelulas> nomes_;
    std::array<plataforma::CaixaTexto, numCelulas> totais_;
    std::array<plataforma::Rotulo, numCelulas> aplicados_;
    std::array<bool, numCelulas> totalVisivel_{}, aplicadoVisivel_{};
    std::array<int32_t, numCelulas> coresCelula_{}, coresTotal_{}, coresAplicado_{};
    plataforma::Painel area_;
    plataforma::Formulario janela_;
    bool aberta_ = false;
    bool oculta_ = false;
};

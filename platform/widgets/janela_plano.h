// The set-up plan window's widgets: the ESC and OK buttons on the top row,
// the description boxes with their caption labels on the left, the four
// instrument check boxes with the explanation box on the right, and below
// them the picture box. Places are in twips, as the window's design gives
// them. What each event does is its owner's.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/widgets/superficie.h"

namespace plataforma {

class JanelaPlano {
public:
    // The text boxes txt(0) to txt(12); txt(7) is the instruments' box.
    static constexpr int numCaixas = 13;
    static constexpr int numRotulos = 12;  // Label1(0) to Label1(11)
    static constexpr int numCalibres = 4;

    JanelaPlano();
    ~JanelaPlano();
    JanelaPlano(const JanelaPlano&) = delete;
    JanelaPlano& operator=(const JanelaPlano&) = delete;

    // Captions: the window, the buttons, the three frames (1 to 3), a label,
    // a check box.
    void definirTitulo(const std::string& titulo);
    void definirLegendasBotoes(const std::string& esc, const std::string& ok);
    void definirLegendaQuadro(int quadro, const std::string& legenda);
    void definirLegendaRotulo(int rotulo, const std::string& legenda);
    std::string legendaRotulo(int rotulo) const;
    void definirLegendaCalibre(int calibre, const std::string& legenda);

    // The boxes and ticks; set from code, they report no event.
    std::string texto(int caixa) const;
    void definirTexto(int caixa, const std::string& texto);
    bool calibre(int k) const;
    void definirCalibre(int k, bool marcado);
    // The focus inside the window: the box or check box that holds it (-1
    // none), and moving it to a box.
    int caixaComFoco() const;
    int calibreComFoco() const;
    void focarCaixa(int caixa);

    // The picture box's picture: white until drawn on; its inner size in
    // pixels.
    SuperficieRaster& imagem();
    int larguraImagem() const;
    int alturaImagem() const;
    // The picture as PNG bytes; false when it cannot be encoded.
    bool imagemEmPng(std::string& bytes) const;

    // Shows the window modally, activated; returns when `fechar` runs.
    // Scripted: the step "plano" drives it and must close it.
    void mostrar();
    void fechar();
    bool aberta() const;
    // Hides it while its modal showing goes on (the sketch is the user's
    // meanwhile), and shows it again, activated.
    void ocultar();
    void reexibir();
    bool visivel() const;
    bool gravarCaptura(const std::string& arquivo) const;

    // Events: activated; a label clicked; a check box clicked (its tick
    // already changed); a box's text changed by the user; the picture
    // clicked; the buttons; the title bar's close box.
    std::function<void()> aoAtivar;
    std::function<void(int rotulo)> aoClicarRotulo;
    std::function<void(int calibre)> aoClicarCalibre;
    std::function<void(int caixa)> aoMudarTexto;
    std::function<void()> aoClicarImagem;
    std::function<void()> aoOk;
    std::function<void()> aoEsc;
    std::function<void()> aoFecharCaixa;

    // What a user does, through the toolkit's own road: types a text into a
    // box (it replaces the box's text), clicks a label, a check box, the
    // picture, a button, the close box.
    void digitar(int caixa, const std::string& texto);
    void clicarRotulo(int rotulo);
    void clicarCalibre(int k);
    void clicarImagem();
    void clicarOk();
    void clicarEsc();
    void fecharPelaCaixa();

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

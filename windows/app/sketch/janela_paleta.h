// A small tool window (no minimise or maximise box, not in the task bar,
// fixed size) holding one row of picture buttons and nothing else: a click
// on a button or the close box is all it answers. Laid out of platform
// controls; what the buttons mean is its owner's.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/formulario.h"
#include "windows/app/dialogs/janelas_valores.h"

class JanelaPaleta {
public:
    explicit JanelaPaleta(int quantidade);
    ~JanelaPaleta();
    JanelaPaleta(const JanelaPaleta&) = delete;
    JanelaPaleta& operator=(const JanelaPaleta&) = delete;

    int quantidade() const;
    void definirLegendaJanela(const std::string& legenda);
    std::string legendaJanela() const;
    // Button i's picture (`largura` by `altura` pixels, row by row, RGB with
    // red in the low byte) and tip.
    void definirBotao(int i, int largura, int altura, const std::vector<int32_t>& pixels, const std::string& dica);
    std::string dica(int i) const;
    void posicionar(const PosicaoJanela& posicao);  // twips
    PosicaoJanela posicao() const;

    // Each showing; a button clicked; the close box; the window hidden.
    std::function<void()> aoAtivar;
    std::function<void(int i)> aoBotao;
    std::function<void()> aoFechar;
    std::function<void()> aoDesativar;

    void clicarBotao(int i);
    void pressionarFechar();

    // Modal until `ocultar`. Scripted: step "paleta" (recorded: the caption
    // as title, the tips one a line); after its action, unless hidden, an
    // answer k from 1 clicks button k - 1, any other answer the close box.
    void mostrarModal();
    void ocultar();
    bool aberta() const;

    bool gravarImagem(const std::string& arquivo) const;

private:
    std::vector<std::unique_ptr<plataforma::BotaoFerramenta>> botoes_;
    // Last: destroyed first, it takes the controls' widgets with it.
    plataforma::Formulario janela_{plataforma::Formulario::Tipo::ferramenta};
    bool aberta_ = false;
};

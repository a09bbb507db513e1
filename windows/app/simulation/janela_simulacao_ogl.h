// The 3D simulation's companion window: a bar of two-state buttons, the ISO
// program in a text box (its lines coloured, read-only or editable), readouts
// of the coordinates and words of the line being simulated, a progress bar,
// a speed scroll bar, a slow-motion switch and the step timer. What every
// control means is its owner's. Built of the platform's form, switch bar,
// rich-text box, read-out labels, scroll bar, check box and timer.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/widgets/caixa_texto_rico.h"
#include "platform/widgets/controles.h"
#include "platform/widgets/formulario.h"
#include "platform/widgets/janela.h"
#include "platform/texto_rico.h"

class JanelaSimulacaoOGL {
public:
    // The box shows `documento`, which outlives the window.
    explicit JanelaSimulacaoOGL(plataforma::TextoRico& documento);
    ~JanelaSimulacaoOGL();
    JanelaSimulacaoOGL(const JanelaSimulacaoOGL&) = delete;
    JanelaSimulacaoOGL& operator=(const JanelaSimulacaoOGL&) = delete;

    plataforma::BarraFerramentas& barra();

    void definirTitulo(const std::string& titulo);
    std::string titulo() const;
    // The height its controls are laid out for, pixels.
    static constexpr int alturaPropria = 260;
    // Shown without a modal wait, its frame's corner at (x, y) and its
    // client area of the size given (pixels, screen; never narrower than its
    // controls allow).
    void mostrar(int x, int y, int largura, int altura);
    void esconder();
    bool visivel() const;
    void posicao(int& x, int& y, int& largura, int& altura) const;
    // With the window system's frame, and that frame's widths (0 before the
    // first showing).
    void posicaoComMoldura(int& x, int& y, int& largura, int& altura) const;
    void moldura(int& esquerda, int& topo, int& direita, int& baixo) const;
    // The close box (never closes by itself).
    std::function<void()> aoPedirFechar;

    // ---- The ISO box ----
    // The document into the box (text, colours, selection); the caret the
    // user set back into the document.
    void carregarDocumento();
    void mostrarSelecao();
    void lerSelecao();
    void definirBloqueada(bool bloqueada);
    // The box fills the window (the other controls hidden) or not.
    void definirCaixaCheia(bool cheia);
    bool caixaCheia() const;
    // A key pressed in the box (classic codes, the arrows included; shift 1
    // Shift, 2 Ctrl): true swallows it. Then its character: the character
    // to insert, 0 to swallow it.
    std::function<bool(int codigo, int shift)> aoTeclaCaixa;
    std::function<int(int caractere)> aoCaractereCaixa;
    std::function<void(int botao, int shift)> aoMouseCaixa;
    std::function<void()> aoDuploCliqueCaixa;
    // Events through the toolkit's road, for tests: a key with the text it
    // types, a double click at a byte of the document, a button press.
    void simularTeclaCaixa(int codigo, int shift, const std::string& caractere);
    void simularDuploCliqueCaixa(int32_t byte);
    void simularMouseCaixa(int botao, int shift);

    // ---- Readouts, progress, speed, slow motion ----
    // 0 X, 1 Y, 2 Z, 3 C, 4 to 6 the three G words, 7 M, 8 F, 9 S, 10 N.
    void definirLeitura(int indice, const std::string& texto);
    std::string leitura(int indice) const;
    void definirProgresso(int percentual);  // below 0 hides the bar
    int percentualProgresso() const;
    bool progressoVisivel() const;
    void definirVelocidade(int valor, int minimo, int maximo);
    int velocidade() const;
    std::function<void(int valor)> aoMudarVelocidade;
    void definirLento(bool lento);
    bool lento() const;
    std::function<void(bool lento)> aoMudarLento;
    void darFocoVelocidade();

    // The step timer: one tick every `milissegundos` while it runs.
    void ligarTemporizador(int milissegundos);
    void desligarTemporizador();
    bool temporizadorLigado() const;
    std::function<void()> aoTemporizador;

    bool gravarCaptura(const std::string& arquivo) const;

private:
    // The controls before the form: the form, destroyed first, takes their
    // widgets with it.
    plataforma::BarraFerramentas barra_;
    plataforma::Grupo lugarBarra_;
    plataforma::CaixaTextoRico caixa_;
    std::array<plataforma::Rotulo, 11> leituras_;
    std::array<plataforma::Rotulo, 9> titulos_;
    plataforma::Grupo palavrasG_;
    plataforma::BarraProgresso progresso_{true};
    plataforma::BarraRolagem velocidade_;
    plataforma::CaixaMarcacao lento_{"F3"};
    plataforma::Grupo controles_;
    plataforma::Temporizador temporizador_;
    plataforma::Formulario janela_{plataforma::Formulario::Tipo::janela};
    bool cheia_ = false;
    bool ajustando_ = false;
};

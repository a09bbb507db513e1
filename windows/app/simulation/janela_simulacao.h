// The control window of the cutting simulation: a window across the top of
// the screen with a bar of two-state buttons, a speed slider (1 to 8), the
// program line being executed, the tool position and the time with its bar.
// Built of the platform's form, switch bar, slider, labels and progress bar.
#pragma once
#include <functional>
#include <string>

#include "platform/widgets/formulario.h"
#include "platform/widgets/janela.h"

class JanelaSimulacao {
public:
    JanelaSimulacao();
    ~JanelaSimulacao();
    JanelaSimulacao(const JanelaSimulacao&) = delete;
    JanelaSimulacao& operator=(const JanelaSimulacao&) = delete;

    // The bar of switches (its buttons keep their state whether shown or not).
    plataforma::BarraFerramentas& barra();

    void definirTitulo(const std::string& titulo);
    std::string titulo() const;
    // Shown modally (the other windows take no input) but without waiting,
    // at (x, y) with the width given in pixels; the owner's loop keeps the
    // control while it is shown.
    void mostrar(int x, int y, int largura);
    void esconder();
    bool visivel() const;

    // The slider: the position shown (1 to 8); a move by the user reports
    // the new position through `aoMudarVelocidade`.
    void definirVelocidade(int velocidade);
    int velocidade() const;
    std::function<void(int velocidade)> aoMudarVelocidade;

    void definirLinhaISO(const std::string& texto);
    std::string linhaISO() const;
    void definirPosicao(const std::string& x, const std::string& y);
    // The elapsed time and the share (0 to 1) of the path already covered.
    void definirTempo(const std::string& texto, double fracao);
    std::string tempo() const;

    // A key pressed in the window: the classic code (13 Enter, 32 Space,
    // 107 and 109 the numeric pad's + and -, 113 F2, 114 F3).
    std::function<void(int codigo)> aoTecla;
    // A request to close the window (its close box, Alt+F4): the window is
    // never closed by it; the owner decides what the request means.
    std::function<void()> aoPedirFechar;

    // The user's actions as real toolkit events, for tests.
    void simularTecla(int codigo);
    void simularPedidoFechar();

    bool gravarCaptura(const std::string& arquivo) const;
    // Where the window stands on the screen and its size (pixels).
    void posicao(int& x, int& y, int& largura, int& altura) const;

private:
    // The controls before the form: the form, destroyed first, takes their
    // widgets with it.
    plataforma::BarraFerramentas barra_;
    plataforma::Deslizador deslizador_{1, 8};
    plataforma::Rotulo velocidade_, posicao_, tempo_, linhaISO_;
    plataforma::BarraProgresso progresso_;
    plataforma::Formulario janela_{plataforma::Formulario::Tipo::janela};
};

// The form and its plain controls, driven through the toolkit's own events:
// the close box with and without an owner, Escape on a dialog and on a
// window of its own, the keys it reports, and the bar, box and slider rules
// their owners rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/widgets/formulario.h"
#include "platform/roteiro.h"

namespace {

namespace roteiro = plataforma::roteiro;
using plataforma::Formulario;

class FormularioTeste : public ::testing::Test {
protected:
    void SetUp() override { roteiro::limpar(); }
    void TearDown() override { roteiro::limpar(); }
};

// Without an owner the close box ends the modal wait and hides the form;
// with one, the owner decides and the form stays as it is.
TEST_F(FormularioTeste, CloseBoxEndsTheWaitOnlyWithoutAnOwner) {
    Formulario f;
    f.definirTitulo("T");
    bool visivelNaEspera = false;
    roteiro::acrescentar({"forma", 0, "", [&] {
                              visivelNaEspera = f.visivel() && f.emEspera();
                              f.simularPedidoFechar();
                          }});
    f.mostrarModal("forma", "a form");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(visivelNaEspera);
    EXPECT_FALSE(f.visivel());
    EXPECT_FALSE(f.emEspera());
    ASSERT_FALSE(roteiro::registros().empty());
    EXPECT_EQ(roteiro::registros().back().texto, "a form");

    int pedidos = 0;
    f.aoPedirFechar = [&] { ++pedidos; };
    f.mostrar();
    f.simularPedidoFechar();
    EXPECT_EQ(pedidos, 1);
    EXPECT_TRUE(f.visivel());
    f.fechar();
    EXPECT_FALSE(f.visivel());
}

// Escape asks a dialog to close but is a plain key to a window of its own;
// the numeric pad's + and - have codes of their own.
TEST_F(FormularioTeste, KeysAsClassicCodesAndEscapeByKind) {
    struct Caso {
        Formulario::Tipo tipo;
        int codigo, shift;
        int pedidos;
        std::vector<int> teclas;
    };
    const std::vector<Caso> casos = {
        {Formulario::Tipo::dialogo, 27, 0, 1, {}},
        {Formulario::Tipo::janela, 27, 0, 0, {27}},
        {Formulario::Tipo::janela, 107, 0, 0, {107}},
        {Formulario::Tipo::janela, 109, 0, 0, {109}},
        {Formulario::Tipo::dialogo, 113, 0, 0, {113}},
        {Formulario::Tipo::janela, 13, 2, 0, {13 * 10 + 2}},
    };
    for (const Caso& c : casos) {
        Formulario f(c.tipo);
        int pedidos = 0;
        std::vector<int> teclas;
        f.aoPedirFechar = [&] { ++pedidos; };
        f.aoTecla = [&](int codigo, int shift) { teclas.push_back(shift ? codigo * 10 + shift : codigo); };
        f.simularTecla(c.codigo, c.shift);
        EXPECT_EQ(pedidos, c.pedidos) << c.codigo;
        EXPECT_EQ(teclas, c.teclas) << c.codigo;
    }
}

// A bar button reports its key only while shown and enabled; a control in
// the bar is never clicked as a button; the states are kept while hidden.
TEST_F(FormularioTeste, CommandBarReportsOnlyShownEnabledButtons) {
    plataforma::BarraComandos barra;
    plataforma::CaixaTexto caixa;
    barra.adicionarBotao("a", "A", "first");
    barra.adicionarControle("caixa", caixa.widget());
    barra.adicionarBotao("b", "B", "second");
    std::vector<std::string> clicados;
    barra.aoClicar = [&](const std::string& k) { clicados.push_back(k); };
    barra.definirHabilitado("b", false);
    EXPECT_TRUE(barra.clicar("a"));
    EXPECT_FALSE(barra.clicar("b"));
    EXPECT_FALSE(barra.clicar("caixa"));
    EXPECT_FALSE(barra.clicar("none"));
    barra.definirVisivel("a", false);
    EXPECT_FALSE(barra.clicar("a"));
    EXPECT_EQ(clicados, std::vector<std::string>{"a"});
    EXPECT_FALSE(barra.visivel("a"));
    EXPECT_FALSE(barra.habilitado("b"));
    EXPECT_EQ(barra.dica("b"), "second");
    // Cleared, the bar hands the control back to its owner alive.
    barra.limpar();
    EXPECT_FALSE(barra.existe("a"));
    caixa.definirTexto("still here");
    EXPECT_EQ(caixa.texto(), "still here");
}

// A text box reports every change, from code too; a slider reports the
// user's moves only and stays inside its range.
TEST_F(FormularioTeste, TextBoxReportsEveryChangeSliderOnlyTheUsers) {
    plataforma::CaixaTexto caixa;
    int mudancas = 0;
    caixa.aoMudar = [&] { ++mudancas; };
    caixa.definirTexto("1");
    caixa.digitar("12");
    caixa.definirTexto("12");  // no change, nothing reported
    EXPECT_EQ(mudancas, 2);

    plataforma::Deslizador d(1, 8);
    std::vector<int> movidos;
    d.aoMudar = [&](int v) { movidos.push_back(v); };
    d.definirValor(4);
    d.definirValor(20);
    EXPECT_EQ(d.valor(), 8);
    d.mover(3);
    EXPECT_EQ(movidos, std::vector<int>{3});

    plataforma::BarraProgresso p;
    p.definirFracao(0.25);
    EXPECT_DOUBLE_EQ(p.fracao(), 0.25);
    p.definirFracao(std::nan(""));
    EXPECT_DOUBLE_EQ(p.fracao(), 0.0);
    p.definirFracao(7);
    EXPECT_DOUBLE_EQ(p.fracao(), 1.0);
}

}  // namespace

// The keyboard box takes the focus back after a statement or a program run,
// so that the user types the next statement without clicking it first; the
// focus is read from the window itself.
#include <functional>
#include <string>

#include "janela_teste.h"
#include "language/interpretador.h"
#include "windows/editor/execucao_programa.h"

TEST_F(JanelaTeste, TheKeyboardBoxTakesTheFocusBackAfterAStatementAndARun) {
    JanelaPrincipal& j = iniciar(escreverPrograma("foco.kvc"));
    plataforma::CaixaLinha& caixa = j.janela.caixaTeclado();
    if (!caixa.visivel()) {
        // Shown by its display switch, as the user shows it.
        plataforma::BarraFerramentas& barra = j.tb(21);
        barra.clicar(barra.indice("r22"));
    }
    ASSERT_TRUE(caixa.visivel());
    const struct {
        const char* nome;
        std::function<void()> acao;
    } casos[] = {
        {"a statement", [] { EXPECT_EQ(executarLinha("P20 = X1, Y2", ModoLinha::gravar), 0); }},
        {"a program run", [] { EXPECT_EQ(executarPrograma(0, true), 0); }},
        {"a refused statement", [] {
             plataforma::roteiro::responderCaixa(plataforma::respostaOk);
             EXPECT_NE(executarLinha("L30 = P1, P99", ModoLinha::gravar), 0);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        j.janela.superficie().darFoco();
        ASSERT_FALSE(caixa.temFoco());
        c.acao();
        EXPECT_TRUE(caixa.temFoco());
    }
}

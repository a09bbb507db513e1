// The ISO listing in the text window: the lines as shown, the selection of a
// tree node's text, and the listing requested through the NC output's hook
// once the system is started.
#include <gtest/gtest.h>

#include <memory>

#include "windows/editor/janela_texto.h"
#include "windows/editor/listagem_iso.h"
#include "statements/output/escritor_iso.h"
#include "statements/output/formatador_iso.h"
#include "statements/output/linhas_iso.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/sistema_teste.h"
#include "statements/technology/estado_cl.h"

using namespace plataforma;

namespace {

// Builds ISO lines, shows them in the text window and checks what the window held while it was
// open. The listar helper queues a step that copies the window's state into the fixture's fields,
// then shows the listing directly or asks for it through the NC output's hook. The lines are
// global, so they are cleared before and after each fixture test. The last test stands outside the
// fixture and removes the hook itself.
class ListagemISO : public ::testing::Test {
protected:
    void SetUp() override {
        sistema = std::make_unique<SistemaTeste>(2);
        limparLinhasISO();
    }
    void TearDown() override {
        limparLinhasISO();
        estadoCorte.clComConteudo = false;
        EXPECT_TRUE(roteiro::vazio()) << "unused scripted steps";
        sistema.reset();
    }
    // Shows the listing and keeps what the window held when it was shown.
    void listar(const std::string& selecionar, bool pelaSaidaNC = false) {
        roteiro::acrescentar({"texto", respostaCancelar, {}, [this] {
                                  const JanelaDeTexto& j = janelaDeTexto();
                                  selecao = j.rtb.selText();
                                  inicio = j.rtb.selStart();
                                  somenteLeitura = j.somenteLeitura;
                                  modificado = j.modificado;
                                  modo = j.modo;
                              }});
        if (pelaSaidaNC) pedirListagemISO(selecionar);
        else mostrarLinhasISO(selecionar);
    }
    std::unique_ptr<SistemaTeste> sistema;
    std::string selecao, modo;
    // Together with the flags below, starts at a value the listing test does not expect, so a
    // callback that never ran fails the checks.
    int32_t inicio = -1;
    bool somenteLeitura = false, modificado = true;
};

TEST_F(ListagemISO, LinhasESelecaoDoNo) {
    FormatadorISO f(false);
    f.definirSufixo("@ PART");
    f.emitirBloco();
    f.definirNumeroBloco(1);
    f.definir(ColunaISO::M, 3);
    f.emitirBloco();
    // The ready-made line prints no N but uses up number 2, which is why the next block comes out
    // as N3.
    f.emitirLinhaPronta("(Cut. 12)");
    f.definir(ColunaISO::M, 5);
    f.emitirBloco();
    const std::string texto = "@ PART\r\nN1 M03\r\n(Cut. 12)\r\nN3 M05\r\n";
    // "@ PART" and "N1 M03" take 8 characters each with CR LF, so the bracket is at 16 and "Cut.
    // 12" at 17. A text that is not in the listing leaves an empty selection at 0.
    struct Caso {
        const char* selecionar;
        const char* selecionado;
        int32_t inicio;
    } casos[] = {{"Cut. 12", "Cut. 12", 17}, {"Cut. 4", "", 0}, {"TOOLNAME", "", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.selecionar);
        listar(c.selecionar);
        EXPECT_EQ(janelaDeTexto().rtb.texto(), texto);
        EXPECT_EQ(selecao, c.selecionado);
        EXPECT_EQ(inicio, c.inicio);
        EXPECT_TRUE(somenteLeitura);
        EXPECT_FALSE(modificado);
        EXPECT_EQ(modo, "MOSTRARDIN");
    }
}

TEST_F(ListagemISO, PedidoPelaSaidaNCSemConteudoCLMostraJanelaVazia) {
    // Lines of an earlier listing are cleared before the program is generated.
    estadoSaidaNC.linhasISO[0].linhasEmUso = 1;
    estadoSaidaNC.linhasISO[0].definirTexto(0, "N1 M05");
    // With no CL content no new lines replace the cleared one, yet the window is still shown, with
    // empty text.
    estadoCorte.clComConteudo = false;
    listar("", true);
    ASSERT_EQ(roteiro::registros().size(), 1u);
    EXPECT_EQ(roteiro::registros()[0].tipo, "texto");
    EXPECT_EQ(janelaDeTexto().rtb.texto(), "");
    EXPECT_EQ(estadoSaidaNC.linhasISO[0].linhasEmUso, 0);
}

TEST(ListagemISOSemLigacao, PedidoSemJanelaFalhaComMensagem) {
    // The hook is a global pointer, kept here and put back straight after the call so that later
    // requests still reach the window.
    const auto ligada = servicosSaidaNC::mostrarListagemISO;
    servicosSaidaNC::mostrarListagemISO = nullptr;
    roteiro::limpar();
    // Answers each message box without fixing how many there are; the result is judged by the
    // error number.
    roteiro::responderSempre("caixa", {"caixa", respostaOk, {}, {}});
    pedirListagemISO("");
    servicosSaidaNC::mostrarListagemISO = ligada;
    EXPECT_EQ(ultimoErro.numeroErro, 37);
    roteiro::limpar();
}

}  // namespace

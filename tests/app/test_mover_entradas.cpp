// The entry-point move tool of the nesting bar through the real window: the
// marks picked on the sketch, the new place clicked, the statements the
// program keeps and the entry points its next run rebuilds from them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "model/documento.h"
#include "platform/widgets/aplicacao.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "statements/nesting/aplicacao.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"

namespace {

namespace roteiro = plataforma::roteiro;

// Three copies of one part: two unturned, one turned by 90 degrees, centred
// on P2, P3 and P4; an entry point on each, and a loose one without profile.
const char* const programaCopias =
    "P1 = X0, Y0\r\nP2 = X50, Y20\r\nP3 = X150, Y20\r\nP4 = X50, Y70\r\nP5 = X62, Y20\r\n"
    "PF1, PFRET, B20, H10, P1\r\nBLANK, W200, H100, DP5\r\nPRT1, PF1, NP3\r\n"
    "APL, P2, PF1\r\nAPL, P3, PF1\r\nAPL, P4, A90, PF1\r\n"
    "EP1, (50,13), PF2, R2, OFFSET0\r\nEP2, (150,13), PF3, R2, OFFSET0\r\n"
    "EP3, (43,70), PF4, R2, OFFSET0\r\nEP4, (20,40)\r\n";

class MoverEntradasTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
    }
    void TearDown() override {
        zerarSelecaoEVistas();
        JanelaTeste::TearDown();
    }
    JanelaPrincipal& abrir(const std::string& texto) {
        JanelaPrincipal& j = iniciar(escreverPrograma("entradas.kvc", texto));
        ajustarVistaDeTeste(50, 20);
        return j;
    }
    static void menuMoverEntradas(JanelaPrincipal& j) {
        plataforma::BarraFerramentas& barra = j.tb(14);
        const int i = barra.indice("r7");
        ASSERT_GT(i, 0);
        j.tbButtonClick(14, i);
    }
    // The dialog's answer: the option row clicked (1 keeps the preset), OK.
    static void opcao(int linha) {
        roteiro::acrescentar({"parametros", 0, "", [linha] {
                                  PainelParametros& p = painelParametros();
                                  if (linha != 1) p.clicar(linha - 1);  // rows from 0
                                  p.pressionarOk();
                              }});
    }
    static void esc(JanelaPrincipal& j) {
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    }
    static std::string linha(int32_t n) {
        const Programa& p = documentoAtual.programa;
        return n >= 1 && n <= p.ultimaLinha ? p.linhas[static_cast<size_t>(n)].texto.str() : std::string();
    }
    static int32_t linhaDe(const std::string& inicio) {
        const Programa& p = documentoAtual.programa;
        for (int32_t i = 1; i <= p.ultimaLinha; ++i)
            if (p.linhas[static_cast<size_t>(i)].texto.rfind(inicio, 0) == 0) return i;
        return 0;
    }
    static Elemento entrada(int32_t n) { return documentoAtual.pontosEntrada.at(static_cast<size_t>(n)).ponto; }
    static std::vector<std::string> caixas() {
        std::vector<std::string> t;
        for (const auto& r : roteiro::registros())
            if (r.tipo == "caixa") t.push_back(r.texto);
        return t;
    }
};

// EP1 of the copy centred on (50, 20) is dragged from (50, 13) to P5 (62, 20),
// 12 to the right of the copy's centre. Only this part: EP1 alone moves.
// Identical parts with the same angle: EP2 goes 12 to the right of its own
// copy's centre (150, 20). All identical parts: the turned copy's EP3 also
// moves, 12 along its turned x axis from (50, 70): (50, 82). The loose EP4
// never moves with a part.
TEST_F(MoverEntradasTeste, MovesThePickedEntryAndTheIdenticalParts) {
    struct Caso {
        int opcao;
        double pe2x, pe2y, pe3x, pe3y;
    };
    const Caso casos[] = {
        {1, 150, 13, 43, 70},
        {2, 162, 20, 43, 70},
        {3, 162, 20, 50, 82},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcao);
        JanelaPrincipal& j = abrir(programaCopias);
        ASSERT_EQ(documentoAtual.numPontosEntrada(), 4);
        // The copies are one part: the same order, the turned one at 90 degrees.
        ASSERT_NE(documentoAtual.tabelaPerfis[2].ordem, 0);
        ASSERT_EQ(documentoAtual.tabelaPerfis[3].ordem, documentoAtual.tabelaPerfis[2].ordem);
        ASSERT_EQ(documentoAtual.tabelaPerfis[4].ordem, documentoAtual.tabelaPerfis[2].ordem);
        roteiro::limpar();
        const int32_t l1 = linhaDe("EP1"), l2 = linhaDe("EP2"), l3 = linhaDe("EP3"), l4 = linhaDe("EP4");
        const std::string antes3 = linha(l3), antes4 = linha(l4);
        opcao(c.opcao);
        bool marcas = false, contorno = false;
        roteiro::acrescentar({"selecao", 0, "", [&j, &marcas] {
                                  marcas = estadoJanela().selecao.marcasPontosEntrada.size() == 4;
                                  clicarNoEsboco(j, 50, 13);
                              }});
        roteiro::acrescentar({"selecao", 0, "", [&j, &contorno] {
                                  // The contour the lead starts from, 2 outside the copy
                                  // (its corners rounded with a radius of 2.0001).
                                  contorno = copiaMovelAtiva != 0 && perfilEmMovimento.elementosAtivos > 0 &&
                                             std::fabs(perfilEmMovimento.xMax - 62) < 1e-3 &&
                                             std::fabs(perfilEmMovimento.yMin - 13) < 1e-3;
                                  if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                      j.janela.gravarCaptura(std::string(pasta) + "/mover_entradas.png");
                                  clicarNoEsboco(j, 62, 20);
                              }});
        esc(j);
        menuMoverEntradas(j);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(caixas().empty()) << caixas().front();
        EXPECT_TRUE(marcas);
        EXPECT_TRUE(contorno);
        EXPECT_TRUE(estadoJanela().selecao.marcasPontosEntrada.empty());
        EXPECT_EQ(copiaMovelAtiva, 0);
        // The statements keep their profile, length and offset.
        EXPECT_EQ(linha(l1), "EP1, (62,20), PF2, R2, OFFSET0");
        if (c.opcao == 1) EXPECT_EQ(linha(l2), "EP2, (150,13), PF3, R2, OFFSET0");
        else EXPECT_EQ(linha(l2), "EP2, (162,20), PF3, R2, OFFSET0");
        if (c.opcao < 3) EXPECT_EQ(linha(l3), antes3);
        else EXPECT_EQ(linha(l3).substr(linha(l3).find(')')), "), PF4, R2, OFFSET0");
        EXPECT_EQ(linha(l4), antes4);
        // What the run after the move rebuilt from the statements.
        EXPECT_NEAR(entrada(1).x, 62, 1e-9);
        EXPECT_NEAR(entrada(1).y, 20, 1e-9);
        EXPECT_NEAR(entrada(2).x, c.pe2x, 1e-6);
        EXPECT_NEAR(entrada(2).y, c.pe2y, 1e-6);
        EXPECT_NEAR(entrada(3).x, c.pe3x, 1e-6);
        EXPECT_NEAR(entrada(3).y, c.pe3y, 1e-6);
        EXPECT_NEAR(entrada(4).x, 20, 1e-9);
        EXPECT_NEAR(entrada(4).y, 40, 1e-9);
        encerrarJanela();
    }
}

// An entry point without a profile takes the picked point's reference; a
// pick that is no entry point is passed over; Esc at the new place keeps
// the statement.
TEST_F(MoverEntradasTeste, ALooseEntryTakesThePickedPoint) {
    JanelaPrincipal& j = abrir("P1 = X40, Y20\r\nP2 = X60, Y25\r\nEP1, (50,20)\r\nEP2, (55,15)\r\n");
    roteiro::limpar();
    opcao(1);
    clicarNoEsboco(j, 0, 0);  // the pointer on the sketch
    roteiro::acrescentar({"selecao", 0, "", [&j] { clicarNoEsboco(j, 40, 20); }});  // P1: no entry point
    roteiro::acrescentar({"selecao", 0, "", [&j] { clicarNoEsboco(j, 55, 15); }});  // EP2
    esc(j);                                                                            // its place: kept
    roteiro::acrescentar({"selecao", 0, "", [&j] { clicarNoEsboco(j, 50, 20); }});  // EP1
    roteiro::acrescentar({"selecao", 0, "", [&j] { clicarNoEsboco(j, 60, 25); }});  // P2
    esc(j);
    menuMoverEntradas(j);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixas().empty()) << caixas().front();
    EXPECT_EQ(linha(linhaDe("EP1")), "EP1, P2");
    EXPECT_EQ(linha(linhaDe("EP2")), "EP2, (55,15)");
    EXPECT_NEAR(entrada(1).x, 60, 1e-9);
    EXPECT_NEAR(entrada(1).y, 25, 1e-9);
}

// A program without entry points says so and asks nothing.
TEST_F(MoverEntradasTeste, NoEntryPointsIsSaid) {
    JanelaPrincipal& j = abrir("P1 = X40, Y20\r\n");
    roteiro::limpar();
    const int32_t linhas = documentoAtual.programa.ultimaLinha;
    roteiro::responderCaixa(plataforma::respostaOk);
    menuMoverEntradas(j);
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(caixas().size(), 1u);
    EXPECT_NE(caixas()[0].find("no entry points to move"), std::string::npos) << caixas()[0];
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, linhas);
}

}  // namespace

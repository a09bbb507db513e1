// Picking on the sketch through the real window: the snap steps of the snap
// bar, the choice among candidates, the grid snap of a free position, the
// pick tolerance after a zoom, the click on the idle sketch and the hide key.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "windows/app/main/selecao_janela.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/formatacao.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "statements/profiles/inversao.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "platform/widgets/aplicacao.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "drawing/transformacoes.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

// Two points, a line between them (10, 20)-(50, 20), a circle of radius 5
// about the line's end and a lone point.
class SelecaoTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerar();
    }
    void TearDown() override {
        zerar();
        JanelaTeste::TearDown();
    }
    static void zerar() { zerarSelecaoEVistas(); }
    // The window on the program, the view about the line at a tenth of a
    // unit per pixel: the pick tolerance is one unit.
    JanelaPrincipal& abrir(const std::string& texto = programaExemplo) {
        JanelaPrincipal& j = iniciar(escreverPrograma("selecao.kvc", texto));
        ajustarVistaDeTeste(30, 20);
        return j;
    }
    static plataforma::SuperficieImagem& area(JanelaPrincipal& j) { return j.janela.superficie(); }
    // A left click on the pixel of the world point (x, y), moved by (dx, dy) pixels.
    static void clicar(JanelaPrincipal& j, double x, double y, int botao = 1, double dx = 0, double dy = 0) {
        clicarNoEsboco(j, x, y, botao, dx, dy);
    }
    static void passoClique(JanelaPrincipal& j, double x, double y, int botao = 1) {
        passoCliqueNoEsboco(j, x, y, botao);
    }
    static void passoTecla(JanelaPrincipal& j, int codigo) {
        roteiro::acrescentar({"selecao", 0, "", [&j, codigo] { area(j).simularTecla(codigo, 0); }});
    }
    static void pressionar(JanelaPrincipal& j, const char* chave, bool valor = true) {
        plataforma::BarraFerramentas& barra = j.tb(8);
        const int i = barra.indice(chave);
        ASSERT_GT(i, 0) << chave;
        barra.definirValor(i, valor);
    }
    static bool pressionado(JanelaPrincipal& j, const char* chave) { return j.tb(8).valor(j.tb(8).indice(chave)); }
    static void mostrarGrade(JanelaPrincipal& j, bool mostrar) {
        plataforma::BarraFerramentas& barra = j.tb(21);
        barra.definirValor(barra.indice("r12"), mostrar);
        j.lerBotoesExibicao();
    }
    static int32_t pedir(int32_t mascara) { return pedirSelecao(estadoJanela(), mascara, ModoPrevia::nenhuma); }
};

// Each snap button turns the clicked element into its point: the reference
// the tools write and the coordinates, computed here from the drawing.
TEST_F(SelecaoTeste, SnapButtonsTurnTheClickedElementIntoItsPoint) {
    JanelaPrincipal& j = abrir();
    struct Caso {
        const char* botao;
        double x, y;  // the click
        const char* referencia;
        double px, py;  // the point picked
    };
    const Caso casos[] = {
        {"r31", 47, 20, "(pe,L1)", 50, 20},      // nearer the end
        {"r31", 14, 20, "(pi,L1)", 10, 20},      // nearer the start
        {"r31", 30, 20, "(pi,L1)", 10, 20},      // halfway: the start
        {"r32", 18, 20, "(pm,L1)", 30, 20},
        {"r23", 50, 25, "(pc,C1)", 50, 20},
        {"r34", 50, 15, "(t3,C1)", 50, 15},      // the quadrant point nearest the cursor
        {"r34", 55, 20, "(t0,C1)", 55, 20},
    };
    for (const Caso& c : casos) {
        pressionar(j, c.botao);
        passoClique(j, c.x, c.y);
        EXPECT_EQ(pedir(1), 1) << c.referencia;
        EXPECT_EQ(referenciaSelecionada, c.referencia);
        EXPECT_EQ(elementoAtual.tipo, tipoPonto) << c.referencia;
        EXPECT_NEAR(elementoAtual.x, c.px, 1e-9) << c.referencia;
        EXPECT_NEAR(elementoAtual.y, c.py, 1e-9) << c.referencia;
        EXPECT_TRUE(roteiro::vazio());
        // Without repeat the end of the request releases the snap kind.
        EXPECT_FALSE(pressionado(j, c.botao)) << c.referencia;
    }
    // A point at a typed distance along the line, from the end nearer the
    // click: 25 back from (50, 20).
    pressionar(j, "r21");
    passoClique(j, 44, 20);
    roteiro::acrescentar({"calculadora", 0, "25", nullptr});
    EXPECT_EQ(pedir(1), 1);
    EXPECT_EQ(referenciaSelecionada, "(pl,-L1,m25)");
    EXPECT_NEAR(elementoAtual.x, 25, 1e-9);
    EXPECT_NEAR(elementoAtual.y, 20, 1e-9);
    // Cancelling the distance cancels the pick.
    pressionar(j, "r21");
    passoClique(j, 44, 20);
    roteiro::acrescentar({"calculadora", 0, "", nullptr});
    int32_t mascara = 1;
    EXPECT_EQ(pedirSelecao(estadoJanela(), mascara, ModoPrevia::nenhuma), -1);
    EXPECT_TRUE(roteiro::vazio());
    // The request is over: the snap bar is hidden again and nothing waits.
    EXPECT_FALSE(j.tb(8).visivel());
    EXPECT_FALSE(estadoJanela().selecao.selecaoEmCurso);
    EXPECT_EQ(estadoJanela().selecao.mascaraTiposSelecao, 0);
}

// The intersection snap waits for a second element and returns the crossing
// nearer the cursor; the line meets the circle at (45, 20) and, beyond its
// end, (55, 20).
TEST_F(SelecaoTeste, IntersectionOfTwoPicksIsTheCrossingNearTheCursor) {
    JanelaPrincipal& j = abrir();
    const double a = 3 * M_PI / 4;
    pressionar(j, "r22");
    passoClique(j, 30, 20);
    passoClique(j, 50 + 5 * std::cos(a), 20 + 5 * std::sin(a));
    EXPECT_EQ(pedir(1), 1);
    EXPECT_EQ(referenciaSelecionada.rfind("(i,", 0), 0u) << referenciaSelecionada;
    EXPECT_NE(referenciaSelecionada.find("L1"), std::string::npos);
    EXPECT_NE(referenciaSelecionada.find("C1"), std::string::npos);
    EXPECT_NEAR(elementoAtual.x, 45, 1e-9);
    EXPECT_NEAR(elementoAtual.y, 20, 1e-9);
    EXPECT_FALSE(pressionado(j, "r22"));
    EXPECT_TRUE(roteiro::vazio());
}

// With the list button pressed a click where the line and the circle cross
// opens the choice list: a row picks its candidate; "ESC" keeps the request
// waiting, and Esc then cancels it.
TEST_F(SelecaoTeste, SeveralCandidatesAreChosenFromTheList) {
    JanelaPrincipal& j = abrir();
    struct Caso {
        int linha;
        int32_t resultado;
        const char* nome;  // the pick, "" when cancelled
    };
    for (const Caso& c : {Caso{2, 1, "C1"}, Caso{1, 1, "L1"}, Caso{0, -1, ""}}) {
        roteiro::limpar();
        pressionar(j, "r30");
        passoClique(j, 45, 20);
        // The pointer passes over the second row on its way.
        roteiro::acrescentar({"escolha", c.linha, "2", nullptr});
        if (c.linha == 0) passoTecla(j, 27);
        int32_t mascara = 6;
        EXPECT_EQ(pedirSelecao(estadoJanela(), mascara, ModoPrevia::nenhuma), c.resultado) << c.linha;
        std::string lista;
        for (const auto& r : roteiro::registros())
            if (r.tipo == "escolha") lista = r.texto;
        EXPECT_EQ(lista, "ESC\nL1\nC1\n");
        EXPECT_EQ(referenciaSelecionada, c.nome);
        if (c.resultado == 1) EXPECT_EQ(elementoAtual.nome, c.nome);
        EXPECT_EQ(mascara, c.resultado < 0 ? 0 : 6);
        EXPECT_TRUE(roteiro::vazio());
    }
    // Hovering a row put its candidate into the emphasis record.
    EXPECT_EQ(perfilRealcado.elementos[0].nome, "C1");
}

// A click on empty sketch gives a free position: the grid point while the
// grid is shown, else the point to the display decimals.
TEST_F(SelecaoTeste, FreePositionSnapsToTheGridWhileItIsShown) {
    JanelaPrincipal& j = abrir();
    struct Caso {
        bool grade;
        double x, y;
    };
    for (const Caso c : {Caso{true, 23.4, 36.7}, Caso{true, 25.3, -14.6}, Caso{false, 23.4, 36.7}}) {
        mostrarGrade(j, c.grade);
        passoClique(j, c.x, c.y);
        EXPECT_EQ(pedir(1), 0);
        EXPECT_EQ(elementoAtual.tipo, 0);
        // The world point under the pixel, as the view maps it.
        const Vista& v = vistas[0];
        const double escala = static_cast<double>(v.altura) / v.alturaPixels;
        const double wx = v.centroX + escala * (converterXParaTela(c.x) - v.larguraPixels / 2.0);
        const double wy = v.centroY - escala * (converterYParaTela(c.y) - v.alturaPixels / 2.0);
        if (c.grade) {
            EXPECT_EQ(estadoJanela().interacao.xSelecao, std::nearbyint(wx / 10) * 10) << c.x << " " << wx;
            EXPECT_EQ(estadoJanela().interacao.ySelecao, std::nearbyint(wy / 10) * 10) << c.y << " " << wy;
        } else {
            // To the pixel, and to three decimals.
            EXPECT_NEAR(estadoJanela().interacao.xSelecao, wx, escala) << c.x << " " << wx;
            EXPECT_NEAR(estadoJanela().interacao.ySelecao, wy, escala) << c.y << " " << wy;
            EXPECT_EQ(estadoJanela().interacao.xSelecao, std::nearbyint(estadoJanela().interacao.xSelecao * 1000) / 1000);
            EXPECT_NE(estadoJanela().interacao.xSelecao, std::nearbyint(estadoJanela().interacao.xSelecao));
        }
        if (c.grade)
            EXPECT_EQ(referenciaSelecionada, formatarPar(formatarComprimento(estadoJanela().interacao.xSelecao), formatarCoordenadaY(estadoJanela().interacao.ySelecao)));
    }
    // Halves go to the even neighbour; the Y step carries the diameter factor.
    mostrarGrade(j, true);
    EXPECT_EQ(arredondarXNaGrade(14.9), 10);
    EXPECT_EQ(arredondarXNaGrade(15), 20);
    EXPECT_EQ(arredondarXNaGrade(25), 20);
    parametrosSistema.fatorRaioDiametro = 0.5;
    EXPECT_EQ(arredondarYNaGrade(7.4), 5);
    parametrosSistema.fatorRaioDiametro = 1;
    mostrarGrade(j, false);
    EXPECT_EQ(arredondarXNaGrade(1.23456), 1.235);
}

// The tolerance is ten pixels whatever the zoom: a point is taken within
// half of it, so three pixels away picks it and seven do not.
TEST_F(SelecaoTeste, ToleranceInPixelsFollowsTheZoom) {
    JanelaPrincipal& j = abrir();
    vistas[0].centroX = vistas[0].centroY = 5;
    for (double zoom : {1.0, 0.25, 4.0}) {
        vistas[0].altura = static_cast<float>(vistas[0].altura * zoom);
        redesenhar();
        const Vista& v = vistas[0];
        EXPECT_NEAR(toleranciaSelecao, 10.0 * v.altura / v.alturaPixels, 1e-6 * toleranciaSelecao) << zoom;
        for (const auto& [pixels, achado] : {std::pair{3.0, true}, std::pair{7.0, false}}) {
            roteiro::acrescentar({"selecao", 0, "", [&j, pixels] { clicar(j, 5, 5, 1, pixels, 0); }});
            EXPECT_EQ(pedir(1), achado ? 1 : 0) << zoom << " " << pixels;
            EXPECT_EQ(referenciaSelecionada == "P12", achado) << zoom << " " << pixels << " " << referenciaSelecionada;
        }
    }
}

// A click on the idle sketch selects the object's tree node and shows its
// data; a right click cancels a waiting pick; "H" hides the object under the
// pointer, and over empty sketch shows every hidden one again.
TEST_F(SelecaoTeste, IdleClickSelectsTheNodeAndHHidesTheObject) {
    JanelaPrincipal& j = abrir();
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    clicar(j, 30, 20);
    EXPECT_EQ(arvore.chave(arvore.selecionado()), "L1");
    EXPECT_TRUE(referenciaSelecionada.empty());
    clicar(j, 5, 5);
    EXPECT_EQ(arvore.chave(arvore.selecionado()), "P12");
    for (const auto& r : roteiro::registros()) ADD_FAILURE() << r.tipo << ": " << r.texto;

    passoClique(j, 30, 20, 2);
    int32_t mascara = 7;
    EXPECT_EQ(pedirSelecao(estadoJanela(), mascara, ModoPrevia::nenhuma), -1);
    EXPECT_EQ(mascara, 0);

    area(j).simularMouse(Evento::mover, 0, 0, converterXParaTela(5), converterYParaTela(5));
    area(j).simularTecla('H', 0, "h");
    EXPECT_FALSE(arvore.marcado(arvore.localizar("P12")));
    EXPECT_TRUE(arvore.marcado(arvore.localizar("L1")));
    area(j).simularMouse(Evento::mover, 0, 0, converterXParaTela(30), converterYParaTela(20));
    area(j).simularTecla('H', 0, "h");
    EXPECT_FALSE(arvore.marcado(arvore.localizar("L1")));
    area(j).simularMouse(Evento::mover, 0, 0, converterXParaTela(30), converterYParaTela(35));
    area(j).simularTecla('H', 0, "h");
    EXPECT_TRUE(arvore.marcado(arvore.localizar("P12")));
    EXPECT_TRUE(arvore.marcado(arvore.localizar("L1")));
    EXPECT_TRUE(caixasMostradas().empty());
}

// While a pick waits, a click on a tree node of an accepted kind is the
// pick; a node of another kind leaves it waiting; a right click cancels.
TEST_F(SelecaoTeste, TreeNodeClickAnswersAWaitingPick) {
    JanelaPrincipal& j = abrir();
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    // The clicks given while the pick waits; a point is not accepted and
    // leaves it waiting.
    const auto clicarNos = [&j, &arvore](std::vector<const char*> chaves, bool direito = false) {
        roteiro::acrescentar({"selecao", 0, "", [&j, &arvore, chaves, direito] {
                                  for (const char* chave : chaves) {
                                      const int no = arvore.localizar(chave);
                                      if (direito) j.janela.arvore().clicarNoDireito(no);
                                      else j.janela.arvore().clicarNo(no);
                                      if (chave == std::string("P12")) EXPECT_EQ(estadoJanela().interacao.estadoSelecao, -1);
                                  }
                              }});
    };
    clicarNos({"P12", "C1"});
    EXPECT_EQ(pedir(6), 1);
    EXPECT_EQ(referenciaSelecionada, "C1");
    EXPECT_EQ(elementoAtual.tipo, tipoCirculo);
    EXPECT_NEAR(elementoAtual.raio, 5, 1e-12);
    clicarNos({"L1"}, true);
    EXPECT_EQ(pedir(6), -1);
    EXPECT_TRUE(roteiro::vazio());
}

// The snap bar keeps one snap kind pressed unless "r24" combines them; the
// keys of a waiting pick press the same buttons.
TEST_F(SelecaoTeste, SnapBarKeepsOneSnapKindUnlessCombined) {
    JanelaPrincipal& j = abrir();
    plataforma::BarraFerramentas& barra = j.tb(8);
    barra.clicar(barra.indice("r31"));
    barra.clicar(barra.indice("r32"));
    EXPECT_FALSE(pressionado(j, "r31"));
    EXPECT_TRUE(pressionado(j, "r32"));
    barra.clicar(barra.indice("r24"));
    barra.clicar(barra.indice("r31"));
    EXPECT_TRUE(pressionado(j, "r31"));
    EXPECT_TRUE(pressionado(j, "r32"));
    // The notable points of the pressed kinds: the line's end points and
    // middle, the circle's start, end and middle points.
    EXPECT_EQ(estadoJanela().selecao.pontosNotaveisAtivos, -1);
    EXPECT_EQ(estadoJanela().selecao.pontosNotaveis.size(), 6u);
    desligarPontosNotaveis(j, j.estadoProprio.selecao);
    EXPECT_FALSE(pressionado(j, "r31") || pressionado(j, "r32"));
    EXPECT_TRUE(estadoJanela().selecao.pontosNotaveis.empty());
    barra.clicar(barra.indice("r24"));

    // While a pick waits, "E" presses the end-point snap and the click on
    // the line takes its end.
    roteiro::acrescentar({"selecao", 0, "", [&j] {
                              area(j).simularTecla('E', 0, "e");
                              clicar(j, 40, 20);
                          }});
    EXPECT_EQ(pedir(1), 1);
    EXPECT_EQ(referenciaSelecionada, "(pe,L1)");
    EXPECT_TRUE(roteiro::registros().empty() || roteiro::registros().back().tipo == "selecao");
}

}  // namespace

// The profile inversion picks profiles until a pick gives nothing, storing
// one inversion per pick: the picked profile runs the other way.
TEST_F(SelecaoTeste, ProfileInversionPicksUntilCancelled) {
    const std::string programa = std::string(programaExemplo) + "P3, X0, Y0\r\nPF1, PFRET, B20, H10, P3\r\n";
    JanelaPrincipal& j = abrir(programa);
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    ASSERT_GE(arvore.localizar("PF1"), 0);
    // Twice the signed area from the elements' end points (shoelace).
    const auto area2 = [](const Perfil& p) {
        double soma = 0;
        for (int32_t i = 0; i < p.elementosAtivos; ++i) {
            Elemento a, b;
            obterPontoDoElemento(1, p.elementos[static_cast<size_t>(i)], a);
            obterPontoDoElemento(2, p.elementos[static_cast<size_t>(i)], b);
            soma += a.x * b.y - b.x * a.y;
        }
        return soma;
    };
    const Perfil antes = documentoAtual.tabelaPerfis[1];
    roteiro::acrescentar({"selecao", 0, "", [&j, &arvore] { j.janela.arvore().clicarNo(arvore.localizar("PF1")); }});
    roteiro::acrescentar({"selecao", 0, "", [&j, &arvore] {
                              j.janela.arvore().clicarNoDireito(arvore.localizar("PF1"));
                          }});
    inverterPerfisSelecionados();
    EXPECT_TRUE(roteiro::vazio());
    const std::string texto = editorPrograma().rtb.texto();
    EXPECT_NE(texto.find("INV, PF1"), std::string::npos) << texto;
    // The same outline, the other way round.
    const Perfil& depois = documentoAtual.tabelaPerfis[1];
    ASSERT_EQ(depois.elementosAtivos, antes.elementosAtivos);
    EXPECT_NEAR(area2(antes), 400, 1e-9);
    EXPECT_NEAR(area2(depois), -400, 1e-9);
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_EQ(realceAtivo, 0);
}

// The profile and point-set browser through the real main window: the
// scroll bar under the information grid steps through the profile or set a
// tree click shows, with the summary at -1, the element marked on the
// sketch, and the per-element value grid moving it row by row.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "windows/app/dialogs/valores_elementos.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "janela_teste.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "statements/technology/estado_cl.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "wiring/nova_sessao.h"
#include "platform/widgets/superficie.h"

namespace {

namespace roteiro = plataforma::roteiro;

// A 100 x 50 rectangle, a slot (two half circles of radius 5), an L plate
// with fillets of radius 6, 10 and 6, and a row of four points 25 apart
// with its drilling attributes.
const char* const programaNavegador =
    "P1 = X0, Y0\r\nPF1, PFRET, B100, H50, P1\r\n"
    "P7 = X80, Y15\r\nPF2, SLOT, B30, D10, A0, P7\r\n"
    "P11 = X200, Y0\r\nP12 = X320, Y0\r\nP13 = X320, Y30\r\nP14 = X230, Y30\r\nP15 = X230, Y90\r\nP16 = X200, Y90\r\n"
    "L11 = P11, P12\r\nL12 = P12, P13\r\nL13 = P13, P14\r\nL14 = P14, P15\r\nL15 = P15, P16\r\nL16 = P16, P11\r\n"
    "C1 = L11, L12, R6, CC\r\nC2 = L13, L14, R-10, CC\r\nC3 = L15, L16, R6, CC\r\n"
    "PF3, L11, C1, L12, L13, C2, L14, L15, C3, L16\r\n"
    "SET1 = LIN, X0, Y100, NP4, A0, D25\r\nATT, SET1, ZTOP2, ZBOT-3, D10\r\n";

class NavegadorTeste : public JanelaTeste {
protected:
    void TearDown() override {
        perfilRealcado = Perfil{};
        realceAtivo = 0;
        cursorElementos = {};
        JanelaTeste::TearDown();
    }
    JanelaPrincipal& abrir() {
        JanelaPrincipal& j = iniciar(escreverPrograma("navegador.kvc", programaNavegador));
        roteiro::limpar();
        responderComoUsuario();
        return j;
    }
    static int no(const std::string& chave) { return estadoJanela().TreeView1.localizar(chave); }
    static double numero(const std::string& texto) { return std::stod(texto); }
};

// The middle of a side of the rectangle PF1, from the element's end points;
// it must be one of the four side middles of a 100 x 50 rectangle at the
// origin.
void meioDoElemento(const Elemento& e, double& x, double& y) {
    Elemento a, b;
    obterPontoDoElemento(1, e, a);
    obterPontoDoElemento(2, e, b);
    x = (a.x + b.x) / 2;
    y = (a.y + b.y) / 2;
    const double meios[4][2] = {{50, 0}, {100, 25}, {50, 50}, {0, 25}};
    bool achou = false;
    for (const auto& m : meios) achou = achou || (std::fabs(m[0] - x) < 1e-9 && std::fabs(m[1] - y) < 1e-9);
    EXPECT_TRUE(achou) << x << ", " << y;
}

// A profile's node shows the summary and the bar's range; the arrows step
// through its elements, each alone in the emphasis and named in the grid,
// and the cursor record comes back as it was.
TEST_F(NavegadorTeste, TheBarStepsThroughAProfilesElements) {
    JanelaPrincipal& j = abrir();
    plataforma::Grade& g = j.janela.grade();
    plataforma::BarraRolagem& b = j.janela.barraRolagem();
    EXPECT_FALSE(b.visivel());

    j.janela.arvore().clicarNo(no("PF1"));
    EXPECT_TRUE(b.visivel());
    EXPECT_TRUE(b.habilitada());
    EXPECT_EQ(j.navegado, objetoNavegadoDoNome("PF1"));
    EXPECT_EQ(b.minimo(), -1);
    EXPECT_EQ(b.maximo(), 3);
    EXPECT_EQ(b.valor(), -1);
    EXPECT_EQ(g.texto(1, 0), "per");
    EXPECT_DOUBLE_EQ(numero(g.texto(1, 1)), 2 * (100 + 50));
    EXPECT_EQ(g.texto(2, 0), "zt");
    EXPECT_EQ(g.texto(3, 0), "zb");
    // No arcs: the radius rows stay empty.
    for (int linha : {4, 5})
        for (int coluna : {0, 1}) EXPECT_EQ(g.texto(linha, coluna), "") << linha << "," << coluna;
    EXPECT_EQ(perfilRealcado.elementosAtivos, 4);
    EXPECT_NE(realceAtivo, 0);

    Elemento marcador;
    marcador.nome = "(1, 2)";
    marcador.x = 1;
    marcador.y = 2;
    cursorElementos[0] = marcador;
    const Perfil& perfil = documentoAtual.tabelaPerfis[1];
    plataforma::SuperficieRaster* s = j.j0(0);
    ASSERT_NE(s, nullptr);
    const int32_t realce = parametrosSistema.coresSistema[8];
    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        b.passo(1);
        ASSERT_EQ(b.valor(), v);
        ASSERT_EQ(perfilRealcado.elementosAtivos, 1);
        const Elemento& e = perfil.elementos[static_cast<size_t>(v)];
        EXPECT_EQ(perfilRealcado.elementos[0].nome, e.nome);
        EXPECT_NE(g.texto(0, 1).find(e.nome), std::string::npos) << g.texto(0, 1);
        EXPECT_EQ(j.navegado.nome, "PF1");
        EXPECT_EQ(b.maximo(), 3);
        EXPECT_EQ(cursorElementos[0].nome, "(1, 2)");
        EXPECT_DOUBLE_EQ(cursorElementos[0].x, 1);
        // The element alone is in the emphasis colour on the sketch: its
        // middle, and not the middle of the element before it.
        double x = 0, y = 0;
        meioDoElemento(e, x, y);
        EXPECT_TRUE(corPerto(*s, x, y, realce, 1)) << x << ", " << y;
        meioDoElemento(perfil.elementos[static_cast<size_t>((v + 3) % 4)], x, y);
        EXPECT_FALSE(corPerto(*s, x, y, realce, 1)) << x << ", " << y;
    }
    // The last element is the end of the range.
    b.passo(1);
    EXPECT_EQ(b.valor(), 3);
    EXPECT_FALSE(b.definirValor(4));
    EXPECT_EQ(b.valor(), 3);

    // "c" centres the view on the browsed element's middle.
    double x = 0, y = 0;
    meioDoElemento(perfil.elementos[3], x, y);
    b.pressionarTecla(67, 'c');
    EXPECT_NEAR(vistas[vistaAtual].centroX, x, 1e-4);
    EXPECT_NEAR(vistas[vistaAtual].centroY, y, 1e-4);

    // Back to the summary: the whole profile again.
    ASSERT_TRUE(b.definirValor(-1));
    EXPECT_EQ(perfilRealcado.elementosAtivos, 4);
    EXPECT_EQ(g.texto(1, 0), "per");

    // A point's node hides the bar.
    j.janela.arvore().clicarNo(no("P1"));
    EXPECT_FALSE(b.visivel());
    EXPECT_TRUE(roteiro::registros().empty());
}

// The radius rows: the smallest and largest arc of the profile, one value
// for a slot whose arcs are alike; an arc of radius 0 counts as none.
TEST_F(NavegadorTeste, TheSummaryGivesTheSmallestAndLargestArc) {
    JanelaPrincipal& j = abrir();
    plataforma::Grade& g = j.janela.grade();
    struct Caso {
        const char* chave;
        double menor, maior;
    } casos[] = {{"PF2", 5, 5}, {"PF3", 6, 10}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        j.janela.arvore().clicarNo(no(c.chave));
        EXPECT_EQ(g.texto(4, 0), "r-");
        EXPECT_EQ(g.texto(5, 0), "r+");
        EXPECT_DOUBLE_EQ(numero(g.texto(4, 1)), c.menor);
        EXPECT_DOUBLE_EQ(numero(g.texto(5, 1)), c.maior);
    }
    // The slot's arcs given radius 0: no arc to show.
    for (Elemento& e : documentoAtual.tabelaPerfis[2].elementos)
        if (e.tipo == tipoCirculo) e.raio = 0;
    j.janela.arvore().clicarNo(no("PF2"));
    EXPECT_EQ(g.texto(1, 0), "per");
    EXPECT_EQ(g.texto(4, 0), "");
    EXPECT_EQ(g.texto(5, 1), "");
}

// A placed part shows its part number, its copies inside the sheet (none
// without a sheet), its application point with one decimal and its angle;
// a tool path shows no summary but is emphasised whole.
TEST_F(NavegadorTeste, PlacedPartsAndPathsHaveTheirOwnSummary) {
    JanelaPrincipal& j = abrir();
    plataforma::Grade& g = j.janela.grade();
    Perfil& p = documentoAtual.tabelaPerfis[1];
    p.indiceColocacao = 1;
    p.ordem = 7;
    p.xColocacao = 12.34;
    p.yColocacao = 5.06;
    p.anguloColocacao = std::acos(-1.0) / 2;
    j.janela.arvore().clicarNo(no("PF1"));
    EXPECT_EQ(g.texto(1, 0), "peça");
    EXPECT_DOUBLE_EQ(numero(g.texto(1, 1)), 7);
    EXPECT_EQ(g.texto(2, 0), "total");
    EXPECT_EQ(g.texto(2, 1), "0");
    EXPECT_EQ(g.texto(3, 0), "p. apl.");
    double x = 0, y = 0;
    ASSERT_EQ(std::sscanf(g.texto(3, 1).c_str(), " (%lf , %lf)", &x, &y), 2) << g.texto(3, 1);
    EXPECT_DOUBLE_EQ(x, 12.3);
    EXPECT_DOUBLE_EQ(y, 5.1);
    EXPECT_EQ(g.texto(4, 0), "ang.");
    EXPECT_DOUBLE_EQ(numero(g.texto(4, 1)), 90);

    p.nome = "percurso";
    j.janela.arvore().clicarNo(no("PF2"));
    j.janela.arvore().clicarNo(no("PF1"));
    for (int linha = 0; linha < g.linhas(); ++linha)
        for (int coluna = 0; coluna < 2; ++coluna) EXPECT_EQ(g.texto(linha, coluna), "") << linha << "," << coluna;
    EXPECT_EQ(perfilRealcado.elementosAtivos, 4);
    EXPECT_NE(realceAtivo, 0);
}

// A set's node: its name, Z values and the drilling values given (the hole
// and recess as diameters); its points one by one; a name that gives no
// profile or set only clears the grid.
TEST_F(NavegadorTeste, TheBarStepsThroughASetsPoints) {
    JanelaPrincipal& j = abrir();
    plataforma::Grade& g = j.janela.grade();
    plataforma::BarraRolagem& b = j.janela.barraRolagem();
    j.janela.arvore().clicarNo(no("SET1"));
    EXPECT_EQ(j.navegado, objetoNavegadoDoNome("SET1"));
    EXPECT_EQ(b.maximo(), 3);
    EXPECT_EQ(b.valor(), -1);
    struct Linha {
        int linha;
        const char* rotulo;
        double valor;
    } linhas[] = {{1, "zt", 2}, {2, "zb", -3}, {3, "zr", 2}, {4, "d", 10}};
    EXPECT_EQ(g.texto(0, 1), "SET1");
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.rotulo);
        EXPECT_EQ(g.texto(l.linha, 0), l.rotulo);
        EXPECT_DOUBLE_EQ(numero(g.texto(l.linha, 1)), l.valor);
    }
    EXPECT_EQ(g.texto(5, 0), "");

    // Without drilling values only rows 0 to 2; a recess of radius 4 is "dr" 8.
    ConjuntoPontos& c = documentoAtual.tabelaConjuntos[1];
    c.zRebaixo = c.raioFuro = 0;
    c.raioRebaixo = 4;
    j.janela.arvore().clicarNo(no("P1"));
    j.janela.arvore().clicarNo(no("SET1"));
    EXPECT_EQ(g.texto(3, 0), "");
    EXPECT_EQ(g.texto(4, 0), "");
    EXPECT_EQ(g.texto(5, 0), "dr");
    EXPECT_DOUBLE_EQ(numero(g.texto(5, 1)), 8);

    for (int v = 0; v < 4; ++v) {
        SCOPED_TRACE(v);
        b.passo(1);
        ASSERT_EQ(perfilRealcado.elementosAtivos, 1);
        EXPECT_EQ(perfilRealcado.elementos[0].tipo, tipoPonto);
        EXPECT_DOUBLE_EQ(perfilRealcado.elementos[0].x, 25.0 * v);
        EXPECT_DOUBLE_EQ(perfilRealcado.elementos[0].y, 100);
        EXPECT_EQ(j.navegado.nome, "SET1");
        EXPECT_EQ(g.texto(1, 0), "P");
    }

    // A name of a point: a change only clears the grid.
    j.navegado = objetoNavegadoDoNome("P1");
    g.definirTexto(1, 1, "old");
    ASSERT_TRUE(b.definirValor(1));
    for (int linha = 0; linha < g.linhas(); ++linha) EXPECT_EQ(g.texto(linha, 1), "") << linha;
    EXPECT_TRUE(roteiro::registros().empty());
}

// The per-element value grid moves the main window's browser: the row under
// the pointer or the current row marks its element on the sketch.
TEST_F(NavegadorTeste, ThePerElementGridStepsTheBrowser) {
    JanelaPrincipal& j = abrir();
    plataforma::BarraRolagem& b = j.janela.barraRolagem();
    JanelaGrade& grade = janelaValoresElementos();
    const Perfil& perfil = documentoAtual.tabelaPerfis[3];
    std::vector<std::string> marcados;
    std::string tag;
    int maximo = 0;
    roteiro::acrescentar({"grade", 1, "", [&] {
                              tag = j.navegado.nome;
                              maximo = b.maximo();
                              marcados.push_back(perfilRealcado.elementos[0].nome);
                              grade.moverSobre(5);
                              marcados.push_back(perfilRealcado.elementos[0].nome);
                              grade.pressionarTecla(6, 1, 16);  // a key on row 6 makes it current
                              marcados.push_back(perfilRealcado.elementos[0].nome);
                              grade.pressionarOk();
                          }});
    EXPECT_NE(editarValoresElementos("pf3"), "");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(tag, "PF3");
    EXPECT_EQ(maximo, perfil.elementosAtivos - 1);
    ASSERT_EQ(marcados.size(), 3u);
    EXPECT_EQ(marcados[0], perfil.elementos[0].nome);
    EXPECT_EQ(marcados[1], perfil.elementos[4].nome);
    EXPECT_EQ(marcados[2], perfil.elementos[5].nome);
    EXPECT_EQ(b.valor(), 5);
}

// The name a tree node, the value grid or a set's point gives the browser:
// the keyword in its exact case, then a number from 1 read up to the first
// character that is neither a digit nor the one decimal point, rounded
// halves to even; "PF0" the tool path; anything else browses nothing.
TEST_F(NavegadorTeste, ANameGivesTheObjectBrowsed) {
    abrir();
    using Tipo = ObjetoNavegado::Tipo;
    const struct {
        const char* nome;
        Tipo tipo;
        int64_t numero;
    } casos[] = {{"PF12", Tipo::perfil, 12},   {"PF0", Tipo::perfil, 0},       {"PF2.5", Tipo::perfil, 2},
                 {"PF3.5", Tipo::perfil, 4},    {"PF7.2.9", Tipo::perfil, 7},   {"PF4)", Tipo::perfil, 4},
                 {"SET7", Tipo::conjunto, 7},   {"SET3(2", Tipo::conjunto, 3},  {"pf3", Tipo::nenhum, 0},
                 {"PF-3", Tipo::nenhum, 0},     {"PF 3", Tipo::nenhum, 0},      {"PF00", Tipo::nenhum, 0},
                 {"SET0", Tipo::nenhum, 0},     {"P1", Tipo::nenhum, 0},        {"", Tipo::nenhum, 0}};
    for (const auto& c : casos) {
        const ObjetoNavegado o = objetoNavegadoDoNome(c.nome);
        EXPECT_EQ(o.tipo, c.tipo) << c.nome;
        EXPECT_EQ(o.numero, c.numero) << c.nome;
        EXPECT_EQ(o.nome, c.nome);
    }
}

// A new program hides the browser and forgets what it browsed.
TEST_F(NavegadorTeste, ANewSessionHidesTheBrowser) {
    JanelaPrincipal& j = abrir();
    j.janela.arvore().clicarNo(no("PF1"));
    ASSERT_TRUE(j.janela.barraRolagem().visivel());
    iniciarNovaSessao();
    EXPECT_FALSE(j.janela.barraRolagem().visivel());
    EXPECT_EQ(j.navegado, ObjetoNavegado{});
}

// A tool path hit on the idle sketch: the browser walks the path as profile
// 0, standing on the movement hit; the bar steps to the others, each alone in
// the emphasis and named by its movement in the grid.
TEST_F(NavegadorTeste, AToolPathHitOnTheSketchIsSteppedThrough) {
    JanelaPrincipal& j = iniciar(escreverPrograma(
        "percurso.kvc", "P1 = X0, Y0\r\nPF1, PFRET, B100, H50, P1\r\nBLANK, W1000, H500, DP5\r\n"
                        "TOOL, D2, LASER\r\nCUT1 = PF1\r\n"));
    roteiro::limpar();
    responderComoUsuario();
    // The path read back from the program as the writer gives it: a rapid
    // to (20, 25), then a cut to (80, 25) and one to (80, 40).
    estadoCorte.saidaCLAberta = false;
    limparLinhasISO();
    GrupoLinhasISO& grupo = estadoSaidaNC.linhasISO[0];
    for (const char* texto : {"TOOLNAME LASER", "G00 X10 Y10", "(CUT1)", "G00 X20 Y25", "G01 X80 Y25", "G01 X80 Y40"}) grupo.acrescentar(texto);
    lerProgramaISOEmMemoria();
    ASSERT_EQ(estadoSaidaNC.numPercursos(), 1);
    j.redesenharEsboco();
    const Perfil percurso = estadoSaidaNC.percursos[1].perfil();
    const int32_t n = percurso.elementosAtivos;
    ASSERT_GE(n, 3);
    // The element of the path through (50, 25), found here on its own.
    int32_t meio = -1;
    for (int32_t k = 0; k < n; ++k) {
        Elemento a, b;
        obterPontoDoElemento(1, percurso.elementos[static_cast<size_t>(k)], a);
        obterPontoDoElemento(2, percurso.elementos[static_cast<size_t>(k)], b);
        if (std::fabs(a.y - 25) < 1e-9 && std::fabs(b.y - 25) < 1e-9 && std::min(a.x, b.x) < 50 && std::max(a.x, b.x) > 50)
            meio = k;
    }
    ASSERT_GE(meio, 1);

    plataforma::SuperficieImagem& area = j.janela.superficie();
    const double x = converterXParaTela(50), y = converterYParaTela(25);
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    area.simularMouse(Evento::mover, 0, 0, x, y);
    area.simularMouse(Evento::pressionar, 1, 0, x, y);
    area.simularMouse(Evento::soltar, 1, 0, x, y);
    plataforma::Grade& g = j.janela.grade();
    plataforma::BarraRolagem& b = j.janela.barraRolagem();
    EXPECT_EQ(j.navegado, objetoNavegadoDoNome("PF0"));
    EXPECT_TRUE(b.visivel());
    EXPECT_EQ(b.minimo(), -1);
    EXPECT_EQ(b.maximo(), n - 1);
    EXPECT_EQ(b.valor(), meio);
    EXPECT_EQ(g.texto(0, 1), "G1");
    ASSERT_EQ(perfilRealcado.elementosAtivos, 1);
    EXPECT_DOUBLE_EQ(perfilRealcado.elementos[0].x, percurso.elementos[static_cast<size_t>(meio)].x);
    // One step back: the rapid before it.
    b.definirValor(meio - 1);
    EXPECT_EQ(g.texto(0, 1), "G0");
    ASSERT_EQ(perfilRealcado.elementosAtivos, 1);
    Elemento fim;
    obterPontoDoElemento(2, perfilRealcado.elementos[0], fim);
    EXPECT_DOUBLE_EQ(fim.x, 20);
    EXPECT_DOUBLE_EQ(fim.y, 25);
    // The summary: nothing written for a tool path, the whole path emphasised.
    b.definirValor(-1);
    EXPECT_EQ(g.texto(1, 1), "");
    EXPECT_EQ(perfilRealcado.elementosAtivos, n);
    limparLinhasISO();
}

}  // namespace

// The interactive nesting through the real main window under the test
// script: the nesting bar's keys pick a part on the sketch, the part hangs on
// the cursor, keys push it against its neighbours, and every confirmed point
// is a placement statement stored in the program. Gaps and grid positions
// are measured on the stored profiles, not taken from the code.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <cmath>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/colisoes.h"
#include "statements/nesting/colocacao_interativa.h"
#include "statements/nesting/informacao_encaixe.h"
#include "statements/nesting/repeticao.h"
#include "statements/settings/tabela_maquinas.h"
#include "statements/technology/estado_cl.h"
#include "windows/app/banks/encaixe_interativo.h"
#include "windows/app/banks/informacao_encaixe_janela.h"
#include "platform/widgets/controles.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/app/banks/janela_banco.h"
#include "texts/listas.h"
#include "texts/marcas_mensagem.h"
#include "texts/listas.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "kernel/geometry/formatacao.h"
#include "windows/app/banks/teclado_encaixe.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/teclado.h"
#include "platform/widgets/superficie.h"
#include "model/vistas.h"
#include "drawing/caneta.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"

namespace {

namespace roteiro = plataforma::roteiro;

// A sheet 300 x 200 with a border of 5 and a distance of 4 between parts; a
// part of one rectangle 40 x 20 with its lower left corner at (50, 40).
const char* const programaEncaixe =
    "P1 = X50, Y40\r\nPF1, PFRET, B40, H20, P1\r\nBLANK, W300, H200, DP5, M5, DBP4\r\nPRT1, PF1, NP50\r\n";

struct Caixa {
    double xMin, yMin, xMax, yMax;
};

// The box of a stored profile of lines from its elements' end points.
Caixa caixaDe(const Perfil& p) {
    Caixa c{1e300, 1e300, -1e300, -1e300};
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        for (int32_t qual : {1, 2}) {
            Elemento ponto;
            obterPontoDoElemento(qual, p.elementos[static_cast<size_t>(i)], ponto);
            c.xMin = std::min(c.xMin, ponto.x), c.xMax = std::max(c.xMax, ponto.x);
            c.yMin = std::min(c.yMin, ponto.y), c.yMax = std::max(c.yMax, ponto.y);
        }
    }
    return c;
}

class EncaixeTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        estadoAplicacao = EstadoAplicacao{};
        definirControleColisao(false);
        // A sheet of an earlier program may have left its distance between parts.
        estadoCorte.margemColisao = 0;
        janela_ = &iniciar(escreverPrograma("encaixe.kvc", programa()));
        plataforma::processarEventos();
        Vista& v = vistas[0];
        v.centroX = 150;
        v.centroY = 100;
        v.altura = 250;
        redesenhar();
    }
    void TearDown() override {
        estadoAplicacao = EstadoAplicacao{};
        definirControleColisao(false);
        estadoCorte.margemColisao = 0;
        JanelaTeste::TearDown();
    }
    void clicar(int32_t grupo, const std::string& chave) {
        plataforma::BarraFerramentas& barra = janela_->tb(grupo);
        barra.definirVisivel(true);
        const int botao = barra.indice(chave);
        ASSERT_GT(botao, 0) << chave;
        barra.clicar(botao);
    }
    // A step that presses keys on the sketch while the pick waits.
    void passoTeclas(std::vector<int> teclas) {
        JanelaPrincipal& j = *janela_;
        roteiro::acrescentar({"selecao", 0, "", [&j, teclas] {
                                  for (int t : teclas) j.janela.superficie().simularTecla(t, 0);
                              }});
    }
    // The same after typing the part's position (numeric +, the X and Y
    // boxes, Enter), so that the keys (held with `shift`) start from an
    // exact point.
    void passoTeclasDesde(double x, double y, std::vector<int> teclas, int shift = 0) {
        JanelaPrincipal& j = *janela_;
        roteiro::acrescentar({"selecao", 0, "", [&j, teclas, shift] {
                                  j.janela.superficie().simularTecla(107, 0);
                                  for (int t : teclas) j.janela.superficie().simularTecla(t, shift);
                              }});
        roteiro::acrescentar({"xy", 0, "", [x, y] {
                                  janelaXY().definirValor(0, formatarNumero(x, "...9.."));
                                  janelaXY().definirValor(1, formatarNumero(y, "...9.."));
                                  janelaXY().pressionarTecla(1, 13);
                              }});
    }
    // The part PF1 picked (on its lower edge, at height `y`) and the list
    // ended.
    void passoEscolherPF1(double y = 40) {
        passoCliqueNoEsboco(*janela_, 70, y);
        passoTeclas({27});
    }
    // The repeat of PF1 picked at (120, 90), reached by keys from the
    // part's centre (70, 50): 4 steps up and 5 right, one step 10; the grid
    // the panel proposes is confirmed and the question after it answered No.
    // The first six values proposed.
    std::vector<std::string> repetirPF1De120e90() {
        passoEscolherPF1();
        passoTeclasDesde(70, 50, {38, 38, 38, 38, 39, 39, 39, 39, 39, 13});
        std::vector<std::string> proposto;
        passoPainel({}, true, [&proposto] {
            PainelParametros& p = painelParametros();
            for (int i = 0; i < 6 && i < p.contar(); ++i) proposto.push_back(p.linha(i).valor);
        });
        roteiro::responderCaixa(plataforma::respostaNao);
        clicar(14, "r10");
        return proposto;
    }
    static std::string ultimaLinha() {
        const Programa& p = documentoAtual.programa;
        return p.linhas[static_cast<size_t>(p.ultimaLinha)].texto;
    }
    virtual const char* programa() const { return programaEncaixe; }
    JanelaPrincipal* janela_ = nullptr;
};

// The same part on a sheet without a distance between parts.
class EncaixeSemDistanciaTeste : public EncaixeTeste {
protected:
    const char* programa() const override {
        return "P1 = X50, Y40\r\nPF1, PFRET, B40, H20, P1\r\nBLANK, W300, H200, DP5, M5\r\nPRT1, PF1, NP50\r\n";
    }
};

// With the collision control on, Ctrl + Page Up turns the copy about its
// reference (70, 80) until it touches the part below it and back by halved
// steps until it is free: the placed copy ends within 0.001 of the part,
// the gap measured from the corners by plain distances, none inside the
// other. The contact angle is the one a plain formula gives for the copy's
// lower right corner (20, -10) meeting the part's top y = 60.
TEST_F(EncaixeSemDistanciaTeste, CtrlTurnsTheCopyUntilItTouchesThePart) {
    passoEscolherPF1();
    JanelaPrincipal& j = *janela_;
    roteiro::acrescentar({"selecao", 0, "", [&j] {
                              j.janela.superficie().simularTecla(107, 0);
                              j.janela.superficie().simularTecla(16, 0);
                              j.janela.superficie().simularTecla(33, 2);
                              j.janela.superficie().simularTecla(13, 0);
                          }});
    roteiro::acrescentar({"xy", 0, "", [] {
                              janelaXY().definirValor(0, "70");
                              janelaXY().definirValor(1, "80");
                              janelaXY().pressionarTecla(1, 13);
                          }});
    passoTeclas({27});
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, antes + 1);
    using Ponto = std::array<double, 2>;
    const auto cantos = [](const Perfil& p) {
        std::vector<Ponto> r;
        for (int32_t i = 0; i < p.elementosAtivos; ++i) {
            Elemento inicio;
            obterPontoDoElemento(1, p.elementos[static_cast<size_t>(i)], inicio);
            r.push_back({inicio.x, inicio.y});
        }
        return r;
    };
    const std::vector<Ponto> peca = {{50, 40}, {90, 40}, {90, 60}, {50, 60}};
    const std::vector<Ponto> copia = cantos(documentoAtual.tabelaPerfis.at(static_cast<size_t>(antes + 1)));
    ASSERT_EQ(copia.size(), 4u);
    const auto distancia = [](const Ponto& p, const Ponto& a, const Ponto& b) {
        const double dx = b[0] - a[0], dy = b[1] - a[1];
        const double t = std::clamp(((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
    };
    double folga = 1e300;
    for (size_t i = 0; i < 4; ++i)
        for (size_t k = 0; k < 4; ++k) {
            folga = std::min(folga, distancia(copia[i], peca[k], peca[(k + 1) % 4]));
            folga = std::min(folga, distancia(peca[i], copia[k], copia[(k + 1) % 4]));
        }
    EXPECT_LT(folga, 0.001);
    double yMin = 1e300;
    for (const Ponto& c : copia) {
        yMin = std::min(yMin, c[1]);
        EXPECT_FALSE(c[0] > 50 && c[0] < 90 && c[1] > 40 && c[1] < 60) << c[0] << " " << c[1];
    }
    EXPECT_GE(yMin, 60);
    // 20 sin a + 10 cos a = 80 - 60.
    const double r = std::hypot(20.0, 10.0);
    const double a = std::asin(20 / r) - std::atan2(10.0, 20.0);
    EXPECT_NEAR(std::fmod(2 * std::acos(-1.0) - estadoAplicacao.anguloAplicacao, 2 * std::acos(-1.0)), a, 1e-4);
}

// "Copy application": the copy starts on the part itself; with the collision
// control on (Shift), Right pushes it out until it is free, within 0.001 of
// the distance between parts; Enter places it there and Esc ends.
TEST_F(EncaixeTeste, CopyPushedRightStopsAtTheDistanceBetweenParts) {
    passoEscolherPF1();
    passoTeclasDesde(70, 50, {16, 39, 13});
    passoTeclas({27});
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, antes + 1);
    EXPECT_EQ(ultimaLinha().rfind("APL1, ", 0), 0u) << ultimaLinha();
    EXPECT_NE(ultimaLinha().find("PF1"), std::string::npos) << ultimaLinha();
    const Caixa original = caixaDe(documentoAtual.tabelaPerfis.at(1));
    const Caixa copia = caixaDe(documentoAtual.tabelaPerfis.at(static_cast<size_t>(antes + 1)));
    // Same row, 4 to the right of the part (the sheet's distance between parts).
    EXPECT_NEAR(copia.yMin, original.yMin, 1e-9);
    EXPECT_NEAR(copia.xMax - copia.xMin, 40, 1e-9);
    EXPECT_NEAR(copia.xMin - original.xMax, 4, 0.002);
    // The view bar's button shows the collision control the Shift key set.
    plataforma::BarraFerramentas& vista = janela_->tb(20);
    EXPECT_TRUE(vista.valor(vista.indice("r20")));
    EXPECT_TRUE(controleColisaoEncaixe);
}

// Without the collision control an arrow key moves the part one step (the
// grid step, 10) even into a collision; Up three times then Enter places it
// 30 up, 10 clear of the part.
TEST_F(EncaixeTeste, WithoutCollisionControlAnArrowMovesOneStep) {
    passoEscolherPF1();
    passoTeclasDesde(70, 50, {38, 38, 38, 13});
    passoTeclas({27});
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, antes + 1);
    const Caixa copia = caixaDe(documentoAtual.tabelaPerfis.at(static_cast<size_t>(antes + 1)));
    EXPECT_NEAR(copia.xMin, 50, 1e-9);
    EXPECT_NEAR(copia.yMin, 70, 1e-9);
}

// Without the collision control nothing tests the part on the cursor: two
// steps up put the copy on the part's top edge (60 to 80 over 40 to 60), a
// copy the cut could part from it by no path. The placement keeps the
// sheet's distance between parts (4): it is refused with a box that says so,
// nothing is stored, and the pick goes on; the copy placed 4 above the part
// is taken.
TEST_F(EncaixeTeste, ACopyThatWouldTouchThePartIsRefusedForTheDistanceBetweenParts) {
    const std::string arquivo = arquivosSessao().nomePROG;
    passoEscolherPF1();
    passoTeclasDesde(70, 50, {38, 38, 13});
    passoTeclasDesde(70, 74, {13});
    passoTeclas({27});
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    const std::string texto = lerArquivo(arquivo);
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    const std::vector<std::string> caixas = caixasMostradas();
    ASSERT_EQ(caixas.size(), 1u) << ::testing::PrintToString(caixas);
    EXPECT_NE(caixas[0].find(obterMensagemGeral(CodigoMensagem{2204, 7})), std::string::npos) << caixas[0];
    EXPECT_NE(caixas[0].find("\n4"), std::string::npos) << caixas[0];
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, antes + 1);
    const Caixa copia = caixaDe(documentoAtual.tabelaPerfis.at(static_cast<size_t>(antes + 1)));
    EXPECT_NEAR(copia.xMin, 50, 1e-9);
    EXPECT_NEAR(copia.yMin, 64, 1e-9);
    // One placement stored, the one placed, under the first number: the
    // refused one took none.
    const std::string depois = lerArquivo(arquivo);
    ASSERT_EQ(depois.rfind(texto, 0), 0u) << depois;
    EXPECT_TRUE(depois.ends_with("\r\n" + ultimaLinha() + "\r\n")) << depois;
    EXPECT_EQ(ultimaLinha(), "APL1, (70, 74), A0, PF1");
    EXPECT_EQ(depois.find("APL", texto.size()), depois.size() - ultimaLinha().size() - 2) << depois;
}

// "Move application points" moves the part itself (MOV) to the point given;
// "Delete application" (here its key "D" on the sketch) deletes the picked
// part (DEL).
TEST_F(EncaixeTeste, MoveAndDeleteStoreTheirStatements) {
    passoEscolherPF1();
    passoTeclasDesde(70, 50, {38, 13});
    clicar(14, "r8");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimaLinha().rfind("MOV1, ", 0), 0u) << ultimaLinha();
    const Caixa movido = caixaDe(documentoAtual.tabelaPerfis.at(1));
    EXPECT_NEAR(movido.yMin, 50, 1e-9);
    EXPECT_NEAR(movido.xMin, 50, 1e-9);

    passoEscolherPF1(50);
    janela_->janela.superficie().simularTecla(0, 0, "d");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimaLinha(), "DEL, PF1");
    EXPECT_EQ(documentoAtual.tabelaPerfis.at(1).elementosAtivos, 0);
}

// "Repeat application": the REPNEST dialog proposes the grid from the part
// grown by the distance between parts (48 x 28) picked at (120, 90), reached
// by keys, on a sheet ending at 300, 200: DX = 48 - 0.95 x 4 = 44.2, x0 = 97.9, NX = 4;
// DY = 24.2, y0 = 77.9, NY = 5; NP 20. The grid's top row would reach into
// the sheet's border and is left out: 16 copies on the grid points.
TEST_F(EncaixeTeste, RepeatProposesTheGridAndPlacesItsFreePoints) {
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    const std::vector<std::string> proposto = repetirPF1De120e90();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(proposto, (std::vector<std::string>{"44.2", "4", "24.2", "5", "4", "20"}));
    EXPECT_EQ(ultimaLinha(), "RAPL1, (120, 90), DX44.2, NX4, DY24.2, NY5, A0, MRG4, NR20, PF1");
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, antes + 16);
    std::vector<std::pair<double, double>> cantos;
    for (int32_t k = antes + 1; k <= documentoAtual.maiorNumeroPerfil; ++k) {
        const Caixa c = caixaDe(documentoAtual.tabelaPerfis.at(static_cast<size_t>(k)));
        EXPECT_NEAR(c.xMax - c.xMin, 40, 1e-9);
        EXPECT_NEAR(c.yMax - c.yMin, 20, 1e-9);
        cantos.emplace_back(c.xMin, c.yMin);
    }
    for (int ix = 0; ix < 4; ++ix)
        for (int iy = 0; iy < 4; ++iy) {
            const double x = 100 + ix * 44.2, y = 80 + iy * 24.2;
            const bool achado = std::any_of(cantos.begin(), cantos.end(), [x, y](const auto& c) {
                return std::fabs(c.first - x) < 1e-6 && std::fabs(c.second - y) < 1e-6;
            });
            EXPECT_TRUE(achado) << x << " " << y;
        }
}

// A sheet typed without its own distance between parts keeps the
// technology's for its thickness: the selected material's row of the
// sheet's 5 mm (4 between parts), not the row selected in the table (1 mm,
// 9 between parts), so the repeat proposes and places the grid the sheet
// statement's DBP4 gives.
TEST_F(EncaixeSemDistanciaTeste, RepeatKeepsTheTechnologysDistanceForTheSheetsThickness) {
    Maquina& m = tabelaCorte.tabelaMaquinas[0];
    m.materiaisEmUso = 1;
    m.materiais.assign(1, Material{});
    Espessura fina, chapa;
    fina.espessura = 1;
    fina.distanciaPecas = 9;
    chapa.espessura = 5;
    chapa.distanciaPecas = 4;
    m.materiais[0].espessuras = {fina, chapa};
    m.materiais[0].espessurasEmUso = 2;
    tabelaCorte.maquinaAtual = tabelaCorte.materialAtual = tabelaCorte.espessuraAtual = 0;
    const std::vector<std::string> proposto = repetirPF1De120e90();
    definirMaquinasPadrao();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(proposto, (std::vector<std::string>{"44.2", "4", "24.2", "5", "4", "20"}));
    EXPECT_EQ(ultimaLinha(), "RAPL1, (120, 90), DX44.2, NX4, DY24.2, NY5, A0, MRG4, NR20, PF1");
}

// The nesting bank (bar key "Nesting"): confirming the part's entry places
// it at every point given (APL, its centre on the point) until Esc; the
// viewer comes back. The viewer's key "I" then runs the nesting edit on the
// sketch (here ended at once) and shows the nesting bank again.
TEST_F(EncaixeTeste, NestingBankEntryIsPlacedAtEachPointAndViewerKeysReachTheSketch) {
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    std::string resumo;
    janela_->janela.grade().limpar();
    roteiro::acrescentar({"visualizador", 0, "", [this, &resumo] {
                              // The sheet's summary stands in the main window's grid.
                              plataforma::Grade& g = janela_->janela.grade();
                              resumo = g.texto(1, 0) + "|" + g.texto(1, 1);
                              visualizadorBanco().janela().clicarCelula(0);
                              visualizadorBanco().janela().clicarBotao("ok");
                              EXPECT_TRUE(visualizadorBanco().janela().aberta());
                              visualizadorBanco().janela().teclaCelula(0, 0, 'I');
                          }});
    passoTeclasDesde(150, 100, {13});
    // While the bank is hidden the status bar says what the sketch waits
    // for and how to come back.
    std::string statusAoColocar;
    roteiro::acrescentar({"selecao", 0, "", [this, &statusAoColocar] {
                              statusAoColocar = janela_->janela.textoStatus(1);
                              janela_->janela.superficie().simularTecla(27, 0);
                          }});
    passoTeclas({27});
    roteiro::acrescentar({"visualizador", 0, "", [] { visualizadorBanco().janela().clicarBotao("esc"); }});
    clicar(14, "r4");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(statusAoColocar, preencherMarcas(obterMensagemGeral(3845), {"PRT1"})) << statusAoColocar;
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, antes + 1);
    // The placement, then the separator the nesting edit's part making stores.
    const Programa& p = documentoAtual.programa;
    ASSERT_GE(p.ultimaLinha, 2);
    EXPECT_EQ(p.linhas[static_cast<size_t>(p.ultimaLinha - 1)].texto, "APL1, (150, 100), A0, PF1");
    EXPECT_EQ(ultimaLinha(), "'-------------------");
    const Caixa c = caixaDe(documentoAtual.tabelaPerfis.at(static_cast<size_t>(antes + 1)));
    EXPECT_NEAR(c.xMin, 130, 1e-9);
    EXPECT_NEAR(c.yMin, 90, 1e-9);
    EXPECT_NEAR(c.xMax, 170, 1e-9);
    EXPECT_NEAR(c.yMax, 110, 1e-9);
    EXPECT_EQ(documentoAtual.tabelaPecas.at(1).colocadas, 1);
    EXPECT_EQ(resumo, "Blank(m²)|" + calcularInformacaoEncaixe().linhas[0][1]);
}

// A nesting bank copy forced with Ctrl half over the copy placed before
// it: the placement is refused, and the user reads what
// happened in one box, not followed by a claim that the total was exceeded,
// and told how many of the part's fifty copies are placed (one).
TEST_F(EncaixeTeste, ABlockedBankCopyIsRefusedInOneBox) {
    definirControleColisao(true);
    JanelaPrincipal& j = *janela_;
    roteiro::acrescentar({"visualizador", 0, "", [] {
                              visualizadorBanco().janela().clicarCelula(0);
                              visualizadorBanco().janela().clicarBotao("ok");
                              visualizadorBanco().janela().clicarBotao("esc");
                          }});
    passoTeclasDesde(150, 100, {13});
    roteiro::acrescentar({"selecao", 0, "", [&j] {
                              plataforma::definirTecla(plataforma::teclaControl, true);
                              j.janela.superficie().simularTecla(107, 0);
                              j.janela.superficie().simularTecla(13, 0);
                          }});
    roteiro::acrescentar({"xy", 0, "", [] {
                              janelaXY().definirValor(0, "160");
                              janelaXY().definirValor(1, "105");
                              plataforma::definirTecla(plataforma::teclaControl, true);
                              janelaXY().pressionarTecla(1, 13);
                          }});
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    clicar(14, "r4");
    plataforma::definirTecla(plataforma::teclaControl, false);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, antes + 1);
    EXPECT_EQ(documentoAtual.tabelaPecas.at(1).colocadas, 1);
    const std::vector<std::string> caixas = caixasMostradas();
    ASSERT_EQ(caixas.size(), 1u) << ::testing::PrintToString(caixas);
    EXPECT_NE(caixas[0].find(obterMensagemGeral(CodigoMensagem{2204, 1})), std::string::npos) << caixas[0];
    EXPECT_EQ(caixas[0].find(obterMensagemGeral(CodigoMensagem{2205})), std::string::npos) << caixas[0];
    // The same box says where the part's count stands.
    EXPECT_NE(caixas[0].find(": 1 of 50 copies placed"), std::string::npos)
        << caixas[0];
}

// A nesting bank entry hanging on the cursor is left alike by the right
// button and by Esc: nothing is stored, no copy stays on the pointer, and
// the nesting bank comes back; its ESC then closes it.
TEST_F(EncaixeTeste, TheRightButtonLeavesABankCopyAsEscDoes) {
    for (const bool direito : {true, false}) {
        SCOPED_TRACE(direito ? "right button" : "Esc");
        roteiro::limpar();
        responderComoUsuario();
        const int32_t linhas = documentoAtual.programa.ultimaLinha;
        bool voltou = false;
        roteiro::acrescentar({"visualizador", 0, "", [&voltou] {
                                  visualizadorBanco().janela().clicarCelula(0);
                                  visualizadorBanco().janela().clicarBotao("ok");
                                  voltou = visualizadorBanco().janela().aberta();
                                  visualizadorBanco().janela().clicarBotao("esc");
                              }});
        JanelaPrincipal& j = *janela_;
        roteiro::acrescentar({"selecao", 0, "", [&j, direito] {
                                  if (direito) clicarNoEsboco(j, 150, 100, 2);
                                  else j.janela.superficie().simularTecla(27, 0);
                              }});
        clicar(14, "r4");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(voltou);
        EXPECT_FALSE(visualizadorBanco().janela().aberta());
        EXPECT_EQ(documentoAtual.programa.ultimaLinha, linhas);
        EXPECT_EQ(copiaMovelAtiva, 0);
        EXPECT_EQ(perfilEmMovimento.elementosAtivos, 0);
        EXPECT_FALSE(encaixeInterativoAtivo);
        EXPECT_TRUE(caixasMostradas().empty());
    }
}

// The key pad (Ctrl while the part hangs on the cursor): its collision key
// switches the control on (the view bar's button follows), its Right key
// pushes the part out of the part it starts on until the distance between
// parts is kept, its Apply key places it (APL) and ESC ends the nesting.
TEST_F(EncaixeTeste, KeyPadPushesPlacesAndEnds) {
    passoEscolherPF1();
    std::string dicas;
    // The key pad (Ctrl) over the part typed to (70, 50).
    passoTeclasDesde(70, 50, {17}, 2);
    roteiro::acrescentar({"teclado", 0, "", [&dicas] {
                              JanelaTecladoEncaixe& pad = tecladoEncaixe();
                              dicas = pad.dica(1) + "|" + pad.dica(13);
                              pad.clicar(11);
                              pad.clicar(5);
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR")) {
                                  pad.gravarImagem(std::string(pasta) + "/teclado_encaixe.png");
                                  janelaPrincipal().janela.gravarCaptura(std::string(pasta) + "/encaixe_em_curso.png");
                              }
                              pad.clicar(10);
                              pad.clicar(13);
                          }});
    // The part and its neighbour in view.
    vistas[0].centroX = 100;
    vistas[0].centroY = 50;
    vistas[0].altura = 120;
    redesenhar();
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(dicas, obterMensagemGeral(2001) + "|" + obterMensagemGeral(2013));
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, antes + 1);
    EXPECT_EQ(ultimaLinha().rfind("APL1, ", 0), 0u) << ultimaLinha();
    const Caixa original = caixaDe(documentoAtual.tabelaPerfis.at(1));
    const Caixa copia = caixaDe(documentoAtual.tabelaPerfis.at(static_cast<size_t>(antes + 1)));
    EXPECT_NEAR(copia.yMin, original.yMin, 1e-9);
    EXPECT_NEAR(copia.xMin - original.xMax, 4, 0.002);
    plataforma::BarraFerramentas& vista = janela_->tb(20);
    EXPECT_TRUE(vista.valor(vista.indice("r20")));
    EXPECT_TRUE(tecladoEncaixe().valor(11));
    EXPECT_FALSE(tecladoEncaixe().valor(5));
    EXPECT_FALSE(tecladoEncaixe().aberta());
}

// The key pad opened during a nesting: every key but ESC shows a picture
// (ESC keeps its caption), the pointer waits on the ESC key while the pad
// shows and goes back where it was when the pad closes.
TEST_F(EncaixeTeste, KeyPadShowsPicturesAndKeepsThePointerOnEscWhileOpen) {
    passoEscolherPF1();
    JanelaPrincipal& j = *janela_;
    const plataforma::PontoTela antes{321, 213};
    roteiro::acrescentar({"selecao", 0, "", [&j, antes] {
                              plataforma::definirPosicaoPonteiroTela(antes);
                              j.janela.superficie().simularTecla(17, 2);
                          }});
    std::vector<int> semFigura;
    std::string legendaEsc;
    plataforma::PontoTela noPad, esperadoNoPad, escCanto;
    roteiro::acrescentar({"teclado", 0, "", [&] {
                              JanelaTecladoEncaixe& pad = tecladoEncaixe();
                              for (int i = 0; i < pad.quantidade(); ++i)
                                  if (!pad.temImagemTecla(i)) semFigura.push_back(i);
                              legendaEsc = pad.legendaTecla(13);
                              noPad = plataforma::posicaoPonteiroTela();
                              esperadoNoPad = pad.pontoDaTecla(13, 35, 10);
                              escCanto = pad.pontoDaTecla(13, 0, 0);
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  pad.gravarImagem(std::string(pasta) + "/teclado_figuras.png");
                              pad.clicar(13);
                          }});
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(semFigura, std::vector<int>{13});
    EXPECT_EQ(legendaEsc, "ESC");
    const auto ponto = [](plataforma::PontoTela p) { return std::pair{p.x, p.y}; };
    // On the ESC key (56 x 28 pixels), near the point asked for.
    EXPECT_NEAR(noPad.x, esperadoNoPad.x, 3);
    EXPECT_NEAR(noPad.y, esperadoNoPad.y, 3);
    EXPECT_TRUE(noPad.x >= escCanto.x && noPad.x < escCanto.x + 56 && noPad.y >= escCanto.y && noPad.y < escCanto.y + 28);
    EXPECT_NE(ponto(noPad), ponto(antes));
    EXPECT_EQ(ponto(plataforma::posicaoPonteiroTela()), ponto(antes));
    EXPECT_FALSE(tecladoEncaixe().aberta());
}

// The pad closing, by its ESC key or by Ctrl with a key on it, gives the
// sketch the search pointer (the nesting waits for a pick again) and puts the
// pointer back where it was when the pad opened; while it shows the pointer
// is the pencil.
TEST_F(EncaixeTeste, KeyPadClosingGivesTheSearchPointerWhereThePointerWas) {
    // The Ctrl road only hides the pad: Esc on the sketch then ends the pick.
    struct Caso {
        const char* nome;
        std::function<void(JanelaTecladoEncaixe&)> fechar;
        bool escNoEsboco;
    };
    const std::vector<Caso> casos = {
        {"ESC key", [](JanelaTecladoEncaixe& pad) { pad.clicar(13); }, false},
        {"Ctrl on a key", [](JanelaTecladoEncaixe& pad) { pad.pressionarTecla(4, 'K', 2); }, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        passoEscolherPF1();
        JanelaPrincipal& j = *janela_;
        const plataforma::PontoTela antes{307, 199};
        roteiro::acrescentar({"selecao", 0, "", [&j, antes, &caso] {
                                  plataforma::definirPosicaoPonteiroTela(antes);
                                  j.janela.superficie().simularTecla(17, 2);
                                  if (caso.escNoEsboco) j.janela.superficie().simularTecla(27, 0);
                              }});
        plataforma::Cursor aberto = plataforma::Cursor::padrao, fechado = plataforma::Cursor::padrao;
        bool abertaDepois = true;
        plataforma::PontoTela depois;
        roteiro::acrescentar({"teclado", 0, "", [&] {
                                  JanelaTecladoEncaixe& pad = tecladoEncaixe();
                                  aberto = plataforma::cursorAtual();
                                  caso.fechar(pad);
                                  abertaDepois = pad.aberta();
                                  fechado = plataforma::cursorAtual();
                                  depois = plataforma::posicaoPonteiroTela();
                              }});
        clicar(14, "r9");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(aberto, plataforma::Cursor::lapis);
        EXPECT_FALSE(abertaDepois);
        EXPECT_EQ(fechado, plataforma::Cursor::cruz);
        EXPECT_EQ(std::pair(depois.x, depois.y), std::pair(antes.x, antes.y));
    }
}

// "Fill sheet": the picked profile's part (1) fills the sheet. The grid
// starts where the part grown by the distance between parts (48 x 28) lies
// in the sheet's corner, its centre at (24 + 4, 14 + 4) = (28, 18), with
// steps 48 - 0.95 x 4 = 44.2 and 24.2: 6 columns and 8 rows fit, 48; the
// part keeps the 50 its statement asked. Every copy stands on a grid point,
// inside the sheet's border (5) and clear of the profile itself.
TEST_F(EncaixeTeste, FillSheetMakesThePartAndPlacesItsGrid) {
    passoEscolherPF1();
    roteiro::acrescentar({"visualizador", 0, "", [] { visualizadorBanco().janela().clicarBotao("esc"); }});
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    clicar(14, "r17");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimaLinha(), "RAPL1, (28, 18), DX44.2, NX6, DY24.2, NY8, A0, MRG4, PF1");
    ASSERT_GT(documentoAtual.maiorNumeroPerfil, antes);
    ASSERT_LE(documentoAtual.maiorNumeroPerfil, antes + 48);
    const Caixa peca = caixaDe(documentoAtual.tabelaPerfis.at(1));
    for (int32_t k = antes + 1; k <= documentoAtual.maiorNumeroPerfil; ++k) {
        const Caixa c = caixaDe(documentoAtual.tabelaPerfis.at(static_cast<size_t>(k)));
        const double ix = (c.xMin + 20 - 28) / 44.2, iy = (c.yMin + 10 - 18) / 24.2;
        EXPECT_NEAR(ix, std::round(ix), 1e-6) << k;
        EXPECT_NEAR(iy, std::round(iy), 1e-6) << k;
        EXPECT_TRUE(c.xMin >= 5 && c.yMin >= 5 && c.xMax <= 295 && c.yMax <= 195) << k;
        const double folga = std::max({peca.xMin - c.xMax, c.xMin - peca.xMax, peca.yMin - c.yMax, c.yMin - peca.yMax});
        EXPECT_GE(folga, 3.6 - 1e-9) << k;
    }
    const int32_t colocadas = documentoAtual.tabelaPecas.at(1).colocadas;
    EXPECT_EQ(colocadas, documentoAtual.maiorNumeroPerfil - antes);
    // The 50 its statement asked are more than the grid's 48 places: the
    // count stays as typed, and the shortfall is said once, with the copies
    // asked and placed.
    EXPECT_EQ(documentoAtual.tabelaPecas.at(1).quantidade, 50);
    const auto& r = roteiro::registros();
    const auto avisos = std::count_if(r.begin(), r.end(), [colocadas](const roteiro::Registro& x) {
        return x.tipo == "caixa" && x.texto.find(obterMensagemGeral(CodigoMensagem{2204, 6})) == 0 &&
               x.texto.find("PRT1, 50, " + std::to_string(colocadas)) != std::string::npos;
    });
    EXPECT_EQ(avisos, 1);
}

// "Fill sheet" over parts whose users typed a count, on sheets with and
// without a distance between parts: the part's statement keeps the count
// typed, the sheet takes every copy that fits on it with the distance the
// sheet gives (or, with none, copies that do not touch), never more than
// asked, and a count the sheet cannot hold is named once with the copies
// asked and placed. The copies that fit are worked out here from the sizes:
// along each side, the most copies w long with gaps of at least the
// distance (none here when it is 0: the part sizes leave more than 3 of
// slack) within the sheet's length.
TEST_F(EncaixeTeste, FillSheetKeepsTheTypedCountAndPlacesEveryCopyThatFits) {
    struct Caso {
        double w, h, distancia;
        int pedidas;
    };
    const Caso casos[] = {
        {100, 80, 0, 10},  // four fit
        {60, 45, 0, 20},   // sixteen fit
        {100, 80, 0, 3},   // fewer asked than fit
        {100, 80, 4, 5},   // a distance of 4 between parts: four fit
        {70, 50, 3, 12},   // three by three
    };
    for (const Caso& c : casos) {
        const std::string prt = "PRT1, PF1, NP" + std::to_string(c.pedidas);
        const std::string programa = "P1 = X400, Y0\r\nPF1, PFRET, B" + formatarNumero(c.w, "...3..") + ", H" +
                                     formatarNumero(c.h, "...3..") + ", P1\r\nBLANK, W250, H200, DP5" +
                                     (c.distancia > 0 ? ", DBP" + formatarNumero(c.distancia, "...3..") : "") +
                                     "\r\n" + prt + "\r\n";
        SCOPED_TRACE(programa);
        encerrarJanela();
        estadoCorte.margemColisao = 0;
        janela_ = &iniciar(escreverPrograma("encher.kvc", programa));
        ASSERT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
        Vista& v = vistas[0];
        v.centroX = 250;
        v.centroY = 100;
        v.altura = 300;
        redesenhar();
        roteiro::limpar();
        responderComoUsuario();
        passoCliqueNoEsboco(*janela_, 400 + c.w / 2, 0);
        passoTeclas({27});
        roteiro::acrescentar({"visualizador", 0, "", [] { visualizadorBanco().janela().clicarBotao("esc"); }});
        const int32_t antes = documentoAtual.maiorNumeroPerfil;
        clicar(14, "r17");
        EXPECT_TRUE(roteiro::vazio());

        const auto cabem = [&c](double lado, double w) {
            return static_cast<int>(std::floor((lado + c.distancia) / (w + c.distancia)));
        };
        const int esperadas = std::min(c.pedidas, cabem(250, c.w) * cabem(200, c.h));
        const Programa& p = documentoAtual.programa;
        int prts = 0;
        for (int32_t i = 1; i <= p.ultimaLinha; ++i) {
            const std::string& t = p.linhas[static_cast<size_t>(i)].texto;
            if (t.rfind("PRT", 0) != 0) continue;
            EXPECT_EQ(t, prt);
            ++prts;
        }
        EXPECT_EQ(prts, 1);
        EXPECT_EQ(documentoAtual.tabelaPecas.at(1).quantidade, c.pedidas);
        std::vector<Caixa> copias;
        for (int32_t k = antes + 1; k <= documentoAtual.maiorNumeroPerfil; ++k)
            copias.push_back(caixaDe(documentoAtual.tabelaPerfis.at(static_cast<size_t>(k))));
        EXPECT_EQ(static_cast<int>(copias.size()), esperadas);
        EXPECT_EQ(documentoAtual.tabelaPecas.at(1).colocadas, static_cast<int32_t>(copias.size()));
        for (size_t a = 0; a < copias.size(); ++a) {
            const Caixa& x = copias[a];
            EXPECT_NEAR(x.xMax - x.xMin, c.w, 1e-9) << a;
            EXPECT_NEAR(x.yMax - x.yMin, c.h, 1e-9) << a;
            EXPECT_TRUE(x.xMin >= -1e-9 && x.yMin >= -1e-9 && x.xMax <= 250 + 1e-9 && x.yMax <= 200 + 1e-9) << a;
            for (size_t b = a + 1; b < copias.size(); ++b) {
                const Caixa& y = copias[b];
                const double folga = std::max({x.xMin - y.xMax, y.xMin - x.xMax, x.yMin - y.yMax, y.yMin - x.yMax});
                EXPECT_GT(folga, 0) << a << " " << b;
                EXPECT_GE(folga, c.distancia - 1e-9) << a << " " << b;
            }
        }
        // The shortfall said once, with the count asked and the copies placed.
        const auto faltas = [&] {
            int n = 0;
            for (const std::string& t : caixasMostradas())
                if (t.find(obterMensagemGeral(CodigoMensagem{2204, 6})) != std::string::npos) {
                    ++n;
                    EXPECT_NE(t.find("PRT1, " + std::to_string(c.pedidas) + ", " + std::to_string(esperadas)),
                              std::string::npos) << t;
                }
            return n;
        }();
        EXPECT_EQ(faltas, esperadas < c.pedidas ? 1 : 0);
    }
}

// A plate 40 x 20 at (50, 40) with a hole of diameter 8 at (60, 50), no part
// made yet, on the same sheet.
class EncaixeComFuroTeste : public EncaixeTeste {
protected:
    const char* programa() const override {
        return "P1 = X50, Y40\r\nPF1, PFRET, B40, H20, P1\r\nP2 = X60, Y50\r\nPF2, CIR, D8, P2\r\n"
               "BLANK, W300, H200, DP5, M5, DBP4\r\n";
    }
};

// Fill sheet with only the plate's outline picked: the part takes the hole
// inside it, so every copy is cut with its hole, 10 left of the copy's
// centre as on the plate. The sheet has no room for every place of the grid
// (the plate itself stands on it), and the user asked no count: the part
// counts the copies placed, nothing is said, and OK on its entry in the
// nesting bank says all are placed instead of hanging a copy on the pointer
// with nowhere to go. The main window's summary gives the sheet's own
// 300 x 200 and the copies' area less their holes, worked out here from the
// copies counted on the sheet.
TEST_F(EncaixeComFuroTeste, FillSheetTakesTheHolesSaysTheShortfallAndSumsTheAreas) {
    passoEscolherPF1();
    std::vector<std::string> resumo;
    bool copiaNoCursor = false;
    roteiro::responderSempre("selecao", {"selecao", 0, "", [this, &copiaNoCursor] {
                                             copiaNoCursor = true;
                                             janela_->janela.superficie().simularTecla(27, 0);
                                         }});
    roteiro::acrescentar({"visualizador", 0, "", [this, &resumo] {
                              plataforma::Grade& g = janela_->janela.grade();
                              for (int i = 1; i <= 3; ++i) resumo.push_back(g.texto(i, 0) + "|" + g.texto(i, 1));
                              visualizadorBanco().janela().clicarCelula(0);
                              visualizadorBanco().janela().clicarBotao("ok");
                              EXPECT_TRUE(visualizadorBanco().janela().aberta());
                              visualizadorBanco().janela().clicarBotao("esc");
                          }});
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    clicar(14, "r17");
    EXPECT_TRUE(roteiro::vazio());

    const Programa& p = documentoAtual.programa;
    ASSERT_GE(p.ultimaLinha, 1);
    EXPECT_EQ(p.linhas[static_cast<size_t>(p.ultimaLinha - 1)].texto.rfind("PRT1, PF1, PF2, NP", 0), 0u)
        << p.linhas[static_cast<size_t>(p.ultimaLinha - 1)].texto;
    const std::string rapl = ultimaLinha();
    EXPECT_EQ(rapl.rfind("RAPL1, ", 0), 0u) << rapl;
    EXPECT_EQ(rapl.substr(rapl.size() - 10), ", PF1, PF2") << rapl;

    // Every copy: an outline 40 x 20 and a hole 8 across centred 10 left of
    // the outline's centre, in one placement record.
    const int32_t novos = documentoAtual.maiorNumeroPerfil - antes;
    ASSERT_GT(novos, 0);
    ASSERT_EQ(novos % 2, 0);
    const int32_t copias = novos / 2;
    ASSERT_EQ(documentoAtual.numEncaixes(), copias);
    for (int32_t k = 1; k <= copias; ++k) {
        const GeometriaPeca& g = documentoAtual.pecasEncaixadas.at(static_cast<size_t>(k));
        ASSERT_EQ(g.numPerfis, 2) << k;
        const Caixa contorno = caixaDe(g.perfis.at(1));
        const Perfil& furo = g.perfis.at(2);
        EXPECT_NEAR(contorno.xMax - contorno.xMin, 40, 1e-9) << k;
        EXPECT_NEAR(contorno.yMax - contorno.yMin, 20, 1e-9) << k;
        ASSERT_EQ(furo.elementosAtivos >= 1, true) << k;
        double raio = 0, cx = 0, cy = 0;
        for (int32_t i = 0; i < furo.elementosAtivos; ++i) {
            const Elemento& e = furo.elementos.at(static_cast<size_t>(i));
            if (e.tipo == tipoCirculo) raio = std::fabs(e.raio), cx = e.x, cy = e.y;
        }
        EXPECT_NEAR(raio, 4, 1e-6) << k;
        EXPECT_NEAR(cx, (contorno.xMin + contorno.xMax) / 2 - 10, 1e-6) << k;
        EXPECT_NEAR(cy, (contorno.yMin + contorno.yMax) / 2, 1e-6) << k;
    }

    // Fewer copies than the grid's places, none asked: the count is what
    // was placed, and the one box is the nesting bank's "all placed".
    const Peca& peca = documentoAtual.tabelaPecas.at(1);
    EXPECT_EQ(peca.colocadas, copias);
    EXPECT_EQ(peca.quantidade, copias);
    EXPECT_LT(copias, 48);
    EXPECT_FALSE(copiaNoCursor);
    std::vector<std::string> caixas;
    for (const roteiro::Registro& r : roteiro::registros())
        if (r.tipo == "caixa") caixas.push_back(r.texto);
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].find(obterMensagemGeral(CodigoMensagem{2204})), std::string::npos) << caixas[0];
    EXPECT_EQ(caixas[0].find(obterMensagemGeral(CodigoMensagem{2204, 6})), std::string::npos) << caixas[0];

    // The summary: 0.06 m² of sheet; each copy 800 mm² less a hole of 16π.
    ASSERT_EQ(resumo.size(), 3u);
    const double pecas = copias * (800 - 16 * std::acos(-1.0)) / 1e6;
    const auto valor = [](const std::string& linha) { return std::atof(linha.substr(linha.find('|') + 1).c_str()); };
    EXPECT_EQ(resumo[0], "Blank(m²)|0.06");
    EXPECT_EQ(resumo[1].substr(0, resumo[1].find('|')), "Parts(m²)");
    EXPECT_NEAR(valor(resumo[1]), pecas, 0.00006) << resumo[1];
    EXPECT_EQ(resumo[2].substr(0, resumo[2].find('|')), "Gross(%)");
    EXPECT_NEAR(valor(resumo[2]), pecas / 0.06 * 100, 0.06) << resumo[2];
}

// A nesting bank entry taken to the sketch leaves the sheet's summary under
// its labels in the main window's grid: the entry's quantity (50) is not
// written where the sheet's area stands.
TEST_F(EncaixeTeste, ABankEntryBeingPlacedLeavesTheSheetSummaryUnderItsLabels) {
    std::string durante;
    JanelaPrincipal& j = *janela_;
    roteiro::acrescentar({"visualizador", 0, "", [] {
                              visualizadorBanco().janela().clicarCelula(0);
                              visualizadorBanco().janela().clicarBotao("ok");
                          }});
    roteiro::acrescentar({"selecao", 0, "", [&j, &durante] {
                              plataforma::Grade& g = j.janela.grade();
                              durante = g.texto(1, 0) + "|" + g.texto(1, 1) + "|" + g.texto(2, 0) + "|" + g.texto(2, 1);
                              j.janela.superficie().simularTecla(27, 0);
                          }});
    passoTeclas({27});
    clicar(14, "r4");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(durante, "Blank(m²)|0.06|Parts(m²)|0");
}

// The sketch as the user sees it (its shown image) about the middle of each
// side of a part's box, within a pixel: "drawn" when every side shows the
// colour `cor`, "undrawn" when none does, else (or off the sketch) "mixed".
enum class Tracado { desenhado, apagado, misto };
Tracado tracadoNoEsboco(const Caixa& c, int32_t cor) {
    auto* s = dynamic_cast<plataforma::SuperficieRaster*>(contextoDesenho().superficie);
    if (!s) return Tracado::misto;
    prepararVista();
    const double mx = (c.xMin + c.xMax) / 2, my = (c.yMin + c.yMax) / 2;
    const std::array<std::pair<double, double>, 4> lados = {
        std::pair{mx, c.yMin}, std::pair{mx, c.yMax}, std::pair{c.xMin, my}, std::pair{c.xMax, my}};
    int achados = 0;
    for (const auto& [x, y] : lados) {
        const int px = converterXParaTela(x), py = converterYParaTela(y);
        bool achou = false;
        for (int k = 0; k < 9; ++k) {
            const int32_t p = s->corPixel(px + k % 3 - 1, py + k / 3 - 1);
            if (p < 0) return Tracado::misto;
            achou = achou || p == cor;
        }
        achados += achou ? 1 : 0;
    }
    return achados == 4 ? Tracado::desenhado : achados == 0 ? Tracado::apagado : Tracado::misto;
}

// The colour a profile of lines is drawn in on the sketch: the first one
// other than the background (inside its box, at the middle) met about the
// middle of its lower side.
int32_t corNoEsboco(const Caixa& c) {
    auto* s = dynamic_cast<plataforma::SuperficieRaster*>(contextoDesenho().superficie);
    if (!s) return -1;
    prepararVista();
    const double mx = (c.xMin + c.xMax) / 2;
    const int32_t fundo = s->corPixel(converterXParaTela(mx), converterYParaTela((c.yMin + c.yMax) / 2));
    const int px = converterXParaTela(mx), py = converterYParaTela(c.yMin);
    for (int k = 0; k < 9; ++k)
        if (const int32_t p = s->corPixel(px + k % 3 - 1, py + k / 3 - 1); p != fundo) return p;
    return -1;
}

// A part placed while a nesting window is still open (the nesting bank that
// "Fill sheet" shows, the key pad) is on the sketch at once: stored, drawn
// where its stored profile lies (read from the sketch's pixels) and shown in
// the document tree while the window shows. The fill's grid lies on the sheet before its nesting
// bank shows, and the bank's own nesting keys are free to start another
// nesting (ended at once here, with no busy message; the fill's one box
// says the copies the sheet had no room for).
TEST_F(EncaixeTeste, APartPlacedWhileTheNestingWindowIsOpenIsDrawnAtOnce) {
    struct Caso {
        const char* nome;
        const char* chave;
        std::function<void(std::function<void()>)> passos;
    };
    JanelaPrincipal& j = *janela_;
    const std::vector<Caso> casos = {
        {"fill sheet's nesting bank", "r17",
         [this](std::function<void()> verificar) {
             passoEscolherPF1();
             roteiro::acrescentar({"visualizador", 0, "", [verificar] {
                                       verificar();
                                       visualizadorBanco().janela().teclaCelula(0, 0, 'I');
                                   }});
             passoTeclas({27});
             roteiro::acrescentar({"visualizador", 0, "", [] { visualizadorBanco().janela().clicarBotao("esc"); }});
         }},
        {"key pad", "r9",
         [this](std::function<void()> verificar) {
             passoEscolherPF1();
             passoTeclasDesde(150, 100, {17}, 2);
             roteiro::acrescentar({"teclado", 0, "", [verificar] {
                                       JanelaTecladoEncaixe& pad = tecladoEncaixe();
                                       pad.clicar(10);
                                       EXPECT_TRUE(pad.aberta());
                                       verificar();
                                       pad.clicar(13);
                                   }});
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The whole sheet in sight on the tall drawing area of the test window.
        vistas[0].altura = 700;
        redesenhar();
        const int32_t cor = corNoEsboco(caixaDe(documentoAtual.tabelaPerfis.at(1)));
        ASSERT_GE(cor, 0);
        // The profiles with elements (a deleted one keeps its number, empty).
        const auto vivos = [] {
            std::vector<int32_t> n;
            const Documento& d = documentoAtual;
            for (int32_t k = 1; k <= d.maiorNumeroPerfil; ++k)
                if (d.tabelaPerfis.at(static_cast<size_t>(k)).elementosAtivos > 0) n.push_back(k);
            return n;
        };
        const std::vector<int32_t> antes = vivos();
        std::vector<int32_t> novos;
        std::vector<Tracado> tracados;
        std::vector<int32_t> foraDaArvore;
        caso.passos([&] {
            for (int32_t k : vivos())
                if (std::find(antes.begin(), antes.end(), k) == antes.end()) novos.push_back(k);
            const std::vector<std::string> linhas = j.janela.arvore().linhasMostradas();
            for (int32_t k : novos) {
                tracados.push_back(tracadoNoEsboco(caixaDe(documentoAtual.tabelaPerfis.at(static_cast<size_t>(k))), cor));
                const std::string no = "] PF" + std::to_string(k);
                const bool mostrado = std::any_of(linhas.begin(), linhas.end(), [&no](const std::string& l) {
                    const size_t p = l.find(no);
                    return p != std::string::npos && (p + no.size() == l.size() || l[p + no.size()] == ' ');
                });
                if (!mostrado) foraDaArvore.push_back(k);
            }
            if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                janelaPrincipal().janela.gravarCaptura(std::string(pasta) + "/encaixe_" + caso.chave + ".png");
        });
        const auto caixas = [] {
            const auto& r = roteiro::registros();
            return std::count_if(r.begin(), r.end(), [](const roteiro::Registro& x) { return x.tipo == "caixa"; });
        };
        const auto mensagens = caixas();
        clicar(14, caso.chave);
        EXPECT_TRUE(roteiro::vazio());
        // The fill's grid has no room for every copy on this sheet: the one
        // box is its shortfall.
        const bool encher = std::string(caso.chave) == "r17";
        EXPECT_EQ(caixas(), mensagens + (encher ? 1 : 0));
        if (encher) {
            const auto& r = roteiro::registros();
            const auto ultima = std::find_if(r.rbegin(), r.rend(), [](const roteiro::Registro& x) { return x.tipo == "caixa"; });
            ASSERT_TRUE(ultima != r.rend());
            EXPECT_EQ(ultima->texto.find(obterMensagemGeral(CodigoMensagem{2204, 6})), 0u) << ultima->texto;
        }
        ASSERT_FALSE(novos.empty());
        // Nothing placed once the window closed that was not there while it showed.
        EXPECT_EQ(vivos().size(), antes.size() + novos.size());
        EXPECT_EQ(tracados, std::vector<Tracado>(novos.size(), Tracado::desenhado));
        EXPECT_EQ(foraDaArvore, std::vector<int32_t>{});
        EXPECT_EQ(documentoAtual.tabelaPecas.at(1).colocadas, static_cast<int32_t>(novos.size()));
        // Closed, the nesting's placements are taken back one by one: each
        // deleted part goes from the sketch.
        for (int32_t k : novos) {
            const Caixa c = caixaDe(documentoAtual.tabelaPerfis.at(static_cast<size_t>(k)));
            ASSERT_EQ(executarLinha("DEL, PF" + std::to_string(k), ModoLinha::gravarComando), 0);
            redesenhar();
            EXPECT_EQ(tracadoNoEsboco(c, cor), Tracado::apagado) << k;
        }
    }
}

// The corners of a stored profile of four lines, in element order.
std::vector<Elemento> cantosDe(const Perfil& p) {
    std::vector<Elemento> cantos;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        Elemento a;
        obterPontoDoElemento(1, p.elementos[static_cast<size_t>(i)], a);
        cantos.push_back(a);
    }
    return cantos;
}

// "Repeat parametric part": a rectangle 100 x 50 asked for at 30 degrees.
// Its statement builds it at angle 0 and hands the angle on: the statement
// that lifts the new part above the sheet turns it by that angle, so the
// part hangs on the cursor turned (the keys' own angle stays 0) and the grid
// repeats it so. Every copy is measured on its stored corners: a 100 x 50
// rectangle whose long side runs at 30 degrees, its centre on the grid point
// (within the 3 decimals of the centre's text).
TEST_F(EncaixeTeste, RepeatedParametricPartKeepsTheAngleItsStatementNamed) {
    roteiro::acrescentar({"botoes", 1, "", nullptr});
    roteiro::acrescentar({"parametros", 0, "", [] {
                              PainelParametros& p = painelParametros();
                              for (int i = 0; i < p.contar(); ++i) {
                                  const std::string r = aparar(p.linha(i).rotulo);
                                  if (r == "Width") p.digitar(i, "100");
                                  if (r == "Height") p.digitar(i, "50");
                                  if (r == "Angle") p.digitar(i, "30");
                              }
                              p.pressionarOk();
                          }});
    double anguloNoCursor = -1, inclinacaoNoCursor = -1;
    JanelaPrincipal& j = *janela_;
    roteiro::acrescentar({"selecao", 0, "", [&j, &anguloNoCursor, &inclinacaoNoCursor] {
                              anguloNoCursor = estadoAplicacao.anguloAplicacao;
                              // The first side of the outline on the cursor.
                              const Perfil& p = perfilEmMovimento;
                              if (p.elementosAtivos > 0) {
                                  Elemento a, b;
                                  obterPontoDoElemento(1, p.elementos[0], a);
                                  obterPontoDoElemento(2, p.elementos[0], b);
                                  inclinacaoNoCursor = std::atan2(b.y - a.y, b.x - a.x) * 180 / std::acos(-1.0);
                              }
                              j.janela.superficie().simularTecla(107, 0);
                              j.janela.superficie().simularTecla(13, 0);
                          }});
    roteiro::acrescentar({"xy", 0, "", [] {
                              janelaXY().definirValor(0, "100");
                              janelaXY().definirValor(1, "120");
                              janelaXY().pressionarTecla(1, 13);
                          }});
    passoPainel({{1, "120"}, {2, "2"}, {3, "100"}, {4, "1"}, {6, "2"}}, true);
    roteiro::responderCaixa(plataforma::respostaNao);
    clicar(14, "r15");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(anguloNoCursor, 0);
    EXPECT_NEAR(inclinacaoNoCursor, 30, 1e-9);
    const Programa& prog = documentoAtual.programa;
    std::vector<std::string> textos;
    for (int32_t i = 1; i <= prog.ultimaLinha; ++i) textos.push_back(prog.linhas[static_cast<size_t>(i)].texto);
    EXPECT_NE(std::find(textos.begin(), textos.end(), "CPF = PFRET, B100, H50, A30"), textos.end());
    const std::string rapl = ultimaLinha();
    EXPECT_EQ(rapl, "RAPL2, (100, 120), DX120, NX2, DY100, NY1, A0, MRG4, NR2, PF2");
    // The two copies, the last profiles made.
    const int32_t n = documentoAtual.maiorNumeroPerfil;
    ASSERT_GE(n, 3);
    const double pi = std::acos(-1.0);
    std::vector<std::pair<double, double>> centros;
    for (int32_t k = n - 1; k <= n; ++k) {
        const Perfil& p = documentoAtual.tabelaPerfis.at(static_cast<size_t>(k));
        ASSERT_EQ(p.elementosAtivos, 4) << k;
        const std::vector<Elemento> c = cantosDe(p);
        double cx = 0, cy = 0;
        std::vector<double> lados;
        for (size_t i = 0; i < 4; ++i) {
            cx += c[i].x / 4, cy += c[i].y / 4;
            const Elemento& b = c[(i + 1) % 4];
            lados.push_back(std::hypot(b.x - c[i].x, b.y - c[i].y));
            // The long sides run at 30 (or 210) degrees, the short at 120 (or 300).
            double a = std::atan2(b.y - c[i].y, b.x - c[i].x) * 180 / pi;
            const double esperado = lados.back() > 75 ? 30 : 120;
            double d = std::fmod(a - esperado + 360, 180);
            EXPECT_NEAR(std::min(d, 180 - d), 0, 1e-6) << k << " side " << i << " at " << a;
        }
        std::sort(lados.begin(), lados.end());
        EXPECT_NEAR(lados[0], 50, 1e-6);
        EXPECT_NEAR(lados[1], 50, 1e-6);
        EXPECT_NEAR(lados[2], 100, 1e-6);
        EXPECT_NEAR(lados[3], 100, 1e-6);
        centros.emplace_back(cx, cy);
    }
    std::sort(centros.begin(), centros.end());
    EXPECT_NEAR(centros[0].first, 100, 1e-3);
    EXPECT_NEAR(centros[0].second, 120, 1e-3);
    EXPECT_NEAR(centros[1].first, 220, 1e-3);
    EXPECT_NEAR(centros[1].second, 120, 1e-3);
}

// The drag outline: the part hangs on the cursor drawn as the collision
// test sees it (PF1 grown by the distance between parts, 4), in the
// selection colour; moved by a typed point, the outline goes from where it
// was and stands at the new place. Read back from the sketch's pixels.
TEST_F(EncaixeTeste, TheDragOutlineFollowsThePartGrownByTheDistanceBetweenParts) {
    passoEscolherPF1();
    JanelaPrincipal& j = *janela_;
    std::vector<bool> vistos;
    roteiro::acrescentar({"selecao", 0, "", [&j, &vistos] {
                              plataforma::SuperficieRaster* s = j.j0(0);
                              const int32_t cor = parametrosSistema.coresSistema[8];
                              if (!s) return;
                              // On PF1 (centre (70, 50)): its grown top edge, 14 above.
                              vistos.push_back(corPerto(*s, 70, 64, cor, 1));
                              j.janela.superficie().simularTecla(107, 0);
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  s->salvarPng(std::string(pasta) + "/contorno_arrasto.png");
                              vistos.push_back(corPerto(*s, 70, 64, cor, 1));
                              vistos.push_back(corPerto(*s, 200, 134, cor, 1));
                              vistos.push_back(corPerto(*s, 224, 120, cor, 1));
                              // Not the part's own edge, 4 inside the outline.
                              vistos.push_back(corPerto(*s, 200, 130, cor, 0));
                              j.janela.superficie().simularTecla(27, 0);
                          }});
    roteiro::acrescentar({"xy", 0, "", [] {
                              janelaXY().definirValor(0, "200");
                              janelaXY().definirValor(1, "120");
                              janelaXY().pressionarTecla(1, 13);
                          }});
    // The whole sheet in view, a little under a unit a pixel.
    vistas[0].altura = 600;
    redesenhar();
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(vistos, (std::vector<bool>{true, false, true, true, false}));
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, antes);
}

// The corners a copy of the right triangle (150, 40), (190, 40), (150, 60)
// must have when it is mirrored (x negated when `ex` is -1) and turned by
// `graus` about its box's centre (170, 50), which goes to (x, y).
std::vector<std::pair<double, double>> trianguloEsperado(double graus, int ex, double x, double y) {
    const double a = graus * std::acos(-1.0) / 180;
    std::vector<std::pair<double, double>> r;
    for (const auto& [u0, v] : std::vector<std::pair<double, double>>{{-20, -10}, {20, -10}, {-20, 10}}) {
        const double u = ex * u0;
        r.emplace_back(x + u * std::cos(a) - v * std::sin(a), y + u * std::sin(a) + v * std::cos(a));
    }
    return r;
}

// Whether the stored profile's corners are the expected ones (in any order).
bool mesmosCantos(const Perfil& p, const std::vector<std::pair<double, double>>& esperados) {
    const std::vector<Elemento> c = cantosDe(p);
    if (c.size() != esperados.size()) return false;
    for (const auto& [x, y] : esperados)
        if (std::none_of(c.begin(), c.end(), [x = x, y = y](const Elemento& e) {
                return std::fabs(e.x - x) < 1e-3 && std::fabs(e.y - y) < 1e-3;
            }))
            return false;
    return true;
}

// The turning, mirroring and repeating keys on "Copy application" of a right
// triangle (the angular step is the settings' 15 degrees): Clear turns by
// 90, Home by +15, Page Up by -15, Shift+Home by a tenth of the step and
// Shift+Clear by 45; End mirrors in x; R places the next copy as far on from
// the last as the last was from the one before. Each copy's corners are
// checked against the triangle turned and mirrored by hand.
TEST_F(EncaixeTeste, TurnMirrorAndRepeatKeysShapeThePlacedCopies) {
    for (const char* l : {"P10 = X150, Y40", "P11 = X190, Y40", "P12 = X150, Y60", "L10, P10, P11", "L11, P11, P12",
                          "L12, P12, P10", "PF2, L10, L11, L12"})
        ASSERT_EQ(executarLinha(l, ModoLinha::gravarComando), 0) << l;
    passoCliqueNoEsboco(*janela_, 170, 40);
    passoTeclas({27});
    std::vector<double> angulos;
    JanelaPrincipal& j = *janela_;
    const auto tecla = [&j, &angulos](int codigo, int shift) {
        j.janela.superficie().simularTecla(codigo, shift);
        angulos.push_back(estadoAplicacao.anguloAplicacao * 180 / std::acos(-1.0));
    };
    roteiro::acrescentar({"selecao", 0, "", [&j, tecla] {
                              j.janela.superficie().simularTecla(107, 0);
                              tecla(12, 0);
                              tecla(36, 0);
                              tecla(33, 0);
                              tecla(36, 1);
                              j.janela.superficie().simularTecla(13, 0);
                          }});
    roteiro::acrescentar({"xy", 0, "", [] {
                              janelaXY().definirValor(0, "150");
                              janelaXY().definirValor(1, "110");
                              janelaXY().pressionarTecla(1, 13);
                          }});
    roteiro::acrescentar({"selecao", 0, "", [&j, tecla] {
                              j.janela.superficie().simularTecla(107, 0);
                              tecla(12, 1);
                              tecla(35, 0);
                              j.janela.superficie().simularTecla(13, 0);
                          }});
    roteiro::acrescentar({"xy", 0, "", [] {
                              janelaXY().definirValor(0, "190");
                              janelaXY().definirValor(1, "130");
                              janelaXY().pressionarTecla(1, 13);
                          }});
    passoTeclas({82});
    passoTeclas({27});
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    const std::vector<double> esperados{90, 105, 90, 91.5, 136.5, 136.5};
    ASSERT_EQ(angulos.size(), esperados.size());
    for (size_t i = 0; i < esperados.size(); ++i) EXPECT_NEAR(angulos[i], esperados[i], 1e-9) << i;
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, antes + 3);
    const auto copia = [antes](int k) { return documentoAtual.tabelaPerfis.at(static_cast<size_t>(antes + k)); };
    EXPECT_TRUE(mesmosCantos(copia(1), trianguloEsperado(91.5, 1, 150, 110)));
    EXPECT_TRUE(mesmosCantos(copia(2), trianguloEsperado(136.5, -1, 190, 130)));
    // R: (190, 130) + ((190, 130) - (150, 110)).
    EXPECT_TRUE(mesmosCantos(copia(3), trianguloEsperado(136.5, -1, 230, 150)));
    EXPECT_FALSE(mesmosCantos(copia(2), trianguloEsperado(136.5, 1, 190, 130)));
}

// "Copy application" with the collision control on: a copy put where its
// outline crosses the stored part (typed at (80, 55): a copy 40 x 20 about
// there crosses PF1 at (50..90, 40..60)) shows the forbidden pointer, is
// refused and the position asked again; a clear place (200, 120) is taken.
TEST_F(EncaixeTeste, ACopyCrossingAStoredProfileIsRefusedAndThePositionAskedAgain) {
    definirControleColisao(true);
    passoEscolherPF1();
    JanelaPrincipal& j = *janela_;
    plataforma::Cursor naPosicao = plataforma::Cursor::padrao;
    roteiro::acrescentar({"selecao", 0, "", [&] {
                              j.janela.superficie().simularTecla(107, 0);
                              naPosicao = plataforma::cursorAtual();
                              j.janela.superficie().simularTecla(13, 0);
                          }});
    roteiro::acrescentar({"xy", 0, "", [] {
                              janelaXY().definirValor(0, "80");
                              janelaXY().definirValor(1, "55");
                              janelaXY().pressionarTecla(1, 13);
                          }});
    passoTeclasDesde(200, 120, {13});
    passoTeclas({27});
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(naPosicao, plataforma::Cursor::vedado);
    // One copy only, the one at the clear place: the refused one made none.
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, antes + 1);
    const Caixa copia = caixaDe(documentoAtual.tabelaPerfis.at(static_cast<size_t>(antes + 1)));
    EXPECT_NEAR(copia.xMin, 180, 1e-9);
    EXPECT_NEAR(copia.xMax, 220, 1e-9);
    EXPECT_NEAR(copia.yMin, 110, 1e-9);
    EXPECT_NEAR(copia.yMax, 130, 1e-9);
    EXPECT_EQ(ultimaLinha().rfind("APL", 0), 0u) << ultimaLinha();
}

// A placement whose statement is refused (the program file is read-only)
// takes its position back out of the placement list: the list, the program
// and its file and the profiles are as before, and the box says why. Once
// the file may be written, the same placement is stored and its position
// is the list's last.
TEST_F(EncaixeTeste, ARefusedPlacementTakesItsPositionBackAndTheNextIsListed) {
    const Documento& d = documentoAtual;
    const std::string arquivo = arquivosSessao().nomePROG;
    const std::string texto = lerArquivo(arquivo);
    const size_t posicoes = d.posicoesColocacoes.size();
    const int32_t linhas = d.programa.ultimaLinha, perfis = d.maiorNumeroPerfil;
    editorPrograma().somenteLeitura = true;
    passoEscolherPF1();
    passoTeclasDesde(200, 120, {13});
    passoTeclas({27});
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    const std::vector<std::string> caixas = caixasMostradas();
    ASSERT_FALSE(caixas.empty());
    EXPECT_NE(caixas[0].find(arquivo), std::string::npos) << caixas[0];
    EXPECT_EQ(d.posicoesColocacoes.size(), posicoes);
    EXPECT_EQ(d.programa.ultimaLinha, linhas);
    EXPECT_EQ(d.maiorNumeroPerfil, perfis);
    EXPECT_EQ(lerArquivo(arquivo), texto);

    editorPrograma().somenteLeitura = false;
    roteiro::limpar();
    responderComoUsuario();
    passoEscolherPF1();
    passoTeclasDesde(200, 120, {13});
    passoTeclas({27});
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(d.posicoesColocacoes.size(), posicoes + 1);
    EXPECT_NEAR(d.posicoesColocacoes.back().x, 200, 1e-3);
    EXPECT_NEAR(d.posicoesColocacoes.back().y, 120, 1e-3);
    EXPECT_EQ(d.maiorNumeroPerfil, perfis + 1);
    EXPECT_EQ(ultimaLinha().rfind("APL", 0), 0u) << ultimaLinha();
    const std::string depois = lerArquivo(arquivo);
    EXPECT_EQ(depois.rfind(texto, 0), 0u) << depois;
    EXPECT_TRUE(depois.ends_with("\r\n" + ultimaLinha() + "\r\n")) << depois;
}

// Insert opens the nesting parameters (the angle typed there turns the part
// on the cursor, the pick goes on) and F1 shows the nesting information; the
// copy placed afterwards carries the typed angle.
TEST_F(EncaixeTeste, InsertTakesTheNestingParametersAndF1ShowsTheInformation) {
    passoEscolherPF1();
    JanelaPrincipal& j = *janela_;
    double anguloDepoisDoDialogo = -1;
    roteiro::acrescentar({"selecao", 0, "", [&j, &anguloDepoisDoDialogo] {
                              j.janela.superficie().simularTecla(45, 0);
                              anguloDepoisDoDialogo = estadoAplicacao.anguloAplicacao * 180 / std::acos(-1.0);
                              j.janela.superficie().simularTecla(112, 0);
                              j.janela.superficie().simularTecla(107, 0);
                              j.janela.superficie().simularTecla(13, 0);
                          }});
    roteiro::acrescentar({"parametros", 0, "", [] {
                              PainelParametros& p = painelParametros();
                              for (int i = 0; i < p.contar(); ++i)
                                  if (aparar(p.linha(i).rotulo) == "Angle") p.digitar(i, "30");
                              p.pressionarOk();
                          }});
    std::string primeiraLinhaInfo;
    roteiro::acrescentar({"grade", 0, "", [&primeiraLinhaInfo] {
                              primeiraLinhaInfo = janelaInfoEncaixe().texto(0, 0);
                          }});
    roteiro::acrescentar({"xy", 0, "", [] {
                              janelaXY().definirValor(0, "200");
                              janelaXY().definirValor(1, "120");
                              janelaXY().pressionarTecla(1, 13);
                          }});
    passoTeclas({27});
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_NEAR(anguloDepoisDoDialogo, 30, 1e-9);
    EXPECT_EQ(primeiraLinhaInfo, "Blank(m²)");
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, antes + 1);
    // PF1 (40 x 20 about (70, 50)) turned by 30 about its centre, at (200, 120).
    const double a = std::acos(-1.0) / 6;
    std::vector<std::pair<double, double>> cantos;
    for (const auto& [u, v] : std::vector<std::pair<double, double>>{{-20, -10}, {20, -10}, {20, 10}, {-20, 10}})
        cantos.emplace_back(200 + u * std::cos(a) - v * std::sin(a), 120 + u * std::sin(a) + v * std::cos(a));
    EXPECT_TRUE(mesmosCantos(documentoAtual.tabelaPerfis.at(static_cast<size_t>(antes + 1)), cantos));
}

// The grid proposal by hand: a part 120 x 80 (already grown by the margin 5)
// picked at (100, 50) on a sheet ending at (1000, 500).
TEST(PropostaGrade, StepsAndCountsFromThePartsBox) {
    const GradeEncaixe g = proporGradeEncaixe(0, 0, 120, 80, 5, 100, 50, 1000, 500);
    EXPECT_DOUBLE_EQ(g.dx, 115.25);
    EXPECT_EQ(g.nx, 8);
    EXPECT_DOUBLE_EQ(g.dy, 75.25);
    EXPECT_EQ(g.ny, 6);
    EXPECT_EQ(g.np, 48);
    // A part wider than the sheet left of the pick fits nowhere.
    EXPECT_EQ(proporGradeEncaixe(0, 0, 120, 80, 5, 2000, 50, 1000, 500).nx, 0);
}

}  // namespace

namespace {

// The part's one copy; the sheet as above.
class EncaixeUmaCopiaTeste : public EncaixeTeste {
protected:
    const char* programa() const override {
        return "P1 = X50, Y40\r\nPF1, PFRET, B40, H20, P1\r\nBLANK, W300, H200, DP5, M5, DBP4\r\nPRT1, PF1, NP1\r\n";
    }
};

}  // namespace

// A position picked while the part on the cursor reaches into the sheet's
// frame marks the point where it was found there: the first pick, inside,
// places the part's one copy (the statement says all are placed); the
// second, over the frame, ends the placing with its message, and the mark
// is in sight on the sketch while the message shows, at the point the test
// found (on the copy on the cursor, inside the sheet's outline but not
// inside its inner frame); the next redraw takes it away.
TEST_F(EncaixeUmaCopiaTeste, APickOverTheSheetsFrameMarksWhereThePartReachesIt) {
    passoEscolherPF1();
    passoTeclasDesde(150, 100, {13});
    // The whole sheet in sight, then the position over its left frame.
    JanelaPrincipal& j = *janela_;
    roteiro::acrescentar({"selecao", 0, "", [&j] {
                              ampliarJanela(-20, -20, 320, 220);
                              j.janela.superficie().simularTecla(107, 0);
                              j.janela.superficie().simularTecla(13, 0);
                          }});
    roteiro::acrescentar({"xy", 0, "", [] {
                              janelaXY().definirValor(0, "22");
                              janelaXY().definirValor(1, "100");
                              janelaXY().pressionarTecla(1, 13);
                          }});
    Elemento ponto;
    bool marcado = false;
    roteiro::acrescentar({"caixa", plataforma::respostaOk, "", [&] {
                              ponto = pontoColisao;
                              plataforma::SuperficieRaster* s = janela_->j0(0);
                              ASSERT_NE(s, nullptr);
                              marcado = corPerto(*s, ponto.x, ponto.y, corPontoColisao, 2);
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  janelaPrincipal().janela.gravarCaptura(std::string(pasta) + "/ponto_colisao.png");
                          }});
    const int32_t perfis = documentoAtual.maiorNumeroPerfil;
    clicar(14, "r9");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, perfis + 1);
    const std::vector<std::string> caixas = caixasMostradas();
    ASSERT_EQ(caixas.size(), 2u);
    EXPECT_NE(caixas[1].find(obterMensagemGeral(2204)), std::string::npos) << caixas[1];
    ASSERT_NE(ponto.tipo, 0);
    // The copy on the cursor: 40 x 20 and its distance of 4 about (22, 100);
    // the sheet 300 x 200 in its border of 5.
    EXPECT_TRUE(ponto.x >= -2 - 1e-9 && ponto.x <= 46 + 1e-9 && ponto.y >= 86 - 1e-9 && ponto.y <= 114 + 1e-9)
        << ponto.x << ", " << ponto.y;
    EXPECT_TRUE(ponto.x >= -5 && ponto.x <= 5) << ponto.x;
    EXPECT_TRUE(marcado) << ponto.x << ", " << ponto.y;
    redesenhar();
    plataforma::SuperficieRaster* s = janela_->j0(0);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(corPerto(*s, ponto.x, ponto.y, corPontoColisao, 2));
}

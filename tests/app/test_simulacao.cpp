// The cutting simulation window reached through the post-processing key: a
// cut program run in the main window, its ISO program walked move by move on
// the sketch, step mode, the pause, the close request, the speed and keys.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "windows/app/simulation/desenho_kerf.h"
#include "windows/app/simulation/imagem_ferramenta.h"
#include "windows/app/simulation/lista_ferramentas.h"
#include "windows/app/simulation/simulacao_2d.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/area_transferencia.h"
#include "windows/app/simulation/janela_lista_ferramentas.h"
#include "windows/app/simulation/janela_simulacao.h"
#include "platform/widgets/superficie.h"
#include "texts/listas.h"
#include "model/vistas.h"
#include "statements/technology/estado_cl.h"
#include "drawing/caneta.h"
#include "drawing/transformacoes.h"

#include "janela_teste.h"

namespace {

namespace roteiro = plataforma::roteiro;

// A rectangle 100 by 50 cut with a 2 mm laser from a lead-in point.
const char* const programaCorte =
    "P1 = X0, Y0\r\nP5 = X-10, Y25\r\nPF1, PFRET, B100, H50, P1\r\nBLANK, W1000, H500, DP5\r\n"
    "TOOL, D2, LASER\r\nCUT1 = PF1, SP5, OFF1\r\n";

// Seen from above the kerf shows as its white top points and tool circles.
const int32_t branco = plataforma::corRGB(255, 255, 255);

// The moves of the program text read independently of the path reader: the
// G00 to G03 lines with an X or Y word, and the last X and Y written.
struct MovimentosTexto {
    int linhas = 0;
    double x = 0, y = 0;
};
MovimentosTexto lerMovimentosDoTexto() {
    MovimentosTexto m;
    const std::regex movimento(R"(\bG0[0-3]\b)"), palavra(R"(\b([XY])(-?[0-9.]+))");
    for (int32_t i = 0; i < estadoSaidaNC.linhasISO[0].linhasEmUso; ++i) {
        const std::string t(estadoSaidaNC.linhasISO[0].texto(static_cast<size_t>(i)));
        if (!std::regex_search(t, movimento)) continue;
        bool temXY = false;
        for (std::sregex_iterator it(t.begin(), t.end(), palavra), fim; it != fim; ++it) {
            temXY = true;
            ((*it)[1] == "X" ? m.x : m.y) = std::stod((*it)[2]);
        }
        if (temXY) ++m.linhas;
    }
    return m;
}

class Simulacao : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        estadoSimulacao2D() = EstadoSimulacao2D{};
        resumoSimulacao = ResumoSimulacao{};
    }
    void TearDown() override {
        estadoSaidaNC.simulacaoAtiva = false;
        estadoSimulacao2D() = EstadoSimulacao2D{};
        // The window lives for the whole program: its switches start released.
        for (int i = 1; i <= barra().contar(); ++i) barra().definirValor(i, false);
        JanelaTeste::TearDown();
    }
    static plataforma::SuperficieRaster& sketch() {
        return dynamic_cast<plataforma::SuperficieRaster&>(*contextoDesenho().superficie);
    }
    // The colour within a pixel of where the world point is shown.
    static bool corPerto(double x, double y, int32_t cor, bool persistente) {
        double vx = 0, vy = 0, vz = 0;
        rotacionarParaVista(x, y, 0, vx, vy, vz, 1);
        const int px = converterXParaTela(vx), py = converterYParaTela(vy);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (sketch().corPixel(px + dx, py + dy, persistente) == cor) return true;
        return false;
    }
    static void passo(std::function<void()> acao) { roteiro::acrescentar({"simulacao", 0, "", std::move(acao)}); }
    static plataforma::BarraFerramentas& barra() { return janelaSimulacao().barra(); }
    static void clicar(const char* chave) { barra().clicar(barra().indice(chave)); }
    static bool valor(const char* chave) { return barra().valor(barra().indice(chave)); }
};

// A whole run: Simulate walks every move to the program's end, painting the
// cut where the rectangle lies; the close request ends the simulation, hides
// the window and leaves the sketch clean.
TEST_F(Simulacao, SimulateWalksEveryMoveAndPaintsTheCutThenCloseRestoresTheSketch) {
    JanelaPrincipal& j = iniciar(escreverPrograma("corte.kvc", programaCorte));
    const char* pasta = std::getenv("ORVANE_CAPTURA_DIR");
    bool pintado = false, soNoCorte = false, visivelDurante = false, copiaReduzida = false, copiaComCorte = false;
    std::string painel3;
    passo([] { clicar("r2"); });
    passo([&] {
        // Between runs: the cut of the last run is still on the sketch.
        visivelDurante = janelaSimulacao().visivel();
        painel3 = j.janela.textoStatus(3);
        pintado = corPerto(50, 1, branco, true) && corPerto(99, 25, branco, true) &&
                  corPerto(50, 49, branco, true) && corPerto(1, 25, branco, true);
        // The lead-in from (-10, 25) to (3, 3) is cut too; inside and beside
        // the rectangle nothing is.
        // The snapshot: a sixth of the sketch on the clipboard, cut included.
        clicar("r99");
        const plataforma::Imagem copia = plataforma::imagemDaAreaTransferencia();
        copiaReduzida = copia.largura == sketch().largura() / 6 && copia.altura == sketch().altura() / 6 &&
                        !valor("r99");
        // Reduced smoothly, the white kerf (a pixel wide at this zoom) still
        // lightens the grey background (the reduced picture's corner) in
        // every channel; nothing else drawn is lighter than the background.
        const auto canal = [](uint32_t p, int k) { return static_cast<int>((p >> (8 * k)) & 0xFF); };
        const uint32_t fundo = copia.pixels.empty() ? 0 : copia.pixels.front();
        for (uint32_t p : copia.pixels) {
            bool claro = true;
            for (int k = 0; k < 3; ++k) claro &= canal(p, k) >= canal(fundo, k) + 10;
            copiaComCorte |= claro;
        }
        soNoCorte = corPerto(-4, 25 - 22.0 * 6 / 13, branco, true) && !corPerto(50, 25, branco, true) &&
                    !corPerto(120, 25, branco, true);
        if (pasta) {
            sketch().salvarPng(std::string(pasta) + "/simulacao_esboco.png");
            janelaSimulacao().gravarCaptura(std::string(pasta) + "/simulacao_janela.png");
            j.janela.gravarCaptura(std::string(pasta) + "/simulacao_principal.png");
        }
        janelaSimulacao().simularPedidoFechar();
    });
    j.executarFuncaoDoBotao(33, "r1");
    EXPECT_TRUE(roteiro::vazio());
    const MovimentosTexto m = lerMovimentosDoTexto();
    ASSERT_GT(m.linhas, 4);
    EXPECT_EQ(resumoSimulacao.execucoes, 1);
    EXPECT_TRUE(resumoSimulacao.concluida);
    EXPECT_EQ(resumoSimulacao.linhasDesenhadas, m.linhas);
    EXPECT_GT(resumoSimulacao.passos, m.linhas);
    EXPECT_DOUBLE_EQ(posicaoAnterior.x, m.x);
    EXPECT_DOUBLE_EQ(posicaoAnterior.y, m.y);
    EXPECT_TRUE(pintado);
    EXPECT_TRUE(soNoCorte);
    EXPECT_TRUE(copiaReduzida);
    EXPECT_TRUE(copiaComCorte);
    // The time of the cutting moves at the reader's default feed of 100 per
    // minute: lead-in hypot(13, 22), the step hypot(2, 2) and the 98 by 48
    // rectangle; the bar is full since the program has no rapid move.
    const double segundos = (std::hypot(13, 22) + std::hypot(2, 2) + 2 * (98 + 48)) / (100.0 / 60);
    char tempo[16];
    std::snprintf(tempo, sizeof tempo, "00:%02d:%02d", static_cast<int>(segundos) / 60,
                  static_cast<int>(std::lround(segundos)) % 60);
    EXPECT_EQ(janelaSimulacao().tempo(), tempo);
    EXPECT_TRUE(visivelDurante);
    EXPECT_EQ(painel3, obterMensagemGeral(1500));
    // Closed: nothing runs, the window is hidden, the cut is wiped.
    EXPECT_FALSE(estadoSaidaNC.simulacaoAtiva);
    EXPECT_FALSE(estadoSimulacao2D().formAtivada);
    EXPECT_FALSE(janelaSimulacao().visivel());
    EXPECT_EQ(j.janela.textoStatus(3), "");
    EXPECT_FALSE(corPerto(50, 1, branco, true));
    EXPECT_TRUE(caixasMostradas().empty());
    // Shown again by the next plot: a second simulation runs.
    passo([] { janelaSimulacao().simularPedidoFechar(); });
    j.executarFuncaoDoBotao(33, "r2");
    EXPECT_TRUE(estadoSimulacao2D().sombreado);
    EXPECT_EQ(resumoSimulacao.execucoes, 0);
    EXPECT_FALSE(janelaSimulacao().visivel());
}

// "Show profiles" released: the next run cuts on the bare grid, the drawing
// left out; pressed (as every simulation starts) the drawing is there, and
// the end of the simulation shows it again either way.
TEST_F(Simulacao, ShowProfilesReleasedLeavesTheDrawingOutOfTheNextRun) {
    JanelaPrincipal& j = iniciar(escreverPrograma(
        "corte.kvc", std::string(programaCorte) + "P7 = X20, Y25\r\nP8 = X80, Y25\r\nL1, P7, P8\r\n"));
    const auto corNaReta = [] {
        double vx = 0, vy = 0, vz = 0;
        rotacionarParaVista(50, 25, 0, vx, vy, vz, 1);
        return sketch().corPixel(converterXParaTela(vx), converterYParaTela(vy), true);
    };
    int32_t comPerfis = -1, semPerfis = -1;
    bool pressionadoNoInicio = false, cortadoSemPerfis = false;
    passo([&] {
        pressionadoNoInicio = valor("r6");
        clicar("r2");
    });
    passo([&] {
        comPerfis = corNaReta();
        clicar("r6");  // released: the next run leaves the drawing out
        clicar("r2");
    });
    passo([&] {
        semPerfis = corNaReta();
        cortadoSemPerfis = corPerto(50, 1, branco, true) && corPerto(99, 25, branco, true);
        if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
            sketch().salvarPng(std::string(pasta) + "/simulacao_sem_perfis.png");
        janelaSimulacao().simularPedidoFechar();
    });
    j.executarFuncaoDoBotao(33, "r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(pressionadoNoInicio);
    EXPECT_EQ(resumoSimulacao.execucoes, 2);
    EXPECT_TRUE(cortadoSemPerfis);
    EXPECT_NE(comPerfis, -1);  // on the sketch
    EXPECT_NE(semPerfis, comPerfis);
    // Closed: the drawing is back, the line where it was.
    EXPECT_EQ(corNaReta(), comPerfis);
}

// Step mode: Space turns it on and then gives each step; every drawn line
// waits for its own step. The close request in a waiting step ends it all.
TEST_F(Simulacao, StepModeAdvancesOneLinePerStepAndCloseEndsTheWait) {
    JanelaPrincipal& j = iniciar(escreverPrograma("corte.kvc", programaCorte));
    std::vector<int> desenhadasAntes;
    passo([] {
        janelaSimulacao().simularTecla(32);
        janelaSimulacao().simularTecla(32);
    });
    for (int k = 0; k < 3; ++k)
        passo([&] {
            desenhadasAntes.push_back(resumoSimulacao.linhasDesenhadas);
            EXPECT_TRUE(valor("r3"));
            EXPECT_FALSE(valor("r2"));
            janelaSimulacao().simularTecla(32);
        });
    passo([&] {
        desenhadasAntes.push_back(resumoSimulacao.linhasDesenhadas);
        janelaSimulacao().simularPedidoFechar();
    });
    j.executarFuncaoDoBotao(33, "r1");
    EXPECT_TRUE(roteiro::vazio());
    // A move is drawn once the next line is known (its end is the corner the
    // two make): the position set, the lead-in and the first side wait with
    // nothing drawn, then the lead-in is.
    EXPECT_EQ(desenhadasAntes, (std::vector<int>{0, 0, 0, 1}));
    EXPECT_FALSE(resumoSimulacao.concluida);
    EXPECT_FALSE(estadoSaidaNC.simulacaoAtiva);
    EXPECT_FALSE(janelaSimulacao().visivel());
}

// The program emptied while a step waits (a rebuild during the run): the run
// ends at the next line instead of reading what is gone.
TEST_F(Simulacao, ProgramEmptiedDuringARunEndsTheRun) {
    JanelaPrincipal& j = iniciar(escreverPrograma("corte.kvc", programaCorte));
    passo([] {
        janelaSimulacao().simularTecla(32);
        janelaSimulacao().simularTecla(32);
    });
    passo([] {
        limparLinhasISO();
        janelaSimulacao().simularTecla(32);
    });
    passo([] { janelaSimulacao().simularPedidoFechar(); });
    j.executarFuncaoDoBotao(33, "r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(resumoSimulacao.concluida);
    EXPECT_EQ(resumoSimulacao.linhasDesenhadas, 0);
    EXPECT_FALSE(janelaSimulacao().visivel());
}

// A square cut with the tool on the left of the path: with a corrector the
// moves run on the offset path and meet at the corners of the offset
// elements; the last one ends where its offset element ends.
TEST_F(Simulacao, CorrectorOffsetsCompensatedMovesToTheirSide) {
    iniciar("");
    const std::vector<std::string> programa = {
        "TOOLNAME PLASMA CODE  35 DIAM. 2 LENG. 50 F. 1000",
        "G92 X-20 Y0", "G41", "G01 X0 Y0", "G01 X100 Y0", "G01 X100 Y100", "G01 X0 Y100", "G01 X0 Y0",
        "G40", "M30"};
    const struct {
        double corretor;
        double xFim, yFim;  // the last move's end
        double yBase;       // where the bottom side is cut
    } casos[] = {{0, 0, 0, 0}, {5, 5, 0, 5}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.corretor);
        GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
        g = GrupoLinhasISO{};
        for (const std::string& t : programa) g.acrescentar(t);
        g.linhasEmUso = static_cast<int32_t>(programa.size());
        lerProgramaISOEmMemoria();
        estadoSimulacao2D().valorCorretor = c.corretor;
        bool base = false, cantoOposto = false;
        passo([] { clicar("r2"); });
        passo([&] {
            base = corPerto(50, c.yBase, branco, true);
            cantoOposto = corPerto(100 - c.corretor, 100 - c.corretor, branco, true);
            janelaSimulacao().simularPedidoFechar();
        });
        ativarSimulacao2D(false);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(resumoSimulacao.concluida);
        EXPECT_EQ(resumoSimulacao.linhasDesenhadas, 5);
        EXPECT_NEAR(posicaoAnterior.x, c.xFim, 1e-9);
        EXPECT_NEAR(posicaoAnterior.y, c.yFim, 1e-9);
        EXPECT_TRUE(base);
        EXPECT_TRUE(cantoOposto);
    }
}

// A rapid move with both dwell words stops at its end, before the cut is
// drawn: with "Stop on piercing" pressed the stop's mark is shown there and
// the run waits (until the timer's tick); released, no mark and no wait, but
// the tool circles of the stop. A rapid with one word raises none.
TEST_F(Simulacao, PiercingStopIsMarkedAtTheEndOfTheRapidMove) {
    iniciar("");
    const struct {
        const char* rapido;
        bool pararNaPerfuracao;
        int esperas;  // the dwell waits: one per time given
    } casos[] = {{"G00 X40 Y30 U1.5 V2", true, 2},
                 {"G00 X40 Y30 U1.5 V2", false, 0},
                 {"G00 X40 Y30 U1.5", true, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.rapido) + (c.pararNaPerfuracao ? " stop" : ""));
        const std::vector<std::string> programa = {"TOOLNAME PLASMA CODE  35 DIAM. 8 LENG. 50 F. 1000",
                                                   "G92 X10 Y30", c.rapido, "G00 X80 Y70", "M30"};
        GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
        g = GrupoLinhasISO{};
        for (const std::string& t : programa) g.acrescentar(t);
        g.linhasEmUso = static_cast<int32_t>(programa.size());
        lerProgramaISOEmMemoria();
        std::vector<int32_t> marcas, esperadas;
        std::vector<int> intervalos;
        bool circuloDaParada = false;
        passo([&] {
            if (c.pararNaPerfuracao) clicar("r28");
            for (int k = 0; k < 4; ++k) janelaSimulacao().simularTecla(107);  // speed 8
            clicar("r2");
        });
        for (int k = 0; k < c.esperas; ++k)
            passo([&, k] {
                double vx = 0, vy = 0, vz = 0;
                rotacionarParaVista(40, 30, 0, vx, vy, vz, 1);
                // The mark's middle, above the point, on the sketch as shown.
                marcas.push_back(sketch().corPixel(converterXParaTela(vx), converterYParaTela(vy) - 7, false));
                esperadas.push_back(imagemParada(k == 0 ? 1 : 3)[12 * 24 + 12]);
                intervalos.push_back(intervaloParada());
                tempoDaParadaEsgotado();
            });
        passo([&] {
            // The stop's tool circles: a quarter of the 8 mm diameter (the
            // rapid moves paint nothing).
            circuloDaParada = corPerto(42, 30, branco, true) && corPerto(40, 28, branco, true);
            janelaSimulacao().simularPedidoFechar();
        });
        ativarSimulacao2D(false);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(resumoSimulacao.concluida);
        // Element 1 for V, then element 3 for U.
        EXPECT_EQ(marcas, esperadas);
        EXPECT_EQ(intervalos, std::vector<int>(static_cast<size_t>(c.esperas), 250));
        EXPECT_EQ(circuloDaParada, c.esperas > 0 || !c.pararNaPerfuracao);
        EXPECT_FALSE(corPerto(60, 50, branco, true));
        barra().definirValor(barra().indice("r28"), false);
    }
}

// The torch picture rides with the tool on the sketch as it is shown, over
// the kerf painted behind it; the drawing underneath keeps only the kerf.
TEST_F(Simulacao, TorchPictureIsShownAtTheToolOverTheKerf) {
    JanelaPrincipal& j = iniciar(escreverPrograma("corte.kvc", programaCorte));
    int32_t mostrada = -1, persistente = -1, ponta = -1;
    const int32_t faceDeCima = lerPixelKerf(0, 0, 1);
    passo([] {
        clicar("r18");
        janelaSimulacao().simularTecla(32);
        janelaSimulacao().simularTecla(32);
    });
    for (int k = 0; k < 3; ++k) passo([] { janelaSimulacao().simularTecla(32); });
    passo([&] {
        // The lead-in is drawn: the torch stands at its end. Its top face
        // shows 5 mm from the tool point.
        double vx = 0, vy = 0, vz = 0;
        rotacionarParaVista(posicaoAnterior.x + 5, posicaoAnterior.y, 0, vx, vy, vz, 1);
        mostrada = sketch().corPixel(converterXParaTela(vx), converterYParaTela(vy), false);
        persistente = sketch().corPixel(converterXParaTela(vx), converterYParaTela(vy), true);
        rotacionarParaVista(posicaoAnterior.x, posicaoAnterior.y, 0, vx, vy, vz, 1);
        ponta = sketch().corPixel(converterXParaTela(vx), converterYParaTela(vy), true);
        if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
            sketch().salvarPng(std::string(pasta) + "/simulacao_tocha.png");
        janelaSimulacao().simularPedidoFechar();
    });
    j.executarFuncaoDoBotao(33, "r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(mostrada, faceDeCima);
    EXPECT_NE(persistente, faceDeCima);
    EXPECT_EQ(ponta, branco);
    EXPECT_EQ(imagemFerramenta.marca, "OK");
}

// Through the real road in a tilted sketch view, the kerf shows the sheet's
// thickness: each painted step leaves the tool's axis from the top of the
// sheet down through its 10 mm, in white.
TEST_F(Simulacao, TiltedViewShowsTheAxisThroughTheSheet) {
    JanelaPrincipal& j = iniciar(escreverPrograma("corte.kvc", programaCorte));
    estadoCorte.espessuraChapa = 10;
    vistas[0].anguloB = 60;
    bool topo = false, meio = false, fundo = false, aoLado = false;
    passo([] {
        for (int k = 0; k < 4; ++k) janelaSimulacao().simularTecla(107);
        clicar("r2");
    });
    passo([&] {
        // The bottom side of the rectangle is cut at y = 1: at its middle the
        // top point, the axis half way down and near its end; beside the
        // sheet nothing.
        const auto branco3d = [&](double x, double y, double z) {
            double vx = 0, vy = 0, vz = 0;
            rotacionarParaVista(x, y, z, vx, vy, vz, 1);
            const int px = converterXParaTela(vx), py = converterYParaTela(vy);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (sketch().corPixel(px + dx, py + dy, true) == branco) return true;
            return false;
        };
        topo = branco3d(50, 1, 0);
        meio = branco3d(50, 1, -5);
        fundo = branco3d(50, 1, -9);
        aoLado = branco3d(50, -30, -5);
        janelaSimulacao().simularPedidoFechar();
    });
    j.executarFuncaoDoBotao(33, "r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(resumoSimulacao.concluida);
    EXPECT_TRUE(topo);
    EXPECT_TRUE(meio);
    EXPECT_TRUE(fundo);
    EXPECT_FALSE(aoLado);
    EXPECT_EQ(vistas[0].anguloB, 60);
    estadoCorte.espessuraChapa = 0;
    vistas[0].anguloB = 0;
}

// The companion window: the caption "Orvane", no tool entries, the two stop
// marks; shown modally until its close box.
TEST_F(Simulacao, ToolListWindowShowsCaptionAndStopMarks) {
    iniciar("");
    JanelaListaFerramentas& janela = janelaListaFerramentas();
    EXPECT_EQ(janela.titulo(), "Orvane");
    EXPECT_EQ(janela.contarImagens(), 2);
    bool visivel = false;
    roteiro::acrescentar({"lista", 0, "", [&] {
                              visivel = janela.visivel();
                              janela.simularFechar();
                          }});
    mostrarListaFerramentas();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(janela.temIcone());
    EXPECT_FALSE(janela.visivel());
    EXPECT_EQ(janela.contarLista(), 0);
    // The marks: 24 by 24, the sketch showing through the corners, solid in
    // the middle, the two different.
    for (int elemento : {1, 3}) {
        const std::vector<int32_t>& m = imagemParada(elemento);
        ASSERT_EQ(m.size(), 24u * 24u);
        EXPECT_EQ(m.front(), -1);
        EXPECT_EQ(m.back(), -1);
        EXPECT_GE(m[12 * 24 + 3], 0);
    }
    EXPECT_NE(imagemParada(1), imagemParada(3));
}

// F2 pauses inside the engine's wait; "End" pressed during the pause ends both
// the pause and the simulation, and the pause mark is gone.
TEST_F(Simulacao, EndDuringThePauseEndsPauseAndSimulation) {
    JanelaPrincipal& j = iniciar(escreverPrograma("corte.kvc", programaCorte));
    std::string marca;
    passo([] { janelaSimulacao().simularTecla(113); });
    passo([&] {
        marca = j.janela.textoStatus(1);
        clicar("r1");
    });
    j.executarFuncaoDoBotao(33, "r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(marca, "F2<==");
    EXPECT_EQ(j.janela.textoStatus(1), "");
    EXPECT_EQ(resumoSimulacao.execucoes, 0);
    EXPECT_FALSE(janelaSimulacao().visivel());
    EXPECT_FALSE(valor("r1"));
}

// The speed is kept between 1 and 8 and truncated; the numeric pad's keys
// step it within those bounds; F3 inverts slow mode; Enter makes the run
// continuous.
TEST_F(Simulacao, SpeedKeysAndSwitches) {
    iniciar("");
    const struct {
        float dada, esperada;
    } velocidades[] = {{0, 1}, {-3, 1}, {12, 8}, {3.7f, 3}, {8, 8}, {1, 1}};
    for (const auto& c : velocidades) {
        float v = c.dada;
        atualizarPicSlider(v);
        EXPECT_EQ(v, c.esperada) << c.dada;
        EXPECT_EQ(janelaSimulacao().velocidade(), static_cast<int>(c.esperada)) << c.dada;
    }
    const struct {
        float inicial;
        int tecla, esperada;
    } teclas[] = {{8, 107, 8}, {1, 109, 1}, {4, 107, 5}, {4, 109, 3}};
    for (const auto& c : teclas) {
        float v = c.inicial;
        atualizarPicSlider(v);
        janelaSimulacao().simularTecla(c.tecla);
        EXPECT_EQ(janelaSimulacao().velocidade(), c.esperada) << c.inicial << " " << c.tecla;
    }
    janelaSimulacao().simularTecla(114);
    EXPECT_TRUE(estadoSimulacao2D().lento);
    janelaSimulacao().simularTecla(114);
    EXPECT_FALSE(estadoSimulacao2D().lento);
    clicar("r3");
    janelaSimulacao().simularTecla(13);
    EXPECT_FALSE(valor("r3"));
    EXPECT_TRUE(valor("r2"));
    barra().definirValor(barra().indice("r2"), false);
    // The buttons come from the simulation's rows, with their hints.
    EXPECT_EQ(barra().dica(barra().indice("r28")), "Stop on piercing.");
    EXPECT_EQ(barra().contar(), 10);
    // "Corrector" is enabled only while "Compensation" is pressed; a
    // cancelled value keeps the previous one, a given one is stored.
    estadoSimulacao2D().valorCorretor = 0.5;
    clicar("r17");
    ASSERT_TRUE(barra().habilitado(barra().indice("r22")));
    roteiro::acrescentar({"calculadora", 0, "", nullptr});
    clicar("r22");
    EXPECT_EQ(estadoSimulacao2D().valorCorretor, 0.5);
    roteiro::acrescentar({"calculadora", 0, "1.25", nullptr});
    clicar("r22");
    EXPECT_EQ(estadoSimulacao2D().valorCorretor, 1.25);
    EXPECT_FALSE(valor("r22"));
    clicar("r17");
    EXPECT_FALSE(barra().habilitado(barra().indice("r22")));
}

}  // namespace

// The 3D simulation through the real road: the 2D simulation's "4 Views"
// hands over to the 3D window; its picture (read back from OpenGL) shows the
// sheet and the tool path where projecting them by hand puts them; the mouse
// turns, zooms and pans the view; the run steps the ISO box to a stop mark;
// the tool list, the light dialog and the progress bar follow; closing gives
// the sketch back its view.
#include <algorithm>
#include <set>
#include <chrono>
#include <thread>
#include <utility>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "language/interrupcao.h"
#include "model/fundo_ogl.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/dialogo_luz_ogl.h"
#include "platform/widgets/formulario.h"
#include "windows/app/simulation/janela_lista_ferramentas.h"
#include "windows/app/simulation/janela_simulacao.h"
#include "windows/app/simulation/janela_simulacao_ogl.h"
#include "platform/widgets/vista_opengl.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "windows/app/simulation/lista_ferramentas.h"
#include "windows/app/simulation/simulacao_2d.h"
#include "windows/app/simulation/simulacao_ogl.h"
#include "windows/view/cena_ogl.h"
#include "drawing/exibicao.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/transformacoes.h"

#include "app/janela_teste.h"
#include "platform/widgets/superficie.h"
#include "support/imagem_referencia.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

// A sheet of 400 by 300 with two parts cut by a 2 mm laser: a rectangle of
// 100 by 50 at (50, 50) and one of 80 by 60 at (250, 150).
const char* const programaDuasPecas =
    "P1 = X50, Y50\r\nP5 = X40, Y75\r\nPF1, PFRET, B100, H50, P1\r\n"
    "P2 = X250, Y150\r\nP6 = X240, Y180\r\nPF2, PFRET, B80, H60, P2\r\n"
    "BLANK, W400, H300, DP5\r\nTOOL, D2, LASER\r\nCUT1 = PF1, SP5, OFF1\r\nCUT2 = PF2, SP6, OFF1\r\n";

constexpr double pi = 3.14159265358979323846;

class Simulacao3D : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        estadoSimulacao2D() = EstadoSimulacao2D{};
        tabelaLuzes = {};
        botoesCenaOGL = BotoesCenaOGL{};
    }
    void TearDown() override {
        if (estadoSimulacao3D().simulacaoOGLAtiva) fecharSimulacaoOGL();
        estadoSaidaNC.simulacaoAtiva = false;
        estadoSimulacao2D() = EstadoSimulacao2D{};
        plataforma::BarraFerramentas& b = janelaSimulacaoOGL().barra();
        for (int i = 1; i <= b.contar(); ++i) b.definirValor(i, false);
        for (int i = 1; i <= janelaSimulacao().barra().contar(); ++i) janelaSimulacao().barra().definirValor(i, false);
        EstadoSimulacao3D& f = estadoSimulacao3D();
        f.eixoZVertical = false;
        f.caixa.velocidade = 1;
        f.caixa.lento = false;
        marcasParadaISO.clear();
        tabelaLuzes = {};
        botoesCenaOGL = BotoesCenaOGL{};
        modeloCena3D = ModeloCena3D{};
        linhaCenaOGL = -1;
        estadoJanela().interacao.estadoFerramenta = 0;
        JanelaTeste::TearDown();
    }
    static plataforma::BarraFerramentas& barra() { return janelaSimulacaoOGL().barra(); }
    static void clicar(const char* chave) {
        plataforma::BarraFerramentas& b = barra();
        const int i = b.indice(chave);
        ASSERT_NE(i, 0) << chave;
        b.clicar(i);
    }
    // Opens the 3D window as the user does: Simulate, then "4 Views" in the
    // 2D window.
    static void abrirPelaSimulacao2D(JanelaPrincipal& j) {
        roteiro::acrescentar({"simulacao", 0, "", [] {
                                  plataforma::BarraFerramentas& b = janelaSimulacao().barra();
                                  b.clicar(b.indice("r9"));
                              }});
        j.executarFuncaoDoBotao(33, "r1");
    }
    // Where OpenGL puts a world point of view 0 in a viewport of the
    // picture (pixels from the top left), by hand: turned about z, tilted
    // about x, set back by the eye distance, then the perspective division.
    static std::array<double, 2> projetar(double x, double y, double z, int largura, int altura) {
        const Vista& v = vistas[0];
        const double a = v.anguloA * pi / 180, b = v.anguloB * pi / 180;
        const double px = x - v.centroX, py = y - v.centroY, pz = z - v.centroZ;
        const double x1 = px * std::cos(a) - py * std::sin(a), y1 = px * std::sin(a) + py * std::cos(a);
        const double y2 = y1 * std::cos(b) - pz * std::sin(b), z2 = y1 * std::sin(b) + pz * std::cos(b) - v.distanciaOlho;
        const double f = 1 / std::tan(v.perspectiva * pi / 360);
        const double nx = f / v.aspecto * x1 / -z2, ny = f * y2 / -z2;
        return {(nx + 1) / 2 * largura, altura - (ny + 1) / 2 * altura};
    }
    static uint32_t pixel(const plataforma::Imagem& im, double x, double y) {
        const int px = static_cast<int>(x), py = static_cast<int>(y);
        if (px < 0 || py < 0 || px >= im.largura || py >= im.altura) return 0;
        return im.pixels[static_cast<size_t>(py) * static_cast<size_t>(im.largura) + static_cast<size_t>(px)] & 0xFFFFFF;
    }
    // A colour (0x00RRGGBB as read back) within a pixel of a point.
    static bool corPerto(const plataforma::Imagem& im, const std::array<double, 2>& p, uint32_t cor) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (pixel(im, p[0] + dx, p[1] + dy) == cor) return true;
        return false;
    }
    static uint32_t rgb(int32_t cor) {
        return static_cast<uint32_t>(((cor & 255) << 16) | (cor & 0xFF00) | ((cor >> 16) & 255));
    }
    static void salvar(const std::string& nome) {
        const char* pasta = std::getenv("ORVANE_CAPTURA_DIR");
        if (!pasta) return;
        janelaPrincipal().janela.vistaOpenGL().gravarCaptura(std::string(pasta) + "/" + nome + "_vista.png");
        janelaSimulacaoOGL().gravarCaptura(std::string(pasta) + "/" + nome + "_janela.png");
        janelaPrincipal().janela.gravarCaptura(std::string(pasta) + "/" + nome + "_principal.png");
    }
    // Pumps events until the condition holds or two seconds pass.
    static bool aguardar(const std::function<bool()>& condicao) {
        for (int i = 0; i < 400 && !condicao(); ++i) {
            plataforma::processarEventos();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condicao();
    }
};

// The hand-over and the picture: the 2D simulation's "4 Views" opens the 3D
// window in four viewports (the middle column and row left to the clear
// colour); in one viewport seen from above, the cut path lies where the
// projection by hand puts it, on the grey sheet, and beside the sheet is the
// white background; the coloured background switch gives the gradient.
TEST_F(Simulacao3D, FourViewsHandOverAndThePictureShowsTheSheetAndTheCut) {
    JanelaPrincipal& j = iniciar(escreverPrograma("duas.kvc", programaDuasPecas));
    const Vista sketch = vistas[0];
    abrirPelaSimulacao2D(j);
    ASSERT_TRUE(roteiro::vazio());
    EXPECT_FALSE(janelaSimulacao().visivel());
    ASSERT_NE(estadoSimulacao3D().simulacaoOGLAtiva, 0);
    EXPECT_TRUE(janelaSimulacaoOGL().visivel());
    plataforma::VistaOpenGL& ogl = j.janela.vistaOpenGL();
    EXPECT_TRUE(ogl.visivel());
    EXPECT_TRUE(vista3DVisivel);
    EXPECT_TRUE(botaoSimOGLPressionado("r92"));
    EXPECT_GT(modeloCena3D.linhasDoModelo(), 8);
    EXPECT_GT(modeloCena3D.paredes->numVertices(), 0u);
    plataforma::Imagem im = ogl.capturar();
    ASSERT_GT(im.largura, 100) << "no OpenGL picture: " << ogl.renderizador();
    salvar("ogl_quatro");
    const int hw = static_cast<int>(std::nearbyint(im.largura / 2.0 - 1));
    const int hh = static_cast<int>(std::nearbyint(im.altura / 2.0 - 1));
    const uint32_t branco = 0xFEFEFE;  // 255 / 256 of full
    int naoBrancos = 0;
    for (int y = 0; y < im.altura; ++y) naoBrancos += pixel(im, hw, y) != branco;
    for (int x = 0; x < im.largura; ++x) naoBrancos += pixel(im, x, im.altura - 1 - hh) != branco;
    EXPECT_EQ(naoBrancos, 0);

    // One view, from above, the sheet filling most of the picture.
    clicar("r92");
    EXPECT_FALSE(botaoSimOGLPressionado("r92"));
    Vista& v = vistas[0];
    v.centroX = 200, v.centroY = 150, v.centroZ = 0;
    v.anguloA = 0, v.anguloB = 0;
    v.altura = 400;
    prepararVista();
    im = ogl.capturar();
    salvar("ogl_um");
    const uint32_t corCorte = rgb(parametrosSistema.coresSistema[12]);
    // The first part's path runs along its bottom edge y = 50 (the kerf's
    // centre a millimetre outside, y = 49): the cut's colour there, within a pixel.
    EXPECT_TRUE(corPerto(im, projetar(100, 49, 0, im.largura, im.altura), corCorte) ||
                corPerto(im, projetar(100, 51, 0, im.largura, im.altura), corCorte));
    EXPECT_TRUE(corPerto(im, projetar(290, 209, 0, im.largura, im.altura), corCorte) ||
                corPerto(im, projetar(290, 211, 0, im.largura, im.altura), corCorte));
    // Inside a part, away from any cut: the sheet, neither white nor the cut.
    const uint32_t chapa = pixel(im, projetar(100, 75, 0, im.largura, im.altura)[0],
                                 projetar(100, 75, 0, im.largura, im.altura)[1]);
    EXPECT_NE(chapa, branco);
    EXPECT_NE(chapa, corCorte);
    // Beside the sheet: the white clear colour.
    const auto fora = projetar(-30, 150, 0, im.largura, im.altura);
    EXPECT_EQ(pixel(im, fora[0], fora[1]), branco);
    // The coloured background: near the top left, where no model lies, the
    // gradient's upper left corner colour, a little way towards the lower
    // left one (the gradient's rectangle reaches beyond the picture).
    clicar("r90");
    EXPECT_TRUE(botaoSimOGLPressionado("r90"));
    im = ogl.capturar();
    salvar("ogl_degrade");
    const int32_t cf1 = coresFundoOGL[0], cf3 = coresFundoOGL[2];
    const uint32_t canto = pixel(im, 1, 1);
    for (int canal = 0; canal < 3; ++canal) {
        const int alto = (cf1 >> (8 * canal)) & 255, baixo = (cf3 >> (8 * canal)) & 255;
        const int lido = static_cast<int>((canto >> (16 - 8 * canal)) & 255);
        EXPECT_NEAR(lido, alto, 3 + std::abs(baixo - alto) / 10) << canal;
    }

    // Closed: the sketch has its own view back, the 3D view is kept.
    const Vista tresD = vistas[0];
    clicar("r1");
    EXPECT_EQ(estadoSimulacao3D().simulacaoOGLAtiva, 0);
    EXPECT_FALSE(janelaSimulacaoOGL().visivel());
    EXPECT_FALSE(ogl.visivel());
    EXPECT_FALSE(vista3DVisivel);
    EXPECT_EQ(vistas[0].centroX, sketch.centroX);
    EXPECT_EQ(vistas[0].altura, sketch.altura);
    EXPECT_EQ(j.vistaOGL.altura, tresD.altura);
    // Opened again, the 3D view comes back as it was left.
    abrirPelaSimulacao2D(j);
    EXPECT_EQ(vistas[0].altura, tresD.altura);
    EXPECT_EQ(vistas[0].centroX, tresD.centroX);
}

// Both control windows lie whole inside the room the screen leaves to
// windows: the 2D one while its run waits, the 3D one once open (its right
// hand read-outs with it); the 3D one stands in the lower half of the
// drawing area, clear of the upper views. Its first view is fitted to the
// model: projected by hand, the sheet's corners all lie in the picture and
// the sheet spans most of it.
TEST_F(Simulacao3D, TheControlWindowsStayOnTheScreenAndTheSceneIsFitted) {
    JanelaPrincipal& j = iniciar(escreverPrograma("duas.kvc", programaDuasPecas));
    const auto dentroDaTela = [](int x, int y, int l, int a, const char* nome) {
        int tx = 0, ty = 0, tl = 0, ta = 0;
        plataforma::Formulario::areaDaTela(x, y, tx, ty, tl, ta);
        EXPECT_GE(x, tx) << nome;
        EXPECT_GE(y, ty) << nome;
        EXPECT_LE(x + l, tx + tl) << nome << ": " << x << "+" << l << " on " << tl;
        EXPECT_LE(y + a, ty + ta) << nome;
        EXPECT_GT(l, 0) << nome;
    };
    int x2 = 0, y2 = 0, l2 = 0, a2 = 0;
    roteiro::acrescentar({"simulacao", 0, "", [&] {
                              janelaSimulacao().posicao(x2, y2, l2, a2);
                              if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                                  janelaSimulacao().gravarCaptura(std::string(pasta) + "/simulacao_2d_janela.png");
                              plataforma::BarraFerramentas& b = janelaSimulacao().barra();
                              b.clicar(b.indice("r9"));
                          }});
    j.executarFuncaoDoBotao(33, "r1");
    ASSERT_TRUE(roteiro::vazio());
    dentroDaTela(x2, y2, l2, a2, "2D");
    ASSERT_NE(estadoSimulacao3D().simulacaoOGLAtiva, 0);
    ASSERT_TRUE(aguardar([] { return janelaSimulacaoOGL().visivel(); }));
    int x3 = 0, y3 = 0, l3 = 0, a3 = 0;
    janelaSimulacaoOGL().posicao(x3, y3, l3, a3);
    dentroDaTela(x3, y3, l3, a3, "3D");
    int sx = 0, sy = 0;
    j.janela.superficie().origemNaTela(sx, sy);
    EXPECT_GE(y3, sy + j.janela.superficie().altura() / 2 - 8);
    salvar("ogl_janelas");

    // One viewport, the first view: fitted to the sheet (400 x 300).
    clicar("r92");
    const plataforma::Imagem im = j.janela.vistaOpenGL().capturar();
    ASSERT_GT(im.largura, 100) << "no OpenGL picture";
    double xMin = 1e9, xMax = -1e9, yMin = 1e9, yMax = -1e9;
    for (const auto& [cx, cy] : {std::pair{0.0, 0.0}, {400.0, 0.0}, {0.0, 300.0}, {400.0, 300.0}}) {
        const auto p = projetar(cx, cy, 0, im.largura, im.altura);
        EXPECT_GE(p[0], 0);
        EXPECT_LE(p[0], im.largura);
        EXPECT_GE(p[1], 0);
        EXPECT_LE(p[1], im.altura);
        xMin = std::min(xMin, p[0]), xMax = std::max(xMax, p[0]);
        yMin = std::min(yMin, p[1]), yMax = std::max(yMax, p[1]);
    }
    EXPECT_GT(std::max((xMax - xMin) / im.largura, (yMax - yMin) / im.altura), 0.5);
}

// "4 Views" leaves every view in sight: the control window's rectangle on
// the screen, its frame included, meets none of the four viewports' (each
// read from the 3D view's place and size as the picture lays them out),
// whatever the main window's size; the views keep room to show something.
TEST_F(Simulacao3D, TheControlWindowCoversNoneOfTheFourViews) {
    JanelaPrincipal& j = iniciar(escreverPrograma("duas.kvc", programaDuasPecas));
    struct Retangulo {
        int x, y, largura, altura;
    };
    const auto cruzam = [](const Retangulo& a, const Retangulo& b) {
        return a.x < b.x + b.largura && b.x < a.x + a.largura && a.y < b.y + b.altura && b.y < a.y + a.altura;
    };
    for (const auto& [largura, altura] : {std::pair{0, 0}, {1280, 800}, {1024, 700}, {900, 600}}) {
        SCOPED_TRACE(std::to_string(largura) + " x " + std::to_string(altura));
        if (largura > 0) j.janela.redimensionar(largura, altura);
        abrirPelaSimulacao2D(j);
        ASSERT_NE(estadoSimulacao3D().simulacaoOGLAtiva, 0);
        ASSERT_TRUE(aguardar([] { return janelaSimulacaoOGL().visivel(); }));
        ASSERT_TRUE(botaoSimOGLPressionado("r92"));
        plataforma::processarEventos();
        Retangulo janela{};
        janelaSimulacaoOGL().posicaoComMoldura(janela.x, janela.y, janela.largura, janela.altura);
        ASSERT_GT(janela.altura, 100);
        plataforma::VistaOpenGL& ogl = j.janela.vistaOpenGL();
        int ox = 0, oy = 0;
        ogl.origemNaTela(ox, oy);
        for (const ViewportCena& v : viewportsCena(ogl.largura(), ogl.altura(), true, vistas[0])) {
            // OpenGL counts a viewport's rows from the bottom.
            const Retangulo vista{ox + v.x, oy + ogl.altura() - v.y - v.altura, v.largura, v.altura};
            EXPECT_FALSE(cruzam(janela, vista))
                << "window " << janela.x << "," << janela.y << " " << janela.largura << "x" << janela.altura
                << " over the view " << vista.x << "," << vista.y << " " << vista.largura << "x" << vista.altura;
            EXPECT_GT(v.altura, 100);
        }
        salvar("ogl_quatro_vistas_" + std::to_string(largura));
        clicar("r1");
        EXPECT_FALSE(janelaSimulacaoOGL().visivel());
    }
}

// The mouse on the 3D view: with the rotate tool a drag of one radius of the
// view circle turns by one radian, its side of the middle giving the sense;
// with the zoom tool a drag down lowers the height by the drag in world
// units; the middle button pans the centre; the right button ends the tool.
// The picture moves as projecting by hand from the new view says.
TEST_F(Simulacao3D, MouseTurnsZoomsAndPansTheView) {
    JanelaPrincipal& j = iniciar(escreverPrograma("duas.kvc", programaDuasPecas));
    abrirPelaSimulacao2D(j);
    clicar("r92");
    plataforma::VistaOpenGL& ogl = j.janela.vistaOpenGL();
    Vista& v = vistas[0];
    v.centroX = 200, v.centroY = 150, v.centroZ = 0, v.anguloA = 0, v.anguloB = 0, v.altura = 400;
    prepararVista();
    // Rotate: the view bar's tool through the window's button.
    clicar("r76");
    EXPECT_EQ(estadoJanela().interacao.estadoFerramenta, 4);
    EXPECT_FALSE(botaoSimOGLPressionado("r76"));
    const double r = circuloVista.raio, escala = v.escala;
    const double passo = 40;  // pixels
    ogl.simularMouse(Evento::pressionar, 1, 0, 300, 10);
    ogl.simularMouse(Evento::mover, 1, 0, 300 - passo, 10 + passo);
    const double graus = passo * escala / r * 180 / pi;
    EXPECT_NEAR(v.anguloA, -graus, 1e-3);  // above the middle: turned back
    EXPECT_NEAR(v.anguloB, graus, 1e-3);
    const plataforma::Imagem girada = ogl.capturar();
    salvar("ogl_girada");
    const uint32_t corCorte = rgb(parametrosSistema.coresSistema[12]);
    bool achou = false;
    for (double y : {48.0, 49.0, 50.0, 51.0})
        achou |= corPerto(girada, projetar(100, y, 0, girada.largura, girada.altura), corCorte);
    EXPECT_TRUE(achou);
    // Zoom: a drag down of 30 pixels lowers the height by 30 pixels' worth.
    clicar("r75");
    EXPECT_EQ(estadoJanela().interacao.estadoFerramenta, 5);
    const double altura = v.altura, escala2 = v.escala;
    ogl.simularMouse(Evento::pressionar, 1, 0, 200, 200);
    ogl.simularMouse(Evento::mover, 1, 0, 200, 230);
    EXPECT_NEAR(v.altura, altura - 30 * escala2, 1e-3);
    // Middle-button pan, seen from above: the centre follows the hand back.
    v.anguloA = 0, v.anguloB = 0;
    prepararVista();
    const double cx = v.centroX, cy = v.centroY, escala3 = v.escala;
    ogl.simularMouse(Evento::pressionar, 4, 0, 100, 100);
    ogl.simularMouse(Evento::mover, 4, 0, 120, 90);
    EXPECT_NEAR(v.centroX, cx - 20 * escala3, 1e-3);
    EXPECT_NEAR(v.centroY, cy - 10 * escala3, 1e-3);
    // The right button ends the tool: a left drag then does nothing.
    ogl.simularMouse(Evento::pressionar, 2, 0, 100, 100);
    EXPECT_EQ(estadoJanela().interacao.estadoFerramenta, 0);
    const Vista antes = v;
    ogl.simularMouse(Evento::pressionar, 1, 0, 100, 100);
    ogl.simularMouse(Evento::mover, 1, 0, 150, 150);
    EXPECT_EQ(v, antes);
    // The wheel zooms as the Z key: the height divided by 1.1.
    ogl.simularRoda(1, 0, 100, 100);
    EXPECT_NEAR(v.altura, antes.altura / 1.1, 1e-3);
}

// The run: a double click marks a line red; Enter in the read-only box runs
// the program line by line on the timer, the box selecting each line and the
// readouts showing its words, and the run stops on the marked line. The
// tool list shows the program's tool marked in use; the progress display
// goes to the window's bar; the light dialog places light 0.
TEST_F(Simulacao3D, TheRunStopsAtAMarkAndTheListDialogAndProgressFollow) {
    JanelaPrincipal& j = iniciar(escreverPrograma("duas.kvc", programaDuasPecas));
    abrirPelaSimulacao2D(j);
    JanelaSimulacaoOGL& w = janelaSimulacaoOGL();
    EstadoSimulacao3D& f = estadoSimulacao3D();
    const GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
    // The first straight cut of the second part.
    int32_t marcada = -1, cortes = 0;
    for (int32_t i = 0; i < g.linhasEmUso && marcada < 0; ++i)
        if (g.texto(static_cast<size_t>(i)).find("G01") != std::string::npos && ++cortes == 7) marcada = i;
    ASSERT_GT(marcada, 0);
    const std::string& texto = f.caixa.texto.texto();
    const size_t inicio = texto.find(g.texto(static_cast<size_t>(marcada)));
    ASSERT_NE(inicio, std::string::npos);
    w.simularDuploCliqueCaixa(static_cast<int32_t>(inicio) + 1);
    ASSERT_EQ(marcasParadaISO.size(), 1u);
    EXPECT_EQ(marcasParadaISO[0], std::string(g.texto(static_cast<size_t>(marcada))) + "\r\n");
    EXPECT_EQ(f.caixa.texto.corEm(static_cast<int32_t>(inicio) + 1), 255u);  // the caret after its first character
    // The fastest speed, then Enter: continuous run.
    f.caixa.velocidade = f.caixa.velocidadeMaxima;
    w.simularTeclaCaixa(13, 0, "\r");
    EXPECT_TRUE(botaoSimOGLPressionado("r2"));
    ASSERT_TRUE(aguardar([] { return !botaoSimOGLPressionado("r2"); }));
    EXPECT_EQ(f.linhaAtual, marcada);
    EXPECT_EQ(linhaCenaOGL, marcada);
    EXPECT_EQ(f.caixa.texto.selStart(), static_cast<int32_t>(inicio));
    EXPECT_EQ(f.caixa.texto.selText(), std::string(g.texto(static_cast<size_t>(marcada))) + "\r\n");
    const std::string linha(g.texto(static_cast<size_t>(marcada)));
    EXPECT_EQ("N" + w.leitura(10), linha.substr(0, linha.find(' ')));
    EXPECT_EQ(w.leitura(4), "01");
    EXPECT_EQ(w.percentualProgresso(), static_cast<int>((marcada + 1) * 100 / modeloCena3D.linhasDoModelo()));
    const plataforma::Imagem parcial = j.janela.vistaOpenGL().capturar();
    salvar("ogl_parada");
    EXPECT_GT(parcial.largura, 0);
    // Space turns step mode on, the next Space steps one line.
    w.simularTeclaCaixa(32, 0, " ");
    EXPECT_TRUE(botaoSimOGLPressionado("r3"));
    w.simularTeclaCaixa(32, 0, " ");
    ASSERT_TRUE(aguardar([] { return !botaoSimOGLPressionado("r2"); }));
    EXPECT_EQ(f.linhaAtual, marcada + 1);

    // The tool list: the program's one tool, in use.
    std::vector<std::string> lista;
    roteiro::acrescentar({"lista", 0, "", [&] {
                              lista.clear();
                              for (int i = 0; i < janelaListaFerramentas().contarLista(); ++i)
                                  lista.push_back(janelaListaFerramentas().itemLista(i));
                              janelaListaFerramentas().simularFechar();
                          }});
    clicar("r5");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(estadoListaFerramentas().indice, 2);
    int32_t linhasFerramenta = 0;
    for (int32_t i = 0; i < g.linhasEmUso; ++i)
        linhasFerramenta += g.texto(static_cast<size_t>(i)).find("TOOLNAME") != std::string::npos;
    ASSERT_EQ(lista.size(), static_cast<size_t>(linhasFerramenta));
    ASSERT_GE(lista.size(), 1u);
    // Each tool line of the program is an entry; the one in use is the last
    // tool line before the line simulated.
    int32_t emUso = -1;
    for (int32_t i = 0; i <= f.linhaAtual; ++i)
        if (g.texto(static_cast<size_t>(i)).find("TOOLNAME") != std::string::npos) ++emUso;
    ASSERT_GE(emUso, 0);
    for (size_t k = 0; k < lista.size(); ++k) {
        EXPECT_EQ(lista[k].substr(0, 2), static_cast<int32_t>(k) == emUso ? "> " : "  ") << lista[k];
        EXPECT_NE(lista[k].find("LASER"), std::string::npos) << lista[k];
    }
    EXPECT_FALSE(botaoSimOGLPressionado("r5"));

    // The progress of a long operation goes to the window's bar.
    atualizarProgresso(5, 10, false);
    EXPECT_TRUE(w.progressoVisivel());
    EXPECT_EQ(w.percentualProgresso(), 50);
    atualizarProgresso(0, 0, false);
    EXPECT_FALSE(w.progressoVisivel());

    // The light dialog: a release at (20, -10) puts light 0 at (100, 50),
    // its z unchanged; the right button closes it and the button is released.
    const float z0 = tabelaLuzes[0].z;
    roteiro::acrescentar({"luz", 0, "", [] {
                              plataforma::DialogoLuzOGL& d = dialogoLuzOGL();
                              d.simularMouse(Evento::pressionar, 1, 20, -10);
                              d.simularMouse(Evento::soltar, 1, 20, -10);
                              d.simularMouse(Evento::pressionar, 2, 0, 0);
                          }});
    clicar("r94");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(tabelaLuzes[0].x, 100);
    EXPECT_EQ(tabelaLuzes[0].y, 50);
    EXPECT_EQ(tabelaLuzes[0].z, z0);
    EXPECT_FALSE(dialogoLuzOGL().visivel());
    EXPECT_FALSE(botaoSimOGLPressionado("r94"));
    // The window's close box closes the simulation like End.
    clicar("r1");
    EXPECT_TRUE(marcasParadaISO.empty());
    EXPECT_FALSE(j.janela.vistaOpenGL().visivel());
}

// The picture of the fixture (the sheet with two cut parts) compared with
// reference pictures within a tolerance, as Mesa's software renderer draws
// it: four viewports as "4 Views" opens them, one viewport seen at a slant,
// and that view on the coloured background.
TEST_F(Simulacao3D, ReferencePicturesOfOneAndFourViewports) {
    JanelaPrincipal& j = iniciar(escreverPrograma("duas.kvc", programaDuasPecas));
    abrirPelaSimulacao2D(j);
    ASSERT_NE(estadoSimulacao3D().simulacaoOGLAtiva, 0);
    plataforma::VistaOpenGL& ogl = j.janela.vistaOpenGL();
    Vista& v = vistas[0];
    v.centroX = 200, v.centroY = 150, v.centroZ = 0, v.anguloA = 20, v.anguloB = -50, v.altura = 420;
    prepararVista();
    const auto comparar = [&ogl](const std::string& nome) {
        const plataforma::Imagem im = ogl.capturar();
        ASSERT_GT(im.largura, 100) << "no OpenGL picture: " << ogl.renderizador();
        plataforma::SuperficieRaster s(im.largura, im.altura);
        std::vector<int32_t> pixels;
        for (uint32_t p : im.pixels)
            pixels.push_back(static_cast<int32_t>(((p >> 16) & 255) | (p & 0xFF00) | ((p & 255) << 16)));
        s.imagem(0, 0, im.largura, im.altura, pixels);
        s.atualizar();
        compararComReferencia(s, nome, "opengl");
    };
    comparar("ogl_quatro_vistas");
    salvar("ogl_ref_quatro");
    clicar("r92");
    comparar("ogl_uma_vista");
    salvar("ogl_ref_uma");
    clicar("r90");
    comparar("ogl_uma_vista_degrade");
    salvar("ogl_ref_degrade");
}

// The bar: every button shows a picture of its own (drawn, with a
// transparent background), the caption kept as its tool tip where it has no
// hint; "Shades" is there with its hint, pressed on opening, and releasing it
// shows the faces in their own colour, unlit: the sheet inside a part then
// has exactly the sheet's colour, which the lights change while it is pressed.
TEST_F(Simulacao3D, TheBarShowsPicturesAndShadesSwitchesTheLighting) {
    JanelaPrincipal& j = iniciar(escreverPrograma("duas.kvc", programaDuasPecas));
    abrirPelaSimulacao2D(j);
    plataforma::BarraFerramentas& b = barra();
    std::set<std::vector<uint32_t>> imagens;
    for (int i = 1; i <= b.contar(); ++i) {
        const plataforma::Imagem* im = b.imagem(i);
        ASSERT_NE(im, nullptr) << b.chave(i);
        ASSERT_EQ(im->largura, 24);
        ASSERT_EQ(im->altura, 24);
        const auto opacos = std::count_if(im->pixels.begin(), im->pixels.end(), [](uint32_t p) { return (p >> 24) != 0; });
        EXPECT_GT(opacos, 20) << b.chave(i);
        EXPECT_LT(opacos, 24 * 24) << b.chave(i);  // some background left transparent
        imagens.insert(im->pixels);
    }
    EXPECT_EQ(imagens.size(), static_cast<size_t>(b.contar()));  // no two alike
    const int sombras = b.indice("r91");
    ASSERT_NE(sombras, 0);
    EXPECT_EQ(b.dica(sombras), "Shades.");
    // The shadows switch is the one button of the bar with that role.
    for (int i = 1; i <= b.contar(); ++i)
        EXPECT_EQ(b.papelBotao(i), i == sombras ? plataforma::PapelBotao::sombra : plataforma::PapelBotao::comum)
            << b.chave(i);
    EXPECT_TRUE(b.valor(sombras));
    const std::string capturas = std::getenv("ORVANE_CAPTURA_DIR") ? std::getenv("ORVANE_CAPTURA_DIR") : "";
    if (!capturas.empty()) janelaSimulacaoOGL().gravarCaptura(capturas + "/ogl_barra.png");

    clicar("r92");
    Vista& v = vistas[0];
    v.centroX = 200, v.centroY = 150, v.centroZ = 0, v.anguloA = 0, v.anguloB = -30, v.altura = 400;
    prepararVista();
    plataforma::VistaOpenGL& ogl = j.janela.vistaOpenGL();
    const auto noMeioDaPeca = [&] {
        const plataforma::Imagem im = ogl.capturar();
        const auto p = projetar(100, 75, 0, im.largura, im.altura);
        return pixel(im, p[0], p[1]);
    };
    const uint32_t iluminada = noMeioDaPeca();
    clicar("r91");
    EXPECT_FALSE(botaoSimOGLPressionado("r91"));
    EXPECT_FALSE(botoesCenaOGL.sombras);
    const uint32_t plana = noMeioDaPeca();
    salvar("ogl_sem_sombras");
    EXPECT_EQ(plana, rgb(corChapaOGL));
    EXPECT_NE(iluminada, plana);
    clicar("r91");
    EXPECT_EQ(noMeioDaPeca(), iluminada);
    // The lighting follows the button in the shadows role, not a key: with
    // the role moved to the transparency switch, "Shades" lights nothing.
    const int transparente = b.indice("r86");
    ASSERT_NE(transparente, 0);
    b.definirPapelBotao(sombras, plataforma::PapelBotao::comum);
    b.definirPapelBotao(transparente, plataforma::PapelBotao::sombra);
    clicar("r91");
    EXPECT_FALSE(b.valor(sombras));
    EXPECT_FALSE(botoesCenaOGL.sombras);
    clicar("r91");
    EXPECT_FALSE(botoesCenaOGL.sombras);
    clicar("r86");
    EXPECT_TRUE(botoesCenaOGL.sombras);
    b.definirPapelBotao(transparente, plataforma::PapelBotao::comum);
    b.definirPapelBotao(sombras, plataforma::PapelBotao::sombra);
}

// The ISO box made editable by its switch: the run stops, typed letters come
// out upper-case, an Enter at the end of the text goes through the check of
// the typed line and is not swallowed, and releasing the switch reads the
// edited text into the simulation: one more line, the tool ending where the
// typed move goes. Re-reading the program in memory drops the edit.
TEST_F(Simulacao3D, TheIsoBoxIsEditedAndItsLinesSimulated) {
    JanelaPrincipal& j = iniciar(escreverPrograma("duas.kvc", programaDuasPecas));
    abrirPelaSimulacao2D(j);
    JanelaSimulacaoOGL& w = janelaSimulacaoOGL();
    EstadoSimulacao3D& f = estadoSimulacao3D();
    EXPECT_TRUE(f.caixa.bloqueada);
    const std::string antes = f.caixa.texto.texto();
    const int32_t linhas = modeloCena3D.linhasDoModelo();
    w.simularTeclaCaixa(13, 0, "\r");  // a run, to be stopped by the edit
    EXPECT_TRUE(botaoSimOGLPressionado("r2"));
    clicar("r18");
    EXPECT_FALSE(f.caixa.bloqueada);
    EXPECT_FALSE(botaoSimOGLPressionado("r2"));
    f.caixa.texto.definirSelStart(static_cast<int32_t>(antes.size()));
    f.caixa.texto.definirSelLength(0);
    w.mostrarSelecao();
    for (const char* c : {"g", "0", "1", " ", "x", "5", " ", "y", "7"}) w.simularTeclaCaixa(0, 0, c);
    EXPECT_EQ(f.caixa.texto.texto(), antes + "G01 X5 Y7");
    EXPECT_FALSE(f.caixa.modificado);
    w.simularTeclaCaixa(13, 0, "\r");
    EXPECT_TRUE(f.caixa.modificado);
    EXPECT_EQ(f.caixa.texto.texto(), antes + "G01 X5 Y7\r\n");
    EXPECT_EQ(modeloCena3D.linhasDoModelo(), linhas);  // nothing simulated while editing
    clicar("r18");
    EXPECT_TRUE(f.caixa.bloqueada);
    EXPECT_FALSE(f.caixa.modificado);
    ASSERT_EQ(modeloCena3D.linhasDoModelo(), linhas + 1);
    EXPECT_NEAR(modeloCena3D.posicaoFerramenta.back()[0], 5, 1e-9);
    EXPECT_NEAR(modeloCena3D.posicaoFerramenta.back()[1], 7, 1e-9);
    EXPECT_EQ(f.caixa.texto.texto(), antes + "G01 X5 Y7\r\n");
    // Read again from the program in memory: the edit is gone.
    clicar("r17");
    EXPECT_EQ(modeloCena3D.linhasDoModelo(), linhas);
    EXPECT_EQ(f.caixa.texto.texto(), antes);
}

}  // namespace

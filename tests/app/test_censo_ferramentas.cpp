// The drawing tools driven by real picks at seeded places on generated
// corners (every direction and turn, both pick orders, picks on either side
// of a line's middle, lines drawn either way), each result measured here by
// the test's own geometry against what the picks describe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "app/medidas_perfis_teste.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "windows/app/calculator/janela_calculadora.h"
#include "windows/app/calculator/calculadora.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "windows/app/sketch/ferramentas_esboco.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "windows/view/selecao.h"
#include "drawing/redesenho.h"
#include "statements/display/visibilidade.h"

// Its own namespace: built in a batch with the other window tests, its
// helpers would meet theirs of the same names (formatar, Canto).
namespace censo_ferramentas {
namespace {

namespace roteiro = plataforma::roteiro;

std::string formatar(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.17g", v);
    return texto;
}

double distancia(double x1, double y1, double x2, double y2) { return std::hypot(x1 - x2, y1 - y2); }

// A corner: the vertex (cx, cy) where two lines meet, the far ends a and b,
// which way each line is drawn, where along each (a fraction from the
// vertex) it is picked, and which is picked first.
struct Canto {
    double cx = 0, cy = 0, ax = 0, ay = 0, bx = 0, by = 0;
    bool aDoCanto = true, bDoCanto = true;  // drawn from the vertex outwards
    double fa = 0.5, fb = 0.5;
    bool bPrimeiro = false;
    double abertura = 0;  // the angle between the two lines at the vertex
};

// Corners on a 40-unit grid, four a row: any direction, either turn, an
// opening between 45 and 135 degrees, each line picked on either side of its
// middle.
std::vector<Canto> cantosSorteados(uint32_t semente, int quantos) {
    std::mt19937 gerador(semente);
    std::uniform_real_distribution<double> volta(0, 2 * piSistema), abertura(piSistema / 4, 3 * piSistema / 4),
        comprimento(14, 18), perto(0.3, 0.45), longe(0.55, 0.8);
    std::bernoulli_distribution moeda(0.5);
    std::vector<Canto> cantos;
    for (int k = 0; k < quantos; ++k) {
        Canto c;
        c.cx = 40.0 * (k % 4);
        c.cy = 40.0 * (k / 4);
        c.abertura = abertura(gerador);
        const double a = volta(gerador), b = a + (moeda(gerador) ? 1 : -1) * c.abertura;
        const double la = comprimento(gerador), lb = comprimento(gerador);
        c.ax = c.cx + la * std::cos(a), c.ay = c.cy + la * std::sin(a);
        c.bx = c.cx + lb * std::cos(b), c.by = c.cy + lb * std::sin(b);
        c.aDoCanto = moeda(gerador);
        c.bDoCanto = moeda(gerador);
        c.fa = moeda(gerador) ? perto(gerador) : longe(gerador);
        c.fb = moeda(gerador) ? perto(gerador) : longe(gerador);
        // Both orders, every pair of corners.
        c.bPrimeiro = k % 2 == 1;
        cantos.push_back(c);
    }
    return cantos;
}

// A program of lines, each on two points of its own numbered on from 1.
struct ProgramaDeLinhas {
    std::string texto;
    int p = 1;
    void linha(int n, double x1, double y1, double x2, double y2) {
        texto += "P" + std::to_string(p) + ", X" + formatar(x1) + ", Y" + formatar(y1) + "\r\n";
        texto += "P" + std::to_string(p + 1) + ", X" + formatar(x2) + ", Y" + formatar(y2) + "\r\n";
        texto += "L" + std::to_string(n) + ", P" + std::to_string(p) + ", P" + std::to_string(p + 1) + "\r\n";
        p += 2;
    }
};

// The program of the corners: corner k is L(2k+1) from the vertex to a (or
// back) and L(2k+2) the same with b, each on two points of its own.
std::string programaDosCantos(const std::vector<Canto>& cantos) {
    ProgramaDeLinhas programa;
    const auto linha = [&programa](int n, double x1, double y1, double x2, double y2) { programa.linha(n, x1, y1, x2, y2); };
    for (size_t k = 0; k < cantos.size(); ++k) {
        const Canto& c = cantos[k];
        const int a = static_cast<int>(2 * k + 1);
        if (c.aDoCanto) linha(a, c.cx, c.cy, c.ax, c.ay);
        else linha(a, c.ax, c.ay, c.cx, c.cy);
        if (c.bDoCanto) linha(a + 1, c.cx, c.cy, c.bx, c.by);
        else linha(a + 1, c.bx, c.by, c.cx, c.cy);
    }
    return programa.texto;
}

class CensoFerramentasTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
    }
    void TearDown() override {
        zerarSelecaoEVistas();
        JanelaTeste::TearDown();
    }
    // The window on the program, a fifth of a unit per pixel about the
    // middle of the corners' two rows.
    JanelaPrincipal& abrir(const std::string& texto) {
        proprias_ = 0;
        for (char ch : texto) proprias_ += ch == '\n';
        JanelaPrincipal& j = iniciar(escreverPrograma("censo.kvc", texto));
        ajustarVistaDeTeste(60, 20);
        vistas[0].altura = static_cast<float>(0.2 * vistas[0].alturaPixels);
        redesenhar();
        return j;
    }
    static void clique(JanelaPrincipal& j, double x, double y, int botao = 1) {
        roteiro::acrescentar({"selecao", 0, "", [&j, x, y, botao] { clicarNoEsboco(j, x, y, botao); }});
    }
    static void esc(JanelaPrincipal& j) {
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    }
    // The sketch-toolbar button as the user clicks it.
    static void executar(JanelaPrincipal& j, const char* chave) {
        const int i = j.tb(1).indice(chave);
        ASSERT_GT(i, 0) << chave;
        j.tb(1).clicar(i);
    }
    // The window closed and the script emptied, for the next case.
    static void fechar() {
        encerrarJanela();
        limparEditorPrograma();
        roteiro::limpar();
        responderComoUsuario();
    }
    std::vector<std::string> novasLinhas() const {
        const std::vector<std::string> linhas = linhasDoEditor();
        return linhas.size() > proprias_ ? std::vector<std::string>(linhas.begin() + static_cast<long>(proprias_), linhas.end())
                                         : std::vector<std::string>{};
    }
    size_t proprias_ = 0;
};

const Elemento& linhaN(int n) { return documentoAtual.tabelaLinhas.at(static_cast<size_t>(n)); }
const Elemento& circuloN(int n) { return documentoAtual.tabelaCirculos.at(static_cast<size_t>(n)); }

// The end of line n nearer (x, y) and its other end.
void extremosPerto(const Elemento& l, double x, double y, double& px, double& py, double& qx, double& qy) {
    double x1, y1, x2, y2;
    extremos(l, x1, y1, x2, y2);
    const bool primeiro = distancia(x1, y1, x, y) <= distancia(x2, y2, x, y);
    px = primeiro ? x1 : x2, py = primeiro ? y1 : y2;
    qx = primeiro ? x2 : x1, qy = primeiro ? y2 : y1;
}

// The fillet of radius R, the two sides of each corner picked in either
// order: the corner the picks stand at is rounded, each picked line keeps its
// far end and now ends at its tangency point, and the arc joins the two
// tangency points the short way round the corner (its sweep the opening's
// supplement), its centre on the corner's bisector.
TEST_F(CensoFerramentasTeste, TheFilletRoundsThePickedCornerAndKeepsThePickedSides) {
    const double raio = 2.5;
    for (const uint32_t semente : {7u, 29u}) {
        SCOPED_TRACE(semente);
        const std::vector<Canto> cantos = cantosSorteados(semente, 8);
        JanelaPrincipal& j = abrir(programaDosCantos(cantos));
        roteiro::acrescentar({"calculadora", 0, formatar(raio), nullptr});
        for (const Canto& c : cantos) {
            const double pax = c.cx + c.fa * (c.ax - c.cx), pay = c.cy + c.fa * (c.ay - c.cy);
            const double pbx = c.cx + c.fb * (c.bx - c.cx), pby = c.cy + c.fb * (c.by - c.cy);
            if (c.bPrimeiro) clique(j, pbx, pby), clique(j, pax, pay);
            else clique(j, pax, pay), clique(j, pbx, pby);
        }
        esc(j);
        executar(j, "r11");
        EXPECT_TRUE(roteiro::vazio());
        const std::vector<std::string> linhas = novasLinhas();
        // The rounded corners as drawn, for a look (ORVANE_CAPTURA_DIR).
        if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
            j.janela.gravarCaptura(std::string(pasta) + "/filetes-" + std::to_string(semente) + ".png");
        ASSERT_EQ(linhas.size(), cantos.size());
        EXPECT_EQ(caixasMostradas(), std::vector<std::string>{});
        for (size_t k = 0; k < cantos.size(); ++k) {
            const Canto& c = cantos[k];
            SCOPED_TRACE(linhas[k]);
            const int a = static_cast<int>(2 * k + 1);
            // The sides' unit vectors from the vertex, the tangency distance
            // and the centre on the bisector.
            const double la = distancia(c.ax, c.ay, c.cx, c.cy), lb = distancia(c.bx, c.by, c.cx, c.cy);
            const double ux = (c.ax - c.cx) / la, uy = (c.ay - c.cy) / la, vx = (c.bx - c.cx) / lb, vy = (c.by - c.cy) / lb;
            const double t = raio / std::tan(c.abertura / 2), h = raio / std::sin(c.abertura / 2);
            const double mx = ux + vx, my = uy + vy, m = std::hypot(mx, my);
            const double tax = c.cx + t * ux, tay = c.cy + t * uy, tbx = c.cx + t * vx, tby = c.cy + t * vy;
            double px, py, qx, qy;
            extremosPerto(linhaN(a), c.cx, c.cy, px, py, qx, qy);
            EXPECT_NEAR(distancia(px, py, tax, tay), 0, 1e-6);
            EXPECT_NEAR(distancia(qx, qy, c.ax, c.ay), 0, 1e-6);
            extremosPerto(linhaN(a + 1), c.cx, c.cy, px, py, qx, qy);
            EXPECT_NEAR(distancia(px, py, tbx, tby), 0, 1e-6);
            EXPECT_NEAR(distancia(qx, qy, c.bx, c.by), 0, 1e-6);
            const Elemento& arco = circuloN(static_cast<int>(k + 1));
            EXPECT_NEAR(distancia(arco.x, arco.y, c.cx + h * mx / m, c.cy + h * my / m), 0, 1e-6);
            EXPECT_NEAR(std::fabs(arco.raio), raio, 1e-9);
            EXPECT_NEAR(std::fabs(varredura(arco)), piSistema - c.abertura, 1e-6);
            double x1, y1, x2, y2;
            extremos(arco, x1, y1, x2, y2);
            EXPECT_NEAR(std::min(distancia(x1, y1, tax, tay) + distancia(x2, y2, tbx, tby),
                                 distancia(x1, y1, tbx, tby) + distancia(x2, y2, tax, tay)),
                        0, 1e-6);
        }
        fechar();
    }
}

// An arc of radius 12 about (ox, oy) from 100 degrees before phi to 100
// after (drawn either way), and a line crossing it at X, the arc's point at
// phi, at an angle beta to the arc's tangent there: 14 outwards of X and 6
// inwards. The line is picked 8 outwards or 4.5 inwards (sl), the arc 40
// degrees to either side of X (sc); either is picked first.
struct ArcoReta {
    double ox = 0, oy = 0, phi = 0, beta = 0;
    bool arcoHorario = false, retaParaFora = true;
    int sl = 1, sc = 1;
    bool arcoPrimeiro = false;
    static constexpr double rho = 12, fora = 14, dentro = 6;
    double xx() const { return ox + rho * std::cos(phi); }
    double xy() const { return oy + rho * std::sin(phi); }
    // The line's direction outwards.
    double wx() const { return std::cos(phi + beta - piSistema / 2); }
    double wy() const { return std::sin(phi + beta - piSistema / 2); }
    double plx() const { return xx() + (sl > 0 ? 8 : -4.5) * wx(); }
    double ply() const { return xy() + (sl > 0 ? 8 : -4.5) * wy(); }
    double pcx() const { return ox + rho * std::cos(phi + sc * 40 * piSistema / 180); }
    double pcy() const { return oy + rho * std::sin(phi + sc * 40 * piSistema / 180); }
};

std::vector<ArcoReta> arcosSorteados(uint32_t semente, int quantos) {
    std::mt19937 gerador(semente);
    std::uniform_real_distribution<double> volta(0, 2 * piSistema), angulo(piSistema / 4, 3 * piSistema / 4);
    std::bernoulli_distribution moeda(0.5);
    std::vector<ArcoReta> casos;
    for (int k = 0; k < quantos; ++k) {
        ArcoReta c;
        c.ox = 40.0 * (k % 4);
        c.oy = 40.0 * (k / 4);
        c.phi = volta(gerador);
        c.beta = angulo(gerador);
        c.arcoHorario = moeda(gerador), c.retaParaFora = moeda(gerador);
        c.sl = moeda(gerador) ? 1 : -1, c.sc = moeda(gerador) ? 1 : -1;
        c.arcoPrimeiro = moeda(gerador);
        casos.push_back(c);
    }
    return casos;
}

// The fillet of radius R of a line and an arc, in the corner the picks
// stand in, measured by the test's own construction: the centre K lies R
// from the line on the arc pick's side and R outside the arc's circle when
// the line is picked outwards (inside when inwards), the solution nearer X;
// the line keeps its picked end and now ends at K's foot, the arc keeps its
// picked end and now ends where the ray from its centre through K meets it,
// and the fillet joins those two points the short way.
TEST_F(CensoFerramentasTeste, TheFilletOfALineAndAnArcRoundsThePickedCorner) {
    const double raio = 2;
    for (const uint32_t semente : {13u, 71u}) {
        SCOPED_TRACE(semente);
        const std::vector<ArcoReta> casos = arcosSorteados(semente, 8);
        ProgramaDeLinhas programa;
        for (size_t k = 0; k < casos.size(); ++k) {
            const ArcoReta& c = casos[k];
            const double a1 = (c.phi * 180 / piSistema) - 100, a2 = a1 + 200;
            programa.texto += "C" + std::to_string(k + 1) + ", X" + formatar(c.ox) + ", Y" + formatar(c.oy) + ", R" +
                              (c.arcoHorario ? "-12, A" + formatar(a2) + ", A" + formatar(a1)
                                             : "12, A" + formatar(a1) + ", A" + formatar(a2)) +
                              "\r\n";
            const double fx = c.xx() + ArcoReta::fora * c.wx(), fy = c.xy() + ArcoReta::fora * c.wy();
            const double dx = c.xx() - ArcoReta::dentro * c.wx(), dy = c.xy() - ArcoReta::dentro * c.wy();
            if (c.retaParaFora) programa.linha(static_cast<int>(k + 1), dx, dy, fx, fy);
            else programa.linha(static_cast<int>(k + 1), fx, fy, dx, dy);
        }
        JanelaPrincipal& j = abrir(programa.texto);
        roteiro::acrescentar({"calculadora", 0, formatar(raio), nullptr});
        for (const ArcoReta& c : casos) {
            if (c.arcoPrimeiro) clique(j, c.pcx(), c.pcy()), clique(j, c.plx(), c.ply());
            else clique(j, c.plx(), c.ply()), clique(j, c.pcx(), c.pcy());
        }
        esc(j);
        executar(j, "r11");
        EXPECT_TRUE(roteiro::vazio());
        const std::vector<std::string> linhas = novasLinhas();
        ASSERT_EQ(linhas.size(), casos.size());
        EXPECT_EQ(caixasMostradas(), std::vector<std::string>{});
        for (size_t k = 0; k < casos.size(); ++k) {
            const ArcoReta& c = casos[k];
            SCOPED_TRACE(linhas[k]);
            // The normal to the line towards the arc's pick, and K on the
            // parallel at R: X + s w + R n with |K - O| = rho +- R, the root
            // nearer X.
            double nx = -c.wy(), ny = c.wx();
            if ((c.pcx() - c.xx()) * nx + (c.pcy() - c.xy()) * ny < 0) nx = -nx, ny = -ny;
            const double bx = c.xx() + raio * nx - c.ox, by = c.xy() + raio * ny - c.oy;
            const double alvo = ArcoReta::rho + c.sl * raio;
            // |b + s w|^2 = alvo^2
            const double pb = bx * c.wx() + by * c.wy(), q = bx * bx + by * by - alvo * alvo;
            const double disc = std::sqrt(pb * pb - q);
            const double s1 = -pb - disc, s2 = -pb + disc, sk = std::fabs(s1) < std::fabs(s2) ? s1 : s2;
            const double kx = c.xx() + sk * c.wx() + raio * nx, ky = c.xy() + sk * c.wy() + raio * ny;
            const Elemento& filete = circuloN(static_cast<int>(casos.size() + k + 1));
            EXPECT_NEAR(distancia(filete.x, filete.y, kx, ky), 0, 1e-6);
            EXPECT_NEAR(std::fabs(filete.raio), raio, 1e-9);
            EXPECT_LT(std::fabs(varredura(filete)), piSistema);
            // The tangency points.
            const double tlx = c.xx() + sk * c.wx(), tly = c.xy() + sk * c.wy();
            const double ok = distancia(kx, ky, c.ox, c.oy);
            const double tcx = c.ox + ArcoReta::rho * (kx - c.ox) / ok, tcy = c.oy + ArcoReta::rho * (ky - c.oy) / ok;
            double x1, y1, x2, y2;
            extremos(filete, x1, y1, x2, y2);
            EXPECT_NEAR(std::min(distancia(x1, y1, tlx, tly) + distancia(x2, y2, tcx, tcy),
                                 distancia(x1, y1, tcx, tcy) + distancia(x2, y2, tlx, tly)),
                        0, 1e-6);
            double px, py, qx, qy;
            extremosPerto(linhaN(static_cast<int>(k + 1)), c.xx(), c.xy(), px, py, qx, qy);
            const double longe = c.sl > 0 ? ArcoReta::fora : -ArcoReta::dentro;
            EXPECT_NEAR(distancia(px, py, tlx, tly), 0, 1e-6);
            EXPECT_NEAR(distancia(qx, qy, c.xx() + longe * c.wx(), c.xy() + longe * c.wy()), 0, 1e-6);
            extremosPerto(circuloN(static_cast<int>(k + 1)), c.xx(), c.xy(), px, py, qx, qy);
            const double fim = c.phi + c.sc * 100 * piSistema / 180;
            EXPECT_NEAR(distancia(px, py, tcx, tcy), 0, 1e-6);
            EXPECT_NEAR(distancia(qx, qy, c.ox + ArcoReta::rho * std::cos(fim), c.oy + ArcoReta::rho * std::sin(fim)), 0, 1e-6);
        }
        fechar();
    }
}

// Two lines crossing at (cx, cy): line A along u, from la1 behind the
// crossing to la2 ahead, line B the same along v; each drawn either way.
// The picks stand da ahead on A (behind when sa is -1) and db on B, so that
// the corner they stand in is the one between sa u and sb v.
struct Cruz {
    double cx = 0, cy = 0, ux = 1, uy = 0, vx = 0, vy = 1;
    double la1 = 0, la2 = 0, lb1 = 0, lb2 = 0;
    bool aParaFrente = true, bParaFrente = true;
    int sa = 1, sb = 1;
    double da = 0, db = 0;
    bool bPrimeiro = false;
    // The corner's sides as unit vectors, its opening and its bisector.
    double pux() const { return sa * ux; }
    double puy() const { return sa * uy; }
    double pvx() const { return sb * vx; }
    double pvy() const { return sb * vy; }
    double abertura() const { return std::acos(std::clamp(pux() * pvx() + puy() * pvy(), -1.0, 1.0)); }
    // The picks on A and B.
    double pax() const { return cx + da * pux(); }
    double pay() const { return cy + da * puy(); }
    double pbx() const { return cx + db * pvx(); }
    double pby() const { return cy + db * pvy(); }
};

std::vector<Cruz> cruzesSorteadas(uint32_t semente, int quantos) {
    std::mt19937 gerador(semente);
    std::uniform_real_distribution<double> volta(0, 2 * piSistema), abertura(piSistema / 4, 3 * piSistema / 4),
        comprimento(13, 17), ponto(6, 11);
    std::bernoulli_distribution moeda(0.5);
    std::vector<Cruz> cruzes;
    for (int k = 0; k < quantos; ++k) {
        Cruz c;
        c.cx = 40.0 * (k % 4);
        c.cy = 40.0 * (k / 4);
        const double a = volta(gerador), b = a + (moeda(gerador) ? 1 : -1) * abertura(gerador);
        c.ux = std::cos(a), c.uy = std::sin(a), c.vx = std::cos(b), c.vy = std::sin(b);
        c.la1 = comprimento(gerador), c.la2 = comprimento(gerador), c.lb1 = comprimento(gerador), c.lb2 = comprimento(gerador);
        c.aParaFrente = moeda(gerador), c.bParaFrente = moeda(gerador);
        c.sa = moeda(gerador) ? 1 : -1, c.sb = moeda(gerador) ? 1 : -1;
        c.da = ponto(gerador), c.db = ponto(gerador);
        c.bPrimeiro = moeda(gerador);
        cruzes.push_back(c);
    }
    return cruzes;
}

std::string programaDasCruzes(const std::vector<Cruz>& cruzes) {
    ProgramaDeLinhas programa;
    const auto linha = [&programa](int n, double x1, double y1, double x2, double y2) { programa.linha(n, x1, y1, x2, y2); };
    for (size_t k = 0; k < cruzes.size(); ++k) {
        const Cruz& c = cruzes[k];
        const int a = static_cast<int>(2 * k + 1);
        const double a1x = c.cx - c.la1 * c.ux, a1y = c.cy - c.la1 * c.uy, a2x = c.cx + c.la2 * c.ux, a2y = c.cy + c.la2 * c.uy;
        const double b1x = c.cx - c.lb1 * c.vx, b1y = c.cy - c.lb1 * c.vy, b2x = c.cx + c.lb2 * c.vx, b2y = c.cy + c.lb2 * c.vy;
        if (c.aParaFrente) linha(a, a1x, a1y, a2x, a2y);
        else linha(a, a2x, a2y, a1x, a1y);
        if (c.bParaFrente) linha(a + 1, b1x, b1y, b2x, b2y);
        else linha(a + 1, b2x, b2y, b1x, b1y);
    }
    return programa.texto;
}

// Distance of (x, y) from the carrier through the element's two ends.
double foraDaReta(const Elemento& l, double x, double y) {
    double x1, y1, x2, y2;
    extremos(l, x1, y1, x2, y2);
    const double dx = x2 - x1, dy = y2 - y1;
    return std::fabs((x - x1) * dy - (y - y1) * dx) / std::hypot(dx, dy);
}

// The sketch bar's tools on crossing lines, each picked in the corner the
// seeded picks stand in, in either order: what each builds is measured
// against that corner. The intersection is the crossing; the circle of
// radius R tangent to both has its centre on the corner's bisector at
// R / sin(half the opening); the fillet is that circle cut to the short arc,
// the picked side of each line kept from its tangency point to its far end;
// the bisector runs through the crossing into the corner; the parallel at D
// lies on the side of the line the click was on.
TEST_F(CensoFerramentasTeste, TheSketchToolsBuildOnThePickedCornerOfCrossingLines) {
    const double raio = 2.5, afastamento = 4;
    struct Caso {
        const char* chave;
        const char* digitado;
        int cliques;  // per crossing: 2 on both lines, 1 beside line A
        std::function<void(const Cruz&, int)> verificar;  // the crossing and its index
    };
    const auto centroNoCanto = [raio](const Cruz& c, double& x, double& y) {
        const double mx = c.pux() + c.pvx(), my = c.puy() + c.pvy(), m = std::hypot(mx, my);
        const double h = raio / std::sin(c.abertura() / 2);
        x = c.cx + h * mx / m, y = c.cy + h * my / m;
    };
    const Caso casos[] = {
        {"r3", "", 2,
         [](const Cruz& c, int k) {
             const Elemento& p = documentoAtual.tabelaPontos.at(static_cast<size_t>(4 * 8 + k + 1));
             EXPECT_NEAR(distancia(p.x, p.y, c.cx, c.cy), 0, 1e-6);
         }},
        {"r12", "2.5", 2,
         [&](const Cruz& c, int k) {
             const Elemento& e = circuloN(k + 1);
             double x, y;
             centroNoCanto(c, x, y);
             EXPECT_NEAR(distancia(e.x, e.y, x, y), 0, 1e-6);
             EXPECT_NEAR(std::fabs(e.raio), raio, 1e-9);
         }},
        {"r11", "2.5", 2,
         [&](const Cruz& c, int k) {
             const Elemento& e = circuloN(k + 1);
             double x, y;
             centroNoCanto(c, x, y);
             EXPECT_NEAR(distancia(e.x, e.y, x, y), 0, 1e-6);
             EXPECT_NEAR(std::fabs(e.raio), raio, 1e-9);
             EXPECT_NEAR(std::fabs(varredura(e)), piSistema - c.abertura(), 1e-6);
             // Each line now runs from its tangency point to its far end on
             // the picked side.
             const double t = raio / std::tan(c.abertura() / 2);
             const double fa = c.sa > 0 ? c.la2 : c.la1, fb = c.sb > 0 ? c.lb2 : c.lb1;
             const struct {
                 int n;
                 double dx, dy, longe;
             } lados[] = {{2 * k + 1, c.pux(), c.puy(), fa}, {2 * k + 2, c.pvx(), c.pvy(), fb}};
             for (const auto& l : lados) {
                 double px, py, qx, qy;
                 extremosPerto(linhaN(l.n), c.cx, c.cy, px, py, qx, qy);
                 EXPECT_NEAR(distancia(px, py, c.cx + t * l.dx, c.cy + t * l.dy), 0, 1e-6) << "L" << l.n;
                 EXPECT_NEAR(distancia(qx, qy, c.cx + l.longe * l.dx, c.cy + l.longe * l.dy), 0, 1e-6) << "L" << l.n;
             }
         }},
        {"r20", "", 2,
         [](const Cruz& c, int k) {
             const Elemento& l = linhaN(2 * 8 + k + 1);
             EXPECT_NEAR(foraDaReta(l, c.cx, c.cy), 0, 1e-6);
             EXPECT_NEAR(foraDaReta(l, c.cx + c.pux() + c.pvx(), c.cy + c.puy() + c.pvy()), 0, 1e-6);
         }},
        // The chamfer of side 3: from 3 along A's picked side to 3 along B's.
        {"r6", "3", 2,
         [](const Cruz& c, int k) {
             const Elemento& l = linhaN(2 * 8 + k + 1);
             EXPECT_NEAR(foraDaReta(l, c.cx + 3 * c.pux(), c.cy + 3 * c.puy()), 0, 1e-6);
             EXPECT_NEAR(foraDaReta(l, c.cx + 3 * c.pvx(), c.cy + 3 * c.pvy()), 0, 1e-6);
         }},
        // The click half a unit off line A, on the side of B's picked ray.
        {"r7", "4", 1,
         [afastamento](const Cruz& c, int k) {
             const Elemento& l = linhaN(2 * 8 + k + 1);
             double nx = -c.uy, ny = c.ux;
             if (nx * c.pvx() + ny * c.pvy() < 0) nx = -nx, ny = -ny;
             EXPECT_NEAR(foraDaReta(l, c.cx + afastamento * nx, c.cy + afastamento * ny), 0, 1e-6);
             EXPECT_NEAR(foraDaReta(l, c.cx + afastamento * nx + c.ux, c.cy + afastamento * ny + c.uy), 0, 1e-6);
         }},
    };
    for (const Caso& caso : casos) {
        for (const uint32_t semente : {3u, 41u}) {
            SCOPED_TRACE(std::string(caso.chave) + " seed " + std::to_string(semente));
            const std::vector<Cruz> cruzes = cruzesSorteadas(semente, 8);
            JanelaPrincipal& j = abrir(programaDasCruzes(cruzes));
            if (std::string(caso.chave) == "r6")
                roteiro::acrescentar({"parametros", 0, "", [digitado = std::string(caso.digitado)] {
                                          PainelParametros& p = painelParametros();
                                          p.digitar(0, digitado);
                                          p.pressionarOk();
                                      }});
            else if (*caso.digitado)
                roteiro::acrescentar({"calculadora", 0, caso.digitado, nullptr});
            for (const Cruz& c : cruzes) {
                if (caso.cliques == 1) {
                    double nx = -c.uy, ny = c.ux;
                    if (nx * c.pvx() + ny * c.pvy() < 0) nx = -nx, ny = -ny;
                    clique(j, c.pax() + 0.5 * nx, c.pay() + 0.5 * ny);
                } else if (c.bPrimeiro) {
                    clique(j, c.pbx(), c.pby()), clique(j, c.pax(), c.pay());
                } else {
                    clique(j, c.pax(), c.pay()), clique(j, c.pbx(), c.pby());
                }
            }
            esc(j);
            executar(j, caso.chave);
            EXPECT_TRUE(roteiro::vazio());
            const std::vector<std::string> linhas = novasLinhas();
            ASSERT_EQ(linhas.size(), cruzes.size());
            EXPECT_EQ(caixasMostradas(), std::vector<std::string>{});
            for (size_t k = 0; k < cruzes.size(); ++k) {
                SCOPED_TRACE(linhas[k]);
                caso.verificar(cruzes[k], static_cast<int>(k));
            }
            fechar();
        }
    }
}

// A circle of radius rho about O (drawn either way), a point P at d from O
// in the direction alpha, and a line L beside the circle: along u, its
// middle e from O along the normal n. Picks on the circle stand near the
// point of it the test wants (jitter degrees away along the circle).
struct Tangencia {
    double ox = 0, oy = 0, rho = 5, alfa = 0, d = 12, u = 0, e = 11;
    bool horario = false;
    int lado = 1;         // which of the two tangencies (or sides) is picked
    double jitter = 0;    // radians
    double px() const { return ox + d * std::cos(alfa); }
    double py() const { return oy + d * std::sin(alfa); }
    double nx() const { return -std::sin(u); }
    double ny() const { return std::cos(u); }
    double lx() const { return ox + e * nx(); }
    double ly() const { return oy + e * ny(); }
    // The point of the circle at angle a, moved by the jitter.
    double cx(double a) const { return ox + rho * std::cos(a + jitter); }
    double cy(double a) const { return oy + rho * std::sin(a + jitter); }
};

std::vector<Tangencia> tangenciasSorteadas(uint32_t semente, int quantos) {
    std::mt19937 gerador(semente);
    std::uniform_real_distribution<double> volta(0, 2 * piSistema), raio(4, 7), longe(11, 16), perto(1, 2.5),
        margem(9, 13), jitter(-piSistema / 12, piSistema / 12);
    std::bernoulli_distribution moeda(0.5);
    std::vector<Tangencia> casos;
    for (int k = 0; k < quantos; ++k) {
        Tangencia t;
        t.ox = 40.0 * (k % 4);
        t.oy = 40.0 * (k / 4);
        t.rho = raio(gerador);
        t.alfa = volta(gerador);
        // Every fourth point inside the circle.
        t.d = k % 4 == 3 ? perto(gerador) : longe(gerador);
        t.u = volta(gerador);
        t.e = margem(gerador) * (moeda(gerador) ? 1 : -1);
        t.horario = moeda(gerador);
        t.lado = moeda(gerador) ? 1 : -1;
        t.jitter = jitter(gerador);
        casos.push_back(t);
    }
    return casos;
}

// The tangency tools land on the side of the circle the click was on: the
// line from a point tangent to a circle touches it at the tangency nearer
// the click; the parallel to a line tangent to a circle touches the side
// clicked; the circle about a point tangent to a circle touches it at the
// point of the circle (on the line through the point and the centre) on
// the clicked side.
TEST_F(CensoFerramentasTeste, TheTangencyToolsLandOnTheSidePicked) {
    struct Caso {
        const char* chave;
        // The picks for the case, then the check of what was built (the
        // case, and the number the new line or circle takes).
        std::function<std::vector<std::pair<double, double>>(const Tangencia&)> picks;
        std::function<void(const Tangencia&, int)> verificar;
    };
    // The tangency from P the case picks, r10.
    const auto tangenteDeP = [](const Tangencia& t, double& x, double& y) {
        const double g = std::acos(t.rho / t.d), a = t.alfa + t.lado * g;
        x = t.ox + t.rho * std::cos(a), y = t.oy + t.rho * std::sin(a);
    };
    const Caso casos[] = {
        {"r10",
         [&](const Tangencia& t) -> std::vector<std::pair<double, double>> {
             const double a = t.alfa + t.lado * std::acos(t.rho / t.d);
             return {{t.px(), t.py()}, {t.cx(a), t.cy(a)}};
         },
         [&](const Tangencia& t, int n) {
             double x, y;
             tangenteDeP(t, x, y);
             EXPECT_NEAR(foraDaReta(linhaN(n), t.px(), t.py()), 0, 1e-6);
             EXPECT_NEAR(foraDaReta(linhaN(n), x, y), 0, 1e-6);
         }},
        {"r8",
         [](const Tangencia& t) -> std::vector<std::pair<double, double>> {
             const double a = std::atan2(t.lado * t.ny(), t.lado * t.nx());
             return {{t.lx(), t.ly()}, {t.cx(a), t.cy(a)}};
         },
         [](const Tangencia& t, int n) {
             const double x = t.ox + t.lado * t.rho * t.nx(), y = t.oy + t.lado * t.rho * t.ny();
             EXPECT_NEAR(foraDaReta(linhaN(n), x, y), 0, 1e-6);
             EXPECT_NEAR(foraDaReta(linhaN(n), x + std::cos(t.u), y + std::sin(t.u)), 0, 1e-6);
         }},
        {"r15",
         [](const Tangencia& t) -> std::vector<std::pair<double, double>> {
             const double a = t.alfa + (t.lado > 0 ? 0 : piSistema);
             return {{t.px(), t.py()}, {t.cx(a), t.cy(a)}};
         },
         [](const Tangencia& t, int) {
             const Elemento& c = documentoAtual.tabelaCirculos.at(9);
             EXPECT_NEAR(distancia(c.x, c.y, t.px(), t.py()), 0, 1e-6);
             EXPECT_NEAR(std::fabs(c.raio), t.lado > 0 ? std::fabs(t.d - t.rho) : t.d + t.rho, 1e-6);
         }},
    };
    const std::vector<Tangencia> tangencias = tangenciasSorteadas(19, 8);
    std::string programa;
    for (size_t k = 0; k < tangencias.size(); ++k) {
        const Tangencia& t = tangencias[k];
        const std::string p = std::to_string(4 * k + 1), q = std::to_string(4 * k + 2), a = std::to_string(4 * k + 3),
                          b = std::to_string(4 * k + 4), n = std::to_string(k + 1);
        programa += "P" + p + ", X" + formatar(t.ox) + ", Y" + formatar(t.oy) + "\r\n";
        programa += "C" + n + ", P" + p + ", R" + (t.horario ? "-" : "") + formatar(t.rho) + "\r\n";
        programa += "P" + q + ", X" + formatar(t.px()) + ", Y" + formatar(t.py()) + "\r\n";
        programa += "P" + a + ", X" + formatar(t.lx() - 12 * std::cos(t.u)) + ", Y" + formatar(t.ly() - 12 * std::sin(t.u)) + "\r\n";
        programa += "P" + b + ", X" + formatar(t.lx() + 12 * std::cos(t.u)) + ", Y" + formatar(t.ly() + 12 * std::sin(t.u)) + "\r\n";
        programa += "L" + n + ", P" + a + ", P" + b + "\r\n";
    }
    // Each pair on the drawing as written: the window opened afresh.
    for (const Caso& caso : casos) {
        for (size_t k = 0; k < tangencias.size(); ++k) {
            const Tangencia& t = tangencias[k];
            // r10 needs the point outside the circle.
            if (std::string(caso.chave) == "r10" && t.d < t.rho) continue;
            SCOPED_TRACE(std::string(caso.chave) + " " + std::to_string(k));
            JanelaPrincipal& j = abrir(programa);
            for (const auto& [x, y] : caso.picks(t)) clique(j, x, y);
            esc(j);
            executar(j, caso.chave);
            EXPECT_TRUE(roteiro::vazio());
            const std::vector<std::string> linhas = novasLinhas();
            EXPECT_EQ(caixasMostradas(), std::vector<std::string>{});
            if (linhas.size() == 1u) {
                SCOPED_TRACE(linhas[0]);
                caso.verificar(t, 9);
            } else {
                ADD_FAILURE() << linhas.size() << " lines stored";
            }
            fechar();
        }
    }
}

// A closed polygon about (cx, cy) of 5 or 6 corners, far and near the
// centre in turn, so that some corners are concave; drawn either way.
struct Poligono {
    std::vector<std::pair<double, double>> v;
};

std::vector<Poligono> poligonosSorteados(uint32_t semente, int quantos, double folga) {
    std::mt19937 gerador(semente);
    std::uniform_real_distribution<double> desvio(-0.15, 0.15), volta(0, 2 * piSistema), longe(11, 14), perto(5, 7.5);
    std::bernoulli_distribution moeda(0.5);
    std::vector<Poligono> poligonos;
    while (static_cast<int>(poligonos.size()) < quantos) {
        const int k = static_cast<int>(poligonos.size());
        const int n = moeda(gerador) ? 5 : 6;
        const double inicio = volta(gerador);
        Poligono p;
        for (int i = 0; i < n; ++i) {
            const double a = inicio + 2 * piSistema * i / n + desvio(gerador), r = i % 2 == 0 ? longe(gerador) : perto(gerador);
            p.v.emplace_back(40.0 * (k % 4) + r * std::cos(a), 40.0 * (k / 4) + r * std::sin(a));
        }
        if (moeda(gerador)) std::reverse(p.v.begin(), p.v.end());
        // Every side long enough for what its two corners take of it.
        bool cabe = true;
        for (size_t i = 0; i < p.v.size(); ++i) {
            const auto& [x1, y1] = p.v[i];
            const auto& [x2, y2] = p.v[(i + 1) % p.v.size()];
            if (distancia(x1, y1, x2, y2) < folga) cabe = false;
        }
        if (cabe) poligonos.push_back(p);
    }
    return poligonos;
}

// The turn at each corner of the polygon, signed by its orientation:
// positive where it turns with the outline (convex), negative concave.
std::vector<double> viradas(const Poligono& p) {
    const size_t n = p.v.size();
    double area = 0;
    for (size_t i = 0; i < n; ++i)
        area += p.v[i].first * p.v[(i + 1) % n].second - p.v[(i + 1) % n].first * p.v[i].second;
    std::vector<double> phi;
    for (size_t i = 0; i < n; ++i) {
        const auto& [ax, ay] = p.v[(i + n - 1) % n];
        const auto& [bx, by] = p.v[i];
        const auto& [cx, cy] = p.v[(i + 1) % n];
        const double virada = std::atan2((bx - ax) * (cy - by) - (by - ay) * (cx - bx), (bx - ax) * (cx - bx) + (by - ay) * (cy - by));
        phi.push_back(area > 0 ? virada : -virada);
    }
    return phi;
}

// The profile bar's fillet and chamfer on picked profiles: every corner of
// the picked profile is treated, convex ones with the external radius and
// concave ones with the internal one, whichever way the outline runs. The
// area and perimeter after are those of the polygon less (or plus) what
// each corner's fillet or chamfer takes, by the test's own formulas: a
// fillet of radius r at a turn phi takes r^2 (tan(phi/2) - phi/2) of area
// and r (2 tan(phi/2) - phi) of length; a chamfer of side a takes
// a^2 sin(phi) / 2 and 2a (1 - cos(phi/2)).
TEST_F(CensoFerramentasTeste, TheProfileFilletAndChamferTreatEveryCornerOfThePickedProfile) {
    const double re = 1, ri = 0.6, lado = 0.8;
    struct Caso {
        const char* chave;
        std::vector<std::pair<int, std::string>> painel;
        std::function<void(double phi, double& area, double& perimetro)> canto;
    };
    const Caso casos[] = {
        {"r7", {{1, "1"}, {2, "0.6"}},
         [re, ri](double phi, double& area, double& perimetro) {
             const double r = phi > 0 ? re : ri, f = std::fabs(phi);
             area += (phi > 0 ? -1 : 1) * r * r * (std::tan(f / 2) - f / 2);
             perimetro -= r * (2 * std::tan(f / 2) - f);
         }},
        {"r8", {{1, "0.8"}},
         [lado](double phi, double& area, double& perimetro) {
             const double f = std::fabs(phi);
             area += (phi > 0 ? -1 : 1) * lado * lado * std::sin(f) / 2;
             perimetro -= 2 * lado * (1 - std::cos(f / 2));
         }},
    };
    for (const Caso& caso : casos) {
        for (const uint32_t semente : {23u, 67u}) {
            SCOPED_TRACE(std::string(caso.chave) + " seed " + std::to_string(semente));
            const std::vector<Poligono> poligonos = poligonosSorteados(semente, 8, 6);
            std::string programa;
            int p = 1, l = 1;
            for (size_t k = 0; k < poligonos.size(); ++k) {
                const Poligono& g = poligonos[k];
                const int primeiro = p;
                for (const auto& [x, y] : g.v) programa += "P" + std::to_string(p++) + ", X" + formatar(x) + ", Y" + formatar(y) + "\r\n";
                std::string perfil = "PF" + std::to_string(k + 1);
                for (size_t i = 0; i < g.v.size(); ++i) {
                    const int a = primeiro + static_cast<int>(i), b = primeiro + static_cast<int>((i + 1) % g.v.size());
                    programa += "L" + std::to_string(l) + ", P" + std::to_string(a) + ", P" + std::to_string(b) + "\r\n";
                    perfil += ", L" + std::to_string(l++);
                }
                programa += perfil + "\r\n";
            }
            JanelaPrincipal& j = abrir(programa);
            passoPainel(caso.painel, true);
            // Each profile picked on the middle of its first side.
            for (const Poligono& g : poligonos)
                clique(j, (g.v[0].first + g.v[1].first) / 2, (g.v[0].second + g.v[1].second) / 2);
            esc(j);
            plataforma::BarraFerramentas& barra = j.tb(2);
            barra.definirVisivel(true);
            barra.clicar(barra.indice(caso.chave));
            EXPECT_TRUE(roteiro::vazio());
            EXPECT_EQ(novasLinhas().size(), poligonos.size());
            EXPECT_EQ(caixasMostradas(), std::vector<std::string>{});
            for (size_t k = 0; k < poligonos.size(); ++k) {
                SCOPED_TRACE(k);
                const Poligono& g = poligonos[k];
                double area = 0, perimetro = 0;
                for (size_t i = 0; i < g.v.size(); ++i) {
                    const auto& [x1, y1] = g.v[i];
                    const auto& [x2, y2] = g.v[(i + 1) % g.v.size()];
                    area += (x1 * y2 - x2 * y1) / 2;
                    perimetro += distancia(x1, y1, x2, y2);
                }
                area = std::fabs(area);
                // A corner all but straight, whose arc would be shorter than
                // the thousandth the clean-up drops, stays a corner.
                size_t tratados = 0;
                for (const double phi : viradas(g)) {
                    caso.canto(phi, area, perimetro);
                    const double arco = (phi > 0 ? re : ri) * std::fabs(phi);
                    tratados += std::string(caso.chave) == "r8" || arco >= 0.001;
                }
                const Perfil& pf = documentoAtual.tabelaPerfis.at(k + 1);
                EXPECT_EQ(pf.elementosAtivos, static_cast<int32_t>(g.v.size() + tratados));
                // Still closed: every element starts where the one before ends.
                for (int32_t i = 0; i < pf.elementosAtivos; ++i) {
                    double x1, y1, x2, y2, u1, v1, u2, v2;
                    extremos(pf.elementos[static_cast<size_t>(i)], x1, y1, x2, y2);
                    extremos(pf.elementos[static_cast<size_t>((i + 1) % pf.elementosAtivos)], u1, v1, u2, v2);
                    EXPECT_NEAR(distancia(x2, y2, u1, v1), 0, 1e-9) << "after element " << i;
                }
                EXPECT_NEAR(areaDe(pf), area, 1e-6);
                EXPECT_NEAR(perimetroDe(pf), perimetro, 1e-6);
            }
            fechar();
        }
    }
}

// Edits the geometry refuses change nothing: a fillet too big for the
// picked sides (its tangency beyond a side's far end), a join of parallel
// lines (said), a fillet of a line with itself; what the drawing held stays,
// to the digit, and nothing is stored.
TEST_F(CensoFerramentasTeste, ARefusedEditChangesNothing) {
    struct Caso {
        const char* nome;
        int barra;
        const char* chave;
        const char* digitado;
        std::vector<std::pair<double, double>> cliques;
        const char* mensagem;  // what the user is told, "" nothing
    };
    // L1 (0, 0)-(14, 0) and L2 (0, 0)-(0, 14) meet at the origin; L3 runs
    // parallel to L1 at y 5, from x 20 to 34.
    const std::string programa =
        "P1, X0, Y0\r\nP2, X14, Y0\r\nP3, X0, Y14\r\nL1, P1, P2\r\nL2, P1, P3\r\n"
        "P4, X20, Y5\r\nP5, X34, Y5\r\nL3, P4, P5\r\n";
    const Caso casos[] = {
        {"a fillet beyond the sides", 1, "r11", "20", {{7, 0}, {0, 7}}, "Tangence impossible."},
        {"a fillet of one line with itself", 1, "r11", "2", {{7, 0}, {10, 0}}, ""},
        {"a join of parallel lines", 10, "r7", "", {{7, 0}, {27, 5}}, "never meet: nothing is changed."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        JanelaPrincipal& j = abrir(programa);
        std::vector<Elemento> antes;
        for (int n = 1; n <= 3; ++n) antes.push_back(linhaN(n));
        if (*caso.digitado) roteiro::acrescentar({"calculadora", 0, caso.digitado, nullptr});
        for (const auto& [x, y] : caso.cliques) clique(j, x, y);
        esc(j);
        plataforma::BarraFerramentas& barra = j.tb(caso.barra);
        const int i = barra.indice(caso.chave);
        ASSERT_GT(i, 0);
        if (caso.barra == 1) barra.clicar(i);
        else j.tbButtonClick(10, i);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(novasLinhas(), std::vector<std::string>{});
        for (int n = 1; n <= 3; ++n) {
            double a[4], b[4];
            extremos(antes[static_cast<size_t>(n - 1)], a[0], a[1], a[2], a[3]);
            extremos(linhaN(n), b[0], b[1], b[2], b[3]);
            for (int k = 0; k < 4; ++k) EXPECT_EQ(a[k], b[k]) << "L" << n;
        }
        EXPECT_EQ(documentoAtual.numCirculos, 0);
        const std::vector<std::string> caixas = caixasMostradas();
        if (*caso.mensagem) {
            ASSERT_EQ(caixas.size(), 1u);
            EXPECT_NE(caixas[0].find(caso.mensagem), std::string::npos) << caixas[0];
        } else {
            EXPECT_EQ(caixas, std::vector<std::string>{});
        }
        fechar();
    }
}

// A radius or distance asked for and answered by OK on an empty line says
// it is missing and asks again; a cancel ends the tool without a word.
TEST_F(CensoFerramentasTeste, AnEmptyValueIsSaidMissingAndAskedAgain) {
    const std::vector<Cruz> cruzes = cruzesSorteadas(5, 1);
    const Cruz& c = cruzes[0];
    const struct {
        const char* chave;
        const char* mensagem;
    } casos[] = {{"r11", "Radius value missing."}, {"r12", "Radius value missing."}, {"r14", "Radius value missing."},
                 {"r7", "Parameters missing."}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.chave);
        JanelaPrincipal& j = abrir(programaDasCruzes(cruzes));
        roteiro::acrescentar({"calculadora", 0, "", [] {
                                  JanelaCalculadora& calculadora = janelaCalculadora();
                                  calculadora.definirTexto("");
                                  calculadora.pressionarOk();
                              }});
        roteiro::acrescentar({"calculadora", 0, "2", nullptr});
        if (std::string(caso.chave) == "r14") {
            clique(j, c.cx + 20, c.cy + 20);
        } else if (std::string(caso.chave) == "r7") {
            clique(j, c.pax(), c.pay());
        } else {
            clique(j, c.pax(), c.pay()), clique(j, c.pbx(), c.pby());
        }
        esc(j);
        executar(j, caso.chave);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(novasLinhas().size(), 1u);
        const std::vector<std::string> caixas = caixasMostradas();
        ASSERT_EQ(caixas.size(), 1u);
        EXPECT_NE(caixas[0].find(caso.mensagem), std::string::npos) << caixas[0];
        // Cancelled: nothing more, nothing said.
        roteiro::acrescentar({"calculadora", 0, "", nullptr});
        executar(j, caso.chave);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(novasLinhas().size(), 1u);
        EXPECT_EQ(caixasMostradas().size(), 1u);
        EXPECT_FALSE(selecaoDeFerramenta);
        fechar();
    }
}

// The modify bar's tools on the same crossings: cancel to intersection
// takes away the picked side of line A up to the crossing; extend (A to the
// limit B) and join (A with B) keep each picked line's picked side, from
// its far end to the crossing.
TEST_F(CensoFerramentasTeste, TheModifyToolsKeepOrTakeThePickedPiece) {
    struct Caso {
        const char* chave;
        bool ambas;            // join: both lines change
        bool ladoEscolhido;    // the picked side stays (else the other side)
    };
    const Caso casos[] = {{"r1", false, false}, {"r6", false, true}, {"r7", true, true}};
    for (const Caso& caso : casos) {
        for (const uint32_t semente : {11u, 53u}) {
            SCOPED_TRACE(std::string(caso.chave) + " seed " + std::to_string(semente));
            const std::vector<Cruz> cruzes = cruzesSorteadas(semente, 8);
            JanelaPrincipal& j = abrir(programaDasCruzes(cruzes));
            for (const Cruz& c : cruzes) {
                clique(j, c.pax(), c.pay());
                if (std::string(caso.chave) != "r1") clique(j, c.pbx(), c.pby());
            }
            esc(j);
            plataforma::BarraFerramentas& barra = j.tb(10);
            const int i = barra.indice(caso.chave);
            ASSERT_GT(i, 0);
            j.tbButtonClick(10, i);
            EXPECT_TRUE(roteiro::vazio());
            const std::vector<std::string> linhas = novasLinhas();
            ASSERT_EQ(linhas.size(), cruzes.size());
            EXPECT_EQ(caixasMostradas(), std::vector<std::string>{});
            for (size_t k = 0; k < cruzes.size(); ++k) {
                const Cruz& c = cruzes[k];
                SCOPED_TRACE(linhas[k]);
                const int a = static_cast<int>(2 * k + 1);
                // Line A: the side that stays, its far end.
                const int lado = caso.ladoEscolhido ? c.sa : -c.sa;
                const double la = lado > 0 ? c.la2 : c.la1;
                double px, py, qx, qy;
                extremosPerto(linhaN(a), c.cx, c.cy, px, py, qx, qy);
                EXPECT_NEAR(distancia(px, py, c.cx, c.cy), 0, 1e-6);
                EXPECT_NEAR(distancia(qx, qy, c.cx + lado * la * c.ux, c.cy + lado * la * c.uy), 0, 1e-6);
                // Line B: its picked side when joined, else whole.
                extremosPerto(linhaN(a + 1), c.cx, c.cy, px, py, qx, qy);
                const double lb = c.sb > 0 ? c.lb2 : c.lb1;
                if (caso.ambas) {
                    EXPECT_NEAR(distancia(px, py, c.cx, c.cy), 0, 1e-6);
                    EXPECT_NEAR(distancia(qx, qy, c.cx + c.sb * lb * c.vx, c.cy + c.sb * lb * c.vy), 0, 1e-6);
                } else {
                    double x1, y1, x2, y2;
                    extremos(linhaN(a + 1), x1, y1, x2, y2);
                    EXPECT_NEAR(distancia(x1, y1, x2, y2), c.lb1 + c.lb2, 1e-6);
                }
            }
            fechar();
        }
    }
}

// Esc or the right button at a tool's first or second pick leaves the
// tool (join: a half-made pair is dropped first): nothing stored, the tool
// flag down, the next tool free to start.
TEST_F(CensoFerramentasTeste, EscAndTheRightButtonLeaveEveryTool) {
    const std::vector<Cruz> cruzes = cruzesSorteadas(17, 1);
    const Cruz& c = cruzes[0];
    struct Caso {
        int barra;  // 1 the sketch bar, 10 the modify bar
        const char* chave;
        const char* digitado;
        int cliquesAntes;  // picks on A then B before the gesture
    };
    const Caso casos[] = {
        {1, "r1", "", 0},   {1, "r2", "", 1},   {1, "r3", "", 1},  {1, "r25", "", 1}, {1, "r20", "", 1},
        {1, "r10", "", 1},  {1, "r7", "4", 0},  {1, "r14", "2", 0}, {1, "r15", "", 1}, {10, "r14", "", 0},
        {1, "r18", "", 1},  {1, "r8", "", 1},   {1, "r22", "", 1}, {1, "r13", "", 2}, {1, "r21", "", 2},
        {1, "r11", "2", 1}, {1, "r12", "2", 1}, {10, "r1", "", 0}, {10, "r6", "", 1}, {10, "r7", "", 1},
        {10, "r8", "", 0},  {10, "r5", "", 0},  {1, "r6", "3", 1},  {1, "r9", "10|30", 0},
    };
    JanelaPrincipal& j = abrir(programaDasCruzes(cruzes));
    const size_t pontos = static_cast<size_t>(documentoAtual.numPontos);
    for (const bool direito : {false, true}) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(std::string(direito ? "right button " : "Esc ") + std::to_string(caso.barra) + " " + caso.chave);
            // The chamfer and the angled line ask on the panel, the rows
            // separated by "|"; the others on the calculator.
            if (caso.barra == 1 && (std::string(caso.chave) == "r6" || std::string(caso.chave) == "r9"))
                roteiro::acrescentar({"parametros", 0, "", [digitado = std::string(caso.digitado)] {
                                          PainelParametros& p = painelParametros();
                                          const size_t barra = digitado.find('|');
                                          p.digitar(0, digitado.substr(0, barra));
                                          if (barra != std::string::npos) p.digitar(1, digitado.substr(barra + 1));
                                          p.pressionarOk();
                                      }});
            else if (*caso.digitado)
                roteiro::acrescentar({"calculadora", 0, caso.digitado, nullptr});
            // The point tools take P1, line A's first end; the others line A, then B.
            const bool ponto = caso.barra == 1 && (std::string(caso.chave) == "r2" || std::string(caso.chave) == "r25");
            const double p1x = c.aParaFrente ? c.cx - c.la1 * c.ux : c.cx + c.la2 * c.ux;
            const double p1y = c.aParaFrente ? c.cy - c.la1 * c.uy : c.cy + c.la2 * c.uy;
            const double picks[2][2] = {{ponto ? p1x : c.pax(), ponto ? p1y : c.pay()}, {c.pbx(), c.pby()}};
            for (int k = 0; k < caso.cliquesAntes; ++k) clique(j, picks[k % 2][0], picks[k % 2][1]);
            // Join drops a half-made pair at its second pick and waits for
            // a new first one; the gesture there leaves.
            const bool par = caso.barra == 10 && std::string(caso.chave) == "r7" && caso.cliquesAntes == 1;
            for (int k = 0; k < (par ? 2 : 1); ++k) {
                if (direito) clique(j, c.cx + 25, c.cy + 25, 2);
                else esc(j);
            }
            plataforma::BarraFerramentas& barra = j.tb(caso.barra);
            const int i = barra.indice(caso.chave);
            ASSERT_GT(i, 0);
            if (caso.barra == 1) barra.clicar(i);
            else j.tbButtonClick(10, i);
            EXPECT_TRUE(roteiro::vazio());
            roteiro::limpar();
            responderComoUsuario();
            EXPECT_EQ(novasLinhas(), std::vector<std::string>{});
            EXPECT_EQ(static_cast<size_t>(documentoAtual.numPontos), pontos);
            EXPECT_FALSE(selecaoDeFerramenta);
        }
    }
}

}  // namespace
}  // namespace censo_ferramentas

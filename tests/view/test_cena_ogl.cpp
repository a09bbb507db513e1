// The 3D view's scene without a display: the default lights, the viewports
// of one and four views, the model-view matrix checked by turning points by
// hand, and the model's vertex lists checked against the program's numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "model/fundo_ogl.h"
#include "model/parametros_sistema.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "windows/view/cena_ogl.h"

namespace {

constexpr double pi = 3.14159265358979323846;

class CenaOGL : public ::testing::Test {
protected:
    void SetUp() override { reiniciar(); }
    void TearDown() override { reiniciar(); }
    static void reiniciar() {
        tabelaLuzes = {};
        desenhandoCenaOGL = false;
        modeloCena3D = ModeloCena3D{};
        estadoSaidaNC.linhasISO[0] = GrupoLinhasISO{};
    }
    static GrupoLinhasISO& ler(const std::vector<std::string>& linhas, double espessura) {
        GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
        g = GrupoLinhasISO{};
        for (const std::string& t : linhas) {
            g.acrescentar(t);
        }
        g.linhasEmUso = static_cast<int32_t>(linhas.size());
        DanoLeituraISO dano;
        lerMovimentosISO(g, espessura, dano);
        EXPECT_EQ(dano.linhasDanificadas, 0);
        return g;
    }
    // A point through a column-major matrix.
    static std::array<double, 3> aplicar(const std::array<double, 16>& m, double x, double y, double z) {
        return {m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                m[2] * x + m[6] * y + m[10] * z + m[14]};
    }
};

// The defaults: released coloured background gives lights 1 to 3 the upper
// right corner and light 4 the lower left; pressed, lights 2 and 3 take the
// upper left and lower right. A colour byte of 255 is 0.99609375. Light 0
// keeps a position the dialog gave it, and leaves the origin for (-250, 0, 200).
TEST_F(CenaOGL, DefaultLightsTakeTheCornerColoursAndKeepLightZerosPlace) {
    const std::array<int32_t, 4> guardadas = coresFundoOGL;
    coresFundoOGL = {0x0000FF, 0x00FF00, 0xFF0000, 0x808080};  // CF1 red, CF2 green, CF3 blue, CF4 grey
    struct Caso {
        bool colorido;
        std::array<int32_t, 5> cores;
    };
    for (const Caso& c : {Caso{false, {0xFFFFFF, 0x00FF00, 0x00FF00, 0x00FF00, 0xFF0000}},
                          Caso{true, {0xFFFFFF, 0x00FF00, 0x0000FF, 0x808080, 0xFF0000}}}) {
        SCOPED_TRACE(c.colorido);
        tabelaLuzes = {};
        definirLuzesPadrao(c.colorido);
        for (size_t i = 0; i < 5; ++i) {
            const Luz& l = tabelaLuzes[i];
            EXPECT_NE(l.ligada, 0);
            EXPECT_EQ(l.vermelho, (c.cores[i] & 255) / 256.0) << i;
            EXPECT_EQ(l.verde, ((c.cores[i] >> 8) & 255) / 256.0) << i;
            EXPECT_EQ(l.azul, ((c.cores[i] >> 16) & 255) / 256.0) << i;
            EXPECT_EQ(l.w, 0);
        }
        EXPECT_EQ(tabelaLuzes[0].vermelho, 0.99609375);
        EXPECT_EQ(tabelaLuzes[0].x, -250);
        EXPECT_EQ(tabelaLuzes[0].z, 200);
    }
    tabelaLuzes[0].x = 300;
    tabelaLuzes[0].y = -150;
    tabelaLuzes[0].z = 0;
    definirLuzesPadrao(false);
    EXPECT_EQ(tabelaLuzes[0].x, 300);
    EXPECT_EQ(tabelaLuzes[0].y, -150);
    EXPECT_EQ(tabelaLuzes[0].z, 0);
    // The upload: factor x colour x intensity, alpha 1; lights off stay off.
    tabelaLuzes[3].ligada = 0;
    const auto gl = luzesGL();
    EXPECT_FLOAT_EQ(gl[1].ambiente[1], static_cast<float>(0.05 * 255 / 256.0));
    EXPECT_FLOAT_EQ(gl[1].difusa[1], static_cast<float>(0.5 * 255 / 256.0));
    EXPECT_FLOAT_EQ(gl[1].especular[1], static_cast<float>(255 / 256.0));
    EXPECT_EQ(gl[1].difusa[0], 0);
    EXPECT_EQ(gl[1].difusa[3], 1);
    EXPECT_FALSE(gl[3].ligada);
    EXPECT_EQ(gl[0].posicao, (std::array<float, 4>{300, -150, 0, 0}));
    coresFundoOGL = guardadas;
}

// Before any default, every light is off in the picture.
TEST_F(CenaOGL, BeforeTheDefaultsEveryLightIsOff) {
    Vista v;
    const plataforma::QuadroGL q = montarQuadroOGL(v, 800, 600, {}, modeloCena3D, -1);
    for (const plataforma::LuzGL& l : q.luzes) EXPECT_FALSE(l.ligada);
}

// One viewport covers the control; four leave the middle column and row and
// the last column and row to the clear colour (800 x 600: 399 and 299).
TEST_F(CenaOGL, OneOrFourViewports) {
    Vista v;
    v.anguloA = 30;
    v.anguloB = -20;
    const auto um = viewportsCena(800, 600, false, v);
    ASSERT_EQ(um.size(), 1u);
    EXPECT_EQ(um[0].largura, 800);
    EXPECT_EQ(um[0].anguloX, -20);
    EXPECT_EQ(um[0].anguloZ, 30);
    const auto quatro = viewportsCena(800, 600, true, v);
    ASSERT_EQ(quatro.size(), 4u);
    struct Esperado {
        int x, y, w, h;
        double ax, az;
    };
    const Esperado e[4] = {{400, 0, 399, 299, 0, 0},
                           {0, 300, 399, 299, -90, -90},
                           {400, 300, 399, 299, -90, 0},
                           {0, 0, 399, 299, -20, 30}};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(quatro[k].x, e[k].x);
        EXPECT_EQ(quatro[k].y, e[k].y);
        EXPECT_EQ(quatro[k].largura, e[k].w);
        EXPECT_EQ(quatro[k].altura, e[k].h);
        EXPECT_EQ(quatro[k].anguloX, e[k].ax);
        EXPECT_EQ(quatro[k].anguloZ, e[k].az);
    }
    // No viewport covers the column 399 or the row 299.
    for (const auto& q : quatro) {
        EXPECT_FALSE(q.x <= 399 && 399 < q.x + q.largura);
        EXPECT_FALSE(q.y <= 299 && 299 < q.y + q.altura);
    }
    // Halves go to even: 803 / 2 - 1 = 400.5 gives 400, 801 gives 399.5 -> 400.
    EXPECT_EQ(viewportsCena(803, 603, true, v)[1].largura, 400);
    EXPECT_EQ(viewportsCena(805, 603, true, v)[1].largura, 402);
}

// The matrix takes a point to the eye as turning it by hand does: first
// about z by the rotation, then about x by the tilt, relative to the centre,
// then back by the eye distance.
TEST_F(CenaOGL, TheModelViewMatrixTurnsPointsAsByHand) {
    Vista v;
    v.centroX = 50;
    v.centroY = 20;
    v.centroZ = -3;
    v.distanciaOlho = 1200;
    const std::vector<std::array<double, 3>> pontos = {{50, 20, -3}, {60, 20, -3}, {50, 35, 0}, {-7, 81, 12}};
    for (double ax : {0.0, -90.0, -35.0, 170.0})
        for (double az : {0.0, -90.0, 30.0, 355.0}) {
            const auto m = matrizModeloVista(v, ax, az);
            for (const auto& p : pontos) {
                const double x = p[0] - v.centroX, y = p[1] - v.centroY, z = p[2] - v.centroZ;
                const double a = az * pi / 180, b = ax * pi / 180;
                const double x1 = x * std::cos(a) - y * std::sin(a), y1 = x * std::sin(a) + y * std::cos(a);
                const double y2 = y1 * std::cos(b) - z * std::sin(b), z2 = y1 * std::sin(b) + z * std::cos(b);
                const auto r = aplicar(m, p[0], p[1], p[2]);
                EXPECT_NEAR(r[0], x1, 1e-9);
                EXPECT_NEAR(r[1], y2, 1e-9);
                EXPECT_NEAR(r[2], z2 - 1200, 1e-9);
            }
        }
    // The top view: x right, y up on the screen; the front view (tilt -90):
    // z up on the screen, y away from the viewer.
    auto r = aplicar(matrizModeloVista(v, 0, 0), 60, 20, -3);
    EXPECT_NEAR(r[0], 10, 1e-9);
    r = aplicar(matrizModeloVista(v, -90, 0), 50, 20, 7);
    EXPECT_NEAR(r[1], 10, 1e-9);
    r = aplicar(matrizModeloVista(v, -90, 0), 50, 30, -3);
    EXPECT_NEAR(r[2], -1210, 1e-9);
}

// The model of a small program: a rapid move, a straight cut, a half circle
// and a straight cut back. Cuts lie on the sheet's top, rapids above it;
// every arc point lies on its circle; the kerf faces run from the top down
// to minus the thickness, each facing square to its segment; each line's
// ends count the vertices up to it.
TEST_F(CenaOGL, TheModelFollowsTheProgramsMoves) {
    const GrupoLinhasISO& g = ler({"N1 G00 X10 Y10", "N2 G01 X110 Y10", "N3 G03 X110 Y60 I110 J35",
                                   "N4 G01 X10 Y60", "N5 M05", "N6 G00 X0 Y0"},
                                  4);
    Perfil chapa;
    chapa.elementosAtivos = 1;
    chapa.xMin = 0, chapa.yMin = 0, chapa.xMax = 300, chapa.yMax = 200;
    ModeloCena3D m;
    montarModeloCena3D(m, g, &chapa, 4, {}, 0x00FF00);
    ASSERT_EQ(m.linhasDoModelo(), 6);
    // The sheet: six faces of two triangles, between z 0 and -4, inside its box.
    ASSERT_EQ(m.chapa->numVertices(), 36u);
    for (size_t k = 0; k < 36; ++k) {
        const float* p = &m.chapa->vertices[k * 3];
        EXPECT_TRUE(p[0] == 0 || p[0] == 300);
        EXPECT_TRUE(p[1] == 0 || p[1] == 200);
        EXPECT_TRUE(p[2] == 0 || p[2] == -4);
    }
    // Cuts: 1 + 36 (180 degrees in 5-degree steps) + 1 segments.
    EXPECT_EQ(m.cortes->numVertices(), 2u * 38);
    EXPECT_EQ(m.rapidos->numVertices(), 2u * 2);
    EXPECT_EQ(m.paredes->numVertices(), 6u * 38);
    EXPECT_EQ(m.fimCortes, (std::vector<size_t>{0, 2, 74, 76, 76, 76}));
    EXPECT_EQ(m.fimRapidos, (std::vector<size_t>{2, 2, 2, 2, 2, 4}));
    EXPECT_EQ(m.fimParedes, (std::vector<size_t>{0, 6, 222, 228, 228, 228}));
    for (size_t k = 0; k < m.cortes->numVertices(); ++k) EXPECT_EQ(m.cortes->vertices[k * 3 + 2], 0);
    for (size_t k = 0; k < m.rapidos->numVertices(); ++k) EXPECT_NEAR(m.rapidos->vertices[k * 3 + 2], 0.5, 1e-6);
    // The straight cut from (10, 10) to (110, 10), then the arc on the
    // circle of centre (110, 35) and radius 25, from (110, 10) to (110, 60)
    // through (135, 35).
    const float* c = m.cortes->vertices.data();
    EXPECT_NEAR(c[0], 10, 1e-4);
    EXPECT_NEAR(c[3], 110, 1e-4);
    double xMaximo = 0;
    for (size_t k = 2; k < 74; ++k) {
        const double x = c[k * 3], y = c[k * 3 + 1];
        EXPECT_NEAR(std::hypot(x - 110, y - 35), 25, 1e-4);
        xMaximo = std::max(xMaximo, x);
    }
    EXPECT_NEAR(xMaximo, 135, 1e-4);
    EXPECT_NEAR(c[73 * 3 + 1], 60, 1e-4);
    // Kerf faces: from the top at 0 to -4, normals flat and square to the
    // segment of their triangle's first two corners on one level.
    const auto& pv = m.paredes->vertices;
    const auto& pn = m.paredes->normais;
    ASSERT_EQ(pn.size(), pv.size());
    for (size_t t = 0; t < m.paredes->numVertices() / 6; ++t) {
        const size_t a = t * 6, d = t * 6 + 5;  // corners: top start, bottom start, bottom end, ..., top end
        EXPECT_EQ(pv[a * 3 + 2], 0);
        EXPECT_EQ(pv[(a + 1) * 3 + 2], -4);
        // Without a bevel (no U or V word) the walls stand upright.
        EXPECT_EQ(pv[(a + 1) * 3], pv[a * 3]);
        EXPECT_EQ(pv[(a + 1) * 3 + 1], pv[a * 3 + 1]);
        const double sx = pv[d * 3] - pv[a * 3], sy = pv[d * 3 + 1] - pv[a * 3 + 1];
        EXPECT_NEAR(pn[a * 3] * sx + pn[a * 3 + 1] * sy, 0, 1e-4);
        EXPECT_EQ(pn[a * 3 + 2], 0);
        EXPECT_NEAR(std::hypot(pn[a * 3], pn[a * 3 + 1]), 1, 1e-6);
    }
    // The tool stands where each line left it.
    EXPECT_NEAR(m.posicaoFerramenta[2][0], 110, 1e-9);
    EXPECT_NEAR(m.posicaoFerramenta[2][1], 60, 1e-9);
    EXPECT_NEAR(m.posicaoFerramenta[5][0], 0, 1e-9);
}

// The kerf faces reach down to the lower plane from the program's first
// move on, whether or not a line carries U or V words: a lower plane set off
// by (1, 2) from the first (rapid) move slants the faces of the cuts after
// it, each from where the lower plane stood. A position set (G92) moves the
// lower plane with the tool, so the cut after it stands upright.
TEST_F(CenaOGL, KerfFacesFollowTheLowerPlaneFromTheFirstMove) {
    // The lower move of line i shifted at its two ends.
    const auto desviar = [](GrupoLinhasISO& g, size_t i, double dx0, double dy0, double dx1, double dy1) {
        Elemento uv = g.elementoUV(i);
        Elemento a, b;
        obterPontoDoElemento(1, uv, a);
        obterPontoDoElemento(2, uv, b);
        a.x += dx0, a.y += dy0, b.x += dx1, b.y += dy1;
        a.tipo = b.tipo = tipoPonto;
        const int32_t marca = uv.marca;
        criarRetaTangenteDoisCirculos(a, b, uv);
        uv.tipo = tipoReta;
        uv.marca = marca;
        g.definirMovimento(i, g.elemento(i), uv);
    };
    GrupoLinhasISO& g = ler({"N1 G00 X10 Y10", "N2 G01 X110 Y10", "N3 G01 X110 Y60"}, 4);
    ASSERT_EQ(g.elementoUV(0).tipo, tipoReta);
    desviar(g, 0, 0, 0, 1, 2);
    desviar(g, 1, 1, 2, 1, 2);
    ModeloCena3D m;
    montarModeloCena3D(m, g, nullptr, 4, {}, 0x00FF00);
    ASSERT_EQ(m.fimParedes, (std::vector<size_t>{0, 6, 12}));
    const auto& pv = m.paredes->vertices;
    // Corners of a face: top start, bottom start, bottom end, ...
    const auto canto = [&pv](size_t face, size_t k) {
        const size_t v = face * 6 + k;
        return std::array<double, 3>{pv[v * 3], pv[v * 3 + 1], pv[v * 3 + 2]};
    };
    const auto perto = [](const std::array<double, 3>& p, double x, double y, double z) {
        return std::fabs(p[0] - x) < 1e-4 && std::fabs(p[1] - y) < 1e-4 && p[2] == z;
    };
    EXPECT_TRUE(perto(canto(0, 0), 10, 10, 0));
    EXPECT_TRUE(perto(canto(0, 1), 11, 12, -4));
    EXPECT_TRUE(perto(canto(0, 2), 111, 12, -4));
    // The third line carries no offset of its own: it starts below where
    // the lower plane stood and ends below its own end.
    EXPECT_TRUE(perto(canto(1, 1), 111, 12, -4));
    EXPECT_TRUE(perto(canto(1, 2), 110, 60, -4));

    GrupoLinhasISO& h = ler({"N1 G92 X50 Y50", "N2 G01 X60 Y50"}, 4);
    montarModeloCena3D(m, h, nullptr, 4, {}, 0x00FF00);
    ASSERT_EQ(m.paredes->numVertices(), 6u);
    EXPECT_TRUE(perto(std::array<double, 3>{m.paredes->vertices[3], m.paredes->vertices[4], m.paredes->vertices[5]},
                      50, 50, -4));
}

// A picture up to a line draws the vertices of the moves so far, and the
// tool; the whole program draws everything and no tool. The clear colour and
// the gradient follow the switches.
TEST_F(CenaOGL, APictureUpToALineAndItsSwitches) {
    const GrupoLinhasISO& g = ler({"N1 G00 X10 Y10", "N2 G01 X110 Y10", "N3 G01 X110 Y60"}, 2);
    montarModeloCena3D(modeloCena3D, g, nullptr, 2, {}, 0xFF);
    Vista v;
    v.perspectiva = 20;
    v.aspecto = 1.5f;
    v.altura = 100;
    v.perto = 100;
    v.longe = 900;
    const auto contar = [](const plataforma::QuadroGL& q, const plataforma::MalhaGL* m) -> size_t {
        for (const auto& d : q.malhas)
            if (d.malha.get() == m) return d.vertices;
        return 999;
    };
    plataforma::QuadroGL q = montarQuadroOGL(v, 600, 400, {}, modeloCena3D, 1);
    EXPECT_EQ(contar(q, modeloCena3D.cortes.get()), 2u);
    EXPECT_EQ(q.malhas.size(), 6u);  // sheet, parts, walls, cuts, rapids, tool
    q = montarQuadroOGL(v, 600, 400, {}, modeloCena3D, -1);
    EXPECT_EQ(contar(q, modeloCena3D.cortes.get()), 4u);
    EXPECT_EQ(q.malhas.size(), 5u);
    EXPECT_EQ(q.perspectiva, 20);
    EXPECT_EQ(q.corLimpeza[0], 255 / 256.0f);
    EXPECT_FALSE(q.degrade);
    BotoesCenaOGL b;
    b.fundo = true;
    q = montarQuadroOGL(v, 600, 400, b, modeloCena3D, -1);
    EXPECT_TRUE(q.degrade);
    EXPECT_EQ(q.alturaDegrade, 100);
    EXPECT_EQ(q.larguraDegrade, 150);
    EXPECT_EQ(q.zDegrade, -0.99 * 900);
    b.fundoEsboco = true;
    const int32_t fundo = parametrosSistema.coresSistema[0];
    q = montarQuadroOGL(v, 600, 400, b, modeloCena3D, -1);
    EXPECT_FALSE(q.degrade);
    EXPECT_EQ(q.corLimpeza[2], ((fundo >> 16) & 255) / 256.0f);
}

}  // namespace

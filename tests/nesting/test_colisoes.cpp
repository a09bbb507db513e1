// The part boxes, the collision tests and the counts of the nesting, checked
// against boxes and overlaps computed here from the corners of rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "model/documento.h"
#include "statements/nesting/colisoes.h"
#include "profiles/apoio_perfis.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/perfis.h"
#include "statements/technology/estado_cl.h"

namespace {

// A line with its box.
Elemento retaDe(double x1, double y1, double x2, double y2) {
    Elemento e = reta(x1, y1, x2, y2);
    e.xMin = std::min(x1, x2);
    e.xMax = std::max(x1, x2);
    e.yMin = std::min(y1, y2);
    e.yMax = std::max(y1, y2);
    return e;
}

struct Retangulo {
    double x0, y0, x1, y1;
};

// A closed rectangle, counter-clockwise (clockwise for a hole), with its box.
Perfil perfilRetangulo(const Retangulo& r, const std::string& chave = "PF1", float ordem = 0, bool furo = false) {
    Perfil p;
    if (furo)
        p.elementos = {retaDe(r.x0, r.y0, r.x0, r.y1), retaDe(r.x0, r.y1, r.x1, r.y1),
                       retaDe(r.x1, r.y1, r.x1, r.y0), retaDe(r.x1, r.y0, r.x0, r.y0)};
    else
        p.elementos = {retaDe(r.x0, r.y0, r.x1, r.y0), retaDe(r.x1, r.y0, r.x1, r.y1),
                       retaDe(r.x1, r.y1, r.x0, r.y1), retaDe(r.x0, r.y1, r.x0, r.y0)};
    p.elementosAtivos = 4;
    for (int i = 0; i < 4; ++i) {
        p.elementos[static_cast<size_t>(i)].linhaOrigem = (i + 3) % 4;
        p.elementos[static_cast<size_t>(i)].marca = (i + 1) % 4;
    }
    p.xMin = r.x0;
    p.yMin = r.y0;
    p.xMax = r.x1;
    p.yMax = r.y1;
    p.chave = chave;
    p.ordem = ordem;
    return p;
}

GeometriaPeca pecaDe(std::initializer_list<Retangulo> rs, float ordem = 0) {
    GeometriaPeca g;
    int n = 0;
    for (const Retangulo& r : rs) {
        g.perfis.push_back(perfilRetangulo(r, "PF" + std::to_string(n + 1), ordem, n > 0));
        ++n;
        ++g.numPerfis;
    }
    reconstruirContornosPeca(g, 1, 0);
    return g;
}

bool cantoDentro(const Retangulo& a, const Retangulo& b) {
    const std::array<std::array<double, 2>, 4> cantos{{{a.x0, a.y0}, {a.x1, a.y0}, {a.x1, a.y1}, {a.x0, a.y1}}};
    for (const auto& c : cantos)
        if (c[0] > b.x0 && c[0] < b.x1 && c[1] > b.y0 && c[1] < b.y1) return true;
    return false;
}

class Colisoes : public ::testing::Test {
protected:
    void SetUp() override { limpar(); }
    void TearDown() override { limpar(); }
    static void limpar() {
        documentoAtual = Documento{};
        esquecerPecasEncaixadas();
        pecaEncaixeAtual = GeometriaPeca{};
        controleColisaoEncaixe = false;
        listaPerfisEncaixe.clear();
        modoMoverAplicar = 0;
        estadoCorte.contornosChapa.assign(1, Perfil{});
        estadoCorte.contornosChapaEmUso = 0;
    }
    // A sheet 0..100 x 0..50 with a frame 5 wider all round, as the sheet
    // statement leaves it: the frame counter-clockwise, the sheet reversed.
    static void definirChapa() {
        estadoCorte.contornosChapa = {perfilRetangulo({-5, -5, 105, 55}, "t1"), perfilRetangulo({0, 0, 100, 50}, "", 0, true)};
        estadoCorte.contornosChapaEmUso = 2;
    }
};

TEST_F(Colisoes, BoxesFollowTheCornersAndTheMoves) {
    GeometriaPeca g = pecaDe({{2, 3, 12, 9}, {4, 5, 6, 7}});
    EXPECT_NEAR(g.xMin, 2, 1e-9);
    EXPECT_NEAR(g.yMin, 3, 1e-9);
    EXPECT_NEAR(g.xMax, 12, 1e-9);
    EXPECT_NEAR(g.yMax, 9, 1e-9);
    EXPECT_NEAR(g.poligonos[2].xMin, 4, 1e-9);
    EXPECT_NEAR(g.poligonos[2].yMax, 7, 1e-9);
    deslocarPecaEncaixe(g, 30, -4);
    EXPECT_NEAR(g.x, 30, 1e-9);
    EXPECT_NEAR(g.xMin, 32, 1e-9);
    EXPECT_NEAR(g.yMin, -1, 1e-9);
    EXPECT_NEAR(g.xMax, 42, 1e-9);
    EXPECT_NEAR(g.yMax, 5, 1e-9);
    // The contours moved with their polygons: the point tests see them there.
    Elemento p;
    p.tipo = tipoPonto;
    p.x = 33, p.y = 0;
    EXPECT_TRUE(testarPontoDentroDaPeca(p, g, ""));  // in the part, beside the hole
    p.x = 35, p.y = 2;
    EXPECT_FALSE(testarPontoDentroDaPeca(p, g, ""));  // in the hole
    // A part without contours keeps its box.
    GeometriaPeca vazia;
    vazia.xMin = 1, vazia.xMax = 2, vazia.yMin = 3, vazia.yMax = 4;
    calcularCaixaPeca(vazia);
    EXPECT_EQ(vazia.xMin, 1);
    EXPECT_EQ(vazia.yMax, 4);
}

TEST_F(Colisoes, PartsCollideWhenAPolygonPointLiesInsideTheOther) {
    const Retangulo fixo{0, 0, 10, 10};
    const Retangulo casos[] = {
        {20, 0, 30, 10},    // apart
        {5, 5, 15, 15},     // corners inside each other
        {2, 2, 4, 4},       // wholly inside
        {-5, 4, 15, 6},     // a bar across: no corner of either inside the other
        {-5, -5, 15, 15},   // wholly around
        {10.5, 0, 20, 10},  // near, boxes apart
    };
    for (const Retangulo& r : casos) {
        const bool esperado = cantoDentro(r, fixo) || cantoDentro(fixo, r);
        const GeometriaPeca a = pecaDe({fixo}), b = pecaDe({r});
        EXPECT_EQ(testarColisaoPecas(a, b), esperado ? 1 : 0) << r.x0 << " " << r.y0 << " " << r.x1 << " " << r.y1;
        EXPECT_EQ(testarColisaoPecas(b, a), esperado ? 1 : 0);
        if (esperado) EXPECT_NE(pontoColisao.tipo, 0);
    }
    // A part wholly inside the hole of another does not collide with it.
    EXPECT_EQ(testarColisaoPecas(pecaDe({{0, 0, 30, 30}, {5, 5, 25, 25}}), pecaDe({{10, 10, 20, 20}})), 0);
}

TEST_F(Colisoes, QuantitiesDecideAvailability) {
    Documento& d = documentoAtual;
    d.tabelaPecas.resize(4);
    struct Caso {
        int32_t quantidade, colocadas;
        bool disponivel;
    } casos[] = {{0, 5, true}, {3, 3, false}, {3, 2, true}};
    for (int i = 0; i < 3; ++i) {
        d.tabelaPecas[static_cast<size_t>(i + 1)].quantidade = casos[i].quantidade;
        d.tabelaPecas[static_cast<size_t>(i + 1)].colocadas = casos[i].colocadas;
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(testarPecaDisponivel(i + 1), casos[i].disponivel) << i;
    EXPECT_FALSE(testarPecaDisponivel(4));
    EXPECT_FALSE(testarPecaDisponivel(-1));
}

TEST_F(Colisoes, ThePartBeingPlacedAgainstSheetAndPlacements) {
    definirChapa();
    Documento& d = documentoAtual;
    d.tabelaPecas.resize(3);
    d.tabelaPecas[2].quantidade = 1;
    d.pecasEncaixadas.resize(2);
    d.pecasEncaixadas[1] = pecaDe({{40, 10, 60, 30}});
    pecaEncaixeAtual = pecaDe({{0, 0, 10, 10}}, 1);
    struct Caso {
        double x, y;
        int32_t esperado;
    } casos[] = {{10, 10, 0}, {45, 15, 1}, {-3, 10, 1}, {85, 35, 0}, {93, 20, 1},
                   {97, 20, 1}};  // past the frame: none of its points in the margin
    for (const Caso& c : casos) {
        deslocarPecaEncaixe(pecaEncaixeAtual, c.x, c.y);
        EXPECT_EQ(testarColisaoEncaixe(true), c.esperado) << c.x << " " << c.y;
        // Unforced with the control off nothing is tested.
        EXPECT_EQ(testarColisaoEncaixe(false), 0);
    }
    // A part laid over a placement whole collides with it, though none of
    // its own points lies inside.
    pecaEncaixeAtual = pecaDe({{0, 0, 30, 30}}, 1);
    deslocarPecaEncaixe(pecaEncaixeAtual, 35, 5);
    EXPECT_EQ(testarColisaoEncaixe(true), 1);
    pecaEncaixeAtual = pecaDe({{0, 0, 10, 10}}, 1);
    // The placement's own profiles are left out while it is moved.
    deslocarPecaEncaixe(pecaEncaixeAtual, 45, 15);
    listaPerfisEncaixe = "PF1";
    EXPECT_EQ(testarColisaoEncaixe(true), 0);
    // A part with no copy left answers 3 before any geometry.
    d.tabelaPecas[2].colocadas = 1;
    pecaEncaixeAtual.perfis[1].ordem = 2;
    EXPECT_EQ(testarColisaoEncaixe(false), 3);
}

TEST_F(Colisoes, CopiesOnTheSheetAreCountedStrictlyInside) {
    Documento& d = documentoAtual;
    EXPECT_EQ(contarCopiasNaChapa(2), 0);  // no sheet
    definirChapa();
    struct Caso {
        Retangulo r;
        float ordem;
        int32_t indice;
        bool contada;
    } casos[] = {
        {{10, 10, 20, 20}, 2, 1, true},   {{-5, 10, 5, 20}, 2, 1, false},  // touches the frame's edge
        {{30, 10, 40, 20}, 2.1f, 1, false}, {{50, 10, 60, 20}, 2, 0, false},
        {{70, 10, 80, 20}, 3, 2, false},  {{-20, 10, -10, 20}, 2, 1, false},
    };
    int32_t esperado = 0;
    for (const Caso& c : casos) {
        Perfil p = perfilRetangulo(c.r, "PF", c.ordem);
        p.indiceColocacao = c.indice;
        d.tabelaPerfis.push_back(p);
        ++d.maiorNumeroPerfil;
        esperado += c.contada;
    }
    EXPECT_EQ(contarCopiasNaChapa(2), esperado);
    EXPECT_EQ(contarCopiasNaChapa(0), 0);
    // An end point strictly inside the frame puts a profile on the sheet.
    EXPECT_TRUE(testarPecaDentroChapa(perfilRetangulo({10, 10, 20, 20})));
    EXPECT_FALSE(testarPecaDentroChapa(perfilRetangulo({105, 10, 120, 20})));
}

TEST_F(Colisoes, DrillingValuesAreCopiedBetweenSets) {
    Documento& d = documentoAtual;
    d.tabelaConjuntos.resize(3);
    d.maiorNumeroConjunto = 2;
    d.tabelaConjuntos[1].zTopo = 4;
    d.tabelaConjuntos[1].raioRebaixo = 7;
    copiarFuracaoConjunto(1, 2);
    EXPECT_EQ(d.tabelaConjuntos[2].zTopo, 4);
    EXPECT_EQ(d.tabelaConjuntos[2].raioRebaixo, 7);
    copiarFuracaoConjunto(1, 9);  // no such set: nothing
    copiarFuracaoConjunto(0, 2);
    EXPECT_EQ(d.tabelaConjuntos[2].zTopo, 4);
}

}  // namespace

namespace {

// The rule of the placing test written out plainly: every polygon point of
// the part against the sheet's area and every part not named in the list
// (",KEY," with the key's blanks left out), then every point of those whose
// box meets the part's against the part; each point by the kernel's
// point-in-part test; then crossing edges and insides laid over each other.
int32_t colisaoPelaRegra(const GeometriaPeca& g, const GeometriaPeca& chapa, const std::vector<const GeometriaPeca*>& outras,
                         const std::string& lista) {
    auto semBrancos = [](std::string s) {
        s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; }), s.end());
        return s;
    };
    const std::string exclusao = "," + semBrancos(lista) + ",";
    auto excluida = [&](const GeometriaPeca& o) {
        for (int32_t c = 1; c <= o.numPerfis; ++c)
            if (exclusao.find("," + semBrancos(o.perfis[static_cast<size_t>(c)].chave) + ",") != std::string::npos)
                return true;
        return false;
    };
    auto pontos = [](const GeometriaPeca& o) {
        std::vector<Elemento> r;
        for (int32_t c = 1; c <= o.numPerfis && c < static_cast<int32_t>(o.poligonos.size()); ++c)
            for (const auto& q : o.poligonos[static_cast<size_t>(c)].pontos) {
                Elemento p;
                p.tipo = tipoPonto;
                p.x = q[0], p.y = q[1];
                r.push_back(p);
            }
        return r;
    };
    if (g.xMin < chapa.xMin || g.xMax > chapa.xMax || g.yMin < chapa.yMin || g.yMax > chapa.yMax) return 1;
    std::vector<const GeometriaPeca*> areas = {&chapa};
    for (const GeometriaPeca* o : outras)
        if (!excluida(*o)) areas.push_back(o);
    for (const Elemento& p : pontos(g))
        for (const GeometriaPeca* a : areas)
            if (testarPontoDentroDaPeca(p, *a, "")) return 1;
    for (const GeometriaPeca* a : areas) {
        if (g.xMax < a->xMin || a->xMax < g.xMin || g.yMax < a->yMin || a->yMax < g.yMin) continue;
        for (const Elemento& p : pontos(*a))
            if (testarPontoDentroDaPeca(p, g, "")) return 1;
    }
    // No corner inside: the parts still meet when an edge of one passes
    // through an edge of the other (both ends of each on either side of the
    // other's carrier by more than a thousandth), or when a point a
    // thousandth and a half inside the middle of an edge of one lies inside
    // both (parts laid over each other along their edges). The sheet's
    // margin is met by the corners alone.
    struct Aresta {
        double ax, ay, bx, by;
    };
    auto arestas = [](const GeometriaPeca& o) {
        std::vector<Aresta> r;
        for (int32_t c = 1; c <= o.numPerfis && c < static_cast<int32_t>(o.poligonos.size()); ++c) {
            const auto& q = o.poligonos[static_cast<size_t>(c)].pontos;
            const size_t n = std::min(q.size(), static_cast<size_t>(o.poligonos[static_cast<size_t>(c)].numPontos));
            for (size_t k = 0; k < n && n > 1; ++k) r.push_back({q[k][0], q[k][1], q[(k + 1) % n][0], q[(k + 1) % n][1]});
        }
        return r;
    };
    auto lado = [](const Aresta& e, double x, double y) {
        return ((e.bx - e.ax) * (y - e.ay) - (e.by - e.ay) * (x - e.ax)) / std::hypot(e.bx - e.ax, e.by - e.ay);
    };
    auto separa = [&](const Aresta& e, const Aresta& f) {
        const double s1 = lado(e, f.ax, f.ay), s2 = lado(e, f.bx, f.by);
        return (s1 > 0.001 && s2 < -0.001) || (s1 < -0.001 && s2 > 0.001);
    };
    auto dentroDeAmbas = [&](const GeometriaPeca& um, const GeometriaPeca& outro) {
        for (const Aresta& e : arestas(um)) {
            const double l = std::hypot(e.bx - e.ax, e.by - e.ay);
            if (!(l > 0.004)) continue;
            for (const double s : {0.002, -0.002}) {
                Elemento p;
                p.tipo = tipoPonto;
                p.x = (e.ax + e.bx) / 2 - (e.by - e.ay) / l * s;
                p.y = (e.ay + e.by) / 2 + (e.bx - e.ax) / l * s;
                if (testarPontoDentroDaPeca(p, um, "") && testarPontoDentroDaPeca(p, outro, "")) return true;
            }
        }
        return false;
    };
    for (const GeometriaPeca* a : areas) {
        if (a == &chapa) continue;
        if (g.xMax < a->xMin || a->xMax < g.xMin || g.yMax < a->yMin || a->yMax < g.yMin) continue;
        for (const Aresta& e : arestas(g))
            for (const Aresta& f : arestas(*a))
                if (separa(e, f) && separa(f, e)) return 1;
        if (dentroDeAmbas(g, *a) || dentroDeAmbas(*a, g)) return 1;
    }
    return 0;
}

}  // namespace

// A sheet full of placements and part statements (rectangles, some with a
// hole, one with a key holding a blank), the part swept across it in small
// steps that land on edges, corners, holes and gaps, with and without the
// moved placement's profiles left out: the answer is the rule's every time.
TEST_F(Colisoes, PlacingTestFollowsTheRuleAcrossACrowdedSheet) {
    estadoCorte.contornosChapa = {perfilRetangulo({-5, -5, 125, 65}, "t1"), perfilRetangulo({0, 0, 120, 60}, "", 0, true)};
    estadoCorte.contornosChapaEmUso = 2;
    Documento& d = documentoAtual;
    std::vector<const GeometriaPeca*> outras;
    d.pecasEncaixadas.resize(1);
    int32_t chave = 10;
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) {
            const double x = 4 + 22.0 * i, y = 4 + 18.0 * j;
            GeometriaPeca g = (i + j) % 2 == 0 ? pecaDe({{x, y, x + 16, y + 12}, {x + 4, y + 3, x + 12, y + 9}})
                                               : pecaDe({{x, y, x + 16, y + 12}});
            for (int32_t c = 1; c <= g.numPerfis; ++c) g.perfis[static_cast<size_t>(c)].chave = "PF" + std::to_string(chave++);
            if (i == 2 && j == 1) g.perfis[1].chave = "PF 99";
            d.pecasEncaixadas.push_back(g);
        }
    d.geometriasPecas = {GeometriaPeca{}, pecaDe({{100, 40, 118, 58}})};
    d.geometriasPecas[1].perfis[1].chave = "PF200";
    for (int32_t i = 1; i <= d.numEncaixes(); ++i) outras.push_back(&d.pecasEncaixadas[static_cast<size_t>(i)]);
    outras.push_back(&d.geometriasPecas[1]);
    const GeometriaPeca chapa = geometriaDaChapa();
    int32_t colisoes = 0, livres = 0;
    for (const std::string lista : {"", "PF10,PF11", "PF99", "PF200"}) {
        listaPerfisEncaixe = lista;
        for (const bool comFuro : {false, true}) {
            pecaEncaixeAtual = comFuro ? pecaDe({{0, 0, 6, 5}, {1, 1, 5, 4}}) : pecaDe({{0, 0, 6, 5}});
            for (double x = -2; x <= 118; x += 1.5)
                for (double y = -2; y <= 58; y += 2.5) {
                    deslocarPecaEncaixe(pecaEncaixeAtual, x, y);
                    const int32_t esperado = colisaoPelaRegra(pecaEncaixeAtual, chapa, outras, lista);
                    ASSERT_EQ(testarColisaoEncaixe(true), esperado) << x << " " << y << " list " << lista;
                    (esperado ? colisoes : livres)++;
                }
        }
    }
    EXPECT_GT(livres, 500);  // the sweep finds free places as well as collisions
    EXPECT_GT(colisoes, 500);
    // A part far bigger than the rest covers placements whole.
    pecaEncaixeAtual = pecaDe({{0, 0, 60, 40}});
    deslocarPecaEncaixe(pecaEncaixeAtual, 1, 1);
    listaPerfisEncaixe.clear();
    EXPECT_EQ(testarColisaoEncaixe(true), colisaoPelaRegra(pecaEncaixeAtual, chapa, outras, ""));
    EXPECT_EQ(testarColisaoEncaixe(true), 1);
}

// Placements that change after the placing test has seen them: moved, their
// contours rebuilt smaller, one emptied, one added, and then a new document
// with as many placements elsewhere. Each sweep of the part across the sheet
// answers as the rule does over the placements as they now are.
TEST_F(Colisoes, PlacingTestFollowsPlacementsThatMoveAndANewDocument) {
    estadoCorte.contornosChapa = {perfilRetangulo({-5, -5, 205, 105}, "t1"), perfilRetangulo({0, 0, 200, 100}, "", 0, true)};
    estadoCorte.contornosChapaEmUso = 2;
    auto colocar = [](const std::vector<Retangulo>& rs) {
        Documento& d = documentoAtual;
        d.pecasEncaixadas.resize(1);
        for (const Retangulo& r : rs) {
            GeometriaPeca& g = d.pecasEncaixadas.emplace_back();
            g.perfis.resize(1);
            g.perfis.push_back(perfilRetangulo(r, "PF" + std::to_string(d.numEncaixes())));
            g.numPerfis = 1;
            reconstruirContornosPeca(g, 1, 0);
        }
    };
    const GeometriaPeca chapa = geometriaDaChapa();
    auto varrer = [&](const char* passo) {
        std::vector<const GeometriaPeca*> outras;
        const Documento& d = documentoAtual;
        for (int32_t i = 1; i <= d.numEncaixes(); ++i) outras.push_back(&d.pecasEncaixadas[static_cast<size_t>(i)]);
        pecaEncaixeAtual = pecaDe({{0, 0, 7, 5}});
        int32_t colisoes = 0;
        for (double x = -1; x <= 196; x += 2.5)
            for (double y = -1; y <= 96; y += 3.5) {
                deslocarPecaEncaixe(pecaEncaixeAtual, x, y);
                const int32_t esperado = colisaoPelaRegra(pecaEncaixeAtual, chapa, outras, "");
                ASSERT_EQ(testarColisaoEncaixe(true), esperado) << passo << ": " << x << " " << y;
                colisoes += esperado;
            }
        EXPECT_GT(colisoes, 100) << passo;
    };
    std::vector<Retangulo> fila;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) fila.push_back({5 + 24.0 * i, 5 + 24.0 * j, 17 + 24.0 * i, 15 + 24.0 * j});
    colocar(fila);
    varrer("placed");
    Documento& d = documentoAtual;
    // Moved far from where they were seen, and across the others' places.
    deslocarPecaEncaixe(d.pecasEncaixadas[3], 150, 80);
    deslocarPecaEncaixe(d.pecasEncaixadas[10], 100, 12);
    varrer("moved");
    // Rebuilt from a smaller contour, and one emptied as a cancelled placement is.
    d.pecasEncaixadas[5].perfis[1] = perfilRetangulo({60, 60, 62, 62}, "PF5");
    reconstruirContornosPeca(d.pecasEncaixadas[5], 1, 0);
    d.pecasEncaixadas[7].numPerfis = 0;
    d.pecasEncaixadas[7].perfis.resize(1);
    d.pecasEncaixadas[7].poligonos.resize(1);
    varrer("rebuilt");
    // One more, grown into the table after the others were seen.
    GeometriaPeca& nova = d.pecasEncaixadas.emplace_back();
    nova.perfis = {Perfil{}, perfilRetangulo({180, 40, 195, 60}, "PF99")};
    nova.numPerfis = 1;
    reconstruirContornosPeca(nova, 1, 0);
    varrer("added");
    // A new document with as many placements, none where the old ones were.
    const int32_t quantas = d.numEncaixes();
    documentoAtual = Documento{};
    esquecerPecasEncaixadas();
    std::vector<Retangulo> outra;
    for (int32_t k = 0; k < quantas; ++k) outra.push_back({2 + 6.0 * (k % 30), 40 + 30.0 * (k / 30), 5 + 6.0 * (k % 30), 50 + 30.0 * (k / 30)});
    colocar(outra);
    varrer("new document");
}

namespace {

// The area test: the sheet's margin, a part definition and a placed part
// forbid a point; the sheet inside its margin, a hole and a contour the
// exclusion names do not.
TEST_F(Colisoes, PointsInTheMarginAPartOrAPlacementAreInAnArea) {
    definirChapa();
    Documento& d = documentoAtual;
    // A part definition 200..220 x 0..20 with a hole 205..215 x 5..15, and a
    // placement 40..60 x 10..30 made of contour PF7.
    d.geometriasPecas = {GeometriaPeca{}, pecaDe({{200, 0, 220, 20}, {205, 5, 215, 15}})};
    GeometriaPeca colocada = pecaDe({{40, 10, 60, 30}});
    colocada.perfis[1].chave = "PF7";
    d.pecasEncaixadas = {GeometriaPeca{}, colocada};
    const struct {
        double x, y;
        const char* exclusao;
        bool esperado;
    } casos[] = {
        {-2, 20, "", true},       // in the frame's margin, left of the sheet
        {50, 53, "", true},       // in the margin above the sheet
        {20, 20, "", false},      // on the free sheet
        {-20, 20, "", false},     // outside the frame
        {202, 2, "", true},       // in the part definition
        {210, 10, "", false},     // in its hole
        {50, 20, "", true},       // in the placed part
        {50, 20, ",PF7,", false}, // the placed part's contour excluded
        {50, 20, ",PF8,", true},  // another contour excluded
    };
    for (const auto& c : casos) {
        Elemento p;
        p.tipo = tipoPonto;
        p.x = c.x, p.y = c.y;
        EXPECT_EQ(testarPontoEmAreas(p, c.exclusao), c.esperado) << c.x << " " << c.y << " " << c.exclusao;
    }
    // Without a sheet, only the parts count.
    estadoCorte.contornosChapa.assign(1, Perfil{});
    estadoCorte.contornosChapaEmUso = 0;
    Elemento p;
    p.tipo = tipoPonto;
    p.x = -2, p.y = 20;
    EXPECT_FALSE(testarPontoEmAreas(p, ""));
}

}  // namespace

namespace {

// The outline carried on the cursor against the stored profiles: a ring of
// radius 5 about each centre against the rectangle PF1 (200..300 x 100..150)
// and a ring PF2 of radius 10 about (400, 125). It crosses where its centre
// lies within 5 of a side; inside, outside, or round nothing it does not.
// The profiles the Move takes away are no obstacle to it; in Apply they are.
TEST_F(Colisoes, TheCarriedOutlineCrossesTheStoredProfileItsElementsMeet) {
    Documento& d = documentoAtual;
    d.tabelaPerfis.resize(3);
    d.tabelaPerfis[1] = perfilRetangulo({200, 100, 300, 150}, "PF1");
    d.tabelaPerfis[2] = perfilDe({arco(400, 125, 10, 0, 360)});
    d.tabelaPerfis[2].chave = "PF2";
    calcularCaixaPerfil(d.tabelaPerfis[2]);
    d.maiorNumeroPerfil = 2;
    const struct {
        double x, y;
        int32_t cruza;
    } casos[] = {
        {250, 125, 0}, {200, 125, 1}, {198, 125, 1}, {203, 140, 1}, {190, 125, 0}, {300, 150, 1},
        {250, 152, 1}, {250, 160, 0}, {400, 125, 0}, {388, 125, 2}, {500, 500, 0},
    };
    for (const auto& c : casos) {
        // The ring as a carried profile leaves it: moved, its elements' own
        // boxes not made again.
        Perfil anel = perfilDe({arco(c.x, c.y, 5, 0, 360)});
        calcularCaixaPerfil(anel);
        anel.elementos[0].xMin = anel.elementos[0].xMax = anel.elementos[0].yMin = anel.elementos[0].yMax = 0;
        modoMoverAplicar = 1;
        EXPECT_EQ(testarPerfilCruzaPerfis(anel), c.cruza) << c.x << ", " << c.y;
        // Moving PF1 away: it is no obstacle to itself.
        listaPerfisEncaixe = "PF1, PF3";
        modoMoverAplicar = 0;
        EXPECT_EQ(testarPerfilCruzaPerfis(anel), c.cruza == 1 ? 0 : c.cruza) << c.x << ", " << c.y;
        listaPerfisEncaixe.clear();
    }
    EXPECT_EQ(testarPerfilCruzaPerfis(Perfil{}), 0);
}

}  // namespace

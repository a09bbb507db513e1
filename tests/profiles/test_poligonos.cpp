// Polygon approximation of profiles and containment: point counts of the
// arc sampling, the point-in-polygon answer against the angle sum, holes,
// profile in profile, rings and the single outline of a part.
#include <cmath>
#include <random>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/poligonos.h"

namespace {

PoligonoPerfil poligonoDe(const Perfil& p) {
    PoligonoPerfil poligono;
    montarPoligono(p, poligono);
    return poligono;
}

// The angle sum as the containment rule states it, point by point.
bool dentroPelaSoma(const PoligonoPerfil& q, double x, double y) {
    auto angulo = [x, y](const std::array<double, 2>& a, const std::array<double, 2>& b) {
        const double ux = a[0] - x, uy = a[1] - y, vx = b[0] - x, vy = b[1] - y;
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    double soma = 0;
    for (int32_t i = 0; i + 1 < q.numPontos; i += 2)
        soma += angulo(q.pontos[static_cast<size_t>(i)], q.pontos[static_cast<size_t>(i) + 1]);
    soma += angulo(q.pontos[static_cast<size_t>(q.numPontos) - 1], q.pontos[0]);
    return std::fabs(soma) > 3.14159265358979;
}

}  // namespace

TEST_F(AmbientePerfis, PolygonPointCounts) {
    const PoligonoPerfil retangulo = poligonoDe(quadrado(0, 0, 10));
    EXPECT_EQ(retangulo.numPontos, 8);
    EXPECT_EQ(retangulo.pontos[1], retangulo.pontos[2]);  // each corner twice
    EXPECT_EQ(retangulo.xMax, 10);

    EXPECT_NEAR(calcularPassoAngular(10, 1), 2 * std::atan(std::sqrt(19.0) / 9), 1e-12);
    EXPECT_NEAR(calcularPassoAngular(10, 1), 0.902, 0.001);
    EXPECT_LT(calcularPassoAngular(-10, 1), 0);
    EXPECT_EQ(calcularPassoAngular(0.5, 1), 1);

    struct Caso { Elemento arco; int32_t pontos; };
    const Caso casos[] = {
        {arco(0, 0, 10, 0, 360), 16},   // 7 intermediate points
        {arco(0, 0, -10, 0, -360), 16},
        {arco(0, 0, 0.5, 0, 360), 14},  // step 1 radian: 6 intermediate points
        {arco(0, 0, 10, 0, 10), 2},     // shorter than one step
    };
    for (const Caso& c : casos) EXPECT_EQ(poligonoDe(perfilDe({c.arco})).numPontos, c.pontos) << c.arco.raio;

    // Every sampled point lies on the circle, counter-clockwise or not.
    for (const auto& p : poligonoDe(perfilDe({arco(1, 2, -10, 0, -360)})).pontos)
        EXPECT_NEAR(std::hypot(p[0] - 1, p[1] - 2), 10, 1e-9);
    // A huge radius is sampled with a bounded number of points.
    const PoligonoPerfil enorme = poligonoDe(perfilDe({arco(0, 0, 1e15, 0, 360)}));
    EXPECT_LE(enorme.numPontos, 2 * limitePontosArco + 2);
    // Points and empty elements add nothing.
    EXPECT_EQ(poligonoDe(perfilDe({pontoPerfil(1, 1), Elemento{}})).numPontos, 0);
}

TEST_F(AmbientePerfis, StoringRebuildsThePolygon) {
    Perfil p = perfilDe({arco(0, 0, 10, 0, 360)});
    guardarPerfil(3, p, "");
    EXPECT_EQ(documentoAtual.tabelaPoligonosPerfis.at(3).numPontos, 16);
    Perfil q = quadrado(0, 0, 5);
    guardarPerfil(3, q, "");
    EXPECT_EQ(documentoAtual.tabelaPoligonosPerfis.at(3).numPontos, 8);
    EXPECT_EQ(documentoAtual.tabelaPoligonosPerfis.at(3).pontos.size(), 8u);
}

TEST_F(AmbientePerfis, PointInPolygon) {
    Perfil comFuro = quadrado(0, 0, 10);
    juntarElementosPerfis(comFuro, quadrado(4, 4, 2, true));
    const PoligonoPerfil quad = poligonoDe(quadrado(0, 0, 10));
    const PoligonoPerfil furo = poligonoDe(comFuro);
    const PoligonoPerfil circulo = poligonoDe(perfilDe({arco(0, 0, 10, 0, 360)}));
    struct Caso { const PoligonoPerfil* q; double x, y; int32_t lugar; };
    const Caso casos[] = {
        {&quad, 5, 5, 1},   {&quad, 15, 5, -1}, {&quad, 10, 5, 0},  {&quad, 0, 0, 0},
        {&quad, -1, 5, -1}, {&quad, 5, 10.001, -1},
        {&furo, 2, 2, 1},   {&furo, 5, 5, -1},  {&furo, 4, 5, 0},   {&furo, 11, 5, -1},
        {&circulo, 0, 0, 1}, {&circulo, 9.5, 0, 1}, {&circulo, 0, 10.5, -1},
    };
    for (const Caso& c : casos) EXPECT_EQ(localizarPontoNoPoligono(*c.q, c.x, c.y), c.lugar) << c.x << " " << c.y;
    EXPECT_EQ(localizarPontoNoPoligono(PoligonoPerfil{}, 0, 0), -1);

    // The answer agrees with the angle sum away from the outline, on a
    // profile of two loops and on segments that do not chain.
    Perfil solto = perfilDe({reta(0, 0, 10, 0), reta(10, 1, 10, 10), reta(9, 10, 0, 10)});
    Perfil dois = quadrado(0, 0, 10);
    juntarElementosPerfis(dois, perfilDe({arco(20, 5, 4, 0, 360)}));
    std::mt19937 gerador(7);
    std::uniform_real_distribution<double> coordenada(-5, 30);
    for (const Perfil* perfil : {&solto, &dois, &comFuro}) {
        const PoligonoPerfil q = poligonoDe(*perfil);
        for (int i = 0; i < 2000; ++i) {
            const double x = coordenada(gerador), y = coordenada(gerador);
            const int32_t lugar = localizarPontoNoPoligono(q, x, y);
            if (lugar != 0) EXPECT_EQ(lugar > 0, dentroPelaSoma(q, x, y)) << x << " " << y;
        }
    }
}

TEST_F(AmbientePerfis, ProfileInsideProfile) {
    auto guardar = [](int32_t n, Perfil p) { ASSERT_EQ(guardarPerfil(n, p, ""), n); };
    guardar(1, quadrado(0, 0, 100));
    guardar(2, quadrado(10, 10, 5));
    guardar(3, quadrado(100, 0, 10));                          // boxes only touch
    guardar(4, poligonoFechado({{90, 90}, {150, 90}, {150, 150}, {90, 150}}));  // starts inside, overlaps
    // Starts a hair inside, beside it: the outline as a whole decides.
    guardar(8, poligonoFechado({{99.996, 0}, {130, 0}, {130, 100}, {99.996, 100}}));
    guardar(5, poligonoFechado({{0, 50}, {10, 50}, {10, 60}, {0, 60}}));       // starts on the edge
    guardar(6, poligonoFechado({{0, 50}, {-10, 50}, {-10, 60}, {0, 60}}));     // starts on the edge, outside
    EXPECT_TRUE(testarPoligonoDentroDePoligono(2, 1));
    EXPECT_FALSE(testarPoligonoDentroDePoligono(1, 2));
    EXPECT_FALSE(testarPoligonoDentroDePoligono(3, 1));
    EXPECT_FALSE(testarPoligonoDentroDePoligono(4, 1));
    EXPECT_FALSE(testarPoligonoDentroDePoligono(8, 1));
    EXPECT_FALSE(testarPoligonoDentroDePoligono(1, 8));
    EXPECT_TRUE(testarPoligonoDentroDePoligono(5, 1));
    EXPECT_FALSE(testarPoligonoDentroDePoligono(6, 1));
    EXPECT_FALSE(testarPoligonoDentroDePoligono(1, 1));  // every point on the outline: not inside
    EXPECT_FALSE(testarPoligonoDentroDePoligono(1, 1000));
    EXPECT_FALSE(testarPoligonoDentroDePoligono(-1, 1));
    EXPECT_FALSE(testarPoligonoDentroDePoligono(7, 1));  // an empty entry
}

// Two parts side by side along one arc (a segment of a circle, and the
// ring sector outside it that takes the arc hollow), each polygon sampling
// the arc from its own end: neither holds the other, whatever the radius,
// the sweep, the turn; a square well inside the sector is held by it.
TEST_F(AmbientePerfis, PartsAlongOneArcHoldNeitherOther) {
    std::mt19937 gerador(20261217);
    std::uniform_real_distribution<double> raio(1.5, 300), meiaVarredura(10, 85), giro(-180, 180), espessura(0.3, 3);
    for (int caso = 0; caso < 400; ++caso) {
        const double r = raio(gerador), phi = meiaVarredura(gerador), theta = giro(gerador);
        const double l = r * espessura(gerador) / 3 + 1;
        const double a1 = theta - phi, a2 = theta + phi;
        const auto ponto = [](double rr, double graus) {
            const double a = graus * piSistema / 180;
            return std::pair{rr * std::cos(a), rr * std::sin(a)};
        };
        const auto [ax, ay] = ponto(r, a1);
        const auto [bx, by] = ponto(r, a2);
        const auto [cx, cy] = ponto(r + l, a1);
        const auto [dx, dy] = ponto(r + l, a2);
        (void)cx, (void)cy;
        const auto [mx, my] = ponto(r + l / 2, theta);
        Perfil segmento = perfilDe({arco(0, 0, r, a1, a2), reta(bx, by, ax, ay)});
        Perfil setor = perfilDe({reta(ax, ay, cx, cy), arco(0, 0, r + l, a1, a2), reta(dx, dy, bx, by), arco(0, 0, -r, a2, a1)});
        Perfil pequeno = quadrado(mx - l / 8, my - l / 8, l / 4);
        ASSERT_EQ(guardarPerfil(1, segmento, ""), 1);
        ASSERT_EQ(guardarPerfil(2, setor, ""), 2);
        ASSERT_EQ(guardarPerfil(3, pequeno, ""), 3);
        SCOPED_TRACE(::testing::Message() << "r " << r << " sweep " << 2 * phi << " at " << theta << " ring " << l);
        // The shapes as meant: a segment of the circle, a ring sector.
        const double meia = phi * piSistema / 180;
        ASSERT_NEAR(areaExata(segmento), r * r / 2 * (2 * meia - std::sin(2 * meia)), 1e-6 * r * r);
        ASSERT_NEAR(areaExata(setor), meia * ((r + l) * (r + l) - r * r), 1e-6 * r * r);
        EXPECT_FALSE(testarPoligonoDentroDePoligono(1, 2));
        EXPECT_FALSE(testarPoligonoDentroDePoligono(2, 1));
        EXPECT_TRUE(testarPoligonoDentroDePoligono(3, 2));
        EXPECT_FALSE(testarPoligonoDentroDePoligono(3, 1));
    }
}

TEST_F(AmbientePerfis, PointListsAndRings) {
    Perfil lista;
    discretizarPerfil(quadrado(0, 0, 10), lista);
    ASSERT_EQ(lista.elementosAtivos, 8);
    EXPECT_EQ(lista.elementos[3].linhaOrigem, 2);
    EXPECT_EQ(lista.elementos[3].marca, 4);
    EXPECT_EQ(lista.elementos[3].tipo, tipoPonto);

    Perfil aneis;
    montarAneisDoPerfil(perfilDe({reta(0, 0, 10, 0), reta(10, 0, 10, 10)}), aneis, 15);
    EXPECT_EQ(aneis.elementosAtivos, 0);  // an open chain

    Perfil placa = quadrado(0, 0, 100);
    juntarElementosPerfis(placa, perfilDe({arco(50, 50, -10, 0, -360)}));
    montarAneisDoPerfil(placa, aneis, 15);
    // 4 corners, then the hole: its start and 24 points at the middles of
    // its 15-degree steps.
    ASSERT_EQ(aneis.elementosAtivos, 4 + 25);
    EXPECT_EQ(aneis.elementos[0].linhaOrigem, 3);
    EXPECT_EQ(aneis.elementos[3].marca, 0);
    EXPECT_EQ(aneis.elementos[4].valorAuxiliar(), 2);
    EXPECT_EQ(aneis.elementos[4].linhaOrigem, 28);
    for (int i = 5; i < 29; ++i)  // a clockwise hole keeps its radius
        EXPECT_NEAR(std::hypot(aneis.elementos[static_cast<size_t>(i)].x - 50, aneis.elementos[static_cast<size_t>(i)].y - 50), 10, 1e-9);

    Perfil contorno;
    prepararPoligonosPeca(placa, contorno);
    // Every ring point, the two bridge copies, and point 0 again at the end.
    ASSERT_EQ(contorno.elementosAtivos, 29 + 2 + 1);
    EXPECT_EQ(contorno.elementos.front().x, contorno.elementos.back().x);
    EXPECT_EQ(contorno.elementos.front().y, contorno.elementos.back().y);
    for (const Elemento& e : contorno.elementos) EXPECT_EQ(e.valorAuxiliar(), 1);
    // The bridge leaves the outer ring at its point nearest the hole.
    int ponte = 0;
    for (size_t i = 0; i + 1 < contorno.elementos.size(); ++i)
        if (std::hypot(contorno.elementos[i].x - 50, contorno.elementos[i].y - 50) > 20 &&
            std::fabs(std::hypot(contorno.elementos[i + 1].x - 50, contorno.elementos[i + 1].y - 50) - 10) < 1e-6)
            ++ponte;
    EXPECT_EQ(ponte, 1);

    montarAneisDoPerfil(Perfil{}, aneis, 0);
    EXPECT_EQ(aneis.elementosAtivos, 0);
    prepararPoligonosPeca(Perfil{}, contorno);
    EXPECT_EQ(contorno.elementosAtivos, 0);
}

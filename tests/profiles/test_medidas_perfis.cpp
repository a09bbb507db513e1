// Profile measures and searches of the kernel: closure, signed area,
// perimeter, centres and centroids, chord counts and nearest-element searches.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <random>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_intersecoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/lado_perfil.h"
#include "platform/widgets/caixas.h"

namespace {

// The D shape: the diameter from (-5, 0) to (5, 0), then the upper half
// circle back, counter-clockwise.
Perfil meiaLua() { return perfilDe({reta(-5, 0, 5, 0), arco(0, 0, 5, 0, 180)}); }

// The area as measured on a chained copy, walked by its links: the
// reference an outline read in place must equal bit for bit.
double areaPelaCopiaEncadeada(const Perfil& perfil) {
    Perfil copia = copiarGeometriaPerfil(perfil);
    const int32_t n = copia.elementosAtivos;
    if (!testarPerfilFechado(copia)) return 0;
    for (Elemento& e : copia.elementos) e.marcaTrabalho = '0';
    double x, y, area = 0;
    const auto ir = [&](double qx, double qy) {
        area += (y + qy) / 2 * (x - qx);
        x = qx;
        y = qy;
    };
    obterCoordenadasDoElemento(1, copia.elementos[0], x, y);
    int32_t i = 0;
    for (int32_t passos = 0; passos < n; ++passos) {
        Elemento& e = copia.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoCirculo && std::fabs(e.raio) > 0.001) {
            normalizarAngulosArco(e);
            if (std::fabs(e.fim - e.inicio) * std::fabs(e.raio) > 0.001) {
                const double s = (e.fim - e.inicio) / 32;
                for (int k = 0; k <= 32; ++k)
                    ir(e.x + std::fabs(e.raio) * std::cos(e.inicio + k * s), e.y + std::fabs(e.raio) * std::sin(e.inicio + k * s));
            }
        }
        double fx, fy;
        obterCoordenadasDoElemento(2, e, fx, fy);
        ir(fx, fy);
        e.marcaTrabalho = '1';
        const int32_t seguinte = e.marca;
        if (seguinte < 0 || seguinte >= n) break;
        if (copia.elementos[static_cast<size_t>(seguinte)].marcaTrabalho == '1') {
            int32_t k = 0;
            while (k < n && copia.elementos[static_cast<size_t>(k)].marcaTrabalho == '1') ++k;
            if (k == n) break;
            i = k;
            obterCoordenadasDoElemento(1, copia.elementos[static_cast<size_t>(k)], x, y);
        } else {
            i = seguinte;
        }
    }
    if (!std::isfinite(area) || std::fabs(area) < 0.001) return 0;
    return area;
}

// A random outline around the origin: at each of its corners an arc of
// either turn or a bare point, joined by lines whose ends miss the arcs' by
// less than the chaining distance.
Perfil contornoAleatorio(std::mt19937_64& gerador) {
    std::uniform_real_distribution<double> u(0, 1);
    const int cantos = 1 + static_cast<int>(u(gerador) * 9);
    std::vector<Elemento> arcos;
    std::vector<std::array<double, 2>> pontos;
    for (int k = 0; k < cantos; ++k) {
        const double t = 360.0 * (k + 0.8 * u(gerador)) / cantos, raio = 20 + 80 * u(gerador);
        const double cx = raio * std::cos(t * piSistema / 180), cy = raio * std::sin(t * piSistema / 180);
        if (u(gerador) < 0.6) {
            const double r = 0.5 + 10 * u(gerador), volta = u(gerador) * 200 - 50;
            arcos.push_back(u(gerador) < 0.8 ? arco(cx, cy, r, t - volta, t + volta) : arco(cx, cy, -r, t + volta, t - volta));
        } else {
            pontos.push_back({cx, cy});
            arcos.push_back(Elemento{});
        }
    }
    std::vector<Elemento> elementos;
    const auto ponta = [&](size_t k, int32_t qual, double& x, double& y) {
        if (arcos[k].tipo == tipoCirculo) return obterCoordenadasDoElemento(qual, arcos[k], x, y);
        size_t j = 0;
        for (size_t m = 0; m < k; ++m) j += arcos[m].tipo != tipoCirculo;
        x = pontos[j][0], y = pontos[j][1];
    };
    for (size_t k = 0; k < arcos.size(); ++k) {
        if (arcos[k].tipo == tipoCirculo) elementos.push_back(arcos[k]);
        double ax, ay, bx, by;
        ponta(k, 2, ax, ay);
        ponta((k + 1) % arcos.size(), 1, bx, by);
        const double folga = 0.03 * u(gerador);
        if (std::hypot(bx - ax, by - ay) > 0.5) elementos.push_back(reta(ax + folga, ay - folga, bx - folga, by));
    }
    return perfilDe(elementos);
}

}  // namespace

// Measured in place, an outline listed in its order gives the area its
// chained copy gives, bit for bit; so does any other outline, which is
// measured on such a copy. The premise is checked too: chaining an outline
// found listed in its order links each element to the next and changes no
// element.
TEST_F(AmbientePerfis, AreaInPlaceEqualsTheChainedCopyBitForBit) {
    std::mt19937_64 gerador(57);
    int emOrdem = 0, fora = 0;
    for (int caso = 0; caso < 3000; ++caso) {
        Perfil p = contornoAleatorio(gerador);
        const int variante = caso % 4;
        if (variante == 1) std::rotate(p.elementos.begin(), p.elementos.begin() + p.elementosAtivos / 2, p.elementos.end());
        if (variante == 2) std::reverse(p.elementos.begin(), p.elementos.end());  // chained, turned round
        if (variante == 3 && p.elementosAtivos > 1) --p.elementosAtivos;             // open
        SCOPED_TRACE(caso);
        const double area = calcularAreaPerfil(p);
        EXPECT_EQ(std::bit_cast<uint64_t>(area), std::bit_cast<uint64_t>(areaPelaCopiaEncadeada(p)));
        if (!perfilListadoEmOrdem(p)) {
            ++fora;
            continue;
        }
        ++emOrdem;
        EXPECT_NE(area, 0);
        Perfil encadeado = p;
        ASSERT_TRUE(testarPerfilFechado(encadeado));
        const int32_t n = p.elementosAtivos;
        for (int32_t i = 0; i < n; ++i) {
            const Elemento &a = p.elementos[static_cast<size_t>(i)], &b = encadeado.elementos[static_cast<size_t>(i)];
            EXPECT_EQ(b.marca, (i + 1) % n);
            EXPECT_EQ(b.linhaOrigem, (i + n - 1) % n);
            for (auto [x, y] : {std::pair{a.x, b.x}, {a.y, b.y}, {a.raio, b.raio}, {a.inicio, b.inicio}, {a.fim, b.fim}})
                EXPECT_EQ(std::bit_cast<uint64_t>(x), std::bit_cast<uint64_t>(y));
        }
    }
    EXPECT_GT(emOrdem, 1000);
    EXPECT_GT(fora, 1000);
}

TEST_F(AmbientePerfis, SignedAreaIsPositiveCounterClockwise) {
    const double circulo32 = 0.5 * 25 * 32 * std::sin(2 * piSistema / 32);  // the 32-chord polygon
    struct Caso { const char* nome; Perfil p; double area; double tolerancia; };
    Perfil doisLacos = quadrado(0, 0, 10);
    juntarElementosPerfis(doisLacos, quadrado(4, 4, 2, true));
    Perfil separados = quadrado(0, 0, 10);
    juntarElementosPerfis(separados, quadrado(20, 0, 2));
    const Caso casos[] = {
        {"square ccw", quadrado(0, 0, 10), 100, 1e-9},
        {"square cw", quadrado(0, 0, 10, true), -100, 1e-9},
        {"open", perfilDe({reta(0, 0, 10, 0), reta(10, 0, 10, 10), reta(10, 10, 0, 10)}), 0, 0},
        {"circle ccw", perfilDe({arco(0, 0, 5, 0, 360)}), circulo32, 1e-6},
        {"circle cw", perfilDe({arco(0, 0, -5, 0, -360)}), -circulo32, 1e-6},
        {"half moon", meiaLua(), 0.5 * 25 * 32 * std::sin(piSistema / 32), 1e-6},
        {"hole", doisLacos, 96, 1e-9},
        {"two loops", separados, 104, 1e-9},
        {"triangle listed backwards", perfilDe({reta(3, -3, 0, 0), reta(0, -3, 3, -3), reta(0, 0, 0, -3)}), 4.5, 1e-9},
        {"tiny", quadrado(0, 0, 0.01), 0, 0},
        {"empty", Perfil{}, 0, 0},
    };
    for (const Caso& c : casos) EXPECT_NEAR(calcularAreaPerfil(c.p), c.area, c.tolerancia) << c.nome;
    EXPECT_NEAR(circulo32, 78.04, 0.01);
}

// The whole-arc area against plain formulas: a disc πr², a half disc, a
// slot (a 20 x 10 rectangle with half discs of radius 5 at its ends), a
// 10 x 10 square less a quarter disc of radius 5 at one corner (an inward
// arc), either way round, and what has no arc as the sampled area gives it.
TEST_F(AmbientePerfis, ExactAreaMeasuresEachArcWhole) {
    const double pi = std::acos(-1.0);
    struct Caso { const char* nome; Perfil p; double area; };
    const Caso casos[] = {
        {"circle ccw", perfilDe({arco(0, 0, 5, 0, 360)}), 25 * pi},
        {"circle cw", perfilDe({arco(0, 0, -5, 0, -360)}), -25 * pi},
        {"half moon", meiaLua(), 12.5 * pi},
        {"slot", perfilDe({reta(0, 0, 20, 0), arco(20, 5, 5, -90, 90), reta(20, 10, 0, 10), arco(0, 5, 5, 90, 270)}),
         200 + 25 * pi},
        {"rounded corner",
         perfilDe({reta(0, 0, 10, 0), reta(10, 0, 10, 5), arco(10, 10, -5, 270, 180), reta(5, 10, 0, 10),
                   reta(0, 10, 0, 0)}),
         100 - 25 * pi / 4},
        {"square", quadrado(0, 0, 10, true), -100},
        {"open", perfilDe({reta(0, 0, 10, 0), arco(10, 5, 5, -90, 90)}), 0},
    };
    for (const Caso& c : casos) EXPECT_NEAR(calcularAreaExataPerfil(c.p), c.area, 1e-9) << c.nome;
}

// The area at the outline's own scale: a closed outline under 0.001 keeps
// its area and its sense wherever it lies, and a chain that runs out and
// back over itself still has none.
TEST_F(AmbientePerfis, AreaAtTheOutlinesScaleKeepsTinyOutlines) {
    Perfil longe = quadrado(1e5, -3e4, 0.01);
    const struct { const char* nome; Perfil p; double area; } casos[] = {
        {"tiny square ccw", quadrado(0, 0, 0.01), 1e-4},
        {"tiny square cw", quadrado(0, 0, 0.01, true), -1e-4},
        {"tiny square far out", longe, 1e-4},
        {"square", quadrado(0, 0, 10), 100},
        {"out and back", perfilDe({reta(0, 0, 0.05, 0), reta(0.05, 0, 0, 0)}), 0},
        {"out and back far out", perfilDe({reta(1e5, 3, 1e5 + 0.05, 3.01), reta(1e5 + 0.05, 3.01, 1e5, 3)}), 0},
        {"open", perfilDe({reta(0, 0, 0.01, 0), reta(0.01, 0, 0.01, 0.01)}), 0},
        {"empty", Perfil{}, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_NEAR(calcularAreaPerfilEmEscala(c.p), c.area, std::fabs(c.area) * 1e-9);
        // Under 0.001 the plain area is none.
        if (std::fabs(c.area) < 0.001) EXPECT_EQ(calcularAreaPerfil(c.p), 0);
    }
}

TEST_F(AmbientePerfis, AreaWithoutChainingNeedsTheEndsToMeet) {
    auto perfil = [](double folga) {
        return perfilDe({reta(0, 10, 0, 0), reta(0, 0, 10, 0), reta(10, 0, 10, 10), reta(10, 10, folga, 10)});
    };
    EXPECT_EQ(calcularAreaSemEncadear(perfil(0.1001)), 0);
    // The gap is not closed: the step along it is missing from the sum.
    EXPECT_NEAR(calcularAreaSemEncadear(perfil(0.09)), 99.1, 1e-9);
    EXPECT_NEAR(calcularAreaSemEncadear(perfil(0)), 100, 1e-9);
    // Arcs are walked every degree in the direction of their radius.
    EXPECT_NEAR(calcularAreaSemEncadear(meiaLua()), 0.5 * 25 * 180 * std::sin(piSistema / 180), 1e-6);
    // Entry elements are left out of the ends that must meet.
    Perfil marcado = perfil(0);
    marcado.elementos.push_back(reta(0, 10, -5, 15));
    marcado.elementos.back().marcaEntrada = 'G';
    marcado.elementosAtivos = 5;
    EXPECT_NEAR(calcularAreaSemEncadear(marcado), 100, 1e-9);
}

TEST_F(AmbientePerfis, PerimeterCentresAndCentroids) {
    EXPECT_NEAR(calcularPerimetroDoPerfil(quadrado(0, 0, 10)), 40, 1e-9);
    EXPECT_NEAR(calcularPerimetroDoPerfil(perfilDe({arco(0, 0, 5, 0, 360)})), 10 * piSistema, 1e-9);

    Perfil quarto = perfilDe({arco(0, 0, 10, 0, 90)});
    const Elemento centro = calcularCentroDoPerfil(quarto);
    EXPECT_NEAR(centro.x, 5, 1e-9);
    EXPECT_NEAR(centro.y, 5, 1e-9);

    struct Caso { double deslocamento, x, y; };
    for (const Caso c : {Caso{0, 1, -2}, Caso{4, 1, 2}}) {
        const double d = c.deslocamento;
        const Perfil triangulo = poligonoFechado({{0, -3 + d}, {3, -3 + d}, {0, d}});
        const Elemento g = calcularBaricentroArea(triangulo);
        EXPECT_NEAR(g.x, c.x, 1e-9);
        EXPECT_NEAR(g.y, c.y, 1e-9);
        EXPECT_EQ(g.tipo, tipoPonto);
    }
    const Elemento p = calcularBaricentroPerimetro(quadrado(2, 2, 6));
    EXPECT_NEAR(p.x, 5, 1e-9);
    EXPECT_NEAR(p.y, 5, 1e-9);
    // An outline without length has no centroid of perimeter.
    EXPECT_EQ(calcularBaricentroPerimetro(perfilDe({reta(1, 1, 1, 1)})).tipo, tipoVazio);
    EXPECT_EQ(calcularBaricentroPerimetro(Perfil{}).tipo, tipoVazio);
}

TEST_F(AmbientePerfis, ChordsOfAnArc) {
    double raio = 0;
    int32_t cordas = 0;
    calcularCordasDoArco(0.01, 10, piSistema / 2, raio, cordas);
    EXPECT_EQ(cordas % 2, 0);
    EXPECT_GE(cordas, 4);
    EXPECT_GT(raio, 10);
    EXPECT_LT(raio, 10.02);
    calcularCordasDoArco(0.01, -10, piSistema / 2, raio, cordas);
    EXPECT_EQ(raio, 10);
    calcularCordasDoArco(0.01, 0.0005, 1, raio, cordas);
    EXPECT_EQ(cordas, 1);
    calcularCordasDoArco(0, 10, 1, raio, cordas);  // no deviation: one chord, never a division by 0
    EXPECT_EQ(cordas, 1);
    calcularCordasDoArco(1e-300, 1e300, 1, raio, cordas);
    EXPECT_GE(cordas, 1);
    EXPECT_TRUE(std::isfinite(raio));
}

TEST_F(AmbientePerfis, NearestElementSearches) {
    const Perfil q = quadrado(0, 0, 10);  // bottom, right, top, left
    Elemento ponto = pontoPerfil(5, 2);
    int32_t indice = -1;
    // Inside a counter-clockwise outline is left of every element: negative.
    EXPECT_NEAR(procurarElementoMaisProximo(ponto, q, indice, valorAusente, -1), -2, 1e-9);
    EXPECT_EQ(indice, 0);
    Elemento fora = pontoPerfil(5, -2);
    EXPECT_NEAR(procurarElementoMaisProximo(fora, q, indice, valorAusente, -1), 2, 1e-9);
    // Along a ray from the inside to the right edge.
    Elemento centro = pontoPerfil(5, 5);
    EXPECT_NEAR(std::fabs(procurarElementoMaisProximo(centro, q, indice, 0, -1)), 5, 1e-9);
    EXPECT_EQ(indice, 1);
    // Midway between two parallel lines, on the left of one and the right of
    // the other: no side.
    const Perfil paralelas = perfilDe({reta(0, 0, 10, 0), reta(0, 4, 10, 4)});
    Elemento meio = pontoPerfil(5, 2);
    EXPECT_EQ(procurarElementoMaisProximo(meio, paralelas, indice, valorAusente, -1), valorAusente);

    indice = -1;
    EXPECT_NEAR(std::fabs(procurarInicioMaisProximo(pontoPerfil(9, 1), q, indice)), std::hypot(1, 1), 1e-9);
    EXPECT_EQ(indice, 1);
    EXPECT_EQ(procurarInicioMaisProximo(pontoPerfil(9, 1), Perfil{}, indice), valorAusente);

    EXPECT_NEAR(calcularDistanciaComLado(pontoPerfil(5, 2), q, 0), -2, 1e-9);
    EXPECT_NEAR(calcularDistanciaComLado(pontoPerfil(5, -3), q, 0), 3, 1e-9);
}

TEST_F(AmbientePerfis, NormalLine) {
    const Elemento n = calcularRetaNormal(reta(0, 0, 10, 0), pontoPerfil(3, 4));
    ASSERT_EQ(n.tipo, tipoReta);
    EXPECT_NEAR(n.x, 1, 1e-12);  // the sine of 90 degrees: it points to the left of the line
    EXPECT_NEAR(n.y, 0, 1e-12);
    const Elemento r = calcularRetaNormal(arco(0, 0, 5, 0, 360), pontoPerfil(0, 8));
    ASSERT_EQ(r.tipo, tipoReta);
    EXPECT_NEAR(r.x, 1, 1e-12);
    EXPECT_EQ(calcularRetaNormal(pontoPerfil(1, 1), pontoPerfil(3, 4)).tipo, tipoVazio);
}

TEST_F(AmbientePerfis, PointOnTheOutlineCornersIncluded) {
    const Perfil q = quadrado(0, 0, 10);
    int32_t indice = -1;
    EXPECT_NEAR(testarPontoNoContorno(pontoPerfil(5, 0.5), q, 1, indice), -0.5, 1e-9);
    EXPECT_EQ(indice, 0);
    EXPECT_NEAR(testarPontoNoContorno(pontoPerfil(5, -0.5), q, 1, indice), 0.5, 1e-9);
    // A point on the outline.
    EXPECT_NEAR(testarPontoNoContorno(pontoPerfil(10, 5), q, 1, indice), 0, 1e-9);
    EXPECT_EQ(indice, 1);
    // Off a corner the rounded corner measures the distance.
    EXPECT_NEAR(testarPontoNoContorno(pontoPerfil(20, 20), q, 1, indice), std::hypot(10, 10), 1e-3);
    EXPECT_EQ(indice, 1);
    // Beyond an open path's end: nothing.
    EXPECT_EQ(testarPontoNoContorno(pontoPerfil(20, 5), perfilDe({reta(0, 0, 10, 0)}), 0, indice), valorAusente);
    EXPECT_EQ(testarPontoNoContorno(pontoPerfil(5, 5), Perfil{}, 1, indice), valorAusente);
}

// The corners made once for an outline give every point the answer and the
// index the test that makes them for each point gives, bit for bit: many
// points about outlines with arcs, a sliver shorter than a corner's reach,
// a point element and an open path, each read closed and open.
TEST_F(AmbientePerfis, PreparedCornersMeasureAsTheCornersMadePerPoint) {
    const Perfil contornos[] = {
        quadrado(0, 0, 10),
        meiaLua(),
        perfilDe({reta(0, 0, 10, 0), reta(10, 0, 10, 0.0005), reta(10, 0.0005, 10, 6), arco(7, 6, 3, 0, 180),
                  reta(4, 6, 0, 0)}),
        perfilDe({pontoPerfil(0, 0), reta(0, 0, 8, 0), reta(8, 0, 8, 8), reta(8, 8, 0, 0)}),
        perfilDe({reta(0, 0, 10, 0), arco(10, 5, 5, -90, 90)}),
    };
    std::mt19937 gerador(20261216);
    std::uniform_real_distribution<double> coordenada(-4, 16);
    for (size_t k = 0; k < std::size(contornos); ++k) {
        const Perfil& c = contornos[k];
        for (const int32_t fechado : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "outline " << k << " closed " << fechado);
            const CantosDoContorno cantos = prepararCantosDoContorno(c, fechado);
            std::vector<Elemento> pontos = {pontoPerfil(0, 0), pontoPerfil(10, 0), pontoPerfil(10, 6), pontoPerfil(5, 0)};
            for (int i = 0; i < 300; ++i) pontos.push_back(pontoPerfil(coordenada(gerador), coordenada(gerador)));
            for (const Elemento& q : pontos) {
                int32_t porPonto = -7, preparado = -7;
                const double a = testarPontoNoContorno(q, c, fechado, porPonto);
                const double b = testarPontoNoContorno(q, c, cantos, preparado);
                ASSERT_EQ(std::bit_cast<uint64_t>(a), std::bit_cast<uint64_t>(b)) << q.x << " " << q.y;
                ASSERT_EQ(porPonto, preparado) << q.x << " " << q.y;
            }
        }
    }
}

TEST_F(AmbientePerfis, MeanPointOfAListOfReferences) {
    for (const char* linha : {"P1 = X0, Y0", "P2 = X10, Y0", "P3 = X10, Y10", "L1 = P1, P3"})
        ASSERT_EQ(executar(linha), 0) << linha;
    EXPECT_EQ(calcularCentroDaLista("P1, P2"), formatarPontoDoElemento(pontoPerfil(5, 0)));
    EXPECT_EQ(calcularCentroDaLista("P1,P2,P3"), formatarPontoDoElemento(pontoPerfil(20.0 / 3, 10.0 / 3)));
    EXPECT_EQ(calcularCentroDaLista("P2, P7"), formatarPontoDoElemento(pontoPerfil(10, 0)));
    EXPECT_EQ(calcularCentroDaLista("P7"), "");
}

// Profiles give their perimeter centroid and sets their first point, so a
// list that names them keeps them in the mean; a deleted point gives none;
// a dimension, which has no points yet, is said to be not enabled.
TEST_F(AmbientePerfis, ProfilesAndSetsJoinTheMeanPoint) {
    for (const char* linha : {"P1 = X0, Y0", "P2 = X10, Y0", "P3 = X10, Y10", "P4 = X0, Y10", "L1 = P1, P2",
                              "L2 = P2, P3", "L3 = P3, P4", "L4 = P4, P1", "PF1, L1, L2", "PF2, L1, TO, L4",
                              "SET1 = LIN, X4, Y6, NP3, A0, D5", "P5 = X1, Y1", "DEL, P5"})
        ASSERT_EQ(executar(linha), 0) << linha;
    // The open path's centroid weighs both lines by their length.
    EXPECT_EQ(formatarPontoDoElemento(obterPontoCentralDoElemento("PF1")),
              formatarPontoDoElemento(pontoPerfil(7.5, 2.5)));
    EXPECT_EQ(formatarPontoDoElemento(obterPontoCentralDoElemento("pf2")),
              formatarPontoDoElemento(pontoPerfil(5, 5)));
    const Elemento primeiro = obterPontoCentralDoElemento("SET1");
    EXPECT_EQ(primeiro.tipo, tipoPonto);
    EXPECT_EQ(formatarPontoDoElemento(primeiro), formatarPontoDoElemento(pontoPerfil(4, 6)));
    for (const char* nada : {"PF3", "PF0", "SET2", "P5", "PF-1", "SET0"})
        EXPECT_EQ(obterPontoCentralDoElemento(nada).tipo, tipoVazio) << nada;
    EXPECT_EQ(calcularCentroDaLista("PF2, SET1"), formatarPontoDoElemento(pontoPerfil(4.5, 5.5)));
    EXPECT_EQ(calcularCentroDaLista("P1, PF1, SET1"),
              formatarPontoDoElemento(pontoPerfil((0 + 7.5 + 4) / 3.0, (0 + 2.5 + 6) / 3.0)));

    // A dimension that does not exist names nothing.
    EXPECT_EQ(obterPontoCentralDoElemento("DIM1").tipo, tipoVazio);
}

TEST_F(AmbientePerfis, OnlyAnArcClosesOnItself) {
    struct Caso { Perfil p; bool fechado; };
    const Caso casos[] = {
        {perfilDe({arco(0, 0, 5, 0, 360)}), true},
        {perfilDe({arco(0, 0, -5, 0, -360)}), true},
        {perfilDe({arco(0, 0, 5, 0, 180)}), false},
        {perfilDe({reta(0, 0, 0.01, 0)}), false},
        {perfilDe({pontoPerfil(1, 1)}), false},
        {Perfil{}, false},
    };
    for (Caso c : casos) EXPECT_EQ(testarPerfilFechado(c.p), c.fechado);
}

TEST_F(AmbientePerfis, InsideOrOutsideAndAnInnerPointForFilling) {
    const Perfil q = quadrado(0, 0, 10);
    const Perfil h = quadrado(0, 0, 10, true);
    struct Caso { const Perfil* p; double x, y; bool dentro, noContorno; };
    const Caso casos[] = {
        {&q, 5, 2, true, false}, {&q, 5, -2, false, false}, {&h, 5, 2, true, false}, {&h, 5, -2, false, false},
        {&q, 5, 0, false, true},
    };
    for (const Caso& c : casos) {
        bool noContorno = false;
        double d = 0;
        EXPECT_EQ(calcularLadoPontoPerfil(pontoPerfil(c.x, c.y), *c.p, noContorno, 0, d), c.dentro) << c.x << " " << c.y;
        EXPECT_EQ(noContorno, c.noContorno);
    }

    // Without a sketch there is nothing visible to fill; nor with lengths
    // that cannot step along the outline.
    const auto visivel = [](const Elemento& p) { return p.x < 100; };
    EXPECT_EQ(calcularPontoInternoDoPerfil(q, 1, 0.5, nullptr).tipo, tipoVazio);
    EXPECT_EQ(calcularPontoInternoDoPerfil(q, 0, 0.5, visivel).tipo, tipoVazio);
    EXPECT_EQ(calcularPontoInternoDoPerfil(q, std::nan(""), 0.5, visivel).tipo, tipoVazio);
    for (const Perfil* p : {&q, &h}) {
        const Elemento interno = calcularPontoInternoDoPerfil(*p, 1, 0.5, visivel);
        ASSERT_EQ(interno.tipo, tipoPonto);
        EXPECT_GE(std::min({interno.x, interno.y, 10 - interno.x, 10 - interno.y}), 0.5 - 1e-9);
    }
    // A profile scrolled out of the sketch has none.
    EXPECT_EQ(calcularPontoInternoDoPerfil(quadrado(200, 0, 10), 1, 0.5, visivel).tipo, tipoVazio);
}

TEST_F(AmbientePerfis, CombinedCentroidsOfTheNamedProfiles) {
    Perfil a = quadrado(0, 0, 10);
    Perfil b = quadrado(4, 4, 2, true);
    guardarPerfil(1, a, "");
    guardarPerfil(2, b, "");
    auto linha = [](const std::vector<std::pair<std::string, double>>& argumentos) {
        LinhaPrograma l;
        l.tokens.resize(3 + argumentos.size() + tokensReserva);
        l.tokensEmUso = static_cast<int32_t>(2 + argumentos.size());
        for (size_t i = 0; i < argumentos.size(); ++i) {
            l.tokens[3 + i].nome = argumentos[i].first;
            l.tokens[3 + i].valor = argumentos[i].second;
        }
        return l;
    };
    // The profiles the numbers name: the document's table, as the point
    // statement's caller hands it over.
    const PerfilPorNumero tabela = [](int32_t n) -> const Perfil* {
        return existePerfil(n) ? &std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(n)] : nullptr;
    };
    Elemento c;
    // The plate minus the hole, off centre: 100 at (5, 5) minus 4 at (5, 5).
    ASSERT_EQ(calcularBaricentroDosPerfis(linha({{"PF", 1}, {"PFI", 2}}), tabela, c), 0);
    EXPECT_NEAR(c.x, 5, 1e-9);
    // A clockwise profile named PF weighs its area positively.
    ASSERT_EQ(calcularBaricentroDosPerfis(linha({{"PF", 2}}), tabela, c), 0);
    EXPECT_NEAR(c.y, 5, 1e-9);
    ASSERT_EQ(calcularBaricentroPerimetroDosPerfis(linha({{"PF", 1}, {"PF", 2}}), tabela, c), 0);
    EXPECT_NEAR(c.x, 5, 1e-9);
    c = pontoPerfil(-1, -1);
    EXPECT_EQ(calcularBaricentroDosPerfis(linha({{"PF", 1}, {"PF", 3}}), tabela, c), 1);
    EXPECT_EQ(calcularBaricentroDosPerfis(linha({{"PF", 2}, {"PFI", 2}}), tabela, c), 1);  // weights cancel
    EXPECT_EQ(calcularBaricentroDosPerfis(linha({}), tabela, c), 1);
    EXPECT_EQ(calcularBaricentroDosPerfis(linha({{"PF", 1e300}}), tabela, c), 1);
    // 999999 and above name no profile: they stand for an argument not given.
    EXPECT_EQ(calcularBaricentroDosPerfis(linha({{"PF", 1}, {"PF", 999999}}), tabela, c), 1);
    EXPECT_EQ(calcularBaricentroPerimetroDosPerfis(linha({{"PF", -999999.4}}), tabela, c), 1);
    EXPECT_EQ(c.x, -1);
}

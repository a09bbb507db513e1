// Lead-in entries built on profiles: the entry arc's radius and its tangency
// to the contour and to the approach, the straight entry's direction, and the
// contour run once around between landing and leaving, all checked from the
// element end points by plain vector formulas.
#include <cmath>
#include <vector>

#include "apoio_perfis.h"
#include "support/arvore_teste.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "statements/profiles/entradas.h"

namespace {
constexpr double pi = 3.14159265358979323846;

struct Ponto2 {
    double x, y;
};
Ponto2 extremo(int32_t qual, const Elemento& e) {
    Elemento p;
    obterPontoDoElemento(qual, e, p);
    return {p.x, p.y};
}
// Length of a line or arc from its end points and its sweep.
double comprimentoIndependente(const Elemento& e) {
    const Ponto2 a = extremo(1, e), b = extremo(2, e);
    if (e.tipo != tipoCirculo) return std::hypot(b.x - a.x, b.y - a.y);
    const double a1 = std::atan2(a.y - e.y, a.x - e.x), a2 = std::atan2(b.y - e.y, b.x - e.x);
    double varredura = e.raio > 0 ? std::fmod(a2 - a1 + 4 * pi, 2 * pi) : std::fmod(a1 - a2 + 4 * pi, 2 * pi);
    if (varredura < 1e-9) varredura = 2 * pi;
    return std::fabs(e.raio) * varredura;
}
}  // namespace

class Entradas : public AmbientePerfis {};

// The circle of radius 10 about the origin (two half arcs) and the 20 square.
TEST_F(Entradas, ArcEntryIsTangentToContourAndApproachAndRunsOneLap) {
    struct Caso {
        const char* nome;
        Perfil perfil;
        double sx, sy, angulo, raio, perimetro;
        // The contour's outward unit normal at a point on it.
        Ponto2 (*normal)(Ponto2);
    };
    auto normalCirculo = [](Ponto2 t) { const double n = std::hypot(t.x, t.y); return Ponto2{t.x / n, t.y / n}; };
    auto normalBase = [](Ponto2) { return Ponto2{0, -1}; };
    const std::vector<Caso> casos = {
        {"circle", perfilDe({arco(0, 0, 10, 0, 180), arco(0, 0, 10, 180, 360)}), 1, 2, 30 * pi / 180, 2, 20 * pi,
         +normalCirculo},
        {"square ccw", quadrado(-10, -10, 20), 3, -4, -pi / 2, 2, 80, +normalBase},
        {"square cw", quadrado(-10, -10, 20, true), -2, 5, -pi / 2, 3, 80, +normalBase},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const double area = calcularAreaPerfil(c.perfil);
        const int32_t sinal = area > 0 ? 1 : -1;
        const auto caminho = construirCaminhoEntrada(c.perfil, sinal, criarPontoXYZ(c.sx, c.sy, 0), c.angulo, c.raio, 0,
                                                     TipoEntrada::arco);
        ASSERT_TRUE(caminho.has_value());
        const Perfil& p = *caminho;
        ASSERT_GE(p.elementosAtivos, 5);
        const Elemento& a1 = p.elementos[1];
        ASSERT_EQ(a1.tipo, tipoCirculo);
        EXPECT_EQ(a1.marcaEntrada, 'G');
        EXPECT_NEAR(std::fabs(a1.raio), c.raio, 1e-9);
        const Ponto2 inicio = extremo(1, a1), t1 = extremo(2, a1);
        // Landing on the contour with the arc's radius along the contour's normal.
        const Ponto2 n = c.normal(t1);
        EXPECT_NEAR(t1.x - a1.x, n.x * -c.raio, 1e-9);
        EXPECT_NEAR(t1.y - a1.y, n.y * -c.raio, 1e-9);
        // Leaving the rail travelling along the approach direction.
        const double s = a1.raio > 0 ? 1 : -1;
        const double tx = -s * (inicio.y - a1.y) / c.raio, ty = s * (inicio.x - a1.x) / c.raio;
        EXPECT_NEAR(tx, std::cos(c.angulo), 1e-9);
        EXPECT_NEAR(ty, std::sin(c.angulo), 1e-9);
        // The arc's centre lies on the approach axis through the start point.
        EXPECT_NEAR((a1.x - c.sx) * std::sin(c.angulo) - (a1.y - c.sy) * std::cos(c.angulo), 0, 1e-9);
        // The contour elements between the arcs cover the outline exactly once.
        double contorno = 0;
        for (int32_t i = 0; i < p.elementosAtivos; ++i) {
            const Elemento& e = p.elementos[static_cast<size_t>(i)];
            if (e.marcaEntrada == 0 && e.tipo != tipoPonto) contorno += comprimentoIndependente(e);
        }
        EXPECT_NEAR(contorno, c.perimetro, 1e-9);
        const Elemento& a2 = p.elementos[static_cast<size_t>(p.elementosAtivos - 2)];
        ASSERT_EQ(a2.tipo, tipoCirculo);
        const Ponto2 t2 = extremo(1, a2);
        EXPECT_NEAR(t2.x, t1.x, 1e-9);
        EXPECT_NEAR(t2.y, t1.y, 1e-9);
    }
}

TEST_F(Entradas, LineEntryFollowsTheApproachAndOverlayPassesTheLanding) {
    const Perfil q = quadrado(0, 0, 20);
    const double angulo = -pi / 2, d = 2;
    // Internal entry on a counter-clockwise profile: the overlay is -D * 1 * -1.
    const auto caminho = construirCaminhoEntrada(q, 1, criarPontoXYZ(10, 4, 0), angulo, 0, d, TipoEntrada::reta);
    ASSERT_TRUE(caminho.has_value());
    const Perfil& p = *caminho;
    ASSERT_EQ(p.elementosAtivos, 9);
    const Elemento& entrada = p.elementos[1];
    EXPECT_EQ(entrada.marcaEntrada, 'R');
    const Ponto2 s = extremo(1, entrada), t1 = extremo(2, entrada);
    EXPECT_NEAR(s.x, 10, 1e-9);
    EXPECT_NEAR(s.y, 4, 1e-9);
    EXPECT_NEAR(t1.y, 0, 1e-9);
    EXPECT_NEAR(t1.x, 10 - d / 2, 1e-9);
    const Elemento& saida = p.elementos[7];
    const Ponto2 t2 = extremo(1, saida);
    EXPECT_NEAR(t2.x, 10 + d / 2, 1e-9);
    EXPECT_NEAR(t2.y, 0, 1e-9);
    double contorno = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i)
        if (p.elementos[static_cast<size_t>(i)].marcaEntrada == 0) contorno += comprimentoIndependente(p.elementos[static_cast<size_t>(i)]);
    EXPECT_NEAR(contorno, 80 + d, 1e-9);
    EXPECT_EQ(p.elementos[0].marcaEntrada, 'R');
    EXPECT_EQ(p.elementos[8].marcaEntrada, 'R');
}

TEST_F(Entradas, StatementFailuresAndStoredNames) {
    ASSERT_EQ(executar("PF3, PFRET, B20, H10, X0, Y0"), 0);
    ASSERT_EQ(executar("P7 = X10, Y4"), 0);
    // A drop needs a radius.
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("PF5, DROP, PF3, P7"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 113);
    EXPECT_FALSE(existePerfil(5));
    // A listed point outside an internal entry's profile cannot start it.
    ASSERT_EQ(executar("P8 = X50, Y50"), 0);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("PF5, LINE, PF3, P8"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 65);
    EXPECT_FALSE(existePerfil(5));
    // With E the approach heads for that element's foot: element 3 is the right side.
    ASSERT_EQ(executar("PF6, LINE, PF3, P7, E3"), 0);
    const Elemento& reta = perfil(6).elementos[1];
    Elemento fim;
    obterPontoDoElemento(2, reta, fim);
    EXPECT_NEAR(fim.x, 20, 1e-9);
    EXPECT_NEAR(fim.y, 4, 1e-9);
    // An element the profile lacks is refused with message 2.
    plataforma::roteiro::responderCaixa(1);
    limparErro("");
    executar("PF9, LINE, PF3, P7, E9");
    EXPECT_EQ(ultimoErro.numeroErro, 2);
    // Rails 100 apart miss the 20 x 10 profile: said, and nothing stored.
    plataforma::roteiro::responderCaixa(1);
    limparErro("");
    EXPECT_NE(executar("PF10, LINE, PF3, P7, D100"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 65);
    EXPECT_FALSE(existePerfil(10));
    // Result 0 replaces the source profile.
    ASSERT_EQ(executar("PF0, LINE, PF3, P7"), 0);
    EXPECT_EQ(perfil(3).nome, "LINE");
    EXPECT_EQ(perfil(3).elementos[0].marcaEntrada, 'R');
    // An arc without a radius reaches from the start to the contour.
    ASSERT_EQ(executar("PF4, PFRET, B20, H10, X0, Y0"), 0);
    ASSERT_EQ(executar("PF5, ARC, PF4, P7"), 0);
    EXPECT_EQ(perfil(5).nome, "ARC");
    EXPECT_NEAR(std::fabs(perfil(5).elementos[1].raio), 4, 1e-9);
    EXPECT_EQ(perfil(4).nome, "PFRET");
}

// Without listed points the start is the point the user sees nearest the
// contour on the entry side: hidden layers, points on the contour and points
// on the other side are passed over; with none left the centroid serves.
TEST_F(Entradas, StartFromTheNearestVisiblePoint) {
    struct Caso {
        const char* nome;
        std::vector<const char*> linhas;  // after the 20 x 10 rectangle PF3 at the origin
        const char* entrada;
        double x, y;  // the start worked out by hand
    };
    const std::vector<Caso> casos = {
        {"hidden layer passed over", {"LAYER2", "P5 = X10, Y1", "LAYER0", "P6 = X6, Y3", "VIEW, LAYER0"},
         "PF9, LINE, PF3", 6, 3},
        {"nearest of two", {"P6 = X6, Y3", "P8 = X15, Y8.5"}, "PF9, LINE, PF3", 15, 8.5},
        {"on the contour passed over", {"P4 = X10, Y0", "P6 = X4, Y5"}, "PF9, LINE, PF3", 4, 5},
        {"outside only: centroid", {"P7 = X50, Y50"}, "PF9, LINE, PF3", 10, 5},
        {"external entry", {"P6 = X6, Y3", "P7 = X25, Y5", "P8 = X10, Y-2"}, "PF9, LINE, PF3, EXT", 10, -2},
        {"listed point first", {"P6 = X6, Y3", "P8 = X15, Y8.5"}, "PF9, LINE, PF3, P6", 6, 3},
    };
    // No document tree: visibility follows the layers alone, as in a run
    // without the main window.
    usarArvoreDocumento(nullptr);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        documentoAtual = Documento{};
        iniciarTabelaOrigens();
        ASSERT_EQ(executar("PF3, PFRET, B20, H10, X0, Y0"), 0);
        for (const char* l : c.linhas) ASSERT_EQ(executar(l), 0) << l;
        ASSERT_EQ(executar(c.entrada), 0);
        ASSERT_GE(perfil(9).elementosAtivos, 3);
        const Elemento& s = perfil(9).elementos[0];
        EXPECT_NEAR(s.x, c.x, 1e-9);
        EXPECT_NEAR(s.y, c.y, 1e-9);
        // The approach ends on the contour.
        const Ponto2 t1 = extremo(2, perfil(9).elementos[1]);
        EXPECT_NEAR(std::min({std::fabs(t1.x), std::fabs(t1.x - 20), std::fabs(t1.y), std::fabs(t1.y - 10)}), 0, 1e-9);
    }
}

// An angled square whose other face is the square inset by 1.5: every kind of
// entry builds a second path on that face, continuous, landing on the inset
// square with arcs of the given radius tangent to it, and covering its
// perimeter once plus the overlay.
TEST_F(Entradas, TheOtherFaceOfAnAngledProfileGetsItsOwnPath) {
    constexpr double lado = 20, recuo = 1.5;
    Perfil base = quadrado(0, 0, lado);
    const Perfil interno = quadrado(recuo, recuo, lado - 2 * recuo);
    base.flags = 1;
    base.auxiliares = interno.elementos;
    base.auxiliaresAtivos = interno.elementosAtivos;
    calcularCaixaPerfil(base);
    // Distance of a point from the inset square's outline.
    auto foraDoInterno = [&](Ponto2 p) {
        const double a = recuo, b = lado - recuo;
        const double dx = std::max({a - p.x, 0.0, p.x - b}), dy = std::max({a - p.y, 0.0, p.y - b});
        if (dx > 0 || dy > 0) return std::hypot(dx, dy);
        return std::min({p.x - a, b - p.x, p.y - a, b - p.y});
    };
    struct Caso {
        TipoEntrada tipo;
        double raio, sobreposicao;
    };
    const std::vector<Caso> casos = {{TipoEntrada::arco, 2, 0},
                                     {TipoEntrada::gota, 1, 0},
                                     {TipoEntrada::meiaGota, 1, 0},
                                     {TipoEntrada::reta, 0, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.tipo));
        const auto caminho = construirCaminhoEntrada(base, 1, criarPontoXYZ(10, 6, 0), -pi / 2, c.raio,
                                                     c.sobreposicao, c.tipo);
        ASSERT_TRUE(caminho.has_value());
        const Perfil& p = *caminho;
        EXPECT_NE(p.flags & 3, 0);
        ASSERT_GE(p.auxiliaresAtivos, 7);
        ASSERT_GE(p.auxiliares.size(), static_cast<size_t>(p.auxiliaresAtivos));
        const char marca = marcaDoTipoEntrada(c.tipo);
        double contorno = 0;
        bool temAnterior = false;
        Ponto2 anterior{};
        for (int32_t i = 0; i < p.auxiliaresAtivos; ++i) {
            const Elemento& e = p.auxiliares[static_cast<size_t>(i)];
            if (e.tipo == tipoPonto) {
                EXPECT_EQ(e.marcaEntrada, marca);
                continue;
            }
            const Ponto2 a = extremo(1, e), b = extremo(2, e);
            // No gap between consecutive elements of the face's path.
            if (temAnterior) {
                EXPECT_NEAR(a.x, anterior.x, 1e-9) << i;
                EXPECT_NEAR(a.y, anterior.y, 1e-9) << i;
            }
            anterior = b;
            temAnterior = true;
            if (e.marcaEntrada == 0) {
                EXPECT_NEAR(foraDoInterno(a), 0, 1e-9) << i;
                EXPECT_NEAR(foraDoInterno(b), 0, 1e-9) << i;
                contorno += comprimentoIndependente(e);
            } else {
                EXPECT_EQ(e.marcaEntrada, marca) << i;
            }
            if (e.tipo == tipoCirculo) {
                // Radius, and tangency: the end on the face lies straight
                // above the centre, one radius away.
                EXPECT_NEAR(std::fabs(e.raio), c.raio, 1e-9);
                const Ponto2 naFace = std::fabs(a.y - recuo) < 1e-9 ? a : b;
                EXPECT_NEAR(naFace.y, recuo, 1e-9);
                EXPECT_NEAR(naFace.x, e.x, 1e-9);
                EXPECT_NEAR(e.y - naFace.y, c.raio, 1e-9);
            }
        }
        EXPECT_NEAR(contorno, 4 * (lado - 2 * recuo) + c.sobreposicao, 1e-9);
    }
    // A face list shorter than the contour is no face: the path claims none.
    Perfil curto = base;
    curto.auxiliaresAtivos = 2;
    const auto semFace = construirCaminhoEntrada(curto, 1, criarPontoXYZ(10, 6, 0), -pi / 2, 2, 0, TipoEntrada::arco);
    ASSERT_TRUE(semFace.has_value());
    EXPECT_EQ(semFace->flags & 3, 0);
}

// Through the statement: ANGPF then an arc entry without a radius reaches the
// nearer face along the rail.
TEST_F(Entradas, AngledProfileThroughTheStatement) {
    for (const char* l : {"PF3, PFRET, B20, H10, X0, Y0", "PFATT, PF3, ZTOP0, ZBOT-10", "ANGPF, PF3, E1, A10",
                          "P7 = X10, Y4", "PF8, ARC, PF3, P7"})
        ASSERT_EQ(executar(l), 0) << l;
    const Perfil& p = perfil(8);
    EXPECT_NE(p.flags & 3, 0);
    ASSERT_GE(p.elementosAtivos, 3);
    // The face lies 10 tan 10 degrees inside: the radius is the way from P7 down to it.
    const double recuo = 10 * std::tan(10 * pi / 180);
    EXPECT_NEAR(std::fabs(p.elementos[1].raio), 4 - recuo, 1e-9);
    ASSERT_GE(p.auxiliaresAtivos, 3);
    const Ponto2 naFace = extremo(2, p.auxiliares[1]);
    EXPECT_NEAR(naFace.x, 10, 1e-9);
    EXPECT_NEAR(naFace.y, recuo, 1e-9);
}

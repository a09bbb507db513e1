// Hatching: line counts and positions on a square, the patterns, islands,
// bounded spacings, normalised angles, colours, and the HACH statement's
// stored hatch profile; the lines over many islands against a plain search.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "statements/profiles/hachura.h"
#include "support/codigos_teste.h"

class Hachura : public AmbientePerfis {
protected:
    static Perfil hachurado(Perfil p, int32_t tipo, double anguloGraus, double passo) {
        p.tipoHachura = tipo;
        p.anguloHachura = anguloGraus / 180 * piSistema;
        p.passoHachura = passo;
        calcularCaixaPerfil(p);
        calcularLinhasHachura(p);
        return p;
    }
    // Length of the hatch lines.
    static double comprimentoTotal(const Perfil& p) {
        double total = 0;
        for (int32_t i = 0; i < p.auxiliaresAtivos; ++i) {
            double x1, y1, x2, y2;
            obterCoordenadasDoElemento(1, p.auxiliares[static_cast<size_t>(i)], x1, y1);
            obterCoordenadasDoElemento(2, p.auxiliares[static_cast<size_t>(i)], x2, y2);
            total += std::hypot(x2 - x1, y2 - y1);
        }
        return total;
    }
};

TEST_F(Hachura, SquareOfTenGivesEightCentredLinesAndThePatternsFollowTheirCycles) {
    const Perfil q = quadrado(0, 0, 10);
    const Perfil p = hachurado(q, 1, 45, 2);
    ASSERT_EQ(p.auxiliaresAtivos, 8);
    // The lines sit 0.0711 + 2k from the corner line through (0, 10): the
    // first cuts a corner triangle of leg 0.0711 * sqrt(2).
    const double margem = (10 * std::sqrt(2.0) - 14) / 2;
    double x1, y1, x2, y2;
    obterCoordenadasDoElemento(1, p.auxiliares[0], x1, y1);
    obterCoordenadasDoElemento(2, p.auxiliares[0], x2, y2);
    EXPECT_NEAR(std::hypot(x2 - x1, y2 - y1), 2 * margem, 1e-9);
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(p.auxiliares[static_cast<size_t>(i)].definicao, std::to_string(i));
    // The total length: the area divided by the spacing, less the corners.
    EXPECT_NEAR(comprimentoTotal(hachurado(q, 1, 0, 1)), 100, 10 + 1e-9);
    struct Caso {
        int32_t tipo;
        int32_t linhas;
        std::set<std::string> estilos;
    };
    for (const Caso& c : {Caso{2, 6, {"0"}}, Caso{3, 8, {"0", "2"}}, Caso{4, 8, {"2"}}, Caso{5, 16, {"0"}},
                          Caso{7, 8, {"0"}}}) {
        SCOPED_TRACE(c.tipo);
        const Perfil h = hachurado(q, c.tipo, 45, 2);
        EXPECT_EQ(h.auxiliaresAtivos, c.linhas);
        std::set<std::string> estilos;
        for (int32_t i = 0; i < h.auxiliaresAtivos; ++i) estilos.insert(h.auxiliares[static_cast<size_t>(i)].nome);
        EXPECT_EQ(estilos, c.estilos);
    }
    // Type 6: every third line at 45 degrees and every line at 0 degrees.
    const Perfil seis = hachurado(q, 6, 45, 2);
    EXPECT_EQ(seis.auxiliaresAtivos, 3 + 5);
    EXPECT_EQ(hachurado(q, 0, 45, 2).auxiliaresAtivos, 0);
}

TEST_F(Hachura, RingIsHatchedBetweenItsContoursOnly) {
    Perfil anel = quadrado(0, 0, 10);
    const Perfil furo = quadrado(2.5, 2.5, 5, true);
    for (int32_t i = 0; i < 4; ++i) anel.elementos.push_back(furo.elementos[static_cast<size_t>(i)]);
    anel.elementosAtivos = 8;
    const Perfil h = hachurado(anel, 1, 0, 1);
    // Lines at y = 0 to 9 (the one along the top edge crosses nothing), those
    // at 3 to 7 less the 5 of the hole.
    EXPECT_NEAR(comprimentoTotal(h), 100 - 5 * 5, 1e-9);
    for (int32_t i = 0; i < h.auxiliaresAtivos; ++i) {
        double x1, y1, x2, y2;
        obterCoordenadasDoElemento(1, h.auxiliares[static_cast<size_t>(i)], x1, y1);
        obterCoordenadasDoElemento(2, h.auxiliares[static_cast<size_t>(i)], x2, y2);
        const double mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
        EXPECT_FALSE(mx > 2.5 && mx < 7.5 && my > 2.5 && my < 7.5);
    }
}

TEST_F(Hachura, SpacingsAreBoundedAndNegativeAnglesNormalised) {
    const Perfil q = quadrado(0, 0, 10);
    EXPECT_EQ(hachurado(q, 1, 45, -2).auxiliaresAtivos, 8);
    EXPECT_EQ(hachurado(q, 1, 45, 0).auxiliaresAtivos, 8);
    // A tiny spacing is raised to the minimum: a bounded count.
    const Perfil fino = hachurado(q, 1, 0, 1e-12);
    EXPECT_LE(fino.auxiliaresAtivos, 10 / passoMinimoHachura + 1);
    EXPECT_GT(fino.auxiliaresAtivos, 900);
    // -45 degrees hatches as 135 degrees.
    EXPECT_EQ(hachurado(q, 1, -45, 2).auxiliaresAtivos, hachurado(q, 1, 135, 2).auxiliaresAtivos);
    EXPECT_GT(hachurado(q, 1, -45, 2).auxiliaresAtivos, 0);
    // A huge sheet at the minimum spacing stops at the line cap.
    const Perfil grande = hachurado(quadrado(0, 0, 10000), 1, 0, 0.01);
    EXPECT_LE(grande.auxiliaresAtivos, limiteLinhasHachura + 1);
    // The record keeps the spacing the lines are drawn at: the one widened,
    // the one asked for where it was drawn so.
    EXPECT_EQ(fino.passoHachura, passoMinimoHachura);
    EXPECT_NEAR(grande.passoHachura, 10000.0 / limiteLinhasHachura, 1e-12);
    EXPECT_EQ(hachurado(q, 1, 45, -2).passoHachura, -2);
    EXPECT_EQ(hachurado(q, 1, 45, 0).passoHachura, 0);
    // A cross hatching too fine for its wider pass draws both passes at one
    // spacing, the one kept: a strip 10000 by 100 at 0.01 is drawn 0.05
    // apart both ways (2001 lines across it, 200001 along it).
    const Perfil cruzada = hachurado(poligonoFechado({{0, 0}, {10000, 0}, {10000, 100}, {0, 100}}), 5, 0, 0.01);
    EXPECT_NEAR(cruzada.passoHachura, 10000.0 / limiteLinhasHachura, 1e-12);
    EXPECT_NEAR(cruzada.auxiliaresAtivos, 2001 + 200001, 4);
}

TEST_F(Hachura, StatementStoresAHatchProfileAndPFFormSetsAttributes) {
    ASSERT_EQ(executar("PF1, PFRET, B10, H10, X0, Y0"), 0);
    ASSERT_EQ(executar("HACH, PF1"), 0);
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, 2);
    EXPECT_EQ(perfil(2).elementosAtivos, -1);
    EXPECT_EQ(perfil(2).auxiliaresAtivos, 8);
    EXPECT_EQ(perfil(2).tipoHachura, 1);
    ASSERT_EQ(executar("HACH, PF1, COLOR4, A30, OVT3"), 0);
    EXPECT_EQ(perfil(3).corHachura, 128);
    EXPECT_NEAR(perfil(3).anguloHachura, 30 / 180.0 * piSistema, 1e-15);
    // The hatch profile's slot is not free for the next profile.
    ASSERT_EQ(executar("PF999999, PFRET, B5, H5, X20, Y0"), 0);
    EXPECT_TRUE(existePerfil(4));
    ASSERT_EQ(executar("PF1, HACH, HT3, HC4"), 0);
    EXPECT_EQ(perfil(1).corHachura, 4);
    EXPECT_EQ(perfil(1).tipoHachura, 3);
    EXPECT_EQ(perfil(1).auxiliaresAtivos, 8);
    struct Falha {
        const char* linha;
        int32_t mensagem;
    };
    for (const Falha& f : {Falha{"HACH, PF1, COLOR16777216", 113}, Falha{"HACH, OVT2", 113},
                           Falha{"HACH, PF9", 61}, Falha{"PF1, HACH, COLOR99999999", 113}}) {
        SCOPED_TRACE(f.linha);
        const int32_t antes = documentoAtual.maiorNumeroPerfil;
        plataforma::roteiro::responderCaixa(1);
        EXPECT_NE(executar(f.linha), 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(f.mensagem));
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, antes);
    }
    EXPECT_EQ(perfil(1).corHachura, 4);
}

// HACH over many islands (drawn counter-clockwise, turned by the statement): along every
// horizontal hatch line the hatched length is the plate's width less the
// islands that line crosses, and no line runs inside an island.
TEST_F(Hachura, ManyIslandsAreLeftOutOfEveryLine) {
    ASSERT_EQ(executar("PF1, PFRET, B100, H50, X0, Y0"), 0);
    std::string linha = "HACH, PF1";
    struct Ilha {
        double x, y;
    };
    std::vector<Ilha> ilhas;
    for (int k = 0; k < 24; ++k) {
        const Ilha ilha{4.0 + 12.0 * (k % 8) + (k / 8), 5.0 + 15.0 * (k / 8)};
        ilhas.push_back(ilha);
        const int32_t n = k + 2;
        ASSERT_EQ(executar("PF" + std::to_string(n) + ", PFRET, B4.5, H4.5, X" + std::to_string(static_cast<int>(ilha.x)) +
                           ", Y" + std::to_string(static_cast<int>(ilha.y))),
                  0);
        linha += ", PFI" + std::to_string(n);
    }
    ASSERT_EQ(executar(linha + ", A0, OVT0.7"), 0);
    const Perfil& h = perfil(documentoAtual.maiorNumeroPerfil);
    ASSERT_GT(h.auxiliaresAtivos, 60);
    std::map<long long, double> porAltura;  // by height in micrometres
    for (int32_t i = 0; i < h.auxiliaresAtivos; ++i) {
        double x1, y1, x2, y2;
        obterCoordenadasDoElemento(1, h.auxiliares[static_cast<size_t>(i)], x1, y1);
        obterCoordenadasDoElemento(2, h.auxiliares[static_cast<size_t>(i)], x2, y2);
        ASSERT_NEAR(y1, y2, 1e-9);
        porAltura[std::llround(y1 * 1e6)] += std::fabs(x2 - x1);
        for (const Ilha& ilha : ilhas) {
            const double xm = (x1 + x2) / 2;
            EXPECT_FALSE(xm > ilha.x && xm < ilha.x + 4.5 && y1 > ilha.y && y1 < ilha.y + 4.5) << y1;
        }
    }
    for (const auto& [micrometros, comprimento] : porAltura) {
        const double y = static_cast<double>(micrometros) / 1e6;
        double esperado = 100;
        for (const Ilha& ilha : ilhas)
            if (y > ilha.y + 1e-9 && y < ilha.y + 4.5 - 1e-9) esperado -= 4.5;
        EXPECT_NEAR(comprimento, esperado, 1e-9) << y;
    }
}

// Islands that touch each other, overlap, nest, lie on the outline or stand
// alone: along every horizontal line the hatched length is the plate's width
// less the union of the islands' spans at that height (reckoned here
// interval by interval), whichever way the islands meet.
TEST_F(Hachura, TouchingNestedAndOutlineIslandsLeaveTheirUnionOut) {
    ASSERT_EQ(executar("PF1, PFRET, B100, H50, X0, Y0"), 0);
    struct Ilha {
        double b, h, x, y;
    };
    const std::vector<Ilha> ilhas = {
        {10, 5, 5, 5},  {10, 5, 15, 5}, {10, 5, 25, 5},   // a row sharing edges
        {20, 20, 40, 10}, {5, 5, 45, 15},                // one inside another
        {10, 10, 70, 5}, {10, 10, 75, 10},               // overlapping
        {5, 5, 0, 30},  {5, 5, 95, 40},                  // on the outline
        {4, 4, 10, 40}, {4, 4, 20, 40}, {4, 4, 60, 38},  // alone
    };
    std::string linha = "HACH, PF1";
    for (size_t k = 0; k < ilhas.size(); ++k) {
        const Ilha& i = ilhas[k];
        const std::string n = std::to_string(k + 2);
        char texto[160];
        std::snprintf(texto, sizeof texto, "PF%s, PFRET, B%g, H%g, X%g, Y%g", n.c_str(), i.b, i.h, i.x, i.y);
        ASSERT_EQ(executar(texto), 0) << texto;
        linha += ", PFI" + n;
    }
    ASSERT_EQ(executar(linha + ", A0, OVT0.7"), 0);
    const Perfil& h = perfil(documentoAtual.maiorNumeroPerfil);
    std::map<long long, double> porAltura;  // by height in micrometres
    for (int32_t i = 0; i < h.auxiliaresAtivos; ++i) {
        double x1, y1, x2, y2;
        obterCoordenadasDoElemento(1, h.auxiliares[static_cast<size_t>(i)], x1, y1);
        obterCoordenadasDoElemento(2, h.auxiliares[static_cast<size_t>(i)], x2, y2);
        porAltura[std::llround(y1 * 1e6)] += std::fabs(x2 - x1);
    }
    ASSERT_GT(porAltura.size(), 60u);
    for (const auto& [micrometros, comprimento] : porAltura) {
        const double y = static_cast<double>(micrometros) / 1e6;
        std::vector<std::pair<double, double>> vaos;
        for (const Ilha& i : ilhas)
            if (y > i.y && y < i.y + i.h) vaos.emplace_back(std::max(i.x, 0.0), std::min(i.x + i.b, 100.0));
        std::sort(vaos.begin(), vaos.end());
        double coberto = 0, fim = -1;
        for (const auto& [a, b] : vaos) {
            if (b <= fim) continue;
            coberto += b - std::max(a, fim);
            fim = b;
        }
        EXPECT_NEAR(comprimento, 100 - coberto, 1e-9) << y;
    }
}

// Islands that cover the whole main profile leave nothing to hatch, whatever
// islands follow: the region is the main profile less all of them, never an
// island's own inside.
TEST_F(Hachura, IslandsCoveringTheProfileLeaveNoLines) {
    for (const char* linha : {"PF1, PFRET, B10, H10, X0, Y0", "PF2, PFRET, B20, H20, X-5, Y-5",
                              "PF3, PFRET, B4, H4, X30, Y0"})
        ASSERT_EQ(executar(linha), 0) << linha;
    ASSERT_EQ(executar("HACH, PF1, PFI2, PFI3, OVT1"), 0);
    EXPECT_EQ(perfil(documentoAtual.maiorNumeroPerfil).auxiliaresAtivos, 0);
}

namespace {

// The hatch lines of a profile as the plain search makes them, every line
// against every element: the routine may look only at the elements near
// each line, and must give these lines bit for bit, in this order. The
// crossings, the pairing and the line records follow the hatching's rules
// step by step (the same sums, so the same bits).
struct Cruzamento {
    double ao, x, y;
    int32_t elemento;
};

void cruzarElemento(const Elemento& e, int32_t i, double c, double s, double h, std::vector<Cruzamento>& saida) {
    const double nx = -s, ny = c;
    double ax, ay, bx, by;
    if (tipoComoReta(e.tipo)) {
        obterCoordenadasDoElemento(1, e, ax, ay);
        obterCoordenadasDoElemento(2, e, bx, by);
        const double da = ax * nx + ay * ny - h, db = bx * nx + by * ny - h;
        if ((da > 0) == (db > 0)) return;
        const double t = da / (da - db);
        const double x = ax + t * (bx - ax), y = ay + t * (by - ay);
        saida.push_back({x * c + y * s, x, y, i});
        return;
    }
    if (e.tipo != tipoCirculo) return;
    const double r = std::fabs(e.raio);
    const double hc = e.x * nx + e.y * ny - h;
    if (!(std::fabs(hc) < r)) return;
    const double q = std::sqrt(r * r - hc * hc);
    if (2 * q < 2 * toleranciaGeometrica) return;
    obterCoordenadasDoElemento(1, e, ax, ay);
    obterCoordenadasDoElemento(2, e, bx, by);
    const double a1 = std::atan2(ay - e.y, ax - e.x), a2 = std::atan2(by - e.y, bx - e.x);
    const double volta = doisPiSistema;
    double arcoTotal = e.raio > 0 ? std::fmod(a2 - a1 + 2 * volta, volta) : std::fmod(a1 - a2 + 2 * volta, volta);
    if (arcoTotal < 1e-12 && std::fabs(std::fabs(e.fim - e.inicio) - volta) < 1e-9) arcoTotal = volta;
    const double fx = e.x - hc * nx, fy = e.y - hc * ny;
    for (double lado : {-1.0, 1.0}) {
        const double x = fx + lado * q * c, y = fy + lado * q * s;
        const double th = std::atan2(y - e.y, x - e.x);
        const double desde = e.raio > 0 ? std::fmod(th - a1 + 2 * volta, volta) : std::fmod(a1 - th + 2 * volta, volta);
        if (desde < arcoTotal) saida.push_back({x * c + y * s, x, y, i});
    }
}

// The lines of p (its box already computed), every element tried on every line.
std::vector<Elemento> linhasDeReferencia(const Perfil& p) {
    std::vector<Elemento> linhas;
    double passo = std::fabs(p.passoHachura);
    if (passo == 0 || !std::isfinite(passo)) passo = 2;
    passo = std::max(passo, passoMinimoHachura);
    const double a = p.anguloHachura;
    std::vector<std::pair<double, std::vector<int32_t>>> passadas;
    if (p.tipoHachura == 2) passadas = {{a, {0, 0, -1}}};
    else if (p.tipoHachura == 3) passadas = {{a, {0, 2}}};
    else if (p.tipoHachura == 4) passadas = {{a, {2}}};
    else if (p.tipoHachura == 5) passadas = {{a, {0}}, {a + piSistema / 2, {0}}};
    else if (p.tipoHachura == 6) passadas = {{a, {0, -1, -1}}, {a - piSistema / 4, {0}}};
    else passadas = {{a, {0}}};
    int32_t posicao = 0;
    for (const auto& [anguloPassada, ciclo] : passadas) {
        double ang = std::fmod(anguloPassada, piSistema);
        if (ang < 0) ang += piSistema;
        const double c = std::cos(ang), s = std::sin(ang);
        const bool subindo = ang <= piSistema / 2;
        const double h1 = -p.xMin * s + (subindo ? p.yMax : p.yMin) * c;
        const double h2 = -p.xMax * s + (subindo ? p.yMin : p.yMax) * c;
        const double largura = std::fabs(h2 - h1), sentido = h2 >= h1 ? 1 : -1;
        double passoAqui = passo;
        if (largura / passoAqui > limiteLinhasHachura) passoAqui = largura / limiteLinhasHachura;
        const double k = std::nearbyint(largura / passoAqui);
        size_t noCiclo = 0;
        for (double d = (largura - k * passoAqui) / 2; d <= largura + 1e-9; d += passoAqui) {
            const int32_t valor = ciclo[noCiclo];
            noCiclo = (noCiclo + 1) % ciclo.size();
            const int32_t aqui = posicao++;
            if (valor < 0) continue;
            std::vector<Cruzamento> todos;
            for (int32_t i = 0; i < p.elementosAtivos; ++i)
                cruzarElemento(p.elementos[static_cast<size_t>(i)], i, c, s, h1 + sentido * d, todos);
            std::sort(todos.begin(), todos.end(), [](const Cruzamento& u, const Cruzamento& v) { return u.ao < v.ao; });
            std::vector<Cruzamento> distintos;
            for (const Cruzamento& t : todos)
                if (distintos.empty() ||
                    std::hypot(t.x - distintos.back().x, t.y - distintos.back().y) >= toleranciaGeometrica)
                    distintos.push_back(t);
            for (size_t j = 0; j + 1 < distintos.size(); j += 2) {
                Elemento linha;
                if (criarRetaPorDoisPontos(criarPontoXYZ(distintos[j].x, distintos[j].y, 0),
                                           criarPontoXYZ(distintos[j + 1].x, distintos[j + 1].y, 0), linha) != 0)
                    continue;
                linha.tipo = tipoReta;
                linha.definirZ(p.zTopo);
                linha.definirZFim(p.zTopo);
                linha.linhaOrigem = distintos[j].elemento;
                linha.marca = distintos[j + 1].elemento;
                linha.definicao = std::to_string(aqui);
                linha.nome = std::to_string(valor);
                linhas.push_back(std::move(linha));
            }
        }
    }
    return linhas;
}

// Every field of a line record, to compare two records whole.
auto camposDe(const Elemento& e) {
    return std::make_tuple(static_cast<int32_t>(e.tipo), static_cast<int32_t>(e.layer), e.marcaTrabalho, e.marcaEntrada,
                           e.numero, e.linhaOrigem, e.marca, e.x, e.y, e.raio, e.inicio, e.fim, e.xMin, e.xMax, e.yMin,
                           e.yMax, std::string(e.nome.vista()), std::string(e.definicao.vista()), e.z(), e.zFim(),
                           e.valorAuxiliar());
}

// A sheet with islands drawn as a user draws them (clockwise, inside the
// sheet), from a seed: squares, circles of two halves or of one whole turn,
// slots of lines and half circles, triangles; some share an edge, one meets
// the sheet's corner, one touches the sheet's side. With `emGrade` every
// coordinate and radius is whole, so that hatch lines at whole heights run
// through vertices and touch circles.
Perfil chapaComIlhas(uint32_t semente, bool emGrade) {
    std::mt19937 gerador(semente);
    auto sorteio = [&gerador](double de, double ate) {
        return std::uniform_real_distribution<double>(de, ate)(gerador);
    };
    auto medida = [&](double de, double ate) { return emGrade ? std::round(sorteio(de, ate)) : sorteio(de, ate); };
    const double largura = emGrade ? 200 : sorteio(180, 220), altura = emGrade ? 140 : sorteio(120, 150);
    std::vector<Elemento> e;
    // The sheet, counter-clockwise, its upper right corner rounded.
    const double canto = emGrade ? 10 : sorteio(5, 15);
    e.push_back(reta(0, 0, largura, 0));
    e.push_back(reta(largura, 0, largura, altura - canto));
    e.push_back(arco(largura - canto, altura - canto, canto, 0, 90));
    e.push_back(reta(largura - canto, altura, 0, altura));
    e.push_back(reta(0, altura, 0, 0));
    auto quadradoHorario = [&e](double x, double y, double b, double h) {
        e.push_back(reta(x, y, x, y + h));
        e.push_back(reta(x, y + h, x + b, y + h));
        e.push_back(reta(x + b, y + h, x + b, y));
        e.push_back(reta(x + b, y, x, y));
    };
    // On the sheet's corner, on its lower side, and two squares sharing an edge.
    quadradoHorario(0, 0, 6, 6);
    quadradoHorario(40, 0, 6, 4);
    quadradoHorario(60, 10, 5, 5);
    quadradoHorario(65, 10, 5, 5);
    for (double y = 20; y + 10 <= altura - canto; y += 12) {
        for (double x = 8; x + 10 <= largura - canto; x += 12) {
            const double cx = x + medida(3, 6), cy = y + medida(3, 6);
            switch (gerador() % 5) {
                case 0: quadradoHorario(cx - 3, cy - 3, medida(2, 6), medida(2, 6)); break;
                case 1: {
                    const double r = medida(1, 4);
                    e.push_back(arco(cx, cy, -r, 0, 180));
                    e.push_back(arco(cx, cy, -r, 180, 360));
                    break;
                }
                case 2: e.push_back(arco(cx, cy, -medida(1, 4), 0, 360)); break;
                case 3: {  // a slot: two half circles joined by two sides
                    const double r = medida(1, 2), l = medida(2, 4);
                    e.push_back(arco(cx - l, cy, -r, 270, 90));
                    e.push_back(reta(cx - l, cy + r, cx + l, cy + r));
                    e.push_back(arco(cx + l, cy, -r, 90, 270));
                    e.push_back(reta(cx + l, cy - r, cx - l, cy - r));
                    break;
                }
                default: {  // a triangle
                    const double topo = cy + medida(1, 3);
                    e.push_back(reta(cx - 3, cy - 2, cx, topo));
                    e.push_back(reta(cx, topo, cx + 3, cy - 2));
                    e.push_back(reta(cx + 3, cy - 2, cx - 3, cy - 2));
                    break;
                }
            }
        }
    }
    return perfilDe(e);
}

}  // namespace

// Sheets with many islands of lines and arcs (touching, on the outline, lines
// through vertices and along tangents), hatched in every pattern along the
// axes, across them and between them: the lines are those of the plain
// search, field for field and in its order.
TEST_F(Hachura, LinesOverManyIslandsAreThoseOfThePlainSearch) {
    size_t total = 0;
    for (uint32_t semente = 1; semente <= 8; ++semente) {
        const bool emGrade = semente % 2 == 0;
        const Perfil chapa = chapaComIlhas(semente, emGrade);
        ASSERT_GT(chapa.elementosAtivos, 150);
        for (const double angulo : {0.0, 45.0, 90.0, 135.0, 17.3, -30.0, 180.0}) {
            for (int32_t tipo = 1; tipo <= 6; ++tipo) {
                SCOPED_TRACE(testing::Message() << "seed " << semente << ", angle " << angulo << ", type " << tipo);
                Perfil p = chapa;
                p.tipoHachura = tipo;
                p.anguloHachura = angulo / 180 * piSistema;
                // On the whole-number sheets the lines run through the vertices.
                p.passoHachura = !emGrade ? 0.7 + 0.01 * semente : angulo == 45 ? std::sqrt(0.5) : 1;
                p.zTopo = 2.5;
                calcularCaixaPerfil(p);
                const std::vector<Elemento> esperadas = linhasDeReferencia(p);
                calcularLinhasHachura(p);
                ASSERT_EQ(p.auxiliaresAtivos, static_cast<int32_t>(esperadas.size()));
                for (size_t i = 0; i < esperadas.size(); ++i)
                    ASSERT_EQ(camposDe(p.auxiliares[i]), camposDe(esperadas[i])) << "line " << i;
                total += esperadas.size();
            }
        }
    }
    EXPECT_GT(total, 100000u);
}

// Profiles made of imported drawings (DXF statement with GPF), checked over
// drawings drawn at random from seeds (support/gerador_contornos.h) and over
// the drawings those and the users found wrong, kept as table cases: every
// closed outline becomes exactly one profile of its true area within 0.1 %,
// every outline that cannot close is named in the import's box, and the
// chaining ends on any input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "language/despacho.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "platform/roteiro.h"
#include "statements/profiles/encadeamento_perfis.h"
#include "support/ambiente_teste.h"
#include "support/area_perfil.h"
#include "support/gerador_contornos.h"
#include "support/sistema_teste.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "vocabulary/celulas_palavras.h"

namespace {

using gerador::numero;

// What an import left: the areas of its profiles (by the independent
// formula), the text of its box, if any, and every outline it left out (the
// box names only the first ones).
struct Resultado {
    std::vector<double> areas;
    std::string caixa;
    int caixas = 0;
    std::vector<std::string> deixados;
};

// Whether the box names the outlines left out as the import's list has
// them: its first lines one for one, then "... (N)" with N the count of them
// all when there are more.
::testing::AssertionResult caixaDaLista(const Resultado& r) {
    if (r.deixados.empty()) return r.caixa.empty() ? ::testing::AssertionSuccess()
                                                   : ::testing::AssertionFailure() << "a box and no outline left out";
    std::string esperado = obterMensagemGeral(CodigoMensagem{2209, 1});
    constexpr size_t mostrados = 20;
    for (size_t i = 0; i < r.deixados.size() && i < mostrados; ++i) esperado += "\n" + r.deixados[i];
    if (r.deixados.size() > mostrados) esperado += "\n... (" + std::to_string(r.deixados.size()) + ")";
    if (r.caixa == esperado + "\n") return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the box\n" << r.caixa << "against\n" << esperado;
}

class PropriedadesGPF : public ::testing::Test {
protected:
    SistemaTeste sistema{2};
    PastaTemporaria pasta;

    Resultado importar(const std::string& dxf) {
        documentoAtual = Documento{};
        plataforma::roteiro::limpar();
        plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
        const std::string caminho = pasta / "desenho.dxf";
        std::ofstream(caminho, std::ios::binary) << dxf;
        Resultado r;
        const CodigoMensagem codigo = executarLinha("DXF, \"" + caminho + "\", NDT, GPF", ModoLinha::executar);
        EXPECT_EQ(codigo, 0) << ultimoErro.textoErro1;
        for (int32_t n = 1; n <= documentoAtual.maiorNumeroPerfil; ++n) {
            const Perfil& p = documentoAtual.tabelaPerfis[static_cast<size_t>(n)];
            if (p.elementosAtivos > 0) r.areas.push_back(std::fabs(apoio::areaDosElementos(p)));
        }
        for (const auto& registro : plataforma::roteiro::registros())
            if (registro.tipo == "caixa") r.caixa += registro.texto + "\n", ++r.caixas;
        r.deixados = contornosDeixadosNaImportacao();
        if (r.caixas <= 1) EXPECT_TRUE(caixaDaLista(r));
        return r;
    }
};

// The pieces of the outlines left out, summed over every one of them ("L5,
// 3: why"), also those the box leaves unnamed past its first lines.
int pecasNomeadas(const Resultado& r) {
    int soma = 0;
    for (const std::string& deixado : r.deixados) {
        const size_t virgula = deixado.find(", "), dois = deixado.find(": ");
        EXPECT_TRUE(virgula != std::string::npos && dois != std::string::npos && virgula < dois) << deixado;
        if (virgula == std::string::npos || dois == std::string::npos || dois < virgula) continue;
        const std::string n = deixado.substr(virgula + 2, dois - virgula - 2);
        EXPECT_TRUE(!n.empty() && std::all_of(n.begin(), n.end(), ::isdigit)) << deixado;
        if (!n.empty() && std::all_of(n.begin(), n.end(), ::isdigit)) soma += std::stoi(n);
    }
    return soma;
}

// Whether the profiles' areas are the expected ones, one for one, each
// within 0.1 % or within its allowance from `folgas` (one for each expected
// area, when given), whichever is wider; the failure said.
::testing::AssertionResult mesmasAreas(std::vector<double> feitas, const std::vector<double>& esperadas,
                                       const std::vector<double>& folgas = {}) {
    std::vector<std::pair<double, double>> esperado;
    for (size_t i = 0; i < esperadas.size(); ++i) esperado.push_back({esperadas[i], i < folgas.size() ? folgas[i] : 0});
    std::sort(feitas.begin(), feitas.end());
    std::sort(esperado.begin(), esperado.end());
    std::string texto;
    for (double a : feitas) texto += " " + numero(a);
    texto += " against";
    for (const auto& [a, folga] : esperado) texto += " " + numero(a);
    if (feitas.size() != esperado.size())
        return ::testing::AssertionFailure() << feitas.size() << " profiles for " << esperado.size() << " outlines:" << texto;
    for (size_t i = 0; i < feitas.size(); ++i)
        if (!(std::fabs(feitas[i] - esperado[i].first) <= std::max(esperado[i].first * 0.001, esperado[i].second)))
            return ::testing::AssertionFailure() << "area " << i << " wrong:" << texto;
    return ::testing::AssertionSuccess();
}

void verificar(const Resultado& r, const gerador::Desenho& d) {
    std::string formas;
    for (const std::string& n : d.nomes) formas += n + "; ";
    EXPECT_TRUE(mesmasAreas(r.areas, d.areas, d.folgas)) << formas;
    EXPECT_EQ(pecasNomeadas(r), d.pecasAbertas) << formas << "\n" << r.caixa;
}

// DXF entities of the table cases below.
std::string linha(double x1, double y1, double x2, double y2) {
    return "0\nLINE\n8\n0\n10\n" + numero(x1) + "\n20\n" + numero(y1) + "\n11\n" + numero(x2) + "\n21\n" + numero(y2) + "\n";
}
std::string arco(double x, double y, double r, double a1, double a2) {
    return "0\nARC\n8\n0\n10\n" + numero(x) + "\n20\n" + numero(y) + "\n40\n" + numero(r) + "\n50\n" + numero(a1) +
           "\n51\n" + numero(a2) + "\n";
}
std::string circulo(double x, double y, double r) {
    return "0\nCIRCLE\n8\n0\n10\n" + numero(x) + "\n20\n" + numero(y) + "\n40\n" + numero(r) + "\n";
}
std::string polilinhaLeve(const std::vector<gerador::Vertice>& v, bool fechada = true) {
    std::string t = "0\nLWPOLYLINE\n8\n0\n90\n" + std::to_string(v.size()) + "\n70\n" + (fechada ? "1" : "0") + "\n";
    for (const gerador::Vertice& p : v) {
        t += "10\n" + numero(p.x) + "\n20\n" + numero(p.y) + "\n";
        if (p.bojo != 0) t += "42\n" + numero(p.bojo) + "\n";
    }
    return t;
}
// An ELLIPSE about (x, y), its major axis's end at (ax, ay) from there, seen
// from below (its normal pointing down).
std::string elipseDeBaixo(double x, double y, double ax, double ay, double razao, double s, double e) {
    return "0\nELLIPSE\n8\n0\n10\n" + numero(x) + "\n20\n" + numero(y) + "\n11\n" + numero(ax) + "\n21\n" +
           numero(ay) + "\n40\n" + numero(razao) + "\n41\n" + numero(s) + "\n42\n" + numero(e) +
           "\n210\n0\n220\n0\n230\n-1\n";
}
std::string desenho(const std::string& entidades) { return "0\nSECTION\n2\nENTITIES\n" + entidades + "0\nENDSEC\n0\nEOF\n"; }

// n LINEs of 10 one above the other, 3 apart: n outlines that cannot close.
std::string linhasSoltas(int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += linha(0, 3 * i, 10, 3 * i);
    return t;
}

// A circle of n sides whose radius waves: 50 (1 + 0.1 sin 7a).
std::vector<gerador::Vertice> circuloOndulado(int n) {
    std::vector<gerador::Vertice> v;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n, r = 50 * (1 + 0.1 * std::sin(7 * a));
        v.push_back({r * std::cos(a), r * std::sin(a), 0});
    }
    return v;
}

double areaDe(const std::vector<gerador::Vertice>& v) { return std::fabs(gerador::areaContorno({v})); }

// The same n-gon as LINEs, the last one ending `folga` off the first's start.
std::string ladosComFolga(int n, double folga) {
    const std::vector<gerador::Vertice> v = circuloOndulado(n);
    std::string t;
    for (int i = 0; i < n; ++i) {
        const gerador::Vertice& p = v[static_cast<size_t>(i)];
        const gerador::Vertice& q = v[static_cast<size_t>((i + 1) % n)];
        t += linha(p.x, p.y, q.x + (i + 1 == n ? folga : 0), q.y);
    }
    return t;
}

// A regular n-gon of LINEs round (cx, cy), each end moved by up to
// `perturbacao` in a direction drawn from a fixed seed: the sides of a
// curve flattened so finely that neighbours are nearly collinear, whose
// joins are off by rounding.
std::string ladosPerturbados(int n, double raio, double cx, double cy, double perturbacao) {
    gerador::Aleatorio g(75);
    std::string t;
    std::vector<std::pair<double, double>> inicios, fins;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n, x = cx + raio * std::cos(a), y = cy + raio * std::sin(a);
        inicios.push_back(gerador::perturbado(g, x, y, perturbacao));
        fins.push_back(gerador::perturbado(g, x, y, perturbacao));
    }
    for (size_t i = 0; i < inicios.size(); ++i) {
        const auto& [x2, y2] = fins[(i + 1) % fins.size()];
        t += linha(inicios[i].first, inicios[i].second, x2, y2);
    }
    return t;
}
double areaPoligono(int n, double raio) { return n / 2.0 * raio * raio * std::sin(2 * M_PI / n); }

// A star of `pontas` points of radius `raio`, its notches at `interno`,
// starting at a notch.
std::vector<gerador::Vertice> estrela(int pontas, double raio, double interno) {
    std::vector<gerador::Vertice> v;
    for (int i = 0; i < 2 * pontas; ++i) {
        const double a = M_PI * i / pontas, r = i % 2 ? raio : interno;
        v.push_back({r * std::cos(a), r * std::sin(a), 0});
    }
    return v;
}

// Drawings that were found wrong, by users and by the generator below: each
// gives its profiles of these areas and names this many pieces left out,
// with the reason where it matters.
TEST_F(PropriedadesGPF, DrawingsFoundWrongStayRight) {
    const double meioDisco = M_PI * 50;
    struct Caso {
        const char* nome;
        std::string entidades;
        std::vector<double> areas;
        int pecasNomeadas;
        std::vector<CodigoMensagem> razoes;
    };
    const Caso casos[] = {
        // Half discs away from the origin: the chain closed at the crossing
        // of its last and first element nearest a pick left from before,
        // the far end of the diameter, and the outline was lost.
        {"ARC 270 to 90 and its diameter", arco(70, 25, 10, 270, 90) + linha(70, 35, 70, 15), {meioDisco}, 0, {}},
        {"ARC 180 to 360 and its diameter", arco(-130, 40, 10, 180, 360) + linha(-120, 40, -140, 40), {meioDisco}, 0, {}},
        {"ARC -90 to 90 and its diameter", arco(500, -300, 10, -90, 90) + linha(500, -290, 500, -310), {meioDisco}, 0, {}},
        {"LWPOLYLINE of two vertices, bulge 1 on the first", polilinhaLeve({{70, 15, 1}, {70, 35, 0}}), {meioDisco}, 0, {}},
        // The diameter's ends 0.004 and 0.003 off the arc's: the chain comes
        // back to its first element just before or after its start.
        {"half disc whose diameter misses the arc's ends", arco(70, 25, 10, 270, 90) + linha(70.002, 35.003, 69.998, 14.997),
         {meioDisco}, 0, {}},
        // A chain closed on its first element ended the import: the hole
        // after it got no profile and no word.
        {"plate, round hole and half disc",
         polilinhaLeve({{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {0, 50, 0}}) + circulo(30, 25, 10) +
             polilinhaLeve({{70, 15, 1}, {70, 35, 0}}),
         {5000, M_PI * 100, meioDisco}, 0, {}},
        // Pieces shorter than the joining tolerance: the chain went back and
        // forth between the last two without end; now it ends, open.
        {"five LINEs shorter than the joining tolerance",
         linha(152.1297422222, 37.3886325, 152.1253155556, 37.3782652778) +
             linha(152.1253155556, 37.3782652778, 152.1216766667, 37.3690930556) +
             linha(152.1216766667, 37.3690930556, 152.1187811111, 37.3612430556) +
             linha(152.1187811111, 37.3612430556, 152.1165855556, 37.3548416667) +
             linha(152.1165855556, 37.3548416667, 152.1150458333, 37.3500158333),
         {}, 5, {CodigoMensagem{2209, 2}}},
        // More outlines left out than the box names: every piece is still
        // counted, those past the box's last line too.
        {"twenty-five loose LINEs", linhasSoltas(25), {}, 25, {CodigoMensagem{2209, 2}}},
        // The last end within the joining tolerance of the joint after the
        // first piece: the chain took its first piece again, reversed, and
        // named one piece more than was drawn.
        {"four LINEs, the last ending 0.007 off the joint of the first two",
         linha(0, 0, 10, 0) + linha(10, 0, 5, 10) + linha(5, 10, 20, 10) + linha(20, 10, 10.006, 0.004), {}, 4,
         {CodigoMensagem{2209, 2}}},
        // The trim makes the centre mark two diameters: no half disc of the
        // hole is cut, and the box says why.
        {"hole with its centre mark", circulo(0, 0, 10) + linha(-12, 0, 12, 0) + linha(0, -12, 0, 12), {}, 3,
         {CodigoMensagem{2209, 6}}},
        {"star drawn as one closed LWPOLYLINE",
         polilinhaLeve({{0, 10, 0}, {5.88, -8.09, 0}, {-9.51, 3.09, 0}, {9.51, 3.09, 0}, {-5.88, -8.09, 0}}), {}, 5,
         {CodigoMensagem{2209, 5}}},
        {"bow tie drawn as one closed LWPOLYLINE", polilinhaLeve({{0, 0, 0}, {30, 10, 0}, {30, 0, 0}, {0, 10, 0}}), {}, 4,
         {CodigoMensagem{2209, 5}}},
        // Started at an end of its minor axis, the ellipse is cut into pieces
        // symmetric about its sharp ends: the two there, shorter than the
        // joining tolerance, lie on one circle, and the second was taken for
        // the first drawn again; the chain ended there, in three outlines.
        {"small ELLIPSE started at an end of its minor axis",
         elipseDeBaixo(-0.0855157692400486, -0.0630216038704119, 0.0788479338099187, -0.012665721156476, 0.868642887179131,
                       M_PI / 2, 5 * M_PI / 2),
         {M_PI * (std::pow(0.0788479338099187, 2) + std::pow(0.012665721156476, 2)) * 0.868642887179131}, 0, {}},
        // Neighbouring sides so nearly parallel that their carriers met
        // nowhere: the outline was split, "its ends do not meet".
        {"wavy circle of 5,000 vertices", polilinhaLeve(circuloOndulado(5000)), {areaDe(circuloOndulado(5000))}, 0, {}},
        {"297 LINEs whose ends meet within 1e-13", ladosComFolga(297, 1e-13), {areaDe(circuloOndulado(297))}, 0, {}},
        // Nearly collinear neighbours whose ends are up to 0.0025 off: their
        // carriers cross about a metre away, behind one side or past the
        // next, and a side joined there ran backwards ("Element direction
        // inverse of profile direction"): the outline got no profile.
        {"circle of 5,000 LINEs far out, ends 0.0025 off", ladosPerturbados(5000, 500, 20000, -3000, 0.0025),
         {areaPoligono(5000, 500)}, 0, {}},
        // A star 0.16 across whose notches lie 0.0075 apart, its sides 0.05
        // long: back at the notch before its start, the chain closed there,
        // across the last point, and that point became a sliver of its own.
        {"star of 25 points 0.16 across, notches 0.0075 apart", polilinhaLeve(estrela(25, 0.08, 0.03)),
         {areaDe(estrela(25, 0.08, 0.03))}, 0, {}},
        // Products of coordinates of 1e6 round off 1e-4 of a tiny outline's
        // area of 0.001: measured about the origin, it came out wrong.
        {"triangle of sides 0.05, 1.3e6 from the origin",
         polilinhaLeve({{957386.3 + 0, -885105.7 + 0, 0}, {957386.3 + 0.0433, -885105.7 + 0.025, 0},
                        {957386.3 + 0, -885105.7 + 0.05, 0}}),
         {areaDe({{0, 0, 0}, {0.0433, 0.025, 0}, {0, 0.05, 0}})}, 0, {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Resultado r = importar(desenho(caso.entidades));
        EXPECT_TRUE(mesmasAreas(r.areas, caso.areas));
        EXPECT_EQ(pecasNomeadas(r), caso.pecasNomeadas) << r.caixa;
        for (const CodigoMensagem& razao : caso.razoes)
            EXPECT_NE(r.caixa.find(obterMensagemGeral(razao)), std::string::npos) << r.caixa;
    }
}

// Closed outlines that cross each other, run along each other one inside
// the other, or have a corner on another's side, where one crosses there:
// each is left out and named ("it crosses or overlaps another outline"),
// whatever it is drawn of; crossed by loose lines only, it is named as a
// hole with its centre mark is. Outlines that only touch at a point, nested
// ones apart, and outlines each drawn whole that share a side or a corner
// from outside, are profiles. A case's named pieces are those of every
// outline left out.
TEST_F(PropriedadesGPF, OutlinesThatCrossOrOverlapEachOtherAreNamedNotCut) {
    using V = std::vector<gerador::Vertice>;
    const auto quadrado = [](double x1, double y1, double x2, double y2) {
        return polilinhaLeve({{x1, y1, 0}, {x2, y1, 0}, {x2, y2, 0}, {x1, y2, 0}});
    };
    const auto quadradoDeLinhas = [](double x1, double y1, double x2, double y2) {
        return linha(x1, y1, x2, y1) + linha(x2, y1, x2, y2) + linha(x2, y2, x1, y2) + linha(x1, y2, x1, y1);
    };
    const CodigoMensagem cruzaOutro{2209, 7}, linhasCruzam{2209, 6}, bifurca{2209, 4};
    const double pi = M_PI;
    struct Caso {
        const char* nome;
        std::string entidades;
        std::vector<double> areas;
        int pecasNomeadas;  // -1: pieces of a curve, not counted here
        CodigoMensagem razao;
    };
    const Caso casos[] = {
        {"two squares over each other's corner", quadrado(20, 20, 60, 60) + quadrado(40, 40, 80, 80), {}, 8, cruzaOutro},
        {"the same squares of LINEs", quadradoDeLinhas(20, 20, 60, 60) + quadradoDeLinhas(40, 40, 80, 80), {}, 8, cruzaOutro},
        {"two circles that cross", circulo(0, 0, 10) + circulo(15, 0, 10), {}, 2, cruzaOutro},
        {"a circle crossed by a square", circulo(0, 0, 10) + quadrado(5, -5, 25, 5), {}, 5, cruzaOutro},
        {"a pitch circle through four bolt holes, in a plate",
         quadrado(-30, -30, 30, 30) + circulo(0, 0, 20) + circulo(20, 0, 3) + circulo(-20, 0, 3) + circulo(0, 20, 3) +
             circulo(0, -20, 3),
         {3600}, 5, cruzaOutro},
        {"small squares straddling a part's edge, a hole inside",
         quadrado(0, 0, 100, 50) + quadrado(95, 10, 105, 20) + quadrado(40, 45, 50, 55) + circulo(50, 25, 5), {25 * pi}, 12,
         cruzaOutro},
        {"a half disc of an ARC and a LINE across a circle", arco(10, 0, 6, 90, 270) + linha(10, -6, 10, 6) + circulo(0, 0, 8),
         {}, 3, cruzaOutro},
        {"an ELLIPSE across a square", quadrado(0, 0, 20, 20) + elipseDeBaixo(20, 10, 8, 0, 0.5, 0, 2 * pi), {}, -1, cruzaOutro},
        // Along a side from inside: the two hold the same material there.
        {"a square inside another, along part of its side", quadrado(0, 0, 10, 10) + quadrado(4, 2, 10, 8), {}, 7,
         cruzaOutro},
        {"a diamond whose corners lie on a square's side, crossing it",
         quadrado(0, 0, 10, 10) + polilinhaLeve(V{{10, 3, 0}, {13, 5, 0}, {10, 7, 0}, {7, 5, 0}}), {}, 8, cruzaOutro},
        {"a square crossed by a loose LINE", quadrado(0, 0, 10, 10) + linha(-5, 5, 15, 5), {}, 5, linhasCruzam},
        // Touching at a point, and nested apart: no crossing.
        {"a circle touching a square's side from outside", quadrado(0, 0, 10, 10) + circulo(15, 5, 5), {100, 25 * pi}, 0, 0},
        {"a diamond inside a square, one corner on its side",
         quadrado(0, 0, 10, 10) + polilinhaLeve(V{{10, 5, 0}, {7, 8, 0}, {4, 5, 0}, {7, 2, 0}}), {100, 18}, 0, 0},
        {"a circle touching another from inside", circulo(0, 0, 10) + circulo(5, 0, 5), {100 * pi, 25 * pi}, 0, 0},
        {"a square holding a circle apart", quadrado(0, 0, 10, 10) + circulo(5, 5, 3), {100, 9 * pi}, 0, 0},
        {"two squares apart", quadrado(0, 0, 10, 10) + quadrado(20, 0, 30, 10), {100, 100}, 0, 0},
        // Sharing a side or a corner, each drawn whole: a part each (which
        // the cut finds too near the other), not one outline round both.
        {"a square whose side runs along part of another's", quadrado(0, 0, 10, 10) + quadrado(10, 2, 20, 8),
         {100, 60}, 0, 0},
        {"two squares sharing a whole side", quadrado(0, 0, 10, 10) + quadrado(10, 0, 20, 10), {100, 100}, 0, 0},
        {"the same squares of LINEs", quadradoDeLinhas(0, 0, 10, 10) + quadradoDeLinhas(20, 0, 10, 10), {100, 100}, 0, 0},
        {"two squares sharing a corner", quadrado(0, 0, 10, 10) + quadrado(10, 10, 20, 20), {100, 100}, 0, 0},
        // The side drawn once: one outline with a line inside it, which is
        // named where it forks from the outline.
        {"a rectangle of LINEs with a divider", linha(0, 0, 10, 0) + linha(10, 0, 20, 0) + linha(20, 0, 20, 10) +
             linha(20, 10, 10, 10) + linha(10, 10, 0, 10) + linha(0, 10, 0, 0) + linha(10, 0, 10, 10),
         {200}, 1, bifurca},
        // One square drawn twice is one part.
        {"a square drawn twice", quadrado(0, 0, 10, 10) + quadradoDeLinhas(10, 10, 0, 0), {100}, 0, 0},
        // Three copies of each side meet at every corner.
        {"a square drawn three times", quadrado(0, 0, 10, 10) + quadradoDeLinhas(10, 10, 0, 0) + quadradoDeLinhas(0, 0, 10, 10),
         {100}, 0, 0},
        // Ellipses end to end, each outline's joints and ends on the other's
        // heights (a ray along the axis passes through both tips): apart,
        // and beside a square's corner, they are parts; overlapping by a
        // sliver thinner than the joining tolerance, both are named.
        {"two ellipses end to end, apart",
         elipseDeBaixo(0, 0, 8, 0, 0.5, 0, 2 * pi) + elipseDeBaixo(16.5, 0, 8, 0, 0.5, 0, 2 * pi), {32 * pi, 32 * pi}, 0,
         0},
        {"an ellipse beside a square, a corner on the height of its tip",
         elipseDeBaixo(0, 0, 8, 0, 0.5, 0, 2 * pi) + quadrado(8.5, -3, 12.5, 0), {32 * pi, 12}, 0, 0},
        {"two ellipses end to end, overlapping by a sliver",
         elipseDeBaixo(0, 0, 8, 0, 0.5, 0, 2 * pi) + elipseDeBaixo(15.995, 0, 8, 0, 0.5, 0, 2 * pi), {}, -1, cruzaOutro},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Resultado r = importar(desenho(caso.entidades));
        EXPECT_TRUE(mesmasAreas(r.areas, caso.areas));
        if (caso.pecasNomeadas >= 0) EXPECT_EQ(pecasNomeadas(r), caso.pecasNomeadas) << r.caixa;
        if (caso.razao == 0) continue;
        EXPECT_NE(r.caixa.find(obterMensagemGeral(caso.razao)), std::string::npos) << r.caixa;
        // Two closed outlines: not the centre mark's word.
        if (caso.razao == cruzaOutro) EXPECT_EQ(r.caixa.find(obterMensagemGeral(linhasCruzam)), std::string::npos) << r.caixa;
    }
}

// Where two closed step-paths (gerador::Escrito::tracado) lie against each
// other, measured here apart from the import: the least distance between
// them, and how deep the second passes inside and outside the first.
namespace medida {
using P = apoio::P2;
double distanciaAoSegmento(P p, P a, P b) {
    const double dx = b.x - a.x, dy = b.y - a.y, l = dx * dx + dy * dy;
    const double t = l > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}
bool segmentosCruzam(P a, P b, P c, P d) {
    const auto lado = [](P o, P p, P q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
    return lado(a, b, c) * lado(a, b, d) < 0 && lado(c, d, a) * lado(c, d, b) < 0;
}
double distanciaAoCaminho(P p, const std::vector<P>& c) {
    double d = 1e300;
    for (size_t i = 0; i < c.size(); ++i) d = std::min(d, distanciaAoSegmento(p, c[i], c[(i + 1) % c.size()]));
    return d;
}
bool dentro(P p, const std::vector<P>& c) {
    bool d = false;
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
        if ((c[i].y > p.y) != (c[j].y > p.y) && p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x) d = !d;
    return d;
}
// The least distance between the two paths (0 where they cross).
double distancia(const std::vector<P>& a, const std::vector<P>& b) {
    double d = 1e300;
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j) {
            const P a1 = a[i], a2 = a[(i + 1) % a.size()], b1 = b[j], b2 = b[(j + 1) % b.size()];
            if (segmentosCruzam(a1, a2, b1, b2)) return 0;
            d = std::min({d, distanciaAoSegmento(a1, b1, b2), distanciaAoSegmento(a2, b1, b2), distanciaAoSegmento(b1, a1, a2),
                          distanciaAoSegmento(b2, a1, a2)});
        }
    return d;
}
// How far the points of b lie inside a and outside it, at the most.
std::pair<double, double> profundidades(const std::vector<P>& a, const std::vector<P>& b) {
    double dentroMax = 0, foraMax = 0;
    for (const P& p : b) (dentro(p, a) ? dentroMax : foraMax) = std::max(dentro(p, a) ? dentroMax : foraMax, distanciaAoCaminho(p, a));
    return {dentroMax, foraMax};
}
}  // namespace medida

// Two closed outlines of every form the generator writes (LINEs and ARCs,
// polylines, CIRCLE, ELLIPSE, elliptic arcs closed by lines, SPLINEs), the
// second placed at random about the first, measured against each other
// here: apart (nested or side by side, their least distance above a margin)
// both are cut with their areas; crossing clearly (the second's steps pass
// inside and outside the first, beyond the margin, by more than the joining
// tolerance) neither is cut and both are named. Placings in between are
// left aside; most are decided.
TEST_F(PropriedadesGPF, GeneratedCrossingOutlinesAreNamedAndNoneCutThroughAnother) {
    int apartados = 0, cruzados = 0, indecisos = 0, nomeadosApartados = 0;
    const std::string razao = obterMensagemGeral(CodigoMensagem{2209, 7}), cruzaSe = obterMensagemGeral(CodigoMensagem{2209, 5});
    for (uint64_t semente = 1; semente <= 160; ++semente) {
        gerador::Aleatorio g(semente * 7919);
        gerador::Pedido a;
        a.raio = g.logUniforme(1, 10000);
        a.cx = g.uniforme(-1, 1) * 1e4;
        a.cy = g.uniforme(-1, 1) * 1e4;
        a.pecasMaximas = 30;
        gerador::Pedido b = a;
        b.raio = a.raio * g.uniforme(0.2, 1);
        const double angulo = g.uniforme(0, 2 * gerador::pi), d = a.raio * g.uniforme(0, 2.2);
        b.cx += d * std::cos(angulo);
        b.cy += d * std::sin(angulo);
        gerador::Escrito ea, eb;
        std::string na, nb;
        if (!gerador::escreverAoAcaso(g, a, ea, na) || !gerador::escreverAoAcaso(g, b, eb, nb)) continue;
        const double margem = std::max(0.05, 0.01 * b.raio);
        const double perto = medida::distancia(ea.tracado, eb.tracado);
        const auto [fundo, fora] = medida::profundidades(ea.tracado, eb.tracado);
        const bool apartado = perto > margem, cruzado = perto == 0 && fundo > margem && fora > margem;
        if (!apartado && !cruzado) {
            ++indecisos;
            continue;
        }
        SCOPED_TRACE("seed " + std::to_string(semente) + ": " + na + " of " + std::to_string(ea.pecas) + " and " + nb +
                     " of " + std::to_string(eb.pecas) + (cruzado ? ", crossing" : ", apart"));
        const Resultado r = importar(desenho(ea.dxf + eb.dxf));
        if (apartado) {
            ++apartados;
            EXPECT_TRUE(mesmasAreas(r.areas, {ea.area, eb.area}, {ea.folgaArea, eb.folgaArea}));
            EXPECT_TRUE(r.deixados.empty()) << r.caixa;
            continue;
        }
        ++cruzados;
        EXPECT_TRUE(r.areas.empty()) << r.caixa;
        // Each outline named apart; where their chains ran into each other
        // (a spline across an elliptic segment, one placing in sixty), the
        // chains are named as crossing themselves, and still none is cut.
        EXPECT_FALSE(r.deixados.empty()) << r.caixa;
        for (const std::string& deixado : r.deixados)
            EXPECT_TRUE(deixado.find(razao) != std::string::npos || deixado.find(cruzaSe) != std::string::npos) << r.caixa;
        if (r.deixados.size() == 2 && r.deixados[0].find(razao) != std::string::npos) ++nomeadosApartados;
    }
    EXPECT_GE(nomeadosApartados, cruzados - 2);
    EXPECT_GT(apartados, 30);
    EXPECT_GT(cruzados, 30);
    EXPECT_LT(indecisos, 40);
}

// A closed outline with pieces or corners closer than the joining
// tolerance cannot be chained as drawn: where the import leaves it out, the
// box says that it has features finer than the joining tolerance, not that
// its ends do not meet, that it forks or that a piece runs the wrong way.
// An outline of such pieces only, merged away whole by the clean-up, is
// named too. Seeded outlines with a run of vertices 0.0003 to 0.004 apart
// somewhere along them are named so whenever they are left out.
TEST_F(PropriedadesGPF, OutlinesFinerThanTheJoiningToleranceAreSaidToBe) {
    const std::string fina = obterMensagemGeral(CodigoMensagem{2209, 8});
    const auto cantoArredondado = [](int n, double raio) {
        std::vector<gerador::Vertice> v{{0, 0, 0}, {10, 0, 0}, {10, 5 - raio, 0}};
        for (int i = 1; i < n; ++i)
            v.push_back({10 - raio + raio * std::cos(M_PI / 2 * i / n), 5 - raio + raio * std::sin(M_PI / 2 * i / n), 0});
        v.push_back({10 - raio, 5, 0});
        v.push_back({0, 5, 0});
        return v;
    };
    const auto poligono = [](int n, double raio) {
        std::vector<gerador::Vertice> v;
        for (int i = 0; i < n; ++i) v.push_back({raio * std::cos(2 * M_PI * i / n), raio * std::sin(2 * M_PI * i / n), 0});
        return v;
    };
    const struct {
        const char* nome;
        std::string entidades;
        int pecas;  // named, of the outline as it is left
    } casos[] = {
        {"a plate whose corner is rounded by 200 sides 0.0008 long", polilinhaLeve(cantoArredondado(200, 0.1)), 4},
        {"a plate whose corner is rounded by 2,988 sides 0.00076 long", polilinhaLeve(cantoArredondado(2988, 1.45)), 4},
        {"a polygon of 2,992 sides 0.00076 long, merged away whole", polilinhaLeve(poligono(2992, 2992 * 0.00076 / (2 * M_PI))),
         2992},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Resultado r = importar(desenho(caso.entidades));
        EXPECT_TRUE(r.areas.empty());
        EXPECT_EQ(r.deixados.size(), 1u) << r.caixa;
        EXPECT_EQ(pecasNomeadas(r), caso.pecas) << r.caixa;
        for (const std::string& deixado : r.deixados) EXPECT_NE(deixado.find(fina), std::string::npos) << r.caixa;
    }
    int deixados = 0;
    for (uint64_t semente = 1; semente <= 24; ++semente) {
        gerador::Aleatorio g(semente * 104729);
        const double raio = g.logUniforme(1, 100), passo = g.logUniforme(0.0003, 0.004);
        const int lados = g.inteiro(8, 200), miudos = g.inteiro(3, 400);
        // A polygon whose last side is replaced by a run of short sides
        // along a small bulge off it.
        std::vector<gerador::Vertice> v = poligono(lados, raio);
        const gerador::Vertice a = v.back(), b = v.front();
        for (int i = 1; i < miudos; ++i) {
            const double t = static_cast<double>(i) / miudos, bojo = miudos * passo * 0.2 * std::sin(M_PI * t);
            const double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
            v.push_back({a.x + t * dx + bojo * dy / l, a.y + t * dy - bojo * dx / l, 0});
        }
        SCOPED_TRACE("seed " + std::to_string(semente));
        const Resultado r = importar(desenho(polilinhaLeve(v)));
        for (const std::string& deixado : r.deixados) EXPECT_NE(deixado.find(fina), std::string::npos) << r.caixa;
        deixados += !r.deixados.empty();
        EXPECT_TRUE(r.areas.size() + r.deixados.size() >= 1) << "the outline vanished without a word";
    }
    EXPECT_GT(deixados, 0);
}

// An outline that cannot close is one line of the box, all its pieces
// under the element its chain started from, whichever piece that is: the
// chain starts at the first line of the drawing (every arc comes after the
// lines), which may lie anywhere along the outline, and the pieces before
// it were named apart as an outline of their own.
TEST_F(PropriedadesGPF, AnOutlineThatCannotCloseIsNamedOnOneLine) {
    const struct {
        const char* nome;
        std::string entidades;
        const char* linha;  // the box's line of the outline
    } casos[] = {
        {"open LWPOLYLINE whose first piece is an arc",
         polilinhaLeve({{0, 0, 0.4}, {10, 0, 0}, {20, 8, 0}, {30, 0, 0}, {40, 8, 0}}, false), "L1, 4: "},
        {"open LWPOLYLINE of arcs but the middle piece",
         polilinhaLeve({{0, 0, 0.3}, {10, 0, -0.2}, {20, 8, 0}, {30, 0, 0.5}, {40, 8, 0}}, false), "L1, 4: "},
        {"LINEs, the middle one written first", linha(10, 0, 20, 8) + linha(0, 0, 10, 0) + linha(30, 0, 20, 8), "L1, 3: "},
        {"a lone ARC and a LINE from its start", arco(0, 0, 10, 0, 90) + linha(10, 0, 20, -5), "L1, 2: "},
        // Run backwards, the chain's far end comes 0.007 off the joint of
        // its first two pieces: it took its first piece again, closed on it
        // and left the last piece out without a word.
        {"LINEs whose first end nears the joint of the last two, the third written first",
         linha(-5, 0, 10, 0) + linha(10.005, 0.005, 0, 10) + linha(0, 10, -5, 0) + linha(10, 0, 20, 10), "L1, 4: "},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Resultado r = importar(desenho(caso.entidades));
        EXPECT_TRUE(r.areas.empty());
        EXPECT_EQ(r.caixa, obterMensagemGeral(CodigoMensagem{2209, 1}) + "\n" + caso.linha +
                               obterMensagemGeral(CodigoMensagem{2209, 2}) + "\n");
    }
}

// A chain the PF statement refuses is one more outline left out: named in
// the import's one box with the statement's message, no box of its own, no
// profile of it, and the outline beside it still made. Two lines that meet
// end to end nearly in line, as the chaining joined them, are refused today;
// the triangle is refused by a PF statement made to refuse any chain that
// names its first line, so that the case holds whatever PF comes to accept.
TEST_F(PropriedadesGPF, ChainsThePFStatementRefusesAreNamedInTheImportsBox) {
    const std::string quadrado = linha(0, 0, 10, 0) + linha(10, 0, 10, 10) + linha(10, 10, 0, 10) + linha(0, 10, 0, 0);
    {
        SCOPED_TRACE("two lines nearly in line");
        const Resultado r = importar(desenho(quadrado + linha(445.60733080598231, -888.89686158618747, 463.64121338167223, -888.57358722715514) +
                                             linha(481.97337155397622, -888.24458824210308, 463.6416877474968, -888.57113140255558)));
        EXPECT_TRUE(mesmasAreas(r.areas, {100}));
        EXPECT_EQ(r.caixas, 1) << r.caixa;
        EXPECT_EQ(r.caixa.find(obterMensagemGeral(CodigoMensagem{2209, 1})), 0u) << r.caixa;
        EXPECT_EQ(pecasNomeadas(r), 2) << r.caixa;
    }
    SCOPED_TRACE("a triangle the PF statement refuses");
    const ManipuladorInstrucao pf = manipuladorRegistrado(kw::ELEM_PF);
    struct Devolver {
        ManipuladorInstrucao pf;
        ~Devolver() { registrarInstrucao(kw::ELEM_PF, pf); }
    } devolver{pf};
    const CodigoMensagem recusa{49};
    registrarInstrucao(kw::ELEM_PF, [pf, recusa](LinhaPrograma& l, ModoLinha modo) {
        for (int32_t k = 1; k <= l.tokensEmUso; ++k)
            if (l.token(k).texto == "L5" || l.token(k).texto == "-L5") {
                reportarErro(recusa, l.texto.str(), "L5", "L5", true);
                return recusa;
            }
        return pf(l, modo);
    });
    const Resultado r = importar(desenho(quadrado + linha(20, 0, 30, 0) + linha(30, 0, 25, 8) + linha(25, 8, 20, 0)));
    EXPECT_TRUE(mesmasAreas(r.areas, {100}));
    EXPECT_EQ(r.caixas, 1) << r.caixa;
    EXPECT_NE(r.caixa.find("\nL5, 3: " + obterMensagemGeral(recusa) + " (L5)"), std::string::npos) << r.caixa;
    EXPECT_EQ(ultimoErro.numeroErro, CodigoMensagem{0});
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 1);
}

// Drawings the generator below found wrong, kept as they were drawn (the
// generator's seeds draw other drawings once it has more forms): each gives
// one profile of its true area for each of its closed outlines, and names
// the pieces of those that cannot close.
TEST_F(PropriedadesGPF, GeneratedDrawingsFoundWrongStayRight) {
    const struct {
        const char* arquivo;
        const char* porque;
        std::vector<double> areas;
        int pecasAbertas = 0;  // of the outlines that cannot close, named in the box
    } casos[] = {
        {"gerado_1.dxf", "an arc joined to a line taken reversed was marked for its far crossing",
         {2302352.2710378836}},
        {"gerado_3.dxf", "a line and an arc, the line's ends 0.005 off: the chain came back to its first element short of its start",
         {0.39219134763917463, 0.084235754982287914}},
        {"gerado_6.dxf", "a circle as an open POLYLINE of two half arcs, its last vertex 0.005 off the first: two arcs of one circle did not close",
         {469455940.14388645, 37044050.707189433, 26521294.852328006, 2138875.6401736997, 2096846.4576918324}},
        {"gerado_15.dxf", "a star of LINEs whose ends are 0.005 apart, crossing near its sharp tips, was taken for crossing itself",
         {428596.54653219139, 60157.998996453403, 2803.8762000120264, 2887.6560054433644}},
        {"gerado_37.dxf", "a star of long LINEs: the clean-up trimmed a side back to where it crosses its neighbour, past the joint",
         {952345658.95606112, 85681739.945737779, 7953213.4392282888}},
        {"gerado_238.dxf", "a circle as an open POLYLINE of two half arcs whose circles differ by 0.0004: the statement trimmed both "
                           "at a crossing of the two circles half a turn away",
         {554882360.01258767}},
        {"gerado_457.dxf", "a circle of two half arcs whose angles as written lie a turn apart: joined into a sliver; and the "
                           "second half was taken for the first entered again, left out of the statement and named",
         {1.3047639278045842, 3.5024446878999838, 25.969550811851949, 122.59741092045152}},
        {"gerado_776.dxf", "a circle as an open LWPOLYLINE of two half arcs, its last vertex 0.0001 off the first: the second "
                           "half was left out of the statement and named as an outline of its own",
         {10038.926697029745}},
        {"gerado_1606.dxf", "a lens of two arcs 0.075 long, of area 0.0007: taken for an outline whose ends do not meet",
         {0.00070049806134876995, 0.0021831564689125645, 0.041533499762054338}},
        {"gerado_935.dxf", "an outline that cannot close, trimmed by the clean-up into a sliver of an arc 0.00008 long: the "
                           "sliver, its ends within the tolerance, was taken for a circle and made a profile of no area",
         {0.18482991470496313, 0.25586812563377342, 1.9992334247949164}, 7},
        {"gerado_curvas_7.dxf", "a small ELLIPSE: the arcs about a vertex agree within the geometric tolerance, and the "
                                "chain took the one before its first arc for the next, closing on a whole circle",
         {468.01856638567602, 3.2753006995311091, 0.2797991951446146, 0.13121689954535956}},
        {"gerado_curvas_256.dxf", "an ELLIPSE whose neighbouring arcs agree that closely: the statement counted such an "
                                  "arc once with the one before it, and the arc was named left out",
         {2033.1212640815122, 57.33606669485328, 21.191565368905664, 2.9052077665069231}, 7},
        {"gerado_curvas_22.dxf", "a SPLINE far from the origin read partly as lines nearly in line: the statement counted "
                                 "such a line once with the one before it, and the line was named left out",
         {471633414.26154375, 11989178.529582467, 72062.50656752623, 16555747.100476589}, 124},
        {"gerado_curvas_324.dxf", "a circle of two half arcs of radius 123,000, one end 0.002 off: the statement joined "
                                  "the arcs where their circles cross, a quarter turn away, and made no area",
         {447790971294.41541, 47632641388.810608, 3545681.4572239015}},
        {"gerado_curvas_199.dxf", "a small flat elliptic arc and its chord: pieces of the arc shorter than the joining "
                                  "tolerance made the chain fork",
         {0.13372112387132537}},
        {"gerado_curvas_575.dxf", "a small ELLIPSE whose last piece was shorter than the joining tolerance: the chain "
                                  "closed before it, and that arc alone became a profile",
         {4.0773507647607135, 0.30461807172089517, 0.019885847259288169, 0.015902191103214971}},
        {"gerado_curvas_159.dxf", "a circle as a POLYLINE of two half arcs whose ends meet both ways round: the "
                                  "statement made the circle whole of the first, and the second was named left out",
         {9511.1639260817956, 541.34429336684423, 86.615086938703115, 47.780461077948544}, 6},
        {"gerado_curvas_147.dxf", "a very flat small ELLIPSE: an arc of its sharp end shorter than the joining "
                                  "tolerance was left over and cut as a circle, later named left out",
         {66.520192959962088, 16.684589740333053, 0.16481834573340876, 1.2518869680880396}},
        {"gerado_curvas_2348.dxf", "two small ELLIPSEs nearly circles: the arc two pieces on, whose circle agrees with "
                                   "the chain's last within the joining tolerance, was taken for it, and the piece "
                                   "between was named left out",
         {0.34920652841186423, 0.01408695302269514, 0.0021101246788745552, 0.021467950804599102}, 17},
        {"gerado_curvas_859.dxf", "a flat elliptic arc and its chord, the arc ending by its sharp end in a piece "
                                  "shorter than the joining tolerance: the chain closed on the chord one piece early",
         {0.54872771606887172}},
        {"gerado_curvas_3604.dxf", "a closed SPLINE whose last piece is shorter than the joining tolerance: the chain "
                                   "closed one piece early and named the last",
         {0.096209588357171735}},
        // A piece of a flattened curve shorter than the joining tolerance
        // has both ends within it of its neighbour's end.
        {"gerado_curvas_1796.dxf", "a small elliptic sector: the arc's last piece, shorter than the joining tolerance, "
                                   "was taken from its far end, as near the line's end as the piece before it: the "
                                   "chain forked there and the sector got no profile",
         {5.2353937902911474, 1.0262690731049338, 0.016704862330133262}},
        {"gerado_curvas_1246.dxf", "a flat elliptic arc closed by its chord: a piece about its sharp end, shorter than "
                                   "the joining tolerance, was taken the wrong way round and the chain forked",
         {95.942757130098727, 0.50666261870142781}},
        {"gerado_curvas_2023.dxf", "a small flat elliptic arc closed by its chord: the arc's first piece is shorter "
                                   "than the joining tolerance, and the chain, once past a fork about the sharp end, "
                                   "closed before it and named it left out",
         {0.062162591943693203}},
        {"gerado_curvas_3488.dxf", "an elliptic arc of a nearly round ellipse closed by a line: two of its pieces "
                                   "that follow each other lie on one circle within the geometric tolerance, the "
                                   "second was taken off uncounted, the chain ended there, and that piece was named "
                                   "nowhere",
         {0.25765848456775697, 0.0072599256243901546, 0.015818409397976997}},
        {"gerado_curvas_3800.dxf", "a very flat small elliptic sector: about the sharp end, a piece shorter than the "
                                   "joining tolerance, met backwards, lies on the carrier of the piece before it within "
                                   "that tolerance and was taken from its far end, as near as the piece after it: the "
                                   "chain forked there and the sector got no profile",
         {1986.9918436305118, 103.58198407381192, 8.7083985376260618, 0.10720895723006751}, 125},
        {"gerado_curvas_17585.dxf", "a thin lens of two ARCs about 0.06 long, 1e5 from the origin: its profile was "
                                    "right, but the area measured about the origin lost 0.2 % in rounding",
         {0.041332967092600287, 0.0022780899807873008, 0.00025236606507928415}, 5},
        {"gerado_curvas_263.dxf", "an open star of sharp points whose last end comes within the joining tolerance "
                                  "of the joint after its first piece: the chain took its first piece again, reversed, "
                                  "and the box named one piece more than was drawn",
         {0.050764230644753591, 0.0052349736531394908}, 107},
        {"gerado_curvas_629.dxf", "a star 0.16 across, its notches 0.0075 apart: the chain closed at the notch before its "
                                  "start instead of taking the point between, which became a sliver profile of its own",
         {1.3569839877345127, 0.12635734015109745, 0.0075989339671772684, 0.0060228511369110702}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.arquivo) + ": " + caso.porque);
        const Resultado r = importar(lerArquivo(std::string(ORVANE_TEST_DATA) + "/gpf/" + caso.arquivo));
        EXPECT_TRUE(mesmasAreas(r.areas, caso.areas));
        EXPECT_EQ(pecasNomeadas(r), caso.pecasAbertas) << r.caixa;
        if (caso.pecasAbertas == 0) EXPECT_EQ(r.caixa, "");
    }
}

// A drawing whose import made no profile: cutting ALL says that there is no
// profile, not that an element is missing.
TEST_F(PropriedadesGPF, CuttingAllAfterAnImportThatMadeNoProfileSaysThereIsNone) {
    const Resultado r = importar(desenho(linha(0, 0, 10, 0) + linha(10, 0, 10, 10)));
    ASSERT_TRUE(r.areas.empty());
    ASSERT_EQ(executarLinha("BLANK, W1000, H500, DP5", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("TOOL, D3, LASER", ModoLinha::executar), 0);
    plataforma::roteiro::limpar();
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    EXPECT_NE(executarLinha("CUT1 = ALL, OFF1.5, RGT", ModoLinha::executar), 0);
    std::string caixas;
    for (const auto& registro : plataforma::roteiro::registros())
        if (registro.tipo == "caixa") caixas += registro.texto + "\n";
    EXPECT_EQ(caixas.find(obterMensagemCorte(CodigoMensagem{9})), 0u) << caixas;
}

// Drawings at random: a plate at a scale from 0.001 to 10,000 placed up to
// 1e5 from the origin, with holes and islands, its outlines written in
// every form with joins up to half the tolerance apart, and now and then an
// outline that cannot close beside it. A few drawings take outlines of up
// to 20,000 pieces; the seeds that once failed stay in the table.
TEST_F(PropriedadesGPF, EveryClosedOutlineBecomesOneProfileOfItsArea) {
    struct Lote {
        uint64_t primeira, quantas;
        int pecasMaximas;
    };
    // 1232 writes a flat elliptic arc whose chord's ends, moved, change its
    // area by 0.18 %; 1721 a star whose points, at 20,000 pieces, came
    // within the joining tolerance of each other; 11871 a small hole holding
    // two islands, one 0.0079 from the hole's outline.
    const Lote lotes[] = {{1, 140, 200}, {1001, 3, 20000}, {1232, 1, 200}, {1721, 1, 20000}, {11871, 1, 200}};
    for (const Lote& lote : lotes)
        for (uint64_t semente = lote.primeira; semente < lote.primeira + lote.quantas; ++semente) {
            SCOPED_TRACE("seed " + std::to_string(semente) + ", pieces up to " + std::to_string(lote.pecasMaximas));
            gerador::Limites limites;
            limites.pecasMaximas = lote.pecasMaximas;
            const gerador::Desenho d = gerador::gerarDesenho(semente, limites);
            verificar(importar(d.dxf), d);
        }
}

// Lines drawn across each other through one point, each passing through it
// (a bundle), every line its direction a whole step (a, b) and its ends
// whole thousandths of a step from the point, so that it passes through the
// point exactly as written.
struct Feixe {
    std::vector<std::string> linhas;
    void tracar(double cx, double cy, int n, uint32_t semente, double curto, double longo) {
        std::vector<std::pair<int, int>> passos;
        for (int a = -12; a <= 12; ++a)
            for (int b = 0; b <= 12; ++b)
                if ((b > 0 || a > 0) && std::gcd(a, b) == 1 && !(a == 1 && b == 0) && !(a == 0 && b == 1))
                    passos.emplace_back(a, b);
        std::sort(passos.begin(), passos.end(), [](const auto& p, const auto& q) {
            return std::atan2(p.second, p.first) < std::atan2(q.second, q.first);
        });
        std::mt19937 gerador(semente);
        std::uniform_real_distribution<double> u(curto, longo);
        for (int i = 0; i < n; ++i) {
            const auto [a, b] = passos[static_cast<size_t>(i) * passos.size() / static_cast<size_t>(n)];
            const double passo = std::hypot(a, b);
            const double p = std::round(u(gerador) * 1000 / passo) / 1000, q = std::round(u(gerador) * 1000 / passo) / 1000;
            linhas.push_back(linha(cx - p * a, cy - p * b, cx + q * a, cy + q * b));
        }
    }
};

// An import's result told apart from the names the drawing's order gives
// its elements: the profiles' areas, and each outline left out by its count
// of elements and its reason, in order.
std::pair<std::vector<double>, std::vector<std::string>> semNomes(const Resultado& r) {
    std::vector<double> areas = r.areas;
    std::sort(areas.begin(), areas.end());
    std::vector<std::string> deixados;
    for (const std::string& d : r.deixados) deixados.push_back(d.substr(std::min(d.find(", "), d.size())));
    std::sort(deixados.begin(), deixados.end());
    return {areas, deixados};
}

// Lines drawn through one point in bundles, in the drawing's order and in
// others at random: the import's result is the same whatever the order, and
// each line of a bundle that nothing else touches is named as a loose line
// that lines cross, none a profile. The bundles lie alone, beside a plate,
// with two of their lines made into a bow tie that crosses itself, across
// a closed square round their point, and with lines drawn twice.
TEST_F(PropriedadesGPF, LinesDrawnThroughOnePointGiveTheSameResultInAnyOrder) {
    const CodigoMensagem pontasSoltas{2209, 2}, linhasCruzam{2209, 6};
    const std::string soltaCruzada = obterMensagemGeral(pontasSoltas) + "; " + obterMensagemGeral(linhasCruzam);
    struct Caso {
        const char* nome;
        std::function<std::vector<std::string>()> linhas;
        int soltas;  // lines each named alone as a loose line crossed by others (-1: not counted)
        size_t perfis;
        // Whether the result is the same in any order: lines that cross
        // the sides of a closed outline are trimmed and chained in the
        // drawing's order, and fork where they meet one way or another.
        bool emQualquerOrdem = true;
    };
    const auto feixe = [](double cx, double cy, int n, uint32_t semente, double curto = 3, double longo = 30) {
        Feixe f;
        f.tracar(cx, cy, n, semente, curto, longo);
        return f.linhas;
    };
    const auto juntar = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Caso casos[] = {
        {"one bundle of 48 lines", [&] { return feixe(0, 0, 48, 1); }, 48, 0},
        {"three bundles of 40, 60 and 90 lines", [&] { return juntar(juntar(feixe(0, 0, 40, 2), feixe(100, 0, 60, 3)), feixe(0, 100, 90, 4)); }, 190, 0},
        {"a bundle beside a plate with a hole",
         [&] {
             return juntar(feixe(0, 0, 64, 5), {linha(100, 0, 200, 0), linha(200, 0, 200, 50), linha(200, 50, 100, 50),
                                                linha(100, 50, 100, 0), circulo(150, 25, 10)});
         },
         64, 2},
        {"a bundle through a bow tie of two lines",
         [&] {
             return juntar(feixe(50, 50, 50, 6, 3, 6), {linha(40, 50, 60, 50), linha(60, 50, 50, 60), linha(50, 60, 50, 40),
                                                        linha(50, 40, 40, 50)});
         },
         50, 0},
        {"a bundle across a closed square round its point",
         [&] {
             return juntar(feixe(0, 0, 56, 7, 15, 30),
                           {linha(-10, -10, 10, -10), linha(10, -10, 10, 10), linha(10, 10, -10, 10), linha(-10, 10, -10, -10)});
         },
         -1, 0, false},
        {"a bundle with some lines drawn twice",
         [&] {
             std::vector<std::string> l = feixe(0, 0, 40, 8);
             for (int i = 0; i < 40; i += 7) l.push_back(l[static_cast<size_t>(i)]);
             return l;
         },
         -1, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::vector<std::string> linhas = caso.linhas();
        const auto escrever = [&](uint32_t embaralhar) {
            std::vector<std::string> l = linhas;
            if (embaralhar != 0) std::shuffle(l.begin(), l.end(), std::mt19937(embaralhar));
            std::string t;
            for (const std::string& x : l) t += x;
            return desenho(t);
        };
        const Resultado emOrdem = importar(escrever(0));
        EXPECT_EQ(emOrdem.areas.size(), caso.perfis);
        if (caso.soltas >= 0)
            EXPECT_EQ(std::count(emOrdem.deixados.begin(), emOrdem.deixados.end(), std::string{}) +
                          std::count_if(emOrdem.deixados.begin(), emOrdem.deixados.end(),
                                        [&](const std::string& d) { return d.find(", 1: " + soltaCruzada) != std::string::npos; }),
                      caso.soltas)
                << emOrdem.caixa;
        if (std::string(caso.nome).find("bow tie") != std::string::npos)
            EXPECT_EQ(std::count_if(emOrdem.deixados.begin(), emOrdem.deixados.end(),
                                    [](const std::string& d) { return d.find(", 4: " + obterMensagemGeral(CodigoMensagem{2209, 5})) != std::string::npos; }),
                      1)
                << emOrdem.caixa;
        if (!caso.emQualquerOrdem) continue;
        const auto esperado = semNomes(emOrdem);
        for (uint32_t embaralhar : {11u, 12u, 13u}) {
            const auto achado = semNomes(importar(escrever(embaralhar)));
            EXPECT_EQ(achado.first.size(), esperado.first.size()) << embaralhar;
            for (size_t i = 0; i < std::min(achado.first.size(), esperado.first.size()); ++i)
                EXPECT_NEAR(achado.first[i], esperado.first[i], 1e-6 * esperado.first[i]) << embaralhar;
            EXPECT_EQ(achado.second, esperado.second) << embaralhar;
        }
    }
}

}  // namespace


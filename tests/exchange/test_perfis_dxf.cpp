// Profiles made of an imported drawing (DXF statement with GPF): outlines of
// many short sides, as CAD programs write flattened curves, each become one
// closed profile of the drawing's area.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/area_perfil.h"
#include "support/area_poligono.h"
#include "kernel/nucleo/nucleo.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "support/ambiente_teste.h"
#include "support/sistema_teste.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "platform/roteiro.h"
#include "platform/widgets/progresso.h"
#include "platform/widgets/teclado.h"
#include "support/interacao_teste.h"
#include "texts/erros.h"
#include "texts/listas.h"

namespace {

struct Vertice {
    double x, y;
};

// The closed outlines the cases draw, as their vertices in order.
std::vector<Vertice> circulo(int n, double r) {
    std::vector<Vertice> v;
    for (int i = 0; i < n; ++i) v.push_back({r * std::cos(2 * M_PI * i / n), r * std::sin(2 * M_PI * i / n)});
    return v;
}

// A half circle of n sides closed by its diameter.
std::vector<Vertice> meioCirculo(int n, double r) {
    std::vector<Vertice> v;
    for (int i = 0; i <= n; ++i) v.push_back({r * std::cos(M_PI * i / n), r * std::sin(M_PI * i / n)});
    return v;
}

// A rectangle 200 by 100 whose corners are rounded by quarter circles of
// radius 20, each of n / 4 sides.
std::vector<Vertice> retanguloArredondado(int n) {
    const int lados = std::max(1, n / 4);
    const double r = 20;
    const double centros[4][3] = {{180, 80, 0}, {20, 80, 90}, {20, 20, 180}, {180, 20, 270}};
    std::vector<Vertice> v;
    for (const auto& c : centros)
        for (int i = 0; i <= lados; ++i) {
            const double a = (c[2] + 90.0 * i / lados) * M_PI / 180;
            v.push_back({c[0] + r * std::cos(a), c[1] + r * std::sin(a)});
        }
    return v;
}

// The shoelace formula over the vertices.
double areaPoligono(const std::vector<Vertice>& v) {
    return apoio::areaShoelace(v, [](const Vertice& p) { return std::pair{p.x, p.y}; });
}

std::string numero(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// The outline as one closed LWPOLYLINE, or as one LINE per side.
std::string desenhoDXF(const std::vector<Vertice>& v, bool polilinha) {
    std::string t = "0\nSECTION\n2\nENTITIES\n";
    if (polilinha) {
        t += "0\nLWPOLYLINE\n8\n0\n90\n" + std::to_string(v.size()) + "\n70\n1\n";
        for (const Vertice& p : v) t += "10\n" + numero(p.x) + "\n20\n" + numero(p.y) + "\n";
    } else {
        for (size_t i = 0; i < v.size(); ++i) {
            const Vertice& p = v[i];
            const Vertice& q = v[(i + 1) % v.size()];
            t += "0\nLINE\n8\n0\n10\n" + numero(p.x) + "\n20\n" + numero(p.y) + "\n11\n" + numero(q.x) + "\n21\n" +
                 numero(q.y) + "\n";
        }
    }
    return t + "0\nENDSEC\n0\nEOF\n";
}

Elemento ponto(int32_t qual, const Elemento& e) {
    Elemento p;
    obterPontoDoElemento(qual, e, p);
    return p;
}

class PerfisDeDesenho : public ::testing::Test {
protected:
    SistemaTeste sistema{2};
    PastaTemporaria pasta;

    void importar(const std::string& texto) {
        const std::string caminho = pasta / "contorno.dxf";
        std::ofstream(caminho, std::ios::binary) << texto;
        ASSERT_EQ(executarLinha("DXF, \"" + caminho + "\", NDT, GPF", ModoLinha::executar), 0) << ultimoErro.textoErro1;
    }
    static std::vector<const Perfil*> perfis() {
        std::vector<const Perfil*> r;
        for (int32_t n = 1; n <= documentoAtual.maiorNumeroPerfil; ++n)
            if (documentoAtual.tabelaPerfis[static_cast<size_t>(n)].elementosAtivos > 0)
                r.push_back(&documentoAtual.tabelaPerfis[static_cast<size_t>(n)]);
        return r;
    }
};

// Every outline, whatever its number of sides and however it is written,
// becomes one closed profile: each element starts where the one before
// ends, and the shoelace over the element starts gives the outline's area
// within 0.1 %.
TEST_F(PerfisDeDesenho, OutlinesOfManyShortSidesBecomeOneClosedProfileEach) {
    struct Forma {
        const char* nome;
        std::vector<Vertice> (*vertices)(int);
    };
    const Forma formas[] = {
        {"circle", [](int n) { return circulo(n, 50); }},
        {"R500 circle", [](int n) { return circulo(n, 500); }},
        {"half circle and diameter", [](int n) { return meioCirculo(n, 50); }},
        {"rounded rectangle", retanguloArredondado},
    };
    for (const int n : {300, 500, 501, 5000, 20000})
        for (const Forma& forma : formas)
            for (const bool polilinha : {true, false}) {
                SCOPED_TRACE(std::string(forma.nome) + (polilinha ? " polyline " : " lines ") + std::to_string(n));
                documentoAtual = Documento{};
                const std::vector<Vertice> v = forma.vertices(n);
                importar(desenhoDXF(v, polilinha));
                const std::vector<const Perfil*> feitos = perfis();
                ASSERT_EQ(feitos.size(), 1u);
                const Perfil& p = *feitos[0];
                std::vector<Vertice> inicios;
                for (int32_t i = 0; i < p.elementosAtivos; ++i) {
                    const Elemento& e = p.elementos[static_cast<size_t>(i)];
                    const Elemento& anterior = p.elementos[static_cast<size_t>((i + p.elementosAtivos - 1) % p.elementosAtivos)];
                    const Elemento a = ponto(1, e), b = ponto(2, anterior);
                    ASSERT_LT(std::hypot(a.x - b.x, a.y - b.y), 1e-6) << "element " << i;
                    inicios.push_back({a.x, a.y});
                }
                const double esperada = std::fabs(areaPoligono(v));
                EXPECT_NEAR(areaPoligono(inicios), esperada, esperada * 0.001);
            }
}

// A chain that is no sound outline leaves no profile and is named, with its
// first element, its element count and the reason, in one box after the
// profiles are made; a sound loop beside them still becomes its profile.
TEST_F(PerfisDeDesenho, ChainsLeftOutAreNamedWithTheReason) {
    std::string t = "0\nSECTION\n2\nENTITIES\n";
    const auto linha = [&t](double x1, double y1, double x2, double y2) {
        t += "0\nLINE\n8\n0\n10\n" + numero(x1) + "\n20\n" + numero(y1) + "\n11\n" + numero(x2) + "\n21\n" +
             numero(y2) + "\n";
    };
    // A bow tie (it crosses itself), a square, two lines that do
    // not close, and a triangle with a spur at one corner (it forks there).
    linha(0, 0, 20, 20), linha(20, 20, 20, 0), linha(20, 0, 0, 20), linha(0, 20, 0, 0);
    linha(50, 0, 60, 0), linha(60, 0, 60, 10), linha(60, 10, 50, 10), linha(50, 10, 50, 0);
    linha(100, 0, 110, 0), linha(110, 0, 110, 10);
    linha(200, 0, 210, 0), linha(210, 0, 210, 10), linha(210, 10, 200, 0), linha(210, 0, 220, -5);
    t += "0\nENDSEC\n0\nEOF\n";
    plataforma::roteiro::responderCaixa(1);
    importar(t);
    ASSERT_EQ(perfis().size(), 1u);
    EXPECT_NEAR(calcularAreaPerfil(*perfis()[0]), 100, 1e-9);
    std::vector<std::string> caixas;
    for (const auto& registro : plataforma::roteiro::registros())
        if (registro.tipo == "caixa") caixas.push_back(registro.texto);
    ASSERT_EQ(caixas.size(), 1u);
    const std::string& texto = caixas[0];
    EXPECT_EQ(texto.find(obterMensagemGeral(CodigoMensagem{2209, 1})), 0u) << texto;
    EXPECT_NE(texto.find("L1, 4: " + obterMensagemGeral(CodigoMensagem{2209, 5})), std::string::npos) << texto;
    EXPECT_NE(texto.find("L9, 2: " + obterMensagemGeral(CodigoMensagem{2209, 2})), std::string::npos) << texto;
    EXPECT_NE(texto.find(obterMensagemGeral(CodigoMensagem{2209, 4})), std::string::npos) << texto;
    EXPECT_EQ(texto.find("L5"), std::string::npos) << texto;
}

using apoio::areaDosElementos;

// Closed outlines inside blocks: a plate of 30 by 20 with a hole of radius 4,
// inserted as it is, at scale 2, turned by 30 degrees and as an array of 3
// columns and 2 rows, each copy becomes a profile of the plate's and of the
// hole's area at its scale.
TEST_F(PerfisDeDesenho, OutlinesInsideBlocksInsertedSeveralTimesBecomeProfiles) {
    const std::string t =
        "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nPLACA\n10\n0\n20\n0\n"
        "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n0\n20\n0\n10\n30\n20\n0\n10\n30\n20\n20\n10\n0\n20\n20\n"
        "0\nCIRCLE\n8\n0\n10\n10\n20\n10\n40\n4\n0\nENDBLK\n0\nENDSEC\n"
        "0\nSECTION\n2\nENTITIES\n"
        "0\nINSERT\n2\nPLACA\n10\n0\n20\n0\n"
        "0\nINSERT\n2\nPLACA\n10\n50\n20\n0\n41\n2\n42\n2\n"
        "0\nINSERT\n2\nPLACA\n10\n150\n20\n0\n50\n30\n"
        "0\nINSERT\n2\nPLACA\n10\n0\n20\n100\n70\n3\n71\n2\n44\n40\n45\n30\n"
        "0\nENDSEC\n0\nEOF\n";
    importar(t);
    int placas = 0, placasDobro = 0, furos = 0, furosDobro = 0;
    for (const Perfil* p : perfis()) {
        const double a = areaDosElementos(*p);
        if (std::fabs(a - 600) < 1e-6) ++placas;
        else if (std::fabs(a - 2400) < 1e-6) ++placasDobro;
        else if (std::fabs(a - 16 * M_PI) < 1e-3) ++furos;
        else if (std::fabs(a - 64 * M_PI) < 4e-3) ++furosDobro;
        else ADD_FAILURE() << "area " << a;
    }
    EXPECT_EQ(placas, 8);
    EXPECT_EQ(placasDobro, 1);
    EXPECT_EQ(furos, 8);
    EXPECT_EQ(furosDobro, 1);
}

// A circle drawn as a closed polyline of two vertices and two half arcs
// becomes one profile that goes round once: its area is the circle's, not
// twice it.
TEST_F(PerfisDeDesenho, ACircleOfTwoHalfArcsGoesRoundOnce) {
    importar("0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n2\n70\n1\n10\n40\n20\n40\n42\n1\n10\n80\n20\n40\n"
             "42\n1\n0\nENDSEC\n0\nEOF\n");
    ASSERT_EQ(perfis().size(), 1u);
    EXPECT_NEAR(areaDosElementos(*perfis()[0]), M_PI * 400, 0.01);
}

// A circle drawn as two to four ARC entities of equal sweep, from starts
// every 45 degrees, listed in order or backwards: one profile, the whole
// circle (its area by the elements' own arcs), never an empty one.
TEST_F(PerfisDeDesenho, EverySplitOfACircleIntoArcsIsTheCircle) {
    const double r = 6;
    for (const int pecas : {2, 3, 4})
        for (int a0 = 0; a0 < 360; a0 += 45)
            for (const bool invertido : {false, true}) {
                SCOPED_TRACE(std::to_string(pecas) + " from " + std::to_string(a0) + (invertido ? " backwards" : ""));
                documentoAtual = Documento{};
                std::string t = "0\nSECTION\n2\nENTITIES\n";
                for (int k = 0; k < pecas; ++k) {
                    const int i = invertido ? pecas - 1 - k : k;
                    t += "0\nARC\n8\n0\n10\n50\n20\n50\n40\n" + numero(r) + "\n50\n" + numero(a0 + 360.0 * i / pecas) +
                         "\n51\n" + numero(a0 + 360.0 * (i + 1) / pecas) + "\n";
                }
                importar(t + "0\nENDSEC\n0\nEOF\n");
                ASSERT_EQ(perfis().size(), 1u);
                EXPECT_NEAR(std::fabs(areaDosElementos(*perfis()[0])), M_PI * r * r, 1e-6 * M_PI * r * r);
                // (as the system measures it, its arcs sampled by chords: within 1 %)
                EXPECT_NEAR(std::fabs(calcularAreaPerfilEmEscala(*perfis()[0])), M_PI * r * r, 1e-2 * M_PI * r * r);
            }
}

// A circle drawn whole stays one profile of its area whatever ends on it:
// a stroke that ends on it where its angles begin (angle 0) is named alone,
// as one ending anywhere else on it is, and so is the inner stroke of a
// marker drawn as one open polyline of two half circles round a cross. A
// centre mark that crosses it leaves it out, turned as it may be.
TEST_F(PerfisDeDesenho, AWholeCircleStaysAProfileWhereverAStrokeEndsOnIt) {
    const std::string circulo = "0\nCIRCLE\n8\n0\n10\n950\n20\n2700\n40\n3\n";
    const auto linha = [](double x1, double y1, double x2, double y2) {
        return "0\nLINE\n8\n0\n10\n" + numero(x1) + "\n20\n" + numero(y1) + "\n11\n" + numero(x2) + "\n21\n" +
               numero(y2) + "\n";
    };
    const std::string marca =
        "0\nLWPOLYLINE\n8\n0\n90\n8\n70\n0\n10\n947\n20\n2700\n42\n1\n10\n953\n20\n2700\n"
        "10\n951.5\n20\n2700\n42\n0.41421356\n10\n950\n20\n2701.5\n10\n950\n20\n2698.5\n42\n-0.41421356\n"
        "10\n948.5\n20\n2700\n10\n947\n20\n2700\n42\n-1\n10\n953\n20\n2700\n";
    struct Caso {
        const char* nome;
        std::string entidades;
        int nomeados;  // elements named in the box
        bool circuloDeixado = false;  // the circle is named too, and makes no profile
    };
    const Caso casos[] = {
        {"stroke at angle 0", circulo + linha(953, 2700, 951.5, 2700), 1},
        {"stroke at 90 degrees", circulo + linha(950, 2703, 950, 2701.5), 1},
        {"diameter from angle 0", circulo + linha(953, 2700, 947, 2700), 1},
        {"marker of one open polyline", marca, 5},
        {"marker drawn twice over", marca + marca, 5},
        // The circle and the two diameters the trim leaves of the mark.
        {"centre mark through angle 0", circulo + linha(946, 2700, 954, 2700) + linha(950, 2696, 950, 2704), 3, true},
        {"centre mark turned 45 degrees", circulo + linha(947, 2697, 953, 2703) + linha(947, 2703, 953, 2697), 3, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        documentoAtual = Documento{};
        plataforma::roteiro::limpar();
        plataforma::roteiro::responderCaixa(1);
        importar("0\nSECTION\n2\nENTITIES\n" + c.entidades + "0\nENDSEC\n0\nEOF\n");
        ASSERT_EQ(perfis().size(), c.circuloDeixado ? 0u : 1u);
        if (!c.circuloDeixado) EXPECT_NEAR(std::fabs(areaDosElementos(*perfis()[0])), M_PI * 9, 1e-6);
        std::string caixa;
        for (const auto& registro : plataforma::roteiro::registros())
            if (registro.tipo == "caixa") caixa = registro.texto;
        int nomeados = 0;
        for (size_t p = caixa.find('\n'); p != std::string::npos; p = caixa.find('\n', p + 1))
            nomeados += std::atoi(caixa.c_str() + caixa.find(", ", p) + 2);
        EXPECT_EQ(nomeados, c.nomeados) << caixa;
    }
}

}  // namespace

namespace {

// A square of side n/2 hatched by n slanted lines 1 apart, and a closed
// triangle: n + 1 outlines, one of them a profile.
std::string hachuraComTriangulo(int n) {
    std::string t = "0\nSECTION\n2\nENTITIES\n";
    const auto linha = [&t](double x1, double y1, double x2, double y2) {
        t += "0\nLINE\n8\n0\n10\n" + std::to_string(x1) + "\n20\n" + std::to_string(y1) + "\n11\n" + std::to_string(x2) +
             "\n21\n" + std::to_string(y2) + "\n";
    };
    const double lado = n / 2.0;
    for (int i = 0; i < n; ++i) {
        const double c = -lado + (i + 0.5) * (2 * lado / n);
        if (c >= 0) linha(c, 0, lado, lado - c);
        else linha(0, -c, lado + c, lado);
    }
    linha(-50, -50, -10, -50);
    linha(-10, -50, -30, -20);
    linha(-30, -20, -50, -50);
    return t + "0\nENDSEC\n0\nEOF\n";
}

}  // namespace

// A long import shows on the progress strip how far its chaining got, and
// polls the stop key as it goes, as a run does: with F10 held and every
// question answered No it asks at every step of the chaining, one for each
// line at least, and ends as without the key; answered Yes, the statement
// fails and the strip is cleared.
TEST_F(PerfisDeDesenho, ALongImportShowsItsProgressAndStopsOnTheStopKey) {
    const EscopoInteracaoJanelas janelas;
    plataforma::SuperficieProgresso& superficie = plataforma::superficieProgresso();
    constexpr int n = 600;
    const std::string caminho = pasta / "hachura.dxf";
    std::ofstream(caminho, std::ios::binary) << hachuraComTriangulo(n);
    const std::string linha = "DXF, \"" + caminho + "\", NDT, GPF";

    std::vector<double> fracoes;
    superficie.aoMudar = [&] {
        if (superficie.visivel() && !superficie.texto().empty()) fracoes.push_back(superficie.fracao());
    };
    plataforma::roteiro::limpar();
    plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaNao, "", {}});
    plataforma::definirTecla(plataforma::teclaF10, true);
    EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 0);
    plataforma::definirTecla(plataforma::teclaF10, false);
    size_t perguntas = 0;
    for (const auto& registro : plataforma::roteiro::registros())
        if (registro.tipo == "caixa" && registro.texto == "Confirm interrupt.") ++perguntas;
    EXPECT_GE(perguntas, static_cast<size_t>(n));
    EXPECT_EQ(perfis().size(), 1u);
    // The strip climbed to the end of the names and was cleared.
    ASSERT_FALSE(fracoes.empty());
    EXPECT_GE(*std::max_element(fracoes.begin(), fracoes.end()), 0.9);
    EXPECT_TRUE(superficie.texto().empty());

    documentoAtual = Documento{};
    plataforma::roteiro::limpar();
    plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaSim, "", {}});
    plataforma::definirTecla(plataforma::teclaF10, true);
    EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 1);
    plataforma::definirTecla(plataforma::teclaF10, false);
    EXPECT_TRUE(perfis().empty());
    EXPECT_TRUE(superficie.texto().empty());
    superficie.aoMudar = nullptr;
}

// Lines drawn from one point cross each other there only, where each of
// them ends: the clean-up keeps them whole (it trimmed every one of them
// back to that point, to nothing). Measured by the lengths the drawing
// keeps, its lines merged where two run on from each other through the
// point.
TEST_F(PerfisDeDesenho, LinesDrawnFromOnePointKeepTheirLength) {
    for (const int n : {3, 7, 12, 40}) {
        SCOPED_TRACE(std::to_string(n) + " lines");
        documentoAtual = Documento{};
        plataforma::roteiro::limpar();
        plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
        std::string t = "0\nSECTION\n2\nENTITIES\n";
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n + 0.1;
            t += "0\nLINE\n8\n0\n10\n5\n20\n-3\n11\n" + std::to_string(5 + 100 * std::cos(a)) + "\n21\n" +
                 std::to_string(-3 + 100 * std::sin(a)) + "\n";
        }
        importar(t + "0\nENDSEC\n0\nEOF\n");
        double total = 0;
        for (int32_t i = 1; i <= documentoAtual.numLinhas; ++i) {
            const Elemento& e = documentoAtual.tabelaLinhas[static_cast<size_t>(i)];
            if (e.tipo == tipoReta && e.numero > 0) total += std::fabs(e.fim - e.inicio);
        }
        EXPECT_NEAR(total, 100.0 * n, 1e-3);
        EXPECT_TRUE(perfis().empty());
    }
}

// Spokes drawn from one point that is no round number, outwards, in a random
// order, written in full, to six decimals and to four, beside a square plate
// drawn apart: each spoke is an outline of its own that cannot close, kept
// whole, however the drawing orders them; the plate alone is a profile.
TEST_F(PerfisDeDesenho, SpokesFromOnePointInAnyOrderAreEachAnOutlineOfTheirOwn) {
    std::mt19937 gerador(61);
    std::uniform_real_distribution<double> u(0, 1);
    for (const int n : {24, 70}) {
        const double cx = 250.123456789, cy = 170.987654321;
        std::vector<std::array<double, 4>> raios;
        double comprimento = 0;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * (i + 0.4 + 0.2 * u(gerador)) / n, l = 40 + 60 * u(gerador);
            raios.push_back({cx, cy, cx + l * std::cos(a), cy + l * std::sin(a)});
        }
        for (const int decimais : {0, 6, 4})
            for (int ordem = 0; ordem < 3; ++ordem) {
                SCOPED_TRACE(std::to_string(n) + " spokes, " + std::to_string(decimais) + " decimals, order " +
                             std::to_string(ordem));
                std::shuffle(raios.begin(), raios.end(), gerador);
                const auto escrito = [decimais](double v) {
                    char b[40];
                    if (decimais > 0) std::snprintf(b, sizeof b, "%.*f", decimais, v);
                    else std::snprintf(b, sizeof b, "%.17g", v);
                    return std::string(b);
                };
                std::string t = "0\nSECTION\n2\nENTITIES\n";
                const auto linha = [&](double x1, double y1, double x2, double y2) {
                    t += "0\nLINE\n8\n0\n10\n" + escrito(x1) + "\n20\n" + escrito(y1) + "\n11\n" + escrito(x2) +
                         "\n21\n" + escrito(y2) + "\n";
                };
                comprimento = 0;
                for (const auto& r : raios) {
                    linha(r[0], r[1], r[2], r[3]);
                    comprimento += std::hypot(std::stod(escrito(r[2])) - std::stod(escrito(r[0])),
                                              std::stod(escrito(r[3])) - std::stod(escrito(r[1])));
                }
                linha(0, 0, 10, 0);
                linha(10, 0, 10, 10);
                linha(0, 10, 10, 10);
                linha(0, 0, 0, 10);
                documentoAtual = Documento{};
                plataforma::roteiro::limpar();
                plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
                importar(t + "0\nENDSEC\n0\nEOF\n");
                ASSERT_EQ(perfis().size(), 1u);
                EXPECT_NEAR(std::fabs(calcularAreaPerfil(*perfis()[0])), 100, 1e-9);
                double total = 0;
                int32_t linhas = 0;
                for (int32_t i = 1; i <= documentoAtual.numLinhas; ++i) {
                    const Elemento& e = documentoAtual.tabelaLinhas[static_cast<size_t>(i)];
                    if (e.tipo != tipoReta || e.numero <= 0) continue;
                    total += std::fabs(e.fim - e.inicio);
                    ++linhas;
                }
                EXPECT_EQ(linhas, n + 4);
                EXPECT_NEAR(total, comprimento + 40, 1e-6);
            }
    }
}

// Entry points: the PE statement, the lead a profile is rebuilt with, the
// point chosen (stored, user point, default) and the statement written back
// only the first time.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "apoio_perfis.h"
#include "casos_formas.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "statements/profiles/comando_pf.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/geometria_entrada.h"
#include "statements/profiles/pontos_entrada.h"
#include "statements/settings/arquivo_configuracao.h"

namespace {

class PontosEntrada : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        segurancaAntes = distanciaSeguranca;
        ASSERT_EQ(executar("PF1, PFRET, B100, H50, X0, Y0"), 0);
    }
    void TearDown() override {
        distanciaSeguranca = segurancaAntes;
        AmbientePerfis::TearDown();
    }
    // "kind x1 y1 x2 y2 G|" of each element, rounded to 1e-9.
    static std::string lista(const Perfil& p) {
        std::string r;
        char texto[128];
        for (int32_t i = 0; i < p.elementosAtivos; ++i) {
            const Elemento& e = p.elementos[static_cast<size_t>(i)];
            double x1 = e.x, y1 = e.y, x2 = e.x, y2 = e.y;
            if (e.tipo != tipoPonto) {
                obterCoordenadasDoElemento(1, e, x1, y1);
                obterCoordenadasDoElemento(2, e, x2, y2);
            }
            auto c = [](double v) { return std::round(v * 1e9) / 1e9 + 0.0; };
            std::snprintf(texto, sizeof texto, "%c %g %g %g %g%s|", "?PLA"[e.tipo], c(x1), c(y1), c(x2), c(y2),
                          e.marcaEntrada == 'G' ? " G" : "");
            r += texto;
        }
        return r;
    }
    double segurancaAntes = 0;
};

const std::string resto = "L 100 0 100 50|L 100 50 0 50|L 0 50 0 0|";

TEST_F(PontosEntrada, RectangleGetsItsLeadAndItsEntryIsWrittenOnce) {
    distanciaSeguranca = 3;
    struct Caso {
        double comprimento;
        std::string esperado;
    } casos[] = {
        // A beside the middle of the first side, a line of length L, a quarter
        // arc of radius L onto the middle, the contour, the quarter arc off it.
        {2, "P 50 -2 50 -2 G|L 50 -2 48 -2 G|A 48 -2 50 0 G|L 50 0 100 0|" + resto + "L 0 0 50 0|A 50 0 52 -2 G|"},
        // Length 0: the safety distance.
        {0, "P 50 -3 50 -3 G|L 50 -3 47 -3 G|A 47 -3 50 0 G|L 50 0 100 0|" + resto + "L 0 0 50 0|A 50 0 53 -3 G|"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.comprimento);
        documentoAtual.pontosEntrada.assign(1, PontoEntrada{});
        Perfil p = perfil(1);
        construirEntradaPerfil(p, caso.comprimento, 0.5, 1, 1, entradaArco, false);
        EXPECT_EQ(lista(p), caso.esperado);
        // The choice is stored as entry point 1 of profile 1.
        ASSERT_EQ(documentoAtual.numPontosEntrada(), 1);
        const PontoEntrada& e = documentoAtual.pontosEntrada[1];
        EXPECT_EQ(e.perfil, 1);
        EXPECT_DOUBLE_EQ(e.comprimento, caso.comprimento);
        EXPECT_DOUBLE_EQ(e.offset, 0.5);
        EXPECT_NEAR(e.ponto.x, 50, 1e-9);
        // A second run finds it and writes nothing.
        Perfil q = perfil(1);
        construirEntradaPerfil(q, caso.comprimento, 0.5, 1, 1, entradaArco, false);
        EXPECT_EQ(lista(q), caso.esperado);
        EXPECT_EQ(documentoAtual.numPontosEntrada(), 1);
    }
    // A negative kind does not write its choice.
    documentoAtual.pontosEntrada.assign(1, PontoEntrada{});
    Perfil p = perfil(1);
    construirEntradaPerfil(p, 2, 0, 1, 1, -entradaReta, false);
    EXPECT_EQ(documentoAtual.numPontosEntrada(), 0);
    // The straight lead at the default element runs from the corner of the offsets.
    EXPECT_EQ(lista(p), "P -2 -2 -2 -2 G|L -2 -2 0 0 G|L 0 0 100 0|" + resto);
    // The geometry alone writes nothing: it hands the new entry's approach
    // point back, and nothing for a negative kind.
    for (const int32_t tipo : {entradaArco, -entradaArco}) {
        SCOPED_TRACE(tipo);
        Perfil q = perfil(1);
        std::optional<Elemento> nova = criarPontoXY(7, 7);
        calcularPontoEntrada(q, 2, 1, 1, tipo, false, nova);
        EXPECT_EQ(lista(q), casos[0].esperado);
        EXPECT_EQ(documentoAtual.numPontosEntrada(), 0);
        ASSERT_EQ(nova.has_value(), tipo > 0);
        if (nova) EXPECT_NEAR(std::hypot(nova->x - 50, nova->y + 2), 0, 1e-9);
    }
}

TEST_F(PontosEntrada, UserPointsWithinThreeLengthsChooseThePlace) {
    struct Caso {
        const char* ponto;
        std::string inicio;
    } casos[] = {
        {"P5 = X30, Y-6", "P 30 -2 30 -2 G|L 30 -2 28 -2 G|A 28 -2 30 0 G|L 30 0 100 0|"},
        {"P5 = X30, Y-6.001", "P 50 -2 50 -2 G|L 50 -2 48 -2 G|A 48 -2 50 0 G|L 50 0 100 0|"},
        // Nearer to a side than to its corner: the side.
        {"P5 = X101, Y1", "P 102 1 102 1 G|L 102 1 102 -1 G|A 102 -1 100 1 G|L 100 1 100 50|"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ponto);
        documentoAtual.pontosEntrada.assign(1, PontoEntrada{});
        ASSERT_EQ(executar(caso.ponto), 0);
        Perfil p = perfil(1);
        construirEntradaPerfil(p, 2, 0, 1, 1, entradaArco, false);
        EXPECT_EQ(lista(p).substr(0, caso.inicio.size()), caso.inicio) << lista(p);
    }
    // Beside a corner only: the straight lead runs from the offsets' corner
    // to the corner, where the contour also ends.
    documentoAtual.pontosEntrada.assign(1, PontoEntrada{});
    ASSERT_EQ(executar("P5 = X101, Y-1"), 0);
    Perfil p = perfil(1);
    construirEntradaPerfil(p, 2, 0, 1, 1, entradaReta, false);
    EXPECT_EQ(lista(p), "P 102 -2 102 -2 G|L 102 -2 100 0 G|L 100 0 100 50|L 100 50 0 50|L 0 50 0 0|L 0 0 100 0|");
}

// Points along an element, its ends included.
std::vector<Elemento> amostras(const Elemento& e, int32_t n) {
    std::vector<Elemento> r;
    for (int32_t k = 0; k <= n; ++k) r.push_back(obterPontoNaFracaoDoElemento(e, static_cast<double>(k) / n));
    return r;
}

// Inside a contour, by the crossings of a ray to the right with a fine chain
// of its points.
bool dentro(const Perfil& contorno, const Elemento& q) {
    std::vector<Elemento> cadeia;
    for (int32_t i = 0; i < contorno.elementosAtivos; ++i)
        for (const Elemento& a : amostras(contorno.elementos[static_cast<size_t>(i)], 200)) cadeia.push_back(a);
    bool impar = false;
    for (size_t k = 0; k < cadeia.size(); ++k) {
        const Elemento& a = cadeia[k];
        const Elemento& b = cadeia[(k + 1) % cadeia.size()];
        if ((a.y > q.y) != (b.y > q.y) && q.x < a.x + (q.y - a.y) * (b.x - a.x) / (b.y - a.y)) impar = !impar;
    }
    return impar;
}

// Checks the lead elements of `p` (the contour rebuilt around its entry)
// against the contour by sampling: every point of a lead short of where it
// meets the contour lies on the cut side, and the approach point `L` away
// (unless `longe` is false: beside another element of a narrow contour it
// may lie nearer that one). Answers how many lead elements there are.
int32_t conferirLeads(const Perfil& contorno, const Perfil& p, bool porDentro, double L, bool longe = true) {
    int32_t leads = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (e.marcaEntrada != 'G') continue;
        ++leads;
        const std::vector<Elemento> pontos = e.tipo == tipoPonto ? std::vector<Elemento>{e} : amostras(e, 100);
        for (size_t k = 0; k < pontos.size(); ++k) {
            Elemento q = pontos[k];
            int32_t j = 0;
            const double d = std::fabs(procurarElementoMaisProximo(q, contorno, j, 999999, -1));
            if (d < 0.01) continue;
            EXPECT_EQ(dentro(contorno, pontos[k]), porDentro)
                << "lead element " << i << " at " << pontos[k].x << " " << pontos[k].y;
            if (e.tipo == tipoPonto && longe) EXPECT_NEAR(d, L, 1e-6);
        }
    }
    return leads;
}

TEST_F(PontosEntrada, LeadStartsOnTheCutSideAndNeverCrossesTheContour) {
    distanciaSeguranca = 2;
    struct Caso {
        const char* desenho;  // draws PF2
        bool inverter;        // cut the other way round
        int32_t lado;
        bool porDentro;       // the cut side is inside the contour
        int32_t tipo;
        double kerf;          // the cut path beside the contour, as a cut makes it
        bool comLead;         // room for a lead
    } casos[] = {
        // Round holes, one way and the other: the straight lead starts inside.
        {"PF2 = PFC, C1", true, 1, true, entradaReta, 0, true},
        {"PF2 = PFC, C1", false, -1, true, entradaReta, 0, true},
        {"PF2 = PFC, C1", true, 1, true, entradaArco, 0, true},
        {"PF2 = PFC, C1", false, 1, false, entradaReta, 0, true},
        // Its kerf path: two arcs about centres a hair apart, tangent where
        // they join.
        {"PF2 = PFC, C1", true, 1, true, entradaReta, 1, true},
        {"PF2 = PFC, C1", false, 1, false, entradaReta, 1, true},
        // Rounded corners joined tangent to their sides.
        {"PF2, PFRET, B20, H20, R5, X60, Y15", true, 1, true, entradaReta, 0, true},
        {"PF2, PFRET, B20, H20, R5, X60, Y15", true, 1, true, entradaReta, 1, true},
        {"PF2, PFRET, B20, H20, R5, X60, Y15", false, 1, false, entradaReta, 1, true},
        {"PF2, PFRET, B20, H20, R5, X60, Y15", true, 1, true, entradaGota, 0, true},
        // A slot narrower than the lead has no room for it inside.
        {"PF2, PFRET, B100, H1.5, X0, Y100", true, 1, true, entradaReta, 0, false},
        {"PF2, PFRET, B100, H1.5, X0, Y100", true, 1, true, entradaArco, 0, false},
        // A round hole smaller than the lead.
        {"PF2 = PFC, C2", true, 1, true, entradaReta, 0, false},
    };
    ASSERT_EQ(executar("C1 = X30, Y25, R10"), 0);
    ASSERT_EQ(executar("C2 = X30, Y25, R1.5"), 0);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.desenho) + (caso.inverter ? " reversed" : "") + " kind " +
                     std::to_string(caso.tipo));
        documentoAtual.pontosEntrada.assign(1, PontoEntrada{});
        ASSERT_EQ(executar(caso.desenho), 0);
        Perfil contorno = perfil(2);
        if (caso.inverter) inverterSentidoPerfil(contorno);
        if (caso.kerf != 0) ASSERT_FALSE(calcularPerfilParalelo(contorno, caso.kerf * caso.lado, contorno, true));
        Perfil p = contorno;
        construirEntradaPerfil(p, 0, 0, 2, caso.lado, -caso.tipo, false);
        const int32_t leads = conferirLeads(contorno, p, caso.porDentro, 2);
        EXPECT_EQ(leads > 0, caso.comLead) << lista(p);
        // Without room the contour is cut as it is.
        if (!caso.comLead) EXPECT_EQ(lista(p), lista(contorno));
        cancelarPerfil(2);
    }
}

// Outlines whose straight sides are split into very many short lines, the
// far side of a narrow slot among thousands of elements: the lead that
// would cross it is still refused, and a lead that has room keeps off every
// element, whichever element it is built beside.
TEST_F(PontosEntrada, LeadsOfManySidedOutlinesKeepOffTheFarSide) {
    distanciaSeguranca = 2;
    struct Caso {
        const char* desenho;  // draws PF2, cut inside
        int32_t pedacos;      // each line split into so many
        int32_t tipo;
        bool comLead;
    } casos[] = {
        {"PF2, PFRET, B100, H1.5, X0, Y100", 1, entradaArco, false},
        {"PF2, PFRET, B100, H1.5, X0, Y100", 30, entradaArco, false},
        // Round ends, each a half circle bulging past its ends' box.
        {"PF2, PFRET, B100, H1.5, R0.7, X0, Y100", 30, entradaArco, false},
        {"PF2, PFRET, B100, H10, X0, Y100", 30, entradaReta, true},
        {"PF2, PFRET, B100, H10, R4, X0, Y100", 30, entradaArco, true},
        {"PF2, PFRET, B100, H10, R4, X0, Y100", 30, entradaGota, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.desenho) + " in " + std::to_string(caso.pedacos) + " kind " +
                     std::to_string(caso.tipo));
        documentoAtual.pontosEntrada.assign(1, PontoEntrada{});
        ASSERT_EQ(executar(caso.desenho), 0);
        const Perfil desenhado = perfil(2);
        Perfil contorno = desenhado;
        contorno.elementos.clear();
        for (int32_t i = 0; i < desenhado.elementosAtivos; ++i) {
            const Elemento& e = desenhado.elementos[static_cast<size_t>(i)];
            if (e.tipo != tipoReta) {
                contorno.elementos.push_back(e);
                continue;
            }
            for (int32_t k = 0; k < caso.pedacos; ++k) {
                Elemento pedaco = e;
                ASSERT_EQ(criarRetaPorDoisPontos(obterPontoNaFracaoDoElemento(e, static_cast<double>(k) / caso.pedacos),
                                                 obterPontoNaFracaoDoElemento(e, (k + 1.0) / caso.pedacos), pedaco),
                          0);
                contorno.elementos.push_back(pedaco);
            }
        }
        contorno.elementosAtivos = static_cast<int32_t>(contorno.elementos.size());
        inverterSentidoPerfil(contorno);
        Perfil p = contorno;
        construirEntradaPerfil(p, 0, 0, 2, 1, -caso.tipo, false);
        const int32_t leads = conferirLeads(contorno, p, true, 2);
        EXPECT_EQ(leads > 0, caso.comLead);
        if (!caso.comLead) EXPECT_EQ(p.elementosAtivos, contorno.elementosAtivos);
        cancelarPerfil(2);
    }
}

// The lists a contour is checked in are kept by the thread from one entry to
// the next: an entry comes out the same after a much larger contour and a
// different one as on a thread that never checked one.
TEST_F(PontosEntrada, EntryDoesNotDependOnTheContoursCheckedBefore) {
    distanciaSeguranca = 2;
    // The drawing with each line split into `pedacos`, turned clockwise.
    const auto partido = [&](const char* desenho, int32_t pedacos) {
        EXPECT_EQ(executar(desenho), 0);
        const Perfil desenhado = perfil(2);
        Perfil contorno = desenhado;
        contorno.elementos.clear();
        for (int32_t i = 0; i < desenhado.elementosAtivos; ++i) {
            const Elemento& e = desenhado.elementos[static_cast<size_t>(i)];
            for (int32_t k = 0; k < (e.tipo == tipoReta ? pedacos : 1); ++k) {
                Elemento pedaco = e;
                if (e.tipo == tipoReta)
                    criarRetaPorDoisPontos(obterPontoNaFracaoDoElemento(e, static_cast<double>(k) / pedacos),
                                           obterPontoNaFracaoDoElemento(e, (k + 1.0) / pedacos), pedaco);
                contorno.elementos.push_back(pedaco);
            }
        }
        contorno.elementosAtivos = static_cast<int32_t>(contorno.elementos.size());
        inverterSentidoPerfil(contorno);
        cancelarPerfil(2);
        return contorno;
    };
    const Perfil grande = partido("PF2, PFRET, B400, H300, R4, X0, Y100", 2000);
    const Perfil diferente = partido("PF2, PFRET, B40, H30, X50, Y0", 3);
    const struct Caso {
        Perfil contorno;
        int32_t tipo;
    } casos[] = {
        {partido("PF2, PFRET, B100, H10, R4, X0, Y100", 30), entradaArco},
        {partido("PF2, PFRET, B100, H10, X0, Y100", 30), entradaReta},
        {partido("PF2, PFRET, B100, H1.5, R0.7, X0, Y100", 30), entradaGota},
        {diferente, entradaArco},
    };
    const auto entrar = [&](Perfil p, int32_t tipo) {
        construirEntradaPerfil(p, 0, 0, 2, 1, -tipo, false);
        return lista(p);
    };
    int32_t comLead = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        documentoAtual.pontosEntrada.assign(1, PontoEntrada{});
        std::string fresca;
        std::thread([&] { fresca = entrar(caso.contorno, caso.tipo); }).join();
        comLead += fresca.find(" G|") != std::string::npos;
        entrar(grande, entradaArco);
        entrar(diferente, entradaReta);
        EXPECT_EQ(entrar(caso.contorno, caso.tipo), fresca);
    }
    EXPECT_GE(comLead, 2);  // the cases really build and check leads
}

// A narrow slot cut inside on its kerf path, with the points a side drawn as
// many short lines leaves along it: the point beside the slot's end draws
// the entry there, a tenth or so from the end. Whatever the kind and
// length, the lead (out as well as in) keeps off that end, or there is none.
TEST_F(PontosEntrada, LeadBesideTheEndOfANarrowSlotKeepsOffTheEnd) {
    const std::array tipos = {entradaArco, entradaGota, entradaMeiaGota, entradaReta};
    ASSERT_EQ(executar("PF2, PFRET, B30, H1.5, X35, Y49.25"), 0);
    // The points of a side in 1,000 lines nearest its end: the first one
    // beside the kerf path's side (not its corner) draws the entry.
    for (int32_t k = 0; k <= 5; ++k)
        ASSERT_EQ(executar("P" + std::to_string(21 + k) + " = X" + std::to_string(35 + 0.03 * k) + ", Y49.25"), 0);
    Perfil contorno = perfil(2);
    inverterSentidoPerfil(contorno);
    ASSERT_FALSE(calcularPerfilParalelo(contorno, 0.1, contorno, true));
    for (const double L : {0.3, 0.6})
        for (const int32_t tipo : tipos) {
            SCOPED_TRACE("lead " + std::to_string(L) + " kind " + std::to_string(tipo));
            documentoAtual.pontosEntrada.assign(1, PontoEntrada{});
            Perfil p = contorno;
            const EntradaFeita feita = construirEntradaPerfil(p, L, 0, 2, 1, -tipo, false);
            const int32_t leads = conferirLeads(contorno, p, true, L, false);
            EXPECT_EQ(leads > 0, feita != EntradaFeita::semLead) << lista(p);
            // The approach point is the lead's length from where it lands.
            if (leads > 0) {
                const Elemento& a = p.elementos[0];
                const auto contornoAqui = std::find_if(p.elementos.begin(), p.elementos.end(),
                                                       [](const Elemento& e) { return e.marcaEntrada != 'G'; });
                ASSERT_NE(contornoAqui, p.elementos.end());
                double x = 0, y = 0;
                obterCoordenadasDoElemento(1, *contornoAqui, x, y);
                EXPECT_NEAR(std::hypot(x - a.x, y - a.y), L, 1e-6) << lista(p);
            }
        }
}

TEST_F(PontosEntrada, NeighbourWithAnEntryDrawsTheEntryToItsNearestPlace) {
    // PF2 to the right of PF1, with its entry stored: PF1 enters on its
    // right side, at the height of PF2's nearest corner.
    ASSERT_EQ(executar("PF2, PFRET, B20, H20, X130, Y20"), 0);
    ASSERT_EQ(executar(palavraChave(kw::PE) + "1, (150, 30), PF2, R2"), 0);
    Elemento a, b;
    EXPECT_NEAR(calcularMenorDistanciaPerfis(perfil(2), perfil(1), a, b), 30, 1e-9);
    EXPECT_NEAR(a.x, 130, 1e-9);
    EXPECT_NEAR(b.x, 100, 1e-9);
    EXPECT_NEAR(b.y, a.y, 1e-9);
    Perfil p = perfil(1);
    construirEntradaPerfil(p, 2, 0, 1, 1, entradaReta, true);
    EXPECT_NEAR(p.elementos[0].x, 102, 1e-9);
    EXPECT_NEAR(p.elementos[0].y, b.y, 1e-9);
    EXPECT_EQ(documentoAtual.numPontosEntrada(), 2);
    // Without the neighbour search: the middle of the first side.
    Perfil q = perfil(1);
    documentoAtual.pontosEntrada.resize(2);
    construirEntradaPerfil(q, 2, 0, 1, 1, entradaArco, false);
    EXPECT_NEAR(q.elementos[0].x, 50, 1e-9);
    // Nothing to measure against an empty profile.
    EXPECT_EQ(calcularMenorDistanciaPerfis(Perfil{}, perfil(1), a, b), 999999);
}

TEST_F(PontosEntrada, OpenProfileOnlyMarksItsFirstLength) {
    ASSERT_EQ(executar("L1 = X0, Y0, X10, Y0"), 0);
    ASSERT_EQ(executar("L2 = X10, Y0, X10, Y5"), 0);
    ASSERT_EQ(executar("PF2, L1, L2"), 0);
    Perfil p = perfil(2);
    construirEntradaPerfil(p, 3, 0, 2, 1, entradaArco, false);
    EXPECT_EQ(lista(p), "L 0 0 3 0 G|L 3 0 10 0|L 10 0 10 5|");
    EXPECT_EQ(documentoAtual.numPontosEntrada(), 0);
}

TEST_F(PontosEntrada, StatementStoresAndChecksItsNumbers) {
    const std::string pe = palavraChave(kw::PE);
    ASSERT_EQ(executar("P5 = X3, Y4"), 0);
    ASSERT_EQ(executar(pe + "3, P5, PF1, R2, " + palavraChave(kw::PFOP_OFFSET) + "0.1"), 0);
    ASSERT_EQ(documentoAtual.numPontosEntrada(), 3);
    ASSERT_EQ(documentoAtual.pontosEntrada.size(), 4u);
    const PontoEntrada& e = documentoAtual.pontosEntrada[3];
    EXPECT_EQ(e.perfil, 1);
    EXPECT_EQ(e.ponto.x, 3);
    EXPECT_EQ(e.comprimento, 2);
    EXPECT_DOUBLE_EQ(e.offset, 0.1);
    EXPECT_EQ(e.ponto.nome, pe + "3");
    // Coordinates in parentheses; a number not above the highest replaces it.
    ASSERT_EQ(executar(pe + "2, (7, 8)"), 0);
    EXPECT_EQ(documentoAtual.numPontosEntrada(), 3);
    EXPECT_EQ(documentoAtual.pontosEntrada[2].ponto.y, 8);
    EXPECT_EQ(documentoAtual.pontosEntrada[2].perfil, 0);
    // The written statement reads back as the same entry point.
    EXPECT_EQ(comporPontoEntrada(criarPontoXYZ(50, -2, 0), 1, 2, 0),
              pe + "4, (50,-2), PF1, R2, " + palavraChave(kw::PFOP_OFFSET) + "0");
    // The program lines that hold the statements.
    documentoAtual.programa.linhas.resize(4);
    documentoAtual.programa.ultimaLinha = 3;
    documentoAtual.programa.definirTexto(1, "P5 = X3, Y4");
    documentoAtual.programa.definirTexto(2, "  " + pe + "3, P5, PF1");
    documentoAtual.programa.definirTexto(3, pe + "99, P5");
    associarLinhasPontosEntrada();
    EXPECT_EQ(documentoAtual.pontosEntrada[3].linha, 2);
    EXPECT_EQ(documentoAtual.pontosEntrada[2].linha, 0);
    for (const std::string& l : {pe + "5, P99", pe + "5, P5, PF9", pe + ", P5", pe + "-1, P5"}) {
        SCOPED_TRACE(l);
        plataforma::roteiro::responderCaixa(1);
        EXPECT_EQ(executar(l), 1);
        EXPECT_EQ(documentoAtual.numPontosEntrada(), 3);
    }
}

}  // namespace

// The move tool's rewrite of a statement: the point argument is replaced
// whole, a parenthesised point with its own comma included, and the rest
// stays as written, also an expression with parentheses after the point.
TEST(ReescritaPontoEntrada, ReplacesOnlyThePointArgument) {
    struct Caso {
        const char* antes;
        bool resto;
        const char* depois;
    };
    const Caso casos[] = {
        {"PE1, (12.5,-3), PF3, R2, OFFSET0.1", true, "PE1, (4,5), PF3, R2, OFFSET0.1"},
        {"PE2, P14, PF3, R2, OFFSET0.1", true, "PE2, (4,5), PF3, R2, OFFSET0.1"},
        {"PE3, P14, PF3, R(1+1), OFF(2)", true, "PE3, (4,5), PF3, R(1+1), OFF(2)"},
        {"PE4,((1+2),3),PF1", true, "PE4, (4,5),PF1"},
        {"PE5, P1", true, "PE5, (4,5)"},
        {"PE6", true, "PE6, (4,5)"},
        {"PE7, (1,2), PF3, R2", false, "PE7, (4,5)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.antes);
        EXPECT_EQ(reescreverPontoEntrada(c.antes, "(4,5)", c.resto), c.depois);
    }
}

// The entry a drawing point draws, found with the indexes a cut of many
// profiles keeps and without them: the same path for points on, inside,
// beside and just beyond the reach of 3 lengths of a rectangle and a
// circle, for pairs of points at the same distance (the first one wins) and
// for a stored entry.
TEST_F(PontosEntrada, TheIndexesChooseTheEntryThePlainReadingChooses) {
    distanciaSeguranca = 3;
    ASSERT_EQ(executar("PF2, CIR, D40, (200,25)"), 0);
    const double L = 2, alcance = 3 * L;
    struct Caso {
        std::vector<std::array<double, 2>> pontos;
    };
    std::vector<Caso> casos = {
        {{{50, -1}}}, {{{50, -alcance + 1e-7}}}, {{{50, -alcance - 1e-7}}}, {{{-alcance - 1e-6, 25}}},
        {{{-4, -4}}}, {{{-4.3, -4.3}}}, {{{104, 54}}}, {{{100 + alcance - 1e-9, 10}}}, {{{30, 25}}},
        {{{200, 25 + 20 + alcance - 1e-9}}}, {{{200, 25 - 20 - alcance - 1e-6}}}, {{{200 + 20 + 1, 25}}},
        {{{200, 25}}}, {{{9e5, 9e5}}}, {{{50, -2}, {50, 2}}}, {{{10, -3}, {90, -3}, {50, 53}}},
        {{{0, -2}, {100, -2}, {-2, 50}}}, {{{180, 25}, {220, 25}, {50, 51}}},
    };
    for (const Caso& caso : casos) {
        std::vector<int32_t> guardados;
        for (const auto& xy : caso.pontos) {
            Elemento p = criarPontoXYZ(xy[0], xy[1], 0);
            guardados.push_back(guardarPonto(p, false));
        }
        for (const int32_t numero : {1, 2}) {
            SCOPED_TRACE(std::to_string(numero) + " " + std::to_string(caso.pontos[0][0]) + " " +
                         std::to_string(caso.pontos[0][1]));
            Perfil simples = perfil(numero), indexado = perfil(numero);
            construirEntradaPerfil(simples, L, 0, numero, 1, -entradaArco, false);
            {
                const IndiceEntradas indices;
                construirEntradaPerfil(indexado, L, 0, numero, 1, -entradaArco, false);
            }
            EXPECT_EQ(lista(indexado), lista(simples));
        }
        for (const int32_t n : guardados) ASSERT_EQ(executar("DEL, P" + std::to_string(n)), 0);
    }
    // A stored entry of the profile comes first, as it is found by reading the entries.
    ASSERT_EQ(executar(palavraChave(kw::PE) + "1, (60, -1), PF2, R2"), 0);
    ASSERT_EQ(executar(palavraChave(kw::PE) + "2, (100, 30), PF1, R2"), 0);
    ASSERT_EQ(executar(palavraChave(kw::PE) + "3, (0, 30), PF1, R2"), 0);
    Perfil simples = perfil(1), indexado = perfil(1);
    construirEntradaPerfil(simples, L, 0, 1, 1, -entradaArco, false);
    {
        const IndiceEntradas indices;
        construirEntradaPerfil(indexado, L, 0, 1, 1, -entradaArco, false);
    }
    EXPECT_EQ(lista(indexado), lista(simples));
    EXPECT_NEAR(indexado.elementos[0].x, 102, 1e-9);  // beside PE2, on the right side
}

// Stop marks (STOP) and points along profiles (PCPF): where the elements are
// split, what the lists hold afterwards, and failures that change nothing.
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "casos_formas.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "statements/profiles/comando_pf.h"
#include "statements/profiles/pontos_perfis.h"
#include "kernel/profiles/pecas_elemento.h"

namespace {

class PontosParadaPerfis : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        for (const char* l : {"P1 = X0, Y0", "PF1, PFRET, B100, H100, P1", "PF2, PFRET, B10, H10, X200, Y0"})
            ASSERT_EQ(executar(l), 0) << l;
    }
    void TearDown() override {
        AmbientePerfis::TearDown();
    }
    // Kinds, ends and numbers of the profile's elements in one text:
    // "L x1 y1 x2 y2" for lines and arcs, "P x y n" for points.
    static std::string lista(int32_t n) {
        std::string r;
        const Perfil& p = perfil(n);
        char texto[96];
        for (int32_t i = 0; i < p.elementosAtivos; ++i) {
            const Elemento& e = p.elementos[static_cast<size_t>(i)];
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            obterCoordenadasDoElemento(1, e, x1, y1);
            obterCoordenadasDoElemento(2, e, x2, y2);
            if (e.tipo == tipoPonto)
                std::snprintf(texto, sizeof texto, "P %g %g %d|", e.x + 0.0, e.y + 0.0, e.numero);
            else
                std::snprintf(texto, sizeof texto, "%c %g %g %g %g|", e.tipo == tipoReta ? 'L' : 'A', x1 + 0.0,
                              y1 + 0.0, x2 + 0.0, y2 + 0.0);
            r += texto;
        }
        return r;
    }
};

TEST_F(PontosParadaPerfis, StopMarksSplitTheElementsTheirPointsLieOn) {
    for (const char* l : {"P5 = X50, Y0", "P6 = X100, Y0", "P7 = X25, Y0", "P8 = X50, Y5", "P9 = X50, Y-5"})
        ASSERT_EQ(executar(l), 0) << l;
    const std::string quadrado = "L 100 0 100 100|L 100 100 0 100|L 0 100 0 0|";
    struct Caso {
        const char* instrucao;
        std::string esperado;
    } casos[] = {
        // On the middle of a line: two lines joined by the mark.
        {"STOP, PF1, P5", "L 0 0 50 0|P 50 0 -1|L 50 0 100 0|" + quadrado},
        // At an element's end: the piece after it has no length.
        {"STOP, PF1, P6", "L 0 0 100 0|P 100 0 -1|" + quadrado},
        // Two points on one element, the second splitting the remaining piece.
        {"STOP, PF1, P5, P7", "L 0 0 25 0|P 25 0 -1|L 25 0 50 0|P 50 0 -1|L 50 0 100 0|" + quadrado},
        // Inside: its foot on the nearest element; outside: ignored.
        {"STOP, PF1, P8", "L 0 0 50 0|P 50 0 -1|L 50 0 100 0|" + quadrado},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        ASSERT_EQ(executar("PF1, PFRET, B100, H100, P1"), 0);
        ASSERT_EQ(executar(caso.instrucao), 0);
        EXPECT_EQ(lista(1), caso.esperado);
        EXPECT_EQ(perfil(1).nome, "PFSTOP");
    }
    ASSERT_EQ(executar("PF1, PFRET, B100, H100, P1"), 0);
    const std::string antes1 = lista(1), antes2 = lista(2);
    ASSERT_EQ(executar("STOP, PF1, P9"), 0);
    EXPECT_EQ(lista(1), antes1);
    EXPECT_EQ(perfil(1).nome, "PFRET");
    // Only the profile the point lies on changes.
    ASSERT_EQ(executar("STOP, PF1, PF2, P5"), 0);
    EXPECT_EQ(perfil(2).nome, "PFRET");
    EXPECT_EQ(lista(2), antes2);
    // Without points every point of the table is tried: P1 on the start
    // corner (the first element is no point there), P5, P6, P7 and P8
    // qualify, P9 does not.
    ASSERT_EQ(executar("PF1, PFRET, B100, H100, P1"), 0);
    ASSERT_EQ(executar("STOP, PF1"), 0);
    EXPECT_EQ(lista(1), "P 0 0 -1|L 0 0 25 0|P 25 0 -1|L 25 0 50 0|P 50 0 -1|P 50 0 -1|L 50 0 100 0|P 100 0 -1|" + quadrado);
}

TEST_F(PontosParadaPerfis, StopFailuresChangeNothing) {
    ASSERT_EQ(executar("P5 = X50, Y0"), 0);
    const CasoFalhaForma casos[] = {
        {"STOP, PF1, PF9, P5", 50, "PF9"},
        {"STOP, PF1, P5, P99", 86, "P99"},
        {"STOP, PF-3, P5", 50, "PF-3"},
    };
    for (const CasoFalhaForma& caso : casos) conferirFalhaForma(caso);
    EXPECT_EQ(perfil(1).nome, "PFRET");
}

TEST_F(PontosParadaPerfis, CrossingsAndNamedPointsSplitAndReorderTheProfile) {
    const std::string pcpf = palavraChave(kw::PCPF), ep = palavraChave(kw::PCPF_EP);
    for (const char* l : {"L5 = X50, Y-10, X50, Y110", "L6 = X-10, Y-10, X110, Y110", "L7 = X-10, Y30, X110, Y30"})
        ASSERT_EQ(executar(l), 0) << l;
    // Crossing two elements: both split, the profile begins and ends at the
    // crossing met first.
    ASSERT_EQ(executar(pcpf + ", PF1, L5"), 0);
    EXPECT_EQ(lista(1),
              "P 50 0 0|L 50 0 100 0|L 100 0 100 100|L 100 100 50 100|P 50 100 0|L 50 100 0 100|L 0 100 0 0|"
              "L 0 0 50 0|P 50 0 0|");
    EXPECT_EQ(perfil(1).nome, pcpf);
    // Crossings at the joints are inserted once each, between the elements.
    ASSERT_EQ(executar("PF1, PFRET, B100, H100, P1"), 0);
    ASSERT_EQ(executar(pcpf + ", PF1, L6"), 0);
    EXPECT_EQ(lista(1), "P 0 0 0|L 0 0 100 0|L 100 0 100 100|P 100 100 0|L 100 100 0 100|L 0 100 0 0|P 0 0 0|");
    // With EP the earlier points go before the new ones are placed.
    ASSERT_EQ(executar(pcpf + ", PF1, L7, " + ep), 0);
    EXPECT_EQ(lista(1), "P 100 30 0|L 100 30 100 100|L 100 100 0 100|L 0 100 0 30|P 0 30 0|L 0 30 0 0|"
                        "L 0 0 100 0|L 100 0 100 30|P 100 30 0|");
    // A line crossing one arc twice inserts only its first valid crossing:
    // the right half of the circle around (0, 30) is its second element.
    ASSERT_EQ(executar("PF3, CIR, D40, X0, Y30"), 0);
    ASSERT_EQ(executar("L8 = X10, Y0, X10, Y60"), 0);
    ASSERT_EQ(executar(pcpf + ", PF3, L8"), 0);
    int32_t pontos = 0;
    for (int32_t i = 0; i < perfil(3).elementosAtivos; ++i)
        pontos += perfil(3).elementos[static_cast<size_t>(i)].tipo == tipoPonto;
    EXPECT_EQ(pontos, 2) << lista(3);
    EXPECT_EQ(perfil(3).elementosAtivos, 4 + 1 + 2) << lista(3);
}

TEST_F(PontosParadaPerfis, PointsNamedByTheirElementAndFailures) {
    const std::string pcpf = palavraChave(kw::PCPF);
    // A point query on element 2 of PF1 (its middle), and one naming PF12
    // (a temporary point on no element of PF1).
    ASSERT_EQ(executar("PF12, PFRET, B5, H5, X0, Y200"), 0);
    ASSERT_EQ(executar(pcpf + ", PF1, (PM, (E2, PF1)), (PM, (E2, PF12))"), 0);
    EXPECT_EQ(lista(1), "P 100 50 0|L 100 50 100 100|L 100 100 0 100|L 0 100 0 0|L 0 0 100 0|L 100 0 100 50|P 100 50 0|");
    ASSERT_EQ(executar("PF1, PFRET, B100, H100, P1"), 0);
    ASSERT_EQ(executar("L5 = X50, Y-10, X50, Y110"), 0);
    const std::string linhas[] = {pcpf + ", PF1, PF9, L5", pcpf + ", PF1, L99", pcpf + ", PF1, P99",
                                  pcpf + ", PF1, L5, X5"};
    const CasoFalhaForma casos[] = {
        {linhas[0].c_str(), 61, "PF9"},
        {linhas[1].c_str(), 1, "L99"},
        {linhas[2].c_str(), 1, "P99"},
        {linhas[3].c_str(), 113, "X5"},
    };
    for (const CasoFalhaForma& caso : casos) conferirFalhaForma(caso);
    EXPECT_EQ(perfil(1).nome, "PFRET");
}

TEST(OrdenarPontosNoElemento, SortsAlongTheElementKeepingEqualOnesInOrder) {
    Elemento reta;
    criarRetaPorDoisPontos(criarPontoXYZ(10, 0, 0), criarPontoXYZ(0, 0, 0), reta);
    std::vector<Elemento> pontos;
    for (double x : {2.0, 8.0, 5.0, 8.0, 1.0}) pontos.push_back(criarPontoXYZ(x, 0, 0));
    pontos[3].y = 1e-12;  // the second 8 stays after the first
    ordenarPontosNoElemento(pontos, 5, reta, 0, true);
    std::vector<double> xs;
    for (const Elemento& p : pontos) xs.push_back(p.x);
    EXPECT_EQ(xs, (std::vector<double>{8, 8, 5, 2, 1}));
    EXPECT_EQ(pontos[1].y, 1e-12);
}

}  // namespace

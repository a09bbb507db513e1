// Values the stores refuse: statements whose finite input gives infinite,
// undefined or far too large coordinates fail with message 51 and store
// nothing, whichever store (elements, profiles, sets) they reach.
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/geometry/conjuntos.h"

using plataforma::roteiro::responderCaixa;

namespace {

class ValoresGuardados : public AmbientePerfis {};

struct Contagens {
    int32_t pontos, linhas, circulos, perfis, conjuntos;
    bool operator==(const Contagens&) const = default;
};

// Entries in use, counted from the tables themselves.
Contagens contar() {
    const Documento& d = documentoAtual;
    auto emUso = [](const TabelaElementos& t) {
        int32_t n = 0;
        for (size_t i = 1; i < t.size(); ++i) n += t[i].numero > 0;
        return n;
    };
    int32_t perfis = 0, conjuntos = 0;
    for (size_t i = 1; i < d.tabelaPerfis.size(); ++i) perfis += d.tabelaPerfis[i].elementosAtivos > 0;
    for (size_t i = 1; i < d.tabelaConjuntos.size(); ++i) conjuntos += d.tabelaConjuntos[i].numPontos > 0;
    return {emUso(d.tabelaPontos), emUso(d.tabelaLinhas), emUso(d.tabelaCirculos), perfis, conjuntos};
}

// Every stored number of every table is finite and within the stores' limit.
void esperarTudoFinito() {
    auto testar = [](const Elemento& e) {
        for (double v : {e.x, e.y, e.raio, e.inicio, e.fim})
            EXPECT_TRUE(std::isfinite(v) && std::fabs(v) <= limiteGrandezaGeometrica) << e.nome << " " << v;
    };
    const Documento& d = documentoAtual;
    for (const auto* t : {&d.tabelaPontos, &d.tabelaLinhas, &d.tabelaCirculos})
        for (const Elemento& e : *t) testar(e);
    for (const Perfil& p : d.tabelaPerfis)
        for (int32_t i = 0; i < p.elementosAtivos; ++i) testar(p.elementos[static_cast<size_t>(i)]);
    for (const ConjuntoPontos& c : d.tabelaConjuntos)
        for (const Elemento& e : c.pontos) testar(e);
}

TEST_F(ValoresGuardados, StatementsGivingImpossibleValuesFailWith51AndStoreNothing) {
    struct Caso {
        std::vector<std::string> antes;  // lines that succeed first
        std::string linha;               // the line that must fail
    };
    const Caso casos[] = {
        // A radius beyond the limit (it made a profile through it undefined).
        {{}, "C1 = X20, Y5, R-1e308"},
        {{}, "P1 = X2e9, Y0"},
        // Finite points whose mirror image lies beyond the limit.
        {{"P1 = X1e9, Y0", "P2 = X-1e9, Y0"}, "MIRROR, P2, A90, P1"},
        {{"P1 = X1e9, Y0", "P2 = X-1e9, Y0"}, "MIRROR, P2, A90, P1, DEL"},
        // A set whose pattern runs from far below the limit.
        {{}, "SET1 = LIN, X0, Y-1e308, NP4, A0, D25"},
        {{}, "SET1 = LIN, X0, Y0, NP4, A0, D1e300"},
        // Two placements, the second beyond the limit: neither set is stored.
        {{"SET1 = LIN, X0, Y0, NP2, A0, D10", "P1 = X0, Y0", "P2 = X1e9, Y0"}, "SET2 = REP1, SET1, P1, P2"},
        // Profiles: a shape larger than the limit; a curve of tangent circles
        // through nearly aligned far points (a circle of radius 1e19).
        {{}, "PF1, PFRET, B2e9, H10"},
        {{"P1 = X0, Y0", "P2 = X5e8, Y0.01", "P3 = X1e9, Y0"}, "PF1, TCC, P1, P2, P3"},
        {{"P1 = X0, Y0", "P2 = X5e8, Y0.01", "P3 = X1e9, Y0"}, "PF0, TCC, P1, P2, P3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        documentoAtual = Documento{};
        iniciarTabelaOrigens();
        for (const std::string& linha : c.antes) ASSERT_EQ(executar(linha), 0) << linha;
        const Contagens antes = contar();
        const Elemento p1 = documentoAtual.tabelaPontos.size() > 1 ? documentoAtual.tabelaPontos[1] : Elemento{};
        responderCaixa(1);
        limparErro("");
        EXPECT_NE(executar(c.linha), 0);
        EXPECT_EQ(ultimoErro.numeroErro, 51);
        EXPECT_TRUE(contar() == antes);
        // A replacing mirror leaves the original where it was.
        if (documentoAtual.tabelaPontos.size() > 1) {
            EXPECT_EQ(documentoAtual.tabelaPontos[1].x, p1.x);
            EXPECT_EQ(documentoAtual.tabelaPontos[1].y, p1.y);
        }
        esperarTudoFinito();
    }
    // The limit itself is accepted.
    documentoAtual = Documento{};
    iniciarTabelaOrigens();
    EXPECT_EQ(executar("P1 = X1e9, Y-1e9"), 0);
    EXPECT_EQ(executar("C1 = X-1e9, Y0, R1e9"), 0);
    EXPECT_EQ(contar(), (Contagens{1, 0, 1, 0, 0}));
}

}  // namespace

// The regular polygon shape of PF: the profiles its statements build, the
// origin and the unit, and the failures that leave the tables as they were.
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "geometry/nucleo.h"
#include "geometry/nucleo_perfis.h"
#include "profiles/comando_pf.h"

using plataforma::roteiro::responderCaixa;

namespace {

class FormasC : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        for (const char* linha : {"P1 = X0, Y0", "P2 = X10, Y5"}) ASSERT_EQ(executar(linha), 0) << linha;
    }
    void TearDown() override {
        servicosComandoPF::desligarTodos();
        AmbientePerfis::TearDown();
    }
    void limparPerfis() {
        documentoAtual.tabelaPerfis.clear();
        documentoAtual.tabelaPerfis.resize(1);
        documentoAtual.numPerfis = 0;
    }
};

struct CasoForma {
    const char* instrucao;
    int32_t numero;
    std::vector<int32_t> tipos;
    double x1, y1, x2, y2;  // start and end of the first element
    double area;            // signed; arcs measured through their polygon
    const char* nome;
};

void conferir(const CasoForma& caso, bool fechado) {
    ASSERT_TRUE(existePerfil(caso.numero));
    Perfil p = documentoAtual.tabelaPerfis[static_cast<size_t>(caso.numero)];
    ASSERT_EQ(p.numElementos, static_cast<int32_t>(caso.tipos.size()));
    for (size_t i = 0; i < caso.tipos.size(); ++i) EXPECT_EQ(p.elementos[i].tipo, caso.tipos[i]) << i;
    double x = 0, y = 0;
    obterCoordenadasDoElemento(1, p.elementos[0], x, y);
    EXPECT_NEAR(x, caso.x1, 1e-4);
    EXPECT_NEAR(y, caso.y1, 1e-4);
    obterCoordenadasDoElemento(2, p.elementos[0], x, y);
    EXPECT_NEAR(x, caso.x2, 1e-4);
    EXPECT_NEAR(y, caso.y2, 1e-4);
    EXPECT_EQ(testarPerfilFechado(p), fechado);
    if (fechado) EXPECT_NEAR(calcularAreaPerfil(p), caso.area, 0.5);
    EXPECT_EQ(p.nome, caso.nome);
}

TEST_F(FormasC, PolygonStatementsBuildTheirProfiles) {
    const double hexagono = 1.5 * std::sqrt(3.0) * 2500;
    const std::vector<int32_t> seis(6, 2), quatro(4, 2);
    const CasoForma casos[] = {
        {"PF3, POLIG, D100, NL6, P1, A0", 3, seis, 0, 50, -43.30127, 25, hexagono, "POLIG"},
        {"PF3, POLIG, D100, NL6, P1, A0, CC", 3, seis, 0, 57.73503, -50, 28.86751, hexagono / 0.75, "POLIG"},
        // From the side length the circumscribed choice says nothing.
        {"PF3, POLIG, L40, NL4, P1", 3, quatro, 0, 28.28427, -28.28427, 0, 1600, "POLIG"},
        {"PF3, POLIG, L40, NL4, P1, CC", 3, quatro, 0, 28.28427, -28.28427, 0, 1600, "POLIG"},
        {"PF3, POLIG, D100, NL4, P1, R5", 3, {2, 3, 2, 3, 2, 3, 2, 3}, -3.53553, 46.46447, -46.46447, 3.53553,
         5000 - 100 + 25 * piTeste, "POLIG"},
        {"PF4, polig, d-20, nl3, a90, p2", 4, {2, 2, 2}, 0, 5, 15, -3.66025, 0.75 * std::sqrt(3.0) * 100,
         "POLIG"},
        // Without a point the centre is the drawing's origin; a later token overrides.
        {"PF5, POLIG, D10, NL4, NL3, D20", 5, {2, 2, 2}, 0, 10, -8.66025, -5, 0.75 * std::sqrt(3.0) * 100, "POLIG"},
    };
    for (const CasoForma& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        limparPerfis();
        ASSERT_EQ(executar(caso.instrucao), 0);
        conferir(caso, true);
    }
}

TEST_F(FormasC, PolygonFollowsTheOriginAndTheUnit) {
    ASSERT_EQ(executar("O1 = X100, Y0, A90"), 0);
    ASSERT_EQ(executar("PF1, POLIG, D20, NL4, P1"), 0);
    // Turned by the origin: the first vertex points along -X.
    double x = 0, y = 0;
    obterCoordenadasDoElemento(1, perfil(1).elementos[0], x, y);
    EXPECT_NEAR(x, -10, 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
    ASSERT_EQ(executar("O0"), 0);
    parametrosSistema.fatorUnidade = 25.4;
    ASSERT_EQ(executar("PF2, POLIG, L1, NL4, A45, R0.1"), 0);
    EXPECT_NEAR(perfil(2).xMax, 12.7, 1e-9);
    EXPECT_NEAR(std::fabs(perfil(2).elementos[1].raio), 2.54, 1e-9);
    parametrosSistema.fatorUnidade = 1;
}

struct CasoFalha {
    const char* instrucao;
    float mensagem;  // 0: fails without a message, -1: the validator's message
    const char* texto2;
};

TEST_F(FormasC, PolygonFailuresReportAndLeaveTheTablesUnchanged) {
    ASSERT_EQ(executar("PF1, POLIG, L10, NL4, A45"), 0);
    const CasoFalha casos[] = {
        {"PF1, POLIG, D40, NL2", 111, ""},
        {"PF1, POLIG, D40", 111, ""},
        {"PF1, POLIG, NL5", 111, ""},
        {"PF1, POLIG, D40, NL4, R25", 111, ""},
        // Rounding beyond the inscribed circle would run the sides backwards.
        {"PF1, POLIG, D40, NL4, R18", 111, ""},
        {"PF1, POLIG, D40, NL4, XYZ5", 113, "XYZ5"},
        {"PF1, POLIG, D40, NL4, R0", -1, nullptr},
        {"PF1, POLIG, D40, NL4, P99", 1, nullptr},
        // A side count that would exhaust the memory is refused.
        {"PF1, POLIG, D40, NL1000000", -1, nullptr},
        {"PF1, POLIG, D40, NL1e300", -1, nullptr},
        // A polygon of no size has no sides to chain.
        {"PF1, POLIG, D0, NL4", 0, nullptr},
        {"PF1, POLIG, D1e308, NL4, CC", 51, nullptr},
    };
    for (const CasoFalha& caso : casos) {
        SCOPED_TRACE(caso.instrucao);
        if (caso.mensagem != 0) responderCaixa(1);
        limparErro("");
        EXPECT_NE(executar(caso.instrucao), 0);
        if (caso.mensagem > 0) EXPECT_EQ(ultimoErro.numeroErro, static_cast<int32_t>(caso.mensagem));
        if (caso.mensagem < 0) EXPECT_NE(ultimoErro.numeroErro, 0);
        if (caso.texto2) EXPECT_EQ(ultimoErro.textoErro2, caso.texto2);
        EXPECT_EQ(documentoAtual.numPerfis, 1);
        EXPECT_NEAR(calcularAreaPerfil(perfil(1)), 100, 1e-9);
        EXPECT_EQ(perfil(1).numElementos, 4);
    }
}

}  // namespace

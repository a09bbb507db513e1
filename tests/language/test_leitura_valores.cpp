// The readers of typed values: numbers, lengths, angles, a name and the value
// after it, point references, each read through the real evaluator.
#include <gtest/gtest.h>

#include "ambiente_expressoes.h"
#include "kernel/geometry/formatacao.h"
#include "language/leitura_valores.h"
#include "model/angulos.h"
#include "model/parametros_sistema.h"

namespace {

class LeituraValores : public AmbienteExpressoes {
protected:
    void TearDown() override { parametrosSistema = ParametrosSistema{}; }
};

TEST_F(LeituraValores, NumbersLengthsAndAnglesGoThroughTheEvaluator) {
    parametrosSistema.fatorUnidade = 25.4;
    struct Caso {
        const char* texto;
        double numero, comprimento, angulo;  // 999999 where the evaluator refuses
    };
    const Caso casos[] = {
        {"(2*3)", 6, 6 * 25.4, 6 / 180.0 * piSistema},
        {"90", 90, 90 * 25.4, piSistema / 2},
        {"-1.5", -1.5, -1.5 * 25.4, -1.5 / 180 * piSistema},
        {"((1)", valorAusente, valorAusente, valorAusente},
    };
    for (const Caso& c : casos) {
        aceitarCaixas();
        EXPECT_DOUBLE_EQ(avaliarNumero(c.texto), c.numero) << c.texto;
        aceitarCaixas();
        EXPECT_DOUBLE_EQ(lerComprimento(c.texto), c.comprimento) << c.texto;
        aceitarCaixas();
        EXPECT_DOUBLE_EQ(lerAngulo(c.texto), c.angulo) << c.texto;
    }
    // A refused expression was reported, not passed over.
    EXPECT_FALSE(caixas().empty());
}

TEST_F(LeituraValores, NamesValuesAndPointReferences) {
    EXPECT_EQ(lerNomeAntesOperador("  r5 "), "R");
    EXPECT_EQ(lerNomeAntesOperador("pf12"), "PF");
    EXPECT_EQ(lerValorAposNome("R5"), 5);
    EXPECT_EQ(lerValorAposNome("PF(3*4)"), 12);
    aceitarCaixas();
    EXPECT_EQ(lerValorAposNome("R((1)"), valorAusente);
    EXPECT_TRUE(ehReferenciaDePonto(" p12"));
    EXPECT_FALSE(ehReferenciaDePonto("L12"));
    EXPECT_FALSE(ehReferenciaDePonto("PX"));
    EXPECT_FALSE(ehReferenciaDePonto(""));
    // A bracketed text is a point reference when its value is one.
    definirVariavel("Q", {"P7"});
    EXPECT_TRUE(ehReferenciaDePonto("(q)"));
    aceitarCaixas();
    EXPECT_FALSE(ehReferenciaDePonto("(2*3)"));
}

}  // namespace

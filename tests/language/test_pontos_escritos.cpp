// A point written by its bare coordinates, (x,y), is the point written with
// its letters, (Xx,Yy): on many generated coordinates, under unit and
// radius factors and a turned origin, both give the same point to the bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <string>

#include "language/consultas_geometricas.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/roteiro.h"
#include "support/sistema_teste.h"
#include "texts/erros.h"

namespace {

class PontosEscritos : public ::testing::Test {
protected:
    void SetUp() override {
        plataforma::roteiro::limpar();
        limparErro("");
        unidadeAntes = parametrosSistema.fatorUnidade;
        raioAntes = parametrosSistema.fatorRaioDiametro;
    }
    void TearDown() override {
        parametrosSistema.fatorUnidade = unidadeAntes;
        parametrosSistema.fatorRaioDiametro = raioAntes;
    }
    // The record a query answers, or a text naming its failure.
    static std::string responder(const std::string& consulta) {
        std::string texto = consulta;
        Elemento registro;
        if (responderConsultaGeometrica(texto, true, registro, false) != 0) return "failed";
        return std::to_string(registro.tipo) + " " + std::to_string(std::bit_cast<uint64_t>(registro.x)) + " " +
               std::to_string(std::bit_cast<uint64_t>(registro.y));
    }
    SistemaTeste sistema;
    double unidadeAntes = 1, raioAntes = 1;
};

TEST_F(PontosEscritos, BareCoordinatesGiveThePointTheLettersGive) {
    uint32_t semente = 4321;
    auto proximo = [&semente](uint32_t n) {
        semente = semente * 1103515245u + 12345u;
        return (semente >> 16) % n;
    };
    // Numbers as a program or an entry statement writes them, and some that
    // no reading keeps (too many digits, exponents, signs of zero, beyond
    // the range of numbers).
    auto numero = [&proximo]() -> std::string {
        static const char* especiais[] = {"0", "-0", "+0", "1E3", "-2.5D-2", "123456789012345678", "1E400",
                                          "-1E400", ".5", "5.", "-.000001", "&H1F"};
        if (proximo(6) == 0) return especiais[proximo(12)];
        char texto[64];
        const double v = (static_cast<double>(proximo(2000000)) - 1000000.0) / std::pow(10.0, proximo(7));
        std::snprintf(texto, sizeof texto, "%.*f", static_cast<int>(proximo(10)), v);
        return texto;
    };
    const double unidades[] = {1, 25.4}, raios[] = {1, 0.5};
    int32_t pontos = 0;
    for (const char* origem : {"O0", "O1 = X100, Y-7.25, A30"}) {
        ASSERT_EQ(executarLinha(origem, ModoLinha::executar), 0) << origem;
        for (const double unidade : unidades)
            for (const double raio : raios) {
                parametrosSistema.fatorUnidade = unidade;
                parametrosSistema.fatorRaioDiametro = raio;
                for (int vez = 0; vez < 3000; ++vez) {
                    const std::string x = numero();
                    std::string y = numero();
                    // An ordinate beyond the range of numbers: the bare form
                    // writes it back as the absent value, the letter refuses it.
                    if (y == "1E400" || y == "-1E400") y = "77";
                    const std::string nuas = responder("(" + x + "," + y + ")");
                    ASSERT_EQ(nuas, responder("(X" + x + ",Y" + y + ")")) << x << " " << y << " " << origem;
                    ASSERT_EQ(nuas, responder(x + ", " + y)) << x << " " << y;
                    pontos += nuas != "failed";
                }
            }
    }
    EXPECT_GT(pontos, 20000);
}

}  // namespace

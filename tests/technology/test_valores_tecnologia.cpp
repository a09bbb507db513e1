// Tool, kerf, step and pass values no machine can follow (not finite, far
// beyond any sheet, or finer than the ISO program tells apart), written into
// real statements: each is refused where its statement reads it, with a
// message, and the tool and the work files stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio_tecnologia.h"
#include "language/interpretador.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"
#include "support/codigos_teste.h"

namespace {

class ValoresTecnologia : public TecnologiaTeste {
protected:
    // A fresh session with a rectangle, a sheet and a laser tool.
    void preparar() {
        iniciar(2);
        for (const char* linha : {"P1 = X0, Y0", "PF1, PFRET, B100, H50, P1", "BLANK, W1000, H500, DP5",
                                  "TOOL, D2, FR2000, LASER"})
            ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    }
    void SetUp() override { preparar(); }
};

TEST_F(ValoresTecnologia, ImpossibleValuesAreRefusedWhereTheStatementReadsThem) {
    struct Caso {
        const char* linha;
        int32_t mensagem;  // general message 51, or 113 for a value of the wrong kind
    };
    const std::vector<Caso> casos = {
        {"TOOL, D4.9e-324, LASER", 51},      // the smallest double: the pocket step was infinite
        {"TOOL, D0.00005, LASER", 51},       // finer than the ISO program's 0.0001
        {"TOOL, D2e9, LASER", 51},           // beyond the largest stored coordinate
        {"TOOL, D1e308, LASER", 51},
        {"TOOL, D2, PASSO1e-300, LASER", 51},
        {"TOOL, D2, FR1e300, LASER", 51},    // a feed far beyond any machine
        {"TOOL, D-2, LASER", 113},           // a diameter below zero (the slot's own rule)
        {"CUT1 = PF1, OFF4.9e-324", 51},     // the kerf of a cut
        {"CUT1 = PF1, OFF3e9", 51},
        {"CUT1 = PF1, R1e-200, OFF1", 51},   // the lead's size
        {"POCK1 = PF1, OFF1e-7", 51},        // the kerf and the step of a pocket
        {"POCK1 = PF1, OVT1e-9", 51},
        {"CUT1 = PF1, NP1e12, OFF1", 51},    // a pass count beyond any program
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        preparar();
        const size_t caixasAntes = caixas();
        EXPECT_NE(executarLinha(c.linha, ModoLinha::executar), 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.mensagem));
        EXPECT_EQ(caixas(), caixasAntes + 1);  // said once
        // The tool keeps its values; nothing was cut.
        EXPECT_EQ(estadoCorte.diametroFerramenta, 2);
        EXPECT_EQ(estadoCorte.avancoFerramenta, 2000);
        EXPECT_EQ(estadoCorte.passoFerramenta, 0);
        EXPECT_TRUE(registros(1).empty());
    }
    // Sane values of the same statements still run and cut.
    preparar();
    for (const char* linha : {"TOOL, D0.0001, LASER", "TOOL, D2, PASSO0.5, FR2000, LASER", "CUT1 = PF1, OFF1",
                              "POCK2 = PF1, OFF1"})
        EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    EXPECT_EQ(registros(1).size(), 2u);
    EXPECT_EQ(caixas(), 0u);
}

// The ISO program's T word holds two digits: the program's 99th tool is
// numbered, a 100th is refused by its tool statement, and a tool used again
// keeps its number.
TEST_F(ValoresTecnologia, AToolTheTWordCannotNumberIsRefused) {
    // The fixture's tool (laser, 2 mm) is the first.
    for (int k = 1; k <= 98; ++k) {
        const std::string linha = "TOOL, D" + std::to_string(10 + k) + ", LASER";
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    }
    EXPECT_EQ(estadoCorte.ferramentasDoPrograma.size(), 99u);
    EXPECT_EQ(executarLinha("TOOL, D2, FR1000, LASER", ModoLinha::executar), 0);   // the first again
    EXPECT_NE(executarLinha("TOOL, D2, FR1000, PLASMA", ModoLinha::executar), 0) << "another process is another tool";
    EXPECT_EQ(ultimoErro.numeroErro, (CodigoMensagem{19, 1}));
    EXPECT_NE(ultimaCaixa().find("99"), std::string::npos) << ultimaCaixa();
    EXPECT_NE(executarLinha("TOOL, D200, LASER", ModoLinha::executar), 0);
    EXPECT_EQ(estadoCorte.ferramentasDoPrograma.size(), 99u);
    EXPECT_EQ(estadoCorte.codigoProcesso, 0);
}

}  // namespace

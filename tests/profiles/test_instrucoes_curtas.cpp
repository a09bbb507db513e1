// RETLIN, PFUNI and PFINT: the statements they rewrite themselves into, run
// through the interpreter, and the union's numbering flag.
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "casos_formas.h"
#include "language/despacho.h"
#include "wiring/ligacao_instrucoes.h"
#include "statements/profiles/comando_pf.h"

namespace {

class InstrucoesCurtas : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        ASSERT_EQ(executar("P3 = X10, Y5"), 0);
        // The union records the lines it is handed and whether it was asked
        // to number after the last profile.
        servicosComandoPF::executarBooleanaPerfis = [this](LinhaPrograma& linha) {
            linhas.push_back(linha.texto);
            aposUltimo.push_back(interpretador.numerarAposUltimo);
            return falhaSoma;
        };
    }
    void TearDown() override {
        servicosComandoPF::desligarTodos();
        AmbientePerfis::TearDown();
    }
    std::vector<std::string> linhas;
    std::vector<bool> aposUltimo;
    int32_t falhaSoma = 0;
};

TEST_F(InstrucoesCurtas, RectangleOfLinesIsTheRectangleShapeAsLooseLines) {
    const std::string retlin = palavraChave(kw::RETLIN);
    ASSERT_EQ(executar(retlin + ", B100, H50, P3, R5"), 0);
    EXPECT_EQ(documentoAtual.numPerfis, 0);
    const int32_t soltas = documentoAtual.numLinhas + documentoAtual.numCirculos;
    EXPECT_EQ(documentoAtual.numLinhas, 4);
    EXPECT_EQ(documentoAtual.numCirculos, 4);
    // The shape itself gives the same elements.
    ASSERT_EQ(executar("PF1, PFRET, B100, H50, P3, R5"), 0);
    ASSERT_EQ(perfil(1).numElementos, soltas);
    for (int32_t i = 0; i < soltas; ++i) {
        const Elemento& e = perfil(1).elementos[static_cast<size_t>(i)];
        const Elemento& solto = e.tipo == tipoReta ? documentoAtual.tabelaLinhas[static_cast<size_t>(i / 2 + 1)]
                                                    : documentoAtual.tabelaCirculos[static_cast<size_t>(i / 2 + 1)];
        EXPECT_EQ(solto.tipo, e.tipo) << i;
        EXPECT_DOUBLE_EQ(solto.x, e.x) << i;
        EXPECT_DOUBLE_EQ(solto.y, e.y) << i;
        EXPECT_DOUBLE_EQ(solto.raio, e.raio) << i;
        EXPECT_DOUBLE_EQ(solto.inicio, e.inicio) << i;
        EXPECT_DOUBLE_EQ(solto.fim, e.fim) << i;
    }
    // A bad argument fails as the shape does, storing nothing.
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar(retlin + ", B100, H50, P99"), 0);
    EXPECT_EQ(documentoAtual.numLinhas, 4);
}

TEST_F(InstrucoesCurtas, UnionAndIntersectionRunTheSumsTheyStandFor) {
    const std::string soma = palavraChave(kw::PFOP_SOMA), canc = palavraChave(kw::CANC);
    for (const char* l : {"PF1, PFRET, B10, H10", "PF2, PFRET, B10, H10, P3", "PF4, CIR, D8, P3"})
        ASSERT_EQ(executar(l), 0) << l;
    ASSERT_EQ(executar(palavraChave(kw::PFUNI) + ", PF1, PF2"), 0);
    ASSERT_EQ(executar(palavraChave(kw::PFINT) + ", PF1, PF2, " + canc), 0);
    ASSERT_EQ(executar(palavraChave(kw::PFINT) + ", PF1, PF2, PF4, " + palavraChave(kw::PFOP_OFFSET) + "0.5, " +
                       palavraChave(kw::NA)),
              0);
    const std::vector<std::string> esperadas = {
        // After the last profile in use (4), whatever number is free.
        "PF5," + soma + ",PF1,PF2",
        "PF3," + soma + ",-PF1,-PF2," + canc,
        "PF3," + soma + ",-PF1,-PF2," + palavraChave(kw::PFOP_OFFSET) + "0.5," + palavraChave(kw::NA),
        "PF3," + soma + ",-PF3,-PF4," + palavraChave(kw::PFOP_OFFSET) + "0.5," + palavraChave(kw::NA),
    };
    EXPECT_EQ(linhas, esperadas);
    EXPECT_EQ(aposUltimo, (std::vector<bool>{true, false, false, false}));
    // The flag does not outlive its line.
    EXPECT_FALSE(interpretador.numerarAposUltimo);
    // A failing first sum ends the intersection.
    linhas.clear();
    falhaSoma = 7;
    EXPECT_EQ(executar(palavraChave(kw::PFINT) + ", PF1, PF2, PF4"), 7);
    EXPECT_EQ(linhas.size(), 1u);
}

TEST_F(InstrucoesCurtas, WithoutTheBooleansTheStatementsFailClearly) {
    ASSERT_EQ(executar("PF1, PFRET, B10, H10"), 0);
    servicosComandoPF::executarBooleanaPerfis = nullptr;
    plataforma::roteiro::responderCaixa(1);
    limparErro("");
    EXPECT_EQ(executar(palavraChave(kw::PFUNI) + ", PF1, PF1"), 37);
    EXPECT_EQ(ultimoErro.numeroErro, 37);
    EXPECT_EQ(documentoAtual.numPerfis, 1);
}

}  // namespace

namespace {

// The cylinder: its lines run through the interpreter; the placed copy is
// made here by a stand-in for the nesting statement, which this program
// does not have yet.
class Cilindro : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        ASSERT_EQ(executar("P1 = X10, Y20"), 0);
        servicosConjuntos::espessuraChapa = [] { return 10.0; };
        manipuladores.repetirEncaixarPecas = [this](LinhaPrograma& linha, int32_t) {
            linhasNest.push_back(linha.texto);
            // NEST, point, to point, A0, PFn, point: a copy of PFn moved by
            // the difference of the two points.
            const Elemento de = documentoAtual.tabelaPontos[1];
            const double dx = std::atof(linha.token(3).texto.c_str() + 1) - de.x;
            Perfil copia = perfil(static_cast<int32_t>(linha.token(5).valor));
            for (Elemento& e : copia.elementos) e.x += dx;
            copia.flags = 0;
            guardarPerfil(obterPrimeiroPerfilLivre(), copia, "PF");
            return 0;
        };
    }
    void TearDown() override {
        restaurarManipuladores();
        servicosComandoPF::desligarTodos();
        AmbientePerfis::TearDown();
    }
    std::vector<std::string> linhasNest;
};

TEST_F(Cilindro, InclinedHoleIsTheMouthEllipsePairedWithItsCopyAtTheBottom) {
    ASSERT_EQ(executar("PF4, CIL, P1, D10, " + palavraChave(kw::CIL_AO) + "0, " + palavraChave(kw::CIL_AI) + "30"), 0);
    const double c = 10 * std::tan(piSistema / 6), b = 10 / std::cos(piSistema / 6);
    ASSERT_EQ(linhasNest.size(), 1u);
    EXPECT_EQ(linhasNest[0].substr(0, palavraChave(kw::NEST).size()), palavraChave(kw::NEST));
    const Perfil& p = perfil(4);
    EXPECT_EQ(p.nome, palavraChave(kw::TPF) + "2");
    EXPECT_EQ(p.flags, 2);
    EXPECT_EQ(p.numElementos, p.numAuxiliares);
    // The mouth: an ellipse of axes b (along the guidance) and D around P1;
    // the bottom: the same moved by c along the guidance.
    EXPECT_NEAR(p.xMax - p.xMin, b, 1e-3);
    EXPECT_NEAR(p.yMax - p.yMin, 10, 1e-3);
    double xMin = 1e9, xMax = -1e9;
    for (int32_t i = 0; i < p.numAuxiliares; ++i) {
        double x = 0, y = 0;
        obterCoordenadasDoElemento(3, p.auxiliares[static_cast<size_t>(i)], x, y);
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
    }
    EXPECT_NEAR((xMin + xMax) / 2, 10 + c, 0.05);
    // The intermediate copy is gone.
    EXPECT_FALSE(existePerfil(5));
}

TEST_F(Cilindro, FailuresLeaveNothingBehind) {
    const std::string ao = palavraChave(kw::CIL_AO), ai = palavraChave(kw::CIL_AI);
    const std::string linhas[] = {
        "PF4, CIL, P1, D10, " + ao + "0",                  // no inclination
        "PF4, CIL, P1, D10, " + ao + "0, " + ai + "30, X3",  // a word it does not take
        "PF4, CIL, P1, D10, " + ao + "0, " + ai + "90",     // lying in the sheet
    };
    const CasoFalhaForma casos[] = {{linhas[0].c_str(), 114, nullptr}, {linhas[1].c_str(), 113, "X3"},
                                    {linhas[2].c_str(), 51, nullptr}};
    for (const CasoFalhaForma& caso : casos) conferirFalhaForma(caso);
    // Without the nesting statement the hole is taken back whole.
    manipuladores.repetirEncaixarPecas = nullptr;
    const std::string sem = "PF4, CIL, P1, D10, " + ao + "15, " + ai + "30, R1";
    const CasoFalhaForma semNest{sem.c_str(), -1, nullptr};
    conferirFalhaForma(semNest);
    // The point it made of coordinates goes too.
    plataforma::roteiro::responderCaixa(1);
    EXPECT_NE(executar("PF4, CIL, (3, 4), D10, " + ao + "15, " + ai + "30"), 0);
    EXPECT_FALSE(existePerfil(4));
    for (int32_t i = 2; i <= documentoAtual.numPontos; ++i) {
        const Elemento& p = documentoAtual.tabelaPontos[static_cast<size_t>(i)];
        EXPECT_TRUE(p.tipo != tipoPonto || p.numero == 0 || p.marca == marcaTemporaria) << i;
    }
    // Without a sheet: message 64.
    servicosConjuntos::espessuraChapa = nullptr;
    const std::string semChapa = "PF4, CIL, P1, D10, " + ao + "0, " + ai + "30";
    conferirFalhaForma({semChapa.c_str(), 64, nullptr});
}

}  // namespace

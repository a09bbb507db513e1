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
    }
};

TEST_F(InstrucoesCurtas, RectangleOfLinesIsTheRectangleShapeAsLooseLines) {
    const std::string retlin = palavraChave(kw::RETLIN);
    ASSERT_EQ(executar(retlin + ", B100, H50, P3, R5"), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    const int32_t soltas = documentoAtual.numLinhas + documentoAtual.numCirculos;
    EXPECT_EQ(documentoAtual.numLinhas, 4);
    EXPECT_EQ(documentoAtual.numCirculos, 4);
    // The shape itself gives the same elements.
    ASSERT_EQ(executar("PF1, PFRET, B100, H50, P3, R5"), 0);
    ASSERT_EQ(perfil(1).elementosAtivos, soltas);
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
    // Two 10 x 10 squares, the second moved by (5, 5): they share a 5 x 5
    // square. A circle far off is the last profile in use.
    const std::string canc = palavraChave(kw::CANC);
    for (const char* l : {"P9 = X5, Y5", "P8 = X100, Y100", "PF1, PFRET, B10, H10", "PF2, PFRET, B10, H10, P9",
                          "PF4, CIR, D8, P8"})
        ASSERT_EQ(executar(l), 0) << l;
    // The union is numbered after the last profile in use (4), and the
    // numbering flag does not outlive its line.
    ASSERT_EQ(executar(palavraChave(kw::PFUNI) + ", PF1, PF2"), 0);
    EXPECT_FALSE(interpretador.numerarAposUltimo);
    ASSERT_TRUE(existePerfil(5));
    EXPECT_FALSE(existePerfil(3));
    EXPECT_NEAR(std::fabs(calcularAreaPerfil(perfil(5))), 100 + 100 - 25, 1e-6);
    EXPECT_NEAR(perfil(5).xMax - perfil(5).xMin, 15, 1e-9);
    EXPECT_NEAR(perfil(5).yMax - perfil(5).yMin, 15, 1e-9);
    // The intersection takes the first free number and, with CANC, removes
    // the profiles it was made of.
    ASSERT_EQ(executar(palavraChave(kw::PFINT) + ", PF1, PF2, " + canc), 0);
    ASSERT_TRUE(existePerfil(3));
    EXPECT_NEAR(std::fabs(calcularAreaPerfil(perfil(3))), 25, 1e-6);
    EXPECT_NEAR(perfil(3).xMax - perfil(3).xMin, 5, 1e-9);
    EXPECT_NEAR(perfil(3).yMax - perfil(3).yMin, 5, 1e-9);
    EXPECT_FALSE(existePerfil(1));
    EXPECT_FALSE(existePerfil(2));
    // Profiles that share nothing have no intersection: the statement fails
    // and stores nothing.
    plataforma::roteiro::responderCaixa(1);
    limparErro("");
    const int32_t antes = documentoAtual.maiorNumeroPerfil;
    EXPECT_NE(executar(palavraChave(kw::PFINT) + ", PF3, PF4"), 0);
    EXPECT_NE(ultimoErro.numeroErro, 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, antes);
    EXPECT_TRUE(existePerfil(3));
    EXPECT_TRUE(existePerfil(4));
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
        registrarInstrucao(kw::REPGEO, [this](LinhaPrograma& linha, ModoLinha) -> CodigoMensagem {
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
        });
    }
    void TearDown() override {
        restaurarManipuladores();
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
    EXPECT_EQ(p.elementosAtivos, p.auxiliaresAtivos);
    // The mouth: an ellipse of axes b (along the guidance) and D around P1;
    // the bottom: the same moved by c along the guidance.
    EXPECT_NEAR(p.xMax - p.xMin, b, 1e-3);
    EXPECT_NEAR(p.yMax - p.yMin, 10, 1e-3);
    double xMin = 1e9, xMax = -1e9;
    for (int32_t i = 0; i < p.auxiliaresAtivos; ++i) {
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
    registrarInstrucao(kw::REPGEO, nullptr);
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

// The geometry of archiving a sheet remnant: the drawn rectangle and
// polygon, the clean-up that keeps the outer loop and its holes, the parts
// taken off grown by 20, and the stored entry; areas worked out here from the
// corners alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/arquivos.h"
#include "profiles/apoio_perfis.h"
#include "statements/nesting/banco_perfis.h"
#include "statements/nesting/sobra_chapa.h"
#include "statements/technology/estado_cl.h"
#include "texts/ini_sistema.h"
#include "texts/texto.h"

namespace {

class SobraChapa : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        limparBanco(slotDoBanco(bancoSobras));
        nomeSobraAtual.clear();
    }
    void TearDown() override {
        limparBanco(slotDoBanco(bancoSobras));
        nomeSobraAtual.clear();
        estadoCorte = EstadoCorte{};
        AmbientePerfis::TearDown();
    }
};

// The shoelace area of a polygon given by its corners.
double areaPoligono(const std::vector<std::pair<double, double>>& v) {
    double a = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& p = v[i];
        const auto& q = v[(i + 1) % v.size()];
        a += (p.first * q.second - q.first * p.second) / 2;
    }
    return a;
}

TEST_F(SobraChapa, RectangleAndPolygonAreDrawnFromThePicks) {
    // Corners given in any order: a counter-clockwise rectangle from the lower left.
    const Perfil r = montarRetanguloSobra(30, 40, 10, 5);
    ASSERT_EQ(r.elementosAtivos, 4);
    EXPECT_NEAR(areaExata(r), 20 * 35, 1e-9);
    Elemento a;
    obterPontoDoElemento(1, r.elementos[0], a);
    EXPECT_NEAR(a.x, 10, 1e-9);
    EXPECT_NEAR(a.y, 5, 1e-9);
    // A cut line from (100, 50) left to (40, 60) closes 10 beyond the
    // sheet's right edge at 200, also when the last point lies left of the first.
    const Perfil p = fecharPoligonoSobra({{100, 50}, {40, 60}}, 200);
    ASSERT_EQ(p.elementosAtivos, 4);
    EXPECT_NEAR(areaExata(p), areaPoligono({{100, 50}, {40, 60}, {210, 60}, {210, 50}}), 1e-9);
    EXPECT_NEAR(p.xMax, 210, 1e-9);
    // One point alone: the closing path is the whole polygon.
    const Perfil so = fecharPoligonoSobra({{100, 20}, {120, 80}, {50, 90}}, 200);
    EXPECT_NEAR(areaExata(so), areaPoligono({{100, 20}, {120, 80}, {50, 90}, {210, 90}, {210, 20}}), 1e-9);
}

// Two pieces and a hole: the piece of the longer perimeter is kept with the
// hole inside it; the small piece outside is dropped.
TEST_F(SobraChapa, TheCleanUpKeepsTheOuterLoopAndItsHoles) {
    std::vector<Elemento> e;
    for (const Perfil& q : {quadrado(100, 0, 10), quadrado(0, 0, 40), quadrado(10, 10, 5, true)})
        for (int32_t i = 0; i < q.elementosAtivos; ++i) e.push_back(q.elementos[static_cast<size_t>(i)]);
    const Perfil limpo = limparContornoSobra(perfilDe(e));
    ASSERT_EQ(limpo.elementosAtivos, 8);
    EXPECT_NEAR(areaExata(limpo), 40 * 40 - 5 * 5, 1e-9);
    EXPECT_NEAR(limpo.xMax, 40, 1e-9);
    for (int32_t i = 0; i < 4; ++i) EXPECT_NEAR(limpo.elementos[static_cast<size_t>(i)].valorAuxiliar(), 160, 1e-9);
    for (int32_t i = 4; i < 8; ++i) EXPECT_NEAR(limpo.elementos[static_cast<size_t>(i)].valorAuxiliar(), 20, 1e-9);
}

// The parts on the sheet are taken off grown by 20 (a square of 50 becomes
// one of 90 with corners of radius 20, drawn a ten-thousandth wider); the
// sheet's own profile and a part off the sheet are not.
TEST_F(SobraChapa, PartsOnTheSheetAreTakenOffGrownByTwenty) {
    const double pi = std::acos(-1.0);
    ASSERT_EQ(executar("PF1, PFRET, B50, H50, (100,50)"), 0);
    ASSERT_EQ(executar("PF2, PFRET, B50, H50, (900,900)"), 0);
    ASSERT_EQ(executar("BLANK, W300, H200, DP2"), 0);
    ASSERT_EQ(estadoCorte.contornosChapaEmUso, 2);
    Perfil s = estadoCorte.contornosChapa[1];
    inverterSentidoPerfil(s);
    ASSERT_NEAR(areaExata(s), 300 * 200, 1e-6);
    const Perfil r = subtrairPecasDaSobra(s);
    EXPECT_NEAR(areaExata(r), 300 * 200 - (90 * 90 - (4 - pi) * 400), 0.05);
}

// The stored entry: its box from (0, 0), the parameter text after the name,
// read back from the file by the bank reader.
TEST_F(SobraChapa, TheRemnantIsStoredFromTheOriginWithItsParameters) {
    BancoPerfis& slot = slotDoBanco(bancoSobras);
    slot.nomeArquivo = "sobras.blk";
    ASSERT_TRUE(guardarSobraNoBanco(montarRetanguloSobra(50, 20, 150, 80), "  Resto 1 "));
    EXPECT_EQ(nomeSobraAtual, "Resto 1");
    std::string bytes, motivo;
    ASSERT_TRUE(plataforma::lerArquivoBytes(caminhoBanco("sobras.blk"), bytes));
    BancoPerfis lido;
    ASSERT_EQ(decodificarBanco(bytes, bancoSobras, lido, motivo), LeituraBanco::lido) << motivo;
    ASSERT_EQ(lido.numEntradas(), 1);
    EXPECT_EQ(aparar(lido.nomes[0]), "Resto 1");
    const Perfil& p = lido.perfis[0];
    EXPECT_NEAR(p.xMin, 0, 1e-9);
    EXPECT_NEAR(p.yMin, 0, 1e-9);
    EXPECT_NEAR(p.xMax, 100, 1e-9);
    EXPECT_NEAR(p.yMax, 60, 1e-9);
    // Machine, material, the name, then twelve values.
    const std::string& t = p.nome;
    EXPECT_EQ(std::count(t.begin(), t.end(), ','), 14) << t;
    EXPECT_NE(t.find(",Resto 1,"), std::string::npos) << t;
}

}  // namespace

// Angled profiles: marks and angles of the elements, the other face's
// contour moved by the height times the tangent, joined at its corners.
#include <cmath>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_perfis.h"

class PerfisAngulados : public AmbientePerfis {};

TEST_F(PerfisAngulados, RectangleGetsAClosedOtherFaceAndAnOpenChainAngledFromItsSecondElement) {
    for (const char* linha : {"PF1, PFRET, B20, H10, X0, Y0", "PFATT, PF1, ZTOP0, ZBOT-10", "ANGPF, PF1, E1, A10"})
        ASSERT_EQ(executar(linha), 0) << linha;
    const double angulo = 10 / 180.0 * piSistema, d = 10 * std::tan(angulo);
    const Perfil& p = perfil(1);
    EXPECT_EQ(p.flags, 1);
    ASSERT_EQ(p.auxiliaresAtivos, 4);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(p.elementos[static_cast<size_t>(i)].marcaTrabalho, '+');
        EXPECT_NEAR(p.elementos[static_cast<size_t>(i)].valorAuxiliar(), angulo, 1e-15);
    }
    Perfil face;
    face.elementos.assign(p.auxiliares.begin(), p.auxiliares.begin() + 4);
    face.elementosAtivos = 4;
    EXPECT_TRUE(testarPerfilFechado(face));
    // Every side moved by the same distance: a rectangle 2d larger or smaller.
    const double area = std::fabs(areaExata(face));
    const double maior = (20 + 2 * d) * (10 + 2 * d), menor = (20 - 2 * d) * (10 - 2 * d);
    EXPECT_TRUE(std::fabs(area - maior) < 1e-9 || std::fabs(area - menor) < 1e-9) << area;

    for (const char* linha : {"P1 = X0, Y30", "P2 = X10, Y30", "P3 = X10, Y40", "P4 = X20, Y40", "L1 = P1, P2",
                              "L2 = P2, P3", "L3 = P3, P4", "PF3, L1, L2, L3", "PFATT, PF3, ZTOP0, ZBOT-5",
                              "ANGPF, PF3, E2, A10"})
        ASSERT_EQ(executar(linha), 0) << linha;
    const Perfil& q = perfil(3);
    ASSERT_EQ(q.auxiliaresAtivos, 3);
    EXPECT_EQ(q.elementos[0].marcaTrabalho, '=');
    EXPECT_EQ(q.elementos[0].valorAuxiliar(), 0);
    EXPECT_EQ(q.elementos[1].marcaTrabalho, '+');
    EXPECT_EQ(q.elementos[2].marcaTrabalho, '+');
    // The unmoved first copy meets the moved second one.
    Elemento fim, inicio;
    obterPontoDoElemento(2, q.auxiliares[0], fim);
    obterPontoDoElemento(1, q.auxiliares[1], inicio);
    EXPECT_NEAR(std::hypot(fim.x - inicio.x, fim.y - inicio.y), 0, 1e-9);
    EXPECT_NEAR(std::fabs(inicio.x - 10), 5 * std::tan(angulo), 1e-9);
}

// The word PFI also stores the other face as a profile of its own: the next
// free number, the moved rectangle (every side d further out or in) at the
// height of the lower face; without a height of its own the sheet's
// thickness gives it.
TEST_F(PerfisAngulados, LowerProfileWordStoresTheOtherFaceAsANewProfile) {
    servicosConjuntos::espessuraChapa = [] { return 4.0; };
    struct Caso {
        int32_t numero;
        const char* atributos;  // empty: the sheet thickness gives the height
        double altura, zFace;
    };
    const Caso casos[] = {{1, "ZTOP0, ZBOT-10", 10, -10}, {3, "", 4, -4}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.numero);
        const std::string pf = "PF" + std::to_string(caso.numero);
        std::vector<std::string> linhas = {pf + ", PFRET, B20, H10, X0, Y0"};
        if (*caso.atributos) linhas.push_back("PFATT, " + pf + ", " + caso.atributos);
        linhas.push_back("ANGPF, " + pf + ", E1, A10, PFI");
        for (const std::string& linha : linhas) ASSERT_EQ(executar(linha), 0) << linha;
        ASSERT_TRUE(existePerfil(caso.numero + 1));
        const Perfil& baixo = perfil(caso.numero + 1);
        ASSERT_EQ(baixo.elementosAtivos, 4);
        EXPECT_EQ(baixo.flags, 0);
        EXPECT_EQ(baixo.zTopo, caso.zFace);
        EXPECT_EQ(baixo.zBase, caso.zFace);
        Perfil copia = baixo;
        EXPECT_TRUE(testarPerfilFechado(copia));
        const double d = caso.altura * std::tan(10 / 180.0 * piSistema);
        const double area = std::fabs(areaExata(baixo));
        const double maior = (20 + 2 * d) * (10 + 2 * d), menor = (20 - 2 * d) * (10 - 2 * d);
        EXPECT_TRUE(std::fabs(area - maior) < 1e-9 || std::fabs(area - menor) < 1e-9) << area;
        // The angled profile keeps its own number and its other face.
        EXPECT_EQ(perfil(caso.numero).auxiliaresAtivos, 4);
        EXPECT_FALSE(existePerfil(caso.numero + 2));
    }
}

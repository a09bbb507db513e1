// The attribute statement: heights and colours of profiles and sets, hatch
// lines taking the Z top, and failures that change nothing.
#include "apoio_perfis.h"
#include "support/codigos_teste.h"

// Runs attribute statements on freshly built profiles and a point set, then reads the stored
// records. The failing statements come last and are held against the height that the successful
// ones left.
class Atributos : public AmbientePerfis {};

TEST_F(Atributos, ProfilesAndSetsTakeHeightsColoursAndHoleSizes) {
    ASSERT_EQ(executar("PF1, PFRET, B10, H10, X0, Y0"), 0);
    ASSERT_EQ(executar("PF2, PFRET, B10, H10, X20, Y0"), 0);
    ASSERT_EQ(executar("PF1, HACH"), 0);
    ASSERT_EQ(executar("SET3 = CIR, X50, Y50, NP4, SA0, IA90, R20"), 0);
    ASSERT_EQ(executar("PFATT, PF1, PF2, ZTOP5, COLOR4"), 0);
    for (int32_t n : {1, 2}) {
        EXPECT_EQ(perfil(n).zTopo, 5);
        EXPECT_EQ(perfil(n).zBase, 0);
        EXPECT_EQ(perfil(n).cor, 128);
    }
    // Without any hatch lines the loop below would pass without checking anything.
    ASSERT_GT(perfil(1).auxiliaresAtivos, 0);
    for (int32_t i = 0; i < perfil(1).auxiliaresAtivos; ++i) EXPECT_EQ(perfil(1).auxiliares[static_cast<size_t>(i)].z(), 5);
    ASSERT_EQ(executar("ATT, SET3, ZTOP2, ZBOT-3, D10, COLOR255"), 0);
    const ConjuntoPontos& c = documentoAtual.tabelaConjuntos[3];
    EXPECT_EQ(c.zRebaixo, 2);
    EXPECT_EQ(c.zBase, -3);
    // The statement gives a diameter and the set keeps the radius: D10 becomes 5.
    EXPECT_EQ(c.raioFuro, 5);
    EXPECT_EQ(c.cor, 255);
    struct Falha {
        const char* linha;
        int32_t mensagem;
    };
    // A valid ZTOP9 precedes each bad word, so a height still at 5 shows that nothing is applied
    // before the whole line is accepted.
    for (const Falha& f : {Falha{"PFATT, PF1, ZTOP9, COLOR16777216", 113}, Falha{"PFATT, PF1, ZTOP9, PF7", 1},
                           Falha{"PFATT, PF1, ZTOP9, XX", 113}}) {
        SCOPED_TRACE(f.linha);
        plataforma::roteiro::responderCaixa(1);
        EXPECT_NE(executar(f.linha), 0);
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(f.mensagem));
        EXPECT_EQ(perfil(1).zTopo, 5);
    }
}

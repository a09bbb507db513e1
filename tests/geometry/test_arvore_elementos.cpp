// The document tree's node for each stored object.
#include "apoio_geometria.h"

namespace {

// Checks which icon a group and a definition code give a tree node, and what storing an element
// leaves in the tree. The icon tests call escolherIconeNo directly. The others store or classify
// an object, then read the result back from the fixture's tree, its list of pressed buttons and
// the global chaveUltimoNo. They depend on the group nodes that SetUp adds, because a new node
// hangs under its group.
TEST_F(AmbienteGeometria, IconFollowsTheConstructionCode) {
    struct Caso { const char* grupo; const char* definicao; const char* icone; };
    // A code with no icon of its own falls back to its group's: "PX" in "p" gives PNT, "XYZ" in
    // "pf" gives pf. Group "v" and the unknown "zz" give an empty name.
    const Caso casos[] = {
        {"p", "PXY", "PXY"},   {"p", "BCA", "BCA"},     {"p", "PP", "PNT"},     {"p", "PLL", "PIN"},
        {"p", "PCC", "PIN"},   {"p", "CPR", "PNT"},     {"l", "LLXY", "LLD"},   {"l", "LCADL", "LTADL"},
        {"l", "LPP", "LTT"},   {"c", "CPP", "CPP"},     {"c", "CPR", "CPR"},    {"c", "CCPR", "CEER"},
        {"c", "CPPP", "CEEE"}, {"c", "CLLLP", "CEEE"},  {"c", "CXYR", "CPP"},   {"pf", "RET", "retangulo"},
        {"pf", "PFRET", "retangulo"}, {"pf", "SLOT", "oblongo"}, {"pf", "TPF1", "pfAng"},
        {"pf", "TPF2", "doisPf"}, {"pf", "TPF", "pf"},  {"pf", "SUM", "pfSum"}, {"pf", "XYZ", "pf"},
        {"cnj", "LIN", "cnjlin"}, {"cnj", "MIR", "cnjesp"}, {"cnj", "DMAX", "cnjdmax"},
        {"cnj", "SECTOR", "cnjinc"}, {"cnj", "", "cnj"}, {"d", "DIM", "DIM"}, {"v", "X", ""},
        {"zz", "PXY", ""},
        // A code that only begins a listed one, or ends it, is not that one.
        {"c", "CPL", "CPP"}, {"c", "LLLP", "CPP"}, {"l", "LL", "LTT"}, {"p", "PX", "PNT"}, {"c", "", "CPP"},
    };
    for (const Caso& c : casos) EXPECT_EQ(escolherIconeNo(c.grupo, c.definicao), c.icone) << c.grupo << " " << c.definicao;
    // The total is fixed, so it must be updated with the rules even when every case above still
    // passes.
    EXPECT_EQ(contarRegrasIcone(), 47);
}

// SetUp selects the English keywords, so the Portuguese words first get the plain group icon;
// after usarPortugues rebuilds the table, the same calls find their own.
TEST_F(AmbienteGeometria, ProfileAndSetIconsFollowTheLanguage) {
    EXPECT_EQ(escolherIconeNo("pf", "MEIALUA"), "pf");
    EXPECT_EQ(escolherIconeNo("cnj", "LINEAR"), "cnj");
    usarPortugues();
    EXPECT_EQ(escolherIconeNo("pf", "MEIALUA"), "meiaLua");
    EXPECT_EQ(escolherIconeNo("cnj", "LINEAR"), "cnjlin");
    EXPECT_EQ(escolherIconeNo("pf", "SOMA"), "pfSum");
}

TEST_F(AmbienteGeometria, StoredElementsGetTheirNodeTagChecksAndButton) {
    // This number comes back in the node's tag, as "g12".
    linhaCorrente.linhaDefinicao = 12;
    Elemento p = ponto(1, 1, 5, "PLL");
    guardarPonto(p, false);
    const int no = arvore.localizar("P5");
    // The checks below use this index, so the test stops here if the node was not found.
    ASSERT_GE(no, 0);
    EXPECT_EQ(arvore.pai(no), arvore.localizar("p"));
    EXPECT_EQ(arvore.imagem(no), "PIN");
    EXPECT_EQ(arvore.texto(no), "P5");
    EXPECT_EQ(arvore.tag(no), "g12");
    EXPECT_TRUE(arvore.marcado(no));
    EXPECT_TRUE(arvore.marcado(arvore.localizar("p")));
    EXPECT_EQ(arvore.selecionado(), no);
    EXPECT_EQ(arvore.ultimoTornadoVisivel(), no);
    EXPECT_EQ(chaveUltimoNo, "P5");
    EXPECT_EQ(botoes, (std::vector<std::string>{"r1"}));
    // During a program run the group buttons are left alone; a hidden tree
    // selects nothing.
    linhaCorrente.executandoPrograma = true;
    arvore.definirVisivel(false);
    Elemento c;
    c.raio = 2;
    c.marca = 1;
    c.definicao = "CPR";
    guardarCirculo(c, false, false);
    EXPECT_EQ(arvore.imagem(arvore.localizar("C1")), "CPR");
    // Still the single "r1" pressed for the point.
    EXPECT_EQ(botoes.size(), 1u);
    EXPECT_EQ(arvore.selecionado(), no);
}

TEST_F(AmbienteGeometria, ExplicitKeyAndMissingGroup) {
    classificarNoArvore("pf", "PF3", "RET", "PF3key");
    EXPECT_GE(arvore.localizar("PF3key"), 0);
    // The last key holds the name PF3, not the explicit key the node is found by.
    EXPECT_EQ(chaveUltimoNo, "PF3");
    classificarNoArvore("nogroup", "X1", "", "");  // no group node: nothing added, nothing breaks
    EXPECT_FALSE(arvore.existe("X1"));
    // The last key changes even when no node was added, so it does not prove that one exists.
    EXPECT_EQ(chaveUltimoNo, "X1");
}

}  // namespace

// Folding runs of references into ranges and unfolding ranges into lists.
#include <string>

#include "language/ambiente_expressoes.h"
#include "language/intervalos.h"

// Exercises two opposite rewrites that edit a line in place. normalizarLinha folds a run of
// consecutive references into its first, the range keyword and its last; recomporLinha writes such
// a range out in full. recomporLinha returns true on failure and then leaves the line as it was.
// The keyword follows the language in idioma, and errors are seen through the scripted boxes.
class Intervalos : public AmbienteExpressoes {};

TEST_F(Intervalos, ExampleTableBothDirections) {
    struct Caso {
        const char* linha;
        const char* dobrada;
        const char* desdobrada;
    };
    // In the second row L1 stays attached to "PF1=", so the folded run starts at L2. Folding keeps
    // the "=", while unfolding turns it into a comma.
    const Caso casos[] = {
        {"PF3, L1, L2, L3", "PF3, L1, TO, L3", "PF3, L1, L2, L3"},
        {"PF 1 = L1, L2, L3, L4, C5", "PF1=L1, L2, TO, L4, C5", "PF 1, L1, L2, L3, L4, C5"},
        {"PF1 = L1, TO, L4, C2, TO, C4", "PF1=L1, TO, L4, C2, TO, C4", "PF1, L1, L2, L3, L4, C2, C3, C4"},
        {"(E2,PF3), TO, (E4,PF3)", "(E2, PF3), TO, (E4, PF3)", "(E2,PF3), (E3,PF3), (E4,PF3)"},
    };
    for (const auto& caso : casos) {
        std::string linha = caso.linha;
        normalizarLinha(linha);
        EXPECT_EQ(linha, caso.dobrada) << caso.linha;
        // Starts again from the input: the two rewrites are tested side by side, not as a round
        // trip.
        linha = caso.linha;
        EXPECT_FALSE(recomporLinha(linha, true)) << caso.linha;
        EXPECT_EQ(linha, caso.desdobrada) << caso.linha;
    }
    EXPECT_TRUE(plataforma::roteiro::registros().empty());
}

TEST_F(Intervalos, Folding) {
    // A run needs at least three references in steps of one, up or down, with the same letter,
    // sign and profile: L1, L2 stays as it is, and E6 of PF4 breaks the run of PF3. Quoted text is
    // left alone and a trailing comment is dropped.
    const std::pair<const char*, const char*> casos[] = {
        {"PF3, L1, L2", "PF3, L1, L2"},
        {"PF3, L4, L3, L2, L1, X", "PF3, L4, TO, L1, X"},
        {"PF3, L1, L2, L1, L2, X", "PF3, L1, L2, L1, L2, X"},
        {"PF3, (A+1), L1, L2, L3, X", "PF3, (A+1), L1, TO, L3, X"},
        {"PF3, -L1, -L2, -L3, X", "PF3, -L1, TO, -L3, X"},
        {"PF3, -(E5,PF3), -(E6,PF3), -(E7,PF3)", "PF3, -(E5, PF3), TO, -(E7, PF3)"},
        {"PF3, -(E5,PF3), -(E6,PF4), -(E7,PF3)", "PF3, -(E5, PF3), -(E6, PF4), -(E7, PF3)"},
        {"PF3, L1, L2, L3, C4, C5, C6", "PF3, L1, TO, L3, C4, TO, C6"},
        {"PF3, L1, L2, L3 'note", "PF3, L1, TO, L3"},
        {"T\"L1,L2,L3,L4\", X", "T\"L1,L2,L3,L4\", X"},
        {"P1", "P1"},
    };
    for (const auto& [entrada, saida] : casos) {
        std::string linha = entrada;
        normalizarLinha(linha);
        EXPECT_EQ(linha, saida) << entrada;
    }
}

TEST_F(Intervalos, FoldingEndsWithUnclosedParenthesis) {
    // An unclosed parenthesis takes in the rest of the line, so L4, L5, L6 after it are not
    // folded.
    std::string linha = "PF3, L1, L2, L3, (A+1, L4, L5, L6";
    normalizarLinha(linha);
    EXPECT_EQ(linha, "PF3, L1, TO, L3, (A+1, L4, L5, L6");
    linha = "PF3, -(E1,PF3, -(E2,PF3), X";
    normalizarLinha(linha);
    EXPECT_EQ(linha, "PF3, -(E1, PF3, -(E2, PF3), X");
}

TEST_F(Intervalos, Unfolding) {
    // The ends keep their typed form and only the references between them are generated: l1 to l3
    // gives l1, L2, l3, and L(1+1) counts as 2 but stays written so. An end can also start the
    // next range, and a keyword lacking a neighbour stays as text.
    const std::pair<const char*, const char*> casos[] = {
        {"L3, TO, L3", "L3"},
        {"L3, TO, L4", "L3, L4"},
        {"L5, TO, L2", "L5, L4, L3, L2"},
        {"PF1, l1, to, l3", "PF1, l1, L2, l3"},
        {"PF1, L1, TO, L3, TO, L5", "PF1, L1, L2, L3, L4, L5"},
        {"PF1, L3, TO, L3, TO, L5", "PF1, L3, L4, L5"},
        {"PF1, L(1+1), TO, L4", "PF1, L(1+1), L3, L4"},
        {"PF1, -(E4,PF3), TO, -(E2,PF3)", "PF1, -(E4,PF3), -(E3,PF3), -(E2,PF3)"},
        {"TO, L1, TO", "TO, L1, TO"},
        {"PF1, L1, L2 'TO", "PF1, L1, L2"},
    };
    for (const auto& [entrada, saida] : casos) {
        std::string linha = entrada;
        EXPECT_FALSE(recomporLinha(linha, true)) << entrada;
        EXPECT_EQ(linha, saida) << entrada;
    }
    EXPECT_TRUE(plataforma::roteiro::registros().empty());
}

TEST_F(Intervalos, PortugueseKeyword) {
    idioma = 0;
    // The keyword table is built from idioma, so it must be rebuilt after the language changes.
    montarTabelaPalavrasChave();
    std::string linha = "PF1, L1, ATE, L3";
    EXPECT_FALSE(recomporLinha(linha, true));
    EXPECT_EQ(linha, "PF1, L1, L2, L3");
    normalizarLinha(linha);
    EXPECT_EQ(linha, "PF1, L1, ATE, L3");
}

TEST_F(Intervalos, MismatchedEndsFail) {
    std::string linha = "PF1, L1, TO, C4";
    // Passing false silences the report, but the failure is still returned.
    EXPECT_TRUE(recomporLinha(linha, false));
    EXPECT_EQ(linha, "PF1, L1, TO, C4");
    EXPECT_TRUE(caixas().empty());

    aceitarCaixas(1);
    EXPECT_TRUE(recomporLinha(linha, true));
    EXPECT_EQ(caixas(), std::vector<float>{2});
    EXPECT_EQ(ultimoErro.textoErro1, "PF1, L1, TO, C4");
    EXPECT_EQ(ultimoErro.textoErro2, "TO");

    // The profile-element form is always reported.
    plataforma::roteiro::limpar();
    aceitarCaixas(1);
    linha = "(E1,PF2), TO, (E3,PF4)";
    EXPECT_TRUE(recomporLinha(linha, false));
    EXPECT_EQ(linha, "(E1,PF2), TO, (E3,PF4)");
    EXPECT_EQ(caixas(), std::vector<float>{2});
}

// The range would write out 900000000 references; it is refused with the same error as mismatched
// ends, and the line stays intact.
TEST_F(Intervalos, HugeRangeIsRefused) {
    aceitarCaixas(1);
    std::string linha = "PF1, L1, TO, L900000000";
    EXPECT_TRUE(recomporLinha(linha, true));
    EXPECT_EQ(linha, "PF1, L1, TO, L900000000");
    EXPECT_EQ(caixas(), std::vector<float>{2});
}

// Every standard shape with each of its numbers pushed to the extremes: the
// statement stores its profile, or fails with a numbered message and stores
// nothing; a failure never goes without a message. Shapes whose sizes leave
// no area are refused like other impossible values.
#include <regex>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "casos_formas.h"
#include "platform/widgets/caixas.h"

namespace {

class MedidasExtremas : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
    }
    void TearDown() override {
        plataforma::roteiro::limpar();
        AmbientePerfis::TearDown();
    }
    // A fresh drawing with the points and profiles the statements name.
    void prepararDesenho() {
        documentoAtual = Documento{};
        iniciarTabelaOrigens();
        for (const char* linha : {"P1 = X0, Y0", "P2 = X40, Y10", "P3 = X80, Y0", "P4 = X120, Y30",
                                  "C1 = X0, Y0, R10", "PF2, CIR, D40, X0, Y0"})
            ASSERT_EQ(executar(linha), 0) << linha;
    }
};

// One statement of each shape (profile number 5), its numbers written as a
// keyword directly followed by the number.
const char* const formas[] = {
    "PF5, PFRET, B100, H50, A0, X0, Y0, R5",
    "PF5, RET, B100, H50, A30, X0, Y0, CH5",
    "PF5, CIR, D10, X0, Y0",
    "PF5, SLOT, B30, D10, A0, P1",
    "PF5, ELIP, B100, H50, A0",
    "PF5, POLIG, D100, NL6, P1, A0, R2",
    "PF5, SPI, IR10, RF50, AI0, AF720, IA10, P1",
    "PF5, TSINT, IR20, RF35, AI0, AF180, IA5, P1",
    "PF5, CHIAVETA, D40, B5, H10, RE2, A0, P1",
    "PF5, MEZZALUNA, D40, B30, A0, P1",
    "PF5, SECTOR, D40, B20, R3, A0, P1",
    "PF5, CIRSLOT, R50, D10, AB90, A0, P1",
    "PF5, PFI, B100, H200, LB10, LH15, RE2, RI5, P1",
    "PF5, PFT, B100, H80, LB10, LH12, RE2, RI5, P1",
    "PF5, PFL, B100, H200, LB10, LH15, RE3, RI6, A30, P1",
    "PF5, PARABOLA, B100, H50, NL4",
    "PF5, CAME, PF2, IR50, AI0, AF180, P1",
    "PF5, POLIARC, P1, P2, P3, P4, TI0.05",
    "PF5, TCC, P1, P2, P3, P4",
    "PF5, SPLINE, P1, P2, P3, P4",
    "PF5, POLILINE, P1, P2, P3, P4",
    "PF5, PFTXT, \"I\", TH20, BH5, FN\"DejaVu Sans\"",
};

// The statement with the number of its item `item` replaced by `valor`.
std::vector<std::string> variantes(const std::string& instrucao, const std::string& valor) {
    static const std::regex numero(R"(^(\s*)([A-Z]+)(-?[0-9.]+)$)");
    std::vector<std::string> itens;
    size_t inicio = 0;
    for (size_t p; (p = instrucao.find(',', inicio)) != std::string::npos; inicio = p + 1)
        itens.push_back(instrucao.substr(inicio, p - inicio));
    itens.push_back(instrucao.substr(inicio));
    std::vector<std::string> saida;
    for (size_t i = 2; i < itens.size(); ++i) {
        std::smatch m;
        // Element references (P1, PF2) name elements, not sizes.
        if (!std::regex_match(itens[i], m, numero) || m[2] == "P" || m[2] == "PF") continue;
        std::string texto;
        for (size_t k = 0; k < itens.size(); ++k)
            texto += (k ? "," : "") + (k == i ? m[1].str() + m[2].str() + valor : itens[k]);
        saida.push_back(texto);
    }
    return saida;
}

TEST_F(MedidasExtremas, EveryShapeAndNumberStoresOrFailsWithANumberedMessage) {
    int32_t variantesTestadas = 0;
    for (const char* forma : formas) {
        prepararDesenho();
        ASSERT_EQ(executar(forma), 0) << forma;  // the statement as it stands is sound
        for (const char* valor : {"1e308", "1e-320", "0", "-1"}) {
            for (const std::string& instrucao : variantes(forma, valor)) {
                SCOPED_TRACE(instrucao);
                prepararDesenho();
                const std::string antes = retratoTabelas();
                const CodigoMensagem resultado = executar(instrucao);
                ++variantesTestadas;
                if (resultado == 0) {
                    // Stored: the text shape numbers its outlines from the
                    // first free profile, the others take number 5.
                    EXPECT_NE(retratoTabelas(), antes);
                    continue;
                }
                EXPECT_GT(ultimoErro.numeroErro, 0);
                EXPECT_EQ(retratoTabelas(), antes);
            }
        }
    }
    EXPECT_GT(variantesTestadas, 200);
}

// Sizes that leave a shape no area (or an open one no length) within the
// geometric tolerance are impossible values, on either measure of a shape;
// those just above it make a profile.
TEST_F(MedidasExtremas, ASizeWithoutAreaIsAnImpossibleValue) {
    const CasoFalhaForma falhas[] = {
        {"PF1, PFRET, B10, H1e-320", 51, ""},
        {"PF1, PFRET, B1e-320, H10", 51, ""},
        {"PF1, PFRET, B10, H0.00001", 51, ""},
        {"PF1, RET, B0, H10, A45", 51, ""},
        {"PF1, CIR, D1e-320, X0, Y0", 51, ""},
        {"PF1, ELIP, B10, H1e-320", 51, ""},
        {"PF1, SLOT, B30, D1e-320, A0", 51, ""},
        {"PF1, PFRET, B1e308, H1e308", 51, ""},
        {"PF1, PFRET, B100, H1e308", 51, ""},
    };
    for (const CasoFalhaForma& caso : falhas) {
        prepararDesenho();
        conferirFalhaForma(caso);
    }
    for (const char* instrucao : {"PF1, PFRET, B10, H0.001", "PF1, CIR, D0.01, X0, Y0"}) {
        prepararDesenho();
        EXPECT_EQ(executar(instrucao), 0) << instrucao;
        EXPECT_TRUE(existePerfil(1)) << instrucao;
    }
}

// The shapes through points take points, sets and the tolerance only: any
// other word, at the end or among the points, is refused with 113 naming it,
// and nothing is stored. The ellipse reads its measures by its own table and
// passes over a word the table does not name: it builds the ellipse of its
// measures, the same as without the word.
TEST_F(MedidasExtremas, TheShapesThroughPointsRefuseAnUnknownWordTheEllipsePassesOverIt) {
    const std::string palavras[] = {"XYZ", "Qnan", "IAinf", "B10", "H5", "A30", "D4", "R5", "PF2"};
    for (const std::string forma : {"POLIARC", "TCC", "SPLINE", "POLILINE"})
        for (const std::string& palavra : palavras)
            for (const std::string& instrucao : {"PF5, " + forma + ", P1, P2, P3, P4, " + palavra,
                                                 "PF5, " + forma + ", P1, P2, " + palavra + ", P3, P4"}) {
                SCOPED_TRACE(instrucao);
                prepararDesenho();
                conferirFalhaForma({instrucao.c_str(), 113, palavra.c_str()});
                EXPECT_EQ(ultimoErro.textoErro1, instrucao);
            }
    prepararDesenho();
    ASSERT_EQ(executar("PF5, ELIP, B100, H50, A0"), 0);
    const std::string elipse = retratoTabelas();
    for (const std::string palavra : {"XYZ", "Qnan", "IAinf", "D4", "R5", "PF2"}) {
        SCOPED_TRACE(palavra);
        prepararDesenho();
        limparErro("");
        EXPECT_EQ(executar("PF5, ELIP, B100, H50, A0, " + palavra), 0);
        EXPECT_EQ(ultimoErro.numeroErro, 0);
        EXPECT_EQ(retratoTabelas(), elipse);
    }
}

// PF lines whose second word is neither a shape nor an operation, or that
// hold a word before the shape, fail with a numbered message naming it.
TEST_F(MedidasExtremas, APFLineOfUnknownWordsNamesTheWord) {
    const CasoFalhaForma casos[] = {
        {"PF, ZZ", -1, nullptr},
        {"PF, X1, PFRET, B10, H10", -1, nullptr},
        {"PF, DY5, PFRET, B10, H10", -1, nullptr},
        {"PF1, DY5, PFRET, B10, H10", 113, "DY5"},
    };
    for (const CasoFalhaForma& caso : casos) {
        prepararDesenho();
        conferirFalhaForma(caso);
    }
}

// A word no shape knows, after a shape's measures, is refused with 113
// naming it (the curve shapes whose dialog writes empty rows as bare words
// among them), and nothing is stored.
TEST_F(MedidasExtremas, AnUnknownWordInAnyShapeIsASyntaxError) {
    for (const char* forma : formas)
        for (const char* palavra : {"XYZ", "Qnan", "IAinf"}) {
            // The ellipse and the shapes through points read their words
            // their own way (below).
            const std::string f = forma;
            if (f.find("ELIP") != std::string::npos || f.find(", P1, P2, P3, P4") != std::string::npos) continue;
            prepararDesenho();
            const std::string instrucao = std::string(forma) + ", " + palavra;
            conferirFalhaForma({instrucao.c_str(), 113, palavra});
        }
}

}  // namespace

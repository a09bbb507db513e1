// Dimensions through the interpreter: the records the DIM and TXT statements
// store, the statements written back from them, measured values and texts,
// refusals, deletion and the tree.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "statements/exchange/cotas.h"
#include "support/arvore_teste.h"
#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/elementos.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/arvore.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "support/sistema_teste.h"
#include "texts/erros.h"

namespace {

// These tests run dimension statements through the interpreter and check the records they leave in
// the global document. Each test starts from the points, lines and circle that SetUp builds,
// executes statements, then reads the record by number or asks for its written statement, its
// value or its shown text. The records refer to elements by name and keep offsets, distances and
// angles in three numbers whose meaning depends on the kind. Because the document, the system
// parameters and the nominal-value option are global, TearDown restores the settings that tests
// change.
class Cotas : public ::testing::Test {
protected:
    SistemaTeste sistema{2};
    void SetUp() override {
        // The elements lie on round coordinates so that expected values can be worked out by hand:
        // P2 is 40 across and 10 up from P1, L1 and L2 meet at a right angle at the origin, and L3
        // runs 20 below L1. A failed ASSERT here keeps the test body from running.
        for (const char* linha : {"P1 = X0, Y0", "P2 = X40, Y10", "P3 = X12.5, Y30", "L1 = X0, Y0, X50, Y0",
                                  "L2 = X0, Y0, X0, Y50", "C1 = X70, Y20, R5", "L3 = X0, Y-20, X50, Y-20",
                                  "P4 = X10, Y0"})
            ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    }
    // The tree that one test attaches is a local of its body and is already destroyed when this
    // runs, so the document's pointer to it must be cleared before another test executes a
    // statement.
    void TearDown() override {
        parametrosSistema = ParametrosSistema{};
        cotaValorNominal = false;
        usarArvoreDocumento(nullptr);
    }
    // The dimension's number is its index in the table, and at() throws on a number outside it.
    const Cota& cota(int32_t n) { return documentoAtual.tabelaCotas.at(static_cast<size_t>(n)); }
    // Returns a copy of the record with the highest number, which is the statement's own only when
    // the statement wrote that number. After replacing a lower one, read it with cota(n) instead.
    // EXPECT is used because ASSERT cannot appear in a function that returns a value.
    Cota executar(const std::string& linha) {
        EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
        return cota(documentoAtual.maiorNumeroCota);
    }
};

TEST_F(Cotas, StatementsStoreTheseRecords) {
    struct Caso {
        const char* linha;
        int32_t numero, tipo;
        const char* nome1;
        const char* nome2;
        double valor1, valor2, valor3;
        const char* texto;
    };
    // L20 is a length along the 41.23 between P1 and P2, and the record keeps it as a fraction: 20
    // / 41.23 is about 0.485.
    const double fracao = 20 / std::hypot(40.0, 10.0);
    // TH goes to valor1, TL or D to valor2, and A to valor3 in radians. For DIM9 the sign tells
    // the side of the line: P2 lies 10 to the left of L1, giving -10, and 40 to the right of L2,
    // giving 40. DIM10 shows that the point is stored first even when the profile is written
    // first.
    const std::vector<Caso> casos = {
        {"DIM4, PP3, P1, P2, TH10, TL0.5, A0, \"#\"", 4, 3, "P1", "P2", 10, 0.5, 0, "#"},
        {"DIM2, PP7, P1, P2", 2, 7, "P1", "P2", 40, 10, 0, "#"},
        {"DIM3, ANG, L1, L2", 3, 12, "L1", "L2", 0, 0, 0, "#"},
        {"DIM6, ANG1, L1, -L2, TH-10, TL10", 6, 6, "L1", "-L2", -10, 10, 0, "#"},
        // A line in a two-point dimension places the text along it.
        {"DIM1, PP3, P1, P2, L20", 1, 3, "P1", "P2", 0, fracao, 0, "#"},
        {"DIM8, RADIUS, C1, A45, D12, \"R#\"", 8, 4, "C1", "", 0, 12, piSistema / 4, "R#"},
        // After two lines a point places the text by its distances from them.
        {"DIM9, ANG1, L1, L2, P2", 9, 6, "L1", "L2", -10, 40, 0, "#"},
        {"DIM10, LENG, PF3, P1", 10, 10, "P1", "PF3", 0, 0, 0, "#"},
        {"DIM11, TEXT, P3, TH5, TL255, A30, \"a//b\"", 11, 11, "P3", "", 5, 255, piSistema / 6, "a//b"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        ASSERT_EQ(executarLinha(c.linha, ModoLinha::executar), 0);
        const Cota& r = cota(c.numero);
        EXPECT_EQ(r.nome, "DIM" + std::to_string(c.numero));
        EXPECT_EQ(r.tipo, c.tipo);
        EXPECT_EQ(r.marca, 1);
        EXPECT_EQ(r.elemento1.nome, c.nome1);
        EXPECT_EQ(r.elemento2.nome, c.nome2);
        EXPECT_NEAR(r.valor1, c.valor1, 1e-12);
        EXPECT_NEAR(r.valor2, c.valor2, 1e-12);
        EXPECT_NEAR(r.valor3, c.valor3, 1e-12);
        EXPECT_EQ(r.texto, c.texto);
    }
    // A reversed line is stored reversed.
    EXPECT_NEAR(cota(6).elemento2.x, -1, 1e-12);
    // This is the highest number in use, not a count: nine statements ran, and 5 and 7 were never
    // taken.
    EXPECT_EQ(documentoAtual.maiorNumeroCota, 11);
}

TEST_F(Cotas, NumbersUnitsAndDerivedPoints) {
    // No kind word: the first argument's number is the kind, the number the next free one.
    const Cota diametro = executar("DIM5, P1, P2");
    EXPECT_EQ(diametro.tipo, 5);
    EXPECT_EQ(diametro.nome, "DIM1");
    const Cota nota = executar("TXT, X10, Y20, \"note\"");
    EXPECT_EQ(nota.tipo, 0);
    EXPECT_EQ(nota.nome, "DIM2");
    EXPECT_EQ(nota.elemento1.x, 10);
    EXPECT_EQ(nota.elemento1.y, 20);
    // The same number again replaces the dimension.
    executar("DIM2, PP1, P1, P2, TH3");
    EXPECT_EQ(cota(2).tipo, 1);
    EXPECT_EQ(documentoAtual.maiorNumeroCota, 2);
    // Lengths typed in inches are stored in millimetres: TH1 becomes 25.4 and D2 becomes 50.8.
    // TL0.5 and D2 share valor2, and the later D2 is the one kept.
    parametrosSistema.fatorUnidade = 25.4;
    const Cota polegadas = executar("DIM7, PP3, P1, P2, TH1, TL0.5, D2");
    EXPECT_DOUBLE_EQ(polegadas.valor1, 25.4);
    EXPECT_DOUBLE_EQ(polegadas.valor2, 50.8);
    EXPECT_EQ(documentoAtual.maiorNumeroCota, 7);
    parametrosSistema.fatorUnidade = 1;
    struct Derivado {
        const char* linha;
        double x2, y2;
    };
    // With one point given, the second is derived from it: P2 at (40, 10) is mirrored across the X
    // axis for DP, dropped onto the Y axis for LP and DX, and onto the X axis for DY. The numbers
    // rise from case to case because executar returns the highest.
    for (const Derivado& d : std::vector<Derivado>{{"DIM20, DP, P2", 40, -10},
                                                    {"DIM21, LP, P2", 0, 10},
                                                    {"DIM22, DX, P2", 0, 10},
                                                    {"DIM23, DY, P2", 40, 0}}) {
        const Cota c = executar(d.linha);
        EXPECT_EQ(c.elemento2.x, d.x2) << d.linha;
        EXPECT_EQ(c.elemento2.y, d.y2) << d.linha;
    }
}

TEST_F(Cotas, RefusedStatementsStoreNothing) {
    // DIM1 is the witness: a refused statement that stored anything under 2, 5 or 10000 would
    // raise the highest number above 1.
    executar("DIM1, PP1, P1, P2");
    for (const auto& [linha, palavra] : std::vector<std::pair<std::string, std::string>>{
             {"DIM5, NOTE, P1, X3", "X3"},
             {"DIM2, PP17, P1, P2", "DIM2"},
             {"DIM2, PP3, P1, P2, TH", "TH"},
             {"DIM2, PP3, P1, P2, \"a\", ZZ4", "ZZ4"},
             {"DIM10000, PP3, P1, P2", "DIM10000"},
             {"DIM-3, PP3, P1, P2", "DIM-3"}}) {
        SCOPED_TRACE(linha);
        // The answer to the error box has to be queued before the statement that opens it.
        plataforma::roteiro::responderCaixa(plataforma::respostaOk);
        EXPECT_NE(executarLinha(linha, ModoLinha::executar), 0);
        EXPECT_EQ(ultimoErro.numeroErro, 113);
        // The error names the word that was refused, but an unknown kind such as PP17 is reported
        // under the dimension's own word, DIM2.
        EXPECT_EQ(ultimoErro.textoErro2, palavra);
        EXPECT_EQ(documentoAtual.maiorNumeroCota, 1);
        EXPECT_EQ(cota(1).tipo, 1);
    }
    // Element numbers beyond their tables are skipped; the dimension stays.
    const Cota c = executar("DIM3, PP3, P1, P99");
    EXPECT_EQ(c.elemento2.tipo, tipoVazio);
}

// Each statement read back from its record: the written statement builds the
// same dimension.
TEST_F(Cotas, WrittenStatementsRebuildTheDimension) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"DIM1, PP3, P1, P2, TH10, TL0.5, A15, \"#\"", "DIM2, PP3, P1, P2, TH10, TL0.5, A15, \"#\""},
        {"DIM1, ANG2, L1, L2, TH-10, TL10, \"x\"", "DIM2, ANG2, L1, L2, TH-10, TL10, \"x\""},
        {"DIM1, RADIUS, C1, A45, D12, \"R#\"", "DIM2, RADIUS, C1, A45, D12, \"R#\""},
        {"DIM1, DIAM, C1, A30, D3", "DIM2, DIAM, C1, A30, D3, \"#\""},
        {"DIM1, LINE, L1, TH-8, TL0.5", "DIM2, LINE, L1, TH-8, TL0.5, \"#\""},
        {"DIM1, LL, L1, L3, TH25, TL0.5", "DIM2, LL, L1, L3, TH25, TL0.5, \"#\""},
        {"DIM1, NOTE, P3, TH5, TL5", "DIM2, NOTE, P3, TH5, TL5, \"#\""},
        {"DIM1, PP7, P1, P2, \"v\"", "DIM2, PP7, P1, P2, \"v\""},
        {"DIM1, DX, P2, TH-15, TL0.5", "DIM2, DX, P2, TH-15, TL0.5, A0, \"#\""},
        {"DIM1, TEXT, P3, TH5, TL255, A30, \"t\"", "DIM2, TEXT, P3, TH5, TL255, A30, \"t\""},
        {"TXT, X10, Y20, \"n\"", "DIM2, NOTE, (10, 20), TH0, TL0, \"n\""},
    };
    for (const auto& [linha, escrita] : casos) {
        SCOPED_TRACE(linha);
        // Starting again from 0 makes each original DIM1, so the statement written from it names
        // DIM2, the next number, and rereading it adds a second record instead of replacing the
        // first.
        documentoAtual.maiorNumeroCota = 0;
        const Cota original = executar(linha);
        EXPECT_EQ(formatarTextoDaCota(original), escrita);
        const Cota relida = executar(escrita);
        EXPECT_EQ(relida.tipo, original.tipo);
        EXPECT_EQ(relida.elemento1.x, original.elemento1.x);
        EXPECT_EQ(relida.elemento1.y, original.elemento1.y);
        if (original.tipo != cotaNota) EXPECT_EQ(relida.elemento2.x, original.elemento2.x);
        // Angles go from radians to degrees in the text and back, so the values are compared
        // within a tolerance.
        EXPECT_NEAR(relida.valor1, original.valor1, 1e-9);
        EXPECT_NEAR(relida.valor2, original.valor2, 1e-9);
        EXPECT_NEAR(relida.valor3, original.valor3, 1e-9);
        EXPECT_EQ(relida.texto, original.texto);
    }
}

TEST_F(Cotas, ValuesAndShownTexts) {
    parametrosSistema.estiloCota.decimais = 2;
    struct Caso {
        const char* linha;
        const char* mostrado;
    };
    // Every case reuses DIM1 and replaces the one before. Only the first # takes the value, so
    // "A#B#" gives "A40B#". ANG2 measures the other side of the right angle, 360 - 90 = 270, and
    // DP doubles P3's height, 2 x 30 = 60. Trailing zeros are dropped, and a profile that does not
    // exist gives an empty text.
    const std::vector<Caso> casos = {
        {"DIM1, PP1, P1, P4", "10"},
        {"DIM1, PP1, P1, P2, \"A#B#\"", "A40B#"},
        {"DIM1, PP2, P1, P2", "10"},
        {"DIM1, PP3, P1, P2", "41.23"},
        {"DIM1, RADIUS, C1, \"R#\"", "R5"},
        {"DIM1, DIAM, C1", "10"},
        {"DIM1, ANG1, L1, L2, TH-10, TL10", "90"},
        {"DIM1, ANG2, L1, L2, TH-10, TL10", "270"},
        {"DIM1, LINE, L1", "50"},
        {"DIM1, LL, L1, L3", "20"},
        {"DIM1, NOTE, P3", "(X 12.5, Y 30)"},
        {"DIM1, DP, P3", "60"},
        {"DIM1, TEXT, P3, \"a//b\"", "a\r\nb"},
        {"DIM1, LENG, PF7, P1", ""},
        {"DIM1, PP1, P1, P4, \"d(2*10)\"", "d(2*10)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        EXPECT_EQ(obterTextoExibidoDaCota(executar(c.linha)), c.mostrado);
    }
    // An apostrophe in the text shows inches while the unit is the
    // millimetre (the statement reads an apostrophe as its comment, so the
    // record is given the text here).
    Cota polegadas = executar("DIM1, PP1, P1, P4");
    // The measured 10 is divided by 25.4, giving 0.3937, shown as 0.39 with two decimals.
    polegadas.texto = "# '";
    EXPECT_EQ(obterTextoExibidoDaCota(polegadas), "0.39 '");
    // In inches a text naming millimetres keeps millimetres.
    parametrosSistema.fatorUnidade = 25.4;
    EXPECT_EQ(obterTextoExibidoDaCota(executar("DIM1, PP1, P1, P4, \"# mm\"")), "10 mm");
    EXPECT_EQ(obterTextoExibidoDaCota(executar("DIM1, PP1, P1, P4")), "0.39");
    parametrosSistema.fatorUnidade = 1;
    // The nominal-value option evaluates a formula in a text without "#",
    // never in a note.
    cotaValorNominal = true;
    // Only the part in parentheses is evaluated; the letter before it stays.
    EXPECT_EQ(obterTextoExibidoDaCota(executar("DIM1, PP1, P1, P4, \"d(2*10)\"")), "d20");
    EXPECT_EQ(obterTextoExibidoDaCota(executar("DIM1, NOTE, P1, \"d(2*10)\"")), "d(2*10)");
}

TEST_F(Cotas, ProfileLengthMeasuresThePerimeter) {
    ASSERT_EQ(executarLinha("PF1, PFRET, B20, H10, X0, Y0", ModoLinha::executar), 0);
    parametrosSistema.estiloCota.decimais = 3;
    // The rectangle's perimeter is 2 x (20 + 10) = 60, shown without decimals although three are
    // allowed.
    EXPECT_EQ(obterValorDaCota(executar("DIM1, LENG, PF1, P1")), "60");
}

TEST_F(Cotas, DeleteTreeAndCentreOfADimension) {
    plataforma::Arvore arvore;
    // The group nodes are added before any dimension is made, since DIM1 is expected under the
    // node "d".
    for (const char* grupo : {"p", "l", "c", "pf", "cnj", "d", "v"}) arvore.adicionar("", grupo, grupo);
    usarArvoreDocumento(&arvore);
    executar("DIM1, PP1, P1, P2, TH20, TL0.5");
    executar("DIM2, NOTE, P3, TH5, TL5");
    ASSERT_TRUE(arvore.existe("DIM1"));
    EXPECT_EQ(arvore.chave(arvore.pai(arvore.localizar("DIM1"))), "d");
    EXPECT_EQ(arvore.imagem(arvore.localizar("DIM1")), "d2p");
    EXPECT_EQ(arvore.imagem(arvore.localizar("DIM2")), "d1p");
    // The centre of a dimension is the point where its text was drawn.
    documentoAtual.tabelaCotas[2].pontoTexto = criarPontoXY(17.5, 35);
    const Elemento centro = obterPontoCentralDoElemento("DIM2");
    EXPECT_EQ(centro.tipo, tipoPonto);
    EXPECT_EQ(centro.x, 17.5);
    EXPECT_EQ(centro.y, 35);
    ASSERT_EQ(executarLinha("DEL, DIM1", ModoLinha::executar), 0);
    EXPECT_FALSE(arvore.existe("DIM1"));
    // Deleting blanks the record but does not renumber: DIM2 keeps its number and its node.
    EXPECT_TRUE(cota(1).nome.empty());
    EXPECT_EQ(obterPontoCentralDoElemento("DIM1").tipo, tipoVazio);
    // The layer deletion takes the dimensions of the layer with their nodes.
    ASSERT_EQ(executarLinha("DEL, LAYER0", ModoLinha::executar), 0);
    EXPECT_FALSE(arvore.existe("DIM2"));
    // With DIM2 gone too, the highest number falls past the slot emptied earlier, down to 0.
    EXPECT_EQ(documentoAtual.maiorNumeroCota, 0);
}

TEST_F(Cotas, CopyToALayerWritesCoordinates) {
    executar("DIM1, PP3, P1, P2, TH10, TL0.5");
    // The names P1 and P2 give way to their coordinates, so the copy does not depend on those
    // points.
    EXPECT_EQ(instrucaoCotaPorCoordenadas(1), "DIM2, PP3, (0, 0), (40, 10), TH10, TL0.5, A0, \"#\"");
    // A number that holds no dimension gives an empty statement.
    EXPECT_EQ(instrucaoCotaPorCoordenadas(2), "");
    // The statement builds the same dimension from the coordinates.
    const Cota copia = executar(instrucaoCotaPorCoordenadas(1));
    EXPECT_EQ(copia.nome, "DIM2");
    EXPECT_EQ(copia.elemento2.x, 40);
    EXPECT_EQ(copia.elemento2.y, 10);
}

// The copy of the imported layer reaches the dimensions through the
// interpreter: the copy lands on the current layer with the same geometry.
TEST_F(Cotas, CopyAllOfTheImportedLayerCopiesItsDimensions) {
    ASSERT_EQ(executarLinha("LAYER 2", ModoLinha::executar), 0);
    executar("DIM1, PP3, P1, P2, TH10, TL0.5, \"d\"");
    ASSERT_EQ(executarLinha("LAYER 4", ModoLinha::executar), 0);
    // The mask has every bit set except bit 2, the layer that holds DIM1, and COPY, ALL is
    // expected to copy that layer's dimension with the bit clear.
    documentoAtual.layersSelecionaveis = ~(1 << 2);
    ASSERT_EQ(executarLinha("COPY, ALL", ModoLinha::executar), 0);
    // This has to stop the test on failure, because the record of number 2 is read next.
    ASSERT_EQ(documentoAtual.maiorNumeroCota, 2);
    const Cota& copia = cota(2);
    // The copy takes the layer current when COPY runs, 4, and not the original's layer 2.
    EXPECT_EQ(copia.layer, 4);
    EXPECT_EQ(copia.tipo, cotaAlinhada);
    EXPECT_EQ(copia.elemento2.x, 40);
    EXPECT_EQ(copia.elemento2.y, 10);
    EXPECT_EQ(copia.valor1, 10);
    EXPECT_EQ(copia.texto, "d");
}

}  // namespace

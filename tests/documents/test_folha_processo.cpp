// The process sheet: deleting and restoring items, the two statement writers
// read back by the statement itself, the sheet files, and the sheet written
// into the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/apoio_programa.h"
#include "language/interpretador.h"
#include "statements/documents/folha_processo.h"
#include "texts/erros.h"

namespace {

std::vector<std::string> titulos() {
    std::vector<std::string> t;
    for (const ItemProcesso& i : itensProcesso) t.push_back(i.titulo);
    return t;
}

class FolhaProcesso : public ProgramaTeste {
protected:
    void SetUp() override {
        ProgramaTeste::SetUp();
        itensProcesso.clear();
        itensApagados.clear();
        estadoFolhaProcesso = {};
    }
    void TearDown() override {
        itensProcesso.clear();
        itensApagados.clear();
        estadoFolhaProcesso = {};
        ProgramaTeste::TearDown();
    }
    void executar(const std::string& linha, int32_t esperado = 0) {
        EXPECT_EQ(executarLinha(linha, ModoLinha::executar), esperado) << linha;
    }
};

TEST_F(FolhaProcesso, DeletedItemsComeBackAtTheEndOfTheSheet) {
    for (const char* t : {"one", "two", "three"}) executar(std::string("PROC, TIT, X1, Y1, \"") + t + "\"");
    apagarItemProcesso(2);
    EXPECT_EQ(titulos(), (std::vector<std::string>{"one", "three"}));
    restaurarItemProcesso();
    EXPECT_EQ(titulos(), (std::vector<std::string>{"one", "three", "two"}));
    // Numbers outside the sheet and an empty stack do nothing.
    apagarItemProcesso(0);
    apagarItemProcesso(4);
    restaurarItemProcesso();
    EXPECT_EQ(itensProcesso.size(), 3u);

    itensProcesso.resize(1);
    apagarItemProcesso(1);
    EXPECT_TRUE(itensProcesso.empty());
    restaurarItemProcesso();
    EXPECT_EQ(titulos(), (std::vector<std::string>{"one"}));
}

TEST_F(FolhaProcesso, EachWriterIsReadBackByTheStatement) {
    executar("PROC, TXT, PG2, COLOR255, X10, Y20, X100, Y60, H3.5, \"Steel\\\\S235//3 mm\"");
    executar("PROC, CLK, X10, Y70");
    executar("PROC, IMG, X10, Y10, X200, Y150, X-5, Y-5, X120, Y80, A30, B15");
    executar("PROC, RET, X5, Y5, X205, Y292");
    executar("PROC, PAG, PG3");
    struct Caso {
        const char* programa;
        const char* arquivo;
    };
    const Caso casos[] = {
        {"PROC, TXT, PG2, COLOR255, X10, Y20, X100, Y60, H3.5, \"Steel\\\\S235//3 mm\"",
         "PROC, TXT, PG2, COLOR255, X10, Y20, X100, Y60, H3.5, \"Steel\""},
        {"PROC, CLK-1, PG0, COLOR0, X10, Y70", "PROC, CLK0, PG0, COLOR0, X10, Y70"},
        {"PROC, IMG, PG0, COLOR0, X10, Y10, X200, Y150, X-5, Y-5, X120, Y80, A30, B15",
         "PROC, IMG, PG0, COLOR0, X10, Y10, X200, Y150"},
        {"PROC, RET, PG0, COLOR0, X5, Y5, X205, Y292", "PROC, RET, PG0, COLOR0, X5, Y5, X205, Y292"},
        {"PROC, PAG, PG3, COLOR0, X999999, Y999999, X999999, Y999999",
         "PROC, PAG, PG3, COLOR0, X999999, Y999999, X999999, Y999999"},
    };
    const std::vector<ItemProcesso> lidos = itensProcesso;
    ASSERT_EQ(lidos.size(), std::size(casos));
    for (size_t k = 0; k < lidos.size(); ++k) {
        EXPECT_EQ(comporInstrucaoProcesso(lidos[k], true), casos[k].programa);
        EXPECT_EQ(comporInstrucaoProcesso(lidos[k], false), casos[k].arquivo);
    }
    // The program's form gives the same item again.
    itensProcesso.clear();
    for (const ItemProcesso& i : lidos) executar(comporInstrucaoProcesso(i, true));
    ASSERT_EQ(itensProcesso.size(), lidos.size());
    // A page item's corners are not given: written as 999999, they read back
    // as a number the check takes for missing, 0.
    EXPECT_EQ(itensProcesso.back().x1, 0);
    itensProcesso.back().x1 = itensProcesso.back().y1 = itensProcesso.back().x2 = itensProcesso.back().y2 = 999999;
    for (size_t k = 0; k < lidos.size(); ++k) {
        const ItemProcesso &a = lidos[k], &b = itensProcesso[k];
        EXPECT_EQ(std::vector<double>({a.x1, a.y1, a.x2, a.y2, a.xJanela1, a.yJanela1, a.xJanela2, a.yJanela2,
                                       a.rotacaoVista, a.inclinacaoVista, a.altura}),
                  std::vector<double>({b.x1, b.y1, b.x2, b.y2, b.xJanela1, b.yJanela1, b.xJanela2, b.yJanela2,
                                       b.rotacaoVista, b.inclinacaoVista, b.altura}))
            << k;
        EXPECT_EQ(std::make_tuple(a.tipo, a.marcado, a.titulo, a.texto, a.pagina, a.cor),
                  std::make_tuple(b.tipo, b.marcado, b.titulo, b.texto, b.pagina, b.cor))
            << k;
    }
}

TEST_F(FolhaProcesso, ALineEndInABodyBecomesTheLineSeparator) {
    ItemProcesso i;
    i.tipo = tipoItemProcesso::textoMoldurado;
    i.x1 = i.y1 = 0;
    i.x2 = i.y2 = 10;
    i.altura = 2;
    i.titulo = "T";
    i.texto = "a\r\nb\nc";
    EXPECT_EQ(comporInstrucaoProcesso(i, true), "PROC, TXT, PG0, COLOR0, X0, Y0, X10, Y10, H2, \"T\\\\a//b//c\"");
    // An item without any text gets no height either.
    i.titulo.clear();
    i.texto.clear();
    EXPECT_EQ(comporInstrucaoProcesso(i, true), "PROC, TXT, PG0, COLOR0, X0, Y0, X10, Y10");
}

TEST_F(FolhaProcesso, ASheetFileKeepsTheLayoutAndRunsNothingElse) {
    executar("PROC, TXT, X10, Y20, X100, Y60, H3.5, \"Steel\\\\S235\"");
    executar("PROC, CLK, X10, Y70, \"Done\"");
    const std::string arquivo = pasta / "folha.kpc";
    ASSERT_TRUE(gravarArquivoFolhaProcesso(arquivo));
    EXPECT_EQ(lerArquivo(arquivo),
              "PROC, TXT, PG0, COLOR0, X10, Y20, X100, Y60, H3.5, \"Steel\"\r\n"
              "PROC, CLK0, PG0, COLOR0, X10, Y70, H0, \"Done\"\r\n");

    // Read back: bodies and checks are gone; a line that is not an item
    // statement is refused and never run, and the reading goes on.
    escreverArquivo(arquivo, lerArquivo(arquivo) + "XYZ, 1\r\nPROC, TIT, X1, Y1; XYZ, 2\r\nPROC, RET, X1, Y2, X3, Y4\r\n");
    itensApagados.push_back(ItemProcesso{});
    estadoFolhaProcesso.paginaProcesso = 4;
    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    plataforma::roteiro::responderCaixa(plataforma::respostaOk);
    ASSERT_TRUE(lerArquivoFolhaProcesso(arquivo));
    ASSERT_EQ(itensProcesso.size(), 3u);
    EXPECT_EQ(itensProcesso[0].texto, "");
    EXPECT_FALSE(itensProcesso[1].marcado);
    EXPECT_EQ(itensProcesso[2].tipo, tipoItemProcesso::retangulo);
    EXPECT_EQ(itensProcesso[2].linhaPrograma, 0);
    EXPECT_TRUE(executadas.empty());  // neither XYZ statement ran
    EXPECT_EQ(itensApagados.size(), 1u);
    EXPECT_EQ(estadoFolhaProcesso.paginaProcesso, 0);

    EXPECT_FALSE(lerArquivoFolhaProcesso(pasta / "missing.kpc"));
    EXPECT_TRUE(itensProcesso.empty());
}

TEST_F(FolhaProcesso, TheSheetWrittenIntoTheProgramHasOneItemAStatement) {
    // A run gives every item its program line.
    escreverPrograma("PROC, TIT, X1, Y1, \"first\"\r\nPROC, RET, X0, Y0, X9, Y9\r\n");
    ASSERT_EQ(executarPrograma(-1, false), 0);
    ASSERT_EQ(itensProcesso.size(), 2u);
    EXPECT_EQ(itensProcesso[0].linhaPrograma, 1);
    EXPECT_EQ(itensProcesso[1].linhaPrograma, 2);

    // One item edited, one new: each line is rewritten in place, the new
    // item's statement is appended and the item comes back with its line.
    itensProcesso[0].titulo = "changed";
    ItemProcesso novo;
    novo.tipo = tipoItemProcesso::caixaClique;
    novo.x1 = 20;
    novo.y1 = 30;
    novo.marcado = true;
    itensProcesso.push_back(novo);
    escreverProcessoNoPrograma();
    EXPECT_EQ(lerPrograma(),
              "PROC, TIT, PG0, COLOR0, X1, Y1, H0, \"changed\"\r\n"
              "PROC, RET, PG0, COLOR0, X0, Y0, X9, Y9\r\n"
              "PROC, CLK-1, PG0, COLOR0, X20, Y30\r\n");
    ASSERT_EQ(itensProcesso.size(), 3u);
    EXPECT_EQ(itensProcesso[2].linhaPrograma, 3);
    EXPECT_TRUE(itensProcesso[2].marcado);
}

TEST_F(FolhaProcesso, ASheetFromAFileIsRebuiltFromItsNewStatements) {
    escreverPrograma("P1 = X0, Y0\r\n");
    ASSERT_EQ(executarPrograma(-1, false), 0);
    executar("PROC, TIT, X1, Y1, \"a\"");
    executar("PROC, TIT, X2, Y2, \"b\"");
    escreverProcessoNoPrograma();
    EXPECT_EQ(lerPrograma(),
              "P1 = X0, Y0\r\n"
              "PROC, TIT, PG0, COLOR0, X1, Y1, H0, \"a\"\r\n"
              "PROC, TIT, PG0, COLOR0, X2, Y2, H0, \"b\"\r\n");
    ASSERT_EQ(titulos(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(itensProcesso[0].linhaPrograma, 2);
    EXPECT_EQ(itensProcesso[1].linhaPrograma, 3);
}

// Storing the sheet takes out of the program the statements of the items
// that stood on it when the window opened and are gone (deleted); an item
// whose line holds no item statement (one restored from another program's
// sheet) or a line an earlier item claims is appended, never written over
// that line.
TEST_F(FolhaProcesso, StoringDropsTheStatementsOfItemsGoneAndNeverWritesOverAnotherLine) {
    escreverPrograma("P1 = X0, Y0\r\nPROC, TIT, X1, Y1, \"a\"\r\nPROC, TIT, X2, Y2, \"b\"\r\n"
                     "PROC, TIT, X3, Y3, \"c\"\r\n");
    ASSERT_EQ(executarPrograma(-1, false), 0);
    ASSERT_EQ(titulos(), (std::vector<std::string>{"a", "b", "c"}));
    estadoFolhaProcesso.linhasAoAbrir = {2, 3, 4};
    apagarItemProcesso(2);
    ItemProcesso estranho = itensProcesso[0];
    estranho.titulo = "x";
    estranho.linhaPrograma = 1;
    ItemProcesso dobro = itensProcesso[0];
    dobro.titulo = "y";
    itensProcesso.push_back(estranho);
    itensProcesso.push_back(dobro);
    escreverProcessoNoPrograma();
    EXPECT_EQ(lerPrograma(),
              "P1 = X0, Y0\r\n"
              "PROC, TIT, PG0, COLOR0, X1, Y1, H0, \"a\"\r\n"
              "PROC, TIT, PG0, COLOR0, X3, Y3, H0, \"c\"\r\n"
              "PROC, TIT, PG0, COLOR0, X1, Y1, H0, \"x\"\r\n"
              "PROC, TIT, PG0, COLOR0, X1, Y1, H0, \"y\"\r\n");
    ASSERT_EQ(executarPrograma(-1, false), 0);
    EXPECT_EQ(titulos(), (std::vector<std::string>{"a", "c", "x", "y"}));
}

}  // namespace

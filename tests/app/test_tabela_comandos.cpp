// The command table: rows split by their commas, sections by key, the position
// maps, the cutting sections after the general ones, rebuilds and look-ups.
#include <gtest/gtest.h>

#include "windows/app/main/tabela_comandos.h"
#include "platform/roteiro.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"

namespace {

class TabelaComandosTeste : public ::testing::Test {
protected:
    void SetUp() override {
        tabelaComandos = TabelaComandos{};
        ligacaoComandos = LigacaoComandos{};
        linhasGerais.clear();
        linhasCorte.clear();
        tiqueCarregamento = nullptr;
    }
    void TearDown() override {
        ligacaoComandos = LigacaoComandos{};
        tiqueCarregamento = nullptr;
    }
    static const SecaoComandos& secao(const std::string& chave) {
        const int32_t s = localizarTabelaParametros(chave);
        EXPECT_GT(s, 0) << chave;
        return tabelaComandos.secoes.at(static_cast<size_t>(s));
    }
};

struct CasoLinha {
    const char* linha;
    int16_t indice;
    const char* rotulo;
    const char* tipo;
    int16_t x, y;
    const char* dica;
};

TEST_F(TabelaComandosTeste, RowsSplitByTheirCommaCount) {
    const CasoLinha casos[] = {
        // two commas: the label runs to the end of the row
        {"DXF2,-05, Automatic nesting.", -5, "Automatic nesting.", "", 0, 0, ""},
        {"K,24 ,Label", 24, "Label", "", 0, 0, ""},
        // three: label and hint
        {"TOP,01,&Files       ,Files.", 1, "&Files", "", 0, 0, "Files."},
        {"PF,01, Define profile            , Define profile.", 1, "Define profile", "", 0, 0, "Define profile."},
        {"PROC,-28,, Macro search.", -28, "", "", 0, 0, "Macro search."},
        // four: the type keeps its blanks
        {"OPAG,02,Angle , F, Rotation angle.", 2, "Angle", " F", 0, 0, "Rotation angle."},
        {"K,03,Tick,  ,Tick box.", 3, "Tick", "  ", 0, 0, "Tick box."},
        {"K,04,Sub, *BANCO1,Opens a sub-dialog.", 4, "Sub", " *BANCO1", 0, 0, "Opens a sub-dialog."},
        {"K,06,Empty type,,Hint.", 6, "Empty type", "", 0, 0, "Hint."},
        // five: the places are not numbers and the hint is empty, never borrowed
        {"CPE,02, P/L/C ,1G, Point, straight line or circle.", 2, "P/L/C", "1G", 0, 0, ""},
        // six and more: every comma after the sixth belongs to the hint
        {"EPF,01,Drop             ,A ,62,43,Entry in drop.", 1, "Drop", "A ", 62, 43, "Entry in drop."},
        {"PFTXT,07,P/L/C/PF           ,1j,1,61, Application point, straight line or arc.", 7, "P/L/C/PF", "1j", 1,
         61, "Application point, straight line or arc."},
        // numbers: halves to even; what does not fit 16 bits reads as 0
        {"K,2.5,Half", 2, "Half", "", 0, 0, ""},
        {"K,3.5,Half", 4, "Half", "", 0, 0, ""},
        {"K,99999,Big, F,70000, 5 ,h", 0, "Big", " F", 0, 5, "h"},
        {"K,-32768,Low, F,-1,x,h", -32768, "Low", " F", -1, 0, "h"},
    };
    for (const CasoLinha& caso : casos) {
        SetUp();
        const std::string linha = caso.linha;
        linhasGerais = {linha.substr(0, linha.find(',')) + ",00,Title", linha};
        lerSecoesGerais();
        ASSERT_EQ(tabelaComandos.numSecoes(), 1) << caso.linha;
        const SecaoComandos& s = tabelaComandos.secoes[1];
        ASSERT_EQ(s.numItens(), 1) << caso.linha;
        const ItemSecao& item = s.itens[1];
        EXPECT_EQ(item.indice, caso.indice) << caso.linha;
        EXPECT_EQ(item.rotulo, caso.rotulo) << caso.linha;
        EXPECT_EQ(item.tipo, caso.tipo) << caso.linha;
        EXPECT_EQ(item.xFigura, caso.x) << caso.linha;
        EXPECT_EQ(item.yFigura, caso.y) << caso.linha;
        EXPECT_EQ(item.dica, caso.dica) << caso.linha;
    }
}

TEST_F(TabelaComandosTeste, SectionsOpenAtEveryNewKey) {
    int tiques = 0;
    tiqueCarregamento = [&] { ++tiques; };
    linhasGerais = {
        "TOP,00,Top.",
        "TOP,01,&Files       ,Files.",
        " TOP,02,skipped: leading blank",
        "\tTOP,03,skipped: leading tab",
        "TOP04 no commas",
        "TOP,05",
        "DOISPF1,00, Create double PF  ,pxy.wmf",
        "DOISPF1,01,Profile on XY plan,1A,20,160,Profile on the XY plane.",
        "ponto,00, ESC               ,",
        "ponto,01, &Point            ,",
        "PONTO ,02,Line,",
        "EGEO,00,-,",
        "EGEO,00,-,",
        "CNJLIN,00,Conjunto linear , cnjlin.wmf",
        "ponto,03,Back again,",
    };
    const size_t linhas = linhasGerais.size();
    lerSecoesGerais();
    EXPECT_EQ(tiques, static_cast<int>(linhas));  // ignored rows tick too
    EXPECT_TRUE(linhasGerais.empty());

    ASSERT_EQ(tabelaComandos.numSecoes(), 6);
    ASSERT_EQ(tabelaComandos.secoes.size(), 7u);
    const SecaoComandos& top = tabelaComandos.secoes[1];
    EXPECT_EQ(top.chave, "TOP");
    EXPECT_EQ(top.itens[0].rotulo, "Top.");
    EXPECT_EQ(top.figura, "");
    EXPECT_EQ(top.numItens(), 1);

    const SecaoComandos& dois = tabelaComandos.secoes[2];
    EXPECT_EQ(dois.figura, "pxy.wmf");
    EXPECT_EQ(dois.itens[0].rotulo, "Create double PF");

    // A lower-case key, with or without blanks, continues its section.
    const SecaoComandos& ponto = tabelaComandos.secoes[3];
    EXPECT_EQ(ponto.chave, "PONTO");
    EXPECT_EQ(ponto.figura, "");
    ASSERT_EQ(ponto.numItens(), 2);
    EXPECT_EQ(ponto.itens[1].rotulo, "&Point");
    EXPECT_EQ(ponto.itens[2].rotulo, "Line");

    // Separators are items of their section.
    EXPECT_EQ(tabelaComandos.secoes[4].numItens(), 1);
    EXPECT_EQ(tabelaComandos.secoes[4].itens[1].rotulo, "-");
    EXPECT_EQ(tabelaComandos.secoes[5].figura, "cnjlin.wmf");
    EXPECT_EQ(tabelaComandos.secoes[5].itens[0].rotulo, "Conjunto linear");

    // A key that comes back opens a second section; the look-up finds the first.
    EXPECT_EQ(tabelaComandos.secoes[6].chave, "PONTO");
    EXPECT_EQ(localizarTabelaParametros("ponto"), 3);
    EXPECT_EQ(localizarTabelaParametros("PoNtO"), 3);
    EXPECT_EQ(localizarTabelaParametros("cnjlin"), 5);
    EXPECT_EQ(localizarTabelaParametros("NEST2"), 0);
    EXPECT_EQ(localizarTabelaParametros(""), 0);
    EXPECT_EQ(localizarTabelaParametros("PONT"), 0);
}

TEST_F(TabelaComandosTeste, PositionMapsFollowAbsoluteNumbers) {
    linhasGerais = {
        "CNJCIR,00,Circular set",
        "CNJCIR,06,Six,1F,Six.",
        "CNJCIR,10,Ten,1F,Ten.",
        "CNJCIR,07,Seven,1F,Seven.",
        "CNJCIR,-03,Three disabled,Three.",
        "CNJCIR,07,Seven again,1F,Seven.",
        "CNJCIR,00,-,",
        "SO,00,Title only",
    };
    lerSecoesGerais();
    const SecaoComandos& cir = tabelaComandos.secoes[1];
    ASSERT_EQ(cir.posicaoPorNumero.size(), 11u);
    EXPECT_EQ(cir.posicaoPorNumero[6], 1);
    EXPECT_EQ(cir.posicaoPorNumero[10], 2);
    EXPECT_EQ(cir.posicaoPorNumero[7], 5);  // the later of two wins
    EXPECT_EQ(cir.posicaoPorNumero[3], 4);
    EXPECT_EQ(cir.posicaoPorNumero[0], 6);  // the separator, never the opening row
    EXPECT_EQ(cir.posicaoPorNumero[1], 0);
    EXPECT_EQ(posicaoDoNumero(cir, -3), 4);
    EXPECT_EQ(posicaoDoNumero(cir, 11), 0);
    EXPECT_EQ(posicaoDoNumero(cir, -2147483647 - 1), 0);

    const SecaoComandos& so = tabelaComandos.secoes[2];
    EXPECT_EQ(so.numItens(), 0);
    EXPECT_EQ(so.posicaoPorNumero, std::vector<int16_t>{0});
}

TEST_F(TabelaComandosTeste, CuttingSectionsFollowTheGeneralOnes) {
    linhasGerais = {"PF,00, Profiles", "PF,01, Define profile            , Define profile.", "TEC,00,General"};
    lerSecoesGerais();
    const SecaoComandos geralAntes = tabelaComandos.secoes[1];

    linhasCorte = {
        "TEC,00,Technology",
        "TEC,03,*, *",
        "TEC,20,Post-process , Post-process",
        "SIMU1,00,Simulation",
        "SIMU1,28,Stop on piercing, Stop on piercing.",
    };
    int tiques = 0;
    tiqueCarregamento = [&] { ++tiques; };
    lerSecoesCorte();
    EXPECT_EQ(tiques, 0);
    EXPECT_TRUE(linhasCorte.empty());

    ASSERT_EQ(tabelaComandos.numSecoes(), 4);
    EXPECT_EQ(tabelaComandos.secoes[1], geralAntes);
    // Same key as the last general section, still a section of its own.
    EXPECT_EQ(tabelaComandos.secoes[2].numItens(), 0);
    EXPECT_EQ(tabelaComandos.secoes[3].chave, "TEC");
    EXPECT_EQ(tabelaComandos.secoes[3].numItens(), 2);
    EXPECT_EQ(tabelaComandos.secoes[3].posicaoPorNumero[20], 2);
    EXPECT_EQ(tabelaComandos.secoes[4].itens[1].dica, "Stop on piercing.");
    EXPECT_EQ(localizarTabelaParametros("tec"), 2);
}

TEST_F(TabelaComandosTeste, EmptyKeyRowsNeverJoinAnotherTablesSection) {
    linhasGerais = {"LAST,00,Last", "LAST,01,Item,Item."};
    lerSecoesGerais();
    linhasCorte = {",00,No key", ",01,Still no key,"};
    lerSecoesCorte();
    ASSERT_EQ(tabelaComandos.numSecoes(), 2);
    EXPECT_EQ(tabelaComandos.secoes[1].numItens(), 1);
    EXPECT_EQ(tabelaComandos.secoes[2].chave, "");
    EXPECT_EQ(tabelaComandos.secoes[2].numItens(), 1);
    EXPECT_EQ(localizarTabelaParametros(""), 2);
}

TEST_F(TabelaComandosTeste, TheTableHoldsEveryItemButTheOpeningRowsAndTheWindowIsToldAtTheEnd) {
    int fins = 0;
    ligacaoComandos.fimCorte = [&] {
        // The window builds from the whole table: both parts are in.
        EXPECT_EQ(tabelaComandos.numSecoes(), 2);
        ++fins;
    };
    linhasGerais = {"EGEO,00,Geometry", "EGEO,00,-,", "EGEO,01,&Point,Point."};
    lerSecoesGerais();
    EXPECT_EQ(fins, 0);
    linhasCorte = {"SIMU,00,Simulation", "SIMU,-01,Show tool path    ,Show tool path."};
    lerSecoesCorte();
    std::vector<std::string> vistos;
    for (int32_t s = 1; s <= tabelaComandos.numSecoes(); ++s) {
        const SecaoComandos& secao = tabelaComandos.secoes[static_cast<size_t>(s)];
        for (int32_t i = 1; i <= secao.numItens(); ++i)
            vistos.push_back(secao.chave + " " + std::to_string(i) + " " + secao.itens[static_cast<size_t>(i)].rotulo);
    }
    EXPECT_EQ(vistos, (std::vector<std::string>{"EGEO 1 -", "EGEO 2 &Point", "SIMU 1 Show tool path"}));
    EXPECT_EQ(fins, 1);
}

TEST_F(TabelaComandosTeste, RebuildingGivesTheSameTable) {
    for (int valor : {0, 1, 2, 3}) {
        idioma = valor;
        montarTabelaComandos();
        montarTabelaComandosCorte();
        EXPECT_TRUE(linhasGerais.empty());
        EXPECT_TRUE(linhasCorte.empty());
        const TabelaComandos primeira = tabelaComandos;

        // Section 0 is filled at run time and the panel keeps its own index.
        tabelaComandos.secoes[0].chave = "RUNTIME";
        tabelaComandos.secoes[0].itens.resize(2);
        tabelaComandos.indiceTabelaComandos = 7;
        montarTabelaComandos();
        montarTabelaComandosCorte();
        EXPECT_EQ(tabelaComandos.indiceTabelaComandos, 7);
        tabelaComandos.indiceTabelaComandos = primeira.indiceTabelaComandos;
        EXPECT_EQ(tabelaComandos, primeira) << "idioma " << valor;
        EXPECT_EQ(tabelaComandos.secoes[0], SecaoComandos{});
    }
}

TEST_F(TabelaComandosTeste, EmptyRowListsLeaveAnEmptyTable) {
    lerSecoesGerais();
    lerSecoesCorte();
    EXPECT_EQ(tabelaComandos.numSecoes(), 0);
    EXPECT_EQ(tabelaComandos.secoes.size(), 1u);
    EXPECT_EQ(localizarTabelaParametros("TOP"), 0);
}

// A section shown as a pop-up menu keeps its separators and shows its rows
// numbered below zero, and the rows the mask names, disabled: they are seen
// and cannot be chosen. The "ESC" row is the menu's own closing.
TEST_F(TabelaComandosTeste, PopUpMenusShowSeparatorsAndDisabledRows) {
    namespace roteiro = plataforma::roteiro;
    linhasGerais = {"POP,00,Choose", "POP,00,ESC", "POP,01,One", "POP,-02,Two", "POP,00,-", "POP,03,Three"};
    lerSecoesGerais();
    struct Caso {
        const char* mascara;
        int escolha;      // the menu's number the user takes (a row's position)
        int32_t linha;    // the row's number handed back
        const char* menu; // the rows as the menu shows them
    };
    const Caso casos[] = {
        {"", 2, 1, "One\n(Two)\n-\nThree\n"},
        {"", 3, 0, "One\n(Two)\n-\nThree\n"},
        {"", 5, 3, "One\n(Two)\n-\nThree\n"},
        {"//", 2, 0, "(One)\n(Two)\n-\nThree\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.mascara) + " " + std::to_string(c.escolha));
        roteiro::limpar();
        roteiro::acrescentar({"menu", c.escolha, "", nullptr});
        EXPECT_EQ(escolherLinhaDaSecao(secao("POP"), c.mascara, true), c.linha);
        ASSERT_EQ(roteiro::registros().size(), 1u);
        EXPECT_EQ(roteiro::registros()[0].titulo, "Choose");
        EXPECT_EQ(roteiro::registros()[0].texto, c.menu);
    }
    roteiro::limpar();
}

}  // namespace

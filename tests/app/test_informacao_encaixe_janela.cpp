// The nesting information through the real window: the nesting bar's Info
// shows the summary of the sheet and its placed parts, and copies its first
// five rows into the main window's information grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "model/documento.h"
#include "windows/app/dialogs/janelas_valores.h"
#include "windows/app/banks/informacao_encaixe_janela.h"

namespace {

namespace roteiro = plataforma::roteiro;

// A 200 x 100 sheet and three placed copies of a 20 x 10 part, one turned:
// 600 mm² of parts on 20000 mm², a use of 3 %.
const char* const programaCopias =
    "P1 = X0, Y0\r\nP2 = X50, Y20\r\nP3 = X150, Y20\r\nP4 = X50, Y70\r\n"
    "PF1, PFRET, B20, H10, P1\r\nBLANK, W200, H100, DP5\r\nPRT1, PF1, NP3\r\n"
    "APL, P2, PF1\r\nAPL, P3, PF1\r\nAPL, P4, A90, PF1\r\n";

class InformacaoEncaixeJanela : public JanelaTeste {};

TEST_F(InformacaoEncaixeJanela, TheNestingBarsInfoShowsTheSummaryAndCopiesItIntoTheMainGrid) {
    JanelaPrincipal& j = iniciar(escreverPrograma("info.kvc", programaCopias));
    ASSERT_EQ(documentoAtual.numEncaixes(), 3);
    roteiro::limpar();
    std::vector<std::string> linhas;
    roteiro::acrescentar({"grade", 0, "", [&linhas] {
                              JanelaGrade& g = janelaInfoEncaixe();
                              for (int i = 0; i < g.linhas(); ++i) linhas.push_back(g.texto(i, 0) + "|" + g.texto(i, 1));
                          }});
    plataforma::BarraFerramentas& barra = j.tb(14);
    const int i = barra.indice("r16");
    ASSERT_GT(i, 0);
    j.tbButtonClick(14, i);
    ASSERT_EQ(linhas.size(), 8u);
    // The sheet's own 200 x 100 is 0.02 m² (its border of 1 round it lies
    // beyond the material); 3 x 200 mm² is 0.0006 m², to the square
    // centimetre; 600 / 20000 is 3 %.
    EXPECT_EQ(linhas[0], "Blank(m²)|0.02");
    EXPECT_EQ(linhas[1], "Parts(m²)|0.0006");
    EXPECT_EQ(linhas[2], "Gross(%)|3");
    EXPECT_EQ(linhas[3].substr(0, linhas[3].find('|')), "Cut(m)");
    plataforma::Grade& grade = j.janela.grade();
    EXPECT_EQ(grade.texto(1, 0), "Blank(m²)");
    EXPECT_EQ(grade.texto(1, 1), "0.02");
    EXPECT_EQ(grade.texto(3, 1), "3");
    EXPECT_EQ(grade.texto(5, 0), "Time (hh:mm)");
    EXPECT_TRUE(caixasMostradas().empty());
}

}  // namespace

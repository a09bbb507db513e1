// The catalogued part of the technology execution bar through the real
// window: the shape picked, its dimensions typed in the parameter panel, the
// statement the program keeps and the part it builds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "model/documento.h"
#include "platform/widgets/caixas.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "statements/nesting/perfil_catalogado.h"
#include "windows/app/dialogs/dialogo_parametros.h"

namespace {

namespace roteiro = plataforma::roteiro;

const char* const programaComFerramenta = "BLANK, W1000, H500, DP5\r\nTOOL, D3, PLASMA\r\n";

class PerfilCatalogadoJanela : public JanelaTeste {
protected:
    void TearDown() override {
        resultadoPerfilCatalogado.clear();
        JanelaTeste::TearDown();
    }
    static void clicarCatalogado(JanelaPrincipal& j) {
        plataforma::BarraFerramentas& barra = j.tb(31);
        const int i = barra.indice("r9");
        ASSERT_GT(i, 0);
        j.tbButtonClick(31, i);
    }
    // The panel's answers by row label, then OK.
    static void preencher(std::vector<std::pair<std::string, std::string>> valores) {
        roteiro::acrescentar({"parametros", 0, "", [valores] {
                                  PainelParametros& p = painelParametros();
                                  for (const auto& [rotulo, texto] : valores)
                                      for (int i = 0; i < p.contar(); ++i)
                                          if (aparar(p.linha(i).rotulo) == rotulo) p.digitar(i, texto);
                                  p.pressionarOk();
                              }});
    }
    // The program's lines that hold text.
    static std::vector<std::string> linhas() {
        std::vector<std::string> t;
        const Programa& p = documentoAtual.programa;
        for (int32_t i = 1; i <= p.ultimaLinha; ++i)
            if (!p.linhas[static_cast<size_t>(i)].texto.empty()) t.push_back(p.linhas[static_cast<size_t>(i)].texto);
        return t;
    }
};

// The lug (box 4) with a hole: the statement is stored as composed and its
// run builds the outline and the hole; the bar's button keeps no pressed state.
TEST_F(PerfilCatalogadoJanela, TheCataloguedKeyStoresTheStatementAndBuildsThePart) {
    JanelaPrincipal& j = iniciar(escreverPrograma("catalogado.kvc", programaComFerramenta));
    roteiro::limpar();
    roteiro::acrescentar({"botoes", 5, "", nullptr});
    preencher({{"Width", "100"}, {"Height", "100"}, {"Top radius", "20"}, {"Hole diameter", "10"}});
    clicarCatalogado(j);
    // The statement alone is stored, after the tool.
    EXPECT_EQ(linhas(), (std::vector<std::string>{"BLANK, W1000, H500, DP5", "TOOL, D3, PLASMA",
                                                  "CPF = LUG, B100, H100, R20, D10, A0"}));
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 2);
    EXPECT_EQ(resultadoPerfilCatalogado, ",A 0,PF1,PF2");
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_FALSE(j.tb(31).valor(j.tb(31).indice("r9")));
}

// ESC in the picker, or a cancelled panel, stores nothing; dimensions the
// shape refuses show their message and store nothing either.
TEST_F(PerfilCatalogadoJanela, ACancelOrARefusedShapeStoresNothing) {
    JanelaPrincipal& j = iniciar(escreverPrograma("catalogado.kvc", programaComFerramenta));
    const std::vector<std::string> antes = linhas();
    roteiro::limpar();
    roteiro::acrescentar({"botoes", 0, "", nullptr});
    clicarCatalogado(j);
    roteiro::acrescentar({"botoes", 4, "", nullptr});
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
    clicarCatalogado(j);
    EXPECT_EQ(linhas(), antes);
    // A hole as wide as the head.
    roteiro::acrescentar({"botoes", 5, "", nullptr});
    preencher({{"Width", "100"}, {"Height", "100"}, {"Top radius", "20"}, {"Hole diameter", "40"}});
    roteiro::acrescentar({"caixa", plataforma::respostaOk, "", nullptr});
    clicarCatalogado(j);
    EXPECT_EQ(linhas(), antes);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    ASSERT_EQ(caixasMostradas().size(), 1u);
    EXPECT_NE(caixasMostradas()[0].find("Hole diameter greater than head diameter"), std::string::npos);
}

}  // namespace

// Automatic nesting through the real window with stand-in nesting programs:
// scripts that read the exchange files and write a result file. The drawing
// file is read back by an independent DXF reader (ezdxf), the INI file is
// compared line by line, and the stored program lines are checked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "platform/widgets/aplicacao.h"
#include "model/documento.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/nesting_externo.h"
#include "statements/technology/estado_cl.h"
#include "windows/app/dialogs/dialogo_parametros.h"

namespace {

namespace fs = std::filesystem;
namespace roteiro = plataforma::roteiro;

// A 3000 x 1500 sheet at the origin; a 100 x 50 plate with a hole of radius
// 5 (PF1 around PF2) and a 40 x 20 plate (PF3), all below the sheet.
const char* const programaPecas =
    "P1 = X-400, Y-300\r\nPF1, PFRET, B100, H50, P1\r\nC1 = X-380, Y-280, R5\r\nPF2, C1\r\n"
    "P2 = X-200, Y-300\r\nPF3, PFRET, B40, H20, P2\r\nBLANK, W3000, H1500, DP5\r\n";

// A stand-in nesting program: copies nothing, reads the layers of the
// drawing file's polylines and writes `resultado` with {0}, {1}, ... put in
// for them (no file at all when `resultado` is "-").
std::string programaSubstituto(const std::string& resultado) {
    return "#!/usr/bin/python3\n"
           "import os, sys\n"
           "d = os.path.join(os.path.dirname(os.path.abspath(sys.argv[0])), '..', 'Koskar')\n"
           "linhas = open(os.path.join(d, 'Koskar.dxf'), newline='').read().split('\\r\\n')\n"
           "camadas = [linhas[i + 2] for i in range(len(linhas) - 2) if linhas[i] == 'POLYLINE']\n"
           "ini = open(os.path.join(d, 'Koskar.ini'), newline='').read()\n"
           "assert ini.startswith('[Geral]\\r\\nMedida=2\\r\\n'), ini\n"
           "r = " + std::string("'''") + resultado + "'''\n"
           "if r != '-':\n"
           "    open(os.path.join(d, 'Koskar.txt'), 'w', newline='').write(r.format(*camadas).replace('\\n', '\\r\\n'))\n";
}

class NestingExterno : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
        estadoNesting = EstadoNesting{};
        preencherChapaAplicacao = 0;
    }
    void TearDown() override {
        zerarSelecaoEVistas();
        estadoNesting = EstadoNesting{};
        preencherChapaAplicacao = 0;
        JanelaTeste::TearDown();
    }
    void instalarPrograma(const std::string& resultado) {
        const std::string caminho = instalacao_->edicao() + "/Koskar.exe";
        escreverArquivo(caminho, programaSubstituto(resultado));
        fs::permissions(caminho, fs::perms::owner_all);
    }
    // The picks of the given profile outline points, then Esc.
    void escolher(JanelaPrincipal& j, const std::vector<std::pair<double, double>>& pontos) {
        for (const auto& [x, y] : pontos) passoCliqueNoEsboco(j, x, y);
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    }
    // The NEST2 dialog: the clearance typed, the fill-the-sheet row ticked when asked.
    static void dialogo(const std::string& margem, bool preencher, bool ok = true) {
        roteiro::acrescentar({"parametros", 0, "", [margem, preencher, ok] {
                                  PainelParametros& p = painelParametros();
                                  p.digitar(0, margem);
                                  if (preencher) p.clicar(1);
                                  ok ? p.pressionarOk() : p.pressionarEsc();
                              }});
    }
    std::vector<std::string> linhasDesde(int32_t primeira) const {
        std::vector<std::string> linhas;
        for (int32_t i = primeira; i <= documentoAtual.programa.ultimaLinha; ++i)
            linhas.push_back(documentoAtual.programa.linhas[static_cast<size_t>(i)].texto);
        return linhas;
    }
    std::string pastaPrograma(const std::string& nome) const { return pasta_ / nome; }
    std::string pastaTroca() const { return instalacao_->instalacao() + "/Koskar"; }
};

// The automatic nesting is offered disabled while its program is missing;
// once it is installed, the next click on a title of the menu bar offers it,
// and removing the program later does not take it back.
TEST_F(NestingExterno, AMenuTitleOpenedOffersTheAutomaticNestingOnceItsProgramIsThere) {
    JanelaPrincipal& j = iniciar("");
    const int item = j.itemMenuDaLinha("DXF2", 5);
    ASSERT_NE(item, 0);
    const int titulo = j.janela.paiMenu(item);
    ASSERT_NE(titulo, 0);
    auto clicarTitulo = [&] {
        ASSERT_TRUE(j.janela.simularCliqueNaBarraDeMenus(titulo));
        EXPECT_TRUE(plataforma::fecharMenuAberto());
    };
    EXPECT_FALSE(j.janela.menuHabilitadoNaTela(item));
    clicarTitulo();
    EXPECT_FALSE(j.janela.menuHabilitadoNaTela(item));
    instalarPrograma("-");
    clicarTitulo();
    EXPECT_TRUE(j.janela.menuHabilitadoNaTela(item));
    fs::remove(instalacao_->edicao() + "/Koskar.exe");
    clicarTitulo();
    EXPECT_TRUE(j.janela.menuHabilitadoNaTela(item));
}

// Each stand-in program and what the import leaves in the program: the
// placements inside the sheet, numbered on; one outside the sheet dropped
// without a word; no result file, nothing stored; a line of too few fields
// left out and named once; the fill option doubling the table's length.
TEST_F(NestingExterno, TheResultOfEachStandInBecomesTheStoredLines) {
    struct Caso {
        const char* nome;
        const char* resultado;
        bool preencher;
        const char* comprimento;
        std::vector<std::string> linhas;
        std::vector<std::string> caixas;
    };
    const std::string separador = "'-------------------";
    const std::string mostrar = "PLOT, P, L, C, PF, SET, LAYER, XC1500, YC750, WIDTH3002";
    const Caso casos[] = {
        {"normal", "2\n500.25, 400, 90, {0}\n5000, 400, 0, {0}\n1200,700.5,0,{0}\n", false, "299",
         {separador, "PRT1, PF1, PF2", "'2 nested parts.", "APL1, (500.25,400), A90, PF1, PF2",
          "APL2, (1200,700.5), A0, PF1, PF2", mostrar, separador},
         {}},
        {"sem resultado", "-", false, "299", {}, {}},
        {"campos a menos", "1\n500, 400, {0}\n700.5, 400, 0, {0}\n", true, "598",
         {separador, "PRT1, PF1, PF2", "'1 nested parts.", "APL1, (700.5,400), A0, PF1, PF2", mostrar, separador},
         {"Result lines of the nesting program left out (how many, first line):\n1\n\n2: 500, 400, PRT1"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        instalarPrograma(caso.resultado);
        JanelaPrincipal& j = iniciar(escreverPrograma("pecas.kvc", programaPecas));
        ajustarVistaDeTeste(-350, -290);
        roteiro::limpar();
        roteiro::responderSempre("processo", {});
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        escolher(j, {{-350, -300}, {-375, -280}});
        dialogo("4", caso.preencher);
        const int32_t antes = documentoAtual.programa.ultimaLinha;
        j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 5));
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(caixasMostradas(), caso.caixas);
        EXPECT_EQ(linhasDesde(antes + 1), caso.linhas);
        // Stored: the program file holds every line.
        const std::string arquivo = lerArquivo(pastaPrograma("pecas.kvc"));
        for (const std::string& l : caso.linhas) EXPECT_NE(arquivo.find(l), std::string::npos) << l;
        EXPECT_EQ(lerArquivo(pastaTroca() + "/Koskar.ini"),
                  std::string("[Geral]\r\nMedida=2\r\n[Encaixe]\r\nComprimento Mesa=") + caso.comprimento +
                      "\r\nLargura Mesa=149\r\n");
        // The plate grown by half the clearance (2) with round corners, the
        // hole shrunk to radius 3, about the box centre: 104 x 54 less the
        // corners' 4 (4 - pi), less the hole's 24-gon 0.5 * 24 * 9 * sin 15°.
        const std::string esperadas = pasta_ / "nesting.entidades";
        escreverArquivo(esperadas, "PRT1 -52 -27 52 27 5584.4\n");
        const std::string comando = "/usr/bin/python3 " + std::string(ORVANE_FONTES) +
                                    "/tests/tools/verificar_dxf_nesting.py '" + pastaTroca() + "/Koskar.dxf' '" +
                                    esperadas + "'";
        EXPECT_EQ(std::system(comando.c_str()), 0);
        for (const char* sub : {"AUXILIAR", "CRU32", "MOL32/Auxiliar", "TAB32AUXILIAR"})
            EXPECT_TRUE(fs::is_directory(pastaTroca() + "/" + sub)) << sub;
        encerrarJanela();
    }
}

// A sheet taken from a profile: its outline goes first, on the remnant's
// layer, and is not defined again; result lines naming it, or a part number
// of 1 or less, are skipped; the placements are moved back by half the
// clearance.
TEST_F(NestingExterno, ASheetFromAProfileGoesFirstAndIsNotPlaced) {
    instalarPrograma("3\n10, 10, 0, {0}\n300, 200, 45, {1}\n50, 50, 0, PRT1\n");
    JanelaPrincipal& j = iniciar(escreverPrograma(
        "sobra.kvc", std::string(programaPecas).substr(0, std::string(programaPecas).find("BLANK")) +
                         "P3 = X0, Y0\r\nPF4, PFRET, B1000, H600, P3\r\nBLANK, PF4, DP2\r\n"));
    ASSERT_TRUE(estadoCorte.chapaDePerfil);
    ajustarVistaDeTeste(-350, -290);
    roteiro::limpar();
    roteiro::responderSempre("processo", {});
    escolher(j, {{-350, -300}, {-375, -280}});
    dialogo("4", false);
    const int32_t antes = documentoAtual.programa.ultimaLinha;
    // Through the nesting bar's key this time.
    plataforma::BarraFerramentas& barra = j.tb(14);
    ASSERT_GT(barra.indice("r14"), 0);
    j.tbButtonClick(14, barra.indice("r14"));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());
    const std::vector<std::string> esperadas = {"'-------------------", "PRT2, PF1, PF2", "'3 nested parts.",
                                                "APL1, (298,198), A45, PF1, PF2",
                                                "PLOT, P, L, C, PF, SET, LAYER, XC500, YC300, WIDTH1002",
                                                "'-------------------"};
    EXPECT_EQ(linhasDesde(antes + 1), esperadas);
    ASSERT_EQ(estadoNesting.linhasPecasNesting.size(), 2u);
    EXPECT_EQ(estadoNesting.linhasPecasNesting[0].rfind("SOBRA, PF0", 0), 0u);
    const std::string desenho = lerArquivo(pastaTroca() + "/Koskar.dxf");
    const size_t sobra = desenho.find("POLYLINE\r\n 8\r\nSOBRA\r\n");
    EXPECT_NE(sobra, std::string::npos);
    EXPECT_LT(sobra, desenho.find("POLYLINE\r\n 8\r\nPRT2\r\n"));
    EXPECT_EQ(lerArquivo(pastaTroca() + "/Koskar.ini"),
              "[Geral]\r\nMedida=2\r\n[Encaixe]\r\nComprimento Mesa=103\r\nLargura Mesa=63\r\n");
}

// The ways the command ends before the nesting program runs: each says why
// (or, for a cancelled dialog, ends quietly), stores nothing and leaves no
// drawing of parts for the program to read.
TEST_F(NestingExterno, ACommandThatCannotExportSaysWhyAndStoresNothing) {
    struct Caso {
        const char* nome;
        std::string programa;
        bool escolhe;      // the pick is asked
        bool dialogoOk;    // the NEST2 dialog is confirmed (when shown)
        std::vector<std::string> caixas;
    };
    const std::string semChapa = std::string(programaPecas).substr(0, std::string(programaPecas).find("BLANK"));
    const Caso casos[] = {
        {"cancelado", programaPecas, true, false, {}},
        {"perfil aberto", std::string(programaPecas) + "L1 = X-100, Y-300, X-50, Y-300\r\nPF5, L1\r\n", true, true,
         {"PF5: Open part profile.\n\n\n"}},
        {"sem chapa", semChapa, false, false,
         {"Automatic nesting needs a sheet: the sheet statement has not run.\n\n\n"}},
        {"sem perfil", "BLANK, W3000, H1500, DP5\r\n", false, false, {"Profile not existent.\n\n\n"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        instalarPrograma("1\n500, 400, 0, {0}\n");
        JanelaPrincipal& j = iniciar(escreverPrograma("falha.kvc", caso.programa));
        ajustarVistaDeTeste(-350, -290);
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        if (caso.escolhe) {
            escolher(j, {{-350, -300}, {-375, -280}, {-75, -300}});
            dialogo("4", false, caso.dialogoOk);
        }
        const int32_t antes = documentoAtual.programa.ultimaLinha;
        j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 5));
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(caixasMostradas(), caso.caixas);
        EXPECT_EQ(documentoAtual.programa.ultimaLinha, antes);
        EXPECT_FALSE(plataforma::existeArquivo(pastaTroca() + "/Koskar.txt"));
        if (caso.escolhe) EXPECT_EQ(lerArquivo(pastaTroca() + "/Koskar.dxf"), "");
        encerrarJanela();
    }
}

}  // namespace

// The bank viewer through the real main window under the test script: the
// menu and bar commands that open it, paging and the arrow keys, including
// drawing geometry as an entry, deleting and renaming, applying an entry at a
// pick, the remnant bank and the nesting bank with its totals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "platform/dialogos_valores.h"
#include "windows/app/banks/informacao_encaixe_janela.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/editor/arquivo_banco.h"
#include "model/documento.h"
#include "statements/nesting/banco_perfis.h"
#include "platform/arquivos.h"
#include "platform/janela_banco.h"
#include "platform/painel_parametros.h"
#include "statements/technology/estado_cl.h"
#include "language/interpretador.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"

namespace {

namespace roteiro = plataforma::roteiro;
constexpr double pi = 3.14159265358979;

// A rectangle 100 x 50 with its lower left corner at (200, 100), its lines
// and its profile.
const char* const programaBanco =
    "P1, X200, Y100\r\nP2, X300, Y100\r\nP3, X300, Y150\r\nP4, X200, Y150\r\n"
    "L1, P1, P2\r\nL2, P2, P3\r\nL3, P3, P4\r\nL4, P4, P1\r\nPF1, L1, L2, L3, L4\r\n";

Elemento anel(double r) {
    Elemento e;
    e.tipo = 3;
    e.raio = r;
    e.fim = 2 * pi;
    e.nome = "PF1";  // a profile's element: placed, it makes a profile
    return e;
}

// A bank of `n` rings named E0, E1, ...; a remnant bank's entries carry the
// remnant's parameter text.
BancoPerfis bancoDeAneis(int n, bool sobras = false) {
    BancoPerfis b;
    for (int k = 0; k < n; ++k) {
        Perfil p;
        p.elementos = {anel(5 + k), Elemento{}};
        p.numElementos = 1;
        if (sobras) p.nome = "MAQ1,Aco " + std::to_string(k) + ",Sobra " + std::to_string(k) + ",3.5,1,2";
        b.perfis.insert(b.perfis.end() - 1, p);
        b.nomes.insert(b.nomes.end() - 1, ajustarNomeBanco((sobras ? "S" : "E") + std::to_string(k)));
        ++b.numEntradas;
    }
    return b;
}

plataforma::JanelaBanco& jb() { return frmMostraPF().janela(); }

class VisualizadorTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        for (BancoPerfis& s : bancoSlots) limparBanco(s);
        tipoDeBanco = bancoCatalogo;
        estadoCorte.espessuraChapa = 0;
        frmMostraPF().esquecerEstado();
        janela_ = &iniciar(escreverPrograma("banco.kvc", programaBanco));
        plataforma::processarEventos();
    }
    void TearDown() override {
        frmMostraPF().esquecerEstado();
        for (BancoPerfis& s : bancoSlots) limparBanco(s);
        tipoDeBanco = bancoCatalogo;
        estadoCorte.espessuraChapa = 0;
        JanelaTeste::TearDown();
    }
    static std::string arquivoDB(const std::string& nome) {
        return plataforma::caminhoNativo(diretoriosSistema[5]) + "/" + nome;
    }
    static void gravarBanco(const std::string& nome, const BancoPerfis& b, int32_t tipo) {
        ASSERT_TRUE(plataforma::gravarArquivoAtomico(arquivoDB(nome), codificarBanco(b, tipo)));
    }
    static BancoPerfis lerBanco(const std::string& nome, int32_t tipo) {
        std::string bytes, motivo;
        BancoPerfis b;
        EXPECT_TRUE(plataforma::lerArquivoBytes(arquivoDB(nome), bytes)) << nome;
        EXPECT_EQ(decodificarBanco(bytes, tipo, b, motivo), LeituraBanco::lido) << motivo;
        return b;
    }
    // The viewer's step: the hand runs while it is open.
    static void naJanela(std::function<void()> mao) { roteiro::acrescentar({"visualizador", 0, "", std::move(mao)}); }
    static std::vector<std::string> nomesDasCelulas() {
        std::vector<std::string> nomes;
        for (int i = 0; i < 6; ++i) nomes.push_back(jb().nomeCelula(i));
        return nomes;
    }
    static std::vector<roteiro::Registro> mostrados(const std::string& tipo) {
        std::vector<roteiro::Registro> r;
        for (const auto& x : roteiro::registros())
            if (x.tipo == tipo) r.push_back(x);
        return r;
    }
    void clicar(int32_t grupo, const std::string& chave) {
        plataforma::BarraFerramentas& barra = janela_->tb(grupo);
        barra.definirVisivel(true);
        const int botao = barra.indice(chave);
        ASSERT_GT(botao, 0) << chave;
        barra.clicar(botao);
    }
    JanelaPrincipal* janela_ = nullptr;
};

TEST_F(VisualizadorTeste, MenuAndBarOpenTheDefaultProfileBank) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(8), bancoCatalogo);
    const std::function<void()> roads[] = {
        [this] { janela_->menuEscolhido(janela_->itemMenuDaLinha("G1", 6)); },
        [this] { clicar(2, "r10"); },
    };
    for (const auto& abrir : roads) {
        bool visto = false;
        naJanela([&] {
            visto = true;
            EXPECT_EQ(jb().legenda(), "BAN_PF_P.kgf");
            EXPECT_EQ(nomesDasCelulas(), (std::vector<std::string>{"E0", "E1", "E2", "E3", "E4", "E5"}));
            EXPECT_EQ(jb().dicaCelula(2), "E2");
            EXPECT_TRUE(jb().botaoHabilitado("mais"));
            EXPECT_FALSE(jb().botaoHabilitado("menos"));
            for (const char* b : {"novo", "abrir", "incluir", "aplicar", "cancelar", "nome"})
                EXPECT_TRUE(jb().botaoVisivel(b)) << b;
            for (const char* b : {"info", "totais"}) EXPECT_FALSE(jb().botaoVisivel(b)) << b;
            // The cell last clicked (cell 0 at first) is picked on opening.
            EXPECT_EQ(frmMostraPF().selecionado, 0);
            EXPECT_EQ(frmMostraPF().Tag, "E0");
            EXPECT_EQ(jb().corCelula(0), 0xFFFFFF);
            jb().clicarBotao("esc");
        });
        abrir();
        EXPECT_TRUE(visto);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(frmMostraPF().Tag, "");
        EXPECT_TRUE(mostrados("caixa").empty());
    }
}

TEST_F(VisualizadorTeste, PageBoxAndArrowKeysMoveThroughThePages) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(8), bancoCatalogo);
    naJanela([] {
        FrmMostraPF& v = frmMostraPF();
        // What the page box holds is read as a page and corrected.
        const std::pair<const char*, const char*> paginas[] = {{"0", "1"}, {"-3", "1"}, {"abc", "1"}, {"9", "2"}};
        for (const auto& [digitado, pagina] : paginas) {
            jb().digitarPagina(digitado);
            EXPECT_EQ(jb().pagina(), pagina) << digitado;
        }
        EXPECT_EQ(nomesDasCelulas(), (std::vector<std::string>{"E6", "E7", "", "", "", ""}));
        EXPECT_EQ(jb().dicaCelula(3), "");
        EXPECT_FALSE(jb().botaoHabilitado("mais"));
        EXPECT_TRUE(jb().botaoHabilitado("menos"));
        // An empty cell picks nothing; confirming then does nothing.
        jb().clicarCelula(3);
        EXPECT_EQ(v.selecionado, 999999);
        jb().duploCliqueCelula(3);
        jb().clicarBotao("menos");
        EXPECT_EQ(jb().pagina(), "1");
        // Right from cell 5 goes on to cell 0 of the next page, left back.
        jb().clicarCelula(5);
        jb().teclaCelula(5, 39);
        EXPECT_EQ(jb().pagina(), "2");
        EXPECT_EQ(v.selecionado, 6);
        jb().teclaCelula(0, 37);
        EXPECT_EQ(jb().pagina(), "1");
        EXPECT_EQ(v.selecionado, 5);
        EXPECT_EQ(v.celulaAtual(), 5);
        // On the last page right stops at cell 5, which is empty.
        jb().digitarPagina("2");
        jb().clicarCelula(1);
        for (int k = 0; k < 6; ++k) jb().teclaCelula(1, 40);
        EXPECT_EQ(jb().pagina(), "2");
        EXPECT_EQ(v.celulaAtual(), 5);
        EXPECT_EQ(v.selecionado, 999999);
        // Left on cell 0 of page 1 stays there.
        jb().digitarPagina("1");
        jb().clicarCelula(0);
        jb().teclaCelula(0, 38);
        EXPECT_EQ(v.celulaAtual(), 0);
        EXPECT_EQ(v.selecionado, 0);
        jb().teclaCelula(0, 27);
    });
    clicar(2, "r10");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(mostrados("caixa").empty());
}

TEST_F(VisualizadorTeste, IncludeStoresTheNamedGeometryAroundItsReference) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(2), bancoCatalogo);
    // The panel's answers, one a line for rows 1 to 3 (the geometry row is
    // otherwise filled by picks on the sketch).
    auto dialogo = [](const std::string& nome, const std::string& referencia) {
        roteiro::acrescentar({"parametros", 1, "L1, L2, L3, L4\n" + nome + "\n" + referencia, nullptr});
    };
    naJanela([&] {
        // A name already in the bank, case and blanks aside, asks again.
        dialogo(" e1 ", "");
        dialogo("Ret", "");
        jb().clicarBotao("incluir");
        EXPECT_EQ(frmMostraPF().nPerfis, 3);
        EXPECT_EQ(nomesDasCelulas()[2], "Ret");
        dialogo("Canto", "P1");
        jb().clicarBotao("incluir");
        jb().clicarBotao("esc");
    });
    clicar(2, "r10");
    EXPECT_TRUE(roteiro::vazio());
    const auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].texto.find(obterMensagemGeral(831)), std::string::npos);
    EXPECT_EQ(mostrados("parametros").size(), 3u);
    // The file holds both entries about their reference points.
    const BancoPerfis b = lerBanco("BAN_PF_P.kgf", bancoCatalogo);
    ASSERT_EQ(b.numEntradas, 4);
    const struct {
        const char* nome;
        double xMin, yMin, xMax, yMax;
    } esperados[] = {{"Ret", -50, -25, 50, 25}, {"Canto", 0, 0, 100, 50}};
    for (int k = 0; k < 2; ++k) {
        const Perfil& p = b.perfis[static_cast<size_t>(k + 2)];
        EXPECT_EQ(aparar(b.nomes[static_cast<size_t>(k + 2)]), esperados[k].nome);
        EXPECT_NEAR(p.xMin, esperados[k].xMin, 1e-9);
        EXPECT_NEAR(p.yMin, esperados[k].yMin, 1e-9);
        EXPECT_NEAR(p.xMax, esperados[k].xMax, 1e-9);
        EXPECT_NEAR(p.yMax, esperados[k].yMax, 1e-9);
    }

    // A cancelled dialog adds nothing and ends the viewer.
    bool depois = false;
    naJanela([&] {
        roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
        jb().clicarBotao("incluir");
        depois = true;
        EXPECT_FALSE(jb().aberta());
    });
    clicar(2, "r10");
    EXPECT_TRUE(depois);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(lerBanco("BAN_PF_P.kgf", bancoCatalogo).numEntradas, 4);
}

TEST_F(VisualizadorTeste, DeleteAsksFirstAndRenameRefusesANameInTheBank) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(4), bancoCatalogo);
    naJanela([] {
        jb().clicarCelula(1);
        roteiro::responderCaixa(plataforma::respostaNao);
        jb().clicarBotao("cancelar");
        EXPECT_EQ(frmMostraPF().nPerfis, 4);
        jb().clicarCelula(1);
        roteiro::responderCaixa(plataforma::respostaSim);
        jb().clicarBotao("cancelar");
        EXPECT_EQ(frmMostraPF().nPerfis, 3);
        EXPECT_EQ(nomesDasCelulas()[1], "E2");
        // Renamed to a name the bank holds: refused, asked again.
        jb().clicarCelula(0);
        roteiro::acrescentar({"entrada", plataforma::respostaOk, "e3", nullptr});
        roteiro::acrescentar({"entrada", plataforma::respostaOk, "  Primeiro  ", nullptr});
        jb().clicarBotao("nome");
        EXPECT_EQ(nomesDasCelulas()[0], "Primeiro");
        jb().clicarBotao("esc");
    });
    clicar(2, "r10");
    EXPECT_TRUE(roteiro::vazio());
    const auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 3u);
    EXPECT_NE(caixas[0].texto.find("\"E1\""), std::string::npos);
    EXPECT_NE(caixas[2].texto.find(obterMensagemGeral(831)), std::string::npos);
    const BancoPerfis b = lerBanco("BAN_PF_P.kgf", bancoCatalogo);
    ASSERT_EQ(b.numEntradas, 3);
    EXPECT_EQ(aparar(b.nomes[0]), "Primeiro");
    EXPECT_EQ(aparar(b.nomes[1]), "E2");
    EXPECT_EQ(aparar(b.nomes[2]), "E3");
}

TEST_F(VisualizadorTeste, NewAndOpenSwitchTheBankShown) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(2), bancoCatalogo);
    gravarBanco("outro.kgf", bancoDeAneis(7), bancoCatalogo);
    naJanela([] {
        roteiro::acrescentar({"banco", 0, "", [] {
                                  FrmArquivoBanco& b = frmArquivoBanco();
                                  for (size_t i = 0; i < b.File.size(); ++i)
                                      if (b.File[i] == "outro.kgf") b.duploClique(static_cast<int32_t>(i));
                              }});
        jb().clicarBotao("abrir");
        EXPECT_EQ(frmMostraPF().nPerfis, 7);
        EXPECT_EQ(jb().legenda(), "outro.kgf");
        EXPECT_TRUE(jb().botaoHabilitado("mais"));
        // A new bank: a name with a folder and an extension becomes a bare
        // name in the bank folder.
        roteiro::acrescentar({"entrada", plataforma::respostaOk, "C:\\x\\novo.txt", nullptr});
        jb().clicarBotao("novo");
        EXPECT_EQ(frmMostraPF().nPerfis, 0);
        EXPECT_EQ(jb().legenda(), "novo.kgf");
        EXPECT_EQ(frmMostraPF().selecionado, 999999);
        jb().clicarBotao("esc");
    });
    clicar(2, "r10");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(lerBanco("novo.kgf", bancoCatalogo).numEntradas, 0);
    EXPECT_EQ(lerBanco("outro.kgf", bancoCatalogo).numEntradas, 7);
}

TEST_F(VisualizadorTeste, ConfirmingAnEntryAppliesItAtEachPick) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(3), bancoCatalogo);
    JanelaPrincipal& j = *janela_;
    naJanela([&j] {
        jb().clicarCelula(2);
        passoCliqueNoEsboco(j, 200, 100);
        passoCliqueNoEsboco(j, 300, 150);
        roteiro::acrescentar(
            {"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        jb().clicarBotao("ok");
        // The viewer is shown again afterwards.
        EXPECT_TRUE(jb().aberta());
        jb().clicarBotao("esc");
    });
    const int32_t perfisAntes = documentoAtual.numPerfis;
    vistas[0].centroX = 250;
    vistas[0].centroY = 125;
    vistas[0].altura = 200;
    redesenhar();
    clicar(2, "r10");
    EXPECT_TRUE(roteiro::vazio());
    const Programa& programa = documentoAtual.programa;
    ASSERT_GE(programa.numLinhas, 2);
    // Each stored line is the statement with what it created noted after it.
    EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.numLinhas - 1)].texto.rfind("PFCAT2 = \"E2\", P1", 0), 0u);
    EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.numLinhas)].texto.rfind("PFCAT3 = \"E2\", P3", 0), 0u);
    EXPECT_EQ(documentoAtual.numPerfis, perfisAntes + 2);
    // The ring of radius 7 about each picked point.
    const Perfil& p = documentoAtual.tabelaPerfis.at(3);
    ASSERT_EQ(p.numElementos, 1);
    EXPECT_NEAR(p.elementos[0].x, 300, 1e-9);
    EXPECT_NEAR(std::fabs(p.elementos[0].raio), 7, 1e-9);
}

TEST_F(VisualizadorTeste, RemnantBankShowsTheRemnantsParametersAndReturnsTheOneChosen) {
    gravarBanco("chapas.blk", bancoDeAneis(2, true), bancoSobras);
    roteiro::acrescentar({"banco", 0, "", [] { frmArquivoBanco().duploClique(0); }});
    naJanela([] {
        EXPECT_EQ(jb().legenda(), "chapas.blk");
        EXPECT_FALSE(jb().botaoVisivel("incluir"));
        EXPECT_FALSE(jb().botaoVisivel("aplicar"));
        jb().clicarCelula(1);
        EXPECT_EQ(jb().nomeCelula(1), "Sobra 1\nAco 1: d = 3.5");
        jb().clicarBotao("ok");
    });
    clicar(14, "r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(frmMostraPF().Tag, "S1");
    EXPECT_EQ(frmMostraPF().selecionado, 1);
    // The profile bank afterwards shows its own commands again.
    naJanela([] {
        EXPECT_TRUE(jb().botaoVisivel("incluir"));
        EXPECT_TRUE(jb().botaoVisivel("aplicar"));
        jb().clicarBotao("esc");
    });
    clicar(2, "r10");
    EXPECT_TRUE(roteiro::vazio());
}

TEST_F(VisualizadorTeste, NestingBankShowsThePartsWithTheirTotals) {
    // Without a sheet there is nothing to nest on.
    clicar(14, "r4");
    ASSERT_EQ(mostrados("caixa").size(), 1u);
    EXPECT_NE(mostrados("caixa")[0].texto.find(obterMensagemGeral(833)), std::string::npos);
    EXPECT_TRUE(mostrados("visualizador").empty());

    ASSERT_EQ(executarLinha("PRT1, PF1, NP3", -1), 0);
    estadoCorte.espessuraChapa = 2;
    Peca& peca = documentoAtual.tabelaPecas.at(1);
    peca.colocadas = 3;
    naJanela([&peca] {
        EXPECT_EQ(jb().legenda(), "Nesting");
        EXPECT_EQ(nomesDasCelulas()[0], "PRT1");
        EXPECT_TRUE(jb().totalVisivel(0));
        EXPECT_FALSE(jb().totalVisivel(1));
        EXPECT_EQ(jb().total(0), "3");
        EXPECT_EQ(jb().corAplicado(0), 0x00FFFF);  // placed as many as programmed
        EXPECT_TRUE(jb().botaoVisivel("totais"));
        EXPECT_FALSE(jb().botaoVisivel("incluir"));
        EXPECT_EQ(jb().dica("ok"), "APLICAR");
        // The total reached: the part cannot be placed.
        jb().clicarBotao("ok");
        // A total edited through the calculator goes into the part's statement;
        // "totais" puts the saved one back.
        roteiro::acrescentar({"calculadora", 0, "5", nullptr});
        jb().clicarTotal(0);
        EXPECT_EQ(jb().total(0), "5");
        EXPECT_EQ(peca.quantidade, 5);
        jb().clicarBotao("totais");
        EXPECT_EQ(jb().total(0), "3");
        // The nesting information of the sheet, over the viewer.
        EXPECT_TRUE(jb().botaoVisivel("info"));
        std::string rotulo;
        roteiro::acrescentar({"grade", 0, "", [&rotulo] { rotulo = janelaInfoEncaixe().texto(2, 0); }});
        jb().clicarBotao("info");
        EXPECT_EQ(rotulo, "Gross(%)");
        jb().clicarBotao("esc");
    });
    clicar(14, "r4");
    EXPECT_TRUE(roteiro::vazio());
    const auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 2u);
    EXPECT_NE(caixas[1].texto.find(obterMensagemGeral(2204)), std::string::npos);
    const Programa& programa = documentoAtual.programa;
    EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.numLinhas)].texto, "PRT1, PF1, NP3");
}

}  // namespace

namespace {

// The nesting bar's "cancel leftover bank": the remnant bank chosen is
// deleted from the DB folder after asking; No keeps it. The remnant slot
// keeps the entries it read, so a later save would write them anew.
TEST_F(VisualizadorTeste, CancelLeftoverBankDeletesTheChosenFileAfterAsking) {
    gravarBanco("chapas.blk", bancoDeAneis(2, true), bancoSobras);
    roteiro::acrescentar({"banco", 0, "", [] { frmArquivoBanco().duploClique(0); }});
    roteiro::acrescentar({"caixa", plataforma::respostaNao, "", nullptr});
    clicar(14, "r3");
    EXPECT_TRUE(std::filesystem::exists(arquivoDB("chapas.blk")));
    roteiro::acrescentar({"banco", 0, "", [] { frmArquivoBanco().duploClique(0); }});
    roteiro::acrescentar({"caixa", plataforma::respostaSim, "", nullptr});
    clicar(14, "r3");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_FALSE(std::filesystem::exists(arquivoDB("chapas.blk")));
    const auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 2u);
    EXPECT_NE(caixas[1].texto.find(obterMensagemGeral(718)), std::string::npos);
    EXPECT_NE(caixas[1].texto.find("chapas.blk"), std::string::npos);
    EXPECT_EQ(slotDoBanco(bancoSobras).numEntradas, 2);
    EXPECT_EQ(tipoDeBanco, bancoSobras);
    // Cancelling the chooser asks nothing and deletes nothing.
    roteiro::acrescentar({"banco", 0, "", nullptr});
    clicar(14, "r3");
    EXPECT_EQ(mostrados("caixa").size(), 2u);
}

}  // namespace

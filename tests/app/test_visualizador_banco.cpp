// The bank viewer through the real main window under the test script: the
// menu and bar commands that open it, paging and the arrow keys, including
// drawing geometry as an entry, deleting and renaming, applying an entry at a
// pick, the remnant bank and the nesting bank with its totals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "platform/widgets/cursor.h"
#include "windows/app/dialogs/janelas_valores.h"
#include "windows/app/banks/informacao_encaixe_janela.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/editor/arquivo_banco.h"
#include "windows/editor/arquivos_sistema.h"
#include "model/documento.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/banco_perfis.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "platform/widgets/caixas.h"
#include "platform/arquivos.h"
#include "windows/app/banks/janela_banco.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "statements/technology/estado_cl.h"
#include "language/interpretador.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "kernel/geometry/formatacao.h"
#include "model/vistas.h"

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
        p.elementosAtivos = 1;
        if (sobras) p.nome = "MAQ1,Aco " + std::to_string(k) + ",Sobra " + std::to_string(k) + ",3.5,1,2";
        b.perfis.insert(b.perfis.end() - 1, p);
        b.nomes.insert(b.nomes.end() - 1, ajustarNomeBanco((sobras ? "S" : "E") + std::to_string(k)));
    }
    return b;
}

JanelaBanco& jb() { return visualizadorBanco().janela(); }

class VisualizadorTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        for (BancoPerfis& s : bancoSlots) limparBanco(s);
        tipoDeBanco = bancoCatalogo;
        estadoCorte.espessuraChapa = 0;
        estadoAplicacao = EstadoAplicacao{};
        visualizadorBanco().esquecerEstado();
        janela_ = &iniciar(escreverPrograma("banco.kvc", programaBanco));
        plataforma::processarEventos();
    }
    void TearDown() override {
        visualizadorBanco().esquecerEstado();
        for (BancoPerfis& s : bancoSlots) limparBanco(s);
        tipoDeBanco = bancoCatalogo;
        estadoCorte.espessuraChapa = 0;
        estadoCorte.margemColisao = 0;
        estadoAplicacao = EstadoAplicacao{};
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
    // The rectangle in sight at a unit a pixel or so, then the profile bank
    // opened from its bar button; every scripted step taken.
    void abrirBancoSobreORetangulo() {
        vistas[0].centroX = 250;
        vistas[0].centroY = 125;
        vistas[0].altura = 200;
        redesenhar();
        clicar(2, "r10");
        EXPECT_TRUE(roteiro::vazio());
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
            for (const char* b : {"novo", "abrir", "salvar", "incluir", "aplicar", "cancelar", "nome"})
                EXPECT_TRUE(jb().botaoVisivel(b)) << b;
            for (const char* b : {"info", "totais"}) EXPECT_FALSE(jb().botaoVisivel(b)) << b;
            // The cell last clicked (cell 0 at first) is picked on opening.
            EXPECT_EQ(visualizadorBanco().selecionado, 0);
            EXPECT_EQ(visualizadorBanco().nomeEscolhido, "E0");
            EXPECT_EQ(jb().corCelula(0), 0xFFFFFF);
            jb().clicarBotao("esc");
        });
        abrir();
        EXPECT_TRUE(visto);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(visualizadorBanco().nomeEscolhido, "");
        EXPECT_TRUE(mostrados("caixa").empty());
    }
}

TEST_F(VisualizadorTeste, PageBoxAndArrowKeysMoveThroughThePages) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(8), bancoCatalogo);
    naJanela([] {
        VisualizadorBanco& v = visualizadorBanco();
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
        EXPECT_EQ(visualizadorBanco().nPerfis, 3);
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
    ASSERT_EQ(b.numEntradas(), 4);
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
    EXPECT_EQ(lerBanco("BAN_PF_P.kgf", bancoCatalogo).numEntradas(), 4);
}

TEST_F(VisualizadorTeste, DeleteAsksFirstAndRenameRefusesANameInTheBank) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(4), bancoCatalogo);
    naJanela([] {
        jb().clicarCelula(1);
        roteiro::responderCaixa(plataforma::respostaNao);
        jb().clicarBotao("cancelar");
        EXPECT_EQ(visualizadorBanco().nPerfis, 4);
        jb().clicarCelula(1);
        roteiro::responderCaixa(plataforma::respostaSim);
        jb().clicarBotao("cancelar");
        EXPECT_EQ(visualizadorBanco().nPerfis, 3);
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
    ASSERT_EQ(b.numEntradas(), 3);
    EXPECT_EQ(aparar(b.nomes[0]), "Primeiro");
    EXPECT_EQ(aparar(b.nomes[1]), "E2");
    EXPECT_EQ(aparar(b.nomes[2]), "E3");
}

TEST_F(VisualizadorTeste, NewAndOpenSwitchTheBankShown) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(2), bancoCatalogo);
    gravarBanco("outro.kgf", bancoDeAneis(7), bancoCatalogo);
    naJanela([] {
        roteiro::acrescentar({"banco", 0, "", [] {
                                  EscolhaArquivoBanco& b = escolhaArquivoBanco();
                                  for (size_t i = 0; i < b.File.size(); ++i)
                                      if (b.File[i] == "outro.kgf") b.duploClique(static_cast<int32_t>(i));
                              }});
        jb().clicarBotao("abrir");
        EXPECT_EQ(visualizadorBanco().nPerfis, 7);
        EXPECT_EQ(jb().legenda(), "outro.kgf");
        EXPECT_TRUE(jb().botaoHabilitado("mais"));
        // A new bank: a name with a folder and an extension becomes a bare
        // name in the bank folder.
        roteiro::acrescentar({"entrada", plataforma::respostaOk, "C:\\x\\novo.txt", nullptr});
        jb().clicarBotao("novo");
        EXPECT_EQ(visualizadorBanco().nPerfis, 0);
        EXPECT_EQ(jb().legenda(), "novo.kgf");
        EXPECT_EQ(visualizadorBanco().selecionado, 999999);
        jb().clicarBotao("esc");
    });
    clicar(2, "r10");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(lerBanco("novo.kgf", bancoCatalogo).numEntradas(), 0);
    EXPECT_EQ(lerBanco("outro.kgf", bancoCatalogo).numEntradas(), 7);
}

// Save as writes the bank shown under the chosen name, which the viewer then
// shows; a cancelled dialog writes nothing, and the first file stays as it was.
TEST_F(VisualizadorTeste, SaveAsWritesTheBankShownUnderTheChosenName) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(4), bancoCatalogo);
    naJanela([] {
        roteiro::acrescentar({"banco", 0, "", [] {
                                  escolhaArquivoBanco().digitar("copia.kgf");
                                  escolhaArquivoBanco().okClick();
                              }});
        jb().clicarBotao("salvar");
        EXPECT_EQ(jb().legenda(), "copia.kgf");
        roteiro::acrescentar({"banco", 0, "", [] { escolhaArquivoBanco().escClick(); }});
        jb().clicarBotao("salvar");
        EXPECT_EQ(jb().legenda(), "copia.kgf");
        EXPECT_EQ(visualizadorBanco().nPerfis, 4);
        jb().clicarBotao("esc");
    });
    clicar(2, "r10");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(mostrados("caixa").empty());
    EXPECT_EQ(slotDoBanco(bancoCatalogo).nomeArquivo, "copia.kgf");
    const BancoPerfis copia = lerBanco("copia.kgf", bancoCatalogo);
    ASSERT_EQ(copia.numEntradas(), 4);
    EXPECT_EQ(aparar(copia.nomes[3]), "E3");
    EXPECT_EQ(lerBanco("BAN_PF_P.kgf", bancoCatalogo).numEntradas(), 4);
}

TEST_F(VisualizadorTeste, ConfirmingAnEntryAppliesItAtEachPick) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(3), bancoCatalogo);
    JanelaPrincipal& j = *janela_;
    naJanela([&j] {
        jb().clicarCelula(2);
        // On the rectangle's corners the rings cross its sides: Shift lets them.
        passoCliqueNoEsboco(j, 200, 100, 1, 1);
        passoCliqueNoEsboco(j, 300, 150, 1, 1);
        roteiro::acrescentar(
            {"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        jb().clicarBotao("ok");
        // The viewer is shown again afterwards.
        EXPECT_TRUE(jb().aberta());
        jb().clicarBotao("esc");
    });
    const int32_t perfisAntes = documentoAtual.maiorNumeroPerfil;
    abrirBancoSobreORetangulo();
    const Programa& programa = documentoAtual.programa;
    ASSERT_GE(programa.ultimaLinha, 2);
    // Each stored line is the statement with what it created noted after it.
    EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha - 1)].texto.rfind("PFCAT2 = \"E2\", P1", 0), 0u);
    EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha)].texto.rfind("PFCAT3 = \"E2\", P3", 0), 0u);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, perfisAntes + 2);
    // The ring of radius 7 about each picked point.
    const Perfil& p = documentoAtual.tabelaPerfis.at(3);
    ASSERT_EQ(p.elementosAtivos, 1);
    EXPECT_NEAR(p.elementos[0].x, 300, 1e-9);
    EXPECT_NEAR(std::fabs(p.elementos[0].raio), 7, 1e-9);
}

// The ring hanging on the cursor over the stored rectangle, moved and
// clicked by the mouse: over a corner, where it would cross two sides, the
// pointer is the forbidden one and a click places nothing (the pick is asked
// again); inside, clear of the sides, the pointer is the pencil and a click
// places it; with Shift held a corner is taken too.
TEST_F(VisualizadorTeste, TheCarriedRingIsRefusedWhereItCrossesAStoredProfileUnlessShiftIsHeld) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(1), bancoCatalogo);
    JanelaPrincipal& j = *janela_;
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    std::vector<std::string> ponteiros;
    const auto passarPor = [&j, &ponteiros](double x, double y, int shift) {
        j.janela.superficie().simularMouse(Evento::mover, 0, shift, converterXParaTela(x), converterYParaTela(y));
        ponteiros.push_back(plataforma::cursorAtual() == plataforma::Cursor::vedado ? "forbidden"
                            : plataforma::cursorAtual() == plataforma::Cursor::lapis ? "pencil"
                                                                                     : "other");
    };
    int32_t linhasAntesDoCanto = -1;
    naJanela([&] {
        jb().clicarCelula(0);
        roteiro::acrescentar({"selecao", 0, "", [&] {
                                  passarPor(250, 125, 0);  // inside, clear of the sides
                                  passarPor(200, 125, 0);  // on the left side
                                  passarPor(200, 125, 1);  // the same with Shift
                                  clicarNoEsboco(j, 300, 100);  // a corner, no Shift: refused
                              }});
        roteiro::acrescentar({"selecao", 0, "", [&] {
                                  linhasAntesDoCanto = documentoAtual.programa.ultimaLinha;
                                  clicarNoEsboco(j, 250, 125);
                              }});
        passoCliqueNoEsboco(j, 300, 150, 1, 1);
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        jb().clicarBotao("ok");
        jb().clicarBotao("esc");
    });
    const int32_t linhasAntes = documentoAtual.programa.ultimaLinha;
    abrirBancoSobreORetangulo();
    EXPECT_EQ(ponteiros, (std::vector<std::string>{"pencil", "forbidden", "pencil"}));
    // The refused corner stored nothing; the two placements stored one line each.
    EXPECT_EQ(linhasAntesDoCanto, linhasAntes);
    const Programa& programa = documentoAtual.programa;
    ASSERT_GE(programa.ultimaLinha, 2);
    const std::string penultima(programa.linhas[static_cast<size_t>(programa.ultimaLinha - 1)].texto);
    const std::string ultima(programa.linhas[static_cast<size_t>(programa.ultimaLinha)].texto);
    EXPECT_EQ(penultima.rfind("PFCAT2 = \"E0\", (", 0), 0u) << penultima;
    EXPECT_EQ(ultima.rfind("PFCAT3 = \"E0\", P3", 0), 0u) << ultima;
    // The two rings stand where they were put: about (250, 125), within the
    // pixel the click fell on, and on the corner P3 (300, 150).
    const Documento& d = documentoAtual;
    ASSERT_GE(d.maiorNumeroPerfil, 3);
    EXPECT_NEAR(d.tabelaPerfis.at(2).elementos[0].x, 250, 0.5);
    EXPECT_NEAR(d.tabelaPerfis.at(2).elementos[0].y, 125, 0.5);
    EXPECT_NEAR(d.tabelaPerfis.at(3).elementos[0].x, 300, 1e-9);
    EXPECT_NEAR(d.tabelaPerfis.at(3).elementos[0].y, 150, 1e-9);
}

// A bank whose one entry is a ring of radius 5 centred at (10, 0) from its
// reference point: a turn or a mirror shows in where its centre lands.
BancoPerfis bancoDeAnelFora() {
    BancoPerfis b = bancoDeAneis(1);
    b.perfis[0].elementos[0].x = 10;
    return b;
}

// The viewer's "aplicar": the apply parameters of the picked entry in the
// parameter panel; the angle typed stays with the entry and, with the mirror,
// is written into each placement and turns the placed copy. Centre worked out
// by hand: (10, 0) mirrored in X is (-10, 0), turned by 90 degrees (0, -10).
TEST_F(VisualizadorTeste, ApplyParametersTurnAndMirrorThePlacedEntry) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAnelFora(), bancoCatalogo);
    JanelaPrincipal& j = *janela_;
    std::vector<std::string> rotulos;
    naJanela([&] {
        jb().clicarCelula(0);
        roteiro::acrescentar({"parametros", 0, "", [&rotulos] {
                                  PainelParametros& p = painelParametros();
                                  for (int i = 0; i < p.contar(); ++i) {
                                      const std::string r = aparar(p.linha(i).rotulo);
                                      rotulos.push_back(r + "=" + p.linha(i).valor);
                                      if (r == "Angle") p.digitar(i, "90");
                                      if (r == "Mirror X") p.clicar(i);
                                  }
                                  p.pressionarOk();
                              }});
        jb().clicarBotao("aplicar");
        EXPECT_NEAR(visualizadorBanco().angulosEntradas().at(0), pi / 2, 1e-12);
        passoCliqueNoEsboco(j, 200, 100);
        roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        jb().clicarBotao("ok");
        jb().clicarBotao("esc");
    });
    abrirBancoSobreORetangulo();
    // The panel showed the apply table with the defaults put in.
    ASSERT_GE(rotulos.size(), 11u);
    EXPECT_EQ(rotulos[0], "Scale=1");
    EXPECT_EQ(rotulos[1], "Angle=0");
    EXPECT_EQ(rotulos[3], "X pitch=10");
    const Programa& programa = documentoAtual.programa;
    EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha)].texto.rfind("PFCAT2 = \"E0\", P1, A90, MX", 0),
              0u)
        << programa.linhas[static_cast<size_t>(programa.ultimaLinha)].texto;
    const Perfil& p = documentoAtual.tabelaPerfis.at(2);
    ASSERT_EQ(p.elementosAtivos, 1);
    EXPECT_NEAR(p.elementos[0].x, 200, 1e-9);
    EXPECT_NEAR(p.elementos[0].y, 90, 1e-9);
}

// With "No PF" the placement makes only the elements (number 0); with
// "Expand" the copy is written as statements of its own, stored one by one,
// and the apply statement itself is not stored.
TEST_F(VisualizadorTeste, NoProfileAndExpandChangeWhatAPlacementStores) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAnelFora(), bancoCatalogo);
    JanelaPrincipal& j = *janela_;
    // The options set in the apply table, then one placement.
    const auto colocar = [&](const char* marcar) {
        naJanela([&j, marcar] {
            jb().clicarCelula(0);
            roteiro::acrescentar({"parametros", 0, "", [marcar] {
                                      PainelParametros& p = painelParametros();
                                      for (int i = 0; i < p.contar(); ++i) {
                                          const std::string r = aparar(p.linha(i).rotulo);
                                          if ((r == "No PF" || r == "Expand") && p.linha(i).marcada != (r == marcar))
                                              p.clicar(i);
                                      }
                                      p.pressionarOk();
                                  }});
            jb().clicarBotao("aplicar");
            // The ring about (210, 100) crosses the rectangle: Shift lets it.
            passoCliqueNoEsboco(j, 200, 100, 1, 1);
            roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
            jb().clicarBotao("ok");
            jb().clicarBotao("esc");
        });
        clicar(2, "r10");
        EXPECT_TRUE(roteiro::vazio());
    };
    vistas[0].centroX = 250;
    vistas[0].centroY = 125;
    vistas[0].altura = 200;
    redesenhar();
    const Programa& programa = documentoAtual.programa;
    const auto ultima = [&programa] { return programa.linhas[static_cast<size_t>(programa.ultimaLinha)].texto; };

    const int32_t perfis = documentoAtual.maiorNumeroPerfil, circulos = obterUltimoIndiceUsado(3);
    colocar("No PF");
    EXPECT_EQ(ultima().rfind("PFCAT0 = \"E0\", P1", 0), 0u) << ultima();
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, perfis);
    EXPECT_EQ(obterUltimoIndiceUsado(3), circulos + 1);

    const int32_t linhas = programa.ultimaLinha;
    colocar("Expand");
    // The ring as a circle statement round (210, 100) and a profile over it.
    std::string escritas;
    for (int32_t i = linhas + 1; i <= programa.ultimaLinha; ++i) escritas += programa.linhas[static_cast<size_t>(i)].texto + "|";
    ASSERT_EQ(programa.ultimaLinha, linhas + 2) << escritas;
    EXPECT_EQ(programa.linhas[static_cast<size_t>(linhas + 1)].texto.rfind("C2, (210, 100), R", 0), 0u)
        << programa.linhas[static_cast<size_t>(linhas + 1)].texto;
    EXPECT_EQ(ultima(), "PF2, C2");
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, perfis + 1);
    // Typed, the explode form keeps itself in the program as a comment after
    // the statements it wrote, so a run does not make the copy twice.
    ASSERT_EQ(executarLinha("PFCAT1 = \"E0\", P1, EXP", ModoLinha::gravar), 0);
    EXPECT_EQ(ultima(), "'PFCAT1 = \"E0\", P1, EXP");
    EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha - 1)].texto, "PF3, C3");
    const Perfil& anel = documentoAtual.tabelaPerfis.at(2);
    EXPECT_NEAR((anel.xMin + anel.xMax) / 2, 210, 1e-6) << escritas;
    EXPECT_NEAR((anel.yMin + anel.yMax) / 2, 100, 1e-6);
    EXPECT_NEAR(anel.yMax - anel.yMin, 10, 1e-6);
}

TEST_F(VisualizadorTeste, RemnantBankShowsTheRemnantsParametersAndReturnsTheOneChosen) {
    gravarBanco("chapas.blk", bancoDeAneis(2, true), bancoSobras);
    roteiro::acrescentar({"banco", 0, "", [] { escolhaArquivoBanco().duploClique(0); }});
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
    EXPECT_EQ(visualizadorBanco().nomeEscolhido, "S1");
    EXPECT_EQ(visualizadorBanco().selecionado, 1);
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

    ASSERT_EQ(executarLinha("PRT1, PF1, NP3", ModoLinha::gravar), 0);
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
        // Every button says what it does in the system's words, never by an
        // internal key.
        const std::vector<std::pair<std::string, std::string>> legendas = {
            {"esc", "ESC"},       {"ok", "OK"},                       {"mais", "+ Page"},
            {"menos", "- Page"},  {"info", "Nesting info"},           {"totais", "Restaurar controles"},
            {"criarPeças", "Criar peças"}};
        for (const auto& [chave, legenda] : legendas) EXPECT_EQ(jb().legendaBotao(chave), legenda) << chave;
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
    EXPECT_EQ(programa.linhas[static_cast<size_t>(programa.ultimaLinha)].texto, "PRT1, PF1, NP3");
}

}  // namespace

namespace {

// The nesting bar's "cancel leftover bank": the remnant bank chosen is
// deleted from the DB folder after asking; No keeps it. The remnant slot
// keeps the entries it read, so a later save would write them anew.
TEST_F(VisualizadorTeste, CancelLeftoverBankDeletesTheChosenFileAfterAsking) {
    gravarBanco("chapas.blk", bancoDeAneis(2, true), bancoSobras);
    roteiro::acrescentar({"banco", 0, "", [] { escolhaArquivoBanco().duploClique(0); }});
    roteiro::acrescentar({"caixa", plataforma::respostaNao, "", nullptr});
    clicar(14, "r3");
    EXPECT_TRUE(std::filesystem::exists(arquivoDB("chapas.blk")));
    roteiro::acrescentar({"banco", 0, "", [] { escolhaArquivoBanco().duploClique(0); }});
    roteiro::acrescentar({"caixa", plataforma::respostaSim, "", nullptr});
    clicar(14, "r3");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_FALSE(std::filesystem::exists(arquivoDB("chapas.blk")));
    const auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 2u);
    EXPECT_NE(caixas[1].texto.find(obterMensagemGeral(718)), std::string::npos);
    EXPECT_NE(caixas[1].texto.find("chapas.blk"), std::string::npos);
    EXPECT_EQ(slotDoBanco(bancoSobras).numEntradas(), 2);
    EXPECT_EQ(tipoDeBanco, bancoSobras);
    // Cancelling the chooser asks nothing and deletes nothing.
    roteiro::acrescentar({"banco", 0, "", nullptr});
    clicar(14, "r3");
    EXPECT_EQ(mostrados("caixa").size(), 2u);
}

}  // namespace

namespace {

// The nesting menu's "Save leftover": the automatic outline is the sheet
// less the part grown by 20, asked for by name and confirmed; the same name
// again is refused. Area worked out by hand: the rectangle 100 x 50 at
// (200, 100) grown by 20 reaches x 320, so on the sheet 300 x 200 it takes
// off 120 x 90 less its two rounded left corners.
TEST_F(VisualizadorTeste, SaveLeftoverStoresTheSheetLessThePartsAfterAsking) {
    const double pi = std::acos(-1.0);
    // Without a sheet there is nothing to archive.
    clicar(14, "r2");
    ASSERT_EQ(mostrados("caixa").size(), 1u);
    EXPECT_NE(mostrados("caixa")[0].texto.find(obterMensagemGeral(833)), std::string::npos);

    ASSERT_EQ(executarLinha("BLANK, W300, H200, DP2", ModoLinha::gravar), 0);
    const auto dialogo = [](const char* nome) {
        roteiro::acrescentar({"parametros", 0, "", [nome] {
                                  PainelParametros& p = painelParametros();
                                  for (int i = 0; i < p.contar(); ++i) {
                                      const std::string r = aparar(p.linha(i).rotulo);
                                      if (r == "Name") p.digitar(i, "sobras");
                                      if (r == "Blank name") p.digitar(i, nome);
                                  }
                                  p.pressionarOk();
                              }});
    };
    dialogo("R1");
    roteiro::acrescentar({"caixa", plataforma::respostaSim, "", nullptr});
    clicar(14, "r2");
    EXPECT_TRUE(roteiro::vazio());
    const auto caixas = mostrados("caixa");
    ASSERT_EQ(caixas.size(), 2u);
    EXPECT_EQ(caixas[1].texto, "\"R1\" - " + obterMensagemGeral(2199));
    const BancoPerfis b = lerBanco("sobras.blk", bancoSobras);
    ASSERT_EQ(b.numEntradas(), 1);
    EXPECT_EQ(aparar(b.nomes[0]), "R1");
    const Perfil& p = b.perfis[0];
    EXPECT_NEAR(p.xMin, 0, 1e-9);
    EXPECT_NEAR(p.yMin, 0, 1e-9);
    double area = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        Elemento a, c;
        obterPontoDoElemento(1, e, a);
        obterPontoDoElemento(2, e, c);
        area += (a.x * c.y - c.x * a.y) / 2;
        if (e.tipo == 3) area += e.raio * e.raio / 2 * (pi / 2 - 1) * (e.raio > 0 ? 1 : -1);
    }
    EXPECT_NEAR(area, 300 * 200 - (120 * 90 - (4 - pi) * 200), 0.05);

    // The same name again: refused, and the dialog comes back.
    dialogo("R1");
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
    clicar(14, "r2");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_NE(mostrados("caixa").back().texto.find(obterMensagemGeral(831)), std::string::npos);
    EXPECT_EQ(lerBanco("sobras.blk", bancoSobras).numEntradas(), 1);
}

// The area of a stored remnant from its elements: the polygon of their end
// points plus, for each arc, the circular segment between its chord and the
// arc (an arc runs counter-clockwise when its radius is positive).
double areaDaSobra(const Perfil& p) {
    const double pi = std::acos(-1.0);
    double area = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        Elemento a, c;
        obterPontoDoElemento(1, e, a);
        obterPontoDoElemento(2, e, c);
        area += (a.x * c.y - c.x * a.y) / 2;
        if (e.tipo == 3) {
            const double r = std::fabs(e.raio);
            const double a1 = std::atan2(a.y - e.y, a.x - e.x), a2 = std::atan2(c.y - e.y, c.x - e.x);
            double varrido = e.raio > 0 ? a2 - a1 : a1 - a2;
            while (varrido <= 0) varrido += 2 * pi;
            area += (e.raio > 0 ? 1 : -1) * r * r / 2 * (varrido - std::sin(varrido));
        }
    }
    return std::fabs(area);
}

// The remnant outlined by picks on the sketch (each pick on a point made for
// it, so it is exact), on the sheet 300 x 200 that holds the rectangle PF1
// (200, 100)-(300, 150). Areas worked out by hand:
// - rectangular: the rectangles (0, 0)-(150, 100) and (100, 50)-(180, 150)
//   joined, 15000 + 8000 - 2500; the part is not taken off;
// - real rectangular: (0, 0)-(150, 100) and (100, 50)-(250, 150), 27500,
//   less the part grown by 20 where it meets them: 70 x 70 less its rounded
//   corner (400 - 100 pi);
// - polygonal: the line (100, -10), (100, 100), (160, 210) closed round the
//   sheet's right side: 20000 + 20000 - 60 / 110 x 5000 of the sheet, less
//   the part grown by 20 inside the sheet: 120 x 90 less two rounded corners.
// Whatever the way, the stored remnant starts at (0, 0).
TEST_F(VisualizadorTeste, RectangularAndPolygonalRemnantsFollowThePicks) {
    const double pi = std::acos(-1.0);
    ASSERT_EQ(executarLinha("BLANK, W300, H200, DP2", ModoLinha::gravar), 0);
    const std::vector<std::pair<double, double>> pontos = {{0, 0},   {150, 100}, {100, 50},  {180, 150},
                                                           {250, 150}, {100, -10}, {100, 100}, {160, 210}};
    for (size_t k = 0; k < pontos.size(); ++k)
        ASSERT_EQ(executarLinha("P" + std::to_string(20 + k) + " = X" + formatarNumero(pontos[k].first, "...3..") +
                                    ", Y" + formatarNumero(pontos[k].second, "...3.."), ModoLinha::gravar),
                  0);
    Vista& v = vistas[0];
    v.centroX = 150;
    v.centroY = 100;
    v.altura = 300;
    redesenhar();
    struct Caso {
        const char* modo;
        const char* nome;
        std::vector<int> picks;  // indices into `pontos`; -1 cancels
        double area, largura, altura;
    } casos[] = {
        {"Rectangular cut", "RET", {0, 1, 2, 3, -1}, 20500, 180, 150},
        {"Real rectangular cut", "REAL", {0, 1, 2, 4, -1}, 27500 - (4900 - (400 - 100 * pi)), 250, 150},
        {"Poligonal cut", "POL", {5, 6, 7, -1}, 40000 - 60.0 / 110 * 5000 - (10800 - 2 * (400 - 100 * pi)), 200, 200},
    };
    JanelaPrincipal& j = *janela_;
    for (const Caso& c : casos) {
        roteiro::acrescentar({"parametros", 0, "", [&c] {
                                  PainelParametros& p = painelParametros();
                                  for (int i = 0; i < p.contar(); ++i) {
                                      const std::string r = aparar(p.linha(i).rotulo);
                                      if (r == "Name") p.digitar(i, "sobras");
                                      if (r == "Blank name") p.digitar(i, c.nome);
                                      if (r == c.modo) p.clicar(i);
                                  }
                                  p.pressionarOk();
                              }});
        for (int k : c.picks) {
            if (k < 0) {
                roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
            } else {
                passoCliqueNoEsboco(j, pontos[static_cast<size_t>(k)].first, pontos[static_cast<size_t>(k)].second);
            }
        }
        roteiro::acrescentar({"caixa", plataforma::respostaSim, "", nullptr});
        clicar(14, "r2");
        EXPECT_TRUE(roteiro::vazio()) << c.nome;
        const BancoPerfis b = lerBanco("sobras.blk", bancoSobras);
        ASSERT_GE(b.numEntradas(), 1) << c.nome;
        EXPECT_EQ(aparar(b.nomes[static_cast<size_t>(b.numEntradas() - 1)]), c.nome);
        const Perfil& p = b.perfis[static_cast<size_t>(b.numEntradas() - 1)];
        EXPECT_NEAR(areaDaSobra(p), c.area, 0.05) << c.nome;
        EXPECT_NEAR(p.xMin, 0, 1e-9) << c.nome;
        EXPECT_NEAR(p.yMin, 0, 1e-9) << c.nome;
        EXPECT_NEAR(p.xMax, c.largura, 1e-6) << c.nome;
        EXPECT_NEAR(p.yMax, c.altura, 1e-6) << c.nome;
    }
}

// ---------------------------------------------------------------- old profile libraries

// Writes an old library into the DB folder with the independent writer.
void gravarBibliotecaAntiga(const std::string& nome, const std::string& variante) {
    const std::string comando = "/usr/bin/python3 " + std::string(ORVANE_FONTES) +
                                "/tests/tools/gravar_biblioteca_antiga.py '" +
                                plataforma::caminhoNativo(diretoriosSistema[5]) + "' " + nome + " " + variante;
    ASSERT_EQ(std::system(comando.c_str()), 0);
}

// Opening the profile bank converts the libraries left in the DB folder: one
// entry per run of index records of one name, the elements of each index
// record named PF and its number less one, each element starting where the
// one before ended; a bank already stored under the library's name stays as
// it is and the library takes the next free name.
TEST_F(VisualizadorTeste, OpeningTheProfileBankConvertsTheOldLibraries) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(2), bancoCatalogo);
    gravarBanco("ANEIS.kgf", bancoDeAneis(1), bancoCatalogo);
    gravarBibliotecaAntiga("PLACAS", "normal");
    gravarBibliotecaAntiga("ANEIS", "normal");
    naJanela([] { jb().clicarBotao("esc"); });
    janela_->menuEscolhido(janela_->itemMenuDaLinha("G1", 6));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(mostrados("caixa").empty());
    for (const char* velho : {"PLACAS.IPF", "PLACAS.PPF", "ANEIS.IPF", "ANEIS.PPF"})
        EXPECT_FALSE(plataforma::existeArquivo(arquivoDB(velho))) << velho;
    EXPECT_EQ(lerBanco("ANEIS.kgf", bancoCatalogo).numEntradas(), 1);
    for (const char* arquivo : {"PLACAS.kgf", "ANEIS_2.kgf"}) {
        SCOPED_TRACE(arquivo);
        const BancoPerfis b = lerBanco(arquivo, bancoCatalogo);
        ASSERT_EQ(b.numEntradas(), 3);
        EXPECT_EQ(aparar(b.nomes[0]), "SQUARE");
        EXPECT_EQ(aparar(b.nomes[1]), "DISC");
        EXPECT_EQ(aparar(b.nomes[2]), "SQUARE");
        const Perfil& quadrado = b.perfis[0];
        // Count 4 gives five elements; the hole's record one more.
        ASSERT_EQ(quadrado.elementosAtivos, 6);
        const std::vector<std::string> nomes = {"PF1", "PF1", "PF1", "PF1", "PF1", "PF2"};
        // The closing line read twice: it starts and ends at its own end (0, 0);
        // then the square's sides one after the other.
        const double pontas[5][4] = {{0, 0, 0, 0}, {0, 0, 100, 0}, {100, 0, 100, 100}, {100, 100, 0, 100},
                                     {0, 100, 0, 0}};
        for (int k = 0; k < 6; ++k) {
            const Elemento& e = quadrado.elementos[static_cast<size_t>(k)];
            EXPECT_EQ(e.nome, nomes[static_cast<size_t>(k)]) << k;
            if (k == 5) break;
            Elemento p1, p2;
            obterPontoDoElemento(1, e, p1);
            obterPontoDoElemento(2, e, p2);
            EXPECT_NEAR(p1.x, pontas[k][0], 1e-9) << k;
            EXPECT_NEAR(p1.y, pontas[k][1], 1e-9) << k;
            EXPECT_NEAR(p2.x, pontas[k][2], 1e-9) << k;
            EXPECT_NEAR(p2.y, pontas[k][3], 1e-9) << k;
        }
        const Elemento& furo = quadrado.elementos[5];
        EXPECT_EQ(furo.tipo, 3);
        EXPECT_NEAR(furo.x, 50, 1e-12);
        EXPECT_NEAR(furo.raio, -10, 1e-12);
        ASSERT_EQ(b.perfis[1].elementosAtivos, 1);
        EXPECT_EQ(b.perfis[1].elementos[0].nome, "PF3");
        EXPECT_NEAR(b.perfis[1].elementos[0].raio, 25, 1e-12);
        ASSERT_EQ(b.perfis[2].elementosAtivos, 1);
        EXPECT_EQ(b.perfis[2].elementos[0].nome, "PF4");
    }
}

// A library that cannot be read is named with the reason, kept aside under
// ".bad" (never offered again, never lost) and writes no bank.
TEST_F(VisualizadorTeste, AnOldLibraryThatCannotBeReadIsNamedAndKeptAside) {
    gravarBanco("BAN_PF_P.kgf", bancoDeAneis(2), bancoCatalogo);
    struct Caso {
        const char* variante;
        const char* motivo;
    };
    const Caso casos[] = {
        {"cabecalho1", "records given by the index file's header: 1"},
        {"ppf-curto", "point record 8 lies past the end"},
        {"indice-curto", "records held by the index file: 5"},
        {"tipo-errado", "point record 7 has the element kind 7"},
        {"sem-ppf", "missing"},
        {"nan", "point record 3 holds a value that is no length"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.variante);
        roteiro::limpar();
        responderComoUsuario();
        gravarBibliotecaAntiga("VELHA", caso.variante);
        const bool comPontos = plataforma::existeArquivo(arquivoDB("VELHA.PPF"));
        roteiro::responderCaixa(plataforma::respostaOk);
        naJanela([] { jb().clicarBotao("esc"); });
        janela_->menuEscolhido(janela_->itemMenuDaLinha("G1", 6));
        EXPECT_TRUE(roteiro::vazio());
        const auto caixas = mostrados("caixa");
        ASSERT_EQ(caixas.size(), 1u);
        EXPECT_EQ(caixas[0].texto.rfind("Invalid file contents.\nVELHA.IPF\n\n", 0), 0u) << caixas[0].texto;
        EXPECT_NE(caixas[0].texto.find(caso.motivo), std::string::npos) << caixas[0].texto;
        EXPECT_FALSE(plataforma::existeArquivo(arquivoDB("VELHA.IPF")));
        EXPECT_TRUE(plataforma::existeArquivo(arquivoDB("VELHA.IPF.bad")));
        EXPECT_EQ(plataforma::existeArquivo(arquivoDB("VELHA.PPF")), comPontos);
        EXPECT_FALSE(plataforma::existeArquivo(arquivoDB("VELHA.kgf")));
        plataforma::removerArquivo(arquivoDB("VELHA.IPF.bad"));
        plataforma::removerArquivo(arquivoDB("VELHA.PPF"));
    }
}

}  // namespace


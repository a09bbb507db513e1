// The desktop program as a user drives it: the group bar's hover and click,
// windows that open where everything in them can be reached and read, one
// box per failing statement and what it reads, the hatch display, and the
// manual from the Help menu. Every case goes through the window's own events; pictures of what the
// user sees are written to ORVANE_CAPTURA_DIR when it is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "apoio_janela.h"
#include "windows/app/calculator/calculadora.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "app/janela_teste.h"
#include "app/teclado_teste.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/janela_editor.h"
#include "language/interpretador.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/widgets/aplicacao.h"
#include "platform/arvore.h"
#include "platform/widgets/janela_ajuda.h"
#include "windows/app/calculator/janela_calculadora.h"
#include "platform/widgets/janela_editor.h"
#include "platform/roteiro.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "platform/widgets/superficie.h"

namespace {

namespace roteiro = plataforma::roteiro;

std::string captura(const std::string& nome) {
    const char* pasta = std::getenv("ORVANE_CAPTURA_DIR");
    return pasta ? std::string(pasta) + "/" + nome : std::string();
}

class UsoJanelaTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
    }
    void TearDown() override {
        plataforma::JanelaAjuda::instancia().fechar();
        zerarSelecaoEVistas();
        JanelaTeste::TearDown();
    }
    // The program's lines that are not empty.
    static std::vector<std::string> linhasDoPrograma() {
        std::vector<std::string> t;
        const auto& p = documentoAtual.programa;
        for (int32_t i = 1; i <= p.ultimaLinha; ++i)
            if (!p.linhas[static_cast<size_t>(i)].texto.empty()) t.push_back(p.linhas[static_cast<size_t>(i)].texto);
        return t;
    }
};

// ---------------------------------------------------------------- group bar

// The pointer passing along the group bar while a bar is open opens the bar
// of the group under it; the click that follows on that same button keeps
// that bar open, where it used to close it at once. A second click closes
// it; once the pointer has left the group bar a click toggles as always.
TEST_F(UsoJanelaTeste, AClickOnTheGroupWhoseBarThePointerOpenedKeepsItOpen) {
    JanelaPrincipal& j = iniciar("");
    plataforma::processarEventos();
    plataforma::BarraFerramentas& grupos = j.tb(0);
    const int geometria = grupos.indice("r1"), perfis = grupos.indice("r2"), cotas = grupos.indice("r7");
    ASSERT_TRUE(grupos.simularClique(geometria));
    ASSERT_TRUE(j.tb(1).visivel());
    grupos.simularPassagem(perfis);
    EXPECT_FALSE(j.tb(1).visivel());
    ASSERT_TRUE(j.tb(2).visivel());
    ASSERT_TRUE(grupos.simularClique(perfis));
    EXPECT_TRUE(j.tb(2).visivel()) << "the click closed the bar the pointer had just opened";
    EXPECT_EQ(j.barrasAReabrir.count(2), 1u);
    ASSERT_TRUE(grupos.simularClique(perfis));
    EXPECT_FALSE(j.tb(2).visivel());
    // Open again, pass on to another group and back: each click keeps the
    // bar the passing opened.
    ASSERT_TRUE(grupos.simularClique(perfis));
    grupos.simularPassagem(cotas);
    ASSERT_TRUE(j.tb(7).visivel());
    grupos.simularPassagem(perfis);
    ASSERT_TRUE(j.tb(2).visivel());
    ASSERT_TRUE(grupos.simularClique(perfis));
    EXPECT_TRUE(j.tb(2).visivel());
    EXPECT_FALSE(j.tb(7).visivel());
    // After the pointer left the group bar, the click on the open group
    // closes it.
    grupos.simularPassagem(cotas);
    ASSERT_TRUE(j.tb(7).visivel());
    grupos.simularSaida();
    ASSERT_TRUE(grupos.simularClique(cotas));
    EXPECT_FALSE(j.tb(7).visivel());
    // The group buttons never stay pressed.
    for (int i = 1; i <= grupos.contar(); ++i) EXPECT_FALSE(grupos.valor(i)) << grupos.chave(i);
    if (!captura("").empty()) j.janela.gravarCaptura(captura("grupos.png"));
}

// ---------------------------------------------------------------- placement

// The modify palette, opened with Ctrl wherever the pointer is on the
// drawing area, lies whole inside the area: all sixteen buttons can be
// clicked, the last as well as the first, near every corner.
TEST_F(UsoJanelaTeste, TheModifyPaletteOpensWhollyInsideTheDrawingArea) {
    JanelaPrincipal& j = iniciar("");
    plataforma::processarEventos();
    plataforma::SuperficieImagem& area = j.janela.superficie();
    const int largura = area.largura(), altura = area.altura();
    ASSERT_GT(largura, 300);
    plataforma::BarraFerramentas& paleta = j.tb(10);
    // The sixteen commands and Repeat geometry.
    ASSERT_EQ(paleta.contar(), 17);
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    const std::vector<std::pair<int, int>> cantos = {
        {largura - 3, altura - 3}, {3, 3}, {largura - 3, 3}, {3, altura - 3}, {largura / 2, altura / 2}};
    for (const auto& [x, y] : cantos) {
        area.simularMouse(Evento::mover, 0, 0, x, y);
        area.aoTecla(17, 2);  // Ctrl goes down
        plataforma::processarEventos();
        ASSERT_TRUE(paleta.visivel()) << x << "," << y;
        EXPECT_GE(paleta.esquerda(), 0);
        EXPECT_GE(paleta.topo(), 0);
        EXPECT_LE(paleta.esquerda() + paleta.largura(), largura) << x << "," << y;
        EXPECT_LE(paleta.topo() + paleta.altura(), altura) << x << "," << y;
        // At least four rows of four.
        EXPECT_GE(paleta.linhas(), 4);
        if (x == largura - 3 && y == altura - 3 && !captura("").empty())
            j.janela.gravarCaptura(captura("paleta.png"));
        area.aoSoltarTecla(17, 0);  // and comes up
        plataforma::processarEventos();
        EXPECT_FALSE(paleta.visivel());
    }
    // Its last button is on the screen to be clicked: Move geometry.
    area.simularMouse(Evento::mover, 0, 0, largura - 3, altura - 3);
    area.aoTecla(17, 2);
    plataforma::processarEventos();
    roteiro::responderSempre("parametros", {"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
    EXPECT_TRUE(paleta.simularClique(paleta.indice("r17")));
    EXPECT_FALSE(paleta.visivel());
}

// The calculator's keys show their captions whole.
TEST_F(UsoJanelaTeste, TheCalculatorShowsEveryKeyCaptionWhole) {
    JanelaPrincipal& j = iniciar("");
    plataforma::processarEventos();
    std::vector<std::string> cortadas;
    bool aberta = false;
    roteiro::acrescentar({"calculadora", 0, "", [&cortadas, &aberta] {
                              JanelaCalculadora& c = janelaCalculadora();
                              aberta = true;
                              cortadas = c.legendasCortadas();
                              if (!captura("").empty()) c.gravarCaptura(captura("calculadora.png"));
                              c.pressionarEsc();
                          }});
    std::string texto;
    showCalculadora(texto);
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(cortadas.empty()) << cortadas.size() << " keys cut, first: " << (cortadas.empty() ? "" : cortadas[0]);
}

// The XY point entry, the program editor and the simulation bar open over
// the drawing area, never over the menus and tool bars above it.
TEST_F(UsoJanelaTeste, WindowsOpenOverTheDrawingAreaNotOverTheMenus) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    plataforma::processarEventos();
    const AreaNaTela area = areaTrabalho();
    ASSERT_GT(area.y, 0) << "the drawing area lies below the menu bar";
    // The XY entry with the pointer up on the menu bar.
    JanelaValores& xy = janelaXY();
    plataforma::definirPosicaoPonteiroTela({area.x + 5, 2});
    const PosicaoJanela p =
        posicaoJanelaXY(area.x + 5, 2, xy.largura(), xy.altura());
    EXPECT_GE(p.topo / 15, area.y);
    EXPECT_GE(p.esquerda / 15, area.x);
    // The editor (the test script answers for its window, so its place is
    // taken as the window's showing takes it).
    plataforma::JanelaEditor& editor = janelaEditor();
    editor.posicionar(0, 0);
    posicionarJanelaEditor();
    const int esquerda = editor.esquerda(), topo = editor.topo();
    EXPECT_GE(topo, area.y);
    EXPECT_GE(esquerda, area.x);
    EXPECT_LE(topo + editor.altura(), area.y + area.altura + 1);
    EXPECT_LE(esquerda + editor.largura(), area.x + area.largura + 1);
}

// ---------------------------------------------------------------- manual

// The Help menu is one command of the menu bar: a click on it shows the
// program's own manual in its window, as F1 on the drawing area does.
TEST_F(UsoJanelaTeste, TheHelpMenuShowsTheManual) {
    JanelaPrincipal& j = iniciar("");
    plataforma::processarEventos();
    int ajuda = 0;
    for (int titulo : j.janela.itensMenu(0))
        if (j.janela.tagMenu(titulo) == "r1" && j.janela.legendaMenu(titulo) == "Help") ajuda = titulo;
    ASSERT_GT(ajuda, 0) << "no Help on the menu bar";
    plataforma::JanelaAjuda& manual = plataforma::JanelaAjuda::instancia();
    manual.fechar();
    ASSERT_TRUE(j.janela.simularCliqueNaBarraDeMenus(ajuda));
    plataforma::processarEventos();
    EXPECT_TRUE(caixasMostradas().empty());
    ASSERT_TRUE(manual.visivel());
    EXPECT_EQ(manual.titulo(), "Orvane user manual");
    for (const char* parte : {"Getting started", "worked example", "The statements of the language", "BLANK",
                              "TOOL", "CUT1 = -PF2"})
        EXPECT_NE(manual.texto().find(parte), std::string::npos) << parte;
    EXPECT_NE(manual.textoVisivel().find("Orvane user manual"), std::string::npos);
    // Its links move within it.
    manual.seguirLink("#road");
    plataforma::processarEventos();
    EXPECT_NE(manual.textoVisivel().find("worked example"), std::string::npos) << manual.textoVisivel();
    if (!captura("").empty()) manual.gravarCaptura(captura("manual.png"));
    // F1 on the drawing area shows it too.
    manual.fechar();
    j.janela.superficie().simularTecla(112, 0);
    plataforma::processarEventos();
    EXPECT_TRUE(manual.visivel());
    EXPECT_TRUE(caixasMostradas().empty());
}

namespace {
// A caption as the manual writes it: no accelerator mark, no accent on the
// "i" of "Vídeo", no blanks around.
std::string comoNoManual(std::string texto) {
    texto.erase(std::remove(texto.begin(), texto.end(), '&'), texto.end());
    std::replace(texto.begin(), texto.end(), '\n', ' ');
    for (size_t p; (p = texto.find("\xc3\xad")) != std::string::npos;) texto.replace(p, 2, "i");
    const size_t a = texto.find_first_not_of(' '), b = texto.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : texto.substr(a, b - a + 1);
}
}  // namespace

// The manual names the menus the window shows and the folders the program
// writes to: the titles of the menu bar, each menu path it writes as
// "A &rarr; B" in emphasis, and the folder of the ISO program.
TEST_F(UsoJanelaTeste, TheManualNamesTheMenusAndFoldersTheProgramHas) {
    JanelaPrincipal& j = iniciar("");
    const std::string html = lerArquivo(std::string(ORVANE_FONTES) + "/recursos/ajuda/manual.html");
    ASSERT_FALSE(html.empty());
    std::set<std::string> titulos;
    for (int t : j.janela.itensMenu(0))
        if (j.janela.menuVisivelNaTela(t)) titulos.insert(comoNoManual(j.janela.legendaMenu(t)));
    // "Menu bar at the top: A, B, ... and Z."
    const std::string chave = "<b>Menu bar</b> at the top:";
    const size_t inicio = html.find(chave);
    ASSERT_NE(inicio, std::string::npos);
    std::string lista = html.substr(inicio + chave.size(), html.find('.', inicio) - inicio - chave.size());
    for (char& c : lista) if (c == '\n') c = ' ';
    if (const size_t e = lista.rfind(" and "); e != std::string::npos) lista.replace(e, 5, ", ");
    std::set<std::string> nomeados;
    for (size_t a = 0; a <= lista.size();) {
        const size_t b = std::min(lista.find(',', a), lista.size());
        nomeados.insert(comoNoManual(lista.substr(a, b - a)));
        a = b + 1;
    }
    EXPECT_EQ(nomeados, titulos);
    // Each emphasised path "A &rarr; B &rarr; C" names menu items, each under
    // the one before.
    std::function<bool(const std::vector<int>&, const std::vector<std::string>&, size_t)> caminho =
        [&](const std::vector<int>& itens, const std::vector<std::string>& partes, size_t k) {
            for (int item : itens)
                if (comoNoManual(j.janela.legendaMenu(item)) == partes[k] &&
                    (k + 1 == partes.size() || caminho(j.janela.itensMenu(item), partes, k + 1)))
                    return true;
            return false;
        };
    std::vector<int> todos, pendentes = j.janela.itensMenu(0);
    while (!pendentes.empty()) {
        const int item = pendentes.back();
        pendentes.pop_back();
        todos.push_back(item);
        for (int f : j.janela.itensMenu(item)) pendentes.push_back(f);
    }
    int caminhos = 0;
    for (size_t p = 0; (p = html.find("<em>", p)) != std::string::npos; ++p) {
        const std::string em = html.substr(p + 4, html.find("</em>", p) - p - 4);
        if (em.find(" &rarr; ") == std::string::npos) continue;
        std::vector<std::string> partes;
        for (size_t a = 0; a <= em.size();) {
            const size_t b = std::min(em.find("&rarr;", a), em.size());
            partes.push_back(comoNoManual(em.substr(a, b - a)));
            a = b + 6;
        }
        ++caminhos;
        EXPECT_TRUE(caminho(todos, partes, 0)) << em;
    }
    EXPECT_GT(caminhos, 0);
    // END writes the ISO program beside the work files, in the edition's CLF folder.
    const std::string clf = "Sarpel/CLF";
    ASSERT_EQ(diretoriosSistema[3].substr(diretoriosSistema[3].size() - clf.size()), clf);
    EXPECT_NE(html.find("~/.local/share/orvane/" + clf + "</code>"), std::string::npos);
    EXPECT_EQ(html.find("~/.local/share/orvane/ISO"), std::string::npos);
}

// The ISO program END writes is a work file the next start deletes: every
// block of the manual that names it says so and sends the user to the
// listing's "Save ISO program", and so does the listing's caption in each
// language, read straight from the message tables.
TEST_F(UsoJanelaTeste, TheIsoWorkFileIsNeverOfferedAsTheProgramToKeep) {
    const std::string html = lerArquivo(std::string(ORVANE_FONTES) + "/recursos/ajuda/manual.html");
    ASSERT_FALSE(html.empty());
    int blocos = 0;
    for (const char* marca : {"<p>", "<li>"}) {
        const std::string fim = std::string("</") + (marca + 1);
        for (size_t p = 0; (p = html.find(marca, p)) != std::string::npos; ++p) {
            const std::string bloco = html.substr(p, html.find(fim, p) - p);
            if (bloco.find("EDM.ISO") == std::string::npos) continue;
            ++blocos;
            EXPECT_NE(bloco.find("<em>Save ISO program</em>"), std::string::npos) << bloco;
            EXPECT_NE(bloco.find("deleted"), std::string::npos) << bloco;
        }
    }
    EXPECT_GE(blocos, 2);
    for (const char* idioma : {"pt", "it", "en", "es"}) {
        SCOPED_TRACE(idioma);
        std::ifstream f(std::string(ORVANE_FONTES) + "/texts/dados/mensagens_gerais_" + idioma + ".inc");
        std::string linha, legenda, salvar;
        while (std::getline(f, linha)) {
            if (linha.rfind("\"051.2 ", 0) == 0) legenda = linha.substr(7);
            if (linha.rfind("\"051.5 ", 0) == 0) salvar = linha.substr(7, linha.rfind('"') - 7);
        }
        ASSERT_FALSE(salvar.empty());
        EXPECT_NE(legenda.find(salvar), std::string::npos) << legenda;
    }
}

// A shop's own copy in the installation's HELP folder is shown before the
// installed manual; without any manual, message 744 names where it belongs.
TEST_F(UsoJanelaTeste, TheManualIsLookedForInTheHelpFolderFirst) {
    iniciar("");
    const std::vector<std::string> locais = locaisDoManual();
    ASSERT_GE(locais.size(), 2u);
    escreverArquivo(locais[0], "<html><head><title>Our shop's notes</title></head><body>notes</body></html>");
    abrirManual(1, "");
    plataforma::JanelaAjuda& manual = plataforma::JanelaAjuda::instancia();
    EXPECT_TRUE(manual.visivel());
    EXPECT_EQ(manual.titulo(), "Our shop's notes");
    EXPECT_TRUE(caixasMostradas().empty());
}

// ---------------------------------------------------------------- statements

// A failing statement typed in the statement box shows one box, whatever
// part of the system refuses it.
TEST_F(UsoJanelaTeste, OneFailingStatementShowsOneBox) {
    const std::string programa = escreverPrograma("vazio.kvc", "P1, X0, Y0\r\n");
    JanelaPrincipal& j = iniciar(programa);
    j.tb(21).clicar(j.tb(21).indice("r22"));
    plataforma::CaixaLinha& caixa = j.janela.caixaTeclado();
    for (const char* linha : {"P2, X10, QQ", "L1, P1, P9", "TOOL, D-1, LASER", "CUT1 = PF7",
                              "HACH, PF9", "QQQ, 1", "BLANK, W1000, H500, DP5, ZZ3"}) {
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
        roteiro::responderSempre("editor", {"editor", passoEditorFechar, "", nullptr});
        caixa.digitarEConfirmar(linha);
        std::string todas;
        for (const std::string& c : caixasMostradas()) todas += "[" + c + "] ";
        EXPECT_EQ(caixasMostradas().size(), 1u) << linha << ": " << todas;
    }
    EXPECT_EQ(lerArquivo(programa), "P1, X0, Y0\r\n");
}

// A statement typed key by key into the statement box that fails shows its
// box: the head line is the message (no statement name is given), the
// statement, a blank line and the offending word. A run of a program that
// stops at the same statement opens the editor with the statement's word
// selected, found from the texts the error recorded.
TEST_F(UsoJanelaTeste, TheErrorBoxHeadsItsMessageAndTheEditorSelectsTheFailingWord) {
    const std::string inicio = "P1, X0, Y0\r\nP2, X100, Y0\r\nL1, P1, P2\r\n";
    const std::string programa = escreverPrograma("falha.kvc", inicio);
    JanelaPrincipal& j = iniciar(programa);
    j.tb(21).clicar(j.tb(21).indice("r22"));
    plataforma::CaixaLinha& caixa = j.janela.caixaTeclado();
    ASSERT_TRUE(caixa.visivel());
    roteiro::limpar();
    responderComoUsuario();
    digitarLinha(*static_cast<QWidget*>(caixa.widget()), "ADJUST, PF7");
    EXPECT_EQ(caixasMostradas(), std::vector<std::string>{"Profile not existent.\nADJUST, PF7\n\nPF7"});
    EXPECT_EQ(ultimoErro.textoErro1, "ADJUST, PF7");
    EXPECT_EQ(ultimoErro.textoErro2, "PF7");
    EXPECT_EQ(lerArquivo(programa), inicio);

    // The same statement in the program, run from the editor's file.
    const std::string falha = inicio + "ADJUST, PF7\r\nP3, X5, Y5\r\n";
    std::string selecao, texto;
    int32_t inicioSelecao = -1;
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, escreverPrograma("falha2.kvc", falha), nullptr});
    roteiro::acrescentar({"editor", passoEditorFechar, "", [&] {
                              const plataforma::TextoRico& rtb = editorPrograma().rtb;
                              selecao = rtb.selText();
                              inicioSelecao = rtb.selStart();
                              texto = rtb.texto();
                          }});
    j.arquivoClick("r2");  // File > Open runs the program from its start
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(caixasMostradas(), std::vector<std::string>{"Profile not existent.\nADJUST, PF7\n\nPF7"});
    EXPECT_EQ(selecao, "PF7");
    EXPECT_EQ(inicioSelecao, static_cast<int32_t>(texto.find("ADJUST, PF7") + 8)) << texto;
}

// A hatching made with the profile-operations command shows at once: the
// hatch display switches itself on. Its layer deleted from the tree (Delete
// on the layer's node), nothing of it stays on the screen.
TEST_F(UsoJanelaTeste, ANewHatchShowsAtOnceAndGoesWithItsLayer) {
    const std::string programa =
        escreverPrograma("hachura.kvc", "LAYER2\r\nPF1, PFRET, B40, H20, X0, Y0\r\n");
    JanelaPrincipal& j = iniciar(programa);
    plataforma::processarEventos();
    ajustarVistaDeTeste(20, 10);
    ASSERT_FALSE(botoesExibicao.hachuras) << "the hatch display starts switched off";
    passoPainel({{1, "PF1"}}, true);
    j.tbButtonClick(5, j.tb(5).indice("r6"));
    EXPECT_TRUE(roteiro::vazio());
    ASSERT_EQ(linhasDoPrograma().size(), 3u);
    EXPECT_EQ(linhasDoPrograma()[2].rfind("HACH, PF1", 0), 0u) << linhasDoPrograma()[2];
    EXPECT_TRUE(botoesExibicao.hachuras);
    EXPECT_TRUE(j.tb(21).valor(j.tb(21).indice("r10")));
    redesenhar();
    // Hatch lines cross the rectangle's inside (0..40 by 0..20) at 45
    // degrees: pixels along its middle that are not the background, read
    // above the rectangle inside the drawing area.
    plataforma::SuperficieRaster& s = *j.j0(0);
    const auto marcados = [&s] {
        const int32_t fundo = s.corPixel(converterXParaTela(20), converterYParaTela(35));
        int n = 0;
        for (double x = 5; x < 35; x += 0.1)
            if (s.corPixel(converterXParaTela(x), converterYParaTela(10)) != fundo) ++n;
        return n;
    };
    // 30 units across a 45-degree hatch 2 apart meet 30 / (2 / sin 45°),
    // about 10.6 lines, each a pixel or two wide.
    EXPECT_GE(marcados(), 9);
    EXPECT_LE(marcados(), 25);
    if (!captura("").empty()) j.janela.gravarCaptura(captura("hachura.png"));
    // The layer's node deleted from the tree, as the user does it.
    roteiro::limpar();
    responderComoUsuario();
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    plataforma::VistaArvore& vista = j.janela.arvore();
    const int no = arvore.localizar("layer2");
    ASSERT_GE(no, 0);
    vista.clicarNo(no);
    EXPECT_TRUE(vista.pressionarTecla(46));
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_EQ(linhasDoPrograma().back(), "DEL, LAYER2");
    plataforma::processarEventos();
    EXPECT_EQ(marcados(), 0);
    // Nor its outline, in any colour (the emphasis of the layer's click
    // included): the rectangle's top side shows the background.
    const int32_t fundo = s.corPixel(converterXParaTela(20), converterYParaTela(35));
    for (double x = 5; x < 35; x += 1)
        EXPECT_EQ(s.corPixel(converterXParaTela(x), converterYParaTela(20)), fundo) << x;
    if (!captura("").empty()) j.janela.gravarCaptura(captura("hachura_sem_layer.png"));
}

}  // namespace

namespace {

// Dimensions, 2 Points, on a real drawing (the bracket example): a first
// click that misses every point only beeps and the tool waits on; two corner
// points and the placement click store the dimension statement.
TEST_F(UsoJanelaTeste, TwoPointsDimensionIsStoredOnARealDrawing) {
    JanelaPrincipal& j = iniciar(copiaDoExemplo("bracket.kvc"));
    plataforma::processarEventos();
    ajustarVistaDeTeste(60, 45);
    const size_t antes = linhasDoPrograma().size();
    roteiro::limpar();
    responderComoUsuario();
    passoCliqueNoEsboco(j, 60, 60);  // inside the bracket's corner, on nothing
    passoCliqueNoEsboco(j, 0, 90);
    passoCliqueNoEsboco(j, 30, 90);
    passoCliqueNoEsboco(j, 15, 100);
    roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    ASSERT_TRUE(j.tb(0).simularClique(j.tb(0).indice("r7")));
    ASSERT_TRUE(j.tb(7).simularClique(j.tb(7).indice("r2")));
    EXPECT_TRUE(roteiro::vazio());
    const std::vector<std::string> linhas = linhasDoPrograma();
    ASSERT_EQ(linhas.size(), antes + 1) << (linhas.empty() ? "" : linhas.back());
    EXPECT_EQ(linhas.back().rfind("DIM1, PP", 0), 0u) << linhas.back();
    EXPECT_EQ(documentoAtual.maiorNumeroCota, 1);
    for (const auto& c : caixasMostradas()) ADD_FAILURE() << c;
    EXPECT_EQ(filhos("d"), std::vector<std::string>{"DIM1"});
}

}  // namespace


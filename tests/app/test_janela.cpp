// The desktop program: start-up with and without a program, the group tool
// bars, the one dispatch of buttons and menu items, the File menu's recent
// files and New, the document tree's checks and Delete, the keyboard
// statement box, the manuals, and the first start on a fresh machine.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "apoio_janela.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/arquivos_recentes.h"
#include "wiring/inicio.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/tabela_comandos.h"
#include "statements/display/visibilidade.h"
#include "windows/app/printing/folha_processo_janela.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/regras_editor.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/despacho.h"
#include "language/servicos_janelas.h"
#include "kernel/geometry/arvore_elementos.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "platform/widgets/aplicacao.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/formulario.h"
#include "platform/widgets/janela_ajuda.h"
#include "platform/widgets/inicio_programa.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"
#include "support/ambiente_teste.h"
#include "windows/app/main/ambiente.h"
#include "model/documento.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "texts/marcas_mensagem.h"
#include "texts/erros.h"
#include "wiring/inicializacao.h"
#include "wiring/nova_sessao.h"
#include "windows/editor/execucao_programa.h"
#include "texts/ini_sistema.h"
#include "windows/editor/janela_texto.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "texts/texto.h"
#include "model/parametros_sistema.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "model/vistas.h"
#include "app/janela_teste.h"
#include "windows/app/printing/plano_montagem_janela.h"
#include "support/codigos_teste.h"

#include <map>
#include <optional>
#include "platform/widgets/superficie.h"

namespace {

namespace fs = std::filesystem;
namespace roteiro = plataforma::roteiro;



// ---------------------------------------------------------------- start-up

TEST_F(JanelaTeste, ProgramOnTheCommandLineIsOpenedRunAndListed) {
    const std::string programa = escreverPrograma("peca.kvc");
    JanelaPrincipal& j = iniciar(programa);
    EXPECT_TRUE(j.janela.visivel());
    EXPECT_EQ(j.janela.titulo(), "Orvane - " + programa);
    EXPECT_TRUE(j.arquivoLinhaComando.empty());
    EXPECT_EQ(j.tagAbertura, "ja passou");
    EXPECT_EQ(filhos("p"), (std::vector<std::string>{"P1", "P2", "P12"}));
    EXPECT_EQ(filhos("l"), std::vector<std::string>{"L1"});
    EXPECT_EQ(filhos("c"), std::vector<std::string>{"C1"});
    // The fixed nodes, in their order.
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    std::vector<std::string> fixos;
    for (int no : arvore.filhos(arvore.localizar("geo"))) fixos.push_back(arvore.chave(no));
    EXPECT_EQ(fixos, (std::vector<std::string>{"p", "l", "c", "pf", "cnj", "d", "v", "layer"}));
    EXPECT_EQ(filhos("layer"), (std::vector<std::string>{"layer0", "layer1"}));
    EXPECT_TRUE(caixasMostradas().empty());
}

// The window as shown: the drawing area in the sketch's back colour beside the
// tree, and a group bar that opens beside its group button over the drawing.
TEST_F(JanelaTeste, TheShownWindowHoldsTheDrawingAreaAndTheOpenGroupBar) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    j.tb(0).clicar(j.tb(0).indice("r1"));
    plataforma::processarEventos();
    const plataforma::Imagem imagem = j.janela.capturar();
    ASSERT_GT(imagem.largura, 400);
    const char* pasta = std::getenv("ORVANE_CAPTURA_DIR");
    if (pasta) j.janela.gravarCaptura(std::string(pasta) + "/janela.png");
    size_t fundo = 0;
    for (uint32_t cor : imagem.pixels)
        if ((cor & 0xFFFFFF) == 0xC0C0C0) ++fundo;
    // The drawing area takes a good part of the window, less the bar over it.
    EXPECT_GT(fundo, imagem.pixels.size() / 5);
    EXPECT_TRUE(j.tb(1).visivel());
    // The geometry bar is wider than the drawing area: it takes more rows.
    EXPECT_GE(j.tb(1).linhas(), 2);
    EXPECT_LE(j.tb(1).largura(), j.janela.superficie().largura());
    // The file bar fits in one row.
    EXPECT_EQ(j.tb(11).linhas(), 1);
}

// The sketch as the drawing area shows it: a colour of the system (red in the
// low byte) as the captured picture holds it.
uint32_t corNaCaptura(int32_t cor) {
    return static_cast<uint32_t>(((cor & 0xFF) << 16) | (cor & 0xFF00) | ((cor >> 16) & 0xFF));
}
size_t contarCor(const plataforma::Imagem& imagem, int32_t cor) {
    size_t n = 0;
    for (uint32_t p : imagem.pixels)
        if ((p & 0xFFFFFF) == corNaCaptura(cor)) ++n;
    return n;
}
// True when the colour is within `raio` pixels of the world point on the
// sketch's surface.
TEST_F(JanelaTeste, TheExampleIsDrawnInTheDrawingArea) {
    JanelaPrincipal& j = iniciar(copiaDoExemplo("flange.kvc"));
    plataforma::processarEventos();
    plataforma::SuperficieRaster* s = j.j0(0);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(contextoDesenho().superficie, s);
    EXPECT_EQ(s->largura(), j.janela.superficie().largura());
    EXPECT_EQ(s->altura(), j.janela.superficie().altura());
    const auto& cores = parametrosSistema.coresSistema;
    // The window as shown holds the profiles, the grid and the back colour.
    const plataforma::Imagem imagem = j.janela.capturar();
    if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR")) j.janela.gravarCaptura(std::string(pasta) + "/flange.png");
    EXPECT_GT(contarCor(imagem, cores[4]), 400u);
    EXPECT_GT(contarCor(imagem, cores[0]), imagem.pixels.size() / 10);
    // The drawing follows the display bar: the grid starts hidden, its
    // button shows it and hides it again.
    const size_t gradeAntes = contarCor(imagem, cores[6]);
    j.tb(21).clicar(j.tb(21).indice("r12"));
    EXPECT_TRUE(botoesExibicao.grade);
    EXPECT_GT(contarCor(j.janela.capturar(), cores[6]), gradeAntes + 1000);
    j.tb(21).clicar(j.tb(21).indice("r12"));
    EXPECT_EQ(contarCor(j.janela.capturar(), cores[6]), gradeAntes);
    // Where the example puts them: the ring, the bore and a bolt hole, each a
    // profile; the hole's centre point.
    for (auto [x, y] : {std::pair{80.0, 0.0}, {-80.0, 0.0}, {0.0, 30.0}, {55.0 + 6.0, 0.0}, {-55.0 - 6.0, 0.0}})
        EXPECT_TRUE(corPerto(*s, x, y, cores[4], 2)) << x << " " << y;
    EXPECT_FALSE(corPerto(*s, 40, 40, cores[4], 2));
    EXPECT_TRUE(corPerto(*s, 55, 0, cores[1], 3));
}

// The picture follows the view: the wheel zooms about the pointer, which
// keeps showing the same point; the middle button drags the drawing along.
TEST_F(JanelaTeste, WheelZoomsAboutThePointerAndTheMiddleButtonPans) {
    JanelaPrincipal& j = iniciar(copiaDoExemplo("flange.kvc"));
    plataforma::processarEventos();
    plataforma::SuperficieRaster& s = *j.j0(0);
    const int32_t cor = parametrosSistema.coresSistema[4];
    const int xAnel = converterXParaTela(80), yAnel = converterYParaTela(0);
    const double alturaAntes = vistaEmUso().altura;
    j.janela.superficie().aoRoda(1, 0, xAnel, yAnel);
    EXPECT_NEAR(vistaEmUso().altura, alturaAntes * 0.8, 1e-3);
    EXPECT_NEAR(converterXParaTela(80), xAnel, 1);
    EXPECT_NEAR(converterYParaTela(0), yAnel, 1);
    EXPECT_TRUE(corPerto(s, 80, 0, cor, 2));
    // Further out the ring has left the same pixel of the bore.
    EXPECT_GT(std::abs(converterXParaTela(30) - converterXParaTela(0)), 30 / (alturaAntes / s.altura()));
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    auto& area = j.janela.superficie();
    area.aoMouse(Evento::pressionar, 4, 0, 100, 100);
    area.aoMouse(Evento::mover, 4, 0, 140, 120);
    area.aoMouse(Evento::soltar, 4, 0, 140, 120);
    EXPECT_NEAR(converterXParaTela(80), xAnel + 40, 1);
    EXPECT_NEAR(converterYParaTela(0), yAnel + 20, 1);
    EXPECT_TRUE(corPerto(s, 80, 0, cor, 2));
    // A move without the middle button leaves the view.
    area.aoMouse(Evento::mover, 0, 0, 10, 10);
    EXPECT_NEAR(converterXParaTela(80), xAnel + 40, 1);
}

// A repaint shows the surface as it is, never a redraw of the model; a new
// size of the area gives a surface of that size, drawn once.
// The progress of long work shows at the status bar's end: the percentage
// over a white bar as wide as the part done, cleared when the work ends.
TEST_F(JanelaTeste, LongWorkShowsItsProgressAtTheStatusBarsEnd) {
    JanelaPrincipal& j = iniciar(copiaDoExemplo("flange.kvc"));
    plataforma::processarEventos();
    // The run reported progress line by line, and cleared it at its end.
    EXPECT_TRUE(j.janela.progressoVisivel());
    struct Leitura {
        int largura = 0;       // the bar's box, frame included
        int ultimoBranco = -1;  // the rightmost white pixel of any row
        int escuros = 0;        // pixels of the printed text
    };
    const auto ler = [&] {
        plataforma::processarEventos();
        const plataforma::Imagem img = j.janela.capturarProgresso();
        Leitura l;
        l.largura = img.largura - 1;
        for (int y = 0; y < img.altura; ++y)
            for (int x = 0; x < img.largura; ++x) {
                const uint32_t c = img.pixels[static_cast<size_t>(y) * static_cast<size_t>(img.largura) + static_cast<size_t>(x)] & 0xFFFFFFu;
                if (c == 0xFFFFFFu) l.ultimoBranco = std::max(l.ultimoBranco, x);
                if (((c >> 16) & 0xFF) < 80 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80) ++l.escuros;
            }
        return l;
    };
    const Leitura limpa = ler();
    EXPECT_GT(limpa.largura, 50);
    EXPECT_EQ(limpa.ultimoBranco, -1);
    EXPECT_EQ(limpa.escuros, 0);
    for (const auto& [atual, total] : {std::pair{1, 4}, std::pair{3, 4}, std::pair{4, 4}}) {
        SCOPED_TRACE(atual);
        atualizarProgresso(atual, total, false);
        const Leitura l = ler();
        EXPECT_NEAR(l.ultimoBranco + 1, l.largura * atual / total, 2);
        EXPECT_GT(l.escuros, 10);
    }
    ocultarProgresso();
    const Leitura fim = ler();
    EXPECT_EQ(fim.ultimoBranco, -1);
    EXPECT_EQ(fim.escuros, 0);
}

TEST_F(JanelaTeste, RepaintShowsTheSurfaceAndResizeRedrawsOnce) {
    JanelaPrincipal& j = iniciar(copiaDoExemplo("flange.kvc"));
    plataforma::processarEventos();
    plataforma::SuperficieRaster* s = j.j0(0);
    ASSERT_NE(s, nullptr);
    // A mark no redraw would make survives repaints.
    const int32_t marca = 0x123456;
    s->definirCaneta({plataforma::modoCopiar, 1, 0, marca});
    for (int y = 0; y < 10; ++y) s->linha(0, y, 9, y);
    s->atualizar();
    EXPECT_EQ(contarCor(j.janela.capturar(), marca), 100u);
    EXPECT_EQ(contarCor(j.janela.capturar(), marca), 100u);
    // Screen-only marks show at once and go at the next refresh, the drawing
    // under them untouched.
    const int32_t tela = 0x654321;
    s->definirAutoRedraw(false);
    s->definirCaneta({plataforma::modoCopiar, 1, 0, tela});
    for (int y = 20; y < 30; ++y) s->linha(0, y, 9, y);
    s->definirAutoRedraw(true);
    EXPECT_EQ(contarCor(j.janela.capturar(), tela), 100u);
    EXPECT_NE(s->corPixel(0, 20, true), tela);
    s->atualizar();
    EXPECT_EQ(contarCor(j.janela.capturar(), tela), 0u);
    EXPECT_EQ(contarCor(j.janela.capturar(), marca), 100u);
    // The same size again changes nothing.
    j.janela.superficie().aoRedimensionar(s->largura(), s->altura());
    EXPECT_EQ(j.j0(0), s);
    EXPECT_EQ(s->corPixel(0, 0), marca);
    j.janela.superficie().aoRedimensionar(320, 240);
    plataforma::SuperficieRaster* nova = j.j0(0);
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(contextoDesenho().superficie, nova);
    EXPECT_EQ(nova->largura(), 320);
    EXPECT_EQ(nova->altura(), 240);
    EXPECT_NE(nova->corPixel(0, 0), marca);
    EXPECT_TRUE(corPerto(*nova, 80, 0, parametrosSistema.coresSistema[4], 2));
    // A zero size keeps a surface of one pixel: the view keeps proportions.
    j.janela.superficie().aoRedimensionar(0, 0);
    EXPECT_EQ(j.j0(0)->largura(), 1);
}

TEST_F(JanelaTeste, QuotedPathWithBlanksLosesItsQuotes) {
    const std::string programa = escreverPrograma("pasta com brancos/minha peca.kvc");
    JanelaPrincipal& j = iniciar("\"" + programa + "\"");
    EXPECT_EQ(j.janela.titulo(), "Orvane - " + programa);
    EXPECT_TRUE(j.arquivoLinhaComando.empty());
    EXPECT_EQ(filhos("p").size(), 3u);
}

TEST_F(JanelaTeste, MissingFileRunsNeitherTheProgramNorNew) {
    const std::string ausente = pasta_ / "nao existe.kvc";
    JanelaPrincipal& j = iniciar(ausente);
    EXPECT_EQ(j.arquivoLinhaComando, ausente);
    EXPECT_EQ(j.janela.titulo(), "Orvane - " + untitled());
    EXPECT_TRUE(filhos("p").empty());
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, 0);
}

TEST_F(JanelaTeste, NoArgumentRunsNewWithTheUntitledProgram) {
    JanelaPrincipal& j = iniciar("");
    EXPECT_TRUE(j.janela.visivel());
    EXPECT_EQ(j.janela.titulo(), "Orvane - " + untitled());
    EXPECT_EQ(j.tagAbertura, "ja passou");
    EXPECT_TRUE(estadoJanela().TreeView1.existe("geo"));
    EXPECT_TRUE(estadoJanela().TreeView1.existe("tec"));
}

// ---------------------------------------------------------------- tool bars

TEST_F(JanelaTeste, MenusAndBarsComeFromTheCommandTables) {
    JanelaPrincipal& j = iniciar("");
    // Every group of the group bar, in the order of its rows.
    std::vector<std::string> grupos;
    for (int i = 1; i <= j.tb(0).contar(); ++i) grupos.push_back(j.tb(0).chave(i));
    EXPECT_EQ(grupos, (std::vector<std::string>{"r11", "r21", "r22", "r1", "r10", "r2", "r3", "r5", "r14", "r4",
                                                "r6", "r7", "r30", "r31", "r32", "r33"}));
    EXPECT_FALSE(j.tb(0).botaoVisivel(j.tb(0).indice("r32")));
    EXPECT_FALSE(j.tb(0).habilitado(j.tb(0).indice("r32")));
    // Hints and keys of the file bar, with the exit key.
    plataforma::BarraFerramentas& arquivos = j.tb(11);
    EXPECT_EQ(arquivos.dica(arquivos.indice("r1")), "Begin new program.");
    EXPECT_GT(arquivos.indice("r99"), 0);
    // The display buttons that start pressed, with their menu items checked.
    for (const char* chave : {"r7", "r14", "r19"}) {
        EXPECT_TRUE(j.tb(21).valor(j.tb(21).indice(chave))) << chave;
        EXPECT_TRUE(j.janela.menuMarcado(j.itemMenuDaLinha("RDS", std::stoi(chave + 1)))) << chave;
    }
    // "Cancel original profiles" starts pressed, its menu item checked. It
    // is a switch: a click turns it and its check, and, as any command
    // button outside the view bar does, ends the view tool that was running.
    plataforma::BarraFerramentas& perfis = j.tb(5);
    const int cancelar = perfis.indice("r8");
    ASSERT_GT(cancelar, 0);
    const int marca = j.itemMenuDaLinha("OPF", 8);
    EXPECT_TRUE(perfis.valor(cancelar));
    EXPECT_TRUE(j.janela.menuMarcado(marca));
    j.tb(20).clicar(j.tb(20).indice("r6"));
    ASSERT_NE(estadoJanela().interacao.estadoFerramenta, 0);
    perfis.clicar(cancelar);
    EXPECT_FALSE(perfis.valor(cancelar));
    EXPECT_FALSE(j.janela.menuMarcado(marca));
    EXPECT_EQ(estadoJanela().interacao.estadoFerramenta, 0);
    // Menu items carry their row's key; the ISO menu is hidden.
    const int novo = j.itemMenuDaLinha("ARQ", 1);
    EXPECT_EQ(j.janela.tagMenu(novo), "r1");
    int iso = 0;
    for (int t : j.janela.itensMenu(0))
        if (j.janela.tagMenu(t) == "r9") iso = t;
    ASSERT_GT(iso, 0);
    EXPECT_FALSE(j.janela.menuVisivel(iso));
    // Every bar exists, and only the docked ones show after start-up; the
    // snap bar waits for a pick.
    for (int32_t v : indicesBarras)
        EXPECT_EQ(j.tb(v).visivel(), v == 0 || v == 20) << v;
}

struct CliqueGrupo {
    std::vector<std::pair<int, bool>> cliques;  // group number, Shift held
    std::vector<int> abertas;                   // group bars open afterwards
};

TEST_F(JanelaTeste, GroupButtonsOpenAndCloseTheirBars) {
    const CliqueGrupo casos[] = {
        {{{1, false}}, {1}},
        {{{1, false}, {1, false}}, {}},
        {{{1, false}, {2, false}}, {2}},
        {{{1, false}, {2, true}}, {1, 2}},
        {{{1, false}, {2, true}, {4, false}}, {4}},
        {{{11, false}, {21, true}, {21, true}}, {11}},
    };
    JanelaPrincipal& j = iniciar("");
    for (const CliqueGrupo& caso : casos) {
        for (int32_t v : indicesBarras)
            if (v != 0 && v != 8 && v != 20) j.tb(v).definirVisivel(false);
        std::string descricao;
        for (auto [grupo, shift] : caso.cliques) {
            descricao += (shift ? " shift+r" : " r") + std::to_string(grupo);
            plataforma::definirTecla(plataforma::teclaShift, shift);
            j.tb(0).clicar(j.tb(0).indice("r" + std::to_string(grupo)));
            plataforma::definirTecla(plataforma::teclaShift, false);
        }
        std::vector<int> abertas;
        for (int32_t v : indicesBarras)
            if (v != 0 && v != 8 && v != 20 && j.tb(v).visivel()) abertas.push_back(v);
        std::sort(abertas.begin(), abertas.end());
        EXPECT_EQ(abertas, caso.abertas) << descricao;
        for (int v : abertas) EXPECT_EQ(j.barrasAReabrir.count(v), 1u) << descricao;
        // The group bar's buttons never stay pressed.
        for (int i = 1; i <= j.tb(0).contar(); ++i) EXPECT_FALSE(j.tb(0).valor(i)) << descricao;
    }
    EXPECT_TRUE(caixasMostradas().empty());
}

// Hovering the group bar switches the open group bar, only while one is open;
// a right-button release over a bar and an opened top menu close it.
TEST_F(JanelaTeste, HoverSwitchesTheOpenGroupBar) {
    JanelaPrincipal& j = iniciar("");
    plataforma::BarraFerramentas& grupos = j.tb(0);
    estadoJanela().barrAtual = 1;
    grupos.aoPassar(grupos.indice("r2"));
    EXPECT_FALSE(j.tb(2).visivel());
    grupos.clicar(grupos.indice("r1"));
    ASSERT_TRUE(j.tb(1).visivel());
    grupos.aoPassar(grupos.indice("r2"));
    EXPECT_FALSE(j.tb(1).visivel());
    EXPECT_TRUE(j.tb(2).visivel());
    EXPECT_EQ(j.barrasAReabrir.count(2), 1u);
    EXPECT_EQ(estadoJanela().barrAtual, 2);
    grupos.aoPassar(grupos.indice("r10"));  // the palette's button switches nothing
    EXPECT_TRUE(j.tb(2).visivel());
    j.tb(2).aoSoltarMouse(1);
    EXPECT_TRUE(j.tb(2).visivel());
    j.tb(2).aoSoltarMouse(2);
    EXPECT_FALSE(j.tb(2).visivel());
    grupos.clicar(grupos.indice("r4"));
    ASSERT_TRUE(j.tb(4).visivel());
    j.janela.aoAbrirMenu(j.janela.itensMenu(0).front());
    EXPECT_FALSE(j.tb(4).visivel());
}

struct CasoDespacho {
    int grupo;
    const char* chave;
    bool caixa37;          // the "not enabled" box
    bool pressionado;      // the button's state afterwards
    bool barraVisivel;     // the group's bar afterwards
};

TEST_F(JanelaTeste, EveryButtonReachesTheDispatch) {
    const CasoDespacho casos[] = {
        {1, "r9", false, false, true},    // a sketch tool, its panel cancelled: its bar shows again
        {2, "r1", false, false, false},   // the profile definition, its first pick cancelled; its bar stays closed
        {3, "r1", false, false, false},   // a standard shape, its first pick cancelled
        {5, "r8", false, false, false},   // the "Cancel original profiles" switch, pressed at start, let go
        {14, "r15", false, true, false},  // the repeated part, its shape cancelled, stays pressed
        {14, "r2", false, false, false},  // archiving a remnant, without a sheet: its own message
        {33, "r16", false, false, false}, // closing the CL output
        {33, "r19", false, false, false}, // the set-up plan window, left by its ESC
        {21, "r12", false, true, false},  // a display toggle keeps its state
        {21, "r15", false, false, false}, // storing the view stores its show statement, the button springs back
        {20, "r3", false, false, true},   // a view command springs back, the view bar stays
        {20, "r20", false, true, true},   // collision control is a switch
        {20, "r6", false, true, true},    // a mouse tool keeps its button down while it runs
        {11, "r6", false, false, false},  // the picture export, its rectangle cancelled
    };
    JanelaPrincipal& j = iniciar("");
    // The NC output commands are on once a program has written CL output.
    habilitarComandosSaidaNC(true);
    const std::string naoHabilitada = obterMensagemGeral(37);
    std::string statusDuranteComando;
    for (const CasoDespacho& caso : casos) {
        roteiro::limpar();
        statusDuranteComando.clear();
        // While the command runs (its box is up), panel 1 shows the hint.
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "",
                                           [&] { statusDuranteComando = j.janela.textoStatus(1); }});
        // A command that asks for a rectangle on the sketch is cancelled by a right press.
        // A sketch tool's parameter panel is cancelled.
        roteiro::responderSempre("parametros", {"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
        roteiro::responderSempre("selecao", {"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
        // A shape picker is left with ESC.
        roteiro::responderSempre("botoes", {"botoes", 0, "", nullptr});
        roteiro::responderSempre("retangulo", {"retangulo", 0, "", [&] {
                                                   j.janela.superficie().simularMouse(
                                                       plataforma::SuperficieImagem::EventoMouse::pressionar, 2, 0, 5, 5);
                                               }});
        roteiro::responderSempre("plano", {"plano", 0, "", [] { janelaPlanoMontagem().janela.clicarEsc(); }});
        plataforma::BarraFerramentas& barra = j.tb(caso.grupo);
        barra.definirVisivel(true);
        const int botao = barra.indice(caso.chave);
        ASSERT_GT(botao, 0) << caso.grupo << caso.chave;
        barra.clicar(botao);
        const auto caixas = caixasMostradas();
        EXPECT_EQ(!caixas.empty() && caixas[0].find(naoHabilitada) != std::string::npos, caso.caixa37)
            << caso.grupo << caso.chave << (caixas.empty() ? "" : caixas[0]);
        EXPECT_EQ(barra.valor(botao), caso.pressionado) << caso.grupo << caso.chave;
        EXPECT_EQ(barra.visivel(), caso.barraVisivel) << caso.grupo << caso.chave;
        if (caso.grupo != 20) {
            EXPECT_EQ(j.janela.textoStatus(1), "") << caso.grupo << caso.chave;
            if (caso.caixa37) EXPECT_EQ(statusDuranteComando, barra.dica(botao)) << caso.grupo << caso.chave;
        }
        if (barra.valor(botao)) barra.clicar(botao);
    }
}

// The commands that work on CL output are off until a program writes some,
// and off again at the next new session; the post-processor call only with a
// post-processor in the POS folder.
TEST_F(JanelaTeste, NcOutputCommandsFollowTheCuttingState) {
    JanelaPrincipal& j = iniciar("");
    struct Comando {
        const char* secao;
        int32_t linha;
        bool posProcessador;
    };
    const Comando comandos[] = {{"SIMU", 1, false}, {"TEC", 15, false}, {"TEC", 16, false},
                                {"TEC", 18, false}, {"TEC", 19, false}, {"TEC", 20, true}};
    auto verificar = [&](bool saida, bool posProcessador, const char* quando) {
        for (const Comando& c : comandos) {
            const bool esperado = c.posProcessador ? posProcessador : saida;
            const int item = j.itemMenuDaLinha(c.secao, c.linha);
            ASSERT_GT(item, 0) << c.secao << c.linha;
            EXPECT_EQ(j.janela.menuHabilitado(item), esperado) << quando << " " << c.secao << c.linha;
            const int botao = j.tb(33).indice("r" + std::to_string(c.linha));
            if (botao) EXPECT_EQ(j.tb(33).habilitado(botao), esperado) << quando << " button r" << c.linha;
        }
    };
    verificar(false, false, "at start");
    for (const char* linha : {"P1 = X0, Y0", "PF1, PFRET, B100, H50, P1", "BLANK, W1000, H500, DP5",
                              "TOOL, D2, LASER", "CUT1 = PF1, OFF1"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    verificar(true, false, "after a cut");
    habilitarComandosSaidaNC(false);
    verificar(false, false, "switched off");
    const fs::path pos = fs::path(plataforma::caminhoNativo(diretoriosSistema[0] + "\\Sarpel\\POS"));
    fs::create_directories(pos);
    escreverArquivo((pos / "MACHINE.EXE").string(), "#!/bin/sh\n");
    habilitarComandosSaidaNC(true);
    verificar(true, true, "with a post-processor");
    iniciarNovaSessao();
    verificar(false, false, "after a new session");
}

// A kept cut origin switches the cut-origin command off, on the technology
// menu and on its bar, for the rest of the run; the next work-file set-up (a
// new session) switches it on again.
TEST_F(JanelaTeste, TheCutOriginCommandIsOffWhileACutOriginIsKept) {
    auto verificar = [](bool esperado, const char* quando) {
        JanelaPrincipal& j = janelaPrincipal();
        const int item = j.itemMenuDaLinha("PTEC", 9);
        ASSERT_GT(item, 0);
        EXPECT_EQ(j.janela.menuHabilitado(item), esperado) << quando;
        const int botao = j.tb(30).indice("r9");
        ASSERT_GT(botao, 0);
        EXPECT_EQ(j.tb(30).habilitado(botao), esperado) << quando;
        // The rest of the technology parameters stay as they were.
        EXPECT_TRUE(j.janela.menuHabilitado(j.itemMenuDaLinha("PTEC", 8))) << quando;
        EXPECT_TRUE(j.tb(30).habilitado(j.tb(30).indice("r8"))) << quando;
    };
    // Run from the command line, as the user opens it.
    iniciar(escreverPrograma("origem.kvc", "P1 = X0, Y0\r\nCYCLE1\r\nORCOR, A0\r\nENDC\r\n"));
    for (const auto& caixa : caixasMostradas()) ADD_FAILURE() << caixa;
    ASSERT_TRUE(estadoCorte.origemCorteGuardada);
    verificar(false, "after a run with a cut origin");
    iniciarNovaSessao();
    verificar(true, "after a new session");
    // Run again in the window: the set-up puts it on, the statement off again.
    ASSERT_EQ(executarPrograma(-1, false), 0);
    verificar(false, "after the second run");
    // A program without a cut origin leaves it on.
    limparEditorPrograma();
    ASSERT_EQ(executarLinha("P1 = X0, Y0", ModoLinha::gravar), 0);
    ASSERT_EQ(executarPrograma(-1, false), 0);
    verificar(true, "after a run without one");
}

TEST_F(JanelaTeste, PostProcessingKeysRunWithPaintReleasedAndRedraw) {
    JanelaPrincipal& j = iniciar("");
    plataforma::BarraFerramentas& vista = j.tb(20);
    const int pintar = vista.indice("r19");
    ASSERT_GT(pintar, 0);
    vista.definirValor(pintar, true);
    bool pintadoDuranteComando = true;
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "",
                                       [&] { pintadoDuranteComando = vista.valor(pintar); }});
    // The keys run their commands (the set-up plan window, left by its
    // ESC). The plot without any cutting output says there is no tool path.
    struct Caso {
        const char* chave;
        float caixa;    // the message of the one box shown, 0 none
        bool listagem;  // the ISO listing opens in the text window
    };
    for (const Caso& c : {Caso{"r15", 0, true}, Caso{"r16", 51.4f, false}, Caso{"r17", 0, false},
                          Caso{"r19", 0, false}, Caso{"r1", 1500.1f, false},
                          Caso{"r2", 1500.1f, false}}) {
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "",
                                           [&] { pintadoDuranteComando = vista.valor(pintar); }});
        bool listou = false;
        roteiro::responderSempre("plano", {"plano", 0, "", [&] {
                                               pintadoDuranteComando = vista.valor(pintar);
                                               janelaPlanoMontagem().janela.clicarEsc();
                                           }});
        std::string legendaListagem;
        if (c.listagem)
            roteiro::acrescentar({"texto", plataforma::respostaCancelar, {}, [&] {
                                      listou = true;
                                      legendaListagem = janelaDeTexto().Caption;
                                      pintadoDuranteComando = vista.valor(pintar);
                                  }});
        pintadoDuranteComando = true;
        j.executarFuncaoDoBotao(33, c.chave);
        EXPECT_EQ(listou, c.listagem) << c.chave;
        // The listing is not saved: its caption names the file END writes.
        if (c.listagem)
            EXPECT_NE(legendaListagem.find(plataforma::juntarCaminho(diretoriosSistema[3], "EDM.ISO")),
                      std::string::npos)
                << legendaListagem;
        if (c.listagem || std::string(c.chave) == "r19") EXPECT_FALSE(pintadoDuranteComando) << c.chave;
        const auto caixas = caixasMostradas();
        ASSERT_EQ(caixas.size(), c.caixa != 0 ? 1u : 0u) << c.chave;
        if (c.caixa != 0) {
            EXPECT_NE(caixas[0].find(obterMensagemGeral(codigoDeTeste(c.caixa))), std::string::npos) << c.chave;
            EXPECT_FALSE(pintadoDuranteComando) << c.chave;
        }
        EXPECT_TRUE(vista.valor(pintar)) << c.chave;
    }
    // The technology menu's post-processing items reach the same commands
    // once a program has written CL output.
    habilitarComandosSaidaNC(true);
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    // The job list on an empty sheet offers a sheet file first; cancelled,
    // the window shows the empty sheet, closed by its Exit.
    const int lista = j.itemMenuDaLinha("TEC", 18);
    ASSERT_GT(lista, 0);
    bool pintadoNaFolha = true;
    roteiro::acrescentar({"arquivoTipo", plataforma::respostaCancelar, "", nullptr});
    roteiro::acrescentar({"processo", 0, "", [&] {
                              pintadoNaFolha = vista.valor(pintar);
                              JanelaFolhaProcesso& f = janelaFolhaProcesso();
                              f.janela.escolherMenu(f.itemMenu(f.menuArquivo(), "r5"));
                          }});
    j.janela.escolherMenu(lista);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_FALSE(pintadoNaFolha);
    EXPECT_TRUE(vista.valor(pintar));
    EXPECT_TRUE(caixasMostradas().empty());
    const int plano = j.itemMenuDaLinha("TEC", 19);
    ASSERT_GT(plano, 0);
    bool planoAberto = false;
    roteiro::acrescentar({"plano", 0, "", [&] {
                              planoAberto = janelaPlanoMontagem().janela.aberta();
                              janelaPlanoMontagem().janela.clicarEsc();
                          }});
    j.janela.escolherMenu(plano);
    EXPECT_TRUE(planoAberto);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());
}

TEST_F(JanelaTeste, MenuItemsRunTheSameCommandAsTheirButtons) {
    JanelaPrincipal& j = iniciar("");
    // A display item and its button stay in step both ways.
    const int eixos = j.itemMenuDaLinha("RDS", 7);
    ASSERT_GT(eixos, 0);
    const int botao = j.tb(21).indice("r7");
    j.janela.escolherMenu(eixos);
    EXPECT_FALSE(j.janela.menuMarcado(eixos));
    EXPECT_FALSE(j.tb(21).valor(botao));
    j.janela.escolherMenu(eixos);
    EXPECT_TRUE(j.janela.menuMarcado(eixos));
    EXPECT_TRUE(j.tb(21).valor(botao));
    j.tb(21).clicar(botao);
    EXPECT_FALSE(j.janela.menuMarcado(eixos));
    // The tree item hides and shows the right-hand panel.
    j.janela.escolherMenu(j.itemMenuDaLinha("RDS", 14));
    EXPECT_FALSE(j.janela.painelDireitoVisivel());
    j.janela.escolherMenu(j.itemMenuDaLinha("RDS", 14));
    EXPECT_TRUE(j.janela.painelDireitoVisivel());
    // A geometry item: the same tool (its panel cancelled), the bar closed,
    // the button released.
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    roteiro::acrescentar({"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
    j.tb(1).definirVisivel(true);
    j.janela.escolherMenu(j.itemMenuDaLinha("EGEO", 9));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_FALSE(j.tb(1).visivel());
    EXPECT_FALSE(j.tb(1).valor(j.tb(1).indice("r9")));
}

// ---------------------------------------------------------------- File menu

// A recent file deleted since the list was written gives message 744 with
// its name and opens nothing, every time it is chosen; its entry stays where
// it was (the list is the user's record: the file may come back), also when
// the menu is brought up to date, and the other entries open as before.
TEST_F(JanelaTeste, DeletedRecentFileGives744AndKeepsItsEntry) {
    const std::string existe = escreverPrograma("existe.kvc");
    const std::string apagado = escreverPrograma("apagado.kvc", "P1, X1, Y1\r\n");
    gravarArquivoRecente(existe);
    gravarArquivoRecente(apagado);  // entry 1
    JanelaPrincipal& j = iniciar("");
    fs::remove(apagado);
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        j.mnuRecentFileClick(1);
        ASSERT_EQ(caixasMostradas().size(), static_cast<size_t>(vez));
        EXPECT_NE(caixasMostradas().back().find(obterMensagemGeral(744) + "\n" + apagado), std::string::npos);
        EXPECT_EQ(j.janela.titulo(), "Orvane - " + untitled());
        EXPECT_TRUE(filhos("p").empty());
        // The menu brought up to date, as after every command.
        j.atualizarMenuRecentes();
        EXPECT_EQ(localizarArquivoRecente(lerArquivosRecentes(), apagado), 1);
        EXPECT_EQ(estadoJanela().mnuRecentFile[1].Caption, "&1 - " + apagado);
        EXPECT_TRUE(estadoJanela().mnuRecentFile[1].Visible);
        ASSERT_TRUE(j.itemRecente(1));
        EXPECT_EQ(j.janela.legendaMenu(j.itemRecente(1)), "&1 - " + apagado);
        EXPECT_TRUE(j.janela.menuVisivel(j.itemRecente(1)));
    }
    j.mnuRecentFileClick(2);
    EXPECT_EQ(j.janela.titulo(), "Orvane - " + existe);
    EXPECT_EQ(filhos("p").size(), 3u);
    EXPECT_EQ(caixasMostradas().size(), 2u);
}

// After a restart the File menu shows the recent programs the settings file
// lists, before any Open stores one: the window starts with no menu state of
// the last session.
TEST_F(JanelaTeste, TheFileMenuListsTheRecentProgramsFromTheStart) {
    const std::string a = escreverPrograma("a.kvc"), b = escreverPrograma("b.kvc");
    // Nothing left in the menu's record by an earlier window.
    for (auto& item : estadoJanela().mnuRecentFile) item = EstadoJanela::ItemMenu{};
    estadoJanela().s2.Visible = false;
    ASSERT_TRUE(gravarListaRecentes({a, b}));
    JanelaPrincipal& j = iniciar("");
    const std::vector<std::string> esperadas = {"&1 - " + a, "&2 - " + b};
    for (size_t i = 1; i <= esperadas.size(); ++i) {
        const int item = j.itemRecente(static_cast<int>(i));
        ASSERT_TRUE(item);
        EXPECT_TRUE(j.janela.menuVisivelNaTela(item)) << i;
        EXPECT_EQ(j.janela.legendaMenu(item), esperadas[i - 1]);
    }
    EXPECT_FALSE(j.janela.menuVisivelNaTela(j.itemRecente(3)));
}

// A start without a program never takes over the untitled program an earlier
// session left with its lines: the new program gets a fresh untitled name,
// and New or No later never touch the old one.
TEST_F(JanelaTeste, StartWithoutAProgramNeverOverwritesTheUntitledProgram) {
    std::string linhas;
    for (int i = 1; i <= 19; ++i) linhas += "P" + std::to_string(i) + ", X" + std::to_string(i) + ", Y0\r\n";
    // The names are those of the English tables, read before the editor loads them.
    const std::string antigo = plataforma::juntarCaminho(diretorioPROG, "NoName.kvc");
    escreverArquivo(antigo, linhas);
    JanelaPrincipal& j = iniciar("");
    const std::string novo = plataforma::juntarCaminho(diretorioPROG, "NoName1.kvc");
    EXPECT_EQ(j.janela.titulo(), "Orvane - " + novo);
    EXPECT_TRUE(filhos("p").empty());
    j.janela.caixaTeclado().digitarEConfirmar("P1, X1, Y1");
    EXPECT_EQ(lerArquivo(antigo), linhas);
    EXPECT_NE(lerArquivo(novo).find("P1, X1, Y1"), std::string::npos);
    // New asks for the untitled program with a line; No discards that one
    // only, and the next new program takes its free name again.
    // The untitled program is a recent file from its first stored line.
    EXPECT_EQ(localizarArquivoRecente(lerArquivosRecentes(), novo), 1);
    roteiro::limpar();
    roteiro::responderCaixa(plataforma::respostaNao);
    j.janela.escolherMenu(j.itemMenuDaLinha("ARQ", 1));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_FALSE(fs::exists(novo));
    // Its file gone, it leaves the recent files and their menu.
    EXPECT_EQ(localizarArquivoRecente(lerArquivosRecentes(), novo), 0);
    for (int i = 1; i <= 8; ++i) {
        const auto& item = estadoJanela().mnuRecentFile[static_cast<size_t>(i)];
        if (item.Visible) EXPECT_EQ(item.Caption.find(novo), std::string::npos) << item.Caption;
    }
    EXPECT_EQ(lerArquivo(antigo), linhas);
    EXPECT_EQ(j.janela.titulo(), "Orvane - " + novo);
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, 0);
}

// Save as of an untitled program: the program is the saved one from then
// on, at the top of the File menu's recent files; the untitled program's
// file, which holds nothing the new one does not, leaves the program folder,
// and its entry leaves the menu.
TEST_F(JanelaTeste, SaveAsOfAnUntitledProgramLeavesNoUntitledFileBehind) {
    JanelaPrincipal& j = iniciar("");
    const std::string semNome = arquivosSessao().nomePROG;
    ASSERT_TRUE(ehNomeSemNome(semNome)) << semNome;
    j.janela.caixaTeclado().digitarEConfirmar("P1, X1, Y1");
    EXPECT_EQ(localizarArquivoRecente(lerArquivosRecentes(), semNome), 1);
    const std::string novo = escreverPrograma("salvo/peca.kvc", "");
    fs::remove(novo);
    roteiro::limpar();
    responderComoUsuario();
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, novo, nullptr});
    j.janela.escolherMenu(j.itemMenuDaLinha("ARQ", 4));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(arquivosSessao().nomePROG, novo);
    EXPECT_NE(lerArquivo(novo).find("P1, X1, Y1"), std::string::npos);
    EXPECT_FALSE(fs::exists(semNome));
    // What the File menu shows.
    std::vector<std::string> vistos;
    for (int i = 1; i <= 8; ++i)
        if (j.itemRecente(i) && j.janela.menuVisivel(j.itemRecente(i))) vistos.push_back(j.janela.legendaMenu(j.itemRecente(i)));
    ASSERT_GE(vistos.size(), 1u);
    EXPECT_EQ(vistos[0], "&1 - " + novo);
    for (const std::string& v : vistos) EXPECT_EQ(v.find(semNome), std::string::npos) << v;
    EXPECT_EQ(localizarArquivoRecente(lerArquivosRecentes(), semNome), 0);
}

// New on an untitled program with lines, answered Yes and saved under a
// name: the untitled file goes as after Save as, and the new program's own
// untitled file is the only one left in the folder. An untitled file that
// holds other lines than the saved program (written meanwhile by another
// session) stays.
TEST_F(JanelaTeste, NewAnsweredYesLeavesOnlyTheNewProgramsUntitledFile) {
    JanelaPrincipal& j = iniciar("");
    for (const bool outroConteudo : {false, true}) {
        SCOPED_TRACE(outroConteudo ? "the untitled file holds other lines" : "the untitled file holds the saved lines");
        const std::string semNome = arquivosSessao().nomePROG;
        ASSERT_TRUE(ehNomeSemNome(semNome)) << semNome;
        j.janela.caixaTeclado().digitarEConfirmar("P1, X1, Y1");
        const std::string novo = escreverPrograma(outroConteudo ? "salvo/b.kvc" : "salvo/a.kvc", "");
        fs::remove(novo);
        roteiro::limpar();
        responderComoUsuario();
        roteiro::responderCaixa(plataforma::respostaSim);
        roteiro::acrescentar({"arquivo", plataforma::respostaOk, novo, [&] {
                                  if (outroConteudo) escreverArquivo(semNome, "P7, X7, Y7\r\n");
                              }});
        j.janela.escolherMenu(j.itemMenuDaLinha("ARQ", 1));
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_NE(lerArquivo(novo).find("P1, X1, Y1"), std::string::npos);
        EXPECT_EQ(fs::exists(semNome), outroConteudo);
        if (outroConteudo) EXPECT_EQ(lerArquivo(semNome), "P7, X7, Y7\r\n");
        // The untitled files left in the folder: the new program's, and the
        // one kept with other lines.
        std::vector<std::string> semNomes;
        for (const auto& f : fs::directory_iterator(fs::path(semNome).parent_path()))
            if (ehNomeSemNome(f.path().string()) && fs::file_size(f.path()) > 0) semNomes.push_back(f.path().string());
        EXPECT_EQ(semNomes.size(), outroConteudo ? 1u : 0u);
    }
}

// New from a named program: no question, and an untitled program with lines
// on disk stays as it is; the new one takes the next free untitled name.
TEST_F(JanelaTeste, NewFromANamedProgramKeepsAnUntitledProgramOnDisk) {
    // Opening a program makes its folder the program folder, where New
    // makes the new untitled program.
    const std::string antigo = pasta_ / "NoName.kvc";
    escreverArquivo(antigo, "P7, X7, Y7\r\n");
    JanelaPrincipal& j = iniciar(escreverPrograma("nomeado.kvc"));
    roteiro::limpar();
    responderComoUsuario();
    j.arquivoClick("r1");
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_EQ(lerArquivo(antigo), "P7, X7, Y7\r\n");
    const std::string novo = pasta_ / "NoName1.kvc";
    EXPECT_EQ(j.janela.titulo(), "Orvane - " + novo);
    j.janela.caixaTeclado().digitarEConfirmar("P2, X2, Y2");
    EXPECT_EQ(lerArquivo(antigo), "P7, X7, Y7\r\n");
    EXPECT_NE(lerArquivo(novo).find("P2, X2, Y2"), std::string::npos);
}

// New on an untitled program with a line, answered Yes, then a name the
// save does not give: the program stays open and untouched under its old
// name, and its next statement is stored there. A failed write names the
// path it could not write; no folder of it is remembered for the next new
// program. A name that can be written saves it and New goes on.
TEST_F(JanelaTeste, ASaveBeforeNewThatDoesNotHappenLeavesTheProgramAsItWas) {
    struct Caso {
        const char* nome;
        int respostaDialogo;
        std::string caminho;
        bool salvo;
    };
    const std::string semPasta = pasta_ / "missing/part.v1.2.kvc";
    const std::string bom = pasta_ / "part.v1.2.kvc";
    const Caso casos[] = {
        {"a folder that does not exist", plataforma::respostaOk, semPasta, false},
        {"the name dialog cancelled", plataforma::respostaCancelar, bom, false},
        {"a folder that takes it", plataforma::respostaOk, bom, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = iniciar("");
        const std::string antigo = arquivosSessao().nomePROG;
        j.janela.caixaTeclado().digitarEConfirmar("P1, X1, Y1");
        ASSERT_EQ(documentoAtual.programa.ultimaLinha, 1);
        roteiro::limpar();
        responderComoUsuario();
        roteiro::responderCaixa(plataforma::respostaSim);
        roteiro::acrescentar({"arquivo", c.respostaDialogo, c.caminho, nullptr});
        j.janela.escolherMenu(j.itemMenuDaLinha("ARQ", 1));
        EXPECT_TRUE(roteiro::vazio());
        std::vector<std::string> caixas = caixasMostradas();
        ASSERT_FALSE(caixas.empty());
        caixas.erase(caixas.begin());  // the save question
        if (c.salvo) {
            EXPECT_TRUE(caixas.empty());
            EXPECT_NE(lerArquivo(bom).find("P1, X1, Y1"), std::string::npos);
            EXPECT_EQ(documentoAtual.programa.ultimaLinha, 0);
            EXPECT_NE(arquivosSessao().nomePROG, bom);
            encerrarJanela();
            limparEditorPrograma();
            continue;
        }
        if (c.respostaDialogo == plataforma::respostaOk) {
            ASSERT_EQ(caixas.size(), 1u);
            EXPECT_NE(caixas[0].find(semPasta), std::string::npos) << caixas[0];
        } else {
            EXPECT_TRUE(caixas.empty());
        }
        EXPECT_FALSE(fs::exists(pasta_ / "missing"));
        EXPECT_EQ(arquivosSessao().nomePROG, antigo);
        EXPECT_EQ(j.janela.titulo(), "Orvane - " + antigo);
        EXPECT_EQ(documentoAtual.programa.ultimaLinha, 1);
        EXPECT_EQ(documentoAtual.numPontos, 1);
        EXPECT_EQ(diretorioPROG.find("missing"), std::string::npos) << diretorioPROG;
        // The program goes on where it was.
        roteiro::limpar();
        responderComoUsuario();
        limparErro("");
        j.janela.caixaTeclado().digitarEConfirmar("P2, X2, Y2");
        EXPECT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
        const std::string texto = lerArquivo(antigo);
        EXPECT_NE(texto.find("P1, X1, Y1"), std::string::npos);
        EXPECT_NE(texto.find("P2, X2, Y2"), std::string::npos);
        encerrarJanela();
        limparEditorPrograma();
        fs::remove(antigo);
    }
}

// A restart after an untitled program got a line and a named program in
// another folder was opened: the new untitled program takes the next free
// untitled name in the PROG working folder, not in the folder of the program
// opened last, and the earlier untitled program is among the recent files.
TEST_F(JanelaTeste, ARestartTakesTheNextUntitledNameInTheProgramFolder) {
    const std::string prog = diretoriosSistema[1];
    const std::string primeiro = plataforma::juntarCaminho(prog, "NoName.kvc");
    {
        JanelaPrincipal& j = iniciar("");
        EXPECT_EQ(arquivosSessao().nomePROG, primeiro);
        j.janela.caixaTeclado().digitarEConfirmar("P1, X1, Y1");
    }
    encerrarJanela();
    limparEditorPrograma();
    responderComoUsuario();
    iniciar(escreverPrograma("outra/nomeado.kvc"));
    encerrarJanela();
    limparEditorPrograma();
    responderComoUsuario();
    iniciar("");
    EXPECT_EQ(arquivosSessao().nomePROG, plataforma::juntarCaminho(prog, "NoName1.kvc"));
    EXPECT_NE(lerArquivo(primeiro).find("P1, X1, Y1"), std::string::npos);
    bool nosRecentes = false;
    for (int i = 1; i <= 8; ++i) {
        const std::string& legenda = estadoJanela().mnuRecentFile[static_cast<size_t>(i)].Caption;
        if (legenda.size() >= primeiro.size() && legenda.substr(legenda.size() - primeiro.size()) == primeiro)
            nosRecentes = true;
    }
    EXPECT_TRUE(nosRecentes);
}

// Create CLF after a cut: the CL output is closed and one box names the CLF
// folder, where the finished work files now are; in a program that cut
// nothing it says there is nothing to write.
TEST_F(JanelaTeste, CreateClfSaysWhereTheWorkFilesAre) {
    const std::string peca = "P1 = X0, Y0\r\nP5 = X-10, Y25\r\nPF1, PFRET, B100, H50, P1\r\n";
    for (const bool comCorte : {true, false}) {
        SCOPED_TRACE(comCorte);
        const std::string corte =
            comCorte ? "BLANK, W1000, H500, DP5\r\nTOOL, D2, LASER\r\nCUT1 = PF1, SP5, OFF1\r\n" : "";
        JanelaPrincipal& j = iniciar(escreverPrograma("corte.kvc", peca + corte));
        ASSERT_EQ(ultimoErro.numeroErro, 0) << ultimoErro.textoErro1;
        roteiro::limpar();
        responderComoUsuario();
        j.executarFuncaoDoBotao(33, "r16");
        const std::vector<std::string> caixas = caixasMostradas();
        ASSERT_EQ(caixas.size(), 1u);
        if (comCorte) {
            EXPECT_NE(caixas[0].find(obterMensagemGeral(CodigoMensagem{51, 3}) + "\n" + diretoriosSistema[3]),
                      std::string::npos)
                << caixas[0];
            EXPECT_GT(fs::file_size(plataforma::juntarCaminho(diretoriosSistema[3], "CLF3")), 0u);
        } else {
            EXPECT_EQ(caixas[0], obterMensagemGeral(CodigoMensagem{51, 4}));
        }
        encerrarJanela();
        limparEditorPrograma();
    }
}

// New and Open reset the view: a view zoomed into a corner and a pointer
// left as the cross give way, for New, to the starting view (about the
// origin, 240 units high) and the pencil; for Open, to the view fitted to
// the drawing opened (its two points, (0, 0) and (400, 300), in sight about
// its middle, filling most of the view one way).
TEST_F(JanelaTeste, NewAndOpenResetTheViewAndThePencil) {
    const std::string programa = escreverPrograma("inteiro.kvc", "P1, X0, Y0\r\nP2, X400, Y300\r\n");
    JanelaPrincipal& j = iniciar(programa);
    plataforma::processarEventos();
    const auto aproximar = [] {
        vistas[0].altura = 2;
        vistas[0].centroX = 400;
        vistas[0].centroY = 300;
        plataforma::definirCursor(plataforma::Cursor::cruz);
    };
    const auto inicial = [](const char* comando) {
        SCOPED_TRACE(comando);
        EXPECT_EQ(vistas[0].altura, 240);
        EXPECT_EQ(vistas[0].centroX, 0);
        EXPECT_EQ(vistas[0].centroY, 0);
    };
    aproximar();
    abrirPeloMenu(j, programa);
    {
        const Vista& v = vistas[0];
        EXPECT_NEAR(v.centroX, 200, 1e-3);
        EXPECT_NEAR(v.centroY, 150, 1e-3);
        const double meiaLargura = v.altura * v.larguraPixels / v.alturaPixels / 2, meiaAltura = v.altura / 2.0;
        EXPECT_GE(meiaLargura, 200);
        EXPECT_GE(meiaAltura, 150);
        EXPECT_TRUE(meiaLargura < 2 * 200 || meiaAltura < 2 * 150) << meiaLargura << " " << meiaAltura;
    }
    EXPECT_EQ(documentoAtual.numPontos, 2);
    aproximar();
    j.arquivoClick("r1");
    EXPECT_TRUE(caixasMostradas().empty());
    inicial("New");
    EXPECT_EQ(plataforma::cursorAtual(), plataforma::Cursor::lapis);
}

// A program opened by the editor's Open and run by its F5, or by File >
// Open, is shown as its own: the view fitted to its drawing (not the last
// program's view), no emphasis of the last program's picks, and the status
// bar and the grid free of the line of the node shown before, even where the
// new program has a node of the same name.
TEST_F(JanelaTeste, AProgramOpenedIsShownWithNothingOfTheLastOne) {
    const std::string primeiro = escreverPrograma("primeiro.kvc", "P1, X0, Y0\r\nP2, X4000, Y-3000\r\nL1 = P1, P2\r\n");
    const std::string segundo = escreverPrograma("segundo.kvc", "P1, X10, Y10\r\nP2, X50, Y30\r\nL1, P1, P2\r\n");
    for (const bool peloEditor : {true, false}) {
        SCOPED_TRACE(peloEditor ? "editor's Open and F5" : "File > Open");
        JanelaPrincipal& j = iniciar(primeiro);
        plataforma::processarEventos();
        plataforma::Arvore& arvore = estadoJanela().TreeView1;
        j.janela.arvore().clicarNo(arvore.localizar("L1"));
        ASSERT_EQ(j.janela.textoStatus(1), "L1 = P1, P2");
        ASSERT_EQ(perfilRealcado.elementosAtivos, 1);
        roteiro::limpar();
        responderComoUsuario();
        if (peloEditor) {
            // The editor opens the second program and F5 closes it.
            roteiro::acrescentar({"editor", passoEditorFechar, "", [&segundo] {
                                      std::string nome = segundo;
                                      editorPrograma().abrirArquivo(nome);
                                  }});
            j.arquivoClick("r5");
            EXPECT_TRUE(roteiro::vazio());
        } else {
            abrirPeloMenu(j, segundo);
        }
        EXPECT_EQ(documentoAtual.tabelaPontos.at(2).x, 50);
        const Vista& v = vistas[0];
        EXPECT_NEAR(v.centroX, 30, 1e-3);
        EXPECT_NEAR(v.centroY, 20, 1e-3);
        const double meiaLargura = v.altura * v.larguraPixels / v.alturaPixels / 2, meiaAltura = v.altura / 2.0;
        EXPECT_GE(meiaLargura, 20);
        EXPECT_GE(meiaAltura, 10);
        EXPECT_TRUE(meiaLargura < 2 * 20 || meiaAltura < 2 * 10) << meiaLargura << " " << meiaAltura;
        EXPECT_EQ(realceAtivo, 0);
        EXPECT_NE(j.janela.textoStatus(1), "L1 = P1, P2");
        for (int l = 0; l < j.janela.grade().linhas(); ++l)
            for (int c = 0; c < j.janela.grade().colunas(); ++c)
                EXPECT_EQ(j.janela.grade().texto(l, c).find("4000"), std::string::npos) << l << "," << c;
        encerrarJanela();
        limparEditorPrograma();
    }
}

// A program run again keeps the view the user has now, whichever road runs
// it: System > Reprocess, F5 on the sketch, or the editor closed by F5 on a
// changed program (Yes to saving it). A view an earlier run kept (zoomed
// out, then Reprocess) never comes back after the user has left it (Zoom
// All).
TEST_F(JanelaTeste, ARunAgainKeepsTheViewTheUserHasNow) {
    const std::string texto = "P1, X0, Y0\r\nP2, X400, Y300\r\nL1 = P1, P2\r\n";
    const std::string linha = "C1, X200, Y150, R20\r\n";
    struct Caso {
        const char* nome;
        std::function<void(JanelaPrincipal&)> rodar;
    };
    const std::vector<Caso> casos = {
        {"System > Reprocess", [](JanelaPrincipal& j) { j.janela.escolherMenu(j.itemMenuDaLinha("SIST", 1)); }},
        {"F5 on the sketch", [](JanelaPrincipal& j) { j.janela.superficie().simularTecla(116, 0); }},
        {"the editor's F5", [&texto, &linha](JanelaPrincipal& j) {
             roteiro::responderSempre("caixa", {"caixa", plataforma::respostaSim, "", nullptr});
             roteiro::acrescentar({"editor", passoEditorFechar, "", [&texto, &linha] {
                                       editorPrograma().rtb.definirTexto(texto + linha);
                                       editorPrograma().modificado = true;
                                   }});
             j.arquivoClick("r5");
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        JanelaPrincipal& j = iniciar(escreverPrograma("vista.kvc", texto));
        roteiro::limpar();
        responderComoUsuario();
        // An earlier run keeps a view the user then leaves.
        j.executarBotaoVista("r2");
        j.executarBotaoVista("r2");
        j.janela.escolherMenu(j.itemMenuDaLinha("SIST", 1));
        const Vista afastada = vistas[0];
        j.executarBotaoVista("r4");
        const Vista tudo = vistas[0];
        ASSERT_GT(afastada.altura, 1.5 * tudo.altura);
        c.rodar(j);
        plataforma::processarEventos();
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_NEAR(vistas[0].altura, tudo.altura, 1e-9 * tudo.altura);
        EXPECT_NEAR(vistas[0].centroX, tudo.centroX, 1e-9 * tudo.altura);
        EXPECT_NEAR(vistas[0].centroY, tudo.centroY, 1e-9 * tudo.altura);
        // The circle the editor added is shown, its branch checked though it
        // held nothing before the run.
        if (documentoAtual.numCirculos > 0) {
            const plataforma::Arvore& arvore = estadoJanela().TreeView1;
            EXPECT_TRUE(arvore.marcado(arvore.localizar("c")));
            EXPECT_TRUE(arvore.marcado(arvore.localizar("C1")));
        }
        encerrarJanela();
        limparEditorPrograma();
    }
}

// A failing program on the command line: the splash is hidden before the
// program runs, so its error box is not covered by it.
TEST_F(JanelaTeste, TheSplashIsHiddenBeforeTheCommandLinesProgramRuns) {
    const std::string programa = escreverPrograma("falha.kvc", "P1, X10, Y20\r\nL1, P1, P99\r\n");
    plataforma::JanelaAbertura splash;
    splash.mostrar();
    ASSERT_TRUE(splash.visivel());
    std::vector<bool> abertaNaCaixa;
    roteiro::limpar();
    responderComoUsuario();
    roteiro::acrescentar({"caixa", plataforma::respostaOk, "", [&] { abertaNaCaixa.push_back(splash.visivel()); }});
    roteiro::acrescentar({"editor", passoEditorFechar, "", nullptr});
    iniciarJanelas(programa, &splash);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(abertaNaCaixa, std::vector<bool>{false});
    EXPECT_FALSE(splash.visivel());
    EXPECT_FALSE(janelaPrincipal().esconderAbertura) << "the splash outlives the start-up";
}

// The splash has the pointer while the program starts: it stands on the
// splash and each tenth tick of the loading moves it a pixel on; once the
// main window is there the pointer is the window's (the pencil) and the
// ticks leave it alone.
TEST_F(JanelaTeste, TheSplashLeadsThePointerUntilTheMainWindowTakesIt) {
    plataforma::JanelaAbertura splash;
    splash.mostrar();
    EXPECT_TRUE(splash.temPonteiro());
    const plataforma::PontoTela antes = plataforma::posicaoPonteiroTela();
    for (int i = 0; i < 25; ++i) splash.tique();
    const plataforma::PontoTela depois = plataforma::posicaoPonteiroTela();
    EXPECT_EQ(depois.x, antes.x + 2);
    EXPECT_EQ(depois.y, antes.y);
    roteiro::limpar();
    responderComoUsuario();
    iniciarJanelas("", &splash);
    EXPECT_FALSE(splash.temPonteiro());
    EXPECT_EQ(plataforma::cursorAtual(), plataforma::Cursor::lapis);
    const plataforma::PontoTela entregue = plataforma::posicaoPonteiroTela();
    for (int i = 0; i < 25; ++i) splash.tique();
    EXPECT_EQ(plataforma::posicaoPonteiroTela().x, entregue.x);
}

// What the user sees of paths is native: the caption, the untitled name, the
// recent files (also an entry stored in the Windows style) and the folders
// of the settings file hold no backslash; names may hold several dots.
TEST_F(JanelaTeste, PathsShownAreNative) {
    const std::string programa = escreverPrograma("v1.2/peca.v2.kvc");
    {
        JanelaPrincipal& j = iniciar("");
        EXPECT_EQ(j.janela.titulo().find('\\'), std::string::npos) << j.janela.titulo();
        EXPECT_EQ(j.janela.titulo(), "Orvane - " + diretorioPROG + "/NoName.kvc");
    }
    encerrarJanela();
    limparEditorPrograma();
    std::string caminhoWindows = programa;
    std::replace(caminhoWindows.begin(), caminhoWindows.end(), '/', '\\');
    gravarArquivoRecente("C:" + caminhoWindows);
    JanelaPrincipal& j = iniciar(programa);
    EXPECT_EQ(j.janela.titulo(), "Orvane - " + programa);
    EXPECT_EQ(filhos("p").size(), 3u);
    // The entry stored in the Windows style was the same file: one entry.
    const std::string& primeira = estadoJanela().mnuRecentFile[1].Caption;
    ASSERT_GE(primeira.size(), programa.size());
    EXPECT_EQ(primeira.substr(primeira.size() - programa.size()), programa);
    EXPECT_EQ(primeira.find('\\'), std::string::npos) << primeira;
    EXPECT_EQ(estadoJanela().mnuRecentFile[2].Caption.find(programa), std::string::npos) << "a second entry for it";
    std::string ajustes;
    ASSERT_TRUE(plataforma::lerArquivoTexto(arquivoConfiguracao, ajustes));
    for (const std::string& linha : plataforma::separarLinhas(ajustes))
        if (linha.find("Directory") != std::string::npos) EXPECT_EQ(linha.find('\\'), std::string::npos) << linha;
    for (const std::string* pasta : {&diretorioPROG, &diretorioDXF, &diretorioEXEC, &diretorioBMP, &diretorioISO})
        EXPECT_TRUE(fs::is_directory(*pasta)) << *pasta;
    EXPECT_EQ(diretorioDXF, instalacao_->instalacao() + "/cad");
}

TEST_F(JanelaTeste, NewDeletesOnlyTheUntitledFile) {
    const std::string programa = escreverPrograma("nomeado.kvc");
    JanelaPrincipal& j = iniciar(programa);
    j.arquivoClick("r1");
    EXPECT_TRUE(plataforma::existeArquivo(programa));
    EXPECT_EQ(plataforma::lerArquivoBytes(programa, *std::make_unique<std::string>()), true);
    EXPECT_EQ(lerArquivo(programa), programaExemplo);
    EXPECT_EQ(j.janela.titulo(), "Orvane - " + untitled());
    EXPECT_TRUE(filhos("p").empty());
    // An untitled program with lines: No discards it and its file goes.
    j.janela.caixaTeclado().digitarEConfirmar("P1, X1, Y1");
    const std::string semNome = plataforma::caminhoNativo(untitled());
    ASSERT_TRUE(plataforma::existeArquivo(semNome));
    roteiro::limpar();
    roteiro::responderCaixa(plataforma::respostaNao);
    j.arquivoClick("r1");
    EXPECT_FALSE(plataforma::existeArquivo(semNome));
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, 0);
    // The question whose No deletes the file says so, and names the file.
    const std::vector<std::string> caixas = caixasMostradas();
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].find("No deletes"), std::string::npos) << caixas[0];
    EXPECT_NE(caixas[0].find(obterMensagemEditor(3)), std::string::npos) << caixas[0];
}

// New on an untitled program whose file may not be written: Yes saves under a
// new name, and the text reaches that file before the program is cleared.
TEST_F(JanelaTeste, NewKeepsTheTextWhenTheUntitledFileCannotBeSaved) {
    JanelaPrincipal& j = iniciar("");
    j.janela.caixaTeclado().digitarEConfirmar("P1, X1, Y1");
    const std::string semNome = plataforma::caminhoNativo(untitled());
    ASSERT_NE(lerArquivo(semNome).find("P1, X1, Y1"), std::string::npos);
    fs::permissions(semNome, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string novo = pasta_ / "salvo.kvc";
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    roteiro::responderCaixa(plataforma::respostaSim);
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, novo, nullptr});
    j.arquivoClick("r1");
    ASSERT_TRUE(plataforma::existeArquivo(novo));
    EXPECT_NE(lerArquivo(novo).find("P1, X1, Y1"), std::string::npos);
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, 0);
    EXPECT_TRUE(roteiro::vazio());
}

// ---------------------------------------------------------------- drawing exchange menu

// The imports of the external-geometry menu store their statement as a typed
// line would, and its geometry is in the document.
TEST_F(JanelaTeste, ExchangeMenuImportsStoreTheirStatement) {
    JanelaPrincipal& j = iniciar("");
    const std::string dxf = pasta_ / "traco.dxf";
    escreverArquivo(dxf, "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n11\r\n30\r\n21\r\n"
                         "40\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
    const std::string iso = pasta_ / "contorno.iso";
    escreverArquivo(iso, "G1 X0. Y0.\r\nX100.\r\nY50.\r\n");
    struct Caso {
        int32_t linha;
        std::string arquivo;
        std::string instrucao;
    };
    // The ISO import stores the lines it read after the comment naming the
    // file, and not its own statement as well (a rerun would draw them twice).
    const Caso casos[] = {{1, dxf, "DXF, \"" + dxf + "\", " + palavraChave(kw::NCT)}, {6, iso, "'" + iso}};
    for (const Caso& caso : casos) {
        roteiro::limpar();
        roteiro::acrescentar({"arquivo", plataforma::respostaOk, caso.arquivo, nullptr});
        roteiro::acrescentar({"parametros", 1, "", nullptr});  // the options as they come
        const int32_t linhasAntes = documentoAtual.programa.ultimaLinha;
        j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", caso.linha));
        EXPECT_TRUE(roteiro::vazio()) << caso.arquivo;
        EXPECT_TRUE(caixasMostradas().empty()) << caso.arquivo;
        ASSERT_GT(documentoAtual.programa.ultimaLinha, linhasAntes) << caso.arquivo;
        bool guardada = false;
        for (int32_t i = linhasAntes + 1; i <= documentoAtual.programa.ultimaLinha; ++i)
            guardada = guardada || documentoAtual.programa.linhas[static_cast<size_t>(i)].texto == caso.instrucao;
        EXPECT_TRUE(guardada) << caso.instrucao;
        EXPECT_NE(lerArquivo(plataforma::caminhoNativo(untitled())).find(caso.instrucao), std::string::npos);
    }
    EXPECT_EQ(lerArquivo(plataforma::caminhoNativo(untitled())).find("ISOPF"), std::string::npos);
    // The DXF line from (0, 0) to (30, 40), and the ISO moves' two lines.
    EXPECT_EQ(documentoAtual.numLinhas, 3);
}

// A drawing expanded into a new program is written as the program's first
// lines and arcs: its elements are numbered from 1, as a program typed from
// the start would number them, and each element once.
TEST_F(JanelaTeste, ADrawingExpandedIntoANewProgramIsNumberedFromOne) {
    JanelaPrincipal& j = iniciar("");
    std::string entidades;
    for (int k = 0; k < 4; ++k)
        entidades += "0\r\nLINE\r\n8\r\n0\r\n10\r\n" + std::to_string(10 * k) + "\r\n20\r\n0\r\n11\r\n" +
                     std::to_string(10 * k + 5) + "\r\n21\r\n7\r\n";
    for (int k = 0; k < 2; ++k)
        entidades += "0\r\nARC\r\n8\r\n0\r\n10\r\n" + std::to_string(100 + 30 * k) +
                     "\r\n20\r\n0\r\n40\r\n5\r\n50\r\n0\r\n51\r\n90\r\n";
    const std::string dxf = pasta_ / "expandir.dxf";
    escreverArquivo(dxf, "0\r\nSECTION\r\n2\r\nENTITIES\r\n" + entidades + "0\r\nENDSEC\r\n0\r\nEOF\r\n");
    roteiro::limpar();
    responderComoUsuario();
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, dxf, nullptr});
    roteiro::acrescentar({"parametros", 1, "\"" + dxf + "\"\n1", nullptr});  // expanded, all of it
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 1));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());
    std::vector<std::string> nomes;
    for (const std::string& t : textosDoPrograma())
        if (t.front() != '\'') nomes.push_back(aparar(t.substr(0, t.find_first_of(",="))));
    const std::string l = palavraChave(kw::naLinhaDe(kw::ELEM_P, tipoReta)),
                      c = palavraChave(kw::naLinhaDe(kw::ELEM_P, tipoCirculo));
    EXPECT_EQ(nomes, (std::vector<std::string>{l + "1", l + "2", l + "3", l + "4", c + "1", c + "2"}));
    EXPECT_EQ(documentoAtual.numLinhas, 4);
    EXPECT_EQ(documentoAtual.numCirculos, 2);
}

// A DWG drawing is converted first; the stored statement names the DXF file
// the converter wrote.
TEST_F(JanelaTeste, ExchangeMenuConvertsADwgBeforeItsStatement) {
    JanelaPrincipal& j = iniciar("");
    const std::string conversor = pasta_ / "conversor.sh";
    escreverArquivo(conversor, "#!/bin/sh\nprintf '0\\nSECTION\\n2\\nENTITIES\\n0\\nLINE\\n8\\n0\\n10\\n0\\n20\\n0\\n11\\n"
                               "3\\n21\\n4\\n0\\nENDSEC\\n0\\nEOF\\n' > \"${1%.*}.DXF\"\n");
    fs::permissions(conversor, fs::perms::owner_all);
    const std::string antes = programaConversorDWG;
    programaConversorDWG = conversor;
    const std::string dwg = pasta_ / "peca.dwg";
    escreverArquivo(dwg, "DWG");
    roteiro::limpar();
    roteiro::responderSempre("processo", {});
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, dwg, nullptr});
    roteiro::acrescentar({"parametros", 1, "", nullptr});
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 1));
    programaConversorDWG = antes;
    EXPECT_TRUE(caixasMostradas().empty());
    ASSERT_EQ(documentoAtual.programa.ultimaLinha, 1);
    EXPECT_EQ(documentoAtual.programa.linhas[1].texto, "DXF, \"" + (pasta_ / "peca.DXF") + "\", " + palavraChave(kw::NCT));
    EXPECT_EQ(documentoAtual.numLinhas, 1);
}

// During a run the pointer shows the busy pictures one after the other, one
// a second, and the stop key held meanwhile stops the run after the question.
TEST_F(JanelaTeste, ARunShowsTheBusyPicturesInTurnAndStopsOnF10) {
    JanelaPrincipal& j = iniciar("");
    const std::string programa = escreverPrograma("longo.kvc", "[S]=0\r\nFOR, I1, TO20000000, STEP1\r\n[S]=(S+1)\r\nNEXT\r\n");
    std::vector<int> quadros;
    bool ocupado = true;
    plataforma::Temporizador relogio;
    relogio.aoDisparar = [&] {
        const int q = plataforma::quadroCursorOcupado();
        if (q == 0 || (!quadros.empty() && quadros.back() == q)) return;
        quadros.push_back(q);
        ocupado = ocupado && plataforma::cursorAtual() == plataforma::Cursor::ocupado;
        // Two pictures seen: the user holds the stop key.
        if (quadros.size() == 2) plataforma::definirTecla(plataforma::teclaF10, true);
    };
    roteiro::limpar();
    responderComoUsuario();
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, programa, nullptr});
    roteiro::responderCaixa(plataforma::respostaSim);
    relogio.ligar(50);
    const auto inicio = std::chrono::steady_clock::now();
    j.arquivoClick("r2");
    relogio.desligar();
    plataforma::definirTecla(plataforma::teclaF10, false);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(60));
    ASSERT_EQ(quadros.size(), 2u);
    // The pictures go on in turn; on a loaded machine the run may look at
    // its events less often than once a second, and a picture the observer
    // never saw is skipped, so only the change and the range are sure.
    EXPECT_NE(quadros[1], quadros[0]);
    for (int q : quadros) EXPECT_TRUE(q >= 1 && q <= 12) << q;
    EXPECT_TRUE(ocupado);
    ASSERT_FALSE(caixasMostradas().empty());
    EXPECT_NE(caixasMostradas()[0].find(obterMensagemGeral(1501)), std::string::npos) << caixasMostradas()[0];
    EXPECT_EQ(plataforma::quadroCursorOcupado(), 0);
    EXPECT_EQ(plataforma::cursorAtual(), plataforma::Cursor::lapis);
}

// While the converter works the pointer is busy and the status bar says
// that Esc ends the wait; Esc on the window ends it at once, with nothing
// stored and no box, and the bar and the pointer come back.
TEST_F(JanelaTeste, EscEndsTheWaitForTheDwgConverter) {
    JanelaPrincipal& j = iniciar("");
    const std::string conversor = pasta_ / "conversor.sh";
    escreverArquivo(conversor, "#!/bin/sh\nexec sleep 30\n");
    fs::permissions(conversor, fs::perms::owner_all);
    const std::string antes = programaConversorDWG;
    programaConversorDWG = conversor;
    const std::string dwg = pasta_ / "peca.dwg";
    escreverArquivo(dwg, "DWG");
    const int32_t linhas = documentoAtual.programa.ultimaLinha;
    std::string painel;
    plataforma::Cursor cursor = plataforma::Cursor::padrao;
    plataforma::Temporizador relogio;
    relogio.aoDisparar = [&] {
        relogio.desligar();
        painel = j.janela.textoStatus(4);
        cursor = plataforma::cursorAtual();
        j.janela.superficie().simularTecla(27, 0);
    };
    roteiro::limpar();
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, dwg, nullptr});
    roteiro::acrescentar({"parametros", 1, "", nullptr});
    roteiro::acrescentar({"processo", 0, "", [&] { relogio.ligar(300); }});
    const auto inicio = std::chrono::steady_clock::now();
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 1));
    programaConversorDWG = antes;
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
    EXPECT_EQ(painel, obterMensagemGeral(151));
    EXPECT_EQ(cursor, plataforma::Cursor::ocupado);
    EXPECT_EQ(j.janela.textoStatus(4), "");
    EXPECT_EQ(plataforma::cursorAtual(), plataforma::Cursor::lapis);
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, linhas);
    EXPECT_TRUE(roteiro::vazio());
}

// The export writes the drawing to the chosen file; No to the overwrite
// question asks again and leaves the old file until a Yes.
TEST_F(JanelaTeste, ExchangeMenuExportWritesTheChosenFile) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const std::string saida = pasta_ / "saida.dxf";
    roteiro::limpar();
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, saida, nullptr});
    roteiro::acrescentar({"parametros", 1, "", nullptr});
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 2));
    ASSERT_TRUE(plataforma::existeArquivo(saida));
    const std::string texto = lerArquivo(saida);
    EXPECT_EQ(texto.rfind("   0\r\nSECTION\r\n   2\r\nENTITIES\r\n", 0), 0u);
    EXPECT_NE(texto.find("\r\nLINE\r\n"), std::string::npos);
    EXPECT_NE(texto.find("\r\nCIRCLE\r\n"), std::string::npos);
    EXPECT_NE(texto.find("  0\r\nEOF\r\n"), std::string::npos);
    // The drawing-program export writes profiles only: without one it says so.
    const std::string cadin = pasta_ / "saida.txt";
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    // It says so before it asks for a file.
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF0", 1));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_FALSE(plataforma::existeArquivo(cadin));
    EXPECT_EQ(caixasMostradas().size(), 1u);
    // With a profile of the line it writes the line's record.
    j.janela.caixaTeclado().digitarEConfirmar("PF1, L1");
    roteiro::limpar();
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, cadin, nullptr});
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF0", 1));
    EXPECT_EQ(lerArquivo(cadin), "351,10,20,50,20,0,0;\r\n");
    escreverArquivo(saida, "velho");
    roteiro::limpar();
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, saida, nullptr});
    roteiro::acrescentar({"parametros", 1, "", nullptr});
    roteiro::responderCaixa(plataforma::respostaNao);
    roteiro::acrescentar({"arquivo", plataforma::respostaCancelar, "", nullptr});
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 2));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(lerArquivo(saida), "velho");
}

// A fresh import, read at every run or written out into the program, is
// fitted to the view: the sketch is centred on the drawing's box.
TEST_F(JanelaTeste, AFreshImportIsFittedToTheView) {
    JanelaPrincipal& j = iniciar("");
    const std::string dxf = pasta_ / "longe.dxf";
    // A line from (1000, 2000) to (1300, 2400) and a circle at its start.
    escreverArquivo(dxf, "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n1000\r\n20\r\n2000\r\n11\r\n"
                         "1300\r\n21\r\n2400\r\n0\r\nCIRCLE\r\n8\r\n0\r\n10\r\n1000\r\n20\r\n2000\r\n40\r\n2\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
    for (const std::vector<int>& opcoes : {std::vector<int>{}, std::vector<int>{1}}) {
        SCOPED_TRACE(opcoes.size());
        roteiro::limpar();
        roteiro::responderCaixa(plataforma::respostaNao);  // the untitled program is not kept
        j.arquivoClick("r1");
        roteiro::limpar();
        roteiro::acrescentar({"arquivo", plataforma::respostaOk, dxf, nullptr});
        roteiro::acrescentar({"parametros", 0, "", [opcoes] {
                                  for (int r : opcoes) painelParametros().clicar(r);
                                  painelParametros().pressionarOk();
                              }});
        j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 1));
        EXPECT_TRUE(roteiro::vazio());
        for (const std::string& caixa : caixasMostradas()) ADD_FAILURE() << caixa;
        EXPECT_NEAR(vistas[0].centroX, (998 + 1300) / 2.0, 0.5);
        EXPECT_NEAR(vistas[0].centroY, (1998 + 2400) / 2.0, 0.5);
        EXPECT_GE(vistas[0].altura, 402);
    }
}

// The import dialogs' options: the DXF drawing read at every run with its
// dimensions and texts (no NCT word), the ISO program with incremental circle
// centres; an expanding DXF import writes the drawing's objects into the
// program as statements of their own and stores no DXF statement; a
// cancelled options dialog stores nothing.
TEST_F(JanelaTeste, ExchangeImportDialogsStoreWhatTheirOptionsSay) {
    JanelaPrincipal& j = iniciar("");
    const std::string dxf = pasta_ / "traco.dxf";
    escreverArquivo(dxf, "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n11\r\n30\r\n21\r\n"
                         "40\r\n0\r\nCIRCLE\r\n8\r\n0\r\n10\r\n5\r\n20\r\n6\r\n40\r\n2\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
    // An arc from (5, 0) whose centre is 10 on: at (15, 0) when incremental.
    const std::string iso = pasta_ / "contorno.iso";
    escreverArquivo(iso, "G1 X5. Y0.\r\nG3 X25. Y0. I10. J0.\r\n");
    const auto passoPainel = [](std::vector<int> linhas, bool ok) {
        roteiro::acrescentar({"parametros", 0, "", [linhas, ok] {
                                  for (int r : linhas) painelParametros().clicar(r);
                                  ok ? painelParametros().pressionarOk() : painelParametros().pressionarEsc();
                              }});
    };
    const auto ultima = [] {
        return documentoAtual.programa.linhas[static_cast<size_t>(documentoAtual.programa.ultimaLinha)].texto;
    };
    roteiro::limpar();
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, dxf, nullptr});
    passoPainel({3}, true);  // Dimensions and texts
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 1));
    EXPECT_EQ(ultima(), "DXF, \"" + dxf + "\"");
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, iso, nullptr});
    passoPainel({1}, true);  // Incremental circle center
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 6));
    // The arc it read is stored, about the incremental centre.
    ASSERT_EQ(documentoAtual.numCirculos, 2);
    EXPECT_NEAR(documentoAtual.tabelaCirculos[2].x, 15, 1e-9);
    EXPECT_EQ(ultima().rfind("A2", 0), 0u) << ultima();
    // Cancelled options: nothing stored.
    const int32_t antes = documentoAtual.programa.ultimaLinha;
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, dxf, nullptr});
    passoPainel({}, false);
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 1));
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, antes);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());

    // Expand all geometry, on a new program: the drawing's line and circle
    // become statements of the program, and the run rebuilds them from there.
    roteiro::limpar();
    roteiro::responderCaixa(plataforma::respostaNao);  // the untitled program is not kept
    j.arquivoClick("r1");
    roteiro::limpar();
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, dxf, nullptr});
    passoPainel({1}, true);  // Expand all geometry
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 1));
    EXPECT_TRUE(roteiro::vazio());
    for (const std::string& caixa : caixasMostradas()) ADD_FAILURE() << caixa;
    std::string programa;
    for (int32_t i = 1; i <= documentoAtual.programa.ultimaLinha; ++i)
        programa += documentoAtual.programa.linhas[static_cast<size_t>(i)].texto + "\n";
    // One comment naming the drawing, then the statements of its objects,
    // the program's first line and circle.
    EXPECT_EQ(programa.rfind("'", 0), 0u) << programa;
    EXPECT_NE(programa.find(dxf + "\nL1, (0, 0), (30, 40)\nC1, (5, 6), R2, A0, A360\n"), std::string::npos) << programa;
    EXPECT_EQ(programa.find("DXF,"), std::string::npos) << programa;
    EXPECT_EQ(documentoAtual.layersSelecionaveis, -1);
    // The settings' inactive-layers switch is on from the expansion on.
    EXPECT_TRUE(opcoesCores.layersInativos);
    ASSERT_EQ(documentoAtual.numCirculos, 1);
    const Elemento& c = documentoAtual.tabelaCirculos.at(1);
    EXPECT_NEAR(c.x, 5, 1e-9);
    EXPECT_NEAR(c.y, 6, 1e-9);
    EXPECT_NEAR(std::abs(c.raio), 2, 1e-9);
}

// A DXF statement in a program switches on what the import dialog's expanding
// import switches on: the other layers in the inactive colour, kept out of a
// tool's picks, and the kind colours of the system.
TEST_F(JanelaTeste, TheDxfStatementOfAProgramSwitchesOnTheInactiveLayers) {
    const std::string dxf = pasta_ / "traco.dxf";
    escreverArquivo(dxf, "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n11\r\n30\r\n21\r\n"
                         "40\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
    opcoesCores.usarCoresSistema = false;
    ASSERT_FALSE(opcoesCores.layersInativos);
    iniciar(escreverPrograma("dxf.kvc", "LAYER 3\r\nL5 = X0, Y0, X10, Y10\r\nLAYER 0\r\nDXF, \"" + dxf + "\"\r\n"));
    for (const std::string& caixa : caixasMostradas()) ADD_FAILURE() << caixa;
    ASSERT_GE(documentoAtual.numLinhas, 5);
    EXPECT_TRUE(opcoesCores.layersInativos);
    EXPECT_TRUE(opcoesCores.usarCoresSistema);
    // The line of layer 3 is drawn but out of a tool's reach.
    const Elemento& l5 = documentoAtual.tabelaLinhas.at(5);
    EXPECT_EQ(l5.layer, 3);
    selecaoDeFerramenta = true;
    EXPECT_TRUE(testarElementoVisivel(l5));
    EXPECT_FALSE(testarElementoSelecionavel(l5));
    selecaoDeFerramenta = false;
}

// A new session rebuilds the tree with layers 0 and 1 only; a layer
// statement of the next program makes the nodes up to one beyond it again.
TEST_F(JanelaTeste, ANewSessionLetsTheNextProgramMakeItsLayerNodes) {
    iniciar(escreverPrograma("camadas.kvc", "LAYER 3\r\nL1 = X0, Y0, X10, Y10\r\n"));
    for (const std::string& caixa : caixasMostradas()) ADD_FAILURE() << caixa;
    EXPECT_EQ(filhos("layer"), (std::vector<std::string>{"layer0", "layer1", "layer2", "layer3", "layer4"}));
    iniciarNovaSessao();
    EXPECT_EQ(filhos("layer"), (std::vector<std::string>{"layer0", "layer1"}));
    definirLayerAtual(2);
    EXPECT_EQ(filhos("layer"), (std::vector<std::string>{"layer0", "layer1", "layer2", "layer3"}));
}

// Expand selected geometry: the drawing's objects are made ordinary on a
// layer of their own so that they can be picked; only the picked line is
// written into the program, and the run rebuilds it alone.
TEST_F(JanelaTeste, ExpandSelectedGeometryWritesOnlyThePickedObjects) {
    JanelaPrincipal& j = iniciar("");
    zerarSelecaoEVistas();
    ajustarVistaDeTeste(15, 20);
    const std::string dxf = pasta_ / "traco.dxf";
    escreverArquivo(dxf, "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n0\r\n20\r\n0\r\n11\r\n30\r\n21\r\n"
                         "40\r\n0\r\nCIRCLE\r\n8\r\n0\r\n10\r\n5\r\n20\r\n6\r\n40\r\n2\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
    roteiro::limpar();
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, dxf, nullptr});
    roteiro::acrescentar({"parametros", 0, "", [] {
                              painelParametros().clicar(2);  // Expand selected geometry
                              painelParametros().pressionarOk();
                          }});
    // The read's line and circle are ordinary now, numbered as the first of
    // an empty program: L1 and C1; the geometry row is answered with the line.
    std::string vistos;
    roteiro::acrescentar({"parametros", 1, "L1", [&vistos] {
                              for (int32_t n : {1, 2})
                                  vistos += std::to_string(documentoAtual.tabelaLinhas.at(static_cast<size_t>(n)).numero) +
                                            std::to_string(documentoAtual.tabelaCirculos.at(static_cast<size_t>(n)).numero);
                          }});
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 1));
    EXPECT_TRUE(roteiro::vazio());
    for (const std::string& caixa : caixasMostradas()) ADD_FAILURE() << caixa;
    EXPECT_EQ(vistos, "1100");
    std::string programa;
    for (int32_t i = 1; i <= documentoAtual.programa.ultimaLinha; ++i)
        programa += documentoAtual.programa.linhas[static_cast<size_t>(i)].texto + "\n";
    EXPECT_EQ(programa.rfind("'", 0), 0u) << programa;
    EXPECT_NE(programa.find("(0, 0), (30, 40)"), std::string::npos) << programa;
    EXPECT_EQ(programa.find(", R2"), std::string::npos) << programa;
    EXPECT_EQ(programa.find("DXF,"), std::string::npos) << programa;
    EXPECT_EQ(documentoAtual.layersSelecionaveis, -1);
    EXPECT_EQ(documentoAtual.numCirculos, 0);
    int32_t retas = 0;
    for (int32_t n = 1; n <= documentoAtual.numLinhas; ++n)
        retas += documentoAtual.tabelaLinhas.at(static_cast<size_t>(n)).numero != 0;
    EXPECT_EQ(retas, 1);
    zerarSelecaoEVistas();
}

// The drawing-program export of picked profiles: only the profile picked on
// the sketch is written, though the other one is visible too; nothing picked
// writes nothing.
TEST_F(JanelaTeste, DrawingProgramExportWritesThePickedProfilesOnly) {
    JanelaPrincipal& j = iniciar(escreverPrograma(
        "cadin.kvc", "P1 = X0, Y0\r\nPF1, PFRET, B40, H20, P1\r\nP2 = X100, Y0\r\nPF2, PFRET, B10, H10, P2\r\n"));
    zerarSelecaoEVistas();
    ajustarVistaDeTeste(60, 5);
    const std::string cadin = pasta_ / "escolhidos.txt";
    roteiro::limpar();
    roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF0", 2));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_FALSE(plataforma::existeArquivo(cadin));
    passoCliqueNoEsboco(j, 105, 0);
    roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, cadin, nullptr});
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF0", 2));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_EQ(lerArquivo(cadin),
              "351,100,0,110,0,0,0;\r\n351,110,0,110,10,0,0;\r\n351,110,10,100,10,0,0;\r\n351,100,10,100,0,0,0;\r\n");
    // The status bar names the file and its records.
    EXPECT_EQ(j.janela.textoStatus(1), preencherMarcas(obterMensagemGeral(3846), {cadin, "4"}));
    zerarSelecaoEVistas();
}

// The DXF export's options: only the profiles named and the elements named
// go into the file, which an independent reader (ezdxf) checks entity by
// entity; the file dialog proposes OUTPUT.DXF in the drawings' folder, and
// the status bar names the file and what it holds.
TEST_F(JanelaTeste, ExchangeExportDialogWritesWhatItsOptionsSay) {
    JanelaPrincipal& j = iniciar(escreverPrograma(
        "desenho.kvc", "P1 = X0, Y0\r\nPF1, PFRET, B40, H20, P1\r\nP2 = X100, Y0\r\nPF2, PFRET, B10, H10, P2\r\n"
                       "L1 = X0, Y50, X30, Y50\r\nC1 = X70, Y70, R5\r\n"));
    const std::string saida = pasta_ / "escolhido.dxf";
    roteiro::limpar();
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, saida, nullptr});
    roteiro::acrescentar({"parametros", 0, "", [] {
                              PainelParametros& p = painelParametros();
                              p.clicar(1);  // not every profile
                              p.clicar(3);  // not every element
                              p.digitar(0, "PF2");
                              p.digitar(2, "C1");
                              p.pressionarOk();
                          }});
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", 2));
    EXPECT_TRUE(roteiro::vazio());
    std::vector<std::string> propostos;
    for (const auto& registro : roteiro::registros())
        if (registro.tipo == "arquivo") propostos.push_back(registro.texto);
    EXPECT_EQ(propostos, std::vector<std::string>{plataforma::juntarCaminho(pastaDesenhos(), "OUTPUT.DXF")});
    // The status bar says what was written and where.
    EXPECT_EQ(j.janela.textoStatus(1), preencherMarcas(obterMensagemGeral(3840), {saida, "4", "0", "1"}));
    const std::string esperadas = pasta_ / "escolhido.entidades";
    escreverArquivo(esperadas, "LINE 100 0 110 0\nLINE 110 0 110 10\nLINE 110 10 100 10\nLINE 100 10 100 0\n"
                               "CIRCLE 70 70 5\n");
    const std::string comando = "/usr/bin/python3 " + std::string(ORVANE_FONTES) + "/tests/tools/verificar_dxf.py '" +
                                saida + "' '" + esperadas + "'";
    EXPECT_EQ(std::system(comando.c_str()), 0) << lerArquivo(saida);
}

// A cancelled file dialog ends every exchange command with nothing done and
// nothing said.
TEST_F(JanelaTeste, ExchangeMenuCancelDoesNothing) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const int32_t linhas = documentoAtual.programa.ultimaLinha;
    for (int32_t linha : {1, 2, 6}) {
        roteiro::limpar();
        roteiro::acrescentar({"arquivo", plataforma::respostaCancelar, "", nullptr});
        j.janela.escolherMenu(j.itemMenuDaLinha("DXF2", linha));
        EXPECT_TRUE(roteiro::vazio()) << linha;
        EXPECT_TRUE(caixasMostradas().empty()) << linha;
        EXPECT_EQ(documentoAtual.programa.ultimaLinha, linhas) << linha;
    }
    // The drawing-program export, once there is a profile to write.
    j.janela.caixaTeclado().digitarEConfirmar("PF1, L1");
    const int32_t comPerfil = documentoAtual.programa.ultimaLinha;
    roteiro::limpar();
    roteiro::acrescentar({"arquivo", plataforma::respostaCancelar, "", nullptr});
    j.janela.escolherMenu(j.itemMenuDaLinha("DXF0", 1));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, comPerfil);
    // Only the program's own file is in its folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta_ / ""), fs::directory_iterator{}), 1);
}

// ---------------------------------------------------------------- document tree

TEST_F(JanelaTeste, CheckClicksKeepTreeButtonsAndLayersInStep) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    plataforma::VistaArvore& vista = j.janela.arvore();
    const auto marcado = [&](const char* chave) { return arvore.marcado(arvore.localizar(chave)); };
    const auto botao = [&](const char* chave) { return j.tb(21).valor(j.tb(21).indice(chave)); };
    // Unchecking the points' group releases its button and menu item.
    vista.clicarMarca(arvore.localizar("p"));
    EXPECT_FALSE(marcado("p"));
    EXPECT_FALSE(botao("r1"));
    EXPECT_FALSE(j.janela.menuMarcado(j.itemMenuDaLinha("RDS", 1)));
    // Checking a point checks its group again; unchecking it leaves the group.
    vista.clicarMarca(arvore.localizar("P1"));  // was checked: now off
    vista.clicarMarca(arvore.localizar("P1"));
    EXPECT_TRUE(marcado("P1"));
    EXPECT_TRUE(marcado("p"));
    vista.clicarMarca(arvore.localizar("P1"));
    EXPECT_FALSE(marcado("P1"));
    EXPECT_TRUE(marcado("p"));
    // The roots press their display buttons and touch no parent.
    vista.clicarMarca(arvore.localizar("tec"));
    EXPECT_TRUE(botao("r21"));
    EXPECT_TRUE(j.janela.menuMarcado(j.itemMenuDaLinha("RDS", 21)));
    // The layer group shows every layer; layer 1 holds nothing and stays off.
    documentoAtual.layersUsados = 1;
    vista.clicarMarca(arvore.localizar("layer"));
    EXPECT_EQ(documentoAtual.layersVisiveis, -1);
    vista.clicarMarca(arvore.localizar("layer1"));
    EXPECT_FALSE(marcado("layer1"));
    vista.clicarMarca(arvore.localizar("layer0"));
    EXPECT_EQ(documentoAtual.layersVisiveis & 1, 0);
    // The display button of a kind checks its group node.
    j.tb(21).clicar(j.tb(21).indice("r1"));
    EXPECT_TRUE(marcado("p"));
}

// Every stored object turns the geometry switch on again (its tree root, its
// button and its menu item), however the user turned it off before: by the
// check box, the menu, the button, or the menu rebuilt from the tables.
TEST_F(JanelaTeste, EachStoredObjectTurnsTheGeometrySwitchOnAgain) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    const auto estado = [&] {
        return std::vector<bool>{arvore.marcado(arvore.localizar("geo")), j.tb(21).valor(j.tb(21).indice("r20")),
                                 j.janela.menuMarcado(j.itemMenuDaLinha("RDS", 20))};
    };
    const std::vector<bool> ligado{true, true, true};
    ASSERT_EQ(estado(), ligado);
    const auto menu = [&] { j.janela.escolherMenu(j.itemMenuDaLinha("RDS", 20)); };
    const std::pair<const char*, std::function<void()>> modos[] = {
        {"check box", [&] { j.janela.arvore().clicarMarca(arvore.localizar("geo")); }},
        {"menu", menu},
        {"button", [&] { j.tb(21).clicar(j.tb(21).indice("r20")); }},
        {"rebuilt menu",
         [&] {
             montarTabelaComandos();
             montarTabelaComandosCorte();
             if (estado() == ligado) menu();
         }},
    };
    int n = 100;
    for (const auto& [como, desligar] : modos) {
        desligar();
        EXPECT_NE(estado(), ligado) << como;
        ASSERT_EQ(executarLinha("P" + std::to_string(++n) + " = X1, Y2", ModoLinha::gravar), 0) << como;
        EXPECT_EQ(estado(), ligado) << como;
        EXPECT_TRUE(arvore.marcado(arvore.localizar("P" + std::to_string(n)))) << como;
    }
}

TEST_F(JanelaTeste, DeleteOnANodeExecutesOnlyItsOwnStatement) {
    const std::string programa = escreverPrograma("peca.kvc");
    JanelaPrincipal& j = iniciar(programa);
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    plataforma::VistaArvore& vista = j.janela.arvore();
    // On GEO nothing happens.
    vista.clicarNo(arvore.localizar("geo"));
    EXPECT_TRUE(vista.pressionarTecla(46));
    EXPECT_EQ(lerArquivo(programa), programaExemplo);
    // F1 on a node shows the manual.
    vista.clicarNo(arvore.localizar("L1"));
    vista.pressionarTecla(112);
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_TRUE(plataforma::JanelaAjuda::instancia().visivel());
    plataforma::JanelaAjuda::instancia().fechar();
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    // On P12 the line DEL, P12 is executed and stored.
    vista.clicarNo(arvore.localizar("P12"));
    EXPECT_EQ(j.janela.textoStatus(1), "P12, X5, Y5");
    vista.pressionarTecla(46);
    EXPECT_EQ(lerArquivo(programa), std::string(programaExemplo) + "DEL, P12\r\n");
    EXPECT_FALSE(arvore.existe("P12"));
    // A node whose text was changed still deletes by its own key.
    vista.clicarNo(arvore.localizar("P2"));
    arvore.definirTexto(arvore.localizar("P2"), "P1; DEL, L1");
    vista.pressionarTecla(46);
    EXPECT_EQ(lerArquivo(programa), std::string(programaExemplo) + "DEL, P12\r\nDEL, P2\r\n");
    EXPECT_TRUE(arvore.existe("L1"));
    EXPECT_TRUE(caixasMostradas().empty());
}

// A program opened with a wrong line: the run stops there and opens the
// editor; the line corrected and the editor closed (F5), the program runs
// again and the sketch shows it fitted as Open shows it, the sheet and the
// parts whole in the drawing area, not the starting view.
TEST_F(JanelaTeste, TheProgramCorrectedInTheEditorAfterOpenIsShownWhole) {
    const std::string certo =
        "P1 = X0, Y0\r\nPF1, PFRET, B100, H50, P1\r\nP2 = X700, Y300\r\nPF2, PFRET, B80, H60, P2\r\n"
        "BLANK, W1000, H500, DP5\r\nP3, X10, Y10\r\n";
    std::string errado = certo;
    errado.replace(errado.find("P3, X10, Y10"), 12, "P3, X10, QQ");
    const std::string programa = escreverPrograma("corrigir.kvc", errado);
    JanelaPrincipal& j = iniciar("");
    roteiro::limpar();
    responderComoUsuario();
    // The error said, and Yes to saving the corrected program.
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaSim, "", nullptr});
    roteiro::acrescentar({"arquivo", plataforma::respostaOk, programa, nullptr});
    // The user corrects the line; F5 closes the editor.
    roteiro::acrescentar({"editor", passoEditorFechar, "", [&certo] { editorPrograma().rtb.definirTexto(certo); }});
    j.arquivoClick("r2");
    EXPECT_EQ(lerArquivo(programa), certo);
    ASSERT_FALSE(caixasMostradas().empty());
    EXPECT_EQ(textosDoPrograma().size(), 6u);
    plataforma::SuperficieRaster* s = j.j0(0);
    ASSERT_NE(s, nullptr);
    // The sheet's corners and the far part's corner lie in the drawing area.
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{1000.0, 500.0}, std::pair{780.0, 360.0}}) {
        const int px = converterXParaTela(x), py = converterYParaTela(y);
        EXPECT_TRUE(px >= 0 && px < s->largura() && py >= 0 && py < s->altura())
            << "(" << x << ", " << y << ") at pixel (" << px << ", " << py << ")";
    }
    // And the view is the one Open gives the corrected program.
    const Vista corrigida = vistaEmUso();
    abrirPeloMenu(j, programa);
    EXPECT_NEAR(vistaEmUso().altura, corrigida.altura, 1e-6 * vistaEmUso().altura);
}

TEST_F(JanelaTeste, ListButtonOpensTheEditorAtTheNodesStatement) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    j.janela.arvore().clicarNo(arvore.localizar("L1"));
    roteiro::limpar();
    roteiro::acrescentar({"editor", passoEditorFechar, "", nullptr});
    j.janela.botaoListar().clicar();
    // The third line starts after the first two with their CR LF.
    EXPECT_EQ(editorPrograma().ultimaPosicao, 28);
    EXPECT_EQ(editorPrograma().ultimoEvidenciado, 10);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(filhos("p").size(), 3u);
}

// Closing the editor unchanged selects the node of the statement at its
// caret: the caret's line from the caret on, or the selected text, is looked
// for in the program; a line whose own name the text holds comes first, else
// the last line holding it; an empty text leaves the selection.
TEST_F(JanelaTeste, ClosingTheEditorSelectsTheStatementAtItsCaret) {
    const std::string texto = "P1 = X0, Y0\r\nP2 = X10, Y0\r\nL1 = P1, P2\r\nP3 = X5, Y5\r\n";
    JanelaPrincipal& j = iniciar(escreverPrograma("caret.kvc", texto));
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    struct Caso {
        const char* nome;
        std::string antes;  // the caret is put before this text
        int32_t selecionado;
        const char* esperado;
    };
    const std::vector<Caso> casos = {
        {"the caret's line", "L1 = P1", 0, "L1"},
        {"a selected name", "P2\r\nP3", 2, "P2"},
        {"a text of no name", "X5, Y5", 0, "P3"},
        {"an empty line", "", 0, "P1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        j.janela.arvore().clicarNo(arvore.localizar("P1"));
        roteiro::limpar();
        const std::string antes = c.antes;
        const int32_t tamanho = c.selecionado;
        roteiro::acrescentar({"editor", passoEditorFechar, "", [antes, tamanho] {
                                  plataforma::TextoRico& rtb = editorPrograma().rtb;
                                  const size_t em = antes.empty() ? rtb.texto().size() : rtb.texto().find(antes);
                                  rtb.definirSelStart(static_cast<int32_t>(em));
                                  rtb.definirSelLength(tamanho);
                              }});
        j.janela.botaoListar().clicar();
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(arvore.chave(arvore.selecionado()), c.esperado);
    }
}

// The cutting lines of a run in the tree: the sheet and the tool under
// "tec", the cuts and the move under the tool; the tool's check shows and
// hides the paths read back from the generated program.
TEST_F(JanelaTeste, CuttingLinesHangUnderTheirToolWhoseCheckShowsItsPaths) {
    // No end statement: the CL output stays open, so the redraw reads the
    // paths back from the program it generates.
    const std::string programa = escreverPrograma(
        "corte.kvc",
        "P1 = X0, Y0\r\nPF1, PFRET, B100, H50, P1\r\nP2 = X200, Y0\r\nPF2, PFRET, B40, H40, P2\r\n"
        "BLANK, W1000, H500, DP5\r\nTOOL, D2, LASER\r\nCUT1 = PF1\r\nCUT2 = PF2\r\nGO, X0, Y-30\r\n");
    JanelaPrincipal& j = iniciar(programa);
    ASSERT_TRUE(caixasMostradas().empty());
    plataforma::Arvore& arvore = estadoJanela().TreeView1;
    verificarNos({
        {"t1", "tec", "BLANK", "peca", "t5"}, {"t2", "tec", "TOOL", "fio", "t6"},
        {"t3", "t2", "CUT1", "cortar", "t7"}, {"t4", "t2", "CUT2", "cortar", "t8"},
        {"t5", "t2", "GO", "movT", "t9"},
    });
    EXPECT_EQ(filhos("tec"), (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(filhos("t2"), (std::vector<std::string>{"t3", "t4", "t5"}));
    EXPECT_EQ(estadoCorte.chaveNoFerramenta, "t2");
    EXPECT_EQ(estadoCorte.contadorInstrucoesTecnologia, 5);

    // The paths read back from comment lines on are grouped under the tool's
    // node (the program text is given here as the writer would give it, and
    // the CL output counts as read). A path inside the first part is drawn
    // in the paths' colour while the tool is checked and not after its
    // check is clicked off.
    estadoCorte.saidaCLAberta = false;
    limparLinhasISO();
    GrupoLinhasISO& grupo = estadoSaidaNC.linhasISO[0];
    for (const char* texto : {"TOOLNAME LASER", "G00 X10 Y10", "(CUT1)", "G00 X20 Y25", "G01 X80 Y25"}) grupo.acrescentar(texto);
    lerProgramaISOEmMemoria();
    ASSERT_EQ(estadoSaidaNC.numPercursos(), 1);
    EXPECT_EQ(estadoSaidaNC.percursos[1].chave, "t2");
    j.redesenharEsboco();
    plataforma::SuperficieRaster* s = j.j0(0);
    ASSERT_NE(s, nullptr);
    const int32_t cor = parametrosSistema.coresSistema[12];
    EXPECT_TRUE(corPerto(*s, 50, 25, cor, 1));
    j.janela.arvore().clicarMarca(arvore.localizar("t2"));
    EXPECT_FALSE(arvore.marcado(arvore.localizar("t2")));
    EXPECT_FALSE(corPerto(*s, 50, 25, cor, 1));
    j.janela.arvore().clicarMarca(arvore.localizar("t2"));
    EXPECT_TRUE(corPerto(*s, 50, 25, cor, 1));
    // A click on the tool's node makes its path the emphasised profile and
    // profile 0, with the path's length (rapid 10,10 to 20,25 and the cut
    // 60 long) in the grid.
    j.janela.arvore().clicarNo(arvore.localizar("t2"));
    EXPECT_EQ(j.janela.grade().texto(1, 1), "78");
    EXPECT_EQ(realceAtivo, 1);
    EXPECT_EQ(perfilRealcado.chave, "t2");
    ASSERT_FALSE(documentoAtual.tabelaPerfis[0].elementos.empty());
    EXPECT_EQ(documentoAtual.tabelaPerfis[0].elementos[0].nome, "PF0");
    // A cut's node reads its number, 1, which no path key holds.
    j.janela.arvore().clicarNo(arvore.localizar("t3"));
    EXPECT_EQ(j.janela.grade().texto(1, 1), "");
    realceAtivo = 0;
    perfilRealcado = Perfil{};
    limparLinhasISO();

    // A new session numbers afresh and forgets the tool.
    iniciarNovaSessao();
    EXPECT_EQ(estadoCorte.contadorInstrucoesTecnologia, 0);
    EXPECT_EQ(estadoCorte.chaveNoFerramenta, "");
    EXPECT_TRUE(filhos("tec").empty());
    EXPECT_TRUE(caixasMostradas().empty());
}

// Switched-off lines are numbered and keep their place with the barred icon;
// a cut or move before any tool is numbered but has nowhere to hang; the
// machine word hangs under "tec" whatever tool came before.
TEST_F(JanelaTeste, SwitchedOffCuttingLinesAreBarredAndLinesBeforeAToolHangNowhere) {
    iniciar(escreverPrograma("barrado.kvc",
                             "P1 = X0, Y0\r\nPF1, PFRET, B100, H50, P1\r\nBLANK, W1000, H500, DP5\r\n"
                             "/GO, X5, Y5\r\nTOOL, D2, LASER\r\n/CUT1 = PF1\r\nM3\r\n/TOOL, D3\r\n"));
    ASSERT_TRUE(caixasMostradas().empty());
    verificarNos({
        {"t1", "tec", "BLANK", "peca", "t3"}, {"t3", "tec", "TOOL", "fio", "t5"},
        {"t4", "t3", "CUT1", "barrado", "t6"}, {"t5", "tec", "M3", "m", "t7"},
        {"t6", "tec", "TOOL", "barrado", "t8"},
    });
    EXPECT_FALSE(estadoJanela().TreeView1.existe("t2"));
    EXPECT_EQ(filhos("tec"), (std::vector<std::string>{"t1", "t3", "t5", "t6"}));
    EXPECT_EQ(filhos("t3"), std::vector<std::string>{"t4"});
    // A switched-off tool still leads the lines after it.
    EXPECT_EQ(estadoCorte.chaveNoFerramenta, "t6");
    EXPECT_EQ(estadoCorte.contadorInstrucoesTecnologia, 6);
}

// ---------------------------------------------------------------- keyboard box

TEST_F(JanelaTeste, KeyboardBoxStoresExactlyTheTypedStatement) {
    const std::string programa = escreverPrograma("vazio.kvc", "");
    JanelaPrincipal& j = iniciar(programa);
    j.tb(21).clicar(j.tb(21).indice("r22"));
    plataforma::CaixaLinha& caixa = j.janela.caixaTeclado();
    EXPECT_TRUE(caixa.visivel());
    caixa.digitarEConfirmar("P1, X10, Y20");
    EXPECT_EQ(caixa.texto(), "");
    EXPECT_EQ(lerArquivo(programa), "P1, X10, Y20\r\n");
    ASSERT_GE(documentoAtual.tabelaPontos.size(), 2u);
    EXPECT_EQ(documentoAtual.tabelaPontos[1].x, 10);
    EXPECT_EQ(documentoAtual.tabelaPontos[1].y, 20);
    EXPECT_TRUE(estadoJanela().TreeView1.existe("P1"));
    // The point is drawn: its mark in the points' colour where it lies.
    plataforma::processarEventos();
    ASSERT_NE(j.j0(0), nullptr);
    EXPECT_TRUE(corPerto(*j.j0(0), 10, 20, parametrosSistema.coresSistema[1], 3));
    EXPECT_GT(contarCor(j.janela.capturar(), parametrosSistema.coresSistema[1]), 0u);
    // A wrong statement shows its error and stores nothing.
    caixa.digitarEConfirmar("P2, X10, QQ");
    EXPECT_EQ(caixa.texto(), "");
    ASSERT_FALSE(caixasMostradas().empty());
    EXPECT_NE(caixasMostradas()[0].find("P2, X10, QQ"), std::string::npos);
    EXPECT_EQ(lerArquivo(programa), "P1, X10, Y20\r\n");
    EXPECT_FALSE(estadoJanela().TreeView1.existe("P2"));
}

// A sheet typed in the statement box, inside the view, is on the screen at
// once: the window shows what a redraw of the same view shows, the sheet's
// outline in its colour among it.
TEST_F(JanelaTeste, ASheetTypedInTheStatementBoxIsDrawnAtOnce) {
    JanelaPrincipal& j = iniciar("");
    plataforma::processarEventos();
    const size_t antes = contarCor(j.janela.capturar(), 0x0000FF);
    j.janela.caixaTeclado().digitarEConfirmar("BLANK, W100, H50, DP5");
    plataforma::processarEventos();
    ASSERT_GE(estadoCorte.contornosChapa.size(), 2u);
    const plataforma::Imagem digitada = j.janela.capturar();
    redesenhar();
    plataforma::processarEventos();
    const plataforma::Imagem redesenhada = j.janela.capturar();
    ASSERT_EQ(digitada.pixels.size(), redesenhada.pixels.size());
    size_t diferentes = 0;
    for (size_t k = 0; k < digitada.pixels.size(); ++k) diferentes += digitada.pixels[k] != redesenhada.pixels[k];
    EXPECT_EQ(diferentes, 0u);
    EXPECT_GT(contarCor(digitada, 0x0000FF), antes + 100);
}

// ---------------------------------------------------------------- close and manuals

TEST_F(JanelaTeste, ClosingTheWindowRunsTheEndStatementOnce) {
    JanelaPrincipal& j = iniciar("");
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    // The end statement reaches the cutting language once.
    int fins = 0;
    const ManipuladorInstrucao tecnologia = manipuladorDasOutrasPalavras();
    registrarOutrasPalavras([&fins, tecnologia](LinhaPrograma& linha, ModoLinha modo) {
        ++fins;
        return tecnologia(linha, modo);
    });
    // The end statement ends the program (the test's end throws), and a
    // second request while it ends sends nothing more.
    try {
        j.janela.pedirFechar();
        ADD_FAILURE() << "the end statement did not end the program";
    } catch (const plataforma::ProgramaEncerrado& fim) {
        EXPECT_EQ(fim.codigo, 0);
    }
    j.janela.pedirFechar();
    registrarOutrasPalavras(tecnologia);
    EXPECT_EQ(fins, 1);
    EXPECT_TRUE(caixasMostradas().empty());
}

// End ends the program also where its end statement fails (its box said
// why): the window never comes back with the same boxes.
TEST_F(JanelaTeste, EndEndsTheProgramAlsoWhereTheEndStatementFails) {
    JanelaPrincipal& j = iniciar("");
    roteiro::limpar();
    roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, "", nullptr});
    const ManipuladorInstrucao tecnologia = manipuladorDasOutrasPalavras();
    int fins = 0;
    registrarOutrasPalavras([&fins](LinhaPrograma&, ModoLinha) -> CodigoMensagem {
        ++fins;
        reportarErro(2202, "CLF", "", "", true);
        return 2202;
    });
    bool encerrado = false;
    try {
        j.fimClick();
    } catch (const plataforma::ProgramaEncerrado& fim) {
        encerrado = true;
        EXPECT_EQ(fim.codigo, 0);
    }
    registrarOutrasPalavras(tecnologia);
    EXPECT_TRUE(encerrado) << "End went back to the window";
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(caixasMostradas().size(), 1u);
}

TEST_F(JanelaTeste, ManualStartsTheReaderWithoutAShell) {
    const std::string pastaLeitor = pasta_ / "leitor com brancos";
    fs::create_directories(pastaLeitor);
    const std::string saida = pastaLeitor + "/argumentos";
    const std::string leitor = pastaLeitor + "/leitor";
    escreverArquivo(leitor, "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > '" + saida + "'\n");
    fs::permissions(leitor, fs::perms::owner_all);
    const std::string anterior = leitorManuais;
    leitorManuais = leitor;
    const std::string manual = pasta_ / "manual; $(touch x).pdf";
    escreverArquivo(manual, "%PDF");
    abrirManual(1, manual);
    for (int i = 0; i < 200 && !fs::exists(saida); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(lerArquivo(saida), "[" + manual + "]\n");
    EXPECT_FALSE(fs::exists(pasta_ / "x"));
    // A named file that is missing: message 744 and nothing started.
    fs::remove(saida);
    abrirManual(1, pasta_ / "absent.pdf");
    ASSERT_EQ(caixasMostradas().size(), 1u);
    EXPECT_NE(caixasMostradas()[0].find(obterMensagemGeral(744)), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(saida));
    // A reader that is not there: message 606 with the reader's path.
    leitorManuais = pastaLeitor + "/ausente";
    abrirManual(1, manual);
    ASSERT_EQ(caixasMostradas().size(), 2u);
    EXPECT_NE(caixasMostradas()[1].find(obterMensagemGeral(606)), std::string::npos);
    EXPECT_NE(caixasMostradas()[1].find(leitorManuais), std::string::npos);
    leitorManuais = anterior;
}

// F1 on the sketch opens the edition's PDF manual placed in the install
// folder with the reader program (its path, blanks and all, one argument);
// without it the program's own manual shows in the help window.
TEST_F(JanelaTeste, F1OpensThePdfManualWhereItIsElseTheProgramsManual) {
    JanelaPrincipal& j = iniciar("");
    ASSERT_FALSE(diretoriosSistema[0].empty());
    const std::string saida = pasta_ / "argumentos";
    const std::string leitor = pasta_ / "leitor";
    escreverArquivo(leitor, "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > '" + saida + "'\n");
    fs::permissions(leitor, fs::perms::owner_all);
    const std::string anterior = leitorManuais;
    leitorManuais = leitor;
    const std::string pdf = manualPdf();
    EXPECT_EQ(pdf, plataforma::juntarCaminho(diretoriosSistema[0], "help/Manual - Zezar or irador.pdf"));
    fs::create_directories(fs::path(pdf).parent_path());
    escreverArquivo(pdf, "%PDF");
    plataforma::JanelaAjuda& ajuda = plataforma::JanelaAjuda::instancia();
    ajuda.fechar();
    j.janela.superficie().simularTecla(112, 0);
    for (int i = 0; i < 200 && !fs::exists(saida); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(lerArquivo(saida), "[" + pdf + "]\n");
    EXPECT_FALSE(ajuda.visivel());
    EXPECT_TRUE(caixasMostradas().empty());
    // Without the PDF: the program's manual, and no reader.
    fs::remove(pdf);
    fs::remove(saida);
    fs::create_directories(fs::path(locaisDoManual()[0]).parent_path());
    escreverArquivo(locaisDoManual()[0], "<html><head><title>Shop manual</title></head><body>m</body></html>");
    j.janela.superficie().simularTecla(112, 0);
    EXPECT_TRUE(ajuda.visivel());
    EXPECT_EQ(ajuda.titulo(), "Shop manual");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(saida));
    EXPECT_TRUE(caixasMostradas().empty());
    ajuda.fechar();
    leitorManuais = anterior;
}

// ---------------------------------------------------------------- first start

// Reads the example machine file as a user would, line by line in the
// English labels, and checks what the technology choice will offer: a laser
// and a plasma machine, each with one mild-steel material marked as an
// example, and their thicknesses with the values a shop expects.
void verificarMaquinasExemplo(const std::string& texto) {
    std::vector<std::string> linhas;
    for (size_t inicio = 0; inicio < texto.size();) {
        const size_t fim = texto.find("\r\n", inicio);
        ASSERT_NE(fim, std::string::npos) << "every line ends in CR LF";
        linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    ASSERT_GE(linhas.size(), 3u);
    EXPECT_EQ(linhas[0], "Orvane Sarpel versao 8");
    EXPECT_EQ(linhas[2], "N.M.:3");
    struct Espessura {
        double espessura = 0, kerf = 0, avanco = 0, peso = 0;
    };
    std::map<std::string, std::vector<Espessura>> porMaquina;
    std::map<std::string, std::string> materialDe;
    std::string maquina;
    for (const std::string& linha : linhas) {
        const size_t doisPontos = linha.find(':');
        if (doisPontos == std::string::npos) continue;
        const std::string rotulo = linha.substr(0, doisPontos + 1), valor = linha.substr(doisPontos + 1);
        if (rotulo == "Machine:") maquina = valor;
        else if (rotulo == "N. Th.:") materialDe[maquina] = valor;  // the material's name, in English labels
        else if (rotulo == "Feedrate:") porMaquina[maquina].push_back({0, 0, std::stod(valor), 0});
        else if (rotulo == "Thickness:") porMaquina[maquina].back().espessura = std::stod(valor);
        else if (rotulo == "Offset:") porMaquina[maquina].back().kerf = std::stod(valor);
        else if (rotulo == "Weight per m²:") porMaquina[maquina].back().peso = std::stod(valor);
    }
    EXPECT_EQ(materialDe.size(), 2u);
    for (const char* nome : {"LASER", "PLASMA"}) {
        EXPECT_NE(materialDe[nome].find("Mild steel"), std::string::npos) << nome;
        EXPECT_NE(materialDe[nome].find("EXAMPLE"), std::string::npos) << nome;
        ASSERT_GE(porMaquina[nome].size(), 3u) << nome;
        double anterior = 0;
        for (const Espessura& e : porMaquina[nome]) {
            EXPECT_GT(e.espessura, anterior) << nome;
            EXPECT_GT(e.kerf, 0) << nome;
            EXPECT_GT(e.avanco, 0) << nome;
            EXPECT_NEAR(e.peso, 7.85 * e.espessura, 1e-9) << nome << " " << e.espessura;  // steel, 7.85 kg/dm³
            anterior = e.espessura;
        }
    }
    EXPECT_TRUE(porMaquina.count("OXICUT") == 0 && porMaquina.count("WATERJET") == 0);
}

class PrimeiroInicioTeste : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* v : {"ORVANE_WINDOWS_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME", "LANG", "LC_ALL",
                              "LC_MESSAGES"}) {
            const char* valor = std::getenv(v);
            guardado_.emplace_back(v, valor ? std::optional<std::string>(valor) : std::nullopt);
            unsetenv(v);
        }
        setenv("HOME", casa_.caminho().c_str(), 1);
    }
    void TearDown() override {
        for (const auto& [nome, valor] : guardado_) {
            if (valor) setenv(nome.c_str(), valor->c_str(), 1);
            else unsetenv(nome.c_str());
        }
    }
    std::string ini() const { return casa_ / ".config/orvane/ORVANET.INI"; }
    std::string instalacao() const { return casa_ / ".local/share/orvane"; }

    PastaTemporaria casa_;
    std::vector<std::pair<std::string, std::optional<std::string>>> guardado_;
};

TEST_F(PrimeiroInicioTeste, WritesTheIniOnceWithTheLocaleLanguage) {
    const std::pair<const char*, int> casos[] = {
        {"pt_BR.UTF-8", 0}, {"it_IT.UTF-8", 1}, {"es_ES.UTF-8", 3}, {"en_US.UTF-8", 2}, {"de_DE.UTF-8", 2}};
    for (auto [lingua, numero] : casos) {
        fs::remove(ini());
        setenv("LANG", lingua, 1);
        ASSERT_TRUE(prepararPrimeiroInicio()) << lingua;
        EXPECT_EQ(lerArquivo(ini()), "DRIVE =\nLANGUAGE = " + std::to_string(numero) +
                                         "        ; 0 Portuguese, 1 Italian, 2 English, 3 Spanish\nORVANE = " +
                                         instalacao() + "\n")
            << lingua;
    }
    EXPECT_TRUE(fs::is_directory(instalacao() + "/Sarpel"));
    // An existing INI is never rewritten.
    escreverArquivo(ini(), "DRIVE=\nLANGUAGE=1\nORVANE=/elsewhere\n");
    EXPECT_FALSE(prepararPrimeiroInicio());
    EXPECT_EQ(lerArquivo(ini()), "DRIVE=\nLANGUAGE=1\nORVANE=/elsewhere\n");
}

// The real program on a fresh account: it creates its INI and folders and
// shows its window; a second start while it runs ends at once; after it the
// next start finds everything in place.
TEST_F(PrimeiroInicioTeste, TheProgramStartsOnAFreshAccount) {
    setenv("LANG", "C", 1);
    const auto iniciarPrograma = [](const std::vector<std::string>& argumentos) {
        const pid_t pid = fork();
        if (pid == 0) {
            std::vector<char*> argv{const_cast<char*>(static_cast<const char*>(ORVANE_PROGRAMA))};
            for (const auto& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(ORVANE_PROGRAMA, argv.data());
            _exit(127);
        }
        return pid;
    };
    const auto esperar = [](pid_t pid, int milissegundos) {
        int status = 0;
        for (int i = 0; i < milissegundos / 10; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -2;  // still running
    };
    const std::string exemplo = std::string(ORVANE_EXEMPLOS) + "/flange.kvc";
    const std::string maquinas = instalacao() + "/Sarpel/DB/Sarpel.maq";
    const auto esperarArquivo = [](const std::string& arquivo) {
        for (int i = 0; i < 1000 && !fs::exists(arquivo); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    std::string maquinasInstaladas;
    for (int vez = 1; vez <= 2; ++vez) {
        const pid_t primeiro = iniciarPrograma({exemplo});
        // The start-up writes the log of its first reset once its window is up.
        const std::string log = instalacao() + "/Sarpel/TEMP/Sarpel.log";
        for (int i = 0; i < 1000 && !fs::exists(log); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(fs::exists(ini())) << vez;
        EXPECT_TRUE(fs::exists(log)) << vez;
        for (const char* pasta : {"PROG", "TEMP", "CLF", "ISO", "DB", "MACRO", "HELP"})
            EXPECT_TRUE(fs::is_directory(instalacao() + "/Sarpel/" + pasta)) << pasta;
        EXPECT_EQ(esperar(primeiro, 300), -2) << "the program ended by itself";
        // The first start installs the example machines; the next leaves
        // the machine file as it is.
        esperarArquivo(maquinas);
        if (vez == 1) maquinasInstaladas = lerArquivo(maquinas);
        EXPECT_EQ(lerArquivo(maquinas), maquinasInstaladas) << vez;
        if (vez == 1) {
            const pid_t segundo = iniciarPrograma({});
            EXPECT_EQ(esperar(segundo, 5000), 0) << "a second instance must end at once";
        }
        kill(primeiro, SIGTERM);
        esperar(primeiro, 5000);
        EXPECT_NE(lerArquivo(ini()).find("LANGUAGE = 2"), std::string::npos);
    }
    verificarMaquinasExemplo(maquinasInstaladas);
    // A first start (no INI) never replaces a machine file that is there.
    fs::remove(ini());
    const std::string editado = "Orvane Sarpel versao 8\r\n0\r\nN.M.:0\r\n=================\r\nMachine:MINE\r\n";
    escreverArquivo(maquinas, editado);
    const std::string log = instalacao() + "/Sarpel/TEMP/Sarpel.log";
    fs::remove(log);
    const pid_t terceiro = iniciarPrograma({exemplo});
    // The log is written just before the machines would be.
    esperarArquivo(log);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(esperar(terceiro, 300), -2) << "the program ended by itself";
    kill(terceiro, SIGTERM);
    esperar(terceiro, 5000);
    EXPECT_EQ(lerArquivo(maquinas), editado);
}

}  // namespace

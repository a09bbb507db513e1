// The process-sheet window through the user's road: opened from the
// post-processing bar on a program with item statements, its pages stepped
// and drawn (pixels at known places), every page printed to a PDF read back
// by Ghostscript, items edited with the mouse and the Edit menu, and the
// sheet stored into the program and into sheet files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/widgets/aplicacao.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/widgets/impressora.h"
#include "windows/app/calculator/janela_calculadora.h"
#include "platform/widgets/janela_menu_imagem.h"
#include "statements/documents/folha_processo.h"
#include "statements/technology/arquivos_trabalho.h"
#include "texts/listas.h"
#include "windows/app/calculator/calculadora.h"
#include "windows/app/printing/folha_processo_janela.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/janela_texto.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/arquivos_sistema.h"
#include "platform/arquivos.h"
#include "texts/ini_sistema.h"
#include "drawing/caneta.h"

#include "esboco_guardado.h"
#include "janela_teste.h"
#include "platform/widgets/superficie.h"

namespace {

namespace fs = std::filesystem;
namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

constexpr int32_t branco = 0xFFFFFF, preto = 0, vermelho = 0x0000FF;

// A drawing (a line at y 20 from x 10 to 50) and a sheet: a red framed text
// with a body on page 0, a checked click box with a label, a rectangle, a
// picture of the window (0, 10)-(60, 30) on page 1 and a title on page 3.
const char* const programaFolha =
    "P1, X10, Y20\r\nP2, X50, Y20\r\nL1, P1, P2\r\n"
    "PROC, TXT, PG0, COLOR255, X10, Y10, X80, Y40, H5, \"Heading\\\\alpha one//beta two\"\r\n"
    "PROC, CLK, PG0, COLOR0, X20, Y60, H4, \"Done\"\r\n"
    "PROC, RET, PG0, COLOR0, X100, Y100, X150, Y150, H4, \"Box\"\r\n"
    "PROC, IMG, PG1, COLOR0, X10, Y10, X110, Y80, H4, \"Part\", X0, Y10, X60, Y30, A0, B0\r\n"
    "PROC, TIT, PG3, COLOR0, X10, Y10, H5, \"Last page\"\r\n";

JanelaFolhaProcesso& folha() { return janelaFolhaProcesso(); }
plataforma::SuperficieRaster& pagina() { return *folha().picProcesso(); }
int32_t px(double mm) { return static_cast<int32_t>(std::lround(mm * folha().escala)); }

// The pointer moved onto the page point (x, y) mm, pressed, moved by
// (dx, dy) mm with the button held, released.
void arrastarNaPagina(double x, double y, double dx = 0, double dy = 0) {
    plataforma::SuperficieImagem& s = folha().janela.superficie();
    const double e = folha().escala;
    s.simularMouse(Evento::mover, 0, 0, x * e, y * e);
    s.simularMouse(Evento::pressionar, 1, 0, x * e, y * e);
    if (dx != 0 || dy != 0) s.simularMouse(Evento::mover, 1, 0, (x + dx) * e, (y + dy) * e);
    s.simularMouse(Evento::soltar, 1, 0, (x + dx) * e, (y + dy) * e);
}

void escolher(int32_t menu, const char* tag) {
    const int32_t id = folha().itemMenu(menu, tag);
    ASSERT_GT(id, 0) << tag;
    folha().janela.escolherMenu(id);
}

class FolhaProcessoJanela : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        itensProcesso.clear();
        itensApagados.clear();
        estadoFolhaProcesso = {};
        plataforma::documentosImpressos().clear();
    }
    void TearDown() override {
        destruirJanelaFolhaProcesso();
        itensProcesso.clear();
        itensApagados.clear();
        estadoFolhaProcesso = {};
        plataforma::documentosImpressos().clear();
        plataforma::esquecerImpressoraConfigurada();
        plataforma::definirImpressorasDeTeste({}, "");
        // The sketch's tool record outlives the window: a pick that failed
        // may have left its request and its hold on the mouse.
        estadoJanela().interacao.estadoRetangulo = 0;
        estadoJanela().interacao.modoJanela = 0;
        JanelaTeste::TearDown();
    }
    // The post-processing bar's "Job List" key; `acao` runs while the
    // window is open and must close it.
    void abrirFolha(JanelaPrincipal& j, const std::function<void()>& acao) {
        roteiro::acrescentar({"processo", 0, "", acao});
        // The post-processing keys are on once a program wrote CL output.
        habilitarComandosSaidaNC(true);
        plataforma::BarraFerramentas& barra = j.tb(33);
        barra.definirVisivel(true);
        const int botao = barra.indice("r18");
        ASSERT_GT(botao, 0);
        barra.clicar(botao);
        EXPECT_FALSE(folha().janela.aberta());
    }
    // The sheet printed by Print Job List to the PDF file `nome` of a new
    // folder `pasta` of the test's, the window then closed by Exit.
    std::string imprimirEmPdf(JanelaPrincipal& j, const std::string& pasta, const std::string& nome) {
        const fs::path destino = fs::path(pasta_.caminho()) / pasta;
        fs::create_directories(destino);
        const std::string pdf = (destino / nome).string();
        abrirFolha(j, [&] {
            roteiro::acrescentar({"impressora", plataforma::respostaOk, pdf, nullptr});
            escolher(folha().menuArquivo(), "r4");
            escolher(folha().menuArquivo(), "r5");
        });
        return pdf;
    }
    // The window as shown, for a person to look at, when a folder is named.
    static void capturar(const std::string& nome) {
        if (const char* pasta = std::getenv("ORVANE_CAPTURAS"))
            folha().janela.gravarCaptura((fs::path(pasta) / nome).string());
    }
};

// Whether some pixel within `raio` of (x, y) has colour `cor`.
bool corPertoDe(plataforma::SuperficieRaster& s, int x, int y, int32_t cor, int raio = 1) {
    for (int dy = -raio; dy <= raio; ++dy)
        for (int dx = -raio; dx <= raio; ++dx)
            if (s.corPixel(x + dx, y + dy) == cor) return true;
    return false;
}

}  // namespace

// The key opens the window on the program's sheet: page 0 shows the framed
// text in its colour and the checked click box filled; "->" shows page 1,
// whose picture shows the drawing's line where the window taken puts it;
// "<-" on page 0 stays; Exit closes without a question (nothing changed).
TEST_F(FolhaProcessoJanela, ShowsThePagesOfTheSheetWithLivePictures) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    ASSERT_EQ(itensProcesso.size(), 5u);
    bool aberta = false;
    std::string rotulo0, rotulo1, rotuloVolta;
    abrirFolha(j, [&] {
        JanelaFolhaProcesso& f = folha();
        aberta = f.janela.aberta();
        rotulo0 = f.janela.legendaMenu(f.pg);
        plataforma::SuperficieRaster& s = pagina();
        EXPECT_NEAR(f.escala, s.largura() / 210.0, 1e-9);
        // The framed text's frame in red, the click box filled black, the
        // rectangle's outline black with white inside.
        EXPECT_TRUE(corPertoDe(s, px(45), px(10), vermelho));
        EXPECT_TRUE(corPertoDe(s, px(10), px(25), vermelho));
        EXPECT_EQ(s.corPixel(px(22.5), px(62.5)), preto);
        EXPECT_TRUE(corPertoDe(s, px(125), px(100), preto));
        EXPECT_EQ(s.corPixel(px(125), px(125)), branco);
        capturar("folha-pagina0.png");
        // Page 0 has no picture: nothing drawn where page 1's line lies.
        const int xLinha = px(10) + (px(110) - px(10)) / 2, yLinha = (px(10) + px(80)) / 2;
        EXPECT_TRUE(corPertoDe(s, xLinha, yLinha, branco, 0));

        ASSERT_TRUE(f.janela.simularCliqueNaBarraDeMenus(f.mais));
        rotulo1 = f.janela.legendaMenu(f.pg);
        // The window (0, 10)-(60, 30) keeps its width in the 100 by 70 mm
        // frame: world x 30 is the frame's middle, y 20 its middle row.
        EXPECT_FALSE(corPertoDe(s, xLinha, yLinha, branco, 0));
        EXPECT_TRUE(corPertoDe(s, px(10), px(45), preto));
        EXPECT_EQ(s.corPixel(px(12), px(45)), branco);
        capturar("folha-pagina1.png");

        ASSERT_TRUE(f.janela.simularCliqueNaBarraDeMenus(f.menos));
        ASSERT_TRUE(f.janela.simularCliqueNaBarraDeMenus(f.menos));
        rotuloVolta = f.janela.legendaMenu(f.pg);
        EXPECT_EQ(estadoFolhaProcesso.paginaProcesso, 0);
        escolher(f.menuArquivo(), "r5");
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(rotulo0, "0");
    EXPECT_EQ(rotulo1, "1");
    EXPECT_EQ(rotuloVolta, "0");
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(contextoDesenho().superficie, j.j0(0));
    EXPECT_EQ(vistaAtual, 0);
}

// A printer whose page fails at its n-th line, as a printer that goes away
// in the middle of the job: at the first line (the first item's frame),
// half-way (in the picture item's live drawing of the sketch) and at the
// last line. However far the sheet got, the sketch draws with its own
// context, view, view record, drawing rectangle and pick tolerance, as a
// print that never fails leaves them.
TEST_F(FolhaProcessoJanela, APrintThatFailsHalfWayLeavesTheSketchAsItWas) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    ASSERT_EQ(contextoDesenho().superficie, j.j0(0));
    const EsbocoGuardado antes;
    // The whole print, on a page that never fails, counts the lines.
    ImpressoraQueFalha inteira;
    inteira.pagina_.falharNa = 0;
    folha().imprimirFolhaProcesso(inteira);
    antes.conferir("whole");
    const int total = inteira.pagina_.linhas;
    ASSERT_GT(total, 10);
    for (const int falharNa : {1, total / 2, total}) {
        ImpressoraQueFalha impressora;
        impressora.pagina_.falharNa = falharNa;
        EXPECT_THROW(folha().imprimirFolhaProcesso(impressora), std::runtime_error) << falharNa;
        EXPECT_EQ(impressora.pagina_.linhas, falharNa);
        antes.conferir("line " + std::to_string(falharNa));
    }
    EXPECT_TRUE(caixasMostradas().empty());
}

// Print Job List goes through the printer dialog to a PDF file: the sheet
// whose last item lies on page 3 gives four pages, and an independent reader
// finds each text on its page. The recording printer sees the same pages.
TEST_F(FolhaProcessoJanela, PrintsEveryPageToAPdf) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    const fs::path pasta = fs::path(pasta_.caminho()) / "pdf";
    fs::create_directories(pasta);
    const std::string pdf = (pasta / "folha.pdf").string();
    abrirFolha(j, [&] {
        roteiro::acrescentar({"impressora", plataforma::respostaOk, pdf, nullptr});
        escolher(folha().menuArquivo(), "r4");
        roteiro::acrescentar({"impressora", plataforma::respostaOk, "", nullptr});
        escolher(folha().menuArquivo(), "r4");
        escolher(folha().menuArquivo(), "r5");
    });
    EXPECT_TRUE(caixasMostradas().empty());
    ASSERT_TRUE(fs::exists(pdf));
    const std::string saida = (pasta / "pagina%d.txt").string();
    const std::string comando =
        "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=txtwrite -sOutputFile='" + saida + "' '" + pdf + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
    auto lerPagina = [&](int n) {
        std::ifstream arquivo(pasta / ("pagina" + std::to_string(n) + ".txt"));
        std::stringstream texto;
        texto << arquivo.rdbuf();
        // The reader puts tabs between some words.
        std::string lido = texto.str();
        std::replace(lido.begin(), lido.end(), '\t', ' ');
        return lido;
    };
    EXPECT_TRUE(fs::exists(pasta / "pagina4.txt"));
    EXPECT_FALSE(fs::exists(pasta / "pagina5.txt"));
    const std::string p1 = lerPagina(1), p2 = lerPagina(2), p3 = lerPagina(3), p4 = lerPagina(4);
    for (const char* texto : {"Heading", "alpha one", "beta two", "Done", "Box"})
        EXPECT_NE(p1.find(texto), std::string::npos) << texto << "\n" << p1;
    EXPECT_NE(p2.find("Part"), std::string::npos) << p2;
    EXPECT_EQ(p3.find_first_not_of(" \r\n"), std::string::npos) << p3;
    EXPECT_NE(p4.find("Last page"), std::string::npos) << p4;
    EXPECT_EQ(p1.find("Last page"), std::string::npos);

    ASSERT_EQ(plataforma::documentosImpressos().size(), 1u);
    const plataforma::DocumentoImpresso& doc = plataforma::documentosImpressos()[0];
    EXPECT_EQ(doc.documento, "Orvane: folha.kvc");
    EXPECT_EQ(doc.paginas.size(), 4u);
    EXPECT_EQ(contextoDesenho().superficie, j.j0(0));
    EXPECT_FALSE(contextoDesenho().previaImpressao);
    EXPECT_FALSE(contextoDesenho().imprimindo);
}

namespace {

// A grey picture read from a binary PGM file (Ghostscript's raster of a
// page): false when the file is no such picture.
bool lerPgmFolha(const std::string& arquivo, int& largura, int& altura, std::vector<unsigned char>& pixels) {
    std::ifstream f(arquivo, std::ios::binary);
    std::string tipo;
    int maximo = 0;
    f >> tipo;
    // Comment lines may stand between the fields.
    const auto campo = [&f](int& v) {
        while (f >> std::ws && f.peek() == '#') f.ignore(1 << 16, '\n');
        f >> v;
    };
    campo(largura), campo(altura), campo(maximo);
    f.get();
    if (tipo != "P5" || largura <= 0 || altura <= 0 || maximo != 255) return false;
    pixels.resize(static_cast<size_t>(largura) * static_cast<size_t>(altura));
    return static_cast<bool>(f.read(reinterpret_cast<char*>(pixels.data()), static_cast<std::streamsize>(pixels.size())));
}

}  // namespace

// The picture item's frame on paper: the sheet's page 1 printed to a PDF,
// whose second page Ghostscript rasters at 600 points an inch. The frame
// is the outermost ink of that page (its title and drawing lie inside):
// 100 by 70 mm, each of its four sides inked along its whole length and as
// thick as the others (a side half painted over by the picture's white
// ground would be half as thick, and faint or gone on a viewer's screen).
TEST_F(FolhaProcessoJanela, APrintedPictureKeepsAllFourSidesOfItsFrame) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    const fs::path pasta = fs::path(pasta_.caminho()) / "moldura";
    fs::create_directories(pasta);
    const std::string pdf = (pasta / "folha.pdf").string();
    abrirFolha(j, [&] {
        roteiro::acrescentar({"impressora", plataforma::respostaOk, pdf, nullptr});
        escolher(folha().menuArquivo(), "r4");
        // On a real display, a picture of the screen too (a look by eye).
        if (const char* tela = std::getenv("ORVANE_CAPTURAS_TELA")) {
            ASSERT_TRUE(folha().janela.simularCliqueNaBarraDeMenus(folha().mais));
            for (int i = 0; i < 25; ++i) {
                plataforma::processarEventos();
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            const std::string arquivo = (fs::path(tela) / "lista_trabalho.png").string();
            EXPECT_EQ(std::system(("import -window root " + arquivo).c_str()), 0);
        }
        escolher(folha().menuArquivo(), "r5");
    });
    ASSERT_TRUE(fs::exists(pdf));
    if (const char* copia = std::getenv("ORVANE_CAPTURAS"))
        fs::copy_file(pdf, fs::path(copia) / "lista_trabalho.pdf", fs::copy_options::overwrite_existing);
    const std::string pgm = (pasta / "pagina.pgm").string();
    const std::string comando = "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pgmraw -r600 -dFirstPage=2 -dLastPage=2 "
                                "-sOutputFile='" + pgm + "' '" + pdf + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
    int largura = 0, altura = 0;
    std::vector<unsigned char> p;
    ASSERT_TRUE(lerPgmFolha(pgm, largura, altura, p));
    const auto tinta = [&](int x, int y) { return p[static_cast<size_t>(y) * static_cast<size_t>(largura) + static_cast<size_t>(x)] < 128; };
    int esquerda = largura, direita = -1, topo = altura, base = -1;
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x)
            if (tinta(x, y)) {
                esquerda = std::min(esquerda, x), direita = std::max(direita, x);
                topo = std::min(topo, y), base = std::max(base, y);
            }
    ASSERT_GE(direita, esquerda);
    const double pxMm = 600 / 25.4;
    // The page's 210 mm span the printable width (about 200 mm here): the
    // frame keeps its 10 : 7 proportions whatever that scale.
    const double l = (direita - esquerda) / pxMm, a = (base - topo) / pxMm;
    EXPECT_NEAR(l / a, 100.0 / 70.0, 0.02) << l << " x " << a << " mm";
    EXPECT_GT(l, 90);
    // Each side: the share of its length with ink within a pixel of it.
    const auto lado = [&](bool horizontal, int fixo, int de, int ate) {
        int comTinta = 0;
        for (int k = de; k <= ate; ++k) {
            bool achou = false;
            for (int d = -1; d <= 1 && !achou; ++d) {
                const int f = fixo + d;
                if (horizontal ? (f >= 0 && f < altura && tinta(k, f)) : (f >= 0 && f < largura && tinta(f, k))) achou = true;
            }
            comTinta += achou;
        }
        return static_cast<double>(comTinta) / (ate - de + 1);
    };
    EXPECT_GT(lado(true, topo, esquerda, direita), 0.97) << "top";
    EXPECT_GT(lado(true, base, esquerda, direita), 0.97) << "bottom";
    EXPECT_GT(lado(false, esquerda, topo, base), 0.97) << "left";
    EXPECT_GT(lado(false, direita, topo, base), 0.97) << "right";
    // The thickness of each side at a quarter of its length: the run of ink
    // across it from the outer edge inwards.
    const auto espessura = [&](bool horizontal, int borda, int passo, int ao) {
        int n = 0;
        for (int f = borda; f >= 0 && f < (horizontal ? altura : largura) && (horizontal ? tinta(ao, f) : tinta(f, ao)); f += passo) ++n;
        return n;
    };
    const int xQuarto = esquerda + (direita - esquerda) / 4, yQuarto = topo + (base - topo) / 4;
    const int cima = espessura(true, topo, 1, xQuarto), baixo = espessura(true, base, -1, xQuarto);
    const int esq = espessura(false, esquerda, 1, yQuarto), dir = espessura(false, direita, -1, yQuarto);
    EXPECT_GE(cima, 2);
    for (const int e : {baixo, esq, dir}) EXPECT_NEAR(e, cima, 1) << cima << " " << baixo << " " << esq << " " << dir;
}

// A frame round the whole A4 page (0, 0)-(210, 297) with its label, and a
// picture with the drawing's axes up to the right: printed to a PDF and
// rastered at 72 points an inch, as a viewer shows a page at 60 to 100 dpi,
// every side of the border is inked along its length inside the page, with
// white between it and the page's edge, and the label stands inside it.
TEST_F(FolhaProcessoJanela, APrintedPageKeepsItsFramesInsideThePaperAt72Dpi) {
    JanelaPrincipal& j = iniciar(escreverPrograma(
        "borda.kvc", "P1, X10, Y20\r\nP2, X50, Y20\r\nL1, P1, P2\r\n"
                     "PROC, RET, PG0, COLOR0, X0, Y0, X210, Y297, H5, \"Border\"\r\n"
                     "PROC, IMG, PG0, COLOR0, X110, Y10, X210, Y80, H4, \"Part\", X0, Y10, X60, Y30, A0, B0\r\n"));
    const std::string pdf = imprimirEmPdf(j, "borda", "folha.pdf");
    ASSERT_TRUE(fs::exists(pdf));
    // The window keeps its own page's scale for the pointer.
    EXPECT_NEAR(folha().escala, pagina().largura() / 210.0, 1e-9);
    if (const char* copia = std::getenv("ORVANE_CAPTURAS"))
        fs::copy_file(pdf, fs::path(copia) / "lista_borda.pdf", fs::copy_options::overwrite_existing);
    const std::string pgm = (fs::path(pdf).parent_path() / "pagina.pgm").string();
    const std::string comando =
        "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pgmraw -r72 -sOutputFile='" + pgm + "' '" + pdf + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0) << comando;
    int largura = 0, altura = 0;
    std::vector<unsigned char> p;
    ASSERT_TRUE(lerPgmFolha(pgm, largura, altura, p));
    const auto tinta = [&](int x, int y) {
        return p[static_cast<size_t>(y) * static_cast<size_t>(largura) + static_cast<size_t>(x)] < 160;
    };
    // The border's sides: the outermost columns and rows with ink along
    // most of the page.
    const auto coluna = [&](int x) {
        int n = 0;
        for (int y = 0; y < altura; ++y) n += tinta(x, y);
        return n;
    };
    const auto linha = [&](int y) {
        int n = 0;
        for (int x = 0; x < largura; ++x) n += tinta(x, y);
        return n;
    };
    int esquerda = -1, direita = -1, topo = -1, base = -1;
    for (int x = 0; x < largura && esquerda < 0; ++x)
        if (coluna(x) > altura / 2) esquerda = x;
    for (int x = largura - 1; x >= 0 && direita < 0; --x)
        if (coluna(x) > altura / 2) direita = x;
    for (int y = 0; y < altura && topo < 0; ++y)
        if (linha(y) > largura / 2) topo = y;
    for (int y = altura - 1; y >= 0 && base < 0; --y)
        if (linha(y) > largura / 2) base = y;
    ASSERT_GE(esquerda, 0);
    ASSERT_GT(direita, esquerda);
    ASSERT_GE(topo, 0);
    ASSERT_GT(base, topo);
    EXPECT_GT(esquerda, 0);
    EXPECT_LT(direita, largura - 1);
    EXPECT_GT(topo, 0);
    EXPECT_LT(base, altura - 1);
    // The border's right side runs whole past the picture standing on it.
    int direitaInteira = 0;
    for (int y = topo; y <= base; ++y) direitaInteira += tinta(direita, y) || tinta(direita - 1, y);
    EXPECT_GE(direitaInteira, base - topo - 1);
    // Nothing is inked outside the border, so nothing runs off the paper.
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x)
            if (x < esquerda || x > direita || y < topo || y > base) ASSERT_FALSE(tinta(x, y)) << x << "," << y;
    // The page keeps the A4 proportions: the border is 210 by 297.
    EXPECT_NEAR(static_cast<double>(direita - esquerda) / (base - topo), 210.0 / 297.0, 0.01);
    // The picture's frame, 100 mm of the border's 210 across, shows its top
    // and bottom sides at this resolution too (a hairline would drop out).
    const double pxMm = (direita - esquerda) / 210.0;
    int lados = 0;
    for (int y = topo + 2; y < topo + static_cast<int>(90 * pxMm); ++y) lados += linha(y) > 80 * pxMm;
    EXPECT_GE(lados, 2);
}

// Print Job List sends the sheet to the default printer without a
// question, as the print window does; the dialog asks only where the
// system names no default printer (its Cancel prints nothing).
TEST_F(FolhaProcessoJanela, PrintGoesToTheDefaultPrinterAndAsksOnlyWithoutOne) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    roteiro::responderSempre("impressora", {"impressora", plataforma::respostaCancelar, "", nullptr});
    plataforma::definirImpressorasDeTeste({"Oficina"}, "Oficina");
    abrirFolha(j, [&] {
        escolher(folha().menuArquivo(), "r4");
        escolher(folha().menuArquivo(), "r5");
    });
    int dialogos = 0;
    for (const auto& r : roteiro::registros()) dialogos += r.tipo == "impressora";
    EXPECT_EQ(dialogos, 0);
    ASSERT_EQ(plataforma::documentosImpressos().size(), 1u);
    EXPECT_EQ(plataforma::documentosImpressos()[0].paginas.size(), 4u);

    plataforma::documentosImpressos().clear();
    plataforma::definirImpressorasDeTeste({}, "");
    abrirFolha(j, [&] {
        escolher(folha().menuArquivo(), "r4");
        escolher(folha().menuArquivo(), "r5");
    });
    dialogos = 0;
    for (const auto& r : roteiro::registros()) dialogos += r.tipo == "impressora";
    EXPECT_EQ(dialogos, 1);
    EXPECT_TRUE(plataforma::documentosImpressos().empty());
}

// Modify mode: the rectangle dragged 10 mm right on the 5 mm grid, the
// click box unchecked by a click in normal mode, the body of the framed text
// rewritten in the text window; Exit asks to store, Yes rewrites each item's
// own program line.
TEST_F(FolhaProcessoJanela, EditsItemsWithTheMouseAndStoresThemInTheProgram) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    std::string pergunta;
    bool marcadoModificar = false;
    abrirFolha(j, [&] {
        JanelaFolhaProcesso& f = folha();
        escolher(f.menuEditar(), "r2");
        EXPECT_TRUE(f.modoModificar());
        marcadoModificar = f.janela.menuMarcado(f.itemMenu(f.menuEditar(), "r2"));
        capturar("folha-modificar.png");
        // The rectangle's middle: zone 1, moved as a whole.
        arrastarNaPagina(125, 125, 10, 0);
        const ItemProcesso& ret = itensProcesso[2];
        EXPECT_NEAR(ret.x1, 110, 0.5);
        EXPECT_NEAR(ret.x2, 160, 0.5);
        EXPECT_NEAR(ret.y1, 100, 0.5);
        EXPECT_NEAR(ret.y2, 150, 0.5);
        EXPECT_TRUE(estadoFolhaProcesso.processoModificado);
        escolher(f.menuEditar(), "r2");
        EXPECT_FALSE(f.modoModificar());
        // Normal mode: the click box toggles.
        arrastarNaPagina(22, 62);
        EXPECT_FALSE(itensProcesso[1].marcado);
        EXPECT_EQ(pagina().corPixel(px(22.5), px(62.5)), branco);
        // The framed text's body in the text window.
        roteiro::acrescentar({"texto", plataforma::respostaOk, "", [] {
                                  EXPECT_EQ(janelaDeTexto().rtb.texto(), "alpha one\r\nbeta two");
                                  janelaDeTexto().rtb.definirTexto("only line\r\nand another");
                              }});
        arrastarNaPagina(40, 30);
        EXPECT_EQ(itensProcesso[0].texto, "only line//and another");
        roteiro::acrescentar({"caixa", plataforma::respostaSim, "", nullptr});
        escolher(f.menuArquivo(), "r5");
    });
    EXPECT_TRUE(marcadoModificar);
    ASSERT_EQ(caixasMostradas().size(), 1u);
    EXPECT_EQ(caixasMostradas()[0], obterMensagemEditor(1) + "\n\"" + arquivosSessao().nomePROG + "\"\n" +
                                        obterMensagemEditor(2));
    const std::vector<std::string> linhas = plataforma::separarLinhas(editorPrograma().rtb.texto());
    ASSERT_GE(linhas.size(), 8u);
    EXPECT_EQ(linhas[3], "PROC, TXT, PG0, COLOR255, X10, Y10, X80, Y40, H5, \"Heading\\\\only line//and another\"");
    EXPECT_EQ(linhas[4], "PROC, CLK0, PG0, COLOR0, X20, Y60, H4, \"Done\"");
    EXPECT_EQ(linhas[5], "PROC, RET, PG0, COLOR0, X110, Y100, X160, Y150, H4, \"Box\"");
    EXPECT_EQ(itensProcesso.size(), 5u);
}

// Outside its edit modes the window bears the program's name (never an
// empty caption, which the window system fills with the executable's
// name); a mode shows its own caption while it lasts.
TEST_F(FolhaProcessoJanela, TheWindowIsCaptionedWithTheProgramsNameOutsideItsModes) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    std::vector<std::string> titulos;
    abrirFolha(j, [&] {
        JanelaFolhaProcesso& f = folha();
        titulos.push_back(f.janela.titulo());
        escolher(f.menuEditar(), "r2");
        titulos.push_back(f.janela.titulo());
        escolher(f.menuEditar(), "r4");
        titulos.push_back(f.janela.titulo());
        escolher(f.menuArquivo(), "r5");
    });
    ASSERT_EQ(titulos.size(), 3u);
    EXPECT_EQ(titulos[0], obterMensagemGeral(0));
    EXPECT_NE(titulos[1], obterMensagemGeral(0));
    EXPECT_FALSE(titulos[1].empty());
    EXPECT_EQ(titulos[2], obterMensagemGeral(0));
}

// New items from the New submenu: a text typed in the text window stays with
// its title, height and colour and turns modify mode on; a click box left
// with ESC goes again; a rectangle left with ESC stays. Delete mode deletes
// the upper of two overlapping items; Restore brings it back at the end and
// leaves both modes; the grid step is rounded (halves to even), 0 taken as 1.
TEST_F(FolhaProcessoJanela, NewDeleteRestoreAndTheGridStep) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    const std::string programaAntes = editorPrograma().rtb.texto();
    std::vector<double> passos;
    abrirFolha(j, [&] {
        JanelaFolhaProcesso& f = folha();
        roteiro::acrescentar({"texto", plataforma::respostaOk, "", [] {
                                  EXPECT_EQ(janelaDeTexto().txtAltura, "5");
                                  janelaDeTexto().rtb.definirTexto("Note");
                                  janelaDeTexto().txtAltura = "6";
                                  janelaDeTexto().corTexto = 0xFF0000;
                              }});
        escolher(f.menuNovo(), "r1");
        ASSERT_EQ(itensProcesso.size(), 6u);
        const ItemProcesso& nota = itensProcesso.back();
        EXPECT_EQ(nota.tipo, tipoItemProcesso::textoMoldurado);
        EXPECT_EQ(nota.titulo, "Note");
        EXPECT_EQ(nota.altura, 6);
        EXPECT_EQ(nota.cor, 0xFF0000);
        EXPECT_EQ(nota.x1, 0);
        EXPECT_EQ(nota.x2, 20);
        EXPECT_EQ(nota.y2, 20);
        EXPECT_TRUE(f.modoModificar());
        // The grid shows in modify mode: black points every step.
        const double s = 5 * f.escala;
        EXPECT_EQ(pagina().corPixel(static_cast<int>(std::lround(40 * s)), static_cast<int>(std::lround(40 * s))),
                  preto);

        roteiro::acrescentar({"texto", plataforma::respostaCancelar, "", nullptr});
        escolher(f.menuNovo(), "r3");
        EXPECT_EQ(itensProcesso.size(), 6u);
        EXPECT_FALSE(f.modoModificar());
        roteiro::acrescentar({"texto", plataforma::respostaCancelar, "", nullptr});
        escolher(f.menuNovo(), "r4");
        ASSERT_EQ(itensProcesso.size(), 7u);
        EXPECT_EQ(itensProcesso.back().tipo, tipoItemProcesso::retangulo);
        EXPECT_TRUE(f.modoModificar());

        escolher(f.menuEditar(), "r3");
        EXPECT_TRUE(f.modoApagar());
        EXPECT_FALSE(f.modoModificar());
        EXPECT_TRUE(f.janela.menuMarcado(f.itemMenu(f.menuEditar(), "r3")));
        arrastarNaPagina(10, 10);
        ASSERT_EQ(itensProcesso.size(), 6u);
        EXPECT_EQ(itensProcesso.back().titulo, "Note");
        escolher(f.menuEditar(), "r4");
        ASSERT_EQ(itensProcesso.size(), 7u);
        EXPECT_EQ(itensProcesso.back().tipo, tipoItemProcesso::retangulo);
        EXPECT_FALSE(f.modoApagar());
        escolher(f.menuEditar(), "r2");
        escolher(f.menuEditar(), "r4");  // an empty stack: only the modes go
        EXPECT_EQ(itensProcesso.size(), 7u);
        EXPECT_FALSE(f.modoModificar());

        for (const char* entrada : {"2.5", "0", "7"}) {
            roteiro::acrescentar({"calculadora", 0, "", [entrada] {
                                      janelaCalculadora().definirTexto(entrada);
                                      janelaCalculadora().pressionarOk();
                                  }});
            escolher(f.menuEditar(), "r5");
            passos.push_back(f.passo);
        }
        roteiro::acrescentar({"calculadora", 0, "", [] { janelaCalculadora().pressionarEsc(); }});
        escolher(f.menuEditar(), "r5");
        passos.push_back(f.passo);
        // File > New: a blank sheet on page 0; the items wait on the
        // deleted-item stack, the first on top, and Restore brings it back.
        escolher(f.menuArquivo(), "r1");
        EXPECT_TRUE(itensProcesso.empty());
        ASSERT_EQ(itensApagados.size(), 7u);
        EXPECT_EQ(itensApagados.back().titulo, "Heading");
        EXPECT_EQ(estadoFolhaProcesso.paginaProcesso, 0);
        EXPECT_EQ(f.janela.legendaMenu(f.pg), "0");
        // The red frame of the heading is gone from the page.
        EXPECT_EQ(pagina().corPixel(px(10), px(25)), branco);
        escolher(f.menuEditar(), "r4");
        ASSERT_EQ(itensProcesso.size(), 1u);
        EXPECT_EQ(itensProcesso[0].titulo, "Heading");
        EXPECT_TRUE(corPertoDe(pagina(), px(10), px(25), vermelho));
        // The sheet changed: Exit asks, and No leaves the program alone.
        roteiro::acrescentar({"caixa", plataforma::respostaNao, "", nullptr});
        escolher(f.menuArquivo(), "r5");
    });
    EXPECT_EQ(passos, (std::vector<double>{2, 1, 7, 7}));
    EXPECT_EQ(caixasMostradas().size(), 1u);
    EXPECT_EQ(editorPrograma().rtb.texto(), programaAntes);
}

// Modify mode on the 5 mm grid: a click without a drag inside an item at
// (12, 12)-(33, 31) puts it at (10, 10)-(30, 30) and opens its title in the
// text window; a click box dragged by its edge moves whole; a frame dragged
// towards the right border stops inside the picture; a release on an empty
// place changes nothing.
TEST_F(FolhaProcessoJanela, ModifyModeKeepsFramesOnTheGridAndInsideThePage) {
    JanelaPrincipal& j = iniciar(escreverPrograma(
        "grade.kvc", "PROC, RET, X12, Y12, X33, Y31, H4, \"Frame\"\r\nPROC, CLK0, X100, Y100, H4, \"Tick\"\r\n"));
    ASSERT_EQ(itensProcesso.size(), 2u);
    std::string tituloMostrado;
    abrirFolha(j, [&] {
        JanelaFolhaProcesso& f = folha();
        escolher(f.menuEditar(), "r2");
        roteiro::acrescentar({"texto", plataforma::respostaOk, "", [&] {
                                  tituloMostrado = janelaDeTexto().rtb.texto();
                                  janelaDeTexto().rtb.definirTexto("Framed");
                              }});
        arrastarNaPagina(22, 21);
        const ItemProcesso& ret = itensProcesso[0];
        EXPECT_NEAR(ret.x1, 10, 0.3);
        EXPECT_NEAR(ret.y1, 10, 0.3);
        EXPECT_NEAR(ret.x2, 30, 0.3);
        EXPECT_NEAR(ret.y2, 30, 0.3);
        EXPECT_EQ(ret.titulo, "Framed");

        // The click box's corner: still a move, never a resize.
        arrastarNaPagina(100.2, 100.2, 10, 0);
        EXPECT_NEAR(itensProcesso[1].x1, 110, 0.3);
        EXPECT_NEAR(itensProcesso[1].x2 - itensProcesso[1].x1, 5, 0.3);

        // Dragged right step by step far past the border.
        plataforma::SuperficieImagem& s = f.janela.superficie();
        const double e = f.escala;
        s.simularMouse(Evento::mover, 0, 0, 20 * e, 20 * e);
        s.simularMouse(Evento::pressionar, 1, 0, 20 * e, 20 * e);
        for (double x = 25; x <= 400; x += 5) s.simularMouse(Evento::mover, 1, 0, x * e, 20 * e);
        s.simularMouse(Evento::soltar, 1, 0, 400 * e, 20 * e);
        const double direita = itensProcesso[0].x2 * e, largura = pagina().largura();
        EXPECT_LT(direita, largura);
        EXPECT_GE(direita, largura - 5 * e - 1);
        EXPECT_NEAR(itensProcesso[0].x2 - itensProcesso[0].x1, 20, 0.3);

        const std::vector<ItemProcesso> antes = itensProcesso;
        arrastarNaPagina(60, 250, 10, 10);
        ASSERT_EQ(itensProcesso.size(), antes.size());
        for (size_t i = 0; i < antes.size(); ++i) {
            EXPECT_EQ(itensProcesso[i].x1, antes[i].x1);
            EXPECT_EQ(itensProcesso[i].y1, antes[i].y1);
        }
        // A right press leaves the mode.
        s.simularMouse(Evento::pressionar, 2, 0, 60 * e, 250 * e);
        EXPECT_FALSE(f.modoModificar());
        roteiro::acrescentar({"caixa", plataforma::respostaNao, "", nullptr});
        escolher(f.menuArquivo(), "r5");
    });
    EXPECT_EQ(tituloMostrado, "Frame");
    // No: the program keeps its lines.
    EXPECT_NE(editorPrograma().rtb.texto().find("X12, Y12, X33, Y31"), std::string::npos);
}

// A click on a picture in normal mode takes its window on the sketch with
// two clicks (the sheet window hidden meanwhile); a cancelled request leaves
// the item and the changed flag as they were.
TEST_F(FolhaProcessoJanela, APictureTakesItsWindowFromTheSketch) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    ajustarVistaDeTeste(30, 20);
    bool escondida = false, visivelDepois = false;
    abrirFolha(j, [&] {
        JanelaFolhaProcesso& f = folha();
        ASSERT_TRUE(f.janela.simularCliqueNaBarraDeMenus(f.mais));
        // Cancelled by a right press on the sketch.
        roteiro::acrescentar({"retangulo", 0, "", [&] {
                                  j.janela.superficie().simularMouse(Evento::pressionar, 2, 0, 5, 5);
                              }});
        const ItemProcesso antes = itensProcesso[3];
        arrastarNaPagina(60, 45);
        EXPECT_EQ(itensProcesso[3].xJanela1, antes.xJanela1);
        EXPECT_EQ(itensProcesso[3].xJanela2, antes.xJanela2);
        EXPECT_FALSE(estadoFolhaProcesso.processoModificado);
        EXPECT_TRUE(f.janela.visivel());

        roteiro::acrescentar({"retangulo", 0, "", [&] {
                                  escondida = !f.janela.visivel();
                                  clicarNoEsboco(j, 40, 30);
                              }});
        roteiro::acrescentar({"retangulo", 0, "", [&] { clicarNoEsboco(j, 0, 10); }});
        arrastarNaPagina(60, 45);
        visivelDepois = f.janela.visivel();
        EXPECT_TRUE(estadoFolhaProcesso.processoModificado);
        roteiro::acrescentar({"caixa", plataforma::respostaNao, "", nullptr});
        escolher(f.menuArquivo(), "r5");
    });
    EXPECT_TRUE(escondida);
    EXPECT_TRUE(visivelDepois);
    const ItemProcesso& img = itensProcesso[3];
    EXPECT_NEAR(img.xJanela1, 0, 0.2);
    EXPECT_NEAR(img.yJanela1, 10, 0.2);
    EXPECT_NEAR(img.xJanela2, 40, 0.2);
    EXPECT_NEAR(img.yJanela2, 30, 0.2);
    EXPECT_EQ(vistas[0].anguloA, 0);
}

// The pick of a picture's window turns the sketch's view to the angles the
// picture was taken with, hides the sheet's window and holds the sketch's
// mouse; a pick that fails at its first corner leaves the sketch's view, its
// angles included, as it was, prepared for them, the sheet's window shown
// and the mouse free.
TEST_F(FolhaProcessoJanela, APickThatFailsLeavesTheSketchsViewUnturned) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    ASSERT_EQ(contextoDesenho().superficie, j.j0(0));
    const Vista esboco = vistas[0];
    const double tolerancia = toleranciaSelecao;
    ItemProcesso& imagem = itensProcesso[3];
    ASSERT_EQ(imagem.tipo, tipoItemProcesso::imagem);
    imagem.rotacaoVista = 30;
    imagem.inclinacaoVista = 20;
    JanelaFolhaProcesso& f = folha();
    f.janela.definirVisivel(true);
    ASSERT_TRUE(f.janela.visivel());
    const InteracaoCroqui& interacao = j.estadoProprio.interacao;
    ASSERT_EQ(interacao.modoJanela, 0);
    roteiro::acrescentar({"retangulo", 0, "", [&] {
                              EXPECT_EQ(vistas[0].anguloA, 30);
                              EXPECT_EQ(vistas[0].anguloB, 20);
                              EXPECT_FALSE(f.janela.visivel());
                              EXPECT_NE(interacao.modoJanela, 0);
                              throw std::runtime_error("the pick went away");
                          }});
    EXPECT_THROW(f.pegarImagem(4), std::runtime_error);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(vistaAtual, 0);
    EXPECT_EQ(vistas[0], esboco);
    EXPECT_EQ(toleranciaSelecao, tolerancia);
    EXPECT_TRUE(f.janela.visivel());
    EXPECT_EQ(interacao.modoJanela, 0);
    EXPECT_EQ(itensProcesso[3].rotacaoVista, 30);
    EXPECT_FALSE(estadoFolhaProcesso.processoModificado);
}

// The File menu's Save and Open: the dialogs' captions, the sheet file's
// lines, the sheet replaced by the file's items on page 0; a chosen file
// that does not exist empties the sheet and answers 1.
TEST_F(FolhaProcessoJanela, SavesAndOpensSheetFiles) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    const std::string arquivo = (fs::path(pasta_.caminho()) / "layout.kpc").string();
    abrirFolha(j, [&] {
        JanelaFolhaProcesso& f = folha();
        roteiro::acrescentar({"arquivoTipo", plataforma::respostaOk, arquivo, nullptr});
        escolher(f.menuArquivo(), "r3");
        ASSERT_TRUE(f.janela.simularCliqueNaBarraDeMenus(f.mais));
        itensProcesso.resize(1);
        roteiro::acrescentar({"arquivoTipo", plataforma::respostaOk, arquivo, nullptr});
        escolher(f.menuArquivo(), "r2");
        EXPECT_EQ(f.janela.legendaMenu(f.pg), "0");
        EXPECT_EQ(estadoFolhaProcesso.paginaProcesso, 0);
        escolher(f.menuArquivo(), "r5");
    });
    std::string conteudo;
    ASSERT_TRUE(plataforma::lerArquivoTexto(arquivo, conteudo));
    EXPECT_EQ(conteudo.substr(0, conteudo.find("\r\n")),
              "PROC, TXT, PG0, COLOR255, X10, Y10, X80, Y40, H5, \"Heading\"");
    ASSERT_EQ(itensProcesso.size(), 5u);
    EXPECT_EQ(itensProcesso[4].titulo, "Last page");
    EXPECT_EQ(itensProcesso[0].texto, "");
    std::vector<std::string> titulos;
    for (const auto& r : roteiro::registros())
        if (r.tipo == "arquivoTipo") titulos.push_back(r.titulo + "|" + r.texto);
    EXPECT_EQ(titulos, (std::vector<std::string>{"Orvane - Folha de processo|save",
                                                  obterMensagemGeral(1599) + "|open"}));
    roteiro::acrescentar({"arquivoTipo", plataforma::respostaOk, arquivo + ".none", nullptr});
    EXPECT_EQ(abrirFolhaProcesso(), 1);
    EXPECT_TRUE(itensProcesso.empty());
}

// An empty sheet offers a sheet file from the plans' folder first, whether
// or not the folder holds one. Cancelled, the window shows the empty sheet
// (a white page), prints nothing and closes without a question; a file chosen there fills
// the sheet, and as nothing changed since, Exit asks nothing either.
TEST_F(FolhaProcessoJanela, AnEmptySheetOffersASheetFileFirstAndStaysEmptyWithoutOne) {
    JanelaPrincipal& j = iniciar(escreverPrograma("primeira.kvc"));
    ASSERT_TRUE(itensProcesso.empty());
    const std::string programa = editorPrograma().rtb.texto();
    bool branca = false;
    roteiro::acrescentar({"arquivoTipo", plataforma::respostaCancelar, "", nullptr});
    abrirFolha(j, [&] {
        EXPECT_TRUE(itensProcesso.empty());
        plataforma::SuperficieRaster& s = pagina();
        branca = true;
        for (int y = 0; y < s.altura(); y += 3)
            for (int x = 0; x < s.largura(); x += 3) branca = branca && s.corPixel(x, y) == branco;
        capturar("folha_vazia.png");
        // Printing an empty sheet prints nothing: no printer is asked for.
        escolher(folha().menuArquivo(), "r4");
        escolher(folha().menuArquivo(), "r5");
    });
    EXPECT_TRUE(branca);
    EXPECT_TRUE(plataforma::documentosImpressos().empty());
    for (const auto& r : roteiro::registros()) EXPECT_NE(r.tipo, "impressora");
    EXPECT_TRUE(itensProcesso.empty());
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_EQ(editorPrograma().rtb.texto(), programa);

    const std::string arquivo = plataforma::juntarCaminho(diretoriosSistema[5], "modelo.kpc");
    escreverArquivo(arquivo, "PROC, TIT, PG0, COLOR0, X10, Y10, H5, \"Order\"\r\n"
                             "PROC, RET, PG0, COLOR0, X10, Y30, X100, Y80\r\n");
    roteiro::acrescentar({"arquivoTipo", plataforma::respostaOk, arquivo, nullptr});
    abrirFolha(j, [&] {
        ASSERT_EQ(itensProcesso.size(), 2u);
        EXPECT_EQ(itensProcesso[0].titulo, "Order");
        EXPECT_TRUE(corPertoDe(pagina(), px(50), px(30), preto));
        escolher(folha().menuArquivo(), "r5");
    });
    EXPECT_TRUE(caixasMostradas().empty());
    std::vector<std::string> dialogos;
    for (const auto& r : roteiro::registros())
        if (r.tipo == "arquivoTipo") dialogos.push_back(r.titulo + "|" + r.texto);
    EXPECT_EQ(dialogos, (std::vector<std::string>(2, obterMensagemGeral(1599) + "|open")));
}

// Items created, deleted or restored are changes of the sheet: Exit asks
// whether to store it. Cancel keeps the window open with the changes; Yes
// writes the new item's statement into the program and takes the deleted
// item's statement out of it, so that a run of the program rebuilds the
// sheet as it was left. No leaves the program as it is.
TEST_F(FolhaProcessoJanela, ClosingAsksToStoreItemsCreatedOrDeletedAndCancelKeepsTheWindow) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    bool abertaAposCancelar = false;
    abrirFolha(j, [&] {
        JanelaFolhaProcesso& f = folha();
        escolher(f.menuEditar(), "r3");
        arrastarNaPagina(125, 125);  // the rectangle "Box"
        escolher(f.menuEditar(), "r3");
        roteiro::acrescentar({"texto", plataforma::respostaOk, "", [] { janelaDeTexto().rtb.definirTexto("Note"); }});
        escolher(f.menuNovo(), "r1");
        roteiro::acrescentar({"caixa", plataforma::respostaCancelar, "", nullptr});
        escolher(f.menuArquivo(), "r5");
        abertaAposCancelar = f.janela.aberta();
        roteiro::acrescentar({"caixa", plataforma::respostaSim, "", nullptr});
        escolher(f.menuArquivo(), "r5");
    });
    EXPECT_TRUE(abertaAposCancelar);
    ASSERT_EQ(caixasMostradas().size(), 2u);
    const std::string texto = editorPrograma().rtb.texto();
    EXPECT_EQ(texto.find("\"Box\""), std::string::npos) << texto;
    EXPECT_NE(texto.find("PROC, TXT, PG0, COLOR0, X0, Y0, X20, Y20, H5, \"Note\""), std::string::npos) << texto;
    std::string arquivo;
    ASSERT_TRUE(plataforma::lerArquivoTexto(arquivosSessao().nomePROG, arquivo));
    EXPECT_EQ(arquivo.find("\"Box\""), std::string::npos) << arquivo;
    ASSERT_EQ(executarPrograma(-1, false), 0);
    std::vector<std::string> titulos;
    for (const ItemProcesso& item : itensProcesso) titulos.push_back(item.titulo);
    EXPECT_EQ(titulos, (std::vector<std::string>{"Heading", "Done", "Part", "Last page", "Note"}));

    // Restore brings "Box" back onto the sheet: a change, which No leaves
    // out of the program.
    roteiro::limpar();
    abrirFolha(j, [&] {
        escolher(folha().menuEditar(), "r4");
        roteiro::acrescentar({"caixa", plataforma::respostaNao, "", nullptr});
        escolher(folha().menuArquivo(), "r5");
    });
    EXPECT_EQ(caixasMostradas().size(), 1u);
    EXPECT_EQ(editorPrograma().rtb.texto(), texto);
}

// Hovering in modify mode names the part of the frame under the pointer
// (a band of 6 pixels along the frame is an edge) and shows its pointer;
// outside modify mode no zone is kept.
TEST_F(FolhaProcessoJanela, HoverShowsTheZoneOfTheFrame) {
    JanelaPrincipal& j = iniciar(escreverPrograma("folha.kvc", programaFolha));
    using P = plataforma::SuperficieImagem::Ponteiro;
    struct Caso {
        double dx, dy;  // pixels from the rectangle's top-left corner (its side is 50 mm)
        int zona;
        P ponteiro;
    };
    abrirFolha(j, [&] {
        JanelaFolhaProcesso& f = folha();
        plataforma::SuperficieImagem& s = f.janela.superficie();
        escolher(f.menuEditar(), "r2");
        const double e = f.escala, L = 100 * e, T = 100 * e, lado = 50 * e;
        const Caso casos[] = {{lado / 2, lado / 2, 1, P::mover},        {2, 2, 2, P::diagonalDescendo},
                              {2, lado / 2, 3, P::horizontal},         {2, lado - 2, 4, P::diagonalSubindo},
                              {lado / 2, lado - 2, 5, P::vertical},    {lado - 2, lado - 2, 6, P::diagonalDescendo},
                              {lado - 2, lado / 2, 7, P::horizontal},  {lado - 2, 2, 8, P::diagonalSubindo},
                              {lado / 2, 2, 9, P::vertical},           {lado + 20, lado / 2, 0, P::padrao}};
        for (const Caso& c : casos) {
            s.simularMouse(Evento::mover, 0, 0, L + c.dx, T + c.dy);
            EXPECT_EQ(f.zonaCursor(), c.zona) << c.dx << "," << c.dy;
            EXPECT_EQ(s.ponteiro(), c.ponteiro) << c.zona;
            EXPECT_EQ(f.itemSobCursor(), c.zona ? 3 : 0) << c.zona;
        }
        escolher(f.menuEditar(), "r2");
        s.simularMouse(Evento::mover, 0, 0, L + 2, T + 2);
        EXPECT_EQ(f.zonaCursor(), 0);
        EXPECT_EQ(f.itemSobCursor(), 3);
        escolher(f.menuArquivo(), "r5");
    });
}

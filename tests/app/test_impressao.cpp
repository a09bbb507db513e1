// The printed drawing: the print window opened by the main window's print
// command, the page on the recording printer (positions against the scale's
// own arithmetic), the title block, cancelling, PDF output and failures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QPushButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTreeView>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <numbers>
#include <stdexcept>

#include "windows/app/printing/impressao_desenho.h"
#include "windows/editor/janela_texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/vistas.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/widgets/impressora.h"
#include "platform/widgets/janela_impressao.h"
#include "statements/technology/estado_cl.h"
#include "texts/listas.h"
#include "drawing/caneta.h"
#include "drawing/redesenho.h"
#include "statements/display/visibilidade.h"
#include "wiring/nova_sessao.h"

#include "esboco_guardado.h"
#include "janela_teste.h"
#include "support/caminhos_pdf.h"
#include "platform/widgets/superficie.h"

namespace {

using plataforma::SuperficieGravacao;
using Primitiva = SuperficieGravacao::Primitiva;
namespace roteiro = plataforma::roteiro;

plataforma::JanelaImpressao& janelaImpressao() { return plataforma::JanelaImpressao::instancia(); }

class ImpressaoTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        plataforma::documentosImpressos().clear();
        estadoImpressao = EstadoImpressao{};
    }
    void TearDown() override {
        plataforma::documentosImpressos().clear();
        estadoImpressao = EstadoImpressao{};
        contextoDesenho().largurasImpressao = {0, 2, 2, 2, 4, 2, 1, 1, 0, 1, 1, 1};
        plataforma::esquecerImpressoraConfigurada();
        plataforma::definirImpressorasDeTeste({}, "");
        contextoDesenho().impressaoFax = false;
        JanelaTeste::TearDown();
    }
    // Opens the print window from the menu; `acao` runs while it is open
    // and the window is closed by Return afterwards.
    void imprimirPeloMenu(JanelaPrincipal& j, const std::function<void()>& acao) {
        roteiro::acrescentar({"impressao", 0, "", [acao] {
                                  acao();
                                  janelaImpressao().clicarRetornar();
                              }});
        j.janela.escolherMenu(j.itemMenuDaLinha("SIST", 3));
        EXPECT_TRUE(roteiro::vazio());
    }
    static void imprimirNaGravadora() {
        roteiro::acrescentar({"impressora", plataforma::respostaOk, "", nullptr});
        janelaImpressao().clicarImprimir();
    }
};

// The lines of a page that join the two pixels (either way), within one pixel.
std::vector<Primitiva> linhasEntre(const std::vector<Primitiva>& ps, double x1, double y1, double x2, double y2) {
    std::vector<Primitiva> achadas;
    auto perto = [](double a, double b) { return std::fabs(a - b) <= 1; };
    for (const Primitiva& p : ps) {
        if (p.tipo != SuperficieGravacao::Tipo::linha) continue;
        if ((perto(p.x1, x1) && perto(p.y1, y1) && perto(p.x2, x2) && perto(p.y2, y2)) ||
            (perto(p.x1, x2) && perto(p.y1, y2) && perto(p.x2, x1) && perto(p.y2, y1)))
            achadas.push_back(p);
    }
    return achadas;
}

// The title block's texts: the last three of the page (drawn after the
// drawing, whose axes carry texts of their own).
std::vector<Primitiva> textos(const std::vector<Primitiva>& ps) {
    std::vector<Primitiva> t;
    for (const Primitiva& p : ps)
        if (p.tipo == SuperficieGravacao::Tipo::texto) t.push_back(p);
    if (t.size() > 3) t.erase(t.begin(), t.end() - 3);
    return t;
}

}  // namespace

TEST(EscalaImpressao, ReadsAndWritesTheScaleBox) {
    struct Caso {
        const char* texto;
        bool valido;
        double escala;
    };
    const Caso casos[] = {{"1:2", true, 0.5}, {"2", true, 2},   {"5:0", true, 5}, {"5:abc", true, 5},
                          {"1:2.50", true, 0.4}, {"0:5", false, 0}, {"abc", false, 0}, {"-3", false, 0},
                          {"", false, 0},      {"1000000", true, 1e6}, {"1:1000000", true, 1e-6},
                          {"10000000", false, 0}, {"1:10000000", false, 0}};
    for (const Caso& c : casos) {
        double escala = -1;
        EXPECT_EQ(lerEscala(c.texto, escala), c.valido) << c.texto;
        if (c.valido) EXPECT_DOUBLE_EQ(escala, c.escala) << c.texto;
        else EXPECT_EQ(escala, -1) << c.texto;
    }
    EXPECT_EQ(formatarEscala(0.5), "1:2.00");
    EXPECT_EQ(formatarEscala(2), "2.00:1");
    EXPECT_EQ(formatarEscala(1), "1:1.00");
    EXPECT_EQ(formatarEscala(1 / 3.0), "1:3.00");
}

// The first scale fits the sketch's visible window, taken by its
// circumscribed circle, to the paper's width; the line L1 (40 long) lands
// where the typed scale 1:2 puts it, on the printer's own page.
TEST_F(ImpressaoTeste, PrintsTheDrawingAtTheTypedScaleWithItsTitleBlock) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const Vista antes = vistas[0];
    std::string escalaInicial;
    imprimirPeloMenu(j, [&] {
        escalaInicial = janelaImpressao().textoEscala();
        janelaImpressao().digitarEscala("1:2");
        imprimirNaGravadora();
    });
    EXPECT_TRUE(caixasMostradas().empty());
    const double d = std::sqrt(2.0) * std::sqrt(std::pow(antes.largura / 2.0, 2) + std::pow(antes.altura / 2.0, 2));
    EXPECT_EQ(escalaInicial, formatarEscala(plataforma::ImpressoraDesenhoGravadora::larguraPadrao / d));
    EXPECT_EQ(vistas[0], antes);
    EXPECT_EQ(vistaAtual, 0);

    ASSERT_EQ(plataforma::documentosImpressos().size(), 1u);
    const plataforma::DocumentoImpresso& doc = plataforma::documentosImpressos()[0];
    EXPECT_EQ(doc.documento, "Orvane: peca.kvc");
    ASSERT_EQ(doc.larguraPixels, 800);
    ASSERT_EQ(doc.alturaPixels, 1148);
    // Paper millimetres per drawing millimetre 0.5, 4 pixels a millimetre:
    // 2 pixels per drawing unit about the sketch's centre.
    const double k = 0.5 * 4;
    auto px = [&](double x) { return std::floor(400 + (x - antes.centroX) * k); };
    auto py = [&](double y) { return std::floor(574 - (y - antes.centroY) * k); };
    const auto l1 = linhasEntre(doc.primitivas, px(10), py(20), px(50), py(20));
    ASSERT_FALSE(l1.empty());
    EXPECT_EQ(std::abs(l1[0].x2 - l1[0].x1), 80);
    // Lines print at their kind's print width.
    EXPECT_EQ(l1[0].caneta.largura, 2);

    // The page frame: a black band two pixels wide around the rectangle a
    // fortieth of the page in from each edge.
    bool banda = false;
    for (const Primitiva& p : doc.primitivas)
        banda = banda || (p.tipo == SuperficieGravacao::Tipo::poligono && p.cor == 0 &&
                          p.pontos == std::vector<std::pair<int, int>>{{18, 26}, {782, 26}, {782, 1121}, {18, 1121}});
    EXPECT_TRUE(banda);

    // The title block in the bottom right corner, two pixels inside the page
    // rectangle, its text four pixels inside the frame.
    const auto t = textos(doc.primitivas);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].texto, "Orvane - Sarpel");
    EXPECT_EQ(t[1].texto, arquivosSessao().nomePROG);
    const std::string fim = " - " + palavraChave(kw::DET_ESC) + ".: 1:2";
    ASSERT_GE(t[2].texto.size(), fim.size());
    EXPECT_EQ(t[2].texto.substr(t[2].texto.size() - fim.size()), fim);
    EXPECT_EQ(t[2].texto.size(), std::string("dd/mm/yyyy - hh:mm").size() + fim.size());
    const auto direita = linhasEntre(doc.primitivas, 778, 1117, 778, 1117 - std::lround(estadoImpressao.alturaLegenda * 4));
    ASSERT_EQ(direita.size(), 1u);
    const int esquerda = 778 - static_cast<int>(std::lround(estadoImpressao.larguraLegenda * 4));
    const int topo = 1117 - static_cast<int>(std::lround(estadoImpressao.alturaLegenda * 4));
    EXPECT_EQ(t[0].x1, esquerda + 4);
    EXPECT_GT(t[0].y1, topo + 4);
    EXPECT_EQ(t[0].angulo, 0);
    // The box holds its text at the chosen height (3.5 mm: 14 pixels).
    EXPECT_EQ(t[0].altura, 14);
    EXPECT_LT(t[2].y1, 1117);
}

// Landscape turns the drawing a quarter to the left and the title block with
// it; the corner chosen is the reader's.
TEST_F(ImpressaoTeste, LandscapeTurnsTheDrawingAndTheTitleBlock) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const Vista antes = vistas[0];
    std::vector<std::string> legendas;
    imprimirPeloMenu(j, [&] {
        // Every choice says what it is in words: the orientations beside
        // their pictures, the title block's corners on their boxes.
        legendas = {janelaImpressao().legendaOrientacao(false), janelaImpressao().legendaOrientacao(true)};
        for (int c = 0; c < 4; ++c) legendas.push_back(janelaImpressao().legendaCanto(c));
        janelaImpressao().digitarEscala("1");
        janelaImpressao().escolherPaisagem(true);
        janelaImpressao().clicarCanto(0);
        janelaImpressao().marcarFax(true);
        imprimirNaGravadora();
        janelaImpressao().marcarFax(false);
    });
    ASSERT_EQ(plataforma::documentosImpressos().size(), 1u);
    const auto& ps = plataforma::documentosImpressos()[0].primitivas;
    // World X runs up the page, world Y to the left: 4 pixels per unit.
    auto px = [&](double y) { return std::floor(400 - (y - antes.centroY) * 4); };
    auto py = [&](double x) { return std::floor(574 - (x - antes.centroX) * 4); };
    const auto l1 = linhasEntre(ps, px(20), py(10), px(20), py(50));
    ASSERT_FALSE(l1.empty());
    // The fax option doubles the print widths.
    EXPECT_EQ(l1[0].caneta.largura, 4);
    const auto t = textos(ps);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].angulo, 90);
    // The reader's top left is the page's bottom left.
    const int altura = static_cast<int>(std::lround(estadoImpressao.alturaLegenda * 4));
    EXPECT_GT(t[0].x1, 20);
    EXPECT_LT(t[0].x1, 20 + altura);
    EXPECT_EQ(t[0].y1, 1117 - 4);
    EXPECT_EQ(estadoImpressao.cantoLegenda, 0);
    EXPECT_EQ(janelaImpressao().canto(), 0);
    EXPECT_EQ(vistas[0], antes);
    EXPECT_EQ(legendas, (std::vector<std::string>{"\u25AF Portrait", "\u25AD Landscape", "Legend upper left",
                                                  "Legend upper right", "Legend lower left", "Legend lower right"}));
}

// With a default printer, Print sends the page there at once, the job named
// "Orvane: " and the program's file name, as often as it is pressed, and no
// dialog opens. Where the system names no default printer, or names one it
// does not have, Print opens the print dialog (cancelled here: nothing is
// printed, nothing said).
TEST_F(ImpressaoTeste, PrintGoesToTheDefaultPrinterAndAsksOnlyWithoutOne) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    plataforma::definirImpressorasDeTeste({"Office", "Plotter"}, "Office");
    imprimirPeloMenu(j, [] {
        janelaImpressao().clicarImprimir();
        janelaImpressao().clicarImprimir();
    });
    EXPECT_TRUE(caixasMostradas().empty());
    for (const auto& r : roteiro::registros()) EXPECT_NE(r.tipo, "impressora");
    const auto& docs = plataforma::documentosImpressos();
    ASSERT_EQ(docs.size(), 2u);
    for (const auto& doc : docs) {
        EXPECT_EQ(doc.documento, "Orvane: peca.kvc");
        EXPECT_EQ(doc.larguraPixels, docs[0].larguraPixels);
        EXPECT_EQ(doc.alturaPixels, docs[0].alturaPixels);
        EXPECT_EQ(doc.primitivas.size(), docs[0].primitivas.size());
    }
    EXPECT_GT(docs[0].primitivas.size(), 10u);

    const struct {
        std::vector<std::string> impressoras;
        const char* padrao;
    } semPadrao[] = {{{}, ""}, {{"Office"}, ""}, {{"Office"}, "Gone"}};
    for (const auto& c : semPadrao) {
        SCOPED_TRACE(c.padrao);
        plataforma::documentosImpressos().clear();
        roteiro::limpar();
        plataforma::definirImpressorasDeTeste(c.impressoras, c.padrao);
        imprimirPeloMenu(j, [] {
            roteiro::acrescentar({"impressora", plataforma::respostaCancelar, "", nullptr});
            janelaImpressao().clicarImprimir();
        });
        EXPECT_TRUE(plataforma::documentosImpressos().empty());
        EXPECT_TRUE(caixasMostradas().empty());
        EXPECT_EQ(std::count_if(roteiro::registros().begin(), roteiro::registros().end(),
                                [](const roteiro::Registro& r) { return r.tipo == "impressora"; }),
                  1);
    }
}

// Cancelling the printer dialog prints nothing and says nothing; a scale
// with no positive value leaves the last one; the close box is Return.
TEST_F(ImpressaoTeste, CancelPrintsNothing) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    roteiro::acrescentar({"impressao", 0, "", [] {
                              janelaImpressao().fecharPelaCaixa();
                              EXPECT_FALSE(janelaImpressao().aberta());
                          }});
    j.janela.escolherMenu(j.itemMenuDaLinha("SIST", 3));
    EXPECT_EQ(vistaAtual, 0);
    imprimirPeloMenu(j, [&] {
        janelaImpressao().digitarEscala("1:4");
        janelaImpressao().digitarEscala("abc");
        EXPECT_DOUBLE_EQ(estadoImpressao.escala, 0.25);
        roteiro::acrescentar({"impressora", plataforma::respostaCancelar, "", nullptr});
        janelaImpressao().clicarImprimir();
    });
    EXPECT_TRUE(plataforma::documentosImpressos().empty());
    EXPECT_TRUE(caixasMostradas().empty());
}

// A scale typed that is no scale is refused when Enter confirms it: the box
// says so, the box shows the scale in force again, and Enter opens nothing
// else (no button of the window takes it).
TEST_F(ImpressaoTeste, AScaleThatIsNoScaleIsRefusedWhenEnterConfirmsIt) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    imprimirPeloMenu(j, [&] {
        janelaImpressao().digitarEscala("1:4");
        QLineEdit* caixa = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QStringLiteral("escalaImpressao")) caixa = qobject_cast<QLineEdit*>(w);
        ASSERT_NE(caixa, nullptr);
        caixa->setFocus();
        caixa->selectAll();
        const auto tecla = [caixa](int chave, const QString& texto) {
            for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent evento(tipo, chave, Qt::NoModifier, texto);
                QCoreApplication::sendEvent(caixa, &evento);
            }
        };
        tecla(Qt::Key_A, "a");
        tecla(Qt::Key_B, "b");
        tecla(Qt::Key_C, "c");
        EXPECT_EQ(janelaImpressao().textoEscala(), "abc");
        tecla(Qt::Key_Return, "\r");
        EXPECT_EQ(janelaImpressao().textoEscala(), "1:4");
        EXPECT_DOUBLE_EQ(estadoImpressao.escala, 0.25);
    });
    const auto caixas = caixasMostradas();
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].find(obterMensagemGeral(51)), std::string::npos) << caixas[0];
    EXPECT_NE(caixas[0].find("abc"), std::string::npos) << caixas[0];
}

// Printing to a PDF file through the real printer writes the file; a file
// that cannot be written is reported with the printer's reason, never taken
// for a print.
TEST_F(ImpressaoTeste, PrintsToPdfAndReportsAPrinterFailure) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const std::string pdf = pasta_ / "desenho.pdf";
    const std::string impossivel = pasta_ / "falta/desenho.pdf";
    std::string previa;
    imprimirPeloMenu(j, [&] {
        roteiro::acrescentar({"impressora", plataforma::respostaOk, pdf, nullptr});
        janelaImpressao().clicarImprimir();
        roteiro::acrescentar({"impressora", plataforma::respostaOk, impossivel, nullptr});
        janelaImpressao().clicarImprimir();
        // The preview page: paper white inside the black band, the drawing on it.
        plataforma::SuperficieRaster* pagina = janelaImpressao().pagina();
        ASSERT_NE(pagina, nullptr);
        EXPECT_EQ(pagina->corPixel(pagina->largura() / 40 - 1, pagina->altura() / 3), 0);
        EXPECT_EQ(pagina->corPixel(pagina->largura() / 40 + 3, pagina->altura() / 3), 0xFFFFFF);
        if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
        {
            pagina->salvarPng(std::string(pasta) + "/impressao.png");
            janelaImpressao().gravarCaptura(std::string(pasta) + "/janela_impressao.png");
        }
    });
    const std::string conteudo = lerArquivo(pdf);
    EXPECT_EQ(conteudo.substr(0, 5), "%PDF-");
    EXPECT_FALSE(std::filesystem::exists(impossivel));
    const auto caixas = caixasMostradas();
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].find(aparar(obterMensagemGeral(1099))), std::string::npos) << caixas[0];
    EXPECT_NE(caixas[0].find(impossivel), std::string::npos) << caixas[0];
}

// A printer whose page fails at its first line, as a printer that goes away
// in the middle of a job: the sketch keeps its drawing context, view and
// drawing rectangle, and the print window its paper, as they were.
TEST_F(ImpressaoTeste, AFailedPrintLeavesTheSketchsDrawingContextAsItWas) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    imprimirPeloMenu(j, [&] {
        ContextoDesenho* const doEsboco = &contextoDesenho();
        const ContextoDesenho antes = *doEsboco;
        const int32_t vistaAntes = vistaAtual;
        const auto retanguloAntes = retanguloDesenho;
        const double w = estadoImpressao.w, h = estadoImpressao.h;
        ImpressoraQueFalha impressora;
        std::string erro;
        EXPECT_THROW(imprimirPaginaDesenho(impressora, erro), std::runtime_error);
        EXPECT_EQ(&contextoDesenho(), doEsboco);
        ContextoDesenho esperado = antes;
        esperado.retanguloRecorte = {-1, -1, -1, -1};
        EXPECT_TRUE(contextoDesenho() == esperado);
        EXPECT_FALSE(contextoDesenho().imprimindo);
        EXPECT_FALSE(contextoDesenho().previaImpressao);
        EXPECT_EQ(vistaAtual, vistaAntes);
        EXPECT_EQ(retanguloDesenho, retanguloAntes);
        EXPECT_EQ(estadoImpressao.w, w);
        EXPECT_EQ(estadoImpressao.h, h);
        // The page had got as far as its frame, on its own pen.
        EXPECT_FALSE(impressora.pagina_.primitivas().empty());
    });
    EXPECT_TRUE(caixasMostradas().empty());
}

// The page's fit takes the drawing's extents on a scratch view; a drawing
// that fails half-way through them (its surface gone) leaves the view in use
// and the sketch's view as they were.
TEST_F(ImpressaoTeste, AFitThatFailsLeavesTheViewInUseAsItWas) {
    iniciar(escreverPrograma("peca.kvc"));
    struct SuperficieQueSome : SuperficieGravacao {
        SuperficieQueSome() : SuperficieGravacao(640, 480) {}
        int altura() const override {
            if (contextoDesenho().calculandoLimites) throw std::runtime_error("the surface went away");
            return SuperficieGravacao::altura();
        }
    } superficie;
    ContextoDesenho proprio = contextoDesenho();
    proprio.superficie = &superficie;
    const ContextoEmUso emUso(proprio);
    const int32_t vistaAntes = vistaAtual;
    const Vista esboco = vistas[0];
    EXPECT_THROW(showPrint(), std::runtime_error);
    EXPECT_EQ(vistaAtual, vistaAntes);
    EXPECT_EQ(vistas[0], esboco);
}

// The title block's body is composed once and kept until the next
// new-session reset, which makes it name the program file of that moment.
TEST_F(ImpressaoTeste, TheTitleBlockBodyLastsUntilTheNewSession) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const std::string primeiro = arquivosSessao().nomePROG;
    imprimirPeloMenu(j, [&] { imprimirNaGravadora(); });
    arquivosSessao().nomePROG = pasta_ / "outra.kvc";
    imprimirPeloMenu(j, [&] { imprimirNaGravadora(); });
    iniciarNovaSessao();
    imprimirPeloMenu(j, [&] { imprimirNaGravadora(); });
    const auto& docs = plataforma::documentosImpressos();
    ASSERT_EQ(docs.size(), 3u);
    const char* esperados[] = {primeiro.c_str(), primeiro.c_str(), arquivosSessao().nomePROG.c_str()};
    for (size_t i = 0; i < 3; ++i) {
        const auto t = textos(docs[i].primitivas);
        ASSERT_EQ(t.size(), 3u) << i;
        EXPECT_EQ(t[1].texto, esperados[i]) << i;
    }
    EXPECT_EQ(docs[2].documento, "Orvane: outra.kvc");
}

// Dragging on the page's thumbnail moves the drawing with the pointer, one
// unit a pixel; Shift-dragging down zooms in by 1.1 from the scale the box
// shows.
TEST_F(ImpressaoTeste, DragPansAndShiftDragZoomsThePage) {
    using Evento = plataforma::JanelaImpressao::EventoMouse;
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const Vista antes = vistas[0];
    imprimirPeloMenu(j, [&] {
        plataforma::JanelaImpressao& w = janelaImpressao();
        w.digitarEscala("1:5.00");
        const double larguraBox = estadoImpressao.larguraLegenda, alturaBox = estadoImpressao.alturaLegenda;
        w.digitarEscala("1:2.00");
        // The visible height is the page's over the scale; the title block
        // keeps its size on paper.
        EXPECT_FLOAT_EQ(vistas[5].altura, 2 * 287);
        EXPECT_DOUBLE_EQ(estadoImpressao.larguraLegenda, larguraBox);
        EXPECT_DOUBLE_EQ(estadoImpressao.alturaLegenda, alturaBox);
        w.simularMouseMiniatura(Evento::pressionar, 1, 0, 100, 100);
        w.simularMouseMiniatura(Evento::mover, 1, 0, 110, 100);
        w.simularMouseMiniatura(Evento::soltar, 1, 0, 110, 100);
        EXPECT_FLOAT_EQ(vistas[5].centroX, antes.centroX - 10);
        EXPECT_FLOAT_EQ(vistas[5].centroY, antes.centroY);
        w.escolherPaisagem(true);
        w.simularMouseMiniatura(Evento::pressionar, 1, 0, 100, 100);
        w.simularMouseMiniatura(Evento::mover, 1, 0, 110, 100);
        EXPECT_FLOAT_EQ(vistas[5].centroY, antes.centroY + 10);
        w.simularMouseMiniatura(Evento::mover, 1, 1, 150, 100);
        EXPECT_EQ(w.textoEscala(), "1:2.00");
        w.simularMouseMiniatura(Evento::mover, 1, 1, 150, 101);
        EXPECT_EQ(w.textoEscala(), formatarEscala(0.55));
        EXPECT_EQ(w.textoEscala(), "1:1.82");
        EXPECT_DOUBLE_EQ(estadoImpressao.escala, 1 / 1.82);
        w.simularMouseMiniatura(Evento::mover, 1, 1, 150, 99);
        EXPECT_EQ(w.textoEscala(), formatarEscala(1 / 1.82 / 1.1));
        w.simularMouseMiniatura(Evento::soltar, 1, 1, 150, 99);
    });
    EXPECT_EQ(vistas[0], antes);
}

// The print window is one column of controls between its layout's margins:
// the page itself lies on the main window's drawing area, so no strip is left
// at the column's left. The buttons span the column; the thumbnail, with the
// vertical scroll bar at its right and the horizontal one below it, stands
// centred at its top; the title block's bold and italic boxes say so in the
// table's words.
TEST_F(ImpressaoTeste, ThePrintWindowIsOneColumnBetweenItsMargins) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    imprimirPeloMenu(j, [&] {
        // The window shown that holds the Return button.
        QWidget* janela = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                for (const QPushButton* b : w->findChildren<QPushButton*>())
                    if (b->text().toStdString() == obterMensagemGeral(1100)) janela = w;
        ASSERT_NE(janela, nullptr);
        ASSERT_NE(janela->layout(), nullptr);
        const QRect coluna = janela->layout()->contentsRect();
        ASSERT_GT(coluna.width(), 0);
        int esquerda = coluna.right(), direita = coluna.left();
        for (QWidget* w : janela->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!w->isVisibleTo(janela)) continue;
            const QRect g = w->geometry();
            EXPECT_TRUE(coluna.contains(g)) << w->metaObject()->className() << " " << w->objectName().toStdString()
                                            << " at " << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
            esquerda = std::min(esquerda, g.left());
            direita = std::max(direita, g.right());
        }
        EXPECT_EQ(esquerda, coluna.left());
        EXPECT_EQ(direita, coluna.right());
        for (const std::string& legenda : {obterMensagemGeral(1104), obterMensagemGeral(1105), obterMensagemGeral(1100)}) {
            const QPushButton* botao = nullptr;
            for (const QPushButton* b : janela->findChildren<QPushButton*>())
                if (b->text().toStdString() == legenda) botao = b;
            ASSERT_NE(botao, nullptr) << legenda;
            EXPECT_EQ(botao->geometry().left(), coluna.left()) << legenda;
            EXPECT_EQ(botao->geometry().right(), coluna.right()) << legenda;
        }
        const QWidget* miniatura = janela->findChild<QWidget*>("miniaturaImpressao");
        const QWidget* vertical = janela->findChild<QWidget*>("rolagemVerticalImpressao");
        const QWidget* horizontal = janela->findChild<QWidget*>("rolagemHorizontalImpressao");
        ASSERT_TRUE(miniatura && vertical && horizontal);
        const QRect m = miniatura->geometry(), v = vertical->geometry(), h = horizontal->geometry();
        EXPECT_EQ(m.width(), janelaImpressao().larguraMiniatura());
        EXPECT_EQ(v.left(), m.right() + 1);
        EXPECT_EQ(v.top(), m.top());
        EXPECT_EQ(v.height(), m.height());
        EXPECT_EQ(h.top(), m.bottom() + 1);
        EXPECT_EQ(h.left(), m.left());
        EXPECT_EQ(h.width(), m.width());
        EXPECT_LE(std::abs((m.left() - coluna.left()) - (coluna.right() - v.right())), 1);
        std::vector<std::string> caixas;
        for (const QCheckBox* c : janela->findChildren<QCheckBox*>()) caixas.push_back(c->text().toStdString());
        for (CodigoMensagem n : {3833, 3834})
            EXPECT_NE(std::find(caixas.begin(), caixas.end(), obterMensagemGeral(n)), caixas.end()) << n;
        if (const char* pasta = std::getenv("ORVANE_CAPTURAS"))
            janelaImpressao().gravarCaptura((std::filesystem::path(pasta) / "impressao_coluna.png").string());
    });
}

// The document tree, as the screen shows it: hidden while the preview page
// is up, back as it was after Return (a tree hidden before stays hidden).
TEST_F(ImpressaoTeste, ThePreviewHidesTheDocumentTreeAndReturnRestoresIt) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const auto arvoreNaTela = [] {
        QWidget* principal = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->findChild<QTreeView*>()) principal = w;
        if (!principal) return false;
        for (const QTreeView* t : principal->findChildren<QTreeView*>())
            if (t->isVisible() && t->width() > 0 && t->height() > 0) return true;
        return false;
    };
    ASSERT_TRUE(arvoreNaTela());
    for (const bool antes : {true, false}) {
        SCOPED_TRACE(antes);
        if (!antes) {
            j.janela.escolherMenu(j.itemMenuDaLinha("RDS", 14));
            ASSERT_FALSE(arvoreNaTela());
        }
        bool duranteVisivel = true;
        imprimirPeloMenu(j, [&] {
            duranteVisivel = arvoreNaTela();
            // On a real display, a picture of the screen too (a look by eye).
            if (const char* pasta = std::getenv("ORVANE_CAPTURAS_TELA"); pasta && antes) {
                for (int i = 0; i < 25; ++i) {
                    plataforma::processarEventos();
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
                const std::string arquivo = (std::filesystem::path(pasta) / "previa_impressao.png").string();
                EXPECT_EQ(std::system(("import -window root " + arquivo).c_str()), 0);
            }
        });
        EXPECT_FALSE(duranteVisivel);
        EXPECT_EQ(arvoreNaTela(), antes);
    }
}

// A kind hidden in the print window leaves the page and stays hidden on the
// sketch after Return.
TEST_F(ImpressaoTeste, HidingAKindHidesItOnThePageAndTheSketch) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const int botao = j.tb(21).indice("r2");
    ASSERT_GT(botao, 0);
    ASSERT_TRUE(noArvoreMarcado("l"));
    const Vista antes = vistas[0];
    imprimirPeloMenu(j, [&] {
        janelaImpressao().digitarEscala("1:2");
        EXPECT_TRUE(janelaImpressao().marcadoTipo(2));
        janelaImpressao().clicarTipo(2);
        imprimirNaGravadora();
    });
    EXPECT_FALSE(j.tb(21).valor(botao));
    EXPECT_FALSE(noArvoreMarcado("l"));
    ASSERT_EQ(plataforma::documentosImpressos().size(), 1u);
    auto px = [&](double x) { return std::floor(400 + (x - antes.centroX) * 2); };
    auto py = [&](double y) { return std::floor(574 - (y - antes.centroY) * 2); };
    EXPECT_TRUE(linhasEntre(plataforma::documentosImpressos()[0].primitivas, px(10), py(20), px(50), py(20)).empty());
}

// The body edited in the text window replaces the default one and gets a
// line end; the colour chosen draws the frame and the text.
TEST_F(ImpressaoTeste, TheTitleBlockTakesTheEditedBodyAndTheChosenColour) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    imprimirPeloMenu(j, [&] {
        roteiro::acrescentar({"texto", plataforma::respostaOk, "", [] { janelaDeTexto().rtb.definirTexto("SHEET 12\nOF 14"); }});
        janelaImpressao().clicarEditar();
        roteiro::acrescentar({"cor", plataforma::respostaOk, "255", nullptr});
        janelaImpressao().clicarCor();
        // Bold text measures wider, and the box grows with it.
        const double largura = estadoImpressao.larguraLegenda;
        janelaImpressao().marcarNegrito(true);
        EXPECT_GT(estadoImpressao.larguraLegenda, largura);
        janelaImpressao().marcarNegrito(false);
        EXPECT_DOUBLE_EQ(estadoImpressao.larguraLegenda, largura);
        imprimirNaGravadora();
    });
    EXPECT_EQ(estadoImpressao.textoLegenda, "SHEET 12\nOF 14\r\n");
    ASSERT_EQ(plataforma::documentosImpressos().size(), 1u);
    const auto t = textos(plataforma::documentosImpressos()[0].primitivas);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].texto, "SHEET 12");
    EXPECT_EQ(t[1].texto, "OF 14");
    for (const Primitiva& p : t) EXPECT_EQ(p.caneta.cor, 255) << p.texto;
    const auto moldura = linhasEntre(plataforma::documentosImpressos()[0].primitivas, 778, 1117, 778,
                                     1117 - std::lround(estadoImpressao.alturaLegenda * 4));
    ASSERT_EQ(moldura.size(), 1u);
    EXPECT_EQ(moldura[0].caneta.cor, 255);
}

// The default body: product, the cutting header without its length
// character and blanks, the program file; each line ended by CR LF.
TEST_F(ImpressaoTeste, TheDefaultBodyNamesProductHeaderAndProgram) {
    arquivosSessao().nomePROG = "C:\\PROG\\PART1";
    estadoCorte.cabecalhoCL.clear();
    EXPECT_EQ(legendaPadrao(), "Orvane - Sarpel\r\nC:\\PROG\\PART1\r\n");
    estadoCorte.cabecalhoCL = "\x0c  SHEET 12  ";
    EXPECT_EQ(legendaPadrao(), "Orvane - Sarpel\r\nSHEET 12\r\nC:\\PROG\\PART1\r\n");
    estadoCorte.cabecalhoCL.clear();
}

// The printer set-up changes the paper of the preview and of the print, and
// the printer it set up takes the print at once, with no dialog; a cancelled
// set-up changes nothing.
TEST_F(ImpressaoTeste, PrinterSetUpChangesThePaper) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    imprimirPeloMenu(j, [&] {
        plataforma::JanelaImpressao& w = janelaImpressao();
        roteiro::acrescentar({"configurarImpressora", plataforma::respostaCancelar, "", nullptr});
        w.clicarConfigurar();
        const int largura = w.pagina()->largura(), altura = w.pagina()->altura();
        EXPECT_NEAR(static_cast<double>(altura) / largura, 287.0 / 200.0, 0.01);
        roteiro::acrescentar({"configurarImpressora", plataforma::respostaOk, "287;200;1", nullptr});
        w.clicarConfigurar();
        EXPECT_TRUE(w.paisagem());
        // The page lies on a width of the height it stood on.
        EXPECT_EQ(w.pagina()->largura(), altura);
        EXPECT_NEAR(w.pagina()->altura(), altura * 200.0 / 287.0, 1);
        w.digitarEscala("1:2");
        // The visible height follows the new paper.
        EXPECT_FLOAT_EQ(vistas[5].altura, 400);
        janelaImpressao().clicarImprimir();
    });
    ASSERT_EQ(plataforma::documentosImpressos().size(), 1u);
    EXPECT_EQ(plataforma::documentosImpressos()[0].larguraPixels, 1148);
    EXPECT_EQ(plataforma::documentosImpressos()[0].alturaPixels, 800);
}

namespace {
// The x positions of the vertical lines drawn in the grid's minor colour.
std::vector<int> verticaisDaGrade(const std::vector<Primitiva>& ps) {
    std::vector<int> xs;
    for (const Primitiva& p : ps)
        if (p.tipo == SuperficieGravacao::Tipo::linha && p.x1 == p.x2 && p.caneta.cor == parametrosSistema.coresSistema[6])
            xs.push_back(p.x1);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}
}  // namespace

// The grid lies on the paper at the same spacing in the preview (3 pixels a
// millimetre) and on the printer's page (4): a 10 mm grid at 1:2 is 5 mm of
// paper apart in both, every line of it.
TEST_F(ImpressaoTeste, TheGridPrintsAtThePreviewsSpacing) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    botoesExibicao.grade = true;
    parametrosSistema.passoGradeX = parametrosSistema.passoGradeY = 10;
    std::vector<int> previa;
    imprimirPeloMenu(j, [&] {
        janelaImpressao().digitarEscala("1:2");
        // The preview's page, drawn by the preview's own routine on a
        // recording surface of the preview's size.
        SuperficieGravacao s(static_cast<int>(std::lround(estadoImpressao.w * 3)),
                             static_cast<int>(std::lround(estadoImpressao.h * 3)));
        desenharPaginaImpressa(s);
        previa = verticaisDaGrade(s.primitivas());
        imprimirNaGravadora();
    });
    ASSERT_EQ(plataforma::documentosImpressos().size(), 1u);
    const auto impressa = verticaisDaGrade(plataforma::documentosImpressos()[0].primitivas);
    ASSERT_GT(previa.size(), 20u);
    ASSERT_EQ(impressa.size(), previa.size());
    for (size_t i = 1; i < previa.size(); ++i) {
        const int dp = previa[i] - previa[i - 1], di = impressa[i] - impressa[i - 1];
        // 5 mm: 15 pixels of the preview, 20 of the page, within the pixel
        // either takes; twice that across an axis, whose own line is not a
        // grid line.
        EXPECT_TRUE(std::abs(dp - 15) <= 1 || std::abs(dp - 30) <= 1) << i << ": " << dp;
        EXPECT_NEAR(di / 4.0, dp / 3.0, 0.5) << i;
    }
}

// The page sent to a PDF file keeps its lines as lines: read back by an
// independent renderer (Ghostscript) at a screen's 72 dots an inch, where a
// picture of the page would lose most of its one-dot grid lines, a row across
// the page meets every grid line 5 mm of paper apart (10 mm at 1:2).
TEST_F(ImpressaoTeste, APdfShowsEveryGridLineAtAScreensResolution) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    botoesExibicao.grade = true;
    parametrosSistema.passoGradeX = parametrosSistema.passoGradeY = 10;
    const std::string pdf = pasta_ / "grade.pdf";
    const std::string png = pasta_ / "grade.png";
    imprimirPeloMenu(j, [&] {
        janelaImpressao().digitarEscala("1:2");
        roteiro::acrescentar({"impressora", plataforma::respostaOk, pdf, nullptr});
        janelaImpressao().clicarImprimir();
    });
    EXPECT_TRUE(caixasMostradas().empty());
    const std::string comando = "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=png16m -r72 -sOutputFile='" + png + "' '" + pdf + "'";
    ASSERT_EQ(std::system(comando.c_str()), 0) << "Ghostscript (package ghostscript) reads the PDF: " << comando;
    const auto pagina = plataforma::SuperficieRaster::carregarPng(png);
    ASSERT_NE(pagina, nullptr);
    if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR")) pagina->salvarPng(std::string(pasta) + "/impressao_pdf.png");
    // A row a fifth of the way down, clear of the axis and the title block:
    // the starts of the runs of grey between the page frame's bands.
    const int y = pagina->altura() / 5, w = pagina->largura();
    std::vector<int> inicios;
    bool emLinha = false;
    for (int x = w / 20; x < w - w / 20; ++x) {
        const int32_t c = pagina->corPixel(x, y);
        const bool marcado = (c & 0xFF) < 0xF0 || ((c >> 8) & 0xFF) < 0xF0 || ((c >> 16) & 0xFF) < 0xF0;
        if (marcado && !emLinha) inicios.push_back(x);
        emLinha = marcado;
    }
    ASSERT_GT(inicios.size(), 20u) << "grid lines found: " << inicios.size();
    const double passo = 5 * 72 / 25.4;  // 5 mm at 72 dots an inch
    int fora = 0;
    for (size_t i = 1; i < inicios.size(); ++i) {
        const double gap = inicios[i] - inicios[i - 1];
        // One step, or two across the axis (its own line is drawn apart).
        if (std::fabs(gap - passo) > 1.5 && std::fabs(gap - 2 * passo) > 1.5) ++fora;
    }
    EXPECT_LE(fora, 1) << inicios.size() << " lines";
}

// The thumbnail beside the page is the whole page reduced in its
// proportions (the frame's band down its left side, white inside); a drag
// on it pans the page as a drag on the page does and the thumbnail follows.
// The scroll bars open showing where the page's centre lies between the
// drawing's extents (x 5 to 55, y 5 to 25: the lone point and the circle);
// moved by hand they only redraw, the centre staying where it is.
TEST_F(ImpressaoTeste, ThumbnailAndScrollBarsOfThePage) {
    using Evento = plataforma::JanelaImpressao::EventoMouse;
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    // The sketch looks at (30, 15), the middle of the drawing.
    vistas[0].centroX = 30;
    vistas[0].centroY = 15;
    const Vista antes = vistas[0];
    imprimirPeloMenu(j, [&] {
        plataforma::JanelaImpressao& w = janelaImpressao();
        plataforma::SuperficieRaster& pagina = *w.pagina();
        EXPECT_EQ(w.larguraMiniatura(), 160);
        EXPECT_NEAR(w.alturaMiniatura(), 160.0 * pagina.altura() / pagina.largura(), 1);
        const auto escuro = [](uint32_t argb) { return ((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF) < 384; };
        const plataforma::Imagem m = w.imagemMiniatura();
        ASSERT_EQ(m.largura, w.larguraMiniatura());
        ASSERT_EQ(m.altura, w.alturaMiniatura());
        const auto pixel = [&m](int x, int y) { return m.pixels[static_cast<size_t>(y * m.largura + x)]; };
        // The band lies a fortieth of the width in: 4 thumbnail pixels.
        for (int y = m.altura / 3; y < m.altura / 3 + 10; ++y) {
            bool banda = false;
            for (int x = 2; x <= 5; ++x) banda = banda || escuro(pixel(x, y));
            EXPECT_TRUE(banda) << y;
            EXPECT_FALSE(escuro(pixel(0, y))) << y;
        }
        // Between the extents: H at (30 - 5) / 50, V at (25 - 15) / 20.
        EXPECT_NEAR(w.rolagemHorizontal(), 50, 2);
        EXPECT_NEAR(w.rolagemVertical(), 50, 2);

        w.simularMouseMiniatura(Evento::pressionar, 1, 0, 50, 50);
        w.simularMouseMiniatura(Evento::mover, 1, 0, 60, 47);
        w.simularMouseMiniatura(Evento::soltar, 1, 0, 60, 47);
        EXPECT_FLOAT_EQ(vistas[5].centroX, antes.centroX - 10);
        EXPECT_FLOAT_EQ(vistas[5].centroY, antes.centroY - 3);
        EXPECT_NE(w.imagemMiniatura().pixels, m.pixels);

        const float x = vistas[5].centroX, y = vistas[5].centroY;
        w.rolarHorizontal(95);
        w.rolarVertical(3);
        EXPECT_EQ(w.rolagemHorizontal(), 95);
        EXPECT_EQ(w.rolagemVertical(), 3);
        EXPECT_FLOAT_EQ(vistas[5].centroX, x);
        EXPECT_FLOAT_EQ(vistas[5].centroY, y);
        if (const char* pasta = std::getenv("ORVANE_CAPTURAS"))
            w.gravarCaptura((std::filesystem::path(pasta) / "impressao.png").string());
    });
    EXPECT_EQ(vistas[0], antes);
}

// The preview page is the main window's drawing area itself: it keeps its
// height, takes the paper's proportions and shows the page (the frame band a
// fortieth of its width in, paper white inside); the print window holds only
// the page's thumbnail, a reduced copy of that area, and lies to its right.
// Return gives the area its size, its sketch and its view back.
TEST_F(ImpressaoTeste, ThePreviewPageIsTheSketchSizedToThePaper) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    plataforma::SuperficieImagem& area = j.janela.superficie();
    const int larguraAntes = area.largura(), alturaAntes = area.altura();
    ASSERT_GT(alturaAntes, 100);
    const Vista antes = vistas[0];
    const auto escuro = [](int32_t rgb) { return (rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF) < 384; };
    const auto branco = [](int32_t rgb) { return (rgb & 0xFFFFFF) == 0xFFFFFF; };
    // Portrait paper (200 x 287) and landscape paper (287 x 200): the area's
    // height stays for the first; the second lies on a width of that height.
    struct Caso {
        const char* papel;
        double w, h;
    };
    for (const Caso& caso : {Caso{"", 200, 287}, Caso{"287;200;1", 287, 200}}) {
        SCOPED_TRACE(caso.w);
        imprimirPeloMenu(j, [&] {
            plataforma::JanelaImpressao& w = janelaImpressao();
            if (*caso.papel) {
                roteiro::acrescentar({"configurarImpressora", plataforma::respostaOk, caso.papel, nullptr});
                w.clicarConfigurar();
            }
            const int l = area.largura(), a = area.altura();
            if (caso.h > caso.w) {
                EXPECT_EQ(a, alturaAntes);
                EXPECT_NEAR(l, alturaAntes * caso.w / caso.h, 1);
            } else {
                EXPECT_EQ(l, alturaAntes);
                EXPECT_NEAR(a, alturaAntes * caso.h / caso.w, 1);
            }
            plataforma::SuperficieRaster* pagina = j.j0(0);
            ASSERT_NE(pagina, nullptr);
            ASSERT_EQ(pagina->largura(), l);
            ASSERT_EQ(pagina->altura(), a);
            // The page on the sketch: white paper round the band, the band,
            // white paper inside it.
            const int banda = static_cast<int>(l / 40.0), meio = a / 2;
            EXPECT_TRUE(branco(pagina->corPixel(0, meio)));
            bool achou = false;
            for (int x = banda - 2; x <= banda; ++x) achou = achou || escuro(pagina->corPixel(x, meio));
            EXPECT_TRUE(achou);
            EXPECT_TRUE(branco(pagina->corPixel(banda + 3, static_cast<int>(a / 40.0) + 3)));
            // The thumbnail: the area's proportions, the same band (greyed by
            // the reduction, but darker than the paper round it).
            EXPECT_NEAR(static_cast<double>(w.alturaMiniatura()) / w.larguraMiniatura(), static_cast<double>(a) / l, 0.02);
            const plataforma::Imagem m = w.imagemMiniatura();
            ASSERT_EQ(m.largura, w.larguraMiniatura());
            ASSERT_EQ(m.altura, w.alturaMiniatura());
            const auto pixelM = [&m](int x, int y) {
                const uint32_t argb = m.pixels[static_cast<size_t>(y * m.largura + x)];
                return static_cast<int32_t>(((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16));
            };
            const int bandaM = m.largura / 40;
            bool achouM = false;
            const auto cinza = [](int32_t rgb) { return (rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF) < 690; };
            for (int x = std::max(0, bandaM - 1); x <= bandaM + 1; ++x) achouM = achouM || cinza(pixelM(x, m.altura / 2));
            EXPECT_TRUE(achouM);
            EXPECT_FALSE(cinza(pixelM(0, m.altura / 2)));
            if (const char* pasta = std::getenv("ORVANE_CAPTURAS"))
                w.gravarCaptura((std::filesystem::path(pasta) / "miniatura_impressao.png").string());
        });
        EXPECT_EQ(area.largura(), larguraAntes);
        EXPECT_EQ(area.altura(), alturaAntes);
        ASSERT_NE(j.j0(0), nullptr);
        EXPECT_EQ(j.j0(0)->largura(), larguraAntes);
        EXPECT_EQ(j.j0(0)->altura(), alturaAntes);
        EXPECT_EQ(vistas[0], antes);
    }
}

// Hatching prints at the width typed for its kind ("Hachures"), doubled by
// the fax option up to the pen's limit of 5; the outline keeps its own.
TEST_F(ImpressaoTeste, HatchingPrintsAtItsOwnPrintWidth) {
    JanelaPrincipal& j = iniciar(escreverPrograma("hachura.kvc", "PF1, PFRET, B10, H10, X0, Y0\r\nHACH, PF1, A30\r\n"));
    imprimirPeloMenu(j, [&] {
        if (!janelaImpressao().marcadoTipo(10)) janelaImpressao().clicarTipo(10);
        ASSERT_TRUE(janelaImpressao().marcadoTipo(10));
        janelaImpressao().definirLarguraTipo(10, "3");
        imprimirNaGravadora();
        janelaImpressao().marcarFax(true);
        imprimirNaGravadora();
        janelaImpressao().marcarFax(false);
        janelaImpressao().definirLarguraTipo(10, "1");
    });
    ASSERT_EQ(plataforma::documentosImpressos().size(), 2u);
    const int esperadas[] = {3, 5};
    for (size_t d = 0; d < 2; ++d) {
        int diagonais = 0, contorno = 0;
        for (const Primitiva& p : plataforma::documentosImpressos()[d].primitivas) {
            if (p.tipo != SuperficieGravacao::Tipo::linha) continue;
            // The hatch lines slant; the square's sides and the axes do not.
            if (p.x1 != p.x2 && p.y1 != p.y2) {
                ++diagonais;
                EXPECT_EQ(p.caneta.largura, esperadas[d]) << d;
            } else if (p.caneta.largura == (d == 0 ? 4 : 5)) {
                ++contorno;
            }
        }
        EXPECT_GE(diagonais, 4) << d;
        EXPECT_GE(contorno, 4) << d;
    }
}

// The circle C1 (radius 5 about L1's end, at 1:2) leaves the print window as
// a curve: on the printer's page one arc of 10 pixels round the end of L1's
// line, and in a PDF file, read back by an independent reader, a path of
// curves only whose every point lies on a circle of 2.5 mm about the end of
// the 20 mm line L1, within the pixel its end is rounded to (a chord's
// middle would stray an eighth of a millimetre from the circle).
TEST_F(ImpressaoTeste, CirclesPrintAsCurves) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const Vista antes = vistas[0];
    const std::string pdf = pasta_ / "circulo.pdf";
    imprimirPeloMenu(j, [&] {
        janelaImpressao().digitarEscala("1:2");
        imprimirNaGravadora();
        roteiro::acrescentar({"impressora", plataforma::respostaOk, pdf, nullptr});
        janelaImpressao().clicarImprimir();
    });
    EXPECT_TRUE(caixasMostradas().empty());
    ASSERT_EQ(plataforma::documentosImpressos().size(), 1u);
    std::vector<Primitiva> arcos;
    for (const Primitiva& p : plataforma::documentosImpressos()[0].primitivas)
        if (p.tipo == SuperficieGravacao::Tipo::arco) arcos.push_back(p);
    ASSERT_EQ(arcos.size(), 1u);
    EXPECT_NEAR(arcos[0].arco.cx, 400 + (50 - antes.centroX) * 2, 1);
    EXPECT_NEAR(arcos[0].arco.cy, 574 - (20 - antes.centroY) * 2, 1);
    EXPECT_DOUBLE_EQ(std::fabs(arcos[0].arco.raio), 10);
    EXPECT_NEAR(std::fabs(arcos[0].arco.varredura), 2 * std::numbers::pi, 1e-9);

    std::vector<CaminhoPdf> caminhos;
    std::string erro;
    ASSERT_TRUE(lerCaminhosPdf(pdf, caminhos, erro)) << erro;
    std::vector<const CaminhoPdf*> curvas;
    for (const CaminhoPdf& c : caminhos)
        if (c.cubicas > 0) curvas.push_back(&c);
    ASSERT_EQ(curvas.size(), 1u);
    const CaminhoPdf& circulo = *curvas[0];
    EXPECT_EQ(circulo.retas, 0);
    // L1: the straight path 20 mm long ending at the circle's centre.
    double cx = 0, cy = 0;
    bool achada = false;
    for (const CaminhoPdf& c : caminhos) {
        if (c.cubicas != 0 || c.retas != 1) continue;
        const auto [xa, ya] = c.pontos.front();
        const auto [xb, yb] = c.pontos.back();
        if (std::fabs(std::hypot(xb - xa, yb - ya) - 20) > 0.05 || std::fabs(yb - ya) > 0.01) continue;
        // The end nearer the circle.
        const auto [px, py] = circulo.pontos.front();
        const bool b = std::hypot(xb - px, yb - py) < std::hypot(xa - px, ya - py);
        cx = b ? xb : xa, cy = b ? yb : ya;
        achada = true;
    }
    ASSERT_TRUE(achada) << "L1 not found among " << caminhos.size() << " paths";
    ASSERT_GT(circulo.pontos.size(), 16u);
    // The centre: the mean of the points evenly spread round (the start
    // comes again at the end and is counted once).
    double mx = 0, my = 0;
    for (size_t i = 1; i < circulo.pontos.size(); ++i) mx += circulo.pontos[i].first, my += circulo.pontos[i].second;
    mx /= static_cast<double>(circulo.pontos.size() - 1), my /= static_cast<double>(circulo.pontos.size() - 1);
    EXPECT_LE(std::hypot(mx - cx, my - cy), 0.1);
    cx = mx, cy = my;
    double giro = 0;
    for (size_t i = 0; i < circulo.pontos.size(); ++i) {
        const auto [x, y] = circulo.pontos[i];
        EXPECT_NEAR(std::hypot(x - cx, y - cy), 2.5, 0.01) << i;
        if (i == 0) continue;
        const auto [xa, ya] = circulo.pontos[i - 1];
        giro += std::remainder(std::atan2(y - cy, x - cx) - std::atan2(ya - cy, xa - cx), 2 * std::numbers::pi);
    }
    // Once round, whole.
    EXPECT_NEAR(std::fabs(giro), 2 * std::numbers::pi, 1e-3);
}


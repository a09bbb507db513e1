// The small value dialogs through their real windows under the test script:
// the two-value entry (a digit typed on the sketch during a pick, its keys,
// the calculator and pick buttons, its placement), the list of values and
// the catalogued shapes.
#include <gtest/gtest.h>

#include "statements/nesting/perfil_catalogado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "windows/app/dialogs/valores_elementos.h"
#include "windows/app/sketch/ferramentas_esboco.h"
#include "app/janela_teste.h"
#include "app/teclado_teste.h"
#include "statements/geometry/entrada_pontos.h"
#include "model/documento.h"
#include "windows/app/dialogs/janelas_valores.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "platform/widgets/superficie.h"
#include "drawing/caneta.h"
#include "windows/view/ferramentas_vista.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

JanelaValores& xy() { return janelaXY(); }

class DialogosValoresTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
        for (int i = 0; i < 3; ++i) xy().definirValor(i, "");
    }
    void TearDown() override {
        zerarSelecaoEVistas();
        JanelaTeste::TearDown();
    }
    JanelaPrincipal& abrir() {
        JanelaPrincipal& j = iniciar(escreverPrograma("valores.kvc"));
        ajustarVistaDeTeste(30, 20);
        return j;
    }
    static void clicar(JanelaPrincipal& j, double x, double y) { clicarNoEsboco(j, x, y); }
    // The two-value window shown with `mao` acting while it is open; the
    // step's answer closes it unless `mao` did.
    static std::string mostrar(std::function<void()> mao, int resposta = 0) {
        roteiro::acrescentar({"xy", resposta, "", std::move(mao)});
        mostrarJanelaXY(estadoJanela());
        return tagOkXY();
    }
};

// A digit typed on the sketch while a pick waits begins the first value:
// the point tool's pick turns into the typed entry, whose Enter confirms
// the point that is then stored.
TEST_F(DialogosValoresTeste, DigitOnTheSketchStartsTypedEntryOfThePick) {
    JanelaPrincipal& j = abrir();
    std::string primeiro, legendas;
    bool r25Desabilitado = false;
    roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(0, 0, "7"); }});
    roteiro::acrescentar({"xy", 0, "", [&] {
                              primeiro = xy().valor(0);
                              legendas = xy().legenda(0) + xy().legenda(1) + xy().legenda(2);
                              const int i = j.tb(8).indice("r25");
                              r25Desabilitado = i && !j.tb(8).habilitado(i) && !j.tb(8).valor(i);
                              xy().definirValor(0, primeiro + "5");
                              xy().definirValor(1, "12.5");
                              xy().pressionarTecla(1, 13);
                          }});
    // The point tool asks again; Esc ends it.
    roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    executarBotaoCroqui(estadoJanela(), "r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(primeiro, "7");
    EXPECT_EQ(legendas, "XYP");
    EXPECT_TRUE(r25Desabilitado);
    // The boxes were handed over and emptied; the buttons are back.
    EXPECT_EQ(xy().valor(0), "");
    const int i = j.tb(8).indice("r25");
    EXPECT_TRUE(j.tb(8).habilitado(i));
    const std::string texto = editorPrograma().rtb.texto();
    EXPECT_NE(texto.find("(75,12.5)"), std::string::npos) << texto;
    int achados = 0;
    for (const Elemento& e : documentoAtual.tabelaPontos)
        if (e.tipo == tipoPonto && e.x == 75 && e.y == 12.5) ++achados;
    EXPECT_GE(achados, 1);
}

// Keys in the boxes: Enter confirms and Esc cancels with the texts as they
// stand; Up and Down move between the boxes and stop at the ends; the right
// button on a key button cancels.
TEST_F(DialogosValoresTeste, KeysConfirmCancelAndMoveBetweenBoxes) {
    abrir();
    struct Caso {
        int caixa, codigo;
        const char* tag;  // "" the window stays open
        int focoDepois;
    };
    const std::vector<Caso> casos = {
        {1, 13, "ok", -1}, {2, 27, "esc", -1}, {0, 38, "", 0}, {1, 38, "", 0}, {2, 33, "", 1},
        {0, 40, "", 1},    {1, 34, "", 2},     {2, 40, "", 2},
    };
    for (const Caso& c : casos) {
        std::string tagDurante = "-";
        int foco = -2;
        const std::string tag = mostrar([&] {
            xy().definirValor(1, "");
            xy().focar(c.caixa);
            xy().pressionarTecla(c.caixa, c.codigo);
            tagDurante = tagOkXY();
            foco = xy().caixaFocada();
        });
        if (*c.tag) {
            EXPECT_EQ(tagDurante, c.tag) << c.caixa << " " << c.codigo;
        } else {
            EXPECT_EQ(tagDurante, "") << c.caixa << " " << c.codigo;
            EXPECT_EQ(foco, c.focoDepois) << c.caixa << " " << c.codigo;
            EXPECT_EQ(tag, "esc");  // the step's answer 0 closed it
        }
    }
    // The right button on a key button is ESC; the texts stay.
    EXPECT_EQ(mostrar([] {
                  xy().definirValor(0, "4");
                  // The window as drawn, for a look (ORVANE_CAPTURA_DIR set).
                  if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR"))
                      EXPECT_TRUE(xy().gravarImagem(std::string(pasta) + "/janela_xy.png"));
                  xy().pressionarBotaoDireito(1);
              }, 1),
              "esc");
    EXPECT_EQ(xy().valor(0), "4");
    EXPECT_TRUE(roteiro::vazio());
}

// The typed point entry shown for real, its keys typed as the user types
// them: Tab from the X box goes to the Y box (the buttons beside the boxes
// are for the mouse), so the digits typed after it are Y's; the empty X and
// Y boxes show the 0 they count as, the base point's box nothing.
TEST_F(DialogosValoresTeste, TabGoesFromXToYAndTheEmptyBoxesShowTheirZero) {
    abrir();
    const auto janelaValores = []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->findChildren<QLineEdit*>().size() == 3 && qobject_cast<QLineEdit*>(w->focusWidget()))
                return w;
        return nullptr;
    };
    std::string indicativos, tituloDoFoco;
    bool vista = false;
    int tentativas = 0;
    std::function<void()> passo = [&] {
        QWidget* janela = janelaValores();
        if (!janela) {
            if (++tentativas < 400) QTimer::singleShot(5, passo);
            return;
        }
        vista = true;
        if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR")) xy().gravarImagem(std::string(pasta) + "/xy_vazio.png");
        for (QLineEdit* c : janela->findChildren<QLineEdit*>()) indicativos += c->placeholderText().toStdString() + "|";
        const auto digitar = [janela](const std::string& texto) {
            for (const char c : texto) teclar(*janela->focusWidget(), Qt::Key_0 + (c - '0'), QString(QChar::fromLatin1(c)));
        };
        digitar("12");
        teclar(*janela->focusWidget(), Qt::Key_Tab, QStringLiteral("\t"));
        if (auto* b = qobject_cast<QAbstractButton*>(janela->focusWidget())) tituloDoFoco = b->text().toStdString();
        digitar("34");
        // The window as drawn, for a look (ORVANE_CAPTURA_DIR set).
        if (const char* pasta = std::getenv("ORVANE_CAPTURA_DIR")) xy().gravarImagem(std::string(pasta) + "/xy_tab.png");
        teclar(*janela->focusWidget(), Qt::Key_Return, QStringLiteral("\r"));
        // A window the Enter left open is closed, so the case fails on what it saw.
        if (xy().aberta()) xy().pressionarEsc();
    };
    roteiro::desativar();
    QTimer::singleShot(5, passo);
    const bool feito = digitarCoordenadas(EntradaCoordenadas::cartesianas);
    roteiro::ativar();
    ASSERT_TRUE(vista);
    EXPECT_EQ(tituloDoFoco, "");
    EXPECT_EQ(indicativos, "0|0||");
    EXPECT_TRUE(feito);
    EXPECT_EQ(elementoAtual.x, 12);
    EXPECT_EQ(elementoAtual.y, 34);
    // The boxes are handed back empty and without their grey text.
    EXPECT_EQ(xy().valor(1), "");
    EXPECT_EQ(xy().indicativo(0), "");
}

// The calculator buttons write the expression as typed into their box; a
// cancelled calculator leaves the box. The pick button asks again after a
// bare position, takes the picked point, and a cancel leaves the box.
TEST_F(DialogosValoresTeste, CalculatorAndPickButtonsFillTheirBoxes) {
    JanelaPrincipal& j = abrir();
    xy().definirLegenda(0, "X");
    xy().definirLegenda(1, "Y");
    xy().definirLegenda(2, "P");
    std::vector<std::string> titulos;
    std::string depoisCalculo, depoisCancelado, depoisPonto, depoisEsc;
    roteiro::acrescentar({"xy", 1, "", [&] {
                              xy().definirValor(1, "9");
                              xy().pressionarBotao(0);
                              depoisCalculo = xy().valor(0);
                              xy().pressionarBotao(1);
                              depoisCancelado = xy().valor(1);
                              xy().pressionarBotao(2);
                              depoisPonto = xy().valor(2);
                              xy().pressionarBotao(2);
                              depoisEsc = xy().valor(2);
                          }});
    roteiro::acrescentar({"calculadora", 0, "3*2", nullptr});
    roteiro::acrescentar({"calculadora", 0, "", nullptr});  // cancelled
    roteiro::acrescentar({"selecao", 0, "", [&j] { clicar(j, 40, 32); }});  // nothing there: asked again
    roteiro::acrescentar({"selecao", 0, "", [&j] { clicar(j, 10, 20); }});
    roteiro::acrescentar({"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    mostrarJanelaXY(estadoJanela());
    const std::string tag = tagOkXY();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(tag, "ok");
    EXPECT_EQ(depoisCalculo, "(3*2)");  // the calculator's line as transferred
    EXPECT_EQ(depoisCancelado, "9");
    EXPECT_EQ(depoisPonto, "P1");
    EXPECT_EQ(depoisEsc, "P1");
    EXPECT_EQ(referenciaSelecionada, "");
    for (const auto& r : roteiro::registros())
        if (r.tipo == "calculadora") titulos.push_back(r.titulo);
    EXPECT_EQ(titulos, (std::vector<std::string>{"X", "Y"}));
}

// The pick button picks on the window state the entry is shown for: the
// window's own is not waited on, and a point picked ends in the box.
TEST_F(DialogosValoresTeste, ThePickButtonPicksOnTheStateTheEntryIsShownFor) {
    abrir();
    EstadoJanela& janela = estadoJanela();
    EstadoJanela proprio;
    xy().definirLegenda(2, "P");
    bool esperouProprio = false, esperouJanela = true;
    roteiro::acrescentar({"xy", 1, "", [] { xy().pressionarBotao(2); }});
    roteiro::acrescentar({"selecao", 0, "", [&] {
                              esperouProprio = proprio.selecao.selecaoEmCurso;
                              esperouJanela = janela.selecao.selecaoEmCurso;
                              elementoAtual.tipo = 1;
                              referenciaSelecionada = "P7";
                              proprio.interacao.estadoSelecao = 1;
                          }});
    mostrarJanelaXY(proprio);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(esperouProprio);
    EXPECT_FALSE(esperouJanela);
    EXPECT_EQ(xy().valor(2), "P7");
    EXPECT_FALSE(proprio.selecao.selecaoEmCurso);
    EXPECT_EQ(janela.interacao.estadoSelecao, 0);
    elementoAtual = Elemento{};
    referenciaSelecionada.clear();
}

// The typed entry cancelled during a pick takes the temporaries off the
// sketch: a rubber band drawn over the picture shown before the entry opened
// is gone once the cancel has ended the tool, and the drawing under it is
// untouched.
TEST_F(DialogosValoresTeste, CancelledTypedEntryErasesTheTemporaries) {
    JanelaPrincipal& j = abrir();
    // The sketch's surface, read afresh (a resize replaces it).
    const auto esboco = [] { return dynamic_cast<plataforma::SuperficieRaster*>(contextoDesenho().superficie); };
    // The pixels of the picture shown that differ from the drawing.
    const auto temporarios = [&esboco] {
        plataforma::SuperficieRaster* s = esboco();
        if (!s) return -1;
        int n = 0;
        for (int y = 0; y < s->altura(); ++y)
            for (int x = 0; x < s->largura(); ++x)
                if (s->corPixel(x, y) != s->corPixel(x, y, true)) ++n;
        return n;
    };
    int antes = -1, comElastico = -1, naEntrada = -1, depois = -1;
    int32_t desenhoAntes = 0;
    roteiro::acrescentar({"selecao", 0, "", [&] {
                              antes = temporarios();
                              desenhoAntes = esboco() ? esboco()->corPixel(40, 40, true) : -1;
                              cursorElementos[0].marca = 1;  // a rectangle
                              desenharElastico(true, 20, 20, 200, 150);
                              comElastico = temporarios();
                              j.janela.superficie().simularTecla(0, 0, "7");
                          }});
    roteiro::acrescentar({"xy", 0, "", [&] {
                              naEntrada = temporarios();
                              xy().pressionarTecla(0, 27);
                          }});
    // The cancelled entry ends the point tool.
    executarBotaoCroqui(estadoJanela(), "r1");
    depois = temporarios();
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_GT(comElastico, antes);
    EXPECT_EQ(naEntrada, comElastico);  // opening the entry leaves the band
    EXPECT_EQ(depois, antes);           // its cancel takes it away
    ASSERT_NE(esboco(), nullptr);
    EXPECT_EQ(esboco()->corPixel(40, 40, true), desenhoAntes);
}

// The window puts its bottom-right corner one pixel beyond the pointer,
// never beyond the screen's top-left corner.
TEST(PosicaoJanelaXY, BottomRightCornerAtThePointer) {
    struct Caso {
        int x, y, largura, altura, esquerda, topo;
    };
    for (const Caso& c : std::vector<Caso>{{10, 10, 3000, 1500, 0, 0},
                                           {400, 300, 3000, 1500, 3015, 3015},
                                           {199, 500, 3000, 1500, 0, 6015},
                                           {201, 99, 3000, 1500, 30, 0}}) {
        const PosicaoJanela p = posicaoJanelaXY(c.x, c.y, c.largura, c.altura);
        EXPECT_EQ(p.esquerda, c.esquerda) << c.x << "," << c.y;
        EXPECT_EQ(p.topo, c.topo) << c.x << "," << c.y;
    }
}

// The list of values: the caption (one blank when empty), the choices after
// entry 0, which is the text shown first; OK gives the list's text, a cancel
// "" whatever was chosen.
TEST_F(DialogosValoresTeste, ListOfValuesReturnsTheChoiceOrEmpty) {
    struct Caso {
        const char* titulo;
        std::vector<std::string> lista;
        std::function<void()> mao;
        int resposta;
        const char* esperado;
        const char* legenda;
        const char* itens;
    };
    JanelaEscolha& e = janelaEscolha();
    const std::vector<Caso> casos = {
        {"", {"Standard 2"}, nullptr, 1, "Standard 2", " ", ""},
        {"Standards", {"", "Standard 1", "Standard 2"}, [&e] { e.escolher(1); }, 1, "Standard 2", "Standards",
         "Standard 1\nStandard 2"},
        {"Standards", {"Standard 1", "Standard 1", "Standard 2"}, [&e] { e.pressionarTecla(13); }, 0, "Standard 1",
         "Standards", "Standard 1\nStandard 2"},
        {"Standards", {"Standard 1", "Standard 1", "Standard 2"}, [&e] {
             e.escolher(1);
             e.pressionarTecla(27);
         }, 1, "", "Standards", "Standard 1\nStandard 2"},
        {"Standards", {"Standard 1", "Standard 1"}, [&e] { e.pressionarEsc(); }, 1, "", "Standards", "Standard 1"},
    };
    for (const Caso& c : casos) {
        roteiro::limpar();
        roteiro::acrescentar({"escolha", c.resposta, "", c.mao});
        EXPECT_EQ(escolherValorInterno(c.titulo, c.lista), c.esperado) << c.titulo;
        ASSERT_EQ(roteiro::registros().size(), 1u);
        EXPECT_EQ(roteiro::registros()[0].titulo, c.legenda);
        EXPECT_EQ(roteiro::registros()[0].texto, c.itens);
    }
}

// The catalogued shapes: each box's tip is its shape's keyword; a release
// over a box chooses it (box 9 is the lug variant, not box 4) and raises
// it; Enter chooses too; ESC chooses nothing, also after the first six boxes
// took the greyed state, and the slot and lug variants keep theirs.
TEST_F(DialogosValoresTeste, ShapePickerTellsTheChosenBox) {
    abrir();
    JanelaBotoesImagem& f = janelaFormasCatalogadas();
    f.definirValor(9, 1);
    f.definirValor(7, 1);
    roteiro::acrescentar({"botoes", 10, "", nullptr});
    EXPECT_EQ(escolherFormaCatalogada(), 9);
    const std::vector<std::string> dicas = {"PFRET", "OBL", "POLIG", "CIR", "LUG",
                                            "SUPORT", "SLOT", "SLOT", "SLOT", "LUG"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(f.dica(i), dicas[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(roteiro::registros().back().texto, "PFRET\nOBL\nPOLIG\nCIR\nLUG\nSUPORT\nSLOT\nSLOT\nSLOT\nLUG");
    EXPECT_EQ(tabelaPerfilCatalogado(9), "REPLUGsf");
    EXPECT_EQ(f.valor(9), 0);
    EXPECT_EQ(f.valor(7), 1);
    std::vector<int> valores;
    roteiro::acrescentar({"botoes", 0, "", [&] {
                              for (int i = 0; i < 10; ++i) valores.push_back(f.valor(i));
                          }});
    EXPECT_EQ(escolherFormaCatalogada(), -1);
    EXPECT_EQ(valores, (std::vector<int>{2, 2, 2, 2, 2, 2, 0, 1, 0, 0}));
    roteiro::acrescentar({"botoes", 0, "", [&f] { f.enterEm(2); }});
    EXPECT_EQ(escolherFormaCatalogada(), 2);
    EXPECT_EQ(tabelaPerfilCatalogado(2), "REPPOLIG");
    EXPECT_EQ(tabelaPerfilCatalogado(10), "");
    EXPECT_TRUE(roteiro::vazio());
}

}  // namespace

namespace {

// The per-element values of a profile, from the angles row of the parameter
// panel: row 1 starts at a0, a click asks the calculator for the row's
// value, empty rows after row 1 are left out of the result, and the
// profile's construction codes are cleared; a cancel keeps the row's text.
TEST_F(DialogosValoresTeste, PerElementValuesFromThePanelRow) {
    iniciar(escreverPrograma("elementos.kvc",
                             "P1 = X0, Y0\r\nP2 = X40, Y0\r\nP3 = X40, Y30\r\nP4 = X0, Y30\r\n"
                             "L1 = P1, P2\r\nL2 = P2, P3\r\nL3 = P3, P4\r\nL4 = P4, P1\r\nPF2, L1, L2, L3, L4\r\n"));
    ASSERT_EQ(documentoAtual.tabelaPerfis.at(2).elementosAtivos, 4);
    PainelParametros& p = painelParametros();
    JanelaGrade& g = janelaValoresElementos();
    std::string valor, cancelado, primeira;
    int linhas = 0;
    roteiro::acrescentar({"parametros", 0, "", [&] {
                              p.digitar(1, "PF2");
                              p.acionar(1);
                              valor = p.linha(1).valor;
                              p.digitar(1, "PF2");
                              p.acionar(1);
                              cancelado = p.linha(1).valor;
                          }});
    roteiro::acrescentar({"grade", 1, "", [&] {
                              linhas = g.linhas();
                              primeira = g.texto(1, 1);
                              g.moverSobre(0);  // the header never becomes current
                              g.clicar(3, 1);
                              g.clicar(4, 1);
                          }});
    roteiro::acrescentar({"calculadora", 0, "15", nullptr});
    roteiro::acrescentar({"calculadora", 0, "-5", nullptr});
    roteiro::acrescentar({"grade", 0, "", nullptr});
    std::vector<std::string> respostas(4);
    std::string chave = "PFANG", mascara;
    EXPECT_FALSE(mostrarDialogoParametros(estadoJanela(), chave, respostas, 0, mascara));
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(linhas, 5);
    EXPECT_EQ(primeira, "a0");
    EXPECT_EQ(valor, "e1,a0,e3,a15,e4,a-5");
    EXPECT_EQ(cancelado, "PF2");
    for (const Elemento& e : std::vector<Elemento>(documentoAtual.tabelaPerfis.at(2).elementos.begin(),
                                                   documentoAtual.tabelaPerfis.at(2).elementos.begin() + 4))
        EXPECT_EQ(e.definicao, "") << e.nome;
    // A reference to no profile is said, and gives nothing.
    EXPECT_EQ(editarValoresElementos("PF9"), "");
    ASSERT_EQ(caixasMostradas().size(), 1u);
    EXPECT_NE(caixasMostradas()[0].find("PF9"), std::string::npos);
}

}  // namespace

// The editor window on the desktop toolkit: typing mirrored into the document
// with comment colouring per line, the keys, and a picture of the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "windows/editor/janela_editor.h"
#include "windows/editor/regras_editor.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "platform/cores.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/widgets/dialogo_procura.h"
#include "platform/widgets/janela_editor.h"
#include "platform/roteiro.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"

using namespace plataforma;

namespace {

class JanelaEditorTeste : public ::testing::Test {
protected:
    void SetUp() override {
        idioma = 2;
        carregarMensagensIngles();
        iniciarMensagensEditor(idioma);
        editorPrograma();
        arquivosSessao().tipoDoArquivo = formatoRtf;
        roteiro::limpar();
    }
    void TearDown() override {
        editorPrograma().rtb.definirTexto("");
        editorPrograma().modificado = false;
        editorPrograma().textoColorido = false;
        EXPECT_TRUE(roteiro::vazio());
        roteiro::limpar();
    }
    // The document's text, its line's colours ('g' green) and the window.
    JanelaEditor& carregar(const std::string& texto, int32_t caret) {
        JanelaEditor& j = janelaEditor();
        editorPrograma().rtb.definirTexto(texto);
        editorPrograma().rtb.definirSelStart(caret);
        j.carregarDocumento();
        return j;
    }
    static std::string cores() {
        const TextoRico& rtb = editorPrograma().rtb;
        std::string s;
        for (size_t i = 0; i < rtb.texto().size(); ++i)
            s += rtb.corEm(static_cast<int32_t>(i) + 1) == corComentario ? 'g' : '.';
        return s;
    }
};

TEST_F(JanelaEditorTeste, TypingIsMirroredWithCommentColour) {
    JanelaEditor& j = carregar("X1 abc\r\nY\r\n", 3);
    editorPrograma().modificado = false;
    j.digitar("'z");
    EXPECT_EQ(editorPrograma().rtb.texto(), "X1 'zabc\r\nY\r\n");
    EXPECT_EQ(cores(), "...gggggg....");
    EXPECT_TRUE(editorPrograma().modificado);
    EXPECT_TRUE(editorPrograma().textoColorido);
    EXPECT_EQ(j.textoStatus(2), "T: 13");
    // Backspace over the apostrophe's neighbour, then Delete of the apostrophe.
    editorPrograma().rtb.definirSelStart(4);
    j.mostrarSelecao();
    j.pressionarTecla(46);
    EXPECT_EQ(editorPrograma().rtb.texto(), "X1 'abc\r\nY\r\n");
    editorPrograma().rtb.definirSelStart(3);
    j.mostrarSelecao();
    j.pressionarTecla(46);
    EXPECT_EQ(editorPrograma().rtb.texto(), "X1 abc\r\nY\r\n");
    EXPECT_EQ(cores(), "...........");
    // A new line typed at the end of the text.
    editorPrograma().rtb.definirSelStart(static_cast<int32_t>(editorPrograma().rtb.texto().size()));
    j.mostrarSelecao();
    j.digitar("P1=X0");
    EXPECT_EQ(editorPrograma().rtb.texto(), "X1 abc\r\nY\r\nP1=X0");
}

TEST_F(JanelaEditorTeste, PlainTextTypesNoColourAndF1FindsTheMark) {
    arquivosSessao().tipoDoArquivo = formatoTexto;
    JanelaEditor& j = carregar("P1\r\n/* x", 2);
    j.digitar("'");
    EXPECT_EQ(cores(), ".........");
    editorPrograma().rtb.definirSelStart(0);
    j.mostrarSelecao();
    j.pressionarTecla(112);
    EXPECT_EQ(editorPrograma().rtb.selStart(), 5);
}

TEST_F(JanelaEditorTeste, PictureOfTheWindow) {
    JanelaEditor& j = carregar("P1=X0,Y0\r\nL1=P1,A0\r\n", 8);
    j.digitar(" 'origin");
    editorPrograma().rtb.definirSelStart(0);
    j.mostrarSelecao();
    j.digitar("'");
    j.definirTitulo(editorPrograma().Caption);
    j.definirTextoStatus(1, "L: 1");
    EXPECT_EQ(cores(), std::string(18, 'g') + std::string(11, '.'));
    const char* destino = std::getenv("ORVANE_CAPTURA_EDITOR");
    const std::string arquivo = destino ? destino : ::testing::TempDir() + "editor.png";
    EXPECT_TRUE(j.gravarCaptura(arquivo));
    // On a real display, a picture of the screen too (a look by eye).
    if (const char* tela = std::getenv("ORVANE_CAPTURA_TELA")) {
        j.mostrar();
        for (int i = 0; i < 50; ++i) processarEventos();
        EXPECT_EQ(std::system(("import -window root " + std::string(tela)).c_str()), 0);
        j.fecharModal();
    }
}

}  // namespace

namespace {

TEST_F(JanelaEditorTeste, MenuCommandsOnTheSelectedLines) {
    JanelaEditor& j = carregar("A\r\nB\r\nC", 0);
    editorPrograma().rtb.definirSelLength(6);
    j.mostrarSelecao();
    j.escolherMenu(itemDoMenuEditor(75));  // Deactivate: comment
    EXPECT_EQ(editorPrograma().rtb.texto(), "'A\r\n'B\r\nC");
    editorPrograma().rtb.definirSelStart(0);
    editorPrograma().rtb.definirSelLength(8);
    j.mostrarSelecao();
    j.escolherMenu(itemDoMenuEditor(76));  // Activate: uncomment
    EXPECT_EQ(editorPrograma().rtb.texto(), "A\r\nB\r\nC");
    editorPrograma().rtb.definirSelStart(0);
    editorPrograma().rtb.definirSelLength(0);
    j.mostrarSelecao();
    j.escolherMenu(itemDoMenuEditor(77));  // Indent
    EXPECT_EQ(editorPrograma().rtb.texto(), "\tA\r\nB\r\nC");
    // The about panel disables the other menus until it is left.
    j.escolherMenu(itemDoMenuEditor(34));
    EXPECT_FALSE(j.menuHabilitado(itemDoMenuEditor(31)));
    EXPECT_FALSE(j.menuHabilitado(itemDoMenuEditor(81)));
    j.escolherMenu(itemDoMenuEditor(34));
    EXPECT_TRUE(j.menuHabilitado(itemDoMenuEditor(31)));
    // The logo and the lines of the about panel act as the about command.
    j.escolherMenu(itemDoMenuEditor(34));
    EXPECT_FALSE(j.textoVisivel());
    j.clicarLogo();
    EXPECT_TRUE(j.textoVisivel());
    EXPECT_TRUE(j.menuHabilitado(itemDoMenuEditor(81)));
}

// The attribute commands: the colour chosen colours the selection, the font
// chosen becomes the text's font (written into the RTF and shown); a
// cancelled dialog changes nothing.
TEST_F(JanelaEditorTeste, FontAndColourOfTheText) {
    JanelaEditor& j = carregar("AB CD", 3);
    EditorPrograma& ed = editorPrograma();
    ed.rtb.definirSelLength(2);
    j.mostrarSelecao();
    const Fonte antes = ed.rtb.fonte;
    roteiro::acrescentar({"cor", respostaCancelar, "", {}});
    roteiro::acrescentar({"fonte", respostaCancelar, "", {}});
    ed.salvoSemMudanca = true;
    j.escolherMenu(itemDoMenuEditor(67));
    j.escolherMenu(itemDoMenuEditor(51));
    EXPECT_EQ(ed.rtb.corEm(4), 0u);
    EXPECT_EQ(ed.rtb.fonte.nome, antes.nome);
    EXPECT_TRUE(ed.salvoSemMudanca);

    roteiro::acrescentar({"cor", respostaOk, std::to_string(corRGB(255, 0, 0)), {}});
    j.escolherMenu(itemDoMenuEditor(67));
    std::string vistas;
    for (int32_t p = 1; p <= 5; ++p) vistas += ed.rtb.corEm(p) == static_cast<uint32_t>(corRGB(255, 0, 0)) ? 'r' : '.';
    EXPECT_EQ(vistas, "...rr");
    EXPECT_FALSE(ed.salvoSemMudanca);
    EXPECT_TRUE(ed.modificado);

    roteiro::acrescentar({"fonte", respostaOk, "DejaVu Sans Mono;12.5;1;0", {}});
    j.escolherMenu(itemDoMenuEditor(51));
    EXPECT_EQ(ed.rtb.selLength(), 0);
    const std::string rtf = ed.rtb.codigoRtf();
    EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fmodern\\fcharset0 DejaVu Sans Mono;}}"), std::string::npos) << rtf;
    EXPECT_NE(rtf.find("\\fs25\\b"), std::string::npos) << rtf;
    // Malformed answers of the dialog change nothing.
    Fonte f;
    for (const char* texto : {"", "A;0;0;0", "A;12;2;0", "A;12;0", ";12;0;0", "A;x;0;0"})
        EXPECT_FALSE(lerTextoDaFonte(texto, f)) << texto;
}

// The status panels: their tooltips, the time and date panels that run by
// themselves, and the position box of the position panel.
TEST_F(JanelaEditorTeste, StatusPanelsAndThePositionBox) {
    JanelaEditor& j = carregar("L1\r\nL2\r\nL3", 1);
    const char* dicas[] = {"Line", "File length", "time", "date", "ASCII values of highlighted caracters", "Position"};
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(j.dicaStatus(p), dicas[p - 1]);
    EXPECT_NE(j.textoStatus(3), "");
    EXPECT_NE(j.textoStatus(4), "");
    j.definirTextoStatus(3, "x");  // the clock's panels take no text
    EXPECT_NE(j.textoStatus(3), "x");

    const struct {
        std::string resposta;
        int resultado;  // respostaOk or respostaCancelar
        int32_t caret;
    } casos[] = {
        {"4", respostaOk, 4},        {"  10abc", respostaOk, 10}, {"2.5", respostaOk, 2}, {"3.5", respostaOk, 4},
        {"0", respostaOk, 1},        {"x5", respostaOk, 1},        {"", respostaOk, 1},    {"11", respostaOk, 1},
        {"5", respostaCancelar, 1},
    };
    for (const auto& c : casos) {
        editorPrograma().rtb.definirSelStart(1);
        j.mostrarSelecao();
        roteiro::acrescentar({"entrada", c.resultado, c.resposta, {}});
        j.clicarPainel(6);
        j.lerSelecao();
        EXPECT_EQ(editorPrograma().rtb.selStart(), c.caret) << c.resposta;
    }
    // The character panel refreshes the line, position and codes.
    editorPrograma().rtb.definirSelStart(4);
    editorPrograma().rtb.definirSelLength(2);
    j.mostrarSelecao();
    j.clicarPainel(5);
    EXPECT_EQ(j.textoStatus(1), "L: 2");
    EXPECT_EQ(j.textoStatus(5), "76 50 ");
    EXPECT_EQ(j.textoStatus(6), "4");
    // The about panel: product, version, build and the maker's three lines.
    const std::vector<std::string> sobre = j.linhasSobre();
    ASSERT_EQ(sobre.size(), 6u);
    EXPECT_EQ(sobre[0], "Orvane");
    EXPECT_EQ(sobre[1].rfind("Orvane v.", 0), 0u);
    EXPECT_EQ(sobre[3], "Sample Cutting Systems Ltd.");
    EXPECT_EQ(sobre[5], "www.example.com");
}

}  // namespace

namespace {

TEST(DialogoProcuraTeste, FieldsGoInAndComeBack) {
    DialogoProcura d;
    DialogoProcura::Estado e;
    e.titulo = "Replace";
    e.texto1 = "abc";
    e.texto2 = "x";
    e.marcados[1] = true;
    e.substituir = true;
    d.definir(e);
    const DialogoProcura::Estado lido = d.ler();
    EXPECT_EQ(lido.texto1, "abc");
    EXPECT_EQ(lido.texto2, "x");
    EXPECT_FALSE(lido.marcados[0]);
    EXPECT_TRUE(lido.marcados[1]);
}

}  // namespace

namespace {

// The time and date panels follow the program's language, whatever the
// system's locale (the tests run in the C locale): each language's own order
// of day, month and year, and its own clock.
TEST_F(JanelaEditorTeste, TheClockSpeaksTheProgramsLanguage) {
    auto agora = [](const char* formato) {
        const std::time_t t = std::time(nullptr);
        std::tm partes{};
        localtime_r(&t, &partes);
        char texto[64];
        return std::string(texto, std::strftime(texto, sizeof texto, formato, &partes));
    };
    const struct {
        int32_t idioma;
        const char *data, *hora;
    } casos[] = {
        {0, "%d/%m/%Y", "%H:%M"},
        {1, "%d/%m/%y", "%H:%M"},
        {2, "%-m/%-d/%y", "%-I:%M"},
        {3, "%-d/%-m/%y", "%-H:%M"},
    };
    JanelaEditor& j = carregar("L1\r\n", 0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.idioma);
        idioma = c.idioma;
        const std::string antes = agora(c.hora);
        prepararJanelaEditor();
        const std::string hora = j.textoStatus(3), data = j.textoStatus(4);
        // The minute may turn between the two readings.
        EXPECT_TRUE(hora.rfind(antes, 0) == 0 || hora.rfind(agora(c.hora), 0) == 0) << hora;
        EXPECT_EQ(data, agora(c.data));
        // Only English writes a twelve-hour clock.
        EXPECT_EQ(hora.find('M') != std::string::npos, c.idioma == 2) << hora;
        if (c.idioma == 0) {
            const char* destino = std::getenv("ORVANE_CAPTURA_DIR");
            EXPECT_TRUE(j.gravarCaptura((destino ? std::string(destino) + "/" : ::testing::TempDir()) + "editor_relogio_pt.png"));
        }
    }
    idioma = 2;
    prepararJanelaEditor();
}

TEST_F(JanelaEditorTeste, PositionsCountCharactersNotBytes) {
    // Two-byte letters and CR LF line ends, long enough for the eight-byte scan.
    std::string texto;
    for (int i = 0; i < 6; ++i) texto += "A\xC3\xA9\r\n";
    texto += "B";
    JanelaEditor& j = carregar(texto, static_cast<int32_t>(texto.size()) - 1);
    j.digitar("Z");
    EXPECT_EQ(editorPrograma().rtb.texto(), texto.substr(0, texto.size() - 1) + "ZB");
    editorPrograma().rtb.definirSelStart(5);  // after the first line's line end
    j.mostrarSelecao();
    j.lerSelecao();
    EXPECT_EQ(editorPrograma().rtb.selStart(), 5);
    j.digitar("\xC3\xBC");  // ü
    EXPECT_EQ(editorPrograma().rtb.texto().substr(0, 8), "A\xC3\xA9\r\n\xC3\xBC" "A");
}

}  // namespace

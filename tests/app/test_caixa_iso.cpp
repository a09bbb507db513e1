// The ISO text box of the 3D simulation window: stop marks toggled on lines
// by their text, cleared all at once; its keys read-only (the view, the run
// buttons, the speed, slow motion, the main window's shortcuts) and
// editable (upper case, Enter marks the text modified); the Shift+Ctrl right
// click that lets the box fill the window and back.
#include <cmath>
#include <string>
#include <vector>

#include "windows/app/simulation/caixa_iso.h"
#include "model/vistas.h"
#include "drawing/transformacoes.h"

#include "janela_teste.h"

namespace {

class CaixaIso : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        marcasParadaISO.clear();
    }
    void TearDown() override {
        marcasParadaISO.clear();
        JanelaTeste::TearDown();
    }
    // The colour of every character of a line of the box (a position takes
    // the colour of the character before it).
    static bool linhaDaCor(const CaixaISO& c, size_t inicio, size_t fim, uint32_t cor) {
        for (size_t k = inicio; k < fim; ++k)
            if (c.texto.corEm(static_cast<int32_t>(k + 1)) != cor) return false;
        return true;
    }
    std::vector<std::string> marcas() const { return marcasParadaISO; }
};

const std::string programa = "N10 G00 X1\r\nN20 G01 Y2\r\nN20 G01 Y2\r\nN40 M30";

// A double click anywhere on a line marks the whole line with its line feed,
// in red; a line whose text is marked already is unmarked (two equal lines
// share one mark); the last line is marked to the end of the text.
TEST_F(CaixaIso, StopMarksToggleByTheLineText) {
    CaixaISO c;
    c.texto.definirTexto(programa);
    const struct {
        int32_t caret;
        std::vector<std::string> marcas;
        size_t inicio, fim;  // the line's range
        uint32_t cor;
    } passos[] = {
        {16, {"N20 G01 Y2\r\n"}, 12, 24, 255},                 // the second line, from its middle
        {0, {"N20 G01 Y2\r\n", "N10 G00 X1\r\n"}, 0, 12, 255}, // the first word of the text
        {36, {"N20 G01 Y2\r\n", "N10 G00 X1\r\n", "N40 M30"}, 36, 43, 255},
        {24, {"N10 G00 X1\r\n", "N40 M30"}, 24, 36, 0},        // the equal third line unmarks
        {43, {"N10 G00 X1\r\n"}, 36, 43, 0},                   // the caret at the very end
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.caret);
        c.texto.definirSelStart(p.caret);
        marcarParada(c);
        EXPECT_EQ(marcas(), p.marcas);
        EXPECT_TRUE(linhaDaCor(c, p.inicio, p.fim, p.cor));
        EXPECT_EQ(c.texto.selStart(), static_cast<int32_t>(p.inicio));
        EXPECT_EQ(c.texto.selLength(), 0);
    }
    // The second line was coloured red at the first step and stays so.
    EXPECT_TRUE(linhaDaCor(c, 12, 24, 255));
    // Cleared: every mark gone, all black, the caret where it was.
    c.texto.definirSelStart(30);
    limparMarcasParada(c);
    EXPECT_TRUE(marcasParadaISO.empty());
    EXPECT_FALSE(c.texto.temCores());
    EXPECT_EQ(c.texto.selStart(), 30);
    // An empty box marks nothing.
    CaixaISO vazia;
    marcarParada(vazia);
    EXPECT_TRUE(marcasParadaISO.empty());
}

// Read-only, the arrows pan the view (turned from screen into world
// directions), Shift turns and tilts view 0 within their bounds, and every
// arrow renders the view again; Enter and Space press the run buttons; + and
// - step the speed within its bounds on both keyboards; F3 toggles slow
// motion. Editable, the keys do nothing here.
TEST_F(CaixaIso, ReadOnlyKeysSteerTheViewAndTheRun) {
    iniciar("");
    CaixaISO c;
    int renderizacoes = 0;
    c.renderizar = [&] { ++renderizacoes; };
    EXPECT_FALSE(teclaBaixadaCaixaISO(c, 40, 0));
    EXPECT_EQ(renderizacoes, 0);
    c.bloqueada = true;
    vistaAtual = 0;
    const struct {
        float rotacao, inclinacao;
        int32_t codigo, shift;
        float rotacaoDepois, inclinacaoDepois;
    } giros[] = {{0, 180, 40, 1, 0, 180},  {0, 179, 40, 1, 0, 180},   {0, -180, 38, 1, 0, -180},
                 {0, 10, 38, 1, 0, 9},     {360, 0, 39, 1, 1, 0},     {0, 0, 37, 1, 359, 0},
                 {30, 0, 39, 2, 30, 0},    {30, 0, 37, 2, 30, 0}};
    for (const auto& g : giros) {
        SCOPED_TRACE(std::to_string(g.codigo) + " " + std::to_string(g.shift));
        vistas[0].anguloA = g.rotacao;
        vistas[0].anguloB = g.inclinacao;
        const float cx = vistas[0].centroX, cy = vistas[0].centroY;
        const int antes = renderizacoes;
        EXPECT_TRUE(teclaBaixadaCaixaISO(c, g.codigo, g.shift));
        EXPECT_EQ(vistas[0].anguloA, g.rotacaoDepois);
        EXPECT_EQ(vistas[0].anguloB, g.inclinacaoDepois);
        EXPECT_EQ(vistas[0].centroX, cx);
        EXPECT_EQ(vistas[0].centroY, cy);
        EXPECT_EQ(renderizacoes, antes + 1);
    }
    // A pan of 5 screen units: with the drawing turned by 90 degrees, Down
    // moves the centre along +x of the world.
    const struct {
        float rotacao;
        int32_t codigo;
        double dx, dy;
    } deslocamentos[] = {{0, 40, 0, 5}, {0, 38, 0, -5}, {0, 37, 5, 0}, {0, 39, -5, 0}, {90, 40, 5, 0}};
    for (const auto& d : deslocamentos) {
        SCOPED_TRACE(std::to_string(d.rotacao) + " " + std::to_string(d.codigo));
        vistas[0].anguloA = d.rotacao;
        vistas[0].anguloB = 0;
        prepararVista();
        const double cx = vistas[0].centroX, cy = vistas[0].centroY;
        EXPECT_TRUE(teclaBaixadaCaixaISO(c, d.codigo, 0));
        EXPECT_NEAR(vistas[0].centroX - cx, d.dx, 1e-5);
        EXPECT_NEAR(vistas[0].centroY - cy, d.dy, 1e-5);
    }
    vistas[0].anguloA = 0;
    prepararVista();
    // Ctrl+Down zooms in through the main window's shortcut.
    const float altura = vistas[0].altura;
    EXPECT_TRUE(teclaBaixadaCaixaISO(c, 40, 2));
    EXPECT_LT(vistas[0].altura, altura);
    // The run buttons.
    c.passoAPasso = true;
    EXPECT_TRUE(teclaBaixadaCaixaISO(c, 13, 0));
    EXPECT_FALSE(c.passoAPasso);
    EXPECT_TRUE(c.simular);
    c.simular = false;
    EXPECT_TRUE(teclaBaixadaCaixaISO(c, 32, 0));
    EXPECT_TRUE(c.passoAPasso);
    EXPECT_FALSE(c.simular);
    EXPECT_TRUE(teclaBaixadaCaixaISO(c, 32, 0));
    EXPECT_TRUE(c.simular);
    // The speed, within its bounds, from either keyboard.
    const struct {
        int32_t inicial, codigo, depois;
    } velocidades[] = {{5, 107, 6}, {5, 187, 6}, {10, 107, 10}, {5, 109, 4}, {5, 189, 4}, {1, 189, 1}};
    for (const auto& v : velocidades) {
        c.velocidade = v.inicial;
        teclaBaixadaCaixaISO(c, v.codigo, 0);
        EXPECT_EQ(c.velocidade, v.depois) << v.inicial << " " << v.codigo;
    }
    teclaBaixadaCaixaISO(c, 114, 0);
    EXPECT_TRUE(c.lento);
    teclaBaixadaCaixaISO(c, 114, 0);
    EXPECT_FALSE(c.lento);
}

// Typing: read-only, every character goes to the main window's shortcuts
// and none to the box; editable, letters become upper case and Enter marks
// the text modified and is never swallowed (the line check accepts all).
TEST_F(CaixaIso, TypingUpperCasesAndEnterMarksTheTextModified) {
    JanelaPrincipal& j = iniciar("");
    CaixaISO c;
    c.bloqueada = true;
    const float altura = vistas[0].altura;
    j.botao = 1;
    EXPECT_EQ(teclaDigitadaCaixaISO(c, 'z'), 0);
    EXPECT_LT(vistas[0].altura, altura);  // "Z" zooms in
    EXPECT_EQ(j.botao, 0);
    c.bloqueada = false;
    std::string digitado;
    for (char ch : std::string("g01 x5")) digitado += static_cast<char>(teclaDigitadaCaixaISO(c, ch));
    EXPECT_EQ(digitado, "G01 X5");
    EXPECT_FALSE(c.modificado);
    c.texto.definirTexto("N10 G01 X5");
    for (int32_t caret : {10, 3}) {
        c.modificado = false;
        c.texto.definirSelStart(caret);
        EXPECT_EQ(teclaDigitadaCaixaISO(c, 13), 13) << caret;
        EXPECT_TRUE(c.modificado);
    }
    EXPECT_EQ(validarLinhaISO("N10 G01 X5", 0), 0);
}

// Shift+Ctrl with the right button: the box fills the window (caption one
// blank, the window half as wide) and back (caption empty, the geometry as
// it was); any other button or shift does nothing.
TEST_F(CaixaIso, ShiftCtrlRightClickFillsTheWindowAndBack) {
    CaixaISO c;
    c.titulo = "ISO";
    c.janela = {10, 20, 800, 300};
    c.caixa = {100, 40, 500, 200};
    c.larguraInterna = 790;
    c.alturaInterna = 270;
    mouseBaixadoCaixaISO(c, 1, 3);
    mouseBaixadoCaixaISO(c, 2, 1);
    EXPECT_EQ(c.titulo, "ISO");
    mouseBaixadoCaixaISO(c, 2, 3);
    EXPECT_EQ(c.titulo, " ");
    EXPECT_EQ(c.janela, (std::array<int32_t, 4>{10, 20, 400, 300}));
    EXPECT_EQ(c.caixa, (std::array<int32_t, 4>{0, 0, 790, 270}));
    mouseBaixadoCaixaISO(c, 2, 3);
    EXPECT_EQ(c.titulo, "");
    EXPECT_EQ(c.janela, (std::array<int32_t, 4>{10, 20, 800, 300}));
    EXPECT_EQ(c.caixa, (std::array<int32_t, 4>{100, 40, 500, 200}));
}

}  // namespace

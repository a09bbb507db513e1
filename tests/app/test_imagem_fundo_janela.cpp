// The picture bar and the hatch pattern palette through the real window: the
// read-image dialog stores the picture statement and the sketch shows the
// picture, plain, merged or negative as the bar's switches say; the origin,
// angle, scale and move-points keys align the drawing with the picture by
// picks; the hatching dialog's type row takes the palette's choice.
#include <gtest/gtest.h>

#include <string>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/sketch/paleta_hachura.h"
#include "windows/editor/execucao_programa.h"
#include "janela_teste.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/widgets/cursor.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "drawing/imagem_fundo.h"
#include "drawing/transformacoes.h"
#include "platform/widgets/superficie.h"

namespace {

namespace roteiro = plataforma::roteiro;

class BarraImagemTeste : public JanelaTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        vistas = {};
        vistaAtual = 0;
        janela_ = &iniciar(escreverPrograma("imagem.kvc", "PF1, PFRET, B10, H10, X0, Y0\r\n"));
    }
    JanelaPrincipal& j() { return *janela_; }
    void clicar(int32_t grupo, const std::string& chave) {
        plataforma::BarraFerramentas& barra = j().tb(grupo);
        barra.definirVisivel(true);
        const int botao = barra.indice(chave);
        ASSERT_GT(botao, 0) << chave;
        barra.clicar(botao);
    }
    bool pressionado(const std::string& chave) { return j().tb(22).valor(j().tb(22).indice(chave)); }
    std::string ultimaLinha() const {
        const Programa& p = documentoAtual.programa;
        return p.ultimaLinha > 0 ? p.linhas[static_cast<size_t>(p.ultimaLinha)].texto.str() : std::string();
    }
    JanelaPrincipal* janela_ = nullptr;
};

TEST_F(BarraImagemTeste, ReadImageStoresTheStatementAndTheSwitchesChooseHowItShows) {
    // A picture of 400 x 300 pixels in one colour at 25.4 points per inch:
    // 400 x 300 mm about the origin, over the whole default view.
    const int32_t cor = 0x203040;
    plataforma::SuperficieRaster imagem(400, 300);
    imagem.preencherForma(0, 0, 400, 300, false, cor);
    imagem.atualizar();
    const std::string arquivo = pasta_ / "fundo.png";
    ASSERT_TRUE(imagem.salvarPng(arquivo));
    roteiro::acrescentar({"parametros", 1, "\"" + arquivo + "\"\n25.4", nullptr});
    clicar(22, "r1");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimaLinha(), "BMP = \"" + arquivo + "\", 25.4");
    EXPECT_NEAR(imagemFundo.larguraImagem, 400, 1e-9);
    EXPECT_TRUE(pressionado("r5"));
    EXPECT_FALSE(pressionado("r6"));

    // A pixel away from the axes, the grid points and the profile.
    plataforma::SuperficieRaster& s = *j().j0(0);
    const int x = s.largura() / 2 + 37, y = s.altura() / 2 + 53;
    const int32_t fundo = parametrosSistema.coresSistema[0];
    EXPECT_EQ(s.corPixel(x, y, true), cor);
    clicar(22, "r6");  // both down: the picture ORed onto the background
    EXPECT_TRUE(pressionado("r5"));
    EXPECT_TRUE(pressionado("r6"));
    EXPECT_EQ(s.corPixel(x, y, true), cor | fundo);
    clicar(22, "r5");  // the negative alone
    EXPECT_FALSE(pressionado("r5"));
    EXPECT_EQ(s.corPixel(x, y, true), (~cor & 0xFFFFFF) | fundo);
    clicar(22, "r6");  // both up: no picture
    EXPECT_EQ(s.corPixel(x, y, true), fundo);

    // Running the program again rebuilds the picture from its statement.
    reiniciarImagemFundo();
    executarPrograma(0, true);
    EXPECT_NEAR(imagemFundo.alturaImagem, 300, 1e-9);
    EXPECT_TRUE(pressionado("r5"));

    // A cancelled dialog stores nothing.
    const int32_t linhas = documentoAtual.programa.ultimaLinha;
    roteiro::acrescentar({"parametros", 0, "", nullptr});
    clicar(22, "r1");
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, linhas);
}

// A picture of 40 x 20 pixels at 25.4 points per inch (40 x 20 mm about the
// origin) under two points P1 (10, 5) and P2 (50, 5).
class AlinhamentoImagemTeste : public BarraImagemTeste {
protected:
    void SetUp() override {
        JanelaTeste::SetUp();
        zerarSelecaoEVistas();
        plataforma::SuperficieRaster imagem(40, 20);
        imagem.preencherForma(0, 0, 40, 20, false, 0x808080);
        imagem.atualizar();
        const std::string arquivo = pasta_ / "alinhar.png";
        ASSERT_TRUE(imagem.salvarPng(arquivo));
        janela_ = &iniciar(escreverPrograma(
            "alinhar.kvc", "BMP = \"" + arquivo + "\", 25.4\r\nP1 = X10, Y5\r\nP2 = X50, Y5\r\n"));
        ASSERT_NEAR(imagemFundo.larguraImagem, 40, 1e-9);
    }
    // A pick of the drawing point (x, y) with the sketch centred on it.
    void escolher(double x, double y) {
        roteiro::acrescentar({"selecao", 0, "", [this, x, y] {
                                  ajustarVistaDeTeste(x, y);
                                  clicarNoEsboco(j(), x, y);
                              }});
    }
    static const Elemento& ponto(int n) { return documentoAtual.tabelaPontos[static_cast<size_t>(n)]; }
};

// The origin key moves the origin to the picked point with the picture; the
// scale key scales both so that the two points lie at the typed distance;
// the angle key turns the drawing by the direction between two picks, and
// stores nothing when that direction is 0.
TEST_F(AlinhamentoImagemTeste, OriginScaleAndAngleKeysStoreTheirStatements) {
    escolher(10, 5);
    clicar(22, "r2");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimaLinha(), "OBMP = P1");
    EXPECT_NEAR(ponto(1).x, 0, 1e-9);
    EXPECT_NEAR(ponto(2).x, 40, 1e-9);
    EXPECT_NEAR(ponto(2).y, 0, 1e-9);
    // The picture's lower-left corner was at (-20, -10); it stays under the
    // same drawing points, now at (-30, -15).
    EXPECT_NEAR(imagemFundo.deslocamentoImagemX, 30, 1e-9);
    EXPECT_NEAR(imagemFundo.deslocamentoImagemY, 15, 1e-9);

    escolher(0, 0);
    escolher(40, 0);
    roteiro::acrescentar({"calculadora", 0, "80", nullptr});
    clicar(22, "r7");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimaLinha(), "WBMP, P1, P2, D80");
    EXPECT_NEAR(ponto(2).x, 80, 1e-9);
    EXPECT_NEAR(imagemFundo.larguraImagem, 80, 1e-9);
    EXPECT_NEAR(imagemFundo.deslocamentoImagemX, 60, 1e-9);
    EXPECT_NEAR(imagemFundo.milimetrosPorPixelImagem, 2, 1e-9);

    // P1 to P2 points straight to the right: nothing to turn.
    const int32_t linhas = documentoAtual.programa.ultimaLinha;
    escolher(0, 0);
    escolher(80, 0);
    clicar(22, "r3");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, linhas);
    // P2 to P1 points left (180 degrees): the drawing turns by -180.
    escolher(80, 0);
    escolher(0, 0);
    clicar(22, "r3");
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(ultimaLinha(), "ABMP = A (APP, P2, P1)");
    EXPECT_NEAR(ponto(2).x, -80, 1e-9);
    EXPECT_NEAR(ponto(2).y, 0, 1e-9);
    EXPECT_NEAR(anguloImagemFundo, -piSistema, 1e-12);
}

// Move points: each picked point goes to the place picked after it, its
// defining line is rewritten, and the program runs again after Esc.
TEST_F(AlinhamentoImagemTeste, MovePointsRewritesTheirLines) {
    escolher(10, 5);
    escolher(20, 30);
    escolher(50, 5);
    escolher(60, -10);
    roteiro::acrescentar({"selecao", 0, "", [this] { j().janela.superficie().simularTecla(27, 0); }});
    clicar(22, "r4");
    EXPECT_TRUE(roteiro::vazio());
    const Programa& p = documentoAtual.programa;
    ASSERT_GE(p.ultimaLinha, 3);
    // The lines name the picked places (to the pixel: a tenth of a unit).
    EXPECT_EQ(p.linhas[2].texto.rfind("P1=(", 0), 0u) << p.linhas[2].texto;
    EXPECT_EQ(p.linhas[3].texto.rfind("P2=(", 0), 0u) << p.linhas[3].texto;
    // After the run the points stand where they were put.
    EXPECT_NEAR(ponto(1).x, 20, 0.1);
    EXPECT_NEAR(ponto(1).y, 30, 0.1);
    EXPECT_NEAR(ponto(2).x, 60, 0.1);
    EXPECT_NEAR(ponto(2).y, -10, 0.1);
    EXPECT_EQ(ponto(1).linhaOrigem, 2);
}

TEST_F(BarraImagemTeste, HatchTypeIsChosenInThePaletteAndTheCloseBoxKeepsIt) {
    plataforma::definirPosicaoPonteiroTela({123, 45});
    const plataforma::PontoTela antes = plataforma::posicaoPonteiroTela();
    struct Caso {
        int resposta;  // the palette's button, 0 its close box
        const char* linha;
    };
    for (const Caso& c : {Caso{3, "HACH, PF1, HT3"}, Caso{0, "HACH, PF1, HT1"}, Caso{6, "HACH, PF1, HT6"}}) {
        std::string tipoNaLinha;
        roteiro::acrescentar({"parametros", 0, "", [&tipoNaLinha] {
                                  PainelParametros& p = painelParametros();
                                  p.digitar(0, "PF1");
                                  p.acionar(5);
                                  tipoNaLinha = p.linha(5).valor;
                                  p.pressionarOk();
                              }});
        roteiro::acrescentar({"paleta", c.resposta, "", [] { plataforma::definirPosicaoPonteiroTela({5, 5}); }});
        clicar(5, "r6");
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_EQ(tipoNaLinha, c.resposta ? std::to_string(c.resposta) : "1");
        EXPECT_EQ(ultimaLinha(), c.linha);
        EXPECT_EQ(estadoPaletaHachura().padraoEscolhido, c.resposta);
        // The pointer is back where it was when the palette opened.
        EXPECT_EQ(plataforma::posicaoPonteiroTela().x, antes.x);
        EXPECT_EQ(plataforma::posicaoPonteiroTela().y, antes.y);
    }
    // The palette shows the six materials' tips under the system's name.
    const roteiro::Registro* paleta = nullptr;
    for (const roteiro::Registro& r : roteiro::registros())
        if (r.tipo == "paleta") paleta = &r;
    ASSERT_NE(paleta, nullptr);
    EXPECT_EQ(paleta->titulo, "Orvane");
    EXPECT_EQ(paleta->texto,
              "Cast iron.\nSteel.\nBronze, brass, copper.\nAluminum, light metals.\nWhite metal.\nRubber, fiber.");
}

// The six pattern pictures differ from each other and are not blank.
TEST(PaletaHachura, SixDistinctPatternPictures) {
    std::vector<std::vector<int32_t>> imagens;
    for (int tipo = 1; tipo <= 6; ++tipo) {
        const std::vector<int32_t> p = imagemPadraoHachura(tipo);
        ASSERT_EQ(p.size(), static_cast<size_t>(ladoImagemHachura * ladoImagemHachura));
        int pretos = 0;
        for (int32_t c : p) pretos += c == 0;
        EXPECT_GT(pretos, 20) << tipo;
        EXPECT_LT(pretos, ladoImagemHachura * ladoImagemHachura * 6 / 10) << tipo;
        for (const auto& outra : imagens) EXPECT_NE(p, outra) << tipo;
        imagens.push_back(p);
    }
}

}  // namespace

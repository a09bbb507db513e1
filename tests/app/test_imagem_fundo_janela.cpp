// The picture bar and the hatch pattern palette through the real window: the
// read-image dialog stores the picture statement and the sketch shows the
// picture, plain, merged or negative as the bar's switches say; the hatching
// dialog's type row takes the palette's choice.
#include <gtest/gtest.h>

#include <string>

#include "windows/app/dialogo_parametros.h"
#include "windows/app/paleta_hachura.h"
#include "windows/editor/execucao_programa.h"
#include "janela_teste.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/dialogos_valores.h"
#include "platform/painel_parametros.h"
#include "windows/view/imagem_fundo.h"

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
    JanelaTramela& j() { return *janela_; }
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
        return p.numLinhas > 0 ? p.linhas[static_cast<size_t>(p.numLinhas)].texto : std::string();
    }
    JanelaTramela* janela_ = nullptr;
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
    plataforma::SuperficieRaster& s = *j().superficieEsboco();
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

    // A cancelled dialog stores nothing; the alignment keys say they are
    // not there yet.
    const int32_t linhas = documentoAtual.programa.numLinhas;
    roteiro::acrescentar({"parametros", 0, "", nullptr});
    clicar(22, "r1");
    EXPECT_EQ(documentoAtual.programa.numLinhas, linhas);
    limparErro("");
    clicar(22, "r2");
    EXPECT_EQ(ultimoErro.numeroErro, 37);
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
                                  plataforma::PainelParametros& p = painelParametros();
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
        EXPECT_EQ(estadoFrmHach().Tag, c.resposta ? std::to_string(c.resposta) : "");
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

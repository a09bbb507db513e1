// The background picture: the BMP statement run through the interpreter
// (size, centring, quoted names, failures that change nothing), its drawing
// on the recording surface for a view (place, clipping, raster operation),
// the extents pass and the new-session reset.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "windows/editor/arquivos_sistema.h"
#include "language/interpretador.h"
#include "model/vistas.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "platform/widgets/superficie.h"
#include "support/sistema_teste.h"
#include "texts/erros.h"
#include "drawing/caneta.h"
#include "statements/display/instrucao_imagem.h"
#include "drawing/imagem_fundo.h"
#include "drawing/redesenho.h"
#include "drawing/transformacoes.h"
#include "wiring/nova_sessao.h"
#include "support/codigos_teste.h"

namespace {

class ImagemFundoTeste : public ::testing::Test {
protected:
    SistemaTeste sistema;
    PastaTemporaria pasta;
    plataforma::SuperficieGravacao superficie{800, 600};

    void SetUp() override {
        plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
        botoesImagemFundo = {};
        vistas = {};
        vistaAtual = 0;
        contextoDesenho().superficie = &superficie;
        prepararVista();
    }
    void TearDown() override {
        contextoDesenho().superficie = nullptr;
        botoesImagemFundo = {};
        reiniciarImagemFundo();
        limparErro("");
    }
    // A PNG of `largura` by `altura` pixels in one colour.
    std::string picture(const std::string& nome, int largura, int altura) {
        plataforma::SuperficieRaster s(largura, altura);
        s.preencherForma(0, 0, largura, altura, false, 0x336699);
        s.atualizar();
        const std::string caminho = pasta / nome;
        EXPECT_TRUE(s.salvarPng(caminho));
        return caminho;
    }
    static std::string q(const std::string& nome) { return "\"" + nome + "\""; }
    std::vector<plataforma::SuperficieGravacao::Primitiva> esticadas() const {
        std::vector<plataforma::SuperficieGravacao::Primitiva> r;
        for (const auto& p : superficie.primitivas())
            if (p.tipo == plataforma::SuperficieGravacao::Tipo::esticar) r.push_back(p);
        return r;
    }
};

TEST_F(ImagemFundoTeste, StatementSizesThePictureByResolutionAndCentresIt) {
    const std::string caminho = picture("scan.png", 3000, 1500);
    struct Caso {
        std::string linha;
        double largura, altura;
    };
    const Caso casos[] = {
        {"BMP = \"" + caminho + "\"", 254, 127},          // 300 points per inch when absent
        {"BMP = \"" + caminho + "\", 150", 508, 254},
        {"BMP = \"" + caminho + "\", 25.4", 3000, 1500},
    };
    for (const Caso& c : casos) {
        reiniciarImagemFundo();
        botoesImagemFundo = {};
        ASSERT_EQ(executarLinha(c.linha, ModoLinha::executar), 0) << c.linha;
        const EstadoImagemFundo& f = imagemFundo;
        EXPECT_NEAR(f.larguraImagem, c.largura, 1e-9) << c.linha;
        EXPECT_NEAR(f.alturaImagem, c.altura, 1e-9) << c.linha;
        EXPECT_EQ(f.larguraImagemPixels, 3000);
        EXPECT_EQ(f.alturaImagemPixels, 1500);
        EXPECT_NEAR(f.deslocamentoImagemX, c.largura / 2, 1e-9);
        EXPECT_NEAR(f.deslocamentoImagemY, c.altura / 2, 1e-9);
        EXPECT_NEAR(f.milimetrosPorPixelImagem, c.altura / 1500, 1e-12);
        EXPECT_TRUE(botoesImagemFundo.mostrar);
        EXPECT_FALSE(botoesImagemFundo.negativo);
        EXPECT_EQ(arquivosSessao().nomeBMP, caminho);
    }
    // A new session forgets the picture and its angle.
    anguloImagemFundo = 0.5;
    iniciarNovaSessao();
    EXPECT_EQ(imagemFundo.alturaImagem, 0);
    EXPECT_EQ(anguloImagemFundo, 0);
}

TEST_F(ImagemFundoTeste, FailuresSayWhyAndLeaveThePictureAsItWas) {
    const std::string bom = picture("bom.png", 100, 50);
    ASSERT_EQ(executarLinha("BMP = " + q(bom) + ", 25.4", ModoLinha::executar), 0);
    const EstadoImagemFundo antes = imagemFundo;
    std::ofstream(pasta / "texto.bmp") << "not a picture";
    // A header that promises 20000 x 20000 pixels, without the pixels.
    std::ofstream(pasta / "enorme.ppm", std::ios::binary) << "P6\n20000 20000\n255\n";
    struct Caso {
        std::string linha;
        int32_t erro;
        std::string textoA, textoB;
    };
    const Caso casos[] = {
        {"BMP = " + q(pasta / "nada.png"), 744, pasta / "nada.png", ""},
        {"BMP = " + q(pasta / "texto.bmp"), 605, pasta / "texto.bmp", ""},
        {"BMP = " + q(pasta / "enorme.ppm"), 605, pasta / "enorme.ppm", "20000 x 20000"},
        {"BMP = " + q(bom) + ", 0", 2, "", "0"},
        {"BMP = " + q(bom) + ", -300", 2, "", "-300"},
    };
    for (const Caso& c : casos) {
        limparErro("");
        EXPECT_NE(executarLinha(c.linha, ModoLinha::executar), 0) << c.linha;
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.erro)) << c.linha;
        if (!c.textoA.empty()) EXPECT_EQ(ultimoErro.textoErro1, c.textoA) << c.linha;
        EXPECT_EQ(ultimoErro.textoErro2, c.textoB) << c.linha;
        EXPECT_EQ(imagemFundo.alturaImagem, antes.alturaImagem) << c.linha;
        EXPECT_EQ(imagemFundo.larguraImagemPixels, antes.larguraImagemPixels) << c.linha;
        EXPECT_EQ(bitmapImagemFundo.largura, 100) << c.linha;
    }
    // The unreadable picture's name was remembered; the missing one's not.
    EXPECT_EQ(arquivosSessao().nomeBMP, pasta / "enorme.ppm");
}

TEST_F(ImagemFundoTeste, DrawnAtTheViewsPlaceClippedAtLeftAndTopWithTheBarsOperation) {
    // 40 x 20 pixels at 25.4 points per inch: 40 x 20 mm, 1 mm a pixel; the
    // default view of 800 x 600 pixels shows 0.4 mm a pixel, so the picture
    // is 2.5 surface pixels a bitmap pixel, world x -20..20 and y -10..10.
    ASSERT_EQ(executarLinha("BMP = " + q(picture("p.png", 40, 20)) + ", 25.4", ModoLinha::executar), 0);
    const double escala = vistas[0].escala;
    ASSERT_FLOAT_EQ(escala, 0.4f);
    const auto pixelX = [&](double x, double centro) { return 400 + (x - centro) / escala; };
    const auto pixelY = [&](double y, double centro) { return 300 - (y - centro) / escala; };

    superficie.limpar();
    redesenhar();
    auto e = esticadas();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].x1, static_cast<int>(pixelX(-20, 0)));
    EXPECT_EQ(e[0].y1, static_cast<int>(pixelY(10, 0)));
    EXPECT_EQ(e[0].x2, 100);
    EXPECT_EQ(e[0].y2, 50);
    EXPECT_EQ(e[0].pontos, (std::vector<std::pair<int, int>>{{0, 0}, {40, 20}}));
    EXPECT_EQ(e[0].cor, static_cast<int>(plataforma::OperacaoImagem::copiar));

    // A view whose left and top edges cut the picture: the transfer starts
    // at the surface's corner and skips the hidden bitmap columns and rows.
    vistas[0].centroX = 150;
    vistas[0].centroY = -100;
    prepararVista();
    superficie.limpar();
    redesenhar();
    e = esticadas();
    ASSERT_EQ(e.size(), 1u);
    // World x at pixel 0 is 150 - 400 * 0.4 = -10: bitmap column 10.
    EXPECT_EQ(e[0].x1, 0);
    EXPECT_EQ(e[0].pontos[0].first, 10);
    EXPECT_EQ(e[0].pontos[1].first, 30);
    EXPECT_EQ(e[0].x2, 75);
    // World y at pixel 0 is -100 + 300 * 0.4 = 20: above the picture.
    EXPECT_EQ(e[0].y1, static_cast<int>(pixelY(10, -100)));
    EXPECT_EQ(e[0].pontos[0].second, 0);

    // The bar's switches choose the operation; both up draw nothing.
    struct Caso {
        bool mostrar, negativo;
        int operacao;  // -1 nothing drawn
    };
    const Caso casos[] = {{true, true, static_cast<int>(plataforma::OperacaoImagem::ou)},
                          {false, true, static_cast<int>(plataforma::OperacaoImagem::ouInvertido)},
                          {true, false, static_cast<int>(plataforma::OperacaoImagem::copiar)},
                          {false, false, -1}};
    for (const Caso& c : casos) {
        botoesImagemFundo = {c.mostrar, c.negativo};
        superficie.limpar();
        redesenhar();
        e = esticadas();
        if (c.operacao < 0) {
            EXPECT_TRUE(e.empty());
        } else {
            ASSERT_EQ(e.size(), 1u);
            EXPECT_EQ(e[0].cor, c.operacao);
        }
    }
    // The print preview never shows it.
    botoesImagemFundo = {true, false};
    contextoDesenho().previaImpressao = true;
    superficie.limpar();
    desenharImagemFundo();
    contextoDesenho().previaImpressao = false;
    EXPECT_TRUE(esticadas().empty());
}

TEST_F(ImagemFundoTeste, ExtentsTakeThePictureOnlyWhileShown) {
    ASSERT_EQ(executarLinha("BMP = " + q(picture("p.png", 400, 200)) + ", 25.4", ModoLinha::executar), 0);
    for (bool mostrar : {true, false}) {
        botoesImagemFundo = {mostrar, false};
        Vista& v = vistas[0];
        v.xMin = v.yMin = 1e30;
        v.xMax = v.yMax = -1e30;
        contextoDesenho().calculandoLimites = true;
        desenharImagemFundo();
        contextoDesenho().calculandoLimites = false;
        if (mostrar) {
            EXPECT_DOUBLE_EQ(v.xMin, -200);
            EXPECT_DOUBLE_EQ(v.xMax, 200);
            EXPECT_DOUBLE_EQ(v.yMin, -100);
            EXPECT_DOUBLE_EQ(v.yMax, 100);
        } else {
            EXPECT_EQ(v.xMin, 1e30);
        }
    }
}

}  // namespace

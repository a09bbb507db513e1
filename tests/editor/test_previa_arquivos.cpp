// The file dialog's details line and preview: the size and date line by
// hand-worked sizes, the preview chosen for what the name box names, and the
// real window following its name box (offscreen platform).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/roteiro.h"
#include "platform/widgets/superficie.h"
#include "platform/texto_rico.h"
#include "support/ambiente_teste.h"
#include "support/janelas_teste.h"
#include "texts/ini_sistema.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/previa_arquivos.h"

using namespace plataforma;

namespace {

TEST(PreviaArquivos, DetailsLineBySize) {
    const struct {
        int64_t tamanho;
        const char* esperado;
    } casos[] = {
        {1536, "1.5 KB - 05/03/2004 - 07/03/2004"},
        {3145728, "3.000 MB - 05/03/2004 - 07/03/2004"},
        {1048576, "1.000 MB - 05/03/2004 - 07/03/2004"},
        {1048575, "1024.0 KB - 05/03/2004 - 07/03/2004"},  // just below 1,024 KB, one decimal rounds up
        {0, "0.0 KB - 05/03/2004 - 07/03/2004"},
        // Past 2 GB the low 32 bits read as a negative size, as the line always did.
        {int64_t{1} << 31, "-2097152.0 KB - 05/03/2004 - 07/03/2004"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(linhaDetalhesArquivo(c.tamanho, 5, 3, 2004, 7, 3, 2004), c.esperado) << c.tamanho;
}

class PreviaTeste : public ::testing::Test {
protected:
    void SetUp() override {
        dir = pasta.caminho();
        escreverArquivo(dir + "/plano.txt", "P1, X10, Y20\nL1, P1, P2\n");
        TextoRico rico;
        rico.definirTexto("P1, X1, Y2\r\n");
        ASSERT_EQ(rico.salvarArquivo(dir + "/rico.kvc", formatoRtf), 0);
        escreverArquivo(dir + "/ferramenta.exe", "#!/bin/sh\n");
        escreverArquivo(dir + "/AUX.CON", "device");
        SuperficieRaster figura(30, 20);
        figura.preencherForma(0, 0, 30, 20, false, 0x0000FF);  // red
        figura.atualizar();
        ASSERT_TRUE(figura.salvarBmp(dir + "/figura.bmp"));
        std::filesystem::create_directories(dir + "/pasta");
    }
    PastaTemporaria pasta;
    std::string dir;
};

TEST_F(PreviaTeste, WhatEachNameShows) {
    using Acao = PreviaArquivo::Acao;
    PreviaArquivo p = prepararPrevia(dir + "/nada.txt", 240, 220);
    EXPECT_EQ(p.acao, Acao::limpar);
    EXPECT_EQ(p.detalhes, "");

    p = prepararPrevia(dir + "/plano.txt", 240, 220);
    EXPECT_EQ(p.acao, Acao::texto);
    EXPECT_TRUE(p.textoLido);
    EXPECT_EQ(p.formato, formatoTexto);
    EXPECT_NE(p.texto.find("L1, P1, P2"), std::string::npos);
    // 26 bytes, dated today (UTC) both ways.
    const std::time_t agora = std::time(nullptr);
    std::tm hoje{};
    gmtime_r(&agora, &hoje);
    EXPECT_EQ(p.detalhes, linhaDetalhesArquivo(26, hoje.tm_mday, hoje.tm_mon + 1, hoje.tm_year + 1900, hoje.tm_mday,
                                               hoje.tm_mon + 1, hoje.tm_year + 1900));

    p = prepararPrevia(dir + "/rico.kvc", 240, 220);
    EXPECT_EQ(p.acao, Acao::texto);
    EXPECT_EQ(p.formato, formatoRtf);
    EXPECT_NE(p.texto.find("P1, X1, Y2"), std::string::npos);

    p = prepararPrevia(dir + "/figura.bmp", 240, 220);
    EXPECT_EQ(p.acao, Acao::figura);
    ASSERT_TRUE(p.figuraLida);
    EXPECT_EQ(p.imagem.largura, 30);
    EXPECT_EQ(p.imagem.altura, 20);
    EXPECT_EQ(p.imagem.pixels[0] & 0xFFFFFF, 0xFF0000u);  // red, 0xRRGGBB
    p = prepararPrevia(dir + "/figura.bmp", 15, 15);     // fitted, its shape kept
    EXPECT_EQ(p.imagem.largura, 15);
    EXPECT_EQ(p.imagem.altura, 10);

    p = prepararPrevia(dir + "/ferramenta.exe", 240, 220);  // the picture box, never loaded
    EXPECT_EQ(p.acao, Acao::figura);
    EXPECT_FALSE(p.figuraLida);

    p = prepararPrevia(dir + "/AUX.CON", 240, 220);  // a device name is never read
    EXPECT_EQ(p.acao, Acao::texto);
    EXPECT_FALSE(p.carregar);

    p = prepararPrevia(dir + "/pasta", 240, 220);  // a folder: details, the preview stays
    EXPECT_EQ(p.acao, Acao::manter);
    EXPECT_NE(p.detalhes, "");
    p = prepararPrevia(dir + "/pasta/", 240, 220);  // with its separator nothing is found
    EXPECT_EQ(p.acao, Acao::limpar);
}

// The real window: the details and the preview follow the name box, and a
// text file sets the format box.
TEST_F(PreviaTeste, TheWindowFollowsItsNameBox) {
    ArquivosSessao& f = arquivosSessao();
    const std::string pastaAntes = diretorioPROG, nomeAntes = f.nomePROG;
    const int32_t tipoAntes = f.tipoDoArquivo;
    diretorioPROG = dir;
    f.nomePROG = dir + "/rico.kvc";
    roteiro::desativar();
    std::vector<std::string> vistos;
    quandoAbrir("dialogoArquivos", [&](QDialog& janela) {
        auto* nome = janela.findChild<QLineEdit*>("nome");
        auto* detalhes = janela.findChild<QLabel*>("detalhes");
        auto* previa = janela.findChild<QPlainTextEdit*>("previa");
        auto* figura = janela.findChild<QWidget*>("figura");
        auto* caixa = janela.findChild<QCheckBox*>("caixa");
        // At activation: the rich-text program.
        vistos.push_back(caixa->text().toStdString());
        vistos.push_back(previa->toPlainText().contains("P1, X1, Y2") ? "rich shown" : "rich missing");
        nome->setText(QString::fromStdString(dir + "/plano.txt"));
        vistos.push_back(caixa->text().toStdString());
        vistos.push_back(previa->toPlainText().contains("L1, P1, P2") ? "plain shown" : "plain missing");
        vistos.push_back(detalhes->text().startsWith("0.0 KB - ") ? "details" : detalhes->text().toStdString());
        if (const char* capturas = std::getenv("ORVANE_CAPTURA_DIR"))
            janela.grab().save(QString::fromStdString(std::string(capturas) + "/dialogo_arquivos.png"));
        nome->setText(QString::fromStdString(dir + "/figura.bmp"));
        vistos.push_back(!figura->isHidden() && previa->isHidden() ? "picture" : "no picture");
        nome->setText(QString::fromStdString(dir + "/nada"));
        vistos.push_back(detalhes->text().isEmpty() && previa->toPlainText().isEmpty() ? "cleared" : "kept");
        janela.findChild<QPushButton*>("esc")->click();
    });
    f.ShowOpen("1");
    roteiro::ativar();
    EXPECT_EQ(vistos, (std::vector<std::string>{"RTF", "rich shown", "TXT", "plain shown", "details", "picture",
                                                "cleared"}));
    diretorioPROG = pastaAntes;
    f.nomePROG = nomeAntes;
    f.tipoDoArquivo = tipoAntes;
    f.setarTipo();
}

}  // namespace

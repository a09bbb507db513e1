// The picture export of a marked sketch window from the file menu: to a
// bitmap file (its header read back by hand), to the clipboard, to an SVG
// picture (read by an independent reader), and a choice cancelled.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "windows/app/printing/imagem_exportada.h"
#include "model/vistas.h"
#include "platform/area_transferencia.h"
#include "platform/caixas.h"
#include "texts/listas.h"

#include "janela_teste.h"

namespace {

namespace roteiro = plataforma::roteiro;
using Evento = plataforma::SuperficieImagem::EventoMouse;

class ImagemTeste : public JanelaTeste {
protected:
    // Marks the window from (300, 40) to (60, 200) on the sketch (or from
    // `de` to `ate`), then answers the target menu with `destino`.
    // `arquivo` answers the save dialog when not empty.
    void exportar(JanelaPrincipal& j, int destino, const std::string& arquivo = "",
                  const char* dialogo = "arquivoComum", std::pair<double, double> de = {300, 40},
                  std::pair<double, double> ate = {60, 200}) {
        dicas.clear();
        auto clique = [this, &j](double x, double y) {
            return [this, &j, x, y] {
                dicas.push_back(j.janela.textoStatus(3));
                j.janela.superficie().simularMouse(Evento::mover, 0, 0, x, y);
                j.janela.superficie().simularMouse(Evento::pressionar, 1, 0, x, y);
                j.janela.superficie().simularMouse(Evento::soltar, 1, 0, x, y);
            };
        };
        roteiro::acrescentar({"retangulo", 0, "", clique(de.first, de.second)});
        roteiro::acrescentar({"retangulo", 0, "", clique(ate.first, ate.second)});
        roteiro::acrescentar({"menu", destino, "", nullptr});
        if (!arquivo.empty()) roteiro::acrescentar({dialogo, plataforma::respostaOk, arquivo, nullptr});
        j.janela.escolherMenu(j.itemMenuDaLinha("ARQ", 6));
    }
    // The status bar's hint while each corner was awaited.
    std::vector<std::string> dicas;
};

int32_t inteiroLE(const std::string& bytes, size_t posicao) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes.at(posicao + i))) << (8 * i);
    return static_cast<int32_t>(v);
}

}  // namespace

// The bitmap has the pixel size of the marked window; the sketch keeps its view.
TEST_F(ImagemTeste, BitmapFileHasTheMarkedWindowsSize) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const Vista antes = vistas[0];
    const std::string bmp = pasta_ / "janela.bmp";
    exportar(j, 2, bmp);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());
    // Each corner click was prompted; the prompt goes with the command.
    EXPECT_EQ(dicas, (std::vector<std::string>{obterMensagemGeral(CodigoMensagem{1500, 2}),
                                               obterMensagemGeral(CodigoMensagem{1500, 3})}));
    EXPECT_EQ(j.janela.textoStatus(3), "");
    const std::string bytes = lerArquivo(bmp);
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_NEAR(inteiroLE(bytes, 18), 240, 1);
    EXPECT_NEAR(std::abs(inteiroLE(bytes, 22)), 160, 1);
    EXPECT_EQ(vistas[0], antes);
    EXPECT_EQ(vistaAtual, 0);
}

TEST_F(ImagemTeste, ClipboardReceivesThePicture) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    exportar(j, 1);
    const plataforma::Imagem copia = plataforma::imagemDaAreaTransferencia();
    EXPECT_NEAR(copia.largura, 240, 1);
    EXPECT_NEAR(copia.altura, 160, 1);
    EXPECT_TRUE(caixasMostradas().empty());
}

// Circles about the origin, every 10 units out to 400, cross any window.
std::string programaCirculos() {
    std::string programa = "P1, X0, Y0\r\n";
    for (int i = 1; i <= 40; ++i) programa += "C" + std::to_string(i) + ", P1, R" + std::to_string(10 * i) + "\r\n";
    return programa;
}

// The vector picture (the table's "Metafile") is written as SVG: read by an
// independent XML reader, it has the window's size and its strokes lie on the
// drawing the bitmap of the same window shows. The sketch keeps its view.
TEST_F(ImagemTeste, VectorPictureIsAnSvgOfTheMarkedWindow) {
    JanelaPrincipal& j = iniciar(escreverPrograma("circulos.kvc", programaCirculos()));
    const Vista antes = vistas[0];
    // A window of 4 wide by 3 high, which the vector picture keeps.
    const std::pair<double, double> de{300, 40}, ate{60, 220};
    const std::string bmp = pasta_ / "janela.bmp";
    exportar(j, 2, bmp, "arquivoComum", de, ate);
    const std::string svg = pasta_ / "janela";
    exportar(j, 3, svg + ".svg", "arquivoTipo", de, ate);
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_EQ(vistas[0], antes);
    EXPECT_EQ(vistaAtual, 0);
    const std::string comando = "python3 " + std::string(ORVANE_FONTES) + "/tests/tools/verificar_svg.py " + svg +
                                ".svg " + bmp + " 240 180";
    EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    if (const char* copia = std::getenv("ORVANE_CAPTURA_DIR"))
        for (const std::string& f : {svg + ".svg", bmp})
            std::filesystem::copy_file(f, std::string(copia) + "/" + std::filesystem::path(f).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
}

// The vector picture's window is widened about its centre to 4 wide by 3
// high: a square of 100 pixels is drawn as the window of 133 by 100 pixels
// about the same centre (its strokes lie on the bitmap of that window), and
// a window of 200 by 60 pixels as one of 200 by 150.
TEST_F(ImagemTeste, VectorPictureWidensTheWindowToFourByThree) {
    JanelaPrincipal& j = iniciar(escreverPrograma("circulos.kvc", programaCirculos()));
    const struct {
        std::pair<double, double> de, ate;      // the marked window
        std::pair<double, double> deL, ateL;    // the widened one, by hand
        const char* tamanho;
    } casos[] = {
        // (133.33 pixels drawn as 133: the bitmap's window is marked on
        // whole pixels, within the half pixel the reader allows.)
        {{150, 100}, {250, 200}, {134, 100}, {267, 200}, " 133 100"},
        {{100, 120}, {300, 180}, {100, 75}, {300, 225}, " 200 150"},
    };
    int k = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tamanho);
        const std::string bmp = pasta_ / ("largo" + std::to_string(k) + ".bmp");
        exportar(j, 2, bmp, "arquivoComum", c.deL, c.ateL);
        const std::string svg = pasta_ / ("largo" + std::to_string(k++) + ".svg");
        exportar(j, 3, svg, "arquivoTipo", c.de, c.ate);
        EXPECT_TRUE(roteiro::vazio());
        EXPECT_TRUE(caixasMostradas().empty());
        const std::string comando =
            "python3 " + std::string(ORVANE_FONTES) + "/tests/tools/verificar_svg.py " + svg + " " + bmp + c.tamanho;
        EXPECT_EQ(std::system(comando.c_str()), 0) << comando;
    }
}

// A file that cannot be written is reported and nothing is left half written;
// a closed menu does nothing.
TEST_F(ImagemTeste, AnUnwritableSvgIsReportedAndAClosedMenuDoesNothing) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    const Vista antes = vistas[0];
    const std::string svg = (pasta_ / "falta") + "/janela.svg";
    exportar(j, 3, svg, "arquivoTipo");
    auto caixas = caixasMostradas();
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_NE(caixas[0].find(svg), std::string::npos) << caixas[0];
    EXPECT_FALSE(std::filesystem::exists(svg));
    roteiro::limpar();
    exportar(j, 0);
    EXPECT_TRUE(caixasMostradas().empty());
    EXPECT_TRUE(roteiro::vazio());
    EXPECT_EQ(vistas[0], antes);
}

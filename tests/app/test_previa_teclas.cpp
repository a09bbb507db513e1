// The file dialog's picture box as a small view of the drawing (view 6):
// the real dialog opened by the file command, the pointer moved over the
// box and the keys Z, X, C and V typed into it as the user types them; the
// view checked against the zoom arithmetic worked by hand, the box's
// picture looked at pixel by pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include "model/documento.h"
#include "model/vistas.h"
#include "support/janelas_teste.h"

#include "janela_teste.h"

namespace {

namespace roteiro = plataforma::roteiro;

// The box measures 240 by 220 pixels.
constexpr double larguraBox = 240, alturaBox = 220;

void moverSobre(QWidget& figura, double x, double y) {
    QMouseEvent e(QEvent::MouseMove, QPointF(x, y), figura.mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(&figura, &e);
}

void digitar(QWidget& figura, char tecla) {
    const QString texto(QChar::fromLatin1(tecla));
    QKeyEvent aperta(QEvent::KeyPress, Qt::Key_A + (std::toupper(tecla) - 'A'), Qt::NoModifier, texto);
    QApplication::sendEvent(&figura, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_A + (std::toupper(tecla) - 'A'), Qt::NoModifier, texto);
    QApplication::sendEvent(&figura, &solta);
}

// The pixels of the box as shown, and whether any is dark.
bool temTraco(QWidget& figura) {
    const QImage imagem = figura.grab().toImage();
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            if (qGray(imagem.pixel(x, y)) < 160) return true;
    return false;
}

}  // namespace

// Over the point (180, 55) of the box: Z narrows view 6 by 1.1 about the
// world point under the pointer (which keeps its place), X widens it back,
// C centres it there, V fits the objects of program line -3 (the line L1,
// from (10, 20) to (50, 20)), and another key clears the box. The sketch's
// own view is left alone.
TEST_F(JanelaTeste, PreviewKeysZoomViewSixAboutThePointer) {
    JanelaPrincipal& j = iniciar(escreverPrograma("peca.kvc"));
    (void)j;
    documentoAtual.tabelaLinhas.at(1).marca = -3;
    const Vista sketch = vistas[0];
    vistas[6] = vistas[0];
    vistas[6].altura = 100;
    vistas[6].centroX = 30;
    vistas[6].centroY = 20;
    struct Passo {
        char tecla;
        double altura, centroX, centroY;
        bool traco;
    };
    // The pointer's world point: centre + (180 - 120, -(55 - 110)) * 100 / 220.
    const double a = 100 / alturaBox;
    const double mx = 30 + (180 - larguraBox / 2) * a, my = 20 - (55 - alturaBox / 2) * a;
    const double zx = mx - (mx - 30) / 1.1, zy = my - (my - 20) / 1.1;
    std::vector<Passo> vistos;
    bool centroVMedido = false;
    roteiro::desativar();
    quandoAbrir("dialogoArquivos", [&](QDialog& janela) {
        QWidget* figura = janela.findChild<QWidget*>("figura");
        ASSERT_NE(figura, nullptr);
        for (const char tecla : {'z', 'X', 'c', 'v', 'q'}) {
            // The pointer is read again before each key, in the view as it is.
            moverSobre(*figura, 180, 55);
            digitar(*figura, tecla);
            const Vista& v = vistas[6];
            vistos.push_back({tecla, v.altura, v.centroX, v.centroY, temTraco(*figura)});
        }
        centroVMedido = true;
        janela.findChild<QPushButton*>("esc")->click();
    });
    arquivosSessao().ShowOpen("1");
    roteiro::ativar();
    ASSERT_TRUE(centroVMedido);
    ASSERT_EQ(vistos.size(), 5u);
    // Z: the height over 1.1, the pointer's point kept.
    EXPECT_NEAR(vistos[0].altura, 100 / 1.1, 1e-3);
    EXPECT_NEAR(vistos[0].centroX, zx, 1e-3);
    EXPECT_NEAR(vistos[0].centroY, zy, 1e-3);
    EXPECT_TRUE(vistos[0].traco);
    // X from there, the pointer over the same box pixel (a new world point).
    const double a2 = (100 / 1.1) / alturaBox;
    const double mx2 = zx + (180 - larguraBox / 2) * a2, my2 = zy - (55 - alturaBox / 2) * a2;
    EXPECT_NEAR(vistos[1].altura, 100, 1e-3);
    EXPECT_NEAR(vistos[1].centroX, mx2 - (mx2 - zx) * 1.1, 1e-3);
    EXPECT_NEAR(vistos[1].centroY, my2 - (my2 - zy) * 1.1, 1e-3);
    // C: the centre goes to the pointer's point; the height stays.
    const double mx3 = vistos[1].centroX + (180 - larguraBox / 2) * (100 / alturaBox);
    const double my3 = vistos[1].centroY - (55 - alturaBox / 2) * (100 / alturaBox);
    EXPECT_NEAR(vistos[2].altura, 100, 1e-3);
    EXPECT_NEAR(vistos[2].centroX, mx3, 1e-3);
    EXPECT_NEAR(vistos[2].centroY, my3, 1e-3);
    // V: fitted to L1, centred on its middle.
    EXPECT_NEAR(vistos[3].centroX, 30, 1e-3);
    EXPECT_NEAR(vistos[3].centroY, 20, 1e-3);
    EXPECT_TRUE(vistos[3].traco);
    // Any other key leaves the box blank and the view as it was.
    EXPECT_FALSE(vistos[4].traco);
    EXPECT_EQ(vistos[4].altura, vistos[3].altura);
    EXPECT_EQ(vistos[4].centroX, vistos[3].centroX);
    EXPECT_EQ(vistaAtual, 0);
    EXPECT_EQ(vistas[0], sketch);
}

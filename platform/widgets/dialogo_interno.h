// The platform's modal dialog windows share one Qt window kind: the close box
// and Escape do not close it, they ask its owner, who decides. Also the label
// that reports a click, which several windows use.
#pragma once
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <QDialog>
#include <QLabel>
#include <functional>

namespace plataforma {

class DialogoQt : public QDialog {
public:
    std::function<void()> pedirFechar;

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (pedirFechar) pedirFechar();
    }
    void reject() override {
        if (pedirFechar) pedirFechar();
    }
};

// A label that reports a click (status panels, the about panel's lines, a
// colour swatch).
class RotuloClicavel : public QLabel {
public:
    std::function<void()> clicou;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        QLabel::mousePressEvent(e);
        if (clicou) clicou();
    }
};

// Where a window of `tamanho` whose corner would be `canto` stands whole on
// the screen that shows `ponto`: moved in from an edge it would cross.
inline QPoint dentroDaTela(QPoint canto, QSize tamanho, QPoint ponto) {
    const QScreen* tela = QGuiApplication::screenAt(ponto);
    if (!tela) tela = QGuiApplication::primaryScreen();
    if (!tela) return canto;
    const QRect area = tela->availableGeometry();
    // The frame the window system adds round a window is not known before it
    // shows: a title bar's and a border's room is kept free for it.
    constexpr int moldura = 8, titulo = 32;
    const int x = std::clamp(canto.x(), area.left(), std::max(area.left(), area.right() + 1 - tamanho.width() - moldura));
    const int y = std::clamp(canto.y(), area.top(),
                             std::max(area.top(), area.bottom() + 1 - tamanho.height() - moldura - titulo));
    return {x, y};
}

}  // namespace plataforma

// The platform's modal dialog windows share one Qt window kind: the close box
// and Escape do not close it, they ask its owner, who decides. Also the label
// that reports a click, which several windows use.
#pragma once
#include <QCloseEvent>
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

}  // namespace plataforma

// The platform's modal dialog windows share one Qt window kind: the close box
// and Escape do not close it, they ask its owner, who decides.
#pragma once
#include <QCloseEvent>
#include <QDialog>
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

}  // namespace plataforma

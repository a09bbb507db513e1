// Driving a real modal window from inside a test: the step runs once the
// window shows, from the event loop of its modal showing.
#pragma once
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

// Runs `passo` on the visible top-level dialog named `nome` as soon as it
// shows (looked for again every few milliseconds).
inline void quandoAbrir(const QString& nome, std::function<void(QDialog&)> passo) {
    QTimer::singleShot(5, [nome, passo] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialogo = qobject_cast<QDialog*>(w);
            if (dialogo && dialogo->isVisible() && dialogo->objectName() == nome) {
                passo(*dialogo);
                return;
            }
        }
        quandoAbrir(nome, passo);
    });
}

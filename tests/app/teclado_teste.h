// Keys typed into a widget as the user types them: real key events, pressed
// and let go, each carrying its character.
#pragma once
#include <cctype>
#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

// One key pressed and let go on `w`, carrying the text `texto`.
inline void teclar(QWidget& w, int tecla, const QString& texto) {
    QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(&w, &aperta);
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QApplication::sendEvent(&w, &solta);
}

// `texto` typed into `w` one printable ASCII character at a time, then Enter.
inline void digitarLinha(QWidget& w, const std::string& texto) {
    for (const char c : texto)
        teclar(w, std::toupper(static_cast<unsigned char>(c)), QString(QChar::fromLatin1(c)));
    teclar(w, Qt::Key_Return, QStringLiteral("\r"));
}

// The toolkit's keys as the classic key codes and shift mask the windows use.
#include "platform/widgets/teclas_qt.h"

namespace plataforma {

// Translates keys, modifiers and mouse buttons between Qt's values and plain integers, keeping no
// state. From Qt, codigoTeclaArea tries its own keys first and falls back to codigoTeclaCompleto,
// which falls back to codigoTecla, so each adds keys to the one below it. Going back,
// chaveDoCodigo covers all three in one function.
int bitsShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int codigoTecla(int chave) {
    // Qt numbers the function keys consecutively, so the offset carries over: F10 is 9 past F1 and
    // gives 0x70 + 9 = 0x79.
    if (chave >= Qt::Key_F1 && chave <= Qt::Key_F24) return 0x70 + (chave - Qt::Key_F1);
    if (chave >= Qt::Key_A && chave <= Qt::Key_Z) return 'A' + (chave - Qt::Key_A);
    if (chave >= Qt::Key_0 && chave <= Qt::Key_9) return '0' + (chave - Qt::Key_0);
    switch (chave) {
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Delete: return 46;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Space: return 32;
        default: return 0;
    }
}

int codigoTeclaCompleto(int chave) {
    switch (chave) {
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Shift: return 16;
        case Qt::Key_Control: return 17;
        case Qt::Key_Alt: return 18;
        case Qt::Key_Clear: return 12;
        case Qt::Key_PageUp: return 33;
        case Qt::Key_PageDown: return 34;
        case Qt::Key_End: return 35;
        case Qt::Key_Home: return 36;
        default: return codigoTecla(chave);
    }
}

int codigoTeclaArea(int chave, Qt::KeyboardModifiers m) {
    // Tested before the keypad modifier, so Insert gives 45 from either part of the keyboard.
    if (chave == Qt::Key_Insert) return 45;
    // Without the keypad modifier, plus, comma and period fall through to codigoTecla and give 0.
    if (m & Qt::KeypadModifier) {
        if (chave == Qt::Key_Plus) return 107;
        // The decimal key may arrive as a comma or a period, depending on the keyboard layout.
        if (chave == Qt::Key_Comma || chave == Qt::Key_Period) return 108;
    }
    return codigoTeclaCompleto(chave);
}

int chaveDoCodigo(int codigo) {
    if (codigo >= 0x70 && codigo < 0x70 + 24) return Qt::Key_F1 + (codigo - 0x70);
    if (codigo >= 'A' && codigo <= 'Z') return Qt::Key_A + (codigo - 'A');
    if (codigo >= '0' && codigo <= '9') return Qt::Key_0 + (codigo - '0');
    switch (codigo) {
        // Return and Enter both become 13, so Enter comes back as Return.
        case 13: return Qt::Key_Return;
        case 27: return Qt::Key_Escape;
        case 46: return Qt::Key_Delete;
        case 45: return Qt::Key_Insert;
        // The keypad modifier is not part of the result: an event needs it added for
        // codigoTeclaArea to read 107 or 108 again.
        case 107: return Qt::Key_Plus;
        case 108: return Qt::Key_Period;
        case 8: return Qt::Key_Backspace;
        case 32: return Qt::Key_Space;
        case 37: return Qt::Key_Left;
        case 38: return Qt::Key_Up;
        case 39: return Qt::Key_Right;
        case 40: return Qt::Key_Down;
        case 16: return Qt::Key_Shift;
        case 17: return Qt::Key_Control;
        case 18: return Qt::Key_Alt;
        case 12: return Qt::Key_Clear;
        case 33: return Qt::Key_PageUp;
        case 34: return Qt::Key_PageDown;
        case 35: return Qt::Key_End;
        case 36: return Qt::Key_Home;
        default: return 0;
    }
}

// Each bit is tested alone, so 5 gives Shift with Alt; higher bits are ignored.
Qt::KeyboardModifiers modificadores(int shift) {
    Qt::KeyboardModifiers m;
    if (shift & 1) m |= Qt::ShiftModifier;
    if (shift & 2) m |= Qt::ControlModifier;
    if (shift & 4) m |= Qt::AltModifier;
    return m;
}

int botaoMouse(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

// Takes a single button: a sum such as 3 matches no case and gives NoButton.
Qt::MouseButton botaoQt(int botao) {
    switch (botao) {
        case 1: return Qt::LeftButton;
        case 2: return Qt::RightButton;
        case 4: return Qt::MiddleButton;
        default: return Qt::NoButton;
    }
}

}  // namespace plataforma

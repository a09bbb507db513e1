// The toolkit's keys as the classic key codes and shift mask the windows use.
#include "platform/teclas_qt.h"

namespace plataforma {

int bitsShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

int codigoTecla(int chave) {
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

}  // namespace plataforma

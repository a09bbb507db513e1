// Inside platform/ only (it names Qt types): the toolkit's keys as the classic
// key codes and the shift mask (1 Shift, 2 Ctrl, 4 Alt) the windows react to.
#pragma once
#include <Qt>

namespace plataforma {

int bitsShift(Qt::KeyboardModifiers m);
int codigoTecla(int chave);  // 0 for a key the windows do not name

}  // namespace plataforma

// Inside platform/ only (it names Qt types): the toolkit's keys as the classic
// key codes and the shift mask (1 Shift, 2 Ctrl, 4 Alt) the windows react to.
#pragma once
#include <Qt>

namespace plataforma {

int bitsShift(Qt::KeyboardModifiers m);
int codigoTecla(int chave);  // 0 for a key the windows do not name
// The same with the arrows (37 to 40), Clear (12), Page Up and Down (33,
// 34), End (35), Home (36) and the Shift, Ctrl and Alt keys
// themselves (16 to 18), for the controls that react to them.
int codigoTeclaCompleto(int chave);
// The drawing area's keys: as codigoTeclaCompleto, with Insert (45) and the
// numeric pad's + (107) and decimal separator (108), which the nesting keys
// use.
int codigoTeclaArea(int chave, Qt::KeyboardModifiers m);
// The toolkit's key of a classic key code (0 when none), for events sent as
// the user would give them.
int chaveDoCodigo(int codigo);
// The shift mask as the toolkit's modifiers.
Qt::KeyboardModifiers modificadores(int shift);
// Mouse buttons: the toolkit's button as 1 left, 2 right, 4 middle (0 other),
// and back.
int botaoMouse(Qt::MouseButton b);
Qt::MouseButton botaoQt(int botao);

}  // namespace plataforma

// The mouse pointer shown over the program's windows.
#pragma once

namespace plataforma {

// `mover`, `ampliar` and `girar` are the pointers of the view tools (pan,
// zoom, rotate).
// `vedado`: the place under the pointer is forbidden (a part would collide).
enum class Cursor { padrao, ocupado, lapis, cruz, mao, mover, ampliar, girar, vedado };

void definirCursor(Cursor cursor);
Cursor cursorAtual();

}  // namespace plataforma

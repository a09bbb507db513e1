// The mouse pointer shown over the program's windows.
#pragma once

namespace plataforma {

// `mover`, `ampliar` and `girar` are the pointers of the view tools (pan,
// zoom, rotate).
enum class Cursor { padrao, ocupado, lapis, cruz, mao, mover, ampliar, girar };

void definirCursor(Cursor cursor);
Cursor cursorAtual();

}  // namespace plataforma

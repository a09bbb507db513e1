// The mouse pointer shown over the program's windows.
#pragma once

namespace plataforma {

enum class Cursor { padrao, ocupado, lapis, cruz, mao };

void definirCursor(Cursor cursor);
Cursor cursorAtual();

}  // namespace plataforma

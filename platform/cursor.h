// The mouse pointer shown over the program's windows, and where it stands.
#pragma once

namespace plataforma {

// `mover`, `ampliar` and `girar` are the pointers of the view tools (pan,
// zoom, rotate).
// `vedado`: the place under the pointer is forbidden (a part would collide).
// `cruz`: the search pointer a pick waits with.
enum class Cursor { padrao, ocupado, lapis, cruz, mao, mover, ampliar, girar, vedado };

void definirCursor(Cursor cursor);
Cursor cursorAtual();

// The mouse pointer's position on the screen, in pixels.
struct PontoTela {
    int x = 0, y = 0;
};
PontoTela posicaoPonteiroTela();
void definirPosicaoPonteiroTela(const PontoTela& ponto);

}  // namespace plataforma

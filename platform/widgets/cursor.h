// The mouse pointer shown over the program's windows, and where it stands.
#pragma once
#include "platform/interacao.h"

namespace plataforma {

void definirCursor(Cursor cursor);
Cursor cursorAtual();

// The busy pointer's twelve pictures, drawn by the program (a dial whose
// hand stands at `quadro` twelfths of a turn): picture `quadro` (1 to 12) is
// shown and the pointer counts as busy; the pointer set again as busy keeps
// it, any other pointer ends it. 0 when none is shown.
void definirQuadroCursorOcupado(int quadro);
int quadroCursorOcupado();

// The mouse pointer's position on the screen, in pixels.
struct PontoTela {
    int x = 0, y = 0;
};
PontoTela posicaoPonteiroTela();
void definirPosicaoPonteiroTela(const PontoTela& ponto);

}  // namespace plataforma

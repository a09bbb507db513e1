// The mouse pointer shown over the program's windows, and where it stands.
#pragma once
#include "platform/interacao.h"

namespace plataforma {

void definirCursor(Cursor cursor);
Cursor cursorAtual();

// The mouse pointer's position on the screen, in pixels.
struct PontoTela {
    int x = 0, y = 0;
};
PontoTela posicaoPonteiroTela();
void definirPosicaoPonteiroTela(const PontoTela& ponto);

}  // namespace plataforma

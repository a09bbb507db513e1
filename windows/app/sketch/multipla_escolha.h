// The angle choice window (90, 180 or 270 degrees, or an angle typed) and
// the remnant commands of the nesting bar that use it.
#pragma once
#include <cstdint>
#include <string>

class JanelaEscolha;

// The one window, made on first use with "180" as its text; hidden, never
// destroyed, by its buttons, so it keeps the last choice.
JanelaEscolha& janelaEscolhaAngulo();
// "ok" after an accepted angle, "esc" after ESC or the close box; read right
// after the window's showing.
extern std::string etiquetaMultiplaEscolha;

// The two remnant commands of the nesting bar.
enum class ComandoSobra { rodar, espelhar };
// Remnant rotation: the angle asked in the window and, when it is accepted,
// "RODARSOBRA angle" stored; the mirroring stores its statement alone. With
// parts already nested message 1900 is shown instead; a sheet that came from
// no profile or remnant has nothing to turn, so nothing happens.
void pedirRotacaoEspelhamentoSobra(ComandoSobra comando);

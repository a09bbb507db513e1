// Message boxes: the icons and button sets the system uses, returning the
// button pressed with the classic codes (1 OK, 2 Cancel, 6 Yes, 7 No).
#pragma once
#include <string>

namespace plataforma {

enum class Icone { nenhum = 0, critico = 16, pergunta = 32, aviso = 48, informacao = 64 };
enum class Botoes { ok = 0, okCancelar = 1, simNaoCancelar = 3, simNao = 4 };

constexpr int respostaOk = 1;
constexpr int respostaCancelar = 2;
constexpr int respostaSim = 6;
constexpr int respostaNao = 7;

// Shows a modal box and waits for it to be closed. `bip` sounds the bell first
// (the Yes/No questions of the system do). Under the test script the box is
// not shown: it records itself and takes the next "caixa" step.
int mostrarCaixa(const std::string& texto, Botoes botoes, Icone icone,
                 const std::string& titulo, bool bip = false);

void emitirBip();

}  // namespace plataforma

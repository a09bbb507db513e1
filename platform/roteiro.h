// The test script of modal interaction: while it is active, no modal window or
// box is shown; each one takes the next scripted step of its kind instead, and
// one that finds no step fails at once (loudly, never by hanging).
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace plataforma::roteiro {

// One scripted answer. `tipo` names the kind of modal wait ("caixa" for a
// message box, later "entrada", "editor", "parametros", ...). `resposta` is the
// button or result code; `texto` an answer text; `acao` runs while the modal
// window would be open (to fill its fields, for example).
struct Passo {
    std::string tipo;
    int resposta = 0;
    std::string texto;
    std::function<void()> acao;
};

// What a modal window was asked to show, recorded in order.
struct Registro {
    std::string tipo;
    std::string titulo;
    std::string texto;
    int icone = 0;
    int botoes = 0;
};

void ativar();
void desativar();
bool ativo();

void acrescentar(Passo passo);
void responderCaixa(int resposta);  // shorthand for a "caixa" step
void limpar();                      // forgets steps, standing answers and records

// A standing answer for every modal window of `tipo` that finds no step of
// its kind at the front of the script (drivers that answer every box alike).
void responderSempre(const std::string& tipo, Passo passo);
bool vazio();                       // no step left

const std::vector<Registro>& registros();

// Called by a modal window in script mode: records what it would show and
// returns the next step, which must be of `tipo` (or the standing answer of
// `tipo`). Without one, reports the window to standard error and ends the
// process with a failure.
Passo consumir(const std::string& tipo, const Registro& registro);

// A message box while the script is active, whichever implementation of the
// user's interaction would show it: recorded as a "caixa" with its title,
// text, icon and buttons, and answered by the next "caixa" step (or the
// standing answer). One routine, so that the listing reads the same whether
// the windows or the program without windows met the box.
int caixa(const std::string& titulo, const std::string& texto, int icone, int botoes);

// The texts of a step that answers several boxes: one per line, an empty
// text being one empty answer.
std::vector<std::string> linhasDoTexto(const std::string& texto);

}  // namespace plataforma::roteiro

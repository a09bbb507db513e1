// The pick state.
#include "model/selecao.h"

// Defines the shared pick state; displacements and angle start at 0.
Elemento elementoAtual;
std::string referenciaSelecionada;
std::array<Elemento, 7> cursorElementos;
double deslocamentoFormaX = 0;
double deslocamentoFormaY = 0;
double anguloForma = 0;

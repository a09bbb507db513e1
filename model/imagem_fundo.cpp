// The background picture's state and its reset.
#include "model/imagem_fundo.h"

EstadoImagemFundo imagemFundo;
double anguloImagemFundo = 0;
BotoesImagemFundo botoesImagemFundo;

void reiniciarImagemFundo() {
    imagemFundo = EstadoImagemFundo{};
    anguloImagemFundo = 0;
}

// The picture bar's commands.
#include "windows/app/main/barra_imagem.h"

#include <cmath>
#include <vector>

#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/texto_programa.h"
#include "kernel/geometry/elementos.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "drawing/redesenho.h"

namespace {

constexpr ModoLinha modoGravar = ModoLinha::gravarComando;
constexpr int32_t pontos = 1;
constexpr int32_t pontosSemPassos = 129;
constexpr double ausente = 999999;

// One pick of the kinds in `tipos` with the preview mode `modo`: the pick
// request's result, the record and its reference.
int32_t escolher(EstadoJanela& estado, int32_t tipos, ModoPrevia modo, Elemento& elemento, std::string& nome) {
    int32_t mascara = tipos;
    const int32_t r = pedirSelecao(estado, mascara, modo);
    elemento = elementoAtual;
    nome = referenciaSelecionada;
    return r;
}

// "r2": the picked point becomes the origin of the drawing and the picture.
void origemImagem(EstadoJanela& estado) {
    Elemento p;
    std::string nome;
    if (escolher(estado, pontosSemPassos, ModoPrevia::nenhuma, p, nome) < 0 || nome.empty()) return;
    executarLinha(palavraChave(kw::OBMP) + " = " + nome, modoGravar);
}

// "r3": the direction from the first pick to the second becomes the
// picture's angle; a direction of 0 (straight to the right, or the same
// point) has nothing to turn.
void anguloImagem(EstadoJanela& estado) {
    Elemento a, b;
    std::string nomeA, nomeB;
    if (escolher(estado, pontosSemPassos, ModoPrevia::nenhuma, a, nomeA) < 0 || nomeA.empty()) return;
    if (escolher(estado, pontosSemPassos, ModoPrevia::nenhuma, b, nomeB) < 0 || nomeB.empty()) return;
    if (calcularAnguloDoVetor(b.x - a.x, b.y - a.y) == 0) return;
    // The angle is the direction query between the two points, so that the
    // line keeps following them when the program changes.
    executarLinha(palavraChave(kw::ABMP) + " = A (APP, " + nomeA + ", " + nomeB + ")", modoGravar);
}

// "r4": each stored point picked is moved to the place picked after it: the
// line that defined it is rewritten in the program and the point stored
// anew at once; the program is run again after the last one. A cancelled
// second pick ends the moves without changing that point.
void moverPontos(EstadoJanela& estado) {
    bool movido = false;
    for (;;) {
        Elemento ponto;
        std::string nome;
        if (escolher(estado, pontos, ModoPrevia::nenhuma, ponto, nome) != 1 || ponto.tipo != tipoPonto || ponto.numero < 1)
            break;
        Elemento destino;
        std::string lugar;
        if (escolher(estado, 0, ModoPrevia::reta, destino, lugar) < 0 || lugar.empty()) break;
        std::string texto = ponto.nome + " = " + lugar;
        substituirLinhaNoEditor(ponto.linhaOrigem, texto, true);
        destino.tipo = tipoPonto;
        destino.marca = ponto.numero;
        destino.layer = ponto.layer;
        destino.linhaOrigem = ponto.linhaOrigem;
        destino.definicao = ponto.definicao;
        guardarPonto(destino, true);
        redesenhar();
        movido = true;
    }
    if (movido) executarPrograma(-1, true);
}

// "r7": two stored points and their true distance, asked with the
// calculator, scale the drawing and the picture.
void escalaImagem(EstadoJanela& estado) {
    Elemento a, b;
    std::string nomeA, nomeB;
    if (escolher(estado, pontos, ModoPrevia::nenhuma, a, nomeA) < 1 || nomeA.empty()) return;
    if (escolher(estado, pontos, ModoPrevia::reta, b, nomeB) < 1 || nomeB.empty()) return;
    std::string digitado;
    const double valor = pedirValorCalculadora("", palavraChave(kw::WBMP), &digitado);
    if (valor == ausente || digitado.empty()) return;
    executarLinha(palavraChave(kw::WBMP) + ", " + nomeA + ", " + nomeB + ", " + palavraChave(kw::PONTO_D) + digitado,
                  modoGravar);
}

}  // namespace

bool executarBotaoImagem(EstadoJanela& estado, const std::string& chave) {
    if (chave == "r1") {
        std::vector<std::string> respostas(3);
        respostas[2] = "300";
        std::string tabela = "BMP1", mascara;
        if (mostrarDialogoParametros(estado, tabela, respostas, 0, mascara))
            executarLinha(palavraChave(kw::BMP) + " = " + respostas[1] + ", " + respostas[2], ModoLinha::gravar);
    } else if (chave == "r2") {
        origemImagem(estado);
    } else if (chave == "r3") {
        anguloImagem(estado);
    } else if (chave == "r4") {
        moverPontos(estado);
    } else if (chave == "r7") {
        escalaImagem(estado);
    } else if (chave != "r5" && chave != "r6") {
        return false;
    }
    referenciaSelecionada.clear();
    return true;
}

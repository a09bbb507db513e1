// The pick preview of every mode: shapes in their local frame, the line from
// the last pick (with Ctrl's angle steps), circles through the cursor, the
// polar line, the end of a line under construction, the element in definition
// at the cursor, the arc through three positions, the dimension being placed,
// the dragged profile and the nearest point of the moving profile.
#include "windows/app/sketch/previa_cursor.h"

#include <cmath>

#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "language/funcoes_formula.h"
#include "model/angulos.h"
#include "model/parametros_sistema.h"
#include "model/selecao.h"
#include "statements/geometry/entrada_pontos.h"
#include "statements/output/leitor_iso.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/sketch/cotas_janela.h"
#include "windows/view/ferramentas_vista.h"
#include "windows/view/modo_previa.h"
#include "windows/view/previa_forma.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "windows/view/temporarios.h"
#include "windows/app/banks/encaixe_interativo.h"
#include "statements/nesting/repeticao.h"
#include "language/leitura_valores.h"
#include "windows/app/main/estado_janela.h"

Elemento elementoEmConstrucao;
std::string textoAnguloPrevia;

namespace {

bool botaoEncaixe(const char* chave) {
    if (!janelaPrincipalExiste()) return false;
    plataforma::BarraFerramentas& barra = janelaPrincipal().tb(8);
    const int i = barra.indice(chave);
    return i && barra.valor(i);
}

void mostrarNoStatus(const std::string& texto) {
    if (janelaPrincipalExiste()) janelaPrincipal().janela.definirTextoStatus(4, texto);
}

// The element a pick entry names (its reference), else the position of the
// entry itself as a point.
Elemento elementoDaEntrada(const Elemento& entrada) {
    if (!entrada.nome.empty()) {
        const Elemento e = resolverExpressaoElemento(entrada.nome);
        if (e.tipo != tipoVazio) return e;
    }
    Elemento p;
    p.tipo = tipoPonto;
    p.x = entrada.x;
    p.y = entrada.y;
    p.nome = entrada.nome;
    return p;
}

Elemento pontoDoCursor() {
    Elemento p;
    p.tipo = tipoPonto;
    p.x = cursorElementos[0].x;
    p.y = cursorElementos[0].y;
    p.nome = cursorElementos[0].nome;
    return p;
}

void mostrarElemento(const Elemento& e) {
    perfilEmDefinicao = Perfil{};
    perfilEmDefinicao.elementos.assign(1, e);
    perfilEmDefinicao.elementosAtivos = 1;
    previaAtiva = -1;
}

double anguloDaReta(const Elemento& reta) { return calcularAnguloDoVetor(reta.y, reta.x); }

// `reta`: the line from the previous pick (a point, or a circle by tangency:
// Shift its other side) to the cursor; Ctrl turns it to the nearest step of
// the settings' angle step.
void previaReta(const InteracaoCroqui& interacao) {
    Elemento e1 = elementoDaEntrada(cursorElementos[1]);
    if (interacao.teclasModificadoras & 1) e1.raio = -e1.raio;
    const Elemento cursor = pontoDoCursor();
    Elemento l;
    if (criarRetaTangenteDoisCirculos(e1, cursor, l) != 0) return;
    if (interacao.teclasModificadoras & 2) {
        const double passoGraus = parametrosSistema.passoAngular;
        if (!(passoGraus > 0)) return;
        const double passo = passoGraus / 180 * piSistema;
        // Halves go to the even step; the quotient is first taken to nine
        // decimals, so that a direction of exactly half a step is not tipped
        // over by the last bit of its arithmetic.
        const double q = std::nearbyint(anguloDaReta(l) / passo * 1e9) / 1e9;
        const double k = std::nearbyint(q);
        Elemento passoReta;
        if (criarRetaPorPontoEAngulo(e1, k * passo, 100, passoReta) != 0) return;
        ajustarLimiteDoElemento(2, passoReta, cursor);
        l = passoReta;
        elementoEmConstrucao = l;
        textoAnguloPrevia = "A" + formatarNumero(k * passoGraus, "...0..");
        mostrarNoStatus(textoAnguloPrevia);
    } else {
        textoAnguloPrevia.clear();
    }
    mostrarElemento(l);
}

// `circulo`: the circle about the previous pick through the cursor.
void previaCirculo() {
    // About the picked element itself (a point, or the centre of a circle),
    // which the pick's click only comes near.
    const Elemento centro = elementoDaEntrada(cursorElementos[1]);
    const double r = arredondarXNaGrade(calcularDistanciaEntrePontos(cursorElementos[0], centro));
    if (!(r > 0)) return;
    Elemento c = centro;
    c.tipo = tipoCirculo;
    c.raio = r;
    c.inicio = 0;
    c.fim = doisPiSistema;
    mostrarElemento(c);
}

// `polar`: the polar line from the previous pick by the entry boxes (length,
// angle, reference element); without a length it follows the cursor.
void previaPolar() {
    const Elemento e1 = elementoDaEntrada(cursorElementos[1]);
    const Elemento& b = e1;
    const Elemento cursor = pontoDoCursor();
    double angulo = 0;
    if (!valoresDialogoMA[1].empty()) {
        angulo = lerAngulo(valoresDialogoMA[1]);
        if (!valoresDialogoMA[2].empty()) {
            const Elemento base = resolverExpressaoElemento(valoresDialogoMA[2]);
            if (base.tipo == tipoReta) angulo += anguloDaReta(base);
        }
    } else {
        angulo = calcularAnguloDoVetor(cursor.x - b.x, cursor.y - b.y);
    }
    const bool semComprimento = valoresDialogoMA[0].empty();
    const double comprimento = semComprimento ? 100 : lerComprimento(valoresDialogoMA[0]);
    Elemento l;
    if (criarRetaPorPontoEAngulo(e1, angulo, comprimento, l) != 0) return;
    if (semComprimento) {
        Elemento f1, f2;
        projetarPontoNoElemento(b, l, f1);
        projetarPontoNoElemento(cursor, l, f2);
        Elemento curta;
        if (criarRetaPorDoisPontos(f1, f2, curta) != 0) return;
        l = curta;
    }
    elementoEmConstrucao = l;
    mostrarElemento(l);
}

// `fimDaReta`: the end of the line under construction at the cursor.
void previaFimDaReta() {
    if (elementoEmConstrucao.tipo != tipoReta) return;
    ajustarLimiteDoElemento(2, elementoEmConstrucao, pontoDoCursor());
    mostrarElemento(elementoEmConstrucao);
}

// `arcoTresPontos`: the circle through the two previous picks and the cursor.
void previaArcoTresPontos() {
    Elemento c;
    if (criarCirculoPorTresPontos(elementoDaEntrada(cursorElementos[2]), elementoDaEntrada(cursorElementos[1]),
                                  pontoDoCursor(), c) != 0)
        return;
    mostrarElemento(c);
}

// Ctrl turns the shape being placed so that its corner comes towards the
// cursor, by whole steps of the grid (or the display decimals) in degrees.
void girarFormaParaCursor() {
    const Elemento& b = primeiraEscolhaDaForma();
    const Elemento& p = cursorElementos[0];
    if (larguraForma == 0 && alturaForma == 0) return;
    const double a = calcularAnguloDoVetor(p.x - b.x, p.y - b.y) - calcularAnguloDoVetor(larguraForma, alturaForma);
    anguloForma = arredondarXNaGrade(a * 180 / piSistema) * piSistema / 180;
}

}  // namespace

void atualizarPrevia(EstadoJanela& estado) {
    if (estadoSaidaNC.simulacaoAtiva) return;
    const ModoPrevia modo = static_cast<ModoPrevia>(static_cast<int32_t>(cursorElementos[0].tipo));
    const Elemento& cursor = cursorElementos[0];
    if (modo == ModoPrevia::pontoNoPerfilMovido) {
        marcarPontoNoPerfilEmMovimento(cursor.x, cursor.y);
        return;
    }
    if (modo == ModoPrevia::perfilArrastado) {
        // A part being nested is tested against its neighbours as it moves,
        // any other profile hanging on the cursor against the stored ones.
        arrastarPecaEncaixe(estado.interacao, cursor.x, cursor.y);
        return;
    }
    apagarTemporarios(0);
    if (botaoEncaixe("r24")) alinharCursorComPontos(estado.interacao, estado.selecao.pontosNotaveis);
    if (ehModoPreviaForma(modo)) {
        if (estado.interacao.estadoSelecao < 0) {
            if (estado.interacao.teclasModificadoras & 2) girarFormaParaCursor();
            else if (estado.interacao.teclasModificadoras & 1) moverBaseDaForma(cursor.x, cursor.y);
            seguirCursorComForma(modo, cursor.x, cursor.y);
        }
    } else if (modo == ModoPrevia::reta) {
        previaReta(estado.interacao);
    } else if (modo == ModoPrevia::circulo) {
        previaCirculo();
    } else if (modo == ModoPrevia::polar) {
        previaPolar();
    } else if (modo == ModoPrevia::fimDaReta) {
        previaFimDaReta();
    } else if (modo == ModoPrevia::elementoEmDefinicao) {
        if (perfilEmDefinicao.elementosAtivos > 0 && !perfilEmDefinicao.elementos.empty()) {
            perfilEmDefinicao.elementos[0].x = cursor.x;
            perfilEmDefinicao.elementos[0].y = cursor.y;
            previaAtiva = -1;
        }
    } else if (modo == ModoPrevia::arcoTresPontos) {
        previaArcoTresPontos();
    } else if (modo >= ModoPrevia::primeiraCota && modo <= ModoPrevia::ultimaCota) {
        // A dimension's pick: its mode names how it follows the cursor.
        posicionarCotaNoCursor(static_cast<PosicionamentoCota>(modo), estado.interacao.teclasModificadoras);
        cotaPreviaAtiva = -1;
    }
    if (modo == ModoPrevia::nenhuma && botaoEncaixe("r28")) {
        cruzCursor = cursor;
        cruzCursor.marca = -1;
    }
    apagarTemporarios(-1);
}

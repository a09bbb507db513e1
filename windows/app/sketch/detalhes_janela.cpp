// The detail-view tool and the editing of a view picked on the sketch: the
// picks with a circle of the zone or of the inset following the cursor, the
// scale and radius asked with the calculator, and the DET line composed.
#include "windows/app/sketch/detalhes_janela.h"

#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/selecao.h"
#include "platform/widgets/caixas.h"
#include "texts/codigo_mensagem.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/texto_programa.h"
#include "drawing/exibicao.h"
#include "windows/view/previa_forma.h"
#include "drawing/redesenho.h"

namespace {

constexpr ModoLinha modoGravar = ModoLinha::gravarComando;
constexpr int32_t mascaraPontos = 129;
constexpr CodigoMensagem mensagemEscala{853};
constexpr CodigoMensagem erroSintaxe{113};

// A full circle about (x, y) of radius r, the figure the picks show.
Elemento circuloPrevia(double x, double y, double r) {
    Elemento c;
    c.tipo = tipoCirculo;
    c.x = x;
    c.y = y;
    c.raio = std::fabs(r);
    c.inicio = 0;
    c.fim = doisPiSistema;
    return c;
}

void mostrarPrevia(const Elemento& e) {
    perfilEmDefinicao = Perfil{};
    perfilEmDefinicao.elementos.assign(1, e);
    perfilEmDefinicao.elementosAtivos = 1;
}

void esconderPrevia() {
    perfilEmDefinicao = Perfil{};
    previaAtiva = 0;
}

// One point pick in `modo`: the point picked named by its reference, or,
// when the click picked none, the clicked place named by its coordinates
// (an inset is mostly put where nothing is drawn). False when cancelled.
bool pedirPontoDetalhe(EstadoJanela& estado, ModoPrevia modo, Elemento& ponto) {
    int32_t mascara = mascaraPontos;
    const int32_t r = pedirSelecao(estado, mascara, modo);
    if (r < 0) return false;
    if (r == 1 && !referenciaSelecionada.empty()) {
        ponto = elementoAtual;
        ponto.nome = referenciaSelecionada;
    } else {
        ponto = criarPontoXY(cursorElementos[0].x, cursorElementos[0].y);
        ponto.nome = formatarPontoDoElemento(ponto);
    }
    return true;
}

// A number asked with the calculator: the text as typed, empty when the
// calculator was cancelled or its line does not evaluate.
std::string pedirNumero(const std::string& inicial, const std::string& titulo, double& valor) {
    std::string digitado;
    valor = pedirValorCalculadora(inicial, titulo, &digitado);
    if (valor == valorAusente) digitado.clear();
    return aparar(digitado);
}

// The "Details" button, pressed or released, and the display following it.
void botaoDetalhes(bool pressionado) {
    botoesExibicao.detalhes = pressionado;
    if (!janelaPrincipalExiste()) return;
    JanelaPrincipal& j = janelaPrincipal();
    if (const int i = j.tb(21).indice("r19")) j.tb(21).definirValor(i, pressionado);
    j.lerBotoesExibicao();
}

}  // namespace

void criarDetalhe(EstadoJanela& estado) {
    const std::string det = palavraChave(kw::DET), r = palavraChave(kw::CIRC_R), esc = palavraChave(kw::DET_ESC);
    esconderPrevia();
    [&] {
        Elemento centro, borda, lugar;
        if (!pedirPontoDetalhe(estado, ModoPrevia::nenhuma, centro)) return;
        // The zone's rim follows the cursor about the centre.
        mostrarPrevia(circuloPrevia(centro.x, centro.y, 0));
        if (!pedirPontoDetalhe(estado, ModoPrevia::circulo, borda)) return;
        const double raio = std::hypot(borda.x - centro.x, borda.y - centro.y);
        if (!(raio > 0)) {
            // A zone of no size shows nothing.
            plataforma::emitirBip();
            return;
        }
        double escala = 0;
        const std::string escalaTexto = pedirNumero("", obterMensagemGeral(mensagemEscala), escala);
        if (escalaTexto.empty()) return;
        // The inset of its true size follows the cursor to its place.
        mostrarPrevia(circuloPrevia(centro.x, centro.y, raio * escala));
        if (!pedirPontoDetalhe(estado, ModoPrevia::elementoEmDefinicao, lugar)) return;
        esconderPrevia();
        executarLinha(det + ", " + centro.nome + ", " + r + formatarComprimento(raio, 3) + ", " + lugar.nome + ", " +
                          esc + escalaTexto,
                      modoGravar);
    }();
    esconderPrevia();
    referenciaSelecionada.clear();
    redesenhar();
}

void editarDetalhe(EstadoJanela& estado, int32_t n) {
    const bool doInset = n < 1;
    n = std::abs(n);
    Documento& d = documentoAtual;
    if (n < 1 || n > d.numDetalhes() || static_cast<size_t>(n) >= d.detalhes.size()) return;
    const Detalhe v = d.detalhes[static_cast<size_t>(n)];
    const std::string r = palavraChave(kw::CIRC_R), esc = palavraChave(kw::DET_ESC);
    const double raioZona = v.ampliacao != 0 ? std::fabs(v.circulo.raio / v.ampliacao) : 0;
    std::string escalaTexto;
    Elemento previa;
    if (doInset) {
        double escala = 0;
        escalaTexto = pedirNumero(formatarNumero(v.ampliacao, "...2.."), esc, escala);
        if (escalaTexto.empty()) return;
        const double fator = v.ampliacao != 0 ? std::fabs(escala / v.ampliacao) : 1;
        previa = circuloPrevia(v.circulo.x, v.circulo.y, v.circulo.raio * fator);
    } else {
        previa = circuloPrevia(v.ponto.x, v.ponto.y, raioZona);
    }
    mostrarPrevia(previa);
    // The insets go while the new place is picked, so that the cursor is
    // not carried through them.
    botaoDetalhes(false);
    Elemento lugar;
    const bool escolhido = pedirPontoDetalhe(estado, ModoPrevia::elementoEmDefinicao, lugar);
    esconderPrevia();
    botaoDetalhes(true);
    referenciaSelecionada.clear();
    if (!escolhido) {
        redesenhar();
        return;
    }
    Programa& programa = d.programa;
    const int32_t numLinha = v.linhaOrigem;
    if (numLinha < 1 || numLinha > programa.ultimaLinha || static_cast<size_t>(numLinha) >= programa.linhas.size()) {
        reportarErro(erroSintaxe, v.nome, "", "", true);
        return;
    }
    std::string texto = programa.linhas[static_cast<size_t>(numLinha)].texto;
    const size_t apostrofo = posicaoComentario(texto);
    const std::string comentario = apostrofo == std::string::npos ? std::string() : texto.substr(apostrofo);
    texto = texto.substr(0, apostrofo);
    removerEspacos(texto);
    std::vector<std::string> partes;
    std::string separadores;
    const int32_t ultima = separarPartesLinha(texto, partes, separadores);
    // The parts are taken by their places: keyword, centre, radius, place,
    // scale. A line of another shape is not guessed at.
    if (ultima != 4 || partes.size() < 5) {
        reportarErro(erroSintaxe, programa.linhas[static_cast<size_t>(numLinha)].texto, v.nome, "", true);
        redesenhar();
        return;
    }
    std::string nova;
    if (doInset) {
        nova = partes[0] + ", " + partes[1] + ", " + partes[2] + ", " + lugar.nome + ", " + esc + escalaTexto;
    } else {
        double raio = 0;
        const std::string raioTexto = pedirNumero(formatarComprimento(raioZona, 2), r, raio);
        if (raioTexto.empty()) {
            redesenhar();
            return;
        }
        nova = partes[0] + ", " + lugar.nome + ", " + r + raioTexto + ", " + partes[3] + ", " + partes[4];
    }
    if (!comentario.empty()) nova += " " + comentario;
    substituirLinhaNoEditor(numLinha, nova, true);
    if (ultimoErro.numeroErro == 0) executarPrograma(-1, true);
    redesenhar();
}

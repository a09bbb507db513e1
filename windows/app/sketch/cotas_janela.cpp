// The dimension toolbar's tools, the placement that follows the cursor and
// the dimension under the cursor.
#include "windows/app/sketch/cotas_janela.h"

#include "platform/widgets/dialogos_comuns.h"

#include <cmath>
#include <limits>

#include "windows/app/dialogs/dialogo_cota.h"
#include "windows/app/sketch/detalhes_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/selecao_janela.h"
#include "statements/exchange/cotas.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "language/interpretador.h"
#include "platform/widgets/caixas.h"
#include "model/documento.h"
#include "texts/listas.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "drawing/transformacoes.h"
#include "statements/display/visibilidade.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/janela_texto.h"
#include "model/parametros_sistema.h"
#include "texts/texto.h"
#include "windows/app/main/estado_janela.h"

namespace {

constexpr ModoLinha modoGravar = ModoLinha::gravarComando;
constexpr int32_t mascaraPontos = 129;
constexpr int32_t mascaraRetas = 2;
constexpr int32_t mascaraCirculos = 4;
constexpr int32_t mascaraPerfis = 16;

// One pick of the kinds in `mascara` with the dimension's placement `modo`
// following the cursor: 1 picked, -1 cancelled. A click where none of those
// kinds lies is a near miss: it beeps and the request waits on, so that a
// miss never ends the tool unseen.
int32_t pedir(EstadoJanela& estado, int32_t mascara, PosicionamentoCota modo = PosicionamentoCota::nenhum) {
    for (;;) {
        int32_t tipos = mascara;
        const int32_t r = pedirSelecao(estado, tipos, static_cast<ModoPrevia>(modo));
        if (r != 0) return r;
        plataforma::emitirBip();
    }
}

// The picked element named by the pick's reference text.
Elemento escolhido() {
    // The result combines two shared values, elementoAtual and referenciaSelecionada, so it must
    // be taken before the next pick and before `guardar`, which clears the reference.
    Elemento e = elementoAtual;
    e.nome = referenciaSelecionada;
    return e;
}

// Places the dimension, then stores its statement. False means that the placement, the text window
// or the dialog was refused; a statement that fails still gives true, so the repeating tools go on
// to the next pick.
bool guardar(EstadoJanela& estado, Cota& c) {
    std::string linha;
    if (!confirmarCota(estado, c, linha)) return false;
    executarLinha(linha, modoGravar);
    referenciaSelecionada.clear();
    return true;
}

// A line reversed for the dimension, its name marked (or unmarked) with "-".
Elemento invertida(Elemento l) {
    inverterElemento(l);
    // The mark toggles: "L1" becomes "-L1" and a second reversal gives "L1" back, in step with the
    // direction.
    l.nome = !l.nome.empty() && l.nome[0] == '-' ? l.nome.substr(1) : "-" + l.nome;
    return l;
}

// Each occurrence of `de` in `texto` replaced by `para`.
std::string trocarTodos(std::string texto, const std::string& de, const std::string& para) {
    // The search resumes after the inserted text, so a replacement that contains `de` is not
    // replaced again. `de` must not be empty, since an empty string is found at every position and
    // the loop would not end.
    for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
        texto.replace(p, de.size(), para);
    return texto;
}

// The free text's words, height and colour from the text window; false when
// the window was cancelled or left empty.
bool escreverTextoLivre(Cota& c) {
    JanelaDeTexto& t = janelaDeTexto();
    t.txtAltura = formatarNumero(c.valor1, "...9..");
    t.corTexto = static_cast<uint32_t>(c.valor2);
    t.preparar("APLICARTEXTO");
    t.rtb.definirTexto(trocarTodos(c.texto, "//", "\r\n"));
    t.mostrarModal();
    // ESC takes the dimension back, whatever text the window was shown with.
    if (!t.confirmada) return false;
    // The CR LF pairs go first: a pair between A and B must become "A//B", while replacing the
    // lone characters first would turn it into two breaks, "A////B".
    std::string texto = trocarTodos(trocarTodos(t.rtb.texto(), "\r\n", "//"), "\n", "//");
    texto = trocarTodos(texto, "\r", "//");
    if (texto.empty()) return false;
    c.texto = texto;
    const double altura = lerNumeroInicial(t.txtAltura);
    if (altura > 0) c.valor1 = altura;
    c.valor2 = t.corTexto;
    return true;
}

// The abscissa of a point along a line.
double abscissa(const Elemento& l, Vetor p) { return escalar(p, direcaoDaReta(l)); }

// The shared body of the tools that need a single element. A cancelled pick or a refused placement
// ends the tool even when `repetir` is set.
void cotarPontoUnico(EstadoJanela& estado, int32_t tipo, int32_t mascara, bool repetir) {
    do {
        if (pedir(estado, mascara) != 1) return;
        cotaAtual = Cota{};
        cotaAtual.tipo = tipo;
        cotaAtual.texto = "#";
        cotaAtual.elemento1 = escolhido();
        if (!guardar(estado, cotaAtual)) return;
    } while (repetir);
}

// The tools of one pick, each under its own name.
void cotarCoordenadasDoPonto(EstadoJanela& estado) { cotarPontoUnico(estado, cotaNota, mascaraPontos, true); }
void cotarComprimentoDaReta(EstadoJanela& estado) { cotarPontoUnico(estado, cotaReta, mascaraRetas, true); }
void cotarRaio(EstadoJanela& estado) { cotarPontoUnico(estado, cotaRaio, mascaraCirculos, true); }
void cotarDiametro(EstadoJanela& estado) { cotarPontoUnico(estado, cotaDiametro, mascaraCirculos, true); }

// Comments on the drawing: a typed text placed at a picked point, again and
// again until the text is left empty or a pick is cancelled.
void cotarComentario(EstadoJanela& estado) {
    for (;;) {
        std::string texto;
        if (!plataforma::mostrarEntrada(obterMensagemGeral(864), "Orvane", "", texto) || texto.empty()) return;
        if (pedir(estado, mascaraPontos) != 1) return;
        cotaAtual = Cota{};
        cotaAtual.tipo = cotaNota;
        cotaAtual.texto = texto;
        cotaAtual.elemento1 = escolhido();
        if (!guardar(estado, cotaAtual)) return;
    }
}

// A free text: written in the text window, then placed by a click.
void cotarTexto(EstadoJanela& estado) {
    cotaAtual = Cota{};
    cotaAtual.tipo = cotaTexto;
    // For a free text valor1 is the height and valor2 the colour, not a placement; the text branch
    // of posicionarCotaNoCursor therefore leaves both alone. The text, still empty here, is filled
    // by confirmarCota through the text window.
    cotaAtual.valor1 = parametrosSistema.fonteTexto.altura;
    cotaAtual.valor2 = 0;
    guardar(estado, cotaAtual);
}

// Cancelling the first pick ends the tool, while cancelling the second returns to the first. A
// refused placement also goes back to the first pick, because the result of `guardar` is ignored.
void cotarDistanciaEntrePontos(EstadoJanela& estado) {
    for (;;) {
        if (pedir(estado, mascaraPontos) != 1) return;
        const Elemento p1 = escolhido();
        Elemento p2;
        int32_t r;
        for (;;) {
            // A leader from the first point follows the cursor meanwhile.
            cotaAtual = Cota{};
            // The preview writes its kind and offsets into cotaAtual, so the dimension itself is
            // built afterwards in a fresh record.
            cotaAtual.elemento1 = p1;
            cotaAtual.texto = "#";
            r = pedir(estado, mascaraPontos, PosicionamentoCota::nota);
            if (r < 0) break;
            p2 = escolhido();
            if (p2.x == p1.x && p2.y == p1.y) continue;
            break;
        }
        if (r < 0) continue;
        Cota c;
        c.tipo = cotaAlinhada;
        c.texto = "#";
        c.elemento1 = p1;
        c.elemento2 = p2;
        const double angulo = std::atan2(p2.y - p1.y, p2.x - p1.x);
        // Ordered so that the dimension runs left to right: from (10, 0) to (0, 0) the angle is
        // pi, beyond pi/2, and the swap makes it run from (0, 0) to (10, 0).
        if (angulo < -piSistema / 2 || angulo > piSistema / 2) std::swap(c.elemento1, c.elemento2);
        cotaAtual = c;
        guardar(estado, cotaAtual);
    }
}

void cotarAnguloEntreRetas(EstadoJanela& estado) {
    for (;;) {
        if (pedir(estado, mascaraRetas) != 1) return;
        Elemento l1 = escolhido();
        const Vetor f1 = peNaReta(l1, pontoDe(cursorElementos[1]));
        if (pedir(estado, mascaraRetas) != 1) return;
        Elemento l2 = escolhido();
        const Vetor f2 = peNaReta(l2, pontoDe(cursorElementos[1]));
        Cota c;
        c.texto = "#";
        Vetor v;
        // Lines equal within 0.001 in all three values count as one line, and a crossing more than
        // 1000000 from the cursor counts as none: nearly parallel lines are then dimensioned as
        // parallel ones.
        const bool diferentes = std::fabs(l1.x - l2.x) > 0.001 || std::fabs(l1.y - l2.y) > 0.001 ||
                                std::fabs(l1.raio - l2.raio) > 0.001;
        const bool cruzam = diferentes && cruzarRetasDeslocadas(l1, 0, l2, 0, v) &&
                            comprimento(v - pontoDe(cursorElementos[0])) <= 1000000;
        // An angle switches the suffix on for itself; the earlier setting is put back after
        // `guardar`, whether the placement was accepted or refused.
        const bool comSufixo = parametrosTextoCota.comSufixo;
        if (cruzam) {
            // Both lines point from the vertex toward the clicked sides.
            if (abscissa(l1, f1) < abscissa(l1, v)) l1 = invertida(l1);
            // Positions are compared along the line's own direction: with the line running towards
            // +x, the vertex at 5 and the click at 2, 2 < 5 reverses it, so that it runs from the
            // vertex towards the click.
            if (abscissa(l2, f2) < abscissa(l2, v)) l2 = invertida(l2);
            c.tipo = cotaAngulo;
            // An angle carries the degree sign.
            parametrosTextoCota.comSufixo = true;
            parametrosTextoCota.sufixo = "\xC2\xB0";
        } else {
            const Vetor s = pontoNaReta(l1, l1.inicio);
            const Elemento segunda = l2;
            if (abscissa(l1, f1) < abscissa(l1, s)) l1 = invertida(l1);
            // Both lines are tested with the same two points, so they end up running the same way.
            // With the start at x = 2 and the click at x = 8, a first line towards +x stays, while
            // a second towards -x compares -8 < -2 and is reversed.
            if (abscissa(segunda, f1) < abscissa(segunda, s)) l2 = invertida(l2);
            c.tipo = cotaParalelas;
        }
        c.elemento1 = l1;
        c.elemento2 = l2;
        cotaAtual = c;
        guardar(estado, cotaAtual);
        parametrosTextoCota.comSufixo = comSufixo;
    }
}

void cotarComprimentoDoPerfil(EstadoJanela& estado) {
    for (;;) {
        if (pedir(estado, mascaraPerfis) != 1) return;
        Cota c;
        c.tipo = cotaComprimentoPerfil;
        c.texto = "#";
        c.elemento1 = criarPontoXY(cursorElementos[1].x, cursorElementos[1].y);
        c.elemento1.nome = referenciaSelecionada;
        c.elemento2 = c.elemento1;
        c.elemento2.nome = formatarPontoDoElemento(c.elemento2);
        cotaAtual = c;
        if (!guardar(estado, cotaAtual)) return;
    }
}

// Part diameter (13) and part length (14): once; a point on the axis asks again.
void cotarPecaDoPonto(EstadoJanela& estado, int32_t tipo) {
    for (;;) {
        if (pedir(estado, mascaraPontos) != 1) return;
        Cota c;
        c.tipo = tipo;
        c.texto = "#";
        c.elemento1 = escolhido();
        c.elemento2 = c.elemento1;
        // The second point is the mirror image across the X axis or the foot on the Y axis: (30,
        // 20) gives (30, -20) at a distance of 40, or (0, 20) at a distance of 30.
        if (tipo == cotaDiametroEixoX) c.elemento2.y = -c.elemento1.y;
        else c.elemento2.x = 0;
        if (c.elemento2.x == c.elemento1.x && c.elemento2.y == c.elemento1.y) continue;
        if (tipo == cotaDiametroEixoX && c.elemento1.y < 0) std::swap(c.elemento1, c.elemento2);
        cotaAtual = c;
        guardar(estado, cotaAtual);
        return;
    }
}

void cotarDiametroDoPonto(EstadoJanela& estado) { cotarPecaDoPonto(estado, cotaDiametroEixoX); }
void cotarPosicaoDoPonto(EstadoJanela& estado) { cotarPecaDoPonto(estado, cotaDistanciaEixoY); }

void cotarCoordenadaDoPonto(EstadoJanela& estado, bool x) {
    for (;;) {
        if (pedir(estado, mascaraPontos) != 1) return;
        Cota c;
        c.tipo = x ? cotaCoordenadaX : cotaCoordenadaY;
        c.texto = "#";
        c.elemento1 = escolhido();
        c.elemento2 = c.elemento1;
        (x ? c.elemento2.x : c.elemento2.y) = 0;
        if (c.elemento2.x == c.elemento1.x && c.elemento2.y == c.elemento1.y) continue;
        cotaAtual = c;
        if (!guardar(estado, cotaAtual)) return;
    }
}

}  // namespace

PosicionamentoCota modoPosicionamentoCota(int32_t tipo) {
    switch (tipo) {
        case cotaNota: return PosicionamentoCota::nota;
        case cotaRaio: return PosicionamentoCota::raio;
        case cotaDiametro: return PosicionamentoCota::diametro;
        case cotaAngulo:
        case cotaAnguloComplementar: return PosicionamentoCota::angulo;
        case cotaNotaVetor: return PosicionamentoCota::nenhum;
        case cotaReta: return PosicionamentoCota::reta;
        case cotaParalelas: return PosicionamentoCota::paralelas;
        case cotaComprimentoPerfil: return PosicionamentoCota::comprimentoPerfil;
        case cotaTexto: return PosicionamentoCota::texto;
        default: return PosicionamentoCota::entrePontos;
    }
}

// The work is done on the shared cotaAtual, because the mouse move updates that record while the
// pick waits. The tools here pass cotaAtual itself as `c`, and the copies then change nothing; any
// other record is copied in before the pick and back once accepted.
bool confirmarCota(EstadoJanela& estado, Cota& c, std::string& linha) {
    if (c.texto.empty() && c.tipo != cotaTexto) c.texto = "#";
    const PosicionamentoCota modo = modoPosicionamentoCota(c.tipo);
    // Written before the pick, so that the text already exists while it follows the cursor.
    if (c.tipo == cotaTexto && !escreverTextoLivre(c)) return false;
    cotaAtual = c;
    if (modo != PosicionamentoCota::nenhum) {
        int32_t mascara = mascaraPontos;
        const int32_t r = pedirSelecao(estado, mascara, static_cast<ModoPrevia>(modo));
        if (r < 0) {
            cotaAtual.marca = 0;
            atualizarTela();
            return false;
        }
        // The click fixes the placement where the cursor was.
        posicionarCotaNoCursor(modo, estado.interacao.teclasModificadoras);
        if (c.tipo == cotaTexto) {
            // The text stands at the point picked, or where the click was
            // when it picked none, named by its coordinates.
            Elemento lugar = r == 1 && !referenciaSelecionada.empty() ? escolhido() : Elemento{};
            if (lugar.nome.empty()) {
                lugar = criarPontoXY(cursorElementos[0].x, cursorElementos[0].y);
                lugar.nome = formatarPontoDoElemento(lugar);
            }
            cotaAtual.elemento1 = cotaAtual.elemento2 = lugar;
        }
    }
    // The text: a free text's is written already; the others' from the
    // dialog when it is shown for each dimension, else from its current
    // settings, except for a dimension placed again from the tree, which
    // keeps its own text (its inch mark, its words around the value).
    if (c.tipo != cotaTexto) {
        if (parametrosTextoCota.confirmar) {
            if (!mostrarDialogoCota()) {
                cotaAtual.marca = 0;
                atualizarTela();
                return false;
            }
        } else if (!redefinicaoEmCurso) {
            montarTextoCota(cotaAtual.texto);
        }
    }
    // The mark goes from -1, set while the dimension follows the cursor, to 1 once it is accepted;
    // a cancelled pick or dialog sets it to 0.
    cotaAtual.marca = 1;
    c = cotaAtual;
    linha = formatarTextoDaCota(c);
    referenciaSelecionada.clear();
    atualizarTela();
    return true;
}

void posicionarCotaNoCursor(PosicionamentoCota modo, int32_t teclas) {
    Cota& c = cotaAtual;
    const Vetor cursor = pontoDe(cursorElementos[0]);
    const Vetor p1 = pontoDe(c.elemento1), p2 = pontoDe(c.elemento2);
    // The return comes before any change, so the last placement and its mark stay. An empty second
    // element is left out of the test, since its coordinates are no dimensioned point.
    if (comprimento(cursor - p1) < 0.1 || (c.elemento2.tipo != tipoVazio && comprimento(cursor - p2) < 0.1)) return;
    switch (modo) {
        case PosicionamentoCota::texto:
            c.elemento1.x = c.elemento2.x = cursor.x;
            c.elemento1.y = c.elemento2.y = cursor.y;
            c.tipo = cotaTexto;
            break;
        case PosicionamentoCota::nota:
        case PosicionamentoCota::comprimentoPerfil:
            c.valor1 = cursor.x - p1.x;
            c.valor2 = cursor.y - p1.y;
            c.tipo = modo == PosicionamentoCota::nota ? cotaNota : cotaComprimentoPerfil;
            break;
        case PosicionamentoCota::raio:
        case PosicionamentoCota::diametro:
            c.valor3 = std::atan2(cursor.y - p1.y, cursor.x - p1.x);
            c.valor2 = comprimento(cursor - p1);
            c.tipo = modo == PosicionamentoCota::raio ? cotaRaio : cotaDiametro;
            break;
        case PosicionamentoCota::entrePontos: {
            // The kinds numbered from cotaDiametroEixoX upwards keep their type whatever keys are
            // held, so this test relies on the numeric order of the kinds. They still take the
            // offset and fraction of the aligned case.
            const bool derivado = c.tipo >= cotaDiametroEixoX;
            if ((teclas & 1) != 0 && !derivado) {
                if (p2.x == p1.x) break;
                c.valor1 = cursor.y - p1.y;
                // The offset is measured in Y from the first point, and the text's place is a
                // fraction of the X span: with points (0, 0) and (10, 4) and the cursor at (5,
                // 12), valor1 is 12 and valor2 is 0.5. Equal X values would divide by zero, hence
                // the break above.
                c.valor2 = (cursor.x - p1.x) / (p2.x - p1.x);
                c.tipo = cotaHorizontal;
            } else if ((teclas & 2) != 0 && !derivado) {
                const double v = (p1.x - cursor.x) * sinal(p2.y - p1.y);
                if (v == 0 || p2.y == p1.y) break;
                c.valor1 = v;
                c.valor2 = (cursor.y - p1.y) / (p2.y - p1.y);
                c.tipo = cotaVertical;
            } else if (comprimento(p2 - p1) > 0) {
                const double l = comprimento(p2 - p1);
                const Vetor u = (1 / l) * (p2 - p1);
                c.valor1 = cruzado(u, cursor - p1);
                // The position along the segment as a fraction of its length: points (0, 0) and
                // (10, 0) with the cursor at (4, 3) give 0.4. Values below 0 or above 1 lie beyond
                // the ends.
                c.valor2 = escalar(cursor - p1, u) / l;
                if (!derivado) c.tipo = cotaAlinhada;
            }
            break;
        }
        case PosicionamentoCota::angulo:
            c.valor1 = distanciaComSinal(c.elemento1, cursor);
            c.valor2 = distanciaComSinal(c.elemento2, cursor);
            c.tipo = teclas != 0 ? cotaAnguloComplementar : cotaAngulo;
            break;
        case PosicionamentoCota::reta: {
            const Elemento& l = c.elemento1;
            const double comprimentoReta = l.fim - l.inicio;
            c.valor1 = -distanciaComSinal(l, cursor);
            // A fraction along the line: from 2 to 12, a cursor at 7 gives (7 - 2) / 10 = 0.5. A
            // line of zero length keeps its former valor2.
            if (comprimentoReta != 0) c.valor2 = (abscissa(l, cursor) - l.inicio) / comprimentoReta;
            c.tipo = cotaReta;
            break;
        }
        case PosicionamentoCota::paralelas: {
            const Elemento& l1 = c.elemento1;
            const Vetor s1 = pontoNaReta(l1, l1.inicio), s2 = pontoNaReta(c.elemento2, c.elemento2.inicio);
            const double d = distanciaComSinal(l1, s2);
            if (d == 0) break;
            c.valor1 = sinal(d) * escalar(cursor - s1, direcaoDaReta(l1));
            // The fraction of the way from the first line to the second, positive towards the
            // second whichever side it lies on: with d = -20 and the cursor at -5, the result is
            // -1 * -5 / 20 = 0.25. A d of 0 has left above, as it would divide by zero.
            c.valor2 = sinal(d) * distanciaComSinal(l1, cursor) / std::fabs(d);
            c.tipo = cotaParalelas;
            break;
        }
        default: return;
    }
    // Also reached when a branch broke off early for want of a span; the values are then the
    // earlier ones, but the dimension still counts as following the cursor.
    c.marca = -1;
}

bool procurarCotaNoCursor() {
    const Documento& d = documentoAtual;
    const Vetor cursor = pontoDe(cursorElementos[0]);
    double melhor = std::numeric_limits<double>::infinity();
    int32_t achada = 0;
    for (int32_t n = 1; n <= d.maiorNumeroCota && n < static_cast<int32_t>(d.tabelaCotas.size()); ++n) {
        const Cota& c = d.tabelaCotas[static_cast<size_t>(n)];
        if (c.nome.empty() || !layerNaMascara(d.layersVisiveis, c.layer)) continue;
        const bool doAtual = c.layer == d.numeroLayerAtual;
        // The search covers one group at a time: dimensions of the current layer while
        // desenhandoLayerAtual is set, those of the other visible layers while it is not.
        if (doAtual != desenhandoLayerAtual) continue;
        const double distancia = comprimento(pontoDe(c.pontoTexto) - cursor);
        if (distancia < melhor) {
            melhor = distancia;
            achada = n;
        }
    }
    // The limit itself is excluded: with a tolerance of 2, a text point 6 away is refused.
    // cotaAtual is replaced on success alone, so a miss leaves the earlier record in place.
    if (achada == 0 || !(melhor < 3 * toleranciaSelecao)) return false;
    cotaAtual = d.tabelaCotas[static_cast<size_t>(achada)];
    return true;
}

bool executarBotaoCota(JanelaPrincipal& janela, const std::string& chave) {
    EstadoJanela& estado = janela.estadoProprio;
    janela.janela.superficie().definirHabilitada(true);
    janela.janela.superficie().darFoco();
    // The type symbol of the tool's kind of dimension.
    const CodigoMensagem simbolo = chave == "r4" ? 858 : (chave == "r5" || chave == "r12") ? 855 : chave == "r8" ? 856 : 0;
    // Set before the tool runs, because the dimension's text is composed during it; tools without
    // a symbol clear the one left by the tool before. The dialog key r9 leaves the symbol as it
    // is.
    if (chave != "r9") parametrosTextoCota.tipo = simbolo > 0 ? obterMensagemGeral(simbolo) : "";
    if (chave == "r9") {
        mostrarDialogoCota();
        return true;
    }
    if (chave == "r1") cotarCoordenadasDoPonto(estado);
    else if (chave == "r2") cotarDistanciaEntrePontos(estado);
    else if (chave == "r3") cotarComprimentoDaReta(estado);
    else if (chave == "r4") cotarRaio(estado);
    else if (chave == "r5") cotarDiametro(estado);
    else if (chave == "r6") cotarAnguloEntreRetas(estado);
    else if (chave == "r7") cotarTexto(estado);
    else if (chave == "r8") cotarComprimentoDoPerfil(estado);
    else if (chave == "r10") criarDetalhe(estado);
    else if (chave == "r11") cotarComentario(estado);
    else if (chave == "r12") cotarDiametroDoPonto(estado);
    else if (chave == "r13") cotarPosicaoDoPonto(estado);
    else if (chave == "r14") cotarCoordenadaDoPonto(estado, true);
    else if (chave == "r15") cotarCoordenadaDoPonto(estado, false);
    else return false;
    // Reached however the tool ended, so that the mark of a dimension still following the cursor
    // is cleared before the sketch is redrawn.
    cotaAtual.marca = 0;
    janela.redesenharEsboco();
    return true;
}

// The view tools of the sketch: cursor point and coordinates, the drags, the
// rubber band, the view-bar commands and view keys, the pick history.
#include "windows/view/ferramentas_vista.h"

#include "platform/widgets/formulario.h"

#include <algorithm>
#include <cmath>

#include "kernel/geometry/formatacao.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "language/interpretador.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "model/vistas.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"
#include "windows/view/temporarios.h"

namespace {

// Views are kept in single precision; the magnifier and key zoom compare
// their limits there.
constexpr float alturaMinimaTeclas = 0.1f;
// The limit is tested before the step, so one last step may pass it: a height just under 10000
// still grows to nearly 11000.
constexpr double alturaMaximaTeclas = 10000;
constexpr double fatorTeclas = 1.1;
// Far beyond any drawing, and well inside single precision: the view's
// height stays a number that every pixel conversion can take.
constexpr double alturaMaximaVista = 1e30;

// The clamp works in double precision before the narrowing, so an oversized height cannot become
// infinite in the float.
float alturaDentroDosLimites(double altura) {
    return static_cast<float>(std::clamp(altura, static_cast<double>(alturaMinimaTeclas), alturaMaximaVista));
}


// An angle in degrees brought back within -180..180 after one step.
float dentroDeMeiaVolta(double graus) {
    // One correction of a full turn is enough while the input lies within -540..540: 190 becomes
    // -170, and exactly 180 stays as it is.
    if (graus > 180) graus -= 360;
    if (graus < -180) graus += 360;
    return static_cast<float>(graus);
}

void centrarNoCursor() {
    Vista& v = vistaEmUso();
    v.centroX = static_cast<float>(cursorElementos[0].x);
    v.centroY = static_cast<float>(cursorElementos[0].y);
}

}  // namespace

// ---------------------------------------------------------------- pick history

void empilharSelecao(InteracaoCroqui& interacao) {
    // Copying runs from the oldest level down to the newest, so each record is read before it is
    // overwritten. What was in level 6 is lost, and the cursor record stays in place 0 as well as
    // in place 1.
    for (size_t k = 6; k >= 1; --k) {
        cursorElementos[k] = cursorElementos[k - 1];
        interacao.historicoSelecao[k] = interacao.historicoSelecao[k - 1];
        interacao.historicoEstadosSelecao[k] = interacao.historicoEstadosSelecao[k - 1];
    }
    interacao.historicoSelecao[0] = elementoAtual;
    interacao.historicoEstadosSelecao[0] = interacao.estadoSelecao;
}

void desempilharSelecao(InteracaoCroqui& interacao) {
    elementoAtual = interacao.historicoSelecao[0];
    interacao.estadoSelecao = interacao.historicoEstadosSelecao[0];
    // Here the copy runs upwards for the same reason. Level 6 is not cleared, so taking back more
    // than was saved repeats the oldest entry. The cursor record comes back too, undoing what was
    // changed in it since the save.
    for (size_t k = 0; k <= 5; ++k) {
        cursorElementos[k] = cursorElementos[k + 1];
        interacao.historicoSelecao[k] = interacao.historicoSelecao[k + 1];
        interacao.historicoEstadosSelecao[k] = interacao.historicoEstadosSelecao[k + 1];
    }
}

void posicionarCursorTela(InteracaoCroqui& interacao, void* controle, int x, int y) {
    interacao.pontoCursorTela = plataforma::pontoNaTela(controle, x, y);
    plataforma::definirPosicaoPonteiroTela(interacao.pontoCursorTela);
}

void confirmarSelecao(InteracaoCroqui& interacao, SelecaoCroqui& selecao) {
    interacao.estadoSelecao = 0;
    const Elemento& cursor = cursorElementos[0];
    // The order sets the priority: a choice from the list beats a hit under the cursor, and the
    // first entry of either list is taken.
    if (!selecao.elementosEscolhidos.empty()) {
        elementoAtual = selecao.elementosEscolhidos[0];
    } else if (!selecao.elementosSobCursor.empty()) {
        elementoAtual = selecao.elementosSobCursor[0];
    } else {
        elementoAtual = cursor;
        if (cursor.marcaTrabalho != '+') elementoAtual.tipo = 0;
        // The rounded position is written only when there is no candidate; picking an element
        // leaves the earlier values in place.
        interacao.xSelecao = arredondarXNaGrade(cursor.x);
        interacao.ySelecao = arredondarYNaGrade(cursor.y);
    }
    // With two or more candidates the list stays for the choice.
    if (numListaSelecao(selecao) < 2) selecao.listaSelecao.assign(1, elementoAtual);
    // The picked record's name is the reference the tools write.
    referenciaSelecionada = elementoAtual.nome;
    // The cursor takes over the picked name, replacing the coordinate text it had until now.
    cursorElementos[0].nome = referenciaSelecionada;
}

// ---------------------------------------------------------------- cursor

void mostrarCoordenadasCursor(InteracaoCroqui& interacao, double u, double v, double w, double z) {
    const Vista& vista = vistaEmUso();
    std::string& x = interacao.textoCoordenadaX;
    std::string& y = interacao.textoCoordenadaY;
    x = formatarComprimento(arredondarXNaGrade(u));
    // A cosine near 0 means the view is edge-on: the y direction cannot be read from it, so the
    // second text shows z.
    if (std::fabs(vista.cosMenosB) > 0.0001f) {
        y = formatarCoordenadaY(arredondarYNaGrade(v));
    } else {
        // The exact comparison works because the side view commands store -90 itself. In that view
        // the horizontal direction is y, so the first text shows the unturned y.
        if (vista.anguloA == -90) x = formatarCoordenadaY(arredondarYNaGrade(w));
        y = formatarCoordenadaY(arredondarYNaGrade(z));
    }
}

void atualizarCursorEsboco(InteracaoCroqui& interacao, double x, double y) {
    // The pixel the pointer is on is counted from 1 by the conversion, so the
    // point is the one drawn at that pixel.
    double vx = converterColunaParaVista(std::nearbyint(x) + 1);
    double vy = converterLinhaParaVista(std::nearbyint(y) + 1);
    double vz = 0;
    // The three values are converted in place: view coordinates go in and world coordinates come
    // out.
    converterVistaParaMundo(vx, vy, vz);
    Elemento& cursor = cursorElementos[0];
    cursor.x = vx;
    cursor.y = vy;
    cursor.definirZ(vz);
    const Documento& d = documentoAtual;
    // With no valid current origin these zeros stay, and the texts show world coordinates.
    double ox = 0, oy = 0, a = 0;
    if (d.origemAtual >= 0 && d.origemAtual < static_cast<int32_t>(d.tabelaOrigens.size())) {
        const Elemento& origem = d.tabelaOrigens[static_cast<size_t>(d.origemAtual)];
        ox = origem.x;
        oy = origem.y;
        a = origem.inicio;
    }
    const double dx = vx - ox, dy = vy - oy;
    // This turns the offset back by the origin's angle. With the origin at (10, 0) turned 90
    // degrees, the point (10, 5) has dx 0 and dy 5, which gives u = 5 and v = 0.
    const double u = dx * std::cos(a) + dy * std::sin(a);
    const double v = dy * std::cos(a) - dx * std::sin(a);
    mostrarCoordenadasCursor(interacao, u, v, dy, vz);
    // The name is built from the grid-rounded texts, while the cursor record itself keeps the
    // unrounded position.
    cursor.nome = formatarPar(interacao.textoCoordenadaX, interacao.textoCoordenadaY);
}

// The search first finds the best point for x and for y separately, then moves the cursor. With P1
// at (10, 40), P2 at (30, 5) and the cursor at (10.2, 5.1), a tolerance above 0.2 puts the cursor
// at (10, 5), named from P1 in x and P2 in y.
void alinharCursorComPontos(InteracaoCroqui& interacao, const std::vector<Elemento>& pontos) {
    Elemento& cursor = cursorElementos[0];
    InteracaoCroqui& i = interacao;
    i.linhaTemporariaA.marca = 0;
    i.linhaTemporariaB.marca = 0;
    // A coordinate that finds no partner keeps the cursor's own value.
    i.pontoAlinhado.x = cursor.x;
    i.pontoAlinhado.y = cursor.y;
    i.pontoAlinhado.nome = cursor.nome;
    i.textoCoordenadaX.clear();
    i.textoCoordenadaY.clear();
    constexpr double empate = 0.001;
    struct Melhor {
        const Elemento* ponto;
        double perto, longe;  // distance in the aligned coordinate and in the other
    };
    // The tolerance is the first distance to beat, so a point clearly farther away is not taken
    // and the pointer stays null.
    Melhor emX{nullptr, toleranciaSelecao, valorAusente}, emY{nullptr, toleranciaSelecao, valorAusente};
    const auto examinar = [&](const Elemento& p) {
        const double ax = std::fabs(cursor.x - p.x), ay = std::fabs(cursor.y - p.y);
        const auto melhora = [](const Melhor& m, double perto, double longe) {
            // Distances of 0.5000 and 0.5004 count as equal, and then the other coordinate
            // decides. If that is no better by more than 0.001 either, the point examined earlier
            // stays, which favours the snap points.
            return perto < m.perto - empate || (std::fabs(perto - m.perto) <= empate && longe < m.longe - empate);
        };
        if (melhora(emX, ax, ay)) emX = {&p, ax, ay};
        if (melhora(emY, ay, ax)) emY = {&p, ay, ax};
    };
    // Both searches finish before the cursor is moved, so each measures from the pointer's real
    // position. The best points are kept as pointers into the two lists, which must not change
    // until the end of the function.
    for (const Elemento& p : pontos) examinar(p);
    // Free entries of the table are no points.
    for (const Elemento& p : documentoAtual.tabelaPontos)
        if (p.tipo != tipoVazio) examinar(p);
    const auto alinhar = [&](const Melhor& m, bool emx) {
        if (!m.ponto) return;
        const Elemento& p = *m.ponto;
        (emx ? i.referenciaAlinhamentoX : i.referenciaAlinhamentoY) = p;
        (emx ? i.pontoAlinhado.x : i.pontoAlinhado.y) = emx ? p.x : p.y;
        Elemento& linha = emx ? i.linhaTemporariaA : i.linhaTemporariaB;
        // The guide is shown only if the line could be made. When the x guide is built, the
        // aligned point still has the cursor's y, because y is aligned in the second call.
        if (criarRetaPorDoisPontos(p, i.pontoAlinhado, linha) == 0) linha.marca = -1;
        (emx ? cursor.x : cursor.y) = emx ? p.x : p.y;
        (emx ? i.textoCoordenadaX : i.textoCoordenadaY) = (emx ? "x" : "y") + p.nome;
    };
    alinhar(emX, true);
    alinhar(emY, false);
    cursor.nome = formatarPar(i.textoCoordenadaX, i.textoCoordenadaY);
    if (emX.ponto && emY.ponto) {
        // This mark tells confirmarSelecao that the position is fixed by reference points, so the
        // picked record keeps its kind.
        cursor.marcaTrabalho = '+';
        // The addresses are compared, so two records with equal coordinates still count as two
        // points. With one point for both, the guides would add nothing and are hidden.
        if (emX.ponto == emY.ponto) {
            cursor.nome = emX.ponto->nome;
            i.linhaTemporariaA.marca = 0;
            i.linhaTemporariaB.marca = 0;
        }
    } else {
        // The mark must be taken back here, or a lock from an earlier move would still count at
        // the next pick.
        cursor.marcaTrabalho = ' ';
    }
}

// ---------------------------------------------------------------- drags

void arrastarDeslocamento(InteracaoCroqui& interacao) {
    // Both pointer positions must be up to date before the call, since only their difference is
    // used.
    const InteracaoCroqui& i = interacao;
    deslocarVistaPixels(i.xMouse - i.xMouseAnterior, i.yMouse - i.yMouseAnterior);
    redesenhar();
}

void arrastarRotacao(InteracaoCroqui& interacao) {
    const InteracaoCroqui& i = interacao;
    Vista& v = vistaEmUso();
    const double raio = circuloVista.raio;
    // The radius is a divisor below; without a positive one there is no angle to work out.
    if (!(raio > 0)) return;
    const double dx = (i.xMouseAnterior - i.xMouse) * v.escala;
    const double dy = (i.yMouse - i.yMouseAnterior) * v.escala;
    // The pointer's path is taken as an arc on the view circle: 50 units at a radius of 100 are
    // 0.5 radians, about 28.6 degrees.
    const double da = dx / raio * 180 / piSistema, db = dy / raio * 180 / piSistema;
    // Below the middle the drawing turns the other way, so that it follows
    // the pointer round the centre.
    v.anguloA = dentroDeMeiaVolta(i.yMouse > v.alturaPixels / 2 ? v.anguloA - da : v.anguloA + da);
    v.anguloB = dentroDeMeiaVolta(v.anguloB + db);
    redesenhar();
}

void arrastarAmpliacao(InteracaoCroqui& interacao) {
    const InteracaoCroqui& i = interacao;
    Vista& v = vistaEmUso();
    // Pixel rows grow downwards, so dragging down gives a positive step, a smaller height and a
    // closer view.
    const double dy = (i.yMouse - i.yMouseAnterior) * v.escala;
    // The height stays positive: past 0 the view would turn inside out.
    v.altura = alturaDentroDosLimites(v.altura - dy);
    redesenhar();
}

// ---------------------------------------------------------------- rubber band

void desenharElastico(bool desenhar, double x1, double y1, double x2, double y2) {
    plataforma::Superficie* s = contextoDesenho().superficie;
    // Without auto-redraw there is no stored image to restore from, so nothing is drawn or taken
    // away.
    if (!s || !s->autoRedraw()) return;
    // The refresh takes the band of the last move away with the other marks
    // of the screen, which it draws again.
    atualizarTela();
    if (!desenhar) return;
    // The pen settings are kept here and put back at the end, because the drawing context is
    // shared with the other drawers.
    const int32_t modo = contextoDesenho().modoCaneta, cor = contextoDesenho().corCaneta, largura = contextoDesenho().larguraCaneta, estilo = contextoDesenho().estiloCaneta;
    // With auto-redraw off the lines reach the screen but not the stored image, so the next
    // refresh removes them.
    s->definirAutoRedraw(false);
    contextoDesenho().modoCaneta = plataforma::modoXor;
    // Combining the colour with the background first cancels the background in XOR mode: over
    // empty ground the line shows in the system colour itself.
    contextoDesenho().corCaneta = parametrosSistema.coresSistema[8] ^ corDeFundo();
    contextoDesenho().larguraCaneta = 1;
    contextoDesenho().estiloCaneta = 0;
    aplicarCaneta(1);
    const int32_t ax = arredondarPixel(x1), ay = arredondarPixel(y1);
    const int32_t bx = arredondarPixel(x2), by = arredondarPixel(y2);
    if (cursorElementos[0].marca == 0) {
        s->linha(0, by, s->largura(), by);
        s->linha(bx, 0, bx, s->altura());
    } else {
        s->linha(ax, ay, bx, ay);
        s->linha(bx, ay, bx, by);
        s->linha(bx, by, ax, by);
        s->linha(ax, by, ax, ay);
    }
    contextoDesenho().modoCaneta = modo;
    contextoDesenho().corCaneta = cor;
    contextoDesenho().larguraCaneta = largura;
    contextoDesenho().estiloCaneta = estilo;
    // Changing the fields alone does not restore the pen; it has to be applied again.
    aplicarCaneta(1);
    // Auto-redraw must come back on, or the test at the top would turn away the next call.
    s->definirAutoRedraw(true);
}

// ---------------------------------------------------------------- commands

void concluirJanelaZoom(InteracaoCroqui& interacao) {
    // The band is taken away before the view changes, as its pixels belong to the old one.
    desenharElastico(false, 0, 0, 0, 0);
    interacao.cantoFinal = cursorElementos[0];
    const Elemento& a = interacao.cantoInicial;
    const Elemento& b = interacao.cantoFinal;
    double ax, ay, az, bx, by, bz;
    // The corners are stored in world coordinates, but the window is fitted in view coordinates,
    // so both are turned first. Their depth is not used.
    rotacionarParaVista(a.x, a.y, 0, ax, ay, az, 1);
    rotacionarParaVista(b.x, b.y, 0, bx, by, bz, 1);
    ampliarJanela(ax, ay, bx, by);
    interacao.modoJanela = 0;
    redesenhar();
    // The tool ends here, but the pick state saved when it started is not taken back in this
    // function.
    interacao.estadoFerramenta = 0;
    cursorElementos[0].marca = 0;
    cursorElementos[0].tipo = 0;
}

FimComandoVista executarComandoVista(InteracaoCroqui& interacao, const std::string& chave) {
    // The save is matched by one take-back on each path below except those that start a mouse
    // tool. A new command that returns early has to keep this balance.
    empilharSelecao(interacao);
    apagarTemporarios();
    interacao.modoJanela = 1;
    // The cursor record is cleared only after it was saved, so the take-back restores its kind and
    // mark.
    cursorElementos[0].tipo = 0;
    cursorElementos[0].marca = 0;
    Vista& v = vistaEmUso();
    FimComandoVista fim = FimComandoVista::soltar;
    // The mouse tools keep the pick state saved until they end.
    const auto iniciarFerramenta = [&interacao](int32_t estado) {
        // The window mode set above stays at 1, so the tool keeps the mouse after the return.
        interacao.estadoFerramenta = estado;
        return FimComandoVista::ferramenta;
    };
    if (chave == "r1") return iniciarFerramenta(1);
    if (chave == "r6") return iniciarFerramenta(3);
    if (chave == "r7") return iniciarFerramenta(4);
    if (chave == "r8") return iniciarFerramenta(5);
    if (chave == "r2") {
        // Two presses double the height shown. The limit is applied before the value is narrowed
        // to a float.
        v.altura = static_cast<float>(std::min(v.altura * std::sqrt(2.0), alturaMaximaVista));
    } else if (chave == "r4") {
        enquadrarTudo();
    } else if (chave == "r5") {
        voltarVista();
    } else if (chave == "r9") {
        // The counter runs from 1 to 7 and then starts again at 1. Steps 1 to 4 are the tilted
        // views; 5 to 7 replace one or both angles to look straight along an axis.
        interacao.contadorVistasIso = interacao.contadorVistasIso + 1 > 7 ? 1 : interacao.contadorVistasIso + 1;
        v.anguloB = -60;
        switch (interacao.contadorVistasIso) {
            case 1: v.anguloA = -30; break;
            case 2: v.anguloA = 30; break;
            case 3: v.anguloA = 150; break;
            case 4: v.anguloA = -150; break;
            case 5: v.anguloA = 0; v.anguloB = -90; break;
            case 6: v.anguloA = -90; v.anguloB = -90; break;
            default: v.anguloA = 0; v.anguloB = 0; break;
        }
    } else if (chave == "r10" || chave == "r11" || chave == "r12") {
        // Setting the counter to 0 makes the next r9 begin with the first tilted view.
        interacao.contadorVistasIso = 0;
        v.anguloA = chave == "r12" ? -90 : 0;
        v.anguloB = chave == "r10" ? 0 : -90;
        prepararVista();
    } else if (chave == "r13" || chave == "r21") {
        // The toggles change nothing here; the common end redraws, and the button keeps its state.
        fim = FimComandoVista::manter;
    } else if (chave == "r19") {
        // The fill redraws by itself; the button comes up afterwards.
        colorirPecasDaChapa();
        interacao.modoJanela = 0;
        desempilharSelecao(interacao);
        return FimComandoVista::soltar;
    } else if (chave == "r16" || chave == "r20") {
        // The manual is the window's; collision control belongs to nesting,
        // which reads the button as it is left.
        interacao.modoJanela = 0;
        interacao.estadoFerramenta = 0;
        desempilharSelecao(interacao);
        return chave == "r16" ? FimComandoVista::soltar : FimComandoVista::manter;
    }
    // Keys that match no branch also come through here and cause a plain redraw.
    interacao.modoJanela = 0;
    interacao.estadoFerramenta = 0;
    redesenhar();
    desempilharSelecao(interacao);
    return fim;
}

bool executarSetaVista(int32_t codigo) {
    if (codigo < 37 || codigo > 40) return false;
    Vista& v = vistas[0];
    // The step follows the zoom: a view 200 high moves by 20.
    const float passo = v.altura / 10;
    switch (codigo) {
        // The centre moves against the drawing, so the drawing slides the way the arrow points.
        // Code 37 is left, 38 up, 39 right and 40 down.
        case 37: v.centroX += passo; break;
        case 38: v.centroY -= passo; break;
        case 39: v.centroX -= passo; break;
        default: v.centroY += passo; break;
    }
    redesenhar();
    atualizarTela();
    return true;
}

bool executarTeclaVista(const std::string& tecla, bool& lupaLigada, double& escalaLupa) {
    Vista& v = vistaEmUso();
    const double mx = cursorElementos[0].x, my = cursorElementos[0].y;
    if (tecla == "Z" || tecla == "X") {
        const bool aproximar = tecla == "Z";
        if (aproximar ? v.altura > alturaMinimaTeclas : v.altura < alturaMaximaTeclas) {
            const double f = aproximar ? 1 / fatorTeclas : fatorTeclas;
            v.altura = static_cast<float>(v.altura * f);
            // The centre moves towards or away from the cursor so that the point under it stays
            // put. With the cursor at 100 and the centre at 60, zooming in gives 100 - 40 / 1.1,
            // about 63.6.
            v.centroX = static_cast<float>(mx - (mx - v.centroX) * f);
            v.centroY = static_cast<float>(my - (my - v.centroY) * f);
        }
    } else if (tecla == " ") {
        // During a program run the key counts as handled, but the magnifier and the view stay as
        // they are.
        if (linhaCorrente.executandoPrograma) return true;
        lupaLigada = !lupaLigada;
        if (escalaLupa == 0) escalaLupa = 5;
        if (lupaLigada) {
            // View 6 holds the view from before the magnifier, so anything else that writes to it
            // meanwhile would change what comes back. At scale 5 a height of 200 becomes 40.
            vistas[6] = v;
            v.altura = static_cast<float>(v.altura / escalaLupa);
        } else {
            v = vistas[6];
        }
        // Centring applies in both directions: switching off brings back the old size and angles,
        // but around the cursor's place.
        centrarNoCursor();
    } else if (tecla == "\\" || tecla == "C") {
        centrarNoCursor();
    } else if (tecla == "V") {
        enquadrarTudo();
    } else {
        // An unknown key leaves before the redraw, so the caller can handle it in another way.
        return false;
    }
    redesenhar();
    atualizarTela();
    return true;
}

// The standard shape following the cursor while it is placed: the shape
// builders of the statements run on the cursor's dimensions into a profile
// of the preview's own, drawn over the shown image at every move.
#include "windows/view/previa_forma.h"

#include <cmath>

#include "kernel/geometry/elementos.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/widgets/superficie.h"
#include "statements/geometry/entrada_pontos.h"
#include "statements/profiles/formas_circulares.h"
#include "statements/profiles/formas_padrao.h"
#include "statements/profiles/secoes_catalogo.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "windows/view/selecao.h"
#include "kernel/geometry/formatacao.h"
#include "model/selecao.h"

Perfil perfilEmDefinicao;
int32_t previaAtiva = 0;
double larguraForma = 0;
double alturaForma = 0;

namespace {

Elemento primeiraEscolhaForma;
bool colocandoForma = false;
bool baseMovida = false;
constexpr int32_t ladosElipse = 64;

double anguloDaOrigem() {
    const Documento& d = documentoAtual;
    if (d.origemAtual < 0 || static_cast<size_t>(d.origemAtual) >= d.tabelaOrigens.size()) return 0;
    return d.tabelaOrigens[static_cast<size_t>(d.origemAtual)].inicio;
}

// The ellipse of the preview as a polygon of many sides: close enough to
// the arcs the statement builds, and cheap at every cursor move.
void construirElipsePrevia(const Elemento& c, double a, double b, double angulo, Perfil& perfil) {
    perfil.elementosAtivos = 0;
    perfil.elementos.clear();
    const double t = angulo + anguloDaOrigem();
    const double ux = std::cos(t), uy = std::sin(t);
    auto ponto = [&](int k) {
        const double tau = doisPiSistema * k / ladosElipse;
        const double p = a * std::cos(tau), q = b * std::sin(tau);
        return criarPontoXY(c.x + p * ux - q * uy, c.y + p * uy + q * ux);
    };
    for (int k = 0; k < ladosElipse; ++k) acrescentarRetaTangente(ponto(k), ponto(k + 1), perfil);
}

}  // namespace

bool ehModoPreviaForma(ModoPrevia modo) {
    switch (modo) {
        case ModoPrevia::retangulo:
        case ModoPrevia::formaRetangulo:
        case ModoPrevia::formaCirculo:
        case ModoPrevia::formaOblongo:
        case ModoPrevia::formaElipse:
        case ModoPrevia::formaChaveta:
        case ModoPrevia::formaMeiaLua:
        case ModoPrevia::formaSetor:
        case ModoPrevia::formaOblongoCircular:
        case ModoPrevia::formaSecaoI:
        case ModoPrevia::formaSecaoT:
        case ModoPrevia::formaSecaoL:
        case ModoPrevia::formaRetanguloCentro: return true;
        default: return false;
    }
}

void prepararPreviaForma(ModoPrevia modo, const Elemento& ponto) {
    const double w = larguraForma, h = alturaForma, a = anguloForma;
    // A circle takes its radius from the cursor's offset along the shape
    // alone: level with the centre (where a grid snap keeps a sideways move)
    // it still has a size. The other shapes need both.
    if (modo == ModoPrevia::formaCirculo ? w == 0 : (w == 0 || h == 0)) return;
    const double r = std::hypot(w, h);
    Perfil& p = perfilEmDefinicao;
    switch (modo) {
        case ModoPrevia::retangulo:
        case ModoPrevia::formaRetangulo: construirRetangulo(ponto, w, h, 0, a, p, false); break;
        case ModoPrevia::formaRetanguloCentro: {
            // The picked point is the centre: the builder starts from the corner.
            const double t = a + anguloDaOrigem();
            const double ux = std::cos(t), uy = std::sin(t);
            construirRetangulo(criarPontoXY(ponto.x - w * ux + h * uy, ponto.y - w * uy - h * ux), 2 * w, 2 * h, 0, a, p,
                               false);
            break;
        }
        case ModoPrevia::formaCirculo:
            construirCirculoOblongo(ponto, 2 * std::fabs(w), 2 * std::fabs(w), a, p, 0);
            break;
        case ModoPrevia::formaOblongo: {
            double base = 2 * std::fabs(w), diametro = 2 * std::fabs(h), angulo = a;
            if (base < diametro) std::swap(base, diametro), angulo += meioPiSistema;
            construirCirculoOblongo(ponto, base, diametro, angulo, p, 0);
            break;
        }
        case ModoPrevia::formaElipse: construirElipsePrevia(ponto, std::fabs(w), std::fabs(h), a, p); break;
        case ModoPrevia::formaChaveta:
            construirPFCHAV(ponto, 4 * std::fabs(h), std::fabs(w) - 2 * std::fabs(h), 2 * std::fabs(h), 0, 0,
                            a + (w < 0 ? piSistema : 0), p, 0);
            break;
        case ModoPrevia::formaMeiaLua:
        case ModoPrevia::formaSetor: {
            const bool setor = modo == ModoPrevia::formaSetor;
            double angulo = a + (w < 0 ? piSistema : 0);
            if (w * h < 0) angulo -= meioPiSistema;
            const double lado = w * h > 0 ? std::fabs(w) : std::fabs(h);
            construirMEIALUA(ponto, 2 * r, setor ? 2 * lado : lado + r, 0, angulo, p, 0, setor);
            break;
        }
        case ModoPrevia::formaOblongoCircular:
            construirOBLCIR(ponto, 3 * r / 4, r / 2, std::atan2(h, w), a, p, 0);
            break;
        case ModoPrevia::formaSecaoI:
        case ModoPrevia::formaSecaoT:
        case ModoPrevia::formaSecaoL: {
            MedidasSecao m;
            m.base = w, m.altura = h, m.largura = w / 4, m.espessura = h / 4, m.angulo = a;
            if (modo == ModoPrevia::formaSecaoI) construirPerfilI(ponto, m, p);
            else if (modo == ModoPrevia::formaSecaoT) construirPerfilT(ponto, m, p);
            else construirPerfilL(ponto, m, p);
            break;
        }
        default: break;
    }
    previaAtiva = -1;
}

void iniciarPreviaForma(const Elemento& primeiraEscolha) {
    primeiraEscolhaForma = primeiraEscolha;
    colocandoForma = true;
    baseMovida = false;
    larguraForma = alturaForma = 0;
    perfilEmDefinicao = Perfil{};
    previaAtiva = 0;
}

void seguirCursorComForma(ModoPrevia modo, double x, double y) {
    if (!colocandoForma || !ehModoPreviaForma(modo)) return;
    // The dimensions along and across the shape's angle, in the frame of
    // the origin in force (the frame the builders turn by).
    const double t = anguloForma + anguloDaOrigem();
    const double dx = x - primeiraEscolhaForma.x, dy = y - primeiraEscolhaForma.y;
    larguraForma = dx * std::cos(t) + dy * std::sin(t);
    alturaForma = dy * std::cos(t) - dx * std::sin(t);
    prepararPreviaForma(modo, primeiraEscolhaForma);
    // A zero dimension builds nothing: the last shape stays on show.
    if (perfilEmDefinicao.elementosAtivos > 0) previaAtiva = -1;
}

const Elemento& primeiraEscolhaDaForma() { return primeiraEscolhaForma; }

bool baseDaFormaMovida() { return baseMovida; }

void moverBaseDaForma(double x, double y) {
    if (!colocandoForma) return;
    const double t = anguloForma + anguloDaOrigem();
    const double c = std::cos(t), s = std::sin(t), u = larguraForma, v = alturaForma;
    Elemento b;
    b.tipo = tipoPonto;
    b.x = arredondarXNaGrade(x - u * c + v * s);
    b.y = arredondarYNaGrade(y - u * s - v * c);
    // Named as the cursor is: in the frame of the origin in force.
    const Documento& d = documentoAtual;
    double ox = 0, oy = 0, a = 0;
    if (d.origemAtual >= 0 && static_cast<size_t>(d.origemAtual) < d.tabelaOrigens.size()) {
        const Elemento& o = d.tabelaOrigens[static_cast<size_t>(d.origemAtual)];
        ox = o.x, oy = o.y, a = o.inicio;
    }
    const double dx = b.x - ox, dy = b.y - oy;
    b.nome = formatarPar(formatarComprimento(dx * std::cos(a) + dy * std::sin(a)),
                         formatarCoordenadaY(dy * std::cos(a) - dx * std::sin(a)));
    primeiraEscolhaForma = b;
    baseMovida = true;
    cursorElementos[1].x = b.x;
    cursorElementos[1].y = b.y;
    cursorElementos[1].nome = b.nome;
    referenciaSelecionada = b.nome;
}

void encerrarPreviaForma() {
    const bool havia = previaAtiva != 0;
    colocandoForma = false;
    previaAtiva = 0;
    perfilEmDefinicao = Perfil{};
    if (havia && contextoDesenho().superficie) contextoDesenho().superficie->atualizar();
}

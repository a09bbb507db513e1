// The entry geometry of profiles: the rebuilding of a profile around its
// lead, and the nearest points of two profiles.
#include "kernel/profiles/geometria_entrada.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "kernel/geometry/distancia_tracos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/emprestimo_linha.h"
#include "kernel/profiles/indice_caixas.h"
#include "kernel/profiles/pecas_elemento.h"
#include "kernel/profiles/perfis.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/memoria.h"

namespace {

constexpr char marcaLead = 'G';

Elemento ponto(double x, double y) { return criarPontoXYZ(x, y, 0); }

// The element moved sideways by d (a line's distance, an arc's radius).
Elemento deslocar(const Elemento& e, double d) {
    Elemento r = e;
    r.raio += d;
    return r;
}

Elemento pe(const Elemento& p, const Elemento& e) {
    Elemento f;
    projetarPontoNoElemento(p, e, f);
    return ponto(f.x, f.y);
}

// The coordinates of the end that extremoDoElemento gives, without a point
// record: the contour checks ask for every end of every element.
void coordenadasDoExtremo(int32_t qual, const Elemento& e, double& x, double& y) {
    x = 0;
    y = 0;
    if (e.tipo == tipoPonto || e.tipo == tipoCirculo || tipoComoReta(e.tipo)) obterCoordenadasDoElemento(qual, e, x, y);
}

Elemento meio(const Elemento& a, const Elemento& b) { return ponto((a.x + b.x) / 2, (a.y + b.y) / 2); }

// The crossing of a and b nearer to `perto`, in `r`; false when they do not cross.
bool cruzamento(const Elemento& a, const Elemento& b, const Elemento& perto, Elemento& r) {
    Elemento s1, s2;
    int32_t mascara = 0;
    double tol = 0;
    const int32_t n = calcularIntersecaoDeElementos(a, b, s1, s2, mascara, tol, true);
    if (n < 1) return false;
    const double d1 = std::hypot(s1.x - perto.x, s1.y - perto.y), d2 = std::hypot(s2.x - perto.x, s2.y - perto.y);
    r = n > 1 && d2 < d1 ? ponto(s2.x, s2.y) : ponto(s1.x, s1.y);
    return true;
}

Elemento marcado(Elemento e) {
    e.marcaEntrada = marcaLead;
    return e;
}

Elemento arcoLead(const Elemento& centro, double raio, double de, double ate, double auxiliar) {
    Elemento a = ponto(centro.x, centro.y);
    a.tipo = tipoCirculo;
    a.raio = raio;
    a.inicio = de;
    a.fim = ate;
    normalizarAngulosArco(a);
    a.definirValorAuxiliar(auxiliar);
    return marcado(a);
}

Elemento retaLead(const Elemento& de, const Elemento& ate, double auxiliar) {
    Elemento r;
    criarRetaPorDoisPontos(de, ate, r);
    r.definirValorAuxiliar(-auxiliar);
    return marcado(r);
}

void marcarInicioAberto(Perfil& perfil, double comprimento) {
    if (perfil.elementosAtivos < 1) return;
    size_t i = perfil.elementos[0].tipo == tipoPonto && perfil.elementosAtivos > 1 ? 1 : 0;
    Elemento& e = perfil.elementos[i];
    Elemento copia = e;
    if (elementoComComprimento(e) && calcularComprimentoDoElemento(copia) > comprimento) {
        const Elemento corte = calcularPontoADistanciaNoElemento(e, extremoDoElemento(1, e), comprimento);
        Elemento primeiro = e, segundo = e;
        ajustarLimiteDoElemento(2, primeiro, corte, true);
        ajustarLimiteDoElemento(1, segundo, corte, true);
        perfil.elementos.resize(static_cast<size_t>(perfil.elementosAtivos));
        perfil.elementos[i] = primeiro;
        perfil.elementos.insert(perfil.elementos.begin() + static_cast<std::ptrdiff_t>(i + 1), segundo);
        ++perfil.elementosAtivos;
    }
    perfil.elementos[i].marcaEntrada = marcaLead;
}

}  // namespace

double calcularMenorDistanciaPerfis(const Perfil& a, const Perfil& b, Elemento& pontoA, Elemento& pontoB) {
    // Profiles however far apart are measured.
    double melhor = std::numeric_limits<double>::infinity();
    auto guardar = [&](double d, const Elemento& pa, const Elemento& pb) {
        if (d < melhor) {
            melhor = d;
            pontoA = pa;
            pontoB = pb;
        }
    };
    const int32_t na = emUso(a);
    const int32_t nb = emUso(b);
    for (int32_t i = 0; i < na; ++i)
        for (int32_t j = 0; j < nb; ++j) {
            const Elemento pa = extremoDoElemento(1, a.elementos[static_cast<size_t>(i)]);
            const Elemento pb = extremoDoElemento(1, b.elementos[static_cast<size_t>(j)]);
            guardar(std::hypot(pa.x - pb.x, pa.y - pb.y), pa, pb);
        }
    // Each element of one against every element of the other: its start
    // point's foot, and for an arc its centre's foot and the arc's point
    // nearest to that foot.
    auto medir = [&](const Perfil& p, int32_t np, const Perfil& q, int32_t nq, bool trocar) {
        for (int32_t i = 0; i < np; ++i) {
            const Elemento& x = p.elementos[static_cast<size_t>(i)];
            for (int32_t j = 0; j < nq; ++j) {
                const Elemento& y = q.elementos[static_cast<size_t>(j)];
                if (!elementoComComprimento(y)) continue;
                auto anotar = [&](double d, const Elemento& emP, const Elemento& emQ) {
                    if (trocar) guardar(d, emQ, emP);
                    else guardar(d, emP, emQ);
                };
                const Elemento inicio = extremoDoElemento(1, x);
                double d = 0;
                const Elemento f = pe(inicio, y);
                if (testarPontoNoElemento(0, f, y, d)) anotar(std::hypot(f.x - inicio.x, f.y - inicio.y), inicio, f);
                if (x.tipo != tipoCirculo || !elementoComComprimento(x)) continue;
                const Elemento g = pe(ponto(x.x, x.y), y);
                if (!testarPontoNoElemento(0, g, y, d)) continue;
                const double r = std::hypot(g.x - x.x, g.y - x.y);
                if (!(r > 0)) continue;
                const double raio = std::fabs(x.raio);
                const Elemento naCurva = ponto(x.x + (g.x - x.x) * raio / r, x.y + (g.y - x.y) * raio / r);
                if (testarPontoNoElemento(toleranciaGeometrica, naCurva, x, d))
                    anotar(std::fabs(r - raio), naCurva, g);
            }
        }
    };
    medir(a, na, b, nb, false);
    medir(b, nb, a, na, true);
    return std::isfinite(melhor) ? melhor : valorAusente;
}

namespace {

// One way of entering a closed contour: the entry element, whether the lead
// comes in at its start corner, and the approach point.
struct Entrada {
    int32_t elemento = 0;
    bool canto = false;
    Elemento A;
};

// Whether e moved sideways by d keeps its own side: an arc moved towards its
// centre by its radius or more turns inside out, and a lead built on it
// would start beyond the contour.
bool cabeDeslocado(const Elemento& e, double d) {
    if (e.tipo != tipoCirculo) return true;
    const double r = e.raio + d;
    return std::fabs(r) > toleranciaCalculo && (r > 0) == (e.raio > 0);
}

// The approach point at the corner before element i: where the element and
// the one before it, both moved by d, cross nearest to `perto`. A tangent
// join has no crossing of its own (the offsets touch, or meet only far off
// by rounding): the moved start of the element is the place beside that
// corner on the same side.
Elemento aproximacaoNoCanto(const Perfil& perfil, int32_t n, int32_t i, double d, const Elemento& perto) {
    const Elemento deslocado = deslocar(perfil.elementos[static_cast<size_t>(i)], d);
    const Elemento anterior = deslocar(perfil.elementos[static_cast<size_t>((i + n - 1) % n)], d);
    const Elemento inicio = extremoDoElemento(1, deslocado);
    Elemento c;
    // A mitre longer than four leads belongs to a corner too sharp to come
    // in at.
    if (!cruzamento(deslocado, anterior, perto, c) || std::hypot(c.x - inicio.x, c.y - inicio.y) > 4 * std::fabs(d))
        return ponto(inicio.x, inicio.y);
    return c;
}

// The start of an entry path: the approach point and the lead elements
// into the contour, the entry point P on the contour and, at a corner, the
// end D, and what the lead-out is built from.
struct CabecaEntrada {
    std::vector<Elemento> leads;
    Elemento P, D;
    double auxiliar = 0, abertura = 0, theta = 0;
};

CabecaEntrada montarCabeca(const Perfil& perfil, int32_t n, const Entrada& e, double L, int32_t lado, int32_t s,
                           int32_t k) {
    const Elemento& entradaEl = perfil.elementos[static_cast<size_t>(e.elemento)];
    const Elemento& anteriorEl = perfil.elementos[static_cast<size_t>((e.elemento + n - 1) % n)];
    const Elemento& A = e.A;
    CabecaEntrada c;
    Elemento& P = c.P;
    Elemento& D = c.D;
    P = pe(A, entradaEl);
    D = P;
    const Elemento inicio = extremoDoElemento(1, entradaEl);
    if (e.canto) {
        if (s * lado > 0) {
            if (k == entradaGota || k == entradaMeiaGota) P = meio(P, inicio);
            if (k == entradaReta) P = inicio;
            D = pe(A, anteriorEl);
            if (k == entradaGota) D = meio(D, inicio);
            if (k == entradaMeiaGota || k == entradaReta) D = inicio;
        } else {
            P = inicio;
            D = inicio;
        }
    }
    c.auxiliar = entradaEl.valorAuxiliar();
    c.leads.reserve(3);
    c.leads.push_back(marcado(A));
    const bool comArco = !e.canto && L != 0 && k >= entradaArco && k <= entradaMeiaGota;
    c.abertura = k == entradaArco ? meioPiSistema : piSistema / 4;
    c.theta = calcularAnguloDoVetor(P.x - A.x, P.y - A.y);
    if (L != 0) {
        if (comArco) {
            const double a0 = c.theta + lado * c.abertura;
            c.leads.push_back(retaLead(A, ponto(A.x + L * std::cos(a0), A.y + L * std::sin(a0)), c.auxiliar));
            c.leads.push_back(arcoLead(A, -L * lado, a0, c.theta, c.auxiliar));
        } else {
            c.leads.push_back(retaLead(A, P, c.auxiliar));
        }
    }
    return c;
}

// The element list rebuilt round the entry from its start `c`: the lead,
// the contour from the entry point round to it again, the lead-out. With
// `soLeads` the contour is only its first element (where the lead joins
// it): enough to check the leads before the whole list is made.
std::vector<Elemento> montarEntrada(const Perfil& perfil, int32_t n, const Entrada& e, const CabecaEntrada& c,
                                    double L, int32_t lado, int32_t k, bool soLeads) {
    const Elemento& entradaEl = perfil.elementos[static_cast<size_t>(e.elemento)];
    std::vector<Elemento> lista;
    // The point, at most two lead elements and one lead-out, and the contour.
    lista.reserve(static_cast<size_t>(soLeads ? 1 : n) + 5);
    lista.insert(lista.end(), c.leads.begin(), c.leads.end());
    Elemento primeiro = entradaEl;
    ajustarLimiteDoElemento(1, primeiro, c.P, true);
    lista.push_back(primeiro);
    for (int32_t i = e.elemento + 1; i < n && !soLeads; ++i) lista.push_back(perfil.elementos[static_cast<size_t>(i)]);
    for (int32_t i = 0; i < e.elemento && !soLeads; ++i) lista.push_back(perfil.elementos[static_cast<size_t>(i)]);
    if (e.canto) {
        ajustarLimiteDoElemento(2, lista.back(), c.D, true);
    } else {
        Elemento ultimo = entradaEl;
        ajustarLimiteDoElemento(2, ultimo, c.P, true);
        lista.push_back(ultimo);
        if (L != 0 && (k == entradaArco || k == entradaGota))
            lista.push_back(arcoLead(e.A, -L * lado, c.theta, c.theta - lado * c.abertura, c.auxiliar));
    }
    return lista;
}

double comprimentoDe(const Elemento& e) { return elementoComComprimento(e) ? medirComprimentoDoElemento(e) : 0; }

// An arc's angles as the point test reads them, the lesser first.
void angulosDoTraco(const Elemento& e, double& a1, double& a2) {
    a1 = e.inicio, a2 = e.fim;
    normalizarAngulos(a1, a2, e.raio);
    normalizarAngulos(a1, a2, e.raio);
    if (a1 > a2) std::swap(a1, a2);
}

// The box of the points the point test finds on a line or an arc (before
// its tolerance): a line between its ends, an arc over the angles that test
// reads, with the quadrant points it passes. False for other kinds and for
// values that give no finite box.
// With `pontas` a line's ends are read from them (as coordenadasDoExtremo
// gives them, x and y of its start and end) instead of worked out again.
bool caixaDoTraco(const Elemento& e, CaixaIndice& caixa, const double* pontas = nullptr) {
    double xa = 0, ya = 0, xb = 0, yb = 0;
    if (e.tipo == tipoReta || e.tipo == 4) {
        if (pontas != nullptr) {
            xa = pontas[0], ya = pontas[1], xb = pontas[2], yb = pontas[3];
        } else {
            obterCoordenadasDoElemento(1, e, xa, ya);
            obterCoordenadasDoElemento(2, e, xb, yb);
        }
        caixa = {std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)};
    } else if (e.tipo == tipoCirculo) {
        const double r = std::fabs(e.raio);
        double a1 = 0, a2 = 0;
        angulosDoTraco(e, a1, a2);
        if (!std::isfinite(a1) || !std::isfinite(a2) || a2 - a1 >= 2 * std::numbers::pi) {
            caixa = {e.x - r, e.y - r, e.x + r, e.y + r};
        } else {
            xa = e.x + r * std::cos(a1), ya = e.y + r * std::sin(a1);
            xb = e.x + r * std::cos(a2), yb = e.y + r * std::sin(a2);
            caixa = {std::min(xa, xb), std::min(ya, yb), std::max(xa, xb), std::max(ya, yb)};
            // A quadrant point within [a1, a2] less whole turns widens the box.
            for (int32_t q = 0; q < 4; ++q) {
                const double angulo = q * std::numbers::pi / 2;
                const double voltas = std::ceil((a1 - angulo) / (2 * std::numbers::pi));
                // Both neighbouring turns, so that rounding of the turn count
                // can only add a point, never lose one.
                for (double v : {voltas - 1, voltas}) {
                    const double a = angulo + v * 2 * std::numbers::pi;
                    if (a < a1 - 1e-12 || a > a2 + 1e-12) continue;
                    const double x = e.x + r * std::cos(angulo), y = e.y + r * std::sin(angulo);
                    caixa = {std::min(caixa.xMin, x), std::min(caixa.yMin, y), std::max(caixa.xMax, x),
                             std::max(caixa.yMax, y)};
                }
            }
        }
    } else {
        return false;
    }
    return std::isfinite(caixa.xMin) && std::isfinite(caixa.yMin) && std::isfinite(caixa.xMax) &&
           std::isfinite(caixa.yMax);
}

CaixaIndice alargada(const CaixaIndice& c, double m) { return {c.xMin - m, c.yMin - m, c.xMax + m, c.yMax + m}; }

void juntar(CaixaIndice& c, const CaixaIndice& d) {
    c = {std::min(c.xMin, d.xMin), std::min(c.yMin, d.yMin), std::max(c.xMax, d.xMax), std::max(c.yMax, d.yMax)};
}

bool seEncontram(const CaixaIndice& a, const CaixaIndice& b) {
    return a.xMin <= b.xMax && b.xMin <= a.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax;
}

// The lists a contour's grid is built in (the elements with length but no
// finite box, always read, in `numeros`). A cut makes one contour per part,
// each of a few dozen elements: the thread keeps one set of lists for the
// next contour instead of allocating and freeing them for every part. A set
// grown beyond limiteListasContorno (a contour of some 10,000 elements) is
// given back as its contour is done, so no more than that stays held.
constexpr size_t limiteListasContorno = size_t{1} << 20;
thread_local ListasGrade listasContorno;
void devolverListas(ListasGrade& listas) {
    if (listas.bytes() > limiteListasContorno) listas.liberar();
}

// The most elements of a contour read without a grid: below it, reading
// the elements whose boxes meet a question costs less than building the grid.
constexpr int32_t elementosContornoSemGrade = 64;

// A contour that rebuilt entry paths are checked against: its length, the
// tolerance of "on the contour", and a grid of its elements' boxes, so that
// each question reads only the elements near the point or lead it asks
// about and a contour of very many sides is checked in time linear in them.
// The grid only leaves out elements that cannot answer: every answer is the
// one a reading of all the elements gives.
class ContornoDaEntrada {
public:
    ContornoDaEntrada(const Perfil& perfil, int32_t n)
        : perfil_(perfil), emprestimo_(listasContorno, devolverListas), listas_(*emprestimo_),
          comGrade_(n > elementosContornoSemGrade || n > maisPontasGuardadas) {
        double escala = 0;
        for (int32_t i = 0; i < n; ++i) {
            const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
            const double comprimento = comprimentoDe(e);
            perimetro_ += comprimento;
            double x = 0, y = 0;
            coordenadasDoExtremo(1, e, x, y);
            escala = std::max({escala, std::fabs(x), std::fabs(y)});
            if (comGrade_) continue;
            double* pontas = pontas_[static_cast<size_t>(i)].data();
            pontas[0] = x;
            pontas[1] = y;
            coordenadasDoExtremo(2, e, pontas[2], pontas[3]);
            pontas[4] = comprimento;
        }
        indexar(perfil, n);
        tol_ = 1e-9 * std::max(1.0, escala + perimetro_) + 10 * toleranciaCalculo;
        // An intersection counts within an element up to the geometric
        // tolerance (0.00001 when it is zero) along it, and lies off its
        // carrier by a few such tolerances where two elements nearly touch.
        margemCruzamento_ = 10 * (std::fabs(toleranciaGeometrica) + 0.00001 + toleranciaCalculo) +
                            1e-9 * std::max(1.0, escala + perimetro_);
    }

    ContornoDaEntrada(const ContornoDaEntrada&) = delete;
    ContornoDaEntrada& operator=(const ContornoDaEntrada&) = delete;

    double perimetro() const { return perimetro_; }
    double tolerancia() const { return tol_; }

    // Whether p lies on an element of the contour within the tolerance. A
    // point the test accepts lies within the tolerance across and along
    // its element: within twice it of the element's box.
    // With `indicio` the contour element the point most likely lies on is
    // asked first, when the reading below would ask it too (an element with
    // length whose box meets the point's): an element that takes the point
    // gives the answer whichever one it is.
    bool noContorno(const Elemento& p, int32_t indicio = -1) {
        const CaixaIndice busca = alargada({p.x, p.y, p.x, p.y}, 4 * tol_);
        if (indicio >= 0 && static_cast<size_t>(indicio) < listas_.caixas.size()) {
            const CaixaIndice& c = listas_.caixas[static_cast<size_t>(indicio)];
            const Elemento& e = perfil_.elementos[static_cast<size_t>(indicio)];
            double d = 0;
            // A box is only given to an element with length.
            if (c.xMin <= c.xMax && c.yMin <= c.yMax && seEncontram(c, busca) &&
                testarPontoNoElemento(tol_, p, e, d) && std::fabs(d) <= tol_)
                return true;
        }
        bool achou = false;
        visitar(busca, [&](const Elemento& e) {
            double d = 0;
            achou = testarPontoNoElemento(tol_, p, e, d) && std::fabs(d) <= tol_;
            return achou;
        });
        return achou;
    }

    // The ends of contour element `k` (x and y of its start and end, as
    // coordenadasDoExtremo gives them) and its length (as comprimentoDe),
    // when `e` holds the same place to the bit (a contour element a path
    // copies whole); else none.
    const std::array<double, 5>* medidasDe(const Elemento& e, int32_t k) const {
        if (comGrade_ || k < 0 || static_cast<size_t>(k) >= perfil_.elementos.size() || k >= maisPontasGuardadas ||
            !mesmoLugar(e, perfil_.elementos[static_cast<size_t>(k)]))
            return nullptr;
        return &pontas_[static_cast<size_t>(k)];
    }

    // Calls `ver(e)` for every element with length that may meet `caixa`
    // (and for those no box holds), until it answers true.
    template <class Ver>
    void visitar(const CaixaIndice& caixa, Ver ver) {
        for (int32_t i : listas_.numeros)
            if (ver(perfil_.elementos[static_cast<size_t>(i)])) return;
        if (!comGrade_) {
            // The elements whose boxes meet the question's, in turn: an
            // element whose box keeps off it cannot answer, as the grid's
            // reading has it too.
            for (size_t i = 0; i < listas_.caixas.size(); ++i) {
                const CaixaIndice& c = listas_.caixas[i];
                if (c.xMin <= c.xMax && c.yMin <= c.yMax && seEncontram(c, caixa) && ver(perfil_.elementos[i]))
                    return;
            }
            return;
        }
        bool parar = false;
        listas_.indice.consultar(caixa, [&](int32_t i) {
            if (!parar) parar = ver(perfil_.elementos[static_cast<size_t>(i)]);
        });
    }

    // Whether (x, y) lies inside the contour, for a point off it: the turns
    // the contour makes round it, the angles its elements sweep as seen from
    // the point added up. A line sweeps the angle between its ends; an arc
    // the angle of its chord, and one whole turn more, the way it runs, when
    // the point lies between it and its chord (half a turn when the point
    // lies on its chord, a whole turn within a whole circle). Exact for lines
    // and arcs of any size and sweep, whatever the gaps at the joints; a
    // point beyond the box of the elements is outside.
    bool dentro(double x, double y) const {
        const int32_t n = static_cast<int32_t>(listas_.caixas.size());
        if (listas_.numeros.empty() &&
            !(x >= caixa_.xMin && x <= caixa_.xMax && y >= caixa_.yMin && y <= caixa_.yMax))
            return false;
        double soma = 0;
        for (int32_t i = 0; i < n; ++i) {
            const Elemento& e = perfil_.elementos[static_cast<size_t>(i)];
            if (!elementoComComprimento(e)) continue;
            double ax = 0, ay = 0, bx = 0, by = 0;
            coordenadasDoExtremo(1, e, ax, ay);
            coordenadasDoExtremo(2, e, bx, by);
            ax -= x, ay -= y, bx -= x, by -= y;
            const double vetorial = ax * by - ay * bx, escalar = ax * bx + ay * by;
            if (e.tipo != tipoCirculo) {
                soma += std::atan2(vetorial, escalar);
                continue;
            }
            const double giro = e.raio > 0 ? 1 : -1, r = std::fabs(e.raio);
            const bool noCirculo = std::hypot(x - e.x, y - e.y) < r;
            const double corda = std::hypot(bx - ax, by - ay);
            if (corda <= 1e-9 * r && comprimentoDe(e) > r) {
                if (noCirculo) soma += giro * 2 * std::numbers::pi;
            } else if (vetorial == 0 && escalar < 0) {
                soma += giro * std::numbers::pi;
            } else {
                soma += std::atan2(vetorial, escalar);
                // An arc running anticlockwise lies to the right of its chord:
                // the chord seen from the point turns clockwise.
                if (noCirculo && vetorial * giro < 0) soma += giro * 2 * std::numbers::pi;
            }
        }
        return std::fabs(soma) > std::numbers::pi;
    }

    // The box of a lead element widened so that every element that may
    // cross it within both is visited.
    CaixaIndice caixaDoCruzamento(const Elemento& lead) const {
        CaixaIndice c;
        if (!caixaDoTraco(lead, c))
            return {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                    std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
        return alargada(c, 2 * margemCruzamento_);
    }

private:
    void indexar(const Perfil& perfil, int32_t n) {
        std::vector<CaixaIndice>& lista = listas_.caixas;
        listas_.numeros.clear();
        lista.assign(static_cast<size_t>(n), CaixaIndice{1, 1, 0, 0});
        for (int32_t i = 0; i < n; ++i) {
            const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
            if (!elementoComComprimento(e)) continue;
            const double* pontas = comGrade_ ? nullptr : pontas_[static_cast<size_t>(i)].data();
            if (!caixaDoTraco(e, lista[static_cast<size_t>(i)], pontas)) {
                lista[static_cast<size_t>(i)] = CaixaIndice{1, 1, 0, 0};
                listas_.numeros.push_back(i);
            } else {
                juntar(caixa_, lista[static_cast<size_t>(i)]);
            }
        }
        if (comGrade_) listas_.indice.indexar(lista);
    }

    const Perfil& perfil_;
    // The thread's lists, or (should a contour be checked while another is)
    // lists of its own.
    EmprestimoDaLinha<ListasGrade> emprestimo_;
    ListasGrade& listas_;
    // Whether two elements hold the same place: the fields the ends are
    // worked out from, to the bit.
    static bool mesmoLugar(const Elemento& a, const Elemento& b) {
        auto igual = [](double u, double v) { return std::bit_cast<uint64_t>(u) == std::bit_cast<uint64_t>(v); };
        return a.tipo == b.tipo && igual(a.x, b.x) && igual(a.y, b.y) && igual(a.raio, b.raio) &&
               igual(a.inicio, b.inicio) && igual(a.fim, b.fim);
    }

    // A contour of a few elements reads their boxes in turn: building its
    // grid would cost more than every question it saves. Its elements' ends
    // are worked out once, for their boxes and for the paths that copy them.
    static constexpr int32_t maisPontasGuardadas = 64;
    bool comGrade_;
    std::array<std::array<double, 5>, maisPontasGuardadas> pontas_;
    double perimetro_ = 0, tol_ = 0, margemCruzamento_ = 0;
    // The box of the elements' boxes.
    CaixaIndice caixa_{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
};

// Whether the arc lead `lead` touches the carrier of the contour element
// `c` (its line, or its whole circle) rather than crosses it: within the
// tolerance an intersection of the two takes as a touch.
bool tangenteAoTraco(const Elemento& lead, const Elemento& c) {
    if (lead.tipo != tipoCirculo || (c.tipo != tipoReta && c.tipo != tipoCirculo)) return false;
    const Elemento centro = ponto(lead.x, lead.y);
    const Elemento f = pe(centro, c);
    const double tol = 4 * (std::fabs(toleranciaGeometrica) + 0.00001);
    return std::fabs(std::hypot(f.x - centro.x, f.y - centro.y) - std::fabs(lead.raio)) <= tol;
}

// The place of the first element of `lista` that is no lead (its size when
// every one is).
size_t primeiroForaDosLeads(const std::vector<Elemento>& lista) {
    return static_cast<size_t>(std::find_if(lista.begin(), lista.end(),
                                            [](const Elemento& e) { return e.marcaEntrada != marcaLead; }) -
                               lista.begin());
}

// Where the leads of `lista` join its contour part: the start of its first
// element that is no lead.
Elemento juncaoDosLeads(const std::vector<Elemento>& lista) {
    const size_t i = primeiroForaDosLeads(lista);
    if (i < lista.size()) return extremoDoElemento(1, lista[i]);
    return lista.size() > 1 ? lista[1] : lista[0];
}

size_t contarLeads(const std::vector<Elemento>& lista) {
    return static_cast<size_t>(
        std::count_if(lista.begin(), lista.end(), [](const Elemento& e) { return e.marcaEntrada == marcaLead; }));
}

// Whether the lead elements of `lista` (marked, before and after the
// contour) keep off the contour: none meets an element of it except where
// the lead joins it. A lead that met the contour elsewhere would cut
// through the material to reach its entry.
bool leadLivre(const std::vector<Elemento>& lista, ContornoDaEntrada& contorno, double L) {
    // The lead meets the contour where it joins it. An arc lead is tangent
    // there, which the intersection's tolerance reads as a short chord: a
    // meeting a little off the join counts only on an element whose carrier
    // the arc touches. Any other element met near the join is crossed: the
    // end of a narrow slot whose side is split into short pieces lies within
    // that chord's reach of the join, and a lead through it cuts the part.
    const double justa = 10 * toleranciaCalculo + contorno.tolerancia();
    const double folga = std::max(0.05 * L, justa);
    const Elemento juncao = juncaoDosLeads(lista);
    bool livre = true;
    for (const Elemento& lead : lista) {
        if (lead.marcaEntrada != marcaLead || !elementoComComprimento(lead)) continue;
        contorno.visitar(contorno.caixaDoCruzamento(lead), [&](const Elemento& c) {
            Elemento s1, s2;
            int32_t mascara = 0;
            double tol = 0;
            const int32_t m = calcularIntersecaoDeElementos(lead, c, s1, s2, mascara, tol, false);
            const Elemento* solucoes[2] = {&s1, &s2};
            const int32_t emA[2] = {mascaraS1EmA, mascaraS2EmA}, emB[2] = {mascaraS1EmB, mascaraS2EmB};
            for (int32_t q = 0; q < m && q < 2; ++q) {
                if (!(mascara & emA[q]) || !(mascara & emB[q])) continue;
                const Elemento& x = *solucoes[q];
                const double longe = std::hypot(x.x - juncao.x, x.y - juncao.y);
                if (longe > justa && (longe > folga || !tangenteAoTraco(lead, c))) livre = false;
            }
            return !livre;
        });
        if (!livre) return false;
    }
    return true;
}

// Whether the leads of `lista` lie on the side of the contour they are built
// for: within it when `dentro`. A lead that keeps off the contour but where
// it joins it (leadLivre) lies wholly on one side, which the ends of its
// elements away from the join tell. An approach point beyond a small hole,
// past a sharp corner or beyond an outline of curves whose lead grazes it,
// reaches the contour only at the join, crossing nothing, with the whole
// lead in the material.
bool leadsDoLado(const std::vector<Elemento>& lista, ContornoDaEntrada& contorno, bool dentro) {
    const Elemento juncao = juncaoDosLeads(lista);
    const double junto = 10 * toleranciaCalculo + contorno.tolerancia();
    for (const Elemento& lead : lista) {
        if (lead.marcaEntrada != marcaLead) continue;
        for (int32_t qual = 1; qual <= (lead.tipo == tipoPonto ? 1 : 2); ++qual) {
            double x = 0, y = 0;
            coordenadasDoExtremo(qual, lead, x, y);
            if (std::hypot(x - juncao.x, y - juncao.y) <= junto) continue;
            if (contorno.dentro(x, y) != dentro) return false;
        }
    }
    return true;
}

// Whether the rebuilt path is sound as a whole: its leads keep off the
// contour, and its contour part runs along the contour and no farther, every
// element ending on the contour within the contour's own elements, the whole
// no longer than the contour. An entry point far from the contour can place
// the entry beyond the end of its element; the element stretched to reach
// it would run through the part. With `leadsVistos` the leads were found
// free already, joined to the contour at the same place. The list is the
// one montarEntrada builds round element `entrada` of a contour of n: from
// its first element that is no lead, the contour's elements in turn.
bool caminhoSao(const std::vector<Elemento>& lista, ContornoDaEntrada& contorno, double L, bool leadsVistos,
                int32_t entrada, int32_t n) {
    if (!leadsVistos && !leadLivre(lista, contorno, L)) return false;
    const size_t inicio = primeiroForaDosLeads(lista);
    double caminho = 0;
    // An element's start is often its predecessor's end to the bit (the
    // zero's sign included): that place is not asked about twice.
    bool algumVisto = false;
    uint64_t ultimoX = 0, ultimoY = 0;
    // The end asked about, one point record for them all.
    Elemento p = ponto(0, 0);
    auto noContorno = [&](int32_t qual, const Elemento& e, const std::array<double, 5>* medidas, int32_t origem) {
        if (medidas != nullptr) {
            p.x = (*medidas)[qual == 1 ? 0 : 2];
            p.y = (*medidas)[qual == 1 ? 1 : 3];
        } else {
            coordenadasDoExtremo(qual, e, p.x, p.y);
        }
        const auto x = std::bit_cast<uint64_t>(p.x), y = std::bit_cast<uint64_t>(p.y);
        if (algumVisto && x == ultimoX && y == ultimoY) return true;
        if (!contorno.noContorno(p, origem)) return false;
        algumVisto = true;
        ultimoX = x;
        ultimoY = y;
        return true;
    };
    for (size_t j = 0; j < lista.size(); ++j) {
        const Elemento& e = lista[j];
        if (e.marcaEntrada == marcaLead || !elementoComComprimento(e)) continue;
        // The contour element this one was made from (the last, after the
        // whole round, from the entry's own).
        const int32_t origem =
            j >= inicio && j - inicio <= static_cast<size_t>(n) && n > 0
                ? static_cast<int32_t>((static_cast<size_t>(entrada) + (j - inicio)) % static_cast<size_t>(n))
                : -1;
        const std::array<double, 5>* medidas = contorno.medidasDe(e, origem);
        caminho += medidas != nullptr ? (*medidas)[4] : medirComprimentoDoElemento(e);
        if (!noContorno(1, e, medidas, origem) || !noContorno(2, e, medidas, origem)) return false;
    }
    return caminho <= contorno.perimetro() + contorno.tolerancia();
}

}  // namespace

namespace {

constexpr CaixaIndice caixaVazia{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};

// The distance from (x, y) to the box; infinite for an empty box.
inline double distanciaCaixa(const CaixaIndice& c, double x, double y) {
    if (!(c.xMin <= c.xMax && c.yMin <= c.yMax)) return HUGE_VAL;
    const double dx = std::max(std::max(c.xMin - x, x - c.xMax), 0.0);
    const double dy = std::max(std::max(c.yMin - y, y - c.yMax), 0.0);
    return std::sqrt(dx * dx + dy * dy);
}

// The reach within which an element's box, start, segment or circle lies
// when it may answer for q within `raio`: widened by the tolerances (see
// elementoAte) and a margin for rounding.
double margemDe(const Elemento& q, double raio) {
    return raio * (1 + 1e-9) + 4 * (std::fabs(toleranciaGeometrica) + toleranciaCalculo) +
           1e-9 * (1 + std::fabs(q.x) + std::fabs(q.y) + raio);
}

// Whether (dx, dy) lies within `limite` of the origin, on squares (as the
// square root of their sum does to a few units in the last place; the
// margins the callers compare with are far wider). A sum too large for a
// double, or a limit whose square is, passes.
bool dentroDe(double dx, double dy, double limite) {
    return !(dx * dx + dy * dy > limite * limite);
}

}  // namespace

// Each element's box holds its start point and every point the point test
// finds on it; an element of another kind, or whose box is not finite, is
// read for every point.
LadosProximos::LadosProximos(const Perfil& perfil, int32_t n)
    : perfil_(perfil),
      n_(std::max<int32_t>(n, 0)),
      caixas_(static_cast<size_t>(n_), caixaVazia),
      inicios_(static_cast<size_t>(n_), std::array<double, 2>{HUGE_VAL, HUGE_VAL}),
      tracos_(static_cast<size_t>(n_), soCaixa) {
    double soma = 0;
    int32_t validas = 0;
    for (int32_t i = 0; i < n_; ++i) {
        const Elemento& e = perfil_.elementos[static_cast<size_t>(i)];
        // Points and records without a kind are never measured.
        if (e.tipo == tipoPonto || e.tipo <= 0) continue;
        CaixaIndice c;
        double sx = 0, sy = 0;
        obterCoordenadasDoElemento(1, e, sx, sy);
        if (!caixaDoTraco(e, c) || !std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(c.xMin) ||
            !std::isfinite(c.yMin) || !std::isfinite(c.xMax) || !std::isfinite(c.yMax)) {
            semCaixa_.push_back(i);
            continue;
        }
        c = {std::min(c.xMin, sx), std::min(c.yMin, sy), std::max(c.xMax, sx), std::max(c.yMax, sy)};
        caixas_[static_cast<size_t>(i)] = c;
        inicios_[static_cast<size_t>(i)] = {sx, sy};
        if (e.tipo == tipoReta || e.tipo == 4) {
            tracos_[static_cast<size_t>(i)] = segmento;
        } else if (e.tipo == tipoCirculo && std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.raio)) {
            tracos_[static_cast<size_t>(i)] = static_cast<int32_t>(circulos_.size());
            circulos_.push_back({e.x, e.y, std::fabs(e.raio)});
        }
        soma += (c.xMax - c.xMin + c.yMax - c.yMin) / 2;
        ++validas;
    }
    passo_ = validas > 0 ? soma / validas : 0;
    const size_t folhas = (static_cast<size_t>(n_) + porFolha - 1) / porFolha;
    while (folhas_ < folhas) folhas_ *= 2;
    nos_.assign(2 * folhas_, caixaVazia);
    for (int32_t i = 0; i < n_; ++i) juntar(nos_[folhas_ + static_cast<size_t>(i / porFolha)], caixas_[static_cast<size_t>(i)]);
    for (size_t k = folhas_ - 1; k >= 1; --k) {
        nos_[k] = nos_[2 * k];
        juntar(nos_[k], nos_[2 * k + 1]);
    }
    std::vector<CaixaIndice> caixasFolhas(nos_.begin() + static_cast<std::ptrdiff_t>(folhas_),
                                          nos_.begin() + static_cast<std::ptrdiff_t>(folhas_ + folhas));
    grade_.emplace(caixasFolhas);
}

// Calls visitar(j) for every leaf j whose box may lie within `raio` of q
// (and for some farther): through the grid when the question reads few of
// its cells, else down the tree, pruned by `raio`, which visitar may shrink.
template <class Visitar>
void LadosProximos::folhasPerto(const Elemento& q, const double& raio, Visitar visitar) {
    const CaixaIndice bola{q.x - raio, q.y - raio, q.x + raio, q.y + raio};
    const int64_t celulas = grade_->celulasDaConsulta(bola);
    if (celulas >= 0 && celulas <= celulasPoucas) {
        grade_->consultar(bola, [&](int32_t j) {
            if (distanciaCaixa(nos_[folhas_ + static_cast<size_t>(j)], q.x, q.y) <= raio) visitar(j);
        });
        return;
    }
    pilha_.assign(1, 1);
    while (!pilha_.empty()) {
        const size_t k = pilha_.back();
        pilha_.pop_back();
        if (!(distanciaCaixa(nos_[k], q.x, q.y) <= raio)) continue;
        if (k >= folhas_) {
            visitar(static_cast<int32_t>(k - folhas_));
            continue;
        }
        // The nearer child is looked at first.
        const bool esquerdaPrimeiro = distanciaCaixa(nos_[2 * k], q.x, q.y) <= distanciaCaixa(nos_[2 * k + 1], q.x, q.y);
        pilha_.push_back(esquerdaPrimeiro ? 2 * k + 1 : 2 * k);
        pilha_.push_back(esquerdaPrimeiro ? 2 * k : 2 * k + 1);
    }
}

// Element i's start point, the point the nearest start measures.
inline bool LadosProximos::inicioAte(int32_t i, const Elemento& q, double limite) const {
    const std::array<double, 2>& s = inicios_[static_cast<size_t>(i)];
    const double dx = s[0] - q.x, dy = s[1] - q.y;
    // An element without a start point (an empty box) answers nothing.
    return std::fabs(dx) <= limite && std::fabs(dy) <= limite && dentroDe(dx, dy, limite);
}

// A point the test accepts on a line lies, across it, its distance away, at
// a foot on the line within the tolerance (twice it where the test takes
// the half length for the foot's distance) beyond the segment's ends; on an
// arc its distance away from the circle, across it: the element's box, and
// its segment or circle, lie within that distance and twice the tolerance,
// which the margins of the callers hold. The segment's and the circle's
// distances are measured on coordinates taken relative to q, and an element
// is passed over only when it is farther than `limite` by more than the
// rounding of that measure.
inline bool LadosProximos::elementoAte(int32_t i, const Elemento& q, double limite) const {
    const CaixaIndice& c = caixas_[static_cast<size_t>(i)];
    // An empty box (min above max) answers nothing.
    if (!(c.xMin <= c.xMax && c.yMin <= c.yMax)) return false;
    const double cx = std::max(std::max(c.xMin - q.x, q.x - c.xMax), 0.0);
    const double cy = std::max(std::max(c.yMin - q.y, q.y - c.yMax), 0.0);
    if (!(cx <= limite && cy <= limite && dentroDe(cx, cy, limite))) return false;
    const int32_t traco = tracos_[static_cast<size_t>(i)];
    if (traco == soCaixa) return true;
    if (traco == segmento) {
        // A line's box is its ends': the end is the corner across from the start.
        const std::array<double, 2>& s = inicios_[static_cast<size_t>(i)];
        const double ux = s[0] - q.x, uy = s[1] - q.y;
        const double vx = (s[0] == c.xMin ? c.xMax : c.xMin) - q.x, vy = (s[1] == c.yMin ? c.yMax : c.yMin) - q.y;
        const double wx = vx - ux, wy = vy - uy, w2 = wx * wx + wy * wy;
        const double k = w2 > 0 ? std::clamp(-(ux * wx + uy * wy) / w2, 0.0, 1.0) : 0.0;
        const double folga = 1e-9 * (1 + std::fabs(ux) + std::fabs(uy) + std::fabs(vx) + std::fabs(vy));
        return dentroDe(ux + k * wx, uy + k * wy, limite + folga);
    }
    const std::array<double, 3>& circulo = circulos_[static_cast<size_t>(traco)];
    const double ux = circulo[0] - q.x, uy = circulo[1] - q.y;
    const double folga = 1e-9 * (1 + std::fabs(ux) + std::fabs(uy) + circulo[2]);
    // Not a number (a measure out of the arithmetic's reach) passes.
    return !(std::fabs(std::sqrt(ux * ux + uy * uy) - circulo[2]) > limite + folga);
}

// The elements that may answer for q within `raio`, in increasing order:
// those `cota` finds within its margin; taken from the elements the probe
// kept when it kept them (any reach looked within is at most the probe's,
// and a reach within another keeps fewer), else from the leaves near q.
template <class Cota>
void LadosProximos::candidatos(const Elemento& q, double raio, Cota cota) {
    lista_.clear();
    const double margem = margemDe(q, raio);
    if (guardados_) {
        for (int32_t i : proximos_)
            if (cota(i, margem)) lista_.push_back(i);
    } else if (!std::isfinite(margem)) {
        // A point far out of reach of the arithmetic: every element is read.
        for (int32_t i = 0; i < n_; ++i)
            if (!(caixas_[static_cast<size_t>(i)].xMin > caixas_[static_cast<size_t>(i)].xMax)) lista_.push_back(i);
    } else {
        folhasPerto(q, margem, [&](int32_t j) {
            const int32_t inicio = j * porFolha, fim = std::min(n_, inicio + porFolha);
            for (int32_t i = inicio; i < fim; ++i)
                if (cota(i, margem)) lista_.push_back(i);
        });
    }
    lista_.insert(lista_.end(), semCaixa_.begin(), semCaixa_.end());
    std::sort(lista_.begin(), lista_.end());
}

// The nearest answer of any single element within `alcance`, or `alcance`
// when none answers nearer: a reach the answer of all of them together lies
// within, unless two answers cancel. When the margin of `alcance` reads few
// cells of the grid, the probe reads them once and keeps the elements
// within that margin for the candidates; otherwise it goes down the tree,
// nearest boxes first, pruned by the best answer so far.
template <class Cota, class MedirUm>
double LadosProximos::sondar(const Elemento& q, double alcance, Cota cota, MedirUm medirUm) {
    double melhor = alcance;
    guardados_ = false;
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) return melhor;
    auto medir = [&](int32_t i) {
        if (!cota(i, melhor)) return;
        const double d = medirUm(i);
        if (d < valorAusente && std::fabs(d) < melhor) melhor = std::fabs(d);
    };
    const double margem = margemDe(q, alcance);
    const CaixaIndice bola{q.x - margem, q.y - margem, q.x + margem, q.y + margem};
    const int64_t celulas = std::isfinite(margem) ? grade_->celulasDaConsulta(bola) : -1;
    if (celulas >= 0 && celulas <= celulasPoucas) {
        guardados_ = true;
        proximos_.clear();
        grade_->consultar(bola, [&](int32_t j) {
            if (!(distanciaCaixa(nos_[folhas_ + static_cast<size_t>(j)], q.x, q.y) <= margem)) return;
            const int32_t inicio = j * porFolha, fim = std::min(n_, inicio + porFolha);
            for (int32_t i = inicio; i < fim; ++i) {
                if (!cota(i, margem)) continue;
                proximos_.push_back(i);
                medir(i);
            }
        });
        return melhor;
    }
    folhasPerto(q, melhor, [&](int32_t j) {
        const int32_t inicio = j * porFolha, fim = std::min(n_, inicio + porFolha);
        for (int32_t i = inicio; i < fim; ++i) medir(i);
    });
    return melhor;
}

// Every element that may answer within a reach is among the candidates for
// it, and those farther off change no answer within it (a nearer one always
// wins over them, and they tie with none): an answer within the reach is
// the reading of every element's. The first reach is the nearest answer of
// a single element, which the reading of them all meets or beats unless two
// equally near on either hand cancel; then the reach doubles, up to
// `alcance`.
template <class Cota>
double LadosProximos::procurar(const Elemento& q, double alcance, int32_t& indice, Cota cota, Leitura ler) {
    alcance = std::fabs(alcance);
    const Tolerancias tolerancias = toleranciasEmVigor();
    // One element read alone, for the probe.
    auto medirUm = [&](int32_t i) {
        int32_t j = 0;
        return ler(q, perfil_, j, std::span<const int32_t>(&i, 1), tolerancias);
    };
    double raio = sondar(q, alcance, cota, medirUm);
    for (;;) {
        if (!(raio < alcance)) raio = alcance;
        candidatos(q, raio, cota);
        const double d = ler(q, perfil_, indice, lista_, tolerancias);
        if ((d < valorAusente && std::fabs(d) <= raio) || !(raio < alcance)) return d;
        raio = raio > 0 ? 2 * raio : passo_ > 0 ? passo_ : alcance;
    }
}

double LadosProximos::inicioMaisProximo(const Elemento& q, double alcance, int32_t& indice) {
    return procurar(q, alcance, indice, [&](int32_t i, double limite) { return inicioAte(i, q, limite); },
                    static_cast<Leitura>(procurarInicioMaisProximo));
}

double LadosProximos::elementoMaisProximo(const Elemento& q, double alcance, int32_t& indice) {
    return procurar(q, alcance, indice, [&](int32_t i, double limite) { return elementoAte(i, q, limite); },
                    procurarElementoProjetadoMaisProximo);
}

namespace {

// Whether a point of the table may be an entry hint: a live point that is
// not a temporary of a line (the approach points of entry statements among
// them).
bool pontoCandidato(const Elemento& p) {
    return p.tipo == tipoPonto && p.marca != marcaTemporaria && p.numero != 0;
}

// The indexes of one IndiceEntradas: the first stored entry of each profile,
// and the candidate points filed in a grid of square cells. Both take in the
// records added after them at the next question.
class Indices {
public:
    // The first entry stored for profile `numero` (0 when none), as the
    // reading of every entry in order finds it.
    int32_t entradaDoPerfil(int32_t numero) {
        const Documento& d = documentoAtual;
        const int32_t total = std::min<int32_t>(d.numPontosEntrada(), static_cast<int32_t>(d.pontosEntrada.size()) - 1);
        if (total < entradasLidas_) {
            primeiraEntrada_.clear();
            entradasLidas_ = 0;
        }
        for (; entradasLidas_ < total; ++entradasLidas_) {
            const int32_t i = entradasLidas_ + 1;
            primeiraEntrada_.try_emplace(d.pontosEntrada[static_cast<size_t>(i)].perfil, i);
        }
        const auto achada = primeiraEntrada_.find(numero);
        if (achada == primeiraEntrada_.end()) return 0;
        // An entry given to another profile since it was read: read them all.
        if (d.pontosEntrada[static_cast<size_t>(achada->second)].perfil != numero) {
            for (int32_t i = 1; i <= total; ++i)
                if (d.pontosEntrada[static_cast<size_t>(i)].perfil == numero) return i;
            return 0;
        }
        return achada->second;
    }

    // The numbers, in increasing order, of the candidate points whose place
    // lies in the box; every candidate point in it is among them.
    void pontosNaCaixa(double xMin, double yMin, double xMax, double yMax, std::vector<int32_t>& saida) {
        saida.clear();
        const Documento& d = documentoAtual;
        const int32_t total = std::min<int32_t>(d.numPontos, static_cast<int32_t>(d.tabelaPontos.size()) - 1);
        if (total < pontosLidos_ || lado_ == 0) preparar(total);
        for (; pontosLidos_ < total; ++pontosLidos_) arquivar(pontosLidos_ + 1);
        const double cx0 = std::floor((xMin - x0_) / lado_), cx1 = std::floor((xMax - x0_) / lado_);
        const double cy0 = std::floor((yMin - y0_) / lado_), cy1 = std::floor((yMax - y0_) / lado_);
        const double celulas = (cx1 - cx0 + 1) * (cy1 - cy0 + 1);
        auto dentro = [&](const Elemento& p) { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; };
        if (forasDaGrade_) {
            // A point no cell holds: every point is read.
            for (int32_t j = 1; j <= total; ++j)
                if (pontoCandidato(d.tabelaPontos[static_cast<size_t>(j)]) && dentro(d.tabelaPontos[static_cast<size_t>(j)]))
                    saida.push_back(j);
            return;
        }
        if (!(celulas <= static_cast<double>(celulas_.size()) + 16)) {
            // A box over more cells than are filled: the filled cells are
            // read, not the whole table (which also holds the temporary
            // points a cut adds, one per profile).
            for (const auto& [celula, numeros] : celulas_)
                for (const int32_t j : numeros) {
                    const Elemento& p = d.tabelaPontos[static_cast<size_t>(j)];
                    if (pontoCandidato(p) && dentro(p)) saida.push_back(j);
                }
            std::sort(saida.begin(), saida.end());
            return;
        }
        for (auto cx = static_cast<int64_t>(cx0); cx <= static_cast<int64_t>(cx1); ++cx)
            for (auto cy = static_cast<int64_t>(cy0); cy <= static_cast<int64_t>(cy1); ++cy) {
                const auto achada = celulas_.find(chave(cx, cy));
                if (achada == celulas_.end()) continue;
                for (const int32_t j : achada->second) {
                    const Elemento& p = d.tabelaPontos[static_cast<size_t>(j)];
                    if (pontoCandidato(p) && dentro(p)) saida.push_back(j);
                }
            }
        std::sort(saida.begin(), saida.end());
    }

private:
    static uint64_t chave(int64_t cx, int64_t cy) {
        return (static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(cy);
    }

    // The grid's origin and cell side from the points the table holds: about
    // one point a cell over their extent.
    void preparar(int32_t total) {
        const Documento& d = documentoAtual;
        celulas_.clear();
        pontosLidos_ = 0;
        forasDaGrade_ = false;
        double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        int32_t quantos = 0;
        for (int32_t j = 1; j <= total; ++j) {
            const Elemento& p = d.tabelaPontos[static_cast<size_t>(j)];
            if (!pontoCandidato(p) || !std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            xMin = quantos ? std::min(xMin, p.x) : p.x;
            xMax = quantos ? std::max(xMax, p.x) : p.x;
            yMin = quantos ? std::min(yMin, p.y) : p.y;
            yMax = quantos ? std::max(yMax, p.y) : p.y;
            ++quantos;
        }
        x0_ = xMin;
        y0_ = yMin;
        const double extensao = std::max(xMax - xMin, yMax - yMin);
        lado_ = quantos > 1 ? extensao / std::sqrt(static_cast<double>(quantos)) : 1.0;
        if (!(lado_ > 1e-6) || !std::isfinite(lado_)) lado_ = 1.0;
    }

    void arquivar(int32_t j) {
        const Elemento& p = documentoAtual.tabelaPontos[static_cast<size_t>(j)];
        // A place that is not finite is never within reach of a contour.
        if (!pontoCandidato(p) || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
        const double cx = std::floor((p.x - x0_) / lado_), cy = std::floor((p.y - y0_) / lado_);
        // A place no cell can hold is kept with every question.
        if (!(std::fabs(cx) < 1e15 && std::fabs(cy) < 1e15)) {
            forasDaGrade_ = true;
            return;
        }
        celulas_[chave(static_cast<int64_t>(cx), static_cast<int64_t>(cy))].push_back(j);
    }

    std::unordered_map<int32_t, int32_t> primeiraEntrada_;
    int32_t entradasLidas_ = 0;
    std::unordered_map<uint64_t, std::vector<int32_t>> celulas_;
    int32_t pontosLidos_ = 0;
    double x0_ = 0, y0_ = 0, lado_ = 0;
    bool forasDaGrade_ = false;  // a point too far for any cell: every question reads them all
};

Indices*& indicesAtivos() {
    static Indices* ativos = nullptr;
    return ativos;
}

// The box of the contour's elements, each arc taken as its whole circle.
bool caixaDoContorno(const Perfil& perfil, int32_t n, double& xMin, double& yMin, double& xMax, double& yMax) {
    bool alguma = false;
    auto incluir = [&](double a, double b, double c, double e) {
        xMin = alguma ? std::min(xMin, a) : a;
        yMin = alguma ? std::min(yMin, b) : b;
        xMax = alguma ? std::max(xMax, c) : c;
        yMax = alguma ? std::max(yMax, e) : e;
        alguma = true;
    };
    for (int32_t i = 0; i < n; ++i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoCirculo) {
            const double r = std::fabs(e.raio);
            incluir(e.x - r, e.y - r, e.x + r, e.y + r);
        } else if (e.tipo == tipoReta || e.tipo == 4) {
            double sx, sy, ex, ey;
            obterCoordenadasDoElemento(1, e, sx, sy);
            obterCoordenadasDoElemento(2, e, ex, ey);
            incluir(std::min(sx, ex), std::min(sy, ey), std::max(sx, ex), std::max(sy, ey));
        } else if (e.tipo > 0) {
            return false;  // a kind whose place is not measured here
        }
    }
    return alguma && std::isfinite(xMin) && std::isfinite(yMin) && std::isfinite(xMax) && std::isfinite(yMax);
}

// The element at whose place the contour comes nearest to `e`, and whether
// that place is its start corner (an end is the next element's start).
void lugarMaisProximo(const Perfil& perfil, int32_t n, const Elemento& e, int32_t& entrada, bool& canto) {
    double dist = std::numeric_limits<double>::infinity();
    int32_t i = -1;
    const Elemento q = procurarPontoMaisProximo(e, {perfil.elementos.data(), static_cast<size_t>(n)}, dist, i);
    if (i < 0 || i >= n) return;
    const Elemento& el = perfil.elementos[static_cast<size_t>(i)];
    const Elemento inicio = extremoDoElemento(1, el), fim = extremoDoElemento(2, el);
    const double tol = 10 * toleranciaCalculo;
    entrada = i;
    canto = std::hypot(q.x - inicio.x, q.y - inicio.y) <= tol;
    if (!canto && std::hypot(q.x - fim.x, q.y - fim.y) <= tol) {
        entrada = (i + 1) % n;
        canto = true;
    }
}

}  // namespace

namespace {

FolgaEntrePecas*& folgaAtiva() {
    static FolgaEntrePecas* ativa = nullptr;
    return ativa;
}

// A line or an arc as the clearance measures it (a point as a line of no
// length); false for other kinds and for values that are not finite.
bool pecaDoTraco(const Elemento& e, Traco& t) {
    if (e.tipo == tipoPonto) {
        t = tracoReto(e.x, e.y, e.x, e.y);
    } else if (e.tipo == tipoReta || e.tipo == 4) {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        obterCoordenadasDoElemento(1, e, x0, y0);
        obterCoordenadasDoElemento(2, e, x1, y1);
        t = tracoReto(x0, y0, x1, y1);
    } else if (e.tipo == tipoCirculo) {
        double a1 = 0, a2 = 0;
        angulosDoTraco(e, a1, a2);
        if (!(a2 - a1 < 2 * std::numbers::pi)) a1 = 0, a2 = 2 * std::numbers::pi;
        t = tracoArco(e.x, e.y, e.raio, a1, a2);
    } else {
        return false;
    }
    const double v[] = {t.x0, t.y0, t.x1, t.y1, t.cx, t.cy, t.r, t.a1, t.a2};
    return std::all_of(std::begin(v), std::end(v), [](double x) { return std::isfinite(x); });
}

// How far a lead may come inside the clearance: the thousandth a path is
// measured to.
constexpr double toleranciaFolga = 0.001;

}  // namespace

FolgaEntrePecas::FolgaEntrePecas(std::span<const int32_t> perfis, double folga) : folga_(folga) {
    anterior_ = folgaAtiva();
    folgaAtiva() = this;
    if (!(folga_ > 0) || !std::isfinite(folga_)) {
        folga_ = 0;
        return;
    }
    const auto& tabela = std::as_const(documentoAtual.tabelaPerfis);
    std::vector<CaixaIndice> caixas;
    plataforma::reservarPreparado(caixas, perfis.size());
    plataforma::reservarPreparado(perfis_, perfis.size());
    plataforma::reservarPreparado(inicioPecas_, perfis.size() + 1);
    size_t elementos = 0;
    for (int32_t n : perfis)
        if (n >= 1 && static_cast<size_t>(n) < tabela.size()) elementos += static_cast<size_t>(emUso(tabela[static_cast<size_t>(n)]));
    plataforma::reservarPreparado(caixasPecas_, elementos);
    inicioPecas_.push_back(0);
    for (int32_t n : perfis) {
        if (n < 1 || static_cast<size_t>(n) >= tabela.size()) continue;
        const Perfil& p = tabela[static_cast<size_t>(n)];
        CaixaIndice caixa = caixaVazia;
        const size_t primeira = caixasPecas_.size();
        for (int32_t i = 0; i < emUso(p); ++i) {
            CaixaIndice c;
            if (elementoComComprimento(p.elementos[static_cast<size_t>(i)]) &&
                caixaDoTraco(p.elementos[static_cast<size_t>(i)], c))
                juntar(caixa, c);
            else
                c = caixaVazia;
            caixasPecas_.push_back(c);
        }
        if (!(caixa.xMin <= caixa.xMax)) {
            caixasPecas_.resize(primeira);
            continue;
        }
        caixas.push_back(caixa);
        perfis_.push_back(n);
        inicioPecas_.push_back(caixasPecas_.size());
    }
    indice_.indexar(caixas);
}

void FolgaEntrePecas::fiarPecas() {
    if (fiadas_) return;
    fiadas_ = true;
    const auto& tabela = std::as_const(documentoAtual.tabelaPerfis);
    std::vector<TrechoExato> trechos;
    for (size_t k = 0; k < perfis_.size(); ++k) {
        const Perfil& p = tabela[static_cast<size_t>(perfis_[k])];
        for (size_t j = inicioPecas_[k]; j < inicioPecas_[k + 1]; ++j) {
            if (!(caixasPecas_[j].xMin <= caixasPecas_[j].xMax)) continue;
            const TrechoExato t = trechoExatoDoElemento(p.elementos[j - inicioPecas_[k]]);
            if (t.tipo == 0) {
                todasFiadas_ = false;  // the traces are measured by the boxes alone
                continue;
            }
            trechos.push_back(t);
            pecaFiada_.push_back(j);
        }
    }
    pertoPecas_.indexar(trechos, folga_);
}

FolgaEntrePecas::~FolgaEntrePecas() { folgaAtiva() = anterior_; }

bool FolgaEntrePecas::leadsLivres(const std::vector<Elemento>& lista) {
    return vizinhoPerto(lista, static_cast<int32_t>(lista.size()), true) == 0;
}

int32_t FolgaEntrePecas::vizinhoPerto(const std::vector<Elemento>& lista, int32_t quantos, bool soLeads) {
    if (folga_ == 0 || perfis_.empty()) return 0;
    // Only the outline pieces whose boxes come within the clearance of the
    // trace's box can come within it of the trace; each of those is measured
    // exactly, end to end.
    const auto& tabela = std::as_const(documentoAtual.tabelaPerfis);
    const size_t n = std::min(lista.size(), static_cast<size_t>(std::max(quantos, 0)));
    for (size_t i = 0; i < n; ++i) {
        const Elemento& e = lista[i];
        if (soLeads ? e.marcaEntrada != marcaLead : e.nome == "aux") continue;
        Traco traco;
        CaixaIndice caixa;
        if (!pecaDoTraco(e, traco)) continue;
        if (e.tipo == tipoPonto)
            caixa = {e.x, e.y, e.x, e.y};
        else if (!caixaDoTraco(e, caixa))
            continue;
        const CaixaIndice busca = alargada(caixa, folga_);
        // The pieces of the outlines whose boxes meet the trace's, outline
        // by outline in the order of their index, the first that comes
        // nearer than the clearance naming its outline. Where that reads
        // more than a few hundred pieces (outlines nested round the trace,
        // long diagonal parts), the pieces that run near the trace answer
        // instead.
        constexpr size_t pecasPelasCaixas = 512;
        int32_t achado = 0;
        size_t lidas = 0;
        bool muitas = false;
        const auto porCaixas = [&]() {
            indice_.consultar(busca, [&](int32_t k) {
                const int32_t numero = perfis_[static_cast<size_t>(k)];
                if (achado != 0 || numero == proprio_) return;
                const Perfil& p = tabela[static_cast<size_t>(numero)];
                const size_t inicio = inicioPecas_[static_cast<size_t>(k)], fim = inicioPecas_[static_cast<size_t>(k) + 1];
                for (size_t j = inicio; j < fim; ++j) {
                    Traco peca;
                    if (!seEncontram(caixasPecas_[j], busca) || !pecaDoTraco(p.elementos[j - inicio], peca)) continue;
                    if (distanciaEntreTracos(traco, peca) < folga_ - toleranciaFolga / 2) {
                        achado = numero;
                        return;
                    }
                }
            });
        };
        // The pieces the boxes would read, counted first (a count of the
        // outlines the index answers, not a reading of their pieces), and
        // only until they are too many: a trace inside a thousand nested
        // outlines is not made to count them all.
        muitas = indice_.consultarAte(busca, [&](int32_t k) {
            if (perfis_[static_cast<size_t>(k)] != proprio_)
                lidas += inicioPecas_[static_cast<size_t>(k) + 1] - inicioPecas_[static_cast<size_t>(k)];
            return lidas > pecasPelasCaixas;
        });
        if (!muitas) porCaixas();
        if (!muitas) {
            if (achado != 0) return achado;
            continue;
        }
        fiarPecas();
        const TrechoExato aqui = trechoExatoDoElemento(e);
        if (aqui.tipo == 0 || !todasFiadas_) {
            porCaixas();
            if (achado != 0) return achado;
            continue;
        }
        // The outlines (their places in perfis_) with a piece nearer than
        // the clearance, found through the pieces near the trace.
        size_t perto = perfis_.size();
        bool varios = false;
        // Every piece that comes within the clearance of the trace runs
        // near it; a little more reach covers the rounding of two readings
        // of one arc.
        pertoPecas_.pertoDoTrecho(aqui, folga_ * 1.001 + toleranciaFolga, [&](size_t f) {
            const size_t peca = pecaFiada_[f];
            const size_t k = static_cast<size_t>(std::upper_bound(inicioPecas_.begin(), inicioPecas_.end(), peca) -
                                                 inicioPecas_.begin()) - 1;
            if (k >= perfis_.size() || k == perto || perfis_[k] == proprio_) return false;
            Traco outra;
            if (!seEncontram(caixasPecas_[peca], busca) ||
                !pecaDoTraco(tabela[static_cast<size_t>(perfis_[k])].elementos[peca - inicioPecas_[k]], outra) ||
                !(distanciaEntreTracos(traco, outra) < folga_ - toleranciaFolga / 2))
                return false;
            if (perto == perfis_.size()) perto = k;
            else varios = true;
            return varios;
        });
        if (perto == perfis_.size()) continue;
        if (!varios) return perfis_[perto];
        // Several outlines come that near: the first of them in the order
        // of the outlines' own index is named, as the boxes name it.
        porCaixas();
        if (achado != 0) return achado;
    }
    return 0;
}

IndiceEntradas::IndiceEntradas() {
    if (indicesAtivos()) return;
    indicesAtivos() = new Indices();
    dono_ = true;
}

IndiceEntradas::~IndiceEntradas() {
    if (!dono_) return;
    delete indicesAtivos();
    indicesAtivos() = nullptr;
}

EntradaFeita calcularPontoEntrada(Perfil& perfil, double comprimento, int32_t numero, int32_t lado, int32_t tipo,
                                  bool vizinhos, std::optional<Elemento>& entradaNova) {
    entradaNova.reset();
    const int32_t n = emUso(perfil);
    if (n < 1) return EntradaFeita::pedida;
    // The area is 0 for a profile that does not close: the measure makes
    // its own chained copy and tests that first. Its least is its own
    // size's: a small hole's kerf path, below 0.001 square mm, still turns
    // its way, and its lead comes in from inside it.
    const double area = calcularAreaPerfilEmEscala(perfil);
    const int32_t s = static_cast<int32_t>(sinal(area));
    if (s == 0) {
        marcarInicioAberto(perfil, comprimento);
        return EntradaFeita::pedida;
    }
    const double L = comprimento != 0 ? comprimento : distanciaSeguranca;
    const int32_t k = std::abs(tipo);
    const Documento& d = documentoAtual;
    int32_t entrada = 0;
    bool canto = false, escolhido = false;
    Elemento escolha = ponto(0, 0);
    int32_t guardado = 0;
    Indices* indices = indicesAtivos();
    if (indices && numero != 0) {
        guardado = indices->entradaDoPerfil(numero);
    } else
        for (int32_t i = 1; i <= d.numPontosEntrada() && guardado == 0; ++i)
            if (d.pontosEntrada[static_cast<size_t>(i)].perfil == numero && numero != 0) guardado = i;
    if (guardado != 0) {
        const Elemento e = d.pontosEntrada[static_cast<size_t>(guardado)].ponto;
        double melhor = std::numeric_limits<double>::infinity();
        int32_t i = 0;
        const double dc = procurarInicioMaisProximo(e, perfil, i);
        if (dc < valorAusente && std::fabs(dc) <= 5 * L) {
            entrada = i;
            canto = true;
            melhor = std::fabs(dc);
        }
        Elemento q = e;
        const double dp = procurarElementoMaisProximo(q, perfil, i, valorAusente, -1);
        if (dp < valorAusente && std::fabs(dp) <= 3 * L && std::fabs(dp) < melhor) {
            entrada = i;
            canto = false;
        } else if (!std::isfinite(melhor)) {
            // Farther off, the entry is still the user's: it comes in at the
            // contour's point nearest to it, never at a place of the contour
            // the point has nothing to do with.
            lugarMaisProximo(perfil, n, e, entrada, canto);
        }
        escolha = e;
        escolhido = true;
    } else {
        double melhor = std::numeric_limits<double>::infinity();
        // Beside a profile that already has its entry: the nearest place to it.
        if (vizinhos && s > 0) {
            double perto = std::numeric_limits<double>::infinity();
            for (int32_t i = 1; i <= d.numPontosEntrada(); ++i) {
                const int32_t outro = d.pontosEntrada[static_cast<size_t>(i)].perfil;
                if (outro == 0 || outro == numero || !existePerfil(outro)) continue;
                const Perfil& vizinho = std::as_const(d.tabelaPerfis)[static_cast<size_t>(outro)];
                if (!(calcularAreaPerfil(vizinho) > 0)) continue;
                Elemento noVizinho, aqui;
                const double dist = calcularMenorDistanciaPerfis(vizinho, perfil, noVizinho, aqui);
                if (dist < perto) {
                    perto = dist;
                    escolha = ponto(aqui.x, aqui.y);
                    escolhido = true;
                }
            }
            if (escolhido) {
                Elemento q = escolha;
                int32_t i = 0;
                entrada = procurarElementoMaisProximo(q, perfil, i, valorAusente, -1) < valorAusente ? i : 0;
                canto = false;
                melhor = 0;
            }
        }
        const bool porVizinho = escolhido;
        // With the indexes, only the points of the contour's box widened by
        // the reach of a hint (3 lengths, and the projection's tolerance)
        // are read: a point farther away is farther than 3 lengths from
        // every element, and the others are read in the same order.
        std::vector<int32_t> perto;
        bool porCaixa = false;
        double cxMin = 0, cyMin = 0, cxMax = 0, cyMax = 0;
        if (indices && !porVizinho && std::isfinite(L) && caixaDoContorno(perfil, n, cxMin, cyMin, cxMax, cyMax)) {
            const double margem = 3 * std::fabs(L) * (1 + 1e-9) + 4 * std::fabs(toleranciaGeometrica) + 1e-6;
            indices->pontosNaCaixa(cxMin - margem, cyMin - margem, cxMax + margem, cyMax + margem, perto);
            porCaixa = true;
        }
        const int32_t leituras = porCaixa ? static_cast<int32_t>(perto.size()) : d.numPontos;
        // Each point is measured against the elements near it only, within
        // a hint's reach and the best distance so far: an outline of many
        // sides with a point beside each costs in proportion to its sides,
        // not to their square.
        // Filed at the first point measured.
        std::optional<LadosProximos> lados;
        const bool porLados = std::isfinite(L) && 3 * std::fabs(L) < valorAusente / 2;
        // A point on a corner of the contour (nearer than none can be)
        // ends the reading: the points drawn at the joints of an outline of
        // many sides are not each measured against all its sides.
        for (int32_t passo = 0; passo < 2 && !porVizinho && melhor > 0; ++passo) {
            for (int32_t lido = 1; lido <= leituras && melhor > 0; ++lido) {
                const int32_t j = porCaixa ? perto[static_cast<size_t>(lido - 1)] : lido;
                if (static_cast<size_t>(j) >= d.tabelaPontos.size()) break;
                // The temporary points of a line (the approach points of
                // entry statements among them) are no user's choice.
                // A freed slot keeps its record but no number. They are
                // passed over without a copy: a cut of many profiles adds
                // one such point per profile.
                const Elemento& candidato = d.tabelaPontos[static_cast<size_t>(j)];
                if (candidato.tipo != tipoPonto || candidato.marca == marcaTemporaria || candidato.numero == 0) continue;
                Elemento q = candidato;
                int32_t i = 0;
                if (porLados && !lados) lados.emplace(perfil, n);
                // Only an answer nearer than the best so far is taken.
                const double alcance = std::min(3 * std::fabs(L), melhor);
                const double dist = lados ? (passo == 0 ? lados->inicioMaisProximo(q, alcance, i)
                                                        : lados->elementoMaisProximo(q, alcance, i))
                                    : passo == 0 ? procurarInicioMaisProximo(q, perfil, i)
                                                 : procurarElementoMaisProximo(q, perfil, i, valorAusente, -1);
                if (dist >= valorAusente || std::fabs(dist) > 3 * L || !(std::fabs(dist) < melhor)) continue;
                melhor = std::fabs(dist);
                entrada = i;
                canto = passo == 0;
                escolha = ponto(q.x, q.y);
                escolhido = true;
            }
        }
    }
    const double desvio = L * lado;
    auto comLead = [&](int32_t i) {
        return i >= 0 && i < n && elementoComComprimento(perfil.elementos[static_cast<size_t>(i)]) &&
               cabeDeslocado(perfil.elementos[static_cast<size_t>(i)], desvio);
    };
    std::vector<Elemento> lista;
    Entrada feita;
    // Built at the first path checked, then kept for every other candidate.
    std::optional<ContornoDaEntrada> contorno;
    // The path of an entry when it is sound, else an empty list. Its leads
    // are checked first on their own: a place whose lead has no room costs
    // the elements near the lead, not a copy of the whole contour.
    auto caminho = [&](const Entrada& f) {
        if (!contorno) contorno.emplace(perfil, n);
        std::vector<Elemento> l;
        // The approach and the lead in are made once for both lists.
        const CabecaEntrada cabeca = montarCabeca(perfil, n, f, L, lado, s, k);
        const std::vector<Elemento> leads = montarEntrada(perfil, n, f, cabeca, L, lado, k, true);
        if (!leadLivre(leads, *contorno, L) || !leadsDoLado(leads, *contorno, s * lado < 0)) return l;
        l = montarEntrada(perfil, n, f, cabeca, L, lado, k, false);
        // A lead that would cut into a neighbouring part is no place either.
        if (FolgaEntrePecas* folga = folgaAtiva(); folga && !folga->leadsLivres(l)) {
            l.clear();
            return l;
        }
        // The whole path's leads are those just found free, built the same
        // way, unless the contour carries elements marked as leads of its
        // own or the contour part starts elsewhere: only then are they
        // checked again.
        const Elemento j1 = juncaoDosLeads(leads), j2 = juncaoDosLeads(l);
        const bool vistos = j1.x == j2.x && j1.y == j2.y && contarLeads(leads) == contarLeads(l) &&
                            perfil.elementos[static_cast<size_t>(f.elemento)].marcaEntrada != marcaLead;
        if (!caminhoSao(l, *contorno, L, vistos, f.elemento, n)) l.clear();
        return l;
    };
    // The place chosen by a point: the approach point beside it.
    if (escolhido && comLead(entrada) && (!canto || comLead((entrada + n - 1) % n))) {
        feita.elemento = entrada;
        feita.canto = canto;
        const Elemento deslocado = deslocar(perfil.elementos[static_cast<size_t>(entrada)], desvio);
        feita.A = canto ? aproximacaoNoCanto(perfil, n, entrada, desvio, escolha) : pe(escolha, deslocado);
        lista = caminho(feita);
    }
    // The entry stored for the profile that leads to no sound path is not
    // taken; the caller says so. (A point of the drawing near the contour is
    // only a hint, passed over quietly as before.)
    const bool recusada = guardado != 0 && lista.empty();
    // Otherwise the first line, or arc wider than the lead, whose lead keeps
    // off the contour: a straight lead from beside its start corner, another
    // lead from beside its middle.
    for (int32_t i = 0; i < n && lista.empty(); ++i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (!(e.tipo == tipoReta || (e.tipo == tipoCirculo && std::fabs(e.raio) > L)) || !comLead(i)) continue;
        feita.elemento = i;
        if (k == entradaReta) {
            if (!comLead((i + n - 1) % n)) continue;
            feita.canto = true;
            feita.A = aproximacaoNoCanto(perfil, n, i, desvio, extremoDoElemento(1, deslocar(e, desvio)));
        } else {
            feita.canto = false;
            const Elemento m = extremoDoElemento(3, deslocar(e, desvio));
            feita.A = ponto(m.x, m.y);
        }
        lista = caminho(feita);
    }
    // No element leaves room for a lead: the profile is cut as it is, and
    // the caller says so (the stored entry then matters no more).
    if (lista.empty()) return EntradaFeita::semLead;
    perfil.elementosAtivos = static_cast<int32_t>(lista.size());
    perfil.elementos = std::move(lista);
    // A stored entry stays the profile's, also when it was passed over.
    if (guardado == 0 && tipo >= 0) entradaNova = feita.A;
    return recusada ? EntradaFeita::padrao : EntradaFeita::pedida;
}


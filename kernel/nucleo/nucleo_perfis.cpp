// Profile measures and searches of the geometric kernel.
#include "kernel/nucleo/nucleo_perfis.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "model/angulos.h"
#include "model/caixa_crescente.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_intersecoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "model/mesmos_bits.h"
#include "vocabulary/celulas_palavras.h"
#include "texts/texto.h"
#include "vocabulary/palavras_chave.h"

namespace {

// The elements in use: never past the entries that exist.
Elemento pontoResultado(double x, double y) {
    Elemento e;
    e.tipo = tipoPonto;
    e.x = x;
    e.y = y;
    return e;
}

// The running sum of the area steps ((cur.y + q.y) / 2) * (cur.x - q.x).
struct SomaArea {
    double x = 0, y = 0, area = 0;
    // The height the trapezoids stand on. A loop closed only within the
    // chaining distance leaves its gap out of the sum, which then weighs as
    // much as the gap's height above the base: above the origin's (the
    // measure the areas shown are), a gap of 0.0001 at 1e7 weighs 1000
    // square mm, enough to turn a small hole round; above the outline's own
    // first point, as much as the outline's size.
    double base = 0;
    // The widest the walk went across in x or y.
    double xMin = 1e300, xMax = -1e300, yMin = 1e300, yMax = -1e300;
    void ir(double qx, double qy) {
        area += ((y - base) + (qy - base)) / 2 * (x - qx);
        x = qx;
        y = qy;
        xMin = std::min(xMin, qx);
        xMax = std::max(xMax, qx);
        yMin = std::min(yMin, qy);
        yMax = std::max(yMax, qy);
    }
    double largura() const { return xMax < xMin ? 0 : std::max(xMax - xMin, yMax - yMin); }
};

// Walks the outline as the centroids sample it: element 0's start, the arcs
// every pi/32, each element's end point.
template <typename Passo>
void percorrerContorno(const Perfil& p, Passo&& passo, const Tolerancias& tolerancias) {
    const int32_t n = emUso(p);
    if (n == 0) return;
    double cx, cy;
    obterCoordenadasDoElemento(1, p.elementos[0], cx, cy);
    auto ir = [&](double qx, double qy) {
        passo(cx, cy, qx, qy);
        cx = qx;
        cy = qy;
    };
    for (int32_t i = 0; i < n; ++i) {
        Elemento e = copiarGeometriaElemento(p.elementos[static_cast<size_t>(i)]);
        if (e.tipo <= 0) continue;
        if (e.tipo == tipoCirculo && std::fabs(e.raio) > 0.001) {
            normalizarAngulosArco(e, tolerancias);
            const double s = sinal(e.raio) * piSistema / 32;
            const double r = std::fabs(e.raio);
            const double varredura = std::fabs(e.fim - e.inicio);
            // The count of steps is bounded by the sweep, never by comparing
            // accumulated angles, so odd angles cannot make the walk endless.
            const int64_t passos = std::isfinite(varredura) ? static_cast<int64_t>(varredura / (piSistema / 32)) : 0;
            for (int64_t k = 0; k <= passos && k <= 64 * 1024; ++k) {
                const double a = e.inicio + static_cast<double>(k) * s;
                ir(e.x + r * std::cos(a), e.y + r * std::sin(a));
            }
        }
        double fx, fy;
        obterCoordenadasDoElemento(2, e, fx, fy);
        ir(fx, fy);
    }
}

// The combined centroid of the profiles named by tokens 3 onwards.
int32_t baricentroDosPerfis(const LinhaPrograma& linha, const PerfilPorNumero& perfilPorNumero, bool perimetro,
                            Elemento& c, const Tolerancias& tolerancias) {
    double sx = 0, sy = 0, soma = 0;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        const double valor = std::fabs(token.valor);
        // 999999 and above stand for an argument not given.
        if (!std::isfinite(valor) || valor >= valorAusente) return 1;
        const int32_t n = static_cast<int32_t>(arredondarParaPar(valor));
        const Perfil* achado = n < 1 || !perfilPorNumero ? nullptr : perfilPorNumero(n);
        if (!achado) return 1;
        const Perfil& p = *achado;
        Elemento centro;
        double peso = 0;
        if (perimetro) {
            centro = calcularBaricentroPerimetro(p, tolerancias);
            if (centro.tipo == tipoVazio) return 1;
            peso = calcularPerimetroDoPerfil(p, tolerancias);
        } else {
            centro = calcularBaricentroArea(p, tolerancias);
            if (centro.tipo == tipoVazio) return 1;
            peso = calcularAreaPerfil(p, tolerancias);
            if (token.nome == palavraChave(kw::ELEM_PF)) peso = std::fabs(peso);
            else if (token.nome == palavraChave(kw::DEP_PFI)) peso = -std::fabs(peso);
        }
        sx += centro.x * peso;
        sy += centro.y * peso;
        soma += peso;
    }
    // Weights that cancel out (or no profile at all) leave no centre.
    if (soma == 0 || !std::isfinite(soma)) return 1;
    c = pontoResultado(sx / soma, sy / soma);
    return 0;
}

constexpr int32_t semAnterior = semElementoAnterior;
constexpr int32_t semSeguinte = semElementoSeguinte;

// std::fmod(d, doisPiSistema), bit for bit, without its call for the
// angles of normalised arcs: under a turn d is its own remainder, and under
// two turns its size less one turn, with its sign, is exact (the
// difference of two doubles within a factor two of each other is);
// anything else goes to std::fmod.
double restoDaVolta(double d) {
    const double m = std::fabs(d);
    if (m < doisPiSistema) return d;
    if (m < 2 * doisPiSistema) return std::copysign(m - doisPiSistema, d);
    return std::fmod(d, doisPiSistema);
}

// Whether angle `a` lies on the sweep of an arc whose angles are normalised
// (the sweep runs from inicio in the direction of the radius' sign). Equal
// angles stand for a full circle.
bool anguloNoArco(double raio, double inicio, double fim, double a) {
    const double varredura = std::fabs(fim - inicio);
    if (varredura == 0 || varredura >= doisPiSistema) return true;
    double delta = raio >= 0 ? a - inicio : inicio - a;
    delta = restoDaVolta(delta);
    if (delta < 0) delta += doisPiSistema;
    return delta <= varredura + 1e-12 || delta >= doisPiSistema - 1e-12;
}

// Calls f(x, y) for each point the box of an element takes. An arc's angles
// are normalised on copies of the two numbers, not of the record: the boxes
// are asked for every element stored.
template <typename F>
void pontosDaCaixa(const Elemento& original, F&& f, const Tolerancias& tolerancias) {
    const int32_t tipo = original.tipo;
    if (tipo == tipoPonto || tipo == 81) {
        f(original.x, original.y);
        return;
    }
    if (!(tipo >= 2 && tipo <= 4) && !(tipo > 80)) return;
    double x, y;
    obterCoordenadasDoElemento(1, original, x, y);
    f(x, y);
    obterCoordenadasDoElemento(2, original, x, y);
    f(x, y);
    if (tipo != tipoCirculo) return;
    double inicio = original.inicio, fim = original.fim;
    normalizarAngulos(inicio, fim, original.raio, tolerancias);
    const double r = std::fabs(original.raio);
    const double quadrantes[4][3] = {{0, 1, 0}, {meioPiSistema, 0, 1}, {piSistema, -1, 0}, {-meioPiSistema, 0, -1}};
    for (const auto& q : quadrantes)
        if (anguloNoArco(original.raio, inicio, fim, q[0])) f(original.x + r * q[1], original.y + r * q[2]);
}

}  // namespace

// The distance is at least the larger of the two differences and at most
// their sum: most pairs are answered without it. The sum's test keeps a wide
// margin, so that neither its rounding nor the distance's can put a pair it
// accepts on the other side of the limit.
bool pontasPerto(double ax, double ay, double bx, double by, double distancia) {
    const double dx = std::fabs(bx - ax), dy = std::fabs(by - ay);
    if (dx >= distancia || dy >= distancia) return false;
    if (dx + dy <= 0.5 * distancia) return true;
    return std::hypot(bx - ax, by - ay) < distancia;
}

namespace {

// What the chaining reads of an element: its kind and the five numbers its
// end points come from. Its links are only written.
struct GeometriaEncadeada {
    int32_t tipo;
    double x, y, raio, inicio, fim;
};

GeometriaEncadeada geometriaEncadeada(const Elemento& e) { return {e.tipo, e.x, e.y, e.raio, e.inicio, e.fim}; }

bool mesmaGeometria(const GeometriaEncadeada& a, const Elemento& e) {
    return a.tipo == e.tipo && mesmosBits(a.x, e.x) && mesmosBits(a.y, e.y) && mesmosBits(a.raio, e.raio) &&
           mesmosBits(a.inicio, e.inicio) && mesmosBits(a.fim, e.fim);
}

// The last outlines chained without turning any element round. The links
// are a function of the elements' kinds and numbers (bit for bit) and of
// the distance alone, and with nothing turned round the elements come out
// as they went in: an outline whose kinds and numbers equal one of these
// bit for bit gets the same links, and is left as it is, as chaining it
// again would leave it. A cut chains each outline many times over (stored,
// measured, tested closed, offset), mostly unchanged in between.
class LembrancaEncadeamento {
public:
    // Outlines longer than this are chained each time: the kept copies stay
    // small, and a long outline's chaining costs little beside its other work.
    static constexpr int32_t maiorGuardado = 4096;

    // Writes the links kept for an outline equal to `el`'s first n elements.
    bool reporLigacoes(std::vector<Elemento>& el, int32_t n, double distancia) const {
        for (const Entrada& e : entradas_) {
            if (e.n != n || !mesmosBits(e.distancia, distancia)) continue;
            bool igual = true;
            for (int32_t i = 0; i < n && igual; ++i) igual = mesmaGeometria(e.geometria[static_cast<size_t>(i)], el[static_cast<size_t>(i)]);
            if (!igual) continue;
            for (int32_t i = 0; i < n; ++i) {
                const size_t k = static_cast<size_t>(i);
                el[k].linhaOrigem = e.ligacoes[2 * k];
                el[k].marca = e.ligacoes[2 * k + 1];
            }
            return true;
        }
        return false;
    }

    void lembrarLigacoes(const std::vector<Elemento>& el, int32_t n, double distancia) {
        if (n > maiorGuardado) return;
        Entrada& e = entradas_[proxima_];
        proxima_ = (proxima_ + 1) % entradas_.size();
        e.n = n;
        e.distancia = distancia;
        e.geometria.resize(static_cast<size_t>(n));
        e.ligacoes.resize(2 * static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            const size_t k = static_cast<size_t>(i);
            e.geometria[k] = geometriaEncadeada(el[k]);
            e.ligacoes[2 * k] = el[k].linhaOrigem;
            e.ligacoes[2 * k + 1] = el[k].marca;
        }
    }

private:
    struct Entrada {
        int32_t n = -1;
        double distancia = 0;
        std::vector<GeometriaEncadeada> geometria;
        std::vector<int32_t> ligacoes;  // previous and next of each element
    };
    std::array<Entrada, 4> entradas_;
    size_t proxima_ = 0;
};

thread_local LembrancaEncadeamento lembrancaEncadeamento;


// An outline listed in its order, each end meeting the next start and the
// last end the first start (`inicio` and `fim` give element i's ends). The
// closing pair is tested first, as an open outline fails there. A single
// element closes so only as an arc.
template <typename Inicio, typename Fim>
bool listadoEmOrdem(const std::vector<Elemento>& el, int32_t n, double distancia, Inicio&& inicio, Fim&& fim) {
    if (n == 1 && el[0].tipo != tipoCirculo) return false;
    double ax, ay, bx, by;
    fim(n - 1, ax, ay);
    inicio(0, bx, by);
    if (!pontasPerto(ax, ay, bx, by, distancia)) return false;
    for (int32_t i = 0; i + 1 < n; ++i) {
        fim(i, ax, ay);
        inicio(i + 1, bx, by);
        if (!pontasPerto(ax, ay, bx, by, distancia)) return false;
    }
    return true;
}

// The forward pass of a chaining: each of the n elements from `a` on, in
// their order, takes as next the first after it, cyclically among them,
// whose start meets its end and that has no previous yet, and as previous
// the first before it whose end meets its start and that has no next yet.
// The ends are given by the element's place in the block (`ix`[i] is the
// start of element a + i); the links are the elements' own indices.
void ligarAdiante(std::vector<Elemento>& el, int32_t a, int32_t n, double distancia, const double* ix, const double* iy,
                  const double* fx, const double* fy) {
    auto perto = [distancia](double ax, double ay, double bx, double by) {
        return pontasPerto(ax, ay, bx, by, distancia);
    };
    auto anterior = [&el, a](int32_t i) -> int32_t& { return el[static_cast<size_t>(a + i)].linhaOrigem; };
    auto seguinte = [&el, a](int32_t i) -> int32_t& { return el[static_cast<size_t>(a + i)].marca; };
    for (int32_t i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (seguinte(i) == semSeguinte) {
            // Forward, cyclically, and for an arc the element itself last: a
            // full circle, whose end meets its own start, closes on itself.
            const int32_t ultimoPasso = el[static_cast<size_t>(a) + k].tipo == tipoCirculo ? n : n - 1;
            for (int32_t passo = 1; passo <= ultimoPasso; ++passo) {
                const int32_t j = (i + passo) % n;
                const size_t m = static_cast<size_t>(j);
                if (anterior(j) == semAnterior && perto(fx[k], fy[k], ix[m], iy[m])) {
                    seguinte(i) = a + j;
                    anterior(j) = a + i;
                    break;
                }
            }
        }
        if (anterior(i) == semAnterior) {
            const int32_t ultimoPasso = el[static_cast<size_t>(a) + k].tipo == tipoCirculo ? n : n - 1;
            for (int32_t passo = 1; passo <= ultimoPasso; ++passo) {
                const int32_t j = ((i - passo) % n + n) % n;
                const size_t m = static_cast<size_t>(j);
                if (seguinte(j) == semSeguinte && perto(ix[k], iy[k], fx[m], fy[m])) {
                    anterior(i) = a + j;
                    seguinte(j) = a + i;
                    break;
                }
            }
        }
    }
}

// Chains from scratch; true when no element was turned round.
bool encadearDoZero(std::vector<Elemento>& el, int32_t n, double distancia) {
    // The end points, kept up to date when an element is reversed: the four
    // lists share one block, kept from call to call for outlines of common
    // size, as a profile is chained at every step of a cut.
    thread_local std::vector<double> rascunho;
    std::vector<double> proprio;
    std::vector<double>& pontas = n <= LembrancaEncadeamento::maiorGuardado ? rascunho : proprio;
    if (pontas.size() < 4 * static_cast<size_t>(n)) pontas.resize(4 * static_cast<size_t>(n));
    double* const ix = pontas.data();
    double* const iy = ix + n;
    double* const fx = iy + n;
    double* const fy = fx + n;
    for (int32_t i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i);
        obterCoordenadasDoElemento(1, el[k], ix[k], iy[k]);
        obterCoordenadasDoElemento(2, el[k], fx[k], fy[k]);
        el[k].linhaOrigem = semAnterior;
        el[k].marca = semSeguinte;
    }
    auto perto = [distancia](double ax, double ay, double bx, double by) {
        return pontasPerto(ax, ay, bx, by, distancia);
    };
    auto anterior = [&el](int32_t i) -> int32_t& { return el[static_cast<size_t>(i)].linhaOrigem; };
    auto seguinte = [&el](int32_t i) -> int32_t& { return el[static_cast<size_t>(i)].marca; };
    // An outline listed in its order, each end meeting the next start and
    // the last end the first start: the search below would find each next
    // element at its first step, element 0's predecessor at its first step
    // back (the test is the same either way round), and turn nothing, so
    // the links are set at once. The closing pair is tested first, as an
    // open outline fails there. A single element closes so only as an arc.
    const auto inicio = [&](int32_t i, double& x, double& y) { x = ix[i], y = iy[i]; };
    const auto fim = [&](int32_t i, double& x, double& y) { x = fx[i], y = fy[i]; };
    if (listadoEmOrdem(el, n, distancia, inicio, fim)) {
        for (int32_t i = 0; i < n; ++i) {
            anterior(i) = i == 0 ? n - 1 : i - 1;
            seguinte(i) = i + 1 == n ? 0 : i + 1;
        }
        return true;
    }
    ligarAdiante(el, 0, n, distancia, ix, iy, fx, fy);
    bool invertido = false;
    // Reversal pass: an element with no predecessor whose end meets another
    // unmatched end is turned round.
    for (int32_t i = 0; i < n; ++i) {
        if (anterior(i) != semAnterior) continue;
        const size_t k = static_cast<size_t>(i);
        int32_t achado = -1;
        for (int32_t j = 0; j < n && achado < 0; ++j) {
            const size_t m = static_cast<size_t>(j);
            if (j != i && seguinte(j) == semSeguinte && perto(fx[k], fy[k], fx[m], fy[m])) achado = j;
        }
        if (achado < 0) break;
        invertido = true;
        const int32_t antigoSeguinte = seguinte(i);
        inverterElemento(el[k]);
        std::swap(ix[k], fx[k]);
        std::swap(iy[k], fy[k]);
        // The reversed element's end is its old start, which nothing met:
        // it has no successor, and an old successor loses its predecessor,
        // so every link stays mirrored by the other end's link.
        if (antigoSeguinte >= 0) anterior(antigoSeguinte) = semAnterior;
        seguinte(i) = semSeguinte;
        anterior(i) = achado;
        seguinte(achado) = i;
    }
    return !invertido;
}

}  // namespace

bool encadearElementosPerfil(Perfil& perfil, double distancia) {
    const int32_t n = emUso(perfil);
    if (n == 0) return true;
    std::vector<Elemento>& el = perfil.elementos;
    LembrancaEncadeamento& lembranca = lembrancaEncadeamento;
    if (lembranca.reporLigacoes(el, n, distancia)) return true;
    const bool semVirar = encadearDoZero(el, n, distancia);
    if (semVirar) lembranca.lembrarLigacoes(el, n, distancia);
    return semVirar;
}

void encadearBlocoPerfil(std::vector<Elemento>& el, int32_t a, int32_t b, int32_t anteriorDoPrimeiro, double distancia) {
    if (a >= b) return;
    const int32_t m = b - a;
    std::vector<double> pontas(4 * static_cast<size_t>(m));
    double* const ix = pontas.data();
    double* const iy = ix + m;
    double* const fx = iy + m;
    double* const fy = fx + m;
    for (int32_t i = 0; i < m; ++i) {
        const size_t k = static_cast<size_t>(a + i);
        obterCoordenadasDoElemento(1, el[k], ix[i], iy[i]);
        obterCoordenadasDoElemento(2, el[k], fx[i], fy[i]);
        el[k].linhaOrigem = semAnterior;
        el[k].marca = semSeguinte;
    }
    el[static_cast<size_t>(a)].linhaOrigem = anteriorDoPrimeiro;
    ligarAdiante(el, a, m, distancia, ix, iy, fx, fy);
}

void calcularCaixaPerfil(Perfil& perfil, const Tolerancias& tolerancias) {
    CaixaCrescente caixa;
    for (int32_t i = 0, n = emUso(perfil); i < n; ++i)
        pontosDaCaixa(perfil.elementos[static_cast<size_t>(i)], [&caixa](double x, double y) { caixa.incluir(x, y); },
                      tolerancias);
    caixa.escreverEm(perfil);
}

bool caixaDaGeometria(const Elemento& e, CaixaElemento& caixa, const Tolerancias& tolerancias) {
    // Started from the first point as it comes, a NaN included: an element
    // of no finite point gets the box it is.
    bool algum = false;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    pontosDaCaixa(e, [&](double x, double y) {
        if (!algum) {
            xMin = xMax = x;
            yMin = yMax = y;
            algum = true;
            return;
        }
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }, tolerancias);
    if (algum) caixa = {xMin, xMax, yMin, yMax};
    return algum;
}

void calcularCaixaElemento(Elemento& e, const Tolerancias& tolerancias) {
    CaixaElemento caixa;
    if (!caixaDaGeometria(e, caixa, tolerancias)) return;  // other kinds keep their box
    e.xMin = caixa.xMin;
    e.xMax = caixa.xMax;
    e.yMin = caixa.yMin;
    e.yMax = caixa.yMax;
}

int32_t calcularBaricentroDosPerfis(const LinhaPrograma& linha, const PerfilPorNumero& perfilPorNumero, Elemento& c,
                                    const Tolerancias& tolerancias) {
    return baricentroDosPerfis(linha, perfilPorNumero, false, c, tolerancias);
}

int32_t calcularBaricentroPerimetroDosPerfis(const LinhaPrograma& linha, const PerfilPorNumero& perfilPorNumero,
                                             Elemento& c, const Tolerancias& tolerancias) {
    return baricentroDosPerfis(linha, perfilPorNumero, true, c, tolerancias);
}

double calcularPerimetroDoPerfil(const Perfil& perfil, const Tolerancias& tolerancias) {
    double soma = 0;
    for (int32_t i = 0, n = emUso(perfil); i < n; ++i)
        soma += medirComprimentoDoElemento(perfil.elementos[static_cast<size_t>(i)], tolerancias);
    return soma;
}

bool testarPerfilFechado(Perfil& perfil, const Tolerancias& tolerancias) {
    encadearElementosPerfil(perfil, distanciaEncadeamento);
    const int32_t n = emUso(perfil);
    if (n == 0) return false;
    if (n == 1) {
        const Elemento& e = perfil.elementos[0];
        if (e.tipo == tipoCirculo && std::fabs(e.inicio - e.fim) < tolerancias.geometrica) return true;
    }
    for (int32_t i = 0; i < n; ++i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (e.linhaOrigem == -1 || e.marca == -2) return false;
    }
    return true;
}

Perfil copiarGeometriaPerfil(const Perfil& perfil) {
    Perfil copia;
    const int32_t n = emUso(perfil);
    copia.elementosAtivos = n;
    copia.elementos.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        copiarGeometriaElemento(perfil.elementos[static_cast<size_t>(i)], copia.elementos[static_cast<size_t>(i)]);
    return copia;
}

namespace {

// One element's step of the area walk: an arc sampled every 1/32 of its
// sweep, or with `exata` its chord and the circular segment beyond it, then
// the element's end. The arc's angles are normalised on the element given,
// which is the walk's own copy.
void somarElementoArea(SomaArea& soma, Elemento& e, const Tolerancias& tolerancias, bool exata) {
    if (e.tipo == tipoCirculo && std::fabs(e.raio) > 0.001) {
        normalizarAngulosArco(e, tolerancias);
        if (std::fabs(e.fim - e.inicio) * std::fabs(e.raio) > 0.001) {
            const double r = std::fabs(e.raio);
            if (exata) {
                const double varrido = e.fim - e.inicio;
                soma.ir(e.x + r * std::cos(e.inicio), e.y + r * std::sin(e.inicio));
                soma.ir(e.x + r * std::cos(e.fim), e.y + r * std::sin(e.fim));
                soma.area += r * r / 2 * (varrido - std::sin(varrido));
            } else {
                const double s = (e.fim - e.inicio) / 32;
                for (int k = 0; k <= 32; ++k) {
                    const double a = e.inicio + k * s;
                    soma.ir(e.x + r * std::cos(a), e.y + r * std::sin(a));
                }
            }
        }
    }
    double fx, fy;
    obterCoordenadasDoElemento(2, e, fx, fy);
    soma.ir(fx, fy);
}

// The area walked, 0 below `menor` in magnitude.
double areaSomada(const SomaArea& soma, double menor) {
    if (!std::isfinite(soma.area) || std::fabs(soma.area) < menor) return 0;
    return soma.area;
}

}  // namespace

bool perfilListadoEmOrdem(const Perfil& perfil) {
    const int32_t n = emUso(perfil);
    if (n == 0) return false;
    const auto inicio = [&perfil](int32_t i, double& x, double& y) {
        obterCoordenadasDoElemento(1, perfil.elementos[static_cast<size_t>(i)], x, y);
    };
    const auto fim = [&perfil](int32_t i, double& x, double& y) {
        obterCoordenadasDoElemento(2, perfil.elementos[static_cast<size_t>(i)], x, y);
    };
    return listadoEmOrdem(perfil.elementos, n, distanciaEncadeamento, inicio, fim);
}

namespace {

// The walk of the profile's area, not yet weighed against a least; with
// `exata` each arc is measured whole; with `local` above the height of its
// first point rather than the origin's.
SomaArea somarAreaPerfil(const Perfil& perfil, const Tolerancias& tolerancias, bool exata, bool local = false) {
    // An outline listed in its order is closed, and chaining links each
    // element to the next and turns none round: the walk is the list's
    // order, read in place; only an arc is copied, for its angles.
    if (perfilListadoEmOrdem(perfil)) {
        const int32_t n = emUso(perfil);
        SomaArea soma;
        obterCoordenadasDoElemento(1, perfil.elementos[0], soma.x, soma.y);
        if (local) soma.base = soma.y;
        for (int32_t i = 0; i < n; ++i) {
            const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
            if (e.tipo == tipoCirculo) {
                Elemento arco = copiarGeometriaElemento(e);
                somarElementoArea(soma, arco, tolerancias, exata);
            } else {
                double fx, fy;
                obterCoordenadasDoElemento(2, e, fx, fy);
                soma.ir(fx, fy);
            }
        }
        return soma;
    }
    Perfil copia = copiarGeometriaPerfil(perfil);
    const int32_t n = copia.elementosAtivos;
    if (!testarPerfilFechado(copia, tolerancias)) return SomaArea{};
    for (Elemento& e : copia.elementos) e.marcaTrabalho = '0';
    SomaArea soma;
    obterCoordenadasDoElemento(1, copia.elementos[0], soma.x, soma.y);
    if (local) soma.base = soma.y;
    int32_t i = 0;
    // Each element is walked once: the walk ends after n elements whatever
    // the links say.
    for (int32_t passos = 0; passos < n; ++passos) {
        Elemento& e = copia.elementos[static_cast<size_t>(i)];
        somarElementoArea(soma, e, tolerancias, exata);
        e.marcaTrabalho = '1';
        const int32_t seguinte = e.marca;
        if (seguinte < 0 || seguinte >= n) break;
        if (copia.elementos[static_cast<size_t>(seguinte)].marcaTrabalho == '1') {
            // This loop is done: the next loop starts at the first element
            // not yet walked.
            int32_t k = 0;
            while (k < n && copia.elementos[static_cast<size_t>(k)].marcaTrabalho == '1') ++k;
            if (k == n) break;
            i = k;
            obterCoordenadasDoElemento(1, copia.elementos[static_cast<size_t>(k)], soma.x, soma.y);
        } else {
            i = seguinte;
        }
    }
    return soma;
}

}  // namespace

double calcularAreaPerfil(const Perfil& perfil, const Tolerancias& tolerancias) {
    return areaSomada(somarAreaPerfil(perfil, tolerancias, false), 0.001);
}

double calcularAreaExataPerfil(const Perfil& perfil, const Tolerancias& tolerancias) {
    return areaSomada(somarAreaPerfil(perfil, tolerancias, true), 0.001);
}

double calcularAreaPerfilEmEscala(const Perfil& perfil, const Tolerancias& tolerancias) {
    // Its least is the outline's own size's, and so is its base: a small
    // hole's turn is told wherever it lies.
    const SomaArea soma = somarAreaPerfil(perfil, tolerancias, false, true);
    return areaSomada(soma, 1e-9 * soma.largura() * soma.largura());
}

bool perfilFechadoSemArea(const Perfil& perfil, bool fechado, const Tolerancias& tolerancias) {
    const size_t n = std::min(static_cast<size_t>(std::max(perfil.elementosAtivos, 0)), perfil.elementos.size());
    if (n == 0 || (n == 1 && perfil.elementos[0].tipo == tipoPonto)) return false;
    if (!fechado) {
        Elemento inicio, fim;
        obterPontoDoElemento(1, perfil.elementos[0], inicio);
        obterPontoDoElemento(2, perfil.elementos[n - 1], fim);
        if (!(std::hypot(inicio.x - fim.x, inicio.y - fim.y) <= tolerancias.sistema)) return false;
    }
    return calcularAreaPerfilEmEscala(perfil, tolerancias) == 0;
}

double calcularAreaSemEncadear(const Perfil& perfil, const Tolerancias& tolerancias) {
    const int32_t n = emUso(perfil);
    int32_t primeiro = -1, ultimo = -1;
    for (int32_t i = 0; i < n; ++i)
        if (perfil.elementos[static_cast<size_t>(i)].marcaEntrada == 0) {
            if (primeiro < 0) primeiro = i;
            ultimo = i;
        }
    if (primeiro < 0) return 0;
    double sx, sy, ex, ey;
    obterCoordenadasDoElemento(1, perfil.elementos[static_cast<size_t>(primeiro)], sx, sy);
    obterCoordenadasDoElemento(2, perfil.elementos[static_cast<size_t>(ultimo)], ex, ey);
    if (!(std::hypot(ex - sx, ey - sy) < 0.1)) return 0;
    SomaArea soma{sx, sy, 0};
    const double grau = piSistema / 180;
    for (int32_t i = primeiro; i <= ultimo; ++i) {
        Elemento e = perfil.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoCirculo && std::fabs(e.raio) > 0.001) {
            normalizarAngulosArco(e, tolerancias);
            const double r = std::fabs(e.raio);
            const double varredura = std::fabs(e.fim - e.inicio);
            const int64_t passos = std::isfinite(varredura) ? static_cast<int64_t>(varredura / grau) : 0;
            for (int64_t k = 0; k <= passos && k <= 64 * 1024; ++k) {
                const double a = e.inicio + sinal(e.raio) * static_cast<double>(k) * grau;
                soma.ir(e.x + r * std::cos(a), e.y + r * std::sin(a));
            }
        }
        double fx, fy;
        obterCoordenadasDoElemento(2, e, fx, fy);
        soma.ir(fx, fy);
    }
    return areaSomada(soma, 0.001);
}

Elemento calcularCentroDoPerfil(Perfil& perfil, const Tolerancias& tolerancias) {
    calcularCaixaPerfil(perfil, tolerancias);
    // An empty profile has the absent box: its centre is the origin rather
    // than a point at 0 built from 999999 and -999999 by chance.
    if (perfil.xMin > perfil.xMax || perfil.yMin > perfil.yMax) return pontoResultado(0, 0);
    return pontoResultado((perfil.xMin + perfil.xMax) / 2, (perfil.yMin + perfil.yMax) / 2);
}

Elemento calcularBaricentroPerimetro(const Perfil& perfil, const Tolerancias& tolerancias) {
    double sx = 0, sy = 0, soma = 0;
    percorrerContorno(perfil, [&](double x1, double y1, double x2, double y2) {
        const double l = std::hypot(x2 - x1, y2 - y1);
        sx += (x1 + x2) / 2 * l;
        sy += (y1 + y2) / 2 * l;
        soma += l;
    }, tolerancias);
    // An outline without length has no centroid (the division is guarded).
    if (!(soma > 0) || !std::isfinite(soma)) return Elemento{};
    return pontoResultado(sx / soma, sy / soma);
}

Elemento calcularBaricentroArea(const Perfil& perfil, const Tolerancias& tolerancias) {
    double sx = 0, sy = 0, soma = 0;
    auto parte = [&](double cx, double cy, double peso) {
        sx += cx * peso;
        sy += cy * peso;
        soma += peso;
    };
    percorrerContorno(perfil, [&](double x1, double y1, double x2, double y2) {
        if (x1 == x2) return;
        const double m = std::min(y1, y2);
        parte((x1 + x2) / 2, m / 2, (x1 - x2) * m);
        if (y1 != y2) {
            if (y2 > y1)
                parte((x1 + 2 * x2) / 3, (2 * y1 + y2) / 3, (x1 - x2) * (y2 - y1) / 2);
            else
                parte((2 * x1 + x2) / 3, (y1 + 2 * y2) / 3, (x1 - x2) * (y1 - y2) / 2);
        }
    }, tolerancias);
    if (soma == 0 || !std::isfinite(soma)) return pontoResultado(0, 0);
    return pontoResultado(sx / soma, sy / soma);
}

void calcularCordasDoArco(double desvio, double raio, double angulo, double& raioPoligono,
                          int32_t& numCordas) {
    const double r = std::fabs(raio);
    if (r < 0.001) {
        raioPoligono = r;
        numCordas = 1;
        return;
    }
    const double s = raio > 0 ? raio + desvio : r;
    if (s > desvio && std::fabs(angulo) * r > desvio) {
        double a = std::atan(std::sqrt(2 * s * desvio - desvio * desvio) / (s - desvio));
        if (angulo < 0) a = -a;
        if (std::fabs(angulo) < std::fabs(a)) a = angulo;
        // A deviation of 0 leaves no step (one chord); a tiny one is kept
        // to a count a drawing can use.
        if (a == 0) {
            raioPoligono = r;
            numCordas = 1;
            return;
        }
        double cordas = std::nearbyint(angulo / a);
        if (!std::isfinite(cordas) || std::fabs(cordas) > 1e6) cordas = 1e6;
        numCordas = static_cast<int32_t>(cordas);
        if (numCordas % 2 != 0) ++numCordas;
        if (r < s) {
            numCordas = std::max<int32_t>(numCordas, 4);
            raioPoligono = (s - desvio) / std::cos(std::fabs(angulo / numCordas));
        } else {
            raioPoligono = s;
        }
        return;
    }
    raioPoligono = r;
    numCordas = 1;
}

Elemento calcularRetaNormal(const Elemento& e, const Elemento& p, const Tolerancias& tolerancias) {
    Elemento r;
    if (tipoComoReta(e.tipo)) {
        Elemento q = pontoResultado(p.x - e.x, p.y + e.y);
        Elemento a = pontoResultado(p.x, p.y);
        if (criarRetaPorDoisPontos(a, q, r, tolerancias) != 0) return Elemento{};
    } else if (e.tipo == tipoCirculo) {
        Elemento c = pontoResultado(e.x, e.y);
        Elemento a = pontoResultado(p.x, p.y);
        if (criarRetaPorDoisPontos(c, a, r, tolerancias) != 0) return Elemento{};
    }
    return r;
}

namespace {

// The nearest searches start beyond every distance, so that an element
// however far away is still found; 999999 is what they answer when none is.
constexpr double semDistancia = std::numeric_limits<double>::infinity();
double ouAusente(double distancia) { return std::isfinite(distancia) ? distancia : valorAusente; }

// The nearest start among the elements `visitar` names, in increasing order:
// the first of equally near ones is kept.
template <class Visitar>
double inicioMaisProximo(const Elemento& q, const Perfil& perfil, int32_t& indice, Visitar visitar,
                         const Tolerancias& tolerancias) {
    double melhor = semDistancia;
    visitar([&](int32_t i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoPonto || e.tipo == 81 || e.tipo <= 0) return;
        if (e.marcaEntrada != 0 && e.marcaEntrada != ' ') return;
        double sx, sy;
        obterCoordenadasDoElemento(1, e, sx, sy);
        double lado = 0;
        testarPontoNoElemento(0, q, e, lado, false, tolerancias);
        const double d = std::hypot(sx - q.x, sy - q.y) * (lado < 0 ? -1.0 : 1.0);
        if (std::fabs(d) < std::fabs(melhor)) {
            melhor = d;
            indice = i;
        }
    });
    return ouAusente(melhor);
}

// The nearest element by projection among those `visitar` names, in
// increasing order, skipping `ignorar`: two equally near on opposite sides
// cancel each other, and a farther one read after them may still be taken.
template <class Visitar>
double elementoMaisProximo(const Elemento& q, const Perfil& perfil, int32_t& indice, int32_t ignorar, Visitar visitar,
                           const Tolerancias& tolerancias) {
    double melhor = semDistancia;
    visitar([&](int32_t i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (i == ignorar || (e.marcaEntrada != 0 && e.marcaEntrada != ' ')) return;
        if (e.tipo == tipoPonto || e.tipo <= 0) return;
        double d = 0;
        if (!testarPontoNoElemento(tolerancias.geometrica, q, e, d, false, tolerancias)) return;
        if (std::fabs(d) < std::fabs(melhor)) {
            melhor = d;
            indice = i;
        } else if (std::fabs(d) == std::fabs(melhor) && d != melhor) {
            // Equally far on both sides: the side cannot be told.
            melhor = semDistancia;
        }
    });
    return ouAusente(melhor);
}

auto indicesAte(int32_t n) {
    return [n](auto ver) {
        for (int32_t i = 0; i < n; ++i) ver(i);
    };
}

auto entre(std::span<const int32_t> lista) {
    return [lista](auto ver) {
        for (int32_t i : lista) ver(i);
    };
}

}  // namespace

double procurarInicioMaisProximo(const Elemento& q, const Perfil& perfil, int32_t& indice,
                                 const Tolerancias& tolerancias) {
    return inicioMaisProximo(q, perfil, indice, indicesAte(emUso(perfil)), tolerancias);
}

double procurarInicioMaisProximo(const Elemento& q, const Perfil& perfil, int32_t& indice,
                                 std::span<const int32_t> candidatos, const Tolerancias& tolerancias) {
    return inicioMaisProximo(q, perfil, indice, entre(candidatos), tolerancias);
}

double procurarElementoProjetadoMaisProximo(const Elemento& q, const Perfil& perfil, int32_t& indice,
                                            std::span<const int32_t> candidatos, const Tolerancias& tolerancias) {
    return elementoMaisProximo(q, perfil, indice, -1, entre(candidatos), tolerancias);
}

double procurarElementoMaisProximo(Elemento& q, const Perfil& perfil, int32_t& indice, double angulo,
                                   int32_t ignorar, const Tolerancias& tolerancias) {
    const int32_t n = emUso(perfil);
    double melhor = semDistancia;
    auto pular = [&](int32_t i, const Elemento& e) {
        return i == ignorar || (e.marcaEntrada != 0 && e.marcaEntrada != ' ');
    };
    if (angulo < valorAusente) {
        q.raio = 0;
        // The ray must reach across the profile from q: the box is measured
        // afresh (a record built in place may carry none) and the ray is
        // lengthened by q's distance from the box's centre.
        Perfil caixa;
        caixa.elementosAtivos = n;
        caixa.elementos.assign(perfil.elementos.begin(), perfil.elementos.begin() + n);
        calcularCaixaPerfil(caixa, tolerancias);
        double diagonal = std::hypot(caixa.xMax - caixa.xMin, caixa.yMax - caixa.yMin) +
                          std::hypot(q.x - (caixa.xMin + caixa.xMax) / 2, q.y - (caixa.yMin + caixa.yMax) / 2);
        if (!std::isfinite(diagonal) || diagonal <= 0) diagonal = 1;
        Elemento raioBusca;
        if (criarRetaPorPontoEAngulo(q, angulo, diagonal, raioBusca) != 0) return valorAusente;
        raioBusca.tipo = tipoReta;
        for (int32_t i = 0; i < n; ++i) {
            const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
            if (pular(i, e) || e.tipo <= 0) continue;
            Elemento s1, s2;
            int32_t mascara = 0;
            double tol = 0;
            const int32_t solucoes = calcularIntersecaoDeElementos(raioBusca, e, s1, s2, mascara, tol, false, false, false, tolerancias);
            for (int32_t k = 1; k <= solucoes; ++k) {
                const Elemento& s = k == 1 ? s1 : s2;
                const int32_t ambos = k == 1 ? (mascaraS1EmA | mascaraS1EmB) : (mascaraS2EmA | mascaraS2EmB);
                if ((mascara & ambos) != ambos) continue;
                double lado = 0;
                testarPontoNoElemento(0, q, e, lado, false, tolerancias);
                const double d = std::hypot(s.x - q.x, s.y - q.y) * (lado < 0 ? -1.0 : 1.0);
                if (std::fabs(d) < std::fabs(melhor)) {
                    melhor = d;
                    indice = i;
                }
            }
        }
        return ouAusente(melhor);
    }
    Perfil copia = perfil;
    if (testarPerfilFechado(copia, tolerancias)) indice = 0;
    return elementoMaisProximo(q, perfil, indice, ignorar, indicesAte(n), tolerancias);
}

namespace {

bool ehPontoOuVazio(const Elemento& e) { return e.tipo == tipoPonto || e.tipo == 81 || e.tipo <= 0; }

// Whether element i of the outline is measured: neither a point nor shorter
// than 0.001 (measured in place: the length of a copy with its angles put
// in order is the measure of the element itself).
bool elementoMedido(const Perfil& perfil, int32_t i, const Tolerancias& tolerancias) {
    const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
    return !ehPontoOuVazio(e) && medirComprimentoDoElemento(e, tolerancias) >= 0.001;
}

// The fillet of radius `tolerancias.geometrica` at the corner of measured
// element i with the next one; false where there is none.
bool cantoDoContorno(const Perfil& perfil, int32_t n, int32_t i, int32_t fechado, const Tolerancias& tolerancias,
                     Elemento& concordancia) {
    const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
    int32_t j = i + 1;
    if (j >= n) j = fechado != 0 ? 0 : -1;
    if (j >= 0 && j != i && medirComprimentoDoElemento(perfil.elementos[static_cast<size_t>(j)], tolerancias) < 0.001) {
        j = j + 1 >= n ? (fechado != 0 ? 0 : -1) : j + 1;
    }
    if (j < 0 || j == i || ehPontoOuVazio(perfil.elementos[static_cast<size_t>(j)])) return false;
    const Elemento& seguinte = perfil.elementos[static_cast<size_t>(j)];
    const double giro = calcularAnguloEntreElementos(e, seguinte, tolerancias);
    if (giro == 0 || !std::isfinite(giro)) return false;
    return criarCirculoTangenteDoisElementos(e, seguinte, concordancia, tolerancias.geometrica * sinal(giro), 1,
                                             tolerancias) == 0;
}

// The distance of q from the outline, its corners given by `canto(i)` (the
// fillet after measured element i, or null).
template <class Canto>
double medirNoContorno(const Elemento& q, const Perfil& perfil, int32_t& indice, const Tolerancias& tolerancias,
                       Canto canto) {
    const int32_t n = emUso(perfil);
    const double tol = tolerancias.geometrica;
    double melhor = semDistancia, outro = semDistancia;
    for (int32_t i = 0; i < n; ++i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (!elementoMedido(perfil, i, tolerancias)) continue;
        double d = 0;
        if (testarPontoNoElemento(tol, q, e, d, false, tolerancias)) {
            if (std::fabs(d) <= std::fabs(melhor) - tol) {
                melhor = d;
                indice = i;
            } else if (std::fabs(std::fabs(d) - std::fabs(melhor)) <= tol && sinal(d) != sinal(melhor)) {
                outro = d;
            }
        }
        const Elemento* concordancia = canto(i);
        if (concordancia == nullptr) continue;
        double dc = 0;
        if (testarPontoNoElemento(tol, q, *concordancia, dc, false, tolerancias) && std::fabs(dc) < std::fabs(melhor) + tol) {
            melhor = dc;
            indice = i;
        }
    }
    if (std::isfinite(outro) && std::fabs(outro) == std::fabs(melhor)) return valorAusente;
    return ouAusente(melhor);
}

}  // namespace

double testarPontoNoContorno(const Elemento& q, const Perfil& perfil, int32_t fechado, int32_t& indice,
                             const Tolerancias& tolerancias) {
    const int32_t n = emUso(perfil);
    Elemento concordancia;
    return medirNoContorno(q, perfil, indice, tolerancias, [&](int32_t i) -> const Elemento* {
        concordancia = Elemento{};
        return cantoDoContorno(perfil, n, i, fechado, tolerancias, concordancia) ? &concordancia : nullptr;
    });
}

CantosDoContorno prepararCantosDoContorno(const Perfil& perfil, int32_t fechado, const Tolerancias& tolerancias) {
    const int32_t n = emUso(perfil);
    CantosDoContorno cantos;
    cantos.tem.assign(static_cast<size_t>(n), false);
    cantos.concordancias.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        if (elementoMedido(perfil, i, tolerancias))
            cantos.tem[static_cast<size_t>(i)] =
                cantoDoContorno(perfil, n, i, fechado, tolerancias, cantos.concordancias[static_cast<size_t>(i)]);
    return cantos;
}

double testarPontoNoContorno(const Elemento& q, const Perfil& perfil, const CantosDoContorno& cantos, int32_t& indice,
                             const Tolerancias& tolerancias) {
    return medirNoContorno(q, perfil, indice, tolerancias, [&](int32_t i) -> const Elemento* {
        return static_cast<size_t>(i) < cantos.tem.size() && cantos.tem[static_cast<size_t>(i)]
                   ? &cantos.concordancias[static_cast<size_t>(i)]
                   : nullptr;
    });
}

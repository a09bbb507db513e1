// The profile offset: preparation and validation, corner arcs, trimming of
// the raw parallels, the clearance test and the sharp-corner form; the corner
// loops and junction arcs of contours prepared for cutting.
#include "kernel/profiles/offset.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/angulos.h"
#include "kernel/nucleo/distancia_trechos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/montagem_perfis.h"
#include "kernel/profiles/emprestimo_linha.h"
#include "kernel/profiles/juncao.h"
#include "kernel/profiles/limpeza.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/perto_do_raio.h"

namespace {

// The stop key polled through the store's connection to the interpreter.
void pararSeInterrompido() {
    if (servicosPerfis::verificarInterrupcao) servicosPerfis::verificarInterrupcao();
}

constexpr double distanciaCanto = 0.01;         // joint distance that makes a corner
constexpr double comprimentoMinimoCanto = 0.001; // corner arc length after offsetting
constexpr double varreduraMaximaCanto = piSistema + piSistema / 180;
// The round of a thin spike's tip (a bridge running back along a piece
// within the least miss): a half turn and the most it may lean.
constexpr double varreduraPonta = 1.5 * piSistema;
constexpr double distanciaJuncao = 0.005;       // parallels that already meet
constexpr double distanciaExtremo = 0.001;      // a cut point this near an end splits nothing
constexpr double comprimentoMinimoPedaco = 0.01;
// A piece a split or a trim leaves is tiny below the least piece, or below
// the distance where that is smaller: at a small distance the path round a
// drawn end that stands a hair proud of a side (a stub of a corner whose
// pieces miss) is an arc shorter than the least piece, and without it the
// chaining closed the gap with a chord nearer that end than the distance by
// up to the stub.
inline double menorPedaco(double d) { return std::min(comprimentoMinimoPedaco, std::fabs(d)); }
// A piece of a corner's round is kept down to a tenth of that, measured
// whole by the clearance filter: where a drawn end stands off the next
// piece by a miss, the round about it runs from its joint with one parallel
// to its crossing with the other over an angle the miss sets against the
// distance, and without that piece the chaining closed the gap with a chord
// nearer the end than the distance.
inline double menorRedondo(double d) { return menorPedaco(d) / 10; }
// The longest side whose parallel the joints of its two corner arcs can
// trim away: each takes up to the joint distance, and a piece no longer
// than the shortest kept is dropped.
constexpr double ladoSumido = 2 * distanciaJuncao + comprimentoMinimoPedaco;
constexpr double margemDistancia = 0.001;
constexpr double toleranciaMesmoSuporte = 0.001;
constexpr char marcaCanto = 'Z';
// A corner arc that the sharp corners leave round, while they are built.
constexpr char marcaRedondo = 'R';
constexpr int32_t tipoPontoComoReta = 81;  // a line kind whose box is its point

Elemento ponto(double x, double y) { return criarPontoXYZ(x, y, 0); }

Elemento pontoDo(int32_t qual, const Elemento& e) {
    double x, y;
    obterCoordenadasDoElemento(qual, e, x, y);
    return ponto(x, y);
}

// A bare position: the distance tests take an end of an element without
// building a whole element record (with its texts) for it.
struct Xy {
    double x = 0, y = 0;
};

Xy xyDo(int32_t qual, const Elemento& e) {
    Xy p;
    obterCoordenadasDoElemento(qual, e, p.x, p.y);
    return p;
}

// Exactly std::max({a, b, c}) (the first of equals, and a NaN kept only
// where that keeps it), without walking a list.
inline double maior(double a, double b, double c) {
    double m = a;
    if (m < b) m = b;
    if (m < c) m = c;
    return m;
}

template <typename A, typename B>
double distancia(const A& a, const B& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Where distancia(a, b) lies against `limite`, told by the square distance
// when that tells it (a root costs more than the rest of a test): -1 surely
// below, 1 surely above, 0 when the distance itself must decide. A finite
// square means a distance that is not NaN; one below limite² narrowed by
// 1e-9, or above it widened by 1e-9, lies on that side of the limit by far
// more than the rounding of the squares, their sum and the root (a few
// units in the last place, some 1e-16). A limit too small for its square
// to keep that margin always leaves it to the distance.
template <typename A, typename B>
int32_t ladoDoLimite(const A& a, const B& b, double limite) {
    if (!(limite > 1e-100 && limite < 1e100)) return 0;
    const double dx = a.x - b.x, dy = a.y - b.y, s = dx * dx + dy * dy, l2 = limite * limite;
    if (!std::isfinite(s)) return 0;
    return s < l2 * (1 - 1e-9) ? -1 : s > l2 * (1 + 1e-9) ? 1 : 0;
}

// Exactly `distancia(a, b) <= limite`.
template <typename A, typename B>
bool dentroDe(const A& a, const B& b, double limite) {
    const int32_t lado = ladoDoLimite(a, b, limite);
    return lado != 0 ? lado < 0 : distancia(a, b) <= limite;
}

// Exactly `std::min(distancia(p, a), distancia(p, b)) <= limite`: the first
// distance, when NaN, is what std::min gives whatever the second.
template <typename P, typename A, typename B>
bool algumPerto(const P& p, const A& a, const B& b, double limite) {
    const int32_t ladoA = ladoDoLimite(p, a, limite);
    if (ladoA < 0) return true;
    if (ladoA != 0) {
        const int32_t ladoB = ladoDoLimite(p, b, limite);
        if (ladoB != 0) return ladoB < 0;
    }
    return std::min(distancia(p, a), distancia(p, b)) <= limite;
}

// The length of an element without touching the caller's record (an arc's
// sweep measured on its normalised angles, as the kernel measures it); a
// line's straight from its abscissae.
double comprimento(const Elemento& e) {
    if (tipoComoReta(e.tipo)) return std::fabs(e.fim - e.inicio);
    return medirComprimentoDoElemento(e);
}

// The box of a point, line or arc (an arc widened by the quadrant points
// its sweep passes), without copying the record.
// The ends of an element, worked out once where an offset reads them many
// times (its boxes, the frames of its runs, every clearance test); an arc's
// ends cost a sine and a cosine each.
struct Pontas {
    Xy inicio, fim;
};

Pontas pontasDe(const Elemento& e) { return {xyDo(1, e), xyDo(2, e)}; }

// The cosines and sines of the quadrant angles q * meioPiSistema, q from -4
// to 4, worked out once instead of for each arc's box. The compiler may fold
// them into constants (correctly rounded); for these nine angles those are
// the very values the maths library gives at run time, so every box keeps
// its bits either way.
struct Quadrantes {
    double cosseno[9], seno[9];
};

const Quadrantes& quadrantes() {
    static const Quadrantes tabela = [] {
        Quadrantes t{};
        for (int32_t q = -4; q <= 4; ++q) {
            const double a = q * meioPiSistema;
            t.cosseno[q + 4] = std::cos(a);
            t.seno[q + 4] = std::sin(a);
        }
        return t;
    }();
    return tabela;
}

// The box from the element's ends as pontasDe gives them.
void caixaDe(const Elemento& e, const Pontas& pontas, double& xMin, double& yMin, double& xMax, double& yMax) {
    xMin = xMax = pontas.inicio.x;
    yMin = yMax = pontas.inicio.y;
    if (e.tipo == tipoPonto) return;
    const double x = pontas.fim.x, y = pontas.fim.y;
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
    if (e.tipo != tipoCirculo) return;
    double inicio = e.inicio, fim = e.fim;
    normalizarAngulos(inicio, fim, e.raio);
    const double varredura = std::fabs(fim - inicio), r = std::fabs(e.raio);
    const bool completo = varredura == 0 || varredura >= doisPiSistema;
    const Quadrantes& tabela = quadrantes();
    for (int32_t q = -4; q <= 4; ++q) {
        const double a = q * meioPiSistema;
        double delta = e.raio >= 0 ? a - inicio : inicio - a;
        // A clockwise arc whose start lies below 0 runs below -2pi, where
        // the table has no quadrant: that quadrant is its own a turn up.
        if (!completo && !(delta >= -1e-12 && delta <= varredura + 1e-12)) {
            delta += doisPiSistema;
            if (!(delta >= -1e-12 && delta <= varredura + 1e-12)) continue;
        }
        const double cx = e.x + r * tabela.cosseno[q + 4], cy = e.y + r * tabela.seno[q + 4];
        xMin = std::min(xMin, cx);
        xMax = std::max(xMax, cx);
        yMin = std::min(yMin, cy);
        yMax = std::max(yMax, cy);
    }
}

// A contour element: no entry mark (or a blank one).
bool elementoDeContorno(const Elemento& e) { return e.marcaEntrada == 0 || e.marcaEntrada == ' '; }

std::vector<Elemento> elementosEmUso(const Perfil& p) {
    return std::vector<Elemento>(p.elementos.begin(), p.elementos.begin() + emUso(p));
}

// The elements in use moved out of a working record that is not used again.
std::vector<Elemento> tirarElementos(Perfil& p) {
    p.elementos.resize(static_cast<size_t>(emUso(p)));
    return std::move(p.elementos);
}

// Element lists an offset has finished with, kept to be filled again by the
// next list it builds instead of allocating one: an offset of a few
// elements makes some twenty lists on its way, and a fresh one of more than
// a few elements goes past malloc's per-thread caches each time. A list
// above `maximoBytes` is given back rather than kept, so that one huge
// outline does not pin its memory.
class ReservaElementos {
public:
    static constexpr size_t maximoListas = 8;
    static constexpr size_t maximoBytes = size_t{1} << 20;

    // An empty list with room for `minimo` elements: the one kept with the
    // least room that suffices, else the roomiest (then grown).
    std::vector<Elemento> tomar(size_t minimo) {
        std::vector<Elemento> lista;
        size_t escolhida = listas_.size();
        for (size_t k = 0; k < listas_.size(); ++k) {
            const size_t c = listas_[k].capacity();
            if (escolhida == listas_.size()) {
                escolhida = k;
                continue;
            }
            const size_t e = listas_[escolhida].capacity();
            if (c >= minimo ? e < minimo || c < e : e < minimo && c > e) escolhida = k;
        }
        if (escolhida < listas_.size()) {
            lista = std::move(listas_[escolhida]);
            listas_[escolhida] = std::move(listas_.back());
            listas_.pop_back();
        }
        lista.reserve(minimo);
        return lista;
    }
    // Keeps the room of a list that is done with (its elements go now).
    void devolver(std::vector<Elemento>& lista) {
        lista.clear();
        if (lista.capacity() == 0 || lista.capacity() * sizeof(Elemento) > maximoBytes) {
            std::vector<Elemento>().swap(lista);
            return;
        }
        if (listas_.size() == maximoListas) {
            // The one with the least room makes way.
            auto menor = std::min_element(listas_.begin(), listas_.end(), [](const auto& a, const auto& b) {
                return a.capacity() < b.capacity();
            });
            if (menor->capacity() >= lista.capacity()) {
                std::vector<Elemento>().swap(lista);
                return;
            }
            *menor = std::move(lista);
        } else {
            listas_.push_back(std::move(lista));
        }
        lista = std::vector<Elemento>();
    }
    size_t bytes() const {
        size_t b = listas_.capacity() * sizeof(std::vector<Elemento>);
        for (const auto& l : listas_) b += l.capacity() * sizeof(Elemento);
        return b;
    }
    void liberar() { std::vector<std::vector<Elemento>>().swap(listas_); }

private:
    std::vector<std::vector<Elemento>> listas_;
};

void ajustarInicio(Elemento& e, const Elemento& p) { ajustarLimiteDoElemento(1, e, p, e.tipo == tipoCirculo); }
void ajustarFim(Elemento& e, const Elemento& p) { ajustarLimiteDoElemento(2, e, p, e.tipo == tipoCirculo); }

// Boxes of elements in a grid of cells kept as sorted (cell, element) pairs,
// so that a query visits only the cells its rectangle covers. Answers come in
// ascending element order: the walks that use it keep the order in which a
// plain walk over every element would meet them.
class IndiceCaixas {
public:
    struct Caixa {
        double xMin, yMin, xMax, yMax;
    };

    // The box of an element as the index takes it before the margin: none
    // (all zero) for a kind of no known extent.
    static Caixa caixaBruta(const Elemento& e, const Pontas& pontas) {
        Caixa c{0, 0, 0, 0};
        if (e.tipo == tipoCirculo || tipoComoReta(e.tipo) || e.tipo == tipoPonto)
            caixaDe(e, pontas, c.xMin, c.yMin, c.xMax, c.yMax);
        return c;
    }

    // `alcance`: the half-size of the rectangles the index will mostly be
    // asked about (0 when they are as small as the elements); `pontas`, the
    // elements' ends when the caller holds them already; `brutas`, their
    // boxes as caixaBruta gives them, when the caller holds those.
    IndiceCaixas() = default;
    IndiceCaixas(const Elemento* elementos, size_t n, double folga, double alcance = 0,
                 const Pontas* pontas = nullptr, const Caixa* brutas = nullptr) {
        indexar(elementos, n, folga, alcance, pontas, brutas);
    }

    // Indexes the elements in place of the ones before, in the memory they
    // used: the answers are those of a fresh index.
    void indexar(const Elemento* elementos, size_t n, double folga, double alcance = 0,
                 const Pontas* pontas = nullptr, const Caixa* brutas = nullptr) {
        caixas_.resize(n);
        grandes_.clear();
        itens_.clear();
        selo_.clear();
        atual_ = 0;
        lado_ = 1;
        double soma = 0;
        xMin_ = yMin_ = std::numeric_limits<double>::max();
        for (size_t i = 0; i < n; ++i) {
            const Elemento& e = elementos[i];
            const Caixa b = brutas ? brutas[i] : pontas ? caixaBruta(e, pontas[i]) : caixaBruta(e, pontasDe(e));
            const double x0 = b.xMin, y0 = b.yMin, x1 = b.xMax, y1 = b.yMax;
            caixas_[i] = {x0 - folga, y0 - folga, x1 + folga, y1 + folga};
            const Caixa& c = caixas_[i];
            soma += std::max(c.xMax - c.xMin, c.yMax - c.yMin);
            if (!std::isfinite(c.xMin + c.xMax + c.yMin + c.yMax)) continue;
            xMin_ = std::min(xMin_, c.xMin);
            yMin_ = std::min(yMin_, c.yMin);
        }
        // A handful of elements is walked whole: the grid would cost more to
        // build than it saves, and a walk answers with the same elements.
        if (n <= maximoVarredura) return;
        if (!std::isfinite(soma) || !std::isfinite(xMin_ + yMin_)) soma = xMin_ = yMin_ = 0;
        // Cells about twice the mean element, or half the reach of the
        // queries when that is larger: a query of a wide circle about a
        // profile of many tiny elements would otherwise visit thousands of
        // cells, and its cost would grow with the square of the reach. Only
        // occupied cells are kept, so the extent of the whole does not
        // matter.
        lado_ = std::max({2 * soma / static_cast<double>(n), alcance / 2, 1e-9});
        // Each occupied cell gets a run in `itens_`: counted, then filled,
        // through an open-addressed table of the cells.
        auto celulasDe = [&](size_t i, auto&& f) {
            const Caixa& c = caixas_[i];
            if (!std::isfinite(c.xMin + c.xMax + c.yMin + c.yMax)) return false;
            const int64_t x0 = celula(c.xMin - xMin_), x1 = celula(c.xMax - xMin_);
            const int64_t y0 = celula(c.yMin - yMin_), y1 = celula(c.yMax - yMin_);
            if ((x1 - x0 + 1) * (y1 - y0 + 1) > maximoCelulas) return false;
            for (int64_t x = x0; x <= x1; ++x)
                for (int64_t y = y0; y <= y1; ++y) f(chave(x, y));
            return true;
        };
        // Room for every cell of every element, so that no cell is ever
        // refused a slot.
        size_t pares = 0;
        for (size_t i = 0; i < n; ++i) celulasDe(i, [&](int64_t) { ++pares; });
        size_t tamanho = 16;
        while (tamanho < 2 * pares) tamanho *= 2;
        celulas_.assign(tamanho, Celula{});
        for (size_t i = 0; i < n; ++i) {
            const bool pequeno = celulasDe(i, [&](int64_t k) {
                size_t h = lugar(k, true);
                if (h == tabelaCheia) return;
                ++celulas_[h].contagem;
            });
            if (!pequeno) grandes_.push_back(static_cast<int32_t>(i));
        }
        uint32_t total = 0;
        for (size_t h = 0; h < tamanho; ++h) {
            celulas_[h].inicio = total;
            total += celulas_[h].contagem;
            celulas_[h].contagem = 0;
        }
        itens_.resize(total);
        for (size_t i = 0; i < n; ++i) {
            celulasDe(i, [&](int64_t k) {
                const size_t h = lugar(k, false);
                if (h == tabelaCheia) return;
                itens_[celulas_[h].inicio + celulas_[h].contagem++] = static_cast<int32_t>(i);
            });
        }
        selo_.assign(n, 0);
    }

    // The bytes the index holds (its lists' capacities).
    size_t bytes() const {
        return caixas_.capacity() * sizeof(Caixa) + celulas_.capacity() * sizeof(Celula) +
               (itens_.capacity() + grandes_.capacity() + selo_.capacity()) * sizeof(int32_t);
    }

    const Caixa& caixa(int32_t i) const { return caixas_[static_cast<size_t>(i)]; }
    const Caixa* caixas() const { return caixas_.data(); }

    // The elements from `desde` on whose box meets the rectangle, ascending
    // when `ordenar` (else in no particular order).
    void consultar(double xMin, double yMin, double xMax, double yMax, std::vector<int32_t>& saida,
                   bool ordenar = true, int32_t desde = 0) {
        saida.clear();
        if (caixas_.empty()) return;
        if (caixas_.size() <= maximoVarredura) {
            // Ascending by construction, whatever `ordenar` asks.
            const Caixa* const caixas = caixas_.data();
            const size_t n = caixas_.size();
            for (size_t i = static_cast<size_t>(std::max(desde, 0)); i < n; ++i) {
                const Caixa& c = caixas[i];
                if (c.xMax >= xMin && c.xMin <= xMax && c.yMax >= yMin && c.yMin <= yMax)
                    saida.push_back(static_cast<int32_t>(i));
            }
            return;
        }
        if (++atual_ == 0) {  // the stamps went round: start them afresh
            std::fill(selo_.begin(), selo_.end(), 0);
            atual_ = 1;
        }
        auto aceitar = [&](int32_t i) {
            if (i < desde || selo_[static_cast<size_t>(i)] == atual_) return;
            selo_[static_cast<size_t>(i)] = atual_;
            const Caixa& c = caixas_[static_cast<size_t>(i)];
            if (c.xMax >= xMin && c.xMin <= xMax && c.yMax >= yMin && c.yMin <= yMax) saida.push_back(i);
        };
        const int64_t x0 = celula(xMin - xMin_), x1 = celula(xMax - xMin_);
        const int64_t y0 = celula(yMin - yMin_), y1 = celula(yMax - yMin_);
        if ((x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<int64_t>(caixas_.size())) {
            for (size_t i = 0; i < caixas_.size(); ++i) aceitar(static_cast<int32_t>(i));
            return;
        }
        for (int32_t g : grandes_) aceitar(g);
        for (int64_t x = x0; x <= x1; ++x)
            for (int64_t y = y0; y <= y1; ++y) {
                const size_t h = lugar(chave(x, y), false);
                if (h == tabelaCheia) continue;
                const Celula& c = celulas_[h];
                for (uint32_t k = 0; k < c.contagem; ++k) aceitar(itens_[c.inicio + k]);
            }
        if (ordenar) std::sort(saida.begin(), saida.end());
    }

private:
    static constexpr int64_t maximoCelulas = 64;
    static constexpr size_t maximoVarredura = 32;
    // Inlined into every loop that asks it: a call costs more than its work.
    [[gnu::always_inline]] int64_t celula(double v) const {
        const double c = std::floor(v / lado_);
        return static_cast<int64_t>(std::clamp(c, -1e9, 1e9));
    }
    static int64_t chave(int64_t x, int64_t y) { return x * 4000000007LL + y; }
    // The slot of cell k (taken when `criar`), or tabelaCheia when it has none.
    size_t lugar(int64_t k, bool criar) {
        const size_t mascara = celulas_.size() - 1;
        size_t h = espalhar(k) & mascara;
        for (size_t passos = 0; passos <= mascara; ++passos, h = (h + 1) & mascara) {
            if (celulas_[h].chave == k) return h;
            if (celulas_[h].chave == vazia) {
                if (!criar) return tabelaCheia;
                celulas_[h].chave = k;
                return h;
            }
        }
        return tabelaCheia;
    }
    static size_t espalhar(int64_t k) {
        uint64_t h = static_cast<uint64_t>(k) * 0x9E3779B97F4A7C15ULL;
        return static_cast<size_t>(h ^ (h >> 29));
    }

    std::vector<Caixa> caixas_;
    static constexpr int64_t vazia = INT64_MIN;
    static constexpr size_t tabelaCheia = SIZE_MAX;
    // A slot of the open-addressed table of cells: its key and its run in
    // `itens_`, side by side, so that a probe reads one cache line.
    struct Celula {
        int64_t chave = vazia;
        uint32_t inicio = 0, contagem = 0;
    };
    std::vector<Celula> celulas_;
    std::vector<int32_t> itens_;
    std::vector<int32_t> grandes_;
    std::vector<uint32_t> selo_;
    uint32_t atual_ = 0;
    double xMin_ = 0, yMin_ = 0, lado_ = 1;
};

// The elements of a profile in runs of consecutive ones, each run bounded by
// a box along its own chord, in a binary tree of runs: a run of short sides
// along a gentle curve lies in a box as thin as the curve's sag, so a point
// standing off the curve finds every run farther than a given distance
// without visiting its elements, and the test of a piece of the parallel
// costs about the same whatever the number of sides near it. Answers come in
// ascending element order.
// A run of lines also keeps bounds of its carriers' signed distances (see
// LimitesSuporte): along a curve of very short sides, the sides about the
// foot of a point come within the reach in numbers that grow with the sides,
// yet none of them answers, as the point stands on the offset's side of
// every carrier (a piece of the parallel against the sides it was made
// from); those runs are left out whole.
class ArvoreFaixas {
public:
    // The band of signed carrier distances (positive on the right of travel,
    // times `sinal`) outside which no line answers a clearance test: a line
    // whose distance times `sinal` exceeds `acima`, or falls below
    // -`abaixo`, answers nothing.
    struct LimitesSuporte {
        double sinal, acima, abaixo;
    };

    // The runs of the elements, in place of those before and in their memory.
    // `alcance`: the reach of the usual queries; `largura`: the widest spread
    // of a run's carriers about its own points worth bounding (a wider one
    // is never left out by them).
    void construir(const Elemento* elementos, const Pontas* pontas, size_t n, double alcance, double largura) {
        nos_.clear();
        raiz_ = -1;
        suportes_.clear();
        alcance_ = alcance;
        // A single run is walked whole: its box, built from a sine and a
        // cosine per arc, would save no more than a walk of its few
        // elements costs, and every element it would leave out lies beyond
        // the reach and answers nothing.
        todos_ = n <= tamanhoFolha ? n : 0;
        if (n <= tamanhoFolha) return;
        std::vector<int32_t>& nivel = nivel_;
        nivel.clear();
        for (size_t i = 0; i < n; i += tamanhoFolha) {
            nivel.push_back(static_cast<int32_t>(nos_.size()));
            nos_.push_back(folha(elementos, pontas, i, std::min(n, i + tamanhoFolha)));
        }
        while (nivel.size() > 1) {
            std::vector<int32_t>& acima = acima_;
            acima.clear();
            for (size_t k = 0; k < nivel.size(); k += 2) {
                if (k + 1 == nivel.size()) {
                    acima.push_back(nivel[k]);
                    continue;
                }
                acima.push_back(static_cast<int32_t>(nos_.size()));
                nos_.push_back(juntar(pontas, nivel[k], nivel[k + 1]));
            }
            nivel.swap(acima);
        }
        raiz_ = nivel[0];
        // A run comes after its two halves: each is bounded from theirs.
        for (No& no : nos_) {
            Suportes s;
            const bool limitado = no.filhos[0] < 0 ? limitarSuportes(no, s, elementos, pontas)
                                                   : juntarSuportes(no, s, nos_[static_cast<size_t>(no.filhos[0])],
                                                                    nos_[static_cast<size_t>(no.filhos[1])], pontas);
            if (!limitado || !(espalhamento(no, s) <= largura)) continue;
            no.suportes = static_cast<int32_t>(suportes_.size());
            suportes_.push_back(s);
        }
    }

    // Whether some run bounds its carriers (else no query needs the band).
    bool comSuportes() const { return !suportes_.empty(); }

    // The elements of every run that may hold a point nearer to (x, y) than
    // `alcance`, ascending, that `aceitar` takes.
    // With `limites`, the runs whose carriers all lie outside their band are
    // left out too (entry elements count as lying outside: no caller takes
    // them).
    template <typename Aceitar>
    void consultar(double x, double y, double alcance, std::vector<int32_t>& saida, Aceitar&& aceitar,
                   const LimitesSuporte* limites = nullptr) const {
        saida.clear();
        auto guardar = [&](int32_t i) __attribute__((always_inline)) {
            if (aceitar(i)) saida.push_back(i);
            return false;
        };
        visitar(x, y, alcance, guardar, limites);
    }

    // The elements consultar would give, handed to `visita` one by one in
    // ascending order as they are met, until it answers true.
    template <typename Visita>
    void visitar(double x, double y, double alcance, Visita&& visita, const LimitesSuporte* limites = nullptr) const {
        // Two walks, so that a query without the band asks nothing more per run.
        if (limites) percorrer<true>(x, y, alcance, visita, *limites);
        else percorrer<false>(x, y, alcance, visita, LimitesSuporte{});
    }

private:
    // Flattened: a call per element kept (the list's growth, the caller's
    // test) would cost more than the walk's own work.
    template <bool comLimites, typename Visita>
    [[gnu::flatten]] void percorrer(double x, double y, double alcance, Visita& visita,
                                    const LimitesSuporte& limites) const {
        for (size_t i = 0; i < todos_; ++i)
            if (visita(static_cast<int32_t>(i))) return;
        if (raiz_ < 0) return;
        // The square of the reach, a little widened: a run is left out only
        // when its square distance clears it by more than the rounding of
        // both squares, so every run the distance itself would keep is kept
        // (a run kept besides lies beyond the reach all the same, and
        // answers nothing). A reach of no positive size keeps the distance.
        const double alcance2 = alcance > 0 ? alcance * alcance * (1 + 1e-12) : -1;
        int32_t pilha[64];
        int32_t topo = 0;
        pilha[topo++] = raiz_;
        while (topo > 0) {
            const No& no = nos_[static_cast<size_t>(pilha[--topo])];
            if (!no.ilimitado && longe(no, x, y, alcance, alcance2)) continue;
            if constexpr (comLimites)
                if (no.suportes >= 0 && suportesLonge(no, suportes_[static_cast<size_t>(no.suportes)], x, y, limites))
                    continue;
            if (no.filhos[0] < 0) {
                for (int32_t i = no.primeiro; i < no.fim; ++i)
                    if (visita(i)) return;
                continue;
            }
            // The right run first onto the stack, so that the left comes out first.
            pilha[topo++] = no.filhos[1];
            pilha[topo++] = no.filhos[0];
        }
    }

    static constexpr size_t tamanhoFolha = 8;
    // Arcs this small (the corner arcs an offset inserts) count as their
    // whole circle in a run's box.
    static constexpr double raioCirculoInteiro = 10 * raioArcoCanto;
    struct No {
        double ox = 0, oy = 0, ux = 1, uy = 0;  // the chord's start and direction
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;  // the box along and across it
        bool ilimitado = false;                 // holds an element of no known extent
        int32_t suportes = -1;                  // its carriers' bounds in suportes_, if any
        int32_t primeiro = 0, fim = 0;          // the elements [primeiro, fim)
        int32_t filhos[2] = {-1, -1};
    };

    // The carriers of a run of lines (other than entry elements): for each,
    // the signed distance a * x - b * y - c of the line (a, b, c) = (x, y,
    // raio) at the point q lies in [l0, l1], and its gradient (a, -b), read
    // along the run's chord and across it, in [gu0, gu1] and [gv0, gv1]; g
    // bounds |a| + |b|, c bounds |raio|, and `escala`, at least
    // 1 + g * (|x| + |y|) + c for q and for every point a bound of the run
    // was worked out about, the magnitudes of their rounding. Kept apart from
    // the runs, which every query walks: only the few runs worth them have
    // them.
    struct Suportes {
        double qx = 0, qy = 0, l0 = 0, l1 = 0, gu0 = 0, gu1 = 0, gv0 = 0, gv1 = 0, g = 0, c = 0, escala = 0;
    };

    // How far the carriers' distances spread over the run's own points
    // (along the chord, and across it by the reach): the least width their
    // band can have about a point there.
    double espalhamento(const No& no, const Suportes& s) const {
        return (s.l1 - s.l0) + (s.gu1 - s.gu0) * (no.u1 - no.u0) / 2 + (s.gv1 - s.gv0) * (no.v1 - no.v0 + alcance_);
    }

    // The products of [a0, a1] with v: their least and greatest.
    static void produto(double a0, double a1, double v, double& menor, double& maior) {
        menor = v >= 0 ? a0 * v : a1 * v;
        maior = v >= 0 ? a1 * v : a0 * v;
    }

    // The bounds of a run from those of its halves, about the start of the
    // right one's first element: each half's gradients lie in its box along
    // and across its chord, so along and across the run's chord they lie
    // within the products of that box with the turn between the frames, and
    // its distances at the run's point differ from those at the half's by a
    // gradient's product with the step between them. Each step rounds by
    // some units in the last place of the magnitudes in `escala`, a few
    // dozen levels far below the widening of suportesLonge.
    bool juntarSuportes(const No& no, Suportes& s, const No& a, const No& b, const Pontas* pontas) const {
        if (a.suportes < 0 || b.suportes < 0) return false;
        const Suportes& sa = suportes_[static_cast<size_t>(a.suportes)];
        const Suportes& sb = suportes_[static_cast<size_t>(b.suportes)];
        const Xy q = pontas[static_cast<size_t>(b.primeiro)].inicio;
        constexpr double infinito = std::numeric_limits<double>::infinity();
        double l0 = infinito, l1 = -infinito, gu0 = infinito, gu1 = -infinito, gv0 = infinito, gv1 = -infinito;
        for (const auto& [f, sf] : {std::pair{&a, &sa}, std::pair{&b, &sb}}) {
            // The half's frame read in the run's: û_f . û, v̂_f . û, û_f . v̂, v̂_f . v̂.
            const double uu = f->ux * no.ux + f->uy * no.uy, vu = -f->uy * no.ux + f->ux * no.uy;
            const double uv = -f->ux * no.uy + f->uy * no.ux, vv = f->uy * no.uy + f->ux * no.ux;
            double m0, m1, n0, n1;
            produto(sf->gu0, sf->gu1, uu, m0, m1);
            produto(sf->gv0, sf->gv1, vu, n0, n1);
            gu0 = std::min(gu0, m0 + n0);
            gu1 = std::max(gu1, m1 + n1);
            produto(sf->gu0, sf->gu1, uv, m0, m1);
            produto(sf->gv0, sf->gv1, vv, n0, n1);
            gv0 = std::min(gv0, m0 + n0);
            gv1 = std::max(gv1, m1 + n1);
            const double dx = q.x - sf->qx, dy = q.y - sf->qy;
            const double du = dx * f->ux + dy * f->uy, dv = dy * f->ux - dx * f->uy;
            produto(sf->gu0, sf->gu1, du, m0, m1);
            produto(sf->gv0, sf->gv1, dv, n0, n1);
            l0 = std::min(l0, sf->l0 + m0 + n0);
            l1 = std::max(l1, sf->l1 + m1 + n1);
        }
        const double g = std::max(sa.g, sb.g), c = std::max(sa.c, sb.c);
        const double escala = std::max({sa.escala, sb.escala, 1 + g * (std::fabs(q.x) + std::fabs(q.y)) + c});
        if (!std::isfinite(l0 + l1 + gu0 + gu1 + gv0 + gv1 + escala)) return false;
        s = {q.x, q.y, l0, l1, gu0, gu1, gv0, gv1, g, c, escala};
        return true;
    }

    // The carrier bounds of a run, when every element but the entry ones is
    // a line, about the start of its middle element.
    static bool limitarSuportes(const No& no, Suportes& s, const Elemento* elementos, const Pontas* pontas) {
        const Xy q = pontas[static_cast<size_t>(no.primeiro + (no.fim - no.primeiro) / 2)].inicio;
        constexpr double infinito = std::numeric_limits<double>::infinity();
        double l0 = infinito, l1 = -infinito, gu0 = infinito, gu1 = -infinito, gv0 = infinito, gv1 = -infinito;
        double g = 0, c = 0;
        bool alguma = false;
        for (int32_t i = no.primeiro; i < no.fim; ++i) {
            const Elemento& e = elementos[i];
            if (e.marcaEntrada != 0) continue;
            if (!tipoComoReta(e.tipo)) return false;
            alguma = true;
            const double a = e.x, b = e.y;
            const double l = q.x * a - q.y * b - e.raio;
            const double gu = a * no.ux - b * no.uy, gv = -a * no.uy - b * no.ux;
            l0 = std::min(l0, l);
            l1 = std::max(l1, l);
            gu0 = std::min(gu0, gu);
            gu1 = std::max(gu1, gu);
            gv0 = std::min(gv0, gv);
            gv1 = std::max(gv1, gv);
            g = std::max(g, std::fabs(a) + std::fabs(b));
            c = std::max(c, std::fabs(e.raio));
        }
        const double escala = 1 + g * (std::fabs(q.x) + std::fabs(q.y)) + c;
        if (!alguma || !std::isfinite(l0 + l1 + gu0 + gu1 + gv0 + gv1 + escala)) return false;
        s = {q.x, q.y, l0, l1, gu0, gu1, gv0, gv1, g, c, escala};
        return true;
    }

    // Whether the signed distance of every carrier of the run from (x, y)
    // lies outside the band of `limites`. For a line k of the run and
    // w = (x, y) - q, its distance is l_k + (a, -b) . w, and the dot product
    // is the sum of its parts along the chord and across it (the chord's
    // direction is a unit vector to within rounding): each part lies between
    // the products of w's component with the ends of the gradient's range.
    // Every rounding of those sums, of the bounds and of the distance the
    // test itself works out is some units in the last place of the
    // magnitudes in `escala` and g * (|x| + |y|); the bounds are widened by a
    // billionth of them, far beyond that.
    static bool suportesLonge(const No& no, const Suportes& s, double x, double y, const LimitesSuporte& limites) {
        const double wx = x - s.qx, wy = y - s.qy;
        const double wu = wx * no.ux + wy * no.uy, wv = wy * no.ux - wx * no.uy;
        double u0, u1, v0, v1;
        produto(s.gu0, s.gu1, wu, u0, u1);
        produto(s.gv0, s.gv1, wv, v0, v1);
        const double folga = 1e-9 * (s.escala + s.g * (std::fabs(x) + std::fabs(y)));
        const double menor = s.l0 + u0 + v0 - folga, maior = s.l1 + u1 + v1 + folga;
        // NaN anywhere leaves the run in.
        const double de = limites.sinal > 0 ? menor : -maior, ate = limites.sinal > 0 ? maior : -menor;
        return de > limites.acima || ate < -limites.abaixo;
    }

    // Whether every point of the run lies farther from (x, y) than the
    // reach, by its widened square `alcance2` when that is positive.
    static bool longe(const No& no, double x, double y, double alcance, double alcance2) {
        const double px = x - no.ox, py = y - no.oy;
        const double u = px * no.ux + py * no.uy, v = py * no.ux - px * no.uy;
        const double du = maior(no.u0 - u, 0.0, u - no.u1), dv = maior(no.v0 - v, 0.0, v - no.v1);
        if (alcance2 > 0) return du * du + dv * dv >= alcance2;
        return std::hypot(du, dv) >= alcance;
    }

    // The frame of the chord from the start of element `a` to the end of `b`.
    static void moldura(No& no, const Pontas& a, const Pontas& b) {
        const double x0 = a.inicio.x, y0 = a.inicio.y, x1 = b.fim.x, y1 = b.fim.y;
        no.ox = x0;
        no.oy = y0;
        const double c = std::hypot(x1 - x0, y1 - y0);
        if (c > 1e-9 && std::isfinite(c)) {
            no.ux = (x1 - x0) / c;
            no.uy = (y1 - y0) / c;
        }
        no.u0 = no.v0 = std::numeric_limits<double>::infinity();
        no.u1 = no.v1 = -std::numeric_limits<double>::infinity();
    }

    static void incluir(No& no, double x, double y) {
        const double px = x - no.ox, py = y - no.oy;
        const double u = px * no.ux + py * no.uy, v = py * no.ux - px * no.uy;
        if (!std::isfinite(u + v)) no.ilimitado = true;
        no.u0 = std::min(no.u0, u);
        no.u1 = std::max(no.u1, u);
        no.v0 = std::min(no.v0, v);
        no.v1 = std::max(no.v1, v);
    }

    // Room for the rounding of the coordinates: the boxes only ever grow.
    static void folgar(No& no) {
        const double folga = 1e-9 * (1 + std::fabs(no.ox) + std::fabs(no.oy) + std::max(no.u1 - no.u0, no.v1 - no.v0));
        no.u0 -= folga;
        no.v0 -= folga;
        no.u1 += folga;
        no.v1 += folga;
        if (!std::isfinite(no.u0 + no.u1 + no.v0 + no.v1)) no.ilimitado = true;
    }

    static No folha(const Elemento* elementos, const Pontas* pontas, size_t de, size_t ate) {
        No no;
        no.primeiro = static_cast<int32_t>(de);
        no.fim = static_cast<int32_t>(ate);
        moldura(no, pontas[de], pontas[ate - 1]);
        double base = 0;
        bool temBase = false;
        for (size_t i = de; i < ate; ++i) {
            const Elemento& e = elementos[i];
            if (e.tipo != tipoPonto && e.tipo != tipoCirculo && !tipoComoReta(e.tipo)) {
                no.ilimitado = true;
                continue;
            }
            incluir(no, pontas[i].inicio.x, pontas[i].inicio.y);
            if (e.tipo == tipoPonto) continue;
            incluir(no, pontas[i].fim.x, pontas[i].fim.y);
            if (e.tipo != tipoCirculo) continue;
            const double r = std::fabs(e.raio);
            if (r <= raioCirculoInteiro) {
                // A corner arc: its whole circle, whose points farthest along
                // and across the chord need no angle (the box may only grow,
                // and grows by no more than the arc's diameter).
                incluir(no, e.x + r * no.ux, e.y + r * no.uy);
                incluir(no, e.x - r * no.ux, e.y - r * no.uy);
                incluir(no, e.x - r * no.uy, e.y + r * no.ux);
                incluir(no, e.x + r * no.uy, e.y - r * no.ux);
                continue;
            }
            // The points of the arc farthest along and across the chord; a
            // point of the full circle near an end of the sweep is taken
            // too, which only widens the box.
            double inicio = e.inicio, fim = e.fim;
            normalizarAngulos(inicio, fim, e.raio);
            const double varredura = std::fabs(fim - inicio);
            const bool completo = varredura == 0 || varredura >= doisPiSistema;
            // The chord's direction: one for every arc of the run.
            if (!temBase) base = std::atan2(no.uy, no.ux);
            temBase = true;
            for (int32_t q = 0; q < 4; ++q) {
                const double a = base + q * meioPiSistema;
                double delta = std::fmod(e.raio >= 0 ? a - inicio : inicio - a, doisPiSistema);
                if (delta < 0) delta += doisPiSistema;
                if (!completo && !(delta <= varredura + 1e-9 || delta >= doisPiSistema - 1e-9)) continue;
                incluir(no, e.x + r * std::cos(a), e.y + r * std::sin(a));
            }
        }
        folgar(no);
        return no;
    }

    // A run of two runs: the corners of both boxes, taken into the frame of
    // the joined chord.
    No juntar(const Pontas* pontas, int32_t esquerdo, int32_t direito) const {
        const No& a = nos_[static_cast<size_t>(esquerdo)];
        const No& b = nos_[static_cast<size_t>(direito)];
        No no;
        no.primeiro = a.primeiro;
        no.fim = b.fim;
        no.filhos[0] = esquerdo;
        no.filhos[1] = direito;
        moldura(no, pontas[a.primeiro], pontas[b.fim - 1]);
        no.ilimitado = a.ilimitado || b.ilimitado;
        for (const No* f : {&a, &b})
            for (const double u : {f->u0, f->u1})
                for (const double v : {f->v0, f->v1})
                    incluir(no, f->ox + u * f->ux - v * f->uy, f->oy + u * f->uy + v * f->ux);
        folgar(no);
        return no;
    }

    std::vector<No> nos_;
    std::vector<int32_t> nivel_, acima_;  // the levels while they are built
    int32_t raiz_ = -1;
    size_t todos_ = 0;  // the elements walked whole (no runs built)
    std::vector<Suportes> suportes_;  // the carriers' bounds of the runs that have them
    double alcance_ = 0;              // the reach of the usual queries

public:
    size_t bytes() const {
        return nos_.capacity() * sizeof(No) + suportes_.capacity() * sizeof(Suportes) +
               (nivel_.capacity() + acima_.capacity()) * sizeof(int32_t);
    }
};

// The source profile of an offset with the indexes of its elements, shared
// by every clearance test of one offset.
// The most elements of a source whose clearance test walks a piece's three
// points together. Along a smooth run of many sides about as short as the
// piece, the reach widened by the points' box takes in far more sides near
// the tangent than three narrow walks do, and the more so the shorter the
// sides (a circle of 100,000 sides cost a fifth more, and grew faster than
// its sides): such a source is walked for each point alone.
constexpr size_t elementosDeUmaCaminhada = 64;

struct PerfilFonte {
    const Perfil* perfil = nullptr;
    bool umaCaminhada = true;  // the three points of a piece walked together
    std::vector<Pontas> pontas;
    IndiceCaixas indice;
    ArvoreFaixas faixas;
    std::vector<int32_t> candidatos, vizinhos;
    // Working records of the clearance test, set afresh by each question:
    // the point asked about, its foot on an element, and a piece's geometry
    // for its box (without the piece's texts).
    Elemento ponto = criarPontoXYZ(0, 0, 0), pe, caixa;
    // Takes `p` as the source, in the memory of the source before.
    // `alcance`: the radius of the test circles (the offset distance).
    void preparar(const Perfil& p, double alcance) {
        perfil = &p;
        const size_t n = static_cast<size_t>(emUso(p));
        umaCaminhada = n <= elementosDeUmaCaminhada;
        pontas.resize(n);
        for (size_t i = 0; i < n; ++i) pontas[i] = pontasDe(p.elementos[i]);
        indice.indexar(p.elementos.data(), n, margemDistancia, std::isfinite(alcance) ? std::fabs(alcance) : 0,
                       pontas.data());
        // Runs whose carriers spread over more than twice the margin and
        // the tolerances about their points are never left out by them.
        faixas.construir(p.elementos.data(), pontas.data(), n, std::isfinite(alcance) ? std::fabs(alcance) : 0,
                         2 * (margemDistancia + 2 * std::fabs(toleranciaGeometrica)));
        ponto = criarPontoXYZ(0, 0, 0);
        pe = caixa = Elemento{};
    }
    size_t bytes() const {
        return pontas.capacity() * sizeof(Pontas) + indice.bytes() + faixas.bytes() +
               (candidatos.capacity() + vizinhos.capacity()) * sizeof(int32_t);
    }
};

// Whether the box of an element (widened by the margin) comes nearer to
// (cx, cy) than the radius whose square is `r2`.
[[gnu::always_inline]] inline bool caixaNoRaio(const IndiceCaixas::Caixa& b, double cx, double cy, double r2) {
    const double fx = maior(b.xMin - cx, 0.0, cx - b.xMax), fy = maior(b.yMin - cy, 0.0, cy - b.yMax);
    return !(fx * fx + fy * fy >= r2);
}

// Whether element k of the source may answer the circle of centre (cx, cy)
// and radius r (its square `r2`): the tests of respostaNoRaio need a point
// of the element within the radius, so an entry element, or one whose box
// (widened by the margin) lies farther away, cannot answer.
[[gnu::always_inline]] inline bool podeResponder(const Elemento* elementos, const IndiceCaixas::Caixa* caixas,
                                                 int32_t k, double cx, double cy, double r2) {
    return elementos[k].marcaEntrada == 0 && caixaNoRaio(caixas[k], cx, cy, r2);
}

// The reach about a centre beyond which no element can answer: the radius
// and the tolerance by which a foot may pass an element's ends.
double alcanceNoRaio(double cx, double cy, double r) {
    return r + 2 * toleranciaGeometrica + 1e-9 * (1 + r + std::fabs(cx) + std::fabs(cy));
}

// The walk of respostaNoRaio for one circle, element by element in
// ascending order. The answer is what a walk over the elements in ascending
// order gives: the first element that comes closer than the radius, else
// the verdict of the last one whose foot lies on the wrong side. Both are
// kept as the elements come, so they need no sorting (a wide circle about a
// profile of many tiny elements meets thousands of them).
struct BuscaNoRaio {
    BuscaNoRaio(double cx, double cy, double raioCirculo)
        : x(cx), y(cy), r(std::fabs(raioCirculo)), sinalCirculo(sinal(raioCirculo)),
          alemDoRaio(r + 1e-9 * std::max(1.0, r)), dentroDaMargem(r - margemDistancia),
          tol(toleranciaGeometrica) {}
    double x, y, r, sinalCirculo;
    double alemDoRaio;      // a carrier this far answers nothing
    double dentroDaMargem;  // within the margin of the radius
    double tol;
    int32_t primeiroPerto = -1, ultimoLado = -1, resposta = -1;
    int32_t respostaFinal() const { return primeiroPerto >= 0 ? primeiroPerto : resposta; }

    // The band of carrier distances outside which suporteResponde lets no
    // line through: times the circle's sign, a distance above the margin's
    // inner edge, twice the tolerance and zero has the circle's sign and
    // fails the side test; one at or beyond alemDoRaio either way fails the
    // first. False when the circle has no sign or a threshold is not finite.
    bool limitesDeSuporte(ArvoreFaixas::LimitesSuporte& limites) const {
        if (sinalCirculo == 0 || !std::isfinite(alemDoRaio + dentroDaMargem + tol)) return false;
        double acima = 0;
        if (dentroDaMargem > acima) acima = dentroDaMargem;
        if (2 * tol > acima) acima = 2 * tol;
        if (alemDoRaio < acima) acima = alemDoRaio;
        limites = {sinalCirculo, acima, alemDoRaio};
        return true;
    }

    // Whether the distance from the carrier of e (infinite line, full
    // circle) leaves room for an answer: it bounds both tests, so a carrier
    // as far as the radius answers nothing. It only reads, so it may be
    // asked before or after the box test.
    [[gnu::always_inline]] inline bool suporteResponde(const Elemento& e) const {
        if (e.tipo == tipoCirculo || tipoComoReta(e.tipo)) {
            // Signed as the element tests sign it: positive on the right.
            const double lado = e.tipo == tipoCirculo
                                    ? sinal(e.raio) * (std::hypot(x - e.x, y - e.y) - std::fabs(e.raio))
                                    : x * e.x - y * e.y - e.raio;
            const double suporte = std::fabs(lado);
            if (suporte >= alemDoRaio) return false;
            // Within the margin of the radius only the side test can answer,
            // and a point on the offset's own side never does (the usual
            // case: a piece against the element it was made from).
            if (suporte > dentroDaMargem && suporte > 2 * tol && sinal(lado) == sinalCirculo) return false;
        }
        return true;
    }

    // The tests of element k (e), of a profile of n elements in use, whose
    // carrier suporteResponde lets through.
    [[gnu::always_inline]] inline void testar(int32_t k, const Elemento& e, PerfilFonte& fonte, int32_t n) {
        Elemento& p = fonte.ponto;
        p.x = x;
        p.y = y;
        double delta = 0;
        const bool peDentro = testarPontoNoElemento(tol, p, e, delta);
        // Behind the element by less than the geometric tolerance inside
        // the radius is as near as in front of it: a bridge leaning a hair
        // across the piece it runs back along would otherwise condemn the
        // parallel of that piece, which keeps the distance from it.
        if (peDentro && r - std::fabs(delta) > toleranciaGeometrica && sinal(delta) != sinalCirculo) {
            // Near the joint with a corner arc the point belongs to the arc's
            // side, where the parallel is rounded instead.
            const Pontas& pontas = fonte.pontas[static_cast<size_t>(k)];
            const bool anterior = distancia(p, pontas.fim) > distancia(p, pontas.inicio);
            const int32_t vizinho = anterior ? (k - 1 + n) % n : (k + 1) % n;
            const Elemento& v = fonte.perfil->elementos[static_cast<size_t>(vizinho)];
            if (k > ultimoLado) {
                ultimoLado = k;
                resposta = v.tipo == tipoCirculo && std::fabs(v.raio) == toleranciaCalculo ? -1 : k;
            }
        }
        // Near when a point of the element (the foot, else an end or the
        // middle) lies within the radius and the carrier too. Every test
        // here only reads, so the cheaper ones go first: the foot is only
        // looked for when some point of the element is near.
        const Pontas& pontas = fonte.pontas[static_cast<size_t>(k)];
        auto perto = [&](const Xy& q) { return pertoDoRaio(x - q.x, y - q.y, r, margemDistancia); };
        if (!peDentro && !perto(pontas.inicio) && !perto(pontas.fim) && !perto(xyDo(3, e))) return;
        Elemento& pe = fonte.pe;  // one foot record for every candidate
        pe.x = pe.y = 0;          // as a fresh record: a kind without a foot leaves it
        const double aoSuporte = std::fabs(projetarPontoNoElemento(p, e, pe));
        if (r - aoSuporte > margemDistancia) primeiroPerto = k;
    }
};

// The answer of procurarNoRaio from its candidates, those of them that
// `aceitar` takes: ascending, every element that podeResponder takes among
// them, and every one of those that lies within the reach. Elements beyond
// the reach answer nothing, so the answer is that of a walk over all
// elements.
template <typename Aceitar>
int32_t respostaNoRaio(double cx, double cy, double raioCirculo, PerfilFonte& fonte,
                       const std::vector<int32_t>& candidatos, Aceitar&& aceitar) {
    const Perfil& p = *fonte.perfil;
    const int32_t n = emUso(p);
    BuscaNoRaio busca(cx, cy, raioCirculo);
    for (const int32_t k : candidatos) {
        if ((busca.primeiroPerto >= 0 && k > busca.primeiroPerto) || !aceitar(k)) continue;
        const Elemento& e = p.elementos[static_cast<size_t>(k)];
        if (busca.suporteResponde(e)) busca.testar(k, e, fonte, n);
    }
    return busca.respostaFinal();
}

// The element that the circle of centre (cx, cy) and signed radius
// `raioCirculo` meets, as procurarElementoNoRaio answers.
int32_t procurarNoRaio(double cx, double cy, double raioCirculo, PerfilFonte& fonte) {
    const double r = std::fabs(raioCirculo), r2 = r * r;
    // An element answers only with a point nearer than the radius and the
    // tolerance by which a foot may pass its ends: the runs of elements
    // farther than that are left out whole (on a long run of short sides
    // most of those within the radius' square are).
    const Elemento* const elementos = fonte.perfil->elementos.data();
    const IndiceCaixas::Caixa* const caixas = fonte.indice.caixas();
    // Inlined into the walks that ask it for every element of a run.
    auto aceitar = [&](int32_t k) __attribute__((always_inline)) {
        return podeResponder(elementos, caixas, k, cx, cy, r2);
    };
    const double alcance = alcanceNoRaio(cx, cy, r);
    if (std::isfinite(alcance)) {
        // Runs whose carriers the walk below would all turn away are left
        // out whole. The walk meets the elements in ascending order, as
        // respostaNoRaio takes them, and ends at the first near one, whose
        // answer no later element changes: where many elements lie over
        // each other about the point (an outline repeated on itself), a
        // point inside them asks one or a few instead of all.
        BuscaNoRaio busca(cx, cy, raioCirculo);
        ArvoreFaixas::LimitesSuporte limites;
        const bool comLimites = fonte.faixas.comSuportes() && busca.limitesDeSuporte(limites);
        const int32_t n = emUso(*fonte.perfil);
        fonte.faixas.visitar(
            cx, cy, alcance,
            [&](int32_t k) __attribute__((always_inline)) {
                if (!aceitar(k)) return false;
                const Elemento& e = elementos[k];
                if (busca.suporteResponde(e)) busca.testar(k, e, fonte, n);
                return busca.primeiroPerto >= 0;
            },
            comLimites ? &limites : nullptr);
        return busca.respostaFinal();
    } else {
        fonte.indice.consultar(cx - r, cy - r, cx + r, cy + r, fonte.candidatos, false);
        std::erase_if(fonte.candidatos, [&](int32_t k) { return !aceitar(k); });
    }
    return respostaNoRaio(cx, cy, raioCirculo, fonte, fonte.candidatos, [](int32_t) { return true; });
}

// Whether procurarNoRaio finds an element for any of the three points with
// one radius. The runs are walked once for all
// three, about the centre of the points' box with a reach that holds the
// reach of each point (by the triangle inequality, widened far beyond the
// rounding of the distances); each point then answers from those of their
// elements that podeResponder takes for it: a superset of its own
// candidates whose other elements lie beyond its reach and answer nothing.
bool algumNoRaio(const Xy (&pontos)[3], double raioCirculo, PerfilFonte& fonte) {
    const double r = std::fabs(raioCirculo), r2 = r * r;
    const double xMin = std::min({pontos[0].x, pontos[1].x, pontos[2].x});
    const double xMax = std::max({pontos[0].x, pontos[1].x, pontos[2].x});
    const double yMin = std::min({pontos[0].y, pontos[1].y, pontos[2].y});
    const double yMax = std::max({pontos[0].y, pontos[1].y, pontos[2].y});
    const double cx = (xMin + xMax) / 2, cy = (yMin + yMax) / 2;
    double alcanceMaximo = 0;
    for (const Xy& q : pontos) alcanceMaximo = std::max(alcanceMaximo, alcanceNoRaio(q.x, q.y, r));
    const double meiaDiagonal = std::hypot(xMax - xMin, yMax - yMin) / 2;
    const double alcance = (alcanceMaximo + meiaDiagonal) * (1 + 1e-9) + 1e-9 * (1 + std::fabs(cx) + std::fabs(cy));
    if (!std::isfinite(alcance)) {
        for (const Xy& q : pontos)
            if (procurarNoRaio(q.x, q.y, raioCirculo, fonte) >= 0) return true;
        return false;
    }
    const Elemento* const elementos = fonte.perfil->elementos.data();
    const IndiceCaixas::Caixa* const caixas = fonte.indice.caixas();
    // An element's box within the radius of a point is within the radius of
    // the points' box: each difference below is at most the point's (the
    // rounding of a subtraction keeps its order), so one test keeps every
    // element podeResponder takes for some point.
    fonte.faixas.consultar(cx, cy, alcance, fonte.vizinhos, [&](int32_t k) {
        if (elementos[k].marcaEntrada != 0) return false;
        const IndiceCaixas::Caixa& b = caixas[k];
        const double fx = maior(b.xMin - xMax, 0.0, xMin - b.xMax), fy = maior(b.yMin - yMax, 0.0, yMin - b.yMax);
        return !(fx * fx + fy * fy >= r2);
    });
    // The three walks go side by side, each element met once for all three
    // points: the answer asked is only whether some point finds an element,
    // and a point's walk cannot end before its first near element, where
    // the answer is already yes.
    const int32_t n = emUso(*fonte.perfil);
    BuscaNoRaio buscas[3] = {{pontos[0].x, pontos[0].y, raioCirculo},
                             {pontos[1].x, pontos[1].y, raioCirculo},
                             {pontos[2].x, pontos[2].y, raioCirculo}};
    for (const int32_t k : fonte.vizinhos) {
        const Elemento& e = elementos[k];
        const IndiceCaixas::Caixa& caixa = caixas[k];
        // No entry element is among the candidates. The box and the
        // carrier tests only read: a line's carrier goes first, as it costs
        // less than the box, an arc's (a root) after it.
        const bool reta = tipoComoReta(e.tipo);
        for (BuscaNoRaio& busca : buscas) {
            if (reta ? !busca.suporteResponde(e) || !caixaNoRaio(caixa, busca.x, busca.y, r2)
                     : !caixaNoRaio(caixa, busca.x, busca.y, r2) || !busca.suporteResponde(e))
                continue;
            busca.testar(k, e, fonte, n);
            if (busca.primeiroPerto >= 0) return true;
        }
    }
    for (const BuscaNoRaio& busca : buscas)
        if (busca.resposta >= 0) return true;
    return false;
}

// Whether the point comes closer to the source than the offset distance
// shortened by ten geometric tolerances.
bool pertoDemais(const Elemento& x, double d, PerfilFonte& fonte) {
    return procurarNoRaio(x.x, x.y, d - sinal(d) * 10 * toleranciaGeometrica, fonte) >= 0;
}

struct Intersecao {
    int32_t n = 0;
    Elemento x1, x2;
    bool x1Em = false, x2Em = false;  // on both elements
    double tolerancia = 0;            // of the on-element tests
};

// The crossings of the carriers alone (x1Em and x2Em left false), with the
// tolerance the kernel's on-element tests would take: the one the crossing
// settled on. They depend on the carriers only, never on the ends.
Intersecao cruzamentos(const Elemento& a, const Elemento& b, double tolerancia) {
    Intersecao r;
    int32_t mascara = 0;
    double tol = tolerancia;
    r.n = calcularIntersecaoDeElementos(a, b, r.x1, r.x2, mascara, tol, true, false, true);
    r.tolerancia = tol != 0 ? tol : 0.00001;
    return r;
}

// The on-element tests of the crossings, as the kernel makes them, but a
// point off the first element is not tested on the second: most crossings
// of a pair lie off one of them.
// Whether the crossing `p` lies on both elements, as the kernel tests it.
// Both tests only read, so the answer is the same whichever comes first:
// an arc's test (its angles normalised, the point's angle worked out) is
// asked after a line's, which most crossings off the pieces fail.
bool pontoEmAmbos(const Elemento& a, const Elemento& b, const Elemento& p, double tolerancia) {
    double d = 0;
    const bool arcoPrimeiro = a.tipo == tipoCirculo && b.tipo != tipoCirculo;
    const Elemento& primeiro = arcoPrimeiro ? b : a;
    const Elemento& segundo = arcoPrimeiro ? a : b;
    return testarPontoNoElemento(tolerancia, p, primeiro, d) && testarPontoNoElemento(tolerancia, p, segundo, d);
}

void testarCruzamentos(const Elemento& a, const Elemento& b, Intersecao& r) {
    if (r.n == 0) return;
    r.x1Em = pontoEmAmbos(a, b, r.x1, r.tolerancia);
    r.x2Em = r.n >= 2 && pontoEmAmbos(a, b, r.x2, r.tolerancia);
}

Intersecao intersectar(const Elemento& a, const Elemento& b, double tolerancia) {
    Intersecao r = cruzamentos(a, b, tolerancia);
    testarCruzamentos(a, b, r);
    return r;
}

// `pontos`: any range of point elements, in the order they split.
template <typename Pontos>
void dividirNosPontos(const Elemento& e, std::vector<Elemento>& pedacos, const Pontos& pontos) {
    pedacos.clear();
    if (comprimento(e) < toleranciaGeometrica) return;
    pedacos.push_back(e);
    const double tol = toleranciaGeometrica;
    for (const Elemento& p : pontos) {
        for (size_t k = 0; k < pedacos.size(); ++k) {
            const Elemento& pedaco = pedacos[k];
            double dist = 0;
            if (!testarPontoNoElemento(tol, p, pedaco, dist) || !(std::fabs(dist) < tol)) continue;
            if (!(distancia(p, xyDo(1, pedaco)) > distanciaExtremo && distancia(p, xyDo(2, pedaco)) > distanciaExtremo))
                continue;
            Elemento primeiro = pedaco, segundo = pedaco;
            ajustarFim(primeiro, p);
            ajustarInicio(segundo, p);
            const bool temAmbas = pedaco.definicao.find("-+") != std::string::npos;
            if (!temAmbas) {
                primeiro.definicao = pedaco.definicao == "-" ? "-+" : "+";
                segundo.definicao = pedaco.definicao == "+" ? "-+" : "-";
            }
            primeiro.marcaTrabalho = segundo.marcaTrabalho = 'i';
            pedacos[k] = primeiro;
            pedacos.insert(pedacos.begin() + static_cast<std::ptrdiff_t>(k) + 1, segundo);
            break;  // the point now lies at the end of both pieces
        }
    }
}

// The distance from a point to the segment between a and b.
double distanciaAoSegmento(const Elemento& p, const Elemento& a, const Elemento& b) {
    const double vx = b.x - a.x, vy = b.y - a.y, l2 = vx * vx + vy * vy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(p.x - (a.x + t * vx), p.y - (a.y + t * vy));
}

// Whether every point a crossing can find on the line (within the geometric
// tolerance along it and twice that off it) is too close to the source: both
// ends lie nearer to one contour line of the source than the clearance
// radius shortened by the distance test's margin and those tolerances. The
// points near one segment form a convex zone, so the whole line lies in it,
// and the clearance test answers for any point of that zone. An arc counts
// as not.
bool todaPertoDemais(const Elemento& e, double d, PerfilFonte& fonte, std::vector<int32_t>& candidatos) {
    if (!tipoComoReta(e.tipo)) return false;
    const double tol = std::fabs(toleranciaGeometrica);
    const double raio = std::fabs(d - sinal(d) * 10 * toleranciaGeometrica);
    const double r = raio - margemDistancia - 4 * tol - 1e-7 * (1 + raio);
    if (!(r > 0) || !std::isfinite(r)) return false;
    const Elemento inicio = pontoDo(1, e), fim = pontoDo(2, e);
    if (!std::isfinite(inicio.x + inicio.y + fim.x + fim.y)) return false;
    fonte.indice.consultar(std::min(inicio.x, fim.x) - r, std::min(inicio.y, fim.y) - r, std::max(inicio.x, fim.x) + r,
                           std::max(inicio.y, fim.y) + r, candidatos, false);
    for (const int32_t k : candidatos) {
        const Elemento& s = fonte.perfil->elementos[static_cast<size_t>(k)];
        if (!tipoComoReta(s.tipo) || s.marcaEntrada != 0) continue;
        const Elemento a = pontoDo(1, s), b = pontoDo(2, s);
        if (distanciaAoSegmento(inicio, a, b) < r && distanciaAoSegmento(fim, a, b) < r) return true;
    }
    return false;
}

// Whether every point a crossing can find on the element (within the
// geometric tolerance along it, and up to twice that off its carrier where
// a near-tangent crossing is snapped) lies within `distanciaExtremo` of its
// start: its box's diagonal plus those tolerances fall short of it.
bool cabeJuntoAoInicio(const Elemento& e, const IndiceCaixas::Caixa& caixa) {
    if (e.tipo != tipoCirculo && !tipoComoReta(e.tipo)) return false;
    // A diagonal surely above the distance settles it (the tolerances only
    // add to it).
    const Xy canto{caixa.xMax, caixa.yMax}, oposto{caixa.xMin, caixa.yMin};
    if (ladoDoLimite(canto, oposto, distanciaExtremo) > 0) return false;
    const double alcance =
        std::hypot(caixa.xMax - caixa.xMin, caixa.yMax - caixa.yMin) + 5 * std::fabs(toleranciaGeometrica);
    return alcance < distanciaExtremo;  // false when not finite
}

// The points that stand for a piece's path: its ends and its middle.
void acrescentarPontosDe(const Elemento& e, std::vector<Xy>& pontos) {
    for (int32_t qual : {1, 3, 2}) pontos.push_back(xyDo(qual, e));
}

// The points of a run of pieces, worked out only when a merge reads them:
// most joints fail the carrier test first, and an arc's points cost a sine
// and a cosine each. Each piece is kept as it was when it joined the run,
// before a merge moved its start, and its points (a prefix of the list,
// in the order of the pieces) come from that geometry.
class PontosDaCorrida {
public:
    void acrescentar(const Elemento& e) { pecas_.push_back({e.tipo, e.x, e.y, e.raio, e.inicio, e.fim}); }
    // The pieces of `outra` after these.
    void acrescentar(const PontosDaCorrida& outra) {
        pecas_.insert(pecas_.end(), outra.pecas_.begin(), outra.pecas_.end());
    }
    size_t pecas() const { return pecas_.size(); }
    size_t quantos() const { return 3 * pecas_.size(); }
    // The first `k` pieces of `outra` in place of these.
    void copiarInicio(const PontosDaCorrida& outra, size_t k) {
        pecas_.assign(outra.pecas_.begin(), outra.pecas_.begin() + static_cast<std::ptrdiff_t>(k));
        pontos_.clear();
    }
    // Leaves out the first `k` pieces.
    void descartarInicio(size_t k) {
        pecas_.erase(pecas_.begin(), pecas_.begin() + static_cast<std::ptrdiff_t>(k));
        const size_t feitos = std::min(pontos_.size(), 3 * k);
        pontos_.erase(pontos_.begin(), pontos_.begin() + static_cast<std::ptrdiff_t>(feitos));
    }
    // Empty, in the memory held.
    void limpar() {
        pecas_.clear();
        pontos_.clear();
    }
    size_t bytes() const { return pecas_.capacity() * sizeof(Peca) + pontos_.capacity() * sizeof(Xy); }
    const std::vector<Xy>& pontos() {
        while (pontos_.size() < 3 * pecas_.size()) {
            const Peca& p = pecas_[pontos_.size() / 3];
            std::tie(rascunho_.tipo, rascunho_.x, rascunho_.y, rascunho_.raio, rascunho_.inicio, rascunho_.fim) =
                std::tie(p.tipo, p.x, p.y, p.raio, p.inicio, p.fim);
            acrescentarPontosDe(rascunho_, pontos_);
        }
        return pontos_;
    }

private:
    struct Peca {
        decltype(Elemento::tipo) tipo;
        double x, y, raio, inicio, fim;
    };
    std::vector<Peca> pecas_;
    std::vector<Xy> pontos_;
    Elemento rascunho_;
};

// The working lists of one offset, kept from one call to the next on a
// thread (see Emprestimo below): the source's indexes, the trimming's lists,
// the loops' walk, the corners' replacements and the element lists.
struct MemoriaOffset {
    ReservaElementos elementos;
    PerfilFonte fonte;
    // Trimming: each parallel's cut points, ends and box, the index of the
    // parallels and of those that are not tiny, the answers.
    // The cut points in the order found (each kept once), and for each the
    // two parallels it cuts as (parallel, point) keys.
    std::vector<Elemento> cortes;
    std::vector<std::pair<int32_t, uint32_t>> chavesCortes;
    std::vector<Pontas> pontas;
    // The crossings of each parallel with the next as the joints found them
    // (n -1: not looked for), whether they lay on both, and the changes each
    // parallel had been through then (`mudancas`: how often a joint has
    // moved an end of each).
    struct Juncao {
        int32_t n = -1;
        double x1, y1, x2, y2, tolerancia;
        bool x1Em, x2Em;
        uint32_t mudancasA, mudancasB;
    };
    std::vector<Juncao> juncoes;
    std::vector<uint32_t> mudancas;
    std::vector<char> pontasMovidas, sumidos;
    // For each piece, the cut points too near its ends to split it, when it
    // has any (see recorteDe).
    struct Recorte {
        bool inicio = false, fim = false;
        Xy pontoInicio, pontoFim;
    };
    std::vector<Recorte> recortes;
    // The ends of the pieces trimming gives, one for each piece.
    std::vector<Pontas> pontasPecas;
    std::vector<IndiceCaixas::Caixa> brutas;
    IndiceCaixas indice, indiceOutros;
    std::vector<char> miudo;
    std::vector<Elemento> outros, pedacos;
    std::vector<int32_t> posicaoOutro, vizinhosFonte, candidatos;
    std::vector<int8_t> todaPerto;
    // The walk into loops.
    std::vector<double> ix, iy, fx, fy;
    std::vector<char> usado;
    std::vector<size_t> ordem, fins;
    std::vector<std::vector<Elemento>> lacos;
    // The merges of a run of pieces, and the sharp corners' replacements.
    PontosDaCorrida corrida, primeira;
    std::vector<Elemento> trocas;
    std::vector<size_t> limitesTrocas;
    bool emUso = false;

    // Gives back what one outline far larger than the usual ones left
    // behind: kept, it would pin that memory for the life of the thread.
    static constexpr size_t maximoGuardado = size_t{4} << 20;
    void aliviar() {
        lacos.clear();  // lists left by a loop that failed
        if (bytes() > maximoGuardado) *this = MemoriaOffset{};
    }
    size_t bytes() const {
        size_t b = elementos.bytes() + fonte.bytes() + indice.bytes() + indiceOutros.bytes() + corrida.bytes() +
                   primeira.bytes();
        b += lacos.capacity() * sizeof(lacos[0]) + chavesCortes.capacity() * sizeof(chavesCortes[0]);
        b += (cortes.capacity() + outros.capacity() + pedacos.capacity() + trocas.capacity()) * sizeof(Elemento);
        b += recortes.capacity() * sizeof(Recorte);
        b += juncoes.capacity() * sizeof(Juncao) + mudancas.capacity() * sizeof(uint32_t) + (pontas.capacity() + pontasPecas.capacity()) * sizeof(Pontas) +
             brutas.capacity() * sizeof(IndiceCaixas::Caixa);
        b += miudo.capacity() + usado.capacity() + todaPerto.capacity() + pontasMovidas.capacity() + sumidos.capacity();
        b += (posicaoOutro.capacity() + vizinhosFonte.capacity() + candidatos.capacity()) * sizeof(int32_t);
        b += (ix.capacity() + iy.capacity() + fx.capacity() + fy.capacity()) * sizeof(double);
        b += (ordem.capacity() + fins.capacity() + limitesTrocas.capacity()) * sizeof(size_t);
        return b;
    }
};

// How much the element grows when its start (`qual` 1) or end (2) moves to
// `p`, negative when it shrinks: a line by length, an arc by sweep (its new
// sweep taken its way round from the end that stays, in [0, 2pi)).
double crescimentoDaPonta(const Elemento& e, int32_t qual, const Elemento& p) {
    if (tipoComoReta(e.tipo)) {
        const double t = p.x * e.y + p.y * e.x;
        return qual == 1 ? e.inicio - t : t - e.fim;
    }
    if (e.tipo != tipoCirculo) return 0;
    double inicio = e.inicio, fim = e.fim;
    normalizarAngulos(inicio, fim, e.raio);
    const double angulo = std::atan2(p.y - e.y, p.x - e.x);
    double nova = qual == 1 ? fim - angulo : angulo - inicio;
    if (e.raio < 0) nova = -nova;
    nova = std::fmod(nova, doisPiSistema);
    if (nova < 0) nova += doisPiSistema;
    return nova - std::fabs(fim - inicio);
}

// Whether the element keeps running its way once its start (`qual` 1) or
// end (2) moves to `p`: a line must not turn back past its other end, and
// an arc's sweep must not jump by more than half a turn. Where the two
// parallels of a joint are a line nearly tangent to a short corner arc,
// both of their crossings lie within the joint distance, one on each side
// of the arc; an arc whose other end an earlier joint has already moved
// could take the crossing behind it and become nearly a whole circle,
// which the clearance test then drops, leaving a gap in the parallel.
bool mantemSentido(const Elemento& e, int32_t qual, const Elemento& p) {
    // A move within the tolerance turns nothing back that is kept (and an
    // arc of no size has no direction to keep).
    if (distancia(p, xyDo(qual, e)) <= toleranciaGeometrica) return true;
    const double crescimento = crescimentoDaPonta(e, qual, p);
    if (tipoComoReta(e.tipo)) return crescimento > e.inicio - e.fim;
    return e.tipo != tipoCirculo || std::fabs(crescimento) <= piSistema;
}

bool juncaoMantemSentido(const Elemento& a, const Elemento& b, const Elemento& p) {
    return mantemSentido(a, 2, p) && mantemSentido(b, 1, p);
}

// How far along the element `p` lies from its start: the parameter along a
// line, the turn along an arc its way round. A point a hair before an arc's
// start (on it within the tolerance) counts as before the start, not as
// nearly a whole turn on.
double posicaoAoLongo(const Elemento& e, const Elemento& p) {
    if (tipoComoReta(e.tipo)) return p.x * e.y + p.y * e.x - e.inicio;
    if (e.tipo != tipoCirculo) return 0;
    double inicio = e.inicio, fim = e.fim;
    normalizarAngulos(inicio, fim, e.raio);
    const double varredura = std::fabs(fim - inicio);
    double u = std::atan2(p.y - e.y, p.x - e.x) - inicio;
    if (e.raio < 0) u = -u;
    u = std::fmod(u, doisPiSistema);
    if (u < 0) u += doisPiSistema;
    if (u > varredura + (doisPiSistema - varredura) / 2) u -= doisPiSistema;
    return u;
}

// The element's own run in the measure of posicaoAoLongo: a line's length,
// an arc's sweep.
double extensaoAoLongo(const Elemento& e) {
    if (tipoComoReta(e.tipo)) return e.fim - e.inicio;
    if (e.tipo != tipoCirculo) return 0;
    double inicio = e.inicio, fim = e.fim;
    normalizarAngulos(inicio, fim, e.raio);
    return std::fabs(fim - inicio);
}

// How far along the element `p` lies, as a fraction of the element's own
// run (0 at its start, 1 at its end).
double fracaoAoLongo(const Elemento& e, const Elemento& p) {
    const double extensao = extensaoAoLongo(e);
    return extensao > 0 ? posicaoAoLongo(e, p) / extensao : 0;
}

// Whether moving the start (`qual` 1) of the element to `p` carries it past
// its end, or its end (2) back past its start: the element would run
// backwards (a line), or the long way round, nearly a whole turn (an arc).
// A parallel whose joints cross so has vanished: the region at the distance
// has no side along it.
bool passaDaOutraPonta(const Elemento& e, int32_t qual, const Elemento& p) {
    const double u = posicaoAoLongo(e, p);
    return qual == 1 ? u > extensaoAoLongo(e) : u < 0;
}

// Whether the loop of the two parallels of a two-element outline runs the
// first, `a`, from x1 to x2 (and the second back from x2 to x1) rather than
// the other way: the way that keeps `a` running its own direction. Where the
// outline has a path inside the distance, the second then runs its own way
// too; where it has none, the loop turns inside out either way and the
// clearance test and the area's sign refuse it.
bool x1AntesDeX2(const Elemento& a, const Elemento& x1, const Elemento& x2) {
    return posicaoAoLongo(a, x1) <= posicaoAoLongo(a, x2);
}

// The cut points where the parallels `q` cross the circles of radius |d|
// about the free ends of the open source `origem`, added to `cortes` with
// their keys (a crossing within distanciaExtremo of a parallel's end splits
// nothing and is left out).
void cortarNasTampas(const std::vector<Elemento>& q, double d, const Perfil& origem, const std::vector<Pontas>& pontas,
                     const IndiceCaixas& indice, std::vector<Elemento>& cortes,
                     std::vector<std::pair<int32_t, uint32_t>>& chaves) {
    const int32_t m = emUso(origem), n = static_cast<int32_t>(q.size());
    int32_t primeiro = 0, ultimo = m - 1;
    while (primeiro < m && !elementoDeContorno(origem.elementos[static_cast<size_t>(primeiro)])) ++primeiro;
    while (ultimo >= 0 && !elementoDeContorno(origem.elementos[static_cast<size_t>(ultimo)])) --ultimo;
    if (primeiro > ultimo) return;
    Elemento tampa;
    tampa.tipo = tipoCirculo;
    tampa.raio = std::fabs(d);
    tampa.inicio = 0;
    tampa.fim = doisPiSistema;
    for (const Xy ponta : {xyDo(1, origem.elementos[static_cast<size_t>(primeiro)]),
                           xyDo(2, origem.elementos[static_cast<size_t>(ultimo)])}) {
        tampa.x = ponta.x;
        tampa.y = ponta.y;
        for (int32_t i = 0; i < n; ++i) {
            const Elemento& a = q[static_cast<size_t>(i)];
            if (a.tipo == tipoCirculo && a.z() != a.zFim()) continue;
            const IndiceCaixas::Caixa& caixa = indice.caixa(i);
            if (ponta.x < caixa.xMin - tampa.raio || ponta.x > caixa.xMax + tampa.raio ||
                ponta.y < caixa.yMin - tampa.raio || ponta.y > caixa.yMax + tampa.raio)
                continue;
            const Intersecao x = cruzamentos(a, tampa, toleranciaGeometrica);
            for (int32_t k = 0; k < x.n && k < 2; ++k) {
                const Elemento& c = k == 0 ? x.x1 : x.x2;
                const Pontas& pa = pontas[static_cast<size_t>(i)];
                double folga = 0;
                if (algumPerto(c, pa.inicio, pa.fim, distanciaExtremo) ||
                    !testarPontoNoElemento(x.tolerancia, c, a, folga))
                    continue;
                Elemento corte = ponto(c.x, c.y);
                corte.inicio = i;
                corte.fim = i;
                chaves.push_back({i, static_cast<uint32_t>(cortes.size())});
                cortes.push_back(std::move(corte));
            }
        }
    }
}

// The joint of the consecutive parallels a and b among their crossings x
// (nullptr when they have none): a crossing on both and clear of the
// source; of two such, the one nearer a's end along a and b's start along
// b (the other lies on both as well, a corner of the parallel further on:
// a large arc whose parallel meets a neighbour's twice; joined there, a
// would keep the piece before its other corner). Failing those, where a
// ends by b's start, the nearer crossing within the joint distance that
// leaves both pieces running their way.
const Elemento* escolherJuncao(const Elemento& a, const Elemento& b, const Intersecao& x, double d,
                               PerfilFonte& fonte) {
    if (x.n == 0) return nullptr;
    const bool candidato1 = x.x1Em && !pertoDemais(x.x1, d, fonte);
    const bool candidato2 = x.x2Em && !pertoDemais(x.x2, d, fonte);
    if (candidato1 && candidato2) {
        const double primeira = fracaoAoLongo(a, x.x1) - fracaoAoLongo(b, x.x1);
        const double segunda = fracaoAoLongo(a, x.x2) - fracaoAoLongo(b, x.x2);
        return primeira >= segunda ? &x.x1 : &x.x2;
    }
    if (candidato1) return &x.x1;
    if (candidato2) return &x.x2;
    const Xy fim = xyDo(2, a);
    if (!dentroDe(fim, xyDo(1, b), distanciaJuncao)) return nullptr;
    const double d1 = distancia(x.x1, fim), d2 = x.n >= 2 ? distancia(x.x2, fim) : INFINITY;
    const bool v1 = d1 <= distanciaJuncao && juncaoMantemSentido(a, b, x.x1);
    const bool v2 = d2 <= distanciaJuncao && juncaoMantemSentido(a, b, x.x2);
    if (v1 && !(v2 && d2 < d1)) return &x.x1;
    if (v2) return &x.x2;
    return nullptr;
}

// The cut points on the parallel `e` (ends `pontas`) too near one of its
// ends to split it (within distanciaExtremo, beyond the tolerance): of
// those near each end, the farthest from it. Where the parallel's end there
// is a joint with a parallel that has no place in the path (it vanished, or
// runs within the distance), the true corner is such a cut point, and the
// bit of the piece before it comes too close to the source: the clearance
// filter then tries the piece without it (see recortadoLivre).
template <typename Pontos>
MemoriaOffset::Recorte recorteDe(const Elemento& e, const Pontas& pontas, const Pontos& pontos) {
    MemoriaOffset::Recorte r;
    double maisLongeInicio = toleranciaGeometrica, maisLongeFim = toleranciaGeometrica;
    for (const Elemento& p : pontos) {
        const double aoInicio = distancia(p, pontas.inicio), aoFim = distancia(p, pontas.fim);
        if (aoInicio > distanciaExtremo && aoFim > distanciaExtremo) continue;
        double folga = 0;
        if (!testarPontoNoElemento(toleranciaGeometrica, p, e, folga) || !(std::fabs(folga) < toleranciaGeometrica))
            continue;
        if (aoInicio <= aoFim && aoInicio > maisLongeInicio) {
            maisLongeInicio = aoInicio;
            r.inicio = true;
            r.pontoInicio = {p.x, p.y};
        } else if (aoFim < aoInicio && aoFim > maisLongeFim) {
            maisLongeFim = aoFim;
            r.fim = true;
            r.pontoFim = {p.x, p.y};
        }
    }
    return r;
}

// Whether the closed outline of the two arcs a and b (a ending where b
// starts and b where a starts) turns by less than ten degrees at both
// corners: two arcs of nearly one circle, whose circles cross at the
// two corners at a small angle. Their parallels' circles then cross where
// the line through the corners has moved by up to the distance, which may
// lie anywhere round the circle, far from either corner.
constexpr double giroQuaseTangente = 10 * piSistema / 180;
Elemento tangenteNoPonto(const Elemento& arco, const Elemento& p);
bool quaseUmCirculo(const Elemento& a, const Elemento& b) {
    if (a.tipo != tipoCirculo || b.tipo != tipoCirculo) return false;
    auto giro = [](const Elemento& e, const Elemento& f) {
        return std::fabs(
            calcularAnguloEntreElementos(tangenteNoPonto(e, pontoDo(2, e)), tangenteNoPonto(f, pontoDo(1, f))));
    };
    return giro(a, b) < giroQuaseTangente && giro(b, a) < giroQuaseTangente;
}

// The parallels a and b of two arcs of nearly one circle meet corner by
// corner: at each corner, the crossing of theirs that lies by it (where the
// corner turns away from the offset's side, they overlap there by a little
// and cross by the corner), else nowhere: where the corner turns towards
// the offset's side the parallels part by the distance times the tiny
// turn, a gap that chaining closes (a corner arc would be shorter than the
// shortest one kept). A crossing away from both corners is no corner of the
// parallel: joined there, each parallel would run over the other's sweep,
// off its own source by as much as the circles part.
void juntarQuaseCirculo(Elemento& a, Elemento& b, const Intersecao& x, double d) {
    // By a corner the crossing lies about the distance times the tangent of
    // half the turn off it; a short parallel (a few degrees of sweep, or a
    // shrink nearly to the centre) has both corners near each other, and
    // each crossing belongs only to the corner it lies nearer to.
    const double alcance =
        std::min(0.2 * std::fabs(d) + distanciaJuncao, 0.25 * std::min(comprimento(a), comprimento(b)));
    const Xy fimA = xyDo(2, a), inicioB = xyDo(1, b), fimB = xyDo(2, b), inicioA = xyDo(1, a);
    const Xy canto1{(fimA.x + inicioB.x) / 2, (fimA.y + inicioB.y) / 2};
    const Xy canto2{(fimB.x + inicioA.x) / 2, (fimB.y + inicioA.y) / 2};
    const Elemento* junta1 = nullptr;
    const Elemento* junta2 = nullptr;
    double menor1 = alcance, menor2 = alcance;
    for (int32_t m = 0; m < x.n && m < 2; ++m) {
        const Elemento& p = m == 0 ? x.x1 : x.x2;
        const double e1 = distancia(p, canto1), e2 = distancia(p, canto2);
        if (e1 <= e2 && e1 <= menor1) {
            menor1 = e1;
            junta1 = &p;
        } else if (e2 < e1 && e2 <= menor2) {
            menor2 = e2;
            junta2 = &p;
        }
    }
    if (junta1) {
        const Elemento p = *junta1;
        ajustarFim(a, p);
        ajustarInicio(b, p);
    }
    if (junta2) {
        const Elemento p = *junta2;
        ajustarFim(b, p);
        ajustarInicio(a, p);
    }
}

// Trims the raw parallels `q` (every entry in use) against the source that
// `mem.fonte` holds: `q` becomes the pieces, and `mem.pontasPecas` their ends
// as pontasDe gives them. With `tampas`, an open source's free ends cut the
// parallels too (see cortarNasTampas).
void aparar(std::vector<Elemento>& q, double d, bool fechado, bool tampas, MemoriaOffset& mem) {
    PerfilFonte& fonte = mem.fonte;
    int32_t n = static_cast<int32_t>(q.size());
    // Stage 1: consecutive parallels meet at their crossing. The joints move
    // only the parallels' ends, so stage 2 finds the same crossings of each
    // parallel with the next: they are kept for it.
    std::vector<MemoriaOffset::Juncao>& juncoes = mem.juncoes;
    juncoes.assign(static_cast<size_t>(n), MemoriaOffset::Juncao{});
    std::vector<uint32_t>& mudancas = mem.mudancas;
    mudancas.assign(static_cast<size_t>(n), 0);
    // Which ends of each parallel a joint has moved (1 its start, 2 its
    // end), and the parallels that vanished.
    std::vector<char>& movidas = mem.pontasMovidas;
    movidas.assign(static_cast<size_t>(n), 0);
    std::vector<char>& sumidos = mem.sumidos;
    sumidos.assign(static_cast<size_t>(n), 0);
    int32_t vivos = n;
    auto juntar = [&](int32_t ia, int32_t ib, const Elemento& p) {
        ajustarFim(q[static_cast<size_t>(ia)], p);
        ajustarInicio(q[static_cast<size_t>(ib)], p);
        ++mudancas[static_cast<size_t>(ia)];
        ++mudancas[static_cast<size_t>(ib)];
        movidas[static_cast<size_t>(ia)] |= 2;
        movidas[static_cast<size_t>(ib)] |= 1;
    };
    // The parallel next to k that has not vanished, before it (`passo` -1)
    // or after it (1); -1 past an open outline's end.
    auto vizinhoVivo = [&](int32_t k, int32_t passo) {
        for (int32_t m = 1; m < n; ++m) {
            const int32_t v = k + passo * m;
            if (!fechado && (v < 0 || v >= n)) return -1;
            const int32_t w = (v % n + n) % n;
            if (!sumidos[static_cast<size_t>(w)]) return w;
        }
        return -1;
    };
    // A parallel whose joints cross (the distance took it past the point
    // where the outline's neighbours of its element close in on it) gives
    // the region at the distance no side: its neighbours meet at their own
    // crossing, and it goes. Its joint with a neighbour then lies past its
    // other end, where the joint with the other neighbour has already put
    // that end; taken, it would turn the parallel inside out (an arc the long
    // way round, nearly a whole circle), leaving a piece of it where it has
    // no place, and the neighbour's end where the vanished parallel met it,
    // short of their true corner by less than a cut point can split.
    // Returns whether the vanished parallel `v` went (else the joint that
    // showed it is not taken either).
    auto tirarSumido = [&](int32_t v, int32_t u, int32_t w) {
        if (u < 0 || w < 0 || u == w || u == v || w == v) return false;
        Elemento& pu = q[static_cast<size_t>(u)];
        Elemento& pw = q[static_cast<size_t>(w)];
        const Intersecao y = intersectar(pu, pw, toleranciaGeometrica);
        const Elemento* x = escolherJuncao(pu, pw, y, d, fonte);
        if (!x || passaDaOutraPonta(pu, 2, *x) || passaDaOutraPonta(pw, 1, *x)) return false;
        juntar(u, w, *x);
        sumidos[static_cast<size_t>(v)] = 1;
        --vivos;
        juncoes[static_cast<size_t>(u)].n = -1;  // u's next is w now: its crossings are looked for anew
        return true;
    };
    for (int32_t i = 0; i < n; ++i) {
        if (i == n - 1 && !fechado) break;
        if ((i & 1023) == 1023) pararSeInterrompido();
        const int32_t j = (i + 1) % n;
        if (j == i) break;
        if (sumidos[static_cast<size_t>(i)] || sumidos[static_cast<size_t>(j)]) continue;
        const Intersecao x = intersectar(q[static_cast<size_t>(i)], q[static_cast<size_t>(j)], toleranciaGeometrica);
        juncoes[static_cast<size_t>(i)] = {x.n,    x.x1.x, x.x1.y, x.x2.x, x.x2.y, x.tolerancia, x.x1Em, x.x2Em,
                                           mudancas[static_cast<size_t>(i)], mudancas[static_cast<size_t>(j)]};
        if (n == 2 && fechado && quaseUmCirculo(q[0], q[1])) {
            // Two arcs of nearly one circle meet corner by corner, however
            // many times their parallels' circles cross (once where they
            // touch, never where one holds the other).
            juntarQuaseCirculo(q[0], q[1], x, d);
            ++mudancas[0];
            ++mudancas[1];
            break;
        }
        if (x.n == 0) continue;
        if (n == 2 && fechado && x.n >= 2) {
            // The two parallels of a two-element outline meet at their two
            // crossings, one at each corner, whether the crossings lie on
            // them as they run (a shrink), on their extensions (a grow
            // without corner arcs) or closer to the source than the
            // distance (no path, which the clearance test then finds).
            // Each parallel keeps the part of itself between them, taken
            // its own way: it starts at the crossing it reaches first.
            // Which crossing the kernel names first says nothing about that.
            Elemento& a = q[0];
            Elemento& b = q[1];
            const bool x1Primeiro = x1AntesDeX2(a, x.x1, x.x2);
            const Elemento& inicioA = x1Primeiro ? x.x1 : x.x2;
            const Elemento& fimA = x1Primeiro ? x.x2 : x.x1;
            ajustarInicio(a, inicioA);
            ajustarFim(a, fimA);
            ajustarInicio(b, fimA);
            ajustarFim(b, inicioA);
            ++mudancas[0];
            ++mudancas[1];
            break;
        }
        const Elemento& a = q[static_cast<size_t>(i)];
        const Elemento& b = q[static_cast<size_t>(j)];
        const Elemento* juncao = escolherJuncao(a, b, x, d, fonte);
        if (vivos >= 3) {
            // Whether a or b vanished: the joint passes the end of one that
            // the joint with its other neighbour has moved, or, with no
            // joint, a crossing clear of the source on the one does so on
            // the other within the joint distance of that end (off the
            // other as it now runs, so never a joint).
            int32_t sumido = -1;
            if (juncao) {
                if (passaDaOutraPonta(a, 2, *juncao)) sumido = i;
                else if (passaDaOutraPonta(b, 1, *juncao)) sumido = j;
            } else {
                for (int32_t m = 0; m < x.n && m < 2 && sumido < 0; ++m) {
                    const Elemento& p = m == 0 ? x.x1 : x.x2;
                    double folga = 0;
                    if ((movidas[static_cast<size_t>(i)] & 1) && passaDaOutraPonta(a, 2, p) &&
                        dentroDe(p, xyDo(1, a), distanciaJuncao) && testarPontoNoElemento(x.tolerancia, p, b, folga) &&
                        !pertoDemais(p, d, fonte))
                        sumido = i;
                    else if ((movidas[static_cast<size_t>(j)] & 2) && passaDaOutraPonta(b, 1, p) &&
                             dentroDe(p, xyDo(2, b), distanciaJuncao) &&
                             testarPontoNoElemento(x.tolerancia, p, a, folga) && !pertoDemais(p, d, fonte))
                        sumido = j;
                }
            }
            if (sumido >= 0) {
                if (sumido == i) tirarSumido(i, vizinhoVivo(i, -1), j);
                else tirarSumido(j, i, vizinhoVivo(j, 1));
                continue;
            }
        }
        if (!juncao) continue;
        // An open outline of two parallels crossing twice joins at one of
        // the crossings, and stage 1 ends.
        const bool fimDoPasso = n == 2 && x.x1Em && x.x2Em;
        juntar(i, j, *juncao);
        if (fimDoPasso) break;
    }
    // The vanished parallels leave the list (their neighbours' joints are
    // looked for anew by stage 2).
    if (vivos < n) {
        int32_t m = 0;
        for (int32_t k = 0; k < n; ++k) {
            if (sumidos[static_cast<size_t>(k)]) continue;
            if (m != k) {
                q[static_cast<size_t>(m)] = std::move(q[static_cast<size_t>(k)]);
                juncoes[static_cast<size_t>(m)] = juncoes[static_cast<size_t>(k)];
                mudancas[static_cast<size_t>(m)] = mudancas[static_cast<size_t>(k)];
            }
            ++m;
        }
        q.resize(static_cast<size_t>(m));
        juncoes.resize(static_cast<size_t>(m));
        mudancas.resize(static_cast<size_t>(m));
        n = m;
    }
    // Stage 2: crossings of any two parallels become cut points of both.
    // Two tiny parallels can only cross at a point within `distanciaExtremo`
    // of an end of each, which splits neither: such pairs are never
    // intersected. This matters when a pass shrinks to (almost) a point and
    // all its parallels, collapsed there, have boxes that meet one another:
    // a tiny parallel looks only among the others (`outros`, their index in
    // `q` in `posicaoOutro`).
    std::vector<Elemento>& cortes = mem.cortes;
    std::vector<std::pair<int32_t, uint32_t>>& chaves = mem.chavesCortes;
    cortes.clear();
    chaves.clear();
    std::vector<Pontas>& pontas = mem.pontas;
    pontas.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) pontas[static_cast<size_t>(i)] = pontasDe(q[static_cast<size_t>(i)]);
    // Each parallel's box, worked out once for the index and the size test.
    std::vector<IndiceCaixas::Caixa>& brutas = mem.brutas;
    brutas.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        brutas[static_cast<size_t>(i)] = IndiceCaixas::caixaBruta(q[static_cast<size_t>(i)], pontas[static_cast<size_t>(i)]);
    IndiceCaixas& indice = mem.indice;
    indice.indexar(q.data(), q.size(), margemDistancia, 0, pontas.data(), brutas.data());
    std::vector<char>& miudo = mem.miudo;
    miudo.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        miudo[static_cast<size_t>(i)] = cabeJuntoAoInicio(q[static_cast<size_t>(i)], brutas[static_cast<size_t>(i)]);
    // Without tiny parallels the whole index serves and no other is built.
    std::vector<Elemento>& outros = mem.outros;
    std::vector<int32_t>& posicaoOutro = mem.posicaoOutro;
    outros.clear();
    posicaoOutro.clear();
    if (std::find(miudo.begin(), miudo.end(), 1) != miudo.end())
        for (int32_t i = 0; i < n; ++i) {
            if (miudo[static_cast<size_t>(i)]) continue;
            outros.push_back(q[static_cast<size_t>(i)]);
            posicaoOutro.push_back(i);
        }
    IndiceCaixas& indiceOutros = mem.indiceOutros;
    indiceOutros.indexar(outros.data(), outros.size(), margemDistancia);
    // A parallel every point of which is too close to the source makes no
    // cut point with any other. Costing a look over the source about it,
    // this is asked only in a crowd (a pass just past the middle of a round
    // outline, whose parallels all cross near its centre), once per parallel.
    constexpr size_t multidao = 16;
    std::vector<int8_t>& todaPerto = mem.todaPerto;
    todaPerto.assign(static_cast<size_t>(n), -1);  // -1: not asked yet
    std::vector<int32_t>& vizinhosFonte = mem.vizinhosFonte;
    auto semCortes = [&](int32_t k) {
        int8_t& resposta = todaPerto[static_cast<size_t>(k)];
        if (resposta < 0) resposta = todaPertoDemais(q[static_cast<size_t>(k)], d, fonte, vizinhosFonte) ? 1 : 0;
        return resposta == 1;
    };
    std::vector<int32_t>& candidatos = mem.candidatos;
    // How near an end of both a crossing of two parallels a joint apart is
    // their joint: within the least split, but at a distance below twice
    // that, within half the distance. There a corner's round between them
    // is shorter than the least split, and the crossing of a parallel with
    // the round beyond its end (where a drawn end that misses stands off the
    // parallel's own piece) is the corner the clearance filter cuts both
    // back to: taken as their joint, the parallel was dropped whole.
    const double extremoJuncao = std::min(distanciaExtremo, std::fabs(d) / 2);
    for (int32_t i = 0; i + 1 < n; ++i) {
        pararSeInterrompido();
        const Elemento& a = q[static_cast<size_t>(i)];
        if (a.tipo == tipoCirculo && a.z() != a.zFim()) continue;
        // The index boxes are already widened by the margin.
        const IndiceCaixas::Caixa& caixa = indice.caixa(i);
        if (miudo[static_cast<size_t>(i)]) {
            indiceOutros.consultar(caixa.xMin, caixa.yMin, caixa.xMax, caixa.yMax, candidatos);
            for (int32_t& k : candidatos) k = posicaoOutro[static_cast<size_t>(k)];
        } else {
            // Only the later parallels: each pair is met once, from its first.
            indice.consultar(caixa.xMin, caixa.yMin, caixa.xMax, caixa.yMax, candidatos, true, i + 1);
        }
        const bool emMultidao =
            static_cast<size_t>(candidatos.end() - std::upper_bound(candidatos.begin(), candidatos.end(), i)) >= multidao;
        if (emMultidao && semCortes(i)) continue;
        const Xy inicioA = pontas[static_cast<size_t>(i)].inicio, fimA = pontas[static_cast<size_t>(i)].fim;
        for (const int32_t k : candidatos) {
            if (k <= i || (emMultidao && semCortes(k))) continue;
            const Elemento& b = q[static_cast<size_t>(k)];
            const MemoriaOffset::Juncao& juncao = juncoes[static_cast<size_t>(i)];
            Intersecao x;
            // Whether the joint's answers of the on-element tests still
            // hold: no joint has moved either parallel since (the tests
            // read the parallels and the crossing alone).
            bool testados = false;
            if (k == i + 1 && juncao.n >= 0) {
                x.n = juncao.n;
                std::tie(x.x1.x, x.x1.y, x.x2.x, x.x2.y) = std::tie(juncao.x1, juncao.y1, juncao.x2, juncao.y2);
                x.tolerancia = juncao.tolerancia;
                testados = juncao.mudancasA == mudancas[static_cast<size_t>(i)] &&
                           juncao.mudancasB == mudancas[static_cast<size_t>(k)];
                x.x1Em = juncao.x1Em;
                x.x2Em = juncao.x2Em;
            } else {
                x = cruzamentos(a, b, toleranciaGeometrica);
            }
            if (x.n == 0) continue;
            const Xy inicioB = pontas[static_cast<size_t>(k)].inicio, fimB = pontas[static_cast<size_t>(k)].fim;
            // A point at an end of both parallels (their joint) can never
            // split either of them. Asked before the on-element tests (all
            // three only read), it spares them at every joint: the crossing
            // of two neighbours is where stage 1 joined them, or of two
            // parallels with one between (a corner arc, a short side).
            // Parallels farther apart keep such a point, and so do the two
            // of a loop of four with a corner arc between them each way (two
            // arcs of nearly one circle): it splits nothing, but where they
            // cross just past their ends (the two sides of a cusp pointing
            // in, grown, the parallels between them gone), it is the corner
            // the clearance filter cuts them back to.
            const int32_t passos = k - i, voltando = fechado ? n - passos : n;
            const int32_t perto = std::min(passos, voltando), longe = std::max(passos, voltando);
            const bool vizinhos = perto == 1 || (perto == 2 && longe > 2);
            auto naJuncao = [&](const Elemento& p) {
                return vizinhos && algumPerto(p, inicioA, fimA, extremoJuncao) &&
                       algumPerto(p, inicioB, fimB, extremoJuncao);
            };
            for (int32_t m = 0; m < 2; ++m) {
                if (m == 1 && x.n < 2) break;
                const Elemento& p = m == 0 ? x.x1 : x.x2;
                if (naJuncao(p)) continue;
                const bool em = testados ? (m == 0 ? x.x1Em : x.x2Em) : pontoEmAmbos(a, b, p, x.tolerancia);
                if (!em || pertoDemais(p, d, fonte)) continue;
                Elemento corte = ponto(p.x, p.y);
                corte.inicio = i;
                corte.fim = k;
                const auto j = static_cast<uint32_t>(cortes.size());
                cortes.push_back(std::move(corte));
                chaves.push_back({i, j});
                chaves.push_back({k, j});
            }
        }
    }
    // An open source ends in the middle of its own reach: the circle of the
    // distance about each free end cuts the parallels that pass into it
    // (another arm of the outline coming back near an end), and the
    // clearance test then drops the part inside. The parallels of the end
    // elements only touch their circle, at their own ends.
    if (tampas && !fechado && fonte.perfil) cortarNasTampas(q, d, *fonte.perfil, pontas, indice, cortes, chaves);
    // Stage 3: split at the cut points, dropping the tiny pieces. The keys
    // in order give each parallel its points in the order they were found.
    std::sort(chaves.begin(), chaves.end());
    struct PontosDoParalelo {
        struct Passo {
            const std::pair<int32_t, uint32_t>* chave;
            const Elemento* pontos;
            const Elemento& operator*() const { return pontos[chave->second]; }
            Passo& operator++() {
                ++chave;
                return *this;
            }
            bool operator!=(const Passo& o) const { return chave != o.chave; }
        };
        Passo de, ate;
        Passo begin() const { return de; }
        Passo end() const { return ate; }
    };
    const std::pair<int32_t, uint32_t>* chave = chaves.data();
    const std::pair<int32_t, uint32_t>* const fimChaves = chave + chaves.size();
    std::vector<Elemento> saida = mem.elementos.tomar(static_cast<size_t>(n) + 16);
    std::vector<Pontas>& pontasSaida = mem.pontasPecas;
    pontasSaida.clear();
    std::vector<MemoriaOffset::Recorte>& recortes = mem.recortes;
    recortes.clear();
    std::vector<Elemento>& pedacos = mem.pedacos;
    for (int32_t i = 0; i < n; ++i) {
        const std::pair<int32_t, uint32_t>* const inicioPontos = chave;
        while (chave != fimChaves && chave->first == i) ++chave;
        Elemento& e = q[static_cast<size_t>(i)];
        if (comprimento(e) <= toleranciaGeometrica) continue;
        if (inicioPontos == chave) {
            // A parallel that nothing splits keeps the ends worked out above.
            pontasSaida.push_back(pontas[static_cast<size_t>(i)]);
            recortes.emplace_back();
            saida.push_back(std::move(e));
            continue;
        }
        const PontosDoParalelo pontos{{inicioPontos, cortes.data()}, {chave, cortes.data()}};
        const MemoriaOffset::Recorte recorte = recorteDe(e, pontas[static_cast<size_t>(i)], pontos);
        dividirNosPontos(e, pedacos, pontos);
        for (size_t k = 0; k < pedacos.size(); ++k) {
            Elemento& p = pedacos[k];
            p.marcaTrabalho = e.marcaTrabalho;
            if (comprimento(p) <= (p.marcaTrabalho == marcaCanto ? menorRedondo(d) : menorPedaco(d))) continue;
            pontasSaida.push_back(pontasDe(p));
            MemoriaOffset::Recorte r;
            if (k == 0) std::tie(r.inicio, r.pontoInicio) = std::tie(recorte.inicio, recorte.pontoInicio);
            if (k + 1 == pedacos.size()) std::tie(r.fim, r.pontoFim) = std::tie(recorte.fim, recorte.pontoFim);
            recortes.push_back(r);
            saida.push_back(std::move(p));
        }
    }
    mem.elementos.devolver(q);
    q = std::move(saida);
}

// How much nearer than the clearance test's limit a parallel may pass the
// marker arc of a corner whose two drawn ends miss each other by no more
// than the least miss: such ends are joined without a bridge, the one
// standing off the other's carrier by the miss, and the parallel of that
// other piece passes the end as much nearer than the distance, as it passes
// the ends of any joint made within that miss. The true joint of the two
// parallels, the round about the end carried on until it meets the other
// parallel, parts from that parallel by no more than the miss; dropping the
// whole parallel instead left no path round an outline that has room.
// Zero for every other element, and beyond the geometric tolerance only.
double degrauNoCanto(int32_t k, const PerfilFonte& fonte) {
    const Elemento& s = fonte.perfil->elementos[static_cast<size_t>(k)];
    if (s.tipo != tipoCirculo || s.marcaTrabalho != marcaCanto || std::fabs(s.raio) != raioArcoCanto) return 0;
    const int32_t n = emUso(*fonte.perfil);
    if (n < 3) return 0;
    const Xy canto{s.x, s.y};
    const Xy& fimAntes = fonte.pontas[static_cast<size_t>((k - 1 + n) % n)].fim;
    const Xy& inicioDepois = fonte.pontas[static_cast<size_t>((k + 1) % n)].inicio;
    const double degrau = std::min(std::max(distancia(canto, fimAntes), distancia(canto, inicioDepois)),
                                   folgaPontasPerfil());
    return std::max(0.0, degrau - std::fabs(toleranciaGeometrica));
}

// Whether a piece comes closer to the source than the distance: its ends
// (`pontas`, as pontasDe gives them) and middle tested with a full circle of
// radius d, then its crossings with the source's contour elements, then its
// exact least distance to each of them within reach. Inlined into the
// clearance pass, which asks it for every piece.
[[gnu::always_inline]] inline bool condenado(const Elemento& e, const Pontas& pontas, double d, PerfilFonte& fonte,
                                             bool inteiro = false) {
    const Xy pontos[3] = {pontas.inicio, pontas.fim, xyDo(3, e)};
    if (fonte.umaCaminhada) {
        if (algumNoRaio(pontos, d, fonte)) return true;
    } else {
        for (const Xy& q : pontos)
            if (procurarNoRaio(q.x, q.y, d, fonte) >= 0) return true;
    }
    // The box from the fields it is worked out from (and, for a kind that
    // has none, the box the piece holds).
    Elemento& caixa = fonte.caixa;
    caixa.tipo = e.tipo;
    caixa.x = e.x;
    caixa.y = e.y;
    caixa.raio = e.raio;
    caixa.inicio = e.inicio;
    caixa.fim = e.fim;
    caixa.xMin = e.xMin;
    caixa.yMin = e.yMin;
    caixa.xMax = e.xMax;
    caixa.yMax = e.yMax;
    if (tipoComoReta(e.tipo) && e.tipo != tipoPontoComoReta) {
        // A line's box is that of its ends, taken in the order the kernel
        // takes them, and `pontas` are those very ends.
        caixa.xMin = caixa.xMax = pontas.inicio.x;
        caixa.yMin = caixa.yMax = pontas.inicio.y;
        caixa.xMin = std::min(caixa.xMin, pontas.fim.x);
        caixa.xMax = std::max(caixa.xMax, pontas.fim.x);
        caixa.yMin = std::min(caixa.yMin, pontas.fim.y);
        caixa.yMax = std::max(caixa.yMax, pontas.fim.y);
    } else {
        calcularCaixaElemento(caixa);
    }
    // Any crossing condemns the piece, whichever element it is found on.
    fonte.indice.consultar(caixa.xMin, caixa.yMin, caixa.xMax, caixa.yMax, fonte.candidatos, false);
    for (const int32_t k : fonte.candidatos) {
        const Elemento& s = fonte.perfil->elementos[static_cast<size_t>(k)];
        if (s.marcaEntrada != 0) continue;
        const Intersecao x = intersectar(e, s, 0);
        if (x.x1Em || x.x2Em) return true;
    }
    // Between those points a piece can still pass inside the distance of an
    // element it never crosses: a corner of the part with no round of its
    // own on this side, where the outline nearly folds back on itself or an
    // arc is offset almost to its centre. The least distance along the whole
    // piece to every element within reach decides, to the tolerance; the
    // marker arcs at the source's convex corners stand off the corner by
    // their radius, which the corner arcs of the parallel add back.
    // Rounding, scaled by the coordinates, is allowed for too. A piece so
    // short that it cannot bow between its three points by more than a
    // hundred-thousandth (a point at least the distance from two of them
    // stands within that of the distance from the piece between them) is
    // answered by its points: the many short sides of a fine curve ask no
    // more than they did.
    const double alcance = std::fabs(d);
    const double meio = comprimento(e) / 2;
    double curvatura = meio * meio / (4 * std::max(alcance, 1e-300));
    if (e.tipo == tipoCirculo && std::fabs(e.raio) > 0)
        curvatura += std::fabs(e.raio) * (1 - std::cos(std::min(meio / std::fabs(e.raio), piSistema) / 2));
    if (curvatura <= 1e-5 && !inteiro) return false;
    const double arredondamento =
        1e-9 * (1 + alcance + std::max({std::fabs(caixa.xMin), std::fabs(caixa.xMax), std::fabs(caixa.yMin),
                                        std::fabs(caixa.yMax)}));
    const double limite = alcance - raioArcoCanto - std::fabs(toleranciaGeometrica) - arredondamento;
    fonte.indice.consultar(caixa.xMin - alcance, caixa.yMin - alcance, caixa.xMax + alcance, caixa.yMax + alcance,
                           fonte.candidatos, false);
    for (const int32_t k : fonte.candidatos) {
        const Elemento& s = fonte.perfil->elementos[static_cast<size_t>(k)];
        if (s.marcaEntrada != 0) continue;
        const double medida = calcularDistanciaEntreTrechos(e, s);
        if (medida < limite && !(medida >= limite - degrauNoCanto(k, fonte))) return true;
    }
    return false;
}

// Whether the condemned piece `e` keeps clear of the source once the bit
// before a cut point too near its end to split it is cut away (at its
// start, at its end, at both, in that order): then the piece is that, and
// `pontas` its ends. The path then meets the neighbour there, at the corner,
// instead of losing the whole piece for a bit shorter than distanciaExtremo.
bool recortadoLivre(Elemento& e, Pontas& pontas, const MemoriaOffset::Recorte& r, double d, PerfilFonte& fonte) {
    if (!r.inicio && !r.fim) return false;
    for (int32_t forma = 1; forma <= 3; ++forma) {
        const bool inicio = (forma & 1) != 0, fim = (forma & 2) != 0;
        if ((inicio && !r.inicio) || (fim && !r.fim) || (forma == 3 && !(r.inicio && r.fim))) continue;
        Elemento t = e;
        if (inicio) ajustarInicio(t, ponto(r.pontoInicio.x, r.pontoInicio.y));
        if (fim) ajustarFim(t, ponto(r.pontoFim.x, r.pontoFim.y));
        if (!(comprimento(t) > menorPedaco(d)) || comprimento(t) > comprimento(e)) continue;
        const Pontas p = pontasDe(t);
        if (condenado(t, p, d, fonte)) continue;
        e = std::move(t);
        pontas = p;
        return true;
    }
    return false;
}

bool mesmoSuporte(const Elemento& a, const Elemento& b) {
    return !testarElementosDiferentes(a, b, true, toleranciaMesmoSuporte);
}

// How far the pieces a merge replaces may lie from the merged piece: no
// farther than a corner arc stands off the distance (with room for
// rounding), so a merge never moves the parallel more than the rounding of
// its corners does. Carriers that agree within toleranciaMesmoSuporte may
// still part by far more along a long run of short pieces turning a little
// at each joint (a circle or an ellipse drawn as thousands of segments): the
// points of the pieces decide.
constexpr double desvioMaximoFusao = 2 * raioArcoCanto;
// A run of pieces whose carriers differ at all is tested point by point and
// ends at this many points, so that the work stays linear in the pieces.
constexpr size_t maximoPontosFusao = 192;

// Pieces that part from the later carrier by no more than a corner arc
// stands off its neighbours (the tangent of a corner arc beside the side it
// leaves) merge onto that carrier, as pieces of one carrier do: the joint
// they leave is no wider than a corner arc's.
constexpr double desvioProjecao = 1.5 * raioArcoCanto;

// Whether every point lies within `desvio` of the carrier of `e` (its
// infinite line, or its full circle).
bool pontosNoSuporte(const Elemento& e, const std::vector<Xy>& pontos, double desvio) {
    for (const Xy& p : pontos) {
        const double lado = e.tipo == tipoCirculo ? std::hypot(p.x - e.x, p.y - e.y) - std::fabs(e.raio)
                                                  : p.x * e.x - p.y * e.y - e.raio;
        if (!(std::fabs(lado) <= desvio)) return false;
    }
    return true;
}

// Merges the piece `a` into the piece `b` that follows it when both lie on
// one carrier in one direction: `b` then starts where `a` starts. `corrida`
// stands for the path of both (of every piece `a` already holds), the first
// piece being where the run of pieces `a` holds started. Pieces of one
// carrier, or within desvioProjecao of b's, merge onto b's carrier; on
// carriers that part more, a line becomes the chord from a's start to b's
// end and an arc keeps b's circle, each only when every point lies within
// desvioMaximoFusao of it. False, with nothing changed, when they do not
// merge. With `arcosExatos`, arcs merge only on one carrier: a piece that an
// earlier merge has put on its neighbour's circle keeps only its own points,
// which lie on that circle, and merged onto a circle that parts a little more
// it would stray from its own source by the two merges' allowance together
// (a circle drawn as arcs of nearly one centre came 0.0005 too near).
bool fundirEm(const Elemento& a, Elemento& b, PontosDaCorrida& corrida, bool arcosExatos = false) {
    if (!mesmoSuporte(a, b)) return false;
    // Pieces apart by more than the pieces the trimming drops had a piece
    // between them that came too close to the source: one piece over the
    // gap would run through it.
    if (!dentroDe(xyDo(2, a), xyDo(1, b), ladoSumido)) return false;
    // Arcs that close a whole turn between them, or all but the few
    // hundredths a sharp corner takes, stay two: an arc from a point back to
    // itself, or nearly, is read as one of no sweep, and the loop of a round
    // outline's parallel (three arcs of nearly one circle) would be an empty
    // one.
    if (b.tipo == tipoCirculo && extensaoAoLongo(a) + extensaoAoLongo(b) > piSistema &&
        dentroDe(xyDo(1, a), xyDo(2, b), ladoSumido))
        return false;
    const Elemento inicio = pontoDo(1, a);
    if (a.tipo == b.tipo && a.x == b.x && a.y == b.y && a.raio == b.raio) {
        ajustarInicio(b, inicio);
        return true;
    }
    if (corrida.quantos() > maximoPontosFusao) return false;
    if (arcosExatos && b.tipo == tipoCirculo) return false;
    const std::vector<Xy>& pontos = corrida.pontos();
    if (pontosNoSuporte(b, pontos, b.tipo == tipoCirculo ? desvioMaximoFusao : desvioProjecao)) {
        ajustarInicio(b, inicio);
        return true;
    }
    if (b.tipo == tipoCirculo) return false;
    Elemento corda;
    if (criarRetaPorDoisPontos(ponto(pontos.front().x, pontos.front().y), pontoDo(2, b), corda) != 0 ||
        !pontosNoSuporte(corda, pontos, desvioMaximoFusao))
        return false;
    // b takes the chord's carrier and ends, and keeps its marks and texts.
    std::tie(b.x, b.y, b.raio, b.inicio, b.fim) = std::tie(corda.x, corda.y, corda.raio, corda.inicio, corda.fim);
    return true;
}

}  // namespace

namespace {

// The merge in the lists `mem` lends (`arcosExatos` as fundirEm takes it).
void fundirPecas(std::vector<Elemento>& q, bool fechado, MemoriaOffset& mem, bool arcosExatos = false) {
    const size_t m = q.size();
    if (m < 2) return;
    // The pieces kept, in place: q[0, mantidos). A piece is moved down only
    // once its joint with the next one is settled, so every piece a merge
    // reads is still where it was.
    size_t mantidos = 0;
    auto manter = [&q, &mantidos](size_t i) {
        if (mantidos != i) q[mantidos] = std::move(q[i]);
        ++mantidos;
    };
    // The pieces merged into the current piece, and those of the first run,
    // which the closing joint may merge into.
    PontosDaCorrida& corrida = mem.corrida;
    PontosDaCorrida& primeira = mem.primeira;
    corrida.limpar();
    primeira.limpar();
    corrida.acrescentar(q[0]);
    for (size_t i = 0; i < m; ++i) {
        const bool temSeguinte = i + 1 < m || fechado;
        if (!temSeguinte) {
            manter(i);
            continue;
        }
        if (i + 1 < m) {
            const size_t antes = corrida.pecas();
            corrida.acrescentar(q[i + 1]);
            if (!fundirEm(q[i], q[i + 1], corrida, arcosExatos)) {
                manter(i);
                if (mantidos == 1) primeira.copiarInicio(corrida, antes);
                corrida.descartarInicio(antes);
            }
            continue;
        }
        // The closing joint: the piece that holds the first one takes over
        // the last one's start, unless nothing else is left.
        corrida.acrescentar(primeira);
        if (mantidos == 0 || !fundirEm(q[i], q[0], corrida, arcosExatos)) manter(i);
    }
    q.erase(q.begin() + static_cast<std::ptrdiff_t>(mantidos), q.end());
}

}  // namespace

void fundirPecasMesmoSuporte(std::vector<Elemento>& q, bool fechado) {
    MemoriaOffset mem;
    fundirPecas(q, fechado, mem);
}

namespace {

// The tangent line of an arc at one of its points, along its travel.
Elemento tangenteNoPonto(const Elemento& arco, const Elemento& p) {
    Elemento t;
    criarRetaPorPontoEAngulo(p, calcularAnguloTangenteNoPonto(arco, p), 1, t);
    return t;
}

bool cruzarRetas(const Elemento& a, const Elemento& b, Elemento& x) {
    double tol = 0;
    x = Elemento{};
    x.raio = 0;
    if (calcularIntersecaoRetas(a, b, x, tol) != 0) return false;
    x = ponto(x.x, x.y);
    return true;
}

// The crossing of the carriers of a and b (lines and full circles) nearest
// to `perto`, when it lies within `alcance` of it.
bool cruzarPerto(const Elemento& a, const Elemento& b, const Elemento& perto, double alcance, Elemento& x) {
    if (!(a.tipo == tipoReta || a.tipo == tipoCirculo) || !(b.tipo == tipoReta || b.tipo == tipoCirculo)) return false;
    // Only the crossings of the carriers are read: not whether they lie on
    // the elements.
    const Intersecao c = cruzamentos(a, b, toleranciaGeometrica);
    if (c.n < 1) return false;
    const Elemento& melhor = c.n >= 2 && distancia(c.x2, perto) < distancia(c.x1, perto) ? c.x2 : c.x1;
    if (!(distancia(melhor, perto) <= alcance)) return false;
    x = ponto(melhor.x, melhor.y);
    return true;
}

Elemento retaEntre(const Elemento& p, const Elemento& q) {
    Elemento r;
    criarRetaPorDoisPontos(p, q, r);
    return r;
}

// Whether a corner turning by |giro| is chamfered: between 99 and 178.2
// degrees.
bool chanfrarGiro(double giro) { return giro > 1.1 * meioPiSistema && giro < 0.99 * piSistema; }

// The chamfer line of a corner at `quina` about the arc `arco`: tangent to
// the circle of √2 times the arc's radius at the foot of the corner.
Elemento linhaChanfro(const Elemento& arco, const Elemento& quina) {
    Elemento circulo = arco;
    circulo.raio = arco.raio * std::sqrt(2.0);
    Elemento f;
    projetarPontoNoElemento(quina, circulo, f);
    return tangenteNoPonto(circulo, ponto(f.x, f.y));
}

// Whether the point lies out from the corner arcs' centres, on the side
// of their middles: where a corner built on them belongs.
bool adianteDoCanto(const Elemento& primeiro, const Elemento& ultimo, const Elemento& x) {
    const Elemento m1 = pontoDo(3, primeiro), m2 = pontoDo(3, ultimo);
    const double ux = (m1.x - primeiro.x) + (m2.x - ultimo.x), uy = (m1.y - primeiro.y) + (m2.y - ultimo.y);
    const double cx = (primeiro.x + ultimo.x) / 2, cy = (primeiro.y + ultimo.y) / 2;
    return (x.x - cx) * ux + (x.y - cy) * uy > 0;
}

// Whether the line keeps the offset's distance from the corner arc's
// centre (the arc is 0.0001 wider than the distance).
bool longeDoCentro(const Elemento& linha, const Elemento& arco) {
    return distanciaAoSegmento(arco, pontoDo(1, linha), pontoDo(2, linha)) >=
           std::fabs(arco.raio) - raioArcoCanto - 1e-9;
}

// What a sharp corner adds must keep the offset's distance from the whole
// source, as every piece of the parallel does: otherwise the corner stays
// round. A corner between arcs, or a tip near another part of the outline,
// can reach into the distance of a side other than its own.
struct GuardaCanto {
    double d;
    PerfilFonte& fonte;
    bool livre(const Elemento& peca) const {
        if (!fonte.perfil || comprimento(peca) <= toleranciaGeometrica) return true;
        return !condenado(peca, pontasDe(peca), d, fonte);
    }
    // The stretch that moving the start (`qual` 1) or end (2) of `e` to
    // `p` adds, when it adds one: the element keeps running its way and
    // the stretch keeps the distance.
    bool ponta(const Elemento& e, int32_t qual, const Elemento& p) const {
        if (!mantemSentido(e, qual, p)) return false;
        if (!(tipoComoReta(e.tipo) || e.tipo == tipoCirculo) || !(crescimentoDaPonta(e, qual, p) > 0)) return true;
        const Elemento ponta = pontoDo(qual, e);
        Elemento trecho = e;
        ajustarInicio(trecho, qual == 2 ? ponta : p);
        ajustarFim(trecho, qual == 2 ? p : ponta);
        return livre(trecho);
    }
    // Whether a corner may end `a` at `pa` and start `b` at `pb`.
    bool vizinhos(const Elemento& a, const Elemento& b, const Elemento& pa, const Elemento& pb) const {
        return ponta(a, 2, pa) && ponta(b, 1, pb);
    }
};

// The sharp corner of the corner arcs from `primeiro`'s start to
// `ultimo`'s end (one arc, or two in a row): the tangent at the start runs
// to where it crosses the tangent at the end, chamfered as one corner.
// Of two arcs, the chamfer keeps the √2 radius from the centre farther
// towards the corner, so that it stays clear of both. False, with nothing
// added, when the tangents do not cross or cross behind the corner.
// How far out, in radii of its corner arc, a sharp corner may lie: that of
// a turn within a hundredth of a degree of a half turn.
constexpr double esquinaMaisLonge = 1e4;

bool esquinaPelasTangentes(const Elemento& primeiro, const Elemento& ultimo, const GuardaCanto& guarda,
                           std::vector<Elemento>& saida) {
    const Elemento p1 = pontoDo(1, primeiro), p2 = pontoDo(2, ultimo);
    Elemento t1 = tangenteNoPonto(primeiro, p1), t2 = tangenteNoPonto(ultimo, p2), x;
    if (!cruzarRetas(t1, t2, x)) return false;
    // Arcs stretched past half a turn have end tangents that cross behind
    // the corner: they stay round, which keeps the distance.
    if (!adianteDoCanto(primeiro, ultimo, x)) return false;
    const double cx = (primeiro.x + ultimo.x) / 2, cy = (primeiro.y + ultimo.y) / 2;
    // A corner that turns back along itself (the tip of a cusp whose sides
    // leave it along one tangent) has tangents that meet as far out as
    // rounding puts them, or nowhere: it stays round.
    const double raio = std::max(std::fabs(primeiro.raio), std::fabs(ultimo.raio));
    if (std::hypot(x.x - cx, x.y - cy) > esquinaMaisLonge * raio) return false;
    const bool chanfrar = chanfrarGiro(std::fabs(calcularAnguloEntreElementos(t1, t2)));
    ajustarInicio(t1, p1);
    ajustarFim(t1, x);
    ajustarInicio(t2, x);
    ajustarFim(t2, p2);
    bool chanfro = false;
    Elemento t3;
    if (chanfrar) {
        auto adiante = [&](const Elemento& c) { return (c.x - cx) * (x.x - cx) + (c.y - cy) * (x.y - cy); };
        t3 = linhaChanfro(adiante(ultimo) > adiante(primeiro) ? ultimo : primeiro, x);
        Elemento a, b;
        if (cruzarRetas(t1, t3, a) && cruzarRetas(t3, t2, b)) {
            ajustarFim(t1, a);
            ajustarInicio(t3, a);
            ajustarFim(t3, b);
            ajustarInicio(t2, b);
            chanfro = true;
        }
    }
    for (const Elemento* l : {&t1, &t2, chanfro ? &t3 : nullptr})
        if (l && !guarda.livre(*l)) return false;
    t1.marcaTrabalho = t2.marcaTrabalho = t3.marcaTrabalho = 0;
    saida.push_back(std::move(t1));
    if (chanfro) saida.push_back(std::move(t3));
    saida.push_back(std::move(t2));
    return true;
}

void cantosVivos(std::vector<Elemento>& q, bool fechado, double d, MemoriaOffset& mem) {
    const GuardaCanto guarda{d, mem.fonte};
    auto ehCanto = [&q](size_t i) { return q[i].marcaTrabalho == marcaCanto; };
    // 1. Two corner pieces in a row become one line from the first's start
    // to the second's end, where that line keeps the distance from both
    // corners (two rounds meeting across a neck narrower than the kerf).
    // The line would cut inside the distance, by up to the sagitta of the
    // whole turn, where the rounds bulge out between its ends. Two corners
    // of the ends of one side too short to leave a parallel between the
    // joints then become one sharp corner built from their outer tangents;
    // any other two stay round.
    if (fechado && q.size() >= 3 && ehCanto(q.size() - 1) && ehCanto(0) && !ehCanto(1))
        std::rotate(q.begin(), q.end() - 1, q.end());
    auto par = [&](size_t i) {
        return i + 2 < q.size() ? ehCanto(i) && ehCanto(i + 1) && !ehCanto(i + 2)
                                : (fechado && q.size() >= 3 && i + 1 < q.size() && ehCanto(i) && ehCanto(i + 1) &&
                                   !ehCanto((i + 2) % q.size()));
    };
    // The walk below changes nothing before its first pair, which a plain
    // look finds: without one the list stays as it is.
    bool algumPar = false;
    for (size_t i = 0; i < q.size() && !algumPar; ++i) algumPar = par(i);
    if (algumPar) {
        std::vector<Elemento> nova = mem.elementos.tomar(q.size());
        for (size_t i = 0; i < q.size(); ++i) {
            if (par(i)) {
                Elemento r = retaEntre(pontoDo(1, q[i]), pontoDo(2, q[i + 1]));
                const bool vizinhos = distancia(q[i], q[i + 1]) <= ladoSumido;
                if (longeDoCentro(r, q[i]) && longeDoCentro(r, q[i + 1]) && guarda.livre(r)) {
                    r.marcaTrabalho = 0;
                    nova.push_back(std::move(r));
                } else if (!vizinhos || !esquinaPelasTangentes(q[i], q[i + 1], guarda, nova)) {
                    // Rounds that no straight corner keeps clear of the
                    // part stay rounds.
                    for (size_t k : {i, i + 1}) {
                        q[k].marcaTrabalho = marcaRedondo;
                        nova.push_back(std::move(q[k]));
                    }
                }
                ++i;
            } else {
                nova.push_back(std::move(q[i]));
            }
        }
        mem.elementos.devolver(q);
        q = std::move(nova);
        // So does the rest of their run of corners: a corner beside a round
        // would take it for a side of its own and stretch it to meet.
        // One walk each way from every round: a corner once marked is no
        // corner to the next walk, so each is marked once.
        const size_t n = q.size();
        for (size_t i = 0; i < n; ++i) {
            if (q[i].marcaTrabalho != marcaRedondo) continue;
            for (size_t k = i; (k > 0 || fechado) && ehCanto((k + n - 1) % n);) {
                k = (k + n - 1) % n;
                q[k].marcaTrabalho = marcaRedondo;
            }
            for (size_t k = i; (k + 1 < n || fechado) && ehCanto((k + 1) % n);) {
                k = (k + 1) % n;
                q[k].marcaTrabalho = marcaRedondo;
            }
        }
        for (Elemento& e : q)
            if (e.marcaTrabalho == marcaRedondo) e.marcaTrabalho = 0;
    }
    // 2. Corner arcs become sharp corners, chamfered between 99 and 178.2
    // degrees of turn. The corner lies where the neighbouring parallels
    // themselves meet, so the sides keep their distance exactly; only a
    // corner whose neighbours are not its own (another corner piece, no
    // joint at its ends, no crossing near it) is built from the arc's end
    // tangents.
    {
        // The replacements of corner i are trocas[limites[i], limites[i + 1]),
        // made in the order of the corners.
        const size_t m = q.size();
        std::vector<Elemento>& trocas = mem.trocas;
        std::vector<size_t>& limites = mem.limitesTrocas;
        trocas.clear();
        limites.assign(m + 1, 0);
        std::vector<char>& trocado = mem.usado;
        trocado.assign(m, 0);
        for (size_t i = 0; i < m; ++i) {
            limites[i] = trocas.size();
            if (!(ehCanto(i) && q[i].tipo == tipoCirculo)) continue;
            // Only the corner's neighbours change below, never the corner.
            const Elemento& e = q[i];
            const Elemento p1 = pontoDo(1, e), p2 = pontoDo(2, e);
            const bool temVizinhos = m >= 3 && (fechado || (i > 0 && i + 1 < m));
            const size_t ia = (i + m - 1) % m, ib = (i + 1) % m;
            const bool juntos = temVizinhos && ia != ib && !ehCanto(ia) && !ehCanto(ib) && q[ia].tipo != tipoPonto &&
                                q[ib].tipo != tipoPonto && dentroDe(xyDo(2, q[ia]), p1, margemDistancia) &&
                                dentroDe(xyDo(1, q[ib]), p2, margemDistancia);
            Elemento t1 = tangenteNoPonto(e, p1), t2 = tangenteNoPonto(e, p2), x;
            const bool cruzam = cruzarRetas(t1, t2, x);
            // The joints may have stretched the arc past its neighbours at
            // both ends (by about sqrt(0.0002 / d) radians each): at a tip
            // of nearly half a turn its end tangents cross behind the
            // corner, and the corner turns as its neighbours do.
            if (juntos && (!cruzam || !adianteDoCanto(e, e, x))) {
                t1 = tangenteNoPonto(q[ia], pontoDo(2, q[ia]));
                t2 = tangenteNoPonto(q[ib], pontoDo(1, q[ib]));
                if (!cruzarRetas(t1, t2, x)) continue;
            } else if (!cruzam) {
                continue;
            }
            trocado[i] = 1;
            const bool chanfrar = chanfrarGiro(std::fabs(calcularAnguloEntreElementos(t1, t2)));
            if (juntos) {
                Elemento& a = q[ia];
                Elemento& b = q[ib];
                Elemento quina;
                // Neighbours that are arcs meet near their tangents'
                // crossing: the true corner lies well within half its
                // distance from the arc's centre.
                const double alcance =
                    std::max(10 * margemDistancia, 0.5 * std::hypot(x.x - e.x, x.y - e.y));
                // Two parallels of nearly one circle (arcs of nearly one
                // centre whose ends miss) cross only about where they last
                // met, at their far ends from a corner their pieces' miss
                // rounds: a corner taken at that crossing cut both
                // neighbours down to nothing. A crossing that lies past
                // the middle of both is the other corner's.
                if (cruzarPerto(a, b, x, alcance, quina) &&
                    !(a.tipo == tipoCirculo && b.tipo == tipoCirculo && fracaoAoLongo(a, quina) < 0.5 &&
                      fracaoAoLongo(b, quina) > 0.5)) {
                    if (!chanfrar && guarda.vizinhos(a, b, quina, quina)) {
                        ajustarFim(a, quina);
                        ajustarInicio(b, quina);
                        continue;
                    }
                    // The chamfer meets both sides between the corner and
                    // the arc's centre.
                    if (chanfrar) {
                        Elemento t3 = linhaChanfro(e, quina), xa, xb;
                        const double ate = 2 * std::hypot(quina.x - e.x, quina.y - e.y) + alcance;
                        if (cruzarPerto(a, t3, quina, ate, xa) && cruzarPerto(t3, b, quina, ate, xb)) {
                            ajustarInicio(t3, xa);
                            ajustarFim(t3, xb);
                            if (guarda.vizinhos(a, b, xa, xb) && guarda.livre(t3)) {
                                ajustarFim(a, xa);
                                ajustarInicio(b, xb);
                                t3.marcaTrabalho = 0;
                                trocas.push_back(std::move(t3));
                                continue;
                            }
                        }
                    }
                }
            }
            if (!esquinaPelasTangentes(e, e, guarda, trocas)) trocado[i] = 0;
        }
        limites[m] = trocas.size();
        std::vector<Elemento> nova = mem.elementos.tomar(m * 2);
        for (size_t i = 0; i < m; ++i) {
            if (!trocado[i]) {
                nova.push_back(std::move(q[i]));
                continue;
            }
            for (size_t k = limites[i]; k < limites[i + 1]; ++k) nova.push_back(std::move(trocas[k]));
        }
        mem.elementos.devolver(q);
        q = std::move(nova);
    }
    // 3. The closing joint on one carrier, then every joint.
    if (fechado && q.size() >= 2) {
        PontosDaCorrida& pontos = mem.corrida;
        pontos.limpar();
        pontos.acrescentar(q.back());
        pontos.acrescentar(q.front());
        if (fundirEm(q.back(), q.front(), pontos, true)) q.pop_back();
    }
    // The pieces merged once already: arcs merge again only on one carrier.
    fundirPecas(q, fechado, mem, true);
    // 4. A line followed by its own way back (as in step 1, a list without
    // one stays as it is).
    auto deVolta = [&q](size_t i) {
        return i + 1 < q.size() && q[i].tipo == tipoReta && q[i + 1].tipo == tipoReta &&
               dentroDe(xyDo(1, q[i + 1]), xyDo(2, q[i]), margemDistancia) &&
               dentroDe(xyDo(2, q[i + 1]), xyDo(1, q[i]), margemDistancia);
    };
    bool algumaVolta = false;
    for (size_t i = 0; i < q.size() && !algumaVolta; ++i) algumaVolta = deVolta(i);
    if (algumaVolta) {
        std::vector<Elemento> nova = mem.elementos.tomar(q.size());
        for (size_t i = 0; i < q.size(); ++i) {
            if (deVolta(i)) {
                ++i;
                continue;
            }
            nova.push_back(std::move(q[i]));
        }
        mem.elementos.devolver(q);
        q = std::move(nova);
    }
    // 5.
    fundirPecas(q, fechado, mem, true);
}

// The signed area enclosed by the closed loops of a chained profile, by
// Green's theorem element by element (exact for arcs, and one pass, which
// long profiles need). The loops close only within the chaining distance:
// each gap between elements listed one after the other is closed by its
// chord, so that the area is the outline's own wherever it lies. Left open
// and taken about the origin, a gap would weigh as much as its distance
// from it: the two 0.00008 gaps of a round hole's parallel, 1e7 away,
// turned its area round. The sum is taken about the first element's start,
// where the coordinates' rounding weighs least.
double somaDosLacos(const Perfil& perfil) {
    const int32_t n = emUso(perfil);
    if (n == 0) return 0;
    double ox, oy;
    obterCoordenadasDoElemento(1, perfil.elementos[0], ox, oy);
    double soma = 0, antX = 0, antY = 0;
    bool anterior = false;
    for (int32_t i = 0; i < n; ++i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoPonto) continue;
        double x0, y0, x1, y1;
        obterCoordenadasDoElemento(1, e, x0, y0);
        obterCoordenadasDoElemento(2, e, x1, y1);
        x0 -= ox, y0 -= oy, x1 -= ox, y1 -= oy;
        // The chord from the end before, when this element goes on from it
        // (the last end's chord back to the first start weighs nothing
        // about that start; a list out of its walk's order, or the step to
        // a loop's next loop, gets none).
        if (anterior && std::hypot(x0 - antX, y0 - antY) <= distanciaEncadeamento) soma += (antX * y0 - x0 * antY) / 2;
        antX = x1, antY = y1;
        anterior = true;
        if (e.tipo == tipoCirculo) {
            double inicio = e.inicio, fim = e.fim;
            normalizarAngulos(inicio, fim, e.raio);
            const double r = std::fabs(e.raio);
            // The chord, plus the circular segment on the arc's side.
            const double varredura = fim - inicio;
            soma += (x0 * y1 - x1 * y0) / 2 + r * r * (varredura - std::sin(varredura)) / 2;
        } else {
            soma += (x0 * y1 - x1 * y0) / 2;
        }
    }
    return soma;
}

// A sum of somaDosLacos as an area, 0 where the loops have vanished: where
// they enclose no more than a strip as wide as the geometric tolerance along
// half their length (a circle whose radius is within the tolerance, a loop
// run out and back over itself). Measured against the loops' own length, not
// by a fixed area, so that a tiny round hole keeps its path at every kerf
// that leaves it a radius beyond the tolerance.
double limiteDeArea(const Perfil& lacos) {
    double comprimentoTotal = 0;
    for (int32_t i = 0; i < emUso(lacos); ++i) comprimentoTotal += comprimento(lacos.elementos[static_cast<size_t>(i)]);
    return std::fabs(toleranciaGeometrica) * comprimentoTotal / 2;
}
double areaMedida(double soma, double limite) { return std::fabs(soma) <= limite ? 0 : soma; }


// Whether a point comes nearer the source than the distance itself, less
// twice the tolerance: the clearance test's circle widened by its margin.
bool pontoMaisPerto(const Elemento& p, double d, PerfilFonte& fonte) {
    const double raio = d + sinal(d) * (margemDistancia - 2 * toleranciaGeometrica);
    return procurarNoRaio(p.x, p.y, raio, fonte) >= 0;
}

// Whether a piece's ends or middle come so near.
bool maisPertoQueADistancia(const Elemento& e, double d, PerfilFonte& fonte) {
    for (const int32_t qual : {1, 3, 2})
        if (pontoMaisPerto(pontoDo(qual, e), d, fonte)) return true;
    return false;
}

// Whether a run on comes nearer the source than pontoMaisPerto allows
// anywhere along it, by its exact least distance to each source element
// within reach. Its ends and middle do not tell: a run on of an arc's
// parallel past the end of that arc's source leaves the source behind, and
// where the next source element is an arc of nearly the same circle (its
// centre a hair off) the run on bows towards it between points that keep
// the distance.
bool trechoMaisPerto(const Elemento& t, double d, PerfilFonte& fonte) {
    if (t.tipo == tipoPonto) return false;
    Elemento caixa = t;
    calcularCaixaElemento(caixa);
    const double alcance = std::fabs(d), limite = alcance - 2 * std::fabs(toleranciaGeometrica);
    fonte.indice.consultar(caixa.xMin - alcance, caixa.yMin - alcance, caixa.xMax + alcance, caixa.yMax + alcance,
                           fonte.candidatos, false);
    for (const int32_t k : fonte.candidatos) {
        const Elemento& s = fonte.perfil->elementos[static_cast<size_t>(k)];
        if (s.marcaEntrada == 0 && calcularDistanciaEntreTrechos(t, s) < limite) return true;
    }
    return false;
}

// Where a loop goes on across a gap wider than a corner arc's standing-off
// (a piece too short to keep was dropped beside a tip, or the trim left the
// pieces apart), the piece before and the piece after are run on to the
// crossing of their carriers nearest the gap: a straight step across the
// gap cut off the tip of a shrunk cusp, where the region at the distance
// runs on to the sides' crossing (a small spindle's loop shrank to less
// than its region), and stood inside a grown outline's notch, whose corner
// lies at that crossing too. Only where the crossing lies within reach of
// the gap, neither piece runs back to or past its other end (a crossing at a
// piece's other end is the loop's other joint: a loop of two pieces would
// vanish), and the crossing and the runs on keep the distance from the
// source all along; elsewhere the step stays.
void cruzarNaLacuna(Elemento& a, Elemento& b, double d, PerfilFonte& fonte) {
    if (a.tipo == tipoPonto || b.tipo == tipoPonto) return;
    const Elemento fimA = pontoDo(2, a), inicioB = pontoDo(1, b);
    const double lacuna = distancia(fimA, inicioB);
    if (!(lacuna > 2 * toleranciaGeometrica)) return;
    const Elemento meio = ponto((fimA.x + inicioB.x) / 2, (fimA.y + inicioB.y) / 2);
    Elemento x;
    if (!cruzarPerto(a, b, meio, std::max(2 * lacuna, menorPedaco(d)), x)) return;
    if (passaDaOutraPonta(a, 2, x) || passaDaOutraPonta(b, 1, x)) return;
    Elemento novoA = a, novoB = b;
    ajustarFim(novoA, x);
    ajustarInicio(novoB, x);
    const double resto = 2 * std::fabs(toleranciaGeometrica);
    if (!(comprimento(novoA) > resto && comprimento(novoB) > resto)) return;
    // The runs on (or back) between each old end and the crossing.
    Elemento trechoA = novoA, trechoB = novoB;
    if (posicaoAoLongo(a, x) > extensaoAoLongo(a)) ajustarInicio(trechoA, fimA);
    else trechoA = ponto(x.x, x.y);
    if (posicaoAoLongo(b, x) < 0) ajustarFim(trechoB, inicioB);
    else trechoB = ponto(x.x, x.y);
    // Measured without the clearance test's margin.
    for (const Elemento* q : {&x, &trechoA, &trechoB})
        if (pontoMaisPerto(q->tipo == tipoPonto ? *q : pontoDo(3, *q), d, fonte)) return;
    if (trechoMaisPerto(trechoA, d, fonte) || trechoMaisPerto(trechoB, d, fonte)) return;
    a = std::move(novoA);
    b = std::move(novoB);
}

// The pieces of a closed offset sorted into their loops. Trimming keeps the
// pieces in the order of the elements they came from, so where the parallel
// splits (a kerf wider than a neck of the outline) the pieces of several
// loops follow one another: each loop is walked from its first piece along
// the piece whose start meets the current end (the next one in order when it
// meets exactly, else the nearest within the chaining distance, or the
// first free piece of the run that start lies in) until it closes; a loop
// of the several that goes round nothing is dropped, and each gap a loop
// goes on across is closed at the pieces' crossing where that keeps the
// distance (cruzarNaLacuna). The loops come in the
// order of their first pieces, so a parallel that does not split keeps its
// order. False when a walk finds no piece to go on with before it closes:
// that loop cannot be cut.
// The walk notes each loop's pieces first and moves them once it has
// closed every loop: a parallel that does not split (nearly every outline)
// keeps its list as it is. `pontas`: the pieces' ends as pontasDe gives
// them (trimming worked them out).
bool separarEmLacos(std::vector<Elemento>& pedacos, const Pontas* pontas, std::vector<std::vector<Elemento>>& lacos,
                    double d, MemoriaOffset& mem) {
    lacos.clear();
    const size_t m = pedacos.size();
    if (m == 0) return true;
    std::vector<double>&ix = mem.ix, &iy = mem.iy, &fx = mem.fx, &fy = mem.fy;
    ix.resize(m);
    iy.resize(m);
    fx.resize(m);
    fy.resize(m);
    for (size_t i = 0; i < m; ++i) {
        const Pontas& p = pontas[i];
        std::tie(ix[i], iy[i], fx[i], fy[i]) = std::tie(p.inicio.x, p.inicio.y, p.fim.x, p.fim.y);
    }
    // The starts in cells of the chaining distance, so that the search for
    // the nearest start visits nine cells.
    const double lado = distanciaEncadeamento;
    auto celula = [lado](double v) {
        return static_cast<int64_t>(std::clamp(std::floor(v / lado), -1e15, 1e15));
    };
    // (cell column, cell row, piece) sorted: the pieces of one cell lie side
    // by side, in ascending order, and the three cells of a column that a
    // search visits follow one another, in one array.
    struct Inicio {
        int64_t x, y;
        size_t i;
        bool operator<(const Inicio& o) const { return x != o.x ? x < o.x : y != o.y ? y < o.y : i < o.i; }
    };
    std::vector<Inicio> inicios(m);
    for (size_t i = 0; i < m; ++i) inicios[i] = {celula(ix[i]), celula(iy[i]), i};
    std::sort(inicios.begin(), inicios.end());
    std::vector<char>& usado = mem.usado;
    usado.assign(m, 0);
    // The pieces in walking order, and where each loop ends in it.
    std::vector<size_t>& ordem = mem.ordem;
    std::vector<size_t>& fins = mem.fins;
    ordem.clear();
    fins.clear();
    constexpr double juntaExata = 1e-9;
    for (size_t primeiro = 0; primeiro < m; ++primeiro) {
        if (usado[primeiro]) continue;
        size_t atual = primeiro;
        for (;;) {
            usado[atual] = 1;
            ordem.push_back(atual);
            const double x = fx[atual], y = fy[atual];
            const double fechar = std::hypot(ix[primeiro] - x, iy[primeiro] - y);
            const size_t proximo = atual + 1;
            if (proximo < m && !usado[proximo] && std::hypot(ix[proximo] - x, iy[proximo] - y) <= juntaExata &&
                fechar > juntaExata) {
                atual = proximo;
                continue;
            }
            double melhor = fechar < distanciaEncadeamento ? fechar : std::numeric_limits<double>::infinity();
            size_t escolhido = m;
            const int64_t cx = celula(x), cy = celula(y);
            for (int64_t a = cx - 1; a <= cx + 1; ++a) {
                auto it = std::lower_bound(inicios.begin(), inicios.end(), Inicio{a, cy - 1, 0});
                for (; it != inicios.end() && it->x == a && it->y <= cy + 1; ++it) {
                    const size_t j = it->i;
                    if (usado[j]) continue;
                    const double dj = std::hypot(ix[j] - x, iy[j] - y);
                    if (dj < distanciaEncadeamento && (dj < melhor || (dj == melhor && j < escolhido))) {
                        melhor = dj;
                        escolhido = j;
                    }
                }
            }
            // A gap bridged into the middle of a run (the piece before the
            // one found, still free, ends exactly at its start) goes to the
            // run's first piece within reach instead: a piece too short to
            // keep, dropped beside a cusp's tip, leaves a gap wider than the
            // narrow wedge there, and the nearest start was the other side's,
            // past the run of this side that was then left with no way on.
            if (escolhido < m && melhor > juntaExata) {
                for (size_t k = escolhido, passos = 0; passos < m; ++passos) {
                    const size_t antes = k == 0 ? m - 1 : k - 1;
                    if (usado[antes] || std::hypot(fx[antes] - ix[k], fy[antes] - iy[k]) > juntaExata ||
                        std::hypot(ix[antes] - x, iy[antes] - y) >= distanciaEncadeamento)
                        break;
                    k = antes;
                    escolhido = k;
                }
            }
            if (escolhido < m) {
                atual = escolhido;
                continue;
            }
            if (fechar < distanciaEncadeamento) break;
            return false;
        }
        fins.push_back(ordem.size());
    }
    // Across each gap the walks went on across (the loop's closing one
    // too), a short piece standing beside the gap that comes nearer the
    // source than the distance itself goes: the clearance test lets a piece
    // a hair inside its margin through, and beside a tip, where a piece on
    // the region's edge was too short to keep and dropped, the parallel of a
    // piece the dropped one would have cut back stands up to that margin
    // inside the distance. Then the pieces on either side are run on to
    // their crossing where it keeps the distance. `usado` marks the pieces
    // that go with 2.
    const double lacunaMinima = 2 * toleranciaGeometrica;
    auto lacuna = [&](size_t i, size_t j) { return std::hypot(ix[j] - fx[i], iy[j] - fy[i]) > lacunaMinima; };
    bool algumFora = false;
    for (size_t de = 0, f = 0; f < fins.size(); de = fins[f++]) {
        const size_t ate = fins[f];
        if (ate - de < 2) continue;
        bool comLacuna = false;
        for (size_t k = de; k < ate; ++k) {
            const size_t i = ordem[k], j = ordem[k + 1 < ate ? k + 1 : de], h = ordem[k > de ? k - 1 : ate - 1];
            if (!lacuna(i, j) && !lacuna(h, i)) continue;
            comLacuna = true;
            if (comprimento(pedacos[i]) < menorPedaco(d) && maisPertoQueADistancia(pedacos[i], d, mem.fonte)) {
                usado[i] = 2;
                algumFora = true;
            }
        }
        if (!comLacuna) continue;
        // The kept pieces in turn, each with the next kept one.
        size_t primeiroMantido = ate;
        for (size_t k = de; k < ate && primeiroMantido == ate; ++k)
            if (usado[ordem[k]] == 1) primeiroMantido = k;
        if (primeiroMantido == ate) continue;
        for (size_t k = primeiroMantido; k < ate;) {
            size_t seguinte = k + 1;
            while (seguinte < ate && usado[ordem[seguinte]] != 1) ++seguinte;
            const size_t i = ordem[k], j = ordem[seguinte < ate ? seguinte : primeiroMantido];
            if (i != j && lacuna(i, j)) {
                cruzarNaLacuna(pedacos[i], pedacos[j], d, mem.fonte);
                obterCoordenadasDoElemento(2, pedacos[i], fx[i], fy[i]);
                obterCoordenadasDoElemento(1, pedacos[j], ix[j], iy[j]);
            }
            k = seguinte;
        }
    }
    bool emOrdem = fins.size() == 1 && !algumFora;
    for (size_t k = 0; emOrdem && k < m; ++k) emOrdem = ordem[k] == k;
    if (emOrdem) {
        lacos.push_back(std::move(pedacos));
        pedacos = std::vector<Elemento>();
        return true;
    }
    size_t de = 0;
    for (const size_t ate : fins) {
        // A loop whose closing gap is more than half its own length goes
        // round nothing: a stray bit of a parallel that stands off the
        // outline by just under the distance, within the clearance test's
        // margin (beside a cusp's tip, grown, where its sides' parallels
        // turn almost about their centres; the parallel of a stub's side
        // beside the round of a stub a hair away, a sliver shorter than the
        // least piece that the round's clearance hides), closed on itself
        // by the chaining. It has no place in the path.
        double longo = 0;
        size_t primeiro = m, ultimo = m, mantidos = 0;
        for (size_t k = de; k < ate; ++k) {
            const size_t i = ordem[k];
            if (usado[i] != 1) continue;
            longo += comprimento(pedacos[i]);
            if (primeiro == m) primeiro = i;
            ultimo = i;
            ++mantidos;
        }
        if (mantidos == 0 || std::hypot(ix[primeiro] - fx[ultimo], iy[primeiro] - fy[ultimo]) > longo / 2) {
            de = ate;
            continue;
        }
        lacos.push_back(mem.elementos.tomar(mantidos));
        for (; de < ate; ++de)
            if (usado[ordem[de]] == 1) lacos.back().push_back(std::move(pedacos[ordem[de]]));
    }
    mem.elementos.devolver(pedacos);
    return true;
}

bool copiaDe(const Perfil& origem, Perfil& destino) {
    if (&origem != &destino) destino = origem;
    return false;
}

}  // namespace

void removerElementosCurtos(Perfil& perfil) {
    const double tol = toleranciaGeometrica;
    std::vector<Elemento>& el = perfil.elementos;
    el.resize(static_cast<size_t>(emUso(perfil)));
    el.erase(std::remove_if(el.begin(), el.end(),
                            [tol](const Elemento& e) {
                                return !(e.tipo == tipoPonto || (e.tipo == tipoReta && std::fabs(e.fim - e.inicio) > tol) ||
                                         (e.tipo == tipoCirculo && std::fabs(e.raio) > tol && comprimento(e) > tol));
                            }),
             el.end());
    perfil.elementosAtivos = static_cast<int32_t>(el.size());
    if (el.empty()) el.resize(1);
}

namespace {

// The construction text of a corner arc on the side of sign `s`.
std::string textoArcoCanto(double s) {
    char raio[32];
    std::snprintf(raio, sizeof raio, "%.15g", s * raioArcoCanto);
    return std::string("C0, r") + raio;
}

// The turn sense where `primeiro` meets `segundo` at `p`, or 0 where one
// of them, a bridge `ponte` long, runs back along the other so nearly that
// its far end stands off the other's carrier by no more than the least miss:
// the sense the probes give there is the rounding's, or that of a spike too
// thin for the offset to tell its sides apart.
double sentidoSemVolta(const Elemento& p, const Elemento& primeiro, const Elemento& segundo, double ponte) {
    const double giro = std::remainder(
        calcularAnguloTangenteNoPonto(segundo, p) - calcularAnguloTangenteNoPonto(primeiro, p), doisPiSistema);
    if (std::cos(giro) < 0 && std::fabs(std::sin(giro)) * ponte <= folgaPontasPerfil()) return 0;
    return obterSentidoElementosNoPonto(p, primeiro, segundo);
}

// The elements that join a to b where their ends miss each other by more
// than the least miss (pieces of a drawing joined within the joining
// tolerance), a and b cut where they lie side by side: the source keeps
// every drawn piece on it or behind it from the offset's side (`lado`, the
// sign of the distance), so that the parallel, clear of the source, is as
// clear of the pieces as drawn.
//  - Ends that miss one another ahead: both run on to their carriers'
//    crossing where it lies near both ends, else each runs on along its
//    carrier to the foot of the point halfway between them (as long as that
//    does not shorten it) and a bridge steps across what is left.
//  - Pieces that overlap (b starts behind a's end, a ends beyond b's start)
//    lie side by side, and a bridge from a's end back to b's start would make
//    a Z whose middle stroke the parallel cannot tell from its sides. Where
//    b's start stands on the offset's side of a and a's end behind b, a is
//    cut back to the foot of b's start and a bridge steps out to it; the
//    other way round, b is cut back to the foot of a's end.
//  - Pieces that cross near their ends, each stub on the offset's side of
//    the other, become a staircase: a cut back to the foot of b's start, a
//    step out to it, b's stub to the crossing, a's stub from it, a step back
//    to the foot of a's end on b, and b on from there. With both stubs
//    behind the other piece, the two meet at the crossing.
// Anything else gets one bridge from a's end to b's start.
std::vector<Elemento> pecasEntre(Elemento& a, Elemento& b, double lado) {
    const double f = folgaPontasPerfil();
    std::vector<Elemento> entre;
    const auto ponte = [&](const Elemento& de, const Elemento& ate) {
        Elemento r;
        if (!(distancia(de, ate) > f) || criarRetaPorDoisPontos(de, ate, r) != 0) return;
        r.tipo = tipoReta;
        r.layer = a.layer;
        r.definirZ(a.zFim());
        r.definirZFim(b.z());
        entre.push_back(std::move(r));
    };
    // Ends that a cut or a run-on has brought within the least miss of each
    // other get no bridge: two lines then both end at the point halfway
    // between them, so that the corner's round, made about that point, lies
    // on both. Made about one end it stood off the other's carrier by up to
    // the least miss, and the other's parallel came nearer the round than
    // the clearance test lets by: the parallel was lost, the outline refused.
    const auto unir = [&](const Elemento& de, const Elemento& ate) {
        const double resto = distancia(de, ate);
        if (resto > f || !(resto > 0) || a.tipo != tipoReta || b.tipo != tipoReta) return ponte(de, ate);
        const Elemento meio = ponto((de.x + ate.x) / 2, (de.y + ate.y) / 2);
        Elemento ra, rb;
        if (criarRetaPorDoisPontos(pontoDo(1, a), meio, ra) != 0 || criarRetaPorDoisPontos(meio, pontoDo(2, b), rb) != 0)
            return;
        // Each takes the new carrier and ends, and keeps its marks and texts.
        std::tie(a.x, a.y, a.raio, a.inicio, a.fim) = std::tie(ra.x, ra.y, ra.raio, ra.inicio, ra.fim);
        std::tie(b.x, b.y, b.raio, b.inicio, b.fim) = std::tie(rb.x, rb.y, rb.raio, rb.inicio, rb.fim);
    };
    // A cut keeps a piece's way and some length, and makes it no longer.
    const auto cortada = [f](const Elemento& antes, const Elemento& depois) {
        return comprimento(depois) > f && comprimento(depois) < comprimento(antes) + f;
    };
    const Elemento fimA = pontoDo(2, a), inicioB = pontoDo(1, b);
    // a and b cut (or run on) to the crossing of their carriers nearer a's
    // end, where `aceita` takes both: false, and nothing changed, without.
    const auto aoCruzamento = [&](auto&& aceita) {
        const Intersecao x = cruzamentos(a, b, f);
        if (x.n <= 0) return false;
        const Elemento& cruzamento = x.n > 1 && distancia(x.x2, fimA) < distancia(x.x1, fimA) ? x.x2 : x.x1;
        if (distancia(cruzamento, fimA) > comprimento(a) || distancia(cruzamento, inicioB) > comprimento(b)) return false;
        Elemento ca = a, cb = b;
        ajustarFim(ca, cruzamento);
        ajustarInicio(cb, cruzamento);
        if (!aceita(ca, cb, cruzamento)) return false;
        a = ca;
        b = cb;
        return true;
    };
    const double ta = calcularAnguloTangenteNoPonto(a, fimA), tb = calcularAnguloTangenteNoPonto(b, inicioB);
    const double dx = inicioB.x - fimA.x, dy = inicioB.y - fimA.y;
    const bool sobrepostas = dx * std::cos(ta) + dy * std::sin(ta) < 0 || dx * std::cos(tb) + dy * std::sin(tb) < 0;
    if (!sobrepostas) {
        const auto alongada = [f](const Elemento& antes, const Elemento& depois) {
            return comprimento(depois) > comprimento(antes) - f &&
                   comprimento(depois) < comprimento(antes) + distanciaCanto + f;
        };
        // Where the carriers cross near both ends, both run on to meet there.
        if (aoCruzamento([&](const Elemento& ca, const Elemento& cb, const Elemento& cruzamento) {
                return distancia(cruzamento, fimA) <= distanciaCanto && distancia(cruzamento, inicioB) <= distanciaCanto &&
                       alongada(a, ca) && alongada(b, cb);
            }))
            return entre;
        const Elemento meio = ponto((fimA.x + inicioB.x) / 2, (fimA.y + inicioB.y) / 2);
        Elemento c = a;
        ajustarFim(c, meio);
        if (alongada(a, c)) a = c;
        c = b;
        ajustarInicio(c, meio);
        if (alongada(b, c)) b = c;
        unir(pontoDo(2, a), pontoDo(1, b));
        return entre;
    }
    double ladoInicio = 0, ladoFim = 0;
    testarPontoNoElemento(f, inicioB, a, ladoInicio, true);
    testarPontoNoElemento(f, fimA, b, ladoFim, true);
    ladoInicio *= lado;
    ladoFim *= lado;
    Elemento cortadaA = a, cortadaB = b;
    ajustarFim(cortadaA, inicioB);
    ajustarInicio(cortadaB, fimA);
    if (lado != 0 && ladoInicio >= -f && ladoFim <= f && cortada(a, cortadaA)) {
        a = cortadaA;
        unir(pontoDo(2, a), inicioB);
        return entre;
    }
    if (lado != 0 && ladoFim >= -f && ladoInicio <= f && cortada(b, cortadaB)) {
        b = cortadaB;
        unir(fimA, pontoDo(1, b));
        return entre;
    }
    // Pieces that cross with both stubs behind the other piece meet where
    // they cross.
    if (lado != 0 && ladoInicio < -f && ladoFim < -f &&
        aoCruzamento([&](const Elemento& ca, const Elemento& cb, const Elemento&) { return cortada(a, ca) && cortada(b, cb); }))
        return entre;
    if (lado != 0 && ladoInicio > f && ladoFim > f) {
        Elemento cabeca = b, cauda = a;
        if (aoCruzamento([&](const Elemento& ca, const Elemento& cb, const Elemento&) {
                cabeca = b;
                cauda = a;
                ajustarFim(cabeca, pontoDo(2, ca));
                ajustarInicio(cauda, pontoDo(1, cb));
                return cortada(b, cabeca) && cortada(a, cauda);
            })) {
            // Each piece stops at the foot of the other's end or at the
            // crossing, whichever comes first along it (a and b now run to
            // and from the crossing): where the pieces cross off square,
            // one foot lies on the other's stub, or behind the other's
            // start, and a step to it would turn the staircase over itself
            // at that stub's tip, the tip then turning away from its round.
            if (comprimento(cortadaA) > f && comprimento(cortadaA) < comprimento(a)) a = cortadaA;
            if (comprimento(cortadaB) > f && comprimento(cortadaB) < comprimento(b)) b = cortadaB;
            ponte(pontoDo(2, a), inicioB);
            entre.push_back(std::move(cabeca));
            entre.push_back(std::move(cauda));
            ponte(fimA, pontoDo(1, b));
            return entre;
        }
    }
    ponte(fimA, inicioB);
    return entre;
}

// The corner arcs on a list the caller hands over: its elements move into
// the result instead of being copied.
Perfil inserirArcosCantoEm(std::vector<Elemento> el, double d, bool fechado, ReservaElementos& reserva) {
    const int32_t n = static_cast<int32_t>(el.size());
    std::vector<Elemento> saida = reserva.tomar(static_cast<size_t>(n) * 2);
    if (n == 0) return perfilComElementos(std::move(saida));
    const double s = sinal(d);
    // Every corner arc of one offset has the same radius, hence one text;
    // the radius has one of three signs, so the texts are made once.
    static const std::string definicoes[3] = {textoArcoCanto(-1), textoArcoCanto(0), textoArcoCanto(1)};
    const std::string& definicao = definicoes[s < 0 ? 0 : s == 0 ? 1 : 2];
    // The last joint of a closed profile meets the first element as it came
    // (a copy, which the joint adjusts and drops). Every other element is
    // adjusted in place and then moved over.
    Elemento primeiro;
    if (fechado && n > 1) primeiro = el[0];
    bool pontePrimeiro = false;
    for (int32_t i = 0; i < n; ++i) {
        saida.push_back(std::move(el[static_cast<size_t>(i)]));
        const size_t indiceE = saida.size() - 1;
        const bool temSeguinte = i + 1 < n || fechado;
        Elemento& seguinte = i + 1 < n ? el[static_cast<size_t>(i + 1)] : primeiro;
        if (temSeguinte && !(n == 1)) {
            // The corner arc where element `k` of the output meets `depois`
            // at `e`, and the two made to meet there.
            const auto canto = [&](size_t k, Elemento& depois, const Elemento& e, double sentido,
                                   double varreduraMaxima = varreduraMaximaCanto) {
                if (sentido == s && s != 0) {
                    Elemento c;
                    c.tipo = tipoCirculo;
                    c.x = e.x;
                    c.y = e.y;
                    c.raio = s * raioArcoCanto;
                    c.inicio = calcularAnguloTangenteNoPonto(saida[k], e) - s * meioPiSistema;
                    c.fim = calcularAnguloTangenteNoPonto(depois, e) - s * meioPiSistema;
                    c.definirZ(saida[k].z());
                    c.definirZFim(saida[k].z());
                    normalizarAngulosArco(c);
                    const double varredura = std::fabs(c.fim - c.inicio);
                    if (varredura * std::fabs(d) > comprimentoMinimoCanto && varredura < varreduraMaxima) {
                        c.definicao = definicao;
                        c.marcaTrabalho = marcaCanto;
                        saida.push_back(std::move(c));
                    }
                }
                ajustarFim(saida[k], e);
                ajustarInicio(depois, e);
            };
            const Elemento e = pontoDo(2, saida[indiceE]);
            const Elemento inicio = pontoDo(1, seguinte);
            const double folga = distancia(e, inicio);
            if (folga < distanciaCanto && elementoDeContorno(saida[indiceE]) && elementoDeContorno(seguinte) &&
                folga > folgaPontasPerfil()) {
                // Ends that miss each other (pieces of a drawing joined
                // within the joining tolerance) are bridged by a line from
                // one to the other, each piece kept as it lies: made to meet
                // on their carriers instead, the source stepped across the
                // miss and the parallel came nearer the piece beyond the step
                // than the offset distance, by up to the miss.
                std::vector<Elemento> entre = pecasEntre(saida[indiceE], seguinte, s);
                // The closing joint works on a copy of the first element:
                // where the joint cuts or lengthens it, the first element
                // takes the new start.
                if (i + 1 >= n) pontePrimeiro = true;
                const Elemento de = pontoDo(2, saida[indiceE]), ate = pontoDo(1, seguinte);
                if (entre.size() == 1) {
                    // A bridge back along one of the pieces (within the least
                    // miss) would make a spike of no width: its tip turns
                    // against its base. Where the tip turns away from the
                    // offset's side, the stub lies beyond the outline from
                    // the parallel, which keeps clear of it without it: the
                    // pieces meet at the base.
                    Elemento& ponte = entre[0];
                    const double comprimentoPonte = distancia(de, ate);
                    double antes = sentidoSemVolta(de, saida[indiceE], ponte, comprimentoPonte);
                    double depois = sentidoSemVolta(ate, ponte, seguinte, comprimentoPonte);
                    const bool pontaNoFim = antes == 0, pontaNoInicio = depois == 0;
                    if (pontaNoFim && pontaNoInicio) {
                        canto(indiceE, seguinte, de, obterSentidoElementosNoPonto(de, saida[indiceE], seguinte));
                        continue;
                    }
                    if (pontaNoFim) antes = -depois;
                    if (pontaNoInicio) depois = -antes;
                    if (pontaNoFim && antes != s) {
                        canto(indiceE, seguinte, ate, depois);
                        continue;
                    }
                    if (pontaNoInicio && depois != s) {
                        canto(indiceE, seguinte, de, antes);
                        continue;
                    }
                    // The tip of a spike that reaches into the offset's
                    // side is rounded however it leans: a bridge that leans
                    // past the piece it runs back along turns by more than a
                    // half turn there, and without its round the parallels
                    // of the spike's two sides never meet.
                    canto(indiceE, ponte, de, antes, pontaNoFim ? varreduraPonta : varreduraMaximaCanto);
                    saida.push_back(std::move(ponte));
                    canto(saida.size() - 1, seguinte, ate, depois, pontaNoInicio ? varreduraPonta : varreduraMaximaCanto);
                    continue;
                }
                // Every stub of a staircase lies on the offset's side, so a
                // joint where one of its pieces runs back along the other
                // (a stub crossing its neighbour square on: the step out to
                // it lies along it) is the tip of a spike that reaches into
                // that side, rounded however it leans, as a lone bridge's
                // tip is: its probes give the rounding's sense, and a tip
                // without its round left the parallels of the spike's two
                // sides apart. Pieces that meet at their crossing (nothing
                // between them) join as any corner.
                const bool escada = !entre.empty();
                const auto cantoDaEscada = [&](size_t k, Elemento& depois, const Elemento& p) {
                    const double curta = std::min(comprimento(saida[k]), comprimento(depois));
                    if (escada && sentidoSemVolta(p, saida[k], depois, curta) == 0) canto(k, depois, p, s, varreduraPonta);
                    else canto(k, depois, p, obterSentidoElementosNoPonto(p, saida[k], depois));
                };
                size_t anterior = indiceE;
                for (Elemento& x : entre) {
                    cantoDaEscada(anterior, x, pontoDo(1, x));
                    saida.push_back(std::move(x));
                    anterior = saida.size() - 1;
                }
                // The last joint at the end of what comes before, as any
                // joint: the next piece starts at its foot.
                cantoDaEscada(anterior, seguinte, pontoDo(2, saida[anterior]));
                continue;
            }
            // A plain corner turns as the tangents there turn (points 0.01
            // along decide only between parallel tangents): on a small
            // outline, points 0.01 along two arcs of a few hundredths'
            // radius can turn the other way, and the round of a corner the
            // parallels leave open would be missing.
            if (folga < distanciaCanto) canto(indiceE, seguinte, e, obterSentidoTangentesNoPonto(e, saida[indiceE], seguinte, true));
        }
    }
    if (pontePrimeiro) ajustarInicio(saida[0], pontoDo(1, primeiro));
    reserva.devolver(el);
    return perfilComElementos(std::move(saida));
}

}  // namespace

Perfil inserirArcosCanto(const Perfil& perfil, double d, bool fechado) {
    ReservaElementos reserva;
    return inserirArcosCantoEm(elementosEmUso(perfil), d, fechado, reserva);
}

bool testarCadeiaContinua(Perfil& perfil, bool fechado) {
    encadearElementosPerfil(perfil, distanciaEncadeamento);
    const int32_t n = emUso(perfil);
    if (n == 0) return true;
    const Elemento& ultimo = perfil.elementos[static_cast<size_t>(n - 1)];
    if (fechado && elementoDeContorno(ultimo) && ultimo.marca < 0) return false;
    for (int32_t i = 0; i + 1 < n; ++i)
        if (perfil.elementos[static_cast<size_t>(i)].marca < 0) return false;
    return true;
}

Perfil apararParalelas(const Perfil& q, const Perfil& p, double d, bool fechado) {
    MemoriaOffset mem;
    mem.fonte.preparar(p, d);
    std::vector<Elemento> pecas = elementosEmUso(q);
    aparar(pecas, d, fechado, false, mem);
    return perfilComElementos(std::move(pecas));
}

void dividirElementoNosPontos(const Elemento& e, Perfil& resultado, const std::vector<Elemento>& pontos, int32_t n) {
    const std::vector<Elemento> usados(pontos.begin(),
                                       pontos.begin() + std::clamp<int32_t>(n, 0, static_cast<int32_t>(pontos.size())));
    std::vector<Elemento> pedacos;
    dividirNosPontos(e, pedacos, usados);
    resultado = perfilComElementos(std::move(pedacos));
}

int32_t procurarElementoNoRaio(const Elemento& c, const Perfil& p) {
    PerfilFonte fonte;
    fonte.preparar(p, c.raio);
    return procurarNoRaio(c.x, c.y, c.raio, fonte);
}

bool algumPontoNoRaio(const Elemento (&pontos)[3], double raio, const Perfil& p) {
    PerfilFonte fonte;
    fonte.preparar(p, raio);
    const Xy xy[3] = {{pontos[0].x, pontos[0].y}, {pontos[1].x, pontos[1].y}, {pontos[2].x, pontos[2].y}};
    return algumNoRaio(xy, raio, fonte);
}

namespace {

// The lists the calling thread keeps for its offsets, lent to one at a time
// (EmprestimoDaLinha); as a loan ends they give back what an unusually large
// outline left.
MemoriaOffset& memoriaDaLinha() {
    thread_local MemoriaOffset memoria;
    return memoria;
}


// The core on a copy the caller hands over: the loops of the parallel, each
// in travel order (an open profile gives its one list of pieces). False when
// a loop does not close. The copy's list goes back to `mem` when done.
bool nucleoLacos(Perfil p, double d, bool fechado, bool semArredondamento, std::vector<std::vector<Elemento>>& lacos,
                 MemoriaOffset& mem) {
    lacos.clear();
    p.elementosAtivos = emUso(p);
    removerPontosPerfil(p);
    removerElementosCurtos(p);
    p = inserirArcosCantoEm(tirarElementos(p), d, fechado, mem.elementos);
    if (emUso(p) == 0) return true;
    const size_t n = static_cast<size_t>(emUso(p));
    std::vector<Elemento> pedacos = mem.elementos.tomar(n);
    pedacos.assign(p.elementos.begin(), p.elementos.begin() + static_cast<std::ptrdiff_t>(n));
    for (Elemento& e : pedacos) e.raio += d;
    PerfilFonte& fonte = mem.fonte;
    fonte.preparar(p, d);
    aparar(pedacos, d, fechado, true, mem);
    // Clearance filter. Whether a piece is condemned depends on the source
    // only, so one pass removes all that repeated passes would. The pass
    // shows how far it has come (it tests every piece against the source)
    // and polls the stop key.
    const int32_t total = static_cast<int32_t>(pedacos.size());
    size_t mantidos = 0;
    for (size_t i = 0; i < pedacos.size(); ++i) {
        if ((i & 255) == 0) {
            if (servicosPerfis::progresso) servicosPerfis::progresso(static_cast<int32_t>(i), total);
            else pararSeInterrompido();
        }
        const bool redondoCurto =
            pedacos[i].marcaTrabalho == marcaCanto && comprimento(pedacos[i]) <= menorPedaco(d);
        if (pedacos[i].marcaEntrada == 0 && condenado(pedacos[i], mem.pontasPecas[i], d, fonte, redondoCurto) &&
            !recortadoLivre(pedacos[i], mem.pontasPecas[i], mem.recortes[i], d, fonte))
            continue;
        if (mantidos != i) {
            pedacos[mantidos] = std::move(pedacos[i]);
            mem.pontasPecas[mantidos] = mem.pontasPecas[i];
        }
        ++mantidos;
    }
    if (total > 0 && servicosPerfis::progresso) servicosPerfis::progresso(0, 0);
    pedacos.resize(mantidos);
    mem.pontasPecas.resize(mantidos);
    // The source stays until the sharp corners have tested what they add.
    auto soltarFonte = [&] {
        fonte.perfil = nullptr;
        mem.elementos.devolver(p.elementos);
    };
    if (pedacos.empty()) {
        soltarFonte();
        mem.elementos.devolver(pedacos);
        return true;
    }
    // Every later step joins neighbours: it must never join the pieces of
    // two loops, so each loop goes through them on its own. A profile that
    // carries its leads is one chain with them and stays in one list.
    const bool comEntradas = std::any_of(pedacos.begin(), pedacos.end(),
                                         [](const Elemento& e) { return !elementoDeContorno(e); });
    if (fechado && !comEntradas) {
        if (!separarEmLacos(pedacos, mem.pontasPecas.data(), lacos, d, mem)) {
            lacos.clear();
            soltarFonte();
            return false;
        }
    } else {
        lacos.push_back(std::move(pedacos));
    }
    for (std::vector<Elemento>& laco : lacos) {
        const bool doisArcos =
            fechado && laco.size() == 2 && laco[0].tipo == tipoCirculo && laco[1].tipo == tipoCirculo;
        if (!doisArcos) fundirPecas(laco, fechado, mem);
        Perfil r = perfilComElementos(std::move(laco));
        encadearElementosPerfil(r, distanciaEncadeamento);
        laco = tirarElementos(r);
        if (!doisArcos && !laco.empty() && semArredondamento) cantosVivos(laco, fechado, d, mem);
    }
    soltarFonte();
    return true;
}

Perfil juntarLacos(std::vector<std::vector<Elemento>>& lacos) {
    std::vector<Elemento> todos;
    size_t total = 0;
    for (const auto& l : lacos) total += l.size();
    todos.reserve(total);
    for (auto& l : lacos)
        for (Elemento& e : l) todos.push_back(std::move(e));
    return perfilComElementos(std::move(todos));
}

// The offset with its validation: the loops of the parallel (arcs
// normalised, each chained), or none when the offset is impossible: a loop
// that does not close or chain, a closed profile whose parallel encloses an
// area of another sign than the source (turned inside out or vanished), or
// a parallel shrinking a closed profile that holds a loop turned against the
// source (no shrunk outline can hold one).
bool calcularOffsetComValidacao(const Perfil& perfil, double d, bool semArredondamento, std::vector<Perfil>& saida,
                                MemoriaOffset& mem) {
    saida.clear();
    // The work needs the elements in use alone, copied into a lent list.
    Perfil p;
    p.elementosAtivos = emUso(perfil);
    p.elementos = mem.elementos.tomar(static_cast<size_t>(p.elementosAtivos));
    p.elementos.assign(perfil.elementos.begin(), perfil.elementos.begin() + p.elementosAtivos);
    encadearElementosPerfil(p, distanciaEncadeamento);
    const bool fechado = testarPerfilFechado(p);
    const double somaFonte = fechado ? somaDosLacos(p) : 0;
    const double areaFonte = fechado ? areaMedida(somaFonte, limiteDeArea(p)) : 0;
    std::vector<std::vector<Elemento>>& lacos = mem.lacos;
    if (!nucleoLacos(std::move(p), d, fechado, semArredondamento, lacos, mem)) return false;
    saida.reserve(lacos.size());
    double area = 0, somaBruta = 0, limite = 0;
    bool contorno = false;
    for (auto& l : lacos) {
        if (l.empty()) continue;
        Perfil r = perfilComElementos(std::move(l));
        normalizarArcosPerfil(r);
        if (!testarCadeiaContinua(r, fechado)) return false;
        if (fechado && elementoDeContorno(r.elementos[0])) {
            contorno = true;
            const double soma = somaDosLacos(r);
            const double limiteLaco = limiteDeArea(r);
            area += areaMedida(soma, limiteLaco);
            limite += limiteLaco;
            somaBruta += soma;
            // A loop of a shrinking offset turned against its source is
            // cut inside out. The signs are those of the sums themselves:
            // a small hole's loop below the area's least still turns its
            // own way.
            const bool encolhe = sinal(d) != sinal(somaFonte);
            if (encolhe && soma != 0 && sinal(soma) != sinal(somaFonte)) return false;
        }
        saida.push_back(std::move(r));
    }
    // A source under the least measured area still turns its way: its
    // parallel must turn the same way (a tiny part's grown path measures
    // more than it does).
    if (contorno && areaFonte == 0 && somaFonte != 0) {
        if (sinal(somaBruta) != sinal(somaFonte)) return false;
    } else if (contorno && sinal(areaFonte) != sinal(areaMedida(area, limite))) {
        return false;
    }
    return !saida.empty();
}

}  // namespace

size_t memoriaGuardadaOffset() { return memoriaDaLinha().bytes(); }

void calcularOffsetNucleo(const Perfil& perfil, double d, Perfil& resultado, bool fechado, bool semArredondamento) {
    std::vector<std::vector<Elemento>> lacos;
    MemoriaOffset mem;
    if (!nucleoLacos(perfil, d, fechado, semArredondamento, lacos, mem)) lacos.clear();
    resultado = juntarLacos(lacos);
    encadearElementosPerfil(resultado, distanciaEncadeamento);
}

bool calcularLacosParalelos(const Perfil& perfil, double d, std::vector<Perfil>& lacos, bool semArredondamento) {
    if (d == 0) {
        lacos.clear();
        lacos.push_back(perfil);
        return false;
    }
    if (emUso(perfil) > limiteElementosOffset || !std::isfinite(d)) {
        lacos.clear();
        return true;
    }
    const int32_t flags = perfil.flags;
    const EmprestimoDaLinha<MemoriaOffset> mem(memoriaDaLinha(), [](MemoriaOffset& m) { m.aliviar(); });
    // The loops the caller hands back (a caller offsetting outline after
    // outline hands back the last ones) give their lists to the reserve:
    // the next loops are built in them instead of in fresh memory. On a
    // heap that the caller keeps growing, each list freed and allocated
    // again costs a search among the free blocks, which goes out to memory.
    for (Perfil& l : lacos) (*mem).elementos.devolver(l.elementos);
    lacos.clear();
    if (!calcularOffsetComValidacao(perfil, d, semArredondamento, lacos, *mem)) {
        lacos.clear();
        return true;
    }
    for (Perfil& l : lacos) l.flags = flags;
    return false;
}

bool calcularPerfilParalelo(const Perfil& perfil, double d, Perfil& resultado, bool semArredondamento) {
    if (d == 0) return copiaDe(perfil, resultado);
    const int32_t flags = perfil.flags;  // the result may be the source itself
    std::vector<Perfil> lacos;
    Perfil r;
    if (!calcularLacosParalelos(perfil, d, lacos, semArredondamento)) {
        std::vector<std::vector<Elemento>> listas;
        for (Perfil& l : lacos) listas.push_back(tirarElementos(l));
        r = juntarLacos(listas);
        encadearElementosPerfil(r, distanciaEncadeamento);
    } else {
        r.elementosAtivos = 0;
        r.elementos.assign(1, Elemento{});
    }
    r.flags = flags;
    resultado = std::move(r);
    return resultado.elementosAtivos == 0;
}

int32_t inserirElementosCanto(Perfil& perfil, double lado, int32_t tipo, double distanciaLaco, double anguloLimite,
                              const std::function<bool(const std::vector<Elemento>&)>& cabe) {
    const double k = -distanciaLaco * sinal(lado);
    if (k == 0) return 0;
    int32_t recusados = 0;
    std::vector<Elemento> el = elementosEmUso(perfil);
    for (size_t i = 0; i < el.size(); ++i) {
        size_t j = i + 1;
        if (j >= el.size()) {
            Perfil teste = perfilComElementos(el);
            if (!testarPerfilFechado(teste) || el.size() < 2) break;
            j = 0;
        }
        const double a = calcularAnguloEntreElementos(el[i], el[j]);
        if (sinal(a) + sinal(k) != 0 || std::fabs(a) < anguloLimite) continue;
        Elemento e = el[i], nEl = el[j];
        e.raio -= k;
        nEl.raio -= k;
        const Elemento q = pontoDo(2, e);
        const Intersecao x = intersectar(e, nEl, toleranciaGeometrica);
        if (x.n == 0) continue;
        const Elemento xp = x.n >= 2 && distancia(x.x2, q) < distancia(x.x1, q) ? x.x2 : x.x1;
        const Elemento antes = el[i], depois = el[j];
        ajustarFim(el[i], xp);
        ajustarInicio(el[j], xp);
        const Elemento p1 = pontoDo(2, el[i]), p2 = pontoDo(1, el[j]);
        Elemento laco;
        if (tipo == 2) {
            laco.tipo = tipoCirculo;
            laco.x = xp.x;
            laco.y = xp.y;
            laco.raio = k;
            laco.inicio = 0;
            laco.fim = sinal(k) * doisPiSistema;
        } else {
            laco = retaEntre(p1, p2);
        }
        ajustarInicio(laco, p1);
        ajustarFim(laco, p2);
        if (cabe) {
            // What the loop adds: each side from the corner it had to its
            // new end, and the loop.
            Elemento alem = el[i], aquem = el[j];
            ajustarInicio(alem, pontoDo(2, antes));
            ajustarFim(aquem, pontoDo(1, depois));
            if (!cabe({alem, laco, aquem})) {
                el[i] = antes;
                el[j] = depois;
                ++recusados;
                if (j == 0) break;
                continue;
            }
        }
        el.insert(el.begin() + static_cast<std::ptrdiff_t>(i) + 1, laco);
        ++i;  // the walk goes on after the loop
        if (j == 0) break;
    }
    perfil.elementosAtivos = static_cast<int32_t>(el.size());
    perfil.elementos = std::move(el);
    if (perfil.elementos.empty()) perfil.elementos.resize(1);
    return recusados;
}

Elemento ligarElementos(const Elemento& a, const Elemento& b, int32_t minimoIntersecoes, bool centrarNoPonto) {
    const Elemento vazio{};
    auto ehCanto = [](const Elemento& e) { return e.tipo == tipoCirculo && std::fabs(e.raio) <= toleranciaCalculo; };
    if (ehCanto(a) || ehCanto(b)) return vazio;
    const Elemento q = pontoDo(2, a);
    const Intersecao x = intersectar(a, b, toleranciaGeometrica);
    if (!(x.n > minimoIntersecoes)) return vazio;
    const Elemento xp = x.n >= 2 && distancia(x.x2, q) < distancia(x.x1, q) ? x.x2 : x.x1;
    const double sentido = obterSentidoTangentesNoPonto(xp, a, b, true);
    if (sentido == 0) return vazio;
    const double r = sinal(sentido) * toleranciaCalculo;
    Elemento c1, c2;
    const bool tem1 = criarCirculoTangenteDoisElementos(a, b, c1, r, 1) == 0;
    const bool tem2 = criarCirculoTangenteDoisElementos(a, b, c2, r, -1) == 0;
    if (!tem1 && !tem2) return vazio;
    Elemento c = tem1 ? c1 : c2;
    if (tem1 && tem2 && distancia(ponto(c2.x, c2.y), xp) < distancia(ponto(c1.x, c1.y), xp)) c = c2;
    c.tipo = tipoCirculo;
    if (c.raio != 0) {
        if (centrarNoPonto) {
            c.x = xp.x;
            c.y = xp.y;
        }
        const double varredura = std::fabs(c.fim - c.inicio);
        if (varredura < 0.001 || std::fabs(varredura - doisPiSistema) < 0.001) c.raio = 0;
    }
    return c;
}

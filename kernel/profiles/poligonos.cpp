// Polygon approximation of profiles and the containment tests on it.
#include "kernel/profiles/poligonos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/angulos.h"
#include "model/caixa_crescente.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/indice_caixas.h"
#include "kernel/profiles/localizacao_pontos.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"

namespace {

// Samples the intermediate points of an arc: from inicio + s/2 in steps of s
// while the angle has not passed fim - s/4, s the step with the direction of
// the sweep. The count comes from the sweep, so odd angles cannot loop.
template <typename F>
void amostrarArco(const Elemento& arco, double s, double raioAmostra, F&& f) {
    if (!(s != 0) || !std::isfinite(s)) return;
    const double inicio = arco.inicio, fim = arco.fim;
    const double primeiro = inicio + s / 2, limite = fim - s / 4;
    const double passos = std::floor((limite - primeiro) / s);
    if (!std::isfinite(passos) || passos < 0) return;  // no point before the limit
    const int64_t n = std::min<int64_t>(static_cast<int64_t>(passos), limitePontosArco - 1);
    for (int64_t k = 0; k <= n; ++k) {
        const double a = primeiro + static_cast<double>(k) * s;
        if (s > 0 ? !(a < limite) : !(a > limite)) break;
        f(arco.x + raioAmostra * std::cos(a), arco.y + raioAmostra * std::sin(a));
    }
}

// The step of an arc for the table sampling, widened when the arc would give
// more than limitePontosArco points.
double passoLimitado(const Elemento& arco, double h) {
    double s = calcularPassoAngular(arco.raio, h);
    const double varredura = std::fabs(arco.fim - arco.inicio);
    if (std::isfinite(varredura) && varredura / std::fabs(s) > static_cast<double>(limitePontosArco))
        s = (s < 0 ? -varredura : varredura) / static_cast<double>(limitePontosArco);
    return s;
}

// Calls f(x, y) for each point of the segment list of a profile.
template <typename F>
void percorrerSegmentos(const Perfil& perfil, F&& f) {
    for (int32_t i = 0, n = emUso(perfil); i < n; ++i) {
        Elemento e = copiarGeometriaElemento(perfil.elementos[static_cast<size_t>(i)]);
        double x, y;
        if (tipoComoReta(e.tipo)) {
            obterCoordenadasDoElemento(1, e, x, y);
            f(x, y);
            obterCoordenadasDoElemento(2, e, x, y);
            f(x, y);
        } else if (e.tipo == tipoCirculo) {
            normalizarAngulosArco(e);
            obterCoordenadasDoElemento(1, e, x, y);
            f(x, y);
            amostrarArco(e, passoLimitado(e, alturaCordaPoligono), std::fabs(e.raio), [&f](double px, double py) {
                f(px, py);
                f(px, py);
            });
            obterCoordenadasDoElemento(2, e, x, y);
            f(x, y);
        }
    }
}

Elemento pontoLigado(double x, double y, int32_t indice, int32_t laco) {
    Elemento p;
    p.tipo = tipoPonto;
    p.x = x;
    p.y = y;
    p.linhaOrigem = indice - 1;
    p.marca = indice + 1;
    p.definirValorAuxiliar(laco);
    return p;
}

}  // namespace

double calcularPassoAngular(double raio, double h) {
    const double r = std::fabs(raio);
    double s = 1;
    if (r > h) s = 2 * std::atan(std::sqrt(r * r - (r - h) * (r - h)) / (r - h));
    return raio < 0 ? -s : s;
}

void montarPoligono(const Perfil& perfil, PoligonoPerfil& poligono) {
    CaixaCrescente caixa;
    poligono.pontos.clear();
    poligono.pontos.reserve(32);
    percorrerSegmentos(perfil, [&poligono, &caixa](double x, double y) {
        poligono.pontos.push_back({x, y});
        caixa.incluir(x, y);
    });
    caixa.escreverEm(poligono);
    poligono.numPontos = static_cast<int32_t>(poligono.pontos.size());
    poligono.pontos.shrink_to_fit();
}

void calcularPoligonoPerfil(int32_t numero) {
    Documento& d = documentoAtual;
    if (numero < 0 || static_cast<size_t>(numero) >= d.tabelaPerfis.size()) return;
    if (d.tabelaPoligonosPerfis.size() < d.tabelaPerfis.size()) d.tabelaPoligonosPerfis.resize(d.tabelaPerfis.size());
    montarPoligono(d.tabelaPerfis[static_cast<size_t>(numero)], d.tabelaPoligonosPerfis[static_cast<size_t>(numero)]);
    esquecerPoligonoNaContencao(numero);
}

int32_t localizarPontoNoPoligono(const PoligonoPerfil& q, double x, double y) {
    const int32_t n = std::min<int32_t>(q.numPontos, static_cast<int32_t>(q.pontos.size()));
    const double caixa[4] = {q.xMin, q.yMin, q.xMax, q.yMax};
    return localizacao::localizarNosSegmentos(q.pontos.data(), n, caixa, toleranciaGeometrica, x, y);
}

namespace {

// The distance from (x, y) to the segment from a to b.
double distanciaPontoSegmento(double x, double y, const std::array<double, 2>& a, const std::array<double, 2>& b) {
    const double dx = b[0] - a[0], dy = b[1] - a[1], c2 = dx * dx + dy * dy;
    const double t = c2 > 0 ? std::clamp(((x - a[0]) * dx + (y - a[1]) * dy) / c2, 0.0, 1.0) : 0.0;
    return std::hypot(x - a[0] - t * dx, y - a[1] - t * dy);
}

// The least distance from (x, y) to the segments of polygon q (the steps
// between its loops are no part of its outline).
double distanciaAoContorno(const PoligonoPerfil& q, double x, double y) {
    const int32_t n = std::min<int32_t>(q.numPontos, static_cast<int32_t>(q.pontos.size())) & ~1;
    double menor = std::numeric_limits<double>::infinity();
    for (int32_t i = 0; i < n; i += 2)
        menor = std::min(menor, distanciaPontoSegmento(x, y, q.pontos[static_cast<size_t>(i)], q.pontos[static_cast<size_t>(i) + 1]));
    return menor;
}

// The near distance: a point nearer a polygon than twice the chord
// height is asked of the profile itself, so only outlines farther apart
// than that are decided by one point.
double distanciaPerto() { return 2 * alturaCordaPoligono * 1.001 + 2 * toleranciaGeometrica; }

// Whether the segment list is one closed loop for the angle sum: every
// step between segments, the closing one too, shorter than a quarter of
// the near distance, and the steps together too short to turn the sum
// by a quarter turn seen from farther than the near distance.
bool umLaco(const PoligonoPerfil& q, int32_t n) {
    if (n < 2) return false;
    const double limite = distanciaPerto() / 4;
    double soma = 0;
    for (int32_t i = 0; i < n; i += 2) {
        const auto& b = q.pontos[static_cast<size_t>(i) + 1];
        const auto& c = q.pontos[static_cast<size_t>(i + 2 < n ? i + 2 : 0)];
        const double l = std::hypot(c[0] - b[0], c[1] - b[1]);
        if (!(l < limite)) return false;
        if (i + 2 < n) soma += l;
    }
    return soma / (0.75 * distanciaPerto()) < piSistema / 4;
}

double distanciaEntreSegmentos(const PoligonoPerfil& a, uint32_t i, const PoligonoPerfil& b, uint32_t j) {
    const auto& p1 = a.pontos[2 * static_cast<size_t>(i)];
    const auto& p2 = a.pontos[2 * static_cast<size_t>(i) + 1];
    const auto& q1 = b.pontos[2 * static_cast<size_t>(j)];
    const auto& q2 = b.pontos[2 * static_cast<size_t>(j) + 1];
    const auto lado = [](const std::array<double, 2>& o, const std::array<double, 2>& u,
                         const std::array<double, 2>& v) {
        return (u[0] - o[0]) * (v[1] - o[1]) - (u[1] - o[1]) * (v[0] - o[0]);
    };
    const double d1 = lado(p1, p2, q1), d2 = lado(p1, p2, q2), d3 = lado(q1, q2, p1), d4 = lado(q1, q2, p2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
    const auto aoSegmento = [](const std::array<double, 2>& p, const std::array<double, 2>& u,
                               const std::array<double, 2>& v) { return distanciaPontoSegmento(p[0], p[1], u, v); };
    return std::min({aoSegmento(p1, q1, q2), aoSegmento(p2, q1, q2), aoSegmento(q1, p1, p2), aoSegmento(q2, p1, p2)});
}

// The segments of a polygon as a tree of boxes over runs of consecutive
// segments: neighbours along an outline lie close, so the runs' boxes are
// tight. Whether two outlines come within a reach of each other is asked
// by descending both trees together, pairing only the runs whose boxes come
// that near: two rings nested a little apart cost about their segments, not
// the product of their counts, and two far apart a few boxes.
class ArvoreDeSegmentos {
public:
    ArvoreDeSegmentos(const PoligonoPerfil& q, int32_t segmentos) {
        if (segmentos > 0) montar(q, 0, static_cast<uint32_t>(segmentos));
    }

    // Whether some segment of a (over the tree ta) lies within `alcance` of
    // some segment of b (over tb), by distanciaEntreSegmentos.
    static bool perto(const ArvoreDeSegmentos& ta, const PoligonoPerfil& a, const ArvoreDeSegmentos& tb,
                      const PoligonoPerfil& b, double alcance) {
        if (ta.nos_.empty() || tb.nos_.empty()) return false;
        // The boxes are pruned with a margin, so that a pair the measure
        // takes as within the reach is never pruned by rounding.
        const double limite = alcance * (1 + 1e-9) + 1e-9;
        std::vector<std::pair<int32_t, int32_t>> pilha{{0, 0}};
        while (!pilha.empty()) {
            const auto [ia, ib] = pilha.back();
            pilha.pop_back();
            const No& x = ta.nos_[static_cast<size_t>(ia)];
            const No& y = tb.nos_[static_cast<size_t>(ib)];
            if (longe(x.caixa, y.caixa, limite)) continue;
            const bool folhaX = x.filhos[0] < 0, folhaY = y.filhos[0] < 0;
            if (folhaX && folhaY) {
                for (uint32_t s = x.de; s < x.ate; ++s) {
                    const Caixa cs = caixaSegmento(a, s);
                    for (uint32_t t = y.de; t < y.ate; ++t)
                        if (!longe(cs.c, caixaSegmento(b, t).c, limite) && distanciaEntreSegmentos(a, s, b, t) <= alcance)
                            return true;
                }
                continue;
            }
            // The larger box is opened (a leaf never).
            const auto largura = [](const No& no) { return (no.caixa[2] - no.caixa[0]) + (no.caixa[3] - no.caixa[1]); };
            if (!folhaX && (folhaY || largura(x) >= largura(y))) {
                pilha.emplace_back(x.filhos[1], ib);
                pilha.emplace_back(x.filhos[0], ib);
            } else {
                pilha.emplace_back(ia, y.filhos[1]);
                pilha.emplace_back(ia, y.filhos[0]);
            }
        }
        return false;
    }

private:
    static constexpr uint32_t porFolha = 8;
    struct No {
        double caixa[4];  // xMin, yMin, xMax, yMax
        uint32_t de, ate;  // its segments
        int32_t filhos[2];  // -1 in a leaf
    };
    struct Caixa {
        double c[4];
    };
    static Caixa caixaSegmento(const PoligonoPerfil& q, uint32_t s) {
        const auto& u = q.pontos[2 * static_cast<size_t>(s)];
        const auto& v = q.pontos[2 * static_cast<size_t>(s) + 1];
        return {{std::min(u[0], v[0]), std::min(u[1], v[1]), std::max(u[0], v[0]), std::max(u[1], v[1])}};
    }
    // Whether the two boxes lie farther apart than `limite`.
    static bool longe(const double* x, const double* y, double limite) {
        const double dx = std::max({0.0, x[0] - y[2], y[0] - x[2]});
        const double dy = std::max({0.0, x[1] - y[3], y[1] - x[3]});
        return dx > limite || dy > limite || dx * dx + dy * dy > limite * limite;
    }
    int32_t montar(const PoligonoPerfil& q, uint32_t de, uint32_t ate) {
        const auto lugar = static_cast<int32_t>(nos_.size());
        nos_.push_back(No{{0, 0, 0, 0}, de, ate, {-1, -1}});
        double caixa[4];
        if (ate - de <= porFolha) {
            const Caixa primeira = caixaSegmento(q, de);
            std::copy(std::begin(primeira.c), std::end(primeira.c), caixa);
            for (uint32_t s = de + 1; s < ate; ++s) {
                const Caixa c = caixaSegmento(q, s);
                caixa[0] = std::min(caixa[0], c.c[0]), caixa[1] = std::min(caixa[1], c.c[1]);
                caixa[2] = std::max(caixa[2], c.c[2]), caixa[3] = std::max(caixa[3], c.c[3]);
            }
        } else {
            const uint32_t meio = de + (ate - de) / 2;
            const int32_t f0 = montar(q, de, meio);
            const int32_t f1 = montar(q, meio, ate);
            const No& a = nos_[static_cast<size_t>(f0)];
            const No& b = nos_[static_cast<size_t>(f1)];
            caixa[0] = std::min(a.caixa[0], b.caixa[0]), caixa[1] = std::min(a.caixa[1], b.caixa[1]);
            caixa[2] = std::max(a.caixa[2], b.caixa[2]), caixa[3] = std::max(a.caixa[3], b.caixa[3]);
            nos_[static_cast<size_t>(lugar)].filhos[0] = f0;
            nos_[static_cast<size_t>(lugar)].filhos[1] = f1;
        }
        std::copy(std::begin(caixa), std::end(caixa), nos_[static_cast<size_t>(lugar)].caixa);
        return lugar;
    }
    std::vector<No> nos_;
};

// The containment questions of one statement. A polygon asked about is
// given a record once: its point location index, whether it is one closed
// loop, and the cells of a grid its segments pass through (so that two
// polygons whose segments come near each other are known without pairing
// their segments); each pair's answer is kept. A polygon that changes (the
// table rebuilds it, or its points are replaced) is known by its mark and
// gets a fresh record.
//
// Two outlines whose segments all lie farther apart than the near distance
// (twice the chord height, where the answer starts asking the profile
// itself) and that are each one closed loop (their steps between segments
// short against it) are decided by one point each: the angle sum of a
// closed loop is the same all along an outline that never comes near it,
// so every point of the one lies on the same side of the other. The others
// are weighed point by point, each point located through the index.
class MemoriaDeContencao {
public:
    // The record of polygon `numero` of the table as it is now.
    struct Registro {
        uint32_t id = 0;
        // The mark of the polygon the record was made from.
        const void* dados = nullptr;
        int32_t n = 0;
        double caixa[4] = {0, 0, 0, 0};
        std::array<double, 2> primeiro{}, ultimo{};
        std::unique_ptr<LocalizacaoNoPoligono> indice;
        bool umLaco = false;
        bool naGrade = false;
        // The profile's own ray index, for points near the polygon, with
        // the mark of the profile it was built over.
        std::unique_ptr<IndiceRaio> raio;
        const void* perfilDados = nullptr;
        int32_t perfilN = -1;
        double perfilCaixa[4] = {0, 0, 0, 0};
        std::vector<uint64_t> celulas;  // sorted, each once
    };

    Registro& registro(int32_t numero, const PoligonoPerfil& q) {
        const int32_t n = std::min<int32_t>(q.numPontos, static_cast<int32_t>(q.pontos.size()));
        Registro& r = registros_[numero];
        const bool igual = r.id != 0 && r.dados == q.pontos.data() && r.n == n && r.caixa[0] == q.xMin &&
                           r.caixa[1] == q.yMin && r.caixa[2] == q.xMax && r.caixa[3] == q.yMax &&
                           (n == 0 || (r.primeiro == q.pontos[0] && r.ultimo == q.pontos[static_cast<size_t>(n) - 1]));
        if (igual) return r;
        r = Registro{};
        r.id = proximoId_++;
        r.dados = q.pontos.data();
        r.n = n;
        r.caixa[0] = q.xMin;
        r.caixa[1] = q.yMin;
        r.caixa[2] = q.xMax;
        r.caixa[3] = q.yMax;
        if (n > 0) {
            r.primeiro = q.pontos[0];
            r.ultimo = q.pontos[static_cast<size_t>(n) - 1];
        }
        r.umLaco = umLaco(q, n & ~1);
        return r;
    }

    void esquecer(int32_t numero) { registros_.erase(numero); }

    // What a ContencaoNoConjunto found for a list of polygons: keyed by
    // their numbers (ascending, none twice) with their records' ids, the
    // holders of each by their places in the key.
    struct Conjunto {
        std::vector<std::pair<int32_t, uint32_t>> chave;
        std::vector<uint32_t> inicio;
        std::vector<uint32_t> donos;
    };
    const Conjunto* conjunto(const std::vector<std::pair<int32_t, uint32_t>>& chave) const {
        for (const Conjunto& c : conjuntos_)
            if (c.chave == chave) return &c;
        return nullptr;
    }
    // The last two lists are kept: a cut asks about the same outlines from
    // several places, one list after another.
    void guardarConjunto(Conjunto c) {
        if (conjuntos_.size() >= 2) conjuntos_.erase(conjuntos_.begin());
        conjuntos_.push_back(std::move(c));
    }

    // The ray index of the profile (built when first asked, again when the
    // profile is not the one it was built over).
    IndiceRaio* raio(Registro& r, const Perfil* perfil) {
        if (!perfil) return nullptr;
        const int32_t n = emUso(*perfil);
        if (!r.raio || r.perfilDados != perfil->elementos.data() || r.perfilN != n || r.perfilCaixa[0] != perfil->xMin ||
            r.perfilCaixa[1] != perfil->yMin || r.perfilCaixa[2] != perfil->xMax || r.perfilCaixa[3] != perfil->yMax) {
            r.raio = std::make_unique<IndiceRaio>(*perfil);
            r.perfilDados = perfil->elementos.data();
            r.perfilN = n;
            r.perfilCaixa[0] = perfil->xMin;
            r.perfilCaixa[1] = perfil->yMin;
            r.perfilCaixa[2] = perfil->xMax;
            r.perfilCaixa[3] = perfil->yMax;
        }
        return r.raio.get();
    }

    const LocalizacaoNoPoligono& indice(Registro& r, const PoligonoPerfil& q) {
        if (!r.indice) r.indice = std::make_unique<LocalizacaoNoPoligono>(q);
        return *r.indice;
    }

    // Whether some segment of a comes within the near distance of one of b.
    bool perto(Registro& ra, const PoligonoPerfil& a, Registro& rb, const PoligonoPerfil& b) {
        arquivar(ra, a);
        arquivar(rb, b);
        if (!vizinhos_.contains(par(ra.id, rb.id))) return false;
        const Registro& menor = ra.celulas.size() <= rb.celulas.size() ? ra : rb;
        const Registro& outro = &menor == &ra ? rb : ra;
        const PoligonoPerfil& pm = &menor == &ra ? a : b;
        const PoligonoPerfil& po = &menor == &ra ? b : a;
        for (const uint64_t c : menor.celulas) {
            const auto achada = grade_.find(c);
            if (achada == grade_.end()) continue;
            const auto& lista = achada->second.entradas;
            if (std::find(achada->second.ids.begin(), achada->second.ids.end(), outro.id) == achada->second.ids.end())
                continue;
            for (const auto& [idM, sm] : lista) {
                if (idM != menor.id) continue;
                for (const auto& [idO, so] : lista)
                    if (idO == outro.id && distanciaEntreSegmentos(pm, sm, po, so) <= distanciaPerto()) return true;
            }
        }
        return false;
    }

    bool* resposta(uint32_t a, uint32_t b) {
        const auto achada = pares_.find((static_cast<uint64_t>(a) << 32) | b);
        return achada == pares_.end() ? nullptr : &achada->second;
    }
    void guardar(uint32_t a, uint32_t b, bool dentro) { pares_[(static_cast<uint64_t>(a) << 32) | b] = dentro; }

private:
    // Files the polygon's segments in the cells they pass through, each
    // grown by half the near distance: two segments within it share a cell.
    // A long segment is filed piece by piece, so that a long diagonal takes
    // the cells along it, not those of its box.
    void arquivar(Registro& r, const PoligonoPerfil& q) {
        if (r.naGrade) return;
        r.naGrade = true;
        const double lado = 2 * distanciaPerto(), meia = distanciaPerto() / 2;
        const auto chaveCelula = [](int64_t i, int64_t j) {
            return (static_cast<uint64_t>(static_cast<uint32_t>(i)) << 32) | static_cast<uint32_t>(j);
        };
        const int32_t n = r.n & ~1;
        for (int32_t i = 0; i + 1 < n; i += 2) {
            const auto& u = q.pontos[static_cast<size_t>(i)];
            const auto& v = q.pontos[static_cast<size_t>(i) + 1];
            const double comprimento = std::hypot(v[0] - u[0], v[1] - u[1]);
            if (!std::isfinite(comprimento)) continue;
            const int64_t pedacos = std::clamp<int64_t>(static_cast<int64_t>(comprimento / lado) + 1, 1, 1 << 20);
            for (int64_t k = 0; k < pedacos; ++k) {
                const double t0 = static_cast<double>(k) / static_cast<double>(pedacos);
                const double t1 = static_cast<double>(k + 1) / static_cast<double>(pedacos);
                const double x0 = u[0] + t0 * (v[0] - u[0]), y0 = u[1] + t0 * (v[1] - u[1]);
                const double x1 = u[0] + t1 * (v[0] - u[0]), y1 = u[1] + t1 * (v[1] - u[1]);
                const auto ix0 = static_cast<int64_t>(std::floor((std::min(x0, x1) - meia) / lado));
                const auto ix1 = static_cast<int64_t>(std::floor((std::max(x0, x1) + meia) / lado));
                const auto iy0 = static_cast<int64_t>(std::floor((std::min(y0, y1) - meia) / lado));
                const auto iy1 = static_cast<int64_t>(std::floor((std::max(y0, y1) + meia) / lado));
                for (int64_t cx = ix0; cx <= ix1; ++cx)
                    for (int64_t cy = iy0; cy <= iy1; ++cy) {
                        const uint64_t c = chaveCelula(cx, cy);
                        Celula& celula = grade_[c];
                        const std::pair<uint32_t, uint32_t> entrada{r.id, static_cast<uint32_t>(i / 2)};
                        if (celula.entradas.empty() || celula.entradas.back() != entrada) celula.entradas.push_back(entrada);
                        // Each polygon that shares a cell with it is its
                        // neighbour, whichever was filed first.
                        if (std::find(celula.ids.begin(), celula.ids.end(), r.id) == celula.ids.end()) {
                            for (const uint32_t outro : celula.ids) vizinhos_.insert(par(outro, r.id));
                            celula.ids.push_back(r.id);
                        }
                        r.celulas.push_back(c);
                    }
            }
        }
        std::sort(r.celulas.begin(), r.celulas.end());
        r.celulas.erase(std::unique(r.celulas.begin(), r.celulas.end()), r.celulas.end());
    }

    std::unordered_map<int32_t, Registro> registros_;
    uint32_t proximoId_ = 1;
    static uint64_t par(uint32_t a, uint32_t b) {
        return (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
    }
    // A cell of the grid: the polygons with a segment in it, and each
    // such segment (polygon, segment).
    struct Celula {
        std::vector<uint32_t> ids;
        std::vector<std::pair<uint32_t, uint32_t>> entradas;
    };
    std::unordered_map<uint64_t, Celula> grade_;
    // The pairs of polygons that share a cell.
    std::unordered_set<uint64_t> vizinhos_;
    std::unordered_map<uint64_t, bool> pares_;
    std::vector<Conjunto> conjuntos_;
};

thread_local int32_t memoriasContencao = 0;  // MemoriaContencao alive on the thread
thread_local std::unique_ptr<MemoriaDeContencao> memoriaContencao;

// Whether polygon a (profile p) lies inside polygon b (profile q), the
// boxes known to overlap; `memoria` (with the records of both) when the
// polygons are located through their indexes.
bool poligonoDentroDePoligono(int32_t p, int32_t q, const PoligonoPerfil& a, const PoligonoPerfil& b, int32_t na,
                              int32_t nb, MemoriaDeContencao* memoria, MemoriaDeContencao::Registro* ra,
                              MemoriaDeContencao::Registro* rb, bool sabidoPerto) {
    const Documento& d = documentoAtual;
    const LocalizacaoNoPoligono* indiceA = nullptr;
    const LocalizacaoNoPoligono* indiceB = nullptr;
    if (memoria) {
        indiceA = &memoria->indice(*ra, a);
        indiceB = &memoria->indice(*rb, b);
        // Two single loops whose segments never come near each other: one
        // point of each decides (see MemoriaDeContencao).
        if (!sabidoPerto && ra->umLaco && rb->umLaco && !memoria->perto(*ra, a, *rb, b)) {
            const int32_t lugarA = indiceB->localizar(a.pontos[0][0], a.pontos[0][1]);
            if (lugarA < 0) return false;
            if (lugarA > 0) {
                const double x = b.pontos[0][0], y = b.pontos[0][1];
                const int32_t lugarB = indiceA->localizar(x, y);
                if (lugarB < 0) return true;
                if (lugarB > 0 && x > a.xMin && x < a.xMax && y > a.yMin && y < a.yMax) return false;
            }
            // A point on the other's outline cannot happen this far apart;
            // should rounding say so, the points decide one by one.
        }
    }
    // The outline as a whole decides, never one of its points: p lies inside
    // q when none of its points lies outside q and one lies inside, and no
    // point of q lies inside p. Two outlines that overlap by a sliver (a
    // part whose first corner lies a hair inside its neighbour) hold points
    // of each other and lie outside each other elsewhere: neither holds the
    // other, and each is a part, cut with its kerf outside it, which the
    // cut then finds too near the other. A point on the other's outline
    // decides nothing.
    //
    // A point near the other's outline may lie on the wrong side of a
    // chord: where two outlines share an arc (two parts drawn side by side
    // along one curve), each polygon samples it at angles of its own, and
    // the points of one on the arc fall inside the other's chords, which lie
    // up to the chord height off the arc (an arc's last chord, up to a step
    // and a quarter long, some 1.6 times that). A point within twice the
    // chord height of the other polygon is therefore asked of the other's
    // profile itself, its arcs exact. Where every point of p lies on q's
    // outline (a part whose corners all lie on the arc it shares), the
    // middles of p's segments are asked the same way. The points on the
    // outline are weighed up to a bound, so that two outlines drawn over
    // each other cost no more than that.
    constexpr int32_t pontosNoContorno = 256;
    const auto perfilDe = [&d](int32_t numero) -> const Perfil* {
        return numero < static_cast<int64_t>(d.tabelaPerfis.size()) &&
                       d.tabelaPerfis[static_cast<size_t>(numero)].elementosAtivos > 0
                   ? &d.tabelaPerfis[static_cast<size_t>(numero)]
                   : nullptr;
    };
    // A polygon of lines alone is its outline exactly (the steps across
    // misses between pieces are no part of it): only a profile with arcs is
    // asked again, which costs a walk of its elements for each point.
    const auto comArcos = [](const Perfil* perfil) -> const Perfil* {
        if (!perfil) return nullptr;
        for (int32_t k = 0, n = emUso(*perfil); k < n; ++k)
            if (perfil->elementos[static_cast<size_t>(k)].tipo == tipoCirculo) return perfil;
        return nullptr;
    };
    const Perfil* perfilP = comArcos(perfilDe(p));
    const Perfil* perfilQ = comArcos(perfilDe(q));
    int32_t noContorno = 0;
    // 1 inside, -1 outside, 0 on the outline, 2 the bound reached.
    // The profiles' ray indexes, made when a point first comes near.
    IndiceRaio* raioP = nullptr;
    IndiceRaio* raioQ = nullptr;
    const auto raioDe = [&](const Perfil* perfil) -> IndiceRaio* {
        if (!memoria || !perfil) return nullptr;
        IndiceRaio*& r = perfil == perfilP ? raioP : raioQ;
        if (!r) r = memoria->raio(perfil == perfilP ? *ra : *rb, perfil);
        return r;
    };
    const auto decidir = [&noContorno, &raioDe](const PoligonoPerfil& poligono, const LocalizacaoNoPoligono* indice,
                                                const Perfil* perfil, double x, double y) {
        const int32_t lugar = indice ? indice->localizar(x, y) : localizarPontoNoPoligono(poligono, x, y);
        if (lugar == 0) return ++noContorno == pontosNoContorno ? 2 : 0;
        if (!perfil) return lugar;
        const double limite = 2 * alturaCordaPoligono;
        if ((indice ? indice->distanciaAoContorno(x, y, limite) : distanciaAoContorno(poligono, x, y)) > limite)
            return lugar;
        Elemento ponto;
        ponto.tipo = tipoPonto;
        ponto.x = x;
        ponto.y = y;
        bool sobre = false;
        const bool dentro = testarPontoNoPerfilPorRaio(ponto, *perfil, sobre, raioDe(perfil));
        if (sobre) return ++noContorno == pontosNoContorno ? 2 : 0;
        return dentro ? 1 : -1;
    };
    bool algumDentro = false;
    for (int32_t i = 0; i < na; ++i) {
        const int32_t lugar =
            decidir(b, indiceB, perfilQ, a.pontos[static_cast<size_t>(i)][0], a.pontos[static_cast<size_t>(i)][1]);
        if (lugar == 2 || lugar < 0) return false;
        algumDentro = algumDentro || lugar > 0;
    }
    for (int32_t i = 0; !algumDentro && i + 1 < na; i += 2) {
        const auto& u = a.pontos[static_cast<size_t>(i)];
        const auto& v = a.pontos[static_cast<size_t>(i) + 1];
        const int32_t lugar = decidir(b, indiceB, perfilQ, (u[0] + v[0]) / 2, (u[1] + v[1]) / 2);
        if (lugar == 2 || lugar < 0) return false;
        algumDentro = lugar > 0;
    }
    if (!algumDentro) return false;
    // Every point of p inside q or on it: q may still reach into p between
    // two of p's points (a notch of q across a side of p).
    for (int32_t i = 0; i < nb; ++i) {
        const double x = b.pontos[static_cast<size_t>(i)][0], y = b.pontos[static_cast<size_t>(i)][1];
        if (x <= a.xMin || x >= a.xMax || y <= a.yMin || y >= a.yMax) continue;
        if (decidir(a, indiceA, perfilP, x, y) == 1) return false;
    }
    return true;
}

// Polygons this small are weighed point by point by the walk: filing them
// costs more than it saves.
constexpr int32_t pontosSemIndice = 64;

}  // namespace

MemoriaContencao::MemoriaContencao() {
    if (memoriasContencao++ == 0) memoriaContencao = std::make_unique<MemoriaDeContencao>();
}

MemoriaContencao::~MemoriaContencao() {
    if (--memoriasContencao == 0) memoriaContencao.reset();
}

void esquecerPoligonoNaContencao(int32_t numero) {
    if (memoriaContencao) memoriaContencao->esquecer(numero);
}

namespace {

// testarPoligonoDentroDePoligono; with `sabidoPerto` the caller knows the
// two come near each other, and the memory does not look again.
bool testarDentro(int32_t p, int32_t q, bool sabidoPerto) {
    const Documento& d = documentoAtual;
    const int64_t tamanho = static_cast<int64_t>(d.tabelaPoligonosPerfis.size());
    if (p < 0 || q < 0 || p >= tamanho || q >= tamanho) return false;
    const PoligonoPerfil& a = d.tabelaPoligonosPerfis[static_cast<size_t>(p)];
    const PoligonoPerfil& b = d.tabelaPoligonosPerfis[static_cast<size_t>(q)];
    const int32_t na = std::min<int32_t>(a.numPontos, static_cast<int32_t>(a.pontos.size()));
    const int32_t nb = std::min<int32_t>(b.numPontos, static_cast<int32_t>(b.pontos.size()));
    if (na < 1 || nb < 2) return false;
    if (!(a.xMax > b.xMin && a.xMin < b.xMax && a.yMax > b.yMin && a.yMin < b.yMax)) return false;
    // Within a statement that keeps its containment memory, large polygons
    // are located through their indexes and each pair is answered once.
    MemoriaDeContencao* memoria = memoriaContencao.get();
    if (memoria && na + nb <= 2 * pontosSemIndice) memoria = nullptr;
    MemoriaDeContencao::Registro* ra = memoria ? &memoria->registro(p, a) : nullptr;
    MemoriaDeContencao::Registro* rb = memoria ? &memoria->registro(q, b) : nullptr;
    if (memoria) {
        if (const bool* r = memoria->resposta(ra->id, rb->id)) return *r;
    }
    const bool dentro = poligonoDentroDePoligono(p, q, a, b, na, nb, memoria, ra, rb, sabidoPerto);
    if (memoria) memoria->guardar(ra->id, rb->id, dentro);
    return dentro;
}

}  // namespace

bool testarPoligonoDentroDePoligono(int32_t p, int32_t q) { return testarDentro(p, q, false); }

namespace {

// The four directions a ray of ContencaoNoConjunto may take, as the frame
// (u along the ray, v across it) each reads a point in: along x, along y
// and along the two diagonals (these scaled by sqrt 2, which no crossing
// test minds). Each vertex is turned once, so the two edges that share it
// see the same coordinates and a ray through it is counted once.
inline void girar(int32_t direcao, double x, double y, double& u, double& v) {
    switch (direcao) {
        case 0: u = x, v = y; break;
        case 1: u = y, v = -x; break;
        case 2: u = x + y, v = y - x; break;
        default: u = x - y, v = x + y; break;
    }
}

// Puts a list of places in a list of m in ascending order, each once. A list
// that holds a good part of the places (an outline held by most of those
// nested round it) is marked in `marcas` and read back in order, which costs
// the list's length and m, not a sort.
template <class T>
void ordenarLugares(std::vector<T>& lista, size_t m, std::vector<char>& marcas) {
    if (lista.size() * 16 < m) {
        std::sort(lista.begin(), lista.end());
        lista.erase(std::unique(lista.begin(), lista.end()), lista.end());
        return;
    }
    marcas.assign(m, 0);
    for (const T k : lista) marcas[static_cast<size_t>(k)] = 1;
    lista.clear();
    for (size_t k = 0; k < m; ++k)
        if (marcas[k]) lista.push_back(static_cast<T>(k));
}

}  // namespace

ContencaoNoConjunto::ContencaoNoConjunto(std::span<const int32_t> numeros, IndiceCaixas* indiceDaLista) {
    const Documento& d = documentoAtual;
    const size_t m = numeros.size();
    inicio_.assign(m + 1, 0);
    if (m == 0) return;
    const auto tamanhoTabela = static_cast<int64_t>(d.tabelaPoligonosPerfis.size());
    // Within a statement that keeps its containment memory, a list of the
    // same polygons (none named twice, none changed since) is answered from
    // what was found for it before.
    MemoriaDeContencao* memoria = memoriaContencao.get();
    std::vector<std::pair<int32_t, uint32_t>> chave;
    std::vector<uint32_t> lugarNaChave;  // each place's entry in the key
    if (memoria) {
        std::vector<std::pair<int32_t, uint32_t>> ordem;
        for (size_t i = 0; i < m; ++i) ordem.emplace_back(numeros[i], static_cast<uint32_t>(i));
        std::sort(ordem.begin(), ordem.end());
        lugarNaChave.assign(m, 0);
        for (size_t k = 0; k < ordem.size() && memoria; ++k) {
            const int32_t numero = ordem[k].first;
            if (k > 0 && ordem[k - 1].first == numero) memoria = nullptr;
            if (!memoria) break;
            uint32_t id = 0;
            if (numero >= 0 && numero < tamanhoTabela)
                id = memoria->registro(numero, d.tabelaPoligonosPerfis[static_cast<size_t>(numero)]).id;
            chave.emplace_back(numero, id);
            lugarNaChave[ordem[k].second] = static_cast<uint32_t>(k);
        }
    }
    if (memoria) {
        if (const MemoriaDeContencao::Conjunto* guardado = memoria->conjunto(chave)) {
            // Each holder's number is found in the key, which gives its place.
            std::vector<uint32_t> lugarDaEntrada(m);
            for (size_t i = 0; i < m; ++i) lugarDaEntrada[lugarNaChave[i]] = static_cast<uint32_t>(i);
            std::vector<int32_t> lista;
            std::vector<char> marcas;
            for (size_t i = 0; i < m; ++i) {
                const uint32_t k = lugarNaChave[i];
                lista.clear();
                for (uint32_t t = guardado->inicio[k]; t < guardado->inicio[k + 1]; ++t)
                    lista.push_back(static_cast<int32_t>(lugarDaEntrada[guardado->donos[t]]));
                ordenarLugares(lista, m, marcas);
                donos_.insert(donos_.end(), lista.begin(), lista.end());
                inicio_[i + 1] = static_cast<uint32_t>(donos_.size());
            }
            return;
        }
    }
    std::vector<const PoligonoPerfil*> poligono(m, nullptr);
    std::vector<int32_t> pontos(m, 0);
    for (size_t i = 0; i < m; ++i) {
        const int32_t numero = numeros[i];
        if (numero < 0 || numero >= tamanhoTabela) continue;
        const PoligonoPerfil& q = d.tabelaPoligonosPerfis[static_cast<size_t>(numero)];
        pontos[i] = std::min<int32_t>(q.numPontos, static_cast<int32_t>(q.pontos.size()));
        if (pontos[i] >= 1) poligono[i] = &q;
    }
    // A number listed twice is asked pair by pair, as is a polygon that is
    // not one closed loop (or has points that are not finite): those pairs
    // are few, and the test itself answers them.
    std::vector<char> laco(m, 0);
    {
        std::vector<std::pair<int32_t, uint32_t>> ordem;
        for (size_t i = 0; i < m; ++i)
            if (poligono[i]) ordem.emplace_back(numeros[i], static_cast<uint32_t>(i));
        std::sort(ordem.begin(), ordem.end());
        for (size_t k = 0; k < ordem.size(); ++k) {
            const bool repetido = (k > 0 && ordem[k - 1].first == ordem[k].first) ||
                                  (k + 1 < ordem.size() && ordem[k + 1].first == ordem[k].first);
            const size_t i = ordem[k].second;
            laco[i] = !repetido && pontos[i] >= 2 && umLaco(*poligono[i], pontos[i] & ~1);
        }
    }
    // The answers: the places of the holders of each.
    std::vector<std::vector<uint32_t>> donos(m);
    const auto perguntar = [&](size_t i, size_t j, bool sabidoPerto = false) {
        if (testarDentro(numeros[i], numeros[j], sabidoPerto)) donos[i].push_back(static_cast<uint32_t>(j));
    };
    // The pairs with a polygon that is not one loop: each against those
    // whose boxes meet its own, both ways.
    {
        std::vector<CaixaIndice> caixas(m, CaixaIndice{1, 1, 0, 0});
        bool algum = false;
        for (size_t i = 0; i < m; ++i) {
            if (!poligono[i]) continue;
            caixas[i] = {poligono[i]->xMin, poligono[i]->yMin, poligono[i]->xMax, poligono[i]->yMax};
            algum = algum || !laco[i];
        }
        if (algum) {
            std::optional<IndiceCaixas> proprio;
            if (!indiceDaLista) proprio.emplace(caixas);
            IndiceCaixas& indice = indiceDaLista ? *indiceDaLista : *proprio;
            for (size_t i = 0; i < m; ++i) {
                if (!poligono[i] || laco[i]) continue;
                indice.consultar(caixas[i], [&](int32_t k) {
                    const auto j = static_cast<size_t>(k);
                    if (j == i || !poligono[j]) return;
                    perguntar(i, j);
                    perguntar(j, i);
                });
            }
        }
    }
    // The loops far from each other: the first point of each is located in
    // every loop at once by a ray against all their edges (segments and the
    // steps between them, the closing one too), the crossings counted per
    // loop: a loop whose count does not come to 0 winds round the point. Of
    // the directions the ray may take, the one whose line meets the fewest
    // edges is taken (a ray along long diagonal parts meets few). The
    // edges within the near distance of the point are met on the way: a
    // loop that near the point is asked of the test.
    const double perto = distanciaPerto();
    struct Aresta {
        double au, av, bu, bv;  // turned
        double ax, ay, bx, by;  // as drawn
        uint32_t dono;
    };
    struct Direcao {
        std::vector<Aresta> arestas;
        localizacao::FaixasDeAltura faixas;
        std::vector<double> baixos, altos;  // sorted, to count the edges a band meets
    };
    size_t totalLacos = 0;
    for (size_t i = 0; i < m; ++i) totalLacos += laco[i] ? 1 : 0;
    if (totalLacos >= 2) {
        std::array<Direcao, 4> direcoes;
        // The diagonal frames are scaled by sqrt 2: so is the band.
        const std::array<double, 4> escala = {1, 1, std::numbers::sqrt2, std::numbers::sqrt2};
        // The ray's index is made when a point first needs it, along the
        // direction across which the edges spread least; the second least
        // only once a point's band meets an eighth of all the edges there
        // (parts drawn along two diagonals), a ray along the other two
        // meeting more. Long contours round each other meet some edges of
        // each in any direction: one direction serves them. Whichever
        // direction a ray takes, it finds the same loops near its point and
        // the same crossings, so the answers do not depend on the choice.
        std::array<int32_t, 2> usadas = {0, 1};
        int32_t direcoesProntas = 0;
        size_t arestasParaSegundaDirecao = 512;
        const auto indexarDirecao = [&](int32_t dir) {
            Direcao& direcao = direcoes[static_cast<size_t>(dir)];
            std::vector<double> baixos, altos;
            for (size_t i = 0; i < m; ++i) {
                if (!laco[i]) continue;
                const PoligonoPerfil& q = *poligono[i];
                const int32_t n = pontos[i] & ~1;
                double uAnterior = 0, vAnterior = 0, xAnterior = 0, yAnterior = 0;
                for (int32_t k = 0; k <= n; ++k) {
                    const auto& p = q.pontos[static_cast<size_t>(k < n ? k : 0)];
                    double u, v;
                    girar(dir, p[0], p[1], u, v);
                    // Segment k - 1 .. k (odd k) or the step before point k
                    // (even k, k = n the closing one); a step of no length
                    // crosses nothing.
                    if (k > 0 && !(k % 2 == 0 && p[0] == xAnterior && p[1] == yAnterior)) {
                        direcao.arestas.push_back(
                            {uAnterior, vAnterior, u, v, xAnterior, yAnterior, p[0], p[1], static_cast<uint32_t>(i)});
                        baixos.push_back(std::min(vAnterior, v));
                        altos.push_back(std::max(vAnterior, v));
                    }
                    uAnterior = u, vAnterior = v, xAnterior = p[0], yAnterior = p[1];
                }
            }
            direcao.baixos = baixos;
            direcao.altos = altos;
            direcao.faixas.indexar(std::move(baixos), std::move(altos));
        };
        // The band's count of edges in a direction, from its sorted ends.
        const auto arestasNaFaixa = [&](int32_t dir, double v, double faixa) {
            const Direcao& direcao = direcoes[static_cast<size_t>(dir)];
            return static_cast<size_t>(std::upper_bound(direcao.baixos.begin(), direcao.baixos.end(), v + faixa) -
                                       direcao.baixos.begin()) -
                   static_cast<size_t>(std::lower_bound(direcao.altos.begin(), direcao.altos.end(), v - faixa) -
                                       direcao.altos.begin());
        };
        const auto prepararRaios = [&]() {
            if (direcoesProntas > 0) return;
            direcoesProntas = 1;
            std::array<double, 4> largura{};
            for (size_t i = 0; i < m; ++i) {
                if (!laco[i]) continue;
                const PoligonoPerfil& q = *poligono[i];
                const int32_t n = pontos[i] & ~1;
                for (int32_t k = 0; k < n; ++k) {
                    const auto& a = q.pontos[static_cast<size_t>(k)];
                    const auto& b = q.pontos[static_cast<size_t>(k + 1 < n ? k + 1 : 0)];
                    const double dx = std::fabs(b[0] - a[0]), dy = std::fabs(b[1] - a[1]);
                    largura[0] += dy;
                    largura[1] += dx;
                    largura[2] += std::fabs((b[1] - a[1]) - (b[0] - a[0])) / std::numbers::sqrt2;
                    largura[3] += std::fabs((b[0] - a[0]) + (b[1] - a[1])) / std::numbers::sqrt2;
                }
            }
            std::array<int32_t, 4> ordemDirecoes = {0, 1, 2, 3};
            std::stable_sort(ordemDirecoes.begin(), ordemDirecoes.end(),
                             [&largura](int32_t a, int32_t b) { return largura[static_cast<size_t>(a)] < largura[static_cast<size_t>(b)]; });
            usadas = {ordemDirecoes[0], ordemDirecoes[1]};
            indexarDirecao(usadas[0]);
            arestasParaSegundaDirecao =
                std::max(arestasParaSegundaDirecao, direcoes[static_cast<size_t>(usadas[0])].arestas.size() / 8);
        };
        const auto prepararSegundaDirecao = [&]() {
            if (direcoesProntas > 1) return;
            direcoesProntas = 2;
            indexarDirecao(usadas[1]);
            for (const int32_t dir : usadas) {
                Direcao& direcao = direcoes[static_cast<size_t>(dir)];
                std::sort(direcao.baixos.begin(), direcao.baixos.end());
                std::sort(direcao.altos.begin(), direcao.altos.end());
            }
        };
        // Each loop's centre (the middle of its box), the farthest its
        // points lie from it and the least distance from it to its edges:
        // two loops whose outlines these keep farther apart than the near
        // distance are far without pairing their segments.
        std::vector<std::array<double, 2>> centro(m);
        std::vector<double> raioMaior(m, 0), raioMenor(m, 0);
        for (size_t i = 0; i < m; ++i) {
            if (!laco[i]) continue;
            const PoligonoPerfil& q = *poligono[i];
            centro[i] = {(q.xMin + q.xMax) / 2, (q.yMin + q.yMax) / 2};
            const int32_t n = pontos[i] & ~1;
            double maior = 0, menor = std::numeric_limits<double>::infinity();
            for (int32_t k = 0; k < n; ++k) {
                const auto& a = q.pontos[static_cast<size_t>(k)];
                const auto& b = q.pontos[static_cast<size_t>(k + 1 < n ? k + 1 : 0)];
                maior = std::max(maior, std::hypot(a[0] - centro[i][0], a[1] - centro[i][1]));
                menor = std::min(menor, distanciaPontoSegmento(centro[i][0], centro[i][1], a, b));
            }
            raioMaior[i] = maior;
            raioMenor[i] = menor;
        }
        // Each loop's segment tree, made when its segments are first paired.
        std::vector<std::unique_ptr<ArvoreDeSegmentos>> arvores(m);
        const auto arvore = [&](size_t i) -> const ArvoreDeSegmentos& {
            if (!arvores[i]) arvores[i] = std::make_unique<ArvoreDeSegmentos>(*poligono[i], pontos[i] / 2);
            return *arvores[i];
        };
        const auto juntos = [&](size_t i, size_t j) {
            // The bound only spares the segments' pairing where it leaves
            // twice the near distance: a last digit of it changes nothing.
            const double dx = centro[i][0] - centro[j][0], dy = centro[i][1] - centro[j][1];
            const double centros = std::sqrt(dx * dx + dy * dy);
            const double folga = std::max(raioMenor[j] - centros - raioMaior[i], raioMenor[i] - centros - raioMaior[j]);
            if (folga > 2 * perto) return false;
            return ArvoreDeSegmentos::perto(arvore(i), *poligono[i], arvore(j), *poligono[j], perto);
        };
        std::vector<std::vector<uint32_t>> brutos(m);  // the far loops round each loop's first point
        std::vector<std::vector<uint32_t>> pertoDoPonto(m);  // the loops near it
        std::vector<int32_t> voltas(m, 0);
        std::vector<char> tocado(m, 0), proximo(m, 0);
        std::vector<uint32_t> tocados;
        // A point that few loops' boxes come near (parts on a sheet, a hole
        // in its part) is located in each of those through its own index,
        // not by a ray that would cross the sheet; only a point inside many
        // boxes (nested outlines) takes the ray.
        constexpr size_t caixasPorPonto = 16;
        std::vector<CaixaIndice> caixasLacos(m, CaixaIndice{1, 1, 0, 0});
        for (size_t i = 0; i < m; ++i)
            if (laco[i]) caixasLacos[i] = {poligono[i]->xMin, poligono[i]->yMin, poligono[i]->xMax, poligono[i]->yMax};
        IndiceCaixas indiceLacos(caixasLacos);
        std::vector<std::unique_ptr<LocalizacaoNoPoligono>> localizacoes(m);
        std::vector<uint32_t> emVolta;
        const double pertoComSaltos = 1.25 * perto;
        for (size_t i = 0; i < m; ++i) {
            if (!laco[i]) continue;
            const auto& p = poligono[i]->pontos[0];
            emVolta.clear();
            const bool muitas = indiceLacos.consultarAte(
                {p[0] - pertoComSaltos, p[1] - pertoComSaltos, p[0] + pertoComSaltos, p[1] + pertoComSaltos},
                [&](int32_t k) {
                    if (static_cast<size_t>(k) != i) emVolta.push_back(static_cast<uint32_t>(k));
                    return emVolta.size() > caixasPorPonto;
                });
            if (!muitas) {
                // A step between segments is shorter than a quarter of the near
                // distance: a point farther than that and a quarter from the
                // segments is farther than the near distance from every edge.
                for (const uint32_t j : emVolta) {
                    if (!localizacoes[j]) localizacoes[j] = std::make_unique<LocalizacaoNoPoligono>(*poligono[j]);
                    const LocalizacaoNoPoligono& local = *localizacoes[j];
                    if (local.distanciaAoContorno(p[0], p[1], pertoComSaltos) <= pertoComSaltos)
                        pertoDoPonto[i].push_back(j);
                    else if (local.localizar(p[0], p[1]) > 0)
                        brutos[i].push_back(j);
                }
            } else {
                prepararRaios();
                int32_t melhor = usadas[0];
                if (direcoesProntas > 1) {
                    size_t menos = std::numeric_limits<size_t>::max();
                    for (const int32_t dir : usadas) {
                        double u, v;
                        girar(dir, p[0], p[1], u, v);
                        const size_t quantas = arestasNaFaixa(dir, v, perto * escala[static_cast<size_t>(dir)]);
                        if (quantas < menos) menos = quantas, melhor = dir;
                    }
                }
                const Direcao& direcao = direcoes[static_cast<size_t>(melhor)];
                double u, v;
                girar(melhor, p[0], p[1], u, v);
                const double faixa = perto * escala[static_cast<size_t>(melhor)];
                size_t vistas = 0;
                direcao.faixas.consultar(v - faixa, v + faixa, [&](uint32_t k) {
                    const Aresta& a = direcao.arestas[k];
                    ++vistas;
                    if (a.dono == i) return;
                    if (!tocado[a.dono]) tocado[a.dono] = 1, tocados.push_back(a.dono);
                    voltas[a.dono] += localizacao::cruzamentoDaAresta(u, v, a.au, a.av, a.bu, a.bv);
                    // An edge within the near distance of the point comes
                    // within the band's width of it along the ray too.
                    if (!proximo[a.dono] && std::min(a.au, a.bu) <= u + faixa && std::max(a.au, a.bu) >= u - faixa &&
                        distanciaPontoSegmento(p[0], p[1], {a.ax, a.ay}, {a.bx, a.by}) <= perto)
                        proximo[a.dono] = 1;
                });
                for (const uint32_t j : tocados) {
                    if (proximo[j])
                        pertoDoPonto[i].push_back(j);
                    else if (voltas[j] != 0)
                        brutos[i].push_back(j);
                    voltas[j] = 0;
                    tocado[j] = proximo[j] = 0;
                }
                tocados.clear();
                if (vistas > arestasParaSegundaDirecao) prepararSegundaDirecao();
            }
            for (const uint32_t j : pertoDoPonto[i]) perguntar(i, j, true);
            std::sort(pertoDoPonto[i].begin(), pertoDoPonto[i].end());
        }
        // Each loop's list of far loops round its point is sorted when first
        // searched: nested outlines search few of them.
        std::vector<char> ordenado(m, 0);
        const auto emVoltaDoPonto = [&](size_t j, uint32_t i) {
            if (!ordenado[j]) ordenado[j] = 1, std::sort(brutos[j].begin(), brutos[j].end());
            return std::binary_search(brutos[j].begin(), brutos[j].end(), i) ||
                   std::binary_search(pertoDoPonto[j].begin(), pertoDoPonto[j].end(), i);
        };
        // Loop i lies in loop j when j winds round i's first point and i not
        // round j's, the two far from each other; where each winds round
        // the other's point (loops that run over themselves), or the two
        // come near each other, the test decides, as it does without this.
        for (size_t i = 0; i < m; ++i)
            for (const uint32_t j : brutos[i]) {
                if (juntos(i, j)) {
                    perguntar(i, j, true);
                    continue;
                }
                // Whether j's point lies in i is known from j's own question:
                // near i, the test decides. A loop winds round no point
                // outside its box, and a point near it lies within the near
                // distance and a quarter of its box: j's point farther out
                // is neither (the outer of two nested loops, mostly).
                const PoligonoPerfil& a = *poligono[i];
                const auto& q = poligono[j]->pontos[0];
                const double margem = 2 * perto;
                const bool foraDaCaixa = !(q[0] >= a.xMin - margem && q[0] <= a.xMax + margem &&
                                           q[1] >= a.yMin - margem && q[1] <= a.yMax + margem);
                if (foraDaCaixa || !emVoltaDoPonto(j, static_cast<uint32_t>(i))) {
                    donos[i].push_back(j);
                    continue;
                }
                if (q[0] > a.xMin && q[0] < a.xMax && q[1] > a.yMin && q[1] < a.yMax) continue;
                perguntar(i, j);
            }
    }
    std::vector<char> marcas;
    for (size_t i = 0; i < m; ++i) {
        std::vector<uint32_t>& lista = donos[i];
        ordenarLugares(lista, m, marcas);
        donos_.insert(donos_.end(), lista.begin(), lista.end());
        inicio_[i + 1] = static_cast<uint32_t>(donos_.size());
        std::vector<uint32_t>().swap(lista);
    }
    if (memoria) {
        MemoriaDeContencao::Conjunto guardado;
        guardado.chave = std::move(chave);
        guardado.inicio.assign(m + 1, 0);
        std::vector<uint32_t> lugarDaEntrada(m);
        for (size_t i = 0; i < m; ++i) lugarDaEntrada[lugarNaChave[i]] = static_cast<uint32_t>(i);
        for (size_t k = 0; k < m; ++k) {
            for (const int32_t j : this->donos(lugarDaEntrada[k])) guardado.donos.push_back(lugarNaChave[static_cast<size_t>(j)]);
            guardado.inicio[k + 1] = static_cast<uint32_t>(guardado.donos.size());
        }
        memoria->guardarConjunto(std::move(guardado));
    }
}

void discretizarPerfil(const Perfil& perfil, Perfil& resultado) {
    std::vector<Elemento> pontos;
    pontos.reserve(256);
    percorrerSegmentos(perfil, [&pontos](double x, double y) {
        if (pontos.size() == pontos.capacity()) pontos.reserve(pontos.size() + 256);
        pontos.push_back(pontoLigado(x, y, static_cast<int32_t>(pontos.size()), 0));
    });
    resultado = Perfil{};
    resultado.elementosAtivos = static_cast<int32_t>(pontos.size());
    if (!pontos.empty()) resultado.elementos = std::move(pontos);
}

void montarAneisDoPerfil(const Perfil& perfil, Perfil& aneis, double passoGraus) {
    Perfil copia;
    const int32_t n = emUso(perfil);
    copia.elementosAtivos = n;
    copia.elementos.assign(perfil.elementos.begin(), perfil.elementos.begin() + n);
    aneis = Perfil{};
    if (n == 0) return;
    encadearElementosPerfil(copia, distanciaEncadeamento);
    for (const Elemento& e : copia.elementos)
        if (e.marca < 0) return;  // an open chain has no rings
    double passo = passoGraus != 0 ? passoGraus * piSistema / 180 : 0;
    std::vector<bool> visitado(static_cast<size_t>(n), false);
    std::vector<Elemento> pontos;
    int32_t laco = 0;
    auto acrescentar = [&](double x, double y) {
        pontos.push_back(pontoLigado(x, y, static_cast<int32_t>(pontos.size()), laco));
    };
    for (int32_t primeiro = 0; primeiro < n; ++primeiro) {
        if (visitado[static_cast<size_t>(primeiro)]) continue;
        ++laco;
        const size_t inicioAnel = pontos.size();
        int32_t i = primeiro;
        // A closed chain leads back to its first element; the count bounds
        // the walk whatever the links say.
        for (int32_t passos = 0; passos < n && i >= 0 && i < n && !visitado[static_cast<size_t>(i)]; ++passos) {
            Elemento e = copia.elementos[static_cast<size_t>(i)];
            visitado[static_cast<size_t>(i)] = true;
            const int32_t seguinte = e.marca;
            Elemento medida = e;
            if (calcularComprimentoDoElemento(medida) > 0.01) {
                double x, y;
                if (tipoComoReta(e.tipo)) {
                    obterCoordenadasDoElemento(1, e, x, y);
                    acrescentar(x, y);
                } else if (e.tipo == tipoCirculo) {
                    normalizarAngulosArco(e);
                    if (passo == 0) passo = std::fabs(calcularPassoAngular(e.raio, 0.1));
                    const double varredura = e.fim - e.inicio;
                    double partes = std::fabs(varredura / passo);
                    if (!std::isfinite(partes)) partes = 1;
                    partes = std::clamp(partes, 1.0, static_cast<double>(limitePontosArco));
                    const double s = varredura / partes;
                    const double r = e.raio > 0 ? std::fabs(e.raio) / std::cos(s / 2) : std::fabs(e.raio);
                    if (s != 0) {
                        obterCoordenadasDoElemento(1, e, x, y);
                        acrescentar(x, y);
                        amostrarArco(e, s, r, acrescentar);
                    }
                }
            }
            i = seguinte;
        }
        if (pontos.size() > inicioAnel) {
            pontos[inicioAnel].linhaOrigem = static_cast<int32_t>(pontos.size()) - 1;
            pontos.back().marca = static_cast<int32_t>(inicioAnel);
        }
    }
    aneis.elementosAtivos = static_cast<int32_t>(pontos.size());
    if (!pontos.empty()) aneis.elementos = std::move(pontos);
}

void prepararPoligonosPeca(const Perfil& perfil, Perfil& contorno) {
    Perfil aneis;
    montarAneisDoPerfil(perfil, aneis, 15);
    contorno = Perfil{};
    std::vector<Elemento> p(aneis.elementos.begin(), aneis.elementos.begin() + emUso(aneis));
    if (p.empty()) return;
    auto laco = [&p](size_t i) { return p[i].valorAuxiliar(); };
    while (true) {
        const size_t total = p.size();
        size_t melhorI = total, melhorJ = total;
        // Rings however far apart are joined.
        double melhor = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < total; ++i) {
            if (laco(i) != 1) continue;
            for (size_t j = 0; j < total; ++j) {
                if (laco(j) <= 1) continue;
                const double d = std::hypot(p[j].x - p[i].x, p[j].y - p[i].y);
                if (d < melhor) {
                    melhor = d;
                    melhorI = i;
                    melhorJ = j;
                }
            }
        }
        if (melhorI == total) break;  // every ring joined (or nothing to join)
        if (servicosPerfis::progresso && servicosPerfis::progresso(static_cast<int32_t>(melhorI), static_cast<int32_t>(total)))
            break;
        const size_t i = melhorI, j = melhorJ;
        const double anel = laco(j);
        for (Elemento& e : p)
            if (e.valorAuxiliar() == anel) e.definirValorAuxiliar(1);
        const int32_t depoisDeI = p[i].marca, antesDeJ = p[j].linhaOrigem;
        const int32_t jLinha = static_cast<int32_t>(total), iLinha = jLinha + 1;
        Elemento copiaJ = p[j], copiaI = p[i];
        copiaI.definirValorAuxiliar(1);
        copiaJ.definirValorAuxiliar(1);
        copiaJ.linhaOrigem = antesDeJ;
        copiaJ.marca = iLinha;
        copiaI.linhaOrigem = jLinha;
        copiaI.marca = depoisDeI;
        p.push_back(copiaJ);
        p.push_back(copiaI);
        p[i].marca = static_cast<int32_t>(j);
        p[j].linhaOrigem = static_cast<int32_t>(i);
        p[static_cast<size_t>(antesDeJ)].marca = jLinha;
        p[static_cast<size_t>(depoisDeI)].linhaOrigem = iLinha;
    }
    if (servicosPerfis::progresso) servicosPerfis::progresso(0, 0);
    std::vector<Elemento> saida;
    saida.reserve(p.size() + 1);
    size_t k = 0;
    // The walk follows the links back to point 0; a broken link cannot make
    // it endless.
    for (size_t passos = 0; passos < p.size(); ++passos) {
        saida.push_back(p[k]);
        const int32_t seguinte = p[k].marca;
        if (seguinte <= 0 || static_cast<size_t>(seguinte) >= p.size()) break;
        k = static_cast<size_t>(seguinte);
    }
    saida.push_back(p[0]);
    contorno.elementosAtivos = static_cast<int32_t>(saida.size());
    contorno.elementos = std::move(saida);
}

// Point location in outlines of lines and arcs and in profile polygons, by an
// index of their pieces' heights.
#include "kernel/profiles/localizacao_pontos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_map>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/tolerancias.h"

namespace localizacao {

void FaixasDeAltura::indexar(std::vector<double> baixos, std::vector<double> altos) {
    const size_t n = std::min(baixos.size(), altos.size());
    ordem_.resize(n);
    std::iota(ordem_.begin(), ordem_.end(), 0u);
    std::sort(ordem_.begin(), ordem_.end(), [&baixos](uint32_t a, uint32_t b) {
        return baixos[a] < baixos[b] || (baixos[a] == baixos[b] && a < b);
    });
    baixo_.resize(n);
    alto_.resize(n);
    for (size_t k = 0; k < n; ++k) {
        baixo_[k] = baixos[ordem_[k]];
        alto_[k] = altos[ordem_[k]];
    }
    // The highest end of each node's subtree (the node the middle of its
    // range), filled from the leaves up by a walk of the ranges.
    maisAlto_.assign(n, -std::numeric_limits<double>::infinity());
    struct Faixa {
        size_t l, r;
        bool pronta;
    };
    std::vector<Faixa> pilha;
    if (n > 0) pilha.push_back({0, n, false});
    while (!pilha.empty()) {
        Faixa f = pilha.back();
        pilha.pop_back();
        if (f.l >= f.r) continue;
        const size_t m = f.l + (f.r - f.l) / 2;
        if (!f.pronta) {
            pilha.push_back({f.l, f.r, true});
            pilha.push_back({f.l, m, false});
            pilha.push_back({m + 1, f.r, false});
            continue;
        }
        double alto = alto_[m];
        if (f.l < m) alto = std::max(alto, maisAlto_[f.l + (m - f.l) / 2]);
        if (m + 1 < f.r) alto = std::max(alto, maisAlto_[m + 1 + (f.r - m - 1) / 2]);
        maisAlto_[m] = alto;
    }
}

// The exact walk over every segment of a polygon's segment list: each
// segment, and after the last one the step back to point 0, summed as the
// angle the path sweeps round the point. The jumps between segments are no
// part of the sum; the winding number of the path closed through them is
// counted by crossings, and the angles of the jumps that are not zero
// (between the loops of a profile) are taken off again.
int32_t localizarNosSegmentos(const std::array<double, 2>* p, int32_t n, const double caixa[4], double tol, double x,
                              double y) {
    n &= ~1;
    if (n < 2) return -1;
    // Beyond the box (when the polygon has one) nothing can hold the point.
    if (caixa[0] <= caixa[2] && (x < caixa[0] - tol || x > caixa[2] + tol || y < caixa[1] - tol || y > caixa[3] + tol))
        return -1;
    int64_t voltas = 0;
    double saltos = 0;
    for (int32_t i = 0; i < n; i += 2) {
        const double ax = p[i][0], ay = p[i][1];
        const double bx = p[i + 1][0], by = p[i + 1][1];
        // A segment wholly above or below the point neither touches it nor
        // crosses its horizontal: most segments end here.
        if (!(y < std::min(ay, by) - tol || y > std::max(ay, by) + tol)) {
            if (noSegmento(x, y, ax, ay, bx, by, tol)) return 0;
            voltas += cruzamentoDaAresta(x, y, ax, ay, bx, by);
        }
        const int32_t seguinte = i + 2 < n ? i + 2 : 0;
        const double cx = p[seguinte][0], cy = p[seguinte][1];
        if (cx == bx && cy == by) continue;
        voltas += cruzamentoDaAresta(x, y, bx, by, cx, cy);
        if (seguinte != 0) saltos += anguloEm(x, y, bx, by, cx, cy);
    }
    const double soma = 2 * piSistema * static_cast<double>(voltas) - saltos;
    return std::fabs(soma) > piSistema ? 1 : -1;
}

}  // namespace localizacao

// ---------------------------------------------------------------------------
// Outlines of lines and arcs.

LocalizacaoDePontos::LocalizacaoDePontos(const std::vector<const Elemento*>& elementos, double tolerancia,
                                         double juntas)
    : tolerancia_(tolerancia) {
    for (const Elemento* e : elementos)
        if (e) acrescentar(*e);
    fecharJuntas(juntas);
    concluir();
}

LocalizacaoDePontos::LocalizacaoDePontos(const std::vector<Elemento>& elementos, double tolerancia, double juntas)
    : tolerancia_(tolerancia) {
    for (const Elemento& e : elementos) acrescentar(e);
    fecharJuntas(juntas);
    concluir();
}

void LocalizacaoDePontos::acrescentar(const Elemento& e) {
    const size_t antes = partes_.size();
    acrescentarPartes(e);
    if (partes_.size() > antes) pecas_.emplace_back(antes, partes_.size() - 1);
}

void LocalizacaoDePontos::acrescentarPartes(const Elemento& original) {
    if (tipoComoReta(original.tipo)) {
        Parte p{};
        obterCoordenadasDoElemento(1, original, p.ax, p.ay);
        obterCoordenadasDoElemento(2, original, p.bx, p.by);
        if (std::isfinite(p.ax) && std::isfinite(p.ay) && std::isfinite(p.bx) && std::isfinite(p.by))
            partes_.push_back(p);
        return;
    }
    if (original.tipo != tipoCirculo) return;
    Elemento e = copiarGeometriaElemento(original);
    normalizarAngulosArco(e);
    const double r = std::fabs(e.raio);
    const double volta = 2 * piSistema;
    double varre = e.fim - e.inicio;
    if (e.raio >= 0 && varre <= 0) varre += volta;
    if (e.raio < 0 && varre >= 0) varre -= volta;
    if (!std::isfinite(varre) || !std::isfinite(r) || !std::isfinite(e.x) || !std::isfinite(e.y) || r == 0) return;
    varre = std::clamp(varre, -volta, volta);
    // Cut where the arc turns from rising to falling: at the angles pi/2 +
    // k pi it passes through.
    const double meia = piSistema / 2;
    double de = e.inicio;
    const double fim = e.inicio + varre;
    const double sentido = varre > 0 ? 1 : -1;
    for (int32_t guarda = 0; guarda < 8 && sentido * (fim - de) > 0; ++guarda) {
        // The next turning angle strictly beyond `de` in the sweep's sense.
        double k = sentido > 0 ? std::floor((de - meia) / piSistema) + 1 : std::ceil((de - meia) / piSistema) - 1;
        double corte = meia + k * piSistema;
        if (sentido * (corte - de) <= 1e-15) corte += sentido * piSistema;
        const double ate = sentido * (corte - fim) < 0 ? corte : fim;
        Parte p{};
        p.cx = e.x;
        p.cy = e.y;
        p.raio = r;
        p.de = de;
        p.varre = ate - de;
        p.ax = e.x + r * std::cos(de);
        p.ay = e.y + r * std::sin(de);
        p.bx = e.x + r * std::cos(ate);
        p.by = e.y + r * std::sin(ate);
        partes_.push_back(p);
        de = ate;
    }
}

void LocalizacaoDePontos::fecharJuntas(double juntas) {
    const std::vector<std::pair<size_t, size_t>> pecas = std::move(pecas_);
    pecas_.clear();
    if (!(juntas > 0) || !std::isfinite(juntas)) return;
    // The ends exactly as the parts hold them (an arc's as computed from its
    // angles): a bridge must meet each end at that very point.
    struct Ponta {
        double x, y;
    };
    std::vector<Ponta> pontas;
    pontas.reserve(2 * pecas.size());
    for (const auto& [primeira, ultima] : pecas) {
        pontas.push_back({partes_[primeira].ax, partes_[primeira].ay});
        pontas.push_back({partes_[ultima].bx, partes_[ultima].by});
    }
    // The ends filed in cells as wide as the reach: the pairs within it
    // lie in neighbouring cells.
    const auto celula = [juntas](double v) { return static_cast<int64_t>(std::floor(v / juntas)); };
    const auto chave = [](int64_t cx, int64_t cy) {
        return static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(cy);
    };
    std::unordered_map<uint64_t, std::vector<uint32_t>> celulas;
    constexpr double limiteCelula = 4e18;
    const auto filavel = [&](const Ponta& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x / juntas) < limiteCelula &&
               std::fabs(p.y / juntas) < limiteCelula;
    };
    for (size_t k = 0; k < pontas.size(); ++k)
        if (filavel(pontas[k])) celulas[chave(celula(pontas[k].x), celula(pontas[k].y))].push_back(static_cast<uint32_t>(k));
    struct Par {
        double d;
        uint32_t a, b;
    };
    std::vector<Par> pares;
    for (size_t k = 0; k < pontas.size(); ++k) {
        if (!filavel(pontas[k])) continue;
        const int64_t cx = celula(pontas[k].x), cy = celula(pontas[k].y);
        for (int64_t i = -1; i <= 1; ++i)
            for (int64_t j = -1; j <= 1; ++j) {
                const auto achado = celulas.find(chave(cx + i, cy + j));
                if (achado == celulas.end()) continue;
                for (const uint32_t m : achado->second) {
                    if (m <= k) continue;
                    const double d = std::hypot(pontas[m].x - pontas[k].x, pontas[m].y - pontas[k].y);
                    if (d <= juntas) pares.push_back({d, static_cast<uint32_t>(k), m});
                }
            }
    }
    // Nearest first, each end once: a piece shorter than the reach keeps its
    // own two ends apart, each joined to the neighbour it meets.
    std::sort(pares.begin(), pares.end(), [](const Par& p, const Par& q) {
        return p.d < q.d || (p.d == q.d && (p.a < q.a || (p.a == q.a && p.b < q.b)));
    });
    std::vector<bool> usada(pontas.size(), false);
    for (const Par& par : pares) {
        if (usada[par.a] || usada[par.b]) continue;
        usada[par.a] = usada[par.b] = true;
        const Ponta& a = pontas[par.a];
        const Ponta& b = pontas[par.b];
        if (a.x == b.x && a.y == b.y) continue;
        Parte ponte{};
        ponte.ax = a.x;
        ponte.ay = a.y;
        ponte.bx = b.x;
        ponte.by = b.y;
        ponte.ponte = true;
        partes_.push_back(ponte);
    }
}

void LocalizacaoDePontos::concluir() {
    std::vector<double> baixos, altos;
    baixos.reserve(partes_.size());
    altos.reserve(partes_.size());
    for (const Parte& p : partes_) {
        baixos.push_back(std::min(p.ay, p.by) - tolerancia_);
        altos.push_back(std::max(p.ay, p.by) + tolerancia_);
        const double xs[2] = {std::min(p.ax, p.bx), std::max(p.ax, p.bx)};
        // An arc part lies between its ends' heights, but may bulge beyond
        // their abscissas.
        const double xa = p.raio > 0 ? p.cx + (std::cos(p.de + p.varre / 2) > 0 ? p.raio : -p.raio) : xs[1];
        const double lo = std::min(xs[0], xa), hi = std::max(xs[1], xa);
        if (xMin_ > xMax_) {
            xMin_ = lo;
            xMax_ = hi;
            yMin_ = baixos.back();
            yMax_ = altos.back();
        } else {
            xMin_ = std::min(xMin_, lo);
            xMax_ = std::max(xMax_, hi);
            yMin_ = std::min(yMin_, baixos.back());
            yMax_ = std::max(yMax_, altos.back());
        }
    }
    faixas_.indexar(std::move(baixos), std::move(altos));
}

double LocalizacaoDePontos::distanciaA(const Parte& p, double x, double y) const {
    if (p.raio == 0) {
        const double dx = p.bx - p.ax, dy = p.by - p.ay;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - p.ax) * dx + (y - p.ay) * dy) / l2, 0.0, 1.0) : 0.0;
        return std::hypot(p.ax + t * dx - x, p.ay + t * dy - y);
    }
    // Within the part's sweep the distance is taken to the circle, beyond
    // it to the nearer end.
    const double volta = 2 * piSistema;
    const double angulo = std::atan2(y - p.cy, x - p.cx);
    double u = p.varre > 0 ? angulo - p.de : p.de - angulo;
    u = std::fmod(std::fmod(u, volta) + volta, volta);
    if (u <= std::fabs(p.varre)) return std::fabs(std::hypot(x - p.cx, y - p.cy) - p.raio);
    return std::min(std::hypot(x - p.ax, y - p.ay), std::hypot(x - p.bx, y - p.by));
}

int32_t LocalizacaoDePontos::cruzamento(const Parte& p, double x, double y) {
    const bool sobe = p.ay <= y && p.by > y, desce = p.ay > y && p.by <= y;
    if (!sobe && !desce) return 0;
    double xc;
    if (p.raio == 0) {
        xc = p.ax + (y - p.ay) / (p.by - p.ay) * (p.bx - p.ax);
    } else {
        const double dy = y - p.cy, meio = std::sqrt(std::max(0.0, p.raio * p.raio - dy * dy));
        xc = std::cos(p.de + p.varre / 2) > 0 ? p.cx + meio : p.cx - meio;
    }
    if (!(xc > x)) return 0;
    return sobe ? 1 : -1;
}

bool LocalizacaoDePontos::contar(double x, double y, int32_t& soma, int32_t& quantos) const {
    soma = 0;
    quantos = 0;
    if (faixas_.vazio() || x < xMin_ - tolerancia_ || x > xMax_ + tolerancia_ || y < yMin_ || y > yMax_) return true;
    bool sobre = false;
    faixas_.consultar(y, y, [&](uint32_t k) {
        if (sobre) return;
        const Parte& p = partes_[k];
        if (distanciaA(p, x, y) <= tolerancia_) {
            sobre = true;
            return;
        }
        const int32_t c = cruzamento(p, x, y);
        if (!p.ponte) soma += c;
        quantos += c != 0;
    });
    return !sobre;
}

int32_t LocalizacaoDePontos::localizar(double x, double y) const {
    int32_t soma = 0, quantos = 0;
    if (!contar(x, y, soma, quantos)) return 0;
    return soma != 0 ? 1 : -1;
}

int32_t LocalizacaoDePontos::localizarParidade(double x, double y) const {
    int32_t soma = 0, quantos = 0;
    if (!contar(x, y, soma, quantos)) return 0;
    return quantos % 2 == 1 ? 1 : -1;
}

double LocalizacaoDePontos::distancia(double x, double y, double limite) const {
    double menor = std::numeric_limits<double>::infinity();
    faixas_.consultar(y - limite, y + limite, [&](uint32_t k) { menor = std::min(menor, distanciaA(partes_[k], x, y)); });
    return menor;
}

// ---------------------------------------------------------------------------
// Profile polygons.

LocalizacaoNoPoligono::LocalizacaoNoPoligono(const PoligonoPerfil& q)
    : n_(std::min<int32_t>(q.numPontos, static_cast<int32_t>(q.pontos.size())) & ~1),
      tol_(toleranciaGeometrica),
      caixa_{q.xMin, q.yMin, q.xMax, q.yMax} {
    if (n_ < 2) {
        n_ = std::max(n_, 0);
        return;
    }
    pontos_.assign(q.pontos.begin(), q.pontos.begin() + n_);
    for (const auto& p : pontos_)
        if (!std::isfinite(p[0]) || !std::isfinite(p[1])) {
            exato_ = true;  // nothing to sort by: every point walks the list
            return;
        }
    if (!std::isfinite(tol_) || tol_ < 0) {
        exato_ = true;
        return;
    }
    std::vector<double> baixos, altos;
    baixos.reserve(static_cast<size_t>(n_ / 2));
    altos.reserve(static_cast<size_t>(n_ / 2));
    for (int32_t i = 0; i < n_; i += 2) {
        const double ay = pontos_[static_cast<size_t>(i)][1], by = pontos_[static_cast<size_t>(i) + 1][1];
        baixos.push_back(std::min(ay, by) - tol_);
        altos.push_back(std::max(ay, by) + tol_);
    }
    segmentos_.indexar(std::move(baixos), std::move(altos));
    baixos.clear();
    altos.clear();
    for (int32_t i = 0; i < n_; i += 2) {
        const int32_t seguinte = i + 2 < n_ ? i + 2 : 0;
        const auto& b = pontos_[static_cast<size_t>(i) + 1];
        const auto& c = pontos_[static_cast<size_t>(seguinte)];
        if (c[0] == b[0] && c[1] == b[1]) continue;
        saltos_.push_back(i + 1);
        baixos.push_back(std::min(b[1], c[1]));
        altos.push_back(std::max(b[1], c[1]));
        if (seguinte == 0) continue;  // the closing step is no jump: its angle stays in the sum
        saltosAngulo_.push_back(i + 1);
    }
    faixasSaltos_.indexar(std::move(baixos), std::move(altos));
    if (!saltosAngulo_.empty()) {
        arvoreSaltos_.reserve(2 * saltosAngulo_.size() / 4 + 2);
        montarArvoreDeSaltos(0, static_cast<uint32_t>(saltosAngulo_.size()));
    }
}

int32_t LocalizacaoNoPoligono::montarArvoreDeSaltos(uint32_t de, uint32_t ate) {
    const auto ponto = [this](int32_t i) -> const std::array<double, 2>& { return pontos_[static_cast<size_t>(i)]; };
    NoDeSaltos no{};
    no.caixa[0] = no.caixa[1] = std::numeric_limits<double>::infinity();
    no.caixa[2] = no.caixa[3] = -std::numeric_limits<double>::infinity();
    no.de = de;
    no.ate = ate;
    no.filhos[0] = no.filhos[1] = -1;
    for (uint32_t k = de; k < ate; ++k) {
        const auto& b = ponto(saltosAngulo_[k]);
        const auto& c = ponto(saltosAngulo_[k] + 1);
        no.caixa[0] = std::min({no.caixa[0], b[0], c[0]});
        no.caixa[1] = std::min({no.caixa[1], b[1], c[1]});
        no.caixa[2] = std::max({no.caixa[2], b[0], c[0]});
        no.caixa[3] = std::max({no.caixa[3], b[1], c[1]});
        no.comprimento += std::hypot(c[0] - b[0], c[1] - b[1]);
    }
    const int32_t indice = static_cast<int32_t>(arvoreSaltos_.size());
    arvoreSaltos_.push_back(no);
    constexpr uint32_t folha = 4;
    if (ate - de <= folha) return indice;
    // Halved across the wider side of the box, by the jumps' middles.
    const int eixo = no.caixa[2] - no.caixa[0] >= no.caixa[3] - no.caixa[1] ? 0 : 1;
    const uint32_t meio = de + (ate - de) / 2;
    std::nth_element(saltosAngulo_.begin() + de, saltosAngulo_.begin() + meio, saltosAngulo_.begin() + ate,
                     [&](int32_t p, int32_t q) {
                         const double mp = ponto(p)[eixo] + ponto(p + 1)[eixo];
                         const double mq = ponto(q)[eixo] + ponto(q + 1)[eixo];
                         return mp < mq || (mp == mq && p < q);
                     });
    const int32_t esquerda = montarArvoreDeSaltos(de, meio);
    const int32_t direita = montarArvoreDeSaltos(meio, ate);
    arvoreSaltos_[static_cast<size_t>(indice)].filhos[0] = esquerda;
    arvoreSaltos_[static_cast<size_t>(indice)].filhos[1] = direita;
    return indice;
}

// The most that the angles of a node's jumps, as anguloEm computes them, can
// add up to round (x, y): a jump of length l at least d from the point sweeps
// at most l / d (with some room for the rounding of the computed angle,
// which is about a unit in the last place even where the angle is tiny), and
// no jump sweeps more than half a turn.
double LocalizacaoNoPoligono::limiteDoNo(const NoDeSaltos& no, double x, double y) const {
    const double quantos = static_cast<double>(no.ate - no.de);
    const double meiaVolta = 3.1415926535897936 * quantos;
    const double dx = std::max({0.0, no.caixa[0] - x, x - no.caixa[2]});
    const double dy = std::max({0.0, no.caixa[1] - y, y - no.caixa[3]});
    const double d = std::hypot(dx, dy);
    if (!(d > 0)) return meiaVolta;
    const double limite = no.comprimento / d * (1 + 1e-9) + quantos * 1e-15;
    return limite < meiaVolta ? limite : meiaVolta;  // a bound that is not a number: half a turn each
}

int32_t LocalizacaoNoPoligono::localizar(double x, double y) const {
    if (n_ < 2) return -1;
    if (exato_ || !std::isfinite(x) || !std::isfinite(y))
        return localizacao::localizarNosSegmentos(pontos_.data(), n_, caixa_, tol_, x, y);
    const double tol = tol_;
    if (caixa_[0] <= caixa_[2] && (x < caixa_[0] - tol || x > caixa_[2] + tol || y < caixa_[1] - tol || y > caixa_[3] + tol))
        return -1;
    bool sobre = false;
    int64_t voltas = 0;
    segmentos_.consultar(y, y, [&](uint32_t k) {
        if (sobre) return;
        const auto& a = pontos_[2 * static_cast<size_t>(k)];
        const auto& b = pontos_[2 * static_cast<size_t>(k) + 1];
        if (localizacao::noSegmento(x, y, a[0], a[1], b[0], b[1], tol)) {
            sobre = true;
            return;
        }
        voltas += localizacao::cruzamentoDaAresta(x, y, a[0], a[1], b[0], b[1]);
    });
    if (sobre) return 0;
    faixasSaltos_.consultar(y, y, [&](uint32_t k) {
        const int32_t i = saltos_[k];
        const int32_t seguinte = i + 1 < n_ ? i + 1 : 0;
        const auto& b = pontos_[static_cast<size_t>(i)];
        const auto& c = pontos_[static_cast<size_t>(seguinte)];
        voltas += localizacao::cruzamentoDaAresta(x, y, b[0], b[1], c[0], c[1]);
    });
    if (arvoreSaltos_.empty()) return std::fabs(2 * piSistema * static_cast<double>(voltas)) > piSistema ? 1 : -1;
    // The jumps' angles: the nodes that may sweep most are opened first, a
    // leaf's jumps measured as the walk measures them, until what the
    // unopened ones can still add (with the rounding of a sum taken in
    // another order) cannot carry the sum across half a turn. Where it
    // could even with every jump measured, the whole walk decides.
    struct Aberto {
        double limite;
        int32_t no;
        bool operator<(const Aberto& o) const { return limite < o.limite; }
    };
    std::vector<Aberto> fila;
    fila.reserve(64);
    const double somaVoltas = 2 * piSistema * static_cast<double>(voltas);
    double medidos = 0, medidosAbs = 0;
    const double primeiro = limiteDoNo(arvoreSaltos_[0], x, y);
    double pendente = primeiro, acrescentado = primeiro;
    fila.push_back({primeiro, 0});
    // Each sum here and in the walk rounds by at most its terms' count times
    // a unit in the last place of the sum of their magnitudes.
    const double arredondar = 2.5e-16 * static_cast<double>(saltosAngulo_.size() + 4);
    for (;;) {
        const double soma = somaVoltas - medidos;
        const double folga =
            pendente * (1 + 1e-9) + 1e-9 + arredondar * (std::fabs(somaVoltas) + medidosAbs + 2 * acrescentado);
        if (std::fabs(soma) > piSistema + folga) return 1;
        if (std::fabs(soma) < piSistema - folga) return -1;
        if (fila.empty()) break;
        std::pop_heap(fila.begin(), fila.end());
        const Aberto aberto = fila.back();
        fila.pop_back();
        pendente = fila.empty() ? 0 : pendente - aberto.limite;
        const NoDeSaltos& no = arvoreSaltos_[static_cast<size_t>(aberto.no)];
        if (no.filhos[0] < 0) {
            for (uint32_t k = no.de; k < no.ate; ++k) {
                const auto& b = pontos_[static_cast<size_t>(saltosAngulo_[k])];
                const auto& c = pontos_[static_cast<size_t>(saltosAngulo_[k]) + 1];
                const double angulo = localizacao::anguloEm(x, y, b[0], b[1], c[0], c[1]);
                medidos += angulo;
                medidosAbs += std::fabs(angulo);
            }
            continue;
        }
        for (const int32_t filho : no.filhos) {
            const double limite = limiteDoNo(arvoreSaltos_[static_cast<size_t>(filho)], x, y);
            pendente += limite;
            acrescentado += limite;
            fila.push_back({limite, filho});
            std::push_heap(fila.begin(), fila.end());
        }
    }
    return localizacao::localizarNosSegmentos(pontos_.data(), n_, caixa_, tol_, x, y);
}

double LocalizacaoNoPoligono::distanciaAoContorno(double x, double y, double limite) const {
    double menor = std::numeric_limits<double>::infinity();
    const auto medir = [&](size_t i) {
        const double ax = pontos_[i][0], ay = pontos_[i][1];
        const double dx = pontos_[i + 1][0] - ax, dy = pontos_[i + 1][1] - ay;
        const double c2 = dx * dx + dy * dy;
        const double t = c2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / c2, 0.0, 1.0) : 0.0;
        menor = std::min(menor, std::hypot(x - ax - t * dx, y - ay - t * dy));
    };
    if (exato_ || !std::isfinite(limite)) {
        for (int32_t i = 0; i < n_; i += 2) medir(static_cast<size_t>(i));
        return menor;
    }
    segmentos_.consultar(y - limite, y + limite, [&](uint32_t k) { medir(2 * static_cast<size_t>(k)); });
    return menor;
}

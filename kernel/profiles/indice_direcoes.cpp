// The families of lines of one direction: the largest few holding many
// lines each, so that an element asks a few indexes besides the drawing's.
#include "kernel/profiles/indice_direcoes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/tolerancias.h"

namespace {
constexpr size_t membrosMinimos = 64;
constexpr size_t familiasMaximas = 8;
// How many times over the boxes of a family's lines must cover the box round
// them all for the family to be filed apart.
constexpr double sobreposicaoMinima = 8;
// How many lines must end at one point for them to be filed as a star.
constexpr size_t raiosMinimos = 32;
// How many lines on in order of direction, past those of its own
// direction, a line looks for the lines of its star of crossings.
constexpr size_t janelaDirecoes = 64;
// How many crossings inside both lines a line votes for at most, with the
// lines after it.
constexpr size_t votosPorLinha = 4;
// How far from a star of crossings' point both ends of each of its lines
// lie at least: the nearer its ends, the wider the lines along it that are
// weighed with it.
constexpr double raioMinimo = 1.0;
}  // namespace

double IndicePorDirecoes::direcaoDe(const Elemento& e, double x, double y) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    obterCoordenadasDoElemento(1, e, x1, y1);
    obterCoordenadasDoElemento(2, e, x2, y2);
    // Towards the end farther from the point.
    if (std::hypot(x1 - x, y1 - y) < std::hypot(x2 - x, y2 - y)) return std::atan2(y2 - y, x2 - x);
    return std::atan2(y1 - y, x1 - x);
}

bool IndicePorDirecoes::finita(const CaixaIndice& c) {
    return std::isfinite(c.xMin) && std::isfinite(c.yMin) && std::isfinite(c.xMax) && std::isfinite(c.yMax) &&
           c.xMin <= c.xMax && c.yMin <= c.yMax;
}

bool IndicePorDirecoes::consultavel(const Elemento& e) { return finita({e.xMin, e.yMin, e.xMax, e.yMax}); }

CaixaIndice IndicePorDirecoes::girada(const Elemento& e, const Familia& f, double escala, double margem) {
    std::array<std::pair<double, double>, 4> pontos{};
    size_t quantos = 4;
    if (e.tipo == tipoReta) {
        quantos = 2;
        obterCoordenadasDoElemento(1, e, pontos[0].first, pontos[0].second);
        obterCoordenadasDoElemento(2, e, pontos[1].first, pontos[1].second);
    } else {
        pontos = {std::pair{e.xMin, e.yMin}, std::pair{e.xMax, e.yMin}, std::pair{e.xMin, e.yMax},
                  std::pair{e.xMax, e.yMax}};
    }
    CaixaIndice c{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (size_t k = 0; k < quantos; ++k) {
        const auto [x, y] = pontos[k];
        const double u = (x * f.cosseno + y * f.seno) * escala, v = -x * f.seno + y * f.cosseno;
        c = {std::min(c.xMin, u), std::min(c.yMin, v), std::max(c.xMax, u), std::max(c.yMax, v)};
    }
    return {c.xMin - margem, c.yMin - margem, c.xMax + margem, c.yMax + margem};
}

void IndicePorDirecoes::indexar(const std::vector<const Elemento*>& elementos, double margem, const std::vector<bool>& filar,
                                bool cruzamentos) {
    sempre_.clear();
    posicoesGerais_.clear();
    familias_.clear();
    comLista_.clear();
    inicioGerais_.clear();
    geraisPerto_.clear();
    geraisSempre_.clear();
    feixes_.clear();
    elementos_ = &elementos;
    margem_ = margem;
    const size_t n = elementos.size();
    feixesDe_.assign(n, {-1, -1});
    visto_.assign(n, 0u);
    carimbo_ = 0;
    const auto filadoPedido = [&](size_t k) { return filar.empty() || (k < filar.size() && filar[k]); };
    // The lines by the ends they share exactly: where many end at one point,
    // they are filed as a star of that point, and nowhere else.
    {
        // Keyed by the two rounded coordinates, hashed as the bytes of both
        // (as a text of them would be), so that the points come out in the
        // same order as from a table keyed by that text; a point keeps its
        // first two lines in place, where nearly every point of a drawing
        // ends two lines and a list of its own for each would cost an
        // allocation a point.
        struct Ponto {
            int64_t xy[2];
            bool operator==(const Ponto& o) const { return xy[0] == o.xy[0] && xy[1] == o.xy[1]; }
        };
        struct HashPonto {
            size_t operator()(const Ponto& p) const {
                return std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(p.xy), sizeof p.xy));
            }
        };
        struct Linhas {
            size_t quantas = 0;
            std::array<size_t, 2> primeiras{};
            std::vector<size_t> todas;  // every line once there are more than two
            void acrescentar(size_t k) {
                if (quantas < 2) primeiras[quantas] = k;
                else {
                    if (quantas == 2) todas.assign(primeiras.begin(), primeiras.end());
                    todas.push_back(k);
                }
                ++quantas;
            }
        };
        std::unordered_map<Ponto, Linhas, HashPonto> pontas;
        for (size_t k = 0; k < n; ++k) {
            const Elemento& e = *elementos[k];
            if (!filadoPedido(k) || e.tipo != tipoReta || !consultavel(e)) continue;
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            obterCoordenadasDoElemento(1, e, x1, y1);
            obterCoordenadasDoElemento(2, e, x2, y2);
            if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2) ||
                (x1 == x2 && y1 == y2))
                continue;
            // The ends to a hundred-millionth: a line keeps its carrier and
            // its limits, and gives back the ends of lines drawn from one
            // point rounded each its own way.
            for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
                if (!(std::fabs(x) < 1e9 && std::fabs(y) < 1e9)) continue;
                pontas[Ponto{{std::llround(x * 1e8), std::llround(y * 1e8)}}].acrescentar(k);
            }
        }
        // Two lines that leave the point at an angle a apart lie farther
        // apart than `perto` beyond it when the shorter is long enough.
        const double perto = 4 * std::max({margem, toleranciaSistema, toleranciaGeometrica});
        std::vector<CaixaIndice> caixas;
        // The star of the lines `membros` at (px, py): each line leaves it
        // towards each of its ends that is not the point.
        // Lines through the point (`cruzada`) part from it both ways: the
        // shortest way out of the point sets how near two of them may lie.
        const auto filarFeixe = [&](double px, double py, const std::vector<size_t>& membros, bool cruzada) {
            Feixe f;
            f.x = px;
            f.y = py;
            f.membros = membros.size();
            f.cruzada = cruzada;
            if (cruzada) f.lista = membros;
            double menor = HUGE_VAL, menorRaio = HUGE_VAL;
            CaixaIndice caixa{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
            for (const size_t k : membros) {
                const Elemento& e = *elementos[k];
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                obterCoordenadasDoElemento(1, e, x1, y1);
                obterCoordenadasDoElemento(2, e, x2, y2);
                for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}})
                    if (std::hypot(x - px, y - py) > 1e-6) {
                        f.raios.emplace_back(std::atan2(y - py, x - px), k);
                        menorRaio = std::min(menorRaio, std::hypot(x - px, y - py));
                    }
                menor = std::min(menor, std::hypot(x2 - x1, y2 - y1));
                caixa = {std::min(caixa.xMin, e.xMin), std::min(caixa.yMin, e.yMin), std::max(caixa.xMax, e.xMax),
                         std::max(caixa.yMax, e.yMax)};
            }
            if (cruzada) menor = menorRaio;
            f.abertura = perto < menor ? std::asin(perto / menor) + 1e-9 : M_PI;
            std::sort(f.raios.begin(), f.raios.end());
            const int32_t q = static_cast<int32_t>(feixes_.size());
            for (const size_t k : membros) feixesDe_[k][feixesDe_[k][0] < 0 ? 0 : 1] = q;
            f.caixa = {caixa.xMin - margem, caixa.yMin - margem, caixa.xMax + margem, caixa.yMax + margem};
            caixas.push_back(f.caixa);
            feixes_.push_back(std::move(f));
        };
        static_assert(raiosMinimos > 2);
        for (auto& [chave, linhas] : pontas) {
            if (linhas.quantas < raiosMinimos) continue;
            const std::vector<size_t>& membros = linhas.todas;
            const Elemento& e = *elementos[membros.front()];
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            obterCoordenadasDoElemento(1, e, x1, y1);
            obterCoordenadasDoElemento(2, e, x2, y2);
            const int64_t* ponto = chave.xy;
            const bool primeira = std::llround(x1 * 1e8) == ponto[0] && std::llround(y1 * 1e8) == ponto[1];
            filarFeixe(primeira ? x1 : x2, primeira ? y1 : y2, membros, false);
        }
        if (cruzamentos) {
            // Lines through one point, many of them, not ending there (a
            // star whose lines were merged two by two through its point, or
            // drawn across each other), in whatever order the drawing gives
            // them: taken in order of direction, each line crosses the lines
            // of its own star that follow it in direction within a few
            // places, wherever in the drawing they were written, and the
            // lines of a hatching, all of one direction, lie together there
            // and cross nothing of each other. Each crossing votes for its
            // point; a point many lines vote for is a star.
            struct Candidata {
                double angulo;
                size_t k;
                double x1, y1, x2, y2;
                double comprimento;
            };
            std::vector<Candidata> candidatas;
            for (size_t k = 0; k < n; ++k) {
                const Elemento& e = *elementos[k];
                if (!filadoPedido(k) || e.tipo != tipoReta || !consultavel(e) || feixesDe_[k][0] >= 0) continue;
                Candidata c{0, k, 0, 0, 0, 0, 0};
                obterCoordenadasDoElemento(1, e, c.x1, c.y1);
                obterCoordenadasDoElemento(2, e, c.x2, c.y2);
                double angulo = std::atan2(c.y2 - c.y1, c.x2 - c.x1);
                if (angulo < 0) angulo += M_PI;
                if (!std::isfinite(angulo) || !(std::hypot(c.x2 - c.x1, c.y2 - c.y1) > 2 * raioMinimo)) continue;
                c.angulo = angulo >= M_PI ? 0 : angulo;
                c.comprimento = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
                candidatas.push_back(c);
            }
            std::sort(candidatas.begin(), candidatas.end(),
                      [](const Candidata& a, const Candidata& b) { return a.angulo != b.angulo ? a.angulo < b.angulo : a.k < b.k; });
            struct Voto {
                int64_t cx, cy;
                size_t k;
                double x, y;
            };
            std::vector<Voto> votos;
            // How far the nearer end of line k lies from (x, y).
            const auto raioMenor = [&](size_t k, double x, double y) {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                obterCoordenadasDoElemento(1, *elementos[k], x1, y1);
                obterCoordenadasDoElemento(2, *elementos[k], x2, y2);
                return std::min(std::hypot(x1 - x, y1 - y), std::hypot(x2 - x, y2 - y));
            };
            const size_t c = candidatas.size();
            // Lines of one direction (of a hatching, or of stars drawn alike
            // at many points) cross nothing of each other: each line looks
            // on from the end of its own direction's run.
            std::vector<size_t> fimDoGrupo(c);
            for (size_t a = c; a-- > 0;)
                fimDoGrupo[a] = a + 1 < c && candidatas[a + 1].angulo == candidatas[a].angulo ? fimDoGrupo[a + 1] : a + 1;
            for (size_t a = 0; a < c; ++a)
                for (size_t d = fimDoGrupo[a] - a, votados = 0; d < c && d < fimDoGrupo[a] - a + janelaDirecoes && votados < votosPorLinha;
                     ++d) {
                    const Candidata& p = candidatas[a];
                    const Candidata& q = candidatas[(a + d) % c];
                    // Lines whose boxes lie apart by more than half the
                    // least way in cross nowhere well inside both: most
                    // lines near in direction (the sides of nested rings)
                    // are told so without the crossing.
                    constexpr double apart = raioMinimo / 2;
                    if (std::min(p.x1, p.x2) > std::max(q.x1, q.x2) + apart ||
                        std::min(q.x1, q.x2) > std::max(p.x1, p.x2) + apart ||
                        std::min(p.y1, p.y2) > std::max(q.y1, q.y2) + apart ||
                        std::min(q.y1, q.y2) > std::max(p.y1, p.y2) + apart)
                        continue;
                    const double ux = p.x2 - p.x1, uy = p.y2 - p.y1, vx = q.x2 - q.x1, vy = q.y2 - q.y1;
                    const double lu = p.comprimento, lv = q.comprimento;
                    const double cruz = ux * vy - uy * vx;
                    if (!(std::fabs(cruz) > 1e-6 * lu * lv)) continue;
                    const double t = ((q.x1 - p.x1) * vy - (q.y1 - p.y1) * vx) / cruz;
                    const double s = ((q.x1 - p.x1) * uy - (q.y1 - p.y1) * ux) / cruz;
                    // Only a crossing that lies well inside both lines: a
                    // line of a star passes through its point.
                    if (!(t * lu >= raioMinimo && (1 - t) * lu >= raioMinimo && s * lv >= raioMinimo &&
                          (1 - s) * lv >= raioMinimo))
                        continue;
                    const double px = p.x1 + t * ux, py = p.y1 + t * uy;
                    if (!(std::fabs(px) < 1e9 && std::fabs(py) < 1e9)) continue;
                    const int64_t cx = std::llround(px * 1e6), cy = std::llround(py * 1e6);
                    votos.push_back({cx, cy, p.k, px, py});
                    votos.push_back({cx, cy, q.k, px, py});
                    ++votados;
                }
            std::sort(votos.begin(), votos.end(), [](const Voto& a, const Voto& b) {
                if (a.cx != b.cx) return a.cx < b.cx;
                if (a.cy != b.cy) return a.cy < b.cy;
                if (a.k != b.k) return a.k < b.k;
                return a.x != b.x ? a.x < b.x : a.y < b.y;
            });
            // How near its point a line of a star passes: within the
            // geometric tolerance, as the lines of one written to four or six
            // decimals do (their ends rounded each its own way), however long
            // they are; lines that pass farther are apart and weighed as any.
            // A tolerance set coarse is held to a thousandth.
            const double folgaPonto = std::clamp(std::fabs(toleranciaGeometrica), 1e-8, 1e-3);
            // The lines among `votantes` that pass through (qx, qy) within
            // that, well inside their length, filed as its star.
            const auto filarPonto = [&](double qx, double qy, const std::vector<size_t>& votantes) {
                std::vector<size_t> membros;
                for (const size_t k : votantes) {
                    if (feixesDe_[k][0] >= 0) continue;
                    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                    obterCoordenadasDoElemento(1, *elementos[k], x1, y1);
                    obterCoordenadasDoElemento(2, *elementos[k], x2, y2);
                    const double ux = x2 - x1, uy = y2 - y1, l2 = ux * ux + uy * uy;
                    const double t = l2 > 0 ? ((qx - x1) * ux + (qy - y1) * uy) / l2 : -1;
                    if (!(t > -1e-9 && t < 1 + 1e-9) || std::hypot(x1 + t * ux - qx, y1 + t * uy - qy) > folgaPonto)
                        continue;
                    if (!(std::hypot(x1 - qx, y1 - qy) >= raioMinimo && std::hypot(x2 - qx, y2 - qy) >= raioMinimo)) continue;
                    membros.push_back(k);
                }
                // A line with an end near the point would widen the
                // directions weighed together for every line of the star:
                // the lines whose nearer end lies closer than a quarter of
                // the middle one's are left out of it, and weighed as any
                // other line.
                std::vector<double> raios;
                for (const size_t k : membros) raios.push_back(raioMenor(k, qx, qy));
                if (raios.size() < raiosMinimos) return;
                std::vector<double> ordem = raios;
                std::nth_element(ordem.begin(), ordem.begin() + static_cast<std::ptrdiff_t>(ordem.size() / 2), ordem.end());
                const double limite = ordem[ordem.size() / 2] / 4;
                std::vector<size_t> longe;
                for (size_t i = 0; i < membros.size(); ++i)
                    if (raios[i] >= limite) longe.push_back(membros[i]);
                if (longe.size() >= raiosMinimos) filarFeixe(qx, qy, longe, true);
            };
            // Each crossing votes for its point, and a point many lines vote
            // for is a star. The votes are taken by cells of `raioMinimo`,
            // each cell with the eight about it: the lines of a star written
            // to a few decimals cross those next to them in direction only
            // near its point, scattered along them by the rounding over the
            // sine of the angle between (some hundredths where the ends were
            // written to four decimals), and no two of their votes need fall
            // on one millionth. The point to start from is the millionth the
            // most lines vote for, where that is many (lines through one
            // point as written), else the middle of the votes; it is then
            // fitted to the lines that pass near it, by least squares, and
            // the lines that pass through it are its star. A cell may hold
            // the points of a few stars: it is asked again while it files
            // one.
            struct VotoLargo {
                int64_t gx, gy;
                int64_t cx, cy;
                size_t k;
                double x, y;
            };
            std::vector<VotoLargo> largos;
            largos.reserve(votos.size());
            for (const Voto& v : votos)
                largos.push_back({static_cast<int64_t>(std::floor(v.x / raioMinimo)),
                                  static_cast<int64_t>(std::floor(v.y / raioMinimo)), v.cx, v.cy, v.k, v.x, v.y});
            const auto antesLargo = [](const VotoLargo& a, const VotoLargo& b) {
                return a.gx != b.gx ? a.gx < b.gx : a.gy < b.gy;
            };
            std::stable_sort(largos.begin(), largos.end(), antesLargo);
            // The point nearest in the least squares to the lines `ks` that
            // pass within `raio` of (qx, qy); false when they do not fix one.
            const auto ajustar = [&](const std::vector<size_t>& ks, double raio, double& qx, double& qy) {
                double a11 = 0, a12 = 0, a22 = 0, b1 = 0, b2 = 0;
                size_t usadas = 0;
                for (const size_t k : ks) {
                    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                    obterCoordenadasDoElemento(1, *elementos[k], x1, y1);
                    obterCoordenadasDoElemento(2, *elementos[k], x2, y2);
                    const double l = std::hypot(x2 - x1, y2 - y1);
                    if (!(l > 0)) continue;
                    const double nx = -(y2 - y1) / l, ny = (x2 - x1) / l, d = nx * x1 + ny * y1;
                    if (!(std::fabs(nx * qx + ny * qy - d) <= raio)) continue;
                    a11 += nx * nx;
                    a12 += nx * ny;
                    a22 += ny * ny;
                    b1 += nx * d;
                    b2 += ny * d;
                    ++usadas;
                }
                const double det = a11 * a22 - a12 * a12;
                if (usadas < raiosMinimos || !(det > 1e-6 * static_cast<double>(usadas * usadas))) return false;
                const double x = (b1 * a22 - b2 * a12) / det, y = (a11 * b2 - a12 * b1) / det;
                if (!std::isfinite(x) || !std::isfinite(y)) return false;
                qx = x;
                qy = y;
                return true;
            };
            for (size_t inicio = 0; inicio < largos.size();) {
                size_t fim = inicio;
                while (fim < largos.size() && !antesLargo(largos[inicio], largos[fim])) ++fim;
                const int64_t gx = largos[inicio].gx, gy = largos[inicio].gy;
                inicio = fim;
                for (int vez = 0; vez < 8; ++vez) {
                    std::vector<const VotoLargo*> juntos;
                    for (int64_t dx = -1; dx <= 1; ++dx) {
                        const VotoLargo de{gx + dx, gy - 1, 0, 0, 0, 0, 0};
                        for (auto q = std::lower_bound(largos.begin(), largos.end(), de, antesLargo);
                             q != largos.end() && q->gx == gx + dx && q->gy <= gy + 1; ++q)
                            if (feixesDe_[q->k][0] < 0) juntos.push_back(&*q);
                    }
                    std::vector<size_t> votantes;
                    for (const VotoLargo* v : juntos) votantes.push_back(v->k);
                    std::sort(votantes.begin(), votantes.end());
                    votantes.erase(std::unique(votantes.begin(), votantes.end()), votantes.end());
                    if (votantes.size() < raiosMinimos) break;
                    // The millionth the most lines vote for, and its first vote.
                    std::sort(juntos.begin(), juntos.end(), [](const VotoLargo* a, const VotoLargo* b) {
                        if (a->cx != b->cx) return a->cx < b->cx;
                        if (a->cy != b->cy) return a->cy < b->cy;
                        if (a->k != b->k) return a->k < b->k;
                        return a->x != b->x ? a->x < b->x : a->y < b->y;
                    });
                    size_t melhor = 0, maisVotos = 0;
                    for (size_t i = 0; i < juntos.size();) {
                        size_t j = i, distintos = 0;
                        for (; j < juntos.size() && juntos[j]->cx == juntos[i]->cx && juntos[j]->cy == juntos[i]->cy; ++j)
                            if (j == i || juntos[j]->k != juntos[j - 1]->k) ++distintos;
                        if (distintos > maisVotos) maisVotos = distintos, melhor = i;
                        i = j;
                    }
                    double qx = 0, qy = 0;
                    if (maisVotos >= raiosMinimos) {
                        qx = juntos[melhor]->x;
                        qy = juntos[melhor]->y;
                    } else {
                        std::vector<double> xs, ys;
                        for (const VotoLargo* v : juntos) {
                            xs.push_back(v->x);
                            ys.push_back(v->y);
                        }
                        const auto meio = [](std::vector<double>& w) {
                            std::nth_element(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(w.size() / 2), w.end());
                            return w[w.size() / 2];
                        };
                        qx = meio(xs);
                        qy = meio(ys);
                        if (!ajustar(votantes, 0.1, qx, qy)) break;
                    }
                    if (!ajustar(votantes, 1e-3, qx, qy)) break;
                    const size_t antes = feixes_.size();
                    filarPonto(qx, qy, votantes);
                    if (feixes_.size() == antes) break;
                }
            }
        }
        indiceFeixes_.indexar(caixas);
    }
    const auto filado = [&](size_t k) { return filadoPedido(k) && feixesDe_[k][0] < 0; };
    // The lines by direction (y, x), folded into half a turn and read to
    // 1e-7 radians: the lines of a hatching share theirs to the last digits.
    std::unordered_map<int64_t, std::vector<size_t>> direcoes;
    for (size_t k = 0; k < n; ++k) {
        const Elemento& e = *elementos[k];
        if (!filado(k) || e.tipo != tipoReta || !(std::hypot(e.x, e.y) > 0)) continue;
        double angulo = std::atan2(e.x, e.y);
        if (angulo < 0) angulo += M_PI;
        if (angulo >= M_PI) angulo -= M_PI;
        if (std::isfinite(angulo)) direcoes[std::llround(angulo * 1e7)].push_back(k);
    }
    std::vector<std::vector<size_t>*> grandes;
    for (auto& [chave, membros] : direcoes)
        if (membros.size() >= membrosMinimos) grandes.push_back(&membros);
    std::sort(grandes.begin(), grandes.end(), [](const auto* a, const auto* b) {
        return a->size() != b->size() ? a->size() > b->size() : a->front() < b->front();
    });
    if (grandes.size() > familiasMaximas) grandes.resize(familiasMaximas);
    std::vector<bool> naFamilia(n, false);
    for (size_t f = 0; f < grandes.size(); ++f) {
        familias_.emplace_back();
        Familia& familia = familias_.back();
        const Elemento& primeiro = *elementos[grandes[f]->front()];
        const double l = std::hypot(primeiro.x, primeiro.y);
        familia.cosseno = primeiro.y / l;
        familia.seno = primeiro.x / l;
        familia.membros = *grandes[f];
        // Only lines whose boxes in the drawing's frame overlap each other
        // many times over (long slanted lines close together) are filed
        // apart: the grid holds lines along its axes, or short ones, well.
        double comprimentos = 0, areas = 0;
        CaixaIndice extensaoGirada{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        CaixaIndice extensaoPropria = extensaoGirada;
        size_t contadas = 0;
        for (const size_t k : familia.membros) {
            const Elemento& e = *elementos[k];
            const CaixaIndice c = girada(e, familia, 1, 0);
            if (!finita(c) || !consultavel(e)) continue;
            comprimentos += c.xMax - c.xMin;
            areas += (e.xMax - e.xMin + 2 * margem) * (e.yMax - e.yMin + 2 * margem);
            extensaoGirada = {std::min(extensaoGirada.xMin, c.xMin), std::min(extensaoGirada.yMin, c.yMin),
                              std::max(extensaoGirada.xMax, c.xMax), std::max(extensaoGirada.yMax, c.yMax)};
            extensaoPropria = {std::min(extensaoPropria.xMin, e.xMin), std::min(extensaoPropria.yMin, e.yMin),
                               std::max(extensaoPropria.xMax, e.xMax), std::max(extensaoPropria.yMax, e.yMax)};
            ++contadas;
        }
        const double area = (extensaoPropria.xMax - extensaoPropria.xMin + 2 * margem) *
                            (extensaoPropria.yMax - extensaoPropria.yMin + 2 * margem);
        if (contadas == 0 || !(areas > sobreposicaoMinima * area)) {
            familias_.pop_back();
            continue;
        }
        // Shrunk along the direction so that a cell of the grid, as wide as
        // a box, holds about one line.
        const double comprimento = comprimentos / static_cast<double>(contadas);
        const double u = extensaoGirada.xMax - extensaoGirada.xMin, v = extensaoGirada.yMax - extensaoGirada.yMin;
        const double escala = 4 * u * v / (static_cast<double>(contadas) * comprimento * comprimento);
        familia.escala = std::isfinite(escala) ? std::clamp(escala, 1e-9, 1.0) : 1.0;
        std::vector<CaixaIndice> caixas;
        caixas.reserve(familia.membros.size());
        CaixaIndice extensao{HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
        double lados = 0;
        for (const size_t k : familia.membros) {
            const CaixaIndice c = girada(*elementos[k], familia, familia.escala, margem);
            caixas.push_back(c);
            if (!finita(c)) continue;
            extensao = {std::min(extensao.xMin, c.xMin), std::min(extensao.yMin, c.yMin), std::max(extensao.xMax, c.xMax),
                        std::max(extensao.yMax, c.yMax)};
            lados += (c.xMax - c.xMin + c.yMax - c.yMin) / 2;
        }
        // The grid's cells are as wide as its boxes on the mean and it holds
        // a bounded number of them across: lines spread wider than that stay
        // in the drawing's frame.
        const double lado = lados / static_cast<double>(caixas.size());
        if (!(lado > 0) || !finita(extensao) || (extensao.xMax - extensao.xMin) / lado > 1e6 ||
            (extensao.yMax - extensao.yMin) / lado > 1e6) {
            familias_.pop_back();
            continue;
        }
        for (size_t i = 0; i < caixas.size(); ++i) {
            const size_t k = familia.membros[i];
            naFamilia[k] = true;
            // A box the grid cannot hold is never answered there: its line
            // is looked at every time.
            if (!finita(caixas[i])) sempre_.push_back(k);
        }
        familia.indice.indexar(caixas);
    }
    std::vector<TrechoExato> trechos;
    for (size_t k = 0; k < n; ++k) {
        if (!filado(k) || naFamilia[k]) continue;
        const Elemento& e = *elementos[k];
        const CaixaIndice c{e.xMin - margem, e.yMin - margem, e.xMax + margem, e.yMax + margem};
        if (!finita(c)) {
            sempre_.push_back(k);
            continue;
        }
        posicoesGerais_.push_back(k);
        trechos.push_back(trechoExatoDoElemento(e));
    }
    geral_.indexar(trechos, 2 * margem + toleranciaSistema);
    listarGeraisDosMembros();
}

void IndicePorDirecoes::listarGeraisDosMembros() {
    if (familias_.empty() || posicoesGerais_.empty()) return;
    const std::vector<const Elemento*>& elementos = *elementos_;
    const size_t n = elementos.size();
    const double alcance = 2 * margem_ + toleranciaSistema;
    // The lines whose answers are listed: those the family's grid holds,
    // measurable. A piece within `alcance` of one lies within `alcance` of
    // its box in the family's frame too (shrunk along the lines, never
    // widened), which the grid holds grown by the margin.
    std::vector<TrechoExato> trechos(n);
    comLista_.assign(n, false);
    for (const Familia& f : familias_)
        for (const size_t k : f.membros) {
            trechos[k] = trechoExatoDoElemento(*elementos[k]);
            comLista_[k] = trechos[k].tipo != 0 && finita(girada(*elementos[k], f, f.escala, margem_));
        }
    std::vector<std::pair<size_t, size_t>> pares;  // (line, piece of the drawing's index)
    std::vector<uint32_t> marca(n, 0u);
    uint32_t vez = 0;
    for (size_t p = 0; p < posicoesGerais_.size(); ++p) {
        const TrechoExato& outro = geral_.trecho(p);
        const size_t k = posicoesGerais_[p];
        if (outro.tipo == 0) {
            geraisSempre_.push_back(k);
            continue;
        }
        ++vez;
        for (Familia& f : familias_) {
            CaixaIndice q = girada(*elementos[k], f, f.escala, alcance);
            const double folga = 1e-9 * (1 + std::max({std::fabs(q.xMin), std::fabs(q.yMin), std::fabs(q.xMax), std::fabs(q.yMax)}));
            q = {q.xMin - folga, q.yMin - folga, q.xMax + folga, q.yMax + folga};
            f.indice.consultar(q, [&](int32_t i) {
                const size_t m = f.membros[static_cast<size_t>(i)];
                if (!comLista_[m] || marca[m] == vez) return;
                marca[m] = vez;
                if (pertoDoGeral(trechos[m], outro, alcance)) pares.emplace_back(m, k);
            });
        }
    }
    std::sort(pares.begin(), pares.end());
    inicioGerais_.assign(n + 1, 0);
    geraisPerto_.reserve(pares.size());
    size_t i = 0;
    for (size_t m = 0; m < n; ++m) {
        inicioGerais_[m] = geraisPerto_.size();
        for (; i < pares.size() && pares[i].first == m; ++i) geraisPerto_.push_back(pares[i].second);
    }
    inicioGerais_[n] = geraisPerto_.size();
}

int64_t IndicePontos::celula(double v) const {
    constexpr double limite = 1e18;
    return static_cast<int64_t>(std::clamp(std::floor(v / lado_), -limite, limite));
}

void IndicePontos::indexar(const std::vector<std::pair<double, double>>& pontos, double raio, bool companhia) {
    lado_ = raio > 1e-12 && std::isfinite(raio) ? raio : 1e-12;
    entradas_.clear();
    sempre_.clear();
    entradas_.reserve(pontos.size());
    for (size_t k = 0; k < pontos.size(); ++k) {
        const auto [x, y] = pontos[k];
        if (!std::isfinite(x) || !std::isfinite(y)) {
            sempre_.push_back(k);
            continue;
        }
        entradas_.push_back({celula(x), celula(y), k});
    }
    std::sort(entradas_.begin(), entradas_.end(), [](const Entrada& a, const Entrada& b) {
        return antes(a, b) || (!antes(b, a) && a.k < b.k);
    });
    // Whether a point has company: another point in its cell of a grid
    // twice as coarse, or of that grid shifted by one cell. Two points
    // within `raio` of each other share a cell of one of them but where
    // they lie apart across both axes near borders of both.
    acompanhado_.assign(pontos.size(), false);
    if (!companhia) return;
    std::vector<Entrada> grossas;
    grossas.reserve(entradas_.size());
    for (const double desvio : {0.0, lado_}) {
        grossas.clear();
        for (const Entrada& e : entradas_) {
            const auto [x, y] = pontos[e.k];
            grossas.push_back({celula((x + desvio) / 2), celula((y + desvio) / 2), e.k});
        }
        std::sort(grossas.begin(), grossas.end(), [](const Entrada& a, const Entrada& b) {
            return antes(a, b) || (!antes(b, a) && a.k < b.k);
        });
        for (size_t i = 1; i < grossas.size(); ++i)
            if (grossas[i].cx == grossas[i - 1].cx && grossas[i].cy == grossas[i - 1].cy)
                acompanhado_[grossas[i].k] = acompanhado_[grossas[i - 1].k] = true;
    }
}

// The near index: pieces cut into stretches, the stretches filed in a box
// grid (see indice_perto.h).
#include "kernel/profiles/indice_perto.h"

#include <algorithm>
#include <cmath>

#include "model/angulos.h"

namespace {

// More stretches than this make a piece's stretches longer instead: a line
// a million times the median piece is filed by 4,096 boxes, not a million.
constexpr double maximoEstiramentos = 4096;
// An arc at least this many cells long, among at least this many such arcs
// round centres in one cell, is filed as a ring of its group.
constexpr double arcoLongo = 8;
constexpr size_t aneisMinimos = 8;

double comprimento(const TrechoExato& t) {
    if (t.tipo == 2) return std::hypot(t.b.x - t.a.x, t.b.y - t.a.y);
    if (t.tipo == 3) return t.r * std::min(std::fabs(t.varre), doisPiSistema);
    return 0;
}

// A margin for the rounding of the stretches' ends, so that no point of the
// piece falls outside the boxes that file it.
double folga(double x, double y) { return 1e-12 * (1 + std::fabs(x) + std::fabs(y)); }

void acrescentar(std::vector<CaixaIndice>& caixas, double xa, double ya, double xb, double yb, double margem) {
    const double m = margem + std::max(folga(xa, ya), folga(xb, yb));
    caixas.push_back({std::min(xa, xb) - m, std::min(ya, yb) - m, std::max(xa, xb) + m, std::max(ya, yb) + m});
}

// How many different values the list holds, counted in an open-addressed
// table rather than by sorting: the cells a drawing's stretches occupy are
// hundreds of thousands for a drawing of many rings.
size_t distintas(const std::vector<int64_t>& valores) {
    size_t tamanho = 16;
    while (tamanho < 2 * valores.size()) tamanho *= 2;
    std::vector<int64_t> tabela(tamanho);
    std::vector<bool> ocupada(tamanho, false);
    size_t n = 0;
    for (const int64_t v : valores) {
        size_t h = static_cast<size_t>((static_cast<uint64_t>(v) * 0x9E3779B97F4A7C15ull) >> 17) & (tamanho - 1);
        while (ocupada[h] && tabela[h] != v) h = (h + 1) & (tamanho - 1);
        if (ocupada[h]) continue;
        ocupada[h] = true;
        tabela[h] = v;
        ++n;
    }
    return n;
}

}  // namespace

void IndicePerto::esticar(const TrechoExato& t, double passo, double margem, std::vector<CaixaIndice>& caixas,
                          const CaixaIndice* recorte) {
    if (t.tipo == 1) {
        acrescentar(caixas, t.a.x, t.a.y, t.a.x, t.a.y, margem);
        return;
    }
    if (t.tipo == 2) {
        // The part of the line within the clip box grown by the margin (as
        // Liang and Barsky clip), a little wider for the rounding.
        double u0 = 0, u1 = 1;
        const double dx = t.b.x - t.a.x, dy = t.b.y - t.a.y;
        if (recorte) {
            const double m = margem + folga(t.a.x, t.a.y) + folga(t.b.x, t.b.y);
            const auto cortar = [&](double p, double q) {
                if (p == 0) return q >= 0;
                const double r = q / p;
                if (p < 0) u0 = std::max(u0, r);
                else u1 = std::min(u1, r);
                return u0 <= u1;
            };
            if (!(cortar(-dx, t.a.x - (recorte->xMin - m)) && cortar(dx, recorte->xMax + m - t.a.x) &&
                  cortar(-dy, t.a.y - (recorte->yMin - m)) && cortar(dy, recorte->yMax + m - t.a.y)))
                return;
            const double l = std::hypot(dx, dy);
            const double alem = l > 0 ? passo / l : 1;
            u0 = std::max(0.0, u0 - alem);
            u1 = std::min(1.0, u1 + alem);
        }
        const double l = std::hypot(dx, dy) * (u1 - u0);
        double partes = std::min(std::ceil(l / passo), maximoEstiramentos);
        if (!(partes >= 1)) partes = 1;
        const auto m = static_cast<int32_t>(partes);
        const auto ponto = [&](double u, double a, double b, double ponta) { return u == 1 ? ponta : a + (b - a) * u; };
        for (int32_t i = 0; i < m; ++i) {
            const double v0 = u0 + (u1 - u0) * i / m, v1 = i + 1 == m ? u1 : u0 + (u1 - u0) * (i + 1) / m;
            acrescentar(caixas, ponto(v0, t.a.x, t.b.x, t.b.x), ponto(v0, t.a.y, t.b.y, t.b.y),
                        ponto(v1, t.a.x, t.b.x, t.b.x), ponto(v1, t.a.y, t.b.y, t.b.y), margem);
        }
        return;
    }
    const double l = comprimento(t);
    double partes = std::min(std::ceil(l / passo), maximoEstiramentos);
    if (!(partes >= 1)) partes = 1;
    if (t.tipo != 3) return;
    // An arc in stretches of at most a quarter turn: each lies within its
    // rise (r (1 - cos(half its sweep))) of its chord.
    const double varre = std::clamp(t.varre, -doisPiSistema, doisPiSistema);
    partes = std::max(partes, std::ceil(std::fabs(varre) / (piSistema / 2)));
    const auto m = static_cast<int32_t>(partes);
    const double passoAngulo = varre / m;
    const double flecha = t.r * (1 - std::cos(passoAngulo / 2)) + folga(t.r, 0);
    double xa = t.c.x + t.r * std::cos(t.de), ya = t.c.y + t.r * std::sin(t.de);
    for (int32_t i = 0; i < m; ++i) {
        const double angulo = t.de + passoAngulo * (i + 1);
        const double xb = t.c.x + t.r * std::cos(angulo), yb = t.c.y + t.r * std::sin(angulo);
        acrescentar(caixas, xa, ya, xb, yb, margem + flecha + folga(t.c.x, t.c.y));
        xa = xb;
        ya = yb;
    }
}

void IndicePerto::indexar(const std::vector<TrechoExato>& trechos, double alcance) {
    trechos_ = trechos;
    if (!(alcance >= 0) || !std::isfinite(alcance)) alcance = 0;
    std::vector<double> comprimentos;
    comprimentos.reserve(trechos.size());
    for (const TrechoExato& t : trechos) {
        const double l = comprimento(t);
        if (l > 0 && std::isfinite(l)) comprimentos.push_back(l);
    }
    double mediana = 0, total = 0;
    for (double l : comprimentos) total += l;
    if (!comprimentos.empty()) {
        auto meio = comprimentos.begin() + static_cast<std::ptrdiff_t>(comprimentos.size() / 2);
        std::nth_element(comprimentos.begin(), meio, comprimentos.end());
        mediana = *meio;
    }
    // The cell: a quarter of the median piece, narrowed where the pieces lie
    // dense (parallel lines close together, nested rings) to about eight
    // pieces across a cell, measured as the length filed per area occupied;
    // never so narrow that the stretches outnumber the pieces 32 times, nor
    // narrower than four times the reach.
    // Where most pieces are short beside a few long ones (long diagonal
    // parts with small squares beside them), a quarter of the median would
    // cut each long piece into thousands: the floor holds from the start.
    const double piso = comprimentos.empty() ? 0 : total / (32.0 * static_cast<double>(comprimentos.size()));
    passo_ = std::max(mediana / 4, piso);
    if (passo_ > 0 && std::isfinite(passo_) && std::isfinite(total)) {
        std::vector<int64_t> ocupadas;
        for (const TrechoExato& t : trechos) {
            caixas_.clear();
            esticar(t, passo_, 0, caixas_);
            for (const CaixaIndice& c : caixas_) {
                const double cx = std::floor((c.xMin + c.xMax) / (2 * passo_)),
                             cy = std::floor((c.yMin + c.yMax) / (2 * passo_));
                if (std::fabs(cx) < 1e9 && std::fabs(cy) < 1e9)
                    ocupadas.push_back(static_cast<int64_t>(cx) * 4000000000LL + static_cast<int64_t>(cy));
            }
        }
        const double area = static_cast<double>(distintas(ocupadas)) * passo_ * passo_;
        if (area > 0) passo_ = std::clamp(8 * area / total, std::min(piso, passo_), passo_);
    }
    passo_ = std::max(passo_, 4 * alcance);
    if (!(passo_ > 0) || !std::isfinite(passo_)) passo_ = 1;

    caixas_.clear();
    donos_.clear();
    sempre_.clear();
    aneis_.clear();
    // The long arcs (many cells along) by the cell of their centres; a cell
    // with many of them is a group of rings.
    std::vector<bool> emAnel(trechos.size(), false);
    {
        std::vector<std::pair<std::pair<int64_t, int64_t>, int32_t>> longos;
        for (size_t k = 0; k < trechos.size(); ++k) {
            const TrechoExato& t = trechos[k];
            if (t.tipo != 3 || !(comprimento(t) >= arcoLongo * passo_)) continue;
            const double cx = std::floor(t.c.x / passo_), cy = std::floor(t.c.y / passo_);
            if (!(std::fabs(cx) < 1e15 && std::fabs(cy) < 1e15 && std::isfinite(t.r))) continue;
            longos.push_back({{static_cast<int64_t>(cx), static_cast<int64_t>(cy)}, static_cast<int32_t>(k)});
        }
        std::sort(longos.begin(), longos.end());
        std::vector<CaixaIndice> rodas;
        for (size_t de = 0; de < longos.size();) {
            size_t ate = de;
            while (ate < longos.size() && longos[ate].first == longos[de].first) ++ate;
            if (ate - de >= aneisMinimos) {
                GrupoAneis g;
                g.centros = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
                double maiorRaio = 0;
                for (size_t i = de; i < ate; ++i) {
                    const int32_t k = longos[i].second;
                    const TrechoExato& t = trechos[static_cast<size_t>(k)];
                    g.centros = {std::min(g.centros.xMin, t.c.x), std::min(g.centros.yMin, t.c.y),
                                 std::max(g.centros.xMax, t.c.x), std::max(g.centros.yMax, t.c.y)};
                    g.raios.emplace_back(std::fabs(t.r), k);
                    maiorRaio = std::max(maiorRaio, std::fabs(t.r));
                    emAnel[static_cast<size_t>(k)] = true;
                }
                std::sort(g.raios.begin(), g.raios.end());
                const double m = maiorRaio * (1 + 1e-12) + folga(g.centros.xMin, g.centros.yMin) +
                                 folga(g.centros.xMax, g.centros.yMax);
                rodas.push_back({g.centros.xMin - m, g.centros.yMin - m, g.centros.xMax + m, g.centros.yMax + m});
                aneis_.push_back(std::move(g));
            }
            de = ate;
        }
        gradeAneis_.indexar(rodas);
    }
    for (size_t k = 0; k < trechos.size(); ++k) {
        if (emAnel[k]) continue;
        const size_t antes = caixas_.size();
        esticar(trechos[k], passo_, 0, caixas_);
        const bool finitas = std::all_of(caixas_.begin() + static_cast<std::ptrdiff_t>(antes), caixas_.end(),
                                         [](const CaixaIndice& c) {
                                             return std::isfinite(c.xMin) && std::isfinite(c.yMin) &&
                                                    std::isfinite(c.xMax) && std::isfinite(c.yMax);
                                         });
        if (caixas_.size() == antes || !finitas) {
            // Asked every time, as a walk over the list would.
            caixas_.resize(antes);
            sempre_.push_back(static_cast<int32_t>(k));
        }
        donos_.resize(caixas_.size(), static_cast<int32_t>(k));
    }
    extensao_ = {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
    for (const CaixaIndice& c : caixas_)
        extensao_ = {std::min(extensao_.xMin, c.xMin), std::min(extensao_.yMin, c.yMin), std::max(extensao_.xMax, c.xMax),
                     std::max(extensao_.yMax, c.yMax)};
    grade_.indexar(caixas_);
    visto_.assign(trechos.size(), 0u);
    carimbo_ = 0;
}

bool IndicePerto::caixaDaPergunta(CaixaIndice& caixa) const {
    const TrechoExato& t = pergunta_;
    const double m = alcancePergunta_;
    if (t.tipo == 1) caixa = {t.a.x - m, t.a.y - m, t.a.x + m, t.a.y + m};
    else if (t.tipo == 2)
        caixa = {std::min(t.a.x, t.b.x) - m, std::min(t.a.y, t.b.y) - m, std::max(t.a.x, t.b.x) + m, std::max(t.a.y, t.b.y) + m};
    else if (t.tipo == 3) {
        const double r = std::fabs(t.r) + m;
        caixa = {t.c.x - r, t.c.y - r, t.c.x + r, t.c.y + r};
    } else
        return false;
    const double f = folga(caixa.xMin, caixa.yMin) + folga(caixa.xMax, caixa.yMax);
    caixa = {caixa.xMin - f, caixa.yMin - f, caixa.xMax + f, caixa.yMax + f};
    return std::isfinite(caixa.xMin) && std::isfinite(caixa.yMin) && std::isfinite(caixa.xMax) && std::isfinite(caixa.yMax);
}

void IndicePerto::distanciasAosCentros(const CaixaIndice& centros, double& menor, double& maior) const {
    // The box of centres as a disc round its middle: every centre lies
    // within `meia` of (mx, my).
    const double mx = (centros.xMin + centros.xMax) / 2, my = (centros.yMin + centros.yMax) / 2;
    const double meia = std::hypot(centros.xMax - centros.xMin, centros.yMax - centros.yMin) / 2;
    const TrechoExato& t = pergunta_;
    double perto = 0, longe = 0;
    if (t.tipo == 1) {
        perto = longe = std::hypot(t.a.x - mx, t.a.y - my);
    } else if (t.tipo == 2) {
        perto = distanciaPontoTrechoExato(t, mx, my);
        longe = std::max(std::hypot(t.a.x - mx, t.a.y - my), std::hypot(t.b.x - mx, t.b.y - my));
    } else {
        // The whole circle of the arc bounds it.
        const double d = std::hypot(t.c.x - mx, t.c.y - my), r = std::fabs(t.r);
        perto = std::fabs(d - r);
        longe = d + r;
    }
    const double f = alcancePergunta_ + meia + folga(mx, my) + folga(perto, longe) + 1e-12 * (perto + longe);
    menor = perto - f;
    maior = longe + f;
}

bool IndicePerto::aoAlcance(const TrechoExato& t, double x, double y, double alcance) {
    if (t.tipo != 2) return true;
    // The foot on the segment, compared by squares: a root for every line
    // a question reads would cost as much as the reading saves.
    const double dx = t.b.x - t.a.x, dy = t.b.y - t.a.y, px = x - t.a.x, py = y - t.a.y;
    const double l2 = dx * dx + dy * dy;
    const double u = l2 > 0 ? std::clamp((px * dx + py * dy) / l2, 0.0, 1.0) : 0.0;
    const double ex = px - u * dx, ey = py - u * dy;
    // Widened far past the rounding of this and of the callers' measures.
    const double r = alcance * (1 + 1e-9) + 8 * (folga(x, y) + folga(t.a.x, t.a.y) + folga(t.b.x, t.b.y));
    // Not finite compares false and is read, as before.
    return !(ex * ex + ey * ey > r * r);
}

void IndicePerto::liberar() {
    *this = IndicePerto();
}

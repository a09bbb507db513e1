// Points put in order along a profile element.
#include "kernel/profiles/pecas_elemento.h"

#include <algorithm>
#include <utility>

#include "kernel/nucleo/nucleo_projecoes.h"

namespace {

// The exchange of neighbours along an arc, over pontos[de .. ate-1].
void trocarVizinhosNoArco(std::vector<Elemento>& pontos, int32_t de, int32_t ate, const Elemento& arco) {
    for (int32_t i = de; i + 1 < ate; ++i) {
        for (int32_t j = i; j >= de; --j) {
            const Elemento& a = pontos[static_cast<size_t>(j)];
            const Elemento& b = pontos[static_cast<size_t>(j + 1)];
            if (!(calcularDistanciaNoElemento(arco, a, b) < 0)) break;
            std::swap(pontos[static_cast<size_t>(j)], pontos[static_cast<size_t>(j + 1)]);
        }
    }
}

// The angle of a point's foot on the arc's circle, from the arc's start in
// its sense of travel; the gap beyond the arc's end is split at its middle,
// so a foot a hair before the start reads a little below 0.
double anguloDesdeInicio(const Elemento& arco, double inicio, double sentido, double vao, const Elemento& p) {
    Elemento pe;
    projetarPontoNoElemento(p, arco, pe);
    double d = sentido * (std::atan2(pe.y - arco.y, pe.x - arco.x) - inicio);
    const double volta = 2 * 3.14159265358979323846;
    d = std::fmod(d, volta);
    if (d < 0) d += volta;
    if (d > vao + (volta - vao) / 2) d -= volta;
    return d;
}

// Sorts pontos[de .. ate-1] along the arc by the angle of their feet when
// that order is the only one the exchange of neighbours can give: every foot
// within the arc (a hair beyond its ends at most), no two feet closer than a
// hair, and the arc short of a whole turn. Answers false, leaving the points
// as they were, when the run is not such.
bool ordenarPorAnguloNoArco(std::vector<Elemento>& pontos, int32_t de, int32_t ate, const Elemento& arco) {
    constexpr double pi = 3.14159265358979323846;
    constexpr double fio = 1e-7;  // the hair, in radians
    if (!(std::fabs(arco.raio) > 0) || !std::isfinite(arco.raio)) return false;
    // A whole circle measures every pair forwards: nothing ever moves.
    if (arco.inicio == 0 && arco.fim == doisPiSistema) return true;
    Elemento r = arco;
    normalizarAngulosArco(r);
    const double vao = std::fabs(r.fim - r.inicio);
    if (!std::isfinite(vao) || vao <= 4 * fio) return false;
    // Short arcs compare by the turn of each pair, long ones through the
    // middle: either way the pairs must stay clear of half a turn apart.
    if (vao < pi ? vao + 2 * fio > pi - 1e-6 : vao + 2 * fio > 2 * pi - 1e-6) return false;
    Elemento inicioP, meioP, fimP;
    obterPontoDoElemento(1, r, inicioP);
    obterPontoDoElemento(3, r, meioP);
    obterPontoDoElemento(2, r, fimP);
    const double sentido = r.raio < 0 ? -1 : 1;
    const double inicio = std::atan2(inicioP.y - r.y, inicioP.x - r.x);
    // The sense of travel is checked on the arc's own middle and end.
    if (std::fabs(anguloDesdeInicio(arco, inicio, sentido, vao, meioP) - vao / 2) > 1e-6 ||
        std::fabs(anguloDesdeInicio(arco, inicio, sentido, vao, fimP) - vao) > 1e-6)
        return false;
    const Elemento centro = criarPontoXYZ(r.x, r.y, 0);
    std::vector<std::pair<double, int32_t>> ordem;
    ordem.reserve(static_cast<size_t>(ate - de));
    for (int32_t i = de; i < ate; ++i) {
        const Elemento& p = pontos[static_cast<size_t>(i)];
        const double d = anguloDesdeInicio(arco, inicio, sentido, vao, p);
        if (!(d >= -fio && d <= vao + fio)) return false;
        // A long arc compares through its middle: a foot on the middle's
        // radius makes that comparison lopsided.
        if (vao >= pi) {
            Elemento pe;
            projetarPontoNoElemento(p, arco, pe);
            if (obterSentidoTresPontos(centro, pe, meioP) == 0) return false;
        }
        ordem.emplace_back(d, i);
    }
    std::sort(ordem.begin(), ordem.end());
    for (size_t k = 1; k < ordem.size(); ++k) {
        if (!(ordem[k].first - ordem[k - 1].first > fio)) return false;
        // Each neighbour pair is measured forwards by the arc's own rule too.
        if (!(calcularDistanciaNoElemento(arco, pontos[static_cast<size_t>(ordem[k - 1].second)],
                                          pontos[static_cast<size_t>(ordem[k].second)]) > 0))
            return false;
    }
    std::vector<Elemento> ordenados;
    ordenados.reserve(ordem.size());
    for (const auto& [d, i] : ordem) ordenados.push_back(pontos[static_cast<size_t>(i)]);
    std::move(ordenados.begin(), ordenados.end(), pontos.begin() + de);
    return true;
}

}  // namespace

void ordenarPontosNoElemento(std::vector<Elemento>& pontos, int32_t quantidade, const Elemento& elemento,
                             int32_t primeiro, bool porInicio) {
    quantidade = std::min<int32_t>(quantidade, static_cast<int32_t>(pontos.size()));
    auto chave = [&](int32_t i) {
        const Elemento& e = pontos[static_cast<size_t>(i)];
        return porInicio ? e.inicio : e.fim;
    };
    // Points only move among neighbours of the same key, behind one another
    // along the element. On anything but an arc "behind" compares one
    // coordinate of the feet, an order a stable sort of each run of equal
    // keys keeps exactly as moving them one place at a time did, in n log n.
    const int32_t de = std::max(primeiro, 0);
    if (elemento.tipo != tipoCirculo) {
        auto antes = [&elemento](const Elemento& b, const Elemento& a) {
            return calcularDistanciaNoElemento(elemento, a, b) < 0;
        };
        for (int32_t a = de; a < quantidade;) {
            int32_t b = a + 1;
            while (b < quantidade && chave(b - 1) == chave(b)) ++b;
            if (b - a > 1)
                std::stable_sort(pontos.begin() + a, pontos.begin() + b, antes);
            a = b;
        }
        return;
    }
    // On an arc, points move one place at a time only in the old way; a run
    // whose points lie within the arc, each clear of the others, has exactly
    // one order (the angle along the arc from its start), which a sort by that
    // angle finds in n log n. Any other run (points beyond the ends, ties,
    // points on the middle's radius) keeps the one-place exchange.
    for (int32_t a = de; a < quantidade;) {
        int32_t b = a + 1;
        while (b < quantidade && chave(b - 1) == chave(b)) ++b;
        if (b - a > 1 && !ordenarPorAnguloNoArco(pontos, a, b, elemento)) trocarVizinhosNoArco(pontos, a, b, elemento);
        a = b;
    }
}

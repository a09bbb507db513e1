// The box grid: the cell side is the mean box side, so that a typical box
// meets a few cells and a cell holds a few boxes.
#include "kernel/profiles/indice_caixas.h"

#include <algorithm>
#include <cmath>

namespace {
bool finita(const CaixaIndice& c) {
    return std::isfinite(c.xMin) && std::isfinite(c.yMin) && std::isfinite(c.xMax) && std::isfinite(c.yMax) &&
           c.xMin <= c.xMax && c.yMin <= c.yMax;
}
}  // namespace

IndiceCaixas::IndiceCaixas(const std::vector<CaixaIndice>& caixas)
    : visto_(caixas.size(), 0), valida_(caixas.size(), false) {
    double soma = 0, xMin = 0, yMin = 0;
    int64_t validas = 0;
    for (const CaixaIndice& c : caixas) {
        if (!finita(c)) continue;
        soma += (c.xMax - c.xMin) + (c.yMax - c.yMin);
        xMin = validas == 0 ? c.xMin : std::min(xMin, c.xMin);
        yMin = validas == 0 ? c.yMin : std::min(yMin, c.yMin);
        ++validas;
    }
    x0_ = xMin;
    y0_ = yMin;
    lado_ = validas > 0 ? soma / (2.0 * static_cast<double>(validas)) : 1.0;
    if (!(lado_ > 1e-9) || !std::isfinite(lado_)) lado_ = 1.0;
    // Each box's cells, when it has few enough: worked out once, counted,
    // then the boxes filed into their cells' runs in increasing order.
    struct Faixa {
        int64_t cx0, cy0, cx1, cy1;
    };
    std::vector<Faixa> faixas(caixas.size(), Faixa{0, 0, -1, -1});  // empty: no cell
    size_t pares = 0;
    for (int32_t k = 0; k < static_cast<int32_t>(caixas.size()); ++k) {
        const CaixaIndice& c = caixas[static_cast<size_t>(k)];
        if (!finita(c)) continue;
        valida_[static_cast<size_t>(k)] = true;
        int64_t cx0, cy0, cx1, cy1;
        if (!celulas(c, cx0, cy0, cx1, cy1) || (cx1 - cx0 + 1) * (cy1 - cy0 + 1) > limiteCelulas) {
            grandes_.push_back(k);
            continue;
        }
        faixas[static_cast<size_t>(k)] = {cx0, cy0, cx1, cy1};
        pares += static_cast<size_t>((cx1 - cx0 + 1) * (cy1 - cy0 + 1));
    }
    if (pares == 0) return;
    auto paraCadaCelula = [&](int32_t k, auto&& f) {
        const Faixa& a = faixas[static_cast<size_t>(k)];
        for (int64_t cy = a.cy0; cy <= a.cy1; ++cy)
            for (int64_t cx = a.cx0; cx <= a.cx1; ++cx) f(chave(cx, cy));
    };
    size_t tamanho = 16;
    while (tamanho < 2 * pares) tamanho *= 2;
    tabela_.assign(tamanho, Celula{});
    for (int32_t k = 0; k < static_cast<int32_t>(caixas.size()); ++k)
        paraCadaCelula(k, [&](int64_t chave) { ++lugar(chave).contagem; });
    uint32_t total = 0;
    for (Celula& c : tabela_) {
        c.inicio = total;
        total += c.contagem;
        c.contagem = 0;
    }
    itens_.resize(total);
    for (int32_t k = 0; k < static_cast<int32_t>(caixas.size()); ++k)
        paraCadaCelula(k, [&](int64_t chave) {
            Celula& c = lugar(chave);
            itens_[c.inicio + c.contagem++] = k;
        });
}

IndiceCaixas::Celula& IndiceCaixas::lugar(int64_t k) {
    for (size_t h = espalhar(k) & (tabela_.size() - 1);; h = (h + 1) & (tabela_.size() - 1)) {
        Celula& c = tabela_[h];
        if (!c.usada) {
            c.usada = true;
            c.chave = k;
            return c;
        }
        if (c.chave == k) return c;
    }
}

bool IndiceCaixas::celulas(const CaixaIndice& c, int64_t& cx0, int64_t& cy0, int64_t& cx1, int64_t& cy1) const {
    if (!finita(c)) return false;
    const double limite = 2000000.0;  // cells per axis the keys can hold
    const double fx0 = std::floor((c.xMin - x0_) / lado_), fy0 = std::floor((c.yMin - y0_) / lado_);
    const double fx1 = std::floor((c.xMax - x0_) / lado_), fy1 = std::floor((c.yMax - y0_) / lado_);
    if (std::fabs(fx0) > limite || std::fabs(fy0) > limite || std::fabs(fx1) > limite || std::fabs(fy1) > limite)
        return false;
    cx0 = static_cast<int64_t>(fx0);
    cy0 = static_cast<int64_t>(fy0);
    cx1 = static_cast<int64_t>(fx1);
    cy1 = static_cast<int64_t>(fy1);
    return true;
}

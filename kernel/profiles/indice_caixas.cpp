// The box grid: the cell side is the mean box side, so that a typical box
// meets a few cells and a cell holds a few boxes.
#include "kernel/profiles/indice_caixas.h"

#include "platform/memoria.h"

#include <cmath>

namespace {
bool finita(const CaixaIndice& c) {
    return std::isfinite(c.xMin) && std::isfinite(c.yMin) && std::isfinite(c.xMax) && std::isfinite(c.yMax) &&
           c.xMin <= c.xMax && c.yMin <= c.yMax;
}

template <class T>
size_t capacidade(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}
}  // namespace

void IndiceCaixas::indexar(const std::vector<CaixaIndice>& caixas) {
    // Every list is cleared, not freed: its memory serves the new index.
    const size_t n = caixas.size();
    plataforma::preencherComEspaco(visto_, n);
    carimbo_ = 0;
    valida_.assign(n, false);
    grandes_.clear();
    itens_.clear();
    tabela_.clear();
    inicios_.clear();
    densa_ = false;
    colunas_ = linhas_ = 0;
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
    // then the boxes filed into their cells' runs in increasing order. The
    // origin is the least corner, so no valid box has a cell below 0.
    plataforma::esvaziarComEspaco(faixas_, n);
    size_t pares = 0;
    int64_t maiorX = -1, maiorY = -1;
    for (int32_t k = 0; k < static_cast<int32_t>(n); ++k) {
        faixas_.push_back(Faixa{0, 0, -1, -1});  // empty: no cell
        const CaixaIndice& c = caixas[static_cast<size_t>(k)];
        if (!finita(c)) continue;
        valida_[static_cast<size_t>(k)] = true;
        int64_t cx0, cy0, cx1, cy1;
        if (!celulas(c, cx0, cy0, cx1, cy1) || (cx1 - cx0 + 1) * (cy1 - cy0 + 1) > limiteCelulas) {
            grandes_.push_back(k);
            continue;
        }
        faixas_.back() = {static_cast<int32_t>(cx0), static_cast<int32_t>(cy0), static_cast<int32_t>(cx1),
                          static_cast<int32_t>(cy1)};
        pares += static_cast<size_t>((cx1 - cx0 + 1) * (cy1 - cy0 + 1));
        maiorX = std::max(maiorX, cx1);
        maiorY = std::max(maiorY, cy1);
    }
    if (pares == 0) return;
    auto paraCadaCelula = [&](int32_t k, auto&& f) {
        const Faixa& a = faixas_[static_cast<size_t>(k)];
        for (int64_t cy = a.cy0; cy <= a.cy1; ++cy)
            for (int64_t cx = a.cx0; cx <= a.cx1; ++cx) f(cx, cy);
    };
    plataforma::preencherComEspaco(itens_, pares);
    // The block of occupied cells, when it is not much larger than the
    // pairs of box and cell: 4 bytes a cell and a direct read, where the
    // table would take 16 bytes for each of twice the pairs or more.
    const int64_t bloco = (maiorX + 1) * (maiorY + 1);
    if (bloco <= 4 * static_cast<int64_t>(pares) + 64) {
        densa_ = true;
        colunas_ = maiorX + 1;
        linhas_ = maiorY + 1;
        plataforma::preencherComEspaco(inicios_, static_cast<size_t>(bloco) + 1);
        const auto indice = [this](int64_t cx, int64_t cy) { return static_cast<size_t>(cy * colunas_ + cx); };
        for (int32_t k = 0; k < static_cast<int32_t>(n); ++k)
            paraCadaCelula(k, [&](int64_t cx, int64_t cy) { ++inicios_[indice(cx, cy) + 1]; });
        for (size_t c = 1; c < inicios_.size(); ++c) inicios_[c] += inicios_[c - 1];
        // Filed through each cell's start moved along, then the starts
        // moved back one cell.
        for (int32_t k = 0; k < static_cast<int32_t>(n); ++k)
            paraCadaCelula(k, [&](int64_t cx, int64_t cy) { itens_[inicios_[indice(cx, cy)]++] = k; });
        for (size_t c = inicios_.size() - 1; c > 0; --c) inicios_[c] = inicios_[c - 1];
        inicios_[0] = 0;
        return;
    }
    size_t tamanho = 16;
    while (tamanho < 2 * pares) tamanho *= 2;
    plataforma::preencherComEspaco(tabela_, tamanho);
    for (int32_t k = 0; k < static_cast<int32_t>(n); ++k)
        paraCadaCelula(k, [&](int64_t cx, int64_t cy) { ++lugar(chave(cx, cy)).contagem; });
    uint32_t total = 0;
    for (Celula& c : tabela_) {
        c.inicio = total;
        total += c.contagem;
        c.contagem = 0;
    }
    for (int32_t k = 0; k < static_cast<int32_t>(n); ++k)
        paraCadaCelula(k, [&](int64_t cx, int64_t cy) {
            Celula& c = lugar(chave(cx, cy));
            itens_[c.inicio + c.contagem++] = k;
        });
}

void IndiceCaixas::liberar() {
    *this = IndiceCaixas();
}

size_t IndiceCaixas::bytesGuardados() const {
    return capacidade(inicios_) + capacidade(tabela_) + capacidade(itens_) + capacidade(grandes_) +
           capacidade(visto_) + valida_.capacity() / 8 + capacidade(faixas_);
}

void ListasGrade::liberar() {
    std::vector<CaixaIndice>().swap(caixas);
    std::vector<int32_t>().swap(numeros);
    indice.liberar();
}

size_t ListasGrade::bytes() const {
    return caixas.capacity() * sizeof(CaixaIndice) + numeros.capacity() * sizeof(int32_t) + indice.bytesGuardados();
}

IndiceCaixas::Celula& IndiceCaixas::lugar(int64_t k) {
    for (size_t h = espalhar(k) & (tabela_.size() - 1);; h = (h + 1) & (tabela_.size() - 1)) {
        Celula& c = tabela_[h];
        if (c.chave == semChave) {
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

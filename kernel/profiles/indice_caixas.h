// A uniform grid over axis-aligned boxes, so that a question "which boxes
// overlap this one" visits the boxes near it instead of every box: the
// containment and collision passes over many parts use it to stay linear.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CaixaIndice {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

class IndiceCaixas {
public:
    // Indexes the boxes (their positions in the list are the answers); an
    // empty or non-finite box is never answered.
    explicit IndiceCaixas(const std::vector<CaixaIndice>& caixas);

    // Calls `visitar(k)` once for every indexed box k that may overlap
    // `caixa` (boxes whose cells meet the query's): the caller still tests
    // the exact condition it needs.
    template <class Visitar>
    void consultar(const CaixaIndice& caixa, Visitar visitar) {
        ++carimbo_;
        auto ver = [&](int32_t k) {
            if (visto_[static_cast<size_t>(k)] == carimbo_) return;
            visto_[static_cast<size_t>(k)] = carimbo_;
            visitar(k);
        };
        for (int32_t k : grandes_) ver(k);
        int64_t cx0, cy0, cx1, cy1;
        if (!celulas(caixa, cx0, cy0, cx1, cy1) || (cx1 - cx0 + 1) * (cy1 - cy0 + 1) > limiteCelulas) {
            // A query wider than the grid's budget visits every box.
            for (int32_t k = 0; k < static_cast<int32_t>(visto_.size()); ++k)
                if (valida_[static_cast<size_t>(k)]) ver(k);
            return;
        }
        for (int64_t cy = cy0; cy <= cy1; ++cy)
            for (int64_t cx = cx0; cx <= cx1; ++cx) {
                const Celula* c = achar(chave(cx, cy));
                if (c == nullptr) continue;
                for (uint32_t j = c->inicio; j < c->inicio + c->contagem; ++j) ver(itens_[j]);
            }
    }

    // How many cells a question about `caixa` reads; -1 when it would read
    // every box instead.
    int64_t celulasDaConsulta(const CaixaIndice& caixa) const {
        int64_t cx0, cy0, cx1, cy1;
        if (!celulas(caixa, cx0, cy0, cx1, cy1)) return -1;
        const int64_t total = (cx1 - cx0 + 1) * (cy1 - cy0 + 1);
        return total > limiteCelulas ? -1 : total;
    }

private:
    static constexpr int64_t limiteCelulas = 4096;
    bool celulas(const CaixaIndice& c, int64_t& cx0, int64_t& cy0, int64_t& cx1, int64_t& cy1) const;
    static int64_t chave(int64_t cx, int64_t cy) { return cx * 4194304 + cy; }

    // The occupied cells in an open-addressed table, each a run of itens_
    // (its boxes in increasing order): no allocation per cell, and a
    // question reads one array.
    struct Celula {
        int64_t chave = 0;
        uint32_t inicio = 0, contagem = 0;
        bool usada = false;
    };
    static size_t espalhar(int64_t chave) {
        return static_cast<size_t>((static_cast<uint64_t>(chave) * 0x9E3779B97F4A7C15ull) >> 20);
    }
    const Celula* achar(int64_t k) const {
        if (tabela_.empty()) return nullptr;
        for (size_t h = espalhar(k) & (tabela_.size() - 1);; h = (h + 1) & (tabela_.size() - 1)) {
            const Celula& c = tabela_[h];
            if (!c.usada) return nullptr;
            if (c.chave == k) return &c;
        }
    }
    Celula& lugar(int64_t k);

    double x0_ = 0, y0_ = 0, lado_ = 1;
    std::vector<Celula> tabela_;
    std::vector<int32_t> itens_;
    std::vector<int32_t> grandes_;  // boxes that span more cells than the budget
    std::vector<uint32_t> visto_;
    std::vector<bool> valida_;
    uint32_t carimbo_ = 0;
};

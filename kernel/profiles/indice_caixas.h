// A uniform grid over axis-aligned boxes, so that a question "which boxes
// overlap this one" visits the boxes near it instead of every box: the
// containment and collision passes over many parts use it to stay linear.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

struct CaixaIndice {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

class IndiceCaixas {
public:
    IndiceCaixas() = default;
    // Indexes the boxes (their positions in the list are the answers); an
    // empty or non-finite box is never answered.
    explicit IndiceCaixas(const std::vector<CaixaIndice>& caixas) { indexar(caixas); }

    // Indexes a new list in place of the old one, in the memory the old one
    // used: a caller that asks about many lists one after another (one per
    // contour, or the same contours twice in a statement) allocates once.
    // The answers are those of a fresh index of the same list.
    void indexar(const std::vector<CaixaIndice>& caixas);
    // Gives back all the memory held (the index is then empty).
    void liberar();
    // The bytes the index holds (its lists' capacities).
    size_t bytesGuardados() const;

    // Calls `visitar(k)` once for every indexed box k that may overlap
    // `caixa` (boxes whose cells meet the query's): the caller still tests
    // the exact condition it needs. Order: the boxes too wide for the grid,
    // then the cells row by row, each cell's boxes in increasing order.
    template <class Visitar>
    void consultar(const CaixaIndice& caixa, Visitar visitar) {
        consultarAte(caixa, [&](int32_t k) {
            visitar(k);
            return false;
        });
    }

    // The same question for a caller that needs one answer only: the visit
    // stops at the first box for which `visitar(k)` returns true, and so
    // does the call, returning true; false when every box was visited.
    template <class Visitar>
    bool consultarAte(const CaixaIndice& caixa, Visitar visitar) {
        if (++carimbo_ == 0) {
            // The stamp wrapped round: no box may look seen already.
            std::fill(visto_.begin(), visto_.end(), 0u);
            carimbo_ = 1;
        }
        auto ver = [&](int32_t k) {
            if (visto_[static_cast<size_t>(k)] == carimbo_) return false;
            visto_[static_cast<size_t>(k)] = carimbo_;
            return static_cast<bool>(visitar(k));
        };
        for (int32_t k : grandes_)
            if (ver(k)) return true;
        int64_t cx0, cy0, cx1, cy1;
        if (!celulas(caixa, cx0, cy0, cx1, cy1) || (cx1 - cx0 + 1) * (cy1 - cy0 + 1) > limiteCelulas) {
            // A query wider than the grid's budget visits every box.
            for (int32_t k = 0; k < static_cast<int32_t>(visto_.size()); ++k)
                if (valida_[static_cast<size_t>(k)] && ver(k)) return true;
            return false;
        }
        if (densa_) {
            // Cells outside the occupied block hold nothing.
            const int64_t x0 = std::max(cx0, int64_t{0}), x1 = std::min(cx1, colunas_ - 1);
            for (int64_t cy = std::max(cy0, int64_t{0}); cy <= std::min(cy1, linhas_ - 1); ++cy)
                for (int64_t cx = x0; cx <= x1; ++cx) {
                    const size_t c = static_cast<size_t>(cy * colunas_ + cx);
                    for (uint32_t j = inicios_[c]; j < inicios_[c + 1]; ++j)
                        if (ver(itens_[j])) return true;
                }
            return false;
        }
        for (int64_t cy = cy0; cy <= cy1; ++cy)
            for (int64_t cx = cx0; cx <= cx1; ++cx) {
                const Celula* c = achar(chave(cx, cy));
                if (c == nullptr) continue;
                for (uint32_t j = c->inicio; j < c->inicio + c->contagem; ++j)
                    if (ver(itens_[j])) return true;
            }
        return false;
    }

    // How many cells a question about `caixa` reads; -1 when it would read
    // every box instead.
    int64_t celulasDaConsulta(const CaixaIndice& caixa) const {
        int64_t cx0, cy0, cx1, cy1;
        if (!celulas(caixa, cx0, cy0, cx1, cy1)) return -1;
        const int64_t total = (cx1 - cx0 + 1) * (cy1 - cy0 + 1);
        return total > limiteCelulas ? -1 : total;
    }

    // Whether the occupied cells are held as one block (rather than a
    // table of the occupied ones alone).
    bool densa() const { return densa_; }

private:
    static constexpr int64_t limiteCelulas = 4096;
    bool celulas(const CaixaIndice& c, int64_t& cx0, int64_t& cy0, int64_t& cx1, int64_t& cy1) const;
    static int64_t chave(int64_t cx, int64_t cy) { return cx * 4194304 + cy; }
    // No cell's key: cells per axis stay within +-2,000,000.
    static constexpr int64_t semChave = INT64_MIN;

    // Boxes spread thin over a wide plane: the occupied cells in an
    // open-addressed table, each a run of itens_ (its boxes in increasing
    // order), so that the memory follows the boxes, not the plane.
    struct Celula {
        int64_t chave = semChave;
        uint32_t inicio = 0, contagem = 0;
    };
    static size_t espalhar(int64_t chave) {
        return static_cast<size_t>((static_cast<uint64_t>(chave) * 0x9E3779B97F4A7C15ull) >> 20);
    }
    const Celula* achar(int64_t k) const {
        if (tabela_.empty()) return nullptr;
        for (size_t h = espalhar(k) & (tabela_.size() - 1);; h = (h + 1) & (tabela_.size() - 1)) {
            const Celula& c = tabela_[h];
            if (c.chave == semChave) return nullptr;
            if (c.chave == k) return &c;
        }
    }
    Celula& lugar(int64_t k);

    // A box's cells, as offsets from the lowest occupied cell.
    struct Faixa {
        int32_t cx0, cy0, cx1, cy1;
    };

    double x0_ = 0, y0_ = 0, lado_ = 1;
    // Boxes packed over their block (nearly always: parts on a sheet): one
    // start per cell of the block, row by row, and the end after the last.
    bool densa_ = false;
    int64_t colunas_ = 0, linhas_ = 0;
    std::vector<uint32_t> inicios_;
    std::vector<Celula> tabela_;
    std::vector<int32_t> itens_;
    std::vector<int32_t> grandes_;  // boxes that span more cells than the budget
    std::vector<uint32_t> visto_;
    std::vector<bool> valida_;
    std::vector<Faixa> faixas_;  // kept only so that the next indexing allocates none
    uint32_t carimbo_ = 0;
};

// The working lists of a grid that a caller keeps from one question list to
// the next instead of allocating them each time: the boxes it indexes, a
// list of numbers it keeps beside them (the contours' levels, the elements
// with no finite box), and the index. `emUso` marks the lists lent to a
// call, so that a call made from inside it takes lists of its own.
struct ListasGrade {
    std::vector<CaixaIndice> caixas;
    std::vector<int32_t> numeros;
    IndiceCaixas indice;
    bool emUso = false;
    // Gives back all the memory held.
    void liberar();
    // The bytes the lists hold (their capacities).
    size_t bytes() const;
};

// What lies near a point or a piece: lines and arcs filed by where they
// actually run, not by their boxes. Each piece is cut into stretches about a
// cell long (the cell side follows the drawing: a quarter of the median
// piece, narrowed where the pieces lie dense to about eight across a cell,
// never so narrow that the stretches outnumber the pieces 32 times, nor
// narrower than four times the reach the questions ask about) and each
// stretch's box is filed in a box grid, so a long diagonal line or a
// large arc is found only by the questions asked near its own run. A
// question about a point within a reach costs the stretches filed in the few
// cells about it; about a piece, those along its own run. The box grid of
// kernel/profiles/indice_caixas.h does the filing: the near index adds the
// stretches and answers each piece once.
//
// The answers are candidates: every piece that comes within the reach is
// visited, and pieces that pass a little farther may be too; the caller
// measures what it needs (`distanciaPontoTrechoExato`,
// `distanciaEntreTrechosExatos`, kernel/nucleo/distancia_trechos.h), or asks
// `dentroDoAlcance`, which does.
#pragma once
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "kernel/nucleo/distancia_trechos.h"
#include "kernel/profiles/indice_caixas.h"

class IndicePerto {
public:
    // Files the pieces (their positions in the list are the answers) for
    // questions whose reach is about `alcance` (a larger reach is answered
    // too, at more cells a question). A piece of kind 0 (not finite) is
    // visited by every question.
    void indexar(const std::vector<TrechoExato>& trechos, double alcance);
    // Gives back all the memory held (the index is then empty).
    void liberar();

    size_t tamanho() const { return trechos_.size(); }
    const TrechoExato& trecho(size_t k) const { return trechos_[k]; }

    // Calls `visitar(k)` once for every piece k that may come within
    // `alcance` of the point (x, y), in no promised order, stopping at the
    // first for which it returns true. True when it stopped. `visitar` must
    // not ask this index again.
    template <class Visitar>
    bool perto(double x, double y, double alcance, Visitar visitar) {
        pergunta_ = TrechoExato{};
        pergunta_.tipo = 1;
        pergunta_.a = {x, y};
        alcancePergunta_ = alcance;
        // A line is read only where it comes within the reach: where many
        // slant through the cell (a star's, a hatching's), their stretches'
        // boxes meet the question's far more often than the lines do.
        return pertoDeCaixas(1, [&](size_t) { return caixaDoPonto(x, y, alcance); },
                             [&](size_t k) { return aoAlcance(trechos_[k], x, y, alcance) && visitar(k); });
    }

    // The same about a piece: every filed piece that may come within
    // `alcance` of any point of `t`.
    template <class Visitar>
    bool pertoDoTrecho(const TrechoExato& t, double alcance, Visitar visitar) {
        pergunta_ = t;
        alcancePergunta_ = alcance;
        trechosDaPergunta_.clear();
        // Only the part of a line that passes where pieces are filed is
        // stretched: a long line asked of a few short pieces reads a few
        // cells, not its whole length in cells.
        if (!caixas_.empty()) esticar(t, passo_, alcance, trechosDaPergunta_, &extensao_);
        return pertoDeCaixas(trechosDaPergunta_.size(),
                             [&](size_t i) { return trechosDaPergunta_[i]; }, visitar);
    }

    // The pieces that truly come within `alcance` of the point, measured
    // exactly, each once, in no promised order; `visitar` as in `perto`.
    template <class Visitar>
    bool dentroDoAlcance(double x, double y, double alcance, Visitar visitar) {
        return perto(x, y, alcance, [&](size_t k) {
            return distanciaPontoTrechoExato(trechos_[k], x, y) <= alcance && visitar(k);
        });
    }

    // The side of the cells (after indexar): a stretch is at most about
    // this long.
    double passo() const { return passo_; }

private:
    // Whether the line t may come within `alcance` of (x, y): never false
    // where the exact measure finds it within; true for other kinds.
    static bool aoAlcance(const TrechoExato& t, double x, double y, double alcance);
    CaixaIndice caixaDoPonto(double x, double y, double alcance) const {
        return {x - alcance, y - alcance, x + alcance, y + alcance};
    }
    // The boxes of the stretches of t no longer than `passo`, each grown by
    // `margem`, appended to `caixas`; none when t is of kind 0. With
    // `recorte`, a line only where it passes within `margem` of that box.
    static void esticar(const TrechoExato& t, double passo, double margem, std::vector<CaixaIndice>& caixas,
                        const CaixaIndice* recorte = nullptr);

    template <class Caixa, class Visitar>
    bool pertoDeCaixas(size_t quantas, Caixa caixa, Visitar visitar) {
        if (++carimbo_ == 0) {
            std::fill(visto_.begin(), visto_.end(), 0u);
            carimbo_ = 1;
        }
        const auto ver = [&](size_t k) {
            if (visto_[k] == carimbo_) return false;
            visto_[k] = carimbo_;
            return static_cast<bool>(visitar(k));
        };
        for (int32_t k : sempre_)
            if (ver(static_cast<size_t>(k))) return true;
        if (!aneis_.empty() && aneisPerto(ver)) return true;
        for (size_t i = 0; i < quantas; ++i) {
            // The grid answers the stretches of the cells the question
            // meets; one whose own box lies clear of the question's holds
            // nothing of its piece that near (a cell holds the stretches
            // of every ring that crosses it).
            const CaixaIndice q = caixa(i);
            if (grade_.consultarAte(q, [&](int32_t s) {
                    const CaixaIndice& c = caixas_[static_cast<size_t>(s)];
                    if (c.xMin > q.xMax || c.xMax < q.xMin || c.yMin > q.yMax || c.yMax < q.yMin) return false;
                    return ver(static_cast<size_t>(donos_[static_cast<size_t>(s)]));
                }))
                return true;
        }
        return false;
    }

    // Long arcs of many rings round one centre (nested circles, a spiral
    // of rings) are filed by their circles, not in the grid: their
    // stretches would fill each cell with every ring that crosses it, and
    // a ring asked about would read them all along its whole length. Those
    // of one cell of centres form a group, its radii in order; a question
    // reads, of each group whose round reaches it, the radii between the
    // least and the greatest distance of the question from the group's
    // centres, widened by the reach.
    struct GrupoAneis {
        CaixaIndice centros;                              // round the group's centres
        std::vector<std::pair<double, int32_t>> raios;   // (radius, piece), by radius
    };
    template <class Ver>
    bool aneisPerto(Ver ver) {
        CaixaIndice q{};
        if (!caixaDaPergunta(q)) return false;
        return gradeAneis_.consultarAte(q, [&](int32_t g) {
            const GrupoAneis& grupo = aneis_[static_cast<size_t>(g)];
            double menor = 0, maior = HUGE_VAL;
            distanciasAosCentros(grupo.centros, menor, maior);
            const auto de = std::lower_bound(grupo.raios.begin(), grupo.raios.end(), std::pair{menor, INT32_MIN});
            for (auto r = de; r != grupo.raios.end() && !(r->first > maior); ++r)
                if (ver(static_cast<size_t>(r->second))) return true;
            return false;
        });
    }
    // The least and the greatest distance from the question being asked
    // (`pergunta_`, widened by its reach) to any point of the box of
    // centres: bounds, never narrower than the truth.
    void distanciasAosCentros(const CaixaIndice& centros, double& menor, double& maior) const;
    // The box round the question being asked, widened by its reach; false
    // for a question of kind 0, which reads no group.
    bool caixaDaPergunta(CaixaIndice& caixa) const;

    std::vector<GrupoAneis> aneis_;
    IndiceCaixas gradeAneis_;
    TrechoExato pergunta_{};
    double alcancePergunta_ = 0;

    std::vector<TrechoExato> trechos_;
    IndiceCaixas grade_;
    std::vector<CaixaIndice> caixas_;          // the stretches' boxes, as filed
    std::vector<int32_t> donos_;               // each stretch's piece
    std::vector<int32_t> sempre_;              // pieces no cell can hold
    CaixaIndice extensao_{};                   // round every stretch filed
    std::vector<uint32_t> visto_;
    std::vector<CaixaIndice> trechosDaPergunta_;
    uint32_t carimbo_ = 0;
    double passo_ = 1;
};

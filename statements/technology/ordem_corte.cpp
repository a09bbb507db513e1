// The cut order: contour levels first (deepest first), then the chosen
// strategy within each level, or each part's inner contours right before it.
#include "statements/technology/ordem_corte.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "kernel/profiles/contencao.h"
#include "kernel/profiles/niveis_contornos.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "platform/memoria.h"
#include "statements/technology/estado_cl.h"

namespace {

double distancia(const Vetor& a, const Elemento& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Perfil* perfilDe(int32_t n) {
    auto& tabela = documentoAtual.tabelaPerfis;
    return n >= 1 && static_cast<size_t>(n) < tabela.size() ? &tabela[static_cast<size_t>(n)] : nullptr;
}

// Entry j moved to position i; entries i..j-1 move one place back.
void mover(ListaContornosCorte& l, int32_t j, int32_t i) {
    auto& c = l.contornos;
    std::rotate(c.begin() + i, c.begin() + j, c.begin() + j + 1);
}

// The unplaced contours of one level among positions primeiro..ultimo, for
// the nearest-first choice, in a uniform grid of their centres: a choice
// looks at the cells round the current point, ring by ring, and stops once no
// contour beyond the rings seen can be as near as the best one found. Its
// answer is the linear scan's: the least distance, computed alike, and of
// equal distances the lowest position.
class GradeMaisProximo {
public:
    // The grid of the contours of `nivel` among primeiro..ultimo, made in
    // the memory of the grid made before it: the levels of one order are
    // gridded one after another, and only the first takes memory. Each
    // table is sized exactly, by a count made first, and written once; the
    // room it takes fresh is made ready in one call.
    void montar(const ListaContornosCorte& l, int32_t primeiro, int32_t ultimo, int32_t nivel) {
        primeiro_ = primeiro;
        const auto valido = [nivel](const ContornoCorte& c) {
            // A centre that is not a finite number is never the nearest.
            return c.nivel == nivel && !c.colocado && std::isfinite(c.centro.x) && std::isfinite(c.centro.y);
        };
        double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
        size_t quantos = 0;
        for (int32_t i = primeiro; i <= ultimo; ++i) {
            const ContornoCorte& c = l.contornos[static_cast<size_t>(i)];
            if (!valido(c)) continue;
            if (quantos++ == 0) xMin = xMax = c.centro.x, yMin = yMax = c.centro.y;
            xMin = std::min(xMin, c.centro.x), xMax = std::max(xMax, c.centro.x);
            yMin = std::min(yMin, c.centro.y), yMax = std::max(yMax, c.centro.y);
        }
        plataforma::esvaziarComEspaco(idEm_, static_cast<size_t>(ultimo - primeiro + 1));
        plataforma::esvaziarComEspaco(centros_, quantos);
        plataforma::esvaziarComEspaco(posicao_, quantos);
        for (int32_t i = primeiro; i <= ultimo; ++i) {
            const ContornoCorte& c = l.contornos[static_cast<size_t>(i)];
            if (!valido(c)) {
                idEm_.push_back(-1);
                continue;
            }
            idEm_.push_back(static_cast<int32_t>(centros_.size()));
            centros_.push_back(c.centro);
            posicao_.push_back(i);
        }
        const double n = static_cast<double>(std::max<size_t>(centros_.size(), 1));
        lado_ = std::max({std::sqrt((xMax - xMin) * (yMax - yMin) / n), (xMax - xMin) / n, (yMax - yMin) / n});
        // The cell side keeps the cells at most about three per centre.
        // Centres spread beyond what a grid can hold (the side overflows) are
        // all looked at every time, as the scan would.
        unica_ = !std::isfinite(lado_) || !std::isfinite(xMax - xMin) || !std::isfinite(yMax - yMin);
        if (!(lado_ > 0)) lado_ = 1;
        x0_ = y0_ = 0;
        nx_ = ny_ = 1;
        if (!unica_) {
            x0_ = xMin, y0_ = yMin;
            nx_ = static_cast<int64_t>((xMax - xMin) / lado_) + 1;
            ny_ = static_cast<int64_t>((yMax - yMin) / lado_) + 1;
        }
        // The cells are runs of one array (counted, then filled), not a
        // list each: a level of many contours would otherwise cost an
        // allocation per cell.
        const size_t quantasCelulas = static_cast<size_t>(nx_ * ny_);
        plataforma::preencherComEspaco(inicio_, quantasCelulas + 1);
        plataforma::preencherComEspaco(ocupadas_, quantasCelulas);
        for (const Vetor& c : centros_) ++inicio_[static_cast<size_t>(celula(c)) + 1];
        for (size_t k = 1; k <= quantasCelulas; ++k) inicio_[k] += inicio_[k - 1];
        plataforma::preencherComEspaco(itens_, centros_.size());
        for (int32_t k = 0; k < static_cast<int32_t>(centros_.size()); ++k) {
            const auto h = static_cast<size_t>(celula(centros_[static_cast<size_t>(k)]));
            itens_[inicio_[h] + ocupadas_[h]++] = k;
        }
    }

    // The position of the nearest contour, or 0 when none is left. The
    // search starts from no distance at all, so that a sheet far from the
    // origin (a million and more) still finds its nearest contour.
    int32_t escolher(const Elemento& atual) const {
        double melhor = std::numeric_limits<double>::infinity();
        int32_t escolhido = 0;
        auto olhar = [&](size_t h) {
            for (size_t j = inicio_[h], fim = j + ocupadas_[h]; j < fim; ++j) {
                const int32_t k = itens_[j];
                const Vetor& c = centros_[static_cast<size_t>(k)];
                const double d = std::hypot(c.x - atual.x, c.y - atual.y);
                const int32_t i = posicao_[static_cast<size_t>(k)];
                if (d < melhor || (d == melhor && escolhido != 0 && i < escolhido)) melhor = d, escolhido = i;
            }
        };
        const double fx = std::floor((atual.x - x0_) / lado_), fy = std::floor((atual.y - y0_) / lado_);
        if (unica_ || !(std::fabs(fx) < 1e15) || !(std::fabs(fy) < 1e15)) {
            for (size_t h = 0; h < ocupadas_.size(); ++h) olhar(h);
            return escolhido;
        }
        const int64_t cx = static_cast<int64_t>(fx), cy = static_cast<int64_t>(fy);
        // The rings before the first one that meets the grid are empty.
        const int64_t primeiroAnel = std::max({cx - (nx_ - 1), -cx, cy - (ny_ - 1), -cy, int64_t{0}});
        const int64_t ultimoAnel = std::max({cx, nx_ - 1 - cx, cy, ny_ - 1 - cy, int64_t{0}});
        for (int64_t r = primeiroAnel; r <= ultimoAnel; ++r) {
            for (int64_t y = std::max(cy - r, int64_t{0}); y <= std::min(cy + r, ny_ - 1); ++y) {
                if (y == cy - r || y == cy + r) {
                    for (int64_t x = std::max(cx - r, int64_t{0}); x <= std::min(cx + r, nx_ - 1); ++x)
                        olhar(static_cast<size_t>(y * nx_ + x));
                    continue;
                }
                if (cx - r >= 0 && cx - r < nx_) olhar(static_cast<size_t>(y * nx_ + cx - r));
                if (r > 0 && cx + r >= 0 && cx + r < nx_) olhar(static_cast<size_t>(y * nx_ + cx + r));
            }
            // A centre beyond ring r lies more than r cell sides away; the
            // margin keeps within reach a tie that rounding could hide.
            if (melhor * (1 + 1e-9) + 1e-9 < static_cast<double>(r) * lado_) break;
        }
        return escolhido;
    }

    // The entries at positions i and j exchange places; the one now at i is
    // placed and leaves the grid.
    void trocarEColocar(int32_t i, int32_t j) {
        int32_t& a = idEm_[static_cast<size_t>(i - primeiro_)];
        int32_t& b = idEm_[static_cast<size_t>(j - primeiro_)];
        std::swap(a, b);
        if (b >= 0) posicao_[static_cast<size_t>(b)] = j;
        if (a < 0) return;
        // Out of its cell's run: the last of the run takes its place (the
        // choice does not depend on the order within a cell).
        const auto h = static_cast<size_t>(celula(centros_[static_cast<size_t>(a)]));
        const auto comeco = itens_.begin() + static_cast<std::ptrdiff_t>(inicio_[h]);
        const auto fim = comeco + static_cast<std::ptrdiff_t>(ocupadas_[h]);
        std::iter_swap(std::find(comeco, fim, a), fim - 1);
        --ocupadas_[h];
        a = -1;
    }

private:
    int64_t celula(const Vetor& c) const {
        if (unica_) return 0;
        const int64_t cx = std::clamp<int64_t>(static_cast<int64_t>((c.x - x0_) / lado_), 0, nx_ - 1);
        const int64_t cy = std::clamp<int64_t>(static_cast<int64_t>((c.y - y0_) / lado_), 0, ny_ - 1);
        return cy * nx_ + cx;
    }

    int32_t primeiro_ = 0;
    std::vector<int32_t> idEm_;     // the grid's entry at each position, or -1
    std::vector<Vetor> centros_;    // by entry
    std::vector<int32_t> posicao_;  // by entry: its position in the list
    std::vector<uint32_t> inicio_;    // by cell: where its run of entries starts in itens_
    std::vector<uint32_t> ocupadas_;  // by cell: how many of its run are still unplaced
    std::vector<int32_t> itens_;
    double x0_ = 0, y0_ = 0, lado_ = 1;
    int64_t nx_ = 1, ny_ = 1;
    bool unica_ = false;
};

void porDistancia(ListaContornosCorte& l, Elemento& atual, double estrategia, int32_t& primeiro, int32_t ultimo,
                  int32_t menor, int32_t maior) {
    if (!(estrategia == ordemMaisProximo || estrategia == ordemMaisDistante || (estrategia > 0 && estrategia < ordemNenhuma)))
        return;
    int32_t p = primeiro;
    if (estrategia == ordemMaisProximo) {
        GradeMaisProximo grade;
        for (int32_t nivel = maior; nivel >= menor && p <= ultimo; --nivel) {
            grade.montar(l, p, ultimo, nivel);
            while (p <= ultimo) {
                const int32_t escolhido = grade.escolher(atual);
                if (escolhido == 0) {
                    primeiro = p;
                    break;
                }
                grade.trocarEColocar(p, escolhido);
                std::swap(l.contornos[static_cast<size_t>(escolhido)], l.contornos[static_cast<size_t>(p)]);
                ContornoCorte& c = l.contornos[static_cast<size_t>(p)];
                atual.x = c.centro.x;
                atual.y = c.centro.y;
                c.colocado = true;
                ++p;
            }
        }
        return;
    }
    for (int32_t nivel = maior; nivel >= menor && p <= ultimo;) {
        int32_t escolhido = 0;
        double melhor = estrategia == ordemMaisDistante ? 0 : std::numeric_limits<double>::infinity();
        for (int32_t i = p; i <= ultimo; ++i) {
            const ContornoCorte& c = l.contornos[static_cast<size_t>(i)];
            if (c.nivel != nivel || c.colocado) continue;
            const double d = distancia(c.centro, atual);
            const bool melhorou = estrategia == ordemMaisDistante ? d > melhor
                                  : estrategia > 0                ? d > estrategia && d < melhor
                                                                  : d < melhor;
            if (melhorou) melhor = d, escolhido = i;
        }
        if (escolhido == 0) {
            primeiro = p;
            --nivel;
            continue;
        }
        std::swap(l.contornos[static_cast<size_t>(escolhido)], l.contornos[static_cast<size_t>(p)]);
        ContornoCorte& c = l.contornos[static_cast<size_t>(p)];
        atual.x = c.centro.x;
        atual.y = c.centro.y;
        c.colocado = true;
        ++p;
    }
}

// The contours of one level, in their places of the list, for the column
// order: the places still to order in a linked list, a tree over the places
// with the box of their centres (the first place after another whose centre
// is nearer than a distance), and the centres sorted by the column's
// coordinate (the contours within a head's range). Each step costs what the
// column it builds holds, times a logarithm, instead of a pass over the whole
// level.
class ColunasDoNivel {
public:
    ColunasDoNivel(std::vector<ContornoCorte>& c, int32_t s, int32_t e, bool porX)
        : c_(c), s_(s), m_(e - s + 1), porX_(porX), anterior_(static_cast<size_t>(m_)), seguinte_(static_cast<size_t>(m_)) {
        for (int32_t i = 0; i < m_; ++i) anterior_[static_cast<size_t>(i)] = i - 1, seguinte_[static_cast<size_t>(i)] = i + 1;
        folhas_ = 1;
        while (folhas_ < m_) folhas_ *= 2;
        caixas_.assign(static_cast<size_t>(2 * folhas_), Caixa{});
        for (int32_t i = 0; i < m_; ++i) {
            atualizar(i);
            const double v = coordenada(contorno(i).centro);
            if (!std::isnan(v)) porCoordenada_.emplace(v, i);
        }
    }

    bool vazio() const { return primeiro_ >= m_; }
    ContornoCorte& contorno(int32_t lugar) { return c_[static_cast<size_t>(s_ + lugar)]; }

    // The head of the next column brought to the first place as the scan of
    // the rule brings it: each contour nearer than every one before it is
    // exchanged with the one in the first place.
    void trazerCabeca(const Elemento& atual) {
        double melhor = std::numeric_limits<double>::infinity();
        for (int32_t j = primeiro_ - 1;;) {
            double d = 0;
            j = procurarMaisPerto(1, 0, folhas_, j, melhor, atual, d);
            if (j < 0) return;
            melhor = d;
            if (j != primeiro_) trocar(j, primeiro_);
        }
    }

    // The column of the head in the first place, in the order the rule leaves
    // it: the head, the contours right after it that lie within its range,
    // then the other contours within its range, from the last back. They
    // leave the places still to order.
    std::vector<ContornoCorte> tirarColuna() {
        const ContornoCorte& cabeca = contorno(primeiro_);
        const double de = coordenada(cabeca.cantoInferior), ate = coordenada(cabeca.cantoSuperior);
        std::vector<int32_t> membros;
        if (de <= ate)
            for (auto it = porCoordenada_.lower_bound({de, -1}); it != porCoordenada_.end() && it->first <= ate; ++it)
                if (it->second != primeiro_) membros.push_back(it->second);
        std::sort(membros.begin(), membros.end());
        std::vector<ContornoCorte> coluna{cabeca};
        size_t k = 0;
        for (int32_t j = seguinte_[static_cast<size_t>(primeiro_)]; k < membros.size() && j < m_ && j == membros[k];
             j = seguinte_[static_cast<size_t>(j)], ++k)
            coluna.push_back(contorno(j));
        for (size_t r = membros.size(); r > k; --r) coluna.push_back(contorno(membros[r - 1]));
        tirar(primeiro_);
        for (const int32_t j : membros) tirar(j);
        return coluna;
    }

    // The contours not yet in a column, in their order.
    std::vector<ContornoCorte> restantes() {
        std::vector<ContornoCorte> r;
        for (int32_t j = primeiro_; j < m_; j = seguinte_[static_cast<size_t>(j)]) r.push_back(contorno(j));
        return r;
    }

private:
    struct Caixa {
        double xMin = std::numeric_limits<double>::infinity(), yMin = std::numeric_limits<double>::infinity();
        double xMax = -std::numeric_limits<double>::infinity(), yMax = -std::numeric_limits<double>::infinity();
        bool vazia() const { return !(xMin <= xMax); }
    };

    double coordenada(const Vetor& v) const { return porX_ ? v.x : v.y; }

    // The box of the centre in the place (empty when the place left, or the
    // centre is not finite: such a centre is never nearer than a distance),
    // and of every node above it.
    void atualizar(int32_t lugar, bool vivo = true) {
        size_t no = static_cast<size_t>(folhas_ + lugar);
        const Vetor& v = contorno(lugar).centro;
        caixas_[no] = vivo && std::isfinite(v.x) && std::isfinite(v.y) ? Caixa{v.x, v.y, v.x, v.y} : Caixa{};
        for (no /= 2; no >= 1; no /= 2) {
            const Caixa &a = caixas_[2 * no], &b = caixas_[2 * no + 1];
            caixas_[no] = {std::min(a.xMin, b.xMin), std::min(a.yMin, b.yMin), std::max(a.xMax, b.xMax), std::max(a.yMax, b.yMax)};
        }
    }

    // The first place after `depois` still to order whose centre lies nearer
    // to `atual` than `limite` (the distance computed as the rule computes
    // it), with that distance; -1 when none. A node is passed over only when
    // its box lies clearly beyond the limit.
    int32_t procurarMaisPerto(size_t no, int32_t de, int32_t ate, int32_t depois, double limite, const Elemento& atual,
                              double& d) const {
        if (ate - 1 <= depois) return -1;
        const Caixa& cx = caixas_[no];
        if (cx.vazia()) return -1;
        const double dx = std::max({cx.xMin - atual.x, 0.0, atual.x - cx.xMax});
        const double dy = std::max({cx.yMin - atual.y, 0.0, atual.y - cx.yMax});
        if (std::hypot(dx, dy) > limite * (1 + 1e-9) + 1e-9) return -1;
        if (ate - de == 1) {
            d = distancia(c_[static_cast<size_t>(s_ + de)].centro, atual);
            return d < limite ? de : -1;
        }
        const int32_t meio = (de + ate) / 2;
        const int32_t r = procurarMaisPerto(2 * no, de, meio, depois, limite, atual, d);
        return r >= 0 ? r : procurarMaisPerto(2 * no + 1, meio, ate, depois, limite, atual, d);
    }

    void trocar(int32_t a, int32_t b) {
        for (const int32_t j : {a, b}) {
            const double v = coordenada(contorno(j).centro);
            if (!std::isnan(v)) porCoordenada_.erase({v, j});
        }
        std::swap(contorno(a), contorno(b));
        for (const int32_t j : {a, b}) {
            const double v = coordenada(contorno(j).centro);
            if (!std::isnan(v)) porCoordenada_.emplace(v, j);
            atualizar(j);
        }
    }

    void tirar(int32_t j) {
        const double v = coordenada(contorno(j).centro);
        if (!std::isnan(v)) porCoordenada_.erase({v, j});
        atualizar(j, false);
        const int32_t a = anterior_[static_cast<size_t>(j)], p = seguinte_[static_cast<size_t>(j)];
        if (a >= 0) seguinte_[static_cast<size_t>(a)] = p;
        else primeiro_ = p;
        if (p < m_) anterior_[static_cast<size_t>(p)] = a;
    }

    std::vector<ContornoCorte>& c_;
    int32_t s_, m_;
    bool porX_;
    int32_t primeiro_ = 0;
    std::vector<int32_t> anterior_, seguinte_;
    int32_t folhas_ = 1;
    std::vector<Caixa> caixas_;
    std::set<std::pair<double, int32_t>> porCoordenada_;
};

// The contours of level `nivel` among s..ultimo brought to the front of that
// range, as the rule does it: each contour of a lower level is exchanged with
// the first contour of the level after it. That first one is searched from
// the one found last, as the places between hold none. Returns the last
// place of the level, or s - 1.
int32_t juntarNivel(std::vector<ContornoCorte>& c, int32_t s, int32_t ultimo, int32_t nivel) {
    int32_t e = s - 1, achado = s;
    for (int32_t i = s; i <= ultimo; ++i) {
        if (c[static_cast<size_t>(i)].nivel < nivel) {
            int32_t j = std::max(i + 1, achado + 1);
            while (j <= ultimo && c[static_cast<size_t>(j)].nivel != nivel) ++j;
            achado = j;
            if (j <= ultimo) std::swap(c[static_cast<size_t>(i)], c[static_cast<size_t>(j)]);
        }
        if (c[static_cast<size_t>(i)].nivel == nivel) e = i;
    }
    return e;
}

void porColunas(ListaContornosCorte& l, Elemento& atual, double estrategia, int32_t primeiro, int32_t ultimo,
                int32_t menor, int32_t maior) {
    auto& c = l.contornos;
    int32_t s = primeiro;
    for (int32_t nivel = maior; nivel >= menor; --nivel) {
        const int32_t e = juntarNivel(c, s, ultimo, nivel);
        if (e < s) continue;
        // Each column is taken out of the places still to order and written
        // in order from s; what is left waits in its places meanwhile.
        ColunasDoNivel colunas(c, s, e, estrategia == ordemMenorX);
        std::vector<ContornoCorte> ordenados;
        ordenados.reserve(static_cast<size_t>(e - s + 1));
        while (!colunas.vazio()) {
            colunas.trazerCabeca(atual);
            std::vector<ContornoCorte> coluna = colunas.tirarColuna();
            if (coluna.size() > 1) {
                ListaContornosCorte sozinha;
                sozinha.contornos.insert(sozinha.contornos.end(), coluna.begin(), coluna.end());
                sozinha.quantidade = static_cast<int32_t>(coluna.size());
                int32_t a = 1, b = sozinha.quantidade;
                ordenarContornosCorte(sozinha, atual, ordemMaisProximo, false, a, b);
                coluna.assign(sozinha.contornos.begin() + 1, sozinha.contornos.end());
            }
            atual.x = coluna.back().centro.x;
            atual.y = coluna.back().centro.y;
            ordenados.insert(ordenados.end(), coluna.begin(), coluna.end());
        }
        std::copy(ordenados.begin(), ordenados.end(), c.begin() + s);
        s = e + 1;
    }
}

// The box test the exact containment test begins with, made on the entries'
// own copies of the boxes: most pairs of a sheet full of parts are told apart
// here, without reaching the profile records.
bool caixaPodeConter(const ContornoCorte& dentro, const Vetor& baixo, const Vetor& alto) {
    const Vetor &a0 = dentro.cantoInferior, &a1 = dentro.cantoSuperior;
    return a1.x > baixo.x && a0.x < alto.x && a1.y > baixo.y && a0.y < alto.y && a0.x >= baixo.x && a0.y >= baixo.y &&
           a1.x <= alto.x && a1.y <= alto.y;
}

void porPecas(ListaContornosCorte& l, Elemento& atual, double estrategia, int32_t& primeiro, int32_t ultimo,
              int32_t menor) {
    auto& c = l.contornos;
    int32_t n = 0;
    for (int32_t i = primeiro; i <= ultimo; ++i) n += c[static_cast<size_t>(i)].nivel == menor;
    // A deeper contour among the first n places is exchanged in turn with
    // every later outermost one (so the outermost ones are not kept in order).
    for (int32_t i = primeiro; i < primeiro + n; ++i) {
        if (c[static_cast<size_t>(i)].nivel == menor) continue;
        for (int32_t j = i + 1; j <= ultimo; ++j)
            if (c[static_cast<size_t>(j)].nivel == menor) std::swap(c[static_cast<size_t>(i)], c[static_cast<size_t>(j)]);
    }
    if (n == 0) return;
    // Every outermost contour is placed, also when a distance strategy leaves
    // some behind, so that each part's inner contours precede it.
    int32_t a = primeiro, b = primeiro + n - 1;
    ordenarContornosCorte(l, atual, estrategia, false, a, b);
    const int32_t fimLista = l.quantidade;
    int32_t i = primeiro;
    while (i <= ultimo) {
        if (c[static_cast<size_t>(i)].nivel != menor) {
            ++i;
            continue;
        }
        const int32_t o = i;
        Perfil* externo = perfilDe(c[static_cast<size_t>(i)].perfil);
        const Vetor baixo = c[static_cast<size_t>(i)].cantoInferior, alto = c[static_cast<size_t>(i)].cantoSuperior;
        for (int32_t j = i + 1; j <= fimLista; ++j) {
            if (c[static_cast<size_t>(j)].nivel <= menor || externo == nullptr ||
                !caixaPodeConter(c[static_cast<size_t>(j)], baixo, alto))
                continue;
            Perfil* interno = perfilDe(c[static_cast<size_t>(j)].perfil);
            if (interno != nullptr && testarPerfilDentroDePerfil(*interno, *externo, false, false)) {
                mover(l, j, i);
                ++i;
                externo = perfilDe(c[static_cast<size_t>(i)].perfil);
            }
        }
        if (i - 1 > o) {
            int32_t x = o, y = i - 1;
            Elemento inicio = atual;
            ordenarContornosCorte(l, inicio, estrategia, true, x, y);
        }
        ++i;
    }
}

}  // namespace

void prepararContornosCorte(ListaContornosCorte& lista) {
    for (int32_t i = 1; i <= lista.quantidade; ++i) {
        ContornoCorte& c = lista.contornos[static_cast<size_t>(i)];
        Perfil* p = perfilDe(c.perfil);
        if (p == nullptr) continue;
        if (p->xMin == p->xMax) calcularCaixaPerfil(*p);
        c.cantoInferior.x = p->xMin;
        c.cantoInferior.y = p->yMin;
        c.cantoSuperior.x = p->xMax;
        c.cantoSuperior.y = p->yMax;
        c.centro.x = (p->xMin + p->xMax) / 2;
        c.centro.y = (p->yMin + p->yMax) / 2;
    }
}

void ordenarContornosCorte(ListaContornosCorte& lista, const Elemento& pontoInicial, double estrategia, bool agrupar,
                           int32_t& primeiro, int32_t& ultimo) {
    if (primeiro == 0) primeiro = 1;
    if (ultimo == 0) ultimo = lista.quantidade;
    if (lista.quantidade < 1 || primeiro > ultimo) return;
    if (estadoCorte.profundidade == 0) {
        std::vector<int32_t> numeros(static_cast<size_t>(lista.quantidade) + 1);
        for (int32_t i = 1; i <= lista.quantidade; ++i)
            numeros[static_cast<size_t>(i)] = lista.contornos[static_cast<size_t>(i)].perfil;
        calcularNivelContornos(numeros, lista.quantidade);
        for (int32_t i = 1; i <= lista.quantidade; ++i) {
            ContornoCorte& c = lista.contornos[static_cast<size_t>(i)];
            const Perfil* p = perfilDe(c.perfil);
            c.nivel = p != nullptr ? p->nivel : 0;
            c.colocado = false;
        }
    }
    struct Profundidade {
        Profundidade() { ++estadoCorte.profundidade; }
        ~Profundidade() { --estadoCorte.profundidade; }
    } guarda;
    int32_t menor = 1 << 30, maior = -1;
    for (int32_t i = primeiro; i <= ultimo; ++i) {
        menor = std::min(menor, lista.contornos[static_cast<size_t>(i)].nivel);
        maior = std::max(maior, lista.contornos[static_cast<size_t>(i)].nivel);
    }
    Elemento atual = pontoInicial;
    if (agrupar)
        porPecas(lista, atual, estrategia, primeiro, ultimo, menor);
    else if (estrategia == ordemMenorX || estrategia == ordemMenorY)
        porColunas(lista, atual, estrategia, primeiro, ultimo, menor, maior);
    else
        porDistancia(lista, atual, estrategia, primeiro, ultimo, menor, maior);
}

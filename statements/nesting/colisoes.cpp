// Part boxes and polygons, and the collision and counting tests of the
// nesting.
#include "statements/nesting/colisoes.h"

#include <utility>
#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "kernel/nucleo/nucleo_construcoes.h"
#include "model/caixa_crescente.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/poligonos.h"
#include "statements/technology/estado_cl.h"
#include "texts/texto.h"

GeometriaPeca pecaEncaixeAtual;
bool controleColisaoEncaixe = false;
std::string listaPerfisEncaixe;
int32_t modoMoverAplicar = 0;
Elemento pontoColisao;

namespace {

int32_t contornosEmUso(const GeometriaPeca& g) {
    return std::clamp<int32_t>(g.numPerfis, 0, static_cast<int32_t>(g.perfis.size()) - 1);
}

// Each contour's polygon (contours 1-based) with the count of its points
// in use; true as soon as `f` is.
template <typename F>
bool paraCadaPoligono(const GeometriaPeca& g, F&& f) {
    const int32_t n = std::min<int32_t>(contornosEmUso(g), static_cast<int32_t>(g.poligonos.size()) - 1);
    for (int32_t c = 1; c <= n; ++c) {
        const PoligonoPerfil& pol = g.poligonos[static_cast<size_t>(c)];
        if (f(pol, std::min<int32_t>(pol.numPontos, static_cast<int32_t>(pol.pontos.size())))) return true;
    }
    return false;
}

// The polygon points of every contour, as point records.
template <typename F>
bool paraCadaPonto(const GeometriaPeca& g, F&& f) {
    return paraCadaPoligono(g, [&f](const PoligonoPerfil& pol, int32_t m) {
        for (int32_t k = 0; k < m; ++k) {
            Elemento p;
            p.tipo = tipoPonto;
            p.x = pol.pontos[static_cast<size_t>(k)][0];
            p.y = pol.pontos[static_cast<size_t>(k)][1];
            if (f(p)) return true;
        }
        return false;
    });
}

std::string semBrancos(std::string texto) {
    removerEspacos(texto);
    return texto;
}

// Whether `lista` (",PF3,PF4,") holds ",KEY," for the key without its blanks;
// a key without blanks is matched where it lies, without a copy.
bool listaNomeia(const std::string& lista, const std::string& chave) {
    if (chave.find_first_of(" \t") != std::string::npos) return lista.find("," + semBrancos(chave) + ",") != std::string::npos;
    for (size_t virgula = lista.find(','); virgula != std::string::npos; virgula = lista.find(',', virgula + 1))
        if (lista.compare(virgula + 1, chave.size(), chave) == 0 && virgula + 1 + chave.size() < lista.size() &&
            lista[virgula + 1 + chave.size()] == ',')
            return true;
    return false;
}

bool parteExcluida(const GeometriaPeca& g, const std::string& exclusao) {
    if (exclusao.empty()) return false;
    for (int32_t c = 1, n = contornosEmUso(g); c <= n; ++c)
        if (listaNomeia(exclusao, g.perfis[static_cast<size_t>(c)].chave)) return true;
    return false;
}

// A part's box as far as the point test may see it: its contours are rebuilt
// into polygons for the test, and those differ from the part's own polygons
// (moved by translation) only by rounding, far inside this margin.
constexpr double margemCaixa = 1e-4;

// Whether the part's box is known: its polygons were built for every contour.
bool caixaConhecida(const GeometriaPeca& g) {
    return contornosEmUso(g) > 0 && static_cast<int32_t>(g.poligonos.size()) > contornosEmUso(g) && g.xMin <= g.xMax &&
           g.yMin <= g.yMax;
}

// A part the points of the part being placed are tested against: its test
// polygons built on the first point that reaches them, once per test.
class AreaOcupada {
public:
    explicit AreaOcupada(const GeometriaPeca& g) : g_(g), conhecida_(caixaConhecida(g)) {}
    // Whether any point of the box could be inside the part.
    bool alcanca(double xMin, double yMin, double xMax, double yMax) const {
        return !conhecida_ || !(xMax <= g_.xMin - margemCaixa || xMin >= g_.xMax + margemCaixa ||
                                yMax <= g_.yMin - margemCaixa || yMin >= g_.yMax + margemCaixa);
    }
    bool contem(const Elemento& p) {
        if (!alcanca(p.x, p.y, p.x, p.y)) return false;
        if (!montados_) {
            poligonos_ = montarPoligonosDaPeca(g_);
            montados_ = true;
        }
        return testarPontoNosPoligonosDaPeca(p, g_, poligonos_, "");
    }

    const GeometriaPeca& geometria() const { return g_; }

private:
    const GeometriaPeca& g_;
    bool conhecida_;
    bool montados_ = false;
    std::vector<PoligonoPerfil> poligonos_;
};

// The edges of a part's polygons, each contour closed on its first point.
template <typename F>
bool paraCadaAresta(const GeometriaPeca& g, F&& f) {
    return paraCadaPoligono(g, [&f](const PoligonoPerfil& pol, int32_t m) {
        for (int32_t k = 0; k < m && m > 1; ++k) {
            const auto& a = pol.pontos[static_cast<size_t>(k)];
            const auto& b = pol.pontos[static_cast<size_t>((k + 1) % m)];
            if (a[0] == b[0] && a[1] == b[1]) continue;
            if (f(a[0], a[1], b[0], b[1])) return true;
        }
        return false;
    });
}

// How far apart two outlines may come into each other and still only touch:
// the positions the placements store are rounded to a thousandth.
constexpr double toleranciaToque = 0.001;

// Whether an edge of one part passes through an edge of the other, each
// one's ends lying on either side of the other's carrier by more than the
// touching tolerance: the outlines cross, and the parts lie partly over
// each other although no corner of either lies inside the other (two bars
// laid crosswise).
bool arestasSeCruzam(const GeometriaPeca& a, const GeometriaPeca& b) {
    if (a.xMax < b.xMin || b.xMax < a.xMin || a.yMax < b.yMin || b.yMax < a.yMin) return false;
    const double t = toleranciaToque;
    return paraCadaAresta(a, [&](double ax, double ay, double bx, double by) {
        if (std::max(ax, bx) < b.xMin || std::min(ax, bx) > b.xMax || std::max(ay, by) < b.yMin ||
            std::min(ay, by) > b.yMax)
            return false;
        const double la = std::hypot(bx - ax, by - ay);
        return paraCadaAresta(b, [&](double cx, double cy, double dx, double dy) {
            if (std::max(cx, dx) < std::min(ax, bx) || std::min(cx, dx) > std::max(ax, bx) ||
                std::max(cy, dy) < std::min(ay, by) || std::min(cy, dy) > std::max(ay, by))
                return false;
            const double lc = std::hypot(dx - cx, dy - cy);
            // Signed distances of each edge's ends from the other's carrier.
            const double c1 = ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) / la;
            const double c2 = ((bx - ax) * (dy - ay) - (by - ay) * (dx - ax)) / la;
            const double a1 = ((dx - cx) * (ay - cy) - (dy - cy) * (ax - cx)) / lc;
            const double a2 = ((dx - cx) * (by - cy) - (dy - cy) * (bx - cx)) / lc;
            return ((c1 > t && c2 < -t) || (c1 < -t && c2 > t)) && ((a1 > t && a2 < -t) || (a1 < -t && a2 > t));
        });
    });
}

// Whether a point just inside part a next to the middle of one of its
// edges lies inside part b: two parts laid exactly over each other, or
// along each other's edges on the same side, have no corner strictly inside
// the other and no crossing edges, and still share their inside. The point
// is taken off the edge to the side that lies inside a (a's own test), by
// more than the touching tolerance, so that parts that only touch along an
// edge do not count.
bool bordaDentroDaOutra(AreaOcupada& a, AreaOcupada& b) {
    const GeometriaPeca& ga = a.geometria();
    const GeometriaPeca& gb = b.geometria();
    if (ga.xMax < gb.xMin || gb.xMax < ga.xMin || ga.yMax < gb.yMin || gb.yMax < ga.yMin) return false;
    const double afastamento = 2 * toleranciaToque;
    return paraCadaAresta(ga, [&](double ax, double ay, double bx, double by) {
        const double l = std::hypot(bx - ax, by - ay);
        if (!(l > 2 * afastamento)) return false;
        const double nx = -(by - ay) / l * afastamento, ny = (bx - ax) / l * afastamento;
        for (const double lado : {1.0, -1.0}) {
            Elemento p;
            p.tipo = tipoPonto;
            p.x = (ax + bx) / 2 + lado * nx;
            p.y = (ay + by) / 2 + lado * ny;
            if (a.contem(p) && b.contem(p)) return true;
        }
        return false;
    });
}

// Whether the insides of two parts meet: a corner of one inside the other,
// crossing edges, or an inside shared along edges laid over each other.
bool interioresSeEncontram(AreaOcupada& a, AreaOcupada& b) {
    return arestasSeCruzam(a.geometria(), b.geometria()) || bordaDentroDaOutra(a, b) || bordaDentroDaOutra(b, a);
}

// The placements filed by their boxes in a grid of square cells, so that a
// placement test reads only the placements near the part instead of all of
// them. Every box a placement gets is made by calcularCaixaPeca, which tells
// the grid (anotarCaixa); a placement is filed again at its new box and its
// older cells only offer it once more, read against its box as it is. The
// placements added since the last question are filed at the next one. A
// placement without a known box, or one too wide for a few cells, is offered
// to every question; one without contours can meet nothing.
class GradeEncaixes {
public:
    void anotarCaixa(const GeometriaPeca& g) {
        const std::vector<GeometriaPeca>& lista = documentoAtual.pecasEncaixadas;
        if (lista.empty() || &g < lista.data() || &g >= lista.data() + lista.size()) return;
        const auto i = static_cast<int32_t>(&g - lista.data());
        if (i <= lidas_) mudadas_.push_back(i);
    }

    // The placements whose box may meet the box, each once, in order.
    void perto(double xMin, double yMin, double xMax, double yMax, std::vector<int32_t>& saida) {
        const Documento& d = documentoAtual;
        const int32_t total = std::min<int32_t>(d.numEncaixes(), static_cast<int32_t>(d.pecasEncaixadas.size()) - 1);
        // Placements taken off the end: filed afresh.
        if (total < lidas_) esvaziar();
        for (const int32_t i : mudadas_)
            if (i <= total) arquivar(i);
        mudadas_.clear();
        for (; lidas_ < total; ++lidas_) arquivar(lidas_ + 1);
        if (marca_.size() < static_cast<size_t>(total) + 1) marca_.resize(static_cast<size_t>(total) + 1, 0);
        ++consulta_;
        saida.clear();
        auto oferecer = [&](int32_t i) {
            if (i > total || marca_[static_cast<size_t>(i)] == consulta_) return;
            marca_[static_cast<size_t>(i)] = consulta_;
            saida.push_back(i);
        };
        for (const int32_t i : sempre_) oferecer(i);
        std::array<int64_t, 4> faixa{};
        if (!celulas(xMin - margemCaixa, yMin - margemCaixa, xMax + margemCaixa, yMax + margemCaixa, faixa)) {
            for (int32_t i = 1; i <= total; ++i) oferecer(i);
        } else {
            for (int64_t cx = faixa[0]; cx <= faixa[2]; ++cx)
                for (int64_t cy = faixa[1]; cy <= faixa[3]; ++cy)
                    if (const auto achada = grade_.find(chave(cx, cy)); achada != grade_.end())
                        for (const int32_t i : achada->second) oferecer(i);
        }
        std::sort(saida.begin(), saida.end());
    }

private:
    static constexpr int64_t maiorFaixa = 8;  // cells a box may span on each axis and still be filed

    static uint64_t chave(int64_t cx, int64_t cy) {
        return (static_cast<uint64_t>(cx) * 0x9E3779B97F4A7C15ull) ^ static_cast<uint64_t>(cy);
    }

public:
    void esvaziar() {
        grade_.clear();
        sempre_.clear();
        mudadas_.clear();
        lidas_ = 0;
        lado_ = 0;
    }

private:
    // The cells of a box; false when it is not finite or spans too many.
    bool celulas(double xMin, double yMin, double xMax, double yMax, std::array<int64_t, 4>& faixa) const {
        if (!(lado_ > 0)) return false;
        const double limite = 1e15;
        const double c[4] = {std::floor((xMin - x0_) / lado_), std::floor((yMin - y0_) / lado_),
                             std::floor((xMax - x0_) / lado_), std::floor((yMax - y0_) / lado_)};
        for (const double v : c)
            if (!(std::fabs(v) < limite)) return false;
        for (size_t k = 0; k < 4; ++k) faixa[k] = static_cast<int64_t>(c[k]);
        return faixa[2] >= faixa[0] && faixa[3] >= faixa[1] && faixa[2] - faixa[0] < maiorFaixa &&
               faixa[3] - faixa[1] < maiorFaixa;
    }

    void arquivar(int32_t i) {
        const GeometriaPeca& g = documentoAtual.pecasEncaixadas[static_cast<size_t>(i)];
        if (contornosEmUso(g) == 0) return;
        if (!caixaConhecida(g)) {
            sempre_.push_back(i);
            return;
        }
        if (!(lado_ > 0)) {
            // The first part sets the cells: about twice its size.
            const double tamanho = std::max(g.xMax - g.xMin, g.yMax - g.yMin);
            lado_ = std::isfinite(tamanho) && tamanho > 0 ? 2 * tamanho : 1.0;
            x0_ = std::isfinite(g.xMin) ? g.xMin : 0;
            y0_ = std::isfinite(g.yMin) ? g.yMin : 0;
        }
        std::array<int64_t, 4> faixa{};
        if (!celulas(g.xMin - margemCaixa, g.yMin - margemCaixa, g.xMax + margemCaixa, g.yMax + margemCaixa, faixa)) {
            sempre_.push_back(i);
            return;
        }
        for (int64_t cx = faixa[0]; cx <= faixa[2]; ++cx)
            for (int64_t cy = faixa[1]; cy <= faixa[3]; ++cy) grade_[chave(cx, cy)].push_back(i);
    }

    std::unordered_map<uint64_t, std::vector<int32_t>> grade_;
    std::vector<int32_t> sempre_;   // offered to every question
    std::vector<int32_t> mudadas_;  // filed placements whose box was made again
    std::vector<uint32_t> marca_;   // the last question that offered each placement
    uint32_t consulta_ = 0;
    int32_t lidas_ = 0;             // placements 1..lidas_ are filed
    double x0_ = 0, y0_ = 0, lado_ = 0;
};

GradeEncaixes& gradeEncaixes() {
    static GradeEncaixes grade;
    return grade;
}

// The parts of the document, part statements first and then the placements,
// that are not excluded and may meet the part `perto`: those whose box may
// meet its box, or all of them when its box is not known.
template <typename F>
void paraCadaPecaPerto(const GeometriaPeca& perto, const std::string& exclusao, F&& f) {
    const Documento& d = documentoAtual;
    const bool filtrar = caixaConhecida(perto);
    auto ver = [&](const GeometriaPeca& o) {
        if ((!filtrar || AreaOcupada(o).alcanca(perto.xMin, perto.yMin, perto.xMax, perto.yMax)) &&
            !parteExcluida(o, exclusao))
            f(o);
    };
    for (int32_t i = 1; i <= d.numGeometriasPecas() && i < static_cast<int32_t>(d.geometriasPecas.size()); ++i)
        ver(d.geometriasPecas[static_cast<size_t>(i)]);
    if (!filtrar) {
        for (int32_t i = 1; i <= d.numEncaixes() && i < static_cast<int32_t>(d.pecasEncaixadas.size()); ++i)
            ver(d.pecasEncaixadas[static_cast<size_t>(i)]);
        return;
    }
    static std::vector<int32_t> candidatas;
    gradeEncaixes().perto(perto.xMin, perto.yMin, perto.xMax, perto.yMax, candidatas);
    for (const int32_t i : candidatas) ver(d.pecasEncaixadas[static_cast<size_t>(i)]);
}

// Whether part g meets one of the areas: a point of either inside the
// other (a part that covers another one whole, or a corner of the sheet, has
// none of its own points inside it), or, for the parts (not `chapa`, whose
// frame only its points can meet), outlines that cross or lie over each
// other, the two sharing their inside with no corner of either inside the
// other.
bool encontraAreas(const GeometriaPeca& g, std::vector<AreaOcupada>& areas, const GeometriaPeca* chapa) {
    if (paraCadaPonto(g, [&](const Elemento& p) {
            for (AreaOcupada& area : areas)
                if (area.contem(p)) return true;
            return false;
        }))
        return true;
    AreaOcupada propria(g);
    auto cobre = [&](const GeometriaPeca& outra) {
        if (g.xMax < outra.xMin || outra.xMax < g.xMin || g.yMax < outra.yMin || outra.yMax < g.yMin) return false;
        return paraCadaPonto(outra, [&](const Elemento& p) { return propria.contem(p); });
    };
    for (const AreaOcupada& area : areas)
        if (cobre(area.geometria())) return true;
    for (AreaOcupada& area : areas)
        if (&area.geometria() != chapa && interioresSeEncontram(propria, area)) return true;
    return false;
}

}  // namespace

void esquecerPecasEncaixadas() { gradeEncaixes().esvaziar(); }

bool testarPecaDisponivel(int32_t n) {
    const Documento& d = documentoAtual;
    if (n < 0 || n > d.numPecas() || n >= static_cast<int32_t>(d.tabelaPecas.size())) return false;
    const Peca& p = d.tabelaPecas[static_cast<size_t>(n)];
    return p.colocadas < p.quantidade || p.quantidade == 0;
}

void calcularCaixaPeca(GeometriaPeca& g) {
    if (contornosEmUso(g) == 0) return;
    gradeEncaixes().anotarCaixa(g);
    CaixaCrescente todas;
    for (size_t c = 1; c < g.poligonos.size() && static_cast<int32_t>(c) <= g.numPerfis; ++c) {
        PoligonoPerfil& pol = g.poligonos[c];
        CaixaCrescente caixa;
        const int32_t m = std::min<int32_t>(pol.numPontos, static_cast<int32_t>(pol.pontos.size()));
        for (int32_t k = 0; k < m; ++k) {
            const double x = pol.pontos[static_cast<size_t>(k)][0], y = pol.pontos[static_cast<size_t>(k)][1];
            caixa.incluir(x, y);
            todas.incluir(x, y);
        }
        caixa.escreverEm(pol);
    }
    todas.escreverEm(g);
}

void reconstruirContornosPeca(GeometriaPeca& g, int32_t primeiro, double distancia) {
    const int32_t n = contornosEmUso(g);
    g.poligonos.resize(static_cast<size_t>(n) + 1);
    for (int32_t c = std::max(primeiro, 1); c <= n; ++c) {
        Perfil& contorno = g.perfis[static_cast<size_t>(c)];
        if (distancia != 0) {
            Perfil paralelo;
            // An offset that cannot be made leaves the contour as it was.
            if (!calcularPerfilParalelo(contorno, distancia, paralelo, false) && paralelo.elementosAtivos > 0) {
                const float ordem = contorno.ordem;
                const std::string chave = contorno.chave;
                contorno.elementos = paralelo.elementos;
                contorno.elementosAtivos = paralelo.elementosAtivos;
                contorno.ordem = ordem;
                contorno.chave = chave;
            }
        }
        calcularCaixaPerfil(contorno);
        g.poligonos[static_cast<size_t>(c)] = PoligonoPerfil{};
        montarPoligono(contorno, g.poligonos[static_cast<size_t>(c)]);
    }
    calcularCaixaPeca(g);
}

void deslocarPecaEncaixe(GeometriaPeca& g, double x, double y) {
    const double dx = x - g.x, dy = y - g.y;
    g.x = x;
    g.y = y;
    if (dx == 0 && dy == 0) return;
    for (int32_t c = 1, n = contornosEmUso(g); c <= n; ++c) {
        Perfil& p = g.perfis[static_cast<size_t>(c)];
        for (int32_t i = 0; i < p.elementosAtivos && i < static_cast<int32_t>(p.elementos.size()); ++i)
            girarTransladarElemento(p.elementos[static_cast<size_t>(i)], 0, 0, 0, dx, dy);
        p.xMin += dx;
        p.xMax += dx;
        p.yMin += dy;
        p.yMax += dy;
    }
    for (size_t c = 1; c < g.poligonos.size(); ++c)
        for (auto& ponto : g.poligonos[c].pontos) {
            ponto[0] += dx;
            ponto[1] += dy;
        }
    calcularCaixaPeca(g);
}

int32_t testarColisaoPecas(const GeometriaPeca& a, const GeometriaPeca& b) {
    pontoColisao = Elemento{};
    if (a.xMax < b.xMin || b.xMax < a.xMin || a.yMax < b.yMin || b.yMax < a.yMin) return 0;
    if (contornosEmUso(a) == 0 || contornosEmUso(b) == 0) return 0;
    AreaOcupada emA(a), emB(b);
    auto dentro = [](AreaOcupada& outra) {
        return [&outra](const Elemento& p) {
            if (!outra.contem(p)) return false;
            pontoColisao = p;
            return true;
        };
    };
    return paraCadaPonto(a, dentro(emB)) || paraCadaPonto(b, dentro(emA)) ? 1 : 0;
}

GeometriaPeca geometriaDaChapa() {
    GeometriaPeca g;
    if (estadoCorte.contornosChapaEmUso < 1) return g;
    for (const Perfil& p : estadoCorte.contornosChapa) {
        if (p.elementosAtivos < 1) continue;
        g.perfis.push_back(p);
        ++g.numPerfis;
    }
    reconstruirContornosPeca(g, 1, 0);
    return g;
}

bool testarPontoEmAreas(const Elemento& ponto, const std::string& exclusao) {
    // A geometry whose box does not hold the point cannot hold it: its box is
    // made of its polygons' points.
    const auto dentro = [&ponto](const GeometriaPeca& g, const std::string& fora) {
        if (g.numPerfis < 1) return false;
        if (g.xMin <= g.xMax && (ponto.x < g.xMin || ponto.x > g.xMax || ponto.y < g.yMin || ponto.y > g.yMax))
            return false;
        return testarPontoDentroDaPeca(ponto, g, fora);
    };
    if (dentro(geometriaDaChapa(), "")) return true;
    const Documento& d = documentoAtual;
    const auto alguma = [&](const std::vector<GeometriaPeca>& lista, int32_t quantas) {
        for (int32_t k = 1; k <= quantas && k < static_cast<int32_t>(lista.size()); ++k)
            if (dentro(lista[static_cast<size_t>(k)], exclusao)) return true;
        return false;
    };
    return alguma(d.geometriasPecas, d.numGeometriasPecas()) || alguma(d.pecasEncaixadas, d.numEncaixes());
}

int32_t testarColisaoEncaixe(bool forcar) {
    const GeometriaPeca& g = pecaEncaixeAtual;
    for (int32_t c = 1, n = contornosEmUso(g); c <= n; ++c) {
        const float ordem = g.perfis[static_cast<size_t>(c)].ordem;
        const int32_t peca = static_cast<int32_t>(std::trunc(ordem));
        // A contour that belongs to no part (order 0) has no quantity to use up.
        if (peca > 0 && !testarPecaDisponivel(peca)) return 3;
    }
    const std::string exclusao = modoMoverAplicar == 0 ? "," + semBrancos(listaPerfisEncaixe) + "," : "";
    if (!forcar && !controleColisaoEncaixe) return 0;
    const GeometriaPeca chapa = geometriaDaChapa();
    // Only the frame's margin round the sheet is area of the sheet: a part
    // reaching past the frame, whose points fall outside it, is off the sheet.
    if (chapa.numPerfis > 0 && contornosEmUso(g) > 0 &&
        (g.xMin < chapa.xMin || g.xMax > chapa.xMax || g.yMin < chapa.yMin || g.yMax > chapa.yMax))
        return 1;
    // Only the parts whose box may hold a point of this one are tested, each
    // with its polygons built once; every point of the part lies in its box
    // (the box is made of those points).
    std::vector<AreaOcupada> areas;
    areas.emplace_back(chapa);
    paraCadaPecaPerto(g, exclusao, [&](const GeometriaPeca& o) { areas.emplace_back(o); });
    return encontraAreas(g, areas, &chapa) ? 1 : 0;
}

bool testarPecaPertoDeOutras(const GeometriaPeca& crescida) {
    if (contornosEmUso(crescida) == 0) return false;
    const std::string exclusao = modoMoverAplicar == 0 ? "," + semBrancos(listaPerfisEncaixe) + "," : "";
    std::vector<AreaOcupada> areas;
    paraCadaPecaPerto(crescida, exclusao, [&](const GeometriaPeca& o) { areas.emplace_back(o); });
    return encontraAreas(crescida, areas, nullptr);
}

int32_t testarPerfilCruzaPerfis(const Perfil& perfil) {
    if (perfil.elementosAtivos < 1) return 0;
    const std::string exclusao = modoMoverAplicar == 0 ? "," + semBrancos(listaPerfisEncaixe) + "," : "";
    const Documento& d = documentoAtual;
    // The carried profile is moved by its reference without its elements'
    // boxes, which the meeting test reads: a copy with them made afresh, once
    // a stored profile's box is near enough to need it.
    Perfil medido;
    bool medidoPronto = false;
    for (const auto [i, outro] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil)) {
        if (outro.elementosAtivos < 1) continue;
        if (!(perfil.xMax > outro.xMin && perfil.xMin < outro.xMax && perfil.yMax > outro.yMin &&
              perfil.yMin < outro.yMax))
            continue;
        if (!exclusao.empty() && listaNomeia(exclusao, outro.chave)) continue;
        if (!medidoPronto) {
            medido = perfil;
            // A circle whose ends are one angle is a whole one, as the
            // transforms leave it; the meeting test wants its sweep.
            for (int32_t k = 0; k < medido.elementosAtivos && k < static_cast<int32_t>(medido.elementos.size()); ++k) {
                Elemento& e = medido.elementos[static_cast<size_t>(k)];
                if (e.tipo == tipoCirculo && e.inicio == e.fim) e.fim = e.inicio + (e.raio < 0 ? -1 : 1) * doisPiSistema;
            }
            atualizarCaixasPerfil(medido);
            medidoPronto = true;
        }
        if (testarPerfisSeCruzam(medido, outro)) return i;
    }
    return 0;
}

bool testarPecaDentroChapa(const Perfil& perfil) {
    if (estadoCorte.contornosChapaEmUso < 1 || estadoCorte.contornosChapa.empty()) return false;
    const Perfil& c = estadoCorte.contornosChapa[0];
    for (int32_t i = 0; i < perfil.elementosAtivos && i < static_cast<int32_t>(perfil.elementos.size()); ++i) {
        Elemento fim;
        obterPontoDoElemento(2, perfil.elementos[static_cast<size_t>(i)], fim);
        if (c.xMin < fim.x && fim.x < c.xMax && c.yMin < fim.y && fim.y < c.yMax) return true;
    }
    return false;
}

void copiarFuracaoConjunto(int32_t origem, int32_t destino) {
    Documento& d = documentoAtual;
    const int32_t n = static_cast<int32_t>(d.tabelaConjuntos.size());
    if (origem < 1 || destino < 1 || origem >= n || destino >= n) return;
    const ConjuntoPontos& o = d.tabelaConjuntos[static_cast<size_t>(origem)];
    ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(destino)];
    c.zTopo = o.zTopo;
    c.zBase = o.zBase;
    c.zRebaixo = o.zRebaixo;
    c.raioFuro = o.raioFuro;
    c.raioRebaixo = o.raioRebaixo;
}

namespace {

// The count of copies on the sheet kept between placements: the part each
// profile was counted for (0 for none), the totals by part, and what they
// were measured against. The profile table's journal says which profiles to
// look at again; anything else that changed starts the count over.
struct ContagemNaChapa {
    bool valida = false;
    int32_t pecas = 0;
    int32_t maiorNumeroPerfil = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    std::unordered_map<int32_t, int32_t> pecaDoPerfil;  // by profile number, the counted ones
    std::vector<int32_t> contagem;      // by part number, 0..pecas
};
ContagemNaChapa contagemNaChapa;
std::vector<int32_t> perfisAlterados;

// The part profile i counts for on the sheet, 0 for none.
int32_t pecaNaChapa(const Documento& d, const GeometriaPeca& chapa, int32_t pecas, int32_t i) {
    if (i < 1 || i > d.maiorNumeroPerfil || i >= static_cast<int32_t>(d.tabelaPerfis.size())) return 0;
    const Perfil& p = std::as_const(d.tabelaPerfis)[static_cast<size_t>(i)];
    if (p.elementosAtivos < 1 || p.indiceColocacao == 0) return 0;
    // The part whose number the order value is, when it is one.
    if (!(p.ordem >= 1 && p.ordem <= static_cast<float>(pecas)) || p.ordem != std::trunc(p.ordem)) return 0;
    if (chapa.xMin < p.xMin && chapa.xMax > p.xMax && chapa.yMin < p.yMin && chapa.yMax > p.yMax)
        return static_cast<int32_t>(p.ordem);
    return 0;
}

void recontarPerfil(ContagemNaChapa& c, const Documento& d, const GeometriaPeca& chapa, int32_t i) {
    if (i < 1) return;
    const int32_t nova = pecaNaChapa(d, chapa, c.pecas, i);
    const auto it = c.pecaDoPerfil.find(i);
    const int32_t antiga = it == c.pecaDoPerfil.end() ? 0 : it->second;
    if (antiga == nova) return;
    if (antiga > 0) --c.contagem[static_cast<size_t>(antiga)];
    if (nova > 0) ++c.contagem[static_cast<size_t>(nova)];
    if (nova == 0) c.pecaDoPerfil.erase(it);
    else c.pecaDoPerfil[i] = nova;
}

}  // namespace

std::vector<int32_t> contarCopiasNaChapaPorPeca() {
    const Documento& d = documentoAtual;
    ContagemNaChapa& c = contagemNaChapa;
    bool tudo = false;
    documentoAtual.tabelaPerfis.tomarAlteracoes(tudo, perfisAlterados);
    const int32_t pecas = std::max(d.numPecas(), 0);
    std::vector<int32_t> contagem(static_cast<size_t>(pecas) + 1, 0);
    // Part numbers a float cannot tell apart are counted one by one.
    if (pecas >= (1 << 24)) {
        c.valida = false;
        for (int32_t k = 0; k <= pecas; ++k) contagem[static_cast<size_t>(k)] = contarCopiasNaChapa(k);
        return contagem;
    }
    if (estadoCorte.contornosChapaEmUso == 0) {
        c.valida = false;
        return contagem;
    }
    const GeometriaPeca chapa = geometriaDaChapa();
    if (!c.valida || tudo || c.pecas != pecas || c.xMin != chapa.xMin || c.xMax != chapa.xMax ||
        c.yMin != chapa.yMin || c.yMax != chapa.yMax) {
        c = ContagemNaChapa{};
        c.pecas = pecas;
        c.xMin = chapa.xMin, c.xMax = chapa.xMax, c.yMin = chapa.yMin, c.yMax = chapa.yMax;
        c.contagem.assign(static_cast<size_t>(pecas) + 1, 0);
        c.maiorNumeroPerfil = d.maiorNumeroPerfil;
        for (const auto [i, p] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil))
            recontarPerfil(c, d, chapa, i);
        // A sheet box that compares unequal with itself is measured afresh
        // every time.
        c.valida = c.xMin == chapa.xMin && c.xMax == chapa.xMax && c.yMin == chapa.yMin && c.yMax == chapa.yMax;
    } else {
        // Profiles between the old and the new highest number join or leave
        // the count, besides those the table says were reached for writing.
        const int32_t de = std::min(c.maiorNumeroPerfil, d.maiorNumeroPerfil),
                      ate = std::max(c.maiorNumeroPerfil, d.maiorNumeroPerfil);
        c.maiorNumeroPerfil = d.maiorNumeroPerfil;
        for (const auto [i, p] : std::as_const(d.tabelaPerfis).faixa(de + 1, ate)) recontarPerfil(c, d, chapa, i);
        for (const int32_t i : perfisAlterados) recontarPerfil(c, d, chapa, i);
    }
    perfisAlterados.clear();
    std::copy(c.contagem.begin(), c.contagem.end(), contagem.begin());
    return contagem;
}

int32_t contarCopiasNaChapa(int32_t peca) {
    if (estadoCorte.contornosChapaEmUso == 0 || peca <= 0) return 0;
    const GeometriaPeca chapa = geometriaDaChapa();
    const Documento& d = documentoAtual;
    int32_t n = 0;
    for (const auto [i, p] : d.tabelaPerfis.faixa(1, d.maiorNumeroPerfil)) {
        if (p.elementosAtivos < 1 || p.indiceColocacao == 0 || p.ordem != static_cast<float>(peca)) continue;
        if (chapa.xMin < p.xMin && chapa.xMax > p.xMax && chapa.yMin < p.yMin && chapa.yMax > p.yMax) ++n;
    }
    return n;
}

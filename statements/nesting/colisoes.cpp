// Part boxes and polygons, and the collision and counting tests of the
// nesting.
#include "statements/nesting/colisoes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "model/documento.h"
#include "kernel/profiles/contencao.h"
#include "statements/profiles/offset.h"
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

// The polygon points of contour c (1-based), as point records.
template <typename F>
bool paraCadaPonto(const GeometriaPeca& g, F&& f) {
    const int32_t n = std::min<int32_t>(contornosEmUso(g), static_cast<int32_t>(g.poligonos.size()) - 1);
    for (int32_t c = 1; c <= n; ++c) {
        const PoligonoPerfil& pol = g.poligonos[static_cast<size_t>(c)];
        const int32_t m = std::min<int32_t>(pol.numPontos, static_cast<int32_t>(pol.pontos.size()));
        for (int32_t k = 0; k < m; ++k) {
            Elemento p;
            p.tipo = tipoPonto;
            p.x = pol.pontos[static_cast<size_t>(k)][0];
            p.y = pol.pontos[static_cast<size_t>(k)][1];
            if (f(p)) return true;
        }
    }
    return false;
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
    for (int32_t i = 1; i <= d.numGeometriasPecas && i < static_cast<int32_t>(d.geometriasPecas.size()); ++i)
        ver(d.geometriasPecas[static_cast<size_t>(i)]);
    for (int32_t i = 1; i <= d.numEncaixes && i < static_cast<int32_t>(d.pecasEncaixadas.size()); ++i)
        ver(d.pecasEncaixadas[static_cast<size_t>(i)]);
}

}  // namespace

bool testarPecaDisponivel(int32_t n) {
    const Documento& d = documentoAtual;
    if (n < 0 || n > d.numPecas || n >= static_cast<int32_t>(d.tabelaPecas.size())) return false;
    const Peca& p = d.tabelaPecas[static_cast<size_t>(n)];
    return p.colocadas < p.quantidade || p.quantidade == 0;
}

void calcularCaixaPeca(GeometriaPeca& g) {
    if (contornosEmUso(g) == 0) return;
    g.xMin = g.yMin = 999999;
    g.xMax = g.yMax = -999999;
    for (size_t c = 1; c < g.poligonos.size() && static_cast<int32_t>(c) <= g.numPerfis; ++c) {
        PoligonoPerfil& pol = g.poligonos[c];
        pol.xMin = pol.yMin = 999999;
        pol.xMax = pol.yMax = -999999;
        const int32_t m = std::min<int32_t>(pol.numPontos, static_cast<int32_t>(pol.pontos.size()));
        for (int32_t k = 0; k < m; ++k) {
            const double x = pol.pontos[static_cast<size_t>(k)][0], y = pol.pontos[static_cast<size_t>(k)][1];
            pol.xMin = std::min(pol.xMin, x);
            pol.xMax = std::max(pol.xMax, x);
            pol.yMin = std::min(pol.yMin, y);
            pol.yMax = std::max(pol.yMax, y);
            g.xMin = std::min(g.xMin, x);
            g.xMax = std::max(g.xMax, x);
            g.yMin = std::min(g.yMin, y);
            g.yMax = std::max(g.yMax, y);
        }
    }
}

void reconstruirContornosPeca(GeometriaPeca& g, int32_t primeiro, double distancia) {
    const int32_t n = contornosEmUso(g);
    g.poligonos.resize(static_cast<size_t>(n) + 1);
    for (int32_t c = std::max(primeiro, 1); c <= n; ++c) {
        Perfil& contorno = g.perfis[static_cast<size_t>(c)];
        if (distancia != 0) {
            Perfil paralelo;
            // An offset that cannot be made leaves the contour as it was.
            if (!calcularPerfilParalelo(contorno, distancia, paralelo, false) && paralelo.numElementos > 0) {
                const float ordem = contorno.ordem;
                const std::string chave = contorno.chave;
                contorno.elementos = paralelo.elementos;
                contorno.numElementos = paralelo.numElementos;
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
        for (int32_t i = 0; i < p.numElementos && i < static_cast<int32_t>(p.elementos.size()); ++i)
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
    if (estadoCorte.numContornosChapa < 1) return g;
    for (const Perfil& p : estadoCorte.contornosChapa) {
        if (p.numElementos < 1) continue;
        g.perfis.push_back(p);
        ++g.numPerfis;
    }
    reconstruirContornosPeca(g, 1, 0);
    return g;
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
    if (paraCadaPonto(g, [&](const Elemento& p) {
            for (AreaOcupada& area : areas)
                if (area.contem(p)) return true;
            return false;
        }))
        return 1;
    // The other way round too: a part that covers another one whole, or a
    // corner of the sheet, has none of its own points inside it.
    AreaOcupada propria(g);
    auto cobre = [&](const GeometriaPeca& outra) {
        if (g.xMax < outra.xMin || outra.xMax < g.xMin || g.yMax < outra.yMin || outra.yMax < g.yMin) return false;
        return paraCadaPonto(outra, [&](const Elemento& p) { return propria.contem(p); });
    };
    if (cobre(chapa)) return 1;
    for (const AreaOcupada& area : areas)
        if (&area.geometria() != &chapa && cobre(area.geometria())) return 1;
    return 0;
}

bool testarPecaDentroChapa(const Perfil& perfil) {
    if (estadoCorte.numContornosChapa < 1 || estadoCorte.contornosChapa.empty()) return false;
    const Perfil& c = estadoCorte.contornosChapa[0];
    for (int32_t i = 0; i < perfil.numElementos && i < static_cast<int32_t>(perfil.elementos.size()); ++i) {
        Elemento fim;
        obterPontoDoElemento(2, perfil.elementos[static_cast<size_t>(i)], fim);
        if (c.xMin < fim.x && fim.x < c.xMax && c.yMin < fim.y && fim.y < c.yMax) return true;
    }
    return false;
}

void copiarValoresZ(int32_t origem, int32_t destino, int32_t modo) {
    Documento& d = documentoAtual;
    if (modo == 1) {
        if (!existePerfil(origem) || !existePerfil(destino)) return;
        const Perfil& o = d.tabelaPerfis[static_cast<size_t>(origem)];
        Perfil& p = d.tabelaPerfis[static_cast<size_t>(destino)];
        p.zTopo = o.zTopo;
        p.zBase = o.zBase;
    } else if (modo == 2) {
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
}

int32_t contarCopiasNaChapa(int32_t peca) {
    if (estadoCorte.numContornosChapa == 0 || peca <= 0) return 0;
    const GeometriaPeca chapa = geometriaDaChapa();
    const Documento& d = documentoAtual;
    int32_t n = 0;
    for (int32_t i = 1; i <= d.numPerfis && i < static_cast<int32_t>(d.tabelaPerfis.size()); ++i) {
        const Perfil& p = d.tabelaPerfis[static_cast<size_t>(i)];
        if (p.numElementos < 1 || p.indiceColocacao == 0 || p.ordem != static_cast<float>(peca)) continue;
        if (chapa.xMin < p.xMin && chapa.xMax > p.xMax && chapa.yMin < p.yMin && chapa.yMax > p.yMax) ++n;
    }
    return n;
}

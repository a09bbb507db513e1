// Containment and crossing tests of profiles.
#include "kernel/profiles/contencao.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/emprestimo_linha.h"
#include "kernel/profiles/indice_caixas.h"
#include "kernel/profiles/juncao.h"
#include "kernel/profiles/perfis.h"
#include "kernel/profiles/poligonos.h"

namespace {

constexpr double distanciaNoContorno = 0.001;
constexpr double distanciaVertice = 1e-7;
// The ray of the point-in-profile test: its angle and length.
constexpr double anguloRaio = -piSistema / 12;
constexpr double comprimentoRaio = 1000000;
// Wider than any distance at which the kernel still finds a crossing.
constexpr double margemRaio = 0.01;

Elemento ponto(double x, double y) { return criarPontoXYZ(x, y, 0); }

struct Cruzamento {
    int32_t n = 0;
    Elemento x1, x2;
    bool x1Em = false, x2Em = false;
};

Cruzamento cruzar(const Elemento& a, const Elemento& b, double tolerancia) {
    Cruzamento r;
    int32_t mascara = 0;
    double tol = tolerancia;
    r.n = calcularIntersecaoDeElementos(a, b, r.x1, r.x2, mascara, tol, false);
    r.x1Em = r.n >= 1 && (mascara & mascaraS1EmA) && (mascara & mascaraS1EmB);
    r.x2Em = r.n >= 2 && (mascara & mascaraS2EmA) && (mascara & mascaraS2EmB);
    return r;
}

}  // namespace

namespace {

// Every element of b, in order: the candidates of the plain searches.
void todosOsElementos(const Perfil& b, std::vector<int32_t>& js) {
    js.resize(static_cast<size_t>(emUso(b)));
    for (size_t j = 0; j < js.size(); ++j) js[j] = static_cast<int32_t>(j);
}

// The angle the element sweeps round (x, y), exactly: a line's, or an arc's
// chord's and a whole turn more where the point lies between the chord and
// the arc (inside the circle, on the arc's side of the chord), signed by the
// way the arc runs.
double anguloVarrido(const Elemento& e, double x, double y) {
    Elemento s, f;
    obterPontoDoElemento(1, e, s);
    obterPontoDoElemento(2, e, f);
    const auto angulo = [x, y](double ax, double ay, double bx, double by) {
        const double ux = ax - x, uy = ay - y, vx = bx - x, vy = by - y;
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double corda = angulo(s.x, s.y, f.x, f.y);
    if (e.tipo != tipoCirculo || std::hypot(x - e.x, y - e.y) >= std::fabs(e.raio)) return corda;
    if (std::hypot(f.x - s.x, f.y - s.y) <= distanciaVertice)
        return e.raio > 0 ? 2 * piSistema : -2 * piSistema;  // a whole circle
    const Elemento m = obterPontoNaFracaoDoElemento(e, 0.5);
    const double giro = (m.x - s.x) * (f.y - m.y) - (m.y - s.y) * (f.x - m.x);
    // The sides of the chord the point and the arc's middle lie on.
    const double ladoPonto = (f.x - s.x) * (y - s.y) - (f.y - s.y) * (x - s.x);
    const double ladoArco = (f.x - s.x) * (m.y - s.y) - (f.y - s.y) * (m.x - s.x);
    if (ladoPonto * ladoArco <= 0) return corda;
    return corda + (giro > 0 ? 2 * piSistema : -2 * piSistema);
}

// Whether the point lies inside a closed profile whose pieces' ends miss
// each other, by the turns its outline makes round it, each miss bridged by
// the chord from a piece's end to the next piece's start: a ray through a
// miss, or past a piece that runs on beyond its corner, counts one crossing
// too few or too many there. Nothing when the pieces do not chain round
// (an element with no next one), all meet, or two lie farther apart than a
// miss of drawn pieces joined into one outline (a profile of several loops).
std::optional<bool> dentroPelasVoltas(const Perfil& perfil, double x, double y) {
    constexpr double maiorFalha = 0.05;  // a few times the joining tolerance
    const int32_t n = emUso(perfil);
    const double folga = folgaPontasPerfil();
    double soma = 0;
    bool solta = false;
    for (int32_t k = 0; k < n; ++k) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(k)];
        const int32_t seguinte = e.marca;
        if (seguinte < 0 || seguinte >= n || (e.tipo != tipoReta && e.tipo != tipoCirculo)) return std::nullopt;
        Elemento fim, inicio;
        obterPontoDoElemento(2, e, fim);
        obterPontoDoElemento(1, perfil.elementos[static_cast<size_t>(seguinte)], inicio);
        soma += anguloVarrido(e, x, y);
        const double falha = std::hypot(fim.x - inicio.x, fim.y - inicio.y);
        if (falha <= folga) continue;
        if (falha > maiorFalha) return std::nullopt;
        solta = true;
        const double ux = fim.x - x, uy = fim.y - y, vx = inicio.x - x, vy = inicio.y - y;
        soma += std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    }
    if (!solta) return std::nullopt;
    return std::fabs(soma) > piSistema;
}

}  // namespace

void calcularIntersecoesPerfis(const Perfil& a, const Perfil& b, int32_t& n, std::vector<Elemento>& cruzamentos,
                               double tolerancia, const CandidatosCruzamento& candidatos) {
    cruzamentos.resize(static_cast<size_t>(std::max<int32_t>(n, 0)));
    std::vector<int32_t> js;
    if (!candidatos) todosOsElementos(b, js);
    const int32_t nb = emUso(b);
    for (int32_t i = 0, na = emUso(a); i < na; ++i) {
        const Elemento& ei = a.elementos[static_cast<size_t>(i)];
        if (candidatos) candidatos(i, js);
        std::vector<Elemento> destes;
        for (int32_t j : js) {
            if (j < 0 || j >= nb) continue;
            const Cruzamento x = cruzar(ei, b.elementos[static_cast<size_t>(j)], tolerancia);
            auto marcar = [&](Elemento p) {
                p.nome.clear();
                p.inicio = i;
                p.fim = j;
                destes.push_back(std::move(p));
            };
            if (x.x1Em && x.x2Em) {
                if (calcularDistanciaEntrePontos(x.x1, x.x2) > toleranciaGeometrica) {
                    const bool trocar = calcularDistanciaNoElemento(ei, x.x1, x.x2) < 0;
                    marcar(trocar ? x.x2 : x.x1);
                    marcar(trocar ? x.x1 : x.x2);
                }
            } else if (x.x1Em) {
                marcar(x.x1);
            } else if (x.x2Em) {
                marcar(x.x2);
            }
        }
        // Along element i; each fraction reckoned once.
        std::vector<std::pair<double, size_t>> ordem(destes.size());
        for (size_t k = 0; k < destes.size(); ++k)
            ordem[k] = {destes.size() > 1 ? calcularFracaoNoElemento(ei, destes[k]) : 0.0, k};
        std::stable_sort(ordem.begin(), ordem.end(),
                         [](const auto& p, const auto& q) { return p.first < q.first; });
        for (const auto& [fracao, k] : ordem) cruzamentos.push_back(std::move(destes[k]));
    }
    n = static_cast<int32_t>(cruzamentos.size());
}

bool testarPerfilDentroDePerfil(Perfil& a, Perfil& b, bool parcial, bool recalcularCaixas, const CantosDoContorno* cantosB,
                                double folgaCaixa) {
    if (recalcularCaixas) {
        calcularCaixaPerfil(a);
        calcularCaixaPerfil(b);
    }
    if (!(a.xMax > b.xMin && a.xMin < b.xMax && a.yMax > b.yMin && a.yMin < b.yMax)) return false;
    const double t = folgaCaixa;
    if (!parcial && !(a.xMin >= b.xMin - t && a.yMin >= b.yMin - t && a.xMax <= b.xMax + t && a.yMax <= b.yMax + t))
        return false;
    const int32_t na = emUso(a), nb = emUso(b);
    const int32_t sinalB = static_cast<int32_t>(sinal(calcularAreaSemEncadear(b)));
    if (nb == 0 || na == 0 || sinalB == 0) return false;
    bool resposta = false;
    // Judges one point; true when the answer is settled.
    auto julgar = [&](const Elemento& p) {
        int32_t indice = -1;
        double d = cantosB != nullptr ? testarPontoNoContorno(p, b, *cantosB, indice) : testarPontoNoContorno(p, b, 1, indice);
        if (std::fabs(d) < distanciaNoContorno) d = 0;
        const int32_t s = static_cast<int32_t>(sinal(d));
        const bool fora = s == sinalB, sobre = s == 0;
        if (!parcial) {
            if (fora) {
                resposta = false;
                return true;
            }
            resposta = true;
            return false;
        }
        if (!fora && !sobre) {
            resposta = true;
            return true;
        }
        resposta = sobre;
        return false;
    };
    Elemento p;
    obterPontoDoElemento(1, a.elementos[0], p);
    if (julgar(p)) return resposta;
    // Two elements whose boxes stand farther apart than any crossing the
    // kernel finds cannot cross: a part tested against a sheet's long sides
    // meets few of them. A box that is not finite keeps its pairs.
    auto caixaDe = [](const Elemento& e) {
        // Measured on a copy without the element's texts, which the box
        // never reads.
        Elemento c = copiarGeometriaElemento(e);
        // A kind the box does not know leaves these as they are.
        c.xMin = c.yMin = c.xMax = c.yMax = std::numeric_limits<double>::quiet_NaN();
        calcularCaixaElemento(c);
        return CaixaIndice{c.xMin - margemRaio, c.yMin - margemRaio, c.xMax + margemRaio, c.yMax + margemRaio};
    };
    auto separadas = [](const CaixaIndice& u, const CaixaIndice& v) {
        return u.xMin > v.xMax || v.xMin > u.xMax || u.yMin > v.yMax || v.yMin > u.yMax;
    };
    std::vector<CaixaIndice> caixasB(static_cast<size_t>(nb));
    for (int32_t j = 0; j < nb; ++j) caixasB[static_cast<size_t>(j)] = caixaDe(b.elementos[static_cast<size_t>(j)]);
    for (int32_t i = 0; i < na; ++i) {
        const Elemento& ea = a.elementos[static_cast<size_t>(i)];
        const CaixaIndice caixaA = caixaDe(ea);
        for (int32_t j = 0; j < nb; ++j) {
            if (separadas(caixaA, caixasB[static_cast<size_t>(j)])) continue;
            const Cruzamento x = cruzar(ea, b.elementos[static_cast<size_t>(j)], 0);
            if (!x.x1Em && !x.x2Em) continue;
            Elemento q;
            obterPontoDoElemento(1, ea, q);
            if (julgar(q)) return resposta;
            obterPontoDoElemento(2, ea, q);
            if (julgar(q)) return resposta;
            if (!parcial) continue;
            Elemento inicio;
            obterPontoDoElemento(1, ea, inicio);
            Elemento copia = ea;
            const double total = calcularComprimentoDoElemento(copia);
            for (double f = 0.01; f <= 0.99; f += 0.01)
                if (julgar(calcularPontoADistanciaNoElemento(ea, inicio, f * total))) return resposta;
        }
    }
    return resposta;
}

bool testarPontoDentroDoPerfil(const Elemento& p, const Perfil& perfil) {
    if (!(p.x > perfil.xMin && p.x < perfil.xMax && p.y > perfil.yMin && p.y < perfil.yMax)) return false;
    const int32_t n = emUso(perfil);
    if (n == 0) return false;
    const Elemento centro = ponto(p.x, p.y);
    Elemento q;
    obterPontoDoElemento(1, perfil.elementos[0], q);
    q = ponto(q.x, q.y);
    double soma = 0;
    const double passo = piSistema / 18;
    for (int32_t i = 0; i < n; ++i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoCirculo) {
            Elemento a = e;
            normalizarAngulosArco(a);
            const double s = a.raio < 0 ? -1 : 1, r = std::fabs(a.raio);
            const double varredura = std::fabs(a.fim - a.inicio);
            const int64_t passos = static_cast<int64_t>(std::floor(varredura / passo + 1e-12));
            for (int64_t k = 1; k <= std::min<int64_t>(passos, 100000); ++k) {
                const double ang = a.inicio + s * passo * static_cast<double>(k);
                const Elemento rr = ponto(a.x + r * std::cos(ang), a.y + r * std::sin(ang));
                soma += calcularAnguloEntreTresPontos(centro, q, rr);
                q = rr;
            }
        }
        Elemento fim;
        obterPontoDoElemento(2, e, fim);
        fim = ponto(fim.x, fim.y);
        soma += calcularAnguloEntreTresPontos(centro, q, fim);
        q = fim;
    }
    return soma > meioPiSistema || soma < -meioPiSistema;
}

bool testarPontoNoPerfilPorRaio(const Elemento& p, const Perfil& perfil, bool& noContorno, IndiceRaio* indice) {
    Perfil raio;
    raio.elementos.assign(1, Elemento{});
    criarRetaPorPontoEAngulo(ponto(p.x, p.y), anguloRaio, comprimentoRaio, raio.elementos[0]);
    raio.elementosAtivos = 1;
    int32_t n = 0;
    std::vector<Elemento> cruzamentos;
    if (indice) {
        std::vector<int32_t> candidatos;
        indice->candidatos(p, candidatos);
        calcularIntersecoesPerfis(raio, perfil, n, cruzamentos, 0,
                                  [&candidatos](int32_t, std::vector<int32_t>& js) { js = candidatos; });
    } else {
        calcularIntersecoesPerfis(raio, perfil, n, cruzamentos, 0);
    }
    const int32_t total = emUso(perfil);
    const double dx = std::cos(anguloRaio), dy = std::sin(anguloRaio);
    // The side of the ray on which element i leaves the vertex v.
    auto lado = [&](int32_t i, const Elemento& v) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        Elemento s, f;
        obterPontoDoElemento(1, e, s);
        obterPontoDoElemento(2, e, f);
        const bool noInicio = std::hypot(s.x - v.x, s.y - v.y) < std::hypot(f.x - v.x, f.y - v.y);
        const Elemento q = obterPontoNaFracaoDoElemento(e, noInicio ? 0.001 : 0.999);
        return sinal(dx * (q.y - v.y) - dy * (q.x - v.x));
    };
    for (size_t k = 1; k < cruzamentos.size();) {
        const Elemento& a = cruzamentos[k - 1];
        const Elemento& b = cruzamentos[k];
        const int32_t ia = static_cast<int32_t>(a.fim), ib = static_cast<int32_t>(b.fim);
        const int32_t diferenca = std::abs(ia - ib);
        // Consecutive elements, the closing joint of the outline included.
        const bool vizinhos = diferenca == 1 || (total > 2 && diferenca == total - 1);
        // The kernel finds a crossing with each of two sides whose joint
        // the ray passes within its tolerance of, a hair apart: one
        // crossing there, judged by the sides' ways as at the joint itself
        // (counted twice, a hole near a plate of many short sides was
        // judged outside it and cut as a part).
        if (!(calcularDistanciaEntrePontos(a, b) < distanciaNoContorno && vizinhos)) {
            ++k;
            continue;
        }
        // Through the vertex: one crossing. Touching it with both elements
        // on one side: none, or a point outside beyond a corner would count
        // as inside.
        const int32_t la = lado(ia, a), lb = lado(ib, a);
        const bool toque = la != 0 && la == lb;
        cruzamentos.erase(cruzamentos.begin() + static_cast<std::ptrdiff_t>(k));
        if (toque && !(std::hypot(a.x - p.x, a.y - p.y) < distanciaVertice)) {
            cruzamentos.erase(cruzamentos.begin() + static_cast<std::ptrdiff_t>(k - 1));
            if (k > 1) --k;
        }
    }
    double menor = std::numeric_limits<double>::infinity();
    for (const Elemento& c : cruzamentos) menor = std::min(menor, std::hypot(c.x - p.x, c.y - p.y));
    noContorno = menor < distanciaVertice;
    if (!noContorno && !indice)
        if (const std::optional<bool> dentro = dentroPelasVoltas(perfil, p.x, p.y)) return *dentro;
    return cruzamentos.size() % 2 == 1 || noContorno;
}

std::vector<PoligonoPerfil> montarPoligonosDaPeca(const GeometriaPeca& geometria) {
    const int32_t contornos =
        std::clamp<int32_t>(geometria.numPerfis, 0, static_cast<int32_t>(geometria.perfis.size()) - 1);
    std::vector<PoligonoPerfil> poligonos(static_cast<size_t>(std::max(contornos, 0)));
    for (int32_t c = 0; c < contornos; ++c)
        montarPoligono(geometria.perfis[static_cast<size_t>(c) + 1], poligonos[static_cast<size_t>(c)]);
    return poligonos;
}

bool testarPontoNosPoligonosDaPeca(const Elemento& p, const GeometriaPeca& geometria,
                                   const std::vector<PoligonoPerfil>& poligonos, const std::string& exclusao) {
    const int32_t contornos = std::min<int32_t>(
        std::clamp<int32_t>(geometria.numPerfis, 0, static_cast<int32_t>(geometria.perfis.size()) - 1),
        static_cast<int32_t>(poligonos.size()));
    if (contornos < 1) return false;
    const PoligonoPerfil& externo = poligonos[0];
    if (!(p.x > externo.xMin && p.x < externo.xMax && p.y > externo.yMin && p.y < externo.yMax)) return false;
    if (!exclusao.empty())
        for (int32_t c = 1; c <= contornos; ++c)
            if (exclusao.find("," + geometria.perfis[static_cast<size_t>(c)].chave + ",") != std::string::npos)
                return false;
    const Elemento centro = ponto(p.x, p.y);
    double soma = 0;
    for (int32_t c = 0; c < contornos; ++c) {
        const PoligonoPerfil& pol = poligonos[static_cast<size_t>(c)];
        const int32_t m = std::min<int32_t>(pol.numPontos, static_cast<int32_t>(pol.pontos.size())) - 1;
        if (m < 0) continue;
        auto em = [&pol](int32_t k) { return ponto(pol.pontos[static_cast<size_t>(k)][0], pol.pontos[static_cast<size_t>(k)][1]); };
        for (int32_t k = 0; k < m; ++k) soma += calcularAnguloEntreTresPontos(centro, em(k), em(k + 1));
        soma += calcularAnguloEntreTresPontos(centro, em(m), em(0));
    }
    return std::fabs(soma) > piSistema;
}

bool testarPontoDentroDaPeca(const Elemento& p, const GeometriaPeca& geometria, const std::string& exclusao) {
    return testarPontoNosPoligonosDaPeca(p, geometria, montarPoligonosDaPeca(geometria), exclusao);
}

bool testarCaixasSobrepostas(const Perfil& a, const Perfil& b) {
    return a.xMax >= b.xMin && a.xMin <= b.xMax && a.yMax >= b.yMin && a.yMin <= b.yMax;
}

bool testarPerfisSeCruzam(const Perfil& a, const Perfil& b) {
    if (!(a.xMax > b.xMin && a.xMin < b.xMax && a.yMax > b.yMin && a.yMin < b.yMax)) return false;
    for (int32_t i = 0, na = emUso(a); i < na; ++i)
        for (int32_t j = 0, nb = emUso(b); j < nb; ++j) {
            const Cruzamento x = cruzar(a.elementos[static_cast<size_t>(i)], b.elementos[static_cast<size_t>(j)], 0);
            if (x.x1Em || x.x2Em) return true;
        }
    return false;
}

bool testarElementoCruzaPeca(const Elemento& e, const Perfil& b, int32_t& indice) {
    if (!(e.xMax > b.xMin && e.xMin < b.xMax && e.yMax > b.yMin && e.yMin < b.yMax)) return false;
    for (int32_t j = 0, nb = emUso(b); j < nb; ++j) {
        const Cruzamento x = cruzar(e, b.elementos[static_cast<size_t>(j)], 0);
        if (x.x1Em || x.x2Em) {
            indice = j;
            return true;
        }
    }
    return false;
}

IndiceRaio::IndiceRaio(const Perfil& perfil, const double* origens) {
    const double dx = std::cos(anguloRaio), dy = std::sin(anguloRaio);
    const int32_t n = emUso(perfil);
    faixas_.resize(static_cast<size_t>(n));
    // The rays from the box of origins sweep the band across its corners,
    // forward from its rearmost corner.
    double sombraU = -HUGE_VAL, sombraVMin = -HUGE_VAL, sombraVMax = HUGE_VAL;
    if (origens) {
        sombraU = HUGE_VAL;
        sombraVMin = HUGE_VAL;
        sombraVMax = -HUGE_VAL;
        for (double x : {origens[0] - margemRaio, origens[2] + margemRaio})
            for (double y : {origens[1] - margemRaio, origens[3] + margemRaio}) {
                const double u = x * dx + y * dy, v = -x * dy + y * dx;
                sombraU = std::min(sombraU, u);
                sombraVMin = std::min(sombraVMin, v);
                sombraVMax = std::max(sombraVMax, v);
            }
    }
    double soma = 0;
    int32_t validas = 0;
    for (int32_t k = 0; k < n; ++k) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(k)];
        Faixa& f = faixas_[static_cast<size_t>(k)];
        // The box's corners across and along the ray.
        const double xs[2] = {e.xMin - margemRaio, e.xMax + margemRaio};
        const double ys[2] = {e.yMin - margemRaio, e.yMax + margemRaio};
        static_assert(anguloRaio < 0 && anguloRaio > -piSistema / 2);
        if (std::isfinite(xs[0]) && std::isfinite(xs[1]) && std::isfinite(ys[0]) && std::isfinite(ys[1])) {
            // The ray runs right and down (dx > 0, dy < 0): along it the
            // box reaches least at its upper left corner and most at its
            // lower right, across it least at its lower left and most at
            // its upper right. Rounding keeps that order, so these are the
            // extremes of the four corners, reckoned once each.
            f.uMin = xs[0] * dx + ys[1] * dy;
            f.uMax = xs[1] * dx + ys[0] * dy;
            f.vMin = -xs[0] * dy + ys[0] * dx;
            f.vMax = -xs[1] * dy + ys[1] * dx;
        } else {
            f.vMin = f.uMin = HUGE_VAL;
            f.vMax = f.uMax = -HUGE_VAL;
            for (double x : xs)
                for (double y : ys) {
                    const double u = x * dx + y * dy, v = -x * dy + y * dx;
                    f.uMin = std::min(f.uMin, u);
                    f.uMax = std::max(f.uMax, u);
                    f.vMin = std::min(f.vMin, v);
                    f.vMax = std::max(f.vMax, v);
                }
        }
        f.valida = std::isfinite(f.uMin) && std::isfinite(f.uMax) && std::isfinite(f.vMin) && std::isfinite(f.vMax);
        if (!f.valida) continue;
        if (f.vMax < sombraVMin || f.vMin > sombraVMax || f.uMax < sombraU) {
            // Out of every ray's way: never a candidate.
            f.fora = true;
            continue;
        }
        v0_ = validas == 0 ? f.vMin : std::min(v0_, f.vMin);
        soma += f.vMax - f.vMin;
        ++validas;
    }
    largura_ = validas > 0 ? soma / validas : 1.0;
    if (!(largura_ > 1e-9) || !std::isfinite(largura_)) largura_ = 1.0;
    // Each element's bands, counted, then filed in increasing order into one
    // array of runs: a band is a stretch of that array, read in one sweep.
    auto bandas = [&](int32_t k, size_t& b0, size_t& b1) {
        const Faixa& f = faixas_[static_cast<size_t>(k)];
        if (f.fora) return false;
        if (!f.valida) {
            // A box the bands cannot hold is tried by every query.
            grandes_.push_back(k);
            return false;
        }
        const double d0 = std::floor((f.vMin - v0_) / largura_), d1 = std::floor((f.vMax - v0_) / largura_);
        if (!(d1 - d0 < limiteFaixas) || d1 > 4.0 * n + limiteFaixas) {
            grandes_.push_back(k);
            return false;
        }
        b0 = static_cast<size_t>(d0);
        b1 = static_cast<size_t>(d1);
        return true;
    };
    std::vector<uint32_t> contagem;
    for (int32_t k = 0; k < n; ++k) {
        size_t b0 = 0, b1 = 0;
        if (!bandas(k, b0, b1)) continue;
        if (contagem.size() <= b1) contagem.resize(b1 + 1, 0);
        for (size_t b = b0; b <= b1; ++b) ++contagem[b];
    }
    inicioBanda_.assign(contagem.size() + 1, 0);
    for (size_t b = 0; b < contagem.size(); ++b) inicioBanda_[b + 1] = inicioBanda_[b] + contagem[b];
    itensBanda_.resize(inicioBanda_.back());
    std::vector<uint32_t> livre(inicioBanda_.begin(), inicioBanda_.end() - 1);
    grandes_.clear();
    for (int32_t k = 0; k < n; ++k) {
        size_t b0 = 0, b1 = 0;
        if (!bandas(k, b0, b1)) continue;
        for (size_t b = b0; b <= b1; ++b) itensBanda_[livre[b]++] = k;
    }
}

void IndiceRaio::candidatos(const Elemento& p, std::vector<int32_t>& saida) const {
    const double dx = std::cos(anguloRaio), dy = std::sin(anguloRaio);
    const double u = p.x * dx + p.y * dy, v = -p.x * dy + p.y * dx;
    // The bands and the wide boxes each list their elements in order: merged,
    // the candidates keep the profile's order.
    const int32_t* banda = nullptr;
    size_t tamanho = 0;
    const double b = std::floor((v - v0_) / largura_);
    if (b >= 0 && b + 1 < static_cast<double>(inicioBanda_.size())) {
        const size_t i = static_cast<size_t>(b);
        banda = itensBanda_.data() + inicioBanda_[i];
        tamanho = inicioBanda_[i + 1] - inicioBanda_[i];
    }
    saida.clear();
    auto cruza = [&](int32_t k) {
        const Faixa& f = faixas_[static_cast<size_t>(k)];
        return !f.valida || (f.vMin <= v && v <= f.vMax && f.uMax >= u - margemRaio &&
                             f.uMin <= u + comprimentoRaio + margemRaio);
    };
    size_t i = 0, j = 0;
    while (i < tamanho || j < grandes_.size()) {
        const bool daBanda = j >= grandes_.size() || (i < tamanho && banda[i] < grandes_[j]);
        const int32_t k = daBanda ? banda[i++] : grandes_[j++];
        if (cruza(k)) saida.push_back(k);
    }
}

namespace {

// The lists of the self-crossing test: a drawing's import asks it of every
// outline, and lists of its own for each would take fresh memory from the
// allocator (and the system) every time. A set grown beyond
// limiteListasCruzamento (an outline of some 10,000 elements) is given back
// once its outline is done, so no more than that stays held.
constexpr size_t limiteListasCruzamento = size_t{1} << 20;
thread_local ListasGrade listasCruzamento;
void devolverListasCruzamento(ListasGrade& listas) {
    if (listas.bytes() > limiteListasCruzamento) listas.liberar();
}

}  // namespace

bool testarPerfilCruzaASiMesmo(const Perfil& p) {
    const int32_t n = emUso(p);
    if (n < 3) return false;
    const EmprestimoDaLinha<ListasGrade> emprestimo(listasCruzamento, devolverListasCruzamento);
    std::vector<CaixaIndice>& caixas = (*emprestimo).caixas;
    caixas.clear();
    caixas.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        Elemento e = p.elementos[static_cast<size_t>(i)];
        calcularCaixaElemento(e);
        caixas.push_back({e.xMin, e.yMin, e.xMax, e.yMax});
    }
    IndiceCaixas& indice = (*emprestimo).indice;
    indice.indexar(caixas);
    bool cruza = false;
    for (int32_t i = 0; i < n && !cruza; ++i) {
        const Elemento& a = p.elementos[static_cast<size_t>(i)];
        indice.consultar(caixas[static_cast<size_t>(i)], [&](int32_t j) {
            // Each pair once; neighbours meet at their shared end.
            if (cruza || j <= i + 1 || (i == 0 && j == n - 1)) return;
            const Cruzamento x = cruzar(a, p.elementos[static_cast<size_t>(j)], 0);
            cruza = x.x1Em || x.x2Em;
        });
    }
    return cruza;
}

// Polygon approximation of profiles and the containment tests on it.
#include "kernel/profiles/poligonos.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "model/angulos.h"
#include "model/caixa_crescente.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/localizacao_pontos.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"

namespace {

// Samples the intermediate points of an arc: from inicio + s/2 in steps of s
// while the angle has not passed fim - s/4, s the step with the direction of
// the sweep. The count comes from the sweep, so odd angles cannot loop.
template <typename F>
void amostrarArco(const Elemento& arco, double s, double raioAmostra, F&& f) {
    if (!(s != 0) || !std::isfinite(s)) return;
    const double inicio = arco.inicio, fim = arco.fim;
    const double primeiro = inicio + s / 2, limite = fim - s / 4;
    const double passos = std::floor((limite - primeiro) / s);
    if (!std::isfinite(passos) || passos < 0) return;  // no point before the limit
    const int64_t n = std::min<int64_t>(static_cast<int64_t>(passos), limitePontosArco - 1);
    for (int64_t k = 0; k <= n; ++k) {
        const double a = primeiro + static_cast<double>(k) * s;
        if (s > 0 ? !(a < limite) : !(a > limite)) break;
        f(arco.x + raioAmostra * std::cos(a), arco.y + raioAmostra * std::sin(a));
    }
}

// The step of an arc for the table sampling, widened when the arc would give
// more than limitePontosArco points.
double passoLimitado(const Elemento& arco, double h) {
    double s = calcularPassoAngular(arco.raio, h);
    const double varredura = std::fabs(arco.fim - arco.inicio);
    if (std::isfinite(varredura) && varredura / std::fabs(s) > static_cast<double>(limitePontosArco))
        s = (s < 0 ? -varredura : varredura) / static_cast<double>(limitePontosArco);
    return s;
}

// Calls f(x, y) for each point of the segment list of a profile.
template <typename F>
void percorrerSegmentos(const Perfil& perfil, F&& f) {
    for (int32_t i = 0, n = emUso(perfil); i < n; ++i) {
        Elemento e = copiarGeometriaElemento(perfil.elementos[static_cast<size_t>(i)]);
        double x, y;
        if (tipoComoReta(e.tipo)) {
            obterCoordenadasDoElemento(1, e, x, y);
            f(x, y);
            obterCoordenadasDoElemento(2, e, x, y);
            f(x, y);
        } else if (e.tipo == tipoCirculo) {
            normalizarAngulosArco(e);
            obterCoordenadasDoElemento(1, e, x, y);
            f(x, y);
            amostrarArco(e, passoLimitado(e, alturaCordaPoligono), std::fabs(e.raio), [&f](double px, double py) {
                f(px, py);
                f(px, py);
            });
            obterCoordenadasDoElemento(2, e, x, y);
            f(x, y);
        }
    }
}

Elemento pontoLigado(double x, double y, int32_t indice, int32_t laco) {
    Elemento p;
    p.tipo = tipoPonto;
    p.x = x;
    p.y = y;
    p.linhaOrigem = indice - 1;
    p.marca = indice + 1;
    p.definirValorAuxiliar(laco);
    return p;
}

}  // namespace

double calcularPassoAngular(double raio, double h) {
    const double r = std::fabs(raio);
    double s = 1;
    if (r > h) s = 2 * std::atan(std::sqrt(r * r - (r - h) * (r - h)) / (r - h));
    return raio < 0 ? -s : s;
}

void montarPoligono(const Perfil& perfil, PoligonoPerfil& poligono) {
    CaixaCrescente caixa;
    poligono.pontos.clear();
    poligono.pontos.reserve(32);
    percorrerSegmentos(perfil, [&poligono, &caixa](double x, double y) {
        poligono.pontos.push_back({x, y});
        caixa.incluir(x, y);
    });
    caixa.escreverEm(poligono);
    poligono.numPontos = static_cast<int32_t>(poligono.pontos.size());
    poligono.pontos.shrink_to_fit();
}

void calcularPoligonoPerfil(int32_t numero) {
    Documento& d = documentoAtual;
    if (numero < 0 || static_cast<size_t>(numero) >= d.tabelaPerfis.size()) return;
    if (d.tabelaPoligonosPerfis.size() < d.tabelaPerfis.size()) d.tabelaPoligonosPerfis.resize(d.tabelaPerfis.size());
    montarPoligono(d.tabelaPerfis[static_cast<size_t>(numero)], d.tabelaPoligonosPerfis[static_cast<size_t>(numero)]);
}

int32_t localizarPontoNoPoligono(const PoligonoPerfil& q, double x, double y) {
    const int32_t n = std::min<int32_t>(q.numPontos, static_cast<int32_t>(q.pontos.size()));
    const double caixa[4] = {q.xMin, q.yMin, q.xMax, q.yMax};
    return localizacao::localizarNosSegmentos(q.pontos.data(), n, caixa, toleranciaGeometrica, x, y);
}

namespace {

// The least distance from (x, y) to the segments of polygon q (the steps
// between its loops are no part of its outline).
double distanciaAoContorno(const PoligonoPerfil& q, double x, double y) {
    const int32_t n = std::min<int32_t>(q.numPontos, static_cast<int32_t>(q.pontos.size())) & ~1;
    double menor = std::numeric_limits<double>::infinity();
    for (int32_t i = 0; i < n; i += 2) {
        const double ax = q.pontos[static_cast<size_t>(i)][0], ay = q.pontos[static_cast<size_t>(i)][1];
        const double dx = q.pontos[static_cast<size_t>(i) + 1][0] - ax, dy = q.pontos[static_cast<size_t>(i) + 1][1] - ay;
        const double c2 = dx * dx + dy * dy;
        const double t = c2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / c2, 0.0, 1.0) : 0.0;
        menor = std::min(menor, std::hypot(x - ax - t * dx, y - ay - t * dy));
    }
    return menor;
}

}  // namespace

bool testarPoligonoDentroDePoligono(int32_t p, int32_t q) {
    const Documento& d = documentoAtual;
    const int64_t tamanho = static_cast<int64_t>(d.tabelaPoligonosPerfis.size());
    if (p < 0 || q < 0 || p >= tamanho || q >= tamanho) return false;
    const PoligonoPerfil& a = d.tabelaPoligonosPerfis[static_cast<size_t>(p)];
    const PoligonoPerfil& b = d.tabelaPoligonosPerfis[static_cast<size_t>(q)];
    const int32_t na = std::min<int32_t>(a.numPontos, static_cast<int32_t>(a.pontos.size()));
    const int32_t nb = std::min<int32_t>(b.numPontos, static_cast<int32_t>(b.pontos.size()));
    if (na < 1 || nb < 2) return false;
    if (!(a.xMax > b.xMin && a.xMin < b.xMax && a.yMax > b.yMin && a.yMin < b.yMax)) return false;
    // The outline as a whole decides, never one of its points: p lies inside
    // q when none of its points lies outside q and one lies inside, and no
    // point of q lies inside p. Two outlines that overlap by a sliver (a
    // part whose first corner lies a hair inside its neighbour) hold points
    // of each other and lie outside each other elsewhere: neither holds the
    // other, and each is a part, cut with its kerf outside it, which the
    // cut then finds too near the other. A point on the other's outline
    // decides nothing.
    //
    // A point near the other's outline may lie on the wrong side of a
    // chord: where two outlines share an arc (two parts drawn side by side
    // along one curve), each polygon samples it at angles of its own, and
    // the points of one on the arc fall inside the other's chords, which lie
    // up to the chord height off the arc (an arc's last chord, up to a step
    // and a quarter long, some 1.6 times that). A point within twice the
    // chord height of the other polygon is therefore asked of the other's
    // profile itself, its arcs exact. Where every point of p lies on q's
    // outline (a part whose corners all lie on the arc it shares), the
    // middles of p's segments are asked the same way. The points on the
    // outline are weighed up to a bound, so that two outlines drawn over
    // each other cost no more than that.
    constexpr int32_t pontosNoContorno = 256;
    const auto perfilDe = [&d](int32_t numero) -> const Perfil* {
        return numero < static_cast<int64_t>(d.tabelaPerfis.size()) &&
                       d.tabelaPerfis[static_cast<size_t>(numero)].elementosAtivos > 0
                   ? &d.tabelaPerfis[static_cast<size_t>(numero)]
                   : nullptr;
    };
    const Perfil* perfilP = perfilDe(p);
    const Perfil* perfilQ = perfilDe(q);
    int32_t noContorno = 0;
    // 1 inside, -1 outside, 0 on the outline, 2 the bound reached.
    const auto decidir = [&noContorno](const PoligonoPerfil& poligono, const Perfil* perfil, double x, double y) {
        const int32_t lugar = localizarPontoNoPoligono(poligono, x, y);
        if (lugar == 0) return ++noContorno == pontosNoContorno ? 2 : 0;
        if (!perfil || distanciaAoContorno(poligono, x, y) > 2 * alturaCordaPoligono) return lugar;
        Elemento ponto;
        ponto.tipo = tipoPonto;
        ponto.x = x;
        ponto.y = y;
        bool sobre = false;
        const bool dentro = testarPontoNoPerfilPorRaio(ponto, *perfil, sobre);
        if (sobre) return ++noContorno == pontosNoContorno ? 2 : 0;
        return dentro ? 1 : -1;
    };
    bool algumDentro = false;
    for (int32_t i = 0; i < na; ++i) {
        const int32_t lugar = decidir(b, perfilQ, a.pontos[static_cast<size_t>(i)][0], a.pontos[static_cast<size_t>(i)][1]);
        if (lugar == 2 || lugar < 0) return false;
        algumDentro = algumDentro || lugar > 0;
    }
    for (int32_t i = 0; !algumDentro && i + 1 < na; i += 2) {
        const auto& u = a.pontos[static_cast<size_t>(i)];
        const auto& v = a.pontos[static_cast<size_t>(i) + 1];
        const int32_t lugar = decidir(b, perfilQ, (u[0] + v[0]) / 2, (u[1] + v[1]) / 2);
        if (lugar == 2 || lugar < 0) return false;
        algumDentro = lugar > 0;
    }
    if (!algumDentro) return false;
    // Every point of p inside q or on it: q may still reach into p between
    // two of p's points (a notch of q across a side of p).
    for (int32_t i = 0; i < nb; ++i) {
        const double x = b.pontos[static_cast<size_t>(i)][0], y = b.pontos[static_cast<size_t>(i)][1];
        if (x <= a.xMin || x >= a.xMax || y <= a.yMin || y >= a.yMax) continue;
        if (decidir(a, perfilP, x, y) == 1) return false;
    }
    return true;
}

void discretizarPerfil(const Perfil& perfil, Perfil& resultado) {
    std::vector<Elemento> pontos;
    pontos.reserve(256);
    percorrerSegmentos(perfil, [&pontos](double x, double y) {
        if (pontos.size() == pontos.capacity()) pontos.reserve(pontos.size() + 256);
        pontos.push_back(pontoLigado(x, y, static_cast<int32_t>(pontos.size()), 0));
    });
    resultado = Perfil{};
    resultado.elementosAtivos = static_cast<int32_t>(pontos.size());
    if (!pontos.empty()) resultado.elementos = std::move(pontos);
}

void montarAneisDoPerfil(const Perfil& perfil, Perfil& aneis, double passoGraus) {
    Perfil copia;
    const int32_t n = emUso(perfil);
    copia.elementosAtivos = n;
    copia.elementos.assign(perfil.elementos.begin(), perfil.elementos.begin() + n);
    aneis = Perfil{};
    if (n == 0) return;
    encadearElementosPerfil(copia, distanciaEncadeamento);
    for (const Elemento& e : copia.elementos)
        if (e.marca < 0) return;  // an open chain has no rings
    double passo = passoGraus != 0 ? passoGraus * piSistema / 180 : 0;
    std::vector<bool> visitado(static_cast<size_t>(n), false);
    std::vector<Elemento> pontos;
    int32_t laco = 0;
    auto acrescentar = [&](double x, double y) {
        pontos.push_back(pontoLigado(x, y, static_cast<int32_t>(pontos.size()), laco));
    };
    for (int32_t primeiro = 0; primeiro < n; ++primeiro) {
        if (visitado[static_cast<size_t>(primeiro)]) continue;
        ++laco;
        const size_t inicioAnel = pontos.size();
        int32_t i = primeiro;
        // A closed chain leads back to its first element; the count bounds
        // the walk whatever the links say.
        for (int32_t passos = 0; passos < n && i >= 0 && i < n && !visitado[static_cast<size_t>(i)]; ++passos) {
            Elemento e = copia.elementos[static_cast<size_t>(i)];
            visitado[static_cast<size_t>(i)] = true;
            const int32_t seguinte = e.marca;
            Elemento medida = e;
            if (calcularComprimentoDoElemento(medida) > 0.01) {
                double x, y;
                if (tipoComoReta(e.tipo)) {
                    obterCoordenadasDoElemento(1, e, x, y);
                    acrescentar(x, y);
                } else if (e.tipo == tipoCirculo) {
                    normalizarAngulosArco(e);
                    if (passo == 0) passo = std::fabs(calcularPassoAngular(e.raio, 0.1));
                    const double varredura = e.fim - e.inicio;
                    double partes = std::fabs(varredura / passo);
                    if (!std::isfinite(partes)) partes = 1;
                    partes = std::clamp(partes, 1.0, static_cast<double>(limitePontosArco));
                    const double s = varredura / partes;
                    const double r = e.raio > 0 ? std::fabs(e.raio) / std::cos(s / 2) : std::fabs(e.raio);
                    if (s != 0) {
                        obterCoordenadasDoElemento(1, e, x, y);
                        acrescentar(x, y);
                        amostrarArco(e, s, r, acrescentar);
                    }
                }
            }
            i = seguinte;
        }
        if (pontos.size() > inicioAnel) {
            pontos[inicioAnel].linhaOrigem = static_cast<int32_t>(pontos.size()) - 1;
            pontos.back().marca = static_cast<int32_t>(inicioAnel);
        }
    }
    aneis.elementosAtivos = static_cast<int32_t>(pontos.size());
    if (!pontos.empty()) aneis.elementos = std::move(pontos);
}

void prepararPoligonosPeca(const Perfil& perfil, Perfil& contorno) {
    Perfil aneis;
    montarAneisDoPerfil(perfil, aneis, 15);
    contorno = Perfil{};
    std::vector<Elemento> p(aneis.elementos.begin(), aneis.elementos.begin() + emUso(aneis));
    if (p.empty()) return;
    auto laco = [&p](size_t i) { return p[i].valorAuxiliar(); };
    while (true) {
        const size_t total = p.size();
        size_t melhorI = total, melhorJ = total;
        // Rings however far apart are joined.
        double melhor = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < total; ++i) {
            if (laco(i) != 1) continue;
            for (size_t j = 0; j < total; ++j) {
                if (laco(j) <= 1) continue;
                const double d = std::hypot(p[j].x - p[i].x, p[j].y - p[i].y);
                if (d < melhor) {
                    melhor = d;
                    melhorI = i;
                    melhorJ = j;
                }
            }
        }
        if (melhorI == total) break;  // every ring joined (or nothing to join)
        if (servicosPerfis::progresso && servicosPerfis::progresso(static_cast<int32_t>(melhorI), static_cast<int32_t>(total)))
            break;
        const size_t i = melhorI, j = melhorJ;
        const double anel = laco(j);
        for (Elemento& e : p)
            if (e.valorAuxiliar() == anel) e.definirValorAuxiliar(1);
        const int32_t depoisDeI = p[i].marca, antesDeJ = p[j].linhaOrigem;
        const int32_t jLinha = static_cast<int32_t>(total), iLinha = jLinha + 1;
        Elemento copiaJ = p[j], copiaI = p[i];
        copiaI.definirValorAuxiliar(1);
        copiaJ.definirValorAuxiliar(1);
        copiaJ.linhaOrigem = antesDeJ;
        copiaJ.marca = iLinha;
        copiaI.linhaOrigem = jLinha;
        copiaI.marca = depoisDeI;
        p.push_back(copiaJ);
        p.push_back(copiaI);
        p[i].marca = static_cast<int32_t>(j);
        p[j].linhaOrigem = static_cast<int32_t>(i);
        p[static_cast<size_t>(antesDeJ)].marca = jLinha;
        p[static_cast<size_t>(depoisDeI)].linhaOrigem = iLinha;
    }
    if (servicosPerfis::progresso) servicosPerfis::progresso(0, 0);
    std::vector<Elemento> saida;
    saida.reserve(p.size() + 1);
    size_t k = 0;
    // The walk follows the links back to point 0; a broken link cannot make
    // it endless.
    for (size_t passos = 0; passos < p.size(); ++passos) {
        saida.push_back(p[k]);
        const int32_t seguinte = p[k].marca;
        if (seguinte <= 0 || static_cast<size_t>(seguinte) >= p.size()) break;
        k = static_cast<size_t>(seguinte);
    }
    saida.push_back(p[0]);
    contorno.elementosAtivos = static_cast<int32_t>(saida.size());
    contorno.elementos = std::move(saida);
}

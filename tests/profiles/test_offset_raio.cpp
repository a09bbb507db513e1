// The clearance test of a piece's three points, which walks the source once
// for all of them, against the test of each point on its own: on generated
// outlines (many short sides, arcs both ways, entry elements, a handful of
// elements walked whole) and points about them at and around the radius,
// near one another as a piece's ends and middle are, or far apart.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/profiles/offset.h"

namespace {

class OffsetRaio : public AmbientePerfis {};

// The closed polygon of `n` vertices on an ellipse, its radii jittered.
template <typename Sorteio>
Perfil poligonoIrregular(int32_t n, double a, double b, Sorteio&& sorteio) {
    std::vector<std::pair<double, double>> v;
    for (int32_t k = 0; k < n; ++k) {
        const double t = 2 * piSistema * k / n, f = sorteio(0.85, 1.15);
        v.push_back({f * a * std::cos(t), f * b * std::sin(t)});
    }
    return poligonoFechado(v);
}

// A zigzag edge of `dentes` teeth closed by three sides, with a tiny arc at
// every other corner (as the corner arcs of an offset).
Perfil serrilhaComCantos(int32_t dentes, double altura) {
    std::vector<std::pair<double, double>> v = {{0, 0}, {20, 0}, {20, 12}};
    for (int32_t k = 1; k <= 2 * dentes; ++k) v.push_back({20 - 20.0 * k / (2 * dentes + 1), 12 - (k % 2 ? altura : 0)});
    v.push_back({0, 12});
    std::vector<Elemento> e;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& [ax, ay] = v[i];
        const auto& [bx, by] = v[(i + 1) % v.size()];
        e.push_back(reta(ax, ay, bx, by));
        if (i % 2 == 0) e.push_back(arco(bx, by, 0.0001, 0, 90));
    }
    return perfilDe(e);
}

// Lines and arcs turning both ways round a circle, the first element an
// entry (which never counts).
template <typename Sorteio>
Perfil ondasComEntrada(int32_t n, double raio, Sorteio&& sorteio) {
    std::vector<Elemento> e;
    Elemento entrada = reta(raio + 2, 0, raio, 0);
    entrada.marcaEntrada = 'G';
    e.push_back(entrada);
    for (int32_t k = 0; k < n; ++k) {
        const double a0 = 360.0 * k / n, a1 = 360.0 * (k + 1) / n;
        if (k % 3 == 0) {
            const double t0 = a0 * piSistema / 180, t1 = a1 * piSistema / 180;
            e.push_back(reta(raio * std::cos(t0), raio * std::sin(t0), raio * std::cos(t1), raio * std::sin(t1)));
        } else {
            e.push_back(arco(0, 0, (k % 3 == 1 ? 1 : -1) * raio * sorteio(0.97, 1.0), a0, a1));
        }
    }
    return perfilDe(e);
}

// The generated sources: many short sides, a zigzag with corner arcs, arcs
// both ways with an entry, and a handful of elements walked whole.
struct FonteGerada {
    const char* nome;
    Perfil perfil;
};

template <typename Sorteio>
std::vector<FonteGerada> fontesGeradas(Sorteio&& entre) {
    std::vector<FonteGerada> fontes;
    fontes.push_back({"square (walked whole)", poligonoFechado({{0, 0}, {8, 0}, {8, 6}, {0, 6}})});
    fontes.push_back({"zigzag with corner arcs", serrilhaComCantos(8, 1)});
    fontes.push_back({"irregular 400-gon", poligonoIrregular(400, 30, 18, entre)});
    fontes.push_back({"waves of arcs with an entry", ondasComEntrada(40, 15, entre)});
    for (FonteGerada& f : fontes) encadearElementosPerfil(f.perfil, 0.1);
    return fontes;
}

// Case k about source p: a point at about the radius from a point of some
// element, and two more about it (as a piece's ends and middle, or far).
struct CasoGerado {
    Elemento pontos[3];
    double raio = 0;
};

template <typename Sorteio>
CasoGerado casoGerado(const Perfil& p, int32_t k, Sorteio&& entre) {
    CasoGerado c;
    const int32_t n = emUso(p);
    const double r = std::vector<double>{0.05, 0.5, 1.0, 2.5}[static_cast<size_t>(k % 4)];
    c.raio = k % 8 < 4 ? r : -r;
    const Elemento& e = p.elementos[static_cast<size_t>(k % n)];
    Elemento a, b;
    obterPontoDoElemento(1, e, a);
    obterPontoDoElemento(2, e, b);
    // Mostly off the side the radius' sign stands for (the right of travel
    // when positive), where a piece of the parallel lies.
    const double normal = std::atan2(-(b.x - a.x), b.y - a.y) + (c.raio < 0 ? piSistema : 0);
    const double t = entre(0, 1), direcao = k % 4 == 3 ? entre(0, 2 * piSistema) : normal + entre(-0.3, 0.3);
    const double afastamento = r * (1 + (k % 3 == 0 ? entre(-1e-3, 1e-3) : entre(-0.3, 0.6)));
    const double cx = a.x + t * (b.x - a.x) + afastamento * std::cos(direcao);
    const double cy = a.y + t * (b.y - a.y) + afastamento * std::sin(direcao);
    const double alcance = k % 5 == 0 ? 20 : entre(0, 2) * r;
    c.pontos[0] = pontoPerfil(cx, cy);
    for (int32_t j = 1; j < 3; ++j) {
        const double d = entre(0, alcance), g = entre(0, 2 * piSistema);
        c.pontos[j] = pontoPerfil(cx + d * std::cos(g), cy + d * std::sin(g));
    }
    if (k % 7 == 0) std::swap(c.pontos[0], c.pontos[2]);
    return c;
}

TEST_F(OffsetRaio, ThreePointsAnswerAsEachPointOnItsOwn) {
    std::mt19937 gerador(20261216);
    auto entre = [&gerador](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
    const std::vector<FonteGerada> fontes = fontesGeradas(entre);
    int32_t perto = 0, longe = 0, casos = 0;
    for (const auto& fonte : fontes) {
        SCOPED_TRACE(fonte.nome);
        const Perfil& p = fonte.perfil;
        for (int32_t k = 0; k < 1500; ++k) {
            const CasoGerado c = casoGerado(p, k, entre);
            bool esperado = false;
            for (const Elemento& q : c.pontos)
                if (procurarElementoNoRaio(arco(q.x, q.y, c.raio, 0, 360), p) >= 0) {
                    esperado = true;
                    break;
                }
            ASSERT_EQ(algumPontoNoRaio(c.pontos, c.raio, p), esperado)
                << "case " << k << " radius " << c.raio << " at " << c.pontos[0].x << ", " << c.pontos[0].y;
            ++casos;
            (esperado ? perto : longe)++;
        }
    }
    // Both answers occur often.
    EXPECT_EQ(casos, 4 * 1500);
    EXPECT_GT(perto, casos / 10);
    EXPECT_GT(longe, casos / 10);
}

// Folds a value into an FNV-1a digest, byte by byte from the lowest.
void juntarAoResumo(uint64_t& resumo, int64_t v) {
    for (size_t i = 0; i < sizeof v; ++i)
        resumo = (resumo ^ static_cast<unsigned char>(static_cast<uint64_t>(v) >> (8 * i))) * 1099511628211u;
}

// The element each point finds and the answer for the three, on the same
// generated cases, folded (FNV-1a) into a digest that the test of each
// element, foot and side in their plain order gave: the order in which the
// walk now asks its tests may leave no answer different.
TEST_F(OffsetRaio, AnswersKeepTheDigestOfThePlainOrder) {
    std::mt19937 gerador(20261217);
    auto entre = [&gerador](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
    uint64_t resumo = 14695981039346656037u;
    auto juntar = [&resumo](int64_t v) { juntarAoResumo(resumo, v); };
    int32_t achados = 0;
    for (const auto& fonte : fontesGeradas(entre)) {
        for (int32_t k = 0; k < 1500; ++k) {
            const CasoGerado c = casoGerado(fonte.perfil, k, entre);
            for (const Elemento& q : c.pontos) {
                const int32_t achado = procurarElementoNoRaio(arco(q.x, q.y, c.raio, 0, 360), fonte.perfil);
                juntar(achado);
                if (achado >= 0) ++achados;
            }
            juntar(algumPontoNoRaio(c.pontos, c.raio, fonte.perfil) ? 1 : 0);
        }
    }
    EXPECT_GT(achados, 4 * 1500 / 4);
    EXPECT_EQ(resumo, 0x5ba82cd932d03a5cu) << std::hex << resumo;
}

// An outline repeated turning by 60 degrees about one of its corners, each
// copy turned from the one before, so that every sixth lies over the first
// a few digits off (as a repetition statement leaves it), with the tiny
// corner arcs of an offset's source: a point inside the copies has hundreds
// of elements within its radius. The answers keep the digest of the walk
// of every element in its order.
TEST_F(OffsetRaio, CopiesLyingOverEachOtherKeepTheDigestOfThePlainOrder) {
    std::vector<std::pair<double, double>> v = {{0, 0}, {20, 0}, {20, 8}, {16, 12}, {0, 12}};
    const double c = std::cos(piSistema / 3), s = std::sin(piSistema / 3);
    std::vector<Elemento> e;
    for (int32_t copia = 0; copia < 60; ++copia) {
        for (size_t i = 0; i < v.size(); ++i) {
            const auto& [ax, ay] = v[i];
            const auto& [bx, by] = v[(i + 1) % v.size()];
            e.push_back(reta(ax, ay, bx, by));
            if (i % 2 == 1) e.push_back(arco(bx, by, 0.0001, 0, 90));
        }
        for (auto& [x, y] : v) std::tie(x, y) = std::pair{c * x - s * y, s * x + c * y};
    }
    Perfil p = perfilDe(e);
    encadearElementosPerfil(p, 0.1);
    std::mt19937 gerador(20261218);
    auto entre = [&gerador](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
    uint64_t resumo = 14695981039346656037u;
    auto juntar = [&resumo](int64_t v) { juntarAoResumo(resumo, v); };
    int32_t achados = 0, nenhum = 0;
    for (int32_t k = 0; k < 3000; ++k) {
        const CasoGerado caso = casoGerado(p, k, entre);
        for (const Elemento& q : caso.pontos) {
            const int32_t achado = procurarElementoNoRaio(arco(q.x, q.y, caso.raio, 0, 360), p);
            juntar(achado);
            (achado >= 0 ? achados : nenhum)++;
        }
        juntar(algumPontoNoRaio(caso.pontos, caso.raio, p) ? 1 : 0);
    }
    EXPECT_GT(achados, 3000 / 2);
    EXPECT_GT(nenhum, 3000 / 2);
    EXPECT_EQ(resumo, 0x3579ba52d65c4d48u) << std::hex << resumo;
}

}  // namespace

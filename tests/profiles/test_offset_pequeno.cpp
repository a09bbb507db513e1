// The offset of small outlines over many generated outlines of few
// elements: every field of every loop, bit for bit, folded into one digest
// that the offset worked out the long way (each value computed afresh, no
// value of one step reused by the next, no distance settled by its square)
// gave. A shortcut that moves any bit of any loop changes the digest.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "apoio_perfis.h"
#include "geometria_independente.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/perfis.h"

namespace {

class OffsetPequeno : public AmbientePerfis {};

// FNV-1a over the bits of every field an offset sets, in order.
struct Resumo {
    uint64_t valor = 14695981039346656037u;
    void bytes(const void* dados, size_t n) {
        const auto* b = static_cast<const unsigned char*>(dados);
        for (size_t i = 0; i < n; ++i) valor = (valor ^ b[i]) * 1099511628211u;
    }
    void real(double v) { bytes(&v, sizeof v); }
    void inteiro(int64_t v) { bytes(&v, sizeof v); }
    void cadeia(const std::string& t) {
        inteiro(static_cast<int64_t>(t.size()));
        bytes(t.data(), t.size());
    }
    void elemento(const Elemento& e) {
        for (const double v : {e.x, e.y, e.raio, e.inicio, e.fim, e.xMin, e.yMin, e.xMax, e.yMax, e.z(), e.zFim()})
            real(v);
        for (const int64_t v : {static_cast<int64_t>(e.tipo), static_cast<int64_t>(e.marcaTrabalho),
                                static_cast<int64_t>(e.marcaEntrada), static_cast<int64_t>(e.numero),
                                static_cast<int64_t>(e.linhaOrigem), static_cast<int64_t>(e.marca)})
            inteiro(v);
        cadeia(e.nome);
        cadeia(e.definicao);
    }
};

// The rectangle w x h at (x, y) with corners rounded by r (none at 0),
// counter-clockwise, or clockwise with `horario`.
Perfil retanguloArredondado(double x, double y, double w, double h, double r, bool horario) {
    std::vector<Elemento> e;
    if (r <= 0) {
        Perfil p = poligonoFechado({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
        if (horario) inverterSentidoPerfil(p);
        return p;
    }
    e.push_back(reta(x + r, y, x + w - r, y));
    e.push_back(arco(x + w - r, y + r, r, -90, 0));
    e.push_back(reta(x + w, y + r, x + w, y + h - r));
    e.push_back(arco(x + w - r, y + h - r, r, 0, 90));
    e.push_back(reta(x + w - r, y + h, x + r, y + h));
    e.push_back(arco(x + r, y + h - r, r, 90, 180));
    e.push_back(reta(x, y + h - r, x, y + r));
    e.push_back(arco(x + r, y + r, r, 180, 270));
    Perfil p = perfilDe(e);
    if (horario) inverterSentidoPerfil(p);
    return p;
}

// A slot: two half circles of radius r joined by lines of length l.
Perfil rasgo(double x, double y, double l, double r) {
    return perfilDe({reta(x, y - r, x + l, y - r), arco(x + l, y, r, -90, 90), reta(x + l, y + r, x, y + r),
                     arco(x, y, r, 90, 270)});
}

// A U of outer size w x h whose gap is `g` wide and `p` deep, its walls
// `t` thick; a kerf wider than a wall parts the parallel.
Perfil formaU(double x, double y, double w, double h, double g, double p) {
    const double t = (w - g) / 2;
    return poligonoFechado({{x, y}, {x + w, y}, {x + w, y + h}, {x + w - t, y + h}, {x + w - t, y + h - p},
                     {x + t, y + h - p}, {x + t, y + h}, {x, y + h}});
}

Perfil formaL(double x, double y, double w, double h, double t) {
    return poligonoFechado({{x, y}, {x + w, y}, {x + w, y + t}, {x + t, y + t}, {x + t, y + h}, {x, y + h}});
}

// A plate whose top edge is a concave arc and whose right side bulges: arcs
// turning both ways, meeting lines at corners.
Perfil concavaComArcos(double x, double y, double w, double h, double f) {
    const double meia = w / 2, c = (meia * meia - f * f) / (2 * f);  // the top arc's centre below its chord
    const double a = std::atan2(c, meia) * 180 / piSistema;
    return perfilDe({reta(x, y, x + w, y), arco(x + w, y + h / 2, h / 2, -90, 90),
                     arco(x + meia, y + h + c, -(c + f), -a, -180 + a), reta(x, y + h, x, y)});
}

// A zigzag top edge like the sheet parts' (20 corners, some of them
// concave), here with `dentes` teeth.
Perfil serrilha(double x, double y, double w, double h, int32_t dentes, double altura) {
    std::vector<std::pair<double, double>> v = {{x, y}, {x + w, y}, {x + w, y + h}};
    for (int32_t k = 1; k <= 2 * dentes; ++k)
        v.push_back({x + w - w * k / (2 * dentes + 1), y + h - (k % 2 ? altura : 0)});
    v.push_back({x, y + h});
    return poligonoFechado(v);
}

// The arc from (ax, ay) to (bx, by) sweeping `graus` degrees, counter-
// clockwise when positive.
Elemento arcoEntre(double ax, double ay, double bx, double by, double graus) {
    const double mx = (ax + bx) / 2, my = (ay + by) / 2, c = std::hypot(bx - ax, by - ay);
    const double meia = std::fabs(graus) * piSistema / 360;
    const double nx = -(by - ay) / c, ny = (bx - ax) / c;  // left of the chord
    const double afastamento = (c / 2) / std::tan(meia) * (graus > 0 ? 1 : -1);
    const double cx = mx + nx * afastamento, cy = my + ny * afastamento, r = (c / 2) / std::sin(meia);
    const double inicio = std::atan2(ay - cy, ax - cx) * 180 / piSistema;
    return arco(cx, cy, graus > 0 ? r : -r, inicio, inicio + graus);
}

// A star of `pontas` points about (x, y), its radii drawn from `raio`, some
// sides bulging out or in as arcs: parallels that cross their neighbours
// away from the joints, and outlines that part or vanish.
template <typename Sorteio>
Perfil estrelaComArcos(double x, double y, int32_t pontas, Sorteio&& sorteio) {
    std::vector<std::pair<double, double>> v;
    for (int32_t k = 0; k < pontas; ++k) {
        const double a = 2 * piSistema * (k + sorteio(-0.3, 0.3)) / pontas, r = sorteio(2, 15);
        v.push_back({x + r * std::cos(a), y + r * std::sin(a)});
    }
    std::vector<Elemento> e;
    for (int32_t k = 0; k < pontas; ++k) {
        const auto& [ax, ay] = v[static_cast<size_t>(k)];
        const auto& [bx, by] = v[static_cast<size_t>((k + 1) % pontas)];
        const double escolha = sorteio(0, 1);
        if (escolha < 0.4) e.push_back(reta(ax, ay, bx, by));
        else e.push_back(arcoEntre(ax, ay, bx, by, (escolha < 0.7 ? 1 : -1) * sorteio(15, 200)));
    }
    return perfilDe(e);
}

// The outline with a lead into its first corner, as the cut stores it: an
// entry element before the contour.
Perfil comEntrada(Perfil p, double comprimento) {
    Elemento inicio;
    obterPontoDoElemento(1, p.elementos[0], inicio);
    Elemento entrada = reta(inicio.x - comprimento, inicio.y - comprimento, inicio.x, inicio.y);
    entrada.marcaEntrada = 'G';
    p.elementos.insert(p.elementos.begin(), entrada);
    ++p.elementosAtivos;
    return p;
}

// The open chain of the first `n` elements.
Perfil aberto(const Perfil& p, int32_t n) {
    return perfilDe(std::vector<Elemento>(p.elementos.begin(), p.elementos.begin() + n));
}

struct Contagem {
    int32_t offsets = 0, impossiveis = 0, variosLacos = 0, elementos = 0;
    // The offsets (by their index) whose contour comes inside the distance
    // from the source's contour by more than 0.001, measured apart.
    std::vector<int32_t> dentro;
};

// The least distance from the loops' contours, 41 points a piece, to the
// source's contour.
double menorDistancia(const std::vector<Perfil>& lacos, const Perfil& fonte) {
    namespace gi = geometriaIndependente;
    double menor = INFINITY;
    for (const Perfil& l : lacos)
        for (int32_t i = 0; i < l.elementosAtivos; ++i) {
            const Elemento& e = l.elementos[static_cast<size_t>(i)];
            if (!gi::doContorno(e)) continue;
            for (int k = 0; k <= 40; ++k) menor = std::min(menor, gi::distanciaAoPerfil(gi::pontoEm(e, k / 40.0), fonte, true));
        }
    return menor;
}

// The offset of `p` at `d`: its verdict and its loops, field by field,
// into the digest.
void resumirOffset(const Perfil& p, double d, bool vivos, Resumo& resumo, Contagem& contagem) {
    std::vector<Perfil> lacos;
    const bool falhou = calcularLacosParalelos(p, d, lacos, vivos);
    ++contagem.offsets;
    resumo.inteiro(falhou ? 1 : 0);
    if (falhou) {
        ++contagem.impossiveis;
        return;
    }
    resumo.inteiro(static_cast<int64_t>(lacos.size()));
    if (lacos.size() > 1) ++contagem.variosLacos;
    if (menorDistancia(lacos, p) < std::fabs(d) - 0.001) contagem.dentro.push_back(contagem.offsets - 1);
    for (const Perfil& l : lacos) {
        resumo.inteiro(l.elementosAtivos);
        resumo.inteiro(l.flags);
        for (int32_t i = 0; i < l.elementosAtivos; ++i) resumo.elemento(l.elementos[static_cast<size_t>(i)]);
        contagem.elementos += l.elementosAtivos;
    }
}

TEST_F(OffsetPequeno, GeneratedOutlinesKeepTheLongWaysBits) {
    std::mt19937 gerador(20261216);
    auto entre = [&gerador](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
    Contagem contagem;
    Resumo resumo;
    for (int32_t variante = 0; variante < 40; ++variante) {
        const double x = entre(-500, 500), y = entre(-500, 500);
        const double w = entre(8, 40), h = entre(6, 30);
        const std::pair<const char*, Perfil> formas[] = {
            {"rectangle", retanguloArredondado(x, y, w, h, 0, false)},
            {"clockwise rectangle", retanguloArredondado(x, y, w, h, 0, true)},
            {"rounded rectangle", retanguloArredondado(x, y, w, h, entre(0.3, 3), false)},
            {"clockwise rounded rectangle", retanguloArredondado(x, y, w, h, entre(0.3, 3), true)},
            {"slot", rasgo(x, y, w, entre(1, 6))},
            {"L", formaL(x, y, w, h, entre(1.5, 5))},
            {"U", formaU(x, y, w, h, entre(0.8, w / 2), entre(1, h - 1))},
            {"concave with arcs", concavaComArcos(x, y, w, h, entre(0.5, h / 3))},
            {"zigzag", serrilha(x, y, w, h, 3 + variante % 6, entre(0.3, 1.5))},
            {"lead", comEntrada(retanguloArredondado(x, y, w, h, entre(0.3, 3), false), entre(0.5, 2))},
            {"open", aberto(formaU(x, y, w, h, entre(0.8, w / 2), entre(1, h - 1)), 3 + variante % 4)},
            {"star with arcs", estrelaComArcos(x, y, 4 + variante % 9, entre)},
            {"open star with arcs", aberto(estrelaComArcos(x, y, 5 + variante % 7, entre), 4)},
        };
        // Outward and inward kerfs of the usual sizes, one wider than most
        // walls and necks, and one about as wide as the whole part.
        const double distancias[] = {entre(0.05, 1), -entre(0.05, 1), entre(1, 3), -entre(1, 3),
                                     -std::min(w, h) * entre(0.35, 0.6)};
        for (const auto& [nome, perfil] : formas)
            for (const double d : distancias)
                for (const bool vivos : {true, false}) resumirOffset(perfil, d, vivos, resumo, contagem);
    }
    // The outlines reach the roads that matter: most offsets succeed, some
    // part into several loops and some are impossible.
    EXPECT_EQ(contagem.offsets, 40 * 13 * 5 * 2);
    EXPECT_GT(contagem.offsets - contagem.impossiveis, contagem.offsets / 2);
    EXPECT_GT(contagem.variosLacos, 20);
    EXPECT_GT(contagem.impossiveis, 20);
    EXPECT_GT(contagem.elementos, 20000);
    // Every path keeps the distance from the outline, the sharp star whose
    // arc of radius 2.838 is offset by 2.813 too: a corner's side that would
    // pass 0.03 inside between its ends is held off by its exact distance.
    EXPECT_EQ(contagem.dentro, (std::vector<int32_t>{}));
    // What the offset gave the same outlines when it worked every value out
    // the long way, with sharp corners left round where a straight corner
    // would come inside the distance anywhere along it, and open outlines'
    // parallels cut at the reach of their free ends.
    EXPECT_EQ(resumo.valor, 0x586e4ee4c88b0137u) << std::hex << resumo.valor;
}

// The sheet parts of the cut, one after another on a thread (each offset
// lends the working lists of the last).
TEST_F(OffsetPequeno, PartsOneAfterAnotherKeepTheirBits) {
    Contagem contagem;
    Resumo resumo;
    for (int32_t k = 0; k < 50; ++k) {
        const double x = 30.0 * (k % 10), y = 20.0 * (k / 10);
        const Perfil peca = serrilha(x, y, 20, 12, 8, 1);
        const Perfil furo = poligonoFechado({{x + 5, y + 2}, {x + 13, y + 2}, {x + 13, y + 8}, {x + 5, y + 8}});
        resumirOffset(peca, 1, true, resumo, contagem);
        resumirOffset(furo, -1, true, resumo, contagem);
    }
    EXPECT_EQ(contagem.impossiveis, 0);
    EXPECT_EQ(contagem.offsets, 100);
    EXPECT_EQ(resumo.valor, 0x0d4193cbae6fd45bu) << std::hex << resumo.valor;
}

}  // namespace

namespace {

namespace gi = geometriaIndependente;

// The box of a line or arc from points along it, widened by what the chords
// between them can miss.
struct CaixaTrecho {
    double xMin = 1e300, yMin = 1e300, xMax = -1e300, yMax = -1e300;
    explicit CaixaTrecho(const Elemento& e) {
        for (int k = 0; k <= 32; ++k) {
            const gi::Ponto2 p = gi::pontoEm(e, k / 32.0);
            xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
        }
        const double folga = e.tipo == tipoCirculo ? std::fabs(e.raio) * (1 - std::cos((e.fim - e.inicio) / 64)) : 0;
        xMin -= folga, yMin -= folga, xMax += folga, yMax += folga;
    }
    double separacao(const CaixaTrecho& o) const {
        const double dx = std::max({0.0, o.xMin - xMax, xMin - o.xMax});
        const double dy = std::max({0.0, o.yMin - yMax, yMin - o.yMax});
        return std::hypot(dx, dy);
    }
};

double distanciaAoTrecho(gi::Ponto2 p, const Elemento& s) {
    return s.tipo == tipoCirculo ? gi::distanciaArco(p, s) : gi::distanciaSegmento(p, gi::pontoEm(s, 0), gi::pontoEm(s, 1));
}

// The least distance from the piece `e` to the element `s`: along a line the
// distance to a segment or to the point of an arc is convex, so a golden
// search finds it; it is asked about each stretch between 64 points along
// the piece where the sampled distance dips, which holds the arcs' dips too.
double menorDistanciaTrechos(const Elemento& e, const Elemento& s) {
    constexpr int n = 64;
    double d[n + 1];
    for (int k = 0; k <= n; ++k) d[k] = distanciaAoTrecho(gi::pontoEm(e, static_cast<double>(k) / n), s);
    double menor = *std::min_element(d, d + n + 1);
    const double razao = (std::sqrt(5.0) - 1) / 2;
    for (int k = 0; k <= n; ++k) {
        if ((k > 0 && d[k - 1] < d[k]) || (k < n && d[k + 1] < d[k])) continue;
        double a = std::max(0, k - 1) / static_cast<double>(n), b = std::min(n, k + 1) / static_cast<double>(n);
        for (int passo = 0; passo < 60; ++passo) {
            const double m1 = b - razao * (b - a), m2 = a + razao * (b - a);
            if (distanciaAoTrecho(gi::pontoEm(e, m1), s) < distanciaAoTrecho(gi::pontoEm(e, m2), s)) b = m2;
            else a = m1;
        }
        menor = std::min(menor, distanciaAoTrecho(gi::pontoEm(e, (a + b) / 2), s));
    }
    return menor;
}

// How far inside the distance the loops' contours come to the source's
// contour at worst (0 when they keep it), every piece against every element.
double maiorInvasao(const std::vector<Perfil>& lacos, const Perfil& fonte, double d) {
    std::vector<std::pair<const Elemento*, CaixaTrecho>> elementos;
    for (int32_t j = 0; j < fonte.elementosAtivos; ++j) {
        const Elemento& s = fonte.elementos[static_cast<size_t>(j)];
        if (gi::doContorno(s)) elementos.emplace_back(&s, CaixaTrecho(s));
    }
    double pior = 0;
    for (const Perfil& l : lacos)
        for (int32_t i = 0; i < l.elementosAtivos; ++i) {
            const Elemento& e = l.elementos[static_cast<size_t>(i)];
            if (!gi::doContorno(e)) continue;
            const CaixaTrecho caixa(e);
            for (const auto& [s, caixaS] : elementos) {
                if (caixa.separacao(caixaS) >= d) continue;
                pior = std::max(pior, d - menorDistanciaTrechos(e, *s));
            }
        }
    return pior;
}

}  // namespace

// Seeded outlines of lines and arcs of every kind above, offset both ways,
// rounded and sharp: no piece of any path comes inside the distance from the
// part anywhere along it, measured piece against element by the test's own
// search. ORVANE_OFFSETS_SEMEADOS asks for more outlines than CI runs (the
// count of offsets is 130 times it: 800 gives 104,000).
TEST_F(OffsetPequeno, NoPathComesInsideTheDistanceAnywhereAlongItsPieces) {
    // CI offsets the outlines of 20 variants of a run that found faults
    // before; the variable asks for the whole run from the first.
    int32_t primeira = 80, variantes = 100;
    if (const char* pedido = std::getenv("ORVANE_OFFSETS_SEMEADOS")) {
        primeira = 0;
        variantes = std::max(1, std::atoi(pedido));
    }
    std::mt19937 gerador(20261218);
    auto entre = [&gerador](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
    int32_t offsets = 0, feitos = 0;
    std::vector<std::string> dentro;
    double pior = 0;
    for (int32_t variante = 0; variante < variantes; ++variante) {
        const double x = entre(-500, 500), y = entre(-500, 500);
        const double w = entre(8, 40), h = entre(6, 30);
        const std::pair<const char*, Perfil> formas[] = {
            {"rounded rectangle", retanguloArredondado(x, y, w, h, entre(0.3, 3), false)},
            {"clockwise rounded rectangle", retanguloArredondado(x, y, w, h, entre(0.3, 3), true)},
            {"slot", rasgo(x, y, w, entre(1, 6))},
            {"L", formaL(x, y, w, h, entre(1.5, 5))},
            {"U", formaU(x, y, w, h, entre(0.8, w / 2), entre(1, h - 1))},
            {"concave with arcs", concavaComArcos(x, y, w, h, entre(0.5, h / 3))},
            {"zigzag", serrilha(x, y, w, h, 3 + variante % 6, entre(0.3, 1.5))},
            {"lead", comEntrada(retanguloArredondado(x, y, w, h, entre(0.3, 3), false), entre(0.5, 2))},
            {"open", aberto(formaU(x, y, w, h, entre(0.8, w / 2), entre(1, h - 1)), 3 + variante % 4)},
            {"star with arcs", estrelaComArcos(x, y, 4 + variante % 9, entre)},
            {"open star with arcs", aberto(estrelaComArcos(x, y, 5 + variante % 7, entre), 4)},
            {"star with arcs, again", estrelaComArcos(x, y, 4 + (variante + 5) % 9, entre)},
            {"star with arcs, once more", estrelaComArcos(x, y, 3 + variante % 11, entre)},
        };
        const double distancias[] = {entre(0.05, 1), -entre(0.05, 1), entre(1, 3), -entre(1, 3),
                                     -std::min(w, h) * entre(0.35, 0.6)};
        if (variante < primeira) continue;
        for (const auto& [nome, perfil] : formas)
            for (const double d : distancias)
                for (const bool vivos : {true, false}) {
                    ++offsets;
                    std::vector<Perfil> lacos;
                    if (calcularLacosParalelos(perfil, d, lacos, vivos)) continue;
                    ++feitos;
                    const double invasao = maiorInvasao(lacos, perfil, std::fabs(d));
                    pior = std::max(pior, invasao);
                    if (invasao > 0.001)
                        dentro.push_back(std::string(nome) + " variant " + std::to_string(variante) + " at " +
                                         std::to_string(d) + (vivos ? " sharp" : " round") + " by " +
                                         std::to_string(invasao));
                }
    }
    std::printf("%d offsets, %d made, %zu inside the distance, the worst by %.6f\n", offsets, feitos, dentro.size(),
                pior);
    EXPECT_GT(feitos, offsets / 2);
    std::string lista;
    for (size_t k = 0; k < dentro.size() && k < 20; ++k) lista += "\n" + dentro[k];
    EXPECT_TRUE(dentro.empty()) << dentro.size() << " paths:" << lista;
}

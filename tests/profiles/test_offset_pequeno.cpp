// The offset of small outlines with its shortcuts against the same offset
// worked out the long way (atalhosOffset off): every field of every loop,
// bit for bit, over many generated outlines of few elements.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/profiles/offset.h"
#include "kernel/profiles/perfis.h"

namespace {

class OffsetPequeno : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        atalhos_ = atalhosOffset;
    }
    void TearDown() override {
        atalhosOffset = atalhos_;
        AmbientePerfis::TearDown();
    }

private:
    bool atalhos_ = true;
};

bool mesmosBytes(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A distance as it round-trips.
std::string texto(double v) {
    char s[32];
    std::snprintf(s, sizeof s, "%.17g", v);
    return s;
}

// Every field of an element the offset can set, bit for bit; empty when
// they agree, else the first that differs.
std::string diferenca(const Elemento& x, const Elemento& y) {
    const std::pair<const char*, std::pair<double, double>> reais[] = {
        {"x", {x.x, y.x}},          {"y", {x.y, y.y}},          {"raio", {x.raio, y.raio}},
        {"inicio", {x.inicio, y.inicio}}, {"fim", {x.fim, y.fim}}, {"xMin", {x.xMin, y.xMin}},
        {"yMin", {x.yMin, y.yMin}}, {"xMax", {x.xMax, y.xMax}}, {"yMax", {x.yMax, y.yMax}},
        {"z", {x.z(), y.z()}},      {"zFim", {x.zFim(), y.zFim()}}};
    for (const auto& [nome, par] : reais)
        if (!mesmosBytes(par.first, par.second)) return nome;
    if (x.tipo != y.tipo) return "tipo";
    if (x.marcaTrabalho != y.marcaTrabalho || x.marcaEntrada != y.marcaEntrada) return "marcas";
    if (x.numero != y.numero || x.linhaOrigem != y.linhaOrigem || x.marca != y.marca) return "ligacoes";
    if (x.nome != y.nome || x.definicao != y.definicao) return "textos";
    return "";
}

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
};

// The offset of `p` at `d` with and without the shortcuts: the same answer
// and the same loops, field by field.
void compararCaminhos(const Perfil& p, double d, bool vivos, const std::string& caso, Contagem& contagem) {
    std::vector<Perfil> comAtalhos, semAtalhos;
    atalhosOffset = true;
    const bool falhouCom = calcularLacosParalelos(p, d, comAtalhos, vivos);
    atalhosOffset = false;
    const bool falhouSem = calcularLacosParalelos(p, d, semAtalhos, vivos);
    atalhosOffset = true;
    ++contagem.offsets;
    ASSERT_EQ(falhouCom, falhouSem) << caso;
    if (falhouCom) {
        ++contagem.impossiveis;
        return;
    }
    ASSERT_EQ(comAtalhos.size(), semAtalhos.size()) << caso;
    if (comAtalhos.size() > 1) ++contagem.variosLacos;
    for (size_t k = 0; k < comAtalhos.size(); ++k) {
        const Perfil &a = comAtalhos[k], &b = semAtalhos[k];
        ASSERT_EQ(a.elementosAtivos, b.elementosAtivos) << caso << " loop " << k;
        ASSERT_EQ(a.flags, b.flags) << caso << " loop " << k;
        for (int32_t i = 0; i < a.elementosAtivos; ++i) {
            const std::string campo =
                diferenca(a.elementos[static_cast<size_t>(i)], b.elementos[static_cast<size_t>(i)]);
            ASSERT_EQ(campo, "") << caso << " loop " << k << " element " << i;
        }
        contagem.elementos += a.elementosAtivos;
    }
}

TEST_F(OffsetPequeno, ShortcutsGiveTheLongWaysBitsOnGeneratedOutlines) {
    std::mt19937 gerador(20261216);
    auto entre = [&gerador](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
    Contagem contagem;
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
                for (const bool vivos : {true, false}) {
                    const std::string caso = std::string(nome) + " variant " + std::to_string(variante) +
                                             " distance " + texto(d) + (vivos ? " sharp" : " round");
                    compararCaminhos(perfil, d, vivos, caso, contagem);
                    if (HasFatalFailure()) return;
                }
    }
    // The outlines reach the roads that matter: most offsets succeed, some
    // part into several loops and some are impossible.
    EXPECT_EQ(contagem.offsets, 40 * 13 * 5 * 2);
    EXPECT_GT(contagem.offsets - contagem.impossiveis, contagem.offsets / 2);
    EXPECT_GT(contagem.variosLacos, 20);
    EXPECT_GT(contagem.impossiveis, 20);
    EXPECT_GT(contagem.elementos, 20000);
}

// The sheet parts of the cut, one after another on a thread (each offset
// lends the working lists of the last), with and without the shortcuts.
TEST_F(OffsetPequeno, PartsOneAfterAnotherKeepTheirBits) {
    Contagem contagem;
    for (int32_t k = 0; k < 50; ++k) {
        const double x = 30.0 * (k % 10), y = 20.0 * (k / 10);
        const Perfil peca = serrilha(x, y, 20, 12, 8, 1);
        const Perfil furo = poligonoFechado({{x + 5, y + 2}, {x + 13, y + 2}, {x + 13, y + 8}, {x + 5, y + 8}});
        compararCaminhos(peca, 1, true, "part " + std::to_string(k), contagem);
        compararCaminhos(furo, -1, true, "hole " + std::to_string(k), contagem);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(contagem.impossiveis, 0);
    EXPECT_EQ(contagem.offsets, 100);
}

}  // namespace

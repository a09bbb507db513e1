// The offset of outlines whose pieces' ends miss each other (drawn lines
// each starting a little off where the one before ends, as profiles of
// imported drawings keep them): the parallel is made, in one loop, and keeps
// the distance from every piece as drawn, measured here with plain
// point-to-segment geometry over points sampled along the parallel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/profiles/offset.h"

namespace {

class OffsetPontasSoltas : public AmbientePerfis {};

struct TracoDesenhado {
    double x1, y1, x2, y2;
};

double distanciaAoTraco(double px, double py, const TracoDesenhado& t) {
    const double dx = t.x2 - t.x1, dy = t.y2 - t.y1, c = dx * dx + dy * dy;
    const double u = c == 0 ? 0 : std::clamp(((px - t.x1) * dx + (py - t.y1) * dy) / c, 0.0, 1.0);
    return std::hypot(px - t.x1 - u * dx, py - t.y1 - u * dy);
}

// The least distance from points along the loops (every 0.0015 of their
// length, ends included) to the drawn pieces: a closest approach between two
// points is missed by less than a ten-thousandth at these distances.
double menorDistancia(const std::vector<Perfil>& lacos, const std::vector<TracoDesenhado>& tracos) {
    double menor = 1e300;
    for (const Perfil& laco : lacos)
        for (int32_t i = 0; i < laco.elementosAtivos; ++i) {
            const Elemento& e = laco.elementos[static_cast<size_t>(i)];
            Elemento a, b;
            obterPontoDoElemento(1, e, a);
            obterPontoDoElemento(2, e, b);
            const bool arco = e.tipo == tipoCirculo;
            double varredura = e.fim - e.inicio;
            const double comprimento = arco ? std::fabs(varredura * e.raio) : std::hypot(b.x - a.x, b.y - a.y);
            const int n = 1 + static_cast<int>(comprimento / 0.0015);
            for (int k = 0; k <= n; ++k) {
                const double t = static_cast<double>(k) / n;
                double px = a.x + (b.x - a.x) * t, py = a.y + (b.y - a.y) * t;
                if (arco) {
                    const double angulo = e.inicio + varredura * t;
                    px = e.x + std::fabs(e.raio) * std::cos(angulo);
                    py = e.y + std::fabs(e.raio) * std::sin(angulo);
                }
                for (const TracoDesenhado& traco : tracos) menor = std::min(menor, distanciaAoTraco(px, py, traco));
            }
        }
    return menor;
}

// A regular polygon of `lados` sides about the origin, counter-clockwise,
// each side starting `falta` off the corner where the one before ends, in
// the direction `rumo` gives for it (radians from the side's own way: 0 on
// along it, pi back along it, pi/2 into the polygon).
std::vector<TracoDesenhado> poligonoComFaltas(int lados, double raio, double falta,
                                              const std::vector<double>& rumos) {
    std::vector<TracoDesenhado> tracos;
    for (int i = 0; i < lados; ++i) {
        const double a0 = 2 * piSistema * i / lados, a1 = 2 * piSistema * (i + 1) / lados;
        const double x0 = raio * std::cos(a0), y0 = raio * std::sin(a0);
        const double x1 = raio * std::cos(a1), y1 = raio * std::sin(a1);
        const double direcao = std::atan2(y1 - y0, x1 - x0) + rumos[static_cast<size_t>(i) % rumos.size()];
        tracos.push_back({x0 + falta * std::cos(direcao), y0 + falta * std::sin(direcao), x1, y1});
    }
    return tracos;
}

// Offsets of 8- and 40-sided polygons of lines missing by 0.001 to 0.009 in
// the directions given, grown and shrunk by kerfs from 0.01 to 0.1 with sharp
// and with round corners: each made, in one loop, clear of every piece.
void conferirRumos(const std::vector<std::pair<std::string, std::vector<double>>>& rumos) {
    for (const int lados : {8, 40})
        for (const double falta : {0.001, 0.005, 0.009})
            for (const auto& [nome, rumo] : rumos) {
                const std::vector<TracoDesenhado> tracos = poligonoComFaltas(lados, 5, falta, rumo);
                std::vector<Elemento> elementos;
                for (const TracoDesenhado& t : tracos) elementos.push_back(reta(t.x1, t.y1, t.x2, t.y2));
                const Perfil perfil = perfilDe(elementos);
                for (const double kerf : {0.01, 0.04, 0.1})
                    for (const double lado : {1.0, -1.0})
                        for (const bool vivos : {true, false}) {
                            const double d = lado * kerf / 2;
                            const std::string caso = std::to_string(lados) + " sides, miss " + std::to_string(falta) +
                                                     " " + nome + ", offset " + std::to_string(d) +
                                                     (vivos ? " sharp" : " round");
                            std::vector<Perfil> lacos;
                            const bool impossivel = calcularLacosParalelos(perfil, d, lacos, vivos);
                            EXPECT_FALSE(impossivel) << caso;
                            EXPECT_EQ(lacos.size(), 1u) << caso;
                            if (!impossivel) EXPECT_GE(menorDistancia(lacos, tracos), kerf / 2 - 0.001) << caso;
                        }
            }
}

// Every side missing the same way: on along its own carrier (a gap), back
// along it (its start sticking out past the corner), into or out of the
// outline, back and to either side, and the four in turn.
TEST_F(OffsetPontasSoltas, ParallelKeepsTheDistanceFromEveryPieceAsDrawn) {
    conferirRumos({{"along", {0}},
                   {"back", {piSistema}},
                   {"in", {piSistema / 2}},
                   {"out", {-piSistema / 2}},
                   {"back and in", {3 * piSistema / 4}},
                   {"back and out", {-3 * piSistema / 4}},
                   {"alternating", {piSistema, 0, piSistema / 2, -piSistema / 2}}});
}

// Every side running on past its corner by `falta`, the next side starting
// a hair beside the corner (`lado` times the run-on's sine of `inclinacao`):
// the bridge from the tip back to that start leans across the side by
// `inclinacao`, a thin spike whose tip turns by a little more or a little
// less than half a turn.
std::vector<TracoDesenhado> poligonoComPontas(int lados, double raio, double falta, double inclinacao) {
    std::vector<TracoDesenhado> tracos;
    for (int i = 0; i < lados; ++i) {
        const double a0 = 2 * piSistema * i / lados, a1 = 2 * piSistema * (i + 1) / lados;
        const double x0 = raio * std::cos(a0), y0 = raio * std::sin(a0);
        const double x1 = raio * std::cos(a1), y1 = raio * std::sin(a1);
        const double c = std::hypot(x1 - x0, y1 - y0), ux = (x1 - x0) / c, uy = (y1 - y0) / c;
        // The start beside the corner, off the side before's carrier.
        const double ap = 2 * piSistema * (i - 1) / lados;
        const double px = raio * std::cos(ap), py = raio * std::sin(ap);
        const double cp = std::hypot(x0 - px, y0 - py), nx = -(y0 - py) / cp, ny = (x0 - px) / cp;
        const double lado = falta * std::sin(inclinacao);
        tracos.push_back({x0 + lado * nx, y0 + lado * ny, x1 + falta * ux, y1 + falta * uy});
    }
    return tracos;
}

// Offsets of polygons whose sides run on past their corners, the next side
// starting `inclinacoes` beside each, grown and shrunk, sharp and round:
// each made, in one loop, clear of every piece. The triangle's corners turn
// by more than a right angle, the square's by one, the others' by less.
void conferirPontas(const std::vector<double>& inclinacoes) {
    for (const int lados : {3, 4, 8, 40})
        for (const double falta : {0.001, 0.005, 0.0098})
            for (const double inclinacao : inclinacoes) {
                const std::vector<TracoDesenhado> tracos = poligonoComPontas(lados, 5, falta, inclinacao);
                std::vector<Elemento> elementos;
                for (const TracoDesenhado& t : tracos) elementos.push_back(reta(t.x1, t.y1, t.x2, t.y2));
                const Perfil perfil = perfilDe(elementos);
                for (const double kerf : {0.01, 0.04, 0.1})
                    for (const double d : {kerf / 2, -kerf / 2})
                        for (const bool vivos : {true, false}) {
                            const std::string caso = std::to_string(lados) + " sides, run-on " + std::to_string(falta) +
                                                     ", lean " + std::to_string(inclinacao) + ", offset " +
                                                     std::to_string(d) + (vivos ? " sharp" : " round");
                            std::vector<Perfil> lacos;
                            const bool impossivel = calcularLacosParalelos(perfil, d, lacos, vivos);
                            EXPECT_FALSE(impossivel) << caso;
                            EXPECT_EQ(lacos.size(), 1u) << caso;
                            if (!impossivel) EXPECT_GE(menorDistancia(lacos, tracos), kerf / 2 - 0.001) << caso;
                        }
            }
}

// Bridges leaning within the least miss: thin spikes whose tips turn by a
// little more or a little less than half a turn (a tip turning by more once
// lost its round, and the polygon was refused).
TEST_F(OffsetPontasSoltas, ParallelGoesRoundThinSpikesLeaningEitherWay) { conferirPontas({-0.02, -0.01, 0.01, 0.02}); }

// The next side starting farther beside the corner, outside the side that
// runs on, crosses it: each has a stub past the other, the two stubs a
// staircase of tiny pieces, square on at the square's corners (each step out
// along a stub), off square at the others (the foot of one stub's end then
// lies on the other stub or behind its start). Once refused at every kind
// of corner.
TEST_F(OffsetPontasSoltas, ParallelGoesRoundSidesCrossingBesideTheirCorners) { conferirPontas({-0.05, 0.05}); }

// Sides missing in seeded directions, each its own: where the ends that
// run on to meet one another stop within the least miss of each other, the
// corner's round once stood off the next side and its parallel was lost.
TEST_F(OffsetPontasSoltas, ParallelOfPiecesMissingInSeededDirections) {
    std::mt19937 gerador(20261217);
    std::uniform_real_distribution<double> volta(0, 2 * piSistema);
    std::vector<double> sorteados;
    for (int i = 0; i < 64; ++i) sorteados.push_back(volta(gerador));
    conferirRumos({{"seeded", sorteados}});
}

}  // namespace

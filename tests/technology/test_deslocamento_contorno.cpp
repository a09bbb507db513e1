// The kerf offset of a contour checked from outside: the offset path sampled
// against the drawn contour (distance and side), the exact corners of a
// square, backwards ranges and profiles of two contours in the element file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "apoio_tecnologia.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/contorno_cl.h"
#include "statements/technology/deslocamento_contorno.h"
#include "statements/technology/estado_cl.h"
#include "support/codigos_teste.h"

namespace {

constexpr double pi = std::numbers::pi;

// A record holding the same element in both slots.
RegistroElementoPRF3 reta(double x1, double y1, double x2, double y2) {
    RegistroElementoPRF3 r;
    const double l = std::hypot(x2 - x1, y2 - y1), c = (x2 - x1) / l, s = (y2 - y1) / l;
    for (ElementoArquivo e : {elementoSuperior(r), elementoInferior(r)}) {
        e.tipo = 2;
        e.p[0] = s, e.p[1] = c, e.p[2] = x1 * s - y1 * c;
        e.ini[0] = x1, e.ini[1] = y1, e.fim[0] = x2, e.fim[1] = y2;
        calcularLadoCompensacao(e);
    }
    return r;
}
RegistroElementoPRF3 arco(double cx, double cy, double raio, double a0, double a1, int16_t numero = 1) {
    RegistroElementoPRF3 r;
    for (ElementoArquivo e : {elementoSuperior(r), elementoInferior(r)}) {
        e.tipo = 3;
        e.numero = numero;
        e.p[0] = cx, e.p[1] = cy, e.p[2] = raio, e.p[3] = a0, e.p[4] = a1;
        e.ini[0] = cx + std::fabs(raio) * std::cos(a0), e.ini[1] = cy + std::fabs(raio) * std::sin(a0);
        e.fim[0] = cx + std::fabs(raio) * std::cos(a1), e.fim[1] = cy + std::fabs(raio) * std::sin(a1);
    }
    return r;
}
std::vector<RegistroElementoPRF3> poligono(const std::vector<std::array<double, 2>>& v) {
    std::vector<RegistroElementoPRF3> r;
    for (size_t i = 0; i < v.size(); ++i) {
        const auto& a = v[i];
        const auto& b = v[(i + 1) % v.size()];
        r.push_back(reta(a[0], a[1], b[0], b[1]));
    }
    return r;
}

// Points along an element of a record (upper slot), ends excluded.
std::vector<std::array<double, 2>> amostras(RegistroElementoPRF3 r, int quantas) {
    std::vector<std::array<double, 2>> p;
    for (int k = 1; k < quantas; ++k) {
        const double t = static_cast<double>(k) / quantas;
        if (r.tipoA == 2) {
            p.push_back({r.inicioA[0] + t * (r.fimA[0] - r.inicioA[0]), r.inicioA[1] + t * (r.fimA[1] - r.inicioA[1])});
        } else if (r.tipoA == 3) {
            const double a = r.geometriaA[3] + t * (r.geometriaA[4] - r.geometriaA[3]);
            const double raio = std::fabs(r.geometriaA[2]);
            p.push_back({r.geometriaA[0] + raio * std::cos(a), r.geometriaA[1] + raio * std::sin(a)});
        }
    }
    return p;
}

// Distance from a point to the drawn contour, and whether it lies inside it
// (crossings of a ray along +x with the sampled contour).
double distancia(const std::vector<std::array<double, 2>>& poli, double x, double y) {
    double melhor = 1e300;
    for (size_t i = 0; i < poli.size(); ++i) {
        const auto& a = poli[i];
        const auto& b = poli[(i + 1) % poli.size()];
        const double dx = b[0] - a[0], dy = b[1] - a[1], l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((x - a[0]) * dx + (y - a[1]) * dy) / l2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        melhor = std::min(melhor, std::hypot(x - a[0] - t * dx, y - a[1] - t * dy));
    }
    return melhor;
}
bool dentro(const std::vector<std::array<double, 2>>& poli, double x, double y) {
    bool d = false;
    for (size_t i = 0, j = poli.size() - 1; i < poli.size(); j = i++)
        if ((poli[i][1] > y) != (poli[j][1] > y) &&
            x < (poli[j][0] - poli[i][0]) * (y - poli[i][1]) / (poli[j][1] - poli[i][1]) + poli[i][0])
            d = !d;
    return d;
}
// The drawn contour densely sampled, vertices included.
std::vector<std::array<double, 2>> desenho(const std::vector<RegistroElementoPRF3>& c) {
    std::vector<std::array<double, 2>> p;
    for (const auto& r : c) {
        p.push_back({r.inicioA[0], r.inicioA[1]});
        for (const auto& q : amostras(r, 400)) p.push_back(q);
    }
    return p;
}

struct Caso {
    const char* nome;
    std::vector<RegistroElementoPRF3> contorno;
    bool antiHorario;  // counter-clockwise: an outer contour
};

std::vector<RegistroElementoPRF3> inverter(std::vector<RegistroElementoPRF3> c) {
    std::reverse(c.begin(), c.end());
    for (auto& r : c) {
        inverterElementoArquivo(elementoSuperior(r));
        inverterElementoArquivo(elementoInferior(r));
    }
    return c;
}

std::vector<Caso> casos() {
    const auto quadrado = poligono({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const auto ele = poligono({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    const std::vector<RegistroElementoPRF3> rasgo = {reta(0, 0, 20, 0), arco(20, 5, 5, -pi / 2, pi / 2),
                                                     reta(20, 10, 0, 10), arco(0, 5, 5, pi / 2, 3 * pi / 2)};
    const std::vector<RegistroElementoPRF3> circulo = {arco(0, 0, 10, 0, 2 * pi)};
    const auto chanfro = poligono({{0, 0}, {10, 0}, {10, 9.9}, {9.9, 10}, {0, 10}});
    return {{"square", quadrado, true},          {"square hole", inverter(quadrado), false},
            {"L-shape", ele, true},              {"L-shape hole", inverter(ele), false},
            {"slot", rasgo, true},               {"slot hole", inverter(rasgo), false},
            {"circle", circulo, true},           {"circle hole", inverter(circulo), false},
            {"short edge", chanfro, true},       {"short edge hole", inverter(chanfro), false}};
}

}  // namespace

// Every offset element keeps the kerf distance from the drawn contour, on the
// side the sign asks for: right of travel for a positive distance, which is
// outside an outer (counter-clockwise) contour and inside a hole.
TEST(DeslocamentoContorno, ThePathKeepsTheKerfDistanceOnTheAskedSide) {
    for (const Caso& caso : casos()) {
        const auto forma = desenho(caso.contorno);
        for (double d : {1.0, -1.0, 0.5, -0.5}) {
            auto r = caso.contorno;
            deslocarRegistros(r, d);
            ASSERT_EQ(r.size(), caso.contorno.size()) << caso.nome;
            const bool foraEsperado = caso.antiHorario ? d > 0 : d < 0;
            for (size_t i = 0; i < r.size(); ++i) {
                const auto pontos = amostras(r[i], 40);
                for (const auto& p : pontos) {
                    // The corner between the last and the first record is
                    // left open (joins run forward only): the ends that
                    // meet there are not checked.
                    const bool canto = (i == 0 && std::hypot(p[0] - r[0].inicioA[0], p[1] - r[0].inicioA[1]) < 2 * std::fabs(d)) ||
                                       (i + 1 == r.size() && std::hypot(p[0] - r[i].fimA[0], p[1] - r[i].fimA[1]) < 2 * std::fabs(d));
                    if (canto && r.size() > 1) continue;
                    const double dist = distancia(forma, p[0], p[1]);
                    EXPECT_GT(dist, std::fabs(d) - 0.002) << caso.nome << " d " << d << " element " << i << " at "
                                                          << p[0] << " " << p[1];
                    EXPECT_EQ(!dentro(forma, p[0], p[1]), foraEsperado) << caso.nome << " d " << d << " element " << i;
                }
                if (!pontos.empty() && std::hypot(r[i].fimA[0] - r[i].inicioA[0], r[i].fimA[1] - r[i].inicioA[1]) > 1) {
                    const auto& meio = pontos[pontos.size() / 2];
                    EXPECT_NEAR(distancia(forma, meio[0], meio[1]), std::fabs(d), 0.002) << caso.nome << " element " << i;
                }
            }
        }
    }
}

// The square's corners after the offset: joined forward, the corner between
// the last and the first record left open.
TEST(DeslocamentoContorno, TheSquareGivesItsExactCorners) {
    struct Esperado {
        double d;
        std::array<double, 2> cantos[3], fimUltimo, inicioPrimeiro;
    };
    for (const Esperado& e : {Esperado{1, {{11, -1}, {11, 11}, {-1, 11}}, {-1, 0}, {0, -1}},
                              Esperado{-1, {{9, 1}, {9, 9}, {1, 9}}, {1, 0}, {0, 1}}}) {
        auto r = poligono({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        deslocarRegistros(r, e.d);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(r[i].fimA[0], e.cantos[i][0], 1e-12) << e.d << " corner " << i;
            EXPECT_NEAR(r[i].fimA[1], e.cantos[i][1], 1e-12) << e.d << " corner " << i;
            EXPECT_NEAR(r[i + 1].inicioA[0], e.cantos[i][0], 1e-12);
            EXPECT_NEAR(r[i + 1].inicioA[1], e.cantos[i][1], 1e-12);
            EXPECT_NEAR(r[i].fimB[0], e.cantos[i][0], 1e-12);  // the lower slot alike
        }
        EXPECT_NEAR(r[3].fimA[0], e.fimUltimo[0], 1e-12);
        EXPECT_NEAR(r[3].fimA[1], e.fimUltimo[1], 1e-12);
        EXPECT_NEAR(r[0].inicioA[0], e.inicioPrimeiro[0], 1e-12);
        EXPECT_NEAR(r[0].inicioA[1], e.inicioPrimeiro[1], 1e-12);
    }
}

// A corner arc (number 0, radius equal to the distance after the offset)
// collapses onto the joint of its neighbours.
TEST(DeslocamentoContorno, ACornerArcCollapsesOntoTheJoint) {
    std::vector<RegistroElementoPRF3> r = {reta(0, 0, 10, 0), arco(10, 0, 0, -pi / 2, 0, 0), reta(10, 0, 10, 10)};
    r[1].geometriaA[2] = r[1].geometriaB[2] = 1e-9;  // a zero-radius corner, counter-clockwise
    deslocarRegistros(r, 1);
    EXPECT_NEAR(r[0].fimA[0], 11, 1e-9);
    EXPECT_NEAR(r[0].fimA[1], -1, 1e-9);
    EXPECT_NEAR(r[2].inicioA[0], 11, 1e-9);
    EXPECT_NEAR(r[1].geometriaA[0], 11, 1e-9);
    EXPECT_NEAR(std::fabs(r[1].geometriaA[2]), 0.00001, 1e-12);
}

// The lower slots, which the offset makes copies of the upper ones' results
// where every record holds the same element in both, against the lower
// slots worked out on their own: the element numbers of lines and points,
// which the offset never reads, are made to differ so that every slot is
// worked out. Drawn contours, random polygons with short edges, pierce and
// end points, zero-radius corner arcs, and records whose slots hold
// different kinds.
TEST(DeslocamentoContorno, TheLowerSlotsCopiedAreTheLowerSlotsWorkedOut) {
    const auto ponto = [](double x, double y) {
        RegistroElementoPRF3 r;
        for (ElementoArquivo e : {elementoSuperior(r), elementoInferior(r)}) {
            e.tipo = 1;
            e.p[0] = e.ini[0] = e.fim[0] = x;
            e.p[1] = e.ini[1] = e.fim[1] = y;
        }
        return r;
    };
    std::vector<std::vector<RegistroElementoPRF3>> contornos;
    for (const Caso& caso : casos()) contornos.push_back(caso.contorno);
    uint64_t estado = 2024;
    const auto aleatorio = [&estado] {
        estado = estado * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(estado >> 11) / 9007199254740992.0;
    };
    for (int k = 0; k < 300; ++k) {
        std::vector<std::array<double, 2>> v;
        const int n = 3 + k % 10;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * pi * (i + 0.8 * aleatorio()) / n, raio = 5 + 10 * aleatorio();
            v.push_back({raio * std::cos(a), raio * std::sin(a)});
            if (aleatorio() < 0.3) {  // a short edge after it
                const double b = 2 * pi * aleatorio(), l = 0.01 + 0.5 * aleatorio();
                v.push_back({v.back()[0] + l * std::cos(b), v.back()[1] + l * std::sin(b)});
            }
        }
        auto r = poligono(v);
        if (k % 3 == 0) {  // pierce and end points round the path
            r.insert(r.begin(), ponto(v[0][0] + 1, v[0][1]));
            r.push_back(ponto(v[0][0] - 1, v[0][1]));
        }
        if (k % 4 == 1) {  // a zero-radius corner arc after the first line
            RegistroElementoPRF3 canto = arco(r[0].fimA[0], r[0].fimA[1], 1e-9, 0, pi / 2, 0);
            r.insert(r.begin() + 1, canto);
        }
        if (k % 5 == 2) {  // a point in one slot where the other holds a line
            const size_t i = 1 + static_cast<size_t>(aleatorio() * static_cast<double>(r.size() - 2));
            RegistroElementoPRF3 p = ponto(r[i].inicioA[0], r[i].inicioA[1]);
            if (k % 2) std::memcpy(&r[i].tipoA, &p.tipoA, sizeof p.tipoA), std::memcpy(r[i].geometriaA, p.geometriaA, 72);
            else r[i].tipoB = 1, std::memcpy(r[i].geometriaB, p.geometriaB, 72);
        }
        contornos.push_back(r);
    }
    int copiados = 0;
    for (size_t c = 0; c < contornos.size(); ++c)
        for (double d : {1.0, -1.0, 0.5, -0.5, 0.05}) {
            auto copia = contornos[c];
            auto propria = contornos[c];
            copiados += std::all_of(copia.begin(), copia.end(), [](const RegistroElementoPRF3& r) {
                return r.tipoA == r.tipoB && std::memcmp(r.geometriaA, r.geometriaB, 72) == 0;
            });
            for (auto& r : propria)
                if (r.tipoB <= 2) r.numeroB = static_cast<int16_t>(r.numeroA + 7);
            deslocarRegistros(copia, d);
            deslocarRegistros(propria, d);
            for (size_t i = 0; i < copia.size(); ++i) {
                propria[i].numeroB = copia[i].numeroB;
                ASSERT_EQ(std::memcmp(&copia[i], &propria[i], sizeof copia[i]), 0)
                    << "contour " << c << " d " << d << " record " << i;
            }
        }
    EXPECT_GT(copiados, 1000);
}

class DeslocamentoNoArquivo : public TecnologiaTeste {
protected:
    // Writes the records as the range 1..n of PRF3 and names it as the cut's.
    void escrever(const std::vector<RegistroElementoPRF3>& r) {
        for (size_t i = 0; i < r.size(); ++i)
            ASSERT_TRUE(gravarRegistroPRF3(arquivoPRF3, static_cast<int32_t>(i + 1), r[i]));
        estadoCorte.proximoRegistroPRF3 = static_cast<int32_t>(r.size()) + 1;
    }
};

TEST_F(DeslocamentoNoArquivo, ABackwardsRangeComesOutAscendingAndReversed) {
    escrever(poligono({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    estadoCorte.primeiroRegistroContorno = 4;
    estadoCorte.ultimoRegistroContorno = 1;
    ASSERT_TRUE(deslocarPerfil(0));
    EXPECT_EQ(estadoCorte.primeiroRegistroContorno, 5);
    EXPECT_EQ(estadoCorte.ultimoRegistroContorno, 8);
    EXPECT_EQ(estadoCorte.proximoRegistroPRF3, 9);
    RegistroElementoPRF3 e;
    ASSERT_TRUE(lerRegistroPRF3(arquivoPRF3, 5, e));
    EXPECT_DOUBLE_EQ(e.inicioA[0], 0);
    EXPECT_DOUBLE_EQ(e.inicioA[1], 0);
    EXPECT_DOUBLE_EQ(e.fimA[0], 0);
    EXPECT_DOUBLE_EQ(e.fimA[1], 10);
    EXPECT_DOUBLE_EQ(e.geometriaA[0], 1);  // sine of the reversed left side
}

// The range handed over in memory gives the same new range, in the file and
// handed back, as the range read from the file, in both directions.
TEST_F(DeslocamentoNoArquivo, ARangeInMemoryGivesTheSameRecordsAsTheFile) {
    const auto poligonoL = poligono({{0, 0}, {20, 0}, {20, 5}, {5, 5}, {5, 15}, {0, 15}});
    const int32_t n = static_cast<int32_t>(poligonoL.size());
    for (const bool paraTras : {false, true}) {
        SCOPED_TRACE(paraTras ? "backwards" : "forwards");
        std::vector<std::string> resultados;
        for (const bool naMemoria : {false, true}) {
            TearDown();
            SetUp();
            escrever(poligonoL);
            estadoCorte.primeiroRegistroContorno = paraTras ? n : 1;
            estadoCorte.ultimoRegistroContorno = paraTras ? 1 : n;
            std::vector<RegistroElementoPRF3> faixa = poligonoL;
            ASSERT_TRUE(deslocarPerfil(1.5, naMemoria ? &faixa : nullptr));
            ASSERT_EQ(estadoCorte.primeiroRegistroContorno, n + 1);
            ASSERT_EQ(estadoCorte.ultimoRegistroContorno, 2 * n);
            const std::string bytes = arquivo("PRF3").substr(static_cast<size_t>(n) * 256);
            ASSERT_EQ(bytes.size(), static_cast<size_t>(n) * 256);
            if (naMemoria) {
                ASSERT_EQ(faixa.size(), static_cast<size_t>(n));
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(faixa.data()), bytes.size()), bytes);
            }
            resultados.push_back(bytes);
        }
        EXPECT_EQ(resultados[0], resultados[1]);
    }
}

TEST_F(DeslocamentoNoArquivo, AProfileOfTwoContoursIsNotOffsetAndSaysSo) {
    auto r = poligono({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    for (auto& e : r) e.flags = 1;
    escrever(r);
    estadoCorte.primeiroRegistroContorno = 1;
    estadoCorte.ultimoRegistroContorno = 4;
    ASSERT_TRUE(deslocarPerfil(3));
    EXPECT_EQ(ultimoErro.numeroErro, 99);
    RegistroElementoPRF3 e;
    ASSERT_TRUE(lerRegistroPRF3(arquivoPRF3, 6, e));
    EXPECT_DOUBLE_EQ(e.inicioA[0], 10);
    EXPECT_DOUBLE_EQ(e.fimA[1], 10);
}

TEST_F(DeslocamentoNoArquivo, AMissingRecordFailsWithoutWriting) {
    escrever(poligono({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    estadoCorte.primeiroRegistroContorno = 1;
    estadoCorte.ultimoRegistroContorno = 40;
    EXPECT_FALSE(deslocarPerfil(1));
    EXPECT_EQ(estadoCorte.proximoRegistroPRF3, 5);
}

// The contour cut's refusals, each with its message, and nothing cut: the
// profile's range is checked against the element file before it is read.
class CorteDeContorno : public TecnologiaTeste {};

TEST_F(CorteDeContorno, EachRefusalGivesItsMessage) {
    for (const char* linha : {"P1 = X0, Y0", "P2 = X100, Y0", "P3 = X100, Y50", "P4 = X0, Y50",
                              "PF1 = POL, P1, P2, P3, P4, P1", "PF2 = POL, P1, P2, P3, P1"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    EXPECT_NE(executarLinha("CUT1 = PF1", ModoLinha::executar), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 19);  // no tool yet
    ASSERT_EQ(executarLinha("TOOL, D2, LASER", ModoLinha::executar), 0);
    struct Caso {
        const char* linha;
        int32_t mensagem;
    };
    // A profile that does not exist fails the statement naming it.
    for (const Caso& c : {Caso{"CUT1 = PF7", 1}, Caso{"CUT1 = PF1, EIC99", 68}, Caso{"CUT1 = PF1, EFC0", 68},
                          Caso{"CUT1 = PF1, SP99", 38}, Caso{"CUT1 = PF1, FP99", 39},
                          Caso{"CUT1 = PF1, PF2, SP1", 69}, Caso{"CUT1 = PF1, EPC1, DPC500", 83},
                          Caso{"CUT1 = PF1, XRTEC5", 43}}) {
        const int32_t antes = estadoCorte.proximoRegistroCL;
        EXPECT_NE(executarLinha(c.linha, ModoLinha::executar), 0) << c.linha;
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.mensagem)) << c.linha;
        EXPECT_EQ(estadoCorte.proximoRegistroCL, antes) << c.linha;
    }
    // A range the element file does not hold, given to the contour road
    // (a statement line would cut a fresh working copy instead).
    for (const std::array<int32_t, 2> faixa : {std::array<int32_t, 2>{900, 903}, std::array<int32_t, 2>{0, 0}}) {
        estadoCorte.registrosPerfisPRF3[1] = faixa;
        const int32_t antes = estadoCorte.proximoRegistroCL;
        limparErro("CUT1 = PF1");
        estadoErroTecnologia.erroTecnologia = estadoErroTecnologia.subCodigoErroTecnologia = 0;
        interpretador.comandoAtual = "CUT1=PF1";
        ArgumentosCL argumentos = analisarLinhaTecnologia(interpretador.comandoAtual);
        int32_t rotina = 0;
        EXPECT_EQ(gerarMovimentosContorno(argumentos, rotina), 1) << faixa[0];
        EXPECT_EQ(ultimoErro.numeroErro, 9) << faixa[0];
        EXPECT_EQ(estadoCorte.proximoRegistroCL, antes) << faixa[0];
    }
    // Two passes alternate: the second runs backwards on the other side.
    EXPECT_EQ(executarLinha("CUT1 = PF2, NP2, OFF1", ModoLinha::executar), 0);
    int32_t cortes = 0;
    for (const std::string& r : saidaCL()) cortes += r[0] == 1;
    EXPECT_EQ(cortes, 2);
}

// The process table files each numbered statement with where its first
// contour starts (a statement of several profiles: the first one's start);
// the element options take the whole part of their value.
TEST_F(CorteDeContorno, TheProcessTableKeepsTheFirstStartAndElementOptionsTakeWholeRecords) {
    for (const char* linha : {"P1 = X10, Y20", "P2 = X110, Y20", "P3 = X110, Y70", "P4 = X10, Y70",
                              "P5 = X200, Y5", "P6 = X300, Y5", "P7 = X300, Y55", "PF1 = POL, P1, P2, P3, P4, P1",
                              "PF2 = POL, P5, P6, P7, P5", "TOOL, D2, LASER"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    // Each contour starts at its lead's approach point, within a few
    // millimetres of the profile's first corner (PF1 at P1), or of its
    // second where the first is too sharp for a lead inside it (PF2 at P6:
    // beside P5 the approach point lay outside the triangle).
    struct Caso {
        const char* linha;
        size_t numero;
        double x, y;
    };
    for (const Caso& c : {Caso{"CUT3 = PF1, PF2", 3, 10, 20}, Caso{"CUT5 = PF2, PF1", 5, 300, 5},
                          Caso{"CUT4 = PF2", 4, 300, 5}}) {
        ASSERT_EQ(executarLinha(c.linha, ModoLinha::executar), 0) << c.linha;
        ASSERT_GT(estadoCorte.tabelaProcessos.size(), c.numero) << c.linha;
        const ProcessoCorte& p = estadoCorte.tabelaProcessos[c.numero];
        EXPECT_LT(std::hypot(p.x - c.x, p.y - c.y), 5) << c.linha << ": " << p.x << " " << p.y;
        EXPECT_EQ(p.texto.rfind(std::string(c.linha).substr(0, 4), 0), 0u) << p.texto;
    }
    // PF1's working copy is its lead and its sides: EIC 5.5 starts on its
    // sixth record, the side from P4, as EIC 5 does. The copy's last record
    // is first + k: EIC k + 0.5 is taken as EIC k, EIC k + 1 names none.
    ASSERT_EQ(executarLinha("CUT6 = PF1, EIC5.5", ModoLinha::executar), 0);
    auto percurso = caminho(registros(1).back());
    ASSERT_FALSE(percurso.empty());
    EXPECT_NEAR(percurso.front().inicioA[0], 10, 1e-4);
    EXPECT_NEAR(percurso.front().inicioA[1], 70, 1e-4);
    ASSERT_EQ(executarLinha("CUT8 = PF1", ModoLinha::executar), 0);
    const std::string inteiro = registros(1).back();
    const int32_t k = static_cast<int32_t>(valor(inteiro, 5) - valor(inteiro, 4));
    ASSERT_GE(k, 5);
    const auto ultimo = caminho(inteiro).back();
    ASSERT_EQ(executarLinha("CUT9 = PF1, EIC" + std::to_string(k) + ".5", ModoLinha::executar), 0);
    const std::string parcial = registros(1).back();
    EXPECT_EQ(valor(parcial, 5), valor(parcial, 4));
    RegistroElementoPRF3 e;
    ASSERT_TRUE(lerRegistroPRF3(arquivoPRF3, static_cast<int32_t>(valor(parcial, 4)), e));
    EXPECT_NEAR(e.inicioA[0], ultimo.inicioA[0], 1e-4);
    EXPECT_NEAR(e.inicioA[1], ultimo.inicioA[1], 1e-4);
    EXPECT_NE(executarLinha("CUT7 = PF1, EIC" + std::to_string(k + 1), ModoLinha::executar), 0);
    EXPECT_EQ(ultimoErro.numeroErro, 68);
}

// Pocketing refuses what it cannot clear as one contour per pass: a neck
// that parts a pass, an open profile, a first pass wider than the pocket.
TEST_F(CorteDeContorno, PocketingANeckAnOpenProfileOrAVanishingFirstPassGives104) {
    for (const char* linha :
         {"P1 = X0, Y0", "P2 = X40, Y0", "P3 = X40, Y18", "P4 = X60, Y18", "P5 = X60, Y0", "P6 = X100, Y0",
          "P7 = X100, Y40", "P8 = X60, Y40", "P9 = X60, Y22", "P10 = X40, Y22", "P11 = X40, Y40", "P12 = X0, Y40",
          "PF1 = POL, P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P1", "PF2 = POL, P1, P2, P7",
          "C1 = P1, R20", "PF3 = C1", "TOOL, D10, LASER"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    for (const char* linha : {"POCK1 = PF1", "POCK1 = PF2", "POCK1 = PF3, OFF25"}) {
        const int32_t antes = estadoCorte.proximoRegistroCL;
        EXPECT_NE(executarLinha(linha, ModoLinha::executar), 0) << linha;
        EXPECT_EQ(ultimoErro.numeroErro, 104) << linha;
        EXPECT_EQ(estadoCorte.proximoRegistroCL, antes) << linha;
    }
}

// The element operations: CLIP trimming, splitting, merging and joining,
// CANC/DEL of elements and layers, ESPEL/MIRROR about axes, points, lines and
// circles; each case written as the changes it makes to the element tables.
#include "statements/geometry/operacoes_elementos.h"
#include "support/arvore_teste.h"

#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/profiles/perfis.h"
#include "platform/arvore.h"
#include "tests/geometry/ambiente_instrucoes.h"
#include "language/servicos_janelas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

namespace {

// The drawing every case starts from (all on layer 0).
const std::vector<std::string> desenho = {
    "P1 = X0, Y0",    "P2 = X10, Y0",   "P3 = X5, Y5",    "P4 = X5, Y0",    "P5 = X12, Y-5",
    "P6 = X12, Y5",   "P7 = X4, Y-5",   "P8 = X4, Y5",    "P9 = X8, Y0",    "P10 = X20, Y0",
    "P11 = X-3, Y-5", "P12 = X-3, Y5",  "P13 = X2, Y0",   "P14 = X8, Y0",   "P15 = X30, Y-10",
    "P16 = X30, Y10", "P17 = X35, Y0",  "P18 = X25, Y0",  "P19 = X30, Y5",  "P20 = X3, Y4",
    "L1 = P1, P2",    // 0 0 > 10 0
    "L2 = P5, P6",    // x = 12, beyond L1's end
    "L3 = P7, P8",    // x = 4, crossing L1
    "L4 = P9, P10",   // on L1's carrier, overlapping it
    "L5 = P10, P9",   // the same reversed
    "L6 = P11, P12",  // x = -3, beyond L1's start
    "L7 = P15, P16",  // x = 30, through C2's centre
    "C1 = X8, Y0, R1",   // crosses L1 at 7 and 9
    "C2 = X30, Y0, R5",  // a full circle
};

struct Caso {
    const char* instrucao;
    const char* mudancas;  // the changed elements: "L1 0 0 > 4 0; L8 4 0 > 10 0; L4 -"
};

class Operacoes : public AmbienteInstrucoes {
protected:
    void SetUp() override {
        AmbienteInstrucoes::SetUp();
        programa(desenho);
        base = documentoAtual;
    }

    // Every element in use that differs from the starting drawing, by kind
    // and number ("-" for one no longer in use). Temporary points of the
    // references evaluated on the way are left out.
    std::string mudancas() const {
        std::string texto;
        const Documento& d = documentoAtual;
        auto comparar = [&texto](const char* letra, const TabelaElementos& antes, int32_t maiorAntes,
                                 const TabelaElementos& agora, int32_t maiorAgora) {
            auto descrever = [](const TabelaElementos& t, int32_t maior, int32_t i) -> std::string {
                if (i > maior || static_cast<size_t>(i) >= t.size()) return "-";
                const Elemento& e = t[static_cast<size_t>(i)];
                if (e.numero == 0 || e.marca == marcaTemporaria) return "-";
                return descreverTeste(e);
            };
            for (int32_t i = 1; i <= std::max(maiorAntes, maiorAgora); ++i) {
                const std::string a = descrever(antes, maiorAntes, i), b = descrever(agora, maiorAgora, i);
                if (a == b) continue;
                if (!texto.empty()) texto += "; ";
                texto += letra + std::to_string(i) + " " + b;
            }
        };
        comparar("P", base.tabelaPontos, base.numPontos, d.tabelaPontos, d.numPontos);
        comparar("L", base.tabelaLinhas, base.numLinhas, d.tabelaLinhas, d.numLinhas);
        comparar("C", base.tabelaCirculos, base.numCirculos, d.tabelaCirculos, d.numCirculos);
        return texto;
    }

    void verificar(const Caso& caso) {
        SCOPED_TRACE(caso.instrucao);
        documentoAtual = base;
        EXPECT_EQ(executar(caso.instrucao), 0);
        EXPECT_EQ(mudancas(), caso.mudancas);
        EXPECT_EQ(ultimoErro.numeroErro, 0);
    }

    Documento base;
};

const Caso casosAparar[] = {
    // the start moves out to a crossing beyond it, the end in or out
    {"CLIP1, L1, L6", "L1 -3 0 > 10 0"},
    {"CLIP2, L1, L2", "L1 0 0 > 12 0"},
    {"CLIP2, L1, L3", "L1 0 0 > 4 0"},
    {"CLIP1, L1, L3", "L1 4 0 > 10 0"},
    // the first and the second crossing along the line
    {"CLIP2, L1, C1", "L1 0 0 > 7 0"},
    {"CLIP2, L1, C1, SI", "L1 0 0 > 9 0"},
    // a point limits at its foot
    {"CLIP1, L1, P3", "L1 5 0 > 10 0"},
    // a start moved beyond the end turns the line round
    {"CLIP1, L1, L2", "L1 10 0 > 12 0"},
    // collinear and overlapping: merged, the other deleted; reversed: nothing
    {"CLIP1, L1, L4", "L1 0 0 > 20 0; L4 -"},
    {"CLIP1, L1, L5", ""},
    // an element is no limit of itself: merged with itself it was deleted
    {"CLIP1, L1, L1", ""},
    {"CLIP2, C2, C2", ""},
    // an arc takes the direction of the point from its centre
    {"CLIP2, C2, L7", "C2 C 30 0 R 5 A 0 270"},
    {"CLIP2, C2, L7, SI", "C2 C 30 0 R 5 A 0 90"},
    // the nested form stores the result under its own number
    {"L9 = CLIP1, L1, P3", "L9 5 0 > 10 0"},
    {"L9 = CLIP2, L1, C1, SI", "L9 0 0 > 9 0"},
    // missing elements, parallel lines, sub-types without a meaning: nothing
    {"CLIP1, L1, L99", ""},
    {"CLIP1, L99, L1", ""},
    {"CLIP2, L3, L2", ""},
    {"CLIP, L1, L3", ""},
    {"CLIP9, L1, L3", ""},
    {"L9 = CLIP3, L1, L3", ""},
};

const Caso casosDividir[] = {
    // both split where they cross; the second pieces take the first free numbers
    {"CLIP3, L1, L3", "L1 0 0 > 4 0; L3 4 -5 > 4 0; L8 4 0 > 10 0; L9 4 0 > 4 5"},
    {"CLIP3, L1, C1", "L1 0 0 > 7 0; L8 7 0 > 10 0; C1 C 8 0 R 1 A 0 180; C3 C 8 0 R 1 A 180 360"},
    // at the start of the full circle C1 there is nothing to split
    {"CLIP3, L1, C1, SI", "L1 0 0 > 9 0; L8 9 0 > 10 0"},
    {"CLIP3, L1, P4", "L1 0 0 > 5 0; L8 5 0 > 10 0"},
    // a reversed reference splits the element reversed, under its own number
    {"CLIP3, L-1, P4", "L1 10 0 > 5 0; L8 5 0 > 0 0"},
    // each is split only where the crossing lies on it
    {"CLIP3, L1, L2", "L2 12 -5 > 12 0; L8 12 0 > 12 5"},
    // at points: m points give m + 1 pieces, the first under the line's own
    // number, freed before the pieces are stored
    {"CLIP7, L1, P14, P13, P4", "L1 0 0 > 2 0; L8 2 0 > 5 0; L9 5 0 > 8 0; L10 8 0 > 10 0"},
    // a full circle gives as many arcs, the first from the last point round
    {"CLIP7, C2, P17, P19, P18", "C2 C 30 0 R 5 A -180 0; C3 C 30 0 R 5 A 0 90; C4 C 30 0 R 5 A 90 180"},
    // points whose feet fall within the line split it there
    {"CLIP7, L1, P3, P20", "L1 0 0 > 3 0; L8 3 0 > 5 0; L9 5 0 > 10 0"},
    // points beyond its ends: the line is replaced by one copy of itself
    {"CLIP7, L1, P10, P11", ""},
    // a full circle without points stays whole; with one as well, kept in
    // the full circle's own form (a turn from the point would read as an arc
    // of no length once normalised, which no later trim could cut)
    {"CLIP7, C2", ""},
    {"CLIP7, C2, P16", ""},
    // the nested form: the line up to the point, the rest under the number
    {"L20 = CLIP7, L1, P14, P13", "L1 0 0 > 2 0; L20 2 0 > 10 0"},
};

const Caso casosCancelar[] = {
    // the part between the nearest crossings around the cancel point goes
    {"CLIP0, L1, DX6", "L1 7 0 > 10 0; L8 0 0 > 4 0"},
    {"CLIP0, L1, DX8, DY0", "L1 9 0 > 10 0; L8 0 0 > 7 0"},
    {"CLIP0, L1, P4", "L1 7 0 > 10 0; L8 0 0 > 4 0"},
    // the element keeps its own number wherever it is written
    {"CLIP0, P4, L1", "L1 7 0 > 10 0; L8 0 0 > 4 0"},
    // a single crossing ahead: the line loses its part up to it
    {"CLIP0, L3, DY-6", "L3 4 0 > 4 5"},
    // between two given points
    {"CLIP0, L1, P13, P14", "L1 8 0 > 10 0; L8 0 0 > 2 0"},
    // a full circle keeps the arc outside the two crossings nearest the point
    {"CLIP0, C2, DX5", "C2 C 30 0 R 5 A -270 -90"},
    // a single crossing at the cancel point: the line keeps its part ahead
    {"CLIP0, L2", "L2 12 0 > 12 5"},
    // nothing crosses it: the element is deleted
    {"CLIP0, L6", "L6 -"},
    {"CLIP0, L99", ""},
};

}  // namespace

TEST_F(Operacoes, ClipMovesAStartOrEndToALimit) {
    for (const Caso& caso : casosAparar) verificar(caso);
}

TEST_F(Operacoes, ClipSplitsAtCrossingsAndAtPoints) {
    for (const Caso& caso : casosDividir) verificar(caso);
}

TEST_F(Operacoes, ClipZeroCancelsThePartAroundAPoint) {
    for (const Caso& caso : casosCancelar) verificar(caso);
}

TEST_F(Operacoes, ClipFourTrimsEndsToTheNearestCrossings) {
    // A hash of four lines becomes the square between them.
    documentoAtual = Documento{};
    iniciarTabelaOrigens();
    programa({"L1 = X-5, Y0, X15, Y0", "L2 = X10, Y-5, X10, Y15", "L3 = X15, Y10, X-5, Y10",
              "L4 = X0, Y15, X0, Y-5", "L5 = X20, Y0, X30, Y0"});
    base = documentoAtual;
    elementosAjustados = 7;
    ASSERT_EQ(executar("CLIP4, L1, L2, L3, L4, L5"), 0);
    EXPECT_EQ(mudancas(), "L1 0 0 > 10 0; L2 10 0 > 10 10; L3 10 10 > 0 10; L4 0 10 > 0 0");
    EXPECT_EQ(elementosAjustados, 4);
    // An element with a single crossing is not trimmed.
    documentoAtual = base;
    ASSERT_EQ(executar("CLIP4, L1, L2"), 0);
    EXPECT_EQ(mudancas(), "");
    EXPECT_EQ(elementosAjustados, 0);
}

// A square drawn inside a plate, its side along the plate's side with its
// end moved aside by a miss onto the next side, whose other end is free:
// the next side meets the plate's side at its end and the moved side a miss
// before it, two crossings a few hundredths apart at one end. Every line
// keeps its drawn length, up to an overrun of the coordinates' rounding past
// a crossing at a small angle (the next side is not trimmed to the sliver),
// at any angle, each line drawn either way, for misses about the joining
// tolerance and beyond it. A long line crossed twice near one end loses
// the overrun at that end only.
TEST_F(Operacoes, ClipFourNeverCutsTheLongPartOfALine) {
    const auto num = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.6f", v);
        return std::string(b);
    };
    for (const double angulo : {0.0, 0.37, 1.9, 4.1})
        for (const double falta : {0.009, 0.0101, 0.02, 0.03})
            for (int sentidos = 0; sentidos < 4; ++sentidos) {
                SCOPED_TRACE("angle " + num(angulo) + ", miss " + num(falta) + ", ways " + std::to_string(sentidos));
                const double c = std::cos(angulo), s = std::sin(angulo);
                // The plate's four sides, then the square's next side and
                // its moved side, in the square's own frame turned.
                std::vector<std::array<double, 4>> retas = {
                    {-20, -10, 5, -10}, {5, -10, 5, 10}, {5, 10, -20, 10}, {-20, 10, -20, -10},
                    {5, 0, 0, 0}, {5, 5, 5 - falta, 0}};
                if (sentidos & 1) retas[4] = {0, 0, 5, 0};
                if (sentidos & 2) retas[5] = {5 - falta, 0, 5, 5};
                documentoAtual = Documento{};
                iniciarTabelaOrigens();
                std::vector<std::string> linhas;
                std::vector<double> comprimentos;
                for (size_t k = 0; k < retas.size(); ++k) {
                    const auto& r = retas[k];
                    const double x1 = r[0] * c - r[1] * s + 3.1, y1 = r[0] * s + r[1] * c - 7.2;
                    const double x2 = r[2] * c - r[3] * s + 3.1, y2 = r[2] * s + r[3] * c - 7.2;
                    comprimentos.push_back(std::hypot(r[2] - r[0], r[3] - r[1]));
                    linhas.push_back("L" + std::to_string(k + 1) + " = X" + num(x1) + ", Y" + num(y1) + ", X" + num(x2) +
                                     ", Y" + num(y2));
                }
                programa(linhas);
                ASSERT_EQ(executar("CLIP4, L1, TO, L6"), 0);
                for (size_t k = 0; k < retas.size(); ++k) {
                    const Elemento& e = documentoAtual.tabelaLinhas[k + 1];
                    EXPECT_NEAR(std::fabs(e.fim - e.inicio), comprimentos[k], toleranciaSistema) << "L" << k + 1;
                }
            }
    documentoAtual = Documento{};
    iniciarTabelaOrigens();
    programa({"L1 = X-1, Y0, X100, Y0", "L2 = X1, Y-5, X1, Y5", "L3 = X2, Y-5, X2, Y5"});
    base = documentoAtual;
    ASSERT_EQ(executar("CLIP4, L1, L2, L3"), 0);
    EXPECT_EQ(mudancas(), "L1 1 0 > 100 0");
}

// Lines drawn across each other through one point that is no round number,
// in a random order, written in full, to six decimals and to four (each end
// rounded its own way): all of them cross at that point only, within the
// rounding, and CLIP4 leaves every one of them whole, as it leaves them
// written in full.
TEST_F(Operacoes, ClipFourLeavesAStarWrittenToAFewDecimalsWhole) {
    std::mt19937 gerador(41);
    std::uniform_real_distribution<double> u(0, 1);
    for (const int n : {40, 120}) {
        const double cx = 250.123456789 + u(gerador), cy = 170.987654321 + u(gerador);
        std::vector<std::array<double, 4>> retas;
        for (int i = 0; i < n; ++i) {
            const double a = M_PI * (i + 0.4 + 0.2 * u(gerador)) / n, p = 40 + 60 * u(gerador), q = 40 + 60 * u(gerador);
            retas.push_back({cx - p * std::cos(a), cy - p * std::sin(a), cx + q * std::cos(a), cy + q * std::sin(a)});
        }
        std::shuffle(retas.begin(), retas.end(), gerador);
        for (const int decimais : {0, 6, 4}) {
            SCOPED_TRACE(std::to_string(n) + " lines, " + std::to_string(decimais) + " decimals");
            documentoAtual = Documento{};
            iniciarTabelaOrigens();
            std::vector<std::string> linhas;
            const auto escrito = [decimais](double v) {
                char b[40];
                if (decimais > 0) std::snprintf(b, sizeof b, "%.*f", decimais, v);
                else std::snprintf(b, sizeof b, "%.17g", v);
                return std::string(b);
            };
            for (size_t k = 0; k < retas.size(); ++k)
                linhas.push_back("L" + std::to_string(k + 1) + " = X" + escrito(retas[k][0]) + ", Y" + escrito(retas[k][1]) +
                                 ", X" + escrito(retas[k][2]) + ", Y" + escrito(retas[k][3]));
            programa(linhas);
            base = documentoAtual;
            ASSERT_EQ(executar("CLIP4, L1, TO, L" + std::to_string(n)), 0);
            EXPECT_EQ(mudancas(), "");
            EXPECT_EQ(elementosAjustados, 0);
        }
    }
}

TEST_F(Operacoes, ClipFiveMergesOverlapsOnOneCarrier) {
    const Caso casos[] = {
        {"CLIP5, L1, L4", "L1 0 0 > 20 0; L4 -"},
        // reversed: only with BD
        {"CLIP5, L1, L5", ""},
        {"CLIP5, L1, L5, BD", "L1 0 0 > 20 0; L5 -"},
        // a duplicate goes, every element at most once
        {"CLIP5, L1, L1, L4, L4", "L1 0 0 > 20 0; L4 -"},
    };
    for (const Caso& caso : casos) verificar(caso);
    EXPECT_EQ(elementosCancelados, 1);

    // A gap within D is closed; beyond it, and on one carrier without
    // overlap, nothing merges and the statement ends.
    documentoAtual = Documento{};
    iniciarTabelaOrigens();
    programa({"L1 = X0, Y0, X10, Y0", "L2 = X10.005, Y0, X20, Y0", "L3 = X30, Y0, X40, Y0",
              "C1 = X0, Y20, R5", "L4 = X0, Y-5, X1, Y-5", "L5 = X0, Y20, X10, Y20"});
    ASSERT_EQ(executar("C2 = CLIP2, C1, L5"), 0);  // an arc of C1's circle
    Elemento& semComprimento = documentoAtual.tabelaLinhas[4];
    semComprimento.fim = semComprimento.inicio;
    base = documentoAtual;
    ASSERT_EQ(executar("CLIP5, L1, L3"), 0);
    EXPECT_EQ(mudancas(), "");
    ASSERT_EQ(executar("CLIP5, L1, L2, L3, D0.01"), 0);
    EXPECT_EQ(mudancas(), "L1 0 0 > 20 0; L2 -");
    // an element without length is deleted and counted
    documentoAtual = base;
    ASSERT_EQ(executar("CLIP5, L4"), 0);
    EXPECT_EQ(mudancas(), "L4 -");
    EXPECT_EQ(elementosCancelados, 1);
    // an arc inside a whole circle of the same sense is absorbed
    documentoAtual = base;
    ASSERT_EQ(executar("CLIP5, C1, C2"), 0);
    EXPECT_EQ(mudancas(), "C2 -");

    // A later line that grows within reach of an earlier one, by absorbing
    // a piece too short to reach that one itself (a piece reaches a third of
    // its length at most), is merged with it in the next pass, whichever of
    // the two absorbs the piece.
    for (const char* lista : {"L1, L2, L3", "L1, L3, L2"}) {
        SCOPED_TRACE(lista);
        documentoAtual = Documento{};
        iniciarTabelaOrigens();
        programa({"L1 = X0, Y0, X10, Y0", "L2 = X10.02, Y0, X20, Y0", "L3 = X10.008, Y0, X10.023, Y0"});
        base = documentoAtual;
        ASSERT_EQ(executar(std::string("CLIP5, ") + lista + ", D0.01"), 0);
        EXPECT_EQ(mudancas(), "L1 0 0 > 20 0; L2 -; L3 -");
    }
}

// The merge looks only at the elements of a carrier that may reach each
// other; the result is the one of weighing every two elements in their
// order, as CLIP5 of each pair alone does, pass after pass until nothing
// goes. Seeded drawings of overlapping, touching, repeated and reversed
// lines on a few carriers and of arcs on a few circles, both ways round,
// give the same tables, value for value.
TEST_F(Operacoes, ClipFiveMergesAsWeighingEveryPairDoes) {
    for (uint32_t semente = 1; semente <= 24; ++semente) {
        SCOPED_TRACE("seed " + std::to_string(semente));
        std::mt19937 gerador(semente);
        const auto u = [&gerador](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gerador); };
        const auto num = [](double v) {
            char b[32];
            std::snprintf(b, sizeof b, "%.6f", v);
            return std::string(b);
        };
        std::vector<std::string> linhas, arcos;
        for (int portadora = 0; portadora < 3; ++portadora) {
            const double angulo = portadora == 0 ? 0 : portadora == 1 ? M_PI / 2 : u(0, M_PI);
            const double ox = u(-50, 50), oy = u(-50, 50), dx = std::cos(angulo), dy = std::sin(angulo);
            double anterior = u(0, 10);
            const int quantos = 4 + static_cast<int>(gerador() % 10);
            for (int j = 0; j < quantos; ++j) {
                const int forma = static_cast<int>(gerador() % 6);
                double t0 = forma == 0 ? anterior + 0.004 : u(0, 60);  // touching the last one, or anywhere
                double t1 = t0 + u(1, 20);
                anterior = t1;
                if (forma == 1) std::swap(t0, t1);  // reversed
                const std::string l = "X" + num(ox + t0 * dx) + ", Y" + num(oy + t0 * dy) + ", X" + num(ox + t1 * dx) +
                                      ", Y" + num(oy + t1 * dy);
                linhas.push_back(l);
                if (forma == 2) linhas.push_back(l);  // drawn twice
            }
        }
        for (int circulo = 0; circulo < 2; ++circulo) {
            const double cx = u(-50, 50), cy = u(-50, 50), r = u(5, 30);
            const int quantos = 3 + static_cast<int>(gerador() % 7);
            for (int j = 0; j < quantos; ++j) {
                const double de = u(0, 360), varre = u(10, 200);
                const bool horario = gerador() % 3 == 0;
                arcos.push_back("X" + num(cx) + ", Y" + num(cy) + ", R" + num(horario ? -r : r) + ", A" + num(de) +
                                ", A" + num(horario ? de - varre : de + varre));
            }
        }
        std::shuffle(linhas.begin(), linhas.end(), gerador);
        std::shuffle(arcos.begin(), arcos.end(), gerador);
        // A hatching of long slanted lines 1 apart across the drawing, and
        // short lines on some of its carriers (over a hatching line's end,
        // or past it): a long line's box spans many cells its carrier does
        // not reach, and is weighed against its carrier's lines instead.
        // Drawn from a generator of its own, in among the others.
        std::mt19937 outro(semente + 1000);
        const auto v = [&outro](double a, double b) { return std::uniform_real_distribution<double>(a, b)(outro); };
        const double inclinacao = v(0.2, 1.4), hx = std::cos(inclinacao), hy = std::sin(inclinacao);
        for (int k = 0; k < 8; ++k) {
            const double ox = -hy * k, oy = hx * k, t0 = v(-120, -60), t1 = v(60, 120);
            const auto ponto = [&](double t) { return "X" + num(ox + t * hx) + ", Y" + num(oy + t * hy); };
            const auto inserir = [&](const std::string& l) {
                linhas.insert(linhas.begin() + static_cast<std::ptrdiff_t>(outro() % (linhas.size() + 1)), l);
            };
            inserir(ponto(t0) + ", " + ponto(t1));
            if (k % 3 == 0) inserir(ponto(t1 - v(1, 5)) + ", " + ponto(t1 + v(1, 10)));
            if (k % 3 == 1) inserir(ponto(t1 + v(1, 5)) + ", " + ponto(t1 + v(6, 20)));
        }
        documentoAtual = Documento{};
        iniciarTabelaOrigens();
        std::vector<std::string> nomes;
        for (size_t k = 0; k < linhas.size(); ++k) {
            nomes.push_back("L" + std::to_string(k + 1));
            programa({nomes.back() + " = " + linhas[k]});
        }
        for (size_t k = 0; k < arcos.size(); ++k) {
            nomes.push_back("C" + std::to_string(k + 1));
            programa({nomes.back() + " = " + arcos[k]});
        }
        const std::string sentido = semente % 2 ? ", BD" : "";
        const Documento inicial = documentoAtual;

        std::string todos;
        for (const std::string& n : nomes) todos += ", " + n;
        ASSERT_EQ(executar("CLIP5, D0.01" + todos + sentido), 0);
        const Documento fundido = documentoAtual;

        // The reference: every two elements of a kind weighed in their order.
        documentoAtual = inicial;
        const auto emUso = [](const std::string& n) {
            const TabelaElementos& t = n[0] == 'L' ? documentoAtual.tabelaLinhas : documentoAtual.tabelaCirculos;
            const Elemento& e = t[static_cast<size_t>(std::stoi(n.substr(1)))];
            return e.numero != 0 && e.marca != marcaTemporaria;
        };
        for (bool mudou = true; mudou;) {
            mudou = false;
            for (size_t i = 0; i < nomes.size(); ++i)
                for (size_t k = i + 1; k < nomes.size(); ++k) {
                    if (nomes[i][0] != nomes[k][0] || !emUso(nomes[i]) || !emUso(nomes[k])) continue;
                    ASSERT_EQ(executar("CLIP5, D0.01, " + nomes[i] + ", " + nomes[k] + sentido), 0);
                    mudou = mudou || !emUso(nomes[k]);
                }
        }
        const auto comparar = [](const TabelaElementos& a, const TabelaElementos& b, size_t quantos, const char* letra) {
            for (size_t i = 1; i <= quantos; ++i) {
                SCOPED_TRACE(letra + std::to_string(i));
                const bool usoA = a[i].numero != 0 && a[i].marca != marcaTemporaria;
                const bool usoB = b[i].numero != 0 && b[i].marca != marcaTemporaria;
                ASSERT_EQ(usoA, usoB);
                if (!usoA) continue;
                EXPECT_EQ(a[i].x, b[i].x);
                EXPECT_EQ(a[i].y, b[i].y);
                EXPECT_EQ(a[i].raio, b[i].raio);
                EXPECT_EQ(a[i].inicio, b[i].inicio);
                EXPECT_EQ(a[i].fim, b[i].fim);
            }
        };
        comparar(fundido.tabelaLinhas, documentoAtual.tabelaLinhas, linhas.size(), "L");
        comparar(fundido.tabelaCirculos, documentoAtual.tabelaCirculos, arcos.size(), "C");
        // Something merged, or the drawings would prove nothing.
        int restantes = 0;
        for (const std::string& n : nomes) restantes += emUso(n) ? 1 : 0;
        EXPECT_LT(restantes, static_cast<int>(nomes.size()));
    }
}

// A circle split anywhere into two arcs through the same two ends, about
// centres 1e-6 to 1e-3 apart, at radii 0.05 to 10, either way round, listed
// either way: whatever the merge keeps lies within a hundred-thousandth
// (and a rounding) of the arcs drawn, and every point drawn that near what
// it keeps, measured by sampling both. Merged into the first one's circle,
// the second strayed by the centres' distance, and a kerf path round it
// came that much nearer the arc drawn.
TEST_F(Operacoes, ClipFiveMergesArcsOfNearlyOneCircleOnlyWhereNothingMoves) {
    struct Arco {
        double cx, cy, r, de, varre;  // varre signed, counter-clockwise positive
    };
    const auto distancia = [](const Arco& a, double x, double y) {
        const double ang = std::atan2(y - a.cy, x - a.cx);
        double t = std::remainder(ang - a.de - a.varre / 2, 2 * M_PI);
        if (std::fabs(t) <= std::fabs(a.varre) / 2 || std::fabs(a.varre) >= 2 * M_PI - 1e-12)
            return std::fabs(std::hypot(x - a.cx, y - a.cy) - a.r);
        double menor = 1e300;
        for (const double e : {a.de, a.de + a.varre})
            menor = std::min(menor, std::hypot(x - a.cx - a.r * std::cos(e), y - a.cy - a.r * std::sin(e)));
        return menor;
    };
    const auto amostras = [](const Arco& a, auto&& f) {
        for (int k = 0; k <= 64; ++k) {
            const double e = a.de + a.varre * k / 64;
            f(a.cx + a.r * std::cos(e), a.cy + a.r * std::sin(e));
        }
    };
    int32_t fundidos = 0, casos = 0;
    for (const double raio : {0.05, 1.0, 10.0})
        for (const double parte : {10.0, 90.0, 180.0, 250.0, 350.0})
            for (const double afastamento : {1e-6, 1e-5, 1e-4, 8e-4, 1e-3})
                for (const int sentido : {1, -1})
                    for (const bool curtoPrimeiro : {true, false}) {
                        const double giro = 0.3 + parte / 100, fim = giro + parte * M_PI / 180;
                        const double px = raio * std::cos(giro), py = raio * std::sin(giro);
                        const double qx = raio * std::cos(fim), qy = raio * std::sin(fim);
                        const double meio = (giro + fim) / 2;
                        const double ox = afastamento * std::cos(meio), oy = afastamento * std::sin(meio);
                        const double r2 = std::hypot(px - ox, py - oy);
                        const double a2 = std::atan2(qy - oy, qx - ox);
                        const double v2 = std::fmod(std::atan2(py - oy, px - ox) - a2 + 4 * M_PI, 2 * M_PI);
                        std::vector<Arco> desenho = {{0, 0, raio, giro, fim - giro}, {ox, oy, r2, a2, v2}};
                        if (sentido < 0)
                            for (Arco& a : desenho) a = {a.cx, a.cy, a.r, a.de + a.varre, -a.varre};
                        if (!curtoPrimeiro) std::swap(desenho[0], desenho[1]);
                        documentoAtual = Documento{};
                        iniciarTabelaOrigens();
                        for (size_t k = 0; k < 2; ++k) {
                            const Arco& a = desenho[k];
                            char linha[256];
                            std::snprintf(linha, sizeof linha, "C%zu = X%.17g, Y%.17g, R%.17g, A%.17g, A%.17g", k + 1,
                                          a.cx, a.cy, sentido * a.r, a.de * 180 / M_PI, (a.de + a.varre) * 180 / M_PI);
                            programa({linha});
                        }
                        ASSERT_EQ(executar("CLIP5, D0.01, C1, C2, BD"), 0);
                        std::vector<Arco> restantes;
                        for (int32_t i = 1; i <= 2; ++i) {
                            const Elemento& e = documentoAtual.tabelaCirculos[static_cast<size_t>(i)];
                            if (e.numero == 0 || e.marca == marcaTemporaria) continue;
                            double varre = e.fim - e.inicio;
                            if (e.raio > 0 && varre < 0) varre += 2 * M_PI;
                            if (e.raio < 0 && varre > 0) varre -= 2 * M_PI;
                            restantes.push_back({e.x, e.y, std::fabs(e.raio), e.inicio, varre});
                        }
                        ++casos;
                        fundidos += restantes.size() == 1;
                        const double folga = 1e-5 + 1e-9 * raio;
                        const auto perto = [&](const std::vector<Arco>& de, const std::vector<Arco>& em) {
                            double pior = 0;
                            for (const Arco& a : de)
                                amostras(a, [&](double x, double y) {
                                    double menor = 1e300;
                                    for (const Arco& b : em) menor = std::min(menor, distancia(b, x, y));
                                    pior = std::max(pior, menor);
                                });
                            return pior;
                        };
                        SCOPED_TRACE("radius " + std::to_string(raio) + " split " + std::to_string(parte) +
                                     " apart " + std::to_string(afastamento) + " way " + std::to_string(sentido) +
                                     (curtoPrimeiro ? " first short" : " first long"));
                        ASSERT_FALSE(restantes.empty());
                        EXPECT_LE(perto(desenho, restantes), folga);
                        EXPECT_LE(perto(restantes, desenho), folga);
                    }
    // The short arcs lie on their long neighbours' circles often enough for
    // the merge to matter at all.
    EXPECT_GT(fundidos, casos / 4);
}

TEST_F(Operacoes, ClipSixJoinsNearEndsAndDropsShortElements) {
    documentoAtual = Documento{};
    iniciarTabelaOrigens();
    programa({"L1 = X0, Y0, X10, Y0", "L2 = X10.3, Y0, X10.3, Y10", "L3 = X20, Y0, X20.2, Y0"});
    base = documentoAtual;
    elementosCancelados = 0;
    elementosAjustados = 0;
    ASSERT_EQ(executar("CLIP6, D0.5, L1, L2, L3"), 0);
    EXPECT_EQ(mudancas(), "L1 0 0 > 10.3 0; L3 -");
    EXPECT_EQ(elementosCancelados, 1);
    EXPECT_EQ(elementosAjustados, 2);
}

TEST_F(Operacoes, DelRemovesElementsAndSkipsWhatIsNotThere) {
    const Caso casos[] = {
        {"DEL, L3, L3", "L3 -"},
        {"DEL, P1, L1, C1, A2", "P1 -; L1 -; C1 -; C2 -"},
        {"DEL, L99, P0, C-1, L1e9, PF1, SET1, DIM1, DET1, APL1, X5", ""},
    };
    for (const Caso& caso : casos) verificar(caso);
    // the slot keeps its geometry but loses its number, mark and name
    documentoAtual = base;
    ASSERT_EQ(executar("DEL, L3"), 0);
    EXPECT_EQ(reta(3).numero, 0);
    EXPECT_EQ(reta(3).marca, 0);
    EXPECT_EQ(reta(3).nome, "");
    EXPECT_EQ(descreverTeste(reta(3)), "4 -5 > 4 5");
    // a deleted number is free again
    ASSERT_EQ(executar("SM, X0, Y1, X1, Y1"), 0);
    EXPECT_EQ(reta(3).numero, 3);
}

TEST_F(Operacoes, DelOfALayerTakesEverythingOnIt) {
    // On layer 2 points, a line, a circle, a set and a dimension; on layer 0
    // a set and a dimension that stay.
    programa({"LAYER2", "P30 = X1, Y1", "L30 = X0, Y0, X1, Y1", "C30 = X0, Y0, R1", "P31 = X5, Y1",
              "SET1 = LIN, X0, Y0, NP3, A0, D5", "DIM1, PP3, P30, P31", "LAYER0", "SET2 = LIN, X0, Y9, NP2, A0, D5",
              "DIM2, PP3, P31, P30"});
    EXPECT_EQ(documentoAtual.layersUsados, 5);
    ASSERT_TRUE(existeConjunto(1));
    ASSERT_EQ(documentoAtual.tabelaCotas.at(1).nome, "DIM1");
    base = documentoAtual;
    ASSERT_EQ(executar("DEL, LAYER2"), 0);
    EXPECT_EQ(mudancas(), "P30 -; P31 -; L30 -; C30 -");
    EXPECT_EQ(documentoAtual.layersUsados, 1);
    EXPECT_FALSE(existeConjunto(1));
    EXPECT_TRUE(existeConjunto(2));
    EXPECT_EQ(documentoAtual.tabelaCotas.at(1).nome, "");
    EXPECT_EQ(documentoAtual.tabelaCotas.at(2).nome, "DIM2");
    // a real profile 3 (one line) goes from the profile table itself
    Perfil perfil;
    perfil.elementos.resize(1);
    ASSERT_EQ(criarRetaPorDoisPontos(criarPontoXY(0, 0), criarPontoXY(1, 1), perfil.elementos[0]), 0);
    perfil.elementosAtivos = 1;
    ASSERT_EQ(guardarPerfil(3, perfil, "PF"), 3);
    ASSERT_TRUE(existePerfil(3));
    // Numbers that hold nothing (DIM1, DET4, APL1) are passed over.
    ASSERT_EQ(executar("DEL, PF3, SET2, DIM2, DIM1, DET4, APL1, LAYER99"), 0);
    EXPECT_FALSE(existePerfil(3));
    EXPECT_FALSE(existeConjunto(2));
    EXPECT_EQ(documentoAtual.tabelaCotas.at(2).nome, "");
}

TEST_F(Operacoes, MirrorMakesImagesAsNewObjectsOrInPlace) {
    ASSERT_EQ(executar("C3 = CLIP2, C2, L7, SI"), 0);  // the counter-clockwise arc 0 to 90
    base = documentoAtual;
    const Caso casos[] = {
        {"MIRROR, MX, P20", "P21 -3 4"},
        {"MIRROR, MX, P20, DEL", "P20 -3 4"},
        {"MIRROR, MY, L3", "L8 4 5 > 4 -5"},
        {"MIRROR, MY, L3, P20, DEL", "P20 3 -4; L3 4 5 > 4 -5"},
        {"MIRROR, P1, A45, L1", "L8 0 0 > 0 10"},
        {"MIRROR, L6, P4", "P21 -11 0"},
        {"MIRROR, L-6, P4", "P21 -11 0"},
        // a circle mirrors through its circumference
        {"MIRROR, C2, P10", "P21 30 0"},
        // an arc's image runs the other way from the image of its start
        {"MIRROR, MY, C3", "C4 C 30 0 R -5 A 0 -90"},
        {"MIRROR, MY, A3, DEL", "C3 C 30 0 R -5 A 0 -90"},
    };
    for (const Caso& caso : casos) verificar(caso);
}

namespace {

const FalhaInstrucao falhas[] = {
    // splitting needs elements that exist, and a line or arc to split
    {"CLIP3, L1, L99", 1, {1}},
    {"CLIP3, L1, L8", 1, {1}},  // a deleted line
    {"CLIP7, L99, P1", 1, {1}},
    {"CLIP7, P1, P2", 113, {113}},
    {"L9 = CLIP7, L8, P1", 1, {1}},
    // joining needs its distance
    {"CLIP6, L1, L2", 113, {113}},
    // a result number no table takes
    {"L0 = CLIP1, L1, L3", 2, {2}},
    {"L-3 = CLIP1, L1, L3", 2, {2}},
    // mirrors: unknown, a point without its angle, a line that does not exist
    {"MIRROR, XX, L2", 1, {113}},
    {"MIRROR, P1, L2", 1, {113}},
    {"MIRROR, P99, A30, L2", 1, {1}},
    {"MIRROR, L99, P1", 1, {1}},
    // items that do not exist; profiles and sets have no table yet
    {"MIRROR, MX, L99", 1, {20}},
    {"MIRROR, MX, L8", 1, {20}},
    {"MIRROR, MX, PF1", 1, {20}},
    {"MIRROR, MX, SET1, DEL", 1, {20}},
};

}  // namespace

TEST_F(Operacoes, FailuresReportAndChangeNothing) {
    programa({"L8 = X0, Y1, X1, Y1", "DEL, L8"});
    base = documentoAtual;
    verificarFalhas(falhas, base, [this] { return mudancas(); });
    // a deleted element is neither trimmed nor brought back
    documentoAtual = base;
    EXPECT_EQ(executar("CLIP1, L8, L3"), 0);
    EXPECT_EQ(executar("CLIP2, L1, L8"), 0);
    EXPECT_EQ(mudancas(), "");
    // the items mirrored before a missing one stay
    documentoAtual = base;
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(executar("MIRROR, MX, P20, L99, P4"), 1);
    EXPECT_EQ(mudancas(), "P21 -3 4");
}

TEST_F(Operacoes, PortugueseWords) {
    sistema.reset();
    sistema = std::make_unique<SistemaTeste>(0);
    documentoAtual = Documento{};
    iniciarTabelaOrigens();
    programa(desenho);
    base = documentoAtual;
    const Caso casos[] = {
        {"ESPEL, EX, P20, CANC", "P20 -3 4"},
        {"ESPEL, EY, P20", "P21 3 -4"},
        {"CANC, L1, C1", "L1 -; C1 -"},
        {"DEL, L1", "L1 -"},
        {"CLIP7, L1, P4", "L1 0 0 > 5 0; L8 5 0 > 10 0"},
    };
    for (const Caso& caso : casos) verificar(caso);
}

TEST_F(Operacoes, TreeNodesFollowAndTheTreeIsShownAgain) {
    plataforma::Arvore arvore;
    for (const char* grupo : {"p", "l", "c", "pf", "cnj", "d", "v"}) arvore.adicionar("", grupo, grupo);
    usarArvoreDocumento(&arvore);
    int32_t redesenhos = 0;
    servicosEsboco::redesenhar = [&redesenhos] { ++redesenhos; };
    documentoAtual = Documento{};
    iniciarTabelaOrigens();
    programa({"L1 = X0, Y0, X10, Y0", "L2 = X5, Y-5, X5, Y5", "P1 = X2, Y0"});
    arvore.definirVisivel(true);
    ASSERT_EQ(executar("CLIP3, L1, L2"), 0);
    EXPECT_TRUE(arvore.visivel());
    EXPECT_TRUE(arvore.existe("L3"));
    EXPECT_TRUE(arvore.existe("L4"));
    ASSERT_EQ(executar("DEL, L3, P1"), 0);
    EXPECT_FALSE(arvore.existe("L3"));
    EXPECT_FALSE(arvore.existe("P1"));
    EXPECT_TRUE(arvore.existe("L1"));
    // a hidden tree stays hidden; the nested form redraws the sketch
    arvore.definirVisivel(false);
    ASSERT_EQ(executar("L9 = CLIP2, L1, L2"), 0);
    EXPECT_FALSE(arvore.visivel());
    EXPECT_TRUE(arvore.existe("L9"));
    EXPECT_EQ(redesenhos, 1);
    usarArvoreDocumento(nullptr);
}

// The box index of the line and circle tables: what it offers for a box
// against every slot whose box meets it (worked out here from the geometry),
// and cancelling around a point with the index against the walk of every
// slot, on random drawings that change between the questions.
#include "kernel/geometry/indice_elementos.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "kernel/nucleo/nucleo.h"
#include "tests/geometry/ambiente_instrucoes.h"

namespace {

class IndiceElementos : public AmbienteInstrucoes {
protected:
    void TearDown() override {
        indiceElementos::usarIndice = true;
        indiceElementos::esquecer();
        AmbienteInstrucoes::TearDown();
    }

    static std::string numero(double v) {
        std::ostringstream s;
        s.precision(6);
        s << std::fixed << v;
        return s.str();
    }

    // A random drawing: segments of many sizes and whole circles, in a
    // square of 200 mm.
    std::vector<std::string> desenhoAleatorio(std::mt19937& gerador, int32_t quantos) {
        std::uniform_real_distribution<double> lugar(0, 200), tamanho(0.5, 60), angulo(0, 6.283185307);
        std::uniform_int_distribution<int> circulo(0, 4);
        std::vector<std::string> linhas;
        for (int32_t i = 1; i <= quantos; ++i) {
            const double x = lugar(gerador), y = lugar(gerador), t = tamanho(gerador), a = angulo(gerador);
            if (circulo(gerador) == 0)
                linhas.push_back("C" + std::to_string(i) + " = X" + numero(x) + ", Y" + numero(y) + ", R" +
                                 numero(t / 3));
            else
                linhas.push_back("L" + std::to_string(i) + " = X" + numero(x) + ", Y" + numero(y) + ", X" +
                                 numero(x + t * std::cos(a)) + ", Y" + numero(y + t * std::sin(a)));
        }
        return linhas;
    }

    // Every line and circle slot, exactly (kind, number, mark and the five
    // numbers of its geometry).
    static std::string geometria() {
        std::ostringstream s;
        s.precision(17);
        const Documento& d = documentoAtual;
        for (const auto* tabela : {&d.tabelaLinhas, &d.tabelaCirculos}) {
            const int32_t maior = tabela == &d.tabelaLinhas ? d.numLinhas : d.numCirculos;
            for (int32_t i = 1; i <= maior && static_cast<size_t>(i) < tabela->size(); ++i) {
                const Elemento& e = (*tabela)[static_cast<size_t>(i)];
                if (e.numero == 0) continue;
                s << e.tipo << ' ' << e.numero << ' ' << e.marca << ' ' << e.x << ' ' << e.y << ' ' << e.raio << ' '
                  << e.inicio << ' ' << e.fim << '\n';
            }
        }
        return s.str();
    }
};

// The box of a slot from its geometry alone: a segment's two ends, a circle's
// whole square.
bool caixaIndependente(const Elemento& e, double& x0, double& y0, double& x1, double& y1) {
    if (e.tipo == tipoCirculo) {
        const double r = std::fabs(e.raio);
        x0 = e.x - r, y0 = e.y - r, x1 = e.x + r, y1 = e.y + r;
        return true;
    }
    if (e.tipo != tipoReta) return false;
    Elemento a, b;
    obterPontoDoElemento(1, e, a);
    obterPontoDoElemento(2, e, b);
    x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x), y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
    return true;
}

TEST_F(IndiceElementos, OffersEverySlotWhoseBoxMeetsTheQueryAsTheDrawingChanges) {
    std::mt19937 gerador(7);
    programa(desenhoAleatorio(gerador, 300));
    std::uniform_real_distribution<double> lugar(-20, 220), lado(0, 40);
    std::uniform_int_distribution<int> qual(1, 300);
    int32_t achados = 0;
    for (int32_t rodada = 0; rodada < 200; ++rodada) {
        // The drawing changes between questions: elements trimmed, deleted,
        // added, and now and then the whole document replaced.
        if (rodada % 50 == 49) {
            const std::vector<std::string> novo = desenhoAleatorio(gerador, 300);
            documentoAtual = Documento{};
            iniciarTabelaOrigens();
            programa(novo);
        }
        const int n = qual(gerador);
        switch (rodada % 4) {
            case 0: executar("CLIP0, L" + std::to_string(n) + ", DX1"); break;
            case 1: executar("DEL, L" + std::to_string(n)); break;
            case 2: executar("L" + std::to_string(n) + " = X" + numero(lugar(gerador)) + ", Y" + numero(lugar(gerador)) +
                             ", X" + numero(lugar(gerador)) + ", Y" + numero(lugar(gerador)));
                    break;
            default: executar("C" + std::to_string(n) + " = X" + numero(lugar(gerador)) + ", Y" +
                              numero(lugar(gerador)) + ", R" + numero(lado(gerador) / 4));
        }
        const double qx = lugar(gerador), qy = lugar(gerador), w = lado(gerador), h = lado(gerador);
        std::vector<int32_t> retas, circulos;
        indiceElementos::procurar(qx, qy, qx + w, qy + h, retas, circulos);
        EXPECT_TRUE(std::is_sorted(retas.begin(), retas.end()));
        EXPECT_TRUE(std::is_sorted(circulos.begin(), circulos.end()));
        const Documento& d = documentoAtual;
        for (int t = 0; t < 2; ++t) {
            const auto& tabela = t == 0 ? d.tabelaLinhas : d.tabelaCirculos;
            const int32_t maior = std::min<int32_t>(t == 0 ? d.numLinhas : d.numCirculos,
                                                    static_cast<int32_t>(tabela.size()) - 1);
            const auto& oferecidos = t == 0 ? retas : circulos;
            for (int32_t i = 1; i <= maior; ++i) {
                double x0, y0, x1, y1;
                if (!caixaIndependente(tabela[static_cast<size_t>(i)], x0, y0, x1, y1)) continue;
                if (x1 < qx || x0 > qx + w || y1 < qy || y0 > qy + h) continue;
                ++achados;
                EXPECT_TRUE(std::binary_search(oferecidos.begin(), oferecidos.end(), i))
                    << "round " << rodada << ": " << (t == 0 ? "L" : "C") << i << " not offered";
            }
        }
    }
    EXPECT_GT(achados, 500);  // the questions did meet elements
}

// A slot filed over many cells and then moved away is taken out of every one
// of them: a query where it was no longer offers it, however far from its
// first cell.
TEST_F(IndiceElementos, AMovedElementLeavesEveryCellItSpanned) {
    std::vector<std::string> linhas{"L1 = X0, Y0, X20, Y20"};
    for (int32_t i = 2; i <= 60; ++i)
        linhas.push_back("L" + std::to_string(i) + " = X" + std::to_string(40 + i) + ", Y50, X" +
                         std::to_string(41 + i) + ", Y50");
    programa(linhas);
    const auto oferecida = [](double x0, double y0, double x1, double y1) {
        std::vector<int32_t> retas, circulos;
        indiceElementos::procurar(x0, y0, x1, y1, retas, circulos);
        return std::binary_search(retas.begin(), retas.end(), 1);
    };
    const struct {
        double x, y;
    } cantos[] = {{0.5, 0.5}, {10, 10}, {19.5, 19.5}};
    for (const auto& c : cantos) EXPECT_TRUE(oferecida(c.x - 0.2, c.y - 0.2, c.x + 0.2, c.y + 0.2));
    executar("L1 = X500, Y500, X501, Y501");
    for (const auto& c : cantos) {
        SCOPED_TRACE(c.x);
        EXPECT_FALSE(oferecida(c.x - 0.2, c.y - 0.2, c.x + 0.2, c.y + 0.2));
    }
    EXPECT_TRUE(oferecida(500.2, 500.2, 500.4, 500.4));
}

TEST_F(IndiceElementos, CancellingAroundAPointGivesTheSameDrawingAsAWalkOfEverySlot) {
    for (const uint32_t semente : {1u, 2u, 3u}) {
        SCOPED_TRACE(semente);
        std::mt19937 gerador(semente);
        const std::vector<std::string> desenho = desenhoAleatorio(gerador, 400);
        // Cancels around random offsets, on lines and circles, with new
        // segments among them (some through what was cut).
        std::vector<std::string> instrucoes;
        std::uniform_int_distribution<int> qual(1, 400), tipo(0, 3);
        std::uniform_real_distribution<double> desvio(-30, 30), lugar(0, 200);
        for (int32_t i = 0; i < 300; ++i) {
            const int n = qual(gerador);
            switch (tipo(gerador)) {
                case 0:
                    instrucoes.push_back("L" + std::to_string(400 + i) + " = X" + numero(lugar(gerador)) + ", Y" +
                                         numero(lugar(gerador)) + ", X" + numero(lugar(gerador)) + ", Y" +
                                         numero(lugar(gerador)));
                    break;
                default:
                    instrucoes.push_back(std::string("CLIP0, ") + (tipo(gerador) == 0 ? "C" : "L") + std::to_string(n) +
                                         ", DX" + numero(desvio(gerador)) + ", DY" + numero(desvio(gerador)));
            }
        }
        std::string resultados[2];
        for (const bool comIndice : {true, false}) {
            indiceElementos::usarIndice = comIndice;
            indiceElementos::esquecer();
            documentoAtual = Documento{};
            iniciarTabelaOrigens();
            programa(desenho);
            const std::string antes = geometria();
            for (const std::string& instrucao : instrucoes) executar(instrucao);
            resultados[comIndice ? 0 : 1] = geometria();
            EXPECT_NE(resultados[comIndice ? 0 : 1], antes);
        }
        EXPECT_EQ(resultados[0], resultados[1]);
    }
}

}  // namespace

// A run that shows its drawing (the editor's run, a program opened at the
// start) through the real road: what its statements store reaches the sketch
// once, by the redraw at the end, as in a run that draws nothing until then.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "model/documento.h"
#include "support/sistema_esboco.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/execucao_programa.h"

namespace {

using Segmento = std::tuple<int, int, int, int>;

// A coordinate as the program text writes it.
std::string formatarNumeroTeste(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.1f", v);
    return texto;
}

class DesenhoExecucao : public SistemaComEsboco {
protected:
    DesenhoExecucao() : SistemaComEsboco(800, 600, 0, 0, 200, 150) {}
    void escreverPrograma(const std::string& texto) {
        const std::string caminho = sistema->arquivoNaPasta(2, "DESENHO.kvc");
        std::ofstream(caminho, std::ios::binary) << texto;
        arquivosSessao().nomePROG = caminho;
    }
    // How many times each segment was drawn, its ends in either order.
    std::map<Segmento, int> contarSegmentos() const {
        std::map<Segmento, int> vezes;
        for (const auto& l : superficie.linhas()) {
            Segmento s{l.x1, l.y1, l.x2, l.y2};
            if (std::make_pair(l.x2, l.y2) < std::make_pair(l.x1, l.y1)) s = {l.x2, l.y2, l.x1, l.y1};
            ++vezes[s];
        }
        return vezes;
    }
};

// Three lines apart from each other, run as the editor runs (mode 0,
// drawing) and as a stored line runs (mode -1, drawing suppressed), each run
// ending with its redraw: both leave the same segments, and each line, found
// by its ends as the program writes them, is drawn once (drawn as stored and
// again at the end, it was drawn twice).
TEST_F(DesenhoExecucao, ARunThatDrawsDrawsEachStoredLineOnceAtTheEnd) {
    const double extremos[3][4] = {{10.3, 20.7, 90.1, 33.9}, {15.2, 70.4, 120.6, 95.3}, {130.9, 10.1, 170.2, 140.6}};
    std::string programa;
    for (int k = 0; k < 3; ++k)
        programa += "L" + std::to_string(k + 1) + " = X" + formatarNumeroTeste(extremos[k][0]) + ", Y" +
                    formatarNumeroTeste(extremos[k][1]) + ", X" + formatarNumeroTeste(extremos[k][2]) + ", Y" +
                    formatarNumeroTeste(extremos[k][3]) + "\r\n";
    escreverPrograma(programa);
    struct Caso {
        const char* nome;
        int32_t modo;
    };
    std::vector<std::map<Segmento, int>> resultados;
    for (const Caso& caso : {Caso{"mode 0", 0}, Caso{"mode -1", -1}}) {
        SCOPED_TRACE(caso.nome);
        superficie.limpar();
        ASSERT_EQ(executarPrograma(caso.modo, false), 0);
        ASSERT_EQ(documentoAtual.numLinhas, 3);
        EXPECT_FALSE(desenhoAdiado());
        resultados.push_back(contarSegmentos());
        const auto linhas = superficie.linhas();
        for (const auto& e : extremos) {
            const Pixel a = pixel(e[0], e[1]), b = pixel(e[2], e[3]);
            const auto vezes = std::count_if(linhas.begin(), linhas.end(), [&](const auto& l) {
                return (perto({l.x1, l.y1}, {a}) && perto({l.x2, l.y2}, {b})) ||
                       (perto({l.x1, l.y1}, {b}) && perto({l.x2, l.y2}, {a}));
            });
            EXPECT_EQ(vezes, 1) << e[0] << " " << e[1];
        }
    }
    EXPECT_EQ(resultados[0], resultados[1]);
}

}  // namespace

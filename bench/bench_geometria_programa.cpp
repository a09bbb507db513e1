// A generated program of 100,000 point, line and circle statements, run line
// by line through the tokenizer and the geometry statement handlers (no
// sketch, no tree), as a program run rebuilds a large drawing.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "geometry/elementos.h"
#include "geometry/formatacao.h"
#include "geometry/instrucoes_geometria.h"
#include "geometry/origens.h"
#include "geometry/servicos_geometria.h"
#include "language/interpretador.h"
#include "language/ligacoes.h"
#include "language/linha.h"
#include "language/palavras_chave.h"
#include "texts/documento.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"

namespace {

// 40% points, 35% lines, 25% circles, over several construction codes each.
std::vector<std::string> gerarPrograma(int32_t quantidade) {
    std::vector<std::string> linhas;
    linhas.reserve(static_cast<size_t>(quantidade));
    int32_t p = 0, l = 0, c = 0;
    for (int32_t i = 0; i < quantidade; ++i) {
        const int32_t tipo = i % 20;
        const std::string x = std::to_string(i % 997), y = std::to_string((i * 7) % 991);
        if (tipo < 8 || p < 4) {
            ++p;
            switch (tipo % 4) {
                case 0: linhas.push_back("P" + std::to_string(p) + " = X" + x + ", Y" + y); break;
                case 1: linhas.push_back("P" + std::to_string(p) + " = M" + x + ".5, A" + y); break;
                case 2: linhas.push_back("P" + std::to_string(p) + " = X1, Y2, P" + std::to_string(p - 1)); break;
                default: linhas.push_back("P" + std::to_string(p) + " = P" + std::to_string(p - 1) + ", P" + std::to_string(p - 3)); break;
            }
        } else if (tipo < 15 || l < 2) {
            ++l;
            switch (tipo % 3) {
                case 0: linhas.push_back("L" + std::to_string(l) + " = P" + std::to_string(p) + ", A" + y + ", D" + x + ".5"); break;
                case 1: linhas.push_back("L" + std::to_string(l) + " = LX, Y" + y); break;
                default: linhas.push_back("L" + std::to_string(l) + " = P" + std::to_string(p - 1) + ", P" + std::to_string(p - 2)); break;
            }
        } else {
            ++c;
            switch (tipo % 3) {
                case 0: linhas.push_back("C" + std::to_string(c) + " = P" + std::to_string(p) + ", R" + x + ".5"); break;
                case 1: linhas.push_back("A" + std::to_string(c) + " = X" + x + ", Y" + y + ", R10, A0, A90"); break;
                default: linhas.push_back("C" + std::to_string(c) + " = P" + std::to_string(p) + ", P" + std::to_string(p - 1) + ", P" + std::to_string(p - 2)); break;
            }
        }
    }
    return linhas;
}

void BM_ProgramaGeometria(benchmark::State& estado) {
    idioma = 2;
    montarTabelaPalavrasChave();
    ligarLinguagemAGeometria();
    const std::vector<std::string> programa = gerarPrograma(static_cast<int32_t>(estado.range(0)));
    int32_t falhas = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        documentoAtual = Documento{};
        iniciarTabelaOrigens();
        estado.ResumeTiming();
        for (const std::string& l : programa) falhas += executarLinha(l, 0) != 0;
    }
    if (falhas != 0) estado.SkipWithError("a generated statement failed");
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_ProgramaGeometria)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

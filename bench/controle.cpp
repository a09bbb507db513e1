// The repetition of a loop: each pass executes the stored body lines again
// through the full interpreter, so the cost of a loop grows with its passes
// and nothing else (no line stored, nothing redrawn).
#include <benchmark/benchmark.h>

#include "language/controle.h"
#include "language/despacho.h"
#include "wiring/ligacao_instrucoes.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "texts/ini_sistema.h"

namespace {

void preparar() {
    if (tabelaPalavrasChave.empty()) {
        idioma = 2;
        montarTabelaPalavrasChave();
    }
    restaurarManipuladores();
    registrarInstrucao(kw::ELEM_P, [](LinhaPrograma&, ModoLinha) -> CodigoMensagem { return 0; });
}

void BM_PassagensDeUmLaco(benchmark::State& estado) {
    preparar();
    const std::string fim = std::to_string(estado.range(0));
    const std::vector<std::string> linhas = {"FOR, I1, " + fim, "P1, X(I), Y(2*I)", "NEXT"};
    linhaCorrente.executandoPrograma = true;
    for (auto _ : estado) {
        documentoAtual = Documento{};
        reiniciarPilhaBlocos();
        Programa& programa = documentoAtual.programa;
        for (const std::string& texto : linhas) programa.acrescentarLinha(texto);
        for (int32_t i = 1; i <= programa.ultimaLinha; ++i) {
            interpretador.numeroLinhaAtual = i;
            benchmark::DoNotOptimize(executarLinha(linhas[static_cast<size_t>(i - 1)], ModoLinha::gravar));
        }
    }
    linhaCorrente.executandoPrograma = false;
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_PassagensDeUmLaco)->RangeMultiplier(8)->Range(8, 4096)->Complexity();

}  // namespace

BENCHMARK_MAIN();

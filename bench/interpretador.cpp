// The line interpreter's own cost per line, around a statement whose handler
// does nothing, and with a long line of many statements; also a run's re-use
// of stored tokens against tokenizing again.
#include <benchmark/benchmark.h>

#include "language/despacho.h"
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
    registrarInstrucao(kw::ELEM_P, [](LinhaPrograma&, ModoLinha) -> CodigoMensagem { return 0; });
}

void BM_LinhaCurta(benchmark::State& estado) {
    preparar();
    for (auto _ : estado) benchmark::DoNotOptimize(executarLinha("P12, X10.5, Y-3", ModoLinha::executar));
}
BENCHMARK(BM_LinhaCurta);

void BM_MuitasInstrucoes(benchmark::State& estado) {
    preparar();
    std::string linha = "P1";
    for (int64_t i = 1; i < estado.range(0); ++i) linha += "; P" + std::to_string(i + 1);
    for (auto _ : estado) benchmark::DoNotOptimize(executarLinha(linha, ModoLinha::executar));
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_MuitasInstrucoes)->RangeMultiplier(8)->Range(8, 4096)->Complexity();

// A stored line during a run: its tokens are taken from the store.
void BM_LinhaGuardadaEmExecucao(benchmark::State& estado) {
    preparar();
    LinhaPrograma guardada;
    guardada.texto = "P12, X10.5, Y-3, L4, L5, C6";
    guardada.estado = estado.range(0);  // -1 tokens valid, 0 tokenize again
    guardada.tokensEmUso = 6;
    guardada.tokens.resize(15);
    documentoAtual.programa.esvaziar();
    documentoAtual.programa.acrescentarLinha(guardada.texto);
    documentoAtual.programa.guardarAnalise(1, guardada);
    linhaCorrente.executandoPrograma = true;
    for (auto _ : estado) {
        interpretador.numeroLinhaAtual = 1;
        benchmark::DoNotOptimize(executarLinha(guardada.texto, ModoLinha::gravar));
    }
    linhaCorrente.executandoPrograma = false;
}
BENCHMARK(BM_LinhaGuardadaEmExecucao)->Arg(-1)->Arg(0);

}  // namespace

BENCHMARK_MAIN();

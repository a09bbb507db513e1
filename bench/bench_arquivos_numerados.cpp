// The numbered work files under the cut's use: records appended in order, a
// profile's records read back from one place while its working copy is
// appended at the end, and the file flushed and closed; at n and 10n records.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/arquivos_numerados.h"

namespace {

std::filesystem::path pastaTemporaria() {
    std::string modelo = (std::filesystem::temp_directory_path() / "bench_numerados_XXXXXX").string();
    if (mkdtemp(modelo.data()) == nullptr) std::abort();
    return modelo;
}

void BM_RegistrosNumerados(benchmark::State& estado) {
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    const std::filesystem::path pasta = pastaTemporaria();
    const std::string caminho = (pasta / "PRF3").string();
    std::string registro(200, 'e');
    std::string lido;
    for (auto _ : estado) {
        std::filesystem::remove(caminho);
        if (!plataforma::abrirArquivoNumerado(2, caminho, plataforma::AcessoArquivo::aleatorio, 256)) std::abort();
        // The stored profiles' records, in order.
        for (int32_t r = 1; r <= quantidade; ++r) plataforma::gravarRegistroNumerado(2, r, registro);
        // Each profile of 8 records read back and its copy appended.
        int32_t fim = quantidade;
        for (int32_t r = 1; r + 8 <= quantidade; r += 8)
            for (int32_t k = 0; k < 8; ++k) {
                plataforma::lerRegistroNumerado(2, r + k, lido);
                plataforma::gravarRegistroNumerado(2, ++fim, lido);
            }
        if (!plataforma::fecharArquivoNumerado(2)) estado.SkipWithError("the close failed");
    }
    std::filesystem::remove_all(pasta);
    estado.SetComplexityN(quantidade);
    estado.SetItemsProcessed(estado.iterations() * quantidade);
}
BENCHMARK(BM_RegistrosNumerados)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();

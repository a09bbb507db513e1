// Evaluating program lines that each hold a nested expression with functions
// and variables: 100,000 lines a pass, reported as lines per second. Also the
// range unfolding and folding of a long list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "language/expressoes.h"
#include "language/intervalos.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "texts/ini_sistema.h"

namespace {

// Times two text paths of the language: evaluating expressions inside program lines, and rewriting
// element lists written with TO. Both benchmarks first call prepararDocumento, which replaces the
// global document with one holding just four variables, so the names used in the expressions have
// known values and nothing from an earlier run remains.
constexpr int linhasPorPassada = 100000;

void prepararDocumento() {
    idioma = 2;
    // Built once per process and then kept, after idioma is set.
    if (tabelaPalavrasChave.empty()) montarTabelaPalavrasChave();
    documentoAtual = Documento{};
    auto definir = [](const std::string& nome, std::vector<std::string> valores) {
        Variavel v;
        // The name takes slot 0 and the values follow, so FUROS is stored as four strings; ANG is
        // stored as the text (90/4), not as 22.5.
        v.valores.push_back(nome);
        for (auto& valor : valores) v.valores.push_back(valor);
        documentoAtual.tabelaVariaveis.push_back(v);
    };
    definir("LARG", {"120.5"});
    definir("ALT", {"80"});
    definir("FUROS", {"4", "6", "8"});
    definir("ANG", {"(90/4)"});
}

void BM_LinhasComExpressoes(benchmark::State& estado) {
    prepararDocumento();
    // Each line differs a little so that no two evaluations are alike.
    std::vector<std::string> linhas;
    linhas.reserve(1000);
    // For i = 20 the line starts with P21, adds 3*COS(...) in X since 20 % 17 = 3, and has ALT-0
    // in Y since 20 % 5 = 0.
    for (int i = 0; i < 1000; ++i)
        linhas.push_back("P" + std::to_string(i + 1) + ", X(LARG/2+" + std::to_string(i % 17) +
                         "*COS(ANG+FUROS[2]*10)), Y((ALT-" + std::to_string(i % 5) +
                         ")*SIN(ATN(1)+15:30)+SQR(ABS(-16))^2), Z(INT(LARG\\3)%7)");
    for (auto _ : estado) {
        for (int i = 0; i < linhasPorPassada; ++i) {
            // A fresh copy keeps the prepared line intact for its 100 uses per pass; the copying
            // is part of the measured time.
            std::string texto = linhas[static_cast<size_t>(i) % linhas.size()];
            benchmark::DoNotOptimize(avaliarExpressao(texto, false));
            benchmark::DoNotOptimize(texto);
        }
    }
    estado.counters["linhas/s"] =
        benchmark::Counter(static_cast<double>(linhasPorPassada) * static_cast<double>(estado.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LinhasComExpressoes)->Unit(benchmark::kMillisecond);

void BM_DesdobrarEDobrar(benchmark::State& estado) {
    prepararDocumento();
    const std::string linha = "PF1, L1, TO, L" + std::to_string(estado.range(0)) + ", C1, TO, C10";
    for (auto _ : estado) {
        std::string texto = linha;
        recomporLinha(texto, false);
        // Works on the text the previous call left, so the order matters.
        normalizarLinha(texto);
        benchmark::DoNotOptimize(texto);
    }
    // Gives Complexity() the N against which it fits the growth of the times.
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_DesdobrarEDobrar)->RangeMultiplier(8)->Range(8, 32768)->Complexity();

}  // namespace

BENCHMARK_MAIN();

// The places of a loaded program's lines under many edits: a program of n
// lines loaded from its shared text, then m lines in its middle replaced by
// texts of another length, each replacement asking the line's place, moving
// the later lines and writing the new text, as the editor does. Run at n and
// 10n with m fixed, and at m and 10m with n fixed: each pair must grow at
// most about tenfold.
//
// BM_LugaresLinhas measures the line store alone. BM_LugaresComTexto adds
// the editor's own text replacement, which moves the text after the line and
// so costs O(text) an edit whatever the store does. BM_CargaLinhas is the
// load alone (m = 0): the editor's text set and the program split into its
// line store, which the two others pay before their first edit; take it off
// theirs to see what the edits cost.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "language/carga_programa.h"
#include "platform/texto_rico.h"
#include "vocabulary/token.h"

namespace {

std::shared_ptr<const std::string> textoPrograma(int64_t n) {
    auto texto = std::make_shared<std::string>();
    texto->reserve(static_cast<size_t>(n) * 24);
    for (int64_t i = 1; i <= n; ++i)
        *texto += "P" + std::to_string(i) + "=X" + std::to_string(i % 997) + ",Y5 'ponto\r\n";
    return texto;
}

// The lines replaced, spread over the middle half of the program by a fixed
// sequence, and their new texts, of three lengths.
struct Edicoes {
    int64_t linhas;
    uint64_t estado = 88172645463325252ull;
    size_t proxima() {
        estado ^= estado << 13;
        estado ^= estado >> 7;
        estado ^= estado << 17;
        return static_cast<size_t>(linhas / 4 + static_cast<int64_t>(estado % static_cast<uint64_t>(linhas / 2))) + 1;
    }
};
const std::string novos[3] = {"L1=P1,P2", "C12=P7,R5 'circulo maior", "P0=X0,Y0"};

void medir(benchmark::State& estado, bool comTexto) {
    const int64_t n = estado.range(0);
    const int64_t m = estado.range(1);
    const std::shared_ptr<const std::string> fonte = textoPrograma(n);
    int64_t soma = 0;
    for (auto _ : estado) {
        plataforma::TextoRico editor;
        editor.definirTexto(*fonte);
        Programa programa;
        separarLinhasPrograma(editor.textoCompartilhado(), programa);
        Edicoes edicoes{n};
        for (int64_t k = 0; k < m; ++k) {
            const size_t linha = edicoes.proxima();
            const std::string& novo = novos[k % 3];
            const int32_t p = programa.posicao(linha);
            const auto antigo = static_cast<int32_t>(programa.linhas[linha].texto.size());
            if (comTexto) {
                editor.definirSelStart(p - 1);
                editor.definirSelLength(antigo);
                editor.definirSelText(novo);
            }
            programa.deslocarPosicoes(linha + 1, static_cast<int32_t>(novo.size()) - antigo);
            programa.definirTexto(linha, novo);
            soma += p;
        }
        benchmark::DoNotOptimize(soma);
    }
    estado.counters["linhas"] = static_cast<double>(n);
    estado.counters["edicoes"] = static_cast<double>(m);
}

void BM_LugaresLinhas(benchmark::State& estado) { medir(estado, false); }
void BM_LugaresComTexto(benchmark::State& estado) { medir(estado, true); }
void BM_CargaLinhas(benchmark::State& estado) { medir(estado, false); }

// n = 10k and 100k with m = 1k; m = 1k and 10k with n = 10k.
void tamanhos(benchmark::internal::Benchmark* b) {
    b->Args({10000, 1000})->Args({100000, 1000})->Args({10000, 10000})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_LugaresLinhas)->Apply(tamanhos);
BENCHMARK(BM_LugaresComTexto)->Apply(tamanhos);
// n = 10k and 100k, no edit.
BENCHMARK(BM_CargaLinhas)->Args({10000, 0})->Args({100000, 0})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

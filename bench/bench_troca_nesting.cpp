// The lists of the nesting exchange and the library import at n and 10n: an
// old profile library of n contours read into a bank, and the drawing file
// of n picked parts written for the nesting program.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/ambiente_bench.h"
#include "language/linha.h"
#include "platform/arquivos.h"
#include "statements/nesting/biblioteca_antiga.h"
#include "statements/nesting/nesting_externo.h"
#include "texts/ini_sistema.h"
#include "windows/editor/execucao_programa.h"

namespace {

// The low byte goes first whatever the host's own order: 30001 (0x7531) is appended as 31 75.
void acrescentar16(std::string& b, int16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>((v >> 8) & 0xFF);
}

// The eight bytes are copied in the host's own order, which matches that of acrescentar16 only on
// a little-endian machine.
void acrescentarDouble(std::string& b, double v) {
    char bytes[8];
    std::memcpy(bytes, &v, 8);
    b.append(bytes, 8);
}

// n contours of one point record each (a circle), under n / 2 names.
void BM_ImportarBibliotecaAntiga(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    ambiente_bench::instalar();
    std::string indice, pontos;
    indice += std::string(20, ' ');
    // The header record has the same 24 bytes as the others: 20 of name and two 16-bit numbers. n
    // + 1 must fit in int16_t, so n can be at most 32766; the largest size run is 30000.
    acrescentar16(indice, static_cast<int16_t>(n + 1));
    acrescentar16(indice, 0);
    for (int32_t k = 0; k < n; ++k) {
        // Contours 0 and 1 are both P0, 2 and 3 both P1, so with an even n each name comes twice.
        std::string nome = "P" + std::to_string(k / 2);
        nome.resize(20, ' ');
        indice += nome;
        acrescentar16(indice, static_cast<int16_t>(k + 1));
        acrescentar16(indice, 0);
        acrescentar16(pontos, 3);
        // For k = 2 the values are 20, 0, 5, 25, 0: the centre, the radius and the point of the
        // circle 5 to the right of the centre.
        for (double v : {10.0 * k, 0.0, 5.0, 10.0 * k + 5, 0.0}) acrescentarDouble(pontos, v);
    }
    const std::string pasta = diretoriosSistema[5];
    if (!plataforma::gravarArquivoAtomico(plataforma::juntarCaminho(pasta, "BENCH.IPF"), indice) ||
        !plataforma::gravarArquivoAtomico(plataforma::juntarCaminho(pasta, "BENCH.PPF"), pontos)) {
        estado.SkipWithError("the library was not written");
        return;
    }
    for (auto _ : estado) {
        // A new bank for each pass keeps one import's contours out of the next; making and
        // destroying it is timed too.
        BancoPerfis banco;
        std::string nome = "BENCH", motivo;
        int32_t tipo = 0;
        if (!importarBibliotecaAntiga(nome, tipo, banco, motivo)) estado.SkipWithError(motivo.c_str());
        benchmark::DoNotOptimize(banco.numEntradas());
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_ImportarBibliotecaAntiga)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

// n rectangles side by side, every one picked ("T"), written as polylines.
void BM_DesenhoParaNesting(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    ambiente_bench::instalar();
    std::string programa;
    for (int32_t k = 1; k <= n; ++k)
        programa += "P" + std::to_string(k) + " = X" + std::to_string(30 * k) + ", Y0\r\nPF" + std::to_string(k) +
                    ", PFRET, B20, H10, P" + std::to_string(k) + "\r\n";
    programa += "BLANK, W3000, H1500, DP5\r\n";
    ambiente_bench::Instalacao instalacao("nesting", programa);
    // The program runs once, ahead of the timed loop, so the passes measure only the making of the
    // drawing text.
    if (executarPrograma(-1, false) != 0) {
        estado.SkipWithError("the program failed");
        return;
    }
    LinhaPrograma escolha;
    escolha.texto = "CADIN,T";
    analisarLinha(escolha, false);
    for (auto _ : estado) {
        std::string texto;
        if (!montarDxfNesting(escolha, "bench.kvc", texto)) estado.SkipWithError("the drawing was not made");
        benchmark::DoNotOptimize(texto.size());
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}
// One pass per size: each reported time is a single measurement, not an average.
BENCHMARK(BM_DesenhoParaNesting)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

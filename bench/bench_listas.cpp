// Whole programs whose work grows with a list: each case runs at n and 10n so
// that a cost growing faster than the work shows in the pair of figures.
// Deleting elements one by one and by a list (the document tree keeps a node
// per element), dimensions followed by many other lines (every line sweeps its
// temporaries), clipping lines at the program level, and stop points and
// synchronism crossings put into one profile from a list (on lines and on
// arcs).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/ambiente_bench.h"
#include "model/documento.h"
#include "windows/editor/execucao_programa.h"

namespace {

std::string pontos(int32_t n) {
    std::string texto;
    for (int32_t i = 1; i <= n; ++i)
        texto += "P" + std::to_string(i) + " = X" + std::to_string(i % 1000) + ", Y" + std::to_string(i / 1000) + "\r\n";
    return texto;
}

void rodar(benchmark::State& estado, const std::string& nome, const std::string& texto) {
    ambiente_bench::Instalacao instalacao(nome, texto);
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the generated program failed");
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

// n points, then every one deleted by a DEL line of its own.
void BM_ApagarUmAUm(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string texto = pontos(n);
    for (int32_t i = 1; i <= n; ++i) texto += "DEL, P" + std::to_string(i) + "\r\n";
    rodar(estado, "apagar_um", texto);
}
BENCHMARK(BM_ApagarUmAUm)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// n points, then deleted by DEL lines naming 1,000 points each.
void BM_ApagarLista(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string texto = pontos(n);
    for (int32_t i = 1; i <= n; i += 1000) {
        texto += "DEL";
        for (int32_t k = i; k < i + 1000 && k <= n; ++k) texto += ", P" + std::to_string(k);
        texto += "\r\n";
    }
    rodar(estado, "apagar_lista", texto);
}
BENCHMARK(BM_ApagarLista)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

// n/2 dimensions between two points, then n/2 point lines.
void BM_CotasELinhas(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string texto = "P1 = X0, Y0\r\nP2 = X40, Y10\r\n";
    for (int32_t i = 0; i < n / 2; ++i) texto += "DIM, PP1, P1, P2, TH" + std::to_string(10 + i % 50) + "\r\n";
    for (int32_t i = 3; i < n / 2; ++i) texto += "P" + std::to_string(i) + " = X" + std::to_string(i % 1000) + ", Y1\r\n";
    rodar(estado, "cotas", texto);
}
BENCHMARK(BM_CotasELinhas)->Arg(4000)->Arg(40000)->Iterations(1)->Unit(benchmark::kMillisecond);

// n lines, and one line in ten moved by CLIP0.
void BM_Clip0NoPrograma(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string texto;
    for (int32_t i = 1; i <= n; ++i)
        texto += "L" + std::to_string(i) + " = X0, Y" + std::to_string(i) + ", X10, Y" + std::to_string(i) + "\r\n";
    for (int32_t i = 1; i <= n; i += 10) texto += "CLIP0, L" + std::to_string(i) + ", DX5\r\n";
    rodar(estado, "clip0", texto);
}
BENCHMARK(BM_Clip0NoPrograma)->Arg(5000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A strip n long; n points on its bottom side, all marked by one STOP line.
void BM_PontosDeParada(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string texto = "PF1, PFRET, B" + std::to_string(n + 1) + ", H10, X0, Y0\r\n";
    std::string pontos;
    for (int32_t i = 1; i <= n; ++i) {
        texto += "P" + std::to_string(i) + " = X" + std::to_string(i) + ".5, Y0\r\n";
        pontos += ", P" + std::to_string(i);
    }
    texto += "STOP, PF1" + pontos + "\r\n";
    rodar(estado, "parada", texto);
}
BENCHMARK(BM_PontosDeParada)->Arg(300)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A strip n long crossed by n upright lines, all put in by one PFCP line.
void BM_PontosDeSincronismo(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string texto = "PF1, PFRET, B" + std::to_string(n + 1) + ", H10, X0, Y0\r\n";
    std::string retas;
    for (int32_t i = 1; i <= n; ++i) {
        const std::string x = std::to_string(i) + ".5";
        texto += "L" + std::to_string(i) + " = X" + x + ", Y-5, X" + x + ", Y15\r\n";
        retas += ", L" + std::to_string(i);
    }
    texto += "PFCP, PF1" + retas + "\r\n";
    rodar(estado, "sincronismo", texto);
}
BENCHMARK(BM_PontosDeSincronismo)->Arg(300)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A square of side 2n whose corners are quarter circles of radius n, crossed
// by n upright lines, all put in by one PFCP line: every crossing lies on the
// two left corner arcs, and on the upper one the lines come against its sense.
void BM_PontosDeSincronismoNoArco(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    const std::string lado = std::to_string(2 * n);
    std::string texto = "PF1, PFRET, B" + lado + ", H" + lado + ", X0, Y0, R" + std::to_string(n) + "\r\n";
    std::string retas;
    for (int32_t i = 1; i <= n; ++i) {
        const std::string x = std::to_string(i - 1) + ".5";
        texto += "L" + std::to_string(i) + " = X" + x + ", Y-5, X" + x + ", Y" + std::to_string(2 * n + 5) + "\r\n";
        retas += ", L" + std::to_string(i);
    }
    texto += "PFCP, PF1" + retas + "\r\n";
    rodar(estado, "sincronismo_arco", texto);
}
BENCHMARK(BM_PontosDeSincronismoNoArco)->Arg(300)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

// The cutting road's cost: a sheet, N rectangles stored through the profile
// store (each appended to the element work file PRF3) and N cut statements
// in one cycle (each copying its range and writing its CL record), then the
// end statement.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/ambiente_bench.h"
#include "language/interpretador.h"
#include "language/parametros.h"
#include "profiles/perfis.h"
#include "technology/estado_cl.h"
#include "technology/executor_tecnologia.h"
#include "technology/interpretador_cl.h"
#include "model/documento.h"
#include "wiring/nova_sessao.h"

namespace {

Elemento reta(double x1, double y1, double x2, double y2) {
    Elemento e;
    e.tipo = tipoReta;
    const double c = std::hypot(x2 - x1, y2 - y1);
    e.x = (y2 - y1) / c;
    e.y = (x2 - x1) / c;
    e.raio = x1 * e.x - y1 * e.y;
    e.inicio = x1 * e.y + y1 * e.x;
    e.fim = x2 * e.y + y2 * e.x;
    return e;
}

Perfil retangulo(double x, double y) {
    Perfil p;
    p.elementos = {reta(x, y, x + 20, y), reta(x + 20, y, x + 20, y + 10), reta(x + 20, y + 10, x, y + 10),
                   reta(x, y + 10, x, y)};
    p.numElementos = 4;
    return p;
}

void executar(const std::string& texto) {
    LinhaPrograma linha;
    linha.texto = texto;
    interpretador.linhaAtual = linha;
    executarTecnologia(linha, 0);
}

void BM_CorteDeRetangulos(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("corte", "");
    const int32_t quantidade = static_cast<int32_t>(estado.range(0));
    for (auto _ : estado) {
        estado.PauseTiming();
        iniciarNovaSessao();
        estado.ResumeTiming();
        executar("BLANK, W5000, H5000, DP5");
        for (int32_t k = 1; k <= quantidade; ++k) {
            Perfil p = retangulo(25.0 * (k % 200), 15.0 * (k / 200));
            guardarPerfil(k, p, "PF");
        }
        executar("TOOL, D1.5, FR2000");
        for (int32_t k = 1; k <= quantidade; ++k) {
            // As the contour generator leaves it: the profile's own range.
            primeiroRegistroContorno = registrosPerfisPRF3[static_cast<size_t>(k)][0];
            ultimoRegistroContorno = registrosPerfisPRF3[static_cast<size_t>(k)][1];
            interpretador.comandoAtual = "CUT, PF" + std::to_string(k);
            analisarLinhaTecnologia();
            executarComandoCL(0);
        }
        executar("END");
        benchmark::DoNotOptimize(proximoRegistroCL);
        if (retornoCL != retornoFeito) estado.SkipWithError("the run failed");
    }
    estado.SetComplexityN(quantidade);
}
BENCHMARK(BM_CorteDeRetangulos)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

// Look-up of catalogued profiles by name: a bank of n entries read once, then
// n/10 PFCAT statements naming entries spread through it, each run as a whole
// program at n and 10n.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/ambiente_bench.h"
#include "statements/nesting/banco_perfis.h"
#include "windows/editor/execucao_programa.h"

namespace {

// A 10 x 10 square of four lines, as the bank keeps its elements.
Perfil quadrado() {
    Perfil p;
    p.elementos.clear();
    const double v[5][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    for (int k = 0; k < 4; ++k) {
        Elemento e;
        e.tipo = 2;
        const double dx = v[k + 1][0] - v[k][0], dy = v[k + 1][1] - v[k][1], c = std::hypot(dx, dy);
        e.x = dy / c;
        e.y = dx / c;
        e.raio = v[k][0] * e.x - v[k][1] * e.y;
        e.inicio = v[k][0] * e.y + v[k][1] * e.x;
        e.fim = v[k + 1][0] * e.y + v[k + 1][1] * e.x;
        p.elementos.push_back(e);
    }
    p.elementosAtivos = 4;
    p.elementos.emplace_back();
    return p;
}

void BM_PerfilDoBancoPorNome(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    ambiente_bench::instalar();
    {
        BancoPerfis banco;
        banco.nomeArquivo = "bench.kgf";
        banco.perfis.assign(static_cast<size_t>(n) + 1, quadrado());
        banco.nomes.assign(static_cast<size_t>(n) + 1, std::string(64, ' '));
        for (int32_t k = 0; k < n; ++k) banco.nomes[static_cast<size_t>(k)] = ajustarNomeBanco("Entry " + std::to_string(k));
        tipoDeBanco = bancoCatalogo;
        if (!gravarArquivoBanco(banco)) {
            estado.SkipWithError("the bank was not written");
            return;
        }
    }
    std::string programa = "BANPF = \"bench.kgf\"\r\nP1 = X0, Y0\r\n";
    for (int32_t k = 0; k < n / 10; ++k)
        programa += "PFCAT" + std::to_string(k + 1) + " = \"entry " + std::to_string((k * 7919) % n) + "\", P1\r\n";
    ambiente_bench::Instalacao instalacao("banco", programa);
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the program failed");
    estado.SetItemsProcessed(estado.iterations() * n / 10);
}
BENCHMARK(BM_PerfilDoBancoPorNome)->Arg(5000)->Arg(50000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

namespace {

// The explode form at n points: one catalogued square written as statements
// at the first point and repeated at the n - 1 others by one REPGEO line, the
// whole program run at n and 10n.
void BM_PerfilDoBancoExplodido(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    ambiente_bench::instalar();
    {
        BancoPerfis banco;
        banco.nomeArquivo = "explodir.kgf";
        Perfil q = quadrado();
        for (int32_t k = 0; k < q.elementosAtivos; ++k) q.elementos[static_cast<size_t>(k)].nome = "PF1";
        banco.perfis.assign(2, q);
        banco.nomes.assign(2, std::string(64, ' '));
        banco.nomes[0] = ajustarNomeBanco("Square");
        tipoDeBanco = bancoCatalogo;
        if (!gravarArquivoBanco(banco)) {
            estado.SkipWithError("the bank was not written");
            return;
        }
    }
    std::string programa = "BANPF = \"explodir.kgf\"\r\n";
    std::string pontos;
    for (int32_t k = 1; k <= n; ++k) {
        programa += "P" + std::to_string(k) + " = X" + std::to_string(20 * (k % 100)) + ", Y" +
                    std::to_string(20 * (k / 100)) + "\r\n";
        pontos += ", P" + std::to_string(k);
    }
    programa += "PFCAT1 = \"Square\"" + pontos + ", EXP\r\n";
    ambiente_bench::Instalacao instalacao("explodir", programa);
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the program failed");
    estado.SetItemsProcessed(estado.iterations() * n);
}

}  // namespace

BENCHMARK(BM_PerfilDoBancoExplodido)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

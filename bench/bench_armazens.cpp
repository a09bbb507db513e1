// Programs whose cost hangs on how the stores find numbers and sweep the
// temporaries (mirror images, loose and automatic profiles, geometric queries
// while tables grow, a high number in use, many profiles or sets), run at n
// and 10n through executarPrograma; and the memory one element costs.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/ambiente_bench.h"
#include "platform/arvore.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/indice_elementos.h"
#include "language/carga_programa.h"
#include "windows/editor/execucao_programa.h"
#include "model/documento.h"
#include "wiring/nova_sessao.h"

namespace {

using Gerador = std::function<std::string(int32_t)>;

std::string num(int64_t v) { return std::to_string(v); }

// Runs the generated program once per iteration.
void rodar(benchmark::State& estado, const Gerador& gerar) {
    ambiente_bench::Instalacao instalacao("armazens", gerar(static_cast<int32_t>(estado.range(0))));
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the generated program failed");
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

std::string linhasHorizontais(int32_t n) {
    std::string t;
    for (int32_t i = 1; i <= n; ++i) t += "L" + num(i) + " = X0, Y" + num(i) + ", X10, Y" + num(i) + "\r\n";
    return t;
}

// n lines, then one mirror of them all: each image takes the first free line.
void BM_EspelharTodas(benchmark::State& estado) {
    rodar(estado, [](int32_t n) { return linhasHorizontais(n) + "MIRROR, MY, L1, TO, L" + num(n) + "\r\n"; });
}

// n rectangles stored as loose lines (four first free numbers each).
void BM_PerfisSoltos(benchmark::State& estado) {
    rodar(estado, [](int32_t n) {
        std::string t;
        for (int32_t i = 0; i < n; ++i) t += "PF0, RET, B20, H10, X" + num(i) + ", Y0\r\n";
        return t;
    });
}

// n rectangles under automatic profile numbers.
void BM_PerfisAutomaticos(benchmark::State& estado) {
    rodar(estado, [](int32_t n) {
        std::string t;
        for (int32_t i = 0; i < n; ++i) t += "PF, RET, B20, H10, X" + num(i) + ", Y0\r\n";
        return t;
    });
}

// Points growing, with a geometric query (a temporary point) every other line.
void BM_ConsultasComPontos(benchmark::State& estado) {
    rodar(estado, [](int32_t n) {
        std::string t = "L1 = X0, Y0, X10, Y0\r\n";
        for (int32_t i = 1; i <= n; i += 2)
            t += "P" + num(i) + " = X" + num(i) + ", Y1\r\nP" + num(i + 1) + " = (PM,L1)\r\n";
        return t;
    });
}

// One point numbered 900000, then n query lines.
void BM_ConsultasAposPontoAlto(benchmark::State& estado) {
    rodar(estado, [](int32_t n) {
        std::string t = "P900000 = X1, Y1\r\nL1 = X0, Y0, X10, Y0\r\n";
        for (int32_t i = 1; i <= n; ++i) t += "P" + num(i) + " = (PM,L1)\r\n";
        return t;
    });
}

// n/4 profiles (or sets), then n point lines.
std::string pontosAposObjetos(int32_t n, const std::string& inicio, const std::function<std::string(int32_t)>& objeto) {
    std::string t = inicio;
    for (int32_t i = 1; i <= n / 4; ++i) t += objeto(i) + "\r\n";
    for (int32_t i = 2; i <= n; ++i) t += "P" + num(i) + " = X" + num(i) + ", Y0\r\n";
    return t;
}

void BM_PontosAposPerfis(benchmark::State& estado) {
    rodar(estado, [](int32_t n) {
        return pontosAposObjetos(n, "P1 = X0, Y0\r\n",
                                 [](int32_t i) { return "PF" + num(i) + ", RET, B20, H10, X0, Y0"; });
    });
}

void BM_PontosAposConjuntos(benchmark::State& estado) {
    rodar(estado, [](int32_t n) {
        return pontosAposObjetos(n, "P1 = X0, Y0\r\n",
                                 [](int32_t i) { return "SET" + num(i) + " = RET, P1, B20, H10, A90"; });
    });
}

// Profile 1000000 in use, then n point lines.
void BM_PontosAposPerfilAlto(benchmark::State& estado) {
    rodar(estado, [](int32_t n) {
        std::string t = "PF1000000, RET, B20, H10, X0, Y0\r\n";
        for (int32_t i = 1; i <= n; ++i) t += "P" + num(i) + " = X" + num(i) + ", Y0\r\n";
        return t;
    });
}

BENCHMARK(BM_EspelharTodas)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerfisSoltos)->Arg(2500)->Arg(25000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PerfisAutomaticos)->Arg(2500)->Arg(25000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultasComPontos)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConsultasAposPontoAlto)->Arg(100)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PontosAposPerfis)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PontosAposConjuntos)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PontosAposPerfilAlto)->Arg(200)->Arg(2000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap bytes that `guardar` leaves in use, from a cleared document.
double bytesGuardados(const std::function<void()>& guardar) {
    limparDocumento(documentoAtual);
    malloc_trim(0);
    const size_t antes = ambiente_bench::bytesEmUso();
    guardar();
    const double usados = static_cast<double>(ambiente_bench::bytesEmUso() - antes);
    limparDocumento(documentoAtual);
    return usados;
}

// Heap bytes per stored element: n points stored one after the other (the
// table grows as a program makes it grow).
void BM_BytesPorElemento(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    ambiente_bench::Instalacao instalacao("armazens", "");
    double porElemento = 0;
    for (auto _ : estado) {
        porElemento = bytesGuardados([n] {
            for (int32_t i = 1; i <= n; ++i) {
                Elemento e = criarPontoXY(i, 0);
                e.marca = i;
                guardarPonto(e, false);
            }
        }) / n;
    }
    estado.counters["bytes_por_elemento"] = porElemento;
}
BENCHMARK(BM_BytesPorElemento)->Arg(600000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap bytes the box index takes per line slot: n short lines stored, then
// the first query, which files every slot (the time gives the growth from n
// to 10n of storing and filing).
void BM_BytesIndicePorSlot(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    ambiente_bench::Instalacao instalacao("armazens", "");
    double porSlot = 0;
    for (auto _ : estado) {
        limparDocumento(documentoAtual);
        for (int32_t i = 1; i <= n; ++i) {
            Elemento l;
            l.y = 1;
            l.raio = (i % 1000) * 3.0;
            l.inicio = (i / 1000) * 12.0;
            l.fim = l.inicio + 10;
            l.marca = i;
            guardarReta(l, false);
        }
        indiceElementos::esquecer();
        malloc_trim(0);
        const size_t antes = ambiente_bench::bytesEmUso();
        std::vector<int32_t> retas, circulos;
        indiceElementos::procurar(0, 0, 1, 1, retas, circulos);
        porSlot = static_cast<double>(ambiente_bench::bytesEmUso() - antes) / n;
        indiceElementos::esquecer();
        limparDocumento(documentoAtual);
    }
    estado.counters["bytes_por_slot"] = porSlot;
}
BENCHMARK(BM_BytesIndicePorSlot)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap bytes per node of a document tree holding one node per statement: n
// point nodes under their group, each with its icon, link and check, as a
// program's run adds them; the time gives the growth from n to 10n.
void BM_BytesPorNoArvore(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    double porNo = 0;
    for (auto _ : estado) {
        malloc_trim(0);
        const size_t antes = ambiente_bench::bytesEmUso();
        {
            plataforma::Arvore arvore;
            arvore.adicionar("", "p", "Points");
            for (int32_t i = 1; i <= n; ++i) {
                const std::string chave = "P" + std::to_string(i);
                const int no = arvore.adicionar("p", chave, chave, "PXY");
                arvore.definirVinculo(no, {plataforma::TipoNo::linhaGeometria, i});
                arvore.definirMarcado(no, true);
            }
            porNo = static_cast<double>(ambiente_bench::bytesEmUso() - antes) / n;
            benchmark::DoNotOptimize(arvore.contar());
        }
    }
    estado.counters["bytes_por_no"] = porNo;
}
BENCHMARK(BM_BytesPorNoArvore)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap bytes per line of a program of n point statements split into its line
// records, as loading the program file does: each line's record and its text;
// the time gives the growth from n to 10n.
void BM_BytesPorLinhaPrograma(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string texto;
    for (int32_t i = 1; i <= n; ++i) texto += "P" + num(i) + " = X" + num(i % 997) + ", Y" + num((i * 7) % 991) + "\n";
    double porLinha = 0;
    for (auto _ : estado) {
        malloc_trim(0);
        const size_t antes = ambiente_bench::bytesEmUso();
        {
            Programa programa;
            separarLinhasPrograma(texto, programa);
            porLinha = static_cast<double>(ambiente_bench::bytesEmUso() - antes) / n;
            if (programa.ultimaLinha < n) estado.SkipWithError("lines missing");
        }
    }
    estado.counters["bytes_por_linha"] = porLinha;
}
BENCHMARK(BM_BytesPorLinhaPrograma)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The same lines split from a shared text, as the editor's load does: the
// records view their texts in place, so this is the records alone.
void BM_BytesPorLinhaProgramaVista(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    auto texto = std::make_shared<std::string>();
    for (int32_t i = 1; i <= n; ++i) *texto += "P" + num(i) + " = X" + num(i % 997) + ", Y" + num((i * 7) % 991) + "\n";
    double porLinha = 0;
    for (auto _ : estado) {
        malloc_trim(0);
        const size_t antes = ambiente_bench::bytesEmUso();
        {
            Programa programa;
            separarLinhasPrograma(std::shared_ptr<const std::string>(texto), programa);
            porLinha = static_cast<double>(ambiente_bench::bytesEmUso() - antes) / n;
            if (programa.ultimaLinha < n) estado.SkipWithError("lines missing");
        }
    }
    estado.counters["bytes_por_linha"] = porLinha;
}
BENCHMARK(BM_BytesPorLinhaProgramaVista)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap bytes that P1000000, L1000000 and C1000000 alone take.
void BM_BytesNumeroAlto(benchmark::State& estado) {
    ambiente_bench::Instalacao instalacao("armazens", "");
    double mb = 0;
    for (auto _ : estado) {
        mb = bytesGuardados([] {
            Elemento p = criarPontoXY(1, 1);
            p.marca = limiteElementos;
            guardarPonto(p, false);
            Elemento l;
            l.y = 1;
            l.fim = 10;
            l.marca = limiteElementos;
            guardarReta(l, false);
            Elemento c = criarPontoXY(0, 0);
            c.raio = 5;
            c.marca = limiteElementos;
            guardarCirculo(c, true, false);
        }) / (1024.0 * 1024.0);
    }
    estado.counters["MiB"] = mb;
}
BENCHMARK(BM_BytesNumeroAlto)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

// Booleans of long lists as the SUM statement combines them (a row of 100 to
// 1,000 overlapping slotted circles, the same of squares), the hatching of a
// sheet with 300 to 30,000 islands as the HACH statement builds its boundary
// and lines, the same over a sheet that grows with its 1,000 to 100,000
// holes, and the hatching of a sheet-size profile at spacing 1. Where
// Clipper is installed, the same slotted circles flattened to polygons are
// united by it all at once, the yardstick for our own union.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "apoio_bench.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/perfis.h"
#include "statements/profiles/booleanas.h"
#include "statements/profiles/hachura.h"

#ifdef ORVANE_COM_CLIPPER
#include <clipper.hpp>
#endif

namespace {

constexpr double pi = 3.14159265358979;

// A counter-clockwise circle of radius 5 round (cx, 0) with a slot 3.4 wide
// cut into its right side to 1 mm from the centre.
Perfil circuloComRanhura(double cx) {
    const double a = 20 * pi / 180;
    Elemento arco = arcoBench(5, a, 2 * pi - a);
    arco.x = cx;
    const double xb = cx + 5 * std::cos(a), yb = 5 * std::sin(a);
    Perfil p;
    p.elementos = {arco, retaBench(xb, -yb, cx + 1, -yb), retaBench(cx + 1, -yb, cx + 1, yb),
                   retaBench(cx + 1, yb, xb, yb)};
    p.elementosAtivos = 4;
    return p;
}

// A square with its lower left corner at (x, y), clockwise when asked.
Perfil quadrado(double x, double y, double lado, bool horario) {
    if (horario) return poligonoBench({{x, y}, {x, y + lado}, {x + lado, y + lado}, {x + lado, y}});
    return poligonoBench({{x, y}, {x + lado, y}, {x + lado, y + lado}, {x, y + lado}});
}

void unir(benchmark::State& estado, const std::vector<OperandoBooleano>& lista) {
    Perfil r;
    for (auto _ : estado) {
        combinarListaBooleana(lista, r);
        benchmark::DoNotOptimize(r.elementosAtivos);
    }
    estado.counters["elementos"] = r.elementosAtivos;
    estado.SetComplexityN(static_cast<int64_t>(lista.size()));
}

// PF1001, SUM, PF1, ..., PF1000 over slotted circles 7 mm apart: each
// overlaps the next.
void BM_UniaoCirculosComRanhura(benchmark::State& estado) {
    std::vector<OperandoBooleano> lista;
    for (int64_t i = 0; i < estado.range(0); ++i) lista.push_back({circuloComRanhura(7.0 * static_cast<double>(i)), 1});
    unir(estado, lista);
}
BENCHMARK(BM_UniaoCirculosComRanhura)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

#ifdef ORVANE_COM_CLIPPER
// The slotted circle of circuloComRanhura as Clipper's integer polygon: the
// arc flattened to chords within 0.001 mm of it, coordinates in units of
// 0.0001 mm.
ClipperLib::Path circuloComRanhuraClipper(double cx) {
    constexpr double escala = 1e4, raio = 5, desvio = 0.001;
    const double a = 20 * pi / 180;
    const double passoMaximo = 2 * std::acos(1 - desvio / raio);
    const int32_t passos = static_cast<int32_t>(std::ceil((2 * pi - 2 * a) / passoMaximo));
    ClipperLib::Path p;
    const auto ponto = [&p](double x, double y) {
        p.emplace_back(static_cast<ClipperLib::cInt>(std::llround(x * escala)),
                       static_cast<ClipperLib::cInt>(std::llround(y * escala)));
    };
    for (int32_t k = 0; k <= passos; ++k) {
        const double t = a + (2 * pi - 2 * a) * k / passos;
        ponto(cx + raio * std::cos(t), raio * std::sin(t));
    }
    const double yb = raio * std::sin(a);
    ponto(cx + 1, -yb);
    ponto(cx + 1, yb);
    return p;
}

// Clipper's union of the same row of slotted circles, all at once.
void BM_UniaoCirculosComRanhuraClipper(benchmark::State& estado) {
    ClipperLib::Paths lista;
    for (int64_t i = 0; i < estado.range(0); ++i) lista.push_back(circuloComRanhuraClipper(7.0 * static_cast<double>(i)));
    ClipperLib::Paths r;
    for (auto _ : estado) {
        ClipperLib::Clipper c;
        c.AddPaths(lista, ClipperLib::ptSubject, true);
        c.Execute(ClipperLib::ctUnion, r, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        benchmark::DoNotOptimize(r.size());
    }
    size_t vertices = 0;
    for (const auto& p : r) vertices += p.size();
    estado.counters["vertices"] = static_cast<double>(vertices);
    estado.counters["poligonos"] = static_cast<double>(r.size());
    estado.SetComplexityN(estado.range(0));
}
BENCHMARK(BM_UniaoCirculosComRanhuraClipper)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();
#endif

// The same over squares of side 10, 7 mm apart.
void BM_UniaoQuadradosEmFila(benchmark::State& estado) {
    std::vector<OperandoBooleano> lista;
    for (int64_t i = 0; i < estado.range(0); ++i) lista.push_back({quadrado(7.0 * static_cast<double>(i), 0, 10, false), 1});
    unir(estado, lista);
}
BENCHMARK(BM_UniaoQuadradosEmFila)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity();

// HACH, PF1, PFI2, ..., PFIn+1: a 2000 x 1000 sheet less n islands of 8 x 8
// in rows across it, hatched at spacing 10.
void BM_HachuraComIlhas(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    const int32_t colunas = static_cast<int32_t>(std::ceil(std::sqrt(2.0 * n)));
    const int32_t linhas = (n + colunas - 1) / colunas;
    std::vector<OperandoBooleano> lista = {{quadrado(0, 0, 2000, false), 1}};
    lista[0].perfil = poligonoBench({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    for (int32_t k = 0; k < n; ++k) {
        const double x = 2000.0 * (k % colunas + 1) / (colunas + 1), y = 1000.0 * (k / colunas + 1) / (linhas + 1);
        lista.push_back({quadrado(x - 4, y - 4, 8, true), -1});
    }
    Perfil r;
    for (auto _ : estado) {
        combinarListaBooleana(lista, r);
        r.tipoHachura = 1;
        r.passoHachura = 10;
        calcularLinhasHachura(r);
        benchmark::DoNotOptimize(r.auxiliaresAtivos);
    }
    estado.counters["elementos"] = r.elementosAtivos;
    estado.counters["linhas"] = r.auxiliaresAtivos;
    estado.SetComplexityN(n);
}
BENCHMARK(BM_HachuraComIlhas)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond)->Complexity();

// A sheet as a user lays out n holes: square holes of 8 x 8 and round holes
// of diameter 8 in turn on a 20 mm grid, about as many columns as rows, the
// sheet 10 mm round the grid, so that it grows with the holes and their
// density stays the same. Each hole is drawn counter-clockwise and turned as
// the HACH statement turns its islands.
std::vector<OperandoBooleano> chapaComFurosEmGrade(int32_t n) {
    constexpr double entre = 20;
    const int32_t colunas = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(n))));
    const int32_t linhas = (n + colunas - 1) / colunas;
    std::vector<OperandoBooleano> lista;
    lista.reserve(static_cast<size_t>(n) + 1);
    lista.push_back({quadrado(0, 0, 1, false), 1});
    lista[0].perfil = poligonoBench({{0, 0}, {entre * colunas, 0}, {entre * colunas, entre * linhas}, {0, entre * linhas}});
    for (int32_t k = 0; k < n; ++k) {
        const double x = entre * (k % colunas) + entre / 2, y = entre * (k / colunas) + entre / 2;
        Perfil furo;
        if (k % 2 == 0) {
            furo = quadrado(x - 4, y - 4, 8, false);
        } else {
            Elemento baixo = arcoBench(4, pi, 2 * pi), cima = arcoBench(4, 0, pi);
            baixo.x = cima.x = x;
            baixo.y = cima.y = y;
            furo.elementos = {baixo, cima};
            furo.elementosAtivos = 2;
        }
        if (calcularAreaPerfil(furo) > 0) inverterSentidoPerfil(furo);
        lista.push_back({std::move(furo), -1});
    }
    return lista;
}

// HACH, PF1, PFI2, ..., PFIn+1 over that sheet at 45 degrees and spacing 5:
// the islands and the sheet's side grow together, the hatch lines as the
// square root of n, and each line crosses about a row of holes. With
// `comIlhas` each run takes the holes out of the sheet too, as the statement
// does; without, it hatches the sheet they left. A `deslocamento` other than
// 0 offsets the boundary's loops first (HACH, ..., OFFSET d).
void hachurarFurosEmGrade(benchmark::State& estado, bool comIlhas, double deslocamento = 0) {
    const std::vector<OperandoBooleano> lista = chapaComFurosEmGrade(static_cast<int32_t>(estado.range(0)));
    Perfil r;
    if (!comIlhas) combinarListaBooleana(lista, r);
    for (auto _ : estado) {
        if (comIlhas) combinarListaBooleana(lista, r);
        if (deslocamento != 0) {
            Perfil paralelo;
            calcularParaleloDosLacos(r, deslocamento, false, paralelo);
            r.elementosAtivos = paralelo.elementosAtivos;
            r.elementos = std::move(paralelo.elementos);
        }
        r.tipoHachura = 1;
        r.anguloHachura = pi / 4;
        r.passoHachura = 5;
        calcularLinhasHachura(r);
        benchmark::DoNotOptimize(r.auxiliaresAtivos);
    }
    estado.counters["elementos"] = r.elementosAtivos;
    estado.counters["linhas"] = r.auxiliaresAtivos;
    estado.SetComplexityN(estado.range(0));
}
void BM_HachuraFurosEmGrade(benchmark::State& estado) { hachurarFurosEmGrade(estado, true); }
BENCHMARK(BM_HachuraFurosEmGrade)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();
// HACH, PF1, PFI2, ..., PFIn+1, OFFSET-1.
void BM_HachuraFurosEmGradeComOffset(benchmark::State& estado) { hachurarFurosEmGrade(estado, true, -1); }
BENCHMARK(BM_HachuraFurosEmGradeComOffset)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
// The hatch lines alone. The set-up takes the holes out once, and that costs
// more than the lines: count the lines' instructions alone with callgrind's
// --toggle-collect='calcularLinhasHachura(Perfil&)'.
void BM_LinhasHachuraFurosEmGrade(benchmark::State& estado) { hachurarFurosEmGrade(estado, false); }
BENCHMARK(BM_LinhasHachuraFurosEmGrade)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_HachuraChapa(benchmark::State& estado) {
    Perfil p;
    p.elementos = {retaBench(0, 0, 2000, 0), retaBench(2000, 0, 2000, 1000), retaBench(2000, 1000, 0, 1000),
                   retaBench(0, 1000, 0, 0)};
    p.elementosAtivos = 4;
    p.tipoHachura = 1;
    p.passoHachura = 1;
    for (auto _ : estado) {
        calcularLinhasHachura(p);
        benchmark::DoNotOptimize(p.auxiliaresAtivos);
    }
    estado.counters["linhas"] = p.auxiliaresAtivos;
}
BENCHMARK(BM_HachuraChapa)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

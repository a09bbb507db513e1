// The profiles of an imported drawing (`DXF, "file", GPF`) at n and 10n
// outlines: each outline a plate of three lines and a rounded corner, its
// lines drawn every which way, with a round hole inside; the statement reads
// the drawing, trims it and chains every outline and hole into a profile.
// Beside them, drawings of curves flattened by a CAD program (a closed
// polyline of 250 short sides round a hole of a circle each) read alone and
// with GPF, so that the profiles' share can be set against the read's; and
// square plates in rows whose sides share carriers, as aligned parts do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "bench/ambiente_bench.h"
#include "bench/entidades_dxf_bench.h"
#include "model/documento.h"
#include "platform/roteiro.h"
#include "windows/editor/execucao_programa.h"

namespace {

using dxf_bench::linha;
using dxf_bench::numero;
using dxf_bench::par;

void arco(std::string& t, double x, double y, double r, double a1, double a2) {
    par(t, 0, r > 0 && a2 > a1 + 359 ? "CIRCLE" : "ARC");
    par(t, 8, "0");
    par(t, 10, numero(x));
    par(t, 20, numero(y));
    par(t, 40, numero(r));
    if (a2 <= a1 + 359) {
        par(t, 50, numero(a1));
        par(t, 51, numero(a2));
    }
}

// n plates 20 by 12 on a grid of 30 by 20, the top right corner rounded
// with radius 4, a hole of radius 2 in the middle; the entities are written
// hole first and the sides in an order and direction that change from
// plate to plate, so that the chaining has to look for each next piece.
std::string desenho(int32_t n) {
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    for (int32_t k = 0; k < n; ++k) {
        const double x = 30.0 * (k % 40), y = 20.0 * (k / 40);
        arco(t, x + 10, y + 6, 2, 0, 360);
        if (k % 2) {
            linha(t, x + 20, y + 8, x + 20, y);
            linha(t, x, y, x + 20, y);
            arco(t, x + 16, y + 8, 4, 0, 90);
            linha(t, x, y + 12, x + 16, y + 12);
            linha(t, x, y, x, y + 12);
        } else {
            linha(t, x + 16, y + 12, x, y + 12);
            arco(t, x + 16, y + 8, 4, 0, 90);
            linha(t, x, y + 12, x, y);
            linha(t, x + 20, y, x + 20, y + 8);
            linha(t, x + 20, y, x, y);
        }
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

// The import of `desenho` run once an iteration; every outline it holds
// (`perfis`, when the profiles are made) must become a profile. `itens` are
// counted for each run.
void medirImportacao(benchmark::State& estado, const char* nome, const std::string& desenho, bool comPerfis,
                     int32_t perfis, int64_t itens, const std::string& depois = "") {
    const ambiente_bench::ImportacaoDXF importacao(nome, desenho, comPerfis, depois);
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the program failed");
    if (comPerfis && documentoAtual.maiorNumeroPerfil != perfis) estado.SkipWithError("not every outline became a profile");
    estado.counters["perfis"] = documentoAtual.maiorNumeroPerfil;
    estado.SetItemsProcessed(estado.iterations() * itens);
}

// Every plate and every hole is a profile.
void BM_PerfisDeDesenhoImportado(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    medirImportacao(estado, "placas", desenho(n), true, 2 * n, n);
}
BENCHMARK(BM_PerfisDeDesenhoImportado)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

// One plate with n holes, as a user's plate grows with its holes: a plate
// of four sides and four rounded corners round a grid of holes 10 apart,
// circles of radius 3 and hexagons 6 across in turn, their coordinates
// written to 4 decimals as many CAD programs write them. Imported with GPF
// and cut with a kerf: the cut tells each hole from the plate by the whole
// outline (every hole's points weighed against the plate's), and the
// import weighs the outlines that come near each other.
std::string placaComFuros(int32_t n) {
    const auto quatro = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.4f", v);
        return std::string(b);
    };
    const int32_t colunas = std::max(1, static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(n)))));
    const int32_t linhas = (n + colunas - 1) / colunas;
    const double largura = 10.0 * colunas + 10, altura = 10.0 * linhas + 10, r = 4;
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    linha(t, r, 0, largura - r, 0);
    arco(t, largura - r, r, r, 270, 360);
    linha(t, largura, r, largura, altura - r);
    arco(t, largura - r, altura - r, r, 0, 90);
    linha(t, largura - r, altura, r, altura);
    arco(t, r, altura - r, r, 90, 180);
    linha(t, 0, altura - r, 0, r);
    arco(t, r, r, r, 180, 270);
    for (int32_t k = 0; k < n; ++k) {
        // Centres off the grid by a few thousandths, as drawn by hand.
        const double x = 10.0 + 10.0 * (k % colunas) + 0.0037 * (k % 7), y = 10.0 + 10.0 * (k / colunas) + 0.0029 * (k % 5);
        if (k % 2 == 0) {
            par(t, 0, "CIRCLE");
            par(t, 8, "0");
            par(t, 10, quatro(x));
            par(t, 20, quatro(y));
            par(t, 40, quatro(3));
            continue;
        }
        par(t, 0, "LWPOLYLINE");
        par(t, 8, "0");
        par(t, 90, "6");
        par(t, 70, "1");
        for (int32_t j = 0; j < 6; ++j) {
            par(t, 10, quatro(x + 3 * std::cos(M_PI * j / 3)));
            par(t, 20, quatro(y + 3 * std::sin(M_PI * j / 3)));
        }
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

// The plate and every hole a profile, and all of them cut.
void BM_PlacaComFurosCortada(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    medirImportacao(estado, "placa_furos", placaComFuros(n), true, n + 1, n,
                    "TOOL, D1, LASER\r\nCUT1 = ALL, OFF0.5, RGT\r\n");
}
BENCHMARK(BM_PlacaComFurosCortada)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// n long diagonal parts side by side, whose boxes all overlap, and between
// each two a small square of LINEs whose ends stop 0.02 short of the next
// side: the import leaves every line out (its ends do not meet) and keeps
// each square as an outline left out, which the cut keeps its paths clear
// of. Coordinates to 4 decimals. Every part is a profile, and every part is
// cut: the squares lie farther than half the kerf from every path.
std::string diagonaisComQuadradosSoltos(int32_t n) {
    const auto quatro = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.4f", v);
        return std::string(b);
    };
    const double comprimento = 3.0 * n, meio = comprimento / 2, falta = 0.02;
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    for (int32_t k = 0; k < n; ++k) {
        const double x = 3.0 * k;
        par(t, 0, "LWPOLYLINE");
        par(t, 8, "0");
        par(t, 90, "4");
        par(t, 70, "1");
        for (const auto& [px, py] : {std::pair{x, 0.0}, {x + 1, 0.0}, {x + 1 + comprimento, comprimento}, {x + comprimento, comprimento}}) {
            par(t, 10, quatro(px));
            par(t, 20, quatro(py));
        }
        const double qx = x + 1.8 + meio, qy = meio;
        const double cantos[4][2] = {{qx, qy}, {qx + 0.4, qy}, {qx + 0.4, qy + 0.4}, {qx, qy + 0.4}};
        for (int32_t j = 0; j < 4; ++j) {
            const double* a = cantos[j];
            const double* b = cantos[(j + 1) % 4];
            const double dx = (b[0] - a[0]) / 0.4, dy = (b[1] - a[1]) / 0.4;
            par(t, 0, "LINE");
            par(t, 8, "0");
            par(t, 10, quatro(a[0]));
            par(t, 20, quatro(a[1]));
            par(t, 11, quatro(b[0] - falta * dx));
            par(t, 21, quatro(b[1] - falta * dy));
        }
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

// The drawing of n items imported and cut with a kerf of 0.2; the import
// must keep `deixados` outlines left out. The cut stores its copies of those
// outlines as profiles of its own, so the parts are counted by the cut's
// records: one contour each.
void cortarComDeixados(benchmark::State& estado, const char* nome, const std::string& desenho, size_t deixados) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    const ambiente_bench::ImportacaoDXF importacao(nome, desenho, true, "TOOL, D0.2, LASER\r\nCUT1 = ALL, OFF0.1, RGT\r\n");
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the program failed");
    if (documentoAtual.contornosDeixados.size() != deixados)
        estado.SkipWithError("not every outline left out was kept as one");
    estado.SetItemsProcessed(estado.iterations() * n);
}

void BM_DiagonaisCortadasJuntoDeQuadradosSoltos(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    cortarComDeixados(estado, "diagonais_soltos", diagonaisComQuadradosSoltos(n), static_cast<size_t>(n));
}
BENCHMARK(BM_DiagonaisCortadasJuntoDeQuadradosSoltos)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// n plates of LINEs on a grid, each split by a divider, every line stopping
// 0.0125 short of its corners at both ends (so that the ends at each corner,
// three where the divider meets a side, all miss each other), a part in
// each plate's first cell and one beside it nearer than the kerf allows,
// with a U of three such LINEs on its far side, the legs ending on it: the
// import leaves every line out and keeps each plate's two cells and each
// U closed along the part's side as outlines left out, and the cut leaves
// out both parts of every plate, naming them, and cuts one part far off.
// Coordinates to 4 decimals.
std::string placasComDivisoriasSoltas(int32_t n) {
    const auto quatro = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.4f", v);
        return std::string(b);
    };
    constexpr double falta = 0.0125, lado = 4;
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    const auto linha = [&](double x0, double y0, double x1, double y1) {
        const double c = std::hypot(x1 - x0, y1 - y0), ux = (x1 - x0) / c, uy = (y1 - y0) / c;
        par(t, 0, "LINE");
        par(t, 8, "0");
        par(t, 10, quatro(x0 + falta * ux));
        par(t, 20, quatro(y0 + falta * uy));
        par(t, 11, quatro(x1 - falta * ux));
        par(t, 21, quatro(y1 - falta * uy));
    };
    const auto quadrado = [&](double x, double y, double l) {
        par(t, 0, "LWPOLYLINE");
        par(t, 8, "0");
        par(t, 90, "4");
        par(t, 70, "1");
        for (const auto& [px, py] : {std::pair{x, y}, {x + l, y}, {x + l, y + l}, {x, y + l}}) {
            par(t, 10, quatro(px));
            par(t, 20, quatro(py));
        }
    };
    const int32_t porFila = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(n))));
    for (int32_t k = 0; k < n; ++k) {
        // Slightly off the grid's round numbers, as drawn.
        const double qx = 7.0 * (k % porFila) + 0.0137 * (k % 7), qy = 7.0 * (k / porFila) + 0.0071 * (k % 5);
        const double cantos[6][2] = {{qx, qy},        {qx + lado / 2, qy},        {qx + lado, qy},
                                     {qx + lado, qy + lado}, {qx + lado / 2, qy + lado}, {qx, qy + lado}};
        for (int32_t j = 0; j < 6; ++j) linha(cantos[j][0], cantos[j][1], cantos[(j + 1) % 6][0], cantos[(j + 1) % 6][1]);
        linha(qx + lado / 2, qy, qx + lado / 2, qy + lado);
        quadrado(qx + 0.5, qy + 1, 1);
        quadrado(qx + lado + 0.05, qy + 1, 1);
        // A U of three LINEs on the right side of the part beside the plate,
        // its legs from the side, its corners missing.
        const double ux = qx + lado + 1.05;
        linha(ux - falta, qy + 1.2, ux + 0.3, qy + 1.2);
        linha(ux + 0.3, qy + 1.2, ux + 0.3, qy + 1.8);
        linha(ux + 0.3, qy + 1.8, ux - falta, qy + 1.8);
    }
    // A part far off, which the cut takes.
    quadrado(-100, -100, 10);
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

// Each plate's two cells and each U are kept as outlines left out.
void BM_PlacasDeLinhasSoltasComDivisoria(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    cortarComDeixados(estado, "placas_divisorias", placasComDivisoriasSoltas(n), static_cast<size_t>(3 * n));
}
BENCHMARK(BM_PlacasDeLinhasSoltasComDivisoria)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// n outlines of 250 short sides each (a wavy oval some 190 by 120, as a
// spline flattened by a CAD program), each round a circle, on a grid.
std::string desenhoAchatado(int32_t n) {
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    constexpr int lados = 250;
    for (int32_t k = 0; k < n; ++k) {
        const double x = 300.0 * (k % 20) + 100, y = 300.0 * (k / 20) + 100;
        par(t, 0, "LWPOLYLINE");
        par(t, 8, "0");
        par(t, 90, std::to_string(lados));
        par(t, 70, "1");
        for (int j = 0; j < lados; ++j) {
            const double a = 2 * M_PI * j / lados;
            par(t, 10, numero(x + 80 * std::cos(a) * (1 + 0.2 * std::sin(3 * a))));
            par(t, 20, numero(y + 60 * std::sin(a)));
        }
        arco(t, x, y, 10, 0, 360);
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

void executarDesenhoAchatado(benchmark::State& estado, bool perfis) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    medirImportacao(estado, "achatado", desenhoAchatado(n), perfis, 2 * n, int64_t{n} * 251);
}

// The drawing read alone, the measure GPF is set against.
void BM_DesenhoAchatadoLido(benchmark::State& estado) { executarDesenhoAchatado(estado, false); }
BENCHMARK(BM_DesenhoAchatadoLido)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_PerfisDeDesenhoAchatado(benchmark::State& estado) { executarDesenhoAchatado(estado, true); }
BENCHMARK(BM_PerfisDeDesenhoAchatado)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

// One outline that cannot close: a zigzag of n LINEs, its middle one written
// first, so that the chaining starts there, meets the far end, and runs the
// whole outline once more from that end back to the other.
std::string zigueZague(int32_t n) {
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    const auto lado = [&t](int32_t i) { linha(t, 3.0 * i, 5.0 * (i % 2), 3.0 * (i + 1), 5.0 * ((i + 1) % 2)); };
    lado(n / 2);
    for (int32_t i = 0; i < n; ++i)
        if (i != n / 2) lado(i);
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

// An import of a drawing whose outlines are all named in the import's box,
// once a run, and none made a profile (`erro` says otherwise).
void importarSemPerfis(benchmark::State& estado, const char* nome, const std::string& texto, const char* erro) {
    const ambiente_bench::ImportacaoDXF importacao(nome, texto);
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    int32_t resultado = 0;
    for (auto _ : estado) resultado |= executarPrograma(-1, false).emDecimos();
    if (resultado != 0) estado.SkipWithError("the program failed");
    for (int32_t k = 1; k <= documentoAtual.maiorNumeroPerfil; ++k)
        if (documentoAtual.tabelaPerfis[static_cast<size_t>(k)].elementosAtivos > 0) estado.SkipWithError(erro);
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}

void BM_PerfisDeOutlineAberto(benchmark::State& estado) {
    importarSemPerfis(estado, "zigue", zigueZague(static_cast<int32_t>(estado.range(0))), "an open outline became a profile");
}
BENCHMARK(BM_PerfisDeOutlineAberto)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// n pairs of squares of LINEs on a grid, each pair crossing: every outline
// is weighed against the others near it for crossings, runs along each
// other and corners on a side, and every square is named, none a profile.
std::string paresCruzados(int32_t n) {
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    const auto quadrado = [&t](double x1, double y1, double x2, double y2) {
        linha(t, x1, y1, x2, y1);
        linha(t, x2, y1, x2, y2);
        linha(t, x2, y2, x1, y2);
        linha(t, x1, y2, x1, y1);
    };
    for (int32_t k = 0; k < n; ++k) {
        // Each pair a little higher than the one before in its row, and
        // each row a little to the right of the one below, so that no two
        // pairs' sides share a carrier for the clean-up to merge (the merge
        // weighs every two lines of one carrier).
        const double x = 30.0 * (k % 40) + 0.25 * (k / 40), y = 30.0 * (k / 40) + 0.25 * (k % 40);
        quadrado(x, y, x + 10, y + 10);
        quadrado(x + 5, y + 5, x + 15, y + 15);
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

// n square plates 10 by 10 in ten rows, each row n/10 plates 5 apart: the
// plates of a row share the carriers of their top and bottom sides, those
// of a column the carriers of their left and right sides, as the parts of
// a user's drawing aligned in rows do. The import's merge of overlaps looks
// at every line against those of its carrier that may reach it.
std::string pecasAlinhadas(int32_t n) {
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    const int32_t colunas = std::max(1, n / 10);
    for (int32_t k = 0; k < n; ++k) {
        const double x = 15.0 * (k % colunas), y = 15.0 * (k / colunas);
        linha(t, x, y, x + 10, y);
        linha(t, x + 10, y, x + 10, y + 10);
        linha(t, x + 10, y + 10, x, y + 10);
        linha(t, x, y + 10, x, y);
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

void BM_PerfisDeContornosCruzados(benchmark::State& estado) {
    importarSemPerfis(estado, "cruzados", paresCruzados(static_cast<int32_t>(estado.range(0))),
                      "a crossing outline became a profile");
}
BENCHMARK(BM_PerfisDeContornosCruzados)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

void BM_PerfisDePecasAlinhadas(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    medirImportacao(estado, "alinhadas", pecasAlinhadas(n), true, n, n);
}
BENCHMARK(BM_PerfisDePecasAlinhadas)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// n squares 10 by 10 in rows of 25 that share their sides with the squares
// beside, above and below them (parts of a sheet drawn side by side), each
// drawn whole as LINEs, its own way round, so that every inner side is drawn
// twice; or, with `divisores`, one rectangle per row cut into its squares
// by dividers drawn once. Each square is a profile of its own; each row a
// profile with its dividers named.
std::string quadradosEncostados(int32_t n, bool divisores) {
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    constexpr int32_t colunas = 25;
    for (int32_t k = 0; k < n; ++k) {
        const double x = 10.0 * (k % colunas), y = divisores ? 15.0 * (k / colunas) : 10.0 * (k / colunas);
        if (divisores) {
            linha(t, x, y, x + 10, y);
            linha(t, x + 10, y + 10, x, y + 10);
            if (k % colunas == 0) linha(t, x, y + 10, x, y);
            linha(t, x + 10, y, x + 10, y + 10);
        } else if (k % 2) {
            linha(t, x, y, x + 10, y);
            linha(t, x + 10, y, x + 10, y + 10);
            linha(t, x + 10, y + 10, x, y + 10);
            linha(t, x, y + 10, x, y);
        } else {
            linha(t, x, y, x, y + 10);
            linha(t, x + 10, y + 10, x, y + 10);
            linha(t, x + 10, y, x + 10, y + 10);
            linha(t, x, y, x + 10, y);
        }
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

void BM_PerfisDeQuadradosEncostados(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    medirImportacao(estado, "encostados", quadradosEncostados(n, false), true, n, n);
}
BENCHMARK(BM_PerfisDeQuadradosEncostados)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

void BM_PerfisDeFilasComDivisorias(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    plataforma::roteiro::responderSempre("caixa", {"caixa", 1, "", {}});
    medirImportacao(estado, "divisorias", quadradosEncostados(n, true), true, (n + 24) / 25, n);
}
BENCHMARK(BM_PerfisDeFilasComDivisorias)->Arg(250)->Arg(2500)->Unit(benchmark::kMillisecond);

// Lines that meet nowhere or all at once, each an outline of its own that
// cannot close, every one named and none a profile: n parallel slanted
// lines 1 apart filling a square of side n/2 (a hatching exploded into
// lines: each line's box overlaps those of the lines near it all along);
// n lines drawn over each other; n lines from one point.
std::string linhasSoltas(int32_t n, int forma) {
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    const double lado = n / 2.0;
    for (int32_t i = 0; i < n; ++i) {
        if (forma == 0) {
            const double c = -lado + (i + 0.5) * (2 * lado / n);
            if (c >= 0) linha(t, c, 0, lado, lado - c);
            else linha(t, 0, -c, lado + c, lado);
        } else if (forma == 1) {
            linha(t, 0, 0, 10, 5);
        } else {
            const double a = 2 * M_PI * i / n;
            linha(t, 0, 0, 100 * std::cos(a), 100 * std::sin(a));
        }
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

void BM_PerfisDeHachuraExplodida(benchmark::State& estado) {
    importarSemPerfis(estado, "hachura", linhasSoltas(static_cast<int32_t>(estado.range(0)), 0),
                      "a loose line became a profile");
}
BENCHMARK(BM_PerfisDeHachuraExplodida)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_PerfisDeLinhasRepetidas(benchmark::State& estado) {
    importarSemPerfis(estado, "repetidas", linhasSoltas(static_cast<int32_t>(estado.range(0)), 1),
                      "a loose line became a profile");
}
BENCHMARK(BM_PerfisDeLinhasRepetidas)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PerfisDeLinhasDeUmPonto(benchmark::State& estado) {
    importarSemPerfis(estado, "raios", linhasSoltas(static_cast<int32_t>(estado.range(0)), 2),
                      "a loose line became a profile");
}
BENCHMARK(BM_PerfisDeLinhasDeUmPonto)->Arg(400)->Arg(4000)->Unit(benchmark::kMillisecond);

// Lines drawn across each other through one point (each passing through
// it, not ending there) in bundles, written in a random order: every line
// is an outline of its own that cannot close, crossed by all the others of
// its bundle at the point, and named, none a profile. Each line's direction
// is a whole step (a, b) and its ends lie whole steps of a thousandth from
// the point, so that it passes through the point exactly as written; each
// goes 40 to 100 out from it either way.
// `centros` bundles of n / centros lines on a grid 300 apart; with
// `hachura`, as many again of slanted parallel lines 1 apart filling a
// square of side n / 2 (a hatching exploded into lines, as
// BM_PerfisDeHachuraExplodida draws it), the bundles in rows beside it;
// `naPortadora` sets each bundle's centre on the carrier of one of the
// hatching's lines, past its end, so that the bundle's line in the
// hatching's direction lies on that line's carrier (bundles drawn in line
// with a hatching, as a user's drawing of both grows).
std::string feixesCruzados(int32_t n, int32_t centros, bool hachura, bool naPortadora = false) {
    struct Linha {
        double x1, y1, x2, y2;
    };
    std::vector<Linha> linhas;
    uint32_t semente = 2468;
    const auto proximo = [&semente] {
        semente = semente * 1664525u + 1013904223u;
        return (semente >> 8) / 16777216.0;
    };
    const int32_t porCentro = std::max(1, n / centros);
    // Past a thousand lines a bundle grows in length as in number, so that
    // the ends of lines next in direction stay some 0.1 apart, more than
    // the joining tolerance (lines nearer than a few times that are weighed
    // two by two, as any lines that come that near).
    const double escala = std::max(1.0, porCentro / 1000.0);
    // Directions of whole steps, each once, in order round half a turn.
    std::vector<std::pair<double, std::pair<int32_t, int32_t>>> passos;
    const int32_t alcance = static_cast<int32_t>(std::ceil(std::sqrt(porCentro))) + 2;
    for (int32_t a = -alcance; a <= alcance; ++a)
        for (int32_t b = 0; b <= alcance; ++b)
            if ((b > 0 || a > 0) && std::gcd(a, b) == 1) passos.push_back({std::atan2(b, a), {a, b}});
    std::sort(passos.begin(), passos.end());
    const double lado = n / 2.0;
    for (int32_t c = 0; c < centros; ++c) {
        double cx = 300.0 * (c % 10), cy = -300.0 * (c / 10) - 150;
        if (hachura) {
            cx = lado + 200 + 220.0 * c;
            cy = -200 - 220.0 * c;
            if (naPortadora) {
                // The carrier y = x - o of the hatching's line number j.
                const int32_t j = (2 * c + 1) * n / (2 * centros);
                const double o = -lado + (j + 0.5) * (2 * lado / n);
                cy = cx - o;
            }
        }
        for (int32_t i = 0; i < porCentro; ++i) {
            const auto [a, b] = passos[static_cast<size_t>(i) * passos.size() / static_cast<size_t>(porCentro)].second;
            const double passo = std::hypot(a, b);
            const double p = std::round((40 + 60 * proximo()) * escala * 1000 / passo) / 1000;
            const double q = std::round((40 + 60 * proximo()) * escala * 1000 / passo) / 1000;
            linhas.push_back({cx - p * a, cy - p * b, cx + q * a, cy + q * b});
        }
    }
    if (hachura)
        for (int32_t i = 0; i < n; ++i) {
            const double c = -lado + (i + 0.5) * (2 * lado / n);
            if (c >= 0) linhas.push_back({c, 0, lado, lado - c});
            else linhas.push_back({0, -c, lado + c, lado});
        }
    for (size_t i = linhas.size(); i > 1; --i)
        std::swap(linhas[i - 1], linhas[static_cast<size_t>(proximo() * static_cast<double>(i))]);
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    for (const Linha& l : linhas) linha(t, l.x1, l.y1, l.x2, l.y2);
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

// One bundle of n lines.
void BM_PerfisDeLinhasCruzadasNumPonto(benchmark::State& estado) {
    importarSemPerfis(estado, "cruzadas", feixesCruzados(static_cast<int32_t>(estado.range(0)), 1, false),
                      "a loose line became a profile");
}
BENCHMARK(BM_PerfisDeLinhasCruzadasNumPonto)->Arg(1000)->Arg(2000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Ten bundles of n / 10 lines.
void BM_PerfisDeFeixesCruzados(benchmark::State& estado) {
    importarSemPerfis(estado, "feixes", feixesCruzados(static_cast<int32_t>(estado.range(0)), 10, false),
                      "a loose line became a profile");
}
BENCHMARK(BM_PerfisDeFeixesCruzados)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Ten bundles of n / 10 lines and a hatching of n lines beside them.
void BM_PerfisDeFeixesComHachura(benchmark::State& estado) {
    importarSemPerfis(estado, "feixes_hachura", feixesCruzados(static_cast<int32_t>(estado.range(0)), 10, true),
                      "a loose line became a profile");
}
BENCHMARK(BM_PerfisDeFeixesComHachura)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Ten bundles of n / 10 lines, each centred on a carrier of the hatching of
// n lines beside them: the clean-up's merge weighs each line against those
// of its own carrier only, however long the hatching's lines.
void BM_PerfisDeFeixesEmLinhaComHachura(benchmark::State& estado) {
    importarSemPerfis(estado, "feixes_portadora",
                      feixesCruzados(static_cast<int32_t>(estado.range(0)), 10, true, true),
                      "a loose line became a profile");
}
BENCHMARK(BM_PerfisDeFeixesEmLinhaComHachura)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Drawings whose outlines lie near each other all along while their boxes
// all overlap or nest: each outline must be weighed against what runs near
// it, not against every outline whose box meets its own.

// A closed LWPOLYLINE through the points given.
void polilinhaFechada(std::string& t, const std::vector<std::pair<double, double>>& pontos) {
    par(t, 0, "LWPOLYLINE");
    par(t, 8, "0");
    par(t, 90, std::to_string(pontos.size()));
    par(t, 70, "1");
    for (const auto& [x, y] : pontos) {
        par(t, 10, numero(x));
        par(t, 20, numero(y));
    }
}

std::string inicioEntidades() {
    std::string t;
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    return t;
}

void fimEntidades(std::string& t) {
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
}

// n concentric regular polygons of `lados` sides (circles when `lados` is
// 0), radii 50, 51, ..., each turned a little from the one inside it.
std::string aneisConcentricos(int32_t n, int32_t lados) {
    std::string t = inicioEntidades();
    for (int32_t k = 0; k < n; ++k) {
        const double r = 50.0 + k;
        if (lados == 0) {
            arco(t, 0.25, 0.5, r, 0, 360);
            continue;
        }
        std::vector<std::pair<double, double>> pontos;
        for (int32_t j = 0; j < lados; ++j) {
            const double a = 2 * M_PI * j / lados + 0.01 * k;
            pontos.emplace_back(0.25 + r * std::cos(a), 0.5 + r * std::sin(a));
        }
        polilinhaFechada(t, pontos);
    }
    fimEntidades(t);
    return t;
}

void BM_PerfisDePoligonosConcentricos(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    medirImportacao(estado, "concentricos", aneisConcentricos(n, 64), true, n, n);
}
BENCHMARK(BM_PerfisDePoligonosConcentricos)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PerfisDeCirculosConcentricos(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    medirImportacao(estado, "circulos", aneisConcentricos(n, 0), true, n, n);
}
BENCHMARK(BM_PerfisDeCirculosConcentricos)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// n strips 100 long and 1 wide along the 45-degree diagonal, 1 apart: the
// boxes of a few hundred neighbours overlap each strip's.
std::string faixasDiagonais(int32_t n) {
    std::string t = inicioEntidades();
    const double u = std::sqrt(0.5);
    for (int32_t k = 0; k < n; ++k) {
        // Across the strips: (u, -u); along them: (u, u).
        const double x = 2.0 * k * u, y = -2.0 * k * u;
        polilinhaFechada(t, {{x, y}, {x + 100 * u, y + 100 * u}, {x + 100 * u + u, y + 100 * u - u}, {x + u, y - u}});
    }
    fimEntidades(t);
    return t;
}

void BM_PerfisDeFaixasDiagonais(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    medirImportacao(estado, "faixas", faixasDiagonais(n), true, n, n);
}
BENCHMARK(BM_PerfisDeFaixasDiagonais)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// n parallel 45-degree lines 0.25 apart filling a square (a hatching
// exploded into lines, none touching another): every line an open outline
// of its own, the boxes of the long ones holding hundreds of others.
std::string hachuraDiagonal(int32_t n) {
    std::string t = inicioEntidades();
    // Along the x axis the lines lie 0.25 sqrt(2) apart.
    const double passo = 0.25 * std::sqrt(2.0), lado = n * passo / 2;
    for (int32_t i = 0; i < n; ++i) {
        const double c = -lado + (i + 0.5) * passo;
        if (c >= 0) linha(t, c, 0, lado, lado - c);
        else linha(t, 0, -c, lado + c, lado);
    }
    fimEntidades(t);
    return t;
}

void BM_PerfisDeHachuraDiagonal(benchmark::State& estado) {
    importarSemPerfis(estado, "hachura_diagonal", hachuraDiagonal(static_cast<int32_t>(estado.range(0))),
                      "a loose line became a profile");
}
BENCHMARK(BM_PerfisDeHachuraDiagonal)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// n lines 200 long through one point, in directions spread over half a
// turn, written to `casas` decimals (the point then lies on none of them
// exactly): the clean-up parts each at the point, where all the pieces end.
std::string estrelaArredondada(int32_t n, int32_t casas) {
    std::string t = inicioEntidades();
    const double cx = 12.3456789, cy = 7.654321, escala = std::pow(10.0, casas);
    const auto arredondar = [escala](double v) { return std::round(v * escala) / escala; };
    for (int32_t k = 0; k < n; ++k) {
        const double a = M_PI * (k + 0.5) / n;
        linha(t, arredondar(cx - 100 * std::cos(a)), arredondar(cy - 100 * std::sin(a)),
              arredondar(cx + 100 * std::cos(a)), arredondar(cy + 100 * std::sin(a)));
    }
    fimEntidades(t);
    return t;
}

void BM_PerfisDeEstrelaArredondada(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0)), casas = static_cast<int32_t>(estado.range(1));
    importarSemPerfis(estado, "estrela", estrelaArredondada(n, casas), "a loose line became a profile");
}
BENCHMARK(BM_PerfisDeEstrelaArredondada)
    ->Args({500, 4})
    ->Args({5000, 4})
    ->Args({500, 6})
    ->Args({5000, 6})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A pie of n wedges, each drawn whole as a closed LWPOLYLINE of three
// corners: the wedges' tips at the middle, each written its own way to 5
// decimals, miss each other by a few hundred-thousandths (within the
// geometric tolerance), so that 2n ends lie at one corner without meeting at
// one point; the rims to 4 decimals.
std::string lequeArredondado(int32_t n) {
    std::string t = inicioEntidades();
    const double cx = 12.3456789, cy = 7.654321, r = 1000;
    const auto casas = [](double v, double escala) { return std::round(v * escala) / escala; };
    for (int32_t k = 0; k < n; ++k) {
        const double a = 2 * M_PI * k / n, b = 2 * M_PI * (k + 1) / n;
        const double tx = casas(cx + 1e-5 * (k % 3), 1e5), ty = casas(cy + 1e-5 * ((k / 3) % 3), 1e5);
        polilinhaFechada(t, {{tx, ty},
                             {casas(cx + r * std::cos(a), 1e4), casas(cy + r * std::sin(a), 1e4)},
                             {casas(cx + r * std::cos(b), 1e4), casas(cy + r * std::sin(b), 1e4)}});
    }
    fimEntidades(t);
    return t;
}

void BM_PerfisDeLequeArredondado(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    medirImportacao(estado, "leque", lequeArredondado(n), true, n, n);
}
BENCHMARK(BM_PerfisDeLequeArredondado)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A plate with n round holes of `pontos` sides each (LWPOLYLINEs), 10
// apart on a grid, their coordinates to 6 decimals.
std::string placaComFurosDePontos(int32_t n, int32_t pontos) {
    const int32_t colunas = std::max(1, static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(n)))));
    const int32_t linhas = (n + colunas - 1) / colunas;
    const double largura = 10.0 * colunas + 10, altura = 10.0 * linhas + 10;
    std::string t = inicioEntidades();
    polilinhaFechada(t, {{0, 0}, {largura, 0}, {largura, altura}, {0, altura}});
    for (int32_t k = 0; k < n; ++k) {
        const double x = 10.0 + 10.0 * (k % colunas), y = 10.0 + 10.0 * (k / colunas);
        std::vector<std::pair<double, double>> furo;
        for (int32_t j = 0; j < pontos; ++j)
            furo.emplace_back(x + 3 * std::cos(2 * M_PI * j / pontos), y + 3 * std::sin(2 * M_PI * j / pontos));
        polilinhaFechada(t, furo);
    }
    fimEntidades(t);
    return t;
}

void BM_PerfisDePlacaComFurosDe512Pontos(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    medirImportacao(estado, "placa_512", placaComFurosDePontos(n, 512), true, n + 1, n);
}
BENCHMARK(BM_PerfisDePlacaComFurosDe512Pontos)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(1);

// n slots 200 long and 2 wide (two lines and two half circles) along the
// 45-degree diagonal, 3 apart across it.
void acrescentarRasgosDiagonais(std::string& t, int32_t n) {
    const double u = std::sqrt(0.5);
    for (int32_t k = 0; k < n; ++k) {
        // The slot's axis from (x, y) to (x + 200u, y + 200u); its sides 1
        // off the axis either way.
        const double x = 3.0 * k * u, y = -3.0 * k * u, fx = x + 200 * u, fy = y + 200 * u;
        linha(t, x + u, y - u, fx + u, fy - u);
        arco(t, fx, fy, 1, 315, 135);
        linha(t, fx - u, fy + u, x - u, y + u);
        arco(t, x, y, 1, 135, 315);
    }
}

std::string rasgosDiagonais(int32_t n) {
    std::string t = inicioEntidades();
    acrescentarRasgosDiagonais(t, n);
    fimEntidades(t);
    return t;
}

void BM_PerfisDeRasgosDiagonais(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    medirImportacao(estado, "rasgos", rasgosDiagonais(n), true, n, n);
}
BENCHMARK(BM_PerfisDeRasgosDiagonais)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The long diagonal slots above inside a square plate round them all.
void BM_PerfisDeRasgosDiagonaisNaPlaca(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    std::string t = inicioEntidades();
    acrescentarRasgosDiagonais(t, n);
    const double u = std::sqrt(0.5), baixo = -3.0 * n * u - 5, alto = 200 * u + 5, esquerda = -5, direita = 3.0 * n * u + 200 * u + 5;
    polilinhaFechada(t, {{esquerda, baixo}, {direita, baixo}, {direita, alto}, {esquerda, alto}});
    fimEntidades(t);
    medirImportacao(estado, "rasgos_placa", t, true, n + 1, n);
}
BENCHMARK(BM_PerfisDeRasgosDiagonaisNaPlaca)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

// The metafile picture of a drawing of n circles and arcs (n and 10n), drawn
// by the sketch's redraw into the recording and written to a file: each arc
// kept whole as one arc record; the same seen from a view tilted out of the
// plan (arcs of ellipses, written as chains), and the printed page of the
// drawing sent to a PDF file.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "model/documento.h"
#include "model/vistas.h"
#include "platform/metarquivo.h"
#include "platform/widgets/impressora.h"
#include "platform/widgets/superficie.h"
#include "principal_qt.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "drawing/redesenho.h"
#include "drawing/zoom.h"

namespace {

constexpr double pi = 3.14159265358979;

// Half full circles, half arcs of either sense, scattered over the sheet.
void prepararArcos(int n) {
    documentoAtual = Documento{};
    Documento& d = documentoAtual;
    d.layersUsados = 1;
    std::mt19937 gerador(11);
    std::uniform_real_distribution<double> pos(0, 1000), raio(2, 40), angulo(-pi, pi);
    d.tabelaCirculos.resize(static_cast<size_t>(n) + 1);
    for (int k = 1; k <= n; ++k) {
        Elemento& c = d.tabelaCirculos[static_cast<size_t>(k)];
        c.tipo = tipoCirculo, c.numero = k, c.x = pos(gerador), c.y = pos(gerador) * 0.6;
        c.raio = raio(gerador) * (k % 4 == 3 ? -1 : 1);
        c.inicio = angulo(gerador);
        c.fim = k % 2 == 0 ? c.inicio + 2 * pi : c.inicio + pi * 0.75;
        if (c.raio < 0) std::swap(c.inicio, c.fim);
    }
    d.numCirculos = n;
}

// The n circles and arcs alone on a page (no grid, no axes), drawn as a
// printed page is.
void prepararPagina(int n) {
    botoesExibicao = BotoesExibicao{};
    botoesExibicao.grade = botoesExibicao.eixos = false;
    prepararArcos(n);
    contextoDesenho().previaImpressao = true;
}

// The whole drawing redrawn onto the surface, seen from a view tilted
// `inclinacao` degrees out of the plan.
void desenharTudo(plataforma::Superficie& s, float inclinacao) {
    contextoDesenho().superficie = &s;
    vistaAtual = 0;
    vistas[0] = Vista{};
    vistas[0].anguloB = inclinacao;
    enquadrarTudo();
    redesenhar();
}

// The metafile, from the plan (argument 2 is 0) or tilted (argument 2 in
// degrees).
void BM_MetarquivoArcos(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    const float inclinacao = static_cast<float>(estado.range(1));
    const std::string arquivo = (std::filesystem::temp_directory_path() / "bench_metarquivo.wmf").string();
    prepararPagina(n);
    for (auto _ : estado) {
        const bool gravado = plataforma::gravarDesenhoMetarquivo(arquivo, 1600, 1000, [&](plataforma::Superficie& s) {
            desenharTudo(s, inclinacao);
        });
        if (!gravado) estado.SkipWithError("the picture was not written");
    }
    estado.counters["bytes"] = static_cast<double>(std::filesystem::file_size(arquivo));
    contextoDesenho().superficie = nullptr;
    contextoDesenho().previaImpressao = false;
    std::filesystem::remove(arquivo);
}

// The printed page (a PDF file through the desktop printer, 8 pixels a
// millimetre), its circles and arcs sent as curves.
void BM_PaginaImpressaArcos(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0));
    const std::string arquivo = (std::filesystem::temp_directory_path() / "bench_pagina_arcos.pdf").string();
    prepararPagina(n);
    for (auto _ : estado) {
        auto impressora = plataforma::criarImpressoraDesenhoQt("bench", arquivo, 8);
        desenharTudo(impressora->pagina(), 0);
        contextoDesenho().superficie = nullptr;
        if (!impressora->terminar()) estado.SkipWithError("the page was not printed");
    }
    estado.counters["bytes"] = static_cast<double>(std::filesystem::file_size(arquivo));
    contextoDesenho().previaImpressao = false;
    std::filesystem::remove(arquivo);
}

}  // namespace

BENCHMARK(BM_MetarquivoArcos)->Args({1000, 0})->Args({10000, 0})->Args({1000, 40})->Args({10000, 40})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaginaImpressaArcos)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    // The page writes through the toolkit's painter, which needs the application.
    return executarBenchmarksComAplicacao(argc, argv);
}

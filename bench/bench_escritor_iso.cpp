// The built-in ISO writer's cost: the program of a sheet whose contours hold
// 100,000 elements in all (5,000 parts of 20 lines, each reached by a rapid),
// written to the program file (and a tenth of it, for the growth) and to the
// in-memory program; and the path
// reader's whole road over a program of about 1,000,000 lines: generated in
// memory, read back and grouped into paths, or read and grouped alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <string>

#include "bench/ambiente_bench.h"
#include "statements/output/escritor_iso.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "platform/arquivos.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "texts/ini_sistema.h"

namespace {

std::string campo(const std::string& texto) {
    std::string c = texto;
    c.resize(16, ' ');
    return c;
}
std::string numero(double v) { return campo(std::to_string(v)); }
std::string byte(int v) { return std::string(1, static_cast<char>(v)); }
std::string registro(std::string texto, size_t tamanho, char enchimento) {
    texto.resize(tamanho, enchimento);
    return texto;
}
std::string dados(int tipo, double v6, double v1, double v2, double v3, double v4, double v5) {
    return registro(byte(tipo) + byte(1) + campo(" 1") + numero(v6) + numero(v1) + numero(v2) + numero(v3) +
                        numero(v4) + numero(v5),
                    128, ' ');
}

// The work files of `pecas` parts of 20 line elements each, written as they
// are made: a million-line program's element file is some 220 MB, which the
// measure of the reading's memory must not count.
void escreverArquivos(int32_t pecas) {
    const int32_t elementosPorPeca = 20;
    std::string clf3 = registro(byte(6) + byte(0) + campo(" 1") + campo(" 0") + campo(" 0") + numero(5), 256, '*');
    clf3 += registro(byte(26) + byte(2) + campo(" 1") + campo(" 1") + campo(" 65") + numero(0.25) + numero(2) +
                         numero(800) + numero(3000),
                     256, '*');
    clf3 += registro(byte(7) + byte(4) + campo(" 1") + campo(" 355") + byte(0), 256, '*');
    ambiente_bench::escrever(plataforma::caminhoNativo(caminhoArquivoTrabalho("\\CLF3")), clf3);
    std::ofstream tef3(plataforma::caminhoNativo(caminhoArquivoTrabalho("\\TEF3")), std::ios::binary);
    std::ofstream prf3(plataforma::caminhoNativo(caminhoArquivoTrabalho("\\PRF3")), std::ios::binary);
    std::string cabecalho(354 * 128, ' ');
    cabecalho[0] = '\0';
    tef3 << cabecalho;
    int32_t registroPRF3 = 1;
    for (int32_t k = 0; k < pecas; ++k) {
        const double x0 = 30.0 * (k % 100), y0 = 20.0 * (k / 100);
        tef3 << dados(4, -1, x0, y0, 999999, 999999, 999999) + dados(154, 0, 0, 0, 0, 0, 0);
        tef3 << dados(1, 0, 1.1, 0, 1, registroPRF3, registroPRF3 + elementosPorPeca - 1);
        // A 20 x 12 plate whose top edge steps.
        double x = x0, y = y0;
        for (int32_t e = 0; e < elementosPorPeca; ++e) {
            const double xf = x0 + 20 * std::cos(2 * 3.14159265358979 * (e + 1) / elementosPorPeca) - 20 + 20;
            const double yf = y0 + 6 * std::sin(2 * 3.14159265358979 * (e + 1) / elementosPorPeca);
            RegistroElementoPRF3 r;
            const double c = std::hypot(xf - x, yf - y);
            r.tipoA = r.tipoB = 2;
            r.geometriaA[0] = (yf - y) / c, r.geometriaA[1] = (xf - x) / c;
            r.inicioA[0] = x, r.inicioA[1] = y, r.fimA[0] = xf, r.fimA[1] = yf;
            std::memset(r.texto55, ' ', sizeof r.texto55);
            const std::string n = std::to_string(k + 1);
            std::memcpy(r.texto55, n.data(), n.size());
            prf3.write(reinterpret_cast<const char*>(&r), sizeof r);
            x = xf, y = yf;
            ++registroPRF3;
        }
    }
    tef3 << dados(13, 0, 0, 0, 0, 0, 0);
}

void BM_EscreverProgramaISO(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("iso", "");
    const int32_t pecas = static_cast<int32_t>(estado.range(0)) / 20;
    const bool paraArquivo = estado.range(1) != 0;
    escreverArquivos(pecas);
    estadoCorte.clComConteudo = true;
    for (auto _ : estado) {
        estadoSaidaNC.linhasISO[0].linhasEmUso = 0;
        escreverProgramaISO(paraArquivo ? DestinoISO::arquivo : DestinoISO::listagem);
        benchmark::DoNotOptimize(estadoSaidaNC.linhasISO[0].linhasEmUso);
    }
    if (!paraArquivo && estadoSaidaNC.linhasISO[0].linhasEmUso < 100000) estado.SkipWithError("the program is too short");
    estadoCorte.clComConteudo = false;
    limparLinhasISO();
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_EscreverProgramaISO)->Args({10000, 1})->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMillisecond);

// 43,500 parts of 20 elements: 1,087,500 lines with the comments, the
// rapids and the switching blocks, generated in memory, read back and
// grouped into paths in every round; the counters give each step's share
// (milliseconds per round), and what one walk over the paths' moves as a
// redraw takes them (geometry_ms) costs.
void BM_LeituraCompletaISO(benchmark::State& estado) {
    static ambiente_bench::Instalacao instalacao("iso", "");
    escreverArquivos(43500);
    estadoCorte.clComConteudo = true;
    estadoCorte.chaveNoFerramenta = "t1";
    using Relogio = std::chrono::steady_clock;
    double gerar = 0, ler = 0, agrupar = 0, percorrer = 0;
    const auto ms = [](Relogio::time_point a, Relogio::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    for (auto _ : estado) {
        const auto t0 = Relogio::now();
        estadoSaidaNC.linhasISO[0].linhasEmUso = 0;
        escreverProgramaISO(DestinoISO::listagem);
        const auto t1 = Relogio::now();
        DanoLeituraISO dano;
        estadoSaidaNC.tempoDeCorte = lerMovimentosISO(estadoSaidaNC.linhasISO[0], estadoCorte.espessuraChapa, dano);
        const auto t2 = Relogio::now();
        montarPercursosISO(estadoSaidaNC.linhasISO[0]);
        const auto t3 = Relogio::now();
        double soma = 0;
        for (const PercursoFerramenta& p : estadoSaidaNC.percursos)
            for (size_t k = 0; k < static_cast<size_t>(p.numElementos()); ++k) soma += p.geometria(k).fim;
        benchmark::DoNotOptimize(soma);
        const auto t4 = Relogio::now();
        gerar += ms(t0, t1), ler += ms(t1, t2), agrupar += ms(t2, t3), percorrer += ms(t3, t4);
        if (dano.linhasDanificadas != 0) estado.SkipWithError("the program read as damaged");
        benchmark::DoNotOptimize(estadoSaidaNC.tempoDeCorte);
    }
    const int64_t linhas = estadoSaidaNC.linhasISO[0].linhasEmUso;
    if (linhas < 1'000'000 || estadoSaidaNC.numPercursos() != 1) estado.SkipWithError("not the program of a million lines");
    const double n = static_cast<double>(estado.iterations());
    estado.counters["generate_ms"] = gerar / n;
    estado.counters["parse_ms"] = ler / n;
    estado.counters["paths_ms"] = agrupar / n;
    estado.counters["geometry_ms"] = percorrer / n;
    estado.counters["lines"] = static_cast<double>(linhas);
    estadoCorte.clComConteudo = false;
    limparLinhasISO();
    limparLeituraISO();
}
BENCHMARK(BM_LeituraCompletaISO)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

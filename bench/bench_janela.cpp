// The desktop program's start-up: system start to a shown main window with an
// empty program, and opening and running a program of 10,000 statements, and
// the 100,000-statement program of the in-process run (BM_ProgramaGeometria)
// and one of 1,000,000, to a window showing its document tree; and n parts
// placed one at a time on the shown sketch as the nesting places them (each
// placement stored and drawn at once), at n and 10n. Runs on the display it finds (under
// xvfb-run for a real X server), else on the offscreen platform.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "wiring/inicio.h"
#include "windows/app/main/janela_principal.h"
#include "bench/ambiente_bench.h"
#include "bench/programa_geometria.h"
#include "platform/widgets/aplicacao.h"
#include "model/documento.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/colocacao_interativa.h"
#include "drawing/redesenho.h"
#include "wiring/inicializacao.h"

namespace {

namespace fs = std::filesystem;

struct Ambiente {
    fs::path raiz = fs::temp_directory_path() / ("bench-janela-" + std::to_string(getpid()));
    fs::path programa = raiz / "grande.kvc";
    fs::path geometria = raiz / "geometria.kvc";
    fs::path chapa = raiz / "chapa.kvc";
    fs::path geometriaGrande = raiz / "geometria1m.kvc";  // written only by the case that opens it
    Ambiente() {
        fs::create_directories(raiz / "windows");
        fs::create_directories(raiz / "orvane" / "Sarpel");
        std::ofstream(raiz / "windows" / "ORVANET.INI")
            << "DRIVE=\nLANGUAGE=2\nORVANE=" << (raiz / "orvane").string() << "\n";
        setenv("ORVANE_WINDOWS_DIR", (raiz / "windows").c_str(), 1);
        std::ofstream texto(programa, std::ios::binary);
        for (int i = 1; i <= 10000; ++i) texto << "P" << i << ", X" << (i % 100) << ", Y" << (i / 100) << "\r\n";
        std::ofstream(geometria, std::ios::binary) << gerarProgramaGeometria(100000);
        std::ofstream(chapa, std::ios::binary)
            << "P1 = X0, Y0\r\nPF1, PFRET, B20, H10, P1\r\nBLANK, W40000, H2000, DP5\r\nPRT1, PF1\r\n";
    }
    ~Ambiente() {
        std::error_code ec;
        fs::remove_all(raiz, ec);
    }
};

void iniciarUmaVez(benchmark::State& estado, const std::string& linhaComando) {
    Ambiente ambiente;
    if (linhaComando == "geometria1m")
        std::ofstream(ambiente.geometriaGrande, std::ios::binary) << gerarProgramaGeometria(1000000);
    for (auto _ : estado) {
        iniciarArquivoSistema();
        iniciarJanelas(linhaComando == "grande"        ? ambiente.programa.string()
                       : linhaComando == "geometria"   ? ambiente.geometria.string()
                       : linhaComando == "geometria1m" ? ambiente.geometriaGrande.string()
                                                       : linhaComando);
        plataforma::processarEventos();
        benchmark::DoNotOptimize(janelaPrincipal().janela.visivel());
        estado.PauseTiming();
        destruirJanelaPrincipal();
        plataforma::processarEventos();
        estado.ResumeTiming();
    }
}

void BM_InicioJanelaVazia(benchmark::State& estado) { iniciarUmaVez(estado, ""); }
BENCHMARK(BM_InicioJanelaVazia)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first start of a process pays once for what the window system loads
// on first use (plugins, fonts, icons); the opens below are each a first
// start, so they are set against this one, run alone in its process.
void BM_InicioJanelaVaziaFria(benchmark::State& estado) { iniciarUmaVez(estado, ""); }
BENCHMARK(BM_InicioJanelaVaziaFria)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_AbrirPrograma10000(benchmark::State& estado) { iniciarUmaVez(estado, "grande"); }
BENCHMARK(BM_AbrirPrograma10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// To be set beside BM_ProgramaGeometria/100000: the same program, opened and
// run by the desktop program until its window is idle.
void BM_AbrirPrograma100000(benchmark::State& estado) { iniciarUmaVez(estado, "geometria"); }
BENCHMARK(BM_AbrirPrograma100000)->Unit(benchmark::kMillisecond)->Iterations(1);

// n parts placed one at a time on a sheet in the shown window, each through
// the nesting's placement (its statement run, stored and drawn) and the
// redraw that follows it, in rows of 100 copies.
void BM_ColocarPecasNaJanela(benchmark::State& estado) {
    const int32_t n = static_cast<int32_t>(estado.range(0));
    Ambiente ambiente;
    for (auto _ : estado) {
        estado.PauseTiming();
        std::filesystem::copy_file(ambiente.chapa, ambiente.raiz / "colocar.kvc",
                                   std::filesystem::copy_options::overwrite_existing);
        iniciarArquivoSistema();
        iniciarJanelas((ambiente.raiz / "colocar.kvc").string());
        plataforma::processarEventos();
        EstadoAplicacao& e = estadoAplicacao;
        e = EstadoAplicacao{};
        e.palavraAplicacao = "APL";
        e.perfilAplicado.nome = "PF1";
        estado.ResumeTiming();
        int32_t falhas = 0;
        for (int32_t k = 0; k < n; ++k) {
            const double x = 50 + 30 * (k % 100), y = 50 + 20 * (k / 100);
            e.posicaoAplicacao = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
            falhas += executarColocacaoPeca(x, y);
            redesenhar();
        }
        plataforma::processarEventos();
        estado.PauseTiming();
        if (falhas != 0 || documentoAtual.numEncaixes() != n) estado.SkipWithError("the placements failed");
        destruirJanelaPrincipal();
        plataforma::processarEventos();
        estado.ResumeTiming();
    }
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_ColocarPecasNaJanela)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
// The same kind of program ten times as long, for the growth of the open.
void BM_AbrirPrograma1000000(benchmark::State& estado) { iniciarUmaVez(estado, "geometria1m"); }
BENCHMARK(BM_AbrirPrograma1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return ambiente_bench::principal(argc, argv); }

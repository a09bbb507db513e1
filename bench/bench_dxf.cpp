// Reading a generated DXF drawing of 200,000 entities (lines, arcs, circles,
// light polylines and block inserts, written as a common exporter lays them
// out) through the DXF reader into an empty document; bytes per second.
// `bench_dxf --gerar FILE` writes the drawing; `bench_dxf --uma-leitura FILE`
// reads that file once and reports nothing, so that `/usr/bin/time -v` shows
// the peak memory of one read.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/arquivos_sistema.h"
#include "exchange/leitor_dxf.h"
#include "platform/aplicacao.h"
#include "platform/roteiro.h"
#include "texts/documento.h"
#include "texts/erros.h"
#include "texts/inicializacao.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t entidadesDoDesenho = 200000;

// One pair the way exporters write it: the code right-aligned in three columns.
void par(std::string& t, int codigo, const std::string& valor) {
    const std::string c = std::to_string(codigo);
    t.append(c.size() < 3 ? 3 - c.size() : 0, ' ');
    t += c;
    t += "\r\n";
    t += valor;
    t += "\r\n";
}

std::string numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.6f", v);
    return b;
}

void cabecalhoEntidade(std::string& t, const char* nome, int32_t i, const char* subclasse) {
    par(t, 0, nome);
    char h[16];
    std::snprintf(h, sizeof h, "%X", 0x100 + i);
    par(t, 5, h);
    par(t, 330, "1F");
    par(t, 100, "AcDbEntity");
    par(t, 8, "0");
    par(t, 100, subclasse);
}

std::string gerarDesenho(int32_t quantidade) {
    std::string t;
    t.reserve(static_cast<size_t>(quantidade) * 140);
    par(t, 0, "SECTION");
    par(t, 2, "HEADER");
    par(t, 9, "$ACADVER");
    par(t, 1, "AC1015");
    par(t, 9, "$INSUNITS");
    par(t, 70, "4");
    par(t, 0, "ENDSEC");
    par(t, 0, "SECTION");
    par(t, 2, "BLOCKS");
    par(t, 0, "BLOCK");
    par(t, 2, "FURO");
    par(t, 10, "0.0");
    par(t, 20, "0.0");
    par(t, 0, "CIRCLE");
    par(t, 10, "0.0");
    par(t, 20, "0.0");
    par(t, 40, "3.0");
    par(t, 0, "LINE");
    par(t, 10, "-4.0");
    par(t, 20, "0.0");
    par(t, 11, "4.0");
    par(t, 21, "0.0");
    par(t, 0, "ENDBLK");
    par(t, 0, "ENDSEC");
    par(t, 0, "SECTION");
    par(t, 2, "ENTITIES");
    for (int32_t i = 0; i < quantidade; ++i) {
        const double x = (i % 1000) * 10.0 + 0.123456, y = (i / 1000) * 10.0 + 0.654321;
        switch (i % 20) {
            case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
                cabecalhoEntidade(t, "LINE", i, "AcDbLine");
                par(t, 10, numero(x));
                par(t, 20, numero(y));
                par(t, 30, "0.0");
                par(t, 11, numero(x + 7.5));
                par(t, 21, numero(y + 2.25));
                par(t, 31, "0.0");
                break;
            case 10: case 11: case 12: case 13:
                cabecalhoEntidade(t, "ARC", i, "AcDbCircle");
                par(t, 10, numero(x));
                par(t, 20, numero(y));
                par(t, 30, "0.0");
                par(t, 40, "4.5");
                par(t, 100, "AcDbArc");
                par(t, 50, "15.0");
                par(t, 51, "200.0");
                break;
            case 14: case 15: case 16:
                cabecalhoEntidade(t, "CIRCLE", i, "AcDbCircle");
                par(t, 10, numero(x));
                par(t, 20, numero(y));
                par(t, 30, "0.0");
                par(t, 40, "2.5");
                break;
            case 17: case 18:
                cabecalhoEntidade(t, "LWPOLYLINE", i, "AcDbPolyline");
                par(t, 90, "4");
                par(t, 70, "1");
                par(t, 10, numero(x));
                par(t, 20, numero(y));
                par(t, 10, numero(x + 6));
                par(t, 20, numero(y));
                par(t, 42, "0.414214");
                par(t, 10, numero(x + 6));
                par(t, 20, numero(y + 6));
                par(t, 10, numero(x));
                par(t, 20, numero(y + 6));
                break;
            default:
                cabecalhoEntidade(t, "INSERT", i, "AcDbBlockReference");
                par(t, 2, "FURO");
                par(t, 10, numero(x));
                par(t, 20, numero(y));
                par(t, 30, "0.0");
                break;
        }
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

struct Instalacao {
    fs::path raiz, desenho;

    explicit Instalacao(const std::string& existente = "") {
        raiz = fs::temp_directory_path() / ("bench-dxf-" + std::to_string(getpid()));
        const fs::path windows = raiz / "windows", instalacao = raiz / "orvane";
        fs::create_directories(windows);
        fs::create_directories(instalacao / "Sarpel");
        std::ofstream(windows / "ORVANET.INI", std::ios::binary)
            << "DRIVE=\nLANGUAGE=2\nORVANE=" + instalacao.string() + "\n";
        setenv("ORVANE_WINDOWS_DIR", windows.c_str(), 1);
        desenho = existente.empty() ? raiz / "desenho.dxf" : fs::path(existente);
        if (existente.empty()) {
            const std::string texto = gerarDesenho(entidadesDoDesenho);
            std::ofstream(desenho, std::ios::binary) << texto;
        }
        iniciarArquivoSistema();
        inicializarSistema();
    }
    ~Instalacao() {
        unsetenv("ORVANE_WINDOWS_DIR");
        std::error_code ec;
        fs::remove_all(raiz, ec);
    }
    int16_t ler() const {
        documentoAtual = Documento{};
        return lerArquivoDXF(desenho.string(), false, true, false);
    }
};

void BM_LerDXF(benchmark::State& estado) {
    Instalacao instalacao;
    const auto bytes = static_cast<int64_t>(fs::file_size(instalacao.desenho));
    int16_t resultado = 0;
    for (auto _ : estado) resultado |= instalacao.ler();
    if (resultado != 0) estado.SkipWithError("the generated drawing was refused");
    if (documentoAtual.numLinhas == 0) estado.SkipWithError("nothing was read");
    estado.SetBytesProcessed(estado.iterations() * bytes);
    estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_LerDXF)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 2 && std::strcmp(argv[1], "--gerar") == 0) {
        std::ofstream(argv[2], std::ios::binary) << gerarDesenho(entidadesDoDesenho);
        return 0;
    }
    const bool umaLeitura = argc > 2 && std::strcmp(argv[1], "--uma-leitura") == 0;
    if (!umaLeitura) benchmark::Initialize(&argc, argv);
    int argcQt = 1;
    plataforma::iniciarAplicacao(argcQt, argv);
    plataforma::roteiro::ativar();
    int status = 0;
    if (umaLeitura) {
        Instalacao instalacao(argv[2]);
        status = instalacao.ler();
    } else {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    plataforma::finalizarAplicacao();
    return status;
}

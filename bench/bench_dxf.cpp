// Drawing exchange, side by side in one run: reading a generated DXF drawing
// of 20,000 and 200,000 entities (lines, arcs, circles, light polylines and
// block inserts, written as a common exporter lays them out) through the DXF reader
// into an empty document, bytes per second; a drawing of 500 and 5,000
// ellipses and splines, each followed within the tolerance; a drawing of 80,000 blocks each
// inserted once; the DXF export of 200,000 profile elements; and the ISO
// import of a program of 1,000,000 lines: its translation alone, and the
// whole import with its statements executed and stored.
// `bench_dxf --gerar FILE [ENTITIES]` writes the drawing (200,000 entities
// unless told; 310,000 make about 50 MB); `bench_dxf --uma-leitura FILE`
// reads that file once and reports nothing, so that `/usr/bin/time -v` shows
// the peak memory of one read (`--uma-leitura-dxflib FILE` the same through
// dxflib, when the build found it).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#ifdef ORVANE_COM_DXFLIB
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#endif

#include "windows/editor/arquivos_sistema.h"
#include "statements/exchange/exportacao.h"
#include "statements/exchange/importacao_iso.h"
#include "statements/exchange/leitor_dxf.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/profiles/perfis.h"
#include "platform/widgets/aplicacao.h"
#include "platform/roteiro.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "wiring/inicializacao.h"
#include "wiring/ligacoes_janelas.h"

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

// Several pairs in a row.
void pares(std::string& t, std::initializer_list<std::pair<int, std::string>> lista) {
    for (const auto& [codigo, valor] : lista) par(t, codigo, valor);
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
    pares(t, {{5, h}, {330, "1F"}, {100, "AcDbEntity"}, {8, "0"}, {100, subclasse}});
}

std::string gerarDesenho(int32_t quantidade) {
    std::string t;
    t.reserve(static_cast<size_t>(quantidade) * 140);
    pares(t, {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {9, "$INSUNITS"}, {70, "4"},
              {0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"}, {2, "FURO"}, {10, "0.0"}, {20, "0.0"},
              {0, "CIRCLE"}, {10, "0.0"}, {20, "0.0"}, {40, "3.0"}, {0, "LINE"}, {10, "-4.0"}, {20, "0.0"},
              {11, "4.0"}, {21, "0.0"}, {0, "ENDBLK"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
    for (int32_t i = 0; i < quantidade; ++i) {
        const double x = (i % 1000) * 10.0 + 0.123456, y = (i / 1000) * 10.0 + 0.654321;
        switch (i % 20) {
            case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
                cabecalhoEntidade(t, "LINE", i, "AcDbLine");
                pares(t, {{10, numero(x)}, {20, numero(y)}, {30, "0.0"}, {11, numero(x + 7.5)},
                          {21, numero(y + 2.25)}, {31, "0.0"}});
                break;
            case 10: case 11: case 12: case 13:
                cabecalhoEntidade(t, "ARC", i, "AcDbCircle");
                pares(t, {{10, numero(x)}, {20, numero(y)}, {30, "0.0"}, {40, "4.5"}, {100, "AcDbArc"}, {50, "15.0"},
                          {51, "200.0"}});
                break;
            case 14: case 15: case 16:
                cabecalhoEntidade(t, "CIRCLE", i, "AcDbCircle");
                pares(t, {{10, numero(x)}, {20, numero(y)}, {30, "0.0"}, {40, "2.5"}});
                break;
            case 17: case 18:
                cabecalhoEntidade(t, "LWPOLYLINE", i, "AcDbPolyline");
                pares(t, {{90, "4"}, {70, "1"}, {10, numero(x)}, {20, numero(y)}, {10, numero(x + 6)},
                          {20, numero(y)}, {42, "0.414214"}, {10, numero(x + 6)}, {20, numero(y + 6)},
                          {10, numero(x)}, {20, numero(y + 6)}});
                break;
            default:
                cabecalhoEntidade(t, "INSERT", i, "AcDbBlockReference");
                pares(t, {{2, "FURO"}, {10, numero(x)}, {20, numero(y)}, {30, "0.0"}});
                break;
        }
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

struct Instalacao {
    fs::path raiz, desenho;

    explicit Instalacao(const std::string& existente = "", int32_t entidades = entidadesDoDesenho) {
        raiz = fs::temp_directory_path() / ("bench-dxf-" + std::to_string(getpid()));
        const fs::path windows = raiz / "windows", instalacao = raiz / "orvane";
        fs::create_directories(windows);
        fs::create_directories(instalacao / "Sarpel");
        std::ofstream(windows / "ORVANET.INI", std::ios::binary)
            << "DRIVE=\nLANGUAGE=2\nORVANE=" + instalacao.string() + "\n";
        setenv("ORVANE_WINDOWS_DIR", windows.c_str(), 1);
        desenho = existente.empty() ? raiz / "desenho.dxf" : fs::path(existente);
        if (existente.empty()) {
            const std::string texto = gerarDesenho(entidades);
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
    // True when the drawing was read (no message reported).
    bool ler() const {
        documentoAtual = Documento{};
        return lerArquivoDXF(desenho.string(), false, true, false) == 0;
    }
};

void BM_LerDXF(benchmark::State& estado) {
    Instalacao instalacao("", static_cast<int32_t>(estado.range(0)));
    const auto bytes = static_cast<int64_t>(fs::file_size(instalacao.desenho));
    bool lido = true;
    for (auto _ : estado) lido &= instalacao.ler();
    if (!lido) estado.SkipWithError("the generated drawing was refused");
    if (documentoAtual.numLinhas == 0) estado.SkipWithError("nothing was read");
    estado.SetBytesProcessed(estado.iterations() * bytes);
    estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_LerDXF)->Arg(20000)->Arg(entidadesDoDesenho)->Unit(benchmark::kMillisecond);

// A drawing of curves as a user's grows: full ellipses, elliptic arcs and
// closed cubic splines of eight control points, side by side, each read as
// arcs within the geometric tolerance.
std::string gerarDesenhoCurvas(int32_t quantidade) {
    std::string t;
    pares(t, {{0, "SECTION"}, {2, "HEADER"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
    for (int32_t i = 0; i < quantidade; ++i) {
        const double x = (i % 200) * 60.0, y = (i / 200) * 60.0;
        switch (i % 3) {
            case 0:
                cabecalhoEntidade(t, "ELLIPSE", i, "AcDbEllipse");
                pares(t, {{10, numero(x)}, {20, numero(y)}, {30, "0.0"}, {11, numero(20)}, {21, numero(8)},
                          {31, "0.0"}, {40, "0.45"}, {41, "0.0"}, {42, "6.283185307179586"}});
                break;
            case 1:
                cabecalhoEntidade(t, "ELLIPSE", i, "AcDbEllipse");
                pares(t, {{10, numero(x)}, {20, numero(y)}, {30, "0.0"}, {11, numero(-12)}, {21, numero(15)},
                          {31, "0.0"}, {40, "0.7"}, {41, "5.0"}, {42, "2.5"}});
                break;
            default: {
                cabecalhoEntidade(t, "SPLINE", i, "AcDbSpline");
                pares(t, {{70, "11"}, {71, "3"}, {72, "15"}, {73, "11"}});
                for (int k = 0; k < 15; ++k) par(t, 40, std::to_string(k));
                for (int k = 0; k < 11; ++k) {
                    const double a = (k % 8) * 0.785398163397448, r = k % 2 ? 14.0 : 22.0;
                    pares(t, {{10, numero(x + r * std::cos(a))}, {20, numero(y + r * std::sin(a))}, {30, "0.0"}});
                }
                break;
            }
        }
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    return t;
}

void BM_LerDXFCurvas(benchmark::State& estado) {
    Instalacao instalacao("", 1);
    std::ofstream(instalacao.desenho, std::ios::binary) << gerarDesenhoCurvas(static_cast<int32_t>(estado.range(0)));
    bool lido = true;
    for (auto _ : estado) lido &= instalacao.ler();
    if (!lido) estado.SkipWithError("the generated drawing was refused");
    if (documentoAtual.numCirculos == 0) estado.SkipWithError("nothing was read");
    estado.counters["arcos"] = static_cast<double>(documentoAtual.numCirculos);
    estado.SetItemsProcessed(estado.iterations() * estado.range(0));
}
BENCHMARK(BM_LerDXFCurvas)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

#ifdef ORVANE_COM_DXFLIB
// The same drawing through dxflib, for scale: its entities are taken as
// they come (coordinates summed, so that nothing is optimised away) and
// nothing is stored.
class ContadorDxflib : public DL_CreationAdapter {
public:
    double soma = 0;
    int64_t entidades = 0;
    void addLine(const DL_LineData& d) override { soma += d.x1 + d.y2; ++entidades; }
    void addArc(const DL_ArcData& d) override { soma += d.cx + d.radius; ++entidades; }
    void addCircle(const DL_CircleData& d) override { soma += d.cx + d.radius; ++entidades; }
    void addVertex(const DL_VertexData& d) override { soma += d.x + d.bulge; }
    void addPolyline(const DL_PolylineData&) override { ++entidades; }
    void addInsert(const DL_InsertData& d) override { soma += d.ipx; ++entidades; }
};

bool lerComDxflib(const std::string& arquivo) {
    DL_Dxf dxf;
    ContadorDxflib contador;
    return dxf.in(arquivo, &contador) && contador.entidades > 0;
}

void BM_LerDXFComDxflib(benchmark::State& estado) {
    Instalacao instalacao("", static_cast<int32_t>(estado.range(0)));
    const auto bytes = static_cast<int64_t>(fs::file_size(instalacao.desenho));
    bool lido = true;
    for (auto _ : estado) lido &= lerComDxflib(instalacao.desenho.string());
    if (!lido) estado.SkipWithError("dxflib refused the drawing");
    estado.SetBytesProcessed(estado.iterations() * bytes);
    estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_LerDXFComDxflib)->Arg(20000)->Arg(entidadesDoDesenho)->Unit(benchmark::kMillisecond);
#endif

// 80,000 blocks of one line each, every one inserted once: the block named
// by an insert is found through an index, not by walking the block table.
void BM_LerDXFMuitosBlocos(benchmark::State& estado) {
    Instalacao instalacao;
    const int32_t blocos = static_cast<int32_t>(estado.range(0));
    std::string t;
    pares(t, {{0, "SECTION"}, {2, "HEADER"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"}});
    for (int32_t b = 0; b < blocos; ++b) {
        pares(t, {{0, "BLOCK"}, {2, "B" + std::to_string(b)}, {0, "LINE"}, {10, "0.0"}, {20, "0.0"}, {11, "1.0"},
                  {21, "0.5"}, {0, "ENDBLK"}});
    }
    pares(t, {{0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
    for (int32_t b = 0; b < blocos; ++b) {
        pares(t, {{0, "INSERT"}, {2, "B" + std::to_string(b)}, {10, numero(b % 1000)}, {20, numero(b / 1000)}});
    }
    par(t, 0, "ENDSEC");
    par(t, 0, "EOF");
    const fs::path arquivo = instalacao.raiz / "blocos.dxf";
    std::ofstream(arquivo, std::ios::binary) << t;
    instalacao.desenho = arquivo;
    bool lido = true;
    for (auto _ : estado) lido &= instalacao.ler();
    if (!lido) estado.SkipWithError("the generated drawing was refused");
    if (documentoAtual.numLinhas != blocos) estado.SkipWithError("not every insert was read");
    estado.SetItemsProcessed(estado.iterations() * blocos);
}
BENCHMARK(BM_LerDXFMuitosBlocos)->Arg(80000)->Unit(benchmark::kMillisecond);

// 200 and 2,000 profiles of 50 lines and 50 arcs each, written to a DXF
// file (each entity is checked against those written before it).
// With the second argument 1, every profile element is also stored as a
// loose line or circle the way round its own, its numbers written to six
// decimals as a file keeps them, and the export writes both (each once).
void BM_ExportarDXF(benchmark::State& estado) {
    Instalacao instalacao;
    documentoAtual = Documento{};
    const bool soltos = estado.range(1) != 0;
    const int32_t perfis = static_cast<int32_t>(estado.range(0));
    constexpr int32_t metade = 50;
    for (int32_t n = 1; n <= perfis; ++n) {
        Perfil p;
        p.elementosAtivos = 2 * metade;
        p.elementos.resize(static_cast<size_t>(p.elementosAtivos));
        for (int32_t k = 0; k < metade; ++k) {
            Elemento a, b, &r = p.elementos[static_cast<size_t>(2 * k)], &c = p.elementos[static_cast<size_t>(2 * k + 1)];
            a.tipo = b.tipo = 1;
            a.x = n * 0.37 + k;
            a.y = n * 1.13;
            b.x = a.x + 0.75;
            b.y = a.y + 0.125;
            criarRetaPorDoisPontos(a, b, r);
            c.tipo = 3;
            c.x = b.x;
            c.y = b.y + 0.5;
            c.raio = k % 2 ? 0.5 : -0.5;
            c.inicio = -1.5707963267949;
            c.fim = 1.2;
        }
        guardarPerfil(n, p, "");
        if (!soltos) continue;
        const auto seis = [](double v) { return std::round(v * 1e6) / 1e6; };
        for (const Elemento& e : p.elementos) {
            Elemento solto;
            if (e.tipo == tipoReta) {
                Elemento a, b;
                obterPontoDoElemento(1, e, a);
                obterPontoDoElemento(2, e, b);
                b.x = seis(b.x), b.y = seis(b.y), a.x = seis(a.x), a.y = seis(a.y);
                criarRetaPorDoisPontos(b, a, solto);
            } else {
                solto = e;
                solto.x = seis(e.x), solto.y = seis(e.y);
                solto.raio = -e.raio;
                solto.inicio = e.fim + 2 * 3.14159265358979;
                solto.fim = e.inicio;
            }
            solto.marca = obterPrimeiroIndiceLivre(solto.tipo);
            guardarElemento(solto, false);
        }
    }
    const std::string arquivo = (instalacao.raiz / "OUTPUT.DXF").string();
    plataforma::roteiro::responderSempre("caixa", {"caixa", 6, "", nullptr});
    int64_t bytes = 0;
    bool falhou = false;
    for (auto _ : estado) {
        const std::string texto = textoExportacaoDXF({"", true, "", soltos});
        bytes += static_cast<int64_t>(texto.size());
        falhou |= gravarExportacao(arquivo, texto) != 0;
    }
    if (falhou) estado.SkipWithError("the export was not written");
    estado.SetBytesProcessed(bytes);
    estado.SetItemsProcessed(estado.iterations() * perfis * 2 * metade);
    estado.counters["MB"] = static_cast<double>(bytes) / 1e6 / static_cast<double>(estado.iterations());
}
BENCHMARK(BM_ExportarDXF)->Args({200, 0})->Args({2000, 0})->Args({200, 1})->Args({2000, 1})->Unit(benchmark::kMillisecond);

// Many pieces at one place, exported as loose lines and circles: n lines
// through one point (a star), or one circle drawn as n arcs end to end
// (with the second argument 1). Each entity is weighed only against those
// drawn where it runs, so the export grows as the drawing does.
void BM_ExportarDXFNumLugar(benchmark::State& estado) {
    Instalacao instalacao;
    documentoAtual = Documento{};
    const int32_t n = static_cast<int32_t>(estado.range(0));
    const bool arcos = estado.range(1) != 0;
    for (int32_t k = 0; k < n; ++k) {
        Elemento e;
        if (arcos) {
            e.tipo = 3;
            e.x = 12.5;
            e.y = -3.25;
            e.raio = 40;
            e.inicio = 2 * M_PI * k / n;
            e.fim = 2 * M_PI * (k + 1) / n;
        } else {
            Elemento a, b;
            a.tipo = b.tipo = 1;
            const double angulo = M_PI * (k + 0.5) / n;
            a.x = 12.5 - 50 * std::cos(angulo);
            a.y = -3.25 - 50 * std::sin(angulo);
            b.x = 12.5 + 50 * std::cos(angulo);
            b.y = -3.25 + 50 * std::sin(angulo);
            criarRetaPorDoisPontos(a, b, e);
        }
        e.marca = obterPrimeiroIndiceLivre(e.tipo);
        guardarElemento(e, false);
    }
    const std::string arquivo = (instalacao.raiz / "LUGAR.DXF").string();
    plataforma::roteiro::responderSempre("caixa", {"caixa", 6, "", nullptr});
    bool falhou = false;
    size_t entidades = 0;
    for (auto _ : estado) {
        const std::string texto = textoExportacaoDXF({"", false, "", true});
        entidades = 0;
        for (size_t p = texto.find(arcos ? "\nARC\r" : "\nLINE\r"); p != std::string::npos;
             p = texto.find(arcos ? "\nARC\r" : "\nLINE\r", p + 1))
            ++entidades;
        falhou |= gravarExportacao(arquivo, texto) != 0;
    }
    if (falhou) estado.SkipWithError("the export was not written");
    if (entidades != static_cast<size_t>(n)) estado.SkipWithError("an entity was left out or written twice");
    estado.SetItemsProcessed(estado.iterations() * n);
}
BENCHMARK(BM_ExportarDXFNumLugar)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// An ISO program of straight and circular moves, one move a line.
std::string gerarISO(int32_t linhas) {
    std::string t = "%\nO1000\nG90 G0 X0. Y0.\n";
    double x = 0;
    for (int32_t k = 3; k < linhas; ++k) {
        if (k % 10 == 0) {
            t += "G3 X" + numero(x + 2) + " Y0. I" + numero(x + 1) + " J0.\n";
            x += 2;
        } else {
            x += 0.5;
            t += "G1 X" + numero(x) + " Y" + numero(k % 2 ? 1.25 : 0.0) + " (move)\n";
        }
    }
    return t;
}

void BM_TraduzirISO(benchmark::State& estado) {
    Instalacao instalacao;
    const std::string texto = gerarISO(static_cast<int32_t>(estado.range(0)));
    std::vector<std::string> instrucoes;
    int64_t linha = 0;
    for (auto _ : estado)
        if (!traduzirISO(texto, "P.ISO", false, instrucoes, linha)) estado.SkipWithError("refused");
    estado.SetBytesProcessed(estado.iterations() * static_cast<int64_t>(texto.size()));
    estado.counters["MB"] = static_cast<double>(texto.size()) / 1e6;
}
BENCHMARK(BM_TraduzirISO)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ImportarISO(benchmark::State& estado) {
    Instalacao instalacao;
    std::string texto = gerarISO(static_cast<int32_t>(estado.range(0)));
    const std::string arquivo = (instalacao.raiz / "programa.iso").string();
    std::ofstream(arquivo, std::ios::binary) << texto;
    // The process's peak is the import's own: the text lives in the file only.
    const int64_t bytes = static_cast<int64_t>(texto.size());
    std::string().swap(texto);
    bool falhou = false;
    for (auto _ : estado) {
        documentoAtual = Documento{};
        falhou |= importarISO(arquivo, false) != 0;
    }
    if (falhou || documentoAtual.numLinhas == 0) estado.SkipWithError("the program was not imported");
    estado.SetBytesProcessed(estado.iterations() * bytes);
    estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_ImportarISO)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 2 && std::strcmp(argv[1], "--gerar") == 0) {
        const int32_t quantidade = argc > 3 ? std::atoi(argv[3]) : entidadesDoDesenho;
        if (quantidade <= 0) return 2;
        std::ofstream(argv[2], std::ios::binary) << gerarDesenho(quantidade);
        return 0;
    }
#ifdef ORVANE_COM_DXFLIB
    if (argc > 2 && std::strcmp(argv[1], "--uma-leitura-dxflib") == 0) return lerComDxflib(argv[2]) ? 0 : 1;
#endif
    const bool umaLeitura = argc > 2 && std::strcmp(argv[1], "--uma-leitura") == 0;
    if (!umaLeitura) benchmark::Initialize(&argc, argv);
    int argcQt = 1;
    plataforma::iniciarAplicacao(argcQt, argv);
    ligarInteracaoJanelas();
    plataforma::roteiro::ativar();
    int status = 0;
    if (umaLeitura) {
        Instalacao instalacao(argv[2]);
        status = instalacao.ler() ? 0 : 1;
    } else {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    plataforma::finalizarAplicacao();
    return status;
}

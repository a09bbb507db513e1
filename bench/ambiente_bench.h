// A headless installation for benchmarks that run statements through the whole
// system: the Windows folder with its INI file, the install folder, the
// system initialised and the Qt application on the offscreen platform.
#pragma once
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "platform/widgets/aplicacao.h"
#include "platform/roteiro.h"
#include "wiring/inicializacao.h"
#include "wiring/ligacoes_janelas.h"

namespace ambiente_bench {

// Heap bytes in use, blocks taken from the system by mmap included.
inline size_t bytesEmUso() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

inline std::filesystem::path& raiz() {
    static std::filesystem::path caminho;
    return caminho;
}

inline void escrever(const std::filesystem::path& caminho, const std::string& conteudo) {
    std::ofstream arquivo(caminho, std::ios::binary);
    arquivo << conteudo;
}

// The folder of the installation; the system is initialised once per process.
inline std::filesystem::path instalar() {
    namespace fs = std::filesystem;
    if (!raiz().empty()) return raiz() / "orvane";
    raiz() = fs::temp_directory_path() / ("bench-orvane-" + std::to_string(getpid()));
    const fs::path windows = raiz() / "windows", instalacao = raiz() / "orvane";
    fs::create_directories(windows);
    fs::create_directories(instalacao / "Sarpel");
    escrever(windows / "ORVANET.INI", "DRIVE=\nLANGUAGE=2\nORVANE=" + instalacao.string() + "\n");
    setenv("ORVANE_WINDOWS_DIR", windows.c_str(), 1);
    iniciarArquivoSistema();
    inicializarSistema();
    editorPrograma();
    return instalacao;
}

inline void desinstalar() {
    if (raiz().empty()) return;
    unsetenv("ORVANE_WINDOWS_DIR");
    std::error_code ec;
    std::filesystem::remove_all(raiz(), ec);
    raiz().clear();
}

// A program file `texto` named `nome` in the installation, made the editor's
// program; the system is initialised once per process, the file is removed
// with the object.
class Instalacao {
public:
    Instalacao(const std::string& nome, const std::string& texto) : programa_(instalar() / (nome + ".kvc")) {
        escrever(programa_, texto);
        arquivosSessao().nomePROG = programa_.string();
    }
    ~Instalacao() {
        std::error_code ec;
        std::filesystem::remove(programa_, ec);
    }
    Instalacao(const Instalacao&) = delete;
    Instalacao& operator=(const Instalacao&) = delete;

private:
    std::filesystem::path programa_;
};

// A drawing `desenho` written as `nome`.dxf into the installation, and the
// program `nome` that imports it (DXF ..., NDT), with its profiles (GPF)
// unless `perfis` is false, and goes on with `depois`.
class ImportacaoDXF {
public:
    // `depois`: statements run after the import (each line ending in CR LF).
    ImportacaoDXF(const std::string& nome, const std::string& desenho, bool perfis = true, const std::string& depois = "")
        : programa_(nome,
                    "DXF, \"" + escreverDesenho(nome, desenho) + "\", NDT" + (perfis ? ", GPF" : "") + "\r\n" + depois) {}

private:
    static std::string escreverDesenho(const std::string& nome, const std::string& desenho) {
        const std::filesystem::path arquivo = instalar() / (nome + ".dxf");
        escrever(arquivo, desenho);
        return arquivo.string();
    }
    Instalacao programa_;
};

// The main of a benchmark program that needs the application object, on the
// display it finds (xvfb-run for a real X server), else offscreen.
inline int principal(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    int argcQt = 1;
    plataforma::iniciarAplicacao(argcQt, argv);
    ligarInteracaoJanelas();
    // A modal window the run should never open ends the benchmark loudly.
    plataforma::roteiro::ativar();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    desinstalar();
    plataforma::finalizarAplicacao();
    return 0;
}

}  // namespace ambiente_bench

// What the benchmarks that run program files share: a headless installation
// with the system started, and a main that runs them inside the Qt
// application on the offscreen platform.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/arquivos_sistema.h"
#include "editor/editor_programa.h"
#include "platform/aplicacao.h"
#include "platform/roteiro.h"
#include "texts/inicializacao.h"

namespace bench {

inline void escrever(const std::filesystem::path& caminho, const std::string& conteudo) {
    std::ofstream arquivo(caminho, std::ios::binary);
    arquivo << conteudo;
}

// The Windows folder with its INI file and an install folder holding the
// program `texto` as the editor's program, the system started; all removed
// with the object.
class Instalacao {
public:
    Instalacao(const std::string& nome, const std::string& texto) {
        namespace fs = std::filesystem;
        const fs::path windows = raiz_ / "windows", instalacao = raiz_ / "orvane";
        fs::create_directories(windows);
        fs::create_directories(instalacao / "Sarpel");
        escrever(windows / "ORVANET.INI", "DRIVE=\nLANGUAGE=2\nORVANE=" + instalacao.string() + "\n");
        setenv("ORVANE_WINDOWS_DIR", windows.c_str(), 1);
        const fs::path programa = instalacao / (nome + ".kvc");
        escrever(programa, texto);
        iniciarArquivoSistema();
        inicializarSistema();
        frmEditor();
        frmFiles().nomePROG = programa.string();
    }
    ~Instalacao() {
        unsetenv("ORVANE_WINDOWS_DIR");
        std::error_code ec;
        std::filesystem::remove_all(raiz_, ec);
    }
    Instalacao(const Instalacao&) = delete;
    Instalacao& operator=(const Instalacao&) = delete;

private:
    std::filesystem::path raiz_ =
        std::filesystem::temp_directory_path() / ("bench-orvane-" + std::to_string(getpid()));
};

// Runs the registered benchmarks inside the application object, on the
// display it finds (xvfb-run for a real X server), else offscreen.
inline int executar(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    int argcQt = 1;
    plataforma::iniciarAplicacao(argcQt, argv);
    // A modal window the run should never open ends the benchmark loudly.
    plataforma::roteiro::ativar();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    plataforma::finalizarAplicacao();
    return 0;
}

}  // namespace bench

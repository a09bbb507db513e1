// Test environment helpers.
#include "support/ambiente_teste.h"

#include "platform/arquivos_numerados.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

PastaTemporaria::PastaTemporaria() {
    // mkdtemp replaces the X's in place, so `modelo` holds the real folder name afterwards.
    std::string modelo = (fs::temp_directory_path() / "orvane-teste-XXXXXX").string();
    if (!mkdtemp(modelo.data())) throw std::runtime_error("mkdtemp failed");
    caminho_ = modelo;
}

PastaTemporaria::~PastaTemporaria() {
    // The error_code overloads keep the destructor from throwing. Owner rights are added to a
    // folder before the iterator steps into it.
    std::error_code ec;
    // Read-only files and folders made by a test must not stop the clean-up.
    for (auto it = fs::recursive_directory_iterator(caminho_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(caminho_, ec);
}

void escreverArquivo(const std::string& caminho, const std::string& conteudo) {
    std::ofstream f(caminho, std::ios::binary);
    f << conteudo;
}

std::string lerArquivo(const std::string& caminho) {
    plataforma::descarregarArquivosNumerados();
    // Binary, so that CRLF line ends reach the comparisons unchanged.
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

InstalacaoTeste::InstalacaoTeste(int idioma) {
    // `raiz_` is declared before the two paths, so the temporary folder already exists here.
    windows_ = raiz_ / "windows";
    instalacao_ = raiz_ / "orvane";
    fs::create_directories(windows_);
    fs::create_directories(instalacao_ + "/Sarpel");
    // Set before any start-up under test looks for its Windows folder.
    setenv("ORVANE_WINDOWS_DIR", windows_.c_str(), 1);
    escreverIni("DRIVE=\nLANGUAGE=" + std::to_string(idioma) + "\nORVANE=" + instalacao_ + "\n");
}

// The variable goes first; `raiz_` removes the folders only after this body, so it never names a
// deleted folder.
InstalacaoTeste::~InstalacaoTeste() { unsetenv("ORVANE_WINDOWS_DIR"); }

void InstalacaoTeste::escreverIni(const std::string& conteudo) const {
    escreverArquivo(windows_ + "/ORVANET.INI", conteudo);
}

// Files and folders on the native file system, reached from Windows-style paths.
#include "platform/arquivos.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/codificacao.h"

namespace fs = std::filesystem;

namespace plataforma {
namespace {

bool iguaisSemCaixa(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

}  // namespace

std::string diretorioWindows() {
    std::string pasta;
    if (const char* v = std::getenv("ORVANE_WINDOWS_DIR"); v && *v) {
        pasta = v;
    } else if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) {
        pasta = std::string(x) + "/orvane";
    } else {
        const char* casa = std::getenv("HOME");
        pasta = std::string(casa && *casa ? casa : ".") + "/.config/orvane";
    }
    if (pasta.empty() || pasta.back() != '/') pasta += '/';
    return pasta;
}

std::string caminhoNativo(const std::string& caminho) {
    std::string p = caminho;
    for (char& c : p)
        if (c == '\\') c = '/';
    if (p.size() >= 2 && p[1] == ':' && std::isalpha(static_cast<unsigned char>(p[0]))) p.erase(0, 2);
    // Collapse repeated separators.
    std::string limpo;
    for (char c : p) {
        if (c == '/' && !limpo.empty() && limpo.back() == '/') continue;
        limpo += c;
    }
    if (limpo.empty()) return limpo;
    std::error_code ec;
    if (fs::exists(limpo, ec)) return limpo;

    // Walk the components, matching a missing one to an existing entry whose
    // name differs only in letter case.
    const bool absoluto = limpo.front() == '/';
    std::string atual = absoluto ? "/" : "";
    std::stringstream partes(limpo);
    std::string parte;
    bool ainda = true;  // everything so far exists
    bool primeiro = true;
    while (std::getline(partes, parte, '/')) {
        if (parte.empty()) continue;
        std::string base = atual.empty() ? "." : atual;
        std::string escolhido = parte;
        if (ainda) {
            std::string candidato = atual + parte;
            if (!fs::exists(candidato, ec)) {
                bool achou = false;
                for (fs::directory_iterator it(base, ec), fim; !ec && it != fim; it.increment(ec)) {
                    std::string nome = it->path().filename().string();
                    if (iguaisSemCaixa(nome, parte)) {
                        escolhido = nome;
                        achou = true;
                        break;
                    }
                }
                if (!achou) ainda = false;
            }
        }
        (void)primeiro;
        primeiro = false;
        atual += escolhido;
        atual += '/';
    }
    if (!atual.empty() && atual.back() == '/' && limpo.back() != '/' && atual != "/") atual.pop_back();
    return atual;
}

bool existeArquivo(const std::string& caminho) {
    std::error_code ec;
    return fs::is_regular_file(caminhoNativo(caminho), ec);
}

bool existePasta(const std::string& caminho) {
    std::error_code ec;
    return !caminho.empty() && fs::is_directory(caminhoNativo(caminho), ec);
}

bool criarPasta(const std::string& caminho) {
    const std::string nativo = caminhoNativo(caminho);
    std::error_code ec;
    if (fs::is_directory(nativo, ec)) return true;
    return ::mkdir(nativo.c_str(), 0777) == 0 || fs::is_directory(nativo, ec);
}

bool removerArquivo(const std::string& caminho) {
    const std::string nativo = caminhoNativo(caminho);
    std::error_code ec;
    if (!fs::exists(nativo, ec)) return true;
    return fs::remove(nativo, ec) && !ec;
}

bool somenteLeitura(const std::string& caminho) {
    const std::string nativo = caminhoNativo(caminho);
    std::error_code ec;
    if (!fs::is_regular_file(nativo, ec)) return false;
    const auto permissoes = fs::status(nativo, ec).permissions();
    return (permissoes & fs::perms::owner_write) == fs::perms::none;
}

bool lerArquivoBytes(const std::string& caminho, std::string& conteudo) {
    std::ifstream arquivo(caminhoNativo(caminho), std::ios::binary);
    if (!arquivo) return false;
    std::ostringstream buffer;
    buffer << arquivo.rdbuf();
    if (arquivo.bad()) return false;
    conteudo = buffer.str();
    return true;
}

bool lerArquivoTexto(const std::string& caminho, std::string& conteudo) {
    std::string bytes;
    if (!lerArquivoBytes(caminho, bytes)) return false;
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    conteudo = utf8Valido(bytes) ? std::move(bytes) : cp1252ParaUtf8(bytes);
    return true;
}

std::vector<std::string> separarLinhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::string atual;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r' || c == '\n') {
            linhas.push_back(std::move(atual));
            atual.clear();
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else {
            atual += c;
        }
    }
    if (!atual.empty()) linhas.push_back(std::move(atual));
    return linhas;
}

bool gravarArquivoAtomico(const std::string& caminho, const std::string& conteudo) {
    // A rename would replace a read-only file without a word; it must fail
    // as writing into it would.
    if (somenteLeitura(caminho)) return false;
    const fs::path destino(caminhoNativo(caminho));
    std::random_device aleatorio;
    const fs::path temporario =
        destino.parent_path() / (destino.filename().string() + ".tmp" + std::to_string(aleatorio() % 1000000));
    {
        std::FILE* f = std::fopen(temporario.c_str(), "wb");
        if (!f) return false;
        const bool escrito = std::fwrite(conteudo.data(), 1, conteudo.size(), f) == conteudo.size();
        const bool descarregado = std::fflush(f) == 0 && ::fsync(fileno(f)) == 0;
        const bool fechado = std::fclose(f) == 0;
        if (!escrito || !descarregado || !fechado) {
            std::remove(temporario.c_str());
            return false;
        }
    }
    // Keep the permissions of the file being replaced.
    std::error_code ec;
    if (fs::exists(destino, ec)) fs::permissions(temporario, fs::status(destino, ec).permissions(), ec);
    if (std::rename(temporario.c_str(), destino.c_str()) != 0) {
        std::remove(temporario.c_str());
        return false;
    }
    return true;
}

}  // namespace plataforma

// Numbered binary files over the C library's streams.
#include "platform/arquivos_numerados.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/arquivos.h"

namespace plataforma {

namespace {

struct FechaArquivo {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

struct ArquivoAberto {
    std::unique_ptr<std::FILE, FechaArquivo> fluxo;
    AcessoArquivo acesso = AcessoArquivo::aleatorio;
    int32_t tamanhoRegistro = 0;
};

std::array<ArquivoAberto, maiorNumeroArquivo + 1>& tabela() {
    static std::array<ArquivoAberto, maiorNumeroArquivo + 1> arquivos;
    return arquivos;
}

ArquivoAberto* abertoSob(int32_t numero) {
    if (numero < 1 || numero > maiorNumeroArquivo) return nullptr;
    ArquivoAberto& a = tabela()[static_cast<size_t>(numero)];
    return a.fluxo ? &a : nullptr;
}

int64_t tamanhoFluxo(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) return -1;
    return std::ftell(f);
}

// Records go straight to the file at their place, one system call each
// and never through the stream's buffer: a reader of the file (another
// handle on it, a post-processor) sees every record as soon as it is
// written, and a write costs no seek and no flush.
int64_t tamanhoDescritor(int descritor) {
    struct stat estado {};
    if (fstat(descritor, &estado) != 0) return -1;
    return static_cast<int64_t>(estado.st_size);
}

bool gravarEm(int descritor, const char* dados, size_t tamanho, int64_t posicao) {
    while (tamanho > 0) {
        const ssize_t feitos = pwrite(descritor, dados, tamanho, static_cast<off_t>(posicao));
        if (feitos < 0 && errno == EINTR) continue;
        if (feitos <= 0) return false;
        dados += feitos;
        tamanho -= static_cast<size_t>(feitos);
        posicao += feitos;
    }
    return true;
}

bool lerEm(int descritor, char* dados, size_t tamanho, int64_t posicao) {
    while (tamanho > 0) {
        const ssize_t lidos = pread(descritor, dados, tamanho, static_cast<off_t>(posicao));
        if (lidos < 0 && errno == EINTR) continue;
        if (lidos <= 0) return false;
        dados += lidos;
        tamanho -= static_cast<size_t>(lidos);
        posicao += lidos;
    }
    return true;
}

}  // namespace

bool abrirArquivoNumerado(int32_t numero, const std::string& caminho, AcessoArquivo acesso, int32_t tamanhoRegistro) {
    if (numero < 1 || numero > maiorNumeroArquivo) return false;
    fecharArquivoNumerado(numero);
    if (acesso == AcessoArquivo::aleatorio && tamanhoRegistro < 1) return false;
    const std::string nativo = caminhoNativo(caminho);
    std::FILE* f = nullptr;
    if (acesso == AcessoArquivo::saida) {
        f = std::fopen(nativo.c_str(), "wb");
    } else if (acesso == AcessoArquivo::acrescimo) {
        f = std::fopen(nativo.c_str(), "ab");
    } else {
        // Random access keeps the records an existing file holds.
        f = std::fopen(nativo.c_str(), "r+b");
        if (!f) f = std::fopen(nativo.c_str(), "w+b");
    }
    if (!f) return false;
    ArquivoAberto& a = tabela()[static_cast<size_t>(numero)];
    a.fluxo.reset(f);
    a.acesso = acesso;
    a.tamanhoRegistro = tamanhoRegistro;
    return true;
}

void fecharArquivoNumerado(int32_t numero) {
    if (ArquivoAberto* a = abertoSob(numero)) a->fluxo.reset();
}

void fecharTodosArquivosNumerados() {
    for (ArquivoAberto& a : tabela()) a.fluxo.reset();
}

bool arquivoNumeradoAberto(int32_t numero) { return abertoSob(numero) != nullptr; }

int32_t numeroArquivoLivre() {
    for (int32_t n = 1; n <= maiorNumeroArquivo; ++n)
        if (!abertoSob(n)) return n;
    return 0;
}

bool gravarRegistroNumerado(int32_t numero, int32_t registro, const std::string& dados) {
    ArquivoAberto* a = abertoSob(numero);
    if (!a || a->acesso != AcessoArquivo::aleatorio || registro < 1) return false;
    std::string bytes = dados;
    bytes.resize(static_cast<size_t>(a->tamanhoRegistro), '\0');
    // Records past the end leave zero bytes between (the file system fills the gap).
    const int64_t posicao = static_cast<int64_t>(registro - 1) * a->tamanhoRegistro;
    return gravarEm(fileno(a->fluxo.get()), bytes.data(), bytes.size(), posicao);
}

bool lerRegistroNumerado(int32_t numero, int32_t registro, std::string& dados) {
    dados.clear();
    ArquivoAberto* a = abertoSob(numero);
    if (!a || a->acesso != AcessoArquivo::aleatorio || registro < 1) return false;
    const int descritor = fileno(a->fluxo.get());
    const int64_t tamanho = tamanhoDescritor(descritor);
    const int64_t inicio = static_cast<int64_t>(registro - 1) * a->tamanhoRegistro;
    if (tamanho < 0 || inicio + a->tamanhoRegistro > tamanho) return false;
    std::string bytes(static_cast<size_t>(a->tamanhoRegistro), '\0');
    if (!lerEm(descritor, bytes.data(), bytes.size(), inicio)) return false;
    dados = std::move(bytes);
    return true;
}

int64_t contarRegistrosNumerados(int32_t numero) {
    ArquivoAberto* a = abertoSob(numero);
    if (!a) return -1;
    const int64_t tamanho = a->acesso == AcessoArquivo::aleatorio ? tamanhoDescritor(fileno(a->fluxo.get()))
                                                                   : tamanhoFluxo(a->fluxo.get());
    if (tamanho < 0) return -1;
    return a->tamanhoRegistro > 0 ? tamanho / a->tamanhoRegistro : tamanho;
}

bool gravarBytesNumerados(int32_t numero, const std::string& bytes) {
    ArquivoAberto* a = abertoSob(numero);
    if (!a || a->acesso == AcessoArquivo::aleatorio) return false;
    std::FILE* f = a->fluxo.get();
    if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) return false;
    return std::fflush(f) == 0;
}

ArquivoNumeradoTemporario::ArquivoNumeradoTemporario(const std::string& caminho, AcessoArquivo acesso,
                                                     int32_t tamanhoRegistro) {
    const int32_t livre = numeroArquivoLivre();
    if (livre > 0 && abrirArquivoNumerado(livre, caminho, acesso, tamanhoRegistro)) numero_ = livre;
}

ArquivoNumeradoTemporario::~ArquivoNumeradoTemporario() {
    if (numero_ > 0) fecharArquivoNumerado(numero_);
}

}  // namespace plataforma

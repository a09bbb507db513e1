// Files and folders on the native file system, reached from Windows-style paths.
#include "platform/arquivos.h"
#include "platform/arquivos_numerados.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <ctime>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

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

// The temporary files of a save are named after the file, with this
// program's mark and the writer's process number: NAME.orvane-tmpPID-N. Only
// names of that form are ever taken for leftovers of ours; a NAME.tmp1 or
// NAME.tmp2024 beside the file belongs to someone else.
const std::string marcaTemporario = ".orvane-tmp";

bool soDigitos(const std::string& texto) {
    return !texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos;
}

// The file a path finally names, following symbolic links (a dangling link
// gives the path it points at). False for a loop of links.
bool resolverLigacoes(const std::string& caminho, std::string& destino) {
    std::string atual = caminho;
    for (int passo = 0; passo < 40; ++passo) {
        struct stat st {};
        if (::lstat(atual.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            destino = atual;
            return true;
        }
        std::string alvo(PATH_MAX, '\0');
        const ssize_t n = ::readlink(atual.c_str(), alvo.data(), alvo.size());
        if (n <= 0 || static_cast<size_t>(n) >= alvo.size()) return false;
        alvo.resize(static_cast<size_t>(n));
        if (alvo.front() != '/') {
            const size_t barra = atual.rfind('/');
            if (barra != std::string::npos) alvo = atual.substr(0, barra + 1) + alvo;
        }
        atual = alvo;
    }
    return false;
}

// Removes the temporaries of `nome` that this program's writer left and no
// running writer owns: marked names whose process is gone, in files of our
// own user. Anything else beside the file is left as it is.
void removerTemporariosOrfaos(const std::string& pasta, const std::string& nome) {
    const std::string prefixo = nome + marcaTemporario;
    std::error_code ec;
    for (fs::directory_iterator it(pasta, ec), fim; !ec && it != fim; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        if (n.size() <= prefixo.size() || n.compare(0, prefixo.size(), prefixo) != 0) continue;
        const std::string resto = n.substr(prefixo.size());
        const size_t traco = resto.find('-');
        if (traco == std::string::npos) continue;
        const std::string processo = resto.substr(0, traco);
        if (!soDigitos(processo) || processo.size() > 9 || !soDigitos(resto.substr(traco + 1))) continue;
        const auto pid = static_cast<pid_t>(std::stol(processo));
        // A writer that still runs (or that we may not even ask about) keeps
        // its file.
        if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(it->path().c_str());
    }
}

// Opens a regular file (or a link to one) for reading. Anything else is
// refused at once: a named pipe would wait for a writer at the open and a
// device would be read for ever. The open itself does not wait (the check
// is made on what was opened, so nothing can be swapped in between).
int abrirArquivoRegular(const std::string& nativo, struct stat& estado) {
    const int fd = ::open(nativo.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    if (::fstat(fd, &estado) != 0 || !S_ISREG(estado.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (const int modos = ::fcntl(fd, F_GETFL); modos >= 0) ::fcntl(fd, F_SETFL, modos & ~O_NONBLOCK);
    return fd;
}

bool escreverParte(int fd, std::string_view parte) {
    size_t escrito = 0;
    while (escrito < parte.size()) {
        const ssize_t n = ::write(fd, parte.data() + escrito, parte.size() - escrito);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        escrito += static_cast<size_t>(n);
    }
    return true;
}

using ProdutorDePartes = std::function<bool(const EscritorDePartes&)>;

// Writes the content `produzir` gives into a new file that ends up named
// `temporario`, with the owner and permissions of the file replaced
// (`antigo`, when there is one). `semNome`: the file is made without a name
// in `pasta` and linked in only when complete. False (nothing left behind)
// on failure.
bool escreverTemporario(const std::string& pasta, const std::string& temporario, const ProdutorDePartes& produzir,
                        const struct stat* antigo, bool semNome) {
    const int fd = semNome ? ::open(pasta.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666)
                           : ::open(temporario.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool escreveu = true;
    const bool produziu = produzir([fd, &escreveu](std::string_view parte) {
        escreveu = escreveu && escreverParte(fd, parte);
        return escreveu;
    });
    bool certo = produziu && escreveu && ::fsync(fd) == 0;
    if (certo && antigo) {
        // Only the super-user may give a file away; anyone else keeps it.
        if (::fchown(fd, antigo->st_uid, antigo->st_gid) != 0) { /* the new file stays ours */ }
        certo = ::fchmod(fd, antigo->st_mode & 07777) == 0;
    }
    if (certo && semNome) {
        const std::string descritor = "/proc/self/fd/" + std::to_string(fd);
        certo = ::linkat(AT_FDCWD, descritor.c_str(), AT_FDCWD, temporario.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }
    certo = ::close(fd) == 0 && certo;
    if (!certo && !semNome) ::unlink(temporario.c_str());
    return certo;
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

std::string juntarCaminho(const std::string& pasta, const std::string& nome) {
    if (pasta.empty() || pasta.back() == separadorPasta || pasta.back() == '\\') return pasta + nome;
    return pasta + separadorPasta + nome;
}

size_t posicaoExtensao(const std::string& caminho) {
    const size_t ponto = caminho.rfind('.');
    const size_t barra = caminho.find_last_of("/\\");
    return ponto != std::string::npos && (barra == std::string::npos || ponto > barra) ? ponto : std::string::npos;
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

bool lerDadosArquivo(const std::string& caminho, DadosArquivo& dados) {
    if (caminho.empty() || caminho.back() == '/' || caminho.back() == '\\') return false;
    struct statx s {};
    if (statx(AT_FDCWD, caminhoNativo(caminho).c_str(), 0, STATX_SIZE | STATX_MTIME | STATX_BTIME, &s) != 0)
        return false;
    const auto data = [](int64_t segundos, int& dia, int& mes, int& ano) {
        const time_t t = static_cast<time_t>(segundos);
        struct tm partes {};
        gmtime_r(&t, &partes);
        dia = partes.tm_mday;
        mes = partes.tm_mon + 1;
        ano = partes.tm_year + 1900;
    };
    dados.tamanho = static_cast<int64_t>(s.stx_size);
    data(s.stx_mtime.tv_sec, dados.diaEscrita, dados.mesEscrita, dados.anoEscrita);
    data((s.stx_mask & STATX_BTIME) ? s.stx_btime.tv_sec : s.stx_mtime.tv_sec, dados.diaCriacao, dados.mesCriacao,
         dados.anoCriacao);
    return true;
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
    struct stat st {};
    if (::stat(nativo.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if ((st.st_mode & S_IWUSR) == 0) return true;
    return ::faccessat(AT_FDCWD, nativo.c_str(), W_OK, AT_EACCESS) != 0;
}

BytesArquivo::BytesArquivo(BytesArquivo&& outro) noexcept
    : dados_(outro.dados_), tamanho_(outro.tamanho_), reservado_(outro.reservado_) {
    outro.dados_ = nullptr;
    outro.tamanho_ = outro.reservado_ = 0;
}

BytesArquivo& BytesArquivo::operator=(BytesArquivo&& outro) noexcept {
    if (this != &outro) {
        liberar();
        std::swap(dados_, outro.dados_);
        std::swap(tamanho_, outro.tamanho_);
        std::swap(reservado_, outro.reservado_);
    }
    return *this;
}

void BytesArquivo::liberar() {
    if (reservado_ > 0) ::munmap(dados_, reservado_);
    dados_ = nullptr;
    tamanho_ = reservado_ = 0;
}

bool BytesArquivo::ler(const std::string& caminho, size_t tamanho) {
    liberar();
    struct stat estado {};
    const int fd = abrirArquivoRegular(caminho, estado);
    if (fd < 0) return false;
    bool lido = true;
    if (tamanho > 0) {
        // Whole large pages, so that the advice below can take effect.
        constexpr size_t paginaGrande = size_t{2} << 20;
        const size_t reservar = (tamanho + paginaGrande - 1) / paginaGrande * paginaGrande;
        void* m = ::mmap(nullptr, reservar, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m == MAP_FAILED) {
            ::close(fd);
            return false;
        }
        dados_ = static_cast<char*>(m);
        reservado_ = reservar;
        tamanho_ = tamanho;
#ifdef MADV_HUGEPAGE
        ::madvise(m, reservar, MADV_HUGEPAGE);  // only advice: small pages serve as well
#endif
        constexpr size_t bloco = size_t{8} << 20;
        size_t feito = 0;
        while (feito < tamanho) {
            const ssize_t n = ::read(fd, dados_ + feito, std::min(bloco, tamanho - feito));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;  // an error, or the file is shorter than asked
            feito += static_cast<size_t>(n);
        }
        lido = feito == tamanho;
    }
    ::close(fd);
    if (!lido) liberar();
    return lido;
}

bool lerArquivoBytes(const std::string& caminho, std::string& conteudo) {
    // A work file may be open under a number with records still held in
    // memory: they go to the disk first, so that the read sees them.
    descarregarArquivosNumerados();
    struct stat estado {};
    const int fd = abrirArquivoRegular(caminhoNativo(caminho), estado);
    if (fd < 0) return false;
    // Read at once into a string of the size the file has (the work files
    // the ISO writer loads run to megabytes), then on to its end: a file
    // whose size the system does not know (0 in /proc) or that grows under
    // the reading is read whole all the same.
    std::string bytes(static_cast<size_t>(std::max<off_t>(estado.st_size, 0)) + 1, '\0');
    size_t feito = 0;
    bool certo = true;
    for (;;) {
        if (feito == bytes.size()) bytes.resize(bytes.size() + std::max<size_t>(bytes.size(), size_t{1} << 16));
        const ssize_t n = ::read(fd, bytes.data() + feito, bytes.size() - feito);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) certo = false;
        if (n <= 0) break;
        feito += static_cast<size_t>(n);
    }
    ::close(fd);
    if (!certo) return false;
    bytes.resize(feito);
    conteudo = std::move(bytes);
    return true;
}

bool lerArquivoTexto(const std::string& caminho, std::string& conteudo) {
    std::string bytes;
    if (!lerArquivoBytes(caminho, bytes)) return false;
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
    conteudo = utf8Valido(bytes) ? std::move(bytes) : cp1252ParaUtf8(bytes);
    return true;
}

FimDeLinha localizarFimDeLinha(std::string_view texto, size_t inicio) {
    const size_t n = texto.size();
    size_t i = inicio;
    while (i < n && texto[i] != '\n' && texto[i] != '\r') ++i;
    if (i >= n) return {n, std::string::npos};
    const char par = texto[i] == '\n' ? '\r' : '\n';
    return {i, i + 1 < n && texto[i + 1] == par ? i + 2 : i + 1};
}

std::vector<std::string> separarLinhas(const std::string& texto) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        const FimDeLinha f = localizarFimDeLinha(texto, inicio);
        linhas.emplace_back(texto, inicio, f.fim - inicio);
        inicio = f.proxima;
    }
    return linhas;
}

bool gravarArquivoAtomico(const std::string& caminho, const std::string& conteudo) {
    return gravarArquivoAtomico(caminho, [&conteudo](const EscritorDePartes& escrever) { return escrever(conteudo); });
}

bool gravarArquivoAtomico(const std::string& caminho, const ProdutorDePartes& produzir) {
    // Through a link the target is replaced, never the link itself.
    std::string alvo;
    if (!resolverLigacoes(caminhoNativo(caminho), alvo)) return false;
    const fs::path destino(alvo);
    const std::string pasta = destino.parent_path().empty() ? "." : destino.parent_path().string();
    struct stat antigo {};
    const bool existe = ::stat(alvo.c_str(), &antigo) == 0;
    // A folder standing at the path is not a file to replace; a rename would
    // replace a file the user may not write without a word.
    if (existe && (!S_ISREG(antigo.st_mode) || somenteLeitura(alvo))) return false;
    if (::faccessat(AT_FDCWD, pasta.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
    removerTemporariosOrfaos(pasta, destino.filename().string());

    static std::atomic<unsigned> sequencia{0};
    const std::string temporario = (fs::path(pasta) / (destino.filename().string() + marcaTemporario +
                                                       std::to_string(::getpid()) + "-" +
                                                       std::to_string(++sequencia)))
                                       .string();
    const struct stat* anterior = existe ? &antigo : nullptr;
    if (!escreverTemporario(pasta, temporario, produzir, anterior, true) &&
        !escreverTemporario(pasta, temporario, produzir, anterior, false))
        return false;
    if (std::rename(temporario.c_str(), alvo.c_str()) != 0) {
        ::unlink(temporario.c_str());
        return false;
    }
    // The new name itself survives a crash once the folder is on disk.
    if (const int dir = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace plataforma

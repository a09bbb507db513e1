// Paths, folders, text encodings and atomic saves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/arquivos.h"
#include "platform/codificacao.h"
#include "platform/texto_rico.h"
#include "support/ambiente_teste.h"

using namespace plataforma;

namespace {

// The names in a folder.
std::set<std::string> nomesNaPasta(const std::string& pasta) {
    std::set<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) nomes.insert(e.path().filename().string());
    return nomes;
}

// Runs `corpo` in a child process; its exit status (-1 when it did not exit).
template <typename Corpo>
int emProcessoFilho(Corpo corpo) {
    const pid_t filho = fork();
    if (filho == 0) _exit(corpo());
    int estado = 0;
    waitpid(filho, &estado, 0);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

}  // namespace

TEST(Caminhos, WindowsStyleBecomesNativeWithCaseInsensitiveMatch) {
    PastaTemporaria pasta;
    std::filesystem::create_directories(pasta / "Sarpel/PROG");
    escreverArquivo(pasta / "Sarpel/PROG/Peca1.KVC", "x");
    EXPECT_EQ(caminhoNativo("C:" + pasta.caminho() + "\\Sarpel\\PROG\\Peca1.KVC"), pasta / "Sarpel/PROG/Peca1.KVC");
    EXPECT_EQ(caminhoNativo(pasta.caminho() + "\\sarpel\\prog\\peca1.kvc"), pasta / "Sarpel/PROG/Peca1.KVC");
    EXPECT_TRUE(existeArquivo(pasta.caminho() + "\\SARPEL\\prog\\PECA1.kvc"));
    // A missing tail keeps its spelling after the matched part.
    EXPECT_EQ(caminhoNativo(pasta.caminho() + "\\sarpel\\Novo\\a.txt"), pasta / "Sarpel/Novo/a.txt");
}

TEST(Caminhos, WindowsFolderFromEnvironment) {
    setenv("ORVANE_WINDOWS_DIR", "/tmp/w", 1);
    EXPECT_EQ(diretorioWindows(), "/tmp/w/");
    unsetenv("ORVANE_WINDOWS_DIR");
    setenv("XDG_CONFIG_HOME", "/tmp/x", 1);
    EXPECT_EQ(diretorioWindows(), "/tmp/x/orvane/");
    unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", "/tmp/h", 1);
    EXPECT_EQ(diretorioWindows(), "/tmp/h/.config/orvane/");
}

TEST(Pastas, CreateOneLevelOnly) {
    PastaTemporaria pasta;
    EXPECT_TRUE(criarPasta(pasta.caminho() + "\\A"));
    EXPECT_TRUE(existePasta(pasta / "A"));
    EXPECT_FALSE(criarPasta(pasta.caminho() + "\\B\\C"));
    EXPECT_FALSE(existePasta(pasta / "B"));
}

TEST(Textos, Utf8KeptAndCp1252Converted) {
    PastaTemporaria pasta;
    escreverArquivo(pasta / "u.txt", "\xEF\xBB\xBF" "Ø ok");
    escreverArquivo(pasta / "w.txt", "\xD8 \x80 \xE7");
    std::string texto;
    ASSERT_TRUE(lerArquivoTexto(pasta / "u.txt", texto));
    EXPECT_EQ(texto, "Ø ok");
    ASSERT_TRUE(lerArquivoTexto(pasta / "w.txt", texto));
    EXPECT_EQ(texto, "Ø € ç");
    EXPECT_EQ(utf8ParaCp1252("Ø € ç ✓"), "\xD8 \x80 \xE7 ?");
    EXPECT_FALSE(lerArquivoTexto(pasta / "falta.txt", texto));
}

// Whole files as bytes, by the plain reader and by the holder a large
// reader walks: the big files cross the holder's large pages and its read
// blocks. The holder asked for more bytes than the file has, or for a file
// that is not there, holds nothing afterwards.
TEST(Textos, BytesReadWholeFromEveryKindOfFile) {
    PastaTemporaria pasta;
    const auto padrao = [](size_t n) {
        std::string b(n, '\0');
        for (size_t k = 0; k < b.size(); ++k) b[k] = static_cast<char>((k * 131) % 251);
        return b;
    };
    const struct {
        const char* nome;
        std::string bytes;
    } casos[] = {{"vazio.bin", ""},
                 {"nulos.bin", std::string("a\0b\0\r\n\x1a", 7)},
                 {"grande.bin", padrao(3 * 1024 * 1024 + 7)},
                 {"blocos.bin", padrao(2 * 8 * 1024 * 1024 + 3)}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        escreverArquivo(pasta / c.nome, c.bytes);
        std::string lido = "antes";
        ASSERT_TRUE(lerArquivoBytes(pasta / c.nome, lido));
        EXPECT_EQ(lido, c.bytes);

        BytesArquivo bytes;
        ASSERT_TRUE(bytes.ler(pasta / c.nome, c.bytes.size()));
        EXPECT_TRUE(bytes.vista() == c.bytes);
        // Moved, the bytes go with the holder and the old one holds none.
        BytesArquivo outro = std::move(bytes);
        EXPECT_TRUE(bytes.vista().empty());
        EXPECT_EQ(outro.vista().size(), c.bytes.size());
        EXPECT_FALSE(outro.ler(pasta / c.nome, c.bytes.size() + 1));
        EXPECT_TRUE(outro.vista().empty());
    }
    BytesArquivo parte;
    ASSERT_TRUE(parte.ler(pasta / "blocos.bin", 10));
    EXPECT_EQ(parte.vista(), std::string_view(casos[3].bytes).substr(0, 10));
    EXPECT_FALSE(parte.ler(pasta / "falta.bin", 0));
    EXPECT_TRUE(parte.vista().empty());
    // A file whose size the system does not know beforehand (it says 0) is
    // read to its end all the same.
    std::string estado;
    ASSERT_TRUE(lerArquivoBytes("/proc/self/status", estado));
    EXPECT_NE(estado.find("Pid:"), std::string::npos);
    std::string nada = "antes";
    EXPECT_FALSE(lerArquivoBytes(pasta / "falta.bin", nada));
    EXPECT_EQ(nada, "antes");
}

// Only regular files (or links to them) are read: a named pipe no one writes
// to, a link to it, an endless device and a folder are refused at once by
// every reader, and the reader's target keeps what it held. Each read runs in
// a child with an alarm, so that a reader that waits fails here instead of
// hanging the suite.
TEST(Textos, NothingButRegularFilesIsRead) {
    PastaTemporaria pasta;
    const std::string tubo = pasta / "tubo.kvc", ligacao = pasta / "ligacao.kvc";
    ASSERT_EQ(mkfifo(tubo.c_str(), 0600), 0);
    std::filesystem::create_symlink(tubo, ligacao);
    std::filesystem::create_directories(pasta / "pasta.kvc");
    for (const std::string& caminho : {tubo, ligacao, std::string("/dev/zero"), pasta / "pasta.kvc"}) {
        SCOPED_TRACE(caminho);
        const int estado = emProcessoFilho([&caminho] {
            alarm(5);
            int falhas = 0;
            std::string bytes = "antes", texto = "antes";
            falhas += lerArquivoBytes(caminho, bytes) || bytes != "antes";
            falhas += lerArquivoTexto(caminho, texto) || texto != "antes";
            BytesArquivo mapa;
            falhas += mapa.ler(caminho, 16) || !mapa.vista().empty();
            TextoRico rico;
            falhas += rico.carregarArquivo(caminho, formatoRtf) == 0;
            falhas += rico.carregarArquivo(caminho, formatoTexto) == 0;
            falhas += existeArquivo(caminho);
            return falhas;
        });
        EXPECT_EQ(estado, 0);
    }
}

TEST(Textos, LinesSplitAtCrLfLfAndCr) {
    EXPECT_EQ(separarLinhas("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(separarLinhas("a\r\n\r\n"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(separarLinhas("").empty());
    // LF CR is one end too; empty lines keep their place in every form.
    EXPECT_EQ(separarLinhas("a\n\rb\n\r\n\rc"), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_EQ(separarLinhas("a\r\rb\n\nc"), (std::vector<std::string>{"a", "", "b", "", "c"}));
}

TEST(GravacaoAtomica, ReplacesWholeFileAndLeavesNoTemporary) {
    PastaTemporaria pasta;
    escreverArquivo(pasta / "p.kvc", "antigo");
    ASSERT_TRUE(gravarArquivoAtomico(pasta / "p.kvc", "novo\r\n"));
    EXPECT_EQ(lerArquivo(pasta / "p.kvc"), "novo\r\n");
    int arquivos = 0;
    for (auto& e : std::filesystem::directory_iterator(pasta.caminho())) { (void)e; ++arquivos; }
    EXPECT_EQ(arquivos, 1);
}

// Each fixture makes the save fail for every user, the super-user too; the
// old file (or folder) stays as it was and nothing is left beside it.
TEST(GravacaoAtomica, FailureLeavesOldFile) {
    PastaTemporaria pasta;
    // A folder standing at the path.
    std::filesystem::create_directories(pasta / "d.kvc/x");
    EXPECT_FALSE(gravarArquivoAtomico(pasta / "d.kvc", "novo"));
    EXPECT_TRUE(existePasta(pasta / "d.kvc/x"));

    // The read-only mark.
    escreverArquivo(pasta / "ro.kvc", "antigo");
    chmod((pasta / "ro.kvc").c_str(), 0444);
    EXPECT_FALSE(gravarArquivoAtomico(pasta / "ro.kvc", "novo"));
    EXPECT_EQ(lerArquivo(pasta / "ro.kvc"), "antigo");

    // The file system refuses the size (as a full disk would), in a child
    // process so that the limit goes with it.
    escreverArquivo(pasta / "p.kvc", "antigo");
    EXPECT_EQ(emProcessoFilho([&] {
                  signal(SIGXFSZ, SIG_IGN);
                  const rlimit limite{4, RLIM_INFINITY};
                  if (setrlimit(RLIMIT_FSIZE, &limite) != 0) return 2;
                  return gravarArquivoAtomico(pasta / "p.kvc", "um texto mais longo") ? 1 : 0;
              }),
              0);
    EXPECT_EQ(lerArquivo(pasta / "p.kvc"), "antigo");
    EXPECT_EQ(nomesNaPasta(pasta.caminho()), (std::set<std::string>{"d.kvc", "p.kvc", "ro.kvc"}));
}

// Content made piece by piece is the pieces in order; a maker that gives up
// half-way, or whose pieces the file system refuses, keeps the old file and
// leaves nothing beside it.
TEST(GravacaoAtomica, ContentInPiecesIsWrittenWholeOrNotAtAll) {
    PastaTemporaria pasta;
    const std::vector<std::string> partes = {"P1=X1,Y1\r\n", "", std::string(3 << 20, 'x'), "fim"};
    const auto produtor = [&partes](size_t desistirEm) {
        return [&partes, desistirEm](const EscritorDePartes& escrever) {
            for (size_t k = 0; k < partes.size(); ++k) {
                if (k == desistirEm) return false;
                if (!escrever(partes[k])) return false;
            }
            return true;
        };
    };
    escreverArquivo(pasta / "p.kvc", "antigo");
    EXPECT_FALSE(gravarArquivoAtomico(pasta / "p.kvc", produtor(2)));
    EXPECT_EQ(lerArquivo(pasta / "p.kvc"), "antigo");
    EXPECT_EQ(emProcessoFilho([&] {
                  signal(SIGXFSZ, SIG_IGN);
                  const rlimit limite{1 << 20, RLIM_INFINITY};
                  if (setrlimit(RLIMIT_FSIZE, &limite) != 0) return 2;
                  return gravarArquivoAtomico(pasta / "p.kvc", produtor(partes.size())) ? 1 : 0;
              }),
              0);
    EXPECT_EQ(lerArquivo(pasta / "p.kvc"), "antigo");
    EXPECT_EQ(nomesNaPasta(pasta.caminho()), (std::set<std::string>{"p.kvc"}));
    ASSERT_TRUE(gravarArquivoAtomico(pasta / "p.kvc", produtor(partes.size())));
    EXPECT_EQ(lerArquivo(pasta / "p.kvc"), partes[0] + partes[1] + partes[2] + partes[3]);
    EXPECT_EQ(nomesNaPasta(pasta.caminho()), (std::set<std::string>{"p.kvc"}));
}

TEST(GravacaoAtomica, ThroughALinkTheTargetIsReplacedAndTheLinkStays) {
    PastaTemporaria pasta;
    std::filesystem::create_directories(pasta / "sub");
    escreverArquivo(pasta / "alvo.kvc", "antigo");
    chmod((pasta / "alvo.kvc").c_str(), 0640);
    std::filesystem::create_symlink("../alvo.kvc", pasta / "sub/p.kvc");  // relative to the link's folder
    std::filesystem::create_symlink(pasta / "sub/p.kvc", pasta / "q.kvc");  // a link to the link
    ASSERT_TRUE(gravarArquivoAtomico(pasta / "q.kvc", "novo"));
    EXPECT_TRUE(std::filesystem::is_symlink(pasta / "q.kvc"));
    EXPECT_TRUE(std::filesystem::is_symlink(pasta / "sub/p.kvc"));
    EXPECT_EQ(lerArquivo(pasta / "alvo.kvc"), "novo");
    EXPECT_EQ(std::filesystem::status(pasta / "alvo.kvc").permissions() & std::filesystem::perms::all,
              static_cast<std::filesystem::perms>(0640));
    EXPECT_EQ(nomesNaPasta(pasta.caminho()), (std::set<std::string>{"alvo.kvc", "q.kvc", "sub"}));
    EXPECT_EQ(nomesNaPasta(pasta / "sub"), (std::set<std::string>{"p.kvc"}));

    // A link to a file not there yet makes the target; a loop of links fails.
    std::filesystem::create_symlink("novo.kvc", pasta / "n.kvc");
    ASSERT_TRUE(gravarArquivoAtomico(pasta / "n.kvc", "x"));
    EXPECT_EQ(lerArquivo(pasta / "novo.kvc"), "x");
    std::filesystem::create_symlink("laco2", pasta / "laco1");
    std::filesystem::create_symlink("laco1", pasta / "laco2");
    EXPECT_FALSE(gravarArquivoAtomico(pasta / "laco1", "x"));
}

// A root-owned file with the usual 0644 permissions, saved by another user
// into a folder that user may write: the owner's write bit is set, but the
// file is not the user's to replace.
TEST(GravacaoAtomica, AFileOfAnotherOwnerIsNotReplaced) {
    if (geteuid() != 0) GTEST_SKIP() << "only the super-user can make a file of another owner";
    const passwd* ninguem = getpwnam("nobody");
    ASSERT_NE(ninguem, nullptr);
    const uid_t uid = ninguem->pw_uid;
    const gid_t gid = ninguem->pw_gid;
    PastaTemporaria pasta;
    chmod(pasta.caminho().c_str(), 0777);
    escreverArquivo(pasta / "p.kvc", "antigo");
    chmod((pasta / "p.kvc").c_str(), 0644);
    // 0: refused and reported read-only; 1: replaced; 2: the child could not become nobody.
    EXPECT_EQ(emProcessoFilho([&] {
                  if (setgid(gid) != 0 || setuid(uid) != 0) return 2;
                  if (!somenteLeitura(pasta / "p.kvc")) return 3;
                  return gravarArquivoAtomico(pasta / "p.kvc", "novo") ? 1 : 0;
              }),
              0);
    EXPECT_EQ(lerArquivo(pasta / "p.kvc"), "antigo");
    EXPECT_EQ(nomesNaPasta(pasta.caminho()), (std::set<std::string>{"p.kvc"}));
    // The same user may still write a file of its own there.
    EXPECT_EQ(emProcessoFilho([&] {
                  if (setgid(gid) != 0 || setuid(uid) != 0) return 2;
                  return gravarArquivoAtomico(pasta / "seu.kvc", "novo") ? 0 : 1;
              }),
              0);
    EXPECT_EQ(lerArquivo(pasta / "seu.kvc"), "novo");
}

// A writer killed while it writes leaves the old file and no temporary file.
TEST(GravacaoAtomica, AKilledWriterLeavesNoTemporary) {
    PastaTemporaria pasta;
    escreverArquivo(pasta / "p.kvc", "antigo");
    const std::string grande(64u << 20, 'x');
    int mortos = 0;
    for (int tentativa = 0; tentativa < 5 && mortos == 0; ++tentativa) {
        const pid_t filho = fork();
        if (filho == 0) _exit(gravarArquivoAtomico(pasta / "p.kvc", grande) ? 0 : 1);
        // Killed as soon as it holds a file open in the folder: mid-write.
        bool escrevendo = false;
        const std::string descritores = "/proc/" + std::to_string(filho) + "/fd";
        while (!escrevendo) {
            std::error_code ec;
            bool vivo = false;
            for (std::filesystem::directory_iterator it(descritores, ec), fim; !ec && it != fim; it.increment(ec)) {
                vivo = true;
                const std::string alvo = std::filesystem::read_symlink(it->path(), ec).string();
                if (alvo.rfind(pasta.caminho() + "/", 0) == 0 && alvo != pasta / "p.kvc") escrevendo = true;
            }
            if (!vivo && waitpid(filho, nullptr, WNOHANG) != 0) break;  // finished before we saw it
        }
        if (escrevendo) kill(filho, SIGKILL);
        waitpid(filho, nullptr, 0);
        // A writer slowed down by a busy machine may have got to its rename
        // before the kill: that attempt does not count.
        if (escrevendo && lerArquivo(pasta / "p.kvc") == "antigo") ++mortos;
        else escreverArquivo(pasta / "p.kvc", "antigo");
    }
    ASSERT_EQ(mortos, 1);
    // Where the file system has unnamed files no partial file is left at all
    // (only a complete one, had the kill come between its naming and the
    // rename); where it has not, the next save removes what the writer left.
    const int sonda = open(pasta.caminho().c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (sonda >= 0) {
        close(sonda);
        for (const std::string& nome : nomesNaPasta(pasta.caminho()))
            if (nome != "p.kvc") EXPECT_EQ(std::filesystem::file_size(pasta / nome), grande.size()) << nome;
    }
    ASSERT_TRUE(gravarArquivoAtomico(pasta / "p.kvc", "novo"));
    EXPECT_EQ(nomesNaPasta(pasta.caminho()), (std::set<std::string>{"p.kvc"}));
}

// Temporaries this program's writer left are removed by the next save of the
// same file once their writer is gone; a running writer's, another file's and
// every file the writer did not name (other programs' NAME.tmpDIGITS, even
// with a gone process's number) are not touched.
TEST(GravacaoAtomica, OnlyOwnTemporariesOfDeadWritersAreRemoved) {
    PastaTemporaria pasta;
    const pid_t morto = fork();
    if (morto == 0) _exit(0);
    waitpid(morto, nullptr, 0);
    const std::string marca = ".orvane-tmp";
    const std::string vivo = "p.kvc" + marca + std::to_string(getppid()) + "-1";
    const std::string orfao = "p.kvc" + marca + std::to_string(morto) + "-3";
    const std::set<std::string> alheios = {"p.kvc.tmp1", "p.kvc.tmp2024", "p.kvc.tmp123456",
                                           "p.kvc.tmp" + std::to_string(morto) + "-3", "p.kvc.tmpx",
                                           "q.kvc" + marca + std::to_string(morto) + "-1",
                                           "p.kvc" + marca + std::to_string(morto),
                                           "p.kvc" + marca + "x-1"};
    for (const std::string& nome : alheios) escreverArquivo(pasta / nome, "resto");
    for (const std::string& nome : {vivo, orfao}) escreverArquivo(pasta / nome, "resto");
    ASSERT_TRUE(gravarArquivoAtomico(pasta / "p.kvc", "novo"));
    std::set<std::string> esperados = alheios;
    esperados.insert({"p.kvc", vivo});
    EXPECT_EQ(nomesNaPasta(pasta.caminho()), esperados);
    EXPECT_EQ(lerArquivo(pasta / "p.kvc.tmp2024"), "resto");
}

// Files and folders: paths written in the Windows style (backslashes, a drive
// prefix, any letter case) are turned into native ones here, so that program
// files, settings and banks that name them keep working.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plataforma {

// The folder separator of this platform. Every path the system builds uses
// it, so what the user sees (captions, settings, recent files) is the native
// path; stored Windows-style paths are turned native by caminhoNativo.
inline constexpr char separadorPasta = '/';

// `pasta` and `nome` joined by one separator (none added when `pasta` is
// empty or already ends in one).
std::string juntarCaminho(const std::string& pasta, const std::string& nome);

// The position of the dot that starts the extension of the path's file name
// (the last dot after the last separator, "/" or a backslash), or npos when
// the name has none: the dots of the folders (".local") never count.
size_t posicaoExtensao(const std::string& caminho);

// The Windows folder of this system: $ORVANE_WINDOWS_DIR, else
// $XDG_CONFIG_HOME/orvane, else ~/.config/orvane; always ending in '/'.
std::string diretorioWindows();

// Native form of a path: backslashes become '/', a drive prefix ("C:") is
// dropped, and where the exact name is missing an existing file or folder
// whose name differs only in letter case is taken, component by component.
std::string caminhoNativo(const std::string& caminho);

bool existeArquivo(const std::string& caminho);   // a regular file
// What the file system keeps of a file or folder: its size in bytes and the
// calendar dates (UTC, as stored) of its creation - its birth time where the
// file system keeps one, else its last write - and of its last write.
struct DadosArquivo {
    int64_t tamanho = 0;
    int diaCriacao = 0, mesCriacao = 0, anoCriacao = 0;
    int diaEscrita = 0, mesEscrita = 0, anoEscrita = 0;
};
// False when nothing is at the path (the path is taken as given: a trailing
// separator names nothing).
bool lerDadosArquivo(const std::string& caminho, DadosArquivo& dados);
bool existePasta(const std::string& caminho);     // a folder
bool criarPasta(const std::string& caminho);      // one level; true when it exists afterwards
bool removerArquivo(const std::string& caminho);  // true when no file is left
// The file exists and may not be written: it carries the read-only mark (no
// owner write bit, which binds every user, as the mark does on Windows) or
// the effective user has no right to write it.
bool somenteLeitura(const std::string& caminho);

// Reads a whole file as bytes; false when it cannot be read.
bool lerArquivoBytes(const std::string& caminho, std::string& conteudo);

// A file's bytes held whole in memory of their own, for readers that walk a
// large file as views into it. The memory is not cleared before the bytes
// come in and is asked for in large pages, and the file is read in large
// blocks, so that a file of tens of megabytes costs a few dozen page faults
// and system calls rather than one per 4 KiB. Moved, never copied.
class BytesArquivo {
public:
    BytesArquivo() = default;
    BytesArquivo(const BytesArquivo&) = delete;
    BytesArquivo& operator=(const BytesArquivo&) = delete;
    BytesArquivo(BytesArquivo&& outro) noexcept;
    BytesArquivo& operator=(BytesArquivo&& outro) noexcept;
    ~BytesArquivo() { liberar(); }

    // Reads the first `tamanho` bytes of the file (a native path); false,
    // and nothing held, when it cannot be opened or holds fewer bytes, or
    // when the memory cannot be had.
    bool ler(const std::string& caminho, size_t tamanho);
    std::string_view vista() const { return {dados_, tamanho_}; }
    void liberar();

private:
    char* dados_ = nullptr;
    size_t tamanho_ = 0;
    size_t reservado_ = 0;  // the bytes of the mapping, 0 when none
};

// Reads a text file as UTF-8 when its bytes are valid UTF-8, otherwise as
// code page 1252 (converted to UTF-8). A UTF-8 byte-order mark is dropped.
bool lerArquivoTexto(const std::string& caminho, std::string& conteudo);

// Where the line that starts at `inicio` ends: `fim` is one past its last
// character, `proxima` where the next line starts (npos for the last line).
// LF, CR LF, CR and LF CR each end one line, so a text keeps its lines
// whichever system wrote it; a CR and an LF make one end only when they are
// the two different characters of a pair.
struct FimDeLinha {
    size_t fim;
    size_t proxima;
};
FimDeLinha localizarFimDeLinha(std::string_view texto, size_t inicio);

// Splits text into lines at the ends above; a final line terminator does not
// make an empty last line.
std::vector<std::string> separarLinhas(const std::string& texto);

// Writes the whole file through a temporary file in the same folder and a
// rename, so that a crash never leaves a half-written file in its place.
// A symbolic link is followed: its target is replaced and the link stays.
// The temporary file has no name until it is complete where the file system
// allows it; elsewhere its name is unique to the process, and a save removes
// the temporaries that dead processes left beside the file. False (and the
// old file untouched) on any failure; a read-only file, a file the effective
// user may not write and a folder it may not write into are never changed.
bool gravarArquivoAtomico(const std::string& caminho, const std::string& conteudo);
// The same for content made piece by piece, so that a big file is never held
// whole: `produzir` hands each piece in order to the writer it is given
// (false once a write failed) and returns false on any failure. It may be
// called again for a second attempt, and must then give the same bytes.
using EscritorDePartes = std::function<bool(std::string_view parte)>;
bool gravarArquivoAtomico(const std::string& caminho,
                          const std::function<bool(const EscritorDePartes& escrever)>& produzir);

}  // namespace plataforma

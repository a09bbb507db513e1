// Numbered binary files: files opened under a small number and then written
// and read through it, either as fixed-length records by record number or as
// a stream of bytes. Bytes go in and out exactly as given (no re-encoding).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace plataforma {

enum class AcessoArquivo {
    aleatorio,  // records of a fixed length; an existing file keeps its records
    saida,      // a byte stream written from an emptied (or new) file
    acrescimo,  // a byte stream written after what the file holds (new when missing)
};

inline constexpr int32_t maiorNumeroArquivo = 511;

// Opens the file at `caminho` (Windows-style paths accepted) under `numero`
// (1..511), closing whatever was open under that number first. False when
// the number is out of range or the file cannot be opened or created.
bool abrirArquivoNumerado(int32_t numero, const std::string& caminho, AcessoArquivo acesso,
                          int32_t tamanhoRegistro = 0);
// Closes the file under `numero`, writing back what it still holds; true
// when none is open. False when bytes written before could not all reach
// the disk (a full disk): the file is closed all the same.
bool fecharArquivoNumerado(int32_t numero);
// Closes every numbered file; false when any of them failed as above.
bool fecharTodosArquivosNumerados();
// Writes back what every open numbered file holds in memory, so that a
// reader of the files by their paths sees every byte written so far. False
// when some could not be written (the first such file's path in
// `caminhoFalho`); such a file fails every later write and its close.
bool descarregarArquivosNumerados(std::string* caminhoFalho = nullptr);
bool arquivoNumeradoAberto(int32_t numero);
// Whether a file is open under `numero` and no write-back of it has failed:
// while this holds, a record written through the number reads back as
// written.
bool arquivoNumeradoSemFalha(int32_t numero);
// The path the file under `numero` was opened with; empty when none is open.
std::string caminhoArquivoNumerado(int32_t numero);
// The lowest number under which no file is open; 0 when every number is taken.
int32_t numeroArquivoLivre();

// Random access: writes `dados` as record `registro` (from 1), padded with
// zero bytes to the record length (cut when longer). Records are written
// and read in blocks: reads through any number see the new bytes at once,
// readers by path after a flush or the close.
bool gravarRegistroNumerado(int32_t numero, int32_t registro, std::string_view dados);
// Random access: reads record `registro` whole. False (and `dados` emptied)
// when the record does not lie entirely inside the file: a short or damaged
// file never yields stale or invented bytes.
bool lerRegistroNumerado(int32_t numero, int32_t registro, std::string& dados);
// The same into `destino`, which takes exactly `tamanho` bytes: false (and
// nothing copied) unless `tamanho` is the record length and the record lies
// whole inside the file. For a reader that knows the record's layout and
// would otherwise pay an allocation per record.
bool lerRegistroNumerado(int32_t numero, int32_t registro, char* destino, size_t tamanho);
// The number of whole records the file holds; -1 when nothing is open.
int64_t contarRegistrosNumerados(int32_t numero);
// Stream output (saida, acrescimo): appends the bytes, on the disk after a
// flush or the close.
bool gravarBytesNumerados(int32_t numero, const std::string& bytes);

// A file opened under a free number for the length of a scope: closed on
// every way out (a return, an error, the stop key's exception).
class ArquivoNumeradoTemporario {
public:
    ArquivoNumeradoTemporario(const std::string& caminho, AcessoArquivo acesso, int32_t tamanhoRegistro = 0);
    ~ArquivoNumeradoTemporario();
    ArquivoNumeradoTemporario(const ArquivoNumeradoTemporario&) = delete;
    ArquivoNumeradoTemporario& operator=(const ArquivoNumeradoTemporario&) = delete;
    bool aberto() const { return numero_ > 0; }
    int32_t numero() const { return numero_; }

private:
    int32_t numero_ = 0;
};

}  // namespace plataforma

// The generated ISO program held in memory (the listing, the backplot and the
// simulations read it) and the tool paths read back from it.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/elemento.h"
#include "model/perfil.h"

// One line of the program, compact: a million-line program must stay within
// a few tens of megabytes. Its text lies in the group's shared text and the
// numbers of its move in the group's shared numbers; the move's elements are
// rebuilt from them on demand (GrupoLinhasISO::elemento), bit for bit the
// elements the path reader made.
struct LinhaISO {
    uint32_t inicioTexto = 0;  // low 32 bits of where the text starts
    uint32_t inicioNumeros = 0;  // first number of the move
    uint8_t inicioTextoAlto = 0;  // bits 32 to 39 of where the text starts
    // The line's code as the reader found it: the common ones here (see
    // linhas_iso.cpp), the rest in the group's rare codes.
    uint8_t codigo = 0;
    int8_t tipo = 0;           // the upper move's element kind
    uint8_t forma : 4 = 0;     // how the move is kept (see linhas_iso.cpp)
    int8_t lado : 4 = 0;       // the compensation side: -1, 0 or 1
};
static_assert(sizeof(LinhaISO) == 12);

// A tool met in the program.
struct FerramentaISO {
    std::string nome;
    double raio = 0;
    double diametro = 0;
    double comprimento = 0;
    double avanco = 0;
};

// What the path reader found on one line: the move in the upper plane (its
// code in marca) and the same move in the lower plane, with the reader's
// state that the compact record keeps instead of the whole elements.
struct MovimentoLidoISO {
    Elemento elemento;
    Elemento elementoUV;
    // The move's points as the reader held them: start, end and centre in
    // the upper plane, the start in the lower plane (the end is shared).
    double inicioX = 0, inicioY = 0, fimX = 0, fimY = 0;
    double inicioUVX = 0, inicioUVY = 0;
    bool normalPropria = false;  // an arc whose compensation normal is its own end's
    double raioFerramenta = 0;
};

// A growing array of plain records that gives its memory back to the system
// allocator to grow (realloc): a large block then grows in place or is moved
// by the system without a copy, so a million-line program never holds its
// old and new storage at once.
template <typename T>
class ArranjoSimples {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    ArranjoSimples() = default;
    ArranjoSimples(const ArranjoSimples& outro) { *this = outro; }
    ArranjoSimples(ArranjoSimples&& outro) noexcept { trocar(outro); }
    ArranjoSimples& operator=(const ArranjoSimples& outro) {
        if (this != &outro) {
            tamanho_ = 0;
            reservar(outro.tamanho_);
            if (outro.tamanho_ > 0) std::memcpy(dados_, outro.dados_, outro.tamanho_ * sizeof(T));
            tamanho_ = outro.tamanho_;
        }
        return *this;
    }
    ArranjoSimples& operator=(ArranjoSimples&& outro) noexcept {
        ArranjoSimples vazio;
        vazio.trocar(outro);
        trocar(vazio);
        return *this;
    }
    ~ArranjoSimples() { std::free(dados_); }

    size_t size() const { return tamanho_; }
    size_t capacity() const { return capacidade_; }
    bool empty() const { return tamanho_ == 0; }
    T* memoria() { return dados_; }
    const T* memoria() const { return dados_; }
    T& operator[](size_t i) { return dados_[i]; }
    const T& operator[](size_t i) const { return dados_[i]; }
    T& back() { return dados_[tamanho_ - 1]; }
    T* begin() { return dados_; }
    T* end() { return dados_ + tamanho_; }

    void clear() { tamanho_ = 0; }
    // Shrinks (never grows) the count.
    void truncar(size_t n) {
        if (n < tamanho_) tamanho_ = n;
    }
    void reservar(size_t n) {
        if (n <= capacidade_) return;
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
        void* novo = std::realloc(dados_, n * sizeof(T));
        if (novo == nullptr) throw std::bad_alloc();
        dados_ = static_cast<T*>(novo);
        capacidade_ = n;
    }
    void acrescentar(const T* origem, size_t n) {
        if (tamanho_ + n > capacidade_) reservar(std::max(tamanho_ + n, capacidade_ + capacidade_ / 2 + 16));
        if (n > 0) std::memcpy(dados_ + tamanho_, origem, n * sizeof(T));
        tamanho_ += n;
    }
    void push_back(const T& v) { acrescentar(&v, 1); }

private:
    void trocar(ArranjoSimples& outro) noexcept {
        std::swap(dados_, outro.dados_);
        std::swap(tamanho_, outro.tamanho_);
        std::swap(capacidade_, outro.capacidade_);
    }
    T* dados_ = nullptr;
    size_t tamanho_ = 0;
    size_t capacidade_ = 0;
};

// One list of lines. The writer appends to group 0; every consumer sets
// linhasEmUso to 0 and asks for a fresh program.
// A copy shares the lines (texts, records and moves) until either side
// changes them: the tool paths read back from a program point into its lines
// instead of holding their moves and texts a second time, and a program made
// or read afresh leaves the copies with the lines they had.
class GrupoLinhasISO {
public:
    // The lines of the program in force: a count of its own, not the
    // records', for a consumer sets it to 0 to ask for a fresh program and
    // the records past it stay until the writer's next line drops them.
    int32_t linhasEmUso = 0;
    // The highest tool number the path reader met (below 99): a count of its
    // own, not the tool list's size, for a tool line cuts the list back to
    // the tool in force while the number stays.
    int32_t maiorNumeroFerramenta = 0;
    std::vector<FerramentaISO> ferramentas;
    int32_t reservado = 0;

    // The lines counted and held: min(linhasEmUso, stored), never negative.
    int32_t contar() const;
    // The records stored (some may lie past linhasEmUso).
    size_t guardadas() const { return ler().linhas.size(); }

    // The writer's road: a new line at index linhasEmUso, every record from
    // there on dropped first, linhasEmUso one more.
    void acrescentar(std::string_view texto);
    // The text of line i ("" past the records).
    std::string_view texto(size_t i) const;
    // Replaces the text of line i (the rest of the lines keep theirs).
    void definirTexto(size_t i, std::string_view texto);

    // The code the reader found on line i.
    int32_t codigo(size_t i) const;
    // The move of line i, upper and lower plane, as the reader made them;
    // an empty element with the line's code when the line has no move.
    Elemento elemento(size_t i) const;
    Elemento elementoUV(size_t i) const;
    // Sets both elements of line i as given (kept whole, outside the
    // compact form).
    void definirMovimento(size_t i, const Elemento& elemento, const Elemento& elementoUV);
    // Whether line i's move was set whole (definirMovimento), not read.
    bool movimentoDefinido(size_t i) const;

    // The reader's road: a reading starts (every move of the last one
    // forgotten), then stores each line it reads, in order.
    void iniciarLeitura(double nivelInferior);
    void guardarLinhaSemMovimento(size_t i, int32_t marca);
    void guardarMovimento(size_t i, const MovimentoLidoISO& m);

    // The bytes the records, texts and numbers fill (shared ones included).
    size_t bytesOcupados() const;
    // Whether both hold the same lines, shared (a copy not changed since).
    bool mesmasLinhas(const GrupoLinhasISO& outro) const { return dados_ == outro.dados_; }

private:
    struct Livre {
        Elemento elemento, elementoUV;
    };
    struct Pontos {
        double inicioX, inicioY, fimX, fimY, inicioUVX, inicioUVY;
    };
    struct Dados {
        ArranjoSimples<LinhaISO> linhas;
        ArranjoSimples<char> textos;
        ArranjoSimples<double> numeros;
        // The reader's tool radius: from each line on, until the next entry.
        std::vector<std::pair<size_t, double>> raios;
        std::map<size_t, Livre> livres;
        // The codes that do not fit a record, by line.
        std::map<size_t, int32_t> codigosRaros;
        double nivelInferior = 0;
    };
    static void definirCodigo(Dados& d, size_t i, int32_t codigo);
    // The lines to read (an empty set when there are none).
    const Dados& ler() const { return dados_ ? *dados_ : nenhumaLinha(); }
    static const Dados& nenhumaLinha();
    // The lines to change, this group's own: shared ones are copied first.
    Dados& alterar() { return dados_ && dados_.use_count() == 1 ? *dados_ : tornarProprias(); }
    Dados& tornarProprias();
    Pontos pontosDaReta(const LinhaISO& l) const;
    uint64_t inicioTexto(size_t i) const;
    uint64_t fimTexto(size_t i) const;
    double raioFerramentaDaLinha(size_t i) const;
    void camposDoMovimento(Elemento& e, size_t i, const LinhaISO& l, double nx, double ny) const;

    std::shared_ptr<Dados> dados_;
};

inline constexpr int32_t gruposLinhasISO = 6;

// One move of a tool path, compact: its kind and code, the numbers the
// sketch draws and picks it by, and where its text lies in the path's
// shared text. The element is rebuilt from it on demand, bit for bit.
struct MovimentoPercurso {
    double x = 0, y = 0, raio = 0, inicio = 0, fim = 0;  // the element's geometry
    double xMax = 0, yMax = 0;  // the compensation normal
    uint32_t inicioTexto = 0;   // the text (definicao) in the path's shared text
    uint16_t tamanhoTexto = 0;
    uint16_t raioFerramenta = 0;  // the tool radius (xMin): its index in the path's radii
    int32_t marca = 0;          // the line's code; for a move kept whole, its index in the whole ones
    int8_t tipo = 0;
    char marcaTrabalho = 0;
    bool inteiro = false;       // kept whole: its fields do not fit this record
    int8_t lado = 0;            // the compensation side (yMin): -1, 0 or 1
};
static_assert(sizeof(MovimentoPercurso) == 72);

// One tool path: the moves of one tool key in the order of the program.
// A million-line program's paths hold their moves compactly (the sketch
// only draws and picks them): a move read back from the program in memory
// is its line there, the path sharing the program's lines; a move handed
// over as an element is a compact record; the few moves whose fields do not
// fit a record (a name or a field the reader never sets) are kept whole.
class PercursoFerramenta {
public:
    std::string nome;               // "percurso" for the records the reader makes
    std::string chave;              // the tool's tree key
    int32_t cor = 0;

    PercursoFerramenta() = default;
    // The moves held.
    int32_t numElementos() const { return static_cast<int32_t>(quantos()); }
    // A profile's elements in use taken as the moves of a path.
    PercursoFerramenta(const Perfil& perfil);  // NOLINT: a profile reads as a path
    // The names of the moves: prefixo, the index, sufixo ("(e" 3 ",PFt)").
    void definirNomes(std::string prefixo, std::string sufixo);
    // Room for this many moves and bytes of their texts, made once.
    void reservar(size_t movimentos, size_t bytesTexto = 0);

    // Appends a move; its name is given here, from its index.
    void acrescentar(const Elemento& e);
    // Appends the move of line i of `programa` (its element, and its text
    // trimmed as the move's text), the path keeping a share of the
    // program's lines rather than a copy of the move.
    void acrescentarLinha(const GrupoLinhasISO& programa, size_t i);
    // Move k as the reader made it, with its name and text (an empty
    // element past the moves).
    Elemento elemento(size_t k) const;
    // Move k without its name and text: what drawing and picking read.
    Elemento geometria(size_t k) const;
    char marcaTrabalho(size_t k) const;
    void definirMarcaTrabalho(size_t k, char marca);
    // The whole record as a profile (the browser, the emphasis).
    Perfil perfil() const;
    // The bytes the path holds itself (the program it shares not counted).
    size_t bytesOcupados() const;

private:
    // A move's place: a line of programa_, or, with this bit, a record.
    static constexpr uint32_t emRegistro = uint32_t{1} << 31;
    std::string nomeDoMovimento(size_t k) const;
    // The moves held.
    size_t quantos() const;
    // The record of move k, or null for a move that is a line.
    const MovimentoPercurso* registro(size_t k) const;
    void acrescentarRegistro(const MovimentoPercurso& m);
    std::vector<MovimentoPercurso> movimentos_;
    // Where each move lies; empty while every move is a record (move k
    // then being record k).
    std::vector<uint32_t> lugares_;
    // The working marks of the moves that are lines, by move; empty while
    // none was set.
    std::vector<char> marcas_;
    GrupoLinhasISO programa_;
    bool temPrograma_ = false;
    size_t reserva_ = 0;  // the moves room is made for
    // The tool radii the moves use (a path has few), by their bits.
    std::vector<double> raios_;
    std::unordered_map<uint64_t, uint16_t> indiceRaios_;
    std::vector<Elemento> inteiros_;
    std::string textos_;
    std::string prefixo_ = "(e", sufixo_;
};

// The NC output's state between statements: one record, `estadoSaidaNC`,
// beside the cutting state. Each field says who writes it; the new-session
// reset puts back the fields its two routines below name (limparLinhasISO,
// limparLeituraISO in leitor_iso.h).
struct EstadoSaidaNC {
    // The programs in memory. Group 0, the generated program: emptied by
    // limparLinhasISO, the ISO listing and the sketch's plot before they
    // make it; filled by the ISO formatter (gerarProgramaISO with destino
    // 0); its lines' moves and tool entries written by the path reader's
    // first pass. The other groups are not written.
    GrupoLinhasISO linhasISO[gruposLinhasISO];
    // True while group 0 is older than the CL files although the CL output
    // was closed since: the sketch's paths were made from the CL files
    // without the program (the CL output flag is then clear). Set by that
    // making (atualizarPercursos), cleared by a fresh program in memory
    // (gerarProgramaISO, lerPercursoISO) and by limparLinhasISO.
    bool linhasISODesatualizadas = false;
    // The tool paths: records named "percurso"; numPercursos() is the index of
    // the last record. Made for the sketch from the CL files
    // (montarPercursosDoCL), or read back from the program in memory by the
    // path reader's second pass (montarPercursosISO) for the plot and the
    // simulations; emptied by limparLinhasISO.
    std::vector<PercursoFerramenta> percursos = std::vector<PercursoFerramenta>(1);
    int32_t numPercursos() const { return static_cast<int32_t>(percursos.size()) - 1; }
    // The cutting time of the last reading (length over feed, in the feed's
    // time unit), kept for the nesting information window. Written by every
    // reading of the path reader and by the nesting information (from the
    // placed parts when no path was read); put to 0 by limparLeituraISO.
    double tempoDeCorte = 0;
    // True while the 2D cutting simulation runs: a reading then refreshes
    // the lines and the time but leaves the paths as they are. Written by
    // the simulation window and by the settings dialog's previews (which
    // draw under a simulation's view and give the flag back); the
    // new-session reset leaves it, as it is the window's.
    bool simulacaoAtiva = false;
};
extern EstadoSaidaNC estadoSaidaNC;

// Empties the first list and the tool paths (new-session reset).
void limparLinhasISO();

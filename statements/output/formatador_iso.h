// The block formatter of the built-in ISO writer: the table of word columns,
// their number masks, modal suppression, block numbering and the destination
// (the text of the program file, or the in-memory program linhasISO).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The word columns, in the order the words appear in a block.
enum class ColunaISO : int32_t {
    N = 1, G, G2, X, Y, I, J, U, V, A, B, P, Q, W, K, T, M, H, D, Z,
};
inline constexpr int32_t colunasISO = 20;

// "Never written": a requested value equal to it keeps the word silent, a
// last value equal to it forces the word.
inline constexpr double nuncaEscrito = 1e9;

// The eight digits of a word's mask (d1..d8), parsed from "X_55100001".
struct MascaraISO {
    int32_t digitos[8] = {};
};
MascaraISO lerMascaraISO(const std::string& mascara);
// The mask of a word letter in the system's mask list; an unknown letter
// gives an all-zero mask.
MascaraISO mascaraDaLetra(char letra);
// One word: the letter, its sign and its number by the mask ("X12.5", "G01",
// "T" for a value whose kept digits are all zero).
std::string formatarPalavraISO(char letra, double valor, const MascaraISO& mascara);
// The whole numbers the mask writes in full: 10 to the power of its integer
// digits (100000 for N, 100 for T). A value that rounds to it or beyond loses
// its leading digits, and a multiple of it is written as the bare letter.
double capacidadeMascara(const MascaraISO& mascara);
// True when the value's rounded magnitude stays below the mask's capacity.
bool cabeNaMascara(double valor, const MascaraISO& mascara);

// The number a word's text carries back to a reader of it (the value rounded
// to the mask's decimals, only its kept digits, "-0" for a negative value
// that rounds to nothing), computed without the text: the same double a
// decimal reading of the word's digits gives.
double valorLidoISO(double valor, const MascaraISO& mascara);

// A word of a block as a reader of its text takes it back.
struct PalavraISO {
    char letra = ' ';
    double valor = 0;
};

// The tool line of a tool change ("TOOLNAME name CODE c DIAM.d LENG.l F.f"):
// the numbers as its text carries them back.
struct LinhaFerramentaISO {
    std::string nome;
    double codigo = 0, diametro = 0, comprimento = 0, avanco = 0;
};

// Where a formatter without a text destination hands its output, every line
// as what it is, never as a text to be read back: the words of a plain block
// (in block order), the tool line's values, a comment in a block's place, a
// block with a prefix or a text after its words (a machine text, the
// identification, the program end: the words, and the text as the machine
// reads it). Only a line with a word its mask cannot hold, or a raw line,
// comes as its text. Only lines that would be written reach it.
class ReceptorBlocosISO {
public:
    virtual ~ReceptorBlocosISO() = default;
    virtual void palavras(const PalavraISO* palavras, int32_t quantidade) = 0;
    virtual void linha(const std::string& texto) = 0;
    virtual void ferramenta(const LinhaFerramentaISO& ferramenta) = 0;
    // `prefixo` stands before the comment ("/" for a skipped block).
    virtual void comentario(std::string_view prefixo, std::string_view texto) = 0;
    // The words of the block, the prefix before them and the text after
    // them; `tamanhoLinha` is the length of the line they make.
    virtual void blocoComTexto(const PalavraISO* palavras, int32_t quantidade, std::string_view prefixo,
                               std::string_view texto, size_t tamanhoLinha) = 0;
    // Asked before each work-file record the writer visits (`feito` of the
    // `total` records; repetitions visit records again); false ends the
    // walk there, the program closed as at its end.
    virtual bool continuar(int64_t feito, int64_t total) {
        (void)feito;
        (void)total;
        return true;
    }
};

class FormatadorISO {
public:
    // destino false: lines go to linhasISO group 0; true: to texto().
    explicit FormatadorISO(bool paraArquivo);
    // Lines go to `receptor`, plain blocks as their words, never as text.
    explicit FormatadorISO(ReceptorBlocosISO& receptor);

    // The value to write next in a column; forcar writes it even when it is
    // the value last written.
    void definir(ColunaISO coluna, double valor, bool forcar = false);
    void forcar(ColunaISO coluna);
    // Every column but N back to never written (requested and last).
    void esquecerPalavras();
    double solicitado(ColunaISO coluna) const;
    // The number the column's word would carry for `valor` (its mask's
    // rounding), as a reader of the program takes it back.
    double valorEscrito(ColunaISO coluna, double valor) const;
    // Whether the column's mask holds `valor` (its whole digits).
    bool cabe(ColunaISO coluna, double valor) const;
    // The value the column's word last carried into a written block.
    double escrito(ColunaISO coluna) const;
    // The step of the column's last written digit (0.001 for a word written
    // to three decimals).
    double passoEscrito(ColunaISO coluna) const;

    // Emits a block from the pending words, the prefix and the suffix.
    void emitirBloco();
    // Emits a ready line (a comment) in a block's place: it gets the prefix
    // and suffix and takes a block number.
    void emitirLinhaPronta(const std::string& linha);
    // A raw line: no number, no prefix, no checks.
    void escreverLinha(const std::string& texto);
    // The tool line, a raw line: its text, or its values to a receiver.
    void escreverLinhaFerramenta(const std::string& texto, const LinhaFerramentaISO& ferramenta);

    void definirSufixo(const std::string& s) { sufixo_ = s; }
    void definirPrefixo(const std::string& p) { prefixo_ = p; }
    // The block number the next written block carries.
    void definirNumeroBloco(double n) { valores_[0].solicitado = n; }
    double numeroBloco() const { return valores_[0].solicitado; }
    // Moves the block number one step on (a line that takes a number's place).
    void avancarNumeroBloco() { valores_[0].solicitado += passo_; }
    // The first word a block asked for whose value its mask cannot hold (as
    // "T100"), empty while there is none. Such a word is written cut to its
    // kept digits, so the writer must not hand the program to a machine.
    const std::string& palavraSemLugar() const { return palavraSemLugar_; }

    // The program text (file destination): lines ended by CR LF.
    const std::string& texto() const { return texto_; }
    int64_t linhasEscritas() const { return linhas_; }

private:
    struct Valor {
        double solicitado = nuncaEscrito;
        double escrito = nuncaEscrito;
        MascaraISO mascara;
        char letra = ' ';
    };
    // What a line made from a block or a comment is, for a receiver.
    struct OrigemLinha {
        const PalavraISO* palavras = nullptr;
        int32_t quantidade = 0;
        bool comentario = false;
        std::string_view texto;  // the comment, or the block's text after its words
    };
    void concluirBloco(std::string linha, const OrigemLinha* origem = nullptr);
    // A plain block handed to the receiver as its words, with the same
    // modal memory, numbering and left-out blocks as its text would have;
    // false (nothing changed) when a word does not fit its mask.
    bool emitirPalavras();
    // A block number the N mask cannot hold wraps round: its kept digits
    // carry on, and a number whose kept digits are all zero (the bare
    // letter N) gives way to the next one.
    void ajustarNumeroBloco();

    std::array<Valor, colunasISO> valores_;
    double passo_ = 1;
    std::string prefixo_, sufixo_;
    bool separar_ = true;
    bool paraArquivo_;
    ReceptorBlocosISO* receptor_ = nullptr;
    std::string texto_;
    int64_t linhas_ = 0;
    std::string palavraSemLugar_;
};

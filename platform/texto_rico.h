// A rich-text document: the text of a rich-text box with its selection and
// per-character colours, loaded and saved as plain text or as the RTF subset
// the program editor writes (a colour table, colour switches, paragraphs).
// Positions and lengths are byte offsets into the UTF-8 text; line ends are
// CR LF as written by the system (a loaded plain file keeps its own).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cores.h"
#include "platform/memoria.h"

namespace plataforma {

// Formats of LoadFile/SaveFile: 0 rich text, 1 plain text.
constexpr int formatoRtf = 0;
constexpr int formatoTexto = 1;

// Errors of LoadFile/SaveFile, with the numbers the system tests for.
constexpr int erroArquivoNaoEncontrado = 53;
constexpr int erroAcessoArquivo = 75;
constexpr int erroFormatoInvalido = 321;

// A font: the whole text is shown and written in one.
struct Fonte {
    std::string nome = "Courier New";
    double tamanho = 10;  // points
    bool negrito = false;
    bool italico = false;
};

// The colours of a text, one per byte, kept as runs of one colour: a program
// of a million lines in one colour holds one run instead of four bytes a
// character, and an edit moves the runs after it, not every colour.
class CoresDoTexto {
public:
    struct Trecho {
        size_t inicio;  // first byte of the run; the run ends where the next begins
        uint32_t cor;
    };
    size_t tamanho() const { return tamanho_; }
    bool vazia() const { return tamanho_ == 0; }
    void atribuir(size_t tamanho, uint32_t cor);
    // The colour of byte i (i < tamanho()).
    uint32_t em(size_t i) const;
    // Removes `removidos` bytes at `inicio` and puts `inseridos` of `cor` there.
    void substituir(size_t inicio, size_t removidos, size_t inseridos, uint32_t cor);
    void acrescentar(size_t inseridos, uint32_t cor) { substituir(tamanho_, 0, inseridos, cor); }
    bool algumaNaoPreta() const;
    // In order; neighbours never share a colour.
    const std::vector<Trecho>& trechos() const { return trechos_; }

private:
    // Makes a run begin at `p` (0 < p < tamanho()).
    void dividirEm(size_t p);
    size_t trechoDe(size_t p) const;  // the run holding byte p

    std::vector<Trecho> trechos_;
    size_t tamanho_ = 0;
};

class TextoRico {
public:
    // A copy shares the text until one of them changes it; a move copies,
    // so that no document is ever left without its text.
    TextoRico() = default;
    TextoRico(const TextoRico&) = default;
    TextoRico& operator=(const TextoRico&) = default;
    ~TextoRico() = default;

    // The font of the text, written into the RTF and read back from it.
    Fonte fonte;

    const std::string& texto() const { return *texto_; }
    // The text itself, shared: while another holder keeps it, the next
    // change copies it first, so what was shared never changes (the program
    // store keeps the loaded text this way instead of a copy of each line).
    std::shared_ptr<const std::string> textoCompartilhado() const { return texto_; }
    void definirTexto(const std::string& texto);  // colours become black; selection at 0

    int32_t selStart() const { return selStart_; }
    int32_t selLength() const { return selLength_; }
    void definirSelStart(int32_t inicio);   // clamped to the text; keeps the selection within it
    void definirSelLength(int32_t tamanho); // clamped to the text
    std::string selText() const;
    // Replaces the selection by `novo` in the current selection colour; the
    // caret ends after the inserted text with nothing selected.
    void definirSelText(const std::string& novo);

    // The colour of the selection start (the colour new text takes).
    uint32_t selColor() const;
    // Colours the selection and the text inserted after it.
    void definirSelColor(uint32_t cor);
    uint32_t corEm(int32_t posicao) const;
    // Some character is not black.
    bool temCores() const;

    // 0 on success, else erroArquivoNaoEncontrado, erroAcessoArquivo or, for
    // `formatoRtf` with a file that is not RTF, erroFormatoInvalido. A failed
    // load leaves the document as it was. A plain load of a file that holds
    // the very text a plain load put here, unchanged since, only resets the
    // selection: a program is loaded by the editor and again by its run.
    int carregarArquivo(const std::string& nome, int formato);
    // Saves atomically (temporary file and rename): 0, or erroAcessoArquivo.
    int salvarArquivo(const std::string& nome, int formato) const;

    std::string codigoRtf() const;                 // the text as RTF
    // The same RTF in pieces of about a mebibyte, each handed to `escrever`
    // in order; false as soon as `escrever` returns false.
    bool escreverRtf(const std::function<bool(std::string_view)>& escrever) const;
    bool definirCodigoRtf(const std::string& rtf); // false when it is not RTF

    // Runs after every change of the text (by code or by the user).
    std::function<void()> aoMudar;

private:
    void substituir(int32_t inicio, int32_t tamanho, const std::string& novo, uint32_t cor);
    void mudou();
    void adotarTexto(std::string&& texto);  // definirTexto without the copy
    // The file's bytes, without a leading byte-order mark, are texto_.
    bool arquivoIgualAoTexto(const std::string& nome) const;

    // The text, never null; written only through `textoParaMudar` or
    // replaced whole, so that a holder of `textoCompartilhado` sees no change.
    std::shared_ptr<std::string> texto_ = std::make_shared<std::string>();
    std::string& textoParaMudar();
    void trocarTexto(std::string&& texto);
    CoresDoTexto cores_;  // one colour per byte of texto_
    int32_t selStart_ = 0;
    int32_t selLength_ = 0;
    uint32_t corInsercao_ = 0;
    // texto_ is what a plain load of a file of these bytes gives: valid UTF-8
    // not beginning with a byte-order mark, every character black. Set by a
    // plain load, cleared by every other change of the text or its colours.
    bool comoLidoEmTexto_ = false;
    // A long text's room made ready ahead of its growth.
    PreparoTexto preparo_;
};

}  // namespace plataforma

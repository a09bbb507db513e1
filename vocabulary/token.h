// The parsed form of a statement of the command language: its tokens, the
// line record that holds them, and the program line store.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "texts/arena_textos.h"
#include "texts/texto_compacto.h"

// One comma-separated argument of a statement: a name (keyword, parameter or
// element kind) and what follows it. Also the cell type of the keyword table,
// where `nome` is the keyword and `valor` its parameter type code.
struct Token {
    double valor = 0;          // numeric value; 999999 when the token has none
    std::string sufixo;        // text after the name, blanks removed, before evaluation
    std::string nome;          // the name, upper-cased ("P" for "p12", "" for "12")
    std::string nomeDigitado;  // the name as typed
    std::string texto;         // the token as typed; for a name and a quoted text, the text
};

// Entries past the last token that a handler may read and find empty.
inline constexpr int32_t tokensReserva = 8;

// The statement being run (and a statement parsed on its own): its text and
// its tokens.
struct LinhaPrograma {
    int32_t estado = 0;        // -1 tokens valid; 0 not analysed
    // The tokens in use, a count of its own: the list keeps its reserve past
    // them, and a record emptied for its next statement keeps its tokens'
    // room with none in use.
    int32_t tokensEmUso = 0;
    int32_t posicaoEditor = 0; // 1-based position of the line in the loaded text
    TextoCompacto chaveNo;     // key of the last tree node the line created
    TextoCompacto texto;       // the line or statement text
    std::vector<Token> tokens; // 1..tokensEmUso used, then tokensReserva empty entries

    // Token k, or an empty token when k lies outside the array, so that a
    // handler reading past the reserve gets "absent" instead of a crash.
    const Token& token(int32_t k) const;
};

// One line of the program store. A program of a million lines holds a
// million of these, so the record keeps no tokens (the line being run has
// them), its text lies in its program's arena or views the loaded text, and
// its place in the editor's text and whether its tokens are kept are asked
// of the program (Programa::posicao, Programa::analise): 16 bytes and the
// text's bytes a line, none for a loaded line's text.
struct RegistroLinha {
    TextoLinha texto;          // the line as the text holds it; written through Programa::definirTexto
    TextoCompacto chaveNo;     // key of the last tree node the line created
};
static_assert(sizeof(RegistroLinha) == 16);

// The lines of a program text, numbered from 1 (index 0 unused). The records'
// texts live in the program's own arena: a copy of the program copies them
// (and shares the loaded text the unchanged lines view), and a text written
// over another leaves the old bytes there until the arena holds more than
// twice the live texts, when they are packed again.
struct Programa {
    // The number of the last line: a count of its own, not the records'
    // size, for the editor keeps records 32 ahead of it and a run drops
    // trailing empty lines from it without letting go of their records.
    int32_t ultimaLinha = 0;
    std::vector<RegistroLinha> linhas = std::vector<RegistroLinha>(1);

    Programa() = default;
    Programa(const Programa& outro);
    Programa& operator=(const Programa& outro);
    Programa(Programa&&) noexcept = default;
    Programa& operator=(Programa&&) noexcept = default;
    ~Programa() = default;

    // The text of record n (n < linhas.size()); `texto` may be a line's own.
    // The line keeps its place in the editor's text.
    void definirTexto(size_t n, std::string_view texto);
    // A record with `texto` at place `posicao` after the last record of
    // `linhas`, counted in ultimaLinha (which must then equal linhas.size() - 1
    // for the numbering to hold).
    RegistroLinha& acrescentarLinha(std::string_view texto, int32_t posicao = 0);
    // The lines of a loaded text are cut from it: `adotarFonte` keeps the
    // whole text (which its owner never changes while it is shared) and
    // `acrescentarLinhaDaFonte` adds a record whose text is the piece `texto`
    // of it, viewed in place instead of copied (a line too long for a view,
    // or one whose place is not where it lies in the text, is copied). A
    // later `definirTexto` of the line copies its new text as usual;
    // `esvaziar` lets go of the text.
    void adotarFonte(std::shared_ptr<const std::string> fonte) noexcept { textos_.adotarFonte(std::move(fonte)); }
    RegistroLinha& acrescentarLinhaDaFonte(std::string_view texto, int32_t posicao);
    // No lines (record 0 alone), the arena emptied.
    void esvaziar();

    // The 1-based place of line n in the editor's text; 0 none.
    int32_t posicao(size_t n) const;
    void definirPosicao(size_t n, int32_t posicao);
    // Moves the place of every line from `desde` on that has one by
    // `diferenca` (the editor's text grew or shrank before them).
    void deslocarPosicoes(size_t desde, int32_t diferenca);

    // The tokens of line n kept for a run to reuse (when the analysed
    // record's estado is not 0; else none are kept); a new text of the line
    // drops them.
    void guardarAnalise(size_t n, const LinhaPrograma& analisada);
    // The kept tokens of line n, or null when none are kept.
    const LinhaPrograma* analise(size_t n) const;
    // Line n is parsed afresh when run again.
    void esquecerAnalise(size_t n);
    const ArenaTextos& textos() const noexcept { return textos_; }

private:
    ArenaTextos textos_;
    // Few lines, if any, keep tokens: a sparse table costs nothing for the rest.
    std::unordered_map<size_t, LinhaPrograma> analises_;
    // The editor's changes of length before the lines, as a Fenwick tree
    // over line indices: node i (1-based) sums the changes made before the
    // lines (i - lowbit(i), i] (line k is node k + 1), so that adding one
    // change and reading the sum before a line each take O(log n) however
    // many edits a session makes. A line viewing the loaded text lies
    // where it stands in it moved by that sum; a line in a block keeps its
    // place less the sum at the time it was set, so that no edit walks the
    // later lines. Sums wrap modulo 2^32: every place they give fits in 32
    // bits, so the wrapped sums are exact. Empty until the first change
    // before a line: a program never edited holds nothing here.
    std::vector<uint32_t> deslocamentos_;
    uint32_t deslocamentoTotal_ = 0;  // every change: the sum before any line past the tree
    // The changes made before line n.
    uint32_t deslocamentoAntes(size_t n) const noexcept;
    // A change of `diferenca` before every line from `desde` on (desde < linhas.size()).
    void acrescentarDeslocamento(size_t desde, int32_t diferenca);
    // What line n's block keeps for place `posicao`, and back.
    int32_t codificarPosicao(size_t n, int32_t posicao) const noexcept;
    int32_t decodificarPosicao(size_t n, int32_t guardada) const noexcept;
    size_t proximaRevisao_ = 0;  // arena bytes at which the live texts are counted again
    void compactarSeVale();
    // The place of a view of the loaded text lying `inicio` bytes into it, at index n.
    int32_t posicaoNaFonte(size_t n, size_t inicio) const;
};

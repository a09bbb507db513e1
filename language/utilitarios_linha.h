// The deferred line queue (lines made during an interactive placement and
// stored later) and the small line-text routines of the interpreter.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/buffers_reutilizados.h"
#include "language/modo_linha.h"

// The queue: texts and store modes, entries 0..numFilaLinhas-1 in use. Filled
// by enfileirarLinha, emptied by descarregarFilaLinhas; a new-session reset
// leaves it alone.
extern std::vector<std::string> filaLinhas;
extern std::vector<ModoLinha> modosFilaLinhas;
extern int32_t numFilaLinhas;

// Queues a line unless the same text (case-sensitive) is already queued.
void enfileirarLinha(const std::string& linha, ModoLinha modo);
// Executes the queued lines in order (a failing one does not stop the rest),
// preceded by a separator comment when none was stored since the last reset
// and no run is in progress; then empties the queue.
void descarregarFilaLinhas();

// True when the line is a text statement (ID, BM, RE, MACRO and the comment
// statement); a text statement also colours its program line.
bool testarInstrucaoTexto(const std::string& linha);
// The leading word of a line: cut at the comment, then "=", then ",";
// optionally upper-cased and cut at the first "-", digit or "(".
std::string extrairTextoDaLinha(const std::string& linha, int32_t cortarNoNumero, bool maiusculas);
// Without leading blanks and tabs, and without trailing blanks, tabs and NULs.
std::string apararBrancos(const std::string& texto);

// The length of the longest keyword of the text statements: a longer word
// cannot name one.
size_t maiorPalavraInstrucaoTexto();

// The first `alvo` at or after `aPartirDe` outside double quotes and
// parentheses, the quotes and parentheses counted from `de`; npos when none.
// A quote inside parentheses is an ordinary character, and a ")" with no "("
// before it leaves every later `alvo` inside.
size_t primeiroForaDeAspas(std::string_view texto, char alvo, size_t de, size_t aPartirDe);
// The first ";" of texto[inicio..] outside double quotes and parentheses, or npos.
size_t primeiroSeparadorInstrucao(std::string_view texto, size_t inicio);

// Where the statements of one line end. A line is read once however many
// statements it holds: the comment's place is found at the first ";" met
// (most lines hold none), and each statement's word for the text-statement
// test is read no further than the longest keyword.
class DivisorInstrucoes {
public:
    explicit DivisorInstrucoes(const std::string& linha) : linha_(linha) {}
    // The ";" that ends the statement beginning at `inicio` (primeiroSeparadorInstrucao),
    // or npos when the rest is one statement: a ";" after the comment's
    // apostrophe splits nothing, nor does one in a text statement (ID, BM, RE,
    // MACRO, the comment statement), whose text is its own.
    size_t fimDaInstrucao(size_t inicio);

private:
    const std::string& linha_;
    std::optional<size_t> comentario_;
};

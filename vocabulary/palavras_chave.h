// The main keyword table: every statement keyword and parameter name of the
// command language, in the keyword language chosen at start-up, with the
// parameter type code of each word.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vocabulary/celulas_palavras.h"
#include "vocabulary/token.h"

inline constexpr int32_t ultimaLinhaPalavras = 250;
inline constexpr int32_t ultimaColunaPalavras = 10;

// Rows 0..250, columns 0..10; a cell's `nome` is the keyword (upper case) and
// its `valor` the type code. Built once at start-up by montarTabelaPalavrasChave
// and read-only afterwards.
extern std::vector<std::array<Token, ultimaColunaPalavras + 1>> tabelaPalavrasChave;
// The empty cell answered for a cell outside the table.
extern const Token celulaPalavraChaveVazia;

// Fills the table anew in the language of `idioma`: Portuguese words for 0,
// English words for every other value.
void montarTabelaPalavrasChave();

// Whether `palavra` (upper case) is a word of the keyword table in
// Portuguese (`portugues`) or in English, whichever language is in use.
bool palavraChaveDoIdioma(const std::string& palavra, bool portugues);

// How many times the table has been built: a look-up made from its words
// (the statement dispatch's) is made again when this changes.
uint64_t geracaoPalavrasChave();

// The cell (linha, coluna); an empty cell outside the table or before it is
// built. Inline: every statement reads dozens of cells.
inline const Token& celulaPalavraChave(int32_t linha, int32_t coluna) {
    if (linha < 0 || static_cast<size_t>(linha) >= tabelaPalavrasChave.size() || coluna < 0 ||
        coluna > ultimaColunaPalavras)
        return celulaPalavraChaveVazia;
    return tabelaPalavrasChave[static_cast<size_t>(linha)][static_cast<size_t>(coluna)];
}
// The keyword of cell (linha, coluna); empty when the cell is undefined.
inline const std::string& palavraChave(int32_t linha, int32_t coluna) {
    return celulaPalavraChave(linha, coluna).nome;
}

// True when `nome` is the word of cell (linha, coluna); an empty cell matches
// nothing, so a nameless argument never takes an undefined cell's meaning.
inline bool ehPalavraChave(const std::string& nome, int32_t linha, int32_t coluna) {
    const std::string& palavra = palavraChave(linha, coluna);
    return !palavra.empty() && nome == palavra;
}
inline bool ehPalavraChave(const Token& token, int32_t linha, int32_t coluna) {
    return ehPalavraChave(token.nome, linha, coluna);
}

// The same by the cell's name.
inline const Token& celulaPalavraChave(kw::Celula c) { return celulaPalavraChave(kw::linha(c), kw::coluna(c)); }
inline const std::string& palavraChave(kw::Celula c) { return palavraChave(kw::linha(c), kw::coluna(c)); }
inline bool ehPalavraChave(const std::string& nome, kw::Celula c) {
    return ehPalavraChave(nome, kw::linha(c), kw::coluna(c));
}
inline bool ehPalavraChave(const Token& token, kw::Celula c) { return ehPalavraChave(token.nome, c); }

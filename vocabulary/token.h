// The parsed form of a statement of the command language: its tokens, the
// line record that holds them, and the program line store.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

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

// A program keeps one record per line, so the whole numbers sit together and
// the tree key (an element's name, mostly) and the line's text take eight
// bytes each: a program of a million lines holds a million records.
struct LinhaPrograma {
    int32_t estado = 0;        // -1 tokens valid; 0 not analysed
    int32_t numTokens = 0;
    int32_t posicaoEditor = 0; // 1-based position of the line in the loaded text
    TextoCompacto chaveNo;     // key of the last tree node the line created
    TextoCompacto texto;       // the line or statement text
    std::vector<Token> tokens; // 1..numTokens used, then tokensReserva empty entries

    // Token k, or an empty token when k lies outside the array, so that a
    // handler reading past the reserve gets "absent" instead of a crash.
    const Token& token(int32_t k) const;
};
static_assert(sizeof(LinhaPrograma) == 56);

// The lines of a program text, numbered from 1 (index 0 unused).
struct Programa {
    int32_t numLinhas = 0;
    std::vector<LinhaPrograma> linhas = std::vector<LinhaPrograma>(1);
};

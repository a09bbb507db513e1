// The table-driven reader of a statement's arguments: a statement lists the
// keyword cells it accepts, each with what reading it does, and one routine
// walks the tokens in order.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "texts/codigo_mensagem.h"

#include "vocabulary/celulas_palavras.h"
#include "vocabulary/token.h"

// One argument a statement accepts: the keyword cell that names it and what
// reading it does (returns 0, or the statement's failure code after reporting).
struct CampoArgumento {
    kw::Celula celula;
    std::function<CodigoMensagem(Token&)> ler;
};

// What a statement does besides its table.
struct RegrasArgumentos {
    int32_t primeiro = 3;  // the first token read
    // Tokens taken before the table (empty items, removals, point references):
    // nothing when not taken, 0 when taken, else the failure code that ends the reading.
    std::function<std::optional<CodigoMensagem>(Token&)> antes;
    // Checks a token the table names against its cell before it is read;
    // false after reporting ends the reading with 1.
    std::function<bool(Token&, kw::Celula)> validar;
    // A token the table does not name: returns 0 when it takes it, else the
    // failure code after reporting.
    std::function<CodigoMensagem(const Token&)> desconhecido;
};

// Reads tokens regras.primeiro..tokensEmUso: each goes to `antes`, else to the
// first field whose cell names it (validated first), else to `desconhecido`.
// Returns 0 when every token was read, else the first failure code.
CodigoMensagem lerArgumentos(LinhaPrograma& linha, const std::vector<CampoArgumento>& campos, const RegrasArgumentos& regras);

// The validation of the type code of the token's cell (validarParametro),
// checking that referenced elements exist unless `semVerificarExistencia`.
std::function<bool(Token&, kw::Celula)> validarPelaCelula(bool semVerificarExistencia);

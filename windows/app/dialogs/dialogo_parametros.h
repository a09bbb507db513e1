// The parameter dialog: shows a parameter table of the command tables in the
// modal parameter panel, lets the user fill its rows, checks the required
// ones and hands the answers back to the command that composes its statement.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plataforma {
class PainelParametros;
}

// The working answers while the panel shows, by row number (slot k is the
// value of the row numbered k). Each dialog call makes it afresh from the
// caller's array and copies it back on confirmation.
extern std::vector<std::string> valoresParametros;
// Information mode: every row and the OK button disabled. Set and cleared by
// whoever shows a definition for information only.
extern bool painelSomenteInformacao;

// Shows the table named `chave` (upper-cased in place; "" the section 0 the
// caller has just filled) with the values of `respostas` (slot k for row k,
// from 0). `modulo` 0 the general tables, non-zero the cutting tables; a "/"
// at position k of `mascara` shows row k disabled. Confirmed: true, and every
// slot comes back trimmed. Cancelled: false, slots 1 to the row count are
// emptied and slot 1 holds ESC (27). A key that names no table is refused
// with a message.
bool mostrarDialogoParametros(std::string& chave, std::vector<std::string>& respostas, int32_t modulo,
                              std::string& mascara);

// The item position of the row tagged `tag` (a letter and the row number,
// "r7") in the section named `chave`; 0 when the section or row is missing.
int32_t localizarLinhaSecao(const std::string& chave, const std::string& tag);

// The panel's one window (created on first use), for drivers and tests.
plataforma::PainelParametros& painelParametros();


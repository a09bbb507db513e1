// Argument services of the statement handlers: the name prefix of an argument,
// the column of a name in a keyword-table row, the validation of a value by
// its type code, and the argument arrays of the cutting statement being
// expanded with the lookup of one argument by its cutting keyword.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "vocabulary/celulas_palavras.h"
#include "vocabulary/celulas_tecnologia.h"
#include "vocabulary/token.h"

// Length, in bytes of the UTF-8 text, of the leading run of name characters
// ("-", letters, "@#[]_" and the accented letters of Portuguese names). A "-"
// after the first character belongs only when a name character follows it.
int32_t calcularTamanhoIdentificador(const std::string& texto);
// Upper case of ASCII letters and of the accented Latin letters.
std::string maiusculasIdentificador(const std::string& texto);
// The same, written over the text (it keeps its length).
void paraMaiusculasIdentificador(std::string& texto);

// The column 1..10 of row `linha` whose keyword equals the token's name; 0
// when none does or, with `validar`, when the value is rejected.
int32_t localizarColunaDaPalavra(Token& token, int32_t linha, bool validar);

// Tests the token's value against the type code of (linha, coluna): a cutting
// group and slot when `linha` is 100 or less, else a keyword-table cell. A
// length code converts the value by the unit factor in place. Unless
// `semVerificarExistencia`, a point, line, circle, profile or set reference
// (and a start or end point) must exist. On failure reports the message,
// sets `coluna` to 0 and returns false.
bool validarParametro(Token& token, int32_t& coluna, int32_t linha, bool semVerificarExistencia);
// validarParametro for the argument named by keyword cell `celula`: the form
// for a statement that reads a token it has already recognised.
bool validarArgumento(Token& token, kw::Celula celula, bool semVerificarExistencia = true);
// The test of base type code `codigo` alone (no unit conversion, no existence
// test), reported as validarParametro reports it: for a value whose rule is
// the statement's own rather than its cell's.
bool validarPorCodigo(Token& token, int32_t codigo);
// A scale factor outside the cells that name one: refused (120.8) when 0,
// and (51) when not a finite number.
bool validarFator(Token& token);
// The number a statement gives the object it defines or names (PF5, O2):
// whole and within 32 bits (120.5 or 120.4, 51), and not below 0 (2); 0
// only where the statement gives it a meaning (`zeroTemSentido`: a
// profile's first free number, the drawing's own origin selected), as a
// point's number is never 0. Each refusal names the argument as written.
bool validarNumeroDeObjeto(Token& token, bool zeroTemSentido);
// A number a count bounds but that need not be whole (a loop's start, end
// and step): refused (51) when not a finite number or beyond 32 bits, as
// the counts are.
bool validarGrandezaDeContagem(Token& token);
// Every validation refuses what is not a finite number (message 51), a whole
// number beyond 32 bits (51), and a factor of 0 in the scale cells (120.8).

// The cutting language's variant: no existence test, every failure reported
// as a syntax error with `textoB` as second text.
bool validarParametroTecnologia(double& valor, int32_t numero, int32_t grupo, const std::string& textoB);
// The same, the second text made by `textoB` only when the value is refused:
// a statement's arguments are checked far more often than one fails.
bool validarParametroTecnologia(double& valor, int32_t numero, int32_t grupo,
                                const std::function<std::string()>& textoB);

// The arguments of one cutting statement, entries 1..num (entry 1 is the
// statement's keyword): the name, value and text of each, in statement order.
// Made by analisarLinhaTecnologia from the statement's text and handed down to
// the routines that read, change and take out arguments while the statement
// is expanded; it lives as long as the statement it holds.
struct ArgumentosCL {
    int32_t num = 0;
    std::vector<std::string> nomes;
    std::vector<double> valores;
    std::vector<std::string> textos;
    // obterValorParametroTecnologia: group and slot of the cutting keyword
    // last found among the arguments (0 none).
    int32_t grupoConsultado = 0;
    int32_t palavraConsultada = 0;
};

// Tokenizes a cutting statement into its arguments.
ArgumentosCL analisarLinhaTecnologia(const std::string& texto);
// Takes argument `i` out of the table (name, value and text move together;
// later arguments move up); `interpretador.comandoAtual` is left as it is.
void removerArgumentoTecnologia(ArgumentosCL& argumentos, int32_t i);
// Finds the argument named by cell `celula` (never entry 1),
// validates it and returns its value; with `remover` the argument is taken
// out of the table and `interpretador.comandoAtual` is rebuilt without it.
bool obterValorParametroTecnologia(ArgumentosCL& argumentos, kwt::Celula celula, double& valor, bool remover);
// As obterValorParametroTecnologia with `remover`, for a table built in code:
// the argument is taken out and no statement text is made.
bool retirarValorTecnologia(ArgumentosCL& argumentos, kwt::Celula celula, double& valor);
// Takes every argument named by cell `celula` out of the table at once
// (values not checked); their values in statement order. No statement text
// is made.
std::vector<double> retirarArgumentosTecnologia(ArgumentosCL& argumentos, kwt::Celula celula);
// Rebuilds `interpretador.comandoAtual` from the table.
void reconstruirComandoTecnologia(const ArgumentosCL& argumentos);
// The statement the table holds as the language writes it: the arguments by
// name and value (five decimals), comma-separated, a reversed reference with
// its "-".
std::string textoTecnologia(const ArgumentosCL& argumentos);
// Appends an argument to the table (a statement built in code starts from an
// empty table: its first argument is the statement's word and value).
void acrescentarArgumentoTecnologia(ArgumentosCL& argumentos, const std::string& nome, double valor,
                                    const std::string& texto = {});

// Small helpers shared by the geometry statement handlers (not a public
// header): token values, coordinates and angles in the current origin, the
// keyword kinds of element references and the failure report.
#pragma once
#include <cstdint>
#include <string>

#include "model/elemento.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/token.h"
#include "texts/codigo_mensagem.h"

namespace instrucoes {

// The value of token k (999999 when absent).
double valor(const LinhaPrograma& linha, int32_t k);
// The value of token k as an element number, rounded halves to even; 0 when
// absent or beyond the range of element numbers.
int32_t numero(const LinhaPrograma& linha, int32_t k);
// The value of token k, 0 when absent.
double valorOuZero(const LinhaPrograma& linha, int32_t k);

// Kind of element a reference keyword names: P 1, L 2, C 3 (row 120); 0 otherwise.
int32_t tipoDaPalavra(const std::string& nome);
// True when token k's name is the keyword of cell (linha, coluna).
bool ehPalavra(const LinhaPrograma& linha, int32_t k, kw::Celula celula);

// The angle of the origin in force, in radians.
double anguloOrigem();
// World point of (x, y) given in the current origin (y times the radius or
// diameter factor).
Elemento pontoNaOrigem(double x, double y);
// Degrees written in a statement, counted from the current origin's X axis.
double anguloNaOrigem(double graus);
// Degrees to radians with the system's pi.
double radianos(double graus);

// Reports message `numero` with the statement's text (shown).
void relatar(CodigoMensagem numero, const std::string& textoB = "");

// The registration mark the statement's name asks for: its number (999999
// when written without one); a number no table can hold gives -1, which the
// stores refuse.
int32_t marcaDoNome(const LinhaPrograma& linha);

// Stores a point, line or circle under the number written in the statement's
// name (`marca`) with its definition and defining line; returns 0, or 2 when
// the store refused the number (it has reported it).
// With `manterDefinicao` a record that already carries a definition keeps it;
// with `manterLinha` it also keeps its defining line (copies of an element).
CodigoMensagem guardar(Elemento& e, int32_t marca, const std::string& definicao, bool manterDefinicao,
                       std::string& nomeGerado, bool manterLinha = false);

}  // namespace instrucoes

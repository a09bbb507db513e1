// Helpers shared by the standard-shape files only: keyword tests, rounding,
// the profile under construction and the store of a built shape.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "language/argumentos.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/token.h"
#include "kernel/profiles/montagem_perfis.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace formas {
inline constexpr CodigoMensagem mensagemElementoInexistente{1};
inline constexpr CodigoMensagem mensagemValoresImpossiveis{51};
inline constexpr CodigoMensagem mensagemPontoInexistente{86};
inline constexpr CodigoMensagem mensagemErroSintaxe{113};
// Nearest integer, halves to even; clamped far beyond any table.
inline int32_t inteiro(double valor) { return arredondarInteiroLimitado(valor); }
// Reads a shape's arguments from token 3 on with the table `campos`: empty
// items (optional dialog fields left empty) say nothing unless
// `comItensVazios`; each token is validated by its cell's type code
// (`validar`, by default with the existence of referenced elements checked);
// a token no cell names fails with message 113. 0, or the failure code.
CodigoMensagem lerArgumentosForma(LinhaPrograma& linha, const std::vector<CampoArgumento>& campos,
                           std::function<bool(Token&, kw::Celula)> validar = validarPelaCelula(false),
                           bool comItensVazios = false);
// Reads the measures of a curve shape from token `primeiro` on with the table
// `campos`: a word of the table written without a value (an empty dialog
// row) gives nothing, except the point P; a word the table does not name
// fails with message 113; nothing is validated. 0, or the failure code.
CodigoMensagem lerMedidasForma(LinhaPrograma& linha, int32_t primeiro, const std::vector<CampoArgumento>& campos);
// Readers of one argument: its value, its absolute value, its degrees as
// radians, or the point it references (message 86 with the token's text when
// the point does not exist; `marcado` set when given).
std::function<CodigoMensagem(Token&)> valorEm(double& campo);
std::function<CodigoMensagem(Token&)> absolutoEm(double& campo);
std::function<CodigoMensagem(Token&)> anguloEm(double& campo);
std::function<CodigoMensagem(Token&)> pontoEm(Elemento& campo, bool* marcado = nullptr);
// Reports the message (shown) and returns 1.
CodigoMensagem falhar(CodigoMensagem mensagem, const std::string& a, const std::string& b);
// The rotation of the origin in force (0 when the index is outside the table).
double anguloOrigemAtual();
// guardarPerfil; 1 when the store refused the number (it reported why), or
// after message 51 with `textoLinha` when measures beyond the range of the
// numbers left an element without finite values, or left the shape no area
// (a closed one) or no length (an open one) within the geometric tolerance
// (nothing stored).
CodigoMensagem guardarForma(int32_t numero, Perfil& perfil, const std::string& nome, const std::string& textoLinha);
// Index 0 of the answer array: "PF0" when index 20 is set, else the
// automatic profile name when empty. Grows the array to 21 entries.
void aplicarRegraDoNome(std::vector<std::string>& respostas);
// One mapped keyword of an edit entry: the keyword cell and its answer index.
struct CampoForma {
    kw::Celula celula;
    int32_t indice;
};
// The answer array of a shape line (see lerRespostasPFRET): `indicePonto`
// takes the P token; with `pontoXY` also "(X, Y)" from X and Y tokens.
std::vector<std::string> lerRespostasForma(const std::string& texto, const std::vector<CampoForma>& campos,
                                           int32_t indicePonto, bool pontoXY);
}  // namespace formas

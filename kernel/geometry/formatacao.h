// The one number formatter (`formatarNumero`, six-character masks), the value
// texts built on it, and the character and number tests of the token checks.
// Nothing here evaluates: the readers that do are language/leitura_valores.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/angulos.h"
#include "model/elemento.h"

// The default number of decimals of the value texts; the document reset sets
// it to 3 and nothing else writes it.
extern int32_t casasDecimais;

// Mask positions: 1 "+" plus sign; 2 digit d: pad the integer part to d
// digits; 3 the decimal-point character (blank: none); 4 digit n: decimals
// kept; 5 "." drop trailing zeros, "0" pad to n decimals; 6 "!" keep the point
// on whole numbers. The value is first written with 15 significant digits in
// plain decimal (never an exponent) and rounded half up on that text.
std::string formatarNumero(double valor, const std::string& mascara);

// The plain decimal of a finite value that is not negative, rounded to 15
// significant digits, into `texto`, which has room for `maiorTextoQuinzeDigitos`
// characters: no exponent, no digit before the point below 1, no trailing
// zeros, no point on a whole value, "0" for zero. Its length.
inline constexpr size_t maiorTextoQuinzeDigitos = 400;
size_t escreverQuinzeDigitos(double valor, char* texto);

// Half up on a decimal text (digits and at most one point): adds one at
// position `i`, carrying leftwards over the point. True when the carry went
// past the first digit: the caller then puts a '1' in front.
bool somarUmComTransporte(char* texto, long i);

// "..." followed by the decimals and "..": 3 gives "...3..".
std::string montarMascaraDecimais(int32_t casas);

// Value texts; `casas` -1 stands for `casasDecimais`.
std::string formatarValor(double valor, int32_t casas = -1);
std::string formatarComprimento(double valor, int32_t casas = -1);   // divided by the unit factor
std::string formatarCoordenadaY(double valor, int32_t casas = -1);   // also by the radius/diameter factor
std::string formatarAngulo(double angulo, int32_t casas = -1);       // radians written in degrees
std::string formatarPar(const std::string& a, const std::string& b); // "(a, b)"
std::string formatarPontoDoElemento(const Elemento& e, int32_t casas = -1);
// Point "(x,y)"; line "(x1,y1), (x2,y2)"; circle "(x,y), R.., A.., A.."; other kinds "".
std::string descreverElemento(const Elemento& e, int32_t casas = -1);

// "12-4" gives 12, "AB" 0: the leading integer, read without evaluating.
int32_t lerInteiroInicial(const std::string& texto);

// Character and number tests.
bool comecaComLetra(const std::string& texto);    // empty: true
bool ehLetraMaiuscula(const std::string& texto);  // occurs in "A..Z"; empty: true
bool verificarNumero(const std::string& texto);   // a numeric literal (also &H hex)

// Reads a number the way the evaluator's result texts are read back: leading
// blanks, sign, digits, point, digits and an E or D exponent; nothing: 0.
double lerValorDecimal(const std::string& texto);

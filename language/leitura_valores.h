// The readers of typed values through the expression evaluator: numbers,
// lengths in the user's units, angles in degrees, a name and the value after
// it, and the test of a point reference.
#pragma once
#include <string>

// 999999 when the evaluator fails (it has then reported its own message).
double avaliarNumero(const std::string& texto);
double lerComprimento(const std::string& texto);   // times the unit factor
double lerAngulo(const std::string& texto);        // degrees in, radians out
std::string lerNomeAntesOperador(const std::string& texto);  // "r5" gives "R"
double lerValorAposNome(const std::string& texto);           // "R5" gives 5
// P and a number, or an expression whose value is a point reference.
bool ehReferenciaDePonto(const std::string& texto);

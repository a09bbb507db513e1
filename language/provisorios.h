// Stand-ins for geometry and settings services the language needs before
// those subsystems provide them: the numeric literal test, the number writer,
// the unit factor and the element existence test. Each is named "...Local" so
// that it can be replaced by the owning subsystem's routine in one place.
#pragma once
#include <cstdint>
#include <string>

// True when the text, trimmed and upper-cased, is a numeric literal.
bool verificarNumeroLocal(const std::string& texto);
// Writes a value under a mask "...N.." (at most N decimals, trailing zeros and
// a trailing point dropped).
std::string formatarNumeroLocal(double valor, const std::string& mascara);
// The unit factor: 1 millimetres, 25.4 inches.
extern double fatorUnidadeLocal;
// True when object |numero| of the kind named by the keyword exists.
bool existeElementoLocal(const std::string& palavra, int32_t numero);

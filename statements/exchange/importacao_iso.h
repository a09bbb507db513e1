// ISO program import: the moves of an NC program in ISO form (G-code) turned
// back into line, arc and circle statements stored in the program.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vocabulary/token.h"
#include "texts/codigo_mensagem.h"

// Limits that keep a hostile ISO text from exhausting memory or time; the
// file is refused with message 2203 and the line number before anything runs.
inline constexpr uint64_t limiteBytesISO = 256ull * 1024 * 1024;
inline constexpr size_t limiteLinhaISO = 64 * 1024;   // bytes of one line
inline constexpr double limiteValorISO = 1e9;         // magnitude of a value read

// The statements an ISO text gives, in order (the comment line naming the
// file first, then the first contour, then, when U or V words were met, the
// layer statement and the second contour on layer 1). Line and circle
// numbers are left as "#": they are the first free ones when each statement
// runs. False with the 1-based line of the damage in `linhaDanificada` when
// the text holds a line too long, a word without its number or a value out
// of range; nothing is produced then.
bool traduzirISO(const std::string& texto, const std::string& arquivo, bool centrosIncrementais,
                 std::vector<std::string>& instrucoes, int64_t& linhaDanificada);

// Reads the ISO file and executes its statements in store mode. Result 0, or
// the failure code after it was reported: 744 when the file does not exist,
// 2201 when it cannot be read, 2203 (with the line) when it is damaged; then
// nothing was stored. A generated statement that fails is reported by the
// interpreter and the import goes on with the next.
CodigoMensagem importarISO(const std::string& arquivo, bool centrosIncrementais);

// The ISOPF statement: the file name in double quotes as second token, and a
// further argument with a value other than 0 for incremental centres.
CodigoMensagem converterISOemGeometria(LinhaPrograma& linha);

// The DXF reader: turns the entities of an ASCII DXF file (points, lines,
// circles and arcs, ellipses, traces and solids, polylines, splines and block
// inserts) into points, lines and circles of the current document.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "texts/codigo_mensagem.h"

// Set by the DXF statement before a read (profiles from the geometry read);
// read by lerArquivoDXF. Cleared by the statement at its start.
extern bool gerarPerfilDXF;

// Builds profiles from the geometry a DXF statement read. Connected by the
// profiles subsystem; while empty, a GPF read fails with message 37 before
// anything is read. Returns 0, or a failure code after reporting it.
extern std::function<int32_t()> gerarPerfisDaGeometriaDXF;

// Limits that keep a hostile file from exhausting memory or time; a file
// beyond one of them is refused with message 2203 and nothing is stored.
inline constexpr uint64_t limiteBytesDXF = 256ull * 1024 * 1024;
inline constexpr int64_t limiteLinhasDXF = 40000000;
inline constexpr int64_t limiteElementosDXF = 1000000;      // elements one read may store
inline constexpr int64_t limiteAnotacoesDXF = 100000;       // dimensions and texts one read may store
inline constexpr int64_t limiteEntidadesDXF = 20000000;     // entity conversions, inserts counted
inline constexpr int32_t limiteAninhamentoDXF = 64;         // inserts nested inside inserts
inline constexpr double limiteValorDXF = 1e9;               // magnitude of any number read
inline constexpr int64_t limiteParesPercorridosDXF = 100000000;  // pairs walked, block expansions counted
// Magnitude of a stored coordinate, in file units (scaled by the unit
// factor): an element an insert carries beyond it, or makes not finite, is
// skipped and reported.
inline constexpr double limiteCoordenadaDXF = 1e9;

// Reads the file `arquivo` (full path, Windows style allowed) into the
// document. `expandindo`: the elements are temporary (kept numbers, no tree
// node) with the definition text "pDXF"; `semAnotacoes`: dimensions and texts
// are skipped; `interativo`: the elements are temporary.
// Result: 0 when the read ran (also when nothing was found), otherwise the
// message reported: 179 when the file does not exist; 2201 when it cannot be
// read; 2203 when it is empty, malformed, truncated or beyond a limit; 37 when
// profiles were asked for and nothing builds them; or the failure of the
// profiles built after the read. On any failure the message was reported and
// nothing was stored: the document is left as it was. An entity with
// impossible values is repaired or skipped and the read goes on; after the
// read one box says how many were repaired or skipped (the first line of each
// kind), and how many dimensions and texts were left out unread.
CodigoMensagem lerArquivoDXF(const std::string& arquivo, bool expandindo, bool semAnotacoes, bool interativo);

namespace servicosDXF {
// Told the name of each drawing file about to be read, so that the file
// dialogs start from it. Unconnected: nothing remembers it.
extern std::function<void(const std::string& arquivo)> desenhoLido;
}  // namespace servicosDXF

// The path reader: the moves, tool entries, cutting time and tool paths of
// the ISO program, read back from the program in memory (the plot and the
// simulations) or taken from the CL files as the writer walks them (the
// sketch), with no program text made or read for the moves.
#pragma once
#include <cstdint>
#include <string>

#include "statements/output/linhas_iso.h"

// The cutting time of the last reading and whether the 2D simulation runs
// are fields of the NC output's state (`estadoSaidaNC`, linhas_iso.h).

// A line longer than this, or a coordinate, centre, diameter, length or feed
// beyond this magnitude, cannot come from the writer: the line is left out.
inline constexpr size_t limiteLinhaLeituraISO = 64 * 1024;
inline constexpr double limiteValorLeituraISO = 1e9;

// What the reading found that cannot come from the writer. Lines with a
// missing or out-of-range value, or too long, are left out whole; unknown
// words are ignored and the rest of their line is read.
struct DanoLeituraISO {
    int32_t linhasDanificadas = 0;  // lines with any of the faults below
    int32_t primeiraLinha = 0;      // 1-based line of the first fault, 0 none
    int32_t linhasLongas = 0;
    int32_t valoresAusentes = 0;    // an X, Y, I or J word without its number
    int32_t valoresForaDeLimite = 0;
    int32_t palavrasDesconhecidas = 0;
};

// The first pass: reads lines 0 to linhasEmUso - 1 of `grupo`, storing each
// line's move in its elements and its code in `elemento.marca`, the tool
// entries in the group, and returns the cutting time. `espessura` is the
// sheet thickness (the lower plane lies at minus it).
double lerMovimentosISO(GrupoLinhasISO& grupo, double espessura, DanoLeituraISO& dano);

// The second pass: the moves of `grupo` grouped into `percursos` (record 0
// the moves before the first comment line, then one record per group key).
// Polls the stop key through the progress display; a confirmed stop ends
// the pass with the records built so far.
void montarPercursosISO(const GrupoLinhasISO& grupo);

// Both passes over `linhasISO` group 0 as it stands: the time into
// tempoDeCorte, the paths (unless the simulation runs), and one report
// (message 2203, with the first damaged line and the count) when the text
// held lines that cannot come from the writer.
void lerProgramaISOEmMemoria();

// The cache refresh of the simulations: while CL output was written since
// the last reading, or the program in memory is older than the CL files
// (linhasISODesatualizadas), regenerates the program in memory and reads it;
// otherwise changes nothing.
void lerPercursoISO();

// The tool paths and the cutting time made straight from the CL files: the
// writer walks them (closing and finishing the CL output as for a program)
// and each move it makes is read from its words, never from a text, into
// the same records the second pass makes from the program in memory (a
// block's move carries no text in `definicao`, a comment carries its own
// text, a tool line sets the tool and makes no move). linhasISO is left as
// it is.
// Damaged work files and lines that cannot come from the writer are
// reported as for the program.
void montarPercursosDoCL();

// The sketch's refresh of the paths: while CL output was written since the
// last refresh, the paths are made again by montarPercursosDoCL (and the
// program in memory marked older than the CL files); otherwise nothing
// changes. While the 2D simulation runs it refreshes as lerPercursoISO.
void atualizarPercursos();

// The new-session reset of the reader's globals: no time. (The tool key the
// paths are grouped by, chaveNoFerramenta, is the cutting state's.)
void limparLeituraISO();

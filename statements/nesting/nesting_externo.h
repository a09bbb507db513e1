// The exchange with the external nesting program: the exchange folder in the
// installation's data folder, the drawing file of the parts to nest, the INI
// file with the size of the nesting table, and the import of the program's
// result file as stored placement statements.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "vocabulary/token.h"

// What one export leaves for the import of its result. Rebuilt by every
// export; the new-session reset does not touch it.
struct EstadoNesting {
    // One line per outline written to the drawing file, in polyline order:
    // the outline's layer name, ", " and its profiles ("PRT7, PF5, PF9").
    std::vector<std::string> linhasPecasNesting;
    // Half the collision margin, millimetres (0 until the dialog is confirmed).
    double meiaMargemNesting = 0;
    // The lower-left corner of the sheet's own outline, millimetres; set when
    // the INI file is written with a sheet defined.
    double origemXNesting = 0;
    double origemYNesting = 0;
};
extern EstadoNesting estadoNesting;

// The exchange folder "Koskar" of the installation's data folder, and its
// three files.
std::string pastaNesting();
std::string arquivoIniNesting();
std::string arquivoDxfNesting();
std::string arquivoResultadoNesting();

// Makes the exchange folder and each of its sub-folders that is missing.
// False, after message 2208.3 naming the folder, when one cannot be made.
bool criarPastasNesting();

// The drawing file of the parts to nest: the sheet's outlines when the sheet
// was taken from a profile or a remnant, then the objects of `escolha` (a
// parsed pick line whose references start at its second token: PRT n, PF n,
// T), each outer contour with its holes as one closed polyline about its box
// centre, grown by half the collision margin. `nomePrograma` is the program
// file, whose name the header carries. Fills `estadoNesting`. False, with
// message 2206 naming the outline reported, when an outline is open.
bool montarDxfNesting(const LinhaPrograma& escolha, const std::string& nomePrograma, std::string& texto);

// The INI file's text: the measure section, and with a sheet defined the
// table's length and width in centimetres (the length doubled to fill the
// sheet). Sets the origin of the sheet's own outline.
std::string montarIniNesting();
// Writes the INI file; false after message 2202 when it cannot be written.
bool gravarIniNesting();

// Imports the result file of the nesting program: the part definitions of
// the export, a count comment, one APL statement per placement inside the
// sheet, and a display statement centred on the sheet, between two separator
// comments, each executed and stored. A line that is not four readable fields
// naming an exported part is left out and named in one message (2208.2)
// afterwards. Returns the number of placements stored; -1 when the file
// cannot be read (nothing stored).
int32_t importarResultadoNesting(const std::string& arquivo);

// The machine file (Sarpel.maq in the DB folder): the machine table and the
// "Show at beginning" option as labelled lines whose labels are cutting
// messages of the current language.
#pragma once
#include <string>

// The machine file's full name.
std::string arquivoMaquinas();

// Reads the machine file into the machine table and the "Show at beginning"
// option. A missing or empty file changes nothing, silently; a header of
// another version changes only the option. Records go into the table in file
// order, the lists growing as needed; the selection is not read. Values or
// counts that do not fit the table (a fifth machine, a count above the
// records that follow, a value before its thickness's feed line) are left out
// and named in one message (2203). Without a machine folder (where nothing
// started the system) nothing is read and the table stays as it is. Every
// work-file set-up ends by it (iniciarArquivosTrabalho).
void lerMaquinas();

// Writes the machine table (the slots in use) and the option to the machine
// file, atomically. On failure the old file stays and the reason is reported
// (2202); false.
bool gravarMaquinas();

// A new installation's machine file, so that the technology choice offers
// something to start from: when no machine file exists, the machine table
// becomes its defaults plus a laser and a plasma machine each with a few
// mild-steel thicknesses, under a material name that marks them as examples
// to edit, and is written as the machine file. An existing machine file is
// never replaced. True when the file was written (the table then holds it);
// on a failed write the table is left as it was.
bool instalarMaquinasExemplo();

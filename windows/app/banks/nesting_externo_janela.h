// Automatic nesting through the external nesting program: the parts picked
// on the sketch go out as a drawing file, the program is started and waited
// for, and its placements come back as stored statements.
#pragma once
#include <string>

#include "vocabulary/token.h"
#include "windows/app/main/estado_janela.h"

// The whole command (the exchange menu's and the nesting bar's automatic
// nesting): the pick, the NEST2 dialog, the exchange files, the program's
// run and the import of its result; the pick waits on `estado`.
void encaixarComProgramaNesting(EstadoJanela& estado);

// Asks the NEST2 dialog (collision margin, fill the sheet) and writes the
// drawing file `arquivo` of the parts `escolha` names. False when the dialog
// was cancelled (the file is left empty) or an outline is open (reported;
// the file is left empty).
bool gravarDxfNesting(EstadoJanela& estado, const LinhaPrograma& escolha, const std::string& arquivo);

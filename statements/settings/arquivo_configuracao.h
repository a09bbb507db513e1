// The edition settings file (Sarpel.ini in the edition folder): labelled
// lines whose labels are general messages of the current language, read at
// start-up, written when missing, by the settings dialog and, one folder line
// at a time, by the file dialog. Also the settings kept beside the record.
#pragma once
#include <string>

#include "texts/codigo_mensagem.h"

#include "model/parametros_sistema.h"  // the safety distance it reads and writes

// Reads the settings file `arquivoConfiguracao` into the settings. When it is
// missing it is written from the current settings instead and nothing is read.
// Labels match the current language; a line without "=" or with an unknown
// label is ignored, and a line labelled "ToolBar" ends the reading. A value
// that cannot be read leaves its setting as it was; the lines holding such
// values are named in one message (2203) after the reading.
void lerArquivoConfiguracao();

// Writes the whole settings file from the current settings, atomically. On
// failure the previous file stays as it was, the reason is reported (2202)
// and the result is false.
bool gravarArquivoConfiguracao();

// Rewrites the one line of the setting labelled by general message
// `mensagem` (a folder, 1260 to 1264) with `valor`, leaving every other line
// byte for byte as it was. A file without that line (before any "ToolBar"
// line) is left as it is and the result is false: the setting then holds for
// the session only. A missing file is written whole. Atomic; a failed write is
// reported as gravarArquivoConfiguracao does.
bool gravarLinhaConfiguracao(CodigoMensagem mensagem, const std::string& valor);

// The text of a settings-file value for a grid step: the shortest decimal
// form, no zero before the point, a blank before a value that is not
// negative (" 10", " .5", "-.5").
std::string formatarPassoGrade(double valor);

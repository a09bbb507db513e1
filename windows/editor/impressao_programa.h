// Printing the program text: its lines page after page at a fixed margin,
// under a header with the title, the page number and the program's name
// (the first page also with the date of the print and of the file).
#pragma once
#include <string>

#include "platform/widgets/impressora.h"

struct CabecalhoImpressao {
    std::string nomePrograma;   // the program file's path
    std::string data, hora;     // of the print
    std::string modificacao;    // date and time of the file's last change ("" when unknown)
};

// Prints `texto` (lines ended by LF or CR LF) and ends the document. Empty
// lines take no row; a line beginning with a form feed starts a new page.
// False when the printer's page cannot hold a row or the printer failed.
bool imprimirTextoPrograma(plataforma::Impressora& impressora, const std::string& texto,
                           const CabecalhoImpressao& cabecalho);

// The name of a print job of the session: "Orvane: " and the program file's
// name after its last folder separator.
std::string nomeDocumentoImpressao();

// The editor's print command: the printer dialog, then the editor's text.
// A printer failure is reported (message 1099); a cancelled dialog prints
// nothing.
void imprimirProgramaDoEditor();

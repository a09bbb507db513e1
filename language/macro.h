// The MACRO statement: a macro file of the MACRO folder run as a sub-program,
// with its parameters assigned as variables and its selection placeholders
// replaced by the picked elements.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"

#include "vocabulary/token.h"

// The MACRO statement ("MACRO = file, name(value), P_M{selection}, ..."; only
// its text is read). Runs the lines after the file's ">" line with
// interpretador.executandoSubprograma set; the line store, the current line number, the
// block stack and the caller's interpretador.executandoSubprograma are given back afterwards.
// Returns 0; 113 for a malformed parameter; 900 when the file is missing; 910
// when the file is already running (a macro calling itself); otherwise the error code of the body line that failed (the body stops there).
CodigoMensagem executarProgramaExterno(LinhaPrograma& linha);

// One parameter line of a macro file, "[#]name [= default] ['hint]", as the
// macro command shows it in its parameter dialog.
struct ParametroMacro {
    std::string nome;     // without the "#"
    std::string padrao;   // initial answer: the text after "=", "0" or empty
    std::string dica;     // the hint shown with the field
    std::string tipo;     // field type code: "1F", " F", "1p", "1S", "1C", "1E"
};

// What the leading lines of a macro file declare.
struct CabecalhoMacro {
    std::string titulo;                    // the first line, unless it is the ">" line
    bool temMarcador = false;              // a ">" line was read
    std::vector<ParametroMacro> parametros;  // only meaningful with the marker
};

// Reads a parameter line (trimmed, not a comment). A leading "#" makes the
// number mandatory; the four selection placeholders give mandatory pick fields
// without default. Without a comment only the first 69 characters count and
// the hint names the macro file (`nomeArquivo`).
ParametroMacro lerParametroMacro(const std::string& linha, const std::string& nomeArquivo);
// Reads the title, the parameter lines and the ">" line of a macro file's text
// (lines end with LF, a CR before it dropped; blank lines and comment lines
// skipped). The reading stops at the ">" line.
CabecalhoMacro lerCabecalhoMacro(const std::string& texto, const std::string& nomeArquivo);

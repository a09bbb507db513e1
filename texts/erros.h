// The error road: the record of the last reported error and the one routine
// that reports an error (box and record).
#pragma once
#include <cstdint>
#include <string>

#include "texts/codigo_mensagem.h"

struct RegistroErro {
    CodigoMensagem numeroErro;  // the message with its sub-code; 0: no error recorded
    std::string textoErro2;   // the offending word, or empty
    std::string textoErro1;   // the failing statement or line
};

// Written by reportarErro and by the cutting language's error box; reset by
// the line interpreter at the start of every statement.
extern RegistroErro ultimoErro;

// The cutting language's error state: one record, `estadoErroTecnologia`,
// kept apart from the error record because code that puts a saved error
// record back must not bring back a cutting error with it. It lives on this
// floor because the error road and the line interpreter write it. Each field
// says who writes it; both are put back before every statement (by
// limparErro and the line interpreter), so the new-session reset leaves them.
struct EstadoErroTecnologia {
    // 1 after an error was reported: reportarErro (1); limparErro (0, before
    // every statement); the cutting handlers, the cut and chain statements,
    // the cutting error box (mostrarErroTecnologia), the CL finishing, the
    // work-file set-up, the catalogued part, the parameter reader and the
    // technology windows, each before or after work of its own.
    int32_t erroTecnologia = 0;
    // Sub-code of the last cutting error: the CL handlers set it to a cutting
    // message number before signalling 900 or 910; mostrarErroTecnologia,
    // the contour and the pocket set 1; the DXF export sets the empty
    // profile's code; the line interpreter, the technology windows and the
    // CL statements that start afresh set 0.
    int32_t subCodigoErroTecnologia = 0;
};
extern EstadoErroTecnologia estadoErroTecnologia;

// The fixed title of every box of the system.
inline constexpr const char* tituloSistema = "Orvane";

// Shows (when `mostrar`) an exclamation box and always records the error. The
// box reads: a head line, `textoC` + ": " + the text of general message
// `numero` (empty when `numero` is not above 0), then `textoA`, a blank line
// and `textoB`.
void reportarErro(CodigoMensagem numero, const std::string& textoA, const std::string& textoB,
                  const std::string& textoC, bool mostrar);

// How many errors were reported since start-up: counted by reportarErro and
// by the cutting language's error box, never reset. A step that fails while
// the count stands still failed without a message.
extern uint64_t errosReportados;

// Clears the error state (the interpreter does this before each statement).
void limparErro(const std::string& textoLinha);

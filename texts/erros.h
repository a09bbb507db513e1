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
extern int32_t erroTecnologia;  // 1 after an error was reported
// Sub-code of the last cutting error: CL handlers set it to a cutting message
// number before signalling 900 or 910; mostrarErroTecnologia sets 1; the line
// interpreter sets 0 before every statement.
extern int32_t subCodigoErroTecnologia;

// The fixed title of every box of the system.
inline constexpr const char* tituloSistema = "Orvane";

// Shows (when `mostrar`) an exclamation box with the text of general message
// `numero` and the two texts, and always records the error.
void reportarErro(CodigoMensagem numero, const std::string& textoA, const std::string& textoB,
                  const std::string& textoC, bool mostrar);

// Clears the error state (the interpreter does this before each statement).
void limparErro(const std::string& textoLinha);

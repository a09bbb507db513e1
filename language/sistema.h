// The system statement SIST (unit, radius or diameter, grid step, tolerance,
// text and dimension styles), the execution log, the end statement sent by the
// main window's exit, and two small services of the copy statements and the
// program file.
#pragma once
#include <cstdint>
#include <string>

#include "texts/codigo_mensagem.h"
#include "model/elemento.h"
#include "vocabulary/token.h"

// True while the execution log is on (TRON). The log header leaves it off;
// TROFF clears it.
extern bool logAtivo;

// Applies the arguments of a SIST statement in the order written. Returns 0,
// or 113 after reporting a TOL without a value (nothing is changed then).
CodigoMensagem executarSIST(LinhaPrograma& linha);
// Sets the text style (`tipo` 0) or the dimension style (1) from the style
// arguments of the whole statement.
void definirEstiloTexto(int32_t tipo, const LinhaPrograma& linha);

// Creates or empties the log file and writes its three header lines; logging off.
void iniciarLog();
// Appends `texto` as one line while logging is on. A log that cannot be
// written is reported once, and logging goes off; no error leaves here.
void escreverLog(const std::string& texto);
// The time of day as hh:mm:ss.
std::string horaDoDia();

// Executes the end statement (FIM, English END) without storing it.
void executarFIM();

// Clears a read-only, hidden or system mark of a file (archive only). False
// when the file does not exist or keeps its mark.
bool lerAtributosArquivo(const std::string& nome);

// The definition statement of an element record: the name (with `usarNumero`
// the kind letter and the registration mark, else the next automatic name) and
// its coordinates with 6 decimals; "" for other kinds and for a line or arc of
// length 0.001 or less.
std::string montarDefinicaoElemento(const Elemento& elemento, bool usarNumero);

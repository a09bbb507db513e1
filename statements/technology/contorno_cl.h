// The contour cut of profiles: a cutting statement naming profiles turned
// into the prepared element ranges and the CL statements that cut them.
#pragma once
#include <cstdint>
#include <string>

// Runs the cutting statement in the CL symbol table (its technology
// repetition, each profile and each pass). 1 after a reported failure, else
// 0; `repeticoesTecnologia` gets the repetition count the caller closes and
// `textoInstrucao` the statement text left at the end.
int32_t gerarMovimentosContorno(int32_t& repeticoesTecnologia, std::string& textoInstrucao);
// Connects the executor's contour hook.
void ligarContornoCL();

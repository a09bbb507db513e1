// The close of the cutting road: the END statement, closing the CL output in
// the middle of a session, the finished text CL file CLF3, the CLFN to CLFTMP
// copy, the program-name file for post-processors and the post-processor call.
#pragma once
#include <cstdint>
#include <string>

// The END statement of the cutting language.
void finalizarProgramaTecnologia();
// Closes the CL output so a post-processor can read finished files; later CL
// statements go on extending the same stream.
void encerrarSaidaCL();
// Writes NOMEFILE, the name of the program that produced the CL files.
void gravarNomeArquivoTemp();
// Converts the CL stream into CLF3; mode 0 also writes TEF3's provisional end
// and header records (closing mid-session), mode 1 is END's.
void finalizarArquivosCL(int32_t modo);
// CLFTMP = CLFN with its header record appended.
void copiarCLFNparaCLFTMP();
// Starts a post-processor of the POS folder and waits for it; an empty name
// lets the user choose.
void executarPosProcessador(const std::string& nome);

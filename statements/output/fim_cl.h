// The close of the cutting road: the END statement, closing the CL output in
// the middle of a session, the finished text CL file CLF3, the CLFN to CLFTMP
// copy, the program-name file for post-processors and the post-processor call.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct ArgumentosCL;

// The END statement of the cutting language: finishes every work file, writes
// the ISO program and ends the program through the platform's end. It returns
// only inside a MACRO subprogram (nothing done) and when the cycles the END
// implies could not be closed (erroTecnologia set, no file touched).
// `argumentos` holds the END statement.
void finalizarProgramaTecnologia(ArgumentosCL& argumentos);
// Closes the CL output so a post-processor can read finished files; later CL
// statements go on extending the same stream. Does nothing while no CL output
// exists. False after a reported failure to write a finished file.
bool encerrarSaidaCL();
// Closes the CL stream and opens it again for appending, so later CL
// statements extend it; false after reporting a file that cannot be opened.
bool reabrirCLFN();
// Writes NOMEFILE, the name of the program that produced the CL files: the
// name the file dialog last returned, without its folder, as one CR LF line.
// False after a reported failure.
bool gravarNomeArquivoTemp();
// When the CL stream is turned into CLF3.
enum class FechoCL {
    meioDaSessao,   // the output closed mid-session: reads CLFTMP
    fimDoPrograma,  // END: reads CLFN
};
// Converts the CL stream into CLF3 (sorted by block, priority, process and
// diameter); mid-session also writes TEF3's provisional end and header
// records. False after a reported failure to write CLF3.
bool finalizarArquivosCL(FechoCL quando);
// Writes the header text of the CL work file into TEF3 in 128-character
// slices from record 1 (an empty header blanks record 1). False after a
// reported failure.
bool gravarCabecalhoTEF3();
// CLFTMP = CLFN with its header record (the current tool) appended; a byte 26
// of the stream becomes 27 in both files. Leaves file 5 closed. False after a
// reported failure.
bool copiarCLFNparaCLFTMP();
// Starts a post-processor of the POS folder without arguments and waits for
// it; `nome` is its file name with extension (compared without regard to
// case), empty to let the user choose. True when it ran and ended with exit
// status 0, or when the user chose none; false after a reported failure
// (744 missing, 744.1 not started, 744.2 a non-zero or abnormal exit status).
bool executarPosProcessador(const std::string& nome);
// The post-processors of the POS folder as the user chooses among them: each
// name upper-cased without its ".EXE", in the folder's name order.
std::vector<std::string> nomesPosProcessadores();

// What the NC output needs of the windows floor, connected at start-up.
namespace servicosSaidaNC {
// The file name the file dialog last returned. Unconnected: empty, so
// NOMEFILE holds an empty line.
extern std::function<std::string()> nomeArquivoDialogo;
// Waits for a started post-processor with the main window minimised and
// gives its exit status (-1 abnormal end). Unconnected (no main window): the
// platform's wait, without minimising.
extern std::function<int32_t(int32_t& identificador)> aguardarPrograma;
// Lets the user choose one of the post-processors (labels, 1-based result,
// 0 nothing chosen). Unconnected: the call fails with message 37.
extern std::function<int32_t(const std::vector<std::string>& rotulos)> escolherPosProcessador;
void desligarTodos();
}  // namespace servicosSaidaNC

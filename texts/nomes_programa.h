// The program file's extension and the untitled program's name, which the
// editor and a run without windows both give a session that starts without a
// program.
#pragma once
#include <string>

inline constexpr const char* extensaoPrograma = ".kvc";

// The untitled program's path in `pasta` that holds nothing the user wrote:
// the editor's untitled name with the program extension, else that name
// followed by 1, 2, ... - the first whose file is missing or blank (and
// writable). An untitled program an earlier session left with lines is never
// taken over, so a new program never overwrites it.
std::string nomeSemNomeLivre(const std::string& pasta);
// Where a start without a program, and a New whose last folder is gone, put
// the untitled program: the PROG working folder (the remembered program
// folder only while the working folder is missing).
std::string pastaProgramasSemNome();

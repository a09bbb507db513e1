// The recent program files: up to eight full names, newest first, kept in a
// small text file in the Windows folder so that they survive the session.
#pragma once
#include <string>
#include <vector>

// The names, newest first (at most 8); a missing or unreadable store is empty.
std::vector<std::string> lerArquivosRecentes();
// Puts `nome` first (once) and saves the list.
void lembrarArquivoRecente(const std::string& nome);
// Connects the File menu's recent-file entries to this store.
void ligarArquivosRecentes();

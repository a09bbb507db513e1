// Runs an independent reader (a script of tests/tools) and gives what it
// printed, so a test checks a written file by eyes other than the program's.
#pragma once
#include <cstdio>
#include <sstream>
#include <string>

#include "support/dados_teste.h"

// The output of `python3 tests/tools/LEITOR ARQUIVO`; false, with the
// command and what it said in `erro`, when it failed.
inline bool rodarLeitor(const std::string& leitor, const std::string& arquivo, std::string& lido, std::string& erro) {
    const std::string comando = "python3 " + std::string(ORVANE_FONTES) + "/tests/tools/" + leitor + " '" + arquivo + "'";
    FILE* saida = popen(comando.c_str(), "r");
    if (!saida) {
        erro = "no reader: " + comando;
        return false;
    }
    lido.clear();
    char bloco[4096];
    for (size_t n; (n = fread(bloco, 1, sizeof bloco, saida)) > 0;) lido.append(bloco, n);
    if (pclose(saida) != 0) {
        erro = comando + ": " + lido;
        return false;
    }
    return true;
}

// Each line the reader printed handed to `ler` as its fields; false when the
// reader failed, or when `ler` could not read a line (named in `erro`).
template <class Ler>
inline bool lerLinhasDoLeitor(const std::string& leitor, const std::string& arquivo, std::string& erro, Ler ler) {
    std::string lido;
    if (!rodarLeitor(leitor, arquivo, lido, erro)) return false;
    std::istringstream linhas(lido);
    for (std::string linha; std::getline(linhas, linha);) {
        std::istringstream campos(linha);
        if (!ler(campos)) {
            erro = "unread line: " + linha;
            return false;
        }
    }
    return true;
}

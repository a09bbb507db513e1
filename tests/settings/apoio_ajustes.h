// Reading the settings and machine files the independent way in tests: the
// lines as the file ends them (CR LF).
#pragma once
#include <string>
#include <vector>

inline std::vector<std::string> linhasCRLF(const std::string& texto) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    for (size_t p; (p = texto.find("\r\n", inicio)) != std::string::npos; inicio = p + 2)
        linhas.push_back(texto.substr(inicio, p - inicio));
    if (inicio < texto.size()) linhas.push_back(texto.substr(inicio));
    return linhas;
}

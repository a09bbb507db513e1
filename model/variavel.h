// One variable of the command language: a name and its values as texts,
// defined by the program lines that begin with "[".
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Variavel {
    int32_t numValores = 0;           // number of values
    int32_t linhaOrigem = 0;          // program line that defined it; -1 inside a macro file
    std::vector<std::string> valores; // entry 0 the name, entries 1..numValores the values
    std::string textoArvore;          // text of its document-tree node
};

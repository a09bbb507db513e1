// One variable of the command language: a name and its values as texts,
// defined by the program lines that begin with "[".
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct Variavel {
    int32_t linhaOrigem = 0;          // program line that defined it; -1 inside a macro file
    std::vector<std::string> valores; // entry 0 the name, entries 1..numValores() the values
    std::string textoArvore;          // text of its document-tree node

    // The number of values: the list's size less the name.
    int32_t numValores() const { return valores.empty() ? 0 : static_cast<int32_t>(valores.size()) - 1; }
};

// Where each variable name is first defined, so that finding a variable does
// not walk the table. It is a cache of the table beside it: entries
// 1..indexadas are in it; entries added later are taken in at the next
// search, and a table cut below `indexadas` makes it start again, so a search
// answers as a walk from entry 1 would. An entry's name is written when the
// entry is added and never changed in place.
struct IndiceVariaveis {
    int32_t indexadas = 0;
    int32_t ocupadas = 0;
    // Open addressing, a power of two in size: the hash of a name and the
    // entry that first holds it (0 for a free cell). The names themselves stay
    // in the table.
    std::vector<std::pair<size_t, int32_t>> celulas;
};

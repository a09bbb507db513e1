// What the profile and point-set browser under the information grid walks:
// the object last named to it, kept as the kind and number its name gives.
#pragma once
#include <cstdint>
#include <string>

struct ObjetoNavegado {
    enum class Tipo : uint8_t { nenhum, perfil, conjunto };
    Tipo tipo = Tipo::nenhum;
    // The profile's or set's number; profile 0 is the tool path last
    // browsed, walked only while the profile table's entry 0 holds one.
    int64_t numero = 0;
    // The name it was given by ("PF12", "SET3"): a set's summary shows it.
    std::string nome;
    bool operator==(const ObjetoNavegado&) const = default;
};

// The object a name gives the browser: the profile or the set keyword
// (exact case) followed by a number (digits and one decimal point, rounded
// halves to even) from 1; the profile keyword and "0" the tool path; any
// other name none, which the browser shows as an empty grid.
ObjetoNavegado objetoNavegadoDoNome(const std::string& nome);

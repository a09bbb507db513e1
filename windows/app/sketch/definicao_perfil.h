// The profile definition command: elements picked on the sketch (or given
// as a list) chained into profiles, each one stored as one PF statement of
// the element-list form that the command composes from its entries.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/elemento.h"

// One entry of a definition: the picked element with its limits as the
// chaining set them (an empty record for an option such as a fillet), and
// the text it adds to the statement (",L3", ",SI,-C4", ", R5", ", S").
struct EntradaDefinicaoPerfil {
    Elemento elemento;
    std::string texto;
};

// The statement of the entries: entry 0 is the header ("PF12"), followed by
// `marcaFechado` and the text of every entry that differs from the one
// before it (a line and a coincident one count once, two options in a row
// once); an element shorter than 0.001 right before a point is left out.
// Empty when only the header is there.
std::string comporLinhaPerfil(const std::vector<EntradaDefinicaoPerfil>& entradas, const std::string& marcaFechado);

// Takes the element names of the statement `linhaPerfil` (after its header,
// a leading "-" ignored) off the comma-separated list `pendentes`, each with
// the character that follows it; a name counts only as a whole item.
void retirarUsados(std::string& pendentes, const std::string& linhaPerfil);

// Where the elements of a profile being defined come from.
enum class ModoDefinicaoPerfil {
    porEscolhas,           // one pick per element, with its popup menu
    selecionadosPrimeiro,  // the elements selected on the sketch first
    listaImportada,        // the names of a list (the drawing import: nothing stored, open chains dropped)
};

// The command. The elements come as `modo` says, `lista` holding the names
// of listaImportada. Profiles picked or selected are stored in the program.
// Returns 1 when the user left with Esc at a first pick or with Abandon,
// else 0.
int32_t definirPerfilInterativo(ModoDefinicaoPerfil modo, const std::string& lista);

// The profiles of the drawing an import has just read: its selectable lines
// and circles merged and trimmed, then chained (ModoDefinicaoPerfil::listaImportada). 0.
int32_t gerarPerfisDaGeometria();

// Zip packages (the container of OpenDocument files): read whole into
// memory, and built in memory, through the libzip library.
#pragma once
#include <string>
#include <vector>

namespace plataforma {

// One file of a package: its name inside the package and its bytes.
struct EntradaPacote {
    std::string nome;
    std::string dados;
};

// Reads every file of the package at `caminho`, in the order the package
// keeps them. False, with the reason in `motivo` (in the user's language),
// when the file is missing or no valid package.
bool lerPacoteZip(const std::string& caminho, std::vector<EntradaPacote>& entradas, std::string& motivo);

// Builds a package holding `entradas` in their order and hands its bytes
// back in `bytes`. A file named "mimetype" is stored uncompressed, as the
// OpenDocument format asks of its first file; the others are deflated.
// False, with the reason in `motivo`, when it cannot be built (two files of
// one name, for one).
bool montarPacoteZip(const std::vector<EntradaPacote>& entradas, std::string& bytes, std::string& motivo);

}  // namespace plataforma

// The few texts of this floor that reach the user (why a program, a zip
// package or the manual could not be used): the message tables sit floors
// above, so each text is asked of them through a hook the wiring connects.
#pragma once
#include <functional>
#include <string>

namespace plataforma {

// Each text this floor shows; those that name a subject (a path, a file of a
// package) end in ":" and the subject follows after a blank.
enum class TextoPlataforma {
    caminhoNaoAbsoluto,    // the program to start is named by no absolute path
    programaNaoExecutavel, // not found, or not executable
    programaNaoIniciado,   // the system could not start it
    documentoSemPrograma,  // no program of the desktop opens the document
    arquivoInexistente,    // the package's file does not exist
    arquivoNaoAbre,        // the package's file cannot be opened or read
    pacoteInvalido,        // the file is no zip package, or a damaged one
    entradaIlegivel,       // a file inside the package cannot be read
    pacoteNaoMontado,      // a package cannot be built
    entradaNaoIncluida,    // a file cannot be put into the package
    pacoteNaoRelido,       // a built package cannot be read back from memory
    manualIlegivel,        // the manual's file cannot be read
    compilacao,            // the word before the build date of the version
};

// Every text of the enumeration, in its order.
inline constexpr TextoPlataforma todosTextosPlataforma[] = {
    TextoPlataforma::caminhoNaoAbsoluto, TextoPlataforma::programaNaoExecutavel,
    TextoPlataforma::programaNaoIniciado, TextoPlataforma::documentoSemPrograma,
    TextoPlataforma::arquivoInexistente,  TextoPlataforma::arquivoNaoAbre,
    TextoPlataforma::pacoteInvalido,      TextoPlataforma::entradaIlegivel,
    TextoPlataforma::pacoteNaoMontado,    TextoPlataforma::entradaNaoIncluida,
    TextoPlataforma::pacoteNaoRelido,     TextoPlataforma::manualIlegivel,
    TextoPlataforma::compilacao,
};

namespace servicosTextos {
// The text in the user's language. The wiring connects it at start-up to
// the general message table, so it follows a change of language; while it
// is unconnected (a program built without the tables, this floor's own
// tests) the English text of `textoPlataformaIngles` answers.
extern std::function<std::string(TextoPlataforma)> textoNoIdioma;
}  // namespace servicosTextos

// The text through the hook, or in English while it is unconnected.
std::string textoPlataforma(TextoPlataforma qual);

// The text followed by a blank and its subject.
std::string textoPlataforma(TextoPlataforma qual, const std::string& sujeito);

// The English text, the same as the English message table's.
std::string textoPlataformaIngles(TextoPlataforma qual);

}  // namespace plataforma

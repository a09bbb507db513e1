// The platform's texts: the hook to the message tables and the English texts
// that answer while it is unconnected.
#include "platform/textos_plataforma.h"

namespace plataforma {

namespace servicosTextos {
// Empty until it is assigned, and asked again at each lookup rather than cached, so a replacement
// takes effect from the next text on.
std::function<std::string(TextoPlataforma)> textoNoIdioma;
}  // namespace servicosTextos

// The hook is tested first because calling an empty `std::function` throws.
std::string textoPlataforma(TextoPlataforma qual) {
    return servicosTextos::textoNoIdioma ? servicosTextos::textoNoIdioma(qual) : textoPlataformaIngles(qual);
}

// The blank is added here, so the texts themselves carry none at their end: `arquivoInexistente`
// with "a.zip" gives "File not found: a.zip" while the hook is unconnected.
std::string textoPlataforma(TextoPlataforma qual, const std::string& sujeito) {
    return textoPlataforma(qual) + " " + sujeito;
}

std::string textoPlataformaIngles(TextoPlataforma qual) {
    // Without a default label, a compiler that warns about unhandled enumerators can point at one
    // added without its text.
    switch (qual) {
        case TextoPlataforma::caminhoNaoAbsoluto: return "The program's path is not absolute:";
        case TextoPlataforma::programaNaoExecutavel: return "Program not found or not executable:";
        case TextoPlataforma::programaNaoIniciado: return "The program could not be started:";
        case TextoPlataforma::documentoSemPrograma: return "No program of the desktop opens";
        case TextoPlataforma::arquivoInexistente: return "File not found:";
        case TextoPlataforma::arquivoNaoAbre: return "The file cannot be opened:";
        case TextoPlataforma::pacoteInvalido: return "The file is no zip package, or a damaged one:";
        case TextoPlataforma::entradaIlegivel: return "A file of the package cannot be read:";
        case TextoPlataforma::pacoteNaoMontado: return "The package cannot be built.";
        case TextoPlataforma::entradaNaoIncluida: return "A file cannot be put into the package:";
        case TextoPlataforma::pacoteNaoRelido: return "The package could not be read back from memory.";
        case TextoPlataforma::manualIlegivel: return "The manual cannot be read:";
        case TextoPlataforma::compilacao: return "Build";
    }
    // Reached only by a value outside the cases above; it yields an empty text instead of running
    // off the end.
    return std::string();
}

}  // namespace plataforma

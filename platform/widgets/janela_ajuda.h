// The manual's window: a page of the program's own manual (HTML or plain
// text) shown in a window of its own, with its links followed inside it.
#pragma once
#include <string>

namespace plataforma {

// The one help window, created on first use and kept until the program ends.
// It is not modal: the user keeps working with the manual beside the drawing.
class JanelaAjuda {
public:
    static JanelaAjuda& instancia();
    // Shows `arquivo` (a path of this platform) and brings the window to the
    // front; false with `motivo` when the file cannot be read.
    bool abrir(const std::string& arquivo, std::string& motivo);
    bool visivel() const;
    void fechar();
    std::string titulo() const;      // the page's own title
    std::string texto() const;       // the page as plain text
    std::string arquivo() const;     // the file shown
    // Follows a link of the page (such as "#road") as a click would.
    void seguirLink(const std::string& link);
    // The part of the page on the screen, as plain text (its first lines).
    std::string textoVisivel() const;
    bool gravarCaptura(const std::string& arquivo) const;

private:
    JanelaAjuda();
    struct Dados;
    Dados* dados_;
};

// The folder of the running program (no trailing separator).
std::string pastaDoPrograma();

}  // namespace plataforma

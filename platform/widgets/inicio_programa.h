// What the start of the program needs of the desktop: the event loop, the
// single-instance guard, the splash window, the user's language and data
// folder.
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace plataforma {

// Runs the application's event loop until sairDoLaco; returns its code.
int executarLacoEventos();
void sairDoLaco(int codigo);
// Runs `acao` once the event loop has started (start-up work that wants the
// window shown first).
void aoIniciarLaco(std::function<void()> acao);

// Claims the one running instance through the lock file `arquivoTrava`
// (released when the process ends, also by a crash; its folder is created).
// False when another live process holds it.
bool garantirInstanciaUnica(const std::string& arquivoTrava);

// The language of the user's locale as a two-letter code ("pt", "en", ...).
std::string idiomaDoUsuario();
// The user's data folder: $XDG_DATA_HOME, else ~/.local/share; no trailing '/'.
std::string diretorioDadosUsuario();

// The splash window: a picture drawn in code with a title, a date line, a web
// address and a progress line that each tick stretches. It hides on a click
// or a typed key.
class JanelaAbertura {
public:
    JanelaAbertura();
    ~JanelaAbertura();
    void definirTextos(const std::string& titulo, const std::string& data, const std::string& endereco);
    // Shown, centred on the screen. The start-up then has the mouse pointer:
    // it shows the program's picture and stands on the head of the progress
    // line, which each tick moves on.
    void mostrar();
    void esconder();
    bool visivel() const;
    // One step of the progress line (wraps at the right edge).
    void tique();
    // The start-up hands the pointer over to the main window: the picture
    // goes (unless the window has set its own pointer over it already) and
    // the ticks move it no more.
    void entregarPonteiro();
    bool temPonteiro() const;

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

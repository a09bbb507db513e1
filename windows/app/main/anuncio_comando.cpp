/*
 * Keeps one shared line, replaced by each announcement.
 */
#include "windows/app/main/anuncio_comando.h"

#include "windows/app/main/janela_principal.h"

std::string& anuncioDoComando() {
    static std::string anuncio;
    return anuncio;
}

void anunciarNoStatus(const std::string& texto) {
    anuncioDoComando() = texto;
    // Without a main window, the text is only stored.
    if (janelaPrincipalExiste()) janelaPrincipal().janela.definirTextoStatus(1, texto);
}

// The set-up plan document: an OpenDocument text made from a template whose
// markers are replaced by the entries of the set-up plan window, with the
// window's picture in place of the paragraph that holds the picture marker.
// The template is a package of files (content.xml holds the main text); the
// filling works on those files in memory, the window reads and writes them.
#pragma once
#include <string>
#include <vector>

#include "platform/pacote_zip.h"

// The template's name in the DB folder.
inline constexpr const char* nomeModeloPlano = "plano.odt";
// The marker whose paragraph becomes the picture.
inline constexpr const char* marcadorImagemPlano = "@9999@";

// What the window hands over: the texts as typed (they are trimmed here) and
// the four instrument boxes.
struct EntradasPlano {
    std::string desenho, cliente, programa, item, fase, data;
    std::string materiaPrima, dimensao, zero, outros, operador, maquina, operacoes;
    bool calibre[4] = {false, false, false, false};
};

// The seventeen markers with their texts, in the order they are replaced:
// texts trimmed of blanks at both ends, an instrument "x" when ticked, the
// explanation only when "Others, Explain" is ticked.
std::vector<std::pair<std::string, std::string>> marcadoresPlano(const EntradasPlano& entradas);

// Where the plan of the program `nomePrograma` is written: the program's path
// with the extension of its file name replaced by "odt" (the dots of folders
// do not count); a name without extension gets ".odt" added. Never the
// program's own path.
std::string destinoPlano(const std::string& nomePrograma);

// Fills the template's files in place: every marker of `marcadoresPlano`
// replaced, in order, at every occurrence in the text of the document's body;
// the first paragraph that holds "@9999@" replaced by a paragraph holding the
// picture `png` (`largura` by `altura` pixels), which joins the package and
// its manifest. False, with the reason in `motivo`, when the package holds no
// main text.
bool preencherPlano(std::vector<plataforma::EntradaPacote>& pacote, const EntradasPlano& entradas,
                    const std::string& png, int largura, int altura, std::string& motivo);

// A template of our own, its captions in the current language (the window's
// captions), every marker in a table: what a first start puts in the DB folder.
std::vector<plataforma::EntradaPacote> modeloPlanoPadrao();

// Writes `modeloPlanoPadrao` as the DB folder's template when none is there;
// an existing template is never replaced. False when it cannot be written.
bool instalarModeloPlano();

// The common dialogs: a typed answer (input box), a colour, a font and a
// printer. Under the test script none is shown: each takes the next step of
// its kind ("entrada", "cor", "fonte", "impressora") and records itself.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/fontes_glifos.h"
#include "platform/texto_rico.h"

namespace plataforma {

class Impressora;
class ImpressoraDesenho;

// The input box: true with the typed text in `resposta`, false when cancelled.
// Scripted: `resposta` respostaOk takes the step's `texto`; anything else cancels.
bool mostrarEntrada(const std::string& pergunta, const std::string& titulo, const std::string& padrao,
                    std::string& resposta);

// The colour dialog, preset with `cor` (0x00BBGGRR); true and the chosen
// colour in `cor`, false when cancelled. Scripted: `texto` holds the colour
// as a decimal number.
bool escolherCor(uint32_t& cor);

// The font dialog, preset with `fonte`; true and the choice in `fonte`, false
// when cancelled. Scripted: `texto` is "name;size;bold;italic" (bold and
// italic 0 or 1).
bool escolherFonte(Fonte& fonte);
// The scripted form of a font, and back (false when malformed).
std::string textoDaFonte(const Fonte& fonte);
bool lerTextoDaFonte(const std::string& texto, Fonte& fonte);

// The system's own open or save dialog for any file, starting in `pasta`,
// without a filter: true with the chosen path in `nome`. Scripted: step
// "arquivoComum", `texto` the chosen path.
bool escolherArquivoComum(bool salvar, const std::string& pasta, std::string& nome);

// The system's open or save dialog for one kind of file: caption `titulo`,
// starting in `pasta`, listing the files "*.`extensao`"; a name chosen
// without an extension gets `extensao`. A name `nome` holds on entry is
// offered in the name box. True with the chosen path in `nome`; false when
// cancelled or left empty. Scripted: step "arquivoTipo" (recorded with
// `titulo` and "open" or "save" as its text, followed by a blank and the
// offered name when there is one), `texto` the chosen path, taken as given;
// an empty `texto` with OK takes the offered name.
bool escolherArquivoDoTipo(bool salvar, const std::string& titulo, const std::string& pasta,
                           const std::string& extensao, std::string& nome);

// The printer dialog: the printer that will receive a document, or null when
// cancelled. Scripted: `texto` names the PDF file the document is written to
// (the system's printer stands in for it in tests).
std::unique_ptr<Impressora> escolherImpressora(const std::string& documento);

// The printer dialog for a drawn page. Scripted: `texto` names the PDF file
// the page is written to; an empty `texto` takes the recording printer.
// The recording printer takes the page set up by `configurarImpressora`.
std::unique_ptr<ImpressoraDesenho> escolherImpressoraDesenho(const std::string& documento);

// The printer a drawn page goes to without a dialog: the one the printer
// set-up dialog chose in this run, else the system's default printer; null
// when the system names no default printer (a Linux desktop often names none
// until the user sets one). Under the test script the system's printers are
// those `definirImpressorasDeTeste` gave (none at first), and the default
// one is the recording printer, with the page set up when there is one.
std::unique_ptr<ImpressoraDesenho> impressoraDesenhoPadrao(const std::string& documento);
// The printer a Print command sends a drawn page to: the default one at
// once; where the system names none the page would go nowhere, so the print
// dialog then asks where it goes (its print to file gives a PDF). Null when
// that dialog is cancelled.
std::unique_ptr<ImpressoraDesenho> impressoraDesenhoParaImprimir(const std::string& documento);
// The printers the test script's system has and its default printer's name
// ("" for none).
void definirImpressorasDeTeste(const std::vector<std::string>& nomes, const std::string& padrao);

// The printer set-up dialog: the printer and paper of the next prints of the
// drawing (the print dialog then starts from them). True with the page's
// printable area (millimetres) and orientation; false when cancelled.
// Scripted: step "configurarImpressora", `texto` "width;height;landscape"
// (landscape 0 or 1).
bool configurarImpressora(double& largura, double& altura, bool& paisagem);

}  // namespace plataforma

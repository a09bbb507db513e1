// The system's own file dialog: the session's current file names, the format
// of the program file, the requests by file kind ("1" to "5"), the folder test
// and the remembered folders. The dialog window itself is built on these.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/widgets/dialogo_arquivos.h"
#include "windows/editor/regras_arquivos.h"
#include "texts/ini_sistema.h"
#include "texts/nomes_programa.h"
#include "platform/widgets/superficie.h"

// File kinds of the requests: "1" program, "2" macro or external program,
// "3" DXF or DWG drawing, "4" picture, "5" ISO program.
class ArquivosSessao {
public:
    ArquivosSessao() = default;
    ArquivosSessao(const ArquivosSessao&) = delete;
    ArquivosSessao& operator=(const ArquivosSessao&) = delete;

    // The session's file names. Written by start-up, the editor's open and
    // save, the recent files, the macro commands and the imports; kept until
    // exit.
    std::string nomeDoFile;   // the answer of the last request (full path after OK)
    std::string nomePROG;     // full name of the current program file
    std::string nomeEXEC;     // the current macro or external-program file
    std::string nomeDXF;      // the current DXF or DWG file
    std::string nomeBMP;      // the last picture file
    std::string nomeISO;      // the last ISO program file or folder
    std::string diretorio0;   // start folder of the current request, ending in "\"
    PedidoArquivo modo = PedidoArquivo::abrir;  // what the request asks for
    int32_t tipoDoArquivo = 0;  // form of the program file: 0 rich text, else plain text
    bool tempo = false;       // the dialog's timer tick (the timer is never enabled)

    // The answer of the last request: true when it was accepted, false when
    // it was cancelled.
    bool aceito = false;
    std::string Caption;
    // Why the next request is made, said in its title after what it asks
    // ("Save: " and the reason); the request takes it and empties it.
    std::string motivo;
    std::string filtro;           // the file filter text
    std::vector<std::string> itensFiltro;  // the entries of the filter list
    std::string pastaAtual;       // the folder list's folder (no "\" at its end)
    std::string unidadeAtual;     // the drive list's text ("" where there are no drives)
    bool rtfMarcado = true;       // the format box: checked for rich text
    std::string legendaRtf = "RTF";

    // Requests: prepare the kind and ask. Under the test script each takes a
    // step "arquivo": `resposta` plataforma::respostaOk accepts the name in
    // `texto` (the start path when it is empty), anything else cancels; the
    // step is recorded with the caption as title and the start path as text.
    // Without the script the dialog window is shown modally: OK follows the
    // rules of the name box (see regras_arquivos.h), ESC cancels.
    void ShowOpen(const std::string& tipo);
    void showSave(const std::string& tipo);
    void showDir(const std::string& tipo);
    void mostrarForma(const std::string& tipo, PedidoArquivo pedido);

    // Sets diretorio0, nomeDoFile (the name part of the kind's current file)
    // and the filter for the kind; returns the start folder and name.
    std::string GetDirNome(const std::string& tipo);

    // Remembers the folder of the kind's current file ("1" to "4") in memory
    // and in its line of the edition settings file.
    void SetDir(const std::string& tipo);

    // True when the path names a folder. With `checarAnterior` the path of a
    // missing entry in an existing folder counts as that folder: the folder
    // list moves there and `caminho` becomes it; a folder given with a "\" at
    // its end loses it. Never fails.
    bool existeDiretorio(std::string& caminho, bool checarAnterior);
    bool existeDiretorio(const std::string& caminho, bool checarAnterior);

    // The folder the dialog's lists move to as the name box changes: the
    // text up to its last separator, when that names a folder or a missing
    // entry of one (see existeDiretorio); "" when the lists stay.
    std::string pastaSeguidaPeloNome(const std::string& texto);

    // nomeDoFile = nomePROG; when that holds no "." at all, appends the
    // program-file extension to both.
    void colocarNomeESufixo();

    // Shows tipoDoArquivo in the format box; a click on the box sets it.
    void setarTipo();
    void clicarRtf(bool marcado);

    // The details line and the preview of the window for the name box text
    // `texto` (also sets tipoDoArquivo and the format box for a text file).
    void mostrarDetalhes(plataforma::DialogoArquivos& janela, const std::string& texto);

private:
    void moverMouseNaPrevia(double x, double y);
    void teclaNaPrevia(plataforma::SuperficieImagem& figura, plataforma::SuperficieRaster& vista, int c);
    double xMouseVista_ = 0, yMouseVista_ = 0;  // the pointer over the preview, in view 6's world

    // Activation: makes nomeDoFile a full path and climbs from a folder that
    // is missing or holds no file to the nearest one that does.
    void prepararCaminhoInicial();
    void mostrarJanela();  // the modal window of an unscripted request
    // The window's folder list moves to the folder `caminho` names (or, for
    // a missing entry, the existing folder that would hold it); false, and
    // the lists stay, when it names none.
    bool setarDiretorio(plataforma::DialogoArquivos& janela, std::string caminho);

    bool carregada_ = false;  // the file-dialog messages are loaded
    std::string tituloDialogo_;  // caption of the last open or save request
};

// The one file dialog, created on first use.
ArquivosSessao& arquivosSessao();

// Whether the path's file name is an untitled one as nomeSemNomeLivre makes
// them (the untitled name, digits, the program extension; any letter case).
bool ehNomeSemNome(const std::string& caminho);

// Position of the last folder separator ("\" or "/") in a path, or npos.
size_t posicaoUltimaBarra(const std::string& caminho);
// True when the path names a folder, a drive alone among them; one separator
// at its end does not count. The dialog's existeDiretorio without following.
bool nomeiaPasta(const std::string& caminho);

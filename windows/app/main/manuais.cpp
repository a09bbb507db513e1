// The manuals of the Help menu: the edition's PDF manual or the program's
// own manual in its help window, another manual handed to the reader program.
#include "windows/app/main/janela_principal.h"

#include <string>
#include <vector>

#include "platform/arquivos.h"
#include "platform/widgets/janela_ajuda.h"
#include "platform/processos.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/codigo_mensagem.h"

std::string leitorManuais = "/usr/bin/xdg-open";

namespace {

constexpr CodigoMensagem mensagemArquivoInexistente{744};
constexpr CodigoMensagem mensagemAcessoArquivo{606};  // "Path/File access error."

}  // namespace

std::vector<std::string> locaisDoManual() {
    // A copy in the installation's HELP folder first, so that a shop may keep
    // its own notes there; then the one installed with the program (beside
    // the program's folder, as the build tree has it too).
    const std::string programa = plataforma::pastaDoPrograma();
    std::vector<std::string> locais;
    if (!diretoriosSistema[7].empty()) locais.push_back(plataforma::juntarCaminho(diretoriosSistema[7], "manual.html"));
    locais.push_back(programa + "/../share/orvane/help/manual.html");
    locais.push_back(programa + "/share/orvane/help/manual.html");
    return locais;
}

std::string manualPdf() {
    return plataforma::juntarCaminho(diretoriosSistema[0], "help/Manual - Zezar or irador.pdf");
}

void abrirManual(int32_t pagina, const std::string& nome) {
    // The edition's PDF manual, when one was placed in the install folder,
    // goes to the reader as any other PDF.
    if (nome.empty() && !diretoriosSistema[0].empty() && plataforma::existeArquivo(manualPdf())) {
        abrirManual(pagina, manualPdf());
        return;
    }
    if (nome.empty()) {
        // The program's own manual, in its window beside the drawing.
        const std::vector<std::string> locais = locaisDoManual();
        for (const std::string& local : locais) {
            if (!plataforma::existeArquivo(local)) continue;
            std::string motivo;
            if (!plataforma::JanelaAjuda::instancia().abrir(local, motivo))
                reportarErro(mensagemAcessoArquivo, local, motivo, "", true);
            return;
        }
        reportarErro(mensagemArquivoInexistente, locais[1], "", "", true);
        return;
    }
    const std::string& arquivo = nome;
    const std::string nativo = plataforma::caminhoNativo(arquivo);
    if (!plataforma::existeArquivo(nativo)) {
        reportarErro(mensagemArquivoInexistente, nativo, "", "", true);
        return;
    }
    // The reader gets the file as one argument, whatever blanks its path
    // holds; no shell sees it. The page is the reader's business. It is not
    // waited for and stays open after this program ends.
    (void)pagina;
    std::string motivo;
    if (!plataforma::iniciarProcessoIndependente(leitorManuais, {nativo}, motivo))
        reportarErro(mensagemAcessoArquivo, leitorManuais, motivo, "", true);
}

// The untitled program's name and folder.
#include "texts/nomes_programa.h"

#include "platform/arquivos.h"
#include "texts/ini_sistema.h"
#include "texts/mensagens_editor.h"
#include "texts/texto.h"

std::string nomeSemNomeLivre(const std::string& pasta) {
    const std::string base = plataforma::juntarCaminho(pasta, aparar(obterMensagemEditor(3)));
    for (int n = 0;; ++n) {
        const std::string nome = base + (n == 0 ? std::string() : std::to_string(n)) + extensaoPrograma;
        if (!plataforma::existeArquivo(nome)) return nome;
        // A file that cannot be read or written is passed over as well.
        std::string conteudo;
        if (plataforma::lerArquivoBytes(nome, conteudo) && conteudo.find_first_not_of(" \t\r\n") == std::string::npos &&
            !plataforma::somenteLeitura(nome))
            return nome;
    }
}

std::string pastaProgramasSemNome() {
    const std::string& prog = diretoriosSistema[1];
    return !prog.empty() && existeDiretorioSistema(prog) ? prog : diretorioPROG;
}

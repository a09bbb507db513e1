// Saving a settings or machine file atomically, with the reason of a failure.
#include "statements/settings/gravacao.h"

#include <cerrno>
#include <cstring>

#include "platform/arquivos.h"
#include "texts/listas.h"
#include "texts/erros.h"

// Replaces a settings file and gathers trouble into one message box: the reason for a failed save
// is found by examining the path afterwards, and lines a reader left out are listed together. The
// machine file's writer builds the whole content first, passing names through the line-break
// filter so that each stays on its own line.
bool gravarArquivoDeAjustes(const std::string& caminho, const std::string& conteudo) {
    errno = 0;
    if (plataforma::gravarArquivoAtomico(caminho, conteudo)) return true;
    // Taken before the checks below, whose own system calls may overwrite errno.
    const int erro = errno;
    std::string motivo;
    if (plataforma::somenteLeitura(caminho)) {
        motivo = obterMensagemGeral(CodigoMensagem{3745});
    } else if (plataforma::existePasta(caminho)) {
        motivo = obterMensagemGeral(CodigoMensagem{3746});
    } else {
        const size_t barra = caminho.find_last_of("\\/");
        if (barra != std::string::npos && !plataforma::existePasta(caminho.substr(0, barra)))
            motivo = obterMensagemGeral(CodigoMensagem{3747});
        else
            motivo = obterMensagemGeral(CodigoMensagem{3748}) + (erro != 0 ? std::string(": ") + std::strerror(erro) : std::string());
    }
    reportarErro(2202, caminho, motivo, "", true);
    return false;
}

std::string semQuebrasDeLinha(std::string texto) {
    // A CR LF pair becomes two blanks, so the length stays the same.
    for (char& c : texto)
        if (c == '\r' || c == '\n') c = ' ';
    return texto;
}

void relatarLinhasDeixadas(const std::string& arquivo, const std::vector<std::string>& linhas) {
    constexpr size_t maxLinhasRelatadas = 5;
    if (linhas.empty()) return;
    std::string texto;
    for (size_t k = 0; k < linhas.size() && k < maxLinhasRelatadas; ++k) texto += (k ? "\n" : "") + linhas[k];
    // Seven lines give the first five and then (+2).
    if (linhas.size() > maxLinhasRelatadas) texto += "\n(+" + std::to_string(linhas.size() - maxLinhasRelatadas) + ")";
    reportarErro(2203, arquivo, texto, "", true);
}

// The recent program files store.
#include "app/arquivos_recentes.h"

#include <algorithm>

#include "platform/arquivos.h"
#include "app/ambiente.h"

namespace {
// Keeps a short list of file names in a text file, one name per line, and turns it into menu
// captions. No copy stays in memory: saving and filling the menu both start by reading the file
// again, so that reader's filtering and limit apply to both.
constexpr size_t maximoRecentes = 8;
std::string arquivoRecentes() { return plataforma::diretorioWindows() + "recentes.txt"; }
}  // namespace

std::vector<std::string> lerArquivosRecentes() {
    std::string conteudo;
    std::vector<std::string> nomes;
    if (!plataforma::lerArquivoTexto(arquivoRecentes(), conteudo)) return nomes;
    for (const std::string& linha : plataforma::separarLinhas(conteudo)) {
        // Skipping blanks and repeats before counting means they take up none of the eight places.
        if (linha.empty() || std::find(nomes.begin(), nomes.end(), linha) != nomes.end()) continue;
        nomes.push_back(linha);
        if (nomes.size() == maximoRecentes) break;
    }
    return nomes;
}

void lembrarArquivoRecente(const std::string& nome) {
    // A line break inside a name would be read back as two names.
    if (nome.empty() || nome.find_first_of("\r\n") != std::string::npos) return;
    std::vector<std::string> nomes = lerArquivosRecentes();
    // Erasing before inserting moves a known name to the front instead of repeating it. With eight
    // names stored, a new one makes nine and the resize drops the oldest.
    nomes.erase(std::remove(nomes.begin(), nomes.end(), nome), nomes.end());
    nomes.insert(nomes.begin(), nome);
    if (nomes.size() > maximoRecentes) nomes.resize(maximoRecentes);
    std::string conteudo;
    for (const std::string& n : nomes) conteudo += n + "\n";
    // A list that cannot be saved only loses the menu's convenience.
    plataforma::gravarArquivoAtomico(arquivoRecentes(), conteudo);
}

void ligarArquivosRecentes() {
    servicosAmbiente::lerArquivosRecentes = [] {
        std::array<servicosAmbiente::EntradaRecente, 9> entradas{};
        const std::vector<std::string> nomes = lerArquivosRecentes();
        // Entry 0 keeps its defaults. The reader's limit of eight keeps i + 1 within the nine
        // entries, so raising that limit means enlarging this array too.
        for (size_t i = 0; i < nomes.size(); ++i) {
            entradas[i + 1].visivel = true;
            entradas[i + 1].legenda = "&" + std::to_string(i + 1) + " - " + nomes[i];
        }
        return entradas;
    };
}

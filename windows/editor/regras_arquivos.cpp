// The file dialog's rules: file listing, type-ahead, key filter and OK.
#include "windows/editor/regras_arquivos.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "windows/editor/arquivos_sistema.h"
#include "platform/arquivos.h"
#include "texts/texto.h"

namespace fs = std::filesystem;

namespace {

// Compares the name from i with the pattern from j, one byte of each per turn, and calls itself
// only at a "*". A match needs both to be used up together, so a name with bytes left over fails
// at the end.
bool coincideDesde(const std::string& nome, size_t i, const std::string& padrao, size_t j) {
    for (; j < padrao.size(); ++j) {
        if (padrao[j] == '*') {
            // The star is tried against every rest of the name, the empty one included, so a
            // closing "*" may stand for nothing. For "a.kvc" and "*.kvc", k = 0 fails on "a"
            // against ".", then k = 1 matches to the end.
            for (size_t k = i; k <= nome.size(); ++k)
                if (coincideDesde(nome, k, padrao, j + 1)) return true;
            return false;
        }
        if (i >= nome.size()) return false;
        if (padrao[j] != '?' && std::toupper(static_cast<unsigned char>(padrao[j])) !=
                                    std::toupper(static_cast<unsigned char>(nome[i])))
            return false;
        ++i;
    }
    return i == nome.size();
}

std::string comBarra(const std::string& pasta) {
    // An ending separator of either kind is kept, so "/prog" and "/prog/" both give "/prog/" and a
    // join never doubles it.
    return !pasta.empty() && (pasta.back() == '\\' || pasta.back() == '/') ? pasta : pasta + "/";
}

}  // namespace

bool coincidePadrao(const std::string& nome, const std::string& padrao) {
    // "*.*" means every file, with or without a dot, as the dialogs have it.
    if (padrao == "*.*") return true;
    return coincideDesde(nome, 0, padrao, 0);
}

std::vector<std::string> listarArquivosDaPasta(const std::string& pasta, const std::string& padroes) {
    std::vector<std::string> padroesSeparados;
    for (size_t inicio = 0;;) {
        const size_t fim = padroes.find(';', inicio);
        // After the last ";" `fim` is npos, and the huge length makes substr take all that is
        // left. Blank parts are dropped below, so an empty filter lists no file.
        const std::string p = aparar(padroes.substr(inicio, fim - inicio));
        if (!p.empty()) padroesSeparados.push_back(p);
        if (fim == std::string::npos) break;
        inicio = fim + 1;
    }
    std::vector<std::string> nomes;
    std::error_code ec;
    fs::directory_iterator it(plataforma::caminhoNativo(pasta), ec);
    // A folder that cannot be opened gives the same empty list as one without matching files; the
    // caller cannot tell them apart.
    if (ec) return nomes;
    for (const auto& entrada : it) {
        std::error_code ecEntrada;
        if (!entrada.is_regular_file(ecEntrada)) continue;
        const std::string nome = entrada.path().filename().string();
        // One fitting pattern is enough, so a file that fits two of them is still listed once.
        if (std::any_of(padroesSeparados.begin(), padroesSeparados.end(),
                        [&](const std::string& p) { return coincidePadrao(nome, p); }))
            nomes.push_back(nome);
    }
    std::sort(nomes.begin(), nomes.end(),
              [](const std::string& a, const std::string& b) { return maiusculas(a) < maiusculas(b); });
    return nomes;
}

bool aceitaCaractereNome(const std::string& texto, int32_t caret, char c) {
    const auto p = static_cast<size_t>(std::clamp<int32_t>(caret, 0, static_cast<int32_t>(texto.size())));
    // "/" is this platform's separator and a name may hold several dots
    // (".local", "part.v2.kvc"); the wildcards and the characters a shell or
    // another system would take apart are refused.
    switch (c) {
        case '*': case '?': case '<': case '>': case '|': case '"': return false;
        case ':': return texto.size() == 1;
        // With the caret at 1 in "/" a second separator is taken; at 2 in "//" a third is refused.
        // The clamp above keeps p - 1 inside the text.
        case '\\': case '/': return !(p >= 2 && (texto[p - 1] == '\\' || texto[p - 1] == '/'));
        default: return true;
    }
}

int32_t indiceDigitacao(const std::vector<std::string>& arquivos, const std::string& textoNome,
                        const std::string& pastaLista, const std::string& unidade) {
    std::string t = maiusculas(aparar(textoNome));
    if (!unidade.empty() && t == maiusculas(unidade)) t.clear();
    const std::string pasta = maiusculas(pastaLista);
    if (!pasta.empty() && t.compare(0, pasta.size(), pasta) == 0) {
        const bool raiz = pasta.back() == '\\' || pasta.back() == '/';
        // The separator after the folder goes too, unless the folder already ends in one: with
        // "/a/b" listed, "/a/b/x" loses five bytes and leaves "X".
        t.erase(0, std::min(t.size(), pasta.size() + (raiz ? 0 : 1)));
    }
    // An empty prefix would match the first file, so it has to leave here.
    if (t.empty()) return -1;
    for (size_t i = 0; i < arquivos.size(); ++i)
        if (maiusculas(aparar(arquivos[i])).compare(0, t.size(), t) == 0) return static_cast<int32_t>(i);
    return -1;
}

SelecaoNome selecaoNomeInicial(const std::string& texto, PedidoArquivo pedido) {
    const size_t barra = posicaoUltimaBarra(texto);
    if (barra != std::string::npos && barra + 1 == texto.size())
        return {0, static_cast<int32_t>(texto.size())};
    const auto inicio = static_cast<int32_t>(barra == std::string::npos ? 0 : barra + 1);
    const size_t ponto = texto.rfind('.');
    // The last dot counts only inside the name: "/a.b/nome" has none there and is selected to its
    // end, while a save of "/a/peca.kvc" gives start 3 and length 4. The find test is needed
    // because npos would pass the comparison with `inicio`.
    const bool semExtensao = pedido == PedidoArquivo::salvar && texto.find('.') != std::string::npos && ponto >= static_cast<size_t>(inicio);
    const auto fim = static_cast<int32_t>(semExtensao ? ponto : texto.size());
    return {inicio, std::max(0, fim - inicio)};
}

bool nomeReservado(const std::string& texto) {
    const std::string t = maiusculas(texto);
    // The length test comes first because t.size() - 3 would wrap round on a shorter text.
    // "falcon" is refused as well.
    return t.size() >= 3 && t.compare(t.size() - 3, 3, "CON") == 0;
}

namespace {

// Open: only an existing file is accepted (its name in any letter case);
// another name is replaced by the list's folder and selected file, and an
// empty name leaves the box as it is.
ResultadoOk atualizarDisplay(const std::string& texto, const std::string& pastaLista, const std::string& selecionado) {
    const size_t barra = posicaoUltimaBarra(texto);
    const std::string nome = barra == std::string::npos ? texto : texto.substr(barra + 1);
    if (!nome.empty() && plataforma::existeArquivo(texto)) {
        const std::string achado = fs::path(plataforma::caminhoNativo(texto)).filename().string();
        if (maiusculas(achado) == maiusculas(nome)) return {DecisaoOk::aceitar, texto};
    }
    if (nome.empty()) return {DecisaoOk::nada, texto};
    if (selecionado.empty()) return {DecisaoOk::naoEncontrado, texto};
    // The path is only proposed: this decision differs from `aceitar`, and nothing here checks
    // that the selected file still exists.
    return {DecisaoOk::reescrever, comBarra(pastaLista) + selecionado};
}

}  // namespace

ResultadoOk decidirOk(PedidoArquivo pedido, const std::string& digitado, const std::string& pastaLista,
                      const std::string& selecionado) {
    // A bare name is a file of the listed folder, never of the working folder
    // the program happened to start in.
    const bool semPasta = !digitado.empty() && posicaoUltimaBarra(digitado) == std::string::npos &&
                          digitado.find(':') == std::string::npos && !pastaLista.empty();
    // The folder is joined before the checks, so they and the returned text see the same full
    // name: "peca" in "/prog" becomes "/prog/peca". An empty text stays empty.
    const std::string texto = semPasta ? comBarra(pastaLista) + digitado : digitado;
    // A folder request leaves before the name checks, which apply to files only.
    if (pedido == PedidoArquivo::pasta) return {DecisaoOk::aceitar, texto};
    if (nomeReservado(texto)) return {DecisaoOk::nomeReservado, texto};
    if (nomeiaPasta(texto)) return {DecisaoOk::nada, texto};
    if (pedido == PedidoArquivo::salvar) return {DecisaoOk::aceitar, texto};
    return atualizarDisplay(texto, pastaLista, selecionado);
}

// The numbered-message tables of the four languages, kept as data files of
// string literals (texts/dados/*.inc) compiled into the program.
#include "texts/listas.h"

namespace {
const char* const mensagensGeraisPt[] = {
#include "texts/dados/mensagens_gerais_pt.inc"
};
const char* const mensagensGeraisIt[] = {
#include "texts/dados/mensagens_gerais_it.inc"
};
const char* const mensagensGeraisEn[] = {
#include "texts/dados/mensagens_gerais_en.inc"
};
const char* const mensagensGeraisEs[] = {
#include "texts/dados/mensagens_gerais_es.inc"
};
const char* const mensagensCortePt[] = {
#include "texts/dados/mensagens_corte_pt.inc"
};
const char* const mensagensCorteIt[] = {
#include "texts/dados/mensagens_corte_it.inc"
};
const char* const mensagensCorteEn[] = {
#include "texts/dados/mensagens_corte_en.inc"
};
const char* const mensagensCorteEs[] = {
#include "texts/dados/mensagens_corte_es.inc"
};

// N is deduced from the array, so a table's length follows its data file with no count to
// maintain. The caller passes the routine that receives each line, which lets one loop feed both
// the general and the cutting lists.
template <size_t N>
void carregar(const char* const (&tabela)[N], void (*incluir)(const std::string&)) {
    for (const char* linha : tabela) incluir(linha);
}
}  // namespace

void carregarMensagensPortugues() { carregar(mensagensGeraisPt, incluirMensagemGeral); }
void carregarMensagensItaliano() { carregar(mensagensGeraisIt, incluirMensagemGeral); }
void carregarMensagensIngles() { carregar(mensagensGeraisEn, incluirMensagemGeral); }
void carregarMensagensEspanhol() { carregar(mensagensGeraisEs, incluirMensagemGeral); }
void carregarMensagensCortePortugues() { carregar(mensagensCortePt, gravaMsgModulo); }
void carregarMensagensCorteItaliano() { carregar(mensagensCorteIt, gravaMsgModulo); }
void carregarMensagensCorteIngles() { carregar(mensagensCorteEn, gravaMsgModulo); }
void carregarMensagensCorteEspanhol() { carregar(mensagensCorteEs, gravaMsgModulo); }

// Searches the compiled-in tables, not the loaded lists, splitting lines afresh on every call.
std::string obterMensagemCorteDoIdioma(int32_t lingua, CodigoMensagem numero) {
    // The parameter is auto because tables of different lengths are different array types.
    const auto procurar = [numero](const auto& tabela) {
        CodigoMensagem n;
        std::string texto;
        // The split must succeed before n is compared: after a failure n may still hold an earlier
        // line's number. The first match wins.
        for (const char* linha : tabela)
            if (separarMensagemNumerada(linha, n, texto) && n == numero) return texto;
        return std::string();
    };
    // An unknown language gives an empty text here, with no fallback to English.
    switch (lingua) {
        case 0: return procurar(mensagensCortePt);
        case 1: return procurar(mensagensCorteIt);
        case 2: return procurar(mensagensCorteEn);
        case 3: return procurar(mensagensCorteEs);
        default: return {};
    }
}

std::string nomeDoIdioma(int32_t lingua) {
    static const char* const nomes[] = {"Português", "Italiano", "English", "Español"};
    // The range test comes before the indexing and must grow with the array: 3 gives "Español",
    // while -1 and 4 give "".
    return lingua >= 0 && lingua < 4 ? nomes[lingua] : "";
}

// Tree nodes of stored objects and the icon table.
#include "kernel/geometry/arvore_elementos.h"

#include <string_view>

#include "kernel/geometry/servicos_geometria.h"
#include "model/linha_corrente.h"
#include "vocabulary/palavras_chave.h"

namespace servicosGeometria {
plataforma::Arvore* arvoreDocumento = nullptr;
}  // namespace servicosGeometria

std::string chaveUltimoNo;

namespace {

// One row of the icon table. A row matches by a list of fixed construction
// codes, or by one or two keyword cells (with a suffix after the keyword), or
// as the group's default. Icon "=" means the code itself.
struct RegraIcone {
    const char* grupo;
    const char* codigos;  // blank-separated fixed codes; "*" the group's default
    int linha1, coluna1, linha2, coluna2;
    const char* sufixo;
    const char* icone;
};

constexpr const char* codigosTresElementos =
    "CPPP CLLL CPPLP CPLPP CLPPP CLCCP CCLCP CCCLP CPLCP CPCLP CCPLP CCLPP CLPCP CLCPP CPPCP "
    "CPCPP CCPPP CPLLP CLPLP CLLPP CPCCP CCPCP CCCPP CCCCP CLLCP CLCLP CCLLP CPPPP CLLLP";

constexpr RegraIcone regrasIcone[] = {
    {"p", "BCA BCP PPP PXY", 0, 0, 0, 0, "", "="},
    {"p", "PP", 0, 0, 0, 0, "", "PNT"},
    {"p", "PLL PLC PCL PCC", 0, 0, 0, 0, "", "PIN"},
    {"p", "*", 0, 0, 0, 0, "", "PNT"},
    {"l", "LLD LLXD LLYD LLXY LLYX", 0, 0, 0, 0, "", "LLD"},
    {"l", "LPA LCA LPAL LCAL LPAD LCAD LPADL LCADL", 0, 0, 0, 0, "", "LTADL"},
    {"l", "*", 0, 0, 0, 0, "", "LTT"},
    {"c", "CPP", 0, 0, 0, 0, "", "CPP"},
    {"c", "CPR", 0, 0, 0, 0, "", "CPR"},
    {"c", "CPPR CLLR CPLR CLPR CCLR CLCR CPCR CCPR CCCR", 0, 0, 0, 0, "", "CEER"},
    {"c", codigosTresElementos, 0, 0, 0, 0, "", "CEEE"},
    {"c", "*", 0, 0, 0, 0, "", "CPP"},
    {"pf", nullptr, 150, 1, 152, 3, "", "retangulo"},
    {"pf", nullptr, 150, 2, 0, 0, "", "oblongo"},
    {"pf", nullptr, 150, 3, 0, 0, "", "elipse"},
    {"pf", nullptr, 150, 4, 0, 0, "", "poligono"},
    {"pf", nullptr, 150, 9, 0, 0, "", "pfCir"},
    {"pf", nullptr, 151, 5, 0, 0, "", "perfilI"},
    {"pf", nullptr, 151, 6, 0, 0, "", "perfilT"},
    {"pf", nullptr, 151, 7, 0, 0, "", "perfilL"},
    {"pf", nullptr, 150, 5, 0, 0, "", "arquimedes"},
    {"pf", nullptr, 150, 6, 0, 0, "", "tsint"},
    {"pf", nullptr, 150, 7, 0, 0, "", "cct"},
    {"pf", nullptr, 150, 8, 0, 0, "", "txt"},
    {"pf", nullptr, 151, 1, 0, 0, "", "chave"},
    {"pf", nullptr, 151, 2, 0, 0, "", "meiaLua"},
    {"pf", nullptr, 151, 3, 0, 0, "", "meiaDois"},
    {"pf", nullptr, 151, 4, 0, 0, "", "torto"},
    {"pf", nullptr, 130, 3, 0, 0, "", "pfSum"},
    {"pf", nullptr, 137, 8, 0, 0, "1", "pfAng"},
    {"pf", nullptr, 137, 8, 0, 0, "2", "doisPf"},
    {"pf", "*", 0, 0, 0, 0, "", "pf"},
    {"cnj", nullptr, 171, 1, 0, 0, "", "cnjlin"},
    {"cnj", nullptr, 171, 2, 0, 0, "", "cnjcir"},
    {"cnj", nullptr, 171, 3, 0, 0, "", "cnjret"},
    {"cnj", nullptr, 171, 4, 0, 0, "", "cnjmat"},
    {"cnj", nullptr, 171, 5, 0, 0, "", "cnjsum"},
    {"cnj", nullptr, 171, 6, 0, 0, "", "cnj"},
    {"cnj", nullptr, 171, 7, 0, 0, "", "cnjrep"},
    {"cnj", nullptr, 171, 8, 0, 0, "", "cnjesp"},
    {"cnj", nullptr, 171, 9, 0, 0, "", "cnjelin"},
    {"cnj", nullptr, 172, 6, 0, 0, "", "cnjdmax"},
    {"cnj", nullptr, 171, 10, 0, 0, "", "cnjdlin"},
    {"cnj", nullptr, 172, 1, 0, 0, "", "cnjinc"},
    {"cnj", "*", 0, 0, 0, 0, "", "cnj"},
    {"d", "*", 0, 0, 0, 0, "", "="},
    {"v", "*", 0, 0, 0, 0, "", ""},
};

bool contemCodigo(std::string_view lista, std::string_view codigo) {
    while (!lista.empty()) {
        const size_t fim = lista.find(' ');
        if (lista.substr(0, fim) == codigo) return true;
        if (fim == std::string_view::npos) break;
        lista.remove_prefix(fim + 1);
    }
    return false;
}

bool palavraCoincide(int linha, int coluna, const std::string& sufixo, const std::string& definicao) {
    if (linha == 0) return false;
    const std::string palavra = palavraChave(linha, coluna);
    return !palavra.empty() && definicao == palavra + sufixo;
}

}  // namespace

int contarRegrasIcone() { return static_cast<int>(std::size(regrasIcone)); }

std::string escolherIconeNo(const std::string& grupo, const std::string& definicao) {
    for (const RegraIcone& regra : regrasIcone) {
        if (grupo != regra.grupo) continue;
        bool coincide;
        if (regra.codigos)
            coincide = std::string(regra.codigos) == "*" || contemCodigo(regra.codigos, definicao);
        else
            coincide = palavraCoincide(regra.linha1, regra.coluna1, regra.sufixo, definicao) ||
                       palavraCoincide(regra.linha2, regra.coluna2, regra.sufixo, definicao);
        if (coincide) return std::string(regra.icone) == "=" ? definicao : regra.icone;
    }
    return "";
}

std::string botaoDoGrupo(const std::string& grupo) {
    static const char* const grupos[][2] = {{"p", "r1"},  {"l", "r2"},   {"c", "r3"},
                                            {"pf", "r4"}, {"cnj", "r5"}, {"d", "r6"}};
    for (const auto& par : grupos)
        if (grupo == par[0]) return par[1];
    return "";
}

void classificarNoArvore(const std::string& grupo, const std::string& nome, const std::string& definicao,
                         const std::string& chaveDada) {
    using namespace servicosGeometria;
    const std::string chave = chaveDada.empty() ? nome : chaveDada;
    const std::string botao = botaoDoGrupo(grupo);
    if (plataforma::Arvore* arvore = arvoreDocumento) {
        const std::string icone = escolherIconeNo(grupo, definicao);
        // An add that fails (the key is already there) leaves the tree as it
        // was; the node of that key then takes the remaining steps.
        arvore->adicionar(grupo, chave, nome, icone);
        const int no = arvore->localizar(chave);
        if (no >= 0) {
            arvore->definirTag(no, "g" + std::to_string(linhaCorrente.linhaDefinicao));
            arvore->definirMarcado(no, true);
            const int pai = arvore->pai(no);
            if (pai >= 0) {
                arvore->definirMarcado(pai, true);
                const int avo = arvore->pai(pai);
                if (avo >= 0) arvore->definirMarcado(avo, true);
            }
        }
        if (checarRDS) {
            checarRDS(chave, true);
            checarRDS("geo", true);
        }
        if (no >= 0 && arvore->visivel()) {
            arvore->selecionar(no);
            arvore->garantirVisivel(no);
        }
    } else if (checarRDS) {
        checarRDS(chave, true);
        checarRDS("geo", true);
    }
    chaveUltimoNo = nome;
    if (!botao.empty() && !linhaCorrente.executandoPrograma) {
        if (pressionarBotaoExibicao) pressionarBotaoExibicao(botao);
        if (ligarNodes) ligarNodes(nome, true);
    }
}

void ligarNosArvore(plataforma::Arvore& arvore, const std::string& chave, bool valor) {
    const int no = arvore.localizar(chave);
    if (no < 0) return;
    arvore.definirMarcado(no, valor);
    if (valor) {
        for (int atual = no; atual >= 0;) {
            const std::string k = arvore.chave(atual);
            const int pai = arvore.pai(atual);
            if (k == "geo" || k == "tec" || pai < 0) break;
            arvore.definirMarcado(pai, true);
            atual = pai;
        }
    }
    for (int filho : arvore.filhos(no)) {
        arvore.definirMarcado(filho, valor);
        for (int neto : arvore.filhos(filho)) arvore.definirMarcado(neto, valor);
    }
}

// Tree nodes of stored objects and the icon table.
#include "kernel/geometry/arvore_elementos.h"

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/linha_corrente.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

std::string chaveUltimoNo;

namespace {

constexpr kw::Celula semCelula = static_cast<kw::Celula>(0);

// One row of the icon table. A row matches by a list of fixed construction
// codes, or by one or two keyword cells (with a suffix after the keyword), or
// as the group's default. Icon "=" means the code itself.
struct RegraIcone {
    std::string_view grupo;
    std::string_view codigos;  // blank-separated fixed codes; "*" the group's default; none: by keyword
    kw::Celula celula1, celula2;  // semCelula: none
    std::string_view sufixo;
    std::string_view icone;
};

constexpr const char* codigosTresElementos =
    "CPPP CLLL CPPLP CPLPP CLPPP CLCCP CCLCP CCCLP CPLCP CPCLP CCPLP CCLPP CLPCP CLCPP CPPCP "
    "CPCPP CCPPP CPLLP CLPLP CLLPP CPCCP CCPCP CCCPP CCCCP CLLCP CLCLP CCLLP CPPPP CLLLP";

constexpr RegraIcone regrasIcone[] = {
    {"p", "BCA BCP PPP PXY", semCelula, semCelula, "", "="},
    {"p", "PP", semCelula, semCelula, "", "PNT"},
    {"p", "PLL PLC PCL PCC", semCelula, semCelula, "", "PIN"},
    {"p", "*", semCelula, semCelula, "", "PNT"},
    {"l", "LLD LLXD LLYD LLXY LLYX", semCelula, semCelula, "", "LLD"},
    {"l", "LPA LCA LPAL LCAL LPAD LCAD LPADL LCADL", semCelula, semCelula, "", "LTADL"},
    {"l", "*", semCelula, semCelula, "", "LTT"},
    {"c", "CPP", semCelula, semCelula, "", "CPP"},
    {"c", "CPR", semCelula, semCelula, "", "CPR"},
    {"c", "CPPR CLLR CPLR CLPR CCLR CLCR CPCR CCPR CCCR", semCelula, semCelula, "", "CEER"},
    {"c", codigosTresElementos, semCelula, semCelula, "", "CEEE"},
    {"c", "*", semCelula, semCelula, "", "CPP"},
    {"pf", {}, kw::FORMA_RET, kw::PFRET, "", "retangulo"},
    {"pf", {}, kw::OBL, semCelula, "", "oblongo"},
    {"pf", {}, kw::ELIP, semCelula, "", "elipse"},
    {"pf", {}, kw::POLIG, semCelula, "", "poligono"},
    {"pf", {}, kw::FORMA_CIR, semCelula, "", "pfCir"},
    {"pf", {}, kw::FORMA_PFI, semCelula, "", "perfilI"},
    {"pf", {}, kw::PFT, semCelula, "", "perfilT"},
    {"pf", {}, kw::PFL, semCelula, "", "perfilL"},
    {"pf", {}, kw::FORMA_ESP, semCelula, "", "arquimedes"},
    {"pf", {}, kw::TSINT, semCelula, "", "tsint"},
    {"pf", {}, kw::FORMA_CCT, semCelula, "", "cct"},
    {"pf", {}, kw::PFTXT, semCelula, "", "txt"},
    {"pf", {}, kw::CHAVETA, semCelula, "", "chave"},
    {"pf", {}, kw::MEIALUA, semCelula, "", "meiaLua"},
    {"pf", {}, kw::FORMA_SETOR, semCelula, "", "meiaDois"},
    {"pf", {}, kw::OBLCIR, semCelula, "", "torto"},
    {"pf", {}, kw::PFOP_SOMA, semCelula, "", "pfSum"},
    {"pf", {}, kw::TPF, semCelula, "1", "pfAng"},
    {"pf", {}, kw::TPF, semCelula, "2", "doisPf"},
    {"pf", "*", semCelula, semCelula, "", "pf"},
    {"cnj", {}, kw::LINEAR, semCelula, "", "cnjlin"},
    {"cnj", {}, kw::CIRC, semCelula, "", "cnjcir"},
    {"cnj", {}, kw::RETANG, semCelula, "", "cnjret"},
    {"cnj", {}, kw::MATRIZ, semCelula, "", "cnjmat"},
    {"cnj", {}, kw::CONJ_SOMA, semCelula, "", "cnjsum"},
    {"cnj", {}, kw::COMB, semCelula, "", "cnj"},
    {"cnj", {}, kw::CONJ_REP, semCelula, "", "cnjrep"},
    {"cnj", {}, kw::CONJ_ESP, semCelula, "", "cnjesp"},
    {"cnj", {}, kw::ELIN, semCelula, "", "cnjelin"},
    {"cnj", {}, kw::DMAX, semCelula, "", "cnjdmax"},
    {"cnj", {}, kw::DLIN, semCelula, "", "cnjdlin"},
    {"cnj", {}, kw::SELCONJ_SETOR, semCelula, "", "cnjinc"},
    {"cnj", "*", semCelula, semCelula, "", "cnj"},
    {"d", "*", semCelula, semCelula, "", "="},
    {"v", "*", semCelula, semCelula, "", ""},
};

bool palavraCoincide(kw::Celula celula, std::string_view sufixo, std::string_view definicao) {
    if (celula == semCelula) return false;
    const std::string& palavra = palavraChave(celula);
    return !palavra.empty() && definicao.size() == palavra.size() + sufixo.size() && definicao.starts_with(palavra) &&
           definicao.ends_with(sufixo);
}

// A row that is not a list of codes: the group's default, or by keyword.
bool coincideRegra(const RegraIcone& regra, std::string_view definicao) {
    if (regra.codigos == "*") return true;
    return palavraCoincide(regra.celula1, regra.sufixo, definicao) ||
           palavraCoincide(regra.celula2, regra.sufixo, definicao);
}

// The table arranged by group, made once: the fixed codes in a map to the
// first row that lists each, the other rows (keywords, whose words follow the
// language, and the defaults) in table order.
struct GrupoIcones {
    std::string_view grupo;
    std::unordered_map<std::string_view, size_t> linhaDoCodigo;
    std::vector<size_t> outras;
};

const std::vector<GrupoIcones>& gruposIcones() {
    static const std::vector<GrupoIcones> grupos = [] {
        std::vector<GrupoIcones> r;
        for (size_t k = 0; k < std::size(regrasIcone); ++k) {
            const RegraIcone& regra = regrasIcone[k];
            GrupoIcones* g = nullptr;
            for (GrupoIcones& x : r)
                if (x.grupo == regra.grupo) g = &x;
            if (!g) g = &r.emplace_back(GrupoIcones{regra.grupo, {}, {}});
            if (regra.codigos.empty() || regra.codigos == "*") {
                g->outras.push_back(k);
                continue;
            }
            std::string_view lista = regra.codigos;
            while (!lista.empty()) {
                const size_t fim = std::min(lista.find(' '), lista.size());
                g->linhaDoCodigo.emplace(lista.substr(0, fim), k);  // the first row keeps it
                lista.remove_prefix(std::min(fim + 1, lista.size()));
            }
        }
        return r;
    }();
    return grupos;
}

// The icon of the first row of the group that matches: a text of the table,
// or `definicao` itself. Asked for every node the tree is given.
std::string_view iconeDoNo(std::string_view grupo, std::string_view definicao) {
    for (const GrupoIcones& g : gruposIcones()) {
        if (grupo != g.grupo) continue;
        const auto achado = definicao.empty() ? g.linhaDoCodigo.end() : g.linhaDoCodigo.find(definicao);
        size_t linha = achado == g.linhaDoCodigo.end() ? std::size(regrasIcone) : achado->second;
        for (const size_t k : g.outras) {
            if (k > linha) break;
            if (coincideRegra(regrasIcone[k], definicao)) {
                linha = k;
                break;
            }
        }
        if (linha == std::size(regrasIcone)) return {};
        const std::string_view icone = regrasIcone[linha].icone;
        return icone == "=" ? definicao : icone;
    }
    return {};
}

}  // namespace

int contarRegrasIcone() { return static_cast<int>(std::size(regrasIcone)); }

std::string escolherIconeNo(const std::string& grupo, const std::string& definicao) {
    return std::string(iconeDoNo(grupo, definicao));
}

std::string botaoDoGrupo(const std::string& grupo) {
    static const char* const grupos[][2] = {{"p", "r1"},  {"l", "r2"},   {"c", "r3"},
                                            {"pf", "r4"}, {"cnj", "r5"}, {"d", "r6"}};
    for (const auto& par : grupos)
        if (grupo == par[0]) return par[1];
    return "";
}

namespace {

// A change of one tree node, as every recorder below fills it: whether it was
// made during a program run is read from the line being run.
Alteracao alteracaoDeNo(NoDaAlteracao no, int32_t linha, std::string_view grupo, std::string_view chave,
                        std::string_view texto = {}, std::string_view definicao = {}) {
    Alteracao a;
    a.no = no;
    a.emExecucao = linhaCorrente.executandoPrograma;
    a.linha = linha;
    a.grupo = grupo;
    a.chave = chave;
    a.texto = texto;
    a.definicao = definicao;
    return a;
}

}  // namespace

Alteracao alteracaoDoNo(std::string_view grupo, std::string_view nome, std::string_view definicao,
                        std::string_view chave) {
    return alteracaoDeNo(NoDaAlteracao::objeto, linhaCorrente.linhaDefinicao, grupo, chave.empty() ? nome : chave,
                         nome, definicao);
}

void classificarNoArvore(std::string_view grupo, std::string_view nome, std::string_view definicao,
                         std::string_view chave) {
    chaveUltimoNo = nome;
    if (alteracoesObservadas()) anotarAlteracao(alteracaoDoNo(grupo, nome, definicao, chave));
}

void anotarObjetoGuardado(int8_t tipo, int32_t numero, bool ocupado, bool desenhar, std::string_view grupo,
                          std::string_view nome, std::string_view definicao, std::string_view chave) {
    if (!grupo.empty()) chaveUltimoNo = nome;
    // Nobody would read the record: a run without windows builds none.
    if (!alteracoesObservadas()) return;
    Alteracao a = grupo.empty() ? Alteracao{} : alteracaoDoNo(grupo, nome, definicao, chave);
    a.mudanca = ocupado ? Mudanca::alterado : Mudanca::feito;
    a.tipo = tipo;
    a.numero = numero;
    a.desenhar = desenhar;
    anotarAlteracao(std::move(a));
}

void anotarObjetoRemovido(int8_t tipo, int32_t numero, std::string_view chave) {
    if (!alteracoesObservadas()) return;
    Alteracao a;
    a.mudanca = Mudanca::removido;
    a.no = NoDaAlteracao::objeto;
    a.tipo = tipo;
    a.numero = numero;
    a.chave = chave;
    anotarAlteracao(std::move(a));
}

void classificarNoLinhaTecnologia(const std::string& pai, const std::string& chave, const std::string& texto,
                                  const std::string& icone, int32_t linha) {
    anotarAlteracao(alteracaoDeNo(NoDaAlteracao::linhaTecnologia, linha, pai, chave, texto, icone));
}

void anotarNoCamada(int32_t n) {
    const std::string numero = std::to_string(n);
    anotarAlteracao(alteracaoDeNo(NoDaAlteracao::camada, 0, "layer", "layer" + numero, numero, "layer"));
}

void anotarCamadaAtual(int32_t n, int32_t linha) {
    anotarAlteracao(alteracaoDeNo(NoDaAlteracao::camadaAtual, linha, "", "layer" + std::to_string(n)));
}

void anotarRamo(const std::string& chave, bool ligado) {
    Alteracao a = alteracaoDeNo(ligado ? NoDaAlteracao::ramoLigado : NoDaAlteracao::ramoDesligado, 0, "", chave);
    a.mudanca = Mudanca::alterado;
    anotarAlteracao(std::move(a));
}

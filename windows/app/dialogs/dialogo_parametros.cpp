// The parameter dialog's rules: which table row becomes which grid row, what
// each kind of row shows and does, the check of required rows on OK and the
// hand-back of the answers.
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/selecao_lista.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "windows/app/technology/aba_tecnologia.h"
#include "windows/app/calculator/calculadora.h"
#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/ambiente.h"
#include "platform/widgets/area_transferencia.h"
#include "platform/arquivos.h"
#include "platform/widgets/janela_ajuda.h"
#include "texts/ini_sistema.h"
#include "windows/app/dialogs/janela_variaveis.h"
#include "windows/app/sketch/paleta_hachura.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/app/dialogs/valores_elementos.h"
#include "kernel/geometry/formatacao.h"
#include "windows/editor/arquivos_sistema.h"
#include "statements/geometry/entrada_pontos.h"
#include "model/documento.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/dialogos_comuns.h"
#include "windows/app/technology/editor_celula.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/profiles/perfis.h"
#include "kernel/geometry/conjuntos.h"
#include "language/expressoes.h"
#include "language/linha.h"
#include "statements/nesting/aplicacao.h"
#include "vocabulary/palavras_chave.h"
#include "drawing/caneta.h"
#include "windows/view/ferramentas_vista.h"
#include "windows/view/selecao.h"
#include "platform/widgets/cursor.h"
#include <sstream>
#include "windows/app/dialogs/painel_parametros.h"
#include "statements/output/fim_cl.h"
#include "statements/settings/tabela_maquinas.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "texts/caixa_erro.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "drawing/redesenho.h"
#include "texts/codigo_mensagem.h"
#include "windows/app/main/estado_janela.h"

std::vector<std::string> valoresParametros;
bool painelSomenteInformacao = false;
std::string pastaAjudaDialogo;
std::string caminhoFiguraDialogo;
int32_t itemAjudaDialogo = 0;
bool modoPosicionarRotulos = false;
ObjetoTransferencia objetoAtual;
int32_t objetoIndex = 0;
int16_t abaAntesCalculadora = PainelParametros::abaParametros;

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};
// The requirement classes whose labels are bold.
constexpr const char* classesNegrito = "1ABCDEFGHIJKLMNOPQRSTUVWZ";
// The kinds whose value is never typed: a click (or a key) opens their editor.
constexpr const char* kindsNaoDigitados = " *k\\ZNmhU";

// One grid row as the rules see it: grid row r shows item r + 1.
struct LinhaGrade {
    int32_t item = 0;
    size_t slot = 0;        // |row number|: where the value lives
    char requisito = ' ';   // first character of the type code
    char kind = '\0';       // second character of the type code
    bool desabilitada = false;
};

struct EstadoDialogo {
    std::vector<LinhaGrade> linhas;
    std::vector<std::vector<std::string>> variaveis;  // the variables page's cells
    std::string tagOk;  // "" open, "-1" confirmed, "0" cancelled
    int32_t modulo = 0;  // non-zero for the cutting tables
    // The nested page: a sub-table opened from a row of the main table, on
    // the same answers. While it shows, the main page's rows, section and
    // title wait here, with the sub-table's values as they were when it
    // opened (ESC puts them back).
    bool aninhada = false;
    std::vector<LinhaGrade> linhasPrincipais;
    int32_t secaoPrincipal = 0;
    int linhaPrincipal = 0;
    std::string chavePrincipal, legendaPrincipal;
    std::vector<std::pair<size_t, std::string>> copiaValoresSubtabela;
    // The marker-placement mode's drag: where the pointer took the marker.
    int origemArrasteX = 0, origemArrasteY = 0;
    // The row the hand is on (its page: 0 main, 1 nested), whose value is
    // checked when the hand leaves it; -1 none yet. `voltando` while the
    // panel puts the hand back on a row whose value it refused.
    int paginaEmUso = 0, linhaEmUso = -1;
    bool voltando = false;
};
EstadoDialogo estado;
// The window state the open dialog's picks, marks, cell editor and
// calculator key work on: the one its caller handed, for as long as the
// dialog shows (its rows' events arrive only then).
EstadoJanela* janelaDoDialogo = nullptr;
EstadoJanela& janelaAberta() { return *janelaDoDialogo; }
// The largest value count of the variables less one (0 without variables):
// other than 0, a click on a value of the variables page names it indexed.
int32_t maiorIndiceVariaveis = 0;
// Where the pointer stood when the panel opened: it goes back there whenever
// the panel steps aside or closes, and onto ESC whenever it shows.
plataforma::PontoTela posicaoCursorAnterior;
// The panel's caption while the marker-placement mode hides it.
std::string legendaGuardada;

const SecaoComandos& secaoAtual() {
    return tabelaComandos.secoes.at(static_cast<size_t>(tabelaComandos.indiceTabelaComandos));
}

const ItemSecao& itemDaLinha(const LinhaGrade& l) { return secaoAtual().itens.at(static_cast<size_t>(l.item)); }

std::string& valorDe(const LinhaGrade& l) {
    if (valoresParametros.size() <= l.slot) valoresParametros.resize(l.slot + 1);
    return valoresParametros[l.slot];
}

std::string textoRotulo(const ItemSecao& item, bool negrito) {
    if (item.tipo.find('*') != std::string::npos) return item.rotulo + " =>";
    return item.rotulo + (negrito ? "   " : "     ");
}

bool ehNegrito(const ItemSecao& item) {
    return item.tipo.empty() || std::string(classesNegrito).find(item.tipo[0]) != std::string::npos;
}

// One of the two choices of a "left\right" label; `trim` as the click shows it.
std::string escolha(const std::string& rotulo, bool segunda, bool trim) {
    const size_t barra = rotulo.find('\\');
    if (barra == std::string::npos) return rotulo;
    const std::string parte = segunda ? rotulo.substr(barra + 1) : rotulo.substr(0, barra);
    return trim ? aparar(parte) : parte;
}

PainelParametros::Linha linhaDoPainel(const LinhaGrade& l) {
    const ItemSecao& item = itemDaLinha(l);
    PainelParametros::Linha p;
    p.negrito = ehNegrito(item);
    p.rotulo = textoRotulo(item, p.negrito);
    p.dica = item.dica;
    p.desabilitada = l.desabilitada;
    p.digitavel = l.kind == '\0' || std::string(kindsNaoDigitados).find(l.kind) == std::string::npos;
    std::string& valor = valorDe(l);
    switch (l.kind) {
        case '\\':
            p.valor = escolha(p.rotulo, valor == "1", false);
            break;
        case '*':
            p.marcada = valor == "#";
            p.valor = p.marcada ? "." : "";
            break;
        case ' ':
            // A flag shows a tick when set; its working value is then "#".
            p.marcada = !valor.empty();
            valor = p.marcada ? "#" : "";
            p.valor = p.marcada ? "." : "";
            break;
        case 'k':
            p.valor = valor;
            p.corValor = lerInteiroInicial(valor);
            break;
        default:
            p.valor = valor;
            break;
    }
    return p;
}

void mostrarLinha(int r) {
    painelParametros().definirLinha(r, linhaDoPainel(estado.linhas.at(static_cast<size_t>(r))));
}

// The grid rows of a table: one per item, with its value slot, requirement
// and kind; a row of a negative number, or whose slot `mascara` marks "/",
// is disabled.
std::vector<LinhaGrade> linhasDaSecao(const SecaoComandos& tabela, const std::string& mascara) {
    std::vector<LinhaGrade> linhas;
    for (int32_t i = 1; i <= tabela.numItens() && static_cast<size_t>(i) < tabela.itens.size(); ++i) {
        const ItemSecao& item = tabela.itens[static_cast<size_t>(i)];
        LinhaGrade l;
        l.item = i;
        l.slot = static_cast<size_t>(std::abs(item.indice));
        l.requisito = item.tipo.empty() ? ' ' : item.tipo[0];
        l.kind = item.tipo.size() >= 2 ? item.tipo[1] : '\0';
        l.desabilitada = item.indice < 0 || (l.slot >= 1 && l.slot <= mascara.size() && mascara[l.slot - 1] == '/');
        linhas.push_back(l);
    }
    return linhas;
}

// The section a sub-table row opens (its type code: an asterisk, then the
// table's key), or 0.
int32_t secaoDaSubtabela(const LinhaGrade& l) {
    if (l.kind != '*') return 0;
    const std::string& tipo = itemDaLinha(l).tipo;
    const size_t asterisco = tipo.find('*');
    return localizarTabelaParametros(maiusculas(aparar(tipo.substr(asterisco + 1))));
}

// Shows the rows of `estado.linhas` under the table's key and title.
void mostrarPagina(const std::string& chave, const std::string& legenda) {
    std::vector<PainelParametros::Linha> linhas;
    for (const LinhaGrade& l : estado.linhas) linhas.push_back(linhaDoPainel(l));
    painelParametros().definir(chave, legenda, linhas);
}

void aplicarRegrasTela(int r);
void naoHabilitada(int r);
void setTics();
void ticarSubMenus(int32_t secao);
void mostrarFiguraSecao(const SecaoComandos& tabela);

}  // namespace

void preencherGradeParametros(std::string& chave, int32_t pagina, const std::string& mascara) {
    chave = maiusculas(chave);
    const int32_t secao = chave.empty() ? 0 : localizarTabelaParametros(chave);
    if (secao == 0 && !chave.empty()) return;
    tabelaComandos.indiceTabelaComandos = secao;
    const SecaoComandos& tabela = secaoAtual();
    estado.linhas = linhasDaSecao(tabela, mascara);
    estado.linhaEmUso = -1;
    PainelParametros& painel = painelParametros();
    painel.definirPagina(pagina);
    const std::string legenda = tabela.itens.empty() ? "" : tabela.itens[0].rotulo;
    mostrarPagina(chave, legenda);
    if (pagina == 0) {
        estado.chavePrincipal = chave;
        estado.legendaPrincipal = legenda;
        ticarSubMenus(secao);
        mostrarFiguraSecao(tabela);
    } else {
        // The sub-table's rows fill the nested page, on a tab of its own
        // under the sub-table's title; the main page waits beside it.
        painel.definirLegendaAba(PainelParametros::abaAninhada, aparar(legenda));
        painel.definirAbaHabilitada(PainelParametros::abaAninhada, true);
        setTics();
    }
    // Information mode shows the rows as the mask left them.
    if (pagina != 0 || !painelSomenteInformacao) aplicarRegrasTela(-1);
}

namespace {

// A sub-table row opens its table on the nested page, over the same answers.
void abrirSubtabela(int r) {
    if (estado.aninhada) return;
    const int32_t secao = secaoDaSubtabela(estado.linhas.at(static_cast<size_t>(r)));
    if (secao == 0) {
        naoHabilitada(r);
        return;
    }
    estado.linhasPrincipais = estado.linhas;
    estado.secaoPrincipal = tabelaComandos.indiceTabelaComandos;
    estado.linhaPrincipal = r;
    std::string chave = tabelaComandos.secoes[static_cast<size_t>(secao)].chave;
    // ESC on the nested page puts the sub-table's values back as they were.
    estado.copiaValoresSubtabela.clear();
    for (const LinhaGrade& l : linhasDaSecao(tabelaComandos.secoes[static_cast<size_t>(secao)], ""))
        estado.copiaValoresSubtabela.emplace_back(l.slot, valorDe(l));
    estado.aninhada = true;
    objetoIndex = 0;
    preencherGradeParametros(chave, 1, "");
    PainelParametros& painel = painelParametros();
    painel.definirAbaAtual(PainelParametros::abaAninhada);
    painel.definirLinhaAtual(0);
    // The row's tabs as entering it sets them, also when it was current already.
    if (painel.aoEntrarLinha) painel.aoEntrarLinha(0);
}

// The tick of every flag and sub-table row shown: a set flag holds "#", a
// clear one "".
void setTics() {
    for (size_t r = 0; r < estado.linhas.size(); ++r)
        if (estado.linhas[r].kind == ' ' || estado.linhas[r].kind == '*') mostrarLinha(static_cast<int>(r));
}

// The sub-table rows of section `secao`, when it is the one shown, carry a
// tick exactly while any row of their table holds a value; their own slot
// says so ("#" or "").
void ticarSubMenus(int32_t secao) {
    if (secao != tabelaComandos.indiceTabelaComandos) return;
    for (size_t r = 0; r < estado.linhas.size(); ++r) {
        const LinhaGrade& l = estado.linhas[r];
        const int32_t sub = secaoDaSubtabela(l);
        if (sub == 0) continue;
        bool algum = false;
        for (const LinhaGrade& m : linhasDaSecao(tabelaComandos.secoes[static_cast<size_t>(sub)], ""))
            if (m.slot < valoresParametros.size() && !aparar(valoresParametros[m.slot]).empty()) algum = true;
        valorDe(l) = algum ? "#" : "";
    }
    setTics();
}

// Back to the main page: OK keeps what the nested page holds, ESC puts the
// sub-table's values back as they were.
void fecharSubtabela(bool manter) {
    if (!manter)
        for (const auto& [slot, valor] : estado.copiaValoresSubtabela)
            if (slot < valoresParametros.size()) valoresParametros[slot] = valor;
    estado.linhas = estado.linhasPrincipais;
    estado.linhaEmUso = -1;
    tabelaComandos.indiceTabelaComandos = estado.secaoPrincipal;
    estado.aninhada = false;
    objetoIndex = 0;
    PainelParametros& painel = painelParametros();
    painel.definirPagina(0);
    painel.definirAbaAtual(PainelParametros::abaParametros);
    painel.definirLegendaAba(PainelParametros::abaAninhada, "");
    painel.definirAbaHabilitada(PainelParametros::abaAninhada, false);
    ticarSubMenus(tabelaComandos.indiceTabelaComandos);
    painel.definirLinhaAtual(estado.linhaPrincipal);
    // The row's tabs as entering it sets them, also when it was current already.
    if (painel.aoEntrarLinha) painel.aoEntrarLinha(estado.linhaPrincipal);
    aplicarRegrasTela(-1);
}

// The screens whose rows exclude or need each other: after each change the
// rows `alvos` are enabled exactly when `habilitada` holds. Rows are named by
// their row numbers; a number the table lacks is passed over.
struct RegraTela {
    const char* chave;
    std::vector<int> alvos;
    std::function<bool()> habilitada;
};

int linhaDoNumero(int numero) {
    for (size_t i = 0; i < estado.linhas.size(); ++i)
        if (static_cast<int>(estado.linhas[i].slot) == numero) return static_cast<int>(i);
    return -1;
}
// A row counts as empty when its value cell shows nothing.
bool vazia(int numero) {
    const int r = linhaDoNumero(numero);
    return r < 0 || painelParametros().linha(r).valor.empty();
}
std::function<bool()> vazias(std::vector<int> numeros) {
    return [numeros] { return std::all_of(numeros.begin(), numeros.end(), vazia); };
}

const std::vector<RegraTela>& regrasTela() {
    static const std::vector<RegraTela> regras = {
        {"APGEO", {11, 9}, [] { return !vazia(8); }},
        {"APGEO", {10}, [] { return !vazia(8) && linhaDoNumero(9) >= 0 && !valoresParametros[9].empty(); }},
        {"POLIGONO", {8}, vazias({1})},
        {"POLIGONO", {1, 6}, vazias({8})},
        {"ESPGEO", {2}, [] {
             const int r = linhaDoNumero(1);
             const std::string t = r < 0 ? "" : valoresParametros[1];
             return t.empty() || std::toupper(static_cast<unsigned char>(t[0])) != 'L';
         }},
        {"PFRET", {6}, vazias({5})},
        {"PFRET", {5}, vazias({6})},
        {"PFRET2", {6}, vazias({5})},
        {"PFRET2", {5}, vazias({6})},
        {"CNJCIR", {5}, vazias({4})},
        {"CNJCIR", {4}, vazias({5})},
        {"CNJSUM", {1, 2}, vazias({3})},
        {"CNJSUM", {3}, vazias({1, 2})},
        {"DXF3", {2}, vazias({1})},
        {"DXF3", {1}, vazias({2})},
        {"EPF", {8}, vazias({3})},
        {"EPF", {5}, vazias({18})},
        {"EPF", {18}, [] { return !vazia(18) || vazia(5); }},
        {"EPF", {6}, vazias({19})},
        {"EPF", {19}, [] { return !vazia(19) || vazia(6); }},
        {"LCH", {3}, vazias({2})},
        {"LCH", {2}, vazias({3})},
        {"NEST", {4}, vazias({1})},
        {"NEST", {1}, vazias({4})},
        {"DXFOUT", {2}, vazias({1})},
        {"DXFOUT", {1}, vazias({2})},
        {"DXFOUT", {4}, vazias({3})},
        {"DXFOUT", {3}, vazias({4})},
    };
    return regras;
}

// Shows row `numero` enabled or disabled; a number the table lacks is passed over.
void definirHabilitada(int numero, bool habilitada) {
    const int r = linhaDoNumero(numero);
    if (r < 0 || estado.linhas[static_cast<size_t>(r)].desabilitada == !habilitada) return;
    estado.linhas[static_cast<size_t>(r)].desabilitada = !habilitada;
    mostrarLinha(r);
}
bool desabilitada(int numero) {
    const int r = linhaDoNumero(numero);
    return r >= 0 && estado.linhas[static_cast<size_t>(r)].desabilitada;
}

// The cutting tables' rows that exclude or need each other, after an edit of
// row number `e` (0 when no row is named); run for every row once the grid
// is filled. A sheet is given by its sizes or
// by a profile: the profile row is open exactly while both sizes are empty,
// so that OK never waits for the row the sizes exclude.
void aplicarRegrasGradeParametros(int e) {
    const std::string& chave = secaoAtual().chave;
    const auto tem = [](int numero) { return !vazia(numero); };
    if (chave == "PECA") {
        const bool perfil = tem(4);
        for (int n : {1, 2, 3, 4, 6, 7, 8}) definirHabilitada(n, !perfil);
        if (perfil) return;
        definirHabilitada(4, !tem(2) && !tem(3));
    } else if (chave == "CORTAR" && e != 0) {
        if (!desabilitada(1)) definirHabilitada(12, !tem(1));
        if (!desabilitada(12)) definirHabilitada(1, !tem(12));
        if (e == 4) {
            definirHabilitada(7, tem(4) || tem(5));
        } else if (e == 5) {
            definirHabilitada(6, tem(5));
            definirHabilitada(7, tem(5) || tem(4));
        } else if (e == 9 || e == 15) {
            definirHabilitada(10, tem(9) || tem(15));
            definirHabilitada(11, tem(9) || tem(15));
        }
    } else if (chave == "MARCAR" && e != 0) {
        if (e == 6) definirHabilitada(7, tem(6));
        else if (e == 10) definirHabilitada(11, tem(10));
    } else if (chave == "REPPOLIG") {
        definirHabilitada(2, !tem(1));
        definirHabilitada(1, !tem(2));
        definirHabilitada(7, !tem(2));
    } else if (chave == "REPRET") {
        definirHabilitada(5, !tem(4));
        definirHabilitada(4, !tem(5));
    }
}

// The attribute screens: the rows still empty take the attributes of the
// profile (`perfil`) or set named first in row 1, so that the user sees what
// is stored before changing it. A row that holds a value, typed or handed in,
// is never overwritten; a name that names nothing stored fills nothing. A
// profile's heights of 0 stay empty (0 is "not given" for a profile), a set's
// attributes are shown whatever they are.
void preencherAtributos(bool perfil) {
    const int r1 = linhaDoNumero(1);
    if (r1 < 0) return;
    const std::string& palavra = palavraChave(perfil ? kw::ELEM_PF : kw::ELEM_CONJ);
    const std::string nome = valorDe(estado.linhas[static_cast<size_t>(r1)]);
    if (palavra.empty() || nome.size() <= palavra.size()) return;
    const int32_t n = lerInteiroInicial(nome.substr(palavra.size()));
    if (n <= 0) return;
    struct Atributo {
        int numero;
        double valor;
        bool cor;
        bool mesmoZero;
    };
    std::vector<Atributo> atributos;
    if (perfil) {
        if (!existePerfil(n)) return;
        const Perfil& p = documentoAtual.tabelaPerfis[static_cast<size_t>(n)];
        atributos = {{2, p.zTopo, false, false}, {3, p.zBase, false, false}, {4, static_cast<double>(p.cor), true, true}};
    } else {
        if (!existeConjunto(n)) return;
        const ConjuntoPontos& c = documentoAtual.tabelaConjuntos[static_cast<size_t>(n)];
        atributos = {{2, c.zTopo, false, true},          {3, c.zRebaixo, false, true},
                     {4, c.zBase, false, true},          {5, static_cast<double>(c.cor), true, true},
                     {6, 2 * c.raioFuro, false, true}, {7, 2 * c.raioRebaixo, false, true}};
    }
    for (const Atributo& a : atributos) {
        const int r = linhaDoNumero(a.numero);
        if (r < 0) continue;
        std::string& valor = valorDe(estado.linhas[static_cast<size_t>(r)]);
        if (!valor.empty() || (!a.mesmoZero && a.valor == 0)) continue;
        valor = a.cor ? std::to_string(static_cast<int32_t>(a.valor)) : formatarComprimento(a.valor);
        mostrarLinha(r);
    }
}

// The general tables' screens: the rules of the current table, in their
// order, on the shown rows, after row `n` (its position from 1; 0 after the
// whole grid was filled) changed. Every rule looks at its own rows.
void definirTelaDados(int n) {
    const std::string& chave = secaoAtual().chave;
    for (const RegraTela& regra : regrasTela()) {
        if (chave != regra.chave) continue;
        const bool habilitar = regra.habilitada();
        for (int numero : regra.alvos) {
            const int r = linhaDoNumero(numero);
            if (r < 0 || estado.linhas[static_cast<size_t>(r)].desabilitada == !habilitar) continue;
            estado.linhas[static_cast<size_t>(r)].desabilitada = !habilitar;
            mostrarLinha(r);
        }
    }
    if (chave == "ATRPF" || chave == "ATRCNJ") preencherAtributos(chave == "ATRPF");
}

// The row reaction: the rules of the current table after grid row `r`
// changed, or -1 after the whole grid was filled.
void aplicarRegrasTela(int r = -1) {
    if (estado.modulo == 0) {
        definirTelaDados(r + 1);
    } else if (r >= 0 && static_cast<size_t>(r) < estado.linhas.size()) {
        aplicarRegrasGradeParametros(static_cast<int>(estado.linhas[static_cast<size_t>(r)].slot));
    } else {
        for (size_t i = 0; i < estado.linhas.size(); ++i)
            aplicarRegrasGradeParametros(static_cast<int>(estado.linhas[i].slot));
    }
}

void naoHabilitada(int r) {
    reportarErro(mensagemNaoHabilitada, aparar(itemDaLinha(estado.linhas.at(static_cast<size_t>(r))).rotulo), "", "",
                 true);
}

// The rows whose value is picked on the sketch, by kind: the kinds of the
// pick, whether every find under the cursor is offered in the choice list,
// whether a bare position counts (one pick), or whether the picks go on
// until cancelled, each one adding its object to a list or taking it out.
struct EscolhaNoEsboco {
    char kind;
    int32_t mascara;
    bool listar;
    bool posicaoLivre;
    bool lista;
};
constexpr EscolhaNoEsboco escolhasNoEsboco[] = {
    {'p', 129, false, true, false}, {'Q', 3, true, true, false},    {'T', 133, false, true, false},
    {'l', 2, false, false, false},  {'c', 4, false, false, false},  {'i', 6, true, false, false},
    {'G', 135, true, false, false}, {'j', 151, true, false, false}, {'C', 32, false, false, false},
    {'e', 161, true, false, false}, {'A', 16, false, false, false}, {'a', 22, true, false, false},
    {'b', 7, false, false, false},  {'s', 16, false, false, false}, {'S', 48, false, false, false},
    {'P', 1, false, false, true},   {'L', 2, false, false, true},   {'g', 7, false, false, true},
    {'h', 55, true, false, true},   {'H', 49, true, false, true},   {'E', 161, true, false, true},
    {'K', 32, false, false, true},  {'w', 16, true, false, true},   {'z', 48, false, false, true},
};

void pressionarListar(bool pressionar) {
    if (!janelaPrincipalExiste()) return;
    plataforma::BarraFerramentas& barra = janelaPrincipal().tb(8);
    if (const int i = barra.indice("r30")) barra.definirValor(i, pressionar);
}

// Several objects picked one after the other into a list (the selection
// list of the sketch: a pick of a listed object takes it out, windows,
// chains and ranges by the snap bar's keys); a cancel ends the list, OK
// ends one that names something.
std::string escolherLista(int32_t mascaraLista, bool listar, ModoPrevia modo = ModoPrevia::nenhuma) {
    if (listar) pressionarListar(true);
    std::string lista;
    capturarListaParaAgir(janelaAberta(), mascaraLista, lista, modo, mensagemNadaNaLista);
    return lista;
}

// A row whose value is picked on the sketch: the panel steps aside while the
// sketch is used and its modal loop shows it again. False for a kind that is
// not picked.
bool escolherNoEsboco(int r) {
    const LinhaGrade& l = estado.linhas.at(static_cast<size_t>(r));
    const EscolhaNoEsboco* e = nullptr;
    for (const EscolhaNoEsboco& c : escolhasNoEsboco)
        if (c.kind == l.kind) e = &c;
    if (!e) return false;
    painelParametros().fechar();
    realceAtivo = 0;
    // While the sketch waits, the status bar says what the pick is for: the
    // row's hint (its label when it has none), as the tools say their own.
    std::string anterior;
    const bool comJanela = janelaPrincipalExiste();
    if (comJanela) {
        const ItemSecao& item = itemDaLinha(l);
        plataforma::JanelaPrincipal& janela = janelaPrincipal().janela;
        anterior = janela.textoStatus(1);
        janela.definirTextoStatus(1, aparar(item.dica).empty() ? aparar(item.rotulo) : aparar(item.dica));
    }
    std::string& valor = valorDe(l);
    if (e->lista) {
        valor = escolherLista(e->mascara, e->listar);
    } else {
        if (e->listar) pressionarListar(true);
        int32_t mascara = e->mascara;
        const int32_t resultado = pedirSelecao(janelaAberta(), mascara, ModoPrevia::nenhuma);
        if (selecaoDeObjeto(resultado) || (resultado == 0 && e->posicaoLivre)) {
            std::string t = referenciaSelecionada;
            if (l.kind == 'b') {
                // An element of a profile, "(e" k "," profile ")", is the
                // profile's element k + 1.
                if (t.rfind("(e", 0) == 0) valor = "E" + std::to_string(lerInteiroInicial(t.substr(2)) + 1);
            } else if (l.kind == 's' || l.kind == 'S') {
                t = aparar(t);
                if (!t.empty() && t[0] == '-') t = aparar(t.substr(1));
                valor = t;
            } else {
                valor = t;
            }
        }
    }
    pressionarListar(false);
    if (comJanela) janelaPrincipal().janela.definirTextoStatus(1, anterior);
    referenciaSelecionada.clear();
    realceAtivo = 0;
    mostrarLinha(r);
    return true;
}

// A snap bar button pressed (or released) by a row's pick, and the whole bar
// on or off meanwhile.
void pressionarEncaixe(const std::string& chave, bool pressionar) {
    if (!janelaPrincipalExiste()) return;
    plataforma::BarraFerramentas& barra = janelaPrincipal().tb(8);
    if (const int i = barra.indice(chave)) barra.definirValor(i, pressionar);
}
void habilitarBarraEncaixe(bool habilitar) {
    if (!janelaPrincipalExiste()) return;
    plataforma::BarraFerramentas& barra = janelaPrincipal().tb(8);
    for (int i = 1; i <= barra.contar(); ++i) barra.definirHabilitado(i, habilitar);
}

// The part (or, `colocada`, the placed copy) owning the profile picked on the
// sketch: the part's name, or the copy's; a failed pick empties the row, a
// profile of no part leaves it.
void escolherPeca(std::string& valor, bool colocada) {
    painelParametros().fechar();
    realceAtivo = 0;
    int32_t mascara = 16;
    // A profile picked on the sketch comes back by its name alone, as the
    // tree's pick of it does with an element.
    if (!selecaoDeObjeto(pedirSelecao(janelaAberta(), mascara, ModoPrevia::nenhuma))) {
        valor.clear();
        return;
    }
    const std::string ref = maiusculas(aparar(referenciaSelecionada));
    const std::string& pf = palavraChave(kw::ELEM_PF);
    if (!colocada) {
        for (size_t i = 1; i < documentoAtual.tabelaPecas.size(); ++i) {
            const Peca& peca = documentoAtual.tabelaPecas[i];
            for (int32_t n : peca.itens[3])
                if (pf + std::to_string(n) == ref) {
                    valor = peca.nome;
                    return;
                }
        }
        return;
    }
    // A copy is found by its name text (its key, PF and its number); what
    // the row takes is the copy's own name (the placement's label).
    for (int32_t k = 1; k <= documentoAtual.numEncaixes() && static_cast<size_t>(k) < documentoAtual.pecasEncaixadas.size(); ++k) {
        const GeometriaPeca& g = documentoAtual.pecasEncaixadas[static_cast<size_t>(k)];
        for (size_t i = 1; i < g.perfis.size(); ++i)
            if (maiusculas(aparar(g.perfis[i].chave)) == ref) valor = g.perfis[i].nome;
    }
}

// The font row: the font dialog preset with the row's font; the two rows
// after it are its bold and italic flags. A cancel leaves the three rows.
void escolherFonteDaLinha(int r) {
    const LinhaGrade& l = estado.linhas.at(static_cast<size_t>(r));
    plataforma::Fonte fonte;
    if (!aparar(valorDe(l)).empty()) fonte.nome = aparar(valorDe(l));
    const auto bandeira = [](int linha) -> std::string* {
        if (linha < 0 || static_cast<size_t>(linha) >= estado.linhas.size()) return nullptr;
        const LinhaGrade& b = estado.linhas[static_cast<size_t>(linha)];
        return b.kind == ' ' ? &valorDe(b) : nullptr;
    };
    if (std::string* negrito = bandeira(r + 1)) fonte.negrito = !negrito->empty();
    if (std::string* italico = bandeira(r + 2)) fonte.italico = !italico->empty();
    if (!plataforma::escolherFonte(fonte)) return;
    valorDe(l) = fonte.nome;
    mostrarLinha(r);
    if (std::string* negrito = bandeira(r + 1)) {
        *negrito = fonte.negrito ? "#" : "";
        mostrarLinha(r + 1);
    }
    if (std::string* italico = bandeira(r + 2)) {
        *italico = fonte.italico ? "#" : "";
        mostrarLinha(r + 2);
    }
}

// The placement row: the profiles of the placement table (row 1), from its
// reference point (row 2, the origin when empty) at its angle (row 4, 0 when
// empty), scale (row 5) and mirrors (rows 6, 7), hang on the cursor while
// the positions are picked.
void prepararPerfilEmMovimento() {
    std::vector<std::string>& v = valoresParametros;
    if (v.size() < 8) v.resize(8);
    if (aparar(v[2]).empty()) v[2] = "(0,0)";
    if (aparar(v[4]).empty()) v[4] = "0";
    std::string texto = palavraChave(kw::NEST) + ", " + v[2] + ",P0, " + palavraChave(kw::BANPF_A) + v[4];
    if (!aparar(v[5]).empty()) texto += ", " + palavraChave(kw::NEST_SCA) + v[5];
    if (!aparar(v[6]).empty()) texto += ", " + palavraChave(kw::HACH_EX);
    if (!aparar(v[7]).empty()) texto += ", " + palavraChave(kw::HACH_EY);
    texto += ", " + v[1];
    removerEspacos(texto);
    LinhaPrograma linha;
    linha.texto = texto;
    analisarLinha(linha, false);
    std::string referencia = v[2];
    Elemento ponto;
    if (avaliarExpressao(referencia, false) == 0 && referencia.size() > 1) {
        const int32_t n = lerInteiroInicial(referencia.substr(1));
        if (n >= 0 && static_cast<size_t>(n) < documentoAtual.tabelaPontos.size()) ponto = documentoAtual.tabelaPontos[static_cast<size_t>(n)];
    }
    lerOpcoesAplicarPerfil(perfilEmMovimento, ponto, linha, 0);
}

// The general tables' rows whose value comes from a dialog or a pick of
// their own: the font, the part and the placed part, the notable and the
// intersection points, and the placement of profiles. False for another kind.
bool acaoDoKind(int r) {
    const LinhaGrade& l = estado.linhas.at(static_cast<size_t>(r));
    if (estado.modulo != 0) return false;
    std::string& valor = valorDe(l);
    switch (l.kind) {
        case 'X':
            escolherFonteDaLinha(r);
            return true;
        case 'W':
        case 'J':
            escolherPeca(valor, l.kind == 'J');
            break;
        case 'N':
            painelParametros().fechar();
            pressionarEncaixe("r22", true);
            habilitarBarraEncaixe(false);
            valor = escolherLista(1, false);
            pressionarEncaixe("r22", false);
            habilitarBarraEncaixe(true);
            break;
        case 'n': {
            painelParametros().fechar();
            pressionarEncaixe("r35", true);
            habilitarBarraEncaixe(false);
            const std::string perfis = (valoresParametros.size() > 1 ? valoresParametros[1] : "") + "," +
                                       (valoresParametros.size() > 2 ? valoresParametros[2] : "");
            // Only the points of the profiles named in rows 1 and 2 are
            // offered: the pick keeps them instead of searching its own.
            SelecaoCroqui& selecao = janelaAberta().selecao;
            procurarPontosNotaveisPerfis(selecao, perfis);
            struct Devolver {
                SelecaoCroqui& selecao;
                ~Devolver() {
                    selecao.pontosNotaveisDoChamador = false;
                    selecao.pontosNotaveis.clear();
                    selecao.pontosNotaveisAtivos = 0;
                }
            } devolver{selecao};
            selecao.pontosNotaveisDoChamador = true;
            redesenhar();
            valor.clear();
            valor = escolherLista(128, false);
            pressionarEncaixe("r35", false);
            habilitarBarraEncaixe(true);
            break;
        }
        case '&':
            pressionarListar(true);
            painelParametros().fechar();
            valor.clear();
            prepararPerfilEmMovimento();
            valor = escolherLista(161, true, ModoPrevia::perfilArrastado);
            perfilEmMovimento = Perfil{};
            break;
        default:
            return false;
    }
    pressionarListar(false);
    referenciaSelecionada.clear();
    realceAtivo = 0;
    mostrarLinha(r);
    return true;
}

// The technology rows of the cutting tables: "M" takes material, thickness
// and sheet size of the machine, material and thickness chosen, "T" the
// machine's name. A cancelled choice leaves the rows as they were.
bool escolherTecnologia(int r) {
    const LinhaGrade& l = estado.linhas.at(static_cast<size_t>(r));
    if (estado.modulo == 0 || (l.kind != 'M' && l.kind != 'T')) return false;
    showTecnologia(janelaAberta());
    if (respostaConfiguracao != RespostaConfiguracao::confirmada) return true;
    const Maquina* maquina = maquinaSelecionada();
    if (maquina == nullptr) return true;
    const auto definir = [](int numero, const std::string& texto) {
        const int linha = linhaDoNumero(numero);
        if (linha < 0) return;
        valorDe(estado.linhas[static_cast<size_t>(linha)]) = texto;
        mostrarLinha(linha);
    };
    if (l.kind == 'T') {
        valorDe(l) = maquina->nome;
        mostrarLinha(r);
        return true;
    }
    const Material* material = materialSelecionado();
    if (material == nullptr) return true;
    definir(6, material->nome);
    if (const Espessura* e = espessuraSelecionada()) {
        definir(1, textoDouble(e->espessura));
        definir(2, textoDouble(e->comprimentoChapa));
        definir(3, textoDouble(e->larguraChapa));
    }
    aplicarRegrasTela();
    return true;
}

// The technology dialogs' own editors of a row kind; false when the kind has
// none (or the dialog is not a technology one).
bool editarTecnologia(int r) {
    const LinhaGrade& l = estado.linhas.at(static_cast<size_t>(r));
    if (estado.modulo == 0) return false;
    const std::string perfil = valoresParametros.size() > 1 ? valoresParametros[1] : "";
    std::string valor = valorDe(l);
    if (!editarCelulaParametro(janelaAberta(), l.kind, itemDaLinha(l).rotulo, perfil, valor)) return false;
    valorDe(l) = valor;
    mostrarLinha(r);
    return true;
}

// The post-processor row of the cutting tables: the programs of the POS
// folder in a pop-up list, the one chosen stored by its name. With no program
// there the main window's post-processor command is disabled; a cancelled
// list leaves the row as it was.
bool escolherPosProcessadorDaLinha(int r) {
    const LinhaGrade& l = estado.linhas.at(static_cast<size_t>(r));
    if (estado.modulo == 0 || l.kind != 'J') return false;
    const std::vector<std::string> nomes = nomesPosProcessadores();
    if (nomes.empty()) {
        estadoCorte.comandoPosProcessadorHabilitado = false;
        if (janelaPrincipalExiste())
            janelaPrincipal().mostrarComandosSaidaNCNoMenu(estadoCorte.comandosSaidaNCHabilitados, estadoCorte.comandoPosProcessadorHabilitado);
        return true;
    }
    std::vector<plataforma::ItemMenuFlutuante> itens;
    for (size_t i = 0; i < nomes.size(); ++i) itens.emplace_back(static_cast<int>(i + 1), nomes[i]);
    const int escolha = plataforma::mostrarMenuFlutuante("", itens);
    if (escolha >= 1 && escolha <= static_cast<int>(nomes.size())) {
        valorDe(l) = nomes[static_cast<size_t>(escolha - 1)];
        mostrarLinha(r);
    }
    return true;
}

// The rows whose value is only typed and that have no editor of their own
// (the control variable of a loop): their action leaves the row to the keys.
bool somenteDigitada(int r) {
    const LinhaGrade& l = estado.linhas.at(static_cast<size_t>(r));
    return estado.modulo == 0 && l.kind == 'v';
}

bool alterarTelaDados(int r);

// A set flag of a lettered group clears the other flags of its letter; `n`
// the flag's row position from 1, 0 nothing.
void limparGrupoExclusivo(int n) {
    if (n < 1 || static_cast<size_t>(n) > estado.linhas.size()) return;
    const LinhaGrade& l = estado.linhas[static_cast<size_t>(n - 1)];
    if (!std::isalpha(static_cast<unsigned char>(l.requisito))) return;
    for (size_t i = 0; i < estado.linhas.size(); ++i) {
        const LinhaGrade& outra = estado.linhas[i];
        if (static_cast<int>(i) == n - 1 || outra.requisito != l.requisito) continue;
        valorDe(outra).clear();
        mostrarLinha(static_cast<int>(i));
    }
}

// A click on a row whose value is not typed: flags and two-choice rows toggle;
// picks on the sketch take their value there; the editors of the other
// kinds (sub-tables and the like) are not there yet and say so.
void gridParmClick(int r) {
    const LinhaGrade& l = estado.linhas.at(static_cast<size_t>(r));
    std::string& valor = valorDe(l);
    if (l.kind == ' ') {
        const bool ligar = valor.empty();
        valor = ligar ? "#" : "";
        if (ligar) limparGrupoExclusivo(r + 1);
        objetoIndex = 0;
        setTics();
    } else if (l.kind == 'k') {
        // The colour chosen, in decimal; black is kept as 1, since 0 reads as no colour.
        uint32_t cor = static_cast<uint32_t>(std::max(0, lerInteiroInicial(valor)));
        if (plataforma::escolherCor(cor)) valor = std::to_string(cor == 0 ? 1 : cor);
        mostrarLinha(r);
    } else if (l.kind == '\\') {
        valor = valor == "1" ? "0" : "1";
        PainelParametros::Linha p = linhaDoPainel(l);
        p.valor = escolha(p.rotulo, valor == "1", true);
        painelParametros().definirLinha(r, p);
    } else if (l.kind == '*') {
        abrirSubtabela(r);
    } else if (!alterarTelaDados(r)) {
        naoHabilitada(r);
    }
}

// Double click or Enter on a row: flags, choices and colours act as a click;
// a number goes to the calculator; any other kind to its own action.
void gridParmDblClick(int r) {
    const LinhaGrade& l = estado.linhas.at(static_cast<size_t>(r));
    if (l.kind == ' ' || l.kind == '\\' || l.kind == 'k' || l.kind == '*') {
        gridParmClick(r);
    } else if (l.kind == 'F' || l.kind == 'I') {
        // A number is edited on the calculator's tab under the row's label:
        // its transfer writes the expression into the row and comes back
        // here; ESC comes back and keeps the value.
        PainelParametros& painel = painelParametros();
        const std::string rotulo = aparar(itemDaLinha(l).rotulo);
        definirLegendaCalculadora(rotulo);
        painel.definirLegendaAba(PainelParametros::abaCalculadora, rotulo);
        painel.definirAbaHabilitada(PainelParametros::abaCalculadora, true);
        abaAntesCalculadora = static_cast<int16_t>(painel.abaAtual());
        objetoIndex = 1;
        objetoAtual = {painel.pagina(), r};
        painel.definirAbaAtual(PainelParametros::abaCalculadora);
    } else if (!alterarTelaDados(r)) {
        naoHabilitada(r);
    }
}

// What a row of a kind that is asked for rather than typed takes its value
// from: in a cutting table the technology editors; otherwise a free text in
// the input box (a cancel empties it), a file name in the file dialog
// (quoted), a hatch type from the palette, a value per element of a profile,
// a font, a part, or picks on the sketch. False for a kind that has none.
bool alterarTelaDados(int r) {
    const LinhaGrade& l = estado.linhas.at(static_cast<size_t>(r));
    std::string& valor = valorDe(l);
    if (editarTecnologia(r)) {
        // The technology dialog's own editor has written the row.
    } else if (l.kind == '@') {
        std::string resposta;
        valor = plataforma::mostrarEntrada(aparar(itemDaLinha(l).rotulo), "", valor, resposta) ? resposta : "";
        mostrarLinha(r);
    } else if (l.kind >= '1' && l.kind <= '5') {
        ArquivosSessao& arquivos = arquivosSessao();
        arquivos.ShowOpen(std::string(1, l.kind));
        if (arquivos.aceito) valor = "\"" + arquivos.nomeDoFile + "\"";
        mostrarLinha(r);
    } else if (l.kind == '#') {
        // The hatch type is chosen in the pattern palette; closing it keeps
        // the row as it was.
        if (const int32_t tipo = escolherPadraoHachura(); tipo != 0) valor = std::to_string(tipo);
        mostrarLinha(r);
    } else if (l.kind == '<') {
        // The profile typed in the row gets one value per element; the
        // panel steps aside meanwhile. A cancel keeps what the row held.
        if (aparar(valor).empty()) return true;
        painelParametros().fechar();
        const std::string resultado = editarValoresElementos(aparar(valor));
        if (!resultado.empty()) valor = resultado;
        mostrarLinha(r);
    } else {
        return escolherTecnologia(r) || escolherPosProcessadorDaLinha(r) || somenteDigitada(r) || acaoDoKind(r) ||
               escolherNoEsboco(r);
    }
    return true;
}

constexpr CodigoMensagem erroSintaxe{113};

// A number row ("F" real, "I" whole) holds a value its statement can read:
// a numeric literal, a bracketed expression that evaluates (a variable, a
// formula, a query), or a formula whose value the composer brackets ("2*3").
// A bare word or two numbers split by a comma would be read by the statement
// as no value (0) or as two arguments, and stored as a value the user never
// gave. The message that refuses the value, or 0.
CodigoMensagem valorRecusado(const LinhaGrade& l, const std::string& valor) {
    if (l.desabilitada || (l.kind != 'F' && l.kind != 'I')) return {};
    std::string t = aparar(valor);
    if (t.empty()) return {};
    if (!verificarNumero(t)) {
        // The evaluator's boxes wait for the dialog's own.
        const SuspensaoCaixasDeErro semCaixas;
        if (t.find('(') != std::string::npos) {
            // Its own message names the fault of an expression.
            if (const CodigoMensagem codigo = avaliarExpressao(t, false)) return codigo;
            t = aparar(t);
            // An expression may stand for a point or an element reference
            // (a reference point): its statement judges it.
            if (!verificarNumero(t)) return {};
        } else {
            t = "(" + t + ")";
            if (avaliarExpressao(t, false) || !verificarNumero(aparar(t))) return erroSintaxe;
            t = aparar(t);
        }
    }
    // A whole-number row may still take a fraction (points per inch): the
    // statement judges the value; the dialog only that it reads.
    if (!std::isfinite(valorLiteralNumerico(t))) return erroSintaxe;
    return {};
}

// Refuses, with its message naming the row and the value, the value of grid
// row `r` of the page shown when the dialog cannot use it: true when refused.
bool recusarValor(int r) {
    if (r < 0 || static_cast<size_t>(r) >= estado.linhas.size()) return false;
    const LinhaGrade& l = estado.linhas[static_cast<size_t>(r)];
    const CodigoMensagem codigo = valorRecusado(l, valorDe(l));
    if (!codigo) return false;
    reportarErro(codigo, aparar(itemDaLinha(l).rotulo) + ": " + aparar(valorDe(l)), "", "", true);
    return true;
}

// The hand back on row `r` of the page shown, its value kept for mending.
void voltarParaLinha(int r) {
    const Restauracao voltandoAntes(estado.voltando);
    estado.voltando = true;
    PainelParametros& painel = painelParametros();
    painel.definirLinhaAtual(r);
    estado.paginaEmUso = painel.pagina();
    estado.linhaEmUso = r;
}

// The hand leaves its row for row `r`: a value the dialog cannot use is
// refused there and then, and the hand stays on it. True when it may go.
bool deixarLinha(int r) {
    PainelParametros& painel = painelParametros();
    if (estado.voltando) return true;
    const int anterior = estado.paginaEmUso == painel.pagina() ? estado.linhaEmUso : -1;
    if (anterior >= 0 && anterior != r && recusarValor(anterior)) {
        voltarParaLinha(anterior);
        return false;
    }
    estado.paginaEmUso = painel.pagina();
    estado.linhaEmUso = r;
    return true;
}

// The first row of the page shown whose value the dialog cannot use is
// refused, and the hand goes there: true when one was.
bool recusarValoresDaPagina() {
    for (size_t r = 0; r < estado.linhas.size(); ++r)
        if (recusarValor(static_cast<int>(r))) {
            voltarParaLinha(static_cast<int>(r));
            return true;
        }
    return false;
}

// The grid row of the first required row left empty, or -1: a row of class
// "1", else the first row of a lettered group ("A" to "Z") whose rows are all
// empty. Disabled rows are not required; lower-case groups are optional.
int linhaFaltando() {
    const PainelParametros& painel = painelParametros();
    const auto vazia = [&painel](size_t i) { return painel.linha(static_cast<int>(i)).valor.empty(); };
    for (size_t i = 0; i < estado.linhas.size(); ++i)
        if (!estado.linhas[i].desabilitada && estado.linhas[i].requisito == '1' && vazia(i)) return static_cast<int>(i);
    for (size_t i = 0; i < estado.linhas.size();) {
        const LinhaGrade& l = estado.linhas[i];
        if (l.desabilitada || l.requisito < 'A' || l.requisito > 'Z') {
            ++i;
            continue;
        }
        size_t fim = i;
        bool algum = false;
        for (; fim < estado.linhas.size() && estado.linhas[fim].requisito == l.requisito; ++fim)
            if (!vazia(fim)) algum = true;
        if (!algum) return static_cast<int>(i);
        i = fim;
    }
    return -1;
}

// A point typed bare, "90,40", is the point "(90, 40)": the statement reads a
// point only in brackets, and without them its two values would be two
// arguments. Anything else (a name, a bracketed point, a single value, more
// than two values) is left as typed for the statement to judge.
std::string pontoDigitado(const std::string& valor) {
    const std::string t = aparar(valor);
    if (t.empty() || t.front() == '(') return valor;
    int profundidade = 0;
    bool aspas = false;
    size_t virgula = std::string::npos;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"') aspas = !aspas;
        if (aspas) continue;
        if (c == '(') ++profundidade;
        else if (c == ')') --profundidade;
        else if (c == ',' && profundidade == 0) {
            if (virgula != std::string::npos) return valor;
            virgula = i;
        }
    }
    if (virgula == std::string::npos) return valor;
    const std::string x = aparar(t.substr(0, virgula)), y = aparar(t.substr(virgula + 1));
    if (x.empty() || y.empty()) return valor;
    return "(" + x + ", " + y + ")";
}

// The rows of the page being confirmed whose value may be a typed position.
void completarPontosDigitados() {
    for (const LinhaGrade& l : estado.linhas)
        for (const EscolhaNoEsboco& e : escolhasNoEsboco)
            if (e.kind == l.kind && e.posicaoLivre) valorDe(l) = pontoDigitado(valorDe(l));
}

void okClick() {
    // OK on the calculator's tab is its transfer, back to the rows.
    if (painelParametros().abaAtual() == PainelParametros::abaCalculadora) {
        clicarTeclaCalculadora(janelaAberta(), 5);
        return;
    }
    // A value the dialog cannot use is refused before anything is stored.
    if (recusarValoresDaPagina()) return;
    const int faltando = linhaFaltando();
    if (faltando >= 0) {
        // The panel stays open on the missing row, ready for its value.
        painelParametros().definirLinhaAtual(faltando);
        return;
    }
    completarPontosDigitados();
    if (estado.aninhada) {
        fecharSubtabela(true);
        return;
    }
    estado.tagOk = "-1";
    // The picks the rows marked on the sketch are no longer marked.
    numElementosRealcados = 0;
    painelParametros().fechar();
}

void escClick() {
    // ESC on the calculator's or the variables' tab goes back to the rows.
    PainelParametros& painel = painelParametros();
    if (painel.abaAtual() < PainelParametros::abaParametros) {
        voltarAbaParametros(painel.abaAnterior());
        return;
    }
    if (estado.aninhada) {
        fecharSubtabela(false);
        return;
    }
    estado.tagOk = "0";
    numElementosRealcados = 0;
    painelParametros().fechar();
}

// The test script's answer text: one value per line for rows 1, 2, ...
void aplicarTextoRoteiro(const std::string& texto) {
    size_t slot = 1, inicio = 0;
    while (inicio <= texto.size()) {
        const size_t fim = std::min(texto.find('\n', inicio), texto.size());
        if (valoresParametros.size() <= slot) valoresParametros.resize(slot + 1);
        valoresParametros[slot++] = aparar(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    for (size_t r = 0; r < estado.linhas.size(); ++r) mostrarLinha(static_cast<int>(r));
    aplicarRegrasTela();
}

// The section picture of the main page and its row markers: shown when the
// section names a picture that the dialog's HELP folder holds; otherwise no
// picture and no markers, and the "?" button is hidden.
void mostrarFiguraSecao(const SecaoComandos& tabela) {
    PainelParametros& painel = painelParametros();
    painel.limparMarcadores();
    caminhoFiguraDialogo.clear();
    const std::string figura = aparar(tabela.figura);
    if (!figura.empty()) {
        // The tables name metafiles, which this platform does not draw: a
        // PNG of the same name beside it is taken in its place.
        const size_t ponto = figura.rfind('.');
        for (const std::string& nome : {figura, figura.substr(0, ponto) + ".png"}) {
            const std::string caminho = plataforma::juntarCaminho(pastaAjudaDialogo, nome);
            if (plataforma::existeArquivo(caminho) && painel.carregarFigura(caminho)) {
                caminhoFiguraDialogo = caminho;
                break;
            }
        }
    }
    const bool temFigura = !caminhoFiguraDialogo.empty();
    if (temFigura) {
        std::vector<PainelParametros::Marcador> marcadores;
        for (int32_t i = 1; i <= tabela.numItens() && static_cast<size_t>(i) < tabela.itens.size(); ++i) {
            const ItemSecao& item = tabela.itens[static_cast<size_t>(i)];
            marcadores.push_back({item.xFigura, item.yFigura, item.dica});
        }
        painel.definirMarcadores(marcadores);
    }
    // A table with a picture opens with it shown.
    painel.definirAjudaVisivel(temFigura);
    painel.definirFiguraVisivel(temFigura);
}

// The "?" button shows or hides the picture; hidden, no row stays marked.
void helpClick() {
    PainelParametros& painel = painelParametros();
    painel.definirFiguraVisivel(!painel.figuraVisivel());
    if (!painel.figuraVisivel()) realcarRotulo(0);
}

// The marker-placement mode, turned on and off by a right click in the
// picture's top-left corner. Off again, the command tables are read afresh
// from the row tables, so edited positions show at the next dialog.
void alternarModoPosicionar() {
    PainelParametros& painel = painelParametros();
    modoPosicionarRotulos = !modoPosicionarRotulos;
    if (modoPosicionarRotulos) {
        legendaGuardada = painel.legendaJanela();
        painel.definirLegendaJanela("");
        return;
    }
    painel.definirLegendaJanela(legendaGuardada);
    const int32_t secao = tabelaComandos.indiceTabelaComandos;
    montarTabelaComandos();
    montarTabelaComandosCorte();
    tabelaComandos.indiceTabelaComandos = secao;
}

std::string posicaoTexto(int n) {
    const PainelParametros& painel = painelParametros();
    return std::to_string(painel.esquerdaMarcador(n)) + ", " + std::to_string(painel.topoMarcador(n));
}

// A row marker's click edits its row as Enter on it does.
void lbClick(int n) {
    PainelParametros& painel = painelParametros();
    if (modoPosicionarRotulos || estado.aninhada || n < 1 || n > painel.contar()) return;
    const int r = n - 1;
    if (painel.linha(r).desabilitada) return;
    painel.definirLinhaAtual(r);
    // The row left held a value the panel refused: the hand stays there.
    if (painel.linhaAtual() != r) return;
    if (painel.linha(r).digitavel) painel.acionar(r);
    else painel.clicar(r);
}

void lbMouseDown(int n, int botao, int x, int y) {
    if (!modoPosicionarRotulos || botao != 1) return;
    estado.origemArrasteX = x;
    estado.origemArrasteY = y;
    painelParametros().definirLegendaJanela(posicaoTexto(n));
    plataforma::copiarTextoAreaTransferencia(posicaoTexto(n));
}

void lbMouseMove(int n, int botao, int x, int y) {
    PainelParametros& painel = painelParametros();
    if (!modoPosicionarRotulos) {
        if (botao == 0) realcarRotulo(n);
        return;
    }
    if (botao != 0)
        painel.moverMarcador(n, painel.esquerdaMarcador(n) + x - estado.origemArrasteX,
                             painel.topoMarcador(n) + y - estado.origemArrasteY);
    painel.definirLegendaJanela(posicaoTexto(n));
}

void lbMouseUp(int n, int botao, int, int) {
    if (modoPosicionarRotulos && botao == 1) plataforma::copiarTextoAreaTransferencia(posicaoTexto(n));
}

// F1 opens the manual, at the dialog's own help item when the index names one.
void abrirAjudaDialogo() {
    abrirManual(1, "");
    if (itemAjudaDialogo > 0 && plataforma::JanelaAjuda::instancia().visivel())
        plataforma::JanelaAjuda::instancia().seguirLink("#item" + std::to_string(itemAjudaDialogo));
}

// A value typed into a row's cell, committed at every change.
void text3Change(int r, const std::string& texto) {
    if (r < 0 || static_cast<size_t>(r) >= estado.linhas.size()) return;
    valorDe(estado.linhas[static_cast<size_t>(r)]) = texto;
    aplicarRegrasTela(r);
}

// A row became current. A number row opens the calculator's and the
// variables' tabs to the hand (the variables' only while there are
// variables), the first under its label, and becomes the calculator's
// transfer target; any other row shuts both tabs and clears their captions,
// except a colour row, which leaves the tabs as they were. A sub-table row
// names its table on the nested tab.
void gridParmEnterCell(int r) {
    if (r < 0 || static_cast<size_t>(r) >= estado.linhas.size()) return;
    if (!deixarLinha(r)) return;
    PainelParametros& p = painelParametros();
    const LinhaGrade& l = estado.linhas[static_cast<size_t>(r)];
    if (l.kind == 'k') return;
    const bool numero = (l.kind == 'F' || l.kind == 'I') && !l.desabilitada;
    p.definirLegendaAba(PainelParametros::abaCalculadora, numero ? aparar(itemDaLinha(l).rotulo) : "");
    p.definirAbaHabilitada(PainelParametros::abaCalculadora, numero);
    const bool variaveis = numero && documentoAtual.numVariaveis() > 0;
    p.definirLegendaAba(PainelParametros::abaVariaveis, variaveis ? obterMensagemGeral(951) : "");
    p.definirAbaVariaveisHabilitada(variaveis);
    if (numero) {
        definirLegendaCalculadora(aparar(itemDaLinha(l).rotulo));
        objetoIndex = 1;
        objetoAtual = {p.pagina(), r};
    }
    if (!estado.aninhada) {
        const int32_t secao = secaoDaSubtabela(l);
        const auto& itens = tabelaComandos.secoes[static_cast<size_t>(secao)].itens;
        p.definirLegendaAba(PainelParametros::abaAninhada, secao != 0 && !itens.empty() ? aparar(itens[0].rotulo) : "");
    }
}

// The tab shown changed. Coming to the calculator from a parameter page, the
// line takes the target's text, all selected; the main page's tab leaves the
// nested page with its values kept.
void mudarAbaParametros(int nova, int anterior) {
    if (modoCalculadora() != "par") return;
    if (nova == PainelParametros::abaCalculadora && anterior >= PainelParametros::abaParametros && objetoIndex != 0)
        carregarLinhaCalculadora(textoObjetoAtual());
    else if (nova == PainelParametros::abaParametros && estado.aninhada)
        fecharSubtabela(true);
}

// A right click on OK cancels, as ESC does.
void okMouseDown() { escClick(); }

// The marker-placement mode turns on and off by a right click in the
// picture's top-left corner.
void picMouseDown(int botao, int x, int y) {
    if (botao == 2 && x < 8 && y < 8) alternarModoPosicionar();
}
// The pointer on the picture beside the markers marks no row.
void picMouseMove(int, int, int) {
    if (painelParametros().figuraVisivel()) realcarRotulo(0);
}
// With the picture shown, the row under the pointer is marked on it.
void gridParmMouseMove(int linha) {
    if (painelParametros().figuraVisivel() && linha >= 0) realcarRotulo(linha + 1);
}

// A variable clicked on the variables page (the cell under the pointer)
// becomes the value of the current row, in parentheses, when that row is
// typed; the parameter page shows again. A click on the header does nothing.
void varClick(int linhaVariavel, int colunaVariavel) {
    const std::string t = referenciaDaVariavel(estado.variaveis, maiorIndiceVariaveis, linhaVariavel, colunaVariavel);
    if (t.empty()) return;
    PainelParametros& p = painelParametros();
    // Come from the calculator's tab: into its line, at the caret.
    if (p.abaAnterior() == PainelParametros::abaCalculadora && p.abaHabilitada(PainelParametros::abaCalculadora)) {
        inserirNaLinhaCalculadora(t);
        p.definirAbaAtual(PainelParametros::abaCalculadora);
        return;
    }
    const int r = p.linhaAtual();
    if (r >= 0 && r < p.contar() && p.linha(r).digitavel && !p.linha(r).desabilitada) p.digitar(r, "(" + t + ")");
    p.definirAbaAtual(PainelParametros::abaParametros);
}

// The variables page as the program left them (row 0 the header, a row for
// each variable, its name and values); the largest value count less one, 0
// without variables.
int32_t carregarVariaveis() {
    PainelParametros& painel = painelParametros();
    maiorIndiceVariaveis = carregarListaVariaveis(estado.variaveis);
    painel.definirVariaveis(estado.variaveis, obterMensagemGeral(952), obterMensagemGeral(951));
    painel.definirAbaVariaveisHabilitada(documentoAtual.numVariaveis() > 0);
    return maiorIndiceVariaveis;
}

// The panel shown modally on the main page until OK or ESC: the calculator's
// and the nested tabs shut until a row opens them, the variables reloaded,
// the first row current. A pick on the sketch hides the panel, and it shows
// again as it was. True when confirmed.
bool showParametros(int32_t modulo) {
    PainelParametros& painel = painelParametros();
    estado.modulo = modulo;
    painel.definirPagina(0);
    painel.definirAbaHabilitada(PainelParametros::abaParametros, true);
    painel.definirAbaAtual(PainelParametros::abaParametros);
    for (int aba : {PainelParametros::abaCalculadora, PainelParametros::abaAninhada}) {
        painel.definirAbaHabilitada(aba, false);
        painel.definirLegendaAba(aba, "");
    }
    carregarVariaveis();
    posicaoCursorAnterior = plataforma::posicaoPonteiroTela();
    painel.definirAbaAtual(PainelParametros::abaParametros);
    painel.definirLinhaAtual(0);
    // The first row's tabs as entering it sets them, also when it was current already.
    if (painel.aoEntrarLinha) painel.aoEntrarLinha(0);
    estado.tagOk.clear();
    while (estado.tagOk.empty()) painel.mostrarModal();
    return estado.tagOk == "-1";
}

}  // namespace

std::string textoObjetoAtual() {
    const PainelParametros& painel = painelParametros();
    if (objetoIndex == 0 || objetoAtual.pagina != painel.pagina() || objetoAtual.linha < 0 ||
        objetoAtual.linha >= painel.contar())
        return "";
    return painel.linha(objetoAtual.linha).valor;
}

void definirTextoObjetoAtual(const std::string& texto) {
    PainelParametros& painel = painelParametros();
    if (objetoIndex == 0 || objetoAtual.pagina != painel.pagina()) return;
    painel.digitar(objetoAtual.linha, texto);
}

void voltarAbaParametros(int aba) {
    if (aba != PainelParametros::abaAninhada || !estado.aninhada) aba = PainelParametros::abaParametros;
    PainelParametros& painel = painelParametros();
    painel.definirAbaAtual(aba);
    // The row the calculator edited is the current one again.
    const int r = objetoIndex != 0 && objetoAtual.pagina == painel.pagina() ? objetoAtual.linha : painel.linhaAtual();
    if (r >= 0) painel.definirLinhaAtual(r);
}

void realcarRotulo(int n) {
    PainelParametros& painel = painelParametros();
    // The markers belong to the main page.
    if (estado.aninhada) return;
    painel.realcar(n >= 1 && n <= painel.contarMarcadores() ? n : 0);
}

PainelParametros& painelParametros() {
    static std::unique_ptr<PainelParametros> painel;
    if (!painel) {
        painel = std::make_unique<PainelParametros>();
        painel->aoDigitar = text3Change;
        painel->aoClicar = [](int r) {
            gridParmClick(r);
            aplicarRegrasTela(r);
        };
        painel->aoAcao = [](int r) {
            gridParmDblClick(r);
            aplicarRegrasTela(r);
        };
        painel->aoEntrarLinha = gridParmEnterCell;
        painel->aoMudarAba = mudarAbaParametros;
        painel->aoOk = okClick;
        painel->aoEsc = escClick;
        painel->aoOkDireito = okMouseDown;
        painel->aoF1 = abrirAjudaDialogo;
        painel->aoAjuda = helpClick;
        painel->aoClicarMarcador = lbClick;
        painel->aoMarcadorPressionado = lbMouseDown;
        painel->aoMarcadorMovido = lbMouseMove;
        painel->aoMarcadorSolto = lbMouseUp;
        painel->aoFiguraPressionada = picMouseDown;
        painel->aoFiguraMovida = picMouseMove;
        painel->aoPassarLinha = gridParmMouseMove;
        painel->definirLegendaJanela(obterMensagemGeral(0));
        painel->aoTextoRoteiro = aplicarTextoRoteiro;
        painel->aoClicarVariavel = varClick;
        // Built on first use, with no state at hand: the entry point takes the one state.
        painel->aoAtivar = [] { posicionarCursorTela(estadoJanela().interacao, painelParametros().controleEsc(), 35, 10); };
        painel->aoDesativar = [] { plataforma::definirPosicaoPonteiroTela(posicaoCursorAnterior); };
    }
    return *painel;
}

bool mostrarDialogoParametros(EstadoJanela& janela, std::string& chave, std::vector<std::string>& respostas,
                              int32_t modulo, std::string& mascara) {
    chave = maiusculas(chave);
    if (painelSomenteInformacao) mascara = std::string(50, '/');
    const int32_t secao = chave.empty() ? 0 : localizarTabelaParametros(chave);
    if (secao == 0 && !chave.empty()) {
        // Callers name their own tables; a missing one is a fault, said once.
        reportarErro(mensagemNaoHabilitada, chave, "", "", true);
        if (respostas.size() > 1) respostas[1] = std::string(1, '\x1b');
        return false;
    }
    tabelaComandos.indiceTabelaComandos = secao;
    const SecaoComandos& tabela = secaoAtual();
    pastaAjudaDialogo = diretoriosSistema[modulo != 0 ? 8 : 7];
    // No other command starts while the dialog is open.
    const bool comJanela = janelaPrincipalExiste();
    if (comJanela) janelaPrincipal().habilitarControlesCroqui(false);

    estado = EstadoDialogo{};
    estado.modulo = modulo;
    const Restauracao janelaAntes(janelaDoDialogo);
    janelaDoDialogo = &janela;
    // The answers must reach the highest row number of the table and of the
    // sub-tables its rows open, which share them.
    size_t maiorSlot = 0;
    for (const LinhaGrade& l : linhasDaSecao(tabela, mascara)) {
        maiorSlot = std::max(maiorSlot, l.slot);
        if (const int32_t sub = secaoDaSubtabela(l))
            for (const LinhaGrade& m : linhasDaSecao(tabelaComandos.secoes[static_cast<size_t>(sub)], ""))
                maiorSlot = std::max(maiorSlot, m.slot);
    }
    if (respostas.size() <= maiorSlot) respostas.resize(maiorSlot + 1);
    // Answers kept from a dialog given up still carry its ESC in slot 1: that
    // is the cancel's mark, not a value, and the first row shows empty.
    if (respostas.size() > 1 && respostas[1] == std::string(1, '\x1b')) respostas[1].clear();
    valoresParametros = respostas;
    valoresParametros.emplace_back();

    PainelParametros& painel = painelParametros();
    objetoIndex = 0;
    abaAntesCalculadora = PainelParametros::abaParametros;
    const std::string modoAntes = modoCalculadora();
    definirModoCalculadora("par");
    preencherGradeParametros(chave, 0, mascara);
    itemAjudaDialogo = lerInteiroInicial(buscarLinhaPalavraChave(chave));
    painel.definirOkHabilitado(!painelSomenteInformacao);
    // The marker-placement mode rebuilds the command tables while the panel
    // waits, so the section is counted before and not read through `tabela`
    // after it.
    const size_t itensSecao = static_cast<size_t>(tabela.numItens());
    showParametros(modulo);

    painel.limparMarcadores();
    painel.definirFiguraVisivel(false);
    definirModoCalculadora(modoAntes);
    objetoIndex = 0;
    const bool confirmado = estado.tagOk == "-1";
    if (confirmado) {
        for (size_t k = 0; k < respostas.size(); ++k) respostas[k] = aparar(valoresParametros[k]);
    } else {
        for (size_t k = 1; k <= itensSecao && k < respostas.size(); ++k) respostas[k].clear();
        if (respostas.size() > 1) respostas[1] = std::string(1, '\x1b');
    }
    if (comJanela && janelaPrincipalExiste()) janelaPrincipal().habilitarControlesCroqui(true);
    return confirmado;
}

int32_t mostrarMenuParametro(EstadoJanela& janela, std::string& chave, std::string& mascara) {
    const bool comJanela = janelaPrincipalExiste();
    if (comJanela) janelaPrincipal().habilitarControlesCroqui(false);
    const int32_t anterior = tabelaComandos.indiceTabelaComandos;
    const int32_t secao = chave.empty() ? 0 : localizarTabelaParametros(chave);
    int32_t escolhido = 0;
    if (chave.empty() || secao != 0) {
        escolhido = escolherLinhaDaSecao(tabelaComandos.secoes[static_cast<size_t>(secao)], mascara, true);
        // The pointer goes back to where it was last put or seen on the sketch.
        const plataforma::PontoTela& cursor = janela.interacao.pontoCursorTela;
        if (cursor.x != 0 || cursor.y != 0) plataforma::definirPosicaoPonteiroTela(cursor);
    }
    tabelaComandos.indiceTabelaComandos = anterior;
    if (comJanela && janelaPrincipalExiste()) janelaPrincipal().habilitarControlesCroqui(true);
    return escolhido;
}

int32_t localizarLinhaSecao(const std::string& chave, const std::string& tag) {
    const int32_t secao = localizarTabelaParametros(chave);
    if (secao == 0 || tag.size() < 2) return 0;
    return posicaoDoNumero(tabelaComandos.secoes[static_cast<size_t>(secao)], lerInteiroInicial(tag.substr(1)));
}


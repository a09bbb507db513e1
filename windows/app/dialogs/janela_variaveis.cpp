// The variables window's rules on its grid (what a double click, a typed
// character or a key does to a name or a value cell) and the variables list
// that the calculator and the parameter panel insert from.
#include "windows/app/dialogs/janela_variaveis.h"

#include <algorithm>

#include "windows/app/dialogs/dialogos_valores.h"
#include "windows/app/main/janela_principal.h"
#include "kernel/geometry/formatacao.h"
#include "language/funcoes_formula.h"
#include "language/variaveis.h"
#include "model/documento.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/roteiro.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

// Lets names and values be edited directly in one shared grid window, and turns variable cells
// into references to insert. showVariaveis fills the grid, waits on the modal showing and copies
// the text back; meanwhile the handlers installed by ligar act on the current cell and set variou.
// The last row and last column are spares: an edit accepted in a spare adds the next one.
// carregarListaVariaveis and referenciaDaVariavel work without the window, the second on cells and
// an index count such as the first gives.
constexpr double valorAusente = 999999;
constexpr CodigoMensagem mensagemNome{960};          // "Name."
constexpr CodigoMensagem mensagemVariaveis{416};     // "Variables."
constexpr CodigoMensagem mensagemNomeVariavel{418};  // "Variable name."
constexpr CodigoMensagem mensagemValorVariavel{419}; // "Variable value."

// Taken by showVariaveis from the grid as given, so columns added while the window is open do not
// change it until the next showing.
int32_t indexadas = 0;
// An edit was accepted during the showing under way.
bool variou = false;

JanelaGrade& g() { return janelaVariaveis(); }

void marcarVariou() { variou = true; }

// The last row is the spare one that waits for a new name; it takes no values until a name is
// accepted there and another row follows it.
bool ultimaLinha(int r) { return r == g().linhas() - 1; }
bool ultimaColuna(int c) { return c == g().colunas() - 1; }

void acrescentarLinha() { g().definirTamanho(g().linhas() + 1, g().colunas()); }

// One more value column, headed by its index.
void acrescentarColuna() {
    JanelaGrade& j = g();
    const int c = j.colunas();
    j.definirTamanho(j.linhas(), c + 1);
    j.definirTexto(0, c, std::to_string(c));
}

// Row 1 beyond column 1 takes no value: the cell greys and column 1 becomes
// current. True when that happened.
bool desviarDaLinhaUm(int r, int c) {
    if (r != 1 || c <= 1 || g().colunas() <= 1) return false;
    g().definirCorFundo(r, c, corFaceBotao);
    g().definirCelulaAtual(1, 1);
    return true;
}

void duploClique() {
    JanelaGrade& j = g();
    const int r = j.linhaAtual(), c = j.colunaAtual();
    if (r < 1 || c < 0) return;  // the header is not edited
    const std::string atual = j.texto(r, c);
    if (c == 0) {
        std::string resposta;
        // A cancelled box answers "", which empties the name.
        if (!plataforma::mostrarEntrada(obterMensagemGeral(mensagemNomeVariavel), obterMensagemGeral(mensagemVariaveis),
                                        atual, resposta))
            resposta.clear();
        if (resposta == atual) return;
        if (!comecaComLetra(resposta)) {
            reportarErro(mensagemNomeVariavel, resposta, "", "", true);
            return;
        }
        j.definirTexto(r, 0, resposta);
        marcarVariou();
        // A name accepted in the spare row uses it up: with 4 rows and r = 3, row 4 is added as
        // the new spare.
        if (ultimaLinha(r)) acrescentarLinha();
        return;
    }
    // The order matters: in the spare row the first test returns before desviarDaLinhaUm can grey
    // a cell or move the current one.
    if (ultimaLinha(r) || desviarDaLinhaUm(r, c)) return;
    std::string digitado;
    const double v = pedirValorCalculadora(atual, obterMensagemGeral(mensagemValorVariavel), &digitado);
    // The number only decides acceptance, and the negated comparison also refuses NaN; what is
    // stored is the text in digitado, not v.
    if (!(v < valorAusente)) return;
    j.definirTexto(r, c, digitado);
    marcarVariou();
    // With 4 columns, a value accepted at row 3, column 3 adds column 4, then makes row 1, column
    // 3 current and greys it.
    if (ultimaColuna(c)) {
        acrescentarColuna();
        j.definirCelulaAtual(1, c);
        j.definirCorFundo(1, c, corFaceBotao);
    }
}

void caractere(int codigo) {
    JanelaGrade& j = g();
    const int r = j.linhaAtual(), c = j.colunaAtual();
    if (r < 1 || c < 0 || codigo <= 0 || codigo > 255) return;
    const std::string ch(1, static_cast<char>(codigo));
    const std::string atual = j.texto(r, c);
    if (c >= 1) {
        if (ultimaLinha(r) || desviarDaLinhaUm(r, c)) return;
        // Only a numeric literal is typed; expressions go through the calculator.
        if (j.texto(r, 0).empty() || !verificarNumero(atual + ch)) return;
        j.definirTexto(r, c, atual + ch);
        marcarVariou();
        if (ultimaColuna(c)) acrescentarColuna();
        return;
    }
    // A letter is accepted at any position, a digit only after something is there: "A" then "1"
    // gives "A1", while "1" in an empty cell is dropped.
    const bool letra = comecaComLetra(ch);
    if (!letra && !(!atual.empty() && verificarNumero(ch))) return;
    j.definirTexto(r, 0, atual + ch);
    marcarVariou();
    if (ultimaLinha(r)) acrescentarLinha();
}

bool tecla(int codigo) {
    JanelaGrade& j = g();
    const int r = j.linhaAtual(), c = j.colunaAtual();
    if (codigo == 112) {
        abrirManual(1, "");
        return true;
    }
    if (r < 1 || c < 0) return codigo == 8 || codigo == 46;
    if (codigo == 8) {
        // Removing characters alone does not count as a change to apply.
        const std::string t = j.texto(r, c);
        if (!t.empty()) j.definirTexto(r, c, t.substr(0, t.size() - 1));
        return true;
    }
    if (codigo == 46) {
        j.definirTexto(r, c, "");
        return true;
    }
    return false;
}

void ativar() {
    JanelaGrade& j = g();
    j.posicionar(posicaoAreaTrabalho());
    for (int c = 2; c < j.colunas(); ++c) j.definirCorFundo(1, c, corFaceBotao);
    j.definirCelulaAtual(1, 1);
}

// OK and ESC both only close, so showVariaveis keeps the edits either way. The window is passed in
// because janelaVariaveis calls this while creating its static, and calling g() directly here
// would enter that initialisation again; the handlers run later and may use it.
void ligar(JanelaGrade& j) {
    j.definirLegendaJanela(obterMensagemGeral(0));
    j.definirPonteiroNoEsc(35, 10);
    j.aoAtivar = ativar;
    j.aoDuploClique = duploClique;
    j.aoCaractere = caractere;
    j.aoTecla = tecla;
    j.aoOk = [] { g().fechar(); };
    j.aoEsc = [] { g().fechar(); };
}

}  // namespace

// Built on first use and never deleted, so the window's destructor does not run at program exit.
JanelaGrade& janelaVariaveis() {
    static JanelaGrade* janela = [] {
        auto* nova = new JanelaGrade;
        ligar(*nova);
        return nova;
    }();
    return *janela;
}

int32_t variaveisIndexadas() { return indexadas; }

bool showVariaveis(std::vector<std::vector<std::string>>& grade) {
    JanelaGrade& j = g();
    variou = false;
    // The grid as given: at least the header row and the spare row, two columns.
    const int linhas = std::max<int>(2, static_cast<int>(grade.size()));
    int colunas = 2;
    for (const auto& linha : grade) colunas = std::max(colunas, static_cast<int>(linha.size()));
    j.definirTamanho(linhas, colunas);
    j.limpar();
    for (size_t r = 1; r < grade.size(); ++r)
        for (size_t c = 0; c < grade[r].size(); ++c)
            j.definirTexto(static_cast<int>(r), static_cast<int>(c), grade[r][c]);
    // One column is the name, one the spare, and one more comes off for the count minus 1: 4
    // columns hold two values and give 1. Two rows are header and spare alone, which gives 0.
    indexadas = linhas > 2 ? colunas - 3 : 0;
    if (indexadas != 0) {
        j.definirCelulaAtual(1, 1);
        j.definirCorFundo(1, 1, corIndexada);
    }
    j.definirTexto(0, 0, obterMensagemGeral(mensagemNome));
    for (int c = 1; c < colunas; ++c) j.definirTexto(0, c, std::to_string(c));
    j.mostrarModal();

    // The copy takes the window's present size, so added rows and columns, the spares and the
    // header all come back, also when variou is false.
    grade.assign(static_cast<size_t>(j.linhas()), std::vector<std::string>(static_cast<size_t>(j.colunas())));
    for (int r = 0; r < j.linhas(); ++r)
        for (int c = 0; c < j.colunas(); ++c) grade[static_cast<size_t>(r)][static_cast<size_t>(c)] = j.texto(r, c);
    return variou;
}

int32_t carregarListaVariaveis(std::vector<std::vector<std::string>>& celulas) {
    const int32_t nv = documentoAtual.numVariaveis();
    const auto& tabela = documentoAtual.tabelaVariaveis;
    int32_t maior = 0;
    for (int32_t v = 1; v <= nv && static_cast<size_t>(v) < tabela.size(); ++v)
        maior = std::max(maior, tabela[static_cast<size_t>(v)].numValores());
    const size_t linhas = nv > 0 ? static_cast<size_t>(nv) + 1 : 2;
    // A largest count of 3 gives 4 columns, name included, and a result of 2 below.
    const size_t colunas = maior > 0 ? static_cast<size_t>(maior) + 1 : 2;
    celulas.assign(linhas, std::vector<std::string>(colunas));
    celulas[0][0] = obterMensagemGeral(mensagemNome);
    for (size_t c = 1; c < colunas; ++c) celulas[0][c] = std::to_string(c);
    for (int32_t v = 1; v <= nv && static_cast<size_t>(v) < tabela.size(); ++v) {
        const auto& valores = tabela[static_cast<size_t>(v)].valores;
        for (size_t c = 0; c < valores.size() && c < colunas; ++c) celulas[static_cast<size_t>(v)][c] = valores[c];
    }
    return nv > 0 ? maior - 1 : 0;
}

std::string referenciaDaVariavel(const std::vector<std::vector<std::string>>& celulas, int32_t maiorIndice,
                                 int linha, int coluna) {
    if (linha < 1 || static_cast<size_t>(linha) >= celulas.size() || coluna < 0) return std::string();
    const auto& cel = celulas[static_cast<size_t>(linha)];
    const std::string nome = cel.empty() ? std::string() : cel[0];
    // With "N" in row 1 and "B" with two values in row 3, maiorIndice is 1: on row 3, column 2
    // gives "B[2]", column 0 gives "B[N]" and column 3, beyond the values, gives "B".
    if (nome.empty() || maiorIndice == 0 || linha < 2) return nome;
    if (coluna == 0) return celulas[1].empty() || celulas[1][0].empty() ? nome : nome + "[" + celulas[1][0] + "]";
    if (static_cast<size_t>(coluna) >= cel.size() || cel[static_cast<size_t>(coluna)].empty()) return nome;
    return nome + "[" + std::to_string(coluna) + "]";
}


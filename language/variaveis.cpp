// Variables of the command language: bracket lines and the variables window.
#include "language/variaveis.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/formatacao.h"
#include "language/buffers_reutilizados.h"
#include "language/expressoes.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "language/servicos_linha.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace servicosVariaveis {
// These four hooks start out empty and are connected from elsewhere. mostrarVariaveis tests each
// one before calling it, since calling an empty std::function throws.
std::function<bool(std::vector<std::vector<std::string>>&)> janelaVariaveis;
std::function<std::string(int32_t)> textoLinhaPrograma;
std::function<void(int32_t, const std::string&)> substituirLinhaDoPrograma;
std::function<void()> executarPrograma;
}  // namespace servicosVariaveis

namespace {

constexpr CodigoMensagem erroElementoInexistente{1};
constexpr CodigoMensagem erroSintaxe{113};

// Blanks inside the text go too, not only those at its ends: "1 0" becomes "10".
std::string semBrancos(const std::string& texto) {
    std::string saida;
    for (char c : texto)
        if (c != ' ' && c != '\t') saida += c;
    return saida;
}

}  // namespace

namespace {

// Slot 0 of `valores` holds the variable's name and the values start at slot 1. An entry whose
// `valores` is still empty matches no name.
bool nomeDaEntrada(int32_t entrada, std::string_view nome) {
    const Variavel& v = documentoAtual.tabelaVariaveis[static_cast<size_t>(entrada)];
    return !v.valores.empty() && v.valores[0] == nome;
}

// The cell of `nome` (hash `h`) in the index, or the free cell where it would go.
size_t celulaDoNome(const IndiceVariaveis& indice, size_t h, std::string_view nome) {
    // The mask works as a modulo only because the cell count is a power of two, and an index
    // without cells must not get here. Entry number 0 marks a free cell, and the probe ends
    // because indexar keeps at least half of the cells free.
    const size_t mascara = indice.celulas.size() - 1;
    size_t i = h & mascara;
    while (indice.celulas[i].second != 0 &&
           !(indice.celulas[i].first == h && nomeDaEntrada(indice.celulas[i].second, nome)))
        i = (i + 1) & mascara;
    return i;
}

// Takes entry `entrada` into the index unless an earlier entry holds its name.
void indexar(IndiceVariaveis& indice, int32_t entrada) {
    // At most half of the cells are filled: 64 cells take 32 names, and the 33rd (2 * 33 > 64)
    // doubles them to 128. An index without cells starts at 64.
    if (2 * (indice.ocupadas + 1) > static_cast<int32_t>(indice.celulas.size())) {
        // Grown by doubling, the cells placed again by their stored hashes.
        std::vector<std::pair<size_t, int32_t>> antigas(std::max<size_t>(64, 2 * indice.celulas.size()));
        antigas.swap(indice.celulas);
        const size_t mascara = indice.celulas.size() - 1;
        for (const auto& celula : antigas) {
            if (celula.second == 0) continue;
            // The names already in the index are all different, so the first free cell will do and
            // no name is compared.
            size_t i = celula.first & mascara;
            while (indice.celulas[i].second != 0) i = (i + 1) & mascara;
            indice.celulas[i] = celula;
        }
    }
    const std::string& nome = documentoAtual.tabelaVariaveis[static_cast<size_t>(entrada)].valores[0];
    const size_t h = std::hash<std::string_view>{}(nome);
    const size_t i = celulaDoNome(indice, h, nome);
    // On a repeated name the earlier entry stays, which is also the one a walk of the table from
    // entry 1 would find first.
    if (indice.celulas[i].second != 0) return;
    indice.celulas[i] = {h, entrada};
    ++indice.ocupadas;
}

}  // namespace

// The pointer leads into tabelaVariaveis, so it must not be kept across the addition of a
// variable, which may move the entries.
Variavel* procurarVariavel(const std::string& nome) {
    auto& tabela = documentoAtual.tabelaVariaveis;
    IndiceVariaveis& indice = documentoAtual.indiceVariaveis;
    const int32_t n = std::min<int32_t>(documentoAtual.numVariaveis(), static_cast<int32_t>(tabela.size()) - 1);
    // A table shorter than the indexed part means that cells may name entries that are gone, so
    // the index is started afresh.
    if (n < indice.indexadas) indice = IndiceVariaveis{};
    // Entries added since the last search join the index; an entry still
    // without a name is taken in when it has one.
    while (indice.indexadas < n && !tabela[static_cast<size_t>(indice.indexadas) + 1].valores.empty())
        indexar(indice, ++indice.indexadas);
    if (!indice.celulas.empty()) {
        const size_t i = celulaDoNome(indice, std::hash<std::string_view>{}(nome), nome);
        if (indice.celulas[i].second != 0) return &tabela[static_cast<size_t>(indice.celulas[i].second)];
    }
    // Past the indexed entries (from an entry without a name on) the table is
    // walked as it stands.
    for (int32_t i = indice.indexadas + 1; i <= n; ++i)
        if (nomeDaEntrada(i, nome)) return &tabela[static_cast<size_t>(i)];
    return nullptr;
}

bool executarColchete(std::string& texto) {
    std::string t = aparar(texto);
    removerEspacos(t);
    size_t a = t.find('=');
    // The comma counts as separator only when the line has no "=".
    if (a == std::string::npos) a = t.find(',');
    // The name stands between the opening "[" and the "]" just before the
    // separator; anything else would cut the name at the wrong place, and a
    // line without a separator ("[K]") gives the variable no value.
    if (a == std::string::npos || a < 3 || t[0] != '[' || t[a - 1] != ']') {
        reportarErro(erroSintaxe, linhaCorrente.linhaAtual.texto, t, "", true);
        return false;
    }
    // With "[K[2]]=7" the separator is at 6, so the name is the 4 characters "K[2]" and the value
    // is "7". The index is split off further down.
    std::string nome = t.substr(1, a - 2);
    std::string valor = t.substr(a + 1);
    // This comes before the table is touched, so a failure here leaves no half-made variable.
    if (valor.find('(') != std::string::npos && avaliarExpressao(valor, true) != 0) return false;

    bool comIndice = false;
    long indice = 1;
    const size_t colchete = nome.find('[');
    if (colchete != std::string::npos) {
        const double lido = lerValorDecimal(nome.substr(colchete + 1));
        comIndice = true;
        // The range is tested before rounding, so NaN, infinities and huge numbers become -1,
        // which the check on an existing variable refuses. Without an index `indice` stays 1, and
        // a plain assignment replaces the first value.
        indice = std::isfinite(lido) && std::fabs(lido) < 2147483647.0 ? arredondarParaPar(lido) : -1;
        nome = nome.substr(0, colchete);
    }
    // "[[1]]=5" names no variable: it would create one without a name.
    if (nome.empty()) {
        reportarErro(erroSintaxe, linhaCorrente.linhaAtual.texto, t, "", true);
        return false;
    }

    if (Variavel* v = procurarVariavel(nome)) {
        if (valor.find(',') != std::string::npos) {
            reportarErro(erroSintaxe, linhaCorrente.linhaAtual.texto, "", "", true);
            return false;
        }
        // An index comes from program text: one outside the values is refused.
        if (comIndice && (indice < 1 || indice > v->numValores())) {
            reportarErro(erroElementoInexistente, t, nome + "[" + std::to_string(indice) + "]", "", true);
            return false;
        }
        avaliarExpressao(valor, true);
        // Slot 0 is the name, so value `indice` needs indice + 1 slots. A variable that has no
        // value yet gets its first slot here.
        if (v->valores.size() <= static_cast<size_t>(indice)) v->valores.resize(static_cast<size_t>(indice) + 1);
        v->valores[static_cast<size_t>(indice)] = valor;
        return true;
    }

    auto& tabela = documentoAtual.tabelaVariaveis;
    // The entry is added before numVariaveis() is read, so `numero` is the new variable's own
    // number.
    Variavel& nova = tabela.emplace_back();
    const int32_t numero = documentoAtual.numVariaveis();
    // A variable defined inside a subprogram gets -1, and mostrarVariaveis then leaves its
    // defining line alone.
    nova.linhaOrigem = interpretador.executandoSubprograma ? -1 : interpretador.numeroLinhaAtual;
    BufferReutilizado<std::vector<std::string>> bufferPartes;
    std::vector<std::string>& partes = *bufferPartes;
    std::string separadores;
    const int32_t n = separarPartesLinha(t, partes, separadores);
    nova.valores.assign(static_cast<size_t>(n) + 1, "");
    nova.valores[0] = nome;
    // The first variable, and one with fewer than two values, shows its bare name. Otherwise the
    // first variable's name is appended: if that is L, a list A shows as "A[L]".
    nova.textoArvore = (numero == 1 || n < 2) ? nome : nome + "[" + tabela[1].valores[0] + "]";
    classificarNoArvore("v", nova.textoArvore, "", "v" + std::to_string(numero));
    for (int32_t j = 1; j <= n; ++j) {
        std::string parte = partes[j];
        avaliarExpressao(parte, true);
        // The entry is reached by its number, which stays valid even if the table's storage moves,
        // as the reference `nova` would not.
        tabela[numero].valores[j] = parte;
    }
    return true;
}

// The cells "A", "10", "20" give "[A] = 10, 20". With the second one empty the result is "[A],
// 20", which executarColchete still reads through its comma separator.
std::string montarLinhaVariavel(const std::vector<std::string>& celulas) {
    std::string linha;
    for (size_t c = 0; c < celulas.size(); ++c) {
        const std::string celula = semBrancos(celulas[c]);
        if (celula.empty()) continue;
        if (c == 0) linha += "[" + celula + "]";
        else if (c == 1) linha += " = " + celula;
        else linha += ", " + celula;
    }
    return linha;
}

void mostrarVariaveis() {
    // The grid: header row, one row per variable, a spare row and column.
    const int32_t nv = documentoAtual.numVariaveis();
    size_t colunas = 2;
    // `valores` includes the name, so its size plus one leaves a spare column after the longest
    // variable.
    for (int32_t v = 1; v <= nv; ++v)
        colunas = std::max(colunas, documentoAtual.tabelaVariaveis[v].valores.size() + 1);
    std::vector<std::vector<std::string>> grade(static_cast<size_t>(nv) + 2, std::vector<std::string>(colunas));
    for (size_t c = 1; c < colunas; ++c) grade[0][c] = std::to_string(c);
    for (int32_t v = 1; v <= nv; ++v) {
        const auto& valores = documentoAtual.tabelaVariaveis[v].valores;
        for (size_t c = 0; c < valores.size(); ++c) grade[v][c] = valores[c];
    }
    const bool variou = servicosVariaveis::janelaVariaveis && servicosVariaveis::janelaVariaveis(grade);
    // The flag is cleared even when the window is not connected or nothing was changed.
    linhaCorrente.executandoPrograma = false;
    if (!variou) return;

    bool substituida = false;
    // The last row is left out as the spare one: 3 variables make 5 rows, and rows 1 to 3 are
    // read. Rows beyond `nv` are reached only if the window returned a longer grid.
    for (size_t r = 1; r + 1 < grade.size(); ++r) {
        const auto& linhaGrade = grade[r];
        if (linhaGrade.empty() || linhaGrade[0].empty()) continue;
        const std::vector<std::string> celulas(linhaGrade.begin(),
                                               linhaGrade.end() - (linhaGrade.size() > 1 ? 1 : 0));
        const std::string texto = montarLinhaVariavel(celulas);
        // `nv` was read before the window opened, so variables added by these lines do not shift
        // the limit between old and new rows.
        if (static_cast<int32_t>(r) > nv) {
            executarLinha(texto, ModoLinha::gravar);
            continue;
        }
        const int32_t origem = documentoAtual.tabelaVariaveis[r].linhaOrigem;
        if (origem < 0 || !servicosVariaveis::textoLinhaPrograma) continue;
        // The line is replaced only if it still begins with "[". rfind with position 0 tests just
        // the start of the text.
        if (aparar(servicosVariaveis::textoLinhaPrograma(origem)).rfind('[', 0) != 0) continue;
        if (servicosVariaveis::substituirLinhaDoPrograma) {
            servicosVariaveis::substituirLinhaDoPrograma(origem, texto);
            substituida = true;
        }
    }
    // One run follows all the replacements. New rows alone do not cause it, as they were executed
    // above.
    if (substituida && servicosVariaveis::executarPrograma) servicosVariaveis::executarPrograma();
}

// Folding runs of references into ranges and unfolding ranges into lists.
#include "language/intervalos.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "vocabulary/celulas_palavras.h"
#include "language/expressoes.h"
#include "kernel/geometry/formatacao.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem erroDefinicao{2};

// A range names at most this many items: element numbers stop at a million,
// and a range written beyond that would only exhaust memory.
constexpr int64_t maiorIntervalo = 1000000;
// An unfolded line names at most this many items: room for the largest range
// and then some, but never what a short line of many ranges would ask for.
constexpr int64_t maiorLinhaDesdobrada = 2 * maiorIntervalo;

bool lerInteiroIntervalo(const std::string& texto, int64_t& valor) {
    const double v = lerValorDecimal(texto);
    if (!std::isfinite(v) || std::fabs(v) >= 2147483647.0) return false;
    valor = arredondarParaPar(v);
    return true;
}

std::string semBrancos(const std::string& texto) {
    std::string saida;
    for (char c : texto)
        if (c != ' ' && c != '\t') saida += c;
    return saida;
}

// One item of a line being folded: its text span, key, number and profile mark.
struct Item {
    size_t inicio = 0;
    size_t fim = 0;          // the comma after it, or the end of the line
    bool participa = false;  // may join a run
    std::string chave;
    int64_t numero = 0;
    int64_t marca = 0;
};

// End of an item that begins at `inicio`: the first comma outside quotes at or
// after `desde`.
size_t fimDoItem(const std::string& t, size_t desde) {
    bool aspas = false;
    for (size_t i = desde; i < t.size(); ++i) {
        if (t[i] == '"') aspas = !aspas;
        else if (t[i] == ',' && !aspas) return i;
    }
    return t.size();
}

// Position just after the ")" that closes the "(" at `abre`; the end of the
// line when it never closes.
size_t fimDoParentese(const std::string& t, size_t abre) {
    int profundidade = 0;
    for (size_t i = abre; i < t.size(); ++i) {
        if (t[i] == '(') ++profundidade;
        else if (t[i] == ')' && --profundidade == 0) return i + 1;
    }
    return t.size();
}

}  // namespace

void normalizarLinha(std::string& linha) {
    if (linha.find(',') == std::string::npos) return;
    std::string t = linha;
    removerEspacos(t);
    const std::string pf = palavraChave(kw::ELEM_PF);
    std::vector<Item> itens;
    int64_t marcaUnica = -1;
    size_t pos = 0;
    // Every item ends at or after its start and the next begins after its
    // comma, so the scan always ends, also with an unclosed "(".
    while (pos <= t.size()) {
        Item item;
        item.inicio = pos;
        if (pos < t.size() && t[pos] == '(') {
            item.fim = fimDoItem(t, fimDoParentese(t, pos));
        } else {
            const size_t virgula = fimDoItem(t, pos);
            // A "(" inside this item only: the search stops at its comma.
            const size_t abre = static_cast<size_t>(
                std::find(t.begin() + static_cast<std::ptrdiff_t>(pos), t.begin() + static_cast<std::ptrdiff_t>(virgula), '(') -
                t.begin());
            if (abre < virgula) {
                // A reversed profile-element reference such as -(E5,PF3).
                item.fim = fimDoItem(t, fimDoParentese(t, abre));
                const std::string texto = t.substr(pos, item.fim - pos);
                const size_t tamanhoChave = texto[0] == '-' ? 3 : 2;
                item.chave = texto.substr(0, tamanhoChave);
                item.participa = lerInteiroIntervalo(texto.substr(std::min(tamanhoChave, texto.size())), item.numero);
                const size_t interna = texto.find(',');
                int64_t marca = 0;
                if (interna != std::string::npos && !pf.empty() && texto.compare(interna + 1, pf.size(), pf) == 0 &&
                    lerInteiroIntervalo(texto.substr(interna + 1 + pf.size()), marca))
                    item.marca = marca;
                else
                    item.marca = marcaUnica--;
            } else {
                item.fim = virgula;
                const std::string texto = t.substr(pos, item.fim - pos);
                const size_t n = static_cast<size_t>(calcularTamanhoIdentificador(texto));
                item.chave = texto.substr(0, n);
                item.participa = lerInteiroIntervalo(texto.substr(n), item.numero);
            }
        }
        itens.push_back(item);
        pos = item.fim + 1;
    }

    const std::string palavraAte = palavraChave(kw::MOVCONJ_ATE);
    std::string saida;
    auto textoItem = [&](size_t k) { return t.substr(itens[k].inicio, itens[k].fim - itens[k].inicio); };
    size_t k = 0;
    while (k < itens.size()) {
        size_t ultimo = k;
        // A run is looked for only when the item after this one is followed by a comma.
        if (itens[k].participa && k + 2 < itens.size()) {
            while (ultimo + 1 < itens.size()) {
                const Item& anterior = itens[ultimo];
                const Item& proximo = itens[ultimo + 1];
                if (!proximo.participa || proximo.chave != anterior.chave || proximo.marca != anterior.marca ||
                    std::llabs(proximo.numero - anterior.numero) != 1)
                    break;
                ++ultimo;
            }
        }
        bool dobrar = ultimo > k && std::llabs(itens[ultimo].numero - itens[k].numero) > 1;
        if (dobrar) {
            const int64_t passo = itens[k + 1].numero - itens[k].numero;
            for (size_t j = k + 1; j <= ultimo; ++j)
                if (itens[j].numero - itens[j - 1].numero != passo) dobrar = false;
        }
        if (!saida.empty() || k > 0) saida += ',';
        saida += textoItem(k);
        if (dobrar) {
            saida += ',' + palavraAte;
            k = ultimo;
        } else {
            ++k;
        }
    }
    inserirEspacoAposVirgula(saida);
    linha = saida;
}

bool recomporLinha(std::string& linha, bool mostrarErros) {
    std::vector<std::string> partes;
    std::string separadores;
    const int32_t ultima = separarPartesLinha(linha, partes, separadores);
    partes.resize(static_cast<size_t>(ultima) + 1);
    const std::string palavraAte = palavraChave(kw::MOVCONJ_ATE);
    const size_t n = partes.size();
    // The unfolded parts are built in one pass (inserting into the middle of
    // the parts would make many ranges quadratic).
    std::vector<std::string> unidas;
    unidas.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        if (i == 0 || i + 1 >= n || maiusculas(semBrancos(aparar(partes[i]))) != palavraAte) {
            unidas.push_back(partes[i]);
            continue;
        }
        std::string s = aparar(partes[i - 1]);
        std::string e = aparar(partes[i + 1]);
        std::string chave;
        std::string cauda;
        int64_t a = 0, b = 0;
        bool lidos = false;
        bool mostrar = mostrarErros;
        const size_t formaPerfil = maiusculas(s).find("(E");
        if (formaPerfil != std::string::npos) {
            mostrar = true;
            const size_t vs = s.find(',');
            const size_t ve = e.find(',');
            cauda = vs == std::string::npos ? std::string() : s.substr(vs);
            const std::string caudaFim = ve == std::string::npos ? std::string() : e.substr(ve);
            const size_t formaFim = maiusculas(e).find("(E");
            if (cauda == caudaFim && formaFim != std::string::npos) {
                chave = s.substr(0, formaPerfil + 2);
                lidos = lerInteiroIntervalo(s.substr(formaPerfil + 2), a) &&
                        lerInteiroIntervalo(e.substr(formaFim + 2), b);
            }
        } else {
            s = semBrancos(s);
            e = semBrancos(e);
            if (s.find('(') != std::string::npos && avaliarExpressao(s, true) != 0) return true;
            if (e.find('(') != std::string::npos && avaliarExpressao(e, true) != 0) return true;
            s = maiusculas(s);
            e = maiusculas(e);
            chave = s.substr(0, static_cast<size_t>(calcularTamanhoIdentificador(s)));
            if (e.compare(0, chave.size(), chave) == 0)
                lidos = lerInteiroIntervalo(s.substr(chave.size()), a) &&
                        lerInteiroIntervalo(e.substr(chave.size()), b);
        }
        const int64_t k = b > a ? b - a : a - b;
        // The whole line is bounded too: many ranges of a short line would
        // otherwise name more items than memory holds.
        const auto total = static_cast<int64_t>(unidas.size() + (n - i)) + k;
        if (!lidos || k > maiorIntervalo || total > maiorLinhaDesdobrada) {
            if (mostrar) reportarErro(erroDefinicao, linha, partes[i], "", true);
            return true;
        }
        const int64_t sentido = b > a ? 1 : -1;
        // k - 1 new items take the place of the keyword; k = 0 also drops the start.
        if (k == 0) unidas.pop_back();
        for (int64_t j = 1; j < k; ++j) unidas.push_back(chave + std::to_string(a + j * sentido) + cauda);
        // The end item follows as it is; it may itself start the next range.
        unidas.push_back(partes[++i]);
    }
    std::string saida;
    for (size_t j = 0; j < unidas.size(); ++j) {
        if (j > 0) saida += ", ";
        saida += unidas[j];
    }
    if (saida.rfind(", ", 0) == 0) saida.erase(0, 2);
    linha = saida;
    return false;
}

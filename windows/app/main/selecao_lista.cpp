// Selection lists on the sketch: the pick loop that builds a list, its
// marking, the window selection and the whole-part widening.
#include "windows/app/main/selecao_lista.h"

#include <utility>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "model/selecao.h"
#include "texts/texto.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/juncao.h"
#include "kernel/profiles/poligonos.h"
#include "language/intervalos.h"
#include "language/linha.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "texts/erros.h"
#include "texts/codigo_mensagem.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/view/ferramentas_vista.h"
#include "windows/view/previa_forma.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"
#include "statements/display/visibilidade.h"
#include "windows/app/main/estado_janela.h"

namespace {

constexpr CodigoMensagem mensagemElementoInexistente{1};

// A text of only blanks returns empty early, because `substr` throws when its start is `npos`.
std::string aparado(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

// The items of a list read as a program line: split at the commas outside
// parentheses and quotes, each trimmed.
std::vector<std::string> itensDaLista(const std::string& texto) {
    // The last item is pushed even when it is empty, so a list written ",P1,P2," yields four
    // items: an empty one, "P1", "P2" and an empty one. `definirPTE` relies on that leading empty
    // item.
    std::vector<std::string> itens;
    std::string atual;
    int profundidade = 0;
    bool aspas = false;
    for (char c : texto) {
        if (c == '"') aspas = !aspas;
        if (!aspas && c == '(') ++profundidade;
        // A stray closing parenthesis leaves the depth at 0. Below 0, the comma test would fail
        // and the rest of the text would stay one item.
        if (!aspas && c == ')' && profundidade > 0) --profundidade;
        if (c == ',' && profundidade == 0 && !aspas) {
            itens.push_back(aparado(atual));
            atual.clear();
        } else {
            atual += c;
        }
    }
    itens.push_back(aparado(atual));
    return itens;
}

// An item as its kind prefix (upper case) and the absolute value of its
// number (999999 when it has none).
struct Item {
    std::string prefixo;
    // Doubles as the mark for "no number": callers compare with 999999 rather than testing a flag.
    int64_t numero = 999999;
};

// Reads the leading letters, then drops one sign, then takes the rest as the number only if it is
// all digits and at most nine long. So "L-12" gives "L" and 12, while "(3,4)" gives an empty
// prefix and 999999, which is how a bare position is told from a numbered item.
Item lerItem(const std::string& texto) {
    Item i;
    size_t k = 0;
    while (k < texto.size() && std::isalpha(static_cast<unsigned char>(texto[k]))) ++k;
    i.prefixo = maiusculas(texto.substr(0, k));
    std::string resto = texto.substr(k);
    if (!resto.empty() && (resto[0] == '-' || resto[0] == '+')) resto = resto.substr(1);
    if (!resto.empty() && std::all_of(resto.begin(), resto.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) &&
        resto.size() < 10)
        i.numero = std::stoll(resto);
    return i;
}

// Needs `lista` to begin and end with a comma. The commas on both sides of the name keep "L1" from
// being found inside ",L12,".
bool listado(const std::string& lista, const std::string& nome) { return lista.find("," + nome + ",") != std::string::npos; }

void acrescentarMarca(const Elemento& e) {
    Perfil& r = perfilRealcado;
    // Entries beyond the active count are cut off first, so the pushed element lands exactly at
    // index `elementosAtivos` and not behind stale ones.
    r.elementos.resize(static_cast<size_t>(std::max(r.elementosAtivos, 0)));
    r.elementos.push_back(e);
    r.elementosAtivos = static_cast<int32_t>(r.elementos.size());
}

// A point is marked as a full circle around it, whose radius follows the view's `escala` instead
// of being a fixed length in the drawing.
Elemento aneisDaMarca(const Elemento& p) {
    Elemento c;
    c.tipo = tipoCirculo;
    c.numero = 1;
    c.x = p.x;
    c.y = p.y;
    c.raio = 4 * vistaEmUso().escala;
    c.inicio = 0;
    c.fim = doisPiSistema;
    return c;
}

// Adds object n of the kind the prefix names; false when n is beyond its
// table.
bool marcarItem(const SelecaoCroqui& selecao, const std::string& prefixo, int64_t n) {
    const Documento& d = documentoAtual;
    const auto dentro = [](int64_t k, size_t tamanho) { return k >= 0 && static_cast<size_t>(k) < tamanho; };
    if (prefixo == "PTE" || prefixo.empty()) {
        // An item without a number, such as a bare position in parentheses, has nothing to mark.
        // It counts as success so that the items after it are still marked.
        if (n >= 999999) return true;
        // A plain number refers to a notable point and "PTE" to an entry mark, the same spelling
        // `selecionarPorJanela` writes into the list.
        const std::vector<Elemento>& fonte = prefixo.empty() ? selecao.pontosNotaveis : selecao.marcasPontosEntrada;
        // Notable points and entry marks are counted from 1.
        if (!dentro(n - 1, fonte.size())) return false;
        acrescentarMarca(aneisDaMarca(fonte[static_cast<size_t>(n - 1)]));
        return true;
    }
    if (prefixo == palavraChave(kw::ELEM_P) || prefixo == palavraChave(kw::ELEM_L) ||
        prefixo == palavraChave(kw::ELEM_C)) {
        const TabelaElementos& t = prefixo == palavraChave(kw::ELEM_P)   ? d.tabelaPontos
                                         : prefixo == palavraChave(kw::ELEM_L) ? d.tabelaLinhas
                                                                               : d.tabelaCirculos;
        // A number inside the table may still belong to an empty slot, which is refused like one
        // beyond the end.
        if (!dentro(n, t.size()) || t[static_cast<size_t>(n)].tipo == tipoVazio) return false;
        acrescentarMarca(t[static_cast<size_t>(n)]);
        return true;
    }
    if (prefixo == palavraChave(kw::ELEM_PF)) {
        // Entry 0 is refused for profiles here, and for sets below, even though the index lies
        // within the table.
        if (!dentro(n, d.tabelaPerfis.size()) || n < 1) return false;
        const Perfil& p = std::as_const(d.tabelaPerfis)[static_cast<size_t>(n)];
        Perfil& r = perfilRealcado;
        for (int32_t i = 0; i < p.elementosAtivos && static_cast<size_t>(i) < p.elementos.size(); ++i) {
            acrescentarMarca(p.elementos[static_cast<size_t>(i)]);
            if (static_cast<size_t>(i) < p.auxiliares.size() && p.auxiliares[static_cast<size_t>(i)].tipo != tipoVazio) {
                // The auxiliary has to sit at the same index as its element in the highlight, not
                // at its index in the profile. With three marks already present, element 0 of the
                // profile goes to index 3 and so does its auxiliary.
                r.auxiliares.resize(static_cast<size_t>(r.elementosAtivos));
                r.auxiliares[static_cast<size_t>(r.elementosAtivos - 1)] = p.auxiliares[static_cast<size_t>(i)];
            }
        }
        // The highlight has one `flags` value for all its marks, so with several profiles in the
        // list the last one marked decides it.
        r.flags = p.flags;
        return true;
    }
    if (prefixo == palavraChave(kw::ELEM_CONJ)) {
        if (!dentro(n, d.tabelaConjuntos.size()) || n < 1) return false;
        const ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(n)];
        for (int32_t i = 0; i < c.numPontos && static_cast<size_t>(i) < c.pontos.size(); ++i)
            acrescentarMarca(c.pontos[static_cast<size_t>(i)]);
        return true;
    }
    // A prefix of no known kind is passed over without a mark and without stopping the caller's
    // loop.
    return true;
}

// The rectangle of a window selection.
struct Janela {
    double x0, y0, x1, y1;
    // Set when the first corner lies to the right of the second. `toma` then also accepts lines
    // and circles that are only partly inside.
    bool cruzada;
    bool contem(const Elemento& p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
    // Whether the element meets one of the four edges within both.
    bool corta(const Elemento& e) const {
        // The corners go round the rectangle in order, so corner k and corner k+1 bound one edge,
        // and the modulo closes the last edge back to the first corner.
        const Elemento cantos[] = {criarPontoXY(x0, y0), criarPontoXY(x1, y0), criarPontoXY(x1, y1),
                                   criarPontoXY(x0, y1)};
        for (int k = 0; k < 4; ++k) {
            Elemento lado;
            // An edge that cannot be built as a line is left out, and the remaining edges are
            // still tested.
            if (criarRetaPorDoisPontos(cantos[k], cantos[(k + 1) % 4], lado) != 0) continue;
            Elemento s1, s2;
            int32_t m = 0;
            double tol = 0;
            const int32_t n = calcularIntersecaoDeElementos(e, lado, s1, s2, m, tol, false);
            const int32_t ambos1 = mascaraS1EmA | mascaraS1EmB, ambos2 = mascaraS2EmA | mascaraS2EmB;
            // An intersection counts only when both of its bits are set, one for lying on the
            // element and one for lying on the edge. A crossing on the extension of either is
            // ignored. The second solution is looked at only when two were found.
            if ((n >= 1 && (m & ambos1) == ambos1) || (n >= 2 && (m & ambos2) == ambos2)) return true;
        }
        return false;
    }
    bool toma(const Elemento& e) const {
        Elemento a, b, m;
        switch (e.tipo) {
            case tipoPonto: return contem(e);
            case tipoReta:
                obterPontoDoElemento(1, e, a);
                obterPontoDoElemento(2, e, b);
                // In a crossing window one end inside is enough. The edge test adds the line that
                // passes right through with both ends outside.
                if (cruzada) return contem(b) || contem(a) || corta(e);
                return contem(a) && contem(b);
            case tipoCirculo:
                obterPontoDoElemento(1, e, a);
                obterPontoDoElemento(2, e, b);
                obterPontoDoElemento(3, e, m);
                if (cruzada) return contem(m) || corta(e);
                return contem(a) && contem(b) && contem(m);
            default: return false;
        }
    }
};

std::string nomePerfil(int32_t n) { return palavraChave(kw::ELEM_PF) + std::to_string(n); }

bool botaoPressionado(JanelaPrincipal& j, const char* chave) {
    plataforma::BarraFerramentas& barra = j.tb(8);
    const int i = barra.indice(chave);
    // Index 0 stands for a key the bar does not have, and such a button reads as not pressed. The
    // two helpers below do nothing in that case.
    return i && barra.valor(i);
}

void soltarBotao(JanelaPrincipal& j, const char* chave) {
    plataforma::BarraFerramentas& barra = j.tb(8);
    if (const int i = barra.indice(chave)) barra.definirValor(i, false);
}

void habilitarBotao(JanelaPrincipal& j, const char* chave, bool habilitar) {
    plataforma::BarraFerramentas& barra = j.tb(8);
    if (const int i = barra.indice(chave)) barra.definirHabilitado(i, habilitar);
}

// The lines and arcs chained end to end after `inicio`, appended in walking
// order; an element already listed ends the chain. False when it ended so.
void seguirCadeia(const Elemento& inicio, int32_t mascara, std::string& lista) {
    const Documento& d = documentoAtual;
    Elemento atual = inicio;
    bool acrescentou = true;
    while (acrescentou) {
        acrescentou = false;
        // The chain moves on as soon as a joining element is found, and the scan continues from
        // the same table position with the new element. Since a later element may join one stored
        // earlier, the passes repeat until a whole pass adds nothing.
        for (const TabelaElementos* tabela : {&d.tabelaLinhas, &d.tabelaCirculos}) {
            if (tabela == &d.tabelaLinhas && !(mascara & 2)) continue;
            if (tabela == &d.tabelaCirculos && !(mascara & 4)) continue;
            for (size_t i = 1; i < tabela->size(); ++i) {
                const Elemento& e = (*tabela)[i];
                if (e.tipo == tipoVazio || e.numero == 0 || !testarElementoVisivel(e)) continue;
                Elemento p1, p2;
                const int32_t r = calcularIntersecaoConcordancia(toleranciaSistema, atual, e, p1, p2);
                if (r != 1 && r != 2 && r != -1 && r != -2) continue;
                // This ends the walk on a closed contour: once it comes round to an element in the
                // list, it stops instead of circling forever. The caller must therefore have
                // listed the starting element already.
                if (listado(lista, e.nome)) return;
                atual = e;
                lista += e.nome + ",";
                // A negative result means the found element is turned round before the walk goes
                // on from it. Only the local copy is inverted, so the document's element keeps its
                // direction.
                if (r < 0) inverterElemento(atual);
                acrescentou = true;
            }
        }
    }
}

}  // namespace

void definirPTE(const SelecaoCroqui& selecao, std::string& texto, bool erros) {
    Perfil& r = perfilRealcado;
    r.flags = 0;
    // Marks are added to whatever the highlight already holds, so a caller that marks a changing
    // list must restore the highlight before each call, as `capturarLista` does.
    r.elementos.resize(static_cast<size_t>(std::max(r.elementosAtivos, 0)));
    r.auxiliares.resize(static_cast<size_t>(std::max(r.elementosAtivos, 1)));
    const std::vector<std::string> itens = itensDaLista(texto);
    const std::string ate = maiusculas(palavraChave(kw::MOVCONJ_ATE));
    // Starts at 1 because the list is expected to begin with a comma, which makes item 0 empty.
    // Without that comma the first object would not be marked.
    for (size_t k = 1; k < itens.size(); ++k) {
        if (itens[k].empty()) continue;
        const Item item = lerItem(itens[k]);
        bool certo = true;
        // The range word counts as such only when it stands alone, without a number. Between items
        // numbered 2 and 5 it marks 3 and 4, and 5 before 2 gives the same, as the lower number is
        // taken as the start.
        if (item.prefixo != ate || item.numero != 999999) {
            certo = marcarItem(selecao, item.prefixo, item.numero);
        } else if (k + 1 < itens.size() && k >= 2) {
            const Item antes = lerItem(itens[k - 1]), depois = lerItem(itens[k + 1]);
            // A range runs between two items of one kind; the ends are marked
            // as items of their own.
            if (antes.prefixo == depois.prefixo && antes.numero < 999999 && depois.numero < 999999)
                for (int64_t n = std::min(antes.numero, depois.numero) + 1; certo && n < std::max(antes.numero, depois.numero); ++n)
                    certo = marcarItem(selecao, antes.prefixo, n);
        }
        // The first item that does not exist ends the marking. Marks made before it stay, later
        // items get none, and with `erros` false nothing is reported.
        if (!certo) {
            if (erros) reportarErro(mensagemElementoInexistente, "", itens[k], "", true);
            break;
        }
    }
    if (r.elementosAtivos > 0) realceAtivo = 1;
    atualizarTela();
}

void selecionarPorJanela(const SelecaoCroqui& selecao, int32_t mascara, const Elemento& c1, const Elemento& c2,
                         std::string& lista) {
    // The corners may come in either order. From (10,0) and (2,5) the window runs from x 2 to 10
    // and y 0 to 5, and it is a crossing one because 10 > 2.
    const Janela w{std::min(c1.x, c2.x), std::min(c1.y, c2.y), std::max(c1.x, c2.x), std::max(c1.y, c2.y), c1.x > c2.x};
    const Documento& d = documentoAtual;
    // Finds are appended as a name plus a comma, so `lista` has to end with a comma on entry. The
    // positions are written from 1, as `marcarItem` reads them back.
    if (mascara & 128) {
        for (size_t i = 0; i < selecao.pontosNotaveis.size(); ++i)
            if (w.contem(selecao.pontosNotaveis[i])) lista += std::to_string(i + 1) + ",";
        for (size_t i = 0; i < selecao.marcasPontosEntrada.size(); ++i)
            if (w.contem(selecao.marcasPontosEntrada[i])) lista += "PTE" + std::to_string(i + 1) + ",";
    }
    const auto tabela = [&](const TabelaElementos& t, size_t primeiro) {
        for (size_t i = primeiro; i < t.size(); ++i) {
            const Elemento& e = t[i];
            if (e.tipo == tipoVazio || e.nome.empty() || !testarElementoSelecionavel(e)) continue;
            if (!listado(lista, e.nome) && w.toma(e)) lista += e.nome + ",";
        }
    };
    // Points of the table are offered only while there are no notable points.
    if ((mascara & 1) && selecao.pontosNotaveis.empty()) tabela(d.tabelaPontos, 0);
    if (mascara & 2) tabela(d.tabelaLinhas, 1);
    if (mascara & 4) tabela(d.tabelaCirculos, 1);
    if (mascara & 16)
        for (const auto [n, p] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil)) {
            if (p.elementosAtivos < 1 || maiusculas(p.nome) == "BLANK" || !testarPerfilSelecionavel(p)) continue;
            if (listado(lista, nomePerfil(n))) continue;
            // A profile is taken only when every active element is. In a crossing window each of
            // them may be only partly inside, but one untouched element still keeps the profile
            // out.
            bool todos = true;
            for (int32_t i = 0; i < p.elementosAtivos && todos; ++i) todos = w.toma(p.elementos[static_cast<size_t>(i)]);
            if (todos) lista += nomePerfil(n) + ",";
        }
    if (mascara & 32)
        for (int32_t n = 1; n <= d.maiorNumeroConjunto && static_cast<size_t>(n) < d.tabelaConjuntos.size(); ++n) {
            const ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(n)];
            if (c.numPontos < 1 || !testarConjuntoSelecionavel(c)) continue;
            const std::string nome = palavraChave(kw::ELEM_CONJ) + std::to_string(n);
            if (listado(lista, nome)) continue;
            bool todos = true;
            // The points of a set must all lie inside, whether the window is a crossing one or
            // not.
            for (int32_t i = 0; i < c.numPontos && todos; ++i) todos = w.contem(c.pontos[static_cast<size_t>(i)]);
            if (todos) lista += nome + ",";
        }
}

void completarPecasInteiras(std::string& lista) {
    std::string t;
    for (char c : lista)
        if (c != ' ') t += c;
    if (!t.empty() && t.front() == ',') t.erase(0, 1);
    if (!t.empty() && t.back() == ',') t.pop_back();
    if (t.empty()) {
        // An empty result is left without its comma, and `alargar` in `capturarLista` puts the ","
        // back.
        lista.clear();
        return;
    }
    const Documento& d = documentoAtual;
    // Bounded by the highest number in use as well as by the table's size, so each accepted number
    // can index the table directly.
    const int32_t total = std::min<int32_t>(d.maiorNumeroPerfil, static_cast<int32_t>(d.tabelaPerfis.size()) - 1);
    const auto valido = [&](int64_t n) { return n > 0 && n < 999999 && n <= total; };
    const auto folha = [&](int32_t n) { return maiusculas(d.tabelaPerfis[static_cast<size_t>(n)].nome) == "BLANK"; };
    std::vector<int32_t> itens;
    for (const std::string& s : itensDaLista(t)) {
        const Item i = lerItem(s);
        // Only the number is kept, not the kind prefix, so the list handed in is taken to name
        // profiles. The range word has no number and drops out here.
        if (valido(i.numero)) itens.push_back(static_cast<int32_t>(i.numero));
    }
    // The contours a pick may climb to or take in, in number order.
    std::vector<int32_t> contornos;
    for (const auto [n, p] : d.tabelaPerfis.faixa(1, total))
        if (p.elementosAtivos >= 1 && !folha(n)) contornos.push_back(n);
    // Each picked contour climbs to the outermost one around it; a profile
    // is never visited twice, so two identical outlines end the climb.
    const MemoriaContencao memoriaContencao;
    for (int32_t& item : itens) {
        std::vector<bool> visitado(contornos.size(), false);
        // The binary search works because `contornos` is in ascending order. Marking the pick
        // itself as visited keeps it from being tested against its own outline.
        const auto proprio = std::lower_bound(contornos.begin(), contornos.end(), item);
        if (proprio != contornos.end() && *proprio == item) visitado[static_cast<size_t>(proprio - contornos.begin())] = true;
        for (size_t c = 0; c < contornos.size();) {
            if (!visitado[c] && testarPoligonoDentroDePoligono(item, contornos[c])) {
                item = contornos[c];
                visitado[c] = true;
                // The scan restarts because the containment question is now asked for the new
                // contour. With 3 inside 2 inside 1, a pick of 3 moves to 1 at once, and the
                // restarted scan finds nothing around 1. Each climb marks one more contour as
                // visited, so the restarts are bounded by their count.
                c = 0;
                continue;
            }
            ++c;
        }
    }
    // Two picks inside the same outer contour both climb to it, and one entry is kept.
    std::vector<int32_t> unicos;
    for (int32_t n : itens)
        if (std::find(unicos.begin(), unicos.end(), n) == unicos.end()) unicos.push_back(n);
    // Fixed before the loop, which appends to `unicos`: the contours added below are contents and
    // are not searched for contents of their own. The growing vector is read by index because
    // `push_back` may move its storage.
    const size_t externos = unicos.size();
    for (size_t k = 0; k < externos; ++k) {
        // Copies are handed to the containment test, so the document's profiles stay untouched
        // whatever it does to its arguments.
        Perfil externo = std::as_const(d.tabelaPerfis)[static_cast<size_t>(unicos[k])];
        for (const int32_t j : contornos) {
            if (j == unicos[k]) continue;
            if (std::find(unicos.begin(), unicos.end(), j) != unicos.end()) continue;
            Perfil interno = std::as_const(d.tabelaPerfis)[static_cast<size_t>(j)];
            if (testarPerfilDentroDePerfil(interno, externo, false, true)) unicos.push_back(j);
        }
    }
    lista = ",";
    for (int32_t n : unicos) lista += nomePerfil(n) + ",";
}

namespace {

// capturarPosicaoMouse; `okTomaCursor` false: the confirm button with
// nothing listed ends the list empty instead of taking the object under the
// cursor, which nothing showed picked.
bool capturarLista(EstadoJanela& estado, int32_t& mascara, std::string& lista, ModoPrevia modo, bool posicoesLivres,
                   int32_t pecasInteiras, bool okTomaCursor) {
    lista.clear();
    if (!janelaPrincipalExiste()) return false;
    JanelaPrincipal& j = janelaPrincipal();
    // The caller's highlight is kept for two uses: each round starts from it, and it is put back
    // at the end, so the marks of the list last only as long as the picking.
    const Perfil salvo = perfilRealcado;
    const int32_t realceSalvo = realceAtivo;
    j.habilitarControlesCroqui(false);
    if (!estado.selecao.pontosNotaveisDoChamador) estado.selecao.pontosNotaveis.clear();
    habilitarBotao(j, "r28", true);
    estado.selecao.confirmadaPeloOk = false;
    // During the loop the list begins and ends with a comma, and "," alone means empty. `listado`,
    // `definirPTE` and the removal below depend on this form.
    std::string l = ",";
    bool confirmadoPeloOk = false;
    const auto alargar = [&] {
        if (pecasInteiras != 0) completarPecasInteiras(l);
        if (l.empty()) l = ",";
    };
    while (true) {
        // All marks are rebuilt from the list in each round, so an item taken out of the list also
        // loses its mark and the others are not marked twice.
        perfilRealcado = salvo;
        realceAtivo = realceSalvo;
        definirPTE(estado.selecao, l, false);
        referenciaSelecionada.clear();
        // A copy, because a cancelled request sets its mask to 0 while later rounds and the window
        // selection still need the original.
        int32_t m = mascara;
        // Only a window's corners are dragged: a single pick let go a few
        // pixels off is still one pick.
        j.arrastoFechaJanela = botaoPressionado(j, "r28");
        j.cantoSoltoPendente = false;
        const int32_t r = pedirSelecao(estado, m, modo);
        atualizarTela();
        // The confirm button ends the selection with what it holds; with
        // nothing chosen yet it takes the object under the cursor alone.
        const bool confirmado = estado.selecao.confirmadaPeloOk;
        if (botaoPressionado(j, "r28") && !confirmado) {
            if (r >= 0) {
                // Copied before the second corner is asked for, since that request puts its own
                // answer in the same cursor element.
                const Elemento canto1 = cursorElementos[1];
                Elemento canto2;
                bool temCanto2 = false;
                if (j.cantoSoltoPendente) {
                    // Dragged: let go before the second corner was asked.
                    j.cantoSoltoPendente = false;
                    atualizarCursorEsboco(estado.interacao, j.cantoSoltoX, j.cantoSoltoY);
                    canto2 = cursorElementos[0];
                    temCanto2 = true;
                } else {
                    // The second corner is asked with the rectangle from the
                    // first following the cursor; a drag ends it on release.
                    iniciarPreviaForma(canto1);
                    // With no kinds in the mask, the second corner is asked for as a mere
                    // position.
                    int32_t m2 = 0;
                    const int32_t r2 = pedirSelecao(estado, m2, ModoPrevia::retangulo);
                    encerrarPreviaForma();
                    temCanto2 = r2 >= 0;
                    canto2 = cursorElementos[1];
                }
                j.arrastoFechaJanela = false;
                if (temCanto2) {
                    selecionarPorJanela(estado.selecao, mascara, canto1, canto2, l);
                    alargar();
                } else {
                    atualizarTela();
                }
            }
            // One window is taken per press of "r28" unless "r27" holds it. A cancelled corner
            // does not end the list either: once "r28" is released, the next round asks for single
            // picks.
            if (!botaoPressionado(j, "r27")) soltarBotao(j, "r28");
            continue;
        }
        if (confirmado) {
            const std::string ref = referenciaSelecionada;
            if (okTomaCursor && l == "," && selecaoDeObjeto(r) && !ref.empty()) l = "," + ref + ",";
            confirmadoPeloOk = true;
            break;
        }
        // A profile or set is picked by its name without an element record:
        // a named pick counts as an object, a bare position is "(x, y)".
        const std::string ref = referenciaSelecionada;
        if (selecaoDeObjeto(r) || (r == 0 && posicoesLivres)) {
            // A pick without a reference, or one naming the origin in this spelling, adds nothing
            // and the user is asked again.
            if (ref.empty() || ref == "(X0,Y0,A0)") continue;
            const size_t p = l.find("," + ref + ",");
            if (p != std::string::npos) {
                // Picked again: out of the list, whole (a reference in
                // parentheses may hold commas).
                l.erase(p, ref.size() + 1);
                continue;
            }
            if (botaoPressionado(j, "r29")) {
                soltarBotao(j, "r29");
                // The range word goes in between the previous pick and this one, the order
                // `definirPTE` expects. The button is released first, so each press makes one
                // range.
                l += palavraChave(kw::MOVCONJ_ATE) + ",";
            }
            l += ref + ",";
            // The picked element is already in the list at this point, which `seguirCadeia` needs
            // to recognise a closed contour.
            if (botaoPressionado(j, "r27") && (elementoAtual.tipo == tipoReta || elementoAtual.tipo == tipoCirculo))
                seguirCadeia(elementoAtual, mascara, l);
            alargar();
            continue;
        }
        // Cancelling ends the loop but keeps what was picked so far. A bare position that is not
        // wanted falls through to here with 0, and the request is repeated.
        if (r < 0) break;
    }
    if (!l.empty() && l.front() == ',') l.erase(0, 1);
    if (!l.empty() && l.back() == ',') l.pop_back();
    inserirEspacoAposVirgula(l);
    normalizarLinha(l);
    lista = aparado(l);
    cursorElementos[0].tipo = 0;
    habilitarBotao(j, "r28", false);
    soltarBotao(j, "r30");
    soltarBotao(j, "r27");
    soltarBotao(j, "r28");
    estado.interacao.estadoRetangulo = 0;
    j.arrastoFechaJanela = false;
    j.cantoSoltoPendente = false;
    j.habilitarControlesCroqui(true);
    referenciaSelecionada.clear();
    estado.selecao.confirmadaPeloOk = false;
    perfilRealcado = salvo;
    realceAtivo = realceSalvo;
    atualizarTela();
    // Tells only how the list ended, not whether it holds anything: true is the confirm button,
    // false a cancel.
    return confirmadoPeloOk;
}

}  // namespace

bool capturarPosicaoMouse(EstadoJanela& estado, int32_t& mascara, std::string& lista, ModoPrevia modo,
                          bool posicoesLivres, int32_t pecasInteiras) {
    return capturarLista(estado, mascara, lista, modo, posicoesLivres, pecasInteiras, true);
}

bool capturarListaParaAgir(EstadoJanela& estado, int32_t mascara, std::string& lista, ModoPrevia modo,
                           CodigoMensagem nadaEscolhido, const std::function<bool(bool)>& semLista) {
    if (realceAtivo != 0 || perfilRealcado.elementosAtivos > 0) {
        // The old highlight is emptied before the first try, so `capturarLista` saves and restores
        // an empty one and only the picks of this tool are shown.
        perfilRealcado.elementosAtivos = 0;
        perfilRealcado.elementos.assign(1, Elemento{});
        realceAtivo = 0;
        redesenhar();
    }
    // Every try starts as the first: a window first (r28), a choice list at
    // every pick (r30), as the tool asked; the list releases both at its end.
    JanelaPrincipal* j = janelaPrincipalExiste() ? &janelaPrincipal() : nullptr;
    // Both switches are read before the first try, because `capturarLista` releases them when it
    // ends.
    const bool janelaPrimeiro = j && botaoPressionado(*j, "r28");
    const bool listarSempre = j && botaoPressionado(*j, "r30");
    for (bool primeira = true;; primeira = false) {
        if (!primeira && j) {
            plataforma::BarraFerramentas& barra = j->tb(8);
            if (const int i = barra.indice("r28")) barra.definirValor(i, janelaPrimeiro);
            if (const int i = barra.indice("r30")) barra.definirValor(i, listarSempre);
        }
        int32_t m = mascara;
        // What the tool acts on is what its list shows picked: the object
        // the pointer rests on when OK is pressed is shown picked by
        // nothing, and is no pick of the tool's.
        const bool porOk = capturarLista(estado, m, lista, modo, false, 0, false);
        // A list with something in it counts even when the picking ended by a cancel.
        if (!aparado(lista).empty()) return true;
        lista.clear();
        // With nothing listed, the caller's function may settle the matter itself. It is told
        // whether the confirm button ended the list, and true from it ends the command as
        // successful with `lista` empty.
        if (semLista && semLista(porOk)) return true;
        // A cancel gives up, and so does a missing main window, where `capturarLista` returns
        // false at once. Confirming with nothing picked shows the message and asks again, as often
        // as it happens.
        if (!porOk) return false;
        reportarErro(nadaEscolhido, "", "", "", true);
    }
}

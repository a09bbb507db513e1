// Picking on the sketch: the hit test at the cursor, the notable points, the
// intersection of two picks and the grid snap of picked coordinates.
#include "windows/view/selecao.h"

#include <utility>
#include <algorithm>
#include <cmath>

#include "kernel/geometry/formatacao.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "statements/output/linhas_iso.h"
#include "drawing/caneta.h"
#include "drawing/desenho.h"
#include "drawing/exibicao.h"
#include "model/angulos.h"
#include "model/vistas.h"
#include "platform/cores.h"
#include "drawing/percursos_vista.h"
#include "drawing/transformacoes.h"
#include "statements/display/visibilidade.h"

namespace {

// The mask is tested bit by bit, so the values must stay equal to those written into
// `mascaraTiposSelecao`; a mask of 5, for example, asks for points and circles.
constexpr int32_t bitPonto = 1, bitReta = 2, bitCirculo = 4, bitPerfil = 16, bitConjunto = 32, bitNotavel = 128,
                  bitPercurso = 256;

std::string maiusculas(std::string s) {
    // `std::toupper` is undefined for negative values, which a plain `char` can hold for accented
    // letters, hence the detour through `unsigned char`.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The number written after `palavra` in `nome` (upper-cased), or -1 when the
// word is not there or no number follows it.
int32_t numeroAposPalavra(const std::string& nome, const std::string& palavra) {
    // An empty word would be found at position 0 of any name, so it is turned away first.
    if (palavra.empty()) return -1;
    // Only the name is upper-cased here: `palavra` must arrive in upper case or it is not found.
    // With the word PF, "pf12(e3)" gives 12, while "pf(e3)" gives -1 because no digit follows the
    // word.
    const std::string n = maiusculas(nome);
    const size_t p = n.find(palavra);
    if (p == std::string::npos) return -1;
    size_t i = p + palavra.size();
    if (i >= n.size() || !std::isdigit(static_cast<unsigned char>(n[i]))) return -1;
    int64_t valor = 0;
    while (i < n.size() && std::isdigit(static_cast<unsigned char>(n[i])) && valor < 1000000000)
        valor = valor * 10 + (n[i++] - '0');
    return static_cast<int32_t>(valor);
}

// The search is case-sensitive and mixes cases: with the word PF the name must hold "PFt". The
// name therefore has to be passed as stored, not upper-cased.
bool ehPerfilDeTecnologia(const std::string& nome, const std::string& palavraPerfil) {
    return !palavraPerfil.empty() && nome.find(palavraPerfil + "t") != std::string::npos;
}

// The box of a line or circle (the whole circle for an arc): the cheap filter
// before an element is measured.
void caixaDoElemento(const Elemento& e, double& x1, double& y1, double& x2, double& y2) {
    if (e.tipo == tipoCirculo) {
        // The absolute value keeps x1 <= x2 and y1 <= y2 even for a negative radius.
        const double r = std::fabs(e.raio);
        x1 = e.x - r, x2 = e.x + r, y1 = e.y - r, y2 = e.y + r;
        return;
    }
    // For a line, the box spans its two end points, codes 1 and 2; it has no width when the line
    // is horizontal or vertical, and the filter in `testar` widens it by the tolerance.
    Elemento a, b;
    obterPontoDoElemento(1, e, a);
    obterPontoDoElemento(2, e, b);
    x1 = std::min(a.x, b.x), x2 = std::max(a.x, b.x), y1 = std::min(a.y, b.y), y2 = std::max(a.y, b.y);
}

// This decides what enters the list, not what can become the best candidate. An element of a
// profile tested for `bitPerfil` alone can win in `testar` while the list stays empty.
bool tipoDesejado(int32_t tipo, int32_t m) {
    return (tipo == tipoPonto && (m & (bitPonto | bitNotavel))) || (tipo == tipoReta && (m & bitReta)) ||
           (tipo == tipoCirculo && (m & bitCirculo));
}

// One run of the hit test: the best candidate so far and the list.
struct Busca {
    explicit Busca(SelecaoCroqui& s) : selecao(s) {}
    // The pick state the run fills.
    SelecaoCroqui& selecao;
    // The mask after `procurarElementosNoCursor` has widened it for the snap switches, so it can
    // hold more bits than `mascaraTiposSelecao`.
    int32_t m = 0;
    double t = 0;       // the tolerance
    // Starts equal to `t`, and `testar` only lowers it; a value still equal to `t` therefore means
    // that no candidate has been accepted.
    double b = 0;       // the best distance so far
    Elemento melhor;
    // With extended geometry an element may be hit beyond its drawn ends, so the box filter has to
    // be skipped.
    bool estendida = false;
    std::string palavraPerfil, palavraConjunto;

    // Measures one candidate against the cursor and does two separate things with it: it may
    // become `melhor`, under the stricter ranking rule, and it may join the list, if it is within
    // the tolerance and of a wanted kind. The order of the calls matters, because ties in the
    // ranking depend on it.
    void testar(Elemento c) {
        const Elemento& cursor = cursorElementos[0];
        // The reference already selected is passed over, so it cannot be found a second time.
        if (!referenciaSelecionada.empty() && c.nome == referenciaSelecionada) return;
        double d = 0;
        if (c.tipo == tipoPonto) {
            d = std::hypot(cursor.x - c.x, cursor.y - c.y);
        } else {
            if (c.tipo != tipoReta && c.tipo != tipoCirculo) return;
            // Written as a negated comparison so that a length that is not a number is rejected
            // along with elements too short to pick.
            if (!(calcularComprimentoDoElemento(c) > parametrosSistema.toleranciaGeometrica)) return;
            if (!estendida) {
                double x1, y1, x2, y2;
                caixaDoElemento(c, x1, y1, x2, y2);
                // The box is widened by the tolerance on each side: with t = 10, a line whose box
                // ends at x = 50 is still measured for a cursor at x = 60, but not at 61.
                if (!(x1 <= cursor.x + t && x2 >= cursor.x - t && y1 <= cursor.y + t && y2 >= cursor.y - t)) return;
            }
            if (!testarPontoNoElemento(parametrosSistema.toleranciaGeometrica, cursor, c, d, estendida)) {
                // Beside the drawn element only its ends count.
                Elemento a, e;
                obterPontoDoElemento(1, c, a);
                obterPontoDoElemento(2, c, e);
                const double da = calcularDistanciaEntrePontos(cursor, a), de = calcularDistanciaEntrePontos(cursor, e);
                // When both ends are within the tolerance the start wins, even if the end is
                // nearer.
                if (da < t) d = da;
                else if (de < t) d = de;
                else return;
            }
        }
        const double a = std::fabs(d);
        const bool doPerfil = c.nome.find("(e") != std::string::npos;
        // A name holding "(e" marks an element of a profile. Such an element may win anywhere
        // inside the tolerance but must be strictly nearer than the best so far; other candidates
        // must be within half the tolerance and also win a tie. With t = 10, a free line at 6 does
        // not become the best, a profile element at 6 does, a point at 4 then replaces it, and a
        // profile element at 4 does not displace that point.
        if ((!doPerfil && a < t / 2 && a <= b) || (doPerfil && a < t && a < b)) {
            melhor = c;
            b = a;
        }
        if (!(a < t)) return;
        if (tipoDesejado(c.tipo, m)) {
            Elemento l = c;
            // The list's copy gets the rounded distance as its mark, sign kept, for the later
            // sort. `melhor` was copied before this and keeps the mark the candidate came with,
            // which for profile elements is their index.
            l.marca = static_cast<int32_t>(std::nearbyint(d));
            selecao.listaSelecao.push_back(l);
            if (!selecao.botoesCaptura.listar) return;
            // With every find listed, the profile or set that owns the
            // element is offered too, once.
            const auto acrescentarDono = [&](int32_t bit, const std::string& palavra, bool perfil) {
                if (!(m & bit)) return;
                // The owner is worked out from the number in the element's name, so a name without
                // the word gives -1 and adds nothing.
                const int32_t n = numeroAposPalavra(c.nome, palavra);
                if (n < 1) return;
                std::string nome;
                if (perfil) {
                    if (n > documentoAtual.maiorNumeroPerfil ||
                        static_cast<size_t>(n) >= documentoAtual.tabelaPerfis.size())
                        return;
                    nome = documentoAtual.tabelaPerfis[static_cast<size_t>(n)].chave;
                } else {
                    if (n > documentoAtual.maiorNumeroConjunto ||
                        static_cast<size_t>(n) >= documentoAtual.tabelaConjuntos.size())
                        return;
                    nome = documentoAtual.tabelaConjuntos[static_cast<size_t>(n)].nome;
                }
                // Several elements of one profile can be within the tolerance; the name comparison
                // keeps their owner from being listed again.
                for (const Elemento& e : selecao.listaSelecao)
                    if (e.nome == nome) return;
                // The owner is a copy of the listed element under another name. It shares the
                // element's mark, so the stable sort leaves it behind that element.
                Elemento dono = l;
                dono.nome = nome;
                selecao.listaSelecao.push_back(dono);
            };
            acrescentarDono(bitPerfil, palavraPerfil, true);
            acrescentarDono(bitConjunto, palavraConjunto, false);
        }
    }
};

void adicionarPontoNotavel(SelecaoCroqui& selecao, double x, double y, const std::string& nome) {
    Elemento p;
    p.tipo = tipoPonto;
    p.x = x;
    p.y = y;
    p.nome = nome;
    // Points outside the view are dropped here, so `procurarPontosNotaveis` does not offer
    // anything that cannot be seen.
    if (!testarElementoNaVista(p)) return;
    selecao.pontosNotaveis.push_back(p);
}

bool participa(const Elemento& e) {
    return e.marca >= 0 && e.numero != 0 && e.tipo != tipoVazio && noArvoreMarcado(e.nome) && testarElementoNaVista(e);
}

// An intersection counts when it lies on both elements within `tol`; the measured distance itself
// is not used.
bool naSolucao(double tol, const Elemento& p, const Elemento& a, const Elemento& b) {
    double d = 0;
    return testarPontoNoElemento(tol, p, a, d) && testarPontoNoElemento(tol, p, b, d);
}

void intersectar(SelecaoCroqui& selecao, const Elemento& a, const Elemento& b, double tol) {
    Elemento s1, s2;
    int32_t mascara = 0;
    // A copy is passed to the calculation, so `tol` keeps its value for the checks that follow.
    double t = tol;
    const int32_t n = calcularIntersecaoDeElementos(a, b, s1, s2, mascara, t, true);
    if (n < 1) return;
    if (naSolucao(tol, s1, a, b)) adicionarPontoNotavel(selecao, s1.x, s1.y, "(i," + a.nome + "," + b.nome + ")");
    // Two lines meet in one point at most, so a second solution is looked at only when a circle
    // takes part.
    if (n < 2 || (a.tipo != tipoCirculo && b.tipo != tipoCirculo)) return;
    // Solutions no further apart than the tolerance, as where a line touches a circle, count as
    // one point and give one entry.
    if (!(calcularDistanciaEntrePontos(s1, s2) > tol) || !naSolucao(tol, s2, a, b)) return;
    // The second solution needs a name of its own. For a line l1 and a circle c2 the two are
    // "(i,l1,c2)" and "(i,-l1,c2)"; for circles c1 and c2 they are "(i,c1,c2)" and "(i,c2,c1)".
    // This relies on the line being passed as `a`, which `procurarPontosNotaveis` does.
    adicionarPontoNotavel(selecao, s2.x, s2.y,
                          a.tipo == tipoReta ? "(i,-" + a.nome + "," + b.nome + ")"
                                             : "(i," + b.nome + "," + a.nome + ")");
}

double arredondarNaGrade(double valor, double passo) {
    // The check on the step avoids a division by zero. With a step of 5, 7.4 becomes 5, since 7.4
    // / 5 = 1.48 rounds to 1.
    if (botoesExibicao.grade && passo > 0 && std::isfinite(passo)) return std::nearbyint(valor / passo) * passo;
    // The clamp keeps the scale between 1 and 1e12, so a negative number of decimals rounds to
    // whole numbers. With 2 decimals, 3.14159 becomes 314 / 100 = 3.14.
    const double escala = std::pow(10.0, std::clamp(casasDecimais, 0, 12));
    return std::nearbyint(valor * escala) / escala;
}

}  // namespace

// Assigning a fresh record also resets the snap switches, the kind mask and the offered entry
// points, not just the last results.
void limparEstadoSelecao(SelecaoCroqui& selecao) { selecao = SelecaoCroqui{}; }

// Runs the candidates through one `Busca` in a fixed order: entry marks, points, notable points,
// then lines, circles, sets and profiles, then origins and tool paths. Afterwards it resolves the
// best candidate to its path, profile or set. Besides filling `selecao`, it can overwrite the name
// of `cursorElementos[0]` with the owner's name, so the cursor record is an output as well as an
// input.
bool procurarElementosNoCursor(SelecaoCroqui& selecao) {
    selecao.elementosSobCursor.clear();
    selecao.listaSelecao.clear();
    selecao.elementosEscolhidos.clear();
    const BotoesCaptura& be = selecao.botoesCaptura;
    Busca busca(selecao);
    // With `macro` pressed the mask is empty, which leaves the entry marks as the sole candidates:
    // they are tested whatever the mask. They can then become the best candidate, but are not
    // listed.
    int32_t m = be.macro ? 0 : selecao.mascaraTiposSelecao;
    // A snap point is taken from an element, so the element itself must be hit. A mask of 1
    // becomes 7 with `medio` pressed and 5 with `centro` alone. The change stays in the local `m`.
    if (m & bitPonto) {
        if (be.pontoNaLinha || be.extremo || be.medio || be.intersecao) m |= bitReta | bitCirculo;
        if (be.centro || be.quadrante) m |= bitCirculo;
    }
    busca.m = m;
    busca.t = busca.b = toleranciaSelecao;
    busca.estendida = botoesExibicao.geometriaEstendida;
    // Both words are upper-cased because `numeroAposPalavra` compares them with an upper-cased
    // name.
    busca.palavraPerfil = maiusculas(palavraChave(kw::ELEM_PF));
    busca.palavraConjunto = maiusculas(palavraChave(kw::ELEM_CONJ));
    const double t = busca.t;
    const Documento& d = documentoAtual;
    const Elemento& cursor = cursorElementos[0];
    // Gives the exclusive upper bound of a loop, limited by the table's real size: a count of 3 in
    // a table of 10 gives 4, so indices 1 to 3 are visited. A negative count gives at most 1,
    // which leaves a loop starting at 1 empty.
    const auto ate = [](int32_t n, size_t tamanho) { return std::min(static_cast<size_t>(std::max(n, 0)) + 1, tamanho); };
    // When this block is skipped `busca.b` stays equal to the tolerance, so the function ends by
    // returning false.
    if (!be.xyNotaveis && t > 0) {
        for (const Elemento& p : selecao.marcasPontosEntrada) busca.testar(p);
        if ((m & bitPonto) && noArvoreMarcado("p"))
            for (size_t i = 1; i < ate(d.numPontos, d.tabelaPontos.size()); ++i)
                if (d.tabelaPontos[i].tipo == tipoPonto && testarElementoSelecionavel(d.tabelaPontos[i]))
                    busca.testar(d.tabelaPontos[i]);
        if (m & (bitPonto | bitNotavel))
            for (const Elemento& p : selecao.pontosNotaveis) busca.testar(p);
        // A point within half the tolerance takes precedence: the elements it lies on are not
        // searched, so a nearer line cannot displace it. With `listar` pressed they are searched
        // regardless, as every find is wanted.
        if (be.listar || busca.b > t / 2) {
            if ((m & bitReta) && noArvoreMarcado("l"))
                for (size_t i = 1; i < ate(d.numLinhas, d.tabelaLinhas.size()); ++i)
                    if (d.tabelaLinhas[i].tipo != tipoVazio && testarElementoSelecionavel(d.tabelaLinhas[i]))
                        busca.testar(d.tabelaLinhas[i]);
            if ((m & bitCirculo) && noArvoreMarcado("c"))
                for (size_t i = 1; i < ate(d.numCirculos, d.tabelaCirculos.size()); ++i)
                    if (d.tabelaCirculos[i].tipo == tipoCirculo && testarElementoSelecionavel(d.tabelaCirculos[i]))
                        busca.testar(d.tabelaCirculos[i]);
            if ((m & (bitPonto | bitConjunto)) && noArvoreMarcado("cnj"))
                for (size_t i = 1; i < ate(d.maiorNumeroConjunto, d.tabelaConjuntos.size()); ++i) {
                    const ConjuntoPontos& c = d.tabelaConjuntos[i];
                    if (c.numPontos < 1 || !testarConjuntoSelecionavel(c)) continue;
                    // The stored count is limited by the vector's size, so a count that is too
                    // large does not read past its end.
                    const size_t n = std::min(static_cast<size_t>(c.numPontos), c.pontos.size());
                    for (size_t k = 0; k < n; ++k) busca.testar(c.pontos[k]);
                }
            if ((m & (bitPonto | bitReta | bitCirculo | bitPerfil)) && noArvoreMarcado("pf"))
                for (const auto [i, p] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil)) {
                    if (p.chave.empty() || p.elementosAtivos < 1 || !testarPerfilSelecionavel(p)) continue;
                    if (!noArvoreMarcado(p.chave)) continue;
                    // This box check applies with extended geometry too: a profile's element is
                    // not hit on its extension far away from the profile's own box.
                    if (!(p.xMin <= cursor.x + t && p.xMax >= cursor.x - t && p.yMin <= cursor.y + t &&
                          p.yMax >= cursor.y - t))
                        continue;
                    const size_t n = std::min(static_cast<size_t>(p.elementosAtivos), p.elementos.size());
                    for (size_t k = 0; k < n; ++k) {
                        const Elemento& e = p.elementos[k];
                        // When whole profiles are wanted an element of any kind will do, since it
                        // merely leads to its owner; otherwise its own kind must be wanted.
                        const bool quer = (m & bitPerfil) || (e.tipo == tipoPonto && (m & bitPonto)) ||
                                          (e.tipo == tipoReta && (m & bitReta)) ||
                                          (e.tipo == tipoCirculo && (m & bitCirculo));
                        if (!quer) continue;
                        Elemento c = e;
                        // The index within the profile travels in the mark of the copy. It
                        // survives in `busca.melhor` and ends up as the mark of the result below.
                        c.marca = static_cast<int32_t>(k);
                        busca.testar(c);
                    }
                }
        }
        // The origins, the absolute zero among them, are points to pick
        // where nothing else lies within the tolerance: each is named by
        // its coordinates, so origins on one spot are one candidate.
        if (busca.b == t && (m & bitPonto))
            for (size_t i = 0; i < ate(d.maiorNumeroOrigem, d.tabelaOrigens.size()); ++i) {
                const auto mesmoLugar = [&d, i](size_t k) {
                    return d.tabelaOrigens[k].x == d.tabelaOrigens[i].x && d.tabelaOrigens[k].y == d.tabelaOrigens[i].y;
                };
                bool repetida = false;
                // Comparing with the earlier origins alone keeps the first of several on one spot
                // and drops the rest.
                for (size_t k = 0; k < i && !repetida; ++k) repetida = mesmoLugar(k);
                if (repetida) continue;
                Elemento o = d.tabelaOrigens[i];
                o.tipo = tipoPonto;
                o.nome = formatarPontoDoElemento(o);
                busca.testar(o);
            }
        // Tool paths do not go through `testar`: the search is handed the best distance and the
        // best element, not the list, so a path found here is picked up from `busca.melhor` below.
        if ((m & bitPercurso) && noArvoreMarcado("tec")) procurarPercursoNoCursor(busca.b, busca.melhor);
    }
    // The list can hold candidates even now, such as a free line between half and the full
    // tolerance. They were not accepted, so the list is emptied to agree with the false result.
    if (!(busca.b < t)) {
        selecao.listaSelecao.clear();
        return false;
    }
    // Marks are signed, so absolute values are compared. Equal rounded distances keep the order of
    // the search, which puts points ahead of lines and lines ahead of circles.
    std::stable_sort(selecao.listaSelecao.begin(), selecao.listaSelecao.end(),
                     [](const Elemento& a, const Elemento& b) { return std::abs(a.marca) < std::abs(b.marca); });
    // There must be one entry, even a blank one, because the list can be empty when just a profile
    // or tool path was wanted and the code below writes to entry 0.
    selecao.elementosSobCursor.assign(1, selecao.listaSelecao.empty() ? Elemento{} : selecao.listaSelecao[0]);
    selecao.perfilSobCursor.marca = -1;
    const Elemento& melhor = busca.melhor;
    const std::string nome = maiusculas(melhor.nome);
    // The owner comes from `melhor`, not from the first list entry; the two can differ. Its name
    // is passed with its case unchanged because the test looks for a small t.
    if (ehPerfilDeTecnologia(melhor.nome, busca.palavraPerfil)) {
        // For a tool path the mark is its index in `estadoSaidaNC.percursos`, so it is checked
        // against both ends of the range before use.
        if ((m & bitPercurso) && melhor.marca >= 0 && static_cast<size_t>(melhor.marca) < estadoSaidaNC.percursos.size()) {
            const PercursoFerramenta& percurso = estadoSaidaNC.percursos[static_cast<size_t>(melhor.marca)];
            // The assignment replaces the whole record; the colour already in it is saved and put
            // back.
            const int32_t cor = selecao.perfilSobCursor.cor;
            selecao.perfilSobCursor = percurso.perfil();
            selecao.perfilSobCursor.cor = cor;
            selecao.perfilSobCursor.marca = -1;
            cursorElementos[0].nome = percurso.chave;
            cursorElementos[0].definicao = melhor.definicao;
            selecao.elementosSobCursor[0].nome = percurso.chave;
        }
    } else if (const int32_t n = numeroAposPalavra(nome, busca.palavraPerfil);
               (m & bitPerfil) && n >= 1 && n <= d.maiorNumeroPerfil &&
               static_cast<size_t>(n) < d.tabelaPerfis.size()) {
        const int32_t cor = selecao.perfilSobCursor.cor;
        selecao.perfilSobCursor = d.tabelaPerfis[static_cast<size_t>(n)];
        selecao.perfilSobCursor.cor = cor;
        selecao.perfilSobCursor.marca = -1;
        cursorElementos[0].nome = selecao.perfilSobCursor.chave;
        selecao.elementosSobCursor[0].nome = selecao.perfilSobCursor.chave;
        // For a hit from the profile loop this is the index of the element that was hit, so the
        // exact element stays known although the name is now the profile's.
        selecao.elementosSobCursor[0].marca = melhor.marca;
    }
    // This is a separate test, not a branch of the one above. For a set, the single result is
    // replaced by the points of the set, the first of which takes the set's name.
    if (const int32_t n = numeroAposPalavra(nome, busca.palavraConjunto);
        (m & bitConjunto) && n >= 1 && n <= d.maiorNumeroConjunto &&
        static_cast<size_t>(n) < d.tabelaConjuntos.size()) {
        const ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(n)];
        const size_t total = std::min(static_cast<size_t>(std::max(c.numPontos, 0)), c.pontos.size());
        // An empty set leaves the earlier result in place, since there would be no entry 0 to
        // name.
        if (total > 0) {
            selecao.elementosSobCursor.assign(c.pontos.begin(), c.pontos.begin() + static_cast<std::ptrdiff_t>(total));
            selecao.elementosSobCursor[0].nome = c.nome;
            cursorElementos[0].nome = c.nome;
        }
    }
    return true;
}

void procurarPontosNotaveis(SelecaoCroqui& selecao, const std::string& modos, double& tolerancia) {
    // The caller's variable is changed too, and this happens before the early return for "*".
    if (tolerancia == valorAusente) tolerancia = parametrosSistema.toleranciaGeometrica;
    selecao.pontosNotaveis.clear();
    if (modos == "*") return;
    // Codes may be written together, such as "pspm" for intersections and middles: each starts
    // with p and has no other p, so no false code arises where two meet.
    const auto quer = [&modos](const char* codigo) { return modos.empty() || modos.find(codigo) != std::string::npos; };
    const Documento& d = documentoAtual;
    // The pointers refer to the document's own tables, so those tables must not grow or shrink
    // until the function ends.
    std::vector<const Elemento*> linhas, circulos;
    const bool grupoL = noArvoreMarcado("l"), grupoC = noArvoreMarcado("c");
    if (grupoL)
        for (size_t i = 1; i <= static_cast<size_t>(std::max(d.numLinhas, 0)) && i < d.tabelaLinhas.size(); ++i)
            if (d.tabelaLinhas[i].tipo == tipoReta && participa(d.tabelaLinhas[i])) linhas.push_back(&d.tabelaLinhas[i]);
    if (grupoC)
        for (size_t i = 1; i <= static_cast<size_t>(std::max(d.numCirculos, 0)) && i < d.tabelaCirculos.size(); ++i)
            if (d.tabelaCirculos[i].tipo == tipoCirculo && participa(d.tabelaCirculos[i]))
                circulos.push_back(&d.tabelaCirculos[i]);
    if (quer("ps")) {
        // Each pair is taken once, with the line first whenever there is one, as the names in
        // `intersectar` require. Three lines and two circles make 3 + 6 + 1 = 10 pairs.
        for (size_t i = 0; i < linhas.size(); ++i) {
            for (size_t j = i + 1; j < linhas.size(); ++j) intersectar(selecao, *linhas[i], *linhas[j], tolerancia);
            for (const Elemento* c : circulos) intersectar(selecao, *linhas[i], *c, tolerancia);
        }
        for (size_t i = 0; i < circulos.size(); ++i)
            for (size_t j = i + 1; j < circulos.size(); ++j) intersectar(selecao, *circulos[i], *circulos[j], tolerancia);
    }
    const auto pontosDoElemento = [&](const Elemento& e) {
        Elemento p;
        // The comma operator guarantees that `p` is filled before its coordinates and name are
        // read.
        if (quer("pi")) obterPontoDoElemento(1, e, p), adicionarPontoNotavel(selecao, p.x, p.y, p.nome);
        if (quer("pe")) obterPontoDoElemento(2, e, p), adicionarPontoNotavel(selecao, p.x, p.y, p.nome);
        if (quer("pm")) obterPontoDoElemento(3, e, p), adicionarPontoNotavel(selecao, p.x, p.y, p.nome);
    };
    for (const Elemento* l : linhas) pontosDoElemento(*l);
    for (const Elemento* c : circulos) {
        pontosDoElemento(*c);
        if (quer("pc")) adicionarPontoNotavel(selecao, c->x, c->y, "(pc," + c->nome + ")");
        if (quer("pt")) {
            const double r = std::fabs(c->raio);
            // The points go counter-clockwise from the right: for centre (10, 5) and radius 2, t0
            // is (12, 5), t1 (10, 7), t2 (8, 5) and t3 (10, 3).
            const double qx[] = {c->x + r, c->x, c->x - r, c->x}, qy[] = {c->y, c->y + r, c->y, c->y - r};
            for (int k = 0; k < 4; ++k) {
                Elemento p;
                p.tipo = tipoPonto;
                p.x = qx[k];
                p.y = qy[k];
                double dist = 0;
                // On an arc, a quadrant point may fall in the open part of the circle; the test
                // leaves it out.
                if (testarPontoNoElemento(0, p, *c, dist))
                    adicionarPontoNotavel(selecao, qx[k], qy[k], "(t" + std::to_string(k) + "," + c->nome + ")");
            }
        }
    }
}

void procurarPontosNotaveisPerfis(SelecaoCroqui& selecao, const std::string& nomes) {
    selecao.pontosNotaveis.clear();
    const std::string lista = maiusculas(nomes);
    const Documento& d = documentoAtual;
    // Adds the point directly, not through `adicionarPontoNotavel`, so the view test there does
    // not apply.
    const auto acrescentar = [&selecao](const Elemento& p, const std::string& nome) {
        Elemento n;
        n.tipo = tipoPonto;
        n.x = p.x;
        n.y = p.y;
        n.nome = nome;
        selecao.pontosNotaveis.push_back(n);
    };
    for (const auto [i, perfil] : std::as_const(d.tabelaPerfis).faixa(1, d.maiorNumeroPerfil)) {
        const size_t n = std::min(static_cast<size_t>(std::max(perfil.elementosAtivos, 0)), perfil.elementos.size());
        if (n < 1 || perfil.chave.empty() || lista.find(maiusculas(perfil.chave)) == std::string::npos) continue;
        // A leading point (a start given apart) is no element of the outline.
        const size_t k0 = perfil.elementos[0].tipo == tipoPonto ? 1 : 0;
        // A profile holding nothing but its start point has no outline to take points from.
        if (k0 >= n) continue;
        Elemento p;
        obterPontoDoElemento(1, perfil.elementos[k0], p);
        // The start is added for the first element alone; on a connected outline each later start
        // is the end of the element before.
        acrescentar(p, "(pi," + perfil.elementos[k0].nome + ")");
        for (size_t k = k0; k < n; ++k) {
            const Elemento& e = perfil.elementos[k];
            if (e.tipo != tipoReta && e.tipo != tipoCirculo) continue;
            obterPontoDoElemento(3, e, p);
            acrescentar(p, "(pm," + e.nome + ")");
            obterPontoDoElemento(2, e, p);
            acrescentar(p, "(pe," + e.nome + ")");
            if (e.tipo != tipoCirculo) continue;
            const double r = std::fabs(e.raio);
            const double qx[] = {e.x + r, e.x, e.x - r, e.x}, qy[] = {e.y, e.y + r, e.y, e.y - r};
            for (int q = 0; q < 4; ++q) {
                Elemento t;
                t.tipo = tipoPonto;
                t.x = qx[q];
                t.y = qy[q];
                double dist = 0;
                if (testarPontoNoElemento(0, t, e, dist)) acrescentar(t, "(t" + std::to_string(q) + "," + e.nome + ")");
            }
        }
    }
}

int32_t calcularIntersecaoSelecionada(const Elemento& e1, const Elemento& e2, Elemento& s1, Elemento& s2) {
    int32_t mascara = 0;
    double tol = 0;
    const int32_t n = calcularIntersecaoDeElementos(e1, e2, s1, s2, mascara, tol, true);
    if (n < 1) return 0;
    s1.tipo = tipoPonto;
    s1.nome = "(i," + e1.nome + "," + e2.nome + ")";
    // `s2` is named even when there is one solution, but it becomes a point only with two. Callers
    // must go by the return value before using it.
    s2.nome = e1.tipo == tipoReta ? "(i,-" + e1.nome + "," + e2.nome + ")" : "(i,-" + e2.nome + "," + e1.nome + ")";
    if (n < 2) return 1;
    s2.tipo = tipoPonto;
    // Solutions 0.0005 apart give 1, so a tangent point is not offered twice.
    return calcularDistanciaEntrePontos(s1, s2) > 0.001 ? 3 : 1;
}

// The step is converted before rounding: a step of 1 with a unit factor of 25.4 turns 60 into
// 50.8, as 60 / 25.4 = 2.36 rounds to 2.
double arredondarXNaGrade(double x) { return arredondarNaGrade(x, parametrosSistema.passoGradeX * parametrosSistema.fatorUnidade); }

double arredondarYNaGrade(double y) {
    return arredondarNaGrade(y, parametrosSistema.passoGradeY * parametrosSistema.fatorUnidade *
                                    parametrosSistema.fatorRaioDiametro);
}

namespace {

// The notable points offered to a pick, each as a point mark in the
// selection colour (the pen stays in that colour), on the shown image only.
void desenharPontosNotaveis(const SelecaoCroqui& selecao) {
    plataforma::Superficie* s = contextoDesenho().superficie;
    // Returning before the surface's redraw state is changed means there is nothing to restore on
    // this path.
    if (!s || selecao.pontosNotaveis.empty()) return;
    const bool antes = s->autoRedraw();
    s->definirAutoRedraw(false);
    contextoDesenho().corCaneta = parametrosSistema.coresSistema[8];
    aplicarCaneta(1);
    for (const Elemento& p : selecao.pontosNotaveis) desenharElementoPonto(p);
    s->definirAutoRedraw(antes);
}

// The candidate entry points of a move of entry points: two rings about
// each, drawn over the shown image with the selection marks.
void desenharMarcasPontosEntrada(const SelecaoCroqui& selecao) {
    // The ring radii are multiplied by the view's scale, so they follow the zoom.
    const double escala = vistaEmUso().escala;
    for (const Elemento& p : selecao.marcasPontosEntrada) {
        // A candidate still offered is ringed in cyan, the others in red,
        // each with a red ring inside.
        contextoDesenho().larguraCaneta = 2;
        contextoDesenho().corCaneta = p.marca != 0 ? plataforma::corRGB(0, 255, 255) : plataforma::corRGB(255, 0, 0);
        aplicarCaneta(1);
        desenharArco(p.x, p.y, 0, 6 * escala, 0, doisPiSistema);
        contextoDesenho().corCaneta = plataforma::corRGB(255, 0, 0);
        // The pen has to be applied again after the colour change, before the inner ring is drawn.
        aplicarCaneta(1);
        desenharArco(p.x, p.y, 0, 4 * escala, 0, doisPiSistema);
    }
}

}  // namespace

void desenharMarcasDaSelecao(const SelecaoCroqui& selecao) {
    // Notable points may still be stored after a pick ends, so they are drawn only while one
    // waits. The entry marks need no such test: their list is empty when the move tool is not
    // running.
    if (selecao.selecaoEmCurso) desenharPontosNotaveis(selecao);
    desenharMarcasPontosEntrada(selecao);
}

// The PCPF statement and the ordering of points along an element.
#include "statements/profiles/pontos_perfis.h"

#include <cctype>
#include <cmath>
#include <string>

#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/nucleo_projecoes.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "language/funcoes_formula.h"
#include "vocabulary/palavras_chave.h"
#include "kernel/profiles/pecas_elemento.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

// Splits the elements of profiles at given points and at crossings with given lines, then makes
// each changed profile begin and end at one inserted point. executarPCPF first collects and checks
// all arguments; inserirPontos then builds a new element list for one profile,
// removerPontosConsecutivos merges doubled points, and the list is rotated before it is stored.
// The three steps share the mark marcaPrimeiro: it is set on one candidate, handed on when points
// are merged, and cleared once the new start has been found.
constexpr CodigoMensagem mensagemElementoInexistente{1};
constexpr CodigoMensagem mensagemPerfilInexistente{61};
constexpr CodigoMensagem mensagemErroSintaxe{113};
// Serves as the limit for an insertion at an element's end, for merging the two ends of a list,
// and as the starting tolerance of the intersections.
constexpr double toleranciaPonto = 0.001;
// The mark of the first point inserted into a profile while the statement runs.
constexpr int32_t marcaPrimeiro = 999999;

// Measured in the plane; only x and y count.
double distancia(const Elemento& a, const Elemento& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A point token names element k of profile n when its text holds "E" k ",PF" n
// with no further digit after n (so E2,PF12 does not name E2,PF1).
bool nomeiaElemento(const std::string& texto, int32_t k, int32_t n) {
    const std::string procura = "E" + std::to_string(k) + ",PF" + std::to_string(n);
    // A rejected match does not end the search, since a valid name may follow later in the text.
    // An E directly after a digit, as in "1E2,PF1", is not taken as an element name.
    for (size_t p = texto.find(procura); p != std::string::npos; p = texto.find(procura, p + 1)) {
        const size_t fim = p + procura.size();
        const bool digitoAntes = p > 0 && std::isdigit(static_cast<unsigned char>(texto[p - 1]));
        const bool digitoDepois = fim < texto.size() && std::isdigit(static_cast<unsigned char>(texto[fim]));
        if (!digitoAntes && !digitoDepois) return true;
    }
    return false;
}

struct PontoDado {
    std::string texto;  // upper-cased, blanks removed
    Elemento ponto;
};

// nomeiaElemento searches for an exact upper-case text without blanks, so "e2, pf1" has to become
// "E2,PF1" first.
std::string normalizar(const std::string& t) {
    std::string r;
    for (char c : t)
        if (c != ' ' && c != '\t') r += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// The new element list of one profile.
std::vector<Elemento> inserirPontos(const Perfil& p, int32_t n, const std::vector<PontoDado>& pontos,
                                    const std::vector<Elemento>& retas, bool eliminar, bool& inserido) {
    // Elements are numbered by their place in the stored list, k + 1, and dropped points still
    // count: in the list point, line, line the second line is E3 even when the point is
    // eliminated.
    std::vector<Elemento> lista;
    bool primeiroArmado = true;
    for (int32_t k = 0; k < p.elementosAtivos; ++k) {
        const Elemento& e = p.elementos[static_cast<size_t>(k)];
        if (eliminar && e.tipo < tipoReta) continue;
        if (!elementoComComprimento(e)) {
            lista.push_back(e);
            continue;
        }
        std::vector<Elemento> candidatos;
        for (const PontoDado& d : pontos)
            if (nomeiaElemento(d.texto, k + 1, n)) candidatos.push_back(d.ponto);
        for (const Elemento& reta : retas) {
            Elemento s1, s2;
            int32_t mascara = 0;
            double tol = toleranciaPonto;
            const int32_t solucoes = calcularIntersecaoDeElementos(e, reta, s1, s2, mascara, tol, false);
            const int32_t ambos1 = mascaraS1EmA | mascaraS1EmB, ambos2 = mascaraS2EmA | mascaraS2EmB;
            // A line gives at most one candidate per element: the first solution if both of its
            // mask bits are set, otherwise the second under the same condition.
            if (solucoes >= 1 && (mascara & ambos1) == ambos1)
                candidatos.push_back(s1);
            else if (solucoes >= 2 && (mascara & ambos2) == ambos2)
                candidatos.push_back(s2);
        }
        for (Elemento& c : candidatos) {
            c.tipo = tipoPonto;
            c.numero = 0;
            c.marca = 0;
            c.inicio = 0;
            c.fim = 0;
        }
        // The mark is given before sorting, so it goes to the first candidate in collection order:
        // a named point comes before a line crossing, whichever lies nearer the element's start.
        // Only the first element with candidates gets one.
        if (!candidatos.empty() && primeiroArmado) {
            candidatos[0].marca = marcaPrimeiro;
            primeiroArmado = false;
        }
        ordenarPontosNoElemento(candidatos, static_cast<int32_t>(candidatos.size()), e, 0, true);
        // From here on resto is the part of the element not yet split, so the candidates must come
        // in order along it. Example: a line from 0 to 10 with points at 4 and 10 becomes the
        // piece 0 to 4, the point 4, the piece 4 to 10 and the point 10.
        Elemento resto = e;
        bool restoEhPonto = false;
        for (const Elemento& c : candidatos) {
            inserido = true;
            if (restoEhPonto) {
                // The rest is already a point at the element's end: nothing is left to split.
                continue;
            }
            if (distancia(c, extremoDoElemento(2, resto)) > toleranciaPonto) {
                const bool anteriorPonto = !lista.empty() && lista.back().tipo == tipoPonto;
                // A candidate at the start of the rest would cut off a piece of almost no length,
                // so only the point is added. If the list already ends in a point, that one stands
                // for both and takes over the mark.
                if (distancia(c, extremoDoElemento(1, resto)) >= toleranciaPonto) {
                    Elemento peca = resto;
                    ajustarLimiteDoElemento(2, peca, c, true);
                    lista.push_back(peca);
                    lista.push_back(c);
                    ajustarLimiteDoElemento(1, resto, c, true);
                } else if (!anteriorPonto) {
                    lista.push_back(c);
                } else if (c.marca == marcaPrimeiro) {
                    lista.back().marca = marcaPrimeiro;
                }
            } else {
                // At the far end the rest stays whole and the point takes its place in resto, to
                // be appended after the loop.
                lista.push_back(resto);
                resto = c;
                restoEhPonto = true;
            }
        }
        lista.push_back(resto);
    }
    return lista;
}

}  // namespace

// Neighbouring points are merged whatever their distance, while the last and first are merged only
// within toleranciaPonto.
void removerPontosConsecutivos(Perfil& perfil) {
    std::vector<Elemento>& e = perfil.elementos;
    e.resize(static_cast<size_t>(std::max(perfil.elementosAtivos, 0)));
    for (size_t i = 0; i + 1 < e.size();) {
        if (e[i].tipo == tipoPonto && e[i + 1].tipo == tipoPonto) {
            // The first point's mark survives the removal of its double.
            if (e[i + 1].marca == marcaPrimeiro) e[i].marca = marcaPrimeiro;
            // The index stays where it is after an erase, so a run of three points shrinks to one.
            e.erase(e.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
    if (e.size() > 1 && e.back().tipo == tipoPonto && e.front().tipo == tipoPonto &&
        distancia(e.back(), e.front()) <= toleranciaPonto) {
        if (e.back().marca == marcaPrimeiro) e.front().marca = marcaPrimeiro;
        e.pop_back();
    }
    perfil.elementosAtivos = static_cast<int32_t>(e.size());
    // An empty profile keeps one default element in the vector while its count is 0; go by
    // elementosAtivos, not by the vector's size.
    if (e.empty()) e.resize(1);
}

// The words may come in any order, because profiles, lines and points are gathered first and
// combined afterwards. An unknown word ends the statement with message 113.
CodigoMensagem executarPCPF(LinhaPrograma& linha) {
    std::vector<int32_t> perfis;
    std::vector<Elemento> retas;
    std::vector<PontoDado> pontos;
    bool eliminar = false;
    auto falhar = [&](CodigoMensagem mensagem, const Token& t) {
        reportarErro(mensagem, linha.texto, t.texto, "", true);
        return 1;
    };
    // Every number is checked before anything changes.
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        const int32_t numero = arredondarInteiroLimitado(t.valor);
        if (ehPalavraChave(t, kw::ELEM_PF)) {
            if (!existePerfil(numero)) return falhar(mensagemPerfilInexistente, t);
            perfis.push_back(numero);
        } else if (ehPalavraChave(t, kw::POLIG_L)) {
            const Elemento r = obterElementoPLC(tipoReta, numero, false);
            if (r.tipo != tipoReta) return falhar(mensagemElementoInexistente, t);
            retas.push_back(r);
        } else if (ehPalavraChave(t, kw::ELEM_P)) {
            const Elemento p = obterElementoPLC(tipoPonto, numero, false);
            if (p.tipo != tipoPonto) return falhar(mensagemElementoInexistente, t);
            pontos.push_back({normalizar(t.texto), p});
        } else if (ehPalavraChave(t, kw::PCPF_EP)) {
            eliminar = true;
        } else {
            return falhar(mensagemErroSintaxe, t);
        }
    }
    for (const int32_t n : perfis) {
        // Read from the table on each pass, so a profile listed twice is worked on again in its
        // rebuilt form, with its new element numbers.
        const Perfil& guardado = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(n)];
        bool inserido = false;
        Perfil novo;
        novo.elementos = inserirPontos(guardado, n, pontos, retas, eliminar, inserido);
        novo.elementosAtivos = static_cast<int32_t>(novo.elementos.size());
        removerPontosConsecutivos(novo);
        // Begin and end at the first inserted point.
        int32_t m = -1;
        for (int32_t i = 0; i < novo.elementosAtivos && m < 0; ++i)
            if (novo.elementos[static_cast<size_t>(i)].tipo == tipoPonto &&
                novo.elementos[static_cast<size_t>(i)].marca == marcaPrimeiro)
                m = i;
        if (m < 0) {
            // Nothing inserted: the profile stays, unless old points were removed.
            if (!eliminar || novo.elementosAtivos == guardado.elementosAtivos || novo.elementosAtivos == 0) continue;
        } else {
            std::vector<Elemento>& e = novo.elementos;
            // Cleared before the copies are made, so that neither end of the stored profile
            // carries the working mark.
            e[static_cast<size_t>(m)].marca = 0;
            // The marked point is copied to both ends: from A, P, B with m = 1 comes P, B, A, P,
            // one element more than before.
            std::vector<Elemento> final(e.begin() + m, e.end());
            final.insert(final.end(), e.begin(), e.begin() + m + 1);
            e = final;
            novo.elementosAtivos = static_cast<int32_t>(e.size());
        }
        (void)inserido;
        guardarPerfil(n, novo, linha.token(1).nome);
    }
    return 0;
}


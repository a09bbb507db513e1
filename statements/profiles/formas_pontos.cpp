// The multiarc, spline and polyline statements: the point list from the P and
// CONJ items, and the profile built through it.
#include "statements/profiles/formas_pontos.h"

#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/tolerancias.h"
#include "vocabulary/celulas_palavras.h"
#include "language/despacho.h"
#include "language/funcoes_formula.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "kernel/profiles/curvas_pontos.h"
#include "statements/profiles/formas_internas.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

using namespace formas;

namespace {
// Reads the items from the third token on into `pontos`. With `filtrar`, a
// set point within 0.001 of the point before it is left out; `aceitaFT`
// allows the tolerance item. False after a reported error.
bool lerPontos(LinhaPrograma& linha, bool filtrar, bool aceitaFT, std::vector<Elemento>& pontos) {
    for (int32_t k = 3; k <= linha.tokensEmUso && static_cast<size_t>(k) < linha.tokens.size(); ++k) {
        Token& t = linha.tokens[static_cast<size_t>(k)];
        if (ehPalavraChave(t, kw::ELEM_P)) {
            int32_t coluna = 1;
            if (!validarParametro(t, coluna, kw::linha(kw::ELEM_P), false)) return false;
            const Elemento p = obterElementoPLC(tipoPonto, std::abs(inteiro(t.valor)), true);
            if (p.tipo == tipoVazio) return false;
            pontos.push_back(p);
        } else if (ehPalavraChave(t, kw::ELEM_CONJ)) {
            int32_t coluna = 7;
            if (!validarParametro(t, coluna, kw::linha(kw::ELEM_P), false)) return false;
            const std::vector<Elemento>* conjunto =
                pontosDoConjunto(inteiro(t.valor));
            if (!conjunto) {
                falhar(mensagemElementoInexistente, t.texto, "");
                return false;
            }
            for (const Elemento& p : *conjunto) {
                if (filtrar && !pontos.empty() && calcularDistanciaEntrePontos(pontos.back(), p) < 0.001) continue;
                pontos.push_back(p);
            }
        } else if (aceitaFT && ehPalavraChave(t, kw::FT)) {
            int32_t coluna = 8;
            if (!validarParametro(t, coluna, kw::linha(kw::PFF), false)) return false;
        } else {
            // The line and the word, as every other shape names a word it
            // does not take.
            falhar(mensagemErroSintaxe, linha.texto, t.texto);
            return false;
        }
    }
    return true;
}

Elemento retaOuVazio(const Elemento& a, const Elemento& b, bool& ok) {
    Elemento r;
    ok = calcularDistanciaEntrePontos(a, b) > 0 && criarRetaPorDoisPontos(a, b, r) == 0;
    return r;
}
}  // namespace

CodigoMensagem calcularCurvaCirculosTangentes(std::vector<Elemento> p, int32_t m, Perfil& perfil) {
    iniciarElementos(perfil);
    if (m < 3 || static_cast<size_t>(m) > p.size()) return 47;
    const bool fechado = calcularDistanciaEntrePontos(p[0], p[static_cast<size_t>(m) - 1]) == 0;
    // The extra point is set by the first pass of a closed list; when that
    // pass finds no tangent circle it would be read unset, so it starts as
    // the second point.
    if (fechado) p.resize(static_cast<size_t>(m) + 1, p[1]);
    Elemento u = fechado ? p[static_cast<size_t>(m) - 2] : p[0], v = fechado ? p[0] : p[1], w = p[fechado ? 1 : 2];
    Elemento k;
    bool ok = true;
    if (criarCirculoPorTresPontos(u, v, w, k) != 0 || !std::isfinite(k.raio) || 2 * std::fabs(k.raio) < 0.001) {
        k = retaOuVazio(u, w, ok);
        if (!ok) return 27;
    } else {
        k.tipo = tipoCirculo;
    }
    ajustarLimiteDoElemento(1, k, p[0], true);
    const int32_t ultimo = fechado ? m : m - 1;
    bool primeiraPassagem = true;
    Elemento t;
    for (int32_t j = fechado ? 2 : 3; j <= ultimo; ++j) {
        u = v;
        v = w;
        projetarPontoNoElemento(calcularPontoMedio(u, v), k, t);
        t.tipo = tipoPonto;
        w = p[static_cast<size_t>(j)];
        Elemento e;
        bool comE = false;
        if (calcularDistanciaEntrePontos(v, w) > 0) {
            const Elemento normal = calcularRetaNormal(k, t);
            Elemento espelho;
            if (normal.tipo != tipoVazio) espelharPonto(w, normal, espelho);
            if (normal.tipo != tipoVazio && criarCirculoPorTresPontos(espelho, t, w, e) == 0 && std::isfinite(e.raio) &&
                e.raio != 0) {
                e.tipo = tipoCirculo;
                // E runs on from K in K's direction: the circle's own turn
                // (from the order of the three points) may be the other one,
                // which would turn back at T.
                if (std::cos(calcularAnguloTangenteNoPonto(e, t) - calcularAnguloTangenteNoPonto(k, t)) < 0)
                    e.raio = -e.raio;
                ajustarLimiteDoElemento(1, e, t, true);
                ajustarLimiteDoElemento(2, e, w, true);
                normalizarAngulosArco(e);
                comE = calcularFlechaDoArco(e) >= 0.001;
            }
            if (!comE && k.tipo == tipoCirculo) {
                Elemento alvo = criarPontoXYZ(w.x, w.y, 0);
                e = Elemento{};
                if (criarRetaTangenteDoisCirculos(k, alvo, e) == 0 && e.tipo != tipoVazio) {
                    Elemento centro = criarPontoXYZ(k.x, k.y, 0);
                    projetarPontoNoElemento(centro, e, t);
                    t.tipo = tipoPonto;
                    ajustarLimiteDoElemento(1, e, t, true);
                    ajustarLimiteDoElemento(2, e, w, true);
                    comE = true;
                }
            }
        }
        if (comE) {
            ajustarLimiteDoElemento(2, k, t, true);
            if (fechado && primeiraPassagem) p[static_cast<size_t>(m)] = t;
            else anexarElemento(perfil, k);
            k = e;
        } else {
            v = u;
        }
        primeiraPassagem = false;
    }
    ajustarLimiteDoElemento(2, k, w, true);
    if (fechado && k.tipo == tipoCirculo && perfil.elementosAtivos > 0) {
        // The closing fillet: a circle of the last arc's radius tangent to
        // the last element and to the first, running from where it meets the
        // one to where it meets the other; both are trimmed (or extended
        // along their carriers) to those points, so every join is tangent.
        Elemento& anterior = perfil.elementos[static_cast<size_t>(perfil.elementosAtivos) - 1];
        Elemento& primeiro = perfil.elementos[0];
        Elemento c;
        if (criarCirculoTangenteDoisElementos(anterior, primeiro, c, k.raio, 1) == 0 && c.tipo == tipoCirculo) {
            const Elemento a = calcularPontoDeEncontro(c, anterior);
            const Elemento b = calcularPontoDeEncontro(c, primeiro);
            ajustarLimiteDoElemento(1, c, a, true);
            ajustarLimiteDoElemento(2, c, b, true);
            ajustarLimiteDoElemento(2, anterior, a, true);
            k = c;
        } else if (testarElementosDiferentes(k, primeiro, true, toleranciaGeometrica)) {
            // No fillet: a straight line from the last joint closes the curve.
            // (With the last arc on the first element's own circle, as for
            // points on one circle, the last arc already joins it tangentially.)
            Elemento inicioK;
            obterPontoDoElemento(1, k, inicioK);
            bool comReta = false;
            Elemento reta = retaOuVazio(inicioK, p[static_cast<size_t>(m)], comReta);
            if (comReta) {
                ajustarLimiteDoElemento(2, anterior, inicioK, true);
                k = reta;
            }
        }
        Elemento fim;
        obterPontoDoElemento(2, k, fim);
        ajustarLimiteDoElemento(1, primeiro, fim, true);
    }
    anexarElemento(perfil, k);
    // Far points nearly in a row give circles beyond what the tables hold:
    // refused before the closing element is stored on its own.
    for (int32_t i = 0; i < perfil.elementosAtivos; ++i)
        if (!testarValoresGeometricos(perfil.elementos[static_cast<size_t>(i)])) return 51;
    Elemento solto = k;
    solto.definicao.clear();
    guardarElemento(solto, false);
    perfil.cor = 0;
    return 0;
}

CodigoMensagem construirCCT(std::vector<Elemento>& pontos, int32_t m, int32_t numero, const std::string& nome,
                     const std::string& textoLinha) {
    Perfil perfil;
    const CodigoMensagem r = calcularCurvaCirculosTangentes(pontos, m, perfil);
    if (r != 0) return falhar(r, textoLinha, "");
    // The store's refusal (reported there) fails the statement.
    return guardarForma(numero, perfil, nome, textoLinha);
}

CodigoMensagem executarCCT(LinhaPrograma& linha, int32_t variante) {
    const int32_t numero = inteiro(linha.token(1).valor);
    std::vector<Elemento> pontos;
    if (!lerPontos(linha, true, true, pontos)) return 1;
    if (pontos.size() < 3) return falhar(mensagemErroSintaxe, linha.texto, "");
    const std::string nome = maiusculas(linha.token(2).texto);
    const int32_t m = static_cast<int32_t>(pontos.size());
    Perfil perfil;
    CodigoMensagem r;
    // Built, then stored as every shape is: a negative number writes its
    // elements as statements.
    if (variante == 2) r = construirPoliarc(pontos, m, -1, nome, perfil);
    else if (variante == 3) r = construirSpline(pontos, m, -1, nome, perfil);
    else if (variante == 0) return construirCCT(pontos, m, numero, nome, linha.texto);
    else return instrucaoNaoDisponivel(linha);
    if (r != 0) return falhar(r, linha.texto, "");
    return guardarForma(numero, perfil, nome, linha.texto);
}

CodigoMensagem criarPerfilPorPontos(LinhaPrograma& linha) {
    const int32_t numero = inteiro(linha.token(1).valor);
    std::vector<Elemento> pontos;
    if (!lerPontos(linha, false, false, pontos)) return 1;
    Perfil perfil;
    iniciarElementos(perfil);
    // A repeated point would give a line of length 0: it is passed over.
    for (size_t i = 1; i < pontos.size(); ++i) {
        if (calcularDistanciaEntrePontos(pontos[i - 1], pontos[i]) == 0) continue;
        Elemento r;
        if (criarRetaPorDoisPontos(pontos[i - 1], pontos[i], r) == 0) anexarElemento(perfil, r);
    }
    if (perfil.elementosAtivos == 0) return 0;
    return guardarForma(numero, perfil, maiusculas(linha.token(2).texto), linha.texto);
}

std::string comporLinhaCCT(std::vector<std::string>& r) {
    if (r.size() < 21) r.resize(21);
    // A re-edited line keeps its own profile number; PF0 or a name without
    // a number takes the next free one.
    const std::string& pf = palavraChave(kw::ELEM_PF);
    const bool temNumero = r[0].size() > pf.size() && maiusculas(r[0]).compare(0, pf.size(), pf) == 0 &&
                           lerNumeroInicial(r[0].substr(pf.size())) != 0;
    if (r[20].empty() && !temNumero) r[0].clear();
    aplicarRegraDoNome(r);
    std::string texto = r[0];
    if (!r[2].empty()) texto += ", " + palavraChave(kw::FORMA_CCT);
    if (!r[3].empty()) texto += ", " + palavraChave(kw::POLILINE);
    if (!r[4].empty()) texto += ", " + palavraChave(kw::POLIARC);
    // The spline has no row of its own: a form ticked in the dialog replaces it.
    if (!r[6].empty() && r[2].empty() && r[3].empty() && r[4].empty()) texto += ", " + palavraChave(kw::SPLINE);
    texto += ", " + r[1];
    if (!r[5].empty()) texto += ", " + palavraChave(kw::FT) + r[5];
    return texto;
}

std::vector<std::string> lerRespostasCCT(const std::string& texto) {
    LinhaPrograma linha;
    linha.texto = texto;
    if (analisarLinha(linha, false) != 0) return {};
    std::vector<std::string> r(21);
    r[0] = linha.token(1).texto;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        if (ehPalavraChave(t, kw::ELEM_P) || ehPalavraChave(t, kw::ELEM_CONJ)) {
            r[1] += (r[1].empty() ? "" : ", ") + t.texto;
        } else if (ehPalavraChave(t, kw::FORMA_CCT)) {
            r[2] = "#";
        } else if (ehPalavraChave(t, kw::POLILINE)) {
            r[3] = "#";
        } else if (ehPalavraChave(t, kw::POLIARC)) {
            r[4] = "#";
        } else if (ehPalavraChave(t, kw::SPLINE)) {
            r[6] = "#";
        } else if (ehPalavraChave(t, kw::FT)) {
            r[5] = t.sufixo;
        }
    }
    if (linha.token(1).valor == 0) r[20] = "#";
    return r;
}

// Corner fillets and chamfers: an arc tangent to both elements (external and
// internal radius, optionally displaced) or a straight cut inserted at the
// corner, the elements trimmed to it.
#include "statements/profiles/cantos.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/nucleo/arco_corda.h"
#include "kernel/profiles/apoio_operacoes.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/argumentos.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "statements/profiles/comando_pf.h"
#include "statements/profiles/escala.h"
#include "statements/profiles/formas_internas.h"
#include "kernel/profiles/limpeza.h"
#include "kernel/profiles/perfis.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem mensagemErroSintaxe{113};

int32_t sucessor(const Perfil& p, int32_t i) {
    const int32_t s = p.elementos[static_cast<size_t>(i)].marca;
    return s >= 0 && s < emUso(p) && s != i ? s : -1;
}

// Puts `novo` after element i (at the end when the successor is element 0).
void inserirApos(Perfil& p, int32_t i, int32_t f, const Elemento& novo) {
    p.elementos.resize(static_cast<size_t>(emUso(p)));
    const size_t posicao = f == 0 ? p.elementos.size() : static_cast<size_t>(i) + 1;
    p.elementos.insert(p.elementos.begin() + static_cast<std::ptrdiff_t>(posicao), novo);
    p.elementosAtivos = static_cast<int32_t>(p.elementos.size());
}

double comprimento(Elemento e) { return calcularComprimentoDoElemento(e); }

// Every corner of the chain that starts at element 0, in its order: each
// corner is treated on a pair of its two elements (`tratar` on element 0 of
// the pair, its successor element 1), whose result is written out as it
// comes, so that going round costs the elements' count, not its square. A
// corner's element is the one the last corner cut at its start, and the last
// corner's successor is the first element as the first corner left it
// (`tratar` is told which of the two an earlier corner cut). Elements off
// the chain keep their places after it. True when a corner changed.
bool tratarTodosOsCantos(Perfil& p, const std::function<bool(Perfil&, bool, bool)>& tratar) {
    const int32_t n = emUso(p);
    std::vector<int32_t> ordem;
    std::vector<bool> naCadeia(static_cast<size_t>(n), false);
    for (int32_t i = n > 0 ? 0 : -1; i >= 0 && !naCadeia[static_cast<size_t>(i)]; i = sucessor(p, i)) {
        naCadeia[static_cast<size_t>(i)] = true;
        ordem.push_back(i);
    }
    if (ordem.size() < 2) return false;
    const bool fechada = sucessor(p, ordem.back()) == ordem.front();
    std::vector<Elemento> saida;
    saida.reserve(static_cast<size_t>(2 * n));
    Elemento atual = p.elementos[static_cast<size_t>(ordem[0])];
    bool mudou = false, primeiroMudou = false, anteriorMudou = false;
    for (size_t k = 0; k < ordem.size(); ++k) {
        const bool ultimo = k + 1 == ordem.size();
        if (ultimo && !fechada) {
            saida.push_back(atual);
            break;
        }
        Perfil par;
        par.elementos = {atual, ultimo ? saida.front() : p.elementos[static_cast<size_t>(ordem[k + 1])]};
        par.elementos[0].marca = 1;
        par.elementos[1].marca = 0;
        par.elementosAtivos = 2;
        const bool mudouAqui = tratar(par, anteriorMudou, ultimo && primeiroMudou);
        if (k == 0) primeiroMudou = mudouAqui;
        anteriorMudou = mudouAqui;
        mudou = mudou || mudouAqui;
        // The pair is the corner's element, the inserted one when there is
        // one, and the successor as the corner left it.
        saida.push_back(par.elementos[0]);
        if (mudouAqui) saida.push_back(par.elementos[1]);
        if (ultimo) saida.front() = par.elementos.back();
        else atual = par.elementos.back();
    }
    if (!mudou) return false;
    for (int32_t i = 0; i < n; ++i)
        if (!naCadeia[static_cast<size_t>(i)]) saida.push_back(p.elementos[static_cast<size_t>(i)]);
    p.elementos = std::move(saida);
    p.elementosAtivos = static_cast<int32_t>(p.elementos.size());
    encadearElementosPerfil(p, distanciaEncadeamento);
    return true;
}

}  // namespace

bool arredondarCanto(Perfil& perfil, int32_t indice, double re, double ri, double d, int32_t sinal) {
    if (re == valorAusente || indice < 0 || indice >= emUso(perfil)) return false;
    if (ri == valorAusente) ri = re;
    if (d == valorAusente) d = 0;
    if (re != 0 && 2 * std::fabs(re) < d) return false;
    const int32_t f = sucessor(perfil, indice);
    if (f < 0) return false;
    Elemento& e = perfil.elementos[static_cast<size_t>(indice)];
    Elemento& g = perfil.elementos[static_cast<size_t>(f)];
    if (e.tipo == tipoPonto || g.tipo == tipoPonto) return false;
    Elemento s1, s2;
    int32_t mascara = 0;
    double tol = 0;
    if (calcularIntersecaoDeElementos(e, g, s1, s2, mascara, tol, true) == 0) return false;
    const double giro = obterSentidoTangentesNoPonto(pontoDe(2, e), e, g, false);
    const double t = giro * sinal;
    if (t == 0) return false;
    const double r = t > 0 ? sinal * re : -sinal * ri;
    if (r == 0) return false;
    Elemento ed = e, gd = g;
    if (d != 0) {
        ed.raio += d * (r > 0 ? 1 : -1);
        gd.raio += d * (r > 0 ? 1 : -1);
    }
    Elemento arco;
    if (criarCirculoTangenteDoisElementos(ed, gd, arco, r, 1) != 0) return false;
    arco.tipo = tipoCirculo;
    Elemento p1 = pontoDe(1, arco), p2 = pontoDe(2, arco);
    if (d != 0) {
        // The displaced arc meets the elements themselves, not the copies.
        Elemento circulo = arco, q1, q2;
        circulo.inicio = 0;
        circulo.fim = doisPiSistema * (circulo.raio < 0 ? -1 : 1);
        tol = toleranciaSistema;
        int32_t n = calcularIntersecaoDeElementos(e, circulo, q1, q2, mascara, tol, true);
        if (n == 0) return false;
        p1 = (n > 1 && e.tipo == tipoCirculo && e.raio < 0) ? q2 : q1;
        tol = toleranciaSistema;
        n = calcularIntersecaoDeElementos(g, circulo, q1, q2, mascara, tol, true);
        if (n == 0) return false;
        p2 = (n > 1 && !(g.tipo == tipoCirculo && g.raio < 0)) ? q2 : q1;
        ajustarLimiteDoElemento(1, arco, p1, true);
        ajustarLimiteDoElemento(2, arco, p2, true);
    }
    // A corner all but straight: an arc that is its chord is that line;
    // one the clean-up would leave out would leave a gap between the cut
    // elements, and the corner stays.
    trocarArcoPelaCorda(arco);
    if (testarElementoNulo(arco)) return false;
    ajustarLimiteDoElemento(2, e, p1, true);
    ajustarLimiteDoElemento(1, g, p2, true);
    arco.nome.clear();
    arco.definicao.clear();
    arco.numero = 0;
    inserirApos(perfil, indice, f, arco);
    return true;
}

bool chanfrarCanto(Perfil& perfil, int32_t indice, double lado1, double lado2, bool elementoCortado,
                   bool sucessorCortado) {
    if (lado1 == valorAusente || indice < 0 || indice >= emUso(perfil)) return false;
    if (lado2 == valorAusente || lado2 == 0) lado2 = lado1;
    const int32_t f = sucessor(perfil, indice);
    if (f < 0) return false;
    Elemento& e = perfil.elementos[static_cast<size_t>(indice)];
    Elemento& g = perfil.elementos[static_cast<size_t>(f)];
    if (!tipoComoReta(e.tipo) || !tipoComoReta(g.tipo)) return false;
    // What is left of a cut element may be taken whole, to within the
    // rounding of its earlier cut.
    const auto cabe = [](double resto, double lado, bool cortado) {
        return cortado ? lado <= resto + 1e-9 * std::max(1.0, lado) : resto > lado;
    };
    if (!cabe(comprimento(e), lado1, elementoCortado) || !cabe(comprimento(g), lado2, sucessorCortado)) return false;
    Elemento canto, s2;
    int32_t mascara = 0;
    double tol = 0;
    if (calcularIntersecaoDeElementos(e, g, canto, s2, mascara, tol, true) == 0) return false;
    if (obterSentidoTangentesNoPonto(canto, e, g, true) == 0) return false;
    // A line runs along (cos, sin) = (y, x) of its record.
    const Elemento p1 = criarPontoXYZ(canto.x - lado1 * e.y, canto.y - lado1 * e.x, 0);
    const Elemento p2 = criarPontoXYZ(canto.x + lado2 * g.y, canto.y + lado2 * g.x, 0);
    Elemento reta;
    if (criarRetaPorDoisPontos(p1, p2, reta) != 0) return false;
    reta.tipo = tipoReta;
    // So is a chamfer too short to be kept (at a spike of a dense outline).
    if (testarElementoNulo(reta)) return false;
    ajustarLimiteDoElemento(2, e, p1);
    ajustarLimiteDoElemento(1, g, p2);
    inserirApos(perfil, indice, f, reta);
    return true;
}

CodigoMensagem arredondarCantosPerfil(LinhaPrograma& linha) {
    const int32_t n = arredondarInteiroLimitado(linha.token(1).valor);
    if (!verificarPerfilExistente(n)) return 1;
    Perfil p = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(n)];
    p.elementos.resize(static_cast<size_t>(emUso(p)));
    limparCantosPerfil(p);
    const double area = calcularAreaPerfil(p);
    const int32_t sinal = area < 0 ? -1 : 1;
    double re = valorAusente, ri = valorAusente, d = valorAusente, d2 = valorAusente;
    int32_t canto = -1;
    bool chanfro = false, segundoRC = false, segundoD = false;
    const std::vector<CampoArgumento> campos = {
        {kw::PFPAR_RC,
         [&](Token& t) {
             (segundoRC ? ri : re) = std::fabs(t.valor);
             segundoRC = true;
             return 0;
         }},
        {kw::MEDIDA_RE, formas::absolutoEm(re)},
        {kw::MEDIDA_RI, formas::absolutoEm(ri)},
        {kw::ENT_D,
         [&](Token& t) {
             (segundoD ? d2 : d) = std::fabs(t.valor);
             segundoD = true;
             return 0;
         }},
        {kw::PFPAR_E,
         [&](Token& t) {
             canto = arredondarInteiroLimitado(t.valor);
             return 0;
         }},
        {kw::PFEL_CH,
         [&](Token&) {
             chanfro = true;
             return 0;
         }},
    };
    RegrasArgumentos regras;
    regras.primeiro = 2;
    regras.validar = [](Token& t, kw::Celula c) {
        // The chamfer word takes no value worth checking.
        if (c == kw::PFEL_CH) return true;
        int32_t coluna = kw::coluna(c);
        return validarParametro(t, coluna, kw::linha(c), true);
    };
    regras.desconhecido = [&linha](const Token& t) {
        reportarErro(mensagemErroSintaxe, linha.texto, t.texto, "", true);
        return 1;
    };
    if (lerArgumentos(linha, campos, regras) != 0) return 1;
    if (ri == valorAusente) ri = re;
    encadearElementosPerfil(p, distanciaEncadeamento);
    bool mudou = false;
    if (canto >= 0) {
        if (canto < emUso(p))
            mudou = chanfro ? chanfrarCanto(p, canto, d, d2) : arredondarCanto(p, canto, re, ri, d, sinal);
    } else {
        mudou = tratarTodosOsCantos(p, [&](Perfil& par, bool elementoCortado, bool sucessorCortado) {
            return chanfro ? chanfrarCanto(par, 0, d, d2, elementoCortado, sucessorCortado)
                           : arredondarCanto(par, 0, re, ri, d, sinal);
        });
    }
    // A statement that changes no corner (a chamfer longer than the elements,
    // a radius no corner can take) fails and says so: it must not read as done.
    if (!mudou) return formas::falhar(formas::mensagemValoresImpossiveis, linha.texto, "");
    removerElementosNulos(p);
    return guardarPerfil(n, p, "") == n ? 0 : 1;
}

// The C and A statements: one circle or arc by its construction code, its arc
// limits from angles or points, and the trimming of the elements a fillet arc
// is tangent to.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "model/angulos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/indice_elementos.h"
#include "statements/geometry/instrucoes_apoio.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "kernel/nucleo/nucleo.h"
#include "statements/geometry/operacoes_elementos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "language/servicos_janelas.h"
#include "texts/codigo_mensagem.h"

using namespace instrucoes;

namespace {

constexpr CodigoMensagem erroElementoInexistente{1};
constexpr CodigoMensagem erroDefinicao{2};
constexpr CodigoMensagem erroRaioNulo{20};
constexpr CodigoMensagem erroPontoInexistente{86};

double distancia(const Elemento& a, double x, double y) { return std::hypot(a.x - x, a.y - y); }

const std::set<std::string>& codigosConcordancia() {
    static const std::set<std::string> c = {"CPPR", "CPLR", "CPCR", "CLPR", "CLLR",
                                            "CLCR", "CCPR", "CCLR", "CCCR"};
    return c;
}

const std::set<std::string>& codigosTresComEstimativa() {
    static const std::set<std::string> c = {"CPPLP", "CPLPP", "CLPPP", "CLCCP", "CCLCP", "CCCLP", "CPLCP",
                                            "CPCLP", "CCPLP", "CCLPP", "CLPCP", "CLCPP", "CPPCP", "CPCPP",
                                            "CCPPP", "CPLLP", "CLPLP", "CLLPP", "CPCCP", "CCPCP", "CCCPP",
                                            "CCCCP", "CLLCP", "CLCLP", "CCLLP", "CPPPP", "CLLLP"};
    return c;
}

// The working state of one circle statement.
struct Circulo {
    explicit Circulo(LinhaPrograma& l) : linha(l) {}
    LinhaPrograma& linha;
    std::string codigo;
    int32_t modoArco = 0;  // 0 full circle, 1 between S and F, 2 by angles
    int32_t aparar = 0;    // 0 none; 1 trims tokens 2 and 3, 2 tokens 2 and 4
    Elemento e[4];         // e[1..3]: the elements of tokens 2 to 4
    double raio = valorAusente;
    double a1 = valorAusente, a2 = valorAusente;
    Elemento inicio, fim;  // S and F
    bool temInicio = false, temFim = false;
    bool manterAngulos = false;
    Elemento circulo;

    CodigoMensagem lerElementos() {
        for (int32_t i = 1; i <= 3 && i < static_cast<int32_t>(codigo.size()); ++i) {
            const char letra = codigo[static_cast<size_t>(i)];
            const int32_t k = i + 1;
            int32_t tipo = 0;
            if (letra == 'P') tipo = tipoPonto;
            else if (letra == 'L') tipo = tipoReta;
            else if (letra == 'C' || (letra == 'A' && i == 1)) tipo = tipoCirculo;
            if (tipo != 0) {
                const int32_t n = numero(linha, k);
                e[i] = obterElementoPLC(tipo, n, true);
                if (e[i].tipo == tipoVazio) return erroElementoInexistente;
                // A reversed circle asks the tangent constructions for its far side.
                if (tipo == tipoCirculo) e[i].marca = n < 0 ? -1 : 0;
            } else if (letra == 'R' || (letra == 'D' && i == 2)) {
                raio = valor(linha, k);
            } else if (letra == 'I' && i == 3) {
                e[2].marca = -1;
            }
        }
        return 0;
    }

    CodigoMensagem construir() {
        const Elemento& a = e[1];
        const Elemento& b = e[2];
        const Elemento& c = e[3];
        circulo = Elemento{};
        circulo.tipo = tipoCirculo;
        if (codigo == "CPR") {
            circulo.x = a.x, circulo.y = a.y, circulo.raio = raio;
        } else if (codigo == "CXYR") {
            const Elemento centro = pontoNaOrigem(valorOuZero(linha, 2), valorOuZero(linha, 3));
            circulo.x = centro.x, circulo.y = centro.y, circulo.raio = raio;
        } else if (codigo == "CPP" || codigo == "CPC" || codigo == "CPCI") {
            circulo.x = a.x, circulo.y = a.y;
            const double d = distancia(a, b.x, b.y);
            if (codigo == "CPP") circulo.raio = d;
            else if (codigo == "CPC") circulo.raio = (d - b.raio) * sinal(-b.raio);
            else circulo.raio = sinal(b.raio) * (std::fabs(b.raio) + d);
            if (circulo.raio == 0) return erroRaioNulo;
        } else if (codigo == "CPL") {
            criarCirculoCentroTangenteReta(criarPontoXY(a.x, a.y), b, circulo);
        } else if (codigosConcordancia().count(codigo)) {
            if (const CodigoMensagem r = criarCirculoTangenteDoisElementos(a, b, circulo, raio, 1); r != 0)
                return r;
            circulo.tipo = tipoCirculo;
            definirLimites(calcularPontoDeEncontro(circulo, a), calcularPontoDeEncontro(circulo, b));
        } else if (codigo == "CPPP") {
            if (const CodigoMensagem r = criarCirculoPorTresPontos(a, b, c, circulo); r != 0) return r;
            definirLimites(a, c);
        } else if (codigo == "CLLL") {
            if (const CodigoMensagem r = criarCirculoTangenteTresRetas(a, b, c, circulo); r != 0) return r;
            Elemento pa, pc;
            const Elemento centro = criarPontoXY(circulo.x, circulo.y);
            projetarPontoNoElemento(centro, a, pa);
            projetarPontoNoElemento(centro, c, pc);
            definirLimites(pa, pc);
        } else if (codigosTresComEstimativa().count(codigo)) {
            const Elemento g = obterElementoPLC(tipoPonto, numero(linha, 5), true);
            if (g.tipo == tipoVazio) return erroElementoInexistente;
            circulo = criarPontoXY(g.x, g.y);
            if (const CodigoMensagem r = calcularCirculoTangenteTresElementos(a, b, c, circulo); r != 0)
                return r;
            circulo.tipo = tipoCirculo;
            definirLimites(calcularPontoDeEncontro(circulo, a), calcularPontoDeEncontro(circulo, c));
            if (aparar != 0) aparar = 2;
        } else if (codigo == "CCD" || codigo == "CCP" || codigo == "CCL") {
            circulo.x = a.x, circulo.y = a.y;
            circulo.inicio = a.inicio, circulo.fim = a.fim;
            if (codigo == "CCD") {
                circulo.raio = a.raio + (raio == valorAusente ? 0 : raio);
            } else if (codigo == "CCP") {
                circulo.raio = distancia(a, b.x, b.y) * sinal(a.raio);
            } else {
                Elemento pe;
                circulo.raio = std::fabs(projetarPontoNoElemento(criarPontoXY(a.x, a.y), b, pe)) * sinal(a.raio);
            }
            Elemento s, f;
            obterPontoDoElemento(1, a, s);
            obterPontoDoElemento(2, a, f);
            definirLimites(s, f);
            // Without arc angles of its own the new circle keeps a's.
            if (modoArco == 0) manterAngulos = true;
            if (modoArco < 1) modoArco = 1;
        } else {
            return erroElementoInexistente;
        }
        return 0;
    }

    void definirLimites(const Elemento& s, const Elemento& f) {
        inicio = s;
        fim = f;
        temInicio = temFim = true;
    }

    // Sets the arc's angles by its mode; false when an arc has no limits.
    bool limitarArco() {
        circulo.tipo = tipoCirculo;
        const double r = std::fabs(circulo.raio);
        if (modoArco == 2) {
            if (a1 != valorAusente) {
                inicio = criarPontoXY(circulo.x + r * std::cos(a1), circulo.y + r * std::sin(a1));
                temInicio = true;
            }
            if (a2 != valorAusente) {
                fim = criarPontoXY(circulo.x + r * std::cos(a2), circulo.y + r * std::sin(a2));
                temFim = true;
            }
        }
        if (manterAngulos) {
            // A full circle stays full, run in the direction of its new
            // radius (whose sign flips when an offset passes the centre): the
            // old angles read in the new direction would be a turn of no
            // length. An arc keeps its ends and runs between them in the new
            // direction, as its end points would give.
            if (testarCirculoCompleto(circulo)) {
                circulo.inicio = 0;
                circulo.fim = sinal(circulo.raio) * doisPiSistema;
            } else {
                normalizarAngulosArco(circulo);
            }
            return true;
        }
        if (modoArco == 0) {
            circulo.inicio = 0;
            circulo.fim = sinal(circulo.raio) * doisPiSistema;
            return true;
        }
        // An arc whose construction gives no end points has nothing to run between.
        if (!temInicio || !temFim) return false;
        ajustarLimiteDoElemento(1, circulo, inicio, true);
        ajustarLimiteDoElemento(2, circulo, fim, true);
        if (a1 != valorAusente && a2 != valorAusente) {
            circulo.inicio = a1;
            circulo.fim = a2;
        }
        return true;
    }

    // The stored element token k names, when it is a line or a circle.
    Elemento* elementoGuardado(int32_t k) {
        const int32_t tipo = tipoDaPalavra(linha.token(k).nome);
        const int64_t n = std::llabs(static_cast<int64_t>(numero(linha, k)));
        Documento& d = documentoAtual;
        TabelaElementos* tabela = tipo == tipoReta ? &d.tabelaLinhas : tipo == tipoCirculo ? &d.tabelaCirculos : nullptr;
        const int32_t maior = tipo == tipoReta ? d.numLinhas : d.numCirculos;
        if (tabela == nullptr || n < 1 || n > maior || n >= static_cast<int64_t>(tabela->size())) return nullptr;
        Elemento& e = (*tabela)[static_cast<size_t>(n)];
        return e.tipo == tipoReta || e.tipo == tipoCirculo ? &e : nullptr;
    }

    // The element of token 2 ends at S (starts there when written reversed);
    // that of token 3 (or 4) starts at F (ends there when reversed).
    void apararTangentes() {
        const int32_t k2 = aparar == 1 ? 3 : 4;
        struct Corte { int32_t k; const Elemento& ponto; bool fimSePositivo; };
        for (const Corte& corte : {Corte{2, inicio, true}, Corte{k2, fim, false}}) {
            Elemento* e = elementoGuardado(corte.k);
            if (e == nullptr) continue;
            const bool positivo = numero(linha, corte.k) > 0;
            const int32_t qual = positivo == corte.fimSePositivo ? 2 : 1;
            ajustarLimiteDoElemento(qual, *e, corte.ponto, true);
            if (e->tipo == tipoCirculo) normalizarAngulosArco(*e);
            // Both boxes follow the new ends, so that picking and framing
            // see the trimmed elements.
            calcularCaixaParaGuardar(*e);
            indiceElementos::anotarAlterado(e->tipo, e->numero);
        }
    }
};

}  // namespace

CodigoMensagem definirCirculo(LinhaPrograma& linha, std::string& nomeGerado) {
    if (ehPalavra(linha, 2, kw::CLIP)) return executarCLIP(linha);
    Circulo c{linha};
    c.codigo = montarCodigoConstrucao(linha);
    if (c.codigo.empty()) {
        relatar(erroDefinicao);
        return erroElementoInexistente;
    }
    const int32_t nt = linha.tokensEmUso;
    const std::string& palavraA = palavraChave(kw::ELEM_A);
    if (ehPalavra(linha, 1, kw::ELEM_A)) {
        c.codigo = palavraChave(kw::ELEM_C) + c.codigo.substr(palavraA.size());
        c.modoArco = 1;
    }

    // Arc forms: ..., A a1, A a2 / ..., A a1, P p / ..., P p, A a2.
    const bool angulo1 = ehPalavra(linha, nt - 1, kw::PONTO_A), ponto1 = ehPalavra(linha, nt - 1, kw::PONTO_P);
    const bool angulo2 = ehPalavra(linha, nt, kw::PONTO_A), ponto2 = ehPalavra(linha, nt, kw::PONTO_P);
    if (nt >= 4 && ((angulo1 && (angulo2 || ponto2)) || (ponto1 && angulo2))) {
        c.modoArco = 2;
        auto pontoDoArco = [&](int32_t k, Elemento& p) {
            p = obterElementoPLC(tipoPonto, numero(linha, k), false);
            return p.tipo != tipoVazio;
        };
        if (angulo1) c.a1 = anguloNaOrigem(valorOuZero(linha, nt - 1));
        else if (!pontoDoArco(nt - 1, c.inicio)) {
            relatar(erroPontoInexistente);
            return erroElementoInexistente;
        } else c.temInicio = true;
        if (angulo2) c.a2 = anguloNaOrigem(valorOuZero(linha, nt));
        else if (!pontoDoArco(nt, c.fim)) {
            relatar(erroPontoInexistente);
            return erroElementoInexistente;
        } else c.temFim = true;
        c.codigo = c.codigo.substr(0, static_cast<size_t>(nt - 2));
    }

    if (c.codigo == "CC") {
        Elemento copia = obterElementoPLC(tipoCirculo, numero(linha, 2), true);
        if (copia.tipo == tipoVazio) {
            relatar(erroElementoInexistente);
            return erroElementoInexistente;
        }
        return guardar(copia, marcaDoNome(linha), c.codigo, true, nomeGerado, true);
    }

    const std::string& palavraCC = palavraChave(kw::CIRC_CC);
    if (nt >= 2 && ehPalavra(linha, nt, kw::CIRC_CC) && c.codigo.size() > palavraCC.size()) {
        c.aparar = 1;
        c.modoArco = std::max(c.modoArco, 1);
        c.codigo.resize(c.codigo.size() - palavraCC.size());
    }

    if (c.codigo == "CC" + palavraChave(kw::CIRC_COMP)) {
        Elemento copia = obterElementoPLC(tipoCirculo, numero(linha, 2), true);
        if (copia.tipo == tipoVazio) {
            relatar(erroElementoInexistente);
            return erroElementoInexistente;
        }
        inverterExtremos(copia);
        return guardar(copia, marcaDoNome(linha), c.codigo, true, nomeGerado, true);
    }

    CodigoMensagem resultado = c.lerElementos();
    if (resultado == 0) resultado = c.construir();
    if (resultado == 0 && !c.limitarArco()) resultado = erroDefinicao;
    if (resultado == 0) {
        resultado = guardar(c.circulo, marcaDoNome(linha), c.codigo, false, nomeGerado);
        // The tangent elements are trimmed once the arc is stored, so that a
        // refused store leaves them as they were.
        if (resultado == 0 && c.aparar != 0) c.apararTangentes();
    } else {
        relatar(resultado);
    }
    if (c.aparar != 0 && servicosEsboco::redesenhar) servicosEsboco::redesenhar();
    return resultado;
}

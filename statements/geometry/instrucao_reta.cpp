// The L statement: one line by its construction code (parallels, axis lines
// and their bounded forms, lines through points and tangent to circles, lines
// at an angle and their bounded forms).
#include <cmath>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "model/angulos.h"
#include "kernel/geometry/elementos.h"
#include "statements/geometry/instrucoes_apoio.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/geometry/origens.h"
#include "vocabulary/celulas_palavras.h"
#include "statements/geometry/operacoes_elementos.h"
#include "language/funcoes_formula.h"
#include "vocabulary/palavras_chave.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/codigo_mensagem.h"

using namespace instrucoes;

namespace {

constexpr CodigoMensagem erroElementoInexistente{1};
constexpr CodigoMensagem erroDefinicao{2};
constexpr double comprimentoPadrao = 100;

// The statement being built: its tokens and the elements fetched from them.
struct Construcao {
    const LinhaPrograma& linha;

    // The element token k names (P, L or C), reversed for a negative number.
    bool elemento(int32_t k, Elemento& e, bool valorAbsoluto = false) const {
        const int32_t tipo = tipoDaPalavra(linha.token(k).nome);
        int32_t n = numero(linha, k);
        if (valorAbsoluto) n = std::abs(n);
        e = obterElementoPLC(tipo, n, true);
        return e.tipo != tipoVazio;
    }
    const std::string& nome(int32_t k) const { return linha.token(k).nome; }
    bool eh(int32_t k, kw::Celula celula) const { return ehPalavra(linha, k, celula); }
    bool ehSI(int32_t k) const { return eh(k, kw::CIRC_SI); }
};

// Where a line meets a bounding element: the foot of a point, else the first
// crossing with a line or circle (the second with `segunda`); 23 when none.
CodigoMensagem limiteNaReta(const Elemento& reta, const Elemento& limite, bool segunda, Elemento& ponto) {
    if (limite.tipo == tipoPonto) {
        projetarPontoNoElemento(limite, reta, ponto);
        return 0;
    }
    Elemento s1, s2;
    int32_t mascara = 0;
    double tol = 0;
    const int32_t n = calcularIntersecaoDeElementos(reta, limite, s1, s2, mascara, tol, true);
    if (n == 0) return erroRetaNaoCortaCirculo;
    ponto = segunda && n >= 2 ? s2 : s1;
    return 0;
}

double direcaoDaReta(const Elemento& reta) { return calcularAnguloDoVetor(reta.y, reta.x); }

// ---- Parallels and the bisector ----

CodigoMensagem construirParalela(const Construcao& c, const std::string& codigo, Elemento& reta, bool& copia) {
    Elemento a, b;
    if (!c.elemento(2, a)) return erroElementoInexistente;
    if (codigo == "LL") {
        reta = a;
        copia = true;
        return 0;
    }
    if (codigo == "LLD") {
        a.raio += valorOuZero(c.linha, 3);
        reta = a;
        return 0;
    }
    if (!c.elemento(3, b)) return erroElementoInexistente;
    if (codigo == "LLP") {
        Elemento pe;
        a.raio += projetarPontoNoElemento(b, a, pe);
    } else if (codigo == "LLC") {
        Elemento pe;
        a.raio += projetarPontoNoElemento(criarPontoXY(b.x, b.y), a, pe) + b.raio;
    } else {  // LLL
        Elemento bissetriz = calcularBissetrizDeRetas(a, b);
        if (bissetriz.tipo == tipoVazio) return erroRetasCoincidentes;
        a = bissetriz;
    }
    reta = a;
    return 0;
}

// ---- Lines parallel to the origin's axes, and their bounded forms ----

CodigoMensagem construirEixo(const Construcao& c, Elemento& reta) {
    const LinhaPrograma& linha = c.linha;
    const bool eixoX = c.eh(2, kw::PONTO_LX) || c.eh(2, kw::CIRC_LX);
    const bool invertido = valor(linha, 2) == -valorAusente;
    const double teta = anguloOrigem();
    const Elemento origem = transformarPonto(0, 0);
    const double frd = parametrosSistema.fatorRaioDiametro;
    Elemento ponto;
    if (c.eh(3, kw::PONTO_P)) {
        if (!c.elemento(3, ponto)) return erroElementoInexistente;
    } else if (eixoX) {
        const double y = valorOuZero(linha, 3);
        ponto = criarPontoXY(origem.x - y * std::sin(teta), origem.y + y * std::cos(teta) * frd);
    } else {
        const double x = valorOuZero(linha, 3);
        ponto = criarPontoXY(origem.x + x * std::cos(teta), origem.y + x * std::sin(teta) * frd);
    }
    double direcao = eixoX ? teta : teta + meioPiSistema;
    if (invertido) direcao += eixoX ? piSistema : -piSistema;
    criarRetaPorPontoEAngulo(ponto, direcao, comprimentoPadrao, reta);
    reta.inicio -= comprimentoPadrao;
    if (linha.tokensEmUso <= 3) return 0;

    // Two limits, each P k (its foot), L k or C k (a crossing), C k SI (the
    // second crossing).
    Elemento limites[2];
    int32_t k = 4;
    bool circuloSegundaAnterior = false;
    for (Elemento& limite : limites) {
        Elemento e;
        // After a first limit on a circle's second crossing, the next circle
        // is taken by the absolute value of its number.
        const bool absoluto = circuloSegundaAnterior && tipoDaPalavra(c.nome(k)) == tipoCirculo;
        if (!c.elemento(k, e, absoluto)) return erroElementoInexistente;
        const bool segunda = e.tipo == tipoCirculo && c.ehSI(k + 1);
        if (const CodigoMensagem r = limiteNaReta(reta, e, segunda, limite); r != 0) return r;
        circuloSegundaAnterior = segunda;
        k += segunda ? 2 : 1;
    }
    Elemento& f = limites[0];
    Elemento& s = limites[1];
    const bool troca = eixoX ? (reta.y >= 0 ? f.x > s.x : f.x < s.x) : (reta.x >= 0 ? f.y > s.y : f.y < s.y);
    if (troca) trocarElementos(f, s);
    ajustarLimiteDoElemento(1, reta, f, true);
    ajustarLimiteDoElemento(2, reta, s, true);
    return 0;
}

// ---- Lines through or tangent to two elements ----

// A point written as X x, Y y at tokens k and k + 1, or the element of token k.
bool primeiroOuCoordenada(const Construcao& c, int32_t& k, Elemento& e) {
    if (c.eh(k, kw::PONTO_X)) {
        e = pontoNaOrigem(valorOuZero(c.linha, k), valorOuZero(c.linha, k + 1));
        k += 2;
        return true;
    }
    return c.elemento(k++, e);
}

CodigoMensagem construirTangente(const Construcao& c, const std::string& codigo, Elemento& reta) {
    Elemento a, b;
    int32_t k = 2;
    if (!primeiroOuCoordenada(c, k, a) || !primeiroOuCoordenada(c, k, b)) return erroElementoInexistente;
    if (const CodigoMensagem r = criarRetaTangenteDoisCirculos(a, b, reta); r != 0) return r;
    if (codigo.back() == 'D') reta.fim = reta.inicio + valorOuZero(c.linha, k);
    return 0;
}

// ---- Lines at an angle from a point or circle, and their bounded forms ----

CodigoMensagem construirAngular(const Construcao& c, const std::string& codigo, Elemento& reta) {
    const LinhaPrograma& linha = c.linha;
    Elemento primeiro;
    int32_t k = 2;
    if (!primeiroOuCoordenada(c, k, primeiro)) return erroElementoInexistente;

    // A bounding element before the angle: P, L or C, a circle perhaps with SI.
    Elemento limite;
    bool limitado = false, segunda = false;
    if (!c.eh(k, kw::PONTO_A)) {
        if (!c.elemento(k, limite)) return erroElementoInexistente;
        limitado = true;
        ++k;
        if (c.ehSI(k)) {
            segunda = true;
            ++k;
        }
    }
    const int32_t kAngulo = k++;
    double comprimento = comprimentoPadrao;
    bool referencia = false, paraCentro = false;
    Elemento retaReferencia, circulo;
    for (; k <= linha.tokensEmUso; ++k) {
        if (c.eh(k, kw::PONTO_D)) {
            comprimento = valorOuZero(linha, k);
        } else if (c.eh(k, kw::PONTO_L)) {
            if (!c.elemento(k, retaReferencia)) return erroElementoInexistente;
            referencia = true;
        } else if (c.eh(k, kw::PONTO_C)) {
            if (!c.elemento(k, circulo)) return erroElementoInexistente;
            paraCentro = true;
        }
    }
    (void)codigo;
    const double graus = valorOuZero(linha, kAngulo);
    double direcao = referencia ? radianos(graus) + direcaoDaReta(retaReferencia) : anguloNaOrigem(graus);
    if (paraCentro) direcao = calcularAnguloDePontoAPonto(primeiro, criarPontoXY(circulo.x, circulo.y));
    criarRetaPorPontoEAngulo(primeiro, direcao, comprimento, reta);
    if (!limitado) return 0;

    Elemento fim;
    if (const CodigoMensagem r = limiteNaReta(reta, limite, segunda, fim); r != 0) return r;
    ajustarLimiteDoElemento(2, reta, fim, true);
    Elemento pInicio, pFim;
    obterPontoDoElemento(1, reta, pInicio);
    obterPontoDoElemento(2, reta, pFim);
    if (calcularDistanciaNoElemento(reta, pInicio, pFim) < 0) std::swap(reta.inicio, reta.fim);
    return 0;
}

const std::set<std::string>& codigosParalelas() {
    static const std::set<std::string> codigos = {"LL", "LLD", "LLP", "LLC", "LLL"};
    return codigos;
}

const std::set<std::string>& codigosTangentes() {
    static const std::set<std::string> codigos = {"LPP",  "LPXY", "LXYP", "LXYXY", "LPC", "LCP",
                                                  "LCC",  "LPPD", "LCPD", "LPCD",  "LCCD"};
    return codigos;
}

const std::set<std::string>& codigosAngulares() {
    static const std::set<std::string> codigos = [] {
        std::set<std::string> s = {"LPA",   "LCA",   "LXYA",   "LPAD",  "LCAD",  "LXYAD",  "LPAL",
                                   "LCAL",  "LXYAL", "LPALD",  "LCALD", "LXYALD", "LPADL", "LPAC",
                                   "LPACD", "LPCSIA", "LCCSIA", "LPCSIAL", "LCCSIAL"};
        for (const char* a : {"P", "C"})
            for (const char* b : {"P", "L", "C"}) {
                s.insert(std::string("L") + a + b + "A");
                s.insert(std::string("L") + a + b + "AL");
            }
        return s;
    }();
    return codigos;
}

const std::set<std::string>& codigosEixos() {
    static const std::set<std::string> codigos = [] {
        std::set<std::string> s = {"LLXY", "LLYX", "LLXP", "LLYP"};
        for (const char* base : {"LLXY", "LLYX"})
            for (const char* f : {"P", "L", "C", "CSI"})
                for (const char* g : {"P", "L", "C", "CSI"}) s.insert(std::string(base) + f + g);
        return s;
    }();
    return codigos;
}

// The family of each construction code, looked up once per statement in one
// table made from the lists above (a code in two lists goes to the first
// list tested: parallels, axes, tangents, angles).
enum class FamiliaReta { paralela, eixo, tangente, angular };

const std::unordered_map<std::string, FamiliaReta>& familiasReta() {
    static const std::unordered_map<std::string, FamiliaReta> familias = [] {
        std::unordered_map<std::string, FamiliaReta> m;
        const std::pair<const std::set<std::string>*, FamiliaReta> listas[] = {
            {&codigosParalelas(), FamiliaReta::paralela},
            {&codigosEixos(), FamiliaReta::eixo},
            {&codigosTangentes(), FamiliaReta::tangente},
            {&codigosAngulares(), FamiliaReta::angular}};
        for (const auto& [lista, familia] : listas)
            for (const std::string& codigo : *lista) m.emplace(codigo, familia);
        return m;
    }();
    return familias;
}

CodigoMensagem construirReta(const LinhaPrograma& linha, const std::string& codigo, Elemento& reta, bool& copia) {
    const Construcao c{linha};
    const auto achado = familiasReta().find(codigo);
    if (achado == familiasReta().end()) return erroElementoInexistente;
    switch (achado->second) {
        case FamiliaReta::paralela: return construirParalela(c, codigo, reta, copia);
        case FamiliaReta::eixo: return construirEixo(c, reta);
        case FamiliaReta::tangente: return construirTangente(c, codigo, reta);
        case FamiliaReta::angular: return construirAngular(c, codigo, reta);
    }
    return erroElementoInexistente;
}

}  // namespace

CodigoMensagem definirReta(LinhaPrograma& linha, std::string& nomeGerado) {
    if (ehPalavra(linha, 2, kw::CLIP)) return executarCLIP(linha);
    tirarDestaque();
    const std::string codigo = montarCodigoConstrucao(linha);
    if (codigo.empty()) {
        relatar(erroDefinicao);
        return erroElementoInexistente;
    }
    if (codigo == "LLDLD" || codigo == "LLDLA") return construirChanfroEntreRetas(linha, codigo);
    Elemento reta;
    bool copia = false;
    CodigoMensagem resultado = construirReta(linha, codigo, reta, copia);
    if (resultado == 0) {
        reta.tipo = tipoReta;
        return guardar(reta, marcaDoNome(linha), codigo, copia, nomeGerado, copia);
    }
    relatar(resultado);
    return resultado;
}

// The set statement: part check, dispatch and the generators.
#include "statements/geometry/instrucao_conjunto.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "statements/geometry/instrucoes_apoio.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/geometry/origens.h"
#include "language/argumentos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

namespace {

constexpr CodigoMensagem erroElementoInexistente{1};
constexpr CodigoMensagem erroTangencia{27};
constexpr CodigoMensagem erroNumeroPontos{47, 1};
constexpr CodigoMensagem erroValoresImpossiveis{51};
constexpr CodigoMensagem erroPontoInexistente{86};
constexpr CodigoMensagem erroConjuntoInexistente{91};
constexpr CodigoMensagem erroSintaxe{113};
constexpr CodigoMensagem erroParametrosFaltando{114};

// The whole-circle test of the union compares with these digits exactly.

bool ehRemocao(const Token& t) { return ehPalavraChave(t, kw::TIRA); }
bool ehPonto(const Token& t) { return ehPalavraChave(t, kw::ELEM_P); }

// Reports only and does not stop the statement: the caller still has to return the code itself.
// The line's text goes first and textoB, usually the faulty part, second.
void relatar(const LinhaPrograma& linha, CodigoMensagem numero, const std::string& textoB) {
    reportarErro(numero, linha.texto, textoB, "", true);
}

// A part's value, 0 when it has none.
double valorOuZero(const Token& t) {
    // The sentinel counts as absent with either sign, so a missing value that was negated also
    // becomes 0 instead of a huge coordinate.
    return t.valor == valorAusente || t.valor == -valorAusente ? 0.0 : t.valor;
}
// A part's value as a whole number, halves to even; 0 when absent or beyond
// the range of numbers.
int32_t inteiro(const Token& t) {
    const double v = t.valor;
    // This test has to come before the cast: converting a NaN, an infinity or a value outside the
    // range of int32_t is undefined in C++. A count that fails it becomes 0, which the generators
    // then treat as not given.
    if (!std::isfinite(v) || std::fabs(v) >= valorAusente) return 0;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int32_t>(arredondarParaPar(v));
}
// Degrees of an angle part to radians counted from the current origin.
double anguloDaParte(const Token& t) { return instrucoes::anguloNaOrigem(valorOuZero(t)); }
// Inverse of the degree conversion, for the angles kept in the pattern fields: a quarter turn in
// radians gives 90.
double graus(double radianos) { return radianos / piSistema * 180; }

// Point n of the point table, copied whole. A missing or deleted point is
// reported with message 1 (the point's name) and, with `mensagem86`, then with
// message 86 (the part's text).
bool lerPontoDaTabela(const LinhaPrograma& linha, const Token& t, bool mensagem86, Elemento& ponto) {
    const int32_t n = inteiro(t);
    // The table entry overwrites ponto even when the lookup fails, so a caller must not use ponto
    // after a false result. A tipo of 0 is what marks the missing or deleted point.
    ponto = obterElementoPLC(tipoPonto, n, true);
    if (ponto.tipo != 0) return true;
    if (mensagem86) relatar(linha, erroPontoInexistente, t.texto);
    return false;
}

// The reference point of the pattern generators: X and Y in the current
// origin, or P n absolute; the last of them decides.
struct PontoReferencia {
    Elemento ponto = criarPontoXY(0, 0);
    // Stays false when the statement has no point part, so the default reference is absolute (0,
    // 0) and not the zero of the current origin.
    bool naOrigem = false;
    bool dado = false;

    // 1 the part was a point part, 0 it was not, -1 it failed (reported).
    int32_t ler(const LinhaPrograma& linha, const Token& t) {
        // X and Y each change one coordinate and leave the other as it was, while P replaces the
        // whole element. X 5 followed by P 1 therefore keeps nothing of the 5.
        if (ehPalavraChave(t, kw::PARCONJ_X)) {
            ponto.x = valorOuZero(t);
            naOrigem = dado = true;
        } else if (ehPalavraChave(t, kw::PARCONJ_Y)) {
            // Only Y carries the radius or diameter factor; X is taken as written. A table point
            // skips both this factor and the origin transform.
            ponto.y = valorOuZero(t) * parametrosSistema.fatorRaioDiametro;
            naOrigem = dado = true;
        } else if (ehPonto(t)) {
            if (!lerPontoDaTabela(linha, t, true, ponto)) return -1;
            naOrigem = false;
            dado = true;
        } else {
            return 0;
        }
        return 1;
    }
    // Call this only after the last part is read, because any later part can still change
    // naOrigem. Just x and y are replaced by the transformed values; the other fields of the
    // element are kept.
    Elemento absoluto() const {
        if (!naOrigem) return ponto;
        Elemento p = ponto;
        const Elemento mundo = transformarPonto(ponto.x, ponto.y);
        p.x = mundo.x;
        p.y = mundo.y;
        return p;
    }
};

// A set being built and the number it goes under (999999: the first free
// number when it is stored).
struct Pendente {
    int32_t numero;
    ConjuntoPontos conjunto;
};

// Starts a set with the system colour and, as its definition, the name of the generator word in
// token 2. Pattern fields are left at their defaults, so a generator whose points form no regular
// pattern simply does not set them.
ConjuntoPontos novoConjunto(const LinhaPrograma& linha) {
    ConjuntoPontos c;
    c.cor = parametrosSistema.coresSistema[5];
    c.definicao = linha.token(2).nome;
    return c;
}

// Keeps numPontos equal to the size of the vector. Code that changes pontos directly must update
// numPontos itself, as the grouping in gerarConjuntoSoma does.
void acrescentar(ConjuntoPontos& c, const Elemento& ponto) {
    c.pontos.push_back(ponto);
    c.numPontos = static_cast<int32_t>(c.pontos.size());
}

// A count of points the statement asks for must stay within the set limit.
bool quantidadeAdmitida(const LinhaPrograma& linha, double quantidade) {
    // The count comes in as a double so that products and quotients can be tested before they are
    // narrowed to an integer. Infinity and NaN both fail this comparison and are refused.
    if (quantidade <= limitePontosConjunto) return true;
    relatar(linha, erroNumeroPontos, formatarNumero(quantidade, "...0.."));
    return false;
}

// Stores the sets built, in order, after checking them all: none may be left
// without points by the removal list. Nothing is stored when one fails.
CodigoMensagem guardarTodos(const LinhaPrograma& linha, std::vector<Pendente>& pendentes) {
    for (const Pendente& p : pendentes) {
        // Needed even though generators check their counts first: the union appends single points
        // without a check of its own, and this is where their total is tested.
        if (!quantidadeAdmitida(linha, p.conjunto.numPontos)) return erroNumeroPontos;
        // The removal list is read from the statement's text, not from the tokens, which is why
        // the part readers can skip the removal tokens.
        if (contarPontosMantidos(linha.texto, p.conjunto.numPontos) == 0) {
            relatar(linha, erroNumeroPontos, "0");
            return erroNumeroPontos;
        }
        if (!aceitarValoresDoConjunto(p.conjunto)) return 2;
    }
    for (Pendente& p : pendentes) {
        int32_t numero = p.numero;
        if (!guardarConjunto(numero, linha.texto, p.conjunto, -1)) return 2;
    }
    return 0;
}

// Token 1 carries the number of the new set. The set is moved from, so the caller must not use it
// afterwards.
CodigoMensagem guardarUm(const LinhaPrograma& linha, ConjuntoPontos&& conjunto) {
    std::vector<Pendente> pendentes;
    pendentes.push_back({inteiro(linha.token(1)), std::move(conjunto)});
    return guardarTodos(linha, pendentes);
}

// Reports and returns the same code, so a part handler can refuse a part in a single return
// expression.
CodigoMensagem sintaxe(const LinhaPrograma& linha, const Token& t) {
    relatar(linha, erroSintaxe, t.texto);
    return erroSintaxe;
}

// Reads a generator's parts from token 3 on: removal parts are skipped, the
// others go to `campos`; a part none names goes to `outra`, else fails with
// the syntax message.
CodigoMensagem lerPartesSemReferencia(LinhaPrograma& linha, const std::vector<CampoArgumento>& campos,
                               std::function<CodigoMensagem(const Token&)> outra = nullptr) {
    RegrasArgumentos regras;
    // Runs ahead of the field list: 0 means the part is dealt with, and an empty optional lets the
    // search through campos go on.
    regras.antes = [](Token& t) -> std::optional<CodigoMensagem> {
        if (ehRemocao(t)) return 0;
        return std::nullopt;
    };
    // Here outra returns a message code that becomes the result for the part, so it can fail with
    // a message of its own. The lambda holds references to locals, which is fine because
    // lerArgumentos finishes before they go out of scope.
    regras.desconhecido = [&](const Token& t) { return outra ? outra(t) : sintaxe(linha, t); };
    return lerArgumentos(linha, campos, regras);
}

// Reads a generator's parts from token 3 on: removal parts are skipped, point
// parts go to `referencia`, the others to `campos`; a part none names fails
// with the syntax message unless `outra` takes it.
CodigoMensagem lerPartes(LinhaPrograma& linha, PontoReferencia& referencia, const std::vector<CampoArgumento>& campos,
                  std::function<bool(const Token&)> outra = nullptr) {
    RegrasArgumentos regras;
    // X, Y and P are caught here before campos is searched, so a generator using this reader
    // cannot give them another meaning. Generators that need their own handling of points use
    // lerPartesSemReferencia.
    regras.antes = [&](Token& t) -> std::optional<CodigoMensagem> {
        if (ehRemocao(t)) return 0;
        const int32_t r = referencia.ler(linha, t);
        if (r < 0) return erroPontoInexistente;
        if (r > 0) return 0;
        return std::nullopt;
    };
    // Unlike in the reader without a reference, outra answers with a bool: true means it took the
    // part, false leads to the syntax message.
    regras.desconhecido = [&](const Token& t) { return outra && outra(t) ? 0 : sintaxe(linha, t); };
    return lerArgumentos(linha, campos, regras);
}

// Readers of one part: its value (0 when absent), its angle in the current
// origin, its count.
std::function<int32_t(Token&)> valorDaParte(double& campo) {
    // The returned function keeps a reference to the caller's variable, which must live until the
    // parts are read. When a part is written twice the later value replaces the earlier one.
    return [&campo](Token& t) {
        campo = valorOuZero(t);
        return 0;
    };
}
std::function<int32_t(Token&)> anguloEmParte(double& campo) {
    return [&campo](Token& t) {
        campo = anguloDaParte(t);
        return 0;
    };
}
std::function<int32_t(Token&)> quantidadeEm(int32_t& campo) {
    return [&campo](Token& t) {
        campo = inteiro(t);
        return 0;
    };
}

// A required count that was not written: the statement would make no points.
CodigoMensagem faltaQuantidade(const LinhaPrograma& linha, kw::Celula celula) {
    // There is no token to quote for a part that was not written, so the message shows the keyword
    // itself.
    relatar(linha, erroParametrosFaltando, palavraChave(celula));
    return erroParametrosFaltando;
}

// The source set of a part, or null after reporting message 91.
const ConjuntoPontos* conjuntoFonte(const LinhaPrograma& linha, const Token* t) {
    if (t != nullptr) {
        // The sign is dropped, so -3 names set 3 just as 3 does.
        const int32_t n = std::abs(inteiro(*t));
        // Points into the document's own table and is not a copy. Callers finish reading the
        // source before they store the new set.
        if (existeConjunto(n)) return &documentoAtual.tabelaConjuntos[static_cast<size_t>(n)];
    }
    relatar(linha, erroConjuntoInexistente, t != nullptr ? t->texto : palavraChave(kw::PARCONJ_CONJ));
    return nullptr;
}

}  // namespace

// Exact comparison without a tolerance: the end must equal doisPiSistema and the start 0 or
// meioPiSistema, signs ignored. A full turn that starts at another angle does not count as whole.
bool circuloInteiro(const Elemento& c) {
    const double a = std::fabs(c.inicio), b = std::fabs(c.fim);
    return b == doisPiSistema && (a == 0 || a == meioPiSistema);
}

// Returns true when there is an error, not when the words are good. The loop does not stop at the
// first bad word, so each unknown word gets its own message. Unnamed tokens, the plain numbers,
// are left to the generators.
bool verificarPalavrasConjunto(LinhaPrograma& linha) {
    for (int32_t k = 1; k <= linha.tokensEmUso && k < static_cast<int32_t>(linha.tokens.size()); ++k) {
        Token& t = linha.tokens[static_cast<size_t>(k)];
        if (t.nome.empty()) continue;
        bool aceito = false, conhecido = false;
        // Each cell stands for its whole row of the keyword table. The lookup with false asks
        // whether the word exists, the one with true also checks its value. conhecido adds up over
        // the rows while aceito holds the latest row, which is enough because the loop ends at the
        // first acceptance.
        for (kw::Celula linhaTabela : {kw::LINEAR, kw::SELCONJ_SETOR, kw::PARCONJ_CONJ, kw::BASE, kw::IX}) {
            conhecido = conhecido || localizarColunaDaPalavra(t, kw::linha(linhaTabela), false) != 0;
            aceito = localizarColunaDaPalavra(t, kw::linha(linhaTabela), true) != 0;
            if (aceito) break;
        }
        // A word of the statements whose value its check refused is refused
        // for that reason, which the check reported: it is no syntax error.
        if (!aceito && !conhecido) relatar(linha, erroSintaxe, t.nome);
    }
    // Reads the shared error state rather than a local flag, so errors reported by the value
    // checks count too, and so does one already standing when the function is called.
    return ultimoErro.numeroErro != 0;
}

// Runs the statement in three steps: name the removal numbers, check the words, then choose the
// generator by token 2. The naming must come first, because gerarConjuntoDistancias takes unnamed
// numbers as gaps and the other generators refuse them.
CodigoMensagem executarCONJ(LinhaPrograma& linha) {
    // The plain numbers after the removal keyword are removal parts too.
    const std::string& remocao = palavraChave(kw::TIRA);
    for (int32_t k = 3; k <= linha.tokensEmUso && k < static_cast<int32_t>(linha.tokens.size()); ++k) {
        if (!ehRemocao(linha.tokens[static_cast<size_t>(k)])) continue;
        for (int32_t j = k + 1; j <= linha.tokensEmUso && j < static_cast<int32_t>(linha.tokens.size()); ++j) {
            Token& t = linha.tokens[static_cast<size_t>(j)];
            // The first named token ends the run. With the removal keyword followed by plain 5 and
            // 7 and then a named part, the 5 and the 7 become removal parts and the rest is
            // untouched.
            if (!t.nome.empty()) break;
            t.nome = remocao;
        }
        // Only the first removal keyword passes its name on to the numbers after it.
        break;
    }
    if (verificarPalavrasConjunto(linha)) {
        const CodigoMensagem numero = ultimoErro.numeroErro;
        return numero != 0 ? numero : erroSintaxe;
    }
    const Token& gerador = linha.token(2);
    if (ehPalavraChave(gerador, kw::LINEAR)) return gerarConjuntoLinear(linha);
    if (ehPalavraChave(gerador, kw::CIRC)) return gerarConjuntoCircular(linha);
    if (ehPalavraChave(gerador, kw::RETANG)) return gerarConjuntoRetangular(linha);
    if (ehPalavraChave(gerador, kw::MATRIZ)) return gerarConjuntoMatriz(linha);
    if (ehPalavraChave(gerador, kw::CONJ_SOMA)) return gerarConjuntoSoma(linha);
    if (ehPalavraChave(gerador, kw::COMB)) return gerarConjuntoCombinado(linha);
    if (ehPalavraChave(gerador, kw::CONJ_REP)) return gerarConjuntoRepetido(linha);
    if (ehPalavraChave(gerador, kw::CONJ_ESP)) return gerarConjuntoEspelhado(linha);
    // Both words lead to one generator, which looks at token 2 again to learn whether the count is
    // written or has to be worked out.
    if (ehPalavraChave(gerador, kw::ELIN) || ehPalavraChave(gerador, kw::DMAX)) return gerarConjuntoEntrePontos(linha);
    if (ehPalavraChave(gerador, kw::DLIN)) return gerarConjuntoDistancias(linha);
    if (ehPalavraChave(gerador, kw::SELCONJ_SETOR)) return gerarConjuntoSetor(linha);
    // A statement that names no generator makes no set: it is refused rather
    // than taken as done.
    relatar(linha, erroSintaxe, gerador.texto);
    return erroSintaxe;
}

// Point i lies i times d from the reference along angle a. Reference (10, 0), three points, angle
// 0 and distance 5 give (10, 0), (15, 0) and (20, 0). Without a distance the points coincide.
CodigoMensagem gerarConjuntoLinear(LinhaPrograma& linha) {
    PontoReferencia referencia;
    double a = 0, d = 0;
    int32_t n = 0;
    const CodigoMensagem lidos = lerPartes(linha, referencia, {
        {kw::MOVCONJ_NP, quantidadeEm(n)},
        {kw::PARCONJ_A, anguloEmParte(a)},
        {kw::DIST, valorDaParte(d)},
    });
    if (lidos != 0) return lidos;
    // Zero, negative and unreadable counts end here as well, since inteiro turns what it cannot
    // convert into 0.
    if (n <= 0) return faltaQuantidade(linha, kw::MOVCONJ_NP);
    if (!quantidadeAdmitida(linha, n)) return erroNumeroPontos;
    const Elemento p0 = referencia.absoluto();
    ConjuntoPontos c = novoConjunto(linha);
    for (int32_t i = 0; i < n; ++i)
        acrescentar(c, criarPontoXY(p0.x + i * d * std::cos(a), p0.y + i * d * std::sin(a)));
    c.tipoPadrao = padraoLinear;
    c.quantidadePadrao1 = n;
    // The pattern fields take the angle in degrees, while the point loop works in radians.
    c.parametroPadrao1 = graus(a);
    c.parametroPadrao2 = d;
    return guardarUm(linha, std::move(c));
}

// Places n points round the reference, starting at angle s and moving on by t. The step is either
// written directly or derived from an end angle, and the end angle takes precedence.
CodigoMensagem gerarConjuntoCircular(LinhaPrograma& linha) {
    PontoReferencia referencia;
    double s = 0, r = 0, t = 0, e = 0;
    bool comFim = false;
    const Token* parteNP = nullptr;
    int32_t n = 0;
    const CodigoMensagem lidos = lerPartes(linha, referencia, {
        {kw::MOVCONJ_NP, [&](Token& p) {
             n = inteiro(p);
             // The token is kept only so that the impossible-value message below can quote it.
             parteNP = &p;
             return 0;
         }},
        {kw::PARCONJ_AI, anguloEmParte(s)},
        {kw::PARCONJ_AF, [&](Token& p) {
             e = anguloDaParte(p);
             comFim = true;
             return 0;
         }},
        {kw::PARCONJ_IA, [&](Token& p) {
             // An increment is a difference between two angles, so it is only converted to
             // radians. The start and end angles are directions and go through the current origin.
             t = instrucoes::radianos(valorOuZero(p));
             return 0;
         }},
        {kw::PARCONJ_R, valorDaParte(r)},
    });
    if (lidos != 0) return lidos;
    if (n <= 0) return faltaQuantidade(linha, kw::MOVCONJ_NP);
    if (!quantidadeAdmitida(linha, n)) return erroNumeroPontos;
    if (comFim) {
        // With an end angle the first and the last point are its two ends:
        // one point has no step between them.
        if (n < 2) {
            relatar(linha, erroValoresImpossiveis, parteNP ? parteNP->texto : "");
            return erroValoresImpossiveis;
        }
        // Replaces any written increment. Four points from 0 to 90 degrees have three gaps, so the
        // step is 30 degrees; n is at least 2 here, so the divisor is not zero.
        t = (e - s) / (n - 1);
    }
    // A negative radius reverses the direction of travel, not the distance: R -10 with an
    // increment of 30 degrees gives points 10 from the centre, each 30 degrees further clockwise.
    t *= sinal(r);
    const Elemento centro = referencia.absoluto();
    const double raio = std::fabs(r);
    ConjuntoPontos c = novoConjunto(linha);
    for (int32_t i = 0; i < n; ++i)
        acrescentar(c, criarPontoXY(centro.x + raio * std::cos(i * t + s), centro.y + raio * std::sin(i * t + s)));
    c.tipoPadrao = padraoCircular;
    c.quantidadePadrao1 = n;
    c.xPadrao = centro.x;
    c.yPadrao = centro.y;
    c.parametroPadrao1 = s;
    c.parametroPadrao2 = graus(t);
    c.parametroPadrao3 = r;
    return guardarUm(linha, std::move(c));
}

// Builds the four corners in order round the outline, starting at the reference. With angle 0,
// base 4 and height 3 from (0, 0) they are (0, 0), (4, 0), (4, 3) and (0, 3). The count is fixed,
// so no count part is required.
CodigoMensagem gerarConjuntoRetangular(LinhaPrograma& linha) {
    PontoReferencia referencia;
    double a = 0, b = 0, h = 0;
    const CodigoMensagem lidos = lerPartes(linha, referencia, {
        {kw::PARCONJ_A, anguloEmParte(a)},
        {kw::BASE, valorDaParte(b)},
        {kw::MATRIZ_ALT, valorDaParte(h)},
    });
    if (lidos != 0) return lidos;
    const Elemento p0 = referencia.absoluto();
    const double bx = b * std::cos(a), by = b * std::sin(a);
    // The height vector is the base direction turned by +90 degrees; a negative height puts the
    // rectangle on the other side of the base.
    const double hx = -h * std::sin(a), hy = h * std::cos(a);
    ConjuntoPontos c = novoConjunto(linha);
    acrescentar(c, p0);
    acrescentar(c, criarPontoXY(p0.x + bx, p0.y + by));
    acrescentar(c, criarPontoXY(p0.x + bx + hx, p0.y + by + hy));
    acrescentar(c, criarPontoXY(p0.x + hx, p0.y + hy));
    c.tipoPadrao = padraoRetangulo;
    c.quantidadePadrao1 = 2;
    c.quantidadePadrao2 = 2;
    c.xPadrao = p0.x;
    c.yPadrao = p0.y;
    c.parametroPadrao1 = graus(a);
    c.parametroPadrao2 = b;
    c.parametroPadrao3 = h;
    return guardarUm(linha, std::move(c));
}

// Builds na rows of nb points. The two directions have independent angles, so the grid may be
// skewed and nothing here makes them perpendicular.
CodigoMensagem gerarConjuntoMatriz(LinhaPrograma& linha) {
    PontoReferencia referencia;
    int32_t nb = 0, na = 0;
    double db = 0, ab = 0, da = 0, aa = 0;
    const CodigoMensagem lidos = lerPartes(linha, referencia, {
        {kw::NPB, quantidadeEm(nb)},
        {kw::DB, valorDaParte(db)},
        {kw::ANGB, anguloEmParte(ab)},
        {kw::NPA, quantidadeEm(na)},
        {kw::MATRIZ_DA, valorDaParte(da)},
        {kw::ANGA, anguloEmParte(aa)},
    });
    if (lidos != 0) return lidos;
    if (nb <= 0) return faltaQuantidade(linha, kw::NPB);
    if (na <= 0) return faltaQuantidade(linha, kw::NPA);
    // One factor is made a double before multiplying, because two int32_t counts can overflow:
    // 100000 by 100000 is 10000000000.
    if (!quantidadeAdmitida(linha, static_cast<double>(nb) * na)) return erroNumeroPontos;
    const Elemento p0 = referencia.absoluto();
    ConjuntoPontos c = novoConjunto(linha);
    // With nb of 3 the column index runs 0, 1, 2 in row 0 and 2, 1, 0 in row 1, so the move to a
    // new row stays in the same column.
    for (int32_t j = 0; j < na; ++j) {
        for (int32_t m = 0; m < nb; ++m) {
            // Serpentine order: odd rows run back.
            const int32_t i = j % 2 == 0 ? m : nb - 1 - m;
            acrescentar(c, criarPontoXY(p0.x + i * db * std::cos(ab) + j * da * std::cos(aa),
                                        p0.y + i * db * std::sin(ab) + j * da * std::sin(aa)));
        }
    }
    c.tipoPadrao = padraoMatriz;
    c.quantidadePadrao1 = nb;
    c.quantidadePadrao2 = na;
    c.xPadrao = p0.x;
    c.yPadrao = p0.y;
    c.parametroPadrao1 = graus(ab);
    c.parametroPadrao2 = db;
    c.parametroPadrao3 = graus(aa);
    c.parametroPadrao4 = da;
    return guardarUm(linha, std::move(c));
}

// Spaces points evenly between two ends, both included. The ends may be table points or
// coordinates, and the count is either written or derived from the spacing when token 2 is DMAX.
CodigoMensagem gerarConjuntoEntrePontos(LinhaPrograma& linha) {
    const bool porDistancia = ehPalavraChave(linha.token(2), kw::DMAX);
    Elemento p1 = criarPontoXY(0, 0), p2 = criarPontoXY(0, 0);
    bool temX1 = false, temY1 = false, temP1 = false, ultimaFoiCoordenada = false;
    int32_t n = 0;
    double dMax = valorAusente;
    const CodigoMensagem lidos = lerPartesSemReferencia(linha, {
        {kw::PARCONJ_X, [&](Token& t) {
             (temX1 || temP1 ? p2 : p1).x = valorOuZero(t);
             temX1 = true;
             ultimaFoiCoordenada = true;
             return 0;
         }},
        {kw::PARCONJ_Y, [&](Token& t) {
             const double y = valorOuZero(t) * parametrosSistema.fatorRaioDiametro;
             (temY1 || temP1 ? p2 : p1).y = y;
             temY1 = true;
             ultimaFoiCoordenada = true;
             return 0;
         }},
        {kw::ELEM_P, [&](Token& t) {
             Elemento p;
             if (!lerPontoDaTabela(linha, t, true, p)) return erroPontoInexistente;
             // A point is the first end only when nothing came before it. Each later point is
             // written to p2, so the last one stands.
             if (!temP1 && !temX1 && !temY1) {
                 p1 = p;
                 temP1 = true;
             } else {
                 p2 = p;
             }
             ultimaFoiCoordenada = false;
             return CodigoMensagem();
         }},
        {kw::MOVCONJ_NP, quantidadeEm(n)},
        {kw::SELCONJ_D, [&](Token& t) {
             // Kept raw, without turning an absent value into 0, so that the missing spacing can
             // be recognised below.
             dMax = t.valor;
             return 0;
         }},
    });
    if (lidos != 0) return lidos;
    // One decision covers both ends: the kind of the last one read says whether p1 and p2 are in
    // the current origin.
    if (ultimaFoiCoordenada) {
        const Elemento a = transformarPonto(p1.x, p1.y), b = transformarPonto(p2.x, p2.y);
        p1.x = a.x, p1.y = a.y;
        p2.x = b.x, p2.y = b.y;
    }
    if (porDistancia) {
        // The greatest spacing is what the count is made from.
        if (dMax == valorAusente) return faltaQuantidade(linha, kw::SELCONJ_D);
        // Gaps plus one gives points: ends 100 apart with a spacing of 25 give 5. A spacing of 0
        // yields infinity or NaN, which quantidadeAdmitida refuses before the cast to an integer.
        const double quantidade = calcularDistanciaEntrePontos(p1, p2) / dMax + 1;
        if (!quantidadeAdmitida(linha, quantidade)) return erroNumeroPontos;
        n = static_cast<int32_t>(arredondarParaPar(quantidade));
    }
    // Covers a missing count as well, and protects the division by n - 1 that follows.
    if (n < 2) {
        relatar(linha, erroSintaxe, "");
        return erroSintaxe;
    }
    if (!quantidadeAdmitida(linha, n)) return erroNumeroPontos;
    const double dx = (p2.x - p1.x) / (n - 1), dy = (p2.y - p1.y) / (n - 1);
    ConjuntoPontos c = novoConjunto(linha);
    for (int32_t i = 0; i < n; ++i) acrescentar(c, criarPontoXY(p1.x + i * dx, p1.y + i * dy));
    c.tipoPadrao = padraoLinear;
    c.quantidadePadrao1 = n;
    c.xPadrao = p1.x;
    c.yPadrao = p1.y;
    // Angle and spacing are taken from the step actually used, so the pattern fields agree with
    // the points in both modes.
    c.parametroPadrao1 = graus(calcularAnguloDoVetor(dx, dy));
    c.parametroPadrao2 = std::sqrt(dx * dx + dy * dy);
    return guardarUm(linha, std::move(c));
}

// Places points along one direction with individually given gaps. The DIST part sets the first gap
// and the plain numbers after it set the following ones.
CodigoMensagem gerarConjuntoDistancias(LinhaPrograma& linha) {
    PontoReferencia referencia;
    double a = 0;
    int32_t n = 0;
    std::vector<double> distancias;
    size_t proxima = 0;
    auto definir = [&](size_t indice, double valor) {
        // Slots skipped over are filled with valorAusente, so they can later be told apart from a
        // gap written as 0. Writing DIST again goes back to slot 0, and the plain numbers after it
        // continue from slot 1.
        if (distancias.size() <= indice) distancias.resize(indice + 1, valorAusente);
        distancias[indice] = valor;
        proxima = indice + 1;
    };
    const CodigoMensagem lidos = lerPartes(
        linha, referencia,
        {
            {kw::MOVCONJ_NP, quantidadeEm(n)},
            {kw::PARCONJ_A, anguloEmParte(a)},
            {kw::DIST, [&](Token& t) {
                 definir(0, valorOuZero(t));
                 return 0;
             }},
        },
        // Plain numbers are taken as written, without the unit factor.
        [&](const Token& t) {
            // A named part is turned down here, which makes lerPartes report it as a syntax error.
            if (!t.nome.empty()) return false;
            definir(proxima, valorOuZero(t));
            return true;
        });
    if (lidos != 0) return lidos;
    if (n <= 0) return faltaQuantidade(linha, kw::MOVCONJ_NP);
    if (!quantidadeAdmitida(linha, n)) return erroNumeroPontos;
    // Cut or extended to n gaps; a gap not given repeats the one before it.
    distancias.resize(static_cast<size_t>(n), valorAusente);
    double ultima = 0;
    // Four points with gaps 10 and 5 give 10, 5, 5, 5, and so distances 0, 10, 15 and 20 from the
    // reference. The last slot is not used, as n points have n - 1 gaps. With no gap given, ultima
    // stays 0 and the points coincide.
    for (double& d : distancias) {
        if (d == valorAusente) d = ultima;
        ultima = d;
    }
    const Elemento p0 = referencia.absoluto();
    ConjuntoPontos c = novoConjunto(linha);
    Elemento p = criarPontoXY(p0.x, p0.y);
    acrescentar(c, p0);
    for (int32_t i = 1; i < n; ++i) {
        const double d = distancias[static_cast<size_t>(i - 1)];
        // Each point is built from the one before it, so the gaps add up along the direction.
        p = criarPontoXY(p.x + d * std::cos(a), p.y + d * std::sin(a));
        acrescentar(c, p);
    }
    return guardarUm(linha, std::move(c));
}

// Spreads n points evenly over an arc that is built from two table points and a radius, both ends
// of the arc included.
CodigoMensagem gerarConjuntoSetor(LinhaPrograma& linha) {
    Elemento p1, p2;
    int32_t pontos = 0;
    double r = 0;
    int64_t n = 0;
    bool falhou = false;
    const CodigoMensagem lidos = lerPartesSemReferencia(
        linha,
        {
            {kw::ELEM_P, [&](Token& t) {
                 // The first point goes to p1 and each later one to p2, so with three points the
                 // last replaces the second.
                 if (!lerPontoDaTabela(linha, t, true, pontos == 0 ? p1 : p2)) return erroPontoInexistente;
                 ++pontos;
                 return CodigoMensagem();
             }},
            {kw::PARCONJ_R, valorDaParte(r)},
            {kw::MOVCONJ_NP, [&](Token& t) {
                 // A negative count is used by its magnitude.
                 n = std::abs(static_cast<int64_t>(inteiro(t)));
                 return 0;
             }},
        },
        // A part none names is reported with the others below, as one syntax fault.
        [&](const Token&) {
            // Returning 0 lets the reading go on, so a missing point found later still gets its
            // own message.
            falhou = true;
            return 0;
        });
    if (lidos != 0) return lidos;
    // A radius shorter than the distance between the points gets its own message before any arc is
    // built: points 10 apart need a radius of at least 10. A missing radius counts as 0 and is
    // refused here if the points differ.
    if (!falhou && pontos >= 2 && std::fabs(r) < calcularDistanciaEntrePontos(p1, p2)) {
        relatar(linha, erroTangencia, "");
        return erroTangencia;
    }
    Elemento arco;
    // The order of the conditions matters: the arc is built only once both points and a usable
    // count are known. The test on n also keeps the divisor n - 1 above zero.
    if (falhou || pontos < 2 || n < 2 || criarCirculoTangenteDoisElementos(p1, p2, arco, std::fabs(r), 1) != 0 ||
        arco.tipo != tipoCirculo) {
        relatar(linha, erroSintaxe, "");
        return erroSintaxe;
    }
    if (!quantidadeAdmitida(linha, static_cast<double>(n))) return erroNumeroPontos;
    // The points are counted, not found by walking the angle up to the end:
    // the count is exact whatever the rounding of the step.
    const double passo = (arco.fim - arco.inicio) / static_cast<double>(n - 1);
    const double raio = std::fabs(r);
    ConjuntoPontos c = novoConjunto(linha);
    for (int64_t i = 0; i < n; ++i) {
        const double angulo = arco.inicio + static_cast<double>(i) * passo;
        acrescentar(c, criarPontoXY(arco.x + raio * std::cos(angulo), arco.y + raio * std::sin(angulo)));
    }
    return guardarUm(linha, std::move(c));
}

// Collects points from matching circles, or from listed points and sets, and stores them as one
// set. With SEPC, centres picked from whole circles are first split into one set per diameter.
CodigoMensagem gerarConjuntoSoma(LinhaPrograma& linha) {
    ConjuntoPontos c = novoConjunto(linha);
    const Documento& d = documentoAtual;
    bool separar = false;
    // Token 3 alone selects this mode, and the other parts are then not read as points or sets.
    if (ehPalavraChave(linha.token(3), kw::SELCONJ_D)) {
        // Every whole circle of the current layer with the diameter given.
        const double r = linha.token(3).valor / 2;
        // Takes the smaller of the document's count and the last valid index, so a count larger
        // than the table cannot lead past its end. Entry 0 is not used.
        const int32_t maior = std::min<int32_t>(d.numCirculos, static_cast<int32_t>(d.tabelaCirculos.size()) - 1);
        for (int32_t i = 1; i <= maior; ++i) {
            const Elemento& circulo = d.tabelaCirculos[static_cast<size_t>(i)];
            if (circulo.numero == 0 || circulo.tipo != tipoCirculo || circulo.layer != d.numeroLayerAtual) continue;
            // The comparison is written as a negated less-than so that a NaN radius is rejected.
            // The circle's radius may carry a sign, hence the absolute value.
            if (!circuloInteiro(circulo) || !(std::fabs(r - std::fabs(circulo.raio)) < toleranciaGeometrica)) continue;
            Elemento centro = circulo;
            // The copied circle is turned into a point in place; fields not reset here, such as
            // the layer, carry over.
            centro.tipo = tipoPonto;
            centro.inicio = centro.fim = 0;
            acrescentar(c, centro);
            // Checked inside the loop, so collecting stops as soon as the limit is passed.
            if (!quantidadeAdmitida(linha, c.numPontos)) return erroNumeroPontos;
        }
        c.raioFuro = r;
    } else {
        const CodigoMensagem lidos = lerPartesSemReferencia(linha, {
            {kw::ELEM_P, [&](Token& t) {
                 Elemento p;
                 if (!lerPontoDaTabela(linha, t, true, p)) return erroPontoInexistente;
                 // Copied with its definition text, which the split by diameter needs to find the
                 // circle the centre came from.
                 acrescentar(c, p);
                 return CodigoMensagem();
             }},
            {kw::PARCONJ_CONJ, [&](Token& t) {
                 const int32_t m = inteiro(t);
                 // A negative number is refused here, unlike in conjuntoFonte, which drops the
                 // sign.
                 if (m < 1 || !existeConjunto(m)) {
                     relatar(linha, erroElementoInexistente, t.texto);
                     return erroElementoInexistente;
                 }
                 const ConjuntoPontos& fonte = d.tabelaConjuntos[static_cast<size_t>(m)];
                 // The total is tested before copying, and as a double so that the sum cannot
                 // overflow.
                 if (!quantidadeAdmitida(linha, static_cast<double>(c.numPontos) + fonte.numPontos))
                     return erroNumeroPontos;
                 for (int32_t i = 0; i < fonte.numPontos; ++i) acrescentar(c, fonte.pontos[static_cast<size_t>(i)]);
                 return CodigoMensagem();
             }},
            {kw::SEPC, [&](Token&) {
                 separar = true;
                 return 0;
             }},
        });
        if (lidos != 0) return lidos;
    }

    std::vector<Pendente> pendentes;
    const int32_t numero = inteiro(linha.token(1));
    if (separar) {
        // Picked circle centres ("(pc," and the circle) go into one set per
        // diameter of whole circles.
        const std::string prefixo = "(PC,";
        // The circle's number starts at the sixth character, after "(pc,C".
        auto circuloDoPonto = [](const Elemento& p) {
            // substr throws when it starts beyond the end of the string, so the start is limited
            // to the length; a short definition gives an empty number.
            const std::string numero = p.definicao.substr(std::min<size_t>(5, p.definicao.size()));
            const Elemento circulo = obterElementoPLC(tipoCirculo, lerInteiroInicial(numero), false);
            // A deleted circle keeps its old record: it is no circle any more.
            return circulo.numero != 0 ? circulo : Elemento{};
        };
        auto tomado = [&](const Elemento& p) { return maiusculas(p.definicao.substr(0, 4)) == prefixo; };
        std::vector<ConjuntoPontos> grupos;
        ConjuntoPontos registro = c;  // the set's fields, for the groups
        registro.pontos.clear();
        for (size_t i = 0; i < c.pontos.size(); ++i) {
            if (!tomado(c.pontos[i])) continue;
            const Elemento circulo = circuloDoPonto(c.pontos[i]);
            // Clearing the definition marks the point as handled: tomado no longer picks it for a
            // later group, and the filter for restantes leaves it out.
            c.pontos[i].definicao.clear();
            if (!circuloInteiro(circulo)) continue;
            ConjuntoPontos grupo = registro;
            grupo.pontos.assign(1, c.pontos[i]);
            const double g = std::fabs(circulo.raio);
            for (size_t j = i + 1; j < c.pontos.size(); ++j) {
                if (!tomado(c.pontos[j])) continue;
                const Elemento outro = circuloDoPonto(c.pontos[j]);
                // Radii are compared exactly, so circles differing by even a rounding error go to
                // separate groups. A match that is not a whole circle is marked as handled below
                // but does not join the group.
                if (std::fabs(outro.raio) != g) continue;
                c.pontos[j].definicao.clear();
                if (circuloInteiro(outro)) grupo.pontos.push_back(c.pontos[j]);
            }
            grupo.numPontos = static_cast<int32_t>(grupo.pontos.size());
            grupo.raioFuro = g;
            grupos.push_back(std::move(grupo));
        }
        if (!grupos.empty()) {
            // The smallest diameter comes first and so receives the number written in the
            // statement. With diameters 8, 5 and 10 that is the set of the 5s; the others go to
            // free numbers.
            std::stable_sort(grupos.begin(), grupos.end(), [](const ConjuntoPontos& a, const ConjuntoPontos& b) {
                return a.raioFuro < b.raioFuro;
            });
            for (size_t i = 0; i < grupos.size(); ++i)
                pendentes.push_back({i == 0 ? numero : static_cast<int32_t>(valorAusente), std::move(grupos[i])});
            // Only runs when at least one group was formed; otherwise the collected points stay
            // together in c.
            std::vector<Elemento> restantes;
            for (Elemento& p : c.pontos)
                if (!p.definicao.empty()) restantes.push_back(std::move(p));
            c.pontos = std::move(restantes);
            c.numPontos = static_cast<int32_t>(c.pontos.size());
        }
    }
    // A union that collects no point stores nothing.
    if (c.numPontos > 0)
        pendentes.push_back({pendentes.empty() ? numero : static_cast<int32_t>(valorAusente), std::move(c)});
    // With nothing collected the list is empty and the result is 0, not an error.
    return guardarTodos(linha, pendentes);
}

// Puts a copy of the second set at each point of the first. With A at (0, 0) and (100, 0) and B at
// (5, 0) and (5, 5), the result is (5, 0), (5, 5), (105, 0) and (105, 5).
CodigoMensagem gerarConjuntoCombinado(LinhaPrograma& linha) {
    const Token* parteA = nullptr;
    const Token* parteB = nullptr;
    Elemento q = criarPontoXY(0, 0);
    double z = 0;
    const CodigoMensagem lidos = lerPartesSemReferencia(linha, {
        {kw::PARCONJ_CONJ, [&](Token& t) {
             (parteA == nullptr ? parteA : parteB) = &t;
             return 0;
         }},
        {kw::ELEM_P, [&](Token& t) {
             if (!lerPontoDaTabela(linha, t, true, q)) return erroPontoInexistente;
             return CodigoMensagem();
         }},
        {kw::MATRIZ_Z, valorDaParte(z)},
    });
    if (lidos != 0) return lidos;
    const ConjuntoPontos* a = conjuntoFonte(linha, parteA);
    if (a == nullptr) return erroConjuntoInexistente;
    const ConjuntoPontos* b = conjuntoFonte(linha, parteB);
    if (b == nullptr) return erroConjuntoInexistente;
    if (!quantidadeAdmitida(linha, static_cast<double>(a->numPontos) * b->numPontos))
        return erroNumeroPontos;
    ConjuntoPontos c = novoConjunto(linha);
    // The colour comes from the second set, the one being copied, and the top level from the
    // statement.
    c.cor = b->cor;
    c.zTopo = z;
    for (int32_t i = 0; i < a->numPontos; ++i) {
        const Elemento& pa = a->pontos[static_cast<size_t>(i)];
        for (int32_t j = 0; j < b->numPontos; ++j) {
            const Elemento& pb = b->pontos[static_cast<size_t>(j)];
            // q is the point of the second set's plane that lands on each point of the first; when
            // it is not given it is (0, 0) and shifts nothing.
            acrescentar(c, criarPontoXY(pa.x + pb.x - q.x, pa.y + pb.y - q.y));
        }
    }
    return guardarUm(linha, std::move(c));
}

// Copies a source set to one or more placements, turning and shifting successive copies. Each
// placement becomes a set of its own that holds its copies together.
CodigoMensagem gerarConjuntoRepetido(LinhaPrograma& linha) {
    // The number of copies is the value of the generator word itself. It stays a double until the
    // limit check is done, so a huge value is refused before it is narrowed.
    const double copias = linha.token(2).valor == valorAusente ? 1 : linha.token(2).valor;
    const Token* parteFonte = nullptr;
    double a = 0, ia = 0, ix = 0, iy = 0;
    Elemento base;
    bool temBase = false, temX = false, temY = false;
    std::vector<Elemento> colocacoes;
    bool colocacaoDePonto = false;
    auto lerBase = [&](Token& t) {
        if (!lerPontoDaTabela(linha, t, false, base)) return erroElementoInexistente;
        temBase = true;
        return CodigoMensagem();
    };
    // The coordinates make one placement, before those of points.
    auto lerCoordenada = [&](Token& t) {
        const bool ehX = ehPalavraChave(t, kw::PARCONJ_X);
        // Refuses a second X or Y, and a coordinate that comes after a point. This is what
        // guarantees that front() below is the coordinate placement and not a table point.
        if (colocacaoDePonto || (ehX ? temX : temY)) return sintaxe(linha, t);
        // Whichever of X and Y comes first creates the placement; the one not written stays 0.
        if (!temX && !temY) colocacoes.push_back(criarPontoXY(0, 0));
        if (ehX) colocacoes.front().x = valorOuZero(t), temX = true;
        else colocacoes.front().y = valorOuZero(t) * parametrosSistema.fatorRaioDiametro, temY = true;
        return CodigoMensagem();
    };
    const CodigoMensagem lidos = lerPartesSemReferencia(linha, {
        {kw::PARCONJ_CONJ, [&](Token& t) {
             parteFonte = &t;
             return 0;
         }},
        {kw::PARCONJ_A, anguloEmParte(a)},
        {kw::PARCONJ_IA, [&](Token& t) {
             ia = instrucoes::radianos(valorOuZero(t));
             return 0;
         }},
        {kw::IX, valorDaParte(ix)},
        {kw::IY, [&](Token& t) {
             iy = valorOuZero(t) * parametrosSistema.fatorRaioDiametro;
             return 0;
         }},
        {kw::PR, lerBase},
        {kw::PRP, lerBase},
        {kw::PARCONJ_X, lerCoordenada},
        {kw::PARCONJ_Y, lerCoordenada},
        {kw::ELEM_P, [&](Token& t) {
             Elemento p;
             if (!lerPontoDaTabela(linha, t, false, p)) return erroElementoInexistente;
             colocacoes.push_back(p);
             colocacaoDePonto = true;
             return CodigoMensagem();
         }},
    });
    if (lidos != 0) return lidos;
    const ConjuntoPontos* fonte = conjuntoFonte(linha, parteFonte);
    if (fonte == nullptr) return erroConjuntoInexistente;
    if (colocacoes.empty()) {
        // Without a placement the statement would make nothing.
        relatar(linha, erroParametrosFaltando, palavraChave(kw::PARCONJ_P));
        return erroParametrosFaltando;
    }
    if (!quantidadeAdmitida(linha, copias * fonte->numPontos)) return erroNumeroPontos;
    const int32_t k = static_cast<int32_t>(arredondarParaPar(copias));
    // Without a base point the first source point serves, so in the first copy it lands exactly on
    // the placement. front() needs a source with at least one point.
    if (!temBase) base = fonte->pontos.front();
    std::vector<Pendente> pendentes;
    for (const Elemento& q : colocacoes) {
        // Colour, levels and hole radii follow the source; the definition is that of this
        // statement.
        ConjuntoPontos c = novoConjunto(linha);
        c.cor = fonte->cor;
        c.zTopo = fonte->zTopo;
        c.zBase = fonte->zBase;
        c.zRebaixo = fonte->zRebaixo;
        c.raioFuro = fonte->raioFuro;
        c.raioRebaixo = fonte->raioRebaixo;
        for (int32_t j = 1; j <= k; ++j) {
            // The first copy has only the start angle and no shift. With A 0 and an increment of
            // 90 degrees, four copies stand at 0, 90, 180 and 270.
            const double teta = (j - 1) * ia + a;
            const double dx = (j - 1) * ix, dy = (j - 1) * iy;
            const double cs = std::cos(teta), sn = std::sin(teta);
            for (int32_t i = 0; i < fonte->numPontos; ++i) {
                const Elemento& s = fonte->pontos[static_cast<size_t>(i)];
                // The offset from the base is turned first and then moved to the placement, so the
                // base is the centre of rotation. An offset of (10, 0) turned by 90 degrees
                // becomes (0, 10).
                const double u = s.x - base.x, v = s.y - base.y;
                acrescentar(c, criarPontoXY(q.x + dx + u * cs - v * sn, q.y + dy + v * cs + u * sn));
            }
        }
        // The first placement takes the number in the statement, and the others are stored under
        // the first free number.
        pendentes.push_back({pendentes.empty() ? inteiro(linha.token(1)) : static_cast<int32_t>(valorAusente),
                             std::move(c)});
    }
    return guardarTodos(linha, pendentes);
}

// Makes a mirrored copy of a set by changing coordinate signs, by reflecting in a point or a line,
// or by both.
CodigoMensagem gerarConjuntoEspelhado(LinhaPrograma& linha) {
    const Token* parteFonte = nullptr;
    double sinalX = 1, sinalY = 1;
    Elemento espelho;
    bool temEspelho = false;
    auto sinais = [&](double x, double y) {
        // x and y are captured by value because they are gone once sinais returns. Each handler
        // sets both signs, so a later word replaces an earlier one: MOVCONJ_EX followed by
        // MOVCONJ_EY changes only the sign of y.
        return [&sinalX, &sinalY, x, y](Token&) {
            sinalX = x, sinalY = y;
            return 0;
        };
    };
    const CodigoMensagem lidos = lerPartesSemReferencia(linha, {
        {kw::PARCONJ_CONJ, [&](Token& t) {
             parteFonte = &t;
             return 0;
         }},
        {kw::MOVCONJ_EX, sinais(-1, 1)},
        {kw::MOVCONJ_EY, sinais(1, -1)},
        {kw::EXY, sinais(-1, -1)},
        {kw::ELEM_P, [&](Token& t) {
             if (!lerPontoDaTabela(linha, t, false, espelho)) return erroElementoInexistente;
             temEspelho = true;
             return CodigoMensagem();
         }},
        {kw::ELEM_L, [&](Token& t) {
             espelho = obterElementoPLC(tipoReta, inteiro(t), true);
             if (espelho.tipo == 0) return erroElementoInexistente;
             temEspelho = true;
             return CodigoMensagem();
         }},
    });
    if (lidos != 0) return lidos;
    const ConjuntoPontos* fonte = conjuntoFonte(linha, parteFonte);
    if (fonte == nullptr) return erroConjuntoInexistente;
    // A full copy, so the source set stays unchanged while the colour, hole data and pattern
    // fields carry over. Only the top level and the definition are then replaced.
    ConjuntoPontos c = *fonte;
    c.zTopo = 0;
    c.definicao = linha.token(2).nome;
    for (Elemento& p : c.pontos) {
        // The sign change is about absolute zero and comes before the reflection, which works on
        // its result. With MOVCONJ_EX alone (3, 4) becomes (-3, 4).
        p.x *= sinalX;
        p.y *= sinalY;
        if (temEspelho) {
            Elemento imagem;
            // The image goes into a separate element and only its x and y are taken over, so the
            // point keeps its other fields.
            espelharPonto(p, espelho, imagem);
            p.x = imagem.x;
            p.y = imagem.y;
        }
    }
    return guardarUm(linha, std::move(c));
}

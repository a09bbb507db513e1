// The CLIP statement and its eight sub-types (cancel around a point, trim to a
// limit, split at crossings, trim ends, merge overlaps, close gaps, split at
// points), and the dispatcher of the element-operation statements.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/indice_elementos.h"
#include "kernel/profiles/indice_direcoes.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "kernel/nucleo/arco_corda.h"
#include "kernel/nucleo/nucleo.h"
#include "statements/geometry/operacoes_elementos.h"
#include "kernel/geometry/servicos_geometria.h"
#include "vocabulary/celulas_palavras.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "language/servicos_janelas.h"
#include "texts/codigo_mensagem.h"

int32_t elementosCancelados = 0;
int32_t elementosAjustados = 0;

namespace servicosOperacoes {
std::function<void(const Elemento&)> destacarPonto;

void desligarTodos() {
    destacarPonto = nullptr;
}
}  // namespace servicosOperacoes

void tirarDestaque() {
    if (servicosOperacoes::destacarPonto) servicosOperacoes::destacarPonto(Elemento{});
}

namespace {

constexpr int32_t ausente = static_cast<int32_t>(valorAusente);
constexpr CodigoMensagem erroSintaxe{113};

// Kind named by an element keyword: P 1, L 2, C 3; 0 for any other word.
int32_t tipoDoToken(const Token& token) {
    for (int32_t c = 1; c <= 3; ++c)
        if (ehPalavraChave(token, kw::naLinhaDe(kw::ELEM_P, c))) return c;
    return 0;
}

// A token's value as a whole number (halves to even); 999999 when absent,
// and numbers no table can hold kept beyond every table.
int32_t numeroDoToken(const Token& token) {
    const double v = token.valor;
    if (v == valorAusente || !std::isfinite(v)) return ausente;
    if (std::fabs(v) > limiteElementos) return v < 0 ? -(limiteElementos + 1) : limiteElementos + 1;
    return static_cast<int32_t>(arredondarParaPar(v));
}


// A copy of the slot as the table holds it (an empty record beyond the
// table), with its mark set to its number so that a store replaces it.
Elemento copiaDaTabela(int32_t tipo, int32_t n) {
    const int32_t numero = std::abs(n);
    const Elemento* slot = elementoDaTabela(tipo, numero);
    Elemento e = slot ? *slot : Elemento{};
    e.marca = numero;
    return e;
}

bool elementoEmUso(int32_t tipo, int32_t n) {
    const Elemento* slot = elementoDaTabela(tipo, n);
    return slot && slot->numero != 0 && slot->tipo == tipo;
}

std::string nomeDoElemento(int32_t tipo, int32_t n) { return palavraChave(kw::naLinhaDe(kw::ELEM_P, tipo)) + std::to_string(std::abs(n)); }
std::string nomeDoElemento(const Elemento& e) { return nomeDoElemento(e.tipo, e.numero); }

// An element named by a statement that must exist: copied by obterElementoPLC
// (reversed for a negative number). A freed slot still holds its geometry;
// it is reported as missing too, never split and brought back.
Elemento lerElementoExistente(int32_t tipo, int32_t n) {
    Elemento e = obterElementoPLC(tipo, n, true);
    if (e.tipo != tipoVazio && e.numero == 0) {
        reportarErro(1, std::string(1, "PLC"[tipo - 1]) + std::to_string(n), "", "", true);
        e = Elemento{};
    }
    return e;
}

// A composed statement names its limit point by a temporary point (deleted
// with the other temporaries after the stored line), the form the
// interpreter gives every reference written in parentheses.
std::string nomePontoTemporario(const Elemento& ponto) {
    Elemento p = criarPontoXY(ponto.x, ponto.y);
    p.marca = marcaTemporaria;
    const int32_t n = guardarPonto(p, false);
    return n != 0 ? palavraChave(kw::ELEM_P) + std::to_string(n) : std::string();
}

// Runs a composed statement without storing it.
CodigoMensagem executarInterna(const std::string& texto) { return executarLinha(texto, ModoLinha::executar); }

void apagarPelaPalavra(kw::Celula palavra, const Elemento& e) {
    executarInterna(palavraChave(palavra) + ", " + nomeDoElemento(e));
}

Elemento pontoDoElemento(int32_t qual, const Elemento& e) {
    Elemento p;
    obterPontoDoElemento(qual, e, p);
    p.tipo = tipoPonto;
    return p;
}

double comprimento(Elemento e) { return calcularComprimentoDoElemento(e); }

double distancia(const Elemento& a, const Elemento& b) { return calcularDistanciaEntrePontos(a, b); }

// The progress display of a long sub-type: ended through atualizarProgresso
// when the sub-type finishes; when a confirmed stop leaves it early, hidden
// without polling the stop key again (that would raise a second stop while
// the first unwinds).
class ProgressoEncerrado {
public:
    ProgressoEncerrado() = default;
    ProgressoEncerrado(const ProgressoEncerrado&) = delete;
    ProgressoEncerrado& operator=(const ProgressoEncerrado&) = delete;
    ~ProgressoEncerrado() {
        if (encerrado_) return;
        progressoTravado = false;
        ocultarProgresso();
    }
    void encerrar() {
        encerrado_ = true;
        atualizarProgresso(0, 0, false);
    }

private:
    bool encerrado_ = false;
};

}  // namespace

bool testarCirculoCompleto(const Elemento& e) {
    if (e.tipo != tipoCirculo) return false;
    const double vao = std::fabs(e.inicio - e.fim);
    return vao < toleranciaCalculo || std::fabs(vao - doisPiSistema) < toleranciaCalculo;
}

CodigoMensagem operarElementos(LinhaPrograma& linha) {
    const Token& primeiro = linha.token(1);
    if (ehPalavraChave(primeiro, kw::CLIP)) return executarCLIP(linha);
    if (ehPalavraChave(primeiro, kw::CANC) || ehPalavraChave(primeiro, kw::DEL)) return executarCANC(linha);
    if (ehPalavraChave(primeiro, kw::ESPEL)) return executarESPEL(linha);
    return 0;
}

CodigoMensagem executarCLIP(LinhaPrograma& linha) {
    const EscopoArvoreOculta arvoreOculta;
    if (!ehPalavraChave(linha.token(2), kw::CLIP)) {
        switch (numeroDoToken(linha.token(1))) {
            case 0: return cancelarAteIntersecao(linha);
            case 1:
            case 2: return apararAteLimite(linha, ausente);
            case 3: return dividirNaIntersecao(linha);
            case 4: return apararExtremos(linha);
            case 5: return fundirElementosSobrepostos(linha);
            case 6: return unirExtremosProximos(linha);
            case 7: return dividirElemento(linha, ausente);
            default: return 0;
        }
    }
    // Nested form: the name's number becomes the result's number. A number
    // no table takes (0, negative) must not reach the stores as one of their
    // special marks: -1 makes them refuse it with their message.
    int32_t numero = numeroDoToken(linha.token(1));
    if (numero != ausente && (numero < 1 || numero > limiteElementos)) numero = -1;
    if (linha.tokensEmUso >= 1 && static_cast<int32_t>(linha.tokens.size()) > 1) {
        linha.tokens.erase(linha.tokens.begin() + 1);
        --linha.tokensEmUso;
    }
    CodigoMensagem resultado;
    switch (numeroDoToken(linha.token(1))) {
        case 1:
        case 2: resultado = apararAteLimite(linha, numero); break;
        case 7: resultado = dividirElemento(linha, numero); break;
        default: break;
    }
    if (!linhaCorrente.executandoPrograma &&
        servicosEsboco::redesenhar)
        servicosEsboco::redesenhar();
    return resultado;
}

CodigoMensagem apararAteLimite(LinhaPrograma& linha, int32_t numero) {
    const int32_t qual = numeroDoToken(linha.token(1)) == 2 ? 2 : 1;
    std::vector<Elemento> lista;
    lista.reserve(32);
    bool segunda = false;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        if (const int32_t tipo = tipoDoToken(token)) lista.push_back(copiaDaTabela(tipo, numeroDoToken(token)));
        else if (ehPalavraChave(token, kw::CIRC_SI)) segunda = true;
    }
    if (lista.size() < 2) return 0;
    Elemento e = lista[0];
    const Elemento& x = lista[1];
    // Only an element in use is trimmed: a freed slot keeps its geometry, and
    // storing it would bring a deleted element back.
    if (e.tipo < tipoReta || e.numero == 0 || x.tipo == tipoVazio || x.numero == 0) return 0;
    // An element is no limit of itself: on its own carrier it would be
    // merged with itself, and the merge deletes the other element.
    if (x.tipo == e.tipo && std::abs(x.numero) == std::abs(e.numero)) return 0;

    Elemento limite;
    bool achou = false;
    if (x.tipo < tipoReta) {
        projetarPontoNoElemento(x, e, limite);
        limite.tipo = tipoPonto;
        achou = true;
    } else {
        Elemento s1, s2;
        int32_t mascara = 0;
        double tol = 0;
        const int32_t n = calcularIntersecaoDeElementos(e, x, s1, s2, mascara, tol, false);
        limite = segunda && n >= 2 ? s2 : s1;
        achou = n > 0;
    }

    if (achou) {
        ajustarLimiteDoElemento(qual, e, limite, true);
        if (e.tipo == tipoReta &&
            calcularDistanciaNoElemento(e, pontoDoElemento(1, e), pontoDoElemento(2, e)) < 0)
            std::swap(e.inicio, e.fim);
        if (numero != ausente) e.marca = numero;
        return guardarElemento(e, true) != 0 ? 0 : 2;
    }

    // No limit: an element on the same carrier, in the same direction, is
    // merged into e (e's end that touches it moves to its far end).
    if (x.tipo != e.tipo || testarElementosDiferentes(e, x, true, 0.001)) return 0;
    const Elemento s1 = pontoDoElemento(1, e), e1 = pontoDoElemento(2, e);
    const Elemento s2 = pontoDoElemento(1, x), e2 = pontoDoElemento(2, x);
    const double d[4] = {distancia(s1, s2), distancia(e1, s2), distancia(s1, e2), distancia(e1, e2)};
    int32_t menor = 0;
    for (int32_t i = 1; i < 4; ++i)
        if (d[i] <= d[menor]) menor = i;
    switch (menor) {
        case 0: ajustarLimiteDoElemento(1, e, e2, true); break;
        case 1: ajustarLimiteDoElemento(2, e, e2, true); break;
        case 2: ajustarLimiteDoElemento(1, e, s2, true); break;
        default: ajustarLimiteDoElemento(2, e, s2, true); break;
    }
    if (numero != ausente) e.marca = numero;
    if (guardarElemento(e, true) == 0) return 2;
    apagarPelaPalavra(kw::CANC, x);
    return 0;
}

CodigoMensagem dividirNaIntersecao(LinhaPrograma& linha) {
    std::vector<Elemento> lista;
    bool segunda = false;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        if (const int32_t tipo = tipoDoToken(token)) {
            const int32_t n = numeroDoToken(token);
            Elemento e = lerElementoExistente(tipo, n);
            if (e.tipo == tipoVazio) return 1;
            // A reversed reference (L-3) still names element 3: its mark is
            // the number, never the negative value (a special mark).
            e.marca = std::abs(n);
            lista.push_back(e);
        } else if (ehPalavraChave(token, kw::CIRC_SI)) {
            segunda = true;
        }
    }
    if (lista.size() < 2) return 0;
    const size_t c = lista.size();
    const Elemento a = lista[0], b = lista[1];

    auto dividir = [&lista](const Elemento& e, const Elemento& p) {
        Elemento primeira = e, segundaParte = e;
        ajustarLimiteDoElemento(2, primeira, p, true);
        ajustarLimiteDoElemento(1, segundaParte, p, true);
        // At an end nothing is split: a piece without length would be stored
        // as a whole circle (an arc from 0 to 0) or as an empty line.
        if (comprimento(primeira) <= toleranciaCalculo || comprimento(segundaParte) <= toleranciaCalculo) return;
        segundaParte.marca = 0;
        lista.push_back(primeira);
        lista.push_back(segundaParte);
        if (servicosOperacoes::destacarPonto) servicosOperacoes::destacarPonto(p);
    };
    // The split point of one of the two: the other when it is a point, else
    // the crossing of a and b (the second with SI) when it lies on this one.
    auto pontoDeCorte = [&](const Elemento& outro, int32_t bit1, int32_t bit2,
                            Elemento& p) {
        if (outro.tipo < tipoReta) {
            p = outro;
            return true;
        }
        Elemento s1, s2;
        int32_t mascara = 0;
        double tol = 0;
        const int32_t n = calcularIntersecaoDeElementos(a, b, s1, s2, mascara, tol, false);
        if (n <= 0) return false;
        p = segunda ? s2 : s1;
        return (mascara & (segunda ? bit2 : bit1)) != 0;
    };
    Elemento p;
    if (a.tipo >= tipoReta && pontoDeCorte(b, mascaraS1EmA, mascaraS2EmA, p)) dividir(a, p);
    if (b.tipo >= tipoReta && pontoDeCorte(a, mascaraS1EmB, mascaraS2EmB, p)) dividir(b, p);
    for (size_t i = c; i < lista.size(); ++i) guardarElemento(lista[i], true);
    return 0;
}

namespace {

// Points put in order along an element, from its start.
void ordenarPontosNoElemento(const Elemento& e, std::vector<Elemento>& pontos) {
    std::vector<std::pair<double, Elemento>> chaves;
    for (const Elemento& p : pontos) chaves.emplace_back(calcularFracaoNoElemento(e, p), p);
    std::stable_sort(chaves.begin(), chaves.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t i = 0; i < pontos.size(); ++i) pontos[i] = chaves[i].second;
}

}  // namespace

CodigoMensagem dividirElemento(LinhaPrograma& linha, int32_t numero) {
    const Token& nomeE = linha.token(2);
    const int32_t tipoE = tipoDoToken(nomeE);
    if (tipoE != tipoReta && tipoE != tipoCirculo) {
        // Only a line or an arc can be split: said, never a silent failure.
        reportarErro(erroSintaxe, linha.texto, nomeE.texto, "", true);
        return erroSintaxe;
    }
    const int32_t n = numeroDoToken(nomeE);
    Elemento e = lerElementoExistente(tipoE, n);
    if (e.tipo == tipoVazio) return 1;
    e.marca = std::abs(n);
    e.numero = std::abs(n);

    if (numero == ausente) apagarPelaPalavra(kw::DEL, e);

    std::vector<Elemento> pontos;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        if (tipoDoToken(token) != tipoPonto) continue;
        Elemento p = obterElementoPLC(tipoPonto, numeroDoToken(token), false);
        if (p.tipo != tipoVazio) pontos.push_back(p);
    }
    bool completo = false;
    if (e.tipo == tipoCirculo) {
        normalizarAngulosArco(e);
        completo = testarCirculoCompleto(e);
    }
    std::erase_if(pontos, [&e](const Elemento& p) {
        double d = 0;
        return !testarPontoNoElemento(0, p, e, d);
    });
    if (pontos.size() > 1) ordenarPontosNoElemento(e, pontos);

    if (numero != ausente) {
        if (pontos.empty()) return 0;
        const Elemento antes = e;
        ajustarLimiteDoElemento(2, e, pontos[0], true);
        if (guardarElemento(e, true) == 0) return 2;
        Elemento copia = antes;
        ajustarLimiteDoElemento(1, copia, pontos[0], true);
        copia.marca = numero;
        return guardarElemento(copia, true) != 0 ? 0 : 2;
    }

    auto guardarPeca = [&e](Elemento peca) {
        peca.marca = 0;
        guardarElemento(peca, true);
    };
    if (completo) {
        if (pontos.empty()) {
            // A whole circle without split points stays whole (under a new
            // number) instead of vanishing.
            guardarPeca(e);
        } else if (pontos.size() == 1) {
            // One point: the circle from that point round to itself, which
            // is the whole circle again. It is stored in the full circle's
            // own form (0 to 2 pi in its direction): a turn that starts
            // elsewhere reads as an arc of no length once its angles are
            // normalised, and no later trim could cut it.
            Elemento peca = e;
            peca.inicio = 0;
            peca.fim = peca.raio < 0 ? -doisPiSistema : doisPiSistema;
            guardarPeca(peca);
        } else {
            Elemento inicio = pontos.back();
            for (const Elemento& p : pontos) {
                Elemento peca = e;
                ajustarLimiteDoElemento(1, peca, inicio, true);
                ajustarLimiteDoElemento(2, peca, p, true);
                guardarPeca(peca);
                inicio = p;
            }
        }
        return 0;
    }
    Elemento inicio = pontoDoElemento(1, e);
    for (const Elemento& p : pontos) {
        Elemento peca = e;
        ajustarLimiteDoElemento(1, peca, inicio, true);
        ajustarLimiteDoElemento(2, peca, p, true);
        guardarPeca(peca);
        inicio = p;
    }
    Elemento ultima = e;
    ajustarLimiteDoElemento(1, ultima, inicio, true);
    guardarPeca(ultima);
    return 0;
}

namespace {

// Stores a trimmed element when something of it is left (and, for an arc,
// it is not the whole circle again); else deletes it.
void guardarOuApagar(Elemento& e, bool testarVoltaCompleta) {
    const double c = comprimento(e);
    const bool voltaCompleta = testarVoltaCompleta && e.tipo == tipoCirculo &&
                               std::fabs(c - doisPiSistema * std::fabs(e.raio)) <= toleranciaCalculo;
    if (c > toleranciaCalculo && !voltaCompleta) guardarElemento(e, true);
    else apagarPelaPalavra(kw::CANC, e);
}

}  // namespace

CodigoMensagem cancelarAteIntersecao(LinhaPrograma& linha) {
    int32_t kE = 0;
    std::vector<Elemento> pontos;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const int32_t tipo = tipoDoToken(linha.token(k));
        if (tipo == tipoReta || tipo == tipoCirculo) kE = k;
        else if (tipo == tipoPonto) {
            Elemento p = obterElementoPLC(tipoPonto, numeroDoToken(linha.token(k)), false);
            if (p.tipo != tipoVazio) pontos.push_back(p);
        }
    }
    if (kE == 0) return 0;
    const int32_t tipoE = tipoDoToken(linha.token(kE));
    const int32_t n = std::abs(numeroDoToken(linha.token(kE)));
    if (!elementoEmUso(tipoE, n)) return 0;
    // The element keeps its own number, wherever it is written.
    Elemento e = copiaDaTabela(tipoE, n);
    const bool completo = e.tipo == tipoCirculo && testarCirculoCompleto(e);

    // Both bounds given as points.
    if (pontos.size() >= 2) {
        const Elemento& a = pontos.front();
        const Elemento& b = pontos.back();
        if (completo) {
            ajustarLimiteDoElemento(1, e, b, true);
            ajustarLimiteDoElemento(2, e, a, true);
            guardarOuApagar(e, false);
            return 0;
        }
        Elemento k = e;
        k.marca = 0;
        ajustarLimiteDoElemento(1, e, b, true);
        guardarOuApagar(e, true);
        ajustarLimiteDoElemento(2, k, a, true);
        if (comprimento(k) > toleranciaCalculo && !(k.tipo == tipoCirculo && testarCirculoCompleto(k)))
            guardarElemento(k, true);
        return 0;
    }

    // The cancel point: the one point written, else the element's reference
    // point moved by the offsets written (an offset not written counts as 0).
    Elemento q;
    if (pontos.size() == 1) {
        q = pontos.front();
    } else {
        q = obterPontoDeReferencia(e);
        for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
            Token token = linha.token(k);
            for (kw::Celula celula : {kw::CLIP_DX, kw::CLIP_DY}) {
                if (!ehPalavraChave(token, celula)) continue;
                int32_t c = kw::coluna(celula);
                if (!validarParametro(token, c, kw::linha(celula), false)) return ultimoErro.numeroErro != 0 ? ultimoErro.numeroErro : 1;
                if (token.valor != valorAusente) (celula == kw::CLIP_DX ? q.x : q.y) += token.valor;
            }
        }
    }

    // The crossings of e with every live line and circle of the current layer.
    std::vector<Elemento> candidatos;
    const Documento& d = documentoAtual;
    auto examinar = [&](const Elemento& x) {
        if (x.numero == 0 || x.nome == e.nome || x.layer != d.numeroLayerAtual) return;
        Elemento s1, s2;
        int32_t mascara = 0;
        double tol = toleranciaCalculo;
        const int32_t m = calcularIntersecaoDeElementos(e, x, s1, s2, mascara, tol, false);
        if (m <= 0) return;
        if ((mascara & mascaraS1EmA) && (mascara & mascaraS1EmB)) candidatos.push_back(s1);
        if (m >= 2 && (mascara & mascaraS2EmA) && (mascara & mascaraS2EmB) && distancia(s1, s2) > 0.001)
            candidatos.push_back(s2);
    };
    // Only elements whose boxes come near e's can meet it: a crossing lies on
    // both within the tolerances of the test, so the box is widened by a
    // margin well beyond them (and beyond the rounding of far coordinates).
    // Lines before circles, each in number order, as a walk of the tables
    // would meet them: the nearest crossing keeps the first of equals.
    Elemento caixa = e;
    calcularCaixaParaGuardar(caixa);
    if (e.tipo == tipoCirculo) {
        // The whole circle, as an arc with equal ends may be read as one.
        const double r = std::fabs(e.raio);
        caixa.xMin = e.x - r, caixa.xMax = e.x + r, caixa.yMin = e.y - r, caixa.yMax = e.y + r;
    }
    const double escala = std::max({std::fabs(caixa.xMin), std::fabs(caixa.xMax), std::fabs(caixa.yMin),
                                    std::fabs(caixa.yMax), 1.0});
    const double margem =
        10 * (toleranciaCalculo + std::fabs(toleranciaGeometrica)) + 1e-6 + 1e-9 * escala;
    std::vector<int32_t> retas, circulos;
    indiceElementos::procurar(caixa.xMin - margem, caixa.yMin - margem, caixa.xMax + margem,
                              caixa.yMax + margem, retas, circulos);
    for (const int32_t i : retas)
        if (d.tabelaLinhas[static_cast<size_t>(i)].tipo == tipoReta) examinar(d.tabelaLinhas[static_cast<size_t>(i)]);
    for (const int32_t i : circulos) {
        const Elemento& x = d.tabelaCirculos[static_cast<size_t>(i)];
        if (x.tipo == tipoCirculo && x.raio != 0) examinar(x);
    }
    if (candidatos.empty()) {
        apagarPelaPalavra(kw::DEL, e);
        return 0;
    }

    const Elemento* a = nullptr;       // nearest behind q
    const Elemento* b = nullptr;       // nearest ahead of q
    const Elemento* aLonge = nullptr;  // farthest behind
    const Elemento* bLonge = nullptr;  // farthest ahead
    double tA = 0, tB = 0, tALonge = 0, tBLonge = 0;
    for (const Elemento& i : candidatos) {
        const double t = calcularDistanciaNoElemento(e, q, i);
        if (t >= 0) {
            if (!b || t < tB) b = &i, tB = t;
            if (!bLonge || t > tBLonge) bLonge = &i, tBLonge = t;
        } else {
            if (!a || -t < tA) a = &i, tA = -t;
            if (!aLonge || -t > tALonge) aLonge = &i, tALonge = -t;
        }
    }
    if (completo) {
        if (!a) a = bLonge;
        if (!b) b = aLonge;
        ajustarLimiteDoElemento(1, e, *b, true);
        ajustarLimiteDoElemento(2, e, *a, true);
        guardarOuApagar(e, false);
        return 0;
    }
    const double c = comprimento(e);
    if (a) {
        if (c <= tA) return 0;
        if (b) {
            Elemento k = e;
            k.marca = 0;
            ajustarLimiteDoElemento(1, e, *b, true);
            guardarOuApagar(e, true);
            ajustarLimiteDoElemento(2, k, *a, true);
            if (comprimento(k) > toleranciaCalculo && !(k.tipo == tipoCirculo && testarCirculoCompleto(k)))
                guardarElemento(k, true);
            return 0;
        }
        ajustarLimiteDoElemento(2, e, *a, true);
    } else {
        if (c <= tB) return 0;
        ajustarLimiteDoElemento(1, e, *b, true);
    }
    guardarOuApagar(e, false);
    return 0;
}

namespace {

// Boxes in D dimensions filed in grids of cells (only the cells that hold
// boxes are kept), so that the boxes that may touch a given box are found
// without testing every pair: the pairwise rules keep their tests and their
// order, the grids only leave out pairs whose boxes are apart. The finest
// grid's cells are about twice the usual box; each further grid's cells are
// four times as wide, and a box is filed in the finest grid where it spans
// few cells, so that a drawing of short sides with a few long lines or big
// circles among them offers those only to the queries near them. A box that
// is not finite is offered to every query.
//
// The cells are one flat table, open addressed and sized once, each slot a
// cell's 64-bit mark and its run in one shared list of box numbers: a
// look-up reads a slot and a run, where a table of a node and a list per
// cell would send every look-up through pieces of memory of their own and
// cost the allocator two blocks a cell. A large drawing's grid outgrows the
// processor's caches, and then those scattered reads, not the tests, would
// set the time. Two cells whose marks agree share a run: their boxes are
// offered to both cells' queries, and the callers' own tests decide.
//
// The first F axes keep the finest grid's cells in every grid: boxes that
// are apart on them (elements on different carriers) never share a cell,
// however coarse the grids of the other axes. Each grid also files its boxes
// by their cells on those axes alone, so that a query too wide for a grid,
// or spanning more cells than those hold boxes, walks the boxes of its own
// cells there, not every box or every empty cell of the grid: a long line
// weighs the lines of its own carrier only, not every short line of a
// drawing drawn beside it.
template <size_t D, size_t F = 0>
class GradeDeCaixas {
public:
    using Caixa = std::array<std::pair<double, double>, D>;  // least and greatest per axis

    GradeDeCaixas() = default;

    // Files a new list of boxes in place of the old one, in the memory the
    // old one took: a merge that passes over its list again files it again,
    // and a table of millions of cells made afresh costs its pages anew.
    // The answers are those of a grid made of the new list.
    void indexar(const std::vector<Caixa>& caixas) {
        const size_t n = caixas.size();
        marca_.assign(n, 0);
        consulta_ = 0;
        for (std::vector<int32_t>& membros : membros_) membros.clear();
        grandes_.clear();
        for (size_t d = 0; d < D; ++d) {
            std::vector<double> larguras;
            double menor = 0, maior = 0;
            for (const Caixa& c : caixas) {
                if (!finita(c)) continue;
                menor = larguras.empty() ? c[d].first : std::min(menor, c[d].first);
                maior = larguras.empty() ? c[d].second : std::max(maior, c[d].second);
                larguras.push_back(std::fabs(c[d].second - c[d].first));
            }
            double passo = 0;
            if (!larguras.empty()) {
                auto meio = larguras.begin() + static_cast<std::ptrdiff_t>(larguras.size() / 2);
                std::nth_element(larguras.begin(), meio, larguras.end());
                passo = 2 * *meio;
                if (!(passo > 0)) passo = (maior - menor) / std::pow(static_cast<double>(n), 1.0 / D);
            }
            inicio_[d] = menor;
            passo_[d] = std::isfinite(passo) && passo > 0 ? passo : 1.0;
            // Each grid's cell on this axis, worked out once: every box and
            // every query asks it of every grid.
            for (int32_t nivel = 0; nivel < niveis; ++nivel)
                lado_[static_cast<size_t>(nivel)][d] = passo_[d] * (d < F ? 1.0 : std::ldexp(1.0, 2 * nivel));
        }
        // Each box's grid and how many boxes each cell holds first; then the
        // runs are laid out one after another and filled from the last box
        // back, so that each run lists its boxes in their order.
        std::vector<int8_t> nivelDe(n, -1);
        size_t visitas = 0;
        for (size_t i = 0; i < n; ++i) {
            std::array<int64_t, D> de{}, ate{};
            int32_t nivel = 0;
            while (nivel < niveis && !faixa(caixas[i], nivel, de, ate, maiorFaixa)) ++nivel;
            if (nivel == niveis) {
                grandes_.push_back(static_cast<int32_t>(i));
                continue;
            }
            nivelDe[i] = static_cast<int8_t>(nivel);
            membros_[static_cast<size_t>(nivel)].push_back(static_cast<int32_t>(i));
            size_t celulas = 1, fixas = 1;
            for (size_t d = 0; d < D; ++d) celulas *= static_cast<size_t>(ate[d] - de[d] + 1);
            for (size_t d = 0; d < F; ++d) fixas *= static_cast<size_t>(ate[d] - de[d] + 1);
            visitas += celulas + (F > 0 ? fixas : 0);
        }
        // At most two thirds of the slots are ever taken.
        size_t tamanho = 16;
        while (2 * tamanho < 3 * visitas) tamanho *= 2;
        celulas_.assign(tamanho, Celula{});
        // Each box's slots as counted, in order, so that the filling reads
        // them back instead of working out and looking up its cells again.
        std::vector<uint32_t> slots, primeiroSlot(n + 1, 0);
        slots.reserve(visitas);
        const auto guardar = [&](uint64_t m) {
            Celula& c = celulaParaGuardar(m);
            ++c.quantidade;
            slots.push_back(static_cast<uint32_t>(&c - celulas_.data()));
        };
        for (size_t i = 0; i < n; ++i) {
            primeiroSlot[i] = static_cast<uint32_t>(slots.size());
            if (nivelDe[i] < 0) continue;
            std::array<int64_t, D> de{}, ate{};
            faixa(caixas[i], nivelDe[i], de, ate, maiorFaixa);
            percorrer(de, ate, [&](const std::array<int64_t, D>& k) { guardar(marca(k, nivelDe[i])); });
            if constexpr (F > 0) {
                soNosFixos(de, ate);
                percorrer(de, ate, [&](const std::array<int64_t, D>& k) { guardar(marca(k, nivelDe[i] + niveis)); });
            }
        }
        primeiroSlot[n] = static_cast<uint32_t>(slots.size());
        uint32_t total = 0;
        for (Celula& c : celulas_) {
            total += c.quantidade;
            c.inicio = total;
        }
        caixasDasCelulas_.resize(total);
        for (size_t i = n; i-- > 0;)
            for (uint32_t j = primeiroSlot[i]; j < primeiroSlot[i + 1]; ++j)
                caixasDasCelulas_[--celulas_[slots[j]].inicio] = static_cast<int32_t>(i);
    }

    // Adds to `saida` every box that may touch `consulta`, each once; sort
    // `saida` afterwards for the order of the boxes.
    void vizinhos(const Caixa& consulta, std::vector<int32_t>& saida) {
        ++consulta_;
        auto acrescentar = [&](int32_t i) {
            if (marca_[static_cast<size_t>(i)] == consulta_) return;
            marca_[static_cast<size_t>(i)] = consulta_;
            saida.push_back(i);
        };
        for (int32_t nivel = 0; nivel < niveis; ++nivel) {
            const std::vector<int32_t>& membros = membros_[static_cast<size_t>(nivel)];
            if (membros.empty()) continue;
            std::array<int64_t, D> de{}, ate{};
            // The grid's boxes in the query's cells on the fixed axes, where
            // there are such axes: where they are fewer than the cells the
            // query spans (a long slanted line's box spans a square of
            // cells, nearly all empty), or the query is too wide for the
            // grid, those boxes are offered instead of the cells' own.
            const bool cabe = faixa(consulta, nivel, de, ate, maiorConsulta);
            if constexpr (F > 0) {
                std::array<int64_t, D> deFixos{}, ateFixos{};
                if (faixa(consulta, nivel, deFixos, ateFixos, maiorConsulta, F)) {
                    uint64_t nosFixos = 0, celulas = 1;
                    percorrer(deFixos, ateFixos, [&](const std::array<int64_t, D>& k) {
                        if (const Celula* c = celulaGuardada(marca(k, nivel + niveis))) nosFixos += c->quantidade;
                    });
                    for (size_t d = 0; cabe && d < D; ++d) celulas *= static_cast<uint64_t>(ate[d] - de[d] + 1);
                    if (!cabe || nosFixos <= celulas) {
                        if (nosFixos > 0)
                            percorrer(deFixos, ateFixos, [&](const std::array<int64_t, D>& k) {
                                if (const Celula* c = celulaGuardada(marca(k, nivel + niveis)))
                                    for (uint32_t j = c->inicio; j < c->inicio + c->quantidade; ++j)
                                        acrescentar(caixasDasCelulas_[j]);
                            });
                        continue;
                    }
                }
            }
            // A query wider than this grid's budget looks at its boxes one by one.
            if (!cabe) {
                for (const int32_t i : membros) acrescentar(i);
                continue;
            }
            percorrer(de, ate, [&](const std::array<int64_t, D>& k) {
                if (const Celula* c = celulaGuardada(marca(k, nivel)))
                    for (uint32_t j = c->inicio; j < c->inicio + c->quantidade; ++j) acrescentar(caixasDasCelulas_[j]);
            });
        }
        for (const int32_t i : grandes_) acrescentar(i);
    }

private:
    // A slot of the table: a cell's mark and its run; a slot that holds no
    // box is free.
    struct Celula {
        uint64_t marca = 0;
        uint32_t inicio = 0;
        uint32_t quantidade = 0;
    };
    static constexpr int64_t maiorFaixa = 64;      // cells a box may span and still be filed
    static constexpr int64_t maiorConsulta = 4096;  // cells a query visits before it walks the grid's boxes
    static constexpr int32_t niveis = 16;           // grids, each four times coarser than the one before

    // The mark of cell `k` of grid `nivel`: each coordinate, then the grid,
    // mixed in whole (splitmix64's finaliser), so that neighbouring cells
    // fall into unrelated slots.
    static uint64_t marca(const std::array<int64_t, D>& k, int32_t nivel) {
        uint64_t h = 0;
        const auto misturar = [&h](int64_t v) {
            h += static_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ull;
            h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9ull;
            h = (h ^ (h >> 27)) * 0x94d049bb133111ebull;
            h ^= h >> 31;
        };
        for (const int64_t v : k) misturar(v);
        misturar(nivel);
        return h;
    }

    // The slot of the cell of mark `m`, or null when no box lies in it.
    const Celula* celulaGuardada(uint64_t m) const {
        const size_t mascara = celulas_.size() - 1;
        for (size_t s = static_cast<size_t>(m) & mascara;; s = (s + 1) & mascara) {
            const Celula& celula = celulas_[s];
            if (celula.quantidade == 0) return nullptr;
            if (celula.marca == m) return &celula;
        }
    }
    Celula* celulaGuardada(uint64_t m) { return const_cast<Celula*>(std::as_const(*this).celulaGuardada(m)); }

    // The slot of the cell of mark `m`, taken when it is free.
    Celula& celulaParaGuardar(uint64_t m) {
        const size_t mascara = celulas_.size() - 1;
        size_t s = static_cast<size_t>(m) & mascara;
        while (celulas_[s].quantidade != 0 && celulas_[s].marca != m) s = (s + 1) & mascara;
        celulas_[s].marca = m;
        return celulas_[s];
    }

    static bool finita(const Caixa& c) {
        for (const auto& [menor, maior] : c)
            if (!std::isfinite(menor) || !std::isfinite(maior)) return false;
        return true;
    }

    // The cells a box spans on each of its first `eixos` axes in grid
    // `nivel` (the other axes' range set to their first cell); false when it
    // is not finite or spans more than `limite` cells. Boxes that touch span
    // a common cell, since the cell of a coordinate never decreases as the
    // coordinate grows.
    bool faixa(const Caixa& c, int32_t nivel, std::array<int64_t, D>& de, std::array<int64_t, D>& ate,
               int64_t limite, size_t eixos = D) const {
        if (!finita(c)) return false;
        int64_t total = 1;
        for (size_t d = eixos; d < D; ++d) de[d] = ate[d] = 0;
        for (size_t d = 0; d < eixos; ++d) {
            de[d] = celula(d, nivel, c[d].first);
            ate[d] = celula(d, nivel, c[d].second);
            if (ate[d] < de[d]) std::swap(de[d], ate[d]);
            if (ate[d] - de[d] >= limite) return false;
            total *= ate[d] - de[d] + 1;
            if (total > limite) return false;
        }
        return true;
    }

    // The cells of a grid's filing by the fixed axes alone: the other axes'
    // range set to their first cell.
    static void soNosFixos(std::array<int64_t, D>& de, std::array<int64_t, D>& ate) {
        for (size_t d = F; d < D; ++d) de[d] = ate[d] = 0;
    }

    int64_t celula(size_t d, int32_t nivel, double v) const {
        constexpr double limite = 1e18;
        const double k = std::floor((v - inicio_[d]) / lado_[static_cast<size_t>(nivel)][d]);
        return static_cast<int64_t>(std::clamp(k, -limite, limite));
    }

    template <typename Funcao>
    static void percorrer(const std::array<int64_t, D>& de, const std::array<int64_t, D>& ate, Funcao&& f) {
        std::array<int64_t, D> k = de;
        for (;;) {
            f(k);
            size_t d = 0;
            while (d < D && k[d] == ate[d]) k[d] = de[d], ++d;
            if (d == D) return;
            ++k[d];
        }
    }

    std::array<double, D> inicio_{}, passo_{};
    std::array<std::array<double, D>, niveis> lado_{};  // each grid's cell per axis
    std::vector<Celula> celulas_;            // the table, its size a power of two
    std::vector<int32_t> caixasDasCelulas_;  // every cell's run, one after another
    std::array<std::vector<int32_t>, niveis> membros_;
    std::vector<int32_t> grandes_;
    std::vector<uint32_t> marca_;
    uint32_t consulta_ = 0;
};

}  // namespace

CodigoMensagem apararExtremos(LinhaPrograma& linha) {
    elementosAjustados = 0;
    std::vector<Elemento> lista;
    lista.reserve(static_cast<size_t>(std::max(linha.tokensEmUso - 1, 0)));
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        const Token& token = linha.token(k);
        const int32_t tipo = tipoDoToken(token);
        if (tipo == tipoReta || tipo == tipoCirculo) lista.push_back(copiaDaTabela(tipo, numeroDoToken(token)));
    }
    ProgressoEncerrado progresso;
    const double tolG = toleranciaGeometrica;
    const int32_t total = static_cast<int32_t>(lista.size());
    // The boxes are those of the elements as listed: trimming one later does
    // not move the others' crossings. The lines of a hatching are filed by
    // their direction, where their boxes are as thin as they are.
    std::vector<const Elemento*> elementos;
    elementos.reserve(lista.size());
    for (const Elemento& e : lista) elementos.push_back(&e);
    // Filed when first asked: where every end is a joint (closed outlines
    // as drawn) nothing is trimmed and nothing is asked.
    IndicePorDirecoes indice;
    bool indexado = false;
    const auto indexar = [&] {
        if (indexado) return;
        indexado = true;
        // Elements merged away (no number left) meet nothing: they are not
        // filed, where a star's merged half would crowd its point.
        std::vector<bool> filar;
        filar.reserve(lista.size());
        for (const Elemento& e : lista) filar.push_back(e.numero != 0 && e.tipo >= tipoReta);
        indice.indexar(elementos, 0, filar, true);
    };
    // The ends, two an element, by cells of the joining tolerance.
    std::vector<std::pair<double, double>> extremos;
    extremos.reserve(2 * lista.size());
    for (const Elemento& e : lista)
        for (int32_t qual : {1, 2}) {
            double x = 0, y = 0;
            obterCoordenadasDoElemento(qual, e, x, y);
            extremos.emplace_back(x, y);
        }
    IndicePontos pontas;
    pontas.indexar(extremos, toleranciaSistema, true);
    // Whether end `qual` of element i meets an end of another element
    // within the joining tolerance, measured between the ends as listed.
    const auto juntaNoExtremo = [&](int32_t i, int32_t qual) {
        const auto [px, py] = extremos[2 * static_cast<size_t>(i) + static_cast<size_t>(qual - 1)];
        return pontas.consultarAte(px, py, [&](size_t k) {
            const int32_t j = static_cast<int32_t>(k / 2);
            const Elemento& x = lista[static_cast<size_t>(j)];
            if (j == i || x.numero == 0 || x.tipo < tipoReta || testarCirculoCompleto(x)) return false;
            for (const size_t ponta : {2 * static_cast<size_t>(j), 2 * static_cast<size_t>(j) + 1}) {
                const double dx = extremos[ponta].first - px, dy = extremos[ponta].second - py;
                if (std::sqrt(dx * dx + dy * dy) <= toleranciaSistema) return true;
            }
            return false;
        });
    };
    std::vector<int32_t> vizinhos;
    for (int32_t i = 0; i < total; ++i) {
        atualizarProgresso(i, total, false);
        const Elemento& e = lista[static_cast<size_t>(i)];
        if (e.numero == 0 || e.tipo < tipoReta || comprimento(e) <= 0.001 || testarCirculoCompleto(e)) continue;
        // An end that meets an end of another element within the joining
        // tolerance is a joint, not an overshoot: two sides that meet at a
        // small angle with their ends a little apart cross far from the
        // joint, and trimming one of them back to that crossing would open a
        // gap wider than the tolerance the chaining joins. An element whose
        // two ends are joints keeps them, whatever it crosses.
        // Asked first only where both ends share their cells with other
        // ends, as the corners of outlines do; a free end (a spoke's outer
        // one) is asked only where the crossings ask for it.
        std::array<int8_t, 2> junta{-1, -1};
        const auto ehJunta = [&](int32_t qual) {
            int8_t& aqui = junta[static_cast<size_t>(qual - 1)];
            if (aqui < 0) aqui = static_cast<int8_t>(juntaNoExtremo(i, qual));
            return aqui == 1;
        };
        if (pontas.acompanhado(2 * static_cast<size_t>(i)) && pontas.acompanhado(2 * static_cast<size_t>(i) + 1) &&
            ehJunta(1) && ehJunta(2))
            continue;
        std::vector<Elemento> candidatos;
        vizinhos.clear();
        if (IndicePorDirecoes::consultavel(e)) {
            indexar();
            // The lines of a star that leave its point in other directions
            // than this one cross it there, where both end, and nowhere else.
            indice.consultarElemento(
                static_cast<size_t>(i), [&](size_t j) { vizinhos.push_back(static_cast<int32_t>(j)); },
                [&](double x, double y) {
                    Elemento p;
                    p.tipo = tipoPonto;
                    p.x = x;
                    p.y = y;
                    candidatos.push_back(p);
                });
        } else {
            for (int32_t j = 0; j < total; ++j) vizinhos.push_back(j);
        }
        std::sort(vizinhos.begin(), vizinhos.end());
        for (const int32_t j : vizinhos) {
            const Elemento& x = lista[static_cast<size_t>(j)];
            if (j == i || x.numero == 0 || x.tipo < tipoReta || !testarCruzamentoCaixas(e, x, 0)) continue;
            Elemento s1, s2;
            int32_t mascara = 0;
            double tol = 0;
            const int32_t n = calcularIntersecaoDeElementos(e, x, s1, s2, mascara, tol, false);
            if (n <= 0) continue;
            if (mascara == 15) {
                candidatos.push_back(s1);
                if (distancia(s1, s2) > tolG) candidatos.push_back(s2);
            } else {
                if ((mascara & mascaraS1EmA) && (mascara & mascaraS1EmB)) candidatos.push_back(s1);
                if ((mascara & mascaraS2EmA) && (mascara & mascaraS2EmB)) candidatos.push_back(s2);
            }
        }
        // Crossings at one point are one crossing: the lines drawn from one
        // point cross each other there only, where each of them ends, and
        // each was trimmed back to it, to nothing.
        size_t distintos = 0;
        for (size_t k = 0; k < candidatos.size() && distintos < 2; ++k) {
            const bool outro = std::none_of(candidatos.begin(), candidatos.begin() + static_cast<std::ptrdiff_t>(k),
                                            [&](const Elemento& c) { return distancia(c, candidatos[k]) < tolG; });
            if (outro) ++distintos;
        }
        if (distintos < 2) continue;
        bool ajustou = false;
        for (int32_t qual : {1, 2}) {
            if (ehJunta(qual)) continue;
            const Elemento extremo = pontoDoElemento(qual, e);
            size_t melhor = 0;
            for (size_t k = 1; k < candidatos.size(); ++k)
                if (distancia(extremo, candidatos[k]) < distancia(extremo, candidatos[melhor])) melhor = k;
            // An overrun is the short stretch beyond a crossing. Where the
            // crossing nearest an end lies past the element's middle, the
            // end is free (its corner missed) and the crossings lie at the
            // other end, a few hundredths apart: trimming to one of them
            // would cut off the long part, the line as drawn, and leave a
            // sliver of it.
            const double cortado = std::fabs(calcularDistanciaNoElemento(e, extremo, candidatos[melhor]));
            if (cortado > comprimento(e) / 2) continue;
            if (distancia(extremo, candidatos[melhor]) > tolG / 10) {
                executarInterna(palavraChave(kw::CLIP) + std::to_string(qual) + ", " + nomeDoElemento(e) + ", " +
                                nomePontoTemporario(candidatos[melhor]));
                ajustou = true;
            }
        }
        if (ajustou) ++elementosAjustados;
    }
    progresso.encerrar();
    return 0;
}

// Whether b lies within `tolerancia` of a's carrier (its whole line, or its
// whole circle) all along: a merge keeps a's carrier, so every point of
// each element it absorbs, and the corners between them, stay that near the
// merged element. A line whose ends lie on a's line lies on it; an arc
// whose ends lie on a's circle need not: the two halves of a circle drawn
// about centres a few ten-thousandths apart share their ends, and merged
// into one circle the second half moved by the centres' distance, its kerf
// path coming that much nearer the arc drawn. An arc strays from a circle
// farthest at its ends or where it points towards or away from the
// circle's centre, whichever of these lie on its sweep.
bool sobrePortadora(const Elemento& b, const Elemento& a, double tolerancia) {
    const auto afastamento = [&a](double x, double y) {
        return a.tipo == tipoReta ? x * a.x - y * a.y - a.raio : std::hypot(x - a.x, y - a.y) - std::fabs(a.raio);
    };
    for (int32_t qual : {1, 2}) {
        const Elemento p = pontoDoElemento(qual, b);
        if (!(std::fabs(afastamento(p.x, p.y)) <= tolerancia)) return false;
    }
    if (a.tipo != tipoCirculo || b.tipo != tipoCirculo) return true;
    const double volta = doisPiSistema, varredura = varreduraNoSentido(b);
    const double rumo = std::atan2(a.y - b.y, a.x - b.x);
    for (const double angulo : {rumo, rumo + volta / 2}) {
        double t = std::fmod(angulo - b.inicio, volta);
        if (varredura >= 0 && t < 0) t += volta;
        if (varredura < 0 && t > 0) t -= volta;
        if (varredura >= 0 ? t > varredura : t < varredura) continue;
        const double r = std::fabs(b.raio);
        if (!(std::fabs(afastamento(b.x + r * std::cos(angulo), b.y + r * std::sin(angulo))) <= tolerancia))
            return false;
    }
    return true;
}

// Arc a moved onto b's circle, its ends where the rays from b's centre
// through them meet it and its sweep taken its own way round as before.
void levarAoCirculo(Elemento& a, const Elemento& b) {
    const Elemento inicio = pontoDoElemento(1, a), fim = pontoDoElemento(2, a);
    const double volta = doisPiSistema, varredura = varreduraNoSentido(a);
    a.x = b.x;
    a.y = b.y;
    a.raio = a.raio < 0 ? -std::fabs(b.raio) : std::fabs(b.raio);
    a.inicio = std::atan2(inicio.y - b.y, inicio.x - b.x);
    const double ate = std::atan2(fim.y - b.y, fim.x - b.x) - a.inicio;
    a.fim = a.inicio + varredura + std::remainder(ate - varredura, volta);
}

// The tolerances under which the merge puts an arc's angles in order and
// nothing else: an arc a hair short of a whole turn keeps its gap, which an
// angle compared with a length would close into nothing, and then clean
// away as too short to keep.
Tolerancias soOrdemDosAngulos() {
    Tolerancias t = toleranciasEmVigor();
    t.geometrica = 0;
    return t;
}

double comprimentoEmOrdem(const Elemento& e) { return medirComprimentoDoElemento(e, soOrdemDosAngulos()); }

bool fundirDoisElementos(Elemento& a, Elemento& b, double d) {
    // Elements shorter than the distance are measured by their own size: two
    // short sides that meet end to end are not one lying over the other.
    d = std::min(d, std::min(comprimentoEmOrdem(a), comprimentoEmOrdem(b)) / 3);
    const Elemento s1 = pontoDoElemento(1, a), e1 = pontoDoElemento(2, a);
    const Elemento s2 = pontoDoElemento(1, b), e2 = pontoDoElemento(2, b);
    bool mesmo = false;
    if (a.tipo == tipoCirculo) mesmo = sinal(a.raio) == sinal(b.raio);
    else if (a.x != 0) mesmo = sinal(a.x) == sinal(b.x);
    else mesmo = sinal(a.y) == sinal(b.y);

    if ((mesmo && distancia(s1, s2) < d && distancia(e1, e2) < d) ||
        (!mesmo && distancia(s1, e2) < d && distancia(e1, s2) < d)) {
        b.numero = 0;
        return true;
    }
    // An arc from a's end back to its start (either way round) is the rest
    // of a's circle: the two are the whole circle. Grown to b's far end, a
    // would end where it starts, an arc of no sweep, and both were lost.
    if (a.tipo == tipoCirculo && ((mesmo && distancia(e1, s2) < d && distancia(s1, e2) < d) ||
                                  (!mesmo && distancia(s1, s2) < d && distancia(e1, e2) < d))) {
        b.numero = 0;
        a.inicio = 0;
        a.fim = sinal(a.raio) * doisPiSistema;
        return true;
    }
    auto sobre = [d](const Elemento& p, const Elemento& e) {
        double dist = 0;
        return testarPontoNoElemento(d, p, e, dist);
    };
    if (sobre(s2, a) && sobre(e2, a)) {
        b.numero = 0;
        if (a.tipo == tipoCirculo && sobre(s1, b) && sobre(e1, b)) {
            a.inicio = 0;
            a.fim = sinal(a.raio) * doisPiSistema;
            return true;
        }
        return false;
    }
    if (sobre(s2, a)) {
        b.numero = 0;
        ajustarLimiteDoElemento(mesmo ? 2 : 1, a, e2, true);
        return true;
    }
    if (sobre(e2, a)) {
        b.numero = 0;
        ajustarLimiteDoElemento(mesmo ? 1 : 2, a, s2, true);
        return true;
    }
    if (sobre(s1, b)) {
        b.numero = 0;
        ajustarLimiteDoElemento(1, a, mesmo ? s2 : e2, true);
        ajustarLimiteDoElemento(2, a, mesmo ? e2 : s2, true);
        return true;
    }
    return false;
}

CodigoMensagem fundirElementosSobrepostos(LinhaPrograma& linha) {
    elementosCancelados = 0;
    double d = 0.01;
    bool mesmoSentido = true;
    std::vector<int32_t> numeros[2];
    // Whether each number is listed already, by number: a flag a number
    // takes no node of its own, as it would in a set.
    std::vector<bool> listados[2];
    const Documento& doc = documentoAtual;
    for (int32_t k = 2; k <= linha.tokensEmUso; ++k) {
        Token token = linha.token(k);
        if (ehPalavraChave(token, kw::PONTO_D)) {
            int32_t c = 10;
            if (!validarParametro(token, c, kw::linha(kw::PONTO_P), false)) return ultimoErro.numeroErro != 0 ? ultimoErro.numeroErro : 1;
            if (token.valor != valorAusente) d = token.valor;
            continue;
        }
        if (ehPalavraChave(token, kw::BD)) {
            mesmoSentido = false;
            continue;
        }
        const int32_t tipo = tipoDoToken(token);
        if (tipo != tipoReta && tipo != tipoCirculo) continue;
        const int32_t n = numeroDoToken(token);
        const Elemento* slot = elementoDaTabela(tipo, n);
        if (!slot || slot->tipo != tipo) continue;
        if (tipo == tipoCirculo && slot->raio == 0) continue;
        // In practice only elements of the current layer are merged.
        if (slot->layer != doc.numeroLayerAtual) continue;
        // Each element once, in the order first written.
        std::vector<bool>& listado = listados[tipo == tipoReta ? 0 : 1];
        if (n < 0) continue;
        if (static_cast<size_t>(n) >= listado.size()) listado.resize(std::max(static_cast<size_t>(n) + 1, 2 * listado.size()));
        if (listado[static_cast<size_t>(n)]) continue;
        listado[static_cast<size_t>(n)] = true;
        numeros[tipo == tipoReta ? 0 : 1].push_back(n);
    }

    ProgressoEncerrado progresso;
    std::vector<std::pair<int32_t, int32_t>> apagar;  // kind and number of the elements merged away
    auto marcarApagado = [&](int32_t tipo, int32_t n) {
        elementoDaTabela(tipo, n)->marca = marcaTemporaria;
        anotarElementoTemporario(tipo, n);
        anotarElementoLivre(tipo, n);
        apagar.emplace_back(tipo, n);
        ++elementosCancelados;
    };
    auto apagarMarcados = [&apagar] {
        for (const auto& [tipo, n] : apagar) {
            Elemento* slot = elementoDaTabela(tipo, n);
            // The slot of an absorbed element lost its number already; its
            // tree node and name go with the rest.
            slot->nome = nomeDoElemento(tipo, n);
            cancelarElemento(*slot);
        }
        apagar.clear();
    };
    // Only elements on one carrier (centre and radius, or direction and
    // distance, within the tolerance of the test below; reversed too when the
    // direction does not count) are merged: a grid of the carriers offers
    // each element those that may share its carrier. Merging keeps carriers.
    constexpr double toleranciaPortador = 0.001;
    // What a merge may move a corner by: a tenth of the geometric tolerance,
    // below anything a cut can show.
    const double toleranciaFusao = std::fabs(toleranciaGeometrica) / 10;
    // Each element is filed by its carrier and by its own box widened by
    // what a merge reaches (the distance, and the carrier's own tolerance):
    // a line is offered the elements of its carrier that may touch it, not
    // every element of the carrier, so that rows of parts whose sides share
    // carriers cost their elements' count, not its square.
    using Caixa = GradeDeCaixas<5, 3>::Caixa;
    const double alcance = 2 * std::fabs(d) + toleranciaPortador;
    auto caixa = [](const Elemento& e, double sinalDirecao, double sinalRaio, double margem) {
        const double x = e.x * sinalDirecao, y = e.y * sinalDirecao, r = e.raio * sinalRaio;
        const double t = toleranciaPortador;
        // An arc is filed by its whole circle: the arcs of one circle are
        // few, and a sweep a hair short of a turn has no box of its own
        // that every reading agrees on.
        if (e.tipo == tipoCirculo) {
            const double ra = std::fabs(e.raio) + margem;
            return Caixa{std::pair{x - t, x + t}, std::pair{y - t, y + t}, std::pair{r - t, r + t},
                         std::pair{e.x - ra, e.x + ra}, std::pair{e.y - ra, e.y + ra}};
        }
        double x1, y1, x2, y2;
        obterCoordenadasDoElemento(1, e, x1, y1);
        obterCoordenadasDoElemento(2, e, x2, y2);
        return Caixa{std::pair{x - t, x + t}, std::pair{y - t, y + t}, std::pair{r - t, r + t},
                     std::pair{std::min(x1, x2) - margem, std::max(x1, x2) + margem},
                     std::pair{std::min(y1, y2) - margem, std::max(y1, y2) + margem}};
    };
    std::vector<int32_t> vizinhos, candidatos;
    std::vector<uint32_t> visto[2];
    for (int32_t grupo = 0; grupo < 2; ++grupo) visto[grupo].assign(numeros[grupo].size(), 0);
    uint32_t vez = 0;
    const Tolerancias soOrdem = soOrdemDosAngulos();

    // A pass counts as changing the drawing only when an element went; a pass
    // that finds same-carrier elements it cannot merge must not repeat for ever.
    bool mudou = true;
    // A turn changes nothing unless a merge deletes an element, and what a
    // pair does depends on the two elements' records alone, which only the
    // turns that weigh them write. So a later pass repeats an element's turn
    // only where the turn may now end otherwise: the element's record was
    // written in the pass before (it may have grown), or that of a later
    // element within its reach was.
    // Every other turn would weigh the same pairs as before, to no effect,
    // and a drawing of tens of thousands of pieces with a few merges would
    // be read whole again for them.
    bool primeiraPassada = true;
    GradeDeCaixas<5, 3> grades[2];  // each kind's, filed again in its memory at every pass
    std::vector<Caixa> caixas;
    std::vector<char> escrito[2], rever;
    // A confirmed stop keeps the merges made so far and still deletes the
    // elements they absorbed, so that no slot is left half deleted.
    try {
        while (mudou) {
            mudou = false;
            for (int32_t grupo = 0; grupo < 2; ++grupo) {
                const int32_t tipo = grupo == 0 ? tipoReta : tipoCirculo;
                const std::vector<int32_t>& lista = numeros[grupo];
                const int32_t total = static_cast<int32_t>(lista.size());
                // Filed as each pass starts: an element grows only in its
                // own turn, and is offered to the earlier ones' turns of the
                // next pass at its new size.
                caixas.clear();
                caixas.reserve(lista.size());
                for (const int32_t n : lista) caixas.push_back(caixa(*elementoDaTabela(tipo, n), 1, 1, alcance));
                GradeDeCaixas<5, 3>& grade = grades[grupo];
                grade.indexar(caixas);
                std::vector<uint32_t>& vistoAqui = visto[static_cast<size_t>(grupo)];
                std::vector<char>& escritoAqui = escrito[static_cast<size_t>(grupo)];
                if (!primeiraPassada) {
                    // The elements written in the pass before, and those
                    // before them whose filed boxes meet theirs either way (the
                    // grid offers every element whose box meets a query's,
                    // and both boxes are widened by the merge's reach).
                    rever.assign(lista.size(), 0);
                    for (int32_t k = 0; k < total; ++k) {
                        if (!escritoAqui[static_cast<size_t>(k)]) continue;
                        // An element merged away takes no turn and is no
                        // one's candidate: n lines drawn over one another
                        // leave one, which alone is asked about.
                        const Elemento& e = *elementoDaTabela(tipo, lista[static_cast<size_t>(k)]);
                        if (e.numero == 0 || e.marca < -1) continue;
                        rever[static_cast<size_t>(k)] = 1;
                        vizinhos.clear();
                        grade.vizinhos(caixa(e, 1, 1, alcance), vizinhos);
                        if (!mesmoSentido) grade.vizinhos(caixa(e, tipo == tipoReta ? -1 : 1, -1, alcance), vizinhos);
                        for (const int32_t j : vizinhos)
                            if (j < k) rever[static_cast<size_t>(j)] = 1;
                    }
                }
                escritoAqui.assign(lista.size(), 0);
                for (int32_t i = 0; i < total; ++i) {
                    atualizarProgresso(i, total, false);
                    if (!primeiraPassada && !rever[static_cast<size_t>(i)]) continue;
                    Elemento a = *elementoDaTabela(tipo, lista[static_cast<size_t>(i)]);
                    if (tipo == tipoCirculo) normalizarAngulosArco(a, soOrdem);
                    a.marcaTrabalho = 0;
                    if (a.numero == 0 || a.marca < -1) continue;
                    if (comprimentoEmOrdem(a) <= 0.001) {
                        marcarApagado(tipo, a.numero);
                        mudou = true;
                        continue;
                    }
                    // The later elements a may reach, in their order; looked
                    // up again whenever a grows, for those after the one it
                    // grew by. Those it cannot reach would not merge.
                    if (++vez == 0) {
                        for (std::vector<uint32_t>& v : visto) std::fill(v.begin(), v.end(), 0);
                        vez = 1;
                    }
                    candidatos.clear();
                    const auto procurar = [&](int32_t depoisDe, size_t desde) {
                        vizinhos.clear();
                        grade.vizinhos(caixa(a, 1, 1, 0), vizinhos);
                        if (!mesmoSentido) grade.vizinhos(caixa(a, tipo == tipoReta ? -1 : 1, -1, 0), vizinhos);
                        for (const int32_t k : vizinhos)
                            if (k > depoisDe && vistoAqui[static_cast<size_t>(k)] != vez) {
                                vistoAqui[static_cast<size_t>(k)] = vez;
                                candidatos.push_back(k);
                            }
                        std::sort(candidatos.begin() + static_cast<std::ptrdiff_t>(desde), candidatos.end());
                    };
                    procurar(i, 0);
                    for (size_t j = 0; j < candidatos.size(); ++j) {
                        const int32_t k = candidatos[j];
                        if (k <= i) continue;
                        // The test reads the kind and the carrier only: the
                        // record is copied for a pair on one carrier alone.
                        const Elemento& slotB = *elementoDaTabela(tipo, lista[static_cast<size_t>(k)]);
                        if (slotB.numero == 0 || slotB.marca < -1) continue;
                        if (testarElementosDiferentes(a, slotB, mesmoSentido, toleranciaPortador)) continue;
                        // Carriers that agree within the test above may
                        // still turn: the sides of a curve flattened into
                        // many short lines do. Only what lies on a's own
                        // carrier is merged, so that no corner moves; or,
                        // for arcs, a lying all along on b's circle is put
                        // there first: a short arc between the ends of a
                        // long one about a centre a little off lies on the
                        // long one's circle, though the long one strays from
                        // the short one's (left as two, a piece shorter than
                        // the joining tolerance, the circle chained into a
                        // profile of no area).
                        if (!sobrePortadora(slotB, a, toleranciaFusao)) {
                            if (tipo != tipoCirculo || !sobrePortadora(a, slotB, toleranciaFusao)) continue;
                            levarAoCirculo(a, slotB);
                            normalizarAngulosArco(a, soOrdem);
                        }
                        Elemento b = slotB;
                        if (tipo == tipoCirculo) normalizarAngulosArco(b, soOrdem);
                        a.marcaTrabalho = '+';
                        const int32_t numeroB = b.numero;
                        const double inicioA = a.inicio, fimA = a.fim;
                        fundirDoisElementos(a, b, d);
                        if (a.inicio != inicioA || a.fim != fimA) procurar(k, j + 1);
                        calcularCaixaParaGuardar(b);
                        *elementoDaTabela(tipo, numeroB) = b;
                        indiceElementos::anotarAlterado(tipo, numeroB);
                        escritoAqui[static_cast<size_t>(k)] = 1;
                        if (b.numero == 0) {
                            marcarApagado(tipo, numeroB);
                            mudou = true;
                        }
                    }
                    if (a.marcaTrabalho == '+') {
                        escritoAqui[static_cast<size_t>(i)] = 1;
                        calcularCaixaParaGuardar(a);
                        *elementoDaTabela(tipo, a.numero) = a;
                        indiceElementos::anotarAlterado(tipo, a.numero);
                    }
                }
            }
            primeiraPassada = false;
        }
    } catch (...) {
        apagarMarcados();
        throw;
    }
    devolverCursor();
    apagarMarcados();
    progresso.encerrar();
    return 0;
}

CodigoMensagem unirExtremosProximos(LinhaPrograma& linha) {
    Token token = linha.token(2);
    // Without its distance the statement would read the next element's
    // number as one: a missing D is a syntax error.
    int32_t coluna = 10;
    if (!ehPalavraChave(token, kw::PONTO_D) || token.valor == valorAusente) {
        reportarErro(erroSintaxe, linha.texto, token.texto, "", true);
        return erroSintaxe;
    }
    if (!validarParametro(token, coluna, kw::linha(kw::PONTO_P), false)) return ultimoErro.numeroErro != 0 ? ultimoErro.numeroErro : 1;
    const double d = token.valor;
    std::vector<Elemento> lista;
    for (int32_t k = 3; k <= linha.tokensEmUso; ++k) {
        const Token& t = linha.token(k);
        const int32_t tipo = tipoDoToken(t);
        if (tipo == tipoReta || tipo == tipoCirculo) lista.push_back(copiaDaTabela(tipo, numeroDoToken(t)));
    }
    const std::string clip = palavraChave(kw::CLIP);
    for (size_t i = 0; i < lista.size(); ++i) {
        const Elemento& e = lista[i];
        if (e.numero == 0) continue;
        if (comprimento(e) <= d) {
            apagarPelaPalavra(kw::CANC, e);
            ++elementosCancelados;
            continue;
        }
        for (size_t j = 0; j < lista.size(); ++j) {
            const Elemento& x = lista[j];
            if (j == i || x.numero == 0) continue;
            // An element this statement has deleted has no end points to join to.
            if (!elementoEmUso(x.tipo, x.numero)) continue;
            const Elemento se = pontoDoElemento(1, e), ee = pontoDoElemento(2, e);
            const Elemento sx = pontoDoElemento(1, x), ex = pontoDoElemento(2, x);
            const struct {
                const Elemento& de;
                const Elemento& ate;
                int32_t qual;     // e's start 1, end 2
                int32_t pontoX;   // x's start 1, end 2
            } pares[4] = {{se, sx, 1, 1}, {se, ex, 1, 2}, {ee, sx, 2, 1}, {ee, ex, 2, 2}};
            for (const auto& par : pares) {
                const double dist = distancia(par.de, par.ate);
                if (dist <= toleranciaCalculo || dist > d) continue;
                // The limit is x's end as the table holds it now.
                const Elemento limite = pontoDoElemento(par.pontoX, *elementoDaTabela(x.tipo, x.numero));
                executarInterna(clip + std::to_string(par.qual) + ", " + nomeDoElemento(e) + ", " +
                                nomePontoTemporario(limite));
                ++elementosAjustados;
            }
        }
    }
    return 0;
}

// Formula functions, element references, list length and calculator input.
#include "language/funcoes_formula.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "vocabulary/celulas_palavras.h"
#include "language/expressoes.h"
#include "language/intervalos.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "language/utilitarios_linha.h"
#include "kernel/profiles/contencao.h"
#include "kernel/profiles/indice_caixas.h"
#include "kernel/profiles/niveis_contornos.h"
#include "kernel/profiles/perfis.h"
#include "kernel/geometry/conjuntos.h"
#include "platform/interacao.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "model/parametros_sistema.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"

namespace servicosExpressao {
std::function<std::string(const std::string&, const std::string&)> calculadora;
}  // namespace servicosExpressao

namespace {

constexpr CodigoMensagem erroElementoInexistente{1};
constexpr CodigoMensagem erroRaizNegativa{136};
constexpr CodigoMensagem erroArcoSeno{139};
constexpr CodigoMensagem erroArcoCosseno{140};

double graus(double radianos) { return radianos * 180 / piSistema; }

// A whole number read from a reference; numbers beyond the 32-bit range read
// as INT32_MIN, which names no element, profile or set.
int32_t lerInteiro(const std::string& texto) {
    const double v = lerValorDecimal(texto);
    if (!std::isfinite(v) || std::fabs(v) >= 2147483647.0) return INT32_MIN;
    return static_cast<int32_t>(arredondarParaPar(v));
}

// Entry `posicao` of a profile's or set's list; false outside it.
bool copiarDaLista(const std::vector<Elemento>* lista, int64_t posicao, Elemento& registro) {
    if (lista == nullptr || posicao < 0 || posicao >= static_cast<int64_t>(lista->size())) return false;
    registro = (*lista)[static_cast<size_t>(posicao)];
    return true;
}

// The length of a copy: measuring normalises an arc's angles in place.
double comprimento(Elemento e) { return calcularComprimentoDoElemento(e); }

const std::vector<Elemento>* perfil(int32_t m) {
    return elementosDoPerfil(m);
}

}  // namespace

CodigoMensagem avaliarFuncaoUnaria(const std::string& funcao, std::string& argumento) {
    const double x = lerValorDecimal(argumento);
    double r = x;
    CodigoMensagem erro;
    if (funcao == "SIN") r = std::sin(x / 180 * piSistema);
    else if (funcao == "COS") r = std::cos(x / 180 * piSistema);
    else if (funcao == "TAN") r = std::tan(x / 180 * piSistema);
    else if (funcao == "SQR" || funcao == "RQD") {
        if (x < 0) erro = erroRaizNegativa;
        else r = std::sqrt(x);
    } else if (funcao == "ATN") r = graus(std::atan(x));
    else if (funcao == "MIL") r = x * 25.4;
    else if (funcao == "POL") r = x / 25.4;
    else if (funcao == "INT") r = std::floor(x);
    else if (funcao == "ABS") r = std::fabs(x);
    else if (funcao == "SGN") r = (x > 0) - (x < 0);
    else if (funcao == "NOT") r = x == 0 ? 1 : 0;
    else if (funcao == "ASN") {
        if (std::fabs(x) > 1) erro = erroArcoSeno;
        else if (std::fabs(x) == 1) r = x * 90;
        else r = graus(std::atan(x / std::sqrt(1 - x * x)));
    } else if (funcao == "ACS") {
        if (std::fabs(x) > 1) erro = erroArcoCosseno;
        else if (x == 0) r = 90;
        else if (x == 1) r = 0;
        else if (x == -1) r = 180;
        else {
            r = graus(std::atan(std::sqrt(1 - x * x) / x));
            if (r < 0) r += 180;
        }
    }
    if (erro != 0) {
        reportarErro(erro, expressaoOriginal, "", "", true);
        return erro;
    }
    const double tolerancia = parametrosSistema.toleranciaGeometrica * parametrosSistema.toleranciaGeometrica;
    if (std::fabs(r) < tolerancia) r = 0;
    argumento = formatarNumero(r, "...9..");
    return 0;
}

bool lerReferenciaElemento(const std::string& referencia, Elemento& registro, bool mostrarErros) {
    std::string r = referencia;
    removerEspacos(r);
    if (r.rfind("PF", 0) == 0) return false;
    if (maiusculas(r.substr(0, 2)) == "(E") {
        const int32_t n = lerInteiro(r.substr(2));
        const size_t virgula = r.find(',');
        if (virgula == std::string::npos || n == INT32_MIN) return false;
        const std::string resto = r.substr(virgula + 1);
        const std::string pf = palavraChave(kw::ELEM_PF);
        const std::string conj = palavraChave(kw::ELEM_CONJ);
        // Positions come from program text: one outside the profile or the
        // set names no element.
        if (resto.rfind(pf, 0) == 0) {
            const std::vector<Elemento>* lista = perfil(lerInteiro(resto.substr(pf.size())));
            if (lista == nullptr || lista->empty()) return false;
            const int64_t posicao = (*lista)[0].tipo == tipoPonto ? int64_t{n} - 1 : int64_t{n} - 2;
            return copiarDaLista(lista, posicao, registro);
        }
        if (resto.rfind(conj, 0) == 0) {
            const int32_t m = lerInteiro(resto.substr(conj.size()));
            const std::vector<Elemento>* lista =
                pontosDoConjunto(m);
            return copiarDaLista(lista, n, registro);
        }
        return false;
    }
    if (r.empty()) return false;
    const size_t tipo = std::string("PLC").find(r[0]);
    if (tipo == std::string::npos) return false;
    const int32_t n = lerInteiro(r.substr(1));
    if (n == INT32_MIN) {
        if (mostrarErros) reportarErro(erroElementoInexistente, r, "", "", true);
        return false;
    }
    registro = obterElementoPLC(static_cast<int32_t>(tipo) + 1, n, mostrarErros);
    return registro.tipo != 0;
}

Elemento resolverExpressaoElemento(const std::string& referencia) {
    std::string t = maiusculas(referencia);
    if (t.empty() || (t.find(')') != std::string::npos && t.find('(') == std::string::npos)) return {};
    // Each pass must take one group out of the text; a group that fails to
    // evaluate, or a ")" with no "(" before it, would otherwise be tried
    // again without end: the reference is then not resolved.
    while (true) {
        const size_t a = t.find(')');
        if (a == std::string::npos) break;
        const size_t c = a == 0 ? std::string::npos : t.rfind('(', a - 1);
        if (c == std::string::npos) return {};
        std::string grupo = t.substr(c, a - c + 1);
        if (avaliarExpressao(grupo, true) != 0) {
            apagarElementosDaLinha(0);
            return {};
        }
        t = t.substr(0, c) + grupo + t.substr(a + 1);
    }
    Elemento registro;
    if (!lerReferenciaElemento(t, registro, true)) registro = Elemento{};
    apagarElementosDaLinha(0);
    return registro;
}

double calcularComprimentoLista(std::string& lista) {
    recomporLinha(lista, true);
    std::vector<std::string> partes;
    std::string separadores;
    const int32_t ultima = separarPartesLinha(lista, partes, separadores);
    double soma = 0;
    for (int32_t i = 0; i <= ultima; ++i) {
        const std::string& parte = partes[i];
        if (parte.empty()) continue;
        if (parte[0] == 'L' || parte[0] == 'C') {
            Elemento e;
            if (lerReferenciaElemento(parte, e, true)) soma += comprimento(e);
        } else if (parte.rfind("PF", 0) == 0) {
            if (const std::vector<Elemento>* lista = perfil(lerInteiro(parte.substr(2))))
                for (const Elemento& e : *lista) soma += comprimento(e);
        } else if (parte.rfind("(e", 0) == 0) {
            const int32_t n = lerInteiro(parte.substr(2));
            const size_t virgula = parte.find(',');
            if (virgula == std::string::npos || n == INT32_MIN) continue;
            // The number after ",PF".
            const int32_t m = virgula + 3 < parte.size() ? lerInteiro(parte.substr(virgula + 3)) : INT32_MIN;
            Elemento e;
            if (copiarDaLista(perfil(m), n, e)) soma += comprimento(e);
        }
    }
    return soma;
}

double pedirValorCalculadora(const std::string& textoInicial, const std::string& titulo,
                             std::string* textoDigitado) {
    std::string digitado;
    if (servicosExpressao::calculadora) {
        digitado = servicosExpressao::calculadora(textoInicial, titulo);
    } else {
        // No calculator window: a scripted answer, or none.
        plataforma::RespostaDialogo resposta = plataforma::interacao().dialogo("calculadora", titulo, textoInicial);
        digitado = !resposta.texto.empty() ? std::move(resposta.texto)
                   : resposta.botao != 0   ? std::to_string(resposta.botao)
                                           : std::string();
    }
    if (textoDigitado) *textoDigitado = digitado;
    // A line that does not evaluate was reported by the evaluator and gives
    // no value, as a cancel does.
    if (digitado.empty() || avaliarExpressao(digitado, true) != 0) return valorAusente;
    return lerValorDecimal(digitado);
}

namespace {

// The part profile n belongs to, 0 for none. The part statement records its
// number in the profile's cut order (a hole adds a tenth).
int32_t pecaDoPerfil(int32_t n) {
    if (!existePerfil(n)) return 0;
    const double ordem = std::as_const(documentoAtual.tabelaPerfis)[static_cast<size_t>(n)].ordem;
    const long peca = arredondarParaPar(ordem);
    return peca > 0 && peca < INT32_MAX ? static_cast<int32_t>(peca) : 0;
}

}  // namespace

int32_t obterPecaDoPerfil(const std::string& referencia) {
    const double v = lerValorAposNome(referencia);
    if (!std::isfinite(v) || v < 1 || v >= valorAusente) return 0;
    return pecaDoPerfil(static_cast<int32_t>(arredondarParaPar(v)));
}

namespace {

bool pecaLivre(int32_t numero) {
    const Documento& d = documentoAtual;
    if (numero > d.numPecas() || numero < 1 || static_cast<size_t>(numero) >= d.tabelaPecas.size()) return true;
    for (int32_t c : d.tabelaPecas[static_cast<size_t>(numero)].numItens)
        if (c != 0) return false;
    return true;
}

}  // namespace

void incluirPerfisInternos(std::string& lista) {
    recomporLinha(lista, true);
    std::vector<std::string> partes;
    std::string separadores;
    const int32_t ultima = separarPartesLinha(lista, partes, separadores);
    const std::string& pf = palavraChave(kw::ELEM_PF);
    if (pf.empty()) return;
    const Documento& d = documentoAtual;
    const auto folha = [](const Perfil& p) { return maiusculas(aparar(p.nome)) == "BLANK"; };
    // The stored profiles only (the table is sparse: a program may store one
    // profile under a high number), in number order, with their state: 1
    // named by the list, 2 added to it. The stored boxes, filed once, keep
    // the search to the profiles that may lie inside each outline; the
    // containment itself is measured on the outlines. A sheet outline has
    // no box here.
    constexpr char listado = 1, acrescentado = 2;
    std::vector<int32_t> numeros;
    std::vector<CaixaIndice> caixas;
    for (auto [k, p] : d.tabelaPerfis.faixa(1, d.maiorNumeroPerfil)) {
        if (!existePerfil(static_cast<int32_t>(k))) continue;
        numeros.push_back(static_cast<int32_t>(k));
        caixas.push_back(folha(p) ? CaixaIndice{1, 1, 0, 0} : CaixaIndice{p.xMin, p.yMin, p.xMax, p.yMax});
    }
    std::vector<char> nomeado(numeros.size(), 0);
    const auto posicao = [&numeros](int32_t n) -> std::ptrdiff_t {
        const auto i = std::lower_bound(numeros.begin(), numeros.end(), n);
        return i != numeros.end() && *i == n ? i - numeros.begin() : -1;
    };
    std::vector<int32_t> contornos;
    for (int32_t i = 0; i <= ultima && i < static_cast<int32_t>(partes.size()); ++i) {
        const std::string& parte = partes[static_cast<size_t>(i)];
        const double v = lerValorAposNome(parte);
        if (!std::isfinite(v) || v < 1 || v >= valorAusente || lerNomeAntesOperador(parte) != pf) continue;
        const std::ptrdiff_t j = posicao(static_cast<int32_t>(arredondarParaPar(v)));
        if (j < 0 || nomeado[static_cast<size_t>(j)]) continue;
        nomeado[static_cast<size_t>(j)] = listado;
        contornos.push_back(numeros[static_cast<size_t>(j)]);
    }
    if (contornos.empty()) return;
    IndiceCaixas indice(caixas);
    for (int32_t n : contornos) {
        Perfil externo = d.tabelaPerfis[static_cast<size_t>(n)];
        if (folha(externo) || calcularAreaPerfil(externo) == 0) continue;
        calcularCaixaPerfil(externo);
        const CantosDoContorno cantos = prepararCantosDoContorno(externo, 1);
        const int32_t peca = pecaDoPerfil(n);
        constexpr double folga = 0.01;
        const CaixaIndice caixa{externo.xMin - folga, externo.yMin - folga, externo.xMax + folga, externo.yMax + folga};
        indice.consultar(caixa, [&](int32_t j) {
            const CaixaIndice& c = caixas[static_cast<size_t>(j)];
            if (nomeado[static_cast<size_t>(j)] || c.xMin < caixa.xMin || c.xMax > caixa.xMax || c.yMin < caixa.yMin ||
                c.yMax > caixa.yMax)
                return;
            const int32_t k = numeros[static_cast<size_t>(j)];
            const int32_t dono = pecaDoPerfil(k);
            if (dono != 0 && dono != peca) return;
            const Perfil& guardado = d.tabelaPerfis[static_cast<size_t>(k)];
            if (calcularAreaPerfil(guardado) == 0) return;
            Perfil interno = guardado;
            if (!testarPerfilDentroDePerfil(interno, externo, false, true, &cantos)) return;
            nomeado[static_cast<size_t>(j)] = acrescentado;
        });
    }
    std::string acrescimo;
    for (size_t j = 0; j < numeros.size(); ++j)
        if (nomeado[j] == acrescentado) acrescimo += ", " + pf + std::to_string(numeros[j]);
    if (!acrescimo.empty()) lista = aparar(lista).empty() ? acrescimo.substr(2) : lista + acrescimo;
}

std::string montarPecaDePerfis(std::string& lista, int32_t comPontosEConjuntos) {
    // Points and sets would go with the classification, which takes only the
    // profiles: nothing of them reaches the part statements.
    (void)comPontosEConjuntos;
    recomporLinha(lista, true);
    std::vector<std::string> partes;
    std::string separadores;
    const int32_t ultima = separarPartesLinha(lista, partes, separadores);
    const std::string& pf = palavraChave(kw::ELEM_PF);
    std::vector<Perfil> perfis;
    for (int32_t i = 0; i <= ultima && i < static_cast<int32_t>(partes.size()); ++i) {
        const std::string& parte = partes[static_cast<size_t>(i)];
        const double v = lerValorAposNome(parte);
        if (!std::isfinite(v) || v >= valorAusente || v <= -valorAusente) continue;
        const int32_t n = static_cast<int32_t>(arredondarParaPar(v));
        if (pf.empty() || lerNomeAntesOperador(parte) != pf || !existePerfil(n)) continue;
        perfis.push_back(documentoAtual.tabelaPerfis[static_cast<size_t>(n)]);
    }
    int32_t quantos = static_cast<int32_t>(perfis.size());
    if (quantos == 0) return "";
    classificarContornosPeca(perfis, quantos, 0);

    int32_t proxima = obterPrimeiroIndiceLivre(8);
    std::string resultado;
    for (int32_t i = 0; i < quantos; ++i) {
        const std::string& nome = perfis[static_cast<size_t>(i)].chave;
        if (nome.empty()) continue;
        // An outer contour names its holes after itself ("PF1, PF4"): the
        // part it belongs to is that of the contour itself.
        int32_t peca = obterPecaDoPerfil(nome.substr(0, nome.find(',')));
        if (peca == 0) {
            // The numbers after the first free one may be taken: a part in
            // use is never given away again.
            while (!pecaLivre(proxima)) ++proxima;
            peca = proxima++;
            std::string instrucao = palavraChave(kw::GRUPO_PC) + std::to_string(peca) + ", " + nome;
            normalizarLinha(instrucao);
            enfileirarLinha(instrucao, ModoLinha::gravar);
        }
        resultado += ", " + nome;
    }
    return resultado.empty() ? resultado : resultado.substr(2);
}

// The set table: store, box and mean point, number searches, the walks by
// registration mark and the connections of the table at start-up.
#include "kernel/geometry/conjuntos.h"

#include <algorithm>
#include <vector>

#include "kernel/geometry/arvore_elementos.h"
#include "model/caixa_crescente.h"
#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/geometry/servicos_geometria.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "model/linha_corrente.h"
#include "texts/codigo_mensagem.h"

namespace servicosConjuntos {
std::function<void(int32_t)> gravarConjuntoArquivo;
std::function<int32_t(int32_t)> primeiroRegistroConjunto;
std::function<double()> espessuraChapa;
}  // namespace servicosConjuntos

// The journal names a set by the table's kind in the number searches.
static_assert(alteracaoConjunto == tipoConjunto);

namespace {

constexpr CodigoMensagem erroDefinicao{2};

// The highest number that can be walked: maiorNumeroConjunto, never past the entries
// that exist.
int32_t maiorPercorrivel() {
    const Documento& d = documentoAtual;
    return std::min<int32_t>(d.maiorNumeroConjunto, static_cast<int32_t>(d.tabelaConjuntos.size()) - 1);
}

int32_t pontosEmUso(const ConjuntoPontos& c) {
    return std::max<int32_t>(0, std::min<int32_t>(c.numPontos, static_cast<int32_t>(c.pontos.size())));
}

// The removal list of a statement as ",n,n,...," without blanks; empty when
// the statement has none. The removal keyword counts anywhere before a
// comment, also inside another word, and every whole number between commas
// after it counts.
std::string listaRemocao(const std::string& textoLinha) {
    const std::string& palavra = palavraChave(kw::TIRA);
    if (palavra.empty() || textoLinha.empty()) return "";
    const std::string texto = maiusculas(textoLinha);
    const size_t t = texto.find(palavra);
    if (t == std::string::npos) return "";
    const size_t a = posicaoComentario(texto);
    if (a != std::string::npos && t > a) return "";
    std::string lista = "," + texto.substr(t + palavra.size()) + ",";
    removerEspacos(lista);
    return lista;
}

bool removido(const std::string& lista, int32_t k) {
    return !lista.empty() && lista.find("," + std::to_string(k) + ",") != std::string::npos;
}

// Sets never carry the temporary mark today; one that did would be noted in
// the table's list of temporaries when stored.
void apagarPorMarca(int32_t marca) {
    Documento& d = documentoAtual;
    NumeracaoTabela& numeracao = d.numeracao[tipoConjunto];
    percorrerPorMarca(numeracao, marca == marcaTemporaria, maiorPercorrivel(), [&](int32_t i) {
        ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(i)];
        if (c.marca != marca) return;
        c.numPontos = 0;
        c.pontos.clear();
        c.marca = 0;
        anotarNumeroLivre(numeracao, i);
        anotarObjetoRemovido(alteracaoConjunto, i, c.nome);
        if (i == d.maiorNumeroConjunto) --d.maiorNumeroConjunto;
    });
}

}  // namespace

int32_t contarPontosMantidos(const std::string& textoLinha, int32_t numPontos) {
    const std::string lista = listaRemocao(textoLinha);
    int32_t mantidos = 0;
    for (int32_t k = 1; k <= numPontos; ++k)
        if (!removido(lista, k)) ++mantidos;
    return mantidos;
}

bool aceitarValoresDoConjunto(const ConjuntoPontos& conjunto) {
    for (int32_t k = 1; k <= pontosEmUso(conjunto); ++k)
        if (!aceitarValoresGeometricos(conjunto.pontos[static_cast<size_t>(k - 1)], palavraChave(kw::ELEM_CONJ))) return false;
    return true;
}

bool guardarConjunto(int32_t& numero, const std::string& textoLinha, const ConjuntoPontos& conjunto,
                     int32_t mostrarNaArvore) {
    // The input may be the table entry itself, which growing the table moves.
    const ConjuntoPontos entrada = conjunto;
    if (!aceitarValoresDoConjunto(entrada)) return false;
    Documento& d = documentoAtual;
    if (numero == static_cast<int32_t>(valorAusente)) numero = obterPrimeiroConjuntoLivre();
    if (numero < 1 || numero > limiteElementos) {
        reportarErro(erroDefinicao, linhaCorrente.linhaAtual.texto,
                     palavraChave(kw::ELEM_CONJ) + std::to_string(numero), "", true);
        return false;
    }
    if (numero > d.maiorNumeroConjunto) d.maiorNumeroConjunto = numero;
    if (static_cast<size_t>(numero) >= d.tabelaConjuntos.size())
        crescerTabela(d.tabelaConjuntos, static_cast<size_t>(numero) + 1);

    const std::string lista = listaRemocao(textoLinha);
    ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(numero)];
    const std::string nomeAnterior = c.nome;
    const bool ocupado = c.numPontos > 0;
    c = ConjuntoPontos{};
    const int32_t total = pontosEmUso(entrada);
    c.pontos.reserve(static_cast<size_t>(total));
    for (int32_t k = 1; k <= total; ++k) {
        if (removido(lista, k)) continue;
        Elemento ponto = entrada.pontos[static_cast<size_t>(k - 1)];
        ponto.nome.clear();
        c.pontos.push_back(std::move(ponto));
    }
    c.numPontos = static_cast<int32_t>(c.pontos.size());
    calcularCaixaConjunto(numero);

    c.cor = entrada.cor;
    c.zTopo = entrada.zTopo;
    c.zBase = entrada.zBase;
    c.zRebaixo = entrada.zRebaixo;
    c.raioFuro = entrada.raioFuro;
    c.raioRebaixo = entrada.raioRebaixo;
    c.definicao = entrada.definicao;
    c.nome = palavraChave(kw::ELEM_CONJ) + std::to_string(numero);
    c.linhaOrigem = linhaCorrente.linhaDefinicao;
    c.layer = d.numeroLayerAtual;
    if (lista.empty()) {
        c.tipoPadrao = entrada.tipoPadrao;
        c.quantidadePadrao1 = entrada.quantidadePadrao1;
        c.quantidadePadrao2 = entrada.quantidadePadrao2;
        c.parametroPadrao1 = entrada.parametroPadrao1;
        c.parametroPadrao2 = entrada.parametroPadrao2;
        c.parametroPadrao3 = entrada.parametroPadrao3;
        c.parametroPadrao4 = entrada.parametroPadrao4;
    }
    c.xPadrao = entrada.xPadrao;
    c.yPadrao = entrada.yPadrao;

    if (c.numPontos == 0) {
        // An entry without points is free: it has no node, nothing to write
        // to the work files and nothing to draw.
        anotarNumeroLivre(d.numeracao[tipoConjunto], numero);
        if (!nomeAnterior.empty()) anotarObjetoRemovido(alteracaoConjunto, numero, nomeAnterior);
        return true;
    }
    if (c.layer >= 0 && c.layer < 31) d.layersUsados |= (1 << c.layer);
    // The journal takes the change; the view draws the set when it is
    // published.
    anotarObjetoGuardado(alteracaoConjunto, numero, ocupado, true, mostrarNaArvore != 0 ? "cnj" : "", c.nome,
                         c.definicao, "");
    if (servicosConjuntos::gravarConjuntoArquivo) servicosConjuntos::gravarConjuntoArquivo(numero);
    return true;
}

void calcularCaixaConjunto(int32_t numero) {
    Documento& d = documentoAtual;
    if (numero < 1 || static_cast<size_t>(numero) >= d.tabelaConjuntos.size()) return;
    ConjuntoPontos& c = d.tabelaConjuntos[static_cast<size_t>(numero)];
    CaixaCrescente caixa;
    c.xMedio = c.yMedio = 0;
    const int32_t total = pontosEmUso(c);
    const std::string sufixo = "," + palavraChave(kw::ELEM_CONJ) + std::to_string(numero) + ")";
    for (int32_t k = 0; k < total; ++k) {
        Elemento& p = c.pontos[static_cast<size_t>(k)];
        caixa.incluir(p.x, p.y);
        p.nome = "(e" + std::to_string(k + 1) + sufixo;
        c.xMedio += p.x;
        c.yMedio += p.y;
    }
    caixa.escreverEm(c);
    // The mean of no points is left at 0 rather than divided by zero.
    if (total > 0) {
        c.xMedio /= total;
        c.yMedio /= total;
    }
}

bool testarConjuntoGravado(int32_t numero) {
    return servicosConjuntos::primeiroRegistroConjunto && servicosConjuntos::primeiroRegistroConjunto(numero) != 0;
}

int32_t obterPrimeiroConjuntoLivre() {
    Documento& d = documentoAtual;
    return procurarPrimeiroLivre(d.numeracao[tipoConjunto], maiorPercorrivel(), d.maiorNumeroConjunto + 1,
                                 [&d](int32_t i) { return d.tabelaConjuntos[static_cast<size_t>(i)].numPontos == 0; });
}

int32_t obterUltimoConjuntoUsado() {
    const Documento& d = documentoAtual;
    for (int32_t i = maiorPercorrivel(); i >= 1; --i)
        if (d.tabelaConjuntos[static_cast<size_t>(i)].numPontos != 0) return i + 1;
    return 1;
}

bool existeConjunto(int32_t numero) {
    const int64_t n = numero < 0 ? -int64_t{numero} : int64_t{numero};
    return n >= 1 && n <= maiorPercorrivel() && pontosEmUso(documentoAtual.tabelaConjuntos[static_cast<size_t>(n)]) > 0;
}

const std::vector<Elemento>* pontosDoConjunto(int32_t numero) {
    if (!existeConjunto(numero) || numero < 0) return nullptr;
    return &documentoAtual.tabelaConjuntos[static_cast<size_t>(numero)].pontos;
}

void cancelarConjunto(int32_t numero) {
    if (numero < 1 || numero > maiorPercorrivel()) return;
    ConjuntoPontos& c = documentoAtual.tabelaConjuntos[static_cast<size_t>(numero)];
    c.numPontos = 0;
    c.pontos.clear();
    c.marca = 0;
    anotarObjetoRemovido(alteracaoConjunto, numero, c.nome);
}

bool espelharConjunto(int32_t numero, const Elemento& espelho, bool substituir) {
    if (numero < 1 || !existeConjunto(numero)) return false;
    ConjuntoPontos copia = documentoAtual.tabelaConjuntos[static_cast<size_t>(numero)];
    for (Elemento& p : copia.pontos) {
        Elemento imagem;
        espelharPonto(p, espelho, imagem);
        p.x = imagem.x;
        p.y = imagem.y;
    }
    Elemento referencia;
    referencia.tipo = tipoPonto;
    referencia.x = copia.xPadrao;
    referencia.y = copia.yPadrao;
    Elemento imagemReferencia;
    espelharPonto(referencia, espelho, imagemReferencia);
    copia.xPadrao = imagemReferencia.x;
    copia.yPadrao = imagemReferencia.y;
    copia.tipoPadrao = padraoNenhum;
    int32_t alvo = substituir ? numero : obterPrimeiroConjuntoLivre();
    return guardarConjunto(alvo, "", copia, -1);
}

void ligarConjuntos() {
    auto& tabelas = servicosGeometria::tabelasPorMarca;
    tabelas.erase(std::remove_if(tabelas.begin(), tabelas.end(),
                                 [](const servicosGeometria::TabelaPorMarca& t) { return t.tipo == tipoConjunto; }),
                  tabelas.end());
    // Deletion walks the tables in order: profiles, sets, dimensions. Sets go after a registered profile table, before the rest.
    auto posicao = std::find_if(tabelas.begin(), tabelas.end(),
                                [](const servicosGeometria::TabelaPorMarca& t) { return t.tipo != 6; });
    tabelas.insert(posicao, {tipoConjunto, obterPrimeiroConjuntoLivre, obterUltimoConjuntoUsado, apagarPorMarca});
}

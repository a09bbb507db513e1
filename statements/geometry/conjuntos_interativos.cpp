// The interactive routines of sets: picking points of a set, the set
// attribute dialog and the set toolbar's dialogs.
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "kernel/geometry/conjuntos.h"
#include "statements/geometry/entrada_pontos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "language/intervalos.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "texts/codigo_mensagem.h"

namespace servicosConjuntos {
std::function<double()> espessuraChapa;
std::function<void(const std::vector<Elemento>&)> mostrarMarcas;
std::function<bool(Elemento&)> pedirPonto;
std::function<std::string()> pedirConjunto;
}  // namespace servicosConjuntos

namespace {

// The stored set a name (CONJ5) names, or null: the number comes from text.
const ConjuntoPontos* conjuntoDoNome(const std::string& nome, int32_t& numero) {
    const std::string& palavra = palavraChave(kw::ELEM_CONJ);
    numero = 0;
    if (palavra.empty() || maiusculasIdentificador(nome).rfind(palavra, 0) != 0) return nullptr;
    numero = lerInteiroInicial(nome.substr(palavra.size()));
    if (!existeConjunto(numero) || numero < 1) return nullptr;
    return &documentoAtual.tabelaConjuntos[static_cast<size_t>(numero)];
}

void mostrar(const std::vector<Elemento>& marcas) {
    if (servicosConjuntos::mostrarMarcas) servicosConjuntos::mostrarMarcas(marcas);
}

}  // namespace

void selecionarConjunto(const std::string& nomeConjunto, std::string& lista) {
    int32_t numero = 0;
    while (true) {
        // The set is read again at every pick: nothing may have changed it,
        // but a reference is never trusted to index it.
        const ConjuntoPontos* conjunto = conjuntoDoNome(nomeConjunto, numero);
        std::vector<Elemento> marcas;
        if (conjunto != nullptr) {
            const double raio = 5 * static_cast<double>(vistas[0].escala);
            for (size_t p = lista.find("(e"); p != std::string::npos; p = lista.find("(e", p + 2)) {
                const int32_t k = lerInteiroInicial(lista.substr(p + 2));
                if (k < 1 || k > conjunto->numPontos || static_cast<size_t>(k) > conjunto->pontos.size()) continue;
                Elemento marca = conjunto->pontos[static_cast<size_t>(k - 1)];
                marca.tipo = tipoCirculo;
                marca.raio = raio;
                marca.inicio = 0;
                marca.fim = doisPiSistema;
                marcas.push_back(marca);
            }
        }
        mostrar(marcas);
        Elemento escolhido;
        if (!servicosConjuntos::pedirPonto || !servicosConjuntos::pedirPonto(escolhido)) {
            mostrar({});
            return;
        }
        if (conjunto == nullptr || conjunto->numPontos < 1 || conjunto->pontos.empty()) continue;
        size_t maisPerto = 0;
        double menor = calcularDistanciaEntrePontos(conjunto->pontos[0], escolhido);
        const size_t total = std::min(static_cast<size_t>(conjunto->numPontos), conjunto->pontos.size());
        for (size_t i = 1; i < total; ++i) {
            const double d = calcularDistanciaEntrePontos(conjunto->pontos[i], escolhido);
            if (d < menor) menor = d, maisPerto = i;
        }
        registrarSelecao(conjunto->pontos[maisPerto], conjunto->pontos[maisPerto].nome);
        const std::string referencia = referenciaSelecionada;
        if (!nomeConjunto.empty() && referencia.find(nomeConjunto) != std::string::npos) {
            const size_t p = lista.find(referencia);
            if (p != std::string::npos) lista.erase(p, referencia.size());
            else lista += referencia;
        }
        referenciaSelecionada.clear();
    }
}

void editarAtributosConjunto(const std::string& nomeConjunto) {
    std::string nome = nomeConjunto;
    if (nome.empty() && servicosConjuntos::pedirConjunto) nome = servicosConjuntos::pedirConjunto();
    std::vector<std::string> respostas(8);
    respostas[1] = nome;
    const double espessura = servicosConjuntos::espessuraChapa ? servicosConjuntos::espessuraChapa() : 0;
    respostas[4] = formatarComprimento(-espessura, 3);
    int32_t numero = 0;
    if (const ConjuntoPontos* c = conjuntoDoNome(nome, numero)) {
        auto preencher = [&respostas](size_t indice, double valor) {
            if (valor != 0) respostas[indice] = formatarComprimento(valor, 3);
        };
        preencher(2, c->zTopo);
        preencher(3, c->zRebaixo);
        preencher(4, c->zBase);
        preencher(6, 2 * c->raioFuro);
        preencher(7, 2 * c->raioRebaixo);
    }
    if (pedirParametros("ATRCNJ", respostas)) {
        std::string texto = palavraChave(kw::ATR) + ", " + respostas[1];
        // Answer, keyword, and whether only a non-zero value is written.
        const struct {
            size_t resposta;
            kw::Celula palavra;
            bool soDiferenteDeZero;
        } partes[] = {{2, kw::ZTOPO, false}, {3, kw::ZREB, true},     {4, kw::ZBASE, false},
                      {5, kw::PFATR_COR, false}, {6, kw::PFATR_D, false}, {7, kw::DREB, true}};
        for (const auto& parte : partes) {
            const std::string& valor = respostas[parte.resposta];
            const bool escrever =
                !valor.empty() && (!parte.soDiferenteDeZero || avaliarNumero(valor) != 0);
            if (escrever) texto += ", " + palavraChave(parte.palavra) + valor;
        }
        executarLinha(texto, -1);
    }
    referenciaSelecionada.clear();
}

bool atributoConjuntoLembrado = false;

namespace {

// The generators of the set toolbar: button, dialog table and the answer of
// its "Remove points" row (0 when it has none).
struct GeradorConjunto {
    kw::Celula palavra;
    const char* botao;
    const char* secao;
    size_t respostaRemover;
};
constexpr GeradorConjunto geradoresConjunto[] = {
    {kw::LINEAR, "r1", "CNJLIN", 5},  {kw::DLIN, "r2", "CNJDLIN", 5},        {kw::ELIN, "r3", "CNJELIN", 4},
    {kw::DMAX, "r13", "CNJDMAX", 4},  {kw::CIRC, "r4", "CNJCIR", 7},         {kw::RETANG, "r5", "CNJRET", 5},
    {kw::MATRIZ, "r6", "CNJMAT", 8},  {kw::CONJ_SOMA, "r7", "CNJSUM", 0},   {kw::COMB, "r8", "CNJAPL", 0},
    {kw::CONJ_REP, "r9", "CNJREP", 0}, {kw::CONJ_ESP, "r10", "CNJESP", 0}, {kw::SELCONJ_SETOR, "r11", "CNJSETOR", 5},
};

constexpr CodigoMensagem mensagemNaoHabilitada{37};
constexpr CodigoMensagem erroAnguloEIncrementoNulos{45};

std::string juntar(const std::vector<std::string>& partes) {
    std::string texto;
    for (const std::string& p : partes) texto += (texto.empty() ? "" : ", ") + p;
    return texto;
}

// The generator's text after "CONJn = " from the answers `a`; "" when the
// answers leave the statement undefined (a circle of points with neither an
// end angle nor an increment).
std::string comporGerador(kw::Celula g, const std::vector<std::string>& a) {
    const auto kwv = [&a](kw::Celula c, size_t k) { return palavraChave(c) + a[k]; };
    std::vector<std::string> p{palavraChave(g)};
    switch (g) {
        case kw::LINEAR:
        case kw::DLIN:
            p.insert(p.end(), {a[1], kwv(kw::MOVCONJ_NP, 2)});
            if (!a[4].empty()) p.push_back(kwv(kw::PARCONJ_A, 3));
            p.push_back(kwv(kw::DIST, 4));
            break;
        case kw::ELIN:
            p.insert(p.end(), {a[1], a[2], kwv(kw::MOVCONJ_NP, 3)});
            break;
        case kw::DMAX:
            p.insert(p.end(), {a[1], a[2], kwv(kw::SELCONJ_D, 3)});
            break;
        case kw::CIRC:
            p.insert(p.end(), {a[1], kwv(kw::MOVCONJ_NP, 2), kwv(kw::PARCONJ_AI, 3)});
            if (!a[5].empty()) p.push_back(kwv(kw::PARCONJ_IA, 5));
            else if (!a[4].empty()) p.push_back(kwv(kw::PARCONJ_AF, 4));
            else return "";
            p.push_back(kwv(kw::PARCONJ_R, 6));
            break;
        case kw::RETANG:
            p.push_back(a[1]);
            if (!a[3].empty()) p.push_back(kwv(kw::PARCONJ_A, 2));
            p.insert(p.end(), {kwv(kw::BASE, 3), kwv(kw::MATRIZ_ALT, 4)});
            break;
        case kw::MATRIZ:
            p.insert(p.end(), {a[1], kwv(kw::NPB, 2), kwv(kw::DB, 3), kwv(kw::ANGB, 4), kwv(kw::NPA, 5),
                               kwv(kw::MATRIZ_DA, 6), kwv(kw::ANGA, 7)});
            break;
        case kw::CONJ_SOMA:
            p.push_back(a[1]);
            break;
        case kw::COMB:
            p.insert(p.end(), {a[1], a[2]});
            if (!a[3].empty()) p.push_back(a[3]);
            break;
        case kw::CONJ_REP:
            if (!a[1].empty()) p[0] += " " + a[1];
            p.push_back(a[2]);
            if (!a[3].empty()) p.push_back(kwv(kw::PARCONJ_A, 3));
            p.push_back(a[4]);
            for (const auto& [c, k] : {std::pair{kw::PARCONJ_IA, size_t{5}}, {kw::IX, size_t{6}}, {kw::IY, size_t{7}}})
                if (!a[k].empty() && a[k] != "0") p.push_back(kwv(c, k));
            if (!a[11].empty()) p.push_back(kwv(kw::PR, 11));
            break;
        case kw::CONJ_ESP:
            p.push_back(a[1]);
            if (!a[2].empty() && !a[3].empty()) p.push_back(palavraChave(kw::EXY));
            else if (!a[2].empty()) p.push_back(palavraChave(kw::MOVCONJ_EX));
            else if (!a[3].empty()) p.push_back(palavraChave(kw::MOVCONJ_EY));
            if (!a[4].empty()) p.push_back(a[4]);
            break;
        case kw::SELCONJ_SETOR:
            p.insert(p.end(), {a[1], a[2], kwv(kw::PARCONJ_R, 3), kwv(kw::MOVCONJ_NP, 4)});
            break;
        default:
            return "";
    }
    return juntar(p);
}

}  // namespace

int32_t gerarConjuntoPontos(int32_t gerador, std::vector<std::string>& respostas) {
    const GeradorConjunto* g = nullptr;
    for (const GeradorConjunto& candidato : geradoresConjunto)
        if (candidato.palavra == gerador) g = &candidato;
    if (g == nullptr) return 0;
    if (respostas.size() < 21) respostas.resize(21);
    if (atributoConjuntoLembrado) respostas[10] = "#";
    const kw::Celula palavra = g->palavra;
    if (respostas[1].empty() && (palavra == kw::LINEAR || palavra == kw::DLIN || palavra == kw::CIRC ||
                                 palavra == kw::RETANG || palavra == kw::MATRIZ))
        respostas[1] = "(0, 0)";
    if (respostas[2].empty() && palavra == kw::CONJ_REP) respostas[2] = "(0, 0)";
    const std::string nome = palavraChave(kw::ELEM_CONJ) + std::to_string(obterPrimeiroConjuntoLivre());
    while (true) {
        if (!pedirParametros(g->secao, respostas)) return 0;
        if (palavra == kw::CONJ_SOMA && !respostas[3].empty()) {
            // A selection by diameter is a statement of its own.
            executarLinha(nome + " = " + palavraChave(kw::CONJ_SOMA) + ", " + palavraChave(kw::SELCONJ_D) + respostas[3], -1);
            return 0;
        }
        if (palavra == kw::CONJ_SOMA && !respostas[2].empty()) {
            // Sorting the circles' centres by diameter is not there yet.
            reportarErro(mensagemNaoHabilitada, aparar(palavraChave(kw::SEPC)), "", "", true);
            continue;
        }
        const std::string texto = comporGerador(palavra, respostas);
        if (texto.empty()) {
            reportarErro(erroAnguloEIncrementoNulos, palavraChave(palavra), "", "", true);
            continue;
        }
        std::string instrucao = nome + " = " + texto;
        const bool remover = g->respostaRemover != 0 && !respostas[g->respostaRemover].empty();
        if (remover && !servicosConjuntos::pedirPonto) {
            // Without picks on the sketch no point could be left out: the
            // set is not stored as if some had been.
            reportarErro(mensagemNaoHabilitada, palavraChave(kw::TIRA), "", "", true);
            continue;
        }
        if (remover && executarLinha(instrucao, 0) == 0) {
            std::string lista;
            selecionarConjunto(nome, lista);
            std::vector<std::string> numeros;
            for (size_t p = lista.find("(e"); p != std::string::npos; p = lista.find("(e", p + 2))
                numeros.push_back(lista.substr(p + 2, lista.find(',', p) - p - 2));
            if (!numeros.empty()) {
                instrucao += ", " + palavraChave(kw::TIRA) + " " + juntar(numeros);
                normalizarLinha(instrucao);
            }
        }
        if (executarLinha(instrucao, -1) != 0) continue;
        atributoConjuntoLembrado = !respostas[10].empty();
        if (atributoConjuntoLembrado) editarAtributosConjunto(nome);
        return -1;
    }
}

void executarBotaoConjunto(const std::string& chave) {
    if (chave == "r12") {
        editarAtributosConjunto("");
        return;
    }
    for (const GeradorConjunto& g : geradoresConjunto) {
        if (chave != g.botao) continue;
        std::vector<std::string> respostas(21);
        gerarConjuntoPontos(g.palavra, respostas);
        return;
    }
}

// The interactive routines of sets: picking points of a set and the set
// attribute dialog.
#include <cmath>
#include <string>
#include <vector>

#include "model/angulos.h"
#include "geometry/conjuntos.h"
#include "geometry/instrucoes/entrada_pontos.h"
#include "geometry/formatacao.h"
#include "geometry/nucleo/nucleo.h"
#include "language/vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "language/vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "model/documento.h"
#include "model/vistas.h"

namespace servicosConjuntos {
// Optional: while unset, editarAtributosConjunto takes the thickness as 0.
std::function<double()> espessuraChapa;
std::function<void(const std::vector<Elemento>&)> mostrarMarcas;
// Fills in the picked point; false ends the picking loop of selecionarConjunto.
std::function<bool(Elemento&)> pedirPonto;
std::function<std::string()> pedirConjunto;
}  // namespace servicosConjuntos

namespace {

// The stored set a name (CONJ5) names, or null: the number comes from text.
const ConjuntoPontos* conjuntoDoNome(const std::string& nome, int32_t& numero) {
    const std::string& palavra = palavraChave(kw::ELEM_CONJ);
    numero = 0;
    // An empty keyword would be a prefix of every name, so it is refused before the comparison.
    if (palavra.empty() || maiusculasIdentificador(nome).rfind(palavra, 0) != 0) return nullptr;
    numero = lerInteiroInicial(nome.substr(palavra.size()));
    // existeConjunto goes by the absolute value, so -5 passes when set 5 exists; the test below 1
    // keeps a negative number from becoming a huge index.
    if (!existeConjunto(numero) || numero < 1) return nullptr;
    return &documentoAtual.tabelaConjuntos[static_cast<size_t>(numero)];
}

void mostrar(const std::vector<Elemento>& marcas) {
    if (servicosConjuntos::mostrarMarcas) servicosConjuntos::mostrarMarcas(marcas);
}

}  // namespace

// Toggles points of one set in `lista`, one pick per turn, until pedirPonto is unset or returns
// false. `lista` is edited in place, so the picks made before that stay.
void selecionarConjunto(const std::string& nomeConjunto, std::string& lista) {
    int32_t numero = 0;
    while (true) {
        // The set is read again at every pick: nothing may have changed it,
        // but a reference is never trusted to index it.
        const ConjuntoPontos* conjunto = conjuntoDoNome(nomeConjunto, numero);
        std::vector<Elemento> marcas;
        if (conjunto != nullptr) {
            const double raio = 5 * static_cast<double>(vistas[0].escala);
            // Only the number after "(e" is read, not the set name behind it, so `lista` is
            // expected to refer to this set alone.
            for (size_t p = lista.find("(e"); p != std::string::npos; p = lista.find("(e", p + 2)) {
                const int32_t k = lerInteiroInicial(lista.substr(p + 2));
                // Points are numbered from 1 in references and from 0 in the vector; a number
                // outside the set gets no mark.
                if (k < 1 || k > conjunto->numPontos || static_cast<size_t>(k) > conjunto->pontos.size()) continue;
                // A copy, so that turning it into a circle leaves the stored point as it is.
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
        // Without a usable set the pick is dropped and another is asked for.
        if (conjunto == nullptr || conjunto->numPontos < 1 || conjunto->pontos.empty()) continue;
        size_t maisPerto = 0;
        double menor = calcularDistanciaEntrePontos(conjunto->pontos[0], escolhido);
        const size_t total = std::min(static_cast<size_t>(conjunto->numPontos), conjunto->pontos.size());
        for (size_t i = 1; i < total; ++i) {
            const double d = calcularDistanciaEntrePontos(conjunto->pontos[i], escolhido);
            // The strict comparison keeps the lowest-numbered point when distances tie.
            if (d < menor) menor = d, maisPerto = i;
        }
        registrarSelecao(conjunto->pontos[maisPerto], conjunto->pontos[maisPerto].nome);
        const std::string referencia = referenciaSelecionada;
        if (!nomeConjunto.empty() && referencia.find(nomeConjunto) != std::string::npos) {
            // A second pick of the same point takes it out: "(e1,CONJ5)(e3,CONJ5)" less
            // "(e3,CONJ5)" leaves "(e1,CONJ5)". The comma after the number keeps point 1 from
            // matching point 12.
            const size_t p = lista.find(referencia);
            if (p != std::string::npos) lista.erase(p, referencia.size());
            else lista += referencia;
        }
        referenciaSelecionada.clear();
    }
}

// Fills the dialog from the stored set, then turns the answers into one statement and runs it; the
// table is not written here directly.
void editarAtributosConjunto(const std::string& nomeConjunto) {
    std::string nome = nomeConjunto;
    if (nome.empty() && servicosConjuntos::pedirConjunto) nome = servicosConjuntos::pedirConjunto();
    std::vector<std::string> respostas(8);
    respostas[1] = nome;
    const double espessura = servicosConjuntos::espessuraChapa ? servicosConjuntos::espessuraChapa() : 0;
    // The default base is the thickness downwards, 12 giving -12; a non-zero zBase of the set
    // replaces it below.
    respostas[4] = formatarComprimento(-espessura, 3);
    int32_t numero = 0;
    if (const ConjuntoPontos* c = conjuntoDoNome(nome, numero)) {
        auto preencher = [&respostas](size_t indice, double valor) {
            // A zero leaves the slot as it was, which for slot 4 is the thickness default.
            if (valor != 0) respostas[indice] = formatarComprimento(valor, 3);
        };
        preencher(2, c->zTopo);
        preencher(3, c->zRebaixo);
        preencher(4, c->zBase);
        // The set stores radii and the dialog shows diameters: 4.5 appears as 9.
        preencher(6, 2 * c->raioFuro);
        preencher(7, 2 * c->raioRebaixo);
    }
    if (pedirParametros("ATRCNJ", respostas)) {
        std::string texto = palavraChave(kw::ATR) + ", " + respostas[1];
        // Answer, keyword cell of row 160, and whether only a non-zero value is written.
        const struct {
            size_t resposta;
            int32_t coluna;
            bool soDiferenteDeZero;
        } partes[] = {{2, 2, false}, {3, 5, true}, {4, 3, false}, {5, 4, false}, {6, 7, false}, {7, 8, true}};
        for (const auto& parte : partes) {
            const std::string& valor = respostas[parte.resposta];
            // An empty answer is never evaluated. A "0" is left out for answers 3 and 7 but
            // written for the others.
            const bool escrever =
                !valor.empty() && (!parte.soDiferenteDeZero || avaliarNumero(valor) != 0);
            if (escrever) texto += ", " + palavraChave(160, parte.coluna) + valor;
        }
        executarLinha(texto, -1);
    }
    // Also reached when the dialog is refused, so no old selection remains.
    referenciaSelecionada.clear();
}

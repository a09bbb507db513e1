// The origin table and the origin transform.
#include "kernel/geometry/origens.h"

#include <cmath>

#include "kernel/geometry/formatacao.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

namespace {

// Takes texts the caller has already formatted, so the absolute origin and the numbered ones share
// one name shape, its letters read from the keyword cells.
std::string nomeOrigem(const std::string& x, const std::string& y, const std::string& a) {
    return "(" + palavraChave(kw::PONTO_X) + x + "," + palavraChave(kw::PONTO_Y) + y + "," +
           palavraChave(kw::PONTO_A) + a + ")";
}

}  // namespace

void iniciarTabelaOrigens() {
    Documento& d = documentoAtual;
    Elemento absoluta;
    absoluta.tipo = tipoPonto;
    const std::string zero = formatarNumero(0, "...3..");
    absoluta.nome = nomeOrigem(zero, zero, zero);
    // Drops every earlier origin and leaves one record, so that the table's size is
    // maiorNumeroOrigem + 1, as gravarOrigem also keeps it.
    d.tabelaOrigens.assign(1, absoluta);
    d.maiorNumeroOrigem = 0;
    d.origemAtual = 0;
}

int32_t gravarOrigem(int32_t numero, double x, double y, double angulo, const std::string& textoLinha,
                     const std::string& textoNome) {
    // The number indexes the table: a negative one, or one the table cannot
    // sensibly grow to, is refused.
    if (numero < 0 || numero > limiteOrigens) {
        reportarErro(2, textoLinha, textoNome, "", true);
        return 2;
    }
    Documento& d = documentoAtual;
    Elemento origem;
    origem.tipo = tipoPonto;
    origem.x = x;
    origem.y = y;
    origem.inicio = angulo;
    origem.nome = nomeOrigem(formatarComprimento(x), formatarCoordenadaY(y), formatarAngulo(angulo));
    // The table only grows here, and numbers skipped over become default records: with origin 0
    // alone, storing 5 makes six slots and leaves 1 to 4 default.
    if (numero > d.maiorNumeroOrigem) {
        d.tabelaOrigens.resize(static_cast<size_t>(numero) + 1);
        d.maiorNumeroOrigem = numero;
    }
    d.tabelaOrigens[static_cast<size_t>(numero)] = origem;
    d.origemAtual = numero;
    return 0;
}

Elemento transformarPonto(const Elemento& origem, double u, double v) {
    const double c = std::cos(origem.inicio), s = std::sin(origem.inicio);
    Elemento ponto;
    ponto.tipo = tipoPonto;
    // Turns by the origin's angle first, then shifts: (5, 0) in an origin at (10, 0) turned a
    // quarter turn lands at (10, 5).
    ponto.x = u * c - v * s + origem.x;
    ponto.y = u * s + v * c + origem.y;
    return ponto;
}

Elemento transformarPonto(double u, double v) {
    const Documento& d = documentoAtual;
    // A negative number becomes a huge index here, so the size test below sends it, like any
    // number past the table, to a default record.
    const size_t indice = static_cast<size_t>(d.origemAtual);
    return transformarPonto(indice < d.tabelaOrigens.size() ? d.tabelaOrigens[indice] : Elemento{}, u, v);
}

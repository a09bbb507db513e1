// The document record and its clearing.
#include "model/documento.h"

#include "geometry/formatacao.h"
#include "geometry/origens.h"
#include "language/interpretador.h"

Documento documentoAtual;

void limparDocumento(Documento& documento) {
    casasDecimais = 3;
    interpretador.numeroLinhaAtual = 0;
    interpretador.linhaDefinicao = 0;
    // Every table of the record, the program lines and the layer state go back
    // to their cleared form at once, tables added to the record later included
    // (the variables among them): the record's defaults are the cleared state.
    documento = Documento{};
    // The absolute origin is named from the keyword cells. The origin table
    // routine works on the document record itself.
    if (&documento == &documentoAtual) iniciarTabelaOrigens();
    interpretador.comandoAtual.clear();
    // Still to join when their subsystems exist: the list of notable points
    // near the cursor (`pontosNotaveis`, interactive sketching).
}

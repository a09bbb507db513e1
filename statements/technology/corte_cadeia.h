// Chain cuts: the outer contours of several parts joined by short bridges into
// one path cut from a single entry point, their holes cut first.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "language/parametros.h"
#include "model/perfil.h"

// One outer contour taking part in the chain: its offset copy, the point in
// the middle of its box and whether the chain already reaches it.
struct ContornoCadeia {
    Perfil perfil;
    Elemento centro;
    bool usado = false;
};

// The chain statement: reads the profiles, entry point and options of the
// statement in `argumentos`, stores the chain profile under the name "CCONT"
// and runs the cut of the holes and then of the chain, statements built in
// code.
void gerarPerfisDeCadeia(const ArgumentosCL& argumentos);
// The outline a move of the chain (the elements given) comes nearer than half
// the kerf to; 0 when none does.
using MedidaCadeia = std::function<int32_t(const std::vector<Elemento>&)>;
// Orders a list ", PF9, PF12" so that contained profiles come first.
void formatarListaCadeia(std::string& lista);
// Orders profile numbers so that contained profiles come first.
void ordenarListaCadeia(std::vector<int32_t>& numeros);
// Links the contours not yet used to the chain that reaches `atual`, one
// round at a time: the contour waiting nearest the centre of the last one
// linked, joined to the used contour nearest its centre by a straight line
// that crosses no other contour, or, when a contour lies across every such
// line, passed over until the next link. Each link appends the two nearest
// points of the pair to `pontos`, each with its "(e i, PF c)" text. With
// `medida`, a link whose straight line comes too near an outline is not
// taken either (the next used contour is tried), and `perto` gets, for each
// contour so passed over, the outline its link came near.
void ligarContornosSeguintes(std::vector<ContornoCadeia>& contornos, std::vector<Elemento>& pontos, int32_t atual,
                             const MedidaCadeia& medida = {}, std::vector<int32_t>* perto = nullptr);
// Splits every contour's elements at the chain points listed in their
// definition texts and gives each point the text "(e i, PF c)" of the piece
// that starts at it.
void montarCadeiasDeCorte(std::vector<ContornoCadeia>& contornos, std::vector<Elemento>& pontos);
// Appends to `cadeia` the bridge from point k to point k + 1, the walk round
// the contour of point k + 1 (branching into the contours linked to it) and
// the bridge back. With `medida`, every bridge is measured as built (its
// round or stretched ends with it), and `perto` gets, for the contour a
// bridge leads to, the outline the bridge comes too near.
void ligarContornosEmCadeia(Perfil& cadeia, std::vector<ContornoCadeia>& contornos, std::vector<Elemento>& pontos,
                            int32_t k, double parametro, const MedidaCadeia& medida = {},
                            std::vector<int32_t>* perto = nullptr);

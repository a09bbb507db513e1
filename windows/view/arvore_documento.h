// The document tree as the windows keep it: the main window's tree, given
// its nodes by the stores' change journal, and the switching of a branch.
#pragma once
#include <string>

#include "kernel/geometry/diario_alteracoes.h"
#include "platform/arvore.h"

// The main window's document tree, with the group nodes "p", "l", "c", "pf",
// "cnj", "d" and "v". Set by the main window when it builds the tree; while
// null, no node is kept.
extern plataforma::Arvore* arvoreDocumento;

// The tree's observer of the change journal, which the wiring registers:
// each change gives or takes its node, in order, with the steps the store
// once took itself (Tag, checks up the branch, the display switches, the
// node selected and scrolled to while the tree shows); the tree is hidden
// while a statement asks for it and shown again as it was.
void aplicarAlteracoesNaArvore(const Publicacao& publicacao);

// Checks (or unchecks) the node keyed `chave` with its children and
// grandchildren; a checked node also checks its ancestors up to the group
// roots "geo" and "tec". A key without a node changes nothing.
void ligarNosArvore(plataforma::Arvore& arvore, const std::string& chave, bool valor);

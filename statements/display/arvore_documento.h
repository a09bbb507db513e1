// The document tree: the tree a run fills (the main window's, or a plain one
// of a run without windows), given its nodes by the stores' change journal,
// its fixed nodes, and the switching of a branch.
#pragma once
#include <string>

#include "kernel/geometry/diario_alteracoes.h"
#include "platform/arvore.h"

// The document tree, with the group nodes "p", "l", "c", "pf", "cnj", "d"
// and "v". Set by the main window when it builds its tree, or by a run
// without windows to a tree of its own; while null, no node is kept.
extern plataforma::Arvore* arvoreDocumento;
// The main window's tree while the main window exists (else null): an object
// stored outside a program run switches its branch on there. Written by the
// main window when it is made and when it goes.
extern plataforma::Arvore* arvoreDaJanela;

// Empties the document tree and creates its fixed nodes: "geo" with the
// object groups and the layer group (layers 0 and 1, checked as the document
// shows them), and "tec" for the cutting lines.
void zerarArvoreDocumento(plataforma::Arvore& arvore);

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

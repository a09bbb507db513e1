// The document tree's node for each stored object: group, icon from the
// construction code, Tag naming the defining line, check boxes.
#pragma once
#include <string>
#include <string_view>

#include "platform/arvore.h"

namespace servicosGeometria {
// The main window's document tree, with the group nodes "p", "l", "c", "pf",
// "cnj", "d" and "v". Set by the main window when it builds the tree; while
// null, no node is kept.
extern plataforma::Arvore* arvoreDocumento;
}  // namespace servicosGeometria

// The name of the last object given a node. Written by classificarNoArvore;
// never reset.
extern std::string chaveUltimoNo;

// Adds the node of one stored object under its group: key `chave` (the name
// when empty), text the name, icon chosen from `definicao`; its Tag becomes
// "g" and the defining line, and it and its parents are ticked. A key that is
// already in the tree adds nothing, and the steps after the add apply to the
// existing node.
void classificarNoArvore(std::string_view grupo, std::string_view nome, std::string_view definicao,
                         std::string_view chave);

// Checks (or unchecks) the node keyed `chave` with its children and
// grandchildren; a checked node also checks its ancestors up to the group
// roots "geo" and "tec". A key without a node changes nothing.
void ligarNosArvore(plataforma::Arvore& arvore, const std::string& chave, bool valor);

// The icon key for an object of `grupo` made with `definicao` ("" none), and
// the display toolbar button of the group ("" none).
std::string escolherIconeNo(const std::string& grupo, const std::string& definicao);
std::string botaoDoGrupo(const std::string& grupo);

// Number of rows of the icon table (one per group and code or keyword).
int contarRegrasIcone();

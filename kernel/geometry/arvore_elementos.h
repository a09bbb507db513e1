// The document tree's node for each stored object, as the stores record it in
// their change journal (the tree itself is an observer on the windows floor):
// group, icon from the construction code, Tag naming the defining line.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/geometry/diario_alteracoes.h"

// The name of the last object given a node. Written by classificarNoArvore
// and the cutting lines' nodes; never reset.
extern std::string chaveUltimoNo;

// The change that gives one stored object its node under its group: key
// `chave` (the name when empty), text the name, icon chosen from
// `definicao`, Tag "g" and the defining line; the node and its parents get
// checked. A key that is already in the tree adds nothing, and the steps
// after the add apply to the existing node. Outside a program run the
// group's display button is pressed and the node's branch switched on.
Alteracao alteracaoDoNo(std::string_view grupo, std::string_view nome, std::string_view definicao,
                        std::string_view chave);

// Records the node of one stored object (alteracaoDoNo) and makes its name
// chaveUltimoNo.
void classificarNoArvore(std::string_view grupo, std::string_view nome, std::string_view definicao,
                         std::string_view chave);

// What every store records of an object it stored under `numero` in the
// table of kind `tipo` (Alteracao::tipo): made, or changed when `ocupado`
// (the slot held one); `desenhar` asks the view to draw it. With a group the
// object also gets its node (alteracaoDoNo) and its name becomes
// chaveUltimoNo; without one (a temporary) it has none.
void anotarObjetoGuardado(int8_t tipo, int32_t numero, bool ocupado, bool desenhar, std::string_view grupo,
                          std::string_view nome, std::string_view definicao, std::string_view chave);
// What every store records of an object it deleted: kind, number and the
// node keyed `chave` it takes (kind 0 and number 0: a node alone; a key
// without a node is ignored by the tree).
void anotarObjetoRemovido(int8_t tipo, int32_t numero, std::string_view chave);

// Records a layer's node "layer`n`" under "layer" (text `n`), made only
// where the tree has the layer branch.
void anotarNoCamada(int32_t n);
// Records the current layer's node linked to `linha` and checked.
void anotarCamadaAtual(int32_t n, int32_t linha);
// Records a branch switched on or off: the node keyed `chave` with its
// children and grandchildren, and when on its ancestors up to "geo"/"tec".
void anotarRamo(const std::string& chave, bool ligado);
// Records the node of a cutting line: key `chave` under `pai`, text `texto`,
// icon `icone`, Tag "t" and `linha`; the node and up to three of its
// ancestors checked. A key already there, or a parent missing, adds nothing.
void classificarNoLinhaTecnologia(const std::string& pai, const std::string& chave, const std::string& texto,
                                  const std::string& icone, int32_t linha);

// The icon key for an object of `grupo` made with `definicao` ("" none), and
// the display toolbar button of the group ("" none).
std::string escolherIconeNo(const std::string& grupo, const std::string& definicao);
std::string botaoDoGrupo(const std::string& grupo);

// Number of rows of the icon table (one per group and code or keyword).
int contarRegrasIcone();

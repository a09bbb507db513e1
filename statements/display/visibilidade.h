// What the sketch shows and what may be picked: the document tree's checks,
// the layer masks and the inactive-layer option. The export and the cut of
// ALL follow the same rules, with or without a window.
#pragma once
#include <cstdint>
#include <string>

#include "model/conjunto.h"
#include "model/elemento.h"
#include "model/perfil.h"

// True while a sketch tool runs its own pick loop. Written by the pick request.
extern bool selecaoDeFerramenta;

// True when the document tree's node `chave` is checked; every node reads as
// checked while there is no tree (nothing can be unchecked then).
bool noArvoreMarcado(const std::string& chave);

// The bit of `layer` in a layer mask (false for a layer outside the mask).
bool layerNaMascara(int32_t mascara, int32_t layer);

bool testarElementoVisivel(const Elemento& elemento);
// The same with the check of the "geo" node given (`noArvoreMarcado("geo")`):
// a walk over a whole table looks it up once, not once an element.
bool testarElementoVisivel(const Elemento& elemento, bool geoMarcado);
bool testarElementoSelecionavel(const Elemento& elemento);
bool testarPerfilVisivel(const Perfil& perfil);
bool testarPerfilSelecionavel(const Perfil& perfil);
bool testarConjuntoVisivel(const ConjuntoPontos& conjunto);
bool testarConjuntoSelecionavel(const ConjuntoPontos& conjunto);

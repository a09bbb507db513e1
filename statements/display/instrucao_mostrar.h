// The show/hide statement (DES / PLOT, and ZOOM): which kinds of object,
// which single objects, which layers and which part of the drawing the sketch
// shows; and zoom to extents (VOT).
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "texts/codigo_mensagem.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/token.h"

// The six kinds of object the statement shows or hides: the tree node of the
// kind and the argument keyword that names it. The saved view writes the
// statement back from the same table.
struct TipoMostrado {
    const char* no;
    kw::Celula palavra;
};
inline constexpr std::array<TipoMostrado, 6> tiposMostrados = {{{"p", kw::ELEM_P},
                                                                {"l", kw::ELEM_L},
                                                                {"c", kw::ELEM_C},
                                                                {"pf", kw::ELEM_PF},
                                                                {"cnj", kw::ELEM_CONJ},
                                                                {"d", kw::DES_DIM}}};
// The position of the profiles in the table.
inline constexpr size_t tipoMostradoPerfis = 3;

// The tree key of object n of kind k of the table ("" when the document's
// table has no such entry).
std::string chaveObjetoMostrado(size_t k, int32_t n);
// The number of objects of kind k (the highest number in use).
int32_t contarObjetosMostrados(size_t k);

// DES / PLOT / ZOOM with the kinds P, L, C, PF, CONJ (SET), DIM (each alone:
// all of the kind; with a number: that object, the kind's others hidden),
// PAG (LAYER) n (the visible layers; without a number all), XC, YC and LARG
// (WIDTH) or ALT (H) (the framed area; the other side follows the window). A
// kind no argument names is hidden. A run that keeps the user's view leaves
// the display alone. Arguments of other names are passed over, a layer
// outside 0 to 15 or an object number that names nothing shows nothing more.
// Returns 0.
int32_t executarComandoMostrar(const LinhaPrograma& linha);

// VOT: zoom to the extents of what the sketch shows, then redraw. Returns 0.
CodigoMensagem executarEnquadrar(const LinhaPrograma& linha);

// The DXF statement: reads a DXF file into the document at every program run,
// optionally without dimensions and texts and optionally building profiles.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/elemento.h"
#include "texts/codigo_mensagem.h"
#include "vocabulary/token.h"

// The handler the interpreter dispatches the DXF statement to: the file name
// (in double quotes) as second token, then the options in any order. Returns
// the reader's result: 0, or the message reported (114 when no file is named).
CodigoMensagem executarComandoDXF(LinhaPrograma& linha);
// The failure code the DXF statement hands the interpreter for the message
// its handler reported: 1 for a drawing that does not exist (179), as the
// statement has always answered, else the whole message number; 0 for none.
CodigoMensagem codigoFalhaDXF(CodigoMensagem mensagem);

// Makes the temporary objects of an expanding read (mark -3) ordinary, so
// that they can be picked: each temporary point, line and circle i is stored
// again as number i + n (n the table's count before), named by its kind's
// keyword and that number, with its tree node when `comNos`; its old slot is
// freed. Temporary profiles and sets move the same way. Returns how many
// objects were made ordinary.
int32_t promoverElementosTemporarios(bool comNos);

// One chain of an imported drawing: its elements in file order, each with
// the program line that defines it.
struct ElementoAgrupado {
    Elemento elemento;
    std::string definicao;
};

// Groups the elements of `lista` (in file order) into chains: an element
// whose start lies farther than the geometry tolerance from the end of the
// element before it begins a new chain. Each chain is either stored as a
// profile under the next free number with the name `nome`, or, with
// `comoComentario`, written as a comment program line (escreverComentarioPerfil)
// numbered on from `numero`. Returns the number of chains.
int32_t agruparElementosEmPerfis(int32_t numero, const std::vector<ElementoAgrupado>& lista, const std::string& nome,
                                 bool comoComentario);
// The comment line of one chain, executed in store mode: "'PF" and `numero`,
// then for each element "," and its definition text up to its first comma.
void escreverComentarioPerfil(int32_t numero, const std::vector<ElementoAgrupado>& perfil);

// The pick request on the main window's sketch: the wait for a click, the
// choice among candidates, the snap steps of the snap bar, and the snap bar's
// own switches.
#pragma once
#include <cstdint>
#include <string>

#include "windows/app/main/estado_janela.h"
#include "windows/view/modo_previa.h"

class JanelaPrincipal;

// Asks the user for a pick of the kinds in `mascara` (bits of the hit test;
// 0x40 starts with the intersection snap, 0x80 points without snap steps).
// `ModoPrevia::imediata` takes what lies under the cursor at once; any other
// `modo` is what follows the cursor while the request waits. Returns 1 when
// something was picked (`elementoAtual`, reference in
// `referenciaSelecionada`), 0 when the wait ended with a bare position, -1
// when cancelled (then `mascara` reads 0). A request asked for while one
// waits is refused (-1), as is one without the main window.
// The request keeps its wait and its answer in the tool and pick records of
// `estado`, which its caller hands it (the window's own, whose mouse and
// keys answer it).
int32_t pedirSelecao(EstadoJanela& estado, int32_t& mascara, ModoPrevia modo);
// Whether a pick's result `resultado` took an object: above 0, or 0 when
// the reference names one (a profile or set is picked by its name, without
// an element record); a bare position "(x, y)" is no object.
bool selecaoDeObjeto(int32_t resultado);
// Whether the last pick wait ended by the user saying "done" rather than by
// a pick: the confirm button, or Enter with nothing picked. A command that
// asks for pick after pick ends there (a pick from the tree is a pick).
bool selecaoConcluida(const EstadoJanela& estado);

// The snap bar's click: one snap kind at a time unless "r24" combines them,
// the relative-point buttons wake a waiting pick, "r99" follows to the
// display bar, and the notable points are searched again.
void auxiliarButtonClick(JanelaPrincipal& janela, EstadoJanela& estado, int botao);
// Releases the snap kinds and empties the notable points, unless "r27" or
// "r28" holds them.
void desligarPontosNotaveis(JanelaPrincipal& janela, SelecaoCroqui& selecao);
// The snap bar's pressed switches into the state the hit test reads.
void lerBotoesCaptura(JanelaPrincipal& janela, SelecaoCroqui& selecao);
// The hit test at the cursor, its first find shown in the information grid
// and its profile made the emphasis record; true when something was found.
bool procurarNoCursor(JanelaPrincipal& janela, SelecaoCroqui& selecao);
// The name of the first object of the kinds in `mascara` under the cursor,
// empty when there is none.
std::string obterNomeDoElementoNoCursor(SelecaoCroqui& selecao, int32_t mascara);


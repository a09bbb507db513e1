// Selection lists on the sketch: several objects picked one after the other
// into one comma-separated list (single picks, window and crossing-window
// selection, chains of connected lines and arcs, ranges), the marking of a
// list on the sketch and the widening of picked contours to whole parts.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "model/elemento.h"
#include "texts/codigo_mensagem.h"
#include "windows/app/main/estado_janela.h"
#include "windows/view/modo_previa.h"

// Picks objects of the kinds in `mascara` (as for `pedirSelecao`) with the
// cursor preview `modo` until a pick is cancelled, and gives their names in
// `lista` ("P1, L2, PF3"; "" when none). A pick of a listed object takes it
// out again; the listed objects stay marked while the list grows. The snap
// bar's "r28" makes the next pick a window (two corners), "r27" pulls in the
// lines and arcs chained end to end after a picked one, "r29" puts the range
// keyword before the next pick. With `posicoesLivres` a bare position is
// listed too; with `pecasInteiras` the list is widened to whole parts after
// every addition. Confirming the object under the cursor with the main
// window's confirm button gives that object alone. Without the main window
// the list is empty. The picks wait on `estado`, whose selection record holds
// the notable points and entry marks the list names. True when the confirm
// button ended the list (also with nothing listed), false for a cancel.
bool capturarPosicaoMouse(EstadoJanela& estado, int32_t& mascara, std::string& lista, ModoPrevia modo,
                          bool posicoesLivres, int32_t pecasInteiras);

// The pick list of a tool that acts on what it lists. The emphasis found on
// entry (a node of the tree, the idle sketch's pick) is no pick of the
// tool's: left on, it would show picked what OK does not act on, so it is
// cleared and the list alone shows. The list is then picked as
// capturarPosicaoMouse does, save that OK never takes the object under the
// cursor, which nothing shows picked: OK with nothing listed says
// `nadaEscolhido` and waits for picks again, the user sees that the OK was
// taken. Esc and
// the right button end it silently. `semLista`, when given, is offered every
// end with nothing listed first (its argument: OK ended it) and returns true
// when it dealt with that end itself. True with `lista` naming what to act
// on, or empty when `semLista` dealt with the end; false for a cancel with
// nothing listed. The message of the tools that take no list as nothing to
// do is mensagemNadaNaLista.
constexpr CodigoMensagem mensagemNadaNaLista{3865};
bool capturarListaParaAgir(EstadoJanela& estado, int32_t mascara, std::string& lista, ModoPrevia modo,
                           CodigoMensagem nadaEscolhido, const std::function<bool(bool)>& semLista = {});

// Marks on the sketch, in the mark colour, every object `texto` names from
// its second item on (the first is a statement word, or empty when the text
// starts with ","): points, lines, circles, every element of profiles, every
// point of sets, notable points (bare numbers), entry marks ("PTE" and a
// number) and ranges written with the range keyword between two items of one
// kind. The marking is added to `perfilRealcado`. A number beyond its table
// ends the marking there; `erros` true reports it (message "element not
// found"), false keeps quiet. Notable points and entry marks are those of
// `selecao`.
void definirPTE(const SelecaoCroqui& selecao, std::string& texto, bool erros);

// Appends to `lista` (which starts and ends with ",") the name and "," of
// every object of the kinds in `mascara` inside the rectangle of corners c1
// and c2: wholly inside, or also cut by its edges when it was drawn from
// right to left (c1's x larger than c2's). Objects already listed are skipped,
// except notable points and entry marks; the sheet outline ("BLANK") is never
// taken. Notable points and entry marks are those of `selecao`.
void selecionarPorJanela(const SelecaoCroqui& selecao, int32_t mascara, const Elemento& c1, const Elemento& c2,
                         std::string& lista);

// Turns a list of profiles into whole parts: each profile is replaced by the
// outermost contour around it (never the sheet outline), repeated ones
// dropped, and every contour inside the outer ones added after them. The
// result starts and ends with ","; "" when the list names nothing.
void completarPecasInteiras(std::string& lista);

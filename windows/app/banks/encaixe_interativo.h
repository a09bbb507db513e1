// The interactive nesting on the sketch: a part picked from the drawing or
// taken from the nesting bank hangs on the cursor, is moved, turned and
// pushed against its neighbours by keys, and every point confirmed becomes a
// placement statement (MOV, APL, RAPL) run and stored like any program line.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "windows/app/main/estado_janela.h"

struct BancoPerfis;

// The colour (0xBBGGRR) of the mark where the part on the cursor was found
// reaching into the sheet's frame when a position is picked.
inline constexpr int32_t corPontoColisao = 0xFF00FF;

// The nesting edit on parts of the drawing: 0 move one placement, 1 place
// copies at every pick, 2 delete the picked part, 3 repeat it in a grid (the
// REPNEST dialog, its steps proposed from the part's size), 4 cut a
// catalogued profile first and repeat it (becomes 3). A second call while
// one runs says so (message 947) and does nothing.
void encaixarPerfilDoBanco(EstadoJanela& estado, int32_t& modo);

// Fill the sheet: the picked profiles become parts, each part a grid over
// the sheet whose count becomes its programmed total, and the grids are
// placed.
void iniciarEncaixe(EstadoJanela& estado);

// Places entry `indice` of the nesting slot copy by copy at the picked
// points until a pick is cancelled or the part's total is reached. 0.
int32_t selecionarPecaNesting(EstadoJanela& estado, int32_t indice, const BancoPerfis& slot);

// A key of the sketch (or the key pad) while the part hangs on the cursor:
// arrows step it (or, with the collision control on, push it until it
// touches), Clear, Home and Page Up turn it, End and Page Down mirror it,
// Insert opens the nesting parameters, Enter and R confirm a point, numeric
// + and the separator take typed coordinates, F1 the nesting information.
// Bit 0 of `shift` Shift, bit 1 Ctrl.
void encaixarPecasInterativo(EstadoJanela& estado, int32_t codigo, int32_t shift);

// Moves the part being nested so that its reference point lies at (x, y),
// shows it and sets the pointer; the collision test's answer (0 free, 1
// collision, 3 no copy left). Outside the nesting's own part test the
// profile hanging on the cursor is moved there and tested against the
// stored profiles: -1 when it crosses one, else 0.
int32_t arrastarPecaEncaixe(const InteracaoCroqui& interacao, double x, double y);

// -1 while the profile hanging on the cursor crosses a stored profile and
// Shift is not held (the pointer is then the forbidden one), else 0.
extern int32_t cruzamentoVedado;

// A position picked with a profile hanging on the cursor (pedirSelecao's
// answer and pick, the preview `perfilArrastado`): a click where the profile would cross a stored one is
// refused, and the pick is asked for again, unless Shift is held. `proprios`
// names the profiles that are no obstacle ("PF3,PF4": those the placement
// moves away), "" none.
int32_t pedirPosicaoComPerfil(EstadoJanela& estado, int32_t& tipos, const std::string& proprios);

// Turns the part hanging on the cursor (the apply state's angle, `reconstruir`
// rebuilding it at the cursor) by `passo` radians at a time until the answer
// of `colisao` (0 free) changes, then back and forth by halved steps: it ends
// free, within 0.001 of contact at the distance `raio` from the turning
// point. Met nothing in a whole turn, it is put back as it was. Events run
// between steps; any key stops it (pararLacoTecla).
void girarAteContato(double passo, double raio, const std::function<void()>& reconstruir,
                     const std::function<int32_t()>& colisao);
// Stops a loop of a key that runs: true when one ran.
bool pararLacoTecla();

// The sketch's key-down while a nesting pick waits: Shift toggles the
// collision control, every key goes to encaixarPecasInterativo. False when no
// nesting pick waits (the key is not taken).
bool teclaEncaixeNoEsboco(EstadoJanela& estado, int32_t codigo, int32_t shift);

// The collision control of the nesting (the view bar's button and the key
// pad's box follow it).
void definirControleColisao(bool ligado);

// The nesting key pad: fifteen keys that send the nesting keys with the
// mouse (held movement keys repeat), place the part, switch the collision
// control and end the nesting. Enabled while a nesting asks for a position;
// Flip shows it (modal, at the screen's corner) or hides it while enabled.
void habilitarTecladoEncaixe(bool habilitado);
bool tecladoEncaixeHabilitado();
void flipTecladoEncaixe();
class JanelaTecladoEncaixe;
JanelaTecladoEncaixe& tecladoEncaixe();

// The reference point the part being nested has reached.
double xPecaEncaixe();
double yPecaEncaixe();

// The view tools of the sketch: their states, the cursor point and its
// coordinate texts, the drags that pan, turn and zoom the view, the rubber
// band, the view-bar commands and view keys, and the pick history saved
// around a view change.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/elemento.h"
#include "platform/widgets/cursor.h"
#include "windows/view/selecao.h"

// The sketch's interaction record: one instance, owned by the main window's
// state (`EstadoJanela::interacao`) and handed to the view tools below;
// written by the view-bar commands, the mouse and keys on the sketch and the
// pick request; none of it is reset by a new session.
struct InteracaoCroqui {
    // The state of the view tool: 0 none, 1 zoom window waiting for its first
    // corner, 2 for its second, 3 pan, 4 rotate, 5 dynamic zoom.
    int32_t estadoFerramenta = 0;
    // Non-zero while a view tool or the rectangle request owns the mouse.
    int32_t modoJanela = 0;
    // The two-click rectangle request: 1 waiting for the first click, 2 for
    // the second, 0 done (or none running), -1 cancelled.
    int32_t estadoRetangulo = 0;
    // The pick state: -1 while a pick is awaited, 0 a pick was made, 1 accept
    // the current result, 2 cancel.
    int32_t estadoSelecao = 0;
    // The position in the cycle of isometric views, 1 to 7 (0 after a plain view).
    int32_t contadorVistasIso = 0;
    // The shift bits of the last move (1 Shift, 2 Ctrl, 4 Alt).
    int32_t teclasModificadoras = 0;
    // The shift bits held at the click (or the key) that last ended a pick on
    // the sketch: what the pick is judged by, whatever moves came after it.
    int32_t teclasDoClique = 0;
    // The pixel of the last press on the sketch; the rubber band starts there.
    double ultimoCliqueX = 0, ultimoCliqueY = 0;
    // The corners of the zoom window.
    Elemento cantoInicial, cantoFinal;
    // The pointer's pixel at this move and at the one before.
    double xMouse = 0, yMouse = 0;
    double xMouseAnterior = 0, yMouseAnterior = 0;
    // The texts of the coordinate labels (kept until the next move).
    std::string textoCoordenadaX, textoCoordenadaY;
    // The cursor aligned with nearby points: the aligned position, the points
    // it took x and y from, and the two guide lines through them (registration
    // mark -1: to be drawn).
    Elemento pontoAlinhado, referenciaAlinhamentoX, referenciaAlinhamentoY;
    Elemento linhaTemporariaA, linhaTemporariaB;
    // The pick history: the picked element and the pick state of each saved
    // level, level 0 the newest (`empilharSelecao`, `desempilharSelecao`).
    std::array<Elemento, 7> historicoSelecao{};
    std::array<int32_t, 7> historicoEstadosSelecao{};
    // The position of the last pick, rounded as the grid rounds (written by
    // `confirmarSelecao`).
    double xSelecao = 0, ySelecao = 0;
    // The screen point the pointer was last put on, or seen at over the
    // sketch: a pop-up list gives the pointer back there when it closes.
    plataforma::PontoTela pontoCursorTela;
};

// Aligns the cursor with the nearest point in x and the nearest in y within
// the pick tolerance, looking at the snap points first and then at the point
// table (a point nearer in the other coordinate wins a tie within 0.001).
// The cursor's name becomes "(xNAME, yNAME)"; locked in both, its first mark
// is '+', and when both are one point it takes that point's name.
void alinharCursorComPontos(InteracaoCroqui& interacao, const std::vector<Elemento>& pontos);

// Saves the pick state in the pick history (and shifts the cursor records 0..5 to 1..6).
void empilharSelecao(InteracaoCroqui& interacao);
// Takes back the pick state saved last.
void desempilharSelecao(InteracaoCroqui& interacao);

// Ends the pick in progress: the candidate chosen from the list, else what
// the hit test found under the cursor, else the cursor point, a bare
// position (kind 0) unless the cursor is locked onto reference points in
// both coordinates (its first mark '+'). The result's name becomes the
// reference text.
void confirmarSelecao(InteracaoCroqui& interacao, SelecaoCroqui& selecao);

// Puts the pointer on the pixel (x, y) of a control (its widget), and keeps
// the screen point in `pontoCursorTela`.
void posicionarCursorTela(InteracaoCroqui& interacao, void* controle, int x, int y);

// The cursor point of the sketch from the pointer's pixel (x, y): world
// coordinates into `cursorElementos`(0), the coordinate texts relative to the
// origin in force, and the point's name "(x, y)" from them.
void atualizarCursorEsboco(InteracaoCroqui& interacao, double x, double y);
// The coordinate texts from the cursor's u, v (relative to the origin and
// turned by its angle), its unturned y (w) and its z; an edge-on view shows
// the height instead of the turned y.
void mostrarCoordenadasCursor(InteracaoCroqui& interacao, double u, double v, double w, double z);

// The drags of the view tools, by the step from the previous pointer position
// to this one (in the interaction record); each redraws.
void arrastarDeslocamento(InteracaoCroqui& interacao);
void arrastarRotacao(InteracaoCroqui& interacao);
void arrastarAmpliacao(InteracaoCroqui& interacao);

// The rubber band from the pixel (x1, y1) to (x2, y2): a crosshair through
// (x2, y2) when the cursor record's registration mark is 0, else a rectangle.
// It is drawn on the shown image only and goes with the next refresh;
// `desenhar` false only takes the last one away.
void desenharElastico(bool desenhar, double x1, double y1, double x2, double y2);

// What the view-bar command left for its button.
enum class FimComandoVista {
    soltar,      // a one-shot command: the button comes up
    manter,      // a toggle: the button keeps its state
    ferramenta,  // a mouse tool started: the button stays down until it ends
    naoHabilitado  // the command belongs to a part of the system not there yet
};
// Runs a view-bar command by its key ("r1" to "r20").
FimComandoVista executarComandoVista(InteracaoCroqui& interacao, const std::string& chave);

// The zoom window ends at the cursor point: the view fits the two corners.
void concluirJanelaZoom(InteracaoCroqui& interacao);

// The view keys of the sketch ("Z" in, "X" out, "C" or "\" centre on the
// cursor, "V" zoom to extents, " " magnifier); the arrows move view 0 by a
// tenth of its height (codes 37 to 40). True when the key is a view key.
// `lupaLigada` keeps the magnifier's state between calls; `escalaLupa` its
// magnification (0 counts as 5).
bool executarTeclaVista(const std::string& tecla, bool& lupaLigada, double& escalaLupa);
bool executarSetaVista(int32_t codigo);

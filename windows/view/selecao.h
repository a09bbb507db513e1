// Picking on the sketch: what lies under the cursor (the hit test with the
// pick tolerance), the notable points the snap modes offer, the intersection
// of two picks and the grid snap of picked coordinates.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/elemento.h"
#include "model/perfil.h"

// The pressed state of the snap bar's switches that the hit test reads,
// kept by the window from its buttons before every hit test.
struct BotoesCaptura {
    bool pontoNaLinha = false;    // "r21"
    bool intersecao = false;      // "r22"
    bool centro = false;          // "r23"
    bool xyNotaveis = false;      // "r24": no element is collected
    bool macro = false;           // "r28": only entry marks are collected
    bool listar = false;          // "r30": every find is listed
    bool extremo = false;         // "r31"
    bool medio = false;           // "r32"
    bool quadrante = false;       // "r34"
};

// The pick state of the sketch: one record, owned by the main window's state
// (`EstadoJanela::selecao`) and handed to the routines that pick and draw
// the picks' marks; its defaults are the starting state, which
// `limparEstadoSelecao` puts back.
struct SelecaoCroqui {
    // The kinds a running pick accepts, as bits: 1 points, 2 lines, 4 circles
    // and arcs, 16 profiles, 32 sets of points, 128 notable points, 256 tool
    // paths. Written by the pick request before every wait; the press on the
    // sketch clears it after its hit test.
    int32_t mascaraTiposSelecao = 0;
    // True while a pick request waits. Written by the pick request.
    bool selecaoEmCurso = false;
    // The confirm button took the object under the cursor while a pick
    // waited, which ends a selection list with it. Cleared by the pick
    // request and the selection list as they start and end; set by the
    // button.
    bool confirmadaPeloOk = false;
    // The snap switches the hit test reads.
    BotoesCaptura botoesCaptura;
    // The results of the last hit test, overwritten by every run:
    // the candidates within the tolerance whose kind is wanted, nearest first,
    // each with its signed distance (rounded to a whole number) as its mark;
    std::vector<Elemento> listaSelecao;
    // the chosen result (entry 0; for a set every point of the set), empty
    // when nothing was accepted;
    std::vector<Elemento> elementosSobCursor;
    // the profile or tool path that owns the chosen candidate (mark -1 after a
    // find), copied to the emphasis record by the caller.
    Perfil perfilSobCursor;
    // The candidate picked from the choice list; while it holds one, the
    // pick's confirmation takes it instead of the hit test's result. Cleared
    // by every hit test.
    std::vector<Elemento> elementosEscolhidos;
    // The notable points of the visible lines and circles (points with their
    // reference texts as names).
    std::vector<Elemento> pontosNotaveis;
    // Whether a notable-point snap is pressed.
    int32_t pontosNotaveisAtivos = 0;
    // Set while `pontosNotaveis` holds what a caller searched for itself (the
    // points of named profiles): the pick request and the selection list
    // offer it as it is instead of searching the snap buttons' points again.
    // Cleared by whoever set it.
    bool pontosNotaveisDoChamador = false;
    // The entry points offered to the entry-point move tool's pick, each a
    // point named after its statement (PE3): drawn and hit while the tool
    // runs, emptied when it ends.
    std::vector<Elemento> marcasPontosEntrada;
};

// The count of the last hit test's candidates.
inline int32_t numListaSelecao(const SelecaoCroqui& selecao) { return static_cast<int32_t>(selecao.listaSelecao.size()); }

// The pick state back to its starting state (a new session, the tests).
void limparEstadoSelecao(SelecaoCroqui& selecao);

// The hit test at the cursor point (`cursorElementos`(0)) with
// `mascaraTiposSelecao` and the snap switches; true when something was
// accepted within the tolerance (ten pixels of the view in world units).
bool procurarElementosNoCursor(SelecaoCroqui& selecao);

// Fills `pontosNotaveis` with the notable points of the taking-part lines and
// circles that the mode text selects: "*" none, "" all, else the codes it
// holds ("ps" intersections, "pi" start, "pe" end, "pm" middle, "pc" centres,
// "pt" quadrant points). A tolerance of 999999 becomes the geometric one.
void procurarPontosNotaveis(SelecaoCroqui& selecao, const std::string& modos, double& tolerancia);

// Fills `pontosNotaveis` with the points of the profiles whose names (their
// keys, PF12) occur anywhere in `nomes`, upper-cased: the start of the first
// element that is not a point, then of each line its middle and end, of each
// arc its middle, end and the quadrant points that lie on it. Every point is
// kept, seen or not; the list then belongs to its caller (below).
void procurarPontosNotaveisPerfis(SelecaoCroqui& selecao, const std::string& nomes);

// The intersection of two picked elements, both solutions named by their
// reference texts: 0 none, 1 one point (or two within 0.001), 3 two points.
int32_t calcularIntersecaoSelecionada(const Elemento& e1, const Elemento& e2, Elemento& s1, Elemento& s2);

// A picked coordinate snapped to the grid while the grid is shown (steps of
// the settings, in the user's unit; Y also by the radius/diameter factor),
// else rounded to the display decimals; halves go to the even neighbour.
double arredondarXNaGrade(double x);
double arredondarYNaGrade(double y);

// The marks of a pick drawn over the shown image (the drawing's
// `atualizarTela` asks for them through `servicosDesenho::desenharMarcasEscolha`):
// the notable points offered while a pick waits, and the candidate entry
// points of a move of entry points, two rings about each.
void desenharMarcasDaSelecao(const SelecaoCroqui& selecao);

// The process sheet ("Job List"): its items, the PROC statement that makes
// each of them, the stack of deleted items, the statement writers, and the
// reading and writing of process-sheet files (.kpc). The window that shows,
// edits and prints the sheet sits above and works on these lists in place.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "language/modo_linha.h"
#include "vocabulary/token.h"

// The kinds of item, as `ItemProcesso::tipo` holds them.
namespace tipoItemProcesso {
inline constexpr int32_t nenhum = 0;        // the statement named no kind
inline constexpr int32_t textoMoldurado = 1;
inline constexpr int32_t imagem = 2;        // a window of the drawing
inline constexpr int32_t caixaClique = 3;
inline constexpr int32_t retangulo = 4;
inline constexpr int32_t titulo = 5;        // a text without a frame
inline constexpr int32_t pagina = 6;        // only extends the page count
}  // namespace tipoItemProcesso

// One item. Page coordinates are millimetres from the page's top-left corner,
// Y downwards; 999999 is a coordinate not given.
struct ItemProcesso {
    double x1 = 999999, y1 = 999999, x2 = 999999, y2 = 999999;
    // Pictures: the window of the drawing, in view-rotated world coordinates;
    // present when xJanela2 > xJanela1.
    double xJanela1 = 999999, yJanela1 = 999999, xJanela2 = 999999, yJanela2 = 999999;
    double rotacaoVista = 0;     // pictures: the view's rotation when taken, degrees
    double inclinacaoVista = 0;  // pictures: the view's tilt when taken, degrees
    double altura = 0;           // text height, millimetres
    int32_t tipo = tipoItemProcesso::nenhum;
    bool marcado = false;        // click boxes: checked
    std::string titulo;          // title, label or the text of a title
    std::string texto;           // body of a framed text, lines separated by "//"
    int32_t linhaPrograma = 0;   // program line of the item's statement; 0 when not in the program
    int32_t pagina = 0;          // page number from 0
    int32_t cor = 0;             // RGB of the frame and texts
};

// The sheet, in drawing order (item n is element n - 1). The new-session
// reset empties it; a program run rebuilds it from the PROC statements.
extern std::vector<ItemProcesso> itensProcesso;
// Deleted items; the last is the top. Kept across new-session resets.
extern std::vector<ItemProcesso> itensApagados;

// What the sheet window tells the sheet's routines: whether the sheet changed
// since the window opened, and the page shown.
struct EstadoFolhaProcesso {
    bool processoModificado = false;
    int32_t paginaProcesso = 0;
    // The program lines the sheet's items stood on when the window opened:
    // storing the sheet removes those whose items are no longer on it.
    std::vector<int32_t> linhasAoAbrir;
};
extern EstadoFolhaProcesso estadoFolhaProcesso;

// The PROC statement: 0 when the item was added, 1 after reporting a failure
// (no item is added then). In store mode (`modo` not executar) the item
// remembers the program line being executed.
int32_t lerItemProcesso(LinhaPrograma& linha, ModoLinha modo);

// Item n (from 1) goes onto the deleted-item stack; later items move down.
// Nothing happens for a number outside the sheet.
void apagarItemProcesso(int32_t n);
// The top of the stack goes back to the end of the sheet; nothing when empty.
void restaurarItemProcesso();

// The statement of one item in the current keyword language: the program's
// form keeps the click box's check, the body of a framed text and a picture's
// window; the file's form keeps only the layout and the title.
std::string comporInstrucaoProcesso(const ItemProcesso& item, bool paraPrograma);

// Writes the sheet into the program: an item with a program line has that line
// replaced by its statement; every other item's statement is executed in store
// mode, which appends it to the program and adds the item again with its line.
// When the first item has no program line the sheet is emptied first, so that
// every item comes back once, from its own statement. A line of
// `linhasAoAbrir` that no item holds any more (its item deleted, or the
// sheet replaced) leaves the program, so that the next run does not bring
// the item back. A line counts as an item's only while it holds an item
// statement and no earlier item claims it: an item restored from another
// program's sheet is appended, never written over a line of this one.
void escreverProcessoNoPrograma();

// Replaces the sheet by the items of a process-sheet file: each of its lines is
// executed without storing, a failing line reported and skipped. The deleted
// items are kept; the page shown becomes 0. False when the file does not exist
// (the sheet is then left empty).
bool lerArquivoFolhaProcesso(const std::string& caminho);
// Writes one statement a line (file form, CR LF ends); false when the file
// cannot be written.
bool gravarArquivoFolhaProcesso(const std::string& caminho);

// The parameter dialog: shows a parameter table of the command tables in the
// modal parameter panel, lets the user fill its rows, checks the required
// ones and hands the answers back to the command that composes its statement.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class PainelParametros;
class EstadoJanela;

// The working answers while the panel shows, by row number (slot k is the
// value of the row numbered k). Each dialog call makes it afresh from the
// caller's array and copies it back on confirmation.
extern std::vector<std::string> valoresParametros;
// Information mode: every row and the OK button disabled. Set and cleared by
// whoever shows a definition for information only.
extern bool painelSomenteInformacao;

// Shows the table named `chave` (upper-cased in place; "" the section 0 the
// caller has just filled) with the values of `respostas` (slot k for row k,
// from 0); its rows' picks, marks, cell editor and calculator key work on
// `janela`. `modulo` 0 the general tables, non-zero the cutting tables; a "/"
// at position k of `mascara` shows row k disabled. Confirmed: true, and every
// slot comes back trimmed. Cancelled: false, slots 1 to the row count are
// emptied and slot 1 holds ESC (27), which answers kept for the next
// showing bring back as an empty first row. A key that names no table is
// refused with a message.
bool mostrarDialogoParametros(EstadoJanela& janela, std::string& chave, std::vector<std::string>& respostas,
                              int32_t modulo, std::string& mascara);

// Fills page `pagina` of the panel (0 the main page, 1 the nested page of a
// sub-table) with the rows of the table named `chave` (upper-cased in place;
// "" the section 0 the caller has just filled): one row per item in table
// order, each showing the working value of its row number, disabled by a
// negative number or a "/" of `mascara` at its number; the main page also
// takes the section picture and its row markers. The table's row rules run
// once for every row. A key that names no table fills nothing.
void preencherGradeParametros(std::string& chave, int32_t pagina, const std::string& mascara);

// The item position of the row tagged `tag` (a letter and the row number,
// "r7") in the section named `chave`; 0 when the section or row is missing.
int32_t localizarLinhaSecao(const std::string& chave, const std::string& tag);

// The folder the section picture of the current dialog is looked for in: the
// edition's HELP folder for the cutting tables, the install folder's for the
// others; set by every dialog call.
extern std::string pastaAjudaDialogo;
// The full path of the picture shown with the current table; "" when its
// section names none or the file is missing.
extern std::string caminhoFiguraDialogo;
// The help item of the open dialog, from the dialog help index by its key (0
// when the key has none); F1 in the panel opens the manual at it.
extern int32_t itemAjudaDialogo;
// The marker-placement mode: a right click in the picture's top-left corner
// turns it on and off; while it is on, the row markers are dragged and
// their positions read off in the caption and the clipboard.
extern bool modoPosicionarRotulos;

// Marks the marker of row n on the section picture and its label cell in
// yellow and makes that row current; 0 clears every mark.
void realcarRotulo(int n);

// One row of the table named `chave` ("" the section 0 the caller has just
// filled) chosen from a pop-up menu of its rows: the chosen row's number, 0
// when none was chosen or the table is missing. Rows disabled by their
// number or by a "/" of `mascara` at their number are not offered. The
// pointer goes back to the cursor point of `janela`'s sketch.
int32_t mostrarMenuParametro(EstadoJanela& janela, std::string& chave, std::string& mascara);

// The calculator's transfer target while a parameter dialog shows: the value
// of row `linha` (from 0) of the page `pagina` (0 the main page, 1 the nested
// page). `objetoIndex` 0: no target, the calculator's transfer writes nowhere.
// A number row sets both when it becomes current or is sent to the
// calculator; `abaAntesCalculadora` is the tab the transfer returns to.
struct ObjetoTransferencia {
    int pagina = 0;
    int linha = 0;
};
extern ObjetoTransferencia objetoAtual;
extern int32_t objetoIndex;
extern int16_t abaAntesCalculadora;
// The target's text, and a text written into it as typed (its row reacts).
std::string textoObjetoAtual();
void definirTextoObjetoAtual(const std::string& texto);
// The calculator's or variables' tab left for the parameter page `aba` (2
// the main page, 3 the nested one; anything else the main page).
void voltarAbaParametros(int aba);

// The panel's one window (created on first use), for drivers and tests.
PainelParametros& painelParametros();


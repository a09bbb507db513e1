// The technology tab of the settings dialog: the four machines, the materials
// of the selected machine and the cutting table of the selected material, one
// row per sheet thickness, edited in place while "Edit" is ticked.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace plataforma {
class JanelaAbas;
class ListaItens;
class Grade;
class Botao;
}  // namespace plataforma

// Builds the tab's controls on tab `aba` of the dialog (once, with the
// dialog); `linhas` the captions and hints of "Show at beginning", "Edit",
// the machine list and the material list.
using LegendaDica = std::pair<std::string, std::string>;
void montarAbaTecnologia(plataforma::JanelaAbas& janela, int aba, const std::vector<LegendaDica>& linhas);
// A change of a field of the dialog: true when it was one of this tab's
// check boxes ("Show at beginning" sets the option, "Edit" the editors).
bool alteradoNaAbaTecnologia(int campo);
// The editors shown exactly while "Edit" is ticked.
void mostrarEditores();
// "Show at beginning" from the option.
void mostrarOpcoesTecnologia();

// Lists and grid from the machine table (the dialog's Activate, LER, and
// every edit of the table).
void mostrarTabelaCorte();
// The cell editor over the current cell with the cell's text (the tab chosen).
void posicionarEditorCelula();

// The sheet remnant or predefined profile chosen with the tab's two buttons
// instead of a new sheet: "" when neither; a profile is its pick reference
// followed by "*".
extern std::string sobraDeChapa;

// A double as plain decimal text, the shortest that reads back the same.
std::string textoDouble(double valor);

// The controls, for the dialog, drivers and tests.
plataforma::ListaItens& listaMaquinas();
plataforma::ListaItens& listaMateriais();
plataforma::Grade& gradeTabelaCorte();
plataforma::Botao& botaoSobras();
plataforma::Botao& botaoUsarPerfil();
// The fields "Show at beginning" and "Edit" of the dialog.
int campoMostrarNoInicio();
int campoEditar();

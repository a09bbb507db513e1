// The settings dialog: the system settings in tabs (units, grid, tolerance,
// dimension and text styles, colours and widths, folders, machines and
// cutting table), edited in place, with the snapshot that ESC writes back and
// the statements OK stores.
#pragma once
#include <string>

namespace plataforma {
class JanelaAbas;
}

// Shows the dialog modally on the tab shown last. Afterwards the window's Tag
// (`etiquetaConfiguracao`) reads "ok" or "esc".
void mostrarDialogoConfiguracao();
extern std::string etiquetaConfiguracao;

// The dialog's one window (created on first use), for drivers and tests, and
// the number of its field of each role.
plataforma::JanelaAbas& janelaConfiguracao();
enum class CampoConfiguracao {
    milimetros, polegadas, passoX, passoY, corEixos, corGrade, tolerancia,
    cotaNegrito, cotaItalico, cotaUnidirecional, cotaAltura, cotaDecimais, cotaAlinhamento, corCotas,
    textoNegrito, textoItalico, textoAltura, corTextos,
    origem, origemX, origemY, origemAngulo, fonteTexto, fonteCota, passoAngular, offsetAlivio,
    corSistema0,  // the colour of entry i of the colour table is field corSistema0 + 2 i, its width + 1
};
int campoConfiguracao(CampoConfiguracao campo, int entrada = 0);
// The fields of layer n's row: its current mark, its visible mark and its colour.
enum class ColunaLayer { atual = 0, visivel, cor };
int campoLayer(int32_t layer, ColunaLayer coluna);
// The folder rows, from the top: PROG, EXEC, DXF, BMP, ISO.
int campoPasta(int linha);

// The technology tab (machines, materials and the cutting table).
constexpr int abaTecnologia = 6;

// The technology choice before a sheet: the dialog with the technology tab
// alone, without SALVAR, LER, DEFAULT, "Edit" and "Show at beginning".
// Afterwards `etiquetaConfiguracao` reads "ok" when the choice was confirmed
// (OK, or a remnant or profile chosen: `sobraDeChapa`), else "esc"; the
// choice is the machine table's selection.
void showTecnologia();
// Hides the dialog, ending its showing, with the Tag as it is.
void ocultarDialogoConfiguracao();

// The buttons of the dialog's row, from the left.
enum BotaoConfiguracao { botaoEsc = 0, botaoOk, botaoSalvar, botaoLer, botaoPadrao };


// The settings dialog: the system settings in tabs (units, grid, tolerance,
// dimension and text styles, colours and widths, folders, machines and
// cutting table), edited in place, with the snapshot that ESC writes back and
// the statements OK stores.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class EstadoJanela;

namespace plataforma {
class JanelaAbas;
class SuperficieImagem;
}

// How the dialog's showing ended: pending while it shows, then confirmed
// (OK) or cancelled (ESC).
enum class RespostaConfiguracao : uint8_t { pendente, confirmada, cancelada };
extern RespostaConfiguracao respostaConfiguracao;

// Shows the dialog modally on the tab shown last; `respostaConfiguracao`
// says afterwards how it ended. Its tabs' picks on the sketch run on
// `janela`.
void mostrarDialogoConfiguracao(EstadoJanela& janela);
// The window state the dialog shows for, while it shows; null otherwise.
EstadoJanela* janelaDaConfiguracao();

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
// The layer tab's colouring switches: 0 the layers other than the current one
// in the inactive colour, 1 objects in the colours of their kinds, 2 in the
// colours of their layers (1 and 2 always opposite); and the swatch of the
// inactive colour.
int campoCorGrupos(int elemento);
int campoCorInativos();
// The folder rows, from the top: PROG, EXEC, DXF, BMP, ISO.
int campoPasta(int linha);

// The swatch of gradient corner k (0 CF1 upper left, 1 CF2 upper right, 2 CF3
// lower left, 3 CF4 lower right) and the gradient's preview picture.
int campoCorFundo(int canto);
plataforma::SuperficieImagem& previaDegrade();
// The preview of the four-corner gradient, 24 by 24 pixels row by row (RGB,
// red in the low byte): row i runs from c0 + (c2 - c0) i / 24 on the left to
// c1 + (c3 - c1) i / 24 on the right, column j takes left + (right - left)
// j / 24, each step rounded with halves to even; so the last row and column
// stop a step short of the corners below and to the right.
std::vector<int32_t> pixelsDegrade(const std::array<int32_t, 4>& cantos);
// Paints the preview from the settings' corner colours.
void setDegrade();

// The technology tab (machines, materials and the cutting table).
constexpr int abaTecnologia = 6;

// The technology choice before a sheet: the dialog with the technology tab
// alone, without SALVAR, LER, DEFAULT, "Edit" and "Show at beginning".
// Afterwards `respostaConfiguracao` is confirmed when the choice was
// confirmed (OK, or a remnant or profile chosen: `sobraDeChapa`), else
// cancelled; the
// choice is the machine table's selection.
void showTecnologia(EstadoJanela& janela);
// Hides the dialog, ending its showing, with `respostaConfiguracao` as it is.
void ocultarDialogoConfiguracao();

// The buttons of the dialog's row, from the left.
enum BotaoConfiguracao { botaoEsc = 0, botaoOk, botaoSalvar, botaoLer, botaoPadrao };


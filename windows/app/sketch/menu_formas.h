// The standard shapes made with the mouse and the dialogs: each key of the
// shapes menu and bar (the picks that place the shape on the sketch, its
// dialog, its statement stored and run), the dialog of a stored shape line
// opened again, and the "Link" command of the profile operations.
#pragma once
#include "windows/app/main/estado_janela.h"
#include <cstdint>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"

// The command of the shapes key `chave` ("r1" to "r19"). A shape placed by
// two picks (the reference point, then a point that gives its size) asks
// again after each statement until a pick is cancelled; the others open
// their dialog once. Returns the result of the last statement run (0 when
// none ran); an unknown key does nothing.
CodigoMensagem executarMenuFormas(EstadoJanela& estado, const std::string& chave);

// The menu entries of the shapes, one per shape: those placed on the
// sketch ask for the two picks again after each statement until a pick is
// cancelled, the others open their dialog once. Each returns the result of
// the last statement run (0 when none ran). `pedirFormaDoisPontos` serves the
// rectangles (variant 1 from a corner, 13 about a centre) and the I, T and L
// sections (10, 11, 12); `pedirFormaMeiaLua` the half moon (7) and the
// sector (8); another variant does nothing.
CodigoMensagem pedirFormaDoisPontos(EstadoJanela& estado, int32_t variante);
CodigoMensagem pedirFormaPFCIR(EstadoJanela& estado);
CodigoMensagem pedirFormaPFOBL(EstadoJanela& estado);
CodigoMensagem pedirFormaElipse(EstadoJanela& estado);
CodigoMensagem pedirFormaPOLIGONO(EstadoJanela& estado);
CodigoMensagem pedirFormaPFCHAV(EstadoJanela& estado);
CodigoMensagem pedirFormaMeiaLua(EstadoJanela& estado, int32_t variante);
CodigoMensagem pedirFormaOBLCIR(EstadoJanela& estado);
CodigoMensagem pedirParametrosPARAB(EstadoJanela& estado);
CodigoMensagem pedirFormaESPIRAL(EstadoJanela& estado);
CodigoMensagem pedirFormaTSINT(EstadoJanela& estado);
CodigoMensagem pedirFormaCCT(EstadoJanela& estado);
CodigoMensagem pedirFormaPFCAME(EstadoJanela& estado);

// The line builders of the shapes: the shape's dialog with the answers
// `respostas` (unless `mostrado`, the dialog already answered), then its
// statement in `texto`; false when the dialog was cancelled. The variants
// are those of the menu entries.
bool montarLinhaPFRET(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado, int32_t variante);
bool montarLinhaPFCIR(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado);
bool montarLinhaPFOBL(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado);
bool montarLinhaElipse(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado);
bool montarLinhaPOLIGONO(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado);
bool montarLinhaPFCHAV(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado);
bool montarLinhaMeiaLua(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado, int32_t variante);
bool montarLinhaOBLCIR(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado);
bool montarLinhaPARAB(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado);
bool montarLinhaESPIRAL(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado);
bool montarLinhaTSINT(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado);
bool montarLinhaCCT(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado);
bool montarLinhaPFCAME(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado);

// True when the statement `instrucao` (without its comment) is a shape line
// whose dialog can be opened again.
bool ehLinhaDeForma(const std::string& instrucao);
// True when the shape line `instrucao` can be shown whole in its dialog: it
// reads, no row would take two words of one value, and a point is not given
// both by name and by its X and Y words. Another is edited as its text.
bool linhaDeFormaRepresentavel(const std::string& instrucao);
// Opens the shape's dialog with the values of the stored statement
// `instrucao` (its name and point reference kept; X and Y words that the
// dialog has no rows for show in its point row); true and the statement
// composed from the confirmed dialog in `novo`, false when cancelled. The
// line confirmed unchanged comes back as written, and the words of the line
// no row shows are written back after the composed statement.
bool editarLinhaForma(EstadoJanela& estado, const std::string& instrucao, std::string& novo);

// The edit entries of the shape lines, one per statement: each opens its
// shape's dialog with the stored line's values as `editarLinhaForma` does,
// and refuses (false) a line of another shape. PFRET takes both rectangle
// forms (from a corner and about a centre), CCT the curve through points
// and its polyline forms.
bool editarLinhaPFRET(EstadoJanela& estado, const std::string& instrucao, std::string& novo);
bool editarLinhaPFCHAV(EstadoJanela& estado, const std::string& instrucao, std::string& novo);
bool editarLinhaPFCIR(EstadoJanela& estado, const std::string& instrucao, std::string& novo);
bool editarLinhaPFOBL(EstadoJanela& estado, const std::string& instrucao, std::string& novo);
bool editarLinhaELIPSE(EstadoJanela& estado, const std::string& instrucao, std::string& novo);
bool editarLinhaESPIRAL(EstadoJanela& estado, const std::string& instrucao, std::string& novo);
bool editarLinhaTSINT(EstadoJanela& estado, const std::string& instrucao, std::string& novo);
bool editarLinhaPOLIGONO(EstadoJanela& estado, const std::string& instrucao, std::string& novo);
bool editarLinhaCCT(EstadoJanela& estado, const std::string& instrucao, std::string& novo);
bool editarLinhaPARAB(EstadoJanela& estado, const std::string& instrucao, std::string& novo);

// The catalogue sections: the dialog of section `coluna` (5 the I, 6 the T,
// 7 the L section) unless already `mostrado`, then the statement from the
// answers; false when the dialog was cancelled.
bool montarLinhaPfCat(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto, bool mostrado, int32_t coluna);
// The text shape: its dialog (the font row first holding the settings' text
// font) and its statement; false when cancelled or when no text was given.
bool montarLinhaPFTXT(EstadoJanela& estado, std::vector<std::string>& respostas, std::string& texto);
// The text shape's key: the dialog once, its statement stored; the
// statement's result, or 0 when nothing ran.
CodigoMensagem pedirFormaPFTXT(EstadoJanela& estado);
// A stored text shape line put back into its dialog; true and the statement
// composed from the confirmed dialog in `novo`, under the line's own name.
bool editarLinhaPFTXT(EstadoJanela& estado, const std::string& instrucao, std::string& novo);

// "Link": the profiles to concatenate (closed, through the second
// intersection), the originals deleted when `cancelarOriginais`; the dialog
// comes back with the same values while the statement fails.
void pedirParametrosCONCPF(EstadoJanela& estado, bool cancelarOriginais);

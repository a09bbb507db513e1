// The program text: appending stored lines, replacing a line in place, the
// undo and redo of the last line, the line edit and show windows, saving the
// program file, the search for a character outside quotes and parentheses,
// and the yes/no boxes of the macro and bank commands. The editor text and
// the program file are kept equal: every change here is saved at once, or
// when the save group it was made in closes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "language/linha.h"
#include "texts/codigo_mensagem.h"

// The undo stack of the last line, the last line undone at the back: pushed
// by editarUltimaLinha, popped by refazerUltimaLinha; kept across runs (the
// undo itself runs the program), emptied by the File menu's New.
extern std::vector<std::string> linhasDesfeitas;

// The last line rewritten in place (a redefinition), kept so that Undo
// gives back its earlier text: recorded by registrarEdicaoNoLugar, taken by
// Undo while the line still holds the rewritten text and no line has been
// added or removed since; Redo puts the rewritten text back the same way.
// Forgotten when a program is started or opened.
void registrarEdicaoNoLugar(int32_t numLinha, const std::string& antes, const std::string& depois);

// The editor has started or opened another program: what was kept for the
// last one (the line rewritten in place, the text of the main window's
// statement line) is forgotten and the count of
// programs grows, so that a command started on the last program, which
// compares the count with the one it began with, ends instead of going on
// over the new one.
void registrarProgramaAberto();
// The number of programs started or opened in this session.
uint64_t programasAbertos();

// Appends one executed statement to the program text and saves the file; does
// nothing while a run is in progress. The line is indented by 4 blanks per
// open block; an ID line goes to the top followed by an empty line and the
// program runs again.
void acrescentarLinhaPrograma(const std::string& linha);

// Between opening and closing a group, the lines appended are saved once,
// when the last open group closes, instead of one save per line: a command
// that stores many statements at once (an import) writes the file once.
void abrirGrupoGravacao();
void fecharGrupoGravacao();
// Saves at once the lines an open group holds back (a run about to read the
// program file must find them there); nothing when none waits.
void salvarLinhasPendentes();

// Between opening and closing a text batch, appended lines are stored as
// usual but join the editor text in one go, when the last batch closes (or
// earlier, before the text is read, changed or saved here): the result is
// the same text, colours and line positions as appending one by one.
void abrirLoteTexto();
void fecharLoteTexto();
void descarregarTextoEmLote();

// Replaces the text of line `numLinha` in the store and, when the line has a
// valid position in the editor text, there too (an empty text removes the
// line with its line end); later line positions move by the difference.
// A read-only program is reported and left as it is.
// `formatar` re-writes the text (ranges folded, blanks normalised) first.
void substituirLinhaNoEditor(int32_t numLinha, std::string& texto, bool formatar);

// The comment line a command stores before and after the lines it stores
// as one (the cut dialog: the cut with the entry points it wrote).
inline constexpr const char* linhaSeparadoraGrupo = "'=======";

// Undo: the line last rewritten in place gets its earlier text back (see
// registrarEdicaoNoLugar); else the last line of the program text moves to
// the undo stack, or, where it closes a group between two separator lines,
// the whole group, as one entry: a cut taken back takes its entry points
// with it. Either way the program is saved and run. A read-only program is
// reported and left as it is.
void editarUltimaLinha();
// Redo: a line whose rewrite was undone gets the rewritten text back and the
// program runs (0); else executes the top entry of the undo stack in store
// mode, line by line (which appends it again), and pops it when every line
// succeeded. Returns the first failing line's result code (0 when the stack
// is empty).
CodigoMensagem refazerUltimaLinha();

// Edits one line in the text window; true when the user confirmed. `texto`
// becomes the edited text.
bool editarLinha(std::string& texto);
// Shows the program line of the selected document-tree node; always 0.
int16_t mostrarLinha();

// Saves the program file; non-zero `comoNovo` then asks for a new name.
// 0 when the text is saved (under the new name when one was asked for); 1
// when it is not: the name dialog was cancelled, or the save failed and was
// reported, and the program keeps its old name.
int16_t abrirArquivoPrograma(int32_t comoNovo);

// Saves the editor text to the program file in its form (atomic: a crash never
// leaves a half-written file). 0, or the error after it was reported; a
// read-only file is reported and left as it is.
int32_t salvarTextoPrograma();

// True while the program file may not be written: the editor opened it
// read-only, or the file itself is marked read-only or not the user's to
// write. Statements that would be stored are refused meanwhile.
bool programaSomenteLeitura();
// When the program is read-only: reports it (message 607 with the program's
// name) and returns true, so that the caller changes nothing.
bool recusarSomenteLeitura();

// Yes/No questions (beep, question icon); true on Yes.
bool perguntarSimNaoMensagens(const std::string& nome);  // "The file" name "was modified, do I save it ?"
bool perguntarMensagem(CodigoMensagem numero);                    // the text of a general message
bool confirmarApagarArquivo(const std::string& nome);    // "Delete file" name

// The technology statements composed from dialogs: the technology menu's two
// bars ask for a statement's values in the parameter panel (or an input box),
// compose one line of the cutting language and store it in the program.
#pragma once
#include "windows/app/main/estado_janela.h"
#include <cstdint>
#include <string>
#include <vector>

// The answers of the technology dialogs, by row number (0 to 50); slot 1
// holds ESC after a cancel. Every builder empties the range it uses.
extern std::vector<std::string> respostasDialogo;

// The statement a builder composed while re-editing a stored statement: the
// builder does not run it; the re-edit writes it in place of the line.
extern std::string comandoReeditado;

// The keyword-equals-value statements, asked for in an input box.
enum class AtribuicaoTecnologia { identificacao, blocoMaquina, comandoEspecial };

// Each builder: true once its statement was stored, false after a cancel.
// A statement the interpreter refuses shows its message there and the
// dialog again with the values kept. With `reedicao` the builder starts
// from the answers as it finds them (the stored statement's values), puts
// the statement into `comandoReeditado` and runs nothing.
bool montarAtribuicaoTecnologia(AtribuicaoTecnologia tipo, bool reedicao = false);
bool montarComandoFDEF(EstadoJanela& estado, bool reedicao = false);
bool montarComandoAVAN(EstadoJanela& estado, bool reedicao = false);
bool montarComandoINSM(EstadoJanela& estado, bool reedicao = false);
// The sheet statement, then the tool statement's dialog at once; the result
// is the tool dialog's. A sheet cut from a drawn profile or a stored remnant
// (chosen in the technology choice) takes its sizes from the outline, and a
// remnant's bank is named before the sheet.
bool montarComandoPeca(EstadoJanela& estado, bool reedicao = false);
bool montarComandoOrigemCorte(EstadoJanela& estado, bool reedicao = false);
bool montarComandoPDEF(EstadoJanela& estado, bool reedicao = false);
// The technology repetition of a cycle: count, X and Y steps, up to and
// heating, in the counted form.
bool montarComandoREPT1(EstadoJanela& estado, bool reedicao = false);
// `tipo` 0 rapid, 1 at working feed; `incremental` 0 absolute, 1 incremental.
// `respostasMovimento` are the answers a re-edit starts from.
bool montarComandoMovimento(EstadoJanela& estado, int32_t tipo, int32_t incremental, bool reedicao = false,
                            std::vector<std::string> respostasMovimento = {});
// The cut statement, stored between two separator lines (both stay when the
// statement is refused). A new statement takes the first number no cut
// statement of the program uses; a re-edited one keeps its own number, which
// the process statements name. A continuous cut stores its entry point
// first.
bool montarComandoCortar(EstadoJanela& estado, bool reedicao = false, int32_t numeroReeditado = 0);
// The marking statement.
bool montarComandoMarcar(EstadoJanela& estado);

// The buttons of the technology parameter bar and of the execution bar.
void executarBotaoTecnologia(EstadoJanela& estado, const std::string& chave);
// The execution bar: false for a key the bar does not have.
bool executarBotaoCorte(EstadoJanela& estado, const std::string& chave);

// The tree's OK or Edit on the technology node of program line `linha`: the
// statement's dialog opens with the statement's
// values, the program having run up to the line before it; the composed
// statement, followed by the line's comment, takes the line's place and the
// program runs again; while that run fails, the dialog opens again. A word
// without a dialog says so and leaves the line as it is.
void confirmarDialogoTecnologia(EstadoJanela& estado, int64_t linha);

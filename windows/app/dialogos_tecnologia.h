// The technology statements composed from dialogs: the technology menu's two
// bars ask for a statement's values in the parameter panel (or an input box),
// compose one line of the cutting language and store it in the program.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The answers of the technology dialogs, by row number (0 to 50); slot 1
// holds ESC after a cancel. Every builder empties the range it uses.
extern std::vector<std::string> respostasTecnologia;

// The keyword-equals-value statements, asked for in an input box.
enum class AtribuicaoTecnologia { identificacao, blocoMaquina, comandoEspecial };

// Each builder: true once its statement was stored, false after a cancel.
// A statement the interpreter refuses shows its message there and the
// dialog again with the values kept.
bool montarAtribuicaoTecnologia(AtribuicaoTecnologia tipo);
bool montarComandoFDEF();
bool montarComandoAVAN();
bool montarComandoINSM();
// The sheet statement, then the tool statement's dialog at once; the result
// is the tool dialog's.
bool montarComandoPeca();
bool montarComandoOrigemCorte();
bool montarComandoPDEF();
// `tipo` 0 rapid, 1 at working feed; `incremental` 0 absolute, 1 incremental.
void montarComandoMovimento(int32_t tipo, int32_t incremental);
// The cut statement, stored between two separator lines. Its number is the
// first one no cut statement of the program uses.
bool montarComandoCortar();

// The buttons of the technology parameter bar and of the execution bar.
void executarBotaoTecnologia(const std::string& chave);
// The execution bar: false for a key whose command is not built.
bool executarBotaoCorte(const std::string& chave);

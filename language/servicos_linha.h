// Services the tokenizer and the line interpreter hand work to that belong to
// other parts of the language (expression evaluator, range unfolding, EXEC
// renumbering, variable assignment). Each routine calls its installed hook;
// until the owning part installs one, the routine fails cleanly: it reports a
// syntax error (when asked to) and returns failure, and never pretends success.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Rewrites every parenthesised group of `texto` by its value; 0 on success,
// else the error number, `texto` unchanged.
extern std::function<float(std::string& texto, bool mostrarErros)> ganchoAvaliarExpressao;
// Unfolds the ranges of a line in place; true on failure.
extern std::function<bool(std::string& linha, bool mostrarErros)> ganchoRecomporLinha;
// Renumbers an element reference of a token while a sub-program runs.
extern std::function<void(std::string& texto, const std::string& parte, int32_t k)>
    ganchoTraduzirNumeroElemento;
// Assigns a variable from a line beginning with "["; 0 on success.
extern std::function<int16_t(std::string& texto)> ganchoExecutarColchete;

float avaliarExpressao(std::string& texto, bool mostrarErros);
bool recomporLinha(std::string& linha, bool mostrarErros);
void traduzirNumeroElemento(std::string& texto, const std::string& parte, int32_t k);
// True on failure, as the variable statement answers.
bool executarColcheteLinha(std::string& texto);

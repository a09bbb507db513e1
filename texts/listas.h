// The four in-memory text lists: raw general and cutting rows, and the general
// and cutting numbered messages of the current language, with their loaders
// and the look-up by message number.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "texts/codigo_mensagem.h"

// Raw rows of the general and cutting row tables; filled by the command-table
// builders, parsed, then emptied.
extern std::vector<std::string> linhasGerais;
extern std::vector<std::string> linhasCorte;

// Numbered messages, parallel lists; filled once at start-up, kept until exit.
extern std::vector<CodigoMensagem> numerosMensagensGerais;
extern std::vector<std::string> textosMensagensGerais;
extern std::vector<CodigoMensagem> numerosMensagensCorte;
extern std::vector<std::string> textosMensagensCorte;

inline int32_t numLinhasGerais() { return static_cast<int32_t>(linhasGerais.size()); }
inline int32_t numLinhasCorte() { return static_cast<int32_t>(linhasCorte.size()); }
inline int32_t numMensagensGerais() { return static_cast<int32_t>(numerosMensagensGerais.size()); }
inline int32_t numMensagensCorte() { return static_cast<int32_t>(numerosMensagensCorte.size()); }

// Ticked once for every table line appended, so that the splash window can
// animate while the tables load. Set by the splash window; empty otherwise.
extern std::function<void()> tiqueCarregamento;

void incluirLinhaGeral(const std::string& linha);
void gravaMnuModulo(const std::string& linha);
void incluirMensagemGeral(const std::string& linha);
void gravaMsgModulo(const std::string& linha);

void carregarMensagensPorIdioma();
void carregarMensagensCortePorIdioma();

std::string obterMensagemGeral(CodigoMensagem numero);
std::string obterMensagemCorte(CodigoMensagem numero);
// The cutting message `numero` of the language `lingua` (0 Portuguese, 1
// Italian, 2 English, 3 Spanish) whatever the current language, trimmed;
// "" when it has none.
std::string obterMensagemCorteDoIdioma(int32_t lingua, CodigoMensagem numero);
// The name of language `lingua` in that language itself ("Português",
// "Italiano", "English", "Español"), the same in every interface; "" for
// another number.
std::string nomeDoIdioma(int32_t lingua);

// Splits one numbered-message line: false when it holds no usable blank.
bool separarMensagemNumerada(const std::string& linha, CodigoMensagem& numero, std::string& texto);

// The table routines, one per language; each appends its lines in order.
void carregarMensagensPortugues();
void carregarMensagensItaliano();
void carregarMensagensIngles();
void carregarMensagensEspanhol();
void carregarMensagensCortePortugues();
void carregarMensagensCorteItaliano();
void carregarMensagensCorteIngles();
void carregarMensagensCorteEspanhol();
void carregarComandosPortugues();
void carregarComandosItaliano();
void carregarComandosIngles();
void carregarComandosEspanhol();
void carregarComandosCortePortugues();
void carregarComandosCorteItaliano();
void carregarComandosCorteIngles();
void carregarComandosCorteEspanhol();

// Runs the row-table routines of the language `idioma` into the raw row lists
// (emptied first).
void carregarComandosPorIdioma();
void carregarComandosCortePorIdioma();

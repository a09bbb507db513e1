// The interpreter state shared with the tokenizer, the handlers and the
// cutting language.
#include "language/interpretador.h"

LinhaPrograma linhaAtual;
LinhaPrograma linhaEmExecucao;
std::string instrucaoEmExecucao;
std::string comandoAtual;
int32_t numeroLinhaAtual = 0;
int32_t corLinhaEditor = 0;
int16_t separadorGravado = 0;
int16_t executandoPrograma = 0;
int16_t executandoSubprograma = 0;
std::array<int16_t, 2> executandoEXEC{};
int16_t modoPasso = 0;
int16_t executandoLinha = 0;
int32_t linhaDefinicao = 0;
int16_t instrucaoBarrada = 0;
int16_t unidadeRegistrada = 0;

// The general and cutting row tables of the four languages, kept as data
// files of string literals (texts/dados/*.inc) compiled into the program.
#include "texts/listas.h"

namespace {
const char* const comandosPt[] = {
#include "texts/dados/comandos_pt.inc"
};
const char* const comandosIt[] = {
#include "texts/dados/comandos_it.inc"
};
const char* const comandosEn[] = {
#include "texts/dados/comandos_en.inc"
};
const char* const comandosEs[] = {
#include "texts/dados/comandos_es.inc"
};
const char* const comandosCortePt[] = {
#include "texts/dados/comandos_corte_pt.inc"
};
const char* const comandosCorteIt[] = {
#include "texts/dados/comandos_corte_it.inc"
};
const char* const comandosCorteEn[] = {
#include "texts/dados/comandos_corte_en.inc"
};
const char* const comandosCorteEs[] = {
#include "texts/dados/comandos_corte_es.inc"
};

template <size_t N>
void carregar(const char* const (&tabela)[N], void (*incluir)(const std::string&)) {
    for (const char* linha : tabela) incluir(linha);
}
}  // namespace

void carregarComandosPortugues() { carregar(comandosPt, incluirLinhaGeral); }
void carregarComandosItaliano() { carregar(comandosIt, incluirLinhaGeral); }
void carregarComandosIngles() { carregar(comandosEn, incluirLinhaGeral); }
void carregarComandosEspanhol() { carregar(comandosEs, incluirLinhaGeral); }
void carregarComandosCortePortugues() { carregar(comandosCortePt, gravaMnuModulo); }
void carregarComandosCorteItaliano() { carregar(comandosCorteIt, gravaMnuModulo); }
void carregarComandosCorteIngles() { carregar(comandosCorteEn, gravaMnuModulo); }
void carregarComandosCorteEspanhol() { carregar(comandosCorteEs, gravaMnuModulo); }

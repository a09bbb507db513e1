// The general and cutting row tables of the four languages, kept as data
// files of string literals (texts/dados/*.inc) compiled into the program.
#include <vector>

#include "texts/listas.h"

namespace {
using Tabela = std::vector<const char*>;

const Tabela comandosPt = {
#include "texts/dados/comandos_menus_pt.inc"
#include "texts/dados/comandos_geometria_pt.inc"
#include "texts/dados/comandos_perfis_pt.inc"
#include "texts/dados/comandos_conjuntos_pt.inc"
#include "texts/dados/comandos_sistema_pt.inc"
};
const Tabela comandosIt = {
#include "texts/dados/comandos_menus_it.inc"
#include "texts/dados/comandos_geometria_it.inc"
#include "texts/dados/comandos_perfis_it.inc"
#include "texts/dados/comandos_conjuntos_it.inc"
#include "texts/dados/comandos_sistema_it.inc"
};
const Tabela comandosEn = {
#include "texts/dados/comandos_menus_en.inc"
#include "texts/dados/comandos_geometria_en.inc"
#include "texts/dados/comandos_perfis_en.inc"
#include "texts/dados/comandos_conjuntos_en.inc"
#include "texts/dados/comandos_sistema_en.inc"
};
const Tabela comandosEs = {
#include "texts/dados/comandos_menus_es.inc"
#include "texts/dados/comandos_geometria_es.inc"
#include "texts/dados/comandos_perfis_es.inc"
#include "texts/dados/comandos_conjuntos_es.inc"
#include "texts/dados/comandos_sistema_es.inc"
};
const Tabela comandosCortePt = {
#include "texts/dados/comandos_corte_pt.inc"
};
const Tabela comandosCorteIt = {
#include "texts/dados/comandos_corte_it.inc"
};
const Tabela comandosCorteEn = {
#include "texts/dados/comandos_corte_en.inc"
};
const Tabela comandosCorteEs = {
#include "texts/dados/comandos_corte_es.inc"
};

void carregar(const Tabela& tabela, void (*incluir)(const std::string&)) {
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

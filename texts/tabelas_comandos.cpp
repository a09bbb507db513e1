// The general and cutting row tables of the four languages, kept as data
// files of string literals (texts/dados/*.inc) compiled into the program. The
// general rows are written by group of sections; the builders put the sections
// into the one fixed order of the table.
#include "texts/tabelas_comandos.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>

#include "texts/nesting_externo.h"
#include "texts/listas.h"
#include "texts/texto.h"

namespace {
using Tabela = std::vector<const char*>;

const Tabela menusPt = {
#include "texts/dados/comandos_menus_pt.inc"
};
const Tabela geometriaPt = {
#include "texts/dados/comandos_geometria_pt.inc"
};
const Tabela perfisPt = {
#include "texts/dados/comandos_perfis_pt.inc"
};
const Tabela conjuntosPt = {
#include "texts/dados/comandos_conjuntos_pt.inc"
};
const Tabela sistemaPt = {
#include "texts/dados/comandos_sistema_pt.inc"
};
const Tabela menusIt = {
#include "texts/dados/comandos_menus_it.inc"
};
const Tabela geometriaIt = {
#include "texts/dados/comandos_geometria_it.inc"
};
const Tabela perfisIt = {
#include "texts/dados/comandos_perfis_it.inc"
};
const Tabela conjuntosIt = {
#include "texts/dados/comandos_conjuntos_it.inc"
};
const Tabela sistemaIt = {
#include "texts/dados/comandos_sistema_it.inc"
};
const Tabela menusEn = {
#include "texts/dados/comandos_menus_en.inc"
};
const Tabela geometriaEn = {
#include "texts/dados/comandos_geometria_en.inc"
};
const Tabela perfisEn = {
#include "texts/dados/comandos_perfis_en.inc"
};
const Tabela conjuntosEn = {
#include "texts/dados/comandos_conjuntos_en.inc"
};
const Tabela sistemaEn = {
#include "texts/dados/comandos_sistema_en.inc"
};
const Tabela menusEs = {
#include "texts/dados/comandos_menus_es.inc"
};
const Tabela geometriaEs = {
#include "texts/dados/comandos_geometria_es.inc"
};
const Tabela perfisEs = {
#include "texts/dados/comandos_perfis_es.inc"
};
const Tabela conjuntosEs = {
#include "texts/dados/comandos_conjuntos_es.inc"
};
const Tabela sistemaEs = {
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

using Grupos = std::array<const Tabela*, 5>;
const Grupos gruposPt = {&menusPt, &geometriaPt, &perfisPt, &conjuntosPt, &sistemaPt};
const Grupos gruposIt = {&menusIt, &geometriaIt, &perfisIt, &conjuntosIt, &sistemaIt};
const Grupos gruposEn = {&menusEn, &geometriaEn, &perfisEn, &conjuntosEn, &sistemaEn};
const Grupos gruposEs = {&menusEs, &geometriaEs, &perfisEs, &conjuntosEs, &sistemaEs};

// The sections of the general row table, in table order. Parameter dialogs,
// menus and settings windows find their section by key, but the order is the
// table's own and every language keeps it.
constexpr std::array<std::string_view, 148> ordemSecoes = {
    "TOP", "LEFT", "ARVORE1", "ARVORE2", "ARVORE21", "ARVORE22", "DES_ATIVAR", "ARQ", "ARQISO",
    "FIM", "SIST", "RDS", "BMP", "BMP1", "VD", "HELP", "OPAG", "DXFOUT", "DXF0", "DXF2", "ISOPF",
    "DXF3", "DXF4", "DXF5", "TRESD1", "G1", "EGEO", "PONTO", "LINHA", "ARCO", "PROC", "ZERO", "PF",
    "PFSINC", "PFSTOP", "DOISPF1", "DOISPF2", "PFANG", "PFPFI", "PFESC", "PFC", "PFALI", "PFOFF",
    "EPF", "OPF", "NEST0", "MPE", "CONCPF", "BANCO0", "BANCO1", "BANCO2", "BANCO3", "NEST", "NEST1",
    "NEST2", "APGEO", "REPGEO", "ATRPF", "ATRCNJ", "CONJ", "CNJLIN", "CNJDLIN", "CNJELIN", "CNJCIR",
    "CNJRET", "CNJMAT", "CNJSUM", "CNJAPL", "CNJREP", "CNJESP", "CNJSETOR", "COTAS", "IMAGEM",
    "DETALHE", "TXT", "INFO", "EDTGEO", "PMA", "LMA", "PPF", "PFDEF", "PFDEF1", "ESPGEO", "PNT", "PP",
    "PIN", "PPP", "PPE", "LTT", "LLT", "LLL", "LTADL", "LTPAL", "LTPD", "LLD", "LLDPP", "CXYR", "CPE",
    "CPR", "CEER", "CEEE", "CCD", "VAR", "LRR", "LCH", "LLDLD", "LLDLA", "PFCH", "PFSUM", "PFRET",
    "PFRET2", "PARAB", "HIPER", "PFCIR", "PFOBL", "ELIPSE", "POLIGONO", "PFCHAV", "MEIALUA", "SETOR",
    "OBLCIR", "PFCATI", "PFCATT", "PFCATL", "ESPIRAL", "PFCAME", "TSINT", "CCT", "PFTXT", "PFREP",
    "CIL", "HACH", "MACRO", "EXEC", "GEOMETRIA", "CRIARGRUPO", "CRIARPECA", "MOVEGEO", "REP", "SE",
    "SISTAB", "SISMM", "SISCOTAS", "SISTEXTO", "SISCOR", "SISPRINT1", "SISPRINT", "PERSON"};

// The Spanish table has no help menu and no NEST2 dialog.
constexpr std::array<std::string_view, 2> secoesSemEspanhol = {"HELP", "NEST2"};

// The section key of a row: the text before its first comma, trimmed and
// upper-cased, as the section builder compares keys.
std::string chaveDaLinha(std::string_view linha) {
    return maiusculas(aparar(std::string(linha.substr(0, linha.find(',')))));
}

// A row number written "?NN" belongs to an entry that works only with the
// external nesting program: it becomes NN when the entry is enabled and -NN
// (shown disabled) otherwise.
std::string comNumeroDaInstalacao(std::string linha, bool habilitada) {
    const size_t virgula = linha.find(',');
    if (virgula == std::string::npos) return linha;
    const size_t p = linha.find_first_not_of(" \t", virgula + 1);
    if (p == std::string::npos || linha[p] != '?') return linha;
    if (habilitada)
        linha.erase(p, 1);
    else
        linha[p] = '-';
    return linha;
}

void carregarGerais(const Grupos& grupos, bool espanhol) {
    linhasGerais.clear();
    // A section's rows come from one group file as a rule; they keep the
    // order in which the files give them.
    std::unordered_map<std::string, std::vector<const char*>> porSecao;
    for (const Tabela* grupo : grupos)
        for (const char* linha : *grupo) porSecao[chaveDaLinha(linha)].push_back(linha);

    for (std::string_view chave : ordemSecoes) {
        if (espanhol && std::find(secoesSemEspanhol.begin(), secoesSemEspanhol.end(), chave) !=
                            secoesSemEspanhol.end())
            continue;
        const auto secao = porSecao.find(std::string(chave));
        if (secao == porSecao.end()) continue;
        for (const char* linha : secao->second) {
            std::string texto = linha;
            if (texto.find('?') != std::string::npos) {
                // The Spanish nesting tool bar never offers automatic nesting.
                const bool habilitada = !(espanhol && chave == "NEST0") && existeProgramaNesting();
                texto = comNumeroDaInstalacao(std::move(texto), habilitada);
            }
            incluirLinhaGeral(texto);
        }
    }
}

// A builder starts from an empty row list, so that building again (the
// command tables are rebuilt on request) never leaves two copies of a row.
void carregarCorte(const Tabela& tabela) {
    linhasCorte.clear();
    for (const char* linha : tabela) gravaMnuModulo(linha);
}
}  // namespace

std::vector<std::string> chavesSemSecao() {
    std::vector<std::string> chaves;
    for (const Grupos* grupos : {&gruposPt, &gruposIt, &gruposEn, &gruposEs})
        for (const Tabela* grupo : *grupos)
            for (const char* linha : *grupo) {
                const std::string chave = chaveDaLinha(linha);
                if (std::find(ordemSecoes.begin(), ordemSecoes.end(), chave) == ordemSecoes.end() &&
                    std::find(chaves.begin(), chaves.end(), chave) == chaves.end())
                    chaves.push_back(chave);
            }
    return chaves;
}

void carregarComandosPortugues() { carregarGerais(gruposPt, false); }
void carregarComandosItaliano() { carregarGerais(gruposIt, false); }
void carregarComandosIngles() { carregarGerais(gruposEn, false); }
void carregarComandosEspanhol() { carregarGerais(gruposEs, true); }
void carregarComandosCortePortugues() { carregarCorte(comandosCortePt); }
void carregarComandosCorteItaliano() { carregarCorte(comandosCorteIt); }
void carregarComandosCorteIngles() { carregarCorte(comandosCorteEn); }
void carregarComandosCorteEspanhol() { carregarCorte(comandosCorteEs); }

// The command table: the sections parsed from the general and cutting row
// tables (menus, tool bars, pop-up menus and parameter dialogs) and its builders.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One row of a section.
struct ItemSecao {
    int16_t indice = 0;    // the row number; negative: shown disabled; |indice| is the command number
    std::string rotulo;    // menu caption, dialog field label, or the title on the opening row
    std::string tipo;      // type code exactly as written, blanks kept (" F", "A ", " *BANCO1")
    int16_t xFigura = 0;   // where the label sits on the section's picture
    int16_t yFigura = 0;
    std::string dica;      // tool tip or help line

    bool operator==(const ItemSecao&) const = default;
};

// One run of rows with the same key.
struct SecaoComandos {
    std::string chave;               // trimmed, upper-cased key
    std::string figura;              // text after the opening row's third comma (the picture)
    std::vector<ItemSecao> itens;    // 0..numItens(); 0 is the opening row
    // For each absolute row number, the position of the item carrying it (the
    // later one when two carry it); 0 where none does. Bounds 0..largest number.
    std::vector<int16_t> posicaoPorNumero;

    // The rows after the opening row.
    int32_t numItens() const { return itens.empty() ? 0 : static_cast<int32_t>(itens.size()) - 1; }

    bool operator==(const SecaoComandos&) const = default;
};

struct TabelaComandos {
    int32_t indiceTabelaComandos = 0;   // the section the parameter panel works on; its own business
    // 0..numSecoes(). Section 0 is never filled from rows: it is the slot in which
    // callers build a section at run time (choice lists, macro parameters).
    std::vector<SecaoComandos> secoes = std::vector<SecaoComandos>(1);

    // The sections filled from rows.
    int32_t numSecoes() const { return secoes.empty() ? 0 : static_cast<int32_t>(secoes.size()) - 1; }

    bool operator==(const TabelaComandos&) const = default;
};

// Written by montarTabelaComandos (which starts it afresh) and
// montarTabelaComandosCorte (which appends the cutting sections); complete
// from start-up to exit apart from those rebuilds and section 0.
extern TabelaComandos tabelaComandos;

// The main window's share of a build: it empties its menus and tool bars
// before, and puts the whole table's items into them after. Set by the main
// window once its controls exist; while a member is empty the builders only
// fill the table.
struct LigacaoComandos {
    std::function<void()> inicioGeral;   // before the general rows are read
    std::function<void()> fimCorte;      // after the cutting rows are read and erased
};
extern LigacaoComandos ligacaoComandos;

// Loads the general rows of `idioma` and parses them into a fresh table.
void montarTabelaComandos();
// Loads the cutting rows of `idioma` and appends their sections after the
// general ones; run right after montarTabelaComandos.
void montarTabelaComandosCorte();

// The parsing halves of the two builders, for rows already in `linhasGerais`
// and `linhasCorte`; each empties its row list when done.
void lerSecoesGerais();
void lerSecoesCorte();

// Rebuilds a section's position map from its items (also for section 0 when a
// caller has filled it).
void refazerPosicaoDoIndice(SecaoComandos& secao);

// The position of the item numbered |numero| in the section; 0 when none
// carries it (numbers beyond the map included).
int32_t posicaoDoNumero(const SecaoComandos& secao, int32_t numero);

// The index of the first section whose key equals `chave`, letter case
// ignored; 0 when the table has no such section.
int32_t localizarTabelaParametros(const std::string& chave);

// The row section `secao` as a pop-up menu: the chosen row's number, 0 when
// closed without a choice or when the rows are not there.
int32_t mostrarMenuParametro(const std::string& secao);
// The rows of `secao` as a pop-up menu headed by its title row: a row
// captioned "-" is a separator, a row numbered below zero or whose number n
// has "/" at position n of `mascara` is shown disabled, a row numbered 0 (the
// "ESC" row) is left to the menu's own closing. The chosen row's number, 0
// when the menu is closed without a choice. The menu's own numbers (what the
// test script answers) are the rows' positions when `porPosicao`, else their
// numbers.
int32_t escolherLinhaDaSecao(const SecaoComandos& secao, const std::string& mascara, bool porPosicao);

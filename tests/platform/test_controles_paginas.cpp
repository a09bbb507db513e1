// The controls of windows made of pages: which tab changes are reported and
// which are refused, which cell changes of the grid reach its owner (the
// hand's, never the code's), the text box's caret and the keys its owner
// takes, and the key pad that never cuts a caption.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/widgets/controles.h"
#include "platform/widgets/controles_paginas.h"
#include "platform/widgets/formulario.h"

namespace {

using plataforma::ConjuntoAbas;
using plataforma::GradeCelulas;

// A disabled tab is refused to code and hand alike; every change that
// happens is reported once with the tab before it.
TEST(ControlesPaginas, TabSetRefusesDisabledTabsAndReportsEachChange) {
    plataforma::Rotulo a, b, c;
    ConjuntoAbas abas;
    abas.adicionarAba(a.widget(), "A");
    abas.adicionarAba(b.widget(), "B");
    abas.adicionarAba(c.widget(), "C");
    std::vector<std::pair<int, int>> mudancas;
    abas.aoMudar = [&](int nova, int anterior) { mudancas.emplace_back(nova, anterior); };
    abas.definirHabilitada(1, false);
    struct Caso {
        bool mao;
        int aba;
        int atual;
    };
    for (const Caso& k : {Caso{false, 1, 0}, Caso{true, 1, 0}, Caso{false, 2, 2}, Caso{true, 0, 0}, Caso{false, 7, 0}}) {
        if (k.mao) abas.clicarAba(k.aba);
        else abas.definirAtual(k.aba);
        EXPECT_EQ(abas.atual(), k.atual) << k.mao << " " << k.aba;
    }
    EXPECT_EQ(mudancas, (std::vector<std::pair<int, int>>{{2, 0}, {0, 2}}));
    EXPECT_EQ(abas.abaAnterior(), 2);
    abas.definirLegenda(1, "");
    EXPECT_EQ(abas.legenda(1), "");
    EXPECT_EQ(abas.legenda(9), "");
    EXPECT_FALSE(abas.habilitada(9));
}

// Cells written by code are not reported; a typed cell is, with its text;
// the current cell is reported however it changes; Enter reaches the owner
// with the current row.
TEST(ControlesPaginas, GridReportsTheHandsEditsAndEveryCurrentCell) {
    GradeCelulas g;
    std::vector<std::tuple<int, int, std::string>> editados;
    std::vector<std::pair<int, int>> atuais;
    std::vector<int> enters, clicados;
    g.aoEditar = [&](int l, int c, const std::string& t) { editados.emplace_back(l, c, t); };
    g.aoMudarCelula = [&](int l, int c) { atuais.emplace_back(l, c); };
    g.aoEnter = [&](int l) { enters.push_back(l); };
    g.aoClicar = [&](int l, int) { clicados.push_back(l); };
    g.redimensionar(3, 2);
    for (int l = 0; l < 3; ++l) {
        GradeCelulas::Celula c;
        c.texto = "r" + std::to_string(l);
        c.editavel = l != 1;
        g.definirCelula(l, 1, c);
    }
    EXPECT_TRUE(editados.empty());
    EXPECT_EQ(g.texto(2, 1), "r2");
    EXPECT_TRUE(g.editavel(0, 1));
    EXPECT_FALSE(g.editavel(1, 1));
    EXPECT_EQ(g.texto(5, 5), "");
    g.digitar(2, 1, "typed");
    g.definirCelulaAtual(1, 1);
    g.clicar(0, 1);
    g.pressionarEnter();
    g.definirCelulaAtual(9, 1);  // beyond the grid: nothing
    EXPECT_EQ(editados, (std::vector<std::tuple<int, int, std::string>>{{2, 1, "typed"}}));
    EXPECT_EQ(atuais, (std::vector<std::pair<int, int>>{{1, 1}, {0, 1}}));
    EXPECT_EQ(clicados, std::vector<int>{0});
    EXPECT_EQ(enters, std::vector<int>{0});
    g.redimensionar(1, 2);
    EXPECT_EQ(g.texto(0, 1), "");
    EXPECT_EQ(g.linhas(), 1);
}

// The box's owner takes the keys it asks for before the box sees them; the
// others edit the text. The caret and the selection stay inside the text.
TEST(ControlesPaginas, TextBoxHandsItsOwnerTheKeysItTakes) {
    plataforma::CaixaTexto caixa;
    std::vector<int> tomadas;
    caixa.aoTecla = [&](int codigo, int) {
        if (codigo != 13 && codigo != 27) return false;
        tomadas.push_back(codigo);
        return true;
    };
    caixa.definirTexto("x+1");
    struct Caso {
        int posicao, comprimento;
        std::string inserido, texto;
        int cursor;
    };
    for (const Caso& k : {Caso{1, 0, "SQR()", "xSQR()+1", 6}, Caso{0, 4, "ab", "ab()+1", 2},
                          Caso{50, 3, "!", "ab()+1!", 7}}) {
        caixa.selecionar(k.posicao, k.comprimento);
        caixa.inserir(k.inserido);
        EXPECT_EQ(caixa.texto(), k.texto);
        EXPECT_EQ(caixa.posicaoCursor(), k.cursor);
        EXPECT_EQ(caixa.comprimentoSelecao(), 0);
    }
    caixa.selecionar(0, 2);
    EXPECT_EQ(caixa.comprimentoSelecao(), 2);
    for (int codigo : {13, 27, 8}) caixa.pressionarTecla(codigo);
    EXPECT_EQ(tomadas, (std::vector<int>{13, 27}));
    EXPECT_EQ(caixa.texto(), "()+1!");  // the back key deleted the selection
}

// Captions far wider than their keys still show whole: the pad grows all
// its keys by one factor. A missing key is refused.
TEST(ControlesPaginas, KeyPadShowsEveryCaptionWhole) {
    plataforma::TecladoBotoes teclado;
    std::vector<int> pressionadas;
    teclado.aoPressionar = [&](int id) { pressionadas.push_back(id); };
    teclado.definirTeclas({{1, "a long caption", "tip", 0, 0, 10, 10}, {2, "W", "", 12, 0, 10, 10}});
    EXPECT_EQ(teclado.contar(), 2);
    EXPECT_TRUE(teclado.legendasCortadas().empty());
    EXPECT_EQ(teclado.dica(1), "tip");
    EXPECT_TRUE(teclado.pressionar(2));
    EXPECT_FALSE(teclado.pressionar(3));
    EXPECT_EQ(pressionadas, std::vector<int>{2});
}

}  // namespace

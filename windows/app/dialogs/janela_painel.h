// The parameter panel's one window, which the calculator shares: four tabs
// (0 the calculator's keys, 1 the variables grid, 2 the parameter rows, 3 the
// rows of a sub-table opened from a row of tab 2), the section picture beside
// them, and the "?", OK and ESC buttons under them. Whoever is open answers
// the buttons, the keys and the variables grid: the calculator while it runs
// (also over a parameter dialog that called it), else the parameter page.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/controles.h"
#include "platform/widgets/controles_paginas.h"
#include "platform/widgets/formulario.h"

class JanelaPainel {
public:
    static constexpr int abaCalculadora = 0, abaVariaveis = 1, abaParametros = 2, abaAninhada = 3;

    // What each owner does with the shared buttons, keys and grid.
    struct Dono {
        std::function<void()> ok, esc, okDireito, f1;
        std::function<void(int linha, int coluna)> variavel;
        std::function<void(int nova, int anterior)> aba;  // the tab shown changed (by hand or by code)
    };
    Dono calculadora, parametros;
    bool calculadoraAberta = false;  // the calculator answers while it runs

    // The controls before the form: the form, destroyed first, takes their
    // widgets with it.
    plataforma::Grupo paginaCalculadora, paginaParametros, paginaAninhada;
    plataforma::GradeCelulas grade;  // the variables, row 0 the header
    plataforma::ConjuntoAbas abas;
    plataforma::FiguraMarcada pic;  // the section picture, beside the tabs
    plataforma::Botao ajuda{"?"}, ok{"OK"}, esc{"ESC"};
    plataforma::Grupo coluna;  // the tabs over the buttons
    plataforma::Formulario janela;

    static JanelaPainel& instancia();
    const Dono& dono() const { return calculadoraAberta ? calculadora : parametros; }

    // The variables page: the grid's cells (row 0 the header) and its tab's caption.
    void definirVariaveis(const std::vector<std::vector<std::string>>& celulas, const std::string& legendaVariaveis);
    std::string textoVariavel(int linha, int coluna) const;
    // A cell of the variables clicked, as the mouse does.
    void clicarVariavel(int linha, int coluna);
    // The window's picture as it is laid out, whole.
    bool capturar(const std::string& arquivo) { return janela.gravarCaptura(arquivo); }
    // A tab that is disabled is not shown.
    void mostrar(int aba) { abas.definirAtual(aba); }
    // Shown, brought to the size its pages ask for, when hidden. The waits
    // are the platform's modal waits, each on a condition of its own, so
    // that the calculator's over the rows ends without ending theirs.
    void mostrarSeOculta();
    // The calculator's and the variables' pages take room only while shown.
    // The tab change tells it, and whoever shows a page that may be the
    // current one already (no change then comes) tells it too.
    void acomodarPaginas();

private:
    JanelaPainel();
};

// The parameter panel's shared window laid out from the platform's form,
// tab set, grid, picture and buttons, with the buttons and keys handed to
// whoever is open.
#include "windows/app/dialogs/janela_painel.h"

#include <algorithm>

#include "windows/app/dialogs/dialogos_valores.h"
#include "texts/listas.h"

void JanelaPainel::acomodarPaginas() {
    for (int aba : {abaCalculadora, abaVariaveis}) abas.definirSemEspacoForaDeVista(aba, abas.atual() != aba);
}

JanelaPainel& JanelaPainel::instancia() {
    // Kept until exit, as every window: its widgets cannot outlive the application.
    static JanelaPainel* unica = new JanelaPainel;
    return *unica;
}

JanelaPainel::JanelaPainel() {
    // The program's name, whichever use builds the panel first (the
    // calculator's too).
    janela.definirTitulo(obterMensagemGeral(0));
    abas.adicionarAba(paginaCalculadora.widget(), "");
    abas.adicionarAba(grade.widget(), "");
    abas.adicionarAba(paginaParametros.widget(), "");
    abas.adicionarAba(paginaAninhada.widget(), "");
    abas.definirHabilitada(abaAninhada, false);
    // The calculator's keys and its variables are wider than the rows: while
    // their tabs are out of sight they ask for no room, so that a panel shown
    // after the calculator was used is as wide as its rows.
    acomodarPaginas();
    abas.aoMudar = [this](int nova, int anterior) {
        acomodarPaginas();
        // Back from the keys, the panel takes the width of what it shows.
        if ((anterior == abaCalculadora || anterior == abaVariaveis) && nova != anterior)
            janela.ajustarTamanho();
        if (dono().aba) dono().aba(nova, anterior);
    };
    grade.aoClicar = [this](int l, int c) {
        if (dono().variavel) dono().variavel(l, c);
    };

    // The tabs over the buttons, the picture beside both.
    coluna.definirMargens(0, 0, 0, 0);
    coluna.colocar(abas.widget(), 0, 0, 1, 4);
    coluna.colocar(ajuda.widget(), 1, 0);
    coluna.colocar(ok.widget(), 1, 2);
    coluna.colocar(esc.widget(), 1, 3);
    coluna.definirEsticaLinha(0, 1);
    coluna.definirEsticaColuna(1, 1);
    const int linha = janela.adicionarLinha();
    janela.adicionar(linha, coluna.widget(), 1);
    janela.adicionar(linha, pic.widget());
    pic.definirVisivel(false);
    ajuda.definirVisivel(false);
    janela.definirModal(true);

    ok.aoClicar = [this] {
        if (dono().ok) dono().ok();
    };
    esc.aoClicar = [this] {
        if (dono().esc) dono().esc();
    };
    ok.aoClicarDireito = [this] {
        if (dono().okDireito) dono().okDireito();
    };
    // The close box and Escape ask whoever is open, as ESC does.
    janela.aoPedirFechar = [this] {
        if (dono().esc) dono().esc();
    };
    janela.definirAtalho(112, [this] {
        if (dono().f1) dono().f1();
    });
    definirVariaveis({}, "");
}

void JanelaPainel::definirVariaveis(const std::vector<std::vector<std::string>>& celulas,
                                    const std::string& legendaVariaveis) {
    abas.definirLegenda(abaVariaveis, legendaVariaveis);
    int colunas = 2;
    for (const auto& l : celulas) colunas = std::max(colunas, static_cast<int>(l.size()));
    grade.redimensionar(std::max(2, static_cast<int>(celulas.size())), colunas);
    for (size_t l = 0; l < celulas.size(); ++l)
        for (size_t c = 0; c < celulas[l].size(); ++c) {
            plataforma::GradeCelulas::Celula celula;
            celula.texto = celulas[l][c];
            if (l == 0) celula.corFundo = plataforma::GradeCelulas::corFaceBotao;
            grade.definirCelula(static_cast<int>(l), static_cast<int>(c), celula);
        }
}

std::string JanelaPainel::textoVariavel(int linha, int coluna) const { return grade.texto(linha, coluna); }

void JanelaPainel::clicarVariavel(int linha, int coluna) {
    grade.definirCelulaAtual(linha, coluna);
    if (dono().variavel) dono().variavel(linha, coluna);
}

void JanelaPainel::mostrarSeOculta() {
    if (janela.visivel()) return;
    janela.ajustarTamanho();
    // At the top-left corner of the main window's drawing area, so that it
    // covers neither the menus nor the tool bars.
    const AreaNaTela area = areaTrabalho();
    if (area.largura > 0 && area.altura > 0) janela.mover(area.x, area.y);
    janela.mostrar();
    // Shown, every control has its final look: a form that asked for less
    // room before (the first showing of a session) takes what it needs now.
    int x = 0, y = 0, largura = 0, altura = 0;
    janela.posicao(x, y, largura, altura);
    if (largura < janela.larguraSugerida() || altura < janela.alturaSugerida()) janela.ajustarTamanho();
}

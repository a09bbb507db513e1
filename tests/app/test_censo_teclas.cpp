// Every key of every bar and every item of the main menu pressed as a user
// would, each in a process of its own (a fork of the started window), with
// every question, dialog and pick cancelled: the keys that answer
// "Instruction not enabled." must be exactly those listed in
// tests/data/teclas_nao_construidas.txt, so that a key built or broken shows
// here and the README's list of what is not built can be kept complete.
// ORVANE_CENSO=FILE writes the keys found to FILE (one a line, the list's
// layout) instead of only comparing them.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/janela_teste.h"
#include "platform/roteiro.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "statements/technology/arquivos_trabalho.h"
#include "texts/listas.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/printing/plano_montagem_janela.h"

namespace {

namespace roteiro = plataforma::roteiro;

// Exit codes of the child.
constexpr int saiuComNaoHabilitada = 37;
constexpr int saiuSemNaoHabilitada = 0;

// Standing answers that cancel every modal window the program has.
void cancelarTudo(JanelaPrincipal& j) {
    roteiro::limpar();
    for (const char* tipo : {"caixa", "entrada", "visualizador", "texto", "procurar", "processo", "paleta",
                             "menu", "fonte", "editor", "cor", "configurarImpressora",
                             "banco", "arquivoTipo", "arquivoComum", "arquivo",
                             "impressora", "luz", "lista", "impressao", "simulacao"})
        roteiro::responderSempre(tipo, {tipo, plataforma::respostaCancelar, "", nullptr});
    // The value windows take 0 as their Esc (a number would be typed in).
    for (const char* tipo : {"xy", "calculadora", "grade", "abas", "botoes", "escolha"})
        roteiro::responderSempre(tipo, {tipo, 0, "", nullptr});
    roteiro::responderSempre("parametros", {"parametros", 0, "", [] { painelParametros().pressionarEsc(); }});
    roteiro::responderSempre("plano", {"plano", 0, "", [] { janelaPlanoMontagem().janela.clicarEsc(); }});
    roteiro::responderSempre("selecao", {"selecao", 0, "", [&j] { j.janela.superficie().simularTecla(27, 0); }});
    roteiro::responderSempre("retangulo", {"retangulo", 0, "", [&j] {
                                               j.janela.superficie().simularMouse(
                                                   plataforma::SuperficieImagem::EventoMouse::pressionar, 2, 0, 5, 5);
                                           }});
}

bool mostrouNaoHabilitada() {
    const std::string texto = obterMensagemGeral(37);
    for (const roteiro::Registro& r : roteiro::registros())
        if (r.tipo == "caixa" && r.texto.find(texto) != std::string::npos) return true;
    return false;
}

// Runs `acao` in a child process; true when it showed the "not enabled"
// box. A child that ends otherwise (a window left open, a crash) did
// something else than refusing.
bool respondeNaoHabilitada(JanelaPrincipal& j, const std::string& nome, const std::function<void()>& acao) {
    std::fflush(nullptr);
    const pid_t filho = fork();
    if (filho == 0) {
        alarm(20);
        // What the child prints would only repeat in the parent's log.
        std::freopen("/dev/null", "w", stderr);
        // An exception must end the child here: left to the test framework,
        // the child would go on running the rest of the suite beside its parent.
        try {
            cancelarTudo(j);
            acao();
        } catch (...) {
            _exit(saiuSemNaoHabilitada);
        }
        _exit(mostrouNaoHabilitada() ? saiuComNaoHabilitada : saiuSemNaoHabilitada);
    }
    int estado = 0;
    const auto t0 = std::chrono::steady_clock::now();
    waitpid(filho, &estado, 0);
    if (std::getenv("ORVANE_CENSO_TEMPOS"))
        std::fprintf(stdout, "child %s %.2f s exit %d sig %d\n", nome.c_str(),
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count(),
                     WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, WIFSIGNALED(estado) ? WTERMSIG(estado) : 0);
    return WIFEXITED(estado) && WEXITSTATUS(estado) == saiuComNaoHabilitada;
}

std::string caminhoLista() { return std::string(ORVANE_FONTES) + "/tests/data/teclas_nao_construidas.txt"; }

std::set<std::string> lerLista() {
    std::set<std::string> lista;
    std::ifstream arquivo(caminhoLista());
    std::string linha;
    while (std::getline(arquivo, linha)) {
        linha = linha.substr(0, linha.find('#'));
        while (!linha.empty() && (linha.back() == ' ' || linha.back() == '\r')) linha.pop_back();
        if (!linha.empty()) lista.insert(linha);
    }
    return lista;
}

// File > Open cancelled: a modal window shown and closed over the main
// window, which the open disables while it runs.
void abrirECancelar(JanelaPrincipal& j) {
    cancelarTudo(j);
    const int i = j.tb(11).indice("r2");
    ASSERT_NE(i, 0);
    j.tb(11).clicar(i);
    roteiro::limpar();
    responderComoUsuario();
}

// Each menu item and bar button as the user sees it on the screen against
// what the command tables made of it: shown and enabled where its record
// and every head above it are.
void compararComATela(JanelaPrincipal& j, const std::string& momento) {
    std::vector<int> pendentes = j.janela.itensMenu(0);
    while (!pendentes.empty()) {
        const int item = pendentes.back();
        pendentes.pop_back();
        for (int filho : j.janela.itensMenu(item)) pendentes.push_back(filho);
        if (j.janela.legendaMenu(item) == "-") continue;
        EXPECT_EQ(j.janela.menuVisivelNaTela(item), j.janela.menuVisivel(item))
            << momento << ": menu item " << j.janela.legendaMenu(item);
        // A hidden item counts as disabled on the screen.
        if (j.janela.menuVisivel(item))
            EXPECT_EQ(j.janela.menuHabilitadoNaTela(item), j.janela.menuHabilitado(item))
                << momento << ": menu item " << j.janela.legendaMenu(item);
    }
    for (int32_t grupo : indicesBarras) {
        plataforma::BarraFerramentas& barra = j.tb(grupo);
        for (int botao = 1; botao <= barra.contar(); ++botao)
            if (barra.botaoVisivel(botao))
                EXPECT_EQ(barra.habilitadoNaTela(botao), barra.habilitado(botao))
                    << momento << ": bar " << grupo << " " << barra.chave(botao);
    }
}

TEST_F(JanelaTeste, MenusAndBarsShowTheStateTheTablesGiveThemAfterAModalWindow) {
    JanelaPrincipal& j = iniciar("");
    compararComATela(j, "after start-up");
    abrirECancelar(j);
    compararComATela(j, "after a modal window");
    // The 3D export is offered disabled, and stays so.
    const int exportar3D = j.itemMenuDaLinha("DXF2", 4);
    ASSERT_NE(exportar3D, 0);
    EXPECT_FALSE(j.janela.menuHabilitadoNaTela(exportar3D));
    // Beneath it, New and Update are menus of the selection rows, and such
    // a row, chosen, says it is not enabled.
    std::vector<std::string> arvore;
    int folha = 0;
    for (int cabeca : j.janela.itensMenu(exportar3D)) {
        std::string ramo = j.janela.legendaMenu(cabeca) + ":";
        for (int item : j.janela.itensMenu(cabeca)) {
            ramo += " " + j.janela.legendaMenu(item);
            folha = item;
        }
        arvore.push_back(ramo);
    }
    EXPECT_EQ(arvore, (std::vector<std::string>{"New: All Select", "Update: All Select"}));
    ASSERT_NE(folha, 0);
    EXPECT_TRUE(respondeNaoHabilitada(j, "Update > Select", [&] { j.janela.escolherMenu(folha); }));
}

TEST_F(JanelaTeste, TheKeysThatAnswerNotEnabledAreTheListedOnes) {
    JanelaPrincipal& j = iniciar("");
    habilitarComandosSaidaNC(true);
    // The census walks the window as a user finds it after some work: a
    // modal window has been shown and closed.
    abrirECancelar(j);
    std::set<std::string> achadas;
    for (int32_t grupo : indicesBarras) {
        if (grupo == 0) continue;  // the group bar only opens the other bars
        plataforma::BarraFerramentas& barra = j.tb(grupo);
        for (int botao = 1; botao <= barra.contar(); ++botao) {
            const std::string chave = barra.chave(botao);
            if (chave.empty()) continue;
            const bool recusa = respondeNaoHabilitada(j, "bar " + std::to_string(grupo) + " " + chave, [&] {
                barra.definirVisivel(true);
                barra.clicar(botao);
            });
            if (recusa) achadas.insert("bar " + std::to_string(grupo) + " " + chave + " " + barra.dica(botao));
        }
    }
    std::vector<int> pendentes = j.janela.itensMenu(0);
    while (!pendentes.empty()) {
        const int item = pendentes.back();
        pendentes.pop_back();
        const std::vector<int> filhos = j.janela.itensMenu(item);
        if (!filhos.empty()) {
            pendentes.insert(pendentes.end(), filhos.begin(), filhos.end());
            continue;
        }
        if (j.janela.paiMenu(item) == 0) continue;
        // A hidden menu (the ISO files menu), or an item under a disabled
        // head (the 3D export's), is out of the user's reach: as the screen
        // shows them, not as the records say.
        bool alcancavel = true;
        for (int k = item; k != 0 && alcancavel; k = j.janela.paiMenu(k))
            alcancavel = j.janela.menuVisivelNaTela(k) && j.janela.menuHabilitadoNaTela(k);
        if (!alcancavel) continue;
        std::string caminho = j.janela.legendaMenu(item);
        for (int pai = j.janela.paiMenu(item); pai != 0; pai = j.janela.paiMenu(pai))
            caminho = j.janela.legendaMenu(pai) + " > " + caminho;
        caminho.erase(std::remove(caminho.begin(), caminho.end(), '&'), caminho.end());
        if (respondeNaoHabilitada(j, caminho, [&] { j.janela.escolherMenu(item); })) achadas.insert("menu " + caminho);
    }
    if (const char* destino = std::getenv("ORVANE_CENSO")) {
        std::ofstream saida(destino);
        for (const std::string& a : achadas) saida << a << "\n";
    }
    const std::set<std::string> lista = lerLista();
    for (const std::string& a : achadas)
        EXPECT_TRUE(lista.count(a)) << "answers \"Instruction not enabled.\" but is not listed: " << a;
    for (const std::string& l : lista)
        EXPECT_TRUE(achadas.count(l)) << "listed as not built but does not answer \"Instruction not enabled.\": " << l;
}

}  // namespace

// The main window's one dispatch: a click on a tool bar's button or a menu
// item chosen reaches its command; the group bars opened and closed beside
// the group bar, and laid out again when the window changes size.
#include "windows/app/main/anuncio_comando.h"
#include "windows/app/main/janela_principal.h"

#include <cmath>
#include <string>

#include "kernel/geometry/formatacao.h"
#include "kernel/geometry/conjuntos.h"
#include "language/funcoes_formula.h"
#include "platform/widgets/teclado.h"
#include "statements/technology/executor_tecnologia.h"
#include "texts/erros.h"
#include "texts/nesting_externo.h"
#include "texts/texto.h"
#include "windows/app/banks/apagar_apos_separador.h"
#include "windows/app/banks/encaixe_interativo.h"
#include "windows/app/banks/informacao_encaixe_janela.h"
#include "windows/app/banks/menu_banco_perfis.h"
#include "windows/app/banks/nesting_externo_janela.h"
#include "windows/app/banks/visualizador_banco.h"
#include "windows/app/banks/sobra_chapa_janela.h"
#include "windows/app/main/barra_imagem.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/pos_processamento.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/app/printing/impressao_desenho.h"
#include "windows/app/sketch/comando_alivio.h"
#include "windows/app/sketch/comando_hachura.h"
#include "windows/app/sketch/comandos_macro.h"
#include "windows/app/sketch/comandos_perfis.h"
#include "windows/app/sketch/cotas_janela.h"
#include "windows/app/sketch/dialogos_perfis.h"
#include "windows/app/sketch/ferramentas_esboco.h"
#include "windows/app/sketch/menu_formas.h"
#include "windows/app/sketch/modificar_janela.h"
#include "windows/app/sketch/multipla_escolha.h"
#include "windows/app/sketch/pontos_entrada_janela.h"
#include "windows/app/technology/dialogos_tecnologia.h"
#include "windows/editor/execucao_programa.h"
#include "drawing/caneta.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/redesenho.h"
#include "drawing/zoom.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "statements/profiles/inversao.h"
#include "texts/codigo_mensagem.h"
#include "language/leitura_valores.h"

namespace {

constexpr CodigoMensagem mensagemNaoHabilitada{37};

}  // namespace

void JanelaPrincipal::mostrarBarraAtual(int32_t n) {
    const bool shift = plataforma::teclaPressionada(plataforma::teclaShift);
    for (int32_t v : indicesBarras) {
        plataforma::BarraFerramentas& barra = tb(v);
        if (n == 0) {
            if (barra.visivel() && v != 20 && v != 8) {
                barrasAReabrir.insert(v);
                barra.definirVisivel(false);
            } else if (!barra.visivel()) {
                barrasAReabrir.erase(v);
            }
        } else if (n < 0) {
            if (barrasAReabrir.count(v) != 0) barra.definirVisivel(true);
        } else if (!shift && v != 20 && v != 8 && v != 13 && v != 0 && v != n) {
            barra.definirVisivel(false);
            barrasAReabrir.erase(v);
        }
    }
    if (n > 0 && janela.existeBarra(n)) {
        plataforma::BarraFerramentas& barra = tb(n);
        barra.definirVisivel(!barra.visivel());
        if (barra.visivel()) barrasAReabrir.insert(n);
        else barrasAReabrir.erase(n);
    }
}

void JanelaPrincipal::esconderBarraAtual() {
    const int32_t atual = estadoProprio.barrAtual;
    if (atual > 0 && atual != 20 && atual != 8 && atual != 0 && janela.existeBarra(atual))
        tb(atual).definirVisivel(false);
    esconderPaleta();
}

void JanelaPrincipal::abrirMenuTopo() {
    esconderBarraAtual();
    // The nesting program may have been installed since the menus were
    // built: its command is offered from then on (never taken back here).
    if (existeProgramaNesting())
        if (const int item = itemMenuDaLinha("DXF2", 5)) janela.definirMenuHabilitado(item, true);
}

void JanelaPrincipal::tbButtonClick(int32_t grupo, int32_t botao) {
    plataforma::BarraFerramentas& barra = tb(grupo);
    const std::string chave = barra.chave(botao);
    if (!(grupo == 0 && chave == "r10")) esconderPaleta();
    if (grupo == 8) {
        // The snap bar's buttons are switches for the next pick.
        auxiliarButtonClick(*this, estadoProprio, botao);
        return;
    }
    if (grupo != 20) {
        // A command of another bar ends the view tool that was running.
        if (estadoProprio.interacao.estadoFerramenta != 0) cancelarFerramentaVista();
        // The collision control stays as the user left it.
        for (int i = 1; i <= tb(20).contar() - 3; ++i)
            if (tb(20).chave(i) != "r20") tb(20).definirValor(i, false);
    }
    if (grupo != 0) {
        const bool soltar = executarFuncaoDoBotao(grupo, chave);
        if (soltar) {
            if (const int i = barra.indice(chave)) barra.definirValor(i, false);
        }
    } else if (chave == "r10") {
        // The modify-geometry palette opens or closes; the button shows
        // whether it is open.
        paletaModificarGeometria().restaurarPaleta();
        alternarBarraModificar(true);
    } else {
        const int32_t n = static_cast<int32_t>(lerValorAposNome(chave));
        if (n > 0) estadoProprio.barrAtual = n;
        const bool abertaAgora = n > 0 && n == abertaPorPassagem_ && janela.existeBarra(n) && tb(n).visivel();
        abertaPorPassagem_ = 0;
        if (!abertaAgora) mostrarBarraAtual(estadoProprio.barrAtual);
        if (tb(estadoProprio.barrAtual).visivel()) tb(estadoProprio.barrAtual).darFoco();
        barra.definirValor(botao, false);
    }
    if (grupo == 1) tb(1).definirVisivel(true);
    atualizarAposComando();
}

bool JanelaPrincipal::executarFuncaoDoBotao(int32_t grupo, const std::string& chave) {
    plataforma::BarraFerramentas& barra = tb(grupo);
    const int botao = barra.indice(chave);
    const std::string dica = barra.dica(botao);
    anuncioDoComando().clear();
    if (grupo != 20) {
        barra.definirVisivel(false);
        janela.definirTextoStatus(1, dica);
    }
    bool soltar = true;
    switch (grupo) {
        case 11:
            if (chave == "r99") fimClick();
            else arquivoClick(chave);
            break;
        case 20:
            esconderBarraAtual();
            // The view commands keep their buttons as they need.
            executarBotaoVista(chave);
            return false;
        case 21: {
            const bool pressionado = barra.valor(botao);
            alternarVisualizacao(chave, pressionado ? 1 : 0);
            // The menu follows the button as the command left it.
            const int item = itemMenuDaLinha("RDS", static_cast<int32_t>(lerValorAposNome(chave)));
            if (item) janela.definirMenuMarcado(item, barra.valor(botao));
            soltar = false;
            break;
        }
        case 22:
            if (!executarBotaoImagem(estadoProprio, chave)) {
                reportarErro(mensagemNaoHabilitada, dica, "", "", true);
                break;
            }
            // The display switches keep their state; the sketch shows it and
            // any picture just read.
            soltar = !(chave == "r5" || chave == "r6");
            lerBotoesExibicao();
            redesenharEsboco();
            break;
        case 30:
            executarBotaoTecnologia(estadoProprio, chave);
            break;
        case 31:
            if (!executarBotaoCorte(estadoProprio, chave)) reportarErro(mensagemNaoHabilitada, dica, "", "", true);
            break;
        case 32:
            // The technology banks' buttons have no command.
            break;
        case 33:
            executarBotaoPosProcessamento(chave);
            break;
        case 4:
            executarBotaoConjunto(chave);
            break;
        case 5:
            if (chave == "r6") {
                montarComandoHACH(estadoProprio);
                redesenharEsboco();
            } else if (chave == "r8") {
                // "Cancel original profiles" is a switch the profile
                // operations read; the menu's check follows it.
                if (const int item = itemMenuDaLinha("OPF", 8)) janela.definirMenuMarcado(item, barra.valor(botao));
                soltar = false;
            } else if (chave == "r10" || chave == "r1" || chave == "r3" || chave == "r5") {
                // The originals go while "Cancel original profiles" is pressed.
                const int i = barra.indice("r8");
                const bool cancelar = i != 0 && barra.valor(i);
                if (chave == "r10") pedirParametrosCONCPF(estadoProprio, cancelar);
                else combinarPerfisSelecionados(estadoProprio, chave == "r1" ? 0 : chave == "r3" ? 1 : 2, cancelar);
                redesenharEsboco();
            } else if (executarMenuAtributos(estadoProprio, chave)) {
                redesenharEsboco();
            } else {
                reportarErro(mensagemNaoHabilitada, dica, "", "", true);
            }
            break;
        case 6:
            executarComandoMacro(estadoProprio, chave);
            break;
        case 10:
            executarBotaoModificar(*this, chave);
            redesenharEsboco();
            break;
        case 1:
            executarBotaoCroqui(estadoProprio, chave);
            break;
        case 7:
            if (!executarBotaoCota(*this, chave)) reportarErro(mensagemNaoHabilitada, dica, "", "", true);
            break;
        case 3:
            executarMenuFormas(estadoProprio, chave);
            redesenharEsboco();
            break;
        case 2:
            if (!executarMenuPerfis(estadoProprio, chave)) reportarErro(mensagemNaoHabilitada, dica, "", "", true);
            // The bank and the relief draw what they change themselves.
            else if (chave != "r10" && chave != "r4") redesenharEsboco();
            break;
        case 14:
            if (!executarMenuBancoPerfis(estadoProprio, chave)) reportarErro(mensagemNaoHabilitada, dica, "", "", true);
            break;
        default:
            // A group this window routes nothing of says so: a command
            // never passes as done when nothing ran.
            reportarErro(mensagemNaoHabilitada, dica, "", "", true);
            break;
    }
    // The repeated parametric part keeps its button pressed.
    if (grupo == 14 && chave == "r15") soltar = false;
    if (soltar) {
        if (botao) barra.definirValor(botao, false);
    }
    for (int painel = 1; painel <= 3; ++painel) janela.definirTextoStatus(painel, "");
    if (!anuncioDoComando().empty()) janela.definirTextoStatus(1, anuncioDoComando());
    anuncioDoComando().clear();
    return soltar;
}

void JanelaPrincipal::menuEscolhido(int32_t item) {
    auto achado = linhaDoItem_.find(item);
    if (achado == linhaDoItem_.end()) {
        for (int i = 1; i <= 8; ++i)
            if (itensRecentes_[static_cast<size_t>(i)] == item) mnuRecentFileClick(i);
        return;
    }
    const auto& [secao, numero] = achado->second;
    const std::string chave = "r" + std::to_string(numero);
    if (secao == "FIM") {
        fimClick();
    } else if (secao == "ARQ") {
        arquivoClick(chave);
    } else if (secao == "HELP") {
        abrirManual(1, "");
    } else if (secao == "SIST") {
        if (numero == 1) reprocessarPrograma();
        else if (numero == 2) mostrarConfiguracao();
        else if (numero == 3) showPrint();
        else reportarErro(mensagemNaoHabilitada, janela.legendaMenu(item), "", "", true);
    } else if (secao == "G1" && numero == 6) {
        mostrarBancoPerfis();
    } else if (secao == "G1" && numero == 8) {
        // The calculator for the user's own sums: what it gives is not used.
        pedirValorCalculadora("", "INFO");
    } else if (secao == "DXF2" && trocarDesenho(numero)) {
        redesenharEsboco();
    } else if (secao == "DXF0") {
        // The drawing-program export: every visible profile of the current
        // layer, or the profiles picked on the sketch.
        exportarDesenhoCADIN(numero == 2);
    } else if (secao == "OPF" && numero == 8) {
        plataforma::BarraFerramentas& barra = tb(5);
        if (const int i = barra.indice(chave)) {
            barra.definirValor(i, !janela.menuMarcado(item));
            executarFuncaoDoBotao(5, chave);
        }
    } else if (secao == "RDS") {
        plataforma::BarraFerramentas& barra = tb(21);
        if (const int i = barra.indice(chave)) {
            barra.definirValor(i, !janela.menuMarcado(item));
            executarFuncaoDoBotao(21, chave);
        }
    } else if (const int32_t grupo = grupoDaSecao(secao, numero); grupo > 0 && tb(grupo).indice(chave)) {
        executarFuncaoDoBotao(grupo, chave);
    } else if (!janela.itensMenu(item).empty()) {
        // A sub-menu head.
    } else {
        reportarErro(mensagemNaoHabilitada, janela.legendaMenu(item), "", "", true);
    }
    atualizarAposComando();
}

void JanelaPrincipal::dimensionarBarrasFerramentas() {
    // A group bar wider than the drawing area over which it opens takes more
    // rows: as many as its labelled buttons need to stay within the area.
    const int disponivel = janela.superficie().largura();
    for (int32_t v : indicesBarras) {
        if (v == 0 || v == 20 || v == 8) continue;
        plataforma::BarraFerramentas& barra = tb(v);
        // The modify palette is a compact block of four rows of four.
        const int primeira = v == 10 ? 4 : 1;
        barra.definirLinhas(primeira);
        const int largura = barra.largura();
        if (disponivel <= 0 || largura <= disponivel) continue;
        int linhas = primeira + 1;
        for (; linhas < 8; ++linhas) {
            barra.definirLinhas(linhas);
            if (barra.largura() <= disponivel) break;
        }
        barra.definirLinhas(linhas);
    }
}

void JanelaPrincipal::ajustarBarrasFerramentas() {
    plataforma::BarraFerramentas& grupos = tb(0);
    for (int i = 1; i <= grupos.contar(); ++i) {
        const int32_t k = static_cast<int32_t>(lerValorAposNome(grupos.chave(i)));
        if (k == 0 || !janela.existeBarra(k) || k == 20 || k == 8) continue;
        tb(k).mover(2, grupos.topoBotao(i) - grupos.topoBotao(1));
        tb(k).definirVisivel(false);
    }
}

void JanelaPrincipal::formResize() {
    if (esconderAbertura) esconderAbertura();
    if (janela.estado() != 1) {
        dimensionarBarrasFerramentas();
        ajustarBarrasFerramentas();
        // The sketch goes back to its starting window.
        ampliarJanela(-160, -120, 160, 120);
        mostrarTree(PainelArvore::comoBotao);
        if (contextoDesenho().superficie && contextoDesenho().superficie == superficieEsboco_.get()) redesenhar();
    }
}

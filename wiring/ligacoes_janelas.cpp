// The windows' answers to the hooks of the floors below: dialogs, picks, the
// calculator, the variables window, the recent files and the ISO listing.
#include "wiring/ligacoes_janelas.h"

#include "platform/widgets/interacao_janelas.h"

#include "windows/app/main/arquivos_recentes.h"
#include "windows/app/calculator/calculadora.h"
#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "windows/app/dialogs/janela_variaveis.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/editor/listagem_iso.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/simulation/janela_simulacao_ogl.h"
#include "windows/app/simulation/simulacao_ogl.h"
#include "language/interrupcao.h"
#include "drawing/imagem_fundo.h"
#include "statements/technology/executor_tecnologia.h"
#include "kernel/geometry/servicos_geometria.h"
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <vector>
#include "kernel/geometry/conjuntos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/geometry/servicos_geometria.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/tolerancias.h"
#include "language/expressoes.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/variaveis.h"
#include "model/angulos.h"
#include "model/documento.h"
#include "model/parametros_sistema.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/widgets/janela_abas.h"
#include "windows/app/calculator/janela_calculadora.h"
#include "windows/app/dialogs/painel_parametros.h"
#include "platform/roteiro.h"
#include "statements/geometry/entrada_pontos.h"
#include "statements/output/escritor_iso.h"
#include "statements/output/linhas_iso.h"
#include "statements/profiles/inversao.h"
#include "statements/settings/arquivo_configuracao.h"
#include "statements/settings/arquivo_maquinas.h"
#include "statements/settings/tabela_maquinas.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "windows/app/technology/aba_tecnologia.h"
#include "windows/app/main/ambiente.h"
#include "windows/app/main/info_elemento.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/sketch/paleta_hachura.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/app/dialogs/valores_elementos.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/janela_texto.h"
#include "windows/editor/texto_programa.h"
#include "statements/display/camadas_arvore.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/redesenho.h"
#include "windows/view/selecao.h"

void ligarListagemISO() { servicosSaidaNC::mostrarListagemISO = abrirListagemISO; }

void ligarJanelaVariaveis() {
    // The window writes edited values back into their bracket lines of the
    // program through the editor and runs it again.
    servicosVariaveis::substituirLinhaDoPrograma = [](int32_t numero, const std::string& texto) {
        std::string novo = texto;
        substituirLinhaNoEditor(numero, novo, true);
    };
    servicosVariaveis::executarPrograma = [] { executarPrograma(-1, true); };
    servicosVariaveis::janelaVariaveis = [](std::vector<std::vector<std::string>>& grade) {
        // Without the main window there is no one to ask: nothing changes.
        if (!janelaPrincipalExiste() && !plataforma::roteiro::ativo()) return false;
        return showVariaveis(grade);
    };
}

void ligarDialogoConfiguracao() {
    // A statement's settings window reaches the windows with nothing at hand: the one state.
    servicosGeometria::janelaParametros = [] { mostrarDialogoConfiguracao(estadoJanela()); };
}

void ligarCalculadora() {
    servicosExpressao::calculadora = [](const std::string& textoInicial, const std::string& titulo) {
        // Without the main window there is no one to ask: cancelled.
        if (!janelaPrincipalExiste() && !plataforma::roteiro::ativo()) return std::string();
        definirLegendaCalculadora(titulo);
        std::string texto = textoInicial;
        return showCalculadora(texto);
    };
}

void ligarSelecao() {
    servicosEntrada::ajustarXNaGrade = [](double x) { return arredondarXNaGrade(x); };
    servicosEntrada::ajustarYNaGrade = [](double y) { return arredondarYNaGrade(y); };
    // A statement's pick reaches the windows with no record at hand: these
    // hooks hand the pick request the window's one state.
    servicosConjuntos::pedirPonto = [](Elemento& ponto) {
        int32_t mascara = 1;
        if (pedirSelecao(estadoJanela(), mascara, ModoPrevia::nenhuma) < 0) return false;
        ponto = elementoAtual;
        return true;
    };
    servicosConjuntos::pedirConjunto = []() -> std::string {
        int32_t mascara = 32;
        if (pedirSelecao(estadoJanela(), mascara, ModoPrevia::nenhuma) < 1) return "";
        return referenciaSelecionada;
    };
    // The profile inversion picks one profile after another until a pick
    // gives nothing.
    servicosInversao::apontarReferencia = [](int32_t mascaraPedida) -> std::string {
        int32_t mascara = mascaraPedida;
        if (pedirSelecao(estadoJanela(), mascara, ModoPrevia::nenhuma) < 1) return "";
        return referenciaSelecionada;
    };
    servicosInversao::limparSelecao = [] {
        realceAtivo = 0;
        perfilRealcado = Perfil{};
        atualizarTela();
    };
    servicosConjuntos::mostrarMarcas = [](const std::vector<Elemento>& marcas) {
        perfilRealcado = Perfil{};
        perfilRealcado.elementos = marcas;
        perfilRealcado.elementos.emplace_back();
        perfilRealcado.elementosAtivos = static_cast<int32_t>(marcas.size());
        realceAtivo = marcas.empty() ? 0 : 1;
        atualizarTela();
    };
}

void ligarDialogoParametros() {
    // A statement's question reaches the windows with nothing at hand: the one state.
    servicosEntrada::perguntarParametros = [](const std::string& chave, std::vector<std::string>& respostas) {
        std::string k = chave, mascara;
        return mostrarDialogoParametros(estadoJanela(), k, respostas, 0, mascara);
    };
}

void ligarDialogosValores() {
    servicosEntrada::mostrarDialogoXY = [](DialogoXY& dialogo) {
        // Without the main window there is no one to ask: cancelled.
        if (!janelaPrincipalExiste() && !plataforma::roteiro::ativo()) return;
        // A statement's question reaches the windows with nothing at hand: the one state.
        abrirDialogoXY(estadoJanela(), dialogo);
    };
    // The typed-coordinate buttons of the snap bar are released and disabled
    // while the entry shows, so the pick does not open it a second time.
    servicosEntrada::habilitarBotoesDigitacao = [](bool habilitar) {
        if (!janelaPrincipalExiste()) return;
        plataforma::BarraFerramentas& barra = janelaPrincipal().tb(8);
        for (const char* chave : {"r25", "r26"}) {
            const int i = barra.indice(chave);
            if (!i) continue;
            if (!habilitar) barra.definirValor(i, false);
            barra.definirHabilitado(i, habilitar);
        }
    };
}

// What the model asks of the main window; without the window there is nothing
// to show.
void ligarJanelaPrincipal() {
    servicosTecnologia::mostrarComandosSaidaNC = [](bool comandos, bool posProcessador) {
        if (janelaPrincipalExiste()) janelaPrincipal().mostrarComandosSaidaNCNoMenu(comandos, posProcessador);
    };
    servicosTecnologia::mostrarComandoOrigemCorte = [](bool habilitado) {
        if (janelaPrincipalExiste()) janelaPrincipal().mostrarComandoOrigemCorteNoMenu(habilitado);
    };
    servicosGeometria::checarRDS = [](const std::string& chave, bool ligar) {
        if (janelaPrincipalExiste()) janelaPrincipal().marcarExibicaoNaArvore(chave, ligar);
    };
    servicosGeometria::pressionarBotaoExibicao = [](const std::string& chaveBotao) {
        if (janelaPrincipalExiste()) janelaPrincipal().marcarBotaoExibicao(chaveBotao);
    };
    // Long work shows its progress on the 3D simulation window while that
    // window is shown, leaving the main window's display alone.
    servicosProgresso::barraSimulacaoOGL = [](int32_t percentual) {
        if (!janelaPrincipalExiste()) return false;
        if (!estadoSimulacao3D().simulacaoOGLAtiva || !janelaSimulacaoOGL().visivel()) return false;
        janelaSimulacaoOGL().definirProgresso(percentual);
        return true;
    };
}

void ligarInteracaoJanelas() { plataforma::definirInteracao(&plataforma::interacaoJanelas()); }

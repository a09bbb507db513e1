// Start-up of the system's tables and state.
#include "wiring/inicializacao.h"
#include "windows/app/main/ambiente.h"
#include "wiring/ligacoes_tecnologia.h"
#include "wiring/ligacoes_janelas.h"

#include <algorithm>

#include "windows/app/main/tabela_comandos.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/editor_programa.h"
#include "kernel/nucleo/tolerancias.h"
#include "language/consultas_geometricas.h"
#include "windows/editor/execucao_programa.h"
#include "windows/editor/listagem_iso.h"
#include "wiring/ligacao_instrucoes.h"
#include "wiring/ligacoes.h"
#include "vocabulary/palavras_chave.h"
#include "model/parametros_sistema.h"
#include "platform/arquivos.h"
#include "vocabulary/palavras_tecnologia.h"
#include "statements/profiles/comando_pf.h"
#include "statements/settings/arquivo_configuracao.h"
#include "statements/settings/tabela_maquinas.h"
#include "statements/technology/executor_tecnologia.h"
#include "statements/technology/arquivos_trabalho.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "wiring/nova_sessao.h"
#include "texts/texto.h"
#include "drawing/redesenho.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/printing/impressao_desenho.h"
#include "wiring/ligacoes_esboco.h"

namespace {

// The windows' part of the new-session reset, at its place in the reset.
void limparSessaoNasJanelas() {
    // A split point of the last program is no point of the next.
    elementosDestacados.clear();
    // Nor is the emphasis of its picks: left on, it would be drawn over the
    // next program, and Zoom All, which fits the emphasised picks while
    // there are any, would fit picks that are gone.
    realceAtivo = 0;
    perfilRealcado = Perfil{};
    // The printed drawing's title block is composed afresh for the new program.
    esquecerLegenda();
    // The status bar's line and the grid's values of a node of the last
    // program are not the next one's, even where it has a node of that name.
    if (janelaPrincipalExiste()) janelaPrincipal().esquecerNoMostrado();
    EstadoJanela& janela = estadoJanela();
    janela.barrAtual = 11;
    if (janela.montarTreeView) janela.montarTreeView();
}

}  // namespace

void definirCoresEFontes() {
    montarTabelaComandos();
    montarTabelaComandosCorte();
    restaurarAjustesPadrao();
}


void inicializarSistema() {
    montarTabelasELigacoes();
    // What the windows answer on top of it.
    ligarLinguagemAsJanelas();
    ligarEsboco();
    ligarListagemISO();
    servicosExecucao::limparSessao = iniciarNovaSessao;
    limparSessaoNaExibicao = limparSessaoNasJanelas;
    montarTabelaComandos();
    montarTabelaComandosCorte();
    iniciarPrimeiraSessao();
    // The sketch's pen and background colour are set by the main window once
    // this is done (definirCorFundoDesenho), so the settings' colour shows.
    // The dialog help index the parameter panel looks its keys up in.
    montarIndiceNomesComandos();
    // Still to come with their subsystems: the element cursor record and the
    // main window's caption.

    // The editor window loads its messages when it is first used; the name of
    // an untitled program is its message 3.
    editorPrograma();
    if (numMensagensEditor() == 0) iniciarMensagensEditor(idioma);
    ArquivosSessao& arquivos = arquivosSessao();
    arquivos.diretorio0 = plataforma::juntarCaminho(diretorioPROG, "");
    // A start without a program never takes over an untitled program that an
    // earlier session left with lines: its first stored line would replace them.
    arquivos.nomePROG = nomeSemNomeLivre(pastaProgramasSemNome());
    arquivos.colocarNomeESufixo();
    programaNaoCarregado = true;
}

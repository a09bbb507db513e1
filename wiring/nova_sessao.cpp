// The new-session reset.
#include "wiring/nova_sessao.h"

#include "kernel/geometry/formatacao.h"
#include "kernel/geometry/origens.h"
#include "kernel/nucleo/tolerancias.h"
#include "language/controle.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "language/servicos_janelas.h"
#include "language/sistema.h"
#include "statements/documents/folha_processo.h"
#include "statements/nesting/aplicacao.h"
#include "statements/nesting/banco_perfis.h"
#include "statements/nesting/colisoes.h"
#include "platform/arquivos.h"
#include "model/parametros_sistema.h"
#include "model/documento.h"
#include "platform/arquivos_numerados.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/estado_cl.h"
#include "texts/ini_sistema.h"
#include "model/imagem_fundo.h"

std::function<void()> limparSessaoNaExibicao;

// The steps of the reset, in their order.
void iniciarNovaSessao() {
    limparDocumento(documentoAtual);
    redesenharAposLinha = true;
    reiniciarPilhaBlocos();
    toleranciaCalculo = 0.0001;
    reiniciarImagemFundo();
    // The placing tools start from the plain part again and take the angle
    // step from the settings.
    estadoAplicacao.escalaAplicacao = 1;
    estadoAplicacao.anguloAplicacao = 0;
    estadoAplicacao.espelharXAplicacao = estadoAplicacao.espelharYAplicacao = 1;
    estadoAplicacao.passoAnguloAplicacao = 999999;
    estadoAplicacao.toleranciaColisao = 0.1;
    // The run rebuilds the process sheet from its PROC statements; the
    // deleted items stay for the whole session.
    itensProcesso.clear();

    // The point-set work file stays open between resets; it is closed and
    // deleted here so that the run starts without old sets, then every work
    // file is re-created and the NC output commands wait for CL output.
    plataforma::fecharArquivoNumerado(arquivoCONJUNTO);
    const std::string conjunto = plataforma::juntarCaminho(diretoriosSistema[3], "CONJUNTO");
    if (plataforma::existeArquivo(conjunto)) plataforma::removerArquivo(conjunto);
    iniciarArquivosTrabalho();
    habilitarComandosSaidaNC(false);
    limparLinhasISO();
    limparLeituraISO();
    interpretador.executandoSubprograma = false;

    estadoParada.abortado = false;
    estadoParada.jaPerguntou = false;
    if (limparSessaoNaExibicao) limparSessaoNaExibicao();

    parametrosSistema.fatorUnidade = 1;
    parametrosSistema.fatorRaioDiametro = 1;
    parametrosSistema.passoGradeX = 10;
    parametrosSistema.passoGradeY = 10;
    // The keys' steps follow the X grid step in both directions.
    estadoAplicacao.passoXAplicacao = estadoAplicacao.passoYAplicacao = parametrosSistema.passoGradeX;
    iniciarLog();
    profundidadeSaltoSE = 0;

    const std::string registroConjuntos = plataforma::juntarCaminho(diretoriosSistema[3], "RecordConj");
    if (plataforma::existeArquivo(registroConjuntos)) plataforma::removerArquivo(registroConjuntos);
    interpretador.separadorGravado = false;
    // A program run names its own profile bank; the remnant and nesting banks
    // stay for the whole session.
    limparBanco(slotDoBanco(bancoCatalogo));
    arquivoBancoPerfis = "BAN_PF_P.KGF";
}

void limparDocumento(Documento& documento) {
    casasDecimais = 3;
    interpretador.numeroLinhaAtual = 0;
    linhaCorrente.linhaDefinicao = 0;
    // Every table of the record, the program lines and the layer state go back
    // to their cleared form at once, tables added to the record later included
    // (the variables among them): the record's defaults are the cleared state.
    documento = Documento{};
    // What the placing test kept of the placements goes with them.
    if (&documento == &documentoAtual) esquecerPecasEncaixadas();
    // The absolute origin is named from the keyword cells. The origin table
    // routine works on the document record itself.
    if (&documento == &documentoAtual) iniciarTabelaOrigens();
    interpretador.comandoAtual.clear();
    if (&documento == &documentoAtual) cotaAtual = Cota{};
}

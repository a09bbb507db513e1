// Start-up of the system's tables and state.
#include "wiring/inicializacao.h"

#include <algorithm>

#include "app/tabela_comandos.h"
#include "editor/arquivos_sistema.h"
#include "editor/editor_programa.h"
#include "geometry/nucleo/tolerancias.h"
#include "language/consultas_geometricas.h"
#include "editor/execucao_programa.h"
#include "editor/listagem_iso.h"
#include "wiring/ligacao_instrucoes.h"
#include "wiring/ligacoes.h"
#include "language/vocabulary/palavras_chave.h"
#include "model/parametros_sistema.h"
#include "platform/arquivos.h"
#include "platform/dialogos_comuns.h"
#include "language/vocabulary/palavras_tecnologia.h"
#include "profiles/instrucoes/comando_pf.h"
#include "settings/arquivo_configuracao.h"
#include "settings/arquivo_maquinas.h"
#include "settings/tabela_maquinas.h"
#include "technology/executor_tecnologia.h"
#include "technology/arquivos_trabalho.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "wiring/nova_sessao.h"
#include "texts/texto.h"
#include "view/caneta.h"
#include "view/desenho.h"
#include "view/ligacoes_esboco.h"

namespace {

// The cutting routines' working marks go on the sketch over the picture shown
// (automatic redraw off), so that the next redraw takes them away.
void ligarTecnologiaAoEsboco() {
    servicosTecnologia::desenharMarcasCorte = [](std::span<const Elemento> elementos, int32_t cor) {
        plataforma::Superficie* superficie = superficieDesenho;
        if (superficie == nullptr || elementos.empty()) return;
        const bool automatico = superficie->autoRedraw();
        const int32_t corAnterior = corCaneta, estiloAnterior = estiloCaneta;
        superficie->definirAutoRedraw(false);
        Perfil marcas;
        marcas.elementos.assign(elementos.begin(), elementos.end());
        marcas.numElementos = static_cast<int32_t>(elementos.size());
        corCaneta = cor;
        estiloCaneta = 0;
        aplicarCaneta(1);
        desenharPercurso(marcas);
        corCaneta = corAnterior;
        estiloCaneta = estiloAnterior;
        aplicarCaneta(1);
        superficie->definirAutoRedraw(automatico);
    };
}

}  // namespace

void iniciarArquivoSistema() {
    lerIniSistema();
    carregarMensagensPorIdioma();
}

void definirCoresEFontes() {
    montarTabelaComandos();
    montarTabelaComandosCorte();
    restaurarAjustesPadrao();
}

void restaurarAjustesPadrao() {
    // The settings record keeps the unit, radius/diameter factors and grid
    // steps, which belong to the new-session reset.
    ParametrosSistema& p = parametrosSistema;
    const ParametrosSistema padrao;
    p.coresSistema = padrao.coresSistema;
    p.largurasSistema = padrao.largurasSistema;
    p.coresLayers = padrao.coresLayers;
    p.coresEdicao = padrao.coresEdicao;
    p.largurasEdicao = padrao.largurasEdicao;
    p.fonteTexto = padrao.fonteTexto;
    p.estiloCota = padrao.estiloCota;
    // The default face may not be installed here: the texts and the font
    // boxes take the face the system draws with instead.
    p.fonteTexto.nome = plataforma::fonteInstalada(p.fonteTexto.nome);
    p.estiloCota.nome = plataforma::fonteInstalada(p.estiloCota.nome);
    toleranciaGeometrica = padrao.toleranciaGeometrica;
    toleranciaSistema = 0.01;
    definirMaquinasPadrao();
}

void inicializarSistema() {
    montarTabelaPalavrasChave();
    restaurarManipuladores();
    ligarLinguagemAsJanelas();
    ligarLinguagemAGeometria();
    ligarConsultasGeometricas();
    ligarEsboco();
    montarTabelaPalavrasTecnologia();
    ligarTecnologia();
    ligarTecnologiaAoEsboco();
    ligarListagemISO();
    // Last of re-creating the CL work files the machine table is read again,
    // so that a run starts from the machine file, not from unsaved edits.
    servicosTecnologia::lerMaquinas = lerMaquinas;
    carregarMensagensCortePorIdioma();
    definirCoresEFontes();
    iniciarNovaSessao();
    // Still to come with their subsystems, before the settings file: the
    // sketch's background colour.
    lerArquivoConfiguracao();
    // Still to come with their subsystems: the element cursor record, the
    // main window's caption and the index of statement names.

    // The editor window loads its messages when it is first used; the name of
    // an untitled program is its message 3.
    frmEditor();
    if (numMensagensEditor() == 0) iniciarMensagensEditor(idioma);
    FrmFiles& arquivos = frmFiles();
    arquivos.diretorio0 = plataforma::juntarCaminho(diretorioPROG, "");
    // A start without a program never takes over an untitled program that an
    // earlier session left with lines: its first stored line would replace them.
    arquivos.nomePROG = nomeSemNomeLivre(arquivos.diretorio0);
    arquivos.colocarNomeESufixo();
    programaNaoCarregado = -1;
}

// Start-up of the system's tables and state.
#include "texts/inicializacao.h"

#include <algorithm>

#include "app/tabela_comandos.h"
#include "editor/arquivos_sistema.h"
#include "editor/editor_programa.h"
#include "geometry/tolerancias.h"
#include "language/consultas_geometricas.h"
#include "language/execucao_programa.h"
#include "language/ligacoes.h"
#include "language/palavras_chave.h"
#include "settings/parametros_sistema.h"
#include "technology/palavras_tecnologia.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "texts/nova_sessao.h"
#include "texts/texto.h"
#include "view/ligacoes_esboco.h"

void iniciarArquivoSistema() {
    lerIniSistema();
    carregarMensagensPorIdioma();
}

void definirCoresEFontes() {
    montarTabelaComandos();
    montarTabelaComandosCorte();
    // Entries 0..12 take the default colours; the others keep theirs.
    const ParametrosSistema padrao;
    std::copy_n(padrao.coresSistema.begin(), 13, parametrosSistema.coresSistema.begin());
    parametrosSistema.fonteTexto.nome = "Verdana";
    parametrosSistema.fonteTexto.altura = 3.5;
    parametrosSistema.estiloCota = EstiloCota{};
    toleranciaGeometrica = 0.0001;
    parametrosSistema.largurasSistema = ParametrosSistema{}.largurasSistema;
    parametrosSistema.coresLayers = ParametrosSistema{}.coresLayers;
    // Still to come with its subsystem: the system tolerance of the settings.
}

void inicializarSistema() {
    montarTabelaPalavrasChave();
    ligarLinguagemAGeometria();
    ligarConsultasGeometricas();
    ligarEsboco();
    montarTabelaPalavrasTecnologia();
    carregarMensagensCortePorIdioma();
    definirCoresEFontes();
    iniciarNovaSessao();
    // Still to come with their subsystems: the sketch's background colour,
    // the edition settings file, the element cursor record, the main window's
    // caption and the index of statement names.

    // The editor window loads its messages when it is first used; the name of
    // an untitled program is its message 3.
    frmEditor();
    if (numMensagensEditor() == 0) iniciarMensagensEditor(idioma);
    FrmFiles& arquivos = frmFiles();
    arquivos.diretorio0 = diretorioPROG + "\\";
    arquivos.nomePROG = diretorioPROG + "\\" + aparar(obterMensagemEditor(3));
    arquivos.colocarNomeESufixo();
    programaNaoCarregado = -1;
}

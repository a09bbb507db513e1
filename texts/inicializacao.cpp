// Start-up of the system's tables and state.
#include "texts/inicializacao.h"

#include "app/tabela_comandos.h"
#include "editor/arquivos_sistema.h"
#include "editor/editor_programa.h"
#include "geometry/tolerancias.h"
#include "language/consultas_geometricas.h"
#include "language/execucao_programa.h"
#include "language/ligacoes.h"
#include "language/palavras_chave.h"
#include "settings/parametros_sistema.h"
#include "technology/arquivos_trabalho.h"
#include "technology/palavras_tecnologia.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "texts/nova_sessao.h"
#include "texts/texto.h"

void iniciarArquivoSistema() {
    lerIniSistema();
    carregarMensagensPorIdioma();
}

void definirCoresEFontes() {
    montarTabelaComandos();
    montarTabelaComandosCorte();
    auto& cores = parametrosSistema.coresSistema;
    cores[0] = corRGB(192, 192, 192);
    cores[1] = corRGB(255, 0, 0);
    cores[2] = corRGB(0, 96, 0);
    cores[3] = corRGB(0, 96, 0);
    cores[4] = corRGB(128, 0, 128);
    cores[5] = corRGB(0, 0, 128);
    cores[6] = corRGB(160, 160, 160);
    cores[7] = corRGB(128, 128, 128);
    cores[8] = corRGB(255, 255, 0);
    cores[9] = corRGB(128, 64, 0);
    cores[10] = corRGB(0, 0, 128);
    cores[11] = corRGB(128, 128, 128);
    cores[12] = corRGB(0, 255, 255);
    parametrosSistema.fonteTexto.nome = "Verdana";
    parametrosSistema.fonteTexto.altura = 3.5;
    parametrosSistema.estiloCota = EstiloCota{};
    toleranciaGeometrica = 0.0001;
    // Still to come with their subsystems: line widths, layer colours and the
    // system tolerance of the settings.
}

void inicializarSistema() {
    montarTabelaPalavrasChave();
    ligarLinguagemAGeometria();
    ligarConsultasGeometricas();
    montarTabelaPalavrasTecnologia();
    ligarTecnologia();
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

// A program run with no window.
#include "wiring/sem_janelas.h"

#include "kernel/geometry/elementos.h"
#include "language/carga_programa.h"
#include "language/execucao_linhas.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "language/servicos_janelas.h"
#include "model/documento.h"
#include "model/vistas.h"
#include "platform/texto_rico.h"
#include "statements/technology/arquivos_trabalho.h"
#include "texts/erros.h"
#include "wiring/inicializacao.h"
#include "wiring/nova_sessao.h"

CodigoMensagem executarProgramaSemJanelas(const std::string& arquivo) {
    if (linhaCorrente.executandoPrograma) return 0;
    // An error thrown through the run (the end statement ends the program
    // so) must not leave a run in progress: every later run would return.
    struct FimDaExecucao {
        ~FimDaExecucao() { linhaCorrente.executandoPrograma = false; }
    } fimDaExecucao;
    linhaCorrente.executandoPrograma = true;
    estadoParada.abortado = false;
    estadoParada.jaPerguntou = false;
    manterVista = false;
    // The session's program is the file run: the statements name it in what
    // they write (the desktop's file dialog keeps its own names).
    nomesSessaoSemJanelas.programa = arquivo;
    iniciarNovaSessao();
    iniciarArquivosTrabalho();
    // The program's lines keep the loaded text themselves; no editor holds it.
    plataforma::TextoRico texto;
    CodigoMensagem resultado = 0;
    if (carregarPrograma(arquivo, documentoAtual.programa, texto) != 0) {
        reportarErro(607, arquivo, "", "", true);
        resultado = 607;
    } else {
        documentoAtual.layersVisiveis = 1;
        resultado = executarLinhasPrograma(0);
    }
    if (servicosEsboco::atualizarArvoreLayers) servicosEsboco::atualizarArvoreLayers(-1);
    apagarElementosDaLinha(0);
    linhaCorrente.executandoPrograma = false;
    ocultarProgresso();
    manterVista = true;
    if (servicosEsboco::redesenhar) servicosEsboco::redesenhar();
    return resultado;
}

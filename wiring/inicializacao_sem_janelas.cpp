// The start-up's part without windows: the tables, the statement families,
// the hooks whose answers lie below the windows, and the answers a program
// without windows gives where a window would show or ask. It includes no
// window, so a program that starts only this part links no window.
#include "wiring/inicializacao.h"

#include <string>

#include "kernel/geometry/diario_alteracoes.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/servicos_janelas.h"
#include "statements/display/arvore_documento.h"
#include "statements/display/camadas_arvore.h"
#include "statements/display/visibilidade.h"
#include "statements/exchange/leitor_dxf.h"
#include "statements/output/fim_cl.h"
#include "statements/profiles/encadeamento_perfis.h"
#include "statements/settings/arquivo_configuracao.h"
#include "statements/settings/arquivo_maquinas.h"
#include "statements/settings/tabela_maquinas.h"
#include "statements/technology/executor_tecnologia.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "texts/nomes_programa.h"
#include "vocabulary/palavras_chave.h"
#include "vocabulary/palavras_tecnologia.h"
#include "wiring/ligacao_instrucoes.h"
#include "wiring/ligacao_textos.h"
#include "wiring/ligacoes.h"
#include "wiring/ligacoes_tecnologia.h"
#include "wiring/nova_sessao.h"
#include "statements/language/registro_instrucoes.h"
#include "statements/documents/registro_instrucoes.h"
#include "statements/exchange/registro_instrucoes.h"
#include "statements/geometry/registro_instrucoes.h"
#include "statements/nesting/registro_instrucoes.h"
#include "statements/profiles/registro_instrucoes.h"
#include "statements/technology/registro_instrucoes.h"
#include "statements/display/registro_instrucoes.h"
#include "language/despacho.h"
#include "wiring/ligacoes_desenho.h"

NomesSessaoSemJanelas nomesSessaoSemJanelas;

// The statement table as the program starts: every statement family
// registers its handlers, here and nowhere else; the interpreter's own
// statements are in the table already.
void restaurarManipuladores() {
    esvaziarTabelaInstrucoes();
    registrarInstrucoesGeometria();
    registrarInstrucoesPerfis();
    registrarInstrucoesEncaixe();
    registrarInstrucoesIntercambio();
    registrarInstrucoesLinguagem();
    registrarInstrucoesDocumentos();
    registrarInstrucoesTecnologia();
    registrarInstrucoesExibicao();
}

void ligarArvoreDocumento() {
    servicosEsboco::atualizarArvoreLayers = [](int32_t layer) { atualizarCamadasNaArvore(layer); };
    // The visibility rules read the tree's checks: what the line stored so
    // far gets its nodes first.
    servicosGeometria::elementoVisivel = [](const Elemento& e) {
        publicarAlteracoes();
        return testarElementoVisivel(e);
    };
    servicosGeometria::perfilVisivel = [](const Perfil& p) {
        publicarAlteracoes();
        return testarPerfilVisivel(p);
    };
    // Each published line's changes reach the document tree while there is
    // one to show them (the run's own, or the main window's), so that a run
    // without any tree records no change at all.
    observarAlteracoes(aplicarAlteracoesNaArvore, [] { return arvoreDocumento != nullptr || arvoreDaJanela != nullptr; });
}

void iniciarArquivoSistema() {
    lerIniSistema();
    carregarMensagensPorIdioma();
    // The platform's own texts (why a program, a package or the manual
    // failed) come from the table just loaded.
    ligarTextosPlataforma();
}

void montarTabelasELigacoes() {
    montarTabelaPalavrasChave();
    restaurarManipuladores();
    ligarLinguagemAGeometria();
    montarTabelaPalavrasTecnologia();
    ligarTecnologia();
    carregarMensagensCortePorIdioma();
}

void iniciarPrimeiraSessao() {
    restaurarAjustesPadrao();
    iniciarNovaSessao();
    lerArquivoConfiguracao();
}

void inicializarSistemaSemJanelas() {
    montarTabelasELigacoes();
    ligarArvoreDocumento();
    // The drawing as on the desktop: without a surface a redraw draws
    // nothing (what the line stored so far still reaches the tree at the
    // moment a redraw would have read it), and a fit works the view out from
    // the drawing's extents.
    ligarDesenho();
    // The session's file names, which the statements name in what they write.
    servicosJanelas::nomePrograma = [] { return nomesSessaoSemJanelas.programa; };
    servicosJanelas::nomeDesenho = [] { return nomesSessaoSemJanelas.desenho; };
    servicosSaidaNC::nomeArquivoDialogo = [] { return nomesSessaoSemJanelas.respostaDialogo; };
    servicosDXF::desenhoLido = [](const std::string& arquivo) { nomesSessaoSemJanelas.desenho = arquivo; };
    // GPF: the drawing just read, cleaned up and chained into profiles, with
    // no window to press keys on or to pick in.
    gerarPerfisDaGeometriaDXF = [] {
        JanelaDefinicaoPerfil semJanela;
        return encadearGeometriaImportada(semJanela);
    };
    // The run's own tree, when it keeps one, starts again with each session.
    limparSessaoNaExibicao = [] {
        if (arvoreDocumento) zerarArvoreDocumento(*arvoreDocumento);
    };
    iniciarPrimeiraSessao();
    // The untitled program a start without a program names, as the editor
    // names it; it is also the file name the NC output takes until a file
    // dialog answers.
    if (numMensagensEditor() == 0) iniciarMensagensEditor(idioma);
    nomesSessaoSemJanelas.programa = nomeSemNomeLivre(pastaProgramasSemNome());
    nomesSessaoSemJanelas.respostaDialogo = nomesSessaoSemJanelas.programa;
}

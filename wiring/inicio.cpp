// The start of the program.
#include "wiring/inicio.h"
#include "wiring/ligacoes_janelas.h"

#include "windows/app/main/arquivos_recentes.h"
#include "windows/app/main/janela_principal.h"
#include "windows/editor/arquivos_sistema.h"
#include "platform/widgets/aplicacao.h"
#include "platform/arquivos.h"
#include "platform/widgets/inicio_programa.h"
#include "statements/documents/plano_montagem.h"
#include "statements/settings/arquivo_maquinas.h"
#include "texts/ini_sistema.h"
#include "wiring/inicializacao.h"
#include "texts/listas.h"

int idiomaDoCodigo(const std::string& codigo) {
    if (codigo == "pt") return 0;
    if (codigo == "it") return 1;
    if (codigo == "es") return 3;
    return 2;
}

bool prepararPrimeiroInicio() {
    const std::string windows = plataforma::diretorioWindows();
    const std::string ini = windows + nomeIniSistema;
    if (plataforma::existeArquivo(ini)) return false;
    const std::string dados = plataforma::diretorioDadosUsuario();
    const std::string instalacao = dados + "/orvane";
    // Each level once: the data folder may itself be missing on a new account.
    for (const std::string& pasta : {windows.substr(0, windows.size() - 1), dados, instalacao,
                                     instalacao + "/" + nomeEdicao}) {
        std::string parcial;
        for (size_t i = 1; i <= pasta.size(); ++i) {
            if (i == pasta.size() || pasta[i] == '/') {
                parcial = pasta.substr(0, i);
                if (!plataforma::existePasta(parcial)) plataforma::criarPasta(parcial);
            }
        }
    }
    const int idioma = idiomaDoCodigo(plataforma::idiomaDoUsuario());
    const std::string conteudo = "DRIVE =\nLANGUAGE = " + std::to_string(idioma) +
                                 "        ; 0 Portuguese, 1 Italian, 2 English, 3 Spanish\nORVANE = " + instalacao +
                                 "\n";
    return plataforma::gravarArquivoAtomico(ini, conteudo);
}

std::string montarLinhaComando(int argc, char** argv) {
    std::string linha;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) linha += ' ';
        linha += argv[i];
    }
    return linha;
}

void iniciarJanelas(const std::string& linhaComando, plataforma::JanelaAbertura* abertura, bool primeiroInicio) {
    JanelaPrincipal& principal = janelaPrincipal();
    principal.janela.definirIcone("");
    if (abertura) {
        principal.esconderAbertura = [abertura] {
            if (abertura->visivel()) abertura->esconder();
        };
        // The splash counts the tables' rows as they load, for as long as
        // the start-up lasts.
        tiqueCarregamento = [abertura] { abertura->tique(); };
    }
    principal.prepararSuperficie();
    inicializarSistema();
    principal.prepararVisual(linhaComando);
    // A new installation gets example machines to start from, written once
    // the cutting messages of its language are there.
    // and a set-up plan template of its own, in the same language.
    if (primeiroInicio) {
        instalarMaquinasExemplo();
        instalarModeloPlano();
    }
    principal.entregarInicio();
    // The splash lives only as long as the start-up, and the pointer is the
    // main window's from here on.
    principal.esconderAbertura = nullptr;
    tiqueCarregamento = nullptr;
    if (abertura) abertura->entregarPonteiro();
}

int iniciarOrvane(int argc, char** argv) {
    plataforma::iniciarAplicacao(argc, argv);
    ligarInteracaoJanelas();
    // A second instance of the same installation (the same Windows folder)
    // ends at once, before any window or message.
    if (!plataforma::garantirInstanciaUnica(plataforma::diretorioWindows() + "orvane.lock")) {
        plataforma::finalizarAplicacao();
        return 0;
    }
    const bool primeiroInicio = prepararPrimeiroInicio();
    plataforma::JanelaAbertura splash;
    splash.mostrar();
    iniciarArquivoSistema();
    // Qt's own dialogs, buttons and menus speak the language LANGUAGE names,
    // as the program's tables do (English where the system lacks Qt's).
    plataforma::traduzirTextosQt(localDoIdioma(idioma));
    const char* endereco = idioma == 1 ? "www.orvane.example/it" : idioma == 3 ? "www.orvane.example/es"
                                                                               : "www.orvane.example";
    splash.definirTextos(std::string(idioma == 0 ? "Zezar or irador" : "Cut") + " 2008", "20 / 05 / 2008", endereco);
    const std::string linha = montarLinhaComando(argc, argv);
    plataforma::aoIniciarLaco([linha, &splash, primeiroInicio] { iniciarJanelas(linha, &splash, primeiroInicio); });
    const int codigo = plataforma::executarLacoEventos();
    // Windows go before the application object, never at static destruction.
    destruirJanelaPrincipal();
    plataforma::finalizarAplicacao();
    return codigo;
}

// The connection of the line interpreter's entry points to the statement
// handlers of every subsystem: the one place that knows them all.
#include "wiring/ligacao_instrucoes.h"
#include "wiring/ligacoes_encaixe.h"
#include "wiring/ligacoes_janelas.h"

#include <string>
#include <vector>

#include "windows/app/main/ambiente.h"
#include "windows/app/calculator/calculadora.h"
#include "windows/app/dialogs/dialogo_configuracao.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "windows/app/dialogs/janela_variaveis.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/sketch/definicao_perfil.h"
#include "windows/editor/arquivos_sistema.h"
#include "platform/widgets/caixas.h"
#include "windows/editor/texto_programa.h"
#include "statements/documents/folha_processo.h"
#include "statements/exchange/leitor_dxf.h"
#include "statements/exchange/cotas.h"
#include "statements/exchange/detalhes.h"
#include "statements/exchange/instrucao_dxf.h"
#include "statements/exchange/perfil_dxf.h"
#include "statements/geometry/instrucao_conjunto.h"
#include "statements/geometry/instrucoes_geometria.h"
#include "statements/geometry/operacoes_elementos.h"
#include "statements/geometry/instrucao_origem.h"
#include "windows/app/main/info_elemento.h"
#include "windows/app/main/janela_principal.h"
#include "statements/geometry/entrada_pontos.h"
#include "language/controle.h"
#include "language/despacho.h"
#include "language/exec.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "statements/language/camadas.h"
#include "language/macro.h"
#include "language/servicos_janelas.h"
#include "statements/nesting/banco_perfis.h"
#include "statements/nesting/repeticao.h"
#include "statements/output/fim_cl.h"
#include "statements/profiles/comando_pf.h"
#include "statements/profiles/pecas.h"
#include "statements/technology/arvore_tecnologia.h"
#include "statements/technology/executor_tecnologia.h"
#include "windows/view/camadas_esboco.h"
#include "windows/view/imagem_fundo.h"
#include "windows/view/redesenho.h"
#include "windows/view/visibilidade.h"
#include "windows/view/zoom.h"
#include "statements/nesting/sobra_chapa.h"
#include "statements/profiles/alivio.h"
#include "windows/view/comando_mostrar.h"
#include "windows/view/desenho_inteiro.h"

void restaurarManipuladores() {
    manipuladores = ManipuladoresInstrucao{};
    manipuladores.definirOrigem = [](LinhaPrograma& linha, int32_t) { return definirOrigem(linha); };
    manipuladores.definirPonto = [](LinhaPrograma& linha, int32_t) {
        std::string nome;
        return definirPonto(linha, nome);
    };
    manipuladores.definirReta = [](LinhaPrograma& linha, int32_t) {
        std::string nome;
        return definirReta(linha, nome);
    };
    manipuladores.definirCirculo = [](LinhaPrograma& linha, int32_t) {
        std::string nome;
        return definirCirculo(linha, nome);
    };
    manipuladores.executarCH = [](LinhaPrograma& linha, int32_t) { return executarCH(linha); };
    manipuladores.operarElementos = [](LinhaPrograma& linha, int32_t) { return operarElementos(linha); };
    manipuladores.definirTextoNumerado = [](LinhaPrograma& linha, int32_t) { return definirTextoNumerado(linha); };
    manipuladores.definirPecaOuSobra = [](LinhaPrograma& linha, int32_t) { return definirPecaOuSobra(linha); };
    ligarEncaixe();
    manipuladores.executarCONJ = [](LinhaPrograma& linha, int32_t) { return executarCONJ(linha); };
    manipuladores.executarComandoLayerAtual = [](LinhaPrograma& linha, int32_t) {
        return executarComandoLayerAtual(linha);
    };
    manipuladores.executarComandoMudarLayer = [](LinhaPrograma& linha, int32_t) {
        return executarComandoMudarLayer(linha);
    };
    manipuladores.executarComandoCopiar = [](LinhaPrograma& linha, int32_t) { return executarComandoCopiar(linha); };
    manipuladores.executarComandoDXF = [](LinhaPrograma& linha, int32_t) {
        return codigoFalhaDXF(executarComandoDXF(linha));
    };
    manipuladores.lerPerfilDXF = [](LinhaPrograma& linha, int32_t) { return lerPerfilDXF(linha.texto); };
    manipuladores.executarDET = [](LinhaPrograma& linha, int32_t) { return executarDET(linha); };
    manipuladores.interpretarComandoCota = [](LinhaPrograma& linha, int32_t) { return interpretarComandoCota(linha); };
    manipuladores.carregarBancoPorComando = carregarBancoPorComando;
    manipuladores.executarComandoAplicarPerfil = executarComandoAplicarPerfil;
    manipuladores.executarComandoPF = [](LinhaPrograma& linha, int32_t) { return executarComandoPF(linha); };
    manipuladores.lerItemProcesso = lerItemProcesso;
    manipuladores.executarTecnologia = [](LinhaPrograma& linha, int32_t modo) {
        return executarLinhaTecnologia(linha, modo);
    };
    manipuladores.executarControleMacro = [](LinhaPrograma& linha, int32_t) { return executarControleMacro(linha); };
    manipuladores.executarEXEC = [](LinhaPrograma& linha, int32_t) { return executarEXEC(linha); };
    manipuladores.executarProgramaExterno = [](LinhaPrograma& linha, int32_t) {
        return executarProgramaExterno(linha);
    };
    manipuladores.carregarImagemFundo = [](LinhaPrograma& linha, int32_t) { return carregarImagemFundo(linha); };
    manipuladores.executarOPAG = [](LinhaPrograma& linha, int32_t) { return executarOPAG(linha); };
    manipuladores.definirLayersVisiveis = [](LinhaPrograma& linha, int32_t) { return definirLayersVisiveis(linha); };
    manipuladores.executarALIVIO = [](LinhaPrograma& linha, int32_t) { return executarALIVIO(linha); };
    manipuladores.rodarRebaterSobra = [](LinhaPrograma& linha, int32_t) { return rodarRebaterSobra(linha); };
    manipuladores.executarZERO = [](LinhaPrograma& linha, int32_t) { return executarZERO(linha); };
    manipuladores.executarOBMP = [](LinhaPrograma& linha, int32_t) { return executarOBMP(linha); };
    manipuladores.executarWBMP = [](LinhaPrograma& linha, int32_t) { return executarWBMP(linha); };
    manipuladores.executarABMP = [](LinhaPrograma& linha, int32_t) { return executarABMP(linha); };
    manipuladores.executarComandoMostrar = [](LinhaPrograma& linha, int32_t) {
        return executarComandoMostrar(linha);
    };
    manipuladores.enquadrarTudo = [](LinhaPrograma&, int32_t) {
        enquadrarTudo();
        redesenhar();
        return 0;
    };
}

void ligarLinguagemAsJanelas() {
    ligarDialogoParametros();
    ligarDialogoConfiguracao();
    ligarSelecao();
    ligarCalculadora();
    ligarDialogosValores();
    ligarJanelaPrincipal();
    ligarJanelaVariaveis();
    servicosJanelas::acrescentarLinhaPrograma = [](const std::string& linha) { acrescentarLinhaPrograma(linha); };
    servicosJanelas::focarTeclado = [] {
        EstadoJanela& janela = estadoJanela();
        if (janela.txtTeclado.Visible) janela.txtTeclado.SetFocus();
    };
    servicosJanelas::recusarSomenteLeitura = [] { return recusarSomenteLeitura(); };
    servicosJanelas::nomePrograma = [] { return frmFiles().nomePROG; };
    servicosJanelas::nomeDesenho = [] { return frmFiles().nomeDXF; };
    servicosSaidaNC::nomeArquivoDialogo = [] { return frmFiles().nomeDoFile; };
    servicosSaidaNC::aguardarPrograma = [](int32_t& identificador) { return aguardarProcesso(identificador); };
    // The post-processors of the POS folder as a pop-up list at the pointer.
    servicosSaidaNC::escolherPosProcessador = [](const std::vector<std::string>& rotulos) {
        std::vector<plataforma::ItemMenuFlutuante> itens;
        for (size_t i = 0; i < rotulos.size(); ++i) itens.emplace_back(static_cast<int>(i + 1), rotulos[i]);
        return static_cast<int32_t>(plataforma::mostrarMenuFlutuante("", itens));
    };
    servicosJanelas::agruparGravacao = [](bool abrir) { abrir ? abrirGrupoGravacao() : fecharGrupoGravacao(); };
    servicosJanelas::salvarLinhasPendentes = [] { salvarLinhasPendentes(); };
    servicosJanelas::agruparTexto = [](bool abrir) { abrir ? abrirLoteTexto() : fecharLoteTexto(); };
    // The sketch's temporaries and emphasis, for the statements below it.
    servicosEntrada::apagarTemporarios = [] { apagarTemporarios(); };
    servicosOperacoes::destacarPonto = [](const Elemento& ponto) { destacarElemento(ponto); };
    // The timing comments write into the information grid of the main
    // window, when there is one.
    servicosEsboco::iniciarCronometro = [] {
        iniciarCronometro(janelaPrincipalExiste() ? &janelaPrincipal().janela.grade() : nullptr);
    };
    servicosEsboco::mostrarTempoDecorrido = [] {
        mostrarTempoDecorrido(janelaPrincipalExiste() ? &janelaPrincipal().janela.grade() : nullptr);
    };
    servicosDXF::desenhoLido = [](const std::string& arquivo) {
        frmFiles().nomeDXF = arquivo;
        frmFiles().SetDir("3");
    };
    // GPF: the drawing just read, cleaned up and chained into profiles.
    gerarPerfisDaGeometriaDXF = [] { return gerarPerfisDaGeometria(); };
}

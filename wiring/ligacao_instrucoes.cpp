// The connection of the language's hooks to the windows.
#include "wiring/ligacao_instrucoes.h"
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
#include "statements/exchange/leitor_dxf.h"
#include "statements/geometry/operacoes_elementos.h"
#include "windows/app/main/info_elemento.h"
#include "windows/app/main/janela_principal.h"
#include "statements/geometry/entrada_pontos.h"
#include "language/publicacao_linhas.h"
#include "language/servicos_janelas.h"
#include "statements/output/fim_cl.h"
#include "statements/technology/executor_tecnologia.h"
#include "drawing/redesenho.h"
#include "windows/view/temporarios.h"

void ligarLinguagemAsJanelas() {
    ligarDialogoParametros();
    ligarDialogoConfiguracao();
    ligarSelecao();
    ligarCalculadora();
    ligarDialogosValores();
    ligarJanelaPrincipal();
    ligarJanelaVariaveis();
    // Each stored line joins the editor's text and the program file.
    observarLinhasGravadas(acrescentarLinhaPrograma);
    servicosJanelas::focarTeclado = [] {
        EstadoJanela& janela = estadoJanela();
        if (janela.txtTeclado.Visible) janela.txtTeclado.SetFocus();
    };
    servicosJanelas::recusarGravacaoSomenteLeitura = [] { return recusarSomenteLeitura(); };
    servicosJanelas::nomePrograma = [] { return arquivosSessao().nomePROG; };
    servicosJanelas::nomeDesenho = [] { return arquivosSessao().nomeDXF; };
    servicosSaidaNC::nomeArquivoDialogo = [] { return arquivosSessao().nomeDoFile; };
    servicosSaidaNC::aguardarPrograma = [](int32_t& identificador) { return aguardarProcesso(identificador); };
    // The post-processors of the POS folder as a pop-up list at the pointer.
    servicosSaidaNC::escolherPosProcessador = [](const std::vector<std::string>& rotulos) {
        std::vector<plataforma::ItemMenuFlutuante> itens;
        for (size_t i = 0; i < rotulos.size(); ++i) itens.emplace_back(static_cast<int>(i + 1), rotulos[i]);
        return static_cast<int32_t>(plataforma::mostrarMenuFlutuante("", itens));
    };
    servicosJanelas::agruparGravacao = [](bool abrir) { abrir ? abrirGrupoGravacao() : fecharGrupoGravacao(); };
    servicosJanelas::gravarLinhasPendentes = [] { salvarLinhasPendentes(); };
    servicosJanelas::agruparTexto = [](bool abrir) { abrir ? abrirLoteTexto() : fecharLoteTexto(); };
    // The sketch's temporaries and emphasis, for the statements below it.
    servicosEntrada::limparTemporarios = [] { apagarTemporarios(); };
    servicosOperacoes::destacarPonto = [](const Elemento& ponto) { destacarElemento(ponto); };
    // The timing comments write into the information grid of the main
    // window, when there is one.
    servicosEsboco::iniciarCronometro = [] {
        iniciarCronometroNaGrade(janelaPrincipalExiste() ? &janelaPrincipal().janela.grade() : nullptr);
    };
    servicosEsboco::mostrarTempoDecorrido = [] {
        mostrarTempoNaGrade(janelaPrincipalExiste() ? &janelaPrincipal().janela.grade() : nullptr);
    };
    servicosDXF::desenhoLido = [](const std::string& arquivo) {
        arquivosSessao().nomeDXF = arquivo;
        arquivosSessao().SetDir("3");
    };
    // GPF: the drawing just read, cleaned up and chained into profiles.
    // The statement reaches the windows with nothing at hand: the one state.
    gerarPerfisDaGeometriaDXF = [] { return gerarPerfisDaGeometria(estadoJanela()); };
}

// The angle choice window and the remnant rotation that asks for it.
#include "windows/app/sketch/multipla_escolha.h"

#include "windows/app/dialogs/dialogos_valores.h"
#include "language/interpretador.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"
#include "windows/app/dialogs/janelas_valores.h"
#include "model/documento.h"
#include "platform/widgets/teclado.h"
#include "statements/technology/estado_cl.h"
#include "texts/erros.h"
#include "texts/texto.h"
#include "texts/codigo_mensagem.h"

std::string etiquetaMultiplaEscolha;

namespace {

constexpr ModoLinha modoGravar = ModoLinha::gravarComando;
constexpr CodigoMensagem mensagemPecaEncaixada{1900};

void aceitarEscolha() {
    // A zero angle, or a text that is no number, leaves the window open.
    if (lerNumeroInicial(janelaEscolhaAngulo().texto()) == 0) return;
    etiquetaMultiplaEscolha = "ok";
    janelaEscolhaAngulo().fechar();
}

void cancelar() {
    etiquetaMultiplaEscolha = "esc";
    janelaEscolhaAngulo().fechar();
}

}  // namespace

JanelaEscolha& janelaEscolhaAngulo() {
    static JanelaEscolha* janela = [] {
        auto* j = new JanelaEscolha;
        j->definirLegendaJanela(tituloSistema);
        j->definirTexto("180");
        for (const char* angulo : {"90", "180", "270"}) j->acrescentar(angulo);
        // A click without moving the mouse cancels.
        j->definirPonteiroNoEsc(10, 10);
        j->aoOk = aceitarEscolha;
        j->aoEsc = cancelar;
        j->aoTecla = [](int codigo) {
            if (codigo == plataforma::teclaEnter) aceitarEscolha();
            else if (codigo == plataforma::teclaEsc) cancelar();
        };
        return j;
    }();
    return *janela;
}

void pedirRotacaoEspelhamentoSobra(ComandoSobra comando) {
    // Parts already nested would be left off the turned sheet.
    if (documentoAtual.numEncaixes() != 0) {
        reportarErro(mensagemPecaEncaixada, "", "", "", true);
        return;
    }
    // Only a sheet from a profile or a remnant has an outline to turn.
    if (!estadoCorte.chapaDePerfil) return;
    if (comando == ComandoSobra::espelhar) {
        executarLinha(palavraChave(kw::REBATERSOBRA), modoGravar);
        return;
    }
    JanelaEscolha& j = janelaEscolhaAngulo();
    etiquetaMultiplaEscolha.clear();
    j.posicionar(posicaoAreaTrabalho());
    j.mostrarModal();
    if (etiquetaMultiplaEscolha == "ok") executarLinha(palavraChave(kw::RODARSOBRA) + " " + aparar(j.texto()), modoGravar);
}

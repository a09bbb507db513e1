// The text window's modes, modal showing and its OK and ESC commands.
#include "editor/janela_texto.h"

#include "geometry/formatacao.h"
#include "platform/caixas.h"
#include "model/parametros_sistema.h"
#include "platform/roteiro.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"

// Runs one shared text window through a cycle: preparar sets what the mode offers, mostrarModal
// shows it, and confirmar or cancelar closes it. Tag carries the mode in and the outcome out, so a
// caller reads it after the showing and prepares again before the next one.
FrmTexto& frmTexto() {
    static FrmTexto janela;
    return janela;
}

FrmTexto::FrmTexto() {
    Caption = obterMensagemGeral(0);
    // The callback holds `this`, which stays valid because the class cannot be copied.
    rtb.aoMudar = [this] { modificado = true; };
}

void FrmTexto::preparar(const std::string& modo) {
    Tag = modo;
    okVisivel = true;
    const std::string m = maiusculas(modo);
    if (m == "MOSTRARDIN") {
        menuArquivoVisivel = false;
        somenteLeitura = true;
        Caption = tituloSistema;
    } else if (m == "MACRO") {
        menuArquivoVisivel = true;
        somenteLeitura = false;
    } else if (m == "TEXTO") {
        menuArquivoVisivel = true;
        somenteLeitura = false;
        Caption = obterMensagemGeral(484);
    } else if (m == "EDITARLINHA") {
        menuArquivoVisivel = false;
        somenteLeitura = false;
        Caption = obterMensagemGeral(485);
    } else if (m == "MOSTRARLINHA") {
        menuArquivoVisivel = false;
        okVisivel = false;
        somenteLeitura = true;
        Caption = obterMensagemGeral(486);
    } else if (m == "APLICARTEXTO") {
        rtb.definirTexto("");
        // Must follow definirTexto, whose change notice sets modificado to true.
        modificado = false;
        menuArquivoVisivel = true;
        somenteLeitura = false;
        Caption = obterMensagemGeral(484);
        // A height the caller left (a non-zero one) survives; otherwise the
        // text takes the system's text height and text colour.
        if (lerNumeroInicial(txtAltura) == 0) {
            txtAltura = formatarNumero(parametrosSistema.fonteTexto.altura, "...9..");
            corTexto = static_cast<uint32_t>(parametrosSistema.coresSistema[9]);
        }
    }
}

void FrmTexto::mostrarModal() {
    Visible = true;
    // Kept before the scripted step can edit rtb, so that cancelar has the text to go back to.
    textoAtivacao_ = rtb.texto();
    if (!plataforma::roteiro::ativo()) {
        cancelar();
        return;
    }
    const plataforma::roteiro::Passo passo =
        plataforma::roteiro::consumir("texto", {"texto", Caption, rtb.texto(), 0, 0});
    if (passo.resposta == plataforma::respostaOk && okVisivel) confirmar();
    else cancelar();
}

void FrmTexto::confirmar() {
    Visible = false;
    Tag = "-1";
}

void FrmTexto::cancelar() {
    Tag = "0";
    // Restoring the text fires aoMudar, so modificado is cleared after it; in the other order ESC
    // would leave the text marked as changed.
    if (rtb.texto() != textoAtivacao_) rtb.definirTexto(textoAtivacao_);
    modificado = false;
    Visible = false;
}

// The text window's modes, modal showing and its OK and ESC commands.
#include "windows/editor/janela_texto.h"

#include "kernel/geometry/formatacao.h"
#include "platform/widgets/caixas.h"
#include "model/parametros_sistema.h"
#include "platform/widgets/aplicacao.h"
#include "platform/arquivos.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/widgets/janela_texto.h"
#include "platform/roteiro.h"
#include "texts/ini_sistema.h"
#include "texts/erros.h"
#include "texts/listas.h"
#include "texts/texto.h"

// Keeps one text window object whose state outlives its showings. A caller runs preparar to set
// what a mode offers, may then adjust the text, caption or salvarListagem, and calls mostrarModal,
// which runs the real window or takes one scripted step instead. Either way the showing ends in
// confirmar or cancelar, which record the outcome in confirmada and hide the window. The text
// lives in rtb, and the widget callbacks bring it up to date with lerDocumento before they act on
// it.
JanelaDeTexto& janelaDeTexto() {
    static JanelaDeTexto janela;
    return janela;
}

JanelaDeTexto::JanelaDeTexto() {
    Caption = obterMensagemGeral(0);
    rtb.aoMudar = [this] { modificado = true; };
}

void JanelaDeTexto::preparar(const std::string& modo) {
    this->modo = modo;
    // Reset for every mode because only MOSTRARLINHA turns it off and the object is reused.
    okVisivel = true;
    salvarListagem = nullptr;
    const std::string m = maiusculas(modo);
    if (m == "MOSTRARDIN") {
        menuArquivoVisivel = false;
        somenteLeitura = true;
        Caption = tituloSistema;
    } else if (m == "MACRO") {
        // Caption is not set here, so a macro showing keeps the one the caller or an earlier
        // preparation left.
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
        // Setting the text fires aoMudar, which raises modificado, so the flag has to be cleared
        // after this and not before.
        rtb.definirTexto("");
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

namespace {

// The window's widgets, made on the first unscripted showing.
plataforma::JanelaTexto& janelaTexto(JanelaDeTexto& dono) {
    // The initializer runs once, so the callbacks stay bound to the dono of the first call and the
    // window serves that object from then on.
    static plataforma::JanelaTexto* janela = [&dono] {
        auto* j = new plataforma::JanelaTexto(dono.rtb);
        // The typed text must reach rtb before cancelar, which compares it with the text at
        // activation. Visible is already false when fechar ends the modal showing, so mostrarModal
        // does not cancel a second time.
        j->aoEsc = [&dono, j] {
            j->lerDocumento();
            dono.cancelar();
            j->fechar();
        };
        // The height goes back to dono only on OK; after ESC txtAltura is what it was before the
        // showing.
        j->aoOk = [&dono, j] {
            j->lerDocumento();
            dono.txtAltura = j->altura();
            dono.corTexto = j->cor();
            dono.confirmar();
            j->fechar();
        };
        // Reading first means that a cancelled or failed load puts back what the user had typed,
        // not an older text.
        j->aoAbrir = [&dono, j] {
            j->lerDocumento();
            dono.abrirArquivoTexto();
            j->carregarDocumento();
        };
        j->aoSalvar = [&dono, j] {
            j->lerDocumento();
            dono.salvarArquivoTexto();
        };
        j->aoSalvarListagem = [&dono] {
            if (dono.salvarListagem) dono.salvarListagem();
        };
        // The colour dialog is preset from dono.corTexto, so the window's current colour is copied
        // there first; when the dialog is cancelled, definirCor sets that same colour again.
        j->aoClicarCor = [&dono, j] {
            dono.corTexto = j->cor();
            dono.escolherCorTexto();
            j->definirCor(dono.corTexto);
        };
        // Bit 0 of shift alone decides the direction: 1 and 3 search backwards, 0 and 2 forwards.
        j->aoF3 = [&dono, j](int shift) {
            j->lerDocumento();
            dono.procurarNovamente((shift & 1) != 0);
            j->mostrarSelecao();
        };
        return j;
    }();
    return *janela;
}

// What the mode shows, and its placement in pixels: large for listings and
// macros, half of that for texts, a low wide strip for one program line.
plataforma::JanelaTexto::Configuracao configuracaoDe(const JanelaDeTexto& t) {
    plataforma::JanelaTexto::Configuracao c;
    c.titulo = t.Caption;
    c.legendaEsc = obterMensagemGeral(819);
    c.legendaOk = obterMensagemGeral(820);
    c.legendaArquivo = obterMensagemGeral(731);
    c.legendaAbrir = obterMensagemGeral(735);
    c.legendaSalvar = obterMensagemGeral(736);
    c.okVisivel = t.okVisivel;
    c.menuArquivoVisivel = t.menuArquivoVisivel;
    c.somenteLeitura = t.somenteLeitura;
    if (t.salvarListagem) c.legendaSalvarListagem = obterMensagemGeral(CodigoMensagem{51, 5});
    const std::string modo = maiusculas(t.modo);
    if (modo == "APLICARTEXTO") {
        c.legendaCor = idioma == 0 ? "Cor" : "Color";
        c.legendaCor2 = obterMensagemGeral(1107);
        c.legendaAltura = obterMensagemGeral(1106);
    }
    c.x = 40;
    c.y = 60;
    if (modo == "EDITARLINHA" || modo == "MOSTRARLINHA") {
        c.largura = 1000, c.altura = 120, c.y = 600;
    } else if (modo == "TEXTO" || modo == "APLICARTEXTO") {
        c.largura = 500, c.altura = 320;
    } else {
        // An empty modo, as a closed showing leaves it, also lands here: 1000 by 640 at (40, 60).
        c.largura = 1000, c.altura = 640;
    }
    return c;
}

}  // namespace

void JanelaDeTexto::mostrarModal() {
    Visible = true;
    // Taken before the user or a scripted step can edit the text, because cancelar restores it on
    // every path below.
    textoAtivacao_ = rtb.texto();
    if (!plataforma::roteiro::ativo()) {
        if (!plataforma::aplicacaoIniciada()) {
            cancelar();
            return;
        }
        plataforma::JanelaTexto& j = janelaTexto(*this);
        j.configurar(configuracaoDe(*this));
        j.carregarDocumento();
        j.definirAltura(txtAltura);
        j.definirCor(corTexto);
        j.mostrarModal();
        // Closed by other means than ESC or OK (the application ending): as ESC.
        if (Visible) cancelar();
        return;
    }
    // The step is recorded with the text as shown. An OK answer counts only if the mode offers OK,
    // so MOSTRARLINHA ends as ESC whatever the script answers.
    const plataforma::roteiro::Passo passo =
        plataforma::roteiro::consumir("texto", {"texto", Caption, rtb.texto(), 0, 0});
    if (passo.resposta == plataforma::respostaOk && okVisivel) confirmar();
    else cancelar();
}

void JanelaDeTexto::definirLegenda(const std::string& legenda) {
    Caption = legenda;
    // The order of the tests matters: janelaTexto builds the widgets on first use, which must not
    // happen before the application has started.
    if (Visible && plataforma::aplicacaoIniciada() && janelaTexto(*this).aberto())
        janelaTexto(*this).definirTitulo(legenda);
}

void JanelaDeTexto::confirmar() {
    // modificado is left alone, so after OK the caller can still see whether the text changed.
    Visible = false;
    modo.clear();
    confirmada = true;
}

void JanelaDeTexto::cancelar() {
    modo.clear();
    confirmada = false;
    // Restoring the text raises modificado through aoMudar, hence the flag is cleared only
    // afterwards.
    if (rtb.texto() != textoAtivacao_) rtb.definirTexto(textoAtivacao_);
    modificado = false;
    Visible = false;
}

int32_t posicaoProcurarNovamente(const std::string& texto, int32_t inicio, int32_t tamanho, bool paraTras) {
    const auto n = static_cast<int32_t>(texto.size());
    // Rejects an empty selection and one reaching past the end, so substr below gets a valid
    // range.
    if (tamanho <= 0 || inicio < 0 || inicio + tamanho > n) return -1;
    const std::string procurado = texto.substr(static_cast<size_t>(inicio), static_cast<size_t>(tamanho));
    size_t achado = std::string::npos;
    if (!paraTras) {
        // Starting one character on allows overlapping matches: in "aaa" with "aa" selected at 0,
        // the result is 1.
        achado = texto.find(procurado, static_cast<size_t>(inicio) + 1);
    } else if (inicio > 1 && inicio - 1 - tamanho >= 0) {
        // rfind takes the highest start allowed, so a match ends by inicio - 1. In "abc abc" with
        // inicio 4 and tamanho 3 the limit is 0 and the result 0; the condition above keeps the
        // limit from going negative.
        achado = texto.rfind(procurado, static_cast<size_t>(inicio - 1 - tamanho));
    }
    return achado == std::string::npos ? -1 : static_cast<int32_t>(achado);
}

void JanelaDeTexto::procurarNovamente(bool paraTras) {
    const int32_t p = posicaoProcurarNovamente(rtb.texto(), rtb.selStart(), rtb.selLength(), paraTras);
    if (p < 0) return;
    // Kept before the start moves, so the new selection is as long as the old one whatever
    // definirSelStart does to the length.
    const int32_t tamanho = rtb.selLength();
    rtb.definirSelStart(p);
    rtb.definirSelLength(tamanho);
}

namespace {
std::string pastaEdicao() { return plataforma::juntarCaminho(diretoriosSistema[0], nomeEdicao); }
}  // namespace

void JanelaDeTexto::abrirArquivoTexto() {
    std::string nome;
    if (!plataforma::escolherArquivoComum(false, pastaEdicao(), nome)) return;
    int erro = rtb.carregarArquivo(nome, plataforma::formatoRtf);
    // Only a format error leads to the second try as plain text; an access error goes straight to
    // the report as 607, and other failures give 606.
    if (erro == plataforma::erroFormatoInvalido) erro = rtb.carregarArquivo(nome, plataforma::formatoTexto);
    if (erro != 0) reportarErro(erro == plataforma::erroAcessoArquivo ? 607 : 606, nome, "", "", true);
}

void JanelaDeTexto::salvarArquivoTexto() {
    std::string nome;
    if (!plataforma::escolherArquivoComum(true, pastaEdicao(), nome)) return;
    if (rtb.salvarArquivo(nome, plataforma::formatoRtf) != 0) reportarErro(607, nome, "", "", true);
}

void JanelaDeTexto::escolherCorTexto() {
    // The dialog works on a copy, and corTexto changes only when a colour was chosen.
    uint32_t cor = corTexto;
    if (plataforma::escolherCor(cor)) corTexto = cor;
}

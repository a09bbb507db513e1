// The set-up plan window: its entries, the picture taken from the sketch and
// the document made from them.
#include "windows/app/printing/plano_montagem_janela.h"

#include <ctime>
#include <memory>

#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/pacote_zip.h"
#include "platform/processos.h"
#include "statements/documents/plano_montagem.h"
#include "texts/codigo_mensagem.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/printing/imagem_exportada.h"
#include "windows/editor/arquivos_sistema.h"

namespace {

constexpr CodigoMensagem mensagemArquivoInexistente{744};
constexpr CodigoMensagem mensagemErroCriacao{1631};
constexpr CodigoMensagem mensagemModeloNaoEncontrado{1633};
constexpr CodigoMensagem mensagemArquivoAberto{1634};
constexpr CodigoMensagem mensagemDestinoSomenteLeitura{1635};
constexpr CodigoMensagem mensagemPlanoGravado{1631, 1};
constexpr CodigoMensagem mensagemAbrirPlano{1631, 2};
constexpr CodigoMensagem mensagemSemDetalhe{1608, 1};
const char* const tituloErroArquivo = "ERRO";

// The box that each caption label names (Label1(j) captions txt(caixa)).
constexpr int32_t caixaDoRotulo[plataforma::JanelaPlano::numRotulos] = {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12};

std::unique_ptr<JanelaPlanoMontagem>& instancia() {
    static std::unique_ptr<JanelaPlanoMontagem> f;
    return f;
}

std::string dataDeHoje() {
    const std::time_t agora = std::time(nullptr);
    std::tm hoje{};
    localtime_r(&agora, &hoje);
    char texto[40];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", hoje.tm_mday, hoje.tm_mon + 1, hoje.tm_year + 1900);
    return texto;
}

// A file error of the document: the message, a line feed and the path.
void avisarArquivo(CodigoMensagem numero, const std::string& caminho) {
    plataforma::mostrarCaixa(obterMensagemGeral(numero) + "\n" + caminho, plataforma::Botoes::ok,
                             plataforma::Icone::aviso, tituloErroArquivo);
}

void avisarCriacao(const std::string& motivo) {
    plataforma::mostrarCaixa(obterMensagemGeral(mensagemErroCriacao) + (motivo.empty() ? "" : "\n" + motivo),
                             plataforma::Botoes::ok, plataforma::Icone::critico, obterMensagemGeral(0));
}

}  // namespace

JanelaPlanoMontagem::JanelaPlanoMontagem() {
    plataforma::JanelaPlano& j = janela;
    j.definirTitulo(obterMensagemGeral(0));
    j.definirLegendasBotoes(obterMensagemGeral(1616), obterMensagemGeral(1615));
    j.definirLegendaQuadro(1, obterMensagemGeral(1613));
    j.definirLegendaQuadro(2, obterMensagemGeral(1614));
    j.definirLegendaQuadro(3, obterMensagemGeral(1608));
    const CodigoMensagem rotulos[plataforma::JanelaPlano::numRotulos] = {
        1601, 1602, 1603, 1604, 1605, 1606, 1607, 1618, 1619, 1620, {1603, 1}, {1606, 1}};
    for (int32_t r = 0; r < plataforma::JanelaPlano::numRotulos; ++r)
        j.definirLegendaRotulo(r, obterMensagemGeral(rotulos[r]));
    for (int32_t k = 0; k < plataforma::JanelaPlano::numCalibres; ++k)
        j.definirLegendaCalibre(k, obterMensagemGeral(CodigoMensagem(1609 + k)));

    j.aoAtivar = [this] { ativar(); };
    j.aoClicarRotulo = [this](int r) {
        if (r >= 0 && r < plataforma::JanelaPlano::numRotulos) janela.focarCaixa(caixaDoRotulo[r]);
    };
    j.aoClicarCalibre = [this](int k) { calibre_Click(k); };
    j.aoMudarTexto = [this](int i) { txt_Change(i); };
    j.aoClicarImagem = [this] { pegarImagem(); };
    j.aoOk = [this] { ok_Click(); };
    j.aoEsc = [this] {
        fechaWORD();
        janela.fechar();
    };
    j.aoFecharCaixa = [this] {
        descarregar = true;
        janela.fechar();
    };
}

// Program and Date are refilled each time the window comes to the front.
void JanelaPlanoMontagem::ativar() {
    janela.definirTexto(2, arquivosSessao().nomePROG);
    janela.definirTexto(4, dataDeHoje());
}

void JanelaPlanoMontagem::calibre_Click(int32_t k) {
    if (k == 3 && janela.calibre(3)) janela.focarCaixa(7);
}

// Typing an explanation ticks "Others, Explain"; clearing it unticks it.
// A change of the tick acts as the user's click on the box.
void JanelaPlanoMontagem::txt_Change(int32_t i) {
    if (i != 7) return;
    const bool marcar = !janela.texto(7).empty();
    if (janela.calibre(3) == marcar) return;
    janela.definirCalibre(3, marcar);
    calibre_Click(3);
}

namespace {

// The plan's window hidden while the user marks the sketch; when it goes
// the window shows again however the picture ended, since its modal wait
// goes on.
class PlanoOculto {
public:
    explicit PlanoOculto(plataforma::JanelaPlano& janela) : janela_(janela) { janela_.ocultar(); }
    ~PlanoOculto() { janela_.reexibir(); }
    PlanoOculto(const PlanoOculto&) = delete;
    PlanoOculto& operator=(const PlanoOculto&) = delete;

private:
    plataforma::JanelaPlano& janela_;
};

}  // namespace

void JanelaPlanoMontagem::pegarImagem() {
    const PlanoOculto oculto(janela);
    int32_t modo = 5;
    // A click on this window, built on first use: nothing hands it the one state.
    InteracaoCroqui& interacao = estadoJanela().interacao;
    // A cancelled rectangle leaves the picture as it was, taken or not.
    if (exportarImagem(interacao, modo, &janela.imagem())) imagemTomada_ = true;
}

void JanelaPlanoMontagem::fechaWORD() {}

void JanelaPlanoMontagem::ok_Click() {
    const std::string modelo = plataforma::juntarCaminho(diretoriosSistema[5], nomeModeloPlano);
    if (!plataforma::existeArquivo(modelo)) {
        reportarErro(mensagemArquivoInexistente, modelo, "", "", true);
        return;
    }
    std::vector<plataforma::EntradaPacote> pacote;
    std::string motivo;
    if (!plataforma::lerPacoteZip(modelo, pacote, motivo)) {
        avisarArquivo(mensagemModeloNaoEncontrado, modelo);
        return;
    }
    const std::string destino = destinoPlano(arquivosSessao().nomePROG);
    if (plataforma::somenteLeitura(destino)) {
        avisarArquivo(mensagemDestinoSomenteLeitura, destino);
        return;
    }

    EntradasPlano e;
    const plataforma::JanelaPlano& j = janela;
    e.desenho = j.texto(0);
    e.cliente = j.texto(1);
    e.programa = j.texto(2);
    e.item = j.texto(11);
    e.fase = j.texto(3);
    e.data = j.texto(4);
    e.materiaPrima = j.texto(5);
    e.dimensao = j.texto(12);
    e.zero = j.texto(6);
    e.outros = j.texto(7);
    e.operador = j.texto(8);
    e.maquina = j.texto(9);
    e.operacoes = j.texto(10);
    for (int32_t k = 0; k < plataforma::JanelaPlano::numCalibres; ++k) e.calibre[k] = j.calibre(k);

    std::string png, bytes;
    if (!janela.imagemEmPng(png)) {
        avisarCriacao("");
        return;
    }
    if (!preencherPlano(pacote, e, png, janela.larguraImagem(), janela.alturaImagem(), motivo) ||
        !plataforma::montarPacoteZip(pacote, bytes, motivo)) {
        avisarCriacao(motivo);
        return;
    }
    // Written whole or not at all: an older plan stays as it was when the
    // new one cannot be written.
    if (!plataforma::gravarArquivoAtomico(destino, bytes)) {
        avisarArquivo(mensagemArquivoAberto, destino);
        return;
    }
    // The desktop may start no program for it without saying so: the plan's
    // place is always told.
    std::string texto = obterMensagemGeral(mensagemPlanoGravado) + "\n" + destino + "\n";
    texto += plataforma::abrirDocumentoNoDesktop(destino, motivo) ? obterMensagemGeral(mensagemAbrirPlano) : motivo;
    if (!imagemTomada_) texto += "\n\n" + obterMensagemGeral(mensagemSemDetalhe);
    plataforma::mostrarCaixa(texto, plataforma::Botoes::ok, plataforma::Icone::informacao, obterMensagemGeral(0));
}

JanelaPlanoMontagem& janelaPlanoMontagem() {
    std::unique_ptr<JanelaPlanoMontagem>& f = instancia();
    if (!f) f = std::make_unique<JanelaPlanoMontagem>();
    return *f;
}

bool janelaPlanoMontagemExiste() { return instancia() != nullptr; }

void destruirJanelaPlanoMontagem() { instancia().reset(); }

int32_t showPlano() {
    JanelaPlanoMontagem& f = janelaPlanoMontagem();
    f.janela.mostrar();
    // The close box unloads the window: its entries go with it.
    if (f.descarregar) destruirJanelaPlanoMontagem();
    return 0;
}

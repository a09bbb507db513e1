// The dimension text dialog: composing the text and the window over the
// dialog's settings.
#include "windows/app/dialogs/dialogo_cota.h"

#include <array>

#include "statements/exchange/cotas.h"
#include "model/cota.h"
#include "texts/listas.h"
#include "windows/app/dialogs/dialogos_valores.h"
#include "drawing/redesenho.h"
#include "texts/codigo_mensagem.h"
#include "language/funcoes_formula.h"
#include "model/parametros_sistema.h"

ParametrosTextoCota parametrosTextoCota;

namespace {

using plataforma::JanelaAbas;
using Tipo = JanelaAbas::Tipo;

constexpr int botaoEsc = 0;  // also the close box
constexpr int botaoOk = 1;

std::array<int, 15> campos{};
bool confirmado = false;
// True from the opening of the dialog until OK or ESC: showing it again
// after the calculator keeps the value box as it is.
bool parmCotaAtiva = false;
// Set when the value is to be asked with the calculator: the dialog closes
// for it and opens again.
bool pedirValor = false;

int numero(CampoCota c) { return campos[static_cast<size_t>(c)]; }

JanelaAbas::Campo campo(Tipo tipo, CodigoMensagem mensagem, bool aoLado = false) {
    JanelaAbas::Campo c;
    c.tipo = tipo;
    if (mensagem > 0) c.legenda = obterMensagemGeral(mensagem);
    c.aoLado = aoLado;
    return c;
}

// The window's fields from the settings.
void preencher(JanelaAbas& j) {
    const ParametrosTextoCota& p = parametrosTextoCota;
    j.definirValor(numero(CampoCota::valor), p.valor);
    j.definirMarcado(numero(CampoCota::comValor), p.comValor);
    j.definirValor(numero(CampoCota::prefixo), p.prefixo);
    j.definirMarcado(numero(CampoCota::comPrefixo), p.comPrefixo);
    j.definirValor(numero(CampoCota::tipo), p.tipo);
    j.definirMarcado(numero(CampoCota::comTipo), p.comTipo);
    j.definirValor(numero(CampoCota::sufixo), p.sufixo);
    j.definirMarcado(numero(CampoCota::comSufixo), p.comSufixo);
    j.definirValor(numero(CampoCota::superior), p.toleranciaSuperior);
    j.definirValor(numero(CampoCota::inferior), p.toleranciaInferior);
    j.definirMarcado(numero(CampoCota::comTolerancia), p.comTolerancia);
    j.definirMarcado(numero(CampoCota::confirmar), p.confirmar);
    j.definirMarcado(numero(CampoCota::nominal), p.nominal);
    j.definirMarcado(numero(CampoCota::expressao), !p.nominal);
    // The inputs that count stand out.
    j.definirDestaque(numero(CampoCota::prefixo), p.comPrefixo);
    j.definirDestaque(numero(CampoCota::tipo), p.comTipo);
    j.definirDestaque(numero(CampoCota::valor), p.comValor);
    j.definirDestaque(numero(CampoCota::sufixo), p.comSufixo);
    j.definirDestaque(numero(CampoCota::superior), p.comTolerancia);
    j.definirDestaque(numero(CampoCota::inferior), p.comTolerancia);
}

// The composed text shown under the inputs.
void mostrarTexto(JanelaAbas& j, const std::string& texto) { j.definirValor(numero(CampoCota::imagem), texto); }

// A change in the window: the settings follow it, with the check boxes the
// prefix and the tolerances switch, and the text is composed again.
void alterado(int n) {
    JanelaAbas& j = janelaDialogoCota();
    ParametrosTextoCota& p = parametrosTextoCota;
    const JanelaAbas::Campo& c = j.campo(n);
    if (n == numero(CampoCota::valor)) p.valor = c.valor;
    else if (n == numero(CampoCota::comValor)) p.comValor = c.marcado;
    else if (n == numero(CampoCota::prefixo)) {
        p.prefixo = c.valor;
        p.comPrefixo = !p.prefixo.empty();
    } else if (n == numero(CampoCota::comPrefixo)) p.comPrefixo = c.marcado;
    else if (n == numero(CampoCota::tipo)) p.tipo = c.valor;
    else if (n == numero(CampoCota::comTipo)) p.comTipo = c.marcado;
    else if (n == numero(CampoCota::sufixo)) p.sufixo = c.valor;
    else if (n == numero(CampoCota::comSufixo)) p.comSufixo = c.marcado;
    else if (n == numero(CampoCota::superior) || n == numero(CampoCota::inferior)) {
        std::string& esta = n == numero(CampoCota::superior) ? p.toleranciaSuperior : p.toleranciaInferior;
        const std::string& outra = n == numero(CampoCota::superior) ? p.toleranciaInferior : p.toleranciaSuperior;
        esta = c.valor;
        if (!esta.empty()) p.comTolerancia = true;
        else if (outra.empty()) p.comTolerancia = false;
    } else if (n == numero(CampoCota::comTolerancia)) p.comTolerancia = c.marcado;
    else if (n == numero(CampoCota::confirmar)) p.confirmar = c.marcado;
    else if (n == numero(CampoCota::nominal) || n == numero(CampoCota::expressao)) {
        p.nominal = n == numero(CampoCota::nominal) ? c.marcado : !c.marcado;
        cotaValorNominal = p.nominal;
        redesenhar();
    }
    setarTextoCota();
}

// The calculator on the value box's text; the box takes what was typed.
void perguntarValor() {
    JanelaAbas& j = janelaDialogoCota();
    std::string digitado;
    const double valor = pedirValorCalculadora(parametrosTextoCota.valor, obterMensagemGeral(865), &digitado);
    if (valor == valorAusente || digitado.empty()) return;
    // Through the box, as typing would: the text is composed again.
    j.digitar(numero(CampoCota::valor), digitado);
}

}  // namespace

void setarTextoCota() {
    JanelaAbas& j = janelaDialogoCota();
    preencher(j);
    mostrarTexto(j, montarTextoCota(parametrosTextoCota.valor));
}

void pegarValorCota() {
    JanelaAbas& j = janelaDialogoCota();
    if (!j.visivel()) {
        perguntarValor();
        return;
    }
    // The dialog gives the calculator the screen and opens again after it.
    pedirValor = true;
    j.fechar();
}

std::string montarTextoCota(const std::string& texto) {
    ParametrosTextoCota& p = parametrosTextoCota;
    p.valor = texto.find('#') != std::string::npos ? "#" : texto;
    std::string r;
    if (p.comPrefixo && !p.prefixo.empty()) r += p.prefixo;
    if (p.comTipo && !p.tipo.empty()) r += (r.empty() ? "" : " ") + p.tipo;
    if (p.comValor && !p.valor.empty()) r += (r.empty() ? "" : " ") + p.valor;
    if (p.comSufixo && !p.sufixo.empty()) r += p.sufixo;
    if (p.comTolerancia && !p.toleranciaSuperior.empty()) {
        r += "^" + p.toleranciaSuperior;
        if (!p.toleranciaInferior.empty()) r += "," + p.toleranciaInferior;
    }
    cotaAtual.texto = r;
    return r;
}

JanelaAbas& janelaDialogoCota() {
    static JanelaAbas* janela = [] {
        auto* j = new JanelaAbas;
        j->definirTitulo("frmParmCota", obterMensagemGeral(0));
        j->definirBotoes({{"ESC", ""}, {"OK", ""}});
        j->definirAbas({{obterMensagemGeral(0), ""}});
        auto guardar = [j](CampoCota c, const JanelaAbas::Campo& campo) {
            campos[static_cast<size_t>(c)] = j->acrescentarCampo(campo);
        };
        guardar(CampoCota::comPrefixo, campo(Tipo::marca, 866));
        guardar(CampoCota::prefixo, campo(Tipo::texto, 0, true));
        JanelaAbas::Campo tipo = campo(Tipo::lista, 0, true);
        tipo.itens = {""};
        for (int32_t m = 855; m <= 858; ++m) tipo.itens.push_back(obterMensagemGeral(m));
        guardar(CampoCota::comTipo, campo(Tipo::marca, 854));
        guardar(CampoCota::tipo, tipo);
        guardar(CampoCota::comValor, campo(Tipo::marca, 865));
        guardar(CampoCota::valor, campo(Tipo::texto, 0, true));
        JanelaAbas::Campo sufixo = campo(Tipo::lista, 0, true);
        sufixo.itens = {"", "mm", "''", "\xC2\xB0"};
        guardar(CampoCota::comSufixo, campo(Tipo::marca, 867));
        guardar(CampoCota::sufixo, sufixo);
        guardar(CampoCota::comTolerancia, campo(Tipo::marca, 868));
        guardar(CampoCota::superior, campo(Tipo::texto, 0, true));
        guardar(CampoCota::inferior, campo(Tipo::texto, 0, true));
        guardar(CampoCota::confirmar, campo(Tipo::marca, 869));
        guardar(CampoCota::nominal, campo(Tipo::marca, 870));
        guardar(CampoCota::expressao, campo(Tipo::marca, 871));
        guardar(CampoCota::imagem, campo(Tipo::rotulo, 0));
        // The type symbols are characters of the dimensions' face.
        const EstiloCota& estilo = parametrosSistema.estiloCota;
        j->definirFonte(numero(CampoCota::tipo), estilo.nome, estilo.negrito, estilo.italico);
        j->aoAlterar = alterado;
        j->aoDuploClique = [](int n) {
            if (n == numero(CampoCota::valor) || n == numero(CampoCota::imagem)) pegarValorCota();
        };
        j->aoBotao = [j](int botao) {
            confirmado = botao == botaoOk;
            j->fechar();
        };
        return j;
    }();
    return *janela;
}

int campoDialogoCota(CampoCota campo) {
    janelaDialogoCota();
    return numero(campo);
}

bool mostrarDialogoCota() {
    JanelaAbas& j = janelaDialogoCota();
    const std::string anterior = cotaAtual.texto;
    confirmado = false;
    parmCotaAtiva = false;
    for (;;) {
        // The value is reloaded from the dimension's text at each opening,
        // not when the dialog shows again after the calculator.
        if (!parmCotaAtiva) {
            parmCotaAtiva = true;
            parametrosTextoCota.valor = cotaAtual.texto.find('#') != std::string::npos ? "#" : cotaAtual.texto;
            setarTextoCota();
            cotaAtual.texto = anterior;
        }
        pedirValor = false;
        // Over the top-left corner of the drawing, clear of what is dimensioned
        // in its middle.
        const AreaNaTela area = areaTrabalho();
        j.mover(area.x, area.y);
        j.mostrarModal();
        if (!pedirValor) break;
        perguntarValor();
    }
    parmCotaAtiva = false;
    if (!confirmado) {
        cotaAtual.texto = anterior;
        return false;
    }
    montarTextoCota(parametrosTextoCota.valor);
    return true;
}

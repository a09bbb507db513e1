// The small value dialogs' rules on their windows: the two-value entry with
// its calculator and pick buttons, the list of values and the catalogued
// shapes.
#include "windows/app/dialogs/dialogos_valores.h"

#include <algorithm>
#include <array>

#include "windows/app/main/janela_principal.h"
#include "windows/app/main/selecao_janela.h"
#include "windows/app/dialogs/dialogo_parametros.h"
#include "statements/nesting/perfil_catalogado.h"
#include "statements/geometry/entrada_pontos.h"
#include "language/funcoes_formula.h"
#include "vocabulary/palavras_tecnologia.h"
#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"
#include "texts/listas.h"
#include "texts/texto.h"
#include "drawing/caneta.h"
#include "windows/view/selecao.h"

namespace {

constexpr double valorAusente = 999999;

// ---- The two-value entry

struct EstadoXY {
    std::string tagOk;
    // The window state the base-point pick runs on: the one the entry is
    // shown for, while it shows (the pick button's click arrives only then).
    EstadoJanela* janela = nullptr;
};
EstadoXY estadoXY;

void fecharXY(const char* tag) {
    estadoXY.tagOk = tag;
    janelaXY().fechar();
}

// The calculator for box `i`, under the button's caption; a cancelled
// calculator leaves the box as it was.
void calcularValorXY(int i) {
    JanelaValores& j = janelaXY();
    j.ocultar();
    std::string digitado;
    const double v = pedirValorCalculadora("", j.legenda(i), &digitado);
    if (v != valorAusente) j.definirValor(i, digitado);
    j.reexibir();
}

// The base point picked on the sketch: a pick that ends on a bare position
// is asked again; a cancelled one leaves the box as it was.
void escolherPontoXY() {
    if (estadoXY.janela == nullptr) return;
    EstadoJanela& estado = *estadoXY.janela;
    JanelaValores& j = janelaXY();
    j.ocultar();
    int32_t resultado = 0;
    do {
        int32_t mascara = 1;
        resultado = pedirSelecao(estado, mascara, ModoPrevia::nenhuma);
    } while (resultado == 0);
    if (resultado > 0) j.definirValor(2, referenciaSelecionada);
    referenciaSelecionada.clear();
    j.reexibir();
}

void ligarJanelaXY(JanelaValores& j) {
    j.definirLegendaJanela(obterMensagemGeral(0));
    j.aoAtivar = [] {
        JanelaValores& janela = janelaXY();
        estadoXY.tagOk.clear();
        const plataforma::PontoTela ponteiro = plataforma::posicaoPonteiroTela();
        janela.posicionar(posicaoJanelaXY(ponteiro.x, ponteiro.y, janela.largura(), janela.altura()));
        janela.focar(0);
    };
    j.aoOk = [] { fecharXY("ok"); };
    j.aoEsc = [] { fecharXY("esc"); };
    j.aoBotaoDireito = [](int) { fecharXY("esc"); };
    j.aoBotao = [](int i) {
        if (i == 2) escolherPontoXY();
        else calcularValorXY(i);
    };
    j.aoTecla = [](int i, int codigo) {
        JanelaValores& janela = janelaXY();
        if (codigo == plataforma::teclaEnter) fecharXY("ok");
        else if (codigo == plataforma::teclaEsc) fecharXY("esc");
        else if ((codigo == 38 || codigo == 33) && i >= 1) janela.focar(i - 1);
        else if ((codigo == 40 || codigo == 34) && i <= 1) janela.focar(i + 1);
    };
}


// ---- The list of values

struct EstadoEscolha {
    std::string tagOk;
};
EstadoEscolha estadoEscolha;

void ligarJanelaEscolha(JanelaEscolha& j) {
    j.definirLegendaJanela(obterMensagemGeral(0));
    j.definirPonteiroNoEsc(50, 10);
    j.aoOk = [] {
        estadoEscolha.tagOk = "ok";
        janelaEscolha().fechar();
    };
    j.aoEsc = [] { janelaEscolha().fechar(); };
    j.aoTecla = [](int codigo) {
        if (codigo == plataforma::teclaEnter) janelaEscolha().pressionarOk();
        else if (codigo == plataforma::teclaEsc) janelaEscolha().pressionarEsc();
    };
}

// ---- The catalogued shapes

std::string tagFormas;  // "" no choice, else the chosen box's index

void escolherForma(int i) {
    tagFormas = std::to_string(i);
    janelaFormasCatalogadas().fechar();
}

// Each box's caption and tip: its shape's keyword, the same in every
// language; read at each showing, so a window made before the keyword
// tables were read shows them all the same.
void nomearFormas(JanelaBotoesImagem& j) {
    for (int i = 0; i < j.quantidade(); ++i) {
        const std::string palavra = palavraPerfilCatalogado(i);
        j.definirBotao(i, palavra, palavra);
    }
}

void ligarJanelaFormas(JanelaBotoesImagem& j) {
    j.definirLegendaJanela(obterMensagemGeral(0));
    nomearFormas(j);
    // The first six shapes start greyed at each showing; the slot variants
    // and the lug variant keep the state they were left in.
    j.aoAtivar = [] {
        for (int i = 0; i <= 5; ++i) janelaFormasCatalogadas().definirValor(i, 2);
    };
    j.aoSoltar = [](int i) {
        janelaFormasCatalogadas().definirValor(i, 0);
        escolherForma(i);
    };
    j.aoEnter = escolherForma;
    j.aoEsc = [] {
        tagFormas.clear();
        janelaFormasCatalogadas().fechar();
    };
}

}  // namespace

// The typed entry's protocol on the window: captions and values in, the
// texts out; a third value without a caption is not asked for. The boxes
// are handed over and emptied, so a later entry starts clean.
void abrirDialogoXY(EstadoJanela& janela, DialogoXY& dialogo) {
    JanelaValores& j = janelaXY();
    for (int i = 0; i < 3; ++i) {
        j.definirLegenda(i, dialogo.tecla[static_cast<size_t>(i)]);
        j.definirIndicativo(i, dialogo.vazio[static_cast<size_t>(i)]);
        if (!dialogo.valor[static_cast<size_t>(i)].empty()) j.definirValor(i, dialogo.valor[static_cast<size_t>(i)]);
    }
    const bool semBase = dialogo.tecla[2].empty();
    if (semBase) {
        j.definirValor(2, "");
        j.definirHabilitado(2, false);
    }
    mostrarJanelaXY(janela);
    for (int i = 0; i < 3; ++i) {
        dialogo.valor[static_cast<size_t>(i)] = j.valor(i);
        j.definirValor(i, "");
        j.definirIndicativo(i, "");
    }
    dialogo.tagOk = tagOkXY();
    if (semBase) j.definirHabilitado(2, true);
}

AreaNaTela areaTrabalho() {
    if (!janelaPrincipalExiste()) return {};
    AreaNaTela a;
    const plataforma::SuperficieImagem& area = janelaPrincipal().janela.superficie();
    area.origemNaTela(a.x, a.y);
    a.largura = area.largura();
    a.altura = area.altura();
    return a;
}

void manterNaAreaTrabalho(int& x, int& y, int largura, int altura) {
    const AreaNaTela a = areaTrabalho();
    if (a.largura <= 0 || a.altura <= 0) return;
    x = std::max(a.x, std::min(x, a.x + a.largura - largura));
    y = std::max(a.y, std::min(y, a.y + a.altura - altura));
}

PosicaoJanela posicaoAreaTrabalho() {
    if (!janelaPrincipalExiste()) return {};
    int x = 0, y = 0;
    janelaPrincipal().janela.superficie().origemNaTela(x, y);
    return {x * 15, y * 15};
}

// ---- The two-value entry

JanelaValores& janelaXY() {
    static JanelaValores* janela = [] {
        auto* nova = new JanelaValores;
        ligarJanelaXY(*nova);
        return nova;
    }();
    return *janela;
}

const std::string& tagOkXY() { return estadoXY.tagOk; }

PosicaoJanela posicaoJanelaXY(int x, int y, int largura, int altura) {
    PosicaoJanela p;
    p.esquerda = std::max(0, x * 15 - largura + 15);
    p.topo = std::max(0, y * 15 - altura + 15);
    if (janelaPrincipalExiste()) {
        int esquerda = p.esquerda / 15, topo = p.topo / 15;
        manterNaAreaTrabalho(esquerda, topo, largura / 15, altura / 15);
        p.esquerda = esquerda * 15;
        p.topo = topo * 15;
    }
    return p;
}

void mostrarJanelaXY(EstadoJanela& janela) {
    estadoXY.tagOk.clear();
    const Restauracao janelaAntes(estadoXY.janela);
    estadoXY.janela = &janela;
    janelaXY().mostrarModal();
}

void comecarValorXY(char caractere) { janelaXY().definirValor(0, std::string(1, caractere)); }

// ---- The list of values

JanelaEscolha& janelaEscolha() {
    static JanelaEscolha* janela = [] {
        auto* nova = new JanelaEscolha;
        ligarJanelaEscolha(*nova);
        return nova;
    }();
    return *janela;
}

std::string escolherValorInterno(const std::string& titulo, const std::vector<std::string>& lista) {
    JanelaEscolha& j = janelaEscolha();
    j.limpar();
    j.definirLegendaJanela(titulo.empty() ? " " : titulo);
    for (size_t i = 1; i < lista.size(); ++i) j.acrescentar(lista[i]);
    j.definirTexto(lista.empty() ? std::string() : lista[0]);
    estadoEscolha.tagOk.clear();
    j.posicionar(posicaoAreaTrabalho());
    j.mostrarModal();
    return estadoEscolha.tagOk == "ok" ? j.texto() : std::string();
}

// ---- The catalogued shapes

JanelaBotoesImagem& janelaFormasCatalogadas() {
    static JanelaBotoesImagem* janela = [] {
        auto* nova = new JanelaBotoesImagem(quantidadeFormasCatalogadas);
        ligarJanelaFormas(*nova);
        return nova;
    }();
    return *janela;
}

int escolherFormaCatalogada() {
    tagFormas.clear();
    nomearFormas(janelaFormasCatalogadas());
    janelaFormasCatalogadas().mostrarModal();
    // Closing from the frame counts as ESC: no choice.
    return tagFormas.empty() ? -1 : std::stoi(tagFormas);
}

std::string cortarPerfilCatalogado(EstadoJanela& estado) {
    const int indice = escolherFormaCatalogada();
    if (indice < 0) return std::string();
    std::vector<std::string> respostas(11);
    std::string tabela = tabelaPerfilCatalogado(indice), mascara;
    if (!mostrarDialogoParametros(estado, tabela, respostas, 1, mascara)) return std::string();
    return comporInstrucaoPerfilCatalogado(indice, respostas);
}

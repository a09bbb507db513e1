// The calculator's window on the panel's first page, made of the platform's
// caption, text box and key pad: the expression line over the keys placed in
// twips, with the panel's OK and ESC.
#include "windows/app/calculator/janela_calculadora.h"

#include <algorithm>

#include "platform/widgets/teclado.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/controles_paginas.h"
#include "platform/widgets/formulario.h"
#include "platform/roteiro.h"
#include "windows/app/dialogs/janela_painel.h"

namespace {

// Twips to pixels at 96 dots per inch.
int px(int twips) { return twips / 15; }

}  // namespace

// All access to the shared panel goes through this struct: the calculator owns its three controls
// but only borrows the panel, so whatever abrirPagina changes there, fecharPagina must put back.
struct JanelaCalculadora::Dados {
    JanelaPainel& painel = JanelaPainel::instancia();
    plataforma::Rotulo legenda;
    plataforma::CaixaTexto linha;
    plataforma::TecladoBotoes teclado;
    // The flag the modal wait in mostrarModal watches. It also decides whether the setters may
    // touch the panel's tabs.
    bool aberta = false;
    // Kept while closed too, so that a value set before the showing reaches the tab in
    // abrirPagina.
    bool variaveisHabilitadas = false;
    std::string legendaPagina;  // tab 0's caption when the caller gives none

    // The panel's tabs as the calculator found them, put back when it ends.
    struct Abas {
        // One entry for each tab index 0 to 3; the loops of abrirPagina and fecharPagina run over
        // the same four.
        bool habilitada[4] = {true, true, true, true};
        std::string legenda[4];
        int atual = 0;
        bool ajuda = false;
        bool ok = true;
        bool sobrePainel = false;  // the panel was showing: the calculator is a page of it
    };
    // A single snapshot, overwritten by each abrirPagina: the two calls must come in pairs and
    // never nest.
    Abas antes;

    // Takes the snapshot first and changes the panel after; a change moved above the reads would
    // be saved as the panel's own state.
    void abrirPagina() {
        plataforma::ConjuntoAbas& abas = painel.abas;
        for (int i = 0; i < 4; ++i) {
            antes.habilitada[i] = abas.habilitada(i);
            antes.legenda[i] = abas.legenda(i);
        }
        antes.atual = abas.atual();
        antes.ajuda = painel.ajuda.visivel();
        antes.ok = painel.ok.habilitado();
        painel.ok.definirHabilitado(true);
        // Has to be read before mostrarModal calls mostrarSeOculta; after that the panel shows in
        // either case and would never be hidden again at the end.
        antes.sobrePainel = painel.janela.visivel();
        painel.ajuda.definirVisivel(false);
        // The calculator answers the buttons and the tab changes from here on.
        painel.calculadoraAberta = true;
        // The calculator's tab becomes current before the parameter tabs are disabled, so the tab
        // being disabled is not the one in use.
        abas.definirHabilitada(JanelaPainel::abaCalculadora, true);
        abas.definirAtual(JanelaPainel::abaCalculadora);
        abas.definirHabilitada(JanelaPainel::abaVariaveis, variaveisHabilitadas);
        abas.definirHabilitada(JanelaPainel::abaParametros, false);
        abas.definirHabilitada(JanelaPainel::abaAninhada, false);
        const std::string l = legenda.texto();
        abas.definirLegenda(JanelaPainel::abaCalculadora, l.empty() ? legendaPagina : l);
        // The parameter pages, out of sight, take no room; the keys, in
        // sight, take theirs, also where their tab was the current one already.
        abas.definirSemEspacoForaDeVista(JanelaPainel::abaParametros, true);
        abas.definirSemEspacoForaDeVista(JanelaPainel::abaAninhada, true);
        painel.acomodarPaginas();
    }
    // Undoes abrirPagina. All four tabs are enabled first because the one to return to may be a
    // parameter tab that the calculator disabled; the saved enabling comes back only once that tab
    // is current.
    void fecharPagina() {
        plataforma::ConjuntoAbas& abas = painel.abas;
        abas.definirSemEspacoForaDeVista(JanelaPainel::abaParametros, false);
        abas.definirSemEspacoForaDeVista(JanelaPainel::abaAninhada, false);
        for (int i = 0; i < 4; ++i) abas.definirHabilitada(i, true);
        abas.definirAtual(antes.atual);
        painel.acomodarPaginas();
        for (int i = 0; i < 4; ++i) {
            abas.definirHabilitada(i, antes.habilitada[i]);
            abas.definirLegenda(i, antes.legenda[i]);
        }
        // Cleared after the tabs are back, so the changes above still count as the calculator's.
        painel.calculadoraAberta = false;
        painel.ajuda.definirVisivel(antes.ajuda);
        painel.ok.definirHabilitado(antes.ok);
    }
};

// Puts the three controls on the panel's page and routes the panel's buttons here. The handlers
// capture this object, so they must not run after it is gone.
JanelaCalculadora::JanelaCalculadora() : dados_(std::make_unique<Dados>()) {
    Dados& d = *dados_;
    plataforma::Grupo& pagina = d.painel.paginaCalculadora;
    pagina.colocar(d.legenda.widget(), 0, 0);
    pagina.colocar(d.linha.widget(), 1, 0);
    pagina.colocar(d.teclado.widget(), 2, 0);
    // Row 3 holds none of the controls and takes the spare height, leaving caption, line and keys
    // together above it.
    pagina.definirEsticaLinha(3, 1);
    d.painel.calculadora.ok = [this] { pressionarOk(); };
    d.painel.calculadora.esc = [this] { pressionarEsc(); };
    d.painel.calculadora.okDireito = [this] { pressionarEsc(); };
    d.painel.calculadora.f1 = [this] { teclaLinha(plataforma::teclaF1); };
    d.painel.calculadora.variavel = [this](int l, int c) {
        // The owner's callbacks may be unset; calling an empty std::function would throw, hence
        // the test here and in the other forwards.
        if (aoClicarVariavel) aoClicarVariavel(l, c);
    };
    // Enter, Esc and F1 on the line are the calculator's, never the box's.
    d.linha.aoTecla = [this](int codigo, int) {
        if (codigo != plataforma::teclaEnter && codigo != plataforma::teclaEsc && codigo != plataforma::teclaF1) return false;
        teclaLinha(codigo);
        return true;
    };
    d.linha.aoMudar = [this] {
        if (aoMudar) aoMudar(dados_->linha.texto());
    };
    d.teclado.aoPressionar = [this](int id) { pressionar(id); };
}

// Defined here, where Dados is complete, as the unique_ptr needs to delete it.
JanelaCalculadora::~JanelaCalculadora() = default;

// Each measure is converted on its own and the remainder dropped: the default key of 405 by 360
// twips becomes 27 by 24 pixels, while 200 twips give 13. Measures in multiples of 15 keep
// neighbouring keys aligned.
void JanelaCalculadora::definirTeclas(const std::vector<Tecla>& teclas) {
    std::vector<plataforma::TecladoBotoes::Tecla> emPixels;
    for (const Tecla& t : teclas)
        emPixels.push_back({t.id, t.legenda, t.dica, px(t.esquerda), px(t.topo), px(t.largura), px(t.altura)});
    dados_->teclado.definirTeclas(emPixels);
}

std::vector<std::string> JanelaCalculadora::legendasCortadas() const { return dados_->teclado.legendasCortadas(); }

bool JanelaCalculadora::gravarCaptura(const std::string& arquivo) const { return dados_->painel.capturar(arquivo); }

void JanelaCalculadora::definirLegenda(const std::string& legenda) {
    Dados& d = *dados_;
    d.legenda.definirTexto(legenda);
    // While closed, tab 0 carries the panel's own caption and is left alone; abrirPagina applies
    // the new one later.
    if (d.aberta) d.painel.abas.definirLegenda(JanelaPainel::abaCalculadora, legenda.empty() ? d.legendaPagina : legenda);
}
std::string JanelaCalculadora::legenda() const { return dados_->legenda.texto(); }

void JanelaCalculadora::definirTexto(const std::string& texto) { dados_->linha.definirTexto(texto); }
std::string JanelaCalculadora::texto() const { return dados_->linha.texto(); }

int JanelaCalculadora::posicaoCursor() const { return dados_->linha.posicaoCursor(); }
int JanelaCalculadora::comprimentoSelecao() const { return dados_->linha.comprimentoSelecao(); }

void JanelaCalculadora::definirCursor(int posicao, int comprimentoSelecao) {
    dados_->linha.selecionar(posicao, comprimentoSelecao);
}

void JanelaCalculadora::definirVariaveis(const std::vector<std::vector<std::string>>& celulas,
                                         const std::string& legendaPagina, const std::string& legendaVariaveis) {
    // Only stored: tab 0 takes it at the next abrirPagina, or when definirLegenda gets an empty
    // caption while open.
    dados_->legendaPagina = legendaPagina;
    dados_->painel.definirVariaveis(celulas, legendaVariaveis);
}
void JanelaCalculadora::definirAbaVariaveisHabilitada(bool habilitada) {
    Dados& d = *dados_;
    d.variaveisHabilitadas = habilitada;
    if (d.aberta) d.painel.abas.definirHabilitada(JanelaPainel::abaVariaveis, habilitada);
}
bool JanelaCalculadora::abaVariaveisHabilitada() const { return dados_->variaveisHabilitadas; }
// Gives 0 while closed, whatever tab the panel stands on.
int JanelaCalculadora::abaAtual() const { return dados_->aberta ? dados_->painel.abas.atual() : 0; }
void JanelaCalculadora::definirAbaAtual(int aba) {
    // Only the calculator's own pages, and only while it shows.
    if (dados_->aberta && (aba == JanelaPainel::abaCalculadora || aba == JanelaPainel::abaVariaveis))
        dados_->painel.mostrar(aba);
}
std::string JanelaCalculadora::textoVariavel(int linha, int coluna) const {
    return dados_->painel.textoVariavel(linha, coluna);
}
void JanelaCalculadora::clicarVariavel(int linha, int coluna) {
    dados_->painel.grade.definirCelulaAtual(linha, coluna);
    if (aoClicarVariavel) aoClicarVariavel(linha, coluna);
}

void JanelaCalculadora::pressionar(int id) {
    if (aoTecla) aoTecla(id);
}
void JanelaCalculadora::digitar(const std::string& texto) { dados_->linha.inserir(texto); }
void JanelaCalculadora::teclaLinha(int codigo) {
    if (aoTeclaLinha) aoTeclaLinha(codigo);
}
// Does not close anything itself: the showing goes on until the owner's handler calls fechar, so a
// handler can refuse the line and keep the window open.
void JanelaCalculadora::pressionarOk() {
    if (aoOk) aoOk();
}
void JanelaCalculadora::pressionarEsc() {
    if (aoEsc) aoEsc();
}

void JanelaCalculadora::mostrarModal() {
    Dados& d = *dados_;
    // Set before the page opens and the script step runs, so that a fechar called from the step's
    // action is noticed below.
    d.aberta = true;
    d.abrirPagina();
    if (plataforma::roteiro::ativo()) {
        plataforma::roteiro::Registro registro;
        registro.tipo = "calculadora";
        registro.titulo = legenda();
        registro.texto = texto();
        const plataforma::roteiro::Passo passo = plataforma::roteiro::consumir("calculadora", registro);
        if (d.aberta) {
            // Text wins over the number: "2*3" with answer 5 enters "2*3", empty text with 5
            // enters "5". An answer of 0 counts as none and leads to ESC, so a zero must be given
            // as the text "0".
            const std::string resposta =
                !passo.texto.empty() ? passo.texto : passo.resposta != 0 ? std::to_string(passo.resposta) : std::string();
            if (!resposta.empty()) {
                definirTexto(resposta);
                definirCursor(static_cast<int>(resposta.size()));
                pressionarOk();
            } else {
                pressionarEsc();
            }
        }
        // The OK handler may have left the calculator open; a scripted showing ends here
        // regardless, without waiting.
        d.aberta = false;
        d.fecharPagina();
        return;
    }
    d.painel.mostrarSeOculta();
    d.linha.darFoco();
    if (d.aberta) plataforma::esperarModal("calculadora", legenda(), [&d] { return !d.aberta; });
    // However the wait ended, the flag is down before the tabs are restored, so the setters no
    // longer write to them.
    d.aberta = false;
    d.fecharPagina();
    // Over a parameter dialog the panel goes on showing its rows.
    if (!d.antes.sobrePainel) d.painel.janela.esconder();
}

// Only ends the wait; mostrarModal restores the tabs and hides the panel once it resumes.
void JanelaCalculadora::fechar() { dados_->aberta = false; }
void* JanelaCalculadora::controleLinha() { return dados_->linha.widget(); }
void* JanelaCalculadora::controleTeclado() { return dados_->teclado.widget(); }

// The flag stays up, so the modal wait continues while the window is hidden.
void JanelaCalculadora::ocultar() {
    if (!plataforma::roteiro::ativo()) dados_->painel.janela.esconder();
}
void JanelaCalculadora::reexibir() {
    Dados& d = *dados_;
    // A calculator closed in the meantime stays hidden.
    if (d.aberta && !plataforma::roteiro::ativo()) {
        d.painel.janela.mostrar();
        d.linha.darFoco();
    }
}
bool JanelaCalculadora::aberta() const { return dados_->aberta; }

bool JanelaCalculadora::salvarPng(const std::string& caminho) { return dados_->painel.capturar(caminho); }

// The 3D simulation's companion window laid out of platform controls.
#include "windows/app/simulation/janela_simulacao_ogl.h"

#include <algorithm>

// Binds a set of controls to the callbacks of the window's owner and decides nothing about what
// they mean. The constructor builds the layout once and gives each control a handler that checks
// at the moment of the event whether the owner has set the matching callback, so callbacks may be
// assigned or replaced after construction. Values travel the other way through the setters, and
// ajustando_ keeps a speed set by the program from being reported as the user's move. The timer is
// the owner's to start, and hiding or destroying the window stops it.
JanelaSimulacaoOGL::JanelaSimulacaoOGL(plataforma::TextoRico& documento) : caixa_(documento) {
    janela_.definirSempreAcima(true);
    janela_.definirMargens(2, 2, 2, 2);
    janela_.definirEspacamento(2);
    // The bar in two rows across the top (its rows live in a box of their own).
    lugarBarra_.definirMargens(0, 0, 0, 0);
    barra_.definirRecebeFoco(false);
    barra_.definirVertical(false);
    barra_.tornarFlutuante(lugarBarra_.widget());
    lugarBarra_.colocar(barra_.widgetExterno(), 0, 0);
    janela_.adicionar(janela_.adicionarLinha(), lugarBarra_.widget());
    const int fileira = janela_.adicionarLinha();
    caixa_.definirFonteFixa();
    caixa_.definirLarguraMinima(260);
    janela_.adicionar(fileira, caixa_.widget(), 1);
    controles_.definirMargens(2, 0, 2, 0);
    for (size_t i = 0; i < leituras_.size(); ++i) {
        // The four coordinates X, Y, Z and C get the wider minimum; the seven word readouts after
        // them get 44.
        leituras_[i].definirLarguraMinima(i < 4 ? 80 : 44);
        leituras_[i].definirAfundado();
    }
    const char* titulos[9] = {"X", "Y", "Z", "C", "G", "M", "F", "S", "N"};
    for (size_t i = 0; i < titulos_.size(); ++i) titulos_[i].definirTexto(titulos[i]);
    for (int i = 0; i < 4; ++i) {
        controles_.colocar(titulos_[static_cast<size_t>(i)].widget(), i, 0);
        controles_.colocar(leituras_[static_cast<size_t>(i)].widget(), i, 1);
    }
    controles_.colocar(titulos_[4].widget(), 0, 2);
    // The three G words side by side in one cell.
    palavrasG_.definirMargens(0, 0, 0, 0);
    for (int i = 4; i < 7; ++i) palavrasG_.colocar(leituras_[static_cast<size_t>(i)].widget(), 0, i - 4);
    controles_.colocar(palavrasG_.widget(), 0, 3);
    // The three G readouts share one title, so from here on a title's index is two behind its
    // readout's. For i = 7, title 5 ("M") and readout 7 go in row 1; for i = 9, title 7 ("S") and
    // readout 9 go in row 3.
    for (int i = 7; i < 10; ++i) {
        controles_.colocar(titulos_[static_cast<size_t>(i - 2)].widget(), i - 6, 2);
        controles_.colocar(leituras_[static_cast<size_t>(i)].widget(), i - 6, 3);
    }
    controles_.colocar(titulos_[8].widget(), 4, 2);
    controles_.colocar(leituras_[10].widget(), 4, 3);
    // Hidden until definirProgresso receives a percentage of 0 or more.
    progresso_.definirVisivel(false);
    controles_.colocar(progresso_.widget(), 5, 2, 1, 2);
    velocidade_.definirLarguraMinima(120);
    velocidade_.definirPassoPagina(10);
    velocidade_.definirVisivel(true);
    controles_.colocar(velocidade_.widget(), 4, 0, 1, 2);
    controles_.colocar(lento_.widget(), 5, 0, 1, 2);
    janela_.adicionar(fileira, controles_.widget());
    velocidade_.aoMudar = [this] {
        if (!ajustando_ && aoMudarVelocidade) aoMudarVelocidade(velocidade_.valor());
    };
    lento_.aoMudar = [this](bool v) {
        if (!ajustando_ && aoMudarLento) aoMudarLento(v);
    };
    temporizador_.aoDisparar = [this] {
        if (aoTemporizador) aoTemporizador();
    };
    janela_.aoPedirFechar = [this] {
        if (aoPedirFechar) aoPedirFechar();
    };
    // With no owner callback the result is false, so the key is not swallowed.
    caixa_.aoTecla = [this](int codigo, int shift) { return aoTeclaCaixa && aoTeclaCaixa(codigo, shift); };
    // With no owner callback the character comes back unchanged, so typing is not blocked.
    caixa_.aoCaractere = [this](int c) { return aoCaractereCaixa ? aoCaractereCaixa(c) : c; };
    caixa_.aoMouse = [this](int botao, int shift) {
        if (aoMouseCaixa) aoMouseCaixa(botao, shift);
    };
    caixa_.aoDuploClique = [this] {
        if (aoDuploCliqueCaixa) aoDuploCliqueCaixa();
    };
    janela_.redimensionar(900, alturaPropria);
}

// Stopped before the members go: the form is destroyed ahead of the timer, and a tick in between
// would call the owner about a window half torn down.
JanelaSimulacaoOGL::~JanelaSimulacaoOGL() { temporizador_.desligar(); }

plataforma::BarraFerramentas& JanelaSimulacaoOGL::barra() { return barra_; }

void JanelaSimulacaoOGL::definirTitulo(const std::string& titulo) { janela_.definirTitulo(titulo); }
std::string JanelaSimulacaoOGL::titulo() const { return janela_.titulo(); }

void JanelaSimulacaoOGL::mostrar(int x, int y, int largura, int altura) {
    // The buttons shared out afresh over the two rows.
    barra_.definirLinhas(1);
    barra_.definirLinhas(2);
    barra_.definirVisivel(true);
    janela_.mover(x, y);
    // Only the width is raised to what the controls need; the height is taken as given.
    janela_.redimensionar(std::max(largura, janela_.larguraMinima()), altura);
    janela_.manterNaTela();
    janela_.mostrar(false);
    // Repeated because the frame's widths are 0 until the first showing, so the call before it
    // could not allow for them.
    janela_.manterNaTela();
}
void JanelaSimulacaoOGL::esconder() {
    // No tick reaches the owner for a hidden window. mostrar does not start the timer again; that
    // takes a new ligarTemporizador.
    desligarTemporizador();
    janela_.esconder();
}
bool JanelaSimulacaoOGL::visivel() const { return janela_.visivel(); }
void JanelaSimulacaoOGL::posicao(int& x, int& y, int& largura, int& altura) const {
    janela_.posicao(x, y, largura, altura);
}
void JanelaSimulacaoOGL::posicaoComMoldura(int& x, int& y, int& largura, int& altura) const {
    janela_.posicaoComMoldura(x, y, largura, altura);
}
void JanelaSimulacaoOGL::moldura(int& esquerda, int& topo, int& direita, int& baixo) const {
    janela_.moldura(esquerda, topo, direita, baixo);
}

void JanelaSimulacaoOGL::carregarDocumento() { caixa_.carregarDocumento(); }
void JanelaSimulacaoOGL::mostrarSelecao() { caixa_.mostrarSelecao(); }
void JanelaSimulacaoOGL::lerSelecao() { caixa_.lerSelecao(); }
void JanelaSimulacaoOGL::definirBloqueada(bool bloqueada) { caixa_.definirBloqueada(bloqueada); }

void JanelaSimulacaoOGL::definirCaixaCheia(bool cheia) {
    cheia_ = cheia;
    lugarBarra_.definirVisivel(!cheia);
    controles_.definirVisivel(!cheia);
}
bool JanelaSimulacaoOGL::caixaCheia() const { return cheia_; }

void JanelaSimulacaoOGL::simularTeclaCaixa(int codigo, int shift, const std::string& caractere) {
    caixa_.simularTecla(codigo, shift, caractere);
}
void JanelaSimulacaoOGL::simularDuploCliqueCaixa(int32_t byte) { caixa_.simularDuploClique(byte); }
void JanelaSimulacaoOGL::simularMouseCaixa(int botao, int shift) { caixa_.simularMouse(botao, shift); }

void JanelaSimulacaoOGL::definirLeitura(int indice, const std::string& texto) {
    // An index outside 0 to 10 is ignored, and leitura answers it with an empty text.
    if (indice >= 0 && indice < 11) leituras_[static_cast<size_t>(indice)].definirTexto(texto);
}
std::string JanelaSimulacaoOGL::leitura(int indice) const {
    if (indice < 0 || indice >= 11) return "";
    return leituras_[static_cast<size_t>(indice)].texto();
}

void JanelaSimulacaoOGL::definirProgresso(int percentual) {
    // Hiding leaves the fraction as it was, so percentualProgresso still gives the last percentage
    // set.
    if (percentual < 0) {
        progresso_.definirVisivel(false);
        return;
    }
    progresso_.definirFracao(std::clamp(percentual, 0, 100) / 100.0);
    progresso_.definirVisivel(true);
}
// The added 0.5 rounds to the nearest whole number before the cast truncates: 0.29 * 100 comes out
// just under 29 in floating point and would otherwise read 28.
int JanelaSimulacaoOGL::percentualProgresso() const { return static_cast<int>(progresso_.fracao() * 100 + 0.5); }
bool JanelaSimulacaoOGL::progressoVisivel() const {
    // The bar's own flag is not enough: definirCaixaCheia(true) hides the group that holds it, and
    // the whole window may be hidden.
    return progresso_.visivel() && controles_.visivel() && janela_.visivel();
}

void JanelaSimulacaoOGL::definirVelocidade(int valor, int minimo, int maximo) {
    // While this is set, the handler of velocidade_ drops changes caused by the new range or
    // value, so the owner does not hear its own setting back as a user's move.
    ajustando_ = true;
    velocidade_.definirMinimo(minimo);
    velocidade_.definirMaximo(std::max(minimo, maximo));
    // std::clamp needs a lower bound no greater than the upper one, so a maximum below the minimum
    // is raised to it: valor 50 with minimo 10 and maximo 5 gives the range 10 to 10 and the value
    // 10.
    velocidade_.definirValor(std::clamp(valor, minimo, std::max(minimo, maximo)));
    ajustando_ = false;
}
int JanelaSimulacaoOGL::velocidade() const { return velocidade_.valor(); }

void JanelaSimulacaoOGL::definirLento(bool lento) { lento_.definirMarcada(lento); }
bool JanelaSimulacaoOGL::lento() const { return lento_.marcada(); }
void JanelaSimulacaoOGL::darFocoVelocidade() { velocidade_.darFoco(); }

void JanelaSimulacaoOGL::ligarTemporizador(int milissegundos) { temporizador_.ligar(milissegundos); }
void JanelaSimulacaoOGL::desligarTemporizador() { temporizador_.desligar(); }
bool JanelaSimulacaoOGL::temporizadorLigado() const { return temporizador_.ligado(); }

bool JanelaSimulacaoOGL::gravarCaptura(const std::string& arquivo) const { return janela_.gravarCaptura(arquivo); }

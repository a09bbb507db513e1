// The cutting simulation's control window laid out of platform controls.
#include "windows/app/simulation/janela_simulacao.h"

#include <algorithm>
#include <string>

JanelaSimulacao::JanelaSimulacao() {
    // Shown modally: while it runs, the other windows take no input.
    janela_.definirModal(true);
    janela_.definirRecebeFoco(true);
    janela_.definirMargens(4, 2, 4, 2);
    const int fileira = janela_.adicionarLinha();
    barra_.definirRecebeFoco(false);
    janela_.adicionar(fileira, barra_.widget());
    deslizador_.definirLarguraFixa(120);
    janela_.adicionar(fileira, deslizador_.widget());
    velocidade_.definirLarguraMinima(16);
    janela_.adicionar(fileira, velocidade_.widget());
    janela_.adicionarEspaco(fileira, 1);
    // The read-outs share the second row with the ISO line, so that the
    // window is no wider than its switches and fits a small screen.
    const int leituras = janela_.adicionarLinha();
    linhaISO_.definirFonteFixa();
    janela_.adicionar(leituras, linhaISO_.widget(), 1);
    posicao_.definirLarguraMinima(220);
    janela_.adicionar(leituras, posicao_.widget());
    tempo_.definirLarguraMinima(70);
    janela_.adicionar(leituras, tempo_.widget());
    progresso_.definirLarguraFixa(160);
    janela_.adicionar(leituras, progresso_.widget());
    deslizador_.aoMudar = [this](int v) {
        velocidade_.definirTexto(std::to_string(v));
        if (aoMudarVelocidade) aoMudarVelocidade(v);
    };
    janela_.aoTecla = [this](int codigo, int) {
        if (aoTecla) aoTecla(codigo);
    };
    janela_.aoPedirFechar = [this] {
        if (aoPedirFechar) aoPedirFechar();
    };
    definirVelocidade(4);
}

JanelaSimulacao::~JanelaSimulacao() = default;

plataforma::BarraFerramentas& JanelaSimulacao::barra() { return barra_; }

void JanelaSimulacao::definirTitulo(const std::string& titulo) { janela_.definirTitulo(titulo); }
std::string JanelaSimulacao::titulo() const { return janela_.titulo(); }

void JanelaSimulacao::mostrar(int x, int y, int largura) {
    // Every visible switch in one row, never folded behind an overflow mark.
    barra_.pedirLarguraInteira();
    janela_.mover(x, y);
    janela_.redimensionar(std::max(largura, janela_.larguraSugerida()), janela_.alturaSugerida());
    janela_.manterNaTela();
    janela_.mostrar();
    // Shown, the window system's frame is known: inside the screen with it.
    janela_.manterNaTela();
}

void JanelaSimulacao::esconder() { janela_.esconder(); }
void JanelaSimulacao::posicao(int& x, int& y, int& largura, int& altura) const {
    janela_.posicao(x, y, largura, altura);
}
bool JanelaSimulacao::visivel() const { return janela_.visivel(); }

void JanelaSimulacao::definirVelocidade(int velocidade) {
    deslizador_.definirValor(std::clamp(velocidade, 1, 8));
    velocidade_.definirTexto(std::to_string(deslizador_.valor()));
}
int JanelaSimulacao::velocidade() const { return deslizador_.valor(); }

void JanelaSimulacao::definirLinhaISO(const std::string& texto) { linhaISO_.definirTexto(texto); }
std::string JanelaSimulacao::linhaISO() const { return linhaISO_.texto(); }

void JanelaSimulacao::definirPosicao(const std::string& x, const std::string& y) {
    posicao_.definirTexto("X " + x + "   Y " + y);
}

void JanelaSimulacao::definirTempo(const std::string& texto, double fracao) {
    tempo_.definirTexto(texto);
    progresso_.definirFracao(fracao);
}
std::string JanelaSimulacao::tempo() const { return tempo_.texto(); }

void JanelaSimulacao::simularTecla(int codigo) { janela_.simularTecla(codigo); }
void JanelaSimulacao::simularPedidoFechar() { janela_.simularPedidoFechar(); }

bool JanelaSimulacao::gravarCaptura(const std::string& arquivo) const { return janela_.gravarCaptura(arquivo); }

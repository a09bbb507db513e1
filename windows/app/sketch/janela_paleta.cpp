// The palette tool window laid out of platform controls: one row of flat
// picture buttons.
#include "windows/app/sketch/janela_paleta.h"

#include "platform/roteiro.h"

namespace roteiro = plataforma::roteiro;

namespace {
// 15 twips make one pixel (96 per inch). The division drops the remainder, so 100 twips become
// pixel 6, which posicao() reports back as 90.
int px(int twips) { return twips / 15; }
size_t k(int i) { return static_cast<size_t>(i); }
}  // namespace

// The handlers set here capture `this`, so the palette must stay at one address while its window
// and buttons can still call them. Each button captures its index by value, which ties it to its
// place in botoes_.
JanelaPaleta::JanelaPaleta(int quantidade) {
    janela_.definirMargens(2, 2, 2, 2);
    const int linha = janela_.adicionarLinha();
    janela_.definirEspacamento(1);
    for (int i = 0; i < quantidade; ++i) {
        auto b = std::make_unique<plataforma::BotaoFerramenta>();
        b->definirTamanhoImagem(24, 24);
        b->definirPlano(true);
        janela_.adicionar(linha, b->widget());
        b->aoClicar = [this, i] { clicarBotao(i); };
        botoes_.push_back(std::move(b));
    }
    janela_.fixarNoTamanhoSugerido();
    janela_.definirModal(true);
    janela_.aoPedirFechar = [this] { pressionarFechar(); };
    janela_.aoMostrar = [this] {
        if (aoAtivar) aoAtivar();
    };
    janela_.aoEsconder = [this] {
        if (aoDesativar) aoDesativar();
    };
}

JanelaPaleta::~JanelaPaleta() = default;

int JanelaPaleta::quantidade() const { return static_cast<int>(botoes_.size()); }
void JanelaPaleta::definirLegendaJanela(const std::string& legenda) { janela_.definirTitulo(legenda); }
std::string JanelaPaleta::legendaJanela() const { return janela_.titulo(); }
// An index out of range changes nothing. The tooltip is set before the picture is checked, so an
// empty or short pixel list still updates the text and leaves the picture as it was.
void JanelaPaleta::definirBotao(int i, int largura, int altura, const std::vector<int32_t>& pixels,
                                const std::string& dica) {
    if (i < 0 || i >= quantidade()) return;
    plataforma::BotaoFerramenta& b = *botoes_[k(i)];
    b.definirDica(dica);
    if (largura <= 0 || altura <= 0 || pixels.size() < static_cast<size_t>(largura) * static_cast<size_t>(altura))
        return;
    // The system's colours (red in the low byte) as opaque pixels.
    plataforma::Imagem imagem;
    imagem.largura = largura;
    imagem.altura = altura;
    imagem.pixels.resize(static_cast<size_t>(largura) * static_cast<size_t>(altura));
    for (size_t p = 0; p < imagem.pixels.size(); ++p) {
        const uint32_t c = static_cast<uint32_t>(pixels[p]);
        // Red and blue trade places, green stays and alpha is forced to full: 0x000000FF (red)
        // becomes 0xFFFF0000.
        imagem.pixels[p] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    }
    b.definirImagem(imagem);
    // A palette's pictures take 24 pixels whatever their own size.
    b.definirTamanhoImagem(24, 24);
}
std::string JanelaPaleta::dica(int i) const { return i >= 0 && i < quantidade() ? botoes_[k(i)]->dica() : std::string(); }
void JanelaPaleta::posicionar(const PosicaoJanela& posicao) { janela_.mover(px(posicao.esquerda), px(posicao.topo)); }
PosicaoJanela JanelaPaleta::posicao() const {
    int x = 0, y = 0, l = 0, a = 0;
    janela_.posicao(x, y, l, a);
    return {x * 15, y * 15};
}

void JanelaPaleta::clicarBotao(int i) {
    if (i >= 0 && i < quantidade() && aoBotao) aoBotao(i);
}
// Only reports the request; aberta_ changes here only if the handler calls ocultar().
void JanelaPaleta::pressionarFechar() {
    if (aoFechar) aoFechar();
}

// Under a script no window is shown: the answer comes from roteiro::consumir, and the activation
// handlers, otherwise fired by the window's show and hide events, are called by hand around it.
void JanelaPaleta::mostrarModal() {
    aberta_ = true;
    if (roteiro::ativo()) {
        if (aoAtivar) aoAtivar();
        roteiro::Registro registro;
        registro.tipo = "paleta";
        registro.titulo = legendaJanela();
        for (int i = 0; i < quantidade(); ++i) registro.texto += (i ? "\n" : "") + dica(i);
        const roteiro::Passo passo = roteiro::consumir("paleta", registro);
        // A handler run by aoAtivar may already have called ocultar(); the answer is then dropped.
        if (aberta_) {
            // Answers count from 1: with five buttons, 1 clicks button 0, while 0 or 6 counts as
            // closing.
            if (passo.resposta >= 1 && passo.resposta <= quantidade()) clicarBotao(passo.resposta - 1);
            else pressionarFechar();
        }
        aberta_ = false;
        if (aoDesativar) aoDesativar();
        return;
    }
    janela_.ajustarTamanho();
    janela_.mostrarModal("paleta", "Palette: " + legendaJanela());
    aberta_ = false;
}
// Clearing the flag is what a scripted run sees, as it has no modal loop to end.
void JanelaPaleta::ocultar() {
    aberta_ = false;
    janela_.fechar();
}
bool JanelaPaleta::aberta() const { return aberta_; }
bool JanelaPaleta::gravarImagem(const std::string& arquivo) const { return janela_.gravarCaptura(arquivo); }

// The nesting key pad's window: tool buttons placed by twips on a panel and
// the help box beside them.
#include "windows/app/banks/teclado_encaixe.h"

#include <algorithm>

#include "platform/roteiro.h"

namespace roteiro = plataforma::roteiro;

namespace {
// Twips from the owner become pixels at 15 twips each, with the remainder dropped (100 twips give
// 6 pixels), and mouse points go back multiplied by 15. The constructor makes the keys once,
// keeping buttons and on/off values in two lists of equal length, and forwards the events to the
// owner's handlers with the key's index. Placing keys only records the lowest bottom edge; the
// window takes its size in fixarTamanho, so the keys are laid out before the width is set or the
// pad is shown.
int px(int twips) { return twips / 15; }
size_t k(int i) { return static_cast<size_t>(i); }
}  // namespace

// A negative count gives a pad without keys. The number of keys stays fixed afterwards.
JanelaTecladoEncaixe::JanelaTecladoEncaixe(int quantidade) {
    janela_.definirMargens(0, 0, 0, 0);
    const int linha = janela_.adicionarLinha();
    janela_.adicionar(linha, area_.widget());
    for (int i = 0; i < std::max(0, quantidade); ++i) {
        auto t = std::make_unique<plataforma::BotaoFerramenta>();
        t->definirLigado(false);
        // The owner's handler is tested when the event comes, so it may be assigned after
        // construction.
        t->aoPressionar = [this, i](int botao, int shift, int x, int y) {
            if (aoPressionar) aoPressionar(i, botao, shift, x * 15, y * 15);
        };
        // The value is turned over before the owner hears of the release, so valor(i) already
        // gives the new state there and the owner can still overrule it with definirValor.
        t->aoSoltar = [this, i] {
            valores_[k(i)] = !valores_[k(i)];
            teclas_[k(i)]->definirLigado(valores_[k(i)]);
            if (aoSoltar) aoSoltar(i);
        };
        // Every key typed on a pad key is the owner's.
        t->aoTecla = [this, i](int codigo, int shift) {
            if (aoTecla) aoTecla(i, codigo, shift);
            return true;
        };
        teclas_.push_back(std::move(t));
        valores_.push_back(false);
    }
    ajuda_.definirSomenteLeitura(true);
    janela_.definirModal(true);
    // A close request goes through ocultar so that aberta_ is cleared too.
    janela_.aoPedirFechar = [this] { ocultar(); };
    janela_.aoMostrar = [this] {
        if (aoAtivar) aoAtivar();
    };
    janela_.aoEsconder = [this] {
        if (aoDesativar) aoDesativar();
    };
}

JanelaTecladoEncaixe::~JanelaTecladoEncaixe() = default;

int JanelaTecladoEncaixe::quantidade() const { return static_cast<int>(teclas_.size()); }
void JanelaTecladoEncaixe::definirLegendaJanela(const std::string& legenda) { janela_.definirTitulo(legenda); }
std::string JanelaTecladoEncaixe::legendaJanela() const { return janela_.titulo(); }
void JanelaTecladoEncaixe::definirTecla(int i, int esquerda, int topo, int largura, int altura,
                                        const std::string& legenda) {
    if (i < 0 || i >= quantidade()) return;
    plataforma::BotaoFerramenta& t = *teclas_[k(i)];
    area_.colocar(t.widget(), px(esquerda), px(topo), px(largura), px(altura));
    t.definirTexto(legenda);
    // The height only grows: a key at 300 twips and 450 high ends at 50 pixels. The window follows
    // at the next fixarTamanho.
    altura_ = std::max(altura_, px(topo + altura));
}
void JanelaTecladoEncaixe::definirImagemTecla(int i, const plataforma::Bitmap& imagem) {
    // A picture with fewer pixels than its width times height is refused, as the loop below would
    // read past its end.
    if (i < 0 || i >= quantidade() || imagem.largura <= 0 || imagem.altura <= 0 ||
        imagem.pixels.size() < static_cast<size_t>(imagem.largura) * static_cast<size_t>(imagem.altura))
        return;
    // The system's colours (red in the low byte); a negative one transparent.
    plataforma::Imagem figura;
    figura.largura = imagem.largura;
    figura.altura = imagem.altura;
    figura.pixels.resize(static_cast<size_t>(imagem.largura) * static_cast<size_t>(imagem.altura));
    for (size_t p = 0; p < figura.pixels.size(); ++p) {
        const int32_t c = imagem.pixels[p];
        const uint32_t u = static_cast<uint32_t>(c);
        // Red and blue change places and the pixel is made opaque: 0x0000FF becomes 0xFFFF0000. A
        // negative colour becomes 0, fully transparent.
        figura.pixels[p] = c < 0 ? 0u : 0xFF000000u | ((u & 0xFFu) << 16) | (u & 0xFF00u) | ((u >> 16) & 0xFFu);
    }
    teclas_[k(i)]->definirImagem(figura);
}
bool JanelaTecladoEncaixe::temImagemTecla(int i) const { return i >= 0 && i < quantidade() && teclas_[k(i)]->temImagem(); }
std::string JanelaTecladoEncaixe::legendaTecla(int i) const {
    return i >= 0 && i < quantidade() ? teclas_[k(i)]->texto() : std::string();
}
plataforma::PontoTela JanelaTecladoEncaixe::pontoDaTecla(int i, int x, int y) const {
    if (i < 0 || i >= quantidade()) return {};
    return teclas_[k(i)]->pontoNaTela(x, y);
}
void JanelaTecladoEncaixe::definirDica(int i, const std::string& dica) {
    if (i >= 0 && i < quantidade()) teclas_[k(i)]->definirDica(dica);
}
std::string JanelaTecladoEncaixe::dica(int i) const {
    return i >= 0 && i < quantidade() ? teclas_[k(i)]->dica() : std::string();
}
bool JanelaTecladoEncaixe::valor(int i) const { return i >= 0 && i < quantidade() && valores_[k(i)]; }
// Sets the stored value and the button together, without calling the owner.
void JanelaTecladoEncaixe::definirValor(int i, bool ligado) {
    if (i < 0 || i >= quantidade()) return;
    valores_[k(i)] = ligado;
    teclas_[k(i)]->definirLigado(ligado);
}
void JanelaTecladoEncaixe::definirAjuda(int esquerda, int topo, int largura, int altura, const std::string& texto) {
    area_.colocar(ajuda_.widget(), px(esquerda), px(topo), px(largura), px(altura));
    // Both parts are rounded separately, as in the placing above, so this is the edge really used
    // on the pad.
    ajudaDireita_ = px(esquerda) + px(largura);
    ajudaColocada_ = true;
    ajuda_.definirTexto(texto);
    // The text is read from its beginning.
    ajuda_.definirPosicaoCursor(0);
    // Uses the last width given; before definirLargura that is 0 and the box stays hidden.
    fixarTamanho(px(largura_));
}
std::string JanelaTecladoEncaixe::ajuda() const { return ajuda_.texto(); }
void JanelaTecladoEncaixe::definirLargura(int twips) {
    largura_ = twips;
    fixarTamanho(px(twips));
}
int JanelaTecladoEncaixe::largura() const { return largura_; }
void JanelaTecladoEncaixe::posicionar(const PosicaoJanela& posicao) {
    janela_.mover(px(posicao.esquerda), px(posicao.topo));
}

void JanelaTecladoEncaixe::fixarTamanho(int larguraPixels) {
    // At least one pixel each way, even when no key or width has been set.
    const int l = std::max(larguraPixels, 1), a = std::max(altura_, 1);
    area_.definirTamanhoFixo(l, a);
    janela_.definirTamanhoFixo(l, a);
    // The help box shows only when the pad is wide enough to hold it (and
    // once it has its place on the pad).
    if (ajudaColocada_) ajuda_.definirVisivel(ajudaDireita_ <= larguraPixels);
}

void JanelaTecladoEncaixe::clicar(int i, int shift) {
    if (i >= 0 && i < quantidade()) teclas_[k(i)]->clicar(shift);
}
// Calls the owner's handler directly, without passing through the button.
void JanelaTecladoEncaixe::pressionarTecla(int i, int codigo, int shift) {
    if (i >= 0 && i < quantidade() && aoTecla) aoTecla(i, codigo, shift);
}

void JanelaTecladoEncaixe::mostrarModal() {
    aberta_ = true;
    if (roteiro::ativo()) {
        fixarTamanho(px(std::max(largura_, 15)));
        // Under a script the pad is shown without blocking, so that the scripted step can run
        // while it is visible.
        janela_.mostrar(false);
        roteiro::Registro registro;
        registro.tipo = "teclado";
        registro.titulo = legendaJanela();
        for (int i = 0; i < quantidade(); ++i) registro.texto += (i ? "\n" : "") + dica(i);
        roteiro::consumir("teclado", registro);
        aberta_ = false;
        janela_.esconder();
        return;
    }
    janela_.mostrarModal("teclado", "Nesting key pad: " + legendaJanela());
    // Cleared here as well, however the modal run ended.
    aberta_ = false;
}
void JanelaTecladoEncaixe::ocultar() {
    aberta_ = false;
    janela_.fechar();
}
bool JanelaTecladoEncaixe::aberta() const { return aberta_; }
bool JanelaTecladoEncaixe::gravarImagem(const std::string& arquivo) { return janela_.gravarCaptura(arquivo); }

// The simulations' companion window laid out of platform controls.
#include "windows/app/simulation/janela_lista_ferramentas.h"

// Wraps a modal window that shows a list of text lines above a row of pictures. The constructor
// lays out both rows, the list taking the first; picture labels are created only when a picture
// arrives for their index. Title, list and pictures should be set before the modal call, which
// builds its caption from the title at that moment.
JanelaListaFerramentas::JanelaListaFerramentas() {
    janela_.definirModal(true);
    const int linhaLista = janela_.adicionarLinha();
    janela_.adicionar(linhaLista, lista_.widget(), 1);
    // Kept because labels are added to this row later.
    linhaFiguras_ = janela_.adicionarLinha();
    janela_.alinharAEsquerda(linhaFiguras_);
    janela_.redimensionar(260, 220);
}

JanelaListaFerramentas::~JanelaListaFerramentas() = default;

void JanelaListaFerramentas::definirTitulo(const std::string& titulo) { janela_.definirTitulo(titulo); }
std::string JanelaListaFerramentas::titulo() const { return janela_.titulo(); }

void JanelaListaFerramentas::definirLista(const std::vector<std::string>& linhas) { lista_.definirItens(linhas); }
int JanelaListaFerramentas::contarLista() const { return lista_.contar(); }
// An index out of range gives an empty string.
std::string JanelaListaFerramentas::itemLista(int indice) const {
    return indice >= 0 && indice < lista_.contar() ? lista_.item(indice) : std::string();
}

void JanelaListaFerramentas::definirImagem(int indice, int largura, int altura, const std::vector<int32_t>& pixels) {
    // Bad sizes or too few pixels leave the window unchanged; surplus pixels are ignored.
    if (largura <= 0 || altura <= 0 || pixels.size() < static_cast<size_t>(largura) * static_cast<size_t>(altura))
        return;
    plataforma::Imagem imagem;
    imagem.largura = largura;
    imagem.altura = altura;
    imagem.pixels.resize(static_cast<size_t>(largura) * static_cast<size_t>(altura));
    for (size_t i = 0; i < imagem.pixels.size(); ++i) {
        const int32_t p = pixels[i];
        // The system's colour (red low) as an opaque ARGB pixel; negative is see-through.
        imagem.pixels[i] = p < 0 ? 0u
                                 : 0xFF000000u | (static_cast<uint32_t>(p & 0xFF) << 16) |
                                       (static_cast<uint32_t>(p & 0xFF00)) | (static_cast<uint32_t>(p >> 16) & 0xFF);
    }
    // The first picture for an index creates its label; later ones replace the picture in that
    // label, so the row does not grow.
    std::unique_ptr<plataforma::Rotulo>& figura = figuras_[indice];
    if (!figura) {
        figura = std::make_unique<plataforma::Rotulo>();
        janela_.adicionar(linhaFiguras_, figura->widget());
    }
    figura->definirImagem(imagem);
}
int JanelaListaFerramentas::contarImagens() const { return static_cast<int>(figuras_.size()); }

void JanelaListaFerramentas::mostrarModal() {
    janela_.usarIconeDoPrograma();
    janela_.mostrarModal("lista", "Tool list: " + titulo());
}

bool JanelaListaFerramentas::visivel() const { return janela_.visivel(); }
bool JanelaListaFerramentas::temIcone() const { return janela_.temIcone(); }

void JanelaListaFerramentas::simularFechar() { janela_.simularPedidoFechar(); }

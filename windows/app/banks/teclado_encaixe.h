// The nesting key pad's window laid out of platform controls: a small tool
// window of keys, each on or off, placed by their positions in twips, and a
// text box beside them. Presses and releases go to the owner, which also sets
// the values (a click turns the clicked key's value over between its press
// and its release).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bitmap.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/formulario.h"
#include "windows/app/dialogs/janelas_valores.h"

class JanelaTecladoEncaixe {
public:
    explicit JanelaTecladoEncaixe(int quantidade);
    ~JanelaTecladoEncaixe();
    JanelaTecladoEncaixe(const JanelaTecladoEncaixe&) = delete;
    JanelaTecladoEncaixe& operator=(const JanelaTecladoEncaixe&) = delete;

    int quantidade() const;
    void definirLegendaJanela(const std::string& legenda);
    std::string legendaJanela() const;
    // Key i's place and size (twips), caption and tip.
    void definirTecla(int i, int esquerda, int topo, int largura, int altura, const std::string& legenda);
    // Key i shows the picture instead of its caption (a negative pixel is
    // transparent); whether it has one.
    void definirImagemTecla(int i, const plataforma::Bitmap& imagem);
    bool temImagemTecla(int i) const;
    std::string legendaTecla(int i) const;
    // The screen point of the pixel (x, y) of key i.
    plataforma::PontoTela pontoDaTecla(int i, int x, int y) const;
    void definirDica(int i, const std::string& dica);
    std::string dica(int i) const;
    bool valor(int i) const;
    void definirValor(int i, bool ligado);
    // The text box's place (twips) and text.
    void definirAjuda(int esquerda, int topo, int largura, int altura, const std::string& texto);
    std::string ajuda() const;
    // The client width in twips (the text box shows only where it fits).
    void definirLargura(int twips);
    int largura() const;
    void posicionar(const PosicaoJanela& posicao);

    // Shown; hidden; a key pressed with the left (1) or another button, the
    // shift mask and the point on the key in twips; released; a keyboard key
    // with its code and shift mask while key i has the focus.
    std::function<void()> aoAtivar;
    std::function<void()> aoDesativar;
    std::function<void(int i, int botao, int shift, int x, int y)> aoPressionar;
    std::function<void(int i)> aoSoltar;
    std::function<void(int i, int codigo, int shift)> aoTecla;

    // A click as the user gives it with the left button: the release is
    // queued first, so that an owner that pumps events while the key is
    // held sees it come.
    void clicar(int i, int shift = 0);
    void pressionarTecla(int i, int codigo, int shift);

    // Modal until `ocultar`. Scripted: step "teclado" (recorded: the caption
    // as title, the tips one a line); its action runs while the pad is
    // shown, then the pad hides unless the action hid it.
    void mostrarModal();
    void ocultar();
    bool aberta() const;
    // The pad as it is drawn, written to a PNG file; false when it fails.
    bool gravarImagem(const std::string& arquivo);

private:
    plataforma::Painel area_;
    std::vector<std::unique_ptr<plataforma::BotaoFerramenta>> teclas_;
    std::vector<bool> valores_;
    plataforma::CaixaTexto ajuda_;
    // Last: destroyed first, it takes the controls' widgets with it.
    plataforma::Formulario janela_{plataforma::Formulario::Tipo::ferramenta};
    int largura_ = 0;  // twips
    int altura_ = 0;   // pixels: the lowest key's bottom
    int ajudaDireita_ = 0;  // pixels: the text box's right edge
    bool ajudaColocada_ = false;
    bool aberta_ = false;

    void fixarTamanho(int larguraPixels);
};

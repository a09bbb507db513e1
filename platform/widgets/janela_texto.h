// The text window's widgets: a menu bar (ESC, OK, File with Open and Save,
// and for a listing a save command of its own),
// the attribute row (colour swatch, height box and their labels) and a text
// area that shows and edits a TextoRico, shown modally. What each command
// does is its owner's.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/texto_rico.h"

namespace plataforma {

class JanelaTexto {
public:
    explicit JanelaTexto(TextoRico& documento);
    ~JanelaTexto();
    JanelaTexto(const JanelaTexto&) = delete;
    JanelaTexto& operator=(const JanelaTexto&) = delete;

    struct Configuracao {
        std::string titulo;
        std::string legendaEsc, legendaOk, legendaArquivo, legendaAbrir, legendaSalvar;
        bool okVisivel = true;
        bool menuArquivoVisivel = true;
        bool somenteLeitura = false;
        // The listing's save command on the menu bar: shown only when its
        // caption is not empty.
        std::string legendaSalvarListagem;
        // The attribute row: shown only when `legendaCor` is not empty.
        std::string legendaCor, legendaCor2, legendaAltura;
        // Placement in pixels; a width of 0 keeps the last one.
        int x = 0, y = 0, largura = 0, altura = 0;
    };
    void configurar(const Configuracao& c);
    // The title bar, also while the window shows.
    void definirTitulo(const std::string& titulo);

    // The document into the widget (text and selection), and back: the text
    // only when the user changed it, then the selection.
    void carregarDocumento();
    void lerDocumento();
    void mostrarSelecao();

    // The attribute row's values.
    void definirAltura(const std::string& texto);
    std::string altura() const;
    void definirCor(uint32_t cor);
    uint32_t cor() const;

    // Commands: the menu items, a click on the swatch, F3 in the text (with
    // the shift mask). The owner calls `fechar` to end the modal showing.
    std::function<void()> aoOk, aoEsc, aoAbrir, aoSalvar, aoClicarCor, aoSalvarListagem;
    std::function<void(int shift)> aoF3;
    // 1 ESC, 2 OK, 3 Open, 4 Save, 5 the swatch, 6 the listing's save; a
    // command the mode hides does nothing.
    void escolher(int comando);

    void mostrarModal();  // returns when `fechar` runs
    void fechar();
    bool aberto() const;
    bool gravarCaptura(const std::string& arquivo) const;

private:
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

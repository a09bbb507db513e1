// The print window of the drawing: the thumbnail of the page as it will print
// with the scroll bars beside it, the scale box, portrait or landscape, the
// title block's corner and text settings, and the Print and Return buttons, in
// one column. The caller draws the page elsewhere (the main window's drawing
// area); the window shows its reduced copy.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <array>
#include <string>
#include <vector>

#include "platform/widgets/controles.h"
#include "platform/widgets/superficie.h"

namespace plataforma {

class JanelaImpressao {
public:
    // The one window, created on first use.
    static JanelaImpressao& instancia();
    ~JanelaImpressao();

    // Captions: window, scale label, Print, Return, Legend height; then the
    // title block's bold and italic boxes.
    void definirLegendas(const std::string& titulo, const std::string& escala, const std::string& imprimir,
                         const std::string& retornar, const std::string& alturaTexto);
    void definirLegendasEstilo(const std::string& negrito, const std::string& italico);
    // The page drawn elsewhere (the main window's sketch, sized to the
    // paper): the thumbnail takes its proportions and shows a copy of it
    // taken by `copiarMiniatura`. Null lets it go (the thumbnail then stays
    // empty).
    void usarPagina(SuperficieRaster* pagina);
    SuperficieRaster* pagina();
    void copiarMiniatura();
    // The window's top-left corner on the screen, in pixels.
    void posicionar(int x, int y);

    // Controls; setting them from code raises no change event.
    std::string textoEscala() const;
    void definirTextoEscala(const std::string& texto);
    bool paisagem() const;
    void definirPaisagem(bool paisagem);
    int canto() const;  // 0 top left, 1 top right, 2 bottom left, 3 bottom right
    void definirCanto(int canto);
    std::string textoAltura() const;
    void definirTextoAltura(const std::string& texto);
    bool negrito() const;
    bool italico() const;

    // The print kinds: a check box (shown or hidden) and a line width box
    // each, addressed by the kind's number; made once, kept afterwards.
    struct TipoImpressao {
        int numero = 0;
        std::string legenda, dica;
        bool habilitado = true;
        std::string largura;
    };
    void definirTipos(const std::vector<TipoImpressao>& tipos);
    bool temTipos() const;
    bool marcadoTipo(int numero) const;
    void definirMarcadoTipo(int numero, bool marcado);
    std::string larguraTipo(int numero) const;
    void definirLarguraTipo(int numero, const std::string& largura);
    bool fax() const;
    // The title block's colour swatch (0x00BBGGRR) and the captions of the
    // colour label and the Edit button.
    void definirCorAmostra(int32_t cor);
    void definirLegendasLegenda(const std::string& cor, const std::string& editar);
    void definirLegendaConfigurar(const std::string& legenda);
    void definirLegendaFax(const std::string& legenda);
    // The words beside the orientation pictures and on the four title-block
    // corner boxes (0 top left, 1 top right, 2 bottom left, 3 bottom right).
    void definirLegendasPosicao(const std::string& retrato, const std::string& paisagem,
                                const std::array<std::string, 4>& cantos);
    std::string legendaOrientacao(bool paisagem) const;
    std::string legendaCanto(int canto) const;

    // Shows the window modally until `fechar`. Scripted: the step "impressao"
    // drives it through the functions below, and must close it.
    void mostrar();
    // The window as shown, written as a PNG file; false when it cannot be.
    bool gravarCaptura(const std::string& arquivo);
    void fechar();
    bool aberta() const;

    // As the user does: types into the scale or height box, chooses an
    // orientation or a corner, ticks bold or italic, clicks a button. Each
    // raises the matching event.
    void digitarEscala(const std::string& texto);
    void digitarAltura(const std::string& texto);
    void escolherPaisagem(bool paisagem);
    void clicarCanto(int canto);
    void marcarNegrito(bool marcado);
    void marcarItalico(bool marcado);
    void clicarImprimir();
    void clicarRetornar();
    // The title bar's close box (it acts as Return).
    void fecharPelaCaixa();
    void clicarTipo(int numero);
    void marcarFax(bool marcado);
    void clicarCor();
    void clicarConfigurar();
    void clicarEditar();
    // A mouse event on the thumbnail, through the toolkit (x, y in its
    // pixels; `botao` 1 left; `shift` bit 1 Shift).
    enum class EventoMouse { pressionar, mover, soltar };
    void simularMouseMiniatura(EventoMouse evento, int botao, int shift, double x, double y);

    // The thumbnail: the whole page reduced to a fixed width, in the page's
    // proportions, repainted with the page; the two lines under it (pan and
    // zoom by mouse) and what it shows (its pixels, 0xAARRGGBB).
    void definirLegendasMiniatura(const std::string& pan, const std::string& zoom);
    int larguraMiniatura() const;
    int alturaMiniatura() const;
    Imagem imagemMiniatura() const;
    // The scroll bars beside the thumbnail (0 to 100): set from code they report
    // nothing; a user's change is reported once.
    void definirRolagem(int horizontal, int vertical);
    int rolagemHorizontal() const;
    int rolagemVertical() const;
    void rolarHorizontal(int valor);  // as the user's hand does
    void rolarVertical(int valor);
    std::function<void()> aoRolar;

    std::function<void()> aoMudarEscala;
    // The scale box confirmed: Enter in it, or the hand leaving it.
    std::function<void()> aoConfirmarEscala;
    std::function<void()> aoMudarOrientacao;
    std::function<void()> aoMudarLegenda;  // corner, height, bold, italic
    std::function<void(int numero)> aoClicarTipo;
    std::function<void(EventoMouse evento, int botao, int shift, double x, double y)> aoMouse;
    std::function<void()> aoCor;
    std::function<void()> aoConfigurar;
    std::function<void()> aoEditar;
    std::function<void()> aoImprimir;
    std::function<void()> aoRetornar;      // Return, and the close box

private:
    JanelaImpressao();
    struct Dados;
    std::unique_ptr<Dados> dados_;
};

}  // namespace plataforma

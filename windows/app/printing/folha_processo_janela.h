// The process-sheet window ("Job List"): one A4 page of the sheet at a time,
// its items drawn by kind (pictures of drawing windows redrawn live from the
// model), the pages printed, sheet files read and written, and the sheet
// edited with the mouse and the Edit menu. It works on the sheet's lists in
// place; closing it offers to store the sheet in the program.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/widgets/impressora.h"
#include "platform/widgets/janela_menu_imagem.h"
#include "platform/widgets/superficie.h"
#include "statements/documents/folha_processo.h"

class JanelaFolhaProcesso {
public:
    JanelaFolhaProcesso();
    JanelaFolhaProcesso(const JanelaFolhaProcesso&) = delete;
    JanelaFolhaProcesso& operator=(const JanelaFolhaProcesso&) = delete;

    // Pixels of the current drawing surface per millimetre of the page.
    double escala = 1;
    // The editing grid's step in millimetres; 0 until set (counts as 5).
    double passo = 0;

    // Redraws the page shown (nothing while the sheet is empty).
    void mostrarFolhaProcesso();
    // Draws every page, one printer page each, on `impressora`, through a
    // drawing context and view of its own: the sketch's context, view and
    // drawing rectangle are as they were afterwards, however it ended.
    void imprimirFolhaProcesso(plataforma::ImpressoraDesenho& impressora);
    // Back to the sketch: its surface and view 0, prepared.
    void setarJanela0();
    // One item (number from 1) on the current surface.
    void mostrarClick(int32_t n);
    void mostrarTexto(int32_t n, bool moldura);
    void mostrarRetangulo(int32_t n);
    void mostrarImagem(int32_t n);
    // Lets the user take a picture item's window on the sketch.
    void pegarImagem(int32_t n);
    // Sizes the page picture from the screen and the printer's orientation.
    void configurarPicProcesso();
    // The editing grid while a mode is on, and the Edit menu's checks.
    void mostrarConfig();
    // Offers to store a changed sheet, then hides the window (Cancel keeps it).
    void sair();

    // The menus by their tags ("r" and the row's number).
    void arquivo_Click(const std::string& tag);
    void editar_Click(const std::string& tag);
    void novo_Click(const std::string& tag);
    // A title of the bar clicked: 1 File, 2 Edit.
    void topo_Click(int32_t indice);
    void mais_Click();
    void menos_Click();

    // The window and its controls (the page picture is its surface).
    plataforma::JanelaMenuImagem janela;
    plataforma::SuperficieRaster* picProcesso() { return pagina_.get(); }
    // Menu ids: the bar's titles, the page buttons and label, and the item
    // with a tag under a menu (0 when none).
    int32_t topo[3] = {0, 0, 0};
    int32_t menos = 0, pg = 0, mais = 0;
    int32_t itemMenu(int32_t pai, const std::string& tag) const;
    int32_t menuArquivo() const { return topo[1]; }
    int32_t menuEditar() const { return topo[2]; }
    int32_t menuNovo() const { return novo_; }

    // The editing state, read by the tests.
    bool modoModificar() const { return modoModificar_; }
    bool modoApagar() const { return modoApagar_; }
    int32_t zonaCursor() const { return zonaCursor_; }
    int32_t itemSobCursor() const { return itemSobCursor_; }

private:
    void montarMenus();
    void escolherMenu(int32_t id);
    void tratarMouseNaFolha(plataforma::SuperficieImagem::EventoMouse evento, int botao, double x, double y);
    void pairar(double x, double y);
    void pressionar(int botao, double x, double y);
    void arrastar(double x, double y);
    void soltar(int botao);
    void sairDosModos();
    void pedirPasso();
    void imprimirProcesso();
    void definirPagina(int32_t pagina);
    double passoEmPixels() const;
    void desenharItem(int32_t n);

    std::unique_ptr<plataforma::SuperficieRaster> pagina_;
    int32_t novo_ = 0;
    bool modoModificar_ = false, modoApagar_ = false;
    int32_t zonaCursor_ = 0, itemSobCursor_ = 0, margemAlca_ = 0;
    bool arrastou_ = false;
    int32_t xAnterior_ = 0, yAnterior_ = 0;
    bool pressionado_ = false;
    int32_t itemPressionado_ = 0;
};

// The one sheet window, created on first use.
JanelaFolhaProcesso& janelaFolhaProcesso();
bool janelaFolhaProcessoExiste();
// Destroys it (before the application object goes).
void destruirJanelaFolhaProcesso();

// Opens the sheet window modally (first offering a sheet file when the sheet
// is empty); returns 0 when it is closed.
int32_t showProcesso();

// Asks (Yes, No, Cancel) whether to store a changed sheet in the program and
// on Yes writes it there; nothing when the sheet did not change. False on
// Cancel (the window stays open).
bool salvarProcessoNoPrograma();
// The Open dialog of sheet files in the DB folder; the chosen file replaces
// the sheet. 1 when the chosen file does not exist, else 0.
int32_t abrirFolhaProcesso();
// The Save dialog of sheet files; the sheet written under the chosen name.
void gravarFolhaProcesso();

// A copy of a picture item whose window is widened so that, fitted to the
// whole surface (`largura` by `altura` pixels, `escala` pixels a
// millimetre), it shows the item's window in the item's rectangle.
ItemProcesso ajustarJanelaImagem(const ItemProcesso& item, int32_t largura, int32_t altura, double escala);

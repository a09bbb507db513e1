// The main window on the desktop: menus and tool bars built from the command
// tables, the one dispatch of every button and menu item, the group tool
// bars, the File menu and exit, the document tree with its display switches,
// the keyboard statement box and the manuals.
#pragma once
#include "model/vistas.h"
#include <array>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/elemento.h"
#include "platform/widgets/janela.h"
#include "windows/app/main/estado_janela.h"
#include "windows/app/main/objeto_navegado.h"
#include "platform/widgets/superficie.h"

// The tool bar indices in the order every loop over all bars takes.
inline constexpr std::array<int32_t, 20> indicesBarras = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10,
                                                          11, 13, 20, 21, 22, 30, 31, 32, 33, 14};

namespace plataforma {
struct VinculoNo;
}

// Whether the document tree's panel shows: hidden, shown, or as its bar
// button says.
enum class PainelArvore { esconder, comoBotao, mostrar };

class JanelaPrincipal {
public:
    explicit JanelaPrincipal(EstadoJanela& estadoDaJanela);
    JanelaPrincipal(const JanelaPrincipal&) = delete;
    JanelaPrincipal& operator=(const JanelaPrincipal&) = delete;

    // The window's own state (its tool and pick records, its tree's nodes),
    // handed when the window is built; the members and the tools they start
    // use it rather than fetching it.
    EstadoJanela& estadoProprio;
    plataforma::JanelaPrincipal janela;

    // ---- Start-up
    // The sketch's drawing surface: the start-up sets it before it runs the
    // system's second start-up half.
    void prepararSuperficie();
    // After that half: builds the command tables into the menus and bars and
    // keeps the command line; the window is not shown.
    void prepararVisual(const std::string& linhaComando);
    // The sketch's pen state (copy, solid, one pixel, the colour of points)
    // and its background colour, from the settings.
    void definirCorFundoDesenho();
    // The command line kept until the program named in it is opened.
    std::string arquivoLinhaComando;
    // "" until the start-up hand-over has run, then "ja passou" (New reads it
    // to know whether the editor must be cleared).
    std::string tagAbertura;
    // The hand-over: shows the window, then opens and runs the program of the
    // command line, or runs New when the line is empty.
    void entregarInicio();
    // Hides the splash window, set by the start-up. Every resize of the
    // window calls it, so the splash goes when the window is first shown,
    // before the command line's program runs and may show its boxes.
    std::function<void()> esconderAbertura;

    // ---- Tool bars and dispatch
    // The bar of a group; group 0 is the group bar.
    plataforma::BarraFerramentas& tb(int32_t grupo) { return janela.barra(grupo); }
    void mostrarBarraAtual(int32_t n);
    void esconderBarraAtual();
    // The bars shown again when the bars hidden together come back
    // (mostrarBarraAtual(-1)): the group bar the user opened, and every bar
    // that was open when all were hidden.
    std::set<int32_t> barrasAReabrir;
    // The key of the view bar's command running (a mouse tool waiting for
    // its clicks); "" when none.
    std::string comandoVistaEmCurso;
    // A click on a bar's button (its pressed state already toggled).
    void tbButtonClick(int32_t grupo, int32_t botao);
    // Runs the command of (group, key); true: release the button afterwards.
    bool executarFuncaoDoBotao(int32_t grupo, const std::string& chave);
    void formResize();
    // Creates every tool bar (the docked ones first, so that they take their
    // places) with its click handlers, then the group bar's hover switch.
    void prepararBarrasFerramentas();
    void carregarBarrasFerramentas();
    void dimensionarBarrasFerramentas();
    // Every group bar beside its group button, closed.
    void ajustarBarrasFerramentas();
    void definirEstadoBotoesConfig();
    // The NC output commands in the technology and simulation menus and on
    // the post-processing bar, on or off; the post-processor call apart.
    void mostrarComandosSaidaNCNoMenu(bool comandos, bool posProcessador);
    // The technology menu's "Cut origin" and its bar button: off while a cut origin is kept.
    void mostrarComandoOrigemCorteNoMenu(bool habilitado);
    // The menu item ids of a command-table section, by absolute row number.
    int32_t itemMenuDaLinha(const std::string& secao, int32_t numero) const;
    // The menu item id of recent file `i` (1 to 8) of the File menu; 0 when none.
    int32_t itemRecente(int32_t i) const { return i >= 1 && i <= 8 ? itensRecentes_[static_cast<size_t>(i)] : 0; }
    // A menu item chosen (the menu handlers route it to its dispatch).
    void menuEscolhido(int32_t item);

    // ---- File menu and exit
    void arquivoClick(const std::string& chave);
    void fimClick();
    void mnuRecentFileClick(int32_t indice);
    // An item of the drawing-exchange menu: the imports compose their
    // statement from the file dialog's answer and run it as a typed line, so
    // that it is stored in the program; the exports write at once. True when
    // the item is one of them.
    bool trocarDesenho(int32_t numero);
    // The DXF/DWG import of the external-geometry menu ("r0").
    void importarDXF(const std::string& chave);
    // The drawing export of the exchange menu: the whole drawing, or only
    // what the user picks.
    void exportarDesenhoCADIN(bool escolhidos);
    void atualizarMenuRecentes();
    void atualizarTitulo();

    // ---- Document tree
    void zerarTreeView();
    void montarTreeView();
    void marcarExibicaoNaArvore(const std::string& chave, bool marcado);
    // Shows the background picture's key pressed (a statement switched it on).
    void pressionarMostrarImagemFundo();
    // Shows the display key `chaveBotao` of the view bar and its menu item
    // checked (a statement switched the display on).
    void marcarBotaoExibicao(const std::string& chaveBotao);
    void ligarNodes(const std::string& chave, bool valor);
    void treeNodeCheck(int no);
    // A left click on a node: the object behind it emphasised on the sketch,
    // its statement in the status bar, its data in the information grid.
    void treeNodeClick(int no);
    // The emphasis of a node's object (the record the sketch marks), the
    // status bar and the two selection buttons.
    void evidenciarNodo(int no);
    // A right click on a node: the node's commands in a pop-up menu.
    void treeNodeRightClick(int no);
    // The pop-up menu of the commands for the selected node, whose link is
    // `vinculo`, and the chosen command run; `origem` 2 from the tree, 1 from
    // the sketch.
    void executarMenuAvulso(const plataforma::VinculoNo& vinculo, int32_t origem);
    // Switches a cut statement's node off ("-") or on ("+"), with what hangs
    // on it ("" decides from its line); true when a program line changed.
    bool desAtivarNodoSelecionado(int no, const std::string& modo);
    // The program line of one node switched off ("-") or on ("+"); true when
    // it changed.
    bool desAtivarNodo(int no, const std::string& modo);
    // The OK/EDIT button: edits the selected object in the parameter panel.
    void ok1Click();
    // A double click on a tree node: the OK/EDIT button's command (with a
    // pick waiting it confirms the object under the cursor, else it edits the
    // selected node's object).
    void tratarDuploCliqueArvore();
    // Delete, F1 and the characters of the tree; true when handled.
    bool treeKeyDown(int codigo);
    void mostrarTree(PainelArvore painel);
    // The list button: the program editor at the selected node's statement;
    // a changed program runs again, else the node of the statement at the
    // editor's caret is selected.
    void listarClick();
    // Selects the tree node of key `chave` and brings it into view; a key of
    // no node changes nothing.
    void selecionarTreeView(const std::string& chave);
    // Selects the node of the statement at the program editor's caret: the
    // selected text, or the caret's line from the caret on, is looked for in
    // the program lines; a line whose name (before "=" or ",") the text holds
    // comes first, else the last line holding the text.
    void selecionarTreeView2();
    // Display switch of the display toolbar and menu (tree, keyboard box,
    // kinds shown); `valor` 1 pressed.
    void alternarVisualizacao(const std::string& chave, int32_t valor);
    // The display switches the drawing reads follow the display, view and
    // picture bars' buttons (pressed: shown).
    void lerBotoesExibicao();

    // ---- Keyboard statement box
    void txtTecladoKeyDown(int codigo);

    // ---- The drawing area
    // Redraws the sketch on the drawing area and refreshes the tree. This is
    // the one place where the sketch's own redraw joins the window: the
    // drawing area shows the sketch's raster surface, so every redraw and
    // refresh of the sketch, whoever asks for it, reaches the screen.
    void redesenharEsboco();
    // The drawing area took a new size: a surface of that size, then a redraw.
    void redimensionarEsboco(int largura, int altura);
    // The print preview: the drawing area keeps its height (when the paper
    // stands; its height becomes its width when the paper lies) and takes the
    // paper's proportions, and its surface becomes the page; `direita` and
    // `topo` give back where on the screen its right edge and top lie.
    // The document tree is hidden while the page is up.
    // `soltarEsbocoDoPapel` gives the area its old size back, and the tree
    // the state it had (hidden before, it stays hidden).
    plataforma::SuperficieRaster& ajustarEsbocoAoPapel(double largura, double altura, int& direita, int& topo);
    void soltarEsbocoDoPapel();
    // The mouse over the drawing area, handed to the events below.
    void mouseEsboco(plataforma::SuperficieImagem::EventoMouse evento, int botao, int shift, double x, double y);
    // The wheel zooms about the pointer.
    void rodaEsboco(double passos, double x, double y);
    // ---- The sketch's mouse, keys and view bar
    // The drawing area's events: the window's own preparation, then the
    // sketch's handling (view tools, cursor point and coordinates, picks).
    void pressionarNoEsboco(int botao, int shift, double x, double y);
    void moverNoEsboco(int botao, int shift, double x, double y);
    void soltarNoEsboco(int botao, int shift, double x, double y);
    void cliqueNoEsboco();
    // A double click on the sketch: after a click that found something it
    // confirms (OK), and the profile definition reads it as a second pick.
    void duploCliqueNoEsboco();
    // True from a double click on the sketch until the next click.
    bool duploCliqueAtivo = false;
    // A selection window may be dragged: while `arrastoFechaJanela` is set
    // (by a selection list while a window's corner is awaited), a left
    // button let go away from its press
    // is the window's second corner. It answers the pick that waits for that
    // corner, or, let go before that wait began, is kept (pixels) in
    // `cantoSolto` until taken.
    bool arrastoFechaJanela = false;
    bool cantoSoltoPendente = false;
    double cantoSoltoX = 0, cantoSoltoY = 0;
    // True when the last click on the idle sketch found something (an
    // element, a detail view or a dimension): a right click then opens the
    // context menu of its tree node, a double click confirms.
    bool passouEachou = false;
    // The modify-geometry palette: inhibited (disabled and hidden, the group
    // bar's "r10" released) while a profile is defined by picks; restored it
    // stays hidden until it is flipped open again.
    void inibirPaleta();
    void restaurarPaleta();
    // Hides the palette; the group bar's "r10" follows.
    void esconderPaleta();
    // A title of the menu bar opened: the open bar and the palette close,
    // and the automatic nesting is offered once its program is there.
    void abrirMenuTopo();
    // A key pressed on the open palette: Ctrl+Z undo, Ctrl+R redo, F1 the
    // manual.
    void teclaPaleta(int codigo, int shift);
    void teclaAbaixoNoEsboco(int codigo, int shift);
    void caractereNoEsboco(int caractere);
    void teclaAcimaNoEsboco(int codigo, int shift);
    // One shortcut character (any case): view keys, and the commands of the
    // keys while no pick waits.
    void processarAtalho(const std::string& tecla);
    void processarTeclaDeAtalho(const std::string& tecla);
    // The "H" key: the object under the cursor is hidden in the tree, or
    // with nothing there every hidden object is shown again.
    void ocultarNoCursor();
    // A click on a cell of the information grid: an element named there is
    // marked on the sketch until the next plain click on it.
    void infoGridClick(int linha, int coluna);
    // ---- The profile and point-set browser (the scroll bar under the grid)
    // The object it walks; none after a new session.
    ObjetoNavegado navegado;
    // The tree node last shown, the defining line the status bar shows of it
    // and what the grid shows of it: both go when the node's object does.
    std::string chaveNoMostrado, textoDoStatus, gradeDoNo;
    // The node last shown forgotten: the status bar's line and the grid lose
    // what they show of it (not what was shown since). True when the grid
    // was emptied.
    bool esquecerNoMostrado();
    // A change of the bar's value, by the user or from code, on the profile
    // or set browsed: -1 shows its summary and marks it whole, 0 to n - 1
    // shows and marks one element or point.
    void mudarNavegador();
    // Puts the object `nome` names into the browser with the range -1 to
    // `maximo`, shown and enabled, at its summary.
    void mostrarNoNavegador(const std::string& nome, int32_t maximo);
    // F1 opens the manual; "c" centres the view on the browsed element.
    void teclaAbaixoNoNavegador(int codigo);
    void caractereNoNavegador(int caractere);
    // A view-bar button (its pressed state already toggled).
    void executarBotaoVista(const std::string& chave);
    // The 3D view in the drawing area's place (flag non-zero) or back: the
    // sketch's view record waits in `vistaCroqui` while the 3D view's is
    // current, and the 3D view comes back as it was left (`vistaOGL`, not set
    // up until its first use).
    void prepararJanelaOGL(int32_t flag);
    Vista vistaOGL = [] {
        Vista v;
        v.altura = 0;
        return v;
    }();
    Vista vistaCroqui;
    // The pointer at the previous mouse event on the 3D view, or where a
    // small status bar was pressed (in its own pixels).
    float xv = 0, yv = 0;
    // ---- The two small status bars of the cursor's X (0) and Y (1)
    // A press on a bar notes where it was pressed; a move with only the left
    // button held drags the bar so that it follows the pointer, bar 0 taking
    // bar 1 along by the same offset, bar 1 going alone.
    void stbXYMouseDown(int indice, int botao, int shift, double x, double y);
    void stbXYMouseMove(int indice, int botao, int shift, double x, double y);
    // The pointer over the right-hand panel: the panel takes the keyboard
    // focus, so that keys typed there are no sketch shortcuts.
    void picture1MouseMove();
    // The 3D view's mouse: a press notes the pointer (the right button ends
    // a view tool); a drag pans, zooms or turns the view by the tool and keys.
    void oglMouseDown(int botao, int shift, double x, double y);
    void oglMouseMove(int botao, int shift, double x, double y);
    // The pointer of the view tools over the 3D view by the tool and keys.
    void setarCursorOgl(int shift);
    // The right-press cancel: ends a waiting pick and clears the status bar.
    void alternarLapis();
    // Switches the window's command controls off (false) and on (true) with
    // nesting; returns how many callers still hold them off.
    int32_t habilitarControlesCroqui(bool habilitar);
    // Every view-bar button but the last one on or off.
    void habilitarBarraVista(bool habilitar);
    // The button of the last press on the drawing area (1 left, 2 right, 4 middle).
    int32_t botao = 0;
    // True while the last mouse press was a left press on the sketch (a
    // press on the tree or a move over the grid clears it): the tree click
    // that follows a pick of one profile element keeps the pick's grid.
    bool ultimoCliqueNoCroqui = false;
    // The magnification of the magnifier key (0 counts as 5).
    double escalaInstantanea = 0;

    // The window's drawing surfaces by view: 0 the sketch, the only one here
    // (null before the window is laid out); any other index null.
    plataforma::SuperficieRaster* j0(int indice) { return indice == 0 ? superficieEsboco_.get() : nullptr; }

    // After any command or run: tree, caption and recent files follow the
    // model.
    void atualizarAposComando();

private:
    void ligarTabelaComandos();
    void itemDaTabela(const struct SecaoComandos& secao, int32_t posicao, bool corte);
    int32_t tituloMenu(const std::string& secao);
    int32_t paiDoMenu(const std::string& secao);
    // The sub-menu heads of the window's own design under the menu of
    // `secaoPai` that its rows do not give.
    void acrescentarCabecasDaJanela(const std::string& secaoPai);
    int32_t grupoDaSecao(const std::string& secao, int32_t numero) const;

    std::map<std::string, int32_t> titulos_;            // top-level titles by TOP row number
    std::map<std::string, int32_t> submenus_;           // section -> its menu head
    std::map<std::string, std::map<int32_t, int32_t>> itensPorLinha_;  // section -> row -> item
    std::map<int32_t, std::pair<std::string, int32_t>> linhaDoItem_;   // item -> (section, row)
    // The display menu's ("RDS") first rows beside the map: every stored
    // object checks one of them. Written with the map and cleared with it.
    std::array<int32_t, 32> itensExibicao_{};
    int32_t itemMenuExibicao(int32_t linha) const;
    std::array<int32_t, 9> itensRecentes_{};            // 1..8
    int32_t separadorRecentes_ = 0;
    int32_t itemFim_ = 0;
    int32_t itemAjuda_ = 0;
    // The group whose bar the pointer's passing along the group bar opened,
    // until the pointer leaves the group bar or a group button is clicked:
    // the click on that group's button keeps its bar open instead of
    // closing what the user just saw open.
    int32_t abertaPorPassagem_ = 0;
    bool barra0Visivel_ = true, barra20Visivel_ = true;  // before the 3D view took the area
    bool encerrando_ = false;  // the end statement ran once
    // A new surface when the size differs; true when one was made.
    bool prepararSuperficieEsboco(int largura, int altura);
    std::unique_ptr<plataforma::SuperficieRaster> superficieEsboco_;
    // The drawing area's size before the print preview sized it to the paper.
    int larguraAntesPapel_ = 0, alturaAntesPapel_ = 0;
    bool arvoreAntesPapel_ = false;
    // Ends a running view tool: its button comes up, the pointer is the pencil.
    void cancelarFerramentaVista();
    void tratarMouseDownCroqui(int botao, int shift, double x, double y);
    void tratarMouseMoveCroqui(int botao, int shift, double x, double y);
    // The pointer of the view tool by the shift bits.
public:
    // The floating modify-geometry bar shown at the pointer (its lower-right
    // corner there, never beyond the area's top or left edge), or hidden;
    // nothing but the group bar's "r10" state while it is inhibited. Opened
    // by its key (`naTecla`) it stands beside that key, as every command bar
    // stands beside its own.
    void alternarBarraModificar(bool naTecla = false);
private:
    bool paletaInibida_ = false;
    bool soltarDuploClique_ = false;
    bool lupaAtiva_ = false;
    bool pressionouEmModoJanela_ = false;  // the press of the current click drove a view tool
    int32_t controlesDesligados_ = 0;
    bool controlesHabilitados_ = true;
    std::vector<std::pair<int, bool>> estadoControles_;  // group-bar buttons' state before the first disable
    std::vector<std::pair<int, bool>> estadoMenus_;      // menu titles' state before the first disable
    bool okAntes_ = true, listarAntes_ = true;           // the OK and LIST buttons' state then
};

// The one main window, created on first use (needs the application object).
JanelaPrincipal& janelaPrincipal();
bool janelaPrincipalExiste();

// Every cell of the grid, one text.
std::string conteudoGrade(const plataforma::Grade& grade);

struct Publicacao;
// An observer of the stores' changes: an object removed that the
// information grid shows empties the grid, the defining line in the status
// bar and the browser that walked it.
void esquecerRemovidosNaJanela(const Publicacao& publicacao);

// The modify-geometry palette as the tools speak to it; without the main
// window each does nothing.
struct PaletaModificarGeometria {
    // Opens it at the pointer, or closes it; the group bar's "r10" follows.
    void Flip();
    // Disabled and hidden, "r10" released: while a profile is defined by
    // picks, Ctrl on the sketch does not open it.
    void Inibir();
    // Enabled again; it stays hidden until it is flipped open.
    void restaurarPaleta();
};
PaletaModificarGeometria& paletaModificarGeometria();
// Destroys it (before the application object goes).
void destruirJanelaPrincipal();

// The two-click rectangle request: the user marks two corners on the sketch
// (a crosshair, then a rectangle band follows the pointer); true with the
// corners in click order, false when another button cancelled it. A modal
// wait on the tool record `interacao`: events are pumped until it ends.
bool pedirRetangulo(InteracaoCroqui& interacao, Elemento& canto1, Elemento& canto2);

// Opens a manual: `nome` "" is the program's own manual: the edition's PDF
// manual (`manualPdf`) where it exists, else the HTML manual shown in the
// help window; another file (a PDF) is handed to the reader program by
// absolute path with an argument vector, at no particular page. A missing
// file gives message 744.
void abrirManual(int32_t pagina, const std::string& nome);
// Where the program's own manual is looked for, in order.
std::vector<std::string> locaisDoManual();
// The edition's PDF manual in the install folder: opened with the reader
// program in place of the manual above when it is there.
std::string manualPdf();
// The reader program for manuals (absolute path); tests may replace it.
extern std::string leitorManuais;

// The process-sheet window: the page picture and its drawers, printing, the
// File and Edit menus, and the editing of items with the mouse.
#include "windows/app/printing/folha_processo_janela.h"

#include <algorithm>
#include <cmath>

#include "kernel/geometry/formatacao.h"
#include "language/funcoes_formula.h"
#include "model/selecao.h"
#include "model/vistas.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/cursor.h"
#include "platform/widgets/dialogos_comuns.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"
#include "texts/mensagens_editor.h"
#include "texts/texto.h"
#include "windows/app/main/janela_principal.h"
#include "windows/app/main/tabela_comandos.h"
#include "windows/editor/arquivos_sistema.h"
#include "windows/editor/impressao_programa.h"
#include "windows/editor/janela_texto.h"
#include "drawing/caneta.h"
#include "drawing/exibicao.h"
#include "windows/view/ferramentas_vista.h"
#include "drawing/grade.h"
#include "drawing/redesenho.h"
#include "drawing/textos_vista.h"
#include "drawing/transformacoes.h"
#include "drawing/zoom.h"
#include "texts/codigo_mensagem.h"
#include "windows/app/main/estado_janela.h"
#include "platform/widgets/superficie.h"

namespace {

constexpr CodigoMensagem mensagemFalhaImpressora{1099};
constexpr CodigoMensagem mensagemAcessoArquivo{607};
// The view slot the sheet draws through. PaginaEmUso fills it from slot 0 before each drawing, so
// the angles, height and centre that mostrarImagem changes never reach the sketch's own view.
constexpr int32_t vistaFolha = 6;
constexpr int32_t corBranca = 0xFFFFFF;
// The page's short side, millimetres: it spans the picture's width in
// portrait and its height in landscape.
constexpr double ladoCurtoPagina = 210;
// The page's long side as printed (A4).
constexpr double ladoLongoPagina = 297;

// Every item of the sheet moved by `d` millimetres right and down while it
// lives; the sheet comes back as it was when it goes.
class ItensDeslocados {
public:
    // The whole list is copied before the shift and moved back at the end, rather than the shift
    // being subtracted, so no rounding is left in the coordinates. An item added, removed or
    // edited while this object lives is lost, and a pointer into the list does not outlive it.
    explicit ItensDeslocados(double d) : originais_(itensProcesso) {
        for (ItemProcesso& item : itensProcesso) {
            item.x1 += d, item.x2 += d;
            item.y1 += d, item.y2 += d;
        }
    }
    ~ItensDeslocados() { itensProcesso = std::move(originais_); }
    ItensDeslocados(const ItensDeslocados&) = delete;
    ItensDeslocados& operator=(const ItensDeslocados&) = delete;

private:
    std::vector<ItemProcesso> originais_;
};

// The single holder of the window: empty until janelaFolhaProcesso fills it and empty again after
// destruirJanelaFolhaProcesso. Code that must not build the window by accident asks
// janelaFolhaProcessoExiste first.
std::unique_ptr<JanelaFolhaProcesso>& instancia() {
    static std::unique_ptr<JanelaFolhaProcesso> janela;
    return janela;
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. naGrade rounds its step count
// differently, halves to even, before it comes here.
int32_t paraPixel(double valor) { return static_cast<int32_t>(std::lround(valor)); }

// The printer is asked on every call, so a changed page setup counts at once. A square page, or
// sides still at 0 after the question, counts as portrait.
bool paginaRetrato() {
    double largura = 0, altura = 0;
    bool paisagem = false;
    plataforma::paginaImpressoraPadrao(largura, altura, paisagem);
    // A page set up as landscape, or one whose sides say so.
    return !paisagem && !(largura > altura);
}

// Pixels per millimetre, taken along the short side only: a portrait picture 630 pixels wide gives
// 630 / 210 = 3. The long side follows from the picture's own proportions and is not measured.
double escalaDaSuperficie(const plataforma::Superficie& s) {
    return (paginaRetrato() ? s.largura() : s.altura()) / ladoCurtoPagina;
}

// The pointer the sketch set last: the sheet window gives it back whenever
// it leaves its own pointers.
plataforma::Cursor& cursorDoEsboco() {
    // Kept across calls; showProcesso overwrites it with the pointer in force each time the sheet
    // opens.
    static plataforma::Cursor cursor = plataforma::Cursor::padrao;
    return cursor;
}

// Items are numbered from 1 and 0 means none, so a null result covers both "no item" and a number
// that went stale after a removal. The pointer holds only until the list next grows, shrinks or is
// replaced.
ItemProcesso* itemDoNumero(int32_t n) {
    if (n < 1 || n > static_cast<int32_t>(itensProcesso.size())) return nullptr;
    return &itensProcesso[static_cast<size_t>(n - 1)];
}

// A value rounded to the nearest whole number of grid steps, the halves to
// the even one, and the product to a whole pixel.
int32_t naGrade(double valor, double passo) {
    // With a step of 15 pixels, 22.5 is 1.5 steps and goes to 2, giving 30; 37.5 is 2.5 steps and
    // also goes to 2, giving 30. The step must not be 0, which passoEmPixels sees to for an unset
    // grid.
    return paraPixel(passo * static_cast<double>(arredondarParaPar(valor / passo)));
}

// The body's lines: the text cut at each "//".
std::vector<std::string> linhasDoCorpo(const std::string& texto) {
    // There is always at least one line, an empty text giving one empty line. A closing "//"
    // leaves an empty last line: "A//B//" gives "A", "B" and "", and mostrarTexto stops before
    // drawing that last one.
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (true) {
        const size_t fim = texto.find("//", inicio);
        if (fim == std::string::npos) {
            linhas.push_back(texto.substr(inicio));
            return linhas;
        }
        linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
}

// The search goes on after the inserted text, so a replacement that itself contains `de` is not
// replaced again. `de` must not be empty: an empty text is found at every position and the loop
// would not end.
std::string substituirTodos(std::string texto, const std::string& de, const std::string& para) {
    for (size_t p = texto.find(de); p != std::string::npos; p = texto.find(de, p + para.size()))
        texto.replace(p, de.size(), para);
    return texto;
}

// The text window's lines back into one body: each line end (CR with the
// character after it, or a lone LF) becomes "//".
std::string corpoDoTexto(const std::string& texto) {
    // The way back from the "//" to CR LF replacement made in pressionar: "A\r\nB" becomes "A//B".
    // A body that itself holds "//" is split there, since the pair is the only line mark.
    std::string corpo;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r') {
            corpo += "//";
            // Steps over the character after the CR, normally its LF, which would otherwise add a
            // second "//" for the same line end.
            ++i;
        } else if (texto[i] == '\n') {
            corpo += "//";
        } else {
            corpo += texto[i];
        }
    }
    return corpo;
}

}  // namespace

// Widens the item's picture window so that, stretched over the whole surface, the original window
// lands centred in the item's rectangle at one scale in both directions. It first grows the window
// to the rectangle's proportions, then adds what lies between the rectangle and the surface's
// edges. Window 0..200 by 0..100 in a rectangle of 50..150 both ways, on a surface of 600 by 800,
// becomes -100..1100 by -1350..250: 2 units per pixel each way.
ItemProcesso ajustarJanelaImagem(const ItemProcesso& item, int32_t largura, int32_t altura, double escala) {
    ItemProcesso copia = item;
    const double L = paraPixel(item.x1 * escala), T = paraPixel(item.y1 * escala);
    const double R = paraPixel(item.x2 * escala), B = paraPixel(item.y2 * escala);
    double X1 = item.xJanela1, Y1 = item.yJanela1, X2 = item.xJanela2, Y2 = item.yJanela2;
    const double w = X2 - X1, h = Y2 - Y1;
    // An empty window or rectangle would divide by zero below, so the item goes back unchanged.
    // Written as negated comparisons, the tests also stop a NaN.
    if (!(w > 0) || !(h > 0) || !(R > L) || !(B > T)) return copia;
    const double a = w / h, r = (R - L) / (B - T);
    // `a` is the window's width over height and `r` the rectangle's. A window too wide for the
    // rectangle grows in height about its middle, otherwise it grows in width; it never shrinks,
    // so nothing the user picked is cut. In the 200 by 100 example a = 2 and r = 1, and Y goes
    // from 0..100 to -50..150.
    if (a >= r) {
        const double c = (Y1 + Y2) / 2;
        Y1 = c - h / 2 * a / r;
        Y2 = c + h / 2 * a / r;
    } else {
        const double c = (X1 + X2) / 2;
        X1 = c - w / 2 / a * r;
        X2 = c + w / 2 / a * r;
    }
    // Window units per pixel. After the step above both are the same but for rounding, which is
    // what keeps circles round.
    const double sx = (X2 - X1) / (R - L), sy = (Y2 - Y1) / (B - T);
    copia.xJanela1 = X1 - L * sx;
    copia.xJanela2 = X2 + (largura - R) * sx;
    // The window's y grows upwards and the surface's downwards, so the strip below the rectangle
    // extends the lower limit and the strip above it the upper one.
    copia.yJanela1 = Y1 - (altura - B) * sy;
    copia.yJanela2 = Y2 + T * sy;
    return copia;
}

// Builds the menus and ties the window's events to the methods. The handlers keep `this`, so the
// object must stay where it is for as long as its window can send events. The menus are read from
// the command table once, here, so the table has to be built before.
JanelaFolhaProcesso::JanelaFolhaProcesso() {
    janela.definirTitulo(obterMensagemGeral(0));
    montarMenus();
    janela.aoEscolherMenu = [this](int id) { escolherMenu(id); };
    // The menu's id is turned into the title's number, 1 or 2, with 0 for any other; only 1, the
    // File menu, has an effect in topo_Click.
    janela.aoAbrirMenu = [this](int titulo) { topo_Click(titulo == topo[1] ? 1 : titulo == topo[2] ? 2 : 0); };
    janela.aoPedirFechar = [this] { sair(); };
    janela.aoAtivar = [this] {
        janela.definirTitulo(obterMensagemGeral(0));
        mostrarFolhaProcesso();
    };
    janela.superficie().aoMouse = [this](plataforma::SuperficieImagem::EventoMouse evento, int botao, int,
                                         double x, double y) { tratarMouseNaFolha(evento, botao, x, y); };
}

// The menus from the row sections: "PROCESSO" the two titles, "PROCESSO0"
// the File items, "PROCESSO1" the Edit items, the first of which heads the
// New submenu of "PROCESSO2"; each item's tag is "r" and its row's number.
void JanelaFolhaProcesso::montarMenus() {
    // Position 0 is refused as well as a missing key: localizarTabelaParametros answers 0 for "not
    // found", and section 0 is the slot callers fill at run time.
    auto secao = [](const char* chave) -> const SecaoComandos* {
        const int32_t i = localizarTabelaParametros(chave);
        if (i <= 0 || i >= static_cast<int32_t>(tabelaComandos.secoes.size())) return nullptr;
        return &tabelaComandos.secoes[static_cast<size_t>(i)];
    };
    auto itens = [](const SecaoComandos* s, auto&& fazer) {
        if (!s) return;
        // Starts at 1 because position 0 is the section's opening row, which carries the title and
        // is no item.
        for (int32_t i = 1; i <= s->numItens() && i < static_cast<int32_t>(s->itens.size()); ++i) {
            const ItemSecao& item = s->itens[static_cast<size_t>(i)];
            // The sign only marks a disabled row, so it is dropped: rows 5 and -5 both get the tag
            // "r5", which the click methods compare with.
            fazer(aparar(item.rotulo), "r" + std::to_string(std::abs(item.indice)));
        }
    };
    const SecaoComandos* titulos = secao("PROCESSO");
    // The fallback caption serves a table without the section or with too few rows, so both menus
    // exist whatever the language rows hold.
    auto titulo = [&](int32_t n, const char* padrao) {
        if (titulos && n <= titulos->numItens() && n < static_cast<int32_t>(titulos->itens.size()))
            return aparar(titulos->itens[static_cast<size_t>(n)].rotulo);
        return std::string(padrao);
    };
    topo[1] = janela.adicionarMenu(0, titulo(1, "Files"), "r1");
    topo[2] = janela.adicionarMenu(0, titulo(2, "Edit"), "r2");
    itens(secao("PROCESSO0"), [&](const std::string& rotulo, const std::string& tag) {
        janela.adicionarMenu(topo[1], rotulo, tag);
    });
    bool primeiro = true;
    itens(secao("PROCESSO1"), [&](const std::string& rotulo, const std::string& tag) {
        const int32_t id = janela.adicionarMenu(topo[2], rotulo, tag);
        // The first Edit row is taken by its place, not by its number, so moving another row to
        // the front of "PROCESSO1" moves the New submenu with it. With no row at all novo_ is not
        // set here and the submenu is left out.
        if (primeiro) novo_ = id;
        primeiro = false;
    });
    if (novo_)
        itens(secao("PROCESSO2"), [&](const std::string& rotulo, const std::string& tag) {
            janela.adicionarMenu(novo_, rotulo, tag);
        });
    menos = janela.adicionarComandoTopo("<-");
    pg = janela.adicionarComandoTopo("0");
    mais = janela.adicionarComandoTopo("->");
}

// The id of the item with this tag directly under `pai`, 0 when there is none. Separators get tags
// from their row numbers too, so they are told apart by their caption and skipped.
int32_t JanelaFolhaProcesso::itemMenu(int32_t pai, const std::string& tag) const {
    for (int id : janela.itensMenu(pai))
        if (janela.tagMenu(id) == tag && janela.legendaMenu(id) != "-") return id;
    return 0;
}

// The tags repeat from menu to menu ("r2" opens a file in one and starts modifying in another), so
// the item's parent decides which method gets the tag.
void JanelaFolhaProcesso::escolherMenu(int32_t id) {
    if (id == menos) return menos_Click();
    if (id == mais) return mais_Click();
    // This entry only shows the page number; choosing it does nothing.
    if (id == pg) return;
    const std::string tag = janela.tagMenu(id);
    if (janela.legendaMenu(id) == "-") return;
    for (int filho : janela.itensMenu(topo[1]))
        if (filho == id) return arquivo_Click(tag);
    for (int filho : janela.itensMenu(topo[2]))
        if (filho == id) return editar_Click(tag);
    for (int filho : janela.itensMenu(novo_))
        if (filho == id) return novo_Click(tag);
}

// ---------------------------------------------------------------- surface

void JanelaFolhaProcesso::configurarPicProcesso() {
    // The page picture takes four fifths of the screen's height on its long side and 21/30 of that
    // on the other. On a screen 1080 high the long side is 864 and the short one 864 / 30 * 21 =
    // 604.8, so 605 pixels. In landscape the long side becomes the width.
    int larguraTela = 0, alturaTela = 0;
    plataforma::JanelaMenuImagem::tamanhoTela(larguraTela, alturaTela);
    int largura = 0, altura = 0;
    if (paginaRetrato()) {
        altura = paraPixel(alturaTela * 4.0 / 5.0);
        largura = paraPixel(altura / 30.0 * 21.0);
    } else {
        largura = paraPixel(alturaTela * 4.0 / 5.0);
        altura = paraPixel(largura / 30.0 * 21.0);
    }
    largura = std::max(largura, 1);
    altura = std::max(altura, 1);
    // The raster is rebuilt only when its size changed, which happens when the printer's page is
    // turned or the screen differs. The scale is not touched here; the next mostrarFolhaProcesso
    // works it out from the new size.
    if (!pagina_ || pagina_->largura() != largura || pagina_->altura() != altura) {
        // The control lets go of the old raster before the assignment below destroys it.
        janela.superficie().mostrarSuperficie(nullptr);
        pagina_ = std::make_unique<plataforma::SuperficieRaster>(largura, altura);
        pagina_->preencherForma(0, 0, largura, altura, false, corBranca);
        pagina_->atualizar();
        janela.superficie().mostrarSuperficie(pagina_.get());
    }
    janela.definirTamanhoImagem(largura, altura);
}

namespace {

// A page drawn on: while it lives `superficie` is drawn on through a drawing
// context of its own (the sketch's pen copied; the sketch's context is not
// written) under view 6, a copy of the sketch's view. When it goes the
// sketch's context, view and drawing rectangle come back however the
// drawing ended.
class PaginaEmUso {
public:
    PaginaEmUso(plataforma::Superficie& superficie, bool imprimindo) : desenho_(vistaFolha, superficie) {
        desenho_.contexto().retanguloRecorte = {-1, -1, -1, -1};
        desenho_.contexto().imprimindo = imprimindo;
        // Copied afresh for each use, so the sheet follows what the sketch shows now and not an
        // earlier sheet drawing.
        vistas[vistaFolha] = vistas[0];
    }
    PaginaEmUso(const PaginaEmUso&) = delete;
    PaginaEmUso& operator=(const PaginaEmUso&) = delete;

private:
    DesenhoAParte desenho_;
};

}  // namespace

// Makes the sketch the drawing target again, after a print and before a picture is picked on it.
// Without a main window, or without its surface, the current surface stays, and the view is
// prepared only when there is one to draw on.
void JanelaFolhaProcesso::setarJanela0() {
    if (janelaPrincipalExiste() && janelaPrincipal().j0(0)) contextoDesenho().superficie = janelaPrincipal().j0(0);
    vistaAtual = 0;
    contextoDesenho().previaImpressao = false;
    contextoDesenho().retanguloRecorte = {-1, -1, -1, -1};
    if (contextoDesenho().superficie) prepararVista();
}

// ---------------------------------------------------------------- drawers

namespace {

// The width of the items' pen in pixels of the surface: one on the screen;
// on paper two of the printer page's pixels (a quarter of a millimetre), a
// line that a viewer showing the page at 60 to 100 dpi still draws.
int32_t larguraCanetaItens = 1;

// What every item drawer does first: the whole surface, the item's pen.
void prepararCanetaItem(const ItemProcesso& item) {
    // Also the way to recover after something else drew: mostrarImagem calls it a second time,
    // because drawing the sketch inside the frame leaves another clip and possibly another pen.
    if (!contextoDesenho().superficie) return;
    pintarFundo(0, 0, contextoDesenho().superficie->largura(), contextoDesenho().superficie->altura(),
                ModoFundo::recortarRetangulo);
    contextoDesenho().corCaneta = item.cor;
    contextoDesenho().estiloCaneta = 0;
    contextoDesenho().modoCaneta = plataforma::modoCopiar;
    contextoDesenho().larguraCaneta = larguraCanetaItens;
    aplicarCaneta();
}

// The items drawn with the printed page's pen while it lives.
class CanetaDeImpressao {
public:
    // The destructor sets 1 and not the former value, so two of these must not be nested: the
    // inner one would end the printed width for both.
    CanetaDeImpressao() { larguraCanetaItens = 2; }
    ~CanetaDeImpressao() { larguraCanetaItens = 1; }
    CanetaDeImpressao(const CanetaDeImpressao&) = delete;
    CanetaDeImpressao& operator=(const CanetaDeImpressao&) = delete;
};

struct Cantos {
    int32_t L, T, R, B;
};
// Each corner is rounded by itself rather than as a corner plus a rounded size, so two items that
// share an edge in millimetres share the same pixel column or row.
Cantos cantos(const ItemProcesso& item, double escala) {
    return {paraPixel(item.x1 * escala), paraPixel(item.y1 * escala), paraPixel(item.x2 * escala),
            paraPixel(item.y2 * escala)};
}

// Text height is held in millimetres and scaled here. A title of blanks only draws nothing.
void escreverTitulo(const ItemProcesso& item, int32_t x, int32_t y, double escala) {
    const std::string titulo = aparar(item.titulo);
    if (!titulo.empty()) escreverTextoRotacionado(x, y, item.altura * escala, 0, titulo, true);
}

}  // namespace

// Draws a framed text (`moldura` true) or a bare title. The title has the first line to itself and
// the body starts one line height below it, even when the title is blank.
void JanelaFolhaProcesso::mostrarTexto(int32_t n, bool moldura) {
    const ItemProcesso* item = itemDoNumero(n);
    if (!item) return;
    prepararCanetaItem(*item);
    const Cantos c = cantos(*item, escala);
    if (moldura) desenharRetanguloPagina(c.L, c.T, c.R, c.B, -1);
    escreverTitulo(*item, c.L + 2, c.T + 2, escala);
    if (item->texto.empty()) return;
    const double alturaLinha = item->altura * escala;
    const std::vector<std::string> linhas = linhasDoCorpo(item->texto);
    double y = c.T + 2;
    for (size_t i = 0; i < linhas.size(); ++i) {
        // The rounded value is carried on to the next line: with T = 0 and a line height of 14.4,
        // y goes from 2 to 16 and then to 30, each line on a whole pixel.
        y = paraPixel(y + alturaLinha);
        if (i + 1 == linhas.size() && linhas[i].empty()) break;
        escreverTextoRotacionado(c.L + 2, static_cast<int32_t>(y), alturaLinha, 0, linhas[i], false);
    }
}

void JanelaFolhaProcesso::mostrarRetangulo(int32_t n) {
    const ItemProcesso* item = itemDoNumero(n);
    if (!item) return;
    prepararCanetaItem(*item);
    const Cantos c = cantos(*item, escala);
    desenharRetanguloPagina(c.L, c.T, c.R, c.B, -1);
    escreverTitulo(*item, c.L + 2, c.T + 2, escala);
}

// The title stands outside the box, two pixels right of its right edge, because the box itself
// shows the tick: the rectangle call gets the item's colour when `marcado` is set and -1 when not.
void JanelaFolhaProcesso::mostrarClick(int32_t n) {
    const ItemProcesso* item = itemDoNumero(n);
    if (!item) return;
    prepararCanetaItem(*item);
    const Cantos c = cantos(*item, escala);
    escreverTitulo(*item, paraPixel(item->x2 * escala + 2), c.T, escala);
    desenharRetanguloPagina(c.L, c.T, c.R, c.B, item->marcado ? item->cor : -1);
}

// Draws the frame, then the sketch inside it through the sheet's view turned to the angles stored
// with the picture, then the title on top. The view's former values are put back at the end, since
// the following items of the page use the same view.
void JanelaFolhaProcesso::mostrarImagem(int32_t n) {
    const ItemProcesso* item = itemDoNumero(n);
    if (!item || !contextoDesenho().superficie) return;
    prepararCanetaItem(*item);
    const Cantos c = cantos(*item, escala);
    desenharRetanguloPagina(c.L, c.T, c.R, c.B, -1);
    // An item made by novo_Click has all four window limits at 0 until pegarImagem fills them;
    // until then just its frame and title show.
    if (item->xJanela2 > item->xJanela1 && item->yJanela2 > item->yJanela1) {
        const ItemProcesso largo =
            ajustarJanelaImagem(*item, contextoDesenho().superficie->largura(), contextoDesenho().superficie->altura(), escala);
        Vista& v = vistaEmUso();
        const float anguloA = v.anguloA, anguloB = v.anguloB;
        const float alturaAntes = v.altura, cx = v.centroX, cy = v.centroY, cz = v.centroZ;
        // The angles go in before anything is converted: the window's limits are coordinates of
        // the turned view, and converterVistaParaMundo must work with the same turn.
        v.anguloA = static_cast<float>(item->rotacaoVista);
        v.anguloB = static_cast<float>(item->inclinacaoVista);
        prepararVista();
        // The widened window fills the surface exactly (no margin), so that
        // the item's rectangle shows the window taken and nothing else.
        double x = (largo.xJanela1 + largo.xJanela2) / 2, y = (largo.yJanela1 + largo.yJanela2) / 2, z = 0;
        v.altura = static_cast<float>(largo.yJanela2 - largo.yJanela1);
        // The centre is zeroed and the view prepared before the conversion, so that the former
        // centre does not enter it. The window's middle, now a world point, then becomes the new
        // centre.
        v.centroX = v.centroY = v.centroZ = 0;
        prepararVista();
        converterVistaParaMundo(x, y, z);
        v.centroX = static_cast<float>(x);
        v.centroY = static_cast<float>(y);
        v.centroZ = 0;
        prepararVista();
        // The inside of the frame, clear of its pen (one pixel on the
        // screen, the printed pen's width on paper): the picture's ground
        // never paints over a side, its own or another frame's along it.
        const int32_t a = larguraCanetaItens;
        // Clipping comes before the drawing: the widened window covers the whole surface, and
        // without the clip the sketch would run over the rest of the page.
        pintarFundo(c.L + 1 + a, c.T + 1 + a, c.R - a, c.B - a, ModoFundo::recortarRetangulo);
        contextoDesenho().superficie->preencherForma(c.L + 1 + a, c.T + 1 + a, c.R - a, c.B - a, false, corBranca);
        desenharTudo();
        if (botoesExibicao.detalhes) desenharDetalhes();
        v.anguloA = anguloA;
        v.anguloB = anguloB;
        v.altura = alturaAntes;
        v.centroX = cx;
        v.centroY = cy;
        v.centroZ = cz;
        prepararVista();
        prepararCanetaItem(*item);
    }
    escreverTitulo(*item, c.L + 2, c.T + 2, escala);
}

// `n` must be a valid item number; unlike the drawers it calls, it does not check. Types outside
// the five cases draw nothing.
void JanelaFolhaProcesso::desenharItem(int32_t n) {
    switch (itensProcesso[static_cast<size_t>(n - 1)].tipo) {
        case tipoItemProcesso::textoMoldurado: mostrarTexto(n, true); break;
        case tipoItemProcesso::imagem: mostrarImagem(n); break;
        case tipoItemProcesso::caixaClique: mostrarClick(n); break;
        case tipoItemProcesso::retangulo: mostrarRetangulo(n); break;
        case tipoItemProcesso::titulo: mostrarTexto(n, false); break;
        default: break;
    }
}

// Repaints the shown page from scratch: white ground, the page's items in list order, then the
// grid. Later items cover earlier ones, which is why pairar searches from the end. An empty sheet
// returns at once and leaves the picture as it was, so whoever empties the sheet has to paint it
// blank.
void JanelaFolhaProcesso::mostrarFolhaProcesso() {
    if (itensProcesso.empty() || !pagina_) return;
    const PaginaEmUso naPagina(*pagina_, false);
    prepararVista();
    pagina_->semRecorte();
    pagina_->preencherForma(0, 0, pagina_->largura(), pagina_->altura(), false, corBranca);
    // Set before any item is drawn, because every drawer reads it; the mouse methods go on using
    // it after the drawing.
    escala = escalaDaSuperficie(*pagina_);
    for (int32_t n = 1; n <= static_cast<int32_t>(itensProcesso.size()); ++n)
        if (itensProcesso[static_cast<size_t>(n - 1)].pagina == estadoFolhaProcesso.paginaProcesso) desenharItem(n);
    mostrarConfig();
    pagina_->semRecorte();
    pagina_->atualizar();
}

// The grid step on the page picture, with 5 millimetres standing for an unset step: at 3 pixels
// per millimetre that is 15 pixels.
double JanelaFolhaProcesso::passoEmPixels() const { return (passo == 0 ? 5 : passo) * escala; }

// Puts the grid dots over the page while a mode is on and brings the ticks of the two Edit items
// in line with the flags. The ticks change here, so a new mode shows in the menu with the next
// redraw.
void JanelaFolhaProcesso::mostrarConfig() {
    if ((modoModificar_ || modoApagar_) && contextoDesenho().superficie) {
        plataforma::Superficie& s = *contextoDesenho().superficie;
        pintarFundo(0, 0, s.largura(), s.altura(), ModoFundo::recortarRetangulo);
        contextoDesenho().estiloCaneta = 0;
        contextoDesenho().larguraCaneta = 1;
        aplicarCaneta();
        if (passo == 0) passo = 5;
        const double s0 = passo * escala;
        // Below one pixel the dots would fill the page, and a step of 0 or less would keep the
        // loops from ending, so no dots are drawn then.
        if (s0 >= 1)
            for (double y = 0; y <= s.altura(); y += s0)
                for (double x = 0; x <= s.largura(); x += s0) {
                    const int px = paraPixel(x), py = paraPixel(y);
                    s.preencherForma(px, py, px + 1, py + 1, false, 0);
                }
        // Width in pixels of the band along an item's edges that pairar takes as a grip.
        margemAlca_ = 6;
    }
    janela.definirMenuMarcado(itemMenu(topo[2], "r2"), modoModificar_);
    janela.definirMenuMarcado(itemMenu(topo[2], "r3"), modoApagar_);
}

// ---------------------------------------------------------------- printing

void JanelaFolhaProcesso::imprimirFolhaProcesso(plataforma::ImpressoraDesenho& impressora) {
    // The page picture's scale comes back however the print ends: the
    // pointer's tests on the page read it.
    struct EscalaGuardada {
        // The reference must stay declared before `antes`, whose initial value is read through it.
        double& escala;
        const double antes = escala;
        ~EscalaGuardada() { escala = antes; }
    } const escalaDaTela{escala};
    const PaginaEmUso naPagina(impressora.pagina(), true);
    ampliarJanela(0, 0, impressora.pagina().largura(), impressora.pagina().altura());
    contextoDesenho().previaImpressao = true;
    if (itensProcesso.empty()) {
        // The flag was set just above, so this early way out has to clear it as the normal end
        // does.
        contextoDesenho().previaImpressao = false;
        return;
    }
    contextoDesenho().superficie = &impressora.pagina();
    contextoDesenho().estiloCaneta = 0;
    aplicarCaneta();
    prepararVista();
    // The whole A4 page goes inside the printable area with a margin of two
    // pen widths on every side: a frame along the page's edge (a border at
    // 0 and 210 mm) is then inked inside the paper by more than its width,
    // where a line on the area's very edge would be half cut off and vanish
    // in a viewer showing the page at 60 to 100 dpi. The items are drawn
    // shifted by the margin and put back afterwards, however the print ends.
    const plataforma::Superficie& folha = *contextoDesenho().superficie;
    // Must come before the margin, which is computed from the pen width this sets: 2 * 2 = 4
    // pixels.
    const CanetaDeImpressao caneta;
    const double margem = 2.0 * larguraCanetaItens;
    const bool retrato = paginaRetrato();
    const double ladoX = retrato ? ladoCurtoPagina : ladoLongoPagina, ladoY = retrato ? ladoLongoPagina : ladoCurtoPagina;
    // The smaller ratio makes both sides fit. A portrait page of 1600 by 2300 pixels gives 1592 /
    // 210 = 7.58 across and 2292 / 297 = 7.72 down, so 7.58 is used. The lower bound keeps the
    // scale above 0 on a tiny page, as the next line divides by it.
    escala = std::max(1e-6, std::min((folha.largura() - 2 * margem) / ladoX, (folha.altura() - 2 * margem) / ladoY));
    // The margin is converted to millimetres because the items are; at 7.58 pixels per millimetre
    // the 4 pixels are about 0.53.
    const ItensDeslocados deslocados(margem / escala);
    // Pages run from 0 to the highest one an item names, so a page without items in between comes
    // out blank and the page numbers keep their places.
    int32_t ultima = 0;
    for (const ItemProcesso& item : itensProcesso) ultima = std::max(ultima, item.pagina);
    for (int32_t p = 0; p <= ultima; ++p) {
        if (p > 0) impressora.novaPagina();
        // The page surface is asked for again after each novaPagina, and its clip and ground are
        // set anew, so nothing from the page before carries over.
        contextoDesenho().superficie = &impressora.pagina();
        contextoDesenho().retanguloRecorte = {-1, -1, -1, -1};
        contextoDesenho().superficie->semRecorte();
        contextoDesenho().superficie->preencherForma(0, 0, contextoDesenho().superficie->largura(), contextoDesenho().superficie->altura(), false,
                                          corBranca);
        for (int32_t n = 1; n <= static_cast<int32_t>(itensProcesso.size()); ++n)
            if (itensProcesso[static_cast<size_t>(n - 1)].pagina == p) desenharItem(n);
        contextoDesenho().superficie->semRecorte();
    }
    contextoDesenho().previaImpressao = false;
}

// The print job, on the default printer as the print window's (the dialog
// only where the system names none): every page is drawn and the document
// sent.
void JanelaFolhaProcesso::imprimirProcesso() {
    // An empty sheet prints nothing: no printer is asked for and no blank
    // page is sent.
    if (itensProcesso.empty()) return;
    auto impressora = plataforma::impressoraDesenhoParaImprimir(nomeDocumentoImpressao());
    if (impressora) {
        imprimirFolhaProcesso(*impressora);
        // The document counts as printed only when terminar succeeds; otherwise the printer's own
        // error text is reported.
        if (!impressora->terminar()) reportarErro(mensagemFalhaImpressora, impressora->erro(), "", "", true);
    }
    setarJanela0();
}

// ---------------------------------------------------------------- menus

void JanelaFolhaProcesso::definirPagina(int32_t pagina) {
    // Changes the page and its number in the menu bar but does not repaint; the caller does.
    estadoFolhaProcesso.paginaProcesso = pagina;
    janela.definirLegendaMenu(pg, std::to_string(pagina));
}

void JanelaFolhaProcesso::mais_Click() {
    // There is no upper limit: going past the last page gives an empty one, and an item created
    // there makes it part of the sheet.
    definirPagina(estadoFolhaProcesso.paginaProcesso + 1);
    mostrarFolhaProcesso();
}

void JanelaFolhaProcesso::menos_Click() {
    // Page 0 is the first.
    if (estadoFolhaProcesso.paginaProcesso < 1) return;
    definirPagina(estadoFolhaProcesso.paginaProcesso - 1);
    mostrarFolhaProcesso();
}

// The File items by row number. Opening, setting up the printer and clearing each repaint the page
// afterwards; saving and printing leave the picture alone.
void JanelaFolhaProcesso::arquivo_Click(const std::string& tag) {
    if (tag == "r2") {
        abrirFolhaProcesso();
        mostrarFolhaProcesso();
    } else if (tag == "r3") {
        gravarFolhaProcesso();
    } else if (tag == "r6") {
        double largura = 0, altura = 0;
        bool paisagem = false;
        if (!plataforma::configurarImpressora(largura, altura, paisagem)) return;
        // The new setup may have turned the page, so the picture is sized again before the redraw
        // takes its scale from it.
        configurarPicProcesso();
        mostrarFolhaProcesso();
    } else if (tag == "r4") {
        imprimirProcesso();
    } else if (tag == "r5") {
        sair();
    } else if (tag == "r1") {
        // A new, empty sheet. Its items are not lost: they go onto the
        // deleted-item stack, the first one on top, so that Restore brings
        // them back in their order. The page shown becomes 0, blank.
        if (!itensProcesso.empty()) estadoFolhaProcesso.processoModificado = true;
        for (int32_t n = static_cast<int32_t>(itensProcesso.size()); n >= 1; --n) apagarItemProcesso(n);
        definirPagina(0);
        itemSobCursor_ = 0;
        // Painted here because mostrarFolhaProcesso does nothing for an empty sheet and the
        // removed items would stay visible.
        if (pagina_) {
            const PaginaEmUso naPagina(*pagina_, false);
            prepararVista();
            pagina_->semRecorte();
            pagina_->preencherForma(0, 0, pagina_->largura(), pagina_->altura(), false, corBranca);
            escala = escalaDaSuperficie(*pagina_);
            mostrarConfig();
            pagina_->semRecorte();
            pagina_->atualizar();
        }
    }
}

// Leaves both modes and gives the title and pointer back. It does not repaint, so the grid stays
// until the caller redraws.
void JanelaFolhaProcesso::sairDosModos() {
    modoModificar_ = modoApagar_ = false;
    janela.definirTitulo(obterMensagemGeral(0));
    zonaCursor_ = 0;
    plataforma::definirCursor(cursorDoEsboco());
}

// Opening the File menu ends the modify or delete mode; the Edit menu does not, as its items
// switch those modes.
void JanelaFolhaProcesso::topo_Click(int32_t indice) {
    if (indice == 1) sairDosModos();
}

void JanelaFolhaProcesso::pedirPasso() {
    const double atual = passo == 0 ? 5 : passo;
    const double valor =
        pedirValorCalculadora(formatarValor(atual), janela.legendaMenu(itemMenu(topo[2], "r5")));
    // This value from the calculator leaves the step as it was.
    if (valor == 999999) return;
    // The step is a whole number of millimetres, halves going to even: 2.5 becomes 2. An entry
    // such as 0.4 rounds to 0 and is raised to 1, since 0 means "not set" elsewhere and would read
    // as 5.
    double novo = static_cast<double>(arredondarParaPar(valor));
    if (novo == 0) novo = 1;
    passo = novo;
    mostrarFolhaProcesso();
}

void JanelaFolhaProcesso::editar_Click(const std::string& tag) {
    const std::string legenda = janela.legendaMenu(itemMenu(topo[2], tag));
    if (tag == "r2") {
        // Choosing the item again switches the mode off, and switching either mode clears the
        // other, so the two are never on together.
        modoModificar_ = !modoModificar_;
        modoApagar_ = false;
        mostrarFolhaProcesso();
        janela.definirTitulo(legenda);
    } else if (tag == "r3") {
        modoApagar_ = !modoApagar_;
        modoModificar_ = false;
        mostrarFolhaProcesso();
        zonaCursor_ = 0;
        plataforma::definirCursor(cursorDoEsboco());
        janela.definirTitulo(legenda);
    } else if (tag == "r4") {
        // Asked before the restore, while the stack still tells whether there is anything to bring
        // back; an empty stack leaves the sheet unmodified.
        if (!itensApagados.empty()) estadoFolhaProcesso.processoModificado = true;
        restaurarItemProcesso();
        modoModificar_ = modoApagar_ = false;
        janela.definirTitulo(obterMensagemGeral(0));
        mostrarFolhaProcesso();
        zonaCursor_ = 0;
        plataforma::definirCursor(cursorDoEsboco());
    } else if (tag == "r5") {
        pedirPasso();
    }
}

// Adds an item at the page's top left corner, 20 by 20 millimetres, or 5 by 5 for a tick box or a
// title, and asks for its title text. Once it is kept, modify mode is switched on so that the user
// can drag it into place straight away.
void JanelaFolhaProcesso::novo_Click(const std::string& tag) {
    ItemProcesso item;
    item.x1 = item.y1 = 0;
    item.x2 = item.y2 = 20;
    item.xJanela1 = item.yJanela1 = item.xJanela2 = item.yJanela2 = 0;
    item.pagina = estadoFolhaProcesso.paginaProcesso;
    if (tag == "r1") item.tipo = tipoItemProcesso::textoMoldurado;
    else if (tag == "r2") item.tipo = tipoItemProcesso::imagem;
    else if (tag == "r3") item.tipo = tipoItemProcesso::caixaClique;
    else if (tag == "r4") item.tipo = tipoItemProcesso::retangulo;
    else if (tag == "r5") item.tipo = tipoItemProcesso::titulo;
    else return;
    if (item.tipo == tipoItemProcesso::caixaClique || item.tipo == tipoItemProcesso::titulo) item.x2 = item.y2 = 5;
    // The item joins the list before the dialog opens, so every way out below must either keep it
    // or take it off again.
    itensProcesso.push_back(item);
    JanelaDeTexto& t = janelaDeTexto();
    t.txtAltura = "3";
    t.preparar("APLICARTEXTO");
    t.corTexto = 0;
    t.txtAltura = "5";
    modoApagar_ = false;
    t.mostrarModal();
    // Fetched after the dialog closes, as a reference taken before could be stale if the list
    // changed meanwhile.
    ItemProcesso& novo = itensProcesso.back();
    if (t.modificado) {
        novo.titulo = t.rtb.texto();
        novo.altura = lerNumeroInicial(t.txtAltura);
        novo.cor = static_cast<int32_t>(t.corTexto);
        modoModificar_ = true;
        estadoFolhaProcesso.processoModificado = true;
        // A rectangle is complete without a title, so it stays even when nothing was typed. The
        // other kinds are dropped below.
        mostrarFolhaProcesso();
    } else if (novo.tipo == tipoItemProcesso::retangulo) {
        modoModificar_ = true;
        estadoFolhaProcesso.processoModificado = true;
        mostrarFolhaProcesso();
    } else {
        itensProcesso.pop_back();
        modoModificar_ = false;
        mostrarFolhaProcesso();
    }
}

// Reached from the Exit item and from the window's close request, so both ask about unsaved
// changes.
void JanelaFolhaProcesso::sair() {
    // Cancel keeps the window and the sheet's changes.
    if (!salvarProcessoNoPrograma()) return;
    janela.fechar();
}

// ---------------------------------------------------------------- mouse

void JanelaFolhaProcesso::tratarMouseNaFolha(plataforma::SuperficieImagem::EventoMouse evento, int botao, double x, double y) {
    using Evento = plataforma::SuperficieImagem::EventoMouse;
    // On a press or release `botao` is the button's number, on a move the set of buttons held. A
    // drag counts only when the press began on the page, and a move with another button held does
    // nothing.
    if (evento == Evento::pressionar) pressionar(botao, x, y);
    else if (evento == Evento::soltar) soltar(botao);
    else if (evento == Evento::mover) {
        if ((botao & 1) && pressionado_) arrastar(x, y);
        else if (botao == 0) pairar(x, y);
    }
}

// Finds the item under the pointer and the grip zone within it, for the press and the drag that
// follow. It runs only while no button is held, so both values stay fixed during a drag.
void JanelaFolhaProcesso::pairar(double x, double y) {
    plataforma::SuperficieImagem& picture = janela.superficie();
    picture.definirPonteiro(plataforma::SuperficieImagem::Ponteiro::padrao);
    itemSobCursor_ = 0;
    const float X = static_cast<float>(x), Y = static_cast<float>(y);
    const float e = static_cast<float>(escala);
    // From the last item to the first, so that where items overlap the one drawn on top is found.
    // Items of other pages and those of the page type cannot be picked.
    for (int32_t n = static_cast<int32_t>(itensProcesso.size()); n >= 1; --n) {
        const ItemProcesso& item = itensProcesso[static_cast<size_t>(n - 1)];
        if (item.pagina != estadoFolhaProcesso.paginaProcesso || item.tipo == tipoItemProcesso::pagina) continue;
        const float L = static_cast<float>(item.x1) * e, R = static_cast<float>(item.x2) * e;
        const float T = static_cast<float>(item.y1) * e, B = static_cast<float>(item.y2) * e;
        if (L <= X && X <= R && T <= Y && Y <= B) {
            itemSobCursor_ = n;
            break;
        }
    }
    if (itemSobCursor_ == 0) {
        zonaCursor_ = 0;
    } else {
        const ItemProcesso& item = itensProcesso[static_cast<size_t>(itemSobCursor_ - 1)];
        const double m = margemAlca_;
        // Distances in pixels from the pointer to the item's four sides. Zone 1 is the inside; 2
        // to 9 go round from the top left corner: left side, bottom left, bottom, bottom right,
        // right, top right, top. On an item covering 0..90 both ways with a band of 6, the point
        // (3, 3) gives 2 and (45, 88) gives 5.
        const double dL = x - item.x1 * escala, dR = item.x2 * escala - x;
        const double dT = y - item.y1 * escala, dB = item.y2 * escala - y;
        if (dL > m) {
            if (dR > m) zonaCursor_ = dT > m ? (dB > m ? 1 : 5) : 9;
            else zonaCursor_ = dT > m ? (dB > m ? 7 : 6) : 8;
        } else {
            zonaCursor_ = dT > m ? (dB > m ? 3 : 4) : 2;
        }
        // Tick boxes and titles can be moved but not resized, so every grip on them counts as the
        // inside.
        if (modoModificar_ && (item.tipo == tipoItemProcesso::caixaClique || item.tipo == tipoItemProcesso::titulo))
            zonaCursor_ = 1;
    }
    if (modoModificar_) {
        using P = plataforma::SuperficieImagem::Ponteiro;
        plataforma::definirCursor(plataforma::Cursor::padrao);
        // Indexed by the zone number, so the order must match the zones set above; opposite
        // corners and opposite sides share a pointer.
        static constexpr P ponteiros[] = {P::padrao,          P::mover,      P::diagonalDescendo,
                                          P::horizontal,      P::diagonalSubindo, P::vertical,
                                          P::diagonalDescendo, P::horizontal, P::diagonalSubindo,
                                          P::vertical};
        picture.definirPonteiro(ponteiros[std::clamp(zonaCursor_, 0, 9)]);
    } else {
        // Outside modify mode there are no grips, and arrastar takes zone 0 as nothing to drag.
        zonaCursor_ = 0;
        plataforma::definirCursor(cursorDoEsboco());
    }
}

// Acts on the item the last move found: deletes it, starts a drag, or opens it, depending on the
// mode. Any button but the left one ends a running mode and does nothing else.
void JanelaFolhaProcesso::pressionar(int botao, double x, double y) {
    if (botao != 1) {
        if (modoModificar_ || modoApagar_) {
            sairDosModos();
            mostrarFolhaProcesso();
        }
        return;
    }
    arrastou_ = false;
    pressionado_ = true;
    ItemProcesso* item = itemDoNumero(itemSobCursor_);
    // Kept apart from the hover number so that the drag and the release work on the item that was
    // pressed.
    itemPressionado_ = item ? itemSobCursor_ : 0;
    if (!item) {
        mostrarFolhaProcesso();
        return;
    }
    if (modoApagar_) {
        apagarItemProcesso(itemSobCursor_);
        estadoFolhaProcesso.processoModificado = true;
        // The item is gone and its number may now belong to another, so nothing is left for a drag
        // or release to act on.
        itemPressionado_ = 0;
        mostrarFolhaProcesso();
        return;
    }
    if (modoModificar_) {
        const double s = passoEmPixels();
        // The drag's starting point is put on the grid, as is the outline, so that later moves
        // differ from it by whole grid steps.
        xAnterior_ = naGrade(x, s);
        yAnterior_ = naGrade(y, s);
        plataforma::SuperficieImagem& picture = janela.superficie();
        picture.definirContorno(naGrade(item->x1 * escala, s), naGrade(item->y1 * escala, s),
                                naGrade((item->x2 - item->x1) * escala, s), naGrade((item->y2 - item->y1) * escala, s));
        picture.mostrarContorno(true);
    } else {
        switch (item->tipo) {
            case tipoItemProcesso::textoMoldurado: {
                JanelaDeTexto& t = janelaDeTexto();
                t.preparar("TEXTO");
                t.rtb.definirTexto(substituirTodos(item->texto, "//", "\r\n"));
                // Only what the user changes counts as a change.
                t.modificado = false;
                t.mostrarModal();
                if (t.modificado) {
                    // Looked up again after the dialog, since `item` was taken before it ran.
                    ItemProcesso* atual = itemDoNumero(itemPressionado_);
                    if (atual) atual->texto = corpoDoTexto(t.rtb.texto());
                    estadoFolhaProcesso.processoModificado = true;
                }
                break;
            }
            case tipoItemProcesso::imagem: pegarImagem(itemSobCursor_); break;
            case tipoItemProcesso::caixaClique:
                item->marcado = !item->marcado;
                estadoFolhaProcesso.processoModificado = true;
                break;
            default: break;
        }
    }
    mostrarFolhaProcesso();
}

// Moves or resizes the outline only; the item keeps its place until soltar. Zone 1 shifts the
// outline, zones 2 to 4 move the left side, 6 to 8 the right, 2, 8 and 9 the top and 4 to 6 the
// bottom, each change made only if its own limit test passes.
void JanelaFolhaProcesso::arrastar(double x, double y) {
    if (!modoModificar_ || itemPressionado_ == 0 || zonaCursor_ == 0) return;
    const double s = passoEmPixels();
    const int32_t px = naGrade(x, s), py = naGrade(y, s);
    const int32_t dx = px - xAnterior_, dy = py - yAnterior_;
    plataforma::SuperficieImagem& picture = janela.superficie();
    int L = 0, T = 0, Wd = 0, Hg = 0;
    picture.contorno(L, T, Wd, Hg);
    const int W = pagina_ ? pagina_->largura() : 0, H = pagina_ ? pagina_->altura() : 0;
    const int z = zonaCursor_;
    if (z >= 1 && z <= 4 && L + dx + Wd < W && L + dx >= 0) L += dx;
    if ((z == 1 || z == 2 || z == 8 || z == 9) && T + dy + Hg < H && T + dy >= 0) T += dy;
    // Moving the left side also takes the same amount off the width, so the right side stays: L =
    // 60 and width 90 with dx = 15 become 75 and 75, the right side still at 150. L already holds
    // the shift, so L - dx is the former left side.
    if (z >= 2 && z <= 4 && L - dx + Wd < W && Wd - dx > 0) Wd -= dx;
    if (z >= 6 && z <= 8 && L + dx + Wd < W && Wd + dx > 0) Wd += dx;
    if ((z == 2 || z == 8 || z == 9) && T - dy + Hg < H && Hg - dy > 0) Hg -= dy;
    if (z >= 4 && z <= 6 && T + dy + Hg < H && Hg + dy > 0) Hg += dy;
    picture.definirContorno(L, T, Wd, Hg);
    // Counts as a drag only once the pointer reaches another grid point, so a slight tremble
    // during a click still opens the title dialog on release.
    if (px != xAnterior_ || py != yAnterior_) {
        arrastou_ = true;
        xAnterior_ = px;
        yAnterior_ = py;
    }
}

// Ends a drag by turning the outline back into millimetres and storing it in the item: a left side
// at 75 pixels and 3 pixels per millimetre becomes 25. Without modify mode there is only the
// pressed state to clear.
void JanelaFolhaProcesso::soltar(int botao) {
    const bool estavaPressionado = pressionado_;
    pressionado_ = false;
    if (botao != 1 || !estavaPressionado || !modoModificar_) return;
    ItemProcesso* item = itemDoNumero(itemPressionado_);
    itemPressionado_ = 0;
    if (!item) return;
    estadoFolhaProcesso.processoModificado = true;
    plataforma::SuperficieImagem& picture = janela.superficie();
    picture.mostrarContorno(false);
    int L = 0, T = 0, Wd = 0, Hg = 0;
    picture.contorno(L, T, Wd, Hg);
    item->x1 = L / escala;
    item->y1 = T / escala;
    item->x2 = (L + Wd) / escala;
    item->y2 = (T + Hg) / escala;
    mostrarFolhaProcesso();
    // A click inside the item that moved nothing edits its title, height and colour instead.
    if (zonaCursor_ == 1 && !arrastou_) {
        JanelaDeTexto& t = janelaDeTexto();
        t.txtAltura = formatarValor(item->altura);
        t.corTexto = static_cast<uint32_t>(item->cor);
        t.preparar("APLICARTEXTO");
        t.rtb.definirTexto(item->titulo);
        // The position is kept in place of the pointer, which a change to the list during the
        // dialog could leave dangling.
        const size_t indice = static_cast<size_t>(item - itensProcesso.data());
        t.mostrarModal();
        ItemProcesso& editado = itensProcesso[indice];
        editado.titulo = t.rtb.texto();
        editado.altura = lerNumeroInicial(t.txtAltura);
        editado.cor = static_cast<int32_t>(t.corTexto);
        mostrarFolhaProcesso();
    }
    zonaCursor_ = 0;
}

// ---------------------------------------------------------------- pictures

namespace {

// The sheet's window out of the way and the sketch's mouse held for the
// rectangle request while a picture's window is picked. When it goes the
// window shows again and no tool holds the mouse (the request ended any tool
// that ran), however the pick ended: taken, cancelled or failed.
class EscolhaDaImagem {
public:
    EscolhaDaImagem(plataforma::JanelaMenuImagem& janela, InteracaoCroqui& interacao)
        : janela_(janela), interacao_(interacao) {
        janela_.definirVisivel(false);
        interacao_.modoJanela = 1;
    }
    ~EscolhaDaImagem() {
        // The mouse is released before the sheet shows again, in the reverse order of the
        // constructor.
        interacao_.modoJanela = 0;
        janela_.definirVisivel(true);
    }
    EscolhaDaImagem(const EscolhaDaImagem&) = delete;
    EscolhaDaImagem& operator=(const EscolhaDaImagem&) = delete;

private:
    plataforma::JanelaMenuImagem& janela_;
    InteracaoCroqui& interacao_;
};

}  // namespace

// Lets the user pick on the sketch the window a picture item shows, and stores its corners
// together with the view angles they were taken under. A cancelled pick leaves the item as it was.
void JanelaFolhaProcesso::pegarImagem(int32_t n) {
    if (!itemDoNumero(n)) return;
    // A click on this window, built on first use: nothing hands it the one state.
    InteracaoCroqui& interacao = estadoJanela().interacao;
    const EscolhaDaImagem escolha(janela, interacao);
    cursorElementos[0].tipo = 0;
    cursorElementos[1].tipo = 0;
    // The sketch becomes the drawing target before its view is turned and redrawn.
    setarJanela0();
    {
        // The sketch's view turned as the picture was taken, for the pick
        // only: its own angles come back however the pick ends.
        const ItemProcesso& tomado = itensProcesso[static_cast<size_t>(n - 1)];
        const GiroDaVista giro(static_cast<float>(tomado.rotacaoVista), static_cast<float>(tomado.inclinacaoVista));
        redesenhar();
        Elemento canto1, canto2;
        if (pedirRetangulo(interacao, canto1, canto2)) {
            // Looked up again by number, because the pick waits for the user and the list may not
            // be where it was.
            ItemProcesso* item = itemDoNumero(n);
            if (item) {
                const Vista& v = vistas[0];
                // The corners may have been given in any order; the smaller coordinates go to the
                // first one.
                double x1 = std::min(canto1.x, canto2.x), y1 = std::min(canto1.y, canto2.y);
                double x2 = std::max(canto1.x, canto2.x), y2 = std::max(canto1.y, canto2.y);
                double z = 0;
                rotacionarParaVista(x1, y1, 0, item->xJanela1, item->yJanela1, z);
                rotacionarParaVista(x2, y2, 0, item->xJanela2, item->yJanela2, z);
                // Read from the view and not from the item, so that the stored angles match the
                // corners converted just above.
                item->rotacaoVista = v.anguloA;
                item->inclinacaoVista = v.anguloB;
                estadoFolhaProcesso.processoModificado = true;
            }
        }
    }
    // After the block, when `giro` has gone and the sketch's own angles are back; inside it the
    // picture's turn would stay on the screen.
    redesenhar();
}

// ---------------------------------------------------------------- entries

JanelaFolhaProcesso& janelaFolhaProcesso() {
    auto& janela = instancia();
    if (!janela) janela = std::make_unique<JanelaFolhaProcesso>();
    return *janela;
}

bool janelaFolhaProcessoExiste() { return static_cast<bool>(instancia()); }

void destruirJanelaFolhaProcesso() {
    if (auto& janela = instancia()) {
        // The drawing context and the picture control both point at the page, so both let go of it
        // before the window that owns it is destroyed.
        if (contextoDesenho().superficie == janela->picProcesso()) contextoDesenho().superficie = nullptr;
        janela->janela.superficie().mostrarSuperficie(nullptr);
        janela.reset();
    }
}

// Opens the sheet and returns when its window closes; the result is always 0. The sketch's pointer
// is saved first, because the window changes it and its mouse methods fall back on the saved one.
int32_t showProcesso() {
    JanelaFolhaProcesso& f = janelaFolhaProcesso();
    cursorDoEsboco() = plataforma::cursorAtual();
    f.configurarPicProcesso();
    if (plataforma::SuperficieRaster* p = f.picProcesso()) {
        p->semRecorte();
        p->preencherForma(0, 0, p->largura(), p->altura(), false, corBranca);
        p->atualizar();
    }
    contextoDesenho().imprimindo = false;
    // An empty sheet: a plan file is offered first; without one the sheet
    // stays empty, for the user to fill.
    if (itensProcesso.empty()) abrirFolhaProcesso();
    // Cleared after the file offer, so loading a sheet does not count as a change to save.
    estadoFolhaProcesso.processoModificado = false;
    estadoFolhaProcesso.linhasAoAbrir.clear();
    for (const ItemProcesso& item : itensProcesso)
        if (item.linhaPrograma != 0) estadoFolhaProcesso.linhasAoAbrir.push_back(item.linhaPrograma);
    f.mostrarFolhaProcesso();
    f.janela.mostrarModal("processo");
    plataforma::definirCursor(cursorDoEsboco());
    return 0;
}

// True when the caller may go on: nothing changed, or the user answered Yes or No. Cancel gives
// false. After No the changes stay marked as unsaved, because nothing was written.
bool salvarProcessoNoPrograma() {
    if (!estadoFolhaProcesso.processoModificado) return true;
    const std::string texto =
        obterMensagemEditor(1) + "\n\"" + arquivosSessao().nomePROG + "\"\n" + obterMensagemEditor(2);
    const int resposta = plataforma::mostrarCaixa(texto, plataforma::Botoes::simNaoCancelar,
                                                  plataforma::Icone::pergunta, obterMensagemGeral(0));
    if (resposta == plataforma::respostaSim) {
        escreverProcessoNoPrograma();
        estadoFolhaProcesso.processoModificado = false;
        return true;
    }
    return resposta == plataforma::respostaNao;
}

// Returns 1 when the chosen file could not be read and 0 otherwise, a cancelled dialog included.
// The page number goes back to 0, but the repaint is left to the caller.
int32_t abrirFolhaProcesso() {
    std::string nome;
    if (!plataforma::escolherArquivoDoTipo(false, obterMensagemGeral(1599), diretoriosSistema[5], "kpc", nome) ||
        nome.empty())
        return 0;
    const bool existe = lerArquivoFolhaProcesso(nome);
    // Tested first, because janelaFolhaProcesso would build the window just to reset a caption.
    if (janelaFolhaProcessoExiste()) {
        JanelaFolhaProcesso& f = janelaFolhaProcesso();
        estadoFolhaProcesso.paginaProcesso = 0;
        f.janela.definirLegendaMenu(f.pg, "0");
    }
    return existe ? 0 : 1;
}

void gravarFolhaProcesso() {
    std::string nome;
    if (!plataforma::escolherArquivoDoTipo(true, "Orvane - Folha de processo", diretoriosSistema[5], "kpc", nome) ||
        nome.empty())
        return;
    // A file that cannot be written is said, never passed over as saved;
    // the sheet itself is untouched.
    if (!gravarArquivoFolhaProcesso(nome)) reportarErro(mensagemAcessoArquivo, nome, "", "", true);
}

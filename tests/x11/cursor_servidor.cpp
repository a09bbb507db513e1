// The pointer the X server shows, through XFixes.
#include "cursor_servidor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>

namespace {
ImagemCursor copiar(const XFixesCursorImage& i) {
    ImagemCursor c;
    c.largura = i.width;
    c.altura = i.height;
    c.xQuente = i.xhot;
    c.yQuente = i.yhot;
    c.pixels.reserve(static_cast<size_t>(i.width) * i.height);
    // Xlib hands each 32-bit ARGB pixel in an unsigned long, 8 bytes wide on 64-bit Linux, so the
    // pixels are narrowed one by one; a block copy would mix in the padding halves.
    for (int k = 0; k < i.width * i.height; ++k) c.pixels.push_back(static_cast<uint32_t>(i.pixels[k]));
    return c;
}
}  // namespace

struct ConexaoX::Dados {
    Display* x = nullptr;
    bool fixes = false;
    int baseEventos = 0;
};

ConexaoX::ConexaoX() : dados_(std::make_unique<Dados>()) {
    dados_->x = XOpenDisplay(nullptr);
    int evento = 0, erro = 0;
    // True only with an open display, so the methods that need XFixes test this flag alone.
    dados_->fixes = dados_->x && XFixesQueryExtension(dados_->x, &evento, &erro);
    dados_->baseEventos = evento;
}

ConexaoX::~ConexaoX() {
    if (dados_->x) XCloseDisplay(dados_->x);
}

bool ConexaoX::valida() const { return dados_->fixes; }

ImagemCursor ConexaoX::cursorMostrado() {
    ImagemCursor c;
    if (!dados_->fixes) return c;
    if (XFixesCursorImage* i = XFixesGetCursorImage(dados_->x)) {
        // The pixels lie in the same allocation as the image, so they are copied out before XFree.
        c = copiar(*i);
        XFree(i);
    }
    return c;
}

void ConexaoX::observarTrocas() {
    if (!dados_->fixes) return;
    XFixesSelectCursorInput(dados_->x, DefaultRootWindow(dados_->x), XFixesDisplayCursorNotifyMask);
    // Waits until the server has handled the selection: a change made after this returns is
    // announced.
    XSync(dados_->x, False);
}

std::optional<TrocaCursor> ConexaoX::proximaTroca(int milissegundos) {
    if (!dados_->fixes) return std::nullopt;
    Display* x = dados_->x;
    for (;;) {
        // Events Xlib has already queued no longer make the socket readable, so poll is used only
        // when the queue is empty.
        if (!XPending(x)) {
            pollfd p{ConnectionNumber(x), POLLIN, 0};
            if (poll(&p, 1, milissegundos) <= 0) return std::nullopt;
            if (!XPending(x)) continue;
        }
        XEvent e;
        XNextEvent(x, &e);
        // The server assigns extension event numbers at run time: with a base of 87, the cursor
        // notice, number 1 of XFixes, arrives as type 88.
        if (e.type != dados_->baseEventos + XFixesCursorNotify) continue;
        TrocaCursor t;
        t.serie = reinterpret_cast<XFixesCursorNotifyEvent*>(&e)->cursor_serial;
        // The image is read at once; a cursor already replaced by the next
        // one answers with the next one's number and is left without image.
        if (XFixesCursorImage* i = XFixesGetCursorImage(x)) {
            if (i->cursor_serial == t.serie) t.imagem = copiar(*i);
            XFree(i);
        }
        return t;
    }
}

void ConexaoX::tamanhoTela(int& largura, int& altura) {
    largura = altura = 0;
    if (!dados_->x) return;
    const int tela = DefaultScreen(dados_->x);
    largura = DisplayWidth(dados_->x, tela);
    altura = DisplayHeight(dados_->x, tela);
}

bool ConexaoX::posicaoPonteiro(int& x, int& y) {
    x = y = 0;
    Display* d = dados_->x;
    if (!d) return false;
    XSync(d, False);
    Window raiz = 0, filha = 0;
    int jx = 0, jy = 0;
    unsigned int mascara = 0;
    // The result is also false when the pointer is on another screen than this root window's.
    return XQueryPointer(d, DefaultRootWindow(d), &raiz, &filha, &x, &y, &jx, &jy, &mascara) != 0;
}

std::vector<ConexaoX::JanelaX> ConexaoX::janelasMostradas() {
    std::vector<JanelaX> janelas;
    Display* x = dados_->x;
    if (!x) return janelas;
    XSync(x, False);
    Window raiz = 0, pai = 0, *filhas = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(x, DefaultRootWindow(x), &raiz, &pai, &filhas, &n)) return janelas;
    for (unsigned int i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(x, filhas[i], &a)) continue;
        // InputOnly windows take input but draw nothing, so they are left out along with unmapped
        // ones.
        if (a.map_state != IsViewable || a.override_redirect || a.c_class != InputOutput) continue;
        // X gives the outer corner but the size without the border: 800 wide with a border of 2
        // covers 804.
        janelas.push_back({a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width});
    }
    if (filhas) XFree(filhas);
    return janelas;
}

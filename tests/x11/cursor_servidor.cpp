// The pointer the X server shows, through XFixes.
#include "cursor_servidor.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

struct ConexaoX::Dados {
    Display* x = nullptr;
    bool fixes = false;
};

ConexaoX::ConexaoX() : dados_(std::make_unique<Dados>()) {
    dados_->x = XOpenDisplay(nullptr);
    int evento = 0, erro = 0;
    dados_->fixes = dados_->x && XFixesQueryExtension(dados_->x, &evento, &erro);
}

ConexaoX::~ConexaoX() {
    if (dados_->x) XCloseDisplay(dados_->x);
}

bool ConexaoX::valida() const { return dados_->fixes; }

ImagemCursor ConexaoX::cursorMostrado() {
    ImagemCursor c;
    if (!dados_->fixes) return c;
    if (XFixesCursorImage* i = XFixesGetCursorImage(dados_->x)) {
        c.largura = i->width;
        c.altura = i->height;
        c.xQuente = i->xhot;
        c.yQuente = i->yhot;
        c.pixels.reserve(static_cast<size_t>(i->width) * i->height);
        for (int k = 0; k < i->width * i->height; ++k) c.pixels.push_back(static_cast<uint32_t>(i->pixels[k]));
        XFree(i);
    }
    return c;
}

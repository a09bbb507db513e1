// The pen state and the drawing primitives of the sketch: world points,
// segments and arcs through the current view, pixel lines with clipping, the
// background paint and clip. Every drawing of the document goes through them;
// they also serve the extents pass (growing the view's box instead of
// drawing) and suppressed drawing (only pumping events).
#pragma once
#include <array>
#include <cstdint>

#include "model/elemento.h"
#include "platform/superficie.h"

// The drawing context: one record read by every primitive below through
// `contextoDesenho()`. The sketch owns one; a window that draws somewhere
// else for a while (printing, pictures, thumbnails, previews) makes its own
// record and draws with it through `ContextoEmUso`, so no other drawing
// writes the sketch's pen, surface or flags, whatever becomes of it (an
// exception included).
struct ContextoDesenho {
    // The pen; set the four, then call `aplicarCaneta`.
    // The raster operation: 13 copy, 7 XOR.
    int32_t modoCaneta = plataforma::modoCopiar;
    // The width in pixels, kept within 1..5 when applied.
    int32_t larguraCaneta = 1;
    // 0 solid, else the surface's dash styles.
    int32_t estiloCaneta = 0;
    // RGB, red in the low byte.
    int32_t corCaneta = 0;
    // The surface drawn on; null when there is none (nothing is drawn then,
    // and the extents pass still works). Set by the window that draws.
    plataforma::Superficie* superficie = nullptr;
    // True while the print window shows its page (the background is then
    // white, the paper's colour). Set and cleared by the print window and the
    // picture export.
    bool previaImpressao = false;
    // True while a print job draws (the pen widths are then the print widths).
    // Set and cleared by the print window.
    bool imprimindo = false;
    // The print line width of each print kind in printer pixels (1 points,
    // 2 lines, 3 circles, 4 profiles, 5 sets, 6 dimensions, 7 grid and axes,
    // 10 hatching); read while a print job draws. Written by the print window.
    std::array<int32_t, 12> largurasImpressao{0, 2, 2, 2, 4, 2, 1, 1, 0, 1, 1, 1};
    // The fax option, which doubles the print widths. Written by the print window.
    bool impressaoFax = false;
    // True during the extents pass of zoom to extents: the primitives only
    // grow the current view's box. Set and cleared by the zoom routines.
    bool calculandoLimites = false;
    // Arcs whose projection lies wholly off the surface are not walked chord
    // by chord (they would leave no pixel). On by default; switched off only
    // to compare the pictures drawn both ways.
    bool saltarArcosForaDaSuperficie = true;
    // The clip rectangle last made on `superficie` by `pintarFundo` (left,
    // top, right, bottom); {-1, -1, -1, -1} when it must be made again.
    std::array<int32_t, 4> retanguloRecorte{};

    bool operator==(const ContextoDesenho&) const = default;
};

namespace caneta_detalhe {
// The record the primitives draw with: the sketch's own unless a
// `ContextoEmUso` names another. Written only by `ContextoEmUso`.
extern ContextoDesenho* emUso;
}  // namespace caneta_detalhe

// The drawing context in use: the sketch's own record, or the one a living
// `ContextoEmUso` names.
inline ContextoDesenho& contextoDesenho() { return *caneta_detalhe::emUso; }

// Makes `contexto` the one the primitives draw with while it lives. When it
// goes the context in use before comes back, with its clip to be made again:
// what was clipped on another surface meanwhile says nothing about the one
// drawn on again, so the next background clips afresh.
class ContextoEmUso {
public:
    explicit ContextoEmUso(ContextoDesenho& contexto) : anterior_(caneta_detalhe::emUso) {
        caneta_detalhe::emUso = &contexto;
    }
    ~ContextoEmUso() {
        caneta_detalhe::emUso = anterior_;
        anterior_->retanguloRecorte = {-1, -1, -1, -1};
    }
    ContextoEmUso(const ContextoEmUso&) = delete;
    ContextoEmUso& operator=(const ContextoEmUso&) = delete;

private:
    ContextoDesenho* anterior_;
};

// Makes view `vista` the current one while it lives, for a picture drawn
// away from the sketch (a preview, a page of the process sheet). When it
// goes, the view in use before and the sketch's drawing rectangle come back
// however the drawing ended (an early return or an exception included), and
// that view is prepared again for the surface then in use, so the pick
// tolerance and the view's circle measure the sketch, not the picture. Make
// it before the picture's `ContextoEmUso`, so that the surface is the
// sketch's again when the view is prepared.
class VistaEmUso {
public:
    explicit VistaEmUso(int32_t vista);
    ~VistaEmUso();
    VistaEmUso(const VistaEmUso&) = delete;
    VistaEmUso& operator=(const VistaEmUso&) = delete;

private:
    int32_t anterior_;
    std::array<int32_t, 4> retanguloAnterior_;
};

// A picture drawn away from the sketch for a while (a preview, a page of
// the process sheet): view `vista` in use, under a drawing context of its
// own, copied from the one in use and drawing on `superficie`. The view is
// taken before the context, so that it is given back after the sketch's
// surface and prepared again for it (see `VistaEmUso`).
class DesenhoAParte {
public:
    DesenhoAParte(int32_t vista, plataforma::Superficie& superficie)
        : vista_(vista), proprio_(contextoDesenho()), emUso_(proprio_) {
        proprio_.superficie = &superficie;
    }
    DesenhoAParte(const DesenhoAParte&) = delete;
    DesenhoAParte& operator=(const DesenhoAParte&) = delete;

    ContextoDesenho& contexto() { return proprio_; }

private:
    const VistaEmUso vista_;
    ContextoDesenho proprio_;
    const ContextoEmUso emUso_;
};

// Puts a value back as it was when it goes, on every road out of its scope
// (an early return or an exception included): a setting, a switch or a
// table that a drawing changes for a while.
template <class T>
class Restauracao {
public:
    explicit Restauracao(T& valor) : valor_(valor), antes_(valor) {}
    ~Restauracao() { valor_ = antes_; }
    Restauracao(const Restauracao&) = delete;
    Restauracao& operator=(const Restauracao&) = delete;

private:
    T& valor_;
    T antes_;
};

struct Vista;

// The view in use turned to other angles while it lives, and prepared for
// them (a pick made on the view a stored picture was taken with). When it
// goes that view's angles come back and it is prepared again, however the
// pick ended; the view must still be the one in use then.
class GiroDaVista {
public:
    GiroDaVista(float anguloA, float anguloB);
    ~GiroDaVista();
    GiroDaVista(const GiroDaVista&) = delete;
    GiroDaVista& operator=(const GiroDaVista&) = delete;

private:
    Vista& vista_;
    float anguloA_, anguloB_;
};

// The pen width of a kind of object: its print width while a print job
// draws, else the settings' width number `indiceSistema`.
int32_t larguraDoTipo(int32_t indiceSistema, int32_t tipoImpressao);

// Applies the context's pen to the surface (flag non-zero); the width is first
// kept within 1..5 and, while a background picture shows, made 3.
void aplicarCaneta(int32_t aplicar = 1);

// A square mark of half-size `tamanho` pixels around the point's pixel;
// nothing when that pixel lies outside the surface.
void desenharPonto(double x, double y, double z, int32_t tamanho);
void desenharSegmento(double x1, double y1, double z1, double x2, double y2, double z2);
// The arc of centre (cx, cy) at height z and radius |r| between the angles
// a1 and a2 (radians); r > 0 sweeps from a1 up to a2, r <= 0 from a2 up to
// a1, going on round by at most a turn where the end lies below the start.
// Chords keep within one pixel of the arc.
void desenharArco(double cx, double cy, double z, double r, double a1, double a2);
// A line between two pixels, clipped along its longer axis.
void desenharLinhaTela(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2);
// A page rectangle in pixels: colour -1 the outline with the pen, else filled.
void desenharRetanguloPagina(int32_t esquerda, int32_t topo, int32_t direita, int32_t base, int32_t cor);
// What `pintarFundo` does with its rectangle: clip the surface to it or to
// its inscribed ellipse, and paint it in the background colour (the ellipse
// lightened, so a magnified area stands out) or only clip.
enum class ModoFundo : uint8_t { pintarRetangulo, pintarElipseClara, recortarRetangulo, recortarElipse };
void pintarFundo(int32_t esquerda, int32_t topo, int32_t direita, int32_t base, ModoFundo modo);
// The angle of the chord of an arc element whose sagitta is `tolerancia`,
// signed like the radius; 1 when the radius is not above the tolerance.
double calcularPassoAngularArco(const Elemento& arco, double tolerancia);

// The background colour of the sketch.
int32_t corDeFundo();

// The placement transform of profiles and elements and the mirror image of a
// profile about an axis.
#include "kernel/profiles/transformacoes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/profiles/perfis.h"

namespace {

constexpr double voltaCompleta = 6.28318530717958;

Elemento pontoEm(double x, double y) {
    Elemento p;
    p.tipo = tipoPonto;
    p.x = x;
    p.y = y;
    p.raio = 0;
    return p;
}

// The end points of an element, scaled.
Elemento pontoEscalado(int32_t qual, const Elemento& e, double fx, double fy) {
    Elemento p;
    obterPontoDoElemento(qual, e, p);
    return pontoEm(p.x * fx, p.y * fy);
}

void recalcularCaixa(Elemento& e) {
    Perfil p;
    p.elementos[0] = e;
    p.elementosAtivos = 1;
    atualizarCaixasPerfil(p);
    e.xMin = p.elementos[0].xMin;
    e.xMax = p.elementos[0].xMax;
    e.yMin = p.elementos[0].yMin;
    e.yMax = p.elementos[0].yMax;
}

}  // namespace

void transformarElemento(Elemento& e, double angulo, double xReferencia, double yReferencia, double dx, double dy,
                         double escalaX, double escalaY, int32_t espelhoX, int32_t espelhoY) {
    if (xReferencia != 0 || yReferencia != 0) girarTransladarElemento(e, 0, xReferencia, yReferencia, 0, 0);
    if (!(escalaX == 1 && escalaY == 1 && espelhoX == 1 && espelhoY == 1)) {
        const double fx = escalaX * espelhoX;
        const double fy = escalaY * espelhoY;
        if (e.tipo == tipoPonto) {
            e.x *= fx;
            e.y *= fy;
        } else if (e.tipo == tipoReta) {
            const Elemento a = pontoEscalado(1, e, fx, fy);
            const Elemento b = pontoEscalado(2, e, fx, fy);
            Elemento r = e;
            // Two coincident ends (a scale of 0) give no line: the element
            // keeps its carrier rather than a stale one.
            if (criarRetaTangenteDoisCirculos(a, b, r) == 0) {
                e.x = r.x;
                e.y = r.y;
                e.raio = r.raio;
                e.inicio = r.inicio;
                e.fim = r.fim;
            }
        } else if (e.tipo == tipoCirculo) {
            const Elemento a = pontoEscalado(1, e, fx, fy);
            const Elemento b = pontoEscalado(2, e, fx, fy);
            e.x *= fx;
            e.y *= fy;
            // The radius takes the scale's size, and the other direction
            // where the factors turn the plane over (an odd number of them
            // negative, scales or mirrors alike). Under unequal scales a
            // circle is no circle: a caller that may scale unequally follows
            // it as the ellipse it becomes (the drawing reader does); here it
            // keeps the mean size of the two.
            const double produto = fx * fy;
            e.raio = e.raio * std::sqrt(std::fabs(produto)) * (produto < 0 ? -1 : 1);
            const bool completo = std::fabs(e.fim) == voltaCompleta || e.inicio == e.fim;
            if (completo && e.inicio == 0) {
                e.fim = e.raio < 0 ? -std::fabs(e.fim) : std::fabs(e.fim);
            } else {
                ajustarLimiteDoElemento(1, e, a, true);
                ajustarLimiteDoElemento(2, e, b, true);
                normalizarAngulosArco(e);
            }
        }
    }
    if (angulo != 0 || dx != 0 || dy != 0) girarTransladarElemento(e, angulo, 0, 0, dx, dy);
    recalcularCaixa(e);
}

void transformarPerfil(Perfil& perfil, double angulo, double dx, double dy, double escala, int32_t espelhoX,
                       int32_t espelhoY) {
    const double xr = perfil.xReferencia, yr = perfil.yReferencia;
    // The counts are bounded by the arrays they describe.
    const int32_t n = emUso(perfil);
    const int32_t m = std::clamp<int32_t>(perfil.auxiliaresAtivos, 0, static_cast<int32_t>(perfil.auxiliares.size()));
    for (int32_t i = 0; i < n; ++i) {
        transformarElemento(perfil.elementos[static_cast<size_t>(i)], angulo, xr, yr, dx, dy, escala, escala,
                            espelhoX, espelhoY);
        if (i < m && !perfil.auxiliares[static_cast<size_t>(i)].nome.empty())
            transformarElemento(perfil.auxiliares[static_cast<size_t>(i)], angulo, xr, yr, dx, dy, escala, escala,
                                espelhoX, espelhoY);
    }
    calcularCaixaPerfil(perfil);
    perfil.chave = formatarPontoDoElemento(pontoEm(xr, yr), -1);
}

void espelharPerfilNoEixo(Perfil& perfil, int32_t eixo) {
    if (eixo != 1 && eixo != 2) return;
    // A line through the origin along the axis (direction (1, 0) or (0, 1)).
    Elemento espelho;
    espelho.tipo = tipoReta;
    espelho.x = eixo == 1 ? 0 : 1;
    espelho.y = eixo == 1 ? 1 : 0;
    espelho.raio = 0;
    const int32_t n = emUso(perfil);
    for (int32_t i = 0; i < n; ++i) {
        Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        Elemento r = e;
        if (e.tipo == tipoPonto) {
            espelharPonto(e, espelho, r);
        } else if (e.tipo == tipoReta) {
            espelharReta(e, espelho, r);
        } else if (e.tipo == tipoCirculo) {
            espelharCirculo(e, espelho, r);
        } else {
            continue;
        }
        e = r;
    }
}

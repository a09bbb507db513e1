// The kerf of the 2D cutting simulation: the tool moved along one move in
// small steps, and at every step the cut face painted through the sheet's
// thickness with depth testing, the kerf's top point, the white tool circle
// and axis, and the torch picture over the restored background; the
// piercing stops with their marks and dwell times.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "windows/app/simulation/simulacao_2d.h"
#include "drawing/profundidade.h"

// The horizontal shift of the kerf's lower point that a bevel gives; the
// point painted at the bottom is (xb - desvioInferiorX, yb - desvioInferiorY).
// Kept between moves: a straight move without length leaves it.
extern double desvioInferiorX, desvioInferiorY;
// The bevel of the move being drawn (radians): B tilts the tool from the
// vertical, A gives the direction of the tilt; and their values before the
// last change. A and B are 0 at the start of every run.
extern double anguloA, anguloB, anguloAAnterior, anguloBAnterior;

// The sphere picture the shading reads: a sphere lit from the front.
struct ImagemEsfera {
    int32_t largura = 0, altura = 0;
    std::vector<int32_t> pixels;  // row by row
};
const ImagemEsfera& imagemEsfera();
extern int32_t centroEsferaX, centroEsferaY, raioEsfera;

// The shading colour of a surface normal: the sphere picture's pixel at
// (|nx| raioEsfera + centroEsferaX, |ny| raioEsfera + centroEsferaY), taken
// at the picture's edge when that falls outside it.
int32_t lerPixelKerf(double nx, double ny, double nz);

// From posicaoAnterior to the target along a straight line: code 0 a rapid
// move (no kerf, five times faster), any other a cut. On return
// posicaoAnterior is the target.
void simularMovimentoLinear(const PosicaoFerramenta& alvo, int32_t codigo);
// Along the arc of centre (cx, cy) and radius |raio| from anguloInicial to
// anguloFinal (the sweep's sign the direction), the lower point on the same
// circle about (cxInferior, cyInferior); always a cut. `passo` receives the
// parameter step used.
void simularMovimentoCircular(double cx, double cy, double raio, double cxInferior, double cyInferior,
                              double& passo, double anguloInicial, double anguloFinal,
                              const PosicaoFerramenta& alvo);
// One tool position: the kerf (only when the code is not 0), then the torch
// picture composed over the restored background and shown.
void desenharPosicaoFerramenta(const PosicaoFerramenta& posicao, int32_t codigo);
// The white kerf circle and the tool axis through the sheet.
void marcarContornoKerf(const PosicaoFerramenta& posicao);
// The stop at a piercing point with the dwell times V and U.
void mostrarParadaPerfuracao(double x, double y, double v, double u);
// White circles of radius raio / 2 at the top and the bottom of the sheet.
void desenharFerramentaNaParada(double x, double y, double raio);

// The tick of the piercing stop's timer: ends the wait of the stop shown.
void tempoDaParadaEsgotado();
// The wait at a piercing stop, in milliseconds: 2000 divided by the speed.
int32_t intervaloParada();

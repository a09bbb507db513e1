// Geometric kernel, constructions: elementary records, circles and lines
// through points and circles, arc-angle normalisation, angle differences,
// Bezier controls, element equality, box overlap and placement transforms.
#pragma once
#include <cstdint>

#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/nucleo/tolerancias.h"
#include "model/elemento.h"
#include "texts/codigo_mensagem.h"

// Error codes of the kernel (numbers of the general message table).
inline constexpr CodigoMensagem erroRetasParalelas{22};      // "Parallel straight lines."
inline constexpr CodigoMensagem erroRetaNaoCortaCirculo{23}; // "Straight lines or circles intersecting as secants."
inline constexpr CodigoMensagem erroCirculosNaoSecantes{25}; // "Circles not intersecting as secants."
inline constexpr CodigoMensagem erroPontosAlinhados{26};     // "Aligned points."
inline constexpr CodigoMensagem erroTangenciaImpossivel{27}; // "Tangence impossible."
inline constexpr CodigoMensagem erroCirculosConcentricos{28}; // "Concentric circles."
inline constexpr CodigoMensagem erroRetasCoincidentes{35};   // "Coincident straight lines."
inline constexpr CodigoMensagem erroPontosCoincidentes{44};  // "Coincident points."

Elemento criarPontoXYZ(double x, double y, double z);
Elemento calcularPontoMedio(const Elemento& a, const Elemento& b);

// Circle through three points (radius positive when they run counter-clockwise);
// 0, or 26 with only c.raio set to 0.
CodigoMensagem criarCirculoPorTresPontos(const Elemento& p1, const Elemento& p2, const Elemento& p3,
                                         Elemento& c, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Line tangent to two circles with signed radii (points are radius 0), running
// the way both circles travel; 0, or 27 with r untouched.
CodigoMensagem criarRetaTangenteDoisCirculos(const Elemento& a, const Elemento& b, Elemento& r,
                                             const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
CodigoMensagem criarRetaPorDoisPontos(const Elemento& p, const Elemento& q, Elemento& r,
                                      const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
CodigoMensagem criarRetaPorPontoEAngulo(const Elemento& p, double angulo, double comprimento, Elemento& r);

// Inner control points of a cubic that follows a circular arc; 0 or 44.
CodigoMensagem calcularControlesBezier(const Elemento& p0, Elemento& c1, Elemento& c2, const Elemento& p3,
                                       const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
Elemento calcularPontoBezier(double t, const Elemento& p0, const Elemento& p1, const Elemento& p2,
                             const Elemento& p3);

double calcularFlechaDoArco(const Elemento& a);

// True when the two elements differ (carrier only; with sentidoConta false
// the same carrier reversed counts as equal).
bool testarElementosDiferentes(const Elemento& a, const Elemento& b, bool sentidoConta,
                               double tolerancia);
// True when two lines or arcs cover the same stretch, either way round: the
// same carrier and the same two ends within `tolerancia` (an outline drawn
// twice).
bool testarMesmoTraco(const Elemento& a, const Elemento& b, double tolerancia,
                      const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
bool testarCruzamentoCaixas(const Elemento& a, const Elemento& b, double margem);

// Moves (xCentro, yCentro) to the origin, turns by angulo, then moves by (dx, dy).
void girarTransladarElemento(Elemento& e, double angulo, double xCentro, double yCentro, double dx,
                             double dy, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

void rotacionarPonto3D(double x, double y, double z, double anguloX, double anguloY, double anguloZ,
                       double& xr, double& yr, double& zr);
void transladarPonto3D(double x, double y, double z, double dx, double dy, double dz, double& xr,
                       double& yr, double& zr);
void girarTransladarPonto3D(double x, double y, double z, double anguloX, double anguloY,
                            double anguloZ, double dx, double dy, double dz, double& xr, double& yr,
                            double& zr);
void calcularNormalUnitaria(double ax, double ay, double az, double bx, double by, double bz,
                            double& nx, double& ny, double& nz);
void normalizarVetor3D(double& x, double& y, double& z);

// Angle at (xv, yv) from a to b in 0..2pi; returns its sense -1, 0 or +1.
int32_t calcularAnguloVerticeCoord(double xv, double yv, double xa, double ya, double xb, double yb,
                                   double& angulo, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
void calcularVarreduraArcoCoord(double xc, double yc, double raio, double x1, double y1, double x2,
                                double y2, double& varredura, double& inicio,
                                const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

// Element measures the kernel relies on.
double calcularDistanciaEntrePontos(const Elemento& a, const Elemento& b);
// Length of an element; an arc's angles are normalised in place first.
double calcularComprimentoDoElemento(Elemento& e, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);
// The same length without touching the record (an arc's angles normalised
// on a copy of them): for the walks that only measure.
double medirComprimentoDoElemento(const Elemento& e, const Tolerancias& tolerancias TOLERANCIAS_EM_VIGOR);

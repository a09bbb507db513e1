// Straight-segment approximations of profiles: the polygon table rebuilt by
// every profile store, the containment tests answered on it, the point lists
// of the nesting geometry, and the single outline of a part with holes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "model/perfil.h"

class IndiceCaixas;

// Chord height of the polygon table's arc sampling.
inline constexpr double alturaCordaPoligono = 1.0;
// The most intermediate points one arc gives: a huge radius would otherwise
// ask for an unbounded number of chords.
inline constexpr int64_t limitePontosArco = 100000;

// The angular step of an arc of radius `raio` (signed) for the chord height
// `h`: 2 atan(sqrt(r^2 - (r - h)^2) / (r - h)) with the radius' sign, or 1
// radian when |raio| is h or less.
double calcularPassoAngular(double raio, double h);

// Rebuilds polygon `numero` from profile `numero`; numbers outside the table
// are ignored.
void calcularPoligonoPerfil(int32_t numero);
// The segment list of a profile (lines start and end, arcs start, each
// intermediate point twice, end) into `poligono`.
void montarPoligono(const Perfil& perfil, PoligonoPerfil& poligono);

// Where the point lies against the polygon read as the closed path of its
// segments: 1 inside (the angle the path sweeps round the point is above pi
// in magnitude), -1 outside, 0 on a segment (within toleranciaGeometrica).
// It walks every segment; to ask many points of one polygon, build its
// LocalizacaoNoPoligono (kernel/profiles/localizacao_pontos.h) once.
int32_t localizarPontoNoPoligono(const PoligonoPerfil& poligono, double x, double y);

// Whether the polygon of profile p lies inside the polygon of profile q,
// judged on the outlines whole: the boxes overlap with positive area, no
// point of p lies outside q and one lies inside it (where every point lies
// on q's outline, the middles of p's segments are asked), and no point of q
// lies inside p; a point on the other's outline decides nothing, and a
// point within twice the chord height of the other's polygon is asked of
// its profile itself. Two outlines that overlap, however little, hold
// neither the other. False for numbers outside the table.
bool testarPoligonoDentroDePoligono(int32_t p, int32_t q);

// While one lives on this thread, testarPoligonoDentroDePoligono keeps what
// it learns of the polygons it is asked about (each one's point location
// index, whether it is one closed loop, the grid cells its segments pass
// through) and each pair's answer, so that a statement that asks which
// outline holds which from several places decides each pair once, and two
// outlines that never come near each other are decided by one point each.
// A polygon rebuilt by calcularPoligonoPerfil, or whose points are replaced,
// is taken afresh. When the last one ends the memory is given back. The
// answers are those of the test without it.
class MemoriaContencao {
public:
    MemoriaContencao();
    ~MemoriaContencao();
    MemoriaContencao(const MemoriaContencao&) = delete;
    MemoriaContencao& operator=(const MemoriaContencao&) = delete;
};
// Which polygons of a list (table numbers) hold which, each pair answered
// as testarPoligonoDentroDePoligono answers it, in time that follows what
// lies near each outline instead of every pair whose boxes overlap: two
// closed loops that never come within the near distance of each other are
// decided by one point of each, all those points located at once by rays
// against the edges of every loop (so n outlines nested in each other cost
// the crossings of n rays, not n x n questions); only loops that come that
// near, and outlines that are not one closed loop, are asked of the test.
class ContencaoNoConjunto {
public:
    // `indiceDaLista`, when given, files the boxes of the list's polygons
    // (their places its answers), so that a caller that keeps one between
    // calls spares making it again.
    explicit ContencaoNoConjunto(std::span<const int32_t> numeros, IndiceCaixas* indiceDaLista = nullptr);
    // The places in the list of the polygons that hold the one at place i,
    // ascending.
    std::span<const int32_t> donos(size_t i) const {
        return {donos_.data() + inicio_[i], static_cast<size_t>(inicio_[i + 1] - inicio_[i])};
    }

private:
    std::vector<uint32_t> inicio_;
    std::vector<int32_t> donos_;
};
// Forgets what the containment memory holds of polygon `numero` (its
// polygon rebuilt).
void esquecerPoligonoNaContencao(int32_t numero);

// The segment list of `perfil` as linked point elements (loop number 0).
void discretizarPerfil(const Perfil& perfil, Perfil& resultado);
// The closed rings of a profile whose elements form closed loops (nothing for
// an open chain); `passo` in degrees, 0 for the first arc's step at the chord
// height 0.1. Each point carries its loop number in `valorAuxiliar`.
void montarAneisDoPerfil(const Perfil& perfil, Perfil& aneis, double passo);
// The single closed outline of a part profile: the holes joined to the outer
// ring by zero-width bridges.
void prepararPoligonosPeca(const Perfil& perfil, Perfil& contorno);

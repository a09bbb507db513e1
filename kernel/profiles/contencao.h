// Containment and crossing tests of profiles: profile in profile, point in
// profile (angle sum and ray), point in part, crossings of two profiles, and
// the quick box tests.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kernel/nucleo/nucleo_perfis.h"
#include "model/elemento.h"
#include "model/peca.h"
#include "model/perfil.h"

// Appends the crossings of the two profiles to `cruzamentos` (ordered along
// the first profile, element by element; tangencies give none) and raises
// `n`. Each crossing's `inicio` and `fim` hold the indices of its elements in
// a and b.
// `candidatos(i, js)`, when given, fills js with the elements of b (in
// ascending order) that element i of a may cross; the others are not tried.
// Listing every element within 0.01 of element i's box gives the same
// crossings as trying them all.
using CandidatosCruzamento = std::function<void(int32_t, std::vector<int32_t>&)>;
void calcularIntersecoesPerfis(const Perfil& a, const Perfil& b, int32_t& n, std::vector<Elemento>& cruzamentos,
                               double tolerancia, const CandidatosCruzamento& candidatos = {});

// Whether a lies inside b (points on b's outline count as inside), or with
// `parcial` at least partly inside. `recalcularCaixas` refreshes both boxes
// first. `cantosB`, b's corners prepared closed (prepararCantosDoContorno(b,
// 1)), spares making them again when many profiles are tested against one b.
// `folgaCaixa`: how far a's box may reach past b's and a still be asked
// point by point (a side drawn on b's side whose box the arithmetic puts a
// hair beyond it, -1.7e-18 for 0, lies on it as the points are judged).
bool testarPerfilDentroDePerfil(Perfil& a, Perfil& b, bool parcial, bool recalcularCaixas,
                                const CantosDoContorno* cantosB = nullptr, double folgaCaixa = 0);
// Whether the point lies inside the profile, by the sum of the angles its
// outline (arcs sampled every 10 degrees) sweeps round it. The stored box is
// used as it is, and a point on the box edge is outside.
bool testarPontoDentroDoPerfil(const Elemento& ponto, const Perfil& perfil);
// The elements of a profile in bands across the ray of the test below, so
// that the test tries only the elements near the ray: the answers are the
// same, in time that follows the elements near the ray instead of all of
// them. Built over the profile's element boxes as they stand.
class IndiceRaio {
public:
    // With `origens`, only the rays from points inside that box are asked
    // for: the elements no such ray can reach are left out.
    explicit IndiceRaio(const Perfil& perfil, const double* origens = nullptr);
    // The elements (ascending) whose box comes within 0.01 of the ray from p
    // (p inside the box of origins, when one was given).
    void candidatos(const Elemento& p, std::vector<int32_t>& saida) const;

private:
    static constexpr double limiteFaixas = 4096;
    struct Faixa {
        double uMin = 0, uMax = 0, vMin = 0, vMax = 0;  // along and across the ray
        bool valida = false;
        bool fora = false;  // out of the way of every ray asked for
    };
    std::vector<Faixa> faixas_;
    // Band b holds itensBanda_[inicioBanda_[b] .. inicioBanda_[b + 1]).
    std::vector<uint32_t> inicioBanda_;
    std::vector<int32_t> itensBanda_;
    std::vector<int32_t> grandes_;  // boxes across more bands than the budget
    double v0_ = 0, largura_ = 1;
};

// Whether the point lies inside the profile or on its outline, by the
// crossings of a ray at -15 degrees; `noContorno` tells the second case.
// With `indice` (built over this profile) only the elements near the ray are
// tried. Without it, a profile whose pieces' ends miss each other (kept as
// drawn) is judged by the turns its outline makes round the point, each miss
// bridged by its chord, which a ray through a miss or past a piece running on
// beyond its corner cannot judge.
bool testarPontoNoPerfilPorRaio(const Elemento& ponto, const Perfil& perfil, bool& noContorno,
                                IndiceRaio* indice = nullptr);
// Whether the point lies inside the contours of the part (outer first), by
// the angle their polygons sweep round it; false when any contour is named in
// `exclusao` as ",PF3,".
bool testarPontoDentroDaPeca(const Elemento& ponto, const GeometriaPeca& geometria, const std::string& exclusao);
// The polygons that test measures, built from the contours (not the part's
// own polygons, which follow its moves by translation): built once, they
// answer it for many points with the same results.
std::vector<PoligonoPerfil> montarPoligonosDaPeca(const GeometriaPeca& geometria);
bool testarPontoNosPoligonosDaPeca(const Elemento& ponto, const GeometriaPeca& geometria,
                                   const std::vector<PoligonoPerfil>& poligonos, const std::string& exclusao);

// Whether the boxes of the two profiles overlap or touch.
bool testarCaixasSobrepostas(const Perfil& a, const Perfil& b);
// Whether the boxes overlap strictly and some element of a crosses some
// element of b.
bool testarPerfisSeCruzam(const Perfil& a, const Perfil& b);
// Whether two elements of closed profile p that do not follow each other
// cross or touch: an outline that runs over itself. Visits only elements
// whose boxes meet, so a profile of many elements is tested in time that
// grows with its size.
bool testarPerfilCruzaASiMesmo(const Perfil& p);
// Whether element e crosses some element of b (its box overlapping b's
// strictly); `indice` receives the first such element.
bool testarElementoCruzaPeca(const Elemento& e, const Perfil& b, int32_t& indice);

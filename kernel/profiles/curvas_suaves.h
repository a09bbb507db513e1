// Smooth curves read from drawings (NURBS splines, curves through fit
// points, elliptic arcs) and their replacement by arcs and lines that follow
// the true curve within a tolerance.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "model/elemento.h"

struct PontoCurva {
    double x = 0, y = 0;
};

// A curve in the plane by its point at each parameter.
using CurvaParametrica = std::function<PontoCurva(double)>;

// The directions in which a curve leaves its start and reaches its end,
// where they are known exactly (a clamped spline's end legs). The pieces at
// those ends keep them: two curves that leave one point along one tangent
// (the sides of a cusp, as two smooth halves of a drawing meet) are then
// replaced by pieces that leave it along that tangent too, where arcs each
// through three points of its own curve leave it a hair apart and cross
// beside it.
struct RumosExtremos {
    bool temInicio = false, temFim = false;
    PontoCurva inicio, fim;  // directions, of any length but zero
};

// Replaces the curve P from the first of `quebras` to the last (increasing
// parameters; the curve may turn sharply at each of them) by arcs and lines
// handed to `guardar` in order, each running from where the one before
// ends. Every span between two breaks is cut in `divisoes` equal parts, and
// each part is halved until the arc through its ends and its middle (or its
// chord, where that is as close) lies within `tolerancia` / 2 of the curve
// at fifteen points along a first part and seven along a halved one; so the
// pieces stay within the tolerance of the true curve. Their ends are points
// of the curve itself; with `fechada` the last piece ends exactly where the
// first starts. A piece whose chord is shorter than `menorPeca` (the
// joining tolerance of the profiles the pieces will be chained into, where a
// piece that short makes the chain fork or close early) is made one with a
// neighbour wherever one arc or line through both still lies within
// `tolerancia` of the curve; 0 leaves every piece. With `rumos`, the first
// piece leaves the start and the last reaches the end along the directions
// given (a line only where the curve runs straight on along them).
void aproximarCurvaPorArcos(const CurvaParametrica& P, const std::vector<double>& quebras, int32_t divisoes,
                            bool fechada, double tolerancia, double menorPeca,
                            const std::function<void(const Elemento&)>& guardar, const RumosExtremos& rumos = {});

// Why a spline cannot be read.
enum class DefeitoSpline {
    nenhum,
    grau,             // degree below 1 or beyond the highest one read
    contagemNos,      // knots not one more than the control points and the degree
    nosDecrescentes,  // knots that decrease, or an empty range
    valorInvalido,    // a value that is no finite number
    poucosPontos,     // fewer control points (or fit points) than the degree needs
    pesos,            // weights not one per control point, or not positive
};

inline constexpr int32_t grauMaximoSpline = 25;

// A point in space, as a drawing gives the points of a spline.
struct PontoEspaco {
    double x = 0, y = 0, z = 0;
};

// A spline as a drawing gives it: control points with knots and optional
// weights, or only fit points (with optional end tangents), in space.
struct DadosSpline {
    int32_t grau = 0;  // 0: not given
    bool fechada = false;
    bool periodica = false;
    std::vector<double> nos, pesos;
    std::vector<PontoEspaco> controles, ajuste;
    bool temTangenteInicial = false, temTangenteFinal = false;
    PontoEspaco tangenteInicial, tangenteFinal;
};

// Where a point of space lands in the drawing's plane: an affine map (the
// blocks' inserts and their planes) followed by the view from above.
using ProjecaoEspaco = std::function<PontoCurva(const PontoEspaco&)>;

// A rational B-spline of any degree, clamped or not.
class CurvaNURBS {
public:
    // Builds the curve from what the drawing gives: a knot vector of its
    // own size, or (closed or periodic) one wrapped round, or none (uniform
    // knots, clamped when open); fit points alone give the C2 cubic through
    // them that drawing programs draw: knots at the chord lengths between
    // the points in space, each end leaving along the tangent the drawing
    // gives or, where it gives none, the one five points about that end
    // estimate (Akima's weights), periodic when closed. The control points
    // are carried into the plane by `projetar` (the curve of the carried
    // points is the carried curve: the map is affine); without it, seen from
    // above. Anything else is refused with its reason.
    static DefeitoSpline montar(const DadosSpline& dados, CurvaNURBS& curva, const ProjecaoEspaco& projetar = {});

    // The point at parameter u (de Boor's algorithm on the weighted points);
    // the first and last control points exactly at the ends of a clamped
    // curve.
    PontoCurva ponto(double u) const;
    double inicio() const { return nos_[static_cast<size_t>(grau_)]; }
    double fim() const { return nos_[controles_.size()]; }
    // The distinct knots from the start to the end: the curve may turn
    // sharply only there.
    std::vector<double> quebras() const;
    // The directions of its clamped ends (towards the first control point
    // that differs from the end's own); none at an end that is not clamped.
    RumosExtremos rumos() const;

private:
    int32_t grau_ = 3;
    std::vector<double> nos_;
    std::vector<PontoCurva> controles_;
    std::vector<double> pesos_;  // empty: not rational
    bool presaInicio_ = false, presaFim_ = false;
};

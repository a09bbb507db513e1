// Exact least distances between lines and arcs, and from a point to them:
// what a clearance between a tool path and an outline is measured by,
// without sampling either of them.
#pragma once

// A line from (x0, y0) to (x1, y1), or an arc round (cx, cy) of radius r
// running anticlockwise from angle a1 to a2 (a1 <= a2 <= a1 + 2 pi; a whole
// circle when a2 - a1 is 2 pi).
struct Traco {
    bool arco = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double cx = 0, cy = 0, r = 0, a1 = 0, a2 = 0;
};

Traco tracoReto(double x0, double y0, double x1, double y1);
Traco tracoArco(double cx, double cy, double r, double a1, double a2);

// The least distance from the point to the trace.
double distanciaPontoTraco(const Traco& t, double x, double y);
// The least distance between two traces: 0 where they meet or cross.
double distanciaEntreTracos(const Traco& a, const Traco& b);

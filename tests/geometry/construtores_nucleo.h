// Small record builders shared by the kernel tests.
#pragma once
#include <string>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"

namespace teste_nucleo {

inline Elemento ponto(double x, double y, const std::string& nome = "") {
    Elemento p = criarPontoXYZ(x, y, 0);
    p.nome = nome;
    return p;
}

// The directed line from (x1, y1) to (x2, y2).
inline Elemento reta(double x1, double y1, double x2, double y2, const std::string& nome = "") {
    Elemento r;
    criarRetaPorDoisPontos(ponto(x1, y1), ponto(x2, y2), r);
    r.nome = nome;
    return r;
}

// A circle (angles 0 and 2pi times the sign of the radius) or an arc.
inline Elemento circulo(double cx, double cy, double raio, const std::string& nome = "") {
    Elemento c;
    c.tipo = tipoCirculo;
    c.x = cx;
    c.y = cy;
    c.raio = raio;
    c.inicio = 0;
    c.fim = raio >= 0 ? doisPiSistema : -doisPiSistema;
    c.nome = nome;
    return c;
}

inline Elemento arco(double cx, double cy, double raio, double inicio, double fim,
                     const std::string& nome = "") {
    Elemento c = circulo(cx, cy, raio, nome);
    c.inicio = inicio;
    c.fim = fim;
    return c;
}

inline double graus(double g) { return g / 180 * piSistema; }

// The settings as they were, put back when the case ends: a case that sets
// the geometric tolerance (TOL 0) must not change the cases after it.
class ParametrosGuardados {
public:
    ParametrosGuardados() : antes_(parametrosSistema) {}
    ~ParametrosGuardados() { parametrosSistema = antes_; }
    ParametrosGuardados(const ParametrosGuardados&) = delete;
    ParametrosGuardados& operator=(const ParametrosGuardados&) = delete;

private:
    ParametrosSistema antes_;
};

}  // namespace teste_nucleo

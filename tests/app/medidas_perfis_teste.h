// Measures of a stored profile taken from its element ends alone (area,
// perimeter, arc sweep), and the program editor's lines, for the window tests
// that check what a dialog stored without reading the code's own results.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "model/angulos.h"
#include "model/perfil.h"
#include "windows/editor/editor_programa.h"

// The program editor's non-empty lines.
inline std::vector<std::string> linhasDoEditor() {
    const std::string texto = editorPrograma().rtb.texto();
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fim = texto.find_first_of("\r\n", inicio);
        if (fim == std::string::npos) fim = texto.size();
        if (fim > inicio) linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    return linhas;
}

// The ends of an element as the system stores them, and an arc's sweep
// (signed by its turn) from those ends alone.
inline void extremos(const Elemento& e, double& x1, double& y1, double& x2, double& y2) {
    Elemento a, b;
    obterPontoDoElemento(1, e, a);
    obterPontoDoElemento(2, e, b);
    x1 = a.x, y1 = a.y, x2 = b.x, y2 = b.y;
}
inline double varredura(const Elemento& e) {
    double x1, y1, x2, y2;
    extremos(e, x1, y1, x2, y2);
    const double a1 = std::atan2(y1 - e.y, x1 - e.x), a2 = std::atan2(y2 - e.y, x2 - e.x);
    double v = e.raio > 0 ? std::fmod(a2 - a1 + 4 * piSistema, 2 * piSistema)
                          : -std::fmod(a1 - a2 + 4 * piSistema, 2 * piSistema);
    if (std::fabs(v) < 1e-9) v = e.raio > 0 ? 2 * piSistema : -2 * piSistema;
    return v;
}
inline bool deEntrada(const Elemento& e) { return e.marcaEntrada != 0 && e.marcaEntrada != ' '; }

// The shoelace sum of the chords plus each arc's circular segment over the
// contour (an entry's elements left out), signed by the turn; its magnitude;
// and the length of every element.
inline double areaComSinal(const Perfil& p) {
    double area = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        if (deEntrada(e)) continue;
        double x1, y1, x2, y2;
        extremos(e, x1, y1, x2, y2);
        area += (x1 * y2 - x2 * y1) / 2;
        if (e.tipo != tipoCirculo) continue;
        const double v = varredura(e);
        area += e.raio * e.raio / 2 * (v - std::sin(v));
    }
    return area;
}
inline double areaDe(const Perfil& p) { return std::fabs(areaComSinal(p)); }
inline double perimetroDe(const Perfil& p) {
    double soma = 0;
    for (int32_t i = 0; i < p.elementosAtivos; ++i) {
        const Elemento& e = p.elementos[static_cast<size_t>(i)];
        double x1, y1, x2, y2;
        extremos(e, x1, y1, x2, y2);
        soma += e.tipo == tipoCirculo ? std::fabs(e.raio * varredura(e)) : std::hypot(x2 - x1, y2 - y1);
    }
    return soma;
}

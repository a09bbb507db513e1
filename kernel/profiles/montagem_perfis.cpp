// Building a profile element by element.
#include "kernel/profiles/montagem_perfis.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "kernel/profiles/perfis.h"

// Fills a profile's element list, where elementosAtivos says how many leading slots count and the
// vector may be longer. An emptied profile still keeps one default slot, so the count, not the
// vector's size, tells whether it holds anything. Elements are then appended one at a time, or a
// whole list or rectangle is set at once.
void iniciarElementos(Perfil& perfil) {
    perfil.elementosAtivos = 0;
    perfil.elementos.assign(1, Elemento{});
}

void anexarElemento(Perfil& perfil, const Elemento& e) {
    // A negative count is taken as an empty list, so the cast below cannot wrap to a huge index.
    if (perfil.elementosAtivos < 0) perfil.elementosAtivos = 0;
    const size_t i = static_cast<size_t>(perfil.elementosAtivos);
    // Grows only when no spare slot is left: after iniciarElementos the first append overwrites
    // the default slot.
    if (perfil.elementos.size() <= i) perfil.elementos.resize(i + 1);
    perfil.elementos[i] = e;
    ++perfil.elementosAtivos;
}

void normalizarArcosPerfil(Perfil& perfil) {
    const int32_t n = emUso(perfil);
    for (int32_t i = 0; i < n; ++i) {
        Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (e.tipo == tipoCirculo) normalizarAngulosArco(e);
    }
}

void criarPerfilRetangulo(Perfil& perfil, double folga, double comprimento, double largura, double x0, double y0) {
    // Counter-clockwise from the low corner for positive sizes: comprimento 10, largura 5, folga 1
    // at the origin give (-1,-1), (11,-1), (11,6), (-1,6).
    const double cantos[4][2] = {{x0 - folga, y0 - folga},
                                 {x0 + comprimento + folga, y0 - folga},
                                 {x0 + comprimento + folga, y0 + largura + folga},
                                 {x0 - folga, y0 + largura + folga}};
    perfil.elementosAtivos = 4;
    perfil.elementos.assign(4, Elemento{});
    for (size_t k = 0; k < 4; ++k) {
        const Elemento a = criarPontoXYZ(cantos[k][0], cantos[k][1], 0);
        // The modulo joins the last corner back to the first, closing the loop.
        const Elemento b = criarPontoXYZ(cantos[(k + 1) % 4][0], cantos[(k + 1) % 4][1], 0);
        criarRetaTangenteDoisCirculos(a, b, perfil.elementos[k]);
    }
    calcularCaixaPerfil(perfil);
}

Perfil perfilComElementos(std::vector<Elemento> elementos) {
    Perfil p;
    // Read before the move, which leaves the source vector empty.
    p.elementosAtivos = static_cast<int32_t>(elementos.size());
    p.elementos = std::move(elementos);
    if (p.elementos.empty()) p.elementos.resize(1);
    return p;
}

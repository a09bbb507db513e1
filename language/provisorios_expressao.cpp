// Stand-ins for kernel routines whose owner has not provided them yet; each
// is replaced by the kernel's routine as soon as it exists.
#include "language/provisorios_expressao.h"

#include <cmath>
#include <utility>

void inverterElementoProvisorio(Elemento& e) {
    e.raio = -e.raio;
    e.numero = -e.numero;
    std::swap(e.linhaOrigem, e.marca);
    if (e.tipo == 2) {
        e.x = -e.x;
        e.y = -e.y;
        const double inicio = e.inicio;
        e.inicio = -e.fim;
        e.fim = -inicio;
    } else if (e.tipo == 3) {
        std::swap(e.inicio, e.fim);
    }
}

double calcularComprimentoDoElementoProvisorio(Elemento e) {
    if (e.tipo == 0 || e.tipo == 2 || e.tipo == 4) return std::fabs(e.fim - e.inicio);
    if (e.tipo == 3) {
        const double doisPi = 6.28318530717958;
        double a = e.inicio, b = e.fim;
        if (e.raio < 0) std::swap(a, b);
        double d = b - a;
        while (d < 0) d += doisPi;
        while (d > doisPi) d -= doisPi;
        return d * std::fabs(e.raio);
    }
    return 0;
}

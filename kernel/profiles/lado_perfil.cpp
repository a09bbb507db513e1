// Which side of a profile a point lies on, from the signed distance to its
// outline.
#include "kernel/profiles/lado_perfil.h"

#include <cmath>
#include <limits>

#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/offset.h"

// Measures the signed distance from a point to a profile's outline, turns its sign into an inside
// test, and uses that test to filter candidates in a search for an interior point. The distance
// walk keeps the value nearest zero among the elements the point projects on. The sign means
// nothing alone: inside is negative for a positive orientation and positive for a negative one.
double calcularDistanciaComLado(const Elemento& e, const Perfil& perfil, double lado) {
    Elemento q;
    if (e.tipo < 2) {
        q = e;
    } else {
        double x, y;
        obterCoordenadasDoElemento(3, e, x, y);
        q = criarPontoXYZ(x, y, 0);
    }
    // However far the point lies, the outline's nearest place is measured;
    // 999999 says only that nothing was.
    double melhor = std::numeric_limits<double>::infinity();
    const double tol = toleranciaGeometrica;
    for (int32_t i = 0, n = emUso(perfil); i < n; ++i) {
        const Elemento& el = perfil.elementos[static_cast<size_t>(i)];
        if (el.tipo == tipoPonto || el.tipo == 81 || el.tipo <= 0 || el.marcaEntrada != 0) continue;
        double d = 0;
        if (testarPontoNoElemento(0.001, q, el, d)) {
            // Values that cancel are a tie: with melhor 2 and d -2, lado 1 gives -2, which the
            // side test reads as inside.
            if (std::fabs(d + melhor) >= tol) {
                if (std::fabs(d) < std::fabs(melhor)) melhor = d;
            } else if (d != 0 && lado != 0) {
                // Equally far from two elements on opposite sides.
                melhor = -std::fabs(melhor) * sinal(lado);
            }
            continue;
        }
        double fx, fy;
        obterCoordenadasDoElemento(2, el, fx, fy);
        const double aoFim = std::hypot(fx - q.x, fy - q.y);
        const int32_t j = el.marca;
        // Past a corner the point may project on neither neighbour. The junction arc to the
        // element indexed by marca then gives only the sign; the size is the distance to the
        // corner.
        if (aoFim < std::fabs(melhor) && j >= 0 && j < n) {
            const Elemento juncao = ligarElementos(el, perfil.elementos[static_cast<size_t>(j)], 0, true);
            double dj = 0;
            if (juncao.raio != 0 && testarPontoNoElemento(tol, q, juncao, dj))
                melhor = dj < 0 ? -aoFim : aoFim;
        }
    }
    // The side test compares with this constant exactly.
    return std::isfinite(melhor) ? melhor : valorAusente;
}

bool calcularLadoPontoPerfil(const Elemento& ponto, const Perfil& perfil, bool& noContorno, int32_t sinal,
                             double& distancia) {
    double s = sinal;
    if (s == 0) {
        const double area = calcularAreaPerfil(perfil);
        // The parameter hides the function of the same name, hence the global scope.
        s = ::sinal(area);
    }
    distancia = calcularDistanciaComLado(ponto, perfil, s);
    if (distancia == valorAusente) return false;
    if (std::fabs(distancia) < toleranciaGeometrica) {
        const bool resultado = noContorno;
        noContorno = true;
        return resultado;
    }
    noContorno = false;
    const double lado = distancia > 0 ? 1 : -1;
    return lado != s;
}

Elemento calcularPontoInternoDoPerfil(const Perfil& perfil, double passo, double deslocamento,
                                     const std::function<bool(const Elemento& ponto)>& visivel) {
    if (!visivel) return Elemento{};
    const double area = calcularAreaPerfil(perfil);
    const double sentido = sinal(area);
    if (!(passo > 0) || !std::isfinite(passo) || !std::isfinite(deslocamento)) return Elemento{};
    for (int32_t i = 0, n = emUso(perfil); i < n; ++i) {
        const Elemento& e = perfil.elementos[static_cast<size_t>(i)];
        if (e.tipo <= 1) continue;
        Elemento copia = e;
        // Moves the carrier inwards: an arc of radius 10 becomes 8 for a deslocamento of 2, and
        // one of -10 in a negative profile becomes -8.
        copia.raio += sentido > 0 ? -deslocamento : deslocamento;
        Elemento medida = copia;
        const double comprimento = calcularComprimentoDoElemento(medida);
        if (!(comprimento > passo)) continue;
        // Half a step as a fraction: length 50 and passo 10 give 0.1, so the samples fall at 0.1,
        // 0.3, 0.5, 0.7 and 0.9.
        const double f = passo / comprimento / 2;
        // The samples along one element are bounded: a tiny pixel length on
        // a long element would ask for millions of probes.
        const int64_t amostras = std::min<int64_t>(static_cast<int64_t>(1 / (2 * f)) + 1, 10000);
        for (int64_t k = 0; k < amostras; ++k) {
            const double t = f * static_cast<double>(2 * k + 1);
            if (t > 1 - f + 1e-12) break;
            const Elemento q = obterPontoNaFracaoDoElemento(medida, t);
            if (!visivel(q)) continue;
            bool noContorno = false;
            double distancia = 0;
            // noContorno enters false, so a point on the outline is refused. The distance check
            // refuses narrow places: 5 inside a strip 6 wide is only 1 from the other side.
            if (calcularLadoPontoPerfil(q, perfil, noContorno, static_cast<int32_t>(sentido), distancia) &&
                std::fabs(distancia) >= deslocamento)
                return criarPontoXYZ(q.x, q.y, 0);
        }
    }
    return Elemento{};
}

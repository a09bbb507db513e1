// Geometric kernel, element level: points, angles, turn senses, swap and
// reversal of elements.
#include "kernel/nucleo/nucleo_pontos.h"

#include <cmath>
#include <utility>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_interno.h"
#include "kernel/nucleo/nucleo_testes.h"
#include "kernel/nucleo/tolerancias.h"


void obterPontoDoElemento(int32_t qual, const Elemento& elemento, Elemento& ponto) {
    if (elemento.tipo == tipoPonto) {
        if (&ponto != &elemento) ponto = elemento;
        return;
    }
    const int32_t tipo = elemento.tipo;
    const double ex = elemento.x, ey = elemento.y, r = elemento.raio;
    const double ini = elemento.inicio, fim = elemento.fim;
    const char* prefixo = qual == 1 ? "(pi," : (qual == 2 ? "(pe," : "(pm,");
    std::string nome;
    if (tipoComoReta(tipo) || tipo == tipoCirculo) nome = prefixo + elemento.nome + ")";
    ponto.tipo = tipoPonto;
    ponto.raio = 0;
    ponto.inicio = 0;
    ponto.fim = 0;
    const double valor = qual == 1 ? ini : (qual == 2 ? fim : (ini + fim) / 2);
    if (tipoComoReta(tipo)) {
        // foot point (d sin, -d cos) plus t along (cos, sin)
        ponto.x = r * ex + valor * ey;
        ponto.y = -r * ey + valor * ex;
        ponto.nome = std::move(nome);
    } else if (tipo == tipoCirculo) {
        const double ra = std::fabs(r);
        ponto.x = ex + ra * std::cos(valor);
        ponto.y = ey + ra * std::sin(valor);
        ponto.nome = std::move(nome);
    }
}

void ajustarLimiteDoElemento(int32_t qual, Elemento& elemento, const Elemento& ponto,
                             bool normalizar) {
    const double px = ponto.x, py = ponto.y;
    if (elemento.tipo == tipoPonto) {
        elemento.inicio = 0;
        elemento.fim = 0;
    } else if (elemento.tipo == tipoReta || elemento.tipo == 4) {
        const double t = px * elemento.y + py * elemento.x;
        (qual == 1 ? elemento.inicio : elemento.fim) = t;
    } else if (elemento.tipo == tipoCirculo) {
        const double a = calcularAnguloDoVetor(px - elemento.x, py - elemento.y);
        (qual == 1 ? elemento.inicio : elemento.fim) = a;
        if (normalizar) normalizarAngulosArco(elemento);
    }
}

double calcularAnguloDoVetor(double dx, double dy) {
    const double tg2 = toleranciaGeometrica * toleranciaGeometrica;
    if (std::fabs(dx) < tg2) {
        if (std::fabs(dy) < tg2) return 0;
        return sinal(dy) * meioPiSistema;
    }
    const double a = std::atan(dy / dx);
    if (dx < 0) {
        if (a == 0) return piSistema;
        return a - sinal(a) * piSistema;
    }
    if (dx > 0) return a;
    // dx exactly 0 with a zero tolerance, or a NaN input: no division result
    if (dx == 0 && dy != 0 && !std::isnan(dy)) return sinal(dy) * meioPiSistema;
    return 0;
}

double calcularAnguloDePontoAPonto(const Elemento& de, const Elemento& para) {
    return calcularAnguloDoVetor(para.x - de.x, para.y - de.y);
}

double calcularAnguloTangenteNoPonto(const Elemento& elemento, const Elemento& ponto) {
    if (elemento.tipo == tipoReta) return calcularAnguloDoVetor(elemento.y, elemento.x);
    if (elemento.tipo == tipoCirculo) {
        const double s = sinal(elemento.raio);
        return calcularAnguloDoVetor(s * (elemento.y - ponto.y), s * (ponto.x - elemento.x));
    }
    return 0;
}

double calcularAnguloTangenteTrecho(int32_t tipo, double d1, double d2, double d3, double d4,
                                    double d5, ExtremoTrecho extremo) {
    if (tipo == 2) return calcularAnguloDoVetor(d2, d1);
    if (tipo == 3) return (extremo == ExtremoTrecho::fim ? d5 : d4) + sinal(d3) * meioPiSistema;
    return 0;
}

double calcularAnguloEntreTresPontos(const Elemento& vertice, const Elemento& a, const Elemento& b) {
    double d = calcularAnguloDoVetor(b.x - vertice.x, b.y - vertice.y) -
               calcularAnguloDoVetor(a.x - vertice.x, a.y - vertice.y);
    while (d > piSistema) d -= doisPiSistema;
    while (d < -piSistema) d += doisPiSistema;
    return d;
}

double obterSentidoTresPontos(const Elemento& p0, const Elemento& p1, const Elemento& p2) {
    return sinal((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y));
}

double calcularAnguloEntreElementos(const Elemento& primeiro, const Elemento& segundo) {
    Elemento p;
    obterPontoDoElemento(2, primeiro, p);
    double d = calcularAnguloTangenteNoPonto(segundo, p) - calcularAnguloTangenteNoPonto(primeiro, p);
    if (std::fabs(d) > piSistema) d += d > 0 ? -doisPiSistema : doisPiSistema;
    return d;
}

namespace {

void tangenteUnitaria(const Elemento& ponto, const Elemento& e, double& tx, double& ty) {
    tx = 0;
    ty = 0;
    if (e.tipo == tipoReta) {
        tx = e.y;
        ty = e.x;
    } else if (e.tipo == tipoCirculo) {
        const double vx = ponto.x - e.x, vy = ponto.y - e.y;
        const double rho = std::sqrt(vx * vx + vy * vy);
        const double s = sinal(e.raio);
        if (s * rho != 0) {
            tx = s * -vy / rho;
            ty = s * vx / rho;
        }
    }
}

// Probe point 0.01 along the element from the point; false when the point is
// an arc's centre (no direction).
bool pontoDeSondagem(const Elemento& ponto, const Elemento& e, Elemento& q, bool estendida) {
    constexpr double h = 0.01;
    q = Elemento{};
    q.tipo = tipoPonto;
    q.x = ponto.x;
    q.y = ponto.y;
    if (e.tipo == tipoReta) {
        q.x = ponto.x + h * e.y;
        q.y = ponto.y + h * e.x;
    } else if (e.tipo == tipoCirculo) {
        const double vx = ponto.x - e.x, vy = ponto.y - e.y;
        if (std::sqrt(vx * vx + vy * vy) == 0) return false;
        double a = calcularAnguloDoVetor(vx, vy) + h / e.raio;
        q.x = e.x + std::fabs(e.raio) * std::cos(a);
        q.y = e.y + std::fabs(e.raio) * std::sin(a);
        double dist = 0;
        if (!testarPontoNoElemento(0, q, e, dist, estendida)) {
            a -= 2 * h / e.raio;
            const double s = sinal(e.raio);
            q.x = ponto.x + s * -std::sin(a);
            q.y = ponto.y + s * std::cos(a);
        }
    }
    return true;
}

}  // namespace

double obterSentidoTangentesNoPonto(const Elemento& ponto, const Elemento& primeiro,
                                    const Elemento& segundo, bool decidir,
                                    bool geometriaEstendida) {
    double t1x, t1y, t2x, t2y;
    tangenteUnitaria(ponto, primeiro, t1x, t1y);
    tangenteUnitaria(ponto, segundo, t2x, t2y);
    double e = t1x * t2y - t2x * t1y;
    if (std::fabs(e) < toleranciaGeometrica) {
        e = 0;
        if (decidir) e = obterSentidoElementosNoPonto(ponto, primeiro, segundo, geometriaEstendida);
    }
    return sinal(e);
}

double obterSentidoElementosNoPonto(const Elemento& ponto, const Elemento& primeiro,
                                    const Elemento& segundo, bool geometriaEstendida) {
    Elemento q1, q2;
    if (!pontoDeSondagem(ponto, primeiro, q1, geometriaEstendida)) return 0;
    if (!pontoDeSondagem(ponto, segundo, q2, geometriaEstendida)) return 0;
    return obterSentidoTresPontos(ponto, q1, q2);
}

void trocarElementos(Elemento& a, Elemento& b) { std::swap(a, b); }

void inverterElemento(Elemento& elemento) {
    elemento.raio = -elemento.raio;
    elemento.numero = -elemento.numero;
    std::swap(elemento.linhaOrigem, elemento.marca);
    if (elemento.tipo == tipoReta) {
        elemento.x = -elemento.x;
        elemento.y = -elemento.y;
        const double ini = elemento.inicio;
        elemento.inicio = -elemento.fim;
        elemento.fim = -ini;
    } else if (elemento.tipo == tipoCirculo) {
        std::swap(elemento.inicio, elemento.fim);
    }
}

void inverterExtremos(Elemento& elemento) {
    std::swap(elemento.inicio, elemento.fim);
    normalizarAngulosArco(elemento);
}

void deslocarExtremo(int32_t extremo, Elemento& elemento, double distancia) {
    const int32_t qual = extremo == 1 ? 1 : 2;
    const double s = (qual == 1 ? -1.0 : 1.0) * std::fabs(distancia);
    Elemento p;
    obterPontoDoElemento(qual, elemento, p);
    Elemento novo;
    novo.tipo = tipoPonto;
    if (tipoComoReta(elemento.tipo)) {
        // The direction of travel is (cos, sin) = (y, x) of the line record.
        novo.x = p.x + s * elemento.y;
        novo.y = p.y + s * elemento.x;
    } else if (elemento.tipo == tipoCirculo) {
        const double raio = elemento.raio;
        if (raio == 0 || !std::isfinite(raio)) return;
        // The tangent in the direction of travel, so that a clockwise arc is
        // extended as well as a counter-clockwise one.
        const double sentido = raio > 0 ? 1.0 : -1.0;
        const double k = s * sentido / std::fabs(raio);
        novo.x = p.x - k * (p.y - elemento.y);
        novo.y = p.y + k * (p.x - elemento.x);
    } else {
        return;
    }
    if (!std::isfinite(novo.x) || !std::isfinite(novo.y)) return;
    ajustarLimiteDoElemento(qual, elemento, novo, true);
}

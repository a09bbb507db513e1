// Geometric kernel, element level: points, angles, turn senses, swap and
// reversal of elements.
#include "kernel/nucleo/nucleo_pontos.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "model/angulos.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_interno.h"
#include "kernel/nucleo/nucleo_testes.h"

void obterPontoDoElemento(int32_t qual, const Elemento& elemento, Elemento& ponto) {
    if (elemento.tipo == tipoPonto) {
        if (&ponto != &elemento) ponto = elemento;
        return;
    }
    const int32_t tipo = elemento.tipo;
    const double ex = elemento.x, ey = elemento.y, r = elemento.raio;
    const double ini = elemento.inicio, fim = elemento.fim;
    const char* prefixo = qual == 1 ? "(pi," : (qual == 2 ? "(pe," : "(pm,");
    // The point's name, "(pi,L12)": composed in place where the element's
    // name is short, as it nearly always is (the import and the cut ask
    // millions of ends), before `ponto`, which may be the element itself,
    // is written.
    std::string nome;
    char curto[64];
    std::string_view nomePonto;
    if (tipoComoReta(tipo) || tipo == tipoCirculo) {
        const std::string_view deste = elemento.nome.vista();
        if (deste.size() + 5 <= sizeof curto) {
            std::memcpy(curto, prefixo, 4);
            std::memcpy(curto + 4, deste.data(), deste.size());
            curto[4 + deste.size()] = ')';
            nomePonto = std::string_view(curto, deste.size() + 5);
        } else {
            nome = prefixo + elemento.nome + ")";
            nomePonto = nome;
        }
    }
    ponto.tipo = tipoPonto;
    ponto.raio = 0;
    ponto.inicio = 0;
    ponto.fim = 0;
    const double valor = qual == 1 ? ini : (qual == 2 ? fim : (ini + fim) / 2);
    if (tipoComoReta(tipo)) {
        // foot point (d sin, -d cos) plus t along (cos, sin)
        ponto.x = r * ex + valor * ey;
        ponto.y = -r * ey + valor * ex;
        ponto.nome = nomePonto;
    } else if (tipo == tipoCirculo) {
        const double ra = std::fabs(r);
        ponto.x = ex + ra * std::cos(valor);
        ponto.y = ey + ra * std::sin(valor);
        ponto.nome = nomePonto;
    }
}

void ajustarLimiteDoElemento(int32_t qual, Elemento& elemento, const Elemento& ponto,
                             bool normalizar, const Tolerancias& tolerancias) {
    const double px = ponto.x, py = ponto.y;
    if (elemento.tipo == tipoPonto) {
        elemento.inicio = 0;
        elemento.fim = 0;
    } else if (elemento.tipo == tipoReta || elemento.tipo == 4) {
        const double t = px * elemento.y + py * elemento.x;
        (qual == 1 ? elemento.inicio : elemento.fim) = t;
    } else if (elemento.tipo == tipoCirculo) {
        const double a = calcularAnguloDoVetor(px - elemento.x, py - elemento.y, tolerancias);
        (qual == 1 ? elemento.inicio : elemento.fim) = a;
        if (normalizar) normalizarAngulosArco(elemento, tolerancias);
    }
}

double calcularAnguloDoVetor(double dx, double dy, const Tolerancias& tolerancias) {
    const double tg2 = tolerancias.geometrica * tolerancias.geometrica;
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

double calcularAnguloDePontoAPonto(const Elemento& de, const Elemento& para, const Tolerancias& tolerancias) {
    return calcularAnguloDoVetor(para.x - de.x, para.y - de.y, tolerancias);
}

double calcularAnguloTangenteNoPonto(const Elemento& elemento, const Elemento& ponto, const Tolerancias& tolerancias) {
    if (elemento.tipo == tipoReta) return calcularAnguloDoVetor(elemento.y, elemento.x, tolerancias);
    if (elemento.tipo == tipoCirculo) {
        const double s = sinal(elemento.raio);
        return calcularAnguloDoVetor(s * (elemento.y - ponto.y), s * (ponto.x - elemento.x), tolerancias);
    }
    return 0;
}

double calcularAnguloTangenteTrecho(int32_t tipo, double d1, double d2, double d3, double d4,
                                    double d5, ExtremoTrecho extremo, const Tolerancias& tolerancias) {
    if (tipo == 2) return calcularAnguloDoVetor(d2, d1, tolerancias);
    if (tipo == 3) return (extremo == ExtremoTrecho::fim ? d5 : d4) + sinal(d3) * meioPiSistema;
    return 0;
}

double calcularAnguloEntreTresPontos(const Elemento& vertice, const Elemento& a, const Elemento& b,
                                     const Tolerancias& tolerancias) {
    double d = calcularAnguloDoVetor(b.x - vertice.x, b.y - vertice.y, tolerancias) -
               calcularAnguloDoVetor(a.x - vertice.x, a.y - vertice.y, tolerancias);
    while (d > piSistema) d -= doisPiSistema;
    while (d < -piSistema) d += doisPiSistema;
    return d;
}

double obterSentidoTresPontos(const Elemento& p0, const Elemento& p1, const Elemento& p2) {
    return sinal((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y));
}

double calcularAnguloEntreElementos(const Elemento& primeiro, const Elemento& segundo, const Tolerancias& tolerancias) {
    Elemento p;
    obterPontoDoElemento(2, primeiro, p);
    double d = calcularAnguloTangenteNoPonto(segundo, p, tolerancias) - calcularAnguloTangenteNoPonto(primeiro, p, tolerancias);
    if (std::fabs(d) > piSistema) d += d > 0 ? -doisPiSistema : doisPiSistema;
    return d;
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
        // Reversed from its angles within a turn of 0, so that the rule of
        // the angles reads the reversed arc as it reads the arc (an arc
        // ending exactly at a whole turn would otherwise start there). A
        // whole circle keeps the form every reader knows it by: its start at
        // 0, its end a full turn its way round.
        ajustarVoltasArco(elemento.inicio, elemento.fim, -elemento.raio);  // the radius it had
        if (elemento.inicio == 0 && std::fabs(elemento.fim) == doisPiSistema) elemento.fim = -elemento.fim;
        else std::swap(elemento.inicio, elemento.fim);
    }
}

void inverterExtremos(Elemento& elemento, const Tolerancias& tolerancias) {
    std::swap(elemento.inicio, elemento.fim);
    normalizarAngulosArco(elemento, tolerancias);
}

void deslocarExtremo(int32_t extremo, Elemento& elemento, double distancia, const Tolerancias& tolerancias) {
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
    ajustarLimiteDoElemento(qual, elemento, novo, true, tolerancias);
}

namespace {

using nucleo_interno::voltasMaximasPorPasso;
// More steps than any ordinary value needs after the bulk move; reached only
// when a value is too large for one turn to change it.
constexpr int passosMaximos = 4096;

// Number of whole turns by which `excesso` exceeds one turn, when that is too
// many to step through one by one; else 0.
double voltasEmBloco(double excesso) {
    // the common case costs one comparison
    constexpr double limiar = (voltasMaximasPorPasso + 2) * doisPiSistema;
    if (!(excesso > limiar)) return 0;
    return std::floor(excesso / doisPiSistema) - 1;
}

}  // namespace

void ajustarVoltasArco(double& inicio, double& fim, double raio) {
    if (!std::isfinite(inicio) || !std::isfinite(fim)) return;
    const double v = doisPiSistema;
    // A sweep of a whole turn worked out from angles away from 0 (pi to
    // 3pi) may come a unit in the last place over the turn: it is the whole
    // turn, not a turn less (no sweep).
    const double voltaArredondada = v * (1 + 8 * std::numeric_limits<double>::epsilon());
    int guarda = 0;
    if (raio > 0) {
        inicio += voltasEmBloco(fim - inicio) * v;
        while (fim - inicio > voltaArredondada && ++guarda < passosMaximos) inicio += v;
        inicio -= voltasEmBloco(inicio - fim + v) * v;
        while (inicio > fim && ++guarda < 2 * passosMaximos) inicio -= v;
    } else {
        fim += voltasEmBloco(inicio - fim) * v;
        while (inicio - fim > voltaArredondada && ++guarda < passosMaximos) fim += v;
        fim -= voltasEmBloco(fim - inicio + v) * v;
        while (fim > inicio && ++guarda < 2 * passosMaximos) fim -= v;
    }
    guarda = 0;
    double n = voltasEmBloco(-inicio);
    inicio += n * v;
    fim += n * v;
    while (inicio <= -v && ++guarda < passosMaximos) {
        inicio += v;
        fim += v;
    }
    n = voltasEmBloco(fim);
    inicio -= n * v;
    fim -= n * v;
    while (fim > v && ++guarda < 2 * passosMaximos) {
        inicio -= v;
        fim -= v;
    }
}

void normalizarAngulos(double& inicio, double& fim, double raio, const Tolerancias& tolerancias) {
    if (!std::isfinite(inicio) || !std::isfinite(fim)) return;
    const double v = doisPiSistema;
    ajustarVoltasArco(inicio, fim, raio);
    // The whole circle run from a whole turn back to 0 is the whole circle
    // from 0 run the other way (a circle of 0 to 2pi reversed).
    if (fim == 0 && std::fabs(inicio) == v && std::fabs(raio) > 0 && (inicio > 0) == (raio < 0)) {
        fim = -inicio;
        inicio = 0;
    }
    if (inicio == 0 && std::fabs(fim) == v) return;  // full circle
    if (std::fabs(std::fabs(fim - inicio) - v) < tolerancias.geometrica) fim = inicio;
    if (std::fabs(std::fabs(fim) - v) < tolerancias.geometrica &&
        std::fabs(fim - inicio) < tolerancias.geometrica) {
        inicio = 0;
        fim = 0;
    }
}

void normalizarAngulosArco(Elemento& e,
                           const Tolerancias& tolerancias) { normalizarAngulos(e.inicio, e.fim, e.raio, tolerancias); }

void normalizarAngulosCoord(double raio, double& inicio, double& fim, const Tolerancias& tolerancias) {
    normalizarAngulos(inicio, fim, raio, tolerancias);
}

double calcularDiferencaAngular(double a, double b) {
    double d = b - a;
    if (!std::isfinite(d)) return 0;
    d -= sinal(d) * voltasEmBloco(std::fabs(d)) * doisPiSistema;
    int guarda = 0;
    while (std::fabs(d) > doisPiSistema - 0.0001 && ++guarda < passosMaximos)
        d -= sinal(d) * doisPiSistema;
    return d;
}

double calcularSentidoDeGiro(double a, double b) {
    double d = calcularDiferencaAngular(a, b);
    if (std::fabs(d) > piSistema - 0.0001) d -= sinal(d) * doisPiSistema;
    return sinal(d);
}

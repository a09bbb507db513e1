// From program text to the ISO program and back: a sheet with two parts with
// holes is cut and ended, and the tool path read back from the program is
// measured against the drawn contours by independent geometry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "platform/widgets/aplicacao.h"
#include "technology/apoio_tecnologia.h"

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double meioCorte = 1;      // the tool of diameter 2 cuts 1 mm each side of its path
constexpr double avanco = 2000;      // FR of the tool statement
constexpr double tolerancia = 0.001;
constexpr double leadPadrao = 2;     // the lead of a cut that names none: the safety distance

struct Ponto {
    double x = 0, y = 0;
};
double distancia(Ponto a, Ponto b) { return std::hypot(a.x - b.x, a.y - b.y); }
// A point as text, with the digits that read back as the same doubles.
std::string texto(Ponto p) {
    std::ostringstream s;
    s << std::setprecision(17) << p.x << " " << p.y;
    return s.str();
}

// The contours the program draws, as its text gives them: each a closed
// chain of sides and arcs, counter-clockwise; a part is cut outside, a hole
// inside.
struct Lado {
    bool arco;
    Ponto de, ate;         // a side's ends
    Ponto centro;          // an arc's centre, radius, start angle and sweep
    double raio, inicio, giro;

    Ponto pontoEm(double t) const {
        if (!arco) return {de.x + t * (ate.x - de.x), de.y + t * (ate.y - de.y)};
        return {centro.x + raio * std::cos(inicio + t * giro), centro.y + raio * std::sin(inicio + t * giro)};
    }
    // The distance from p to the side, and whether p lies aoLado it (its
    // foot on the side, or on a straight side lengthened by `alem` at each
    // end), with the distance from the side's carrier.
    double distancia(Ponto p, double alem, bool& aoLado, double& doPortador) const {
        if (arco) {
            const double a = std::remainder(std::atan2(p.y - centro.y, p.x - centro.x) - inicio - giro / 2, 2 * pi);
            aoLado = std::fabs(a) <= std::fabs(giro) / 2 + 1e-9;
            doPortador = std::fabs(::distancia(p, centro) - raio);
            return aoLado ? doPortador : std::min(::distancia(p, pontoEm(0)), ::distancia(p, pontoEm(1)));
        }
        const double comprimento = ::distancia(de, ate);
        const double ux = (ate.x - de.x) / comprimento, uy = (ate.y - de.y) / comprimento;
        const double ao = (p.x - de.x) * ux + (p.y - de.y) * uy;
        doPortador = std::fabs((p.x - de.x) * uy - (p.y - de.y) * ux);
        aoLado = ao >= -alem && ao <= comprimento + alem;
        if (ao >= 0 && ao <= comprimento) return doPortador;
        return std::min(::distancia(p, de), ::distancia(p, ate));
    }
};
struct Contorno {
    bool furo;
    std::vector<Lado> lados;

    double distanciaAte(Ponto p) const {
        double menor = 1e9, portador = 0;
        bool aoLado = false;
        for (const Lado& l : lados) menor = std::min(menor, l.distancia(p, 0, aoLado, portador));
        return menor;
    }
    // How far p lies from the kerf offset of the contour: every side and
    // arc moved out of the material by the kerf, straight sides long enough
    // to meet at a sharp corner.
    double desvioDoDeslocado(Ponto p) const {
        double menor = 1e9, portador = 0;
        bool aoLado = false;
        for (const Lado& l : lados) {
            l.distancia(p, meioCorte + tolerancia, aoLado, portador);
            if (aoLado) menor = std::min(menor, std::fabs(portador - meioCorte));
        }
        return menor;
    }
    // Inside the contour: a ray from p to the right crosses a fine chain of
    // its points an odd number of times.
    bool dentro(Ponto p) const {
        bool impar = false;
        for (size_t k = 0; k < pontos.size(); ++k) {
            const Ponto a = pontos[k], b = pontos[(k + 1) % pontos.size()];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) impar = !impar;
        }
        return impar;
    }
    // The side the tool must run on: inside a hole, outside a part.
    bool ladoDoCorte(Ponto p) const { return dentro(p) == furo; }
    std::vector<Ponto> pontos;  // 50 to a side or arc, in order
    void amostrar() {
        for (const Lado& l : lados)
            for (int k = 0; k < 50; ++k) pontos.push_back(l.pontoEm(k / 50.0));
    }
};
Contorno circulo(Ponto c, double r) {
    Contorno contorno{true, {{true, {}, {}, c, r, 0, 2 * pi}}, {}};
    contorno.amostrar();
    return contorno;
}
// A rectangle from (x0, y0) to (x1, y1) with corners rounded by r.
Contorno retangulo(bool furo, double x0, double y0, double x1, double y1, double r) {
    Contorno c{furo, {}, {}};
    const Ponto cantos[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
    const Ponto lados[4][2] = {{{x0 + r, y0}, {x1 - r, y0}}, {{x1, y0 + r}, {x1, y1 - r}},
                               {{x1 - r, y1}, {x0 + r, y1}}, {{x0, y1 - r}, {x0, y0 + r}}};
    for (int k = 0; k < 4; ++k) {
        c.lados.push_back({false, lados[k][0], lados[k][1], {}, 0, 0, 0});
        if (r > 0) c.lados.push_back({true, {}, {}, cantos[k], r, (k - 1) * pi / 2, pi / 2});
    }
    c.amostrar();
    return c;
}
const Contorno contornos[] = {
    retangulo(false, 0, 0, 100, 50, 0), circulo({30, 25}, 10), retangulo(true, 60, 15, 80, 35, 5),
    retangulo(false, 200, 0, 260, 80, 10), circulo({230, 40}, 15),
};

// A move of the path read back, from the element's own form: a line's point
// at abscissa t is t (cos, sin) + distance (sin, -cos), the sine kept in x
// and the cosine in y; an arc runs from its start angle to its end angle.
struct Movimento {
    Ponto inicio, fim;
    double comprimento;
    std::vector<Ponto> amostras;
};
// Samples no more than 0.04 mm apart, so that a point between two lies
// within 0.0002 mm of the kerf the path cuts.
int amostrasPara(double comprimento) { return std::max(8, static_cast<int>(std::ceil(comprimento / 0.04))); }
Movimento movimento(const Elemento& e) {
    Movimento m;
    if (e.tipo == tipoCirculo) {
        const double r = std::fabs(e.raio);
        const int n = amostrasPara(r * std::fabs(e.fim - e.inicio));
        for (int k = 0; k <= n; ++k) {
            const double a = e.inicio + (e.fim - e.inicio) * k / n;
            m.amostras.push_back({e.x + r * std::cos(a), e.y + r * std::sin(a)});
        }
        m.comprimento = r * std::fabs(e.fim - e.inicio);
    } else {
        auto ponto = [&e](double t) { return Ponto{t * e.y + e.raio * e.x, t * e.x - e.raio * e.y}; };
        const int n = amostrasPara(std::fabs(e.fim - e.inicio));
        for (int k = 0; k <= n; ++k) m.amostras.push_back(ponto(e.inicio + (e.fim - e.inicio) * k / n));
        m.comprimento = distancia(m.amostras.front(), m.amostras.back());
    }
    m.inicio = m.amostras.front();
    m.fim = m.amostras.back();
    return m;
}

std::vector<std::string> linhasDe(const std::string& texto) {
    std::vector<std::string> linhas;
    for (size_t inicio = 0; inicio < texto.size();) {
        const size_t fim = texto.find("\r\n", inicio);
        if (fim == std::string::npos) {
            linhas.push_back(texto.substr(inicio) + "<no line end>");
            break;
        }
        linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    return linhas;
}

class IsoIdaEVolta : public TecnologiaTeste {
protected:
    void TearDown() override {
        limparLinhasISO();
        limparLeituraISO();
        TecnologiaTeste::TearDown();
    }
};

TEST_F(IsoIdaEVolta, TheToolPathReadBackRunsAtTheKerfBesideEveryContour) {
    const std::string programa = std::string(ORVANE_TEST_DATA) + "/kvc-run/fim_pecas_furos";
    std::ifstream fonte(programa + ".kvc");
    std::vector<std::string> linhas;
    for (std::string linha; std::getline(fonte, linha);)
        if (!linha.empty() && linha[0] != '\'') linhas.push_back(linha);
    ASSERT_EQ(linhas.back(), "END");
    linhas.pop_back();
    for (const std::string& linha : linhas) ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;

    // The backplot's road before the end: the program generated in memory.
    estadoCorte.chaveNoFerramenta = "t1";
    ASSERT_TRUE(estadoCorte.saidaCLAberta);
    lerPercursoISO();
    std::vector<std::string> emMemoria;
    for (int32_t i = 0; i < estadoSaidaNC.linhasISO[0].linhasEmUso; ++i) emMemoria.emplace_back(estadoSaidaNC.linhasISO[0].texto(static_cast<size_t>(i)));
    const double tempoEmMemoria = estadoSaidaNC.tempoDeCorte;

    // END writes the program file: the golden one, line for line the program
    // the backplot read.
    EXPECT_THROW(executarLinha("END", ModoLinha::executar), plataforma::ProgramaEncerrado);
    const std::vector<std::string> programaISO = linhasDe(arquivo("EDM.ISO"));
    EXPECT_EQ(programaISO, linhasDe(lerArquivo(programa + ".edm")));
    EXPECT_EQ(programaISO, emMemoria);

    // The file read back by the path reader.
    limparLinhasISO();
    GrupoLinhasISO& grupo = estadoSaidaNC.linhasISO[0];
    for (const std::string& t : programaISO) {
        grupo.acrescentar(t);
    }
    grupo.linhasEmUso = static_cast<int32_t>(programaISO.size());
    lerProgramaISOEmMemoria();
    EXPECT_EQ(caixas(), 0u);
    ASSERT_EQ(estadoSaidaNC.numPercursos(), 1);
    EXPECT_EQ(estadoSaidaNC.percursos[1].chave, "t1");

    // Every move starts where the one before ended, from the pierce point of
    // the origin setting; cutting moves run at the kerf distance from the
    // nearest contour, on its cut side. The first cut after each pierce is
    // the lead onto the contour: it runs on the cut side too, from a pierce
    // point the safety distance beyond the kerf, and ends on the kerf.
    Ponto posicao{1e9, 1e9};
    double comprimento = 0;
    std::vector<Ponto> corte;
    int32_t movimentos = 0, cortes = 0, leads = 0;
    bool perfurou = true;
    struct Achado {
        double desvio = 0;
        Ponto ponto;
        std::string linha;
    } pior, lado, lead;
    for (const PercursoFerramenta& p : estadoSaidaNC.percursos)
        for (int32_t k = 0; k < p.numElementos(); ++k) {
            const Elemento e = p.elemento(static_cast<size_t>(k));
            if (e.tipo == tipoVazio) continue;
            const Movimento m = movimento(e);
            ++movimentos;
            if (posicao.x != 1e9) {
                // The program holds five decimals: an arc whose written ends
                // are not equally far from its written centre starts on its
                // circle, in the direction of the written position, off it
                // by that difference, which the rounding keeps below the
                // diagonal of the last decimal.
                double folga = 0;
                if (e.tipo == tipoCirculo) {
                    folga = std::fabs(distancia(posicao, {e.x, e.y}) - std::fabs(e.raio));
                    EXPECT_LT(folga, 1e-5 * std::sqrt(2.0)) << e.definicao;
                }
                EXPECT_LT(distancia(m.inicio, posicao), folga + 1e-9) << e.definicao;
            }
            posicao = m.fim;
            comprimento += m.comprimento;
            if (e.tipo == 4) {  // a rapid between contours
                perfurou = true;
                continue;
            }
            ++cortes;
            const bool ehLead = perfurou;
            perfurou = false;
            const Contorno* doLead = &contornos[0];
            if (ehLead) {
                ++leads;
                for (const Contorno& c : contornos)
                    if (c.distanciaAte(m.fim) < doLead->distanciaAte(m.fim)) doLead = &c;
                const double alem = doLead->distanciaAte(m.inicio) - meioCorte - leadPadrao;
                if (alem < -tolerancia) lead = {alem, m.inicio, e.definicao};
                if (doLead->desvioDoDeslocado(m.fim) > tolerancia) lead = {1, m.fim, e.definicao};
            }
            for (const Ponto& a : m.amostras) {
                const Contorno* perto = &contornos[0];
                for (const Contorno& c : contornos)
                    if (c.distanciaAte(a) < perto->distanciaAte(a)) perto = &c;
                const double desvio = perto->desvioDoDeslocado(a);
                if (!ehLead && desvio > pior.desvio) pior = {desvio, a, e.definicao};
                if (!perto->ladoDoCorte(a) || perto->distanciaAte(a) < meioCorte - tolerancia ||
                    (ehLead && !doLead->ladoDoCorte(a)))
                    lado = {1, a, e.definicao};
                corte.push_back(a);
            }
        }
    EXPECT_LE(pior.desvio, tolerancia) << pior.linha << " at " << texto(pior.ponto);
    EXPECT_EQ(lado.desvio, 0) << lado.linha << " at " << texto(lado.ponto);
    EXPECT_EQ(lead.desvio, 0) << lead.linha << " at " << texto(lead.ponto);
    // A lead for each contour. Two arcs for each round hole (their joints of
    // 0.00008 mm are below the tolerance and build no move), four sides and
    // four arcs for each rounded contour, four sides for the square part; the
    // side or arc a lead meets away from its ends is cut in two; four rapids.
    EXPECT_EQ(leads, 5);
    EXPECT_EQ(cortes, 32);
    EXPECT_EQ(movimentos, 36);
    // And every contour is cut all round: each of its points lies within the
    // kerf of the path.
    for (const Contorno& c : contornos)
        for (const Ponto& q : c.pontos) {
            double menor = 1e18;
            for (const Ponto& a : corte) menor = std::min(menor, (a.x - q.x) * (a.x - q.x) + (a.y - q.y) * (a.y - q.y));
            ASSERT_LE(std::sqrt(menor), meioCorte + tolerancia) << "uncut at " << texto(q);
        }

    // The cutting time: the path's length over the tool's feed.
    EXPECT_NEAR(estadoSaidaNC.tempoDeCorte, comprimento / avanco, 1e-9);
    EXPECT_NEAR(tempoEmMemoria, estadoSaidaNC.tempoDeCorte, 1e-12);
}

}  // namespace

// The placement transform of profiles and elements, and the APLICA
// statement's routing.
#include <cmath>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "model/angulos.h"
#include "kernel/nucleo/nucleo.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "language/despacho.h"
#include "language/linha.h"
#include "kernel/profiles/transformacoes.h"

using plataforma::roteiro::responderCaixa;

namespace {

void esperarPonto(int32_t qual, const Elemento& e, double x, double y) {
    double px = 0, py = 0;
    obterCoordenadasDoElemento(qual, e, px, py);
    EXPECT_NEAR(px, x, 1e-9) << "point " << qual;
    EXPECT_NEAR(py, y, 1e-9) << "point " << qual;
}

class Transformacoes : public AmbientePerfis {
protected:
};

struct CasoTransformacao {
    const char* nome;
    Elemento elemento;
    double angulo, xr, yr, dx, dy, ex, ey;
    int32_t mx, my;
    double x1, y1, x2, y2;  // start and end after the transform
    double raio;            // expected radius (lines: ignored)
};

TEST_F(Transformacoes, ElementTransformsByTable) {
    const double pi = piSistema;
    const std::vector<CasoTransformacao> casos = {
        {"moved only", reta(10, 0, 20, 0), 0, 10, 0, 0, 0, 1, 1, 1, 1, 0, 0, 10, 0, 0},
        {"turned a quarter and placed", reta(0, 0, 10, 0), pi / 2, 0, 0, 5, 5, 1, 1, 1, 1, 5, 5, 5, 15, 0},
        {"line scaled and mirrored in Y", reta(1, 1, 3, 1), 0, 0, 0, 0, 0, 2, 2, 1, -1, 2, -2, 6, -2, 0},
        {"arc mirrored in X", arco(0, 0, 5, 0, 90), 0, 0, 0, 0, 0, 1, 1, -1, 1, -5, 0, 0, 5, -5},
        {"arc mirrored in both", arco(0, 0, 5, 0, 90), 0, 0, 0, 0, 0, 1, 1, -1, -1, -5, 0, 0, -5, 5},
        {"arc about a reference point", arco(13, 4, 5, 0, 90), 0, 10, 0, 0, 0, 2, 2, 1, 1, 16, 8, 6, 18, 10},
        // A negative scale mirrors as a mirror does: one reverses the arc,
        // two (a half turn) keep its direction.
        {"arc scaled by -1 in Y", arco(0, 0, 5, 0, 90), 0, 0, 0, 0, 0, 1, -1, 1, 1, 5, 0, 0, -5, -5},
        {"arc scaled by -2 in both", arco(0, 0, 5, 0, 90), 0, 0, 0, 0, 0, -2, -2, 1, 1, -10, 0, 0, -10, 10},
        {"arc scaled by -1 in X and mirrored in Y", arco(0, 0, 5, 0, 90), 0, 0, 0, 0, 0, -1, 1, 1, -1, -5, 0, 0, -5, 5},
    };
    for (const CasoTransformacao& c : casos) {
        SCOPED_TRACE(c.nome);
        Elemento e = c.elemento;
        transformarElemento(e, c.angulo, c.xr, c.yr, c.dx, c.dy, c.ex, c.ey, c.mx, c.my);
        esperarPonto(1, e, c.x1, c.y1);
        esperarPonto(2, e, c.x2, c.y2);
        if (e.tipo == tipoCirculo) EXPECT_NEAR(e.raio, c.raio, 1e-9);
        if (e.tipo == tipoReta) EXPECT_NEAR(e.xMin, std::min(c.x1, c.x2), 1e-9);
    }
}

TEST_F(Transformacoes, FullCircleKeepsItsStartAndTakesTheNewTurn) {
    Elemento circulo = arco(13, 4, 5, 0, 360);
    circulo.fim = 6.28318530717958;
    // Scale 2 with the X coordinate mirrored about the reference (10, 0).
    transformarElemento(circulo, 0, 10, 0, 0, 0, 2, 2, -1, 1);
    EXPECT_NEAR(circulo.x, -6, 1e-12);
    EXPECT_NEAR(circulo.y, 8, 1e-12);
    EXPECT_NEAR(circulo.raio, -10, 1e-12);
    EXPECT_EQ(circulo.inicio, 0);
    EXPECT_NEAR(circulo.fim, -6.28318530717958, 1e-12);
    EXPECT_NEAR(circulo.xMin, -16, 1e-9);
    EXPECT_NEAR(circulo.yMax, 18, 1e-9);
    // Both coordinates mirrored: a half turn, the sense stays.
    Elemento outro = arco(3, 4, 5, 0, 360);
    outro.fim = 6.28318530717958;
    transformarElemento(outro, 0, 0, 0, 0, 0, 1, 1, -1, -1);
    EXPECT_NEAR(outro.raio, 5, 1e-12);
    EXPECT_NEAR(outro.fim, 6.28318530717958, 1e-12);
}

TEST_F(Transformacoes, UnitFactorsNeverRebuildALine) {
    // A line whose extents run against its direction: rebuilt from its end
    // points it would turn round.
    Elemento e = reta(0, 0, 10, 0);
    std::swap(e.inicio, e.fim);
    const Elemento antes = e;
    transformarElemento(e, 0, 0, 0, 0, 0, 1, 1, 1, 1);
    EXPECT_EQ(e.x, antes.x);
    EXPECT_EQ(e.y, antes.y);
    EXPECT_EQ(e.inicio, antes.inicio);
    EXPECT_EQ(e.fim, antes.fim);
    transformarElemento(e, 0, 0, 0, 0, 3, 1, 1, 1, 1);
    esperarPonto(1, e, 10, 3);
    esperarPonto(2, e, 0, 3);
    // Any other factor rebuilds it from its ends, which it keeps.
    Elemento f = antes;
    transformarElemento(f, 0, 0, 0, 0, 0, 1, 1, -1, -1);
    esperarPonto(1, f, -10, 0);
    esperarPonto(2, f, 0, 0);
}

TEST_F(Transformacoes, ProfileTransformKeepsReferenceAndSkipsUnnamedAuxiliaries) {
    Perfil p = quadrado(10, 0, 10);
    p.xReferencia = 10;
    p.yReferencia = 0;
    p.auxiliares = {reta(10, 1, 20, 1), reta(10, 2, 20, 2), reta(10, 3, 20, 3), reta(10, 4, 20, 4),
                    reta(10, 5, 20, 5)};
    p.auxiliares[0].nome = "aux";
    p.auxiliares[4].nome = "aux";  // beyond the elements: left as it is
    p.auxiliaresAtivos = 5;
    p.elementosAtivos = 4;
    transformarPerfil(p, 0, 0, 0, 1, 1, 1);
    esperarPonto(1, p.elementos[0], 0, 0);
    esperarPonto(2, p.elementos[0], 10, 0);
    EXPECT_NEAR(p.xMin, 0, 1e-9);
    EXPECT_NEAR(p.xMax, 10, 1e-9);
    EXPECT_EQ(p.xReferencia, 10);
    esperarPonto(1, p.auxiliares[0], 0, 1);
    esperarPonto(1, p.auxiliares[1], 10, 2);
    esperarPonto(1, p.auxiliares[4], 10, 5);
    Elemento referencia;
    referencia.tipo = tipoPonto;
    referencia.x = 10;
    EXPECT_EQ(p.chave, formatarPontoDoElemento(referencia, -1));
    // Mirrored in X about its reference, the square turns clockwise.
    Perfil q = quadrado(10, 0, 10);
    q.xReferencia = 10;
    transformarPerfil(q, 0, 10, 0, 1, -1, 1);
    EXPECT_NEAR(calcularAreaPerfil(q), -100, 1e-9);
    EXPECT_NEAR(q.xMin, 0, 1e-9);
    EXPECT_NEAR(q.xMax, 10, 1e-9);
    // A count beyond its array is bounded by it.
    Perfil falso = quadrado(0, 0, 1);
    falso.elementosAtivos = 40;
    falso.auxiliaresAtivos = 40;
    transformarPerfil(falso, 0, 1, 0, 1, 1, 1);
    esperarPonto(1, falso.elementos[0], 1, 0);
}

// PUT, SUR does nothing; any other PUT is the application's, which refuses
// a statement naming no point or set to place at (message 2204.4), never
// "not enabled".
TEST_F(Transformacoes, ApplyStatementRoutesAllButSur) {
    const int32_t perfis = documentoAtual.maiorNumeroPerfil;
    EXPECT_EQ(executar("PUT, SUR"), 0);
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, perfis);
    responderCaixa(1);
    limparErro("");
    EXPECT_NE(executar("PUT, PF99, X10"), 0);
    EXPECT_EQ(ultimoErro.numeroErro, (CodigoMensagem{2204, 4}));
}

}  // namespace

// The bank viewer's pages: which entry lands in which cell, how an entry is
// fitted to its cell (measured on the recorded lines), the views and surfaces
// given back afterwards, and pictures of a few cells against references.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/vistas.h"
#include "statements/nesting/banco_perfis.h"
#include "platform/widgets/superficie.h"
#include "support/imagem_referencia.h"
#include "support/sistema_teste.h"
#include "drawing/caneta.h"
#include "windows/view/miniaturas_banco.h"

namespace {

constexpr int lado = 163;  // a cell of the viewer, in pixels
constexpr double pi = 3.14159265358979;

Elemento reta(double x1, double y1, double x2, double y2, int32_t cor = 0) {
    const double c = std::hypot(x2 - x1, y2 - y1);
    Elemento e;
    e.tipo = 2;
    e.x = (y2 - y1) / c;  // sine of the direction
    e.y = (x2 - x1) / c;  // cosine
    e.raio = x1 * e.x - y1 * e.y;
    e.inicio = x1 * e.y + y1 * e.x;
    e.fim = x2 * e.y + y2 * e.x;
    e.definirValorAuxiliar(cor);
    return e;
}
Elemento circulo(double x, double y, double r, int32_t cor = 0) {
    Elemento e;
    e.tipo = 3;
    e.x = x;
    e.y = y;
    e.raio = r;
    e.inicio = 0;
    e.fim = 2 * pi;
    e.definirValorAuxiliar(cor);
    return e;
}
Elemento ponto(double x, double y) {
    Elemento e;
    e.tipo = 1;
    e.x = x;
    e.y = y;
    return e;
}

void acrescentar(BancoPerfis& b, const std::string& nome, std::vector<Elemento> elementos) {
    Perfil p;
    p.elementosAtivos = static_cast<int32_t>(elementos.size());
    p.elementos = std::move(elementos);
    p.elementos.emplace_back();
    const size_t i = static_cast<size_t>(b.numEntradas());
    b.perfis.resize(i + 2);
    b.nomes.resize(i + 2, std::string(64, ' '));
    b.perfis[i] = p;
    b.nomes[i] = ajustarNomeBanco(nome);
}

// A plate 100 x 50 with a red hole, a long thin bar, a lone point, an entry
// without elements, and four small rings: eight entries, two pages.
BancoPerfis bancoDeOito() {
    BancoPerfis b;
    acrescentar(b, "Placa", {reta(-50, -25, 50, -25), reta(50, -25, 50, 25), reta(50, 25, -50, 25),
                             reta(-50, 25, -50, -25), circulo(20, 0, 10, 0x0000FF)});
    acrescentar(b, "Barra", {reta(-200, 3, 200, 3)});
    acrescentar(b, "Ponto", {ponto(5, 5)});
    acrescentar(b, "Vazio", {});
    for (int k = 4; k < 8; ++k) acrescentar(b, "Anel " + std::to_string(k), {circulo(0, 0, 5 + k)});
    return b;
}

class Miniaturas : public ::testing::Test {
protected:
    SistemaTeste sistema;
    std::vector<std::unique_ptr<plataforma::SuperficieGravacao>> gravacoes;
    std::array<CelulaMiniatura, 6> celulas{};
    plataforma::SuperficieRaster esboco{50, 50};

    void SetUp() override {
        vistas = {};
        vistaAtual = 0;
        contextoDesenho().larguraCaneta = 1;
        contextoDesenho().superficie = &esboco;
        for (auto& c : celulas) {
            gravacoes.push_back(std::make_unique<plataforma::SuperficieGravacao>(lado, lado));
            c = {gravacoes.back().get(), 0xF0F0F0};
        }
    }
    void TearDown() override {
        contextoDesenho().superficie = nullptr;
        vistas = {};
        vistaAtual = 0;
        contextoDesenho().larguraCaneta = 1;
    }
    // The box of the lines recorded on cell i (pixels), and how many there are.
    struct Caixa {
        int xMin = 1 << 30, yMin = 1 << 30, xMax = -(1 << 30), yMax = -(1 << 30);
        size_t linhas = 0;
    };
    Caixa caixa(int i) const {
        Caixa c;
        for (const auto& l : gravacoes[static_cast<size_t>(i)]->linhas()) {
            c.xMin = std::min({c.xMin, l.x1, l.x2});
            c.xMax = std::max({c.xMax, l.x1, l.x2});
            c.yMin = std::min({c.yMin, l.y1, l.y2});
            c.yMax = std::max({c.yMax, l.y1, l.y2});
            ++c.linhas;
        }
        return c;
    }
};

TEST_F(Miniaturas, PagesPlaceTheirEntriesInOrderAndLeaveTheRestBlank) {
    const BancoPerfis banco = bancoDeOito();
    const auto primeira = desenharPaginaBanco(banco, bancoCatalogo, 0, celulas);
    EXPECT_EQ(primeira, (std::array<std::string, 6>{"Placa", "Barra", "Ponto", "Vazio", "Anel 4", "Anel 5"}));
    for (auto& g : gravacoes) g->limpar();
    const auto segunda = desenharPaginaBanco(banco, bancoCatalogo, 1, celulas);
    EXPECT_EQ(segunda, (std::array<std::string, 6>{"Anel 6", "Anel 7", "", "", "", ""}));
    for (int i = 0; i < 6; ++i) {
        // Every cell is cleared in its own back colour; blank cells get nothing else.
        const auto& primitivas = gravacoes[static_cast<size_t>(i)]->primitivas();
        ASSERT_FALSE(primitivas.empty()) << i;
        const auto limpeza = std::find_if(primitivas.begin(), primitivas.end(), [](const auto& p) {
            return p.tipo == plataforma::SuperficieGravacao::Tipo::forma;
        });
        ASSERT_NE(limpeza, primitivas.end()) << i;
        EXPECT_EQ(limpeza->cor, 0xF0F0F0) << i;
        EXPECT_EQ(caixa(i).linhas > 0, i < 2) << i;
    }
    // The sketch gets its view and surface back.
    EXPECT_EQ(vistaAtual, 0);
    EXPECT_EQ(contextoDesenho().superficie, &esboco);
}

TEST_F(Miniaturas, EachEntryIsFittedToItsCellByItsLongerSide) {
    desenharPaginaBanco(bancoDeOito(), bancoCatalogo, 0, celulas);
    // The fit leaves a fifth of the height as margin: an extent that fills
    // the cell's side spans side / 1.2 pixels.
    const double cheio = lado / 1.2;
    const Caixa placa = caixa(0);
    EXPECT_NEAR(placa.xMax - placa.xMin, cheio, 2.0);
    EXPECT_NEAR(placa.yMax - placa.yMin, cheio / 2, 2.0);
    const Caixa barra = caixa(1);
    EXPECT_NEAR(barra.xMax - barra.xMin, cheio, 2.0);
    // The bar lies 3 units above its reference mark, fitted about its own middle.
    EXPECT_NEAR((barra.yMin + barra.yMax) / 2.0, lado / 2.0, 3.0);
    // The lone point sits in the middle of its cell with the reference mark
    // 5 units away, both inside it.
    const Caixa p = caixa(2);
    EXPECT_GE(p.xMin, 0);
    EXPECT_LE(p.xMax, lado);
    EXPECT_NEAR((p.xMin + p.xMax) / 2.0, lado / 2.0, lado / 4.0);
    // The empty entry shows only its reference mark: four sides of a square.
    const Caixa vazio = caixa(3);
    EXPECT_EQ(vazio.linhas, 4u);
    EXPECT_LE(vazio.xMax - vazio.xMin, 6);
}

TEST_F(Miniaturas, ElementsTakeTheirColourAndRemnantsAThickerPen) {
    desenharPaginaBanco(bancoDeOito(), bancoCatalogo, 0, celulas);
    bool vermelho = false;
    for (const auto& l : gravacoes[0]->linhas()) {
        vermelho = vermelho || l.caneta.cor == 0x0000FF;
        EXPECT_EQ(l.caneta.largura, 1);
    }
    EXPECT_TRUE(vermelho);
    for (auto& g : gravacoes) g->limpar();
    const int32_t larguraDoEsboco = contextoDesenho().larguraCaneta;
    desenharPaginaBanco(bancoDeOito(), bancoSobras, 0, celulas);
    for (const auto& l : gravacoes[0]->linhas()) EXPECT_EQ(l.caneta.largura, 2);
    // The thicker pen stays with the thumbnails: the sketch keeps its own.
    EXPECT_EQ(contextoDesenho().larguraCaneta, larguraDoEsboco);
}

class MiniaturasRaster : public Miniaturas {
protected:
    plataforma::SuperficieRaster celula{lado, lado};
    void desenhar(const BancoPerfis& banco, int32_t tipo) {
        for (auto& c : celulas) c = {nullptr, 0xFFFFFF};
        celulas[0] = {&celula, 0xFFFFFF};
        desenharPaginaBanco(banco, tipo, 0, celulas);
    }
};

TEST_F(MiniaturasRaster, PlateWithAHole) {
    desenhar(bancoDeOito(), bancoCatalogo);
    compararComReferencia(celula, "banco_placa");
}

TEST_F(MiniaturasRaster, DeviceEntriesAreTurnedToShowBothLevels) {
    BancoPerfis banco;
    std::vector<Elemento> elementos = {reta(-40, -20, 40, -20), reta(40, -20, 40, 20), reta(40, 20, -40, 20),
                                       reta(-40, 20, -40, -20), circulo(0, 0, 8)};
    for (Elemento& e : elementos) e.definirZFim(-30);
    acrescentar(banco, "Gabarito", elementos);
    desenhar(banco, bancoDispositivos);
    compararComReferencia(celula, "banco_dispositivo");
    // The turn is for the thumbnail only.
    EXPECT_EQ(vistas[6].anguloA, 0);
    EXPECT_EQ(vistas[6].anguloB, 0);
}

}  // namespace

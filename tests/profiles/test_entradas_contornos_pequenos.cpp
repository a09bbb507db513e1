// The entry of a contour of few elements, checked by reading the elements
// near each question in turn, against the same entry checked through the
// grid of element boxes that a contour of many elements is read with: on
// many generated contours, leads, sides and hint points both give the same
// path to the bit.
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "apoio_perfis.h"
#include "kernel/nucleo/nucleo_construcoes.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/profiles/geometria_entrada.h"
#include "kernel/profiles/offset.h"

// The most elements of a contour read without the grid.
extern int32_t elementosContornoSemGrade;

namespace {

class EntradasContornosPequenos : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        limiteAntes = elementosContornoSemGrade;
        segurancaAntes = distanciaSeguranca;
    }
    void TearDown() override {
        elementosContornoSemGrade = limiteAntes;
        distanciaSeguranca = segurancaAntes;
        AmbientePerfis::TearDown();
    }
    int32_t limiteAntes = 0;
    double segurancaAntes = 0;
};

// Every field of an element that a path carries, as bits.
std::string bits(const Elemento& e) {
    std::string r = std::to_string(e.tipo) + ":" + std::to_string(static_cast<int>(e.marcaEntrada));
    for (const double v : {e.x, e.y, e.raio, e.inicio, e.fim, e.valorAuxiliar()})
        r += ":" + std::to_string(std::bit_cast<uint64_t>(v));
    return r;
}

struct Resultado {
    EntradaFeita feita;
    std::vector<std::string> elementos;
    std::string nova;
};

Resultado entrar(const Perfil& contorno, double L, int32_t lado, int32_t tipo, int32_t limite) {
    elementosContornoSemGrade = limite;
    Perfil p = contorno;
    std::optional<Elemento> nova;
    Resultado r{calcularPontoEntrada(p, L, 0, lado, tipo, false, nova), {}, nova ? bits(*nova) : "-"};
    for (int32_t i = 0; i < p.elementosAtivos; ++i) r.elementos.push_back(bits(p.elementos[static_cast<size_t>(i)]));
    return r;
}

TEST_F(EntradasContornosPequenos, ReadingTheNearElementsGivesThePathTheGridGives) {
    distanciaSeguranca = 2;
    // Plates with rounded corners, narrow slots (whose far side a lead may
    // cross), circles and notched outlines; each cut along itself and along
    // its kerf paths on either side.
    const std::vector<std::string> desenhos = {
        "PF2, PFRET, B20, H12, R2, X0, Y0",    "PF2, PFRET, B8, H6, X5, Y2",
        "PF2, PFRET, B100, H1.5, X0, Y100",    "PF2, PFRET, B100, H1.5, R0.7, X0, Y100",
        "PF2, PFRET, B30, H3, R1.4, X-7, Y4",  "PF2, PFRET, B10, H10, R5, X0, Y0",
        "PF2 = PFC, C1",                       "PF2 = PFC, C2",
        "PF2, PFRET, B4, H40, R1, X3, Y-9",
    };
    ASSERT_EQ(executar("C1 = X30, Y25, R10"), 0);
    ASSERT_EQ(executar("C2 = X0, Y0, R1.5"), 0);
    std::vector<Perfil> contornos;
    for (const std::string& desenho : desenhos) {
        ASSERT_EQ(executar(desenho), 0) << desenho;
        const Perfil desenhado = perfil(2);
        for (const bool inverter : {false, true})
            for (const double kerf : {0.0, 0.5, -0.5, 1.0}) {
                Perfil c = desenhado;
                if (inverter) inverterSentidoPerfil(c);
                if (kerf != 0 && calcularPerfilParalelo(c, kerf, c, true)) continue;
                contornos.push_back(c);
            }
        cancelarPerfil(2);
    }
    // Plates notched by a narrow slot from the top side, either way round.
    contornos.push_back(poligonoFechado({{0, 0}, {20, 0}, {20, 12}, {11, 12}, {11, 3}, {10, 3}, {10, 12}, {0, 12}}));
    contornos.push_back(poligonoFechado({{0, 0}, {0, 12}, {10, 12}, {10, 2.5}, {10.8, 2.5}, {10.8, 12}, {20, 12}, {20, 0}}));

    // Hint points near and on the contours, which choose other places of
    // entry; each round adds some.
    uint32_t semente = 2024;
    auto aleatorio = [&semente](double de, double ate) {
        semente = semente * 1664525u + 1013904223u;
        return de + (ate - de) * static_cast<double>(semente >> 8) / 16777216.0;
    };
    int32_t casos = 0, semLead = 0, diferentesDoContorno = 0;
    for (int rodada = 0; rodada < 4; ++rodada) {
        for (int k = 0; k < 6; ++k) {
            Elemento p = criarPontoXYZ(aleatorio(-12, 45), aleatorio(-12, 40), 0);
            guardarPonto(p, false);
        }
        for (const Perfil& c : contornos)
            for (const double L : {0.0, 1.0, 2.5, 6.0})
                for (const int32_t lado : {1, -1})
                    for (const int32_t tipo : {entradaArco, entradaGota, entradaMeiaGota, entradaReta, -entradaArco}) {
                        SCOPED_TRACE("case " + std::to_string(casos) + " L " + std::to_string(L) + " side " +
                                     std::to_string(lado) + " kind " + std::to_string(tipo));
                        const Resultado linear = entrar(c, L, lado, tipo, limiteAntes);
                        const Resultado grade = entrar(c, L, lado, tipo, -1);
                        ASSERT_EQ(linear.feita, grade.feita);
                        ASSERT_EQ(linear.elementos, grade.elementos);
                        ASSERT_EQ(linear.nova, grade.nova);
                        ++casos;
                        semLead += linear.feita == EntradaFeita::semLead;
                        diferentesDoContorno += linear.elementos.size() != static_cast<size_t>(c.elementosAtivos);
                    }
    }
    // The contours are few elements each: all were read without the grid,
    // and the cases hold both entries made and entries refused.
    for (const Perfil& c : contornos) EXPECT_LE(c.elementosAtivos, limiteAntes);
    EXPECT_GT(semLead, 0);
    EXPECT_GT(diferentesDoContorno, casos / 2);
}

}  // namespace

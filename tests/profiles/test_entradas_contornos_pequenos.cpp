// The entry of a contour of few elements, over many generated contours,
// leads, sides and hint points: every field of every resulting element and
// every verdict, bit for bit, folded into one digest that the entry checked
// through the grid of element boxes (the reading a contour of many elements
// takes) gave. A contour of few elements is read without the grid; a
// shortcut of that reading that moves any bit or verdict changes the digest.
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

namespace {

class EntradasContornosPequenos : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        segurancaAntes = distanciaSeguranca;
    }
    void TearDown() override {
        distanciaSeguranca = segurancaAntes;
        AmbientePerfis::TearDown();
    }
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

// FNV-1a over the bytes of the texts, in order.
struct Resumo {
    uint64_t valor = 14695981039346656037u;
    void cadeia(const std::string& t) {
        for (const char c : t + ";") valor = (valor ^ static_cast<unsigned char>(c)) * 1099511628211u;
    }
};

Resultado entrar(const Perfil& contorno, double L, int32_t lado, int32_t tipo) {
    Perfil p = contorno;
    std::optional<Elemento> nova;
    Resultado r{calcularPontoEntrada(p, L, 0, lado, tipo, false, nova), {}, nova ? bits(*nova) : "-"};
    for (int32_t i = 0; i < p.elementosAtivos; ++i) r.elementos.push_back(bits(p.elementos[static_cast<size_t>(i)]));
    return r;
}

TEST_F(EntradasContornosPequenos, EveryFieldAndVerdictIsWhatTheGridGave) {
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
    Resumo resumo;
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
                        const Resultado linear = entrar(c, L, lado, tipo);
                        resumo.cadeia(std::to_string(static_cast<int>(linear.feita)));
                        for (const std::string& e : linear.elementos) resumo.cadeia(e);
                        resumo.cadeia(linear.nova);
                        ++casos;
                        semLead += linear.feita == EntradaFeita::semLead;
                        diferentesDoContorno += linear.elementos.size() != static_cast<size_t>(c.elementosAtivos);
                    }
    }
    // The contours are few elements each (all read without the grid), and
    // the cases hold both entries made and entries refused.
    for (const Perfil& c : contornos) EXPECT_LE(c.elementosAtivos, 64);
    EXPECT_GT(semLead, 0);
    EXPECT_GT(diferentesDoContorno, casos / 2);
    // (The round hole of 3 entered with a lead of 6 once took a lead that
    // started 3 outside it; it is now cut without one. The 10 x 10 plate of
    // corners of radius 5, a round plate of four arcs, once had no kerf path
    // and was left out of the contours.)
    EXPECT_EQ(resumo.valor, 0xcfba5ab3943cd2e4u) << std::hex << resumo.valor;
}

}  // namespace

// The nesting summary: areas of the sheet and of the placed parts against a
// sum of rectangle areas made here, the use, cut length, time and weights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/geometry/formatacao.h"
#include "profiles/apoio_perfis.h"
#include "statements/nesting/informacao_encaixe.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "statements/settings/tabela_maquinas.h"
#include "statements/technology/estado_cl.h"
#include "statements/technology/interpretador_cl.h"

namespace {

class InformacaoEncaixeTeste : public AmbientePerfis {
protected:
    void SetUp() override {
        AmbientePerfis::SetUp();
        limpar();
    }
    void TearDown() override {
        limpar();
        AmbientePerfis::TearDown();
    }
    static void limpar() {
        estadoCorte.chapaDefinida = 0;
        estadoCorte.perfilChapa = Perfil{};
        estadoCorte.contornosChapa.assign(1, Perfil{});
        estadoCorte.contornosChapaEmUso = 0;
        estadoSaidaNC.percursos.assign(1, PercursoFerramenta{});
        estadoCorte.avancoFerramenta = 0;
        estadoSaidaNC.tempoDeCorte = 0;
        tabelaCorte = TabelaMaquinas{};
    }
    // A w x h rectangle with its lower left corner at (x, y); clockwise
    // when asked.
    static Perfil retangulo(double x, double y, double w, double h, bool horario = false) {
        std::vector<std::pair<double, double>> v = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
        if (horario) std::reverse(v.begin(), v.end());
        Perfil p = poligonoFechado(v);
        p.xMin = x, p.yMin = y, p.xMax = x + w, p.yMax = y + h;
        return p;
    }
    static void colocar(const std::vector<Perfil>& perfis) {
        Documento& d = documentoAtual;
        GeometriaPeca g;
        for (const Perfil& p : perfis) g.perfis.push_back(p);
        g.numPerfis = static_cast<int32_t>(perfis.size());
        d.pecasEncaixadas.push_back(g);
    }
    // A w x h sheet as the sheet statement leaves it: its own outline
    // (clockwise) inside a border of 5 that keeps the parts off its edge.
    static void chapa(double w, double h) {
        estadoCorte.chapaDefinida = 1;
        estadoCorte.perfilChapa = retangulo(-5, -5, w + 10, h + 10);
        estadoCorte.contornosChapa = {estadoCorte.perfilChapa, retangulo(0, 0, w, h, true)};
        estadoCorte.contornosChapaEmUso = 2;
    }
    static std::vector<std::string> valores(const InformacaoEncaixe& info) {
        std::vector<std::string> v;
        for (const auto& l : info.linhas) v.push_back(l[1]);
        return v;
    }
};

// A 3000 x 1500 sheet (4.5 m²); a 1500 x 1000 part (1.5 m²) and a
// 1000 x 1000 part with a 500 x 500 hole drawn the same way round as its
// outline, and the whole part drawn clockwise (0.75 m²): 2.25 m², half the
// sheet. 135.7 m of tool path at a feed of 1000 take 135.7 minutes.
TEST_F(InformacaoEncaixeTeste, AreasUseLengthTimeAndWeightsOfTheSheet) {
    chapa(3000, 1500);
    colocar({retangulo(0, 0, 1500, 1000)});
    colocar({retangulo(1600, 0, 1000, 1000, true), retangulo(1800, 200, 500, 500, true)});
    const double pecas = 1500.0 * 1000 + (1000.0 * 1000 - 500.0 * 500);
    ASSERT_DOUBLE_EQ(pecas / (3000.0 * 1500), 0.5);
    estadoSaidaNC.percursos.assign(2, PercursoFerramenta{});
    estadoSaidaNC.percursos[1] = poligonoFechado({{0, 0}, {67850, 0}});  // there and back: 135700 mm
    estadoCorte.avancoFerramenta = 1000;
    InformacaoEncaixe info = calcularInformacaoEncaixe();
    ASSERT_TRUE(info.comChapa);
    EXPECT_EQ(valores(info), (std::vector<std::string>{"4.5", "2.25", "50", "135.7", "02:15", "", "", ""}));
    EXPECT_DOUBLE_EQ(estadoSaidaNC.tempoDeCorte, 135.7);
    EXPECT_EQ(info.linhas[0][0], "Blank(m²)");
    EXPECT_EQ(info.linhas[7][0], "Parts weight (kg)");

    // The weights: the specific weight of the selected thickness times the
    // square metres the rows show.
    Maquina& m = tabelaCorte.tabelaMaquinas[0];
    m.nome = "LASER";
    m.materiaisEmUso = 1;
    m.materiais.resize(2);
    m.materiais[1].nome = "STEEL";
    m.materiais[1].espessurasEmUso = 1;
    m.materiais[1].espessuras.resize(2);
    m.materiais[1].espessuras[1].pesoPorM2 = 7.85;
    tabelaCorte.materialAtual = 1;
    tabelaCorte.espessuraAtual = 1;
    completarPesosEncaixe(info);
    EXPECT_EQ(info.linhas[5][1], "7.85");
    EXPECT_EQ(info.linhas[6][1], "35.325");
    EXPECT_EQ(info.linhas[7][1], "17.663");
    // No thickness selected: no weights.
    tabelaCorte.espessuraAtual = -1;
    completarPesosEncaixe(info);
    EXPECT_EQ(info.linhas[5][1], "");
}

// The parts' area counts each loop by its depth: a 1000 x 1000 plate with a
// 500 x 500 hole that holds a 100 x 100 island (0.76 m²), whatever way its
// loops run, beside a plain 200 x 100 part; the sheet's area is that of its
// own outline, 2000 x 1000, not of the border round it. A sheet known only
// by its border is measured by that.
TEST_F(InformacaoEncaixeTeste, IslandsAddHolesTakeAwayAndTheSheetIsItsOwnOutline) {
    chapa(2000, 1000);
    for (bool horario : {false, true}) {
        documentoAtual.pecasEncaixadas.resize(1);
        colocar({retangulo(0, 0, 1000, 1000, horario), retangulo(250, 250, 500, 500, horario),
                 retangulo(450, 450, 100, 100, !horario)});
        colocar({retangulo(1200, 0, 200, 100, horario)});
        const double pecas = 1000.0 * 1000 - 500.0 * 500 + 100.0 * 100 + 200.0 * 100;
        const InformacaoEncaixe info = calcularInformacaoEncaixe();
        EXPECT_EQ(info.linhas[0][1], "2") << horario;
        EXPECT_EQ(info.linhas[1][1], formatarNumero(pecas / 1e6, "...4..")) << horario;
        EXPECT_EQ(info.linhas[1][1], "0.78") << horario;
        EXPECT_EQ(info.linhas[2][1], "39") << horario;
    }
    estadoCorte.contornosChapa.assign(1, Perfil{});
    estadoCorte.contornosChapaEmUso = 0;
    EXPECT_EQ(calcularInformacaoEncaixe().linhas[0][1], "2.0301");
}

// Without a sheet, or a feed of 0: labels only, or no time.
TEST_F(InformacaoEncaixeTeste, NoSheetGivesLabelsOnlyAndNoFeedNoTime) {
    colocar({retangulo(0, 0, 100, 100)});
    InformacaoEncaixe info = calcularInformacaoEncaixe();
    EXPECT_FALSE(info.comChapa);
    EXPECT_EQ(valores(info), std::vector<std::string>(8));
    EXPECT_EQ(info.linhas[2][0], "Gross(%)");
    chapa(1000, 1000);
    estadoSaidaNC.tempoDeCorte = 12;
    info = calcularInformacaoEncaixe();
    EXPECT_EQ(info.linhas[1][1], "0.01");
    EXPECT_EQ(info.linhas[2][1], "1");
    EXPECT_EQ(info.linhas[4][1], "00:00");
    EXPECT_EQ(estadoSaidaNC.tempoDeCorte, 0);
}

TEST_F(InformacaoEncaixeTeste, TimeInHoursAndMinutes) {
    const struct {
        double t;
        const char* texto;
    } casos[] = {{0, "00:00"}, {59.8, "00:59"}, {60, "01:00"}, {135.7, "02:15"}, {6000, "100:00"}};
    for (const auto& c : casos) EXPECT_EQ(formatarHorasMinutos(c.t), c.texto) << c.t;
}

}  // namespace

// The path reader on hand-written ISO text: the quirks of its word parser as
// a table, the cutting time, the path records, and damaged text reported
// once without a crash.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/parametros_sistema.h"
#include "statements/output/leitor_iso.h"
#include "language/interpretador.h"
#include "language/interrupcao.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"
#include "support/elementos_teste.h"
#include "support/sistema_teste.h"
#include "statements/technology/estado_cl.h"
#include "texts/texto.h"
#include "support/interacao_teste.h"

namespace {

constexpr double pi = 3.14159265358979323846;

class LeitorISO : public ::testing::Test {
protected:
    SistemaTeste sistema;

    void SetUp() override {
        limparLinhasISO();
        limparLeituraISO();
        estadoSaidaNC.simulacaoAtiva = false;
        estadoCorte.espessuraChapa = 0;
        estadoCorte.saidaCLAberta = false;
    }
    void TearDown() override {
        limparLinhasISO();
        limparLeituraISO();
        estadoSaidaNC.simulacaoAtiva = false;
        estadoCorte.saidaCLAberta = false;
        plataforma::roteiro::limpar();
    }

    static void carregar(const std::vector<std::string>& textos) {
        GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
        g = GrupoLinhasISO{};
        for (const std::string& t : textos) {
            g.acrescentar(t);
        }
        g.linhasEmUso = static_cast<int32_t>(textos.size());
    }
    static Elemento elemento(size_t i) { return estadoSaidaNC.linhasISO[0].elemento(i); }
};

// Start and end of a line element from its form: the point at abscissa t is
// t * (cos, sin) + distance * (sin, -cos), with sin in x and cos in y.
struct Ponto {
    double x, y;
};
Ponto pontoDaReta(const Elemento& e, double t) { return {t * e.y + e.raio * e.x, t * e.x - e.raio * e.y}; }

void esperarPerto(Ponto obtido, Ponto esperado, const std::string& qual) {
    EXPECT_NEAR(obtido.x, esperado.x, 1e-9) << qual << " x";
    EXPECT_NEAR(obtido.y, esperado.y, 1e-9) << qual << " y";
}

TEST_F(LeitorISO, QuirksOfTheWordParser) {
    const std::string ferramenta = "TOOLNAME PLASMA CODE  35 DIAM. 0.5 LENG. 50 F. 3000";
    struct Caso {
        const char* nome;
        std::vector<std::string> linhas;
        size_t linha;          // the line checked
        int32_t marca;         // its code
        int32_t tipo;
        Ponto de, ate;         // a move: start and end (an arc: its ends)
        Ponto centro;          // an arc's centre
        int32_t lado;          // compensation side carried by the move
    };
    const std::vector<Caso> casos = {
        {"a tool line is no move, though LENG. holds a G", {ferramenta}, 0, 999999, tipoVazio, {}, {}, {}, 0},
        {"tool line without any G gives nothing", {"TOOLNAME LASER CODE  65 DIAM. 0.2 F. 900"}, 0, 999999,
         tipoVazio, {}, {}, {}, 0},
        {"after a tool line the code is a rapid, whatever its name holds",
         {"G01 X1 Y1", "TOOLNAME OXYGEN CODE  45 DIAM. 1 LENG. 50 F. 10", "X5"}, 2, 0, 4, {0, 0}, {5, 0}, {}, 0},
        {"tool line sends the path back to the origin", {"G01 X10 Y10", ferramenta, "G01 X5 Y0"}, 2, 1, tipoReta,
         {0, 0}, {5, 0}, {}, 0},
        {"G41 with X and Y builds no move", {"G01 X1 Y1", "G41 X10 Y20"}, 1, 41, tipoVazio, {}, {}, {}, 0},
        {"the next move starts before the G41 line and ends at its Y", {"G01 X1 Y1", "G41 X10 Y20", "G01 X30"}, 2,
         1, tipoReta, {1, 1}, {30, 20}, {}, -1},
        {"G42 puts the tool on the other side", {"G01 X1 Y1", "G42", "G01 X1 Y9"}, 2, 1, tipoReta, {1, 1}, {1, 9},
         {}, 1},
        {"only the first G counts", {"G01 G41 X5 Y5"}, 0, 1, tipoReta, {0, 0}, {5, 5}, {}, 0},
        {"lower-case x is no word", {"G01 X10 Y10", "G01 x20 Y30"}, 1, 1, tipoReta, {10, 10}, {10, 30}, {}, 0},
        {"T120 M6 keeps the M code", {"T120 M6"}, 0, 106, tipoVazio, {}, {}, {}, 0},
        {"M1 and M12 are kept", {"M12"}, 0, 112, tipoVazio, {}, {}, {}, 0},
        {"X alone keeps Y", {"G01 X10 Y10", "X20"}, 1, 1, tipoReta, {10, 10}, {20, 10}, {}, 0},
        {"a comment on a modal G1 is an empty move", {"G01 X10 Y10", "(Cut. 12)"}, 1, 1, tipoVazio, {}, {}, {}, 0},
        {"G17 changes the modal code to one that builds nothing", {"G01 X1 Y1", "G17", "X5"}, 2, 999999,
         tipoVazio, {}, {}, {}, 0},
        {"a move shorter than the tolerance is empty", {"G01 X10 Y10", "G01 X10.00005"}, 1, 1, tipoVazio, {}, {},
         {}, 0},
        {"G0 is a rapid move", {"G00 X3 Y4"}, 0, 0, 4, {0, 0}, {3, 4}, {}, 0},
        {"G92 is a point", {"G92 X5 Y6"}, 0, 92, tipoPonto, {}, {5, 6}, {}, 0},
        {"after G92 the move starts there", {"G92 X5 Y6", "G01 X15"}, 1, 1, tipoReta, {5, 6}, {15, 6}, {}, 0},
        {"G2 is clockwise about absolute I J", {"G01 X10 Y0", "G02 X0 Y-10 I0 J0"}, 1, 2, tipoCirculo, {10, 0},
         {0, -10}, {0, 0}, 0},
        {"G3 keeps the centre of the line before", {"G01 X12 Y2", "G03 X2 Y12 I2 J2", "G03 X-8 Y2"}, 2, 3,
         tipoCirculo, {2, 12}, {-8, 2}, {2, 2}, 0},
        {"G41 before an arc", {"G01 X10 Y0", "G41", "G03 X0 Y10 I0 J0"}, 2, 3, tipoCirculo, {10, 0}, {0, 10},
         {0, 0}, -1},
        {"G followed by a letter is no code", {"G01 X1 Y1", "GOTO X7"}, 1, 999999, tipoVazio, {}, {}, {}, 0},
        {"the X of a machine text is no word", {"G01 X10 Y10", "N5 NEXT JOB", "G01 Y20"}, 2, 1, tipoReta, {10, 10},
         {10, 20}, {}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        carregar(c.linhas);
        DanoLeituraISO dano;
        lerMovimentosISO(estadoSaidaNC.linhasISO[0], 2, dano);
        EXPECT_EQ(dano.valoresAusentes + dano.valoresForaDeLimite + dano.linhasLongas, 0);
        const Elemento& e = elemento(c.linha);
        EXPECT_EQ(e.marca, c.marca);
        EXPECT_EQ(e.tipo, c.tipo);
        if (c.tipo == tipoReta || c.tipo == 4) {
            esperarPerto(pontoDaReta(e, e.inicio), c.de, "start");
            esperarPerto(pontoDaReta(e, e.fim), c.ate, "end");
            // The normal to the right of travel, times the side.
            const double dx = c.ate.x - c.de.x, dy = c.ate.y - c.de.y, d = std::hypot(dx, dy);
            EXPECT_NEAR(e.xMax, c.lado * dy / d, 1e-12);
            EXPECT_NEAR(e.yMax, c.lado * -dx / d, 1e-12);
            EXPECT_EQ(e.yMin, c.lado);
            // The lower-plane copy: a feed line at minus the thickness.
            const Elemento& uv = estadoSaidaNC.linhasISO[0].elementoUV(c.linha);
            EXPECT_EQ(uv.tipo, tipoReta);
            EXPECT_EQ(uv.valorAuxiliar(), -2);
            esperarPerto(pontoDaReta(uv, uv.fim), c.ate, "lower end");
        } else if (c.tipo == tipoCirculo) {
            esperarPerto({e.x, e.y}, c.centro, "centre");
            const double r = std::hypot(c.ate.x - c.centro.x, c.ate.y - c.centro.y);
            EXPECT_NEAR(std::fabs(e.raio), r, 1e-12);
            EXPECT_EQ(e.raio < 0, c.marca == 2);
            esperarPerto({e.x + r * std::cos(e.inicio), e.y + r * std::sin(e.inicio)}, c.de, "arc start");
            esperarPerto({e.x + r * std::cos(e.fim), e.y + r * std::sin(e.fim)}, c.ate, "arc end");
            // The normal to the right of travel: outwards on a counter-clockwise
            // arc, towards the centre on a clockwise one.
            const double s = c.marca == 2 ? -1 : 1;
            EXPECT_NEAR(e.xMax, c.lado * s * (c.ate.x - c.centro.x) / r, 1e-12);
            EXPECT_NEAR(e.yMax, c.lado * s * (c.ate.y - c.centro.y) / r, 1e-12);
            // Counter-clockwise arcs run with growing angle, and the other way.
            EXPECT_GT((e.fim - e.inicio) * s, 0);
        } else if (c.tipo == tipoPonto) {
            esperarPerto({e.x, e.y}, c.ate, "point");
        }
    }
}

TEST_F(LeitorISO, ToolEntriesAndTheirTable) {
    carregar({"T5 D1", "TOOLNAME PLASMA CODE  35 DIAM. 0.5 LENG. 50 F. 0", "T3 D2", "T120 M6", "(T7 M6)"});
    DanoLeituraISO dano;
    lerMovimentosISO(estadoSaidaNC.linhasISO[0], 0, dano);
    const GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
    EXPECT_EQ(g.maiorNumeroFerramenta, 5);
    ASSERT_EQ(g.ferramentas.size(), 1u);  // the tool line re-created the entries
    EXPECT_EQ(g.ferramentas[0].nome, "PLASMA ");
    EXPECT_EQ(g.ferramentas[0].diametro, 0.5);
    EXPECT_EQ(g.ferramentas[0].raio, 0.25);
    EXPECT_EQ(g.ferramentas[0].comprimento, 50);
    EXPECT_EQ(g.ferramentas[0].avanco, 100);  // a zero feed becomes 100
    carregar({"T5 D1"});
    lerMovimentosISO(estadoSaidaNC.linhasISO[0], 0, dano);
    EXPECT_EQ(estadoSaidaNC.linhasISO[0].maiorNumeroFerramenta, 5);
    EXPECT_EQ(estadoSaidaNC.linhasISO[0].ferramentas.size(), 6u);
}

TEST_F(LeitorISO, CuttingTimeIsLengthOverFeed) {
    carregar({"G01 X100 Y0",  // before any tool line: no feed, no time
              "TOOLNAME PLASMA CODE  35 DIAM. 1 LENG. 50 F. 200", "G00 X30 Y40", "G01 X30 Y0",
              "G02 X20 Y-10 I20 J0", "G03 X30 Y0", "G01 X30.00005 Y0", "M12"});
    DanoLeituraISO dano;
    const double tempo = lerMovimentosISO(estadoSaidaNC.linhasISO[0], 0, dano);
    // A quarter clockwise, then a quarter back counter-clockwise.
    EXPECT_NEAR(tempo, (50 + 40 + 10 * pi / 2 + 10 * pi / 2) / 200, 1e-12);
    // The tool radius rides on every move after the tool line.
    EXPECT_EQ(elemento(3).xMin, 0.5);
}

TEST_F(LeitorISO, PathRecordsStartAtTheFirstComment) {
    estadoCorte.chaveNoFerramenta = "t3";
    carregar({"G00 X1 Y1", "  (Cut. 1)  ", "G01 X2 Y1", "M12", "G02 X4 Y1 I3 J1"});
    lerProgramaISOEmMemoria();
    ASSERT_EQ(estadoSaidaNC.numPercursos(), 1);
    ASSERT_EQ(estadoSaidaNC.percursos.size(), 2u);
    const Perfil zero = estadoSaidaNC.percursos[0].perfil();
    EXPECT_EQ(zero.nome, "percurso");
    EXPECT_EQ(zero.chave, "");
    ASSERT_EQ(zero.elementosAtivos, 1);
    EXPECT_EQ(zero.elementos[0].nome, "(e0,PFt)");
    const Perfil p = estadoSaidaNC.percursos[1].perfil();
    EXPECT_EQ(p.chave, "t3");
    EXPECT_EQ(p.cor, parametrosSistema.coresSistema[12]);
    ASSERT_EQ(p.elementosAtivos, 3);
    EXPECT_EQ(p.elementos[0].tipo, tipoVazio);  // the comment, read on the modal G0
    EXPECT_EQ(p.elementos[0].definicao, "(Cut. 1)");
    EXPECT_EQ(p.elementos[1].nome, "(e1,PFt)");
    EXPECT_EQ(p.elementos[1].definicao, "G01 X2 Y1");
    EXPECT_EQ(p.elementos[2].tipo, tipoCirculo);

    // Without a tool key everything stays in record 0.
    estadoCorte.chaveNoFerramenta.clear();
    lerProgramaISOEmMemoria();
    EXPECT_EQ(estadoSaidaNC.numPercursos(), 0);
    EXPECT_EQ(estadoSaidaNC.percursos[0].numElementos(), 4);

    // While the simulation runs the lines are read again but the paths stay.
    estadoSaidaNC.simulacaoAtiva = true;
    estadoCorte.chaveNoFerramenta = "t3";
    carregar({"TOOLNAME PLASMA CODE  35 DIAM. 1 LENG. 50 F. 10", "G01 X10"});
    lerProgramaISOEmMemoria();
    EXPECT_EQ(estadoSaidaNC.numPercursos(), 0);
    EXPECT_EQ(estadoSaidaNC.percursos[0].numElementos(), 4);
    EXPECT_NEAR(estadoSaidaNC.tempoDeCorte, 1, 1e-12);
}

TEST_F(LeitorISO, RefreshOnlyAfterNewClOutput) {
    estadoCorte.chaveNoFerramenta = "t3";
    carregar({"(Cut. 1)", "G01 X2 Y1"});
    lerProgramaISOEmMemoria();
    estadoSaidaNC.tempoDeCorte = 7;
    // No new CL output: nothing changes.
    lerPercursoISO();
    EXPECT_EQ(estadoSaidaNC.tempoDeCorte, 7);
    EXPECT_EQ(estadoSaidaNC.numPercursos(), 1);
    EXPECT_EQ(estadoSaidaNC.linhasISO[0].linhasEmUso, 2);
    // New CL output but nothing to write: an empty program, an empty path.
    estadoCorte.saidaCLAberta = true;
    lerPercursoISO();
    EXPECT_EQ(estadoSaidaNC.tempoDeCorte, 0);
    EXPECT_EQ(estadoSaidaNC.linhasISO[0].linhasEmUso, 0);
    EXPECT_EQ(estadoSaidaNC.numPercursos(), 0);
    EXPECT_EQ(estadoSaidaNC.percursos[0].numElementos(), 0);
}

TEST_F(LeitorISO, StopKeyEndsThePathPassDuringAStatement) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    std::vector<std::string> textos = {"(Cut. 1)"};
    for (int i = 1; i <= 1000; ++i) textos.push_back("G01 X" + std::to_string(i) + " Y0");
    estadoCorte.chaveNoFerramenta = "t3";
    carregar(textos);
    DanoLeituraISO dano;
    lerMovimentosISO(estadoSaidaNC.linhasISO[0], 0, dano);
    plataforma::roteiro::limpar();
    plataforma::roteiro::ativar();
    plataforma::roteiro::responderCaixa(plataforma::respostaSim);
    plataforma::definirTecla(plataforma::teclaF10, true);
    interpretador.executandoLinha = true;
    EXPECT_THROW(montarPercursosISO(estadoSaidaNC.linhasISO[0]), ErroInterrupcao);
    interpretador.executandoLinha = false;
    plataforma::soltarTodasTeclas();
    estadoParada = EstadoParada{};
    plataforma::roteiro::desativar();
    // What was built so far stays a valid set of records.
    ASSERT_GE(estadoSaidaNC.percursos.size(), 1u);
    EXPECT_LT(estadoSaidaNC.numPercursos(), static_cast<int32_t>(estadoSaidaNC.percursos.size()));
    EXPECT_LT(estadoSaidaNC.percursos[static_cast<size_t>(estadoSaidaNC.numPercursos())].numElementos(), 1000);
    // Without the key the same pass runs through.
    montarPercursosISO(estadoSaidaNC.linhasISO[0]);
    EXPECT_EQ(estadoSaidaNC.percursos[1].numElementos(), 1000);
}

TEST_F(LeitorISO, DamagedTextIsReportedOnceAndLeftOut) {
    const std::string longa(1 << 20, 'X');
    struct Caso {
        const char* nome;
        std::string linha;
        bool lida;  // an unknown word is ignored, the rest of its line read
    };
    const std::vector<Caso> casos = {
        {"a line of 1 MB", longa, false},
        {"a value of 1e300", "G01 X1e300 Y5", false},
        {"three hundred digits", "G01 X" + std::string(300, '9') + " Y5", false},
        {"X without its number", "G01 X Y5", false},
        {"a bare sign", "G01 X- Y5", false},
        {"a centre out of range", "G02 X5 Y5 I1e12 J0", false},
        {"a feed out of range", "TOOLNAME PLASMA CODE  35 DIAM. 1 LENG. 50 F. 1e99", false},
        {"not a number", "G01 Xnan Y5", false},
        {"an unknown letter", "G01 X5 Y5 L7", true},
        {"a symbol", "G01 X5 Y5 #3=2", true},
        {"a byte beyond ASCII", "G01 X5 Y5 \xC3\xA9", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        plataforma::roteiro::limpar();
        plataforma::roteiro::ativar();
        plataforma::roteiro::responderCaixa(1);
        limparErro("");
        carregar({"TOOLNAME PLASMA CODE  35 DIAM. 1 LENG. 50 F. 100", "G01 X1 Y1", c.linha, c.linha, "G01 X9 Y9"});
        lerProgramaISOEmMemoria();
        EXPECT_EQ(ultimoErro.numeroErro, 2203);
        ASSERT_EQ(plataforma::roteiro::registros().size(), 1u);
        EXPECT_EQ(ultimoErro.textoErro1, "3");  // the first damaged line
        EXPECT_EQ(ultimoErro.textoErro2, "2");  // how many
        EXPECT_TRUE(plataforma::roteiro::vazio());
        if (!c.lida) EXPECT_EQ(elemento(2).marca, 999999);
        // The good lines around are read as if the damaged ones were absent.
        const Elemento& ultimo = elemento(4);
        ASSERT_EQ(ultimo.tipo, tipoReta);
        esperarPerto(pontoDaReta(ultimo, ultimo.inicio), c.lida ? Ponto{5, 5} : Ponto{1, 1}, "start");
        esperarPerto(pontoDaReta(ultimo, ultimo.fim), {9, 9}, "end");
        EXPECT_TRUE(std::isfinite(estadoSaidaNC.tempoDeCorte));
    }
    plataforma::roteiro::desativar();
}

TEST_F(LeitorISO, CleanTextIsNotReported) {
    plataforma::roteiro::limpar();
    plataforma::roteiro::ativar();
    // The writer's identification line and machine texts are text.
    carregar({"@  PLATE 7 (two parts) #1", "%", "N10 G90 G17", "TOOLNAME OXI CODE  45 DIAM. 2 LENG. 50 F. 300",
              "(MAX 5)", "N15 CHECK NOW", "N16 FIX X",
              "N20 T1 D1 M6", "N30 G41 G01 X10 Y0 F300 S2", "N40 G03 X0 Y10 I0 J0", "N50 G40 M30"});
    DanoLeituraISO dano;
    lerMovimentosISO(estadoSaidaNC.linhasISO[0], 0, dano);
    EXPECT_EQ(dano.linhasDanificadas, 0) << dano.primeiraLinha;
    lerProgramaISOEmMemoria();
    EXPECT_TRUE(plataforma::roteiro::registros().empty());
    plataforma::roteiro::desativar();
}

}  // namespace

// The program in memory keeps each line's text and move compactly: a line
// written at linhasEmUso replaces that line and drops the ones after it with
// their moves, an edited line leaves the others' texts alone, a copy holds
// the same lines, and the lower move after a position set (G92) starts where
// the lower plane stood, not at the new position.
TEST(LinhasISOEmMemoria, TextsMovesAndCopies) {
    GrupoLinhasISO g;
    for (const char* t : {"N1 G00 X10 Y10", "N2 G01 X20 Y10", "N3 G92 X50 Y50", "N4 G01 X60 Y50", "N5 G02 X70 Y60 I60 J60"})
        g.acrescentar(t);
    ASSERT_EQ(g.contar(), 5);
    DanoLeituraISO dano;
    lerMovimentosISO(g, 3, dano);
    ASSERT_EQ(dano.linhasDanificadas, 0);

    // The moves, checked from their own form.
    const Elemento corte = g.elemento(1);
    EXPECT_EQ(corte.tipo, tipoReta);
    esperarPerto(pontoDaReta(corte, corte.inicio), {10, 10}, "cut start");
    esperarPerto(pontoDaReta(corte, corte.fim), {20, 10}, "cut end");
    EXPECT_EQ(g.elemento(0).tipo, 4);  // the rapid
    EXPECT_EQ(g.elementoUV(0).tipo, tipoReta);
    EXPECT_EQ(g.elemento(2).tipo, tipoPonto);
    EXPECT_EQ(g.elemento(2).x, 50);
    EXPECT_EQ(g.elementoUV(2).tipo, tipoVazio);
    const Elemento depois = g.elemento(3), inferior = g.elementoUV(3);
    esperarPerto(pontoDaReta(depois, depois.inicio), {50, 50}, "upper start after G92");
    esperarPerto(pontoDaReta(inferior, inferior.inicio), {20, 10}, "lower start after G92");
    esperarPerto(pontoDaReta(inferior, inferior.fim), {60, 50}, "lower end after G92");
    EXPECT_EQ(inferior.valorAuxiliar(), -3);
    const Elemento arco = g.elemento(4);
    EXPECT_EQ(arco.tipo, tipoCirculo);
    EXPECT_EQ(arco.raio, -10);
    EXPECT_EQ(g.elementoUV(4).raio, -10);

    // A copy is the same program.
    const GrupoLinhasISO copia = g;
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(copia.texto(i), g.texto(i)) << i;
        EXPECT_EQ(copia.elemento(i).fim, g.elemento(i).fim) << i;
    }

    // An edit in the middle.
    g.definirTexto(1, "N2 G01 X20 Y10 (longer now)");
    EXPECT_EQ(g.texto(0), "N1 G00 X10 Y10");
    EXPECT_EQ(g.texto(1), "N2 G01 X20 Y10 (longer now)");
    EXPECT_EQ(g.texto(4), "N5 G02 X70 Y60 I60 J60");

    // A fresh program over it: the lines past it are gone, moves and all.
    g.linhasEmUso = 1;
    g.acrescentar("N2 M05");
    EXPECT_EQ(g.contar(), 2);
    EXPECT_EQ(g.guardadas(), 2u);
    EXPECT_EQ(g.texto(0), "N1 G00 X10 Y10");
    EXPECT_EQ(g.texto(1), "N2 M05");
    EXPECT_EQ(g.texto(2), "");
    EXPECT_EQ(g.elemento(1).tipo, tipoVazio);
    EXPECT_EQ(g.elemento(1).marca, 0);
    EXPECT_EQ(g.elemento(4).tipo, tipoVazio);
}

namespace {

// Every field of two elements, numbers bit for bit.
void esperarIguais(const Elemento& a, const Elemento& b, const std::string& onde) {
    teste::esperarCamposIguais(a, b, onde);
    EXPECT_EQ(a.definicao, b.definicao) << onde;
}

struct FotoLinhas {
    std::vector<std::string> textos;
    std::vector<Elemento> elementos, inferiores;
};
FotoLinhas fotografar(const GrupoLinhasISO& g) {
    FotoLinhas f;
    for (size_t i = 0; i < g.guardadas(); ++i) {
        f.textos.emplace_back(g.texto(i));
        f.elementos.push_back(g.elemento(i));
        f.inferiores.push_back(g.elementoUV(i));
    }
    return f;
}
void esperarFoto(const GrupoLinhasISO& g, const FotoLinhas& f, const std::string& onde) {
    ASSERT_EQ(g.guardadas(), f.textos.size()) << onde;
    for (size_t i = 0; i < f.textos.size(); ++i) {
        EXPECT_EQ(g.texto(i), f.textos[i]) << onde << " line " << i;
        esperarIguais(g.elemento(i), f.elementos[i], onde + " upper " + std::to_string(i));
        esperarIguais(g.elementoUV(i), f.inferiores[i], onde + " lower " + std::to_string(i));
    }
}

}  // namespace

// A copy holds the lines as they were, whatever the group it came from does
// afterwards (the paths read back from a program keep such a copy), and the
// changed group shows its change.
TEST(LinhasISOEmMemoria, ACopyKeepsItsLinesWhileTheOriginalChanges) {
    const std::vector<std::string> programa = {"TOOLNAME PLASMA CODE  35 DIAM. 1 LENG. 50 F. 100", "N1 G00 X10 Y10",
                                               "N2 G41 G01 X20 Y10", "N3 G02 X30 Y20 I20 J20", "N4 G01 X5 Y5"};
    struct Caso {
        const char* nome;
        std::function<void(GrupoLinhasISO&)> mudar;
        std::function<void(const GrupoLinhasISO&)> conferir;
    };
    const std::vector<Caso> casos = {
        {"a text edited", [](GrupoLinhasISO& g) { g.definirTexto(2, "N2 M05"); },
         [](const GrupoLinhasISO& g) { EXPECT_EQ(g.texto(2), "N2 M05"); }},
        {"read again on another sheet",
         [](GrupoLinhasISO& g) {
             DanoLeituraISO dano;
             lerMovimentosISO(g, 7, dano);
         },
         [](const GrupoLinhasISO& g) { EXPECT_EQ(g.elementoUV(4).valorAuxiliar(), -7); }},
        {"a fresh program",
         [](GrupoLinhasISO& g) {
             g.linhasEmUso = 0;
             g.acrescentar("N9 G01 X1 Y1");
         },
         [](const GrupoLinhasISO& g) {
             EXPECT_EQ(g.guardadas(), 1u);
             EXPECT_EQ(g.elemento(0).marca, 0);
         }},
        {"lines replaced from the third on",
         [](GrupoLinhasISO& g) {
             g.linhasEmUso = 2;
             g.acrescentar("N9 G01 X1 Y1");
         },
         [](const GrupoLinhasISO& g) {
             EXPECT_EQ(g.guardadas(), 3u);
             EXPECT_EQ(g.texto(2), "N9 G01 X1 Y1");
         }},
        {"a move set whole",
         [](GrupoLinhasISO& g) {
             Elemento e;
             e.tipo = tipoPonto;
             e.x = 123;
             g.definirMovimento(3, e, e);
         },
         [](const GrupoLinhasISO& g) { EXPECT_EQ(g.elemento(3).x, 123); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        GrupoLinhasISO g;
        for (const std::string& t : programa) g.acrescentar(t);
        DanoLeituraISO dano;
        lerMovimentosISO(g, 3, dano);
        const FotoLinhas antes = fotografar(g);
        const GrupoLinhasISO copia = g;
        EXPECT_TRUE(copia.mesmasLinhas(g));
        c.mudar(g);
        EXPECT_FALSE(copia.mesmasLinhas(g));
        esperarFoto(copia, antes, "the copy");
        c.conferir(g);
        // The copy outlives the group it came from.
        g = GrupoLinhasISO{};
        esperarFoto(copia, antes, "the copy alone");
    }
}

// The paths read back from the program keep their moves, texts and marks
// bit for bit while the program is read again (as the 2D simulation does,
// leaving the paths) or made afresh; a move set whole on its line is kept
// as given, wherever it stands among the moves read.
TEST_F(LeitorISO, PathsKeepTheirMovesWhenTheProgramIsMadeAgain) {
    estadoCorte.chaveNoFerramenta = "t3";
    // The moves are the comment (on the modal rapid) and lines 3 to 5; the
    // side change is none.
    const size_t linhas[] = {1, 3, 4, 5};
    for (const size_t definido : {size_t{1}, size_t{3}}) {
        SCOPED_TRACE("move " + std::to_string(definido) + " set whole");
        carregar({"TOOLNAME PLASMA CODE  35 DIAM. 1 LENG. 50 F. 100", "  (Cut. 1) ", "G41", "G01 X2 Y1  ",
                  "G03 X6 Y5 I4 J3", "G01 X1 Y9"});
        GrupoLinhasISO& g = estadoSaidaNC.linhasISO[0];
        DanoLeituraISO dano;
        lerMovimentosISO(g, 2, dano);
        Elemento inteiro;
        inteiro.tipo = tipoReta;
        inteiro.marca = 1;
        inteiro.numero = 77;
        inteiro.x = 0.6, inteiro.y = 0.8, inteiro.inicio = 1, inteiro.fim = 2;
        inteiro.definirZFim(5);
        g.definirMovimento(linhas[definido], inteiro, inteiro);
        montarPercursosISO(g);
        ASSERT_EQ(estadoSaidaNC.numPercursos(), 1);
        PercursoFerramenta& p = estadoSaidaNC.percursos[1];
        ASSERT_EQ(p.numElementos(), 4);
        // Marks on a move that is a line and on the one set whole.
        p.definirMarcaTrabalho(2, '1');
        p.definirMarcaTrabalho(definido, '2');
        std::vector<Elemento> esperados;
        for (size_t k = 0; k < 4; ++k) {
            Elemento e = g.elemento(linhas[k]);
            e.nome = "(e" + std::to_string(k) + ",PFt)";
            e.definicao = aparar(std::string(g.texto(linhas[k])));
            esperados.push_back(e);
        }
        esperados[2].marcaTrabalho = '1';
        esperados[definido].marcaTrabalho = '2';
        EXPECT_EQ(esperados[0].definicao, "(Cut. 1)");
        EXPECT_EQ(esperados[1].definicao, "G01 X2 Y1");
        EXPECT_EQ(esperados[2].tipo, tipoCirculo);
        EXPECT_EQ(esperados[2].yMin, -1);  // the side set by G41
        EXPECT_EQ(esperados[definido].numero, 77);
        const PercursoFerramenta copia = p;

        // Lines edited and read again while the simulation runs, then a
        // fresh program over them.
        estadoSaidaNC.simulacaoAtiva = true;
        g.definirTexto(linhas[1], "G01 X7 Y7");
        g.definirTexto(linhas[2], "G01 X8 Y7");
        lerProgramaISOEmMemoria();
        estadoSaidaNC.simulacaoAtiva = false;
        g.linhasEmUso = 0;
        for (const char* t : {"G01 X100 Y100", "(Cut. 2)", "G02 X0 Y0 I50 J50"}) g.acrescentar(t);
        lerMovimentosISO(g, 0, dano);
        for (const PercursoFerramenta* q : {static_cast<const PercursoFerramenta*>(&p), &copia}) {
            EXPECT_EQ(q->numElementos(), 4);
            for (size_t k = 0; k < 4; ++k) {
                esperarIguais(q->elemento(k), esperados[k], "move " + std::to_string(k));
                Elemento geometria = esperados[k];
                geometria.nome = "";
                geometria.definicao = "";
                if (k != definido) esperarIguais(q->geometria(k), geometria, "geometry " + std::to_string(k));
                EXPECT_EQ(q->marcaTrabalho(k), esperados[k].marcaTrabalho);
            }
            EXPECT_EQ(q->elemento(4).tipo, tipoVazio);
        }
        // The copy's marks are its own.
        p.definirMarcaTrabalho(0, 'x');
        EXPECT_EQ(copia.marcaTrabalho(0), 0);
        EXPECT_EQ(p.marcaTrabalho(0), 'x');
    }
}

// A line's code comes back as it was set, whether the record holds it or it
// is one of the rare ones kept beside; a fresh line past linhasEmUso forgets
// the code of the line it replaces.
TEST(LinhasISOEmMemoria, EveryCodeComesBack) {
    const int32_t codigos[] = {0, 3, 92, 112, 253, 254, 255, 999999, -1, 70000, INT32_MIN, INT32_MAX};
    GrupoLinhasISO g;
    for (size_t i = 0; i < std::size(codigos); ++i) g.acrescentar("N" + std::to_string(i));
    for (size_t i = 0; i < std::size(codigos); ++i) {
        if (i % 2) {
            g.guardarLinhaSemMovimento(i, codigos[i]);
        } else {
            Elemento e;
            e.marca = codigos[i];
            g.definirMovimento(i, e, e);
        }
    }
    const GrupoLinhasISO copia = g;
    // Setting a line again replaces its code, rare or not.
    g.guardarLinhaSemMovimento(6, 5);
    g.guardarLinhaSemMovimento(7, 70001);
    for (size_t i = 0; i < std::size(codigos); ++i) {
        EXPECT_EQ(copia.codigo(i), codigos[i]) << i;
        EXPECT_EQ(copia.elemento(i).marca, codigos[i]) << i;
        EXPECT_EQ(g.codigo(i), i == 6 ? 5 : i == 7 ? 70001 : codigos[i]) << i;
    }
    g.linhasEmUso = 7;
    g.acrescentar("N7 again");
    EXPECT_EQ(g.codigo(7), 0);
    EXPECT_EQ(g.codigo(9), 0);
    EXPECT_EQ(copia.codigo(9), 70000);
}

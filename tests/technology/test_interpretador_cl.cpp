// The CL interpreter and its statements: a table of statement texts and the
// TEF3 records and CLFN bytes they must leave (built from the record
// layouts), the tool-change expansion, the parameter-set change and the cut
// of a point set.
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <random>

#include "apoio_tecnologia.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/nucleo_perfis.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "model/angulos.h"
#include "kernel/profiles/perfis.h"
#include "model/parametros_sistema.h"
#include "statements/technology/arquivos_trabalho.h"
#include "statements/technology/executor_tecnologia.h"
#include "statements/technology/interpretador_cl.h"
#include "vocabulary/palavras_tecnologia.h"
#include "language/linha.h"
#include "platform/widgets/aplicacao.h"
#include "platform/arquivos.h"
#include "model/documento.h"
#include "wiring/nova_sessao.h"
#include "support/codigos_teste.h"

using apoio::bytes;
using apoio::campo;
using apoio::dados;
using apoio::registro;

namespace {

const std::string n6 = "999999";
const std::vector<std::string> ausentes(5, n6);

struct CasoCL {
    const char* nome;
    int lingua;
    std::vector<std::string> instrucoes;
    std::vector<std::string> registros;  // TEF3 from record 355 on
    std::string clfn;                    // after the set-up record
    std::string caixa;                   // the last box, empty for none
    RetornoCL retorno;                   // retornoCL after the last statement
};

std::string textoBM() {
    std::string t;
    for (int i = 0; i < 100; ++i) t += static_cast<char>('A' + i % 26);
    return t;
}

std::vector<CasoCL> casos() {
    const std::string bm = textoBM();
    const std::string cabecaBM = bytes({9, 100}) + campo(" 0");
    return {
        {"sheet in quadrant 3", 2, {"BLANK, W1000, H500, DP5, Q3"}, {},
         bytes({100, 0, 1, 2}) + campo("5") + campo("5") + campo("-5") + bytes({50}), "", RetornoCL::feito},
        // The material's name, written by the sheet dialog without a keyword
        // right after it; anywhere else an unknown word is refused.
        {"sheet with its material", 2, {"BLANK, Steel, W1000, H500, DP5, Q3"}, {},
         bytes({100, 0, 1, 2}) + campo("5") + campo("5") + campo("-5") + bytes({50}), "", RetornoCL::feito},
        {"unknown word after the first", 2, {"BLANK, W1000, Steel, H500, DP5"}, {}, "",
         "Syntax error.\nBLANK, W1000, Steel, H500, DP5\nSteel", RetornoCL::falha},
        {"sheet number refused", 2, {"BLANK10, W1000, H500, DP5"}, {}, "",
         "Element not existent.\nBLANK10, W1000, H500, DP5\n", RetornoCL::falha},
        {"sheet of zero thickness", 2, {"BLANK, W1000, H500"}, {}, "", "Definition error.\nBLANK, W1000, H500\n",
         RetornoCL::falha},
        {"set 51 refused", 0, {"PDEF51, A3"}, {}, "", "Elemento inexistente.\nPDEF51, A3\n", RetornoCL::falha},
        {"moves in a cycle", 2, {"CYCLE1", "GO, X10, Y20, FR1500", "GOR, X30", "GI, X5"},
         {dados(0, 1, "1", {n6, "0", "0", "0", "0"}), dados(20, 1, n6, {"10", "20", n6, n6, n6}),
          dados(4, 1, "1500", {"10", "20", n6, n6, n6}), dados(154, 1, "1500", ausentes),
          dados(4, 1, "-1", {"30", n6, n6, n6, n6}), dados(154, 1, "-1", ausentes),
          dados(5, 1, n6, {"5", "0", "0", "0", "0"}), dados(155, 1, n6, {"0", "0", "0", "0", "0"})},
         "", "", RetornoCL::feito},
        {"polar move and depth", 2, {"CYCLE1", "GO, M10, A90, Z5"},
         {dados(0, 1, "1", {n6, "0", "0", "0", "0"}), dados(20, 1, n6, {"0", "10", "-5", n6, n6}),
          dados(4, 1, n6, {"0", "10", "-5", n6, n6}), dados(154, 1, n6, ausentes)},
         "", "", RetornoCL::feito},
        {"technology repeat", 0, {"CICLO1", "RTEC,AN2,X10,Y0,X20,Y0", "FRTEC", "ENDC"},
         {dados(0, 1, "1", {n6, "0", "0", "0", "0"}), dados(6, 2, "2", {"10", "0", "0", "0", "0"}),
          dados(6, 1, "2", {"20", "0", "0", "0", "0"}), dados(7, 1, "0", {"20", "0", "0", "0", "0"}),
          dados(13, 1, "0", {"20", "0", "0", "0", "0"})},
         "", "", RetornoCL::feito},
        {"incremental repeat", 0, {"CICLO1", "RTEC,IN5,X10"},
         // Value 6 travels in single precision: 5.1 reads back as 5.0999999.
         {dados(0, 1, "1", {n6, "0", "0", "0", "0"}), dados(6, 1, "5.0999999", {"10", "0", "0", "0", "0"})}, "", "",
         RetornoCL::feito},
        {"machine word", 2, {"CYCLE1", "M3"},
         {dados(0, 1, "1", {n6, "0", "0", "0", "0"}), dados(8, 1, "2", {"3", "0", "0", "0", "0"})}, "", "",
         RetornoCL::feito},
        {"machine text of 100 characters", 2, {"CYCLE1", "BM, " + bm},
         {dados(0, 1, "1", {n6, "0", "0", "0", "0"}), registro(cabecaBM + bm.substr(0, 46)),
          registro(cabecaBM + bm.substr(46, 46)), registro(cabecaBM + bm.substr(92))},
         "", "", RetornoCL::feito},
        {"named values", 2, {"CYCLE1", "EXT, AB1.5, C2"},
         {dados(0, 1, "1", {n6, "0", "0", "0", "0"}), registro(bytes({12, 1}) + "AB      " + campo("1.5")),
          registro(bytes({12, 1}) + "C       " + campo("2"))},
         "", "", RetornoCL::feito},
        {"named values after a move", 2, {"CYCLE1", "GO, X1, Y1, E, K2"},
         {dados(0, 1, "1", {n6, "0", "0", "0", "0"}), dados(20, 2, n6, {"1", "1", n6, n6, n6}),
          registro(bytes({12, 1}) + "K       " + campo("2")), dados(4, 1, n6, {"1", "1", n6, n6, n6}),
          dados(154, 1, n6, ausentes)},
         "", "", RetornoCL::feito},
        {"cycle closed", 2, {"CYCLE1", "ENDC"},
         {dados(0, 1, "1", {n6, "0", "0", "0", "0"}), dados(13, 1, "1", {n6, "0", "0", "0", "0"})}, "", "",
         RetornoCL::feito},
        {"move before any cycle", 2, {"GO, X10"}, {}, "", "Syntax error.\nGO, X10\n", RetornoCL::falha},
        {"cycle closed with a repeat open", 2, {"CYCLE1", "TRON,IN1,X1", "ENDC"},
         {dados(0, 1, "1", {n6, "0", "0", "0", "0"}), dados(6, 1, "1.10000002", {"1", "0", "0", "0", "0"})}, "", "",
         RetornoCL::recusado},
        {"reference point twice", 2, {"P1 = X1, Y2", "CYCLE1", "PREF, PXY1", "PREF, PXY1"},
         {dados(0, 1, "1", {n6, "0", "0", "0", "0"}), dados(20, 1, "1", {"1", "2", "0", "0", "0"})},
         "", "The instruction may be declared one time only in the program.\nPREF, PXY1\n", RetornoCL::falha},
        {"cut origin after a move", 2, {"CYCLE1", "GO, X1, Y1", "ORCOR, A0"},
         {dados(0, 1, "1", {n6, "0", "0", "0", "0"}), dados(20, 1, n6, {"1", "1", n6, n6, n6}),
          dados(4, 1, n6, {"1", "1", n6, n6, n6}), dados(154, 1, n6, ausentes)},
         "", "The instruction must be declared before any motion.\nORCOR, A0\n", RetornoCL::falha},
    };
}

}  // namespace

class InterpretadorCL : public TecnologiaTeste {};

TEST_F(InterpretadorCL, StatementTextsGiveTheirRecords) {
    for (const CasoCL& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        iniciar(caso.lingua);
        const size_t antes = caixas();
        for (const std::string& instrucao : caso.instrucoes) {
            if (instrucao.rfind("P1 =", 0) == 0) {
                ASSERT_EQ(executarLinha(instrucao, ModoLinha::executar), 0);
                continue;
            }
            cl(instrucao);
        }
        EXPECT_EQ(saidaCL(), caso.registros);
        EXPECT_EQ(clfnAposInicial(), caso.clfn);
        if (caso.caixa.empty()) EXPECT_EQ(caixas(), antes);
        else EXPECT_EQ(ultimaCaixa(), caso.caixa);
        EXPECT_EQ(estadoCorte.retornoCL, caso.retorno);
    }
}

TEST_F(InterpretadorCL, SheetRecordAndOutlines) {
    iniciar(0);
    cl("CHAPA,COMP1000,LARG500,ESP5");
    EXPECT_EQ(clfnAposInicial(), golden("clfn_chapa.bin"));
    EXPECT_EQ(estadoCorte.espessuraChapa, 5);
    ASSERT_EQ(estadoCorte.contornosChapaEmUso, 2);
    const Perfil& margem = estadoCorte.contornosChapa[0];
    const Perfil& chapa = estadoCorte.contornosChapa[1];
    EXPECT_EQ((std::array<double, 4>{margem.xMin, margem.yMin, margem.xMax, margem.yMax}),
              (std::array<double, 4>{-1, -1, 1001, 501}));
    EXPECT_EQ((std::array<double, 4>{chapa.xMin, chapa.yMin, chapa.xMax, chapa.yMax}),
              (std::array<double, 4>{0, 0, 1000, 500}));
    EXPECT_LT(calcularAreaPerfil(chapa), 0);  // clockwise
    EXPECT_GT(calcularAreaPerfil(margem), 0);
    EXPECT_EQ(estadoCorte.chapaDefinida, 1);

    // The part statement is the same statement; quadrant 3 moves both.
    iniciar(0);
    cl("PECA,COMP1000,LARG500,ESP5,Q3");
    EXPECT_EQ(clfnAposInicial(), golden("clfn_chapa.bin"));
    EXPECT_EQ(estadoCorte.contornosChapa[1].xMin, -1000);
    EXPECT_EQ(estadoCorte.contornosChapa[1].yMin, -500);
    EXPECT_EQ(estadoCorte.contornosChapa[0].xMax, 1);
}

TEST_F(InterpretadorCL, ParameterSetsAndTool) {
    iniciar(0);
    cl("PDEF3,A45");
    EXPECT_EQ(estadoCorte.retornoCL, RetornoCL::feito);
    EXPECT_EQ(estadoCorte.tabelaFerramentas[3], 45);
    ASSERT_EQ(estadoCorte.numListaPDEF(), 1);
    EXPECT_EQ(estadoCorte.listaPDEF[1].angulo, 45 * 3.14159265358979 / 180);
    EXPECT_EQ(estadoCorte.proximoRegistroCL, 0);  // the write position is not moved
    std::string zeros;
    for (int k = 0; k < 4; ++k) zeros += campo("0");
    EXPECT_EQ(tef3(20), registro(bytes({100, 6}) + campo(" 0") + campo("45") + zeros));
    EXPECT_EQ(tef3(21), registro(bytes({100, 6}) + campo("0") + campo("0") + campo("0") + campo(n6) + campo(n6) +
                                 campo(n6)));
    std::string ausentes6;
    for (int k = 0; k < 6; ++k) ausentes6 += campo(n6);
    for (int r = 22; r <= 24; ++r) EXPECT_EQ(tef3(r), registro(bytes({100, 6}) + ausentes6)) << r;
    EXPECT_EQ(tef3(25), registro(bytes({100, 6}) + campo(n6)));
    // Without "A" the set is defined with the absent angle.
    cl("PDEF4");
    EXPECT_EQ(estadoCorte.tabelaFerramentas[4], 999999);
    ASSERT_EQ(estadoCorte.numListaPDEF(), 2);
    EXPECT_EQ(estadoCorte.listaPDEF[2].angulo, 0);

    cl("FERR,DIAM0.25");
    EXPECT_EQ(estadoCorte.retornoCL, RetornoCL::feito);
    EXPECT_EQ(estadoCorte.diametroFerramenta, 0.25);
    EXPECT_EQ(estadoCorte.avancoFerramenta, 0);
    EXPECT_EQ(estadoCorte.potenciaFerramenta, 0);
    EXPECT_EQ(estadoCorte.passoFerramenta, 0);
    EXPECT_EQ(estadoCorte.priFerramenta, 50);
    EXPECT_EQ(estadoCorte.dsFerramenta, 2);
    EXPECT_EQ(estadoCorte.codigoProcesso, 5);
    cl("FERR,DIAM1,LASER,PLASMA");
    EXPECT_EQ(estadoCorte.codigoProcesso, 35);
    // A word outside the tool's group changes nothing but the process.
    cl("FERR,DIAM3,XYZ1");
    EXPECT_EQ(ultimaCaixa(), "Erro de definição.\nFERR,DIAM3,XYZ1\nXYZ1");  // in the session's language
    EXPECT_EQ(estadoCorte.diametroFerramenta, 1);
    EXPECT_EQ(estadoCorte.codigoProcesso, 0);
}

namespace {

// A rectangle stored through the program road (so its elements go to PRF3).
void guardarRetangulo() {
    for (const char* linha : {"P1 = X0, Y0", "P2 = X100, Y0", "P3 = X100, Y50", "P4 = X0, Y50",
                              "PF1 = POL, P1, P2, P3, P4, P1"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
}

// The 228 bytes of a cycle call with the tool's values as field texts.
std::string chamada(int32_t primeiro, int conjunto, const std::string& diametro, const std::string& angulo,
                    const std::string& processo, const std::string& avanco) {
    return bytes({18}) + campo(" 0") + bytes({50}) + campo(" " + std::to_string(primeiro)) + bytes({0, conjunto}) +
           campo(diametro) + campo(angulo) + campo(processo) + campo("0") + campo(avanco) + campo("2") +
           campo("0") + campo("0") + campo("0") + campo("0") + campo("0") + campo("0");
}

// END closes the last cycle and ends the program (the test's end throws).
void terminarPrograma() { EXPECT_THROW(executarLinha("END", ModoLinha::executar), plataforma::ProgramaEncerrado); }

}  // namespace

// Every prepared element carries the tilt of its own lower end against its
// upper end, worked out here by the general angle routine: cut after cut,
// with the sheet's thickness, the geometric tolerance and the elements'
// offsets changed one at a time, repeated and alternated.
TEST_F(InterpretadorCL, EveryPreparedElementCarriesTheTiltOfItsOwnEnds) {
    guardarRetangulo();
    const auto faixa = estadoCorte.registrosPerfisPRF3[1];
    ASSERT_EQ(faixa[1] - faixa[0], 3);
    ASSERT_EQ(executarLinha("TOOL, D1.5, FR2000", ModoLinha::executar), 0);
    const double toleranciaInicial = parametrosSistema.toleranciaGeometrica;
    struct Caso {
        double espessura, tolerancia;
        std::array<std::array<double, 2>, 4> desvios;  // of each lower end from the upper end
    };
    const Caso casos[] = {
        {5, 1e-4, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        {5, 1e-4, {{{0.5, 0}, {0.5, 0}, {0, 0}, {-0.5, 0.25}}}},
        {2, 1e-4, {{{0.5, 0}, {0.5, 0}, {0, 0}, {-0.5, 0.25}}}},  // the thickness alone changes
        {2, 1e-4, {{{0, -0.0}, {0, 0.5}, {0, -0.5}, {0.5, 0.5}}}},
        {0.001, 1e-4, {{{0, 0.5}, {0, 0.5}, {0.5, 0}, {0, 0}}}},
        {0.001, 0.1, {{{0, 0.5}, {0, 0.5}, {0.5, 0}, {0, 0}}}},   // the tolerance alone changes
        // The last element's tangential component is the first's normal one.
        {0.001, 1e-4, {{{0, -0.5}, {0, 0}, {0, 0}, {0, -0.5}}}},
        {0.001, 0.1, {{{0, -0.5}, {0, 0}, {0, 0}, {0, -0.5}}}},
        {0.002, 0.1, {{{0, -0.5}, {0, 0}, {0, 0}, {0, -0.5}}}},
        {0.001, 0.1, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}},
        {-3, 1e-4, {{{0, 0}, {1e-300, 0}, {0, 0}, {0, 1}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.espessura) + " " + std::to_string(c.tolerancia));
        estadoCorte.espessuraChapa = c.espessura;
        parametrosSistema.toleranciaGeometrica = c.tolerancia;
        for (int32_t i = 0; i < 4; ++i) {
            RegistroElementoPRF3 r;
            ASSERT_TRUE(lerRegistroPRF3(arquivoPRF3, faixa[0] + i, r));
            r.fimB[0] = r.fimA[0] + c.desvios[static_cast<size_t>(i)][0];
            r.fimB[1] = r.fimA[1] + c.desvios[static_cast<size_t>(i)][1];
            ASSERT_TRUE(gravarRegistroPRF3(arquivoPRF3, faixa[0] + i, r));
        }
        estadoCorte.primeiroRegistroContorno = faixa[0];
        estadoCorte.ultimoRegistroContorno = faixa[1];
        cl("CUT, PF1");
        ASSERT_EQ(estadoCorte.retornoCL, RetornoCL::feito);
        ASSERT_EQ(estadoCorte.ultimoRegistroContorno - estadoCorte.primeiroRegistroContorno, 3);
        const auto inclinacao = [&c](double componente) {
            double a = calcularAnguloDoVetor(c.espessura, componente);
            if (a > piSistema) a -= 2 * piSistema;
            return static_cast<float>(a * 180 / piSistema);
        };
        for (int32_t i = 0; i < 4; ++i) {
            RegistroElementoPRF3 r;
            ASSERT_TRUE(lerRegistroPRF3(arquivoPRF3, estadoCorte.primeiroRegistroContorno + i, r));
            ASSERT_EQ(r.tipoA, 2);
            const double tx = r.fimA[0] - r.inicioA[0], ty = r.fimA[1] - r.inicioA[1], t = std::hypot(tx, ty);
            const double dx = r.fimB[0] - r.fimA[0], dy = r.fimB[1] - r.fimA[1];
            EXPECT_EQ(r.anguloTangencial, inclinacao((dx * tx + dy * ty) / t)) << i;
            EXPECT_EQ(r.anguloNormal, inclinacao((dx * ty - dy * tx) / t)) << i;
        }
    }
    parametrosSistema.toleranciaGeometrica = toleranciaInicial;
}

TEST_F(InterpretadorCL, ToolChangesExpandIntoCyclesAndCalls) {
    guardarRetangulo();
    const auto faixa = estadoCorte.registrosPerfisPRF3[1];
    auto cortar = [&] {
        // The contour generator prepares the profile's range before the cut.
        estadoCorte.primeiroRegistroContorno = faixa[0];
        estadoCorte.ultimoRegistroContorno = faixa[1];
        cl("CUT, PF1");
        ASSERT_EQ(estadoCorte.retornoCL, RetornoCL::feito);
    };
    ASSERT_EQ(executarLinha("TOOL, D1.5, FR2000", ModoLinha::executar), 0);
    cortar();
    ASSERT_EQ(executarLinha("TOOL, D2, FR1000, LASER", ModoLinha::executar), 0);
    cortar();
    terminarPrograma();
    EXPECT_EQ(caixas(), 0u);
    const std::string corte1 = "-1.1";
    // Each cut copies the range after the last one, with the tilt angles.
    // The records carry the number of the line that wrote them: the cuts
    // (run here as bare CL statements) count no line of their own, so they
    // share the next number with the tool or end statement after them.
    const std::vector<std::string> esperado = {
        dados(0, 1, "1", {n6, "0", "0", "0", "0"}, 1),
        dados(1, 1, "1", {corte1, "0", n6, "5", "8"}, 2),
        dados(13, 1, "1", {corte1, "0", n6, "5", "8"}, 2),
        dados(0, 1, "2", {n6, "0", "0", "0", "0"}, 2),
        dados(1, 1, "1", {corte1, "0", n6, "9", "12"}, 3),
        dados(13, 1, "1", {corte1, "0", n6, "9", "12"}, 3),
    };
    EXPECT_EQ(saidaCL(), esperado);
    EXPECT_EQ(clfnAposInicial(), chamada(355, 0, "1.5", "0", "5", "2000") + chamada(358, 0, "2", "0", "65", "1000"));
    EXPECT_EQ(estadoCorte.registroInicioCiclo[1], 355);
    EXPECT_EQ(estadoCorte.registroInicioCiclo[2], 358);

    // The prepared copy: the first record carries the compensation mark and
    // the repetitions, every record the tilt angles (0 for a vertical cut).
    // The end closed the work files: PRF3 is read on a handle of its own.
    plataforma::ArquivoNumeradoTemporario prf3(caminhoArquivoTrabalho("PRF3"), plataforma::AcessoArquivo::aleatorio,
                                               tamanhoRegistroPRF3);
    ASSERT_TRUE(prf3.aberto());
    RegistroElementoPRF3 r;
    ASSERT_TRUE(lerRegistroPRF3(prf3.numero(), 5, r));
    EXPECT_EQ(r.compensacao, 'N');
    EXPECT_EQ(r.anguloNormal, 0);
    EXPECT_EQ(r.anguloTangencial, 0);
    RegistroElementoPRF3 original;
    ASSERT_TRUE(lerRegistroPRF3(prf3.numero(), 1, original));
    EXPECT_EQ(r.fimA[0], original.fimA[0]);
    EXPECT_EQ(estadoCorte.pontoMarcadorCorte[0], original.fimA[0]);
}

TEST_F(InterpretadorCL, AToolWithoutMotionReopensItsCycleAndEndWithoutToolDoesNothing) {
    terminarPrograma();
    EXPECT_TRUE(saidaCL().empty());
    // A new start.
    iniciarArquivosTrabalho();
    ASSERT_EQ(executarLinha("TOOL, D1", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("TOOL, D2", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("GO, X1, Y1", ModoLinha::executar), 0);
    terminarPrograma();
    // Cycle 1 is closed empty, not called, and opened again after its end;
    // each record carries the number of its line (an end statement, which
    // ends the program, takes no number).
    const std::vector<std::string> saida = saidaCL();
    ASSERT_EQ(saida.size(), 7u);
    EXPECT_EQ(saida[0], dados(0, 1, "1", {n6, "0", "0", "0", "0"}, 1));
    EXPECT_EQ(saida[1], dados(13, 1, "1", {n6, "0", "0", "0", "0"}, 2));
    EXPECT_EQ(saida[2], dados(0, 1, "1", {n6, "0", "0", "0", "0"}, 2));
    EXPECT_EQ(saida[3], dados(20, 1, n6, {"1", "1", n6, n6, n6}, 3));
    EXPECT_EQ(clfnAposInicial(), chamada(357, 0, "2", "0", "5", "0"));
}

TEST_F(InterpretadorCL, AParameterSetChangeClosesAndCallsTheCycle) {
    for (const char* linha : {"PDEF2, A45", "PDEF3", "TOOL, D1", "GO, X1, Y1, FA2", "GO, X2, FA2", "GO, X3, FA3"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    // A set that no PDEF defined: message 29 and nothing more.
    const size_t registros = saidaCL().size();
    EXPECT_EQ(executarLinha("GO, X4, FA9", ModoLinha::executar), 1);
    EXPECT_NE(ultimaCaixa().find("Standard not defined."), std::string::npos);
    EXPECT_EQ(saidaCL().size(), registros);
    EXPECT_EQ(estadoCorte.padraoCorteAtual, 3);
    terminarPrograma();
    EXPECT_EQ(clfnAposInicial(), chamada(355, 2, "1", "45", "5", "0") + chamada(362, 3, "1", n6, "5", "0"));
}

TEST_F(InterpretadorCL, APointSetIsCutAlongASmoothCurve) {
    Documento& d = documentoAtual;
    const std::vector<std::pair<double, double>> pontos = {{0, 0}, {10, 5}, {20, 0}, {30, 5}, {40, 0}, {50, 5}};
    d.tabelaConjuntos.resize(3);
    d.maiorNumeroConjunto = 2;
    for (const auto& [x, y] : pontos) d.tabelaConjuntos[1].pontos.push_back(criarPontoXY(x, y));
    d.tabelaConjuntos[1].numPontos = 6;
    for (size_t k = 0; k < 3; ++k) d.tabelaConjuntos[2].pontos.push_back(criarPontoXY(k, 0));
    d.tabelaConjuntos[2].numPontos = 3;
    gravarRegistrosConjunto(1);
    gravarRegistrosConjunto(2);
    EXPECT_EQ(estadoCorte.registrosConjuntos[1], (std::array<int32_t, 2>{5, 10}));
    const std::string conjunto = arquivo("CONJUNTO");
    EXPECT_EQ(conjunto.substr(5 * 128, 128), registro(campo("10") + campo("5")));
    std::string indice = campo(" 5") + campo(" 10");
    indice.resize(64, ' ');
    EXPECT_EQ(arquivo("RecordConj").substr(0, 64), indice);
    const std::string padrao = arquivo("MSET").substr(0, 128);
    EXPECT_EQ(padrao[0], static_cast<char>(d.tabelaConjuntos[1].tipoPadrao));
    EXPECT_EQ(padrao.substr(1, 32), campo(" 0") + campo(" 0"));

    cl("CYCLE1");
    cl("CUT, SET1");
    ASSERT_EQ(estadoCorte.retornoCL, RetornoCL::feito);
    const int32_t primeiro = 14, ultimo = estadoCorte.proximoRegistroConjunto - 1;
    EXPECT_EQ(saidaCL().back(),
              dados(1, 1, "1", {"-1.2", "0", n6, std::to_string(primeiro), std::to_string(ultimo)}));
    // The samples start at the set's first point, pass through every point
    // (within rounding), advance along x and never skip a point.
    std::vector<std::pair<double, double>> amostras;
    const std::string todo = arquivo("CONJUNTO");
    for (int32_t r = primeiro; r <= ultimo; ++r) {
        const std::string reg = todo.substr(static_cast<size_t>(r - 1) * 128, 128);
        amostras.emplace_back(std::stod(reg.substr(0, 16)), std::stod(reg.substr(16, 16)));
    }
    ASSERT_GT(amostras.size(), 6u);
    EXPECT_EQ(amostras.front(), pontos.front());
    for (const auto& [x, y] : pontos) {
        bool encontrado = false;
        for (const auto& a : amostras) encontrado |= std::hypot(a.first - x, a.second - y) < 1e-6;
        EXPECT_TRUE(encontrado) << x << " " << y;
    }
    for (size_t k = 1; k < amostras.size(); ++k) {
        EXPECT_GT(amostras[k].first, amostras[k - 1].first);
        EXPECT_LE(std::hypot(amostras[k].first - amostras[k - 1].first, amostras[k].second - amostras[k - 1].second),
                  std::hypot(10, 5) + 1e-9);
    }

    // Three points are too few for the curve.
    const int32_t antes = estadoCorte.proximoRegistroConjunto;
    cl("CUT, SET2");
    EXPECT_EQ(estadoCorte.retornoCL, RetornoCL::falha);
    EXPECT_EQ(ultimaCaixa(), "Less than four points in the TCC.\nCUT, SET2\n");
    EXPECT_EQ(estadoCorte.proximoRegistroConjunto, antes);
}

TEST_F(InterpretadorCL, CycleCallsPocketsAndMilling) {
    cl("TOOL, D1");
    // A call of a cycle never closed writes nothing and says so.
    cl("PRI, CYCLE4");
    EXPECT_EQ(estadoCorte.retornoCL, RetornoCL::falha);
    EXPECT_EQ(ultimaCaixa(), "Element not existent.\nPRI, CYCLE4\n");
    // A point set cannot be emptied; milling a set changes the kind only.
    cl("PRI1, POCK, SET2");
    EXPECT_EQ(ultimaCaixa(), "To empty a point set impossible.\nPRI1, POCK, SET2\n");
    cl("PRI1, MILL, SET2");
    EXPECT_EQ(estadoCorte.tipoPRI, 21);
    EXPECT_EQ(estadoCorte.retornoCL, RetornoCL::seguir);
    // No kind word: not applicable.
    cl("PRI1");
    EXPECT_EQ(estadoCorte.retornoCL, RetornoCL::naoAplicavel);
    EXPECT_EQ(clfnAposInicial(), "");

    // Inside a cycle PRI writes nothing, but one with nothing to call is
    // refused there too: no kind word, a cycle never defined, the cycle still
    // open. RP 0 is written as 1.
    cl("CYCLE3, RP0, IX2");
    const struct {
        const char* texto;
        RetornoCL retorno;
        const char* caixa;
    } recusadas[] = {
        {"PRI", RetornoCL::naoAplicavel, nullptr},
        {"PRI, CYCLE4", RetornoCL::falha, "Element not existent.\nPRI, CYCLE4\n"},
        {"PRI, CYCLE3", RetornoCL::falha, "Element not existent.\nPRI, CYCLE3\n"},
    };
    for (const auto& r : recusadas) {
        SCOPED_TRACE(r.texto);
        cl(r.texto);
        EXPECT_EQ(estadoCorte.retornoCL, r.retorno);
        if (r.caixa) EXPECT_EQ(ultimaCaixa(), r.caixa);
    }
    cl("ENDC");
    EXPECT_EQ(saidaCL().front(), dados(0, 1, "3", {"1", "2", "0", "0", "0"}));
    EXPECT_EQ(clfnAposInicial(), "");
    cl("PRI, CYCLE3");
    EXPECT_EQ(estadoCorte.retornoCL, RetornoCL::feito);
    const std::string chamada3 = chamada(355, 0, "1", "0", "5", "0");
    EXPECT_EQ(clfnAposInicial(), chamada3);
    // The closed cycle called inside another is accepted and writes nothing.
    cl("CYCLE5");
    const size_t caixasAntes = caixas();
    cl("PRI, CYCLE3");
    EXPECT_EQ(estadoCorte.retornoCL, RetornoCL::seguir);
    EXPECT_EQ(estadoErroTecnologia.erroTecnologia, 0);
    EXPECT_EQ(caixas(), caixasAntes);
    EXPECT_EQ(clfnAposInicial(), chamada3);
}

// The cut origin's and the reference point's refusals quote the statement
// refused, as the cutting language's other refusals do, whichever language
// it was typed in; the statement changes nothing.
TEST_F(InterpretadorCL, CutOriginAndReferenceRefusalsQuoteTheStatement) {
    struct Caso {
        const char* nome;
        int lingua;
        std::vector<std::string> antes;
        std::string recusada;
        CodigoMensagem mensagem;
    };
    const Caso casos[] = {
        {"second cut origin", 2, {"CYCLE1", "ORCOR, A0"}, "ORCOR, A90", 141},
        {"cut origin after a move", 2, {"CYCLE1", "GO, X1, Y1"}, "ORCOR, A0", 140},
        {"second reference point", 2, {"P1 = X1, Y2", "CYCLE1", "PREF, PXY1"}, "PREF, PXY1", 141},
        {"second cut origin, Portuguese", 0, {"CICLO1", "ORCOR, A0"}, "ORCOR, A45", 141},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        iniciar(caso.lingua);
        for (const std::string& instrucao : caso.antes) {
            if (instrucao.rfind("P1 =", 0) == 0) ASSERT_EQ(executarLinha(instrucao, ModoLinha::executar), 0);
            else cl(instrucao);
            ASSERT_NE(estadoCorte.retornoCL, RetornoCL::falha) << instrucao;
        }
        const std::vector<std::string> registrosAntes = saidaCL();
        const size_t caixasAntes = caixas();
        cl(caso.recusada);
        EXPECT_EQ(estadoCorte.retornoCL, RetornoCL::falha);
        EXPECT_EQ(caixas(), caixasAntes + 1);
        EXPECT_EQ(ultimaCaixa(), obterMensagemCorte(caso.mensagem) + "\n" + caso.recusada + "\n");
        EXPECT_EQ(saidaCL(), registrosAntes);
    }
}

TEST_F(InterpretadorCL, CutOriginOnceAndTheProcessStatementPutsItBack) {
    ASSERT_EQ(executarLinha("P1 = X10, Y20", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("P2 = X1, Y0", ModoLinha::executar), 0);
    cl("CYCLE1");
    cl("ORCOR, A90, PA1, PR2");
    ASSERT_EQ(estadoCorte.retornoCL, RetornoCL::feito);
    const std::string origem = dados(19, 1, "1", {"10", "19", "90", "0", "0"});
    EXPECT_EQ(saidaCL().back(), origem);
    EXPECT_FALSE(estadoCorte.comandoOrigemCorteHabilitado);
    cl("ORCOR, A0");
    EXPECT_EQ(ultimaCaixa(), "The instruction may be declared one time only in the program.\nORCOR, A0\n");

    // A bare number re-runs the saved origin statement; a word outside the
    // origin's group stops it.
    LinhaPrograma linha;
    linha.texto = "12, A5";
    linhaCorrente.linhaAtual = linha;
    limparErro(linha.texto);
    EXPECT_EQ(executarTecnologia(linha), 0);
    EXPECT_EQ(saidaCL().back(), origem);
    EXPECT_EQ(saidaCL().size(), 3u);
    EXPECT_FALSE(estadoCorte.processoEmExecucao);
    linha.texto = "12, XY3";
    linhaCorrente.linhaAtual = linha;
    limparErro(linha.texto);
    EXPECT_EQ(executarTecnologia(linha), 1);
    EXPECT_EQ(ultimaCaixa(), "Syntax error.\n12, XY3\nXY3");
    EXPECT_EQ(saidaCL().size(), 3u);
}

// The process statement through the line interpreter, as a program line
// reaches it: a number with words of the origin's group puts the cut origin
// back (ORCOR, PR(0,0) when none is kept); a word outside the group, or a
// first argument without a number, is a syntax error naming it, and writes
// nothing.
TEST_F(InterpretadorCL, AProgramLineOfANumberIsTheProcessStatement) {
    cl("CYCLE1");
    const struct {
        const char* linha;
        CodigoMensagem resultado;
        size_t registros;  // CL records it adds
        const char* caixa;
    } casos[] = {
        {"5", 0, 1, ""},
        {"5, A, PR", 0, 1, ""},
        {"5, XY3", 1, 0, "Syntax error.\n5, XY3\nXY3"},
        {", A", 1, 0, "Syntax error.\n, A\n"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        const size_t antes = saidaCL().size(), caixasAntes = caixas();
        EXPECT_EQ(executarLinha(c.linha, ModoLinha::gravar), c.resultado);
        EXPECT_EQ(saidaCL().size(), antes + c.registros);
        if (c.registros) EXPECT_EQ(static_cast<unsigned char>(saidaCL().back()[0]), 19);
        if (*c.caixa) EXPECT_EQ(ultimaCaixa(), c.caixa);
        EXPECT_EQ(caixas() > caixasAntes, c.resultado != 0);
        EXPECT_FALSE(estadoCorte.processoEmExecucao);
    }
}

// The cut origin a process statement puts back: the points of the kept
// statement's expressions are made under the drawing origin in force when the
// process runs, not the one in force when the statement was kept. Expected
// values worked by hand: a point (u, v) under an origin (ox, oy, b) lies at
// (u cos b - v sin b + ox, u sin b + v cos b + oy); the record holds
// PA.x - (PR.x cos a - PR.y sin a), PA.y - (PR.y cos a + PR.x sin a), a.
TEST_F(InterpretadorCL, TheProcessStatementMakesTheOriginsPointsUnderTheDrawingOriginThenInForce) {
    struct Caso {
        const char* nome;
        const char* guardada;  // the cut-origin statement kept, empty for none
        std::vector<double> aoGuardar;
        const char* origemDoProcesso;
        std::vector<double> noProcesso;
    };
    const std::vector<Caso> casos = {
        // Nothing kept: "ORCOR, PR(0,0)"; PR = (3, 4).
        {"no origin kept", "", {}, "O2, X3, Y4, A90", {-3, -4, 0}},
        // Kept under O1 (10, 20): PA = (11, 20), PR = (10, 22): 11 + 22, 20 - 10.
        // Under O2 (3, 4, 90 degrees): PA = (3, 5), PR = (1, 4): 3 + 4, 5 - 1.
        {"points by expression", "ORCOR, A90, PA(1,0), PR(0,2)", {33, 10, 90}, "O2, X3, Y4, A90", {7, 4, 90}},
        // An expression inside a group and a numbered point side by side:
        // PA is P1 (10, 20) both times; PR (5, 0) is (15, 20), then (8, 4).
        {"numbered point and expression", "ORCOR, PA1, PR(5,0)", {-5, 0, 0}, "O2, X3, Y4", {2, 16, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        iniciar(2);
        ASSERT_EQ(executarLinha("O1, X10, Y20", ModoLinha::executar), 0);
        ASSERT_EQ(executarLinha("P1 = X0, Y0", ModoLinha::executar), 0);
        cl("CYCLE1");
        if (*c.guardada) {
            cl(c.guardada);
            ASSERT_EQ(estadoCorte.retornoCL, RetornoCL::feito);
            const std::string r = saidaCL().back();
            for (int k = 1; k <= 3; ++k) EXPECT_NEAR(valor(r, k), c.aoGuardar[k - 1], 1e-9) << k;
        }
        ASSERT_EQ(executarLinha(c.origemDoProcesso, ModoLinha::executar), 0);
        const size_t antes = saidaCL().size();
        LinhaPrograma linha;
        linha.texto = "7";
        linhaCorrente.linhaAtual = linha;
        limparErro(linha.texto);
        EXPECT_EQ(executarTecnologia(linha), 0);
        ASSERT_EQ(saidaCL().size(), antes + 1);
        const std::string r = saidaCL().back();
        EXPECT_EQ(static_cast<unsigned char>(r[0]), 19);
        for (int k = 1; k <= 3; ++k) EXPECT_NEAR(valor(r, k), c.noProcesso[k - 1], 1e-9) << k;
        EXPECT_FALSE(estadoCorte.processoEmExecucao);
    }
}

// A kept expression that no longer reads (its circle deleted) stops the
// process statement with the expression's own messages; no origin is written.
TEST_F(InterpretadorCL, AProcessWhoseKeptExpressionNoLongerReadsFailsAndWritesNothing) {
    ASSERT_EQ(executarLinha("C1 = X5, Y6, R2", ModoLinha::executar), 0);
    cl("CYCLE1");
    cl("ORCOR, PR(PC,C1)");
    ASSERT_EQ(estadoCorte.retornoCL, RetornoCL::feito);
    EXPECT_NEAR(valor(saidaCL().back(), 1), -5, 1e-9);
    ASSERT_EQ(executarLinha("DEL, C1", ModoLinha::executar), 0);
    const size_t antes = saidaCL().size();
    const size_t caixasAntes = caixas();
    LinhaPrograma linha;
    linha.texto = "7";
    linhaCorrente.linhaAtual = linha;
    limparErro(linha.texto);
    EXPECT_EQ(executarTecnologia(linha), 1);
    EXPECT_EQ(saidaCL().size(), antes);
    // The circle's reading and the query each say so, as for a typed line.
    EXPECT_EQ(caixas(), caixasAntes + 2);
    EXPECT_EQ(ultimaCaixa(), "Element not existent.\n\n\nPC,C1");
    EXPECT_FALSE(estadoCorte.processoEmExecucao);
}

// The work-file set-up before a run turns the cut-origin command back on; the
// NC output commands are the new session's to switch off, not the set-up's.
TEST_F(InterpretadorCL, TheWorkFileSetUpTurnsOnlyTheCutOriginCommandBackOn) {
    cl("CYCLE1");
    cl("ORCOR, A0");
    ASSERT_EQ(estadoCorte.retornoCL, RetornoCL::feito);
    EXPECT_FALSE(estadoCorte.comandoOrigemCorteHabilitado);
    estadoCorte.comandosSaidaNCHabilitados = estadoCorte.comandoPosProcessadorHabilitado = true;
    iniciarArquivosTrabalho();
    EXPECT_TRUE(estadoCorte.comandoOrigemCorteHabilitado);
    EXPECT_TRUE(estadoCorte.comandosSaidaNCHabilitados);
    EXPECT_TRUE(estadoCorte.comandoPosProcessadorHabilitado);
    EXPECT_FALSE(estadoCorte.origemCorteGuardada);
}

TEST_F(InterpretadorCL, CLOutputEnablesTheNCCommands) {
    EXPECT_FALSE(estadoCorte.comandosSaidaNCHabilitados);
    cl("CYCLE1");
    EXPECT_FALSE(estadoCorte.comandosSaidaNCHabilitados);  // a cycle alone is no output
    cl("GO, X1, Y1");
    EXPECT_TRUE(estadoCorte.comandosSaidaNCHabilitados);
    EXPECT_FALSE(estadoCorte.comandoPosProcessadorHabilitado);  // no post-processor
    // With a post-processor program the call is enabled too.
    const std::string pos = sistema->instalacao().edicao() + "/POS";
    ASSERT_TRUE(plataforma::criarPasta(pos));
    escreverArquivo(pos + "/post.exe", "");
    habilitarComandosSaidaNC(true);
    EXPECT_TRUE(estadoCorte.comandoPosProcessadorHabilitado);
    iniciarNovaSessao();
    EXPECT_FALSE(estadoCorte.comandosSaidaNCHabilitados);
    EXPECT_FALSE(estadoCorte.comandoPosProcessadorHabilitado);
}

// Statements made of random words and values (huge, negative, fractional,
// absent) never crash the interpreter, never leave a record longer than the
// record length and always end with a definite result.
TEST_F(InterpretadorCL, RandomStatementsAreHandled) {
    ASSERT_EQ(executarLinha("P1 = X1, Y1", ModoLinha::executar), 0);
    const std::vector<std::string> palavras = {"CYCLE", "ENDC", "GO",   "GOR",  "GI",  "GIR",  "TRON", "TROF",
                                               "CUT",   "POCK", "TOOL", "PDEF", "PRI", "M",    "FR",   "S",
                                               "EXT",   "BM",   "RE",   "ID",   "ORCOR", "PREF", "BLANK", "PART",
                                               "END",   "G",    "XYZ",  ""};
    const std::vector<std::string> nomes = {"X",  "Y",     "Z",   "U",   "P",  "M",    "A",     "E",  "FR",
                                            "PF", "SET",   "RP",  "IX",  "AN", "IN",   "D",     "LASER", "FA",
                                            "CYCLE", "POCK", "MILL", "W", "H", "DP", "Q",  "PXY", "PA",  "PR", "O",
                                            "B",  "ABCDEFGHIJ", ""};
    const std::vector<std::string> valores = {"",     "0",   "1",     "2",    "-1",  "2.5", "999999", "1E300",
                                              "-1E300", "300", "65536", "0.25", "51", "257", "8888"};
    uint32_t estado = 12345;
    auto proximo = [&estado](size_t limite) {
        estado = estado * 1103515245u + 12345u;
        return static_cast<size_t>((estado >> 8) % limite);
    };
    for (int i = 0; i < 1500; ++i) {
        std::string texto = palavras[proximo(palavras.size())] + valores[proximo(valores.size())];
        const size_t argumentos = proximo(5);
        for (size_t a = 0; a < argumentos; ++a)
            texto += ", " + nomes[proximo(nomes.size())] + valores[proximo(valores.size())];
        if (texto.empty() || texto[0] == ',') continue;
        LinhaPrograma linha;
        linha.texto = texto;
        linhaCorrente.linhaAtual = linha;
        limparErro(texto);
        estadoErroTecnologia.subCodigoErroTecnologia = 0;
        if (analisarLinha(linha, true) != 0) continue;
        CodigoMensagem resultado = 0;
        try {
            resultado = executarTecnologia(linha);
        } catch (const plataforma::ProgramaEncerrado&) {
            // Only the end statement ends the program; a new start follows.
            EXPECT_TRUE(texto.rfind("END", 0) == 0 && texto.rfind("ENDC", 0) != 0) << texto;
            iniciarArquivosTrabalho();
        }
        EXPECT_TRUE(resultado == 0 || resultado == 1 || resultado == 37) << texto;
        if (resultado == 1) EXPECT_NE(ultimoErro.numeroErro, 0) << texto;
        if (i % 300 == 0) iniciarArquivosTrabalho();
    }
    EXPECT_EQ(arquivo("TEF3").size() % 128, 0u);
}

TEST_F(InterpretadorCL, AProfileOfTwoContoursCutBackwardsIsReversedInTheFile) {
    guardarRetangulo();
    const auto faixa = estadoCorte.registrosPerfisPRF3[1];
    // The prepared range as a profile of two contours with bevel angles and
    // a text on its first record.
    for (int32_t r = faixa[0]; r <= faixa[1]; ++r) {
        RegistroElementoPRF3 e;
        ASSERT_TRUE(lerRegistroPRF3(arquivoPRF3, r, e));
        e.flags = 1;
        e.valorExtra = r == faixa[0] ? 999999.0f : 0.25f;
        if (r == faixa[0]) std::copy_n("ABCDEFGH", 8, e.texto8);
        ASSERT_TRUE(gravarRegistroPRF3(arquivoPRF3, r, e));
    }
    cl("CYCLE1");
    estadoCorte.primeiroRegistroContorno = faixa[0];
    estadoCorte.ultimoRegistroContorno = faixa[1];
    cl("CUT, PF-1");
    ASSERT_EQ(estadoCorte.retornoCL, RetornoCL::feito);
    EXPECT_EQ(saidaCL().back(), dados(1, 1, "-1", {"-1.1", "0", n6, "5", "8"}));
    RegistroElementoPRF3 primeiro, ultimo, meio;
    ASSERT_TRUE(lerRegistroPRF3(arquivoPRF3, faixa[0], primeiro));
    ASSERT_TRUE(lerRegistroPRF3(arquivoPRF3, faixa[1], ultimo));
    ASSERT_TRUE(lerRegistroPRF3(arquivoPRF3, faixa[0] + 1, meio));
    EXPECT_EQ(std::string(primeiro.texto8, 8), std::string(8, ' '));
    EXPECT_EQ(std::string(ultimo.texto8, 8), "ABCDEFGH");
    EXPECT_EQ(primeiro.valorExtra, 999999.0f);  // the absent value stays
    EXPECT_EQ(meio.valorExtra, -0.25f);
}

// The slot-by-slot keyword lookup with its value check.
TEST_F(InterpretadorCL, KeywordLookupChecksAndConvertsValues) {
    struct Caso {
        const char* instrucao;
        int32_t grupo;
        std::string palavra;
        double fator;
        int32_t slot;
        double valor;   // the value after the lookup
        bool recusado;         // message 113
        std::string mensagem;  // its second text: the word and the value as typed
    };
    const std::vector<Caso> tabela = {
        {"TOOL, D0.5", 21, "D", 25.4, 1, 12.7, false, ""},   // a length in inches
        {"TOOL, D0.5", 21, "D", 1, 1, 0.5, false, ""},
        {"CUT, CORR", 13, "CORR", 1, 6, 0, false, ""},       // code 9: absent becomes 0
        {"CUT, LFT2", 13, "LFT", 1, 1, 2, true, "LFT 2"},    // code 0 takes no value
        {"CUT, LFT-2.5", 13, "LFT", 1, 1, -2.5, true, "LFT-2.5"},
        {"TOOL, D-0.5", 21, "D", 25.4, 1, -12.7, true, "D-0.5"},  // refused after the unit factor
        {"CUT, PREPIERCE", 13, "PREPIERCE", 1, 0, 999999, false, ""},  // longer than a slot
    };
    for (const Caso& c : tabela) {
        SCOPED_TRACE(c.instrucao);
        limparErro(c.instrucao);
        parametrosSistema.fatorUnidade = c.fator;
        interpretador.comandoAtual = c.instrucao;
        ArgumentosCL argumentos = analisarLinhaTecnologia(c.instrucao);
        int32_t slot = -1;
        localizarPalavraTecnologia(argumentos, c.grupo, 2, c.palavra, slot, 1);
        parametrosSistema.fatorUnidade = 1;
        EXPECT_EQ(slot, c.slot);
        EXPECT_DOUBLE_EQ(argumentos.valores[2], c.valor);
        EXPECT_EQ(ultimoErro.numeroErro, c.recusado ? 113 : 0);
        if (c.recusado) EXPECT_EQ(ultimoErro.textoErro2, c.mensagem);
    }
    // The lookup by the statement's own group names a refused value with
    // three decimals, as typed, also when a unit factor applies.
    const struct { const char* instrucao; double fator; const char* mensagem; } recusados[] = {
        {"TOOL, D-2.1234567", 1, "D-2.123"},
        {"TOOL, D-0.5", 25.4, "D-0.5"},
    };
    for (const auto& c : recusados) {
        SCOPED_TRACE(c.instrucao);
        limparErro(c.instrucao);
        parametrosSistema.fatorUnidade = c.fator;
        estadoCorte.grupoPalavrasCL = 21;
        ArgumentosCL argumentos = analisarLinhaTecnologia(c.instrucao);
        localizarPalavraCL(argumentos, 2);
        parametrosSistema.fatorUnidade = 1;
        EXPECT_EQ(estadoCorte.codigoPalavraCL, 1);
        EXPECT_EQ(ultimoErro.numeroErro, 113);
        EXPECT_EQ(ultimoErro.textoErro2, c.mensagem);
    }
    // With no check the value is neither tested nor converted; an empty word
    // finds the first slot past the group's last word.
    ArgumentosCL argumentos = analisarLinhaTecnologia("TOOL, D0.5");
    parametrosSistema.fatorUnidade = 25.4;
    int32_t slot = 0;
    localizarPalavraTecnologia(argumentos, 21, 2, "D", slot, 0);
    parametrosSistema.fatorUnidade = 1;
    EXPECT_EQ(argumentos.valores[2], 0.5);
    localizarPalavraTecnologia(argumentos, 21, 2, "", slot, 0);
    EXPECT_EQ(slot, 24);
    localizarPalavraTecnologia(argumentos, 21, 2, "**", slot, 0);  // the lowest of several slots
    EXPECT_EQ(slot, 6);
}

// A catalogued profile builds geometry and writes nothing to the CL output,
// also when its dimensions are missing; a chain cut naming no profile fails
// as such and writes nothing either.
TEST_F(InterpretadorCL, StatementsThatFailBeforeCuttingWriteNothing) {
    ASSERT_EQ(executarLinha("TOOL, D1", ModoLinha::executar), 0);
    const struct { const char* linha; int32_t erro; } casos[] = {{"CUT, SET1, CCUT", 47}, {"CPF, LUG, B100", 3}};
    for (const auto& c : casos) {
        EXPECT_NE(executarLinha(c.linha, ModoLinha::executar), 0) << c.linha;
        EXPECT_EQ(ultimoErro.numeroErro, codigoDeTeste(c.erro)) << c.linha;
    }
    EXPECT_EQ(saidaCL().size(), 1u);  // the cycle only
}

// A generated statement carries the value its text would read back as: the
// value written under the mask and read by the language's reader, bit for
// bit (the sign of zero too), whatever way it is worked out. Random values
// of every size, and values on and about half a step of the last decimal,
// where the text's two roundings decide.
TEST(ValorEscritoCL, EqualsTheTextReadBack) {
    std::mt19937_64 gerador(57);
    std::vector<double> valores = {0.0, -0.0, 1e-300, -1e-300, 5e-324, std::nan(""), HUGE_VAL, -HUGE_VAL, 1.0625,
                                   -1.0625, 2.5, 0.0005, 999999.9999999996, 1e6, 1e10, 1e12, 1e15};
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> expoente(-12, 13);
    for (int k = 0; k < 20000; ++k) {
        const double v = mantissa(gerador) * std::pow(10.0, expoente(gerador));
        valores.push_back(k % 2 ? -v : v);
    }
    for (int casas : {3, 5, 9}) {
        const double passo = std::pow(10.0, -casas);
        std::uniform_int_distribution<int64_t> passos(0, 100000000);
        for (int k = 0; k < 1000; ++k) {
            const double meio = (static_cast<double>(passos(gerador)) + 0.5) * passo;
            for (double desvio : {0.0, 0.05, 0.0625, 0.07, 0.1})
                for (double v : {meio + desvio * passo, meio - desvio * passo})
                    valores.insert(valores.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300), -v});
        }
        // About the largest value with 15 - n whole digits.
        const double limite = std::pow(10.0, 15 - casas);
        for (double v = std::nextafter(limite, 0.0), k = 0; k < 50; ++k, v = std::nextafter(v, 0.0))
            valores.push_back(v);
    }
    for (const char* mascara : {"...3..", "...5..", "...9..", "......", "..9..."}) {
        for (double v : valores) {
            const double lido = valorLiteralNumerico(formatarNumero(v, mascara));
            ASSERT_EQ(std::bit_cast<uint64_t>(valorEscritoCL(v, mascara)), std::bit_cast<uint64_t>(lido))
                << mascara << " " << std::hexfloat << v;
        }
    }
}

// A keyword seen in the table reads as the copy the vocabulary gives, for
// every cell of every group (and past both ends) in every keyword language;
// and the slot-by-slot lookup of a word finds the first slot whose copied
// word it is, for every word of every group and for words of none.
TEST_F(InterpretadorCL, AKeywordSeenInTheTableIsTheKeywordCopied) {
    for (int lingua : {0, 1, 2, 3}) {
        iniciar(lingua);
        std::vector<std::string> palavras = {"", "X", "ZZZZZZZZ", " ", "*", "**", "9"};
        for (int32_t grupo = -1; grupo <= ultimoGrupoTecnologia + 1; ++grupo)
            for (int32_t numero = 0; numero <= ultimaPalavraTecnologia + 1; ++numero) {
                const kwt::Celula c = kwt::celula(grupo, numero);
                const std::string copia = obterPalavraTecnologia(c);
                ASSERT_EQ(std::string(vistaPalavraTecnologia(c)), copia) << lingua << " " << grupo << " " << numero;
                if (!copia.empty()) palavras.insert(palavras.end(), {copia, copia.substr(1), copia.substr(0, 1)});
            }
        ArgumentosCL argumentos = analisarLinhaTecnologia("CUT, PF1");
        // Slots no table holds: blanks and tabs anywhere, bytes past 127,
        // a slot of blanks only and a last slot cut short.
        const std::string guardado = tabelaPalavrasTecnologia[1];
        tabelaPalavrasTecnologia[1] = std::string("  AB    \tA B\t  ABCDEFGH        \t\t\t\t\t\t\t\tA      \t") +
                                      " \t  X\t  \xA0\x89 \x20Y  \x80\x09Z\x09\x09\x09\x09\x09 \x7F\x21\x1F\x0A\x08\x19 \xFF  Q";
        for (int32_t numero = 0; numero <= 12; ++numero) {
            const kwt::Celula c = kwt::celula(1, numero);
            EXPECT_EQ(std::string(vistaPalavraTecnologia(c)), obterPalavraTecnologia(c)) << numero;
        }
        tabelaPalavrasTecnologia[1] = guardado;
        for (int32_t grupo = -1; grupo <= ultimoGrupoTecnologia + 1; ++grupo)
            for (const std::string& palavra : palavras) {
                int32_t esperado = 0;
                for (int32_t k = 1; k <= ultimaPalavraTecnologia && esperado == 0; ++k)
                    if (obterPalavraTecnologia(kwt::celula(grupo, k)) == palavra) esperado = k;
                int32_t slot = -1;
                localizarPalavraTecnologia(argumentos, grupo, 2, palavra, slot, 0);
                ASSERT_EQ(slot, esperado) << lingua << " " << grupo << " [" << palavra << "]";
            }
    }
}

// A statement built in code over a table that served before, or over a new
// one, holds what the word and each argument appended one by one by the
// language's own routine hold, entry for entry.
TEST_F(InterpretadorCL, AStatementBuiltInCodeEqualsOneAppendedArgumentByArgument) {
    const auto iguais = [](const ArgumentosCL& a, const ArgumentosCL& b) {
        EXPECT_EQ(a.num, b.num);
        EXPECT_EQ(a.nomes, b.nomes);
        ASSERT_EQ(a.valores.size(), b.valores.size());
        for (size_t i = 0; i < a.valores.size(); ++i)
            EXPECT_EQ(std::bit_cast<uint64_t>(a.valores[i]), std::bit_cast<uint64_t>(b.valores[i])) << i;
        EXPECT_EQ(a.textos, b.textos);
        EXPECT_EQ(a.grupoConsultado, b.grupoConsultado);
        EXPECT_EQ(a.palavraConsultada, b.palavraConsultada);
    };
    const std::string av = obterPalavraTecnologia(kwt::FERR_AV);
    const struct {
        kwt::Celula palavra;
        double valor;
        std::vector<std::pair<std::string, double>> seguintes;
        const char* usada;
    } casos[] = {
        {kwt::MOVTRA, 999999, {{av, 9999}, {"X", 1.25}, {"Y", -3}}, "CUT1, PF3, OFF1, RGT, EIC2, EFC3, NREP2"},
        {kwt::MOVRAP, 999999, {{"X", 0}, {"Y", -0.0}}, "GO, X1, Y2"},
        {kwt::MOVTRA, 999999, {{av, 8888}, {"X", 1e-9}, {"Y", 2}}, ""},
        {kwt::CORTE, 1, {}, "CUT1, PF3, OFF1, RGT, EIC2, EFC3, NREP2, UNIDIR, FR100, X1, Y2, U3, V4"},
        {kwt::PREF, -0.0, {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}, {"F", 6}}, "TOOL, D2"},
        {kwt::RTEC, 2.5, {{"", 7}}, "GO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.usada);
        ArgumentosCL esperada;
        acrescentarArgumentoTecnologia(esperada, obterPalavraTecnologia(c.palavra), c.valor);
        for (const auto& [nome, v] : c.seguintes) acrescentarArgumentoTecnologia(esperada, nome, v);
        ArgumentosCL usada = analisarLinhaTecnologia(c.usada);
        double v = 0;
        retirarValorTecnologia(usada, kwt::EIC, v);  // a lookup leaves its cell noted
        ArgumentosCL nova;
        for (ArgumentosCL* a : {&usada, &nova}) {
            switch (c.seguintes.size()) {
                case 0: instrucaoGerada(*a, c.palavra, c.valor); break;
                case 1: instrucaoGerada(*a, c.palavra, c.valor, {c.seguintes[0]}); break;
                case 2: instrucaoGerada(*a, c.palavra, c.valor, {c.seguintes[0], c.seguintes[1]}); break;
                case 3:
                    instrucaoGerada(*a, c.palavra, c.valor, {c.seguintes[0], c.seguintes[1], c.seguintes[2]});
                    break;
                default:
                    instrucaoGerada(*a, c.palavra, c.valor,
                                    {c.seguintes[0], c.seguintes[1], c.seguintes[2], c.seguintes[3], c.seguintes[4],
                                     c.seguintes[5]});
            }
            iguais(*a, esperada);
        }
        if (c.seguintes.empty()) iguais(instrucaoGerada(c.palavra, c.valor), esperada);
        // Arguments added afterwards land where they land in the other.
        for (ArgumentosCL* a : {&usada, &esperada}) acrescentarArgumentoTecnologia(*a, "U", 0.5, "U0.5");
        iguais(usada, esperada);
    }
}

// Where no argument is named by a cell's word, taking the cell's argument
// out finds none and changes nothing; where one is named (by a value the
// cell takes), it is taken out. Words that begin others' (SP, SPP) included.
TEST_F(InterpretadorCL, AnArgumentNotNamedIsNeverTakenOut) {
    const char* instrucoes[] = {"CUT1, PF3, OFF1, RGT", "CUT1, -PF3, OFF0.5, EIC2, EFC3, EPC1, DPC2",
                                "CUT1, PF3, NP2, UNIDIR, OFF1, LFT", "CUT, PF3", "GO, FR9999, X1, Y2",
                                "CUT1, PF3, SPP4, FPP5, DRIL1, TAQUE2", "CUT1, PF3, SP4, FP5, OVT2"};
    const kwt::Celula celulas[] = {kwt::CORTE_OFFSET, kwt::CORTE_DIR, kwt::ESVA_DEP, kwt::RESERVADA_SAIDA,
                                   kwt::RESERVADA_APROXIMACAO, kwt::FURA, kwt::TAQUE, kwt::EIC, kwt::EFC, kwt::EPC,
                                   kwt::DPC, kwt::PINI, kwt::PINIP, kwt::PFIN, kwt::PFINP, kwt::NREP, kwt::UNIDIR,
                                   kwt::CORTE_PF, kwt::FERR_AV, kwt::MOV_DIR};
    int nomeados = 0;
    for (const char* instrucao : instrucoes)
        for (const kwt::Celula c : celulas) {
            SCOPED_TRACE(std::string(instrucao) + " " + obterPalavraTecnologia(c));
            limparErro(instrucao);
            const ArgumentosCL antes = analisarLinhaTecnologia(instrucao);
            ArgumentosCL depois = antes;
            double v = -1;
            const bool nomeado = temArgumentoNomeado(antes, vistaPalavraTecnologia(c));
            const bool retirado = retirarValorTecnologia(depois, c, v);
            nomeados += nomeado;
            EXPECT_EQ(retirado, nomeado);
            if (nomeado) continue;
            EXPECT_FALSE(retirado);
            EXPECT_EQ(v, -1);
            EXPECT_EQ(depois.num, antes.num);
            EXPECT_EQ(depois.nomes, antes.nomes);
            EXPECT_EQ(depois.textos, antes.textos);
        }
    EXPECT_GT(nomeados, 10);  // the table names many of them too
}

// The geometry statements P, L, C/A and CH: every construction code on one
// drawing, origins and inch units, chamfers, the trimming of a fillet's
// lines, and failing statements that report their messages and change
// nothing.
#include "tests/geometry/ambiente_instrucoes.h"
#include "language/variaveis.h"

#include <sys/stat.h>

#include "windows/editor/editor_programa.h"
#include "language/servicos_janelas.h"

namespace {

// The drawing every construction case starts from.
const std::vector<std::string> desenhoBase = {
    "P1 = X0, Y0",  "P2 = X10, Y0",      "P3 = X10, Y10",    "P4 = X0, Y10",     "P5 = X5, Y5",
    "P6 = X20, Y0", "P7 = X5, Y-3",      "P8 = X30, Y10",    "L1 = P1, P2",      "L2 = P2, P3",
    "L3 = P4, P3",  "L4 = P1, P4",       "L5 = P6, P8",      "C1 = P5, R2",      "C2 = P6, R5",
    "C3 = X40, Y0, R5", "C4 = X28, Y0, R5"};

struct Caso {
    const char* instrucao;
    const char* esperado;  // the stored element, then its definition in brackets
};

// Points: every code, reversed references, definitions kept by copies.
const Caso casosPontos[] = {
    {"P10 = X3, Y4", "3 4 [PXY]"},
    {"P10 = X1, Y2, P3", "11 12 [PXYP]"},
    {"P10 = M10, A90", "0 10 [PMA]"},
    {"P10 = M10, A90, P2", "10 10 [PMAP]"},
    {"P10 = P3", "10 10 [PXY]"},
    {"P10 = P1, P3", "5 5 [PPP]"},
    {"P10 = P5, L1", "5 0 [PPL]"},
    {"P10 = P1, C1", "3.586 3.586 [PPC]"},
    {"P10 = P1, C-1", "6.414 6.414 [PPC]"},
    {"P10 = L1, L2", "10 0 [PLL]"},
    {"P10 = L1, C2", "15 0 [PLC]"},
    {"P10 = L-1, C2", "25 0 [PLC]"},
    {"P10 = C2, L1", "15 0 [PCL]"},
    {"P10 = C2, C4", "24 -3 [PCC]"},
    {"P10 = C1", "5 5 [CPR]"},
};

// Lines: all 86 codes but the two chamfers (tested below) and LCXY (a failure).
const Caso casosRetas[] = {
    {"L10 = L1", "0 0 > 10 0 [LPP]"},
    {"L10 = L1, D5", "0 -5 > 10 -5 [LLD]"},
    {"L10 = L1, D-5", "0 5 > 10 5 [LLD]"},
    {"L10 = L1, P5", "0 5 > 10 5 [LLP]"},
    {"L10 = L1, C1", "0 3 > 10 3 [LLC]"},
    {"L10 = L1, C-1", "0 7 > 10 7 [LLC]"},
    {"L10 = L1, L3", "0 5 > 10 5 [LLL]"},
    {"L10 = L1, L2", "10 0 > 15 5 [LLL]"},
    {"L10 = LX, Y10", "-100 10 > 100 10 [LLXY]"},
    {"L10 = -LX, Y10", "100 10 > -100 10 [LLXY]"},
    {"L10 = LY, X5", "5 -100 > 5 100 [LLYX]"},
    {"L10 = -LY, X5", "5 100 > 5 -100 [LLYX]"},
    {"L10 = LX, P5", "-95 5 > 105 5 [LLXP]"},
    {"L10 = LY, P5", "5 -95 > 5 105 [LLYP]"},
    {"L10 = LX, Y0, P5, P3", "5 0 > 10 0 [LLXYPP]"},
    {"L10 = LX, Y0, P3, P5", "5 0 > 10 0 [LLXYPP]"},
    {"L10 = LX, Y0, P5, L2", "5 0 > 10 0 [LLXYPL]"},
    {"L10 = LX, Y0, P5, C2", "5 0 > 15 0 [LLXYPC]"},
    {"L10 = LX, Y0, P5, C2, SI", "5 0 > 25 0 [LLXYPCSI]"},
    {"L10 = LX, Y0, L4, P5", "0 0 > 5 0 [LLXYLP]"},
    {"L10 = LX, Y0, L4, L2", "0 0 > 10 0 [LLXYLL]"},
    {"L10 = LX, Y0, L4, C2", "0 0 > 15 0 [LLXYLC]"},
    {"L10 = LX, Y0, L4, C2, SI", "0 0 > 25 0 [LLXYLCSI]"},
    {"L10 = LX, Y0, C2, P5", "5 0 > 15 0 [LLXYCP]"},
    {"L10 = LX, Y0, C2, L2", "10 0 > 15 0 [LLXYCL]"},
    {"L10 = LX, Y0, C2, C4", "15 0 > 23 0 [LLXYCC]"},
    {"L10 = LX, Y0, C2, C4, SI", "15 0 > 33 0 [LLXYCCSI]"},
    {"L10 = LX, Y0, C2, SI, P5", "5 0 > 25 0 [LLXYCSIP]"},
    {"L10 = LX, Y0, C2, SI, L2", "10 0 > 25 0 [LLXYCSIL]"},
    {"L10 = LX, Y0, C2, SI, C4", "23 0 > 25 0 [LLXYCSIC]"},
    {"L10 = LX, Y0, C2, SI, C-4, SI", "25 0 > 33 0 [LLXYCSICSI]"},
    {"L10 = -LX, Y0, C2, SI, C4", "33 0 > 15 0 [LLXYCSIC]"},
    {"L10 = LY, X10, P7, P5", "10 -3 > 10 5 [LLYXPP]"},
    {"L10 = LY, X5, P1, L3", "5 0 > 5 10 [LLYXPL]"},
    {"L10 = LY, X5, P1, C1", "5 0 > 5 3 [LLYXPC]"},
    {"L10 = LY, X5, P1, C1, SI", "5 0 > 5 7 [LLYXPCSI]"},
    {"L10 = LY, X5, L1, P4", "5 0 > 5 10 [LLYXLP]"},
    {"L10 = LY, X5, L1, L3", "5 0 > 5 10 [LLYXLL]"},
    {"L10 = LY, X5, L1, C1", "5 0 > 5 3 [LLYXLC]"},
    {"L10 = LY, X5, L1, C1, SI", "5 0 > 5 7 [LLYXLCSI]"},
    {"L10 = LY, X5, C1, P4", "5 3 > 5 10 [LLYXCP]"},
    {"L10 = LY, X5, C1, L3", "5 3 > 5 10 [LLYXCL]"},
    {"L10 = LY, X5, C1, C1", "5 3 > 5 3 [LLYXCC]"},
    {"L10 = LY, X5, C1, C1, SI", "5 3 > 5 7 [LLYXCCSI]"},
    {"L10 = LY, X5, C1, SI, P4", "5 7 > 5 10 [LLYXCSIP]"},
    {"L10 = LY, X5, C1, SI, L3", "5 7 > 5 10 [LLYXCSIL]"},
    {"L10 = LY, X5, C1, SI, C1", "5 3 > 5 7 [LLYXCSIC]"},
    {"L10 = LY, X5, C1, SI, C1, SI", "5 7 > 5 7 [LLYXCSICSI]"},
    {"L10 = P1, P3", "0 0 > 10 10 [LPP]"},
    {"L10 = P3, P1", "10 10 > 0 0 [LPP]"},
    {"L10 = P1, X10, Y0", "0 0 > 10 0 [LPXY]"},
    {"L10 = X0, Y10, P3", "0 10 > 10 10 [LXYP]"},
    {"L10 = X0, Y0, X3, Y4", "0 0 > 3 4 [LXYXY]"},
    {"L10 = P6, C1", "20 0 > 5.867 6.802 [LPC]"},
    {"L10 = C1, P6", "4.613 3.038 > 20 0 [LCP]"},
    {"L10 = C1, C-2", "5.273 3.019 > 19.318 4.953 [LCC]"},
    {"L10 = P1, P3, D5", "0 0 > 3.536 3.536 [LPPD]"},
    {"L10 = C1, P6, D5", "4.613 3.038 > 9.518 2.069 [LCPD]"},
    {"L10 = P6, C1, D5", "20 0 > 15.495 2.168 [LPCD]"},
    {"L10 = C1, C2, D5", "4.019 3.257 > 8.376 0.805 [LCCD]"},
    {"L10 = P1, A30", "0 0 > 86.603 50 [LPA]"},
    {"L10 = C1, A0", "5 3 > 105 3 [LCA]"},
    {"L10 = X1, Y1, A90", "1 1 > 1 101 [LXYA]"},
    {"L10 = P1, A30, D20", "0 0 > 17.321 10 [LPAD]"},
    {"L10 = C1, A90, D-5", "7 0 > 7 5 [LCAD]"},
    {"L10 = X1, Y1, A45, D10", "1 1 > 8.071 8.071 [LXYAD]"},
    {"L10 = P1, A90, L2", "0 0 > -100 0 [LPAL]"},
    {"L10 = C1, A0, L2", "7 5 > 7 105 [LCAL]"},
    {"L10 = X1, Y1, A0, L2", "1 1 > 1 101 [LXYAL]"},
    {"L10 = P1, A0, L2, D20", "0 0 > 0 20 [LPALD]"},
    {"L10 = C1, A0, L2, D20", "7 5 > 7 25 [LCALD]"},
    {"L10 = X1, Y1, A0, L2, D20", "1 1 > 1 21 [LXYALD]"},
    {"L10 = P1, A0, D20, L2", "0 0 > 0 20 [LPADL]"},
    {"L10 = P1, A, C1", "0 0 > 70.711 70.711 [LPAC]"},
    {"L10 = P1, A, C1, D3", "0 0 > 2.121 2.121 [LPACD]"},
    {"L10 = P1, P3, A45", "0 0 > 10 10 [LPPA]"},
    {"L10 = P4, L1, A-90", "0 10 > 0 0 [LPLA]"},
    {"L10 = P1, C2, A0", "0 0 > 15 0 [LPCA]"},
    {"L10 = C1, P2, A0", "5 3 > 10 3 [LCPA]"},
    {"L10 = C1, L2, A0", "5 3 > 10 3 [LCLA]"},
    {"L10 = C1, C2, A0", "5 3 > 16 3 [LCCA]"},
    {"L10 = P1, C2, SI, A0", "0 0 > 25 0 [LPCSIA]"},
    {"L10 = C1, C2, SI, A0", "5 3 > 24 3 [LCCSIA]"},
    {"L10 = P1, P3, A90, L1", "0 0 > 0 10 [LPPAL]"},
    {"L10 = P4, L1, A-90, L1", "0 10 > 0 0 [LPLAL]"},
    {"L10 = P1, C2, A0, L1", "0 0 > 15 0 [LPCAL]"},
    {"L10 = C1, P2, A0, L1", "5 3 > 10 3 [LCPAL]"},
    {"L10 = C1, L2, A0, L1", "5 3 > 10 3 [LCLAL]"},
    {"L10 = C1, C2, A0, L1", "5 3 > 16 3 [LCCAL]"},
    {"L10 = P1, C2, SI, A0, L1", "0 0 > 25 0 [LPCSIAL]"},
    {"L10 = C1, C2, SI, A0, L1", "5 3 > 24 3 [LCCSIAL]"},
};

// Circles and arcs: every code, arc forms, copies and the complement.
const Caso casosCirculos[] = {
    {"C10 = P5, R3", "C 5 5 R 3 A 0 360 [CPR]"},
    {"C10 = P5, R-3", "C 5 5 R -3 A 0 -360 [CPR]"},
    {"C10 = X1, Y2, R3", "C 1 2 R 3 A 0 360 [CXYR]"},
    {"C10 = P1, P3", "C 0 0 R 14.142 A 0 360 [CPP]"},
    {"C10 = P1, C1", "C 0 0 R -5.071 A 0 -360 [CPC]"},
    {"C10 = P1, C-1", "C 0 0 R 9.071 A 0 360 [CPC]"},
    {"C10 = P1, C1, I", "C 0 0 R 9.071 A 0 360 [CPCI]"},
    {"C10 = P5, L1", "C 5 5 R 5 A 0 360 [CPL]"},
    {"C10 = P1, P2, R10", "C 5 8.66 R 10 A 0 360 [CPPR]"},
    {"C10 = P1, L3, R-5", "C 0 5 R -5 A 0 -360 [CPLR]"},
    {"C10 = P5, C2, R20", "C 22.434 14.801 R 20 A 0 360 [CPCR]"},
    {"C10 = L1, P3, R10", "C 0 10 R 10 A 0 360 [CLPR]"},
    {"C10 = L1, L2, R2", "C 8 2 R 2 A 0 360 [CLLR]"},
    {"C10 = L1, L2, R-2", "C 12 -2 R -2 A 0 -360 [CLLR]"},
    {"C10 = L1, C2, R2", "C 22.236 2 R 2 A 0 360 [CLCR]"},
    {"C10 = C2, P3, R10", "C 15.221 1.471 R 10 A 0 360 [CCPR]"},
    {"C10 = C2, L2, R-3", "C 13 3.873 R -3 A 0 -360 [CCLR]"},
    {"C10 = C2, C4, R10", "C 24 3 R 10 A 0 360 [CCCR]"},
    {"C10 = P1, P2, P3", "C 5 5 R 7.071 A 0 360 [CPPP]"},
    {"C10 = L1, L2, L-3", "C 5 5 R 5 A 0 360 [CLLL]"},
    {"C10 = P1, P2, L3, P5", "C 5 3.75 R 6.25 A 0 360 [CPPLP]"},
    {"C10 = P1, L3, P2, P5", "C 5 3.75 R -6.25 A 0 -360 [CPLPP]"},
    {"C10 = L3, P1, P2, P5", "C 5 3.75 R 6.25 A 0 360 [CLPPP]"},
    {"C10 = L1, C1, C-2, P5", "C 11.579 4.592 R -4.592 A 0 -360 [CLCCP]"},
    {"C10 = C1, L4, C4, P5", "C 12.308 -7.301 R 12.308 A 0 360 [CCLCP]"},
    {"C10 = C2, C4, L3, P5", "C 24 6.967 R 3.033 A 0 360 [CCCLP]"},
    {"C10 = P1, L3, C1, P5", "C -2.248 4.747 R -5.253 A 0 -360 [CPLCP]"},
    {"C10 = P1, C1, L3, P5", "C -2.248 4.747 R 5.253 A 0 360 [CPCLP]"},
    {"C10 = C1, P1, L3, P5", "C -2.248 4.747 R -5.253 A 0 -360 [CCPLP]"},
    {"C10 = C1, L3, P1, P5", "C -2.248 4.747 R 5.253 A 0 360 [CCLPP]"},
    {"C10 = L3, P1, C1, P5", "C -2.248 4.747 R 5.253 A 0 360 [CLPCP]"},
    {"C10 = L3, C1, P1, P5", "C -2.248 4.747 R -5.253 A 0 -360 [CLCPP]"},
    {"C10 = P1, P4, C1, P5", "C -2.667 5 R -5.667 A 0 -360 [CPPCP]"},
    {"C10 = P1, C1, P4, P5", "C -2.667 5 R 5.667 A 0 360 [CPCPP]"},
    {"C10 = C1, P1, P4, P5", "C -2.667 5 R -5.667 A 0 -360 [CCPPP]"},
    {"C10 = P1, L1, L3, P5", "C 0 5 R 5 A 0 360 [CPLLP]"},
    {"C10 = L1, P4, L3, P5", "C 0 5 R -5 A 0 -360 [CLPLP]"},
    {"C10 = L1, L3, P1, P5", "C 0 5 R 5 A 0 360 [CLLPP]"},
    {"C10 = P1, C2, C4, P5", "C 24 -53.35 R -58.5 A 0 -360 [CPCCP]"},
    {"C10 = C2, P1, C4, P5", "C 24 -53.35 R 58.5 A 0 360 [CCPCP]"},
    {"C10 = C2, C4, P1, P5", "C 24 -53.35 R -58.5 A 0 -360 [CCCPP]"},
    {"C10 = C1, C4, L3, P5", "C 11.812 -1.235 R 11.235 A 0 360 [CCCLP]"},
    {"C10 = C1, C-2, C4, P5", "C 24 90.383 R 85.471 A 0 360 [CCCCP]"},
    {"C10 = L1, L3, C1, P5", "C 8 5 R 5 A 0 360 [CLLCP]"},
    {"C10 = L1, C-1, L3, P5", "C 2 5 R 5 A 0 360 [CLCLP]"},
    {"C10 = C1, L1, L3, P5", "C 8 5 R 5 A 0 360 [CCLLP]"},
    {"C10 = P1, P2, P3, P5", "C 5 5 R 7.071 A 0 360 [CPPPP]"},
    {"C10 = L1, L2, L3, P5", "C 5 5 R 5 A 0 360 [CLLLP]"},
    {"C10 = C1, D3", "C 5 5 R 5 A 0 360 [CCD]"},
    {"C10 = C1, P1", "C 5 5 R 7.071 A 0 360 [CCP]"},
    {"C10 = C1, L1", "C 5 5 R 5 A 0 360 [CCL]"},
    {"C10 = C1", "C 5 5 R 2 A 0 360 [CPR]"},
    {"A10 = X0, Y0, R10, A0, A90", "C 0 0 R 10 A 0 90 [CXYR]"},
    {"C10 = P5, R3, A0, A90", "C 5 5 R 3 A 0 90 [CPR]"},
    {"A10 = P5, R3, A0, P3", "C 5 5 R 3 A 0 45 [CPR]"},
    {"A10 = P5, R3, P3, A180", "C 5 5 R 3 A 45 180 [CPR]"},
    {"A10 = L1, L2, R2", "C 8 2 R 2 A -90 0 [CLLR]"},
    {"A10 = P1, P2, P3", "C 5 5 R 7.071 A -135 45 [CPPP]"},
    {"A10 = L1, L2, L-3", "C 5 5 R 5 A -90 90 [CLLL]"},
};

class Construcoes : public AmbienteInstrucoes {
protected:
    void verificar(const Caso& caso) {
        SCOPED_TRACE(caso.instrucao);
        documentoAtual = base;
        ASSERT_EQ(executar(caso.instrucao), 0);
        // every case defines element 10 of its kind
        const char k = caso.instrucao[0];
        const Elemento& e = k == 'P' ? ponto(10) : k == 'L' ? reta(10) : circulo(10);
        EXPECT_EQ(e.numero, 10);
        EXPECT_EQ(descreverTeste(e) + " [" + e.definicao + "]", caso.esperado);
    }
    void SetUp() override {
        AmbienteInstrucoes::SetUp();
        programa(desenhoBase);
        base = documentoAtual;
    }
    Documento base;
};

}  // namespace

TEST_F(Construcoes, EveryPointCode) {
    for (const Caso& caso : casosPontos) verificar(caso);
}

TEST_F(Construcoes, EveryLineCode) {
    for (const Caso& caso : casosRetas) verificar(caso);
}

TEST_F(Construcoes, EveryCircleCode) {
    for (const Caso& caso : casosCirculos) verificar(caso);
}

// The arc through three points on a known circle (every quadrant, across 0
// and 180 degrees, more than half a turn, each given both ways round) has
// that circle's centre and radius, turns the way the points do, runs from
// the first point to the last, and passes the middle one on its sweep.
TEST_F(AmbienteInstrucoes, ArcThroughThreePointsRunsFromTheFirstPastTheSecondToTheThird) {
    constexpr double cx = 3, cy = -2, raio = 7, grau = piSistema / 180;
    const double angulos[][3] = {{10, 60, 80},    {100, 150, 170}, {190, 240, 260}, {280, 300, 350}, {-30, 0, 40},
                                 {150, 180, 210}, {90, 180, 270},  {10, 200, 350},  {-100, 20, 170}};
    for (const auto& trio : angulos) {
        for (const bool inverso : {false, true}) {
            double a[3];
            for (int k = 0; k < 3; ++k) a[k] = trio[inverso ? 2 - k : k] * grau;
            SCOPED_TRACE(testing::Message() << a[0] / grau << " " << a[1] / grau << " " << a[2] / grau);
            double px[3], py[3];
            for (int k = 0; k < 3; ++k) {
                px[k] = cx + raio * std::cos(a[k]), py[k] = cy + raio * std::sin(a[k]);
                char texto[128];
                std::snprintf(texto, sizeof texto, "P%d = X%.17g, Y%.17g", 21 + k, px[k], py[k]);
                ASSERT_EQ(executar(texto), 0) << texto;
            }
            ASSERT_EQ(executar("A10 = P21, P22, P23"), 0);
            const Elemento& c = circulo(10);
            EXPECT_NEAR(c.x, cx, 1e-9);
            EXPECT_NEAR(c.y, cy, 1e-9);
            EXPECT_NEAR(std::fabs(c.raio), raio, 1e-9);
            // Counter-clockwise points (a left turn from the first through the second to the third) give a positive radius.
            const double giro = (px[1] - px[0]) * (py[2] - py[0]) - (py[1] - py[0]) * (px[2] - px[0]);
            EXPECT_EQ(c.raio > 0, giro > 0);
            const double r = std::fabs(c.raio);
            EXPECT_NEAR(c.x + r * std::cos(c.inicio), px[0], 1e-9);
            EXPECT_NEAR(c.y + r * std::sin(c.inicio), py[0], 1e-9);
            EXPECT_NEAR(c.x + r * std::cos(c.fim), px[2], 1e-9);
            EXPECT_NEAR(c.y + r * std::sin(c.fim), py[2], 1e-9);
            // The sweep, and how far along it the middle point lies, both
            // measured from the start in the arc's own sense.
            const double sentido = c.raio > 0 ? 1 : -1;
            const double varredura = sentido * (c.fim - c.inicio);
            EXPECT_GT(varredura, 0);
            EXPECT_LT(varredura, 2 * piSistema);
            const double meio = std::fmod(sentido * (a[1] - c.inicio) + 8 * piSistema, 2 * piSistema);
            EXPECT_GT(meio, 0);
            EXPECT_LT(meio, varredura);
        }
    }
}

TEST_F(Construcoes, CopiesKeepTheirDefinitionAndLine) {
    documentoAtual.tabelaLinhas[1].linhaOrigem = 7;
    ASSERT_EQ(executar("L11 = L1"), 0);
    EXPECT_EQ(reta(11).definicao, "LPP");
    EXPECT_EQ(reta(11).linhaOrigem, 7);
    EXPECT_EQ(reta(11).marca, 11);
    ASSERT_EQ(executar("A6 = P5, R3, A0, A90"), 0);
    ASSERT_EQ(executar("C7 = C6, COMP"), 0);
    // the complement of 0..90 degrees: from 90 round to 360 (-270 to 0)
    EXPECT_EQ(descreverTeste(circulo(7)), "C 5 5 R 3 A -270 0");
}

TEST_F(Construcoes, TemporaryPointTakesTheNumberAfterTheLast) {
    LinhaPrograma linha;
    linha.texto = "P-2 = X1, Y1";
    ASSERT_EQ(analisarLinha(linha, true), 0);
    std::string nome;
    ASSERT_EQ(definirPonto(linha, nome), 0);
    EXPECT_EQ(nome, "P9");
    EXPECT_EQ(ponto(9).marca, -2);
}

TEST_F(AmbienteInstrucoes, OriginsAndUnitsApply) {
    programa({"O1 = X100, Y0, A90", "P5 = X10, Y20", "P6 = M10, A0", "L1 = LX, Y10", "L2 = P5, A0, D5",
              "A1 = X0, Y0, R10, A0, A90", "P7 = X1, Y2, P5"});
    EXPECT_EQ(descreverTeste(ponto(5)), "80 10");
    EXPECT_EQ(descreverTeste(ponto(6)), "100 10");
    EXPECT_EQ(descreverTeste(reta(1)), "90 -100 > 90 100");
    EXPECT_EQ(descreverTeste(reta(2)), "80 10 > 80 15");
    EXPECT_EQ(descreverTeste(circulo(1)), "C 100 0 R 10 A 90 180");
    // relative to a point the offset is not turned
    EXPECT_EQ(descreverTeste(ponto(7)), "81 12");

    programa({"O0"});
    parametrosSistema.fatorUnidade = 25.4;
    programa({"P1 = X1, Y1", "C1 = P1, R1", "L1 = P1, A0, D2", "P2 = M1, A90", "L2 = L1, D1"});
    EXPECT_EQ(descreverTeste(ponto(1)), "25.4 25.4");
    EXPECT_EQ(descreverTeste(circulo(1)), "C 25.4 25.4 R 25.4 A 0 360");
    EXPECT_EQ(descreverTeste(reta(1)), "25.4 25.4 > 76.2 25.4");
    EXPECT_EQ(descreverTeste(ponto(2)), "0 25.4");
    EXPECT_EQ(descreverTeste(reta(2)), "25.4 0 > 76.2 0");

    parametrosSistema.fatorUnidade = 1;
    parametrosSistema.fatorRaioDiametro = 0.5;
    programa({"P3 = X10, Y10", "C2 = X0, Y20, R1"});
    EXPECT_EQ(descreverTeste(ponto(3)), "10 5");
    EXPECT_EQ(descreverTeste(circulo(2)), "C 0 10 R 1 A 0 360");
}

TEST_F(AmbienteInstrucoes, ChamferCutsTheCornerAndTrimsBothLines) {
    int redesenhos = 0;
    servicosEsboco::redesenhar = [&] { ++redesenhos; };
    const std::vector<std::string> canto = {"P1 = X0, Y0", "P2 = X10, Y0", "P3 = X10, Y10", "L1 = P1, P2",
                                            "L2 = P2, P3"};
    programa(canto);
    linhaCorrente.linhaDefinicao = 6;
    ASSERT_EQ(executar("L3 = L1, D2, L2, D3"), 0);
    EXPECT_EQ(descreverTeste(reta(3)) + " " + reta(3).definicao, "8 0 > 10 3 LLDLD");
    EXPECT_EQ(reta(3).linhaOrigem, 6);
    EXPECT_EQ(descreverTeste(reta(1)), "0 0 > 8 0");
    EXPECT_EQ(descreverTeste(reta(2)), "10 3 > 10 10");
    EXPECT_EQ(reta(1).xMax, 8);
    EXPECT_EQ(reta(2).yMin, 3);
    EXPECT_EQ(redesenhos, 1);

    documentoAtual = Documento{};
    programa(canto);
    ASSERT_EQ(executar("L3 = L1, D2, L2, A45"), 0);
    EXPECT_EQ(descreverTeste(reta(3)) + " " + reta(3).definicao, "8 0 > 10 2 LLDLA");
    EXPECT_EQ(descreverTeste(reta(2)), "10 2 > 10 10");

    // A chamfer numbered past the table's end grows it before the lines are trimmed.
    documentoAtual = Documento{};
    programa(canto);
    ASSERT_EQ(executar("L5000 = L1, D2, L2, D3"), 0);
    EXPECT_EQ(descreverTeste(reta(5000)), "8 0 > 10 3");
    EXPECT_EQ(descreverTeste(reta(1)), "0 0 > 8 0");
    EXPECT_EQ(descreverTeste(reta(2)), "10 3 > 10 10");

    // Written reversed, a line is measured along its reversed direction and
    // its start moves.
    documentoAtual = Documento{};
    programa({"P1 = X0, Y0", "P2 = X10, Y0", "P3 = X10, Y10", "L1 = P2, P1", "L2 = P2, P3"});
    ASSERT_EQ(executar("L3 = L-1, D2, L2, D3"), 0);
    EXPECT_EQ(descreverTeste(reta(3)), "8 0 > 10 3");
    EXPECT_EQ(descreverTeste(reta(1)), "8 0 > 0 0");
}

TEST_F(AmbienteInstrucoes, FilletWithCCTrimsTheTangentLines) {
    int redesenhos = 0;
    servicosEsboco::redesenhar = [&] { ++redesenhos; };
    programa({"P1 = X0, Y0", "P2 = X10, Y0", "P3 = X10, Y10", "L1 = P1, P2", "L2 = P2, P3",
              "C1 = L1, L2, R2, CC"});
    EXPECT_EQ(descreverTeste(circulo(1)) + " " + circulo(1).definicao, "C 8 2 R 2 A -90 0 CLLR");
    EXPECT_EQ(descreverTeste(reta(1)), "0 0 > 8 0");
    EXPECT_EQ(descreverTeste(reta(2)), "10 2 > 10 10");
    EXPECT_EQ(reta(1).xMax, 8);
    EXPECT_EQ(reta(2).yMin, 2);
    EXPECT_EQ(redesenhos, 1);

    // A line written reversed has its other end trimmed.
    documentoAtual = Documento{};
    programa({"P1 = X0, Y0", "P2 = X10, Y0", "P3 = X10, Y10", "L1 = P2, P1", "L2 = P3, P2",
              "C1 = L-1, L-2, R2, CC"});
    EXPECT_EQ(descreverTeste(reta(1)), "8 0 > 0 0");
    EXPECT_EQ(descreverTeste(reta(2)), "10 10 > 10 2");
}

TEST_F(AmbienteInstrucoes, CHTakesTheFirstFreeLineNumber) {
    ASSERT_EQ(executar("SM, X0, Y0, X10, Y0"), 0);
    EXPECT_EQ(descreverTeste(reta(1)) + " " + reta(1).definicao, "0 0 > 10 0 LXYXY");
    programa({"P1 = X0, Y0", "P2 = X0, Y5", "L3 = P1, P2"});
    ASSERT_EQ(executar("SM, P1, P2"), 0);
    EXPECT_EQ(descreverTeste(reta(2)), "0 0 > 0 5");
    plataforma::roteiro::responderCaixa(1);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(executar("SM, P1, P1"), 27);
    EXPECT_EQ(documentoAtual.numLinhas, 3);
}

TEST_F(AmbienteInstrucoes, CHIsThePortugueseWordOfTheStatement) {
    sistema.reset();
    sistema = std::make_unique<SistemaTeste>(0);
    documentoAtual = Documento{};
    iniciarTabelaOrigens();
    ASSERT_EQ(executar("CH, X0, Y0, X10, Y0"), 0);
    EXPECT_EQ(descreverTeste(reta(1)), "0 0 > 10 0");
}

TEST_F(AmbienteInstrucoes, CentresOfProfilesWeighTheirAreas) {
    // PF1: the square of side 2 about the origin (area 4, length 8), drawn
    // clockwise so its signed area is negative; PF2: the square of side 4
    // about (10, 0) (area 16, length 16).
    programa({"P11 = X-1, Y-1", "P12 = X-1, Y1", "P13 = X1, Y1", "P14 = X1, Y-1",
              "PF1 = POL, P11, P12, P13, P14, P11", "P21 = X8, Y-2", "P22 = X12, Y-2", "P23 = X12, Y2",
              "P24 = X8, Y2", "PF2 = POL, P21, P22, P23, P24, P21"});
    programa({"P1 = BCA, PF1, PF2", "P2 = BCA, PF1, PFI2", "P3 = BCP, PF1, PF2"});
    // (4*0 + 16*10) / 20; (4*0 - 16*10) / (4 - 16); (8*0 + 16*10) / 24
    EXPECT_EQ(descreverTeste(ponto(1)) + " " + ponto(1).definicao, "8 0 BCA");
    EXPECT_EQ(descreverTeste(ponto(2)), "13.333 0");
    EXPECT_EQ(descreverTeste(ponto(3)) + " " + ponto(3).definicao, "6.667 0 BCP");
    const int32_t pontos = documentoAtual.numPontos;
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(executar("P4 = BCA, PF1, PF3"), 1);
    // weights that cancel out leave no centre
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(executar("P4 = BCA, PF1, PFI1"), 1);
    EXPECT_EQ(documentoAtual.numPontos, pontos);
    EXPECT_EQ(ponto(4).numero, 0);
}

namespace {

const FalhaInstrucao falhas[] = {
    // definition errors: unknown keyword, refused value, arguments out of order
    {"P10 = M0, A0", 1, {120.6f, 2, 1}},
    {"P10 = Y20, X10", 1, {1}},
    {"P0 = X1, Y1", 1, {120.4f, 2, 1}},
    {"P10 = X1, Q2", 1, {2, 1}},
    {"L10 = X1, Q2", 1, {2}},
    {"C10 = X0, Y0, R0", 1, {120.8f, 2}},
    // missing elements
    {"P10 = P1, P99", 1, {1, 1}},
    {"L10 = L99", 1, {1, 1}},
    {"L10 = P1, C9", 1, {1, 1}},
    {"C10 = C9", 1, {1, 1}},
    {"C10 = P1, L1, L3, P99", 1, {1, 1}},
    {"A10 = P5, R3, A0, P99", 1, {86}},
    // read by number without the element fetch: a missing or freed point is
    // refused instead of read
    {"P10 = X1, Y1, P99", 1, {1, 1}},
    {"P10 = M1, A0, P99", 1, {1, 1}},
    {"P10 = P99", 1, {1, 1}},
    {"P10 = X1, Y1, P9", 1, {1, 1}},
    {"L10 = L1, D2, L99, D3", 1, {1, 1}},
    {"L10 = L9, D2, L2, D3", 1, {1, 1}},
    // codes without a construction
    {"L10 = C1, X5, Y5", 1, {1}},
    {"C10 = P1, R3, P2", 1, {1}},
    {"A10 = P5, R3", 2, {2}},
    // no solution
    {"P10 = L1, L3", 22, {22}},
    {"P10 = L3, L3", 35, {35}},
    {"P10 = L3, C2", 23, {23}},
    {"P10 = C1, C3", 25, {25}},
    {"L10 = P1, P1", 27, {27}},
    {"L10 = P1, C2, A90", 23, {23}},
    {"L10 = LX, Y20, P5, C2", 23, {23}},
    {"C10 = P1, P1", 20, {20}},
    {"C10 = L1, L3, R1", 22, {22}},
    {"C10 = P1, P2, P1", 26, {26}},
    {"C10 = C1, C2, C4, P1", 27, {27}},
    // chamfers that cannot be made
    {"L10 = L1, D0, L2, D3", 2, {2}},
    {"L10 = L1, D2, L3, D3", 2, {2}},
    {"L10 = L1, D2, L2, D0", 2, {2}},
    {"L10 = L1, D2, L2, A90", 2, {2}},
    // numbers no table takes
    {"P-5 = X1, Y1", 2, {2}},
    // the splitting form on elements that do not exist
    {"L10 = CLIP7, L9, P1", 1, {1}},
    {"C10 = CLIP7, C9, P1", 1, {1}},
};

}  // namespace

TEST_F(Construcoes, FailingStatementsReportAndChangeNothing) {
    // a freed slot keeps its coordinates but is no point
    base.tabelaPontos[9] = base.tabelaPontos[1];
    base.tabelaPontos[9].numero = 0;
    base.numPontos = 9;
    verificarFalhas(falhas, base, [this] { return tabelas(); });
}

namespace {
class OrigemNoPonto : public AmbienteInstrucoes {};
}  // namespace

TEST_F(OrigemNoPonto, ThePointAndTheAngleAreTwoArgumentsOfTheWrittenStatement) {
    programa({"P5 = X30, Y40", "O2 = P5, A30", "P1 = X10, Y0"});
    const Elemento& o2 = documentoAtual.tabelaOrigens.at(2);
    EXPECT_EQ(o2.x, 30);
    EXPECT_EQ(o2.y, 40);
    EXPECT_NEAR(o2.inicio, piSistema / 6, 1e-15);
    // A point 10 along the origin's x axis, by the rotation written out.
    EXPECT_NEAR(ponto(1).x, 30 + 10 * std::cos(piSistema / 6), 1e-12);
    EXPECT_NEAR(ponto(1).y, 40 + 10 * std::sin(piSistema / 6), 1e-12);

    // The angle glued to the point's number is no token a program can hold:
    // the line is a syntax error and defines nothing.
    const Documento antes = documentoAtual;
    const FalhaInstrucao falhas[] = {{"O3 = P5A30", 2, {113}}};
    verificarFalhas(falhas, antes, [] { return documentoAtual.maiorNumeroOrigem; });
}

namespace {
// A program file beside the test, in the editor and on disk.
class ProgramaSomenteLeitura : public AmbienteInstrucoes {
protected:
    void SetUp() override {
        AmbienteInstrucoes::SetUp();
        nomeAnterior = arquivosSessao().nomePROG;
        arquivosSessao().nomePROG = pasta / "p.kvc";
        arquivosSessao().tipoDoArquivo = 1;
        escreverArquivo(pasta / "p.kvc", "P1 = X0, Y0\r\n");
        editorPrograma().rtb.definirTexto("P1 = X0, Y0\r\n");
        ASSERT_EQ(executar("P1 = X0, Y0"), 0);
    }
    void TearDown() override {
        editorPrograma().somenteLeitura = false;
        editorPrograma().rtb.definirTexto("");
        arquivosSessao().nomePROG = nomeAnterior;
        AmbienteInstrucoes::TearDown();
    }
    PastaTemporaria pasta;
    std::string nomeAnterior;
};
}  // namespace

// While the program is read-only a statement that would be stored is refused
// before it makes anything, so the drawing never holds what the file does not.
TEST_F(ProgramaSomenteLeitura, AStatementThatWouldBeStoredFailsAndChangesNothing) {
    const auto refusado = [this](const char* como) {
        SCOPED_TRACE(como);
        const std::vector<std::string> antes = tabelas();
        caixas();
        plataforma::roteiro::responderCaixa(1);
        EXPECT_EQ(executarLinha("P2 = X5, Y5", ModoLinha::gravar), 607);
        EXPECT_EQ(caixas(), std::vector<std::string>{cabeca(607)});
        EXPECT_EQ(ultimoErro.numeroErro, 607);
        EXPECT_EQ(ultimoErro.textoErro1, pasta / "p.kvc");
        EXPECT_EQ(tabelas(), antes);
        EXPECT_EQ(documentoAtual.numPontos, 1);
        EXPECT_EQ(lerArquivo(pasta / "p.kvc"), "P1 = X0, Y0\r\n");
        EXPECT_EQ(editorPrograma().rtb.texto(), "P1 = X0, Y0\r\n");
        EXPECT_TRUE(plataforma::roteiro::vazio());
    };
    // The editor's read-only state: the super-user is bound by it too.
    editorPrograma().somenteLeitura = true;
    refusado("opened read-only");
    // The file's own read-only mark.
    editorPrograma().somenteLeitura = false;
    chmod((pasta / "p.kvc").c_str(), 0444);
    refusado("marked read-only");
    // A statement that is not stored (store mode off) still runs.
    EXPECT_EQ(executar("P3 = X1, Y1"), 0);

    // Writable again: the statement is made and stored.
    chmod((pasta / "p.kvc").c_str(), 0644);
    ASSERT_EQ(executarLinha("P2 = X5, Y5", ModoLinha::gravar), 0);
    EXPECT_EQ(ponto(2).x, 5);
    EXPECT_EQ(lerArquivo(pasta / "p.kvc"), "P1 = X0, Y0\r\nP2 = X5, Y5\r\n");
}

namespace {

// Every construction that reads a point refuses a deleted one, as the point
// statements do: "Element not existent." and nothing stored.
const FalhaInstrucao apagados[] = {
    {"L10 = P1, P9", 1, {1, 1}},
    {"L10 = P9, P1", 1, {1, 1}},
    {"L10 = P9, A45", 1, {1, 1}},
    {"L10 = P9, C1", 1, {1, 1}},
    {"C10 = P9, R3", 1, {1, 1}},
    {"C10 = P1, P2, P9", 1, {1, 1}},
    {"C10 = L1, L3, C1, P9", 1, {1, 1}},
    {"A10 = P9, R3, A0, A90", 1, {1, 1}},
    {"A10 = P1, P9, P3", 1, {1, 1}},
    {"MIRROR, P9, A45, L1", 1, {1}},
    {"PF10, P1, P9", 1, {1}},
    {"SET10 = SUM, P1, P9", 86, {1, 86}},
};

}  // namespace

TEST_F(Construcoes, EveryConstructionRefusesADeletedPoint) {
    ASSERT_EQ(executar("P9 = X3, Y3"), 0);
    ASSERT_EQ(executar("DEL, P9"), 0);
    base = documentoAtual;
    ASSERT_EQ(base.tabelaPontos[9].tipo, tipoPonto);  // the slot keeps its kind and place
    verificarFalhas(apagados, base, [this] { return tabelas(); });
    EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
    EXPECT_EQ(documentoAtual.maiorNumeroConjunto, 0);
}

// The variables window's edits reach the stored bracket line through the
// program store the language connects at start-up.
TEST_F(AmbienteInstrucoes, VariablesWindowWritesIntoTheStoredProgram) {
    ASSERT_EQ(executarLinha("[A] = 5", ModoLinha::gravar), 0);
    ASSERT_EQ(executarLinha("P1 = X(A), Y0", ModoLinha::gravar), 0);
    ASSERT_EQ(documentoAtual.programa.ultimaLinha, 2);
    EXPECT_EQ(servicosVariaveis::textoLinhaPrograma(2), "P1 = X(A), Y0");
    EXPECT_EQ(servicosVariaveis::textoLinhaPrograma(3), "");
    int execucoes = 0;
    servicosVariaveis::executarPrograma = [&execucoes] { ++execucoes; };
    servicosVariaveis::janelaVariaveis = [](std::vector<std::vector<std::string>>& grade) {
        grade[1][1] = "7";
        return true;
    };
    mostrarVariaveis();
    servicosVariaveis::janelaVariaveis = nullptr;
    servicosVariaveis::executarPrograma = nullptr;
    EXPECT_EQ(documentoAtual.programa.linhas[1].texto, "[A] = 7");
    EXPECT_EQ(documentoAtual.programa.linhas[2].texto, "P1 = X(A), Y0");
    EXPECT_EQ(execucoes, 1);
}

// The settings button shows the settings window and redraws; while the window
// does not exist it says so and redraws nothing.
TEST_F(AmbienteInstrucoes, SettingsButtonWithoutItsWindowSaysSo) {
    int redesenhos = 0;
    servicosEsboco::redesenhar = [&redesenhos] { ++redesenhos; };
    servicosGeometria::janelaParametros = nullptr;  // as before the windows connect it
    plataforma::roteiro::responderCaixa(1);
    mostrarConfiguracao();
    EXPECT_EQ(caixas(), std::vector<std::string>{cabeca(37)});
    EXPECT_EQ(redesenhos, 0);
    std::vector<std::string> ordem;
    servicosGeometria::janelaParametros = [&ordem, &redesenhos] { ordem.push_back("window " + std::to_string(redesenhos)); };
    mostrarConfiguracao();
    servicosGeometria::janelaParametros = nullptr;
    EXPECT_EQ(ordem, std::vector<std::string>{"window 0"});
    EXPECT_EQ(redesenhos, 1);
    EXPECT_TRUE(caixas().empty());
}

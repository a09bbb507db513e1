// The SIST statement, the text and dimension styles, the log when it cannot
// be written, and the definition text of element records.
#include <gtest/gtest.h>

#include <filesystem>

#include "kernel/geometry/elementos.h"
#include "kernel/geometry/formatacao.h"
#include "language/interpretador.h"
#include "language/sistema.h"
#include "platform/widgets/dialogos_comuns.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "model/parametros_sistema.h"
#include "support/sistema_teste.h"
#include "model/documento.h"

using namespace plataforma;

// Runs statements through executarLinha and checks the global state they leave behind:
// parametrosSistema, ultimoErro, logAtivo and the stored program. Each test builds a SistemaTeste
// first. An answer for an expected message box has to be queued with responderCaixa before the
// statement that raises it, and registros then holds the boxes that were shown. The element texts
// and the file attributes are tested by direct calls instead.
TEST(InstrucaoSistema, UnitsRadiusAndGridInTheOrderWritten) {
    SistemaTeste sistema;
    struct Caso {
        const char* linha;
        double fatorUnidade;
        double fatorRaio;
        double passo;
    };
    const Caso casos[] = {
        {"SYS, INCH, AXES", 25.4, 1, 1},   // the grid step follows the unit set before it
        {"SYS, AXES, INCH", 25.4, 1, 10},
        {"SYS, MM, AXES-2.5", 1, 1, 2.5},
        {"SYS, DIAM", 1, 0.5, 10},
        {"SYS, XD, XR", 1, 1, 10},
        {"SYS, MM, UNKNOWN5", 1, 1, 10},   // unknown arguments are ignored
    };
    for (const Caso& c : casos) {
        // Cases must not inherit settings: the DIAM case expects step 10 although the case before
        // it left 2.5.
        iniciarNovaSessao();
        EXPECT_EQ(executarLinha(c.linha, ModoLinha::executar), 0) << c.linha;
        EXPECT_EQ(parametrosSistema.fatorUnidade, c.fatorUnidade) << c.linha;
        EXPECT_EQ(parametrosSistema.fatorRaioDiametro, c.fatorRaio) << c.linha;
        // AXES without a number takes its step from the unit in force at that moment, 1 under INCH
        // and 10 under MM. In "AXES, INCH" the step is already 10 when the unit changes, and it
        // stays 10.
        EXPECT_EQ(parametrosSistema.passoGradeX, c.passo) << c.linha;
        EXPECT_EQ(parametrosSistema.passoGradeY, c.passo) << c.linha;
    }
}

TEST(InstrucaoSistema, PortugueseWords) {
    // The argument 0 selects the Portuguese keywords; the default is English.
    SistemaTeste sistema(0);
    EXPECT_EQ(executarLinha("SIST, POL, DIAM, EIXOS", ModoLinha::executar), 0);
    EXPECT_EQ(parametrosSistema.fatorUnidade, 25.4);
    EXPECT_EQ(parametrosSistema.fatorRaioDiametro, 0.5);
    EXPECT_EQ(parametrosSistema.passoGradeX, 1);
    // No new session in between, so YR has to bring the factor back from the 0.5 that DIAM left.
    EXPECT_EQ(executarLinha("SIST, MM, YR, TOL0.002", ModoLinha::executar), 0);
    EXPECT_EQ(parametrosSistema.fatorRaioDiametro, 1);
    EXPECT_EQ(parametrosSistema.toleranciaGeometrica, 0.002);
}

TEST(InstrucaoSistema, ToleranceNeedsAValue) {
    SistemaTeste sistema;
    // The dash only separates the word from its value: the tolerance becomes 0.01, not -0.01.
    EXPECT_EQ(executarLinha("SYS, TOL-0.01", ModoLinha::executar), 0);
    EXPECT_EQ(parametrosSistema.toleranciaGeometrica, 0.01);
    // Without a value nothing of the statement is applied and it fails.
    roteiro::responderCaixa(respostaOk);
    EXPECT_EQ(executarLinha("SYS, INCH, TOL", ModoLinha::gravar), 113);
    EXPECT_EQ(parametrosSistema.toleranciaGeometrica, 0.01);
    // INCH stands before the faulty TOL, so a factor still at 1 shows that no argument takes
    // effect before the whole statement is accepted.
    EXPECT_EQ(parametrosSistema.fatorUnidade, 1);
    EXPECT_EQ(ultimoErro.numeroErro, 113);
    EXPECT_EQ(ultimoErro.textoErro2, "TOL");
    // The mode was gravar, which stores a line that succeeds; the failed one must not enter the
    // program.
    EXPECT_EQ(documentoAtual.programa.ultimaLinha, 0);
}

TEST(InstrucaoSistema, TextAndDimensionStyles) {
    SistemaTeste sistema;
    const int32_t corTextos = parametrosSistema.coresSistema[9];
    const int32_t corCotas = parametrosSistema.coresSistema[10];
    ASSERT_EQ(executarLinha("SYS, INCH, TEXT, TH5, FN\"Arial\", FB", ModoLinha::executar), 0);
    // Heights are kept in millimetres: TH5 under INCH gives 5 * 25.4 = 127.
    EXPECT_DOUBLE_EQ(parametrosSistema.fonteTexto.altura, 127);
    EXPECT_EQ(parametrosSistema.fonteTexto.nome, "Arial");
    EXPECT_TRUE(parametrosSistema.fonteTexto.negrito);
    EXPECT_FALSE(parametrosSistema.fonteTexto.italico);
    EXPECT_EQ(parametrosSistema.coresSistema[9], corTextos);  // no COLOR: the colour stays

    ASSERT_EQ(executarLinha("SYS, MM, DIM, TH6, ND2, COLOR255, FI", ModoLinha::executar), 0);
    const EstiloCota& cota = parametrosSistema.estiloCota;
    EXPECT_EQ(cota.alturaTexto, 6);
    EXPECT_EQ(cota.comprimentoSeta, 6);
    EXPECT_EQ(cota.larguraSeta, 1);
    EXPECT_EQ(cota.decimais, 2);
    EXPECT_EQ(cota.nome, plataforma::fonteInstalada("Verdana"));  // the default face, as installed
    EXPECT_TRUE(cota.italico);
    EXPECT_EQ(parametrosSistema.coresSistema[10], 255);
    // Guards the check above: had the colour been 255 from the start, COLOR255 would prove
    // nothing.
    EXPECT_NE(corCotas, 255);
    EXPECT_DOUBLE_EQ(parametrosSistema.fonteTexto.altura, 127);  // the text style is not touched
}

TEST(LogExecucao, ALogThatCannotBeWrittenIsReportedOnceAndTurnsOff) {
    SistemaTeste sistema;
    // With its folder gone the log file cannot be created.
    std::filesystem::remove_all(caminhoNativo(diretoriosSistema[2]));
    roteiro::responderCaixa(respostaOk);
    EXPECT_EQ(executarLinha("TRON", ModoLinha::executar), 0);
    EXPECT_FALSE(logAtivo);
    EXPECT_EQ(ultimoErro.numeroErro, 0);  // the statement did not fail
    EXPECT_NE(roteiro::registros().back().texto.find("Path/File access error."), std::string::npos);
    // Unscripted boxes would end the test: no further report.
    EXPECT_EQ(executarLinha("TRON", ModoLinha::executar), 0);
    iniciarNovaSessao();
    EXPECT_EQ(roteiro::registros().size(), 1u);

    // Once the folder is back the log works and a later failure is reported again.
    ASSERT_TRUE(criarPasta(diretoriosSistema[2]));
    iniciarNovaSessao();
    EXPECT_EQ(executarLinha("TRON; P1", ModoLinha::executar), 0);
    EXPECT_TRUE(logAtivo);
    // The folder disappears while the log is on, so the failure surfaces in a statement unrelated
    // to logging, which must still return 0.
    std::filesystem::remove_all(caminhoNativo(diretoriosSistema[2]));
    roteiro::responderCaixa(respostaOk);
    EXPECT_EQ(executarLinha("SYS, MM", ModoLinha::executar), 0);
    EXPECT_EQ(roteiro::registros().size(), 2u);
}

TEST(DefinicaoElemento, PointsLinesAndArcs) {
    SistemaTeste sistema;
    Elemento ponto = criarPontoXY(10, -2.5);
    ponto.marca = 7;
    EXPECT_EQ(montarDefinicaoElemento(ponto, true), "P7, (10, -2.5)");
    // With false the element's own marca 7 is not used and the text carries number 1.
    EXPECT_EQ(montarDefinicaoElemento(ponto, false), "P1, (10, -2.5)");

    // The line y = 5 from x = 0 to x = 10 (direction (cos, sin) kept as sin, cos).
    Elemento reta;
    reta.tipo = tipoReta;
    reta.x = 0;
    reta.y = 1;
    // With x = 0 and y = 1 the direction is (1, 0), and raio -5 puts the line at y = +5. The
    // distances 0 and 10 along it give the ends (0, 5) and (10, 5).
    reta.raio = -5;
    reta.inicio = 0;
    reta.fim = 10;
    reta.marca = 3;
    EXPECT_EQ(montarDefinicaoElemento(reta, true), "L3, (0, 5), (10, 5)");
    // A line only 0.001 long counts as having no extent, so it gets no text.
    reta.fim = 0.001;
    EXPECT_EQ(montarDefinicaoElemento(reta, true), "");

    Elemento arco;
    arco.tipo = tipoCirculo;
    arco.x = 1;
    arco.y = 2;
    arco.raio = 4;
    arco.inicio = 0;
    // Angles are held in radians and written in degrees: pi / 2 becomes A90.
    arco.fim = piSistema / 2;
    arco.marca = 2;
    EXPECT_EQ(montarDefinicaoElemento(arco, true), "C2, (1, 2), R4, A0, A90");
    // Lengths are divided by the unit factor and written to five decimals, as in 4 / 25.4 =
    // 0.15748; angles do not change.
    parametrosSistema.fatorUnidade = 25.4;
    EXPECT_EQ(montarDefinicaoElemento(arco, true), "C2, (0.03937, 0.07874), R0.15748, A0, A90");

    Elemento vazio;
    EXPECT_EQ(montarDefinicaoElemento(vazio, true), "");
}

TEST(AtributosArquivo, ReadOnlyMarkIsCleared) {
    SistemaTeste sistema;
    const std::string arquivo = sistema.arquivoNaPasta(1, "PECA.kvc");
    escreverArquivo(arquivo, "P1");
    std::filesystem::permissions(arquivo, std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    // Without this precondition the later check could pass with no mark ever set.
    ASSERT_TRUE(somenteLeitura(arquivo));
    // The call returns true for an existing file and clears the read-only mark as a side effect;
    // for a missing file it returns false.
    EXPECT_TRUE(lerAtributosArquivo(arquivo));
    EXPECT_FALSE(somenteLeitura(arquivo));
    EXPECT_FALSE(lerAtributosArquivo(sistema.arquivoNaPasta(1, "NONE.kvc")));
}

// The sketch's tool paths made straight from the CL files: on cut programs of
// the end-to-end set they are the records the reader makes from the program
// text, field for field, and the sketch's refresh leaves the program in
// memory to the simulations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "language/interpretador.h"
#include "support/elementos_teste.h"
#include "language/interrupcao.h"
#include "platform/widgets/aplicacao.h"
#include "platform/widgets/caixas.h"
#include "platform/widgets/progresso.h"
#include "platform/roteiro.h"
#include "platform/widgets/teclado.h"
#include "statements/output/escritor_iso.h"
#include "statements/output/leitor_iso.h"
#include "statements/output/linhas_iso.h"
#include "technology/apoio_tecnologia.h"
#include "support/interacao_teste.h"

namespace {

// A move made of a tool line: a reader that took its letters ("TOOLNAME",
// "DIAM.", "LENG.") for words would make an empty rapid of it. Neither road
// may make one; the tests count them.
bool ehMovimentoDaLinhaFerramenta(const Elemento& e) { return e.definicao.rfind("TOOLNAME", 0) == 0; }

// A path record of the text's reading without any move made of a tool line,
// each move named again by its place, as a path names its moves.
Perfil semLinhasFerramenta(const Perfil& p) {
    Perfil q = p;
    q.elementos.clear();
    for (int32_t k = 0; k < p.elementosAtivos; ++k) {
        const Elemento& e = p.elementos[static_cast<size_t>(k)];
        if (ehMovimentoDaLinhaFerramenta(e)) continue;
        Elemento copia = e;
        const size_t virgula = copia.nome.find(',');
        copia.nome = "(e" + std::to_string(q.elementos.size()) + copia.nome.substr(virgula);
        q.elementos.push_back(copia);
    }
    q.elementosAtivos = static_cast<int32_t>(q.elementos.size());
    // An empty record keeps its one empty entry.
    if (q.elementos.empty()) q.elementos = p.elementos.empty() ? p.elementos : std::vector<Elemento>(1);
    return q;
}

// Every field of two path elements; the text of a move made from its words
// is empty, while the reader of the text keeps the block there.
void compararElementos(const Elemento& a, const Elemento& b, const std::string& onde) {
    teste::esperarCamposIguais(a, b, onde);
    if (!a.definicao.empty()) EXPECT_EQ(a.definicao, b.definicao) << onde;
    else EXPECT_NE(b.definicao.rfind("(", 0), 0u) << onde << ": " << b.definicao;
}

class PercursosDoCL : public TecnologiaTeste {
protected:
    void TearDown() override {
        limparLinhasISO();
        limparLeituraISO();
        TecnologiaTeste::TearDown();
    }

    // The paths made from the CL files against those read back from the
    // program text made from the same files, field for field but for the
    // tool lines' empty rapids.
    void compararComALeituraDoTexto() {
        estadoCorte.chaveNoFerramenta = "t1";
        ASSERT_TRUE(estadoCorte.saidaCLAberta);

        montarPercursosDoCL();
        const std::vector<PercursoFerramenta> doCL = estadoSaidaNC.percursos;
        const int32_t numDoCL = estadoSaidaNC.numPercursos();
        const double tempoDoCL = estadoSaidaNC.tempoDeCorte;
        EXPECT_EQ(estadoSaidaNC.linhasISO[0].linhasEmUso, 0) << "no program was made in memory";

        // The program made in memory from the same CL files, read back; the
        // run's own warnings (a corner loop left out) are not the reading's.
        estadoSaidaNC.linhasISO[0].linhasEmUso = 0;
        const size_t caixasDaExecucao = caixas();
        gerarProgramaISO(DestinoISO::listagem);
        ASSERT_GT(estadoSaidaNC.linhasISO[0].linhasEmUso, 0);
        lerProgramaISOEmMemoria();
        EXPECT_EQ(caixas(), caixasDaExecucao);

        ASSERT_EQ(numDoCL, estadoSaidaNC.numPercursos());
        ASSERT_EQ(doCL.size(), estadoSaidaNC.percursos.size());
        EXPECT_TRUE(teste::mesmosBits(tempoDoCL, estadoSaidaNC.tempoDeCorte)) << tempoDoCL << " vs " << estadoSaidaNC.tempoDeCorte;
        int32_t movimentos = 0, movimentosFerramenta = 0;
        for (size_t r = 0; r < doCL.size(); ++r) {
            const Perfil a = doCL[r].perfil();
            const Perfil b = semLinhasFerramenta(estadoSaidaNC.percursos[r].perfil());
            movimentosFerramenta += estadoSaidaNC.percursos[r].numElementos() - b.elementosAtivos;
            EXPECT_EQ(a.nome, b.nome);
            EXPECT_EQ(a.chave, b.chave);
            EXPECT_EQ(a.cor, b.cor);
            ASSERT_EQ(a.elementosAtivos, b.elementosAtivos) << "record " << r;
            ASSERT_EQ(a.elementos.size(), b.elementos.size()) << "record " << r;
            for (size_t k = 0; k < a.elementos.size(); ++k)
                compararElementos(a.elementos[k], b.elementos[k], "record " + std::to_string(r) + " element " +
                                                                      std::to_string(k) + " " + b.elementos[k].definicao);
            movimentos += a.elementosAtivos;
        }
        EXPECT_GT(movimentos, 0);
        EXPECT_EQ(movimentosFerramenta, 0) << "a tool line read from the text made a move";
        for (const PercursoFerramenta& p : doCL)
            for (int32_t k = 0; k < p.numElementos(); ++k)
                EXPECT_FALSE(ehMovimentoDaLinhaFerramenta(p.elemento(static_cast<size_t>(k))));
    }

    // The statements of an end-to-end program before its END.
    void executarPrograma(const std::string& nome) {
        std::ifstream fonte(std::string(ORVANE_TEST_DATA) + "/kvc-run/" + nome + ".kvc");
        ASSERT_TRUE(fonte) << nome;
        for (std::string linha; std::getline(fonte, linha);) {
            if (!linha.empty() && linha.back() == '\r') linha.pop_back();
            if (linha.empty() || linha[0] == '\'') continue;
            if (linha == "END") break;
            ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << nome << ": " << linha;
        }
    }
};

// Programs of sheets, parts, holes, chains, pockets, marks, pierce points,
// several tools and point sets.
TEST_F(PercursosDoCL, ThePathsFromTheCLFilesAreThePathsReadFromTheProgramText) {
    const char* programas[] = {"fim_pecas_furos", "corte_cadeia",   "corte_cadeia_arco", "corte_esvaziar",
                               "corte_entradas",  "corte_marcacao", "corte_conjunto",    "corte_especial",
                               "corte_prefurar",  "corte_ordem",    "corte_cantos",      "corte_ferramentas",
                               "corte_pontos",    "fim_cl",         "esvaziar_prefurar", "corte_contorno",
                               "corte_cintura",   "perfil_catalogado_corte"};
    for (const char* nome : programas) {
        SCOPED_TRACE(nome);
        TearDown();
        SetUp();
        executarPrograma(nome);
        if (HasFatalFailure()) return;
        compararComALeituraDoTexto();
    }
}

// Machine texts (a dwell, words of text, a code, letters that are words and
// letters in words) and an identification with such letters: each block is
// its words and its text, read as the text's reading reads it.
TEST_F(PercursosDoCL, BlocksWithAMachineTextAreReadAsTheirText) {
    for (const char* linha : {"ID, MIX I9 J2 GO", "P1 = X0, Y0", "PF1, PFRET, B100, H50, P1", "BLANK, W1000, H500, DP5",
                              "TOOL, D2, LASER", "BM, G04 X2", "CUT1 = PF1", "BM, CHECK NOW", "BM, M08",
                              "BM, GO HOME X5", "BM, X7 Y8 G1", "CUT2 = PF1, OFF1"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    compararComALeituraDoTexto();
}

// A block with a word its mask cannot hold (X123400 is written as X23400)
// reaches the paths as its text: the move goes where that text, which a
// machine would read, puts it, as in the program in memory the simulations
// read; and the word is named, once for each walk.
TEST_F(PercursosDoCL, AWordItsMaskCannotHoldMovesWhereItsTextSays) {
    // The boxes are answered by the script: a test before may have left it off.
    plataforma::roteiro::ativar();
    for (const char* linha : {"P1 = X123400, Y0", "PF1, PFRET, B100, H50, P1", "BLANK, W200000, H500, DP5",
                              "TOOL, D2, LASER", "CUT1 = PF1"})
        ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
    estadoCorte.chaveNoFerramenta = "t1";
    const size_t antes = caixas();
    montarPercursosDoCL();
    EXPECT_EQ(caixas(), antes + 1);
    EXPECT_EQ(ultimoErro.numeroErro, (CodigoMensagem{51, 1}));
    // The ends of the moves: some at the kept digits' abscissa, none where
    // the word's own value would have put them.
    const auto abscissas = [](const std::vector<PercursoFerramenta>& registros) {
        std::set<double> xs;
        for (const PercursoFerramenta& p : registros)
            for (int32_t k = 0; k < p.numElementos(); ++k) {
                const Elemento e = p.elemento(static_cast<size_t>(k));
                if (e.tipo != tipoReta && e.tipo != 4) continue;
                // The end of a line element from its form (see test_leitor_iso.cpp).
                xs.insert(std::round(e.fim * e.y + e.raio * e.x));
            }
        return xs;
    };
    const std::vector<PercursoFerramenta> doCL = estadoSaidaNC.percursos;
    const std::set<double> xs = abscissas(doCL);
    EXPECT_EQ(xs.count(23400), 1u);
    EXPECT_EQ(xs.count(123400), 0u);
    EXPECT_EQ(xs.count(23500), 1u);  // the far side of the rectangle, 100 on
    // The program in memory holds the same text, and its paths are the same.
    estadoSaidaNC.linhasISO[0].linhasEmUso = 0;
    gerarProgramaISO(DestinoISO::listagem);
    EXPECT_EQ(caixas(), antes + 2);
    lerProgramaISOEmMemoria();
    ASSERT_EQ(doCL.size(), estadoSaidaNC.percursos.size());
    for (size_t r = 0; r < doCL.size(); ++r) {
        const Perfil a = doCL[r].perfil(), b = estadoSaidaNC.percursos[r].perfil();
        ASSERT_EQ(a.elementosAtivos, b.elementosAtivos) << "record " << r;
        for (size_t k = 0; k < a.elementos.size(); ++k)
            compararElementos(a.elementos[k], b.elementos[k], "record " + std::to_string(r) + " element " + std::to_string(k));
    }
}

// A tool line makes no move, read from the text or handed over as its
// values: it sets the tool (its radius on the moves after it, its feed in the
// time) and nothing else. The second tool line stands after a comment, inside
// a path the plot and the path browser show.
TEST_F(PercursosDoCL, AToolLineMakesNoMove) {
    executarPrograma("fim_cl");  // a laser of D2, then a plasma of D1.5
    estadoCorte.chaveNoFerramenta = "t1";
    montarPercursosDoCL();
    std::vector<Perfil> doCL;
    for (const PercursoFerramenta& p : estadoSaidaNC.percursos) doCL.push_back(p.perfil());
    estadoSaidaNC.linhasISO[0].linhasEmUso = 0;
    gerarProgramaISO(DestinoISO::listagem);
    lerProgramaISOEmMemoria();
    int32_t vaziosTexto = 0, movimentosTexto = 0, movimentosCL = 0;
    for (const PercursoFerramenta& p : estadoSaidaNC.percursos)
        for (int32_t k = 0; k < p.numElementos(); ++k) {
            ++movimentosTexto;
            if (ehMovimentoDaLinhaFerramenta(p.elemento(static_cast<size_t>(k)))) {
                ++vaziosTexto;
                EXPECT_EQ(p.elemento(static_cast<size_t>(k)).tipo, tipoVazio);
            }
        }
    EXPECT_EQ(vaziosTexto, 0);
    // The radii the moves carry: half of each tool's diameter.
    std::set<double> raios;
    for (const Perfil& p : doCL)
        for (int32_t k = 0; k < p.elementosAtivos; ++k) {
            const Elemento& e = p.elementos[static_cast<size_t>(k)];
            ++movimentosCL;
            if (e.tipo != tipoVazio) raios.insert(e.xMin);
        }
    EXPECT_EQ(movimentosCL, movimentosTexto);
    EXPECT_EQ(raios, (std::set<double>{0.75, 1}));
}

// The sketch's refresh makes the paths from new CL output only, writes no
// program in memory, and leaves the simulations' refresh to make it then.
TEST_F(PercursosDoCL, TheSketchsRefreshLeavesTheProgramInMemoryToTheSimulations) {
    executarPrograma("fim_pecas_furos");
    estadoCorte.chaveNoFerramenta = "t1";
    ASSERT_TRUE(estadoCorte.saidaCLAberta);

    atualizarPercursos();
    EXPECT_FALSE(estadoCorte.saidaCLAberta);
    EXPECT_TRUE(estadoSaidaNC.linhasISODesatualizadas);
    EXPECT_EQ(estadoSaidaNC.linhasISO[0].linhasEmUso, 0);
    ASSERT_EQ(estadoSaidaNC.numPercursos(), 1);
    ASSERT_GT(estadoSaidaNC.percursos[1].numElementos(), 0);

    // Without new CL output a refresh changes nothing.
    estadoSaidaNC.percursos[1].chave = "kept";
    atualizarPercursos();
    EXPECT_EQ(estadoSaidaNC.percursos[1].chave, "kept");

    // The simulations' refresh makes the program, once.
    lerPercursoISO();
    EXPECT_GT(estadoSaidaNC.linhasISO[0].linhasEmUso, 0);
    EXPECT_FALSE(estadoSaidaNC.linhasISODesatualizadas);
    EXPECT_EQ(estadoSaidaNC.percursos[1].chave, "t1");
    const int32_t linhas = estadoSaidaNC.linhasISO[0].linhasEmUso;
    estadoSaidaNC.linhasISO[0].definirTexto(0, "changed");
    lerPercursoISO();
    EXPECT_EQ(estadoSaidaNC.linhasISO[0].linhasEmUso, linhas);
    EXPECT_EQ(estadoSaidaNC.linhasISO[0].texto(0), "changed");

    // New CL output: the sketch's refresh makes the paths again.
    ASSERT_EQ(executarLinha("CUT1 = PF3, OFF1, RGT", ModoLinha::executar), 0);
    ASSERT_TRUE(estadoCorte.saidaCLAberta);
    atualizarPercursos();
    EXPECT_EQ(estadoSaidaNC.percursos[1].chave, "t1");
    EXPECT_TRUE(estadoSaidaNC.linhasISODesatualizadas);
}

// Without CL content the refresh gives the empty record 0 and no time, as
// reading an empty program does, and the flag stays for the next output.
TEST_F(PercursosDoCL, WithoutCLContentThereIsOnlyTheEmptyRecord) {
    estadoSaidaNC.percursos.assign(3, PercursoFerramenta{});
    estadoSaidaNC.tempoDeCorte = 5;
    estadoCorte.saidaCLAberta = true;
    atualizarPercursos();
    EXPECT_EQ(estadoSaidaNC.numPercursos(), 0);
    ASSERT_EQ(estadoSaidaNC.percursos.size(), 1u);
    EXPECT_EQ(estadoSaidaNC.percursos[0].numElementos(), 0);
    EXPECT_EQ(estadoSaidaNC.percursos[0].nome, "percurso");
    EXPECT_EQ(estadoSaidaNC.tempoDeCorte, 0);
    EXPECT_TRUE(estadoCorte.saidaCLAberta);
    EXPECT_FALSE(estadoSaidaNC.linhasISODesatualizadas);
}

}  // namespace

namespace {

// A big program's paths: the walk over its CL lines shows its progress and
// stops on a confirmed F10 like other long work; the CL stream stays open for
// later statements and what was made is a valid set of records.
TEST_F(PercursosDoCL, MakingTheSketchsPathsOfABigProgramShowsProgressAndStopsOnF10) {
    const EscopoInteracaoJanelas janelas;  // the stop key, pointer and progress as the windows feed them
    executarPrograma("fim_pecas_furos");
    // Every cut statement adds its tool and contour lines to the CL files.
    for (int k = 0; k < 300; ++k) ASSERT_EQ(executarLinha("CUT1 = -PF2, -PF5, PF1, -PF4, PF3, OFF1, RGT", ModoLinha::executar), 0);
    estadoCorte.chaveNoFerramenta = "t1";

    plataforma::roteiro::limpar();
    plataforma::roteiro::ativar();
    plataforma::roteiro::responderCaixa(plataforma::respostaSim);
    plataforma::definirTecla(plataforma::teclaF10, true);
    interpretador.executandoLinha = true;
    EXPECT_THROW(montarPercursosDoCL(), ErroInterrupcao);
    interpretador.executandoLinha = false;
    plataforma::soltarTodasTeclas();
    const auto registros = plataforma::roteiro::registros();
    // The script stays in force, as every test starts with it: a test run
    // after this one must not meet real boxes.
    plataforma::roteiro::limpar();
    estadoParada = EstadoParada{};
    // The display was taken, the stop question asked once, and the display
    // cleared.
    const plataforma::SuperficieProgresso& exibicao = plataforma::superficieProgresso();
    EXPECT_EQ(registros.size(), 1u);
    EXPECT_TRUE(exibicao.visivel());
    EXPECT_EQ(exibicao.texto(), "");
    const int32_t parados = estadoSaidaNC.numPercursos() < 0 ? 0 : estadoSaidaNC.percursos[static_cast<size_t>(estadoSaidaNC.numPercursos())].numElementos();

    // Without the key the same walk runs through and clears the display.
    montarPercursosDoCL();
    EXPECT_EQ(exibicao.texto(), "");
    EXPECT_EQ(exibicao.fracao(), 0);
    EXPECT_FALSE(progressoTravado);
    ASSERT_EQ(estadoSaidaNC.numPercursos(), 1);
    int32_t movimentos = 0;
    for (const PercursoFerramenta& p : estadoSaidaNC.percursos) movimentos += p.numElementos();
    // 301 cuts of five contours, more than the stopped walk made.
    EXPECT_GT(movimentos, 301 * 5);
    EXPECT_LT(parados, movimentos);
}

}  // namespace

// A path gives back every move bit for bit, whether its side and tool radius
// fit the compact record or the move has to be kept whole: sides other than
// -1, 0 and 1 (a negative zero, a half, not a number), more radii than the
// record indexes, texts of every length.
TEST(PercursoFerramentaCompacto, EveryMoveComesBackBitForBit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        double lado, raio;
        size_t tamanhoTexto;
    };
    const Caso casos[] = {{-1, 0.25, 12}, {0, 0.25, 0},  {1, 0.5, 30},    {-0.0, 0.25, 5},    {0.5, 0.25, 5},
                          {nan, 0.25, 5}, {1, -0.0, 5},  {1, nan, 5},     {0, 0.25, 65535},   {0, 0.25, 65536},
                          {-1, 1e300, 9}, {1, 0.25, 70000}};
    PercursoFerramenta p;
    p.definirNomes("(e", ",PFt)");
    std::vector<Elemento> dados;
    const auto mover = [&](double lado, double raio, size_t tamanhoTexto, int32_t k) {
        Elemento e;
        e.tipo = k % 2 ? tipoReta : tipoCirculo;
        e.marca = k % 4;
        e.marcaTrabalho = static_cast<char>('A' + k % 3);
        e.x = k * 0.1, e.y = -k * 0.3, e.raio = 3.5 + k, e.inicio = 0.7 * k, e.fim = 1.1 * k;
        e.xMin = raio, e.xMax = std::sqrt(0.5) * k, e.yMin = lado, e.yMax = -std::sqrt(0.5);
        e.definicao = std::string(tamanhoTexto, static_cast<char>('a' + k % 26));
        p.acrescentar(e);
        e.nome = "(e" + std::to_string(dados.size()) + ",PFt)";
        dados.push_back(e);
    };
    int32_t k = 0;
    for (const Caso& c : casos) mover(c.lado, c.raio, c.tamanhoTexto, ++k);
    // Far more radii than the record indexes: the later ones are kept whole.
    for (int32_t r = 0; r < 70000; ++r) mover(r % 3 - 1, 1.0 + r / 65536.0, r % 40, ++k);
    ASSERT_EQ(p.numElementos(), static_cast<int32_t>(dados.size()));
    for (size_t m = 0; m < dados.size(); ++m) {
        const Elemento lido = p.elemento(m);
        compararElementos(dados[m], lido, "move " + std::to_string(m));
        ASSERT_EQ(lido.definicao, dados[m].definicao) << m;
        if (HasFailure()) break;
    }
    EXPECT_EQ(p.elemento(dados.size()).tipo, Elemento{}.tipo);
}

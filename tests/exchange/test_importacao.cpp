// ISO program import, PFDXF polylines, DWG conversion through a stand-in
// converter, and the DET statement: statements and profiles stored from
// outside files, and damaged files refused whole.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "statements/exchange/conversao_dwg.h"
#include "support/arvore_teste.h"
#include "statements/exchange/detalhes.h"
#include "drawing/detalhes_cursor.h"
#include "windows/editor/editor_programa.h"
#include "statements/exchange/importacao_iso.h"
#include "statements/exchange/instrucao_dxf.h"
#include "statements/exchange/leitor_dxf.h"
#include "kernel/geometry/arvore_elementos.h"
#include "kernel/geometry/elementos.h"
#include "kernel/geometry/servicos_geometria.h"
#include "language/servicos_janelas.h"
#include "wiring/nova_sessao.h"
#include "wiring/sem_janelas.h"
#include "statements/exchange/perfil_dxf.h"
#include "kernel/nucleo/nucleo_pontos.h"
#include "texts/listas.h"
#include "language/interpretador.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "model/parametros_sistema.h"
#include "support/ambiente_teste.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "drawing/exibicao.h"
#include "drawing/transformacoes.h"
#include "support/codigos_teste.h"

namespace {

class Importacao : public ::testing::Test {
protected:
    SistemaTeste sistema{2};
    PastaTemporaria pasta;
    void TearDown() override {
        parametrosSistema.fatorUnidade = 1;
        programaConversorDWG.clear();
    }
    std::string gravar(const std::string& nome, const std::string& texto) {
        const std::string caminho = pasta / nome;
        std::ofstream(caminho, std::ios::binary) << texto;
        return caminho;
    }
};

// ISO text in, statements out (line and circle numbers left as "#").
struct CasoISO {
    const char* texto;
    bool incremental;
    std::vector<std::string> instrucoes;
};

TEST_F(Importacao, IsoLinesGiveTheseStatements) {
    const std::vector<CasoISO> casos = {
        {"G1 X0. Y0.\nX100.\nY50.\n", false,
         {"L# = X0, Y0, X100, Y 0", "L# = X100, Y0, X100, Y 50"}},
        // No decimal point after the first X: numbers in thousandths.
        {"G1 X0 Y0\nX100000\n", false, {"L# = X0, Y0, X100, Y 0"}},
        // Clockwise arc; the next line without G does nothing (modal reset).
        {"G1 X0. Y0.\nG2 X20. Y0. I10. J0.\nX30.\n", false, {"A#= (10, 0),R-10,A180,A0"}},
        {"G1 X0. Y0.\nG3 X20. Y0. I10. J0.\n", true, {"A#= (10, 0),R10,A-180,A0"}},
        {"G1 X5. Y0.\nG3 X20. Y0. I10. J0.\n", true, {"L# = X0, Y0, X5, Y 0", "A#= (15, 0),R5,A-180,A0"}},
        {"G1 X0. Y0.\nG3 X0. Y0. I10. J0.\n", false, {"C#= X10, Y0,R10"}},
        // A comment holds no words; U and V draw a second contour on layer 1.
        {"G1 X0. Y0. (X99 G2)\nG92 X0. Y0.\nG1 X10. U1. V2.\n", false,
         {"L# = X0, Y0, X10, Y 0", "LAYER1", "L# = X0, Y0, X11, Y 2"}},
        {"", false, {}},
    };
    for (const CasoISO& caso : casos) {
        SCOPED_TRACE(caso.texto);
        std::vector<std::string> instrucoes;
        int64_t linha = -1;
        ASSERT_TRUE(traduzirISO(caso.texto, "P.ISO", caso.incremental, instrucoes, linha));
        std::vector<std::string> esperado = {"'P.ISO"};
        esperado.insert(esperado.end(), caso.instrucoes.begin(), caso.instrucoes.end());
        EXPECT_EQ(instrucoes, esperado);
    }
}

TEST_F(Importacao, DamagedIsoTextIsRefusedWithItsLine) {
    const std::vector<std::pair<std::string, int64_t>> casos = {
        {"G1 X0. Y0.\nX1e300\nY" + std::string(40, '9') + "\n", 3},
        {"G1 X0. Y0.\nX5.\nY99999999999.\n", 3},
        {"G1 X0. Y0.\nG1 X\n", 2},
        {"G\n", 1},
        {"G1 X0. Y0.\nX1.\n" + std::string(1024 * 1024, 'N') + "\n", 3},
    };
    for (const auto& [texto, linhaEsperada] : casos) {
        SCOPED_TRACE(linhaEsperada);
        std::vector<std::string> instrucoes;
        int64_t linha = 0;
        EXPECT_FALSE(traduzirISO(texto, "P.ISO", false, instrucoes, linha));
        EXPECT_EQ(linha, linhaEsperada);
        EXPECT_TRUE(instrucoes.empty());
    }
    // Through the statement: reported, and nothing stored.
    const std::string arquivo = gravar("dano.iso", "G1 X0. Y0.\nX10.\nY100000000000.\n");
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(executarLinha("ISOPF \"" + arquivo + "\"", ModoLinha::executar), 2203);
    EXPECT_EQ(documentoAtual.numLinhas, 0);
    EXPECT_EQ(ultimoErro.numeroErro, 2203);
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(executarLinha("ISOPF \"" + (pasta / "nada.iso") + "\"", ModoLinha::executar), 744);
}

TEST_F(Importacao, IsoStatementStoresTheGeometry) {
    const std::string arquivo = gravar("peca.iso", "G1 X0. Y0.\nX100.\nG3 X100. Y0. I50. J0.\n");
    ASSERT_EQ(executarLinha("ISOPF \"" + arquivo + "\",Incre-1", ModoLinha::executar), 0);
    ASSERT_EQ(documentoAtual.numLinhas, 1);
    ASSERT_EQ(documentoAtual.numCirculos, 1);
    // Incremental centres: I50 from (100, 0) is x 150; back at the start, a full circle.
    const Elemento& c = documentoAtual.tabelaCirculos[1];
    EXPECT_DOUBLE_EQ(c.x, 150);
    EXPECT_DOUBLE_EQ(c.raio, 50);
}

// A file of several mebibytes, its lines ending in every way a system
// writes them and one of them holding a U word (so that the text is read a
// second time for the contour on layer 1): each move is stored once, in
// order, at the coordinates the file gives.
TEST_F(Importacao, ABigFileWithMixedLineEndsGivesEachMoveOnce) {
    const char* fins[] = {"\r\n", "\n\r", "\r", "\n"};
    const int movimentos = 3000;
    std::string texto;
    for (int k = 0; k < movimentos; ++k) {
        texto += "G1 X" + std::to_string(k) + ". Y" + std::to_string(k % 2) + ".";
        if (k == 1500) texto += " U1.";
        texto += " (" + std::string(1000, 'c') + ")";
        texto += fins[k % 4];
    }
    ASSERT_GT(texto.size(), 2u << 20);
    const std::string arquivo = gravar("grande.iso", texto);
    ASSERT_EQ(importarISO(arquivo, false), 0);
    // The first line only places the tool; the U word adds one line on layer 1.
    ASSERT_EQ(documentoAtual.numLinhas, movimentos);
    for (int k = 1; k < movimentos; ++k) {
        const Elemento& l = documentoAtual.tabelaLinhas[static_cast<size_t>(k)];
        Elemento inicio, fim;
        obterPontoDoElemento(1, l, inicio);
        obterPontoDoElemento(2, l, fim);
        ASSERT_NEAR(inicio.x, k - 1, 1e-9) << k;
        ASSERT_NEAR(inicio.y, (k - 1) % 2, 1e-9) << k;
        ASSERT_NEAR(fim.x, k, 1e-9) << k;
        ASSERT_NEAR(fim.y, k % 2, 1e-9) << k;
        ASSERT_EQ(l.layer, 0) << k;
    }
    EXPECT_EQ(documentoAtual.tabelaLinhas[static_cast<size_t>(movimentos)].layer, 1);
}

// A stored import writes the lines and arcs it read, each once, and not
// its own line as well: a rerun of the program (F5) then draws the file's
// geometry once, as the import did, and the program does not grow.
TEST_F(Importacao, StoredImportWritesTheProgramFileOnce) {
    const std::string arquivo = gravar("peca.iso", "G1 X0. Y0.\nX100.\nY50.\nG3 X100. Y50. I80. J50.\n");
    {
        // The road of the import command and of a typed line. The program
        // may hold earlier tests' lines: the import's are those from the
        // comment naming the file, which it writes first.
        ASSERT_EQ(executarLinha("ISOPF \"" + arquivo + "\"", ModoLinha::gravar), 0);
        const int32_t linhas = documentoAtual.numLinhas, circulos = documentoAtual.numCirculos;
        ASSERT_EQ(linhas, 2);
        ASSERT_EQ(circulos, 1);
        const Programa& guardado = documentoAtual.programa;
        std::string texto;
        bool depoisDoComentario = false;
        for (int32_t i = 1; i <= guardado.ultimaLinha; ++i) {
            const std::string linha = guardado.linhas[static_cast<size_t>(i)].texto;
            depoisDoComentario = depoisDoComentario || linha == "'" + arquivo;
            if (depoisDoComentario) texto += linha + "\r\n";
        }
        ASSERT_TRUE(depoisDoComentario);
        // The program file holds the lines, and no import statement.
        std::string escrito;
        ASSERT_TRUE(plataforma::lerArquivoTexto(plataforma::caminhoNativo(arquivosSessao().nomePROG), escrito));
        EXPECT_NE(escrito.find("L2 = X100, Y0, X100, Y 50"), std::string::npos) << escrito;
        EXPECT_EQ(escrito.find("ISOPF"), std::string::npos) << escrito;
        const std::string programa = gravar("importado.kvc", texto);
        for (const char* linha : {"L1 = X0, Y0, X100, Y 0", "L2 = X100, Y0, X100, Y 50"})
            EXPECT_NE(texto.find(linha), std::string::npos) << linha << "\n" << texto;
        EXPECT_EQ(texto.find("ISOPF"), std::string::npos) << texto;
        EXPECT_LT(texto.find("L1 = X0"), texto.find("L2 = X100"));
        EXPECT_EQ(texto.find("L2 = X100"), texto.rfind("L2 = X100"));
        // Run again, twice: the same elements, and the same program.
        for (int vez = 0; vez < 2; ++vez) {
            ASSERT_EQ(executarProgramaSemJanelas(programa), 0);
            EXPECT_EQ(documentoAtual.numLinhas, linhas);
            EXPECT_EQ(documentoAtual.numCirculos, circulos);
            std::string depois;
            ASSERT_TRUE(plataforma::lerArquivoTexto(programa, depois));
            EXPECT_EQ(depois, texto);
        }
    }
    // In a program line of its own the statement draws the file at every
    // run and stores nothing.
    const std::string programa = gravar("com_iso.kvc", "ISOPF \"" + arquivo + "\"\r\n");
    for (int vez = 0; vez < 2; ++vez) {
        ASSERT_EQ(executarProgramaSemJanelas(programa), 0);
        EXPECT_EQ(documentoAtual.numLinhas, 2);
        EXPECT_EQ(documentoAtual.numCirculos, 1);
    }
}

// A read-only program refuses the import whole: one message, before any
// line is made, instead of one refusal per imported line.
TEST_F(Importacao, ReadOnlyProgramRefusesTheImportOnce) {
    const std::string arquivo = gravar("peca.iso", "G1 X0. Y0.\nX100.\nY50.\nX0.\nY0.\n");
    editorPrograma().somenteLeitura = true;
    plataforma::roteiro::limpar();
    plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
    const CodigoMensagem resultado = importarISO(arquivo, false);
    editorPrograma().somenteLeitura = false;
    EXPECT_EQ(resultado, 607);
    EXPECT_EQ(ultimoErro.numeroErro, 607);
    EXPECT_EQ(plataforma::roteiro::registros().size(), 1u);
    EXPECT_EQ(documentoAtual.numLinhas, 0);
    plataforma::roteiro::limpar();
    // Writable: every line is made.
    ASSERT_EQ(importarISO(arquivo, false), 0);
    EXPECT_EQ(documentoAtual.numLinhas, 4);
}

// What an import leaves, as text: the editor's text with its colours and
// caret, the program file, the line records, the stored lines and circles,
// the layer state and the document tree's nodes in order.
std::string retratoDoPrograma(const plataforma::Arvore& arvore) {
    std::ostringstream s;
    s.precision(17);
    const plataforma::TextoRico& rtb = editorPrograma().rtb;
    s << rtb.codigoRtf() << "\ncaret " << rtb.selStart() << ' ' << rtb.selLength() << ' ' << rtb.selColor()
      << " modified " << editorPrograma().modificado << ' ' << editorPrograma().salvoSemMudanca << '\n';
    std::string arquivo;
    plataforma::lerArquivoBytes(plataforma::caminhoNativo(arquivosSessao().nomePROG), arquivo);
    s << "file " << arquivo << '\n';
    const Programa& programa = documentoAtual.programa;
    for (int32_t k = 1; k <= programa.ultimaLinha; ++k) {
        const RegistroLinha& l = programa.linhas[static_cast<size_t>(k)];
        s << k << ' ' << l.texto << " | " << l.chaveNo << " | " << programa.posicao(static_cast<size_t>(k)) << '\n';
    }
    for (const int32_t tipo : {tipoReta, tipoCirculo})
        for (int32_t k = 1; k <= maiorNumeroDeElementos(tipo); ++k) {
            const Elemento& e = tabelaDeElementos(tipo)[static_cast<size_t>(k)];
            s << e.nome << ' ' << e.definicao << ' ' << e.layer << ' ' << e.x << ' ' << e.y << ' ' << e.raio << ' '
              << e.inicio << ' ' << e.fim << '\n';
        }
    s << "layer " << documentoAtual.numeroLayerAtual << ' ' << documentoAtual.layersUsados << '\n';
    std::vector<int> pilha = arvore.filhos(-1);
    std::reverse(pilha.begin(), pilha.end());
    while (!pilha.empty()) {
        const int no = pilha.back();
        pilha.pop_back();
        s << arvore.chave(no) << ' ' << arvore.texto(no) << ' ' << arvore.imagem(no) << ' ' << arvore.tag(no) << ' '
          << arvore.marcado(no) << ' ' << arvore.pai(no) << '\n';
        std::vector<int> filhos = arvore.filhos(no);
        pilha.insert(pilha.end(), filhos.rbegin(), filhos.rend());
    }
    s << "selected " << arvore.selecionado() << " last " << chaveUltimoNo << '\n';
    return s.str();
}

// The import stores its statements in one go (the editor's text changed
// once, the file written once); the result is what storing them one by one
// through the interpreter leaves, in every respect: a failing statement, a
// line in another colour before it, arcs, a full circle and a second contour
// on layer 1 included.
TEST_F(Importacao, ImportingInOneGoLeavesWhatStatementByStatementLeaves) {
    const std::string iso = gravar("peca.iso",
                                   "G1 X0. Y0.\nX100.\nY50.\nG2 X120. Y70. I120. J50.\nG3 X120. Y70. I130. J70.\n"
                                   "G1 X120.0000001\nX0. Y70.\nG92 X0. Y0.\nG1 X10. U1. V2.\nY10. U0.5\nX0.\n");
    plataforma::Arvore arvore;
    usarArvoreDocumento(&arvore);
    plataforma::roteiro::responderSempre("caixa", {"caixa", plataforma::respostaOk, {}, {}});
    std::string retratos[2];
    size_t caixas[2] = {0, 0};
    for (int vez = 0; vez < 2; ++vez) {
        iniciarNovaSessao();
        arvore.limpar();
        for (const char* grupo : {"p", "l", "c", "pf", "cnj", "d", "v"}) arvore.adicionar("", grupo, grupo);
        documentoAtual.programa = Programa{};
        editorPrograma().rtb.definirTexto("");
        chaveUltimoNo.clear();
        layerDaUltimaLinha = 0;
        // A point, then a text statement (dark red; the comment after it keeps that colour).
        ASSERT_EQ(executarLinha("P1 = X1, Y1", ModoLinha::gravarComando), 0);
        ASSERT_EQ(executarLinha("RE, nota", ModoLinha::gravarComando), 0);
        const size_t caixasAntes = plataforma::roteiro::registros().size();
        if (vez == 0) {
            ASSERT_EQ(importarISO(iso, false), 0);
        } else {
            // Statement by statement, each stored and saved on its own.
            std::string texto;
            ASSERT_TRUE(plataforma::lerArquivoBytes(iso, texto));
            std::vector<std::string> instrucoes;
            int64_t danificada = 0;
            ASSERT_TRUE(traduzirISO(texto, iso, false, instrucoes, danificada));
            for (std::string& instrucao : instrucoes) {
                if (instrucao.size() > 1 && instrucao[1] == '#')
                    instrucao.replace(1, 1, std::to_string(obterPrimeiroIndiceLivre(instrucao[0] == 'L' ? tipoReta : tipoCirculo)));
                executarLinhaComposta(instrucao, ModoLinha::gravarComando);
            }
        }
        caixas[vez] = plataforma::roteiro::registros().size() - caixasAntes;
        retratos[vez] = retratoDoPrograma(arvore);
    }
    usarArvoreDocumento(nullptr);
    plataforma::roteiro::limpar();
    EXPECT_EQ(retratos[0], retratos[1]);
    EXPECT_EQ(caixas[0], caixas[1]);
    // The import did make all of it: lines on both layers, an arc and a full circle.
    EXPECT_NE(retratos[0].find("L8 "), std::string::npos) << retratos[0];
    // The move too short for the numbers written made a line statement that failed.
    EXPECT_GE(caixas[0], 1u);
    EXPECT_NE(retratos[0].find("C2 "), std::string::npos) << retratos[0];
    EXPECT_NE(retratos[0].find("LAYER1"), std::string::npos) << retratos[0];
}

// The four polyline cases: closed after CONTINUOUS, closed flag without a
// line type, two polylines, one vertex; and inch units ignored.
std::string polilinha(const std::vector<std::pair<double, double>>& vertices, bool continuo, int flags) {
    std::string t = "0\nPOLYLINE\n8\n0\n";
    if (continuo) t += "6\nCONTINUOUS\n";
    t += " 70\n" + std::to_string(flags) + "\n 0\n";
    for (const auto& [x, y] : vertices)
        t += "VERTEX\n 10\n" + std::to_string(x) + "\n 20\n" + std::to_string(y) + "\n 0\n";
    return t + "SEQEND\n";
}
std::string arquivoDXF(const std::string& corpo) { return "0\nSECTION\n2\nENTITIES\n" + corpo + "0\nENDSEC\n0\nEOF\n"; }

TEST_F(Importacao, PfdxfPolylineCases) {
    const std::vector<std::pair<double, double>> tri = {{0, 0}, {10, 0}, {10, 10}};
    struct Caso {
        const char* nome;
        std::string corpo;
        std::vector<int32_t> elementos;
    };
    const std::vector<Caso> casos = {
        {"closed after CONTINUOUS", polilinha(tri, true, 1), {4}},
        {"no CONTINUOUS: flags not read", polilinha(tri, false, 1), {3}},
        {"closed then open", polilinha(tri, true, 1) + polilinha({{20, 0}, {30, 5}}, false, 0), {4, 2}},
        {"one vertex", polilinha({{7, 8}}, true, 1), {1}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        SistemaTeste novo{2};
        parametrosSistema.fatorUnidade = 25.4;  // coordinates stay millimetres
        const std::string arquivo = gravar("pl.dxf", arquivoDXF(caso.corpo));
        ASSERT_EQ(lerPerfilDXF("PFDXF, \"" + arquivo + "\""), 0);
        ASSERT_EQ(documentoAtual.maiorNumeroPerfil, static_cast<int32_t>(caso.elementos.size()));
        for (size_t k = 0; k < caso.elementos.size(); ++k)
            EXPECT_EQ(documentoAtual.tabelaPerfis[k + 1].elementosAtivos, caso.elementos[k]);
        const Perfil& p = documentoAtual.tabelaPerfis[1];
        EXPECT_EQ(p.elementos[0].tipo, tipoPonto);
        if (caso.elementos[0] == 4) {
            Elemento fim;
            obterPontoDoElemento(2, p.elementos[3], fim);
            EXPECT_NEAR(fim.x, 0, 1e-9);
            EXPECT_NEAR(fim.y, 0, 1e-9);
            obterPontoDoElemento(2, p.elementos[2], fim);
            EXPECT_NEAR(fim.x, 10, 1e-9);
            EXPECT_NEAR(fim.y, 10, 1e-9);
        }
        parametrosSistema.fatorUnidade = 1;
    }
}

TEST_F(Importacao, PfdxfDamagedFileStoresNothingAndSaysWhere) {
    const std::vector<std::pair<std::string, std::string>> casos = {
        // A coordinate that is no number: line 16 holds it.
        {arquivoDXF(polilinha({{0, 0}}, true, 1) + polilinha({{1, 1}}, false, 0)).replace(
             arquivoDXF(polilinha({{0, 0}}, true, 1)).find("0.000000\n 20"), 8, "zero    "),
         "16"},
        {arquivoDXF(polilinha({{1e12, 0}}, false, 0)), "14"},
        // Truncated inside a polyline.
        {"0\nSECTION\n2\nENTITIES\n" + polilinha({{0, 0}, {1, 1}}, true, 1).substr(0, 40), "15"},
    };
    for (const auto& [texto, linha] : casos) {
        SCOPED_TRACE(linha);
        plataforma::roteiro::responderCaixa(1);
        const std::string arquivo = gravar("dano.dxf", texto);
        EXPECT_EQ(lerPerfilDXF("PFDXF, \"" + arquivo + "\""), 2203);
        EXPECT_EQ(documentoAtual.maiorNumeroPerfil, 0);
        EXPECT_EQ(ultimoErro.textoErro2, linha);
    }
    plataforma::roteiro::responderCaixa(1);
    EXPECT_EQ(lerPerfilDXF("PFDXF, \"" + gravar("vazio.dxf", arquivoDXF("")) + "\""), 1);
    EXPECT_EQ(ultimoErro.numeroErro, 144);
    EXPECT_EQ(lerPerfilDXF("PFDXF, sem aspas"), 0);
}

// A stand-in converter: a shell script given its body.
class ConversaoDWG : public Importacao {
protected:
    std::string conversor(const std::string& corpo) {
        const std::string caminho = pasta / "conversor.sh";
        std::ofstream(caminho) << "#!/bin/sh\n" << corpo << "\n";
        std::filesystem::permissions(caminho, std::filesystem::perms::owner_all);
        programaConversorDWG = caminho;
        plataforma::roteiro::responderSempre("processo", {});
        return caminho;
    }
    // The DWG path with a blank, as the converter must receive it.
    std::string dwg() { return gravar("a peca.dwg", "DWG"); }
};

TEST_F(ConversaoDWG, WaitEndsWithTheConverter) {
    // Writes an empty file first and its content late: the wait is for the
    // converter's end, not for the first file to appear.
    conversor("f=\"${1%.*}.DXF\"; : > \"$f\"; sleep 0.3; printf '0\\nEOF\\n' > \"$f\"; [ \"$2\" = DXF ]");
    std::string arquivo = "\"" + dwg() + "\"";
    ASSERT_TRUE(converterDWG(arquivo));
    EXPECT_EQ(arquivo, "\"" + (pasta / "a peca.DXF") + "\"");
    std::string texto;
    ASSERT_TRUE(plataforma::lerArquivoBytes(pasta / "a peca.DXF", texto));
    EXPECT_EQ(texto, "0\nEOF\n");
}

TEST_F(ConversaoDWG, FailuresAreSaid) {
    struct Caso {
        const char* nome;
        std::string corpo;
        float mensagem;
        int32_t limiteMs;
    };
    const std::vector<Caso> casos = {
        {"fails without a file", "exit 3", 150.2f, 10000},
        {"leaves an empty file", ": > \"${1%.*}.DXF\"", 150.2f, 10000},
        {"never ends", "exec sleep 30", 150.3f, 300},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        conversor(caso.corpo);
        std::filesystem::remove(pasta / "a peca.DXF");
        plataforma::roteiro::responderCaixa(1);
        std::string arquivo = dwg();
        const auto inicio = std::chrono::steady_clock::now();
        EXPECT_FALSE(converterDWG(arquivo, caso.limiteMs));
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
        EXPECT_EQ(arquivo, pasta / "a peca.dwg");
        EXPECT_NE(plataforma::roteiro::registros().back().texto.find(obterMensagemGeral(codigoDeTeste(caso.mensagem))), std::string::npos);
    }
    // An old DXF of the same name does not pass for this conversion's.
    conversor("exit 0");
    gravar("a peca.DXF", "0\nEOF\n");
    plataforma::roteiro::responderCaixa(1);
    std::string arquivo = dwg();
    EXPECT_FALSE(converterDWG(arquivo));
    // No converter set: said clearly.
    programaConversorDWG.clear();
    plataforma::roteiro::responderCaixa(1);
    EXPECT_FALSE(converterDWG(arquivo));
    EXPECT_NE(plataforma::roteiro::registros().back().texto.find("converter program installed by the user"),
              std::string::npos)
        << plataforma::roteiro::registros().back().texto;
}

TEST_F(Importacao, DetailViewStatement) {
    ASSERT_EQ(executarLinha("P1 = X10, Y10", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("P2 = X50, Y10", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("DET, P1, R5, P2, SCA3", ModoLinha::executar), 0);
    parametrosSistema.fatorUnidade = 25.4;
    ASSERT_EQ(executarLinha("DET, P2, R0.5, P1, SCA2", ModoLinha::executar), 0);
    parametrosSistema.fatorUnidade = 1;
    const Documento& d = documentoAtual;
    ASSERT_EQ(d.numDetalhes(), 2);
    EXPECT_EQ(d.detalhes[1].nome, "DET1");
    EXPECT_DOUBLE_EQ(d.detalhes[1].circulo.raio, 15);
    EXPECT_DOUBLE_EQ(d.detalhes[1].circulo.x, 50);
    EXPECT_DOUBLE_EQ(d.detalhes[1].ponto.x, 10);
    EXPECT_EQ(d.detalhes[2].nome, "DET2");
    EXPECT_DOUBLE_EQ(d.detalhes[2].circulo.raio, 25.4);
    for (const char* errada : {"DET, P1, R5, P9, SCA3", "DET, P1, R5, P2, XX3", "DET, P1, R5, P2"}) {
        SCOPED_TRACE(errada);
        plataforma::roteiro::responderCaixa(1);
        EXPECT_NE(executarLinha(errada, ModoLinha::executar), 0);
        EXPECT_EQ(d.numDetalhes(), 2);
    }
}

TEST_F(Importacao, DetailUnderAPoint) {
    ASSERT_EQ(executarLinha("P1 = X0, Y0", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("P2 = X100, Y0", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("P3 = X104, Y0", ModoLinha::executar), 0);
    ASSERT_EQ(executarLinha("DET, P1, R5, P2, SCA2", ModoLinha::executar), 0);   // inset r 10 at (100, 0)
    ASSERT_EQ(executarLinha("DET, P3, R1, P1, SCA1", ModoLinha::executar), 0);   // inset r 1 at (0, 0), region around (104, 0)
    const BotoesExibicao antes = botoesExibicao;
    const double tolerancia = toleranciaSelecao;
    botoesExibicao.detalhes = true;
    toleranciaSelecao = 0.5;
    struct Caso {
        double x, y;
        int32_t atravesDoInset;
        int32_t esperado;
    };
    for (const Caso& c : std::vector<Caso>{{100, 0, 0, -1},      // inside inset 1
                                           {110.4, 0, 0, -1},    // outside by less than the tolerance
                                           {110.6, 0, 0, 0},     // beyond it
                                           {3, 4, 0, 1},         // region of view 1 (r 5)
                                           {3, 4, 1, -1},        // the same, through an inset
                                           {0.5, 0, 0, 1},       // region of view 1 wins over inset of view 2
                                           {104.5, 0, 0, -1},    // inset of view 1 wins over region of view 2
                                           {50, 50, 0, 0}}) {
        detalheSobCursor = c.atravesDoInset;
        EXPECT_EQ(detalheNoPonto(c.x, c.y), c.esperado) << c.x << " " << c.y;
    }
    detalheSobCursor = 0;
    botoesExibicao.detalhes = false;
    EXPECT_EQ(detalheNoPonto(100, 0), 0);
    botoesExibicao = antes;
    toleranciaSelecao = tolerancia;
}

// An expanding read's temporary elements made ordinary take the lowest
// numbers no ordinary element holds, in the drawing's order: 3 points read
// into a document of 5 become points 6 to 8; 8 lines and 2 circles read into
// an empty document become L1 to L8 and C1, C2, each at its place, named by
// its keyword and number. The elements there before keep their numbers.
TEST_F(Importacao, TemporaryElementsOfAnExpandingReadTakeTheLowestFreeNumbers) {
    struct Caso {
        int pontosAntes, pontos, linhas, circulos;
    };
    for (const Caso& c : {Caso{5, 3, 0, 0}, Caso{0, 0, 8, 2}, Caso{2, 1, 3, 1}}) {
        SCOPED_TRACE(std::to_string(c.pontosAntes) + " " + std::to_string(c.linhas));
        iniciarNovaSessao();
        for (int k = 1; k <= c.pontosAntes; ++k)
            ASSERT_EQ(executarLinha("P" + std::to_string(k) + " = X" + std::to_string(k) + ", Y0", ModoLinha::executar), 0);
        std::string dxf = "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
        for (int k = 1; k <= c.pontos; ++k)
            dxf += "0\r\nPOINT\r\n8\r\n0\r\n10\r\n" + std::to_string(10 * k) + "\r\n20\r\n7\r\n";
        for (int k = 1; k <= c.linhas; ++k)
            dxf += "0\r\nLINE\r\n8\r\n0\r\n10\r\n" + std::to_string(k) + "\r\n20\r\n0\r\n11\r\n" + std::to_string(k) +
                   "\r\n21\r\n" + std::to_string(5 * k) + "\r\n";
        for (int k = 1; k <= c.circulos; ++k)
            dxf += "0\r\nCIRCLE\r\n8\r\n0\r\n10\r\n" + std::to_string(100 * k) + "\r\n20\r\n0\r\n40\r\n" + std::to_string(k) +
                   "\r\n";
        dxf += "0\r\nENDSEC\r\n0\r\nEOF\r\n";
        ASSERT_EQ(lerArquivoDXF(gravar("desenho.dxf", dxf), true, true, true), 0);
        EXPECT_EQ(promoverElementosTemporarios(false), c.pontos + c.linhas + c.circulos);
        const Documento& d = documentoAtual;
        for (int k = 1; k <= c.pontosAntes; ++k) EXPECT_DOUBLE_EQ(d.tabelaPontos.at(static_cast<size_t>(k)).x, k);
        for (int k = 1; k <= c.pontos; ++k) {
            const Elemento& e = d.tabelaPontos.at(static_cast<size_t>(c.pontosAntes + k));
            EXPECT_EQ(e.numero, c.pontosAntes + k);
            EXPECT_EQ(e.nome, "P" + std::to_string(c.pontosAntes + k));
            EXPECT_NE(e.marca, marcaManterNumero);
            EXPECT_DOUBLE_EQ(e.x, 10 * k);
            EXPECT_DOUBLE_EQ(e.y, 7);
        }
        for (int k = 1; k <= c.linhas; ++k) {
            const Elemento& e = d.tabelaLinhas.at(static_cast<size_t>(k));
            EXPECT_EQ(e.nome, "L" + std::to_string(k));
            EXPECT_NE(e.marca, marcaManterNumero);
            Elemento p1, p2;
            obterPontoDoElemento(1, e, p1);
            obterPontoDoElemento(2, e, p2);
            EXPECT_NEAR(p1.x, k, 1e-9);
            EXPECT_NEAR(p2.y, 5 * k, 1e-9);
        }
        for (int k = 1; k <= c.circulos; ++k) {
            const Elemento& e = d.tabelaCirculos.at(static_cast<size_t>(k));
            EXPECT_EQ(e.nome, "C" + std::to_string(k));
            EXPECT_DOUBLE_EQ(e.x, 100 * k);
            EXPECT_DOUBLE_EQ(std::fabs(e.raio), k);
        }
        // Nothing is left above the numbers taken.
        const auto acima = [](const TabelaElementos& t, int desde) {
            int n = 0;
            for (size_t i = static_cast<size_t>(desde) + 1; i < t.size(); ++i) n += t[i].numero != 0;
            return n;
        };
        EXPECT_EQ(acima(d.tabelaPontos, c.pontosAntes + c.pontos), 0);
        EXPECT_EQ(acima(d.tabelaLinhas, c.linhas), 0);
        EXPECT_EQ(acima(d.tabelaCirculos, c.circulos), 0);
    }
}

// Elements in file order group into chains wherever one does not start at
// the end of the one before; each chain is written as a comment line naming
// its elements' definitions up to their first comma, numbered on.
TEST_F(Importacao, ElementsInFileOrderGroupIntoChainsWrittenAsComments) {
    const char* linhas[] = {"L1, (0, 0), (10, 0)", "L2, (10, 0), (10, 10)", "L3, (50, 50), (60, 50)",
                            "C1, (60, 55), R5"};
    std::vector<ElementoAgrupado> lista;
    for (const char* l : linhas) {
        ASSERT_EQ(executarLinha(l, ModoLinha::executar), 0) << l;
        const bool circulo = l[0] == 'C';
        lista.push_back({obterElementoPLC(circulo ? 3 : 2, l[1] - '0', false), l});
    }
    // The circle starts at angle 0, at (65, 55): not where L3 ends.
    const int32_t antes = documentoAtual.programa.ultimaLinha;
    EXPECT_EQ(agruparElementosEmPerfis(7, lista, "pfDXF", true), 3);
    std::vector<std::string> escritas;
    for (int32_t i = antes + 1; i <= documentoAtual.programa.ultimaLinha; ++i)
        escritas.push_back(documentoAtual.programa.linhas[static_cast<size_t>(i)].texto);
    EXPECT_EQ(escritas, (std::vector<std::string>{"'PF7,L1,L2", "'PF8,L3", "'PF9,C1"}));
    // Stored as profiles instead: one per chain, each named as asked.
    const int32_t perfisAntes = documentoAtual.maiorNumeroPerfil;
    EXPECT_EQ(agruparElementosEmPerfis(0, lista, "pfDXF", false), 3);
    ASSERT_EQ(documentoAtual.maiorNumeroPerfil, perfisAntes + 3);
    EXPECT_EQ(documentoAtual.tabelaPerfis[static_cast<size_t>(perfisAntes + 1)].elementosAtivos, 2);
    EXPECT_EQ(documentoAtual.tabelaPerfis[static_cast<size_t>(perfisAntes + 1)].nome, "pfDXF");
}

}  // namespace

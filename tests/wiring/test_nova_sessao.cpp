// The new-session reset: the empty state it leaves, the work files it
// deletes, the log header, and that a second reset changes nothing.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "windows/app/main/estado_janela.h"
#include "language/interrupcao.h"
#include "windows/editor/arquivos_sistema.h"
#include "kernel/geometry/formatacao.h"
#include "kernel/nucleo/tolerancias.h"
#include "language/controle.h"
#include "language/interpretador.h"
#include "language/servicos_janelas.h"
#include "language/sistema.h"
#include "windows/editor/texto_programa.h"
#include "platform/arquivos.h"
#include "model/parametros_sistema.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "platform/arvore.h"
#include "statements/display/arvore_documento.h"
#include "wiring/inicializacao.h"

namespace {

// Everything the reset decides, written out so that two states compare.
std::string descreverEstado() {
    // Entry 0 of the profile, origin and block tables is read without a size check, so these three
    // must never be empty when this is called; the reset leaves that entry in place. Counts and
    // table sizes are written separately, because a count can return to zero while its table keeps
    // its old length. barrAtual has to stay the last field: the test of the start-up without
    // windows cuts it off at the last space.
    const Documento& d = documentoAtual;
    std::ostringstream s;
    s << d.programa.ultimaLinha << ' ' << d.programa.linhas.size() << ' ' << d.numPontos << ' ' << d.tabelaPontos.size()
      << ' ' << d.numLinhas << ' ' << d.tabelaLinhas.size() << ' ' << d.numCirculos << ' ' << d.tabelaCirculos.size()
      << ' ' << d.maiorNumeroPerfil << ' ' << d.tabelaPerfis.size() << ' ' << d.tabelaPerfis[0].elementosAtivos << ' '
      << d.tabelaPerfis[0].elementos.size() << ' ' << d.tabelaPoligonosPerfis.size() << ' ' << d.maiorNumeroConjunto
      << ' ' << d.tabelaConjuntos.size() << ' ' << d.numPecas() << ' ' << d.tabelaPecas.size() << ' ' << d.numTextos()
      << ' ' << d.tabelaTextos.size() << ' ' << d.maiorNumeroCota << ' ' << d.tabelaCotas.size() << ' '
      << d.numDetalhes() << ' ' << d.detalhes.size() << ' ' << d.posicoesColocacoes.size() << " | "
      << d.maiorNumeroOrigem << ' ' << d.origemAtual << ' ' << d.tabelaOrigens.size() << ' ' << d.tabelaOrigens[0].tipo
      << ' ' << d.tabelaOrigens[0].x << ' ' << d.tabelaOrigens[0].y << ' ' << d.tabelaOrigens[0].inicio << ' '
      << d.tabelaOrigens[0].nome << " | " << d.numeroLayerAtual << ' ' << d.layersVisiveis << ' ' << d.layersUsados
      << ' ' << d.layersSelecionaveis << " | " << casasDecimais << ' ' << interpretador.numeroLinhaAtual << ' '
      << linhaCorrente.linhaDefinicao << ' ' << interpretador.comandoAtual << ' ' << profundidadeBlocos << ' '
      << pilhaBlocos.size() << ' ' << pilhaBlocos[0].ativo << ' ' << profundidadeSaltoSE << ' '
      << interpretador.separadorGravado << ' ' << redesenharAposLinha << ' ' << interpretador.executandoSubprograma
      << ' ' << logAtivo << " | " << parametrosSistema.fatorUnidade << ' ' << parametrosSistema.fatorRaioDiametro << ' '
      << parametrosSistema.passoGradeX << ' ' << parametrosSistema.passoGradeY << ' ' << toleranciaCalculo << ' '
      << estadoParada.abortado << estadoParada.jaPerguntou << ' ' << estadoJanela().barrAtual;
    return s.str();
}

// The reset's state after a session that left something in every part.
void sujarSessao(const SistemaTeste& sistema) {
    // Each value here must differ from what the reset leaves, or a reset that forgot the field
    // would still compare equal. barrAtual is not touched, so a test that needs it changed sets it
    // itself.
    Documento& d = documentoAtual;
    d.programa.ultimaLinha = 2;
    // More entries than the last line number needs, 40 against 2, as with the 1025 points for a
    // count of 3 below: the reset has to shrink the tables and not only zero the counts.
    d.programa.linhas.resize(40);
    d.numPontos = 3;
    d.tabelaPontos.resize(1025);
    d.maiorNumeroPerfil = 1;
    d.tabelaPerfis.resize(2);
    d.maiorNumeroOrigem = 2;
    d.origemAtual = 2;
    d.tabelaOrigens.resize(3);
    d.numeroLayerAtual = 4;
    // A mask of the five low bits, 0x1F = 31, where the reset leaves 1; 0x10 below is bit 4 alone.
    d.layersVisiveis = 0x1F;
    d.layersUsados = 0x10;
    d.layersSelecionaveis = 3;
    casasDecimais = 5;
    interpretador.numeroLinhaAtual = linhaCorrente.linhaDefinicao = 2;
    interpretador.comandoAtual = "CUT";
    // Pushed on top of the entry already there, so that pilhaBlocos[0] stays readable and the size
    // shows whether the stack was cut back.
    pilhaBlocos.push_back({2, 0});
    profundidadeBlocos = 1;
    profundidadeSaltoSE = 2;
    interpretador.separadorGravado = true;
    redesenharAposLinha = false;
    interpretador.executandoSubprograma = true;
    logAtivo = true;
    parametrosSistema.fatorUnidade = 25.4;
    parametrosSistema.fatorRaioDiametro = 0.5;
    parametrosSistema.passoGradeX = parametrosSistema.passoGradeY = 5;
    toleranciaCalculo = 1;
    estadoParada.abortado = estadoParada.jaPerguntou = true;
    // Both work files get some content, so that an emptied file and a deleted one can be told from
    // files left alone.
    escreverArquivo(sistema.arquivoNaPasta(3, "CONJUNTO"), "sets");
    escreverArquivo(sistema.arquivoNaPasta(3, "RecordConj"), "index");
}

}  // namespace

TEST(NovaSessao, LeavesTheEmptyProgramState) {
    SistemaTeste sistema;
    const std::string inicial = descreverEstado();
    // Set here and not in sujarSessao: descreverEstado leaves it out, since the reset must not
    // change it.
    parametrosSistema.toleranciaGeometrica = 0.05;
    sujarSessao(sistema);
    iniciarNovaSessao();

    const Documento& d = documentoAtual;
    EXPECT_EQ(d.programa.ultimaLinha, 0);
    // An empty table still holds its entry 0, so its size is 1 and not 0: the 40 lines and 1025
    // points go down to one each.
    EXPECT_EQ(d.programa.linhas.size(), 1u);
    EXPECT_EQ(d.tabelaPontos.size(), 1u);
    EXPECT_EQ(d.tabelaOrigens.size(), 1u);
    EXPECT_EQ(d.tabelaOrigens[0].nome, "(X0,Y0,A0)");
    EXPECT_EQ(d.tabelaOrigens[0].tipo, tipoPonto);
    EXPECT_EQ(d.origemAtual, 0);
    EXPECT_EQ(d.layersVisiveis, 1);
    EXPECT_EQ(d.layersUsados, 0);
    // As a mask, -1 has every bit set, against the single bit of layersVisiveis.
    EXPECT_EQ(d.layersSelecionaveis, -1);
    EXPECT_EQ(parametrosSistema.fatorUnidade, 1);
    EXPECT_EQ(parametrosSistema.passoGradeX, 10);
    EXPECT_EQ(toleranciaCalculo, 0.0001);
    EXPECT_EQ(parametrosSistema.toleranciaGeometrica, 0.05);  // kept across resets
    EXPECT_EQ(estadoJanela().barrAtual, 11);
    EXPECT_EQ(descreverEstado(), inicial);  // the same as the first reset at start-up

    // The point-set work file of the last session is gone: the set-up made a
    // new, empty one.
    std::string conjunto = "old";
    // The string starts as "old", so a read that succeeded without filling it would fail the next
    // check. The file itself must exist, though empty.
    ASSERT_TRUE(plataforma::lerArquivoBytes(sistema.arquivoNaPasta(3, "CONJUNTO"), conjunto));
    EXPECT_EQ(conjunto, "");
    EXPECT_FALSE(plataforma::existeArquivo(sistema.arquivoNaPasta(3, "RecordConj")));

    // The log is emptied and starts with its header; logging is off.
    const std::string log = lerArquivo(plataforma::caminhoNativo(arquivoLog));
    // regex_match has to cover the whole text, so anything left from an earlier log fails. The dot
    // does not match a line break, which keeps the name on the first of the three lines; the date
    // and the time with its 43 hyphens follow.
    EXPECT_TRUE(std::regex_match(log, std::regex("Orvane - .*NoName\\.kvc\r\n\\d\\d-\\d\\d-\\d{4}\r\n\\d\\d:\\d\\d:\\d\\d: -{43}\r\n")))
        << log;
    EXPECT_FALSE(logAtivo);
}

TEST(NovaSessao, PortugueseOriginNameAndProgramNameInTheLogHeader) {
    SistemaTeste sistema(0);
    // Must come before the reset, which writes the name into the header.
    arquivosSessao().nomePROG = "/orvane/PROG/PECA.kvc";
    iniciarNovaSessao();
    EXPECT_EQ(documentoAtual.tabelaOrigens[0].nome, "(X0,Y0,A0)");
    const auto linhas = plataforma::separarLinhas(lerArquivo(plataforma::caminhoNativo(arquivoLog)));
    // The text ends in a line break, and separarLinhas gives no empty fourth line for it.
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0], "Orvane - /orvane/PROG/PECA.kvc");
}

TEST(NovaSessao, TwiceIsTheSameAsOnce) {
    SistemaTeste sistema;
    sujarSessao(sistema);
    iniciarNovaSessao();
    const std::string umaVez = descreverEstado();
    // This reset starts from what the first one left, with RecordConj already deleted, so it must
    // also cope with a file that is not there.
    iniciarNovaSessao();
    EXPECT_EQ(descreverEstado(), umaVez);
}

TEST(NovaSessao, KeepsTheUndoList) {
    SistemaTeste sistema;
    linhasDesfeitas = {"P1, X1"};
    iniciarNovaSessao();
    EXPECT_EQ(linhasDesfeitas, (std::vector<std::string>{"P1, X1"}));
    // Emptied by hand, as the reset does not do it; this also keeps the entry from reaching later
    // tests.
    linhasDesfeitas.clear();
    iniciarNovaSessao();
    EXPECT_TRUE(linhasDesfeitas.empty());
}

// The start-up without windows: its reset leaves the same empty program as
// the desktop's, starts the run's own document tree again instead of the
// main window's, and names the untitled program as the editor does.
TEST(NovaSessao, WithoutWindowsTheSameStateAndTheRunsOwnTree) {
    SistemaTeste sistema;
    const std::string comJanelas = descreverEstado();
    const std::string semNome = arquivosSessao().nomePROG;
    plataforma::Arvore arvore;
    // A marker node: its absence after the reset shows that the tree was started again and not
    // just added to.
    arvore.adicionar("", "x", "X");
    inicializarSistemaSemJanelas();
    EXPECT_EQ(descreverEstado(), comJanelas);
    EXPECT_EQ(nomesSessaoSemJanelas.programa, semNome);
    EXPECT_EQ(servicosJanelas::nomePrograma(), semNome);

    // The global points to a local tree, so it is set back to null right after the reset, before
    // any check and before the tree goes out of scope.
    arvoreDocumento = &arvore;
    estadoJanela().barrAtual = 3;
    sujarSessao(sistema);
    iniciarNovaSessao();
    arvoreDocumento = nullptr;
    // Compares all but the last field, barrAtual, which differs here on purpose: "... 11" and "...
    // 3" are both cut before the number. The cut position from comJanelas serves for both strings,
    // because a difference in length before it would show as a difference in the text.
    EXPECT_EQ(descreverEstado().substr(0, comJanelas.rfind(' ')), comJanelas.substr(0, comJanelas.rfind(' ')));
    EXPECT_EQ(estadoJanela().barrAtual, 3);  // the main window's part did not run
    EXPECT_FALSE(arvore.existe("x"));
    for (const char* no : {"geo", "pf", "layer0", "layer1", "tec"}) EXPECT_TRUE(arvore.existe(no)) << no;
    // The desktop's connections again for whoever comes next.
    inicializarSistema();
}

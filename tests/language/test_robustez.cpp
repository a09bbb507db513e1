// Robustness of the command language against hostile and malformed input:
// random lines from the language's pieces and random bytes go through the
// tokenizer, the evaluator, the ranges, the functions, the bracket lines, the
// line interpreter, the program loader and run, the number readers and the
// system INI reader. Every call must return, a failure must be reported, and
// the model tables must stay consistent. Fixed seeds; see robustez_gerador.h.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "windows/editor/arquivos_sistema.h"
#include "support/tabelas_teste.h"
#include "windows/editor/editor_programa.h"
#include "kernel/geometry/formatacao.h"
#include "language/variaveis.h"
#include "vocabulary/celulas_palavras.h"
#include "windows/editor/execucao_programa.h"
#include "language/expressoes.h"
#include "language/funcoes_formula.h"
#include "language/interpretador.h"
#include "language/intervalos.h"
#include "language/linha.h"
#include "platform/widgets/aplicacao.h"
#include "platform/arquivos.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "platform/texto_rico.h"
#include "robustez_gerador.h"
#include "support/ambiente_teste.h"
#include "support/sistema_teste.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/texto.h"
#include "statements/technology/arquivos_trabalho.h"
#include "language/leitura_valores.h"

using namespace plataforma;
using robustez::Gerador;

namespace {

// Every modal window of the system answered alike: boxes with OK, the editor
// of a failing run closed unchanged, the calculator, file and text windows
// cancelled.
void responderTudo() {
    // These are standing answers, not a counted script, because nobody knows beforehand how many
    // windows a random line opens. The fixture's TearDown clears them again with roteiro::limpar.
    roteiro::responderSempre("caixa", {"caixa", respostaOk, {}, {}});
    roteiro::responderSempre("editor", {"editor", passoEditorFechar, {}, {}});
    roteiro::responderSempre("calculadora", {"calculadora", 0, {}, {}});
    roteiro::responderSempre("arquivo", {"arquivo", 0, {}, {}});
    roteiro::responderSempre("texto", {"texto", 0, {}, {}});
}

// The element tables and the variable table are consistent: every slot holds
// no element or the element of its own number, and every count stays within
// its table.
void verificarTabelas(const std::string& entrada) {
    // A failed ASSERT returns only from this helper, so the loop of the calling test goes on. That
    // is why each message carries entrada: it names the input after which the tables went wrong.
    const Documento& d = documentoAtual;
    // The origins are a plain list: taken as a table for the same checks.
    const TabelaElementos origens(d.tabelaOrigens);
    const struct {
        const TabelaElementos* tabela;
        int32_t quantidade;
        const char* nome;
    } tabelas[] = {{&d.tabelaPontos, d.numPontos, "points"},
                   {&d.tabelaLinhas, d.numLinhas, "lines"},
                   {&d.tabelaCirculos, d.numCirculos, "circles"},
                   {&origens, d.maiorNumeroOrigem, "origins"}};
    // The index loop runs over the whole table and not just up to quantidade, so slots past the
    // count and empty slots must be consistent and finite too.
    for (const auto& t : tabelas) {
        ASSERT_GE(t.quantidade, 0) << t.nome << " after <<" << entrada << ">>";
        // The count is also the highest index in use, and slot 0 takes up room. A count of 5
        // therefore needs a table of at least 6 slots, and equality would already put index 5 past
        // the end.
        ASSERT_LT(t.quantidade, static_cast<int32_t>(t.tabela->size())) << t.nome << " after <<" << entrada << ">>";
        for (size_t i = 0; i < t.tabela->size(); ++i) {
            const Elemento& e = (*t.tabela)[i];
            // Number 0 marks an empty slot. Otherwise index and number must agree: slot 3 may hold
            // element 3 or nothing, never element 4.
            ASSERT_TRUE(e.numero == 0 || e.numero == static_cast<int32_t>(i))
                << t.nome << " slot " << i << " holds " << e.numero << " after <<" << entrada << ">>";
            ASSERT_TRUE(std::isfinite(e.x) && std::isfinite(e.y) && std::isfinite(e.raio))
                << t.nome << " slot " << i << " after <<" << entrada << ">>";
        }
    }
    ASSERT_GE(d.numVariaveis(), 0);
    ASSERT_LT(d.numVariaveis(), static_cast<int32_t>(d.tabelaVariaveis.size())) << "after <<" << entrada << ">>";
    // Variables are numbered from 1. The first entry of valores is the name and the values follow
    // it, so [Z] = 7 is kept as "Z", "7"; a variable with an empty list or an empty name could not
    // be found again.
    for (int32_t v = 1; v <= d.numVariaveis(); ++v) {
        ASSERT_FALSE(d.tabelaVariaveis[v].valores.empty()) << "variable " << v << " after <<" << entrada << ">>";
        ASSERT_FALSE(d.tabelaVariaveis[v].valores[0].empty()) << "variable " << v << " after <<" << entrada << ">>";
    }
    // Index 0 of linhas is unused, so a program whose last line is 5 needs at least 6 records.
    ASSERT_LE(d.programa.ultimaLinha + 1, static_cast<int32_t>(d.programa.linhas.size()));
}

// The numeric texts the evaluator writes never carry infinity or NaN.
bool semInfinito(const std::string& texto) {
    // Upper case first, so that "inf" and "Inf" are found as well. The search also hits names or
    // quoted texts that merely contain these letters, which is why the callers test the input with
    // the same function before they blame the result.
    const std::string m = maiusculas(texto);
    return m.find("INF") == std::string::npos && m.find("NAN") == std::string::npos;
}

// Fixture of the command language tests. SetUp gives documentoAtual three variables and a small
// geometry for random lines to refer to; the tests then change that shared document through their
// calls, and verificarTabelas checks it after single inputs or whole batches.
class Robustez : public ::testing::Test {
protected:
    void SetUp() override {
        // The answers come before the first executed line, so that a window opened during SetUp
        // itself would already find one.
        responderTudo();
        // A few stored objects the random lines may name.
        for (const char* linha : {"[A] = 1", "[B] = 2, 3, 4", "[N] = 5"}) ASSERT_EQ(executarLinha(linha, ModoLinha::executar), 0) << linha;
        // Points 1 to 5, lines 1 to 3, circles 1 and 2, a profile and a set.
        Documento& d = documentoAtual;
        auto elemento = [](int32_t tipo, int32_t numero) {
            Elemento e;
            e.tipo = tipo;
            e.numero = numero;
            e.x = numero;
            e.y = tipo == tipoReta ? 1 : numero;  // a line: direction (0, 1)
            e.raio = tipo == 3 ? numero : 0;
            e.inicio = 0;
            e.fim = tipo == tipoReta ? 10 : 3;
            return e;
        };
        // push_back must land element i in slot i, so each table has to hold slot 0 and nothing
        // else at this moment. A leftover element would shift the numbers and fail the slot check
        // of verificarTabelas.
        for (int32_t i = 1; i <= 5; ++i) d.tabelaPontos.push_back(elemento(tipoPonto, i));
        for (int32_t i = 1; i <= 3; ++i) d.tabelaLinhas.push_back(elemento(tipoReta, i));
        for (int32_t i = 1; i <= 2; ++i) d.tabelaCirculos.push_back(elemento(tipoCirculo, i));
        // The counts are fields of their own that adding to the tables does not update here. They
        // must match the loops above, or the new elements would lie beyond the stated count.
        d.numPontos = 5;
        d.numLinhas = 3;
        d.numCirculos = 2;
        guardarPerfilTeste(1, {elemento(tipoPonto, 1), elemento(tipoReta, 1), elemento(tipoCirculo, 2)});
        guardarConjuntoTeste(1, {elemento(tipoPonto, 3), elemento(tipoPonto, 4)});
    }
    void TearDown() override { roteiro::limpar(); }

    SistemaTeste sistema;
    // Each test hands over the name of the call and its input before making the call, so both are
    // known even if the call never comes back.
    robustez::Vigia vigia;
};

}  // namespace

TEST_F(Robustez, TokenizerReportsEveryFailureAndReadsOnlyFiniteValues) {
    for (uint32_t semente : {1u, 2u, 3u}) {
        Gerador g(semente);
        for (int i = 0; i < robustez::iteracoes(1500); ++i) {
            LinhaPrograma linha;
            linha.texto = g.linha();
            vigia.inicio("analisarLinha", linha.texto);
            // The error record is global and keeps its last failure. Without clearing it, the
            // number of an earlier error would hide a call that fails silently.
            limparErro(linha.texto);
            const int32_t r = analisarLinha(linha, true);
            if (r != 0) {
                EXPECT_NE(ultimoErro.numeroErro, 0) << "silent failure " << r << " of <<" << linha.texto << ">>";
                // After a failure nothing is claimed about the tokens, so only lines that were
                // read reach the checks below.
                continue;
            }
            ASSERT_GE(linha.tokensEmUso, 1);
            // Tokens count from 1 and index 0 is spare: 3 tokens in use need at least 4 entries,
            // which also keeps the loop below within the vector.
            ASSERT_GE(static_cast<int32_t>(linha.tokens.size()), linha.tokensEmUso + 1);
            for (int32_t k = 1; k <= linha.tokensEmUso; ++k)
                EXPECT_TRUE(std::isfinite(linha.tokens[k].valor)) << k << " of <<" << linha.texto << ">>";
        }
        verificarTabelas("tokenizer");
    }
}

TEST_F(Robustez, EvaluatorReportsEveryFailureAndWritesOnlyFiniteNumbers) {
    for (uint32_t semente : {11u, 12u, 13u}) {
        Gerador g(semente);
        for (int i = 0; i < robustez::iteracoes(3000); ++i) {
            // The second chance is drawn only when the first one misses, so nested parentheses are
            // taken from the inputs that are not already whole lines; the remaining inputs are
            // expressions.
            std::string texto = g.chance(10) ? g.linha() : g.chance(5) ? g.parentesesAninhados() : g.expressao();
            const std::string antes = texto;
            vigia.inicio("avaliarExpressao", texto);
            limparErro(texto);
            const CodigoMensagem r = avaliarExpressao(texto, true);
            if (r != 0) {
                EXPECT_NE(ultimoErro.numeroErro, 0) << "silent failure " << r << " of <<" << antes << ">>";
                // The evaluator writes its result over its argument, so a caller can report or
                // retry the original only if a failure leaves it untouched.
                EXPECT_EQ(texto, antes) << "a failing evaluation changed its text";
            } else {
                // INF or NAN in the result counts against the evaluator only when the input had
                // neither. A quoted text holding such letters may pass through as it is.
                EXPECT_TRUE(semInfinito(texto) || !semInfinito(antes)) << "<<" << antes << ">> gave <<" << texto << ">>";
            }
            vigia.inicio("verificarParenteses", antes);
            // The answer is ignored on purpose: for arbitrary text the check only has to return.
            verificarParenteses(antes);
        }
        verificarTabelas("evaluator");
        // Evaluating reads variables but must not create them, so the three stored by SetUp are
        // still the whole table.
        EXPECT_EQ(documentoAtual.numVariaveis(), 3);
    }
}

TEST_F(Robustez, RangesFoldAndUnfoldWithoutLosingTheLine) {
    for (uint32_t semente : {21u, 22u}) {
        Gerador g(semente);
        for (int i = 0; i < robustez::iteracoes(1500); ++i) {
            std::string linha = g.linha();
            if (g.chance(50)) {
                // A run of references to fold, maybe with holes and ranges.
                linha = g.palavra();
                const std::string letra = g.letraElemento();
                int n = g.inteiro(0, 30);
                // The bound is drawn anew on every pass, so a run can end after any pass, and long
                // runs are rarer than the limit of 40 suggests. The first pass always happens,
                // because the smallest bound is 1.
                for (int k = 0; k < g.inteiro(1, 40); ++k) {
                    // Mostly steps of 1, which make runs that can fold. The other draws can repeat
                    // a number, go backwards or leap ahead: from 10, the steps 1, 1 and -5 give
                    // 11, 12 and 7.
                    n += g.chance(80) ? 1 : g.inteiro(-5, 100000);
                    linha += ", " + (g.chance(10) ? g.referencia() : letra + std::to_string(n));
                    // The end of this range is any reference, so it may be of another kind than
                    // the item before it or carry a lower number.
                    if (g.chance(5)) linha += ", " + palavraChave(kw::MOVCONJ_ATE) + ", " + g.referencia();
                }
            }
            std::string dobrada = linha;
            vigia.inicio("normalizarLinha", dobrada);
            normalizarLinha(dobrada);
            // The copy is taken after folding, because a failing unfolding must give back the
            // folded line it received and not the line as generated.
            const std::string antes = dobrada;
            vigia.inicio("recomporLinha", dobrada);
            limparErro(dobrada);
            // True means failure here, the opposite of executarColchete, which returns true when
            // the line was carried out.
            if (recomporLinha(dobrada, true)) {
                EXPECT_NE(ultimoErro.numeroErro, 0) << "silent failure of <<" << antes << ">>";
                EXPECT_EQ(dobrada, antes) << "a failing unfolding changed the line";
            }
        }
    }
}

TEST_F(Robustez, FunctionsAndReferencesRefuseWhatTheyCannotRead) {
    Gerador g(31);
    for (int i = 0; i < robustez::iteracoes(3000); ++i) {
        std::string argumento = g.chance(70) ? g.numero() : g.expressao();
        const std::string funcao = g.funcao();
        const std::string antes = argumento;
        vigia.inicio("avaliarFuncaoUnaria", funcao + " " + argumento);
        limparErro("");
        const CodigoMensagem r = avaliarFuncaoUnaria(funcao, argumento);
        if (r != 0) {
            EXPECT_NE(ultimoErro.numeroErro, 0) << funcao << "(" << antes << ")";
            // The function replaces its argument by the result, so a refusal must leave the
            // argument as it came.
            EXPECT_EQ(argumento, antes);
        } else {
            EXPECT_TRUE(semInfinito(argumento) || !semInfinito(antes)) << funcao << "(" << antes << ") gave " << argumento;
        }

        const std::string referencia = g.chance(50) ? g.referencia() : g.texto(g.inteiro(0, 12));
        Elemento e;
        vigia.inicio("lerReferenciaElemento", referencia);
        // From here to obterElementoPLC the results are ignored. References may be well formed or
        // plain noise, and the calls only have to return; the tables are checked once after the
        // loop.
        lerReferenciaElemento(referencia, e, true);
        vigia.inicio("resolverExpressaoElemento", referencia);
        resolverExpressaoElemento(referencia);
        vigia.inicio("obterElementoPLC", referencia);
        // Both arguments go beyond sensible values: kinds below zero, and numbers that are zero,
        // negative or near the ends of the 32-bit range, where an index computed without a range
        // check would leave its table.
        obterElementoPLC(g.inteiro(-1, 5), g.chance(50) ? g.inteiro(-3, 3) : g.inteiro(INT32_MIN, INT32_MAX), true);

        std::string lista = g.linha();
        vigia.inicio("calcularComprimentoLista", lista);
        const double comprimento = calcularComprimentoLista(lista);
        // Only NaN is excluded. An infinite length would pass this check.
        EXPECT_FALSE(std::isnan(comprimento)) << lista;
    }
    verificarTabelas("functions");
}

TEST_F(Robustez, BracketLinesKeepTheVariablesStored) {
    for (uint32_t semente : {41u, 42u, 43u}) {
        Gerador g(semente);
        for (int i = 0; i < robustez::iteracoes(1500); ++i) {
            std::string texto = g.chance(80) ? g.instrucao() : g.linha();
            if (g.chance(50)) texto = "[" + g.variavel() + "]" + (g.chance(90) ? "=" : ",") + g.listaValores();
            const std::string antes = texto;
            // A full copy for each line, since the comparison below needs the values as they were
            // just before this line and not as SetUp left them.
            const Documento copia = documentoAtual;
            vigia.inicio("executarColchete", texto);
            limparErro(texto);
            const bool r = executarColchete(texto);
            verificarTabelas(antes);
            if (!r) {
                // Nothing stored is lost or changed by a failing line.
                ASSERT_EQ(documentoAtual.numVariaveis(), copia.numVariaveis()) << antes;
                // After a refusal the whole lists are compared, name and values, so even a
                // half-written assignment would show.
                for (int32_t v = 1; v <= copia.numVariaveis(); ++v)
                    ASSERT_EQ(documentoAtual.tabelaVariaveis[v].valores, copia.tabelaVariaveis[v].valores) << antes;
            } else {
                // A line that succeeds may change values, so only names are compared, and the last
                // variable is left out: with 3 variables before the line, 1 and 2 must keep their
                // names and places.
                for (int32_t v = 1; v < copia.numVariaveis(); ++v)
                    ASSERT_EQ(documentoAtual.tabelaVariaveis[v].valores[0], copia.tabelaVariaveis[v].valores[0]) << antes;
            }
            if (documentoAtual.numVariaveis() > 200) {
                // Keep the table small enough for the evaluator's lookups.
                documentoAtual.tabelaVariaveis.resize(4);
            }
        }
    }
}

TEST_F(Robustez, LineInterpreterReturnsAndKeepsTheStoredProgram) {
    for (uint32_t semente : {51u, 52u, 53u}) {
        Gerador g(semente);
        for (int i = 0; i < robustez::iteracoes(800); ++i) {
            const std::string linha = g.linha();
            const ModoLinha modo = g.chance(50) ? ModoLinha::executar : ModoLinha::gravar;
            const Programa antes = documentoAtual.programa;
            vigia.inicio(modo != ModoLinha::executar ? "executarLinha store" : "executarLinha", linha);
            // Stays 0 when the end statement throws, so the checks after the catch treat that line
            // as one that succeeded.
            CodigoMensagem r = 0;
            try {
                r = executarLinha(linha, modo);
            } catch (const ProgramaEncerrado&) {
                // Only a line holding the end statement (alone or among the
                // statements of the line) ends the program; the next line
                // starts from fresh work files, as a new start would.
                EXPECT_NE(maiusculas(linha).find(palavraChave(kw::FIM)), std::string::npos)
                    << "ended by <<" << linha << ">>";
                iniciarArquivosTrabalho();
            }
            verificarTabelas(linha);
            // Every failure is reported, a bracket line without "=" or ","
            // too (the failure stops a run, which must say why).
            if (r != 0 && r != 1)
                EXPECT_NE(ultimoErro.numeroErro, 0) << "silent failure " << r << " of <<" << linha << ">>";
            // A stored identification goes to the head of the program by
            // design (and the program runs again): the order changes.
            if (r == 0 && modo != ModoLinha::executar && aparar(linha).rfind(palavraChave(kw::SIST_ID), 0) == 0) continue;
            const Programa& depois = documentoAtual.programa;
            // Trailing empty lines are no content: a store drops them.
            int32_t guardadas = antes.ultimaLinha;
            while (guardadas > 0 && antes.linhas[guardadas].texto.empty()) --guardadas;
            ASSERT_GE(depois.ultimaLinha, guardadas) << linha;
            for (int32_t k = 1; k <= guardadas; ++k)
                ASSERT_EQ(depois.linhas[k].texto, antes.linhas[k].texto) << "line " << k << " after <<" << linha << ">>";
            // Must be cleared on every way out of the interpreter, including the exception caught
            // above; a flag left set would carry over into the next line.
            EXPECT_FALSE(interpretador.executandoLinha);
        }
    }
}

TEST_F(Robustez, ProgramFilesOfAnyContentLoadAndRun) {
    PastaTemporaria pasta;
    editorPrograma();
    arquivosSessao().nomePROG = pasta / "prog.kvc";
    arquivosSessao().tipoDoArquivo = 1;
    // These flags live outside the fixture, so they are set to a known start and not assumed.
    linhaCorrente.executandoPrograma = false;
    programaNaoCarregado = false;
    redefinicaoEmCurso = false;
    Gerador g(61);
    for (int i = 0; i < robustez::iteracoes(40); ++i) {
        std::string conteudo;
        // A draw other than 0 or 1 falls to the default and builds lines of the language with
        // mixed line endings. Case 1 opens an RTF group that nothing here closes deliberately.
        switch (g.inteiro(0, 3)) {
        case 0: conteudo = g.bytes(g.inteiro(0, 2000)); break;
        case 1: conteudo = "{\\rtf1" + g.texto(g.inteiro(0, 300)); break;
        default:
            for (int k = 0; k < g.inteiro(0, 20); ++k) conteudo += g.linha() + (g.chance(80) ? "\r\n" : g.chance(50) ? "\n" : "\r");
        }
        escreverArquivo(arquivosSessao().nomePROG, conteudo);
        Programa programa;
        TextoRico caixa;
        vigia.inicio("carregarPrograma", conteudo);
        const int32_t r = carregarPrograma(arquivosSessao().nomePROG, programa, caixa);
        if (r == 0) {
            ASSERT_LE(programa.ultimaLinha + 1, static_cast<int32_t>(programa.linhas.size()));
            for (int32_t k = 1; k <= programa.ultimaLinha; ++k) {
                ASSERT_GE(programa.posicao(static_cast<size_t>(k)), 1);
                // Positions count from 1 in the text of the box. The upper limit is one past the
                // end because an empty last line starts there: in "AB" followed by CR LF, 4 bytes,
                // the second line starts at 5.
                ASSERT_LE(programa.posicao(static_cast<size_t>(k)), static_cast<int32_t>(caixa.texto().size()) + 1);
            }
        }
        vigia.inicio("executarPrograma", conteudo);
        // The result is ignored, since most random programs may well fail. The local programa is
        // not handed over, so the run has to load the program for itself.
        executarPrograma(-1, false);
        EXPECT_FALSE(linhaCorrente.executandoPrograma);
        // The run never rewrites the program file it read.
        EXPECT_EQ(lerArquivo(arquivosSessao().nomePROG), conteudo);
        verificarTabelas(conteudo);
    }
}

TEST_F(Robustez, NumberReadersAndFormatterTakeAnyText) {
    Gerador g(71);
    // Signed zeros, infinities, NaN, the smallest positive double, values just outside the 32-bit
    // integer range, and halves that lie exactly between two integers.
    const double especiais[] = {0.0, -0.0, 1e308, -1e308, HUGE_VAL, -HUGE_VAL, NAN, 5e-324, 999999, 2147483648.0,
                                -2147483649.0, 1e15, 1e16, 1e22, 0.5, 1.5, 2.5, -0.5, 9.9999999999999995e20};
    for (int i = 0; i < robustez::iteracoes(4000); ++i) {
        const std::string texto = g.chance(50) ? g.numero() : g.chance(50) ? g.expressao() : g.texto(g.inteiro(0, 30));
        vigia.inicio("leitores", texto);
        // Only returning is tested for these readers; their results are dropped because random
        // text has no expected value.
        avaliarNumero(texto);
        lerComprimento(texto);
        lerAngulo(texto);
        lerNomeAntesOperador(texto);
        lerValorAposNome(texto);
        lerInteiroInicial(texto);
        verificarNumero(texto);
        ehReferenciaDePonto(texto);
        comecaComLetra(texto);
        ehLetraMaiuscula(texto);
        lerValorDecimal(texto);
        valorLiteralNumerico(texto);

        // ldexp(n, e) is n times 2 to the power e, so ldexp(3, 4) is 48. Doubles end just below 2
        // to the 1024, so exponents up to 1100 reach infinity at one end and zero at the other.
        double valor = g.chance(30) ? especiais[g.inteiro(0, std::size(especiais) - 1)]
                                    : std::ldexp(g.inteiro(-1000000, 1000000), g.inteiro(-1100, 1100));
        std::string mascara = g.chance(60) ? montarMascaraDecimais(g.chance(80) ? g.inteiro(0, 9) : g.inteiro(-50, 400))
                                           : g.texto(g.inteiro(0, 8));
        vigia.inicio("formatarNumero", mascara);
        const std::string escrito = formatarNumero(valor, mascara);
        // Leaves room for the longest plain number expected: -1e308 has a sign and 309 digits, and
        // with a point and 400 decimals that makes 711 characters.
        EXPECT_LT(escrito.size(), 1000u) << valor << " " << mascara;
        formatarValor(valor, g.inteiro(-1, 12));
        formatarComprimento(valor);
        formatarAngulo(valor);
        formatarCoordenadaY(valor);
    }
}

TEST(RobustezIni, AnySystemIniIsReadOrRefusedWithItsBox) {
    InstalacaoTeste inst;
    robustez::Vigia vigia;
    Gerador g(81);
    // Besides the three real keys there are a lower-case one, one padded with blanks, an unknown
    // one, an empty one and bare punctuation, so keys can be missing, repeated or malformed.
    const std::string chaves[] = {"DRIVE", "LANGUAGE", "ORVANE", "drive", " language ", "OTHER", "", "=", ";"};
    for (int i = 0; i < robustez::iteracoes(150); ++i) {
        std::string ini;
        if (g.chance(20)) {
            ini = g.bytes(g.inteiro(0, 300));
        } else {
            for (int k = 0; k < g.inteiro(0, 6); ++k) {
                ini += chaves[g.inteiro(0, std::size(chaves) - 1)];
                ini += g.chance(90) ? "=" : "";
                switch (g.inteiro(0, 3)) {
                case 0: ini += g.numero(); break;
                case 1: ini += inst.instalacao(); break;
                case 2: ini += ""; break;
                default: ini += g.texto(g.inteiro(0, 20)); break;
                }
                ini += g.chance(80) ? "\r\n" : "\n";
            }
        }
        inst.escreverIni(ini);
        // Clears the records as well as the answers, since the checks below count only the boxes
        // of this one reading. The standing answer must then be given again.
        roteiro::limpar();
        roteiro::responderSempre("caixa", {"caixa", respostaOk, {}, {}});
        vigia.inicio("lerIniSistema", ini);
        try {
            lerIniSistema();
        } catch (const ProgramaEncerrado&) {
            // A refusal ends the program after exactly one box: none would leave the user without
            // a reason, and a second would mean that reading went on after the refusal.
            ASSERT_EQ(roteiro::registros().size(), 1u) << ini;
            continue;
        }
        EXPECT_TRUE(roteiro::registros().empty()) << ini;
    }
}

// A half goes to the even neighbour, so 2.5 gives 2 and -3.5 gives -4. Converting a double that
// does not fit into a long is undefined in C++, so the limits, and 0 for NaN, are fixed results
// that callers can rely on.
TEST(RobustezNumeros, RoundingSaturatesBeyondTheIntegerRange) {
    EXPECT_EQ(arredondarParaPar(2.5), 2);
    EXPECT_EQ(arredondarParaPar(-3.5), -4);
    EXPECT_EQ(arredondarParaPar(1e300), std::numeric_limits<long>::max());
    EXPECT_EQ(arredondarParaPar(HUGE_VAL), std::numeric_limits<long>::max());
    EXPECT_EQ(arredondarParaPar(-1e300), std::numeric_limits<long>::min());
    EXPECT_EQ(arredondarParaPar(NAN), 0);
}

TEST(RobustezIni, HugeLanguageNumberIsReadWithoutOverflow) {
    InstalacaoTeste inst;
    for (const char* lingua : {"1E30", "-1E30", "99999999999999999999999"}) {
        inst.escreverIni(std::string("DRIVE=\nLANGUAGE=") + lingua + "\nORVANE=" + inst.instalacao() + "\n");
        // No answer for a box is set up here, because these files must be read without opening
        // one.
        roteiro::limpar();
        EXPECT_NO_THROW(lerIniSistema()) << lingua;
        EXPECT_TRUE(roteiro::registros().empty()) << lingua;
    }
}

TEST_F(Robustez, ManyRangesOfAShortLineAreRefusedAndManySmallOnesUnfoldInOnePass) {
    const std::string p = palavraChave(kw::ELEM_P), ate = palavraChave(kw::MOVCONJ_ATE);
    // A few hundred bytes asking for a hundred million items.
    std::string muitos = palavraChave(kw::CANC);
    for (int i = 0; i < 100; ++i) muitos += ", " + p + "1, " + ate + ", " + p + "1000000";
    std::string linha = muitos;
    limparErro("");
    EXPECT_TRUE(recomporLinha(linha, true));
    // The refusal has to come with its error number and leave the line whole; the interpreter
    // below must then refuse the same line as well.
    EXPECT_EQ(ultimoErro.numeroErro, 2);
    EXPECT_EQ(linha, muitos);
    EXPECT_NE(executarLinha(muitos, ModoLinha::executar), 0);

    // Twenty thousand small ranges: a million items, unfolded in one pass.
    std::string pequenos = palavraChave(kw::CANC);
    // Range i covers 50 numbers from i * 50 + 1: the first is 1 to 50, the next 51 to 100, and the
    // last ends at 1000000, with no gap or overlap.
    for (int i = 0; i < 20000; ++i)
        pequenos += ", " + p + std::to_string(i * 50 + 1) + ", " + ate + ", " + p + std::to_string(i * 50 + 50);
    linha = pequenos;
    ASSERT_FALSE(recomporLinha(linha, true));
    // One comma stands before each item, so a million commas mean a million items. The two checks
    // below then pin the first and the last item.
    EXPECT_EQ(std::count(linha.begin(), linha.end(), ','), 1000000);
    EXPECT_EQ(linha.substr(0, linha.find(',', linha.find(',') + 1)), palavraChave(kw::CANC) + ", " + p + "1");
    EXPECT_EQ(linha.substr(linha.rfind(", ") + 2), p + "1000000");
}

TEST_F(Robustez, BracketLineWithoutANameIsRefused) {
    // Each line has a second "[" right after the first. All three must fail with error 113 and
    // leave the three variables of SetUp as the only ones.
    for (const char* linha : {"[[A]]=1", "[[1]]=5", "[[]=2, 3"}) {
        std::string texto = linha;
        limparErro("");
        EXPECT_FALSE(executarColchete(texto)) << linha;
        EXPECT_EQ(ultimoErro.numeroErro, 113) << linha;
        EXPECT_EQ(documentoAtual.numVariaveis(), 3) << linha;
    }
}

TEST_F(Robustez, ALineOfManyGroupsIsEvaluatedInOnePass) {
    // Each group used to restart the scan and rebuild the whole text: a line
    // of a few hundred kilobytes took minutes.
    std::string texto, esperado;
    // No time limit is asserted, so a return to repeated scanning would show as a very slow test
    // and not as a wrong result.
    for (int i = 0; i < 200000; ++i) {
        texto += "(1+1), ";
        esperado += "2, ";
    }
    // The tail covers what must survive the single pass: a group inside quotes is left alone, (P1)
    // loses only its parentheses, and in (2*(1+1)) the inner group gives 2 before the outer one
    // gives 4.
    texto += "\"(3)\", (P1), (2*(1+1))";
    esperado += "\"(3)\", P1, 4";
    ASSERT_EQ(avaliarExpressao(texto, true), 0);
    EXPECT_EQ(texto, esperado);
}

TEST_F(Robustez, ALineOfManyStatementsIsSplitInOnePass) {
    // Statements without "=", ",", digits or "(" made the text-statement test
    // read the rest of the line for every statement: minutes for this line.
    std::string linha;
    for (int i = 0; i < 150000; ++i) linha += palavraChave(kw::SIST) + ";";
    EXPECT_EQ(executarLinha(linha, ModoLinha::executar), 0);
}

TEST_F(Robustez, AProgramLineOfManyStatementsRunsInOnePass) {
    // The run took each piece from a copy of the rest of the line: minutes
    // for this program.
    PastaTemporaria pasta;
    editorPrograma();
    arquivosSessao().nomePROG = pasta / "prog.kvc";
    arquivosSessao().tipoDoArquivo = 1;
    linhaCorrente.executandoPrograma = false;
    programaNaoCarregado = false;
    std::string programa;
    for (int i = 0; i < 150000; ++i) programa += palavraChave(kw::SIST) + "; ";
    // The assignment comes last on the same line, so its variable exists afterwards only if the
    // run got through all the statements before it.
    programa += "[Z] = 7\r\n";
    escreverArquivo(arquivosSessao().nomePROG, programa);
    EXPECT_EQ(executarPrograma(-1, false), 0);
    // One variable and not four: those stored by SetUp are gone after the run, and only the
    // program's own remains.
    ASSERT_EQ(documentoAtual.numVariaveis(), 1);
    EXPECT_EQ(documentoAtual.tabelaVariaveis[1].valores, (std::vector<std::string>{"Z", "7"}));
}

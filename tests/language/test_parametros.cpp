// Argument services: name prefixes, validation by type code, keyword columns
// and the cutting statement's argument arrays.
#include <gtest/gtest.h>

#include <limits>

#include "kernel/geometry/servicos_geometria.h"
#include "vocabulary/celulas_palavras.h"
#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/parametros.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "model/parametros_sistema.h"
#include "vocabulary/palavras_tecnologia.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"
#include "texts/listas.h"

using namespace plataforma;

namespace {

// Tests the services that split, validate, look up and remove statement arguments, using the real
// keyword tables in English. Message boxes are scripted: a test queues a reply with
// roteiro::responderCaixa before a call that should reject its input, then reads the box text from
// the recorded entries and the error from ultimoErro. The services share global state such as the
// language, unit factor, current line, command and document. SetUp therefore resets what the tests
// rely on before each one, and TearDown restores the unit factor and switches the geometry
// services off.
class Parametros : public ::testing::Test {
protected:
    void SetUp() override {
        roteiro::limpar();
        // Both message lists are emptied first, so texts added by an earlier test cannot pile up
        // or answer for these numbers.
        numerosMensagensGerais.clear();
        textosMensagensGerais.clear();
        incluirMensagemGeral("1 Element not existent.");
        incluirMensagemGeral("113 Syntax error.");
        const char* textos[] = {"Parameter does not admit value.", "Parameter must be without value or -1.",
                                "Parameter must be integer > 0.",  "Parameter must be integer >= 0.",
                                "Parameter must be integer <> 0.", "Parameter must be integer.",
                                "Parameter must be > 0.",          "Parameter must be >= 0.",
                                "Parameter must be <> 0."};
        // The position in the array becomes the sub-code, which is also the base type code: index
        // 6 makes message 120.6, "must be > 0". Reordering the texts would pair codes with the
        // wrong messages.
        for (int i = 0; i <= 8; ++i) incluirMensagemGeral("120." + std::to_string(i) + " " + textos[i]);
        // The language must be set before the two builds, since the tests look up English names
        // such as SET, FPP and LAYER.
        idioma = 2;
        montarTabelaPalavrasChave();
        montarTabelaPalavrasTecnologia();
        limparErro("");
        // A factor of 1 leaves lengths as typed; tests of unit conversion set 25.4 themselves.
        parametrosSistema.fatorUnidade = 1;
        // This text is the statement quoted in the error box and stored in textoErro1.
        linhaCorrente.linhaAtual.texto = "STATEMENT";
        // An empty document makes references to elements fail unless a test adds them.
        documentoAtual = Documento{};
    }
    void TearDown() override {
        parametrosSistema.fatorUnidade = 1;
        servicosGeometria::desligarTodos();
    }
    static Token token(const std::string& nome, double valor) {
        Token t;
        t.nome = nome;
        t.valor = valor;
        return t;
    }
    // Reads the newest record, so call it only after something has been recorded.
    static std::string ultimaCaixa() { return roteiro::registros().back().texto; }
};

}  // namespace

TEST(Identificador, LengthOfTheNamePrefix) {
    // Sizes are in bytes, not letters: "ção1" gives 2 + 2 + 1 = 5. A leading hyphen counts, but a
    // later one only if more of the name follows, so "A-B1" gives 3 and "A-1" gives 1. A lone lead
    // byte, or a symbol such as the division sign at the end of the last case, does not count as a
    // letter.
    const std::pair<const char*, int32_t> casos[] = {
        {"L12", 1},  {"-L3", 2}, {"PF10", 2},   {"pf10", 2},   {"A-B1", 3},      {"A-1", 1},
        {"X-", 1},   {"-5", 1},  {"NOME[2]", 5}, {"", 0},       {"@#_x1", 4},     {"A--B", 4},
        {"12", 0},   {"P 1", 1}, {"ção1", 5},    {"ÇÃO-é2", 8}, {"\xC3", 0},      {"a\xC3\xB7", 1},
    };
    for (auto [texto, tamanho] : casos) EXPECT_EQ(calcularTamanhoIdentificador(texto), tamanho) << texto;
    EXPECT_EQ(maiusculasIdentificador("çãõáéí-pf"), "ÇÃÕÁÉÍ-PF");
}

TEST_F(Parametros, ValidationByTypeCode) {
    struct Caso {
        int32_t linha, coluna;  // a keyword cell, or a cutting group and slot
        double valor;
        bool aceito;
        double depois;
        const char* mensagem;  // of a rejection
    };
    // 999999 marks an absent value, and each code treats it in its own way: (134,7) keeps it,
    // (106,5) refuses it, and the length at (108,1) turns it into 0. Rows below 100 are cutting
    // groups, so (9,1) is checked by code 1, and (30,5) has no code and lets 12.5 through.
    const Caso casos[] = {
        {101, 1, 999999, true, 999999, ""},           {101, 1, -999999, true, -999999, ""},
        {101, 1, 3, false, 3, "Parameter does not admit value."},
        {9, 1, -1, true, -1, ""},                     {9, 1, -999999, true, -999999, ""},
        {9, 1, 2, false, 2, "Parameter must be without value or -1."},
        {106, 5, 3, true, 3, ""},                     {106, 5, 999999, false, 999999, "Parameter must be integer > 0."},
        {106, 5, 0, false, 0, "Parameter must be integer > 0."},
        {106, 5, 1.5, false, 1.5, "Parameter must be integer > 0."},
        {134, 7, 0, true, 0, ""},                     {134, 7, 999999, true, 999999, ""},
        {134, 7, -1, false, -1, "Parameter must be integer >= 0."},
        {106, 1, -4, true, -4, ""},                   {106, 1, 0, false, 0, "Parameter must be integer <> 0."},
        {220, 7, -7, true, -7, ""},                   {220, 7, 0.5, false, 0.5, "Parameter must be integer."},
        {171, 7, 0.1, true, 0.1, ""},                 {171, 7, 0, false, 0, "Parameter must be > 0."},
        {135, 10, 0, true, 0, ""},                    {135, 10, -0.1, false, -0.1, "Parameter must be >= 0."},
        {102, 6, -2.5, true, -2.5, ""},               {102, 6, 0, false, 0, "Parameter must be <> 0."},
        {108, 1, 999999, true, 0, ""},                {108, 1, -3.25, true, -3.25, ""},
        {108, 3, 999999, true, 0, ""},                {120, 9, -5, false, -5, "Parameter must be > 0."},
        {30, 5, 12.5, true, 12.5, ""},                {10, 14, -8, true, -8, ""},  // no check
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "(" << c.linha << "," << c.coluna << ") " << c.valor);
        Token t = token("K", c.valor);
        int32_t coluna = c.coluna;
        // A reply is queued only for a case that should open a box; one left unused makes the
        // vazio check at the end fail.
        if (!c.aceito) roteiro::responderCaixa(respostaOk);
        EXPECT_EQ(validarParametro(t, coluna, c.linha, true), c.aceito);
        EXPECT_EQ(t.valor, c.depois);
        // The column is passed by reference and set to 0 on rejection, so a caller can see the
        // failure there too, and must set it again before reusing the variable.
        EXPECT_EQ(coluna, c.aceito ? c.coluna : 0);
        // The box holds the message, the statement, a blank line, and the name with its value. The
        // value is taken from textoErro2 without its first character, so this line checks that box
        // and record agree; exact number formats are tested elsewhere.
        if (!c.aceito) EXPECT_EQ(ultimaCaixa(), std::string(c.mensagem) + "\nSTATEMENT\n\nK" + ultimoErro.textoErro2.substr(1));
    }
    EXPECT_TRUE(roteiro::vazio());
}

// What every statement that validates an argument gets: nothing but a finite
// number, a whole number a table or a count can hold (a larger one would be
// cut or rounded into another), and no scale of 0 in the cells that are
// factors (code 9 there makes an absent scale 0 as well).
TEST_F(Parametros, ValuesThatWouldBeRoundedOrDoNothingAreRefused) {
    // SetUp does not load message 51, the one expected for values that are not finite or are too
    // large.
    incluirMensagemGeral("51 Values impossible.");
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Caso {
        kw::Celula celula;
        double valor;
        CodigoMensagem mensagem;  // 0 accepted
    };
    // 2147483647 is the largest 32-bit signed integer and passes, while 2147483648 is refused.
    // BANPF_RP has a lower ceiling: 999998 passes but 1e9 gives message 51, although it would fit
    // in 32 bits. There 999999 still means absent, so it fails as 120.2 and not as too large.
    const Caso casos[] = {
        {kw::celula(134, 7), 3e9, {51}},          {kw::celula(134, 7), 999999, {}},
        {kw::celula(106, 5), 2147483648.0, {51}}, {kw::celula(134, 7), 2147483647.0, {}},
        {kw::celula(106, 1), -3e9, {51}},         {kw::celula(220, 7), inf, {51}},
        {kw::celula(102, 6), nan, {51}},          {kw::celula(171, 7), inf, {51}},
        {kw::celula(108, 1), -inf, {51}},         {kw::BANPF_RP, 2.5, {120, 2}},
        {kw::BANPF_RP, -1, {120, 2}},             {kw::BANPF_RP, 1e9, {51}},
        {kw::BANPF_RP, 999998, {}},               {kw::BANPF_RP, 999999, {120, 2}},
        {kw::NEST_SCA, 0, {120, 8}},
        {kw::NEST_SCA, 999999, {120, 8}},         {kw::NEST_SCA, 0.5, {}},
        {kw::NEST_SCA, -2, {}},                   {kw::DET_ESC, 0, {120, 8}},
        {kw::XESC, 0, {120, 8}},                  {kw::YESC, 3, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.celula) << " " << c.valor);
        Token t = token("K", c.valor);
        if (c.mensagem != 0) roteiro::responderCaixa(respostaOk);
        // Clears the record of the previous case, so that an accepted value is compared with a
        // zero error number and not with an old one.
        limparErro("");
        EXPECT_EQ(validarArgumento(t, c.celula), c.mensagem == 0);
        EXPECT_EQ(ultimoErro.numeroErro, c.mensagem);
    }
    // A statement's own rule for a value: the test of a base code alone, and
    // a factor outside the factor cells.
    Token numero = token("PFCAT", -0.4);
    roteiro::responderCaixa(respostaOk);
    // -0.4 would round to 0, which code 3 admits, so the test has to run on the value before any
    // rounding.
    EXPECT_FALSE(validarPorCodigo(numero, 3));
    EXPECT_EQ(ultimoErro.numeroErro, (CodigoMensagem{120, 3}));
    Token zero = token("PFCAT", 0);
    EXPECT_TRUE(validarPorCodigo(zero, 3));
    Token fator = token("PROFC", 0);
    roteiro::responderCaixa(respostaOk);
    // validarFator takes no cell: it refuses a factor of 0 whatever argument it comes from, and
    // lets 0.5 pass.
    EXPECT_FALSE(validarFator(fator));
    EXPECT_EQ(ultimoErro.numeroErro, (CodigoMensagem{120, 8}));
    Token meio = token("PROFC", 0.5);
    EXPECT_TRUE(validarFator(meio));
    EXPECT_TRUE(roteiro::vazio());
}

TEST_F(Parametros, RejectionTextsAndLengthConversion) {
    // R with -5 under base code 6: the name and the value with three decimals.
    Token r = token("R", -5);
    int32_t coluna = 9;  // (120,9): code 16, a length of base 6
    roteiro::responderCaixa(respostaOk);
    EXPECT_FALSE(validarParametro(r, coluna, 120, true));
    // The value is printed without trailing zeros: -5, not -5.000.
    EXPECT_EQ(ultimaCaixa(), "Parameter must be > 0.\nSTATEMENT\n\nR-5");
    EXPECT_EQ(ultimoErro.numeroErro, (CodigoMensagem{120, 6}));  // the record keeps the sub-code
    EXPECT_EQ(ultimoErro.textoErro1, "STATEMENT");
    EXPECT_EQ(ultimoErro.textoErro2, "R-5");

    parametrosSistema.fatorUnidade = 25.4;
    Token d = token("D", 2);
    // The rejection above left the column at 0, so it is set again before each later call.
    coluna = 1;  // group 21 slot 1: DIAM / D, code 17
    EXPECT_TRUE(validarParametro(d, coluna, 21, true));
    // The token itself is changed to millimetres: 2 * 25.4 = 50.8.
    EXPECT_DOUBLE_EQ(d.valor, 50.8);
    Token ausente = token("DX", 999999);
    coluna = 3;  // (108,3) DX, code 19
    EXPECT_TRUE(validarParametro(ausente, coluna, 108, true));
    // An absent length becomes 0 and is not multiplied by the factor, which would give a huge but
    // ordinary-looking number.
    EXPECT_EQ(ausente.valor, 0);
    Token menor = token("M", -0.12345);
    coluna = 9;  // (120,9) M, code 16: converted before the test and in the text
    roteiro::responderCaixa(respostaOk);
    EXPECT_FALSE(validarParametro(menor, coluna, 120, true));
    // -0.12345 * 25.4 = -3.13563, shown with three decimals as -3.136. The error text therefore
    // quotes the converted value, not the typed one.
    EXPECT_EQ(ultimoErro.textoErro2, "M-3.136");
}

TEST_F(Parametros, ExistenceOfReferences) {
    // An element sits at the index equal to its number, and its numero field must hold that number
    // for it to exist.
    documentoAtual.tabelaLinhas.resize(10);
    documentoAtual.tabelaLinhas[3].numero = 3;
    documentoAtual.numLinhas = 3;
    documentoAtual.tabelaPontos.resize(5);
    documentoAtual.tabelaPontos[4].numero = 4;
    documentoAtual.numPontos = 4;

    struct Caso {
        const char* nome;
        double valor;
        bool existe;
    };
    const Caso casos[] = {
        {"L", 3, true}, {"L", -3, true}, {"L", 2.6, true}, {"L", 7, false}, {"L", 2, false},
        {"P", 4, true}, {"C", 1, false}, {"PF", 1, false}, {"SET", 1, false},
        {"SP", 4, true}, {"FPP", 4, true}, {"SPP", 5, false}, {"L", 1e12, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.nome << c.valor);
        Token t = token(c.nome, c.valor);
        int32_t coluna = 5;  // (108,5) DZ, code 19: any value passes
        if (!c.existe) roteiro::responderCaixa(respostaOk);
        // With false as the last argument, the reference must exist in the document; with true, as
        // further down, that test is skipped and the same values pass.
        EXPECT_EQ(validarParametro(t, coluna, 108, false), c.existe);
        if (!c.existe) {
            // The 22 characters are the message and its line break; the statement and the argument
            // that follow are not compared.
            EXPECT_EQ(ultimaCaixa().substr(0, 22), "Element not existent.\n");
            EXPECT_EQ(ultimoErro.numeroErro, 1);
        }
        // Both the token and the column may have been changed by the first call, so the second one
        // starts from fresh copies.
        Token semTeste = token(c.nome, c.valor);
        coluna = 5;
        EXPECT_TRUE(validarParametro(semTeste, coluna, 108, true));
    }
}

TEST_F(Parametros, TechnologyVariant) {
    struct Caso {
        int32_t numero, grupo;
        double valor;
        bool aceito;
        double depois;
    };
    // A group above 100 is a row of the main keyword table, so {5, 101} is cell (101,5). The value
    // in depois shows that an absent length can become 0, as in slot 6 of group 13.
    const Caso casos[] = {
        {6, 6, -999999, true, -999999},                                   // a slot without code
        {8, 2, 999999, true, 999999},  {8, 2, -999999, false, -999999},   // base 0: exactly absent
        {1, 1, 999999, true, 999999},  {1, 1, 0, false, 0},               // base 2 accepts absent
        {4, 2, 999999, true, 999999},  {4, 2, -1, false, -1},             // base 3
        {34, 1, 3, true, 3},           {34, 1, 0.2, false, 0.2},          // base 4
        {1, 9, -1, true, -1},          {1, 9, -999999, false, -999999},   // base 1
        {6, 13, 999999, true, 0},      {1, 21, 2, true, 2},               // mm: lengths unchanged
        {5, 101, 999999, true, 999999}, {1, 101, 2, false, 2},            // keyword cells above 100
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.grupo << "/" << c.numero << " " << c.valor);
        double v = c.valor;
        if (!c.aceito) roteiro::responderCaixa(respostaOk);
        EXPECT_EQ(validarParametroTecnologia(v, c.numero, c.grupo, "TB"), c.aceito);
        EXPECT_EQ(v, c.depois);
        if (!c.aceito) {
            // This variant reports a refused value as syntax error 113, not as a 120 sub-code, and
            // quotes the text passed in as the last argument.
            EXPECT_EQ(ultimoErro.numeroErro, 113);
            EXPECT_EQ(ultimoErro.textoErro2, "TB");
        }
    }
    parametrosSistema.fatorUnidade = 25.4;
    double d = 2;
    EXPECT_TRUE(validarParametroTecnologia(d, 1, 21, ""));
    EXPECT_DOUBLE_EQ(d, 50.8);
    double ausente = 999999;
    EXPECT_TRUE(validarParametroTecnologia(ausente, 1, 21, ""));
    // In this slot an absent value stays 999999 even with a factor of 25.4; scaled, it could no
    // longer be recognised as absent.
    EXPECT_EQ(ausente, 999999);
}

TEST_F(Parametros, ColumnOfAName) {
    Token nx = token("NX", 2);
    EXPECT_EQ(localizarColunaDaPalavra(nx, 181, false), 3);
    EXPECT_EQ(localizarColunaDaPalavra(nx, 186, true), 4);
    Token negativo = token("NX", -2);
    // Without validation the name alone decides, so -2 still gives column 3.
    EXPECT_EQ(localizarColunaDaPalavra(negativo, 181, false), 3);
    roteiro::responderCaixa(respostaOk);
    // A result of 0 means either an unknown name or a refused value; only the refusal needs a
    // scripted reply.
    EXPECT_EQ(localizarColunaDaPalavra(negativo, 181, true), 0);  // code 3 rejects it
    Token outro = token("ZZ", 1);
    EXPECT_EQ(localizarColunaDaPalavra(outro, 181, true), 0);
    // A nameless argument does not match the undefined cells after a row's end.
    Token semNome = token("", 5);
    EXPECT_EQ(localizarColunaDaPalavra(semNome, 181, false), 0);
    EXPECT_EQ(localizarColunaDaPalavra(semNome, 103, false), 0);
}

TEST_F(Parametros, TechnologyArgumentsAndRemoval) {
    interpretador.comandoAtual = "CUT, PF3, -L4, R2";
    ArgumentosCL argumentos = analisarLinhaTecnologia(interpretador.comandoAtual);
    ASSERT_EQ(argumentos.num, 4);
    // The arrays are larger than the argument count, and arguments are counted from 1 with the
    // keyword CUT in first place, so loops must stop at num.
    EXPECT_EQ(argumentos.nomes.size(), 8u);
    EXPECT_EQ(argumentos.nomes[3], "L");
    // The sign before the name moves into the value, while textos keeps the argument as typed.
    EXPECT_EQ(argumentos.valores[3], -4);
    EXPECT_EQ(argumentos.textos[3], "-L4");

    double valor = 0;
    // With true as the last argument, the match is taken out of the arrays and the command is
    // written again without it, so num drops to 3 and the spaces after the commas vanish.
    ASSERT_TRUE(obterValorParametroTecnologia(argumentos, kwt::CORTE_R, valor, true));  // R of the cut statement
    EXPECT_EQ(valor, 2);
    // The lookup also stores the group and slot it searched for, here the two halves of CORTE_R.
    EXPECT_EQ(argumentos.grupoConsultado, 13);
    EXPECT_EQ(argumentos.palavraConsultada, 8);
    EXPECT_EQ(argumentos.num, 3);
    EXPECT_EQ(interpretador.comandoAtual, "CUT,PF3,-L4");

    // Removing from the middle keeps names, values and texts aligned.
    interpretador.comandoAtual = "CUT, PF3, -L4, R2.123456, X-1";
    argumentos = analisarLinhaTecnologia(interpretador.comandoAtual);
    ASSERT_TRUE(obterValorParametroTecnologia(argumentos, kwt::CORTE_PF, valor, true));
    EXPECT_EQ(valor, 3);
    // The command is rebuilt from names and values, not from the typed texts: 2.123456 comes back
    // with six significant digits as 2.12346, while textos still holds R2.123456.
    EXPECT_EQ(interpretador.comandoAtual, "CUT,-L4,R2.12346,X-1");
    const char* nomes[] = {"CUT", "L", "R", "X"};
    const char* textos[] = {"CUT", "-L4", "R2.123456", "X-1"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(argumentos.nomes[i], nomes[i - 1]);
        EXPECT_EQ(argumentos.textos[i], textos[i - 1]);
    }
    // The values move down with their names: -4 was third and is now second.
    EXPECT_EQ(argumentos.valores[2], -4);
    EXPECT_EQ(argumentos.valores[4], -1);

    // Without removal nothing moves; a length is converted in place.
    parametrosSistema.fatorUnidade = 25.4;
    ASSERT_TRUE(obterValorParametroTecnologia(argumentos, kwt::CORTE_R, valor, false));
    // The result comes from the stored value, not from the rounded command: 2.123456 * 25.4 =
    // 53.9357824, whereas 2.12346 would miss the tolerance by far.
    EXPECT_NEAR(valor, 2.123456 * 25.4, 1e-9);
    EXPECT_EQ(interpretador.comandoAtual, "CUT,-L4,R2.12346,X-1");
    EXPECT_EQ(argumentos.num, 4);
}

TEST_F(Parametros, TechnologyLookupMisses) {
    interpretador.comandoAtual = "PF3, CONJ2";
    ArgumentosCL argumentos = analisarLinhaTecnologia(interpretador.comandoAtual);
    // 7 is a marker: a failed lookup must leave the caller's variable untouched.
    double valor = 7;
    EXPECT_FALSE(obterValorParametroTecnologia(argumentos, kwt::CORTE_PF, valor, true));  // PF only as the keyword
    EXPECT_FALSE(obterValorParametroTecnologia(argumentos, kwt::noGrupoDe(kwt::CORTE_PF, 60), valor, true));  // a slot without a word
    EXPECT_EQ(valor, 7);
    // The spaces are still there, which shows that a miss does not rewrite the command even when
    // removal was asked for.
    EXPECT_EQ(interpretador.comandoAtual, "PF3, CONJ2");

    // A rejected value is reported as a syntax error and gives false.
    interpretador.comandoAtual = "CUT, PF0";
    argumentos = analisarLinhaTecnologia(interpretador.comandoAtual);
    roteiro::responderCaixa(respostaOk);
    // PF is found this time, but its value 0 is refused, so false can mean a bad value as well as
    // a missing argument.
    EXPECT_FALSE(obterValorParametroTecnologia(argumentos, kwt::CORTE_PF, valor, false));
    EXPECT_EQ(ultimoErro.numeroErro, 113);
    // A refusal also sets this flag, so later steps can see the failure without the return value.
    EXPECT_EQ(estadoErroTecnologia.erroTecnologia, 1);
}

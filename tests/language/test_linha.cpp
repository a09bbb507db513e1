// The tokenizer and its text routines, in both keyword languages.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "kernel/geometry/elementos.h"
#include "language/interpretador.h"
#include "language/linha.h"
#include "vocabulary/palavras_chave.h"
#include "language/servicos_linha.h"
#include "platform/widgets/caixas.h"
#include "platform/roteiro.h"
#include "model/documento.h"
#include "texts/erros.h"
#include "texts/ini_sistema.h"

using namespace plataforma;

namespace {

struct Esperado {
    const char* nome;
    double valor;
    const char* texto;
};

struct Caso {
    int32_t idioma;
    const char* linha;
    int32_t resultado;
    std::vector<Esperado> tokens;  // checked when the result is 0
};

class Tokenizador : public ::testing::Test {
protected:
    void SetUp() override {
        roteiro::limpar();
        limparErro("");
        linhaCorrente.linhaAtual.texto = "LINHA ATUAL";
        // A variable whose value is an element reference.
        documentoAtual = Documento{};
        Variavel n;
        n.valores = {"N", "L5"};
        documentoAtual.tabelaVariaveis.push_back(n);
        // P3 at x = 3, for the groups that ask for it ("(XP,P3)").
        usarIdioma(2);
        Elemento p3 = criarPontoXY(3, 0);
        p3.marca = 3;
        guardarPonto(p3, false);
    }
    static void usarIdioma(int32_t lingua) {
        idioma = lingua;
        montarTabelaPalavrasChave();
    }
};

}  // namespace

TEST_F(Tokenizador, LinesToTokens) {
    const Caso casos[] = {
        {2, "P12, X 10.5, Y-3", 0, {{"P", 12, "P12"}, {"X", 10.5, "X 10.5"}, {"Y", -3, "Y-3"}}},
        {2, "L5 = P1, P2", 0, {{"L", 5, "L5"}, {"P", 1, "P1"}, {"P", 2, "P2"}}},
        {0, "PF3, -L4", 0, {{"PF", 3, "PF3"}, {"L", -4, "-L4"}}},
        {2, "PF3, -SET2, -LX, -5, -", 0,
         {{"PF", 3, ""}, {"SET", -2, ""}, {"LX", -999999, ""}, {"", -5, ""}, {"", -999999, ""}}},
        {0, "PF3, -CONJ2", 0, {{"PF", 3, ""}, {"CONJ", -2, ""}}},
        {2, "PF3, -CONJ2", 2, {}},  // CONJ is not the set keyword in English
        {2, "PF3, -P4", 2, {}},
        {2, "PF3, -L-4", 2, {}},
        {2, "p12, pf 3", 0, {{"P", 12, "p12"}, {"PF", 3, "pf 3"}}},
        {2, "/P1, /X2", 0, {{"P", 1, "P1"}, {"X", 2, "X2"}}},
        {2, "X&HFF, Y1D3, Z.5", 0, {{"X", 255, ""}, {"Y", 1000, ""}, {"Z", 0.5, ""}}},
        {2, "X1E999", 1, {}},  // a value beyond a double is refused
        {2, "P1, 3Q", 2, {}},
        {2, "P1, X5 'A, B", 0, {{"P", 1, "P1"}, {"X", 5, "X5"}}},
        {2, "T\"A,B\", \"Q, r\", S\"", 0, {{"T", 999999, "A,B"}, {"\"Q, R\"", 999999, "\"Q, r\""}, {"S", 999999, ""}}},
        {2, "[V1] = 7", 0, {{"[V1]", 999999, "[V1]"}, {"", 7, "7"}}},
        {2, "R{a,b}", 0, {{"R", 0, "R{a,b}"}}},
        {2, "X(4+2)", 0, {{"X", 6, "X(4+2)"}}},
        {2, "L(N)", 0, {{"L", 5, "L(N)"}}},
        {2, "-L(N)", 0, {{"L", -5, "-L(N)"}}},
        {2, "-(N)", 0, {{"L", -5, "-(N)"}}},  // after a bare "-" the letter brought is the only one
        {2, "X(XP,P9)", 1, {}},  // a query of a missing point
        {2, "P1, X(XP,P3), Y", 0, {{"P", 1, ""}, {"X", 3, "X(XP,P3)"}, {"Y", 999999, "Y"}}},
        {2, "ÇÃO1, çã2", 0, {{"ÇÃO", 1, ""}, {"ÇÃ", 2, ""}}},
    };
    for (const Caso& c : casos) {
        usarIdioma(c.idioma);
        SCOPED_TRACE(c.linha);
        LinhaPrograma linha;
        linha.texto = c.linha;
        EXPECT_EQ(analisarLinha(linha, false), c.resultado);
        if (c.resultado != 0) {
            EXPECT_EQ(linha.estado, 0);
            continue;
        }
        EXPECT_EQ(linha.estado, -1);
        ASSERT_EQ(linha.tokensEmUso, static_cast<int32_t>(c.tokens.size()));
        ASSERT_EQ(linha.tokens.size(), c.tokens.size() + 9);
        for (size_t k = 0; k < c.tokens.size(); ++k) {
            const Token& t = linha.tokens[k + 1];
            EXPECT_EQ(t.nome, c.tokens[k].nome) << k + 1;
            EXPECT_DOUBLE_EQ(t.valor, c.tokens[k].valor) << k + 1;
            if (*c.tokens[k].texto) EXPECT_EQ(t.texto, c.tokens[k].texto) << k + 1;
        }
        for (int32_t k = linha.tokensEmUso + 1; k <= linha.tokensEmUso + 8; ++k) {
            EXPECT_EQ(linha.token(k).valor, 0);
            EXPECT_TRUE(linha.token(k).nome.empty() && linha.token(k).texto.empty());
        }
        EXPECT_TRUE(linha.token(linha.tokensEmUso + 100).nome.empty());
    }
}

// Plain tokens (letters and a decimal literal) against their texts read by
// hand: the value as the standard reader gives it, to the last bit, across
// the digit counts and point places where a short road could round otherwise;
// the neighbours of a plain token (signs, second points, exponents, letters
// after the digits, name marks, Latin letters) as the full rules read them.
TEST_F(Tokenizador, PlainTokensKeepEveryFieldAndTheExactValue) {
    usarIdioma(2);
    auto valorPadrao = [](const std::string& t) {
        double v = 0;
        std::from_chars(t.data(), t.data() + t.size(), v);
        return v;
    };
    uint32_t semente = 777;
    auto sorteio = [&semente](uint32_t n) {
        semente = semente * 1103515245u + 12345u;
        return (semente >> 16) % n;
    };
    for (int vez = 0; vez < 4000; ++vez) {
        // 1 to 19 digits, the point anywhere or nowhere, leading zeros now and then.
        const uint32_t quantos = 1 + sorteio(19);
        std::string numero;
        for (uint32_t i = 0; i < quantos; ++i) numero += static_cast<char>('0' + (i == 0 && sorteio(4) ? 0 : sorteio(10)));
        const uint32_t ponto = sorteio(quantos + 2);
        if (ponto <= quantos) numero.insert(ponto, ".");
        const std::string nome = vez % 3 == 0 ? "" : vez % 3 == 1 ? "x" : "Pf";
        LinhaPrograma linha;
        linha.texto = "P1, " + nome + numero;
        ASSERT_EQ(analisarLinha(linha, false), 0) << linha.texto;
        const Token& t = linha.tokens[2];
        ASSERT_EQ(t.valor, valorPadrao(numero)) << linha.texto;
        EXPECT_EQ(t.sufixo, numero);
        EXPECT_EQ(t.nomeDigitado, nome);
        EXPECT_EQ(t.texto, nome + numero);
    }

    struct Plano {
        const char* parte;
        int32_t resultado;
        const char* nome;
        const char* nomeDigitado;
        const char* sufixo;
        double valor;
    };
    const Plano casos[] = {
        {"pF12", 0, "PF", "pF", "12", 12},
        {"/x7", 0, "X", "x", "7", 7},
        {"LX", 0, "LX", "LX", "", 999999},
        {"007", 0, "", "", "007", 7},
        {"X.", 0, "X", "X", ".", 0},
        {"X.5", 0, "X", "X", ".5", 0.5},
        {"X5.", 0, "X", "X", "5.", 5},
        {"X-5", 0, "X", "X", "-5", -5},
        {"X+5", 0, "X", "X", "+5", 5},
        {"X1E2", 0, "X", "X", "1E2", 100},
        {"X1d2", 0, "X", "X", "1d2", 100},
        {"X&H10", 0, "X", "X", "&H10", 16},
        {"A_B3", 0, "A_B", "A_B", "3", 3},
        {"A-B3", 0, "A-B", "A-B", "3", 3},
        {"A@3", 0, "A@", "A@", "3", 3},
        {"çx2", 0, "ÇX", "çx", "2", 2},
        {"X 5", 0, "X", "X", "5", 5},
        {"X1.5.2", 2, "", "", "", 0},
        {"P1A", 2, "", "", "", 0},
        {"X5Y", 2, "", "", "", 0},
    };
    for (const Plano& c : casos) {
        SCOPED_TRACE(c.parte);
        LinhaPrograma linha;
        linha.texto = std::string("P1, ") + c.parte;
        ASSERT_EQ(analisarLinha(linha, false), c.resultado);
        if (c.resultado != 0) continue;
        const Token& t = linha.tokens[2];
        EXPECT_EQ(t.nome, c.nome);
        EXPECT_EQ(t.nomeDigitado, c.nomeDigitado);
        EXPECT_EQ(t.sufixo, c.sufixo);
        EXPECT_EQ(t.valor, c.valor);
    }
}

TEST_F(Tokenizador, SuffixAndTypedName) {
    usarIdioma(2);
    LinhaPrograma linha;
    linha.texto = "x (4 + 2), pF12";
    ASSERT_EQ(analisarLinha(linha, false), 0);
    EXPECT_EQ(linha.tokens[1].sufixo, "(4+2)");
    EXPECT_EQ(linha.tokens[1].nomeDigitado, "x");
    EXPECT_EQ(linha.tokens[1].texto, "x (4 + 2)");
    EXPECT_EQ(linha.tokens[2].nomeDigitado, "pF");
    EXPECT_EQ(linha.tokens[2].nome, "PF");
    EXPECT_EQ(linha.tokens[2].sufixo, "12");
}

TEST_F(Tokenizador, FailuresReportSyntaxError) {
    usarIdioma(2);
    LinhaPrograma linha;
    linha.texto = "P1, 3Q";
    roteiro::responderCaixa(respostaOk);
    EXPECT_EQ(analisarLinha(linha, true), 2);
    EXPECT_EQ(ultimoErro.numeroErro, 113);
    EXPECT_EQ(ultimoErro.textoErro1, "P1, 3Q");
    EXPECT_EQ(ultimoErro.textoErro2, "3Q");
    EXPECT_EQ(linha.tokens[1].nome, "P");  // tokens before the failing one are set

    linha.texto = "PF3, -P4";
    roteiro::responderCaixa(respostaOk);
    EXPECT_EQ(analisarLinha(linha, true), 2);
    EXPECT_EQ(ultimoErro.textoErro1, "LINHA ATUAL");
    EXPECT_EQ(ultimoErro.textoErro2, "-P4");

    // Without the report flag nothing is shown or recorded.
    limparErro("");
    EXPECT_EQ(analisarLinha(linha, false), 2);
    EXPECT_EQ(ultimoErro.numeroErro, 0);
    EXPECT_EQ(roteiro::registros().size(), 2u);
}

TEST_F(Tokenizador, EmptyLineAndTextStatements) {
    for (int32_t lingua : {0, 2}) {
        usarIdioma(lingua);
        LinhaPrograma linha;
        linha.texto = "   ";
        EXPECT_EQ(analisarLinha(linha, false), 0);
        EXPECT_EQ(linha.tokensEmUso, 1);
        EXPECT_EQ(linha.estado, 0);
        EXPECT_EQ(linha.token(1).valor, 0);
        EXPECT_TRUE(linha.token(1).nome.empty());

        linha.texto = "id = A, B; C";
        EXPECT_EQ(analisarLinha(linha, false), 0);
        EXPECT_EQ(linha.tokensEmUso, 2);
        EXPECT_EQ(linha.estado, 0);
        EXPECT_EQ(linha.tokens[1].nome, "ID");
        EXPECT_EQ(linha.tokens[1].texto, "ID");
        EXPECT_EQ(linha.tokens[1].valor, 999999);
        EXPECT_EQ(linha.tokens[2].nome, " A, B; C");
        EXPECT_EQ(linha.tokens[2].valor, 0);

        linha.texto = "BM, G90 = 1";  // an "=" is the separator even after a comma
        EXPECT_EQ(analisarLinha(linha, false), 0);
        EXPECT_EQ(linha.tokens[1].nome, "BM, G90");
        EXPECT_EQ(linha.tokens[2].nome, " 1");

        linha.texto = "RE";
        EXPECT_EQ(analisarLinha(linha, false), 1);
    }
    // "CO" is a text statement only with Portuguese keywords.
    usarIdioma(0);
    LinhaPrograma linha;
    linha.texto = "CO, x, y";
    analisarLinha(linha, false);
    EXPECT_EQ(linha.tokensEmUso, 2);
    usarIdioma(2);
    EXPECT_EQ(analisarLinha(linha, false), 0);
    EXPECT_EQ(linha.tokensEmUso, 3);

    roteiro::responderCaixa(respostaOk);
    linha.texto = "MACRO";
    EXPECT_EQ(analisarLinha(linha, true), 1);
    EXPECT_EQ(ultimoErro.numeroErro, 113);
    EXPECT_EQ(ultimoErro.textoErro1, "LINHA ATUAL");
}

TEST_F(Tokenizador, RangeLinesGoToTheRangeUnfolding) {
    // An unfolded line comes back with its parts joined by ", ".
    struct Caso {
        int32_t idioma;
        const char* linha;
        const char* depois;
    };
    const Caso casos[] = {
        {2, "P1,TO,P3", "P1, P2, P3"},   {2, "ZTOP5,X1", "ZTOP5, X1"},  // a plain substring search, inside words too
        {2, "P1,X2 'TO", "P1,X2 'TO"},   {2, "REP,P1,to,P3", "REP,P1,to,P3"}, {2, "P1,ATE,P3", "P1,ATE,P3"},
        {0, "P1,ATE,P3", "P1, P2, P3"},  {0, "P1,TO,P3", "P1,TO,P3"},   {0, "rep1,ate,3", "rep1,ate,3"},
        // The word in any case, after places that begin it but do not hold it.
        {2, "P1,to,P3", "P1, P2, P3"},  {2, "P1,tT,tTo,P3", "P1, tT, tTo, P3"},  {0, "P1,aaTaAtE,P3", "P1, aaTaAtE, P3"},  {2, "P1,X2,T", "P1,X2,T"},
    };
    for (const Caso& c : casos) {
        usarIdioma(c.idioma);
        LinhaPrograma linha;
        linha.texto = c.linha;
        EXPECT_EQ(analisarLinha(linha, false), 0) << c.linha;
        EXPECT_EQ(linha.texto, c.depois) << c.linha;
    }

    // A range line whose expression fails ends with -1 before any unfolding.
    usarIdioma(2);
    LinhaPrograma linha;
    linha.texto = "P(XP,P99),TO,P3";
    EXPECT_EQ(analisarLinha(linha, false), -1);
    EXPECT_EQ(linha.texto, "P(XP,P99),TO,P3");
    // A range whose ends do not match fails with 1.
    linha.texto = "P1,TO,L3";
    EXPECT_EQ(analisarLinha(linha, false), 1);
    EXPECT_EQ(linha.texto, "P1,TO,L3");
    EXPECT_EQ(linha.estado, 0);
}

// The tokenizer keeps the room of a line record's tokens from one line to the
// next: a record that held a longer line, names beyond the short-string size,
// quoted texts and a failed line must read each line exactly as a new record.
TEST_F(Tokenizador, AReusedLineRecordReadsEachLineAsANewOne) {
    usarIdioma(2);
    const std::vector<std::string> linhas = {
        "PF12, L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, L12, CONJUNTO_MUITO_COMPRIDO_DE_NOME7",
        "P1 = X10, Y20",
        "  L2 = P1, A45, D12.5  ",
        "C3, X(2*3), Y\"texto, com virgula\", R{a,b}",
        "P4, X1E400",
        "",
        "NOTE = um texto, com virgulas",
        "P1, TO, P5",
        "-L3, -12, /P7 ' comentario, P9",
        "P5, XNOME_MUITO_COMPRIDO_PARA_CABER12, Y-3",
        "A1 = X0, Y0, R10, A0, A90",
    };
    LinhaPrograma reutilizada;
    for (int volta = 0; volta < 2; ++volta) {
        for (const std::string& texto : linhas) {
            LinhaPrograma nova;
            nova.texto = texto;
            const int32_t esperado = analisarLinha(nova, false);
            reutilizada.texto = texto;
            EXPECT_EQ(analisarLinha(reutilizada, false), esperado) << texto;
            EXPECT_EQ(reutilizada.tokensEmUso, nova.tokensEmUso) << texto;
            EXPECT_EQ(reutilizada.texto, nova.texto) << texto;
            ASSERT_EQ(reutilizada.tokens.size(), nova.tokens.size()) << texto;
            for (size_t k = 0; k < nova.tokens.size(); ++k) {
                const Token& a = reutilizada.tokens[k];
                const Token& b = nova.tokens[k];
                EXPECT_TRUE(a.valor == b.valor || (std::isnan(a.valor) && std::isnan(b.valor))) << texto << " " << k;
                EXPECT_EQ(a.sufixo, b.sufixo) << texto << " " << k;
                EXPECT_EQ(a.nome, b.nome) << texto << " " << k;
                EXPECT_EQ(a.nomeDigitado, b.nomeDigitado) << texto << " " << k;
                EXPECT_EQ(a.texto, b.texto) << texto << " " << k;
            }
        }
    }
}

TEST(LinhaTexto, SplittingKeepsGroupsAndQuotes) {
    std::vector<std::string> partes;
    std::string separadores;
    EXPECT_EQ(separarPartesLinha("F(A,B), V[1,2], \"x,y\"", partes, separadores), 2);
    EXPECT_EQ(separadores, ",");
    EXPECT_EQ(partes[0], "F(A,B)");
    EXPECT_EQ(partes[1], "V[1,2]");
    EXPECT_EQ(partes[2], "\"x,y\"");
    EXPECT_GE(partes.size(), 33u);

    // Only the first "=" becomes a separator, and not inside a group or quotes.
    separarPartesLinha("A = B, C = D", partes, separadores);
    EXPECT_EQ(partes[1], "B");
    EXPECT_EQ(partes[2], "C = D");
    EXPECT_EQ(separarPartesLinha("F(A=B), C", partes, separadores), 1);
    EXPECT_EQ(separarPartesLinha("\"A=B\", C", partes, separadores), 1);

    // Separators are tried in set order: the first one that occurs at all wins.
    std::string pontoVirgula = ";,";
    EXPECT_EQ(separarPartesLinha("A;B,C", partes, pontoVirgula), 2);
    std::string virgulaPonto = ",;";
    EXPECT_EQ(separarPartesLinha("A;B,C", partes, virgulaPonto), 1);
    EXPECT_EQ(partes[0], "A;B");
    EXPECT_EQ(partes[1], "C");

    // An unclosed group runs to the end; an unclosed quote does not protect.
    EXPECT_EQ(separarPartesLinha("F(A,B, C", partes, separadores), 0);
    EXPECT_EQ(separarPartesLinha("A\"B, C", partes, separadores), 1);
    // A comment is dropped unless its apostrophe is quoted.
    EXPECT_EQ(separarPartesLinha("A, B ' c, d", partes, separadores), 1);
    EXPECT_EQ(partes[1], "B");
    EXPECT_EQ(separarPartesLinha("\"it's\", B", partes, separadores), 1);
    // Many parts grow the array.
    std::string muitas(99, ',');
    EXPECT_EQ(separarPartesLinha(muitas, partes, separadores), 99);
    EXPECT_GE(partes.size(), 100u);
}

TEST(LinhaTexto, BracketsAndQuotes) {
    //                         123456789012
    const std::string texto = "F((A),B),[C]";
    EXPECT_EQ(localizarFimDoGrupo(6, texto), 8);   // after the inner group: still inside the outer one
    EXPECT_EQ(localizarFimDoGrupo(9, texto), 0);   // between the groups
    EXPECT_EQ(localizarFimDoGrupo(11, texto), 12);
    EXPECT_EQ(localizarFimDoGrupo(4, "F(A,B"), 5);  // never closed: the length
    EXPECT_EQ(localizarFimDoGrupo(5, "A{(}B)"), 6); // kinds are counted apart
    EXPECT_EQ(localizarFimDoGrupo(1, "(A)"), 0);

    //                                  1234567890
    EXPECT_EQ(localizarFimDasAspas(3, "A\"B,C\"D"), 6);
    EXPECT_EQ(localizarFimDasAspas(7, "A\"B,C\"D"), 0);
    EXPECT_EQ(localizarFimDasAspas(4, "A\"B,C"), 0);  // unclosed: not inside
    EXPECT_EQ(localizarFimDasAspas(1, ""), 0);
}

TEST(LinhaTexto, BlanksAndCommas) {
    struct Caso {
        const char* entrada;
        const char* semEspacos;
        const char* comEspacos;
    };
    const Caso casos[] = {
        {"P1,X2'nota", "P1,X2'nota", "P1, X2"},  // no blank: even the comment stays
        {"P1, X 2 'nota", "P1,X2", "P1,  X 2 "},
        {"T\"a b, c\" , Y\t3", "T\"a b, c\",Y3", "T\"a b, c\" ,  Y\t3"},
        // An apostrophe inside quotes is the text's (an inch mark); the first
        // one outside them begins the comment.
        {"\"it's\" X", "\"it's\"X", "\"it's\" X"},
        {"T, \"5' a\" 'nota", "T,\"5' a\"", "T,  \"5' a\" "},
        {"", "", ""},
    };
    for (const Caso& c : casos) {
        std::string a = c.entrada, b = c.entrada;
        removerEspacos(a);
        inserirEspacoAposVirgula(b);
        EXPECT_EQ(a, c.semEspacos) << c.entrada;
        EXPECT_EQ(b, c.comEspacos) << c.entrada;
    }
}

namespace {

// The bracket and quote rules written out literally, scanning from the start.
int32_t fimDoGrupoLiteral(int32_t posicaoAlvo, const std::string& texto) {
    static const char pares[3][2] = {{'(', ')'}, {'{', '}'}, {'[', ']'}};
    const int32_t tamanho = static_cast<int32_t>(texto.size());
    for (const auto& par : pares) {
        int32_t abertos = 0;
        for (int32_t i = 1; i < posicaoAlvo && i <= tamanho; ++i) abertos += texto[i - 1] == par[0];
        if (abertos == 0) continue;
        int32_t resultado = tamanho;
        for (int32_t i = 1; i <= tamanho; ++i) {
            if (texto[i - 1] != par[1]) continue;
            if (i >= posicaoAlvo) {
                resultado = i;
                break;
            }
            if (--abertos == 0) {
                resultado = 0;
                break;
            }
        }
        if (resultado != 0) return resultado;
    }
    return 0;
}

// `tamanho` characters drawn from `alfabeto` by the generator `semente`.
std::string textoAleatorio(const std::string& alfabeto, int tamanho, uint32_t& semente) {
    std::string texto;
    for (int i = 0; i < tamanho; ++i) {
        semente = semente * 1103515245u + 12345u;
        texto += alfabeto[(semente >> 16) % alfabeto.size()];
    }
    return texto;
}

int32_t fimDasAspasLiteral(int32_t posicaoAlvo, const std::string& texto) {
    bool dentro = false;
    for (int32_t i = 1; i <= static_cast<int32_t>(texto.size()); ++i) {
        if (texto[i - 1] != '"') continue;
        if (i >= posicaoAlvo) return dentro ? i : 0;
        dentro = !dentro;
    }
    return 0;
}

}  // namespace

TEST(LinhaTexto, BracketAndQuoteAnswersMatchTheLiteralRules) {
    // Every mark, and texts that hold only some kinds of them (the answers
    // for a kind a text lacks are no less exact).
    const std::string alfabetos[] = {"(){}[]\"a,", "()a,", "{}\"a", "[](a", "\"a,", ")]}a"};
    uint32_t semente = 12345;
    for (const std::string& alfabeto : alfabetos)
        for (int vez = 0; vez < 3000; ++vez) {
            const int tamanho = vez % 14;
            const std::string texto = textoAleatorio(alfabeto, tamanho, semente);
            for (int32_t p = 0; p <= tamanho + 2; ++p) {
                ASSERT_EQ(localizarFimDoGrupo(p, texto), fimDoGrupoLiteral(p, texto)) << texto << " @" << p;
                ASSERT_EQ(localizarFimDasAspas(p, texto), fimDasAspasLiteral(p, texto)) << texto << " @" << p;
            }
        }
}

namespace {

// The split written out literally: every question about groups and quotes
// answered by the literal rules from the start of the text as given, the
// first "=" outside them a separator, the comment cut off.
std::vector<std::string> separarLiteral(const std::string& texto, const std::string& separadores) {
    std::string s = texto;
    const size_t igual = s.find('=');
    if (igual != std::string::npos && fimDoGrupoLiteral(static_cast<int32_t>(igual) + 1, texto) == 0 &&
        fimDasAspasLiteral(static_cast<int32_t>(igual) + 1, texto) == 0)
        s[igual] = ',';
    bool aspas = false;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"') aspas = !aspas;
        if (s[i] == '\'' && !aspas) {
            s.resize(i);
            break;
        }
    }
    auto aparado = [](std::string t) {
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.erase(0, 1);
        while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.pop_back();
        return t;
    };
    std::vector<std::string> partes;
    size_t inicio = 0, de = 0;
    for (;;) {
        size_t m = std::string::npos;
        for (const char separador : separadores)
            if ((m = s.find(separador, de)) != std::string::npos) break;
        if (m == std::string::npos) {
            partes.push_back(aparado(s.substr(std::min(inicio, s.size()))));
            return partes;
        }
        const int32_t posicao = static_cast<int32_t>(m) + 1;
        if (const int32_t g = fimDoGrupoLiteral(posicao, texto); g > 0) {
            de = static_cast<size_t>(g);
        } else if (const int32_t a = fimDasAspasLiteral(posicao, texto); a > 0) {
            de = static_cast<size_t>(a);
        } else {
            partes.push_back(aparado(s.substr(inicio, m - inicio)));
            inicio = de = m + 1;
        }
    }
}

}  // namespace

TEST(LinhaTexto, SplitsOfManyPartsMatchTheLiteralRules) {
    // Long texts of every mark, with many separators, an "=" and comments:
    // each split asks about groups and quotes at many places in turn.
    const std::string alfabeto = "(){}[]\"a,,, =;'";
    uint32_t semente = 777;
    std::vector<std::string> partes;
    for (const std::string separadores : {",", ";,"})
        for (int vez = 0; vez < 4000; ++vez) {
            const std::string texto = textoAleatorio(alfabeto, vez % 48, semente);
            std::string usados = separadores;
            const std::vector<std::string> esperadas = separarLiteral(texto, separadores);
            ASSERT_EQ(separarPartesLinha(texto, partes, usados), static_cast<int32_t>(esperadas.size()) - 1) << texto;
            for (size_t k = 0; k < esperadas.size(); ++k) ASSERT_EQ(partes[k], esperadas[k]) << texto << " #" << k;
        }
}

TEST(LinhaTexto, NumericLiteralValues) {
    const std::pair<const char*, double> casos[] = {
        {"10.5", 10.5},   {"-1.5", -1.5},  {".5", 0.5},      {"-.5", -0.5},    {"+3", 3},
        {"1D3", 1000},    {"1e-5", 1e-5},  {"1E5-", 1e5},    {"&HFF", 255},    {"&hff&", 255},
        {"&H", 0},        {".", 0},        {"-", 0},         {"1E-999", 0},    {"0.0001E-400", 0},
        {"007", 7},       {" 2 ", 2},      {"1d2", 100},     {"\t-2.5e1\t", -25}, {"+.25D+1", 2.5},
        {"5.", 5},        {"1E", 1},       {"2E+", 2},       {"&h1F", 31},
    };
    for (auto [texto, valor] : casos) EXPECT_DOUBLE_EQ(valorLiteralNumerico(texto), valor) << texto;
    EXPECT_EQ(valorLiteralNumerico("1E999"), HUGE_VAL);
    EXPECT_EQ(valorLiteralNumerico("-1D400"), -HUGE_VAL);
    EXPECT_EQ(valorLiteralNumerico("123456789012345678901234567890E300"), HUGE_VAL);
    EXPECT_EQ(valorLiteralNumerico("1E99999999999999"), HUGE_VAL);
}

TEST(LinhaTexto, DecimalLiteralsReadToTheCorrectlyRoundedValue) {
    // Signs, blanks, leading and trailing zeros, a point anywhere, up to 20
    // digits (past what a double holds exactly), against the standard
    // reader, to the bit (the sign of a zero included).
    uint32_t semente = 99;
    auto proximo = [&semente](uint32_t n) {
        semente = semente * 1103515245u + 12345u;
        return (semente >> 16) % n;
    };
    for (int vez = 0; vez < 200000; ++vez) {
        std::string digitos;
        const uint32_t quantos = 1 + proximo(20);
        for (uint32_t i = 0; i < quantos; ++i) digitos += static_cast<char>('0' + (proximo(3) == 0 ? 0 : proximo(10)));
        const uint32_t ponto = proximo(quantos + 2);
        if (ponto <= quantos) digitos.insert(ponto, ".");
        const char* sinais[] = {"", "-", "+"};
        const std::string sinal = sinais[proximo(3)];
        const std::string texto = std::string(proximo(4) == 0 ? " " : "") + sinal + digitos + (proximo(4) == 0 ? "\t" : "");
        double esperado = 0;
        const auto [fim, erro] = std::from_chars(digitos.data(), digitos.data() + digitos.size(), esperado);
        if (erro != std::errc() || fim != digitos.data() + digitos.size()) continue;  // "." alone
        if (sinal == "-") esperado = -esperado;
        ASSERT_EQ(std::bit_cast<uint64_t>(valorLiteralNumerico(texto)), std::bit_cast<uint64_t>(esperado)) << texto;
    }
}

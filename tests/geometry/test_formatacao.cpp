// The number formatter, value texts, readers and text tests.
#include <cmath>

#include "apoio_geometria.h"

namespace {

struct CasoFormato {
    double valor;
    const char* mascara;
    const char* texto;
};

TEST(FormatarNumero, ExampleTableAndEdgeCases) {
    const CasoFormato casos[] = {
        {12.3456, "...3..", "12.346"},
        {2.0005, "...3..", "2.001"},  // 2.0005 is 2.000499.. in binary: the 15-digit text decides
        {5, "...3..", "5"},
        {0.25, "...3..", "0.25"},
        {-0.25, "...3..", "-0.25"},
        {-0.0001, "...3..", "-0"},
        {999999, "...3..", "999999"},
        {9.99, "...1..", "10"},
        {0.96, "...1..", "1"},
        {12.5, "...0..", "13"},
        {0.5, "...0..", "1"},
        {7.5, ".2.10.", "07.5"},
        {3, ".2.10.", "03.0"},
        {5, "...30.", "5.000"},
        {2, "...3.!", "2."},
        {3.14159, "..,2..", "3,14"},
        {3.14159, ".. 30.", "3142"},
        {2.5, "+..1..", "+2.5"},
        {-2.5, "+..1..", "-2.5"},
        // Rounding is half up on the 15-digit text, not on the binary value.
        {0.125, "...2..", "0.13"},
        {0.1 + 0.2, "...9..", "0.3"},
        {1.23456789, "...5..", "1.23457"},
        {9.99, "...10.", "10.0"},
        {0.0001, "...3..", "0"},
        {-0.5, "...0..", "-1"},
        {99.96, ".3.10.", "100.0"},
        // Never an exponent.
        {1.5e20, "...3..", "150000000000000000000"},
        {1e-5, "...9..", "0.00001"},
        {-1e-5, "...9..", "-0.00001"},
        {123456789012345678.0, "...0..", "123456789012346000"},
        {0, "...3..", "0"},
        {0, "...30.", "0.000"},
        {42, "......", "42"},
        {1.0 / 3, "...8..", "0.33333333"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(formatarNumero(c.valor, c.mascara), c.texto) << c.valor << " " << c.mascara;
}

TEST(FormatarNumero, NoExponentAcrossMagnitudes) {
    for (int e = -20; e <= 40; ++e) {
        for (double m : {1.0, 1.5, 9.87654321}) {
            const double v = m * std::pow(10.0, e);
            for (const char* mascara : {"...3..", "...9..", "...30."}) {
                const std::string t = formatarNumero(v, mascara);
                EXPECT_EQ(t.find_first_of("eE"), std::string::npos) << v << " " << t;
                EXPECT_NEAR(std::stod(t), std::round(v * 1e9) / 1e9, std::fabs(v) * 1e-12 + 1e-3) << t;
            }
        }
    }
}

TEST(FormatarNumero, NotANumberIsWrittenAsAbsent) {
    EXPECT_EQ(formatarNumero(std::nan(""), "...3.."), "999999");
    EXPECT_EQ(formatarNumero(INFINITY, "...3.."), "999999");
}

TEST(VerificarNumero, LiteralsOfTheLanguage) {
    struct Caso { const char* texto; bool numero; };
    const Caso casos[] = {
        {"12", true},    {"-1.5", true},  {".5", true},    {"1E-5", true},  {"1D3", true},
        {".", true},     {"+.", true},    {" 12 ", true},  {"1e5", true},   {"1E5-", true},
        {"&H", true},    {"&HFF", true},  {"&hff&", true}, {"&HFG", false}, {"&HF&F", false},
        {"-", false},    {"1E", false},   {"1.2.3", false}, {"1-", false},  {"E5", false},
        {"", false},     {"  ", false},   {"1E5E", false}, {"1.E.", false}, {"--1", false},
        {"12A", false},  {"1E+-5", false},
    };
    for (const auto& c : casos) EXPECT_EQ(verificarNumero(c.texto), c.numero) << '"' << c.texto << '"';
}

TEST(TestesDeTexto, LettersAndLeadingIntegers) {
    EXPECT_TRUE(comecaComLetra(""));
    EXPECT_TRUE(comecaComLetra("p12"));
    EXPECT_FALSE(comecaComLetra("12"));
    EXPECT_TRUE(ehLetraMaiuscula(""));
    EXPECT_TRUE(ehLetraMaiuscula("Q"));
    EXPECT_FALSE(ehLetraMaiuscula("q"));
    EXPECT_FALSE(ehLetraMaiuscula("AC"));
    EXPECT_EQ(lerInteiroInicial(" 12-4"), 12);
    EXPECT_EQ(lerInteiroInicial("-7x"), -7);
    EXPECT_EQ(lerInteiroInicial("AB"), 0);
    EXPECT_EQ(lerInteiroInicial("99999999999999"), 2147483647);
}

}  // namespace

TEST_F(AmbienteGeometria, ValueTextsFollowUnitsAndDecimals) {
    EXPECT_EQ(montarMascaraDecimais(3), "...3..");
    EXPECT_EQ(formatarValor(1.23456), "1.235");
    EXPECT_EQ(formatarValor(1.23456, 1), "1.2");
    parametrosSistema.fatorUnidade = 25.4;
    parametrosSistema.fatorRaioDiametro = 0.5;
    EXPECT_EQ(formatarComprimento(50.8), "2");
    EXPECT_EQ(formatarCoordenadaY(25.4), "2");
    EXPECT_EQ(formatarPontoDoElemento(criarPontoXY(25.4, 12.7)), "(1, 1)");
    parametrosSistema = ParametrosSistema{};
    EXPECT_EQ(formatarAngulo(piSistema / 2), "90");
    EXPECT_EQ(formatarPar("1", "2"), "(1, 2)");
}

TEST_F(AmbienteGeometria, DescribesEachKind) {
    EXPECT_EQ(descreverElemento(criarPontoXY(12.5, -3)), "(12.5,-3)");
    Elemento reta;  // y = 0 from x 0 to 10: direction 0, sin 0, cos 1, distance 0
    reta.tipo = tipoReta;
    reta.x = 0;
    reta.y = 1;
    reta.inicio = 0;
    reta.fim = 10.123456;
    EXPECT_EQ(descreverElemento(reta, 1), "(0,0), (10.123,0)");  // decimals argument ignored
    Elemento arco;
    arco.tipo = tipoCirculo;
    arco.x = arco.y = 5;
    arco.raio = 10;
    arco.fim = piSistema / 2;
    EXPECT_EQ(descreverElemento(arco), "(5,5), R10, A0, A90");
    Elemento outro;
    outro.tipo = 6;
    EXPECT_EQ(descreverElemento(outro), "");
}


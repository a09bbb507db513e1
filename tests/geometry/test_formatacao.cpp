// The number formatter, value texts, readers and text tests.
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "apoio_geometria.h"

namespace {

// One row of the example table: a value, the mask it is written with and the exact text expected.
struct CasoFormato {
    double valor;
    // Six places read by position: '+' for a sign on values not negative, the least count of
    // integer digits, the decimal separator (a blank drops it), the decimals, '0' to fill with
    // zeros or '.' to strip them, and '!' to keep a bare separator.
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

// Small exponents need zeros written after the point and large ones zeros after the fifteen
// digits, so both ends of the range are walked.
TEST(FormatarNumero, NoExponentAcrossMagnitudes) {
    for (int e = -20; e <= 40; ++e) {
        for (double m : {1.0, 1.5, 9.87654321}) {
            const double v = m * std::pow(10.0, e);
            for (const char* mascara : {"...3..", "...9..", "...30."}) {
                const std::string t = formatarNumero(v, mascara);
                EXPECT_EQ(t.find_first_of("eE"), std::string::npos) << v << " " << t;
                // The tolerance has two parts: the relative one allows for the digits lost past
                // the fifteenth, which dominates at 1e40, and 1e-3 covers rounding to three
                // decimals, which is off by at most 0.0005.
                EXPECT_NEAR(std::stod(t), std::round(v * 1e9) / 1e9, std::fabs(v) * 1e-12 + 1e-3) << t;
            }
        }
    }
}

// The formatter written the plain way, on whole strings: every text the
// formatter gives must equal this one's, bit for bit.
std::string formatarNumeroEmTextos(double valor, const std::string& mascaraDada) {
    if (!std::isfinite(valor)) return "999999";
    std::string mascara = mascaraDada;
    // A short mask is filled with '.', so the empty one behaves as "......": no decimals, no
    // padding and '.' as the separator.
    if (mascara.size() < 6) mascara.resize(6, '.');
    const auto digito = [](char c) { return c >= '0' && c <= '9'; };
    const int n = digito(mascara[3]) ? mascara[3] - '0' : 0;
    // The sign is taken before rounding and the digits are built from the absolute value, which is
    // why -0.0001 at three decimals gives "-0".
    const int sinalValor = static_cast<int>(sinal(valor));
    std::string t = "0";
    if (valor != 0) {
        char buf[64];
        // Fourteen decimals in scientific form make fifteen significant digits, so 2.0005 becomes
        // 2.00050000000000e+00 and its half is seen as a half.
        const auto fim = std::to_chars(buf, buf + sizeof buf, std::fabs(valor), std::chars_format::scientific, 14).ptr;
        const std::string s(buf, fim);
        const size_t e = s.find('e');
        std::string digitos = s.substr(0, 1) + s.substr(2, e - 2);
        // Counts the digits before the decimal point, the exponent plus one. For 1e-5 it is -4, so
        // four zeros go between the point and the 1, giving ".00001"; the zero before the point is
        // added at the end.
        const int inteiros = std::atoi(s.c_str() + e + 1) + 1;
        while (digitos.size() > 1 && digitos.back() == '0') digitos.pop_back();
        if (inteiros <= 0)
            t = "." + std::string(static_cast<size_t>(-inteiros), '0') + digitos;
        else if (static_cast<int>(digitos.size()) <= inteiros)
            t = digitos + std::string(static_cast<size_t>(inteiros) - digitos.size(), '0');
        else
            t = digitos.substr(0, static_cast<size_t>(inteiros)) + "." + digitos.substr(static_cast<size_t>(inteiros));
    }
    size_t p = t.find('.');
    if (p != std::string::npos) {
        // Looks at the first dropped digit and carries into the kept ones. 9.99 at one decimal
        // turns into "0.09" with a carry left over, so a '1' goes in front, the point moves one
        // place and the cut gives "10.0". With no decimals the carry starts on the point itself
        // and must pass over it.
        if (t.size() - p - 1 > static_cast<size_t>(n) && t[p + n + 1] >= '5' &&
            somarUmComTransporte(t.data(), static_cast<long>(p) + n)) {
            t.insert(t.begin(), '1');
            ++p;
        }
        const std::string inteira = t.substr(0, p);
        std::string fracao = t.substr(p + 1, static_cast<size_t>(n));
        // Only '.' in the fifth place strips zeros: 9.99 ends as "10" under "...1.." and as "10.0"
        // under "...10.".
        if (mascara[4] == '.')
            while (!fracao.empty() && fracao.back() == '0') fracao.pop_back();
        t = fracao.empty() ? inteira : inteira + "." + fracao;
        // A value below one has no integer digits yet, so 0.0001 at three decimals has nothing
        // left once its zeros are stripped.
        if (t.empty()) t = "0";
    }
    p = t.find('.');
    // Whole numbers have no point so far; one is added when zeros must follow it or the mask keeps
    // it bare, as in "5.000" and "2.".
    if (p == std::string::npos && (mascara[5] == '!' || mascara[4] == '0')) {
        t += '.';
        p = t.size() - 1;
    }
    if (p != std::string::npos) {
        size_t decimais = t.size() - p - 1;
        if (mascara[4] == '0' && decimais < static_cast<size_t>(n)) t.append(static_cast<size_t>(n) - decimais, '0');
        decimais = t.size() - p - 1;
        if (decimais > static_cast<size_t>(n)) t.resize(p + 1 + static_cast<size_t>(n));
        // Integer padding happens only when there is a point, since p is what measures the integer
        // digits: 7.5 with two places becomes "07.5".
        if (digito(mascara[1]) && p < static_cast<size_t>(mascara[1] - '0')) {
            t.insert(0, static_cast<size_t>(mascara[1] - '0') - p, '0');
            p = static_cast<size_t>(mascara[1] - '0');
        }
        // The separator is replaced last because the steps above find their place by the point; a
        // blank removes it, so 3.142 is written "3142".
        if (mascara[2] == ' ') t.erase(p, 1);
        else t[p] = mascara[2];
    }
    if (mascara[0] == '+' && sinalValor >= 0) t = "+" + t;
    if (sinalValor < 0) t = "-" + t;
    // Runs after the sign is in front, hence the separate case that turns "-.25" into "-0.25".
    if (t.rfind(".", 0) == 0) t = "0" + t;
    else if (t.rfind("-.", 0) == 0) t = "-0" + t.substr(1);
    return t;
}

TEST(FormatarNumero, EveryMaskAndMagnitudeMatchesThePlainStringFormatter) {
    // The masks the system writes with, and every position's other forms.
    const std::string mascaras[] = {"...3..", "...9..", "...5..", "...0..", "...1..", ".1.3..", "...8..", "...4..",
                                    "...20.", ".2.10.", "...2..", "......", "...30.", "...3.!", "..,2..", ".. 30.",
                                    "+..1..", ".3.10.", ".9 90!", "+9,9.!", "", "+", "..", "...0.!", "...00.", "X9X9X9"};
    // Includes both zeros, the largest and smallest magnitudes, the two sides of the subnormal
    // limit, and a sixteen-digit integer that ends in a tie for the fifteenth digit.
    std::vector<double> valores = {0.0, -0.0, 0.5, -0.5, 0.96, 9.99, 99.96, 2.0005, 0.125, 0.1 + 0.2, 1e-5, 1.5e20,
                                   1.7976931348623157e308, -1.7976931348623157e308, 4.9406564584124654e-324,
                                   2.2250738585072014e-308, 2.2250738585072009e-308, 1125899906842625.0, 999999.0};
    // Each rounding boundary of a mask's decimals and of the fifteenth
    // digit, either side, over the magnitudes.
    for (int e = -15; e <= 22; ++e) {
        const double p = std::pow(10.0, e);
        for (double f : {0.5, 0.95, 1.0, 4.5, 9.5, 9.9999999999, 1.23456789012345, 9.99999999999999})
            for (double v : {f * p, std::nextafter(f * p, 0.0), std::nextafter(f * p, 1e300)})
                for (double s : {1.0, -1.0}) valores.push_back(s * v);
    }
    // Random bits (every exponent, the subnormal ones too) and decimal-looking
    // values with halves in their last places.
    uint64_t estado = 0x243F6A8885A308D3ull;
    for (int k = 0; k < 6000; ++k) {
        // A fixed seed and wrapping 64-bit arithmetic give the same values on every run, so a
        // failure can be repeated.
        estado = estado * 6364136223846793005ull + 1442695040888963407ull;
        const double bits = std::bit_cast<double>(estado);
        // Bit patterns that are infinite or not a number are dropped here; they have their own
        // test below.
        if (std::isfinite(bits)) valores.push_back(bits);
        // The upper 40 bits give an integer of up to thirteen digits, divided by a power of ten
        // from 0 to 12.
        const double decimal = static_cast<double>(static_cast<int64_t>(estado >> 24)) / std::pow(10.0, static_cast<int>(estado % 13));
        valores.push_back(decimal);
        valores.push_back(decimal + 0.0005);
    }
    // The first mismatch ends the test, and the value is printed in hexadecimal so that its exact
    // bits can be copied.
    for (const double v : valores)
        for (const std::string& m : mascaras)
            ASSERT_EQ(formatarNumero(v, m), formatarNumeroEmTextos(v, m)) << std::hexfloat << v << " " << m;
}

// The text is the same one a real 999999 gives, so a reader cannot tell the two apart.
TEST(FormatarNumero, NotANumberIsWrittenAsAbsent) {
    EXPECT_EQ(formatarNumero(std::nan(""), "...3.."), "999999");
    EXPECT_EQ(formatarNumero(INFINITY, "...3.."), "999999");
}

// A trailing sign is accepted after an exponent ("1E5-") but not after a plain number ("1-"), a
// lone point counts as a number, and a closing '&' may only end a hexadecimal literal.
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

// Empty text passes both letter tests, so callers that need a real letter must check for it
// separately.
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
    // A number too large for 32 bits stops at the largest value instead of wrapping.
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
    // Y is divided by both factors, 25.4 / (25.4 * 0.5) = 2, while the length above uses the unit
    // alone.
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
    // The ends are distances along the line, so with cosine 1 the far end is (10.123456, 0).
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
    // A kind other than point, line or circle gets an empty text rather than an error.
    outro.tipo = 6;
    EXPECT_EQ(descreverElemento(outro), "");
}


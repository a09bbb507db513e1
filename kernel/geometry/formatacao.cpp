// The number formatter, value texts, readers and text tests.
#include "kernel/geometry/formatacao.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "model/angulos.h"
#include "model/parametros_sistema.h"
#include "texts/texto.h"

int32_t casasDecimais = 3;

namespace {

bool ehDigito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

size_t escreverQuinzeDigitos(double valor, char* t) {
    if (valor == 0) {
        t[0] = '0';
        return 1;
    }
    // The shortest text that reads back as a normal value, when it has at
    // most 15 digits, is the value rounded to 15 digits: the value lies
    // within half its last bit of that text, nearer than half a step of the
    // fifteenth digit (a tie between two such steps is no value that a text
    // of 15 digits reads back as). Below the normal range a bit is coarser
    // than that step, so there, and for longer texts, the rounding is asked
    // for.
    char buf[40];  // d.ddddddddddddddde+XXX
    const char* fim = buf;
    const char* e = buf + sizeof buf;
    if (std::isnormal(valor)) {
        fim = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific).ptr;
        e = std::find(static_cast<const char*>(buf), fim, 'e');
    }
    if (e - buf > 16) {
        fim = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::scientific, 14).ptr;
        e = std::find(static_cast<const char*>(buf), fim, 'e');
    }
    int expoente = 0;
    for (const char* c = e + 2; c < fim; ++c) expoente = expoente * 10 + (*c - '0');
    if (e[1] == '-') expoente = -expoente;
    char digitos[16];
    size_t nd = 0;
    digitos[nd++] = buf[0];
    for (const char* c = buf + 2; c < e; ++c) digitos[nd++] = *c;
    while (nd > 1 && digitos[nd - 1] == '0') --nd;
    const int inteiros = expoente + 1;
    size_t n = 0;
    if (inteiros <= 0) {
        t[n++] = '.';
        for (int k = 0; k < -inteiros; ++k) t[n++] = '0';
        for (size_t k = 0; k < nd; ++k) t[n++] = digitos[k];
    } else if (nd <= static_cast<size_t>(inteiros)) {
        for (size_t k = 0; k < nd; ++k) t[n++] = digitos[k];
        for (size_t k = nd; k < static_cast<size_t>(inteiros); ++k) t[n++] = '0';
    } else {
        for (size_t k = 0; k < nd; ++k) {
            if (k == static_cast<size_t>(inteiros)) t[n++] = '.';
            t[n++] = digitos[k];
        }
    }
    return n;
}

std::string formatarNumero(double valor, const std::string& mascaraDada) {
    // A value that is not a number (a division by zero upstream) is written as
    // the absent value rather than as text no reader understands.
    if (!std::isfinite(valor)) return "999999";
    char mascara[6];
    for (size_t k = 0; k < 6; ++k) mascara[k] = k < mascaraDada.size() ? mascaraDada[k] : '.';
    // A mask without a digit in position 4 serves whole values; a fraction
    // under it is rounded to a whole number.
    const int n = ehDigito(mascara[3]) ? mascara[3] - '0' : 0;
    const int sinalValor = static_cast<int>(sinal(valor));
    // The text is built in place, t[ini, fim), with room before it for a
    // carried digit, the padding zeros, the sign and a leading zero, and
    // after it for the decimals the mask pads to.
    char t[maiorTextoQuinzeDigitos + 32];
    size_t ini = 16;
    size_t fim = ini + escreverQuinzeDigitos(std::fabs(valor), t + ini);
    const auto posicaoDoPontoDecimal = [&t, &ini, &fim]() -> size_t {
        for (size_t k = ini; k < fim; ++k)
            if (t[k] == '.') return k;
        return 0;
    };

    if (size_t p = posicaoDoPontoDecimal(); p != 0) {
        const size_t decimais = fim - p - 1;
        if (decimais > static_cast<size_t>(n) && t[p + static_cast<size_t>(n) + 1] >= '5') {
            // Half up on the text: add one at the n-th decimal (the last integer
            // digit when n is 0), carrying leftwards over the point.
            if (somarUmComTransporte(t + ini, static_cast<long>(p - ini) + n)) t[--ini] = '1';
        }
        // The integer part, and the first n decimals after the point in place.
        size_t fimFracao = p + 1 + std::min(decimais, static_cast<size_t>(n));
        if (mascara[4] == '.')
            while (fimFracao > p + 1 && t[fimFracao - 1] == '0') --fimFracao;
        fim = fimFracao == p + 1 ? p : fimFracao;
        if (fim == ini) t[fim++] = '0';
    }

    size_t p = posicaoDoPontoDecimal();
    if (p == 0 && (mascara[5] == '!' || mascara[4] == '0')) {
        p = fim;
        t[fim++] = '.';
    }
    if (p != 0) {
        size_t decimais = fim - p - 1;
        if (mascara[4] == '0' && decimais < static_cast<size_t>(n))
            for (; decimais < static_cast<size_t>(n); ++decimais) t[fim++] = '0';
        if (decimais > static_cast<size_t>(n)) fim = p + 1 + static_cast<size_t>(n);
        if (ehDigito(mascara[1])) {
            const size_t d = static_cast<size_t>(mascara[1] - '0');
            for (size_t inteiros = p - ini; inteiros < d; ++inteiros) t[--ini] = '0';
        }
        if (mascara[2] == ' ') {
            std::copy(t + p + 1, t + fim, t + p);
            --fim;
        } else {
            t[p] = mascara[2];
        }
    }
    if (mascara[0] == '+' && sinalValor >= 0) t[--ini] = '+';
    if (sinalValor < 0) t[--ini] = '-';
    if (fim > ini && t[ini] == '.') {
        t[--ini] = '0';
    } else if (fim - ini >= 2 && t[ini] == '-' && t[ini + 1] == '.') {
        t[ini] = '0';
        t[--ini] = '-';
    }
    return std::string(t + ini, fim - ini);
}

bool somarUmComTransporte(char* texto, long i) {
    for (; i >= 0; --i) {
        if (texto[i] == '.') continue;
        if (texto[i] != '9') {
            ++texto[i];
            return false;
        }
        texto[i] = '0';
    }
    return true;
}

std::string montarMascaraDecimais(int32_t casas) { return "..." + std::to_string(casas) + ".."; }

namespace {
int32_t casasEfetivas(int32_t casas) { return casas == -1 ? casasDecimais : casas; }
}  // namespace

std::string formatarValor(double valor, int32_t casas) {
    return formatarNumero(valor, montarMascaraDecimais(casasEfetivas(casas)));
}

std::string formatarComprimento(double valor, int32_t casas) {
    return formatarValor(valor / parametrosSistema.fatorUnidade, casas);
}

std::string formatarCoordenadaY(double valor, int32_t casas) {
    return formatarValor(valor / parametrosSistema.fatorUnidade / parametrosSistema.fatorRaioDiametro, casas);
}

std::string formatarAngulo(double angulo, int32_t casas) { return formatarValor(angulo / piSistema * 180, casas); }

std::string formatarPar(const std::string& a, const std::string& b) { return "(" + a + ", " + b + ")"; }

std::string formatarPontoDoElemento(const Elemento& e, int32_t casas) {
    return formatarPar(formatarComprimento(e.x, casas), formatarCoordenadaY(e.y, casas));
}

namespace {
std::string descreverPonto(double x, double y, int32_t casas) {
    return "(" + formatarComprimento(x, casas) + "," + formatarCoordenadaY(y, casas) + ")";
}
}  // namespace

std::string descreverElemento(const Elemento& e, int32_t casas) {
    switch (e.tipo) {
        case 0:
        case 1:
            return descreverPonto(e.x, e.y, casas);
        case 2: {
            // Foot point (d sin, -d cos) plus the abscissa along (cos, sin);
            // a line is always described with the default decimals.
            const double s = e.x, c = e.y, d = e.raio;
            return descreverPonto(d * s + e.inicio * c, -d * c + e.inicio * s, -1) + ", " +
                   descreverPonto(d * s + e.fim * c, -d * c + e.fim * s, -1);
        }
        case 3:
            return descreverPonto(e.x, e.y, casas) + ", R" + formatarComprimento(e.raio, casas) + ", A" +
                   formatarAngulo(e.inicio, casas) + ", A" + formatarAngulo(e.fim, casas);
        default:
            return "";
    }
}

double lerValorDecimal(const std::string& texto) {
    size_t i = 0;
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
    std::string numero;
    if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) numero += texto[i++];
    bool digitos = false;
    while (i < texto.size() && ehDigito(texto[i])) numero += texto[i++], digitos = true;
    if (i < texto.size() && texto[i] == '.') {
        numero += texto[i++];
        while (i < texto.size() && ehDigito(texto[i])) numero += texto[i++], digitos = true;
    }
    if (!digitos) return 0.0;
    if (i < texto.size() && (texto[i] == 'E' || texto[i] == 'e' || texto[i] == 'D' || texto[i] == 'd')) {
        size_t j = i + 1;
        std::string expoente = "e";
        if (j < texto.size() && (texto[j] == '+' || texto[j] == '-')) expoente += texto[j++];
        bool temDigito = false;
        while (j < texto.size() && ehDigito(texto[j])) expoente += texto[j++], temDigito = true;
        if (temDigito) numero += expoente;
    }
    double valor = 0;
    std::from_chars(numero.data() + (numero[0] == '+' ? 1 : 0), numero.data() + numero.size(), valor);
    return valor;
}

int32_t lerInteiroInicial(const std::string& texto) {
    const std::string limpo = aparar(texto);
    size_t fim = 0;
    while (fim < limpo.size() && (ehDigito(limpo[fim]) || limpo[fim] == '-')) ++fim;
    const std::string parte = limpo.substr(0, fim);
    // Only a leading sign and the digits that follow it make the number.
    size_t i = 0;
    bool negativo = false;
    if (i < parte.size() && parte[i] == '-') negativo = true, ++i;
    double valor = 0;
    while (i < parte.size() && ehDigito(parte[i])) valor = valor * 10 + (parte[i++] - '0');
    if (negativo) valor = -valor;
    // Far beyond any number a statement names; kept inside the integer range.
    if (valor > 2147483647.0) valor = 2147483647.0;
    if (valor < -2147483648.0) valor = -2147483648.0;
    return static_cast<int32_t>(valor);
}

bool comecaComLetra(const std::string& texto) {
    if (texto.empty()) return true;
    const char c = maiusculas(texto.substr(0, 1))[0];
    return c >= 'A' && c <= 'Z';
}

bool ehLetraMaiuscula(const std::string& texto) {
    return std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ").find(texto) != std::string::npos;
}

namespace {

// The letters a literal may hold, upper-cased; any other byte is refused
// whatever its case, so the ASCII letters are all that need folding.
char maiusculaAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool verificarNumero(const std::string& textoDado) {
    // Read in place, without the blanks and tabs at either end: every
    // argument of every statement is checked here.
    size_t ini = 0, fim = textoDado.size();
    while (ini < fim && (textoDado[ini] == ' ' || textoDado[ini] == '\t')) ++ini;
    while (fim > ini && (textoDado[fim - 1] == ' ' || textoDado[fim - 1] == '\t')) --fim;
    if (ini == fim) return false;
    bool sinal = false, ponto = false, digito = false, letraExpoente = false, sinalExpoente = false,
         digitoExpoente = false;
    bool aceito = true;
    for (size_t i = ini; i < fim; ++i) {
        const char c = maiusculaAscii(textoDado[i]);
        if (ehDigito(c)) {
            (letraExpoente ? digitoExpoente : digito) = true;
        } else if ((c == '+' || c == '-') && letraExpoente) {
            if (sinalExpoente) { aceito = false; break; }
            sinalExpoente = true;
        } else if (c == '+' || c == '-') {
            if (ponto || digito || sinal) { aceito = false; break; }
            sinal = true;
        } else if (c == '.') {
            if (ponto || letraExpoente) { aceito = false; break; }
            ponto = true;
        } else if (c == 'D' || c == 'E') {
            if (!digito || letraExpoente) { aceito = false; break; }
            letraExpoente = true;
        } else {
            aceito = false;
            break;
        }
    }
    if (!aceito) {
        if (fim - ini < 2 || textoDado[ini] != '&' || maiusculaAscii(textoDado[ini + 1]) != 'H') return false;
        for (size_t i = ini + 2; i < fim; ++i) {
            const char c = maiusculaAscii(textoDado[i]);
            const bool hex = ehDigito(c) || (c >= 'A' && c <= 'F');
            if (!hex && !(c == '&' && i == fim - 1)) return false;
        }
        return true;
    }
    if (fim - ini == 1 && sinal) return false;
    if (letraExpoente && !digitoExpoente) return false;
    return true;
}


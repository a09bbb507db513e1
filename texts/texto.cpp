// Small text helpers shared by the whole system.
#include "texts/texto.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <cstdlib>

std::string_view apararVista(std::string_view texto) {
    size_t ini = 0;
    size_t fim = texto.size();
    while (ini < fim && (texto[ini] == ' ' || texto[ini] == '\t')) ++ini;
    while (fim > ini && (texto[fim - 1] == ' ' || texto[fim - 1] == '\t')) --fim;
    return texto.substr(ini, fim - ini);
}

std::string aparar(const std::string& texto) { return std::string(apararVista(texto)); }

std::string maiusculas(const std::string& texto) {
    std::string saida = texto;
    for (char& c : saida) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return saida;
}

double lerNumeroInicial(const std::string& texto) {
    std::string limpo;
    for (char c : texto)
        if (c != ' ' && c != '\t') limpo += c;
    size_t i = 0;
    std::string numero;
    if (i < limpo.size() && (limpo[i] == '+' || limpo[i] == '-')) numero += limpo[i++];
    bool digitos = false;
    while (i < limpo.size() && std::isdigit(static_cast<unsigned char>(limpo[i]))) {
        numero += limpo[i++];
        digitos = true;
    }
    if (i < limpo.size() && limpo[i] == '.') {
        numero += limpo[i++];
        while (i < limpo.size() && std::isdigit(static_cast<unsigned char>(limpo[i]))) {
            numero += limpo[i++];
            digitos = true;
        }
    }
    if (!digitos) return 0.0;
    return std::strtod(numero.c_str(), nullptr);
}

long arredondarParaPar(double valor) {
    // nearbyint follows the default rounding mode, round half to even.
    const double inteiro = std::nearbyint(valor);
    // Values from files and program text can lie beyond a long, where the
    // conversion is undefined: they saturate (NaN gives 0).
    constexpr double limite = -static_cast<double>(std::numeric_limits<long>::min());  // a power of two
    if (std::isnan(inteiro)) return 0;
    if (inteiro >= limite) return std::numeric_limits<long>::max();
    if (inteiro < -limite) return std::numeric_limits<long>::min();
    return static_cast<long>(inteiro);
}

int32_t arredondarInteiroLimitado(double valor) {
    if (!(std::fabs(valor) < 2e9)) return valor < 0 ? -2000000000 : 2000000000;
    return static_cast<int32_t>(std::nearbyint(valor));
}

size_t posicaoComentario(std::string_view texto) {
    // Most texts hold no apostrophe, or none after a quote.
    const size_t apostrofo = texto.find('\'');
    if (apostrofo == std::string_view::npos) return std::string::npos;
    if (texto.substr(0, apostrofo).find('"') == std::string_view::npos) return apostrofo;
    bool entreAspas = false;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '"') entreAspas = !entreAspas;
        else if (c == '\'' && !entreAspas) return i;
    }
    return std::string::npos;
}

void removerEspacos(std::string& texto) {
    if (std::none_of(texto.begin(), texto.end(), [](char c) { return c == ' ' || c == '\t'; })) return;
    // Written over itself: what is kept never runs ahead of what is read.
    size_t escrito = 0;
    bool entreAspas = false;
    for (const char c : texto) {
        if (c == '\'' && !entreAspas) break;
        if (c == '"') entreAspas = !entreAspas;
        if ((c != ' ' && c != '\t') || entreAspas) texto[escrito++] = c;
    }
    texto.resize(escrito);
}

// Stand-ins for geometry and settings services (see provisorios.h).
#include "language/provisorios.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "language/palavras_chave.h"
#include "texts/documento.h"
#include "texts/texto.h"

double fatorUnidadeLocal = 1.0;

bool verificarNumeroLocal(const std::string& entrada) {
    const std::string texto = maiusculas(aparar(entrada));
    if (texto.empty()) return false;
    bool sinal = false, ponto = false, digito = false, expoente = false, sinalExpoente = false,
         digitoExpoente = false;
    bool aceito = true;
    for (char c : texto) {
        if (c >= '0' && c <= '9') {
            (expoente ? digitoExpoente : digito) = true;
        } else if ((c == '+' || c == '-') && expoente && !sinalExpoente) {
            sinalExpoente = true;
        } else if ((c == '+' || c == '-') && !expoente && !ponto && !digito && !sinal) {
            sinal = true;
        } else if (c == '.' && !ponto && !expoente) {
            ponto = true;
        } else if ((c == 'D' || c == 'E') && digito && !expoente) {
            expoente = true;
        } else {
            aceito = false;
            break;
        }
    }
    if (!aceito) {
        if (texto.rfind("&H", 0) != 0) return false;
        for (size_t i = 2; i < texto.size(); ++i) {
            const char c = texto[i];
            const bool hexa = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
            if (!hexa && !(c == '&' && i + 1 == texto.size())) return false;
        }
        return true;
    }
    if (texto.size() == 1 && sinal) return false;
    if (expoente && !digitoExpoente) return false;
    return true;
}

std::string formatarNumeroLocal(double valor, const std::string& mascara) {
    const int casas = mascara.size() >= 4 && mascara[3] >= '0' && mascara[3] <= '9' ? mascara[3] - '0' : 0;
    const bool negativo = valor < 0;
    // The digits of the value rounded to 15 significant digits, as plain decimals.
    char bruto[64];
    std::snprintf(bruto, sizeof bruto, "%.14e", std::fabs(valor));
    std::string mantissa;
    for (const char* p = bruto; *p && *p != 'e'; ++p)
        if (*p != '.') mantissa += *p;
    const int expoente = std::atoi(std::strchr(bruto, 'e') + 1);
    std::string inteiro, decimais;
    if (expoente >= 0) {
        if (static_cast<int>(mantissa.size()) <= expoente + 1) mantissa.append(expoente + 1 - mantissa.size(), '0');
        inteiro = mantissa.substr(0, expoente + 1);
        decimais = mantissa.substr(expoente + 1);
    } else {
        inteiro = "0";
        decimais = std::string(-expoente - 1, '0') + mantissa;
    }
    // Half up on the decimal text.
    if (static_cast<int>(decimais.size()) > casas) {
        const bool sobe = decimais[casas] >= '5';
        decimais.resize(casas);
        if (sobe) {
            std::string digitos = inteiro + decimais;
            int i = static_cast<int>(digitos.size()) - 1;
            while (i >= 0 && digitos[i] == '9') digitos[i--] = '0';
            if (i >= 0)
                ++digitos[i];
            else
                digitos.insert(digitos.begin(), '1');
            inteiro = digitos.substr(0, digitos.size() - casas);
            decimais = digitos.substr(digitos.size() - casas);
        }
    }
    while (!decimais.empty() && decimais.back() == '0') decimais.pop_back();
    const size_t primeiro = inteiro.find_first_not_of('0');
    inteiro = primeiro == std::string::npos ? "0" : inteiro.substr(primeiro);
    std::string texto = decimais.empty() ? inteiro : inteiro + "." + decimais;
    return negativo ? "-" + texto : texto;
}

bool existeElementoLocal(const std::string& palavra, int32_t numero) {
    const std::string nome = maiusculas(palavra);
    const int64_t n = std::llabs(static_cast<int64_t>(numero));
    auto emUso = [n](const std::vector<Elemento>& tabela, int32_t maior) {
        return n <= maior && n < static_cast<int64_t>(tabela.size()) && tabela[n].numero > 0;
    };
    if (nome.empty()) return false;
    if (nome == palavraChave(106, 1)) return emUso(documentoAtual.tabelaPontos, documentoAtual.numPontos);
    if (nome == palavraChave(106, 2)) return emUso(documentoAtual.tabelaLinhas, documentoAtual.numLinhas);
    if (nome == palavraChave(106, 3)) return emUso(documentoAtual.tabelaCirculos, documentoAtual.numCirculos);
    // Profiles and sets have no tables yet: none can exist.
    return false;
}

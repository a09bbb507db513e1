// Stand-ins for routines whose owners have not provided them yet; each is
// replaced by the owner's routine as soon as it exists.
#include "language/provisorios_expressao.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "texts/documento.h"
#include "texts/ini_sistema.h"
#include "texts/texto.h"

double toleranciaGeometricaProvisoria = 0.0001;
std::string textoLinhaEmExecucaoProvisorio;
std::string textoLinhaAtualProvisorio;
int32_t numeroLinhaAtualProvisorio = 0;
int16_t executandoSubprogramaProvisorio = 0;

std::string formatarNumeroProvisorio(double valor, const std::string& mascara) {
    int casas = (mascara.size() > 3 && mascara[3] >= '0' && mascara[3] <= '9') ? mascara[3] - '0' : 0;
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", casas, valor);
    std::string t = buf;
    if (t.find('.') != std::string::npos) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (!t.empty() && t.back() == '.') t.pop_back();
    }
    if (t == "-0") t = "0";
    return t;
}

bool verificarNumeroProvisorio(const std::string& entrada) {
    const std::string t = maiusculas(aparar(entrada));
    if (t.empty()) return false;
    bool sinal = false, ponto = false, digito = false, letra = false, sinalExp = false, digitoExp = false;
    bool aceito = true;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            (letra ? digitoExp : digito) = true;
        } else if ((c == '+' || c == '-') && letra) {
            if (sinalExp) { aceito = false; break; }
            sinalExp = true;
        } else if (c == '+' || c == '-') {
            if (ponto || digito || sinal) { aceito = false; break; }
            sinal = true;
        } else if (c == '.') {
            if (ponto || letra) { aceito = false; break; }
            ponto = true;
        } else if (c == 'D' || c == 'E') {
            if (!digito || letra) { aceito = false; break; }
            letra = true;
        } else {
            aceito = false;
            break;
        }
    }
    if (!aceito) {
        if (t.rfind("&H", 0) != 0) return false;
        for (size_t i = 2; i < t.size(); ++i) {
            const char c = t[i];
            const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
            if (!hex && !(c == '&' && i + 1 == t.size())) return false;
        }
        return true;
    }
    if (t.size() == 1 && sinal) return false;
    if (letra && !digitoExp) return false;
    return true;
}

double lerValorDecimalProvisorio(const std::string& texto) {
    size_t i = texto.find_first_not_of(" \t");
    if (i == std::string::npos) return 0;
    std::string n;
    if (texto[i] == '+' || texto[i] == '-') n += texto[i++];
    bool digitos = false;
    while (i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i]))) n += texto[i++], digitos = true;
    if (i < texto.size() && texto[i] == '.') {
        n += texto[i++];
        while (i < texto.size() && std::isdigit(static_cast<unsigned char>(texto[i]))) n += texto[i++], digitos = true;
    }
    if (!digitos) return 0;
    if (i < texto.size() && (texto[i] == 'E' || texto[i] == 'e' || texto[i] == 'D' || texto[i] == 'd')) {
        std::string e = "E";
        size_t j = i + 1;
        if (j < texto.size() && (texto[j] == '+' || texto[j] == '-')) e += texto[j++];
        bool dig = false;
        while (j < texto.size() && std::isdigit(static_cast<unsigned char>(texto[j]))) e += texto[j++], dig = true;
        if (dig) n += e;
    }
    return std::strtod(n.c_str(), nullptr);
}

namespace {
// 1-based position of the end of the group or quotes holding position `p`.
int32_t fimDoGrupo(int32_t p, const std::string& texto) {
    static const char pares[3][2] = {{'(', ')'}, {'{', '}'}, {'[', ']'}};
    const int32_t tamanho = static_cast<int32_t>(texto.size());
    for (const auto& par : pares) {
        int32_t abertos = 0;
        for (int32_t i = 1; i < p && i <= tamanho; ++i)
            if (texto[i - 1] == par[0]) ++abertos;
        if (abertos == 0) continue;
        int32_t resultado = tamanho;
        for (int32_t i = 1; i <= tamanho; ++i) {
            if (texto[i - 1] != par[1]) continue;
            if (i < p) {
                if (--abertos == 0) { resultado = 0; break; }
            } else {
                resultado = i;
                break;
            }
        }
        if (resultado != 0) return resultado;
    }
    return 0;
}
int32_t fimDasAspas(int32_t p, const std::string& texto) {
    bool dentro = false;
    for (int32_t i = 1; i <= static_cast<int32_t>(texto.size()); ++i) {
        if (texto[i - 1] != '"') continue;
        if (i < p) dentro = !dentro;
        else return dentro ? i : 0;
    }
    return 0;
}
}  // namespace

int32_t separarPartesLinhaProvisorio(const std::string& texto, std::vector<std::string>& partes,
                                     std::string& separadores) {
    std::string s = texto;
    const size_t igual = s.find('=');
    if (igual != std::string::npos) {
        const int32_t p = static_cast<int32_t>(igual) + 1;
        if (fimDoGrupo(p, s) == 0 && fimDasAspas(p, s) == 0) s[igual] = ',';
    }
    if (separadores.empty()) separadores = ",";
    partes.assign(33, "");
    const size_t apostrofo = s.find('\'');
    if (apostrofo != std::string::npos && fimDasAspas(static_cast<int32_t>(apostrofo) + 1, s) == 0)
        s = s.substr(0, apostrofo);
    int32_t i = 0;
    size_t j = 0, c = 0;
    auto guardar = [&](const std::string& parte) {
        if (i >= static_cast<int32_t>(partes.size())) partes.resize(partes.size() + 32);
        partes[i] = aparar(parte);
    };
    while (true) {
        size_t m = std::string::npos;
        for (char sep : separadores) {
            m = s.find(sep, c);
            if (m != std::string::npos) break;
        }
        if (m == std::string::npos) {
            guardar(j < s.size() ? s.substr(j) : "");
            return i;
        }
        const int32_t p = static_cast<int32_t>(m) + 1;
        if (int32_t g = fimDoGrupo(p, s); g != 0) {
            m = static_cast<size_t>(g) - 1;
        } else if (int32_t a = fimDasAspas(p, s); a != 0) {
            m = static_cast<size_t>(a) - 1;
        } else {
            guardar(s.substr(j, m - j));
            ++i;
            j = m + 1;
        }
        c = m + 1;
    }
}

void removerEspacosProvisorio(std::string& texto) {
    if (texto.find_first_of(" \t") == std::string::npos) return;
    std::string saida;
    bool entreAspas = false;
    for (char c : texto) {
        if (c == '\'') break;
        if (c == '"') entreAspas = !entreAspas;
        if ((c != ' ' && c != '\t') || entreAspas) saida += c;
    }
    texto = saida;
}

void inserirEspacoAposVirgulaProvisorio(std::string& texto) {
    std::string saida;
    bool entreAspas = false;
    for (char c : texto) {
        if (c == '\'') break;
        if (c == '"') entreAspas = !entreAspas;
        saida += c;
        if (c == ',' && !entreAspas) saida += ' ';
    }
    texto = saida;
}

int32_t calcularTamanhoIdentificadorProvisorio(const std::string& texto) {
    auto nome = [](unsigned char c) {
        return std::isalpha(c) || c >= 0x80 || c == '-' || c == '@' || c == '#' || c == '[' || c == ']' ||
               c == '_';
    };
    size_t i = 0;
    while (i < texto.size() && nome(static_cast<unsigned char>(texto[i]))) {
        if (texto[i] == '-' && i > 0 &&
            (i + 1 >= texto.size() || !nome(static_cast<unsigned char>(texto[i + 1]))))
            break;
        ++i;
    }
    return static_cast<int32_t>(i);
}

std::string extrairTextoDaLinhaProvisorio(const std::string& linha) {
    std::string t = linha.substr(0, linha.find('\''));
    t = t.substr(0, t.find('='));
    t = t.substr(0, t.find(','));
    return aparar(t);
}

std::string palavraChaveProvisorio(int32_t linha, int32_t coluna) {
    const bool pt = idioma == 0;
    if (linha == 175 && coluna == 5) return pt ? "ATE" : "TO";
    if (linha == 106) {
        switch (coluna) {
        case 1: return "P";
        case 2: return "L";
        case 3: return "C";
        case 6: return "PF";
        case 7: return pt ? "CONJ" : "SET";
        default: break;
        }
    }
    return "";
}

void inverterElementoProvisorio(Elemento& e) {
    e.raio = -e.raio;
    e.numero = -e.numero;
    std::swap(e.linhaOrigem, e.marca);
    if (e.tipo == 2) {
        e.x = -e.x;
        e.y = -e.y;
        const double inicio = e.inicio;
        e.inicio = -e.fim;
        e.fim = -inicio;
    } else if (e.tipo == 3) {
        std::swap(e.inicio, e.fim);
    }
}

double calcularComprimentoDoElementoProvisorio(Elemento e) {
    if (e.tipo == 0 || e.tipo == 2 || e.tipo == 4) return std::fabs(e.fim - e.inicio);
    if (e.tipo == 3) {
        const double doisPi = 6.28318530717958;
        double a = e.inicio, b = e.fim;
        if (e.raio < 0) std::swap(a, b);
        double d = b - a;
        while (d < 0) d += doisPi;
        while (d > doisPi) d -= doisPi;
        return d * std::fabs(e.raio);
    }
    return 0;
}

void apagarElementosTemporariosProvisorio() {
    auto apagar = [](std::vector<Elemento>& tabela, int32_t& maior) {
        for (auto& e : tabela)
            if (e.tipo != 0 && e.marca == -2) e = Elemento{};
        while (maior > 0 && (maior >= static_cast<int32_t>(tabela.size()) || tabela[maior].tipo == 0)) --maior;
    };
    apagar(documentoAtual.tabelaPontos, documentoAtual.numPontos);
    apagar(documentoAtual.tabelaLinhas, documentoAtual.numLinhas);
    apagar(documentoAtual.tabelaCirculos, documentoAtual.numCirculos);
}

void classificarNoArvoreProvisorio(const std::string&, const std::string&, const std::string&,
                                   const std::string&) {}

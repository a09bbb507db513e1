// Random program lines for the robustness tests: lines built from the pieces
// of the command language (keywords from the keyword table, numbers at their
// limits, operators, brackets, quotes, ranges, bracket lines) and pure bytes.
// Deterministic for a seed; the iteration count can be raised through the
// environment variable ORVANE_ROBUSTEZ_ITERACOES (a multiplier, default 1).
#pragma once
#include <chrono>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "vocabulary/celulas_palavras.h"
#include "vocabulary/palavras_chave.h"

namespace robustez {

// The iteration count of a test: `padrao` times the multiplier of the environment.
inline int iteracoes(int padrao) {
    const char* v = std::getenv("ORVANE_ROBUSTEZ_ITERACOES");
    const long fator = v ? std::strtol(v, nullptr, 10) : 1;
    return padrao * static_cast<int>(fator < 1 ? 1 : fator > 1000 ? 1000 : fator);
}

// With ORVANE_ROBUSTEZ_ECO set, every input is written to standard error
// before it is used, so the input of a crash is the last one written.
inline void eco(const char* rotina, const std::string& entrada) {
    static const bool ativo = std::getenv("ORVANE_ROBUSTEZ_ECO") != nullptr;
    if (ativo) std::fprintf(stderr, "%s <<%s>>\n", rotina, entrada.c_str());
}

// Ends the process with the input at hand when one call takes longer than
// `limite` seconds: a hang fails the test with its input instead of waiting
// for the test runner's timeout.
class Vigia {
public:
    explicit Vigia(int limite = 60) : limite_(limite), fio_([this] { vigiar(); }) {}
    ~Vigia() {
        fim_ = true;
        fio_.join();
    }
    void inicio(const char* rotina, const std::string& entrada) {
        eco(rotina, entrada);
        std::lock_guard<std::mutex> trava(mutex_);
        rotina_ = rotina;
        entrada_ = entrada;
        marca_ = agora();
    }

private:
    static int64_t agora() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    void vigiar() {
        while (!fim_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::lock_guard<std::mutex> trava(mutex_);
            if (agora() - marca_ > limite_ * 1000) {
                std::fprintf(stderr, "HANG in %s with input <<%s>>\n", rotina_.c_str(), entrada_.c_str());
                std::abort();
            }
        }
    }
    int limite_;
    std::atomic<bool> fim_{false};
    std::mutex mutex_;
    std::string rotina_, entrada_;
    int64_t marca_ = agora();
    std::thread fio_;
};

class Gerador {
public:
    explicit Gerador(uint32_t semente) : rng_(semente) {
        for (int32_t l = 0; l <= ultimaLinhaPalavras; ++l)
            for (int32_t c = 0; c <= ultimaColunaPalavras; ++c)
                if (!palavraChave(l, c).empty()) palavras_.push_back(palavraChave(l, c));
    }

    int inteiro(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(rng_); }
    bool chance(int porCento) { return inteiro(1, 100) <= porCento; }
    template <class T>
    const T& escolher(const std::vector<T>& v) { return v[static_cast<size_t>(inteiro(0, static_cast<int>(v.size()) - 1))]; }

    std::string palavra() { return palavras_.empty() ? std::string("X") : escolher(palavras_); }

    std::string numero() {
        static const std::vector<std::string> limites = {
            "0", "-0", "1", "-1", "1E999", "-1E999", "1E-999", "1D308", "1E308", "-1.7976931348623157E308",
            "4E38", "&HFFFFFFFF", "&H", "&HFFFFFFFFFFFFFFFFFFFFFFFF", "&H7FFFFFFF", "99999999999999999999999999",
            "2147483648", "-2147483649", "999999", "-999999", "0.5", "1.5", "2.5", ".", ".5", "5.", "1E", "1E+",
            "E5", "--1", "+-1", "1E2147483648", "0.0000000000000000000000001", "32768", "-32769", "65536", "",
            "1,5", "1.2.3", "NAN", "INF"};
        switch (inteiro(0, 3)) {
        case 0: return escolher(limites);
        case 1: return std::to_string(inteiro(-20, 20));
        case 2: {
            std::string s = chance(30) ? "-" : "";
            const int n = inteiro(1, 40);
            for (int i = 0; i < n; ++i) s += static_cast<char>('0' + inteiro(0, 9));
            if (chance(40)) s += "." + std::to_string(inteiro(0, 999));
            if (chance(30)) s += (chance(50) ? "E" : "D") + std::to_string(inteiro(-400, 400));
            return s;
        }
        default: return std::to_string(inteiro(0, 3));
        }
    }

    std::string operador() {
        static const std::vector<std::string> ops = {"+", "-", "*", "/", "^", "\\", "%", ":", "=", "<", ">",
                                                     "<=", ">=", "<>", "&", "|", "~", "#", "**", "//", "@",
                                                     "+-", "-+", "^-", "!", "?", "\x11", "\x10", "\x04"};
        return escolher(ops);
    }

    std::string funcao() {
        static const std::vector<std::string> f = {"SIN", "COS", "TAN", "SQR", "RQD", "ATN", "MIL", "POL", "INT",
                                                   "ABS", "SGN", "NOT", "NEG", "ASN", "ACS", "PI", "XYZ", ""};
        return escolher(f);
    }

    // The point, line and circle element keywords.
    std::string letraElemento() {
        static const std::vector<kw::Celula> letras = {kw::ELEM_P, kw::ELEM_L, kw::ELEM_C};
        return palavraChave(escolher(letras));
    }

    // The words that open a point definition (P, L, C, LX, LY, X, Y, A, M, D).
    static inline const std::vector<kw::Celula> celulasPonto = {
        kw::PONTO_P, kw::PONTO_L, kw::PONTO_C, kw::PONTO_LX, kw::PONTO_LY,
        kw::PONTO_X, kw::PONTO_Y, kw::PONTO_A, kw::PONTO_M, kw::PONTO_D};

    // An element reference: point, line or circle keyword and a number, a
    // profile element or a set point, maybe reversed.
    std::string referencia() {
        std::string r;
        switch (inteiro(0, 3)) {
        case 0: r = letraElemento() + numeroPequeno(); break;
        case 1:
            r = "(" + palavraChave(kw::CIRC_E) + numeroPequeno() + "," + palavraChave(kw::ELEM_PF) + numeroPequeno() +
                ")";
            break;
        case 2:
            r = "(" + palavraChave(kw::CIRC_E) + numeroPequeno() + "," + palavraChave(kw::ELEM_CONJ) + numeroPequeno() +
                ")";
            break;
        default: r = palavraChave(escolher(celulasPonto)) + (chance(50) ? numeroPequeno() : numero()); break;
        }
        if (chance(15)) r = "-" + r;
        return r;
    }

    std::string variavel() {
        static const std::vector<std::string> nomes = {"A", "B", "N", "X1", "LONGNAME", "A[1]", "A[0]", "A[-1]",
                                                       "A[99999999999]", "B[2]", "A[1E999]", "", "[", "]"};
        return escolher(nomes);
    }

    std::string expressao(int profundidade = 0) {
        if (profundidade > 6 || chance(30)) return operando(profundidade);
        switch (inteiro(0, 4)) {
        case 0: return "(" + expressao(profundidade + 1) + ")";
        case 1: return expressao(profundidade + 1) + operador() + expressao(profundidade + 1);
        case 2: return funcao() + "(" + expressao(profundidade + 1) + ")";
        case 3: return "(" + expressao(profundidade + 1) + "," + expressao(profundidade + 1) + ")";
        default: return "[" + variavel() + "]";
        }
    }

    std::string operando(int profundidade) {
        switch (inteiro(0, 9)) {
        case 0: case 1: case 2: case 3: case 4: return numero();
        case 5: return referencia();
        case 6: return variavel();
        case 7: return palavra() + (chance(50) ? numero() : std::string());
        case 8: return "PI";
        default: return profundidade > 3 ? numero() : "(" + palavra() + "," + referencia() + ")";
        }
    }

    // One argument of a statement: keyword with a value, reference, quoted text, range...
    std::string argumento() {
        switch (inteiro(0, 8)) {
        case 0: return palavra() + numero();
        case 1: return palavra() + expressao();
        case 2: return referencia();
        case 3:
            return referencia() + (chance(80) ? ", " : " ") + palavraChave(kw::MOVCONJ_ATE) +
                   (chance(80) ? ", " : " ") + referencia();
        case 4: return "\"" + texto(inteiro(0, 20)) + (chance(80) ? "\"" : "");
        case 5: return "{" + texto(inteiro(0, 10)) + (chance(80) ? "}" : "");
        case 6: return expressao();
        case 7: return parentesesAninhados();
        default: return palavra();
        }
    }

    std::string parentesesAninhados() {
        const int n = inteiro(1, chance(10) ? 3000 : 60);
        std::string s(static_cast<size_t>(n), '(');
        s += numero();
        const int fecha = chance(50) ? n : inteiro(0, n + 3);
        s += std::string(static_cast<size_t>(fecha), ')');
        return s;
    }

    std::string texto(int n) {
        static const std::string pedacos = "ABCXYZ0123456789 ,;'\"()[]{}=+-*/\\^<>&|.:@#~%!?$_\t";
        std::string s;
        for (int i = 0; i < n; ++i) s += pedacos[static_cast<size_t>(inteiro(0, static_cast<int>(pedacos.size()) - 1))];
        return s;
    }

    std::string bytes(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += static_cast<char>(inteiro(0, 255));
        return s;
    }

    // A statement: keyword, then arguments with their separators.
    std::string instrucao() {
        if (chance(10)) return "[" + variavel() + "]" + (chance(80) ? "=" : "") + listaValores();
        if (chance(3)) return "[" + variavel();
        std::string s = chance(5) ? "/" : "";
        // Mostly a statement keyword (the rows of statements), else any word.
        const std::string instrucao = palavraChave(inteiro(101, 110), inteiro(1, 10));
        s += chance(60) && !instrucao.empty() ? instrucao : palavra();
        const int n = inteiro(0, 6);
        for (int i = 0; i < n; ++i) {
            s += chance(80) ? ", " : (chance(50) ? "=" : " ");
            s += argumento();
        }
        return s;
    }

    // A statement of a handler that is connected, with the parameter words
    // it reads: the system statement, the origin, the current layer.
    std::string instrucaoConectada() {
        std::string s;
        int de = 188, ate = 205;
        switch (inteiro(0, 2)) {
        case 0: s = palavraChave(kw::SIST); break;
        case 1: s = palavraChave(kw::O) + numero(); de = 108; ate = 121; break;
        default: s = palavraChave(kw::ELEM_PAG) + numero(); break;
        }
        for (int n = inteiro(0, 5); n > 0; --n) {
            const std::string p = palavraChave(inteiro(de, ate), inteiro(1, 10));
            s += ", " + (p.empty() ? palavra() : p) + (chance(80) ? numero() : chance(50) ? expressao() : referencia());
        }
        return s;
    }

    std::string listaValores() {
        std::string s;
        const int n = inteiro(0, 5);
        for (int i = 0; i < n; ++i) s += (i ? "," : "") + expressao();
        return s;
    }

    // A whole line: statements joined by ";", a comment, "+" continuations,
    // sometimes very long, sometimes pure bytes.
    std::string linha() {
        const int tipo = inteiro(0, 99);
        if (tipo < 8) return bytes(inteiro(0, 200));
        if (tipo < 12) return texto(inteiro(0, 200));
        std::string s;
        const int n = inteiro(1, 3);
        for (int i = 0; i < n; ++i) s += (i ? (chance(80) ? ";" : "; ") : "") + (chance(25) ? instrucaoConectada() : instrucao());
        if (chance(10)) s += " '" + texto(inteiro(0, 20));
        if (chance(5)) s = "'" + s;
        if (chance(5)) s += " +";
        if (chance(3)) {
            const std::string pedaco = s;
            while (s.size() < 20000) s += ", " + pedaco;
        }
        if (chance(5)) {
            // Mutations of a good shape: a byte flipped, cut short, doubled.
            if (!s.empty()) s[static_cast<size_t>(inteiro(0, static_cast<int>(s.size()) - 1))] = static_cast<char>(inteiro(0, 255));
            if (chance(50) && !s.empty()) s.resize(static_cast<size_t>(inteiro(0, static_cast<int>(s.size()))));
        }
        return s;
    }

private:
    std::string numeroPequeno() { return chance(97) ? std::to_string(inteiro(0, 12)) : numero(); }
    std::mt19937 rng_;
    std::vector<std::string> palavras_;
};

}  // namespace robustez

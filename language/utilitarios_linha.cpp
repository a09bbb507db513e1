// The deferred line queue and the line-text routines.
#include "language/utilitarios_linha.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>

#include "language/interpretador.h"
#include "vocabulary/palavras_chave.h"
#include "language/servicos_linha.h"
#include "texts/texto.h"

std::vector<std::string> filaLinhas;
std::vector<ModoLinha> modosFilaLinhas;
int32_t numFilaLinhas = 0;

namespace {

// The comment stored before the first batch of queued lines of a program.
const std::string comentarioSeparador = "'" + std::string(19, '-');

bool descarregando = false;

}  // namespace

void enfileirarLinha(const std::string& linha, ModoLinha modo) {
    for (int32_t i = 0; i < numFilaLinhas; ++i)
        if (filaLinhas[i] == linha) return;
    filaLinhas.resize(numFilaLinhas + 1);
    modosFilaLinhas.resize(numFilaLinhas + 1);
    filaLinhas[numFilaLinhas] = linha;
    modosFilaLinhas[numFilaLinhas] = modo;
    ++numFilaLinhas;
}

void descarregarFilaLinhas() {
    if (descarregando) return;
    descarregando = true;
    if (!linhaCorrente.executandoPrograma && !interpretador.separadorGravado) executarLinha(comentarioSeparador, ModoLinha::gravar);
    const int32_t total = numFilaLinhas;
    for (int32_t i = 0; i < total; ++i) {
        // Copied: a line queued while this one runs may grow the arrays.
        const std::string linha = filaLinhas[i];
        executarLinha(linha, modosFilaLinhas[i]);
    }
    // Lines queued while the queue was being executed wait for the next flush
    // instead of being dropped with the executed ones.
    filaLinhas.erase(filaLinhas.begin(), filaLinhas.begin() + total);
    modosFilaLinhas.erase(modosFilaLinhas.begin(), modosFilaLinhas.begin() + total);
    numFilaLinhas -= total;
    descarregando = false;
}

namespace {

std::string_view apararBrancosVista(std::string_view texto) {
    const size_t inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string_view::npos) return {};
    const size_t fim = texto.find_last_not_of(std::string_view(" \t\0", 3));
    if (fim == std::string_view::npos || fim < inicio) return {};
    return texto.substr(inicio, fim - inicio + 1);
}

// The leading word as extrairTextoDaLinha(linha, 1, ...) cuts it, before the
// upper-casing (which moves no cut: the cuts are at marks, digits and blanks).
std::string_view palavraInicial(std::string_view t) {
    // One pass: the word runs from the first character that is not a blank
    // or a tab to the first mark, digit or bracket, less the blanks, tabs and
    // NULs before that.
    size_t inicio = 0;
    while (inicio < t.size() && (t[inicio] == ' ' || t[inicio] == '\t')) ++inicio;
    size_t fim = inicio;
    for (; fim < t.size(); ++fim) {
        const char c = t[fim];
        if (c == '\'' || c == '=' || c == ',' || c == '-' || c == '(' || (c >= '0' && c <= '9')) break;
    }
    while (fim > inicio && (t[fim - 1] == ' ' || t[fim - 1] == '\t' || t[fim - 1] == '\0')) --fim;
    return t.substr(inicio, fim - inicio);
}

// `palavra` upper-cased is `chave`.
bool igualEmMaiusculas(std::string_view palavra, const std::string& chave) {
    if (palavra.size() != chave.size()) return false;
    for (size_t i = 0; i < palavra.size(); ++i)
        if (static_cast<char>(std::toupper(static_cast<unsigned char>(palavra[i]))) != chave[i]) return false;
    return true;
}

}  // namespace

bool testarInstrucaoTexto(const std::string& linha) {
    // Compared in place: every statement is tested. The words are copied out
    // of the keyword table once, and again whenever it is built again.
    static std::array<std::string, 5> chaves;
    static std::optional<uint64_t> geracaoCopiada;
    if (geracaoCopiada != geracaoPalavrasChave()) {
        const kw::Celula celulas[] = {kw::TXT_ID, kw::TXT_BM, kw::TXT_RE, kw::TXT_MACRO, kw::TXT_CO};
        for (size_t i = 0; i < chaves.size(); ++i) chaves[i] = palavraChave(celulas[i]);
        geracaoCopiada = geracaoPalavrasChave();
    }
    const std::string_view palavra = palavraInicial(linha);
    for (const std::string& chave : chaves) {
        if (!chave.empty() && igualEmMaiusculas(palavra, chave)) {
            linhaCorrente.corLinhaEditor = corInstrucaoTexto;
            return true;
        }
    }
    return false;
}

std::string extrairTextoDaLinha(const std::string& linha, int32_t cortarNoNumero, bool emMaiusculas) {
    // Cut on a view, so that only the word itself is copied.
    std::string_view t(linha);
    t = t.substr(0, t.find('\''));
    t = t.substr(0, t.find('='));
    t = t.substr(0, t.find(','));
    std::string palavra(apararBrancosVista(t));
    if (emMaiusculas != 0)
        for (char& c : palavra) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (cortarNoNumero != 0) palavra.resize(std::min(palavra.size(), palavra.find_first_of("-1234567890(")));
    const std::string_view aparada = apararBrancosVista(palavra);
    if (aparada.size() != palavra.size()) palavra = std::string(aparada);
    return palavra;
}

std::string apararBrancos(const std::string& texto) { return std::string(apararBrancosVista(texto)); }

size_t maiorPalavraInstrucaoTexto() {
    // Kept until the keyword table is built again.
    static size_t maior = 0;
    static std::optional<uint64_t> geracaoMedida;
    if (geracaoMedida != geracaoPalavrasChave()) {
        maior = 0;
        for (int32_t coluna = 1; coluna <= ultimaColunaPalavras; ++coluna)
            maior = std::max(maior, palavraChave(kw::naLinhaDe(kw::TXT_ID, coluna)).size());
        geracaoMedida = geracaoPalavrasChave();
    }
    return maior;
}

size_t primeiroForaDeAspas(std::string_view texto, char alvo, size_t de, size_t aPartirDe) {
    bool entreAspas = false;
    int32_t profundidade = 0;
    for (size_t i = de; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '"' && profundidade == 0) {
            entreAspas = !entreAspas;
        } else if (!entreAspas) {
            if (c == '(') ++profundidade;
            else if (c == ')') --profundidade;
            else if (c == alvo && profundidade == 0 && i >= aPartirDe) return i;
        }
    }
    return std::string_view::npos;
}

size_t primeiroSeparadorInstrucao(std::string_view texto, size_t inicio) {
    // Most lines hold no ";" at all: one fast search settles them.
    if (texto.find(';', inicio) == std::string_view::npos) return std::string_view::npos;
    return primeiroForaDeAspas(texto, ';', inicio, inicio);
}

size_t DivisorInstrucoes::fimDaInstrucao(size_t inicio) {
    constexpr size_t nenhum = std::string::npos;
    const size_t p = primeiroSeparadorInstrucao(linha_, inicio);
    if (p == nenhum) return nenhum;
    if (!comentario_) comentario_ = posicaoComentario(linha_);
    if (*comentario_ != nenhum && *comentario_ < p) return nenhum;
    // The word runs from `inicio` to its first "'", "=", ",", "-", digit or
    // "(" (or the line's end), less its trailing blanks, tabs and NULs. A
    // word longer than every keyword of the text statements cannot be one:
    // the walk stops as soon as the word is that long, and the test is not
    // even made. So each statement reads no more of the line than the
    // longest keyword and the blanks within it, however long the line (on a
    // line of many statements without the word's end characters the word
    // runs to the end of the line, and reading or testing it whole each
    // time was quadratic).
    const size_t n = linha_.size();
    const size_t maior = maiorPalavraInstrucaoTexto();
    size_t b = inicio;
    while (b < n && (linha_[b] == ' ' || linha_[b] == '\t')) ++b;
    size_t e = inicio;  // just past the word's last character that is not blank
    for (size_t i = inicio; i < n; ++i) {
        const char c = linha_[i];
        if (c == '\'' || c == '=' || c == ',' || c == '-' || c == '(' || (c >= '0' && c <= '9')) break;
        if (c == ' ' || c == '\t' || c == '\0') continue;
        e = i + 1;
        if (e - b > maior) break;
    }
    if (e > b && e - b <= maior && testarInstrucaoTexto(linha_.substr(inicio, e - inicio))) return nenhum;
    return p;
}

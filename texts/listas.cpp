// The message and row lists, their appenders and the message look-up.
#include "texts/listas.h"

#include <cstdlib>

#include "texts/ini_sistema.h"
#include "texts/texto.h"

std::vector<std::string> linhasGerais;
std::vector<std::string> linhasCorte;
// Numbers and texts are parallel lists: entry i of one belongs to entry i of the other, so both
// must grow and be cleared together. The same holds for the cutting pair below.
std::vector<CodigoMensagem> numerosMensagensGerais;
std::vector<std::string> textosMensagensGerais;
std::vector<CodigoMensagem> numerosMensagensCorte;
std::vector<std::string> textosMensagensCorte;
std::function<void()> tiqueCarregamento;

namespace {
// The hook is optional, and calling an empty std::function would throw, hence the test.
void tique() {
    if (tiqueCarregamento) tiqueCarregamento();
}
}  // namespace

// Splits at the first blank: "2203.1 Raio" gives code 2203.1 and "Raio". A line without a blank,
// or starting with one, returns false and leaves both outputs untouched. A first word that is no
// number still returns true, with code 0.
bool separarMensagemNumerada(const std::string& linha, CodigoMensagem& numero, std::string& texto) {
    const size_t p = linha.find(' ');
    if (p == std::string::npos || p == 0) return false;
    numero = CodigoMensagem::deTexto(linha.substr(0, p));
    texto = aparar(linha.substr(p + 1));
    return true;
}

void incluirLinhaGeral(const std::string& linha) {
    tique();
    linhasGerais.push_back(linha);
}

void gravaMnuModulo(const std::string& linha) {
    linhasCorte.push_back(linha);
    tique();
}

// The tick comes before the split, so a refused line also counts as progress though it adds
// nothing to the lists.
void incluirMensagemGeral(const std::string& linha) {
    tique();
    CodigoMensagem numero;
    std::string texto;
    if (!separarMensagemNumerada(linha, numero, texto)) return;
    numerosMensagensGerais.push_back(numero);
    textosMensagensGerais.push_back(std::move(texto));
}

void gravaMsgModulo(const std::string& linha) {
    CodigoMensagem numero;
    std::string texto;
    if (separarMensagemNumerada(linha, numero, texto)) {
        numerosMensagensCorte.push_back(numero);
        textosMensagensCorte.push_back(std::move(texto));
    }
    tique();
}

// Needs idioma already set, which is why iniciarArquivoSistema calls it after lerIniSistema. Any
// value but 0, 1 and 3 takes English, as in localDoIdioma.
void carregarMensagensPorIdioma() {
    switch (idioma) {
        case 0: carregarMensagensPortugues(); break;
        case 1: carregarMensagensItaliano(); break;
        case 3: carregarMensagensEspanhol(); break;
        default: carregarMensagensIngles(); break;
    }
}

void carregarMensagensCortePorIdioma() {
    // A new start-up in another language replaces the texts, never adds to them.
    numerosMensagensCorte.clear();
    textosMensagensCorte.clear();
    switch (idioma) {
        case 0: carregarMensagensCortePortugues(); break;
        case 1: carregarMensagensCorteItaliano(); break;
        case 3: carregarMensagensCorteEspanhol(); break;
        default: carregarMensagensCorteIngles(); break;
    }
}

// Emptied first, so that a repeated call does not start from the rows of the previous one.
void carregarComandosPorIdioma() {
    linhasGerais.clear();
    switch (idioma) {
        case 0: carregarComandosPortugues(); break;
        case 1: carregarComandosItaliano(); break;
        case 3: carregarComandosEspanhol(); break;
        default: carregarComandosIngles(); break;
    }
}

void carregarComandosCortePorIdioma() {
    linhasCorte.clear();
    switch (idioma) {
        case 0: carregarComandosCortePortugues(); break;
        case 1: carregarComandosCorteItaliano(); break;
        case 3: carregarComandosCorteEspanhol(); break;
        default: carregarComandosCorteIngles(); break;
    }
}

// A linear search on the exact code: 2203 does not find 2203.1. If a code occurs twice the first
// entry wins, and an unknown code gives an empty text.
std::string obterMensagemGeral(CodigoMensagem numero) {
    for (size_t i = 0; i < numerosMensagensGerais.size(); ++i)
        if (numerosMensagensGerais[i] == numero) return textosMensagensGerais[i];
    return {};
}

std::string obterMensagemCorte(CodigoMensagem numero) {
    // Code 0 is what a row with an unreadable number is stored under; without this test, asking
    // for 0 could return the text of such a row.
    if (numero <= 0) return {};
    for (size_t i = 0; i < numerosMensagensCorte.size(); ++i)
        if (numerosMensagensCorte[i] == numero) return textosMensagensCorte[i];
    return {};
}

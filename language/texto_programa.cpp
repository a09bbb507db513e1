// The program text services (see texto_programa.h for the stand-in part).
#include "language/texto_programa.h"

#include <cctype>

#include "geometry/arvore_elementos.h"
#include "language/interpretador.h"
#include "texts/documento.h"
#include "texts/texto.h"

// Keeps the program's lines in two places, the records of documentoAtual.programa and this running
// text, and searches a line for a character outside quotes and parentheses.
// acrescentarLinhaPrograma adds to both together, so they hold the same trimmed line.
std::string textoProgramaMemoria;
std::vector<std::string> linhasDesfeitas(1);
int32_t numLinhasDesfeitas = 0;

void acrescentarLinhaPrograma(const std::string& linha) {
    if (executandoPrograma != 0) return;
    Programa& programa = documentoAtual.programa;
    const int32_t n = ++programa.numLinhas;
    // Records count from 1. Growing in steps spares a resize per line: the first line on an empty
    // store makes 33 entries. It must precede taking the reference below, which a resize would
    // invalidate.
    if (static_cast<int32_t>(programa.linhas.size()) < n + 2)
        programa.linhas.resize(static_cast<size_t>(n) + 32);
    LinhaPrograma& registro = programa.linhas[static_cast<size_t>(n)];
    registro.texto = aparar(linha);
    registro.chaveNo = chaveUltimoNo;
    textoProgramaMemoria += registro.texto + "\r\n";
}

int32_t localizarForaDeAspas(const std::string& alvo, const std::string& linha, int32_t inicio) {
    // Compared with single characters: only a one-character target is found.
    if (alvo.size() != 1) return 0;
    if (inicio < 1) inicio = 1;
    const auto maiuscula = [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); };
    const char procurado = maiuscula(alvo[0]);
    bool entreAspas = false;
    int32_t profundidade = 0;
    // Starts at 1 even for a later inicio, so that quotes and parentheses opened earlier count.
    // Searching "," in A(B,C),D returns 7, not 4.
    for (int32_t i = 1; i <= static_cast<int32_t>(linha.size()); ++i) {
        const char c = maiuscula(linha[static_cast<size_t>(i - 1)]);
        if (c == '"' && profundidade == 0) {
            entreAspas = !entreAspas;
        } else if (!entreAspas && c == '(') {
            ++profundidade;
        } else if (!entreAspas && c == ')') {
            --profundidade;
        }
        if (c == procurado && !entreAspas && profundidade == 0 && i >= inicio) return i;
    }
    return 0;
}

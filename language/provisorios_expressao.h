// Stand-ins, each named "...Provisorio", for the routines of the tokenizer, the
// keyword table, the interpreter state, the number formatter and the geometry
// kernel that the evaluator needs before their owners provide them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/elemento.h"

// Number writer for the masks "...N.." (at most N decimals, trailing zeros and
// a trailing point dropped).
std::string formatarNumeroProvisorio(double valor, const std::string& mascara);
// True when the text, trimmed and upper-cased, is a numeric literal.
bool verificarNumeroProvisorio(const std::string& texto);
// The leading number of a text: blanks, sign, digits, point, digits, an E or D
// exponent; nothing reads 0.
double lerValorDecimalProvisorio(const std::string& texto);
// The geometric tolerance of the settings (0.0001 unless changed).
extern double toleranciaGeometricaProvisoria;

// Line text routines of the tokenizer.
int32_t separarPartesLinhaProvisorio(const std::string& texto, std::vector<std::string>& partes,
                                     std::string& separadores);
void removerEspacosProvisorio(std::string& texto);
void inserirEspacoAposVirgulaProvisorio(std::string& texto);
int32_t calcularTamanhoIdentificadorProvisorio(const std::string& texto);
// The leading word of a line: cut at the comment, then "=", then ",", trimmed.
std::string extrairTextoDaLinhaProvisorio(const std::string& linha);
// The keyword of cell (linha, coluna) for the cells the evaluator reads, in
// the keyword language of `idioma`.
std::string palavraChaveProvisorio(int32_t linha, int32_t coluna);

// Interpreter state: the text of the line being executed and of the statement
// in store mode, the number of the program line being executed, and the flag
// of a macro file being run. Written by whoever executes lines.
extern std::string textoLinhaEmExecucaoProvisorio;
extern std::string textoLinhaAtualProvisorio;
extern int32_t numeroLinhaAtualProvisorio;
extern int16_t executandoSubprogramaProvisorio;

// Geometry kernel.
void inverterElementoProvisorio(Elemento& elemento);
double calcularComprimentoDoElementoProvisorio(Elemento elemento);
// Deletes the temporary objects (registration mark -2).
void apagarElementosTemporariosProvisorio();
// Adds a document-tree node; nothing while there is no tree.
void classificarNoArvoreProvisorio(const std::string& grupo, const std::string& nome,
                                   const std::string& definicao, const std::string& chave);

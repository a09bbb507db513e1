// The state of the cutting language between statements: the work files'
// numbers and counters, the CL interpreter's cycle and record state, the
// tool, the parameter sets, the sheet and the reference point. Every value
// here is put back by the work-file set-up (iniciarArquivosTrabalho) at each
// new-session reset; the handlers of the CL statements write them.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/perfil.h"

// Fixed numbers of the work files opened by the set-up.
inline constexpr int32_t arquivoPRF3 = 2;
inline constexpr int32_t arquivoCONJUNTO = 3;
inline constexpr int32_t arquivoTEF3 = 4;
inline constexpr int32_t arquivoCLFN = 5;
inline constexpr int32_t arquivoMSET = 8;
inline constexpr int32_t arquivoTABELA = 15;
inline constexpr int32_t tamanhoRegistroPRF3 = 256;
inline constexpr int32_t tamanhoRegistroCL = 128;

inline constexpr int32_t limiteCiclosCL = 256;  // limitesCL(8)
inline constexpr int32_t limitePDEF = 50;       // limitesCL(9)
// Return codes of a CL statement (retornoCL).
inline constexpr int32_t retornoSeguir = 0;
inline constexpr int32_t retornoFeito = 480;
inline constexpr int32_t retornoNaoAplicavel = 600;
inline constexpr int32_t retornoRecusado = 610;
inline constexpr int32_t retornoFalha = 620;
// Modes of the record writer.
inline constexpr int32_t modoRegistroDados = 6330;
inline constexpr int32_t modoRegistroTexto = 6340;
inline constexpr int32_t modoSoPendente = 6345;

// Element work file PRF3: per profile number the first and last record of its
// elements; the record where the next range starts; the record being written.
extern std::vector<std::array<int32_t, 2>> registrosPerfisPRF3;
extern int32_t ultimoPerfilPRF3;
extern int32_t proximoRegistroPRF3;
extern int32_t registroAtualPRF3;
// The file number of PRF3.2 (taken free by the set-up; 0 before it ran).
extern int32_t numeroArquivoPRF32;
// Point-set work file CONJUNTO: per set number its first and last record; the
// next free record (5 after the set-up).
extern std::vector<std::array<int32_t, 2>> registrosConjuntos;
extern int32_t proximoRegistroConjunto;
// Highest profile (6) and set (7) number written to the work files (the
// geometry keeps its own highest numbers of points, lines and circles).
extern std::array<int32_t, 11> maximosTrabalhoCL;

// The interpreter (see executarComandoCL).
extern std::array<int32_t, 11> limitesCL;
extern std::vector<double> parametrosInstrucaoCL;  // entries 0..55
extern std::array<double, 21> registroCL;           // values of the record being built
extern int32_t codigoRegistroCL;
extern int32_t quantidadeRegistrosCL;
extern int32_t proximoRegistroCL;
extern int32_t inicioProximoCicloCL;
extern int32_t cicloAbertoCL;
extern int32_t movimentoNoCicloCL;
extern int32_t tipoMovimentoCL;
extern int32_t nivelRepeticaoCL;
extern int32_t contadorExpansoesCL;
extern int32_t contadorCiclosCL;
// Technology lines handled since the work-file set-up; the n-th line's tree
// node has the key "t" and n, and the CL records written while a line runs
// carry n (the counter plus 1) as their statement number.
extern int32_t contadorInstrucoesTecnologia;
// The tree key ("t" and a number) of the most recent tool statement, under
// which the following cuts and moves hang and by which the tool paths read
// back from the generated program are grouped; empty until a tool statement
// ran. Written by obterIconeLinhaTecnologia.
extern std::string chaveNoFerramenta;
extern int32_t retornoCL;
extern int32_t grupoPalavrasCL;
extern int32_t codigoPalavraCL;
extern int32_t contadorGlobalI;
extern int32_t flagsPerfilCL;
extern std::string nomeInstrucaoCL;
extern double valorInstrucaoCL;
extern std::string textoRegistroCL;
extern std::string textoPendenteCL;
extern std::string cabecalhoCL;
extern int16_t clComConteudo;
extern int16_t saidaCLAberta;
extern std::vector<int32_t> registroInicioCiclo;  // entries 0..256
extern std::vector<std::string> instrucoesGuardadasRE;

// Tool, parameter sets and the PRI statement.
extern double diametroFerramenta, avancoFerramenta, potenciaFerramenta;
extern double priFerramenta, dsFerramenta, passoFerramenta;
extern int32_t codigoProcesso, subCodigoProcesso;
// The tools the program's tool statements chose, each as the ISO writer tells
// tools apart (process code and diameter to three decimals): the writer
// numbers them T1, T2, ... Reset by the work-file set-up.
extern std::vector<double> ferramentasDoPrograma;
extern std::vector<double> tabelaFerramentas;  // entries 0..50; 1e9 = undefined set
extern std::vector<double> anguloPDEF;         // entries 0..50
struct EntradaPDEF {
    int32_t conjunto = 0;
    double angulo = 0;  // radians
    double valor1 = 160, valor2 = 320, valor3 = 240;
};
extern std::vector<EntradaPDEF> listaPDEF;  // entries 1..numListaPDEF
extern int32_t numListaPDEF;
extern double padraoCorteAtual, padraoCorteAnterior;
extern int32_t tipoPRI, argumentoPerfilPRI, espelhamentoCL, ladoCompensacaoCL, origemPRI, conjuntoPDEFAtual;

// Motion, reference point and cut origin.
extern int32_t referenciaMovimentadaCL;
extern double referenciaXCL, referenciaYCL;
extern int16_t origemCorteGuardada;
extern std::string instrucaoOrigemCorte;
extern int16_t processoEmExecucao;
extern std::array<double, 2> pontoMarcadorCorte;
// Where the cut order of the next cut statement starts: the end of the last
// contour cut ((0, 0) after the set-up).
extern std::array<double, 2> pontoReferenciaCorte;
extern double xAtualCL, yAtualCL, anguloAtualCL;
// The safety distance `distanciaSeguranca` is a setting (model/parametros_sistema.h).

// The sheet.
extern double espessuraChapa;
extern int32_t chapaDefinida;
extern bool chapaDePerfil;
extern int32_t numeroChapa, numeroMesaChapa, quadranteChapa;
extern double margemPadraoChapa, margemColisao;
extern Perfil perfilChapa;
extern std::vector<Perfil> contornosChapa;
extern int32_t numContornosChapa;
// The sheet's Z values for the drawing and for the CL output: Z top, Z base,
// 0, 0, thickness, 0. Set by the sheet statement; the ISO writer puts back
// the top and the base of each sheet record it reads.
extern std::array<double, 6> zChapaDesenho, zChapaCL;

// The cut statement.
extern int32_t primeiroRegistroContorno, ultimoRegistroContorno;
extern int32_t registroInicioCorte, registroFimCorte;
extern double deslocamentoCorteCL;
extern int32_t falhaCurvaConjunto;
extern std::array<int32_t, 2> repeticaoContorno;
extern int32_t marcaTecnologiaContorno;
// The process table, by cut statement number (0 for a statement without
// one): the statement's text and the start point of its first contour, which
// the process statement goes back to. Grown on demand, emptied by the
// work-file set-up.
struct ProcessoCorte {
    double x = 0, y = 0;
    std::string texto;
};
extern std::vector<ProcessoCorte> tabelaProcessos;
extern int32_t numProcessos;

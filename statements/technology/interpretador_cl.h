// The CL interpreter: one statement of the cutting language, already split
// into its argument table (ArgumentosCL), looked
// up in keyword group 1, checked against the cycle rule and run by its
// handler; and the record writer of the CL work files TEF3 and CLFN.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "language/parametros.h"
#include "vocabulary/celulas_tecnologia.h"

// Runs the statement held in `argumentos` (the handlers may change and take
// out its arguments). Leaves retornoCL (done, not applicable, refused with
// the reason in subCodigoErroTecnologia, failed) and the technology error
// state; callers test erroTecnologia.
void executarComandoCL(ArgumentosCL& argumentos);

// The statements the contour, chain and pocket generators make (approach and
// exit moves, the reference, the marking tool, the technology repetition, the
// cut itself) are tables built in code, never text read back: they take the
// road of a typed statement from its word on. `texto` gives the statement as
// the language writes it, for the log; it is asked only while the log is on.
void executarInstrucaoGerada(ArgumentosCL& argumentos, const std::function<std::string()>& texto);
// A statement built in code: its word and value (999999 for none).
ArgumentosCL instrucaoGerada(kwt::Celula palavra, double valor = 999999);
// The same written over `argumentos`, which keeps its room: a table built
// again for every contour allocates nothing. It then holds what a new one
// would with `seguintes` (names and values, no text) added one by one by
// acrescentarArgumentoTecnologia.
void instrucaoGerada(ArgumentosCL& argumentos, kwt::Celula palavra, double valor = 999999,
                     std::initializer_list<std::pair<std::string_view, double>> seguintes = {});

struct InstrucaoComExpressoesCL;
// The statement `texto`, read into `argumentos`, kept to run again later:
// the arguments written with a parenthesised group keep that writing.
InstrucaoComExpressoesCL guardarInstrucaoComExpressoes(const std::string& texto, const ArgumentosCL& argumentos);
// The argument table of a kept statement with its expressions read now (their
// points made under the drawing origin in force). False after a failed
// expression, reported as a typed statement's is.
bool lerInstrucaoComExpressoes(const InstrucaoComExpressoesCL& instrucao, ArgumentosCL& argumentos);
// The reference statement of a cut built in code, at the point (x, y) given
// in the program's unit as the language writes a coordinate: placed as the
// typed statement places its point (the current origin applies).
void executarReferenciaGerada(double x, double y);
// The value a number has once written with `mascara` and read back: what a
// generated statement carries is what its text would have carried.
double valorEscritoCL(double valor, const char* mascara);
// A coordinate of a generated statement: millimetres `mm` in the program's
// unit with nine decimals, below 0.0001 written as 0.
double coordenadaEscritaCL(double mm);

// Whether an argument after the statement's word (entries 2..num) is named
// `palavra`: where retirarValorTecnologia and its kin would find one.
bool temArgumentoNomeado(const ArgumentosCL& argumentos, std::string_view palavra);

// Looks the name of argument `n` up in group grupoPalavrasCL; the code (slot)
// goes to codigoPalavraCL (0 when absent) and the value is checked against
// the slot's type code (which may rescale it in place).
void localizarPalavraCL(ArgumentosCL& argumentos, int32_t n);
// The same search slot by slot with the word given; `verificar` not 0 also
// checks the value of argument `n`.
void localizarPalavraTecnologia(ArgumentosCL& argumentos, int32_t grupo, int32_t n, const std::string& palavra, int32_t& slot,
                                 double verificar);

// Which record gravarRegistroCL writes: the data record it builds from the
// CL state, or the text a handler built.
enum class RegistroCL : uint8_t { dados, texto };
// Writes the current CL record into TEF3 at proximoRegistroCL: the data
// record built from codigoRegistroCL, quantidadeRegistrosCL and registroCL
// (not while a technology error is pending), or textoRegistroCL as built by
// the handler; the pending text follows as a record of its own.
void gravarRegistroCL(RegistroCL registro);
// The data record of the current CL state as gravarRegistroCL writes it
// (type, count, reference, value 6, values 1 to 5), without writing it.
std::string registroDadosCL();
// A tool record of the CL stream: type 18, the reference, the priority, the
// TEF3 definition record, the side and station codes (one byte each) and the
// twelve values (DIAM, station angle, process, POT, AV, DS, three integer
// settings, a real setting, an integer flag, PASSO) as real fields.
std::string registroFerramentaCLFN(int32_t prioridade, int32_t registroDefinicao, int32_t lado, int32_t estacao,
                                   const std::array<double, 12>& valores);
// Appends bytes to the CL stream CLFN.
bool gravarCLFN(const std::string& bytes);

// The reference point (x, y), millimetres, and its record (type 20); refused
// once a reference or a move has been written.
void definirReferenciaCL(double x, double y);

// The signed profile (kind 6) or point-set (kind 7) number `numero` resolved
// into its record range (registroInicioCorte, registroFimCorte); false after
// error 890.
bool resolverReferenciaEntidade(int32_t numero, int32_t tipo);

// The statement handlers (see the statement words of keyword group 1).
void executarComandoChapa(ArgumentosCL& argumentos);
void executarComandoPRI(ArgumentosCL& argumentos);
// Inside an open cycle PRI writes nothing; this only refuses, as outside a
// cycle, a statement with no kind word or calling a cycle never closed.
void verificarComandoPRI(ArgumentosCL& argumentos);
void executarCicloCL(ArgumentosCL& argumentos);  // CICLO: opens a repetition cycle
void fecharCicloCL(ArgumentosCL& argumentos);    // ENDC: closes it
void executarIdentificacaoCL(ArgumentosCL& argumentos);
void executarPalavraMaquinaCL(ArgumentosCL& argumentos, int32_t c);
void executarComandoExternoCL(ArgumentosCL& argumentos);
void executarTextoMaquinaCL(ArgumentosCL& argumentos, int32_t c);
void executarMovimentoCL(ArgumentosCL& argumentos, int32_t c);
void executarReferenciaCL(ArgumentosCL& argumentos);
void executarOrigemCorteCL(ArgumentosCL& argumentos);
void ligarTecnologiaCL(ArgumentosCL& argumentos);
void desligarTecnologiaCL(ArgumentosCL& argumentos);
void executarCorteCL(ArgumentosCL& argumentos);
void executarComandoFerramenta(ArgumentosCL& argumentos);
void executarComandoPDEF(ArgumentosCL& argumentos);

// The named values after an "EXT" word of the current statement (from the
// argument after contadorGlobalI) as the pending record.
void gravarPontosCL(ArgumentosCL& argumentos);


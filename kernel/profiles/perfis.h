// The profile table of the document: the one store every profile goes
// through, the end-point chaining, boxes, names and element references, and
// the operations every profile routine shares.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "kernel/nucleo/nucleo_perfis.h"
#include "model/perfil.h"

// The kind of the profile table in the number searches (obterPrimeiroIndiceLivre).
inline constexpr int32_t tipoPerfil = 6;

// The profile table is `documentoAtual.tabelaPerfis` (entry n is profile n,
// entry 0 never holds a stored profile) with `documentoAtual.maiorNumeroPerfil`, the
// highest number in use, and the polygon table
// `documentoAtual.tabelaPoligonosPerfis` of the same size. Written by
// guardarPerfil and the profile operations; cleared by limparDocumento.

// Stores `perfil` under `numero` (999999: the first free number) and returns
// the number used. The caller's record is chained and boxed in place; the
// table holds a copy, trimmed to its counts. A profile without elements is
// ignored (0). A number below 1 stores the geometry as loose elements (0). A
// number above `limiteElementos` stores nothing: message 2 is reported and
// the result is 0; so do element values aceitarValoresGeometricos refuses
// (message 51).
int32_t guardarPerfil(int32_t numero, Perfil& perfil, const std::string& nome);
// guardarPerfil for a working copy read from its work-file records alone:
// the number, the records and everything else guardarPerfil leaves, but no
// table entry (nor polygon) is kept for it. The record is taken, not copied
// (it is left empty).
int32_t guardarPerfilParaArquivo(int32_t numero, Perfil&& perfil, const std::string& nome);
// True when every element of the profile passes aceitarValoresGeometricos
// (which reports the first that does not).
bool aceitarValoresDoPerfil(const Perfil& perfil);

// Number 0: every element becomes a loose point, line or circle under the
// first free number of its kind. Negative: one program statement per point,
// line and arc is written and executed in store mode.
void guardarPerfilComoElementos(Perfil& perfil, int32_t numero);

// Recomputes the box of the profile and of each of its elements.
void atualizarCaixasPerfil(Perfil& perfil);
// Removes lines shorter than 0.001 and arcs whose radius or length is below
// 0.001; points remain and a single full circle stays.
void removerElementosNulos(Perfil& perfil);
// Whether removerElementosNulos leaves the element out.
bool elementoNulo(const Elemento& elemento);

// Sets `chave` (PF5), the element names ((e1,PF5) ...; "aux" kept),
// `linhaOrigem` and, when 0, `cor`. Element names count from 1 unless
// `semDeslocamento`.
void montarDescricaoPerfil(Perfil& perfil, int32_t numero, bool semDeslocamento);
// montarDescricaoPerfil of stored profile `numero`; other numbers are ignored.
void descreverPerfil(int32_t numero);

// Reads "(e k,PF n)": k and n, or -1 and -1 when the text holds no "(e".
void lerReferenciaPerfilElemento(const std::string& texto, int32_t& elemento, int32_t& perfil);
// The array index of element `numero` as statements count it: numero - 1
// when the first element is a point, otherwise numero - 2.
int32_t indiceElementoPerfil(int32_t numero, const Perfil& perfil);
// True when profile `numero` (from 0) is stored and has elements.
bool existePerfil(int32_t numero);
// The elements of profile m in their stored order (positions from 0), or
// null when there is no such profile.
const std::vector<Elemento>* elementosDoPerfil(int32_t numero);
// The signed area (square millimetres, positive counter-clockwise, 0 for an
// open profile) of profile m; false when there is no such profile.
bool areaDoPerfil(int32_t numero, double& area);

// Appends the elements, then the auxiliary elements, of `origem` to those of
// `destino`; the links are not rebuilt.
void juntarElementosPerfis(Perfil& destino, const Perfil& origem);
// When the auxiliary list is empty it becomes a copy of the element list.
void copiarElementosParaAuxiliares(Perfil& perfil);

// The numbers held in the profile table from 1 to maiorNumeroPerfil, highest first:
// a walk over every profile costs the profiles held, not the highest number.
std::vector<int32_t> perfisGuardadosDecrescentes();

// The lowest number from 1 whose profile has no elements, else maiorNumeroPerfil + 1.
int32_t obterPrimeiroPerfilLivre();
// The highest number in use plus 1 (1 when none).
int32_t obterUltimoPerfilUsado();

// Deletes profile `numero` (element count 0, mark 0, tree node removed);
// numbers outside the table are ignored.
void cancelarPerfil(int32_t numero);
// The deletion of the profiles a statement consumes (the profile from
// elements and the booleans with their delete flag): as cancelarPerfil.
void apagarPerfil(int32_t numero);
// Stores the mirror image of profile `numero` about a line, circle or point
// under the first free number, or in its place with `substituir`. False when
// there is no such profile.
bool espelharPerfil(int32_t numero, const Elemento& espelho, bool substituir);

// Gives profile `numero` and its elements the layer `layer`; other numbers
// are ignored.
void mudarLayerPerfil(int32_t numero, int32_t layer);
// Deletes every profile and set on `layer` and removes the layer's
// dimensions from their table.
void cancelarObjetosDoLayer(int32_t layer);

// Connects the profile table to the geometry's registry of tables numbered
// by mark (kind 6), the references and queries of expressions, the centre
// statements, the delete and mirror statements and the layer statements.
// Called at start-up.
void ligarPerfis();

// What the profile store needs of the floors above it. Unconnected, each
// does nothing (no hatching, no element work file). The sheet thickness is
// the sets' hook (servicosConjuntos::espessuraChapa), one for both tables.
// Makes the profile run the other way: every element reversed, the order
// reversed, the chain links renumbered for the new order, and the colour set
// from its closed state and new orientation. A parallel auxiliary list
// (flags bits 0 or 1, one auxiliary element per element) is reversed with
// it; any other auxiliary list is left alone. 0 when reversed, 1 when the
// profile has no elements (nothing changed).
int32_t inverterSentidoPerfil(Perfil& perfil);

namespace servicosPerfis {
// Replaces the auxiliary list of stored profile `numero` by its hatch lines
// when it has a hatch type (profile operations).
extern std::function<void(int32_t numero)> gerarLinhasHachura;
// Writes stored profile `numero` to the element work file PRF3 (cutting
// technology).
extern std::function<void(const Perfil& perfil, int32_t numero)> gravarPerfilPRF3;
// Executes one statement and stores it, as a typed line is: a profile kept as
// loose elements is written as point, line and circle statements. Unconnected
// (no interpreter), nothing is written.
extern std::function<void(const std::string& texto)> executarInstrucao;
// Told of a profile just deleted (its record as it was, element count 0):
// the nesting takes it out of the placement that holds it. Unconnected:
// no placement is kept.
extern std::function<void(const Perfil& perfil)> aoCancelarPerfil;
// Shows `atual` of `total` on the progress display (a total below 1 hides it)
// and polls the stop key; true when the run was stopped. Unconnected: no
// display, never stopped.
extern std::function<bool(int32_t atual, int32_t total)> progresso;
// Polls the stop key and raises the interpreter's stop error when the user
// confirms the stop (the long computations of the kernel, such as the
// offset, call it). Unconnected: never stopped.
extern std::function<void()> verificarInterrupcao;
// Puts every hook back to its unconnected state.
void desligarTodos();
}  // namespace servicosPerfis

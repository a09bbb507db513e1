// The table of sets of points of the document: the one store every set goes
// through, the box and mean point of a set, the number searches of the kind
// "set" and the hooks to the cutting technology's set work files.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/conjunto.h"

// The kind of the set table in the number searches (obterPrimeiroIndiceLivre).
inline constexpr int32_t tipoConjunto = 7;

// The most points one set may hold. The counts of a statement come from
// program text (NP, grid sizes, copies, products of two sets): a count far
// beyond any sheet would exhaust memory, so the generators refuse it.
inline constexpr int32_t limitePontosConjunto = 100000;

// Stores a set under `numero` (999999: the first free set number, returned in
// `numero`). The input may be the table entry itself. `textoLinha` is the
// statement's text: a removal list in it (the removal keyword followed by
// point numbers) leaves those points out and clears the pattern fields.
// Names, box, mean point, layer and defining line are set here; with
// `mostrarNaArvore` the set gets its tree node; the set work files are written
// and the set drawn. A set left without points is stored as a free entry (no
// node, nothing written or drawn). A number outside 1 to `limiteElementos`
// stores nothing: message 2 is reported and the result is false; so do point
// values aceitarValoresDoConjunto refuses.
bool guardarConjunto(int32_t& numero, const std::string& textoLinha, const ConjuntoPontos& conjunto,
                     int32_t mostrarNaArvore);

// True when every point of the set passes aceitarValoresGeometricos (which
// reports the first that does not, message 51).
bool aceitarValoresDoConjunto(const ConjuntoPontos& conjunto);

// Recomputes the box, the mean point and the point names ((e1,CONJ5) ...) of
// stored set `numero`; a number outside the table is ignored.
void calcularCaixaConjunto(int32_t numero);

// The number of points of a set of `numPontos` points that a store with
// `textoLinha` keeps (after its removal list).
int32_t contarPontosMantidos(const std::string& textoLinha, int32_t numPontos);

// True when the set work files already hold records of set `numero`.
bool testarConjuntoGravado(int32_t numero);

// The lowest number from 1 whose entry has no points, else maiorNumeroConjunto + 1.
int32_t obterPrimeiroConjuntoLivre();
// The highest number in use plus 1 (1 when none).
int32_t obterUltimoConjuntoUsado();
// True when set |numero| exists and has points.
bool existeConjunto(int32_t numero);
// The points of set m (positions from 0), or null when there is no such set.
const std::vector<Elemento>* pontosDoConjunto(int32_t numero);

// Interactive picking of points of set `nomeConjunto` (CONJ5): each pick
// toggles the nearest point's reference ((e3,CONJ5)) in `lista`, the picked
// points shown marked, until the pick is cancelled.
void selecionarConjunto(const std::string& nomeConjunto, std::string& lista);
// The attribute dialog ATRCNJ of a set (picked when `nomeConjunto` is empty):
// shows the set's drilling attributes and, when confirmed, executes and
// stores the attribute statement it composes.
void editarAtributosConjunto(const std::string& nomeConjunto);

// The set toolbar: key "r1" to "r13" asks for the values of its generator in
// the parameter panel and stores the statement it composes ("r12" edits the
// attributes of a picked set). Other keys do nothing.
void executarBotaoConjunto(const std::string& chave);
// Shows the dialog of generator `gerador` (keyword cell of row 171 or 172)
// with `respostas` (answer k for row k), composes "CONJn = generator, ..."
// and executes it in store mode; a failing statement shows its message and
// the dialog again with the same answers. -1 when a statement was stored, 0
// when cancelled or when the dialog stored statements of its own.
int32_t gerarConjuntoPontos(int32_t gerador, std::vector<std::string>& respostas);
// A stored set statement `texto` (without its comment) opened in its
// generator's dialog: the answers read from its parts, the points it leaves
// out shown as already picked. The statement composed from the confirmed
// dialog is run without being stored (the dialog comes back while it fails)
// and handed back in `novo`. -1 when it was, 0 when the dialog was
// cancelled, 1 when the statement's generator has no dialog.
int32_t gerarConjuntoPorComando(const std::string& texto, std::string& novo);
// Whether the "Attrib." row was checked at the last confirmed toolbar dialog;
// the next dialog starts with it checked. Kept until exit.
extern bool atributoConjuntoLembrado;

// Deletes set `numero` (no points, mark 0, tree node removed); numbers
// outside the table are ignored.
void cancelarConjunto(int32_t numero);
// Stores the mirror image of set `numero` about a line or circle under the
// first free set number, or in its place with `substituir`. The pattern kind
// is dropped: its angles and steps describe the original, so the image is
// handed on as its points alone. False when there is no such set or the
// store refused the number.
bool espelharConjunto(int32_t numero, const Elemento& espelho, bool substituir);

// Connects the set table to the geometry's registry of tables numbered by
// mark (kind 7), to the references of expressions and to the delete and
// mirror statements. Called at start-up.
void ligarConjuntos();

// What the sets need of the cutting technology, which owns the set work files
// (CONJUNTO, RecordConj and MSET in the CLF folder). The wiring connects them
// at start-up; unconnected, nothing is written and no set counts as written.
namespace servicosConjuntos {
// Appends the points and the pattern record of stored set `numero` to the set
// work files. Unconnected: nothing is written.
extern std::function<void(int32_t numero)> gravarConjuntoArquivo;
// The first record of set `numero` in the work files' index
// (`indiceRegistrosConjunto`), 0 when the set has not been written or lies
// beyond the index. Unconnected: 0.
extern std::function<int32_t(int32_t numero)> primeiroRegistroConjunto;
// The sheet thickness of the last sheet statement. Unconnected: 0, no sheet.
extern std::function<double()> espessuraChapa;

// What the interactive routines need of the sketch and its pick request,
// connected by the wiring. Unconnected: nothing is shown and every pick counts
// as cancelled.
// Shows `marcas` (full circles) marked on the sketch, replacing earlier marks;
// an empty list clears them.
extern std::function<void(const std::vector<Elemento>& marcas)> mostrarMarcas;
// Asks for a point on the sketch; false when cancelled (Escape).
extern std::function<bool(Elemento& ponto)> pedirPonto;
// Asks for a set on the sketch; its name (CONJ5), or empty when cancelled.
extern std::function<std::string()> pedirConjunto;
}  // namespace servicosConjuntos

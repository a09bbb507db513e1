// The profile banks: the binary bank file (one reader and one writer), the
// bank slots kept in memory per bank kind, look-up by name and the bank statement.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "language/modo_linha.h"
#include "vocabulary/token.h"
#include "model/elemento.h"
#include "model/perfil.h"

// One bank in memory: entries 0 to numEntradas() - 1 are the pairs
// (nomes(i), perfis(i)); both arrays keep one spare record past the last entry.
struct BancoPerfis {
    bool carregado = false;      // set by a read: reading again does nothing
    std::string nomeArquivo;     // without folder; the file lies in the DB folder
    std::vector<Perfil> perfis = std::vector<Perfil>(1);
    std::vector<std::string> nomes = std::vector<std::string>(1, std::string(64, ' '));

    // The entries: what both arrays hold, less the spare record.
    int32_t numEntradas() const {
        const size_t n = std::min(perfis.size(), nomes.size());
        return n == 0 ? 0 : static_cast<int32_t>(n - 1);
    }
};

// The bank kinds: -1 nesting parts (".nst"), 0 catalogued profiles (".kgf"),
// 5 sheets and remnants (".blk").
inline constexpr int32_t bancoEncaixe = -1;
inline constexpr int32_t bancoCatalogo = 0;
inline constexpr int32_t bancoSobras = 5;

// One slot per kind, living until the program ends (the new-session reset
// clears only the profile slot).
extern std::array<BancoPerfis, 3> bancoSlots;
BancoPerfis& slotDoBanco(int32_t tipo);  // -1, 0, 5; any other kind: the nesting slot

// The kind the bank viewer shows; every command that reads or writes a file
// sets it first, since the file does not record its kind.
extern int32_t tipoDeBanco;

// The upper-cased profile bank last named by a bank statement.
extern std::string arquivoBancoPerfis;

// ---- The file layout -------------------------------------------------------
inline constexpr const char* cabecalhoBanco = "Banco_de_perfis_Orvane";
inline constexpr size_t tamanhoCabecalhoBanco = 64;
inline constexpr size_t tamanhoNomeBanco = 64;
inline constexpr size_t tamanhoRotuloSobra = 128;
// Fixed bytes of one entry (name, profile fields, element count) and of one
// element, in a profile bank; a remnant bank adds the label and three reals.
inline constexpr size_t bytesEntradaBanco = 64 + 4 + 8 * 4 + 4 * 3 + 8 * 2 + 4;
inline constexpr size_t bytesElementoBanco = 4 + 8 * 5 + 64;
static_assert(bytesEntradaBanco == 132);
static_assert(bytesElementoBanco == 108);
inline constexpr size_t bytesEntradaSobra = bytesEntradaBanco + tamanhoRotuloSobra;
inline constexpr size_t bytesElementoSobra = bytesElementoBanco + 8 * 3;
static_assert(bytesEntradaSobra == 260);
static_assert(bytesElementoSobra == 132);

// The whole file of a bank of `tipo` holding its numEntradas() entries.
std::string codificarBanco(const BancoPerfis& banco, int32_t tipo);

// Reading a file's bytes: entries decoded into `banco` (names blank-padded to
// 64, elements renumbered per kind, boxes and chains computed) only when the
// whole file is sound; otherwise `banco` is left untouched and `motivo` says
// what is wrong.
enum class LeituraBanco { lido, cabecalhoDiferente, danificado };
LeituraBanco decodificarBanco(const std::string& bytes, int32_t tipo, BancoPerfis& banco, std::string& motivo);

// ---- Slots and files ------------------------------------------------------
std::string caminhoBanco(const std::string& nomeArquivo);  // in the DB folder

// Reads the slot's file of the current kind: false on success or when
// nothing had to be read; true (after a message) when the file is missing,
// is not a bank or is damaged. A failed read leaves the slot as it was.
bool lerArquivoBanco(BancoPerfis& slot);
// Writes the slot to its file atomically; false (old file kept, message 2202) on failure.
bool gravarArquivoBanco(BancoPerfis& slot);
bool salvarBancoAtual();
void limparBanco(BancoPerfis& slot);

std::string removerDiretorioDoNome(const std::string& texto);
// The full bank file name of a name for the current kind: drive and folder
// dropped, cut before its first ".", in the DB folder, with the kind's
// extension (".kgf" 0, ".dsp" 4, ".blk" 5, ".nst" any other kind).
std::string colocarExtensaoBanco(std::string& nome);
// An entry name as stored: cut or padded with blanks to 64 characters.
std::string ajustarNomeBanco(const std::string& nome);
int32_t procurarNomeNaLista(const std::string& nome, const BancoPerfis& slot);
int32_t procurarNomeNoBanco(const std::string& nome);
bool procurarPerfilNoBanco(const std::string& nome, Perfil& perfil);

// Deletes or renames entry p of a slot and writes the slot (the nesting
// bank is not written on delete). Rename refuses a name already in the slot
// with message 831; false when nothing changed.
bool excluirEntradaDoSlot(int32_t p, BancoPerfis& slot);
bool renomearEntradaDoSlot(int32_t p, const std::string& novoNome, BancoPerfis& slot);

// ---- The nesting bank -------------------------------------------------------
// Rebuilds the nesting slot from the program's parts: one entry per part with
// profiles, holding the elements of all its profiles moved so that the centre
// of their box lies on the origin, its programmed total in `marca`, the
// part's index in `ordem` and the part's name as the entry's name.
void montarBancoEncaixe(BancoPerfis& slot);
// A part statement's text with its programmed total `quantidade`: the number
// after the first "NP" replaced up to the next comma, or ", NP" and the
// number appended when the statement has none.
std::string textoComQuantidade(const std::string& texto, int32_t quantidade);

// ---- Including drawing geometry as a new catalogued entry ------------------
// Builds the entry of the geometry references (P, L, C, PF, CONJ tokens of
// `geometria`), moved so that the reference point (a point reference, or the
// box centre when empty) lies at the origin. False, after a message, when
// the text names nothing or a reference names no object.
bool montarPerfilDoBanco(const std::string& geometria, const std::string& referencia, Perfil& perfil);
// Adds the entry under `nome` to the slot and writes the slot. Refuses a name
// already in the bank (message 831) and empty geometry; false when nothing was added.
bool incluirPerfilNoSlot(BancoPerfis& slot, const std::string& nome, const std::string& geometria,
                         const std::string& referencia);

// The "BANPF" statement: loads the named ".kgf" or ".blk" bank from the DB folder.
int32_t carregarBancoPorComando(LinhaPrograma& linha, ModoLinha modo);

// ---- Applying a catalogued profile -----------------------------------------
// A copy of the profile moved so that its reference point lies at the
// origin, scaled, mirrored (factors 1 or -1 per axis) and turned by `angulo`
// (radians) about the origin. Arcs keep their ends; a mirror reverses their sense.
Perfil transformarPerfilCatalogo(const Perfil& perfil, double angulo, double escala, int32_t espelhoX,
                                 int32_t espelhoY);
// Stores one copy of the profile moved to (x, y): runs of elements labelled
// "PF..." become profiles and runs labelled "CONJ..." sets, numbered on from
// `numero`, the rest loose elements. Returns the created names ("PF4, CONJ5").
std::string colocarCopiaPerfilCatalogo(double x, double y, const Perfil& perfil, int32_t& numero);
// The explode form: the profile (already turned, scaled and mirrored) moved
// to the first point and written as stored statements: each run of elements
// labelled "PF..." as its elements and, unless `numero` is 0, a profile over
// them at the first free number; loose elements as points, lines and
// circles; sets are not written. With `repetir` not 0 and several points a
// REPGEO line repeats the written objects at the other points.
void explodirPerfilCatalogo(const std::vector<Elemento>& pontos, const Perfil& perfil, int32_t numero,
                            int32_t repetir);
// Writes the elements of one sub-profile (leaving out those of no length)
// and, when `numero` is not 0, a profile statement over them, with the
// second-crossing word where an arc meets its neighbour twice; the profile's
// name, or "" when `numero` is 0.
std::string escreverSubperfil(int32_t numero, const Perfil& perfil);
// Writes one element as a stored point, line or circle statement at the
// first free number of its kind; its name.
std::string escreverElemento(const Elemento& e);
// The "PFCAT" statement: places the named catalogued profile at each point
// given; with EXP it writes the copies as statements instead and is kept in
// the program as a comment.
int32_t executarComandoAplicarPerfil(LinhaPrograma& linha, ModoLinha modo);

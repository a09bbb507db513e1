// Cut, mark and pocket statements before their contour CL: the order and
// corner options, the profiles ALL adds, the cut order, the chain hand-over,
// and the working copies (kerf offset, corner elements, entry, points) that
// every cut is made on.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "kernel/nucleo/nucleo_perfis.h"
#include "language/parametros.h"
#include "model/perfil.h"
#include "vocabulary/celulas_palavras.h"
#include "vocabulary/token.h"

// Whether `palavra` is the word of a cut, mark or pocket statement.
bool ehInstrucaoCorte(const std::string& palavra);

// Runs the cut, mark or pocket statement held in `argumentos`: 0 on
// success, 1 after a reported failure, -1 when nothing is left for the
// contour road and the statement goes on as a general CL statement.
int32_t executarInstrucaoCorte(LinhaPrograma& linha, ArgumentosCL& argumentos);

// The pre-piercing moves: one rapid move (MOVRAP / GOR) with the pierce value
// as U and the taque value as V over every stored entry point of a profile
// in `perfis`, in entry-point order, each built in code.
void gerarPontosEntradaNC(double u, double v, const std::vector<int32_t>& perfis);

// The lead words of a cut in the order a statement's first one is taken
// (ARC, DROP, HALFDROP, LINE), each with the lead kind it asks for.
const std::array<std::pair<kw::Celula, int32_t>, 4>& formasEntrada();

// The names of the profiles a message lists, comma-separated: the first 20,
// then how many there are in all, so that a box stays readable however
// many profiles one statement leaves.
std::string juntarNomesPerfis(const std::vector<std::string>& nomes);

// Names a statement says once each, in the order first given: a profile
// named twice in a statement, or cut as several loops, is listed once.
class NomesUnicos {
public:
    // False when the name was listed already.
    bool acrescentar(const std::string& nome);
    const std::vector<std::string>& nomes() const { return nomes_; }
    bool vazia() const { return nomes_.empty(); }
    bool contem(const std::string& nome) const { return vistos_.count(nome) != 0; }

private:
    std::vector<std::string> nomes_;
    std::unordered_set<std::string> vistos_;
};

// Why a statement leaves a profile out.
enum class MotivoNaoCortado : uint8_t {
    foraDaChapa,     // not on the sheet
    naMargem,        // reaching into the margin round the sheet
    semPercurso,     // the kerf leaves no path round it
    semElementos,    // a named profile with no elements
    pecaNaoCortada,  // a hole of a part left out
    numeroAlto,      // stored above the highest number a statement names
    pertoDeOutro,    // its path would come nearer another outline than the kerf allows
    furoNaoCortado,  // a part whose hole is left out
    semLigacao,      // a chain's part no link to the others keeps clear of the outlines round it
};

// The profiles a statement leaves out, each with the first reason given for
// it, told in one warning box: cutting message 353, then a line per reason
// with its profiles.
class PerfisNaoCortados {
public:
    // False when the profile was named already (with its first reason).
    // `outro` names the profile the reason concerns (the outline it comes
    // too near, the hole left out), shown after it in brackets.
    bool acrescentar(const std::string& nome, MotivoNaoCortado motivo, const std::string& outro = "");
    bool vazia() const { return motivos_.empty(); }
    bool contem(const std::string& nome) const { return nomes_.contem(nome); }
    // The lines below the box's heading.
    std::string texto() const;
    // Every profile `outros` names, with its reason, after these.
    void juntar(const PerfisNaoCortados& outros);
    // The warning box, when a profile was left out or one of `outras` (a
    // message and its profiles) names one: every list in the line's one box,
    // the first list's message heading it and the others' their own lines.
    void mostrar(std::initializer_list<std::pair<int32_t, const NomesUnicos*>> outras = {}) const;

private:
    NomesUnicos nomes_;
    std::vector<MotivoNaoCortado> motivos_;  // one per name
    std::vector<std::string> outros_;        // one per name
};

// While a chain statement runs the cuts it builds (its holes, its loose
// loops, the chain), what they leave out or cut otherwise than asked is said
// in the chain's one box with what the chain left out itself: a line shows
// one box, and a second would be lost. The chain's lists, or nullptr when
// each cut says its own.
struct AvisosDaCadeia {
    PerfisNaoCortados naoCortados;
    NomesUnicos entradasRecusadas;  // their stored entry gave no sound path
    NomesUnicos semLead;            // no place of the contour has room for the lead
    NomesUnicos semLacoCanto;       // a corner loop would come too near an outline
};
AvisosDaCadeia*& avisosDaCadeia();

// Where profiles lie against the sheet set by the sheet statement, for the
// statements that take only the parts on it: the outlines' corners are made
// once for the many profiles asked about.
class LugarNaChapa {
public:
    LugarNaChapa();
    // Nothing when the profile lies on the sheet (or no sheet is set);
    // otherwise naMargem when it lies inside the margin outline round the
    // sheet, foraDaChapa when it reaches past it.
    std::optional<MotivoNaoCortado> motivo(Perfil& perfil);

private:
    bool comChapa_ = false;
    CantosDoContorno cantosChapa_;
    std::optional<CantosDoContorno> cantosMargem_;
};

// Which of the profiles `candidatos` are holes of profiles of `deixados`
// (parts a statement leaves out), which are not cut without them: held by an
// odd number of the profiles of both lists, the innermost of them one of
// `deixados`. A part lying in such a hole (held by an even number) is not
// one of them, nor is a hole of such a part.
std::vector<bool> furosDosDeixados(const std::vector<int32_t>& candidatos, const std::vector<int32_t>& deixados);

// For each listed closed profile, how many of the others hold it and the
// innermost of those (the one whose box is the smallest; 0 when none), by
// the profiles' polygons: nested outlines, holes (held an odd number of
// times) and the parts round them.
void contornosEnvolventes(const std::vector<int32_t>& numeros, std::vector<int32_t>& dono,
                          std::vector<int32_t>& quantos);

// What a cut keeps clear of: the profiles `nomeados`, then every closed
// outline of the drawing numbered up to `ate` but those (not the sheet's
// own, a working copy or a profile already marked), then the closed outlines
// the imports left out whose elements all still exist, each stored by
// `guardar` for the statement's length (its number; 0 when refused) and
// listed in `deixados` with the name the import gave it.
std::vector<int32_t> contornosDoMaterial(const std::vector<int32_t>& nomeados, int32_t ate,
                                         const std::function<int32_t(const Perfil&)>& guardar,
                                         std::vector<std::pair<int32_t, std::string>>& deixados);

// Whether the stored profile has pieces whose ends miss each other (kept as
// drawn, the kerf path bridging each miss).
bool temPontasSoltas(const Perfil& p);
// The same of stored profile n; false where there is none.
bool temPontasSoltas(int32_t n);

// The kerf path `lacos` of stored profile n (offset from `fonte`, its copy)
// held to its own pieces: where those pieces miss each other, each step the
// offset left in a loop is closed first (so that the path measured is the
// one the machine runs), and the path must keep half the kerf from every
// piece as drawn, within the program's last digit. False when it does not
// (the profile is one the kerf leaves no path round); true for a profile
// whose pieces meet, whose path its neighbours' measure holds, and where
// `medir` is false (the steps are closed all the same).
bool percursoLongeDasPecas(int32_t n, const Perfil& fonte, std::vector<Perfil>& lacos, double meioKerf,
                           bool medir = true);

// A profile of a statement whose path was measured against the outlines
// round it: `vizinho` the outline it comes too near, 0 when none.
struct PerfilMedido {
    int32_t numero = 0;
    std::string nome;
    int32_t vizinho = 0;
};

// The profiles a statement leaves out because their paths come too near
// another outline, with what that takes along: a part whose hole is left out
// (here or by the import: `deixados`) is not cut either, and the holes of a
// part left out go with it; an island in a hole is a part of its own. Each
// is named in `naoCortados` with its reason; `deixar` marks them, one per
// entry of `medidos`.
void deixarPerfisProximos(const std::vector<PerfilMedido>& medidos,
                          const std::vector<std::pair<int32_t, std::string>>& deixados, PerfisNaoCortados& naoCortados,
                          std::vector<bool>& deixar);

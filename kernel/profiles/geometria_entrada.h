// The entry geometry of profiles: the rebuilding of a profile so that it
// starts with the lead onto the contour, and the nearest points of two
// profiles.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "kernel/nucleo/tolerancias.h"
#include "kernel/profiles/indice_caixas.h"
#include "kernel/profiles/indice_perto.h"
#include "model/elemento.h"
#include "model/perfil.h"

// Lead kinds.
inline constexpr int32_t entradaArco = 1;      // line, quarter arc; quarter arc out
inline constexpr int32_t entradaGota = 2;      // line, eighth arc; eighth arc out
inline constexpr int32_t entradaMeiaGota = 3;  // line, eighth arc
inline constexpr int32_t entradaReta = 4;      // straight line

// What became of the entry of a profile.
enum class EntradaFeita {
    pedida,  // the lead where it was asked for (an open profile: its first length marked)
    padrao,  // the entry stored for the profile gave no sound path: the default entry was built
    semLead, // no place of the contour leaves room for the lead: the profile is left as it is
};

// Rebuilds `perfil` (profile number `numero`) to start at the approach point
// with its lead (elements marked 'G') and end at the entry point. `lado` is
// the side of the approach point (1 or -1); a negative `tipo` hands no
// choice back. A stored entry point of the profile is used first: beside
// the contour's corner or element it lies by (within 5 and 3 lengths), and
// farther off at the contour's point nearest to it; then a point of the
// point table within 3 lengths of the contour, else the middle of the first
// line or large enough arc. With `vizinhos`, a counter-clockwise profile
// without a stored entry first looks for the nearest counter-clockwise
// profile that has one and enters at its own point nearest to it. An open
// profile only gets its first `comprimento` marked. Every rebuilt path is
// checked whole (leads off the contour, the contour no longer than it is); a
// point that gives no sound path is passed over for the default entry. The
// result tells the caller what to say. Where the profile had no stored entry
// and `tipo` is not negative, `entradaNova` takes the approach point chosen,
// which the caller writes back as an entry-point statement so that the next
// run finds the same entry; otherwise it is left empty. This computation
// itself writes nothing.
EntradaFeita calcularPontoEntrada(Perfil& perfil, double comprimento, int32_t numero, int32_t lado, int32_t tipo,
                                  bool vizinhos, std::optional<Elemento>& entradaNova);

// While one of these lives, calcularPontoEntrada finds the entry stored for
// its profile and the drawing points near the contour through indexes made
// once, rather than reading every stored entry and every point of the table
// for each profile: a statement that enters many profiles at once keeps one
// for the length of its loop. The indexes take in the entries and points
// added meanwhile (the entries the loop writes back); the loop must not move
// a drawing point or change which profile an existing entry belongs to. The
// choices are those of the plain reading, ties included.
class IndiceEntradas {
public:
    IndiceEntradas();
    ~IndiceEntradas();
    IndiceEntradas(const IndiceEntradas&) = delete;
    IndiceEntradas& operator=(const IndiceEntradas&) = delete;

private:
    bool dono_ = false;  // false inside another one, which keeps its indexes
};

// While one of these lives, calcularPontoEntrada keeps every lead it builds
// (the approach point, the lead-in and the lead-out) `folga` away from the
// outlines of the listed profiles other than the one being entered (within
// a thousandth): a lead cut with the kerf of a cut whose half is `folga`
// never reaches into a neighbouring part. A place whose lead comes nearer
// is passed over like one whose lead crosses its own contour. The boxes of
// the profiles' outline pieces are worked out once, when this is made; the
// profiles are read from the profile table at each question, and must keep
// their elements while this lives. With `folga` 0 it asks nothing.
class FolgaEntrePecas {
public:
    FolgaEntrePecas(std::span<const int32_t> perfis, double folga);
    ~FolgaEntrePecas();
    FolgaEntrePecas(const FolgaEntrePecas&) = delete;
    FolgaEntrePecas& operator=(const FolgaEntrePecas&) = delete;

    // The profile entered next: its own outline is no neighbour.
    void entrarPerfil(int32_t numero) { proprio_ = numero; }
    // Whether every lead element of `lista` (marked 'G') keeps the clearance.
    bool leadsLivres(const std::vector<Elemento>& lista);
    // The first listed profile other than the one entered whose outline
    // some element of the first `quantos` of `lista` comes nearer than the
    // clearance (by the exact least distance, within half a thousandth):
    // its number, or 0 when none does. With `soLeads` only the lead
    // elements are asked about; otherwise every element but the auxiliary
    // ones (a kerf path with its corner loops).
    int32_t vizinhoPerto(const std::vector<Elemento>& lista, int32_t quantos, bool soLeads);

private:
    std::vector<int32_t> perfis_;      // the numbers, one per indexed box
    IndiceCaixas indice_;              // the boxes of their outlines
    // The box of each element of theirs, profile after profile (an empty
    // box for an element the clearance does not measure), and where each
    // indexed profile's boxes start, then their end.
    std::vector<CaixaIndice> caixasPecas_;
    std::vector<size_t> inicioPecas_;
    // The measured pieces filed by where they run (each filed piece's place
    // among the element boxes above), so that a trace is measured against
    // the pieces near it rather than against every piece of every outline
    // whose box holds it (nested outlines' boxes all do, and so do those of
    // long diagonal parts).
    IndicePerto pertoPecas_;
    std::vector<size_t> pecaFiada_;
    bool fiadas_ = false;      // the near index made (when first needed)
    bool todasFiadas_ = true;  // every piece with a box is filed there
    void fiarPecas();
    double folga_ = 0;
    int32_t proprio_ = 0;
    FolgaEntrePecas* anterior_ = nullptr;
};

// The shortest distance between two profiles and the points of a and of b
// that realise it (start points, feet of start points and of arc centres on
// the other's elements); 999999 when nothing was measured.
double calcularMenorDistanciaPerfis(const Perfil& a, const Perfil& b, Elemento& pontoA, Elemento& pontoB);


// The elements of a contour filed by their boxes, for measuring many points
// against it: each point is measured against the elements near it (and
// those no finite box holds) instead of against every element. The boxes
// of runs of consecutive elements (neighbours along a contour lie close)
// are joined pairwise into a balanced tree, so that the nearest answer of a
// single element is found first, through the few runs nearest the point,
// whatever the sides' lengths or the point's distance; only the elements
// within that answer's reach are then read together, farther only while
// nothing near enough answers. An answer within `alcance` is the very one
// the reading of every element gives (procurarInicioMaisProximo,
// procurarElementoMaisProximo along no ray), element and sign included,
// ties broken alike; any other answer is beyond `alcance` or 999999.
class LadosProximos {
public:
    LadosProximos(const Perfil& perfil, int32_t n);

    double inicioMaisProximo(const Elemento& q, double alcance, int32_t& indice);
    double elementoMaisProximo(const Elemento& q, double alcance, int32_t& indice);

private:
    // A reading of the listed elements (procurarInicioMaisProximo,
    // procurarElementoProjetadoMaisProximo).
    using Leitura = double (*)(const Elemento&, const Perfil&, int32_t&, std::span<const int32_t>, const Tolerancias&);
    template <class Cota>
    double procurar(const Elemento& q, double alcance, int32_t& indice, Cota cota, Leitura ler);
    template <class Cota, class MedirUm>
    double sondar(const Elemento& q, double alcance, Cota cota, MedirUm medirUm);
    template <class Cota>
    void candidatos(const Elemento& q, double raio, Cota cota);
    // Whether element i may answer for q within `limite`: its start point
    // lies within it (the nearest start), or its box and its line or circle
    // do (the nearest element).
    bool inicioAte(int32_t i, const Elemento& q, double limite) const;
    bool elementoAte(int32_t i, const Elemento& q, double limite) const;
    template <class Visitar>
    void folhasPerto(const Elemento& q, const double& raio, Visitar visitar);

    static constexpr int32_t porFolha = 8;  // consecutive elements under one leaf
    const Perfil& perfil_;
    int32_t n_ = 0;
    double passo_ = 0;                 // the first reach looked within when a probe finds nothing: a box's mean side
    std::vector<int32_t> semCaixa_;    // elements with no finite box: always read
    std::vector<CaixaIndice> caixas_;  // each element's box; an empty one (min above max) answers nothing
    std::vector<std::array<double, 2>> inicios_;  // each element's start point
    // What measures each element besides its box: its segment (a line,
    // from its start to the corner of its box across from it), a circle
    // (its index in circulos_: centre and radius), or nothing.
    static constexpr int32_t soCaixa = -1, segmento = -2;
    std::vector<int32_t> tracos_;
    std::vector<std::array<double, 3>> circulos_;
    std::vector<CaixaIndice> nos_;     // node k's children are 2k and 2k + 1; leaf j is node folhas_ + j
    size_t folhas_ = 1;
    // The leaves in a grid of cells as wide as a leaf's box: a point near
    // the outline finds its few leaves in a few cells, not down the tree.
    std::optional<IndiceCaixas> grade_;
    static constexpr int64_t celulasPoucas = 16;
    std::vector<int32_t> lista_;
    // The elements within the margin of the probe's reach, kept by the
    // probe when it read them through the grid (guardados_).
    std::vector<int32_t> proximos_;
    bool guardados_ = false;
    std::vector<size_t> pilha_;
};
